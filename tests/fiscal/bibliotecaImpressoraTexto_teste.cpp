#include "fiscal/bibliotecaImpressoraTexto.h"
#include "apoio/GravadorMensagens.h"
#include "fiscal/bibliotecaNFCeRGFortes.h"
#include "fiscal/GanchosFiscal.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/dfe/Danfe.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/Relogio.h"
#include "shell/uParametros.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include <QDir>
#include <QFile>
#include <memory>

using namespace fiscal;

namespace {

class ImpressoraTexto : public AmbienteWindows {
protected:
    void SetUp() override { QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan"))); }
    static std::string Ler(const std::string& arquivo)
    {
        QFile f(QString::fromStdString(CaminhoReal(arquivo)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<ausente>";
    }
    GravadorMensagens mensagens;
};

TEST_F(ImpressoraTexto, PortaSemCaminhoViraArquivoDeDispositivoNaRaiz)
{
    const struct { const char *porta, *arquivo; } casos[] = {
        {"LPT1", "C:\\Mervan\\Portas\\LPT1"},
        {"COM2:", "C:\\Mervan\\Portas\\COM2"},
        {"C:\\Mervan\\saida.txt", "C:\\Mervan\\saida.txt"},
        {"/dev/usb/lp0", "/dev/usb/lp0"},
        {"\\\\servidor\\termica", "\\\\servidor\\termica"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ImpressoraTexto_Porta(c.porta), c.arquivo) << c.porta;
    EXPECT_TRUE(QDir(QString::fromStdString(CaminhoReal("C:\\Mervan\\Portas"))).exists());
}

TEST_F(ImpressoraTexto, ImprimirReescreveAPortaComOTextoDoMemoNaPaginaDoWindows)
{
    shell::vCfg_Porta_ImpressoraLocal = "LPT1";
    std::unique_ptr<TFBibliotecaImpressoraTexto> f(NovoForm<TFBibliotecaImpressoraTexto>(nullptr));
    f->MemoTexto->Lines().Text("um texto bem mais longo que o segundo\r\n");
    f->btnImprimirExtratoClick(nullptr);
    f->MemoTexto->Lines().Text("Promoção\r\nfim");
    f->btnImprimirExtratoClick(nullptr);
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), "Promo\xE7\xE3o\r\nfim\r\n");
}

TEST_F(ImpressoraTexto, PortaQueNaoAbreLevantaOErro)
{
    shell::vCfg_Porta_ImpressoraLocal = "C:\\Mervan\\NaoExiste\\LPT9";
    std::unique_ptr<TFBibliotecaImpressoraTexto> f(NovoForm<TFBibliotecaImpressoraTexto>(nullptr));
    f->MemoTexto->Lines().Text("x");
    try {
        f->btnImprimirExtratoClick(nullptr);
        FAIL() << "sem exceção";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Erro ao abrir a porta \"C:\\Mervan\\NaoExiste\\LPT9\"", 0), 0u)
            << e.what();
    }
}

// ---------------------------------------------------------------- receipt texts

// A station of the receipt printer given: pDrive the thermal model (0 none), pWindows the printer of the system.
void Estacao(int pDrive, const char* pWindows, bool pNFCe, const char* pPossuiIf)
{
    shell::vCfg_NFePrint_Drive = pDrive;
    shell::vCfg_NFCePrint_Windows = pWindows;
    shell::vCfg_NFCe = pNFCe;
    shell::vCfg_SAT = false;
    shell::vCfg_POSSUI_IF = pPossuiIf;
}

TEST(ImpTexto, CentralizarPorTipoDeEstacao)
{
    Estacao(3, "", true, "N");  // thermal printer of an NFC-e station: the printer centres
    EXPECT_EQ(ImpTexto_Centralizar("ABC", 48), "<ce>ABC</ce>");
    Estacao(0, "", false, "S");  // fiscal-printer station: blanks
    EXPECT_EQ(ImpTexto_Centralizar("ABC", 48), std::string(23, ' ') + "ABC" + std::string(22, ' '));
    // A word longer than the width is cut hard into lines centred one by one.
    const std::string longo(100, 'x');
    EXPECT_EQ(ImpTexto_Centralizar(longo, 48), std::string(48, 'x') + "\r\n" + std::string(48, 'x') + "\r\n" +
                                                   std::string(22, ' ') + "xxxx" + std::string(22, ' '));
    EXPECT_EQ(ImpTexto_Centralizar("UM DOIS", 4), " UM \r\nDOIS");  // cut after the blank, which stays
}

TEST(ImpTexto, NegritoSoComMarcacao)
{
    Estacao(0, "", false, "S");
    shell::vCfg_NFCePrint_Windows = "";
    EXPECT_EQ(ImpTexto_Negrito("Total"), "Total");
    Estacao(3, "", true, "N");
    EXPECT_EQ(ImpTexto_Negrito("Total"), "<N>Total</N>");
    EXPECT_EQ(ImpTexto_Negrito("Total", true), "<N>   Total   </N>");
    EXPECT_EQ(ImpTexto_Negrito("<ce>Total</ce>", true), "<N><ce>Total</ce></N>");
    EXPECT_EQ(ImpTexto_QuebrarLinhas("um dois tres", 5).find("\r\n", 9), std::string::npos);
}

TEST(NFCePrint, ColunasPeloTipoDeImpressora)
{
    const struct {
        int drive;
        const char* windows;
        int normal, expandido;
    } casos[] = {{3, "", 48, 24}, {3, "Termica80", 40, 31}, {0, "Laser", 90, 78}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.normal);
        Estacao(c.drive, c.windows, true, "N");
        EXPECT_EQ(NFCePrint_Colunas(nullptr, 42), c.normal);
        EXPECT_EQ(NFCePrint_ColunasExpandido(nullptr, 42), c.expandido);
    }
}

