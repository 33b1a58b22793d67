// uFecharVendaDesconto.cpp
#include "fechamento/uFecharVendaDesconto.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaRapidoBonus.h"
#include "fidelidade/WebServMobileAvaliador.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "plataforma/sistema/SysUtils.h"
#include "vendas/uFrmVendasPercParaValor.h"

namespace fechamento {

// The returned word is more than a caption: Pedi01Totais_Desconto and DocumentoFiscal_Venda
// compare with exactly "Acrescimo", so changing its spelling here alone would turn surcharges into
// discounts.
std::string AcrecDesc_Rotulo(int pItem) { return pItem == 1 ? "Acrescimo" : "Desconto"; }

// The sign carries the kind: a box value of 5.00 gives -5.00 under "Acrescimo" and 5.00 under any
// other caption.
Currency Pedi01Totais_Desconto(const std::string& pRotulo, Currency pValor)
{
    return pRotulo == "Acrescimo" ? Currency() - pValor : pValor;
}

// Fills only what the list row knows. The saved campaign id, gross, current marketing discount,
// paid and net amounts and the single-order flag keep their defaults until the caller sets them,
// which must happen before Campanha_Rolagem.
TCampanhaRolagemEntrada Campanha_RolagemEntrada(TDataSet& pLinha)
{
    TCampanhaRolagemEntrada e;
    e.Id = pLinha.FieldByName("Id").AsInteger();
    e.TipoDesc = pLinha.FieldByName("lkTipoDesc").AsString();
    e.VlVendaMin = pLinha.FieldByName("VlVendaMin").AsCurrency();
    e.Desconto = pLinha.FieldByName("Desconto").AsCurrency();
    return e;
}

Currency CampanhaDescontoCalcular(const std::string& pTipoDesc, Currency pBruto, Currency pVendaMinima,
                                  Currency pDesconto)
{
    // A gross equal to the minimum still qualifies: with a minimum of 100.00 and 10 "%", a sale of
    // 100.00 earns 10.00 and one of 99.99 earns nothing.
    if (pVendaMinima > pBruto)
        return {};
    if (pTipoDesc == "%")
        return vendas::PercParaValor_Calcular(pDesconto, pBruto);
    if (pTipoDesc == "$")
        return pDesconto;
    return {};
}

TCampanhaRolagem Campanha_Rolagem(const TCampanhaRolagemEntrada& e)
{
    TCampanhaLinha linha;
    linha.TipoDesc = e.TipoDesc;
    linha.VlVendaMin = e.VlVendaMin;
    linha.Desconto = e.Desconto;
    // Campanha_Escolher decides the amounts; this method adds only the question of whether the
    // order must be written.
    const TCampanhaEscolha escolha = Campanha_Escolher(linha, e.Bruto, e.MarketingAtual, e.Pago, e.Liquido);
    TCampanhaRolagem r;
    r.MarketingDesconto = escolha.MarketingDesconto;
    r.Recalcular = escolha.Recalcular;
    r.PagoCobria = escolha.PagoCobria;
    // Landing on the campaign already saved, with nothing to recalculate, needs no write: Id 7
    // against CliePromoId 7 gives false, Id 8 gives true. A sale of several orders never writes
    // here.
    r.GravarTotais = (e.Id != e.CliePromoId || r.Recalcular) && e.ApenasUmPedido;
    return r;
}

namespace {

// One column holds the net of four values: discount 10.00, return credit 5.00, marketing 2.00 and
// freight 4.00 are stored as 13.00. The update and the read-back share this formula, so they
// cannot drift apart.
Currency DescontoGravado(const TPedi01Totais& t) { return t.Desconto + t.CreditoTroca + t.MarketingDesconto - t.Frete; }

// After a lost commit answer: the row as this write left it, read by the order's key on a link of its own.
bool TotaisGravados(TIBCTransaction& pTransacao, const TPedi01Totais& t)
{
    TIBCConnection* conexao = pTransacao.DefaultConnection();
    if (!conexao)
        return false;
    // The error that led here may have dropped the link, so it is reopened before reading.
    if (!conexao->Connected())
        conexao->Connect();
    core::TTransacaoEscopo leitura(*conexao);
    if (!leitura.Iniciada())
        return false;
    TIBCQuery& q = leitura.Query();
    if (!core::Sql_Abrir(q, "select DESCONTO, FRETE, BRUTO from PEDI01 where PEDIDO = :PEDIDO",
                         {{"PEDIDO", t.Pedido}}, false, true))
        return false;
    // An order without a row counts as matching, since the update would have changed nothing there
    // either. Otherwise the three written columns must all agree.
    const bool igual = q.Eof() || (q.FieldByName("DESCONTO").AsCurrency() == DescontoGravado(t) &&
                                   q.FieldByName("FRETE").AsCurrency() == t.Frete &&
                                   q.FieldByName("BRUTO").AsCurrency() == t.Bruto);
    q.Close();
    return igual;
}

} // namespace

bool Pedi01Totais_Gravar(TIBCTransaction& pTransacao, const TPedi01Totais& t, std::string& pErro)
{
    pErro.clear();
    try {
        core::TTransacaoEscopo escopo(pTransacao, core::Retendo);
        // This exit leaves pErro empty, so callers must test the result and not the text.
        if (!escopo.Iniciada())
            return false;
        TIBCQuery& q = escopo.Query();
        q.SQL("update PEDI01 set BRUTO = :BRUTO, DESCONTO = :DESCONTO, FRETE = :FRETE where PEDIDO = :PEDIDO");
        q.ParamByName("BRUTO").AsCurrency(t.Bruto);
        q.ParamByName("DESCONTO").AsCurrency(DescontoGravado(t));
        q.ParamByName("FRETE").AsCurrency(t.Frete);
        q.ParamByName("PEDIDO").AsString(t.Pedido);
        q.ExecSQL();
        return escopo.Confirmar();
    } catch (const EDatabaseError& erro) {
        // The commit may have reached the server although its answer was lost. Only this kind of
        // error is worth a read-back; the others go straight to the failure below.
        if (erro.ResultadoIncerto()) {
            try {
                if (TotaisGravados(pTransacao, t))
                    return true;
            } catch (const EAbort&) {
                // An abort is passed on to the caller instead of being counted as a failed read.
                throw;
            } catch (const std::exception&) {
                // Still no link: reported as not written.
            }
        }
        pErro = erro.Message();
        return false;
    }
}

std::string EntregaEndereco_Montar(const std::string& pEnde, const std::string& pBairro, const std::string& pCida,
                                   const std::string& pUF)
{
    // The cut falls on the joined text, so a long street pushes out the city and state first. With
    // all parts empty the result is two spaces and a hyphen.
    return core::TextoCopia(pEnde + " " + pBairro + " " + pCida + "-" + pUF, 1, 50);
}

TEntregaDados EntregaDados_Ler(TIBCQuery& pConsulta, const std::string& pCodClie)
{
    TEntregaDados d;
    std::string ende, bairro, cida, uf, tele;
    if (core::Sql_Abrir(pConsulta,
                        "SELECT codclie, NOME, ENDE, BAIRRO, CIDA, UF, CEP, TELE, CPF, CGC \r\nFROM  clie01 \r\n"
                        "WHERE (codclie=:CODCLIE)",
                        {{"CODCLIE", pCodClie}})) {
        if (!pConsulta.Eof()) {
            ende = Trim(pConsulta.FieldByName("ENDE").AsString());
            bairro = Trim(pConsulta.FieldByName("BAIRRO").AsString());
            cida = Trim(pConsulta.FieldByName("CIDA").AsString());
            uf = Trim(pConsulta.FieldByName("UF").AsString());
            d.Contato = Trim(pConsulta.FieldByName("NOME").AsString());
            tele = Trim(pConsulta.FieldByName("TELE").AsString());
        }
        // Closed whether or not a row was found, leaving the caller's query free for reuse.
        pConsulta.Close();
    }
    d.Endereco = EntregaEndereco_Montar(ende, bairro, cida, uf);
    d.Fone = core::FormataTelefone(tele, false);
    return d;
}

bool Campanha_CartaoPedir(TForm* pTela, std::unique_ptr<fidelidade::TFrmVendas_Clie01PromoCart>* pDialogo,
                          Currency pBruto, int& pPromoId, std::string& pCartNro)
{
    // Both answers are reset first, so every false return leaves -1 and an empty card number.
    pPromoId = -1;
    pCartNro.clear();
    if (!pDialogo)
        return false;
    // The dialog stays in the caller's pointer and is reused by later calls.
    if (!*pDialogo)
        pDialogo->reset(NovoForm<fidelidade::TFrmVendas_Clie01PromoCart>(nullptr));
    fidelidade::TFrmVendas_Clie01PromoCart* cartao = pDialogo->get();
    cartao->vVlVenda = pBruto;
    if (core::MostraModal(pTela, cartao, true) != mrOk)
        return false;
    pCartNro = Trim(cartao->edtCartao->Text());
    if (pCartNro.empty())
        return false;
    // A missing or non-numeric id becomes -1 and the call still succeeds; the card number alone
    // decides.
    pPromoId = StrToIntDef(Trim(cartao->edtPromoId->Text()), -1);
    return true;
}

bool Avaliacao_Pedir(core::TPerguntas& pPerguntas, const std::string& pPedido, const std::string& pCliente,
                     Currency pLiquido, const std::string& pVendedor)
{
    // Rated at the till itself, or no device: nothing to send.
    if (!fidelidade::MobileAvaliador_Ativado() || fidelidade::MobileAvaliador_ModoLocal() == 1)
        return true;
    return fidelidade::MobileAvaliador_EnviarVenda(pPerguntas, pPedido, pCliente, pLiquido, pVendedor);
}

} // namespace fechamento
