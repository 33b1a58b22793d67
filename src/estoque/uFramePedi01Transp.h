// uFramePedi01Transp.h - the frame of an order's transport data: the carrier (an expense supplier marked as
// carrier) with its search and register, and the vehicle plate. The host initialises it once, fills it after each
// load, validates it before its header save and saves it inside that save's transaction. The lookups and writes
// are the plain routines of uFramePedi01TranspRegras.
#pragma once
#include "estoque/uFramePedi01TranspRegras.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace estoque {

class TFramePedi01Transp : public TPanel {
public:
    explicit TFramePedi01Transp(TComponent* AOwner);

    void setInicializar(TForm* pChamadoPeloForm);
    void ControlesIni(const std::string& pCodTransp, const std::string& pTranspNome, const std::string& pPlaca);
    bool Valida();
    bool Salvar(TIBCTransaction& pTransacao, const std::string& pPedido);

    void edtCodTranspExit(TObject* Sender);
    void edtCodTranspKeyPress(TObject* Sender, Char& Key);
    void btnBuscaFornecedorClick(TObject* Sender);
    void BtnCadForn01Click(TObject* Sender);
    void edtPlacaEnter(TObject* Sender);
    void edtPlacaExit(TObject* Sender);
    void edtPlacaKeyPress(TObject* Sender, Char& Key);

    void LimparTransportador();
    void LimparTudo();
    bool ConferirTransportador(const std::string& pCodigo);
    bool ValidarTransportador();
    bool Valida_Placa();
    bool GravarPedi01Transp(TIBCQuery& pQuery);
    bool AuditarPedi01Transp(TIBCQuery& pQuery);

    TForm* vChamadoPeloForm = nullptr;
    std::string vPedido;
    std::string vCodTransp, vTranspNome, vPlaca;

    TLabel* lblTransportador;
    TLabel* lblPlaca;
    TEdit* edtCodTransp;
    TSpeedButton* btnBuscaFornecedor;
    TBitBtn* BtnCadForn01;  // a button the keyboard reaches too
    TPanel* pnlEdtTranspNome;
    TEdit* edtTranspNome;
    TEdit* edtPlaca;

private:
    TPedi01TranspDados Atual() const;
    TPedi01TranspDados Carregado() const;
    // Enter: the control after pControle in the hosting form's tab order.
    void FocarSeguinte(TWinControl* pControle);
};

} // namespace estoque
