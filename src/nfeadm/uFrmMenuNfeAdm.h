// uFrmMenuNfeAdm.h - the fiscal-document administration screen "Funções administrativas para NFe" (or "... para
// SAT"): a store's issued NF-e and NFC-e, or its CF-e, searched into the list of MenuNfeAdmLista, coloured by
// state, ticked and handed to the actions. The rules of the screen (colours, icons, which operation takes which
// row, the layout of each mode, the selection) are the plain routines below; the form reads its controls, calls
// them and shows their answer.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Graphics.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

class TDataSet;

namespace core {
class TGradeLigada;
}

namespace nfeadm {

// The documents the screen administers; docNda: no mode (outside an opening).
enum TFrmMenuNfeAdm_Tela { docNFeNFCe, docSAT, docNda };

class TMenuNfeAdmLista;
struct TMenuNfeAdmRecusa;

// ---------------------------------------------------------------- the rules of the screen

// Row text colours (blue-green-red values) and the bars' background.
inline constexpr TColor kCorNaoEnviada = TColor(0x0000FF);     // not sent, or sent in contingency
inline constexpr TColor kCorSemStatus = TColor(0x008000FF);    // authorised without a status text
inline constexpr TColor kCorComCartaCorrecao = TColor(0x008000);
inline constexpr TColor kCorCancelada = TColor(0x008080);
inline constexpr TColor kCorBarras = TColor(0x00FFF9E8);

// One list row as the rules read it.
struct TMenuNfeAdmLinha {
    std::string Pedido, Numero, Modelo, Loja;
    std::string Cancelado = "N", Xml_Exist = "N", XmlDest_Exist = "N", XmlStatus;
    int QtCartaDeCorrecao = 0, QtNota01Status = 0;
    bool Checar = false;
    bool XmlNFAutorizada = false;  // the row's XML carries an authorisation protocol (cStat 100 or 150)

    bool Autorizado() const { return XmlDest_Exist == "S"; }
    bool SemStatus() const;
    // The current record of the list.
    static TMenuNfeAdmLinha Ler(TDataSet& CdsNota01);
};

// The row's text colour; pCorPadrao is the colour of the cell without a state (SAT mode keeps it).
TColor MenuNfeAdm_CorDoTexto(TFrmMenuNfeAdm_Tela pTela, const TMenuNfeAdmLinha& pLinha, TColor pCorPadrao);

// The icon cells of DBGrid1.
enum class TMenuNfeAdmIcone { StatusHistorico, Descartar, Imprimir, WhatsApp };
// The icon's active picture. The same answer guards the status-history, discard and WhatsApp clicks.
bool MenuNfeAdm_IconeAtivo(TFrmMenuNfeAdm_Tela pTela, TMenuNfeAdmIcone pIcone, const TMenuNfeAdmLinha& pLinha,
                           bool pWhatsAppAtivo);
// The icon column of a field name of DBGrid1; false for any other column.
bool MenuNfeAdm_ColunaIcone(const std::string& pCampo, TMenuNfeAdmIcone& pIcone);

// The operations of the screen and the document states each one takes.
enum class TMenuNfeAdmOperacao {
    CartaCorrecao, InutilizarNumero, Descartar, ApagarNaoAprovada, RemoverXmlSemAssinatura, Resolver,
    DanfeImprimir, DanfeEnviar, XmlExportar, PdfExportar, WhatsApp, StatusHistorico, ExtratoSat
};
// Whether a row in that state is one the operation runs for (ticked or current as the operation takes it); the
// counts of a selection (one NF-e for a letter, none authorised for a print) are the operation's own.
bool MenuNfeAdm_OperacaoNaLinha(TMenuNfeAdmOperacao pOperacao, TFrmMenuNfeAdm_Tela pTela,
                                const TMenuNfeAdmLinha& pLinha, const std::string& pLojaEstacao,
                                bool pWhatsAppAtivo);

// What each mode shows.
struct TMenuNfeAdmLayout {
    std::string Caption, Label4;
    bool RodapeNFeNFCE = false, EmailFrame = false, PdfFrame = false, DanfeImprimir = false, NFeNFCe = false,
         NFCe = false, Diversos = false, NumInutilizados = false, Splitter = false, SAT = false;
    std::vector<std::string> ColunasSemLargura;  // DBGrid1 columns set to width 0
};
TMenuNfeAdmLayout MenuNfeAdm_Layout(TFrmMenuNfeAdm_Tela pTela);

// "" without rows, "1 registro", else the count and " registros".
std::string MenuNfeAdm_QtRegistros(int pQuantidade);

// The screen's width: SAT mode the limit; NF-e mode the grid's visible columns, the splitter, the voided-number
// panel and 60, at most the limit.
int MenuNfeAdm_Largura(TFrmMenuNfeAdm_Tela pTela, int pColunas, int pSplitter, int pNumInutilizados, int pMaximo);

// The heights the correction-letter panel passes through from pAtual to pAlvo: steps of 5 while more than 4
// away, of 1 after that.
std::vector<int> MenuNfeAdm_AlturasDoPainel(int pAtual, int pAlvo);

// Selection. Ticks or unticks the current row (edit and post, so the counters follow); the row's new state.
bool MenuNfeAdm_AlternarChecar(TDataSet& CdsNota01);
// Every row the current filter shows set to pChecar, the current record put back.
void MenuNfeAdm_MarcarTodas(TDataSet& CdsNota01, bool pChecar);

// ---------------------------------------------------------------- the screen

class TFrmMenuNfeAdm : public TForm {
    // First: the tables below are its own.
    std::unique_ptr<TMenuNfeAdmLista> m_lista;

public:
    explicit TFrmMenuNfeAdm(TComponent* AOwner);
    ~TFrmMenuNfeAdm() override;

