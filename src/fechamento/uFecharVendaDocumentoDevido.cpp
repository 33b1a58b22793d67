// uFecharVendaDocumentoDevido.cpp
#include "fechamento/uFecharVendaDocumentoDevido.h"
#include "fechamento/uFecharVendaSAT.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fiscal/uDmEcf.h"
#include "nfe/uNFeServico.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cmath>

namespace fechamento {

namespace {

// Keeps and settles the debt between a saved sale and its fiscal document, through one PEDI01_CPL
// row per order that serves as the mark. The save creates the mark, the draw writes its number on
// it, and removing the mark settles the debt. The resend lists the marks that are old enough,
// rebuilds each document from the order's tables and hands it to the NFC-e step, then voids
// numbers left behind by cancelled sales. The till's entry does the same for a single order, or
// takes the SAT road, which works without a mark.
constexpr const char* cModulo = "NFCE";
// Together with PEDIDO, these two values are the mark's key in every statement here. Changing
// either one would leave the marks already stored unfound, and with them their owed documents and
// noted numbers.
constexpr const char* cCampo = "DOCUMENTODEVIDO";

// The trimming matters to the callers: a column holding only blanks becomes an empty string, which
// the CGC test and the payment grouping below rely on.
std::string Texto(TIBCQuery& q, const char* campo) { return Trim(q.FieldByName(campo).AsString()); }

} // namespace

// The MATCHING clause allows one mark per order, so saving twice updates the same row. The inner
// select feeds the old VALOR back: a mark holding 120 still holds 120 afterwards, while a new one
// starts empty, meaning no number drawn yet.
bool DocumentoDevido_Marcar(TIBCQuery& q, const std::string& pPedido, bool pFecharNoErro)
{
    // A reopened order saved again keeps the mark (and the number) it had.
    return core::Sql_Executar(q,
                              "update or insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values "
                              "(:PEDIDO, :MODULO, :CAMPO, coalesce((select VALOR from PEDI01_CPL where PEDIDO = "
                              ":PEDIDO and MODULO = :MODULO and CAMPO = :CAMPO), ''), :COD_USR) "
                              "matching (PEDIDO, MODULO, CAMPO)",
                              {{"PEDIDO", pPedido}, {"MODULO", cModulo}, {"CAMPO", cCampo}, {"COD_USR", shell::vCodUsr}},
                              true, pFecharNoErro);
}

bool DocumentoDevido_NumeroAnotar(TIBCQuery& q, const std::string& pPedido, const std::string& pNumero,
                                  bool pMarcaExigida)
{
    // Both statements below use the same three key parameters, so they are bound again after each
    // change of the SQL text.
    const auto parametros = [&] {
        q.ParamByName("PEDIDO").AsString(pPedido);
        q.ParamByName("MODULO").AsString(cModulo);
        q.ParamByName("CAMPO").AsString(cCampo);
    };
    q.Close();
    // Never over another road's number: that one is the document's, this draw is undone.
    q.SQL("update PEDI01_CPL set VALOR = :VALOR where PEDIDO = :PEDIDO and MODULO = :MODULO and CAMPO = :CAMPO "
          "and coalesce(VALOR, '') = ''");
    q.ParamByName("VALOR").AsString(pNumero);
    parametros();
    q.ExecSQL();
    // A changed row means the mark existed and was still empty, so the number is now on it. The
    // caller's commit makes it last; nothing is committed here.
    if (q.RowsAffected() > 0)
        return true;
    // No row changed, which has two possible causes: no mark, or a mark already numbered. The
    // count tells them apart. With 120 on the mark and 121 just drawn, QT is 1 and the answer is
    // false; with no mark QT is 0 and pMarcaExigida decides.
    q.SQL("select count(*) as QT from PEDI01_CPL where PEDIDO = :PEDIDO and MODULO = :MODULO and CAMPO = :CAMPO");
    parametros();
    q.Open();
    const bool marcada = q.FieldByName("QT").AsInteger() > 0;
    q.Close();
    return !marcada && !pMarcaExigida;
}

// Runs in the caller's transaction and leaves the commit to it. Deleting nothing is still a
// success: the result is true and pHavia stays false, so callers who care whether a mark existed
// must look at both.
bool DocumentoDevido_Limpar(TIBCQuery& q, const std::string& pPedido, bool& pHavia)
{
    // Set before anything can fail, so that a false result or an exception never leaves the
    // caller's old value in place.
    pHavia = false;
    q.Close();
    q.SQL("delete from PEDI01_CPL where PEDIDO = :PEDIDO and MODULO = :MODULO and CAMPO = :CAMPO");
    q.ParamByName("PEDIDO").AsString(pPedido);
    q.ParamByName("MODULO").AsString(cModulo);
    q.ParamByName("CAMPO").AsString(cCampo);
    try {
        q.ExecSQL();
    } catch (const EDatabaseError& e) {
        // A mark held by another road's step: that road is issuing the document.
        if (e.ConexaoPerdida())
            throw;
        // Only a lost connection is passed on as an exception; any other database error becomes a
        // plain false, and the mark has not been removed by this call.
        return false;
    }
    pHavia = q.RowsAffected() > 0;
    return true;
}

namespace {

// The owed documents of store pLoja, marked at least pSegundos ago; of cash desk pCaixa when above 0, of order
// pPedido when given.
std::vector<TDocumentoDevido> Devidos(TIBCConnection& pConexao, const std::string& pLoja, int pCaixa, int pSegundos,
                                      const std::string& pPedido)
{
    // An empty list means nothing owed, but it is also the answer when the transaction does not
    // start or the query fails.
    std::vector<TDocumentoDevido> r;
    core::TTransacaoEscopo t(pConexao);
    if (!t.Iniciada())
        return r;
    TIBCQuery& q = t.Query();
    // The mark alone is not enough: the order must still be of TIPO '1' and have no NOTA01 row
    // with a null MOTIVO. A document already in force therefore keeps an order out even if its
    // mark is still there. The cast gives the SEGUNDOS parameter a definite type inside the date
    // arithmetic.
    std::string sql = "select c.PEDIDO, coalesce(c.VALOR, '') as VALOR from PEDI01_CPL c\r\n"
                      "join PEDI01 p on p.PEDIDO = c.PEDIDO\r\n"
                      "where c.MODULO = :MODULO and c.CAMPO = :CAMPO and p.TIPO = '1' and p.LOJA = :LOJA\r\n"
                      "  and c.DATA <= dateadd(second, -cast(:SEGUNDOS as integer), current_timestamp)\r\n"
                      "  and not exists (select 1 from NOTA01 n where n.PEDIDO = c.PEDIDO and n.MOTIVO is null)\r\n";
    core::TSqlParametros p{{"MODULO", cModulo}, {"CAMPO", cCampo}, {"LOJA", pLoja}, {"SEGUNDOS", pSegundos}};
    // Each optional filter adds its SQL text and its parameter together; one without the other
    // would leave the statement and the parameter list out of step.
    if (pCaixa > 0) {
        sql += "  and p.DESC2 = :CAIXA\r\n";
        p.push_back({"CAIXA", std::to_string(pCaixa)});
    }
    if (!pPedido.empty()) {
        sql += "  and c.PEDIDO = :PEDIDO\r\n";
        p.push_back({"PEDIDO", pPedido});
    }
    sql += "order by c.PEDIDO";
    if (!core::Sql_Abrir(q, sql, p, true, true))
        return r;
    for (; !q.Eof(); q.Next())
        r.push_back({Texto(q, "PEDIDO"), Texto(q, "VALOR")});
    q.Close();
    return r;
}

} // namespace

std::vector<TDocumentoDevido> DocumentoDevido_Listar(TIBCConnection& pConexao, const std::string& pLoja, int pCaixa,
                                                     double pMinutos)
{
    // Minutes become whole seconds: 10 gives 600, 0.5 gives 30, and a negative value counts as 0,
    // which takes marks of any age up to now. The empty last argument means no filter by order.
    return Devidos(pConexao, pLoja, pCaixa, int(std::lround(std::max(0.0, pMinutos) * 60)), {});
}

// Reads the order in three passes within one transaction: header, items, payments. A false result
// can leave pEmissao partly filled, so it must not be used then.
bool DocumentoDevido_Emissao(TIBCConnection& pConexao, const TDocumentoDevido& d, TNFCeEmissao& e)
{
    // Clears whatever the caller's structure held, since items and payments are appended further
    // down.
    e = {};
    core::TTransacaoEscopo t(pConexao);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q,
                         "select p.LOJA, p.CODFORN, p.VENDEDOR, p.BRUTO, p.DESCONTO, p.FRETE,\r\n"
                         "  coalesce(c.CGC, '') as CGC, coalesce(c.CPF, '') as CPF\r\n"
                         "from PEDI01 p left join CLIE01 c on c.CODCLIE = p.CODFORN\r\n"
                         "where p.PEDIDO = :PEDIDO",
                         {{"PEDIDO", d.Pedido}}, false, true) ||
        q.Eof())
        return false;
    // A reference into the result: everything set on v lands directly in e.Venda.
    TNFCeVenda& v = e.Venda;
    v.Pedido = d.Pedido;
    v.Loja = Texto(q, "LOJA");
    v.CodClie = Texto(q, "CODFORN");
    v.Vendedor = Texto(q, "VENDEDOR");
    // The order's DESCONTO has the freight taken off already (and a surcharge negative): the document's discount
    // is what is left once the freight is given back, or the freight would count twice.
    v.Frete = q.FieldByName("FRETE").AsCurrency();
    v.Desconto = q.FieldByName("DESCONTO").AsCurrency() + v.Frete;
    // With BRUTO 100, freight 10 and a discount of 15, the order stores DESCONTO 5. The lines
    // above give back 15, and the total is 100 - 15 + 10 = 95. A surcharge of 8 without freight is
    // stored as -8 and gives 108.
    v.TotalLiquido = q.FieldByName("BRUTO").AsCurrency() - v.Desconto + v.Frete;
    v.VrPago = v.TotalLiquido;
    const std::string cnpj = Texto(q, "CGC");
    // The CGC takes precedence and the CPF is used only when the CGC is blank. The customer is
    // left-joined, so an order without a customer row arrives here with both empty.
    e.NFe = NFCeGravar_NFePrint(true, cnpj.empty() ? Texto(q, "CPF") : cnpj);
    q.Close();

    // The item's own CST wins over the product's, and a missing PRECO_BRUTO falls back to PRECO.
    // The left joins keep an item whose product, NCM or bar code row is absent, with empty texts
    // and zero rates, so that no sold line drops out of the document.
    if (!core::Sql_Abrir(q,
                         "select m.NROITEM, m.CODPROD, m.NUMERO, coalesce(m.CST, pr.SIT_TRIB, '') as CST, m.QTDADE,\r\n"
                         "  m.PRECO, coalesce(m.PRECO_BRUTO, m.PRECO) as PRECO_BRUTO, coalesce(pr.DESCR, '') as DESCR,\r\n"
                         "  coalesce(pr.UN, '') as UN, coalesce(pr.NCM, '') as NCM, coalesce(nc.CEST, '') as CEST,\r\n"
                         "  coalesce(pr.PRODICM, 0) as PRODICM, coalesce(pr.ICMI, 0) as ICMI,\r\n"
                         "  coalesce(pr.ICM_RECUCAO, 0) as ICM_RECUCAO, coalesce(q.CODBARRA, '') as CODBARRA\r\n"
                         "from MOVI01 m\r\n"
                         "left join PROD01 pr on pr.CODPROD = m.CODPROD\r\n"
                         "left join PROD01_NCM nc on nc.NCM = pr.NCM\r\n"
                         "left join QTDA01 q on q.CODPROD = m.CODPROD and q.NUMERO = m.NUMERO\r\n"
                         "where m.PEDIDO = :PEDIDO and m.TIPO = '1' and m.NROITEM > 0\r\n"
                         "order by m.NROITEM",
                         {{"PEDIDO", d.Pedido}}, true, true))
        return false;
    for (; !q.Eof(); q.Next()) {
        TNFCeItem i;
        i.NroItem = q.FieldByName("NROITEM").AsInteger();
        i.CodProd = Texto(q, "CODPROD");
        i.Numero = Texto(q, "NUMERO");
        i.CodBarra = Texto(q, "CODBARRA");
        i.Descr = Texto(q, "DESCR");
        i.Un = Texto(q, "UN");
        i.Ncm = Texto(q, "NCM");
        i.Cest = Texto(q, "CEST");
        i.SitTrib = Texto(q, "CST");
        i.Qtdade = q.FieldByName("QTDADE").AsFloat();
        i.Preco = q.FieldByName("PRECO").AsCurrency();
        i.PrecoBruto = q.FieldByName("PRECO_BRUTO").AsCurrency();
        // The line total is worked out again from quantity and unit price, as the query brings no
        // stored total.
        i.PrecoTotal = Currency::DeDouble(core::MultiplicaArredondando(2, i.Qtdade, i.Preco.ToDouble()));
        i.ProdIcm = q.FieldByName("PRODICM").AsFloat();
        i.Icmi = q.FieldByName("ICMI").AsFloat();
        i.IcmReducao = q.FieldByName("ICM_RECUCAO").AsFloat();
        e.Itens.push_back(i);
    }
    q.Close();
    // An order without item lines yields no document; the caller sees the same false as for a
    // failed read.
    if (e.Itens.empty())
        return false;

    // One payment per document kind and card transaction, as the closing summed its installments.
    if (!core::Sql_Abrir(q,
                         "select r.VL_DEVI, r.DTA_VENCI, coalesce(d.DESCRICAO, '') as DESCRICAO,\r\n"
                         "  coalesce(r.TEFTIPODATRANSACAO, '') as TEFTIPODATRANSACAO,\r\n"
                         "  coalesce(r.TEFNOMEBANDEIRACARTAO, '') as TEFNOMEBANDEIRACARTAO,\r\n"
                         "  coalesce(r.RETORNO30, '') as RETORNO30\r\n"
                         "from RECE01 r left join TIPO_DOC d on d.CODIGO = r.TIPODOC\r\n"
                         "where r.PEDIDO = :PEDIDO\r\n"
                         "order by r.PARCELA",
                         {{"PEDIDO", d.Pedido}}, true, true))
        return false;
    for (; !q.Eof(); q.Next()) {
        const std::string descricao = Texto(q, "DESCRICAO"), nsu = Texto(q, "RETORNO30");
        // Rows belong to one payment when both the description and RETORNO30 match. Three
        // instalments of 50 on one card transaction become a single payment of 150, while two
        // transactions of the same kind stay apart.
        auto p = std::find_if(e.Parcelas.begin(), e.Parcelas.end(), [&](const TNFCeParcela& x) {
            return x.Descricao == descricao && x.Retorno30 == nsu;
        });
        if (p == e.Parcelas.end()) {
            e.Parcelas.push_back({});
            // The iterator is taken anew because push_back may move the vector's storage and
            // invalidate the old one.
            p = e.Parcelas.end() - 1;
            p->Descricao = descricao;
            p->Retorno30 = nsu;
        }
        // Only the amount accumulates. The due date and card fields are overwritten by each row,
        // so with the rows in PARCELA order the last instalment's values remain.
        p->Valor += q.FieldByName("VL_DEVI").AsCurrency();
        p->Vencimento = q.FieldByName("DTA_VENCI").AsDateTime();
        p->TefTipoDaTransacao = Texto(q, "TEFTIPODATRANSACAO");
        p->TefNomeBandeiraCartao = Texto(q, "TEFNOMEBANDEIRACARTAO");
    }
    q.Close();
    // An order with no RECE01 rows still gets one payment: cash for the whole net total, dated
    // today.
    if (e.Parcelas.empty())
        e.Parcelas.push_back({v.TotalLiquido, shell::vDataHoje, "DINHEIRO", "", "", ""});
    // Empty when no number was noted on the mark; otherwise the document goes out under the number
    // already drawn.
    e.NumNota = d.Numero;
    e.Reenvio = true;
    return true;
}

