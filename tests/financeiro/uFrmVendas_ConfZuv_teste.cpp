/*
 * Drives the goods-check screen and its rules against a test database, from the search for a day's
 * sales to the mark left on a sale once its goods are checked. SetUp writes the sales and swaps
 * the factory ConfZuv_NovoDialogo, so that confirming a sale opens a recording dialog. Mostrar
 * runs a test's steps while the screen is open; there Lista reads the rows shown, and Marcadas
 * reads the marks from the database. The clock, the business date and the factory are shared
 * state, which SetUp has to set before a screen is built.
 */
#include "financeiro/uFrmVendas_ConfZuv.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

namespace uFrmVendas_ConfZuv_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

// The goods check as the sales subsystem would make it: it keeps what it was given and answers as the test says.
class TDialogoDeTeste : public TForm, public IConferenciaDeMercadorias {
public:
    explicit TDialogoDeTeste(TComponent* AOwner) : TForm(AOwner) {}
    TForm* Form() override { return this; }
    void setChamadoPeloForm(TForm* pForm) override { Chamador = pForm; }
    void setPrecoShow(bool pMostrar) override { PrecoShow = pMostrar; }
    bool AdicionaItemConferencia(const std::string& pCodigo, const std::string& pDescr, Currency pPreco,
                                 double pQtdade) override
    {
        // Code, description, price and quantity go into one string, so a test compares a whole
        // item at once. The cast to int keeps the sign, so one returned piece reads -1, but it
        // would cut a fraction: 2,5 would read 2.
        Itens.push_back(pCodigo + "|" + pDescr + "|" + pPreco.Formatar(2) + "|" +
                        std::to_string(int(pQtdade)));
        return true;
    }
    TForm* Chamador = nullptr;
    bool PrecoShow = false;
    Linhas Itens;
};

