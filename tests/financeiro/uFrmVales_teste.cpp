/*
 * Drives the advances screen the way a user does and checks the texts and printing of its receipt.
 * Screens are modal, so a test queues a handler for each one before it opens, and the handler acts
 * while that screen is up. The fixture queues the authorisation and the advances screen, runs the
 * test's action inside the latter and leaves it through its exit button. Message boxes go to
 * gravador, which records their text and supplies the answers, and saved rows are read by SQL
 * after the screen has closed. Settings and rights have to be in place before the screen opens.
 */
#include "financeiro/uFrmVales.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/bibliotecaData.h"
#include "estado/EmpresaPerfil.h"
#include "estado/Sessao.h"
#include "ValesDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "fiscal/EcfDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "core/bibliotecaTexto.h"
#include <gtest/gtest.h>

using namespace financeiro;

namespace {

// The receipt has two shapes built from the same data: one text for the page report, and a list of
// lines for a printer of a given width.
TEST(ValesRecibo, TextosDoRecibo)
{
    core::TExtenso extenso(nullptr);
    // Raw 12345600 is 1234.56 with four decimals.
    EXPECT_EQ(ValesRecibo_ValorTexto(extenso, Currency::DeBruto(12345600)),
              "R$ 1.234,56 (UM MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQÜENTA E SEIS CENTAVOS)");
    // The name is longer than the receipt allows: both shapes cut it after 35 characters, at
    // "OLIVE", with accented letters counted as one each.
    const TValeRecibo vale{Currency(10), EncodeDate(2026, 3, 2), "MARIA DA CONCEIÇÃO DOS SANTOS OLIVEIRA FILHA"};
    const std::string texto = ValesRecibo_TextoRelatorio(extenso, vale, "SÃO PAULO", EncodeDate(2026, 3, 14));
    EXPECT_NE(texto.find("Nome: MARIA DA CONCEIÇÃO DOS SANTOS OLIVE\r\n"), std::string::npos) << texto;
    // Two dates must not be mixed up: the line with the city has the day of issue, 14 March, and
    // the declaration has the day of the advance, 2 March.
    EXPECT_NE(texto.find("SÃO PAULO, 14 de Março de 2026    \r\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("    Declaro ter recebido o valor de R$ 10,00 (DEZ REAIS ), como adiantamento no dia "
                         "02/03/2026."),
              std::string::npos)
        << texto;
    // The title is placed by 42 leading blanks, which with the six letters of "Recibo" make the 48
    // characters compared.
    EXPECT_EQ(texto.substr(0, 48), std::string(42, ' ') + "Recibo");

    const auto linhas = ValesRecibo_Linhas(extenso, vale, {"CAB"}, 40);
    // Fatal, because the checks below count back from the end and need the lines to exist.
    ASSERT_GE(linhas.size(), 8u);
    EXPECT_EQ(linhas.front(), "CAB");
    // Checks the wrapped body, leaving out the caller's header and the last six lines. Adding 6 to
    // i, instead of taking it from the size, keeps the unsigned arithmetic from wrapping.
    for (size_t i = 1; i + 6 < linhas.size(); ++i)
        EXPECT_LE(core::TextoTamanho(linhas[i]), 40) << linhas[i];
    // The end has a fixed layout: the signature rule is second to last and fills the full width,
    // and the centred name is fourth to last.
    EXPECT_EQ(linhas[linhas.size() - 2], std::string(40, '-'));
    EXPECT_EQ(linhas[linhas.size() - 4], core::CentralizaTexto("MARIA DA CONCEIÇÃO DOS SANTOS OLIVE", 40));
}

// Drive 0 gives the page report. With drive 1 the slip is used, unless the parameter against the
// short print turns it back into the report.
TEST(ValesRecibo, EscolhaDoFormato)
{
    const struct { int drive; bool naoImprimirResumido, relatorio; } casos[] = {
        {0, false, true}, {1, false, false}, {1, true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.drive);
        shell::vCfg_NFePrint_Drive = c.drive;
        shell::vPar_FechamentoCaixaPorValoresCaixa_NaoImprimirResumido = c.naoImprimirResumido;
        EXPECT_EQ(ValesRecibo_UsaRelatorio(), c.relatorio);
    }
}

// User 9 authorises with INCLUIR only; the logged-in user 5 has every right. Seller 0007 ANA (customer 000007,
// limit 500), seller 0008 inactive, advance document 05.
class TelaDeVales : public ComOsMestres {
protected:
    // Loads users, rights, sellers, customer and document once for the suite. The two users differ
    // in store, 01 and 02, and in the right to delete, so a test can see whose data the screen has
    // used. USUARIO and MODULO rows are written with "update or insert", so rows already present
    // are brought to these values.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        for (const char* sql : {
                 "update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS, LOJA) values (5, 'CAIXA', '1', 'A', "
                 "'01') matching (CODIGO)",
                 "update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS, LOJA) values (9, 'SUPERVISOR', '1', "
                 "'A', '02') matching (CODIGO)",
                 "update or insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, EXCLUIR) values "
                 "(9, 'frmVales', 'S', 'S', 'N') matching (USUARIO, MODULO)",
                 "update or insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, EXCLUIR) values "
                 "(5, 'frmVales', 'S', 'S', 'S') matching (USUARIO, MODULO)",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO, LOJAVEND) values "
                 "('0007', 'ANA', '77777777777', 'A', '01')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO, LOJAVEND) values "
                 "('0008', 'BIA', '88888888888', 'I', '01')",
                 "insert into CLIE01 (CODCLIE, NOME, CPF, CEP, FRETEPORCONTA, SIGLA, LIMITE) values "
                 "('000007', 'ANA', '77777777777', '01001000', '0', 'A', 500)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values "
                 "('05', 'VALE(RETIRADAS)', 5, 'A') matching (CODIGO)",
             })
            modelo->Conexao().ExecSQL(sql);
    }
    // The operator is set after the session helper, so that the value 5 is the one that stands.
    // Store name and city are written at the index looked up for store 01, the place where the
    // screen and the receipt find them.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        Vales_SessaoDeTeste();
        estado::sessao.V_OPERADOR = 5;
        shell::vLoja01_DESCLOJA[size_t(shell::Loja_Indice("01"))] = "CENTRO";
        shell::vLoja01_CIDADE[size_t(shell::Loja_Indice("01"))] = "SÃO PAULO";
        shell::vEmpresa = "MERCADO MODELO";
    }
    // The modal scope ends before the base takes down the database that the screens work on.
    void TearDown() override
    {
        modais.reset();
        ComOsMestres::TearDown();
    }
    // Gives the logged-in user 5 entry to a module. With "ResumodoDiaPorOperador" the screen is
    // fixed to the station's store, so Selecionar works without a store being chosen. It has to be
    // called before the screen opens.
    void DarDireito(const char* modulo)
    {
        mestre->Escrever(std::string("update or insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, '") + modulo +
                         "', 'S') matching (USUARIO, MODULO)");
    }
    // Queues the answer to the password dialog: it checks which level is asked for, names the
    // authorising user and closes with OK. The pointer is kept until the dialog appears, so it
    // should point to a literal.
    void Autorizar(const char* usuario)
    {
        ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
            [usuario](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) {
                EXPECT_EQ(s.Lbl_Menssagem->Caption(), "É necessário autorização de nível\r\n\"Vales\"!");
                EXPECT_EQ(s.Lbl_Modulo->Caption(), "frmVales");
                s.V_Usuario = usuario;
                s.ModalResult(mrOk);
            });
    }
    // The screen opened by user 9's authorisation, acao run while it is up.
    void Abrir(std::function<void(TfrmVales&)> acao)
    {
        // Both handlers are queued before the screen is asked for, because opening it does not
        // return until it has been closed again.
        Autorizar("9");
        ModalTeste::Registrar<TfrmVales>([acao](TfrmVales& f) {
            acao(f);
            // The exit button is disabled while an entry is open, so it is clicked only in browse
            // state. An action that opens an entry therefore has to save or cancel it before it
            // ends.
            if (f.vVales_DbState == vdsBrowse)
                ModalTeste::Clicar(*f.btnSair);
        });
        TfrmVales::Abrir(nullptr);
        // The global pointer must be null again after closing, and no queued handler may be left,
        // which would mean that an expected dialog never appeared.
        EXPECT_EQ(frmVales, nullptr);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
    // Opens a new entry and fills in seller, value and note, without saving.
    void Entrada(TfrmVales& f, const char* vendedor, Currency valor)
    {
        ModalTeste::Clicar(*f.btnIncluir);
        // A fatal failure here leaves just this helper; the calling test goes on.
        ASSERT_TRUE(f.pnlEntrada->Visible());
        f.edtCodVendedor->Text(vendedor);
        // Setting the text does not move the focus, so the exit event is called by hand. It is
        // what looks the seller up and fills in the name.
        f.edtCodVendedorExit(f.edtCodVendedor);
        f.EdtValor->Value(valor);
        // Mixed case on purpose, since the note is stored in capitals.
        f.EdtObs->Text("Ação O'Brien @ ;:!");
    }
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }

    // Held by pointer so that TearDown can end the scope early, ahead of the fixture's own
    // destruction.
    std::unique_ptr<ModalTeste::Escopo> modais = std::make_unique<ModalTeste::Escopo>();
};

