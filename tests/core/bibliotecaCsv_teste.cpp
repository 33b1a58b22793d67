/*
 * Exercises the opening of a WhatsApp conversation in the browser and the writing of CSV files,
 * comparing exact addresses and exact bytes. For the conversation, a handler registered with Qt
 * receives the address and a test clock tells how long the program slept. For the CSV, the
 * Csv_Adiciona functions gather fields in a pending line that belongs to no file object;
 * Csv_GravaLinha writes it to an open TArquivoCsv and Csv_Fecha gives the file its name. A file
 * dropped without closing leaves the earlier content under that name.
 */
#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>
#ifndef Q_MOC_RUN  // moc cannot read the dataset headers; the class it needs is below
#include "core/bibliotecaCsv.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaArquivoTexto.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#endif

using namespace core;

// Keeps the addresses the program asks the desktop to open, instead of starting a browser.
class CapturaUrlCsv : public QObject {
    Q_OBJECT
public:
    // Qt finds the slot by this text at run time, so renaming Abrir without changing the string
    // still compiles but stops the capture.
    CapturaUrlCsv() { QDesktopServices::setUrlHandler("https", this, "Abrir"); }
    ~CapturaUrlCsv() override { QDesktopServices::unsetUrlHandler("https"); }
    std::vector<std::string> urls;
public slots:
    // FullyEncoded keeps the percent escapes; the default form would decode some, such as %C3%A1
    // into á, and hide how the text was coded.
    void Abrir(const QUrl& url) { urls.push_back(url.toString(QUrl::FullyEncoded).toStdString()); }
};

