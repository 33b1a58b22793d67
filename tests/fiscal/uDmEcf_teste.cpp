#include "fiscal/uDmEcf.h"
#include "fiscal/EcfDeTeste.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace fiscal;
using Linhas = std::vector<std::string>;

// A fiscal-printer station of store 01 on 14.03.2026, with the fiscal data module; the printer's last coupon is
// COO 7, still open.
class CancelaOUltimo : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        dm.reset(NovoForm<TDmEcf>(nullptr));
        ecf.COO(6);
        ecf.AbreCupom("", "", "");
        ecf.EsquecerComandos();
    }
    void TearDown() override
    {
        dm.reset();
        ComOsMestres::TearDown();
    }
    // An order of the store with its coupon row.
    void Venda(const char* pedido, const char* tipo, const char* nf, const char* data, const char* loja = "01")
    {
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, NF, DATA, LOJA, BRUTO, CODFORN) values ('") +
                         pedido + "', '" + tipo + "', '" + nf + "', '" + data + "', '" + loja + "', 10, '000001')");
        mestre->Escrever(std::string("insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) "
                                     "values ('") + pedido + "', 1, '" + nf + "', 'N', 'RV')");
    }
    bool Cancelar(bool mostrar = true)
    {
        return dm->DbEcfCupomFiscal_CancelaOUltimo(nullptr, shell::DMMaster->executa, mostrar, 5,
                                                   shell::DMMaster->IBCTransaction_Venda);
    }
    std::string Tipo(const char* pedido)
    {
        return mestre->Ler(std::string("select TIPO from PEDI01 where PEDIDO = '") + pedido + "'");
    }

    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    std::unique_ptr<TDmEcf> dm;
};

TEST_F(CancelaOUltimo, CupomDaVendaDoDiaCanceladoNaImpressoraEGravado)
{
    Venda("P7", "1", "000007", "14.03.2026");
    Venda("P6", "1", "000006", "14.03.2026");
    ASSERT_TRUE(Cancelar());
    EXPECT_EQ(ecf.Nomes(), (Linhas{"NumCupom", "CancelaCupom"}));
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_FALSE(ecf.CupomAberto());
    // Committed: another connection sees it.
    EXPECT_EQ(Tipo("P7"), "Z");
    EXPECT_EQ(mestre->Ler("select CANCELADO, COD_USR from AC_ECF_PEDI01 where PEDIDO = 'P7'"), "S|5");
    EXPECT_EQ(mestre->Ler("select TIPO, USUARIO_EXCLUSAO, USUARIOGERENTE, cast(DATA_EXCLUSAO as varchar(10)), HORA_EXCLUSAO, "
                          "MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'P7'"),
              "1|5||2026-03-14|09:05:07|CANCELA O úLTIMO CUPOM FISCAL");
    // The coupon before it is not touched.
    EXPECT_EQ(Tipo("P6"), "1");
    EXPECT_EQ(mestre->Ler("select CANCELADO from AC_ECF_PEDI01 where PEDIDO = 'P6'"), "N");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CancelaOUltimo, CupomSemVendaDoDiaSoNaImpressora)
{
    const struct {
        const char *caso, *nf, *data, *loja;
    } casos[] = {
        {"nenhuma venda com o COO", "000006", "14.03.2026", "01"},
        {"venda de outro dia", "000007", "13.03.2026", "01"},
        {"venda de outra loja", "000007", "14.03.2026", "02"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string pedido = "Q" + std::to_string(++n);
        Venda(pedido.c_str(), "1", c.nf, c.data, c.loja);
        ecf.CupomAberto(true);
        ASSERT_TRUE(Cancelar());
        EXPECT_EQ(ecf.CupomCancelado(), 7);
        EXPECT_FALSE(ecf.CupomAberto());
        EXPECT_EQ(Tipo(pedido.c_str()), "1");
        EXPECT_EQ(mestre->Ler("select CANCELADO from AC_ECF_PEDI01 where PEDIDO = '" + pedido + "'"), "N");
    }
}

TEST_F(CancelaOUltimo, ImpressoraQueRecusaNadaGrava)
{
    Venda("P7", "1", "000007", "14.03.2026");
    ecf.Falhar("CancelaCupom", "Erro retornado pela impressora: Cancelamento não permitido");
    EXPECT_FALSE(Cancelar());
    EXPECT_EQ(gravador.Textos(), (Linhas{"Erro retornado pela impressora: Cancelamento não permitido",
                                         "Erro de Execução na Função. Verifique!"}));
    EXPECT_TRUE(ecf.CupomAberto());
    EXPECT_EQ(Tipo("P7"), "1");

    // Not answering: the COO is not read, nothing is cancelled; without the messages nothing is shown.
    gravador.Esquecer();
    ecf.NaoResponder();
    ecf.EsquecerComandos();
    EXPECT_FALSE(Cancelar(false));
    EXPECT_EQ(ecf.Nomes(), Linhas{"NumCupom"});
    EXPECT_TRUE(gravador.Caixas().empty());
    ecf.Responder();
    EXPECT_EQ(Tipo("P7"), "1");
}

TEST_F(CancelaOUltimo, FormasCanceladasDoPedido)
{
    const struct {
        const char *tipo, *depois;
    } casos[] = {{"1", "Z"}, {"E", "Z"}, {"Z", "Z"}, {"5", "Y"}, {"B", "W"}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const std::string pedido = "R" + std::to_string(++n);
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA) values ('" + pedido + "', '" + c.tipo +
                         "', '01', '14.03.2026')");
        // An order already cancelled has its history copy from then: it is stamped again.
        if (std::string(c.tipo) == "Z")
            mestre->Escrever("insert into HISTORICO_PEDI01 (PEDIDO, TIPO) values ('" + pedido + "', '1')");
        shell::DMMaster->IBCTransaction_Venda.CommitRetaining();
        ASSERT_TRUE(dm->DbPedi01_CancelarRegistros(shell::DMMaster->executa, pedido, 9, "MOTIVO X"));
        shell::DMMaster->IBCTransaction_Venda.CommitRetaining();
        EXPECT_EQ(Tipo(pedido.c_str()), c.depois);
        EXPECT_EQ(mestre->Ler("select TIPO, USUARIO_EXCLUSAO, MOTIVO from HISTORICO_PEDI01 where PEDIDO = '" +
                              pedido + "'"),
                  std::string(c.tipo) + "|9|MOTIVO X");
    }

    // A grouped sale cancels its members and keeps its own row.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('G1', 'H', '01')");
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOORIGEM) values ('G2', '1', '01', 'G1')");
    shell::DMMaster->IBCTransaction_Venda.CommitRetaining();
    ASSERT_TRUE(dm->DbPedi01_CancelarRegistros(shell::DMMaster->executa, "G1", 9, "M"));
    shell::DMMaster->IBCTransaction_Venda.CommitRetaining();
    EXPECT_EQ(Tipo("G1"), "H");
    EXPECT_EQ(Tipo("G2"), "Z");

    // Any other type is refused and the action abandoned.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('S7', '7', '01')");
    shell::DMMaster->IBCTransaction_Venda.CommitRetaining();
    EXPECT_THROW(dm->DbPedi01_CancelarRegistros(shell::DMMaster->executa, "S7", 9, "M"), EAbort);
    EXPECT_EQ(gravador.Ultima().texto, "Erro ao gerar cláusulas de atualização de banco!");
    EXPECT_EQ(Tipo("S7"), "7");
}

} // namespace

