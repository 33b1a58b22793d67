// uFrmPrincipal.h - the main form of Caldrivo. It is made first of the resident objects, before any data
// module exists: its creation handler prepares only the form and the work folders. The start-up runs when the
// message loop first shows it: station configuration, database checks, company and module parameters, lookup
// lists, the date check and the login, the per-store switches, the TEF and fiscal-printer recovery. Each step
// writes its text on the splash and most leave a timing line in the step log MemoLog. At the end the form is
// ready for use, or stripped down to its exit button. While the program runs it is the frame of every screen:
// the menu and tool bar show what the user and the store may use, the status bar and the server's time stay
// current, and every error no screen caught is reported here, reconnecting a lost database.
#pragma once
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/Sessao.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/AppEvnts.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/StdCtrls.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uRegistro.h"
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TQRPreviewController;

namespace shell {

// What decides which entries of the main menu and tool bar are shown: the station, the parameters, the store
// switches and the logged-in user.
struct TMenusContexto {
    bool UsaBancoOffLine = false;  // vCfg_UsaBancoOffLine
    bool LocalServer = false;      // vCfg_LOCAL_SERVER
    bool ConfPlacaVenda = false;
    std::string PossuiIF;
    bool NFCe = false;
    int TipoTef = 2;
    bool SAT = false;
    std::string EmpresaIni;
    // General parameters.
    bool UsarCadVales = false, ConfTransf = false, ReservarFundoDeCaixa = false, Fidelidade = false,
         TpNegAutoEscola = false, ControleDeComposicao = false, FrmLocacao = false;
    // Store parameter FrmDevolucaoDeCliente and the store switches.
    bool DevolucaoDeCliente = false, LojaFarmacia = false, LojaEncomendas = false, LojaNFe = false;
    // The pre-sale button, as the store switches left it.
    bool PedidoDeVendaVisivel = false;
    // The user's entry right of a module (in memory after the login, or asked now).
    std::function<bool(const std::string&)> Direito;
    // Acesso_Modulo of a module, asked of the database.
    std::function<bool(const std::string&)> Acesso;
    // The user is a manager (no message).
    std::function<bool()> Gerente;

