// uFecharVendaRecibos.cpp
#include "fechamento/uFecharVendaRecibos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaPerguntas.h"
#include "financeiro/uDmACBrBoleto.h"
#include "financeiro/uFrmVendas_Crediario.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmVendaValePresente.h"
#include "vendas/uVendasComprovantes.h"
#include "vendas/uVendasRecibos.h"
#include <algorithm>
#include <memory>

namespace fechamento {

namespace {

// Prints what a saved order still owes on paper. The employee withdrawal and granted credit
// receipts follow one path: check that the document kind is due, read the order's rows from
// RECE01, build the text lines, and send them to Recibos_Imprimir. The line builders reach no
// database, so everything they show must be loaded beforehand. Payment link, store credit, gift
// vouchers and boletos are only checked here and then passed to their own modules. The reads look
// the order up by number, so they need its receivables already stored.
const char* const kSqlValeParcelas =
    "select r.PARCELA, r.DATA, r.DTA_VENCI, r.VL_DEVI, t.DESCRICAO as Nome_tipo_doc\r\n"
    "from RECE01 r\r\n"
    "inner join TIPO_DOC t on (t.CODIGO = r.TIPODOC)\r\n"
    "where (r.PEDIDO = :PEDIDO) and (t.TP_DOC = 5)\r\n"
    "order by t.DESCRICAO, r.PARCELA";

std::string ReciboDinheiro(Currency pValor) { return core::FormataCurrCasas(2, pValor, true); }

// Zero stands for "no date" and prints as blank, which is how a null column reaches the paper.
std::string ReciboData(TDateTime pData) { return pData == 0 ? std::string() : core::Data_Texto(pData); }

// A template because the two database stacks hand over different query classes with the same
// access methods. It expects an open query and appends to pParcelas without clearing it;
// Recibos_ValeParcelas clears the list beforehand.
template <class Q>
void ReciboValeLer(Q& q, std::vector<TReciboValeParcela>& pParcelas)
{
    for (q.First(); !q.Eof(); q.Next()) {
        TReciboValeParcela p;
        p.Documento = q.FieldByName("Nome_tipo_doc").AsString();
        p.Parcela = q.FieldByName("PARCELA").AsString();
        // Nulls are turned into 0 here, the value ReciboData shows as blank.
        p.Data = q.FieldByName("DATA").IsNull() ? 0 : q.FieldByName("DATA").AsDateTime();
        p.Vencimento = q.FieldByName("DTA_VENCI").IsNull() ? 0 : q.FieldByName("DTA_VENCI").AsDateTime();
        p.Valor = q.FieldByName("VL_DEVI").AsCurrency();
        pParcelas.push_back(p);
    }
}

// The header: on a fiscal-printer station the title centred and a blank, else the common header, with an empty line
// after it when asked.
void ReciboCabecalho(const std::string& pTitulo, int pLargura, bool pLinhaApos,
                     std::vector<std::string>& pLinhas)
{
    fiscal::ImpTexto_CabecalhoRecibo(nullptr, pTitulo, "", pLargura, pLinhas);
    if (pLinhaApos && shell::vCfg_POSSUI_IF == "N")
        pLinhas.push_back("");
}

void ReciboAssinaturas(int pLargura, std::vector<std::string>& l)
{
    const std::string linha(26, '_');
    l.push_back(fiscal::ImpTexto_Centralizar(linha, pLargura));
    l.push_back(fiscal::ImpTexto_Centralizar("Nome Atendente", pLargura));
    l.push_back(" ");
    l.push_back(" ");
    l.push_back(fiscal::ImpTexto_Centralizar(linha, pLargura));
    l.push_back(fiscal::ImpTexto_Centralizar("Gerente", pLargura));
    l.push_back(" ");
}

// The parcel lines both employee receipts share, with labels of the given width.
void ReciboValeCorpo(const TReciboVenda& pVenda, const TReciboValeParcela& p, int pRotulo, const std::string& pFuncionario,
               std::vector<std::string>& l)
{
    // Pads the labels so that the colons line up: with pRotulo 11, "CPF" gets eight blanks and its
    // value starts in column 14. "Data Compra" already fills 11, so a narrower pRotulo would cut
    // it.
    const auto rot = [&](const std::string& r) { return core::CompletaEspacos(r, "D", pRotulo) + ": "; };
    l.push_back(rot("Funcionário") + pFuncionario);
    l.push_back(rot("CPF") + core::FormataCpf(pVenda.CnpjCpf));
    l.push_back(" ");
    l.push_back(rot("Pedido") + pVenda.Pedido);
    if (!pVenda.Coo.empty())
        l.push_back(rot("C.O.O.") + pVenda.Coo);
    // This is the installment's own date from RECE01. pVenda.DataCompra is not read here and may
    // stay 0.
    l.push_back(rot("Data Compra") + ReciboData(p.Data));
    l.push_back(" ");
    l.push_back(rot("Parcela") + p.Parcela);
    l.push_back(rot("Vencimento") + core::CompletaEspacos(ReciboData(p.Vencimento), "D", 11));
    l.push_back(rot("Valor") + core::CompletaEspacos(ReciboDinheiro(p.Valor), "E", 10));
}

} // namespace

TReciboVenda ReciboVenda_Montar(const std::string& pPedido, const std::string& pCoo, const std::string& pClienteCodigo,
                                const std::string& pClienteNome, const std::string& pCnpjCpf, TDateTime pDataCompra)
{
    TReciboVenda v;
    v.Pedido = pPedido;
    v.Coo = pCoo;
    v.ClienteCodigo = pClienteCodigo;
    v.ClienteNome = pClienteNome;
    v.CnpjCpf = pCnpjCpf;
    v.DataCompra = pDataCompra;
    return v;
}

// ---- reads

bool Recibos_ValeParcelas(const std::string& pPedido, bool pSegundaPilha, std::vector<TReciboValeParcela>& pParcelas)
{
    // Emptied before anything can fail, so a false return never leaves rows of an earlier order in
    // the list.
    pParcelas.clear();
    const core::TSqlParametros par{{"PEDIDO", TValor(pPedido)}};
    if (pSegundaPilha) {
        core::TSqlFDQueryLocal q(core::SqlFD_ConexaoPrincipal());
        // The error text is shared, so it is reset to keep an earlier query's failure from being
        // taken for this one's. If the open then answers false without leaving a text, the
        // function returns true with an empty list, and ValeFuncionario_Imprimir stops on that
        // empty list.
        core::SqlFD_UltimoErro.clear();
        if (!core::SqlFD_Abrir(*q, kSqlValeParcelas, par, true))
            return core::SqlFD_UltimoErro.empty();
        ReciboValeLer(*q, pParcelas);
        return true;
    }
    std::unique_ptr<TIBCQuery> q;
    if (!shell::DMMaster || !core::Sql_QueryCriar(shell::DMMaster->IBServer, q))
        return false;
    if (!core::Sql_Abrir(*q, kSqlValeParcelas, par, true))
        return false;
    ReciboValeLer(*q, pParcelas);
    return true;
}

bool Recibos_Concedido(const std::string& pPedido, const std::string& pCodClie, std::vector<TReciboConcedido>& pResumo,
                       Currency& pSaldo)
{
    // Both outputs are reset first, so the balance is 0 on each path that does not reach a stored
    // value.
    pResumo.clear();
    pSaldo = Currency();
    std::unique_ptr<TIBCQuery> q;
    if (!shell::DMMaster || !core::Sql_QueryCriar(shell::DMMaster->IBServer, q))
        return false;
    // One row per document description: three installments of 50,00 under the same document come
    // back as Qt 3 and Vl_Devi 150,00.
    if (!core::Sql_Abrir(*q,
                         "select t.DESCRICAO as Nome_Tipo_Doc, count(*) as Qt, sum(r.VL_DEVI) as Vl_Devi\r\n"
                         "from RECE01 r\r\n"
                         "inner join TIPO_DOC t on (t.CODIGO = r.TIPODOC)\r\n"
                         "where (r.PEDIDO = :PEDIDO) and (t.TP_DOC = 11)\r\n"
                         "group by t.DESCRICAO\r\n"
                         "order by t.DESCRICAO",
                         {{"PEDIDO", TValor(pPedido)}}, true))
        return false;
    for (q->First(); !q->Eof(); q->Next())
        pResumo.push_back({q->FieldByName("Nome_Tipo_Doc").AsString(), q->FieldByName("Qt").AsInteger(),
                           q->FieldByName("Vl_Devi").AsCurrency()});
    // Nothing granted is a successful read with an empty summary. The customer's balance is not
    // queried then and stays 0.
    if (pResumo.empty())
        return true;
    // The same query object serves the second select, so the first result is closed before the SQL
    // is replaced.
    q->Close();
    if (!core::Sql_Abrir(*q, "select VlConcedido from CLIE01 where (CodClie = :CODCLIE)",
                         {{"CODCLIE", TValor(pCodClie)}}, true))
        return false;
    // A customer that is not found and a null VlConcedido both leave the balance at 0.
    if (!q->Eof() && !q->FieldByName("VlConcedido").IsNull())
        pSaldo = q->FieldByName("VlConcedido").AsCurrency();
    return true;
}

// ---- lines

int Recibos_Largura() { return fiscal::NFCePrint_Colunas(nullptr, 48); }

// At 48 columns the label keeps 37, since 37 + 10 fits. At 40 it shrinks to 30. Under 25 columns
// it stops at 15, and the line of 25 characters is then wider than pLargura.
int Recibos_LarguraRotulo(int pLargura)
{
    int r = 37;
    while (r + 10 > pLargura && r > 15)
        --r;
    return r;
}

// The blank is added before the label is fitted to its width, so a label that already fills the
// width loses it and runs up to the value's field.
std::string Recibos_DuasColunas(const std::string& pRotulo, const std::string& pValor, int pLargura)
{
    return core::CompletaEspacos(pRotulo + " ", "D", Recibos_LarguraRotulo(pLargura)) +
           core::CompletaEspacos(pValor, "E", 10);
}

// The fields take 31 characters and the four blanks between them bring the line to 35. The
// station's width is not consulted, so widening a field here lengthens the line on narrow paper
// too.
std::string Recibos_ItemColunas(const std::string& pCodigo, const std::string& pUn, const std::string& pQt,
                                const std::string& pUnitario, const std::string& pTotal)
{
    return core::CompletaEspacos(pCodigo, "D", 5) + " " + core::CompletaEspacos(pUn, "D", 2) + " " +
           core::CompletaEspacos(pQt, "E", 6) + " " + core::CompletaEspacos(pUnitario, "E", 8) + " " +
           core::CompletaEspacos(pTotal, "E", 10);
}

// Each installment gets a full slip with its own header, signatures and footer. An empty list
// gives no lines at all, which is why the printing function tests for installments first.
std::vector<std::string> ValeFuncionario_LinhasFechamento(const TReciboVenda& pVenda,
                                                          const std::vector<TReciboValeParcela>& pParcelas,
                                                          int pLargura)
{
    std::vector<std::string> l;
    for (size_t i = 0; i < pParcelas.size(); ++i) {
        // The separator goes before each slip except the first, so three installments get two
        // separators and none trails the last footer.
        if (i)
            l.push_back(std::string(40, '-'));
        ReciboCabecalho("VALE PARA FUNCIONARIOS", pLargura, true, l);
        ReciboValeCorpo(pVenda, pParcelas[i], 14, pVenda.ClienteNome, l);
        for (const char* s : {" ", " ", " ", "Assinatura:_______________", " ", " "})
            l.push_back(s);
        ReciboAssinaturas(pLargura, l);
        l.push_back(fiscal::ImpTexto_Rodape(pLargura, true));
    }
    return l;
}

std::vector<std::string> ValeFuncionario_LinhasRapido(const std::string& pLoja,
                                                      const TReciboVenda& pVenda,
                                                      const std::vector<TReciboValeParcela>& pParcelas,
                                                      const vendas::TCupomFiscal* pItens, int pLargura)
{
    std::vector<std::string> l;
    for (size_t i = 0; i < pParcelas.size(); ++i) {
        if (i)
            l.push_back(fiscal::ImpTexto_Tracejado(pLargura));
        // Declared inside the loop so that each slip's header starts from an empty string.
        std::string cabecalho;
        fiscal::ImpTexto_Cabecalho(nullptr, pLoja, "VALE PARA FUNCIONARIOS", cabecalho, false, true, pLargura, "");
        l.push_back(cabecalho);
        ReciboValeCorpo(pVenda, pParcelas[i], 11, pVenda.ClienteNome, l);
        l.push_back(" ");
        l.push_back(fiscal::ImpTexto_Negrito(fiscal::ImpTexto_Centralizar("Itens da venda", pLargura)));
        l.push_back(fiscal::ImpTexto_Negrito(Recibos_ItemColunas("Cod.", "Un.", "Qt.", "Vl.Unit.", "Vl.Total")));
        // Without a coupon the "Itens da venda" title and the column headings still print, with no
        // item lines below. With one, the whole item list is repeated on each installment's slip.
        if (pItens)
            for (const vendas::TCupomLinha& item : pItens->Linhas()) {
                l.push_back(item.Descricao);
                // The line total is calculated here from quantity and price and rounded to two
                // places: 0,333 at 10,00 prints 3,33.
                const Currency total = Currency::DeDouble(
                    core::MultiplicaArredondando(2, item.Qtdade.ToDouble(), item.Preco.ToDouble()));
                l.push_back(Recibos_ItemColunas(item.Codigo, item.Un, core::CurrParaTexto(item.Qtdade),
                                                ReciboDinheiro(item.Preco), ReciboDinheiro(total)));
            }
        l.push_back(" ");
        l.push_back(" ");
        l.push_back(core::CompletaCaractere("Assinatura: ______________", "D", "_", pLargura));
        ReciboAssinaturas(pLargura, l);
        l.push_back(fiscal::ImpTexto_Rodape(pLargura, true));
    }
    return l;
}

std::vector<std::string> VlConcedido_Linhas(const TReciboVenda& pVenda,
                                            const std::vector<TReciboConcedido>& pResumo, Currency pSaldo,
                                            int pLargura)
{
    std::vector<std::string> l;
    ReciboCabecalho("CREDITO CONCEDIDO", pLargura, false, l);
    l.push_back("Pedido        : " + pVenda.Pedido);
    if (!pVenda.Coo.empty())
        l.push_back("C.O.O.        : " + pVenda.Coo);
    l.push_back("Data Compra   : " + ReciboData(pVenda.DataCompra));
    l.push_back("Cliente       : " + pVenda.ClienteNome);
    // Trimmed so that a field holding only blanks drops the line. The employee receipts differ:
    // ReciboValeCorpo prints its CPF line whatever the field holds.
    if (!Trim(pVenda.CnpjCpf).empty())
        l.push_back("CPF           : " + core::FormataCpf(pVenda.CnpjCpf));
    l.push_back(fiscal::ImpTexto_Tracejado(pLargura));
    l.push_back(Recibos_DuasColunas("Documento", "Valor", pLargura));
    l.push_back(fiscal::ImpTexto_Tracejado(pLargura));
    for (const TReciboConcedido& r : pResumo)
        l.push_back(Recibos_DuasColunas(r.Documento, ReciboDinheiro(r.Valor), pLargura));
    // The balance shares the column of the document amounts but is not their sum: it is the
    // customer's figure from CLIE01.
    l.push_back(Recibos_DuasColunas("Saldo disponível: ", ReciboDinheiro(pSaldo), pLargura));
    for (const char* s : {" ", " ", " ", "Assinatura:_______________", " ", " "})
        l.push_back(s);
    l.push_back(std::string(26, '_'));
    l.push_back("      Nome Atendente");
    l.push_back(" ");
    l.push_back(fiscal::ImpTexto_Rodape(pLargura, true));
    return l;
}

bool Recibos_Imprimir(TForm* pForm, const std::vector<std::string>& pLinhas)
{
    return vendas::Recibo_ImprimirDaVenda(pForm, pLinhas);
}

// ---- receipts

bool Recibos_TpDocDevido(const std::vector<std::string>& pTpDoc, const std::vector<int>& pTpDocQt,
                         const std::string& pKind)
{
    // The two lists run in parallel, so a kind and its count must sit at the same index. The first
    // match decides: kinds {"1", "5"} with counts {2, 0} make "5" not due. A count list too short
    // to reach the match also means not due.
    for (size_t i = 0; i < pTpDoc.size(); ++i)
        if (SameText(pTpDoc[i], pKind))
            return i < pTpDocQt.size() && pTpDocQt[i] > 0;
    return false;
}

bool ECF_CupomVale_Imprimir(TForm* pChamadoPeloForm, const TReciboVenda& pVenda,
                            const std::vector<std::string>& pTpDoc, const std::vector<int>& pTpDocQt)
{
    if (!Recibos_TpDocDevido(pTpDoc, pTpDocQt, "5"))
        return false;
    std::vector<TReciboValeParcela> parcelas;
    // A failed read and an order without such installments end alike, in false with nothing
    // printed. This path reads through DMMaster's connection, while ValeFuncionario_Imprimir uses
    // the second stack.
    if (!Recibos_ValeParcelas(pVenda.Pedido, false, parcelas) || parcelas.empty())
        return false;
    return Recibos_Imprimir(pChamadoPeloForm,
                            ValeFuncionario_LinhasFechamento(pVenda, parcelas,
                                                             Recibos_Largura()));
}

bool ValeFuncionario_Imprimir(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pLoja,
                              const std::string& pFuncionario, const std::string& pCnpjCpf, const std::string& pCoo,
                              std::vector<std::string>& pTpDoc, std::vector<int>& pTpDocQt, std::vector<Currency>&,
                              int&, Currency&, const vendas::TCupomFiscal* pItens)
{
    // Not due answers true here, the opposite of ECF_CupomVale_Imprimir, so the two results cannot
    // be tested the same way by a caller.
    if (!Recibos_TpDocDevido(pTpDoc, pTpDocQt, "5"))
        return true;
    std::vector<TReciboValeParcela> parcelas;
    if (!Recibos_ValeParcelas(pPedido, true, parcelas) || parcelas.empty())
        return false;
    // The customer code stays empty and the purchase date 0, since ValeFuncionario_LinhasRapido
    // reads neither.
    const TReciboVenda v = ReciboVenda_Montar(pPedido, pCoo, "", pFuncionario, pCnpjCpf);
    return Recibos_Imprimir(pChamadoPeloForm,
                            ValeFuncionario_LinhasRapido(pLoja, v, parcelas, pItens,
                                                         Recibos_Largura()));
}

bool ECF_CupomVlConcedido_Imprimir(TForm* pChamadoPeloForm, const TReciboVenda& pVenda,
                                   const std::vector<std::string>& pTpDoc, const std::vector<int>& pTpDocQt)
{
    // The kind "11" matches the TP_DOC = 11 filter in Recibos_Concedido; changing one without the
    // other would leave a due receipt with no rows.
    if (!Recibos_TpDocDevido(pTpDoc, pTpDocQt, "11"))
        return false;
    std::vector<TReciboConcedido> resumo;
    Currency saldo;
    if (!Recibos_Concedido(pVenda.Pedido, pVenda.ClienteCodigo, resumo, saldo) || resumo.empty())
        return false;
    return Recibos_Imprimir(pChamadoPeloForm, VlConcedido_Linhas(pVenda, resumo, saldo,
                                                                 Recibos_Largura()));
}

bool TipoDoc_LinkComprovante(TForm* pChamadoPeloForm, core::TPerguntas& pPerguntas, const std::string& pLoja, const std::string&,
                             const std::string&, const std::string& pTipoDoc, Currency pValor, std::string& pTexto)
{
    shell::TDMMaster* dm = shell::DMMaster;
    // The document table is opened on first need and left open for later lookups.
    if (dm && !dm->cdsTipo_Doc.Active())
        dm->cdsTipo_DocAbrir();
    // The order of the tests matters: the data module is checked before its dataset is touched,
    // and the dataset must be open before Locate. A missing module, a table that did not open and
    // an unknown code all give the same message.
    if (!dm || !dm->cdsTipo_Doc.Active() || !dm->cdsTipo_Doc.Locate("CODIGO", TValor(pTipoDoc))) {
        pPerguntas.Informacao("Documento \"" + pTipoDoc + "\" não foi encontrado!", core::cCaixaPadrao);
        return false;
    }
    const int tpDoc = dm->cdsTipo_Doc.FieldByName("TP_DOC").AsInteger();
    // A document that is not a payment link counts as success, with pTexto untouched.
    if (!vendas::TipoDoc_Link(tpDoc))
        return true;
    // Built in a local string so that an empty answer keeps whatever pTexto already held.
    std::string texto;
    vendas::TipoDoc_LinkComprovanteTexto(pChamadoPeloForm, pLoja, tpDoc, pValor, texto);
    if (!texto.empty())
        pTexto = texto;
    return true;
}

bool Recibos_Crediario(TForm* pChamadoPeloForm, core::TPerguntas& pPerguntas, const std::string& pPedido, bool pDevido)
{
    if (!pDevido)
        return false;
    try {
        return financeiro::Crediario_ImprimirDocumentos(pChamadoPeloForm, pPedido);
    } catch (const EAbort&) {
        // EAbort is the silent cancel, so it passes on to the caller without a message. Its
        // handler must stay ahead of the general one, which would otherwise report it as an error
        // and turn it into false.
        throw;
    } catch (const std::exception& e) {
        pPerguntas.Erro(core::Erro_TraduzirAparado(e.what()), core::cCaixaPadrao);
        return false;
    }
}

bool Recibos_ValesPresente(TForm* pChamadoPeloForm, const std::string& pPedido, const vendas::TCupomFiscal* pCupom)
{
    // No coupon or no order number means there is nothing to print, and that counts as success.
    if (!pCupom || pPedido.empty())
        return true;
    std::vector<std::string> numeros;
    std::vector<Currency> valores;
    // Numbers and amounts are filled together, so the same index in both lists belongs to the same
    // voucher.
    for (const vendas::TValePresenteVendido& v : vendas::ValePresenteVirtual_Vendidos(*pCupom)) {
        numeros.push_back(v.Numero);
        valores.push_back(v.Valor);
    }
    // With no voucher sold the left side is already true and the print routine is not called.
    return numeros.empty() || vendas::ValePresente_Imprimir(pChamadoPeloForm, pPedido, numeros, valores);
}

bool Recibos_Boleto(TForm* pChamadoPeloForm, const std::string& pPedido, const std::vector<std::string>& pTpDoc)
{
    // Only the presence of kind 6 or 15 is tested. No counts come in here, so the caller's kind
    // list alone decides, unlike the receipts that go through Recibos_TpDocDevido.
    const bool devido = std::any_of(pTpDoc.begin(), pTpDoc.end(),
                                    [](const std::string& k) { return SameText(k, "6") || SameText(k, "15"); });
    if (!devido)
        return true;
    // The signature takes no question object, so one is created over the calling form and lives
    // until the boletos are done.
    core::TPerguntasCaixas perguntas(pChamadoPeloForm);
    return financeiro::Boleto_GerarPedido(perguntas, pPedido, -1, true, true, true);
}

} // namespace fechamento
