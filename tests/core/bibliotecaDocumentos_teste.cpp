#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>
#include <memory>

using namespace core;

TEST(CnpjValido, DigitosEAlfanumerico)
{
    const struct { const char* cnpj; bool valido; } casos[] = {
        {"", true},                          // an empty CNPJ is left to the required-field check
        {"11222333000181", true},
        {"11.222.333/0001-81", true},
        {"11222333000262", true},            // another establishment of the same company
        {"00000000000191", true},
        {"112223330001810", true},           // characters after the 14th are not looked at
        {"11222333000182", false},           // second check digit off by one
        {"11222333000191", false},           // first check digit off
        {"1122233300018", false},            // 13 characters
        {"00000000000000", false},           // equal digits add up right but are no CNPJ
        {"99999999999999", false},
        {"12ABC34501DE35", true},            // the revenue's alphanumeric example
        {"12.ABC.345/01DE-35", true},
        {"A1B2C3D4E5F668", true},
        {"12ABC34501DE36", false},
        {"12abc34501de35", false},           // the letters are capitals
        {"12ABC34501DEAB", false},           // the check digits stay numeric
        {"1122233300018X", false},           // a letter where a digit must be: false, never an exception
        {"11222333#00181", false},
        {"11222333Ç00181", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cnpj);
        EXPECT_EQ(CnpjValido(nullptr, c.cnpj, false), c.valido);
    }
}

TEST(CnpjValido, MensagemComONumeroFormatado)
{
    GravadorMensagens g;
    std::unique_ptr<TForm> form(new TForm(nullptr));
    EXPECT_FALSE(CnpjValido(form.get(), "12 ABC 345 01DE 36", true));
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().tipo, cmtInformation);
    EXPECT_EQ(g.Ultima().texto, "O CNPJ \"12.ABC.345/01DE-36\" é inválido !");
    EXPECT_EQ(g.Ultima().largura, 350);
    EXPECT_EQ(g.Ultima().altura, 220);
    EXPECT_TRUE(form->Enabled());

    g.Esquecer();
    EXPECT_FALSE(CnpjValido(nullptr, "1122233300018X", true));
    EXPECT_EQ(g.Textos(), std::vector<std::string>{"O CNPJ \"11.222.333/0001-8X\" é inválido !"});
    g.Esquecer();
    EXPECT_TRUE(CnpjValido(nullptr, "11222333000181", true));
    EXPECT_FALSE(CnpjValido(nullptr, "11222333000182", false));
    EXPECT_TRUE(g.Caixas().empty());
}

TEST(CpfValido, DigitosELetras)
{
    const struct { const char* cpf; bool valido; } casos[] = {
        {"", true},
        {"52998224725", true},
        {"529.982.247-25", true},
        {"111.444.777-35", true},
        {"00000000191", true},
        {"529982247251", true},              // characters after the 11th are not looked at
        {"52998224726", false},
        {"52998224715", false},
        {"5299822472", false},               // 10 digits
        {"11111111111", false},              // equal digits
        {"00000000000", false},
        {"5299822A725", false},              // a letter: false, never an exception
        {"529982247AB", false},
        {"ABCDEFGHIJK", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cpf);
        EXPECT_EQ(CpfValido(nullptr, c.cpf, false), c.valido);
    }
}

TEST(CpfValido, MensagemFormataOTextoDoChamador)
{
    GravadorMensagens g;
    EXPECT_FALSE(CpfValido(nullptr, "529 982 247-26", true));
    EXPECT_FALSE(CpfValido(nullptr, "5299822A725", true));
    EXPECT_EQ(g.Textos(), (std::vector<std::string>{"O CPF \"529.982.247-26\" é inválido !",
                                                     "O CPF \"529.982.2A7-25\" é inválido !"}));
    EXPECT_EQ(g.Ultima().largura, 350);
}

