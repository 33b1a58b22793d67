// uFecharVendaRapidoPagamentos.cpp
#include "fechamento/uFecharVendaRapidoPagamentos.h"
#include "core/bibliotecaMoldura.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include <cstdint>
#include <cstdio>
#include <limits>

namespace fechamento {

namespace {

// Holds the rules for the payments of a quick sale closing, working on the datasets and structures
// handed in and keeping no state of its own. The document kinds are loaded from the database, a
// payment is checked before it is accepted, and its row is then added or updated in the payments
// dataset. FormaPagamento_AntesDeGravar completes such a row and returns the change in value,
// cancelled and paid amounts, in a form that suits the running totals per kind. Kinds are plain
// numbers repeated across several functions, so a new one must be considered in each of them.
constexpr size_t kCupomColuna = 999;

// The line break goes between lines and not after the last; an empty list gives an empty text.
std::string Juntar(const std::vector<std::string>& pLinhas)
{
    std::string t;
    for (size_t i = 0; i < pLinhas.size(); ++i)
        t += (i ? "\r\n" : "") + pLinhas[i];
    return t;
}

} // namespace

// ---- totals per document kind

void TpDocTotais_Limpar(std::vector<std::string>& pTpDoc, std::vector<int>& pTpDocQt, std::vector<Currency>& pTpDocVl,
                        Currency& pTpDocVlTotal, int& pTpDocQtTotal)
{
    // The three vectors are parallel, entry i of each belonging to the same kind, so they are
    // emptied together with both totals.
    pTpDoc.clear();
    pTpDocQt.clear();
    pTpDocVl.clear();
    pTpDocVlTotal = {};
    pTpDocQtTotal = 0;
}

// Compares without regard to case and returns the first match. pIndice is left untouched when
// nothing matches, so callers must test the result first.
bool TpDocTotais_Indice(const std::vector<std::string>& pTpDoc, const std::string& pKind, int& pIndice)
{
    const std::string k = UpperCase(pKind);
    for (size_t i = 0; i < pTpDoc.size(); ++i)
        if (UpperCase(pTpDoc[i]) == k) {
            pIndice = int(i);
            return true;
        }
    return false;
}

void TpDocTotais_Somar(core::TPerguntas& pPerguntas, std::vector<std::string>& pTpDoc, std::vector<int>& pTpDocQt,
                       std::vector<Currency>& pTpDocVl, Currency pValor, int pQt, const std::string& pKind, char pSinal,
                       Currency& pTpDocVlTotal, int& pTpDocQtTotal)
{
    // Checked before anything changes; Abort then leaves by exception, so the totals stay as they
    // were.
    if (pSinal != '+' && pSinal != '-') {
        pPerguntas.Informacao("Parametro incorreto,\r\n“Sinal” somente poderá ser \"-\" ou \"+\"!", core::cCaixaPadrao);
        Abort();
    }
    const int s = pSinal == '+' ? 1 : -1;
    int i = -1;
    if (TpDocTotais_Indice(pTpDoc, pKind, i)) {
        // Entry and grand total move by the same amount, which keeps the grand total equal to the
        // sum of the entries. An entry that falls to 0 stays in the list.
        pTpDocQt[size_t(i)] += s * pQt;
        pTpDocVl[size_t(i)] += pValor * s;
        pTpDocQtTotal += s * pQt;
        pTpDocVlTotal += pValor * s;
        return;
    }
    // Taking from a kind that is not listed does nothing, not even to the grand totals, so they
    // cannot drift from the entries.
    if (s < 0)
        return;
    pTpDoc.push_back(pKind);
    pTpDocQt.push_back(pQt);
    pTpDocVl.push_back(pValor);
    pTpDocQtTotal += pQt;
    pTpDocVlTotal += pValor;
}

// ---- the amount box

Currency FecharVendaRapido_ValorPagoLer(const std::string& pTexto)
{
    // The digits are read as cents and the rest is skipped: "1.234,56" gives 1234.56, "5" gives
    // 0.05, and a minus sign has no effect.
    int64_t n = 0;
    for (char c : pTexto) {
        if (c < '0' || c > '9')
            continue;
        n = n * 10 + (c - '0');
        // Tested after each digit, so n cannot overflow however long the text is. Anything above
        // 21,474,836.47 gives 0.
        if (n > std::numeric_limits<int32_t>::max())
            return {};
    }
    // Currency's raw unit is a ten-thousandth, so cents are multiplied by 100.
    return Currency::DeBruto(n * 100);
}

TPagamentoEntradaEstado FecharVendaRapido_EntradaEstado(const TPagamentoEntrada& e)
{
    TPagamentoEntradaEstado r;
    const int t = e.TpDoc;
    // Kinds 3 and 121 allow instalments only with card type 2; the other kinds listed, and payment
    // code "03", allow them at once.
    r.ParcelasEditaveis = e.ACBrPagId == "03" || t == 2 || t == 5 || t == 6 || t == 13 || t == 15 ||
                          ((t == 3 || t == 121) && e.Cartao == 2);
    r.PosHabilitado = t == 3;
    r.TrocoVisivel = e.Troco > Currency();
    // A negative Troco is the amount still open, so nothing more can be added once the sale is
    // covered.
    r.GravarHabilitado = e.Valor > Currency() && e.Troco < Currency() && e.DocumentoEscolhido;
    return r;
}

// ---- the payment row

std::string FormaPagamento_CupomCortar(const std::string& pTexto)
{
    // Counts characters, not bytes, so a UTF-8 sequence is never split: 1000 two-byte letters are
    // cut after byte 1998.
    size_t caracteres = 0, i = 0;
    while (i < pTexto.size()) {
        // Tested before the next character is read, so a text of exactly 999 characters comes back
        // whole.
        if (caracteres == kCupomColuna)
            return pTexto.substr(0, i);
        const unsigned char c = static_cast<unsigned char>(pTexto[i]);
        // The lead byte tells the length of the sequence. A byte that fits no pattern counts as
        // one character, which keeps the loop moving on malformed text.
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        i += n;
        ++caracteres;
    }
    return pTexto;
}

std::string PixComprovante_Montar(Currency pValor, const std::string& pTexto)
{
    return pagamentos::Tef_CupomPix(nullptr, pValor, pTexto);
}

std::string TefCupomLoja_Montar(int pTpDoc, Currency pValor, const std::vector<std::string>& pVia1,
                                const std::vector<std::string>& pVia2)
{
    // The second copy is the store's; the first stands in when there is none.
    const std::string texto = Juntar(pVia2.empty() ? pVia1 : pVia2);
    return pTpDoc == 112 ? PixComprovante_Montar(pValor, texto) : texto;
}

// Fills in a row that is being inserted or edited and does not post it. The effect returned is the
// full amount for a new row and the difference from the old values for an edited one, so adding it
// to running totals never counts a row twice.
TFormaPagamentoEfeito FormaPagamento_AntesDeGravar(TDataSet& pRow, const TFormaPagamentoTela& pTela, int pLinhasAntes,
                                                   int pRestaurados)
{
    TFormaPagamentoEfeito e;
    e.Novo = pRow.State() == dsInsert;
    const auto campo = [&](const char* nome) -> TField& { return pRow.FieldByName(nome); };
    int k = 0;
    if (e.Novo) {
        if (pTela.DocumentoEscolhido) {
            // The chosen document overrides whatever kind the row brought, and k then steers the
            // switch below.
            k = pTela.TpDoc;
            campo("lkIdOrder").AsInteger(pTela.lkIdOrder);
            campo("lkTipoDocCodigo").AsString(pTela.Codigo);
            campo("lkTipoDocDescricao").AsString(pTela.Descricao);
            campo("lkTipoDocTpDoc").AsInteger(k);
            campo("lkTipoDocLimiteCredito").AsString(pTela.LimiteCredito);
            campo("lkTipoCartao").AsInteger(pTela.Cartao);
        } else {
            // No document chosen (a row written by its own taker): the kind the row brings.
            k = campo("lkTipoDocTpDoc").AsInteger();
        }
        // Comes before the switch, as kinds such as 110 or 121 replace TefCupomLoja with their own
        // receipt. Valor must already be in the row, since the kind 112 receipt prints it.
        if (pTela.TemTEF) {
            campo("TefCupomCliente").AsString(Juntar(pTela.Via1));
            campo("TefCupomLoja").AsString(TefCupomLoja_Montar(k, campo("Valor").AsCurrency(), pTela.Via1,
                                                               pTela.Via2));
        }
        switch (k) {
        case 2: case 5: case 6: case 13: case 15: case 112:
            campo("QtParcelas").AsInteger(pTela.QtParcelas);
            break;
        case 3:
            campo("QtParcelas").AsInteger(pTela.QtParcelas);
            campo("Rede").AsString(pTela.Bandeira);
            campo("NSU").AsString(pTela.NSU);
            campo("NrCartao").AsString(pTela.Documento);
            break;
        case 110: case 111:
            // For these kinds the NSU column carries the Pix transaction id.
            campo("NSU").AsString(pTela.PixTxId);
            campo("TefCupomLoja").AsString(pTela.PixCupom);
            break;
        case 101: case 102: case 103: case 104:
            campo("TefCupomLoja").AsString(pTela.PixCupom);
            break;
        case 121:
            campo("QtParcelas").AsInteger(pTela.QtParcelas);
            campo("NSU").AsString(pTela.PixTxId);
            campo("TefCupomLoja").AsString(pTela.PixCupom);
            break;
        case 999:
            // A condition of 99 is stored as a single instalment; other values are taken as the
            // count.
            campo("QtParcelas").AsInteger(pTela.Cond01Pagto == 99 ? 1 : pTela.Cond01Pagto);
            break;
        default: break;
        }
        // Runs after the switch so that whichever receipt ended up in the row is cut to the limit.
        for (const char* c : {"TefCupomCliente", "TefCupomLoja"})
            campo(c).AsString(FormaPagamento_CupomCortar(campo(c).AsString()));
    } else {
        // An edited row keeps the kind it was stored with; what is on the screen now is not
        // applied to it.
        k = campo("lkTipoDocTpDoc").AsInteger();
    }
    const bool cancelado = campo("StsCancel").AsBoolean();
    const Currency valor = campo("Valor").AsCurrency();
    // Derived from StsCancel on each save, and set before the effect is worked out because both
    // branches below read it back.
    campo("ValorCancel").AsCurrency(cancelado ? valor : Currency());
    e.Kind = std::to_string(k);
    e.ComLimite = campo("lkTipoDocLimiteCredito").AsString() == "S";
    if (e.Novo) {
        e.Valor = valor;
        e.QtValor = 1;
        e.Cancelado = campo("ValorCancel").AsCurrency();
        e.Pago = valor - e.Cancelado;
        // With 2 restored payments, the rows inserted while 0 or 1 lines exist are not to be
        // written again; the third is.
        e.GravarLinha = pLinhasAntes >= pRestaurados;
    } else {
        // A null old value counts as 0, so the subtraction works for a column that was never
        // filled.
        const auto antigo = [&](const char* nome) {
            const TValor v = campo(nome).OldValue();
            return v.IsNull() ? Currency() : v.AsCurrency();
        };
        const Currency valorAntes = antigo("Valor"), canceladoAntes = antigo("ValorCancel");
        // Cancelling an 80.00 row gives Valor 0, Cancelado 80.00 and Pago -80.00: the row still
        // counts as entered but no longer as paid.
        e.Valor = valor - valorAntes;
        e.Cancelado = campo("ValorCancel").AsCurrency() - canceladoAntes;
        e.Pago = e.Valor - e.Cancelado;
        e.ExcluirLinha = cancelado;
    }
    return e;
}

bool FormaPagamento_PodeExcluir(bool pStsPend, bool pStsConfir, int pTpDoc, int pRecNo, int pRestaurados)
{
    // A pending row can go unless it is kind 4 and among the restored ones, which are the first
    // pRestaurados records.
    if (pStsPend)
        return !(pTpDoc == 4 && pRecNo <= pRestaurados);
    // A confirmed row can go unless it is kind 4; a row neither pending nor confirmed cannot.
    return pStsConfir && pTpDoc != 4;
}

// ---- adding a payment

TPagamentoOperacao FecharVendaRapido_Operacao(const std::string& pACBrPagId, int pTpDoc, int pQtParcelas)
{
    // The third value is the instalment count. It is passed on for "02", "99" and "03", and is 0
    // for the others even if the screen holds one.
    if (pACBrPagId == "01")
        return {tefNda, pTpDoc, 0};
    if (pACBrPagId == "02" || pACBrPagId == "99")
        return {tefNda, pTpDoc, pQtParcelas};
    if (pACBrPagId == "03")
        return {tefCrt, pTpDoc, pQtParcelas};
    if (pACBrPagId == "04" || pACBrPagId == "05")
        return {tefCrt, pTpDoc, 0};
    // An unknown or empty code gives no operation and drops the document kind too.
    return {tefNda, 0, 0};
}

// The checks run in a fixed order and the first refusal ends them, so later questions and lookups
// are not made for an entry already refused. Each callback in c is optional, and an unset one
// skips its check. Ok is set only at the very end.
TPagamentoConferirResposta FecharVendaRapido_PagamentoConferir(const TPagamentoConferirEntrada& e,
                                                               const TPagamentoConferirConsultas& c)
{
    TPagamentoConferirResposta r;
    char nro[16];
    // The next item number in three digits: 4 existing lines give "005".
    std::snprintf(nro, sizeof nro, "%03d", e.Linhas + 1);
    r.NroItem = nro;
    r.ACBrPagId = e.ACBrPagId;
    r.TpDoc = e.TpDoc;
    // Returns a copy of r as filled so far. An empty message leaves the caller just the field to
    // go to.
    const auto recusa = [&](TPagamentoCampo pCampo, const std::string& pMensagem = {}, int pLargura = 500) {
        r.Ok = false;
        r.Campo = pCampo;
        r.Mensagem = pMensagem;
        r.Largura = pLargura;
        return r;
    };
    if (Trim(e.Vendedor).empty())
        return recusa(pcVendedor,
                      "Deve preencher o \"Vendedor\", antes de acrescentar a \"Forma de Pagamento\"!");
    if (Trim(e.Cliente).empty())
        return recusa(pcCliente, "Deve preencher o \"Cliente\", antes de acrescentar a \"Forma de Pagamento\"!");
    std::string cnpjCpf;
    for (char ch : e.CnpjCpf)
        if (ch >= '0' && ch <= '9')
            cnpjCpf += ch;
    // Looks at the digits alone: a CNPJ has 14 and is checked, a CPF has 11 and is not.
    if (cnpjCpf.size() > 13 && c.DestinatarioNFe && !c.DestinatarioNFe(e.Cliente))
        return recusa(pcCliente);
    if (Trim(e.Condicao).empty())
        return recusa(pcCondicao,
                      "Deve preencher a \"Condição de pagto\", antes de acrescentar a \"Forma de Pagamento\"!");
    // Kind 4 without a payment code means the card type was not settled by the document, so the
    // user is asked. If the question is declined, a half-filled code is cleared.
    if (r.ACBrPagId.empty() && e.TpDoc == 4 && c.PerguntarTipoCartao) {
        if (c.PerguntarTipoCartao(r.ACBrPagId, r.QtParcelas))
            r.PerguntouParcelas = true;
        else
            r.ACBrPagId.clear();
    }
    if (c.CondicaoValida && !c.CondicaoValida(e.Codigo, e.Condicao))
        return recusa(pcCondicao);
    // The new amount is added to what already counts against the limit, so the check sees the
    // position after this payment.
    if (c.SemRestricao && !c.SemRestricao(e.VlReceComLimite + e.Valor, e.Codigo, e.Cliente))
        return recusa(pcTipoDoc);
    // A restored payment is registered again without going to the TEF.
    if (e.Linhas < e.Restaurados && r.ACBrPagId != "01" && r.ACBrPagId != "99") {
        // Code "99" with kind 0 leads FecharVendaRapido_Operacao to tefNda. Only the answer
        // changes: the checks below still read e.TpDoc and apply to the original kind.
        r.ACBrPagId = "99";
        r.TpDoc = 0;
    }
    // With 50.00 open, Troco is -50.00: 50.00 passes and 60.00 is refused. Only code "01" may give
    // change.
    if (r.ACBrPagId != "01" && e.Valor > -e.Troco)
        return recusa(pcValorPago, "Operação com esse documento não aceita \"troco\"!");
    // The machine's data is demanded only when the setting asks for it, in the order brand, NSU,
    // document.
    if (e.TpDoc == 3 && e.PosObrigatorioNsuNDoc) {
        if (!e.BandeiraEscolhida)
            return recusa(pcBandeira, "Selecione a bandeira do cartão passado na maquina de POS!");
        if (Trim(e.NSU).empty())
            return recusa(pcNSU, "Selecione o '" + e.RotuloNSU + "' passado na maquina de POS!");
        if (Trim(e.Documento).empty())
            return recusa(pcDocumento, "Selecione o '" + e.RotuloDocumento + "' passado na maquina de POS!");
        if (Trim(e.Documento).size() < 4)
            return recusa(pcDocumento, "O '" + e.RotuloDocumento +
                                           "' passado na maquina de POS tem que ter no mínimo 4 numeros!");
    }
    if (e.TpDoc == 5 && !e.ClienteFuncionario)
        return recusa(pcTipoDoc,
                      "Essa Forma de Pagamento é exclusiva para funcionários,\r\n\r\nselecione outra \"forma de "
                      "pagamento\"  ou selecione um\r\n\"cliente\" que pertence ao quadro de funcionários!",
                      400);
    // Store credit for this customer: the registration must be complete (its own message).
    if (c.CrediarioPodeVender && !c.CrediarioPodeVender(e.TpDoc))
        return recusa(pcCliente);
    if (e.TpDoc == 8) {
        if (e.TrocaVolumes != Currency())
            return recusa(pcTipoDoc, "Não é possível realizar uma consignação que contenha troca!", 400);
        // A consignment covers the whole sale in one payment, so a partial amount is refused.
        if (e.Valor != e.TotalLiquido)
            return recusa(pcValorPago, "O \"Valor Pago\" do consignado tem que ser igual ao \"Vr Líquido\"!", 400);
        if (e.ConsumidorFinal)
            return recusa(pcCliente,
                          "O \"Consumidor Final\" não pode fazer Consignado,\r\nselecione o cliente para fazer o "
                          "consignado!",
                          400);
        r.Consignado = true;
    }
    // Earlier exchange payments count: with 500.00 granted and 300.00 used, 200.00 passes and
    // 200.01 does not.
    if (e.TpDoc == 11 && e.PermutaPaga + e.Valor > e.VlConcedido)
        return recusa(pcTipoDoc, "Não é possível realizar o fechamento por \"" + e.DocumentoTexto +
                                     "\"\r\no valor da venda  excede o valor de \"" + e.VlConcedido.Formatar(2) +
                                     "\"!");
    if (e.TpDoc == 999) {
        if (e.Valor < e.TotalLiquido)
            return recusa(pcTipoDoc,
                          "Para essa \"forma de pagamento\" o \"valor pago\"\r\ndeve ser igual ao valor \"Vr "
                          "Líquido\"!",
                          400);
        // Kind 999 is the one case here that switches the invoice off.
        r.EmitirNFe = false;
    }
    r.Ok = true;
    return r;
}

TParcelasResposta FecharVendaRapido_ParcelasLer(const std::string& pResposta, int& pQt)
{
    // Only digits are accepted after trimming, so "-3" and "2x" are invalid rather than zero.
    const std::string t = Trim(pResposta);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos)
        return prInvalida;
    // A number too long for an int falls back to 0 and is answered as prZero. pQt changes only
    // when the answer is prAceita.
    const int n = StrToIntDef(t, 0);
    if (n <= 0)
        return prZero;
    pQt = n;
    return prAceita;
}

