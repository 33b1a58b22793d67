#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "LeitorPdf.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>
#include <sstream>
#include <tuple>

namespace {

std::vector<std::string> LinhasDe(const std::string& texto)
{
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        r.push_back(l);
    }
    return r;
}

// A report with every band kind: the detail prints NOME of each row.
struct RelatorioCompleto {
    TComponent dono{nullptr};
    TVirtualTable tabela;
    TQuickRep* rep = new TQuickRep(&dono);
    TQRBand* titulo = new TQRBand(rep, rbTitle);
    TQRBand* cabecalho = new TQRBand(rep, rbPageHeader);
    TQRBand* colunas = new TQRBand(rep, rbColumnHeader);
    TQRBand* detalhe = new TQRBand(rep, rbDetail);
    TQRBand* resumo = new TQRBand(rep, rbSummary);
    TQRBand* rodape = new TQRBand(rep, rbPageFooter);
    TQRDBText* nome = new TQRDBText(&dono);

    explicit RelatorioCompleto(int linhas)
    {
        tabela.FieldDefs().Add("NOME", ftString, 20);
        tabela.CreateDataSet();
        for (int i = 1; i <= linhas; ++i) {
            tabela.Append();
            tabela.FieldByName("NOME").AsString("linha " + std::to_string(i));
            tabela.Post();
        }
        rep->DataSet(&tabela);
        Rotulo(titulo, "TITULO");
        Rotulo(cabecalho, "CABECALHO");
        Rotulo(colunas, "COLUNAS");
        Rotulo(resumo, "RESUMO");
        Rotulo(rodape, "RODAPE");
        for (TQRBand* b : {titulo, cabecalho, colunas, detalhe, resumo, rodape})
            b->Height(20);
        nome->Parent(detalhe);
        nome->DataSet(&tabela);
        nome->DataField("NOME");
    }
    TQRLabel* Rotulo(TQRCustomBand* banda, const std::string& texto)
    {
        auto* l = new TQRLabel(&dono);
        l->Parent(banda);
        l->Caption(texto);
        return l;
    }
};

TEST(TQuickRep, BandasNaOrdemEUmDetalhePorLinha)
{
    RelatorioCompleto r(3);
    r.rep->Prepare();
    ASSERT_EQ(r.rep->PageCount(), 1);
    EXPECT_EQ(r.rep->Documento().TextoDaPagina(0),
              "CABECALHO\r\nTITULO\r\nCOLUNAS\r\nlinha 1\r\nlinha 2\r\nlinha 3\r\nRESUMO\r\nRODAPE\r\n");
}

TEST(TQuickRep, MuitasLinhasQuebramEmPaginasComCabecalhosERodapeEmCada)
{
    RelatorioCompleto r(200);
    r.rep->Prepare();
    const TQRDocumento& doc = r.rep->Documento();
    ASSERT_GT(doc.PageCount(), 3);
    const double base = doc.Papel.AlturaUnidades() - r.rep->Page().BottomMargin * QR_UNIDADES_POR_MM;
    std::vector<std::string> detalhes;
    for (int p = 0; p < doc.PageCount(); ++p) {
        SCOPED_TRACE(p);
        const auto linhas = LinhasDe(doc.TextoDaPagina(p));
        ASSERT_GE(linhas.size(), 3u);
        EXPECT_EQ(linhas.front(), "CABECALHO");
        EXPECT_EQ(linhas[p == 0 ? 2 : 1], "COLUNAS");
        EXPECT_EQ(linhas.back(), "RODAPE");
        EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "TITULO"), p == 0 ? 1 : 0);
        EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "RESUMO"), p == doc.PageCount() - 1 ? 1 : 0);
        for (const auto& l : linhas)
            if (l.rfind("linha ", 0) == 0)
                detalhes.push_back(l);
        // Nothing of the body runs into the page footer.
        for (const TQRItem& item : doc.Paginas[size_t(p)].Itens) {
            if (item.Texto != "RODAPE") {
                EXPECT_LE(item.Area.bottom(), base - 20 + 0.01) << item.Texto;
            }
        }
    }
    ASSERT_EQ(detalhes.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(detalhes[size_t(i)], "linha " + std::to_string(i + 1));
}

