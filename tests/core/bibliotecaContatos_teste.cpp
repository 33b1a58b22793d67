#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaContatos.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <gtest/gtest.h>

using namespace core;

TEST(FormataTelefone, AgrupaPeloTamanho)
{
    const struct { const char* telefone; bool parenteses; const char* esperado; } casos[] = {
        {"32123456", true, "3212 3456"},
        {"912345678", true, "91234 5678"},
        {"6232123456", true, "(62) 3212 3456"},
        {"(62) 3212-3456", true, "(62) 3212 3456"},      // cleaned first
        {"62991234567", true, "(62) 99123 4567"},
        {"08001234567", true, "0800 1234567"},           // 0800 has no area code
        {"6232123456", false, "62 3212 3456"},
        {"62991234567", false, "62 99123 4567"},
        {"123", true, "123"},                            // other lengths stay as cleaned
        {"", true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.telefone);
        EXPECT_EQ(FormataTelefoneOpcoes(c.telefone, c.parenteses, false), c.esperado);
    }
    EXPECT_EQ(FormataTelefone("62-3212-3456", false), "(62) 3212 3456");
}

TEST(LimpaTelefone, AvisaForaDe6A14MasDevolveOsDigitos)
{
    GravadorMensagens g;
    EXPECT_EQ(LimpaTelefone("(12) 345", false), "12345");
    EXPECT_TRUE(g.Caixas().empty());
    EXPECT_EQ(LimpaTelefone("12-345", true), "12345");
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().tipo, cmtError);
    EXPECT_EQ(g.Ultima().texto, "Telefone inválido, é necessário ter entre 6 á 14 números!");
    g.Esquecer();
    EXPECT_EQ(LimpaTelefone("", true), "");
    EXPECT_EQ(LimpaTelefone("123456", true), "123456");
    EXPECT_EQ(LimpaTelefone("12345678901234", true), "12345678901234");
    EXPECT_TRUE(g.Caixas().empty());
    LimpaTelefone("123456789012345", true);
    EXPECT_EQ(g.Caixas().size(), 1u);
}

TEST(FormataCep, PontoEHifen)
{
    EXPECT_EQ(FormataCep("74000000"), "74.000-000");
    EXPECT_EQ(FormataCep("74.000-000"), "74.000-000");
    EXPECT_EQ(FormataCep(" 74000 000"), "74.000-000");
    EXPECT_EQ(FormataCep(""), "");
    EXPECT_EQ(LimpaCep("74.000-000"), "74000000");
}

TEST(ValidaTelefone, TipoDoNumero)
{
    const struct { const char* telefone; int tipo; bool obrigatorio; const char* mensagem; } casos[] = {
        {"(62) 3212-3456", TELEFONE_FIXO, true, ""},
        {"62991234567", TELEFONE_CELULAR, true, ""},
        {"62991234567", TELEFONE_QUALQUER, true, ""},
        {"6232123456", TELEFONE_QUALQUER, true, ""},
        {"08001234567", TELEFONE_0800, true, ""},
        {"08001234567", TELEFONE_QUALQUER, true, ""},
        {"", TELEFONE_FIXO, false, ""},
        {"62991234567", TELEFONE_FIXO, true, "O 'telefone' não pode ser preenchido com um numero de celular!"},
        {"62991234567", TELEFONE_0800, true, "O 'telefone' não pode ser preenchido com um numero de celular!"},
        {"08001234567", TELEFONE_FIXO, true, "O 'telefone' não pode ser preenchido com um numero de 0800!"},
        {"6232123456", TELEFONE_0800, true, "O 'telefone' deve ser preenchido com um numero de 0800!"},
        {"623212345", TELEFONE_FIXO, true, "O 'telefone' dever ter 10 números contando com DDD."},
        {"", TELEFONE_QUALQUER, true, "O 'telefone' dever ter 10 números contando com DDD."},
        {"6291234567", TELEFONE_CELULAR, true, "O 'telefone' dever ter 11 números contando com DDD."},
        {"62812345678", TELEFONE_CELULAR, true,
         "O 'telefone' não é um celular, verifique foi acrescentado o \"9\" ao telefone!\r\n    Ex: (DD) 9NNNN NNNN"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.telefone) + "/" + std::to_string(c.tipo));
        GravadorMensagens g;
        const bool esperado = *c.mensagem == 0;
        EXPECT_EQ(ValidaTelefone(nullptr, c.telefone, "", c.obrigatorio, false, c.tipo), esperado);
        EXPECT_EQ(vTelefoneUltimaMensagem, c.mensagem);
        EXPECT_TRUE(g.Caixas().empty());
        EXPECT_EQ(ValidaTelefone(nullptr, c.telefone, "", c.obrigatorio, true, c.tipo), esperado);
        EXPECT_EQ(g.Caixas().size(), esperado ? 0u : 1u);
    }
}

