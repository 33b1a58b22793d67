/*
 * Drives the supplier window the way a user does, with keys, focus changes and button clicks, and
 * then reads FORN01 to see what was really stored. A callback is registered for the form's type
 * before the window opens; it runs while the window is modal and ends by clicking the exit button,
 * after which the test goes on. Message boxes are recorded instead of shown, and their answers are
 * set in advance. Many of the window's rules run when a field loses focus, so the order of the
 * SetFocus calls is part of each scenario.
 */
#include "estoque/uCadastroDeFornecedores.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "estoque/uFramePedi01Transp.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

// Signs in operator 5 and grants the four rights on the supplier module, since without a MODULO
// row the buttons would have nothing to allow them. A test that needs fewer rights takes them away
// before creating the form.
class TelaFornecedores : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        estado::sessao.V_OPERADOR = 5;
        mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR) values "
                         "(5, 'frmCadastroDeFornecedores', 'N', 'S', 'S', 'S', 'S')");
    }
    void Enter(TWinControl* c) { c->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER); }
    ModalTeste::Escopo modal;
};

TEST_F(TelaFornecedores, TransportadoraNovaPeloQuadroDoTransporte)
{
    // The host owns the frame created on the next line, so the frame is never deleted by hand and
    // goes away with the form.
    std::unique_ptr<TForm> host(NovoForm<TForm>(nullptr));
    auto* frame = new TFramePedi01Transp(host.get());
    frame->Parent(host.get());
    frame->setInicializar(host.get());
    host->Show();
    // Has to be registered before the click on BtnCadForn01 below, because that click opens the
    // window and returns only once it is closed.
    ModalTeste::Registrar<TfrmCadastroDeFornecedores>([this](TfrmCadastroDeFornecedores& f) {
        // Opened from the transport frame, the register is already set to carriers, and neither
        // the type nor the carrier choice can be changed.
        EXPECT_TRUE(f.vTransportadora);
        EXPECT_FALSE(f.rgTipo->Enabled());
        EXPECT_FALSE(f.cbTransportadora->Enabled());
        EXPECT_EQ(Screen->ActiveControl(), f.edCnpjCpf);
        ModalTeste::Clicar(*f.TbNovo);
        EXPECT_EQ(Screen->ActiveControl(), f.dbNome);
        EXPECT_FALSE(f.TbNovo->Enabled());
        // Typed in lower case; the stored name comes out as RÁPIDO AÇÃO@SUL, accented letters
        // included.
        f.dbNome->Digitar("rápido ação@sul");
        // A carrier without its address is refused, even as an expense row.
        ModalTeste::Clicar(*f.TbGravar);
        // A failed ASSERT leaves only this callback, not the test around it, so the checks after
        // the click still run.
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        // The first 34 characters are the 33 of the heading and the carriage return after it, so
        // the list of missing fields is left open here.
        EXPECT_EQ(gravador.Caixas()[0].texto.substr(0, 34), "Falta(m) preencher o(s) campo(s):\r");
        EXPECT_TRUE(f.Regras().Editando());
        f.dbCnpjCpf->SetFocus();
        f.dbCnpjCpf->Text("000.000.001-91");
        // Moving on to another field makes the window handle the document just entered.
        f.dbCep->SetFocus();
        f.cbUF->ItemIndex(-1);
        for (int i = 0; i < f.cbUF->Items().Count(); ++i)
            if (f.cbUF->Items()[i] == "São Paulo")
                f.cbUF->ItemIndex(i);
        // The focus is already on dbCep, so leaving the state is simulated by calling its handler.
        // The loop after it needs the cities of São Paulo in the list.
        f.cbUF->OnExit(f.cbUF);
        for (int i = 0; i < f.cbCidade->Items().Count(); ++i)
            if (f.cbCidade->Items()[i] == "Campinas")
                f.cbCidade->ItemIndex(i);
        f.dbCep->Text("13000000");
        f.dbEnde->Text("RUA DO FRETE, 5");
        f.dbBairro->Text("CENTRO");
        ModalTeste::Clicar(*f.TbGravar);
        // Still one box in total: the second save went through without a refusal or a question. If
        // not, the latest text is printed.
        EXPECT_EQ(gravador.Caixas().size(), 1u) << gravador.Caixas().back().texto;
        EXPECT_FALSE(f.Regras().Editando());
        EXPECT_EQ(f.dbCodForn->Text(), "000007");
        EXPECT_EQ(f.dbCnpjCpf->Text(), "000.000.001-91");
        ModalTeste::Clicar(*f.SbSair);
    });
    ModalTeste::Clicar(*frame->BtnCadForn01);
    // The global pointer is cleared when the window closes, so no later code can reach the old
    // form through it.
    EXPECT_EQ(frmCadastroDeFornecedores, nullptr);
    // The released register goes while the connection it counted itself on is still there.
    Application->ProcessMessages();
    // The screen showed the document with its punctuation, but the table holds only the digits.
    // L07 is 1 for this carrier, where an ordinary new supplier gets 0.
    EXPECT_EQ(mestre->Ler("select NOME, SIGLA, L06, L07, CGC, UF, CIDA from FORN01 where CODFORN = '000007'"),
              "RÁPIDO AÇÃO@SUL|D|0|1|00000000191|SP|Campinas");
    // Nothing is copied back into the frame.
    EXPECT_EQ(frame->edtCodTransp->Text(), "");
}

