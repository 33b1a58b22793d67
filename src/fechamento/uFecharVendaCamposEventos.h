// uFecharVendaCamposEventos.h - the events of the full closing's header fields (seller, technician, customer,
// loyalty, payment document, boleto) and of its discount, campaign, rental and fiscal-menu controls, bound when
// their groups are made, on the screen f's entry points of the same names.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/vcl/Forms.h"
#include <initializer_list>

namespace fechamento {

template <class Tela> void FecharVenda_CamposEventosLigar(Tela& f)
{
    // The bonus and the granted credit take the discount's entry, exit and keys.
    for (auto* e : {f.edVlBonus, f.edtClie01VlConcedido}) {
        e->OnEnter = [&f](TObject* s) { f.edDescontoEnter(s); };
        e->OnExit = [&f](TObject* s) { f.edDescontoExit(s); };
        e->OnKeyPress = [&f](TObject* s, Char& k) { f.edDescontoKeyPress(s, k); };
    }
    f.btnPesqVend->OnClick = [&f](TObject* s) { f.btnPesqVendClick(s); };
    f.BtnRespTecnico->OnClick = [&f](TObject* s) { f.BtnRespTecnicoClick(s); };
    f.EdtRespTecnico->OnKeyPress = [&f](TObject* s, Char& k) { f.EdtRespTecnicoKeyPress(s, k); };
    f.EdtRespTecnico->OnExit = [&f](TObject* s) { f.EdtRespTecnicoExit(s); };
    f.Btn_CadastroCliente->OnClick = [&f](TObject* s) { f.Btn_CadastroClienteClick(s); };
    f.btnTefObtemCpf->OnClick = [&f](TObject* s) { f.btnTefObtemCpfClick(s); };
    f.TbFidelidade->OnClick = [&f](TObject* s) { f.TbFidelidadeClick(s); };
    f.cbxFormaDePagto->OnExit = [&f](TObject* s) { f.cbxFormaDePagtoExit(s); };
    f.cbxFormaDePagto->OnKeyPress = [&f](TObject* s, Char& k) { f.cbxFormaDePagtoKeyPress(s, k); };
    f.Edt_NumNota->OnKeyPress = [&f](TObject* s, Char& k) { f.Edt_NumNotaKeyPress(s, k); };
}

template <class Tela> void FecharVenda_DescontoEventosLigar(Tela& f)
{
    f.RG_AcrecimoDesconto->OnClick = [&f](TObject* s) { f.RG_AcrecimoDescontoClick(s); };
    f.edDesconto->OnChange = [&f](TObject* s) { f.edDescontoChange(s); };
    f.BtnDescPercParaValor->OnClick = [&f](TObject* s) { f.BtnDescPercParaValorClick(s); };
    f.cdsClie01Promo_TipoM.BeforePost = [&f](TDataSet& ds) { f.cdsClie01Promo_TipoMBeforePost(ds); };
    f.cdsClie01Promo_TipoM.AfterScroll = [&f](TDataSet& ds) { f.cdsClie01Promo_TipoMAfterScroll(ds); };
    // The grid uses the arrows and Delete itself: the form's preview steps aside while it has the focus.
    f.DBGrid1->OnEnter = [&f](TObject*) { f.KeyPreview(false); };
    f.DBGrid1->OnExit = [&f](TObject*) { f.KeyPreview(true); };
    f.DBGrid1->OnKeyDown = [&f](TObject* s, Word& k, TShiftState sh) { f.GeralKeyDown(s, k, sh); };
    f.EdtDataEventoIni->OnKeyPress = [&f](TObject* s, Char& k) { f.EdtDataEventoIniKeyPress(s, k); };
    f.EdtDataEventoFim->OnKeyPress = [&f](TObject* s, Char& k) { f.EdtDataEventoFimKeyPress(s, k); };
    f.EdtEntrKm->OnKeyPress = [&f](TObject* s, Char& k) { f.EdtEntrKmKeyPress(s, k); };
    f.EdtEntrEndereco->OnKeyPress = [&f](TObject* s, Char& k) { f.EdtEntrEnderecoKeyPress(s, k); };
    f.EdtEntrContato->OnKeyPress = [&f](TObject* s, Char& k) { f.EdtEntrContatoKeyPress(s, k); };
    f.EdtEntrFone->OnKeyPress = [&f](TObject* s, Char& k) { f.EdtEntrFoneKeyPress(s, k); };
    f.EdtEntrFone->OnEnter = [&f](TObject* s) { f.EdtEntrFoneEnter(s); };
    f.EdtEntrFone->OnExit = [&f](TObject* s) { f.EdtEntrFoneExit(s); };
    f.EdtEntrKm->OnExit = [&f](TObject* s) { f.EdtEntrKmExit(s); };
    f.SpeedButton1->OnClick = [&f](TObject* s) { f.SpeedButton1Click(s); };
    f.LblMenuFiscal->OnClick = [&f](TObject* s) { f.LblMenuFiscalClick(s); };
}

} // namespace fechamento
