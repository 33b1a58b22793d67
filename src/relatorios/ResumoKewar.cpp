// ResumoKewar.cpp
#include "relatorios/ResumoKewar.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaExcel.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"

namespace relatorios {

namespace {

// The five amounts a row is built from; each starts at 0.
constexpr const char* kResumoKewarValores[] = {"VendaTotal", "VendaOutrosDoc", "VendaDinheiro", "VlDespesa",
                                               "VlVales"};

} // namespace

// Sales carry their own parameters because their conditions come from ResumoMensal_Condicoes and
// may include areas. Expenses and vouchers share s.Parametros, so both texts must keep to the same
// parameter names.
TResumoKewarSql ResumoKewar_Comandos(const TResumoMensalFiltro& pFiltro)
{
    TResumoKewarSql s;
    const TResumoMensalCondicoes c = ResumoMensal_Condicoes(pFiltro);
    s.ParametrosVendas = c.Parametros;
    // Installments whose document the table does not know count in the total and among the other documents.
    s.Vendas = "select p.LOJA, p.DATA,\r\n"
               "  sum(case when coalesce(td.TP_DOC, 0) <> 1 then coalesce(r.VL_DEVI, 0) else 0 end) as VENDAOUTROSDOC,\r\n"
               "  sum(case when td.TP_DOC = 1 then coalesce(r.VL_DEVI, 0) else 0 end) as VENDADINHEIRO,\r\n"
               "  sum(coalesce(r.VL_DEVI, 0)) as VENDATOTAL\r\n"
               "from PEDI01 p\r\n"
               "inner join RECE01 r on (r.PEDIDO = p.PEDIDO)\r\n"
               "inner join TIPO_DOC td on (cast(td.CODIGO as integer) = cast(r.TIPODOC as integer))\r\n"
               "where ((p.TIPO in ('1', '5')) or ((p.TIPO = 'B') and (p.CODACES = 'L')))\r\n"
               "  and (p.DATA between :DATA1 and :DATA2)" + c.Lojas + c.Areas + "\r\n"
               "group by p.LOJA, p.DATA\r\n"
               "order by p.LOJA, p.DATA";
    // Expenses and vouchers are the store's whatever area its customers are in.
    Filtro_Dia("DATA1", pFiltro.Data1, s.Parametros);
    // The returned text is not needed, as the statements spell out :DATA1 and :DATA2 themselves;
    // the call is made for the parameter it adds.
    Filtro_Dia("DATA2", pFiltro.Data2, s.Parametros);
    // Copied while it holds just the two dates. Each Filtro_E below then adds its LOJA values to a
    // separate list, so they are not added twice to one. This copy is dropped at the end: the same
    // stores under the same prefix make s.Parametros fit the voucher text too.
    core::TSqlParametros vales = s.Parametros;
    // Grouping by USUARIO_INCL as well can return several rows for one store and day, so the
    // reader has to add them up instead of assigning the value.
    s.Despesas = "select pg.LOJA, pg.DATA, pg.USUARIO_INCL, sum(coalesce(pg.VL_DEVI, 0)) as VALOR\r\n"
                 "from PAGA01 pg\r\n"
                 "where (pg.DATA between :DATA1 and :DATA2) and (pg.TIPO = 'D') and (pg.AMREFE = 'L')" +
                 Filtro_E("pg.LOJA", "LOJA", pFiltro.Lojas, s.Parametros) + "\r\n"
                 "group by pg.LOJA, pg.DATA, pg.USUARIO_INCL\r\n"
                 "order by pg.LOJA, pg.DATA";
    s.Vales = "select vl.LOJA, vl.DATA, sum(coalesce(vl.VALOR, 0)) as VALOR\r\n"
              "from VALES vl\r\n"
              "where (vl.DATA between :DATA1 and :DATA2)" + Filtro_E("vl.LOJA", "LOJA", pFiltro.Lojas, vales) + "\r\n"
              "group by vl.LOJA, vl.DATA\r\n"
              "order by vl.LOJA, vl.DATA";
    return s;
}

// Expenses and vouchers both reduce the cash: 500.00 - (42.50 + 100.00) = 357.50. The result goes
// negative when they exceed the cash sales.
Currency ResumoKewar_DinheiroLiquido(Currency pVendaDinheiro, Currency pDespesa, Currency pVales)
{
    return pVendaDinheiro - (pDespesa + pVales);
}

// The table looks after itself through two events: AfterInsert zeroes the five source amounts so
// they can be added to, and BeforePost derives the sixth. Code that fills rows sets the five and
// never has to touch VlDinheiroLiquido.
TResumoKewar::TResumoKewar(TComponent* AOwner) : TComponent(AOwner)
{
    cdsResumoKewar.Name("cdsResumoKewar");
    cdsResumoKewar.CriarComCampos({{"Loja", ftString, 2},
                                   {"Data", ftDate},
                                   {"VendaTotal", ftCurrency},
                                   {"VendaOutrosDoc", ftCurrency},
                                   {"VendaDinheiro", ftCurrency},
                                   {"VlDespesa", ftCurrency},
                                   {"VlVales", ftCurrency},
                                   {"VlDinheiroLiquido", ftCurrency}});
    for (const auto& [campo, rotulo] : {std::pair{"VendaTotal", "Valor da venda"},
                                        {"VendaOutrosDoc", "Vendas em outros doc."},
                                        {"VendaDinheiro", "Vendas em dinheiro"},
                                        {"VlDespesa", "Valor despesa"},
                                        {"VlVales", "Valor vales(dinheiro)"},
                                        {"VlDinheiroLiquido", "Dinheiro liquido"}})
        cdsResumoKewar.FieldByName(campo).DisplayLabel(rotulo);
    cdsResumoKewar.AfterInsert = [](TDataSet& d) {
        for (const char* c : kResumoKewarValores)
            d.FieldByName(c).AsCurrency(Currency());
    };
    // The handler captures this, so the table must not outlive the object or be handed to another
    // one.
    cdsResumoKewar.BeforePost = [this](TDataSet& d) { cdsResumoKewarBeforePost(d); };
}

TResumoKewar::~TResumoKewar() = default;

// Runs before a row is stored, on insert and on edit, so the net cash follows every change to the
// amounts. It also collects the stores in the order first seen, without duplicates, and
// ExportarExcel goes through that list.
void TResumoKewar::cdsResumoKewarBeforePost(TDataSet& d)
{
    d.FieldByName("VlDinheiroLiquido")
        .AsCurrency(ResumoKewar_DinheiroLiquido(d.FieldByName("VendaDinheiro").AsCurrency(),
                                                d.FieldByName("VlDespesa").AsCurrency(),
                                                d.FieldByName("VlVales").AsCurrency()));
    const std::string loja = d.FieldByName("Loja").AsString();
    if (!core::ArrayContemString(vListLoja, loja))
        core::ArrayAdicionaString(vListLoja, loja);
}

void TResumoKewar::Passo(const std::string& pTexto)
{
    if (OnPasso)
        OnPasso(pTexto);
}

// Leaves the table in edit or insert state on the row of that store and day, so the caller must
// Post. A day with expenses or vouchers but no sales gets a new row here, with its amounts at
// zero.
void TResumoKewar::Dia(const std::string& pLoja, TDateTime pData)
{
    if (cdsResumoKewar.Locate("Loja;Data", TValores{TValor(pLoja), TValor::Data(pData)})) {
        cdsResumoKewar.Edit();
        return;
    }
    cdsResumoKewar.Append();
    cdsResumoKewar.FieldByName("Loja").AsString(pLoja);
    cdsResumoKewar.FieldByName("Data").AsDateTime(pData);
}

// Sales decide the outcome: if they cannot be read or there are none, the result is false and
// expenses are not looked at. A failure in the expenses or vouchers leaves the result true with
// those amounts missing.
bool TResumoKewar::Gerar(TIBCConnection& pConexao, const TResumoMensalFiltro& pFiltro)
{
    // A filter or index left by a grid or an export could hide rows from Locate, and Dia would
    // then append a second row for the same store and day. The table must be open before it can be
    // emptied.
    cdsResumoKewar.Filtered(false);
    cdsResumoKewar.Filter("");
    cdsResumoKewar.IndexFieldNames("");
    cdsResumoKewar.Open();
    cdsResumoKewar.EmptyDataSet();
    vListLoja.clear();

    // Every statement reads one snapshot and commits nothing.
    TIBCTransaction leitura(pConexao);
    // The transaction is declared before the query that uses it, so the query is destroyed first.
    leitura.ReadOnly(true);
    leitura.DefaultCloseAction(taRollback);
    TIBCQuery q(pConexao);
    q.Transaction(&leitura);
    const TResumoKewarSql sql = ResumoKewar_Comandos(pFiltro);

    Passo("Vendas");
    if (!core::Sql_Abrir(q, sql.Vendas, sql.ParametrosVendas, true) || q.IsEmpty())
        return false;
    // Appends without searching because the statement returns one row per store and day and the
    // table has just been emptied.
    for (q.First(); !q.Eof(); q.Next()) {
        cdsResumoKewar.Append();
        cdsResumoKewar.FieldByName("Loja").AsString(q.FieldByName("LOJA").AsString());
        cdsResumoKewar.FieldByName("Data").AsDateTime(q.FieldByName("DATA").AsDateTime());
        cdsResumoKewar.FieldByName("VendaOutrosDoc").AsCurrency(q.FieldByName("VENDAOUTROSDOC").AsCurrency());
        cdsResumoKewar.FieldByName("VendaDinheiro").AsCurrency(q.FieldByName("VENDADINHEIRO").AsCurrency());
        cdsResumoKewar.FieldByName("VendaTotal").AsCurrency(q.FieldByName("VENDATOTAL").AsCurrency());
        cdsResumoKewar.Post();
    }
    q.Close();

    // Each adds its amount to the row of its store and day; one that failed adds nothing.
    const auto somar = [&](const std::string& pSql, const char* pCampo, const std::string& pSeparador) {
        if (!core::Sql_Abrir(q, pSql, sql.Parametros, true))
            return;
        for (q.First(); !q.Eof(); q.Next()) {
            const std::string loja = q.FieldByName("LOJA").AsString();
            const TDateTime data = q.FieldByName("DATA").AsDateTime();
            Passo("Despesa " + loja + pSeparador + core::Data_Texto(data));
            Dia(loja, data);
            TField& f = cdsResumoKewar.FieldByName(pCampo);
            // Adds to what is there: two expense rows of 30.00 and 12.50 for the same store and
            // day end as 42.50.
            f.AsCurrency(f.AsCurrency() + q.FieldByName("VALOR").AsCurrency());
            cdsResumoKewar.Post();
        }
        q.Close();
    };
    Passo("Despesa");
    somar(sql.Despesas, "VlDespesa", "/");
    Passo("Despesa");
    somar(sql.Vales, "VlVales", " ");
    return true;
}

// Needs a successful Gerar beforehand, since it writes the table's rows store by store from
// vListLoja.
bool TResumoKewar::ExportarExcel(const std::string& pCaption, const TResumoMensalFiltro& pFiltro)
{
    TVirtualTable& t = cdsResumoKewar;
    // The destructor clears filter and index on every way out, early returns included, so a failed
    // export does not leave the table showing a single store.
    struct ResumoKewarRestaurar {
        TVirtualTable& t;
        ~ResumoKewarRestaurar()
        {
            t.Filtered(false);
            t.Filter("");
            t.IndexFieldNames("");
        }
    } restaurar{t};
    // Days that had only expenses or vouchers were appended after the sales, so without this index
    // they would come out of date order.
    t.IndexFieldNames("Loja;Data");

    Passo("Gerando Excel");
    if (!core::Excel_Abre())
        return false;
    core::Excel_Linha = 1;
    core::Excel_Coluna = 1;
    if (!core::Excel_EscreveCelula(1, 1, pCaption, 0) ||
        !core::Excel_EscrevePeriodo(2, 1, "Período de", pFiltro.Data1, pFiltro.Data2))
        return false;
    // The caption and period fill rows 1 and 2, and adding 2 before each store leaves a blank row
    // above its block.
    int linha = 2;
    for (const std::string& loja : vListLoja) {
        core::Vt_Filtrar(t, "(Loja=" + core::Sql_Texto(loja) + ")");
        linha += 2;
        if (!core::Excel_ExportaVirtualTable(linha, 1, t, true, true))
            return false;
        // Header, rows, the blank row and the totals.
        linha += t.RecordCount() + 2;
        core::Excel_Linha = linha;
    }
    core::Vt_Filtrar(t, "");
    return core::Excel_Mostra(true);
}

} // namespace relatorios
