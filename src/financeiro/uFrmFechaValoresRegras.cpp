// uFrmFechaValoresRegras.cpp
#include "financeiro/uFrmFechaValoresRegras.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaPerguntas.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "core/bibliotecaForms.h"
#include "financeiro/GanchosFinanceiro.h"
#include "fiscal/GanchosFiscal.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cstdio>
#include <fstream>

namespace financeiro {

namespace {

// Pads to at least two digits: 7 gives "07", 12 stays "12" and 123 keeps its three digits. The
// sixteen-byte buffer holds the longest int with its sign.
std::string DoisDigitos(int v)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// "dd/mm/yyyy hh:nn".
std::string MomentoTexto(TDateTime pMomento)
{
    // Seconds are dropped, not rounded: 18:05:59 is shown as 18:05.
    const THoraPartes h = DecodeTime(pMomento);
    return core::Data_Texto(pMomento) + " " + DoisDigitos(h.hora) + ":" + DoisDigitos(h.minuto);
}

std::string Valor(Currency v)
{
    return "R$ " + v.Formatar(2, true);
}

// Tells whether a CHEQ01 row counts as closed. Spaces and letter case are ignored, so " c" is
// closed, while a blank or another letter is not. Escrever marks its rows 'C', which this test
// must keep accepting, or a saved day could be saved again.
bool Fechado(const std::string& pPagou)
{
    const std::string p = UpperCase(Trim(pPagou));
    return p == "S" || p == "C" || p == "T";
}

// The condition of the day's sales of the desk (alias P): sales, and card sales of kind B.
constexpr const char* kVendasDoDia = "(P.TIPO = '1' or (P.TIPO = 'B' and P.TPVENDA = 'X')) and P.DATA between :D and :D "
                                     "and P.LOJA = :S and P.OPERADOR = :O";

// The grid row of the document (letter case ignored), appended when missing.
TFechaValoresLinha& LinhaDoDocumento(std::vector<TFechaValoresLinha>& pLinhas, const std::string& pCodigo,
                                     const std::string& pDescricao, int pTpDoc)
{
    // The reference returned points into the vector, and a later call that appends a row may move
    // the storage. Callers use it at once and ask again for the next document.
    for (auto& l : pLinhas)
        if (SameText(l.CODG_FORMA, pCodigo))
            return l;
    // Only the code, the name and the type are set here; the caller fills in the amounts.
    // Calculation and sorting come later in Carregar, so an appended row needs no place of its own
    // yet.
    TFechaValoresLinha l;
    l.CODG_FORMA = pCodigo;
    l.DOCUMENTO = pDescricao;
    l.lkTipo_Doc_Tp_Doc = pTpDoc;
    pLinhas.push_back(l);
    return pLinhas.back();
}

} // namespace

// ---------------------------------------------------------------- the row

int FechaValores_IdOrder(int pTpDoc)
{
    // Turns the document type into its place in the grid: type 1 comes first, then 4, 3, the group
    // 101 to 103, and 2. An unlisted type gets 10 and goes to the end.
    switch (pTpDoc) {
    case 1: return 1;
    case 4: return 2;
    case 3: return 3;
    // These three types share one place, so among themselves they are ordered by document name in
    // Carregar's sort.
    case 101:
    case 102:
    case 103: return 4;
    case 2: return 5;
    default: return 10;
    }
}

// Fills the derived fields of one row from its loaded and typed amounts. They are written even
// when the result is false, which tells only that the typed amount is negative. Call it after
// changing an amount and before Postar, which adds up the derived fields as they stand.
bool FechaValores_Calcular(TFechaValoresLinha& l, std::string& pMensagem)
{
    pMensagem.clear();
    // The money fields are kept in ten-thousandths already: four decimals.
    l.lkIdOrder = FechaValores_IdOrder(l.lkTipo_Doc_Tp_Doc);
    // What the drawer should hold. With sales 500, float 100, supply 50, withdrawal 200 and
    // deposit 100 it is 650 - 300 = 350. The row's freight takes no part in the sum.
    l.VlrDiaLiquido = l.VlrDiaValor + l.VlrDiaFundoDeCaixa + l.VlrDiaSuprimento -
                      (l.VlrDiaFundoDeCaixaTransp + l.VlrDiaSangria + l.VlrDiaVales + l.VlrDiaDespesas +
                       l.VlrDiaDeposito);
    // Counted minus expected: 340 typed against 350 expected gives -10, a shortage; a surplus is
    // positive.
    l.VlrDifCaixa = l.VlrDigCaixa - l.VlrDiaLiquido;
    // Zero is accepted; only an amount below zero sets the message.
    if (l.VlrDigCaixa < Currency()) {
        pMensagem = kFechaValoresNegativo;
        return false;
    }
    return true;
}

// Keeps running totals without going through the whole grid again. With a previous version of the
// row its old share is taken out; with null the row is simply added, as Gravar does when it sums
// from nothing.
void TFechaValoresTotais::Postar(const TFechaValoresLinha& l, const TFechaValoresLinha* pAnterior)
{
    VlrDigCaixa += l.VlrDigCaixa;
    VlrDiaLiquido += l.VlrDiaLiquido;
    VlrDifCaixa += l.VlrDifCaixa;
    // Example: the total is 300 and a row goes from 100 to 120. Adding 120 and taking off 100
    // leaves 320.
    if (pAnterior) {
        VlrDigCaixa -= pAnterior->VlrDigCaixa;
        VlrDiaLiquido -= pAnterior->VlrDiaLiquido;
        VlrDifCaixa -= pAnterior->VlrDifCaixa;
    }
}

// ---------------------------------------------------------------- loading the day

TFechaValoresRegras::TFechaValoresRegras(TIBCConnection& pBanco)
    : Autorizar(vFechaValoresAutorizar), FecharDia(vFechaValoresFecharDia), m_banco(pBanco)
{
}

// Reads the float and the amount held back for the next day, in its own transaction. No float row
// is not a failure: the amounts stay zero and the result is true. False means the transaction or
// the query could not be started.
bool TFechaValoresRegras::FundoValores(const TFechaValoresSelecao& pSel, TFechaValoresDia& pDia)
{
    // Cleared first because Carregar may call this twice for the same day, and a second call that
    // finds nothing must not keep the first call's figures.
    pDia.FundoDeCaixa = pDia.FundoDeCaixaTransp = Currency();
    pDia.ReservaRegistrada = false;
    // For the listed profiles the float is read only while the reserve parameter is on; otherwise
    // they get zero without a query.
    const bool reserva = shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte;
    if (shell::Empresa_PerfilEntre({"ZUV", "QUV", "WZK"}) && !reserva)
        return true;
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    // With the reserve off, a constant zero takes the RETIRADAS name, so the reading below is the
    // same in both cases.
    const std::string sql = std::string("select P.PEDIDOORIGEM, sum(P.VL_FATU) as VL_FATU, ") +
                            (reserva ? "sum(P.RETIRADAS)" : "cast(0 as numeric(18,4))") +
                            " as RETIRADAS from PEDI01 P inner join USUARIO U on U.CODIGO = P.OPERADOR "
                            "where P.TIPO = 'G' and P.DATA between :D and :D and P.LOJA = :S and P.OPERADOR = :O "
                            "group by P.PEDIDOORIGEM";
    if (!core::Sql_Abrir(q, sql, {{"D", TValor::Data(pSel.Data)}, {"S", pSel.Loja}, {"O", pSel.Operador}}))
        return false;
    if (!q.Eof()) {
        pDia.FundoDeCaixa = q.FieldByName("VL_FATU").AsCurrency();
        pDia.FundoDeCaixaTransp = q.FieldByName("RETIRADAS").AsCurrency();
        // A filled PEDIDOORIGEM is what marks the reserve as registered; Carregar then skips the
        // step that closes the day first.
        pDia.ReservaRegistrada = !Trim(q.FieldByName("PEDIDOORIGEM").AsString()).empty();
    }
    q.Close();
    return true;
}

// Builds the whole day in memory: movements first, then the float, the grid rows, the stored
// closing, and last the derived fields and the order. Falhou means a database step failed, Parado
// that the required closing of the day was not done. In both cases pDia may be partly filled and
// should not be shown as a loaded day.
TFechaValoresCarga TFechaValoresRegras::Carregar(TForm* pForm, const TFechaValoresSelecao& pSel,
                                                  TFechaValoresDia& pDia)
{
    // Starts from an empty day because several steps below add to its fields instead of replacing
    // them.
    pDia = TFechaValoresDia{};
    const core::TSqlParametros par{{"D", TValor::Data(pSel.Data)}, {"S", pSel.Loja}, {"O", pSel.Operador}};
    const int operador = StrToIntDef(pSel.Operador, 0);
    // The same key with the cashier as a number, for the queries that compare with USUARIO_INCL
    // and COD_USR; the others take the code as text. A code that is not a number becomes 0 here.
    const core::TSqlParametros parUsr{{"D", TValor::Data(pSel.Data)}, {"S", pSel.Loja}, {"O", operador}};
    struct TDocumento {
        std::string codigo, descricao;
        int tp = 0;
    };
    std::vector<TDocumento> documentos;
    // One movement total per document. For withdrawals and supplies, a is the withdrawal and b the
    // supply; deposits and sales use only a.
    struct TMovimento {
        std::string codigo, descricao;
        int tp = 0;
        Currency a, b;
    };
    std::vector<TMovimento> sangrias, depositos, vendas;
    Currency despesas, vales;
    {
        // This block ends the first transaction before the float is read and the day possibly
        // closed, since FundoValores opens a transaction of its own.
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return TFechaValoresCarga::Falhou;
        TIBCQuery& q = t.Query();
        // Runs one query and calls the callback for each row with q standing on it. All the steps
        // share this q, so a callback must read its fields and not start another query through it.
        const auto ler = [&q](const std::string& sql, const core::TSqlParametros& p,
                              const std::function<void()>& linha) {
            if (!core::Sql_Abrir(q, sql, p))
                return false;
            for (; !q.Eof(); q.Next())
                linha();
            q.Close();
            return true;
        };
        // Adds to r instead of setting it. The two discount queries rely on this: 30 on the sales
        // and 12 on the items leave 42 in vVendasDesconto.
        const auto soma = [&](const std::string& sql, const core::TSqlParametros& p, Currency& r) {
            return ler(sql, p, [&] { r += q.Fields(0).AsCurrency(); });
        };
        // 1. the payment documents of the sales
        if (!ler("select CODIGO, DESCRICAO, TP_DOC from TIPO_DOC where VER_VENDA = 'S' and ATIVO = 'A' order by CODIGO",
                 {}, [&] {
                     // The rows arrive ordered by code, and that order decides which cash document
                     // receives the day totals further down.
                     documentos.push_back({q.FieldByName("CODIGO").AsString(), q.FieldByName("DESCRICAO").AsString(),
                                           q.FieldByName("TP_DOC").AsInteger()});
                 }))
            return TFechaValoresCarga::Falhou;
        // 2. cancelled sales of the desk
        if (!ler("select count(*) from HISTORICO_PEDI01 HP "
                 "inner join USUARIO U on cast(U.CODIGO as varchar(10)) = trim(HP.USUARIO_EXCLUSAO) "
                 "inner join VEND01 V on V.VENDEDOR = HP.VENDEDOR "
                 "left join PEDI01 P on P.PEDIDO = HP.PEDIDO "
                 "inner join TIPO_DOC TD on TD.CODIGO = P.TPG "
                 "where HP.TIPO in ('1', '5', 'B', 'W', 'Y', 'Z') and HP.LOJA = :S "
                 "and HP.DATA_EXCLUSAO between :D and :D and P.OPERADOR = :O",
                 par, [&] { pDia.vVendasCanceladasQt = q.Fields(0).AsInteger(); }))
            return TFechaValoresCarga::Falhou;
        // 3. discounts: of the sales and of their items
        if (!soma(std::string("select sum(coalesce(P.DESCONTO, 0)) from PEDI01 P where ") + kVendasDoDia +
                      " and coalesce(P.DESCONTO, 0) <> 0",
                  par, pDia.vVendasDesconto) ||
            !soma(std::string("select sum((M.PRECO_BRUTO - M.PRECO) * M.QTDADE) from PEDI01 P "
                              "inner join MOVI01 M on M.PEDIDO = P.PEDIDO where ") +
                      kVendasDoDia +
                      " and M.PRECO_BRUTO > M.PRECO and (M.TIPO = '1' or (M.TIPO = 'B' and M.QTDADE > 0)) "
                      "and coalesce(M.DESCONTOTIPO, '') in ('D', '')",
                  par, pDia.vVendasDesconto))
            return TFechaValoresCarga::Falhou;
        // 4. freight
        if (!soma(std::string("select sum(coalesce(P.FRETE, 0)) from PEDI01 P where ") + kVendasDoDia +
                      " and coalesce(P.FRETE, 0) <> 0",
                  par, pDia.Frete))
            return TFechaValoresCarga::Falhou;
        // 5. the store's expenses paid by this user
        if (!soma("select sum(PG.VL_DEVI) from PAGA01 PG inner join FORN01 F on F.CODFORN = PG.CODFORN "
                  "inner join USUARIO U on U.CODIGO = PG.USUARIO_INCL "
                  "where PG.TIPO = 'D' and PG.AMREFE = 'L' and PG.DATA between :D and :D and PG.LOJA = :S "
                  "and PG.USUARIO_INCL = :O",
                  parUsr, despesas))
            return TFechaValoresCarga::Falhou;
        // 6. employee advances
        if (!soma("select sum(VALOR) from VALES where DATA between :D and :D and LOJA like :S "
                  "and cast(OPERADOR as varchar(10)) like :O",
                  par, vales))
            return TFechaValoresCarga::Falhou;
        // 7. the float row: when and by whom the desk was closed
        std::string sqlFundo;
        // The statement is built with its values already in it, which is why it runs with an empty
        // parameter list.
        shell::FundoDeCaixa_Sql(pSel.Loja, IntToStr(operador), sqlFundo, pSel.Data);
        if (!ler(sqlFundo, {}, [&] {
                // Once a row has given its PEDIDO, later rows are ignored. That number is the key
                // Escrever uses to stamp the float row.
                if (!pDia.FundoPedido.empty())
                    return;
                pDia.FundoPedido = Trim(q.FieldByName("PEDIDO").AsString());
                // Without a processing date the text stays empty instead of showing a moment that
                // was never recorded.
                if (!q.FieldByName("DTA_PROC").IsNull())
                    pDia.FundoDtaProc = MomentoTexto(q.FieldByName("DTA_PROC").AsDateTime());
                pDia.FundoCodUsr = q.FieldByName("COD_USR").AsString();
                pDia.FundoUsuarioNome = q.FieldByName("LKUSUARIOCAIXA").AsString();
            }))
            return TFechaValoresCarga::Falhou;
        // 11. withdrawals and supplies per document
        if (!ler("select P.TPG, TD.DESCRICAO, TD.TP_DOC, "
                 "sum(case when P.TIPO = '-' then P.VL_FATU else 0 end) as VALORSANGRIA, "
                 "sum(case when P.TIPO = '+' then P.VL_FATU else 0 end) as VALORSUPRIMENTO "
                 "from PEDI01 P inner join TIPO_DOC TD on TD.CODIGO = P.TPG "
                 "where P.TIPO in ('-', '+') and P.DATA between :D and :D and P.LOJA = :S and P.OPERADOR = :O "
                 "group by P.TPG, TD.DESCRICAO, TD.TP_DOC",
                 par, [&] {
                     sangrias.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsInteger(),
                                         q.Fields(3).AsCurrency(), q.Fields(4).AsCurrency()});
                 }))
            return TFechaValoresCarga::Falhou;
        // 12. deposits per document
        if (!ler("select MC.TIPODOC, TD.DESCRICAO, TD.TP_DOC, sum(MC.VALOR) from MOV_CONTAS MC "
                 "inner join TIPO_DOC TD on TD.CODIGO = MC.TIPODOC "
                 "where MC.TIPO = 'C' and MC.DATA between :D and :D and MC.LOJA = :S and MC.COD_USR = :O "
                 "group by MC.TIPODOC, TD.DESCRICAO, TD.TP_DOC",
                 parUsr, [&] {
                     depositos.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsInteger(),
                                          q.Fields(3).AsCurrency(), {}});
                 }))
            return TFechaValoresCarga::Falhou;
        // 13. sales per instalment document
        const std::string dia = shell::vPar_RelFechamentoSomarRece01Pago
                                    ? "((P.DATA between :D and :D) or (not (P.DATA between :D and :D) and "
                                      "R.DTA_PAGTO between :D and :D))"
                                    : "(P.DATA between :D and :D)";
        // Per document the installment joins, by its own code: a code written otherwise ("1" for "01") counts
        // under its document, and a document the grid does not list (inactive, not of the sales) gets its row, as
        // withdrawals and deposits do; otherwise money the drawer holds would be missing from what it should hold.
        if (!ler("select TD.CODIGO, TD.DESCRICAO, TD.TP_DOC, sum(R.VL_DEVI) from PEDI01 P "
                 "inner join RECE01 R on R.PEDIDO = P.PEDIDO "
                 "inner join TIPO_DOC TD on cast(TD.CODIGO as integer) = cast(R.TIPODOC as integer) "
                 "where (P.TIPO in ('1', '5') or (P.TIPO = 'B' and P.TPVENDA = 'X')) and P.LOJA = :S "
                 "and P.OPERADOR = :O and " +
                     dia + " group by TD.CODIGO, TD.DESCRICAO, TD.TP_DOC",
                 par, [&] {
                     vendas.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsInteger(),
                                       q.Fields(3).AsCurrency(), {}});
                 }))
            return TFechaValoresCarga::Falhou;
    }

    // 8. and 9. the float values; the reserve rule wants the day closed first
    if (!FundoValores(pSel, pDia))
        return TFechaValoresCarga::Falhou;
    // Applies only with the reserve parameter on, outside the KZQ profile, and while no reserve is
    // registered for the day.
    if (shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte && !shell::Empresa_Perfil("KZQ") && !pDia.ReservaRegistrada) {
        bool temFundo = false;
        {
            // The query object lives only for the check and is gone before the closing step runs.
            TIBCQuery q(m_banco);
            temFundo = shell::FundoDeCaixa_Verificar(pForm, false, q, IntToStr(shell::vCodUsr), shell::vCfg_LOJA,
                                                     pSel.Data);
        }
        if (temFundo) {
            // With no FecharDia hook set, the answer counts as a refusal and the load stops with
            // Parado.
            const bool ok = FecharDia ? FecharDia(pForm, pSel.Data) : false;
            if (!ok)
                return TFechaValoresCarga::Parado;
            // Closing the day may have changed the float or registered the reserve, so the values
            // read before it are out of date.
            if (!FundoValores(pSel, pDia))
                return TFechaValoresCarga::Falhou;
        }
    }

    // 10. the grid rows; the day totals of the desk on the first cash row
    std::vector<TFechaValoresLinha>& linhas = pDia.Linhas;
    // Expenses, advances, freight and float belong to the desk, not to a document, so they go on
    // one row only. With two documents of type 1 and a float of 100, filling both would make the
    // grid expect 200.
    bool caixa = false;
    for (const auto& d : documentos) {
        TFechaValoresLinha l;
        l.CODG_FORMA = d.codigo;
        l.DOCUMENTO = d.descricao;
        l.lkTipo_Doc_Tp_Doc = d.tp;
        if (d.tp == 1 && !caixa) {
            caixa = true;
            l.VlrDiaFrete = pDia.Frete;
            l.VlrDiaDespesas = despesas;
            l.VlrDiaVales = vales;
            l.VlrDiaFundoDeCaixa = pDia.FundoDeCaixa;
            l.VlrDiaFundoDeCaixaTransp = pDia.FundoDeCaixaTransp;
        }
        linhas.push_back(l);
    }
    // A document with withdrawals or supplies gets a row even if the sales list left it out, so
    // the money still enters the expected figures.
    for (const auto& s : sangrias) {
        TFechaValoresLinha& l = LinhaDoDocumento(linhas, s.codigo, s.descricao, s.tp);
        l.VlrDiaSangria = s.a;
        l.VlrDiaSuprimento = s.b;
    }
    // Each deposit goes to its document's row and also into the day's total.
    for (const auto& d : depositos) {
        LinhaDoDocumento(linhas, d.codigo, d.descricao, d.tp).VlrDiaDeposito = d.a;
        pDia.Deposito += d.a;
    }
    // Added, not set: groups whose codes differ only in letter case share a row, and both amounts
    // must count.
    for (const auto& v : vendas)
        LinhaDoDocumento(linhas, v.codigo, v.descricao, v.tp).VlrDiaValor += v.a;

    // 14. the stored closing
    {
        // Read after the possible closing above and in a new transaction, once every grid row
        // exists to receive its stored amount.
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return TFechaValoresCarga::Falhou;
        TIBCQuery& q = t.Query();
        if (!core::Sql_Abrir(q, "select TIPO, VL_PAGO, PAGOU from CHEQ01 where DATA = :D and LOJA = :S and VENDEDOR = :O",
                             par))
            return TFechaValoresCarga::Falhou;
        for (; !q.Eof(); q.Next()) {
            // One closed row is enough to mark the whole day as finished, whatever its amount.
            if (Fechado(q.FieldByName("PAGOU").AsString()))
                pDia.Finalizado = true;
            const Currency pago = q.FieldByName("VL_PAGO").AsCurrency();
            // Only amounts above zero are put back and mark the day as typed. A stored cash row of
            // zero can therefore finish the day without setting vDigitadoCaixa.
            if (pago > Currency()) {
                const std::string tipo = q.FieldByName("TIPO").AsString();
                for (auto& l : linhas)
                    if (l.CODG_FORMA == tipo)
                        l.VlrDigCaixa = pago;
                pDia.vDigitadoCaixa = true;
            }
        }
        q.Close();
    }

    // 15. computed and ordered as the grid keeps them
    std::string msg;
    // Runs after the stored amounts are back, so the differences include them. The result can be
    // ignored because no negative amount was restored.
    for (auto& l : linhas)
        FechaValores_Calcular(l, msg);
    // Orders by place and then by name: a type 4 row comes before a type 3 row whatever their
    // names. Rows equal in both keep the order in which they were added.
    std::stable_sort(linhas.begin(), linhas.end(), [](const TFechaValoresLinha& a, const TFechaValoresLinha& b) {
        return a.lkIdOrder != b.lkIdOrder ? a.lkIdOrder < b.lkIdOrder : a.DOCUMENTO < b.DOCUMENTO;
    });
    return TFechaValoresCarga::Carregado;
}

