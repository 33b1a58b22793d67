// BibliotecaACBrTEFD.cpp
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "pagamentos/BibliotecaACBrTEFD.MenuTEF.h"
#include "pagamentos/BibliotecaACBrTEFD.ObtemCampo.h"
#include "pagamentos/TefDedicado.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/relatorios/CodigoBarras.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uPastasSistema.h"
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

namespace pagamentos {

// Runs the TEF side of one sale closing: it drives the TEF component, keeps the sale state in
// FVenda and feeds messages, QR codes and payment lines to the closing screen that is open. Ini
// activates the manager and opens a sale, AdicionarPagamento sends each payment and finishes the
// sale once it is covered, and Fim presses the operation button and deactivates. StatusVenda is
// the hub, since it sets the panel, the button and the saved file together. The component calls
// back into the handlers while CHQ, CRT or ADM is still running, so fields such as FCrtQtParcelas,
// FIndicePagto and FCanceladoPeloOperador carry choices into those calls. Receipts gather in the
// mImpressao memo until the till is freed.
TFBibliotecaACBrTEFD* FBibliotecaACBrTEFD = nullptr;

// One shared, writable set of hooks, created on first use. Screens plug their functions in here,
// and a hook may be empty, so the callers below test each one before calling it.
TACBrTEFDGanchos& ACBrTEFDGanchos()
{
    static TACBrTEFDGanchos g;
    return g;
}

namespace {

// The software house's CNPJ given to the Client SiTef manager: a constant of the installation.
constexpr const char* kCNPJSoftwareHouse = "11222333000181";
constexpr core::TCaixa kCaixaTEF{350, 220};

// Indexed by the number of TStatusVenda, so the order must follow the enum. The names go to the
// log.
const char* const kNomesStatus[] = {"stsLivre", "stsIniciada", "stsEmPagamento", "stsCancelada",
                                    "stsAguardandoTEF", "stsOperacaoTEF", "stsFinalizada"};

std::string Moeda(Currency v)
{
    return v.Formatar(2, true);
}

// Rounds the double to cents before it becomes Currency, so that the text comes from the rounded
// value and not from a binary remainder.
std::string Moeda(double v)
{
    return Moeda(Currency::DeDouble(core::Arredonda(v, 2)));
}

Currency EmCentavos(Currency v)
{
    return core::ArredondaCurr(v, 2);
}

std::string Zeros(int n, int casas)
{
    return core::IntParaStrZeros(n, casas);
}

// The number in the station's regional format (decimal comma).
std::string NumeroRegional(double v)
{
    return core::FloatParaTexto(core::Arredonda(v, 2));
}

bool Vazio(const std::string& s)
{
    return Trim(s).empty();
}

// True when either closing screen reports itself open. Each hook is tested first because calling
// an empty std::function throws.
bool TelaFechamento()
{
    const TTefGanchos& g = TefGanchos();
    return (g.FecharVendaAberto && g.FecharVendaAberto()) ||
           (g.FecharVendaRapidoAberto && g.FecharVendaRapidoAberto());
}

bool FechamentoCompleto()
{
    const TTefGanchos& g = TefGanchos();
    return g.FecharVendaAberto && g.FecharVendaAberto();
}

// The full closing wins: if both screens report open, this answers false and messages, QR codes
// and payment lines go by the rules of the full one.
bool FechamentoRapido()
{
    const TTefGanchos& g = TefGanchos();
    return !FechamentoCompleto() && g.FecharVendaRapidoAberto && g.FecharVendaRapidoAberto();
}

// The database answered that no installment (RECE01) of a saved sale holds the NSU in RETORNO30. False when
// it holds it, when there is no NSU to look for, or when the database cannot answer.
bool NenhumaVendaComNSU(const std::string& pNsu)
{
    // The number is trimmed and upper-cased here just as the query does with the column, so "ab12
    // " finds "AB12". An empty number returns false, which the caller reads as "not proven
    // absent".
    const std::string nsu = UpperCase(Trim(pNsu));
    if (nsu.empty() || !shell::DMMaster || !shell::DMMaster->IBServer.Connected())
        return false;
    try {
        TIBCQuery q(shell::DMMaster->IBServer);
        q.SQL("select first 1 PARCELA from RECE01 where upper(trim(RETORNO30)) = :NSU");
        q.ParamByName("NSU").AsString(nsu);
        q.Open();
        // No row right after opening is the one outcome that counts as proof that the sale was not
        // saved.
        return q.Eof();
    } catch (const std::exception&) {
        // A failed query answers the same as a found sale, so a database problem does not lead to
        // a transaction being undone.
        return false;
    }
}

// Runs on every way out of a block. Leaving normally, a failure of the action reaches the caller; leaving by an
// exception, the block's own exception goes on and the action's is dropped.
class AoSair {
public:
    explicit AoSair(std::function<void()> acao) : m_acao(std::move(acao)) {}
    AoSair(const AoSair&) = delete;
    AoSair& operator=(const AoSair&) = delete;
    // Destructors are noexcept by default, and an exception from the action would then end the
    // program. noexcept(false) lets it reach the caller when the block ended normally.
    ~AoSair() noexcept(false)
    {
        // Comparing with the count taken at construction, rather than with zero, keeps the test
        // right for a guard created while another exception is already unwinding.
        if (std::uncaught_exceptions() == m_excecoes) {
            m_acao();
            return;
        }
        try {
            m_acao();
        } catch (...) {
        }
    }

private:
    std::function<void()> m_acao;
    int m_excecoes = std::uncaught_exceptions();
};

// The closing screen that dialogs should open over, or null when the hook is not set; callers then
// fall back to a plain dialog.
TForm* DonoDosDialogos()
{
    const TACBrTEFDGanchos& g = ACBrTEFDGanchos();
    return g.TelaAberta ? g.TelaAberta() : nullptr;
}

} // namespace

// ---- Creation and life.

TFBibliotecaACBrTEFD::TFBibliotecaACBrTEFD(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaACBrTEFD");
    pStatus = new TPanel(this);
    lNumOperacao = new TLabel(this);
    btOperacao = new TButton(this);
    btEfetuarPagamentos = new TButton(this);
    seValorInicialVenda = new TEdit(this);
    seTotalDesconto = new TEdit(this);
    seTotalAcrescimo = new TEdit(this);
    edTotalVenda = new TEdit(this);
    edTotalPago = new TEdit(this);
    edTroco = new TEdit(this);
    mLog = new TMemo(this);
    mImpressao = new TMemo(this);
    pMensagem = new TPanel(this);
    pMensagemOperador = new TPanel(pMensagem);
    pMensagemCliente = new TPanel(pMensagem);
    lMensagemOperador = new TLabel(pMensagemOperador);
    lMensagemCliente = new TLabel(pMensagemCliente);
    pQRCode = new TPanel(this);
    imgQRCode = new TImage(pQRCode);
    cbTestePayGo = new TComboBox(this);
    // The owner was given at construction; the parent set here decides where each control is
    // shown. The message labels and the QR image go inside their panels below, so hiding a panel
    // hides its content.
    for (TControl* c : std::initializer_list<TControl*>{pStatus, lNumOperacao, btOperacao, btEfetuarPagamentos,
                                                        seValorInicialVenda, seTotalDesconto, seTotalAcrescimo,
                                                        edTotalVenda, edTotalPago, edTroco, mLog, mImpressao,
                                                        pMensagem, pQRCode, cbTestePayGo})
        c->Parent(this);
    pMensagemOperador->Parent(pMensagem);
    pMensagemCliente->Parent(pMensagem);
    lMensagemOperador->Parent(pMensagemOperador);
    lMensagemCliente->Parent(pMensagemCliente);
    imgQRCode->Parent(pQRCode);
    pQRCode->Visible(false);
    btOperacao->Visible(false);
    // LerTestePayGo takes the number before the hyphen, so each entry must keep the "number -
    // text" form. The first one gives 0, meaning no test.
    cbTestePayGo->Items().Assign({"00 - Livre", "02 - Venda Parcelada", "03 - Pré-Datado", "04 - Cheque",
                                  "27 - Carteira Digital", "31 - Pendente"});
    cbTestePayGo->ItemIndex(0);

    ACBrTEFD1 = new TACBrTEFD(this);
    TACBrTEFD& t = *ACBrTEFD1;
    t.EsperaSTS = 7;
    t.ExibirMsgAutenticacao = false;
    // The form itself decides when the sale is finished: AdicionarPagamento calls FinalizarVenda
    // once the payments cover the total.
    t.AutoFinalizarCupom = false;
    t.ConfirmarAntesDosComprovantes = true;
    t.TEFPayGo.LogDebug = true;
    t.TEFPayGoWeb.SuportaViasDiferenciadas = true;
    t.TEFPayGoWeb.UtilizaSaldoTotalVoucher = false;
    t.TEFPayGoWeb.ConfirmarTransacoesPendentes = true;
    t.TEFPayGoWeb.PerguntarCartaoDigitadoAposCancelarLeitura = false;
    t.TEFCliSiTef.ArqLOG = "CliSiTef.log";
    t.TEFCliSiTef.EnderecoIP = "localhost";
    t.TEFCliSiTef.CodigoLoja = "00000000";
    t.TEFCliSiTef.NumeroTerminal = "SE000001";
    t.TEFVeSPague = TACBrTEFDVeSPague{};
    t.TEFTicketCar = TACBrTEFDTicketCar{};
    t.AoCriarArquivo = [](const std::string& a) { core::Arquivo_SoDoDono(a); };
    // The handlers from here on capture this and forward to the methods of the form, so the
    // component must not raise events after the form is gone.
    t.OnAguardaResp = [this](const std::string& a, int s, bool& i) { ACBrTEFD1AguardaResp(a, s, i); };
    t.OnExibeMsg = [this](TACBrTEFDOperacaoMensagem o, const std::string& m, int& r) { ACBrTEFD1ExibeMsg(o, m, r); };
    t.OnExibeQRCode = [this](const std::string& d) { ACBrTEFD1ExibeQRCode(d); };
    t.OnBloqueiaMouseTeclado = [this](bool b, bool& tr) { ACBrTEFD1BloqueiaMouseTeclado(b, tr); };
    t.OnComandaECF = [this](TACBrTEFDOperacaoECF o, ::TACBrTEFDResposta& r, int& ret) { ACBrTEFD1ComandaECF(o, r, ret); };
    t.OnComandaECFSubtotaliza = [this](double d, int& ret) { ACBrTEFD1ComandaECFSubtotaliza(d, ret); };
    t.OnComandaECFPagamento = [this](const std::string& i, double v, int& ret) { ACBrTEFD1ComandaECFPagamento(i, v, ret); };
    t.OnComandaECFAbreVinculado = [this](const std::string& c, const std::string& i, double v, int& ret) {
        ACBrTEFD1ComandaECFAbreVinculado(c, i, v, ret);
    };
    t.OnComandaECFImprimeVia = [this](TACBrTEFDTipoRelatorio tr, int via, const TStrings& img, int& ret) {
        ACBrTEFD1ComandaECFImprimeVia(tr, via, img, ret);
    };
    t.OnInfoECF = [this](TACBrTEFDInfoECF o, std::string& r) { ACBrTEFD1InfoECF(o, r); };
    t.OnAntesFinalizarRequisicao = [this](TACBrTEFDReq& r) { ACBrTEFD1AntesFinalizarRequisicao(r); };
    t.OnDepoisConfirmarTransacoes = [this](TACBrTEFDRespostasPendentes& p) { ACBrTEFD1DepoisConfirmarTransacoes(p); };
    t.OnDepoisCancelarTransacoes = [this](TACBrTEFDRespostasPendentes& p) { ACBrTEFD1DepoisCancelarTransacoes(p); };
    t.OnGravarLog = [this](TACBrTEFDTipo gp, const std::string& l, bool& tr) { ACBrTEFD1GravarLog(gp, l, tr); };
    t.TEFPayGoWeb.OnExibeMenu = [this](const std::string& ti, const std::vector<std::string>& o, int& i, bool& c) {
        PayGoWebExibeMenu(ti, o, i, c);
    };
    t.TEFPayGoWeb.OnObtemCampo = [this](const std::string& ti, std::string& r, bool& v, bool& c) {
        PayGoWebObtemCampo(ti, r, v, c);
    };
    t.TEFPayGoWeb.OnExibeMensagem = [this](const std::string& m, int te, int ms) { PayGoWebExibeMensagem(m, te, ms); };
    t.TEFPayGoWeb.OnAguardaPinPad = [this](TACBrTEFDPayGoWebPinPad o, bool& c) { PayGoWebAguardaPinPad(o, c); };
    t.TEFPayGoWeb.OnAvaliarTransacaoPendente = [this](int& s, const std::string& m, const ::TACBrTEFDResposta& r) {
        PayGoWebAvaliarTransacaoPendente(s, m, r);
    };
    t.TEFCliSiTef.OnExibeMenu = [this](const std::string& ti, const std::vector<std::string>& o, int& i, bool& v) {
        CliSiTefExibeMenu(ti, o, i, v);
    };

    // Creation proper.
    FVenda = std::make_unique<TVenda>(NomeArquivoVenda());
    // Leaves the payment grid with its heading row, before anything refreshes it.
    GradeIniciar();
    const std::string branco = " ";
    ExibirMensagem(&branco, &branco);
    // Set directly to a value other than the one the free till uses, because TipoBotaoOperacao
    // ignores a repeated type and would otherwise leave the button undrawn on the first call.
    FTipoBotaoOperacao = bopCancelarEsperaTEF;
    // A new sale starts as stsLivre, and StatusVenda returns early on an unchanged status.
    // Starting from stsFinalizada makes the StatusVenda(stsLivre) in IrParaOperacaoTEF a real
    // change, which draws the free till.
    FVenda->Status(stsFinalizada);
    FCanceladoPeloOperador = false;
    FTempoDeEspera = 0;
    FTestePayGo = 0;
    FIndicePagto.clear();
    vResp_Ini();
    if (Application) {
        // The previous handler is kept for two uses: TratarException passes the error on to it,
        // and the destructor puts it back.
        FExcecaoAnterior = Application->OnException;
        Application->OnException = [this](TObject* s, const std::exception& e) { TratarException(s, e); };
        FExcecaoInstalada = true;
    }
    t.TEFCliSiTef.OnObtemCampo = [this](const std::string& ti, int mi, int ma, int tc, TACBrTEFDCliSiTefTipoCampo o,
                                        std::string& r, bool& d, bool& v) { CliSiTefObtemCampo(ti, mi, ma, tc, o, r, d, v); };
    // A station whose manager kind the component refuses still logs in: the TEF operations report it when used.
    try {
        // If activation throws, the status stays at stsFinalizada; the next Ini goes through
        // IrParaOperacaoTEF again and retries.
        IrParaOperacaoTEF();
    } catch (const std::exception& e) {
        AdicionarLinhaLog(std::string("  ") + e.what());
    }
}

TFBibliotecaACBrTEFD::~TFBibliotecaACBrTEFD()
{
    // The installed handler captures this form, so it must be taken out before the form
    // disappears. Application may already be gone at shutdown.
    if (FExcecaoInstalada && Application)
        Application->OnException = FExcecaoAnterior;
    // Clears the global pointer only when it refers to this instance, so destroying another form
    // of the class leaves the active one reachable.
    if (FBibliotecaACBrTEFD == this)
        FBibliotecaACBrTEFD = nullptr;
}

// Creates the form at most once, and not at all on a station without TEF; Ini, Fim and
// AdicionarPgtoOutros test the pointer for that case.
void TFBibliotecaACBrTEFD::Criar(TForm*)
{
    if (!shell::vCfg_ACBrTipoTEF || FBibliotecaACBrTEFD)
        return;
    core::Form_CriarSeNil(FBibliotecaACBrTEFD, 3);
}

void TFBibliotecaACBrTEFD::Destruir()
{
    // The global pointer is cleared before the delete, so code that runs during destruction finds
    // null instead of a half-destroyed form.
    TFBibliotecaACBrTEFD* h = FBibliotecaACBrTEFD;
    FBibliotecaACBrTEFD = nullptr;
    delete h;
}

TACBrTEFDTipo TFBibliotecaACBrTEFD::GP()
{
    // The station loader keeps the manager kind in this field.
    return TACBrTEFDTipo(shell::vCfg_ACBrTefQRCode);
}

// Swaps the extension of the program's path for ".ini". The dot counts only when it comes after
// the last slash: "C:\App\Caldrivo.exe" gives "C:\App\Caldrivo.ini", while "C:\App.v2\Caldrivo"
// keeps its folder name and just gains the extension.
std::string TFBibliotecaACBrTEFD::NomeArquivoConfiguracao() const
{
    std::string exe = Application ? Application->ExeName() : std::string("Caldrivo");
    const size_t ponto = exe.find_last_of('.');
    const size_t barra = exe.find_last_of("\\/");
    if (ponto != std::string::npos && (barra == std::string::npos || ponto > barra))
        exe.erase(ponto);
    return exe + ".ini";
}

// Lets waiting clicks and keys run while the component holds control. This is how ESC reaches
// btOperacaoClick during a wait, so any caller must expect the form's state to change across this
// call.
void TFBibliotecaACBrTEFD::ProcessarMensagens()
{
    if (Application)
        Application->ProcessMessages();
}

// ---- Log.

void TFBibliotecaACBrTEFD::AdicionarLinhaLog(const std::string& pLinha)
{
    mLog->Lines().Add(pLinha);
}

// Logs the error with its class name between markers, card numbers masked before the text enters
// the memo. It then hands the exception to just one place: the previous handler if there was one,
// otherwise the application.
void TFBibliotecaACBrTEFD::TratarException(TObject* Sender, const std::exception& E)
{
    AdicionarLinhaLog("");
    AdicionarLinhaLog("***************" + NomeDeClasse(typeid(E)) + "***************");
    AdicionarLinhaLog(Tef_MascararCartoes(E.what()));
    AdicionarLinhaLog("");
    // The program's own handler still reconnects and tells the user.
    if (FExcecaoAnterior)
        FExcecaoAnterior(Sender, E);
    else if (Application)
        Application->ShowException(E);
}

// ---- Configuration and activation.

void TFBibliotecaACBrTEFD::ConfigurarTEF()
{
    AdicionarLinhaLog("- ConfigurarTEF");
    TACBrTEFD& t = *ACBrTEFD1;
    const TDateTime agora = Now();
    const TDataPartes d = DecodeDate(agora);
    const THoraPartes h = DecodeTime(agora);
    // Falls back to the Log folder under the root when the station has no log folder set.
    const std::string pastaLog = shell::vPastaLog.empty() ? shell::vPastaRaiz + "\\Log" : shell::vPastaLog;
    // The path is a folder per year and month, then a name made of two-digit year, month, day,
    // hour and minute. Since it is built on each activation, a later activation in another minute
    // writes to another file.
    t.ArqLOG = pastaLog + "\\" + Zeros(d.ano, 4) + "-" + Zeros(d.mes, 2) + "\\" + "ACBrTEF_" + Zeros(d.ano % 100, 2) +
               Zeros(d.mes, 2) + Zeros(d.dia, 2) + "_" + Zeros(h.hora, 2) + Zeros(h.minuto, 2) + ".log";
    t.TrocoMaximo = 0;
    t.ImprimirViaClienteReduzida = true;
    t.ConfirmarAntesDosComprovantes = true;
    t.MultiplosCartoes = true;
    t.NumeroMaximoCartoes = 99;
    // Discount and cash-back are declared as not supported, yet AdicionarPagamento still reads
    // both from the answer and books them if the manager reports them.
    t.SuportaDesconto = false;
    t.SuportaSaque = false;
    t.Identificacao.SoftwareHouse.clear();
    t.Identificacao.RegistroCertificacao.clear();
    t.Identificacao.NomeAplicacao = "Mervan";
    t.Identificacao.VersaoAplicacao = "2.0";
    // An empty parameter keeps the address already there, which is "localhost" from the
    // constructor until a station sets one.
    if (!shell::vLojaPar_FrenteDeCaixa_ACBrTef_EnderecoIP.empty())
        t.TEFCliSiTef.EnderecoIP = shell::vLojaPar_FrenteDeCaixa_ACBrTef_EnderecoIP;
    t.TEFCliSiTef.CodigoLoja = shell::vLojaPar_FrenteDeCaixa_ACBrTef_Registro;
    // Six digits after the prefix: till 7 becomes "SE000007".
    t.TEFCliSiTef.NumeroTerminal = "SE" + Zeros(shell::vCfg_Caixa_Num, 6);
    t.TEFCliSiTef.CNPJSoftwareHouse = kCNPJSoftwareHouse;
    // A store code that is not a number becomes -1, fails the range test and yields an empty CNPJ.
    // The test also guards the index into the table of stores.
    const int loja = StrToIntDef(shell::vCfg_LOJA, -1);
    t.TEFCliSiTef.CNPJEstabelecimento =
        loja >= 0 && loja <= estado::LOJAS_MAX ? shell::vLoja01_CNPJ[size_t(loja)] : std::string();
    t.TEFPayGo.SuportaReajusteValor = false;
    t.TEFPayGo.SuportaNSUEstendido = true;
    t.TEFPayGo.SuportaViasDiferenciadas = true;
    t.TEFPayGoWeb.ExibicaoQRCode = shell::vCfg_ACBrTefExibicaoQRCode;
    // Both automatic steps stay off because this class records the payments and ends the sale
    // itself; turning them on would have the component do the same work.
    t.AutoEfetuarPagamento = false;
    t.AutoFinalizarCupom = false;
}

void TFBibliotecaACBrTEFD::AtivarTEF()
{
    if (!shell::vCfg_ACBrTipoTEF)
        return;
    AdicionarLinhaLog("- AtivarTEF");
    // Configuration comes first, so that the manager is initialized with the current log path,
    // terminal and store.
    ConfigurarTEF();
    ACBrTEFD1->Inicializar(GP());
}

void TFBibliotecaACBrTEFD::Ativar()
{
    if (!shell::vCfg_ACBrTipoTEF)
        return;
    AdicionarLinhaLog("- Ativar");
    AtivarTEF();
}

void TFBibliotecaACBrTEFD::Desativar()
{
    if (!shell::vCfg_ACBrTipoTEF)
        return;
    AdicionarLinhaLog("- Desativar");
    ACBrTEFD1->DesInicializar(GP());
}

// Brings the manager up and then frees the till. If initialization throws, the status change is
// not reached and the earlier status remains.
void TFBibliotecaACBrTEFD::IrParaOperacaoTEF()
{
    AdicionarLinhaLog("- IrParaOperacaoTEF");
    Ativar();
    StatusVenda(stsLivre);
}

void TFBibliotecaACBrTEFD::IrParaConfiguracao()
{
    AdicionarLinhaLog("- IrParaConfiguracao");
    Desativar();
}

// ---- Ini and Fim.

void TFBibliotecaACBrTEFD::Ini(Currency pValorVenda)
{
    if (!shell::vCfg_ACBrTipoTEF || !FBibliotecaACBrTEFD)
        return;
    TFBibliotecaACBrTEFD& h = *FBibliotecaACBrTEFD;
    h.IrParaOperacaoTEF();
    // Zero marks the next AdicionarPagamento as the first of the sale, which is when it reads the
    // PayGo test choice and enters stsEmPagamento.
    h.vPagamentosQt = 0;
    // A zero amount just activates the manager, which is how ADM uses this method; no sale is
    // started.
    if (pValorVenda > Currency()) {
        const Currency v = core::ArredondaCurr(pValorVenda, 2);
        const std::string texto = Moeda(v);
        // Writing the text does not replace the explicit call to the change handler. That handler,
        // finding the till free and the amount not zero, numbers the sale and starts it.
        if (h.seValorInicialVenda->Text() != texto) {
            h.seValorInicialVenda->Text(texto);
            h.seValorInicialVendaChange(v);
        }
    }
    // Starting the sale has just enabled this button. AdicionarPagamento takes "disabled, and no
    // payment yet" as its sign to move to stsEmPagamento, so it must be turned off after the sale
    // starts.
    h.btEfetuarPagamentos->Enabled(false);
}

void TFBibliotecaACBrTEFD::Fim()
{
    if (!shell::vCfg_ACBrTipoTEF || !FBibliotecaACBrTEFD)
        return;
    // Presses the button as the operator would, so the effect depends on the status: a finished or
    // cancelled sale frees the till, while one still in payment is cancelled together with its
    // pending transactions. This must come before the manager is deactivated.
    FBibliotecaACBrTEFD->btOperacaoClick(nullptr);
    FBibliotecaACBrTEFD->IrParaConfiguracao();
}

// Records a payment that does not go through the manager; document type 0 ends up as code "99".
// With TEF off it returns true, so the caller carries on as if it had been recorded.
bool TFBibliotecaACBrTEFD::AdicionarPgtoOutros(Currency pValor)
{
    if (!shell::vCfg_ACBrTipoTEF || !FBibliotecaACBrTEFD)
        return true;
    return FBibliotecaACBrTEFD->AdicionarPagamento(tTefNda, 0, "", pValor, -1);
}

// ---- Status machine.

void TFBibliotecaACBrTEFD::StatusVenda(TStatusVenda pNovo)
{
    // Repeating the current status does nothing: no redraw and no write. Code that needs the
    // screen refreshed must come from a different status.
    if (pNovo == FVenda->Status())
        return;
    AdicionarLinhaLog(std::string("- StatusOperacao: ") + kNomesStatus[pNovo]);
    btEfetuarPagamentos->Enabled(pNovo == stsIniciada);
    lNumOperacao->Visible(pNovo != stsLivre);
    // Panel text, operation button and what else is shown, by status.
    enum TAtualizar { Nada, CaixaLivre, VendaNaInterface };
    // One row per status, indexed by its number, so the rows must stay in the order of
    // TStatusVenda.
    static const struct {
        const char* texto;
        TTipoBotaoOperacao botao;
        TAtualizar atualizar;
    } kStatus[] = {
        {"CAIXA LIVRE", bopNaoExibir, CaixaLivre},       {"EM VENDA", bopCancelarVenda, VendaNaInterface},
        {"EM PAGAMENTO", bopCancelarVenda, Nada},        {"CANCELADA", bopLiberarCaixa, Nada},
        {"TRANSACAO TEF", bopCancelarEsperaTEF, Nada},   {"OPERAÇÃO TEF", bopNaoExibir, VendaNaInterface},
        {"FINALIZADA", bopLiberarCaixa, Nada},
    };
    const auto& linha = kStatus[pNovo];
    pStatus->Caption(linha.texto);
    TipoBotaoOperacao(linha.botao);
    if (linha.atualizar == CaixaLivre)
        AtualizarCaixaLivreNaInterface();
    else if (linha.atualizar == VendaNaInterface)
        AtualizarVendaNaInterface();
    // The new status is stored after the screen is refreshed, so the refresh methods still see the
    // old one. Freeing the till also clears the sale, and this line then settles the final status.
    FVenda->Status(pNovo);
    // The free state is not saved because the sale has just been cleared and its number is 0.
    // Writing that would overwrite the last operation number, which IniciarVenda reads from the
    // file to get the next one.
    if (pNovo != stsLivre)
        FVenda->Gravar();
}

// The type says what btOperacaoClick will do, not just what is shown. bopNaoExibir leaves the word
// empty, and an empty word hides the button.
void TFBibliotecaACBrTEFD::TipoBotaoOperacao(TTipoBotaoOperacao pTipo)
{
    if (pTipo == FTipoBotaoOperacao)
        return;
    FTipoBotaoOperacao = pTipo;
    std::string palavra;
    if (pTipo == bopCancelarVenda || pTipo == bopCancelarEsperaTEF)
        palavra = "Cancelar";
    else if (pTipo == bopLiberarCaixa)
        palavra = "Liberar";
    btOperacao->Visible(!palavra.empty());
    btOperacao->Caption("ESC - " + palavra);
}

// ---- Sale bookkeeping.

void TFBibliotecaACBrTEFD::IniciarVenda()
{
    // Reads the file only for the last number, then clears the rest: 41 in the file makes this
    // sale 42, and a missing file reads as 0 and gives 1. Nothing is saved here; the callers
    // follow with a StatusVenda that writes it. Clearing leaves stsLivre, so that change is not
    // ignored.
    FVenda->Ler();
    const int numero = FVenda->NumOperacao();
    FVenda->Clear();
    FVenda->NumOperacao(numero + 1);
    FVenda->DHInicio(Now());
    FCanceladoPeloOperador = false;
    FTempoDeEspera = 0;
}

// Empties the sale, the messages and the receipt memo. Whoever needs the printed text must copy it
// first, as ADM does.
void TFBibliotecaACBrTEFD::AtualizarCaixaLivreNaInterface()
{
    AdicionarLinhaLog("- AtualizarCaixaLivreNaInterface");
    const std::string branco = " ";
    ExibirMensagem(&branco, &branco);
    mImpressao->Lines().Clear();
    cbTestePayGo->ItemIndex(0);
    FVenda->Clear();
    AtualizarVendaNaInterface();
    FCanceladoPeloOperador = false;
    FTempoDeEspera = 0;
}

void TFBibliotecaACBrTEFD::AtualizarVendaNaInterface()
{
    lNumOperacao->Caption(Zeros(FVenda->NumOperacao(), 6));
    const std::string texto = Moeda(FVenda->ValorInicial());
    // This comparison prevents a second start. When StatusVenda(stsIniciada) gets here, the sale
    // still reads stsLivre, and calling the change handler again with a non-zero amount would take
    // another operation number. The handler has already written the same text, so the test fails
    // and the loop ends.
    if (seValorInicialVenda->Text() != texto) {
        seValorInicialVenda->Text(texto);
        seValorInicialVendaChange(FVenda->ValorInicial());
    }
    AtualizarPagamentosVendaNaInterface();
}

void TFBibliotecaACBrTEFD::AtualizarTotaisVendaNaInterface()
{
    const std::string desconto = Moeda(FVenda->TotalDesconto());
    // The change handlers call this method back. Writing the text before calling them makes the
    // comparison equal on the second pass, which stops the recursion; the same holds for the
    // surcharge below.
    if (seTotalDesconto->Text() != desconto) {
        seTotalDesconto->Text(desconto);
        seTotalDescontoChange(FVenda->TotalDesconto());
    }
    const std::string acrescimo = Moeda(FVenda->TotalAcrescimo());
    if (seTotalAcrescimo->Text() != acrescimo) {
        seTotalAcrescimo->Text(acrescimo);
        seTotalAcrescimoChange(FVenda->TotalAcrescimo());
    }
    edTotalVenda->Text(Moeda(FVenda->TotalVenda()));
    edTotalPago->Text(Moeda(FVenda->TotalPago()));
    const Currency troco = FVenda->Troco();
    // A negative balance means money is still missing and is shown as zero: with a total of 100
    // and 60 paid, Troco is -40 and the field shows 0.
    edTroco->Text(Moeda(troco < Currency() ? Currency() : troco));
}

// The edits hold cents: every amount that passes through them is rounded to cents.
void TFBibliotecaACBrTEFD::seValorInicialVendaChange(Currency pValor)
{
    const Currency v = EmCentavos(pValor);
    seValorInicialVenda->Text(Moeda(v));
    // A non-zero amount on a free till opens a sale. IniciarVenda clears everything, so the amount
    // must be stored after it and before StatusVenda, which redraws and saves. In any other status
    // the amount is just replaced.
    if (v != Currency() && FVenda->Status() == stsLivre) {
        IniciarVenda();
        FVenda->ValorInicial(v);
        StatusVenda(stsIniciada);
    } else {
        FVenda->ValorInicial(v);
        AtualizarTotaisVendaNaInterface();
    }
}

void TFBibliotecaACBrTEFD::seTotalDescontoChange(Currency pValor)
{
    // The discount is capped at the amount in the initial value field: 60 against 50 becomes 50.
    // If that text cannot be read, the limit stays at zero and so does the discount.
    Currency v = EmCentavos(pValor);
    Currency inicial;
    try {
        inicial = Currency::Ler(seValorInicialVenda->Text());
    } catch (const EConvertError&) {
    }
    if (v > inicial)
        v = inicial;
    seTotalDesconto->Text(Moeda(v));
    FVenda->TotalDesconto(v);
    AtualizarTotaisVendaNaInterface();
}

void TFBibliotecaACBrTEFD::seTotalAcrescimoChange(Currency pValor)
{
    // No upper limit applies here, unlike the discount.
    const Currency v = EmCentavos(pValor);
    seTotalAcrescimo->Text(Moeda(v));
    FVenda->TotalAcrescimo(v);
    AtualizarTotaisVendaNaInterface();
}

// ---- Operation button.

void TFBibliotecaACBrTEFD::btOperacaoClick(TObject*)
{
    // Does what the button currently stands for, whether it came from a click, CancelarVendaTotal
    // or Fim.
    AdicionarLinhaLog("- btOperacaoClick");
    switch (FTipoBotaoOperacao) {
    case bopCancelarVenda: CancelarVenda(); break;
    case bopLiberarCaixa: StatusVenda(stsLivre); break;
    case bopCancelarEsperaTEF:
        AdicionarLinhaLog("  Operação Cancelada Pelo Operador");
        // Only raises a flag, because the component is in the middle of a call. The waiting
        // handlers see it on their next turn, clear it and ask the component to stop.
        FCanceladoPeloOperador = true;
        break;
    case bopNaoExibir: break;
    }
}

// Goes by the current button, so its effect varies with the status: during a wait it interrupts
// the wait, and on a free till it does nothing.
void TFBibliotecaACBrTEFD::CancelarVendaTotal()
{
    btOperacaoClick(nullptr);
}

void TFBibliotecaACBrTEFD::CancelarVenda()
{
    AdicionarLinhaLog("- CancelarVenda");
    // The manager undoes its transactions first. If that throws, the sale keeps its status instead
    // of being saved as cancelled.
    ACBrTEFD1->CancelarTransacoesPendentes();
    StatusVenda(stsCancelada);
}

// ---- Administrative function, manager check, confirmation, cancellation, reset.

bool TFBibliotecaACBrTEFD::ADM()
{
    vResp_TemTEF = false;
    Ini(Currency());
    // The two guards of this method run in reverse order of declaration: first the status becomes
    // stsFinalizada, which gives the button its "free the till" meaning, then Fim presses it and
    // deactivates. Swapping them would make Fim act on another button type.
    const AoSair fim([] { TFBibliotecaACBrTEFD::Fim(); });
    AdicionarLinhaLog("- btAdministrativoClick");
    // An administrative operation also takes an operation number, and the StatusVenda below saves
    // it.
    IniciarVenda();
    StatusVenda(stsOperacaoTEF);
    const AoSair finalizada([this] { StatusVenda(stsFinalizada); });
    vResp_Ini();
    const bool resultado = ACBrTEFD1->ADM();
    vResp = RespAdd(ACBrTEFD1->Resp());
    // When the answer has no first copy, the text the manager printed through the callbacks is
    // used. It has to be taken here, because the closing guards clear the memo.
    if (Vazio(vResp->ImagemComprovante1aVia.Text()))
        vResp->ImagemComprovante1aVia.Text(mImpressao->Lines().Text());
    // The second copy is a repeat of the first, whatever the answer held in it.
    vResp->ImagemComprovante2aVia.Assign(vResp->ImagemComprovante1aVia.Linhas());
    vResp_TemTEF = !Vazio(vResp->ImagemComprovante1aVia.Text()) || !Vazio(vResp->ImagemComprovante2aVia.Text());
    return resultado;
}

// Tests the manager by activating it and sending ATV. Any exception becomes a message over the
// calling form and a false result.
bool TFBibliotecaACBrTEFD::TefAtivo(TForm* pChamadoPeloForm)
{
    AdicionarLinhaLog("- btTestarTEFClick: ");
    try {
        AtivarTEF();
        ACBrTEFD1->ATV();
        return true;
    } catch (const std::exception&) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "Falha ao ativar TEF.", kCaixaTEF);
        return false;
    }
}