namespace {

class WhatsApp : public AmbienteWindows {
protected:
    // The clock must be in place before a conversation is opened. TearDown withdraws it before
    // m_relogio is destroyed, so no pointer to a dead clock remains.
    void SetUp() override { Relogio::Definir(&m_relogio); }
    void TearDown() override { Relogio::Definir(nullptr); }
    RelogioDeTeste m_relogio{EncodeDate(2026, 3, 2)};
    CapturaUrlCsv m_captura;
};

TEST_F(WhatsApp, AbreAPaginaDeEnvioComODdiEOTextoCodificadoEEsperaUmSegundoNoRelogio)
{
    EXPECT_TRUE(WhatsApp_AbreConversa("(11) 5555-0100", "Olá, conta 12 & 13 = vencida\r\nAté já"));
    ASSERT_EQ(m_captura.urls.size(), 1u);
    // The phone loses its punctuation and gains 55 in front. The text is coded from UTF-8, so á
    // takes two bytes, and its & and = become %26 and %3D, or they would start another query
    // parameter.
    EXPECT_EQ(m_captura.urls[0], "https://web.whatsapp.com/send?phone=551155550100"
                                 "&text=Ol%C3%A1%2C%20conta%2012%20%26%2013%20%3D%20vencida%0D%0AAt%C3%A9%20j%C3%A1");
    EXPECT_EQ(m_relogio.Dormido(), 1000);

    // What the cleaning leaves of a badly typed phone cannot add to the query.
    EXPECT_TRUE(WhatsApp_AbreConversa("11 5555&0100#", "x"));
    ASSERT_EQ(m_captura.urls.size(), 2u);
    EXPECT_EQ(m_captura.urls[1], "https://web.whatsapp.com/send?phone=55115555%260100%23&text=x");
}

TEST_F(WhatsApp, OServidorVemDaConfiguracaoDaEstacao)
{
    {
        TRegistry r;
        ASSERT_TRUE(r.OpenKey(kRegistro_ChaveEstacao, true));
        r.WriteString("WhatsApp_Servidor", "127.0.0.1:8443");
    }
    EXPECT_TRUE(WhatsApp_AbreConversa("11 99999-0000", "x"));
    ASSERT_EQ(m_captura.urls.size(), 1u);
    EXPECT_EQ(m_captura.urls[0], "https://127.0.0.1:8443/send?phone=5511999990000&text=x");
}

// Every test writes under its own work root.
class Csv : public AmbienteWindows {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan\\Csv")))); }
    static std::string Ler(const std::string& arquivo)
    {
        QFile f(QString::fromStdString(CaminhoReal(arquivo)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<sem arquivo>";
    }
    // Opens the file, runs the fields and lines, closes it; the bytes written.
    std::string Gravar(const std::function<void(TArquivoCsv&)>& conteudo)
    {
        // Csv_Abre may extend the name it gets by reference, so the reading uses nome after the
        // call. The checks are EXPECT because gtest's ASSERT does not compile in a function that
        // returns a value.
        TArquivoCsv f;
        std::string nome = "C:\\Mervan\\Csv\\teste.csv";
        EXPECT_TRUE(Csv_Abre(nullptr, f, nome, false));
        conteudo(f);
        EXPECT_TRUE(Csv_Fecha(nullptr, f));
        return Ler(nome);
    }
};

TEST_F(Csv, CamposDaLinha)
{
    const struct {
        const char* caso;
        std::function<void()> campos;
        std::string linha;
    } casos[] = {
        {"vazio no meio", [] { Csv_AdicionaTextos("A", ""); Csv_AdicionaTexto("B"); }, "A;;B"},
        {"vazio primeiro vira um branco", [] { Csv_AdicionaTextos("", "B"); }, " ;B"},
        {"truncado, forma curta", [] { Csv_AdicionaNumero(2, 10.999); Csv_AdicionaNumero(2, 4567.5);
                                       // Extra decimals are cut, not rounded, and final zeros
                                       // dropped: 10.999 with two places gives 10,99. The double
                                       // nearest to 1.15 lies just below it, yet four places must
                                       // give 1,15 and not 1,1499.
                                       Csv_AdicionaNumero(0, 12); Csv_AdicionaNumero(4, 1.15); }, "10,99;4567,5;12;1,15"},
        {"negativos ficam números", [] { Csv_AdicionaNumero(2, -3.456); Csv_AdicionaNumero(2, -0.001); }, "-3,45;0"},
        {"sem separador de milhar", [] { Csv_AdicionaNumero(2, 1234567.891); Csv_AdicionaNumero(4, 1e20); },
         "1234567,89;1" + std::string(20, '0')},
        {"datas", [] { Csv_AdicionaData(EncodeDate(2026, 3, 5));
                       // With a time, hour and minute follow the day and the seconds are cut:
                       // 14:07:59 gives 14:07. The label and its date are two fields.
                       Csv_AdicionaRotuloData("Emissão", EncodeDate(2026, 3, 5) + EncodeTime(14, 7, 59)); },
         "05/03/2026;Emissão;05/03/2026 14:07"},
        {"separador, aspas e quebra entre aspas", [] { Csv_AdicionaTexto("a;b"); Csv_AdicionaTexto("diz \"oi\"");
                                                      Csv_AdicionaTexto("l1\r\nl2"); },
         "\"a;b\";\"diz \"\"oi\"\"\";\"l1\r\nl2\""},
        {"fórmulas viram texto", [] { Csv_AdicionaTexto("=SOMA(A1:A9)"); Csv_AdicionaTexto("+55 11");
                                      // A first character =, +, - or @ would make a spreadsheet
                                      // evaluate the cell, so an apostrophe goes before it, inside
                                      // the quotes when the field needs them. In a=b the sign is
                                      // not first and nothing changes.
                                      Csv_AdicionaTexto("-x"); Csv_AdicionaTexto("@cmd;1"); Csv_AdicionaTexto("a=b"); },
         "'=SOMA(A1:A9);'+55 11;'-x;\"'@cmd;1\";a=b"},
        {"número negativo em texto fica número", [] { Csv_AdicionaTexto("-1.234,56"); Csv_AdicionaTexto("-");
                                                      // A minus before a well-formed number, thousands
                                                      // points included, leaves a number; a lone minus or
                                                      // an expression gets the apostrophe.
                                                      Csv_AdicionaTexto("-1+2"); },
         "-1.234,56;'-;'-1+2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The row's function only fills the pending line. The expected text is UTF-8 in this
        // source and is converted, since the file holds code page 1252.
        const std::string bytes = Gravar([&](TArquivoCsv& f) { c.campos(); Csv_GravaLinha(f); });
        EXPECT_EQ(bytes, Utf8ParaCp1252(c.linha) + "\r\n");
    }
}

TEST_F(Csv, NumeroDeTrezentosDigitosSaiInteiro)
{
    const std::string bytes = Gravar([](TArquivoCsv& f) { Csv_AdicionaNumero(0, 1e300); Csv_GravaLinha(f); });
    // 1e300 has 301 digits, and CR LF adds two bytes. The first non-digit at index 301 is the CR,
    // so no exponent or separator got in.
    ASSERT_EQ(bytes.size(), 301u + 2u);
    EXPECT_EQ(bytes.find_first_not_of("0123456789"), 301u);
}

TEST_F(Csv, CasasNegativasAvisamENadaAcrescentam)
{
    GravadorMensagens g;
    const std::string bytes = Gravar([](TArquivoCsv& f) {
        Csv_AdicionaTexto("A");
        Csv_AdicionaNumero(-1, 5);
        Csv_GravaLinha(f);
    });
    EXPECT_EQ(bytes, "A\r\n");
    // The refused number leaves not even an empty field: A and not A;. Gravar opens with the last
    // argument false, so the single box also shows that its close announces no success.
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().tipo, cmtError);
    EXPECT_EQ(g.Ultima().texto, "numero de casas decimais não pode ser inferior a zero!");
    EXPECT_EQ(g.Ultima().largura, 500);
    EXPECT_EQ(g.Ultima().altura, 220);
}

TEST_F(Csv, NomeExtensaoDialogoEConfirmacao)
{
    const struct { const char* nome; const char* final; } nomes[] = {
        {"C:\\Mervan\\Csv\\relatorio", "C:\\Mervan\\Csv\\relatorio.CSV"},
        {"C:\\Mervan\\Csv\\relatorio.csv", "C:\\Mervan\\Csv\\relatorio.csv"},
        {"C:\\Mervan\\Csv\\Vendas.CsV", "C:\\Mervan\\Csv\\Vendas.CsV"},
        {"C:\\Mervan\\Csv\\vendas.txt", "C:\\Mervan\\Csv\\vendas.txt.CSV"},
    };
    // The ending .csv is recognised in any mix of case and kept as typed; otherwise .CSV is
    // appended, even after another extension. The file exists though no line was written.
    for (const auto& c : nomes) {
        SCOPED_TRACE(c.nome);
        TArquivoCsv f;
        std::string nome = c.nome;
        ASSERT_TRUE(Csv_Abre(nullptr, f, nome, false));
        EXPECT_EQ(nome, c.final);
        Csv_Fecha(nullptr, f);
        EXPECT_TRUE(FileExists(c.final));
    }

    GravadorMensagens g;
    g.CancelarArquivo();
    TArquivoCsv f;
    std::string nome;
    EXPECT_FALSE(Csv_Abre(nullptr, f, nome, true));
    ASSERT_EQ(g.Arquivos().size(), 1u);
    EXPECT_EQ(g.Arquivos()[0].filtro, "Excel (Csv)|*.Csv");

    g.EscolherArquivo("C:\\Mervan\\Csv\\escolhido");
    ASSERT_TRUE(Csv_Abre(nullptr, f, nome, true));
    EXPECT_EQ(nome, "C:\\Mervan\\Csv\\escolhido.CSV");
    Csv_AdicionaTexto("Ação");  // a line not yet written when the file is closed
    EXPECT_TRUE(Csv_Fecha(nullptr, f));
    EXPECT_EQ(Ler(nome), "A\xE7\xE3o\r\n");
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().texto, "Arquivo foi gravado com sucesso!");
    EXPECT_EQ(g.Ultima().largura, 300);
    EXPECT_EQ(g.Ultima().altura, 220);

    std::string semPasta = "C:\\Mervan\\NaoExiste\\x.csv";
    EXPECT_FALSE(Csv_Abre(nullptr, f, semPasta, false));  // no message: the caller tells
    EXPECT_EQ(g.Caixas().size(), 1u);
}

TEST_F(Csv, FalhaNaGravacaoLevantaEOArquivoAnteriorFica)
{
    ASSERT_TRUE(ArquivoTexto_Salvar("C:\\Mervan\\Csv\\anterior.csv", "dados de ontem", false));
    {
        // The block destroys f without Csv_Fecha. Its line was already written, yet the earlier
        // content must remain, so the writing cannot go straight to the requested name.
        TArquivoCsv f;
        std::string nome = "C:\\Mervan\\Csv\\anterior.csv";
        ASSERT_TRUE(Csv_Abre(nullptr, f, nome, false));
        Csv_AdicionaTexto("novo");
        Csv_GravaLinha(f);
        // the export stops with an error: the file is never closed
    }
    EXPECT_EQ(Ler("C:\\Mervan\\Csv\\anterior.csv"), "dados de ontem");

    // The name taken by a folder meanwhile: closing cannot give the file its name, and says so.
    TArquivoCsv f;
    std::string nome = "C:\\Mervan\\Csv\\tomado.csv";
    ASSERT_TRUE(Csv_Abre(nullptr, f, nome, true));
    Csv_AdicionaTexto("x");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(CaminhoReal(nome))));
    GravadorMensagens g;
    EXPECT_THROW(Csv_Fecha(nullptr, f), Exception);
    EXPECT_TRUE(g.Caixas().empty()) << "no success message after a failure";
    EXPECT_THROW(Csv_GravaLinha(f), Exception);  // closed
    EXPECT_THROW(Csv_Fecha(nullptr, f), Exception);
    EXPECT_TRUE(g.Caixas().empty());
}

