// Items brought into the sale from elsewhere: a purchase entry, a consignment's kept goods and gift vouchers; and
// the blinking message of the documents pending from contingency.
#include "TelaDeVendasDeTeste.h"
#include "cadastros/ufrmPesquisaDePedidosDeEntrada.h"
#include "core/bibliotecaFormsDialogs.h"
#include "fiscal/EcfDeTeste.h"
#include "vendas/GanchosVendas.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "shell/uParametros.h"
#include "vendas/uFrmVendaValePresente.h"
#include "vendas/uFrmVendasImportPedido.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace uFrmVendas_Importar_teste {

Currency M(const char* t) { return Currency::Ler(t); }

// Three products on the shelf; purchase 0000000501 gets its rows from each test.
class ImportarNaVenda : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        // The prices 10, 5 and 3 are what the tests expect on the coupon: three units of 00001
        // read "00001001 3 10,00", the code being product plus grade.
        Escrever({
            "insert into PROD01 (CODPROD, DESCR, REFE, UN, VENDA, PROMOCAO, CUSTO) "
            "values ('00001', 'CANETA', 'C1', '1', 10, 0, 4)",
            "insert into PROD01 (CODPROD, DESCR, REFE, UN, VENDA, PROMOCAO, CUSTO) "
            "values ('00002', 'LAPIS', 'L1', '1', 5, 0, 2)",
            "insert into PROD01 (CODPROD, DESCR, REFE, UN, VENDA, PROMOCAO, CUSTO) "
            "values ('00003', 'BORRACHA', 'B1', '1', 3, 0, 1)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00001', '001', '7891000000014', 90, 90)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00002', '001', '7891000000021', 90, 90)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00003', '001', '7891000000038', 90, 90)",
        });
    }
    // The purchase's rows, in order: product and quantity bought.
    void Compra(std::initializer_list<std::pair<const char*, int>> itens)
    {
        // The rows go in one by one because their order decides which item is imported first. No
        // header is written, since the hook in Importar supplies the purchase number itself.
        for (const auto& [codProd, qt] : itens)
            mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values "
                                         "('0000000501', '01', '2', '") +
                             codProd + "', '001', " + std::to_string(qt) + ")");
    }
    // The entry chosen in the search, then the import dialog, where pAjustar may change the rows before OK.
    void Importar(std::function<void(TFrmVendasImportPedido&)> pAjustar = {})
    {
        // Stands in for the user's search: the hook adds the chosen purchase to the dialog's
        // dataset and confirms. Both hooks must be registered before the click below, which runs
        // through the two dialogs in one go.
        ModalTeste::Registrar<cadastros::TfrmPesquisaDePedidosDeEntrada>([](cadastros::TfrmPesquisaDePedidosDeEntrada& p) {
            p.cdsPedidos.Append();
            p.cdsPedidos.FieldByName("PEDIDO").AsString("0000000501");
            p.cdsPedidos.Post();
            p.ModalResult(mrOk);
        });
        // The function is copied into the hook, so it does not depend on the parameter of
        // Importar.
        ModalTeste::Registrar<TFrmVendasImportPedido>([pAjustar](TFrmVendasImportPedido& d) {
            // Puts the cursor on the first item, so that an adjustment made by pAjustar falls on a
            // known row.
            d.cdsMovi01.First();
            // Called without an argument, Importar gets an empty function, and calling that would
            // throw.
            if (pAjustar)
                pAjustar(d);
            ModalTeste::Clicar(*d.btnOK);
        });
        ModalTeste::Clicar(*form->BtnImportaCompra);
        // A hook left over would mean that one of the two dialogs never appeared. Importar is
        // therefore only for tests in which both are shown.
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
        // The wait panel may not exist at all, but if it does it has to be hidden again, also when
        // the import stopped halfway.
        EXPECT_TRUE(!core::frmAguarde || !core::frmAguarde->Visible());
    }
    // One text per coupon line with code, quantity and unit price, the latter two as the coupon
    // formats them.
    std::vector<std::string> Linhas()
    {
        std::vector<std::string> r;
        for (int i = 0; i < form->Cupom.Count(); ++i)
            r.push_back(form->Cupom.Texto(i, ccCodigo) + " " + form->Cupom.Texto(i, ccQt) + " " +
                        form->Cupom.Texto(i, ccVlUni));
        return r;
    }
};