TEST_F(TelaDeVales, SemAutorizacaoNadaAbre)
{
    // The dialog is cancelled, and no handler is queued for the advances screen because it must
    // not appear.
    ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
        [](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) { s.ModalResult(mrCancel); });
    TfrmVales::Abrir(nullptr);
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>({"shell::TfrmCadastroDeSenhaDeNivelPersonalizado"}));
}

// Rights come from the user who authorised, while the choice of store depends on a right of the
// logged-in user.
TEST_F(TelaDeVales, DireitosDeQuemAutorizouELojaDaEstacao)
{
    Abrir([](TfrmVales& f) {
        // User 9 gave the authorisation, although user 5 is logged in.
        EXPECT_EQ(f.pCodUsuario, 9);
        EXPECT_EQ(f.Caption(), "Vales");
        // The authorising user's rights, not the logged-in user's.
        EXPECT_TRUE(f.btnIncluir->Visible());
        // User 9 has 'N' for EXCLUIR and user 5 has 'S', so a visible button would mean that the
        // wrong user's rights were read.
        EXPECT_FALSE(f.btnExcluir->Visible());
        EXPECT_TRUE(f.BtnLoja->Visible());
        EXPECT_EQ(f.Data1->Date(), EncodeDate(2026, 3, 14));
        EXPECT_TRUE(f.dstVales.IsEmpty()) << "empty until Selecionar";
        // The checks run in turn: without a store that message comes first, then the one for dates
        // in the wrong order, and only a good filter gets as far as finding no advances.
        ModalTeste::Clicar(*f.btnSelecionar);
        EXPECT_EQ(f.vMsgScreenDialogs->lbllMsgScreen->Caption(), "Loja não foi selecionada!");
        f.vLojas = {"01"};
        f.Data1->Date(EncodeDate(2026, 3, 15));
        ModalTeste::Clicar(*f.btnSelecionar);
        EXPECT_EQ(f.vMsgScreenDialogs->lbllMsgScreen->Caption(), "Data inicial maior que data final");
        f.Data1->Date(EncodeDate(2026, 3, 1));
        ModalTeste::Clicar(*f.btnSelecionar);
        EXPECT_EQ(f.vMsgScreenDialogs->lbllMsgScreen->Caption(),
                  "Não há vales para o(s) vendedor(es) no período informado");
    });
    // The same screen with the right granted: the store buttons disappear, and the station's store
    // is filled in without a choice.
    DarDireito("ResumodoDiaPorOperador");
    Abrir([](TfrmVales& f) {
        EXPECT_FALSE(f.BtnLoja->Visible());
        EXPECT_FALSE(f.BtnApagarLoja->Visible());
        EXPECT_EQ(f.lblLoja->Caption(), "01 CENTRO");
        EXPECT_EQ(f.vLojas, std::vector<std::string>{"01"});
        // Only the station's store's users.
        EXPECT_EQ(f.DbUsuario->Items().Count(), 1);
    });
}