    // The current mode, set by MenuNfeAdm_Abrir.
    TFrmMenuNfeAdm_Tela vTelaSel = docNda;
    int vHeightMax = 0, vWidthMax = 0;
    int vPnlCartaDeCorrecaoHeight = 0;

    TMenuNfeAdmLista& Lista() { return *m_lista; }
    TVirtualTable& CdsNota01;
    TVirtualTable& CdsNota01Hist_CC;
    TVirtualTable& CdsNota01Hist_IN;
    TDataSource *dsNota01, *dsNota01Hist_CC, *dsNota01Hist_IN;

    // top bar
    TPanel* Panel2;
    TImage* Image1;
    TRadioGroup* RGLoja;
    TLabel* lbLoja;
    TComboBox* ComboLOJA;
    TCheckBox* SF;
    TSpeedButton *btnPesquisar, *btnSair;
    TLabel* Lbl_QtRegistos;
    // filter bar
    TPanel *PnlFiltroAdic, *PnlFiltroData, *PnlFiltroNota;
    TComboBox* cbFiltroDataIntevaloTipo;
    TDateEdit *Data1, *Data2;
    TLabel *lblVendaAte, *Label4;
    TEdit *EdtNotaIni, *EdtNotaFim;
    // tab bar and in-memory filters
    TPanel* pnlSelMenuTela;
    TSpeedButton *btnTelaPrincipal, *btnTelaInutilizacao;
    TPanel *pnlFiltroNFeNFCeEnvio, *pnlFiltroParticNome, *pnlFiltroValor;
    TCheckBox *cbFiltroNFe_Contingencia, *cbFiltroNFe_Cancelada, *cbFiltroNFe_Ativa, *cbFiltroNFe_AtivaComCC,
        *cbFiltroNFe_AtivaSemCC;
    TEdit* edtFiltroParticNome;
    TCurrencyEdit *edtFiltroValorIni, *edtFiltroValorFim;
    // page
    TNotebook* Notebook1;
    TPanel *Panel1, *Panel7, *pnlmsg;
    TImage* Image3;
    TLabel* LblDOCe;
    TCheckBox* cbMarcarTodas;
    TDBGrid* DBGrid1;
    TPopupMenu* PopupMenu1;
    TMenuItem *Menu_Nota01_Delete, *Menu_XmlDest_Remover;
    TPanel *PnlCartaDeCorrecao, *PnlCartaDeCorrecaoCab;
    TImage* Image2;
    TLabel* LblCartaCorracao;
    TDBGrid* DBGrid2;
    TPanel* pnlRodapeNFeNFCeTotal;
    TSpeedButton* BtnExportarExcel_CdsNota01;
    TPanel *pnlSumVlLiquido55, *pnlSumVlLiquido59, *pnlSumVlLiquido65, *pnlSumVlLiquido, *pnlSumVlLiquidoCancel,
        *pnlSumVlLiquidoContigencia;
    TCurrencyEdit *edtSumVlLiquido55, *edtSumVlLiquido59, *edtSumVlLiquido65, *edtSumVlLiquido,
        *edtSumVlLiquidoCancel, *edtSumVlLiquidoContigencia;
    TPanel *pnlRodapeNFeNFCE, *PnlLegenda;
    TLabel *lblLegendaNaoEnviada, *lblLegendaSemStatus, *lblLegendaComCC, *lblLegendaCancelada;
    TDBEdit* EdtNfeChave;
    TSplitter* Splitter1;
    TPanel *PnlNumInutilizados, *Panel6, *PnlNumInutilizadosCompl, *Panel8;
    TImage *Image4, *Image5;
    TLabel* LblInutilizacao;
    TDBGrid* DBGrid3;
    TDBEdit *dbEdtData, *dbEdtJusrificativa;
    TSpeedButton* BtnExportarExcel;
    // bottom panels
    TPanel *pnlDiversos, *pnlNFeNFCe, *pnlSAT;
    TSpeedButton* btnDanfeImprimir;
    TGroupBox *gbEnviarEmail, *GroupBox1, *GroupBox3, *gbNFCe, *gbSATConsultar, *gbSATConfiguracao, *gbSATDiversos,
        *gbSAT;
    TCheckBox *cbEnviarEmailContador, *cbEnviarEmailCliente, *cbEnviarEmailLoja, *cbEnviarEmailOutros,
        *cbEnviarParaEmailXml;
    TSpeedButton *btnDanfeEnviar, *btnPdfExportar, *btnXmlExportar;
    TEdit *edDiretorioPdf, *edDiretorioXml;
    TSpeedButton *btnCartaCorrecao, *btnInutilizarNumero, *BtnResolver, *BtnNFCeResumoDeVendas;
    TSpeedButton *btnSATConsultarStatusOperacional, *btnSATConsultarSAT, *btnSATConsultarNumeroSessao,
        *btnSATAtualizarSoftwareSAT, *btnSATInterfaceRede, *btnSATTesteFimAFim, *btnSATExtrairLogs,
        *BtnSATResumoDeVendas;
    // pictures of the icon cells
    TPanel* Panel5;
    TImage *imgImprimirAtivo, *imgImprimirInativo, *imgCcEnviarEmail, *imgDescartarAtivo, *imgDescartarInativo,
        *imgNota01StatusHistoricoAtivo, *imgNota01StatusHistoricoInativo, *imgWhatsAppEnviar,
        *imgWhatsAppEnviarInativo;

