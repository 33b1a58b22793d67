#include "pagamentos/uFrmVendas_PIX.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaSenha.h"
#include "pagamentos/GanchosPixDeTeste.h"
#include "pagamentos/LeitorQrCode.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include <QPointer>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace pagamentos;

namespace uFrmVendas_PIX_teste {

Currency C(const char* t) { return Currency::Ler(t); }

// The CRC-16/CCITT-FALSE of the BR Code, written out here bit by bit to check the program's.
unsigned CrcDeReferencia(const std::string& t)
{
    unsigned crc = 0xFFFF;
    for (unsigned char c : t) {
        crc ^= unsigned(c) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) & 0xFFFF : (crc << 1) & 0xFFFF;
    }
    return crc;
}

// The EMV fields of a payload (id, value), read by their lengths; a field that runs past the end fails.
std::vector<std::pair<std::string, std::string>> Campos(const std::string& t)
{
    std::vector<std::pair<std::string, std::string>> r;
    for (size_t i = 0; i < t.size();) {
        EXPECT_LE(i + 4, t.size()) << t;
        if (i + 4 > t.size())
            break;
        const size_t n = std::stoul(t.substr(i + 2, 2));
        EXPECT_LE(i + 4 + n, t.size()) << t;
        r.emplace_back(t.substr(i, 2), t.substr(i + 4, n));
        i += 4 + n;
    }
    return r;
}

std::string Valor(const std::vector<std::pair<std::string, std::string>>& campos, const std::string& id)
{
    for (const auto& [i, v] : campos)
        if (i == id)
            return v;
    return "<nenhum>";
}

// The payload follows the BR Code rules: fields in order, the CRC over everything up to "6304".
void ConferirBrCode(const std::string& payload)
{
    ASSERT_GE(payload.size(), 8u);
    const auto campos = Campos(payload);
    std::vector<std::string> ids;
    for (const auto& c : campos)
        ids.push_back(c.first);
    std::vector<std::string> esperados = {"00", "01", "26", "52", "53"};
    if (Valor(campos, "54") != "<nenhum>")
        esperados.push_back("54");
    for (const char* id : {"58", "59", "60", "62", "63"})
        esperados.push_back(id);
    EXPECT_EQ(ids, esperados) << payload;
    EXPECT_LE(Valor(campos, "59").size(), 25u);
    EXPECT_LE(Valor(campos, "60").size(), 15u);
    char crc[5];
    std::snprintf(crc, sizeof crc, "%04X", CrcDeReferencia(payload.substr(0, payload.size() - 4)));
    EXPECT_EQ(payload.substr(payload.size() - 8), std::string("6304") + crc);
}

TEST(Pix_BrCode, CrcDeReferenciaDoPadrao)
{
    EXPECT_EQ(CrcDeReferencia("123456789"), 0x29B1u);
    EXPECT_EQ(core::Crc16Pix("123456789"), 0x29B1);
}

TEST(Pix_BrCode, ExemploDoPedido2401Parcela2)
{
    const std::string p = Pix_Payload("loja@exemplo.com.br", "2401", "2", C("10,50"), "Mercado Bom Preço", "Goiânia");
    ConferirBrCode(p);
    EXPECT_EQ(p.substr(0, 12), "000201010212");
    const auto campos = Campos(p);
    const auto conta = Campos(Valor(campos, "26"));
    ASSERT_EQ(conta.size(), 3u);
    EXPECT_EQ(conta[0], (std::pair<std::string, std::string>{"00", "br.gov.bcb.pix"}));
    EXPECT_EQ(conta[1], (std::pair<std::string, std::string>{"01", "loja@exemplo.com.br"}));
    EXPECT_EQ(conta[2], (std::pair<std::string, std::string>{"02", "Recebimento de venda 2401/2"}));
    EXPECT_NE(p.find("540510.50"), std::string::npos);
    EXPECT_EQ(Valor(campos, "52"), "0000");
    EXPECT_EQ(Valor(campos, "53"), "986");
    EXPECT_EQ(Valor(campos, "58"), "BR");
    EXPECT_EQ(Valor(campos, "59"), "Mercado Bom Preco");  // accents made plain, length of the plain text
    EXPECT_EQ(Valor(campos, "60"), "Goiania");
    EXPECT_EQ(Valor(campos, "62"), "0503***");
}