TEST_F(ImportarNaVenda, LinhaComQuantidadeZeroFicaDeFora)
{
    shell::vLojaMod_FrenteDeCaixaImportarCompras = true;
    Compra({{"00001", 3}, {"00002", 2}});
    form->Show();
    // The current row is the first, so the zero falls on 00001 and only 00002 is left to import.
    Importar([](TFrmVendasImportPedido& d) { ASSERT_TRUE(d.DefinirQuantidade(0)); });
    EXPECT_EQ(Linhas(), std::vector<std::string>{"00002001 2 5,00"});
    // The item came in with quantity 2. The entry quantity has to return to 1, or the next item
    // typed would take it over.
    EXPECT_EQ(form->Quantidade, Currency(1));
    // The panel counts to 1 although the purchase has two rows: rows with zero are left out before
    // the total is taken.
    EXPECT_EQ(core::frmAguarde->LblMensagem->Caption(), "Importando entrada de produtos [   1/   1]");
}

TEST_F(ImportarNaVenda, ItemRecusadoParaAImportacaoComOsAnterioresNaVenda)
{
    shell::vLojaMod_FrenteDeCaixaImportarCompras = true;
    // Makes the second of the three products one that the sale refuses with the message checked
    // below.
    mestre->Escrever("update PROD01 set DTEC2 = 'S' where CODPROD = '00002'");
    Compra({{"00001", 3}, {"00002", 1}, {"00003", 2}});
    form->Show();
    Importar();
    // The import stops at the refused row without undoing anything: 00001 stays on the coupon and
    // 00003, though sellable, is never tried.
    EXPECT_EQ(Linhas(), std::vector<std::string>{"00001001 3 10,00"});
    EXPECT_EQ(gravador.Ultima().texto, "Produto está disponível somente para e-commerce.");
    // The wait panel last said which row stopped it.
    EXPECT_EQ(core::frmAguarde->LblMensagem->Caption(), "Importando entrada de produtos [   2/   3]");
}

TEST_F(ImportarNaVenda, CupomQueNaoAbreNaImpressoraParaSemMensagemPropria)
{
    shell::vLojaMod_FrenteDeCaixaImportarCompras = true;
    Compra({{"00001", 3}});
    form->Show();
    // TEF homologation on a fiscal-printer station: the coupon opens first; the printer does not answer and the
    // cashier gives up.
    EstacaoComEcf estacao;
    VendasGanchos().TefHomologado = [] { return true; };
    estacao.ecf.Falhar("AbreCupom", kImpressoraFiscal_NaoEmLinha, -1);
    // The answer is queued beforehand because the question comes up in the middle of Importar.
    gravador.Responder(core::tmbNao);
    Importar();
    EXPECT_EQ(form->Cupom.Count(), 0);
    // The printer's question has to be the only text. The import ends without a message of its
    // own, and no item is on the coupon.
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Impressora não responde. Tentar novamente?"});
}

TEST_F(ImportarNaVenda, PesquisaCanceladaNaoMexeNaVenda)
{
    shell::vLojaMod_FrenteDeCaixaImportarCompras = true;
    Compra({{"00001", 3}});
    form->Show();
    // Importar cannot be used here, since it expects the import dialog to appear as well. After a
    // cancelled search that dialog must stay away, as the list of shown forms confirms below.
    ModalTeste::Registrar<cadastros::TfrmPesquisaDePedidosDeEntrada>(
        [](cadastros::TfrmPesquisaDePedidosDeEntrada& p) { p.ModalResult(mrCancel); });
    ModalTeste::Clicar(*form->BtnImportaCompra);
    EXPECT_EQ(form->Cupom.Count(), 0);
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"cadastros::TfrmPesquisaDePedidosDeEntrada"});
}

// ---------------------------------------------------------------- consigned return

