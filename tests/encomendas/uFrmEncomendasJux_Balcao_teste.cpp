// The orders screen's counter panel, table tabs and reset on the demo database, driven through its controls: the
// seller typed, the event dates of a rental, the customer of a driving school, a restaurant's tabs (new, limited,
// re-opened and merged), the tool bar packed, and a reset whose release of the open mark keeps failing.
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "encomendas/PedidoPresoEmOutraEstacao.h"
#include "encomendas/uEncomendasJuxBarra.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "fiscal/ReciboDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace encomendas;

namespace {

// Store 01 of the demo on 14.03.2026 (seller 0002 is CARLOS EDUARDO LIMA of store 01; 0003 works at store 02, 0004
// is an instructor). Order 0100001 is the open pre-sale of tab 12 (seller 0002, one polo shirt), 0100005 the one of
// tab 15 (one shirt); customer 000006 owes 80,00 since the 10th.
class BalcaoNaTela : public ComOsMestresDaDemo {
protected:
    // Puts the global settings at known values, adds the orders and the overdue account, and only
    // then creates the order data module. The tests that need a restaurant or a driving school
    // change the setting before opening the screen.
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        Recibo_EstacaoTermica();
        shell::vCfg_COPIAS_ORCAMENTO = 1;
        shell::vCfg_POSSUI_BALANCA = false;
        shell::vLojaMod_FrmRestaurante = false;
        shell::vPar_TpNegAutoEscola = false;
        shell::vPar_Encomenda_Abrir = true;
        // Each order has one item line, although the one of 0100005 has a quantity of 2. The
        // counts of 1 and 2 in the merge test are therefore lines and not pieces.
        for (const char* sql :
             {"insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, VENDEDOR, CODFORN, NUMNOTA) values ('0100001', 'B', "
              "'01', 'A', '0002', '000004', '12')",
              "insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) values "
              "('0100001', 'B', '01', 1, '00001', '001', 1, 59.90, 59.90)",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, VENDEDOR, CODFORN, NUMNOTA) values ('0100005', 'B', "
              "'01', 'A', '0002', '000004', '15')",
              "insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) values "
              "('0100005', 'B', '01', 1, '00001', '001', 2, 59.90, 59.90)",
              "insert into RECE01 (PEDIDO, PARCELA, CODCLIE, DTA_VENCI, VL_DEVI) values ('P1', 1, '000006', "
              "'2026-03-10', 80)"})
            mestre->Escrever(sql);
        // The fixture owns the data module, and the global is a plain pointer to it for the
        // screens to use.
        dmPedido.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = dmPedido.get();
    }
    void TearDown() override
    {
        // The screen goes first, while the data module it works with still exists. The global
        // pointers are cleared so that nothing refers to a destroyed object in the next test, and
        // the base tear-down comes last.
        if (frmEncomendasJux) {
            frmEncomendasJux->Hide();
            delete frmEncomendasJux;
        }
        frmEncomendasJux = nullptr;
        Application->Reiniciar();
        shell::DmPedido = nullptr;
        dmPedido.reset();
        ComOsMestresDaDemo::TearDown();
    }
    void Abrir(const std::string& tipoTela = shell::TipoTela_Encomenda)
    {
        // The member and the global point to the same form. Neither is a smart pointer: TearDown
        // deletes it through the global.
        f = frmEncomendasJux = NovoForm<TfrmEncomendasJux>(nullptr);
        // The kind of screen is set before Show, because the panels a test finds on opening depend
        // on it.
        f->pForm_TipoTela = tipoTela;
        f->Show();
    }
    // The text typed into the field and Enter pressed there.
    void Enter(TEdit* campo, const std::string& texto)
    {
        // The text is assigned in one go, and then Enter is sent with both its key code and its
        // character, so the field's own key handling takes over.
        campo->Text(texto);
        campo->PressionarTecla(VK_RETURN, {}, u'\r');
    }
    // The last box since the mark, or "" when none was shown.
    std::string Caixa(std::size_t desde) const
    {
        // An older box is not mistaken for a new one: with a mark of 3 and still 3 boxes the
        // result is "". The mark has to be taken just before the action.
        return gravador.Caixas().size() > desde ? gravador.Ultima().texto : std::string();
    }
    std::string Marca(const char* pedido)
    {
        // The order's open mark as stored: "1" while a screen holds it, and "-" when the field is
        // null.
        return mestre->Ler(std::string("select coalesce(DESC2, '-') from PEDI01 where PEDIDO = '") + pedido + "'");
    }
    // The supervisor's next answer; the question asked goes to perguntas.
    void Supervisor(bool autoriza)
    {
        // Answers a single question, so a test calls this again before each one it expects.
        ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
            [this, autoriza](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) {
                perguntas.push_back(s.Lbl_Menssagem->Caption());
                s.V_Usuario = "0001";
                s.ModalResult(autoriza ? mrOk : mrCancel);
            });
    }

    ModalTeste::Escopo modal;
    TImpressoraReciboEmuladorEscopo impressora;
    std::unique_ptr<shell::TDmPedido> dmPedido;
    // Does not own the form. It is null until Abrir runs, which the merge test uses to tell its
    // first round from the second.
    TfrmEncomendasJux* f = nullptr;
    std::vector<std::string> perguntas;
};