TEST_F(TelaDeVales, NovoValeGravaEListaComAObsSemTipo)
{
    DarDireito("ResumodoDiaPorOperador");
    Abrir([this](TfrmVales& f) {
        Entrada(f, "7", Currency(120));
        EXPECT_EQ(f.edtCodVendedor->Text(), "0007") << "7 is looked up as 0007";
        EXPECT_EQ(f.edtNomeVend->Text(), "ANA");
        // While an entry is open, both the exit and the grid are locked, so the user must save or
        // cancel first.
        EXPECT_FALSE(f.btnSair->Enabled());
        EXPECT_FALSE(f.DBGrid1->Enabled());
        EXPECT_FALSE(f.pnlParcelas->Visible());
        // Starts as true, so the handler itself has to turn it down.
        bool podeFechar = true;
        f.FormCloseQuery(&f, podeFechar);
        EXPECT_FALSE(podeFechar) << "not while an entry is open";
        // Saving returns to browse state and puts the new advance in the list, without a click on
        // Selecionar.
        ModalTeste::Clicar(*f.btnGravar);
        EXPECT_EQ(f.vVales_DbState, vdsBrowse);
        ASSERT_EQ(f.dstVales.RecordCount(), 1);
        EXPECT_EQ(f.dstVales.FieldByName("Nome").AsString(), "ANA");
        // The grid shows the note without its type, while the table, read at the end, holds it
        // with "01-".
        EXPECT_EQ(f.dstVales.FieldByName("lkObs").AsString(), "AÇÃO O'BRIEN @ ;:!");
        // The operator stored is the logged-in user 5, not user 9 who authorised.
        EXPECT_EQ(f.dstVales.FieldByName("OPERADOR").AsInteger(), 5);
    });
    EXPECT_EQ(Linhas("select VENDEDOR, VALOR, OBS from VALES"),
              (std::vector<std::string>{"0007|120|01-AÇÃO O'BRIEN @ ;:!"}));
}

