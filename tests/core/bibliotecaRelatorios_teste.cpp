#include "core/bibliotecaRelatorios.h"
#include "apoio/GravadorMensagens.h"
#include "core/RelatoriosDeTeste.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/LojaParametros.h"
#include "estado/Parametros.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>
#include <QFile>
#include <memory>

using namespace core;

namespace {

// The main form's shared preview controller, and the globals the routines read, put back at the end.
class Relatorios : public RelatoriosDeTeste {
protected:
    void SetUp() override
    {
        RelatoriosDeTeste::SetUp();
        Relatorio_ControladorDaPrevia = [this] { return QRPreviewController1.get(); };
    }
    void TearDown() override
    {
        Relatorio_ControladorDaPrevia = nullptr;
        RelatoriosDeTeste::TearDown();
    }

    std::unique_ptr<TQRPreviewController> QRPreviewController1 = std::make_unique<TQRPreviewController>(nullptr);
};

// The settings every preview opens with.
TQRPreviewSettings Padrao()
{
    TQRPreviewSettings s;
    s.DefaultSaveType = stPDF;
    s.InitialZoom = qrZoomToWidth;
    s.InitialState = wsMaximized;
    s.ShowThumbnails = false;
    s.ShowSearch = false;
    return s;
}

TEST_F(Relatorios, PreviaComControladorCompartilhadoOuComAsConfiguracoesDoRelatorio)
{
    TQuickRep rep(nullptr);
    QuickRep_ConfigurarPreview(rep, true);
    TQRPreviewSettings comControlador = Padrao();
    comControlador.ShowMinimize = false;
    EXPECT_EQ(rep.PreviewController(), QRPreviewController1.get());
    EXPECT_EQ(QRPreviewController1.get()->Settings(), comControlador);
    EXPECT_EQ(rep.PreviewSettings().DefaultSaveType, stPDF);

    QuickRep_ConfigurarPreview(rep, false);
    TQRPreviewSettings proprias = Padrao();
    proprias.Left = 0;
    proprias.Top = 20;
    EXPECT_EQ(rep.PreviewController(), nullptr);
    EXPECT_EQ(rep.PreviewSettings(), proprias);
}

TEST_F(Relatorios, VisualizarModalAbreMaximizadaNaLarguraSemMiniaturasPesquisaNemMinimizar)
{
    TQuickRep rep(nullptr);
    auto* banda = new TQRBand(&rep, rbTitle);
    auto* l = new TQRLabel(&rep);
    l->Parent(banda);
    l->Caption("Conteúdo");
    // A previous preview left other settings on the shared controller: each preview sets them again.
    QRPreviewController1.get()->Settings() = TQRPreviewSettings{};
    bool vista = false;
    ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& f) {
        vista = true;
        EXPECT_EQ(f.WindowState(), wsMaximized);
        EXPECT_EQ(f.ZoomState(), qrZoomToWidth);
        EXPECT_FALSE(f.lstMiniaturas->Visible());
        EXPECT_FALSE(f.btnPesquisar->Visible());
        EXPECT_FALSE(f.MinimizeButton());
        EXPECT_EQ(f.Settings().DefaultSaveType, stPDF);
        EXPECT_EQ(f.Documento().TextoDaPagina(0), "Conteúdo\r\n");
        f.btnFechar->Click();
    });
    QuickRep_VisualizarModal(rep);
    EXPECT_TRUE(vista);
}

TEST_F(Relatorios, CompostoAbreComAsConfiguracoesDoRelatorioDado)
{
    TQuickRep a(nullptr), b(nullptr);
    new TQRBand(&a, rbTitle);
    new TQRBand(&b, rbTitle);
    b.PreviewController(QRPreviewController1.get());
    TQRCompositeReport composto(nullptr);
    composto.OnAddReports = [&](TObject*) {
        composto.Reports().Add(&a);
        composto.Reports().Add(&b);
    };
    TQRPreviewSettings aberta;
    int paginas = 0;
    ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& f) {
        aberta = f.Settings();
        paginas = f.Documento().PageCount();
        f.btnFechar->Click();
    });
    QuickRep_VisualizarComposto(composto, b);
    TQRPreviewSettings esperado = Padrao();
    esperado.Left = 0;
    esperado.Top = 20;
    EXPECT_EQ(aberta, esperado);
    EXPECT_EQ(b.PreviewController(), nullptr);
    EXPECT_EQ(paginas, 2);
}

TEST_F(Relatorios, CodigoDeBarrasEnchaAImagemEFormaNaLarguraDaBanda)
{
    TQuickRep rep(nullptr);
    auto* banda = new TQRBand(&rep, rbDetail);
    TQRImage img(nullptr);
    img.SetBounds(5, 5, 300, 40);
    QuickRep_CodBarra39("123456", img);
    ASSERT_EQ(img.Picture().Width(), 300);
    ASSERT_EQ(img.Picture().Height(), 40);
    int pretos = 0;
    for (int x = 0; x < 300; ++x)
        pretos += qGray(img.Picture().Graphic().pixel(x, 20)) < 128;
    EXPECT_GT(pretos, 60);
    EXPECT_LT(pretos, 240);

    TQRShape linha(nullptr);
    linha.SetBounds(30, 2, 50, 1);
    QuickRep_ShapeLarguraDaBanda(*banda, linha);
    EXPECT_EQ(linha.Left(), 0);
    EXPECT_EQ(linha.Width(), rep.LarguraUtil());
    EXPECT_GT(linha.Width(), 600);
}

