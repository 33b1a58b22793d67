// uFrmProdEnvioaAnalise_RetornoConf.h - "Confirmação de retorno": the maker's answer for a return whose product went
// to analysis (repaired, not repaired, or store credit for the customer), and the reversal of such an answer under a
// supervisor's authorisation. The writes are uFrmProdEnvioaAnalise_RetornoDados'.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace estoque {

inline constexpr const char* cAnaliseEstornoPergunta = "Deseja realizar o\r\n\"Estorno de retorno\"?";

class TFrmProdEnvioaAnalise_RetornoConf : public TForm {
public:
    explicit TFrmProdEnvioaAnalise_RetornoConf(TComponent* AOwner);
    ~TFrmProdEnvioaAnalise_RetornoConf() override;

    // Set by the caller: the order and its gross amount; for the reversal also the answer code. The confirmation
    // leaves the code chosen here.
    std::string vPedido;
    Currency vPedi01Bruto;
    std::string vRespValor;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *pnlPrincipal;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TRadioButton *rbTipoRetornoProdutoDevolvido, *rbTipoRetornoCriarCredito;
    TGroupBox* gbTipoRetornoProdutoDevolvido;
    TRadioButton *rbTipoRetornoProdutoDevolvidoReparado, *rbTipoRetornoProdutoDevolvidoSemReparo;
    TBitBtn *btnOk, *btnCancelar;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void rbTipoRetornoClick(TObject* Sender);
    void btnOkClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);

    // Undoes the answer vRespValor of vPedido after a supervisor granted it, without showing the dialog; its
    // messages over pChamadoPeloForm. True when undone.
    bool RetornoEstorno(TForm* pChamadoPeloForm);
};

extern TFrmProdEnvioaAnalise_RetornoConf* FrmProdEnvioaAnalise_RetornoConf;

} // namespace estoque