TEST_F(TelaDeVales, EnterAndaPelosCamposEVendedorVazioAbreAPesquisa)
{
    Abrir([](TfrmVales& f) {
        ModalTeste::Clicar(*f.btnIncluir);
        f.ActiveControl(f.EdtData);
        // Enter moves on like Tab here: from date to seller, then value, then note.
        f.EdtData->PressionarTecla(VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), f.edtCodVendedor);
        // Empty: the active sellers' search, whose choice fills code and name.
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendedoresAtivos>(
            [](cadastros::TfrmPesquisaDeVendedoresAtivos& p) {
                const bool achou = p.AbrirVend01("0007");
                EXPECT_TRUE(achou);
                p.ModalResult(achou ? mrOk : mrCancel);
            });
        // The search opens and closes within this key press, which is why its handler is queued
        // before it.
        f.edtCodVendedor->PressionarTecla(VK_RETURN);
        EXPECT_EQ(f.edtCodVendedor->Text(), "0007");
        EXPECT_EQ(f.edtNomeVend->Text(), "ANA");
        EXPECT_EQ(f.ActiveControl(), f.edtCodVendedor) << "the focus back where it was";
        // The code is filled in now, so the same key moves on instead of opening the search a
        // second time.
        f.edtCodVendedor->PressionarTecla(VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), f.EdtValor);
        f.EdtValor->PressionarTecla(VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), f.EdtObs);
        // Returns to browse state, which the exit click in Abrir needs.
        ModalTeste::Clicar(*f.btnCancelar);
    });
}

