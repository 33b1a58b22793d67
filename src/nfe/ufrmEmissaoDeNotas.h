// ufrmEmissaoDeNotas.h - "Emissão de notas": the form over the note rules of uEmissaoDeNotas (TEmissaoDeNotas),
// which the document roads and the tests call without it.
#pragma once
#include "nfe/uEmissaoDeNotas.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace nfe {

class TfrmEmissaoDeNotas : public TForm, public TEmissaoDeNotas {
public:
    explicit TfrmEmissaoDeNotas(TComponent* AOwner);
    ~TfrmEmissaoDeNotas() override;

    TPanel* pnlBarra = nullptr;
    TImage* imgBarra = nullptr;
    TEdit* edPlaca = nullptr;
    TEdit* edCarga = nullptr;
    TBitBtn *btnImprimir = nullptr, *btnPedidos = nullptr, *btnPesquisa = nullptr, *btnProdutos = nullptr,
            *btnSair = nullptr;

    // Gravar with its messages: a refusal shows vMensagem (error, 500 by 220) and answers false; a missing
    // CFOP shows "Houve uma falha ao recuperar o CFOP" and abandons the caller's action (EAbort).
    bool GravarNota01(const std::string& pPedido, bool pPrevia);

    void FormShow(TObject* Sender);
    void btnImprimirClick(TObject* Sender);
    void edPlacaKeyPress(TObject* Sender, Char& Key);
    void edCargaKeyPress(TObject* Sender, Char& Key);
};

extern TfrmEmissaoDeNotas* frmEmissaoDeNotas;

} // namespace nfe
