/*
 * Exercises the carrier and plate of an order on two levels, both against a demo database that
 * each test starts from afresh in its set-up. The first fixture calls the check of a carrier code
 * and the save directly; the save works inside a transaction opened by the test, and the rows of
 * PEDI01TRANSP and its audit are then read back through mestre. The second fixture adds a shown
 * form holding the frame, and drives its fields by focus, typing and key presses. Message boxes
 * collect in gravador, so a test that counts them calls Esquecer first.
 */
#include "estoque/uFramePedi01TranspRegras.h"
#include "core/bibliotecaTransacao.h"
#include "estoque/uFramePedi01Transp.h"
#include "core/bibliotecaTeclas.h"
#include "estoque/ufrmPesquisaDeFornecedores.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

class TransporteDoPedido : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        // The two suppliers differ in L06 and L07: the tests expect 000012, with (0, 1), to pass
        // as a carrier and 000013, with (1, 0), to be turned down.
        mestre->Escrever("insert into FORN01 (CODFORN, NOME, SIGLA, L06, L07) values ('000012', 'RÁPIDO SUL', 'D', 0, 1)");
        mestre->Escrever("insert into FORN01 (CODFORN, NOME, SIGLA, L06, L07) values ('000013', 'ALUGUEL', 'D', 1, 0)");
    }
    // The save of the frame inside one transaction of the test, committed by it.
    bool Salvar(const TPedi01TranspDados& atual, const TPedi01TranspDados& carregado)
    {
        // Declared before the scope object, so the scope is destroyed first and still finds a live
        // transaction.
        TIBCTransaction tr(shell::DMMaster->IBServer);
        core::TTransacaoEscopo t(tr);
        // A save that returns false skips Confirmar, so the scope ends unconfirmed.
        return Pedi01Transp_Salvar(tr, "0126073001", atual, carregado) && t.Confirmar();
    }
    // Each audit row comes back as its fields joined by "|", with the key column last. The tests
    // compare only a prefix and so stay independent of how the key is written.
    std::vector<std::string> Auditoria()
    {
        return Banco_Linhas(mestre->Arquivo(),
                            "select OPERACAO, NOME_CAMPO, VALOR_ANTERIOR, VALOR_NOVO, NOME_CHAVEANDVALUE from AD_GERAL_TEXTO "
                            "where NOME_TABELA = 'PEDI01TRANSP'");
    }
};

TEST_F(TransporteDoPedido, CodigoDoTransportador)
{
    // Codes are filled with zeros to six places before the lookup: "12" finds 000012, and "1"
    // becomes 000001, which exists but is no carrier. "1' OR" is looked up as a plain value and
    // ends as not registered.
    const struct {
        const char* codigo;
        TTransportadorConferido esperado;
        const char* mensagem;
    } casos[] = {
        {"12", TTransportadorConferido::Aceito, ""},
        {"000012", TTransportadorConferido::Aceito, ""},
        {"13", TTransportadorConferido::NaoTransportadora, "O Fornecedor \"000013\" não é uma Transportadora!"},
        {"1", TTransportadorConferido::NaoTransportadora, "O Fornecedor \"000001\" não é uma Transportadora!"},
        {"99", TTransportadorConferido::NaoCadastrado, "Código não cadastrado !"},
        {"1' OR", TTransportadorConferido::NaoCadastrado, "Código não cadastrado !"},
    };
    for (const auto& c : casos) {
        std::string cod, nome, mensagem;
        EXPECT_EQ(Pedi01Transp_Conferir(shell::DMMaster->IBServer, c.codigo, cod, nome, mensagem), c.esperado)
            << c.codigo;
        EXPECT_EQ(mensagem, c.mensagem) << c.codigo;
        if (c.esperado == TTransportadorConferido::Aceito)
            EXPECT_EQ(cod + "|" + nome, "000012|RÁPIDO SUL");
    }
}