TEST(Pix_BrCode, ValorNomeECidade)
{
    const struct {
        const char* caso;
        Currency valor;
        const char* nome;
        const char* cidade;
        const char* campo54;
        const char* campo59;
        const char* campo60;
    } casos[] = {
        {"sem valor, sem campo 54", Currency(), "Loja", "Rio", "<nenhum>", "Loja", "Rio"},
        {"valor cortado, nao arredondado", C("10,559"), "Loja", "Rio", "10.55", "Loja", "Rio"},
        {"milhares sem separador", C("1234,5"), "Loja", "Rio", "1234.50", "Loja", "Rio"},
        {"nome cortado em 25", C("1"), "Comércio de Alimentos Ribeirão Ltda", "São José dos Campos", "1.00",
         "Comercio de Alimentos Rib", "Sao Jose dos Ca"},
        {"acentos contam como letras simples", C("1"), "Ação Ótica Ímpar", "Jaú", "1.00", "Acao Otica Impar", "Jau"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string p = Pix_Payload("chave@loja.com.br", "7", "1", c.valor, c.nome, c.cidade);
        ConferirBrCode(p);
        const auto campos = Campos(p);
        EXPECT_EQ(Valor(campos, "54"), c.campo54);
        EXPECT_EQ(Valor(campos, "59"), c.campo59);
        EXPECT_EQ(Valor(campos, "60"), c.campo60);
    }
}

// Names and cities as stores type them: what is left is printable ASCII, within 25 and 15 bytes, and the payload
// read back by its byte lengths closes with the CRC of its bytes.
TEST(Pix_BrCode, NomesECidadesHostis)
{
    const struct {
        const char* caso;
        std::string nome, cidade;
        const char* campo59;
        const char* campo60;
    } casos[] = {
        {"ordinais", "LOJA Nº 1 E 2ª FILIAL", "Pôrto Nº 2", "LOJA No 1 E 2a FILIAL", "Porto No 2"},
        {"apostrofo curvo", "Mirassol d’Oeste Calçados", "Mirassol d’Oeste", "Mirassol d'Oeste Calcados",
         "Mirassol d'Oest"},
        {"eñe e travessao", "Peña & Hijos – Ltda", "Ñuñoa", "Pena & Hijos - Ltda", "Nunoa"},
        {"aspas curvas", "Bar “do Zé”", "Itú", "Bar \"do Ze\"", "Itu"},
        {"emoji some", "Pizzaria 🍕 Bella", "🏖 Ubatuba", "Pizzaria Bella", "Ubatuba"},
        {"tabulacao e espaco duro", "\tLoja\t\tCentro\u00a0 ", " São\u00a0Paulo\n", "Loja Centro", "Sao Paulo"},
        {"ligaduras e outras latinas", "Œuvre Æther Łódź ß", "Kraków", "OEuvre AEther Lodz ss", "Krakow"},
        // Letters of two bytes each: cut after folding, by bytes, to 25 and 15.
        {"longo de varios bytes", "Ótica Ótima Ação Ímpar Éden Ltda", "Ribeirão das Neves",
         "Otica Otima Acao Impar Ed", "Ribeirao das Ne"},
        // A cut that ends on a blank leaves no blank at the end.
        {"corte num espaco", "Mercado Bom Preco Grande Vila", "Campos do Jordão", "Mercado Bom Preco Grande",
         "Campos do Jorda"},
        {"bytes que nao sao UTF-8", "Loja \xE9\xFF Boa", "Tatu\xC3", "Loja Boa", "Tatu"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string p = Pix_Payload("chave@loja.com.br", "7", "1", C("12,34"), c.nome, c.cidade);
        for (const char k : p)
            EXPECT_TRUE(k >= 0x20 && k < 0x7F) << "byte " << int(static_cast<unsigned char>(k)) << " in " << p;
        ConferirBrCode(p);
        const auto campos = Campos(p);
        EXPECT_EQ(Valor(campos, "59"), c.campo59);
        EXPECT_EQ(Valor(campos, "60"), c.campo60);
    }
    // Nothing the PIX takes: the user is told which, and no payload is made.
    for (const auto& [nome, cidade, qual] : {std::tuple{"🍕🍕", "Rio", "o nome"}, std::tuple{"Loja", " \t ", "a cidade"}}) {
        try {
            Pix_Payload("chave@loja.com.br", "7", "1", C("1"), nome, cidade);
            ADD_FAILURE() << "a payload without " << qual;
        } catch (const EPixBrCode& e) {
            EXPECT_NE(e.Message().find(qual), std::string::npos) << e.Message();
        }
    }
}

// The key as the store typed it, by its kind, in field 26/01 of a payload read back by its byte lengths and closed
// by its CRC; a key that fits no kind makes no payload and says so.
TEST(Pix_BrCode, ChavePorTipo)
{
    const struct { const char* caso; const char* digitada; const char* chave; } casos[] = {
        {"e-mail com brancos e maiusculas", " LOJA@Exemplo.COM.BR ", "loja@exemplo.com.br"},
        {"CPF formatado", "123.456.789-09", "12345678909"},
        {"CNPJ formatado", "11.222.333/0001-81", "11222333000181"},
        {"CNPJ em digitos", "11222333000181", "11222333000181"},
        {"celular formatado", "(62) 99999-0000", "+5562999990000"},
        {"celular em digitos", "62999990000", "+5562999990000"},
        {"fixo com o pais", "+55 11 3000-0000", "+551130000000"},
        {"celular com 55 sem o mais", "5562999990000", "+5562999990000"},
        {"aleatoria como o banco deu", " 123e4567-E89b-12d3-a456-426614174000", "123e4567-E89b-12d3-a456-426614174000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Pix_Chave(c.digitada), c.chave);
        const std::string p = Pix_Payload(c.digitada, "2401", "2", C("10,50"), "Loja", "Rio");
        ConferirBrCode(p);
        const auto conta = Campos(Valor(Campos(p), "26"));
        ASSERT_EQ(conta.size(), 3u);
        EXPECT_EQ(conta[1], (std::pair<std::string, std::string>{"01", c.chave}));
    }
    const struct { const char* caso; const char* digitada; const char* texto; } recusadas[] = {
        {"vazia", "  ", "A loja não tem chave PIX cadastrada."},
        {"CPF com digito errado", "123.456.789-00", "não é um CPF, CNPJ, telefone, e-mail ou chave aleatória"},
        {"CNPJ com digito errado", "11.222.333/0001-80", "não é um CPF"},
        {"telefone sem DDD", "99999-0000", "não é um CPF"},
        {"outro pais", "+1 202 555 0100", "não é um CPF"},
        {"e-mail sem dominio", "loja@", "não é um CPF"},
        {"e-mail com dois arrobas", "a@b@c.com", "não é um CPF"},
        {"texto", "chave da loja", "não é um CPF"},
    };
    for (const auto& c : recusadas) {
        SCOPED_TRACE(c.caso);
        try {
            Pix_Payload(c.digitada, "2401", "2", C("10,50"), "Loja", "Rio");
            ADD_FAILURE() << "a payload of the key " << c.digitada;
        } catch (const EPixBrCode& e) {
            EXPECT_NE(e.Message().find(c.texto), std::string::npos) << e.Message();
        }
    }
}

// The description of field 26/02 in the characters the BR Code takes, like the name and city; an amount that
// would be written 0.00 (or below zero) makes no payload.
TEST(Pix_BrCode, DescricaoSimplesEValorDePeloMenosUmCentavo)
{
    const std::string p = Pix_Payload("loja@exemplo.com.br", "ÁGUA–01", "2\u00a0", C("0,01"), "Loja", "Rio");
    ConferirBrCode(p);
    for (const char k : p)
        EXPECT_TRUE(k >= 0x20 && k < 0x7F) << p;
    EXPECT_EQ(Campos(Valor(Campos(p), "26"))[2].second, "Recebimento de venda AGUA-01/2");
    EXPECT_EQ(Valor(Campos(p), "54"), "0.01");
    for (const char* valor : {"0,0099", "0,0001", "-5"}) {
        SCOPED_TRACE(valor);
        try {
            Pix_Payload("loja@exemplo.com.br", "7", "1", C(valor), "Loja", "Rio");
            ADD_FAILURE() << "a payload of " << valor;
        } catch (const EPixBrCode& e) {
            EXPECT_NE(e.Message().find("pelo menos R$ 0,01"), std::string::npos) << e.Message();
        }
    }
}

TEST(Pix_BrCode, CampoDeMaisDe99CaracteresERecusado)
{
    // A long e-mail key with the description makes the account field pass 99 characters.
    const std::string chave(60, 'a');
    try {
        Pix_Payload(chave + "@exemplo.com.br", "1234567890", "12", C("1"), "Loja", "Rio");
        FAIL() << "aceitou um campo 26 longo demais";
    } catch (const EPixBrCode& e) {
        EXPECT_NE(e.Message().find("campo 26"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("99"), std::string::npos) << e.Message();
    }
    EXPECT_THROW(Pix_Campo("02", std::string(100, 'x')), EPixBrCode);
    EXPECT_EQ(Pix_Campo("02", std::string(99, 'x')).substr(0, 4), "0299");
}

TEST(Pix_BrCode, ImagemDoQrCodeLidaDeVoltaDaOPayload)
{
    const std::string p = Pix_Payload("+5562999990000", "2401", "2", C("10,50"), "Loja", "Goiania");
    const QImage img = Pix_QrCodeImagem(p);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), img.height());
    // One pixel per module and a quiet zone of one module: the corners are white, the finder's corner black.
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(LerQrCodes(img), std::vector<std::string>{p});
    EXPECT_TRUE(Pix_QrCodeImagem("").isNull());
}

// ---- Receipts.

class PixRecibos : public AmbienteWindows {
protected:
    void SetUp() override
    {
        shell::vCfg_LOJA = "1";
        shell::vLoja01_RAZAO_SOCIAL[1] = "Mercado Bom Preço";
        shell::vLoja01_CIDADE[1] = "Goiânia";
        shell::vLojaPar_ChavePIX = "loja@exemplo.com.br";
        shell::vCfg_NFePrint_Drive = 1;
        shell::vCfg_COPIAS_ORCAMENTO = 1;
        PixGanchos().NFCePrint_ImprimirLista = [](TForm*, const std::string& loja, const std::vector<std::string>& l,
                                                  int copias) {
            lojas.push_back(loja);
            for (int i = 0; i < copias; ++i)
                ImpressoraRecibo_Atual().Imprimir(l);
            return true;
        };
        TefGanchos().ImpTexto_Cabecalho = [](TForm*, const std::string& loja, const std::string& titulo,
                                             std::string& texto, bool, bool, int w, const std::string&) {
            texto = "CABECALHO " + loja + " " + std::to_string(w) + "\r\n" + titulo;
        };
        TefGanchos().ImpTexto_Negrito = [](const std::string& t) { return "<N>" + t + "</N>"; };
    }

    std::string Payload(const std::vector<std::string>& linhas)
    {
        for (const std::string& l : linhas)
            if (l.rfind("</ce><qrcode>", 0) == 0)
                return l.substr(13, l.size() - 13 - 14);
        return "<nenhum>";
    }

    GanchosPixDeTeste ganchos;
    GravadorMensagens gravador;
    TImpressoraReciboEmuladorEscopo impressora;
    static inline std::vector<std::string> lojas;
};

TEST_F(PixRecibos, ReciboDoPedidoNaImpressoraTermica)
{
    shell::vCfg_COPIAS_ORCAMENTO = 2;
    lojas.clear();
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCode(nullptr, true, "2401", "2", C("1234,5"), false));
    ASSERT_EQ(impressora->Trabalhos().size(), 2u);
    const std::vector<std::string>& l = impressora->Trabalhos()[0];
    const std::string payload = Pix_Payload("loja@exemplo.com.br", "2401", "2", C("1234,5"), "Mercado Bom Preço",
                                            "Goiânia");
    EXPECT_EQ(l, (std::vector<std::string>{"CABECALHO 1 48", "Autorização do PIX",
                                           "Autorização:2401/2 Valor:<N>R$ 1.234,50</N>",
                                           "<qrcode_largura>6</qrcode_largura>",
                                           "</ce><qrcode>" + payload + "</qrcode></ae>",
                                           "<CE>Chave: loja@exemplo.com.br</CE>",
                                           "<CE>Apresente o comprovante do pagamento</CE>"}));
    EXPECT_EQ(lojas, (std::vector<std::string>{"1"}));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(FrmVendas_PIX, nullptr);
}

TEST_F(PixRecibos, ReciboDoPayloadDoServicoSemChave)
{
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCodeStr(nullptr, true, "TX99", "00020126PAYLOAD", C("5"), false));
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const std::vector<std::string>& l = impressora->Trabalhos()[0];
    EXPECT_EQ(l.at(2), "Autorização:TX99 Valor:<N>R$ 5,00</N>");
    EXPECT_EQ(Payload(l), "00020126PAYLOAD");
    EXPECT_EQ(l.back(), "<CE>Apresente o comprovante do pagamento</CE>");
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.find("Chave") != s.npos; }), 0);
}

