#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaArquivos.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include <QCoreApplication>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace core {

bool vEntradaBloqueada = false;

namespace {

// The answer of a routine run on the user-interface thread for a background caller.
template <class F>
auto NaInterface(F&& f) -> decltype(f())
{
    using R = decltype(f());
    if constexpr (std::is_void_v<R>) {
        Interface_Executar(f);
    } else {
        R r{};
        Interface_Executar([&] { r = f(); });
        return r;
    }
}

TEscritorMensagens& Escritor()
{
    static TEscritorMensagens e;
    return e;
}

void ProcessarMensagens()
{
    if (Application)
        Application->ProcessMessages();
}

// Lifts the block for a box; answers whether it was on.
bool LevantarBloqueio()
{
    const bool estava = vEntradaBloqueada;
    if (estava)
        Entrada_Bloquear(false);
    return estava;
}

bool NoLog(const char* tipo, const std::string& texto)
{
    if (!Escritor())
        return false;
    Escritor()(tipo, texto);
    return true;
}

void Refocar(TWinControl* c)
{
    if (c && c->CanFocus())
        c->SetFocus();
}

// The owner is disabled while the box is up; afterwards (also when the box fails) it gets back the state
// that the routine's rule gives it, and its form the focus where it was.
class DonoDesabilitado {
public:
    enum Regra {
        Sempre,        // always enabled and refocused afterwards
        SeHabilitado,  // touched only when it was enabled
        Estado,        // its own state back; refocused only when it was enabled
    };
    DonoDesabilitado(TWinControl* dono, Regra regra) : m_dono(dono), m_regra(regra)
    {
        if (!m_dono)
            return;
        m_habilitado = m_dono->Enabled();
        if (m_regra != SeHabilitado || m_habilitado) {
            // Taken before the owner is disabled: the toolkit takes the focus off a disabled window's controls.
            m_foco.emplace(m_dono);
            m_dono->Enabled(false);
        }
    }
    ~DonoDesabilitado()
    {
        if (!m_dono)
            return;
        if (m_regra == Sempre || m_habilitado) {
            m_dono->Enabled(true);
            if (m_foco)
                m_foco->Restaurar();
            Refocar(m_dono);
        }
    }
    DonoDesabilitado(const DonoDesabilitado&) = delete;
    DonoDesabilitado& operator=(const DonoDesabilitado&) = delete;

private:
    TWinControl* m_dono;
    Regra m_regra;
    bool m_habilitado = false;
    std::optional<TFocoGuardado> m_foco;
};

// Information and warning: the block found on comes back after the box, also when the box fails.
void CaixaDeOk(TDovrMsgDlgType tipo, const std::string& texto, TCaixa caixa, bool restaura)
{
    if (NoLog(TfrmMensagens::TituloDoTipo(tipo), texto))
        return;
    const bool estava = LevantarBloqueio();
    struct Volta {
        bool ligar;
        ~Volta()
        {
            if (ligar)
                Entrada_Bloquear(true);
        }
    } volta{estava && restaura};
    ProcessarMensagens();
    TfrmMensagens::Mensagem(tipo, texto, tmbOk, caixa);
}

// The kinds the information box hands the focus to: text, money and date edits, combo and check boxes,
// not their data-aware relatives.
TWinControl* ControleFocavel(TControl* c)
{
    if (!c || dynamic_cast<TControleDeDados*>(c))
        return nullptr;
    // Money and date edits are edits here.
    if (auto* e = dynamic_cast<TEdit*>(c))
        return e;
    if (auto* cb = dynamic_cast<TComboBox*>(c))
        return cb;
    return dynamic_cast<TCheckBox*>(c);
}

bool ExecutarDialogo(TOpenDialog& d, bool salvar)
{
    if (auto& g = GanchoMensagens().Arquivo)
        return g(d, salvar);
    return d.Execute();
}

std::string PastaAtual() { return CaminhoWindows(std::filesystem::current_path().string()); }

bool DialogoDeArquivo(TForm* pForm, std::string& pArquivo, const std::string& pFiltro, bool salvar)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] { return DialogoDeArquivo(pForm, pArquivo, pFiltro, salvar); });
    if (NoLog(salvar ? "Salvar arquivo" : "Abrir arquivo", pArquivo))
        return false;
    const bool estava = LevantarBloqueio();
    std::unique_ptr<TOpenDialog> d(salvar ? new TSaveDialog(pForm) : new TOpenDialog(pForm));
    d->InitialDir(PastaAtual());
    if (salvar) {
        std::string pasta, nome;
        Arquivo_Pasta(pArquivo, pasta);
        Arquivo_Nome(pArquivo, nome);
        if (pasta.size() == 2 && pasta[1] == ':')
            pasta += '\\';  // the root of a drive keeps its backslash
        if (!pasta.empty())
            d->InitialDir(pasta);
        d->FileName(nome);
    } else {
        d->Options(d->Options() | ofFileMustExist);
    }
    d->Filter(Trim(pFiltro));
    if (!d->Filter().empty())
        d->FilterIndex(1);
    const bool ok = ExecutarDialogo(*d, salvar);
    if (ok) {
        pArquivo = d->FileName();
        if (pForm)
            pForm->Repaint();
    }
    if (estava)
        Entrada_Bloquear(ok);
    return ok;
}

} // namespace