TEST(NFCePrint, ColunasCondensadasPeloTipoDeImpressora)
{
    const struct {
        int drive;
        const char* windows;
        int condensado;
    } casos[] = {{3, "", 57}, {1, "Termica80", 53}, {3, "Termica80", 51}, {0, "Laser", 113}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condensado);
        Estacao(c.drive, c.windows, true, "N");
        EXPECT_EQ(NFCePrint_ColunasCondensado(nullptr, 42), c.condensado);
    }
    Estacao(0, "", false, "S");
    shell::vCfg_NFCePrint_Windows = "";
    EXPECT_EQ(NFCePrint_ColunasCondensado(nullptr, 42), 42);  // no receipt printer: the caller's width
}

TEST(ImpTexto, CodBarraDoPedidoSoComALojaLigada)
{
    shell::vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido = false;
    Estacao(3, "", true, "N");
    EXPECT_EQ(ImpTexto_CodBarraDoPedido("0100001", 48, true), "");
    shell::vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido = true;
    // The thermal printer draws the barcode and writes the number under it.
    EXPECT_EQ(ImpTexto_CodBarraDoPedido("0100001", 48, true),
              "<ce></ce> <code39>0100001</code39> </ae></ce><ce><ce>0100001</ce></ce>\r\n");
    // A printer of the system only writes the number.
    Estacao(3, "Termica80", true, "N");
    EXPECT_EQ(ImpTexto_CodBarraDoPedido("0100001", 40, false), ImpTexto_Centralizar("0100001", 40));
    shell::vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido = false;
}

} // namespace

// ---------------------------------------------------------------- receipt printing