TEST_F(BalcaoNaTela, VendedorDigitadoNoBalcao)
{
    Abrir();
    ASSERT_TRUE(f->pnlBalcao->Visible());
    EXPECT_FALSE(f->pnlComanda->Visible());
    EXPECT_TRUE(f->BCodVendedor->Focused());
    // Each row is a text to refuse, the way it is sent and the message expected. With doBotao the
    // text is only placed in the field and the panel's OK is clicked; otherwise Enter is pressed
    // in the field.
    const struct {
        const char* digitado;
        bool doBotao;
        const char* mensagem;
    } recusas[] = {
        {"ç@ã", false, "Código não encontrado !"},
        {"9", false, "Código não encontrado !"},
        {"3", false, "Código não encontrado !"},  // another store's salesperson
        {"4", false, "Código não encontrado !"},  // an instructor
        {"", true, "Favor informar o Vendedor!"},
        {"99", true, "Código não encontrado !"},  // the panel's OK keeps a panel without a seller
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.digitado);
        const std::size_t antes = gravador.Caixas().size();
        if (r.doBotao) {
            f->BCodVendedor->Text(r.digitado);
            f->BtnBalcaoOK->Click();
        } else
            Enter(f->BCodVendedor, r.digitado);
        EXPECT_EQ(Caixa(antes), r.mensagem);
        // Every refusal leaves the panel as it was at the start, with the field empty and focused,
        // so the next row needs no preparation.
        EXPECT_TRUE(f->pnlBalcao->Visible());
        EXPECT_EQ(f->BCodVendedor->Text(), "");
        EXPECT_TRUE(f->BCodVendedor->Focused());
    }
    const std::size_t antes = gravador.Caixas().size();
    Enter(f->BCodVendedor, "2");
    EXPECT_EQ(Caixa(antes), "");
    EXPECT_FALSE(f->pnlBalcao->Visible());
    // The single digit typed is completed to the four-digit code, 2 to 0002.
    EXPECT_EQ(f->BCodVendedor->Text(), "0002");
    EXPECT_EQ(f->lblVendedor->Caption(), "0002 CARLOS EDUARDO LIMA");
    EXPECT_TRUE(f->edProduto->Focused());

    // The empty list's tool bar, packed from the left without gaps.
    std::vector<std::string> visiveis;
    // The last visible control seen. Hidden ones are skipped without replacing it, so the gap is
    // measured between neighbours on the screen.
    TControl* anterior = nullptr;
    // Listed in the order of the bar from left to right, which the comparison with the previous
    // control depends on.
    for (TControl* c : std::initializer_list<TControl*>{
             f->TbNovo, f->Bevel2, f->TbExcluir, f->btnTabelaPreco, f->TbDevolucao, f->btnBrinde, f->btnUnificarPedido,
             f->btnDescProd, f->Bevel4, f->TbCancelar, f->BtnAbrirEncomenda, f->btnContratoImprimir,
             f->btnEncomendaImprimir, f->Bevel1, f->TbCadClie, f->Bevel3, f->btnSair}) {
        if (!c->Visible())
            continue;
        visiveis.push_back(c->Name());
        // A control starts one pixel after the previous one ends: after one at 10 that is 72 wide,
        // the next stands at 83. The first visible control has nothing to be compared with.
        if (anterior) {
            EXPECT_EQ(c->Left(), anterior->Left() + anterior->Width() + 1) << c->Name();
        }
        anterior = c;
    }
    EXPECT_EQ(visiveis, (std::vector<std::string>{"TbDevolucao", "Bevel4", "TbCancelar", "BtnAbrirEncomenda",
                                                  "btnEncomendaImprimir", "Bevel1", "TbCadClie", "Bevel3",
                                                  "btnSair"}));
    EXPECT_EQ(f->TbCadClie->Width(), 72);
    EXPECT_EQ(f->TbDevolucao->Width(), 72);
}

