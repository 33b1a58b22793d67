#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>

namespace uDmMasterProd01Qtda01_teste {

using cadastros::TDmMasterProd01Qtda01;

// Every row of the table in its order, fields joined by "|" ("<null>" for a null).
std::vector<std::string> Linhas(TDataSet& ds)
{
    std::vector<std::string> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        std::string l;
        for (int i = 0; i < ds.FieldCount(); ++i)
            l += (i ? "|" : "") + (ds.Fields(i).IsNull() ? std::string("<null>") : ds.Fields(i).AsString());
        r.push_back(l);
    }
    return r;
}

class Prod01Listas : public ::testing::Test {
protected:
    std::unique_ptr<TDmMasterProd01Qtda01> dm{new TDmMasterProd01Qtda01(nullptr)};
};

TEST_F(Prod01Listas, ConteudoEOrdemDeCadaLista)
{
    using L = std::vector<std::string>;
    const struct {
        void (TDmMasterProd01Qtda01::*abrir)();
        TClientDataSet TDmMasterProd01Qtda01::*tabela;
        L linhas;
    } casos[] = {
        {&TDmMasterProd01Qtda01::AbrirCdsProd01_UnFarm, &TDmMasterProd01Qtda01::cdsProd01_UnFarm,
         L{"1|CAIXA|6", "2|FRASCO|2"}},
        {&TDmMasterProd01Qtda01::AbrirCdsProd01_Receituario, &TDmMasterProd01Qtda01::cdsProd01_Receituario,
         L{"<null>||", "1|1|Receita Branca", "2|2|Notificação Azul", "3|3|Notificação Branca",
           "4|4|Notificação Amarela", "5|5|Receita Antimicrobiano"}},
        {&TDmMasterProd01Qtda01::AbrirCdsProd01_UsoMedicamento, &TDmMasterProd01Qtda01::cdsProd01_UsoMedicamento,
         L{"<null>|", "1|Humano", "2|Veterinario"}},
        {&TDmMasterProd01Qtda01::AbrircdsProd01_Conselho, &TDmMasterProd01Qtda01::cdsProd01_Conselho,
         L{"CRM|Conselho Regional de Medicina|0", "CRMV|Conselho Regional de Medicina Veterinária|1",
           "CRO|Conselho Regional de Odontologia|2", "COREN|Conselho Regional de Enfermagem|3",
           "CRF|Conselho Regional de Farmácia|4", "RMS|Programa Mais Medicos - Registro Ministério da Saúde|5"}},
        {&TDmMasterProd01Qtda01::AbrircdsProd01_ClasseTerapeutica,
         &TDmMasterProd01Qtda01::cdsProd01_ClasseTerapeutica,
         L{"1|Antimicrobiano", "2|Sujeito a controle Especial"}},
        {&TDmMasterProd01Qtda01::AbrircdsProd01_UsoProlongado, &TDmMasterProd01Qtda01::cdsProd01_UsoProlongado,
         L{"S|Uso prolongado", "N|Uso não prolongado", "|"}},
    };
    for (const auto& k : casos) {
        TClientDataSet& t = (*dm).*k.tabela;
        SCOPED_TRACE(t.Name());
        for (int vez = 0; vez < 2; ++vez)  // a second fill replaces the rows
            ((*dm).*k.abrir)();
        EXPECT_EQ(Linhas(t), k.linhas);
    }

    dm->AbrirCdsProd01_Un();
    EXPECT_EQ(Linhas(dm->CdsProd01_UN),
              (L{"H|BLOCO|BC", "6|CAIXA|CX", "B|CENTRO|CN", "3|CONJUNTO|CJ", "4|DUZIA|DZ", "7|FARDO|FD", "F|JOGO|JG",
                 "0|KG|KG", "G|KIT|KT", "A|LITRO|LT", "8|METRO|MT", "D|METRO ²|M2", "E|METRO ³|M3", "C|MILHEIRO|ML",
                 "I|MT LINEAR|ML", "9|PACTE|PT", "5|PAR|PR", "1|PECA|PC", "2|UNIDADE|UN"}));
    EXPECT_TRUE(dm->cdsProd01_TabPreco.Active());
    EXPECT_TRUE(dm->cdsProd01_TabPreco.IsEmpty());
    EXPECT_EQ(dm->cdsProd01_TabPreco.FieldCount(), 4);
}

