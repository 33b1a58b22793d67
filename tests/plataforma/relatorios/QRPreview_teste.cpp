#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "LeitorPdf.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TQRDocumento Documento(int paginas)
{
    TQRDocumento doc;
    doc.Titulo = "Prévia";
    for (int i = 1; i <= paginas; ++i) {
        TQRPagina p;
        TQRItem item;
        item.Area = QRectF(40, 40, 300, 20);
        item.Texto = "pagina " + std::to_string(i) + (i == 3 ? " alvo" : "");
        p.Itens.push_back(item);
        doc.Paginas.push_back(p);
    }
    return doc;
}

class Previa : public AmbienteWindows {
protected:
    void SetUp() override { QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan"))); }
    ModalTeste::Escopo escopo;
};

TEST_F(Previa, ConfiguracoesDeAberturaValem)
{
    TQRPreviewSettings cfg;
    cfg.DefaultSaveType = stPDF;
    cfg.InitialZoom = qrZoomToWidth;
    cfg.InitialState = wsMaximized;
    cfg.ShowThumbnails = false;
    cfg.ShowSearch = false;
    cfg.ShowMinimize = false;
    cfg.Left = 0;
    cfg.Top = 20;
    TQRStandardPreview f(nullptr, Documento(2), cfg, {});
    EXPECT_EQ(f.WindowState(), wsMaximized);
    EXPECT_EQ(f.ZoomState(), qrZoomToWidth);
    EXPECT_FALSE(f.lstMiniaturas->Visible());
    EXPECT_FALSE(f.btnPesquisar->Visible());
    EXPECT_FALSE(f.MinimizeButton());
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), 20);

    TQRStandardPreview padrao(nullptr, Documento(2), TQRPreviewSettings{}, {});
    EXPECT_EQ(padrao.WindowState(), wsNormal);
    EXPECT_TRUE(padrao.lstMiniaturas->Visible());
    EXPECT_TRUE(padrao.btnPesquisar->Visible());
    EXPECT_TRUE(padrao.MinimizeButton());
    EXPECT_EQ(padrao.Zoom(), 100);
}

TEST_F(Previa, ZoomNaLarguraAcompanhaAJanela)
{
    TQRPreviewSettings cfg;
    cfg.InitialZoom = qrZoomToWidth;
    TQRStandardPreview f(nullptr, Documento(1), cfg, {});
    f.Show();
    f.Width(500);
    const int estreito = f.Zoom();
    f.Width(1000);
    EXPECT_GT(f.Zoom(), estreito);
    EXPECT_EQ(f.ZoomState(), qrZoomToWidth);
    f.ZoomPercent(100);
    EXPECT_EQ(f.ZoomState(), qrZoomOther);
    f.Hide();
}

TEST_F(Previa, SalvarPropoeOFormatoPadraoEGravaOArquivoEscolhido)
{
    TQRPreviewSettings cfg;
    cfg.DefaultSaveType = stPDF;
    TQRStandardPreview f(nullptr, Documento(3), cfg, {});
    int indice = 0;
    ModalTeste::Registrar<TSaveDialog>([&](TSaveDialog& d) {
        indice = d.FilterIndex();
        d.FileName("C:\\Mervan\\previa.pdf");
        d.Confirmar();
    });
    f.btnSalvar->Click();
    EXPECT_EQ(indice, 1);
    const LeitorPdf pdf(CaminhoReal("C:\\Mervan\\previa.pdf"));
    EXPECT_TRUE(pdf.Valido());
    EXPECT_EQ(pdf.Paginas(), 3);

    ModalTeste::Registrar<TSaveDialog>([&](TSaveDialog& d) {
        d.FileName("C:\\Mervan\\previa.txt");
        d.Confirmar();
    });
    f.btnSalvar->Click();
    QFile txt(QString::fromStdString(CaminhoReal("C:\\Mervan\\previa.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    EXPECT_EQ(txt.readAll().toStdString(), "pagina 1\r\n\fpagina 2\r\n\fpagina 3 alvo\r\n");
}

TEST_F(Previa, PesquisaVaiParaAPaginaComOTextoENavegacaoFicaNosLimites)
{
    TQRStandardPreview f(nullptr, Documento(4), TQRPreviewSettings{}, {});
    f.edtPesquisa->Text("ALVO");
    f.btnPesquisar->Click();
    EXPECT_EQ(f.PageNumber(), 3);
    EXPECT_EQ(f.lblPagina->Caption(), "Página 3 de 4");
    f.btnUltima->Click();
    f.btnProxima->Click();
    EXPECT_EQ(f.PageNumber(), 4);
    f.btnPrimeira->Click();
    f.btnAnterior->Click();
    EXPECT_EQ(f.PageNumber(), 1);
}

} // namespace
