// uFrmVenda_EPharmaWeb.h - "ePharma": in its query mode the cashier types the pre-authorisation number; in its
// administrative mode the price list and the day closing are sent to the plug-in. Made by its module when an
// operation needs it and freed when it ends.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <cstdint>
#include <string>

namespace farmacia {

class TDmEPharmaWeb;

enum TFrmVenda_EPharmaWeb_Tela { teADM, teConsulta04, docNda };

class TFrmVenda_EPharmaWeb : public TForm {
public:
    explicit TFrmVenda_EPharmaWeb(TComponent* AOwner);
    ~TFrmVenda_EPharmaWeb() override;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TNotebook* Notebook1;  // pages "ADM" and "Consulta04"
    TLabel* lblAutorizacao;
    TEdit* EdtNumAuroricacao;
    TBitBtn *btnTabelaDePrecosEnviar, *btnFechamentoEnviar, *btnAdmSair, *btnOK, *btnCancelar;

    // The module the administrative buttons work with (DmEPharmaWeb unless set).
    TDmEPharmaWeb* Modulo = nullptr;

    // The mode: its caption, page and buttons.
    void setTela(TFrmVenda_EPharmaWeb_Tela pTela);
    TFrmVenda_EPharmaWeb_Tela vTelaSel = docNda;
    // The number typed, once the screen closed with OK.
    int64_t getAutorizacao() const { return parAutorizacao; }
    int64_t parAutorizacao = 0;
    // The authorisation as typed, spaces removed, once the screen closed with OK.
    std::string Autorizacao() const { return vAutorizacaoTexto; }

    void FormShow(TObject* Sender);
    void FormKeyPress(TObject* Sender, Char& Key);
    void btnOKClick(TObject* Sender);
    void btnTabelaDePrecosEnviarClick(TObject* Sender);
    void btnFechamentoEnviarClick(TObject* Sender);

private:
    TDmEPharmaWeb* ModuloAtual() const;
    std::string vAutorizacaoTexto;
};

extern TFrmVenda_EPharmaWeb* FrmVenda_EPharmaWeb;

} // namespace farmacia