void FecharVendaRapido_TipoDocCarregar(TIBCQuery& q, const std::string& pRestricao, TVirtualTable& pTipoDoc)
{
    q.Close();
    // lkIdOrder sets the order on screen: kinds 1, 4, 3 and 2 come first in that order, the others
    // share 10, and 999 goes last. pRestricao becomes part of the statement between parentheses,
    // so it must be a complete SQL condition and not empty.
    q.SQL("select        case when (tp_doc=999) then 999 else case when (tp_doc=1) then 1 else case when "
          "(tp_doc=4) then 2 else case when (tp_doc=3) then 3 else case when (tp_doc=2) then 4 else 10 end end "
          "end end end as lkIdOrder,\r\n       t.Codigo, t.Descricao, \r\n       t.Bandeira, \r\n       t.Tp_Doc, "
          "t.Limite_Credito,\r\n       t.Cartao\r\nfrom Tipo_Doc t\r\nwhere (1=1)\r\n  and (t.Ver_Venda='S') and "
          "(t.Ativo='A')\r\n and (" + pRestricao + ")\r\norder by lkIdOrder, descricao, codigo");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        // Rows are added to what pTipoDoc already holds; a second load into a filled table would
        // repeat the documents.
        pTipoDoc.Append();
        pTipoDoc.FieldByName("lkIdOrder").AsInteger(q.FieldByName("LKIDORDER").AsInteger());
        pTipoDoc.FieldByName("Codigo").AsString(Trim(q.FieldByName("CODIGO").AsString()));
        pTipoDoc.FieldByName("Descricao").AsString(q.FieldByName("DESCRICAO").AsString());
        pTipoDoc.FieldByName("Bandeira").AsString(q.FieldByName("BANDEIRA").AsString());
        pTipoDoc.FieldByName("Tp_Doc").AsInteger(q.FieldByName("TP_DOC").AsInteger());
        // A text column: blank on the documents that are not cards.
        pTipoDoc.FieldByName("Cartao").AsInteger(StrToIntDef(Trim(q.FieldByName("CARTAO").AsString()), 0));
        pTipoDoc.FieldByName("Limite_Credito").AsString(q.FieldByName("LIMITE_CREDITO").AsString());
        pTipoDoc.Post();
    }
    q.Close();
}