TEST(ValidaTelefone, CampoNomeadoNaMensagem)
{
    GravadorMensagens g;
    std::unique_ptr<TForm> form(new TForm(nullptr));
    EXPECT_FALSE(ValidaTelefone(form.get(), "62991234567", "fone comercial", true, true, TELEFONE_FIXO));
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().tipo, cmtInformation);
    EXPECT_EQ(g.Ultima().texto, "O 'fone comercial' não pode ser preenchido com um numero de celular!");
    EXPECT_EQ(g.Ultima().largura, 500);
    EXPECT_TRUE(ValidaTelefone(form.get(), "6232123456", "fone comercial", true, true, TELEFONE_FIXO));
    EXPECT_EQ(vTelefoneUltimaMensagem, "");  // a later good number clears the last message
}

TEST(ValidaTelefoneDDD, DezOuOnzeDigitos)
{
    const struct { const char* telefone; bool obrigatorio; const char* mensagem; } casos[] = {
        {"(62) 3212-3456", true, ""},
        {" 62991234567 ", true, ""},
        {"", false, ""},
        {"  ", true, "Telefone não preenchido, verifique!"},
        {"62", true, "O telefone '62' não é válido!"},
        {" 991234567", true, "O telefone '991234567' não está correto, verifique!"},  // no area code
        {"629912345678", true, "O telefone '629912345678' não está correto, verifique!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.telefone);
        EXPECT_EQ(ValidaTelefoneDDD(nullptr, c.telefone, c.obrigatorio, false), *c.mensagem == 0);
        EXPECT_EQ(vTelefoneUltimaMensagem, c.mensagem);
    }
    GravadorMensagens g;
    EXPECT_FALSE(ValidaTelefoneDDD(nullptr, "991234567", true, true));
    EXPECT_EQ(g.Ultima().largura, 400);
    EXPECT_EQ(vTelefoneUltimaMensagem, "O telefone '991234567' não está correto, verifique!");
    EXPECT_TRUE(ValidaTelefoneDDD(nullptr, "6232123456", true, true));
    EXPECT_EQ(vTelefoneUltimaMensagem, "");
}

TEST(CepValido, OitoDigitos)
{
    const struct { const char* cep; bool obrigatorio; const char* mensagem; } casos[] = {
        {"74.000-000", true, ""},
        {"74000000", true, ""},
        {"", false, ""},
        {"", true, "O \"CEP\" deve ser preenchido!"},
        {"7400000", true, "O \"CEP\" deve ter 8 números!"},
        {"740000001", true, "O \"CEP\" deve ter 8 números!"},   // would not fit the CEP columns
        {"7400000A", false, "O \"CEP\" deve ter 8 números!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cep);
        GravadorMensagens g;
        EXPECT_EQ(CepValido(nullptr, c.cep, c.obrigatorio, false), *c.mensagem == 0);
        EXPECT_TRUE(g.Caixas().empty());
        EXPECT_EQ(CepValido(nullptr, c.cep, c.obrigatorio, true), *c.mensagem == 0);
        if (*c.mensagem) {
            ASSERT_EQ(g.Caixas().size(), 1u);
            EXPECT_EQ(g.Ultima().texto, c.mensagem);
        } else {
            EXPECT_TRUE(g.Caixas().empty());
        }
    }
}

TEST(CepValido, MensagemNoFormDoControle)
{
    GravadorMensagens g;
    std::unique_ptr<TForm> form(new TForm(nullptr));
    auto* edt = new TEdit(form.get());
    edt->Parent(form.get());
    g.AoExibir([&](const GravadorMensagens::Caixa&) { EXPECT_FALSE(form->Enabled()); });
    EXPECT_FALSE(CepValido(edt, "7400", true, true));
    EXPECT_EQ(g.Caixas().size(), 1u);
    EXPECT_TRUE(form->Enabled());
}

TEST(CepGeral, CidadesDeUmSoCep)
{
    for (const char* cep : {"74.000-000", "74000000"}) {
        SCOPED_TRACE(cep);
        EXPECT_TRUE(CepGeral(nullptr, cep, false));
        EXPECT_EQ(vCepGeral.Cep, cep);
        EXPECT_EQ(vCepGeral.Uf, "GO");
        EXPECT_EQ(vCepGeral.Cidade, "Goiânia");
        EXPECT_EQ(vCepGeral.IbgeCidade, 5208707);
        EXPECT_EQ(vCepGeral.IbgeUf, 52);
    }
    EXPECT_TRUE(CepGeral(nullptr, "65380000", false));
    EXPECT_EQ(vCepGeral.Cidade, "Bom Jardim");
    EXPECT_EQ(vCepGeral.IbgeUf, 21);

    EXPECT_FALSE(CepGeral(nullptr, "74000-001", false));
    EXPECT_EQ(vCepGeral.Cep, "");  // the previous city does not linger
    EXPECT_EQ(vCepGeral.Uf, "");
    EXPECT_EQ(vCepGeral.IbgeCidade, 0);
    EXPECT_EQ(vCepGeral.IbgeUf, 0);

    GravadorMensagens g;
    EXPECT_TRUE(CepGeral(nullptr, "75000000", true));
    EXPECT_EQ(g.Ultima().texto, "O CEP \"75.000-000\" é um CEP geral!");
    EXPECT_EQ(g.Ultima().largura, 350);
    EXPECT_FALSE(CepGeral(nullptr, "75000001", true));
    EXPECT_EQ(g.Caixas().size(), 1u);
}

TEST(PlacaValida, AntigaEMercosul)
{
    const char* formato = "\"não é válida, deve ter o \r\nformato \"XXX9999\" ou \"XXX9X99\"!";
    const struct { const char* placa; bool obrigatoria; std::string mensagem; } casos[] = {
        {"ABC-1234", true, ""},
        {"ABC 1234", true, ""},
        {"ABC1D23", true, ""},                                   // Mercosul: a letter in the fifth place
        {"", false, ""},
        {"", true, "Placa não foi preenchida!"},
        {"abc-1234", true, std::string("A placa \"abc1234") + formato},  // capitals only
        {"ABCD234", true, std::string("A placa \"ABCD234") + formato},   // a letter in the fourth place
        {"AB11234", true, std::string("A placa \"AB11234") + formato},
        {"ABC12D4", true, std::string("A placa \"ABC12D4") + formato},
        {"ABC123", true, "Placa inválida, é necessário ter 7 caracteres!"},
        {"ABC12345", false, "Placa inválida, é necessário ter 7 caracteres!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.placa);
        GravadorMensagens g;
        EXPECT_EQ(PlacaValida(nullptr, c.placa, c.obrigatoria, false), c.mensagem.empty());
        EXPECT_EQ(PlacaValida(nullptr, c.placa, c.obrigatoria, true), c.mensagem.empty());
        if (c.mensagem.empty()) {
            EXPECT_TRUE(g.Caixas().empty());
        } else {
            ASSERT_EQ(g.Caixas().size(), 1u);
            EXPECT_EQ(g.Ultima().texto, c.mensagem);
        }
    }
}

TEST(FormataPlaca, BrancoDepoisDoTerceiro)
{
    EXPECT_EQ(LimpaPlaca(nullptr, "ABC-1234", false), "ABC1234");
    EXPECT_EQ(FormataPlaca(nullptr, "ABC-1234", false), "ABC 1234");
    EXPECT_EQ(FormataPlaca(nullptr, "ABC1D23", false), "ABC 1D23");
    EXPECT_EQ(FormataPlaca(nullptr, "ABCD234", false), "");
    EXPECT_EQ(LimpaPlaca(nullptr, "abc1234", false), "");
    EXPECT_EQ(FormataPlaca(nullptr, "", false), "");
}

TEST(NomeValido, TresCaracteres)
{
    const struct { const char* nome; bool obrigatorio; const char* mensagem; } casos[] = {
        {"Ana", true, ""},
        {"   ", false, ""},
        {"  ", true, "O \"nome\" deve ser preenchido!"},
        {" Jo ", false, "O \"nome\" deve ter no mínimo 3 caracteres!"},
        {"Zé", true, "O \"nome\" deve ter no mínimo 3 caracteres!"},   // characters, not bytes
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(NomeValido(nullptr, c.nome, c.obrigatorio, false), *c.mensagem == 0);
        EXPECT_EQ(vNomeUltimaMensagem, c.mensagem);
    }
    GravadorMensagens g;
    EXPECT_FALSE(NomeValido(nullptr, "Jo", true, true));
    EXPECT_EQ(g.Textos(), std::vector<std::string>{"O \"nome\" deve ter no mínimo 3 caracteres!"});
}

TEST(LogradouroBairro, DoisCaracteres)
{
    const struct { const char* texto; bool obrigatorio; const char* logradouro; const char* bairro; } casos[] = {
        {"Rua 7", true, "", ""},
        {"Ó", false, "O \"logradouro\" deve ter no mínimo 2 caracteres!", "O \"bairro\" deve ter no mínimo 2 caracteres!"},
        {"  ", false, "", ""},
        {"  ", true, "O \"logradouros\" deve ser preenchido!", "O \"bairro\" deve ser preenchido!"},
        {"Av", true, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        GravadorMensagens g;
        EXPECT_EQ(LogradouroValido(nullptr, c.texto, c.obrigatorio, true), *c.logradouro == 0);
        EXPECT_EQ(BairroValido(nullptr, c.texto, c.obrigatorio, true), *c.bairro == 0);
        std::vector<std::string> esperadas;
        for (const char* m : {c.logradouro, c.bairro})
            if (*m)
                esperadas.push_back(m);
        EXPECT_EQ(g.Textos(), esperadas);
    }
}