TEST(TQuickRep, MemoQueEsticaAlemDaPaginaContinuaNaSeguinteSemPerderLinhas)
{
    TComponent dono(nullptr);
    auto* rep = new TQuickRep(&dono);
    auto* banda = new TQRBand(rep, rbTitle);
    banda->Height(20);
    auto* memo = new TQRMemo(&dono);
    memo->Parent(banda);
    memo->SetBounds(0, 0, rep->LarguraUtil(), 17);
    memo->AutoStretch(true);
    for (int i = 1; i <= 300; ++i)
        memo->Lines().Add("linha " + std::to_string(i));
    auto* depois = new TQRBand(rep, rbSummary);
    depois->Height(20);
    auto* fim = new TQRLabel(&dono);
    fim->Parent(depois);
    fim->Caption("FIM");

    rep->Prepare();
    const TQRDocumento& doc = rep->Documento();
    ASSERT_GT(doc.PageCount(), 1);
    std::vector<std::string> todas;
    for (int p = 0; p < doc.PageCount(); ++p)
        for (const auto& l : LinhasDe(doc.TextoDaPagina(p)))
            todas.push_back(l);
    ASSERT_EQ(todas.size(), 301u);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(todas[size_t(i)], "linha " + std::to_string(i + 1));
    EXPECT_EQ(todas.back(), "FIM");
    const double base = doc.Papel.AlturaUnidades() - rep->Page().BottomMargin * QR_UNIDADES_POR_MM;
    for (const TQRPagina& p : doc.Paginas)
        for (const TQRItem& item : p.Itens)
            EXPECT_LE(item.Area.bottom(), base + 0.01) << item.Texto;
}

TEST(TQuickRep, BandaOuControleDesligadoEBeforePrintNaoImprimem)
{
    RelatorioCompleto r(3);
    r.colunas->Enabled(false);
    r.rodape->Controls(0)->Enabled(false);
    r.detalhe->BeforePrint = [&r](TQRCustomBand*, bool& imprimir) {
        imprimir = r.tabela.FieldByName("NOME").AsString() != "linha 2";
    };
    r.rep->Prepare();
    EXPECT_EQ(r.rep->Documento().TextoDaPagina(0), "CABECALHO\r\nTITULO\r\nlinha 1\r\nlinha 3\r\nRESUMO\r\n");

    r.rep->BeforePrint = [](TQuickRep*, bool& imprimir) { imprimir = false; };
    r.rep->Prepare();
    EXPECT_EQ(r.rep->PageCount(), 0);
}

TEST(TQuickRep, TabelaVaziaNaoImprimeDetalheESemTabelaImprimeUmaVez)
{
    RelatorioCompleto vazio(0);
    vazio.rep->Prepare();
    EXPECT_EQ(vazio.rep->Documento().TextoDaPagina(0), "CABECALHO\r\nTITULO\r\nCOLUNAS\r\nRESUMO\r\nRODAPE\r\n");

    TComponent dono(nullptr);
    auto* rep = new TQuickRep(&dono);
    auto* detalhe = new TQRBand(rep, rbDetail);
    auto* l = new TQRLabel(&dono);
    l->Parent(detalhe);
    l->Caption("uma vez");
    rep->Prepare();
    EXPECT_EQ(rep->Documento().TextoDaPagina(0), "uma vez\r\n");
}