TEST_F(Prod01Listas, LocalizadoresDeUnidade)
{
    using P = TDmMasterProd01Qtda01;
    const struct {
        bool (P::*localizar)(const std::string&);
        const char* valor;
        const char* un;  // nullptr: not found
    } casos[] = {
        {&P::LocalizaCdsPROD01_UnPorUN, "c", "C"},  // MILHEIRO, not CAIXA: the match is on the code
        {&P::LocalizaCdsPROD01_UnPorUN, "6", "6"},
        {&P::LocalizaCdsPROD01_UnPorUN, "Z", nullptr},
        {&P::LocalizaCdsProd01Un_DescrAbrevToUn, "ML", "C"},  // the first of the two "ML" by description
        {&P::LocalizaCdsProd01Un_DescrAbrevToUn, "m3", "E"},
        {&P::LocalizaCdsProd01Un_DescrAbrevToUn, "XX", nullptr},
        {&P::LocalizaCdsProd01Un_DescrToUn, "mt", "I"},
        {&P::LocalizaCdsProd01Un_DescrToUn, "UNIDADE", "2"},
        {&P::LocalizaCdsProd01Un_DescrToUn, "GALÃO", nullptr},
    };
    for (bool fechada : {true, false}) {
        for (const auto& k : casos) {
            SCOPED_TRACE(std::string(k.valor) + (fechada ? " (list closed)" : " (list emptied)"));
            if (fechada)
                dm->CdsProd01_UN.Close();
            else
                dm->CdsProd01_UN.EmptyDataSet();
            ASSERT_TRUE(dm->LocalizaCdsProd01Un_DescrToUn("K"));  // the list fills itself; on KG
            EXPECT_EQ(dm->CdsProd01_UN.RecordCount(), 19);
            EXPECT_EQ((*dm.*k.localizar)(k.valor), k.un != nullptr);
            EXPECT_EQ(dm->CdsProd01_UNUN().AsString(), k.un ? k.un : dm->CdsProd01_UNUN().AsString());
            if (!k.un) {  // the cursor stays where the last find left it
                EXPECT_EQ(dm->CdsProd01_UNDESCR().AsString().substr(0, 1), "K");
            }
        }
    }
    ASSERT_TRUE(dm->LocalizaCdsPROD01_UnPorUN("c"));
    EXPECT_EQ(dm->CdsProd01_UNDESCR().AsString(), "MILHEIRO");
    EXPECT_EQ(dm->CdsProd01_UNDESCR_ABREV().AsString(), "ML");
}

TEST(Prod01Regras, DescricaoDoEcfEStatus)
{
    TDmMasterProd01Qtda01 dm(nullptr);
    const std::pair<const char*, const char*> descricoes[] = {
        {"98765", "9876S"}, {"", "S"}, {"12 3 ", "12 3S"}, {"   ", "  S"},
        {"CAFE 500G", "CAFE 500G"}, {"1,5", "1,5"}, {"7UP", "7UP"},
    };
    for (const auto& [entrada, saida] : descricoes)
        EXPECT_EQ(dm.EcfProd01Descri(entrada), saida) << entrada;

    const std::pair<const char*, const char*> status[] = {
        {"A", "Ativo"}, {"I", "Inativo"}, {"F", "Fora de linha"}, {"E", "Apagado"},
        {"a", "?"}, {"", "?"}, {"X", "?"}, {"AI", "?"},
    };
    for (const auto& [letra, texto] : status)
        EXPECT_EQ(cadastros::Prod01_StatusToStr(letra), texto) << letra;

    EXPECT_EQ(cadastros::Qtda01EstoqueQtCasas_Arredondar("q.Loja1"), "Trunc(q.Loja1, 2)");
    shell::vPar_Qtda01EstoqueQtCasas = 3;
    EXPECT_EQ(cadastros::Qtda01EstoqueQtCasas_Arredondar("coalesce(q.Total, 0)"), "Trunc(coalesce(q.Total, 0), 3)");
}

class Prod01NoBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        dm.reset(new TDmMasterProd01Qtda01(nullptr));
    }
    void TearDown() override
    {
        dm.reset();
        ComOsMestres::TearDown();
    }
    static void Lojas(TClientDataSet& t, std::initializer_list<const char*> codigos)
    {
        t.CriarComCampos({{"CODLOJA", ftString, 10}});
        for (const char* c : codigos) {
            t.Append();
            t.FieldByName("CODLOJA").AsString(c);
            t.Post();
        }
    }
    std::unique_ptr<TDmMasterProd01Qtda01> dm;
};