namespace bibliotecaImpressoraTexto_teste {

class ImpressaoRecibo : public AmbienteWindows {
protected:
    static std::string Ler(const std::string& arquivo)
    {
        QFile f(QString::fromStdString(CaminhoReal(arquivo)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<ausente>";
    }
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        Estacao(3, "", true, "N");
        shell::vCfg_NFePrint_DevicePorta = "TCP:127.0.0.1:9";
        shell::vCfg_NFePrint_PaginaDeCodigo = 2;
    }
    void TearDown() override { Relogio::Definir(nullptr); }
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    GravadorMensagens mensagens;
    TImpressoraReciboEmuladorEscopo impressora;
};

// The job's blocks cut at their line breaks.
std::vector<std::string> LinhasDoBloco(const std::string& bloco)
{
    std::vector<std::string> r;
    size_t ini = 0;
    for (size_t p; (p = bloco.find("\r\n", ini)) != std::string::npos; ini = p + 2)
        r.push_back(bloco.substr(ini, p - ini));
    r.push_back(bloco.substr(ini));
    return r;
}

TEST_F(ImpressaoRecibo, TextoLongoEmBlocosDeCemComLogoECortePorCopia)
{
    std::vector<std::string> lista;
    for (int i = 1; i <= 250; ++i)
        lista.push_back("linha " + std::to_string(i));
    ASSERT_TRUE(NFCePrint_Imprimir(nullptr, "01", lista, 3, false, 2));
    const auto& trabalhos = impressora->Trabalhos();
    ASSERT_EQ(trabalhos.size(), 2u);  // the whole list, logo and cut included, once per copy
    EXPECT_EQ(trabalhos[0], trabalhos[1]);
    const auto& t = trabalhos[0];
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0], "</zera>");
    EXPECT_EQ(t[1], "</ce></logo></ae>");
    EXPECT_EQ(LinhasDoBloco(t[2]).size(), 100u);
    EXPECT_EQ(LinhasDoBloco(t[3]).front(), "linha 101");
    const std::vector<std::string> ultimo = LinhasDoBloco(t[4]);
    ASSERT_EQ(ultimo.size(), 55u);  // 50 lines, four empty ones and the cut
    EXPECT_EQ(ultimo[49], "linha 250");
    EXPECT_EQ(std::vector<std::string>(ultimo.begin() + 50, ultimo.end()),
              (std::vector<std::string>{"", "", "", "", "</corte>"}));
    // The station's printer: model, port, columns, code page, four lines between receipts, the port kept open.
    const TPosPrinterConfig& c = impressora->Config();
    EXPECT_EQ(c.Modelo, ppEscPosEpson);
    EXPECT_EQ(c.Porta, "TCP:127.0.0.1:9");
    EXPECT_EQ(c.Colunas, 48);
    EXPECT_EQ(c.PaginaDeCodigo, pc850);
    EXPECT_EQ(c.LinhasEntreCupons, 4);
    EXPECT_TRUE(c.ControlePorta && c.CortaPapel && c.GavetaSinalInvertido);
    // The bytes carry the stored logo and the cut of each copy.
    const std::string& b = impressora->Bytes();
    EXPECT_EQ(std::count(b.begin(), b.end(), '\x1C'), 2);  // FS p: the stored logo
    EXPECT_NE(b.find("linha 250\n\n\n\n\n\x1DV"), std::string::npos);
    EXPECT_EQ(impressora->Ativacoes(), 0);
    // No copies: nothing printed.
    EXPECT_FALSE(NFCePrint_Imprimir(nullptr, "01", lista, 3, false, 0));
    EXPECT_EQ(trabalhos.size(), 2u);
}

TEST_F(ImpressaoRecibo, ImpressoraNaPortaDeArquivoDaRaiz)
{
    ImpressoraRecibo_Definir(&ImpressoraRecibo_Porta());
    shell::vCfg_NFePrint_DevicePorta = "C:\\Mervan\\Impressoras\\Recibos.prn";
    shell::vCfg_POSSUI_GAVETA = true;
    ASSERT_TRUE(NFCePrint_ImprimirTexto(nullptr, "01", "<ce><N>Promoção</N></ce>", 1));
    NFCePrint_AbrirGaveta(nullptr, "01");
    const std::string b = Ler("C:\\Mervan\\Impressoras\\Recibos.prn");
    EXPECT_EQ(b.rfind("\x1B@\x1Bt\x02", 0), 0u);  // reset and code page 850
    using namespace std::string_literals;
    // The stored logo centred, and the centred line after it needs no new alignment.
    EXPECT_NE(b.find("\x1B" "a\x01\x1Cp\x01\x00\n\x1B!\x08Promo\x87\xC6o\x1B!\x00\n"s), std::string::npos);
    EXPECT_NE(b.find("\x1DV\x00"s), std::string::npos);   // the cut
    EXPECT_EQ(b.substr(b.size() - 5), "\x1Bp\x00\x32\xC8"s);  // the drawer, added to the file
}