    // ---- form
    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyPress(TObject* Sender, Char& Key);
    // ---- search and filters
    void btnPesquisarClick(TObject* Sender);
    void btnSairClick(TObject* Sender);
    void SFClick(TObject* Sender);
    void cbFiltroDataIntevaloTipoChange(TObject* Sender);
    void Data1Exit(TObject* Sender);
    void RGLojaClick(TObject* Sender);
    void EdtNotaIniEnter(TObject* Sender);
    void EdtNotaFimEnter(TObject* Sender);
    void cbFiltroNFe_ContingenciaClick(TObject* Sender);
    void cbFiltroNFe_CanceladaClick(TObject* Sender);
    void cbFiltroNFe_AtivaClick(TObject* Sender);
    void cbFiltroNFe_AtivaComCCClick(TObject* Sender);
    void cbFiltroNFe_AtivaSemCCClick(TObject* Sender);
    void edtFiltroParticNomeKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edtFiltroParticNomeChange(TObject* Sender);
    void edtFiltroValorIniEnter(TObject* Sender);
    void edtFiltroValorIniExit(TObject* Sender);
    void edtFiltroValorFimExit(TObject* Sender);
    // ---- the list
    void DBGrid1CellClick(TColumn* Column);
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1KeyPress(TObject* Sender, Char& Key);
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void DBGrid1TitleClick(TColumn* Column);
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void DBGrid1Enter(TObject* Sender);
    void DBGrid1Exit(TObject* Sender);
    void CdsNota01AfterScroll(TDataSet& DataSet);
    void CdsNota01AfterClose(TDataSet& DataSet);
    void cbMarcarTodasClick(TObject* Sender);
    void DBGrid2CellClick(TColumn* Column);
    void DBGrid2DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void DBGrid2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void CdsNota01Hist_CCBeforePost(TDataSet& DataSet);
    void CdsNota01Hist_CCAfterScroll(TDataSet& DataSet);
    void DBGrid3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnTelaPrincipalClick(TObject* Sender);
    void btnTelaInutilizacaoClick(TObject* Sender);
    // ---- actions
    void BtnResolverClick(TObject* Sender);
    void BtnNFCeResumoDeVendasClick(TObject* Sender);
    void BtnSATResumoDeVendasClick(TObject* Sender);
    // The document operations: the correction letter and the voiding through the event dialog, deleting
    // unapproved records and removing an unsigned tax-authority XML under the authorisation code.
    void btnCartaCorrecaoClick(TObject* Sender);
    void btnInutilizarNumeroClick(TObject* Sender);
    void PopupMenu1Popup(TObject* Sender);
    void Menu_Nota01_DeleteClick(TObject* Sender);
    void Menu_XmlDest_RemoverClick(TObject* Sender);
    // The prints and e-mails (uMenuNfeAdmEnvio), the SAT functions (uMenuNfeAdmSat), the file exports
    // (uMenuNfeAdmExportar).
    void btnDanfeImprimirClick(TObject* Sender);
    void btnDanfeEnviarClick(TObject* Sender);
    void btnPdfExportarClick(TObject* Sender);
    void btnXmlExportarClick(TObject* Sender);
    void BtnExportarExcel_CdsNota01Click(TObject* Sender);
    void BtnExportarExcelClick(TObject* Sender);
    void btnSATConsultarStatusOperacionalClick(TObject* Sender);
    void btnSATConsultarSATClick(TObject* Sender);
    void btnSATConsultarNumeroSessaoClick(TObject* Sender);
    void btnSATAtualizarSoftwareSATClick(TObject* Sender);
    void btnSATInterfaceRedeClick(TObject* Sender);
    void btnSATTesteFimAFimClick(TObject* Sender);
    void btnSATExtrairLogsClick(TObject* Sender);
    // "Interface Rede" opens the network menu (made on its first use): reading and generating the network XML
    // stay disabled, "Configurar Interface Rede" sends the station's configuration to the unit.
    TPopupMenu* MnSatConfiguracaoRede = nullptr;
    TMenuItem *LerXMLInterfaceRede1 = nullptr, *GerarXMLInterfaceRede1 = nullptr, *ConfigurarInterfaceRede1 = nullptr;
    void ConfigurarInterfaceRede1Click(TObject* Sender);
    // The row icons' actions: discarding a number (the voiding of that one number), the WhatsApp sending, the CF-e
    // extract and the correction letter's e-mail and print.
    void Nota01_Descartar();
    void Nota01_WhatsAppEnviar();
    void Nota01_SatExtratoImprimir();
    void Nota01HistCC_EnviarEmail();
    void Nota01HistCC_Imprimir();