bool TFBibliotecaACBrTEFD::TefConfirm(TForm*)
{
    return ACBrTEFD1->ConfirmarTransacoesPendentes(true);
}

bool TFBibliotecaACBrTEFD::TefCancel(TForm*)
{
    return ACBrTEFD1->CancelarTransacoesPendentes();
}

void TFBibliotecaACBrTEFD::ResetNew(TForm* pChamadoPeloForm)
{
    // The restart applies with the quick closing, or with TEF on and the CliSiTef manager;
    // otherwise nothing is touched.
    if (!shell::vLojaPar_FrenteDeCaixaFechamentoRapido && !(shell::vCfg_ACBrTipoTEF && GP() == gpCliSiTef))
        return;
    if (!FBibliotecaACBrTEFD)
        return;
    // Shuts the manager down and starts it again without going through ConfigurarTEF, so the
    // current settings stay. A failure is told to the user and not passed on.
    try {
        FBibliotecaACBrTEFD->ACBrTEFD1->DesInicializar(GP());
        FBibliotecaACBrTEFD->ACBrTEFD1->Inicializar(GP());
    } catch (const std::exception&) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "Não foi inicializado o \"CiTef\",\r\no sistema pode não funcionar corretamente!",
                                 kCaixaTEF);
    }
}

// ---- Payments.

