// The closing screen's seller, technician, customer registration, loyalty, condition and payment-document fields,
// driven from the real sales screen over a real database, its dialogs answered through the modal hook.
#include "fechamento/RegistroFechamento.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/RegistroPagamentos.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/dispositivos/ACBrTEFDEmulador.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmSenhaNivel2.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "MensagensDoFechamento.h"
#include "vendas/CupomEntradaDeTeste.h"
#include "vendas/TelaDeVendasDeTeste.h"
#include "vendas/uFrmVendas_ParcelaPorCond01.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace ufrmFecharVenda_Campos_teste {

// Builds amounts from text, so no expected value in these tests passes through a binary
// floating-point literal on its way to a Currency comparison.
Currency M(const char* t) { return Currency::Ler(t); }

// Each test hands NoFechamento a lambda, which runs while the closing is up over a sale of one
// item worth 10. What the screen told the operator is read back through Mensagens and what reached
// the database through Documentos. Both can be read after the closing is cancelled, so they also
// show what survives a cancelled sale.
class FecharVendaTelaCampos : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the settings, the inserts and the form used below
        // all build on it.
        TelaDeVendasDeTeste::SetUp();
        Registrar();
        // A neutral company profile. The two technician search tests replace it with "QOV" before
        // the closing opens, since there the technician button has to be visible.
        estado::empresa.vEmpresaIni = "ABC";
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = false;
        shell::vCfg_POSSUI_IF = "N";
        // The day is pinned, so nothing that depends on the date changes with the day the tests
        // run.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // The rows are chosen to differ in one respect each: seller 0007 belongs to store 01, 0008
        // to store 02, and 0009 is of store 01 but has TIPOVEND 'RT'. Order 000100 starts with
        // document 1 both in its header (TPG) and in its installment (TIPODOC), which is the "1/1"
        // that Documentos returns before a change. Condition 09 is the one with PAGTO 99 and
        // PROMOCAO 'S'.
        Escrever({"insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO')",
                  "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0007', "
                  "'VENDEDORA ANA', 2, 'A', '01')",
                  "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0008', "
                  "'DA FILIAL', 2, 'A', '02')",
                  "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND, TIPOVEND) values ('0009', "
                  "'DRA. LIA', 0, 'A', '01', 'RT')",
                  "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, CPF, UF, CIDA, CEP, BAIRRO, ENDE, TELE, SIGLA) "
                  "values ('000012', 'JOÃO DA SILVA', 'E', '52998224725', 'SP', 'SANTOS', '11010000', 'CENTRO', "
                  "'RUA A', '13988887777', 'A')",
                  "update CLIE01 set DOCCLIE = '4321' where CODCLIE = '000012'",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
                  "values ('1', 'DINHEIRO', 0, 'N', 1, 'A', '', 'S')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
                  "values ('6', 'PIX', 0, 'N', 110, 'A', '', 'S')",
                  "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PROMOCAO, PRIMEIRA, PERCENTUAL, "
                  "PERC_COMIS) values ('001', '01', 'À VISTA', 1, 0, 'N', 0, 0, 2)",
                  "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PROMOCAO, PRIMEIRA, PERCENTUAL, "
                  "PERC_COMIS) values ('001', '09', 'MULTIPLO', 99, 0, 'S', 0, 0, 2)",
                  "insert into PROD01 (CODPROD, DESCR, UN, VENDA, CUSTO, PROMOCAO) values ('00001', 'ARROZ', '1', 10, "
                  "6, 0)",
                  "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, TPG) values ('000100', 'B', '01', '000012', '1')",
                  "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('000100', '01', '1', 10)"});
        form->Show();
        auto e = CupomEntradaDeTeste("00001001", "ARROZ", "UN", M("1"), M("10"), M("10"));
        // The totals expected in the tests start from this item, for example 10 less a bonus of 2
        // gives 8. A fatal failure here makes gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(form->CupomFiscal_AddListView(e));
    }
    void TearDown() override
    {
        // The closing goes before the base takes down what it was built on. Deleting a null
        // pointer does nothing, so this also holds when no closing was ever made.
        delete frmFecharVenda;
        TelaDeVendasDeTeste::TearDown();
    }
    // The closing opened with F10; acao runs while it is up, then it is cancelled.
    void NoFechamento(const std::function<void(TfrmFecharVenda&)>& acao)
    {
        // The checks live inside the lambda, so a closing that never opened would skip them all
        // without a failure. This flag turns that case into one.
        bool abriu = false;
        // The handler has to be in place before F10 is sent, because the dialog is opened and
        // answered within that key press. It is registered again at each call, so a test may open
        // the closing several times.
        ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
            abriu = true;
            acao(f);
            // "Sim" to more products, once the closing is left.
            gravador.Responder(core::tmbSim);
            // A failed ASSERT inside acao returns from acao alone, so this still runs and the
            // modal closing ends. Cancelling keeps the sale and its item, which lets a test call
            // NoFechamento again over the same 10.00.
            f.ModalResult(mrCancel);
        });
        Tecla(VK_F10);
        EXPECT_TRUE(abriu);
    }
    // Gives an empty string when no control has the keyboard, so a lost focus shows as a failed
    // comparison and not as a null dereference.
    static std::string Foco(TfrmFecharVenda& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : ""; }
    // Calls the exit handler directly and moves no focus itself. When a test checks Foco
    // afterwards, it therefore sees where the handler put the keyboard.
    static void Sair(TEdit* campo, const char* texto, const std::function<void(TObject*)>& saida)
    {
        campo->Text(texto);
        saida(campo);
    }
    std::vector<std::string> Mensagens() { return MensagensDoFechamento(gravador); }
    // Reads both places that hold the order's document in a single row, with RDB$DATABASE as
    // Firebird's one-row table. Each inner select must find at most one row, which holds because
    // order 000100 is seeded with one installment. Document 1 in both gives "1/1", and a change
    // written to just one of them would show as "6/1" or "1/6".
    std::string Documentos()
    {
        return mestre->Ler("select (select trim(TIPODOC) from RECE01 where PEDIDO = '000100') || '/' || "
                           "(select trim(TPG) from PEDI01 where PEDIDO = '000100') from RDB$DATABASE");
    }
};

