#include "etiquetas/EtiquetaModelos.h"
#include "core/bibliotecaDB.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include <gtest/gtest.h>

namespace {

using namespace etiquetas;
using Linhas = std::vector<std::string>;

TEST(EtiquetaModelos, ComposicaoDoNomeDoCampo)
{
    const std::vector<TEtiquetaEntrada> entradas = {
        {0, "\""}, {4, ""}, {0, "\" R$ "}, {15, ""}, {14, "10"}, {13, ""}, {0, "x>"}};
    const std::string nomeCampo = "\"<Descricao>\" R$ <Preco><AplDesc|10|AplDesc><Inverte>x>";
    EXPECT_EQ(ApelidosParaNomeCampo(entradas), nomeCampo);

    // Tags are read in any case; an unknown tag and a number-carrying tag stay typed text.
    const auto lidas = NomeCampoParaLista("<descricao><Descricao2><Nada>fim");
    ASSERT_EQ(lidas.size(), 4u);
    EXPECT_EQ(lidas[0].Indice, 4);
    EXPECT_EQ(lidas[1].Indice, 0);
    EXPECT_EQ(lidas[1].Texto, "<Descricao2>");
    EXPECT_EQ(lidas[2].Texto, "<Nada>");
    EXPECT_EQ(lidas[3].Texto, "fim");

    const auto voltou = NomeCampoParaLista(nomeCampo);
    EXPECT_EQ(ApelidosParaNomeCampo(voltou), nomeCampo);
    Linhas apelidos;
    for (const auto& e : voltou)
        apelidos.push_back(EtiquetaEntrada_Apelido(e));
    EXPECT_EQ(apelidos, (Linhas{"\"", "[Descrição]", "\" R$ ", "[Preço]", "[Aplicar Desc. 10%]", "[Inverte]", "x>"}));
}

TEST(EtiquetaModelos, ApelidosENumeracao)
{
    const struct { const char* nomeCampo; int nr; const char* apelidos; const char* numerado; } casos[] = {
        {"<Descricao>", 2, "[Descrição]", "<Descricao2>"},
        {"R$ <Preco> <AplDesc|10|AplDesc>", 3, "R$ [Preço] [Aplicar Desc. 10%]", "R$ <Preco3> <AplDesc|10|AplDesc>"},
        {"<Inverte><Codigo><CodBarra>", 1, "[Inverte][Código][Código de barra]", "<Inverte><Codigo1><CodBarra1>"},
        {"<Descricao3> fixo", 1, "<Descricao3> fixo", "<Descricao3> fixo"},
        {"<PartNome>/<LojaCnpj>", 2, "[Participante.Nome]/[Loja.CNPJ]", "<PartNome2>/<LojaCnpj2>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nomeCampo);
        EXPECT_EQ(NomeCampoParaApelidos(c.nomeCampo), c.apelidos);
        EXPECT_EQ(EtiquetaModelo_NomeCampoNumerado(c.nomeCampo, c.nr), c.numerado);
    }
}

TEST(EtiquetaModelos, PrecoDeAtacadoSoComAChaveDaLoja)
{
    const bool antes = shell::vLojaMod_Prod01UsarPrecoAtacado;
    shell::vLojaMod_Prod01UsarPrecoAtacado = false;
    EXPECT_EQ(EtiquetaEntrada_Apelido({16, ""}), "[Data corrente]");
    EXPECT_EQ(NomeCampoParaApelidos("<PrecoAtacado>"), "<PrecoAtacado>");
    shell::vLojaMod_Prod01UsarPrecoAtacado = true;
    EXPECT_EQ(EtiquetaEntrada_Apelido({16, ""}), "[Preço de atacado]");
    EXPECT_EQ(EtiquetaModelo_NomeCampoNumerado("<PrecoAtacado>", 2), "<PrecoAtacado2>");
    shell::vLojaMod_Prod01UsarPrecoAtacado = antes;
}

TEST(EtiquetaModelos, TabelasEmMemoria)
{
    TVirtualTable modelos, itens;
    EtiquetaModelos_CriarTabelas(modelos, itens);
    TEtiquetaModelo m;
    m.Id = 7;
    m.Descricao = "GONDOLA [ZPL]";
    m.ParcelaQt = 0;
    m.Itens = {{1, 2, "A10,10,0,3,1,1,N,", "\"<Descricao>\"", 1, 20}, {2, 1, "B1,", "<CodBarra>", 1, 13}};
    EtiquetaModelo_ParaTabela(m, modelos, itens);
    EXPECT_EQ(modelos.FieldByName("ParcelaQt").AsInteger(), 1) << "below 1 is posted as 1";
    ASSERT_EQ(itens.RecordCount(), 2);
    itens.First();
    EXPECT_EQ(itens.FieldByName("lkNomeCampo").AsString(), "\"<Descricao2>\"");

    m.Itens.pop_back();
    m.Descricao = "OUTRO";
    EtiquetaModelo_ParaTabela(m, modelos, itens);
    EXPECT_EQ(modelos.RecordCount(), 1);
    EXPECT_EQ(itens.RecordCount(), 1);
    TEtiquetaModelo lido;
    ASSERT_TRUE(EtiquetaModelo_DaTabela(modelos, itens, 7, lido));
    EXPECT_EQ(lido.Descricao, "OUTRO");
    ASSERT_EQ(lido.Itens.size(), 1u);
    EXPECT_EQ(lido.Itens[0].NomeCampo, "\"<Descricao>\"");
    EXPECT_FALSE(EtiquetaModelo_DaTabela(modelos, itens, 8, lido));

    TVirtualTable cad, cadItens;
    EtiquetaModelos_CriarTabelas(cad, cadItens, true);
    EtiquetaModelo_ParaTabela(m, cad, cadItens);
    EXPECT_EQ(cadItens.FieldByName("lkNomeCampo_Apelido").AsString(), "\"[Descrição]\"");
}

class EtiquetaModelosBanco : public ComOsMestres {
protected:
    TIBCConnection& banco() { return shell::DMMaster->IBServer; }
    ModalTeste::Escopo escopo;
    std::string erro;
};

TEST_F(EtiquetaModelosBanco, GravaLeERegravaSemItensRemovidos)
{
    TEtiquetaModelo m;
    m.Descricao = "PRATELEIRA ÇÃ";
    m.QtEtqPorLinha = 3;
    m.ComandoConfiguracao = "N\r\nq800\r\nQ200,24";
    m.LogoTexto = "LOJA O'X";
    m.ParcelaQt = 3;
    m.Itens = {{1, 1, "A10,10,0,3,1,1,N,", "\"<Descricao>\"", 1, 20},
               {2, 2, "A300,10,0,3,1,1,N,", "\"<Descricao>\"", 1, 20},
               {3, 3, "A600,10,0,3,1,1,N,", "'; delete from CAD_ETIQUETA; --", 1, 0}};
    ASSERT_TRUE(EtiquetaModelo_Gravar(banco(), m, erro));
    ASSERT_GT(m.Id, 0) << "drawn from the generator";
    const int id = m.Id;

    std::vector<TEtiquetaModelo> todos;
    ASSERT_TRUE(EtiquetaModelos_Ler(banco(), todos));
    ASSERT_EQ(todos.size(), 1u);
    EXPECT_EQ(todos[0].Descricao, "PRATELEIRA ÇÃ");
    EXPECT_EQ(todos[0].ComandoConfiguracao, "N\r\nq800\r\nQ200,24");
    EXPECT_EQ(todos[0].LogoTexto, "LOJA O'X");
    ASSERT_EQ(todos[0].Itens.size(), 3u);
    EXPECT_EQ(todos[0].Itens[2].NomeCampo, "'; delete from CAD_ETIQUETA; --");
    EXPECT_EQ(todos[0].Itens[2].CharQt, 0);

    m.Itens.erase(m.Itens.begin() + 1);
    m.Itens[1].Ordem = 2;
    ASSERT_TRUE(EtiquetaModelo_Gravar(banco(), m, erro));
    EXPECT_EQ(m.Id, id) << "an existing model keeps its number";
    EXPECT_EQ(mestre->Ler("select count(*) from CAD_ETIQUETA"), "1");
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select ORDEM, NRETIQ from CAD_ETIQUETAITEM order by ORDEM"),
              (Linhas{"1|1", "2|3"}));

    TEtiquetaModelo novo;
    novo.Descricao = "SEGUNDO";
    ASSERT_TRUE(EtiquetaModelo_Gravar(banco(), novo, erro));
    EXPECT_GT(novo.Id, id);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(EtiquetaModelosBanco, FalhaNoMeioDesfazTudoEContinua)
{
    TEtiquetaModelo m;
    m.Descricao = "BOA";
    m.Itens = {{1, 1, "A1,", "<Codigo>", 1, 5}, {2, 1, "A2,", "<Refe>", 1, 5}};
    ASSERT_TRUE(EtiquetaModelo_Gravar(banco(), m, erro));

    // The second item's field text is longer than its column: the statement fails after the header was
    // changed and the old items deleted.
    TEtiquetaModelo mudado = m;
    mudado.Descricao = "MUDADA";
    mudado.Itens[1].NomeCampo = std::string(250, 'x');
    EXPECT_FALSE(EtiquetaModelo_Gravar(banco(), mudado, erro));
    EXPECT_FALSE(gravador.Caixas().empty()) << "the failure is shown";
    EXPECT_EQ(erro, "") << "by the database routines, not a second time";
    EXPECT_EQ(mestre->Ler("select DESCRICAO from CAD_ETIQUETA"), "BOA");
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select NOMECAMPO from CAD_ETIQUETAITEM order by ORDEM"),
              (Linhas{"<Codigo>", "<Refe>"}));

    // A new model that fails leaves no row, and keeps Id 0 for the next try.
    TEtiquetaModelo novo = mudado;
    novo.Id = 0;
    EXPECT_FALSE(EtiquetaModelo_Gravar(banco(), novo, erro));
    EXPECT_EQ(novo.Id, 0);
    EXPECT_EQ(mestre->Ler("select count(*) from CAD_ETIQUETA"), "1");
    EXPECT_TRUE(shell::DMMaster->IBServer.Connected()) << "the program goes on";
}

TEST_F(EtiquetaModelosBanco, FalhaForaDoComandoVoltaAoChamadorSemCaixa)
{
    // Without its generator a new model cannot get a number: the save fails before any statement.
    Banco_Escrever(mestre->Arquivo(), "drop sequence GEN_CAD_ETIQUETA");
    TEtiquetaModelo m;
    m.Descricao = "SEM NÚMERO";
    m.Itens = {{1, 1, "A1,", "<Codigo>", 1, 5}};
    EXPECT_FALSE(EtiquetaModelo_Gravar(banco(), m, erro));
    EXPECT_NE(erro.find("GEN_CAD_ETIQUETA"), std::string::npos) << erro;
    EXPECT_TRUE(gravador.Caixas().empty()) << "the caller shows it, once";
    EXPECT_EQ(m.Id, 0);
    EXPECT_EQ(mestre->Ler("select count(*) from CAD_ETIQUETA"), "0");
    EXPECT_TRUE(core::Sql_ErroMensagens) << "the routines' messages are back on after the save";
}

} // namespace