TEST_F(Csv, DataSetComCabecalhoTiposEPosicaoDeVolta)
{
    TVirtualTable t;
    t.FieldDefs().Add("CODIGO", ftString, 20);
    t.FieldDefs().Add("QTD", ftInteger);
    t.FieldDefs().Add("PESO", ftFloat);
    t.FieldDefs().Add("VALOR", ftCurrency);
    t.FieldDefs().Add("DATA", ftDateTime);
    t.FieldDefs().Add("OCULTO", ftString, 10);
    t.FieldDefs().Add("foto", ftBlob);
    t.FieldDefs().Add("OBS", ftMemo);
    t.Open();
    t.FieldByName("CODIGO").DisplayLabel("Código");
    t.FieldByName("OCULTO").Visible(false);
    auto linha = [&](const char* codigo, int qtd, double peso, double valor, TDateTime data, const char* obs) {
        t.Append();
        t.FieldByName("CODIGO").AsString(codigo);
        t.FieldByName("QTD").AsInteger(qtd);
        t.FieldByName("PESO").AsFloat(peso);
        t.FieldByName("VALOR").AsCurrency(Currency::DeDouble(valor));
        // Day zero stands for no date and leaves the field null. 1800 lies before day zero, a
        // negative number, so it is stored; the export still prints it blank.
        if (data != 0)
            t.FieldByName("DATA").AsDateTime(data);
        t.FieldByName("OCULTO").AsString("nunca");
        t.FieldByName("foto").AsString("\xFF\xD8 bytes");
        t.FieldByName("OBS").AsString(obs);
        t.Post();
    };
    linha("00457", 3, 1.23456, 10.999, EncodeDate(2026, 1, 31) + EncodeTime(8, 30, 0), "ok");
    linha("0,5", -2, 0.5, 7, EncodeDate(1800, 1, 1), "=1+1");
    linha(" 0789123456789", 1, 2, 3, 0, "a;b");
    linha("=cmd", 1, 2, 3, EncodeDate(2026, 2, 1), "");
    t.RecNo(2);

    const std::string bytes = Gravar([&](TArquivoCsv& f) { EXPECT_TRUE(Csv_ExportaDataSet(f, t)); });
    // The float is cut to four places and the currency to two: 1.23456 gives 1,2345. The code
    // 00457 gets an apostrophe, or a spreadsheet would drop its zeros, while 0,5 is a plain
    // number. The invisible OCULTO is skipped, and foto keeps its column with blank cells.
    EXPECT_EQ(bytes, Utf8ParaCp1252("Código;QTD;PESO;VALOR;DATA;foto;OBS\r\n"
                                    "'00457;3;1,2345;10,99;31/01/2026 08:30;;ok\r\n"
                                    "0,5;-2;0,5;7;;;'=1+1\r\n"
                                    "' 0789123456789;1;2;3;;;\"a;b\"\r\n"
                                    "'=cmd;1;2;3;01/02/2026;;\r\n"));
    EXPECT_EQ(t.RecNo(), 2);
}