void TFBibliotecaACBrTEFD::vResp_Ini()
{
    // A fresh answer for each operation, so that the caller does not read the network, NSU or
    // receipts of the previous payment.
    vResp = std::make_unique<TACBrTEFDResp>();
    vResp_TemTEF = false;
    vResp_MsgInf.clear();
}

// Copies the component's answer into an object of its own, with the amounts turned into Currency.
// The copy is needed because the original sits in the pending list, from which ExcluirPagamento
// may remove it.
std::unique_ptr<TACBrTEFDResp> TFBibliotecaACBrTEFD::RespAdd(const ::TACBrTEFDResposta& pResp)
{
    auto r = std::make_unique<TACBrTEFDResp>();
    r->Dados = pResp;
    r->ValorTotal = Currency::DeDouble(pResp.ValorTotal);
    r->ValorOriginal = Currency::DeDouble(pResp.ValorOriginal);
    r->Desconto = Currency::DeDouble(pResp.Desconto);
    r->Saque = Currency::DeDouble(pResp.Saque);
    r->TipoTransacao = pResp.TipoTransacao;
    r->NomeAdministradora = pResp.NomeAdministradora;
    r->Rede = pResp.Rede;
    r->NSU = pResp.NSU;
    r->CNPJCredenciadora = pResp.NFCeSAT.CNPJCredenciadora;
    r->QtdParcelas = pResp.QtdParcelas;
    r->TextoEspecialOperador = pResp.TextoEspecialOperador;
    r->ImagemComprovante1aVia.Assign(pResp.ImagemComprovante1aVia.Linhas());
    r->ImagemComprovante2aVia.Assign(pResp.ImagemComprovante2aVia.Linhas());
    return r;
}