TEST_F(BalcaoNaTela, PeriodoDoEventoNaLocacao)
{
    Abrir(shell::TipoTela_LocacaoReserva);
    ASSERT_TRUE(f->PnlLocacaoReserva->Visible());
    EXPECT_EQ(f->BtnAbrirEncomenda->Caption(), "Abrir reserva");
    Enter(f->BCodVendedor, "2");
    // In a normal sale the seller closes the panel. A rental keeps it open and moves on to the
    // dates.
    EXPECT_TRUE(f->pnlBalcao->Visible()) << "the event dates come next";
    EXPECT_TRUE(f->EdtDataEventoIni->Focused());
    const std::size_t antes = gravador.Caixas().size();
    // One day before the demo's current date, 14.03. Enter in the end date runs the check, which
    // refuses the period and sends the focus back to the start date.
    f->EdtDataEventoIni->Date(EncodeDate(2026, 3, 13));
    f->EdtDataEventoFim->Date(EncodeDate(2026, 3, 16));
    f->EdtDataEventoFim->PressionarTecla(VK_RETURN, {}, u'\r');
    EXPECT_EQ(Caixa(antes), "Data de inicio do evento não pode ser inferior a data atual!");
    EXPECT_TRUE(f->EdtDataEventoIni->Focused());
    EXPECT_TRUE(f->pnlBalcao->Visible());
    f->EdtDataEventoIni->Date(EncodeDate(2026, 3, 14));
    // Starting and ending today is accepted: the current date itself is not too early, and a
    // period within one day counts as one daily rate and not as zero.
    f->EdtDataEventoFim->Date(EncodeDate(2026, 3, 14));
    f->BtnBalcaoOK->Click();
    EXPECT_FALSE(f->pnlBalcao->Visible());
    EXPECT_EQ(f->vAbertoEntrQtDiaria, Currency(1));
    EXPECT_EQ(f->vAbertoDta_Proc, EncodeDate(2026, 3, 14));
    EXPECT_EQ(f->vAbertoDta_Producao, EncodeDate(2026, 3, 14));
}

TEST_F(BalcaoNaTela, ClienteDaAutoEscola)
{
    // Set before the screen opens, so that the customer's part of the panel is there from the
    // start.
    shell::vPar_TpNegAutoEscola = true;
    Abrir();
    ASSERT_TRUE(f->pnlBalcaoClie01->Visible());
    Enter(f->BCodVendedor, "2");
    EXPECT_TRUE(f->BCodClie->Focused());

    std::size_t antes = gravador.Caixas().size();
    Enter(f->BCodClie, "99");
    EXPECT_EQ(Caixa(antes), "Cliente não encontrado!");
    EXPECT_EQ(f->BCodClie->Text(), "");
    EXPECT_TRUE(f->BCodClie->Focused());

    // The supervisor's answer has to be registered before the code is typed, because Enter on a
    // customer in debt opens the password dialog at once.
    Supervisor(false);
    Enter(f->BCodClie, "6");
    ASSERT_EQ(perguntas.size(), 1u);
    // The amount is the 80.00 of the account added in SetUp, due on 10.03 and so overdue on 14.03.
    EXPECT_EQ(perguntas[0], "Cliente  com contas em atrazo \r\n(valor de 80,00)\rÉ necessário autorização do gerente!");
    // After the refusal the customer is not taken: the last accepted code is still empty and the
    // focus is back on the field.
    EXPECT_EQ(f->BCodClie_Old, "");
    EXPECT_TRUE(f->pnlBalcao->Visible());
    EXPECT_TRUE(f->BCodClie->Focused());

    // The same customer is typed again. The first refusal is not remembered, so the question is
    // asked a second time and perguntas grows to 2.
    Supervisor(true);
    Enter(f->BCodClie, "6");
    EXPECT_EQ(perguntas.size(), 2u);
    EXPECT_EQ(f->BCodClie->Text(), "000006");
    EXPECT_EQ(f->BCliente->Text(), "ANA LÚCIA PEREIRA");
    EXPECT_FALSE(f->pnlBalcao->Visible()) << "seller and customer given: the panel's OK ran";
}

