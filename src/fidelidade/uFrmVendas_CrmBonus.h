// uFrmVendas_CrmBonus.h - "Campanha disponível": the CRM bonus campaigns that apply to the sale, one of which the
// operator confirms at the closing.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "fidelidade/WebServ.CrmBonus.Variaveis.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>

namespace fidelidade {

// A campaign date of the service: "null" is pHoje; 11 characters "yyyy-mon-dd" (month by name); otherwise
// "yyyy-mm-dd", with "hh:nn:ss" from the 12th character when the text has 19. 0 for an empty or unreadable text.
TDateTime CrmBonus_DataCampanha(const std::string& pTexto, TDateTime pHoje);

class TFrmVendas_CrmBonus : public TForm {
public:
    explicit TFrmVendas_CrmBonus(TComponent* AOwner);
    ~TFrmVendas_CrmBonus() override;

    // The campaigns shown over the calling form; true when the operator confirmed one. Without any,
    // "Não existe campanha disponível!" and false.
    bool AbrirCampanhaDisponivel(TForm* pChamadoPeloForm, const TWsCrmBonusResp_CampanhaDisponivel& pResp);
    // The Id of the current row (-1 with none).
    int CampanhaEscolhida();
    void setTipoReq(TCrmBonus_TipoReq t) { vTipoReq = t; }

    TCrmBonus_TipoReq vTipoReq = CrmBonus_CampanhaDisponivel;
    int vHeightMaxCampanhaDisponivel = 0, vWidthMaxCampanhaDisponivel = 0;
    TClientDataSet cdsCampanhaDisponivel;
    TDataSource* dsCampanhaDisponivel;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *Panel1, *pnlGrid, *pnlRodapeGrid;
    TLabel *lblPnlCaption, *lblMensagem, *LblRegistros;
    TNotebook* Notebook1;
    TDBGrid* DBGrid1;
    TSpeedButton* btnClose;
    TBitBtn *btnOK, *btnCancelar;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

private:
    void Preencher(const TWsCrmBonusResp_CampanhaDisponivel& pResp);
    std::unique_ptr<TDataSetModel> m_modelo;
};

} // namespace fidelidade
