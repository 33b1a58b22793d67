// Adding an item on the sales screen: wholesale packs and merges, scale labels, gifts, lots and returns.
#include "vendas/uFrmVendas.h"
#include "PedidoDeTeste.h"
#include "TelaDeVendasDeTeste.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "farmacia/uFrmQtda01Lote.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace {

// Works on a real sales screen over a test database. Keys and codes are entered as a cashier
// would, and the results are read from the coupon list, the screen's state and, in pre-sale, the
// rows of MOVI01.
class AdicionaItem : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        // Each product serves one rule: 00001 has packs of 6 with a wholesale price of 9 against
        // 10, 00002 a pack of 20 that is never filled, 00003 a cost of 0, and 00005 lot control
        // with two lots in stock.
        Escrever({
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO, QTDAEMB, MDMEDIO) "
            "values ('00001', 'AGUA', '1', 10, 0, 6, 6, 9)",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO, QTDAEMB, MDMEDIO) "
            "values ('00002', 'SUCO', '1', 5, 0, 2, 20, 4)",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO) values ('00003', 'QUEIJO', '1', 24.68, 0, 0)",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO, CONTROLARLOTE, REGISTROMS) "
            "values ('00005', 'XAROPE', '1', 30, 0, 12, 'S', '1234567890')",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00001', '001', '7891000000014', 90, 90)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00002', '001', '7891000000021', 90, 90)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00003', '001', '7891000000038', 90, 90)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00005', '001', '7891000000052', 9, 9)",
            "insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE, DFAB, DVAL, ESTOQUE) "
            "values (71, '00005', '001', '01', 'A1', '2026-01-01', '2027-01-01', 4)",
            "insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE, DFAB, DVAL, ESTOQUE) "
            "values (72, '00005', '001', '01', 'B2', '2026-02-01', '2027-02-01', 5)",
        });
        shell::vUsrGerente = "S";  // returns without asking
    }
    // The screen in pre-sale, over an open order: every movement reaches MOVI01 at once.
    void PreVenda()
    {
        // The two module settings come before Show, and the order's row exists before its number
        // is given to the screen.
        shell::vLojaMod_frmEncomendas = true;
        shell::vLojaMod_frmEncomendasDigitaMaisProdVenda = true;
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DESCONTO) values ('0100070', 'B', '01', 'A', 0)");
        form->Show();
        form->pnCodigoBarra->Visible(false);
        // The same number is written in the query of Liquido, so the two have to change together.
        form->FPedido = "0100070";
    }
    // The order's net quantity of the product as the pre-sale writes it.
    std::string Liquido(const char* codProd)
    {
        // Returned rows, marked by origin T5 or kind 5, count as negative. With no rows the
        // coalesce gives 0 rather than null, so a line is still there to read.
        return Banco_Linhas(mestre->Arquivo(),
                            "select " + PedidoDeTeste_Decimal2("coalesce(sum(case when PEDIDOORIGEM = 'T5' or TIPO = '5' "
                                                               "then -QTDADE else QTDADE end), 0)") +
                                " from MOVI01 where PEDIDO = '0100070' and CODPROD = '" + codProd + "'")
            .at(0);
    }
    // "code qt price kind" of each row, in list order.
    std::vector<std::string> Linhas()
    {
        // The four parts are joined by blanks even when the last is empty. A row without a
        // discount kind therefore ends in a blank, as in "00001001 2 10,00 ".
        std::vector<std::string> r;
        for (int i = 0; i < form->Cupom.Count(); ++i)
            r.push_back(form->Cupom.Texto(i, ccCodigo) + " " + form->Cupom.Texto(i, ccQt) + " " +
                        form->Cupom.Texto(i, ccVlUni) + " " + form->Cupom.Texto(i, ccDescontoTipo));
        return r;
    }
};

