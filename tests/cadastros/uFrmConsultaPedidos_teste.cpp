/*
 * Covers the sales order query, from the function that reads an order to the screen that shows it,
 * prints its gift receipt and opens the order search. ConsultaPedidos_Ler fills one dataset with
 * the header and another with the items, and leaves both empty when the order is refused. Whether
 * pre-sale orders of type B are accepted depends on a shell parameter and the company profile. The
 * tests set those globals themselves, and the receipt is caught through a replaceable function.
 */
#include "cadastros/uFrmConsultaPedidos.h"
#include "cadastros/ufrmPesquisaDePedidosDeVendas.h"
#include "core/bibliotecaForms.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// A sale (two items and a return line), a quote and a pre-sale order, each of customer 000001 and seller 0001.
class ConsultaPedidosBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The three orders differ in TIPO: 1 is the sale, 7 the quote and B the pre-sale. The sale
        // has a gross value of 110 and a discount of 10, which gives the net 100 expected later.
        // Its first item has quantity 2 against 3 requested, and price 50 against 55 gross, so a
        // total taken from the wrong column would show.
        for (const char* sql : {
                 "insert into CLIE01 (CODCLIE, NOME, FANTASIA, CGC, INSCR, TELE, SIGLA, TPCLIENT, FRETEPORCONTA) "
                 "values ('000001', 'JOÃO ÇAPATEIRO', 'SAPATARIA', '12345678000195', 'ISENTO', '1133334444', 'A', "
                 "'S', 'N')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0001', 'CARLA')",
                 "insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO')",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '01', 'A VISTA', 1, 0)",
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('00001', 'CANETA AZUL', 'REF-1')",
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('00002', 'BORRACHA', null)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, CODAREA, CODFORN, VENDEDOR, OPERADOR, "
                 "BRUTO, DESCONTO, TPG, PEDIDOIMP, OBS) values ('0160690001', '1', '2026-03-10', '01', '01', '001', "
                 "'000001', '0001', '005', 110, 10, '05', 'IMP1', 'ENTREGAR À TARDE')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, CODAREA, CODFORN, VENDEDOR, BRUTO, "
                 "DESCONTO) values ('0160690002', '7', '2026-03-10', '01', '01', '001', '000001', '0001', 5, 0)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, CODAREA, CODFORN, VENDEDOR, BRUTO, "
                 "DESCONTO) values ('0160690003', 'B', '2026-03-10', '01', '01', '001', '000001', '0001', 7, 0)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, QTDADESOL, PRECO, PRECO_BRUTO, "
                 "DESCONTO) values ('0160690001', '01', '1', '00001', '001', 2, 3, 50, 55, 5)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values ('0160690001', "
                 "'01', '1', '00002', '001', 1, 10)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values ('0160690001', "
                 "'01', 'W', '00002', '002', 1, 10)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values ('0160690003', "
                 "'01', 'B', '00001', '001', 1, 7)"})
            mestre->Escrever(sql);
        // These globals outlive a test, so each one starts with pre-sale orders refused and a
        // profile other than GXQ.
        shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = false;
        estado::empresa.vEmpresaIni = "LOJ";
    }

    // Turns each item into one line of text: product code and item number run together, then
    // description and total. Product 00001 with number 001 reads "00001001". The cursor ends on
    // the first row.
    static Lista Itens(TClientDataSet& cds)
    {
        Lista r;
        for (cds.First(); !cds.Eof(); cds.Next())
            r.push_back(cds.FieldByName("CODPROD").AsString() + cds.FieldByName("NUMERO").AsString() + " " +
                        cds.FieldByName("DESCRICAO").AsString() + " " + cds.FieldByName("TOTAL").AsCurrency().Formatar(2));
        cds.First();
        return r;
    }

    // Built together with the fixture object, so the form exists before SetUp writes the rows; the
    // tests read the orders later.
    std::unique_ptr<TfrmConsultaPedidos> frm{NovoForm<TfrmConsultaPedidos>(nullptr)};
};