TEST_F(TransporteDoPedido, GravaSoQuandoMudaComAuditoria)
{
    // Unchanged: nothing written.
    EXPECT_TRUE(Salvar({"", ""}, {"", ""}));
    EXPECT_TRUE(Auditoria().empty());

    // First carrier: one insert audit row.
    ASSERT_TRUE(Salvar({"000012", "ABC 1D23"}, {"", ""}));
    EXPECT_EQ(mestre->Ler("select CODTRANSP, PLACA from PEDI01TRANSP where PEDIDO = '0126073001'"), "000012|ABC 1D23");
    // Audit rows pile up through the test, so each expected size is a running total: 1 for the
    // insert, 2 after the plate, 4 after code and plate change together, 5 after the delete.
    ASSERT_EQ(Auditoria().size(), 1u);
    EXPECT_EQ(Auditoria()[0].substr(0, 2), "I|") << Auditoria()[0];

    // The plate changed alone: one change row; a hostile plate is stored as typed.
    ASSERT_TRUE(Salvar({"000012", "A';--"}, {"000012", "ABC 1D23"}));
    EXPECT_EQ(mestre->Ler("select PLACA from PEDI01TRANSP where PEDIDO = '0126073001'"), "A';--");
    ASSERT_EQ(Auditoria().size(), 2u);
    // Audited values are quoted like SQL text, so the apostrophe is doubled: A';-- appears as
    // 'A'';--'. The 27 characters end right after the new value.
    EXPECT_EQ(Auditoria()[1].substr(0, 27), "U|PLACA|'ABC 1D23'|'A'';--'") << Auditoria()[1];

    // The code cleared and the plate kept: code to null.
    ASSERT_TRUE(Salvar({"", "ABC1234"}, {"000012", "ABC 1D23"}));
    // An empty text would come back as nothing before the bar; the "-" shows that the cleared code
    // was stored as null.
    EXPECT_EQ(mestre->Ler("select coalesce(CODTRANSP, '-'), PLACA from PEDI01TRANSP where PEDIDO = '0126073001'"),
              "-|ABC1234");
    ASSERT_EQ(Auditoria().size(), 4u);
    EXPECT_EQ(Auditoria()[2].substr(0, 28), "U|CODTRANSP|'000012'|<null>|") << Auditoria()[2];

    // Both cleared: the row deleted, one delete row.
    ASSERT_TRUE(Salvar({"", ""}, {"", "ABC1234"}));
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01TRANSP"), "0");
    ASSERT_EQ(Auditoria().size(), 5u);
    EXPECT_EQ(Auditoria()[4].substr(0, 2), "D|");
}

TEST_F(TransporteDoPedido, FalhaNaoDeixaMetade)
{
    // A code longer than the column fails the write: the caller's transaction holds neither row nor audit.
    TIBCTransaction tr(shell::DMMaster->IBServer);
    {
        // The scope ends with the block and without Confirmar, so the counts below are read after
        // the failed work has been given up.
        core::TTransacaoEscopo t(tr);
        EXPECT_FALSE(Pedi01Transp_Salvar(tr, "0126073001", {"0000123", "ABC 1D23"}, {"", ""}));
    }
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01TRANSP"), "0");
    EXPECT_TRUE(Auditoria().empty());
}

// Puts the frame on a real, shown form, because focus changes and key presses need live controls.
class FrameTransporteDoPedido : public TransporteDoPedido {
protected:
    void SetUp() override
    {
        TransporteDoPedido::SetUp();
        form.reset(NovoForm<TForm>(nullptr));
        // The form owns the frame and destroys it, so this pointer must not be deleted or used
        // after form.reset().
        frame = new TFramePedi01Transp(form.get());
        frame->Parent(form.get());
        frame->setInicializar(form.get());
        form->Show();
    }
    void TearDown() override
    {
        // The form goes before the base tear-down, so no control outlives the database set up
        // below it.
        form.reset();
        TransporteDoPedido::TearDown();
    }
    std::unique_ptr<TForm> form;
    TFramePedi01Transp* frame = nullptr;
};