// Store 01, business date and computer clock on 14/03/2026.
class ConferenciaVendas : public ComOsMestres {
protected:
    void SetUp() override
    {
        // The base goes first because the inserts below need the master database it prepares.
        // TearDown undoes the steps in the opposite order.
        ComOsMestres::SetUp();
        // The clock is lent by address and belongs to the fixture, so TearDown takes it back
        // before the fixture is destroyed.
        Relogio::Definir(&relogio);
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        antes = ConfZuv_NovoDialogo;
        // The owner passed in is ignored and the dialog is built with none, so the returned
        // unique_ptr is what holds it.
        ConfZuv_NovoDialogo = [](TComponent*) -> std::unique_ptr<IConferenciaDeMercadorias> {
            return std::make_unique<TDialogoDeTeste>(nullptr);
        };
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000010', 'AÇÃO O''BRIEN', 'N')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000011', 'BETO', 'N')");
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR) values ('00001', 'CAMISA')");
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR) values ('00002', 'CALÇA')");
        // The net amount shown is 100 - 10 = 90,00. Product 00002 is inserted before 00001 while
        // the test expects 00001 first, so insertion order would not pass. The two lines of
        // 00001/002 merge into (1 x 30 + 2 x 36) / 3 = 34,00.
        Venda("0100000001", "1", "000010", "", 100, 10);
        Item("0100000001", "1", "00002", "001", 2, 50);
        Item("0100000001", "1", "00001", "002", 1, 30);
        Item("0100000001", "1", "00001", "002", 2, 36);  // same grade: 3 at the average 34
        Item("0100000001", "1", "00001", "003", 0, 99);  // zero quantity: not handed
        Item("0100000001", "2", "00001", "004", 5, 99);  // another item kind: not handed
        // A grouped sale and the two sales grouped in it.
        Venda("0100000002", "H", "000011", "", 80, 0);
        Venda("0100000003", "1", "000011", "0100000002", 30, 0);
        Item("0100000003", "1", "00001", "001", 1, 30);
        Venda("0100000004", "1", "000011", "0100000002", 50, 0);
        Item("0100000004", "1", "00002", "001", 1, 50);
        Venda("0100000005", "5", "000010", "", 20, 0);  // a return
        Item("0100000005", "5", "00001", "001", 1, 20);
        Venda("0100000006", "B", "", "", 40, 0, "X");  // a pre-sale, one line of returned goods
        Item("0100000006", "B", "00001", "001", 2, 10, "T5");
        Item("0100000006", "B", "00002", "001", 1, 20);
        // This sale and the next three stay off the list, each for one reason: DESC1 is already 1,
        // the store is 02, the date is the day before, or a type B sale has N in TPVENDA where
        // 0100000006 has X. A search that lost one of these conditions would show an extra row.
        Venda("0100000007", "1", "000010", "", 10, 0, "", "1");  // already checked
        Venda("0100000008", "1", "000010", "", 10, 0, "", "", "02");
        Venda("0100000009", "1", "000010", "", 10, 0, "", "", "01", "13.03.2026");
        Venda("0100000010", "B", "000010", "", 10, 0, "N");
        Venda("0100000011", "1", "000010", "", 0, 0);  // no item of non-zero quantity
        Item("0100000011", "1", "00001", "001", 0, 10);
    }
    void TearDown() override
    {
        ConfZuv_NovoDialogo = antes;
        Relogio::Definir(nullptr);
        ComOsMestres::TearDown();
    }
    // Empty text becomes null, so a sale without customer or origin has no value in that column.
    // Arguments go into the SQL as they are, so a quote inside one would have to be doubled by the
    // caller. BRUTO is given apart from the items; changing an Item line does not change the net
    // amount.
    void Venda(const std::string& pedido, const char* tipo, const char* cliente, const std::string& origem,
               int bruto, int desconto, const char* tpvenda = "", const char* desc1 = "", const char* loja = "01",
               const char* data = "14.03.2026")
    {
        const auto texto = [](const std::string& v) { return v.empty() ? std::string("null") : "'" + v + "'"; };
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, PEDIDOORIGEM, BRUTO, DESCONTO, "
                         "TPVENDA, DESC1, OBSP1) values ('" + pedido + "', '" + tipo + "', '" + data + "', '" + loja +
                         "', " + texto(cliente) + ", " + texto(origem) + ", " + std::to_string(bruto) + ", " +
                         std::to_string(desconto) + ", " + texto(tpvenda) + ", " + texto(desc1) + ", 'OBS " + pedido +
                         "')");
    }
    // The origin here belongs to the line, not to the sale: on a PEDI01 row the column ties a sale
    // to its group, while on this row a value makes the line count as returned goods.
    void Item(const std::string& pedido, const char* tipo, const char* prod, const char* num, int qt, int preco,
              const char* origem = "")
    {
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PEDIDOORIGEM) "
                         "values ('" + pedido + "', '01', '" + tipo + "', '" + prod + "', '" + num + "', " +
                         std::to_string(qt) + ", " + std::to_string(preco) + ", " +
                         (*origem ? "'" + std::string(origem) + "'" : std::string("null")) + ")");
    }
    // Walking the rows leaves the dataset past the last one, so a step that needs a current row
    // has to move there first, as Ir does.
    Linhas Lista(TfrmVendas_ConfZuv& f)
    {
        Linhas l;
        for (f.CdsConferencia.First(); !f.CdsConferencia.Eof(); f.CdsConferencia.Next())
            l.push_back(f.CdsConferencia.FieldByName("Pedido").AsString() + "|" +
                        f.CdsConferencia.FieldByName("nome").AsString() + "|" +
                        f.CdsConferencia.FieldByName("Liguido").AsCurrency().Formatar(2));
        return l;
    }
    // Reads the database file rather than the screen's dataset, so it shows what was really
    // written. The fixed order lets the result be compared as a list.
    Linhas Marcadas()
    {
        return Banco_Linhas(mestre->Arquivo(), "select PEDIDO from PEDI01 where DESC1 = '1' order by PEDIDO");
    }
    // ShowModal does not return until the form has a result, so the steps are registered
    // beforehand and run while it is open. Steps that leave mrNone get mrCancel here, or the test
    // would hang; a result they set themselves is kept.
    void Mostrar(std::function<void(TfrmVendas_ConfZuv&)> acao)
    {
        std::unique_ptr<TfrmVendas_ConfZuv> tela(NovoForm<TfrmVendas_ConfZuv>(nullptr));
        ModalTeste::Registrar<TfrmVendas_ConfZuv>([acao](TfrmVendas_ConfZuv& f) {
            acao(f);
            if (f.ModalResult() == mrNone)
                f.ModalResult(mrCancel);
        });
        tela->ShowModal();
    }
    // The current row moved to the sale.
    static void Ir(TfrmVendas_ConfZuv& f, const std::string& pedido)
    {
        // A failed ASSERT leaves this function alone. The test is marked as failed, but the
        // caller's steps go on with whatever row is current.
        ASSERT_TRUE(f.CdsConferencia.Locate("Pedido", TValor(pedido)));
    }
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(10, 0, 0)};
    std::function<std::unique_ptr<IConferenciaDeMercadorias>(TComponent*)> antes;
    ModalTeste::Escopo modal;
};