TEST_F(PixRecibos, QuandoNadaSaiEQuandoSoSePergunta)
{
    // Printing off, or no store key: nothing, and true.
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCode(nullptr, false, "1", "1", C("1"), true));
    shell::vLojaPar_ChavePIX.clear();
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCode(nullptr, true, "1", "1", C("1"), true));
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCodeStr(nullptr, true, "TX", "P", C("1"), true));
    EXPECT_TRUE(impressora->Trabalhos().empty());
    EXPECT_TRUE(gravador.Caixas().empty());

    // No copies: nothing printed.
    shell::vLojaPar_ChavePIX = "chave@loja.com.br";
    shell::vCfg_COPIAS_ORCAMENTO = 0;
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCode(nullptr, true, "1", "1", C("1"), false));
    EXPECT_TRUE(impressora->Trabalhos().empty());

    // No receipt printer kind: nothing printed, the question still asked until "Sim".
    shell::vCfg_COPIAS_ORCAMENTO = 1;
    shell::vCfg_NFePrint_Drive = 0;
    gravador.Responder(core::tmbNao).Responder(core::tmbSim);
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCode(nullptr, true, "2401", "3", C("7,5"), true));
    EXPECT_TRUE(impressora->Trabalhos().empty());
    ASSERT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "PIX Autorização:2401/3\r\n Valor: R$ 7,50\r\n\r\nFoi impresso comprovante?");
    EXPECT_EQ(gravador.Caixas()[0].largura, 400);
}