TEST_F(ImpressaoRecibo, ModelosEPortas)
{
    const struct {
        int drive;
        TACBrPosPrinterModelo modelo;
        int linhas;
        bool aberta;
    } casos[] = {{1, ppEscDaruma, 4, false}, {2, ppEscBematech, 0, true}, {3, ppEscPosEpson, 4, true},
                 {4, ppEscDiebold, 4, true}, {5, ppEscVox, 4, true}, {6, ppEscGPrinter, 4, true}, {9, ppTexto, 4, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.drive);
        shell::vCfg_NFePrint_Drive = c.drive;
        EXPECT_EQ(NFCePrint_Modelo(nullptr), c.modelo);
        TACBrPosPrinter pos;
        NFCePrint_Configurar(nullptr, pos);
        EXPECT_EQ(pos.Config.LinhasEntreCupons, c.linhas);
        EXPECT_EQ(pos.Config.ControlePorta, c.aberta);
    }
    // The company profile that feeds lines only on model 3.
    estado::empresa.vEmpresaIni = "KVQ";
    for (int drive : {2, 3, 4}) {
        shell::vCfg_NFePrint_Drive = drive;
        TACBrPosPrinter pos;
        NFCePrint_Configurar(nullptr, pos);
        EXPECT_EQ(pos.Config.LinhasEntreCupons, drive == 3 ? 4 : 0) << drive;
    }
    EXPECT_TRUE(mensagens.Caixas().empty());
    shell::vCfg_NFePrint_Drive = 0;
    EXPECT_EQ(NFCePrint_Modelo(nullptr), ppTexto);
    ASSERT_EQ(mensagens.Caixas().size(), 1u);
    EXPECT_EQ(mensagens.Caixas()[0].texto, "Impressora não foi implementada ou não selecionada!");
    // A bare device name is a file of the work root; the automatic USB port too.
    shell::vCfg_NFePrint_Drive = 3;
    for (const char* porta : {"COM3", "USB:DARUMA"}) {
        shell::vCfg_NFePrint_DevicePorta = porta;
        TACBrPosPrinter pos;
        NFCePrint_Configurar(nullptr, pos);
        EXPECT_EQ(pos.Config.Porta, ImpressoraTexto_Porta(std::string(porta).substr(0, 4) == "USB:" ? "USB" : porta));
    }
}

TEST_F(ImpressaoRecibo, CorteParcialDoComprovanteTef)
{
    using L = std::vector<std::string>;
    const struct {
        L lista;
        int marcada;  // -1: none
    } casos[] = {
        {{"  cappta cartoes ", "", "VIA CLIENTE", "x", "y"}, 0},
        {{"a", "REDE (SiTef)", "b", "VALOR", "fim"}, 1},
        {{"a", "CAPPTA CARTOES", "b", "   ", "fim"}, -1},  // two lines further down holds only blanks
        {{"a", "b", "CAPPTA CARTOES", "c", "d"}, -1},      // the name on one of the last three lines
        {{"CAPPTA CARTOES", "x", "y", "CAPPTA CARTOES", "a", "b", "c"}, 0},  // only the first is marked
    };
    for (const auto& c : casos) {
        L l = c.lista;
        NFCePrint_CorteParcialTef(l);
        for (size_t i = 0; i < l.size(); ++i)
            EXPECT_EQ(l[i], c.lista[i] + (int(i) == c.marcada ? "</pular_linhas></corte_parcial>" : ""))
                << c.lista[1] << " " << i;
    }
}

TEST_F(ImpressaoRecibo, FalhasTentadasEDepoisPerguntadas)
{
    impressora->Falhar("Impressora desligada", 3);
    mensagens.Responder(core::tmbSim);
    ASSERT_TRUE(NFCePrint_ImprimirTexto(nullptr, "01", "<N>Total</N>", 1));
    EXPECT_EQ(impressora->Tentativas(), 4);  // three attempts, the question, then printed
    ASSERT_EQ(mensagens.Caixas().size(), 1u);
    EXPECT_NE(mensagens.Caixas()[0].texto.find("Impressora desligada\r\nRemova o cabo USB da impressora e reconecte "
                                               "novamente,\r\n\r\nDeseja tentar imprimir novamente?"),
              std::string::npos);
    EXPECT_EQ(impressora->Ativacoes(), 0);  // every failed attempt deactivated the printer
    impressora->Falhar("Impressora desligada", -1);
    mensagens.Responder(core::tmbNao);
    EXPECT_FALSE(NFCePrint_ImprimirTexto(nullptr, "01", "x", 1));
}