// ---------------------------------------------------------------- saving

bool TFechaValoresRegras::FechamentoGravado(const TFechaValoresSelecao& pSel)
{
    // Stays false when the query cannot be opened, so a caller in doubt treats the closing as not
    // saved.
    bool achou = false;
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    if (core::Sql_Abrir(q, "select PAGOU from CHEQ01 where DATA = :D and LOJA = :S and VENDEDOR = :O",
                        {{"D", TValor::Data(pSel.Data)}, {"S", pSel.Loja}, {"O", pSel.Operador}}))
        for (; !q.Eof(); q.Next())
            achou = achou || Fechado(q.FieldByName("PAGOU").AsString());
    q.Close();
    return achou;
}

// Writes the float stamp and the amounts in one transaction. On false, pJaFechado tells the
// reasons apart: true means the desk was already closed, false that the database work failed.
// These returns come before the memory flag is changed.
bool TFechaValoresRegras::Escrever(const TFechaValoresSelecao& pSel, TFechaValoresDia& pDia, TDateTime pAgora,
                                   bool& pJaFechado)
{
    pJaFechado = false;
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    // The float row first: a second station closing the same desk waits here.
    if (!pDia.FundoPedido.empty() &&
        !core::Sql_Executar(q, "update PEDI01 set DTA_PROC = :AGORA, COD_USR = :USR where PEDIDO = :PEDIDO",
                            {{"AGORA", TValor::Data(pAgora)}, {"USR", shell::vCodUsr}, {"PEDIDO", pDia.FundoPedido}},
                            false, true))
        return false;
    const core::TSqlParametros chave{{"D", TValor::Data(pSel.Data)}, {"S", pSel.Loja}, {"O", pSel.Operador}};
    // The document codes already stored for this desk and day; they decide below between update
    // and insert.
    std::vector<std::string> existentes;
    if (!core::Sql_Abrir(q, "select TIPO, PAGOU from CHEQ01 where DATA = :D and LOJA = :S and VENDEDOR = :O", chave))
        return false;
    for (; !q.Eof(); q.Next()) {
        if (Fechado(q.FieldByName("PAGOU").AsString()))
            pJaFechado = true;
        existentes.push_back(q.FieldByName("TIPO").AsString());
    }
    q.Close();
    // Closed at another station after this one loaded the day: no second set of rows.
    if (pJaFechado)
        return false;
    bool digitado = false;
    for (const auto& l : pDia.Linhas) {
        // A zero amount is not written, except for type 1. With cash 0, card 80 and cheque 0, cash
        // and card are written, so even a closing with nothing typed leaves a cash row marked as
        // closed.
        if (l.VlrDigCaixa == Currency() && l.lkTipo_Doc_Tp_Doc != 1)
            continue;
        const bool existe = std::find(existentes.begin(), existentes.end(), l.CODG_FORMA) != existentes.end();
        // Each row starts from a copy of the desk's key, so the parameters of one document do not
        // pile up on the next.
        core::TSqlParametros p = chave;
        p.push_back({"TIPO", l.CODG_FORMA});
        // The document name and the cashier's name are cut to 40 characters before they go to the
        // table.
        p.push_back({"DONOCHEQ", core::TextoCopia(l.DOCUMENTO, 1, 40)});
        p.push_back({"OBS", core::TextoCopia(pSel.OperadorNome, 1, 40)});
        p.push_back({"VL_PAGO", l.VlrDigCaixa});
        const char* sql = existe ? "update CHEQ01 set VL_PAGO = :VL_PAGO, DONOCHEQ = :DONOCHEQ, OBS = :OBS, "
                                   "PAGOU = 'C' where DATA = :D and LOJA = :S and VENDEDOR = :O and TIPO = :TIPO"
                                 : "insert into CHEQ01 (DATA, LOJA, VENDEDOR, TIPO, DONOCHEQ, OBS, VL_PAGO, PAGOU) "
                                   "values (:D, :S, :O, :TIPO, :DONOCHEQ, :OBS, :VL_PAGO, 'C')";
        if (!core::Sql_Executar(q, sql, p, false, true))
            return false;
        // Remembers that a row was written. Without one, a failed commit could not be checked by
        // looking for closed rows.
        digitado = true;
    }
    // A commit whose answer was lost is asked of the database: the desk's rows marked by this save.
    if (!t.Confirmar() && !(digitado && FechamentoGravado(pSel)))
        return false;
    // Set only once the save is known to have held, so a failed attempt leaves the day in memory
    // as not typed.
    if (digitado)
        pDia.vDigitadoCaixa = true;
    return true;
}

