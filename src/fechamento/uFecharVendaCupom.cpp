// uFecharVendaCupom.cpp
#include "fechamento/uFecharVendaCupom.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaPedido.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <cmath>

namespace fechamento {

namespace {

// Takes a sale through the fiscal printer: it opens the coupon, ties its number to the order,
// sells the lines one by one and picks each line's tax code and CFOP. FecharVendaCupom_Abrir must
// answer fcaAberto before FecharVendaCupom_VenderItens can add to the coupon. Both treat any text
// the printer leaves as a question for the cashier, and a refusal ends the step. The printer's
// last result and counters live in the fiscal globals, so a later command overwrites what an
// earlier one left.
constexpr int kCupomRecomecosSemPerguntar = 3;

// The texts the printer left after a command: the result's own text and its line end, then its status bits.
std::string CupomTextosDaImpressora(TForm* pForm)
{
    std::string texto = fiscal::Ecf_RetornoTexto(pForm, false);
    // The line end is added only to a real text, because callers read an empty string as no
    // complaint from the printer.
    if (!texto.empty())
        texto += "\r\n";
    return texto + fiscal::Ecf_StatusTexto(false, false, false);
}

bool CupomTentarNovamente(core::TPerguntas& pPerguntas, const std::string& pTexto)
{
    // With no printer text, the question is the plain not-responding message alone.
    return pPerguntas.Confirmacao(pTexto.empty() ? std::string(fiscal::vEcf_MsgNaoResponde)
                                                       : pTexto + "\r\n" + fiscal::vEcf_MsgNaoResponde,
                                 core::cCaixaMedia);
}

// The order carries its coupon: the cancellation of a coupon left open finds its sale by the COO of the day. A
// lost commit answer is settled by reading the row back.
bool CupomPedidoMarcar(TIBCTransaction& tr, const std::string& pedido, const std::string& coo)
{
    // Formatted once, so the update and the later read-back compare the same string.
    const std::string hora = FecharVenda_Hora(fiscal::vEcf_CupomHora);
    try {
        core::TTransacaoEscopo t(tr, core::Retendo);
        if (!t.Iniciada() ||
            !core::Sql_Executar(t.Query(), "update PEDI01 set NF = :NF, DATA = :DATA, CPF = :HORA where PEDIDO = :PEDIDO",
                                {{"NF", coo},
                                 {"DATA", TValor::Data(std::floor(fiscal::vEcf_CupomData))},
                                 {"HORA", hora},
                                 {"PEDIDO", pedido}},
                                true, false) ||
            t.Query().RowsAffected() < 1)
            return false;
        return t.Confirmar();
    } catch (const EAbort&) {
        // An abort goes up to the caller instead of being turned into a plain false.
        throw;
    } catch (const EDatabaseError& e) {
        // A failure with a known result means the order was not marked; an uncertain one falls
        // through to the read-back below.
        if (!e.ResultadoIncerto())
            return false;
    } catch (const std::exception&) {
        return false;
    }
    TIBCQuery q(*tr.DefaultConnection());
    if (!core::Sql_Abrir(q, "select NF, CPF from PEDI01 where PEDIDO = :PEDIDO", {{"PEDIDO", pedido}}))
        return false;
    // Both the coupon number and its hour must match; either one alone does not prove that this
    // update reached the row.
    const bool marcado = !q.Eof() && Trim(q.FieldByName("NF").AsString()) == coo &&
                         Trim(q.FieldByName("CPF").AsString()) == hora;
    q.Close();
    return marcado;
}

// In the homologation mode the coupon is recorded once for its order; a failed read leaves it unrecorded.
void CupomPedidoRegistrar(TIBCTransaction& tr, const TFecharVendaCupomPedido& p, const std::string& coo)
{
    if (!fiscal::Fiscal_PafEcfHomologado())
        return;
    bool existe = true;
    {
        TIBCQuery q(*tr.DefaultConnection());
        if (!core::Sql_Abrir(q, "select count(*) as N from AC_ECF_PEDI01 where PEDIDO = :PEDIDO",
                             {{"PEDIDO", p.Pedido}}))
            return;
        existe = q.FieldByName("N").AsInteger() > 0;
        q.Close();
    }
    if (existe)
        return;
    // Created on first use and kept in the global, so later calls find the same module.
    if (!fiscal::DmEcf)
        fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
    fiscal::DmEcf->AcEcfPedi01_Gravar(p.Pedido, "1", coo, true, p.TotalLiquido, shell::vDataHoje, fiscal::vEcf_GNF,
                                      fiscal::vEcf_CCF);
}

} // namespace

TFecharVendaCupomAbertura FecharVendaCupom_Abrir(TForm* pForm, core::TPerguntas& pPerguntas, TIBCQuery& pQuery, TIBCTransaction& pTransacao,
                                                 const TFecharVendaCupomPedido& pPedido, std::string& pNumDocFiscal)
{
    // Starting over without asking is bounded: a printer that answers its paper state but never its counters, or
    // keeps a coupon open after cancelling it, would hold the till for ever; the cashier is asked then.
    int recomecos = 0;
    for (;; ++recomecos) {
        // Passes 0, 1 and 2 run without a question; the next one asks, and a yes sets the count to
        // zero, which allows three more passes.
        if (recomecos >= kCupomRecomecosSemPerguntar) {
            if (!CupomTentarNovamente(pPerguntas, ""))
                return fcaDesistiu;
            recomecos = 0;
        }
        // This wait is not counted in recomecos, since the cashier is already asked after each bad
        // paper state.
        while ((fiscal::vEcf_Retorno = fiscal::Ecf_StatusPapel()) != 1)
            if (!CupomTentarNovamente(pPerguntas, ""))
                return fcaDesistiu;
        fiscal::vEcf_Retorno = fiscal::Ecf_ProximoCOO();
        pNumDocFiscal = fiscal::vEcf_COO;
        // Each counter is asked for only if the one before was read, so a failure stays in
        // vEcf_Retorno and the test below starts a new pass.
        if (fiscal::vEcf_Retorno == 1)
            fiscal::vEcf_Retorno = fiscal::Ecf_ProximoCCF();
        if (fiscal::vEcf_Retorno == 1)
            fiscal::vEcf_Retorno = fiscal::Ecf_ProximoGNF();
        if (fiscal::vEcf_Retorno != 1)
            continue;
        core::TTransacaoEscopo::Manter(pTransacao);
        if (!fiscal::Ecf_CupomFiscalAberto(pForm))
            break;
        // A coupon left open (a crash) goes first, with its sale; then the counters are read again.
        if (!fiscal::DmEcf)
            fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
        if (!fiscal::DmEcf->DbEcfCupomFiscal_CancelaOUltimo(pForm, pQuery, pPedido.MostrarErros, shell::vCodUsr,
                                                            pTransacao)) {
            // Abort leaves by exception, so the caller gets no result code in this case.
            pPerguntas.Erro(kCupomCancelamentoFalhou, core::cCaixaPadrao);
            Abort();
        }
    }
    fiscal::vEcf_Retorno = fiscal::Ecf_AbrirCupom("0000", pPedido.Cliente.CnpjCpf(),
                                                  core::TextoCopia(pPedido.ClienteNome, 1, 30),
                                                  core::TextoCopia(pPedido.Cliente.Endereco, 1, 80));
    if (fiscal::vEcf_Retorno != 1)
        return fcaNaoAbriu;
    const std::string textos = CupomTextosDaImpressora(pForm);
    // A yes goes on with the coupon just opened; it is not opened a second time.
    if (!textos.empty() && !CupomTentarNovamente(pPerguntas, textos))
        return fcaDesistiu;
    const std::string coo = pNumDocFiscal;
    // On this failure the coupon is open on the printer while the order is not known to carry it,
    // hence a result of its own.
    if (!CupomPedidoMarcar(pTransacao, pPedido.Pedido, coo))
        return fcaNaoMarcado;
    CupomPedidoRegistrar(pTransacao, pPedido, coo);
    return fcaAberto;
}

// Finds the printer's code for the product's tax rate. pAliquota is left as the caller passed it
// when the query fails, the product is missing or the rate matches no entry.
void BuscaAliquota(TIBCQuery& pQuery, const std::string& pCodProd, std::string& pAliquota)
{
    if (!core::Sql_Abrir(pQuery, "select PRODICM, ICMI from PROD01 where CODPROD = :CODPROD",
                         {{"CODPROD", pCodProd}}))
        return;
    const bool achou = !pQuery.Eof();
    const Currency aliquota = achou ? pQuery.FieldByName(shell::vCfg_ALIQUOTA != 0 ? "ICMI" : "PRODICM").AsCurrency()
                                    : Currency();
    pQuery.Close();
    if (!achou)
        return;
    const struct { Currency taxa; const std::string* codigo; } codigos[] = {
        {Currency(7), &shell::vCfg_ICMS_7},   {Currency(12), &shell::vCfg_ICMS_12},
        {Currency(17), &shell::vCfg_ICMS_17}, {Currency(25), &shell::vCfg_ICMS_25},
        {Currency(), &shell::vCfg_ISENTO},    {Currency::DeBruto(100), &shell::vCfg_SUBS_TRIB},
    };
    // The match is exact: a rate of 12 gives vCfg_ICMS_12 and zero gives vCfg_ISENTO, while 18
    // matches nothing.
    for (const auto& c : codigos)
        if (aliquota == c.taxa) {
            pAliquota = *c.codigo;
            return;
        }
}

// Turns a sale line into what the printer takes: a price before discount and the discount for the
// whole quantity, which together give back quantity times Preco.
TFecharVendaCupomItem FecharVendaCupom_Item(const vendas::TCupomLinha& pLinha, bool pPromocaoDesconto,
                                            bool pConvenioConsultado, const std::string& pAliquota)
{
    TFecharVendaCupomItem item;
    const Currency p = pLinha.Preco, q = pLinha.Qtdade;
    Currency a = pLinha.Venda;
    const Currency convenio = Currency::DeDouble(pLinha.ConvPmc) - pLinha.ConvPrecoLiq;
    const Currency r = pLinha.ConvPrecoARecNaLoja;
    if (pPromocaoDesconto && (r > p || r == Currency())) {
        // Raising a to p keeps the discount from going negative for a positive quantity. With
        // Venda 10.00, Preco 8.00 and quantity 2, the item goes at 10.00 with 4.00 off, net 16.00.
        if (p > a)
            a = p;
        item.Preco = a;
        item.Desconto = q * (a - p);
    } else if (pConvenioConsultado || r > Currency()) {
        // The agreement's reduction is added to the price and taken off again as discount. With
        // Preco 20.00, ConvPmc 30.00, ConvPrecoLiq 25.00 and quantity 2, it prints 25.00 with
        // 10.00 off, net 40.00.
        item.Preco = p + convenio;
        item.Desconto = q * convenio;
    } else {
        item.Preco = p;
    }
    item.Qtdade = q;
    item.Codigo = core::CodBarras_Normalizar(pLinha.Ean, false);
    // Without a usable barcode of at most 13 characters, the product's own code takes its place,
    // cut to the same length.
    if (item.Codigo.empty() || core::TextoTamanho(item.Codigo) > 13)
        item.Codigo = core::TextoCopia(pLinha.Codigo, 1, 13);
    const std::string descricao = core::TextoCopia(pLinha.Descricao, 1, 29);
    // Cut a second time, so that whatever text the module returns still keeps to 29 characters.
    item.Descricao = core::TextoCopia(
        cadastros::DmMasterProd01Qtda01 ? cadastros::DmMasterProd01Qtda01->EcfProd01Descri(descricao) : descricao, 1,
        29);
    item.Unidade = pLinha.Un;
    item.Aliquota = Trim(pAliquota);
    return item;
}

bool FecharVendaCupom_VenderItens(TForm* pForm, core::TPerguntas& pPerguntas, TIBCQuery& pQuery, const std::vector<vendas::TCupomLinha>& pLinhas,
                                  const TFecharVendaCupomVenda& pVenda, Currency& pTrocaNoCupom)
{
    pTrocaNoCupom = Currency();
    // The items the coupon holds so far: an item refused with a status text may have been registered all the same.
    int registrados = -1;
    // A count of -1 means unknown, which turns off the check for an item already registered.
    if (fiscal::Ecf_NumUltimoItem(registrados) != 1)
        registrados = -1;
    for (const vendas::TCupomLinha& l : pLinhas) {
        if (l.Qtdade < Currency()) {
            // Returned goods are not sold on the coupon; they add up as a negative amount, so -2
            // at 15.00 adds -30.00.
            pTrocaNoCupom += l.Qtdade * l.Preco;
            continue;
        }
        if (l.Qtdade == Currency())
            continue;
        // Declared inside the loop, so a product without a matching rate cannot inherit the code
        // of the line before.
        std::string aliquota;
        BuscaAliquota(pQuery, l.CodProd(), aliquota);
        const TFecharVendaCupomItem item =
            FecharVendaCupom_Item(l, pVenda.PromocaoDesconto, pVenda.ConvenioConsultado, aliquota);
        for (;;) {
            fiscal::vEcf_Retorno = fiscal::Ecf_VenderItem(item.Codigo, item.Descricao, item.Aliquota,
                                                          item.Qtdade.ToDouble(), item.Preco, item.Desconto,
                                                          item.Unidade);
            const std::string textos = CupomTextosDaImpressora(pForm);
            if (textos.empty())
                break;
            if (!CupomTentarNovamente(pPerguntas, textos))
                return false;
            fiscal::PafEcf_ArqRegistroAtualizar();
            int ultimo = -1;
            // If the coupon held 4 items and the printer now reports 5, this one went in despite
            // the text, and selling it again would charge it twice.
            if (registrados >= 0 && fiscal::Ecf_NumUltimoItem(ultimo) == 1 && ultimo > registrados)
                break;
        }
        // Keeps the known count in step with the coupon, ready for the next item's comparison.
        if (registrados >= 0)
            ++registrados;
    }
    return true;
}

// Picks the CFOP by the first rule that matches, so the order of the tests is part of the result.
// Equal states give the code starting with 5, different ones the code starting with 6.
std::string Item_Cfop(const std::string& pArea, const std::string& pReferencia, const std::string& pUFA,
                      const std::string& pUFB, const std::string& pCodigoFiscal)
{
    const bool dentro = pUFA == pUFB;
    const auto cfop = [dentro](const char* a, const char* b) { return std::string(dentro ? a : b); };
    if (shell::vPar_TpNegAutoEscola)
        return cfop("5933", "6933");
    static const struct { const char* area; const char* dentro; const char* fora; } areas[] = {
        {"999", "5202", "6202"}, {"998", "5910", "6910"}, {"997", "5915", "6915"}, {"996", "5917", "6917"}};
    // The area wins over the tax code: area 999 between two states gives 6202 even when
    // pCodigoFiscal is 0500.
    for (const auto& a : areas)
        if (pArea == a.area)
            return cfop(a.dentro, a.fora);
    if (pCodigoFiscal == "0500")
        return cfop("5405", "6404");
    if (pCodigoFiscal == "0101" || pCodigoFiscal == "0102")
        return cfop("5102", "6102");
    // The reference counts only for tax codes not settled above; with 0102 the result is 5102 or
    // 6102 whether or not there is one.
    if (!pReferencia.empty())
        return cfop("5929", "6929");
    return pCodigoFiscal == "060" ? cfop("5405", "6102") : cfop("5102", "6102");
}

} // namespace fechamento