TEST_F(ConferenciaVendas, ListaAsVendasDoDiaEEntregaOsItensComDevolucoesNegativas)
{
    std::vector<TConferenciaVenda> vendas;
    TConferenciaVendas regras(shell::DMMaster->IBServer);
    ASSERT_TRUE(regras.Pesquisar(EncodeDate(2026, 3, 14), "01", "", vendas));
    Linhas pedidos;
    for (const auto& v : vendas)
        pedidos.push_back(v.Pedido + "|" + v.Tipo);
    // Five of the eleven sales remain. 0100000003 and 0100000004 are left out because the grouped
    // sale 0100000002 stands for them.
    EXPECT_EQ(pedidos, (Linhas{"0100000001|1", "0100000002|H", "0100000005|5", "0100000006|B", "0100000011|1"}));
    // The customer text is a bound value: a quote is only a letter.
    ASSERT_TRUE(regras.Pesquisar(EncodeDate(2026, 3, 14), "01", " O'BRIEN ", vendas));
    // The blanks around the text do not count and the match may fall inside the name: 0100000001,
    // 0100000005 and 0100000011 belong to that customer.
    EXPECT_EQ(vendas.size(), 3u);

    const struct {
        const char *pedido, *tipo;
        Linhas itens;  // code, description, price, quantity
    } casos[] = {
        {"0100000001", "1", {"00001002|CAMISA|34,00|3", "00002001|CALÇA|50,00|2"}},
        {"0100000002", "H", {"00001001|CAMISA|30,00|1", "00002001|CALÇA|50,00|1"}},
        {"0100000005", "5", {"00001001|CAMISA|20,00|-1"}},
        {"0100000006", "B", {"00001001|CAMISA|10,00|-2", "00002001|CALÇA|20,00|1"}},
        {"0100000011", "1", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        // The order number and the type are enough for Itens. The type decides the path: H has no
        // items of its own and collects those of the sales that name it as origin, and 5 turns the
        // stored quantity 1 into -1.
        TConferenciaVenda v;
        v.Pedido = c.pedido;
        v.Tipo = c.tipo;
        std::vector<TConferenciaItem> itens;
        ASSERT_TRUE(regras.Itens(v, itens));
        Linhas l;
        for (const auto& i : itens)
            l.push_back(i.Codigo() + "|" + i.Descr + "|" + i.Preco.Formatar(2) + "|" +
                        std::to_string(int(i.QtdadeConferir())));
        // For 0100000011 the call succeeds with an empty list: having nothing to check is not a
        // failure, and the screen turns it into a question.
        EXPECT_EQ(l, c.itens);
    }
}

TEST_F(ConferenciaVendas, ConfirmarMarcaSoOQueODialogoConferiuEMantemAPosicao)
{
    Mostrar([&](TfrmVendas_ConfZuv& f) {
        EXPECT_EQ(f.Caption(), "Conferência de Mercadorias");
        EXPECT_EQ(Lista(f), (Linhas{"0100000001|AÇÃO O'BRIEN|90,00", "0100000002|BETO|80,00",
                                    "0100000005|AÇÃO O'BRIEN|20,00", "0100000006||40,00",
                                    "0100000011|AÇÃO O'BRIEN|0,00"}));
        EXPECT_TRUE(f.DBGrid1->Focused());
        // Typing a name moves the list to the first customer it starts.
        f.edtClie01Nome->SetFocus();
        // Lower case finds BETO, so the match ignores case.
        f.edtClie01Nome->Digitar("be");
        EXPECT_EQ(f.CdsConferencia.FieldByName("Pedido").AsString(), "0100000002");
        f.edtClie01Nome->Text("");
        // The check not completed: the sale stays unmarked.
        Ir(f, "0100000002");
        TForm* chamador = nullptr;
        bool precoShow = false;
        Linhas itens;
        ModalTeste::Registrar<TDialogoDeTeste>([&](TDialogoDeTeste& d) {
            chamador = d.Chamador;
            precoShow = d.PrecoShow;
            itens = d.Itens;
            d.ModalResult(mrCancel);
        });
        ModalTeste::Clicar(*f.BtnConfirmar);
        EXPECT_EQ(chamador, &f);
        EXPECT_TRUE(precoShow);
        EXPECT_EQ(itens, (Linhas{"00001001|CAMISA|30,00|1", "00002001|CALÇA|50,00|1"}));
        EXPECT_TRUE(Marcadas() == Linhas{"0100000007"});
        // Completed: marked, and the next sale moves up into the same position.
        Ir(f, "0100000002");
        ModalTeste::Registrar<TDialogoDeTeste>([](TDialogoDeTeste& d) { d.ModalResult(mrOk); });
        f.DBGrid1->SetFocus();
        f.DBGrid1->PressionarTecla(VK_RETURN);
        // The rows were 01, 02, 05, 06 and 11 by their last digits. With 02 gone from the second
        // place, 05 now stands there and is current.
        EXPECT_EQ(f.CdsConferencia.FieldByName("Pedido").AsString(), "0100000005");
        EXPECT_TRUE(f.DBGrid1->Focused());
        // No item of non-zero quantity: the question, marked only on yes.
        Ir(f, "0100000011");
        gravador.Responder(core::tmbNao);
        ModalTeste::Clicar(*f.BtnConfirmar);
        EXPECT_EQ(gravador.Ultima().texto, kConfZuvQuantidadeZero);
        EXPECT_EQ(gravador.Ultima().largura, 400);
        // The row is sought again so that the second answer does not depend on where the refused
        // one left the cursor.
        Ir(f, "0100000011");
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.BtnConfirmar);
        // Five rows less the two marked here, 0100000002 and 0100000011.
        EXPECT_EQ(f.CdsConferencia.RecordCount(), 3);
        f.PressionarTecla(VK_ESCAPE);
        EXPECT_EQ(f.ModalResult(), mrCancel);
    });
    EXPECT_EQ(Marcadas(), (Linhas{"0100000002", "0100000007", "0100000011"}));
    // A handler left over would mean that a dialog the test counted on did not open.
    EXPECT_EQ(ModalTeste::NaoUsados(), Linhas{});
}