TEST_F(Relatorios, AlinhaProxObjTopEmpilhaEAvisaDeTiposNaoProgramados)
{
    const std::string erroAnterior = "Erro na função \"QrAlinhaProxObjTop(ObjAnterior,X)\",\r\nObjeto não programado!";
    const std::string erroProximo = "Erro na função \"QrAlinhaProxObjTop(X,ObjProximo)\",\r\nObjeto não programado!";
    TComponent dono(nullptr);
    auto* label = new TQRLabel(&dono);
    auto* texto = new TQRDBText(&dono);
    auto* expr = new TQRExpr(&dono);
    auto* memo = new TQRMemo(&dono);
    auto* forma = new TQRShape(&dono);
    label->SetBounds(0, 10, 100, 17);
    texto->SetBounds(0, 40, 100, 20);

    QrAlinhaProxObjTop(label, expr);
    EXPECT_EQ(expr->Top(), 27);
    QrAlinhaProxObjTop(texto, label);
    EXPECT_EQ(label->Top(), 60);
    label->Enabled(false);  // a disabled control takes no room
    QrAlinhaProxObjTop(label, texto);
    EXPECT_EQ(texto->Top(), 60);
    EXPECT_TRUE(mensagens.Caixas().empty());

    QrAlinhaProxObjTop(memo, texto);
    EXPECT_EQ(texto->Top(), 1);
    forma->Top(33);
    QrAlinhaProxObjTop(texto, forma);
    EXPECT_EQ(forma->Top(), 33);
    QrAlinhaProxObjTop(nullptr, nullptr);
    EXPECT_EQ(mensagens.Textos(), (std::vector<std::string>{erroAnterior, erroProximo, erroAnterior, erroProximo}));
    EXPECT_EQ(mensagens.Ultima().tipo, cmtError);
}

TEST_F(Relatorios, CabecalhoDaLoja)
{
    struct Caso {
        const char *perfil, *fantasia, *fone, *endereco, *numero, *bairro, *cep, *cidade, *uf, *loja, *esperado;
    };
    const Caso casos[] = {
        // Without phone and address: one line.
        {"", "", "", "", "", "", "", "", "", "02", "Comercial Teste Ltda-Loja:02"},
        // Address and number only: the name and the address line.
        {"", "Doces da Praça", "", "Rua Um", "12", "", "", "", "", "02", "Doces da Praça\r\nRua Um Nro.12"},
        {"", "Doces", "11987654321", "Av. Brasil", "", "Centro", "01310100", "Santos", "SP", "02",
         "Doces\r\nFone: (11) 98765 4321\r\nAv. Brasil\r\nCentro Cep 01.310-100 Santos-SP"},
        // City without state adds nothing; a district alone opens the third line.
        {"", "Doces", "", "Rua Dois", "5", "Vila Nova", "", "Santos", "", "02", "Doces\r\nRua Dois Nro.5\r\nVila Nova "},
        // Phone without address.
        {"", "Doces", "1134567890", "", "", "Centro", "", "", "", "02", "Doces\r\nFone: (11) 3456 7890"},
        {"QOV", "Doces", "", "", "", "", "", "", "", "02", "Doces-Loja:02"},
        {"VQX", "", "", "", "", "", "", "", "", "02", "Loja Dois"},
        {"QOV", "", "", "", "", "", "", "", "", "02", "Loja Dois"},
        // A code that is no store reads no store data.
        {"", "Doces", "1134567890", "Rua Um", "", "", "", "", "", "abc", "Doces"},
        {"", "Doces", "1134567890", "Rua Um", "", "", "", "", "", "99", "Doces"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        Perfil(c.perfil);
        estado::parametros.vPar_NomeFantasia = c.fantasia;
        estado::loja.vLoja01_DESCLOJA[2] = "Loja Dois";
        estado::loja.vLoja01_TELEFONE[2] = c.fone;
        estado::loja.vLoja01_ENDERECO[2] = c.endereco;
        estado::loja.vLoja01_NUMERO[2] = c.numero;
        estado::loja.vLoja01_BAIRRO[2] = c.bairro;
        estado::loja.vLoja01_CEP[2] = c.cep;
        estado::loja.vLoja01_CIDADE[2] = c.cidade;
        estado::loja.vLoja01_UF[2] = c.uf;
        std::string texto = "antes";
        ImpTexto_CabecalhoLoja(c.loja, texto);
        EXPECT_EQ(texto, c.esperado);
    }
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(Relatorios, SemMainFormNemImpressoraDeTextoNadaSeAbreNemImprime)
{
    Relatorio_ControladorDaPrevia = nullptr;
    TQuickRep rep(nullptr);
    QuickRep_ConfigurarPreview(rep, true);
    TQRPreviewSettings proprias = Padrao();
    proprias.Left = 0;
    proprias.Top = 20;
    EXPECT_EQ(rep.PreviewController(), nullptr);  // as without a main form
    EXPECT_EQ(rep.PreviewSettings(), proprias);

    ASSERT_FALSE(ImpTexto_Porta);
    ASSERT_FALSE(ImpTexto_Pagina);
    ImpTexto_Imprimir("Recibo", false, 1);
    Perfil("VQX");
    estado::estacao.vCfg_Porta_ImpressoraLocal = "C:\\Mervan\\termica.prn";
    ImpTexto_Imprimir("Recibo", false, 1);
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), "<ausente>");
    EXPECT_EQ(Ler("C:\\Mervan\\termica.prn"), "<ausente>");
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

} // namespace
