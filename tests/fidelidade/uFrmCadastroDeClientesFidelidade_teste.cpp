/*
 * Checks how a loyalty card number is given to a customer, first through the rules object and then
 * through the screen built on it. The fixture seeds three customers in CLIE01 whose DOCCLIE is
 * null, filled and blank, and the tests compare what the database holds afterwards. Screen tests
 * register the operator's action before showing the form, and it runs inside ShowModal. The texts
 * of message boxes are collected by gravador, where the tests read them back.
 */
#include "fidelidade/uFrmCadastroDeClientesFidelidade.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>
#include <memory>

using namespace fidelidade;

namespace uFrmCadastroDeClientesFidelidade_teste {

using Linhas = std::vector<std::string>;

class CartaoFidelidade : public ComOsMestres {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because the inserts go through mestre. A null and a blank
        // DOCCLIE are both seeded, since both have to count as having no card.
        ComOsMestres::SetUp();
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, DOCCLIE, FRETEPORCONTA, SIGLA) values "
                         "('000042', 'AÇÃO O''BRIEN', null, 'N', 'A')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, DOCCLIE, FRETEPORCONTA, SIGLA) values "
                         "('000043', 'JÁ TEM', 'C43', 'N', 'A')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, DOCCLIE, FRETEPORCONTA, SIGLA) values "
                         "('000044', 'BRANCO', '   ', 'N', 'A')");
    }
    TCartaoFidelidade Regras() { return TCartaoFidelidade(shell::DMMaster->IBServer); }
    Linhas Cartoes()
    {
        // Null is shown as <null> so that it can't be confused with a DOCCLIE of blanks, and the
        // order by keeps the expected lists stable.
        return Banco_Linhas(mestre->Arquivo(),
                            "select CODCLIE, NOME, coalesce(DOCCLIE, '<null>') from CLIE01 order by CODCLIE");
    }
    // Shows the screen; acao plays the operator.
    void Mostrar(std::function<void(TfrmCadastroDeClientesFidelidade&)> acao)
    {
        std::unique_ptr<TfrmCadastroDeClientesFidelidade> tela(NovoForm<TfrmCadastroDeClientesFidelidade>(nullptr));
        // Registration has to come before ShowModal, which doesn't return until the form has a
        // result. An action that leaves ModalResult at mrNone gets mrCancel here; a result set by
        // the action or the screen is kept.
        ModalTeste::Registrar<TfrmCadastroDeClientesFidelidade>([acao](TfrmCadastroDeClientesFidelidade& f) {
            acao(f);
            if (f.ModalResult() == mrNone)
                f.ModalResult(mrCancel);
        });
        tela->ShowModal();
    }
    static void Codigo(TfrmCadastroDeClientesFidelidade& f, const std::string& codigo)
    {
        f.edCodClie->SetFocus();
        f.edCodClie->Digitar(codigo);
        // Enter follows the typing because the screen reacts to the code on that key.
        f.edCodClie->PressionarTecla(VK_RETURN);
    }
    ModalTeste::Escopo modal;
};

TEST_F(CartaoFidelidade, GravaSoOCartaoDeQuemNaoTemEUmNumeroPorCliente)
{
    // Blanks are trimmed and the number is padded to six digits, while an empty code stays empty
    // instead of becoming 000000.
    EXPECT_EQ(TCartaoFidelidade::Codigo(" 42 "), "000042");
    EXPECT_EQ(TCartaoFidelidade::Codigo(""), "");
    EXPECT_FALSE(Regras().Carregar("-1"));
    EXPECT_FALSE(Regras().Carregar("000099"));

    std::string outro;
    // Regras() builds a new object for each call, so the calls in this test share the database and
    // outro but no object state.
    EXPECT_EQ(Regras().Gravar("000042", "   ", outro), TCartaoGravacao::Vazio);
    // A number another customer holds is refused with its holder, not as a raw key violation.
    EXPECT_EQ(Regras().Gravar("000042", " C43 ", outro), TCartaoGravacao::CartaoDeOutro);
    // The blanks around C43 were dropped before the comparison, and outro received the holder as
    // code and name, ready for the message.
    EXPECT_EQ(outro, "000043 - JÁ TEM");
    EXPECT_EQ(TCartaoFidelidade::MensagemDeOutro(outro),
              "Cartão fidelidade já foi cadastrado para o cliente 000043 - JÁ TEM, verifique!");
    // A name changed at another station after the load stays: only DOCCLIE is written.
    ASSERT_TRUE(Regras().Carregar("000042"));
    mestre->Escrever("update CLIE01 set NOME = 'NOVO NOME' where CODCLIE = '000042'");
    EXPECT_EQ(Regras().Gravar("000042", " C42 ", outro), TCartaoGravacao::Gravado);
    // A customer who has a number keeps it; blanks count as none.
    EXPECT_EQ(Regras().Gravar("000043", "X1", outro), TCartaoGravacao::JaTemCartao);
    // DOCCLIE holds three blanks here, not null, so the check for an existing card has to trim
    // before it decides.
    EXPECT_EQ(Regras().Gravar("000044", "C44", outro), TCartaoGravacao::Gravado);
    EXPECT_EQ(Cartoes(), (Linhas{"000042|NOVO NOME|C42", "000043|JÁ TEM|C43", "000044|BRANCO|C44"}));
}