TEST_F(BalcaoNaTela, ComandaDoRestaurante)
{
    shell::vLojaMod_FrmRestaurante = true;
    // The limit for this store, set to 30 so that 31 is the first number refused and 30 the last
    // one accepted.
    shell::vLojaPar_FrmRestaurante_QtMesas[1] = 30;
    Abrir();
    ASSERT_TRUE(f->pnlComanda->Visible());
    EXPECT_FALSE(f->pnlBalcao->Visible());
    EXPECT_TRUE(f->edtComanda->Focused());
    // The handler takes the key by reference and sets it to 0 to drop it. An accented letter, a
    // symbol and a plain letter are all dropped.
    for (Char k : {u'ç', u'@', u'a'}) {
        Char tecla = k;
        f->edtComandaKeyPress(f->edtComanda, tecla);
        EXPECT_EQ(tecla, 0) << "digits only in a restaurant";
    }
    // One number above the limit and two texts that hold no number, since blanks and zeros alone
    // both count as no tab.
    const struct {
        const char* digitado;
        const char* mensagem;
    } recusas[] = {{"31", "O estabelecimento tem apenas '30' mesas!"},
                   {"  ", "Informe um numero de comanda."},
                   {"000", "Informe um numero de comanda."}};
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.digitado);
        const std::size_t antes = gravador.Caixas().size();
        Enter(f->edtComanda, r.digitado);
        EXPECT_EQ(Caixa(antes), r.mensagem);
        EXPECT_TRUE(f->pnlComanda->Visible());
        EXPECT_TRUE(f->edtComanda->Focused());
        EXPECT_TRUE(f->btnComandaOK->Enabled());
        // The global tab number is not touched by a refusal.
        EXPECT_EQ(vComanda, "");
    }

    // A tab without an open order: a new order for it, the seller asked.
    Enter(f->edtComanda, "030");
    // Leading zeros are dropped, so 030 and 30 are the same tab.
    EXPECT_EQ(f->edtComanda->Text(), "30");
    EXPECT_FALSE(f->pnlComanda->Visible());
    ASSERT_TRUE(f->pnlBalcao->Visible());
    EXPECT_EQ(vComanda, "30");
    EXPECT_EQ(f->lblComanda->Caption(), "Comanda 30");
    EXPECT_FALSE(f->btnUnificarPedido->Visible()) << "not while the panel asks for the seller";
    Enter(f->BCodVendedor, "2");
    EXPECT_FALSE(f->pnlBalcao->Visible());
    EXPECT_EQ(vComanda, "30") << "a restaurant's seller keeps the tab";
    EXPECT_TRUE(f->btnUnificarPedido->Visible());

    // A tab with an open order re-opens it with its seller.
    f->TelaLimpar(true);
    ASSERT_TRUE(f->pnlComanda->Visible());
    Enter(f->edtComanda, "12");
    // Tab 12 is found through the order's NUMNOTA. Opening it writes the mark to the database,
    // loads its single item line and takes the seller from the order, so the seller's panel is not
    // shown.
    EXPECT_EQ(f->vAbertoPedido, "0100001");
    EXPECT_EQ(Marca("0100001"), "1");
    EXPECT_EQ(f->Cupom.Count(), 1);
    EXPECT_EQ(vComanda, "12");
    EXPECT_EQ(f->BCodVendedor->Text(), "0002");
    EXPECT_EQ(f->BVendedor->Text(), "CARLOS EDUARDO LIMA");
    EXPECT_FALSE(f->pnlComanda->Visible());
    EXPECT_FALSE(f->pnlBalcao->Visible());
    EXPECT_TRUE(f->edProduto->Focused());
}