// The seller and technician fields read the same table with opposite filters: 0009 is refused as a
// seller and accepted as a technician, and 0007 the other way round. Short codes are padded to
// four digits by the exit handlers, so "7" becomes "0007".
TEST_F(FecharVendaTelaCampos, VendedorDaLojaETecnicoDoTipoRT)
{
    NoFechamento([&](TfrmFecharVenda& f) {
        const auto vendedor = [&](const char* t) { Sair(f.CodVendedor, t, [&](TObject* s) { f.CodVendedorExit(s); }); };
        vendedor("7");
        EXPECT_EQ(f.CodVendedor->Text(), "0007");
        EXPECT_EQ(f.Vendedor->Text(), "VENDEDORA ANA");
        // Another store's seller, and a technician, are no sellers here: told, emptied, the keyboard kept.
        for (const char* codigo : {"8", "9"}) {
            vendedor(codigo);
            EXPECT_EQ(f.CodVendedor->Text(), "") << codigo;
            EXPECT_EQ(f.Vendedor->Text(), "") << codigo;
            EXPECT_EQ(Foco(f), "CodVendedor") << codigo;
        }
        // With this parameter on, the store no longer counts, so the same code 8 that was refused
        // above now resolves.
        shell::vPar_VendedorTrabQualquerFilial = true;
        vendedor("8");
        EXPECT_EQ(f.Vendedor->Text(), "DA FILIAL");

        // The technician is looked up only with a seller; a letter is swallowed.
        f.EdtRespTecnicoNome->Text("ANTES");
        // "ANTES" is a marker: with the seller empty the exit must leave it alone, whereas a
        // lookup of code 9 would have replaced it with "DRA. LIA".
        f.CodVendedor->Text("");
        Sair(f.EdtRespTecnico, "9", [&](TObject* s) { f.EdtRespTecnicoExit(s); });
        EXPECT_EQ(f.EdtRespTecnicoNome->Text(), "ANTES");
        // Writing the text is enough here. The technician's exit goes by what the seller field
        // holds, and the seller's own exit handler need not run first.
        f.CodVendedor->Text("0007");
        Sair(f.EdtRespTecnico, "9", [&](TObject* s) { f.EdtRespTecnicoExit(s); });
        EXPECT_EQ(f.EdtRespTecnico->Text(), "0009");
        EXPECT_EQ(f.EdtRespTecnicoNome->Text(), "DRA. LIA");
        // 0007 exists but is not of type RT, so the technician lookup refuses it, clears both code
        // and name, and adds the third message.
        Sair(f.EdtRespTecnico, "7", [&](TObject* s) { f.EdtRespTecnicoExit(s); });
        EXPECT_EQ(f.EdtRespTecnico->Text(), "");
        EXPECT_EQ(f.EdtRespTecnicoNome->Text(), "");
        // The key is passed by reference and the handler drops it by setting it to zero, so the
        // variable has to be read again after the call.
        Char letra = u'x';
        f.EdtRespTecnicoKeyPress(f.EdtRespTecnico, letra);
        EXPECT_EQ(letra, Char(0));
    });
    // Exactly three messages: codes 8 and 9 as sellers, then 7 as technician. The technician left
    // without a seller and the dropped letter say nothing.
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"\"Vendedor\" não encontrado !", "\"Vendedor\" não encontrado !",
                                                     "\"Responsável técnico\" não encontrado !"}));
}

