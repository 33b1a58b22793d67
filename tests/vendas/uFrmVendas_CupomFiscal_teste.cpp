// The coupon list on the sales screen: its sort and colours, and an order saved in the database loaded into it.
#include "vendas/uFrmVendas.h"
#include "TelaDeVendasDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace {

class ListaDoCupom : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        Escrever({
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO, DESCONTO, DTEC1) "
            "values ('00001', 'AGUA', '1', 10, 0, 6, 10, '00099')",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO, CONTROLARLOTE) "
            "values ('00002', 'XAROPE', '1', 30, 0, 12, 'S')",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO, INIPROM, FIMPROM) "
            "values ('00003', 'SUCO', '1', 5, 4, 2, '2026-03-01', '2026-03-31')",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00001', '001', '7891000000014', 1, 1)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00002', '001', '7891000000021', 9, 9)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00003', '001', '7891000000038', 9, 9)",
            "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DESCONTO) values ('0100080', 'B', '01', 'A', 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO, AMBIENTE) "
            "values ('0100080', '01', 'B', '00001', '001', 3, 8.5, 6, 10, 'SALAO')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO, IDLOTE) "
            "values ('0100080', '01', 'B', '00002', '001', 1, 30, 12, 30, 72)",
            "insert into REM_SNGPCITEM (PEDIDO, CODPROD, NUMERO, IDLOTE, IDPRESCRITOR, CID, NNOTIFMED, DPRESCRMED, "
            "USOPROLONGADO) values ('0100080', '00002', '001', 72, '000123', 'J45', 'NT-9', '2026-03-10', 'S')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO, PEDIDOORIGEM) "
            "values ('0100080', '01', 'B', '00003', '001', 2, 5, 2, 5, 'T5')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO) "
            "values ('0100080', '01', '1', '00003', '001', 1, 0, 2, 5)",
            // Another store's row of the same order stays out.
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO) "
            "values ('0100080', '02', 'B', '00001', '001', 7, 10, 6, 10)",
        });
        form->Show();
    }
    std::vector<std::string> Codigos() { return Coluna(ccCodigo); }
};

TEST_F(ListaDoCupom, PedidoCarregadoComSeusMarcadores)
{
    shell::vLojaMod_FrmRestaurante = true;
    ASSERT_TRUE(form->CarregarListView("0100080", false));
    // "code qt DB lot-control prolonged-use" of each row; the two rows of one product come in either order.
    std::vector<std::string> linhas;
    for (int i = 0; i < form->Cupom.Count(); ++i)
        linhas.push_back(form->Cupom.Texto(i, ccCodigo) + " " + form->Cupom.Texto(i, ccQt) + " " +
                         form->Cupom.Texto(i, ccDB) + " " + form->Cupom.Texto(i, ccControlarLote) + " " +
                         form->Cupom.Texto(i, ccUsoProlongado));
    std::sort(linhas.begin(), linhas.end());
    EXPECT_EQ(linhas, (std::vector<std::string>{"00001001:P850 3 X N N", "00002001:L=72 1 X S S",
                                                "00003001 -2 X N N", "00003001b 1 X N N"}));
    EXPECT_EQ(Coluna(ccAmbiente)[0], "SALAO");
    EXPECT_EQ(Coluna(ccProdPai)[0], "00099");
    EXPECT_EQ(Coluna(ccDescProdMax)[0], "3,00");  // 10 % of 3 x 10,00
    EXPECT_EQ(Coluna(ccPrescritor)[1], "000123");
    EXPECT_EQ(Coluna(ccCid)[1], "J45");
    EXPECT_EQ(Coluna(ccDPrescrMed)[1], "10/03/2026");
    EXPECT_EQ(form->LblAmbiente->Caption(), "");
    EXPECT_EQ(form->Quantidade, Currency(1));
    // The promotion valid today is recorded for the item.
    EXPECT_TRUE(form->cdsProd01NP.Locate("CodProd", TValor("00003")));
    EXPECT_EQ(form->cdsProd01NP.FieldByName("Promocao").AsCurrency(), Currency(4));
    // Without the alter flag the order is not marked.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select coalesce(TPVENDA, '-') from PEDI01 where PEDIDO = '0100080'"),
              std::vector<std::string>{"-"});
}

TEST_F(ListaDoCupom, PedidoMarcadoComoAbertoNesteCaixa)
{
    shell::vCfg_Caixa_Num = 4;
    VendasFechamento().Operador = [] { return std::string("7"); };
    ASSERT_TRUE(form->CarregarListView("0100080", true));
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select DESC2, TPVENDA, OPERADOR from PEDI01 where PEDIDO = '0100080'"),
              std::vector<std::string>{"4|X|7"});
}

TEST_F(ListaDoCupom, EstoqueCurtoSemAutorizacaoNaoCarregaNada)
{
    shell::vCfg_CONSISTIR_ESTOQUE = true;
    Supervisor("frmVendasConsisteEstoque");
    // AGUA has 1 in stock for 3; the returned SUCO is not counted.
    Supervisor_Responder(supervisor, "", "");
    EXPECT_FALSE(form->CarregarListView("0100080", false));
    EXPECT_EQ(supervisor.texto, "Mercadoria em estoque insuficiente!!!");
    EXPECT_TRUE(form->Cupom.Vazio());

    Supervisor_Responder(supervisor, "10", "123");
    ASSERT_TRUE(form->CarregarListView("0100080", false));
    double estoque = 0;
    std::string usr;
    form->Prod01_EstoqueLocate("00001001", estoque, usr);
    EXPECT_EQ(usr, "10");
    form->Prod01_EstoqueLocate("00002001", estoque, usr);
    EXPECT_EQ(usr, "");
}

TEST_F(ListaDoCupom, OrdenadaPeloTituloDaColunaEPintadaPelaPromocao)
{
    ASSERT_TRUE(form->CarregarListView("0100080", false));
    form->Cupom.Linha(0).Qtdade = Currency(10);
    form->Cupom.Linha(1).Qtdade = Currency(9);
    form->Cupom.Linha(1).Pro = "X";
    TListColumn* qt = form->CupomFiscal->Columns()[ccQt];
    form->CupomFiscalColumnClick(form->CupomFiscal, qt);
    EXPECT_EQ(Coluna(ccQt), (std::vector<std::string>{"-2", "1", "10", "9"}));
    form->CupomFiscalColumnClick(form->CupomFiscal, qt);
    EXPECT_EQ(Coluna(ccQt), (std::vector<std::string>{"9", "10", "1", "-2"}));
    EXPECT_LT(form->CupomFiscalCompare(0, 1), 0);  // descending: "9" comes first
    // The list shows the model's order, the promotion row in red.
    EXPECT_EQ(form->CupomFiscal->Texto(0, ccQt), "9");
    EXPECT_EQ(form->CupomFiscal->CorDeFundo(0), RGB(255, 47, 47));
    EXPECT_EQ(form->CupomFiscal->CorDaFonte(0), clWhite);
    EXPECT_EQ(form->CupomFiscal->CorDeFundo(1), clWhite);
    EXPECT_EQ(form->CupomFiscal->CorDeFundo(2), RGB(243, 243, 243));
    // Another column starts ascending.
    form->CupomFiscalColumnClick(form->CupomFiscal, form->CupomFiscal->Columns()[ccCodigo]);
    EXPECT_EQ(Codigos().front(), "00001001");
}

} // namespace