// The same 14 units are sold under both wholesale settings, to show that the second one splits
// them into two rows.
TEST_F(AdicionaItem, PacotesFechadosEPrecoDeAtacado)
{
    shell::vLojaMod_Prod01UsarPrecoAtacado = true;
    form->Show();
    // Only wholesale prices: the whole quantity at the wholesale price.
    Digitar("14*", false);
    Digitar("7891000000014");
    EXPECT_EQ(Linhas(), std::vector<std::string>{"00001001 14 9,00 A"});
    // A typed quantity holds for one item: after the 14 it is back to 1.
    EXPECT_EQ(form->Quantidade, Currency(1));

    // Whole packs only: two packs at the wholesale price and the rest at the list price.
    form->Inicializar(form.get(), false, false);
    shell::vLojaMod_Prod01UsarPrecoAtacadoSoParaFardoFechado = true;
    // 14 units with packs of 6 give 2 whole packs, 12 units, and 2 loose ones.
    Digitar("14*", false);
    Digitar("7891000000014");
    // The suffix f gives the packs a code of their own, which keeps them apart from the loose
    // units of the same product.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"00001001f 12 9,00 A", "00001001 2 10,00 "}));
    // 12 x 9 + 2 x 10 = 108 + 20 = 128.
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, Currency(128));
}

// Entering a code again rewrites the row already in the list. The order's movements have to
// follow, or its quantity would count the first entry twice.
TEST_F(AdicionaItem, MesmoCodigoDuasVezesNumaLinhaComOsMovimentosDoPedido)
{
    shell::vLojaMod_Prod01UsarPrecoAtacado = true;
    PreVenda();
    Digitar("7891000000021");
    Digitar("7891000000021");
    // A pack of 20 stays above the total: one row of 2 at the list price.
    EXPECT_EQ(Linhas(), std::vector<std::string>{"00002001 2 5,00 "});
    // The working table is merged like the list, with one record of 2 instead of two records of 1.
    EXPECT_EQ(form->cdsMovi01.RecordCount(), 1);
    EXPECT_EQ(form->cdsMovi01.FieldByName("Qtdade").AsFloat(), 2);
    // The row's 1 taken back, its 2 written: the order holds 2, not 3.
    EXPECT_EQ(Liquido("00002"), "2.00");
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, Currency(10));
}

// A return larger than the loose row removes that row and leaves the remainder as a returned one.
// The database must lose the removed row's quantity as well.
TEST_F(AdicionaItem, DevolucaoQueTiraALinhaAgrupadaTambemSaiDoPedido)
{
    shell::vLojaMod_Prod01UsarPrecoAtacado = true;
    shell::vLojaMod_Prod01UsarPrecoAtacadoSoParaFardoFechado = true;
    PreVenda();
    Digitar("14*", false);
    Digitar("7891000000014");
    ASSERT_EQ(form->Cupom.Count(), 2);
    EXPECT_EQ(Liquido("00001"), "14.00");
    // A return of 5 of the plain code: its row of 2 leaves, a returned row of -3 comes in.
    Tecla(VK_F5);
    Digitar("5*", false);
    Digitar("7891000000014");
    std::vector<std::string> linhas = Linhas();
    // Sorted because the test is about which rows remain, not about their positions after the
    // return.
    std::sort(linhas.begin(), linhas.end());
    // Of the 5 returned, 2 cancel the loose row and 3 are left as -3. The pack row is not used up,
    // since its code ends in f.
    EXPECT_EQ(linhas, (std::vector<std::string>{"00001001 -3 10,00 ", "00001001f 12 9,00 A"}));
    // The order follows the list: 12 - 3.
    EXPECT_EQ(Liquido("00001"), "9.00");
    EXPECT_EQ(form->Cupom.Totais.TotalDaQuantidade, Currency(9));
}

// The return button opens the product search by itself, and the return mode has to end whether a
// product is chosen or the search is cancelled.
TEST_F(AdicionaItem, TrocaPelaPesquisaEntraDevolvidoEOModoSempreAcaba)
{
    form->Show();
    ModalTeste::Registrar<cadastros::TfrmConsultaProduto>([](cadastros::TfrmConsultaProduto& c) {
        c.cbxOpcoes->ItemIndex(cadastros::cpDescricao);
        c.edPesquisa->Text("SUCO");
        c.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        ASSERT_EQ(c.PROD01.RecordCount(), 1);
        ASSERT_TRUE(c.QTDA01.Active());
        // The double click on the grid is what chooses the product, so the search must have
        // narrowed to one record first.
        c.GradeDblClick(c.Grade);
    });
    form->TbDevolucaoClick(form->TbDevolucao);
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"00002001 -1 5,00 "}));
    EXPECT_FALSE(form->pF5Press);

    // The search cancelled: nothing entered, the search not opened again, the mode off.
    ModalTeste::Registrar<cadastros::TfrmConsultaProduto>(
        [](cadastros::TfrmConsultaProduto& c) { ModalTeste::Clicar(*c.btnCancelar); });
    form->TbDevolucaoClick(form->TbDevolucao);
    EXPECT_EQ(form->Cupom.Count(), 1);
    EXPECT_FALSE(form->pF5Press);
    // Two clicks, two searches: after the cancel the screen did not open another one.
    EXPECT_EQ(ModalTeste::Mostrados().size(), 2u);
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