TEST_F(PixRecibos, NaoNaPerguntaImprimeDeNovo)
{
    gravador.Responder(core::tmbNao).Responder(core::tmbSim);
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCodeStr(nullptr, true, "TX1", "P1", C("2"), true));
    EXPECT_EQ(impressora->Trabalhos().size(), 2u);
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>(2, "PIX Autorização:TX1\r\n Valor: R$ 2,00\r\n\r\n"
                                                              "Foi impresso comprovante?")));
}

TEST_F(PixRecibos, ChaveLongaDemaisNaoImprimeEAvisa)
{
    shell::vLojaPar_ChavePIX = std::string(70, 'k') + "@exemplo.com.br";
    EXPECT_FALSE(TFrmVendas_PIX::ImprimirQrCode(nullptr, true, "2401", "2", C("1"), true));
    EXPECT_TRUE(impressora->Trabalhos().empty());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Caixas()[0].texto.find("campo 26 ficaria com 138 caracteres (o máximo é 99)"), std::string::npos)
        << gravador.Caixas()[0].texto;
    EXPECT_EQ(FrmVendas_PIX, nullptr);
}

TEST_F(PixRecibos, ImpressoraDoSistemaImprimeORelatorioComOQrCode)
{
    const std::string pasta = Temporaria() + "/impressoes";
    QR_ImpressaoDesviar(pasta);
    struct Volta {
        ~Volta() { QR_ImpressaoDesviar(""); }
    } volta;
    PixGanchos().NFCePrint_ImpressoraWindows = [] { return std::string("Recibos"); };
    // The test's own form, so that its report can be read after the print (the release waits for the events).
    core::Form_CriarSeNil(FrmVendas_PIX, 3);
    QPointer<QWidget> vivo = FrmVendas_PIX->Widget();
    TFrmVendas_PIX* f = FrmVendas_PIX;
    f->RLReport1->PrinterSettings().PrinterName = "Outra";
    f->RLReport1->PrinterSettings().Copies = 3;
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCode(nullptr, true, "2401", "2", C("10,5"), false));
    EXPECT_TRUE(impressora->Trabalhos().empty());
    EXPECT_TRUE(std::filesystem::exists(pasta + "/impressao-1.pdf"));
    ASSERT_TRUE(vivo);
    EXPECT_EQ(f->RLReport1->PrinterSettings().PrinterName, "Outra");
    EXPECT_EQ(f->RLReport1->PrinterSettings().Copies, 3);
    EXPECT_EQ(f->RLRichText1->Lines().Text(), "CABECALHO 1 48\r\nAutorização do PIX\r\nAutorização:2401/2\r\n"
                                               "Valor:R$ 10,50\r\n");
    EXPECT_GT(f->RLImage1->Top(), f->RLRichText1->Top());
    EXPECT_EQ(f->RLRichText2->Top(), f->RLImage1->Top() + 92);
    const QImage pagina = QR_ImagemDaPagina(f->RLReport1->Documento(), 0, 4);
    const std::string payload =
        Pix_Payload("loja@exemplo.com.br", "2401", "2", C("10,5"), "Mercado Bom Preço", "Goiânia");
    EXPECT_EQ(LerQrCodes(pagina, 1), std::vector<std::string>{payload});
    delete f;
}

