// uFrmPrincipal.cpp
#include "shell/uFrmPrincipal.h"
#include "cadastros/uDMMasterClie01.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaWindows.h"
#include "core/uBibliotecaImagens.h"
#include "fidelidade/uWhatsApp.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uDmEcf.h"
#include "nfe/uFBibliotecaMovDeOlhoNoImposto.h"
#include "nfe/uNFContigencia.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/TefDedicado.h"
#include "pagamentos/uFrmFuncoesTEF.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/Pastas.h"
#include "shell/bibliotecaDbUpdate.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDireitosPadrao.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmLoginDeAcesso.h"
#include "shell/uFrmProd01Avisos.h"
#include "shell/uFrmSplash.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include "vendas/uArqAutoSave.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <fstream>

#ifndef MERVAN_VERSAO_ARQUIVO
#define MERVAN_VERSAO_ARQUIVO "1.0.0.0"
#endif

namespace shell {

TfrmPrincipal* frmPrincipal = nullptr;
std::string vEmpresa;
bool vEmpresaKZQ = false;
std::string vPastaPrograma;

namespace {


TMenuItem* ItemDeMenu(TMainMenu* menu, const char* nome, const char* legenda)
{
    TMenuItem* item = new TMenuItem(menu);
    item->Name(nome);
    item->Caption(legenda);
    menu->Items().Add(item);
    return item;
}

void Splash(const std::string& texto)
{
    TfrmSplash::CarregarObjeto(texto);
}

std::string Duracao(TDateTime dias)
{
    long long s = std::llround(std::fabs(dias) * 86400.0);
    return core::IntParaStrZeros(s / 3600, 2) + ":" + core::IntParaStrZeros(s / 60 % 60, 2) + ":" +
           core::IntParaStrZeros(s % 60, 2);
}

// Every control of the form below c, the form's own components included.
template <class F>
void ParaCada(TComponent* c, const F& f)
{
    for (int i = 0; i < c->ComponentCount(); ++i) {
        f(c->Components(i));
        ParaCada(c->Components(i), f);
    }
}

} // namespace

std::string Versao_Texto(int maior, int menor, int release, int build)
{
    return std::to_string(maior) + std::to_string(menor) + "." + core::IntParaStrZeros(release, 2) + "." +
           core::IntParaStrZeros(build, 3);
}

std::string Tef_MensagemCancelada(const std::string& rede, const std::string& nsu, int64_t valorCentesimos)
{
    std::string msg = nsu.empty() ? "A Última transação foi Cancelada:" : "Cancelada a Transação:";
    if (!rede.empty())
        msg += "\rRede  : " + rede;
    if (!nsu.empty())
        msg += "\rNSU   : " + nsu;
    if (valorCentesimos != 0)
        msg += "\rValor : R$ " + Currency::DeBruto(valorCentesimos * (Currency::Escala / 100)).Formatar(2);
    return msg;
}

TfrmPrincipal::TfrmPrincipal(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmPrincipal");
    Width(1024);
    Height(700);
    Position(poScreenCenter);
    QRPreviewController1 = new TQRPreviewController(this);
    QRPreviewController1->Name("QRPreviewController1");
    MainMenu1 = new TMainMenu(this);
    AtualizarPrograma1 = ItemDeMenu(MainMenu1, "AtualizarPrograma1", "     Atualizar Programa     ");
    Menu_Orcamento = ItemDeMenu(MainMenu1, "Menu_Orcamento", "Orçamento");
    Encomendasbalco2 = ItemDeMenu(MainMenu1, "Encomendasbalco2", "Pré-venda");
    Menu(MainMenu1);
    imgFundo = core::Controle_NaTela<TImage>(this, 0, 0, 1024, 640);
    Pnl_Menu = core::Controle_NaTela<TPanel>(this, 0, 0, 1024, 64);
    BtnMenuFrenteDeCaixaConvenio = core::Controle_NaTela<TSpeedButton>(Pnl_Menu, 4, 4, 80, 56);
    BtnMenuFrenteDeCaixaConvenio->Caption("Frente de Caixa");
    TbPedidoDeVenda = core::Controle_NaTela<TSpeedButton>(Pnl_Menu, 88, 4, 80, 56);
    TbPedidoDeVenda->Caption("Pré-venda");
    BtnSair = core::Controle_NaTela<TSpeedButton>(Pnl_Menu, 172, 4, 80, 56);
    BtnSair->Caption("Sair");
    BtnSair->OnClick = [this](TObject*) { Close(); };
    Panel2 = core::Controle_NaTela<TPanel>(Pnl_Menu, 700, 4, 320, 56);
    Lbl_Empresa = core::Controle_NaTela<TLabel>(Panel2, 4, 4, 312, 20);
    Lbl_Filial = core::Controle_NaTela<TLabel>(Panel2, 4, 28, 312, 20);
    Bevel1 = core::Controle_NaTela<TBevel>(this, 0, 64, 1024, 2);
    Image1 = core::Controle_NaTela<TImage>(this, 0, 66, 1024, 560);
    Image2 = core::Controle_NaTela<TImage>(this, 0, 66, 1024, 560);
    ImgLojaLogoAnimada = core::Controle_NaTela<TImage>(this, 800, 80, 200, 100);
    ImgLojaLogo = core::Controle_NaTela<TImage>(this, 800, 80, 200, 100);
    img_logotipo_quintorra = core::Controle_NaTela<TImage>(this, 16, 560, 160, 48);
    img_btnWhatsApp = core::Controle_NaTela<TImage>(this, 960, 560, 48, 48);
    Shape2 = core::Controle_NaTela<TShape>(this, 20, 74, 200, 40);
    Shape2->Shape(stRoundRect);
    btnProdEnviadoParaAnalise_Retorno = core::Controle_NaTela<TSpeedButton>(this, 22, 78, 32, 32);
    btnFrmProd01Avisos = core::Controle_NaTela<TSpeedButton>(this, 56, 78, 32, 32);
    SpeedButton2 = core::Controle_NaTela<TSpeedButton>(this, 90, 78, 32, 32);
    LblInfomacao = core::Controle_NaTela<TLabel>(this, 16, 400, 600, 140);
    cbPafEcfHomologado = core::Controle_NaTela<TCheckBox>(this, 16, 540, 200, 20);
    cbPafEcfHomologado->Caption("Homo logado - PafEcf");
    cbPafEcfHomologado->Visible(false);
    MemoLog = core::Controle_NaTela<TMemo>(this, 640, 400, 360, 140);
    MemoLog->Visible(false);
    BarraDeStatus = core::Controle_NaTela<TStatusBar>(this, 0, 640, 1024, 24);
    BarraDeStatus->Align(alBottom);
    for (int largura : {220, 270, 150, 70, 50})
        BarraDeStatus->AddPanel()->Width(largura);
    Timer_PingTime = new TTimer(this);
    Timer_PingTime->Enabled(false);
    Timer_PingTime->Interval(1000);
    Timer_PingTime->OnTimer = [this](TObject* s) { Timer_PingTimeTimer(s); };
    TefDedicado = new pagamentos::TTefDedicado(this);
    TefDedicado->DiretorioDeTrabalho = "C:\\Mervan";
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
}

TfrmPrincipal::~TfrmPrincipal()
{
    FormDestroy(this);
    if (frmPrincipal == this)
        frmPrincipal = nullptr;
}

void TfrmPrincipal::FormCreate(TObject*)
{
    // Runs before any data module exists: nothing here may reach them.
    vSisFormClose = false;
    vTimer_PingTimeCount = 0;
    VersaoVer();
    vSisPodeAbrir = false;
    Application->HintHidePause(60000);
    m_impressoraPadrao = core::Impressora_Padrao();
    FrmProd01Avisos_Aberto = false;
    ImgLojaLogoAnimada->Visible(false);
    ImgLojaLogo->Visible(false);
    core::AlinhaObjetos({imgFundo, Image1, Image2}, alClient);
    core::Panel_BevelOuter({Pnl_Menu}, bvNone);
    Caption(Application->Title());
    LblInfomacao->Transparent(true);
    LblInfomacao->Visible(cbPafEcfHomologado->Checked());
    Pastas_Criar();
}

void TfrmPrincipal::VersaoVer()
{
    core::TDynamicStringArray partes;
    core::ArraySeparaTexto(partes, ".", MERVAN_VERSAO_ARQUIVO);
    partes.resize(4);
    vVersao = Versao_Texto(core::StrParaInteiroPadrao(partes[0], 0), core::StrParaInteiroPadrao(partes[1], 0),
                           core::StrParaInteiroPadrao(partes[2], 0), core::StrParaInteiroPadrao(partes[3], 0));
}

void TfrmPrincipal::FormHabilita(bool pHabForm)
{
    if (Widget())
        Widget()->setUpdatesEnabled(pHabForm);
}

void TfrmPrincipal::DesenharAgora()
{
    QWidget* w = Widget();
    if (!w || w->updatesEnabled())
        return;
    w->setUpdatesEnabled(true);
    Application->ProcessMessages();
    w->repaint();
    w->setUpdatesEnabled(false);
}

void TfrmPrincipal::PassoRegistrar(const std::string& pPasso)
{
    const TDateTime agora = Now();
    MemoLog->Lines().Add(pPasso + " : " + Duracao(agora - m_marca));
    m_marca = agora;
}

void TfrmPrincipal::PassoReiniciar()
{
    m_marca = Now();
}

void TfrmPrincipal::FormShow(TObject*)
{
    try {
        vSisPodeAbrir = false;
        FormHabilita(false);
        for (TSpeedButton* b : {btnProdEnviadoParaAnalise_Retorno, btnFrmProd01Avisos, SpeedButton2})
            b->Flat(true);
        PosicionaImagensPrincipal();
        core::Aguarde_Mensagem("", -1);
        core::Aguarde_Exibir(false);
        // With drawing locked the form would keep the closed panel's picture where no window system redraws
        // it: it draws itself once now.
        DesenharAgora();
        MemoLog->Lines().Clear();
        PassoReiniciar();
        if (!LerConfiguracaoEstacao(this)) {
            Application->Terminate();
            Abort();
        }
        V_LOJA = vCfg_LOJA;
        TefDedicado->Tag(Config_TipoTef());
        PassoRegistrar("MervanConfig");
        Timer_PingTimeTimer(this);
        AtualizaBarraDeStatus();
        PassoRegistrar("Tela");
        // A folder outside the work root stays a path of this machine and ends with its own separator, so
        // that a file name added to it names a file there.
        vPastaPrograma = CaminhoWindows(QCoreApplication::applicationDirPath().toStdString());
        vPastaPrograma += vPastaPrograma.rfind('/', 0) == 0 ? "/" : "\\";
        if (!DMMaster) {
            Application->Terminate();
            Abort();
        }
        // A database without its table list ends the program once the start-up is over.
        if (!Db_TabelasObrigatorias(DMMaster->Consulta))
            Application->Terminate();
        Splash("Carregando dados da loja.");
        PassoRegistrar("Loja");
        Splash("Carregando [Parametros Gerais].");
        EmpresaCodigoDefinir();
        Loja01_ParametrosCarregar(this, DMMaster->IBServer, vCfg_LOJA);
        Param01Modulo_Carregar(DMMaster->IBServer, cbPafEcfHomologado->Checked());
        Splash("Carregando informações virtuais [Cad.Veículo/Cambio/Tipo de Veículos/Carroceria]");
        if (DmMasterCadGerais) {
            DmMasterCadGerais->PreencheTableTipoCambio();
            DmMasterCadGerais->PreencheTableTipoVeiculo();
            DmMasterCadGerais->PreencheTableTipoCarroceria();
        }
        PassoRegistrar("Parametros Gerais");
        if (DmMasterCadGerais)
            DmMasterCadGerais->XmlBandeira_Ler();
        Splash("Carregando [Verificando versões]");
        if (core::vVersaoNovaDisponivel) {
            AtualizarPrograma1->Visible(false);
            core::ThreadWinDownloadAtualizarPrograma(this, vModoPrograma);
        }
        AtualizarPrograma1->Visible(!core::vVersaoDisponivel.empty());
        Splash("Carregando mais parametros.");
        vEmpresaKZQ = vEmpresaIni == "KZQ";
        AplicaVisualPrincipal();
        PassoRegistrar("Mais parametros");
        Splash("Carregando Login.");
        if (!Modulo_DireitosPadrao(DMMaster->IBServer)) {
            Application->Terminate();
            Abort();
        }
        PassoRegistrar("Login");
        Splash("Carregando informações virtuais [.....    ]");
        if (cadastros::DmMasterProd01Qtda01)
            cadastros::DmMasterProd01Qtda01->AbrirCdsProd01_Un();
        Splash("Carregando informações virtuais [......   ]");
        if (cadastros::DmMasterProd01Qtda01)
            cadastros::DmMasterProd01Qtda01->AbrirCdsProd01_UnFarm();
        if (!DbUpdate_Atualizar(vModoPrograma))
            core::Msg_InformacaoForm(this,
                                     "Foram encontrados atualizações para o banco de dados que não foram "
                                     "atualizadas,\r\nentre em contato com a equipe de suporte da Quintorra!",
                                     500, 220);
        Splash("");
        if (DataConferirELogin()) {
            AvisosAreaDispor();
            Splash("Carregando cadastro de Conta");
            DMMaster->CdsLoja01Cc_Abrir(this, false);
            Splash("");
            core::CarregaLogoLoja();
            fidelidade::WhatsApp_Iniciar(this);
            img_btnWhatsApp->Visible(!fidelidade::vWhatsAppAtivo);
            FormHabilita(false);
            pagamentos::TFBibliotecaACBrTEFD::Criar(this);
            const std::string virtuais = "Carregando informações virtuais ";
            if (auto* p = cadastros::DmMasterProd01Qtda01) {
                Splash(virtuais + "[......       ]");
                p->AbrirCdsProd01_Receituario();
                Splash(virtuais + "[.......      ]");
                p->AbrirCdsProd01_UsoMedicamento();
                Splash(virtuais + "[..........   ]");
                p->AbrircdsProd01_Conselho();
                Splash(virtuais + "[...........  ]");
                p->AbrircdsProd01_ClasseTerapeutica();
                Splash(virtuais + "[............ ]");
                p->AbrircdsProd01_UsoProlongado();
            }
            Splash(virtuais + "[.............]");
            if (DmPedido)
                DmPedido->AbrirCdsSngpcItem_MotivoPerda();
            PassoReiniciar();
            Splash("Carregando cadastro de Adquirente.");
            if (DmMasterCadGerais)
                DmMasterCadGerais->cdsAdquirente_Preenche();
            PassoRegistrar("Adquirente");
            Splash("Carregando cadastro de cidades.");
            if (DmMasterCadGerais)
                DmMasterCadGerais->PreencheTableUf_Cidade();
            PassoRegistrar("Cidade");
            Splash("Carregando tributos aproximados.");
            nfe::OlhoImposto_NcmTaxaCarregar();
            PassoRegistrar("Trib.Aprox.");
            Splash("Carregando informações virtuais-Tipo de Dependênte.");
            if (cadastros::DMMasterClie01)
                cadastros::DMMasterClie01->PreencheTableTipoDep();
            Splash("Carregando informações virtuais-CFOP.");
            if (DmMasterCadGerais)
                DmMasterCadGerais->PreencheTableCfop();
            PassoRegistrar("CFOP");
            Splash("Carregando informações virtuais-Nat.Operações");
            if (DmMasterCadGerais)
                DmMasterCadGerais->PreencheTableNatOper();
            PassoRegistrar("Nat.Operações");
            Timer_PingTime->Enabled(true);
            Timer_PingTimeTimer(this);
            PassoRegistrar("Senha nível");
            Splash("Carregando .");
            if (vCfg_POSSUI_IF == "S") {
                Splash("Verifica se o cupom está aberto...");
                if (fiscal::Ecf_CupomFiscalAberto(this) && fiscal::DmEcf &&
                    !fiscal::DmEcf->DbEcfCupomFiscal_CancelaOUltimo(this, DMMaster->executa, true, vCodUsr,
                                                                    DMMaster->IBCTransaction_Venda)) {
                    core::Msg_Erro("Ocorreu um erro durante o cancelamento da venda!", 500, 220);
                    Abort();
                }
                PassoRegistrar("If");
            }
            Splash("Carregando ...");
            pagamentos::Tef_NsuArquivoConferir();
            vSisPodeAbrir = ProntoParaUso();
        }
    } catch (const EAbort&) {
        FimDaAbertura();
        return;
    } catch (...) {
        FimDaAbertura();
        throw;
    }
    FimDaAbertura();
    // The window's own activations came while the start was running and were let pass: the first activation
    // of a ready form is this one, right after its show.
    if (vSisPodeAbrir)
        FormActivate(this);
}

bool TfrmPrincipal::ProntoParaUso()
{
    if (vCfg_TIPO_TEF != 0)
        return true;
    if (Loja_TefApiCappta()) {
        try {
            if (!pagamentos::Cappta_Iniciar())
                core::Msg_InformacaoForm(this, "Não foi possível acessar a integração com o TEF!", 500, 220);
        } catch (...) {
        }
        return true;
    }
    if (vCfg_POSSUI_IF != "S")
        return true;
    if (!DirectoryExists("C:\\TEF_DIAL"))
        return false;
    TefRecuperar();
    return true;
}

void TfrmPrincipal::TefRecuperar()
{
    Splash("Verifica TEF");
    std::string id;
    // Only activating the manager lets the cashier out of this loop.
    do
        TefDedicado->NovoID(id);
    while (!pagamentos::VerificarGerenciadorTefAtivo(this, true, id));
    TefDedicado->Tag(Config_TipoTef());

    std::string pasta;
    TefDedicado->PastaTef(pasta);
    const std::string guardada = pasta + "\\RESP_Backup\\INTPOS.001", resposta = pasta + "\\RESP\\INTPOS.001";
    while (FileExists(guardada) && !FileExists(resposta)) {
        core::Arquivo_CopiarTentar(guardada, resposta, false);
        if (!FileExists(resposta))
            Relogio::Atual().Dormir(100);
    }

    const std::string log = TefDedicado->DiretorioDeTrabalho + "\\LogTransacaoTEF.tef";
    if (FileExists(log)) {
        std::ifstream f(CaminhoReal(log));
        std::string primeira, segunda;
        std::getline(f, primeira);
        std::getline(f, segunda);
        f.close();
        if (!segunda.empty() && segunda.back() == '\r')
            segunda.pop_back();
        fiscal::Ecf_FecharRelatorio();
        if (segunda != "0") {
            std::string finalizacao, rede, nsu;
            TefDedicado->LeCampo("027-000", 1, finalizacao);
            TefDedicado->Rede(rede);
            TefDedicado->NSU(nsu);
            if (!finalizacao.empty() || (!rede.empty() && !nsu.empty())) {
                TefDedicado->NovoID(id);
                TefDedicado->NCN(id);
                const Currency valor = TefDedicado->Valor();
                core::Msg_Informacao(Tef_MensagemCancelada(rede, nsu, valor.Bruto() / Currency::Escala), 500, 220);
            }
        }
        TefDedicado->TerminaTransacaoTEF();
    }
    TefDedicado->ApagaResposta();
    TefDedicado->ApagaResposta();

    int codigo = 0;
    std::string mensagem;
    do {
        fiscal::Ecf_FecharRelatorio();
        codigo = fiscal::Ecf_StatusPapel();
        std::string retorno, status;
        fiscal::Ecf_RetornoTexto(this, codigo, retorno);
        fiscal::Ecf_StatusTexto(status);
        mensagem = retorno.empty() ? status : retorno + "\r\n" + status;
        if (codigo == 1 && mensagem.empty())
            break;
    } while (core::Msg_Confirmacao(this, mensagem + "Impressora não responde. Tentar novamente?", 400, 220));
    PassoRegistrar("If TEF");
    Splash("Carregando ...");
}

void TfrmPrincipal::FimDaAbertura()
{
    if (frmSplash) {
        frmSplash->Close();
        frmSplash->Release();
        frmSplash = nullptr;
    }
    FormHabilita(true);
    if (vSisPodeAbrir)
        return;
    Application->ProcessMessages();
    Panel2->Visible(false);
    ParaCada(this, [this](TComponent* c) {
        if (auto* bevel = dynamic_cast<TBevel*>(c))
            bevel->Visible(false);
        else if (auto* item = dynamic_cast<TMenuItem*>(c))
            item->Visible(false);
        else if (auto* botao = dynamic_cast<TSpeedButton*>(c))
            botao->Visible(botao == BtnSair);
    });
}

bool TfrmPrincipal::DataConferirELogin()
{
    struct DesenhoNoFim {
        TfrmPrincipal* f;
        ~DesenhoNoFim() { f->FormHabilita(true); }
    } desenho{this};
    FormHabilita(false);
    core::Sql_ServidorLeiturasCache = 0;
    core::Sql_DataHoraServidor(DMMaster->IBServer);
    vDataServidor = std::floor(core::Sql_ServidorDataHora);
    vDataHoje = vDataServidor;
    core::DataComputador_Guardar();
    if (core::vDataComputador != vDataServidor) {
        core::Msg_InformacaoForm(this,
                                 "A data do computador \"" + core::Data_Texto(core::vDataComputador) +
                                     "\" não confere\r\ncom a data do servidor \"" + core::Data_Texto(vDataServidor) +
                                     "\".\r\n\r\nO Mervan ajustará a data do Windows  automaticamente,\r\n"
                                     "caso o computador continue a desatualizar a data informe\r\nequipe técnica!",
                                 400, 220);
        core::Windows_AjustarData(vDataServidor);
    } else if (!cbPafEcfHomologado->Checked() &&
               !core::Msg_ConfirmacaoJanela(this, "A data de hoje é \"" + core::Data_Texto(vDataServidor) + "\"?",
                                            300, 150)) {
        Application->Terminate();
        Abort();
    }

    core::Form_CriarSeNil(frmLoginDeAcesso, 3);
    struct LoginNoFim {
        ~LoginNoFim()
        {
            delete frmLoginDeAcesso;
            frmLoginDeAcesso = nullptr;
        }
    } login;
    frmLoginDeAcesso->DataHoje->Date(vDataHoje);
    if (!PafEcfIdentificar())
        return false;
    frmLoginDeAcesso->MemoInformacao->Lines().Text(LblInfomacao->Caption());
    if (frmLoginDeAcesso->ShowModal() == mrCancel) {
        Application->Terminate();
        Abort();
    }
    FormHabilita(false);
    vDataHoje = std::floor(vDataHoje);
    delete frmLoginDeAcesso;
    frmLoginDeAcesso = nullptr;

    // The login is registered first, then today's order counter is prepared.
    Login_RegistrarMac();
    AtualizaBarraDeStatus();
    core::Sql_GeraNumeroPreparar();
    vendas::ArqAutoSave_VerificarArquivos();

    std::string empresa;
    if (!vCfg_BancoLocalRemoto.empty())
        empresa = "[" + vCfg_BancoLocalRemoto + "] ";
    Lbl_Empresa->Caption(empresa + core::SubstituiTexto(vEmpresa, "&", "&&"));
    const int loja = Loja_Indice(vCfg_LOJA);
    Lbl_Filial->Caption(loja > 0 ? vLoja01_DESCLOJA[size_t(loja)] : std::string());
    BotoesEncadear();
    Repaint();
    return true;
}

bool TfrmPrincipal::PafEcfIdentificar()
{
    if (!fiscal::PafEcf_Inicializar(this, cbPafEcfHomologado->Checked())) {
        if (!cbPafEcfHomologado->Checked()) {
            Close();
            return false;
        }
        core::Msg_Erro("O arquivo auxiliar de configuração \"Caldrivo.ECF\" \r\npode não estar configurado "
                       "conforme a impressora, verifique!",
                       500, 220);
    }
    LblInfomacao->Caption("IDENTIFICACAO DO PAF-ECF:\r\n  NOME......: " + fiscal::vPafEcf_NomePrograma +
                          "\r\n  EXECUTAVEL: " + fiscal::vPafEcf_Executavel + "\r\n  PATH......: " + vPastaPrograma +
                          "\r\n  MD5.......: " + fiscal::vPafEcf_ExecutavelMd5 +
                          "\r\n\r\nARQUIVO TEXTO QUE CONTÉM A LISTA DE ARQUIVOS AUTENTICADOS\r\n  NOME ARQ..: " +
                          fiscal::vPafEcf_ListaArquivos + "\r\n  MD5.......: " + fiscal::vPafEcf_ListaArquivosMd5);
    return true;
}

void TfrmPrincipal::AvisosAreaDispor()
{
    Shape2->Visible(false);
    btnFrmProd01Avisos->Visible(vPar_Prod01AlteraPrecoRecent || vPar_Pedi01Tipo3EmAberto);
    SpeedButton2->Visible(false);
    std::vector<TControl*> visiveis;
    for (TSpeedButton* b : {btnProdEnviadoParaAnalise_Retorno, btnFrmProd01Avisos, SpeedButton2})
        if (b->Visible())
            visiveis.push_back(b);
    if (visiveis.empty())
        return;
    Shape2->Width(200);
    Shape2->Top(Pnl_Menu->Top() + Pnl_Menu->Height() + 10);
    Shape2->Left(20);
    visiveis.front()->Left(Shape2->Left() + 2);
    visiveis.front()->Top(Shape2->Top() + (Shape2->Height() - visiveis.front()->Height()) / 2);
    core::Obj_AlinharLista(visiveis, 0, 0);
    Shape2->Visible(true);
}

void TfrmPrincipal::EmpresaCodigoDefinir()
{
    DMMaster->AbrirCdsParam01();
    TVirtualTable& param01 = DMMaster->cdsParam01;
    const bool temEmpresa = param01.Active() && !param01.IsEmpty();
    vEmpresa = temEmpresa ? param01.FieldByName("EMPRESA").AsString() : std::string();
    Empresa_CodigosDe(vEmpresa, vEmpresaIni, vEmpresaCompl);
    V_LojaDeposito = temEmpresa ? param01.FieldByName("LOJA").AsString() : std::string();
    if (!Area_Primeira(DMMaster->AREA01, V_AREA))
        Abort();
    DMMaster->AbrirCdsParam01_Modulo();
}

void TfrmPrincipal::ModulosLojaAplicar()
{
    LojaMod_Carregar(vCfg_LOJA);
    Menu_Orcamento->Visible(false);
    Encomendasbalco2->Visible(vLojaMod_frmEncomendas && Acesso_Modulo("frmEncomendas"));
    TbPedidoDeVenda->Visible(Encomendasbalco2->Visible());
}

void TfrmPrincipal::AtualizaBarraDeStatus()
{
    BarraDeStatus->Panels(0)->Text(vNomeUsr);
    BarraDeStatus->Panels(1)->Text(vCfg_LOJA);
    if (!vNomeUsr.empty())
        Login_AuditoriaEntrada();
}

void TfrmPrincipal::Timer_PingTimeTimer(TObject*)
{
    ++vTimer_PingTimeCount;
}

void TfrmPrincipal::MenusHabilitar()
{
}

void TfrmPrincipal::BotoesEncadear()
{
    ModulosLojaAplicar();
    MenusHabilitar();
}

void TfrmPrincipal::MenuFundodeCaixaClick(TObject*)
{
    // The cash-float screen comes with the cash desk's own work.
}

void TfrmPrincipal::PosicionaImagensPrincipal()
{
}

void TfrmPrincipal::AplicaVisualPrincipal()
{
}

void TfrmPrincipal::FormActivate(TObject*)
{
    // A start that is not over or not ready has no user to show notices to (the login's own activations come
    // before it ends).
    if (FrmProd01Avisos_Aberto || !vSisPodeAbrir)
        return;
    FormHabilita(false);
    Repaint();
    TFrmProd01Avisos::Abrir(this, AvisosInicializacao);
    FrmProd01Avisos_Aberto = true;
    if (((vCfg_NFCe || vPar_TpNegAutoEscola) && Acesso_Modulo("frmVendas")) ||
        (vLojaMod_UtilizarNFe_Acbr &&
         (Acesso_Modulo("frmDevolucaoDeProdutos") || Acesso_Modulo("frmTransferenciaDeProdutos"))))
        nfe::NFContigencia_Iniciar(this);
    FormHabilita(true);
}

void TfrmPrincipal::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = true;
}

void TfrmPrincipal::FormClose(TObject*, TCloseAction& Action)
{
    // The logout goes into the login row while the connection is still there to write it.
    if (DMMaster && DMMaster->IBServer.Connected())
        Login_AuditoriaSaida();
    if (DMMaster)
        DMMaster->IBServer.Disconnect();
    if (vConfig_EcfAtivar)
        vConfig_EcfAtivar(false);
    nfe::NFContigencia_Finalizar(this, true);
    pagamentos::TFBibliotecaACBrTEFD::Destruir();
    Action = caFree;
    if (frmPrincipal == this)
        frmPrincipal = nullptr;
    vSisFormClose = true;
}

void TfrmPrincipal::FormDestroy(TObject*)
{
    fidelidade::WhatsApp_Finalizar(this);
}

bool Empresa_Perfil(const std::string& codigo)
{
    return frmPrincipal && frmPrincipal->vEmpresaIni == codigo;
}

} // namespace shell