TEST_F(TelaFornecedores, ProcuraPorCodigoApagadoEDireitos)
{
    mestre->Escrever("update FORN01 set SIGLA = 'E' where CODFORN = '000004'");
    mestre->Escrever("update MODULO set EXCLUIR = 'N' where USUARIO = 5");
    std::unique_ptr<TfrmCadastroDeFornecedores> d(NovoForm<TfrmCadastroDeFornecedores>(nullptr));
    ModalTeste::Registrar<TfrmCadastroDeFornecedores>([this](TfrmCadastroDeFornecedores& f) {
        EXPECT_TRUE(f.TbNovo->Enabled());
        EXPECT_FALSE(f.TbExcluir->Enabled()) << "the user's own rights";
        // A short number is a code, padded; a letter never reaches the field.
        f.edCnpjCpf->Digitar("1x");
        EXPECT_EQ(f.edCnpjCpf->Text(), "1");
        // The digit left in the field is padded to 000001 before the search. Once the supplier is
        // shown, the search field is emptied for the next one.
        Enter(f.edCnpjCpf);
        EXPECT_EQ(f.dbNome->Text(), "MALHARIA BOA VISTA LTDA");
        EXPECT_EQ(f.dbCnpjCpf->Text(), "33.444.555/0001-72");
        EXPECT_EQ(f.edCnpjCpf->Text(), "");

        f.edCnpjCpf->Digitar("99");
        Enter(f.edCnpjCpf);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto, "Forncecedor não cadastrado!");
        EXPECT_EQ(Screen->ActiveControl(), f.edCnpjCpf);

        // The deleted row: "no" empties the screen, "yes" shows it marked.
        gravador.Responder(core::tmbNao);
        f.edCnpjCpf->Text("4");
        Enter(f.edCnpjCpf);
        EXPECT_EQ(gravador.Caixas().back().texto, "Cadastro foi apagado,\r\ndeseja consulta-lo assim mesmo?");
        EXPECT_EQ(f.dbNome->Text(), "");
        gravador.Responder(core::tmbSim);
        // The answer is set before Enter is pressed, because the question comes up while that key
        // is still being handled.
        f.edCnpjCpf->Text("4");
        Enter(f.edCnpjCpf);
        EXPECT_EQ(f.lblMensagem->Caption(), "Cadastro apagado");
        EXPECT_EQ(f.dbNome->Text(), "DISTRIBUIDORA FARMA SAÚDE LTDA");

        // An invalid document is refused by its check before any lookup.
        gravador.Esquecer();
        // Fourteen digits are read as a document and not as a code. The recorded boxes were
        // forgotten just before, so the count of one belongs to this entry alone.
        f.edCnpjCpf->Text("11222333000182");
        Enter(f.edCnpjCpf);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(Screen->ActiveControl(), f.edCnpjCpf);
        ModalTeste::Clicar(*f.SbSair);
    });
    core::MostraModal(nullptr, d.get(), false);
}

TEST_F(TelaFornecedores, DocumentoDeOutroFornecedorNaEdicao)
{
    // Gives supplier 000003 the document that the test will later type into supplier 000002.
    mestre->Escrever("update FORN01 set CGC = '11222333000181' where CODFORN = '000003'");
    std::unique_ptr<TfrmCadastroDeFornecedores> d(NovoForm<TfrmCadastroDeFornecedores>(nullptr));
    ModalTeste::Registrar<TfrmCadastroDeFornecedores>([this](TfrmCadastroDeFornecedores& f) {
        f.edCnpjCpf->Text("2");
        Enter(f.edCnpjCpf);
        ModalTeste::Clicar(*f.TbAlterar);
        f.dbCnpjCpf->SetFocus();
        EXPECT_EQ(f.dbCnpjCpf->Text(), "55666777000110") << "the raw document while in the field";
        f.dbCnpjCpf->Text("11.222.333/0001-81");
        // Leaving the field starts the search for another holder. The text was typed with
        // punctuation and is stored as digits, so the two are compared without it. The refusal
        // then puts the focus back on the document.
        f.dbNome->SetFocus();
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto, "O fornecedor '000003' está com esse CPF/CNPJ!");
        EXPECT_EQ(Screen->ActiveControl(), f.dbCnpjCpf);
        ModalTeste::Clicar(*f.TbCancelar);
        EXPECT_EQ(Screen->ActiveControl(), f.edCnpjCpf);
        ModalTeste::Clicar(*f.SbSair);
    });
    core::MostraModal(nullptr, d.get(), false);
    // The cancelled edit must leave the stored document as it was before the clash.
    EXPECT_EQ(mestre->Ler("select CGC from FORN01 where CODFORN = '000002'"), "55666777000110");
}