TEST_F(ImportarNaVenda, ConsignadoEntraPelasTeclasDoCampoDoProduto)
{
    shell::vConsignacaoAtiva = true;
    TForm dialogo(nullptr);
    int criados = 0;
    // Replaces the creation of the consignment dialog and counts how often it is asked for. It has
    // to be in place before the screen is made anew, because the screen asks for it while being
    // created.
    VendasFechamento().ConsignadoCriar = [&]() -> TForm* {
        ++criados;
        return &dialogo;
    };
    TForm* mostrado = nullptr;
    // Replaces the showing of the dialog: it fills in the order, customer, seller and kept goods,
    // then answers true as a confirmation would.
    VendasFechamento().ConsignadoAbrir = [&](TForm* pDialogo, TForm* pDono, TVendasConsignadoDevolucao& d) {
        mostrado = pDialogo;
        EXPECT_EQ(pDono, form.get());
        d.Pedido = "0100700042";
        d.CodForn = "000123";
        d.Clie01Nome = "MARIA";
        d.Vendedor = "7";
        d.Vend01Nome = "JOAO";
        d.Itens = {{"00001001", 2}, {"00002001", 3}};
        return true;
    };
    // The dialog is made with the screen.
    form.reset(NovoForm<TfrmVendas>(nullptr));
    // The former screen was destroyed by the reset, so the global has to follow to the new one.
    frmVendas = form.get();
    EXPECT_EQ(criados, 1);
    EXPECT_EQ(form->vConsignadoDelvol, &dialogo);
    form->Show();
    ModalTeste::Clicar(*form->btnDevolverConsignado);
    EXPECT_EQ(mostrado, &dialogo);
    // The dialog gives only codes and quantities. The prices 10 and 5 are those of the products.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"00001001 2 10,00", "00002001 3 5,00"}));
    EXPECT_EQ(form->vPedidoConsignadoDelvolver, "0100700042");
    // Customer and seller of the consignment are taken over into the sale, which then no longer
    // counts as having none.
    EXPECT_FALSE(form->QPlaca.vQplacaIsEmpty);
    EXPECT_EQ(form->QPlaca.vQPlacaCODFORN, "000123");
    EXPECT_EQ(form->QPlaca.vQPlacaNOME, "MARIA");
    EXPECT_EQ(form->QPlaca.vQPlacaVENDEDOR, "7");
    EXPECT_EQ(form->QPlaca.vQPlacaNOMEVEND, "JOAO");
    EXPECT_EQ(form->Quantidade, Currency(1));
    // Closing the screen lets the dialog go.
    VendasFechamento().ConsignadoCriar = nullptr;
    form->vConsignadoDelvol = nullptr;  // the stack dialog is not the screen's to release here
    TelaDeVendas_FecharNoFim(*form);
}

TEST_F(ImportarNaVenda, ConsignadoCanceladoOuAcertadoNaoEntraNada)
{
    // Two ways of bringing in nothing: the dialog is refused although it names an order, or it is
    // confirmed with an empty order. Both still carry an item, so a check of the item list alone
    // would let it into the sale.
    const struct {
        const char* caso;
        bool confirmado;
        const char* pedido;
    } casos[] = {
        {"cancelado", false, "0100700042"},
        {"acertado no diálogo", true, ""},
    };
    TForm dialogo(nullptr);
    // The screen already exists, so the dialog is put into it directly instead of through the
    // creation hook.
    form->vConsignadoDelvol = &dialogo;
    form->Show();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        VendasFechamento().ConsignadoAbrir = [&](TForm*, TForm*, TVendasConsignadoDevolucao& d) {
            d.Pedido = c.pedido;
            d.Itens = {{"00001001", 2}};
            return c.confirmado;
        };
        form->btnDevolverConsignadoClick(form->btnDevolverConsignado);
        EXPECT_EQ(form->Cupom.Count(), 0);
        EXPECT_TRUE(form->QPlaca.vQplacaIsEmpty);
        EXPECT_EQ(form->vPedidoConsignadoDelvolver, "");
    }
    // The dialog lives on the stack, so the screen must no longer hold it when it closes and
    // releases what it has.
    form->vConsignadoDelvol = nullptr;
}

