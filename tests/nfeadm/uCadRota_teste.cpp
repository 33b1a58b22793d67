/*
 * Exercises the route rules without their screen: refusing a search, finding active routes,
 * choosing one with the states it crosses, and saving a new one. A search fills cdsCadRota and the
 * states of its first route in cdsCadRotaPer, while PercursoAdicionar gathers a new route's states
 * in cdsTmpCadRotaPer until Gravar writes them. The data sets keep their position between calls,
 * so what Escolher returns depends on where the cursor was left.
 */
#include "nfeadm/uCadRota.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace uCadRota_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

TEST(CadRota_Pesquisa, MesmaUfNaOrigemENoDestinoRecusada)
{
    EXPECT_EQ(TCadRotaRegras::PesquisaRecusa("SP", "SP"), cMsgRotaUfsIguais);
    // Two blanks are equal as well, so a search with nothing chosen gets the same refusal.
    EXPECT_EQ(TCadRotaRegras::PesquisaRecusa("", ""), cMsgRotaUfsIguais);
    EXPECT_EQ(TCadRotaRegras::PesquisaRecusa("SP", "RS"), "");
}

// Routes from São Paulo to Rio Grande do Sul: by the coast (PR, SC), inland (PR), an inactive one, and one to RJ.
class Rotas : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // SC goes in before PR, so the right order can come from PERSEQ alone and not from the
        // insertion. The one statement starting with 'a', the alter, goes through EscreverEsquema;
        // the inserts go through Escrever.
        for (const char* sql : {
                 "insert into CAD_ROTA (ID, NOME, UFINI, UFFIM, ATIVO) values (1, 'SP-RS LITORAL', 'SP', 'RS', 'A')",
                 "insert into CAD_ROTAPER (IDROTA, PERSEQ, UF) values (1, 2, 'SC')",
                 "insert into CAD_ROTAPER (IDROTA, PERSEQ, UF) values (1, 1, 'PR')",
                 "insert into CAD_ROTA (ID, NOME, UFINI, UFFIM, ATIVO) values (2, 'SP-RS INTERIOR', 'SP', 'RS', 'A')",
                 "insert into CAD_ROTAPER (IDROTA, PERSEQ, UF) values (2, 1, 'PR')",
                 "insert into CAD_ROTA (ID, NOME, UFINI, UFFIM, ATIVO) values (3, 'SP-RS ANTIGA', 'SP', 'RS', 'I')",
                 "insert into CAD_ROTA (ID, NOME, UFINI, UFFIM, ATIVO) values (4, 'SP-RJ', 'SP', 'RJ', 'A')",
                 "alter sequence GEN_CAD_ROTA restart with 4",
             })
            sql[0] == 'a' ? mestre->EscreverEsquema(sql) : mestre->Escrever(sql);
        regras = std::make_unique<TCadRotaRegras>(shell::DMMaster->IBServer);
    }
    void TearDown() override
    {
        // The rules work on the master's connection, so they are released before the base fixture
        // takes it down.
        regras.reset();
        ComOsMestres::TearDown();
    }
    static Lista Coluna(TDataSet& d, const char* campo)
    {
        Lista r;
        for (d.First(); !d.Eof(); d.Next())
            r.push_back(d.FieldByName(campo).DisplayText());
        // Leaves the cursor on the first row, wherever it was before; a test that needs another
        // row must move there again.
        d.First();
        return r;
    }
    std::unique_ptr<TCadRotaRegras> regras;
};

