// uFrmSellVendaPeriodoNormal.h - the monthly summary screen: a period and a few filters, and one of the monthly
// summaries by the kind it is opened with (the caption, the filters shown and what OK does). The normal summary
// and its totals by area are built here; the other kinds' operations answer that they produced nothing.
#pragma once
#include "cadastros/uFrameTipoDocumento.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/sistema/DataHora.h"
#include "relatorios/AnaliseDeContas.h"
#include "relatorios/ResumoConsignado.h"
#include "relatorios/ResumoMensalSql.h"
#include "relatorios/uFrameArea.h"
#include <memory>
#include <string>
#include <vector>

class TDataSetModel;

namespace relatorios {

class TResumoNormal;
class TResumoPDV;
class TResumoPorVendedor;

enum TRelResumoMensal { rmNormal, rmPorVendedor, rmConsignado, rmFaltaDeBoleto, rmAnaliseDeContas, rmPDV,
                        rmTicketMedioPorDocumento, Rel_NDA };

inline constexpr const char* kResumoMensalSemInformacao = "Não existe informações para esse filtro!";

// The window caption of a kind ("" for Rel_NDA).
std::string ResumoMensal_Caption(TRelResumoMensal pKind);
// The month before the business date's: its first and last day.
void ResumoMensal_PeriodoPadrao(TDateTime pHoje, TDateTime& pData1, TDateTime& pData2);
// The month rule of the per-seller kind for a user with the right: each date within the business date's month.
// 0 when both are, else 1 (start) or 2 (end) with the message in pMensagem.
int ResumoMensal_ForaDoMes(TDateTime pHoje, TDateTime pData1, TDateTime pData2, std::string& pMensagem);
// The store of the layouts' company block: the first two characters of the store display as a two-digit
// number ("00" when they are none), the station's store when the display is blank.
std::string ResumoMensal_LojaDoCabecalho(const std::string& pLblLoja, const std::string& pLojaEstacao);

class TfrmSellVendaPeriodoNormal : public TForm {
public:
    explicit TfrmSellVendaPeriodoNormal(TComponent* AOwner);
    ~TfrmSellVendaPeriodoNormal() override;

    // Creates the screen into its global, sets the kind, shows it over the calling form with the shade and
    // destroys it.
    static void Abrir(TForm* pChamadoPeloForm, TRelResumoMensal pNomeRelatorio);

    TRelResumoMensal vNomeRelatorio = rmNormal;  // set before the screen is shown
    int vWidth_Max = 0, vHeight_Max = 0, vWidth_Min = 0, vHeight_Min = 0;
    bool vRmPDV_Bolinto = false;

    TPanel *pnlFiltro, *pnlBotoes, *pnlFiltroLoja_Novo, *pnlFiltroClie01, *pnlVendedor;
    TImage* imgBarra;
    TLabel *lblPeriodo, *lblAte;
    TDateEdit *Data1, *Data2;
    // The filters' labels: lbllojas, LblLojaCodList, LblLojaDetalhe, lblestoque, lblClientes, lblVendedores and
    // lblVendedorDetalhe are hidden and only shown text; the choices themselves are the code lists below.
    TLabel *lblLojaTitulo, *LblLoja, *lbllojas, *LblLojaCodList, *LblLojaDetalhe, *lblestoque;
    TLabel *lblClienteTitulo, *lblCliente, *lblClientes;
    TLabel *lblVendedorTitulo, *lblVendedor, *lblVendedores, *lblVendedorDetalhe;
    TBitBtn *btn_FiltroLoja, *btn_FiltroLojaApagar, *btn_FiltroLojaCliente, *btn_FiltroLojaClienteApagar,
        *btn_FiltroVend01, *btn_FiltroVend01Apagar;
    TFrameArea* FrameArea1;
    cadastros::TFrameTipoDocumento* FrameTipoDocumento1;
    TCheckBox *cbTotalPorArea, *cbAcumulado, *cbsExcelKewar, *cbResumido, *cbsExcel, *cbAgruparPorVendedor;
    TGroupBox *gbPedi01Tipo, *gbPedi01NF, *gbConsignadoStatus;
    TCheckBox *cbPedi01Tipo1, *cbPedi01TipoB, *cbPedi01NF_Sim, *cbPedi01NF_Nao, *cbConsStatusDevolvido,
        *cbConsStatusPendente;
    TBitBtn *btnOK, *btnCancelar;

    // The ticked codes behind the labels.
    std::vector<std::string> vLojas, vClientes, vVendedoresCodigos;

    // The normal summary's tables and layouts (ResumoNormal.h).
    TResumoNormal* ResumoNormalDados = nullptr;