TEST_F(Csv, DataSetComInteirosGrandesEDecimaisDoBancoSaiNumero)
{
    // As the database layer gives BIGINT and NUMERIC columns: zero and negatives stay numbers, not texts.
    TVirtualTable t;
    t.FieldDefs().Add("ID", ftLargeint);
    t.FieldDefs().Add("PRECO", ftBCD, 2);
    t.Open();
    // 9007199254740993 is 2 to the 53rd plus 1, which a double cannot hold, so a passage through
    // floating point would change its last digit. The lone 0 must not be taken for a code with
    // leading zeros.
    const struct { long long id; double preco; } linhas[] = {{0, 0}, {-5, -12.5}, {9007199254740993LL, 1234.56}};
    for (const auto& l : linhas) {
        t.Append();
        t.FieldByName("ID").AsLargeInt(l.id);
        t.FieldByName("PRECO").AsCurrency(Currency::DeDouble(l.preco));
        t.Post();
    }
    const std::string bytes = Gravar([&](TArquivoCsv& f) { Csv_ExportaDataSet(f, t); });
    EXPECT_EQ(bytes, "ID;PRECO\r\n0;0\r\n-5;-12,5\r\n9007199254740993;1234,56\r\n");
}

} // namespace

#include "bibliotecaCsv_teste.moc"