// "27 - Carteira Digital" gives 27; no selection, no hyphen or no number gives 0.
int TFBibliotecaACBrTEFD::LerTestePayGo()
{
    const int i = cbTestePayGo->ItemIndex();
    const std::string texto = i >= 0 ? cbTestePayGo->Items().Strings(i) : std::string();
    const size_t traco = texto.find('-');
    return traco == std::string::npos ? 0 : StrToIntDef(Trim(texto.substr(0, traco)), 0);
}

// Takes one payment from choice to record: picks the payment code, calls the manager if the code
// needs it, books the amounts actually approved and finishes the sale when it is covered. False
// means that the operator gave up the card menu or the manager refused; no payment is added in
// either case.
bool TFBibliotecaACBrTEFD::AdicionarPagamento(TFrmFuncoesTEF_Tela pTefOperacao, int pTipoDoc_TpDoc,
                                              const std::string& pTipoDoc_Cartao, Currency pValor,
                                              int pCrtQtParcelas)
{
    vResp_TemTEF = false;
    FCrtQtParcelas = 0;
    vAdicionarPagamento_Valor = pValor;
    // First payment after Ini. The test number is read here once and is used up by the first PayGo
    // request.
    if (vPagamentosQt == 0 && !btEfetuarPagamentos->Enabled()) {
        FTestePayGo = LerTestePayGo();
        StatusVenda(stsEmPagamento);
    }

    std::string codigo;
    if (pTefOperacao == tTefChq) {
        codigo = "02";
    } else if (pTefOperacao == tTefCrt && pTipoDoc_TpDoc == 4) {
        std::string tipo;
        int parcelas = pCrtQtParcelas;
        // Card type "1" is debit, so it has no instalments and the count asked for is ignored.
        if (pTipoDoc_Cartao == "1") {
            tipo = "D";
            parcelas = 0;
        }
        // -1 means the caller does not know the count. The operator is then asked, first for debit
        // or credit if the card type is not "2".
        if (parcelas == -1) {
            if (pTipoDoc_Cartao == "2")
                tipo = "C";
            else if (!CartaoTipoDC(tipo))
                return false;
            parcelas = CartaoQtParcelas(tipo);
        }
        FCrtQtParcelas = parcelas;
        // Zero instalments give "04" and anything else "03", including -1 when the operator closed
        // the question. So debit ends as "04" and credit in 3 instalments as "03".
        codigo = parcelas != 0 ? "03" : "04";
    } else if (pTefOperacao == tTefCrt) {
        codigo = pTipoDoc_TpDoc == 112 ? "05" : "03";
    } else {
        // Neither code reaches the manager below, so these payments are recorded directly.
        codigo = pTipoDoc_TpDoc == 1 ? "01" : "99";
    }
    // ACBrTEFD1AntesFinalizarRequisicao reads this while the CRT request is being built, so it
    // must be set before the call.
    FIndicePagto = codigo;

    TACBrTEFD& t = *ACBrTEFD1;
    ExibirQRCodeNaTela("");
    // These settings live in the component across calls. Without the reset, the card type of the
    // last payment would still apply to this one.
    if (GP() == gpPayGoWeb)
        t.TEFPayGoWeb.ParametrosAdicionais.clear();
    if (GP() == gpCliSiTef)
        t.TEFCliSiTef.OperacaoCRT = 0;

    // Stays true for the codes that need no manager.
    bool aceito = true;
    {
        // The callbacks move the status to stsAguardandoTEF during the call. The guard brings it
        // back to payment on every way out, an exception included.
        const AoSair emPagamento([this] { StatusVenda(stsEmPagamento); });
        vResp_Ini();
        const double valor = pValor.ToDouble();
        if (codigo == "02") {
            aceito = t.CHQ(valor, "01", "", "", "F");
            vResp_TemTEF = aceito;
        } else if (codigo == "03" || codigo == "04" || codigo == "05") {
            // The same choice is expressed for each manager: code "03" is card type "01" for
            // PayGoWeb and operation 3 for CliSiTef, code "04" is "02" and 2. For PayGo it is
            // written into the request itself, in ACBrTEFD1AntesFinalizarRequisicao.
            if (codigo == "03") {
                if (GP() == gpPayGoWeb)
                    t.TEFPayGoWeb.ParametrosAdicionais[PWINFO_CARDTYPE] = "01";
                if (GP() == gpCliSiTef)
                    t.TEFCliSiTef.OperacaoCRT = 3;
            } else if (codigo == "04") {
                if (GP() == gpPayGoWeb)
                    t.TEFPayGoWeb.ParametrosAdicionais[PWINFO_CARDTYPE] = "02";
                if (GP() == gpCliSiTef)
                    t.TEFCliSiTef.OperacaoCRT = 2;
            } else {
                // Replaces any test choice with 27, which is what makes the PayGo request carry
                // the extra fields for this kind of payment.
                FTestePayGo = 27;
                if (GP() == gpPayGoWeb)
                    t.TEFPayGoWeb.ParametrosAdicionais[PWINFO_PAYMNTTYPE] = "8";
                if (GP() == gpCliSiTef) {
                    // The station's QR code setting is kept in the PayGoWeb part but serves
                    // CliSiTef too: mode 3 asks for the code as a string, which then arrives
                    // through the QR code callback.
                    t.TEFCliSiTef.Restricoes =
                        t.TEFPayGoWeb.ExibicaoQRCode == 3 ? "{DevolveStringQRCode=1}" : "{DevolveStringQRCode=0}";
                    t.TEFCliSiTef.OperacaoCRT = 122;
                }
            }
            aceito = t.CRT(valor, "01", "", 0);
            vResp_TemTEF = aceito;
        }
        ExibirQRCodeNaTela("");
    }

    // The caller gets an empty answer with just the reason: the last opmOK message of the manager,
    // or "Erro" if there was none.
    if (!aceito) {
        vResp = std::make_unique<TACBrTEFDResp>();
        vResp->TextoEspecialOperador = vResp_MsgInf.empty() ? "Erro" : vResp_MsgInf;
        return false;
    }

    ++vPagamentosQt;
    TPagamento* pg = FVenda->Pagamentos().New();
    pg->TipoPagamento(codigo);
    pg->ValorPago(pValor);
    vTmpNroCartao.clear();
    // The transaction just approved is the last one pending.
    if (vResp_TemTEF && t.RespostasPendentes().Count() > 0) {
        ::TACBrTEFDResposta& pendente = t.RespostasPendentes().Last();
        vResp = RespAdd(pendente);
        // The type follows the count chosen: 10 from one instalment up, 20 for none. With -1 the
        // manager's own type stays. This must run before the grid refresh, which resets the count.
        if (FCrtQtParcelas >= 1)
            vResp->TipoTransacao = 10;
        else if (FCrtQtParcelas == 0)
            vResp->TipoTransacao = 20;
        // Network and NSU, with the amount, form the key by which AcharRespostaPendente and the
        // confirm and cancel events find this payment again.
        pg->NSU(vResp->NSU);
        pg->Rede(vResp->Rede);
        pg->RedeCNPJ(vResp->CNPJCredenciadora);
        if (codigo == "03" || codigo == "04")
            vTmpNroCartao = pendente.LeInformacao(2021, 0);

        // Difference between what the manager approved and what was asked, rounded to cents;
        // negative when less was approved.
        const Currency diferenca = core::ArredondaCurr(vResp->ValorTotal - pg->ValorPago(), 2);
        pg->Saque(vResp->Saque.ToDouble());
        // Cash-back is part of the charge: 100 asked with 50 paid out is recorded as 150. That is
        // also the approved total, which the payment must match to be found among the pending
        // ones.
        if (vResp->Saque > Currency())
            pg->ValorPago(pg->ValorPago() + vResp->Saque);
        else if (diferenca > Currency())
            FVenda->TotalAcrescimo(FVenda->TotalAcrescimo() + diferenca);
        pg->Desconto(vResp->Desconto.ToDouble());
        // A discount lowers both sides: 100 asked with 10 off leaves a payment of 90 and a sale
        // total 10 smaller, so nothing remains to be paid.
        if (vResp->Desconto > Currency()) {
            pg->ValorPago(pg->ValorPago() - vResp->Desconto);
            FVenda->TotalDesconto(FVenda->TotalDesconto() + vResp->Desconto);
        } else if (diferenca < Currency()) {
            // Partial approval without a discount: 80 approved out of 100 is recorded as 80, and
            // the sale stays open for the other 20.
            pg->ValorPago(pg->ValorPago() + diferenca);
        }
    } else {
        // Nothing is pending at the manager for this payment, so no later event would confirm it.
        pg->Confirmada(true);
    }
    AtualizarPagamentosVendaNaInterface();
    // Paying more than the total also finishes the sale, and the excess becomes change.
    if (FVenda->TotalPago() >= FVenda->TotalVenda())
        FinalizarVenda();
    return true;
}