std::string FecharVendaRapido_ACBrPagId(int pTpDoc, int pCartao)
{
    switch (pTpDoc) {
    case 1: return "01";
    case 2: return "02";
    // Kind 4 with a card type other than 1 or 2 gives an empty code, which makes
    // FecharVendaRapido_PagamentoConferir ask for it.
    case 4: return pCartao == 1 ? "04" : pCartao == 2 ? "03" : "";
    case 112: return "05";
    default: return "99";
    }
}

std::string FecharVendaRapido_PermutaConferir(double pAutomatico, Currency pPago, int pTpDoc, Currency pValor)
{
    // The rule holds only for the first payment of a sale with an automatic exchange value. An
    // empty result means there is nothing to object to.
    if (pAutomatico <= 0 || pPago != Currency())
        return {};
    const Currency automatico = Currency::DeDouble(pAutomatico);
    if (pTpDoc != 11)
        return "É necessário selecionar documento Permuta";
    // Both sides are Currency, so the comparison is exact: with 150.00 expected, 149.99 is
    // refused.
    if (pValor != automatico)
        return "O valor deverá ser R$ " + automatico.Formatar(2);
    return {};
}

std::vector<TFecharVendaPagamentoFeito> FecharVendaRapido_PagamentosFeitos(TDataSet& pPagamentos)
{
    std::vector<TFecharVendaPagamentoFeito> r;
    if (!pPagamentos.Active())
        return r;
    // The walk moves the dataset's cursor, so the position is kept here and put back at the end.
    const int marca = pPagamentos.RecNo();
    for (pPagamentos.First(); !pPagamentos.Eof(); pPagamentos.Next()) {
        const auto campo = [&](const char* nome) -> TField& { return pPagamentos.FieldByName(nome); };
        // Cancelled rows stay in the dataset as a record but do not count as payments made.
        if (campo("StsCancel").AsBoolean())
            continue;
        TFecharVendaPagamentoFeito p;
        p.TipoDocCodigo = campo("lkTipoDocCodigo").AsString();
        p.TipoDocDescricao = campo("lkTipoDocDescricao").AsString();
        p.TpDoc = campo("lkTipoDocTpDoc").AsInteger();
        p.Valor = campo("Valor").AsCurrency();
        p.QtParcelas = campo("QtParcelas").AsInteger();
        p.NSU = campo("NSU").AsString();
        p.NrCartao = campo("NrCartao").AsString();
        p.Rede = campo("Rede").AsString();
        p.CredenciadoraCNPJ = campo("CredenciadoraCNPJ").AsString();
        // Any row with an NSU counts, including those where a Pix transaction id was stored in
        // that column.
        p.Tef = !p.NSU.empty();
        r.push_back(std::move(p));
    }
    // An empty dataset has no record to return to, hence the range test.
    if (marca >= 1 && marca <= pPagamentos.RecordCount())
        pPagamentos.RecNo(marca);
    return r;
}

