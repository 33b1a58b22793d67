// uFrmConsultaCheque.cpp
#include "pagamentos/uFrmConsultaCheque.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaMensagens.h"
#include "pagamentos/bibliotecaTEF.h"
#include "pagamentos/ufrmMensagemTEF.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"

namespace pagamentos {

// Runs a consultation against the TEF manager from a typed amount to a settled transaction, and
// holds the screen that starts it. The button handler gives TTefConsulta the kind, the shared
// client and callbacks to the screen, then Executar does everything in one blocking call. It
// checks the folder and amount, clears a pending request, writes the new one, waits for the answer
// with the same id, prints the receipt and confirms or undoes. One id follows the transaction
// through all those steps. The kind, cheque or finance, selects the folder, the request and how
// strictly the printer is handled.
TfrmConsultaCheque* frmConsultaCheque = nullptr;

namespace {

constexpr const char* kPastaSiTef = "C:\\CLIENT";
constexpr const char* kNaoResponde = "Impressora não responde. Tentar novamente?";
constexpr int kPausaChequeMs = 100;

int Ecf(const std::function<int()>& f)
{
    // An unset hook yields 0, which callers comparing with 1 treat as a failure.
    return f ? f() : 0;
}

} // namespace

// ---- The consultation.

TTefConsulta::TTefConsulta(TTefConsultaTipo pTipo, TTefDedicado& pTef, TTefConsultaTela pTela)
    : m_tipo(pTipo), m_tef(pTef), m_tela(std::move(pTela))
{
}

void TTefConsulta::Chamar(const std::function<void()>& f) const
{
    if (f)
        f();
}

std::string TTefConsulta::Pasta() const
{
    if (Cheque())
        return Tef_PastaTef();
    // The request goes to the station's client and its answer is read there: only a SiTef station has the
    // finance company's answer in "C:\CLIENT", any other would wait for it there for ever.
    return shell::vCfg_TIPO_TEF == 1 ? kPastaSiTef : std::string();
}

void TTefConsulta::GerenciadorAguardar()
{
    // There is no way out except an active manager; each pass asks with a new id.
    while (!VerificarGerenciadorTefAtivo(m_tela.Form, true, m_tef.NovoID())) {
    }
}

// Polls until the answer file exists and carries pId, so an answer left by another request is not
// taken as this one. Messages are pumped while waiting, which keeps the window painted.
void TTefConsulta::RespostaAguardar(const std::string& pId)
{
    const std::string resposta = Pasta() + "\\RESP\\IntPos.001";
    // The manager owns the transaction: no limit.
    for (;;) {
        if (Cheque()) {
            if (FileExists(resposta)) {
                if (TForm* principal = Application->MainForm())
                    principal->Repaint();
                Application->ProcessMessages();
                if (m_tela.Form)
                    m_tela.Form->BringToFront();
                if (m_tef.IDdaTransacao() == pId)
                    return;
            }
            // Runs after each unsuccessful pass, also when a file is there with another id, so the
            // cheque wait does not spin.
            Relogio::Atual().Dormir(kPausaChequeMs);
        } else {
            if (m_tela.Form)
                m_tela.Form->Repaint();
            Application->ProcessMessages();
            if (FileExists(resposta) && m_tef.IDdaTransacao() == pId)
                return;
        }
    }
}

bool TTefConsulta::TentarDeNovo(bool pComStatus)
{
    const TTefGanchos& g = TefGanchos();
    std::string texto = kNaoResponde;
    if (pComStatus)
        texto = (g.Ecf_StatusTexto ? g.Ecf_StatusTexto() : std::string()) + "\r\n\r\n" + texto;
    return core::Msg_Confirmacao(m_tela.Form, texto, core::cCaixaMedia);
}

// Prints all copies in one pass. The first line that fails ends the pass, and a retry starts again
// from copy one: with two copies and a failure in the second, the first is printed again. Zero
// copies count as printed.
TTefConsulta::TImpressao TTefConsulta::Imprimir(const std::vector<std::string>& pCupom)
{
    const TTefGanchos& g = TefGanchos();
    // A report still open would block the opening of the next one; the result is ignored because
    // there may be none to close.
    if (Cheque() || shell::vCfg_IF == 0)
        Ecf(g.Ecf_FecharRelatorio);
    Ecf(g.Ecf_AbrirRelatorioGerencial);
    for (;;) {
        bool falhou = false;
        for (int copia = 0; copia < shell::vCfg_COPIAS_TEF && !falhou; ++copia) {
            for (const std::string& linha : pCupom) {
                // Only the cheque kind checks the printer before a line. A refused check leaves at
                // once, without the retry question.
                if (Cheque() && Ecf(g.Ecf_Retorno) == 1 && g.Ecf_RetornoConferirMsg &&
                    !g.Ecf_RetornoConferirMsg(m_tela.Form, true))
                    return tiAbandonada;
                if (!g.Ecf_LinhaRelatorioGerencial || g.Ecf_LinhaRelatorioGerencial(linha) != 1) {
                    falhou = true;
                    break;
                }
            }
        }
        if (!falhou)
            return tiImpresso;
        if (!TentarDeNovo(Cheque())) {
            if (!Cheque())
                core::Msg_InformacaoForm(m_tela.Form, "Transação não efetuada. Favor reter o Cupom.",
                                         core::cCaixaPadrao);
            return tiDesistiu;
        }
        if (Cheque()) {
            GerenciadorAguardar();
            // Before a new cheque pass the report must really close and then reopen, each
            // confirmed by 1. Declining either retry counts as giving up, which later undoes the
            // transaction.
            while (Ecf(g.Ecf_FecharRelatorio) != 1)
                if (!TentarDeNovo(true))
                    return tiDesistiu;
            GerenciadorAguardar();
            while (Ecf(g.Ecf_AbrirRelatorioGerencial) != 1)
                if (!TentarDeNovo(true))
                    return tiDesistiu;
        } else {
            // Lines never go into a closed report: a new one is opened for the next pass.
            Ecf(g.Ecf_FecharRelatorio);
            Ecf(g.Ecf_AbrirRelatorioGerencial);
        }
    }
}

void TTefConsulta::Executar(Currency pValor)
{
    const std::string pasta = Pasta();
    // The finance kind gets an empty folder on a station of another TEF type and ends here without
    // a message.
    if (pasta.empty() || !DirectoryExists(pasta))
        return;
    if (pValor <= Currency()) {
        core::Msg_Informacao("O valor deve ser maior que zero!", core::cCaixaPadrao);
        Chamar(m_tela.FocarValor);
        return;
    }
    // A request kept from earlier must be settled first, or the manager would have two to answer.
    if (!Tef_ReenviarPendente(m_tef, true))
        return;
    if (Cheque())
        GerenciadorAguardar();

    // Keep this id: the request, the match of the answer and the final CNF or NCN all use it.
    const std::string id = m_tef.NovoID();
    const std::string valor = Tef_ValorTexto(pValor, 0);  // whole centavos for both managers
    // Not written when the manager never took the previous request: its answer would be waited for forever.
    if (!(Cheque() ? m_tef.CHQ(id, valor) : m_tef.FIN(id, valor))) {
        core::Msg_Informacao(kTef_ErroComunicacao, core::cCaixaPadrao);
        return;
    }
    if (!Cheque() && !m_tef.StatusSiTef()) {
        core::Msg_Informacao(kTef_ErroComunicacao, core::cCaixaPadrao);
        m_tef.ApagaRequisicao();
        return;
    }
    RespostaAguardar(id);

    const int linhas = m_tef.NumeroDeLinhasDoCupomTEF();
    // Started before printing. The later exits end it with TerminaTransacaoTEF, except the
    // abandoned one, which leaves it open on purpose.
    m_tef.IniciaTransacaoTEF("-1", linhas);
    if (const std::string mensagem = m_tef.MensagemTEF(); !mensagem.empty()) {
        if (linhas == 0) {
            // Refused: nothing to confirm or undo.
            core::Msg_AdvertenciaFormEstado(m_tela.Form, mensagem, core::cCaixaPadrao);
            m_tef.TerminaTransacaoTEF();
            m_tef.ApagaResposta();
            Chamar(m_tela.LimparValor);
            Chamar(m_tela.Fechar);
            return;
        }
        MensagemTEF_Exibir(m_tela.Form, mensagem);
    }
    // An answer without message or receipt has nothing to print, so the operator returns to the
    // amount and the screen stays open.
    if (linhas == 0) {
        m_tef.TerminaTransacaoTEF();
        m_tef.ApagaResposta();
        Chamar(m_tela.FocarValor);
        return;
    }

    core::TCursorEspera cursor;
    const TImpressao impressao = Imprimir(m_tef.CupomTEF());
    if (impressao == tiAbandonada) {
        // Left pending: the start-up recovery undoes it.
        Chamar(m_tela.Fechar);
        return;
    }
    const TTefGanchos& g = TefGanchos();
    // The close is tried once for both kinds; only a cheque gets a second try after the pause.
    if (Ecf(g.Ecf_FecharRelatorio) != 1 && Cheque()) {
        Relogio::Atual().Dormir(kPausaChequeMs);
        Ecf(g.Ecf_FecharRelatorio);
    }
    if (frmMensagemTEF && frmMensagemTEF->Showing())
        frmMensagemTEF->Close();
    if (m_tela.Form)
        m_tela.Form->Repaint();
    if (Cheque())
        GerenciadorAguardar();

    bool enviado = false;
    // Without an NSU neither CNF nor NCN is sent, and enviado stays false so that no
    // acknowledgement is awaited.
    if (const std::string nsu = m_tef.NSU(); !nsu.empty()) {
        if (impressao == tiDesistiu) {
            const std::string relatorio =
                Cheque() ? Tef_CancelamentoTexto("Cancelada a Transação:", m_tef.Rede(), nsu,
                                                 Tef_ValorDaResposta(m_tef, ""))
                         : std::string();
            enviado = m_tef.NCN(id);
            if (Cheque())
                core::Msg_InformacaoForm(m_tela.Form, relatorio, core::cCaixaPadrao);
        } else {
            enviado = m_tef.CNF(id);
        }
    }
    m_tef.TerminaTransacaoTEF();
    Application->ProcessMessages();
    // Nothing sent: no acknowledgement to wait for.
    if (enviado && !m_tef.RecebeuIntPosSTS())
        m_tef.SalvaIntPos001();
    m_tef.ApagaResposta();
    if (m_tela.Form)
        m_tela.Form->BringToFront();
    Chamar(m_tela.Fechar);
}

// ---- The screen.

TfrmTefConsulta::TfrmTefConsulta(TComponent* AOwner, TTefConsultaTipo pTipo, const std::string& pTitulo,
                                 const std::string& pBotao)
    : TForm(AOwner), m_tipo(pTipo)
{
    Caption(pTitulo);
    Position(poScreenCenter);
    BorderStyle(bsDialog);
    SetBounds(0, 0, 300, 200);

    // The window keeps its own border: the navy header is its frame's caption bar, not dragged.
    Moldura.Montar(this, {.AlturaTitulo = 40, .BarraDeBotoes = false, .PainelDoForm = false,
                          .LegendaCentralizada = false, .LarguraLegenda = 276, .Arrasta = false,
                          .NomeTitulo = "pnlTitulo", .NomeLegenda = "lblTitulo"});
    std::tie(std::ignore, pnlTitulo, lblTitulo, std::ignore) = Moldura.Partes();
    pnlTitulo->Color(clNavy);
    pnlTitulo->BevelOuter(bvNone);
    lblTitulo->SetBounds(12, 10, 276, 20);
    lblTitulo->Caption(pTitulo);
    lblTitulo->Font().Color(clWhite);
    lblTitulo->Font().Style({fsBold});
    lblTitulo->Font().Size(12);

    lblValor = core::Controle_NaTela<TLabel>(this, 20, 54, 120, 16);
    lblValor->Name("lblValor");
    lblValor->Caption("Valor");
    edValor = core::Controle_NaTela<TCurrencyEdit>(this, 20, 72, 140, 24);
    edValor->Name("edValor");
    edValor->TabOrder(0);
    btnConsultar = core::Controle_NaTela<TBitBtn>(this, 20, 110, 120, 31);
    btnConsultar->Name("btnConsultar");
    btnConsultar->Caption(pBotao);
    btnConsultar->TabOrder(1);
    btnSair = core::Controle_NaTela<TBitBtn>(this, 160, 110, 120, 31);
    btnSair->Name("btnSair");
    btnSair->Caption("Sair");
    btnSair->TabOrder(2);
    StatusBar1 = core::Controle_NaTela<TStatusBar>(this, 0, 176, 300, 24);
    StatusBar1->Name("StatusBar1");
    StatusBar1->Align(alBottom);

    OnShow = [this](TObject* s) { FormShow(s); };
    btnConsultar->OnClick = [this](TObject* s) { btnConsultarClick(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
    edValor->OnKeyPress = [this](TObject* s, Char& k) { edValorKeyPress(s, k); };
}

void TfrmTefConsulta::FormShow(TObject*)
{
    // Taken at each show rather than in the constructor; the button handler fetches it itself if
    // the pointer is still null.
    m_tef = &Tef_DedicadoDoPrincipal();
    if (edValor->CanFocus())
        edValor->SetFocus();
    ActiveControl(edValor);
}

void TfrmTefConsulta::btnConsultarClick(TObject*)
{
    if (!m_tef)
        m_tef = &Tef_DedicadoDoPrincipal();
    TTefConsultaTela tela;
    tela.Form = this;
    tela.FocarValor = [this] {
        if (edValor->CanFocus())
            edValor->SetFocus();
    };
    tela.LimparValor = [this] { edValor->Value(Currency()); };
    tela.Fechar = [this] { Close(); };
    // Executar blocks until the consultation ends, so the temporary object and the callbacks
    // capturing this stay valid throughout.
    TTefConsulta(m_tipo, *m_tef, std::move(tela)).Executar(edValor->Value());
}

void TfrmTefConsulta::btnSairClick(TObject*)
{
    Close();
}

void TfrmTefConsulta::edValorKeyPress(TObject*, Char& Key)
{
    if (Key != '\r')
        return;
    // Enter is consumed here and only moves the focus; the consultation starts with a separate
    // press on the button.
    Key = 0;
    if (btnConsultar->CanFocus())
        btnConsultar->SetFocus();
}

TfrmConsultaCheque::TfrmConsultaCheque(TComponent* AOwner)
    : TfrmTefConsulta(AOwner, TTefConsultaTipo::Cheque, "Consultar Cheque", "Consultar")
{
    Name("frmConsultaCheque");
}

void TfrmConsultaCheque::Abrir(TForm* dono)
{
    TefConsulta_Abrir(frmConsultaCheque, dono);
}

} // namespace pagamentos
