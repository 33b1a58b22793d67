#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDB.h"
#include "esquema/Esquema.h"
#include "esquema/Pastas.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uDireitosPadrao.h"
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class DireitosPadrao : public testing::Test {
protected:
    void SetUp() override
    {
        banco = BancoDeTeste::Novo();
        Executar(banco->Conexao(), {"insert into LOJA01 (CODLOJA, DESCLOJA) values ('01', 'LOJA UM')",
                                    "insert into LOJA01 (CODLOJA, DESCLOJA) values ('02', 'LOJA DOIS')",
                                    "insert into USUARIO (CODIGO, NOME) values (1, 'ANA')",
                                    "insert into USUARIO (CODIGO, NOME) values (2, 'BETO')",
                                    // Opened by an administrator: never touched again.
                                    "insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, "
                                    "PESQUISAR, TODAS_LOJA) values (1, 'frmBoleto', 'S', 'N', 'N', 'N', 'N', 'N')"});
    }

    static void Executar(TIBCConnection& c, const std::vector<std::string>& sqls, TIBCTransaction* tr = nullptr)
    {
        for (const auto& sql : sqls) {
            auto q = tr ? std::make_unique<TIBCQuery>(*tr) : std::make_unique<TIBCQuery>(c);
            q->SQL(sql);
            q->ExecSQL();
        }
    }

    // "id|loja|banco|carteira|cedente|agencia|agencia_dig|conta|conta_dig|ativo" per row, by id.
    std::vector<std::string> Contas()
    {
        TIBCQuery q(banco->Conexao());
        q.SQL("select * from LOJA01_CC order by ID");
        q.Open();
        std::vector<std::string> r;
        for (; !q.Eof(); q.Next()) {
            std::string linha = q.FieldByName("ID").AsString();
            for (const char* c : {"LOJA", "BANCO", "CARTEIRA", "CEDENTE", "AGENCIA", "AGENCIA_DIG", "CONTA", "CONTA_DIG",
                                  "ATIVO"})
                linha += "|" + q.FieldByName(c).AsString();
            r.push_back(linha);
        }
        return r;
    }

    // "ENTRAR INCLUIR ALTERAR EXCLUIR PESQUISAR TODAS_LOJA" by user and module.
    std::map<std::pair<int, std::string>, std::string> Direitos()
    {
        TIBCQuery q(banco->Conexao());
        q.SQL("select * from MODULO");
        q.Open();
        std::map<std::pair<int, std::string>, std::string> r;
        for (; !q.Eof(); q.Next()) {
            std::string d;
            for (const char* c : {"ENTRAR", "INCLUIR", "ALTERAR", "EXCLUIR", "PESQUISAR", "TODAS_LOJA"})
                d += q.FieldByName(c).AsString();
            r[{q.FieldByName("USUARIO").AsInteger(), q.FieldByName("MODULO").AsString()}] = d;
        }
        return r;
    }

    std::unique_ptr<BancoDeTeste> banco;
};

