// ufrmSelVendaZuvBoleto.h - the missing boleto check of the monthly summary screen: per seller of one store, the
// boleto numbers missing from his sequence in a period. The sequence starts after the highest number he used on his
// last day before the period and ends at the highest number he used in it. A report form, never shown: the screen
// makes it, runs the check and previews its one-page report.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <map>
#include <string>
#include <vector>

namespace relatorios {

inline constexpr const char* kBoletoTitulo = "Boletos que faltaram no período";
// The screen's refusal when its store choice is not one store.
inline constexpr const char* kFaltaDeBoletoUmaLoja = "Selecione uma única loja para verificar a falta de boletos!";
// A seller's list stops here: a mistyped huge number would otherwise ask for every number up to it.
inline constexpr int kBoletoMaxFaltando = 100000;

// One seller's expected range and the numbers missing from it, in the table's order.
struct TBoletoVendedor {
    std::string Vendedor;
    int NumNotaIni = 0, NumNotaFin = 0;
    std::vector<int> Faltando;
};

// The missing numbers of each range: the numbers from NumNotaIni to NumNotaFin that pUsados (each seller's numbers
// of the period) lacks; a range without numbers of the period (NumNotaFin 0) or empty is skipped.
void Boleto_Faltando(std::vector<TBoletoVendedor>& pVendedores,
                     const std::map<std::string, std::vector<int>>& pUsados);
// The report's text: per seller with missing numbers "Vendedor: " + code and a line break, then the numbers in nine
// digits separated by " / ", a line break after every ninth; two line breaks between sellers.
std::string Boleto_Texto(const std::vector<TBoletoVendedor>& pVendedores);

class TfrmSelVendaZuvBoleto : public TForm {
public:
    explicit TfrmSelVendaZuvBoleto(TComponent* AOwner);
    ~TfrmSelVendaZuvBoleto() override;

    TClientDataSet CdsBoletoFaltando;       // Vendedor, NumNotaIni, NumNotaFin
    TClientDataSet CdsBoletoFaltandoLista;  // Vendedor, NumNota
    int vQtBol = 0;                         // size of the range under test
    TQuickRep* QuickRep1 = nullptr;         // Letter portrait, one band
    TQRLabel* QRLbl_tiltulo = nullptr;
    TQRLabel* QRLbl_boletos = nullptr;

    // Fills both tables and both labels for the store pLoja and the days pDataIni to pDataFim; pIBCQuery is lent
    // by the caller and read in one read-only transaction. False only when a read failed.
    bool VerificaFaltaDeBoletos(TIBCQuery& pIBCQuery, const std::string& pLoja, TDateTime pDataFim,
                                TDateTime pDataIni);
};

extern TfrmSelVendaZuvBoleto* frmSelVendaZuvBoleto;

} // namespace relatorios