    bool OffLineRemoto() const { return UsaBancoOffLine && !LocalServer; }
    bool OffLineLocal() const { return UsaBancoOffLine && LocalServer; }
};

struct TMenusVisiveis {
    // Entry or button name and whether it shows, in the order of the rules.
    std::vector<std::pair<std::string, bool>> Itens;
    // Caption of "Fecha dia" (Resumo_do_dia).
    std::string LegendaFechaDia;
    // False also for a name without a rule.
    bool Visivel(const std::string& nome) const;
};

// Every rule of the menu, evaluated now.
TMenusVisiveis Menus_Visibilidade(const TMenusContexto& c);
// The rule of one entry or button; false when it has none (it keeps its design-time visibility).
bool Menus_Regra(const TMenusContexto& c, const std::string& nome, bool& visivel);
// The context of the station and the logged-in user: rights from memory, or asked of the database now.
TMenusContexto Menus_ContextoAtual(const std::string& empresaIni, bool pedidoDeVendaVisivel, bool direitosDoBanco);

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
    // The entry's (or button's) rule asked again now, rights from the database: a handler asks it first, so
    // that a right taken away after the login keeps the screen shut though the entry still shows. No rule:
    // what the entry was made with.
    bool MenuPermitido(TComponent* pItem);
    // Enables or disables together the entries and buttons that must not be used while a manual sale is open.
    void HabilitaMenuNaoFiscal(bool pHabilitar);
    // False only with the setting POSSUI_IF "N"; then, when asked, the error box.
    bool PodeUsarECF(bool vMostrarMsgErro);
    // The PAF-ECF fiscal menu, modal; the status bar is refreshed after it.
    void MenuFiscalClick(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormResize(TObject* Sender);
    // The receivables settlement may confirm a payment.
    bool Rece01_BaixaPermitida() const { return true; }
    // Every exception that no screen caught; a lost connection is reconnected (three tries 500 ms apart) or
    // the program ends.
    void ApplicationEvents1Exception(TObject* Sender, const std::exception& E);
    // The mouse wheel becomes the up (positive delta) or down arrow.
    void ApplicationEvents1Message(TMsg& Msg, bool& Handled);
    // Menu entries wired here; the other entries and buttons are wired by Menu_AcoesLigar.
    // "Frente de caixa" (menu and BtnMenuFrenteDeCaixa): the sales screen after its checks.
    void Frentedecaixa1Click(TObject* Sender);
    void Alteracaodesenha1Click(TObject* Sender);
    void Mudarusuario1Click(TObject* Sender);
    void Sair2Click(TObject* Sender);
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
    // USUARIO.CODIGO of the logged-in user; set by the login (estado::sessao).
    std::uint32_t& V_OPERADOR = estado::sessao.V_OPERADOR;
    // Store code of this station: the station configuration's one value.
    std::string& V_LOJA = estado::estacao.vCfg_LOJA;
    const std::string& LOJA_ATUAL() const { return V_LOJA; }
    // Store whose stock the station uses (PARAM01.LOJA).
    std::string V_LojaDeposito;
    // Sale area code (AREA01.CODAREA).
    std::string V_AREA;
    const std::string& AREA() const { return V_AREA; }
    // The company profile code, set once at start from the company name; empty before (estado::empresa).
    std::string& vEmpresaIni = estado::empresa.vEmpresaIni;
    // The longer store mark ("QOJ YIQ", "QOJ ZELVIA" or empty).
    std::string& vEmpresaCompl = estado::empresa.vEmpresaCompl;
    // The start-up reached its end and the program may be used.
    bool vSisPodeAbrir = false;
    // The form is closing (stops repaint and resize work).
    bool vSisFormClose = false;
    // Ticks of the ping timer since the last forced server read.
    std::int32_t vTimer_PingTimeCount = 0;
    // The notice board was already opened by the first activation.
    bool FrmProd01Avisos_Aberto = false;

    // ---- menu
    TMainMenu* MainMenu1;
    TMenuItem *Vendas2, *MenuFrenteDeCaixa, *MenuVendaManual, *Encomendasbalco2, *Menu_Orcamento,
        *ConsultaVendas1, *Consultapedidos1, *Consultaprodutovendido1, *Menu_ConfernciadeVendasporplaca1,
        *Menu_ConfernciadeVendas1, *ListadePresente1, *ConsultaCheque1, *Fininvest1, *ManutenodeVendas1,
        *MenuCartaoLoja, *MenuCadastroDeCirculaoDeClientes, *MenuFundodeCaixa, *MenuSuprimento, *MenuSangria,
        *MenuFechamentoCaixaporValores, *Resumo_do_dia, *MenuDeposito, *MenuVales, *MenuDespesas;
    TMenuItem *Relatorios1, *mnuVendasCanceladas, *Resumodirio1, *Resumododiaporoperador1, *MensalNormal1,
        *otaisporloja1, *MapadeVendasStotais1, *itemMenuRelatorioDoCaixa, *Menu_LimitesSaldosDeVendedores;
    TMenuItem *pRODUTOS1, *EtiquetasdeCdigodeBarras1, *EtiquetadeGndola1, *Imp40colunas1,
        *produtosmaisvendidosporfornecedor1, *MenuCargaBalanca;
    TMenuItem *MenuLocacao, *MenuLocacao_Reserva, *MenuLocacao_Locacao, *MenuLocacao_Devolucao;
    TMenuItem *ransferncia1, *ransferncia2, *Controledetransferncias1;
    TMenuItem *MenuAutoEscola, *MarcarAulasPraticas1;
    TMenuItem *MenuFidelidade, *MenuFidelidadePremiacao, *CadastrodeCartoFidelidade1, *Menu_RelatorioDePontuacaoDeCliente;
    TMenuItem *ADM_TEF, *Administrativa1;
    TMenuItem* MenuFiscal;
    TMenuItem *Ferramentas1, *ConverterCat521, *MenuFuncoesAdministrativasParaNFe, *MenuFuncoesAdministrativasParaSAT;
    TMenuItem *Sintegra1, *Calculadora1, *MenuCalendario, *AbrirRelatorios1, *ConfigurarCorDoGradiente1;
    // The Sintegra file's screen, and "Dominio" beside it, which does nothing and is not offered.
    TMenuItem *Sintegra2 = nullptr, *Dominio1 = nullptr;
    TMenuItem *Seguranca1, *Alteracaodesenha1, *Mudarusuario1;
    TMenuItem *Linksdeajuda1, *Sair2, *AtualizarPrograma1;

    // ---- tool bar, chained from left to right by BotoesEncadear
    TPanel* Pnl_Menu;
    TSpeedButton *BtnMenuFrenteDeCaixa, *BtnMenuFrenteDeCaixa_Consig, *BtnMenuFrenteDeCaixaConvenio,
        *BtnMenuVendaManual, *TbPedidoDeVenda, *BtnMenuLocacao_Reserva, *BtnMenuLocacao_Locacao,
        *BtnMenuLocacao_Devolucao, *ToolButton10, *ToolButton14, *BtnSair;
    TBevel *Bevel1, *Bevel2, *Bevel3;
    TApplicationEvents* ApplicationEvents1;

    // ---- controls of the start-up
    TPanel* Panel2;
    TLabel* Lbl_Empresa;
    TLabel* Lbl_Filial;
    TImage* imgFundo;
    TImage* Image1;
    TImage* Image2;
    // The look of the desktop: the maker's logo and its label at the bottom right, two decorative pictures,
    // the store's logo in the middle (still or animated), the hidden top banner and the support button.
    TImage* ImgLojaLogoAnimada;
    TImage* ImgLojaLogo;
    TImage* img_logotipo_quintorra;
    TLabel* Label3;
    TImage* Image3;
    TImage* Image4;
    TImage* imgLogo;
    TImage* img_btnWhatsApp;
    TShape* Shape2;
    TSpeedButton* btnProdEnviadoParaAnalise_Retorno;
    TSpeedButton* btnFrmProd01Avisos;
    TSpeedButton* SpeedButton2;
    TLabel* LblInfomacao;
    TCheckBox* cbPafEcfHomologado;
    // TEF homologation mode: the closing opens no coupon itself and reads the COO when saving.
    TCheckBox* cbHomologacaoTEF;
    // The fiscal coupon prints a promotion as the regular price less a discount.
    TCheckBox* cbPromocaoDesconto;
    TMemo* MemoLog;
    TTimer* Timer_PingTime;
    TStatusBar* BarraDeStatus;
    // The preview controller shared by every report preview.
    TQRPreviewController* QRPreviewController1;

private:
    void MenusCriar();
    void BotoesCriar();
    void ImagensCriar();
    // The start-up, in order: the form's own steps and, by name, those its subsystems registered.
    std::vector<TPassoDeInicio> PassosDeInicio();
    // Whatever happened: the splash goes, drawing comes back, a start that is not ready keeps the exit only.
    void FimDaAbertura();
    // One drawing of the form while its drawing stays locked.
    void DesenharAgora();

    TDateTime m_marca = 0;
    std::string m_impressoraPadrao;
};

extern TfrmPrincipal* frmPrincipal;

// Folder of the executable with a trailing separator (a backslash under the work root, a slash outside it).
extern std::string vPastaPrograma;

// Address of the store's logo picture (setting LojaLogoUrl, read by the main form's look); empty: no logo.
extern std::string vLojaLogoUrl;

// "Bom dia, " before noon, "Boa tarde, " before six in the evening, else "Boa noite, ".
std::string Suporte_Saudacao(TDateTime pAgora);
// The support message at the program clock's time: the greeting, "necessito de ajuda." and the text.
std::string Suporte_Mensagem(const std::string& pTexto);
// Opens the support conversation with the support telephone (setting Suporte_WhatsApp) through a WhatsApp web
// link; true when the link was opened.
bool WhatsApp_PedeSuporte(const std::string& pTexto);

// The version text of a file version: major and minor written together, release in two digits, build in
// three ("26.03.001" for 2.6.3.1).
std::string Versao_Texto(int maior, int menor, int release, int build);

} // namespace shell