// Only mrCancel refuses the technician. mrYes and mrOk must both bring the code back, so testing
// for just one of them in the screen would break a case here.
TEST_F(FecharVendaTelaCampos, PesquisaDoTecnicoAceitaTudoMenosCancelar)
{
    estado::empresa.vEmpresaIni = "QOV";
    const struct {
        int resultado;
        const char* codigo;
    } casos[] = {{mrCancel, ""}, {mrYes, "0009"}, {mrOk, "0009"}};
    // The handler never picks a row. The accepted code is 0009 because it is the one technician
    // seeded, so a second RT row would make the expected code depend on which row the dialog
    // stands on.
    for (const auto& c : casos) {
        // Stays empty unless the search really opens, so the title check after the closing also
        // proves that it did.
        std::string titulo;
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendedoresAtivos>(
            [&](cadastros::TfrmPesquisaDeVendedoresAtivos& d) {
                titulo = d.Caption();
                d.ModalResult(c.resultado);
            });
        NoFechamento([&](TfrmFecharVenda& f) {
            ASSERT_TRUE(f.BtnRespTecnico->Visible());
            // Enter on the empty code opens the search; the focus goes on to the customer.
            f.EdtRespTecnico->SetFocus();
            f.EdtRespTecnico->Text("");
            f.EdtRespTecnico->PressionarTecla(VK_RETURN);
            EXPECT_EQ(f.EdtRespTecnico->Text(), c.codigo) << c.resultado;
            // The first character decides: an empty code is the cancelled case and must leave the
            // name empty too.
            EXPECT_EQ(f.EdtRespTecnicoNome->Text(), *c.codigo ? "DRA. LIA" : "") << c.resultado;
            // The keyboard goes on to the customer in the cancelled case as well, so giving up the
            // search does not hold the operator in this field.
            EXPECT_EQ(Foco(f), "edCodClie");
            EXPECT_TRUE(f.BtnRespTecnico->Enabled());
        });
        // Shows that the dialog was opened in its technician mode, which a wrong type passed to
        // the shared search form would miss.
        EXPECT_EQ(titulo, cadastros::PesquisaDeVendedoresAtivos_Titulo(shell::tpResponsavelTecnico));
    }
}