TEST_F(TelaDeVales, RecusasDaEntradaMantemOsValores)
{
    Abrir([this](TfrmVales& f) {
        // Unknown or inactive seller: the message, the name cleared.
        Entrada(f, "8", Currency(10));
        // Seller 0008 does exist but is inactive, and gets the same message as an unknown code.
        EXPECT_EQ(gravador.Ultima().texto, "vendedor não encontrado !");
        EXPECT_EQ(f.edtNomeVend->Text(), "");
        // Above the ceiling: the five-line message, the entry stays open with what was typed.
        f.edtCodVendedor->Text("0007");
        f.edtCodVendedorExit(f.edtCodVendedor);
        // Raw 5000100 is 500.01, one cent above the customer's limit of 500.
        f.EdtValor->Value(Currency::DeBruto(5000100));
        ModalTeste::Clicar(*f.btnGravar);
        EXPECT_EQ(gravador.Ultima().texto, Vales_MensagemLimite(Currency(500), Currency(), Currency(),
                                                                Currency::DeBruto(5000100), Currency(500), false));
        // A refused save must not close the entry, or the user would have to type everything
        // again.
        EXPECT_EQ(f.vVales_DbState, vdsInsert);
        EXPECT_EQ(f.EdtValor->Value(), Currency::DeBruto(5000100));
        // Esc in an entry field cancels the entry; a second Esc closes the screen.
        f.EdtValor->PressionarTecla(VK_ESCAPE);
        EXPECT_EQ(f.vVales_DbState, vdsBrowse);
        EXPECT_FALSE(f.pnlEntrada->Visible());
    });
    EXPECT_EQ(Linhas("select count(*) from VALES"), (std::vector<std::string>{"0"}));
}

// Today is 14 March and the range ends on day 10. The refusal comes on the click for a new
// advance, before any field is offered.
TEST_F(TelaDeVales, DiasPermitidosRecusamONovo)
{
    shell::vPar_FrmVales_LimitarValesEntreDias = true;
    shell::vPar_FrmVales_LimitarValesEntreDiasIni = 1;
    shell::vPar_FrmVales_LimitarValesEntreDiasFim = 10;
    Abrir([this](TfrmVales& f) {
        ModalTeste::Clicar(*f.btnIncluir);
        EXPECT_FALSE(f.pnlEntrada->Visible());
        EXPECT_EQ(gravador.Ultima().texto, "Não é permitido fazer vale (Adiantamento salário) hoje(14/03/2026),\r\n"
                                           "deverá ser realizado entre os dias '1' até '10'!");
    });
}