bool TFBibliotecaACBrTEFD::CartaoTipoDC(std::string& pTipoDebCred)
{
    pTipoDebCred.clear();
    // Repeats until one of the two items is chosen; closing the menu returns false with the type
    // left empty.
    for (;;) {
        int item = -1;
        if (MenuMostrar("Operação com cartão", {"Debito", "Credito"}, 300, 200, false, false, true, item) != mrOk)
            return false;
        if (item == 0) {
            pTipoDebCred = "D";
            return true;
        }
        if (item == 1) {
            pTipoDebCred = "C";
            return true;
        }
    }
}

int TFBibliotecaACBrTEFD::CartaoQtParcelas(std::string& pTipoDebCred)
{
    // Anything but credit has no instalments, so no question is asked.
    if (pTipoDebCred != "C")
        return 0;
    // Asks for one or two digits, starting from "1", and repeats on text that is not a number.
    // Closing the field returns -1, the "unknown" count that the callers pass on.
    for (;;) {
        std::string resposta;
        if (CampoMostrar("Digite a quantidade de parcelas", tcoNumeric, 1, 2, false, "1", 250, false, resposta) != mrOk)
            return -1;
        const int n = StrToIntDef(Trim(resposta), -1);
        if (n >= 0)
            return n;
    }
}

::TACBrTEFDResposta* TFBibliotecaACBrTEFD::AcharRespostaPendente(const TPagamento& pPagto)
{
    // Matches by network, NSU and amount, the answer's total being compared as money to four
    // decimals. Null means that the payment is not TEF or is no longer pending. The pointer refers
    // into the component's list, so it must not be used after that list changes.
    TACBrTEFDRespostasPendentes& p = ACBrTEFD1->RespostasPendentes();
    for (int i = 0; i < p.Count(); ++i)
        if (p[i].Rede == pPagto.Rede() && p[i].NSU == pPagto.NSU() &&
            Currency::DeDouble(core::Arredonda(p[i].ValorTotal, 4)) == pPagto.ValorPago())
            return &p[i];
    return nullptr;
}

void TFBibliotecaACBrTEFD::GradeIniciar()
{
    // Discards every row and leaves the headings; the grid is rebuilt whole on each refresh.
    sgPagamentos.assign(1, {"Item", "Forma de Pagamento", "Valor", "NSU", "Rede", "Status", "CNPJ Credenciadora"});
}