// The program's first thread, which makes the application object and runs its events. Asking the toolkit
// for the current thread would make it adopt the background thread; the thread id answers without that.
const std::thread::id g_threadDaInterface = std::this_thread::get_id();

bool Interface_ForaDaThread()
{
    return QCoreApplication::instance() && std::this_thread::get_id() != g_threadDaInterface;
}

void Interface_Executar(const std::function<void()>& acao)
{
    if (!Interface_ForaDaThread()) {
        acao();
        return;
    }
    if (QCoreApplication::closingDown())
        return;
    // The request alone holds the promise: a request the closing program drops without running it breaks the
    // promise and frees the caller, which would otherwise wait for ever.
    auto feito = std::make_shared<std::promise<void>>();
    std::future<void> pronto = feito->get_future();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [feito, &acao] {
            try {
                acao();
                feito->set_value();
            } catch (...) {
                feito->set_exception(std::current_exception());
            }
        },
        Qt::QueuedConnection);
    feito.reset();
    try {
        pronto.get();
    } catch (const std::future_error& e) {
        if (e.code() != std::future_errc::broken_promise)
            throw;
    }
}

void Entrada_Bloquear(bool pBloquear)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] { Entrada_Bloquear(pBloquear); });
    if (pBloquear == vEntradaBloqueada)
        return;
    ProcessarMensagens();
    vEntradaBloqueada = pBloquear;
    if (Application)
        Application->BloquearEntrada(pBloquear);
    ProcessarMensagens();
}

void Entrada_BloquearVazio(bool) {}

void Msg_Informacao(const std::string& Texto, TCaixa pCaixa)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] { return Msg_Informacao(Texto, pCaixa); });
    CaixaDeOk(cmtInformation, Texto, pCaixa, true);
}

void Msg_Advertencia(const std::string& Texto, TCaixa pCaixa)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] { return Msg_Advertencia(Texto, pCaixa); });
    CaixaDeOk(cmtWarning, Texto, pCaixa, true);
}

void Msg_Erro(const std::string& Texto, TCaixa pCaixa)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] { return Msg_Erro(Texto, pCaixa); });
    CaixaDeOk(cmtError, Texto, pCaixa, false);
}

bool Msg_ConfirmacaoBase(TComponent* pHandle, const std::string& Texto, bool pDefaultNao, bool pConfirmacao,
                         TCaixa pCaixa)
{
    if (Interface_ForaDaThread())
        return NaInterface(
            [&] { return Msg_ConfirmacaoBase(pHandle, Texto, pDefaultNao, pConfirmacao, pCaixa); });
    if (NoLog("Confirmação", Texto))
        return false;
    const bool estava = LevantarBloqueio();
    ProcessarMensagens();
    const bool sim = TfrmMensagens::Mensagem(pConfirmacao ? cmtConfirmation : cmtDeleteConfirmation, Texto,
                                             pDefaultNao ? tmbNao : tmbSim, pCaixa);
    if (estava)
        Entrada_Bloquear(sim);
    return sim;
}

bool Msg_ConfirmacaoJanela(TComponent* pHandle, const std::string& Texto, TCaixa pCaixa)
{
    return Msg_ConfirmacaoBase(pHandle, Texto, false, true, pCaixa);
}

bool Msg_ConfirmacaoObj(TWinControl* pObj, const std::string& Texto, bool pDefaultNao, bool pConfirmacao,
                        TCaixa pCaixa)
{
    if (Interface_ForaDaThread())
        return NaInterface(
            [&] { return Msg_ConfirmacaoObj(pObj, Texto, pDefaultNao, pConfirmacao, pCaixa); });
    DonoDesabilitado dono(pObj, DonoDesabilitado::SeHabilitado);
    return Msg_ConfirmacaoBase(pObj, Texto, pDefaultNao, pConfirmacao, pCaixa);
}

bool Msg_Confirmacao(TForm* pForm, const std::string& Texto, TCaixa pCaixa)
{
    return Msg_ConfirmacaoObj(pForm, Texto, false, true, pCaixa);
}

bool Msg_ConfirmacaoExclusao(TForm* pForm, const std::string& Texto, TCaixa pCaixa)
{
    return Msg_ConfirmacaoObj(pForm, Texto, false, false, pCaixa);
}

bool Msg_ConfirmacaoImpresso(TForm* pForm, const std::string& Texto, TCaixa pCaixa)
{
    return Msg_Confirmacao(pForm, Texto, pCaixa) || Mensagens_NoLog();
}