void FormaPagamento_Linha(TDataSet& t, TDataSet& d, const TFormaPagamentoLinha& l)
{
    // NroItem identifies the payment. An existing row gets only its new status, so the amounts and
    // document of the first call stay as they were.
    if (t.Locate("NroItem", TValor(l.NroItem))) {
        t.Edit();
    } else {
        t.Append();
        t.FieldByName("NroItem").AsInteger(l.NroItem);
        t.FieldByName("PgtoCodigo").AsString(l.PgtoCodigo);
        t.FieldByName("PgtoDescricao").AsString(l.PgtoDescricao);
        t.FieldByName("Valor").AsCurrency(l.Valor);
        t.FieldByName("ValorComDesc").AsCurrency(l.ValorComDesc);
        // With no count given, the column is left as the new row has it instead of being set to 0.
        if (l.QtParcelas > 0)
            t.FieldByName("QtParcelas").AsInteger(l.QtParcelas);
        t.FieldByName("NSU").AsString(l.NSU);
        t.FieldByName("Rede").AsString(l.Rede);
        t.FieldByName("CredenciadoraCNPJ").AsString(l.CredenciadoraCNPJ);
        t.FieldByName("NrCartao").AsString(l.NrCartao);
        // The document being added.
        if (!d.IsEmpty()) {
            // Copied from the current record of d, so its cursor must be on the chosen document
            // when the row is added.
            t.FieldByName("lkIdOrder").AsInteger(d.FieldByName("lkIdOrder").AsInteger());
            t.FieldByName("lkTipoDocCodigo").AsString(d.FieldByName("Codigo").AsString());
            t.FieldByName("lkTipoDocDescricao").AsString(d.FieldByName("Descricao").AsString());
            t.FieldByName("lkTipoDocTpDoc").AsString(d.FieldByName("Tp_Doc").AsString());
            t.FieldByName("lkTipoCartao").AsString(d.FieldByName("Cartao").AsString());
            t.FieldByName("lkTipoDocLimiteCredito").AsString(d.FieldByName("Limite_Credito").AsString());
        }
    }
    // Both paths meet here: the status is written for a new row and an updated one alike.
    t.FieldByName("StsCancel").AsBoolean(l.StsCancel);
    t.FieldByName("StsConfir").AsBoolean(l.StsConfir);
    t.FieldByName("StsPend").AsBoolean(l.StsPend);
    t.FieldByName("StsDescr").AsString(l.StsDescr);
    t.Post();
}

