#include "etiquetas/bibliotecaEtiquetaImagem.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Graphics.h"
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace etiquetas;

// A picture of w × h pixels, black where preto answers true.
template <class F>
std::unique_ptr<TBitmap> Figura(int w, int h, F preto)
{
    auto b = std::make_unique<TBitmap>();
    b->SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (preto(x, y))
                b->Canvas().Pixels(x, y, clBlack);
    return b;
}

// The JPEG of a 16 × 8 picture whose left 8 columns are black: whole 8 × 8 blocks keep it clean.
std::string JpegMetadePreta()
{
    const auto b = Figura(16, 8, [](int x, int) { return x < 8; });
    TJPEGImage jpeg;
    jpeg.CompressionQuality(100);
    jpeg.Assign(b.get());
    return jpeg.SaveToBytes();
}

TEST(Etiqueta_BitmapParaTexto, BytesPorLinhaEBits)
{
    const struct { const char* nome; int w, h; bool (*preto)(int, int); const char* texto; } casos[] = {
        {"1 pixel de largura", 1, 1, [](int, int) { return true; }, "1,1,\r\n80"},
        {"8 pixels: 1 byte", 8, 1, [](int x, int) { return x == 7; }, "1,1,\r\n01"},
        {"9 pixels: 2 bytes, o último completado com 0", 9, 1, [](int x, int) { return x == 8; }, "2,1,\r\n0080"},
        {"10 × 2 com o primeiro pixel preto", 10, 2, [](int x, int) { return x == 0; }, "2,2,\r\n8000\r\n8000"},
        {"toda branca", 16, 2, [](int, int) { return false; }, "2,2,\r\n0000\r\n0000"},
        {"toda preta", 16, 1, [](int, int) { return true; }, "2,1,\r\nFFFF"},
        {"linhas de cima para baixo", 4, 2, [](int x, int y) { return y == 1 && x == 3; }, "1,2,\r\n00\r\n10"},
        {"vazia", 0, 0, [](int, int) { return false; }, "0,0,"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Etiqueta_BitmapParaTexto(*Figura(c.w, c.h, c.preto)), c.texto);
    }
    // Only the colour value 0 is black: a dark grey pixel is white.
    auto cinza = Figura(8, 1, [](int, int) { return false; });
    cinza->Canvas().Pixels(0, 0, RGB(1, 1, 1));
    EXPECT_EQ(Etiqueta_BitmapParaTexto(*cinza), "1,1,\r\n00");
}

TEST(Etiqueta_Imagens, GuardaUmaVezPorCodigoELimpa)
{
    Etiqueta_ImagensLimpar();
    Etiqueta_ImagemGuardar("ab123", Figura(8, 1, [](int x, int) { return x == 0; }));
    Etiqueta_ImagemGuardar("AB123", Figura(8, 1, [](int, int) { return true; }));
    EXPECT_EQ(Etiqueta_ImagensQuantidade(), 1);
    EXPECT_EQ(Etiqueta_ImagemTexto("Ab123"), "1,1,\r\n80");
    EXPECT_EQ(Etiqueta_ImagemTexto("99999"), "");
    Etiqueta_ImagensLimpar();
    EXPECT_EQ(Etiqueta_ImagensQuantidade(), 0);
    EXPECT_EQ(Etiqueta_ImagemTexto("ab123"), "");
}

class EtiquetaProdutoQuery : public ::testing::Test {
protected:
    void SetUp() override
    {
        Etiqueta_ImagensLimpar();
        for (const char* nome : {"CODPROD", "numero", "refe", "descr", "lkForn01_Nome", "lkProd01_Cor_Nome_Cor",
                                 "Grupo", "lkGrup01_Titulo", "lkProd01_Marca_Descr", "lkProd01_Colecao_Descr",
                                 "Embal", "lkTabList"})
            q.FieldDefs().Add(nome, ftString, 100);
        q.FieldDefs().Add("FotoProduto", ftBlob);
        q.Open();
    }
    void TearDown() override { Etiqueta_ImagensLimpar(); }
    void Linha(const std::string& numero, const std::string& foto)
    {
        q.Append();
        q.FieldByName("CODPROD").AsString("00123");
        q.FieldByName("numero").AsString(numero);
        q.FieldByName("descr").AsString("  BONÉ AZUL ");
        q.FieldByName("Grupo").AsString("007");
        q.FieldByName("lkTabList").AsString("01/VAREJO/12.50");
        if (!foto.empty())
            q.FieldByName("FotoProduto").AsBytes(foto);
        q.Post();
        q.First();
    }
    TVirtualTable q;
};

