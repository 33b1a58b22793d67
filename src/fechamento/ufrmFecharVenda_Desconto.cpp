// ufrmFecharVenda_Desconto.cpp - the closing screen's discount/surcharge switch, percentage-to-value, marketing
// campaign list, rental and delivery fields, fiscal menu and the rating request. The rules live in
// uFecharVendaDesconto; these handlers read the boxes, call them and show the answer.
#include "fechamento/ufrmFecharVenda.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "fechamento/uFecharVendaCamposMontar.h"
#include "fechamento/uFecharVendaDesconto.h"
#include "fechamento/uFecharVendaRapidoBonus.h"
#include "fidelidade/WebServMobileAvaliador.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uRegistro.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPercParaValor.h"

namespace fechamento {

void TfrmFecharVenda::DescontoMontar()
{
    FecharVendaDesconto_Montar({*GroupBox1, *pnlEdDesconto, *pnlRetornoPelaCampanha, *pnlBotoes, *pnlLocacao,
                                *EdtEntrEndereco, *EdtEntrContato, *EdtEntrFone, *EdtEntrTaxaEntrega, *TaxaEntrega,
                                RG_AcrecimoDesconto, BtnDescPercParaValor, DBGrid1, edCampanhaVlVendaMin,
                                edCampanhaDesconto, LblMenuFiscal, SpeedButton1});
    m_campanhaGrade.Modelo = std::make_unique<TDataSetModel>(&cdsClie01Promo_TipoM);
    DBGrid1->Modelo(m_campanhaGrade.Modelo.get());
    m_campanhaGrade.Grade = DBGrid1;

    RG_AcrecimoDesconto->OnClick = [this](TObject* s) { RG_AcrecimoDescontoClick(s); };
    edDesconto->OnChange = [this](TObject* s) { edDescontoChange(s); };
    BtnDescPercParaValor->OnClick = [this](TObject* s) { BtnDescPercParaValorClick(s); };
    cdsClie01Promo_TipoM.BeforePost = [this](TDataSet& ds) { cdsClie01Promo_TipoMBeforePost(ds); };
    cdsClie01Promo_TipoM.AfterScroll = [this](TDataSet& ds) { cdsClie01Promo_TipoMAfterScroll(ds); };
    // The grid uses the arrows and Delete itself: the form's preview steps aside while it has the focus.
    DBGrid1->OnEnter = [this](TObject*) { KeyPreview(false); };
    DBGrid1->OnExit = [this](TObject*) { KeyPreview(true); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    EdtDataEventoIni->OnKeyPress = [this](TObject* s, Char& k) { EdtDataEventoIniKeyPress(s, k); };
    EdtDataEventoFim->OnKeyPress = [this](TObject* s, Char& k) { EdtDataEventoFimKeyPress(s, k); };
    EdtEntrKm->OnKeyPress = [this](TObject* s, Char& k) { EdtEntrKmKeyPress(s, k); };
    EdtEntrEndereco->OnKeyPress = [this](TObject* s, Char& k) { EdtEntrEnderecoKeyPress(s, k); };
    EdtEntrContato->OnKeyPress = [this](TObject* s, Char& k) { EdtEntrContatoKeyPress(s, k); };
    EdtEntrFone->OnKeyPress = [this](TObject* s, Char& k) { EdtEntrFoneKeyPress(s, k); };
    EdtEntrFone->OnEnter = [this](TObject* s) { EdtEntrFoneEnter(s); };
    EdtEntrFone->OnExit = [this](TObject* s) { EdtEntrFoneExit(s); };
    EdtEntrKm->OnExit = [this](TObject* s) { EdtEntrKmExit(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    LblMenuFiscal->OnClick = [this](TObject* s) { LblMenuFiscalClick(s); };
}

void TfrmFecharVenda::DescontoAbrir()
{
    // Back to "Desconto" without the click's focus move.
    auto clique = std::move(RG_AcrecimoDesconto->OnClick);
    RG_AcrecimoDesconto->OnClick = nullptr;
    RG_AcrecimoDesconto->ItemIndex(0);
    RG_AcrecimoDesconto->OnClick = std::move(clique);
    edMarketingDesconto->Value({});
    edCampanhaVlVendaMin->Value({});
    edCampanhaDesconto->Value({});
    pnlRetornoPelaCampanha->Enabled(true);
    LblMenuFiscal->Visible(vendas::Ganchos_PafEcfHomologado() && shell::vCfg_POSSUI_IF == "S");
}

// ---- discount and surcharge

void TfrmFecharVenda::RG_AcrecimoDescontoClick(TObject*)
{
    vLblAcrecDesc = AcrecDesc_Rotulo(RG_AcrecimoDesconto->ItemIndex());
    AcrecDesc_LabelAtualizar();
    Campo_Focar(pnlEdDesconto, true);
}

void TfrmFecharVenda::edDescontoChange(TObject*) { AcrecDesc_LabelAtualizar(); }

void TfrmFecharVenda::BtnDescPercParaValorClick(TObject*)
{
    double valor = edDesconto->Value().ToDouble();
    if (!vendas::PercParaValor_Abrir(this, valor, "", TotalBruto->Value().ToDouble()) || valor == 0)
        return;
    // Left at 0 and entered again: the new value is checked as a raise from 0 when the box is left.
    edDesconto->Value({});
    Campo_Focar(spOK, false);
    Campo_Focar(pnlEdDesconto, true);
    vOldValorNumerico = {};
    edDesconto->Value(Currency::DeDouble(valor));
    AcrecDesc_LabelAtualizar();
}

// ---- marketing campaign

void TfrmFecharVenda::cdsClie01Promo_TipoMBeforePost(TDataSet& DataSet) { Campanha_ColunasPreencher(DataSet); }

void TfrmFecharVenda::cdsClie01Promo_TipoMAfterScroll(TDataSet& DataSet)
{
    if (DataSet.ControlsDisabled() || DataSet.State() != dsBrowse || DataSet.IsEmpty())
        return;
    TCampanhaRolagemEntrada e = Campanha_RolagemEntrada(DataSet);
    edCampanhaVlVendaMin->Value(e.VlVendaMin);
    edCampanhaDesconto->Value(e.Desconto);
    e.ApenasUmPedido = !vendas::frmVendas || vendas::frmVendas->CdsPedi01SelApenasUmPedido(false);
    vClie01PromoCart_PromoId = -1;
    vClie01PromoCart_CartNro.clear();
    if (Campanha_PedeCartao(DataSet.FieldByName("Tipo").AsString()) &&
        !Campanha_CartaoPedir(this, vendas::frmVendas ? &vendas::frmVendas->vFrmVendas_Clie01PromoCart : nullptr,
                              TotalBruto->Value(), vClie01PromoCart_PromoId, vClie01PromoCart_CartNro)) {
        // No card: the discount and the totals stay as they were.
        vClie01PromoCart_PromoId = -1;
        vClie01PromoCart_CartNro.clear();
        return;
    }
    e.CliePromoId = vCliePromoId;
    e.Bruto = TotalBruto->Value();
    e.MarketingAtual = edMarketingDesconto->Value();
    e.Pago = VrPago->Value();
    e.Liquido = TotalLiquido->Value();
    const TCampanhaRolagem r = Campanha_Rolagem(e);
    edMarketingDesconto->Value(r.MarketingDesconto);
    if (r.Recalcular) {
        Totais_Recalcular();
        VrPago->Value(r.PagoCobria ? TotalLiquido->Value() : Currency());
        Troco_Calcular();
    }
    if (!r.GravarTotais || FPedido.empty() || !shell::DMMaster)
        return;
    TPedi01Totais t;
    t.Pedido = FPedido;
    t.Bruto = TotalBruto->Value();
    t.Desconto = Pedi01Totais_Desconto(vLblAcrecDesc, edDesconto->Value());
    t.Frete = VlFrete->Value();
    t.MarketingDesconto = edMarketingDesconto->Value();
    t.CreditoTroca = edTroca_CreditoDisponivel_Valor->Value();
    std::string erro;
    if (!Pedi01Totais_Gravar(shell::DMMaster->IBCTransaction_Venda, t, erro) && !erro.empty())
        core::Msg_ErroForm(this, "Falha gravar os dados:\r\n" + erro, {500, 220});
}

// ---- rental and delivery

void TfrmFecharVenda::EntregaEnter(TWinControl* pAtual, Char& Key)
{
    if (Key != Char(VK_RETURN))
        return;
    Key = 0;
    TWinControl* const ordem[] = {EdtDataEventoIni, EdtDataEventoFim, EdtEntrKm, EdtEntrTaxaEntrega,
                                  EdtEntrEndereco,  EdtEntrContato,   EdtEntrFone};
    bool depois = false;
    for (TWinControl* c : ordem) {
        if (depois && c->CanFocus()) {
            c->SetFocus();
            return;
        }
        depois = depois || c == pAtual;
    }
}

void TfrmFecharVenda::EdtDataEventoIniKeyPress(TObject*, Char& Key) { EntregaEnter(EdtDataEventoIni, Key); }

void TfrmFecharVenda::EdtDataEventoFimKeyPress(TObject*, Char& Key) { EntregaEnter(EdtDataEventoFim, Key); }

void TfrmFecharVenda::EdtEntrKmKeyPress(TObject*, Char& Key) { EntregaEnter(EdtEntrKm, Key); }

void TfrmFecharVenda::EdtEntrEnderecoKeyPress(TObject*, Char& Key) { EntregaEnter(EdtEntrEndereco, Key); }

void TfrmFecharVenda::EdtEntrContatoKeyPress(TObject*, Char& Key) { EntregaEnter(EdtEntrContato, Key); }

void TfrmFecharVenda::EdtEntrFoneKeyPress(TObject*, Char& Key)
{
    if (Key != Char(VK_RETURN))
        return;
    Key = 0;
    Campo_Focar(spOK, false);
}

void TfrmFecharVenda::EdtEntrFoneEnter(TObject*) { EdtEntrFone->Text(core::LimpaTelefone(EdtEntrFone->Text(), false)); }

void TfrmFecharVenda::EdtEntrFoneExit(TObject*)
{
    EdtEntrFone->Text(core::FormataTelefone(EdtEntrFone->Text(), false));
}

void TfrmFecharVenda::EdtEntrKmExit(TObject*) { TaxaEntrega_Calcular(); }

void TfrmFecharVenda::SpeedButton1Click(TObject*)
{
    const std::string codigo = Trim(edCodClie->Text());
    if (codigo.empty()) {
        core::Msg_ErroForm(this, "É necessario esclolher um cliente antes!!!", {500, 220});
        Campo_Focar(edCodClie, true);
        return;
    }
    if (!shell::DMMaster)
        return;
    const TEntregaDados d = EntregaDados_Ler(shell::DMMaster->Consulta, codigo);
    EdtEntrEndereco->Text(d.Endereco);
    EdtEntrContato->Text(d.Contato);
    EdtEntrFone->Text(d.Fone);
}

// ---- fiscal menu and rating

void TfrmFecharVenda::LblMenuFiscalClick(TObject*)
{
    if (shell::Registro().TemAcao("MenuFiscal"))
        shell::Registro().Executar("MenuFiscal", this);
}

bool TfrmFecharVenda::MobileAvaliador_Avalaliar(TForm* pChamadoPeloForm)
{
    // Rated at the till itself, or no device: nothing to send.
    if (!fidelidade::MobileAvaliador_Ativado() || fidelidade::MobileAvaliador_ModoLocal() == 1)
        return true;
    core::TPerguntasCaixas perguntas(pChamadoPeloForm ? pChamadoPeloForm : this);
    return fidelidade::MobileAvaliador_EnviarVenda(perguntas, FPedido,
                                                   edCliente->Text(), TotalLiquido->Value(),
                                                   Vendedor->Text());
}

} // namespace fechamento