TEST(CnpjCpfValido, PeloTamanho)
{
    GravadorMensagens g;
    EXPECT_TRUE(CnpjCpfValido(nullptr, "11.222.333/0001-81", true));
    EXPECT_TRUE(CnpjCpfValido(nullptr, "529.982.247-25", true));
    EXPECT_TRUE(CnpjCpfValido(nullptr, "12.ABC.345/01DE-35", true));
    EXPECT_TRUE(g.Caixas().empty());

    EXPECT_FALSE(CnpjCpfValido(nullptr, "", true));  // unlike CnpjValido, the empty text is refused
    EXPECT_FALSE(CnpjCpfValido(nullptr, "123.456.789-012", true));
    EXPECT_FALSE(CnpjCpfValido(nullptr, "52998224726", true));
    EXPECT_EQ(g.Textos(), (std::vector<std::string>{"O numero \"\" não é um Cnpj ou Cpf válido!",
                                                     "O numero \"123.456.789-012\" não é um Cnpj ou Cpf válido!",
                                                     "O CPF \"529.982.247-26\" é inválido !"}));
    EXPECT_FALSE(CnpjCpfValido(nullptr, "5299822A725", false));
}

TEST(FormataCnpjCpf, LimpaEFormata)
{
    EXPECT_EQ(LimpaCnpj(" 11.222.333/0001-81 "), "11222333000181");
    EXPECT_EQ(LimpaCnpj("12.ABC.345/01DE-35"), "12ABC34501DE35");
    EXPECT_EQ(LimpaCpf("529.982.247-25"), "52998224725");
    EXPECT_EQ(LimpaCpf("11/222"), "11/222");  // the slash belongs to the CNPJ only
    EXPECT_EQ(LimpaCnpjCpf("11.222.333/0001-81"), "11222333000181");

    EXPECT_EQ(FormataCnpj("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(FormataCnpj("12ABC34501DE35"), "12.ABC.345/01DE-35");
    EXPECT_EQ(FormataCnpj(""), "");
    EXPECT_EQ(FormataCpf("52998224725"), "529.982.247-25");
    EXPECT_EQ(FormataCpf(" "), "");

    EXPECT_EQ(FormataCnpjCpf("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(FormataCnpjCpf("52998224725"), "529.982.247-25");
    EXPECT_EQ(FormataCnpjCpf("12ABC34501DE35"), "12.ABC.345/01DE-35");
    EXPECT_EQ(FormataCnpjCpf("123.456.789.012"), "123456789012");  // 12 digits: only stripped
}

TEST(MesmaRaizCnpj, OsOitoPrimeiros)
{
    EXPECT_TRUE(MesmaRaizCnpj("11.222.333/0001-81", "11222333000262"));
    EXPECT_FALSE(MesmaRaizCnpj("11222333000181", "11222334000181"));
    EXPECT_TRUE(MesmaRaizCnpj("12.ABC.345/01DE-35", "12ABC345000199"));
}

// One real number of each state (the states' own published examples where there are) and the same with the
// last digit changed (the check digit of a rural producer of SP, whose last three digits are not checked).
TEST(InscricaoEstadualValida, UmaDeCadaEstado)
{
    const struct { const char* uf; const char* ie; const char* errada = nullptr; } casos[] = {
        {"AC", "01.004.823/001-12"}, {"AL", "240000048"},        {"AM", "99.999.999-0"},
        {"AP", "030123459"},         {"BA", "123456-63"},         {"BA", "1000003-06"},
        {"CE", "06000001-5"},        {"DF", "07300001001-09"},    {"ES", "999.999.99-0"},
        {"GO", "10.987.654-7"},      {"MA", "12000038-5"},        {"MG", "062.307.904/0081"},
        {"MS", "28315587-6"},        {"MT", "0013000001-9"},      {"PA", "15-999999-5"},
        {"PB", "06000001-5"},        {"PE", "0321418-40"},        {"PE", "18.1.001.0000004-9"},
        {"PI", "012345679"},         {"PR", "12345678-50"},       {"RJ", "99.999.99-3"},
        {"RN", "20.040.040-1"},      {"RN", "20.0.040.040-0"},    {"RO", "0000000062521-3"},
        {"RO", "101.62521-3"},       {"RR", "24006628-1"},        {"RS", "224/3658792"},
        {"SC", "251.040.852"},       {"SE", "27123456-3"},        {"SP", "110.042.490.114"},
        {"SP", "P-01100424.3/002", "P-01100424.4/002"}, {"TO", "29.01.022783-6"},    {"TO", "29022783-6"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ie);
        EXPECT_TRUE(InscricaoEstadualValida(c.ie, c.uf));
        std::string errada = c.errada ? c.errada : c.ie;
        if (!c.errada) {
            char& ultimo = errada.back();
            ultimo = ultimo == '9' ? '0' : char(ultimo + 1);
        }
        EXPECT_FALSE(InscricaoEstadualValida(errada, c.uf)) << errada;
    }
}

TEST(InscricaoEstadualValida, RegrasAlemDoDigito)
{
    const struct { const char* uf; const char* ie; bool valida; } casos[] = {
        {"SP", "ISENTO", true},
        {"", "ISENTO", true},
        {"SP", "isento", false},            // only the capital word is the exemption
        {"SP", "", false},
        {"XX", "110042490114", false},      // unknown state
        {"sp", "110042490114", true},       // the state in either case
        {"SP", "11004249011", false},       // a digit short
        {"SP", "1100424901140", false},
        {"SP", "11004249O114", false},      // a letter among the digits
        {"AC", "0200482300112", false},     // Acre's numbers begin with 01
        {"AL", "241000048", false},         // no company kind 1 in Alagoas
        {"GO", "110944020", true},          // the number Goiás issued with either digit
        {"GO", "110944021", true},
        {"GO", "101031050", false},         // remainder 1 in the old range takes 1
        {"GO", "101031051", true},
        {"MT", "130000019", true},          // Mato Grosso's short numbers take zeros in front
        {"TO", "29040227836", false},       // kind 04 does not exist
        {"RR", "250066281", false},         // Roraima's numbers begin with 24
        {"MG", "062.307.904/0082", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ie);
        EXPECT_EQ(InscricaoEstadualValida(c.ie, c.uf), c.valida);
    }
}

TEST(LimpaInscricaoEstadual, FormatoDoEstadoSemSeparadores)
{
    EXPECT_EQ(LimpaInscricaoEstadual(" 110.042.490.114 ", "SP"), "110042490114");
    EXPECT_EQ(LimpaInscricaoEstadual("P-01100424.3/002", "SP"), "P011004243002");
    EXPECT_EQ(LimpaInscricaoEstadual("062.307.904\\0081", ""), "0623079040081");
    EXPECT_EQ(LimpaInscricaoEstadual("12345", "MG"), "12345");  // not a length of the state: as it came
    EXPECT_EQ(LimpaInscricaoEstadual("ISENTO", "SP"), "ISENTO");

    EXPECT_EQ(ValidadorIE_Formatar("110042490114", "SP"), "110.042.490.114");
    EXPECT_EQ(ValidadorIE_Formatar("P011004243002", "SP"), "P-01100424.3/002");
    EXPECT_EQ(ValidadorIE_Formatar("0623079040081", "MG"), "062.307.904/0081");
    EXPECT_EQ(ValidadorIE_Formatar("12345663", "BA"), "123456-63");
    EXPECT_EQ(ValidadorIE_Formatar("100000306", "BA"), "1000003-06");
    EXPECT_EQ(ValidadorIE_Formatar("2243658792", "RS"), "224/3658792");
    EXPECT_EQ(ValidadorIE_Formatar("29010227836", "TO"), "29.01.022783-6");
    EXPECT_EQ(ValidadorIE_Formatar("110042490114", "XX"), "110042490114");
}

class TeclasInscricaoEstadual : public testing::Test {
protected:
    std::unique_ptr<TForm> form{new TForm(nullptr)};
    TDBEdit* edt = new TDBEdit(form.get());
};

TEST_F(TeclasInscricaoEstadual, IsentoSeApagaInteiro)
{
    edt->Text("ISENTO");
    for (Word tecla : {Word(VK_BACK), Word(VK_DELETE)}) {
        edt->Text("ISENTO");
        Word t = tecla;
        EXPECT_FALSE(TeclaInscricaoEstadualKeyDown(edt, t));
        EXPECT_EQ(t, 0);
        EXPECT_EQ(edt->Text(), "");
    }
    edt->Text("123");
    Word t = VK_BACK;
    EXPECT_TRUE(TeclaInscricaoEstadualKeyDown(edt, t));  // digits are edited as usual
    EXPECT_EQ(t, VK_BACK);
    EXPECT_EQ(edt->Text(), "123");
    edt->Text("ISENTO");
    t = VK_LEFT;
    EXPECT_TRUE(TeclaInscricaoEstadualKeyDown(edt, t));
    EXPECT_EQ(edt->Text(), "ISENTO");
}

TEST_F(TeclasInscricaoEstadual, DigitosOuIsento)
{
    const struct { const char* texto; Char tecla; bool passa; const char* depois; } casos[] = {
        {"", u'5', true, ""},
        {"12", TECLA_BACKSPACE, true, "12"},
        {"12", TECLA_ENTER, true, "12"},
        {"ISENTO", u'5', false, "ISENTO"},          // no digit after the exemption
        {"ISENTO", TECLA_BACKSPACE, false, "ISENTO"},
        {"ISENTO", TECLA_ENTER, true, "ISENTO"},
        {"", u'i', false, "ISENTO"},
        {"12", u'I', false, "ISENTO"},
        {"12", u'a', false, "12"},
        {"12", u'.', false, "12"},
        {"12", u'-', false, "12"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " + " + std::to_string(int(c.tecla)));
        edt->Text(c.texto);
        Char t = c.tecla;
        EXPECT_EQ(TeclaInscricaoEstadualKeyPress(edt, t), c.passa);
        EXPECT_EQ(t, c.passa ? c.tecla : TECLA_NULA);
        EXPECT_EQ(edt->Text(), c.depois);
    }
    edt->Text("");
    Char t = u'i';
    TeclaInscricaoEstadualKeyPress(edt, t);
    EXPECT_EQ(edt->SelText(), "ISENTO");
}

TEST(ChaveAcessoValida, DigitoEMensagens)
{
    const std::string certa = "52240107123456000191550010000001231000000123";
    const struct { std::string chave; bool obrigatoria; const char* mensagem; } casos[] = {
        {certa, true, nullptr},
        {" " + certa + " ", true, nullptr},
        {"35251011222333000181650010000000011234567891", true, nullptr},
        {"   ", false, nullptr},
        {"", true, "A chave informada não é válida,\r\na chave só pode conter números!"},
        {certa.substr(0, 20) + "A" + certa.substr(21), true,
         "A chave informada não é válida,\r\na chave só pode conter números!"},
        {certa.substr(0, 43), true, "A chave informada não é válida,\r\nnão possui 44 números!"},
        {certa + "0", false, "A chave informada não é válida,\r\nnão possui 44 números!"},
        {certa.substr(0, 43) + "4", true, "A chave informada não é válida!"},
        {std::string(44, '0'), true, "A chave informada não é válida!"},  // sum 0
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        GravadorMensagens g;
        EXPECT_EQ(ChaveAcessoValida(nullptr, c.chave, false, c.obrigatoria), c.mensagem == nullptr);
        EXPECT_TRUE(g.Caixas().empty());
        EXPECT_EQ(ChaveAcessoValida(nullptr, c.chave, true, c.obrigatoria), c.mensagem == nullptr);
        if (!c.mensagem) {
            EXPECT_TRUE(g.Caixas().empty());
            continue;
        }
        ASSERT_EQ(g.Caixas().size(), 1u);
        EXPECT_EQ(g.Ultima().tipo, cmtError);
        EXPECT_EQ(g.Ultima().texto, c.mensagem);
        EXPECT_EQ(g.Ultima().largura, 500);
    }
}
