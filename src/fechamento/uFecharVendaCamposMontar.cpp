// uFecharVendaCamposMontar.cpp
#include "fechamento/uFecharVendaCamposMontar.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include <initializer_list>
#include <string>

namespace fechamento {

// Builds, at run time, the controls that the closing screen adds to panels it already has, then
// sets hints on its search buttons. Each building function receives a struct of references:
// existing controls are adjusted in place, and the address of most new ones goes back through a
// reference to the screen's own pointer, so the screen can use those pointers only after the call.
// The const on the struct does not prevent this, since it covers the references and not what they
// refer to. The hint function creates nothing, so its five buttons must exist before it is called.
void FecharVendaCampos_Montar(const TFecharVendaCamposMontagem& m)
{
    m.RespTecnico.Width(62);
    m.BtnRespTecnico = core::Controle_Nomeado<TBitBtn>(&m.Grupo, "BtnRespTecnico", 214, 40, 24, 24);
    m.BtnRespTecnico->Caption("...");
    m.BtnRespTecnico->TabStop(false);
    m.Fidelidade = core::Controle_Nomeado<TBitBtn>(&m.Direita, "TbFidelidade", 4, 296, 104, 30);
    m.Fidelidade->Caption("Fidelidade");
    m.Fidelidade->TabStop(false);
    m.TefObtemCpf = core::Controle_Nomeado<TBitBtn>(&m.Direita, "btnTefObtemCpf", 112, 296, 104, 30);
    m.TefObtemCpf->Caption("CPF no Pin-pad");
    m.TefObtemCpf->TabStop(false);
    // Lies over the pin-pad button's place (114 to 214 inside 112 to 216, both at top 296), so
    // only one of the two can be seen properly at a time.
    m.VlBonus = core::Controle_Nomeado<TCurrencyEdit>(&m.Direita, "edVlBonus", 114, 296, 100, 24);
    m.VlBonus->Visible(false);
    m.VlBonus->Enabled(false);
    // Below the customer's buttons: shown while the customer has a granted credit.
    m.VlConcedidoRotulo = core::Controle_Nomeado<TLabel>(&m.Direita, "lblClie01VlConcedido", 4, 370, 110, 16);
    m.VlConcedidoRotulo->Caption("Vl. concedido");
    m.VlConcedido = core::Controle_Caixa<TCurrencyEdit>(&m.Direita, "edtClie01VlConcedido", 114, 366, 100, 24, true);
    // The starting state is set by hand because the handler below runs only when the value
    // changes.
    for (TControl* c : std::initializer_list<TControl*>{m.VlConcedidoRotulo, m.VlConcedido})
        c->Visible(false);
    // The handler outlives this call while m may not, so it captures copies of the two pointers
    // and not m itself.
    TLabel* rotulo = m.VlConcedidoRotulo;
    TCurrencyEdit* valor = m.VlConcedido;
    m.VlConcedido->OnChange = [rotulo, valor](TObject*) {
        // Zero and negative values hide both controls: 0.01 shows them, 0.00 hides them again.
        const bool mostrar = valor->Value() > Currency();
        rotulo->Visible(mostrar);
        valor->Visible(mostrar);
    };
    m.CodClie.MaxLength(14);
    m.NumNota.MaxLength(9);
}

void FecharVendaDesconto_Montar(const TFecharVendaDescontoMontagem& m)
{
    m.AcrecimoDesconto = core::Controle_Nomeado<TRadioGroup>(&m.Grupo, "RG_AcrecimoDesconto", 290, 250, 230, 34);
    m.AcrecimoDesconto->Columns(2);
    // The order of the items fixes their indexes: 0 is the discount, 1 the surcharge. The
    // selection below must come after them.
    m.AcrecimoDesconto->Items().Add("Desconto");
    m.AcrecimoDesconto->Items().Add("Acrescimo");
    m.AcrecimoDesconto->ItemIndex(0);
    m.AcrecimoDesconto->Visible(false);

    m.EdDesconto.Width(96);
    m.DescPercParaValor = core::Controle_Nomeado<TBitBtn>(&m.Grupo, "BtnDescPercParaValor", 248, 160, 24, 24);
    m.DescPercParaValor->Caption("%");
    m.DescPercParaValor->Hint("Converter % para valor");
    m.DescPercParaValor->ShowHint(true);
    m.DescPercParaValor->TabStop(false);

    // The campaign panel: its heading, the grid and the current row's minimum sale and discount.
    TPanel* p = &m.Campanha;
    auto* titulo = core::Controle_Nomeado<TLabel>(p, "lblRetornoPelaCampanha", 10, 4, 136, 70);
    // Keeps the fixed width, so the text wraps and ends at 146, before the grid that starts at
    // 150.
    titulo->AutoSize(false);
    titulo->WordWrap(true);
    titulo->Caption("Qual canal de \"Marketing\" \r\ntrouxe o cliente até a loja?");
    m.CampanhaGrade = core::Controle_Nomeado<TDBGrid>(p, "DBGrid1", 150, 0, 240, 110);
    core::DBGrid_AdicionaColuna(m.CampanhaGrade, "Nome", "Canal de Marketing", 210, true);
    // Leaving the list by Tab never moves to another campaign.
    m.CampanhaGrade->TabNasCelulas(false);
    // This column starts at 400, clear of the grid's right edge at 390; each box lies 18 below the
    // top of its caption.
    auto* l = core::Controle_NaTela<TLabel>(p, 400, 4, 120, 16);
    l->Caption("Venda mínima");
    m.CampanhaVlVendaMin = core::Controle_Caixa<TCurrencyEdit>(p, "edCampanhaVlVendaMin", 400, 22, 120, 24, true);
    l = core::Controle_NaTela<TLabel>(p, 400, 52, 120, 16);
    l->Caption("Desconto");
    m.CampanhaDesconto = core::Controle_Caixa<TCurrencyEdit>(p, "edCampanhaDesconto", 400, 70, 120, 24, true);

    m.MenuFiscal = core::Controle_Nomeado<TLabel>(&m.Botoes, "LblMenuFiscal", 150, 16, 100, 18);
    m.MenuFiscal->Caption("Menu fiscal");
    m.MenuFiscal->Font().Color(clBlue);
    m.MenuFiscal->Visible(false);

    // The rental panel's captions and limits; the fees are computed, never typed.
    m.EntrEndereco.Width(340);
    m.EnderecoCliente = core::Controle_Nomeado<TSpeedButton>(&m.Locacao, "SpeedButton1", 494, 56, 26, 24);
    m.EnderecoCliente->Caption("...");
    m.EnderecoCliente->Hint("Endereço do cliente");
    m.EntrEndereco.MaxLength(50);
    m.EntrContato.MaxLength(50);
    m.EntrFone.MaxLength(11);
    m.EntrTaxaEntrega.Enabled(false);
    m.TaxaEntrega.Enabled(false);
}

namespace {
// Quotes inside the text are not doubled, so it suits fixed display words like the ones below.
std::string Aspas(const std::string& pTexto) { return "'" + pTexto + "'"; }
} // namespace

void FecharVenda_DicasDosBotoes(const TFecharVendaDicas& b, bool pCrmBonus)
{
    b.Vendedor.Hint("Pesquisar " + Aspas("Vendedor"));
    b.Cliente.Hint("Pesquisar " + Aspas("Cliente"));
    b.Condicao.Hint("Pesquisar " + Aspas("Condição de pagto"));
    b.Cadastro.Hint("Cadastro de " + Aspas("Cliente"));
    b.Saldo.Hint(pCrmBonus ? "Programa CRM Bonus" : "Consulta o saldo de um CPF no programa \"Giver\"!");
    // A hint's text alone is not enough: the control shows it only with ShowHint on.
    for (TBitBtn* botao : {&b.Vendedor, &b.Cliente, &b.Condicao, &b.Cadastro, &b.Saldo})
        botao->ShowHint(true);
}

} // namespace fechamento