TEST(TQuickRep, GruposComCabecalhoRodapeENovaPaginaPorGrupo)
{
    TComponent dono(nullptr);
    TVirtualTable tabela;
    tabela.FieldDefs().Add("GRUPO", ftString, 5);
    tabela.FieldDefs().Add("DIA", ftString, 5);
    tabela.FieldDefs().Add("NOME", ftString, 20);
    tabela.CreateDataSet();
    for (const auto& [g, d, n] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"A", "1", "linha 1"}, {"A", "1", "linha 2"}, {"A", "2", "linha 3"}, {"B", "2", "linha 4"}}) {
        tabela.Append();
        tabela.FieldByName("GRUPO").AsString(g);
        tabela.FieldByName("DIA").AsString(d);
        tabela.FieldByName("NOME").AsString(n);
        tabela.Post();
    }
    auto* rep = new TQuickRep(&dono);
    rep->DataSet(&tabela);
    const auto rotulo = [&](TQRCustomBand* b, std::function<std::string()> texto) {
        b->Height(20);
        auto* l = new TQRLabel(&dono);
        l->Parent(b);
        l->OnPrint = [texto](TObject*, std::string& v) { v = texto(); };
    };
    auto* grupo = new TQRGroup(rep);
    grupo->Expression("GRUPO");
    grupo->ForceNewPage(true);
    auto* dia = new TQRGroup(rep);
    dia->Expression("GRUPO + DIA");
    auto* detalhe = new TQRBand(rep, rbDetail);
    auto* fimGrupo = new TQRBand(rep, rbGroupFooter);
    auto* fimDia = new TQRBand(rep, rbGroupFooter);
    grupo->FooterBand(fimGrupo);
    dia->FooterBand(fimDia);
    int linhas = 0;
    const auto campo = [&tabela](const char* c) { return tabela.FieldByName(c).AsString(); };
    rotulo(grupo, [&] { linhas = 0; return "GRUPO " + campo("GRUPO"); });
    rotulo(dia, [&] { return "DIA " + campo("DIA"); });
    rotulo(detalhe, [&] { ++linhas; return campo("NOME"); });
    rotulo(fimDia, [] { return std::string("FIM DO DIA"); });
    rotulo(fimGrupo, [&] { return "TOTAL " + std::to_string(linhas); });
    rep->Prepare();
    ASSERT_EQ(rep->PageCount(), 2);
    EXPECT_EQ(rep->Documento().TextoDaPagina(0),
              "GRUPO A\r\nDIA 1\r\nlinha 1\r\nlinha 2\r\nFIM DO DIA\r\nDIA 2\r\nlinha 3\r\nFIM DO DIA\r\nTOTAL 3\r\n");
    EXPECT_EQ(rep->Documento().TextoDaPagina(1), "GRUPO B\r\nDIA 2\r\nlinha 4\r\nFIM DO DIA\r\nTOTAL 1\r\n")
        << "a change of the outer group starts the inner one again";
}

TEST(TQRCompositeReport, RelatoriosEmSequenciaCadaUmEmPaginaPropria)
{
    RelatorioCompleto a(2), b(1);
    TQRCompositeReport composto(nullptr);
    composto.OnAddReports = [&](TObject*) {
        composto.Reports().Add(a.rep);
        composto.Reports().Add(b.rep);
    };
    composto.Prepare();
    composto.Prepare();  // the list is emptied before each preparation
    ASSERT_EQ(composto.PageCount(), 2);
    EXPECT_NE(composto.Documento().TextoDaPagina(0).find("linha 2"), std::string::npos);
    EXPECT_EQ(composto.Documento().TextoDaPagina(1).find("linha 2"), std::string::npos);
    EXPECT_NE(composto.Documento().TextoDaPagina(1).find("linha 1"), std::string::npos);
}

