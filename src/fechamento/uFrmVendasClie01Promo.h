// uFrmVendasClie01Promo.h - "Promoção por campanha": the customer's discount campaigns of the day, opened on the
// one giving the most; the closing and the quick closing take the campaign confirmed here.
#pragma once
#include "fechamento/uFecharVendaCliente.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace fechamento {

class TFrmVendasClie01Promo : public TForm {
public:
    explicit TFrmVendasClie01Promo(TComponent* AOwner);
    ~TFrmVendasClie01Promo() override;

    // Id, Nome, DataIni, DataFim, VlVendaMin, Tipo, Desconto, lkDesconto, VlDesconto.
    TVirtualTable cdsClie01_Promo;
    TCurrencyEdit *edtVlVenda, *edtVlBcDesc;
    TLabel *lblMensagem, *LblRegistros;
    TDBGrid* DBGrid1;
    TBitBtn *btnOK, *btnCancelar;

    // Appends a campaign with its shown discount for the discount base.
    void Adicionar(TClie01Promo p);
    void btnOKClick(TObject* Sender);

private:
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TFrmVendasClie01Promo* FrmVendasClie01Promo;

// The customer's campaign chosen for the sale: true only when the operator confirmed one (pId its Id, pDesconto
// its value); pId -1 and pDesconto 0 otherwise. With pMostrarNenhuma a customer without campaigns is told so.
bool Clie01Promo_Escolher(TForm* pChamadoPeloForm, const std::string& pCodClie, int& pId, Currency pVlVenda,
                          Currency pVlBcDesc, Currency& pDesconto, bool pMostrarNenhuma);

} // namespace fechamento