// ---- The receipts of an order's installments, on a real database.

class PixRecibosDoPedido : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "1";
        shell::vLoja01_RAZAO_SOCIAL[1] = "Mercado Bom Preço";
        shell::vLoja01_CIDADE[1] = "Goiânia";
        shell::vLojaPar_ChavePIX = "chave@exemplo.com";
        shell::vCfg_NFePrint_Drive = 1;
        shell::vCfg_COPIAS_ORCAMENTO = 1;
        PixGanchos().NFCePrint_ImprimirLista = [](TForm*, const std::string&, const std::vector<std::string>& l, int) {
            ImpressoraRecibo_Atual().Imprimir(l);
            return true;
        };
        for (const char* sql : {
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('01', 'DINHEIRO', 1)",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('09', 'PIX', 110)",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('10', 'PIX API', 111)",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('001', '01', 'A VISTA', 1)",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('001', '99', 'VARIAS', 99)",
                 "insert into PEDI01 (PEDIDO, TIPO, CODAREA, CONDICAO) values ('1000', '1', '001', '01')",
                 "insert into PEDI01 (PEDIDO, TIPO, CODAREA, CONDICAO) values ('2000', '1', '001', '99')",
             })
            mestre->Escrever(sql);
        for (const char* pedido : {"1000", "2000"}) {
            const struct { const char* parcela; const char* doc; const char* valor; } parcelas[] = {
                {"1", "09", "10"}, {"2", "01", "5"}, {"3", "09", "20"}, {"4", "10", "7"}, {"5", "09", "30"}};
            for (const auto& p : parcelas)
                mestre->Escrever(std::string("insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('") +
                                 pedido + "', '" + p.parcela + "', '" + p.doc + "', " + p.valor + ")");
        }
    }

    std::vector<std::string> Autorizacoes()
    {
        std::vector<std::string> r;
        for (const auto& t : impressora->Trabalhos())
            r.push_back(t.at(0));
        return r;
    }

    GanchosPixDeTeste ganchos;
    TImpressoraReciboEmuladorEscopo impressora;
};