void TFBibliotecaACBrTEFD::AtualizarPagamentosVendaNaInterface()
{
    GradeIniciar();
    TListaPagamentos& lista = FVenda->Pagamentos();
    // With the quick closing open, the lines go to its hook and the grid keeps just its headings.
    const bool rapido = FechamentoRapido() && ACBrTEFDGanchos().FecharVendaRapidoPagamento;
    for (int i = 0; i < lista.Count(); ++i) {
        TPagamento& pg = *lista[i];
        const int n = i + 1;
        // The pending answer is the authority on confirmation while it exists. A payment without
        // one keeps the flag it already has, and a cancelled payment is not looked up.
        if (!pg.Cancelada())
            if (const ::TACBrTEFDResposta* r = AcharRespostaPendente(pg))
                pg.Confirmada(r->CNFEnviado);
        const std::string status = pg.Cancelada() ? "Cancelada" : pg.Confirmada() ? "Confirmada" : "Pendente";
        if (rapido) {
            TACBrTEFDPagamentoLinha l;
            l.NroItem = n;
            l.PgtoCodigo = pg.TipoPagamento();
            l.PgtoDescricao = TipoPagamentoDescricao(pg.TipoPagamento());
            l.Valor = vAdicionarPagamento_Valor;
            l.ValorComDesc = pg.ValorPago();
            // An unknown count (-1) is passed on as 0.
            l.QtParcelas = FCrtQtParcelas > 0 ? FCrtQtParcelas : 0;
            l.NSU = pg.NSU();
            l.Rede = pg.Rede();
            l.CredenciadoraCNPJ = pg.RedeCNPJ();
            // Only the last four characters of the card number leave this class; a shorter text
            // goes as it is.
            l.NrCartao = vTmpNroCartao.size() > 4 ? vTmpNroCartao.substr(vTmpNroCartao.size() - 4) : vTmpNroCartao;
            // Exactly one of the three flags is true: cancelled comes first, then confirmed, and
            // pending is what remains.
            l.StsCancel = pg.Cancelada();
            l.StsConfir = pg.Confirmada() && !pg.Cancelada();
            l.StsPend = !pg.Cancelada() && !pg.Confirmada();
            l.StsDescr = status;
            ACBrTEFDGanchos().FecharVendaRapidoPagamento(l);
        } else {
            sgPagamentos.push_back({Zeros(n, 3), pg.TipoPagamento() + " - " + TipoPagamentoDescricao(pg.TipoPagamento()),
                                    Moeda(pg.ValorPago()), pg.NSU(), pg.Rede(), status, pg.RedeCNPJ()});
        }
    }
    AtualizarTotaisVendaNaInterface();
    // The count belongs to the payment just handled. Clearing it keeps a later refresh, or a later
    // question from the manager, from using it.
    FCrtQtParcelas = 0;
}

void TFBibliotecaACBrTEFD::FinalizarVenda()
{
    // Writes the operation summary into the receipt memo, marks the sale finished and then has the
    // pending TEF receipts printed after it. Any failure on the way, saving the file included,
    // cancels the whole sale.
    try {
        TStrings& s = mImpressao->Lines();
        s.Add(" COMPROVANTE DE OPERAÇÃO ");
        s.Add("Número: <n>" + Zeros(FVenda->NumOperacao(), 6) + "</n>");
        s.Add("Data/Hora: <n>" + core::Data_TextoComHora(FVenda->DHInicio()) + "</n>");
        s.Add("</linha_simples>");
        s.Add("");
        s.Add("Valor Inicial...: <n>" + Moeda(FVenda->ValorInicial()) + "</n>");
        s.Add("Total Descontos.: <n>" + Moeda(FVenda->TotalDesconto()) + "</n>");
        s.Add("Total Acréscimos: <n>" + Moeda(FVenda->TotalAcrescimo()) + "</n>");
        s.Add("</linha_simples>");
        s.Add("VALOR FINAL.....: <n>" + Moeda(FVenda->TotalVenda()) + "</n>");
        s.Add("");
        s.Add(" Pagamentos ");
        TListaPagamentos& lista = FVenda->Pagamentos();
        for (int i = 0; i < lista.Count(); ++i) {
            const TPagamento& pg = *lista[i];
            // Cancelled payments stay in the list but are left out here, as they are from
            // TotalPago, so the lines add up to the total below.
            if (pg.Cancelada())
                continue;
            s.Add(pg.TipoPagamento() + " - " + TipoPagamentoDescricao(pg.TipoPagamento()) + "|" + Moeda(pg.ValorPago()) +
                  "|" + pg.Rede());
        }
        s.Add("</linha_simples>");
        s.Add("Total Pago......: <n>" + Moeda(FVenda->TotalPago()) + "</n>");
        if (FVenda->Troco() > Currency())
            s.Add("Troco...........: <n>" + Moeda(FVenda->Troco()) + "</n>");
        s.Add("</linha_dupla>");
        s.Add("</corte>");
        // The finished state is saved before the component starts printing, and the printing
        // callbacks then add their lines to the same memo.
        StatusVenda(stsFinalizada);
        ACBrTEFD1->ImprimirTransacoesPendentes();
    } catch (const std::exception&) {
        CancelarVenda();
    }
}

// Returns true or throws: a refusal from ExcluirPagamento goes straight to the caller, before the
// status is touched.
bool TFBibliotecaACBrTEFD::ApagarPagamento(int IndicePagto)
{
    ExcluirPagamento(IndicePagto);
    StatusVenda(stsEmPagamento);
    return true;
}

void TFBibliotecaACBrTEFD::ExcluirPagamento(int IndicePagto)
{
    // The index counts from 0. Each check throws before the payment is marked, so a refused
    // removal leaves it as it was.
    TListaPagamentos& lista = FVenda->Pagamentos();
    if (IndicePagto < 0 || IndicePagto >= lista.Count())
        throw Exception("Indice de pagamento [" + IntToStr(IndicePagto) + "] inválido");
    TPagamento& pg = *lista[IndicePagto];
    if (pg.Cancelada())
        throw Exception("Pagamento [" + IntToStr(IndicePagto) + "] já foi Cancelado");
    if (::TACBrTEFDResposta* r = AcharRespostaPendente(pg)) {
        // A confirmed transaction can no longer be undone on its own.
        if (r->CNFEnviado)
            throw Exception("Pagamento TEF [" + r->NSU +
                            "] já foi Confirmado.\r\nPara cancelar o mesmo, cancele Toda a Operação");
        // A manager that did not take the undo leaves the payment as it was.
        if (!ACBrTEFD1->NCN(r->Rede, r->NSU, r->Finalizacao, r->ValorTotal, r->DocumentoVinculado))
            throw Exception("A transação TEF [" + r->NSU + "] não foi desfeita pelo gerenciador.");
        // The backup file and the pending entry go only after the manager has accepted the undo;
        // while it has not, both remain.
        if (!r->ArqBackup.empty() && FileExists(r->ArqBackup))
            core::Arquivo_Apagar(r->ArqBackup, false);
        // From here on r refers to a removed entry and must not be used.
        ACBrTEFD1->RespostasPendentes().Remove(*r);
    } else if (!pg.NSU().empty()) {
        // The payment has an NSU but no matching pending answer, so there is nothing to send to
        // the manager. Marking it cancelled would hide a charge that still stands.
        throw Exception("Transação TEF [" + pg.NSU() + "] não foi Localizada.");
    }
    // The payment is marked and not deleted, so the indexes of the others do not shift.
    pg.Cancelada(true);
    AtualizarPagamentosVendaNaInterface();
}

// ---- Event handlers.

void TFBibliotecaACBrTEFD::ExibirMensagem(const std::string* pOperador, const std::string* pCliente)
{
    // A null pointer leaves that message alone, while a blank text hides it. With a closing screen
    // open, only the operator's message is forwarded, and only if it has text; the customer's is
    // shown just on this form's own panels.
    const TTefGanchos& g = TefGanchos();
    if (TelaFechamento()) {
        std::string operador = pOperador ? *pOperador : std::string();
        // The notice to tear off the first copy is treated as blank, so it does not reach the
        // closing screens.
        if (operador.compare(0, std::string("Destaque a 1ª Via").size(), "Destaque a 1ª Via") == 0 || Vazio(operador))
            operador.clear();
        if (FechamentoCompleto()) {
            if (!operador.empty() && g.FecharVendaMensagem)
                g.FecharVendaMensagem(operador);
        } else if (!operador.empty() && g.FecharVendaRapidoMensagem) {
            g.FecharVendaRapidoMensagem(operador);
        }
    } else {
        if (pOperador)
            lMensagemOperador->Caption(*pOperador);
        if (pCliente)
            lMensagemCliente->Caption(*pCliente);
        pMensagemOperador->Visible(!Vazio(lMensagemOperador->Caption()));
        pMensagemCliente->Visible(!Vazio(lMensagemCliente->Caption()));
        pMensagem->Visible(pMensagemOperador->Visible() || pMensagemCliente->Visible());
    }
    // Lets the new text be painted even though the component has not returned yet.
    ProcessarMensagens();
}

void TFBibliotecaACBrTEFD::ACBrTEFD1ExibeMsg(TACBrTEFDOperacaoMensagem Operacao, const std::string& Mensagem,
                                             int& AModalResult)
{
    // Each message drops the previous one, and just opmOK stores its text, so AdicionarPagamento
    // reports a reason only if that was the last message.
    vResp_MsgInf.clear();
    const std::string branco = " ";
    switch (Operacao) {
    case opmOK:
        vResp_MsgInf = Mensagem;
        // For PayGoWeb no dialog opens, as that handler does nothing; the text still reaches the
        // caller through vResp_MsgInf.
        if (GP() == gpPayGoWeb) {
            PayGoWebExibeMensagem(Mensagem, 0, 0);
            break;
        }
        if (TForm* tela = DonoDosDialogos())
            core::Msg_AdvertenciaForm(tela, Mensagem, kCaixaTEF);
        else
            core::Msg_Advertencia(Mensagem, kCaixaTEF);
        // The manager refused the instalments. -1 tells CliSiTefObtemCampo not to give the same
        // count again when the question returns.
        if (Mensagem == "Valor Minimo da Parcela Invalido" || Mensagem == "Numero de Parcelas Invalido" ||
            Mensagem == "Excede Parcelas")
            FCrtQtParcelas = -1;
        AModalResult = mrOk;
        break;
    case opmYesNo:
        AModalResult = core::Msg_ConfirmacaoSistema(Mensagem, false) ? mrYes : mrNo;
        break;
    case opmExibirMsgOperador: ExibirMensagem(&Mensagem, nullptr); break;
    case opmRemoverMsgOperador: ExibirMensagem(&branco, nullptr); break;
    case opmExibirMsgCliente: ExibirMensagem(nullptr, &Mensagem); break;
    case opmRemoverMsgCliente: ExibirMensagem(nullptr, &branco); break;
    case opmDestaqueVia: {
        const std::string anterior = lMensagemOperador->Caption();
        // Puts the earlier message back however the countdown ends. The guard holds a reference,
        // so the saved text must be declared before it.
        const AoSair voltar([this, &anterior] { ExibirMensagem(&anterior, nullptr); });
        // TDateTime counts in days, so three seconds are 3/86400.
        const TDateTime fim = Now() + 3.0 / 86400.0;
        for (;;) {
            const double restam = (fim - Now()) * 86400.0;
            if (restam <= 0)
                break;
            // Whole seconds left, rounded down: 2.4 shows as 2, and the last second shows 0.
            const std::string texto = Mensagem + " " + IntToStr(static_cast<long long>(std::floor(restam)));
            ExibirMensagem(&texto, nullptr);
            Sleep(200);
        }
        break;
    }
    }
}