TEST_F(Rotas, AtivasPorNomeComOPercursoDaPrimeiraEmOrdem)
{
    EXPECT_EQ(regras->Pesquisar("SP", "RS"), 2);
    // By name INTERIOR (id 2) comes before LITORAL (id 1). ANTIGA would come first, but it is
    // inactive.
    EXPECT_EQ(Coluna(regras->cdsCadRota, "Nome"), (Lista{"SP-RS INTERIOR", "SP-RS LITORAL"}));
    EXPECT_EQ(Coluna(regras->cdsCadRotaPer, "Uf"), Lista{"PR"});
    regras->cdsCadRota.Next();
    EXPECT_TRUE(regras->PercursoCarregar());
    EXPECT_EQ(Coluna(regras->cdsCadRotaPer, "PerSeq"), (Lista{"01", "02"}));
    EXPECT_EQ(Coluna(regras->cdsCadRotaPer, "Uf"), (Lista{"PR", "SC"}));
    TRotaEscolhida r;
    regras->cdsCadRota.Locate("Id", {TValor(1)});
    ASSERT_TRUE(regras->Escolher(r));
    EXPECT_EQ(r.Id, 1);
    EXPECT_EQ(r.Nome + "|" + r.UfIni + "|" + r.UfFim, "SP-RS LITORAL|SP|RS");
    EXPECT_TRUE(r.Ativo);
    EXPECT_EQ(r.PercursoUF, (Lista{"PR", "SC"}));
    // A route between neighbouring states crosses none.
    EXPECT_EQ(regras->Pesquisar("SP", "RJ"), 1);
    // False here means that the route has no states to load, not that the reading failed; Escolher
    // still accepts it.
    EXPECT_FALSE(regras->PercursoCarregar());
    // r still holds PR and SC from the route before, so the empty list checked below shows that
    // Escolher replaces it.
    ASSERT_TRUE(regras->Escolher(r));
    EXPECT_EQ(r.Id, 4);
    EXPECT_TRUE(r.PercursoUF.empty());
    EXPECT_EQ(regras->Pesquisar("SP", "MG"), 0);
    EXPECT_FALSE(regras->Escolher(r));
}

TEST_F(Rotas, PercursoSemOrigemDestinoNemRepeticao)
{
    // The cases build on one another: the second PR is refused because the first was accepted. A
    // refusal uses up no position, so SC becomes 02.
    const struct {
        const char* uf;
        std::string recusa;
    } casos[] = {
        {"", cMsgRotaUfVazia},   {"SP", cMsgRotaUfOrigem}, {"RS", cMsgRotaUfDestino},
        {"PR", ""},              {"PR", cMsgRotaUfRepetida}, {"SC", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.uf);
        EXPECT_EQ(regras->PercursoAdicionar(c.uf, "SP", "RS"), c.recusa);
    }
    EXPECT_EQ(Coluna(regras->cdsTmpCadRotaPer, "PerSeq"), (Lista{"01", "02"}));
    EXPECT_EQ(Coluna(regras->cdsTmpCadRotaPer, "Uf"), (Lista{"PR", "SC"}));
}

TEST_F(Rotas, CadaGravacaoUmaRotaNovaAtivaComSeuPercurso)
{
    regras->PercursoAdicionar("MG", "SP", "BA");
    // SetUp left the sequence at 4, so the first route saved gets 5.
    EXPECT_EQ(regras->Gravar("SP-BA PELA BR-116 ÇÃ", "SP", "BA"), 5);
    // Saving empties the gathered states; otherwise MG would also be saved with the next route, 6.
    EXPECT_TRUE(regras->cdsTmpCadRotaPer.IsEmpty());
    // Unnamed and crossing no state: saved as well, under a new id.
    EXPECT_EQ(regras->Gravar("", "SP", "BA"), 6);
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select ID, NOME, UFINI, UFFIM, ATIVO from CAD_ROTA where ID > 4 order by ID"),
              (Lista{"5|SP-BA PELA BR-116 ÇÃ|SP|BA|A", "6||SP|BA|A"}));
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select IDROTA, PERSEQ, UF from CAD_ROTAPER where IDROTA > 4"),
              Lista{"5|1|MG"});
    EXPECT_EQ(regras->Pesquisar("SP", "BA"), 2);
}

} // namespace uCadRota_teste
