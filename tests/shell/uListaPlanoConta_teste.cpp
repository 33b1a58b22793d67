#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "shell/uDMMaster.h"
#include "shell/uListaPlanoConta.h"
#include <gtest/gtest.h>
#include <memory>

using namespace shell;

namespace {

class ListaPlanoConta : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        banco->Conexao().ExecSQL("delete from PLANOCONTA");
        banco->Conexao().ExecSQL("insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO_CONTA, TIPO, ATIVA, "
                                 "EXCLUIDO, LOJA) values (17, '3.1.02', 'ALUGUEL', 'A', 'DESPESA', 1, 0, 2)");
        dm.Consulta.Connection(&banco->Conexao());
        DMMaster = &dm;
    }
    void TearDown() override { DMMaster = nullptr; }

    static inline std::unique_ptr<BancoDeTeste> banco;
    TDMMaster dm{nullptr};
    TListaPlanoConta lista;
};

} // namespace

TEST_F(ListaPlanoConta, PrimeiraLeituraGuardaAContaDepoisSoOsIndicadores)
{
    TPlanoConta conta;
    ASSERT_TRUE(lista.ListLocate(TValor(17), conta, true));
    EXPECT_EQ(conta.fReduzida.AsInteger(), 17);
    EXPECT_EQ(conta.fCodigo, "3.1.02");
    EXPECT_EQ(conta.fDescricao, "ALUGUEL");
    EXPECT_EQ(conta.fTipo_Conta, "A");
    EXPECT_EQ(conta.fTipo, "DESPESA");
    EXPECT_EQ(conta.fAtiva.AsInteger(), 1);
    EXPECT_EQ(conta.fExcluido.AsInteger(), 0);
    EXPECT_EQ(conta.fLoja.AsInteger(), 2);
    ASSERT_EQ(lista.Count(), 1);

    // Renamed and switched off since: the cached description stays, the flags are read again.
    banco->Conexao().ExecSQL("update PLANOCONTA set DESCRICAO = 'OUTRA', ATIVA = 0 where REDUZIDA = 17");
    TPlanoConta denovo;
    ASSERT_TRUE(lista.ListLocate(TValor(17), denovo, false));
    EXPECT_EQ(denovo.fDescricao, "ALUGUEL");
    EXPECT_EQ(denovo.fAtiva.AsInteger(), 0);
    EXPECT_EQ(denovo.fExcluido.AsInteger(), 0);
    EXPECT_EQ(lista.Count(), 1);

    // Gone from the table: still answered, as deleted.
    banco->Conexao().ExecSQL("delete from PLANOCONTA where REDUZIDA = 17");
    TPlanoConta apagada;
    ASSERT_TRUE(lista.ListLocate(TValor("017"), apagada, true));
    EXPECT_EQ(apagada.fDescricao, "ALUGUEL");
    EXPECT_EQ(apagada.fExcluido.AsInteger(), 1);
    EXPECT_EQ(lista.Count(), 1);
}

TEST_F(ListaPlanoConta, CodigoQueNaoEInteiroOuSemPesquisaNaoAcha)
{
    GravadorMensagens gravador;
    TPlanoConta conta;
    conta.fDescricao = "intocada";
    EXPECT_FALSE(lista.ListLocate(TValor(17), conta, false)) << "empty list, no database search";
    for (const TValor& codigo : {TValor("17a"), TValor("1 7"), TValor(""), TValor(17.5), TValor(), TValor(99)}) {
        SCOPED_TRACE(codigo.AsString());
        EXPECT_FALSE(lista.ListLocate(codigo, conta, true));
    }
    EXPECT_EQ(conta.fDescricao, "intocada");
    EXPECT_EQ(lista.Count(), 0);

    ASSERT_TRUE(lista.ListLocate(TValor(" 017 "), conta, true)) << "a whole number with blanks around";
    EXPECT_EQ(conta.fDescricao, "ALUGUEL");
    ASSERT_TRUE(lista.ListLocate(TValor(17.0), conta, false));
    EXPECT_FALSE(lista.ListLocate(TValor("17,0"), conta, false));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(ListaPlanoConta, ListAddGuardaUmaCopia)
{
    TPlanoConta minha;
    minha.fReduzida = TValor(5);
    minha.fDescricao = "CAIXA";
    lista.ListAdd(minha);
    minha.fDescricao = "mudada pelo chamador";
    TPlanoConta achada;
    ASSERT_TRUE(lista.ListLocate(TValor(5), achada, false));
    EXPECT_EQ(achada.fDescricao, "CAIXA");
    EXPECT_EQ(achada.fExcluido.AsInteger(), 1) << "not in the table";

    // An account without a whole-number code matches no code, not even 0.
    TPlanoConta semCodigo;
    semCodigo.fDescricao = "SEM CODIGO";
    lista.ListAdd(semCodigo);
    semCodigo.fReduzida = TValor(8.6);
    lista.ListAdd(semCodigo);
    for (const TValor& codigo : {TValor(0), TValor(9)}) {
        SCOPED_TRACE(codigo.AsString());
        EXPECT_FALSE(lista.ListLocate(codigo, achada, false));
    }
    EXPECT_EQ(achada.fDescricao, "CAIXA");
}