// Asks for consent, checks the right, saves, and then sends out the notices. Cancelado is returned
// before anything is written. Once Escrever has succeeded, an error in the notice file or the
// EPharma step is shown, but the result is still Gravado.
TFechaValoresGravacao TFechaValoresRegras::Gravar(core::TPerguntas& pPerguntas, TForm* pForm,
                                                   const TFechaValoresSelecao& pSel, TFechaValoresDia& pDia)
{
    // Summed before the consent is asked, because the text of that request depends on the typed
    // total. The rows must already be calculated; nothing here recalculates them.
    TFechaValoresTotais totais;
    for (const auto& l : pDia.Linhas)
        totais.Postar(l, nullptr);

    // The manager's consent, always; his code must be the cashier's or hold the right to close any desk.
    std::string usuario;
    const std::string texto = totais.VlrDigCaixa == Currency() ? kFechaValoresSemValores : "";
    if (!Autorizar || !Autorizar(pForm, texto, usuario))
        return TFechaValoresGravacao::Cancelado;
    // The defaults differ on purpose of the comparison: an unreadable consent code becomes -1 and
    // an unreadable cashier code -2, so two bad codes do not pass as the same person.
    const int codigo = StrToIntDef(Trim(usuario), -1);
    if (!shell::Acesso_ModuloUsuario(codigo, "FecharCaixasDeQualquerOperador") &&
        codigo != StrToIntDef(pSel.Operador, -2)) {
        pPerguntas.Erro(kFechaValoresOperadorErrado, core::cCaixaPadrao);
        return TFechaValoresGravacao::Cancelado;
    }

    // Taken once, so the moment stored in the float row and the one shown from memory are the
    // same.
    const TDateTime agora = Now();
    bool jaFechado = false;
    if (!Escrever(pSel, pDia, agora, jaFechado)) {
        if (!jaFechado)
            return TFechaValoresGravacao::NaoGravado;
        pPerguntas.Erro(kFechaValoresJaFechado, core::cCaixaPadrao);
        return TFechaValoresGravacao::JaFechado;
    }
    // Repeats in memory what Escrever stored in the float row, so the day can be shown or printed
    // without loading it again.
    if (!pDia.FundoPedido.empty()) {
        pDia.FundoDtaProc = MomentoTexto(agora);
        pDia.FundoCodUsr = IntToStr(shell::vCodUsr);
        pDia.FundoUsuarioNome = shell::vNomeUsr;
    }

    // After the commit: what follows a closing cannot undo it.
    try {
        // FechamentoApd_NomeArquivo runs first, as the argument, and also records the store,
        // cashier and day that FechamentoApd_Gravar writes. Without that call the file would carry
        // the data of an earlier closing.
        FechamentoApd_Gravar(FechamentoApd_NomeArquivo(pSel.Loja, StrToIntDef(pSel.Operador, 0), pSel.Data));
    } catch (const std::exception& e) {
        pPerguntas.Erro(e.what(), core::cCaixaPadrao);
    }
    // Runs only with the pharmacy module on, POSSUI_IF at "S" or NFC-e in use, and the hook set.
    if (shell::vLojaMod_FrmFarmacia && (shell::vCfg_POSSUI_IF == "S" || shell::vCfg_NFCe) &&
        FechaValores_EPharmaFechamentoDoDia) {
        try {
            FechaValores_EPharmaFechamentoDoDia(pForm);
        } catch (const std::exception& e) {
            pPerguntas.Erro(e.what(), core::cCaixaPadrao);
        }
    }
    const fiscal::TFiscalGanchos& g = fiscal::vFiscalGanchos;
    // Each hook is tested before it is called, so a station without the WhatsApp functions skips
    // the notice.
    if (g.WhatsAppAtivo && g.WhatsAppAtivo() && g.WhatsAppEnviarMensagem && g.WhatsAppGerentesFones) {
        const std::string aviso =
            FechaValores_AvisoTexto(pSel, totais.VlrDigCaixa, totais.VlrDiaLiquido, totais.VlrDifCaixa);
        for (const std::string& fone : g.WhatsAppGerentesFones())
            g.WhatsAppEnviarMensagem(pForm, fone, aviso);
    }
    return TFechaValoresGravacao::Gravado;
}

