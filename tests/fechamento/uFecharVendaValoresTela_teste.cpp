// The full closing's money fields on its real controls, without the screen: the hooks the screen sets are
// recorded, the totals recomputed by the closing's own routines.
#include "fechamento/uFecharVendaValoresTela.h"
#include "ControlesDeTeste.h"
#include "core/bibliotecaControles.h"
#include "fechamento/uFecharVendaTelaValores.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace uFecharVendaValoresTela_teste {

Currency M(const char* t) { return Currency::Ler(t); }

// Keeps the texts told; answers yes.
class PerguntasGravadas final : public core::TPerguntas {
public:
    std::vector<std::string> avisos;
    void Informacao(const std::string& t, core::TCaixa) override { avisos.push_back(t); }
    void Advertencia(const std::string& t, core::TCaixa) override { avisos.push_back(t); }
    void Erro(const std::string& t, core::TCaixa) override { avisos.push_back(t); }
    bool Confirmacao(const std::string&, core::TCaixa) override { return true; }
    bool ConfirmacaoBase(const std::string&, bool, bool, core::TCaixa) override { return true; }
    bool ConfirmacaoImpresso(const std::string&, core::TCaixa) override { return true; }
    core::TMyButtons Personalizada(core::TDovrMsgDlgType, const std::string&, core::TMyButtons padrao,
                                   const core::TDynamicMyButtons&, const core::TDynamicStringArray&,
                                   core::TCaixa) override
    {
        return padrao;
    }
};

// The screen's controls laid out on a window, its kept state beside them, a gross of 100,00.
struct Tela : TFecharVendaControles, TFecharVendaCamposEstado {};

class FecharVendaValoresTela : public ::testing::Test {
protected:
    Tela t;
    ControlesDeTeste::TJanelaDosControles tela{t, t.cdsClie01Promo_TipoM};
    PerguntasGravadas perguntas;
    std::vector<std::string> focos;  // the controls the steps gave the keyboard to
    int recalculos = 0;
    std::string pedido;

    void SetUp() override
    {
        t.vBrutoComDiariaMaisTaxas = M("100");
        t.TotalBruto->Value(M("100"));
        Recalcular();
        t.VrPago->Value(M("100"));
    }
    void Recalcular()
    {
        ++recalculos;
        TFecharVendaDinheiro d = FecharVendaTela_Dinheiro(t);
        Totais_Recalcular(d);
        FecharVenda_TotaisMostrar(t, d);
    }
    TFecharVendaValoresTela Valores(bool pAutorizando = false)
    {
        TFecharVendaValoresGanchos g;
        g.TotalBrutoCalcular = [] {};
        g.TotaisRecalcular = [this] { Recalcular(); };
        g.RotuloAtualizar = g.Frente = [] {};
        g.TrocoCalcular = [this] { t.Troco->Value(t.VrPago->Value() - t.TotalLiquido->Value()); };
        g.Focar = [this](TWinControl* c, bool) { return focos.push_back(c->Name()), true; };
        g.Autorizador = [] { return TFecharVendaAutorizador{}; };
        g.DescontoProdutosTeto = [] { return Currency(); };
        return TFecharVendaValoresTela(t, t, {pedido, false, false, pAutorizando}, std::move(g), perguntas);
    }
};

TEST_F(FecharVendaValoresTela, PagoAbaixoDoLiquidoViraDescontoOuVoltaAoLiquido)
{
    const struct {
        const char* caso;
        bool descontoUsavel;
        const char *pago, *pagoDepois, *desconto, *troco;  // troco empty: not recomputed
        std::vector<std::string> focos, avisos;
    } casos[] = {
        {"the difference becomes the discount, checked when its box is left", true, "90", "90", "10", "",
         {"edDesconto"}, {}},
        {"no discount box: the net is paid, told with the screen's captions", false, "90", "100", "0", "0",
         {"VrPago"}, {"O \"Valor Recebido\" não pode ser inferior ao \"Vr Líquido\"!"}},
        {"paid above the net: the change", true, "120", "120", "0", "20", {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        t.edDesconto->Value({});
        t.pnlEdDesconto->Enabled(c.descontoUsavel);
        focos.clear();
        perguntas.avisos.clear();
        t.VrPago->Value(M(c.pago));
        Valores().VrPagoExit();
        EXPECT_EQ(t.VrPago->Value(), M(c.pagoDepois));
        EXPECT_EQ(t.edDesconto->Value(), M(c.desconto));
        if (*c.troco)
            EXPECT_EQ(t.Troco->Value(), M(c.troco));
        EXPECT_EQ(focos, c.focos);
        EXPECT_EQ(perguntas.avisos, c.avisos);
    }
}

// The prompt of a supervisor disables the screen, which moves the focus out of the box being checked: those exits
// change nothing.
TEST_F(FecharVendaValoresTela, SaidasDuranteAAutorizacaoNaoFazemNada)
{
    t.edDesconto->Value(M("10"));
    t.VlFrete->Value(M("5"));
    t.VrPago->Value(M("50"));
    const int antes = recalculos;
    TFecharVendaValoresTela v = Valores(true);
    v.edDescontoExit();
    v.VlFreteExit();
    v.VrPagoExit();
    EXPECT_EQ(recalculos, antes);
    EXPECT_EQ(t.VrPago->Value(), M("50"));
    EXPECT_TRUE(focos.empty());
    EXPECT_TRUE(perguntas.avisos.empty());
    // Once it is over, the freight's exit recomputes and the paid value follows the net.
    Valores().VlFreteExit();
    EXPECT_EQ(t.TotalLiquido->Value(), M("95"));
    EXPECT_EQ(t.VrPago->Value(), M("95"));
}

TEST_F(FecharVendaValoresTela, EnterNosCamposDaEntrega)
{
    t.pnlLocacao->Visible(true);
    const struct {
        TWinControl* de;
        Char tecla;
        const char* para;  // the control with the keyboard after, or the one given to the hook
        bool consumida;
    } casos[] = {
        {t.EdtEntrKm, Char(VK_RETURN), "EdtEntrEndereco", true},  // past the computed fee
        {t.EdtEntrContato, Char(VK_RETURN), "EdtEntrFone", true},
        {t.EdtEntrFone, Char(VK_RETURN), "spOK", true},           // the last one: to OK
        {t.EdtEntrKm, Char('5'), "EdtEntrKm", false},             // other keys are the field's
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.de->Name());
        focos.clear();
        c.de->SetFocus();
        Char tecla = c.tecla;
        Valores().EntregaEnter(c.de, tecla);
        EXPECT_EQ(tecla == Char(0), c.consumida);
        EXPECT_EQ(focos.empty() ? tela.janela.ActiveControl()->Name() : focos.back(), c.para);
    }
}

} // namespace uFecharVendaValoresTela_teste