TEST_F(ConferenciaVendas, DataFuturaRecusadaEListaVaziaSeAtualizaNoRelogio)
{
    Mostrar([&](TfrmVendas_ConfZuv& f) {
        // Tomorrow by the computer's clock is refused, whatever the business date.
        shell::vDataHoje = EncodeDate(2026, 3, 20);
        // The 15th lies after the clock's 14th but before the business date, now the 20th, so a
        // comparison with the wrong one of the two would let it through.
        f.Data1->Date(EncodeDate(2026, 3, 15));
        ModalTeste::Clicar(*f.TbPesquisar);
        EXPECT_TRUE(f.vMsgScreenDialogs->pnlMsgScreen->Visible());
        EXPECT_EQ(f.vMsgScreenDialogs->lbllMsgScreen->Caption(), kConfZuvDataFutura);
        EXPECT_TRUE(f.Data1->Focused());
        EXPECT_EQ(f.CdsConferencia.RecordCount(), 5);  // nothing searched
        // A day without sales: the warning, and the list refreshes by itself at the next tick.
        f.Data1->Date(EncodeDate(2026, 3, 12));
        ModalTeste::Clicar(*f.TbPesquisar);
        EXPECT_EQ(f.vMsgScreenDialogs->lbllMsgScreen->Caption(), kConfZuvSemVendas);
        EXPECT_TRUE(f.CdsConferencia.IsEmpty());
        EXPECT_TRUE(f.Timer1->Enabled());
        EXPECT_EQ(f.Timer1->Interval(), 3000);
        Venda("0100000020", "1", "000010", "", 15, 0, "", "", "01", "12.03.2026");  // finished at another till
        // The handler is called directly, so the test does not wait for the three-second interval.
        f.Timer1->OnTimer(f.Timer1);
        EXPECT_EQ(Lista(f), Linhas{"0100000020|AÇÃO O'BRIEN|15,00"});
        // A list with rows stays as it is until the next search.
        Venda("0100000021", "1", "000010", "", 15, 0, "", "", "01", "12.03.2026");
        f.Timer1->OnTimer(f.Timer1);
        EXPECT_EQ(f.CdsConferencia.RecordCount(), 1);
        f.edtClie01Nome->SetFocus();
        f.edtClie01Nome->PressionarTecla(VK_RETURN);
        // Enter in the name field searches the 12th again and finds the second sale, which the
        // tick had left out because the list already had a row.
        EXPECT_EQ(f.CdsConferencia.RecordCount(), 2);
        // No row to confirm: the error and the cursor on the date.
        f.Data1->Date(EncodeDate(2026, 3, 11));
        ModalTeste::Clicar(*f.TbPesquisar);
        ModalTeste::Clicar(*f.BtnConfirmar);
        EXPECT_EQ(gravador.Ultima().texto, kConfZuvSemPedido);
        EXPECT_TRUE(f.Data1->Focused());
        // The screen must accept input again after the error; a refused confirm may not leave it
        // disabled.
        EXPECT_TRUE(f.Enabled());
    });
    EXPECT_TRUE(Marcadas() == Linhas{"0100000007"});
}