    // -- the summary by seller's members
    // The summary by seller's tables, layout and workbook (ResumoPorVendedor.h).
    TResumoPorVendedor* ResumoPorVendedorDados = nullptr;

    // -- the point-of-sale summary's members
    // Its tables (ResumoPDV.h) and the grid page that shows them in place of the selection page.
    TResumoPDV* ResumoPDVDados = nullptr;
    TPanel *pnlGrade, *pnlBotoesGrade, *pnlLegenda;
    TPageControl* PageControl1;
    TTabSheet *tsSintetico, *tsAnalitico;
    TDBGrid *DBGrid2, *DBGrid3;
    TBitBtn *BtnExportarExcel, *btnCancelarGrid;
    std::unique_ptr<TDataSetModel> vPdvModeloLoja, vPdvModeloVend;
    TResumoMensalFiltro vPdvFiltro;  // the choice the grids show, for the workbook's heading
    // Builds the grid page (at creation), with the shoe and accessory columns only for their profile.
    void ResumoPDV_CriarPagina();
    // The grid page (true) or the selection page, the window sized to it.
    void ResumoPDV_MostrarPagina(bool pGrade);
    void btnCancelarGridClick(TObject* Sender);
    void BtnExportarExcelClick(TObject* Sender);
    void DBGrid2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // The workbook of the tab shown; false when it could not be written.
    bool PDV_ExportarExcel();

    // -- the consignment summary's members
    TResumoConsignado* ResumoConsignadoDados = nullptr;  // its tables and layout (ResumoConsignado.h)
    // The choice of the consignment kind's own controls, over the period and stores of pFiltro.
    TResumoConsignadoFiltro FiltroConsignado(const TResumoMensalFiltro& pFiltro) const;

    // -- the missing boletos' members
    // The check reads one store: OK goes on only when exactly one is chosen (a user kept to the station's store
    // has it); otherwise the message is shown and the store button has the focus.
    bool FaltaDeBoleto_ValidarLoja();

    // -- the account analysis' members
    TAnaliseDeContas* AnaliseDeContasDados = nullptr;  // its table and layout (AnaliseDeContas.h)

    // -- the average ticket's members
    // Its table and layout (TicketMedioPorDocumento.h), made at the first run and owned by the screen.
    class TTicketMedioPorDocumento* TicketMedioDados = nullptr;

    // -- the Kewar store summary's members
    class TResumoKewar* ResumoKewarDados = nullptr;  // its table and workbook (ResumoKewar.h)

    // -- end of the kinds' members

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btn_FiltroLojaClick(TObject* Sender);
    void btn_FiltroLojaApagarClick(TObject* Sender);
    void btn_FiltroLojaClienteClick(TObject* Sender);
    void btn_FiltroLojaClienteApagarClick(TObject* Sender);
    void btn_FiltroVend01Click(TObject* Sender);
    void btn_FiltroVend01ApagarClick(TObject* Sender);

    // The order kinds and documents the screen's boxes admit on the orders of pAlias (hidden boxes: defaults).
    std::string FiltroPedi01Tipo(const std::string& pAlias) const;
    std::string FiltroPedi01NF(const std::string& pAlias) const;
    // The per-seller kind, for a user with the right, refuses dates outside the business date's month (the
    // message shown, the focus on the date).
    bool ValidarPeriodoDoMes();
    void AjustarTamanhoDaTela();
    // What the controls say, for the summaries.
    TResumoMensalFiltro Filtro() const;

    // One operation per kind: true when it produced its report.
    bool ResumoMensal_Emitir(const TResumoMensalFiltro& pFiltro);
    bool ResumoNormal(const TResumoMensalFiltro& pFiltro);
    bool ResumoNormal_Gerar(const TResumoMensalFiltro& pFiltro);
    bool TotalPorArea_Gerar(const TResumoMensalFiltro& pFiltro);
    bool ResumoKewar_GerarExcel(const TResumoMensalFiltro& pFiltro);
    bool ResumoPorVendedor(const TResumoMensalFiltro& pFiltro);
    bool ResumoPDV_Emitir(const TResumoMensalFiltro& pFiltro);
    bool ResumoConsignado_Emitir(const TResumoMensalFiltro& pFiltro);
    bool FaltaDeBoleto_Emitir(const TResumoMensalFiltro& pFiltro);
    bool AnaliseDeContas_Emitir(const TResumoMensalFiltro& pFiltro);
    bool TicketMedioPorDocumento_Emitir(const TResumoMensalFiltro& pFiltro);

private:
    void LimparFiltroLoja();
    bool PeriodoValido();
};

extern TfrmSellVendaPeriodoNormal* frmSellVendaPeriodoNormal;

} // namespace relatorios