// Follows an instalment plan from a refused zero value through splitting, editing and deleting to
// the save, with the total checked at each step.
TEST_F(TelaDeVales, ParcelasValorZeroFicaNaGradeDepoisGrava)
{
    shell::vPar_FrmVales_GerarParcRece01 = true;
    DarDireito("ResumodoDiaPorOperador");
    Abrir([this](TfrmVales& f) {
        // The value is left at zero on purpose, so that the instalment generated from it is
        // refused.
        Entrada(f, "0007", Currency());
        EXPECT_TRUE(f.pnlParcelas->Visible());
        EXPECT_FALSE(f.btnGravar->Enabled()) << "no instalments yet";
        ModalTeste::Clicar(*f.BtnGerarParcelas);
        EXPECT_EQ(gravador.Ultima().texto, "Valor da parcela tem que ser maior que  0(zero)!");
        ASSERT_EQ(f.CdsRece01DoVale.State(), dsInsert) << "left in the grid for correction";
        // Generating has already filled in the due date, one month after 14 March, and the
        // seller's customer.
        EXPECT_EQ(f.CdsRece01DoVale.FieldByName("Dta_Venci").AsDateTime(), EncodeDate(2026, 4, 14));
        EXPECT_EQ(f.CdsRece01DoVale.FieldByName("CodClie").AsString(), "000007");
        // Split in two, one month each; the total follows.
        f.CdsRece01DoVale.FieldByName("Vl_Devi").AsCurrency(Currency(60));
        // With the value corrected, the row that was refused can be posted.
        f.CdsRece01DoVale.Post();
        f.CdsRece01DoVale.Append();
        f.CdsRece01DoVale.FieldByName("Dta_Venci").AsDateTime(EncodeDate(2026, 5, 14));
        f.CdsRece01DoVale.FieldByName("Vl_Devi").AsCurrency(Currency(40));
        f.CdsRece01DoVale.Post();
        EXPECT_EQ(f.lblTotalParcelas->Caption(), "100,00");
        f.CdsRece01DoVale.First();
        f.CdsRece01DoVale.Edit();
        f.CdsRece01DoVale.FieldByName("Vl_Devi").AsCurrency(Currency(50));
        f.CdsRece01DoVale.Post();
        // The total is worked out anew from the rows: 50 + 40 is 90. Adding the edited value to
        // the old total would give 150.
        EXPECT_EQ(f.lblTotalParcelas->Caption(), "90,00");
        // The amount typed was 0: the totals differ.
        ModalTeste::Clicar(*f.btnGravar);
        EXPECT_EQ(gravador.Ultima().texto, "\"Valor total das parcelas\" não é igual ao \"valor do vale\"!");
        // The entry stays open after the refusal, so the plan can still be put right.
        EXPECT_EQ(f.vVales_DbState, vdsInsert);
        // Removes the current row, the first one with 50, and leaves the 40 due in May.
        ModalTeste::Clicar(*f.BtnRece01Excluir);
        EXPECT_EQ(f.lblTotalParcelas->Caption(), "40,00");
        // Value and total now agree at 40, so the save goes through.
        f.EdtValor->Value(Currency(40));
        ModalTeste::Clicar(*f.btnGravar);
        EXPECT_EQ(f.vVales_DbState, vdsBrowse);
        EXPECT_EQ(f.dstVales.RecordCount(), 1);
    });
    // The May instalment was typed second but is stored as 001, so the numbers follow the rows
    // that remain at the save.
    EXPECT_EQ(Linhas("select PARCELA, DTA_VENCI, VL_DEVI from RECE01 where PEDIDO starting with 'VALE'"),
              (std::vector<std::string>{"001|14/05/2026|40"}));
}

// With this profile there is no plan to edit: one button creates a single instalment for the full
// value and saves it together with the advance.
TEST_F(TelaDeVales, KWXGeraUmaParcelaDia5EGravaDeUmaVez)
{
    shell::vPar_FrmVales_GerarParcRece01 = true;
    estado::empresa.vEmpresaIni = "KWX";
    DarDireito("ResumodoDiaPorOperador");
    Abrir([this](TfrmVales& f) {
        Entrada(f, "0007", Currency(80));
        // The instalment panel and the ordinary save button are both hidden, which leaves the
        // combined button as the way to save.
        EXPECT_FALSE(f.pnlParcelas->Visible());
        EXPECT_FALSE(f.btnGravar->Visible());
        ModalTeste::Clicar(*f.btnGravarComRece01);
        EXPECT_EQ(f.vVales_DbState, vdsBrowse);
    });
    // The instalment is due on 5 April, day 5 of the month after 14 March, and records user 9, who
    // authorised it.
    EXPECT_EQ(Linhas("select PARCELA, DTA_VENCI, VL_DEVI, CODCLIE, TIPODOC, USUARIO_INCL from RECE01 "
                     "where PEDIDO starting with 'VALE'"),
              (std::vector<std::string>{"001|05/04/2026|80|000007|05|9"}));
}