TEST_F(ConsultaPedidosBanco, CabecalhoEItensDaVenda)
{
    TClientDataSet& c = frm->cdsPedi01;
    TClientDataSet& m = frm->cdsMovi01;
    // The false argument refuses type B. The sale is found either way, as its type is 1.
    ASSERT_EQ(ConsultaPedidos_Ler(shell::DMMaster->IBServer, "0160690001", false, c, m),
              TConsultaPedidosLeitura::Encontrado);
    EXPECT_EQ(c.FieldByName("NOME").AsString(), "JOÃO ÇAPATEIRO");
    EXPECT_EQ(c.FieldByName("LOCAL").AsString(), "CENTRO");
    EXPECT_EQ(c.FieldByName("DESCR").AsString(), "A VISTA");
    EXPECT_EQ(c.FieldByName("NOMEVEND").AsString(), "CARLA");
    EXPECT_EQ(c.FieldByName("LIQUIDO").AsCurrency(), Currency(100));
    EXPECT_EQ(c.FieldByName("OBS").AsString(), "ENTREGAR À TARDE");
    // By description; the cancelled line of kind "W" is no item.
    EXPECT_EQ(Itens(m), (Lista{"00002001 BORRACHA 10,00", "00001001 CANETA AZUL 100,00"}));

    const struct {
        const char* caso;
        const char* pedido;
        bool tipoB;
        TConsultaPedidosLeitura r;
    } casos[] = {
        {"a quote is no sale", "0160690002", true, TConsultaPedidosLeitura::NaoEncontrado},
        {"pre-sale without the rule", "0160690003", false, TConsultaPedidosLeitura::NaoEncontrado},
        {"pre-sale with it", "0160690003", true, TConsultaPedidosLeitura::Encontrado},
        {"quoted text", "0160690001' or '1'='1", true, TConsultaPedidosLeitura::NaoEncontrado},
        {"short quoted text", "1' or 1=1", true, TConsultaPedidosLeitura::NaoEncontrado},
        {"part of a number", "016069", true, TConsultaPedidosLeitura::NaoEncontrado},
    };
    // All cases reuse the two datasets that the sale has just filled, so a refusal must also clear
    // what an earlier read left. Texts with quotes are compared as plain values and match no
    // order, and a partial number does not match either.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        EXPECT_EQ(ConsultaPedidos_Ler(shell::DMMaster->IBServer, k.pedido, k.tipoB, c, m), k.r);
        EXPECT_EQ(c.IsEmpty(), k.r != TConsultaPedidosLeitura::Encontrado);
        EXPECT_EQ(m.IsEmpty(), k.r != TConsultaPedidosLeitura::Encontrado);
    }
    // Read again because the last case of the loop left both datasets empty.
    ASSERT_EQ(ConsultaPedidos_Ler(shell::DMMaster->IBServer, "0160690003", true, c, m),
              TConsultaPedidosLeitura::Encontrado);
    EXPECT_EQ(Itens(m), (Lista{"00001001 CANETA AZUL 7,00"})) << "the pre-sale's own line";
    EXPECT_TRUE(gravador.Caixas().empty()) << "a text longer than a number is no failure";
}

TEST_F(ConsultaPedidosBanco, PreVendaPelaRegraForaDoPerfilGXQ)
{
    // Type B is accepted when the parameter is on and the profile is not GXQ; the third case shows
    // the profile overruling the parameter.
    const struct { bool parametro; const char* perfil; bool tipoB; } casos[] = {
        {false, "LOJ", false}, {true, "LOJ", true}, {true, "GXQ", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perfil);
        shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = c.parametro;
        estado::empresa.vEmpresaIni = c.perfil;
        EXPECT_EQ(ConsultaPedidos_TipoB(), c.tipoB);
        frm->edPedido->Text("0160690003");
        frm->ConsultarPedido("0160690003");
        // The print button follows the result of the last query. The third pass comes after a
        // successful one on the same form, so a refusal must also disable the button again.
        EXPECT_EQ(frm->btnImprimirCupomPresente->Enabled(), c.tipoB);
    }
    // The two refusals said so.
    EXPECT_EQ(gravador.Textos(), (Lista{"O pedido '0160690003' não foi encontrado !",
                                         "O pedido '0160690003' não foi encontrado !"}));
}