// The label's digits are cut by the positions set here, which count from 1. In 2000030012503 the
// code is digits 2 to 6, 00003, and the value digits 7 to 12, 001250, which with 3 decimals is
// 1.250.
TEST_F(AdicionaItem, EtiquetaDePesoDaBalanca)
{
    estado::empresa.vEmpresaIni = "WQY";
    shell::vBalanca_CodigoIni = 2;
    shell::vBalanca_CodigoTam = 5;
    shell::vBalanca_ValorTipo = 1;
    shell::vBalanca_ValorIni = 7;
    shell::vBalanca_ValorTam = 6;
    shell::vBalanca_ValorDecimais = 3;
    form->Show();
    Digitar("2000030012503");  // 1,250 kg
    EXPECT_EQ(Linhas(), std::vector<std::string>{"00003001p 1,25 24,68 "});
    // 0,001 kg keeps the typed quantity.
    Digitar("3*", false);
    // Here digits 7 to 12 are 000001, or 0.001, and the row takes the 3 typed before instead of
    // the weight.
    Digitar("2000030000012");
    ASSERT_EQ(form->Cupom.Count(), 2);
    EXPECT_EQ(form->Cupom.Texto(1, ccQt), "3");
    EXPECT_EQ(form->Quantidade, Currency(1));
}

// A price label gives its quantity by dividing the amount by the unit price, so a unit price of 0
// has to end in a message and not in a division.
TEST_F(AdicionaItem, EtiquetaDePrecoSemPrecoUnitarioRecusada)
{
    // On the rental screen an item costs its cost price: 0 here, so no quantity can come of a price label.
    shell::vBalanca_ValorTipo = 2;
    shell::vBalanca_ValorIni = 6;
    shell::vBalanca_ValorTam = 7;
    shell::vBalanca_ValorDecimais = 2;
    form->pForm_TipoTela = "LocacaoLocacao";
    form->Show();
    // The product is filled in by hand and AdicionaItem is called directly, without the search for
    // the code that typing it would start.
    form->Produto.Codigo = "00003001";
    form->Produto.Descr = "QUEIJO";
    // The sale price is left above 0 on purpose: the refusal then shows that this screen takes the
    // cost as its unit price.
    form->Produto.Venda = Currency::Ler("24,68");
    form->Produto.Custo = Currency();
    cadastros::TProdConsCodBarra etiqueta;
    etiqueta.CodBarra("2000100012345");
    etiqueta.Codigo("00003001");
    // Marks the code as a scale label, which is what leads to the calculation of a quantity.
    etiqueta.CodBalanca(true);
    EXPECT_FALSE(form->AdicionaItem(etiqueta, fVender));
    EXPECT_TRUE(form->Cupom.Vazio());
    EXPECT_EQ(gravador.Textos(),
              std::vector<std::string>{
                  "Produto sem preço de venda,\r\nnão é possível calcular a quantidade da etiqueta da balança!"});
}

