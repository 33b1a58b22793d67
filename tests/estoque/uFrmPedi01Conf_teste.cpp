#include "estoque/uFrmPedi01Conf.h"
#include "estoque/uPedi01ConfDados.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

using namespace estoque;

namespace {

class Pedi01Conf : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        confAntes = shell::vPar_CONF_TRANSF;
        // A transfer of two products out of store 01 into 02, waiting for its conference.
        for (const char* p : {"01T0000091", "01T0000092"}) {
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR) values ('") +
                             p + "', '3', current_date, '01', '02', '5')");
            mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, "
                                         "QTDADE, PRECO) values ('") + p + "', '01', '3', 1, '00001', '001', current_date, 3, 1)");
            mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, "
                                         "QTDADE, PRECO) values ('") + p + "', '01', '3', 2, '00002', '001', current_date, 2, 1)");
        }
    }
    void TearDown() override
    {
        shell::vPar_CONF_TRANSF = confAntes;
        ComOsMestresDaDemo::TearDown();
    }
    // The scanner types into the product field: each code ends with Enter.
    static void Bipar(TFrmPedi01Conf& f, const std::string& codigo)
    {
        f.edProduto->Digitar(codigo);
        f.edProduto->PressionarTecla(VK_RETURN, {}, '\r');
    }
    std::vector<std::string> Conf(const char* pedido)
    {
        return Banco_Linhas(mestre->Arquivo(),
                            std::string("select CODPROD, NUMERO, TIPO, IDLOTE, QTDADE, COD_USR, NROITEM from MOVI01_CONF "
                                        "where PEDIDO = '") + pedido + "' order by CODPROD");
    }
    ModalTeste::Escopo modal;
    bool confAntes = false;
};

TEST_F(Pedi01Conf, TransferenciaContadaPorCodigoDeBarrasEGuardadaERetomada)
{
    ModalTeste::Registrar<TFrmPedi01Conf>([](TFrmPedi01Conf& f) {
        f.edProduto->Digitar("2*");
        Bipar(f, "7891000000014");
        f.edProduto->Digitar("@ç'-");  // not part of any code: dropped
        EXPECT_EQ(f.edProduto->Text(), "");
        Bipar(f, "00002001");
        f.edProduto->PressionarTecla(VK_F5);
        EXPECT_TRUE(f.Regras().pF5Press);
        Bipar(f, "00002001");  // subtract: back to 0
        EXPECT_FALSE(f.Regras().pF5Press);
        EXPECT_EQ(f.edTotQtdadeConf->Text(), "2,00");
        ModalTeste::Clicar(*f.BtnOk);
    });
    gravador.Responder(core::tmbSim);  // counted lower, go on anyway
    EXPECT_TRUE(Pedi01Conf_AbrirPedido(nullptr, "01T0000091", Tp3));
    EXPECT_EQ(vPedi01Conf_PedidosGravados, std::vector<std::string>{"01T0000091"});
    EXPECT_EQ(Conf("01T0000091"),
              (std::vector<std::string>{"00001|001|3|<null>|2|5|<null>", "00002|001|3|<null>|0|5|<null>"}));
    EXPECT_EQ(gravador.Textos().back(), "Verificação foi concluída!");

    // Resumed: the stored counts come back; half a unit is stored to the even whole number.
    ModalTeste::Registrar<TFrmPedi01Conf>([](TFrmPedi01Conf& f) {
        EXPECT_DOUBLE_EQ(f.Regras().TotalQtdadeConf(), 2);
        f.edProduto->Digitar("0,5*");
        Bipar(f, "00001001");
        ModalTeste::Clicar(*f.BtnOk);
    });
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(Pedi01Conf_AbrirPedido(nullptr, "01T0000091", Tp3));
    EXPECT_EQ(Conf("01T0000091").front(), "00001|001|3|<null>|2|5|<null>");
}

TEST_F(Pedi01Conf, VariosPedidosSoGravamQuandoTodosGravam)
{
    mestre->EscreverEsquema("create exception E_CONF_TESTE 'recusado'");
    mestre->EscreverEsquema("create trigger T_CONF_TESTE for MOVI01_CONF before insert as begin "
                            "if (new.PEDIDO = '01T0000092') then exception E_CONF_TESTE; end");
    TIBCConnection& c = shell::DMMaster->IBServer;
    TPedi01ConfRegras r;
    r.vTipoConf = Tp3;
    ASSERT_TRUE(Pedi01Conf_Carregar(c, {"01T0000091", "01T0000092"}, r));
    r.Contar("00001001", {}, {});
    TPedi01ConfSessao s;
    s.CodUsr = 5;
    s.DataHoje = shell::vDataHoje;
    EXPECT_FALSE(Pedi01Conf_Gravar(c, {"01T0000091", "01T0000092"}, r, s).Gravado);
    EXPECT_TRUE(Conf("01T0000091").empty()) << "the first order rolled back with the second";
    EXPECT_TRUE(Conf("01T0000092").empty());
}

TEST_F(Pedi01Conf, ImportacaoDaPreTransferenciaOfereceSoORestante)
{
    shell::vPar_CONF_TRANSF = true;
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OBS) values "
                     "('01P0000001', '/', current_date, '01', '02', 'Vitrine')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO) values "
                     "('01P0000001', '01', '/', 1, '00001', '001', current_date, 4, 2)");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO) values "
                     "('01P0000001', '01', '/', 2, '00002', '001', current_date, 2, 3)");
    // Half of the first product already went in an earlier transfer.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PEDIDOORIGEM) "
                     "values ('01T0000091', '01', '3', 3, '00001', '001', current_date, 2, '01P0000001')");
    ModalTeste::Registrar<TFrmPedi01Conf>([](TFrmPedi01Conf& f) {
        EXPECT_DOUBLE_EQ(f.Regras().TotalQtdade(), 4);
        f.edProduto->Digitar("2*");
        Bipar(f, "00001001");
        ModalTeste::Clicar(*f.BtnOk);
    });
    // The second product left uncounted is no difference: it stays pending, nothing asked.
    ASSERT_TRUE(Pedi01Conf_AbrirPedido(nullptr, "01P0000001", Tp3ImportarPreTransf));
    ASSERT_EQ(vPedi01Conf_PedidosGravados.size(), 1u);
    const std::string novo = vPedi01Conf_PedidosGravados.front();
    EXPECT_EQ(mestre->Ler("select TIPO, LOJA, CONDICAO, OBS, OPERADOR from PEDI01 where PEDIDO = '" + novo + "'"),
              "3|01|02|Vitrine|5");
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select NROITEM, TIPO, CODPROD, QTDADE, PEDIDOORIGEM, PRECO from MOVI01 "
                                              "where PEDIDO = '" + novo + "'"),
              std::vector<std::string>{"1|3|00001|2|01P0000001|2"});
    EXPECT_EQ(gravador.Textos().back(), "Importação foi concluído com sucesso!");
}

TEST_F(Pedi01Conf, AberturaRecusadaSemPedidoOuTipo)
{
    EXPECT_FALSE(Pedi01Conf_Abrir(nullptr, {}, Tp3));
    EXPECT_FALSE(Pedi01Conf_AbrirPedido(nullptr, "01T0000091", TpNda));
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"O numero do pedido não foi preenchido!",
                                                           "Tipo de operação a ser confirmada não foi preenchido "
                                                           "corretamente!"}));
}

} // namespace