// Lists the cashiers with movement in the store on that day, ordered by name. A float row counts
// only if its value is not zero. The left join keeps a cashier with no matching user, and the list
// is emptied first, so a failure leaves no names from an earlier choice.
bool FechaValores_Operadores(TIBCConnection& pBanco, TDateTime pData, const std::string& pLoja,
                             std::vector<TFechaValoresOperador>& pLista)
{
    pLista.clear();
    core::TTransacaoEscopo t(pBanco);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q,
                         "select distinct P.OPERADOR, U.NOME, P.LOJA from PEDI01 P "
                         "left join USUARIO U on cast(U.CODIGO as varchar(10)) = P.OPERADOR "
                         "where P.LOJA = :S and P.DATA = :D and P.OPERADOR is not null and P.OPERADOR <> '0' "
                         "and (P.TIPO in ('1', '+', '-') or (P.TIPO = 'B' and P.TPVENDA = 'X') "
                         "or (P.TIPO = 'G' and coalesce(P.VL_FATU, 0) <> 0)) order by U.NOME",
                         {{"S", pLoja}, {"D", TValor::Data(pData)}}))
        return false;
    // The code is trimmed because it serves later as the key of the desk; the name and the store
    // are kept as read.
    for (; !q.Eof(); q.Next())
        pLista.push_back({Trim(q.Fields(0).AsString()), q.Fields(1).AsString(), q.Fields(2).AsString()});
    q.Close();
    return true;
}