TEST_F(ConferenciaVendas, AJanelaNaoRepintaDuranteAPesquisaEVoltaComoEstavaAoFimDela)
{
    Mostrar([&](TfrmVendas_ConfZuv& f) {
        std::vector<bool> pintando;
        bool falhar = false;
        // The hook runs after each row the search posts, so it samples the painting state in the
        // middle of the search. With falhar set it also breaks the search at the first row.
        f.CdsConferencia.AfterPost = [&](TDataSet&) {
            pintando.push_back(f.Widget()->updatesEnabled());
            if (falhar)
                throw EDatabaseError("falha no meio da pesquisa");
        };
        ModalTeste::Clicar(*f.TbPesquisar);
        // The parentheses ask for five false values, one for each sale found. The braces further
        // down make a list of one, since the failing search gets no further than its first row.
        EXPECT_EQ(pintando, std::vector<bool>(5, false));
        EXPECT_TRUE(f.Widget()->updatesEnabled());
        // A search that fails halfway gives the painting and the timer back.
        falhar = true;
        pintando.clear();
        EXPECT_THROW(f.Pesquisar(), EDatabaseError);
        EXPECT_EQ(pintando, std::vector<bool>{false});
        EXPECT_TRUE(f.Widget()->updatesEnabled());
        EXPECT_TRUE(f.Timer1->Enabled());
        // The refused date ends the search early: the same.
        f.CdsConferencia.AfterPost = nullptr;
        // The hook had to go before this point: falhar is still true, and the search of the 14th
        // below would throw.
        f.Data1->Date(EncodeDate(2026, 3, 15));
        ModalTeste::Clicar(*f.TbPesquisar);
        EXPECT_EQ(f.vMsgScreenDialogs->lbllMsgScreen->Caption(), kConfZuvDataFutura);
        EXPECT_TRUE(f.Widget()->updatesEnabled());
        // A window already held by its caller stays held.
        f.Widget()->setUpdatesEnabled(false);
        f.Data1->Date(EncodeDate(2026, 3, 14));
        EXPECT_TRUE(f.Pesquisar());
        // The search puts back the state it found instead of switching painting on, so a caller
        // that holds the window can search without a repaint in between.
        EXPECT_FALSE(f.Widget()->updatesEnabled());
        f.Widget()->setUpdatesEnabled(true);
    });
}

} // namespace uFrmVendas_ConfZuv_teste