TEST_F(ImpressaoRecibo, ImpressoraOcupadaAtrasaNoMaximoOnzeSegundos)
{
    impressora->Imprimindo(1000000);
    const long long antes = relogio.Dormido();
    ASSERT_TRUE(NFCePrint_ImprimirTexto(nullptr, "01", "x", 1));
    const long long esperado = relogio.Dormido() - antes;
    // Status reads 50 ms apart, 100 ms between rounds, the 3 s notice and the last second.
    EXPECT_GT(esperado, 11000 + 3000 + 1000);
    EXPECT_LT(esperado, 11000 + 3000 + 1000 + 1000);
    EXPECT_EQ(impressora->Trabalhos().size(), 1u);
}

TEST_F(ImpressaoRecibo, GavetaSoNaImpressoraTermicaComGaveta)
{
    shell::vCfg_POSSUI_GAVETA = true;
    NFCePrint_AbrirGaveta(nullptr, "01");
    EXPECT_EQ(impressora->Gavetas(), 1);
    EXPECT_NE(impressora->Bytes().find("\x1Bp"), std::string::npos);
    EXPECT_EQ(impressora->Ativacoes(), 0);
    EXPECT_EQ(relogio.Dormido(), 1000);
    shell::vCfg_POSSUI_GAVETA = false;
    NFCePrint_AbrirGaveta(nullptr, "01");
    EXPECT_EQ(impressora->Ativacoes(), 0);
    EXPECT_EQ(relogio.Dormido(), 1000) << "no drawer: no pause";
    shell::vCfg_POSSUI_GAVETA = true;
    shell::vCfg_NFCePrint_Windows = "Termica80";
    NFCePrint_AbrirGaveta(nullptr, "01");
    EXPECT_EQ(impressora->Gavetas(), 1);
}

TEST_F(ImpressaoRecibo, ImpressoraDoSistemaFormataOTextoNaPagina)
{
    Estacao(0, "Laser", true, "N");
    ASSERT_TRUE(NFCePrint_ImprimirLista(nullptr, "01", {"<e>TITULO</e>", "-----", "", "<c>pequeno</c> <N>x</N>"}, 2));
    ASSERT_EQ(impressora->Trabalhos().size(), 2u);
    // The tags that the page converts are gone; blank and dashed lines stay.
    EXPECT_EQ(impressora->Trabalhos()[0], (std::vector<std::string>{"TITULO", "-----", "", "pequeno x"}));
    const TFolhaRecibo& f = impressora->Folhas()[0];
    EXPECT_EQ(f.Impressora, "Laser");
    EXPECT_FALSE(f.Rolo80mm);
    EXPECT_EQ(f.MargemSuperior, 20);
    EXPECT_EQ(f.MargemEsquerda, 20);
    EXPECT_EQ(f.MargemDireita, 20);
    EXPECT_EQ(relogio.Dormido(), 100);  // the copies 100 ms apart
    // The roll: its margins from the station.
    Estacao(3, "Termica80", true, "N");
    shell::vCfg_NFCePrint_Windows_MargemSuperior = 0.8;
    shell::vCfg_NFCePrint_Windows_MargemEsquerda = 0.5;
    ASSERT_TRUE(NFCePrint_ImprimirTexto(nullptr, "01", "x", 1));
    EXPECT_TRUE(impressora->Folhas().back().Rolo80mm);
    EXPECT_DOUBLE_EQ(impressora->Folhas().back().MargemSuperior, 1.8);
    EXPECT_DOUBLE_EQ(impressora->Folhas().back().MargemEsquerda, 0.5);
    // A refused job is told once and reported as not printed, with no further attempts.
    impressora->Falhar("Impressora sem papel", -1);
    const int antes = impressora->Tentativas();
    EXPECT_FALSE(NFCePrint_ImprimirTexto(nullptr, "01", "x", 1));
    EXPECT_EQ(impressora->Tentativas(), antes + 1);
    ASSERT_EQ(mensagens.Caixas().size(), 1u);
    EXPECT_NE(mensagens.Caixas()[0].texto.find("Impressora sem papel"), std::string::npos);
}