TEST_F(Prod01NoBanco, EstoquePorLojaLeAColunaDeCadaLoja)
{
    for (const char* loja : {"01", "02", "12", "60"})
        mestre->Escrever(std::string("update or insert into LOJA01 (CODLOJA, DESCLOJA) values ('") + loja +
                         "', 'Loja " + loja + "') matching (CODLOJA)");
    mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2, LOJA12, LOJA60) "
                     "values ('00001', '001', '7891000100103', 5, 7, 12, 60)");
    mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, LOJA1, LOJA2) values ('00002', '001', 1.5, null)");

    using L = std::vector<std::string>;
    const struct {
        const char* caso;
        std::initializer_list<const char*> lojas;
        L linhas;  // select ... order by CodProd, Loja
    } casos[] = {
        {"uma loja", {"02"}, L{"00001|001|7891000100103|02|7.0000", "00002|001|<null>|02|<null>"}},
        {"várias lojas",
         {"01", "12", "60", "02"},
         L{"00001|001|7891000100103|01|5.0000", "00001|001|7891000100103|02|7.0000",
           "00001|001|7891000100103|12|12.0000",
           "00001|001|7891000100103|60|60.0000", "00002|001|<null>|01|1.5000", "00002|001|<null>|02|<null>",
           "00002|001|<null>|12|<null>", "00002|001|<null>|60|<null>"}},
        {"códigos que não são lojas ficam de fora",
         {"x') or (1=1", "61", "0", "", "01", "1 or 1"},
         L{"00001|001|7891000100103|01|5.0000", "00002|001|<null>|01|1.5000"}},
        {"nenhuma loja", {"99", "-1"}, L{}},
    };
    for (bool multiLinha : {false, true}) {
        for (const auto& k : casos) {
            SCOPED_TRACE(std::string(k.caso) + (multiLinha ? " (várias linhas)" : " (uma linha)"));
            TClientDataSet lojas;
            Lojas(lojas, k.lojas);
            const std::string sql = cadastros::Qtda01_SqlEstoquePorLoja(lojas, 2, multiLinha);
            EXPECT_EQ(sql.find("or (1=1"), std::string::npos);
            EXPECT_EQ(sql.find("loja61"), std::string::npos);
            EXPECT_EQ(sql.rfind("  select", 0), 0u);
            const L linhas = Banco_Linhas(mestre->Arquivo(),
                                          "select CodProd, Numero, CodBarra, Loja, cast(EstoqueAtual as varchar(24)) "
                                          "from (" + sql + ") order by CodProd, Loja");
            EXPECT_EQ(linhas, k.linhas);
        }
    }
}

TEST_F(Prod01NoBanco, EstoquePorLojaComUmaLojaTemUmSoCaso)
{
    TClientDataSet lojas;
    Lojas(lojas, {"03"});
    EXPECT_EQ(cadastros::Qtda01_SqlEstoquePorLoja(lojas, 0, false),
              "select qTmp.CodProd, qTmp.Numero, qTmp.CodBarra, l.CodLoja as Loja,\r\n"
              "       Case when l.CodLoja='03' then qTmp.loja3 else   0 end  as EstoqueAtual\r\n"
              "from Qtda01 qTmp, Loja01 l\r\n"
              "where (l.CodLoja in ('03'))");
    EXPECT_EQ(cadastros::Qtda01_SqlEstoquePorLoja(lojas, 0, true),
              "select qTmp.CodProd, qTmp.Numero, qTmp.CodBarra, l.CodLoja as Loja,\r\n"
              "       Case when l.CodLoja='03' then qTmp.loja3 else\r\n"
              "         0\r\n"
              "       end  as EstoqueAtual\r\n"
              "from Qtda01 qTmp, Loja01 l\r\n"
              "where (l.CodLoja in ('03'))");
}