    // The row whose cell is being painted (the current one outside painting).
    TMenuNfeAdmLinha LinhaPintada();
    // The correction-letter panel follows the current row (with its animation).
    void CartaDeCorrecaoPainel();

private:
    void CriarControles();
    void HistoricoLiberar();
    void FiltrarNaMemoria();
    void Totais();
    void LayoutDoModo();
    void PadraoDoFiltro();
    void FiltroDataVisibilidade();
    void Recusar(const TMenuNfeAdmRecusa& pRecusa);
    // Runs an icon's action with the grid disabled, enabled again whatever happens.
    template <class F>
    void ComGradeDesabilitada(TDBGrid* pGrade, F&& f);
    // Runs a write on the list with the window's painting held and the list's data source off, both back
    // whatever happens; its answer.
    template <class F>
    auto ComListaTravada(F&& f);

    std::unique_ptr<core::TGradeLigada> m_grade1, m_grade2, m_grade3;
    TForm* m_historico = nullptr;  // the status-history form made with this screen
    bool m_valorComFoco = false;  // a value edit has the focus: the form stops previewing keys
};

extern TFrmMenuNfeAdm* FrmMenuNfeAdm;

// The administration screen in the mode, modal over the calling form without the shade, released afterwards;
// docNda is told to the technicians and opens nothing. NF-e mode first hands the station's pending contingency
// documents to the resend.
void MenuNfeAdm_Abrir(TForm* pChamadoPeloForm, TFrmMenuNfeAdm_Tela pTela);

} // namespace nfeadm
