// uFecharVendaCondicao.cpp
#include "fechamento/uFecharVendaCondicao.h"
#include "cadastros/ufrmPesquisaGeral.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTexto.h"
#include "fechamento/uFecharVendaTotais.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "vendas/uFrmVendas_ParcelaPorCond01.h"
#include <memory>

namespace fechamento {

// Settles the payment condition of a sale. Condicao_CodigoSaida judges what was left in the field,
// Condicao_Escolher finds the condition by code or through the search dialog, and
// Condicao_AcrescimoConfirmar then asks for a surcharge if the choice calls for one. The dialogs
// reach those last two as functions, built by Condicao_Dialogos, so the decisions open no window
// themselves.
bool Condicao_Pesquisar(TForm* pChamador, TClientDataSet& pCondicoes)
{
    // Its own dialog, released when it closes.
    cadastros::TfrmPesquisaGeral* pesquisa = nullptr;
    const int r = core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaGeral>(
        pesquisa, pChamador, core::TModalComo::SobreChamadorSombra,
        [&](cadastros::TfrmPesquisaGeral& p) {
            p.Caption("Pesquisa de Condição de Pagto");
            p.Pesquisa(&pCondicoes, "CONDICAO", "DESCR");
            return true;
        });
    return r == mrOk && pCondicoes.Active() && !pCondicoes.IsEmpty();
}

bool Condicao_AcrescimoPerguntar(TForm* pChamador, Currency pBruto, double& pPercentual)
{
    std::unique_ptr<vendas::TFrmVendas_ParcelaPorCond01> calc(NovoForm<vendas::TFrmVendas_ParcelaPorCond01>(pChamador));
    calc->Caption("Calcular acréscimo de juros por condição");
    calc->setChamadoPeloForm(pChamador);
    calc->setVlVenda(pBruto);
    if (core::MostraModal(pChamador, calc.get(), true) != mrOk)
        return false;
    // Written only after an OK; a cancelled dialog leaves the caller's percentage as it was.
    pPercentual = calc->getAcrescimoPerc();
    return true;
}

TCondicaoDialogos Condicao_Dialogos(TForm* pChamador)
{
    // Both functions keep the bare form pointer, so the form must outlive the returned object.
    return {[pChamador](TClientDataSet& c) { return Condicao_Pesquisar(pChamador, c); },
            [pChamador](Currency b, double& p) { return Condicao_AcrescimoPerguntar(pChamador, b, p); }};
}

bool Condicao_Abrir(const std::string& pArea, const std::string& pCodigo)
{
    return shell::DMMaster && shell::DMMaster->cdsCond01Abrir(pArea, pCodigo, true, "1");
}

TCondicaoCodigo Condicao_CodigoSaida(const std::string& pTexto, const std::string& pAnterior)
{
    const std::string codigo = Trim(pTexto);
    // Compared before padding: with "05" kept, a typed "5" counts as changed and is chosen again
    // as "05".
    if (codigo == Trim(pAnterior))
        return {};
    if (codigo.empty())
        return {TCondicaoCodigo::Limpar, ""};
    return {TCondicaoCodigo::Escolher, core::ZerosEsquerda(codigo, 2)};
}

TCondicaoEscolha Condicao_Escolher(const TCondicaoPedido& pPedido, TClientDataSet& pCondicoes,
                                   const std::function<bool(const std::string&, const std::string&)>& pAbrir,
                                   const TCondicaoDialogos& pDialogos)
{
    TCondicaoEscolha r;
    const std::string codigo = Trim(pPedido.Codigo);
    // An empty code never counts as kept; it goes on to the search dialog.
    if (!codigo.empty() && pPedido.Atual == pPedido.Anterior) {
        r.Resultado = TCondicaoEscolha::Mantida;
        return r;
    }
    // A code longer than the column is no condition: asked for, the engine would answer with its own text.
    const bool abriu = codigo.size() <= cCondicaoTamanho && pAbrir(pPedido.Area, codigo);
    // With a code, a failed open and an empty result both mean not found. Without one the open's
    // result is not tested, as Condicao_Pesquisar itself demands an active dataset with rows.
    if (!codigo.empty()) {
        if (!abriu || pCondicoes.IsEmpty()) {
            r.Resultado = TCondicaoEscolha::NaoEncontrada;
            return r;
        }
    } else if (!pDialogos.Pesquisar || !pDialogos.Pesquisar(pCondicoes)) {
        return r;
    }
    if (!r.Cond.Preenche(pCondicoes))
        return r;
    r.DescontoMaximo = Condicao_MaximoPercentualTexto(r.Cond.fPrimeira);
    // Starts as the condition's own percentage; Condicao_AcrescimoConfirmar may later overwrite it
    // with the calculated one.
    r.Percentual = r.Cond.fPercentual;
    r.Resultado = TCondicaoEscolha::Escolhida;
    r.AcrescimoDevido = pPedido.PromocaoMultipla && r.Cond.fPagtoTipo() == cadastros::cptMultiplo;
    return r;
}

bool Condicao_AcrescimoConfirmar(TCondicaoEscolha& pEscolha, Currency pBruto, const TCondicaoDialogos& pDialogos)
{
    if (!pEscolha.AcrescimoDevido)
        return true;
    // A due surcharge with no dialog to ask it counts as not confirmed, the same as a cancel.
    return pDialogos.AcrescimoPerguntar && pDialogos.AcrescimoPerguntar(pBruto, pEscolha.Percentual);
}

} // namespace fechamento
