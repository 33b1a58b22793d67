// ufrmVendasFidelidadeRecibo.h - "Premiação por Fidelidade - Recibo": the receipt the customer, a manager and the
// cashier sign when loyalty bonuses are redeemed. The prize receipt (gift vouchers) as a report preview or receipt
// text, the discount receipt (a discount of a sale) as receipt text. A host: the redemption screen fills its
// fields, calls Imprimir and destroys it.
#pragma once
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace fidelidade {

// What a receipt prints.
struct TFidelidadeRecibo {
    std::string Cliente;  // code and name joined by a blank, at most 30 characters
    std::string Cartao;   // the loyalty card number
    Currency VlVndPorBonus, VlPorBonus, VlDosBonus;
    int QtDosBonus = 0;
};

// The four values as the receipts print them, padded on the left to 12, 9, 3 and 9 characters (longer texts
// whole).
struct TFidelidadeReciboTextos {
    std::string VlVndPorBonus, VlPorBonus, QtDosBonus, VlDosBonus;
};

// The code and name joined by a blank, cut to 30 characters.
std::string FidelidadeRecibo_Cliente(const std::string& pCodClie, const std::string& pNome);
TFidelidadeReciboTextos FidelidadeRecibo_Textos(const TFidelidadeRecibo& pRecibo);
// The store named in the declarations: the store's company name, or the profile ZUV's own.
std::string FidelidadeRecibo_NomeDaLoja();
// The store's city, ", " and the business date with the month's Portuguese name ("14 de Março de 2026").
std::string FidelidadeRecibo_LocalEData(TDateTime pDataHoje);
// The report's declaration.
std::string FidelidadeRecibo_DeclaracaoRelatorio(const TFidelidadeReciboTextos& pTextos);
// The text receipts' lines for the width, after the header lines given.
std::vector<std::string> FidelidadeRecibo_LinhasPremio(const TFidelidadeRecibo& pRecibo,
                                                       const TFidelidadeReciboTextos& pTextos,
                                                       std::vector<std::string> pCabecalho, int pLargura);
std::vector<std::string> FidelidadeRecibo_LinhasDesconto(const TFidelidadeReciboTextos& pTextos,
                                                         std::vector<std::string> pCabecalho, int pLargura);
// A text receipt (pPremio: the prize receipt, else the discount receipt) printed by the kind of station: NFC-e or
// SAT on the receipt printer, a fiscal-printer station as a management report, any other station nothing (true).
bool FidelidadeRecibo_ImprimirTexto(TForm* pForm, const TFidelidadeRecibo& pRecibo, bool pPremio);

class TfrmVendasFidelidadeRecibo : public TForm {
public:
    explicit TfrmVendasFidelidadeRecibo(TComponent* AOwner);
    ~TfrmVendasFidelidadeRecibo() override;

    // Filled by the caller.
    std::string vCliente;
    TLabel* LblCartFidelidade;
    TPanel* pnlFidelidade;  // "Programa de fidelizaçâo"
    TCurrencyEdit *edVl_VndPorBonus, *edVl_por_Bonus, *edQt_dos_Bonus, *edVl_dos_Bonus;
    TPanel* pnlBotoes;
    TBitBtn *btnOK, *btnCancelar;

    // Prepared by Imprimir.
    std::string vVl_VndPorBonus, vVl_Por_Bonus, vQt_Dos_Bonus, vVl_Dos_Bonus;

    // The prize receipt's report.
    TQuickRep* QuickRep1;
    TQRBand* TitleBand1;
    TQRImage* QRImage1;
    TQRMemo* QRMemoTitulo;
    TQRMemo* QRMemoDeclaracao;
    TQRLabel *QRLblLocalData, *QRLblCartao;
    TQRShape *QRShapeCliente, *QRShapeGerente, *QRShapeOperador;
    TQRLabel *QRLblCliente, *QRLblGerente, *QRLblOperador;

    // The discount receipt with the per-product variant, else the prize receipt (report with NFePrint_Drive 0,
    // else text). True when printed or previewed, or when the station prints no text receipts.
    bool Imprimir(TForm* pChamadoPeloForm);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);

private:
    TFidelidadeRecibo Recibo() const;
    void RelatorioPreparar();
};

} // namespace fidelidade