// F6 works in two orders: pressed before the code it turns the gift mode on for the next item, and
// pressed with a code in the field it enters that code at once.
TEST_F(AdicionaItem, BrindeComAutorizacao)
{
    form->Show();
    Supervisor("frmVendasBrinde");
    // Empty credentials make the first authorisation fail; the answer is replaced further down by
    // one that is accepted.
    Supervisor_Responder(supervisor, "", "");
    Digitar("2*", false);
    Tecla(VK_F6);
    Digitar("7891000000021");
    EXPECT_EQ(supervisor.modulo, "frmVendasBrinde");
    EXPECT_EQ(supervisor.texto, "Usuário não tem autorização para dar brinde,\r\nNecessário autorização\r\n(Lançar "
                                "\"brinde\" na frente de caixa)!");
    EXPECT_TRUE(form->Cupom.Vazio());
    // The refusal also drops the typed 2, which is why the gift entered later has a quantity of 1.
    EXPECT_EQ(form->Quantidade, Currency(1));

    // The code stays in the field: F6 gives it at once.
    EXPECT_EQ(form->edProduto->Text(), "00002001");
    Supervisor_Responder(supervisor, "10", "123");
    Tecla(VK_F6);
    // The gift has its own suffix, b, and costs 0,00, while the list price of 5,00 stays in its
    // own column.
    EXPECT_EQ(Linhas(), std::vector<std::string>{"00002001b 1 0,00 "});
    EXPECT_EQ(form->Cupom.Texto(0, ccAmbiente), "BRINDE");
    EXPECT_EQ(form->Cupom.Texto(0, ccVenda), "5,00");
    // The mode ends with the item, so the next code is an ordinary sale again.
    EXPECT_FALSE(form->pF6Press);
}

// For a product under lot control the lots screen comes between the code and the list. What is
// chosen there has to arrive in the row's columns, and a cancel must add nothing.
TEST_F(AdicionaItem, LoteEReceitaDaTelaDeLotes)
{
    form->Show();
    mestre->Escrever("insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('35', 'São Paulo', 'SP')");
    // The prescriber is a client row. Its council, number and state are what the lots screen has
    // to find, and its code 000123 is what the coupon row keeps.
    mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, TPFARMAC, PROFCONSELHO, PROFNREGISTRO, COD_UF, FRETEPORCONTA) "
                     "values ('000123', 'DR PAULO REIS', 'S', 'CRM', '4321', '35', 'E')");
    ModalTeste::Registrar<farmacia::TfrmQtda01Lote>([](farmacia::TfrmQtda01Lote& f) {
        EXPECT_EQ(f.cdsQtda01Lote.RecordCount(), 2);
        EXPECT_EQ(f.Chave(f.edtPrescritor_ProfConselho), "CRM");
        EXPECT_EQ(f.edtProd01_RegistroMS->Text(), "1234567890");
        // Picks the second lot, so a row that simply took the first one would fail the checks
        // below.
        f.cdsQtda01Lote.Locate("Id", TValor(72));
        f.edtPrescritor_ProfNRegistro->Text("4321");
        // The exit event is called by hand, because setting the text from code does not move the
        // focus out of the field.
        f.edtPrescritor_ProfNRegistroExit();
        f.edtPaciente_Cid->Text("J45");
        f.edtSngpc_NNotifMed->Text("9009");
        f.edtSngpc_DPrescrMed->Date(EncodeDate(2026, 3, 10));
        f.ChaveDefinir(f.edtSngpc_usoProlongado, "S");
        ModalTeste::Clicar(*f.btnOK);
    });
    Digitar("7891000000052");
    ASSERT_EQ(form->Cupom.Count(), 1);
    // The row's code carries the lot, 00005001:L=72, so the same product from another lot has a
    // different code.
    const struct {
        int coluna;
        const char* texto;
    } casos[] = {
        {ccCodigo, "00005001:L=72"}, {ccIdLote, "72"},      {ccControlarLote, "S"}, {ccPrescritor, "000123"},
        {ccCid, "J45"},              {ccNNotifMed, "9009"}, {ccDPrescrMed, "10/03/2026"}, {ccUsoProlongado, "S"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(CupomColuna(c.coluna).Titulo);
        EXPECT_EQ(form->Cupom.Texto(0, c.coluna), c.texto);
    }
    // The unit field left as loaded keeps the product's own unit code.
    EXPECT_EQ(mestre->Ler("select UN from PROD01 where CODPROD = '00005'"), "1");

    // Cancelled: nothing added, the code and the quantity stay for the cashier.
    ModalTeste::Registrar<farmacia::TfrmQtda01Lote>([](farmacia::TfrmQtda01Lote& f) { ModalTeste::Clicar(*f.btnCancelar); });
    Digitar("2*", false);
    Digitar("7891000000052");
    EXPECT_EQ(form->Cupom.Count(), 1);
    // Unlike a refused gift, a cancelled lots screen keeps the typed 2, so the cashier can try
    // again without typing it anew.
    EXPECT_EQ(form->Quantidade, Currency(2));
    EXPECT_EQ(form->edProduto->Text(), "00005001");
}

} // namespace
