// uRelatFechaCaixa.cpp
#include "relatorios/uRelatFechaCaixa.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/LayoutRelatorio.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"

namespace relatorios {

// Builds two printed layouts of a period's cash closing, a detailed one grouped by customer and a
// summarized one grouped by operator, both inside an outer group by kind of operation. The
// constructor creates both once, each bound to its own query, and the print handlers read the data
// later. Abrir must run first: it stores the period, picks the query and fills it, and Visualizar
// then previews. Running sums are form members that the detail band increases, group headers zero
// and footers print.
TRelatFechaCaixa* RelatFechaCaixa = nullptr;

namespace {

std::string Campo(TDataSet& d, const char* campo) { return Trim(d.FieldByName(campo).AsString()); }

} // namespace

TRelatFechaCaixa::TRelatFechaCaixa(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatFechaCaixa");
    QFechaCaixa.Name("QFechaCaixa");
    QFechaCaixa_resumido.Name("QFechaCaixa_resumido");
    CriarDetalhado();
    CriarResumido();
}

TRelatFechaCaixa::~TRelatFechaCaixa()
{
    // Another instance may have taken the global since, so it is cleared only when it still points
    // here.
    if (RelatFechaCaixa == this)
        RelatFechaCaixa = nullptr;
}

std::string TRelatFechaCaixa::Valor(Currency pValor)
{
    return "R$ " + core::FormataCurrCasas(2, pValor, true);
}

TQRLabel* TRelatFechaCaixa::Cabecalho(TQuickRep* r, TQRCustomBand* b)
{
    auto* empresa = core::QuickRep_Rotulo(r, b, 0, 0, "", 540);
    // Read at print time: the layout is built in the constructor, and a text fixed there would not
    // follow a later change of company.
    empresa->OnPrint = [](TObject*, std::string& v) { v = shell::vEmpresa; };
    auto* folha = core::QuickRep_Rotulo(r, b, 560, 0, "Folha: ", 158);
    folha->OnPrint = [r](TObject*, std::string& v) { v = "Folha: " + std::to_string(r->PageCount()); };
    auto* data = core::QuickRep_Rotulo(r, b, 560, 18, "Data: ", 158);
    data->OnPrint = [](TObject*, std::string& v) { v = "Data: " + core::Data_Texto(Now()); };
    auto* hora = core::QuickRep_Rotulo(r, b, 560, 36, "Hora: ", 158);
    // Drops the first 11 characters, the room of a ten-character date and a space; substr throws
    // if the text is shorter than that.
    hora->OnPrint = [](TObject*, std::string& v) { v = "Hora: " + core::Data_TextoComHora(Now()).substr(11); };
    auto* titulo = core::QuickRep_Rotulo(r, b, 0, 26, "", 540);
    titulo->Font().Style(fsBold);
    return titulo;
}

// The handlers set here keep a reference to q, so it must live as long as the report; both callers
// pass a member of the form.
TRelatFechaCaixa::TLayout TRelatFechaCaixa::Montar(TIBCQuery& q, bool pResumido, const char* pGrupoInterno,
                                                   const std::vector<TColuna>& pColunas)
{
    TLayout l;
    TQuickRep* r = l.Relatorio = new TQuickRep(this);
    r->Name(pResumido ? "QRFechaCaixa_resumido" : "QRFechaCaixa");
    r->ReportTitle(pResumido ? "Caixa do período (Resumido)" : "Caixa do período");
    r->DataSet(&q);
    l.Cabecalho = Relatorio_Banda(r, rbPageHeader, 56);
    TQRCustomBand* colunas = Relatorio_Banda(r, rbColumnHeader, 22);
    // A group breaks when its value changes, so the rows must come sorted by TIPO_NOME and then by
    // pGrupoInterno; a value that came back later would open a second group.
    l.Tipo = Relatorio_Grupo(r, "TIPO_NOME", 24);
    l.Interno = Relatorio_Grupo(r, pGrupoInterno, 22);
    l.Detalhe = Relatorio_Banda(r, rbDetail, 18);
    TQRCustomBand* resumo = Relatorio_Banda(r, rbSummary, 48);

    TQRLabel* titulo = Cabecalho(r, l.Cabecalho);
    titulo->OnPrint = [this, pResumido](TObject*, std::string& v) {
        v = FechaCaixa_Titulo(vDataIni, vDataFin, pResumido);
    };
    for (const TColuna& c : pColunas) {
        core::QuickRep_Rotulo(r, colunas, c.x, 2, c.titulo, c.largura, c.alinhamento);
        TQRDBText* t = core::QuickRep_Campo(r, l.Detalhe, &q, c.x, c.largura, c.campo, c.alinhamento);
        // A long name is cut at its column.
        t->AutoSize(false);
        // The std::string makes this a comparison of text; two const char* would compare
        // addresses.
        if (std::string(c.campo) == "VL_DEVI")
            t->OnPrint = [&q](TObject*, std::string& v) {
                v = core::FormataCurrCasas(2, q.FieldByName("VL_DEVI").AsCurrency(), true);
            };
    }
    auto* nomeTipo = core::QuickRep_Rotulo(r, l.Tipo, 0, 4, "Tipo de operação:", 500);
    nomeTipo->Font().Style(fsBold);
    nomeTipo->OnPrint = [&q](TObject*, std::string& v) { v = "Tipo de operação: " + Campo(q, "TIPO_NOME"); };
    // Every row goes into all four sums whichever layout is printing; a sum without a footer in
    // that layout is simply not shown.
    l.Detalhe->BeforePrint = [this, &q](TQRCustomBand*, bool&) {
        const Currency v = q.FieldByName("VL_DEVI").AsCurrency();
        vSubTotalCliente += v;
        vSubTotalOperador += v;
        vSubTotalTipo += v;
        vTotalGeral += v;
    };
    core::QuickRep_Rotulo(r, resumo, 500, 6, "Total geral:", 100);
    auto* total = core::QuickRep_Rotulo(r, resumo, 600, 6, "", 118, taRightJustify);
    total->OnPrint = [this](TObject*, std::string& v) { v = Valor(vTotalGeral); };
    auto* operador = core::QuickRep_Rotulo(r, resumo, 0, 28, "Operador: ", 400);
    operador->OnPrint = [](TObject*, std::string& v) { v = "Operador: " + shell::vNomeUsr; };
    // The sums outlive a run. Without this, a second run of a report totalling 100.00 would end at
    // 200.00.
    r->BeforePrint = [this](TQuickRep*, bool&) {
        vTotalGeral = vSubTotalCliente = vSubTotalTipo = vSubTotalOperador = Currency();
    };
    return l;
}

// pSoma is captured by reference and used while printing, so it must be a member, not a local of
// the caller.
void TRelatFechaCaixa::SubTotal(TQRGroup* pGrupo, Currency& pSoma)
{
    TQuickRep* r = pGrupo->Parent();
    TQRCustomBand* rodape = Relatorio_Banda(r, rbGroupFooter, 22);
    pGrupo->FooterBand(rodape);
    // The handler already on the group is copied before being replaced, and runs after the reset.
    auto antes = pGrupo->BeforePrint;
    pGrupo->BeforePrint = [&pSoma, antes](TQRCustomBand* b, bool& imprimir) {
        // With rows of 10.00 and 5.00 the footer prints 15.00; the next group starts again from
        // zero while the grand total keeps the 15.00.
        pSoma = Currency();
        if (antes)
            antes(b, imprimir);
    };
    core::QuickRep_Rotulo(r, rodape, 500, 2, "Sub-Total:", 100);
    auto* l = core::QuickRep_Rotulo(r, rodape, 600, 2, "", 118, taRightJustify);
    l->OnPrint = [&pSoma](TObject*, std::string& v) { v = Valor(pSoma); };
}

void TRelatFechaCaixa::CriarDetalhado()
{
    // Grouping by CODCLIE keeps two customers with the same name apart. The last column ends at
    // 632 + 86 = 718, the right edge of the totals (600 + 118), so the values line up.
    const TLayout l = Montar(QFechaCaixa, false, "CODCLIE",
                             {{0, 176, "Cliente", "NOME", taLeftJustify},
                              {182, 88, "Pedido", "PEDIDO", taLeftJustify},
                              {272, 34, "Parc.", "PARCELA", taLeftJustify},
                              {308, 104, "Tipo", "DESCRICAO", taLeftJustify},
                              {414, 52, "Doc.", "DOCUMENTO", taLeftJustify},
                              {468, 80, "Data", "DATA", taLeftJustify},
                              {550, 80, "Vencto", "DTA_VENCI", taLeftJustify},
                              {632, 86, "valor", "VL_DEVI", taRightJustify}});
    QRFechaCaixa = l.Relatorio;
    // The customer's group has no header of its own: only its footer prints.
    l.Interno->Height(2);
    // The reset hangs on this group's header band, which is why the band stays although it shows
    // nothing.
    SubTotal(l.Interno, vSubTotalCliente);
    Relatorio_LinhasAlternadas(*l.Relatorio, *l.Detalhe, {l.Cabecalho, l.Tipo, l.Interno});
}

void TRelatFechaCaixa::CriarResumido()
{
    const TLayout l = Montar(QFechaCaixa_resumido, true, "NOME_OPERADOR",
                             {{0, 100, "Pedido", "PEDIDO", taLeftJustify},
                              {104, 70, "Qt. Parc.", "QT_PARC", taRightJustify},
                              {190, 80, "Data", "DATA", taLeftJustify},
                              {276, 200, "Tipo de documento", "DESCRICAO", taLeftJustify},
                              {600, 118, "valor", "VL_DEVI", taRightJustify}});
    QRFechaCaixa_resumido = l.Relatorio;
    auto* nomeOperador = core::QuickRep_Rotulo(l.Relatorio, l.Interno, 20, 2, "Operador:", 500);
    nomeOperador->OnPrint = [this](TObject*, std::string& v) {
        v = "Operador: " + Campo(QFechaCaixa_resumido, "NOME_OPERADOR");
    };
    // The operator's footer prints before the kind's.
    SubTotal(l.Interno, vSubTotalOperador);
    // The kind's sum runs on across its operators: two operators with 30.00 and 20.00 print those
    // subtotals, then 50.00 for the kind.
    SubTotal(l.Tipo, vSubTotalTipo);
    Relatorio_LinhasAlternadas(*l.Relatorio, *l.Detalhe, {l.Cabecalho, l.Tipo, l.Interno});
}

// False means either that the query did not open or that it brought no rows; the caller can't tell
// which from the result.
bool TRelatFechaCaixa::Abrir(TIBCConnection& pConexao, const TFechaCaixaEscolha& pEscolha)
{
    // Kept in members because the title handler reads them when the report prints, after this
    // method has returned.
    vDataIni = pEscolha.DataIni;
    vDataFin = pEscolha.DataFin;
    vResumido = pEscolha.Resumido;
    TIBCQuery& q = vResumido ? QFechaCaixa_resumido : QFechaCaixa;
    q.Close();
    q.Connection(&pConexao);
    core::TSqlParametros p;
    const std::string sql = FechaCaixa_Sql(pEscolha, p);
    if (!core::Sql_Abrir(q, sql, p, true))
        return false;
    q.First();
    return !q.IsEmpty();
}

void TRelatFechaCaixa::Visualizar()
{
    core::QuickRep_VisualizarModal(Relatorio());
}

} // namespace relatorios