TMyButtons Msg_PersonalizadaJanela(TComponent* pHandle, TDovrMsgDlgType pDlgType, const std::string& Texto,
                                   TMyButtons pDefaultButton, const TDynamicMyButtons& pBotoes,
                                   const TDynamicStringArray& pBtnCaption, TCaixa pCaixa)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] {
            return Msg_PersonalizadaJanela(pHandle, pDlgType, Texto, pDefaultButton, pBotoes, pBtnCaption, pCaixa);
        });
    if (NoLog(TfrmMensagens::TituloDoTipo(pDlgType), Texto))
        return tmbNaoDefinido;
    ProcessarMensagens();
    return TfrmMensagens::MensagemPersonal(pDlgType, Texto, pDefaultButton, pBotoes, pBtnCaption, pCaixa);
}

TMyButtons Msg_Personalizada(TForm* pForm, TDovrMsgDlgType pDlgType, const std::string& Texto,
                             TMyButtons pDefaultButton, const TDynamicMyButtons& pBotoes,
                             const TDynamicStringArray& pBtnCaption, TCaixa pCaixa)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] {
            return Msg_Personalizada(pForm, pDlgType, Texto, pDefaultButton, pBotoes, pBtnCaption, pCaixa);
        });
    DonoDesabilitado dono(pForm, DonoDesabilitado::SeHabilitado);
    return Msg_PersonalizadaJanela(pForm, pDlgType, Texto, pDefaultButton, pBotoes, pBtnCaption, pCaixa);
}

bool Msg_ConfirmacaoSistema(const std::string& Texto, bool pDefaultNo)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] { return Msg_ConfirmacaoSistema(Texto, pDefaultNo); });
    if (NoLog("Confirmação", Texto))
        return false;
    ProcessarMensagens();
    return CaixaDoSistema(Texto, "Confirmação", MB_YESNO | MB_ICONQUESTION | (pDefaultNo ? MB_DEFBUTTON2 : 0)) ==
           IDYES;
}

void Msg_InformacaoForm(TForm* pForm, const std::string& Texto, TCaixa pCaixa)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] { return Msg_InformacaoForm(pForm, Texto, pCaixa); });
    DonoDesabilitado dono(pForm, DonoDesabilitado::Sempre);
    ProcessarMensagens();
    Msg_Informacao(Texto, pCaixa);
}

void Msg_AdvertenciaForm(TForm* pForm, const std::string& Texto, TCaixa pCaixa)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] { return Msg_AdvertenciaForm(pForm, Texto, pCaixa); });
    DonoDesabilitado dono(pForm, DonoDesabilitado::Sempre);
    ProcessarMensagens();
    Msg_Advertencia(Texto, pCaixa);
}

void Msg_AdvertenciaFormEstado(TForm* pForm, const std::string& Texto, TCaixa pCaixa)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] { return Msg_AdvertenciaFormEstado(pForm, Texto, pCaixa); });
    DonoDesabilitado dono(pForm, DonoDesabilitado::Estado);
    ProcessarMensagens();
    Msg_Advertencia(Texto, pCaixa);
}

void Msg_ErroForm(TForm* pForm, const std::string& Texto, TCaixa pCaixa)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] { return Msg_ErroForm(pForm, Texto, pCaixa); });
    DonoDesabilitado dono(pForm, DonoDesabilitado::Sempre);
    LevantarBloqueio();
    Msg_Erro(Texto, pCaixa);
}

void Msg_InformacaoEFocar(TControl* pObj, const std::string& Texto, TCaixa pCaixa)
{
    if (Interface_ForaDaThread())
        return NaInterface([&] { return Msg_InformacaoEFocar(pObj, Texto, pCaixa); });
    Msg_Informacao(Texto, pCaixa);
    TWinControl* foco = ControleFocavel(pObj);
    if (!foco) {
        Msg_Informacao("\"O " + (pObj ? pObj->Name() : std::string()) + "\" não foi focalizado!", cCaixaPadrao);
        return;
    }
    try {
        foco->SetFocus();
    } catch (const Exception&) {
        // A control that cannot take the focus now is left as it is.
    }
}

void Msg_EmConstrucao() { Msg_Informacao("Este módulo está em fase de construção !", cCaixaPadrao); }

bool Dlg_AbrirArquivo(TForm* pForm, std::string& pArquivo, const std::string& pFiltro)
{
    return DialogoDeArquivo(pForm, pArquivo, pFiltro, false);
}

bool Dlg_SalvarArquivo(TForm* pForm, std::string& pArquivo, const std::string& pFiltro)
{
    return DialogoDeArquivo(pForm, pArquivo, pFiltro, true);
}

void Mensagens_DestinoLog(TEscritorMensagens escritor) { Escritor() = std::move(escritor); }

bool Mensagens_NoLog() { return static_cast<bool>(Escritor()); }

} // namespace core