class SaidaDeRelatorio : public AmbienteWindows {
protected:
    void SetUp() override { QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan"))); }
    void TearDown() override { QR_ImpressaoDesviar(""); }
};

TEST_F(SaidaDeRelatorio, PdfValidoComAsPaginasEOTexto)
{
    RelatorioCompleto r(120);
    r.rep->ReportTitle("Relatório de teste");
    r.rep->ExportToPDF("C:\\Mervan\\rel.pdf");
    const LeitorPdf pdf(CaminhoReal("C:\\Mervan\\rel.pdf"));
    ASSERT_TRUE(pdf.Valido());
    EXPECT_EQ(pdf.Paginas(), r.rep->PageCount());
    const std::string texto = pdf.Texto();
    EXPECT_NE(texto.find("CABECALHO"), std::string::npos);
    EXPECT_NE(texto.find("linha 120"), std::string::npos);
    EXPECT_NE(texto.find("RESUMO"), std::string::npos);
}

TEST_F(SaidaDeRelatorio, PdfQueNaoPodeSerGravadoNaoDeixaArquivo)
{
    RelatorioCompleto r(1);
    try {
        r.rep->ExportToPDF("C:\\Mervan\\NaoExiste\\rel.pdf");
        FAIL() << "sem exceção";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Não foi possível gravar o arquivo \"C:\\Mervan\\NaoExiste\\rel.pdf\".");
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(CaminhoReal("C:\\Mervan\\NaoExiste\\rel.pdf"))));
}

TEST_F(SaidaDeRelatorio, ImpressaoDesviadaGravaTodasAsCopias)
{
    const std::string pasta = Temporaria() + "/impressora";
    QR_ImpressaoDesviar(pasta);
    RelatorioCompleto r(3);
    r.rep->PrinterSettings().Copies = 2;
    r.rep->Print();
    const QStringList arquivos = QDir(QString::fromStdString(pasta)).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(arquivos.size(), 1);
    const LeitorPdf pdf(pasta + "/" + arquivos[0].toStdString());
    EXPECT_EQ(pdf.Paginas(), 2);
}

TEST_F(SaidaDeRelatorio, ImpressaoDesviadaNaoSobrescreveAsDeOutraExecucao)
{
    // A station's folder outlives the program: the prints of an earlier run stay as they were.
    const std::string pasta = Temporaria() + "/paginas";
    QDir().mkpath(QString::fromStdString(pasta));
    for (int n = 1; n <= 40; ++n) {
        QFile f(QString::fromStdString(pasta + "/impressao-" + std::to_string(n) + ".pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    QR_ImpressaoDesviar(pasta);
    RelatorioCompleto r(1);
    r.rep->Print();
    r.rep->Print();
    int anteriores = 0, novos = 0;
    for (const QFileInfo& i : QDir(QString::fromStdString(pasta)).entryInfoList({"*.pdf"}, QDir::Files)) {
        if (i.size() == 8)
            ++anteriores;
        else if (LeitorPdf(i.absoluteFilePath().toStdString()).Valido())
            ++novos;
    }
    EXPECT_EQ(anteriores, 40);
    EXPECT_EQ(novos, 2);
}

TEST(TQuickRep, VisualizacaoUsaOControladorQuandoLigadoSenaoAsPropriasConfiguracoes)
{
    ModalTeste::Escopo escopo;
    RelatorioCompleto r(1);
    TQRPreviewController controlador(nullptr);
    controlador.Settings().InitialState = wsMaximized;
    controlador.Settings().ShowSearch = false;
    r.rep->PreviewSettings().ShowThumbnails = false;

    std::vector<TQRPreviewSettings> vistas;
    std::vector<int> paginas;
    auto anotar = [&](TQRStandardPreview& f) {
        vistas.push_back(f.Settings());
        paginas.push_back(f.Documento().PageCount());
        f.btnFechar->Click();
    };
    ModalTeste::Registrar<TQRStandardPreview>(anotar);
    r.rep->PreviewController(&controlador);
    r.rep->PreviewModal();
    ModalTeste::Registrar<TQRStandardPreview>(anotar);
    r.rep->PreviewController(nullptr);
    r.rep->PreviewModal();

    ASSERT_EQ(vistas.size(), 2u);
    EXPECT_EQ(vistas[0], controlador.Settings());
    EXPECT_EQ(vistas[1], r.rep->PreviewSettings());
    EXPECT_EQ(paginas, (std::vector<int>{1, 1}));
}

} // namespace