// The seller and technician searches are the screen's own: the same dialog at each press, with what was typed in
// it, and the technician's apart from the seller's.
TEST_F(FecharVendaTelaCampos, PesquisasDoVendedorEDoTecnicoSaoDaTela)
{
    estado::empresa.vEmpresaIni = "QOV";
    // Addresses are kept to compare identity. They are compared while the closing is still up,
    // because its smart pointers own the two dialogs.
    std::vector<cadastros::TfrmPesquisaDeVendedoresAtivos*> vistos;
    std::vector<std::string> textos;
    // One handler serves three openings, so it is registered to stay, unlike the single answers
    // given elsewhere.
    ModalTeste::RegistrarSempre<cadastros::TfrmPesquisaDeVendedoresAtivos>(
        [&](cadastros::TfrmPesquisaDeVendedoresAtivos& d) {
            vistos.push_back(&d);
            // The text is noted before "ANA" is written, so each entry is what the previous run of
            // that same dialog left. The seller's first press gives "", the second "ANA", and the
            // technician's separate dialog "" again.
            textos.push_back(d.edProcura->Text());
            d.edProcura->Text("ANA");
            d.ModalResult(mrCancel);
        });
    NoFechamento([&](TfrmFecharVenda& f) {
        f.btnPesqVendClick(f.btnPesqVend);
        f.btnPesqVendClick(f.btnPesqVend);
        f.BtnRespTecnicoClick(f.BtnRespTecnico);
        // Stops here if a button opened nothing, since the checks below index three entries.
        ASSERT_EQ(vistos.size(), 3u);
        EXPECT_EQ(vistos[0], f.vFormPesquisaVend01.get());
        EXPECT_EQ(vistos[1], vistos[0]);
        EXPECT_EQ(vistos[2], f.vFormPesquisaRespTec.get());
        EXPECT_NE(vistos[2], vistos[0]);
        EXPECT_EQ(textos, (std::vector<std::string>{"", "ANA", ""}));
        // The dialogs are held by the closing's own fields, and the form's global pointer must
        // stay null even while they exist.
        EXPECT_EQ(cadastros::frmPesquisaDeVendedoresAtivos, nullptr);
    });
}

TEST_F(FecharVendaTelaCampos, CadastroDoClienteRecusadoOuAbertoEReabilitado)
{
    // The counter has the same name as the namespace. Before "::" the language looks up namespaces
    // and types but no variables, so cadastros::TFrmVenda_CadCliente_Resumido still resolves
    // below.
    int cadastros = 0;
    // The handler stays registered so that every opening is counted. One too many then shows up as
    // a wrong count and not only as an unanswered dialog.
    ModalTeste::RegistrarSempre<cadastros::TFrmVenda_CadCliente_Resumido>(
        [&](cadastros::TFrmVenda_CadCliente_Resumido& d) {
            ++cadastros;
            d.ModalResult(mrCancel);
        });
    NoFechamento([&](TfrmFecharVenda& f) {
        // The final consumer is never edited: told, nothing opened.
        f.edCodClie->Text("1");
        // The button works on the raw text: "1" is first completed to "000001", and the check
        // against the final consumer is made on that full code.
        f.Btn_CadastroClienteClick(f.Btn_CadastroCliente);
        EXPECT_EQ(cadastros, 0);
        EXPECT_EQ(f.edCodClie->Text(), "000001");
        // A name typed into the code (its letters refused as typed) is no number: refused, the keyboard back.
        f.edCodClie->SetFocus();
        f.edCodClie->Text("");
        // Digitar types character by character through the key filter, which drops plain letters
        // but lets accented letters, spaces and signs through. "Ação" leaves "çã" and "O'Brien"
        // leaves the apostrophe, so the exit still has to refuse a text that is not a number.
        f.edCodClie->Digitar("Ação O'Brien @ ;:!");
        EXPECT_EQ(f.edCodClie->Text(), "çã ' @ ;:!");
        // Moving the focus is what triggers the customer's exit here. The refusal then has to pull
        // the keyboard back from the condition field.
        f.CodCondicao->SetFocus();
        EXPECT_EQ(cadastros, 0);
        EXPECT_EQ(Foco(f), "edCodClie");
        // An unknown phone opens the registration; given up, the screen is back and the keyboard in the field.
        f.edCodClie->Text("13999990000");
        f.CodCondicao->SetFocus();
        EXPECT_EQ(cadastros, 1);
        // A registration that is given up must leave the whole screen usable. The form, the group,
        // OK and the registration button are checked one by one, since any of them left disabled
        // would block the operator.
        EXPECT_TRUE(f.Enabled());
        EXPECT_TRUE(f.GroupBox1->Enabled());
        EXPECT_TRUE(f.spOK->Enabled());
        EXPECT_TRUE(f.Btn_CadastroCliente->Enabled());
        EXPECT_EQ(Foco(f), "edCodClie");
        EXPECT_EQ(cadastros::FrmVenda_CadCliente_Resumido, nullptr);
        // Longer than a CNPJ, from the button: an error and a silent stop, nothing opened.
        f.edCodClie->Text("");
        // The field is left while empty, which opens no registration. The long text is written
        // afterwards with the focus already elsewhere, so only the direct call below examines it.
        f.CodCondicao->SetFocus();
        f.edCodClie->Text("112223330001810");
        // The number has 15 digits and a CNPJ has 14. EAbort is the silent exception: the operator
        // has already been told, and the throw only ends the action.
        EXPECT_THROW(f.ClienteConsultarOuCadastrar(f.Btn_CadastroCliente, ""), EAbort);
        EXPECT_EQ(cadastros, 1);
    });
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Cliente \"000001-Consumidor Final\" não pode ser alterado!",
                                                     "Cliente não encontrado!",
                                                     "Campo muito grande para ser um CPF!"}));
}