TEST_F(DireitosPadrao, CaixaDeCadaLojaEDireitosDosModulosNovos)
{
    GravadorMensagens gravador;
    ASSERT_TRUE(shell::Modulo_DireitosPadrao(banco->Conexao()));
    EXPECT_EQ(Contas(), (std::vector<std::string>{"1|01|CL|XX|XXXXXXX|XXX|X|XXXXX|X|S",
                                                  "2|02|CL|XX|XXXXXXX|XXX|X|XXXXX|X|S"}));
    const auto direitos = Direitos();
    EXPECT_EQ(direitos.size(), 16u);
    for (int usuario : {1, 2}) {
        SCOPED_TRACE(usuario);
        EXPECT_EQ(direitos.at({usuario, "Paga01DespesasDaLoja"}), "SSSSSS");  // open to everyone at once
        for (const char* m : {"frmCadastroDeVendedores", "frmCadastroDeArtigo", "frmCadastroDeGrupos",
                              "frmCadastroDeMarcas", "frmTransferenciaDeProdutos", "frmCadastroDeFornecedores"})
            EXPECT_EQ(direitos.at({usuario, m}), "NSSSSS") << m;
    }
    EXPECT_EQ(direitos.at({1, "frmBoleto"}), "SNNNNN");  // kept as the administrator left it
    EXPECT_EQ(direitos.at({2, "frmBoleto"}), "NSSSSS");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(DireitosPadrao, SegundaPartidaEOutraEstacaoNadaMudam)
{
    ASSERT_TRUE(shell::Modulo_DireitosPadrao(banco->Conexao()));
    const auto contas = Contas();
    const auto direitos = Direitos();
    ASSERT_TRUE(shell::Modulo_DireitosPadrao(banco->Conexao()));
    TIBCConnection outra;
    esquema::Banco_Conectar(outra, banco->Caminho(), {banco->Usuario(), banco->Senha()});
    ASSERT_TRUE(shell::Modulo_DireitosPadrao(outra));
    EXPECT_EQ(Contas(), contas);
    EXPECT_EQ(Direitos(), direitos);
}

TEST_F(DireitosPadrao, IdsAcimaDosJaGravadosEmLojaNova)
{
    // Ids written before the generator existed (or by hand) are passed over, not collided with.
    Executar(banco->Conexao(), {"insert into LOJA01_CC (ID, LOJA, BANCO) values (7, '01', '001')",
                                "insert into LOJA01_CC (ID, LOJA, BANCO) values (8, '02', 'CL')"});
    ASSERT_TRUE(shell::Modulo_DireitosPadrao(banco->Conexao()));
    Executar(banco->Conexao(), {"insert into LOJA01 (CODLOJA, DESCLOJA) values ('03', 'LOJA TRES')"});
    ASSERT_TRUE(shell::Modulo_DireitosPadrao(banco->Conexao()));
    EXPECT_EQ(Contas(), (std::vector<std::string>{"7|01|001|||||||", "8|02|CL|||||||",
                                                  "9|01|CL|XX|XXXXXXX|XXX|X|XXXXX|X|S",
                                                  "10|03|CL|XX|XXXXXXX|XXX|X|XXXXX|X|S"}));
}

TEST_F(DireitosPadrao, EstacaoQuePartiuJuntoNaoDerrubaAOutra)
{
    // Another station is in the middle of its own start: its rows for store 03 and user 3 are written but not
    // yet committed when this one looks.
    Executar(banco->Conexao(), {"insert into LOJA01 (CODLOJA, DESCLOJA) values ('03', 'LOJA TRES')",
                                "insert into USUARIO (CODIGO, NOME) values (3, 'CAIO')"});
    TIBCConnection outra;
    esquema::Banco_Conectar(outra, banco->Caminho(), {banco->Usuario(), banco->Senha()});
    TIBCTransaction tr(outra);
    tr.StartTransaction();
    Executar(outra,
             {"insert into LOJA01_CC (ID, LOJA, BANCO, ATIVO) values (gen_id(GEN_LOJA01_CC, 1), '03', 'CL', 'S')",
              "insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) "
              "values (3, 'frmBoleto', 'N', 'S', 'S', 'S', 'S', 'S')"},
             &tr);

    GravadorMensagens gravador;
    EXPECT_TRUE(shell::Modulo_DireitosPadrao(banco->Conexao()));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(Application->Terminated());
    tr.Commit();

    TIBCQuery q(banco->Conexao());
    q.SQL("select (select count(*) from LOJA01_CC where LOJA = '03' and BANCO = 'CL') as CAIXAS,\r\n"
          "  (select count(distinct ID) from LOJA01_CC) - (select count(*) from LOJA01_CC) as REPETIDOS,\r\n"
          "  (select count(*) from MODULO where USUARIO = 3) as DIREITOS from RDB$DATABASE");
    q.Open();
    EXPECT_EQ(q.FieldByName("CAIXAS").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("REPETIDOS").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("DIREITOS").AsInteger(), 8);  // the other station's frmBoleto and this one's seven
}

TEST_F(DireitosPadrao, IdTomadoPorOutroEscritorNaoPassaPorContaGravada)
{
    // A writer that numbers by hand holds id 1, not yet committed: the cash account of store 01 is not written,
    // and that is a failure, not a store that has its account.
    TIBCConnection outra;
    esquema::Banco_Conectar(outra, banco->Caminho(), {banco->Usuario(), banco->Senha()});
    TIBCTransaction tr(outra);
    tr.StartTransaction();
    Executar(outra, {"insert into LOJA01_CC (ID, LOJA, BANCO) values (1, '01', '341')"}, &tr);

    GravadorMensagens gravador;
    EXPECT_FALSE(shell::Loja01Cc_CaixaLojaIncluir(banco->Conexao(), "01"));
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    tr.Rollback();
    EXPECT_TRUE(Contas().empty());
    Application->Reiniciar();
}

TEST_F(DireitosPadrao, BancoAntigoAtualizadoGanhaOGeradorSemColidir)
{
    // A database of the first schema version, in use before the generator: its accounts were numbered by hand.
    QTemporaryDir tmp;
    const auto projeto = esquema::Pastas_De(esquema::Pastas_RaizDoFonte());
    const std::string arquivo = tmp.filePath("ANTIGO.FDB").toStdString();
    esquema::Banco_Criar(arquivo, {}, {projeto.esquema, tmp.filePath("nenhuma").toStdString(), {}}, false);
    TIBCConnection antigo;
    esquema::Banco_Conectar(antigo, arquivo, {});
    ASSERT_EQ(esquema::Versao_Atual(antigo), 1);
    Executar(antigo, {"insert into LOJA01 (CODLOJA, DESCLOJA) values ('01', 'LOJA UM')",
                      "insert into LOJA01 (CODLOJA, DESCLOJA) values ('02', 'LOJA DOIS')",
                      "insert into LOJA01_CC (ID, LOJA, BANCO) values (1, '01', 'CL')",
                      "insert into LOJA01_CC (ID, LOJA, BANCO) values (2, '01', '341')"});

    const auto aplicadas = esquema::Esquema_Atualizar(antigo, projeto.atualizacoes);
    EXPECT_NE(std::find(aplicadas.begin(), aplicadas.end(), 2), aplicadas.end());
    GravadorMensagens gravador;
    ASSERT_TRUE(shell::Modulo_DireitosPadrao(antigo));
    EXPECT_TRUE(gravador.Caixas().empty());
    TIBCQuery q(antigo);
    q.SQL("select ID from LOJA01_CC where LOJA = '02' and BANCO = 'CL'");
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
}

TEST_F(DireitosPadrao, FalhaDeEscritaTerminaOPrograma)
{
    // A store code the cash account cannot hold: the statement fails, is reported and ends the program.
    Executar(banco->Conexao(), {"alter table LOJA01_CC add constraint CK_TESTE check (LOJA <> '02')"});
    GravadorMensagens gravador;
    EXPECT_THROW(shell::Modulo_DireitosPadrao(banco->Conexao()), EAbort);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    Application->Reiniciar();
}

} // namespace