// Builds the managers' message from totals already calculated. The asterisks are WhatsApp's mark
// for bold text.
std::string FechaValores_AvisoTexto(const TFechaValoresSelecao& pSel, Currency pDigitado, Currency pSistema,
                                    Currency pDiferenca)
{
    const auto negrito = [](const std::string& t) { return "*" + t + "*"; };
    const fiscal::TFiscalGanchos& g = fiscal::vFiscalGanchos;
    // Without a header hook the message starts directly with the sentence about the cashier.
    std::string s = g.WhatsAppCabecalho ? g.WhatsAppCabecalho() : "";
    s += "O operador " + negrito(pSel.OperadorNome) + " " + "fechou o caixa da " + negrito("LOJA " + pSel.Loja) +
         "  " + "referente ao dia " + negrito(core::Data_Texto(pSel.Data)) + ".";
    s += " \r\n \r\nValor digitado: " + negrito(Valor(pDigitado));
    s += " \r\nValor do sistema: " + negrito(Valor(pSistema));
    // A difference of either sign is shown with its amount; only an exact zero gives the sentence
    // that there are none.
    s += pDiferenca != Currency() ? " \r\nDiferença: " + negrito(Valor(pDiferenca)) : " \r\nNão existem diferenças";
    return s + ".";
}