TEST_F(FecharVendaTelaCampos, CpfDoPinPadLevaAoCliente)
{
    // The TEF settings are made before the closing opens, because they decide whether the CPF
    // button is visible.
    shell::vCfg_ACBrTipoTEF = true;
    shell::vCfg_ACBrTefQRCode = gpCliSiTef;
    // Taken as a copy, since the hooks are shared by the whole process and are written back
    // through the returned reference at the end of the test.
    const pagamentos::TTefGanchos ganchos = pagamentos::TefGanchos();
    pagamentos::Registrar();
    pagamentos::TFBibliotecaACBrTEFD::Criar(nullptr);
    ASSERT_NE(pagamentos::FBibliotecaACBrTEFD, nullptr);
    TACBrTEFDEmulador emu;
    // The component now talks to the emulator, which hands over the queued digits as if they had
    // been typed on the pin pad. They are the CPF of customer 000012, so the lookup ends on that
    // row.
    pagamentos::FBibliotecaACBrTEFD->Componente().DefinirAPI(&emu);
    emu.DadoPinPad("52998224725");
    NoFechamento([&](TfrmFecharVenda& f) {
        ASSERT_TRUE(f.btnTefObtemCpf->Visible());
        f.btnTefObtemCpfClick(f.btnTefObtemCpf);
        EXPECT_EQ(f.edCodClie->Text(), "000012");
        EXPECT_EQ(f.edCliente->Text(), "JOÃO DA SILVA");
        EXPECT_TRUE(f.btnTefObtemCpf->Enabled());
    });
    // The emulator is a local object, so the component must let go of it before this function
    // returns. Otherwise it would keep a dangling pointer into later tests.
    pagamentos::FBibliotecaACBrTEFD->Componente().DefinirAPI(nullptr);
    pagamentos::TefGanchos() = ganchos;
}