void TFBibliotecaACBrTEFD::ACBrTEFD1AguardaResp(const std::string& Arquivo, int SegundosTimeOut, bool& Interromper)
{
    // The flag is consumed here, so one press of ESC interrupts one wait and does not carry over
    // to the next.
    if (FCanceladoPeloOperador) {
        FCanceladoPeloOperador = false;
        Interromper = true;
        return;
    }
    const TACBrTEFDTipo gp = GP();
    if (gp == gpCliSiTef || gp == gpVeSPague || gp == gpPayGoWeb) {
        // While input is blocked the operator could not press ESC. The block is lifted first, and
        // the waiting status then turns the button into the one that cancels the wait.
        if ((Arquivo == "23" || Arquivo == "52") && ACBrTEFD1->TecladoBloqueado()) {
            ACBrTEFD1->BloquearMouseTeclado(false);
            StatusVenda(stsAguardandoTEF);
            FCanceladoPeloOperador = false;
            AdicionarLinhaLog("Aguardando Resposta do Pinpad.  Pressione <ESC> para Cancelar");
        }
    } else if (SegundosTimeOut != FTempoDeEspera) {
        AdicionarLinhaLog("Aguardando: " + Arquivo + " " + IntToStr(SegundosTimeOut));
        FTempoDeEspera = SegundosTimeOut;
    }
    // A click handled here sets the cancel flag, which the next call of this method picks up.
    ProcessarMensagens();
}

void TFBibliotecaACBrTEFD::PayGoWebAguardaPinPad(TACBrTEFDPayGoWebPinPad OperacaoPinPad, bool& Cancelar)
{
    AdicionarLinhaLog("PayGoWebAguardaPinPad: " + ACBrTEFD_NomePinPad(OperacaoPinPad));
    if (FCanceladoPeloOperador) {
        FCanceladoPeloOperador = false;
        Cancelar = true;
    } else if (StatusVenda() != stsAguardandoTEF) {
        StatusVenda(stsAguardandoTEF);
        FCanceladoPeloOperador = false;
    }
    ProcessarMensagens();
}

void TFBibliotecaACBrTEFD::ACBrTEFD1BloqueiaMouseTeclado(bool Bloqueia, bool& Tratado)
{
    // The form is disabled together with the station's own input block, and both are released by
    // the same event.
    Enabled(!Bloqueia);
    AdicionarLinhaLog(std::string("BloqueiaMouseTeclado = ") + (Bloqueia ? "SIM" : "NAO"));
    // The station's own input block does it.
    core::Entrada_Bloquear(Bloqueia);
    Tratado = true;
}

void TFBibliotecaACBrTEFD::ACBrTEFD1ComandaECF(TACBrTEFDOperacaoECF Operacao, ::TACBrTEFDResposta&, int& RetornoECF)
{
    AdicionarLinhaLog("ACBrTEFD1ComandaECF: " + ACBrTEFD_NomeOperacaoECF(Operacao));
    // Exceptions do not pass into the component; a failure is reported as 0 and success as 1.
    try {
        TStrings& s = mImpressao->Lines();
        switch (Operacao) {
        case opeAbreGerencial: s.Add("</zera>"); break;
        case opeFechaGerencial:
        case opeFechaVinculado:
            s.Add("</pular_linhas>");
            s.Add("</corte>");
            // Closing the report ends an administrative operation. In a sale the status is another
            // one and stays untouched.
            if (StatusVenda() == stsOperacaoTEF)
                StatusVenda(stsFinalizada);
            break;
        case opePulaLinhas:
            s.Add("</pular_linhas>");
            s.Add("</corte>");
            break;
        case opeSubTotalizaCupom:
            if (StatusVenda() == stsIniciada)
                StatusVenda(stsEmPagamento);
            break;
        case opeFechaCupom: FinalizarVenda(); break;
        case opeCancelaCupom: CancelarVenda(); break;
        case opeImprimePagamentos: break;
        }
        RetornoECF = 1;
    } catch (const std::exception&) {
        RetornoECF = 0;
    }
}

void TFBibliotecaACBrTEFD::ACBrTEFD1ComandaECFAbreVinculado(const std::string& COO, const std::string& IndiceECF,
                                                            double Valor, int& RetornoECF)
{
    AdicionarLinhaLog("ACBrTEFD1ComandaECFAbreVinculado, COO:" + COO + " IndiceECF: " + IndiceECF +
                      " Valor: " + Moeda(Valor));
    mImpressao->Lines().Add("</zera>");
    mImpressao->Lines().Add("</linha_dupla>");
    RetornoECF = 1;
}

void TFBibliotecaACBrTEFD::ACBrTEFD1ComandaECFImprimeVia(TACBrTEFDTipoRelatorio, int Via,
                                                         const TStrings& ImagemComprovante, int& RetornoECF)
{
    AdicionarLinhaLog("ACBrTEFD1ComandaECFImprimeVia: " + IntToStr(Via));
    // The lines go to the memo for either copy. ADM relies on this text when the answer brings no
    // receipt.
    for (const std::string& l : ImagemComprovante.Linhas())
        mImpressao->Lines().Add(l);
    RetornoECF = 1;
}

void TFBibliotecaACBrTEFD::ACBrTEFD1ComandaECFPagamento(const std::string& IndiceECF, double Valor, int& RetornoECF)
{
    AdicionarLinhaLog("ACBrTEFD1ComandaECFPagamento, IndiceECF: " + IndiceECF + " Valor: " + Moeda(Valor));
    RetornoECF = 1;
}

void TFBibliotecaACBrTEFD::ACBrTEFD1ComandaECFSubtotaliza(double DescAcre, int& RetornoECF)
{
    AdicionarLinhaLog("ACBrTEFD1ComandaECFSubtotaliza: DescAcre: " + Moeda(DescAcre));
    // The first subtotal moves a sale just started into payment; in any other status nothing
    // changes.
    if (StatusVenda() == stsIniciada)
        StatusVenda(stsEmPagamento);
    RetornoECF = 1;
}

void TFBibliotecaACBrTEFD::ACBrTEFD1InfoECF(TACBrTEFDInfoECF Operacao, std::string& RetornoECF)
{
    switch (Operacao) {
    case ineSubTotal: RetornoECF = NumeroRegional(FVenda->TotalVenda().ToDouble()); break;
    case ineEstadoECF:
        // "V" for a sale started, "P" for one in payment and "L" for every other status, the
        // waiting ones included.
        RetornoECF = StatusVenda() == stsIniciada ? "V" : StatusVenda() == stsEmPagamento ? "P" : "L";
        break;
    case ineTotalAPagar:
        // What was paid outside the pending transactions: with 30 in cash and 70 on a pending
        // card, it returns 100 - 70 = 30.
        RetornoECF = NumeroRegional(FVenda->TotalPago().ToDouble() - ACBrTEFD1->RespostasPendentes().TotalPago());
        break;
    }
}

void TFBibliotecaACBrTEFD::ACBrTEFD1AntesFinalizarRequisicao(TACBrTEFDReq& Req)
{
    AdicionarLinhaLog("Enviando: " + Req.Header + " ID: " + Req.ID);
    // A new request starts without an old cancel request or an old wait time.
    FCanceladoPeloOperador = false;
    FTempoDeEspera = 0;
    // The fields below belong to PayGo requests; the other managers received the choice through
    // their settings in AdicionarPagamento.
    if (GP() != gpPayGo)
        return;
    if (Req.Header == "CRT") {
        if (FIndicePagto == "03") {
            Req.GravaInformacao(730, 0, "1");
            Req.GravaInformacao(731, 0, "1");
        } else if (FIndicePagto == "04") {
            Req.GravaInformacao(730, 0, "1");
            Req.GravaInformacao(731, 0, "2");
        }
        // Used up by the first CRT, so a later request does not inherit the card type.
        FIndicePagto.clear();
    }
    // The test number is spent on the next request of any kind, though it adds fields only when it
    // is 27 on a CRT.
    if (FTestePayGo > 0) {
        if (Req.Header == "CRT" && FTestePayGo == 27) {
            Req.GravaInformacao(10, 0, "CERTIF");
            Req.GravaInformacao(749, 0, "8");
            Req.GravaInformacao(750, 0, "1");
        }
        FTestePayGo = 0;
    }
}

void TFBibliotecaACBrTEFD::ACBrTEFD1DepoisConfirmarTransacoes(TACBrTEFDRespostasPendentes& RespostasPendentes)
{
    for (int i = 0; i < RespostasPendentes.Count(); ++i) {
        const ::TACBrTEFDResposta& r = RespostasPendentes[i];
        AdicionarLinhaLog("Confirmado: " + r.Header + " ID: " + r.ID);
        AdicionarLinhaLog("- Rede: " + r.Rede + ", NSU: " + r.NSU);
        AdicionarLinhaLog(std::string("- É Débito: ") + (r.Debito ? "-1" : "0") + ", É Crédito: " +
                          (r.Credito ? "-1" : "0") + ", Valor: " + Moeda(r.ValorTotal));
        // Marks the payment with the same network, NSU and amount. An answer that matches none is
        // logged and otherwise ignored.
        FVenda->Pagamentos().ConfirmarPagamento(r.Rede, r.NSU, r.ValorTotal);
    }
    AtualizarPagamentosVendaNaInterface();
}

void TFBibliotecaACBrTEFD::ACBrTEFD1DepoisCancelarTransacoes(TACBrTEFDRespostasPendentes& RespostasPendentes)
{
    for (int i = 0; i < RespostasPendentes.Count(); ++i) {
        const ::TACBrTEFDResposta& r = RespostasPendentes[i];
        AdicionarLinhaLog("Cancelada: " + r.Header + " ID: " + r.ID);
        AdicionarLinhaLog("- Rede: " + r.Rede + ", NSU: " + r.NSU);
        // A cancelled payment stays listed but stops counting in TotalPago, which the refresh
        // below shows.
        FVenda->Pagamentos().CancelarPagamento(r.Rede, r.NSU, r.ValorTotal);
    }
    AtualizarPagamentosVendaNaInterface();
}