TEST(NFCeRGFortes, NegritoEmTodasAsLinhasETamanhos)
{
    EXPECT_EQ(TFBliotecaNFCeRGFortes::setTextoMegritarAll({"a <N>b</n>\r\n--------", "   ", "<ce>c</ce>"}),
              (std::vector<std::string>{"<N>a b</N>", "--------", "   ", "<N><ce>c</ce></N>"}));
    QTextDocument d;
    d.setPlainText("<N>NEGRITO</N>\n<e>grande</e> <c>pequeno</c>\n<CE>centro</CE>\n<ad>direita</ad>\n"
                   "<i>ital</i><u>subl</u><code39>123</code39>\n<N>sem fim");
    TFBliotecaNFCeRGFortes::FormtarDoc(d);
    EXPECT_EQ(d.toPlainText().toStdString(), "NEGRITO\ngrande pequeno\ncentro\ndireita\nitalsubl123\nsem fim");
    // The format of the text's last character.
    auto formato = [&](const QString& texto) { return d.find(texto).charFormat(); };
    EXPECT_EQ(formato("NEGRITO").fontWeight(), QFont::Bold);
    EXPECT_EQ(formato("grande").fontPointSize(), 10);
    EXPECT_EQ(formato("pequeno").fontPointSize(), 6);
    EXPECT_EQ(formato("direita").fontPointSize(), 8);
    EXPECT_TRUE(formato("ital").fontItalic());
    EXPECT_TRUE(formato("subl").fontUnderline());
    EXPECT_EQ(formato("grande").fontFamilies().toStringList().value(0).toStdString(), "Courier New");
    EXPECT_EQ(d.find("centro").block().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(d.find("direita").block().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

std::string XmlDe(dfe::TNFe n) { return dfe::NFe_GerarXml(n); }

TEST_F(ImpressaoRecibo, DanfceDaNFCeNaTermicaComQRCodeETroco)
{
    dfe::TNFe nfce = NotaDeTeste_NFCe();
    nfce.infNFeSupl.qrCode = "https://nfce.exemplo/qr?p=123|2|2|1|ABC";
    ASSERT_TRUE(NFCePrint_ImprimirDanfe(nullptr, "01", XmlDe(nfce), Currency::Ler("5")));
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const auto& l = impressora->Trabalhos()[0];
    auto tem = [&](const std::string& t) {
        return std::any_of(l.begin(), l.end(), [&](const std::string& s) { return s.find(t) != std::string::npos; });
    };
    EXPECT_TRUE(tem("<qrcode>" + nfce.infNFeSupl.qrCode + "</qrcode>"));
    EXPECT_TRUE(tem("5,00"));
    EXPECT_TRUE(tem(RodapeSistema()));
    EXPECT_EQ(l.back(), "</corte>");
    EXPECT_EQ(impressora->Config().BlocoBytes, 512);
    EXPECT_EQ(impressora->Config().IntervaloMs, 20);
    // The QR code reached the printer as its command.
    EXPECT_NE(impressora->Bytes().find("\x1D(k"), std::string::npos);
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(ImpressaoRecibo, DanfceDaCamadaNFeVaiParaATermicaConfigurada)
{
    Ganchos_Ligar();
    nfe::vNFeImpressoraCupom.Imprimir(nullptr, "01", {"<ce>DANFE NFC-e</ce>"});
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    EXPECT_EQ(impressora->Trabalhos()[0][0], "</zera>");
    EXPECT_EQ(impressora->Config().Porta, "TCP:127.0.0.1:9");
    // A refusal reaches the layer, which retries; the printer is left closed.
    impressora->Falhar("Impressora desligada", 1);
    EXPECT_THROW(nfe::vNFeImpressoraCupom.Imprimir(nullptr, "01", {"x"}), EImpressoraRecibo);
    EXPECT_EQ(impressora->Ativacoes(), 0);
}

TEST_F(ImpressaoRecibo, DanfeDeNFeOuTextoQueNaoEDocumentoNaoImprime)
{
    EXPECT_FALSE(NFCePrint_ImprimirDanfe(nullptr, "01", XmlDe(NotaDeTeste_NFe()), Currency()));
    EXPECT_FALSE(NFCePrint_ImprimirDanfe(nullptr, "01", "<x/>", Currency()));
    ASSERT_EQ(mensagens.Caixas().size(), 2u);
    EXPECT_EQ(mensagens.Caixas()[0].texto, "Nota Fiscal não é do tipo NFC-e!");
    EXPECT_EQ(mensagens.Caixas()[1].texto, "Nenhuma nota fiscal de consumidor foi selecionada!");
    EXPECT_EQ(mensagens.Caixas()[0].largura, 500);
    EXPECT_EQ(impressora->Tentativas(), 0);
}

TEST_F(ImpressaoRecibo, DanfceQueFalhaTresVezesAvisaUmaVez)
{
    impressora->Falhar("Impressora desligada", -1);
    EXPECT_FALSE(NFCePrint_ImprimirDanfe(nullptr, "01", XmlDe(NotaDeTeste_NFCe()), Currency()));
    EXPECT_EQ(impressora->Tentativas(), 3);
    ASSERT_EQ(mensagens.Caixas().size(), 1u);
    EXPECT_NE(mensagens.Caixas()[0].texto.find("Impressora desligada"), std::string::npos);
}

TEST_F(ImpressaoRecibo, DanfceNaImpressoraDoSistemaViraPdfComQRCode)
{
    QTemporaryDir pasta;
    QR_ImpressaoDesviar(pasta.path().toStdString());
    Estacao(3, "Termica80", true, "N");
    dfe::TNFe nfce = NotaDeTeste_NFCe();
    const std::string xml = XmlDe(nfce);
    const bool impresso = NFCePrint_ImprimirDanfe(nullptr, "01", xml, Currency());
    QR_ImpressaoDesviar("");
    ASSERT_TRUE(impresso);
    const QStringList pdfs = QDir(pasta.path()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    LeitorPdf pdf(pasta.path().toStdString() + "/" + pdfs[0].toStdString());
    ASSERT_TRUE(pdf.Valido());
    EXPECT_EQ(pdf.Paginas(), 1);
    const std::string texto = pdf.Texto();
    EXPECT_NE(texto.find(dfe::Danfe_ChaveFormatada(dfe::NFe_Chave(dfe::NFe_LerXml(xml)))), std::string::npos);
    EXPECT_NE(texto.find(RodapeSistema()), std::string::npos);
    EXPECT_TRUE(impressora->Trabalhos().empty());
}

TEST_F(ImpressaoRecibo, CabecalhoERodapeNaImpressoraDoSistema)
{
    Estacao(3, "Termica80", true, "N");
    shell::vCfg_NFeGeral_LogoMarca = "C:\\Mervan\\logo.bmp";
    shell::vEmpresa = "LOJA";
    shell::vPar_NomeFantasia = "MERCADO";
    std::string texto;
    ImpTexto_Cabecalho(nullptr, "01", "", texto, true, false, 40, "");
    EXPECT_EQ(texto.find("</zera>"), std::string::npos);
    EXPECT_EQ(texto.find("<bmp>"), std::string::npos);
    // Without the store block: from the name line straight to the date line.
    const std::vector<std::string> l = LinhasDoBloco(texto);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "<N>" + ImpTexto_Centralizar("MERCADO", 40) + "</N>");
    EXPECT_EQ(l[1], ImpTexto_Centralizar("Data:14/03/2026 Hora:09:05:07", 40));
    EXPECT_EQ(l[2], std::string(40, '-'));
    // The thermal printer starts with the reset and the logo.
    Estacao(3, "", true, "N");
    ImpTexto_Cabecalho(nullptr, "01", "", texto, true, false, 48, "");
    EXPECT_EQ(texto.rfind("</zera></ce><bmp>C:\\Mervan\\logo.bmp</bmp>\r\n", 0), 0u);
    EXPECT_EQ(ImpTexto_Condensado("x"), "<c>x</c>");
    Estacao(0, "", false, "S");
    shell::vCfg_NFCePrint_Windows = "";
    EXPECT_EQ(ImpTexto_Condensado("x"), "x");
}

} // namespace bibliotecaImpressoraTexto_teste