TEST_F(TelaFornecedores, DespesaSemEnderecoConfirmadaECidadeDeOutraUfLimpa)
{
    std::unique_ptr<TfrmCadastroDeFornecedores> d(NovoForm<TfrmCadastroDeFornecedores>(nullptr));
    ModalTeste::Registrar<TfrmCadastroDeFornecedores>([this](TfrmCadastroDeFornecedores& f) {
        // Selects an item by its visible text. When no item matches, the selection stays as it
        // was, so a missing city would show up in the checks that follow.
        const auto escolher = [](TComboBox* c, const char* texto) {
            for (int i = 0; i < c->Items().Count(); ++i)
                if (c->Items()[i] == texto)
                    c->ItemIndex(i);
        };
        ModalTeste::Clicar(*f.TbNovo);
        f.dbNome->Digitar("energia elétrica");
        // Index 1 here gives SIGLA D, and index 1 of the next group gives L06 1, as the stored row
        // at the end shows.
        f.rgTipo->ItemIndex(1);
        f.rgDespesa->ItemIndex(1);
        // A city chosen, then another state: the city goes.
        f.cbUF->SetFocus();
        escolher(f.cbUF, "São Paulo");
        // The focus leaves the state before a city is chosen, because the list of cities follows
        // the state.
        f.cbCidade->SetFocus();
        escolher(f.cbCidade, "Campinas");
        f.cbUF->SetFocus();
        escolher(f.cbUF, "Rio Grande do Sul");
        // The clearing happens on leaving the state field: Campinas does not belong to Rio Grande
        // do Sul, so the index falls to -1.
        f.dbCep->SetFocus();
        EXPECT_EQ(f.cbCidade->ItemIndex(), -1);
        // A blank document is nobody's: leaving it asks nothing.
        f.dbCnpjCpf->SetFocus();
        f.dbNome->SetFocus();
        EXPECT_TRUE(gravador.Caixas().empty());
        f.cbCidade->SetFocus();
        escolher(f.cbCidade, "Porto Alegre");
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.TbGravar);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto, "Falta(m) preencher o(s) campo(s):\r\n* CNPJ\r\n* CEP\r\n* Endereço\r\n"
                                              "* Bairro\r\n\r\nDeseja gravar assim mesmo?");
        // The answer yes lets the save through with four fields still missing, which is possible
        // because the row is an expense.
        EXPECT_FALSE(f.Regras().Editando());
        ModalTeste::Clicar(*f.SbSair);
    });
    core::MostraModal(nullptr, d.get(), false);
    EXPECT_EQ(mestre->Ler("select NOME, SIGLA, L06, UF, CIDA from FORN01 where CODFORN = '000007'"),
              "ENERGIA ELÉTRICA|D|1|RS|Porto Alegre");
}

TEST_F(TelaFornecedores, PerfilKzqTelefonesComMascara)
{
    // Set before the form is created, so the window is built with this profile's caption and
    // telephone masks.
    estado::empresa.vEmpresaIni = "KZQ";
    std::unique_ptr<TfrmCadastroDeFornecedores> d(NovoForm<TfrmCadastroDeFornecedores>(nullptr));
    ModalTeste::Registrar<TfrmCadastroDeFornecedores>([this](TfrmCadastroDeFornecedores& f) {
        EXPECT_EQ(f.lblEndRep->Caption(), "Observação");
        ModalTeste::Clicar(*f.TbNovo);
        f.dbTele->SetFocus();
        f.dbTele->Digitar("1133334444");
        EXPECT_EQ(f.dbTele->EditText(), "(11) 3333-4444");
        // The row keeps the digits only; the save is refused for the missing name.
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_EQ(gravador.Caixas().back().texto, "É necessário informar o nome do fornecedor");
        // The ten digits are in the row although the save was refused, so the text of the field
        // still being edited is passed to the row before the checks run.
        EXPECT_EQ(f.Regras().QryForn01.FieldByName("TELE").AsString(), "1133334444");
        EXPECT_EQ(Screen->ActiveControl(), f.dbNome);
        ModalTeste::Clicar(*f.TbCancelar);
        ModalTeste::Clicar(*f.SbSair);
    });
    core::MostraModal(nullptr, d.get(), false);
}

} // namespace