TEST_F(FecharVendaTelaCampos, BonusDeFidelidadeViraDescontoSoAcimaDeZero)
{
    shell::vPar_Fidelidade = true;
    // Both rounds answer the dialog with OK, so only the amount tells them apart. A bonus of 0
    // leaves net 10 and the customer open. A bonus of 2 gives net 8, 8 to pay, and locks the
    // customer and the button.
    for (const char* bonus : {"0", "2"}) {
        // The first two checks are on what the closing passes in, the full customer code and the
        // products' total. vpDesconto is the way the result goes back.
        ModalTeste::Registrar<fidelidade::TfrmVendasFidelidade>([&](fidelidade::TfrmVendasFidelidade& d) {
            EXPECT_EQ(d.vpCodClie, "000012");
            EXPECT_EQ(d.vpTotalProd, M("10"));
            d.vpDesconto = M(bonus);
            d.ModalResult(mrOk);
        });
        NoFechamento([&](TfrmFecharVenda& f) {
            f.edCodClie->Text("12");
            // The exit completes "12" to "000012" and loads the customer. It has to run before the
            // button, because the dialog is expected to receive the full code.
            f.edCodClieExit(f.edCodClie);
            f.TbFidelidadeClick(f.TbFidelidade);
            const bool tomado = std::string(bonus) != "0";
            EXPECT_EQ(f.edDesconto->Value(), M(bonus));
            EXPECT_EQ(f.TotalLiquido->Value(), M("10") - M(bonus));
            EXPECT_EQ(f.edCodClie->Enabled(), !tomado) << bonus;
            EXPECT_EQ(f.TbFidelidade->Enabled(), !tomado) << bonus;
            EXPECT_EQ(f.vFidelidadeBonusRecuperado, tomado) << bonus;
            if (tomado)
                EXPECT_EQ(f.VrPago->Value(), M("8"));
        });
    }
    // Without a customer nothing opens.
    NoFechamento([&](TfrmFecharVenda& f) {
        f.edCodClie->Text("");
        f.TbFidelidadeClick(f.TbFidelidade);
    });
    // A single message also shows that the two rounds with a customer told the operator nothing.
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"Cliente não foi informado, verifique!"});
}

// Leaving the field with condition 09 opens the installment calculator. When that is cancelled,
// the condition is not taken and the remembered code is cleared, so the same code asks again.
TEST_F(FecharVendaTelaCampos, CondicaoMultiplaComCalculadoraCanceladaPerguntaDeNovo)
{
    shell::vLojaPar_VendaCond01Promocao = true;
    int calculadoras = 0;
    ModalTeste::RegistrarSempre<vendas::TFrmVendas_ParcelaPorCond01>([&](vendas::TFrmVendas_ParcelaPorCond01& c) {
        ++calculadoras;
        c.ModalResult(mrCancel);
    });
    NoFechamento([&](TfrmFecharVenda& f) {
        for (int vez = 1; vez <= 2; ++vez) {
            f.CodCondicao->SetFocus();
            // Called by hand because the first round ends with the keyboard already in this field,
            // so in the second SetFocus has no change of focus to report.
            f.CodCondicaoEnter(f.CodCondicao);
            f.CodCondicao->Text("9");
            f.CodCondicaoExit(f.CodCondicao);
            // The second round is the real check: the same code 9 is entered again and the count
            // must reach 2, not stay at 1.
            EXPECT_EQ(calculadoras, vez);
            EXPECT_EQ(f.vEdtCodCondicaoOld, "");
            EXPECT_EQ(Foco(f), "CodCondicao");
        }
        // A plain condition opens no calculator.
        shell::vLojaPar_VendaCond01Promocao = false;
        f.CodCondicao->Text("1");
        f.CodCondicaoExit(f.CodCondicao);
        EXPECT_EQ(f.Condicao->Text(), "À VISTA");
        EXPECT_EQ(calculadoras, 2);
    });
}