TEST_F(TelaDeVales, ExcluirPerguntaERemove)
{
    // The fixture denies deletion to user 9, whose rights the screen follows, so it is granted
    // here before opening.
    mestre->Escrever("update MODULO set EXCLUIR = 'S' where USUARIO = 9 and MODULO = 'frmVales'");
    mestre->Escrever("insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) values "
                     "(41, '01', 5, '0007', '2026-03-14', 25, '01-X')");
    DarDireito("ResumodoDiaPorOperador");
    Abrir([this](TfrmVales& f) {
        // The list is still empty, so the click is answered by a message instead of the question.
        ModalTeste::Clicar(*f.btnExcluir);
        EXPECT_EQ(gravador.Ultima().texto, "Selecione um vale primeiro");
        ModalTeste::Clicar(*f.btnSelecionar);
        ASSERT_EQ(f.dstVales.RecordCount(), 1);
        // The answer is set before the click, since the question is asked and settled inside it.
        // With No, the advance stays in the list.
        gravador.Responder(core::tmbNao);
        ModalTeste::Clicar(*f.btnExcluir);
        EXPECT_EQ(gravador.Ultima().texto, "Confirma exclusão do vale?");
        EXPECT_EQ(f.dstVales.RecordCount(), 1);
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.btnExcluir);
        EXPECT_TRUE(f.dstVales.IsEmpty());
    });
    EXPECT_EQ(Linhas("select count(*) from VALES"), (std::vector<std::string>{"0"}));
}

