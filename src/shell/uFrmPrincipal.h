// uFrmPrincipal.h - the main form of Caldrivo. It is made first of the resident objects, before any data
// module exists: its creation handler prepares only the form and the work folders. The start-up runs when the
// message loop first shows it: station configuration, database checks, company and module parameters, lookup
// lists, the date check and the login, the per-store switches, the TEF and fiscal-printer recovery. Each step
// writes its text on the splash and most leave a timing line in the step log MemoLog. At the end the form is
// ready for use, or stripped down to its exit button.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/StdCtrls.h"
#include <cstdint>
#include <string>

class TQRPreviewController;

namespace pagamentos {
class TTefDedicado;
}

namespace shell {

class TfrmPrincipal : public TForm {
public:
    explicit TfrmPrincipal(TComponent* AOwner);
    ~TfrmPrincipal() override;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormDestroy(TObject* Sender);

    // False locks the drawing of the window, true releases it.
    void FormHabilita(bool pHabForm);
    // vVersao from the executable's file version.
    void VersaoVer();
    // Date check and login; true when a user logged in. Also run by "Mudar usuário".
    bool DataConferirELogin();
    // One line of the step log: the name, " : " and the time since the previous mark as "hh:mm:ss"; the mark
    // restarts now.
    void PassoRegistrar(const std::string& pPasso);
    // Restarts the mark without a line.
    void PassoReiniciar();

    // Company profile codes, stock store and sale area; needs the main connection.
    void EmpresaCodigoDefinir();
    // The per-store switches and the two pre-sale controls; needs the logged-in user.
    void ModulosLojaAplicar();

    // Status bar, ping timer and menus.
    void AtualizaBarraDeStatus();
    void Timer_PingTimeTimer(TObject* Sender);
    void MenusHabilitar();
    void BotoesEncadear();
    // "Fundo de Caixa": the cashier's float of the day; also run by the cash-float check when the cashier
    // agrees to open it.
    void MenuFundodeCaixaClick(TObject* Sender);
    // Look of the form.
    void PosicionaImagensPrincipal();
    void AplicaVisualPrincipal();
    // The notice area below the menu panel.
    void AvisosAreaDispor();
    // Loads the PAF-ECF identification into LblInfomacao; false when the main form had to close.
    bool PafEcfIdentificar();

    // ---- the logged-in state, read by other screens
    // USUARIO.CODIGO of the logged-in user; set by the login.
    std::uint32_t V_OPERADOR = 0;
    // Store code of this station (from the station configuration).
    std::string V_LOJA;
    const std::string& LOJA_ATUAL() const { return V_LOJA; }
    // Store whose stock the station uses (PARAM01.LOJA).
    std::string V_LojaDeposito;
    // Sale area code (AREA01.CODAREA).
    std::string V_AREA;
    const std::string& AREA() const { return V_AREA; }
    // The company profile code, set once at start from the company name; empty before.
    std::string vEmpresaIni;
    // The longer store mark ("QOJ YIQ", "QOJ ZELVIA" or empty).
    std::string vEmpresaCompl;
    // The start-up reached its end and the program may be used.
    bool vSisPodeAbrir = false;
    // The form is closing (stops repaint and resize work).
    bool vSisFormClose = false;
    // Ticks of the ping timer since the last forced server read.
    std::int32_t vTimer_PingTimeCount = 0;
    // The notice board was already opened by the first activation.
    bool FrmProd01Avisos_Aberto = false;

    // ---- controls of the start-up
    TMainMenu* MainMenu1;
    TMenuItem* AtualizarPrograma1;
    TMenuItem* Menu_Orcamento;
    TMenuItem* Encomendasbalco2;
    TPanel* Pnl_Menu;
    TSpeedButton* BtnMenuFrenteDeCaixaConvenio;
    TSpeedButton* TbPedidoDeVenda;
    TSpeedButton* BtnSair;
    TPanel* Panel2;
    TLabel* Lbl_Empresa;
    TLabel* Lbl_Filial;
    TImage* imgFundo;
    TImage* Image1;
    TImage* Image2;
    TImage* ImgLojaLogoAnimada;
    TImage* ImgLojaLogo;
    TImage* img_logotipo_quintorra;
    TImage* img_btnWhatsApp;
    TShape* Shape2;
    TSpeedButton* btnProdEnviadoParaAnalise_Retorno;
    TSpeedButton* btnFrmProd01Avisos;
    TSpeedButton* SpeedButton2;
    TBevel* Bevel1;
    TLabel* LblInfomacao;
    TCheckBox* cbPafEcfHomologado;
    TMemo* MemoLog;
    TTimer* Timer_PingTime;
    TStatusBar* BarraDeStatus;
    pagamentos::TTefDedicado* TefDedicado;
    // The preview controller shared by every report preview.
    TQRPreviewController* QRPreviewController1;

private:
    // Whether the started form is ready for use, and the TEF recovery of a fiscal-printer station.
    bool ProntoParaUso();
    void TefRecuperar();
    // Whatever happened: the splash goes, drawing comes back, a start that is not ready keeps the exit only.
    void FimDaAbertura();
    // One drawing of the form while its drawing stays locked.
    void DesenharAgora();

    TDateTime m_marca = 0;
    std::string m_impressoraPadrao;
};

extern TfrmPrincipal* frmPrincipal;

// The company name (PARAM01.EMPRESA) as read at start.
extern std::string vEmpresa;
// The company profile code is "KZQ".
extern bool vEmpresaKZQ;
// Folder of the executable with a trailing separator (a backslash under the work root, a slash outside it).
extern std::string vPastaPrograma;

// Whether the company profile code is exactly codigo: the one place behaviour made for one customer asks.
bool Empresa_Perfil(const std::string& codigo);

// The version text of a file version: major and minor written together, release in two digits, build in
// three ("26.03.001" for 2.6.3.1).
std::string Versao_Texto(int maior, int menor, int release, int build);

// The message of a cancelled pending TEF transaction, lines joined by "\r"; valorCentesimos in hundredths.
std::string Tef_MensagemCancelada(const std::string& rede, const std::string& nsu, int64_t valorCentesimos);

} // namespace shell
