#include "plataforma/dispositivos/ACBrETQ.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/dispositivos/PortaImpressora.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace ACBrETQ_teste {

// Each test writes its ports under a work root of its own.
class ImpressoraDeEtiquetas : public AmbienteWindows {
protected:
    static std::string Ler(const std::string& caminhoWindows)
    {
        QFile f(QString::fromStdString(CaminhoReal(caminhoWindows)));
        if (!f.open(QIODevice::ReadOnly))
            return "<sem arquivo>";
        return f.readAll().toStdString();
    }
};

TEST(PortaImpressoraPorNome, NomesDeDispositivoViramArquivosDasPortas)
{
    const struct {
        const char* nome;
        const char* porta;
    } casos[] = {
        {"LPT1", "C:\\Mervan\\Portas\\LPT1"},   {"lpt2", "C:\\Mervan\\Portas\\LPT2"},
        {"COM3:", "C:\\Mervan\\Portas\\COM3"},  {"PRN", "C:\\Mervan\\Portas\\PRN"},
        {"D:\\etq\\saida.prn", "D:\\etq\\saida.prn"}, {"/dev/usb/lp0", "/dev/usb/lp0"},
        {"TCP:127.0.0.1:9100", "TCP:127.0.0.1:9100"}, {"Zebra TLP2844", "Zebra TLP2844"},
        {"\\\\loja\\etiquetas", "\\\\loja\\etiquetas"}, {"LPT", "LPT"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PortaImpressora_Dispositivo(c.nome), c.porta) << c.nome;
}

TEST_F(ImpressoraDeEtiquetas, Epl2EnviaAListaNaPaginaDeCodigoECadaImpressaoSeAcrescenta)
{
    TACBrETQ etq;
    etq.Modelo = etqEpl2;
    etq.Porta = "LPT1";
    etq.MargemEsquerda = 10;
    etq.Ativar();
    etq.IniciarEtiqueta();
    EXPECT_EQ(etq.ListaCmd.Itens(), (std::vector<std::string>{"N", "I8,1,001", "D10", "R80,0"}));
    etq.ListaCmd.Delete(0);
    etq.ListaCmd.Add("N\r\nA35,1,0,2,1,1,N,\"AÇÃO É\"");
    etq.Imprimir(3, 0);
    EXPECT_EQ(etq.ListaCmd.Count(), 0);
    etq.IniciarEtiqueta();
    etq.Imprimir(0, 0);
    etq.Desativar();
    const std::string primeira = "I8,1,001\r\nD10\r\nR80,0\r\nN\r\nA35,1,0,2,1,1,N,\"A\x80\xC7O \x90\"\r\nP3\r\n";
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), primeira + "N\r\nI8,1,001\r\nD10\r\nR80,0\r\nP1\r\n");
    EXPECT_EQ(etq.UltimoEnvio(), "N\r\nI8,1,001\r\nD10\r\nR80,0\r\nP1\r\n");
}

TEST_F(ImpressoraDeEtiquetas, ZplComTodosOsAjustesNumCaminhoDeDisco)
{
    TACBrETQ etq;
    etq.Modelo = etqZPLII;
    etq.Porta = "D:\\etq\\zpl.prn";
    etq.LimparMemoria = false;
    etq.Temperatura = 8;
    etq.Velocidade = 4;
    etq.BackFeed = bfOn;
    etq.Origem = ogBottom;
    etq.PaginaDeCodigo = 1252;
    etq.MargemEsquerda = 5;
    etq.Ativar();
    etq.IniciarEtiqueta();
    etq.ListaCmd.Add("^FO10,10^FDPão^FS");
    etq.Imprimir(2, 3);
    etq.Desativar();
    EXPECT_EQ(Ler("D:\\etq\\zpl.prn"),
              "^XA\r\n^MCN\r\n^CI27\r\n~SD08\r\n^PR4\r\n~JSA\r\n^LH40,0\r\n^POI\r\n^FO10,10^FDP\xE3o^FS\r\n~TA24\r\n"
              "^PQ2\r\n^XZ\r\n");
}

// A 10 x 2 picture: black in the first three pixels of row 0 and the last pixel of row 1.
std::string BitmapDeTeste()
{
    QImage img(10, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int x = 0; x < 3; ++x)
        img.setPixel(x, 0, qRgb(0, 0, 0));
    img.setPixel(9, 1, qRgb(20, 20, 20));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return b.toStdString();
}