TEST_F(EtiquetaProdutoQuery, CopiaALinhaEGuardaAFoto)
{
    Linha("002", JpegMetadePreta());
    TForm tela(nullptr);
    TEtiquetaProdutoTela p;
    Etiqueta_ProdutoParaTela(&tela, q, p);
    EXPECT_EQ(p.Codigo, "00123");
    EXPECT_EQ(p.Numero, "002");
    EXPECT_EQ(p.Descricao.size(), 81u);  // "É" takes two bytes
    EXPECT_EQ(p.Descricao.substr(0, 11), "BONÉ AZUL ");
    EXPECT_EQ(p.Grupo, "007");
    EXPECT_EQ(p.TabList, "01/VAREJO/12.50");
    ASSERT_EQ(Etiqueta_ImagensQuantidade(), 1);
    EXPECT_EQ(Etiqueta_ImagemTexto("00123"), "2,8,\r\nFF00\r\nFF00\r\nFF00\r\nFF00\r\nFF00\r\nFF00\r\nFF00\r\nFF00");
}

TEST_F(EtiquetaProdutoQuery, SemFotoNadaEntraNoCacheEAGradeDigitadaFica)
{
    Linha("002", "");
    Linha("003", "");
    TForm tela(nullptr);
    TEtiquetaProdutoTela p;
    Etiqueta_ProdutoParaTela(&tela, q, p);
    EXPECT_EQ(p.Numero, "");  // two grades: the user picks one
    p.Numero = "009";
    Etiqueta_ProdutoParaTela(&tela, q, p);
    EXPECT_EQ(p.Numero, "009");
    EXPECT_EQ(Etiqueta_ImagensQuantidade(), 0);
    EXPECT_EQ(Etiqueta_JpegParaBitmap1Bit(q, "FotoProduto")->Empty(), true);
}

TEST_F(EtiquetaProdutoQuery, FotoIlegivelNaoPara)
{
    Linha("002", "isto não é jpeg");
    TForm tela(nullptr);
    TEtiquetaProdutoTela p;
    Etiqueta_ProdutoParaTela(&tela, q, p);
    EXPECT_EQ(p.Codigo, "00123");
    EXPECT_EQ(Etiqueta_ImagensQuantidade(), 0);
}

TEST(Etiqueta_FotoDoGrupoBmp, BitmapMonocromaticoDoJpeg)
{
    EXPECT_EQ(Etiqueta_FotoDoGrupoBmp(""), "");
    EXPECT_EQ(Etiqueta_FotoDoGrupoBmp("não é jpeg"), "");

    const std::string bmp = Etiqueta_FotoDoGrupoBmp(JpegMetadePreta());
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    auto le32 = [&bmp](size_t i) {
        return uint32_t(uint8_t(bmp[i])) | uint32_t(uint8_t(bmp[i + 1])) << 8 | uint32_t(uint8_t(bmp[i + 2])) << 16 |
               uint32_t(uint8_t(bmp[i + 3])) << 24;
    };
    EXPECT_EQ(le32(2), bmp.size());  // the file size in its header
    EXPECT_EQ(le32(18), 16u);        // width
    EXPECT_EQ(le32(22), 8u);         // height
    EXPECT_EQ(uint8_t(bmp[28]), 1);  // one bit per pixel

    QImage lida;
    ASSERT_TRUE(lida.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), int(bmp.size()), "BMP"));
    ASSERT_EQ(lida.size(), QSize(16, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(qGray(lida.pixel(x, y)) < 128, x < 8) << x << "," << y;
}

TEST(Etiqueta_RelatorioMostrar, DesligaATelaDuranteAPrevia)
{
    TForm tela(nullptr);
    bool ligadaDurante = true;
    Etiqueta_RelatorioMostrar(&tela, [&] { ligadaDurante = tela.Enabled(); });
    EXPECT_FALSE(ligadaDurante);
    EXPECT_TRUE(tela.Enabled());
    EXPECT_THROW(Etiqueta_RelatorioMostrar(&tela, [] { throw Exception("falhou"); }), Exception);
    EXPECT_TRUE(tela.Enabled());
}

} // namespace