TEST_F(FecharVendaTelaCampos, DocumentoDoPedidoTrocadoSoComOKDoSupervisor)
{
    // The store works with pre-sale orders while the box is left (a cancelled pre-sale closing checks its fields).
    const auto trocar = [&](TfrmFecharVenda& f) {
        // The three values describe an order already saved with DINHEIRO whose box now shows PIX.
        // The exit compares the box with sTipoDoc, and FPedido names the order whose rows are
        // rewritten.
        f.sTipoDoc = "DINHEIRO";
        f.FPedido = "000100";
        f.cbxFormaDePagto->ItemIndex(f.cbxFormaDePagto->Items().IndexOf("PIX"));
        shell::vLojaMod_frmEncomendas = true;
        f.cbxFormaDePagtoExit(f.cbxFormaDePagto);
        shell::vLojaMod_frmEncomendas = false;
    };
    // Only OK authorises: Cancel and any other answer refuse, the box goes back, nothing is written.
    for (int resposta : {mrCancel, mrNo, mrAbort}) {
        // A fresh handler for each answer. It captures resposta by reference, which holds because
        // the closing opens and ends within the same round.
        ModalTeste::Registrar<shell::TfrmSenhaNivel2>([&](shell::TfrmSenhaNivel2& d) { d.ModalResult(resposta); });
        NoFechamento([&](TfrmFecharVenda& f) {
            trocar(f);
            EXPECT_EQ(f.cbxFormaDePagto->Text(), "DINHEIRO") << resposta;
            EXPECT_EQ(f.sTipoDoc, "DINHEIRO");
            EXPECT_EQ(Foco(f), "cbxFormaDePagto");
        });
        EXPECT_EQ(shell::frmSenhaNivel2, nullptr);
    }
    // One message for each of the three refusals. The parentheses matter, as they build a vector
    // of three equal strings.
    EXPECT_EQ(Mensagens(), std::vector<std::string>(3, "Você não tem autorização pra mudar a forma de pagto!"));
    EXPECT_EQ(Documentos(), "1/1");
    ModalTeste::Registrar<shell::TfrmSenhaNivel2>([&](shell::TfrmSenhaNivel2& d) { d.ModalResult(mrOk); });
    NoFechamento([&](TfrmFecharVenda& f) {
        trocar(f);
        EXPECT_EQ(f.sTipoDoc, "PIX");
        // Left again unchanged: nothing asked.
        f.cbxFormaDePagtoExit(f.cbxFormaDePagto);
    });
    // The closing was cancelled, yet both rows now hold document 6. The change is written when the
    // field is left and does not wait for the sale to finish.
    EXPECT_EQ(Documentos(), "6/6");
}

TEST_F(FecharVendaTelaCampos, DocumentoSemSenhaNaBalancaESemPreVendaNadaGrava)
{
    // With a scale configured the change needs no supervisor, so no answer for the password dialog
    // is registered in this test.
    shell::vCfg_POSSUI_BALANCA = true;
    NoFechamento([&](TfrmFecharVenda& f) {
        // Without pre-sale orders: a silent stop with the keyboard on OK.
        shell::vLojaMod_frmEncomendas = false;
        f.sTipoDoc = "DINHEIRO";
        f.FPedido = "000100";
        f.cbxFormaDePagto->ItemIndex(f.cbxFormaDePagto->Items().IndexOf("PIX"));
        // The stop leaves sTipoDoc at DINHEIRO and the box at PIX. The change is thus still
        // pending, and leaving the field again below with pre-sale orders on carries it out.
        EXPECT_THROW(f.cbxFormaDePagtoExit(f.cbxFormaDePagto), EAbort);
        EXPECT_EQ(Foco(f), "spOK");
        EXPECT_EQ(Documentos(), "1/1");
        shell::vLojaMod_frmEncomendas = true;
        f.cbxFormaDePagtoExit(f.cbxFormaDePagto);
        shell::vLojaMod_frmEncomendas = false;
        EXPECT_EQ(f.sTipoDoc, "PIX");
    });
    EXPECT_EQ(Documentos(), "6/6");
    // The EAbort stop is silent as well, so the whole test leaves no message.
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

TEST_F(FecharVendaTelaCampos, BoletoSoDigitosEEnterSegue)
{
    NoFechamento([&](TfrmFecharVenda& f) {
        // The panel is shown if the current document keeps it hidden, because a control inside a
        // hidden panel cannot take the focus.
        if (!f.pnlBoleto->Visible())
            f.pnlBoleto->Visible(true);
        f.Edt_NumNota->SetFocus();
        // The key filter keeps just the digits: of "1a2,3.4-5" the letter, comma, point and hyphen
        // are dropped one by one and "12345" remains.
        f.Edt_NumNota->Digitar("1a2,3.4-5");
        EXPECT_EQ(f.Edt_NumNota->Text(), "12345");
        // Enter walks the fields in order, from the number to the payment document and from there
        // to OK.
        f.Edt_NumNota->PressionarTecla(VK_RETURN);
        EXPECT_EQ(Foco(f), "cbxFormaDePagto");
        f.cbxFormaDePagto->PressionarTecla(VK_RETURN);
        EXPECT_EQ(Foco(f), "spOK");
    });
}

} // namespace ufrmFecharVenda_Campos_teste
