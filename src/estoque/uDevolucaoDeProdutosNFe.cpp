// uDevolucaoDeProdutosNFe.cpp
#include "estoque/uDevolucaoDeProdutosNFe.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTransacao.h"
#include "estoque/uPesquisaDeDevolucao.h"
#include "estoque/uTransferenciaDeProdutosNFe.h"
#include "nfe/uEmissaoDeNotas.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uPedi01Cpl.h"
#include <utility>
#include <vector>

namespace estoque {

namespace {

// The code from its second character on ("00" of "000", "101" of "0101").
std::string DevCstSituacao(const std::string& pCst)
{
    // The size test keeps an empty code from reaching substr(1), which would throw; an empty or
    // one-character code gives an empty text.
    return pCst.size() > 1 ? pCst.substr(1) : std::string();
}

// The first character of the code ("1" of "100"); an empty code gives an empty text, since
// substr(0, 1) accepts it.
std::string DevCstOrigem(const std::string& pCst)
{
    return pCst.substr(0, 1);
}

bool DevRegimeSimples(const std::string& pLoja)
{
    return shell::vLojaPar_RegimeTributario[size_t(shell::Loja_Indice(Trim(pLoja)))] == 1;
}

} // namespace

// Works out the code in steps whose order matters: conversion for a store of regime 1, the store's
// reduced base, the states and the customer, and last a profile rule that overrides them all. Each
// step tests what the one before it left, not pSitTrib. It writes nothing; CalculaCstDosItens
// stores the result.
std::string TDevolucaoDeProdutosNFe::CstDoItem(const std::string& pSitTrib, const TDevolucaoNFeCstFatos& f)
{
    const size_t loja = size_t(shell::Loja_Indice(Trim(f.Loja)));
    const bool simples = DevRegimeSimples(f.Loja);
    std::string cst = pSitTrib;
    // Without DmPedido the code goes on unconverted, so the three-character rules below may then
    // apply to a store of regime 1 too.
    if (simples && shell::DmPedido)
        cst = shell::DmPedido->CstToCsosn(cst, false, f.Loja, "");
    // With the flag on, "100" becomes "120"; with it off, "020" becomes "000" and "120" becomes
    // "100", which the state rules below then see.
    if (shell::vLojaPar_ReducaoDeBaseDeCalculo[loja]) {
        // Only a fully taxed code takes the reduced base: ST, exemption and no taxation keep what they are.
        if (!simples && cst.size() == 3 && DevCstSituacao(cst) == "00")
            cst = DevCstOrigem(cst) + "20";
    } else if (DevCstSituacao(cst) == "20") {
        cst = DevCstOrigem(cst) + "00";
    }
    // Both states are trimmed, so padding does not make them differ; two blank states count as the
    // same.
    const bool mesmoEstado = Trim(f.UfLoja) == Trim(f.UfCliente);
    // Four-character codes end in this branch whether or not their rule applies, so the
    // replacement by "000" for another state never reaches them.
    if (cst.size() == 4) {
        const std::string grupo = Trim(f.GrupoCliente);
        if (mesmoEstado && cst == "0202" &&
            (grupo == "CONSTRUTORA" || grupo == "PRODUTOR RURAL" || grupo == "PESSOA FISICA" ||
             Trim(f.CnpjCliente).empty()))
            cst = "0101";
    } else if (cst == "100") {
        // Another state keeps "100": this branch takes the code before the next one could replace
        // it.
        if (mesmoEstado)
            cst = "000";
    } else if (cst != "000" && cst.substr(std::min<size_t>(1, cst.size()), 2) != "40" && !mesmoEstado) {
        // For another state, "060" becomes "000", and so does a "020" made from "000" by the
        // reduction above; "040" and "140" stay. The min in the test lets an empty code through
        // substr, and it becomes "000" as well.
        cst = "000";
    }
    if (simples && shell::Empresa_Perfil("ZKX") && shell::vEmpresa.find("ZOFRE") == std::string::npos)
        cst = "0102";
    return cst;
}

// Computes every code first, writes them to MOVI01 in one transaction, and changes the list only
// after the commit. On false the list still shows its old codes. An inactive or empty list has
// nothing to write and counts as success.
bool TDevolucaoDeProdutosNFe::CalculaCstDosItens(TDevolucaoDeProdutosItens& pItens, const TDevolucaoDocumento& pCab,
                                                 const TDevolucaoNFeCstFatos& pFatos)
{
    TVirtualTable& lista = pItens.CdsMovi01;
    if (!lista.Active() || lista.IsEmpty()) {
        if (lista.Active())
            lista.Refresh();
        return true;
    }
    struct TLinha {
        std::string CodProd, Numero, Cst;
    };
    std::vector<TLinha> linhas;
    lista.DisableControls();
    const int marca = lista.GetBookmark();
    // Puts the cursor back and enables the controls on every way out, early returns and exceptions
    // included. Being declared before regras it is destroyed after it, so the list's handlers are
    // back before the cursor moves.
    struct TReligar {
        TDataSet& d;
        int marca;
        ~TReligar()
        {
            d.GotoBookmark(marca);
            d.EnableControls();
        }
    } religar{lista, marca};
    for (lista.First(); !lista.Eof(); lista.Next())
        linhas.push_back({lista.FieldByName("CodProd").AsString(), lista.FieldByName("Numero").AsString(),
                          CstDoItem(lista.FieldByName("Sit_Trib").AsString(), pFatos)});
    try {
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return false;
        // One update per row, keyed by order, type, product and grade. The first that fails leaves
        // before Confirmar, so no later row is tried.
        for (const TLinha& l : linhas)
            if (!core::Sql_Executar(t.Query(),
                                    "update MOVI01 set CST = :CST where (PEDIDO = :PEDIDO) and (TIPO = :TIPO) and "
                                    "(CODPROD = :CODPROD) and (NUMERO = :NUMERO)",
                                    {{"CST", TValor(l.Cst)},
                                     {"PEDIDO", TValor(pCab.Pedido)},
                                     {"TIPO", TValor(pCab.Tipo)},
                                     {"CODPROD", TValor(l.CodProd)},
                                     {"NUMERO", TValor(l.Numero)}},
                                    true, false))
                return false;
        if (!t.Confirmar())
            return false;
    } catch (const std::exception&) {
        // The commit's answer may be lost: writing the same codes again is harmless, and the next issue does.
        return false;
    }
    // The rows are written: the list shows them without running its own write rules.
    const auto antes = std::exchange(lista.BeforePost, nullptr);
    const auto depois = std::exchange(lista.AfterPost, nullptr);
    // Gives the handlers back even when Edit or Post throws; this last loop is outside the try, so
    // such an exception goes on to the caller with the codes already committed.
    struct TRegras {
        TDataSet& d;
        decltype(lista.BeforePost) antes, depois;
        ~TRegras()
        {
            d.BeforePost = antes;
            d.AfterPost = depois;
        }
    } regras{lista, antes, depois};
    // Rows are paired by position, not by product and grade, so the list must keep the same order
    // between the first pass and this one.
    size_t i = 0;
    for (lista.First(); !lista.Eof() && i < linhas.size(); lista.Next(), ++i) {
        lista.Edit();
        lista.FieldByName("Cst").AsString(linhas[i].Cst);
        lista.Post();
    }
    return true;
}

namespace {

// Returns whether to go on; the format comes back in pCompactada, which means something only when
// the result is true.
bool Escolhe(core::TPerguntas& pPerguntas, bool& pCompactada)
{
    pCompactada = false;
    // The standard buttons carry other captions here: tmbSim is the compact format, tmbNao is A4.
    switch (pPerguntas.Personalizada(core::cmtConfirmation, cMsgDevNFeImpressao, core::tmbCancel,
                                     {core::tmbSim, core::tmbNao, core::tmbCancel},
                                     {"Com&pactada", "&A4", "&Cancelar"}, cCaixaDevNFeImpressao)) {
    case core::tmbSim:
        pCompactada = true;
        return true;
    case core::tmbCancel:
        return false;
    // A4, and any answer other than the two above, goes on with pCompactada still false.
    default:
        return true;
    }
}

} // namespace

// With the print setting at 0 there is no format to choose: a plain confirmation decides, and
// pCompactada stays false. Any other setting asks for the format, and that answer also serves as
// the confirmation.
bool TDevolucaoDeProdutosNFe::EscolheImpressaoNFe(core::TPerguntas& pPerguntas, bool& pCompactada)
{
    pCompactada = false;
    if (shell::vCfg_NFePrint_Drive == 0)
        return pPerguntas.Confirmacao(cMsgTransfNFeConfirmar, cCaixaTransfNFeConfirmar);
    return Escolhe(pPerguntas, pCompactada);
}

// Differs from EscolheImpressaoNFe only at setting 0, where it goes on without asking anything.
bool TDevolucaoDeProdutosNFe::EscolheImpressaoDanfe(core::TPerguntas& pPerguntas, bool& pCompactada)
{
    pCompactada = false;
    if (shell::vCfg_NFePrint_Drive == 0)
        return true;
    return Escolhe(pPerguntas, pCompactada);
}

bool TDevolucaoDeProdutosNFe::ExisteNota(const std::string& pPedido)
{
    TIBCQuery q(m_banco);
    return Nota01_ExisteNota(q, pPedido);
}

bool TDevolucaoDeProdutosNFe::ConfirmaCreditoTroca(core::TPerguntas& pPerguntas, const TDevolucaoDocumento& pCab)
{
    try {
        // An EAbort ends quietly with false, while other exceptions show their text first; its
        // handler has to stay ahead of the general one for that.
        return CreditoTroca_Gravar(m_banco, m_venda, pCab);
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        pPerguntas.Erro(e.what(), core::cCaixaPadrao);
        return false;
    }
}

// The steps run in a fixed order and the first refusal stops the rest: the customer is checked
// before a number is requested, NovoNumero prepares the notas that the saving step receives, and
// the NF-e is generated only once that saving succeeded. Exceptions are not caught here and reach
// the caller.
bool TDevolucaoDeProdutosNFe::Emitir(core::TPerguntas& pPerguntas, TForm* pForm, const std::string& pPedido,
                                     const std::string& pLoja, const std::string& pCliente, bool pCompactada)
{
    using nfe::TfrmPedidosDeVenda_NFe_Integracao;
    if (!TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_ClienteConferir(pForm, pCliente, true))
        return false;
    nfe::TEmissaoDeNotas notas;
    notas.NovoNumero(pPedido, false);
    if (!nfe::EmissaoDeNotas_Gravar(pPerguntas, notas, pPedido, false))
        return false;
    return TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_Gerar(pForm, Trim(pLoja), pPedido, true, false, "", true,
                                                             pCompactada ? nfe::NFePrintSimplificado
                                                                         : nfe::NFePrintA4);
}

} // namespace estoque
