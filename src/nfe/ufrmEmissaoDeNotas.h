// ufrmEmissaoDeNotas.h - "Emissão de notas": the note number of an order and its NOTA01 row, given before the
// order's NF-e is built. The callers create the form without showing it, call NovoNumero and GravarNota01 and
// release it; the rules live in TEmissaoDeNotas, which tests call without the form.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace nfe {

// The note state of one order, drawn and written on the main data module's connection and sale transaction.
class TEmissaoDeNotas {
public:
    std::string c_numero;  // note number, at least 6 digits with leading zeros
    std::string c_cfop, c_uf, c_codarea;
    std::string c_placa;   // 7 characters, upper case; empty unless the caller sets it
    Currency c_baseicms, t_icms, c_baseicmsST, t_icmsST;
    Currency ValorDoPedido;
    // The message of the last refusal of GravarNota01 (the system's own text), empty after a success.
    std::string vMensagem;

    // The order row in the main data module's Pedi01 (read in the sale transaction); false without it.
    bool AbrirPedi01(const std::string& pPedido);
    // Opens the order and sets c_numero: "000001" in a preview, else the next value of the store's generator
    // "GEN_NOTA" + store, drawn in the sale transaction. A store without such a generator raises Exception.
    void NovoNumero(const std::string& pPedido, bool pPrevia);
    // The generator of the numbering store ("GEN_NOTA01" ...): the store parameter when the switch is on, else
    // the station's store; empty for a store code outside 01..60.
    static std::string GeradorDaLoja();

    enum TResultado { grGravado, grRecusado, grSemCfop };
    // Checks the UFs, sets the CFOP, updates the order and, outside a preview, inserts its NOTA01 row, all in
    // the sale transaction: committed together (with retention) or rolled back together. grRecusado with
    // vMensagem for a refused check or a refused write (a key violation), grSemCfop when no CFOP was found.
    TResultado Gravar(const std::string& pPedido, bool pPrevia);

    // The fallback CFOP of an order whose items carry none, by area code and whether the recipient is in the
    // store's UF.
    static std::string CfopPadrao(const std::string& pCodArea, bool pTemNF, bool pMesmaUF);
};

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
