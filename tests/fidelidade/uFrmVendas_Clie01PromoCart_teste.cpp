/*
 * Checks the redemption of gift cards: the check of card and password against the sale's value,
 * the modal screen where they are typed, and the write that marks the card with its order. The
 * fixture seeds one free and one redeemed card and makes the screen anew for each test. The
 * screen's own fields carry the confirmed card from one step to the next: DbSalvar writes nothing
 * while no card is confirmed there. It can join the sale's transaction, by scope or by query, or
 * run in one of its own, and the tests read the table back to see which of these left a mark.
 */
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "core/bibliotecaTransacao.h"
#include "fidelidade/uClie01PromoCartResgate.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

using namespace fidelidade;

namespace uFrmVendas_Clie01PromoCart_teste {

// Promotion 7 (minimum 50,00, discount 10,00): card 12345678901 free, card 22222222222 redeemed by order
// 0100009 of 10.03.2026 for JOÃO D'ÁVILA.
class PromoCart : public ComOsMestres {
protected:
    void SetUp() override
    {
        // The base comes first because it provides mestre, through which the rows below are
        // written. The date set next is the one the tests expect in RESGATEDATA, 2026-03-14.
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // The customer's name has a doubled apostrophe for SQL and is stored with a single one.
        // The order row links the redeemed card to this customer, so the refusal message can name
        // him.
        for (const char* sql : {
                 "insert into CLIE01_PROMO (ID, NOME, VLVENDAMIN, TIPO, DESCONTO) values (7, 'NATAL', 50, 'P$', 10)",
                 "insert into CLIE01_PROMOCART (PROMOID, CARTNRO, CARTSENHA) values (7, '12345678901', '1234')",
                 "insert into CLIE01_PROMOCART (PROMOID, CARTNRO, CARTSENHA, RESGATEPEDIDO, RESGATEDATA)"
                 " values (7, '22222222222', '4321', '0100009', '10.03.2026')",
                 "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000042', 'JOÃO D''ÁVILA', 'N')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0100009', '1', '10.03.2026', '01', '000042')",
             })
            mestre->Escrever(sql);
        tela.reset(NovoForm<TFrmVendas_Clie01PromoCart>(nullptr));
    }
    void TearDown() override
    {
        // The screen goes before the base fixture, so it is destroyed while what the base set up
        // still stands.
        tela.reset();
        ComOsMestres::TearDown();
    }
    // The card confirmed on the screen, as BitBtnOKClick leaves it.
    void Confirmado(const char* cartao)
    {
        // Writes the fields directly, without the checks of the dialog. That lets a test confirm a
        // card that is already redeemed.
        tela->edtPromoId->Text("7");
        tela->edtCartao->Text(cartao);
    }
    // Through the save's scope, or through a query of it.
    bool SalvarNaVenda(const std::string& pedido, bool confirmar, bool pelaQuery = false)
    {
        // The scope lives only as long as this call. Unless Confirmar is reached, the mark is gone
        // when it ends, which the tests use to play a sale rolled back.
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        const bool ok = pelaQuery ? tela->DbSalvar(t.Query(), pedido, 7, tela->edtCartao->Text())
                                  : tela->DbSalvar(t, pedido, 7, tela->edtCartao->Text());
        // A refused card stops here, before the commit. With confirmar false the result is that of
        // DbSalvar alone.
        return ok && (!confirmar || t.Confirmar());
    }
    std::string Resgate(const char* cartao = "12345678901")
    {
        return mestre->Ler("select coalesce(RESGATEPEDIDO, '-') || '|' || coalesce(cast(RESGATEDATA as date), "
                           "'2000-01-01') from CLIE01_PROMOCART where CARTNRO = '" + std::string(cartao) + "'");
    }
    ModalTeste::Escopo modal;
    std::unique_ptr<TFrmVendas_Clie01PromoCart> tela;
};

TEST_F(PromoCart, ConferenciaDoCartao)
{
    const std::string resgatado = "Não é possível usar esse \"Cartão presente\", ele já foi resgatado, \r\n pelo pedido "
                                  "'0100009', no dia 10/03/2026, \r\ncliente 'JOÃO D'ÁVILA'!";
    // One cause of refusal per row, then the accepted card. Only a wrong password sends the focus
    // to the password field, and the long message about a redeemed card needs the wider box, 450
    // instead of 350. The minimum is inclusive: 49,99 is refused and 50 passes.
    const struct {
        const char *cartao, *senha, *venda;
        bool confirmado;
        std::string mensagem;
        TPromoCartCampo foco;
        int largura;
    } casos[] = {
        {"99999999999", "1234", "80", false, "Cartão presente não existe!", TPromoCartCampo::Cartao, 350},
        {"12345678901", "1235", "80", false, "A Senha do cartão não é essa!", TPromoCartCampo::Senha, 350},
        {"22222222222", "4321", "80", false, resgatado, TPromoCartCampo::Cartao, 450},
        {"12345678901", "1234", "49,99", false, "Não é possível resgatar, a venda mínima é de 50,00!",
         TPromoCartCampo::Cartao, 350},
        {"12345678901", "1234", "50", true, "", TPromoCartCampo::Cartao, 350},  // the minimum itself
    };
    core::TSqlFDQueryLocal q(core::SqlFD_ConexaoPrincipal());
    for (const auto& c : casos) {
        // Names the card and password of the row in a failure, as the checks below are the same
        // for each row.
        SCOPED_TRACE(c.cartao + std::string("/") + c.senha);
        const TPromoCartConferencia r = PromoCart_Conferir(*q, c.cartao, c.senha, Currency::Ler(c.venda));
        EXPECT_EQ(r.Confirmado, c.confirmado);
        EXPECT_EQ(r.Mensagem, c.mensagem);
        EXPECT_EQ(r.Foco, c.foco);
        EXPECT_EQ(r.Caixa.Largura, c.largura);
    }
    // The confirmation also hands back the promotion and its discount, which the screen needs
    // later for the save and the sale.
    const TPromoCartConferencia ok = PromoCart_Conferir(*q, "12345678901", "1234", Currency::Ler("50"));
    EXPECT_EQ(ok.Cartao.PromoId, 7);
    EXPECT_EQ(ok.Cartao.Desconto, Currency::Ler("10"));
}

TEST_F(PromoCart, TelaDigitaConfereEConfirma)
{
    // Above the minimum of 50,00, so only the password can cause a refusal here.
    tela->vVlVenda = Currency::Ler("80");
    // The callback is registered before ShowModal, as that call returns only once the dialog is
    // closed. All typing therefore happens inside it.
    ModalTeste::Registrar<TFrmVendas_Clie01PromoCart>([&](TFrmVendas_Clie01PromoCart& f) {
        EXPECT_EQ(f.ActiveControl(), f.edtCartao);
        // Digits only, at most 11.
        f.edtCartao->Digitar("12a34ç5678-9012@3");
        EXPECT_EQ(f.edtCartao->Text(), "12345678901");
        f.edtCartao->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_EQ(f.ActiveControl(), f.edtSenha) << f.ActiveControl()->Name();
        // Five nines are typed and four stay: the password field takes at most four digits.
        f.edtSenha->Digitar("9x9ã999");
        EXPECT_EQ(f.edtSenha->Text(), "9999");
        f.edtSenha->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"A Senha do cartão não é essa!"}));
        EXPECT_EQ(f.ActiveControl(), f.edtSenha);
        // A wrong password leaves the dialog open, so the customer can try again.
        EXPECT_EQ(f.ModalResult(), mrNone);
        // Emptied first, since a field already holding four digits has no room for the new
        // password.
        f.edtSenha->Text("");
        f.edtSenha->Digitar("1234");
        f.edtSenha->PressionarTecla(VK_RETURN, {}, Char(13));
    });
    // The last Enter, on the right password, is what closes the dialog with mrOk. The fields keep
    // the card after that, for the save that follows.
    EXPECT_EQ(tela->ShowModal(), mrOk);
    EXPECT_EQ(tela->edtPromoId->Text(), "7");
    EXPECT_EQ(tela->edtCartao->Text(), "12345678901");
    EXPECT_EQ(tela->vVlDesconto, Currency::Ler("10"));
    // Shown again: nothing of the last card is left.
    ModalTeste::Registrar<TFrmVendas_Clie01PromoCart>([&](TFrmVendas_Clie01PromoCart& f) {
        EXPECT_EQ(f.edtPromoId->Text(), "");
        EXPECT_EQ(f.edtCartao->Text(), "");
        EXPECT_EQ(f.vVlDesconto, Currency());
        ModalTeste::Clicar(*f.BitBtn1);
    });
    // Cancelling after the reset leaves no card confirmed from the first showing.
    EXPECT_EQ(tela->ShowModal(), mrCancel);
}

