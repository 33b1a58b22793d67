#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "core/bibliotecaTransacao.h"
#include "shell/MestreDeTeste.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

using namespace fidelidade;

namespace uFrmVendas_Clie01PromoCart_teste {

// The card is marked inside the sale's transaction: a saved sale has it redeemed, a sale rolled back never.
class PromoCart : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        mestre->Escrever("insert into CLIE01_PROMOCART (PROMOID, CARTNRO, CARTSENHA) values (7, '12345678901', '1234')");
        tela.reset(NovoForm<TFrmVendas_Clie01PromoCart>(nullptr));
    }
    void TearDown() override
    {
        tela.reset();
        ComOsMestres::TearDown();
    }
    bool Salvar(bool confirmar)
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        const bool ok = tela->DbSalvar(t.Query(), "0100001", 7, "12345678901");
        return ok && (!confirmar || t.Confirmar());
    }
    std::string Resgate()
    {
        return mestre->Ler("select coalesce(RESGATEPEDIDO, '-') || '|' || coalesce(cast(RESGATEDATA as date), "
                           "'2000-01-01') from CLIE01_PROMOCART");
    }
    std::unique_ptr<TFrmVendas_Clie01PromoCart> tela;
};

TEST_F(PromoCart, MarcadoSoComAVendaSalva)
{
    const struct {
        const char *promo, *cartao;
        bool confirmar;
        const char* resgate;
    } casos[] = {
        {"", "", true, "-|2000-01-01"},                       // no card confirmed: nothing written
        {"7", "12345678901", false, "-|2000-01-01"},          // the sale rolled back: the card stays free
        {"7", "12345678901", true, "0100001|2026-03-14"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resgate);
        tela->edtPromoId->Text(c.promo);
        tela->edtCartao->Text(c.cartao);
        EXPECT_TRUE(Salvar(c.confirmar));
        EXPECT_EQ(Resgate(), c.resgate);
    }
    // Once the sale is committed the card is let go: the next sale marks none.
    tela->Limpar();
    mestre->Escrever("update CLIE01_PROMOCART set RESGATEPEDIDO=null, RESGATEDATA=null");
    EXPECT_TRUE(Salvar(true));
    EXPECT_EQ(Resgate(), "-|2000-01-01");
}

} // namespace uFrmVendas_Clie01PromoCart_teste