namespace {

// The numbers noted on the marks of store pLoja's sales (of cash desk pCaixa when above 0) that no longer owe
// their document (cancelled before it was issued), which no document of theirs uses.
std::vector<TDocumentoDevido> NumerosSemDocumento(TIBCConnection& pConexao, const std::string& pLoja, int pCaixa,
                                                  std::vector<int>& pAnos)
{
    std::vector<TDocumentoDevido> r;
    core::TTransacaoEscopo t(pConexao);
    if (!t.Iniciada())
        return r;
    TIBCQuery& q = t.Query();
    // Here TIPO 'Z' selects the cancelled sales, and only marks with a number matter. Unlike the
    // owed list, MOTIVO is not looked at: any NOTA01 row of model 65 for the order excludes its
    // number from voiding.
    std::string sql = "select c.PEDIDO, c.VALOR, extract(year from c.DATA) as ANO from PEDI01_CPL c\r\n"
                      "join PEDI01 p on p.PEDIDO = c.PEDIDO\r\n"
                      "where c.MODULO = :MODULO and c.CAMPO = :CAMPO and p.TIPO = 'Z' and p.LOJA = :LOJA\r\n"
                      "  and coalesce(c.VALOR, '') <> ''\r\n"
                      "  and not exists (select 1 from NOTA01 n where n.PEDIDO = c.PEDIDO and n.MODELO = '65')\r\n";
    core::TSqlParametros p{{"MODULO", cModulo}, {"CAMPO", cCampo}, {"LOJA", pLoja}};
    if (pCaixa > 0) {
        sql += "  and p.DESC2 = :CAIXA\r\n";
        p.push_back({"CAIXA", std::to_string(pCaixa)});
    }
    sql += "order by c.PEDIDO";
    if (!core::Sql_Abrir(q, sql, p, true, true))
        return r;
    for (; !q.Eof(); q.Next()) {
        r.push_back({Texto(q, "PEDIDO"), Texto(q, "VALOR")});
        // Filled in step with the result, so index i means the same order in both vectors. The
        // list is not cleared here, so the caller must pass it empty.
        pAnos.push_back(q.FieldByName("ANO").AsInteger());
    }
    q.Close();
    return r;
}

// The number voided at the authority (now or before): an "IN" history row of model 65 with status 102 covers it.
bool NumeroInutilizado(TIBCConnection& pConexao, const std::string& pLoja, int pNumero)
{
    core::TTransacaoEscopo t(pConexao);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    // The history stores ranges, so a row from 100 to 105 covers 103. The casts make the
    // comparison numeric; as text, '99' would sort after '100'. A failed read answers false, as if
    // the number were not voided.
    if (!core::Sql_Abrir(q,
                         "select count(*) as QT from NOTA01_HIST where TIPO = 'IN' and MODELO = '65' and LOJA = :LOJA "
                         "and substring(XMLSTATUS from 1 for 3) = '102' and cast(NUMEROINI as integer) <= :N and "
                         "cast(NUMEROFIM as integer) >= :N",
                         {{"LOJA", pLoja}, {"N", pNumero}}, false, true))
        return false;
    const bool r = q.FieldByName("QT").AsInteger() > 0;
    q.Close();
    return r;
}

// The numbers drawn for sales cancelled before their document voided at the authority, each mark then removed:
// the series keeps no number that nothing explains.
void NumerosSemDocumento_Inutilizar(TForm* pForm, const std::string& pLoja, int pCaixa)
{
    nfe::TNFeServico* host = nfe::NFeServico();
    if (!host)
        return;
    nfe::TNFeTelaForm tela(pForm);
    TIBCConnection& conexao = shell::DMMaster->IBServer;
    std::vector<int> anos;
    // The list is read completely before the first voiding, and its own transaction scope has
    // ended by then.
    const std::vector<TDocumentoDevido> numeros = NumerosSemDocumento(conexao, pLoja, pCaixa, anos);
    for (size_t i = 0; i < numeros.size(); ++i) {
        const int numero = core::StrParaInteiroPadrao(numeros[i].Numero, 0);
        // A noted value that does not convert to a positive number is skipped, and its mark stays.
        if (numero <= 0)
            continue;
        // A number may have been voided in an earlier run that ended before its mark was removed.
        // In that case the request is not repeated and only the mark is cleared.
        if (!NumeroInutilizado(conexao, pLoja, numero)) {
            nfe::TAcbr_NFe c(nullptr);
            // The authority's year of the number: two digits.
            host->NF_InutilizarNumero(&tela, c.fACBrNFe, c.fDANFe, c.fPrinter, c.fDanfeNFCe, c.fDanfeNFCeForte,
                                      shell::DMMaster->executa, shell::DMMaster->IBCTransaction_Venda, pLoja,
                                      core::ZerosEsquerda(std::to_string(anos[i] % 100), 2), "65", "1", numero,
                                      numero, "NUMERO SORTEADO PARA VENDA CANCELADA ANTES DA EMISSAO", false);
            // Success is judged by the stored history row, not by the call itself. Without that
            // row the mark stays, and the next run finds the number again.
            if (!NumeroInutilizado(conexao, pLoja, numero))
                continue;
        }
        // The mark goes in a transaction of its own for each number, confirmed only when the
        // delete succeeded, so trouble with one number does not undo those before it.
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        bool havia = false;
        if (t.Iniciada() && DocumentoDevido_Limpar(t.Query(), numeros[i].Pedido, havia))
            t.Confirmar();
    }
}

} // namespace