TEST_F(CartaoFidelidade, TelaCarregaPeloCodigoCurtoEGravaONumero)
{
    Mostrar([&](TfrmCadastroDeClientesFidelidade& f) {
        // An unknown code: the message, the code cleared and focused.
        Codigo(f, "99");
        EXPECT_EQ(gravador.Textos(), Linhas{kCartaoNaoEncontrado});
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_EQ(f.edCodClie->Text(), "");
        EXPECT_TRUE(f.edCodClie->Focused());
        // 42 loads 000042, editable; blanks are refused and keep the focus on the card.
        Codigo(f, "42");
        EXPECT_EQ(f.edCodClie->Text(), "000042");
        EXPECT_EQ(f.edNome->Text(), "AÇÃO O'BRIEN");
        EXPECT_FALSE(f.dbCartaoFidelidade->ReadOnly());
        EXPECT_TRUE(f.dbCartaoFidelidade->Focused());
        f.dbCartaoFidelidade->Digitar("   ");
        ModalTeste::Clicar(*f.BtnOK);
        EXPECT_EQ(gravador.Ultima().texto, kCartaoNaoPreenchido);
        EXPECT_TRUE(f.dbCartaoFidelidade->Focused());
        // A number of another customer: the clear refusal, nothing written.
        f.dbCartaoFidelidade->Text("C43");
        ModalTeste::Clicar(*f.BtnOK);
        EXPECT_EQ(gravador.Ultima().texto, TCartaoFidelidade::MensagemDeOutro("000043 - JÁ TEM"));
        // The symbol and the accented letter have to reach DOCCLIE unchanged, as the final list
        // shows.
        f.dbCartaoFidelidade->Text("C42@ç");
        ModalTeste::Clicar(*f.BtnOK);
        // Saved: the screen empty for the next customer.
        EXPECT_EQ(f.edCodClie->Text(), "");
        EXPECT_EQ(f.edNome->Text(), "");
        EXPECT_TRUE(f.edCodClie->Focused());
        // A customer with a card shows it read-only, and OK writes nothing.
        Codigo(f, "43");
        EXPECT_EQ(f.dbCartaoFidelidade->Text(), "C43");
        EXPECT_TRUE(f.dbCartaoFidelidade->ReadOnly());
        ModalTeste::Clicar(*f.BtnOK);
    });
    // The three boxes are the unknown code, the blank card and the number of another customer. The
    // save and the OK on a read-only card show none.
    EXPECT_EQ(gravador.Textos().size(), 3u);
    EXPECT_EQ(Cartoes(), (Linhas{"000042|AÇÃO O'BRIEN|C42@ç", "000043|JÁ TEM|C43", "000044|BRANCO|   "}));
}

TEST_F(CartaoFidelidade, EnterNoCodigoVazioAbrePesquisaPorRazaoSocial)
{
    Mostrar([&](TfrmCadastroDeClientesFidelidade& f) {
        // Starts at -1 so that a search window that never opened can't pass for a valid criterion.
        int criterio = -1;
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>([&](cadastros::TfrmPesquisaDeClientes& p) {
            criterio = p.cbOpcoes->ItemIndex();
            p.edPesquisa->Text("BRAN");
            p.edPesquisa->SetFocus();
            p.edPesquisa->PressionarTecla(VK_RETURN);
            // The query decides the result: with no row found the search is cancelled, so a failed
            // lookup can't look like a choice.
            p.ModalResult(p.QPesquisaCliente.IsEmpty() ? mrCancel : mrOk);
        });
        f.edCodClie->SetFocus();
        f.edCodClie->PressionarTecla(VK_RETURN);
        EXPECT_EQ(criterio, int(cadastros::pcNome));
        EXPECT_EQ(f.edCodClie->Text(), "000044");
        EXPECT_EQ(f.edNome->Text(), "BRANCO");
        EXPECT_TRUE(f.dbCartaoFidelidade->Focused());
        // A cancelled search changes nothing and gives the focus back to the code.
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>(
            [](cadastros::TfrmPesquisaDeClientes& p) { p.ModalResult(mrCancel); });
        ModalTeste::Clicar(*f.btnPesquisa);
        EXPECT_EQ(f.edCodClie->Text(), "000044");
        EXPECT_TRUE(f.edCodClie->Focused());
        // Escape sets the result itself, so the fallback in Mostrar isn't what closes the form
        // here.
        f.PressionarTecla(VK_ESCAPE);
        EXPECT_EQ(f.ModalResult(), mrCancel);
    });
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace uFrmCadastroDeClientesFidelidade_teste