TEST_F(ImpressoraDeEtiquetas, ImagemGuardadaNaMemoriaDaImpressoraEmCadaLinguagem)
{
    TACBrETQImagem img;
    ASSERT_TRUE(ACBrETQ_ImagemMonocromatica(BitmapDeTeste(), false, img));
    EXPECT_EQ(img.Largura, 10);
    EXPECT_EQ(img.BytesPorLinha, 2);
    EXPECT_EQ(img.Bits, std::string("\xE0\x00\x00\x40", 4));
    ASSERT_TRUE(ACBrETQ_ImagemMonocromatica(BitmapDeTeste(), true, img));
    EXPECT_EQ(img.Bits, std::string("\x00\x40\xE0\x00", 4));

    TACBrETQ etq;
    etq.Modelo = etqZPLII;
    etq.Porta = "LPT2";
    etq.Ativar();
    etq.CarregarImagem(BitmapDeTeste(), "G01", false, "");
    EXPECT_EQ(etq.UltimoEnvio(), "~DGR:G01.GRF,4,2,E0000040\r\n");

    etq.Modelo = etqEpl2;
    etq.CarregarImagem(BitmapDeTeste(), "G01", false, "");
    const std::string& e = etq.UltimoEnvio();
    // PCX: the 128-byte header, then per row of 2 bytes (inverted: white set) a run-length code.
    const std::string linhas = std::string("\x1F\xC1\xFF", 3) + std::string("\xC1\xFF\xBF", 3);
    const std::string cabeca = "GK\"G01\"\r\nGM\"G01\"" + std::to_string(128 + linhas.size()) + "\r\n";
    ASSERT_EQ(e.size(), cabeca.size() + 128 + linhas.size() + 2);
    EXPECT_EQ(e.substr(0, cabeca.size()), cabeca);
    const std::string pcx = e.substr(cabeca.size(), 128 + linhas.size());
    EXPECT_EQ(pcx[0], '\x0A');
    EXPECT_EQ(pcx[3], '\x01');
    EXPECT_EQ(static_cast<unsigned char>(pcx[8]) + 1, 10);
    EXPECT_EQ(static_cast<unsigned char>(pcx[10]) + 1, 2);
    EXPECT_EQ(pcx[65], '\x01');
    EXPECT_EQ(pcx[66], '\x02');
    EXPECT_EQ(pcx.substr(128), linhas);
    EXPECT_EQ(e.substr(e.size() - 2), "\r\n");
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT2"), "~DGR:G01.GRF,4,2,E0000040\r\n" + e);

    EXPECT_THROW(etq.CarregarImagem("não é imagem", "G02", false, ""), EACBrETQ);
    EXPECT_THROW(etq.CarregarImagem(BitmapDeTeste(), "G02", false, "PCX"), EACBrETQ);
}

TEST_F(ImpressoraDeEtiquetas, PortaQueNaoAbreOuImpressoraInativaNomeiamAPorta)
{
    TACBrETQ etq;
    etq.Porta = "/proc/nao-existe/etq";
    try {
        etq.Ativar();
        FAIL() << "abriu";
    } catch (const EACBrETQ& e) {
        EXPECT_NE(std::string(e.what()).find("/proc/nao-existe/etq"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(etq.Ativo());
    etq.IniciarEtiqueta();
    EXPECT_THROW(etq.Imprimir(1, 0), EACBrETQ);
    etq.Modelo = etqNenhum;
    etq.Porta = "LPT1";
    EXPECT_THROW(etq.Ativar(), EACBrETQ);

    // A queue the print service does not know: the error names it, whether "lp" is there or not.
    etq.Modelo = etqEpl2;
    etq.Porta = "Fila Que Nao Existe";
    etq.Ativar();
    etq.IniciarEtiqueta();
    try {
        etq.Imprimir(1, 0);
        FAIL() << "a fila aceitou";
    } catch (const EACBrETQ& e) {
        EXPECT_NE(std::string(e.what()).find("Fila Que Nao Existe"), std::string::npos) << e.what();
    }
}

} // namespace ACBrETQ_teste
