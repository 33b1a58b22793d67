// TicketMedioPorDocumento.cpp
#include "relatorios/TicketMedioPorDocumento.h"
#include "cadastros/Biblioteca.Classes.Tipo_Doc.h"
#include "cadastros/uBuscaVend01.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/LayoutRelatorio.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <functional>

namespace relatorios {

namespace {

// Reports, per document type, how many sales used it, their value and the average ticket. Gerar
// empties an in-memory table, runs the statement from TicketMedio_Sql in a read-only transaction
// and copies the rows, while a before-post handler fills in each row's code and description. The
// report is built once in the constructor and bound to that same table. Its print handlers read
// the rows, totals and header data when a page prints, so Gerar has to run first.
constexpr int kTicketFonte = 8;
// Columns: the document's code and name, then the three numbers.
constexpr int kTicketXNome = 50, kTicketXQt = 330, kTicketXValor = 430, kTicketXMedio = 540;
// Right-aligned numbers end at x + 100: the counts at 430, the values at 530, the averages at 640.
constexpr int kTicketLarguraNumero = 100;

std::string TicketNumero(double pValor)
{
    return core::FormataFloatCasas(2, pValor, true);
}

} // namespace

// The inner select gives one row per order, receivable store and document type, so instalments do
// not inflate the sales count. An order with three instalments of 100 in one type and one of 50 in
// another yields (1 sale, 3 instalments, 300) and (1, 1, 50). That order counts once under each
// type, so the counts added over the types can exceed the number of orders.
std::string TicketMedio_Sql(const TTicketMedioFiltro& pFiltro, core::TSqlParametros& pParametros)
{
    const TResumoMensalFiltro& f = pFiltro.Resumo;
    const std::string periodo =
        "(p.DATA between " + Filtro_Dia("DATA1", f.Data1, pParametros) + " and " + Filtro_Dia("DATA2", f.Data2, pParametros) + ")";
    // Appended straight after the period, so the fragment has to bring its own "and"; the same
    // holds for documentos and the order type filter.
    const std::string lojas = Filtro_E("p.LOJA", "LOJA", f.Lojas, pParametros);
    // A bare condition, unlike the other filters: the statement adds the "and" and the
    // parentheses, which keep an "or" inside it from escaping the other conditions, and leaves it
    // out when empty.
    const std::string vendedores = cadastros::BuscaVend01_Condicao("p.VENDEDOR", pFiltro.Vendedores, pParametros);
    const std::string documentos = Filtro_E("r.TIPODOC", "DOC", pFiltro.TiposDoc, pParametros);
    // The division cannot meet a zero, since each group holds at least one inner row with QTVENDA
    // 1. The cast makes it a floating-point division.
    return "select v.TP_DOC, sum(v.QTVENDA) as QTVENDA, sum(v.QTPARCELA) as QTPARCELA, sum(v.VLVENDA) as VLVENDA,\r\n"
           "  cast(sum(v.VLVENDA) as double precision) / sum(v.QTVENDA) as TICKETMEDIO\r\n"
           "from (select td.TP_DOC, 1 as QTVENDA, count(*) as QTPARCELA, sum(coalesce(r.VL_DEVI, 0)) as VLVENDA\r\n"
           "      from PEDI01 p\r\n"
           "      inner join RECE01 r on (r.PEDIDO = p.PEDIDO)\r\n"
           "      inner join TIPO_DOC td on (td.CODIGO = r.TIPODOC)\r\n"
           "      where " + periodo + lojas +
           (vendedores.empty() ? std::string() : "\r\n         and (" + vendedores + ")") + documentos +
           FiltroPedi01Tipo("p", f.Venda, f.PreVenda) + "\r\n"
           "      group by p.DATA, p.PEDIDO, r.LOJA, td.TP_DOC) v\r\n"
           "group by v.TP_DOC\r\n"
           "order by v.TP_DOC";
}

double TicketMedio_Media(double pVlVenda, int pQtVenda)
{
    return core::MediaArredondada(pVlVenda, pQtVenda, -1);
}

TTicketMedioPorDocumento::TTicketMedioPorDocumento(TComponent* AOwner) : TComponent(AOwner)
{
    TClientDataSet& t = cdsTicketMedioPorDocumento;
    t.Name("cdsTicketMedioPorDocumento");
    t.CriarComCampos({{"Data", ftDate}});
    // The fields below are added while the table is closed; Open then makes them usable.
    t.Close();
    t.AddField("Loja", ftString, 2);
    t.AddField("TipoDoc", ftString, 6);
    t.AddField("lkTipoDoc_Descricao", ftString, 60);
    t.AddField("lkTipoDoc_Tpdoc", ftInteger);
    t.AddField("QtVenda", ftInteger);
    t.AddField("QtParcela", ftInteger);
    t.AddField("VlVenda", ftFloat);
    t.AddField("TicketMedio", ftFloat);
    t.Open();
    t.BeforePost = [this](TDataSet& d) { cdsBeforePost(d); };
    // Has to run before Gerar, which writes to the QRLblPeriodo created here.
    MontarQuickRep6();
}

TTicketMedioPorDocumento::~TTicketMedioPorDocumento() = default;

// Runs on each Post. Gerar sets only the numeric type, so the code text and description are
// derived here; a row that already has TipoDoc keeps both as they are.
void TTicketMedioPorDocumento::cdsBeforePost(TDataSet& d)
{
    if (!d.FieldByName("TipoDoc").IsNull())
        return;
    const int tpDoc = d.FieldByName("lkTipoDoc_Tpdoc").AsInteger();
    d.FieldByName("TipoDoc").AsString(IntToStr(tpDoc));
    d.FieldByName("lkTipoDoc_Descricao").AsString(cadastros::TipoDoc_TpDocToStr("", tpDoc));
}

void TTicketMedioPorDocumento::Esvaziar()
{
    cdsTicketMedioPorDocumento.Open();
    cdsTicketMedioPorDocumento.EmptyDataSet();
}

bool TTicketMedioPorDocumento::Gerar(TIBCConnection& pConexao, const TTicketMedioFiltro& pFiltro)
{
    // Emptied before the query, so a failed run leaves no rows of the previous one.
    Esvaziar();
    // One snapshot, nothing committed.
    TIBCTransaction leitura(pConexao);
    leitura.ReadOnly(true);
    leitura.DefaultCloseAction(taRollback);
    // Declared after leitura, so it is destroyed before the transaction it points to.
    TIBCQuery q(pConexao);
    q.Transaction(&leitura);
    core::TSqlParametros p;
    if (!core::Sql_Abrir(q, TicketMedio_Sql(pFiltro, p), p, true))
        return false;
    TClientDataSet& t = cdsTicketMedioPorDocumento;
    for (q.First(); !q.Eof(); q.Next()) {
        t.Append();
        t.FieldByName("lkTipoDoc_Tpdoc").AsInteger(q.FieldByName("TP_DOC").AsInteger());
        t.FieldByName("QtVenda").AsInteger(q.FieldByName("QTVENDA").AsInteger());
        t.FieldByName("QtParcela").AsInteger(q.FieldByName("QTPARCELA").AsInteger());
        t.FieldByName("VlVenda").AsFloat(q.FieldByName("VLVENDA").AsFloat());
        t.FieldByName("TicketMedio").AsFloat(q.FieldByName("TICKETMEDIO").AsFloat());
        t.Post();
    }
    q.Close();
    // The appends leave the cursor on the last row.
    t.First();
    // Set only after a successful query, even one without rows. vLojaTitulo is read here, so it
    // must be set before Gerar; blanks alone count as all stores.
    QRLblPeriodo->Caption(core::Data_Texto(pFiltro.Resumo.Data1) + " até " + core::Data_Texto(pFiltro.Resumo.Data2) +
                          " - " + (Trim(vLojaTitulo).empty() ? std::string("TODAS AS LOJAS") : "Loja(s) " + vLojaTitulo));
    return !t.IsEmpty();
}

void TTicketMedioPorDocumento::MontarQuickRep6()
{
    TDataSet* ds = &cdsTicketMedioPorDocumento;
    QuickRep6 = new TQuickRep(this);
    QuickRep6->Name("QuickRep6");
    QuickRep6->ReportTitle("Ticket Médio por Tipo Documento");
    QuickRep6->DataSet(ds);

    TQRBand* cabecalho = Relatorio_Banda(QuickRep6, rbPageHeader, 96);
    TQRLabel* empresa = Relatorio_Rotulo(this, cabecalho, 0, 2, "", 520, taLeftJustify, kTicketFonte, false);
    empresa->Height(48);
    // vLojaCabecalho is read at print time, so it may still change after Gerar. Without DMMaster
    // the text stays as it was.
    empresa->OnPrint = [this](TObject*, std::string& v) {
        if (shell::DMMaster)
            shell::DMMaster->QuickRepCabecalho_DadosFilial(vLojaCabecalho, true, v, false);
    };
    Relatorio_Rotulo(this, cabecalho, 0, 52, "Ticket Médio por Tipo Documento", 520, taLeftJustify, 10, true);
    QRLblPeriodo = Relatorio_Rotulo(this, cabecalho, 0, 70, "", 520, taLeftJustify, kTicketFonte, true);
    const int direita = QuickRep6->LarguraUtil();
    Relatorio_Rotulo(this, cabecalho, direita - 150, 2, "", 150, taRightJustify, kTicketFonte, false)->OnPrint =
        [this](TObject*, std::string& v) { v = "Folha: " + IntToStr(QuickRep6->PageCount()); };
    Relatorio_Rotulo(this, cabecalho, direita - 150, 16, "", 150, taRightJustify, kTicketFonte, false)->OnPrint =
        [](TObject*, std::string& v) { v = core::Data_TextoComHora(Now()); };

    TQRBand* colunas = Relatorio_Banda(QuickRep6, rbColumnHeader, 18);
    Relatorio_Rotulo(this, colunas, 0, 2, "Documento", 280, taLeftJustify, kTicketFonte, true);
    Relatorio_Rotulo(this, colunas, kTicketXQt, 2, "Qt. Vendas", kTicketLarguraNumero, taRightJustify, kTicketFonte, true);
    Relatorio_Rotulo(this, colunas, kTicketXValor, 2, "Valor", kTicketLarguraNumero, taRightJustify, kTicketFonte, true);
    Relatorio_Rotulo(this, colunas, kTicketXMedio, 2, "Ticket Médio ", kTicketLarguraNumero, taRightJustify,
                     kTicketFonte, true);

    TQRBand* detalhe = Relatorio_Banda(QuickRep6, rbDetail, 16);
    Relatorio_Campo(this, detalhe, ds, 0, kTicketXNome - 4, "TipoDoc", kTicketFonte);
    // The width is 330 - 50 - 4 = 276, leaving a gap of 4 before the counts.
    Relatorio_Campo(this, detalhe, ds, kTicketXNome, kTicketXQt - kTicketXNome - 4, "lkTipoDoc_Descricao", kTicketFonte);
    // Every number ",0.00", the counts as well.
    const struct {
        int x;
        const char* campo;
    } numeros[] = {{kTicketXQt, "QtVenda"}, {kTicketXValor, "VlVenda"}, {kTicketXMedio, "TicketMedio"}};
    for (const auto& n : numeros) {
        // Copied into the handler, which runs long after this loop and its array are gone.
        const std::string campo = n.campo;
        Relatorio_Campo(this, detalhe, ds, n.x, kTicketLarguraNumero, n.campo, kTicketFonte, taRightJustify)->OnPrint =
            [ds, campo](TObject*, std::string& v) {
                if (ds->Active() && !ds->IsEmpty())
                    v = TicketNumero(ds->FieldByName(campo).AsFloat());
            };
    }

    TQRBand* resumo = Relatorio_Banda(QuickRep6, rbSummary, 40);
    // Evaluated at each print, so the totals follow the rows of the latest run; a closed table
    // gives 0.
    const auto soma = [ds](const char* campo) { return ds->Active() ? ds->Agregado("SUM", campo).AsFloat() : 0.0; };
    // Takes the text as a function, so that it is computed when the band prints, not while the
    // report is being built.
    const auto total = [this, resumo](int x, std::function<std::string()> texto) {
        Relatorio_Rotulo(this, resumo, x, 4, "", kTicketLarguraNumero, taRightJustify, kTicketFonte, true)->OnPrint =
            [texto](TObject*, std::string& v) { v = texto(); };
    };
    Relatorio_Rotulo(this, resumo, 0, 4, "Total:", 0, taLeftJustify, kTicketFonte, true);
    total(kTicketXQt, [soma] { return TicketNumero(soma("QtVenda")); });
    total(kTicketXValor, [soma] { return TicketNumero(soma("VlVenda")); });
    // Total value over total sales, not the mean of the row averages: 300 in 1 sale and 100 in 4
    // give 400 / 5 = 80, where the row averages 300 and 25 would give 162.50.
    total(kTicketXMedio, [soma] { return TicketNumero(TicketMedio_Media(soma("VlVenda"), int(soma("QtVenda")))); });
    Relatorio_Rotulo(this, resumo, 0, 24, "Operador:", 0, taLeftJustify, kTicketFonte, false)->OnPrint =
        [](TObject*, std::string& v) { v = "Operador: " + shell::vNomeUsr; };
    Relatorio_LinhasAlternadas(*QuickRep6, *detalhe, {colunas});
}

} // namespace relatorios
