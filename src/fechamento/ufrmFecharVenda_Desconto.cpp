// ufrmFecharVenda_Desconto.cpp - the closing screen's discount/surcharge switch, percentage-to-value, marketing
// campaign list, rental and delivery fields, fiscal menu and the rating request. The rules live in
// uFecharVendaDesconto, their steps on the controls in uFecharVendaValoresTela; these handlers call them.
#include "fechamento/ufrmFecharVenda.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaForms.h"
#include "fechamento/uFecharVendaAutorizacao.h"
#include "fechamento/uFecharVendaCamposEventos.h"
#include "fechamento/uFecharVendaCamposPassos.h"
#include "fechamento/uFecharVendaDesconto.h"
#include "fechamento/uFecharVendaExibicao.h"
#include "fechamento/uFecharVendaRapidoBonus.h"
#include "fechamento/uFecharVendaTelaValores.h"
#include "fechamento/uFecharVendaValidacao.h"
#include "fechamento/uFecharVendaValoresTela.h"
#include "shell/uRegistro.h"
#include "fechamento/uFecharVendaTelaDeVendas.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPercParaValor.h"

namespace fechamento {

void TfrmFecharVenda::DescontoMontar()
{
    // The model and its grid are stored before the events are linked, so a campaign handler linked
    // here finds m_campanhaGrade already filled.
    m_campanhaGrade.Modelo = FecharVenda_DescontoMontar(*this, cdsClie01Promo_TipoM);
    m_campanhaGrade.Grade = DBGrid1;
    FecharVenda_DescontoEventosLigar(*this);
}

TFecharVendaValoresTela TfrmFecharVenda::Valores()
{
    // The common hooks come first and the ones that need this form are set over them; taking the
    // common set later would wipe out the assignments below.
    TFecharVendaValoresGanchos g = FecharVenda_ValoresGanchos(*this);
    g.TotalBrutoCalcular = [this] { TotalBruto_Calcular(); };
    g.Focar = [this](TWinControl* pControle, bool pSelecionar) { return Campo_Focar(pControle, pSelecionar); };
    g.Frente = [this] { core::TrazJanelaParaFrente(this); };
    g.Visivel = [this] { return Visible(); };
    // The condition's code is read from the field at each call, so a condition changed after the
    // steps were built still counts.
    g.CondicaoDesconto = [this] {
        return Condicao_Desconto(FecharVendaTela_CondicaoDesconto(*this, CodCondicao->Text()));
    };
    // The screen waits while a supervisor is asked.
    g.Autorizador = [this] {
        // The waiting flag lives in the form because events arriving while the supervisor is asked
        // build their own Valores(), and those must see that an authorization is already running.
        return FecharVenda_Autorizador(this, FecharVenda_AutorizandoEspera(m_autorizando, [this](bool h) {
                                           TelaHabilitar(*this, h);
                                       }));
    };
    g.DescontoProdutosTeto = [] {
        // The totals pointer is null when the sales screen has none to give; the ceiling is then a
        // default Currency, zero.
        const vendas::TCupomTotais* t = FecharVenda_TotaisDaTelaDeVendas();
        return t ? t->TotalDoDescProdMax : Currency();
    };
    // No answer counts as a single order: an empty optional gives true, while a stored false stays
    // false.
    g.ApenasUmPedido = [] { return FecharVenda_ApenasUmPedido().value_or(true); };
    g.CartaoPedir = [this](Currency pBruto, int& pPromoId, std::string& pCartNro) {
        return Campanha_CartaoPedir(this, FecharVenda_PromoCartao(), pBruto, pPromoId, pCartNro);
    };
    // Whether the sales screen is open is evaluated here, once, unlike the hooks, which ask again
    // at each use. Build the steps anew for each event instead of keeping them.
    return TFecharVendaValoresTela(*this, *this, {FPedido, FecharVenda_TelaVendas().Aberta, m_abrindo, m_autorizando},
                                   std::move(g), m_perguntasValores);
}

// ---- discount and surcharge

void TfrmFecharVenda::RG_AcrecimoDescontoClick(TObject*) { Valores().AcrecimoDescontoEscolher(); }

void TfrmFecharVenda::edDescontoChange(TObject*) { AcrecDesc_LabelAtualizar(); }

void TfrmFecharVenda::BtnDescPercParaValorClick(TObject*)
{
    // The dialog starts from the discount now in the field. A refusal, or a value of 0 afterwards,
    // leaves the discount untouched, so this path does not clear one.
    double valor = edDesconto->Value().ToDouble();
    if (vendas::PercParaValor_Abrir(this, valor, "", TotalBruto->Value().ToDouble()) && valor != 0)
        Valores().DescontoPercParaValor(valor);
}

// ---- marketing campaign

void TfrmFecharVenda::cdsClie01Promo_TipoMBeforePost(TDataSet& DataSet) { Campanha_ColunasPreencher(DataSet); }

void TfrmFecharVenda::cdsClie01Promo_TipoMAfterScroll(TDataSet& DataSet) { Valores().CampanhaRolar(DataSet); }

// ---- rental and delivery

void TfrmFecharVenda::EdtDataEventoIniKeyPress(TObject*, Char& Key) { Valores().EntregaEnter(EdtDataEventoIni, Key); }

// The rental and delivery key handlers share one step and each names its own control, since Sender
// is ignored; a handler copied for a new field must change that name. Key goes by reference, so
// the step can alter it.
void TfrmFecharVenda::EdtDataEventoFimKeyPress(TObject*, Char& Key) { Valores().EntregaEnter(EdtDataEventoFim, Key); }

void TfrmFecharVenda::EdtEntrKmKeyPress(TObject*, Char& Key) { Valores().EntregaEnter(EdtEntrKm, Key); }

void TfrmFecharVenda::EdtEntrEnderecoKeyPress(TObject*, Char& Key) { Valores().EntregaEnter(EdtEntrEndereco, Key); }

void TfrmFecharVenda::EdtEntrContatoKeyPress(TObject*, Char& Key) { Valores().EntregaEnter(EdtEntrContato, Key); }

void TfrmFecharVenda::EdtEntrFoneKeyPress(TObject*, Char& Key) { Valores().EntregaEnter(EdtEntrFone, Key); }

// Works as a pair with the exit handler: while the field has focus its text is the cleaned form,
// so code reading it then must not expect the formatted number.
void TfrmFecharVenda::EdtEntrFoneEnter(TObject*) { EdtEntrFone->Text(core::LimpaTelefone(EdtEntrFone->Text(), false)); }

void TfrmFecharVenda::EdtEntrFoneExit(TObject*)
{
    EdtEntrFone->Text(core::FormataTelefone(EdtEntrFone->Text(), false));
}

// Calculated on leaving the field, not at each key, so typing 12 does not first work out a fee for
// 1.
void TfrmFecharVenda::EdtEntrKmExit(TObject*) { TaxaEntrega_Calcular(*this); }

void TfrmFecharVenda::SpeedButton1Click(TObject*) { Valores().EntregaDoCliente(); }

// ---- fiscal menu and rating

void TfrmFecharVenda::LblMenuFiscalClick(TObject*)
{
    // The action is looked up by name at each click; where none is registered under it, the click
    // does nothing.
    if (shell::Registro().TemAcao("MenuFiscal"))
        shell::Registro().Executar("MenuFiscal", this);
}

bool TfrmFecharVenda::MobileAvaliador_Avalaliar(TForm* pChamadoPeloForm)
{
    // The boxes belong to the calling form when there is one, otherwise to this screen. The values
    // sent are read from the controls, so the request must come before the close cleans them.
    core::TPerguntasCaixas perguntas(pChamadoPeloForm ? pChamadoPeloForm : this);
    return Avaliacao_Pedir(perguntas, FPedido, edCliente->Text(), TotalLiquido->Value(), Vendedor->Text());
}

} // namespace fechamento