void FormaPagamento_Documento(TDataSet& pTipoDoc, TFormaPagamentoTela& pTela)
{
    // With this set, FormaPagamento_AntesDeGravar takes the kind from pTela and not from the row.
    // The values come from the current record of pTipoDoc.
    pTela.DocumentoEscolhido = true;
    pTela.lkIdOrder = pTipoDoc.FieldByName("lkIdOrder").AsInteger();
    pTela.Codigo = pTipoDoc.FieldByName("Codigo").AsString();
    pTela.Descricao = pTipoDoc.FieldByName("Descricao").AsString();
    pTela.TpDoc = pTipoDoc.FieldByName("Tp_Doc").AsInteger();
    pTela.Cartao = pTipoDoc.FieldByName("Cartao").AsInteger();
    pTela.LimiteCredito = pTipoDoc.FieldByName("Limite_Credito").AsString();
}

void FormaPagamento_Cancelar(TDataSet& pPagamentos)
{
    // The row is kept and only its status changes. ValorCancel is not touched here;
    // FormaPagamento_AntesDeGravar derives it from StsCancel.
    pPagamentos.Edit();
    pPagamentos.FieldByName("StsCancel").AsBoolean(true);
    pPagamentos.FieldByName("StsConfir").AsBoolean(false);
    pPagamentos.FieldByName("StsPend").AsBoolean(false);
    pPagamentos.FieldByName("StsDescr").AsString("Cancelada");
    pPagamentos.Post();
}