// ---------------------------------------------------------------- the notice file

namespace {
// Shared between the two functions below: FechamentoApd_NomeArquivo fills it and
// FechamentoApd_Gravar reads it. It holds one closing at a time, so the two calls must go in
// pairs.
struct TApd {
    std::string loja;
    int operador = 0;
    TDateTime data = 0;
} vApd;
} // namespace

// Gives the folder for the notice, creating it when it does not exist; a default path serves when
// none is configured.
std::string FechamentoApd_Pasta()
{
    const std::string pasta = shell::vPastaEnviar.empty() ? "C:\\Mervan\\Enviar" : shell::vPastaEnviar;
    if (!DirectoryExists(pasta))
        core::Pasta_Criar(pasta, true, false, 3);
    return pasta;
}

std::string FechamentoApd_Extensao()
{
    return "APD";
}

// Returns the full path without the extension. Store "3", cashier 7 and 5 March 2024 give
// 0324030507: store, year, month, day, cashier. A store code that is not a number becomes 00, and
// a cashier above 99 makes the name longer.
std::string FechamentoApd_NomeArquivo(const std::string& pLoja, int pOperador, TDateTime pData)
{
    vApd = {pLoja, pOperador, pData};
    const TDataPartes d = DecodeDate(pData);
    return FechamentoApd_Pasta() + "\\" + DoisDigitos(StrToIntDef(Trim(pLoja), 0)) + DoisDigitos(d.ano % 100) +
           DoisDigitos(d.mes) + DoisDigitos(d.dia) + DoisDigitos(pOperador);
}