TEST_F(Prod01NoBanco, ProdutosSemNcmDoPedido)
{
    mestre->Escrever("insert into PROD01 (CODPROD, DESCR, NCM) values ('P0001', 'SEM NCM A', null)");
    mestre->Escrever("insert into PROD01 (CODPROD, DESCR, NCM) values ('P0002', 'COM NCM', '22021000')");
    mestre->Escrever("insert into PROD01 (CODPROD, DESCR, NCM) values ('P0003', 'SEM NCM DEVOLVIDO', null)");
    mestre->Escrever("insert into PROD01 (CODPROD, DESCR, NCM) values ('P0004', 'SEM NCM B', null)");
    const char* itens[][3] = {
        {"12'34", "1", "P0004"}, {"12'34", "1", "P0001"}, {"12'34", "1", "P0001"}, {"12'34", "1", "P0002"},
        {"12'34", "E", "P0003"}, {"12'34", "W", "P0003"}, {"99", "1", "P0002"},   {"99", "S", "P0001"},
    };
    int item = 0;
    for (const auto& [pedido, tipo, produto] : itens)
        mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) "
                                     "values (") +
                         core::Sql_Texto(pedido) + ", '01', '" +
                         tipo + "', " + std::to_string(++item) + ", '" + produto + "', '001', 1)");

    const struct {
        const char* pedido;
        bool existe;
    } casos[] = {{"12'34", true},       {"99", false},           {"12", false},
                 {"12' or 1=1", false}, {"12' or '1'='1", false}, {"", false}};
    TIBCQuery q(shell::DMMaster->IBServer);
    for (const auto& k : casos) {
        SCOPED_TRACE(k.pedido);
        gravador.Esquecer();
        EXPECT_EQ(dm->ExisteProd01SemNcmPorPedido(q, k.pedido, false), k.existe);
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_EQ(dm->ExisteProd01SemNcmPorPedido(q, k.pedido, true), k.existe);
        if (k.existe) {
            ASSERT_EQ(gravador.Caixas().size(), 1u);
            EXPECT_EQ(gravador.Ultima().texto, "Deve preencher o NCM dos produtos seguir: \r\n\r\nP0001, P0004");
            EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
            EXPECT_EQ(gravador.Ultima().largura, 500);
        } else {
            EXPECT_TRUE(gravador.Caixas().empty());
        }
    }
}

TEST_F(Prod01NoBanco, TabelasDePrecoPorStatus)
{
    mestre->Escrever("insert into PROD01_TABPRECO (ID, NOME, ATIVO, CODUSR) values (1, 'Varejo', 'A', 5)");
    mestre->Escrever("insert into PROD01_TABPRECO (ID, NOME, ATIVO, CODUSR) values (2, 'Atacado', 'I', 5)");
    mestre->Escrever("insert into PROD01_TABPRECO (ID, NOME, ATIVO, CODUSR) values (3, 'Antiga', 'E', null)");
    mestre->Escrever("insert into PROD01_TABPRECO (ID, NOME, ATIVO, CODUSR) values (4, 'Balcao', 'A', 7)");
    mestre->Escrever("insert into PROD01_TABPRECO (ID, NOME, ATIVO, CODUSR) values (5, 'Atacado', 'A', 7)");
    using cadastros::TStAtivo, cadastros::TStExcluido, cadastros::TStInativo;
    using L = std::vector<std::string>;
    const struct {
        int id;
        cadastros::TDynamicStatusAIE status;
        L linhas;
    } casos[] = {
        {-1, {}, L{"3|Antiga|E|<null>", "2|Atacado|I|5", "5|Atacado|A|7", "4|Balcao|A|7", "1|Varejo|A|5"}},
        {-1, {TStAtivo}, L{"5|Atacado|A|7", "4|Balcao|A|7", "1|Varejo|A|5"}},
        {-1, {TStExcluido, TStInativo}, L{"3|Antiga|E|<null>", "2|Atacado|I|5"}},
        {-1, {TStAtivo, TStInativo, TStExcluido, TStAtivo}, L{"3|Antiga|E|<null>", "2|Atacado|I|5", "5|Atacado|A|7",
                                                             "4|Balcao|A|7", "1|Varejo|A|5"}},
        {2, {}, L{"2|Atacado|I|5"}},
        {2, {TStAtivo}, L{}},
        {99, {}, L{}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.id);
        TClientDataSet destino;
        destino.CopiarDe(dm->cdsProd01_TabPreco, true, false);
        destino.Append();
        destino.FieldByName("Id").AsInteger(42);
        destino.Post();  // an earlier list goes
        const bool ok = k.id == -1 ? dm->AbrirProd01_TabPreco(destino, k.status)
                                   : dm->AbrirProd01_TabPrecoId(destino, k.id, k.status);
        EXPECT_TRUE(ok);
        EXPECT_EQ(Linhas(destino), k.linhas);
    }
}

} // namespace uDmMasterProd01Qtda01_teste