void FormaPagamento_Terminal(TDataSet& pPagamentos, int pNroItem, const std::string& pTipoDoc, int pTpDoc,
                             Currency pValor, int pQtParcelas, const std::string& pTxId)
{
    pPagamentos.Append();
    pPagamentos.FieldByName("NroItem").AsInteger(pNroItem);
    pPagamentos.FieldByName("PgtoCodigo").AsString(pTipoDoc);
    pPagamentos.FieldByName("lkTipoDocCodigo").AsString(pTipoDoc);
    // Must be in the row, because FormaPagamento_AntesDeGravar reads the kind from here when no
    // document was chosen on the screen.
    pPagamentos.FieldByName("lkTipoDocTpDoc").AsInteger(pTpDoc);
    pPagamentos.FieldByName("Valor").AsCurrency(pValor);
    pPagamentos.FieldByName("ValorComDesc").AsCurrency(pValor);
    pPagamentos.FieldByName("QtParcelas").AsInteger(pQtParcelas);
    pPagamentos.FieldByName("NSU").AsString(pTxId);
    // The row is born confirmed, so it never passes through the pending state.
    pPagamentos.FieldByName("StsConfir").AsBoolean(true);
    pPagamentos.Post();
}

const char* FormaPagamento_FiltroComprovantes()
{
    // Selects the rows that have a receipt to print: kinds 4 and 112 plus those of
    // FormaPagamento_CopiaUnica. A kind added there belongs in this text as well.
    return "(StsCancel=False) and ( (lkTipoDocTpDoc=4) or (lkTipoDocTpDoc=110) or (lkTipoDocTpDoc=111) or "
           "(lkTipoDocTpDoc=112) or (lkTipoDocTpDoc=101) or (lkTipoDocTpDoc=102) or (lkTipoDocTpDoc=103) or "
           "(lkTipoDocTpDoc=104) or (lkTipoDocTpDoc=121) )";
}

bool FormaPagamento_CopiaUnica(int pTpDoc)
{
    return pTpDoc == 110 || pTpDoc == 111 || (pTpDoc >= 101 && pTpDoc <= 104) || pTpDoc == 121;
}

Currency TpDocTotais_Valor(const std::vector<std::string>& pTpDoc, const std::vector<Currency>& pTpDocVl,
                           const std::string& pKind)
{
    int i = -1;
    // The size test covers a value vector shorter than the list of kinds; an unlisted kind gives
    // 0.
    if (TpDocTotais_Indice(pTpDoc, pKind, i) && size_t(i) < pTpDocVl.size())
        return pTpDocVl[size_t(i)];
    return {};
}

} // namespace fechamento