// Issues first and voids afterwards. The result counts only documents the NFC-e step reported as
// done; voided numbers are not part of it.
int DocumentoDevido_EmitirTodos(TForm* pForm, const std::string& pLoja, int pCaixa, double pMinutos)
{
    if (!shell::DMMaster)
        return 0;
    if (!fiscal::DmEcf)
        fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
    int emitidos = 0;
    // The orders are collected in a vector beforehand, so issuing, which changes the marks, does
    // not disturb the loop.
    for (const TDocumentoDevido& d : DocumentoDevido_Listar(shell::DMMaster->IBServer, pLoja, pCaixa, pMinutos)) {
        // New for each order, like the receipt and the CPF answer below, so nothing carries over
        // from one sale to the next. An order that cannot be read is passed over and keeps its
        // mark.
        TNFCeEmissao e;
        if (!DocumentoDevido_Emissao(shell::DMMaster->IBServer, d, e))
            continue;
        std::string recibo;
        // No one to ask at a resend: the CPF goes on the document where it must.
        shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
        try {
            if (FecharVendaNFCe_Gravar(pForm, e, recibo, cpf))
                ++emitidos;
        } catch (const EAbort&) {
            // a routine's box ended this document; the next one is tried
        }
    }
    // In a try of its own, so that an abort while voiding does not lose the count of documents
    // already issued. Numbers not reached keep their marks for a later run.
    try {
        NumerosSemDocumento_Inutilizar(pForm, pLoja, pCaixa);
    } catch (const EAbort&) {
    }
    return emitidos;
}

