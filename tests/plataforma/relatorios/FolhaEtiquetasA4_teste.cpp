#include "plataforma/relatorios/FolhaEtiquetasA4.h"
#include "plataforma/relatorios/CodigoBarras.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "LeitorPdf.h"
#include <QDir>
#include <gtest/gtest.h>

namespace FolhaEtiquetasA4_teste {

class FolhaA4 : public AmbienteWindows {
protected:
    void SetUp() override { QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan"))); }
    static void Encher(TFolhaEtiquetasA4& f, int n)
    {
        for (int i = 1; i <= n; ++i)
            f.Etiquetas().push_back({"00012" + std::to_string(100 + i), "CAMISA Nº " + std::to_string(i),
                                     "REF-" + std::to_string(i), i % 2 ? "AZUL" : ""});
    }
};

TEST_F(FolhaA4, PdfComAsPaginasEOsTextosDasEtiquetas)
{
    for (const int n : {1, 65, 70}) {
        TFolhaEtiquetasA4 folha(nullptr);
        Encher(folha, n);
        folha.ExportToPDF("C:\\Mervan\\etiquetas.pdf");
        const LeitorPdf pdf(CaminhoReal("C:\\Mervan\\etiquetas.pdf"));
        ASSERT_TRUE(pdf.Valido()) << n;
        EXPECT_EQ(pdf.Paginas(), (n + 64) / 65) << n;
        const std::string texto = pdf.Texto();
        for (const int i : {1, n}) {
            EXPECT_NE(texto.find("CAMISA Nº " + std::to_string(i) + "\n"), std::string::npos) << n << " " << i;
            EXPECT_NE(texto.find("REF-" + std::to_string(i) + "\n"), std::string::npos) << n << " " << i;
        }
        EXPECT_EQ(texto.find("CAMISA Nº " + std::to_string(n + 1) + "\n"), std::string::npos) << n;
    }
}

TEST_F(FolhaA4, CincoColunasPorTrezeLinhasComOCodigoDeBarrasCentrado)
{
    TFolhaEtiquetasA4 folha(nullptr);
    Encher(folha, 67);
    folha.Prepare();
    const TQRDocumento& d = folha.Documento();
    ASSERT_EQ(d.PageCount(), 2);
    auto mm = [](double u) { return u / QR_UNIDADES_POR_MM; };
    // Label 7 is the second of row 2: its description, reference, colour and barcode.
    std::vector<const TQRItem*> setima;
    int etiqueta = 0;
    for (const TQRItem& i : d.Paginas[0].Itens) {
        if (i.Tipo == qiTexto && i.Texto.rfind("CAMISA", 0) == 0)
            ++etiqueta;
        if (etiqueta == 7)
            setima.push_back(&i);
    }
    ASSERT_EQ(setima.size(), 4u);
    const double x = 4.5 + 38.2 + 2.0, y = 10.7 + 21.2;
    EXPECT_NEAR(mm(setima[0]->Area.left()), x + 1.8, 0.01);
    EXPECT_NEAR(mm(setima[0]->Area.top()), y + 2.0, 0.01);
    EXPECT_NEAR(mm(setima[0]->Area.width()), 36, 0.01);
    EXPECT_NEAR(mm(setima[1]->Area.top()), y + 5.3, 0.01);
    EXPECT_EQ(setima[2]->Texto, "AZUL");
    EXPECT_NEAR(mm(setima[2]->Area.top()), y + 8.5, 0.01);
    ASSERT_EQ(setima[3]->Tipo, qiImagem);
    EXPECT_NEAR(mm(setima[3]->Area.top()), y + 12.6, 0.01);
    EXPECT_NEAR(mm(setima[3]->Area.height()), 7, 0.01);
    EXPECT_NEAR(mm(setima[3]->Area.center().x()), x + 38.2 / 2, 0.01);
    EXPECT_EQ(setima[3]->Imagem, CodigoBarras_Code128("00012107", setima[3]->Imagem.width(),
                                                        setima[3]->Imagem.height()));
    // The last label of page 1 stands in the fifth column of the thirteenth row; label 66 opens page 2.
    const TQRItem& ultima = d.Paginas[0].Itens[d.Paginas[0].Itens.size() - 4];
    EXPECT_EQ(ultima.Texto, "CAMISA Nº 65");
    EXPECT_NEAR(mm(ultima.Area.left()), 4.5 + 4 * 40.2 + 1.8, 0.01);
    EXPECT_NEAR(mm(ultima.Area.top()), 10.7 + 12 * 21.2 + 2.0, 0.01);
    EXPECT_EQ(d.Paginas[1].Itens[0].Texto, "CAMISA Nº 66");
    EXPECT_NEAR(mm(d.Paginas[1].Itens[0].Area.top()), 10.7 + 2.0, 0.01);

    TFolhaEtiquetasA4 vazia(nullptr);
    vazia.Prepare();
    EXPECT_EQ(vazia.PageCount(), 0);
}

TEST(CodigoBarras_Code128, LetrasEDigitosNumSimbolo)
{
    const QImage img = CodigoBarras_Code128("AB-12", 600, 20);
    int pretos = 0;
    for (int x = 0; x < img.width(); ++x)
        pretos += qGray(img.pixel(x, 10)) < 128;
    EXPECT_GT(pretos, 100);
    EXPECT_NE(img, CodigoBarras_Code128("AB-13", 600, 20));
}

} // namespace FolhaEtiquetasA4_teste