// Returns true or throws; it does not return false. The content comes from vApd, not from the name
// received, so the name must be the one just built.
bool FechamentoApd_Gravar(const std::string& pArquivo)
{
    // Written whole beside the final name, then put in its place.
    const std::string temporario = CaminhoReal(pArquivo + ".tmp");
    const std::string final_ = CaminhoReal(pArquivo + "." + FechamentoApd_Extensao());
    {
        // Binary mode keeps the written line ends as they are; text mode on Windows would add a
        // second carriage return. The inner block closes the file before the rename, which Windows
        // refuses on a file still open this way.
        std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
        // The day in the station's short date format, dd/mm/yyyy here.
        f << "[Dados]\r\nOperador=" << vApd.operador << "\r\nData=" << core::Data_Texto(vApd.data)
          << "\r\nLoja=" << vApd.loja << "\r\n";
        // Flushing here brings out a write error, such as a full disk, while the earlier final
        // file is still untouched.
        if (!f.flush())
            throw Exception("Não foi possível gravar o arquivo " + pArquivo + "." + FechamentoApd_Extensao());
    }
    // The rename on Windows fails if the target exists, so an older notice is removed first. The
    // result is ignored because usually there may be nothing to remove; a file that could not be
    // removed shows up as a failed rename.
    std::remove(final_.c_str());
    if (std::rename(temporario.c_str(), final_.c_str()) != 0)
        throw Exception("Não foi possível gravar o arquivo " + pArquivo + "." + FechamentoApd_Extensao());
    return true;
}

} // namespace financeiro
