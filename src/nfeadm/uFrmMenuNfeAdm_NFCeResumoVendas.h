// uFrmMenuNfeAdm_NFCeResumoVendas.h - the day-by-day summary of one store's authorised NFC-e or CF-e sales and
// returns over a period, printed on the station's receipt printer.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace nfeadm {

// relNda: no report.
enum TFrmMenuNfeAdm_NFCeResumoVendasTela { relNFCe, relSAT, relNda };

inline constexpr const char* kResumoVendasSemDados = "Não existem informações para gerar esse relatório!";

// The report: its statement, the rows per store and day, the text and the print.
class TNFCeResumoVendas {
public:
    TNFCeResumoVendas();
    TVirtualTable cdsResumoTotaisPorDia;

    // The statement of the kind (":LOJA", ":DATA1", ":DATA2" bound).
    static std::string Sql(TFrmMenuNfeAdm_NFCeResumoVendasTela pRelatorio);
    // The rows of the store and period, emptied first; false without any (a failing read is told by the SQL
    // routines and counts as none).
    bool Carregar(TIBCConnection& pConexao, TFrmMenuNfeAdm_NFCeResumoVendasTela pRelatorio, const std::string& pLoja,
                  TDateTime pData1, TDateTime pData2);
    // The printed lines of the rows held, in the width of the station's receipt printer (48 when it has none).
    std::vector<std::string> Linhas(TForm* pForm, TFrmMenuNfeAdm_NFCeResumoVendasTela pRelatorio,
                                    const std::string& pLoja, TDateTime pData1, TDateTime pData2);
    // One table line: the label, the amount, the count and the word in columns of the widths (text cut to its
    // column), each after a blank, two blanks first.
    static std::string Linha(const std::string& pRotulo, const std::string& pValor, const std::string& pQuantidade,
                             const std::string& pPalavra, const int (&pLarguras)[4]);
    // The four column widths for the line width: 14, 12, 6, 9, the first one narrowed until a line fits.
    static void Larguras(int pLargura, int (&pLarguras)[4]);

    enum TResultado { Impresso, SemDados, NaoImpresso };
    // Loads, then prints the text once on the receipt printer (its retries and question included).
    TResultado Executar(TForm* pForm, TIBCConnection& pConexao, TFrmMenuNfeAdm_NFCeResumoVendasTela pRelatorio,
                        const std::string& pLoja, TDateTime pData1, TDateTime pData2);
};

class TFrmMenuNfeAdm_NFCeResumoVendas : public TForm {
public:
    explicit TFrmMenuNfeAdm_NFCeResumoVendas(TComponent* AOwner);
    ~TFrmMenuNfeAdm_NFCeResumoVendas() override;

    TFrmMenuNfeAdm_NFCeResumoVendasTela vRelatorio = relNda;
    TNotebook* Notebook1;  // page "Selecao"
    TDateEdit *Data1, *Data2;
    TComboBox* ComboLOJA;  // "01" to "60"
    TPanel* pnlBotoes;
    TImage* Image1;
    TSpeedButton *btnOK, *btnCancelar;
    TNFCeResumoVendas vResumo;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
};

extern TFrmMenuNfeAdm_NFCeResumoVendas* FrmMenuNfeAdm_NFCeResumoVendas;

// Creates the dialog for the kind, shows it modally over the owner without the shade and always releases it.
void NFCeResumoVendas_Abrir(TForm* pOwner, TFrmMenuNfeAdm_NFCeResumoVendasTela pRelatorio);

} // namespace nfeadm
