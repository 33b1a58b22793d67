// uFrmPrincipal.cpp
#include "programa/uFrmPrincipal.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaCsv.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaImagem.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaWindows.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/bibliotecaDbUpdate.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDireitosPadrao.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "programa/uFrmLoginAlterarSenha.h"
#include "programa/uFrmLoginDeAcesso.h"
#include "programa/uFrmProd01Avisos.h"
#include "programa/ProgramaPrincipal.h"
#include "programa/uFrmSplash.h"
#include "programa/uInicio.h"
#include "shell/uLojaParametros.h"
#include "programa/uMenuAcoes.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uRegistro.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <fstream>

#ifndef MERVAN_VERSAO_ARQUIVO
#define MERVAN_VERSAO_ARQUIVO "1.0.0.0"
#endif

namespace shell {

// The hooks set in the constructor read this at the time of the call and do nothing, or answer
// null, once it is null. FormClose and the destructor clear it, and just when it still points to
// the form that is going.
TfrmPrincipal* frmPrincipal = nullptr;
// Filled by the step "Banco", which has to come before the login: PafEcfIdentificar passes it on
// to get the identification text.
std::string vPastaPrograma;
// Read from the station's settings by AplicaVisualPrincipal, and just while the watermark look is
// active; otherwise it keeps its former value.
std::string vLojaLogoUrl;

namespace {


// The owner (dono) and the parent (pai) have different jobs: the parent decides where the entry
// shows, the owner is what lets ComponenteDoForm find it by name and ParaCada reach it. With the
// form as owner, a nested entry is found like a top one.
TMenuItem* ItemDeMenu(TComponent* dono, TMenuItem& pai, const char* nome, const char* legenda, bool visivel = true)
{
    TMenuItem* item = new TMenuItem(dono);
    item->Name(nome);
    item->Caption(legenda);
    item->Visible(visivel);
    pai.Add(item);
    return item;
}

// The company panel at the right of the tool bar, where the row of buttons leaves room for it.
constexpr int kEmpresaLeft = 700, kEmpresaWidth = 320;

// Right of the bar's last control: the bar reads left to right before the login chains it.
int ProximoNaBarra(TPanel* barra)
{
    // The starting 4 is the left margin of an empty bar. Speed buttons and bevels push the
    // position to the right; other controls, such as the company panel, are passed over.
    int x = 4;
    for (int i = 0; i < barra->ControlCount(); ++i) {
        TControl* c = barra->Controls(i);
        if (dynamic_cast<TSpeedButton*>(c) || dynamic_cast<TBevel*>(c))
            x = std::max(x, c->BoundsRect().Right);
    }
    return x;
}

// Puts a new button at the right end of the row, so the order of the calls is the order on the
// screen. The widening has to happen before the next button is made, because ProximoNaBarra
// measures the real right edge of this one.
TSpeedButton* BotaoDaBarra(TPanel* barra, const char* nome, const char* legenda)
{
    auto* b = core::Controle_NaTela<TSpeedButton>(barra, ProximoNaBarra(barra), 4, 72, 56);
    b->Name(nome);
    b->Caption(legenda);
    // Wide enough for its whole caption.
    b->Width(std::max(b->Width(), b->Widget()->sizeHint().width() + 8));
    return b;
}

TBevel* SeparadorDaBarra(TPanel* barra, const char* nome)
{
    auto* b = core::Controle_NaTela<TBevel>(barra, ProximoNaBarra(barra), 4, 4, 56);
    b->Name(nome);
    return b;
}

// The pre-sale entry and button: the store switch and the user's right, asked now.
bool PreVendaPermitida()
{
    // The store switch is tested first, so the user's right is not asked for in a store without
    // the module.
    return vLojaMod_frmEncomendas && Acesso_Modulo("frmEncomendas");
}

std::string HoraTexto(TDateTime momento)
{
    const THoraPartes h = DecodeTime(momento);
    return core::IntParaStrZeros(h.hora, 2) + ":" + core::IntParaStrZeros(h.minuto, 2) + ":" +
           core::IntParaStrZeros(h.segundo, 2);
}

void Splash(const std::string& texto)
{
    TfrmSplash::CarregarObjeto(texto);
}

// A TDateTime difference is in days, hence the factor 86400: 0.0425 days is 3672 seconds, giving
// "01:01:12". The absolute value keeps the text readable when the clock was set back in between,
// and the hours do not wrap at 24, so a day and a half reads "36:00:00".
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
    // Depth first, with f called on a component before its own children; the starting component
    // itself is not passed to f. The walk goes by index, so f may change properties but must not
    // create or free components.
    for (int i = 0; i < c->ComponentCount(); ++i) {
        f(c->Components(i));
        ParaCada(c->Components(i), f);
    }
}

} // namespace

// Major and minor run together without a dot, the release is padded to two digits and the build to
// three: 2, 3, 4, 5 gives "23.04.005".
std::string Versao_Texto(int maior, int menor, int release, int build)
{
    return std::to_string(maior) + std::to_string(menor) + "." + core::IntParaStrZeros(release, 2) + "." +
           core::IntParaStrZeros(build, 3);
}

