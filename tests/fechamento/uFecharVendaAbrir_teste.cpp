/*
 * Checks how the sale closing's fields are filled on opening, how a campaign is applied, and how a
 * saved sale is taken up again. The fixture builds real controls on an ownerless form and passes a
 * recorder in place of the screen's entry points. Tests therefore compare both the order of the
 * calls and the values left in the controls. The last two tests call free functions directly and
 * need neither form nor recorder.
 */
#include "fechamento/uFecharVendaAbrir.h"
#include "core/bibliotecaControles.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace fechamento;

namespace uFecharVendaAbrir_teste {

// Amounts are written as text with a decimal comma, such as "12,5".
Currency M(const char* v) { return Currency::Ler(v); }

// The screen's entry points as they were called, with the fields as each call found them.
class TelaGravada : public TFecharVendaEntradasDaTela {
public:
    // Keeps a reference, so the controls must outlive the recorder.
    explicit TelaGravada(TFecharVendaControles& c) : m_c(c) {}
    std::vector<std::string> chamadas;
    // The text is read at the moment of the call, so a code written to the field only after its
    // exit ran would show up here as the old one.
    void CodVendedorExit(TObject*) override { chamadas.push_back("vendedor " + m_c.CodVendedor->Text()); }
    bool ClienteResolver(TObject*) override
    {
        chamadas.push_back("cliente " + m_c.edCodClie->Text());
        return true;
    }
    bool CondicaoSelecionar(TObject*, const std::string& pCondicao) override
    {
        chamadas.push_back("condicao " + pCondicao);
        return true;
    }
    void Totais_Recalcular() override { chamadas.push_back("totais"); }
    void Troco_Calcular() override { chamadas.push_back("troco"); }
    void Condicao_PreencherUnica() override { chamadas.push_back("unica"); }
    void AcrecDesc_LabelAtualizar() override { chamadas.push_back("rotulo"); }
    void Cliente_CampoHabilitar(bool h) override { chamadas.push_back(h ? "cliente ligado" : "cliente desligado"); }
    // True means blocked here, while true means free in DescontoHabilitar; the recorded words keep
    // the two apart.
    void DescontoHabilitarPelaLoja(bool b) override { chamadas.push_back(b ? "desconto bloqueado" : "desconto"); }
    void DescontoHabilitar(bool h) override { chamadas.push_back(h ? "desconto livre" : "desconto preso"); }

private:
    TFecharVendaControles& m_c;
};

class AberturaDosCampos : public testing::Test {
protected:
    void SetUp() override
    {
        janela.reset(NovoForm<TForm>(nullptr));
        c.pnlForm = core::Controle_NaTela<TPanel>(janela.get(), 0, 30, cFecharVenda_Largura, 400);
        c.pnlCaption = core::Controle_NaTela<TPanel>(janela.get(), 0, 0, cFecharVenda_Largura, 30);
        c.lblPnlCaption = core::Controle_NaTela<TLabel>(c.pnlCaption, 4, 4, 300, 20);
        // The seller, customer and discount fields that the tests use are not created above; they
        // come from this call, which receives the panels already set.
        FecharVenda_Montar(c);
        // These globals outlive a test, so each SetUp resets them; otherwise the default customer
        // set by one test would be looked up in the next.
        shell::vLojaMod_frmEncomendas = false;
        shell::vPar_FixarVendedor0001 = false;
        shell::vPar_NaoMostraFormaPgtoNoFecha = false;
        shell::vCfg_Venda_CliPadrao.clear();
    }
    // Declared first so that it is destroyed last, after the recorder and the control set that
    // refer to its controls.
    std::unique_ptr<TForm> janela;
    TFecharVendaControles c;
    TFecharVendaCamposEstado e;
    TelaGravada tela{c};
};

TEST_F(AberturaDosCampos, PreVendaTomaCondicaoClienteEVendedorNessaOrdem)
{
    vendas::TQPlaca q;
    q.vQPlacaVENDEDOR = "0002";
    q.vQPlacaNOMEVEND = "ANA";
    q.vQPlacaCODFORN = "000010";
    q.vQPlacaCONDICAO = "003";
    q.vQPlacaFrete = M("5");
    q.vQPlacaDESCONTO = M("12,5");  // the discount carries the freight
    q.vQPlacaEntrEndereco = "RUA A";
    q.vQPlacaData = 46000;
    q.vQplacaIsEmpty = false;
    const struct { const char* tipoTela; const char* endereco; bool pedidoVazio; } casos[] = {
        {cTipoTela_VendaFrenteCaixa, "", true},       // the delivery is the rental hand-over's only
        {cTipoTela_LocacaoLocacao, "RUA A", false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tipoTela);
        tela.chamadas.clear();
        // Both rows share the controls and the state, so the address and the empty-order flag are
        // put back before each opening.
        c.EdtEntrEndereco->Text("");
        e.pForm_TipoTela = k.tipoTela;
        e.vPedi01IsEmpty = true;
        FecharVenda_CamposAbrir(c, e, tela, nullptr, &q, true);
        // Each entry carries the code just loaded, which proves the field was filled before its
        // exit ran.
        EXPECT_EQ(tela.chamadas, (std::vector<std::string>{"condicao 003", "cliente 000010", "vendedor 0002",
                                                           "totais", "unica"}));
        EXPECT_EQ(c.Vendedor->Text(), "ANA");
        EXPECT_EQ(c.VlFrete->Value(), M("5"));
        // 12,5 less the freight of 5 leaves 7,5, since the freight has its own field.
        EXPECT_EQ(c.edDesconto->Value(), M("7,5"));
        EXPECT_EQ(c.EdtEntrEndereco->Text(), k.endereco);
        // Only the rental row fills the address, and with it the order stops counting as empty.
        EXPECT_EQ(e.vPedi01IsEmpty, k.pedidoVazio);
    }
}

TEST_F(AberturaDosCampos, PadroesTomamSoOQueVeioPreenchido)
{
    shell::vCfg_Venda_CliPadrao = "000001";
    TWinControl* primeiro = FecharVenda_CamposAbrir(c, e, tela, nullptr, nullptr, false);
    // No seller and no condition: their exits are not run; the station's customer is looked up.
    EXPECT_EQ(tela.chamadas, (std::vector<std::string>{"cliente 000001", "totais", "unica"}));
    EXPECT_EQ(c.edCodClie->Text(), "000001");
    EXPECT_EQ(primeiro, c.CodVendedor);

    // Without the pre-sale module the sales screen's values stand in for the empty fields.
    tela.chamadas.clear();
    // The first opening left 000001 in the customer field; emptying it makes the default apply
    // again.
    c.CodVendedor->Text("");
    c.edCodClie->Text("");
    vendas::TQPlaca q;
    q.vQPlacaVENDEDOR = "0007";
    q.vQPlacaCONDICAO = "002";
    q.vQPlacaDESCRICAO = "DINHEIRO";
    e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto = M("3");
    FecharVenda_CamposAbrir(c, e, tela, nullptr, &q, false);
    // The seller comes first and the condition last here, the reverse of the pre-sale order. The
    // row brings no customer, so the station's default is used.
    EXPECT_EQ(tela.chamadas, (std::vector<std::string>{"vendedor 0007", "cliente 000001", "condicao 002", "totais",
                                                       "unica"}));
    // Takes the condition's description, not its code 002.
    EXPECT_EQ(e.sTipoDoc, "DINHEIRO");
    EXPECT_EQ(c.edDesconto->Value(), M("3"));  // the promotion campaign's discount stands in the field
}

TEST_F(AberturaDosCampos, CampanhaEscolhidaTravaClienteEDescontoComOLiquidoPago)
{
    c.TotalLiquido->Value(M("90"));
    FecharVenda_CampanhaAplicar(c, e, tela, 4, M("10"));
    EXPECT_EQ(e.vCliePromoId, 4);
    EXPECT_EQ(c.edDesconto->Value(), M("10"));
    // The recorder's totals step computes nothing, so the net stays at 90 and the paid amount must
    // equal it, not 80.
    EXPECT_EQ(c.VrPago->Value(), M("90"));
    EXPECT_FALSE(c.pnlRetornoPelaCampanha->Enabled());
    EXPECT_EQ(tela.chamadas, (std::vector<std::string>{"rotulo", "totais", "troco", "cliente desligado",
                                                       "desconto bloqueado"}));
}

TEST(FecharVenda_VendaGravadaRetomar, OutraVendaNaoEmiteODocumentoDaSalva)
{
    const struct { const char* pedido; int venda, atual; } casos[] = {
        {"", 1, 1},         // nothing saved by an earlier OK
        {"0100001", 1, 2},  // the sales screen is on another sale: that document is the resend's
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.pedido);
        TFecharVendaCamposEstado e;
        e.vPedidoGravado = k.pedido;
        e.vPedidoGravadoVenda = k.venda;
        e.vVendaSerie = k.atual;
        // A marker value: finding it unchanged shows that the order number was not handed back.
        std::string pedido = "antes";
        bool emitiu = false;
        EXPECT_EQ(FecharVenda_VendaGravadaRetomar(e, pedido, [&](const std::string&) { return emitiu = true; }),
                  mrNone);
        EXPECT_FALSE(emitiu);
        EXPECT_EQ(pedido, "antes");
        // The second row's leftover order is forgotten even though nothing was issued for it.
        EXPECT_EQ(e.vPedidoGravado, "");
    }
}

TEST(Cliente_CampanhaOferecer, SoComClienteQueNaoEhConsumidorFinal)
{
    EXPECT_TRUE(Cliente_CampanhaOferecer("000010", "JOAO"));
    // A code made only of blanks counts as no customer, even with a name present.
    EXPECT_FALSE(Cliente_CampanhaOferecer("  ", "JOAO"));
    EXPECT_FALSE(Cliente_CampanhaOferecer("000001", "CONSUMIDOR FINAL"));
}

} // namespace uFecharVendaAbrir_teste