TEST_F(BalcaoNaTela, UnificarOutraComanda)
{
    shell::vLojaMod_FrmRestaurante = true;
    // The refusal comes first and the approval last, so the screen left after the loop holds a
    // merged order for the final check.
    for (const bool autoriza : {false, true}) {
        SCOPED_TRACE(autoriza);
        // In the second round the previous screen is deleted before a new one opens, and both
        // pointers are cleared because Abrir sets them again.
        if (f) {
            delete f;
            f = frmEncomendasJux = nullptr;
        }
        // The printer and the questions start empty in each round, so the expected counts of 1 do
        // not include the round before.
        impressora->Reiniciar();
        perguntas.clear();
        Abrir();
        Enter(f->edtComanda, "12");
        ASSERT_EQ(f->Cupom.Count(), 1);
        // Stands in for the user's search. The result table is emptied and given one row, order
        // 0100005 of tab 15, and mrOk makes it the order chosen.
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendas>([](cadastros::TfrmPesquisaDeVendas& d) {
            EXPECT_EQ(d.Caption(), "Pesquisa de pedido para Unificar");
            d.cdsPedi01.EmptyTable();
            d.cdsPedi01.Append();
            d.cdsPedi01.FieldByName("PEDIDO").AsString("0100005");
            d.cdsPedi01.FieldByName("NUMNOTA").AsString("15");
            d.cdsPedi01.Post();
            d.ModalResult(mrOk);
        });
        Supervisor(autoriza);
        EXPECT_EQ(f->PedidoUnificar(), autoriza);
        // One print job in both rounds, so a refusal by the supervisor does not take the printing
        // back.
        EXPECT_EQ(impressora->Trabalhos().size(), 1u) << "the tab merged is printed before it is asked";
        ASSERT_EQ(perguntas.size(), 1u);
        EXPECT_EQ(perguntas[0], "Deseja incluir os produtos da Comanda \"15\"\r\npara a Comanda \"12\"?\r\n\r\n"
                                "Apenas o gerente tem autorização!");
        // Without approval the order keeps its one line and no merge is noted. With it the line of
        // tab 15 joins that of tab 12, which makes 2.
        EXPECT_EQ(f->vUnificarPedido, autoriza ? "0100005" : "");
        EXPECT_EQ(f->Cupom.Count(), autoriza ? 2 : 1);
    }
    // A second merge on the same order is refused before any dialog.
    const std::size_t antes = gravador.Caixas().size();
    // Runs on the screen of the approved round, where vUnificarPedido is already filled. The
    // number of questions stays at 1, so the supervisor is not asked again.
    f->btnUnificarPedido->Click();
    EXPECT_EQ(Caixa(antes), "Não é possível unificar mais de um pedido ao mesmo tempo!");
    EXPECT_EQ(f->Cupom.Count(), 2);
    EXPECT_EQ(perguntas.size(), 1u);
}

TEST_F(BalcaoNaTela, ReinicioComAMarcaPresaEmOutraEstacao)
{
    Abrir();
    // Opened by its number instead of a tab, which sets the same open mark.
    f->EncomendaAbrir("0100001");
    ASSERT_EQ(f->vAbertoPedido, "0100001");
    ASSERT_EQ(Marca("0100001"), "1");
    {
        // Keeps the order held during the reset alone. The inner block ends its life before the
        // final checks.
        encomendas_teste::PedidoPresoEmOutraEstacao preso(mestre->Arquivo(), "0100001");
        const std::size_t antes = gravador.Caixas().size();
        // The reset has to give up the open mark of the order. That fails while the order is held,
        // and the screen shows a message and carries on instead of ending the program.
        f->TelaLimpar(true);
        EXPECT_EQ(Caixa(antes), EncomendasJux_MarcaLiberarMensagem("0100001"));
        EXPECT_FALSE(Application->Terminated());
    }
    // The screen is on a new order all the same.
    EXPECT_EQ(f->vAbertoPedido, "");
    EXPECT_EQ(f->Cupom.Count(), 0);
    EXPECT_TRUE(f->pnlBalcao->Visible());
    // Since the release failed, the mark is still in the table although this screen no longer has
    // the order open.
    EXPECT_EQ(Marca("0100001"), "1") << "left for the next terminal that opens it";
}

} // namespace