// Builds the whole form in code. The order matters in several places: the menu and the bar must
// exist before their entries, the pictures are sent behind what is there already, and the actions
// are linked once all entries and buttons are made.
TfrmPrincipal::TfrmPrincipal(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmPrincipal");
    // A new main form: no operator and no company profile yet.
    V_OPERADOR = 0;
    vEmpresaIni.clear();
    vEmpresaCompl.clear();
    // What the levels below reach of the main form named by frmPrincipal.
    core::Relatorio_ControladorDaPrevia = [] { return frmPrincipal ? frmPrincipal->QRPreviewController1 : nullptr; };
    vConfig_ServidorTestar = Db_ServidorTestar;
    // Goes through the menu's own handler instead of opening the screen directly, so a call from
    // the data module meets the same permission check as a click.
    DMMaster_FundoDeCaixaAbrir = [](TForm* pForm) {
        if (frmPrincipal)
            frmPrincipal->MenuFundodeCaixaClick(pForm);
    };
    Width(1024);
    Height(700);
    Position(poScreenCenter);
    QRPreviewController1 = new TQRPreviewController(this);
    QRPreviewController1->Name("QRPreviewController1");
    MainMenu1 = new TMainMenu(this);
    // Needs MainMenu1, whose root items it fills, and must run before Menu_AcoesLigar at the end
    // of the constructor.
    MenusCriar();
    Menu(MainMenu1);
    imgFundo = core::Controle_NaTela<TImage>(this, 0, 0, 1024, 640);
    Pnl_Menu = core::Controle_NaTela<TPanel>(this, 0, 0, 1024, 64);
    // The buttons are measured and placed inside Pnl_Menu, so the panel comes first.
    BotoesCriar();
    Panel2 = core::Controle_NaTela<TPanel>(Pnl_Menu, kEmpresaLeft, 4, kEmpresaWidth, 56);
    Lbl_Empresa = core::Controle_NaTela<TLabel>(Panel2, 4, 4, 312, 20);
    Lbl_Filial = core::Controle_NaTela<TLabel>(Panel2, 4, 28, 312, 20);
    Image1 = core::Controle_NaTela<TImage>(this, 0, 66, 1024, 560);
    Image2 = core::Controle_NaTela<TImage>(this, 0, 66, 1024, 560);
    ImagensCriar();
    Shape2 = core::Controle_NaTela<TShape>(this, 20, 74, 200, 40);
    Shape2->Shape(stRoundRect);
    btnProdEnviadoParaAnalise_Retorno = core::Controle_NaTela<TSpeedButton>(this, 22, 78, 32, 32);
    btnFrmProd01Avisos = core::Controle_NaTela<TSpeedButton>(this, 56, 78, 32, 32);
    SpeedButton2 = core::Controle_NaTela<TSpeedButton>(this, 90, 78, 32, 32);
    LblInfomacao = core::Controle_NaTela<TLabel>(this, 16, 400, 600, 140);
    // Hidden, but in use as a flag: its Checked state skips the question about today's date, lets
    // the login go on after a failed PAF-ECF start, shows the information label and is passed on
    // when the module parameters load.
    cbPafEcfHomologado = core::Controle_NaTela<TCheckBox>(this, 16, 540, 200, 20);
    cbPafEcfHomologado->Caption("Homo logado - PafEcf");
    cbPafEcfHomologado->Visible(false);
    cbHomologacaoTEF = core::Controle_NaTela<TCheckBox>(this, 220, 540, 360, 20);
    cbHomologacaoTEF->Name("cbHomologacaoTEF");
    cbHomologacaoTEF->Caption("Homologacao TEF - Não usa mais de um cartão ou cheque");
    cbHomologacaoTEF->Visible(false);
    cbPromocaoDesconto = core::Controle_NaTela<TCheckBox>(this, 16, 560, 360, 20);
    cbPromocaoDesconto->Name("cbPromocaoDesconto");
    cbPromocaoDesconto->Caption("Promoção como desconto");
    cbPromocaoDesconto->Visible(false);
    // Never shown by this form; PassoRegistrar writes the duration of the start-up steps here.
    MemoLog = core::Controle_NaTela<TMemo>(this, 640, 400, 360, 140);
    MemoLog->Visible(false);
    BarraDeStatus = core::Controle_NaTela<TStatusBar>(this, 0, 640, 1024, 24);
    BarraDeStatus->Align(alBottom);
    // The position of a width in this list is the panel's index: 0 date, 1 user, 2 version, 3
    // store, 4 clock. AtualizaBarraDeStatus and the timer write by these indexes, so a new panel
    // belongs at the end.
    for (int largura : {220, 270, 150, 70, 50})
        BarraDeStatus->AddPanel()->Width(largura);
    Timer_PingTime = new TTimer(this);
    // Stays off until the step "Senha nível". Until then the steps call the tick handler by hand
    // where they need the clock.
    Timer_PingTime->Enabled(false);
    Timer_PingTime->Interval(1000);
    Timer_PingTime->OnTimer = [this](TObject* s) { Timer_PingTimeTimer(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
    // Active from the start: the start-up's own errors come here too.
    ApplicationEvents1 = new TApplicationEvents(this);
    ApplicationEvents1->OnException = [this](TObject* s, const std::exception& e) {
        ApplicationEvents1Exception(s, e);
    };
    ApplicationEvents1->OnMessage = [this](TMsg& m, bool& tratado) { ApplicationEvents1Message(m, tratado); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    // Gets the form with its menu entries and buttons already made; called any earlier, it would
    // find pointers not set yet.
    Menu_AcoesLigar(*this);
}

// The names given here are the keys of RegrasDoMenu. If the two stop matching nothing fails
// loudly: MenusHabilitar passes over the rule, and MenuPermitido falls back to the visibility the
// entry has at that moment.
void TfrmPrincipal::MenusCriar()
{
    TMenuItem& barra = MainMenu1->Items();
    auto item = [this](TMenuItem* pai, const char* nome, const char* legenda, bool visivel = true) {
        return ItemDeMenu(this, *pai, nome, legenda, visivel);
    };
    // Separators have an empty name, so no rule reaches them and they stay visible whatever is
    // hidden around them.
    auto linha = [this](TMenuItem* pai) { ItemDeMenu(this, *pai, "", "-"); };

    Vendas2 = ItemDeMenu(this, barra, "Vendas2", "Vendas");
    MenuFrenteDeCaixa = item(Vendas2, "MenuFrenteDeCaixa", "Frente de caixa");
    MenuVendaManual = item(Vendas2, "MenuVendaManual", "Venda Manual");
    Encomendasbalco2 = item(Vendas2, "Encomendasbalco2", "Pré-venda");
    // Made hidden and kept so: ModulosLojaAplicar hides it again at each login and MenuPermitido
    // refuses it outright.
    Menu_Orcamento = item(Vendas2, "Menu_Orcamento", "Orçamento", false);
    ConsultaVendas1 = item(Vendas2, "ConsultaVendas1", "Consulta Vendas", false);
    Consultapedidos1 = item(Vendas2, "Consultapedidos1", "Consulta pedidos");
    Consultaprodutovendido1 = item(Vendas2, "Consultaprodutovendido1", "Devolução");
    Menu_ConfernciadeVendasporplaca1 =
        item(Vendas2, "Menu_ConfernciadeVendasporplaca1", "Conferência de Vendas por placa");
    Menu_ConfernciadeVendas1 = item(Vendas2, "Menu_ConfernciadeVendas1", "Conferência de Vendas");
    ListadePresente1 = item(Vendas2, "ListadePresente1", "Lista de presente");
    ConsultaCheque1 = item(Vendas2, "ConsultaCheque1", "Consulta Cheque", false);
    Fininvest1 = item(Vendas2, "Fininvest1", "Fininvest (Consultas/Estornos)", false);
    ManutenodeVendas1 = item(Vendas2, "ManutenodeVendas1", "Manutenção de Vendas");
    MenuCartaoLoja = item(Vendas2, "MenuCartaoLoja", "Cartão presente");
    MenuCadastroDeCirculaoDeClientes =
        item(Vendas2, "MenuCadastroDeCirculaoDeClientes", "Cadastro de circulação de clientes / funcionários");
    linha(Vendas2);
    MenuFundodeCaixa = item(Vendas2, "MenuFundodeCaixa", "Fundo de Caixa");
    MenuSuprimento = item(Vendas2, "MenuSuprimento", "Suprimento");
    MenuSangria = item(Vendas2, "MenuSangria", "Sangria");
    MenuFechamentoCaixaporValores = item(Vendas2, "MenuFechamentoCaixaporValores", "Fechamento Caixa por Valores");
    Resumo_do_dia = item(Vendas2, "Resumo_do_dia", "Fecha dia");
    MenuDeposito = item(Vendas2, "MenuDeposito", "Cadastro de depósito");
    MenuVales = item(Vendas2, "MenuVales", "Vales");
    MenuDespesas = item(Vendas2, "MenuDespesas", "Despesas");
    linha(Vendas2);
    // A submenu: the report entries below take it as their parent, not Vendas2.
    Relatorios1 = item(Vendas2, "Relatorios1", "Relatórios");
    mnuVendasCanceladas = item(Relatorios1, "mnuVendasCanceladas", "Relatório de vendas canceladas");
    Resumodirio1 = item(Relatorios1, "Resumodirio1", "Resumo diário");
    Resumododiaporoperador1 = item(Relatorios1, "Resumododiaporoperador1", "Resumo do dia por operador");
    MensalNormal1 = item(Relatorios1, "MensalNormal1", "Mensal / Normal");
    otaisporloja1 = item(Relatorios1, "otaisporloja1", "Mensal / Totais por loja");
    MapadeVendasStotais1 = item(Relatorios1, "MapadeVendasStotais1", "Vendedores / Mapa de Vendas / Só totais");
    itemMenuRelatorioDoCaixa = item(Relatorios1, "itemMenuRelatorioDoCaixa", "Fecha caixa / Relatório de caixa");
    Menu_LimitesSaldosDeVendedores =
        item(Relatorios1, "Menu_LimitesSaldosDeVendedores", "Limites/Saldos de Vendedores");

    pRODUTOS1 = ItemDeMenu(this, barra, "pRODUTOS1", "Produtos");
    EtiquetasdeCdigodeBarras1 = item(pRODUTOS1, "EtiquetasdeCdigodeBarras1", "Etiquetas de Código de Barras");
    EtiquetadeGndola1 = item(pRODUTOS1, "EtiquetadeGndola1", "Etiqueta de Gôndola");
    Imp40colunas1 = item(EtiquetadeGndola1, "Imp40colunas1", "Imp. 40 colunas");
    produtosmaisvendidosporfornecedor1 =
        item(pRODUTOS1, "produtosmaisvendidosporfornecedor1", "Produtos mais vendidos por fornecedor");
    MenuCargaBalanca = item(pRODUTOS1, "MenuCargaBalanca", "Carga Balança");

    MenuLocacao = ItemDeMenu(this, barra, "MenuLocacao", "Locação");
    MenuLocacao_Reserva = item(MenuLocacao, "MenuLocacao_Reserva", "Locação");
    MenuLocacao_Locacao = item(MenuLocacao, "MenuLocacao_Locacao", "Entregas");
    MenuLocacao_Devolucao = item(MenuLocacao, "MenuLocacao_Devolucao", "Devolução");

    ransferncia1 = ItemDeMenu(this, barra, "ransferncia1", "Transferência");
    ransferncia2 = item(ransferncia1, "ransferncia2", "Transferência");
    Controledetransferncias1 = item(ransferncia1, "Controledetransferncias1", "Confirmar transferência");

    MenuAutoEscola = ItemDeMenu(this, barra, "MenuAutoEscola", "Auto escola");
    MarcarAulasPraticas1 = item(MenuAutoEscola, "MarcarAulasPraticas1", "Marcar Aulas Praticas");

    MenuFidelidade = ItemDeMenu(this, barra, "MenuFidelidade", "&Fidelidade");
    // The title only opens its menu from the keyboard: the redemption screen is also its first item.
    MenuFidelidadePremiacao = item(MenuFidelidade, "MenuFidelidadePremiacao", "&Premiação por Fidelidade");
    CadastrodeCartoFidelidade1 = item(MenuFidelidade, "CadastrodeCartoFidelidade1", "Cadastro de Cartão Fidelidade");
    Menu_RelatorioDePontuacaoDeCliente =
        item(MenuFidelidade, "Menu_RelatorioDePontuacaoDeCliente", "Relatório de pontuação de cliente");

    ADM_TEF = ItemDeMenu(this, barra, "ADM_TEF", "TEF - Transferência Eletônica de Fundos");
    Administrativa1 = item(ADM_TEF, "Administrativa1", "Administrativa");

    MenuFiscal = ItemDeMenu(this, barra, "MenuFiscal", "Menu Fiscal");
    // The permission is asked at the click, not taken from the menu's visibility, because that was
    // worked out at the login and the rights may have changed since. MenuFiscalClick itself does
    // no check.
    MenuFiscal->OnClick = [this](TObject* s) {
        if (MenuPermitido(MenuFiscal))
            MenuFiscalClick(s);
    };

    Ferramentas1 = ItemDeMenu(this, barra, "Ferramentas1", "Ferramentas");
    ConverterCat521 = item(Ferramentas1, "ConverterCat521", "Converter Cat52 para Viva Nota (MA)");
    MenuFuncoesAdministrativasParaNFe =
        item(Ferramentas1, "MenuFuncoesAdministrativasParaNFe", "Funções administrativas para NFe");
    MenuFuncoesAdministrativasParaSAT =
        item(Ferramentas1, "MenuFuncoesAdministrativasParaSAT", "Funções administrativas para SAT");
    // The MDF-e administration beside the NF-e and SAT ones: its resident screen is the fiscal-document
    // administration's registration.
    if (TMenuItem* mdfe = item(Ferramentas1, "MenuFuncoesAdministrativasParaMDFe", "Funções administrativas para MDFe"))
        mdfe->OnClick = [this, mdfe](TObject*) {
            // The entry's name doubles as the name of the registered action, so renaming the entry
            // means renaming the registration too. The captured pointer stays good because the
            // form owns both the entry and this handler.
            if (MenuPermitido(mdfe))
                shell::Registro().Executar(mdfe->Name(), this);
        };

    Sintegra1 = ItemDeMenu(this, barra, "Sintegra1", "Sintegra");
    Sintegra2 = item(Sintegra1, "Sintegra2", "Sintegra");
    Dominio1 = item(Sintegra1, "Dominio1", "Dominio", false);
    Calculadora1 = ItemDeMenu(this, barra, "Calculadora1", "Calculadora", false);
    MenuCalendario = ItemDeMenu(this, barra, "MenuCalendario", "Calendário", false);
    AbrirRelatorios1 = ItemDeMenu(this, barra, "AbrirRelatorios1", "Abrir relatórios", false);
    ConfigurarCorDoGradiente1 =
        ItemDeMenu(this, barra, "ConfigurarCorDoGradiente1", "Configurar cor do gradiente", false);

    Seguranca1 = ItemDeMenu(this, barra, "Seguranca1", "Segurança");
    Alteracaodesenha1 = item(Seguranca1, "Alteracaodesenha1", "Alteração de senha");
    Alteracaodesenha1->OnClick = [this](TObject* s) { Alteracaodesenha1Click(s); };
    Mudarusuario1 = item(Seguranca1, "Mudarusuario1", "Mudar usuário");
    // F2 leads to the same handler as a click: it closes the current user's login record and runs
    // the date check and login again.
    Mudarusuario1->ShortCut(::ShortCut(VK_F2));
    Mudarusuario1->OnClick = [this](TObject* s) { Mudarusuario1Click(s); };

    Linksdeajuda1 = ItemDeMenu(this, barra, "Linksdeajuda1", "Links de ajuda");
    Sair2 = ItemDeMenu(this, barra, "Sair2", "Sair");
    // Closes the form instead of ending the application directly, so FormClose gets to write the
    // logout and release the connection.
    Sair2->OnClick = [this](TObject* s) { Sair2Click(s); };
    // The step "Versões" decides whether this shows, by whether the update configuration gave a
    // version text.
    AtualizarPrograma1 = ItemDeMenu(this, barra, "AtualizarPrograma1", "     Atualizar Programa     ");
}

void TfrmPrincipal::ImagensCriar()
{
    auto imagem = [this](const char* nome, int esquerda, int topo, int largura, int altura) {
        auto* i = core::Controle_NaTela<TImage>(this, esquerda, topo, largura, altura);
        i->Name(nome);
        return i;
    };
    // The decorative pictures lie under the store's logo.
    Image3 = imagem("Image3", 0, 266, 433, 374);
    Image4 = imagem("Image4", 581, 0, 433, 374);
    // Hidden until AplicaVisualPrincipal turns them on. PosicionaImagensPrincipal moves these two
    // only while they are visible.
    for (TImage* i : {Image3, Image4}) {
        i->Stretch(true);
        i->Proportional(true);
        i->Visible(false);
    }
    imgLogo = imagem("imgLogo", 0, 66, 1024, 60);
    imgLogo->Visible(false);
    ImgLojaLogo = imagem("ImgLojaLogo", 337, 175, 350, 350);
    ImgLojaLogo->Center(true);
    ImgLojaLogo->Proportional(true);
    ImgLojaLogo->Stretch(true);
    ImgLojaLogoAnimada = imagem("ImgLojaLogoAnimada", 162, 0, 700, 700);
    ImgLojaLogoAnimada->Center(true);
    // Made holding a GIF, so that a GIF logo animates in it.
    ImgLojaLogoAnimada->Picture().Grafico(std::make_unique<TGIFImage>());
    // This position and that of Label3 are what PosicionaImagensPrincipal works out for a form of
    // 1024 by 700: 700 - 190 = 510 and 1024 - 240 = 784, with the label 105 lower and 1 to the
    // left. A change here alone lasts until the next resize.
    img_logotipo_quintorra = imagem("img_logotipo_quintorra", 784, 510, 236, 119);
    img_logotipo_quintorra->Center(true);
    img_logotipo_quintorra->Proportional(true);
    img_logotipo_quintorra->Stretch(true);
    Label3 = core::Controle_NaTela<TLabel>(this, 783, 615, 232, 16);
    Label3->Name("Label3");
    Label3->AutoSize(false);
    Label3->Alignment(taCenter);
    Label3->Transparent(true);
    Label3->Caption("Módulo para vendas");
    // Made after the tool bar, the decorative pictures would lie over it and take its clicks (the watermark at the
    // top right covers "Sair" once the row is long): under the windowed controls, in the order they were made.
    for (TImage* i : {img_logotipo_quintorra, ImgLojaLogoAnimada, ImgLojaLogo, imgLogo, Image4, Image3})
        i->SendToBack();
    // Made after the loop that sends the pictures back, so it stays above them and can be clicked.
    img_btnWhatsApp = imagem("img_btnWhatsApp", 6, 555, 64, 65);
    img_btnWhatsApp->Proportional(true);
    img_btnWhatsApp->Stretch(true);
    // Without the image library the controls are still made, just with no picture, so code that
    // places or hides them needs no check of its own.
    if (core::BibliotecaImagens) {
        using N = core::TDovrNameImagem;
        // The design's own decorative pictures are not in the repository: the watermark logo stands in.
        core::BibliotecaImagens->ImageDinamicoTImageA({Image3, Image4}, N::LOGOTIPO_MARCADAGUA);
        core::BibliotecaImagens->ImageDinamicoTImage(imgLogo, N::PNL_BARRAMENU);
        core::BibliotecaImagens->ImageDinamicoTImage(img_btnWhatsApp, N::WhatsApp);
    }
}

// Each call places its control after the previous one, so the sequence here is the first layout of
// the bar. BotoesEncadear lists the same controls in the same order; a button added here belongs
// in that list too, or it keeps its first place while its neighbours move.
void TfrmPrincipal::BotoesCriar()
{
    BtnMenuFrenteDeCaixa = BotaoDaBarra(Pnl_Menu, "BtnMenuFrenteDeCaixa", "Frente de Caixa");
    BtnMenuFrenteDeCaixa_Consig = BotaoDaBarra(Pnl_Menu, "BtnMenuFrenteDeCaixa_Consig", "Consignado");
    BtnMenuFrenteDeCaixaConvenio = BotaoDaBarra(Pnl_Menu, "BtnMenuFrenteDeCaixaConvenio", "Convênio");
    BtnMenuVendaManual = BotaoDaBarra(Pnl_Menu, "BtnMenuVendaManual", "Venda Manual");
    TbPedidoDeVenda = BotaoDaBarra(Pnl_Menu, "TbPedidoDeVenda", "Pré-venda");
    Bevel1 = SeparadorDaBarra(Pnl_Menu, "Bevel1");
    BtnMenuLocacao_Reserva = BotaoDaBarra(Pnl_Menu, "BtnMenuLocacao_Reserva", "Locação");
    BtnMenuLocacao_Locacao = BotaoDaBarra(Pnl_Menu, "BtnMenuLocacao_Locacao", "Entregas");
    BtnMenuLocacao_Devolucao = BotaoDaBarra(Pnl_Menu, "BtnMenuLocacao_Devolucao", "Devolução");
    Bevel3 = SeparadorDaBarra(Pnl_Menu, "Bevel3");
    ToolButton10 = BotaoDaBarra(Pnl_Menu, "ToolButton10", "Calendário");
    ToolButton14 = BotaoDaBarra(Pnl_Menu, "ToolButton14", "Sobre");
    Bevel2 = SeparadorDaBarra(Pnl_Menu, "Bevel2");
    BtnSair = BotaoDaBarra(Pnl_Menu, "BtnSair", "Sair");
}

// FormDestroy is called by hand as the first step, while the form and its controls still exist for
// the gateway's release.
TfrmPrincipal::~TfrmPrincipal()
{
    FormDestroy(this);
    // The test matters when another main form has already taken the global: the old one going away
    // must not clear the new one's pointer, nor reset its operator and company below.
    if (frmPrincipal == this)
        frmPrincipal = nullptr;
    // Without a main form there is no operator and no company profile.
    if (!frmPrincipal) {
        V_OPERADOR = 0;
        vEmpresaIni.clear();
        vEmpresaCompl.clear();
    }
}

void TfrmPrincipal::FormCreate(TObject*)
{
    // Runs before any data module exists: nothing here may reach them.
    vSisFormClose = false;
    vTimer_PingTimeCount = 0;
    VersaoVer();
    // Stays false until the last start-up step, "Pronto". FormActivate shows no notices before
    // that, and FimDaAbertura reads a false as a start that failed.
    vSisPodeAbrir = false;
    Application->HintHidePause(60000);
    m_impressoraPadrao = core::Impressora_Padrao();
    FrmProd01Avisos_Aberto = false;
    ImgLojaLogoAnimada->Visible(false);
    ImgLojaLogo->Visible(false);
    core::AlinhaObjetos({imgFundo, Image1, Image2}, alClient);
    // Pictures lie under the windowed controls, as the platform draws them: stretched over the whole form they
    // would cover the tool bar and take its clicks.
    for (TImage* i : {Image2, Image1, imgFundo})
        i->SendToBack();
    core::Panel_BevelOuter({Pnl_Menu}, bvNone);
    Caption(Application->Title());
    LblInfomacao->Transparent(true);
    // The label is shown just in the homologation mode, but its text is used in both: the login
    // form copies the caption into its information box.
    LblInfomacao->Visible(cbPafEcfHomologado->Checked());
    Pastas_Criar();
}

void TfrmPrincipal::VersaoVer()
{
    core::TDynamicStringArray partes;
    // Split, bring to exactly four parts, convert with 0 as the default. A version of two parts,
    // such as "2.3", gets two empty ones that count as 0 and reads "23.00.000"; parts beyond the
    // fourth are dropped.
    core::ArraySeparaTexto(partes, ".", MERVAN_VERSAO_ARQUIVO);
    partes.resize(4);
    vVersao = Versao_Texto(core::StrParaInteiroPadrao(partes[0], 0), core::StrParaInteiroPadrao(partes[1], 0),
                           core::StrParaInteiroPadrao(partes[2], 0), core::StrParaInteiroPadrao(partes[3], 0));
}

// Switches the drawing of the window off and on, not its input. It is a plain switch and not a
// counter: one call with true ends the lock however many calls with false came before, so code
// that needs the lock after calling another routine must set it again.
void TfrmPrincipal::FormHabilita(bool pHabForm)
{
    QWidget* w = Widget();
    if (!w)
        return;
    w->setUpdatesEnabled(pHabForm);
    // The exposures that came while drawing was off were dropped and left the window's dirty area waiting for
    // a request that never comes (the clock and the place of a closed window stayed as they were): drawn now.
    if (pHabForm && w->isVisible())
        w->repaint();
}

void TfrmPrincipal::DesenharAgora()
{
    QWidget* w = Widget();
    // With drawing on there is nothing to do, since the window paints itself. The test also keeps
    // the last line from locking a form that was not locked.
    if (!w || w->updatesEnabled())
        return;
    w->setUpdatesEnabled(true);
    // Lets waiting events, such as the closing of the panel above the form, take effect first, so
    // that the repaint shows the state after them.
    Application->ProcessMessages();
    w->repaint();
    w->setUpdatesEnabled(false);
}

void TfrmPrincipal::PassoRegistrar(const std::string& pPasso)
{
    const TDateTime agora = Now();
    // Writes the time since the last mark and then moves the mark, so a line holds the duration of
    // its own step and not the time since the start.
    MemoLog->Lines().Add(pPasso + " : " + Duracao(agora - m_marca));
    m_marca = agora;
}

// Moves the mark without writing a line: the time spent so far is left out of the next duration.
void TfrmPrincipal::PassoReiniciar()
{
    m_marca = Now();
}

// The order of the table carries the dependencies. "MervanConfig" gives the store code that
// "Parametros Gerais" loads by; that step gives the company code "Mais parametros" reads; "Banco"
// gives the program folder the login needs; and "Pronto" has to stay last, because it declares the
// start a success.
std::vector<TPassoDeInicio> TfrmPrincipal::PassosDeInicio()
{
    // A step with only its name is the subsystem's, as it registered it.
    auto registrado = [](const char* nome) { return TPassoDeInicio{nome, {}, "", {}, {}}; };
    // The splash text is optional, so no text ({}) and an empty text ("") are two different
    // values.
    auto passo = [](const char* nome, std::optional<std::string> splash, const char* registro,
                    std::function<bool(TForm*)> executar = {}) {
        return TPassoDeInicio{nome, std::move(splash), registro, {}, std::move(executar)};
    };
    // A lookup list of the general registers' data module, filled when the module exists.
    auto cadastroGeral = [&passo](const char* nome, const char* splash, const char* registro, auto preencher) {
        // The step runs after this function has returned, so it captures the member pointer by
        // value and nothing of the local helpers.
        return passo(nome, splash, registro, [preencher](TForm*) {
            // Without the data module the list is left unfilled and the step still counts as done.
            if (DmMasterCadGerais)
                (DmMasterCadGerais->*preencher)();
            return true;
        });
    };
    const std::string virtuais = "Carregando informações virtuais ";
    return {
        passo("Abertura", {}, "",
              [this](TForm*) {
                  vSisPodeAbrir = false;
                  // Drawing is locked from here so that the form does not show itself half built;
                  // the login opens it for a while and the step "Suporte" locks it again.
                  FormHabilita(false);
                  for (TSpeedButton* b : {btnProdEnviadoParaAnalise_Retorno, btnFrmProd01Avisos, SpeedButton2})
                      b->Flat(true);
                  PosicionaImagensPrincipal();
                  if (core::BibliotecaImagens)
                      core::BibliotecaImagens->ImageDinamicoTImage(img_logotipo_quintorra,
                                                                   core::TDovrNameImagem::LOGOTIPO);
                  core::Aguarde_Mensagem("", -1);
                  core::Aguarde_Exibir(false);
                  // With drawing locked the form would keep the closed panel's picture where no window system
                  // redraws it: it draws itself once now.
                  DesenharAgora();
                  // Clears what an earlier showing left in the log, and the mark set after it
                  // makes the first duration start here.
                  MemoLog->Lines().Clear();
                  PassoReiniciar();
                  return true;
              }),
        passo("MervanConfig", {}, "MervanConfig",
              [this](TForm*) {
                  bool lida = false;
                  try {
                      lida = LerConfiguracaoEstacao(this);
                  } catch (const ERegistryException& e) {
                      // A setting missing or of the wrong kind: its text names the file and the setting.
                      core::Msg_Erro(e.what(), core::cCaixaPadrao);
                  }
                  // Reached both when the reader answers false and when it threw, as lida is still
                  // false then. Terminate only asks for the end, while Abort leaves the step at
                  // once, so the store code below is not taken from a configuration that was not
                  // read.
                  if (!lida) {
                      ProgramaPrincipal_FalhaNoInicio();
                      Application->Terminate();
                      Abort();
                  }
                  V_LOJA = vCfg_LOJA;
                  return true;
              }),
        passo("Tela", {}, "Tela",
              [this](TForm*) {
                  // The timer is still off, so one tick is run by hand to show the clock. The
                  // handler copes with a data module that is not there.
                  Timer_PingTimeTimer(this);
                  AtualizaBarraDeStatus();
                  return true;
              }),
        passo("Banco", {}, "",
              [](TForm*) {
                  vPastaPrograma = core::Atualizacao_PastaPrograma();
                  if (!DMMaster) {
                      ProgramaPrincipal_FalhaNoInicio();
                      Application->Terminate();
                      Abort();
                  }
                  // A database without its table list ends the program once the start-up is over.
                  if (!Db_TabelasObrigatorias(DMMaster->Consulta)) {
                      ProgramaPrincipal_FalhaNoInicio();
                      Application->Terminate();
                  }
                  return true;
              }),
        passo("Loja", "Carregando dados da loja.", "Loja"),
        passo("Parametros Gerais", "Carregando [Parametros Gerais].", "",
              [this](TForm*) {
                  // Comes first because it opens the general parameters and sets the company's
                  // name and codes; if no area is found it aborts, and the store and module
                  // parameters are not loaded.
                  EmpresaCodigoDefinir();
                  Loja01_ParametrosCarregar(this, DMMaster->IBServer, vCfg_LOJA);
                  Param01Modulo_Carregar(DMMaster->IBServer, cbPafEcfHomologado->Checked());
                  return true;
              }),
        passo("Cad.Veículo", "Carregando informações virtuais [Cad.Veículo/Cambio/Tipo de Veículos/Carroceria]",
              "Parametros Gerais",
              [](TForm*) {
                  if (DmMasterCadGerais) {
                      DmMasterCadGerais->PreencheTableTipoCambio();
                      DmMasterCadGerais->PreencheTableTipoVeiculo();
                      DmMasterCadGerais->PreencheTableTipoCarroceria();
                  }
                  return true;
              }),
        passo("Bandeiras", {}, "",
              [this](TForm*) {
                  if (DmMasterCadGerais)
                      DmMasterCadGerais->XmlBandeira_Ler(this);
                  return true;
              }),
        passo("Versões", "Carregando [Verificando versões]", "",
              [this](TForm*) {
                  core::Atualizacao_LerConfiguracao(MERVAN_VERSAO_ARQUIVO);
                  if (core::vVersaoNovaDisponivel) {
                      // Hides the entry while the download is started; the line after the block
                      // then sets its lasting state from the available version alone.
                      AtualizarPrograma1->Visible(false);
                      core::ThreadWinDownloadAtualizarPrograma(this, vModoPrograma);
                  }
                  AtualizarPrograma1->Visible(!core::vVersaoDisponivel.empty());
                  return true;
              }),
        passo("Mais parametros", "Carregando mais parametros.", "Mais parametros",
              [this](TForm*) {
                  // Depends on vEmpresaIni, which EmpresaCodigoDefinir set in "Parametros Gerais";
                  // placed before that step it would compare with an empty code.
                  vEmpresaKZQ = vEmpresaIni == "KZQ";
                  AplicaVisualPrincipal();
                  return true;
              }),
        passo("Login", "Carregando Login.", "Login",
              [](TForm*) {
                  if (!Modulo_DireitosPadrao(DMMaster->IBServer)) {
                      ProgramaPrincipal_FalhaNoInicio();
                      Application->Terminate();
                      Abort();
                  }
                  return true;
              }),
        registrado("Prod01_Un"),
        registrado("Prod01_UnFarm"),
        passo("Atualizações do banco", {}, "",
              [this](TForm*) {
                  // A failed update is reported, but the step still answers true: the program
                  // starts on the database as it is.
                  if (!DbUpdate_Atualizar(vModoPrograma))
                      core::Msg_InformacaoForm(this,
                                               "Foram encontrados atualizações para o banco de dados que não foram "
                                               "atualizadas,\r\nentre em contato com a equipe de suporte da Quintorra!",
                                               core::cCaixaPadrao);
                  return true;
              }),
        // Without a user logged in the start-up ends here.
        passo("Data e usuário", "", "", [this](TForm*) { return DataConferirELogin(); }),
        passo("Avisos", {}, "",
              [this](TForm*) {
                  AvisosAreaDispor();
                  return true;
              }),
        passo("Conta", "Carregando cadastro de Conta", "",
              [this](TForm*) {
                  DMMaster->CdsLoja01Cc_Abrir(this, false);
                  return true;
              }),
        passo("Logo da loja", "", "",
              [](TForm*) {
                  core::CarregaLogoLoja();
                  return true;
              }),
        registrado("WhatsApp"),
        passo("Suporte", {}, "",
              [this](TForm*) {
                  // The gateway has its own support: the support button goes.
                  img_btnWhatsApp->Visible(!Registro().Verificar("WhatsApp_Ativo", this));
                  // DataConferirELogin leaves drawing switched on when it returns, so it is locked
                  // again here for the lists still to be loaded. FimDaAbertura opens it for good.
                  FormHabilita(false);
                  return true;
              }),
        registrado("TEFD"),
        registrado("Prod01_Receituario"),
        registrado("Prod01_UsoMedicamento"),
        registrado("Prod01_Conselho"),
        registrado("Prod01_ClasseTerapeutica"),
        registrado("Prod01_UsoProlongado"),
        passo("Motivo de perda", virtuais + "[.............]", "",
              [this](TForm*) {
                  if (DmPedido)
                      DmPedido->AbrirCdsSngpcItem_MotivoPerda();
                  PassoReiniciar();
                  return true;
              }),
        cadastroGeral("Adquirente", "Carregando cadastro de Adquirente.", "Adquirente",
                      &TDmMasterCadGerais::cdsAdquirente_Preenche),
        cadastroGeral("Cidade", "Carregando cadastro de cidades.", "Cidade",
                      &TDmMasterCadGerais::PreencheTableUf_Cidade),
        registrado("Trib.Aprox."),
        registrado("Clie01_TipoDep"),
        cadastroGeral("CFOP", "Carregando informações virtuais-CFOP.", "CFOP", &TDmMasterCadGerais::PreencheTableCfop),
        cadastroGeral("Nat.Operações", "Carregando informações virtuais-Nat.Operações", "Nat.Operações",
                      &TDmMasterCadGerais::PreencheTableNatOper),
        passo("Senha nível", {}, "Senha nível",
              [this](TForm*) {
                  // From here the clock runs on its own, once a second; the direct call saves
                  // waiting for the first interval.
                  Timer_PingTime->Enabled(true);
                  Timer_PingTimeTimer(this);
                  return true;
              }),
        passo("Carregando", "Carregando .", ""),
        registrado("If"),
        registrado("NSU do TEF"),
        registrado("TEF por API"),
        registrado("Pasta do TEF"),
        registrado("Verifica TEF"),
        registrado("Fim do TEF"),
        passo("Pronto", {}, "",
              [this](TForm*) {
                  // The one place that sets this to true. A step that refuses, aborts or throws
                  // before it leaves the flag false, and the form then ends up with nothing but
                  // its exit button.
                  vSisPodeAbrir = true;
                  return true;
              }),
    };
}

void TfrmPrincipal::FormShow(TObject*)
{
    // The start-up can only end when its table is whole: a step nobody registered fails before anything runs.
    std::vector<TPassoDeInicio> passos;
    try {
        passos = Inicio_Montar(PassosDeInicio(), Registro());
    } catch (...) {
        // The splash is already up and would stay over the program if the error went on without
        // this; the error is then passed on unchanged.
        FimDaAbertura();
        throw;
    }
    const TInicioSaidas saidas{Splash, [this](const std::string& linha) { PassoRegistrar(linha); }};
    // A form that closed itself on the way (the PAF-ECF data did not load) is freed by the end: nothing of it
    // may be touched then.
    const QPointer<QWidget> vivo = Widget();
    // The closing routine goes in as a callback and is guarded by the QPointer, which turns null
    // by itself when Qt deletes the widget. A raw pointer to the form could not tell that.
    Inicio_Executar(passos, this, saidas, [this, &vivo] {
        if (vivo)
            FimDaAbertura();
    });
    // The window's own activations came while the start was running and were let pass: the first activation
    // of a ready form is this one, right after its show.
    if (vivo && vSisPodeAbrir)
        FormActivate(this);
}

// Ends the start-up whichever way it went: takes the splash away and opens drawing, and for a
// start that was not completed strips the form down to its exit button.
void TfrmPrincipal::FimDaAbertura()
{
    // Clearing the pointer after the release makes a second call pass over this block.
    if (frmSplash) {
        frmSplash->Close();
        frmSplash->Release();
        frmSplash = nullptr;
    }
    FormHabilita(true);
    // A completed start keeps the menus as the login arranged them.
    if (vSisPodeAbrir)
        return;
    const QPointer<QWidget> vivo = Widget();
    Application->ProcessMessages();
    if (!vivo)
        return;  // closed and freed by the messages just run
    Panel2->Visible(false);
    // The menu entries go without exception, "Sair" included; of the speed buttons BtnSair alone
    // stays, which leaves the user one way out.
    ParaCada(this, [this](TComponent* c) {
        if (auto* bevel = dynamic_cast<TBevel*>(c))
            bevel->Visible(false);
        else if (auto* item = dynamic_cast<TMenuItem*>(c))
            item->Visible(false);
        else if (auto* botao = dynamic_cast<TSpeedButton*>(c))
            botao->Visible(botao == BtnSair);
    });
}

// Used by the start-up and by the change of user. True means that a user is logged in; false comes
// just from a refused PAF-ECF start; a cancelled login or a "no" to the date asks for the end of
// the program and leaves by Abort.
bool TfrmPrincipal::DataConferirELogin()
{
    // The destructor switches drawing on again on each way out, the exceptions of Abort included;
    // without it an early exit would leave the form frozen.
    struct DesenhoNoFim {
        TfrmPrincipal* f;
        ~DesenhoNoFim() { f->FormHabilita(true); }
    } desenho{this};
    FormHabilita(false);
    // Zero asks for a real reading from the server, as in the tick handler, so the business date
    // does not come from a time carried forward.
    core::Sql_ServidorLeiturasCache = 0;
    core::Sql_DataHoraServidor(DMMaster->IBServer);
    // The whole part of a TDateTime is the day and the fraction the time: 45000.75 becomes 45000.
    // Without the cut the comparison with the computer's date would fail because of the hour.
    vDataServidor = std::floor(core::Sql_ServidorDataHora);
    vDataHoje = vDataServidor;
    core::DataComputador_Guardar();
    // Three cases: the dates differ, so the user is told and the computer's date is set to the
    // server's; they agree, so the user confirms the day; they agree in homologation mode, so
    // nothing is asked.
    if (core::vDataComputador != vDataServidor) {
        core::Msg_InformacaoForm(this,
                                 "A data do computador \"" + core::Data_Texto(core::vDataComputador) +
                                     "\" não confere\r\ncom a data do servidor \"" + core::Data_Texto(vDataServidor) +
                                     "\".\r\n\r\nO Mervan ajustará a data do Windows  automaticamente,\r\n"
                                     "caso o computador continue a desatualizar a data informe\r\nequipe técnica!",
                                 core::cCaixaMedia);
        core::Windows_AjustarData(vDataServidor);
    } else if (!cbPafEcfHomologado->Checked() &&
               !core::Msg_ConfirmacaoJanela(this, "A data de hoje é \"" + core::Data_Texto(vDataServidor) + "\"?",
                                            {300, 150})) {
        // The user says the date is wrong: the program ends here instead of registering work under
        // a day in doubt.
        Application->Terminate();
        Abort();
    }

    core::Form_CriarSeNil(frmLoginDeAcesso, 3);
    // Frees the login form on the ways out that leave early. On the normal way the form is deleted
    // further down and the pointer set to null, which makes this second delete do nothing.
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
    // Has to follow PafEcfIdentificar, which has just filled this caption.
    frmLoginDeAcesso->MemoInformacao->Lines().Text(LblInfomacao->Caption());
    // Drawn while the login is open: a window passing over the form leaves nothing behind.
    FormHabilita(true);
    if (frmLoginDeAcesso->ShowModal() == mrCancel) {
        Application->Terminate();
        Abort();
    }
    FormHabilita(false);
    // The date is brought back to a whole day after the login, so that comparisons by day hold.
    vDataHoje = std::floor(vDataHoje);
    delete frmLoginDeAcesso;
    frmLoginDeAcesso = nullptr;

    // The login is registered first, then today's order counter is prepared.
    Login_RegistrarMac();
    // An empty user name gets no login record; the other steps run all the same.
    if (!vNomeUsr.empty())
        Login_AuditoriaEntrada();
    // Done now because the user and the date on the bar may just have changed.
    AtualizaBarraDeStatus();
    core::Sql_GeraNumeroPreparar();
    Registro().Executar("ArqAutoSave_VerificarArquivos", this);

    std::string empresa;
    if (!vCfg_BancoLocalRemoto.empty())
        empresa = "[" + vCfg_BancoLocalRemoto + "] ";
    // A single "&" in a caption marks the shortcut letter and is not drawn, so it is doubled: "A &
    // B" is set as "A && B" and shows as "A & B".
    Lbl_Empresa->Caption(empresa + core::SubstituiTexto(vEmpresa, "&", "&&"));
    // An index of zero or less counts as a store not found and leaves the branch name empty,
    // instead of reading the list at a wrong place.
    const int loja = Loja_Indice(vCfg_LOJA);
    Lbl_Filial->Caption(loja > 0 ? vLoja01_DESCLOJA[size_t(loja)] : std::string());
    // Needed at each login and not just at the start: another user has other rights, so the
    // visible buttons and their places change.
    BotoesEncadear();
    Repaint();
    return true;
}

// False only when the PAF-ECF start fails outside the homologation mode; the form has then closed
// itself and the caller must stop. In homologation mode the same failure is shown as an error and
// the login goes on.
bool TfrmPrincipal::PafEcfIdentificar()
{
    if (!Registro().Verificar("PafEcf_Inicializar", this, cbPafEcfHomologado->Checked() ? "S" : "")) {
        if (!cbPafEcfHomologado->Checked()) {
            Close();
            return false;
        }
        core::Msg_Erro("O arquivo auxiliar de configuração \"Caldrivo.ECF\" \r\npode não estar configurado "
                       "conforme a impressora, verifique!",
                       core::cCaixaPadrao);
    }
    LblInfomacao->Caption(Registro().TextoDe("PafEcf_Identificacao", vPastaPrograma));
    return true;
}

void TfrmPrincipal::AvisosAreaDispor()
{
    // Hidden first, so that the early return below leaves no empty frame on the screen.
    Shape2->Visible(false);
    // The notices button shows when either parameter asks for it; the first button is taken with
    // the visibility it has already.
    btnFrmProd01Avisos->Visible(vPar_Prod01AlteraPrecoRecent || vPar_Pedi01Tipo3EmAberto);
    SpeedButton2->Visible(false);
    std::vector<TControl*> visiveis;
    for (TSpeedButton* b : {btnProdEnviadoParaAnalise_Retorno, btnFrmProd01Avisos, SpeedButton2})
        if (b->Visible())
            visiveis.push_back(b);
    if (visiveis.empty())
        return;
    // With the bar at the top and 64 high, the frame lands at 64 + 10 = 74, where the constructor
    // put it.
    Shape2->Width(200);
    Shape2->Top(Pnl_Menu->Top() + Pnl_Menu->Height() + 10);
    Shape2->Left(20);
    visiveis.front()->Left(Shape2->Left() + 2);
    // Centres the first button in the frame: with heights 40 and 32 it sits (40 - 32) / 2 = 4
    // below the frame's top. It is the anchor from which the rest of the list is lined up.
    visiveis.front()->Top(Shape2->Top() + (Shape2->Height() - visiveis.front()->Height()) / 2);
    core::Obj_AlinharLista(visiveis, 0, 0);
    Shape2->Visible(true);
}

// Takes the company's name and deposit store from the general parameters, derives the two company
// codes from the name and finds the area. The menu rules and the look of the form depend on these
// codes.
void TfrmPrincipal::EmpresaCodigoDefinir()
{
    DMMaster->AbrirCdsParam01();
    TVirtualTable& param01 = DMMaster->cdsParam01;
    // A table that did not open or has no row gives an empty name and deposit store, so that
    // nothing of an earlier reading stays behind; the codes are then derived from the empty name.
    const bool temEmpresa = param01.Active() && !param01.IsEmpty();
    vEmpresa = temEmpresa ? param01.FieldByName("EMPRESA").AsString() : std::string();
    Empresa_CodigosDe(vEmpresa, vEmpresaIni, vEmpresaCompl);
    V_LojaDeposito = temEmpresa ? param01.FieldByName("LOJA").AsString() : std::string();
    // Without an area the start-up cannot go on; the module parameters below are not opened.
    if (!Area_Primeira(DMMaster->AREA01, V_AREA))
        Abort();
    DMMaster->AbrirCdsParam01_Modulo();
}

void TfrmPrincipal::ModulosLojaAplicar()
{
    // Must come first: PreVendaPermitida reads the store switches that this loads.
    LojaMod_Carregar(vCfg_LOJA);
    Menu_Orcamento->Visible(false);
    Encomendasbalco2->Visible(PreVendaPermitida());
    // Copies the entry's state instead of asking again, so entry and button agree and the right is
    // asked once.
    TbPedidoDeVenda->Visible(Encomendasbalco2->Visible());
}

void TfrmPrincipal::AtualizaBarraDeStatus()
{
    // The login row is written once per login (DataConferirELogin), not at each refresh.
    // Before the date check and the login the business date is not known yet: no date rather than 1899's.
    BarraDeStatus->Panels(0)->Text(vDataHoje == 0 ? std::string()
                                                  : core::Data_DiaDaSemanaNome(vDataHoje) + ", " +
                                                        core::Data_Extenso(vDataHoje));
    BarraDeStatus->Panels(1)->Text("Usuário: " + vNomeUsr + " - Código: " + std::to_string(vCodUsr));
    BarraDeStatus->Panels(2)->Text("Versão: " + vVersao);
    BarraDeStatus->Panels(3)->Text("Loja: " + vCfg_LOJA);
    // Emptied here; the next tick of the timer writes the time again.
    BarraDeStatus->Panels(4)->Text("");
}

// Keeps the clock on the bar running without loading the server: the allowed number of cached
// readings, set just before the call, decides whether the time is carried forward or really asked
// for.
void TfrmPrincipal::Timer_PingTimeTimer(TObject*)
{
    // The server is asked once every 241 ticks; in between its cached time is carried forward.
    if (vTimer_PingTimeCount < 240) {
        core::Sql_ServidorLeiturasCache = 10;
    } else {
        vTimer_PingTimeCount = 0;
        core::Sql_ServidorLeiturasCache = 0;
    }
    // Before the data module exists no reading is made and the panel shows the last known server
    // time.
    if (DMMaster)
        core::Sql_DataHoraServidor(DMMaster->IBServer);
    BarraDeStatus->Panels(4)->Text("hora." + HoraTexto(core::Sql_ServidorDataHora));
    ++vTimer_PingTimeCount;
}

namespace {

using RegraDeMenu = bool (*)(const TMenusContexto&);

// One answer for a group of names, so a menu entry and its tool-bar button cannot drift apart. The
// rule is a plain function pointer: a lambda may stand here just as long as it captures nothing,
// and all it knows comes from the context.
struct Regra {
    std::vector<const char*> nomes;
    RegraDeMenu visivel;
};

bool Qwk(const TMenusContexto& c)
{
    return c.EmpresaIni == "QWK";
}

bool Vales(const TMenusContexto& c)
{
    return c.UsarCadVales && c.Acesso("frmVales");
}

bool LocacaoReserva(const TMenusContexto& c)
{
    return c.FrmLocacao && c.Direito("FrmLocacaoReserva");
}

// Also the first half of the rule for confirming transfers, so a change here reaches that entry as
// well.
bool Transferencia(const TMenusContexto& c)
{
    return !c.OffLineLocal() && c.Acesso("frmTransferenciaDeProdutos");
}

bool Etiquetas(const TMenusContexto& c)
{
    return !Qwk(c) && c.Acesso("frmEtiquetaDeCodigoDeBarras");
}

// For entries that are retired but still exist: the rule hides them at each login and makes
// MenuPermitido refuse them too.
bool Nunca(const TMenusContexto&)
{
    return false;
}

// In the order they are applied; an entry named twice would take the last answer.
const std::vector<Regra>& RegrasDoMenu()
{
    // Built once, at the first use. This is safe to keep because the rules hold no state; users,
    // stores and parameters reach them through the context.
    static const std::vector<Regra> regras = {
        {{"MenuVales", "Menu_LimitesSaldosDeVendedores"}, Vales},
        {{"MenuDespesas"}, [](const TMenusContexto& c) { return !c.OffLineRemoto() && c.Acesso("Paga01DespesasDaLoja"); }},
        {{"Menu_ConfernciadeVendasporplaca1"},
         [](const TMenusContexto& c) { return !c.OffLineRemoto() && c.ConfPlacaVenda && c.Acesso("frmVendas_Conf"); }},
        {{"Menu_ConfernciadeVendas1"},
         [](const TMenusContexto& c) { return !c.OffLineRemoto() && !c.ConfPlacaVenda && c.Acesso("frmVendas_Conf"); }},
        {{"MenuVendaManual", "BtnMenuVendaManual"}, Nunca},
        {{"MenuFrenteDeCaixa", "BtnMenuFrenteDeCaixa"}, [](const TMenusContexto& c) { return c.Direito("frmVendas"); }},
        {{"BtnMenuFrenteDeCaixa_Consig"},
         [](const TMenusContexto& c) { return c.Direito("frmVendas") && !c.LojaFarmacia && c.LojaEncomendas; }},
        {{"BtnMenuFrenteDeCaixaConvenio"},
         [](const TMenusContexto& c) {
             // The pharmacy switch separates this button from the consignment one: the other rule
             // wants it off and this one wants it on, so the two never show together.
             return c.Direito("frmVendas") && c.LojaFarmacia && (c.PossuiIF == "S" || c.NFCe);
         }},
        {{"MenuFiscal"}, [](const TMenusContexto& c) { return c.PossuiIF == "S"; }},
        {{"ADM_TEF"}, [](const TMenusContexto& c) { return c.TipoTef == 0 || c.TipoTef == 1; }},
        {{"Consultapedidos1"}, [](const TMenusContexto& c) { return c.Direito("frmConsultaPedidos"); }},
        {{"Consultaprodutovendido1"},
         [](const TMenusContexto& c) {
             return !c.OffLineLocal() && c.DevolucaoDeCliente && c.Acesso("frmDevolucaoDeProdutos");
         }},
        {{"mnuVendasCanceladas"}, [](const TMenusContexto& c) { return !Qwk(c) && c.Direito("RelatVendasCanceladas"); }},
        {{"Resumodirio1"}, Nunca},
        {{"Resumododiaporoperador1"}, [](const TMenusContexto& c) { return !Qwk(c) && c.Direito("FechaCaixa"); }},
        {{"MensalNormal1", "otaisporloja1"},
         [](const TMenusContexto& c) {
             // The manager question comes last and is not asked when the company or the right has
             // already said no.
             return !Qwk(c) && c.Direito("RelatResumoDeVendasPorTipoDoc") && c.Gerente();
         }},
        {{"MapadeVendasStotais1"},
         [](const TMenusContexto& c) {
             return !Qwk(c) && !c.OffLineLocal() && c.Direito("RelatMapaDeVendasPorVendedor");
         }},
        {{"itemMenuRelatorioDoCaixa"}, [](const TMenusContexto& c) { return c.Direito("RelatResumoDeVendasPorTipoDoc"); }},
        {{"MenuFundodeCaixa", "MenuSuprimento", "MenuSangria", "MenuFechamentoCaixaporValores"},
         [](const TMenusContexto& c) { return c.Direito("frmVendas"); }},
        {{"MenuDeposito"}, [](const TMenusContexto& c) { return c.Direito("frmCadastroDeDeposito"); }},
        {{"Resumo_do_dia"},
         [](const TMenusContexto& c) {
             // The entry serves two purposes, closing the day for "KZQ" and reserving the cash
             // fund elsewhere; Menus_Visibilidade picks the caption to match.
             return !c.OffLineRemoto() && c.Acesso("RelatResumoDoDia") &&
                    (c.EmpresaIni == "KZQ" || c.ReservarFundoDeCaixa);
         }},
        {{"MenuFidelidade", "MenuFidelidadePremiacao", "CadastrodeCartoFidelidade1"},
         [](const TMenusContexto& c) { return c.Fidelidade && c.Direito("frmCadastroDeClientesFidelidade"); }},
        {{"Menu_RelatorioDePontuacaoDeCliente"},
         [](const TMenusContexto& c) { return c.Fidelidade && c.Direito("FrmRelatorioDePontuacaoDeCliente"); }},
        {{"MenuFuncoesAdministrativasParaNFe"}, [](const TMenusContexto& c) { return c.LojaNFe || c.NFCe; }},
        {{"MenuFuncoesAdministrativasParaSAT"}, [](const TMenusContexto& c) { return c.SAT; }},
        {{"MenuFuncoesAdministrativasParaMDFe"}, [](const TMenusContexto& c) { return c.LojaNFe || c.NFCe; }},
        {{"MenuCartaoLoja"}, Nunca},
        {{"MenuCadastroDeCirculaoDeClientes"},
         [](const TMenusContexto& c) { return c.Direito("FrmCadastroDeCirculaoDeClientes"); }},
        {{"MenuAutoEscola"}, [](const TMenusContexto& c) { return c.TpNegAutoEscola; }},
        {{"ransferncia2", "ransferncia1"}, Transferencia},
        {{"Controledetransferncias1"}, [](const TMenusContexto& c) { return Transferencia(c) && c.ConfTransf; }},
        {{"MenuLocacao_Reserva", "BtnMenuLocacao_Reserva", "Bevel1"}, LocacaoReserva},
        {{"MenuLocacao_Locacao", "BtnMenuLocacao_Locacao"},
         [](const TMenusContexto& c) { return c.FrmLocacao && c.Direito("FrmLocacaoLocacao"); }},
        {{"MenuLocacao_Devolucao", "BtnMenuLocacao_Devolucao"},
         [](const TMenusContexto& c) { return c.FrmLocacao && c.Direito("FrmLocacaoDevolucao"); }},
        {{"MenuLocacao"},
         [](const TMenusContexto& c) {
             // The title shows when at least one of its three entries does. A new entry under it
             // with a right of its own has to be added here, or a user with that right alone would
             // not see the menu.
             return c.FrmLocacao && (c.Direito("FrmLocacaoReserva") || c.Direito("FrmLocacaoLocacao") ||
                                     c.Direito("FrmLocacaoDevolucao"));
         }},
        {{"EtiquetasdeCdigodeBarras1", "Imp40colunas1", "EtiquetadeGndola1"}, Etiquetas},
        {{"produtosmaisvendidosporfornecedor1"},
         [](const TMenusContexto& c) { return !Qwk(c) && c.Acesso("relatProdutosMaisVendidosPorFornecedor"); }},
        {{"MenuCargaBalanca"},
         [](const TMenusContexto& c) { return !Qwk(c) && !c.TpNegAutoEscola && c.ControleDeComposicao; }},
        {{"pRODUTOS1"}, [](const TMenusContexto& c) { return !Qwk(c); }},
        {{"ManutenodeVendas1"}, [](const TMenusContexto& c) { return c.Acesso("ManutecaoVendas"); }},
        // The manual-sale button never shows.
        {{"Bevel3"}, [](const TMenusContexto& c) { return c.PedidoDeVendaVisivel || LocacaoReserva(c); }},
    };
    return regras;
}

// The component of that name among those below raiz (the tool-bar buttons belong to their panel).
TComponent* ComponenteDoForm(TComponent* raiz, const std::string& nome)
{
    // The component's own list is tried before going down into its children, so a name directly on
    // the form wins over the same name deeper down. Null when it is found nowhere.
    if (TComponent* c = raiz->FindComponent(nome))
        return c;
    for (int i = 0; i < raiz->ComponentCount(); ++i)
        if (TComponent* c = ComponenteDoForm(raiz->Components(i), nome))
            return c;
    return nullptr;
}

// Menu entries and controls are separate families, hence the two casts. A null component fails
// both and is passed over, which is how a rule for a name that does not exist stays without
// effect.
void VisivelDefinir(TComponent* c, bool visivel)
{
    if (auto* item = dynamic_cast<TMenuItem*>(c))
        item->Visible(visivel);
    else if (auto* controle = dynamic_cast<TControl*>(c))
        controle->Visible(visivel);
}

} // namespace

// A name without a rule answers false here, while MenuPermitido lets such an entry keep its own
// state.
bool TMenusVisiveis::Visivel(const std::string& nome) const
{
    for (const auto& [n, v] : Itens)
        if (n == nome)
            return v;
    return false;
}

// Works from the context alone and touches no form, so the rules can be run for a made-up user or
// store.
TMenusVisiveis Menus_Visibilidade(const TMenusContexto& c)
{
    TMenusVisiveis r;
    for (const Regra& regra : RegrasDoMenu()) {
        // Evaluated once for the whole group, so the names in it get one answer and a right is not
        // asked for again for each of them.
        const bool visivel = regra.visivel(c);
        for (const char* nome : regra.nomes)
            r.Itens.emplace_back(nome, visivel);
    }
    // "KZQ" keeps the plain caption even with the cash fund parameter on.
    r.LegendaFechaDia = c.ReservarFundoDeCaixa && c.EmpresaIni != "KZQ"
                            ? "Reservar o \"Fundo de Caixa\" para o dia seguinte"
                            : "Fecha dia";
    return r;
}

// Evaluates the rule of that one name and no other, so a click costs few questions about rights.
// When no rule has the name it answers false and leaves visivel as the caller set it.
bool Menus_Regra(const TMenusContexto& c, const std::string& nome, bool& visivel)
{
    for (const Regra& regra : RegrasDoMenu())
        for (const char* n : regra.nomes)
            if (nome == n) {
                visivel = regra.visivel(c);
                return true;
            }
    return false;
}

// Copies the settings as they are now, but leaves the rights as functions that ask when a rule
// calls them. With direitosDoBanco false they look at the rights loaded at the login, which suits
// building the whole menu; with true they are asked afresh, which suits a click.
TMenusContexto Menus_ContextoAtual(const std::string& empresaIni, bool pedidoDeVendaVisivel, bool direitosDoBanco)
{
    TMenusContexto c;
    c.UsaBancoOffLine = vCfg_UsaBancoOffLine;
    c.LocalServer = vCfg_LOCAL_SERVER;
    c.ConfPlacaVenda = vCfg_CONF_PLACA_VENDA;
    c.PossuiIF = vCfg_POSSUI_IF;
    c.NFCe = vCfg_NFCe;
    c.TipoTef = vCfg_TIPO_TEF;
    c.SAT = vCfg_SAT;
    c.EmpresaIni = empresaIni;
    c.UsarCadVales = vPar_UsarCadVales;
    c.ConfTransf = vPar_CONF_TRANSF;
    c.ReservarFundoDeCaixa = vPar_ReservarFundoDeCaixaParaDiaSeguinte;
    c.Fidelidade = vPar_Fidelidade;
    c.TpNegAutoEscola = vPar_TpNegAutoEscola;
    c.ControleDeComposicao = vPar_Prod01UsarControleDeComposicao;
    c.FrmLocacao = vPar_FrmLocacao;
    c.DevolucaoDeCliente = vLojaPar_FrmDevolucaoDeCliente;
    c.LojaFarmacia = vLojaMod_FrmFarmacia;
    c.LojaEncomendas = vLojaMod_frmEncomendas;
    c.LojaNFe = vLojaMod_UtilizarNFe_Acbr;
    c.PedidoDeVendaVisivel = pedidoDeVendaVisivel;
    c.Acesso = [](const std::string& m) { return Acesso_Modulo(m); };
    c.Gerente = [] { return Acesso_Gerente(false); };
    if (direitosDoBanco)
        // Asked now, with the off-line rule of the loaded rights: the head office's database sells nothing.
        c.Direito = [remoto = c.OffLineRemoto()](const std::string& m) {
            // Applies to these two rights just when the context is the remote one, and comes
            // before the question to the database. The flag is captured by value because the
            // lambda goes on living after the local context is gone.
            if (remoto && (m == "frmVendas" || m == "frmCadastroDeDeposito"))
                return false;
            return Acesso_Modulo(m);
        };
    else
        c.Direito = Usuario_AcessoCarregado;
    return c;
}

// The store switches come first: they set the visibility of the pre-sale button, which the context
// then takes up for the separator's rule.
void TfrmPrincipal::MenusHabilitar()
{
    ModulosLojaAplicar();
    const TMenusVisiveis v = Menus_Visibilidade(Menus_ContextoAtual(vEmpresaIni, TbPedidoDeVenda->Visible(), false));
    // The search starts at the form and goes into the panels, so one list serves menu entries and
    // tool-bar buttons.
    for (const auto& [nome, visivel] : v.Itens)
        VisivelDefinir(ComponenteDoForm(this, nome), visivel);
    Resumo_do_dia->Caption(v.LegendaFechaDia);
}

void TfrmPrincipal::BotoesEncadear()
{
    // Comes before the chaining, so that the row is laid out with the visibility this user really
    // has.
    MenusHabilitar();
    const std::vector<TControl*> ordem = {BtnMenuFrenteDeCaixa, BtnMenuFrenteDeCaixa_Consig,
                                          BtnMenuFrenteDeCaixaConvenio, BtnMenuVendaManual, TbPedidoDeVenda,
                                          Bevel1, BtnMenuLocacao_Reserva, BtnMenuLocacao_Locacao,
                                          BtnMenuLocacao_Devolucao, Bevel3, ToolButton10, ToolButton14, Bevel2,
                                          BtnSair};
    // Goes from left to right, since each control is placed by the one before it, which must have
    // its final place already.
    for (size_t i = 1; i < ordem.size(); ++i)
        core::TBibliotecaImagens::AlinhaProxObjLeft(ordem[i - 1], ordem[i]);
    // With many modules on the row runs into the company panel: the panel gives way, "Sair" is never under it.
    const int direita = kEmpresaLeft + kEmpresaWidth;
    // The right edge stays at 700 + 320 = 1020 while the left one gives way. With "Sair" ending at
    // 740 the panel starts at 744 and is 276 wide; with "Sair" ending at 680 it keeps 700 and 320.
    // Once the row passes the edge the width is held at 0 instead of turning negative.
    Panel2->Left(std::max(kEmpresaLeft, BtnSair->Left() + BtnSair->Width() + 4));
    Panel2->Width(std::max(0, direita - Panel2->Left()));
}

// The last check before an action runs, made at the click so that a right withdrawn after the
// login already counts. Cases come in the order null, the store's own entries, the rule table and,
// last, the entry's own state.
bool TfrmPrincipal::MenuPermitido(TComponent* pItem)
{
    if (!pItem)
        return false;
    const std::string nome = pItem->Name();
    // The store's own entries (pre-sale, quotation) follow the store switches.
    if (pItem == Menu_Orcamento)
        return false;
    if (pItem == Encomendasbalco2 || pItem == TbPedidoDeVenda)
        return PreVendaPermitida();
    // Only the separator's rule looks at the pre-sale button: the database is asked for it there alone.
    const TMenusContexto c = Menus_ContextoAtual(vEmpresaIni, pItem == Bevel3 && PreVendaPermitida(), true);
    bool visivel = true;
    if (Menus_Regra(c, nome, visivel))
        return visivel;
    // An entry without a rule keeps what it was made with: those hidden for good never open.
    if (auto* item = dynamic_cast<TMenuItem*>(pItem))
        return item->Visible();
    // Buttons without a rule, such as ToolButton14, are open to all users.
    return true;
}

// Changes Enabled and leaves Visible alone, so switching back does not undo what the rights have
// hidden. MenuFiscal is not in the list and stays usable while these are off.
void TfrmPrincipal::HabilitaMenuNaoFiscal(bool pHabilitar)
{
    for (TMenuItem* item : {Vendas2, MenuAutoEscola, MenuLocacao, ransferncia1, pRODUTOS1, ADM_TEF, Sintegra1,
                            Calculadora1, MenuCalendario, AbrirRelatorios1, ConfigurarCorDoGradiente1, Seguranca1,
                            Sair2})
        item->Enabled(pHabilitar);
    for (TSpeedButton* b : {BtnMenuFrenteDeCaixa, TbPedidoDeVenda, BtnSair})
        b->Enabled(pHabilitar);
}

// Just the value "N" refuses; an empty setting passes. With the argument false the question is
// answered without a message.
bool TfrmPrincipal::PodeUsarECF(bool vMostrarMsgErro)
{
    if (vCfg_POSSUI_IF != "N")
        return true;
    if (vMostrarMsgErro)
        core::Msg_Erro("Só as máquinas com impressora\r\nfiscal  pode usar essa Opção.\r\n\r\nVerifique as "
                       "configurações do \r\n\"Mervan.Config!\"",
                       core::cCaixaPadrao);
    return false;
}

// Does not check the right itself; the handler set in MenusCriar does so before it calls here. The
// bar is refreshed because the fiscal menu may have changed what it shows.
void TfrmPrincipal::MenuFiscalClick(TObject*)
{
    Registro().Executar("MenuFiscal", this);
    AtualizaBarraDeStatus();
}

void TfrmPrincipal::FormPaint(TObject*)
{
    // After FormClose the form still gets paint events until it is freed; the flag keeps them from
    // drawing on it.
    if (vSisFormClose || !vMarcaDaguaAtiva)
        return;
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->MarcaDaguaPrincipal(this);
}

void TfrmPrincipal::FormResize(TObject*)
{
    // The same guard as in FormPaint, for resizes that arrive while the form is closing.
    if (!vSisFormClose)
        PosicionaImagensPrincipal();
}

// Where errors that nobody caught end up. An ordinary error is shown and the program goes on; a
// lost connection is tried again first, and the program ends just when that fails.
void TfrmPrincipal::ApplicationEvents1Exception(TObject*, const std::exception& E)
{
    const std::string mensagem = E.what();
    const std::string traduzida = core::Erro_Traduzir(mensagem);
    // Looks in the original text and not in the translated one, since the translation would no
    // longer hold these phrases.
    if (mensagem.find("Unable to complete network request to host") == std::string::npos &&
        mensagem.find("connection rejected by remote interface") == std::string::npos) {
        core::Msg_Erro(traduzida, core::cCaixaPadrao);
        return;
    }
    bool conectado = false;
    // Three tries at most with 500 ms before each, so up to 1.5 seconds of waiting on top of the
    // time the connects take; the loop stops at the first success. A missing data module uses up a
    // try.
    for (int tentativa = 0; tentativa < 3 && !conectado; ++tentativa) {
        Relogio::Atual().Dormir(500);
        if (!DMMaster)
            continue;
        try {
            DMMaster->IBServer.Connect();
        } catch (...) {
            // The next try, or the closing message.
        }
        // The state of the connection decides, not the absence of an exception.
        conectado = DMMaster->IBServer.Connected();
    }
    if (conectado) {
        core::Msg_Erro(traduzida + "\r\n\r\n" + "O sistema tentará reconectar novamente.", core::cCaixaPadrao);
        return;
    }
    core::Msg_Erro(traduzida + "\r\n\r\n" + "O sistema será fechado," + "\r\n" + "abra o sistema novamente.",
                   core::cCaixaPadrao);
    Application->Terminate();
}

void TfrmPrincipal::ApplicationEvents1Message(TMsg& Msg, bool& Handled)
{
    if (Msg.message != WM_MOUSEWHEEL)
        return;
    Msg.message = WM_KEYDOWN;
    // The high word of wParam holds the wheel's movement as a signed number. 120 arrives as 0x0078
    // and gives the up arrow; -120 arrives as 0xFF88, which is 65416 until the cast to 16 signed
    // bits makes it negative, and gives the down arrow.
    Msg.wParam = std::int16_t(std::uint16_t(Msg.wParam >> 16)) > 0 ? VK_UP : VK_DOWN;
    // For the wheel this held the mouse position; a key message would read those bits as repeat
    // count and key flags. Handled stays false so that the changed message goes on to the focused
    // control.
    Msg.lParam = 0;
    Handled = false;
}

void TfrmPrincipal::Frentedecaixa1Click(TObject*)
{
    // The entry and the button share their rule.
    if (MenuPermitido(MenuFrenteDeCaixa))
        Menu_VendaAbrir(*this, TVendaAbertura::FrenteDeCaixa);
}

void TfrmPrincipal::Alteracaodesenha1Click(TObject*)
{
    if (MenuPermitido(Alteracaodesenha1))
        AlterarSenha_UsuarioAtual(this);
}

void TfrmPrincipal::Mudarusuario1Click(TObject*)
{
    if (!MenuPermitido(Mudarusuario1))
        return;
    // Before the new login, because that replaces the current user, whose record is the one to
    // close. Cancelling the login that follows ends the program and does not bring the former user
    // back.
    Login_AuditoriaSaida();
    DataConferirELogin();
}

void TfrmPrincipal::Sair2Click(TObject*)
{
    Close();
}

void TfrmPrincipal::MenuFundodeCaixaClick(TObject*)
{
    // Checked here and not at the callers, since the data module's hook comes in through this
    // method as well.
    if (MenuPermitido(MenuFundodeCaixa))
        Menu_FundoDeCaixa(*this);
}

// Places the pictures from the current size of the form. At 1024 by 700 it gives the design's own
// values: Image3 at 700 - 374 - 60 = 266, Image4 at 1024 - 433 - 10 = 581, and the still logo of
// 350 centred at 337, 175.
void TfrmPrincipal::PosicionaImagensPrincipal()
{
    const int W = Width(), H = Height();
    img_logotipo_quintorra->Top(H - 190);
    img_logotipo_quintorra->Left(W - 240);
    Label3->Top(img_logotipo_quintorra->Top() + 105);
    Label3->Left(img_logotipo_quintorra->Left() - 1);
    if (Image3->Visible()) {
        Image3->Top(H - Image3->Height() - 60);
        Image3->Left(0);
    }
    if (Image4->Visible()) {
        Image4->Top(0);
        Image4->Left(W - Image4->Width() - 10);
    }
    for (TImage* logo : {ImgLojaLogoAnimada, ImgLojaLogo})
        if (logo->Visible()) {
            logo->Top((H - logo->Height()) / 2);
            logo->Left((W - logo->Width()) / 2);
        }
    // Counted from the bottom edge: 700 - 65 - 80 = 555 at the design size.
    img_btnWhatsApp->Top(H - img_btnWhatsApp->Height() - 80);
    img_btnWhatsApp->Left(6);
}

void TfrmPrincipal::AplicaVisualPrincipal()
{
    // Without the watermark look nothing is shown or hidden and the pictures are just placed.
    if (vMarcaDaguaAtiva) {
        // Everything off first, then on what applies, so a second run cannot leave both logos
        // showing.
        for (TImage* i : {Image3, Image4, ImgLojaLogoAnimada, ImgLojaLogo, imgLogo})
            i->Visible(false);
        ConfigurarCorDoGradiente1->Visible(false);
        for (TImage* i : {Image3, Image4}) {
            i->Height(374);
            i->Width(433);
            i->Visible(true);
        }
        ImgLojaLogoAnimada->Height(700);
        ImgLojaLogoAnimada->Width(ImgLojaLogoAnimada->Height());
        ImgLojaLogo->Height(350);
        ImgLojaLogo->Width(ImgLojaLogo->Height());
        vLojaLogoUrl = Registro_EstacaoTexto("LojaLogoUrl", "");
        if (!vLojaLogoUrl.empty()) {
            std::string extensao;
            core::Arquivo_Extensao(vLojaLogoUrl, extensao);
            // A GIF goes to the control that was made holding a GIF graphic; other formats go to
            // the smaller still one. One of the two is shown, never both.
            if (extensao != "gif") {
                ImgLojaLogo->Visible(true);
                core::CarregaLogoAnimado(this, vLojaLogoUrl, ImgLojaLogo, true);
            } else {
                ImgLojaLogoAnimada->Visible(true);
                core::CarregaLogoAnimado(this, vLojaLogoUrl, ImgLojaLogoAnimada, false);
            }
        }
    }
    // Comes last because it moves the logos and decorative pictures only if they are visible, and
    // by the sizes set above.
    PosicionaImagensPrincipal();
}

// Shows the notices and starts the pending work of the fiscal documents, once in the form's life:
// FormCreate clears the flag and nothing here sets it back. FormShow calls this directly when the
// start succeeds.
void TfrmPrincipal::FormActivate(TObject*)
{
    // A start that is not over or not ready has no user to show notices to (the login's own activations come
    // before it ends).
    if (FrmProd01Avisos_Aberto || !vSisPodeAbrir)
        return;
    // Marked before the board opens: closing it brings this form to the front, which activates it again.
    FrmProd01Avisos_Aberto = true;
    FormHabilita(false);
    Repaint();
    TFrmProd01Avisos::Abrir(this, AvisosInicializacao);
    // Two ways in: a station with NFC-e or a driving school, for a user who may sell; or a store
    // with NF-e, for a user who may make returns or transfers.
    if (((vCfg_NFCe || vPar_TpNegAutoEscola) && Acesso_Modulo("frmVendas")) ||
        (vLojaMod_UtilizarNFe_Acbr &&
         (Acesso_Modulo("frmDevolucaoDeProdutos") || Acesso_Modulo("frmTransferenciaDeProdutos")))) {
        // Documents still owed are issued only where NFC-e is on and the user may sell; the
        // contingency start below runs in both cases.
        if (vCfg_NFCe && Acesso_Modulo("frmVendas"))
            Registro().Executar("DocumentoDevido_EmitirTodos", this);
        Registro().Executar("NFContigencia_Iniciar", this);
    }
    FormHabilita(true);
}

// Closing is never refused here; the work of leaving is done in FormClose.
void TfrmPrincipal::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = true;
}

void TfrmPrincipal::FormClose(TObject*, TCloseAction& Action)
{
    // The logout goes into the login row while the connection is still there to write it.
    if (DMMaster && DMMaster->IBServer.Connected())
        Login_AuditoriaSaida();
    // After the logout record, which needs the connection, and without asking whether it is open.
    if (DMMaster)
        DMMaster->IBServer.Disconnect();
    // The hook may be unset when no fiscal printer part put itself there, hence the test before
    // the call.
    if (vConfig_EcfAtivar)
        vConfig_EcfAtivar(false);
    Registro().Executar("NFContigencia_Finalizar", this);
    Registro().Executar("TEFD_Destruir", this);
    // The form is freed after closing and not just hidden. That runs the destructor, which
    // releases the gateway and resets the operator and the company codes.
    Action = caFree;
    // Cleared before the form is freed, so that the hooks set in the constructor already find no
    // main form in the time between.
    if (frmPrincipal == this)
        frmPrincipal = nullptr;
    // From here on FormPaint and FormResize leave the form alone.
    vSisFormClose = true;
}

void TfrmPrincipal::FormDestroy(TObject*)
{
    // A form made without the subsystems (a test of its own) has no gateway to release.
    if (Registro().TemAcao("WhatsApp_Finalizar"))
        Registro().Executar("WhatsApp_Finalizar", this);
}

// The limits belong to the later greeting: 11:59 gives "Bom dia", 12:00 "Boa tarde" and 18:00 "Boa
// noite". The hours after midnight count as morning.
std::string Suporte_Saudacao(TDateTime pAgora)
{
    const int hora = DecodeTime(pAgora).hora;
    if (hora < 12)
        return "Bom dia, ";
    if (hora < 18)
        return "Boa tarde, ";
    return "Boa noite, ";
}

// Takes the time from the replaceable clock, so the greeting can be tested at a fixed hour. At
// 14:00 the text starts with "Boa tarde, ", then the request for help and, on a line of its own,
// the caller's text.
std::string Suporte_Mensagem(const std::string& pTexto)
{
    return Suporte_Saudacao(Relogio::Atual().Agora()) + "\r" + "necessito de ajuda." + "\r\n" + pTexto;
}

// The number comes from the station's settings, so each station can have its own support contact;
// the result is that of opening the conversation.
bool WhatsApp_PedeSuporte(const std::string& pTexto)
{
    return core::WhatsApp_AbreConversa(Registro_EstacaoTexto("Suporte_WhatsApp", ""), Suporte_Mensagem(pTexto));
}

} // namespace shell
