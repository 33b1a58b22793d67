// uFrmVendas_F8Confim.h - "Reimpressão de Cupom": confirms the reprint of an order's fiscal document and, when the
// order has card-payment receipts, which of the document and the receipt to print.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace vendas {

class TFrmVendas_F8Confim : public TForm {
public:
    explicit TFrmVendas_F8Confim(TComponent* AOwner);
    ~TFrmVendas_F8Confim() override;

    std::string vPedido;
    bool vPossuiComprovanteTEF = false;
    bool vRespNFeNFCe = false, vRespTEF = false;

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* pnlBotoes;
    TBitBtn* btnOK;
    TBitBtn* btnCancelar;
    TLabel* lblMensagem;
    TGroupBox* gbDocumento;
    TCheckBox* cbDocumento_NFeNFCe;
    TCheckBox* cbDocumento_TEF;

    void FormShow(TObject* Sender);
    void btnOKClick(TObject* Sender);

private:
    void Habilitar();
};

extern TFrmVendas_F8Confim* FrmVendas_F8Confim;

// The question for pPedido over pChamador; true with the answers when confirmed, the dialog released after.
bool Vendas_F8Confim_Perguntar(TForm* pChamador, const std::string& pPedido, bool pPossuiComprovanteTEF,
                               bool& pNFeNFCe, bool& pTEF);

} // namespace vendas