// Inside the sale's save: a saved sale has the card redeemed, a sale rolled back never, and a card another
// order took first is refused without touching its redeemer.
TEST_F(PromoCart, MarcadoSoComAVendaSalva)
{
    EXPECT_TRUE(SalvarNaVenda("0100001", true));  // no card confirmed: nothing written
    EXPECT_EQ(Resgate(), "-|2000-01-01");
    Confirmado("12345678901");
    // DbSalvar succeeds but the sale is not committed, so the card must read as free again. The
    // next call repeats this through the query, to show that it writes in the same transaction.
    EXPECT_TRUE(SalvarNaVenda("0100001", false));
    EXPECT_EQ(Resgate(), "-|2000-01-01");
    EXPECT_TRUE(SalvarNaVenda("0100001", false, true));
    EXPECT_EQ(Resgate(), "-|2000-01-01");
    // The screen still holds the card after two sales that were rolled back, so the third attempt
    // can redeem it without typing it again.
    EXPECT_TRUE(SalvarNaVenda("0100001", true, true));
    EXPECT_EQ(Resgate(), "0100001|2026-03-14");
    EXPECT_TRUE(gravador.Caixas().empty());

    // The same card confirmed for another sale (another till) before the first was saved.
    EXPECT_FALSE(SalvarNaVenda("0100002", true));
    // Refused by query as by scope, and each refusal shows one box, hence the two counted below.
    EXPECT_FALSE(SalvarNaVenda("0100002", true, true));
    EXPECT_EQ(Resgate(), "0100001|2026-03-14");
    // Stops the test if there is no box, because the next check reads the last one.
    ASSERT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_NE(gravador.Ultima().texto.find("pelo pedido '0100001'"), std::string::npos) << gravador.Ultima().texto;

    // Once the sale is committed the card is let go: the next sale marks none.
    tela->Limpar();
    // True without a card, as a sale must be able to save when none was used.
    EXPECT_TRUE(SalvarNaVenda("0100003", true));
    EXPECT_EQ(Resgate(), "0100001|2026-03-14");
}

