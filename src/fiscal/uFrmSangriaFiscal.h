// uFrmSangriaFiscal.h - the cash supply and withdrawal screen, and the plain class that records the operation:
// a PEDI01 row of its own type, registered on the fiscal printer or printed as a voucher.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <optional>
#include <string>
#include <vector>

namespace fiscal {

// The operation of the screen; docNda outside an opening.
enum TFrmSangriaFiscal_Tela { docSuprimento, docSangria, docNda };

// A payment document that the screen offers (TIPO_DOC active and shown in sales).
struct TSangriaFiscalDocumento {
    std::string Codigo, Descricao;
    int TpDoc = 0;
};

// One operation as typed: kind 0 supply, 1 withdrawal.
struct TSangriaFiscalOperacao {
    int Tipo = 0;
    std::string Tpg, Descricao, Observacao;
    Currency Valor;
    // The business date and the time "hh:mm:ss" of the operation.
    TDateTime Data = 0;
    std::string Hora;
};

// What refuses an operation: the message and the field that takes the focus back.
enum class TSangriaFiscalCampo { Documento, Valor };
struct TSangriaFiscalRecusa {
    std::string Mensagem;
    TSangriaFiscalCampo Campo;
};

class TSangriaFiscalRegras {
public:
    explicit TSangriaFiscalRegras(TIBCConnection& pBanco) : m_banco(pBanco) {}
    // QryTipo_Doc: the active payment documents shown in sales, by code.
    std::vector<TSangriaFiscalDocumento> Documentos();
    // A document chosen and an amount above zero.
    static std::optional<TSangriaFiscalRecusa> Conferir(const TSangriaFiscalOperacao& pOperacao);
    // The row written, the operation registered (SangriaFiscal_Registrar), and only then the row committed: a
    // refused registration leaves no row. pPedido gets the order number; false when not registered or not saved.
    bool Gravar(TForm* pForm, const TSangriaFiscalOperacao& pOperacao, std::string& pPedido);

private:
    bool PedidoExiste(const std::string& pPedido);
    TIBCConnection& m_banco;
};

// Registers the operation on the fiscal printer (a withdrawal always in "DINHEIRO"), or prints its voucher on an
// NFC-e or SAT station; true when done, or at once on a station with neither.
bool SangriaFiscal_Registrar(TForm* pForm, int pTipo, const std::string& pDescricao, const std::string& pUsuario,
                             const std::string& pObservacao, Currency pValor, const std::string& pHora,
                             TDateTime pData);
// The voucher's lines in the receipt markup, pLargura characters wide.
std::string SangriaFiscal_Comprovante(TForm* pForm, int pTipo, const std::string& pDescricao,
                                      const std::string& pUsuario, const std::string& pObservacao, Currency pValor,
                                      const std::string& pHora, TDateTime pData, int pLargura);

class TFrmSangriaFiscal : public TForm {
public:
    explicit TFrmSangriaFiscal(TComponent* AOwner);
    ~TFrmSangriaFiscal() override;

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* pnlRodape;
    TPanel* pnlSangria;
    TLabel* lblTipoDoc;
    TDBLookupComboBox* DBLookupTipoDoc;
    TLabel* lblValor;
    TCurrencyEdit* eValor;
    TLabel* lblObs;
    TEdit* edtObs;
    TSpeedButton* btnOK;
    TSpeedButton* btnCancelar;

    // Set by SangriaFiscal_Abrir.
    TFrmSangriaFiscal_Tela vCaixaOperacao = docNda;
    // The documents of the list, in its order.
    std::vector<TSangriaFiscalDocumento> vDocumentos;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void GeralKeyPress(TObject* Sender, Char& Key);
    void pnlCaptionMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void eValorChange(TObject* Sender);

    // The operation as the controls hold it.
    TSangriaFiscalOperacao Operacao() const;
};

extern TFrmSangriaFiscal* FrmSangriaFiscal;

// The supply (0) or withdrawal (1) screen, modal over the calling form; another kind is refused with a message.
void SangriaFiscal_Abrir(TForm* pChamadoPeloForm, int pTipo);

} // namespace fiscal