namespace {

// The saved order of store pLoja without a document in force. False also when it could not be read.
bool SemDocumento(TIBCConnection& pConexao, const std::string& pLoja, const std::string& pPedido)
{
    core::TTransacaoEscopo t(pConexao);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q,
                         "select count(*) as N from PEDI01 p\r\n"
                         "where p.PEDIDO = :PEDIDO and p.LOJA = :LOJA and p.TIPO = '1'\r\n"
                         "  and not exists (select 1 from NOTA01 n where n.PEDIDO = p.PEDIDO and n.MOTIVO is null)",
                         {{"PEDIDO", pPedido}, {"LOJA", pLoja}}, false, true))
        return false;
    const bool r = q.FieldByName("N").AsInteger() > 0;
    q.Close();
    return r;
}

// A SAT station's owed CF-e: no mark (nothing resends a CF-e), the order's want of a document says it.
TDocumentoDevidoFim CFeDevido_Emitir(TForm* pForm, const std::string& pLoja, const std::string& pPedido,
                                     std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    // The order is checked first: if it already has a document in force, is not of TIPO '1' or
    // belongs to another store, nothing is issued.
    TIBCConnection& conexao = shell::DMMaster->IBServer;
    if (!SemDocumento(conexao, pLoja, pPedido))
        return ddNadaDevido;
    TNFCeEmissao n;
    // The same reader serves both kinds of document. The empty number is deliberate, as no mark is
    // involved here.
    if (!DocumentoDevido_Emissao(conexao, {pPedido, ""}, n))
        return ddFalhou;
    TSATEmissao e;
    // Only the sale, items and payments are carried over; the NFe choice, the number and the
    // resend flag belong to the NFC-e structure and stay behind.
    e.Venda = n.Venda;
    e.Itens = n.Itens;
    e.Parcelas = n.Parcelas;
    core::TPerguntasCaixas caixas(pForm);
    return FecharVendaSAT_Gravar(caixas, e, pRecibo, pCpfNaNota) ? ddEmitido : ddFalhou;
}

} // namespace