TEST_F(PromoCart, SemVendaEmTransacaoPropria)
{
    Confirmado("12345678901");
    tela->vVlDesconto = Currency::Ler("10");
    // This overload takes no scope: it commits by itself and, when it succeeds, clears the card
    // and the discount from the screen.
    EXPECT_TRUE(tela->DbSalvar("0100005", 7, "12345678901"));
    EXPECT_EQ(Resgate(), "0100005|2026-03-14");
    EXPECT_EQ(tela->edtPromoId->Text(), "");
    EXPECT_EQ(tela->vVlDesconto, Currency());
    // Nothing confirmed any more: true, nothing written.
    EXPECT_TRUE(tela->DbSalvar("0100006", 7, "12345678901"));
    EXPECT_EQ(Resgate(), "0100005|2026-03-14");
    // An already redeemed card: false, the first redeemer kept, the card still confirmed on the screen.
    Confirmado("22222222222");
    EXPECT_FALSE(tela->DbSalvar("0100006", 7, "22222222222"));
    EXPECT_EQ(Resgate("22222222222"), "0100009|2026-03-10");
    EXPECT_EQ(tela->edtCartao->Text(), "22222222222");
    // Typed again on the screen: refused as redeemed.
    core::TSqlFDQueryLocal q(core::SqlFD_ConexaoPrincipal());
    // The check sees the committed mark through another query and names the order that redeemed
    // the card.
    EXPECT_NE(PromoCart_Conferir(*q, "12345678901", "1234", Currency::Ler("80")).Mensagem.find("'0100005'"),
              std::string::npos);
}

} // namespace uFrmVendas_Clie01PromoCart_teste