// The component's lines reach its file through here, card numbers masked and the file the station user's alone.
void TFBibliotecaACBrTEFD::ACBrTEFD1GravarLog(TACBrTEFDTipo, const std::string& ALogLine, bool& Tratado)
{
    // Masking comes before both destinations, so the memo and the file receive the same masked
    // line. Without a log path the line goes to the memo alone.
    const std::string linha = Tef_MascararCartoes(ALogLine);
    AdicionarLinhaLog(linha);
    Tratado = true;
    const std::string& arquivo = ACBrTEFD1->ArqLOG;
    if (!arquivo.empty() && ACBrTEFD_GravarLinha(arquivo, linha))
        core::Arquivo_SoDoDono(arquivo);
}

namespace {

// The manager's QR code with a 2-module quiet zone; a text no symbol can carry shows nothing.
QImage QRCodeDaTela(const std::string& pTexto)
{
    try {
        return CodigoBarras_QrCode(pTexto, 2);
    } catch (const Exception&) {
        return {};
    }
}

} // namespace

void TFBibliotecaACBrTEFD::ExibirQRCodeNaTela(const std::string& pTexto)
{
    // The image goes to one place: the full closing, the quick one or this form, depending on
    // which is open and has its hook set. Callers pass an empty text to clear the code.
    const QImage img = QRCodeDaTela(pTexto);
    const TACBrTEFDGanchos& g = ACBrTEFDGanchos();
    if (FechamentoCompleto() && g.FecharVendaQRCode) {
        g.FecharVendaQRCode(img);
    } else if (FechamentoRapido() && g.FecharVendaRapidoQRCode) {
        g.FecharVendaRapidoQRCode(img);
    } else {
        if (img.isNull())
            imgQRCode->Picture().Clear();
        else
            imgQRCode->Picture().Assign(img);
        imgQRCode->Visible(!pTexto.empty());
    }
}

void TFBibliotecaACBrTEFD::ACBrTEFD1ExibeQRCode(const std::string& Dados)
{
    // Showing a code means waiting for the customer, so the status changes to offer the cancel
    // button. An administrative operation keeps its own status.
    if (StatusVenda() != stsAguardandoTEF && StatusVenda() != stsOperacaoTEF)
        StatusVenda(stsAguardandoTEF);
    ExibirQRCodeNaTela(Dados);
    // The QR code panel and the receipt memo take turns: one is visible when the other is not.
    pQRCode->Visible(!Dados.empty());
    mImpressao->Visible(Dados.empty());
    if (!Dados.empty()) {
        // Fills this form's image as well, since ExibirQRCodeNaTela may have sent the code to a
        // closing screen instead.
        imgQRCode->Picture().Assign(QRCodeDaTela(Dados));
        imgQRCode->Visible(true);
    }
}

void TFBibliotecaACBrTEFD::CliSiTefObtemCampo(const std::string& Titulo, int TamanhoMinimo, int TamanhoMaximo,
                                              int, TACBrTEFDCliSiTefTipoCampo Operacao, std::string& Resposta,
                                              bool& Digitado, bool& VoltarMenu)
{
    // The count already chosen answers the question without asking again. After a refusal (-1) the
    // first question gets "1" as not typed and, with the quick closing, a return to the menu; the
    // count is then 1, so a repeated question is answered with "1" as typed.
    if (Titulo == "Forneca o numero de parcelas" && FCrtQtParcelas != 0) {
        if (FCrtQtParcelas > 0) {
            Resposta = IntToStr(FCrtQtParcelas);
            Digitado = true;
            VoltarMenu = false;
        } else {
            Resposta = "1";
            FCrtQtParcelas = 1;
            Digitado = false;
            VoltarMenu = shell::vLojaPar_FrenteDeCaixaFechamentoRapido;
        }
        return;
    }
    // Extras this program does not collect are answered with zero without troubling the operator.
    if (Titulo == "Forneca a taxa de embarque" || Titulo == "Forneca a taxa de servico" ||
        Titulo == "Forneca o valor do Saque") {
        Resposta = "0.00";
        Digitado = true;
        VoltarMenu = false;
        return;
    }
    int tipo = tcoString;
    if (Operacao == tcDouble)
        tipo = tcoCurrency;
    else if (Operacao == tcCMC7 || Operacao == tcBarCode)
        tipo = tcoNumeric;
    const bool ocultar = Operacao == tcStringMask || Titulo == "Forneca o codigo do supervisor";
    std::string resposta;
    const int r = CampoMostrar(Titulo, tipo, TamanhoMinimo, TamanhoMaximo, ocultar, Resposta, 0, true, resposta);
    // The count was 0 on arriving here, so the typed one is kept for the later menus and for the
    // payment line of the quick closing.
    if (FechamentoRapido() && Titulo == "Forneca o numero de parcelas")
        FCrtQtParcelas = StrToIntDef(Trim(resposta), 0);
    Digitado = r == mrOk;
    VoltarMenu = r == mrRetry;
    // The manager's value is replaced only when the operator accepts the field.
    if (r == mrOk)
        Resposta = resposta;
}

void TFBibliotecaACBrTEFD::CliSiTefExibeMenu(const std::string& Titulo, const std::vector<std::string>& Opcoes,
                                             int& ItemSelecionado, bool& VoltarMenu)
{
    if (Titulo == "Selecione Cartao") {
        ItemSelecionado = 0;
        VoltarMenu = false;
        return;
    }
    // One instalment picks the first option and any other known count the second. With -1 the
    // operator is asked through the menu below.
    if (Titulo == "Selecione a forma de pagamento" && FCrtQtParcelas >= 0) {
        ItemSelecionado = FCrtQtParcelas == 1 ? 0 : 1;
        VoltarMenu = false;
        return;
    }
    int item = -1;
    const int r = MenuMostrar(Titulo, Opcoes, 0, 0, true, false, true, item);
    VoltarMenu = r == mrRetry;
    // On cancel or back the selected item keeps the value the component passed in.
    if (r == mrOk)
        ItemSelecionado = item;
}

void TFBibliotecaACBrTEFD::PayGoWebExibeMenu(const std::string& Titulo, const std::vector<std::string>& Opcoes,
                                             int& ItemSelecionado, bool& Cancelado)
{
    std::string linha = "PayGoWebExibeMenu: " + Titulo + "\r\n";
    for (size_t i = 0; i < Opcoes.size(); ++i)
        linha += (i ? "\r\n" : "") + Opcoes[i];
    AdicionarLinhaLog(linha);
    // With no options there is nothing to choose, so the question counts as cancelled.
    if (Opcoes.empty()) {
        Cancelado = true;
        return;
    }
    int item = ItemSelecionado;
    // Shortcut keys are used only when the first option starts with "1 - ".
    const bool atalho = Opcoes.front().compare(0, 4, "1 - ") == 0;
    if (MenuMostrar(Titulo, Opcoes, 0, 0, false, atalho, false, item) == mrOk)
        ItemSelecionado = item;
    else
        Cancelado = true;
}

void TFBibliotecaACBrTEFD::PayGoWebObtemCampo(const std::string&, std::string&, bool&, bool&) {}

void TFBibliotecaACBrTEFD::PayGoWebExibeMensagem(const std::string&, int, int) {}

// A pending transaction is confirmed, unless the database says no saved sale holds it: confirming that one
// would charge the customer for a sale never recorded, which the cashier takes again.
void TFBibliotecaACBrTEFD::PayGoWebAvaliarTransacaoPendente(int& Status, const std::string&,
                                                            const ::TACBrTEFDResposta& Resp)
{
    // Confirmation is the default; only a definite "no saved sale" from the database turns it into
    // an undo. A missing NSU or a database that is out of reach therefore confirms.
    Status = PWCNF_CNF_MANU_AUT;
    if (NenhumaVendaComNSU(Resp.NSU))
        Status = PWCNF_REV_MANU_AUT;
    AdicionarLinhaLog(std::string("PayGoWebAvaliarTransacaoPendente: NSU ") + Resp.NSU +
                      (Status == PWCNF_CNF_MANU_AUT ? " confirmada" : " desfeita"));
}

} // namespace pagamentos

namespace pagamentos {

namespace {

// Shown modally over the open closing screen with the shade, or plainly.
int Mostrar(TForm& f, bool pSobreTela)
{
    TForm* tela = pSobreTela ? DonoDosDialogos() : nullptr;
    return tela ? core::MostraModal(tela, &f, true) : f.ShowModal();
}

} // namespace

// Shows one menu and returns the modal result. pItem goes in as the preselected option, -1 for
// none, and changes only on mrOk. A width or height of 0 keeps the form's own size.
int TFBibliotecaACBrTEFD::MenuMostrar(const std::string& pTitulo, const std::vector<std::string>& pOpcoes,
                                      int pLargura, int pAltura, bool pVoltar, bool pAtalho, bool pSobreTela,
                                      int& pItem)
{
    std::unique_ptr<TFormMenuTEF> f(NovoForm<TFormMenuTEF>(nullptr));
    f->Titulo(pTitulo);
    f->Opcoes(pOpcoes);
    f->UsaTeclasDeAtalho(pAtalho);
    if (pItem >= 0)
        f->ItemSelecionado(pItem);
    f->btVoltar->Visible(pVoltar);
    // A fixed width comes with the cancel button hidden; these are the short questions asked by
    // this class itself.
    if (pLargura > 0) {
        f->Width(pLargura);
        f->btCancel->Visible(false);
    }
    if (pAltura > 0)
        f->Height(pAltura);
    const int r = Mostrar(*f, pSobreTela);
    if (r == mrOk)
        pItem = f->ItemSelecionado();
    return r;
}

// Shows one input field and returns the modal result. Unlike the menu, it fills pResposta even
// when the operator gives up, so callers must check the result before trusting the text.
int TFBibliotecaACBrTEFD::CampoMostrar(const std::string& pTitulo, int pTipo, int pMinimo, int pMaximo,
                                       bool pOcultar, const std::string& pInicial, int pLargura, bool pVoltar,
                                       std::string& pResposta)
{
    std::unique_ptr<TFormObtemCampo> f(NovoForm<TFormObtemCampo>(nullptr));
    f->Titulo(pTitulo);
    f->TipoCampo(TTipoCampo(pTipo));
    f->TamanhoMinimo(pMinimo);
    f->TamanhoMaximo(pMaximo);
    f->Ocultar(pOcultar);
    f->Resposta(pInicial);
    f->btVoltar->Visible(pVoltar);
    if (pLargura > 0) {
        f->Width(pLargura);
        f->btCancel->Visible(false);
    }
    const int r = Mostrar(*f, true);
    pResposta = f->Resposta();
    return r;
}

} // namespace pagamentos