namespace {

// The whole-sale cancellation on the same station: the printer's last coupon is COO 7, open.
class CancelarVendaTotal : public CancelaOUltimo {
protected:
    bool CancelarVenda(const char* pedido, const char* motivo = "CANCELAMENTO A PEDIDO DO CLIENTE")
    {
        return dm->DbPedi01_CancelarVendaTotal(nullptr, shell::DMMaster->executa, true, 5, "", motivo, pedido,
                                               shell::DMMaster->IBCTransaction_Venda);
    }
};

TEST_F(CancelarVendaTotal, CupomAindaNaImpressoraCanceladoComAVenda)
{
    Venda("P7", "1", "000007", "14.03.2026");
    ASSERT_TRUE(CancelarVenda("P7"));
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_EQ(Tipo("P7"), "Z");
    EXPECT_EQ(mestre->Ler("select CANCELADO, COD_USR from AC_ECF_PEDI01 where PEDIDO = 'P7'"), "S|5");
    EXPECT_EQ(mestre->Ler("select MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'P7'"), "CANCELAMENTO A PEDIDO DO CLIENTE");
    EXPECT_EQ(vCancelarPedi01Pedido, "");
    EXPECT_EQ(vCancelarPedi01Coo, "");
}

TEST_F(CancelarVendaTotal, OutroCupomNaImpressoraSoOBancoMuda)
{
    Venda("P6", "1", "000006", "14.03.2026");
    ASSERT_TRUE(CancelarVenda("P6", ""));
    EXPECT_EQ(ecf.CupomCancelado(), 0);
    EXPECT_TRUE(ecf.CupomAberto());
    EXPECT_EQ(Tipo("P6"), "Z");
    // Its coupon row stays: no document of the printer records the cancellation.
    EXPECT_EQ(mestre->Ler("select CANCELADO from AC_ECF_PEDI01 where PEDIDO = 'P6'"), "N");
    EXPECT_EQ(mestre->Ler("select MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'P6'"), "CANCELADO PELO TEF");
}

TEST_F(CancelarVendaTotal, PedidoAusenteOuNaoEncontradoNadaMuda)
{
    EXPECT_FALSE(CancelarVenda(""));
    EXPECT_FALSE(CancelarVenda("P404"));
    EXPECT_EQ(gravador.Textos(), (Linhas{"É necessário preencher o numero do pedido, Verifique!",
                                        "Pedido \"P404\" não foi encontrado, Verifique!"}));
    EXPECT_TRUE(ecf.CupomAberto());
    EXPECT_TRUE(vCancelarPedi01Pedido.empty());
}

TEST_F(CancelarVendaTotal, PendenciaConcluidaSoQuandoHaUma)
{
    EXPECT_TRUE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                  shell::DMMaster->IBCTransaction_Venda));
    EXPECT_TRUE(gravador.Caixas().empty());
    Venda("P7", "1", "000007", "14.03.2026");
    Cancelamento_PendenciaGravar("", "P7", 9);
    EXPECT_TRUE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                  shell::DMMaster->IBCTransaction_Venda));
    EXPECT_EQ(gravador.Textos(), Linhas{"A venda \"P7\" será cancelada!"});
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_EQ(mestre->Ler("select COD_USR from AC_ECF_PEDI01 where PEDIDO = 'P7'"), "9");
    EXPECT_EQ(mestre->Ler("select MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'P7'"), "CANCELAMENTO DE VENDA");
    EXPECT_TRUE(vCancelarPedi01Pedido.empty());
}

} // namespace
