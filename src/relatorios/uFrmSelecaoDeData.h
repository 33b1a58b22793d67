// uFrmSelecaoDeData.h - the period-selection dialog "Relatório": a period, the stores and the store groups, then
// the cancelled-sales list or the monthly totals per store (the store totals, the movement by payment document
// with the cash balance and, when asked, the cancellation summary) previewed; the dialog stays open for another.
#pragma once
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "relatorios/FiltroRelatorio.h"
#include <optional>
#include <string>
#include <vector>

namespace relatorios {

class TRelatVendasCanceladas;
class TRelatVendasPorTipoDeDoc;
class TRelatResumoDiarioDespesas;

// The report the dialog prints; the menu passes 2 for the cancelled sales and 3 for the totals by store.
enum TRelFrmSelecaoDeDataTela { rsRelCanceladas = 2, rsTotalizadoCaixa = 3 };

// What the dialog's controls say: the period, the ticked stores (else the ticked groups) and the two options.
struct TSelecaoDeDataEscolha {
    TDateTime DataIni = 0, DataFim = 0;
    TFiltroRelatorio Filtro;
    bool MostrarFundoDeCaixa = false;
    bool MostrarCancelamentos = false;
};

// The whole month before pHoje.
void SelecaoDeData_PeriodoPadrao(TDateTime pHoje, TDateTime& pDataIni, TDateTime& pDataFim);
// The station's store when the user is kept to it (module "ResumodoDiaPorOperador"); empty otherwise.
std::optional<std::string> SelecaoDeData_LojaFixa();
// The store-picker's condition on LOJA01 for the ticked groups ("COD_GRUPOLOJA in (1, 2)"), made from their
// numbers only; empty without groups.
std::string SelecaoDeData_CondicaoGrupos(const std::vector<int>& pGrupos);

// The cancelled-sales list of the choice, with the items of every order: the ticked stores only (groups never
// apply), dated by the cancellation; true with rows.
bool SelecaoDeData_AbrirCanceladas(const TSelecaoDeDataEscolha& pEscolha, TRelatVendasCanceladas& pCanceladas);
// The datasets of the monthly totals: the store totals, the cancellation summary when asked (else left closed),
// the sales pages, the cash float when asked (else its total 0), the vouchers and the expenses, which the cash
// balance then deducts.
void SelecaoDeData_AbrirTotalizado(const TSelecaoDeDataEscolha& pEscolha, TRelatVendasCanceladas& pCanceladas,
                                   TRelatVendasPorTipoDeDoc& pTipoDoc, TRelatResumoDiarioDespesas& pDespesas);
// Every dataset of the monthly totals closed; the store totals emptied.
void SelecaoDeData_FecharTotalizado(TRelatVendasCanceladas& pCanceladas, TRelatVendasPorTipoDeDoc& pTipoDoc);
// The reports of the monthly totals' composite, in print order: the store totals (its title and period set), the
// movement page and the cash balance, and last the cancellation summary when it has rows.
std::vector<TQuickRep*> SelecaoDeData_Relatorios(const TSelecaoDeDataEscolha& pEscolha,
                                                 TRelatVendasCanceladas& pCanceladas,
                                                 TRelatVendasPorTipoDeDoc& pTipoDoc);

inline constexpr const char* kSelecaoDeDataSemDados = "Não existe dados para esse relatório";

class TfrmSelecaoDeData : public TForm {
public:
    explicit TfrmSelecaoDeData(TComponent* AOwner);
    ~TfrmSelecaoDeData() override;

    // The report of this run, set by SelecaoDeData_Abrir.
    TRelFrmSelecaoDeDataTela vRelatorio = rsRelCanceladas;

    TPanel *pnlFiltro, *pnlBotoes;
    TImage* imgBarra;
    TNotebook* Notebook1;
    TDateEdit *pData1, *pData2;
    // The group panel: the shown choice, its condition as the picker writes it (shown nowhere, never in SQL)
    // and the chosen names.
    TPanel* pnlGrupo;
    TLabel *lblLojaGrupo, *lblLojaGrupos, *LblSelecaoLojaGrupos;
    TSpeedButton *btnFiltroGrupo, *btnLimparGrupo;
    // The store panel: the shown choice and its condition as the picker writes it.
    TPanel* pnlLoja;
    TLabel *LblLoja, *lbllojas;
    TSpeedButton *btnFiltroLoja, *btnLimparLoja;
    TCheckBox *cbMostrarFundoDeCaixa, *cbMostrarCancelamentos;
    TBitBtn *btnOK, *btnCancelar;
    TQRCompositeReport* QRCompositeReport1;

    // The expenses report of the monthly totals (with the global report forms of the cancelled sales and of the
    // sales by payment document), from the first showing to the closing.
    TRelatResumoDiarioDespesas* RelatResumoDiarioDespesas = nullptr;

    // The codes behind the labels: what reaches the statements.
    std::vector<std::string> vLojas;
    std::vector<int> vGrupos;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnFiltroGrupoClick(TObject* Sender);
    void btnLimparGrupoClick(TObject* Sender);
    void btnFiltroLojaClick(TObject* Sender);
    void btnLimparLojaClick(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void QRCompositeReport1AddReports(TObject* Sender);

    // The choice as the controls hold it (check the period first with PeriodoValido).
    TSelecaoDeDataEscolha Escolha() const;
    // Each date is one and the start is not after the end; else the message, the focus on that date, false.
    bool PeriodoValido();

private:
    void Ajustar();
    void Dispor();
    void LiberarRelatorios();
    void RelatorioCanceladas(const TSelecaoDeDataEscolha& pEscolha);
    void RelatorioTotalizado(const TSelecaoDeDataEscolha& pEscolha);
    TSelecaoDeDataEscolha m_composto;  // the choice the composite is collecting for
};

extern TfrmSelecaoDeData* frmSelecaoDeData;

// The dialog for the report, modal over the calling form without the shade, released afterwards.
void SelecaoDeData_Abrir(TForm* pChamadoPeloForm, TRelFrmSelecaoDeDataTela pRelatorio);

} // namespace relatorios
