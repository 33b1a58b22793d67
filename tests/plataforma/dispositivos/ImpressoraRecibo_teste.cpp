#include "plataforma/dispositivos/EscPos.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/dispositivos/PortaImpressora.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/Relogio.h"
#include <QDir>
#include <filesystem>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace ImpressoraRecibo_teste {

// A network printer on 127.0.0.1: keeps every byte it receives, connection after connection.
class ImpressoraDeRede {
public:
    ImpressoraDeRede()
    {
        m_sock = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_sock, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t t = sizeof a;
        ::getsockname(m_sock, reinterpret_cast<sockaddr*>(&a), &t);
        m_porta = ntohs(a.sin_port);
        ::listen(m_sock, 4);
        m_fio = std::thread([this] {
            for (;;) {
                const int c = ::accept(m_sock, nullptr, nullptr);
                if (c < 0 || m_fim)
                    break;
                char buf[4096];
                for (ssize_t n; (n = ::read(c, buf, sizeof buf)) > 0;) {
                    std::lock_guard<std::mutex> l(m_trava);
                    m_bytes.append(buf, size_t(n));
                }
                ::close(c);
                ++m_conexoes;
            }
        });
    }
    ~ImpressoraDeRede()
    {
        m_fim = true;
        ::shutdown(m_sock, SHUT_RDWR);
        ::close(m_sock);
        m_fio.join();
    }
    std::string Porta() const { return "TCP:127.0.0.1:" + std::to_string(m_porta); }
    // The bytes once pConexoes connections have ended.
    std::string Bytes(int pConexoes)
    {
        for (int i = 0; i < 500 && m_conexoes < pConexoes; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::lock_guard<std::mutex> l(m_trava);
        return m_bytes;
    }

private:
    int m_sock = -1, m_porta = 0;
    std::atomic<bool> m_fim{false};
    std::atomic<int> m_conexoes{0};
    std::mutex m_trava;
    std::string m_bytes;
    std::thread m_fio;
};

std::string B(std::initializer_list<int> b)
{
    std::string r;
    for (int x : b)
        r += char(x);
    return r;
}

const std::string kCentro = B({0x1B, 'a', 1}), kEsquerda = B({0x1B, 'a', 0}), kNegrito = B({0x1B, '!', 8}),
                  kNormal = B({0x1B, '!', 0});

TEscPosConfig Epson()
{
    TEscPosConfig c;
    c.Modelo = ppEscPosEpson;
    c.Colunas = 48;
    c.PaginaDeCodigo = pc850;
    c.LinhasEntreCupons = 4;
    return c;
}

TEST(EscPos, MarcacaoViraComandos)
{
    const struct {
        const char* texto;
        std::string bytes;
    } casos[] = {
        // Bold inside a centred line; the alignment leads the line, before its first character.
        {"<ce><N>Total</N></ce>\n", kNegrito + kCentro + "Total" + kNormal + "\n"},
        // Upper and lower case are the same tags.
        {"<CE>x</CE>\n<n>y</n>\n", kCentro + "x\n" + kNegrito + kEsquerda + "y" + kNormal + "\n"},
        // Expanded and condensed in one mode byte; the single tags set the alignment of the lines that follow.
        {"<e><c>A</c></e>\n", B({0x1B, '!', 0x20, 0x1B, '!', 0x21}) + kEsquerda + "A" + B({0x1B, '!', 0x20, 0x1B, '!', 0})
                                  + "\n"},
        {"</ce>a\nb</ae>\nc\n", kCentro + "a\nb\n" + kEsquerda + "c\n"},
        // An empty centred block stands for the single tag.
        {"<ce></ce>a\n", kCentro + "a\n"},
        // Words that are no tags, and the underline, print as written.
        {"<x> <u>s</u> a<b\n", kEsquerda + "<x> <u>s</u> a<b\n"},
        // The code page's bytes.
        {"Açúcar\n", kEsquerda + "A\x87\xA3" "car\n"},
        // Rules as wide as the paper, the feed between receipts, the cuts.
        {"</linha_simples></pular_linhas></corte_parcial></corte>", kEsquerda + std::string(48, '-') + "\n" +
                                                                    B({0x1B, 'd', 4, 0x1D, 'V', 1, 0x1D, 'V', 0})},
        {"</zera></lf>", B({0x1B, '!', 0, 0x1B, '5'}) + "\n"},
        {"</logo>", kEsquerda + B({0x1C, 'p', 1, 0})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        TEscPosTradutor t(Epson());
        EXPECT_EQ(t.Traduzir(c.texto), c.bytes);
    }
}

TEST(EscPos, CodigosDeBarrasEQRCode)
{
    TEscPosTradutor t(Epson());
    const std::string barras = B({0x1D, 'h', 50, 0x1D, 'w', 2, 0x1D, 'H', 0, 0x1D, 'k'});
    // Code 39 centred by the single tag, text after it on a line of its own.
    EXPECT_EQ(t.Traduzir("</ce><code39>pd-01</code39></ae>"), kCentro + barras + B({69, 5}) + "PD-01");
    // Code 128 C: digit pairs as values, an odd last digit in subset B.
    EXPECT_EQ(t.Traduzir("<code128c>12345</code128c>"), kEsquerda + barras + B({73, 7, '{', 'C', 12, 34, '{', 'B'}) + "5");
    const std::string qr = t.Traduzir("<qrcode_largura>6</qrcode_largura><qrcode>http://x?p=1</qrcode>");
    EXPECT_NE(qr.find(B({0x1D, '(', 'k', 3, 0, 49, 67, 6})), std::string::npos);  // module width 6
    EXPECT_NE(qr.find(B({0x1D, '(', 'k', 15, 0, 49, 80, 48}) + "http://x?p=1"), std::string::npos);
    EXPECT_NE(qr.find(B({0x1D, '(', 'k', 3, 0, 49, 81, 48})), std::string::npos);  // printed
}

TEST(EscPos, ModeloTextoETagsIgnoradas)
{
    TEscPosConfig texto = Epson();
    texto.Modelo = ppTexto;
    TEscPosTradutor t(texto);
    EXPECT_EQ(t.Inicio(), "");
    EXPECT_EQ(t.Traduzir("</zera><ce><N>Total</N></ce></corte>\r\n<code39>12</code39>\r\n"), "Total\n12\n");
    EXPECT_EQ(t.AbrirGaveta(1), "");
    TEscPosTradutor comoEscrito([] {
        TEscPosConfig c = Epson();
        c.TraduzirTags = false;
        return c;
    }());
    EXPECT_EQ(comoEscrito.Traduzir("<N>ç</N>\n"), "<N>\x87</N>\n");
    EXPECT_EQ(TEscPosTradutor(Epson()).Inicio(), B({0x1B, '@', 0x1B, 't', 2}));
    EXPECT_EQ(EscPos_Codificar("ção", pcUTF8), "ção");
    EXPECT_EQ(EscPos_Codificar("çé€", pc437), "\x87\x82?");  // the euro is not in 437
}

class PortaDeImpressora : public testing::Test {
protected:
    void TearDown() override
    {
        ImpressoraRecibo_Porta().Desativar();
        Relogio::Definir(nullptr);
    }
    TPosPrinterConfig Config(const std::string& porta)
    {
        TPosPrinterConfig c;
        static_cast<TEscPosConfig&>(c) = Epson();
        c.Porta = porta;
        return c;
    }
    QTemporaryDir pasta;
};

TEST_F(PortaDeImpressora, RedeRecebeOInicioOsTrabalhosEAGaveta)
{
    ImpressoraDeRede rede;
    TImpressoraReciboPorta& p = ImpressoraRecibo_Porta();
    TPosPrinterConfig c = Config(rede.Porta());
    c.ControlePorta = true;  // one connection for the whole print
    p.Ativar(c);
    p.Imprimir({"<N>Olá</N>", "fim"});
    p.AbrirGaveta(1);
    p.Desativar();
    const std::string primeira = B({0x1B, '@', 0x1B, 't', 2}) + kNegrito + kEsquerda + "Ol\xA0" + kNormal + "\nfim\n" +
                                 B({0x1B, 'p', 0, 50, 200});
    EXPECT_EQ(rede.Bytes(1), primeira);
    // Without the port kept open each job connects on its own.
    c.ControlePorta = false;
    p.Ativar(c);
    p.Imprimir({"a"});
    p.Imprimir({"b"});
    p.Desativar();
    EXPECT_EQ(rede.Bytes(3), primeira + B({0x1B, '@', 0x1B, 't', 2}) + kEsquerda + "a\nb\n");
}

TEST_F(PortaDeImpressora, RedeForaDoArNomeiaAPorta)
{
    int porta;
    {
        ImpressoraDeRede rede;
        porta = std::stoi(rede.Porta().substr(14));
    }
    TImpressoraReciboPorta& p = ImpressoraRecibo_Porta();
    p.Ativar(Config("TCP:127.0.0.1:" + std::to_string(porta)));
    try {
        p.Imprimir({"x"});
        FAIL() << "sem exceção";
    } catch (const EImpressoraRecibo& e) {
        EXPECT_NE(std::string(e.what()).find("127.0.0.1:" + std::to_string(porta)), std::string::npos) << e.what();
    }
}

TEST_F(PortaDeImpressora, ArquivoAcrescentaCadaImpressaoEmBlocos)
{
    RelogioDeTeste relogio(46000);
    Relogio::Definir(&relogio);
    const std::string arquivo = pasta.path().toStdString() + "/sub/recibos.prn";
    TPosPrinterConfig c = Config(arquivo);
    c.BlocoBytes = 4;
    c.IntervaloMs = 20;
    TImpressoraReciboPorta& p = ImpressoraRecibo_Porta();
    for (const char* texto : {"um", "dois"}) {
        p.Ativar(c);
        p.Imprimir({texto});
        p.Desativar();
    }
    QFile f(QString::fromStdString(arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string inicio = B({0x1B, '@', 0x1B, 't', 2}) + kEsquerda;
    EXPECT_EQ(f.readAll().toStdString(), inicio + "um\n" + inicio + "dois\n");
    EXPECT_EQ(relogio.Dormido(), 20 * (3 + 4));  // 11 and 13 bytes in blocks of 4, a pause after each
    // A folder that cannot be a file is refused with the port's name.
    p.Ativar(Config(pasta.path().toStdString()));
    EXPECT_THROW(p.Imprimir({"x"}), EImpressoraRecibo);
}

TEST_F(PortaDeImpressora, ArquivoComCopiaEmPdfDeCadaTrabalho)
{
    const std::string arquivo = pasta.path().toStdString() + "/Impressoras/recibos.prn";
    // A port file left readable by an older run is closed at the next print.
    QDir().mkpath(pasta.path() + "/Impressoras");
    QFile antigo(QString::fromStdString(arquivo));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.close();
    std::filesystem::permissions(arquivo, std::filesystem::perms(0644));
    TPosPrinterConfig c = Config(arquivo);
    c.PastaPdf = pasta.path().toStdString() + "/pdf/recibos";
    TImpressoraReciboPorta& p = ImpressoraRecibo_Porta();
    p.Ativar(c);
    p.Imprimir({"<ce><n>EMITIDA EM HOMOLOGAÇÃO</n></ce>", "<qrcode>https://127.0.0.1/qr?p=35|2|2</qrcode>",
                "Total  <n>R$ 29,90</n>", "</corte_total>"});
    p.Imprimir({"segunda via"});
    p.Desativar();
    QFile f(QString::fromStdString(arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll().indexOf("segunda via"), -1) << "the port still gets every job";
    const QStringList pdfs = QDir(QString::fromStdString(c.PastaPdf)).entryList({"recibo-*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), 2);
    // Customers' receipts are the store user's alone: files 0600, the folders made for them 0700.
    const auto modo = [](const std::string& f) {
        return int(std::filesystem::status(f).permissions() & std::filesystem::perms::all);
    };
    EXPECT_EQ(modo(arquivo), 0600);
    EXPECT_EQ(modo(c.PastaPdf), 0700);
    EXPECT_EQ(modo(pasta.path().toStdString() + "/pdf"), 0700);
    for (const QString& n : pdfs)
        EXPECT_EQ(modo(c.PastaPdf + "/" + n.toStdString()), 0600) << n.toStdString();
    LeitorPdf pdf(c.PastaPdf + "/" + pdfs[0].toStdString());
    EXPECT_TRUE(pdf.Valido());
    EXPECT_NE(pdf.Texto().find("HOMOLOGAÇÃO"), std::string::npos) << pdf.Texto();
    EXPECT_EQ(pdf.Texto().find("corte"), std::string::npos) << "commands have no ink";

    // What the copy draws: the text, the centring and a picture for the QR code.
    const auto doc = ImpressoraRecibo_DocumentoDoTrabalho(
        {"<ce>LOJA</ce>", "<qrcode>https://127.0.0.1/qr?p=1</qrcode>", "<ad>fim</ad>"});
    const QTextBlock loja = doc->begin();
    EXPECT_EQ(loja.text(), "LOJA");
    EXPECT_EQ(loja.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(doc->resource(QTextDocument::ImageResource, QUrl("qr1")).isNull());
    EXPECT_EQ(doc->lastBlock().text(), "fim");
    EXPECT_EQ(doc->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(PortaDeImpressora, DocumentoViraPdfComARedirecao)
{
    QR_ImpressaoDesviar(pasta.path().toStdString());
    QTextDocument d;
    d.setPlainText("CUPOM DE TESTE\nlinha dois");
    TFolhaRecibo folha;
    folha.Rolo80mm = true;
    ImpressoraRecibo_Porta().ImprimirDocumento(d, folha);
    folha.Rolo80mm = false;
    folha.MargemSuperior = folha.MargemEsquerda = 20;
    ImpressoraRecibo_Porta().ImprimirDocumento(d, folha);
    QR_ImpressaoDesviar("");
    const QStringList pdfs = QDir(pasta.path()).entryList({"recibo-*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), 2);
    for (const QString& nome : pdfs) {
        LeitorPdf pdf(pasta.path().toStdString() + "/" + nome.toStdString());
        EXPECT_TRUE(pdf.Valido());
        EXPECT_EQ(pdf.Paginas(), 1);
        EXPECT_NE(pdf.Texto().find("CUPOM DE TESTE"), std::string::npos);
    }
}

TEST(ImpressoraReciboEmulador, GravaBytesGavetaEStatus)
{
    TImpressoraReciboEmuladorEscopo e;
    TACBrPosPrinter pos;
    pos.Config.Modelo = ppEscPosEpson;
    pos.Imprimir({"<N>a</N>"});  // the component activates itself
    pos.AbrirGaveta(2);
    EXPECT_EQ(e->Ativacoes(), 1);
    pos.Desativar();
    EXPECT_EQ(e->Ativacoes(), 0);
    EXPECT_EQ(e->Bytes(), B({0x1B, '@'}) + kNegrito + kEsquerda + "a" + kNormal + "\n" + B({0x1B, 'p', 1, 50, 200}));
    EXPECT_EQ(e->Gavetas(), 1);
    e->Imprimindo(2);
    EXPECT_TRUE(pos.LerStatusImpressora(2).Imprimindo);
    EXPECT_TRUE(pos.LerStatusImpressora(2).Imprimindo);
    EXPECT_TRUE(pos.LerStatusImpressora(2).Vazio());
    e->Falhar("Sem papel", 1);
    EXPECT_THROW(pos.Imprimir({"x"}), EImpressoraRecibo);
    EXPECT_EQ(e->Tentativas(), 2);
    EXPECT_EQ(e->Trabalhos().size(), 1u);
}

} // namespace ImpressoraRecibo_teste