TDocumentoDevidoFim DocumentoDevido_Emitir(TForm* pForm, const std::string& pLoja, const std::string& pPedido,
                                          std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    if (!shell::DMMaster || pPedido.empty())
        return ddFalhou;
    // The SAT road is taken only when NFC-e is off. A station with both settings on goes through
    // the marks below.
    if (shell::vCfg_SAT && !shell::vCfg_NFCe)
        return CFeDevido_Emitir(pForm, pLoja, pPedido, pRecibo, pCpfNaNota);
    // Cash desk 0 and 0 seconds switch off the desk filter and the waiting time, so an order
    // marked a moment ago at any desk of the store is found. As an order has one mark, the list
    // holds at most one entry, and front() is read only after the empty test.
    const std::vector<TDocumentoDevido> d = Devidos(shell::DMMaster->IBServer, pLoja, 0, 0, pPedido);
    if (d.empty())
        return ddNadaDevido;
    if (!fiscal::DmEcf)
        fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
    TNFCeEmissao e;
    if (!DocumentoDevido_Emissao(shell::DMMaster->IBServer, d.front(), e))
        return ddFalhou;
    // An exception from the NFC-e step is not caught here, unlike in the resend loop, so it
    // reaches the closing that called.
    return FecharVendaNFCe_Gravar(pForm, e, pRecibo, pCpfNaNota) ? ddEmitido : ddFalhou;
}

} // namespace fechamento