TEST_F(TelaDeVales, ReciboEmPaginaA4EmPdf)
{
    mestre->Escrever("insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) values "
                     "(42, '01', 5, '0007', '2026-03-02', 1234.56, '01-X')");
    // Drive 0 selects the page report, which opens a preview.
    shell::vCfg_NFePrint_Drive = 0;
    DarDireito("ResumodoDiaPorOperador");
    const std::string arquivo = Temporaria() + "/recibo.pdf";
    Abrir([&](TfrmVales& f) {
        ModalTeste::Clicar(*f.BtnImprimirRecibo);
        EXPECT_EQ(gravador.Ultima().texto, "É nescessário selecionar um vale para gerar Recibo!");
        // The first date starts as today, 14 March, so it is moved back to reach the advance of 2
        // March.
        f.Data1->Date(EncodeDate(2026, 3, 1));
        ModalTeste::Clicar(*f.btnSelecionar);
        // The report is exported while its preview is open, and the handler then closes the
        // preview so that the click below can return.
        ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& p) {
            EXPECT_FALSE(f.Enabled()) << "the screen waits for the receipt";
            f.QuickRep1->ExportToPDF(arquivo);
            p.btnFechar->Click();
        });
        ModalTeste::Clicar(*f.BtnImprimirRecibo);
        // The screen was disabled for the length of the receipt and has to be usable again
        // afterwards.
        EXPECT_TRUE(f.Enabled());
        // 210 mm wide and upright, the width of A4.
        EXPECT_EQ(f.QuickRep1->Page().Width, 210);
        EXPECT_EQ(f.QuickRep1->Page().Orientation, poPortrait);
    });
    const LeitorPdf pdf(arquivo);
    ASSERT_TRUE(pdf.Valido());
    EXPECT_EQ(pdf.Paginas(), 1);
    const std::string texto = pdf.Texto();
    // The texts come from different places: company and city from globals, name, value and date
    // from the selected advance.
    for (const char* esperado : {"MERCADO MODELO", "Recibo", "SÃO PAULO, 14 de Março de 2026", "Nome: ANA",
                                 "R$ 1.234,56 (UM MIL DUZENTOS E TRINTA E QUATRO REAIS", "02/03/2026"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

// Drive 1 asks for the slip, but the station is set up with nothing to print it on. The click then
// ends quietly, without a message.
TEST_F(TelaDeVales, ReciboSemNFCeSATNemImpressoraFiscalNadaImprime)
{
    mestre->Escrever("insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS) values "
                     "(43, '01', 5, '0007', '2026-03-02', 10, '01-X')");
    shell::vCfg_NFePrint_Drive = 1;
    shell::vCfg_NFCe = false;
    shell::vCfg_SAT = false;
    shell::vCfg_POSSUI_IF = "N";
    DarDireito("ResumodoDiaPorOperador");
    Abrir([this](TfrmVales& f) {
        f.Data1->Date(EncodeDate(2026, 3, 1));
        ModalTeste::Clicar(*f.btnSelecionar);
        ASSERT_EQ(f.dstVales.RecordCount(), 1);
        // Earlier messages are dropped, so the check below covers the print click alone.
        gravador.Esquecer();
        ModalTeste::Clicar(*f.BtnImprimirRecibo);
        EXPECT_TRUE(gravador.Caixas().empty());
        // Even when nothing was printed, the screen must not stay disabled.
        EXPECT_TRUE(f.Enabled());
    });
}

} // namespace

namespace {

// The slip by kind of station: the receipt printer of an NFC-e or SAT station, the fiscal printer's management
// report, nothing elsewhere; each time the same body for the printer's width.
TEST(ValesRecibo, ComprovantePorTipoDeEstacao)
{
    Vales_SessaoDeTeste();
    shell::vModoPrograma = "7Kd";
    shell::vVersao = "1.2.3.0";
    shell::vEmpresa = "MERCADO MODELO";
    core::TExtenso extenso(nullptr);
    const TValeRecibo vale{Currency(25), EncodeDate(2026, 3, 2), "ANA"};
    // Tells whether any of the lines contains the text, so centring and padding do not matter.
    const auto contem = [](const std::vector<std::string>& linhas, const std::string& parte) {
        for (const std::string& l : linhas)
            if (l.find(parte) != std::string::npos)
                return true;
        return false;
    };
    {
        SCOPED_TRACE("NFC-e");
        // The emulator lives as long as this block and collects the jobs that would go to the
        // receipt printer.
        TImpressoraReciboEmuladorEscopo impressora;
        shell::vCfg_NFePrint_Drive = 3;
        shell::vCfg_NFePrint_DevicePorta = "TCP:127.0.0.1:9";
        shell::vCfg_NFCe = true;
        shell::vCfg_POSSUI_IF = "N";
        ASSERT_TRUE(ValesRecibo_Imprimir(nullptr, extenso, vale));
        // The whole slip is one job; fatal, because its content is read by index next.
        ASSERT_EQ(impressora->Trabalhos().size(), 1u);
        std::string texto;
        // A job is a series of pieces, joined before searching so that a text split between two of
        // them is still found. In the first declaration line four gaps are doubled to bring it to
        // 48 columns.
        for (const std::string& b : impressora->Trabalhos()[0])
            texto += b;
        // Justified to the printer's 48 columns.
        for (const char* parte : {"<ce>Recibo</ce>", "<ce>   Adiantamento</ce>",
                                  "    Declaro  ter  recebido  o  valor de R$ 25,00\r\n",
                                  "(VINTE E CINCO REAIS ), como adiantamento no dia\r\n", "Versão 7Kd1.2.3.0"})
            EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
    }
    {
        SCOPED_TRACE("impressora fiscal");
        EstacaoComEcf estacao;
        shell::vCfg_NFePrint_Drive = 1;
        shell::vCfg_NFCe = false;
        shell::vCfg_SAT = false;
        // The tables are loaded after the station's settings have been made and before the first
        // print.
        estacao.TabelasCarregar();
        ASSERT_TRUE(ValesRecibo_Imprimir(nullptr, extenso, vale));
        // Rebuilds the printed lines from the recorded calls: the first argument of each is its
        // text, and a call without arguments counts as an empty line.
        std::vector<std::string> linhas;
        for (const auto& a : EcfArgumentos(estacao.ecf, "LinhaRelatorioGerencial"))
            linhas.push_back(a.empty() ? "" : a[0]);
        // The slip must go out as a single management report, not one for each line.
        EXPECT_EQ(EcfVezes(estacao.ecf, "AbreRelatorioGerencial"), 1);
        EXPECT_TRUE(contem(linhas, "MERCADO MODELO"));
        // Here the headings are in capitals, unlike the "Recibo" of the receipt printer.
        EXPECT_TRUE(contem(linhas, "RECIBO"));
        EXPECT_TRUE(contem(linhas, "ADIANTAMENTO"));
        EXPECT_TRUE(contem(linhas, "ANA"));
    }
}

} // namespace