TEST_F(PixRecibosDoPedido, UmaFormaSomaAsParcelasNaPrimeira)
{
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCodeQ(nullptr, true, shell::DMMaster->Consulta, "1000"));
    EXPECT_EQ(Autorizacoes(), (std::vector<std::string>{"Autorização:1000/1 Valor:R$ 60,00"}));
    EXPECT_EQ(gravador.Textos(),
              (std::vector<std::string>{"PIX Autorização:1000/1\r\n Valor: R$ 60,00\r\n\r\nFoi impresso comprovante?"}));
    EXPECT_FALSE(shell::DMMaster->Consulta.Active());
}

TEST_F(PixRecibosDoPedido, VariasFormasUmReciboPorParcelaEOQueNaoSaiPara)
{
    gravador.Responder(core::tmbSim).Responder(core::tmbSim).Responder(core::tmbSim);
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCodeQ(nullptr, true, shell::DMMaster->Consulta, "2000"));
    EXPECT_EQ(Autorizacoes(), (std::vector<std::string>{"Autorização:2000/1 Valor:R$ 10,00",
                                                        "Autorização:2000/3 Valor:R$ 20,00",
                                                        "Autorização:2000/5 Valor:R$ 30,00"}));
    // An order number with a quote is a value, never SQL.
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCodeQ(nullptr, true, shell::DMMaster->Consulta, "20'0"));
    EXPECT_EQ(impressora->Trabalhos().size(), 3u);
    EXPECT_TRUE(TFrmVendas_PIX::ImprimirQrCodeQ(nullptr, false, shell::DMMaster->Consulta, "2000"));
    EXPECT_EQ(impressora->Trabalhos().size(), 3u);
}

TEST_F(PixRecibos, FalhaDaImpressoraDoSistemaPassaAdianteEVoltaAImpressora)
{
    PixGanchos().NFCePrint_ImpressoraWindows = [] { return std::string("Impressora que nao existe"); };
    core::Form_CriarSeNil(FrmVendas_PIX, 3);
    TFrmVendas_PIX* f = FrmVendas_PIX;
    f->RLReport1->PrinterSettings().PrinterName = "Outra";
    EXPECT_THROW(TFrmVendas_PIX::ImprimirQrCodeStr(nullptr, true, "TX", "PAYLOAD", C("1"), true), Exception);
    EXPECT_EQ(FrmVendas_PIX, nullptr);
    EXPECT_EQ(f->RLReport1->PrinterSettings().PrinterName, "Outra");
    EXPECT_EQ(f->RLReport1->PrinterSettings().Copies, 1);
    EXPECT_TRUE(gravador.Caixas().empty());  // the question comes only after a print
    delete f;
}

} // namespace uFrmVendas_PIX_teste