// A dialog that tells when it is gone.
class DialogoDeTeste : public TForm {
public:
    // The flag is kept by reference and written by the destructor, so the caller's variable has to
    // outlive the dialog.
    DialogoDeTeste(TComponent* AOwner, bool& pSaiu) : TForm(AOwner), saiu(pSaiu) {}
    ~DialogoDeTeste() override { saiu = true; }
    bool& saiu;
};

TEST_F(ImportarNaVenda, DialogoDoConsignadoSaiQuandoATelaFecha)
{
    bool saiu = false;
    // Nobody in the test deletes this dialog: the screen takes it over and has to destroy it.
    VendasFechamento().ConsignadoCriar = [&]() -> TForm* { return new DialogoDeTeste(nullptr, saiu); };
    form.reset(NovoForm<TfrmVendas>(nullptr));
    frmVendas = form.get();
    ASSERT_NE(form->vConsignadoDelvol, nullptr);
    form->Show();
    form->Close();
    EXPECT_EQ(form->vConsignadoDelvol, nullptr);
    // Closing clears the pointer at once, but the destruction is only expected after the waiting
    // messages have been handled. Checking the flag before this call could be too early.
    Application->ProcessMessages();
    EXPECT_TRUE(saiu);
}

// ---------------------------------------------------------------- gift vouchers

TEST(ValePresente_NumeroMaior, ComoNumeros)
{
    // The comparison is by value and strict: "010" counts as 10 and beats 9, although as text it
    // sorts before it, and "005" does not beat itself. An empty last number gives way to the first
    // one sold.
    const struct {
        const char *numero, *ultimo;
        bool maior;
    } casos[] = {
        {"0010", "0009", true},
        {"10", "9", true},    // as text "9" would stay the last
        {"9", "10", false},
        {"010", "9", true},   // a three-digit sequence after a short one
        {"001", "", true},    // none yet
        {"005", "005", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " > " + c.ultimo);
        EXPECT_EQ(ValePresente_NumeroMaior(c.numero, c.ultimo), c.maior);
    }
}

class ValesNaVenda : public ImportarNaVenda {
protected:
    // The dialog confirmed with these rows (order, number, value) and the voucher product as OK leaves it.
    void Vales(std::vector<std::tuple<const char*, const char*, const char*>> linhas)
    {
        ModalTeste::Registrar<TFrmVendaValePresente>([this, linhas](TFrmVendaValePresente& d) {
            // Each opening has to receive from the screen the last number sold and the vouchers
            // already returned, so a second opening in the same sale continues from the first.
            EXPECT_EQ(d.vVenderNumeroUltimo, form->vValePresenteVirtual_VenderNumeroUltimo);
            EXPECT_EQ(d.vDevolverSelNr, form->vValePresenteVirtual_DevolverNr);
            // The hook ends the dialog by its result and not by the OK button, so the product data
            // that OK would leave behind is filled in by hand.
            d.vCodProd = "VALES";
            d.vDescr = "VALE PRESENTE";
            d.vUn = "UN";
            d.vNcm = "49070000";
            d.vCusto = 0;
            for (const auto& [pedido, numero, valor] : linhas) {
                d.CdsVales.Append();
                d.CdsVales.FieldByName("Pedido").AsString(pedido);
                d.CdsVales.FieldByName("Numero").AsString(numero);
                d.CdsVales.FieldByName("Valor").AsCurrency(M(valor));
                d.CdsVales.Post();
            }
            d.ModalResult(mrOk);
        });
        ModalTeste::Clicar(*form->btnValePresenteVirtual);
    }
};

TEST_F(ValesNaVenda, VendidoEDevolvidoPeloSeuValor)
{
    form->Show();
    // A row without an order is a voucher sold, and one with an order and a negative value is a
    // voucher returned. The third has no value and must not reach the coupon.
    Vales({{"", "001", "50"}, {"0100730001", "004", "-30"}, {"", "002", "0"}});
    // On the coupon the sign moves from the value to the quantity: −30 becomes −1 unit at 30,00.
    // The voucher number follows the product code.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"VALES001 1 50,00", "VALES004 -1 30,00"}));
    EXPECT_EQ(Coluna(ccCst), (std::vector<std::string>{"000", "000"}));
    // Returned vouchers are remembered as order and number joined by a bar, with their value, sign
    // included, in a parallel list.
    EXPECT_EQ(form->vValePresenteVirtual_DevolverNr, std::vector<std::string>{"0100730001|004"});
    EXPECT_EQ(form->vValePresenteVirtual_DevolverValor, std::vector<Currency>{M("-30")});
    // Neither the returned 004 nor the worthless 002 moves the last number sold, which stays at
    // 001.
    EXPECT_EQ(form->vValePresenteVirtual_VenderNumeroUltimo, "001");
    EXPECT_EQ(form->Quantidade, Currency(1));
    EXPECT_TRUE(form->TbNovo->Visible());
}

TEST_F(ValesNaVenda, UltimoNumeroVendidoComparadoComoNumero)
{
    form->Show();
    Vales({{"", "009", "20"}, {"", "010", "20"}});
    EXPECT_EQ(form->vValePresenteVirtual_VenderNumeroUltimo, "010");
    // "10" after "9": as text the last would stay "9".
    form->Inicializar(form.get(), true, false);
    // The highest number wins, not the one entered last, so the 2 at the end leaves 10 standing.
    // The start of a new sale must have cleared "010", because 10 does not exceed it and the old
    // text would have stayed.
    Vales({{"", "9", "20"}, {"", "10", "20"}, {"", "2", "20"}});
    EXPECT_EQ(form->vValePresenteVirtual_VenderNumeroUltimo, "10");
}

TEST_F(ValesNaVenda, DialogoCanceladoNaoMexeNaVenda)
{
    form->Show();
    // Vales always confirms, so this test registers its own hook. A finished row is left in the
    // dataset to show that the cancel, not an empty list, keeps the voucher out.
    ModalTeste::Registrar<TFrmVendaValePresente>([](TFrmVendaValePresente& d) {
        d.CdsVales.Append();
        d.CdsVales.FieldByName("Numero").AsString("001");
        d.CdsVales.FieldByName("Valor").AsCurrency(M("50"));
        d.CdsVales.Post();
        d.ModalResult(mrCancel);
    });
    ModalTeste::Clicar(*form->btnValePresenteVirtual);
    EXPECT_EQ(form->Cupom.Count(), 0);
    EXPECT_EQ(form->vValePresenteVirtual_VenderNumeroUltimo, "");
}

// ---------------------------------------------------------------- documents pending from contingency

class PendenciasNaVenda : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        nfeHost.reset(NovoForm<nfe::TFBibliotecaACBrNFe>(nullptr));
        nfe::FBibliotecaACBrNFe = nfeHost.get();
    }
    void TearDown() override
    {
        // The base is taken down while the nfe form still exists; only then is that form released.
        TelaDeVendasDeTeste::TearDown();
        nfeHost.reset();
    }
    // A document of the store signed and never authorised: model "65" NFC-e, "55" NF-e.
    void Pendente(const std::string& pedido, const char* modelo, const char* caixa = "1")
    {
        // The model goes into both the order and its note, and the cash desk into DESC2. The
        // note's number is the order without its first four digits: 0000000301 gives 000301.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP, DESC2) values ('" + pedido + "', 'V', '01', '" +
                         modelo + "', '" + caixa + "')");
        mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, XML) values ('" + pedido + "', '" +
                         pedido.substr(4) + "', '" + modelo + "', '2026-03-14', '<NFe/>')");
    }
    // The screen made anew: the documents are counted when it is created.
    void TelaNova()
    {
        // Documents have to be written before this call, as the new screen does not count again
        // later. The screen type is set afterwards, in time for the first tick.
        form.reset(NovoForm<TfrmVendas>(nullptr));
        frmVendas = form.get();
        form->pForm_TipoTela = shell::TipoTela_VendaFrenteCaixa;
    }
    // Fires the timer's handler directly, so no test has to wait for the interval.
    void Tique() { form->TimerMsgNFCe->OnTimer(form->TimerMsgNFCe); }
    std::unique_ptr<nfe::TFBibliotecaACBrNFe> nfeHost;
};

TEST_F(PendenciasNaVenda, UmaPendentePiscaEntreOsDoisVermelhos)
{
    estado::estacao.vCfg_NFCe = true;
    Pendente("0000000301", "65", "2");  // another cash desk counts too
    TelaNova();
    EXPECT_EQ(nfe::vPendentesNFCe, 1);
    EXPECT_EQ(nfe::vPendentesNFe, 0);
    EXPECT_EQ(form->TimerMsgNFCe->Interval(), 1000);
    EXPECT_TRUE(form->TimerMsgNFCe->Enabled());
    Tique();
    EXPECT_EQ(form->LblMsgNFCe->Caption(), "Existe 1 NFe/NFCe com pendência");
    EXPECT_TRUE(form->pnlMsgNFCe->Visible());
    // Which of the two reds comes first is left open. What counts is that the second tick changes
    // the colour and the third brings the first one back.
    const TColor primeira = form->LblMsgNFCe->Font().Color();
    EXPECT_TRUE(primeira == clRed || primeira == RGB(113, 0, 0));
    Tique();
    const TColor segunda = form->LblMsgNFCe->Font().Color();
    EXPECT_TRUE(segunda == clRed || segunda == RGB(113, 0, 0));
    EXPECT_NE(segunda, primeira);
    Tique();
    EXPECT_EQ(form->LblMsgNFCe->Font().Color(), primeira);
    // Counted once: a document made after the screen does not show until the next screen.
    Pendente("0000000302", "55");
    Tique();
    EXPECT_EQ(form->LblMsgNFCe->Caption(), "Existe 1 NFe/NFCe com pendência");
}

TEST_F(PendenciasNaVenda, TextoPorEstacaoTelaENegocio)
{
    const struct {
        const char* caso;
        bool nfce;
        const char* tela;
        bool autoEscolaDF;
        const char* texto;
    } casos[] = {
        {"NFC-e", true, "VendaFrenteCaixa", false, "Existem 3 NFe/NFCe com pendência"},
        {"auto-escola no DF: só NF-e", true, "VendaFrenteCaixa", true, "Existem 2 NFe com pendência"},
        {"estação sem NFC-e", false, "VendaFrenteCaixa", false, ""},
        {"outra tela", true, "LocacaoLocacao", false, ""},
    };
    // One NFC-e and two NF-e: together the 3 of the first case, and the 2 of the case that counts
    // NF-e alone.
    Pendente("0000000301", "65");
    Pendente("0000000302", "55");
    Pendente("0000000303", "55");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        estado::estacao.vCfg_NFCe = c.nfce;
        shell::vPar_TpNegAutoEscola = c.autoEscolaDF;
        shell::vLoja01_UF.at(1) = c.autoEscolaDF ? "DF" : "SP";
        // The counts are globals that outlive a screen, so those of the previous case are
        // overwritten before the next screen is made.
        nfe::vPendentesNFCe = nfe::vPendentesNFe = -1;
        TelaNova();
        // Replaces the type that TelaNova has just set. It must come before the tick, which
        // decides by it whether to show the message.
        form->pForm_TipoTela = c.tela;
        Tique();
        EXPECT_EQ(form->LblMsgNFCe->Caption(), c.texto);
        EXPECT_EQ(form->pnlMsgNFCe->Visible(), *c.texto != 0);
    }
}

TEST_F(PendenciasNaVenda, NenhumaPendenteEscondeOPainel)
{
    estado::estacao.vCfg_NFCe = true;
    TelaNova();
    // The panel is shown by hand first, so that its being hidden afterwards is the work of the
    // tick and not its initial state.
    form->pnlMsgNFCe->Visible(true);
    Tique();
    EXPECT_EQ(form->LblMsgNFCe->Caption(), "");
    EXPECT_FALSE(form->pnlMsgNFCe->Visible());
}

} // namespace uFrmVendas_Importar_teste