TEST_F(FrameTransporteDoPedido, PlacaEValidacao)
{
    // The carrier's name is only shown: a disabled or a read-only field satisfies the check.
    EXPECT_FALSE(frame->edtTranspNome->Enabled() && !frame->edtTranspNome->ReadOnly());
    frame->ControlesIni("000012", "RÁPIDO SUL", "");
    // Typed in lower case: upper case, formatted on leaving, cleaned again on entering.
    frame->edtPlaca->SetFocus();
    frame->edtPlaca->Digitar("abc1d23");
    // Moving the focus away is what triggers the formatting; the new target matters little.
    frame->edtCodTransp->SetFocus();
    EXPECT_EQ(frame->edtPlaca->Text(), "ABC 1D23");
    frame->edtPlaca->SetFocus();
    EXPECT_EQ(frame->edtPlaca->Text(), "ABC1D23");
    // The limit of 7 applies to the bare plate; the formatted one, "ABC 1D23", has 8 characters.
    EXPECT_EQ(frame->edtPlaca->MaxLength(), 7);

    // ABC123 stops at the length, having six characters. AB12345 has seven and fails on the
    // pattern, since its third character is a digit.
    const struct {
        const char* placa;
        const char* mensagem;
    } ruins[] = {
        {"ABC123", "Placa inválida, é necessário ter 7 caracteres!"},
        {"AB12345", "A placa \"AB12345\"não é válida, deve ter o \r\nformato \"XXX9999\" ou \"XXX9X99\"!"},
    };
    for (const auto& r : ruins) {
        gravador.Esquecer();
        frame->edtPlaca->Text(r.placa);
        EXPECT_FALSE(frame->Valida_Placa()) << r.placa;
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto, r.mensagem);
        // A refused plate stays as typed and gets the focus back, ready to be corrected.
        EXPECT_EQ(frame->edtPlaca->Text(), r.placa);
        EXPECT_TRUE(frame->edtPlaca->Focused());
    }

    // A plate without a carrier is refused; a carrier of another kind too, with its code cleared.
    gravador.Esquecer();
    frame->edtCodTransp->Text("");
    frame->edtPlaca->Text("ABC1234");
    EXPECT_FALSE(frame->Valida());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "É necessário preencher o Transportador!");
    EXPECT_TRUE(frame->edtCodTransp->Focused());
    gravador.Esquecer();
    frame->edtCodTransp->SetFocus();
    frame->edtCodTransp->Text("13");
    EXPECT_FALSE(frame->Valida());
    EXPECT_EQ(frame->edtCodTransp->Text(), "");
    // The plate ABC1234 is still in its field from above, so with a valid carrier the whole frame
    // passes, and the plate comes out formatted.
    frame->edtCodTransp->Text("12");
    EXPECT_TRUE(frame->Valida());
    EXPECT_EQ(frame->edtCodTransp->Text() + "|" + frame->edtTranspNome->Text() + "|" + frame->edtPlaca->Text(),
              "000012|RÁPIDO SUL|ABC 1234");

    TIBCTransaction tr(shell::DMMaster->IBServer);
    core::TTransacaoEscopo t(tr);
    // The frame writes into the caller's transaction, which the caller must still confirm.
    ASSERT_TRUE(frame->Salvar(tr, "0126073002"));
    ASSERT_TRUE(t.Confirmar());
    EXPECT_EQ(mestre->Ler("select CODTRANSP, PLACA from PEDI01TRANSP where PEDIDO = '0126073002'"), "000012|ABC 1234");
}

TEST_F(FrameTransporteDoPedido, EnterNoCodigoVazioAbreAPesquisaDeTransportadoras)
{
    ModalTeste::Escopo modal;
    // Registered before the key press, because the search is modal and the press returns only
    // after it has closed.
    ModalTeste::Registrar<TfrmPesquisaDeFornecedores>([](TfrmPesquisaDeFornecedores& f) {
        EXPECT_TRUE(f.vTransportadora);
        EXPECT_FALSE(f.Btn_CadForn->Visible());
        f.edPesquisa->Digitar("r");
        f.edPesquisa->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
        ASSERT_EQ(f.cdsPesquisa.RecordCount(), 1) << "only the carrier of the expense rows";
        // The second Enter, on the grid, picks the row and closes the search; code, name and focus
        // on the plate follow from it.
        f.DBGrid1->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
    });
    frame->edtCodTransp->SetFocus();
    frame->edtCodTransp->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
    EXPECT_EQ(frame->edtCodTransp->Text() + "|" + frame->edtTranspNome->Text(), "000012|RÁPIDO SUL");
    EXPECT_TRUE(frame->edtPlaca->Focused());
    EXPECT_EQ(frmPesquisaDeFornecedores, nullptr);
    Application->ProcessMessages();  // the released search goes while its connection is there
}

} // namespace