TEST_F(ConsultaPedidosBanco, TelaConsultaEImprimeOPresente)
{
    TConsultaPedidosPresente recebido;
    int chamadas = 0;
    // Takes the place of the receipt printing: it keeps a copy of the data and counts the calls,
    // so the test can check them after the form has closed.
    ConsultaPedidos_CupomPresente = [&](TForm* dono, const TConsultaPedidosPresente& p) {
        EXPECT_EQ(dono, frm.get());
        recebido = p;
        ++chamadas;
    };
    ModalTeste::Escopo escopo;
    // The handler runs while the form is open; the checks after MostraModal see what remains once
    // it has closed.
    ModalTeste::Registrar<TfrmConsultaPedidos>([this](TfrmConsultaPedidos& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Consulta pedido de  venda");
        EXPECT_FALSE(f.btnImprimirCupomPresente->Enabled());
        EXPECT_TRUE(f.edPedido->Focused());
        EXPECT_LT(f.TbPesquisar->Left(), f.btnImprimirCupomPresente->Left());
        for (TDBEdit* e : f.vCampos)
            EXPECT_TRUE(e->ReadOnly()) << e->Name();

        f.edPedido->Text("0160690002");
        // The order is a quote, so Enter ends in the refusal. The message box, the cleared number
        // and the disabled button are all checked before a valid order is tried.
        f.edPedido->PressionarTecla(VK_RETURN);
        EXPECT_EQ(gravador.Ultima().texto, "O pedido '0160690002' não foi encontrado !");
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_EQ(f.edPedido->Text(), "") << "cleared for another number";
        EXPECT_FALSE(f.btnImprimirCupomPresente->Enabled());

        f.edPedido->Text("0160690001");
        f.edPedido->PressionarTecla(VK_RETURN);
        EXPECT_TRUE(f.btnImprimirCupomPresente->Enabled());
        // Finds the edit bound to a column and gives the text it shows. A missing column yields
        // "<sem campo>", so the comparison fails with a readable value. The last return builds a
        // std::string because all returns of the lambda must have the same type.
        const auto texto = [&f](const char* campo) {
            for (TDBEdit* e : f.vCampos)
                if (e->DataField() == campo)
                    return e->Text();
            return std::string("<sem campo>");
        };
        EXPECT_EQ(texto("NOME"), "JOÃO ÇAPATEIRO");
        EXPECT_EQ(texto("LIQUIDO"), "100,00");
        // The stored date 2026-03-10 is shown with the day first.
        EXPECT_EQ(texto("DATA"), "10/03/2026");
        EXPECT_EQ(texto("LOCAL"), "CENTRO");
        ModalTeste::Clicar(*f.btnImprimirCupomPresente);
        // Ctrl+Delete in a VCL data grid deletes the current row, so the handler must set the key
        // to 0 to keep the item list unchanged.
        Word k = VK_DELETE;
        f.DBGrid1KeyDown(f.DBGrid1, k, TShiftState{ssCtrl});
        EXPECT_EQ(k, 0);
        // Escape is sent to the number box, so the focus goes back there first; the key closes the
        // form.
        f.edPedido->SetFocus();
        f.edPedido->PressionarTecla(VK_ESCAPE);
    });
    core::MostraModal(nullptr, frm.get(), true);
    // The function refers to local variables of this test, so it must be removed before they go
    // out of scope.
    ConsultaPedidos_CupomPresente = nullptr;
    EXPECT_TRUE(frm->cdsMovi01.IsEmpty()) << "closing empties the tables";
    ASSERT_EQ(chamadas, 1);
    EXPECT_EQ(recebido.Pedido, "0160690001");
    EXPECT_EQ(recebido.ClienteCodigo + " " + recebido.ClienteNome, "000001 JOÃO ÇAPATEIRO");
    EXPECT_EQ(recebido.Vend01Codigo + " " + recebido.Vend01Nome, "0001 CARLA");
    // The cancelled line of kind W is not sent to the receipt. Index 1 is CANETA AZUL because the
    // items keep the order by description.
    ASSERT_EQ(recebido.Itens.size(), 2u);
    EXPECT_EQ(recebido.Itens[1].Codigo, "00001001");
    EXPECT_EQ(recebido.Itens[1].Referencia, "REF-1");
    // The receipt carries the quantity 2, not the 3 requested.
    EXPECT_EQ(recebido.Itens[1].Qtdade, 2);
}

TEST_F(ConsultaPedidosBanco, PedidoPelaPesquisaDePedidosDeVendas)
{
    shell::vDataHoje = EncodeDate(2026, 3, 14);
    // With the rule on, the query screen passes the permission for type B on to the search form,
    // which is checked through vTipoB.
    shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = true;
    ModalTeste::Escopo escopo;
    ModalTeste::Registrar<TfrmConsultaPedidos>([](TfrmConsultaPedidos& f) {
        // The search's handler is registered inside the outer one and before the click, because
        // the click does not return until the search has closed.
        ModalTeste::Registrar<TfrmPesquisaDePedidosDeVendas>([](TfrmPesquisaDePedidosDeVendas& p) {
            EXPECT_TRUE(p.vTipoB) << "pre-sale orders with the rule";
            p.cbxOpcoes->ItemIndex(ppPedido);
            // The change handler is called by hand after the search key is set to the order
            // number.
            p.cbxOpcoes->OnChange(p.cbxOpcoes);
            p.Procura->Text("0160690003");
            p.Pesquisar();
            ASSERT_EQ(p.QPedi01.RecordCount(), 1);
            // A double click on the row closes the search and loads the chosen order, as the three
            // checks after the click show.
            p.DBGrid1->OnDblClick(p.DBGrid1);
        });
        ModalTeste::Clicar(*f.TbPesquisar);
        EXPECT_EQ(f.cdsPedi01.FieldByName("PEDIDO").AsString(), "0160690003");
        EXPECT_EQ(f.cdsMovi01.RecordCount(), 1);
        EXPECT_TRUE(f.btnImprimirCupomPresente->Enabled());

        // Registered again for the second opening, this time leaving without a choice. The
        // datasets must still hold the order from the first search.
        ModalTeste::Registrar<TfrmPesquisaDePedidosDeVendas>(
            [](TfrmPesquisaDePedidosDeVendas& p) { ModalTeste::Clicar(*p.btnSair); });
        ModalTeste::Clicar(*f.TbPesquisar);
        EXPECT_EQ(f.cdsPedi01.FieldByName("PEDIDO").AsString(), "0160690003") << "cancelled: the order stays";
        ModalTeste::Clicar(*f.SbSair);
    });
    core::MostraModal(nullptr, frm.get(), true);
    // An empty list means that both search openings and the query form really took place.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace
