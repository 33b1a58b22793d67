/*
 * Drives the product-transfer screen as a user would and checks its captions, buttons, message
 * boxes and the rows it leaves in the test database. TelaTransferencia seeds stores, users, rights
 * and two transfers; the derived fixtures add items, stock with data modules, or further stores
 * with the table of natures. A test hands NaTela a lambda, which runs while the form is open
 * modally and acts on its controls, datasets and handlers. Inner dialogs and answers to questions
 * have to be registered before the click that needs them, and gravador keeps the boxes shown for
 * the assertions. What must survive the closing is read afterwards through mestre.
 */
#include "cadastros/ufrmPesquisaTransferencias.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "shell/SupervisorDeTeste.h"
#include "shell/uDmPedido.h"
#include "farmacia/uFrmQtda01Lote.h"
#include "shell/uDmMasterCadGerais.h"
#include "cadastros/ufrmPesquisaDeLojas.h"
#include "estoque/RegistroEstoque.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "estado/Sessao.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

// The two pre-transfer modules share one document type, so a type read back cannot tell a typed
// pre-transfer from an imported one. The value cast from 7 is none of the three named modules and
// covers the fallback, which must return without failing.
TEST(TfrmTransferenciaDeProdutos_ModuloToTipo, TipoDoDocumentoDeCadaModulo)
{
    EXPECT_EQ(TfrmTransferenciaDeProdutos_ModuloToTipo(shell::ModTransf), "3");
    EXPECT_EQ(TfrmTransferenciaDeProdutos_ModuloToTipo(shell::ModPreTransf), "/");
    EXPECT_EQ(TfrmTransferenciaDeProdutos_ModuloToTipo(shell::ModPreTransfImport), "/");
    EXPECT_EQ(TfrmTransferenciaDeProdutos_ModuloToTipo(static_cast<shell::TFrmTransferenciaDeProdutos_Modulo>(7)), "");
}

TEST(TfrmTransferenciaDeProdutos_ModuloToTipo, APesquisaDeTransferenciasRecebeOsTipos)
{
    // Cleared first so that the assertion below proves Ganchos_Definir installs the hook. A
    // pointer left by an earlier test in the same process would otherwise let this pass even if
    // the installation were lost.
    cadastros::PesquisaTransferencias_ModuloToTipo = nullptr;
    Ganchos_Definir();
    ASSERT_TRUE(cadastros::PesquisaTransferencias_ModuloToTipo);
    for (auto m : {shell::ModTransf, shell::ModPreTransf, shell::ModPreTransfImport})
        EXPECT_EQ(cadastros::PesquisaTransferencias_ModuloToTipo(m), TfrmTransferenciaDeProdutos_ModuloToTipo(m));
}

class TelaTransferencia : public ComOsMestres {
protected:
    // The base SetUp has to come first, since the inserts below go through the mestre it provides.
    // The shell settings are globals that outlive a test, and tests change them without putting
    // them back, so they are given known values here; this keeps the result independent of the
    // order in which the tests run.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        // Both dates are set together because a transfer refuses to open when they differ. The
        // same day is used in the seeded orders and is what a new document shows as 14/03/2026.
        shell::vDataServidor = shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vNomeUsr = "ANA";
        shell::vPar_CONF_TRANSF = false;
        shell::vPar_PreTransferencia = false;
        // Operator 5 is ANA in USUARIO and the owner of the MODULO row below. The three have to
        // agree: the code is stamped on new documents, the name is shown on the screen and the
        // rights are looked up by it.
        estado::sessao.V_OPERADOR = 5;
        Ganchos_Definir();
        // Stores 01 and 02 share the first eight digits of the CNPJ, 11222333, and so count as one
        // company, but lie in SP and RJ. The tests of CFOP and tax rate rely on the two different
        // states.
        mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('01', 'CENTRO', '11222333000181', 'SP')");
        mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('02', 'BAIRRO', '11222333000262', 'RJ')");
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'ANA', 'A')");
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (7, 'BRUNO', 'A')");
        mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR) values "
                         "(5, 'frmTransferenciaDeProdutos', 'S', 'S', 'S', 'S', 'S')");
        // BANCO 7 with FONE 'B' marks this transfer as closed by user 7, which the status line
        // shows as "Fechada por BRUNO". The next order leaves both fields out and therefore reads
        // as not confirmed when confirmation is in use.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, BANCO, FONE, OBS) values "
                         "('0126073001', '3', '2026-03-14', '01', '02', '5', '7', 'B', 'Fechada')");
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, OBS) values "
                         "('0126073002', '3', '2026-03-14', '01', '02', '5', 'Aberta')");
    }
    // Opens the screen in the module, lets acao play the user and closes it.
    void NaTela(shell::TFrmTransferenciaDeProdutos_Modulo modulo, std::function<void(TfrmTransferenciaDeProdutos&)> acao)
    {
        // Registered before Abrir, because Abrir does not return until the form has closed and
        // this callback is what closes it. Capturing by reference is fine here, as acao lives
        // until NaTela returns, after the form is gone.
        ModalTeste::Registrar<TfrmTransferenciaDeProdutos>([&](TfrmTransferenciaDeProdutos& f) {
            acao(f);
            // Emptied first: closing on a saved transfer without items would ask to cancel it.
            f.PesquisarTransferencia("-1");
            f.ModalResult(mrCancel);
        });
        EXPECT_FALSE(TfrmTransferenciaDeProdutos::Abrir(nullptr, modulo));
        // The global form pointer must be back to null once the screen closes, or later code would
        // reach a form that is gone. The line after it fails the test if a dialog was registered
        // and never opened, so a test cannot pass by skipping the dialog it announced.
        EXPECT_EQ(frmTransferenciaDeProdutos, nullptr);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
    // Reads the record of the dataset and not the control, so a check through Campo shows what
    // would be written even when the field has no control on the screen.
    static std::string Campo(TfrmTransferenciaDeProdutos& f, const char* c)
    {
        return f.QTransferenciaDeProdutos().FieldByName(c).AsString();
    }
    ModalTeste::Escopo modal;
};

TEST_F(TelaTransferencia, NaoAbreComADataDoLoginDiferenteDaDoServidor)
{
    // One day back from 14/03/2026 gives the 13/03/2026 that the message has to quote. The refusal
    // comes before the form exists, hence no modal is listed as shown and the call goes straight
    // to Abrir instead of through NaTela.
    shell::vDataHoje = shell::vDataServidor - 1;
    EXPECT_FALSE(TfrmTransferenciaDeProdutos::Abrir(nullptr, shell::ModTransf));
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    // rfind with position 0 gives 0 only when the text starts with this phrase, so the rest of the
    // message may vary without breaking the test.
    EXPECT_EQ(gravador.Caixas()[0].texto.rfind("A data confirmada \"13/03/2026\" não confere", 0), 0u)
        << gravador.Caixas()[0].texto;
    // A pre-transfer does not check the day.
    NaTela(shell::ModPreTransf, [](TfrmTransferenciaDeProdutos& f) { EXPECT_EQ(f.vModulo, shell::ModPreTransf); });
}

// With vPar_CONF_TRANSF off there is no second person to confirm a transfer, so a new document is
// born closed by its author. Cancel must then leave neither a record in the dataset nor a row in
// the table.
TEST_F(TelaTransferencia, NovoSemConfirmacaoNasceFechadoPeloAutorECancela)
{
    NaTela(shell::ModTransf, [](TfrmTransferenciaDeProdutos& f) {
        EXPECT_EQ(f.Caption(), "Transferência de produtos");
        EXPECT_EQ(f.lblObsIdentificacao->Caption(), "Transferência");
        EXPECT_EQ(f.lblObsIdentificacao->Font().Color(), clBlue);
        EXPECT_TRUE(f.Label16->Visible());
        EXPECT_FALSE(f.pnlFormLegAtend->Visible());
        EXPECT_FALSE(f.TbAlterar->Visible());  // no document yet
        EXPECT_FALSE(f.pnlPrincipal->Enabled());

        ModalTeste::Clicar(*f.TbNovo);
        EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsInsert);
        EXPECT_EQ(Campo(f, "TIPO"), "3");
        EXPECT_EQ(Campo(f, "OBSP2"), "Transf=Versão 7Kd1.2.3.0");
        // The closing stamp: BANCO takes the operator, 5, and FONE the 'B' that the seeded closed
        // transfer also carries. The bar between the two values keeps their boundary visible, so
        // "5" and "B" cannot be confused with another split.
        EXPECT_EQ(Campo(f, "BANCO") + "|" + Campo(f, "FONE"), "5|B");
        EXPECT_EQ(Campo(f, "LOJA") + "|" + Campo(f, "LK_LOJA_ORIGEM"), "01|CENTRO");
        EXPECT_EQ(f.dbLojaOrigemNome->Caption(), "CENTRO");
        EXPECT_EQ(f.dbUsuario->Caption(), "ANA");
        EXPECT_EQ(f.dbData->Text(), "14/03/2026");
        EXPECT_EQ(f.Lbl_Status->Caption(), "");
        EXPECT_TRUE(f.pnlPrincipal->Enabled());
        EXPECT_FALSE(f.dbData->Enabled());
        EXPECT_FALSE(f.TbNovo->Visible());
        EXPECT_TRUE(f.TbGravar->Visible());
        EXPECT_TRUE(f.TbCancelar->Visible());
        // The buttons that are visible are laid out side by side, so their order is checked by
        // position: Save has to stand to the left of Cancel.
        EXPECT_LT(f.TbGravar->Left(), f.TbCancelar->Left());

        // Accents, an ampersand and an apostrophe are typed to have unsaved text in the record.
        // After Cancel the control must be empty, which shows that the screen follows the dataset
        // back.
        f.dbObs->Text("Açúcar, café & pão @ D'Ávila");
        ModalTeste::Clicar(*f.TbCancelar);
        EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsBrowse);
        EXPECT_TRUE(f.QTransferenciaDeProdutos().IsEmpty());
        EXPECT_EQ(f.dbObs->Text(), "");
        EXPECT_TRUE(f.TbNovo->Visible());
        EXPECT_FALSE(f.TbGravar->Visible());
        EXPECT_FALSE(f.pnlPrincipal->Enabled());
    });
    // The two are the transfers seeded in SetUp. The count is taken after the form has closed, so
    // a late write during closing would be noticed too.
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01"), "2");  // nothing was written
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(TelaTransferencia, LojaDaEstacaoNaoCadastradaNaoComecaONovo)
{
    // No row of LOJA01 has code 09 in this fixture, so the origin store cannot be resolved. The
    // new document must stop before the insert: dataset still browsing, New still offered, Save
    // still hidden.
    shell::vCfg_LOJA = "09";
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        ModalTeste::Clicar(*f.TbNovo);
        // A failed ASSERT returns from the lambda alone. NaTela then goes on to empty and close
        // the form, so the modal loop still ends.
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto, "\"Loja de origem\" não cadastrada!");
        EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsBrowse);
        EXPECT_TRUE(f.TbNovo->Visible());
        EXPECT_FALSE(f.TbGravar->Visible());
    });
}

TEST_F(TelaTransferencia, LojasIguaisRecusadasAoGravarOCabecalho)
{
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        ModalTeste::Clicar(*f.TbNovo);
        // The destination goes in through the rules object and skips the check made on leaving the
        // store field. That leaves the check at Post as the one that has to refuse 01 to 01.
        f.Regras().AtribuirLojaDestino("01");
        EXPECT_THROW(f.QTransferenciaDeProdutos().Post(), EAbort);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto, "A loja Destino não pode ser igual a loja Origem !");
        // The refused Post keeps the record in insert, so the user can correct the store without
        // typing the header again. The insert is still open at this point and is ended by the
        // Cancel below.
        EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsInsert);
        ModalTeste::Clicar(*f.TbCancelar);
    });
}

TEST_F(TelaTransferencia, StatusEBotoesDoDocumentoCarregado)
{
    // Switched on before the screen opens. With confirmation in use the same two seeded orders get
    // a status: the one with BANCO 7 and FONE 'B' is closed and loses Alter, Delete and Items,
    // while the other stays open to changes.
    shell::vPar_CONF_TRANSF = true;
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        f.PesquisarTransferencia("0126073001");
        EXPECT_EQ(f.dbTxtPedido->Caption(), "0126073001");
        EXPECT_EQ(f.Lbl_Status->Caption(), "Status: Fechada por BRUNO");
        EXPECT_EQ(f.Lbl_Status->Font().Color(), clRed);
        // Naming TControl* as the element type lets controls of different classes sit in one list
        // through their base pointer. The control's name is streamed on failure, since the loop
        // line alone would not tell which one was visible.
        for (TControl* c : std::initializer_list<TControl*>{f.TbAlterar, f.TbExcluir, f.tbItens})
            EXPECT_FALSE(c->Visible()) << c->Name();
        EXPECT_TRUE(f.TbImprimir->Visible());
        EXPECT_TRUE(f.TbNovo->Visible());

        f.PesquisarTransferencia("0126073002");
        EXPECT_EQ(f.Lbl_Status->Caption(), "Status: Não confirmada");
        EXPECT_EQ(f.Lbl_Status->Font().Color(), clBlue);
        EXPECT_TRUE(f.TbAlterar->Visible());

        // Alter holds the row: another station cannot change it until Cancel.
        ModalTeste::Clicar(*f.TbAlterar);
        EXPECT_EQ(f.QTransferenciaDeProdutos().State(), dsEdit);
        EXPECT_EQ(f.dbObs->Text(), "Aberta");
        EXPECT_THROW(mestre->Escrever("update PEDI01 set OBS = 'x' where PEDIDO = '0126073002'"), EDatabaseError);
        ModalTeste::Clicar(*f.TbCancelar);
        // The same update that failed a moment ago passes now, so it was the edit that held the
        // row and Cancel gave it up. A lock left behind would keep other stations out of the
        // document.
        EXPECT_NO_THROW(mestre->Escrever("update PEDI01 set OBS = 'x' where PEDIDO = '0126073002'"));
        EXPECT_EQ(f.Lbl_Status->Caption(), "Status: Não confirmada");

        // No order has the number -1, so this search is the way to empty the screen. Status and
        // Print must follow the empty dataset and not keep the state of the last document.
        f.PesquisarTransferencia("-1");
        EXPECT_EQ(f.Lbl_Status->Caption(), "");
        EXPECT_FALSE(f.TbImprimir->Visible());
    });
}

TEST_F(TelaTransferencia, PesquisaCarregaODocumentoEscolhido)
{
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        // Registered from inside the running callback, because the search form opens on top of the
        // transfer screen during the click on Search further down.
        ModalTeste::Registrar<cadastros::TfrmPesquisaTransferencias>([](cadastros::TfrmPesquisaTransferencias& p) {
            // The filter has to be applied before Locate, as it is what fills the list. The
            // located row is then the current one, and that is the order handed back on mrOk.
            p.btnAplicarClick(nullptr);
            ASSERT_TRUE(p.QPesquisaTransferencias.Locate("PEDIDO", TValor("0126073002")));
            p.ModalResult(mrOk);
        });
        ModalTeste::Clicar(*f.TbPesquisar);
        EXPECT_EQ(f.vFormPesquisaTransf_Pedido, "0126073002");
        EXPECT_EQ(f.dbTxtPedido->Caption(), "0126073002");
        EXPECT_EQ(f.dbObs->Text(), "Aberta");
        EXPECT_TRUE(f.TbAlterar->Visible());

        // A saved document without items is kept unless cancelled: the search waits.
        gravador.Responder(core::tmbNao);
        ModalTeste::Clicar(*f.TbPesquisar);
        EXPECT_EQ(gravador.Ultima().texto, "O pedido '0126073002' não possui itens.\r\nDeseja apaga-lo?");
        EXPECT_EQ(f.dbTxtPedido->Caption(), "0126073002");
    });
}

TEST_F(TelaTransferencia, PreTransferenciaComSuaLegendaECarimbo)
{
    NaTela(shell::ModPreTransf, [](TfrmTransferenciaDeProdutos& f) {
        EXPECT_EQ(f.Caption(), "Pré-transferência de produtos");
        EXPECT_EQ(f.lblObsIdentificacao->Caption(), "Pré-transferência");
        EXPECT_EQ(f.lblObsIdentificacao->Font().Color(), clRed);
        EXPECT_TRUE(f.pnlFormLegAtend->Visible());
        // These belong to a transfer proper, such as the nature of operation, the NF-e label and
        // the carrier frame. Label16 is the counterpart of the legend panel: visible in a transfer
        // and hidden here, where the legend takes over.
        for (TControl* c : std::initializer_list<TControl*>{f.Label16, f.pnlNaturezaOperacao, f.Label4, f.pnlDbPontual,
                                                            f.LblNFe, f.FramePedi01Transp1})
            EXPECT_FALSE(c->Visible()) << c->Name();
        ModalTeste::Clicar(*f.TbNovo);
        EXPECT_EQ(Campo(f, "TIPO"), "/");
        EXPECT_EQ(Campo(f, "OBSP2"), "PreTransf=Versão 7Kd1.2.3.0");
        ModalTeste::Clicar(*f.TbCancelar);
    });
}

TEST_F(TelaTransferencia, PreTransferenciasEmUsoPedemODireitoParaTransferir)
{
    // With pre-transfers in use, a transfer is expected to come from an imported one. Starting a
    // new one or opening its items by hand then needs a right of its own, held under a separate
    // module name and not covered by the INCLUIR or ALTERAR of the screen's own row.
    shell::vPar_PreTransferencia = true;
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        f.PesquisarTransferencia("0126073002");
        EXPECT_FALSE(f.TbNovo->Visible());
        EXPECT_FALSE(f.tbItens->Visible());
        EXPECT_TRUE(f.btnImportarPreVenda->Visible());
        // The right is granted while the screen is open. The buttons appear after the next load of
        // the document, which shows that rights are read again at each load and not kept from the
        // opening.
        mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'frmTransferenciaDeProdutos_Pre', 'S')");
        f.PesquisarTransferencia("0126073002");
        EXPECT_TRUE(f.TbNovo->Visible());
        EXPECT_TRUE(f.tbItens->Visible());
    });
}

TEST_F(TelaTransferencia, FecharNaPaginaDeItensVoltaAoCabecalho)
{
    NaTela(shell::ModTransf, [](TfrmTransferenciaDeProdutos& f) {
        // Page 0 is the header and page 1 the items. A close request on the items page is refused
        // and turned into a step back to the header; a second request from there is accepted.
        f.Notebook1->PageIndex(1);
        bool pode = true;
        f.FormCloseQuery(&f, pode);
        EXPECT_FALSE(pode);
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
        // An assignment yields the variable itself in C++, so this resets pode to true and still
        // passes it by reference. Without the reset, the false of the first call would remain and
        // a handler that leaves the flag alone would look like a refusal.
        f.FormCloseQuery(&f, pode = true);
        EXPECT_TRUE(pode);
        // While edited, closing the window lets the row go.
        f.PesquisarTransferencia("0126073002");
        // The lambda ends with the document still in edit, so NaTela's emptying and closing run on
        // an edited record.
        ModalTeste::Clicar(*f.TbAlterar);
    });
    // Passes only if the row was released by the time the screen closed. It stands outside the
    // lambda because inside it the row is still held.
    EXPECT_NO_THROW(mestre->Escrever("update PEDI01 set OBS = 'x' where PEDIDO = '0126073002'"));
}

// ---------------------------------------------------------------- the item page

class TelaTransferenciaItens : public TelaTransferencia {
protected:
    // Gives order 0126073002 two items: 2 x 38 = 76 and 1.5 x 40 = 60, which makes a quantity of
    // 3.5 and a total of 136. The fractional quantity is there to catch sums done in whole
    // numbers.
    void SetUp() override
    {
        TelaTransferencia::SetUp();
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR, REFE) values ('00010', 'CAMISA POLO', 'POLO')");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values "
                         "('0126073002', '01', '3', 1, '00010', '001', 2, 38)");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values "
                         "('0126073002', '01', '3', 2, '00010', '002', 1.5, 40)");
        // The entry of the first item into store 02, type 4, under the same order number. The list
        // and the sums have to leave it out: counted in, the quantity would be 5.5 and the total
        // 212.
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values "
                         "('0126073002', '02', '4', 1, '00010', '001', 2, 38)");
    }
};

TEST_F(TelaTransferenciaItens, ItensNasDuasGradesComAsSomasEmEspelho)
{
    NaTela(shell::ModTransf, [](TfrmTransferenciaDeProdutos& f) {
        f.PesquisarTransferencia("0126073002");
        EXPECT_EQ(f.Regras().cdsMovi01.RecordCount(), 2);
        // The sums are shown twice, on the header and on the items page, and must agree. They are
        // compared as text, so the decimal comma and the two places are checked along with the
        // value.
        for (TEdit* e : {f.edtSomaQtdade, f.edtSomaQtdade1})
            EXPECT_EQ(e->Text(), "3,50") << e->Name();
        for (TEdit* e : {f.edtSomaTotal, f.edtSomaTotal1})
            EXPECT_EQ(e->Text(), "136,00") << e->Name();
        EXPECT_DOUBLE_EQ(f.SomaPedigo("0126073002"), 136);
        EXPECT_FALSE(core::DBGrid_ColunaVisivel(f.DBGrid1, "PCUSTO"));
        EXPECT_FALSE(core::DBGrid_ColunaVisivel(f.DBGrid2, "LKQTDA01LOTE_NLOTE"));  // no lot dates at the station
        EXPECT_FALSE(f.PnlGravarItens->Visible());

        // Ctrl+Delete in either grid deletes nothing.
        for (TDBGrid* g : {f.DBGrid1, f.DBGrid2}) {
            // The handler receives the key by reference and sets it to 0, which swallows it before
            // the grid can delete the row. The variable is declared inside the loop, so the second
            // grid starts with a real key and not with the 0 left by the first.
            Word tecla = VK_DELETE;
            g->OnKeyDown(g, tecla, TShiftState{ssCtrl});
            EXPECT_EQ(tecla, 0);
            EXPECT_EQ(f.Regras().cdsMovi01.RecordCount(), 2);
        }

        f.PesquisarTransferencia("-1");
        EXPECT_TRUE(f.Regras().cdsMovi01.IsEmpty());
        // An empty list shows 0,00 and not a blank or the last total.
        EXPECT_EQ(f.edtSomaTotal1->Text(), "0,00");
    });
}

TEST_F(TelaTransferenciaItens, PaginaDeItensSoComODocumentoSalvo)
{
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        f.PesquisarTransferencia("0126073002");
        ModalTeste::Clicar(*f.TbAlterar);
        // The handler is called directly so that its EAbort reaches EXPECT_THROW. Items hang on a
        // saved header, so the page stays shut while the header is in edit and opens after the
        // Cancel below has put the dataset back to browsing.
        EXPECT_THROW(f.tbItensClick(f.tbItens), EAbort);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto, "Você deve primeiro salvar o pedido !");
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
        ModalTeste::Clicar(*f.TbCancelar);

        ModalTeste::Clicar(*f.tbItens);
        EXPECT_EQ(f.Notebook1->PageIndex(), 1);
        EXPECT_TRUE(f.edCodProd->Enabled());
        EXPECT_TRUE(f.btnSairItem->Enabled());
        EXPECT_EQ(Screen->ActiveControl(), f.edCodProd);

        // What the code field takes; the add button follows code, description, quantity and size.
        f.edCodProd->Digitar("00-0ç1%0");
        EXPECT_EQ(f.edCodProd->Text(), "00010");
        EXPECT_FALSE(f.btnAdicionar->Enabled());
        f.QtdeAcrescimo->Digitar("2,5a");
        EXPECT_EQ(f.QtdeAcrescimo->Text(), "2,5");
        f.edDescricao->Text("CAMISA POLO");
        f.edGrade->Text("001");
        EXPECT_TRUE(f.btnAdicionar->Enabled());
        // The add button is recalculated on changes of its fields, in both directions: emptying
        // the quantity alone switches it off again although code, description and size are still
        // filled.
        f.QtdeAcrescimo->Text("");
        EXPECT_FALSE(f.btnAdicionar->Enabled());

        // Enter on an empty code opens the product consultation; cancelled, nothing changes.
        f.edCodProd->Text("");
        ModalTeste::Registrar<cadastros::TfrmConsultaProduto>([](cadastros::TfrmConsultaProduto& c) {
            c.ModalResult(mrCancel);
        });
        // The last dialog in the list proves that Enter opened the consultation, because an
        // unchanged empty code by itself would look the same if nothing had happened.
        f.edCodProd->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
        EXPECT_EQ(ModalTeste::Mostrados().back(), "cadastros::TfrmConsultaProduto");
        EXPECT_EQ(f.edCodProd->Text(), "");

        // An empty quantity left becomes 0; the item page is left for the header, the document read again.
        f.QtdeAcrescimoExit(f.QtdeAcrescimo);
        EXPECT_EQ(f.QtdeAcrescimo->Text(), "0");
        // Changed behind the screen's back, from 1.5 to 4. Leaving the items page must read the
        // document again, and then the sum is 2 + 4 = 6,00; a screen that kept its old data would
        // still show 3,50.
        mestre->Escrever("update MOVI01 set QTDADE = 4 where PEDIDO = '0126073002' and NUMERO = '002'");
        ModalTeste::Clicar(*f.btnSairItem);
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
        EXPECT_EQ(f.edtSomaQtdade1->Text(), "6,00");
    });
}

TEST_F(TelaTransferenciaItens, PreTransferenciaComAsCoresDaLegenda)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR) values "
                     "('0126073003', '/', '2026-03-14', '01', '02', '5')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values "
                     "('0126073003', '01', '/', 1, '00010', '001', 10, 38)");
    // Serves the pre-transfer in part: 4 of the 10 asked for, linked through PEDIDOORIGEM. Order
    // 0126073004 has no row in PEDI01 here, so the served quantity of 4 checked below is taken
    // from the items alone.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PEDIDOORIGEM) "
                     "values ('0126073004', '01', '3', 1, '00010', '001', 4, 38, '0126073003')");
    NaTela(shell::ModPreTransf, [](TfrmTransferenciaDeProdutos& f) {
        f.PesquisarTransferencia("0126073003");
        TDataSet& d = f.Regras().cdsMovi01;
        ASSERT_EQ(d.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(d.FieldByName("lkMovi01Atendido").AsFloat(), 4);
        EXPECT_EQ(f.pnlLegAbertoParcial->Color(), TColor(11656956));
        EXPECT_EQ(f.pnlLegAbertoAtendido->Color(), TColor(9240460));
        EXPECT_EQ(f.pnlLegAbertoPendente->Color(), clWhite);
        f.DBGrid1->Repaint();  // painted through the legend rule without a fault
    });
}

} // namespace

namespace {

// The item page of the open transfer 0126073002 (01 SP to 02 RJ) with the product and order data modules, the
// product 00001 size 001 at 10 in store 01 and 4 in store 02.
class ItensNaTela : public TelaTransferencia {
protected:
    // The modules are created after the base SetUp and published through their globals, which is
    // how the screen finds them. The unique_ptr members stay the owners, so the globals are plain
    // borrowed pointers.
    void SetUp() override
    {
        TelaTransferencia::SetUp();
        prod.reset(NovoForm<cadastros::TDmMasterProd01Qtda01>(nullptr));
        cadastros::DmMasterProd01Qtda01 = prod.get();
        ped.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = ped.get();
        // LOJA1 and LOJA2 are the stock columns of stores 01 and 02. The cost of 20 and the sale
        // price of 39.9 differ on purpose for the checks, as do the rates of 18 and 12, so a value
        // taken from the wrong column shows up at once.
        for (const char* sql : {
                 "insert into PROD01 (CODPROD, DESCR, SIT_TRIB, PRODICM, ICMI, CUSTO, VENDA, DTECE) values "
                 "('00001', 'CAMISA', '000', 18, 12, 20, 39.9, 'A')",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1, LOJA2) values ('00001', '001', 10, 4)",
                 "update PEDI01 set OBSP1 = '5152-TRANSFERÊNCIA', BANCO = '5' where PEDIDO = '0126073002'",
             })
            mestre->Escrever(sql);
    }
    // Reverse of SetUp: the globals are cleared before the modules are destroyed, so that none
    // points at a freed object, and the base goes last because the modules were built on top of
    // it.
    void TearDown() override
    {
        cadastros::DmMasterProd01Qtda01 = nullptr;
        shell::DmPedido = nullptr;
        prod.reset();
        ped.reset();
        TelaTransferencia::TearDown();
    }
    // The lookup of the product and the quantity typed, then "&Adicionar".
    static void Adicionar(TfrmTransferenciaDeProdutos& f, const char* qt)
    {
        // The text is the product code 00001 followed by the size 001, looked up for the origin
        // store 01. The lookup also presets a quantity of 1, so the typed quantity has to be set
        // after it. A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(f.LocalizarProduto("00001001", "01"));
        f.QtdeAcrescimo->Text(qt);
        f.btnAdicionarClick(f.btnAdicionar);
    }
    // Reads the order from the database and not from the screen's list, with the columns joined by
    // bars. Sorting by TIPO puts the exit, 3, before the entry, 4. The last column, CUSTO, holds
    // the stock of the row's store when it was written, not the product's cost of 20.
    std::vector<std::string> Linhas()
    {
        return Banco_Linhas(mestre->Arquivo(), "select TIPO, LOJA, QTDADE, CFOP, CST, CUSTO from MOVI01 "
                                               "where PEDIDO = '0126073002' order by TIPO");
    }
    std::unique_ptr<cadastros::TDmMasterProd01Qtda01> prod;
    std::unique_ptr<shell::TDmPedido> ped;
};

TEST_F(ItensNaTela, ProdutoComSeusImpostosEDoisSobreTresListados)
{
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        f.PesquisarTransferencia("0126073002");
        ModalTeste::Clicar(*f.tbItens);
        ASSERT_TRUE(f.LocalizarProduto("00001001", "01"));
        // Between SP and RJ: the interstate rate and the CFOP of two states.
        EXPECT_EQ(f.edDescricao->Text(), "CAMISA");
        EXPECT_EQ(f.edST->Text(), "000");
        // The order's nature is 5152, within one state. Going from SP to RJ the first digit
        // becomes 6, and the entry in the destination carries 2152.
        EXPECT_EQ(f.EdtMovi01Cfop->Text(), "6152");
        EXPECT_EQ(f.Edt_Aliq_Icms->Value(), Currency::DeDouble(12));
        EXPECT_EQ(f.EdtMovi01pMVAST->Value(), Currency::DeDouble(41.01));  // no NCM
        // A transfer is priced at cost, 20, and not at the sale price of 39.9.
        EXPECT_EQ(f.PrecoUnitario->Value(), Currency::DeDouble(20));
        EXPECT_EQ(f.EdEstoque->Text(), "10");
        EXPECT_EQ(f.QtdeAcrescimo->Text() + "|" + f.ConfQuant->Text(), "1|0");

        f.QtdeAcrescimo->Text("3");
        f.btnAdicionarClick(f.btnAdicionar);
        EXPECT_EQ(f.edCodProd->Text(), "");  // cleared for the next item
        // The same product and size again: 3 + 2 are merged into one item of 5 instead of a second
        // line in the list.
        Adicionar(f, "2");
        EXPECT_EQ(f.Regras().cdsMovi01.RecordCount(), 1);
        EXPECT_EQ(f.Regras().cdsMovi01.FieldByName("Qtdade").AsFloat(), 5);
        EXPECT_EQ(f.edtSomaQtdade->Text(), "5,00");
    });
    // One row of 5 out of 01 and into 02, the destination's CFOP of an entry and its stock at the writing.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"3|01|5|6152|000|7", "4|02|5|2152|000|4"}));
    // The text after << is evaluated only when the expectation fails, that is when there is at
    // least one box, so index 0 is not read from an empty list.
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Caixas()[0].texto;
}

TEST_F(ItensNaTela, NovecentosENoventaENovePassamMilPedemOSupervisor)
{
    // A stock of 2000 covers both quantities, which leaves the size of the quantity as the reason
    // for asking. The limit lies between 999, which passes without a question, and 1000, which
    // needs the manager.
    mestre->Escrever("update QTDA01 set LOJA1 = 2000 where CODPROD = '00001'");
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        f.PesquisarTransferencia("0126073002");
        ModalTeste::Clicar(*f.tbItens);
        Adicionar(f, "999");
        EXPECT_EQ(f.Regras().cdsMovi01.RecordCount(), 1);

        TPedidoDeSupervisor pedido;
        // Prepares the supervisor's reply, here ending in a refusal, and has pedido filled with
        // the module and text of the request. It must be set before the addition that asks, and
        // pedido has to outlive that addition.
        Supervisor_Responder(pedido, "", "");
        Adicionar(f, "1000");
        EXPECT_EQ(pedido.modulo, "cbGerente");
        EXPECT_EQ(pedido.texto, "A quantidade de \"1000\" muito grande,\r\nDeseja continuar assim mesmo?\rApenas o "
                                "gerente tem autorização!");
        // Refused: the entry is cleared, nothing more written.
        EXPECT_EQ(f.edCodProd->Text(), "");
        EXPECT_EQ(f.Regras().cdsMovi01.FieldByName("Qtdade").AsFloat(), 999);
    });
    // The refused 1000 left no trace: the exit row still has 999, and its stock of 2000 is that of
    // the first writing.
    EXPECT_EQ(Linhas().front(), "3|01|999|6152|000|2000");
}

TEST_F(ItensNaTela, EstoqueInsuficienteComparaAQuantidadeDigitada)
{
    // The stock check depends on this setting, so it is on before the screen opens.
    shell::vCfg_CONSISTIR_ESTOQUE = true;
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        f.PesquisarTransferencia("0126073002");
        ModalTeste::Clicar(*f.tbItens);
        Adicionar(f, "6");
        // 6 listed and a stock of 4 left: 4 more passes, the listed quantity is not counted.
        Adicionar(f, "4");
        EXPECT_EQ(f.Regras().cdsMovi01.FieldByName("Qtdade").AsFloat(), 10);
        TPedidoDeSupervisor pedido;
        Supervisor_Responder(pedido, "", "");
        // Now 6 + 4 = 10 have used up the stock of store 01, so 5 more exceeds the 0 left and the
        // supervisor is asked. The refusal keeps the list at 10.
        Adicionar(f, "5");
        EXPECT_EQ(pedido.modulo, "frmVendasConsisteEstoque");
        EXPECT_EQ(pedido.texto, "Mercadoria em estoque insuficiente!!!");
        EXPECT_EQ(f.Regras().cdsMovi01.FieldByName("Qtdade").AsFloat(), 10);
    });
    // Put back by hand because the fixture's SetUp does not set this one; left on, it would make
    // later tests ask about stock.
    shell::vCfg_CONSISTIR_ESTOQUE = false;
}

TEST_F(ItensNaTela, ExcluirCancelaAsLinhasEUmaFalhaNaoMudaALista)
{
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        f.PesquisarTransferencia("0126073002");
        ModalTeste::Clicar(*f.tbItens);
        Adicionar(f, "3");
        // A refused write: its text, the list and the fields as they were.
        mestre->EscreverEsquema("create exception E_TESTE 'recusado'");
        mestre->EscreverEsquema(
            "create trigger MOVI01_TESTE for MOVI01 before insert as begin if (new.TIPO = '4') then exception E_TESTE; end");
        // Forgets earlier boxes, so the count of two below belongs to the failed addition alone.
        gravador.Esquecer();
        Adicionar(f, "2");
        // The core's box of a failed write with its log, then the item's own text.
        ASSERT_EQ(gravador.Caixas().size(), 2u);
        EXPECT_EQ(gravador.Caixas()[0].texto.rfind("Não foi possível executar uma query", 0), 0u);
        EXPECT_EQ(gravador.Ultima().texto, "Falha desconhecida ao gravar os dados");
        // After a success the code field is cleared; after a failure it keeps its content, so the
        // user can try again without looking the product up.
        EXPECT_EQ(f.edCodProd->Text(), "00001");
        EXPECT_EQ(f.Regras().cdsMovi01.FieldByName("Qtdade").AsFloat(), 3);
        // Both rows are as the first addition left them, with quantity 3 and the stock of 10. Had
        // the exit been kept while the entry failed, the two stores would no longer match.
        EXPECT_EQ(Linhas(), (std::vector<std::string>{"3|01|3|6152|000|10", "4|02|3|2152|000|4"}));

        gravador.Esquecer();
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.btnExcluir);
        EXPECT_EQ(gravador.Ultima().texto, "Confirma exclusão do produto\r(cód.00001 e grade 001) ?");
        EXPECT_TRUE(f.Regras().cdsMovi01.IsEmpty());
        gravador.Esquecer();
        // With the list empty the click gives a notice instead of the question, so no answer is
        // queued for it.
        ModalTeste::Clicar(*f.btnExcluir);
        EXPECT_EQ(gravador.Ultima().texto, "Não há nenhum produto para ser excluído !");
    });
    // Deleting does not remove the rows: the types 3 and 4 become R and S, and the operator who
    // did it, 5, is recorded. Queries by type thus stop seeing them, while the pair remains for
    // later reference.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select TIPO, CODUSR_UPDATE from MOVI01 order by TIPO"),
              (std::vector<std::string>{"R|5", "S|5"}));
}

} // namespace

namespace {

// The header fields of a new transfer, the natures from the registers data module.
class CabecalhoNaTela : public TelaTransferencia {
protected:
    void SetUp() override
    {
        TelaTransferencia::SetUp();
        cad.reset(NovoForm<shell::TDmMasterCadGerais>(nullptr));
        shell::DmMasterCadGerais = cad.get();
        // Fills the table of natures from which the header builds its choices, so it runs before a
        // screen is opened. The stores that follow give the three cases: 07 shares the company
        // digits 11222333, 08 has 99888777, and 09 has no CNPJ at all.
        cad->PreencheTableNatOper();
        mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('07', 'SHOPPING', '11222333000707', 'MG')");
        mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('08', 'OUTRA', '99888777000166', 'MG')");
        mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, UF) values ('09', 'SEM CNPJ', 'MG')");
    }
    void TearDown() override
    {
        shell::DmMasterCadGerais = nullptr;
        cad.reset();
        TelaTransferencia::TearDown();
    }
    // Plays a visit to a field by calling its enter and exit handlers around the change of text.
    // The exit handler completes and checks the store, and calling it directly lets its exceptions
    // reach the test.
    static void Digitar(TDBEdit* e, const char* texto)
    {
        e->OnEnter(e);
        e->Text(texto);
        e->OnExit(e);
    }
    // Lists the natures on offer in the order of the table. It walks the screen's own table and
    // leaves its cursor at the end.
    static std::vector<std::string> Naturezas(TfrmTransferenciaDeProdutos& f)
    {
        std::vector<std::string> r;
        TVirtualTable& n = f.Regras().cdsNatOper;
        for (n.First(); !n.Eof(); n.Next())
            r.push_back(n.FieldByName("lkIdNome").AsString());
        return r;
    }
    std::unique_ptr<shell::TDmMasterCadGerais> cad;
};

TEST_F(CabecalhoNaTela, LojasDigitadasENaturezasDasDuasLojas)
{
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        ModalTeste::Clicar(*f.TbNovo);
        // A single digit is completed to the two of the store code, 7 to 07, before the lookup;
        // name and state then come from the store found.
        Digitar(f.dbLojaDestino, "7");
        EXPECT_EQ(Campo(f, "CONDICAO") + "|" + Campo(f, "LK_LOJA_DESTINO") + "|" + Campo(f, "LKLOJA01_DESTINO_UF"),
                  "07|SHOPPING|MG");
        // Same company (first eight digits): the transfer natures, the first chosen.
        EXPECT_EQ(Naturezas(f), (std::vector<std::string>{"5152-TRANSFERÊNCIA", "5209-DEVOLUÇÃO DE TRANSFERÊNCIA"}));
        EXPECT_EQ(Campo(f, "OBSP1"), "5152-TRANSFERÊNCIA");
        Digitar(f.dbLojaDestino, "08");
        EXPECT_EQ(Naturezas(f), (std::vector<std::string>{"5102-VENDA", "5202-DEVOLUÇÃO DE VENDA",
                                                          "5912-REMESSA PARA DEMONSTRAÇÃO",
                                                          "5913-RETORNO DE REMESSA PARA DEMONSTRAÇÃO"}));
        // The earlier choice of 5152 is not on the new list, so the first of the new natures takes
        // its place. Kept, it would leave a nature that does not belong to this pair of stores.
        EXPECT_EQ(Campo(f, "OBSP1"), "5102-VENDA");
        Digitar(f.dbLojaDestino, "09");  // without CNPJ: no nature
        EXPECT_TRUE(Naturezas(f).empty());
        EXPECT_TRUE(gravador.Caixas().empty());

        // The origin's own store is refused as destination: emptied with the message.
        EXPECT_NO_THROW(Digitar(f.dbLojaDestino, "1"));
        EXPECT_EQ(gravador.Ultima().texto, "\"Loja de origem\" não pode ser igual a de \"Loja de destino\"!");
        EXPECT_EQ(Campo(f, "CONDICAO"), "");
        EXPECT_THROW(Digitar(f.dbLojaDestino, "33"), EAbort);
        EXPECT_EQ(gravador.Ultima().texto, "\"Loja de destino\" não cadastrada!");
        EXPECT_EQ(Campo(f, "CONDICAO"), "");
        // A pasted text that is no number fails as an unforeseen error does.
        EXPECT_THROW(Digitar(f.dbLojaDestino, "0'"), EConvertError);
        ModalTeste::Clicar(*f.TbCancelar);
    });
}

TEST_F(CabecalhoNaTela, BuscaDaLojaDeDestino)
{
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        ModalTeste::Clicar(*f.TbNovo);
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeLojas>([](cadastros::TfrmPesquisaDeLojas& p) {
            // Stands for the user's choice in the store search. The code alone is handed back; the
            // name and the nature checked below are filled in by the transfer screen, just as for
            // a typed store.
            p.SetCodloja("07");
            p.ModalResult(mrOk);
        });
        ModalTeste::Clicar(*f.btnBuscaLojaDestino);
        EXPECT_EQ(Campo(f, "CONDICAO") + "|" + Campo(f, "LK_LOJA_DESTINO"), "07|SHOPPING");
        EXPECT_EQ(Campo(f, "OBSP1"), "5152-TRANSFERÊNCIA");
        // Cancelled: the store stays, the focus goes back to the field.
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeLojas>([](cadastros::TfrmPesquisaDeLojas& p) { p.ModalResult(mrCancel); });
        EXPECT_THROW(f.btnBuscaLojaDestinoClick(f.btnBuscaLojaDestino), EAbort);
        EXPECT_EQ(Campo(f, "CONDICAO"), "07");
        EXPECT_TRUE(gravador.Caixas().empty());
        ModalTeste::Clicar(*f.TbCancelar);
    });
}

TEST_F(CabecalhoNaTela, PedidoDeOrigemDeUmaDevolucao)
{
    // Gives the closed transfer an item, so that it can serve as the source of a return. Order
    // 0126073009, tried below, is not seeded anywhere.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values "
                     "('0126073001', '01', '3', '00001', '001', 5)");
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        ModalTeste::Clicar(*f.TbNovo);
        Digitar(f.dbLojaDestino, "07");
        f.QTransferenciaDeProdutos().FieldByName("OBSP1").AsString("5209-DEVOLUÇÃO DE TRANSFERÊNCIA");
        ModalTeste::Clicar(*f.TbCancelar);
        ModalTeste::Clicar(*f.TbNovo);
        // The source-order field follows the nature at the next enabling.
        f.QTransferenciaDeProdutos().FieldByName("OBSP1").AsString("5209-DEVOLUÇÃO DE TRANSFERÊNCIA");
        ModalTeste::Clicar(*f.TbCancelar);
        ModalTeste::Clicar(*f.TbNovo);
        // Each Cancel threw the return nature away with its record, so this third new document
        // starts without it and the source-order panel is hidden.
        EXPECT_FALSE(f.pnlPedidoOrigem->Visible());

        // Five characters fail the length check, which comes before the search for the order, and
        // the field in the record stays empty.
        f.dbPedidoOrigem->Text("01260");
        f.QTransferenciaDeProdutos().FieldByName("OBSP1").AsString("5209-DEVOLUÇÃO DE TRANSFERÊNCIA");
        EXPECT_FALSE(f.PedidoOrigemValidar(false));
        EXPECT_EQ(gravador.Ultima().texto, "O pedido tem que possuir 10 caracteres!");
        EXPECT_EQ(Campo(f, "PEDIDOORIGEM"), "");
        f.dbPedidoOrigem->Text("0126073009");
        EXPECT_FALSE(f.PedidoOrigemValidar(false));
        EXPECT_EQ(gravador.Ultima().texto, "Pedido de origem='0126073009' não está disponível!");
        // The blanks around the number are trimmed before the length is checked: 12 characters
        // typed, 10 kept and stored.
        f.dbPedidoOrigem->Text(" 0126073001 ");
        EXPECT_TRUE(f.PedidoOrigemValidar(false));
        EXPECT_EQ(Campo(f, "PEDIDOORIGEM"), "0126073001");
        ModalTeste::Clicar(*f.TbCancelar);
    });
}

TEST_F(CabecalhoNaTela, VolumesEPesos)
{
    NaTela(shell::ModTransf, [](TfrmTransferenciaDeProdutos& f) {
        ModalTeste::Clicar(*f.TbNovo);
        EXPECT_TRUE(f.DBEdit6->Enabled());
        EXPECT_FALSE(f.dbPesoBrt->Visible());
        // The sign is dropped, so -3 becomes 3, and a quantity above zero fills in the description
        // "Caixas" and brings up the weight fields. Back at 0, the description is emptied and the
        // fields are hidden again, so no leftovers of a volume remain.
        f.DBEdit6->Text("-3");
        f.DBEdit6Exit(f.DBEdit6);
        EXPECT_EQ(Campo(f, "VOLUMEQT") + "|" + Campo(f, "VOLUMEDESCR"), "3|Caixas");
        EXPECT_TRUE(f.dbPesoBrt->Visible() && f.dbPesoBrt->Enabled() && f.DBEdit7->Enabled());
        f.DBEdit6->Text("0");
        f.DBEdit6Exit(f.DBEdit6);
        EXPECT_EQ(Campo(f, "VOLUMEQT") + "|" + Campo(f, "VOLUMEDESCR"), "0|");
        EXPECT_FALSE(f.dbPesoBrt->Visible() || f.pnlVolume->Visible());
        ModalTeste::Clicar(*f.TbCancelar);
    });
}

} // namespace

namespace {

TEST_F(ItensNaTela, DoisLotesEscolhidosNaTelaDeLotes)
{
    // This flag on the product is what makes the addition open the lot screen. The lots seeded for
    // store 01 hold 5 and 6, so neither covers a quantity of 10 alone and it has to be split.
    mestre->Escrever("update PROD01 set CONTROLARLOTE = 'S' where CODPROD = '00001'");
    mestre->Escrever("insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE, DVAL, ESTOQUE) values "
                     "(101, '00001', '001', '01', 'L1', '2027-01-31', 5)");
    mestre->Escrever("insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE, DVAL, ESTOQUE) values "
                     "(102, '00001', '001', '01', 'L2', '2027-02-28', 6)");
    NaTela(shell::ModTransf, [this](TfrmTransferenciaDeProdutos& f) {
        f.PesquisarTransferencia("0126073002");
        ModalTeste::Clicar(*f.tbItens);
        ModalTeste::Registrar<farmacia::TfrmQtda01Lote>([](farmacia::TfrmQtda01Lote& l) {
            EXPECT_EQ(l.vTipoTela, farmacia::TpTransferencia);
            // The most that may be shared out is the quantity typed in the transfer, 10, and not
            // the 11 held by the two lots together.
            EXPECT_DOUBLE_EQ(l.vQtMax, 10);
            // The first element spells out the pair type, and the second takes it over from there.
            // The quantities 4 and 6 add up to the 10 expected and stay within the 5 and 6 of
            // their lots.
            for (auto [lote, qt] : {std::pair{101, 4.0}, {102, 6.0}}) {
                ASSERT_TRUE(l.cdsQtda01Lote.Locate("Id", TValor(lote)));
                l.cdsQtda01Lote.Edit();
                l.cdsQtda01Lote.FieldByName("Qtdade").AsFloat(qt);
            }
            ModalTeste::Clicar(*l.SpeedButton2);
        });
        Adicionar(f, "10");
        // One addition gives two items, one for each lot, even though product and size are the
        // same. The merging of equal products seen without lots does not join different lots.
        EXPECT_EQ(f.Regras().cdsMovi01.RecordCount(), 2);
        EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Caixas()[0].texto;
    });
    // The join on IDLOTE shows which lot each row points to. The entry rows have to lead to lots
    // of store 02 with the same numbers L1 and L2; none were seeded there, so the transfer itself
    // has to create them.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select m.TIPO, m.QTDADE, l.NLOTE, l.LOJA from MOVI01 m "
                                              "join QTDA01LOTE l on l.ID = m.IDLOTE order by m.TIPO, l.NLOTE"),
              (std::vector<std::string>{"3|4|L1|01", "3|6|L2|01", "4|4|L1|02", "4|6|L2|02"}));
}

} // namespace
