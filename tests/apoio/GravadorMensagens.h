// GravadorMensagens.h - the message recorder: while one lives, every message box of the core answers from
// the test's script instead of waiting for a user, and is recorded.
//
// It answers:
//   - the message dialog (TfrmMensagens: every Msg_* box and TfrmMensagens::Mensagem/MensagemPersonal). The
//     real form is built and shown (sizes, captions, button row, HTML detection are the form's own); the
//     recorder then clicks the scripted button as a user would. A button that the box does not show fails.
//   - the system boxes (Msg_ConfirmacaoSistema, the dialog's required-button box).
//   - the file dialogs of Dlg_AbrirArquivo and Dlg_SalvarArquivo.
//
// Unscripted answers (script empty): a box whose only button is OK is answered OK (information, warning and
// error boxes need no script). Anything else - a confirmation, a box with more than one button, a system
// Yes/No box, a file dialog - fails the test loudly (a gtest failure, and EModalTeste thrown into the code
// under test): a test states what the user answers, a default Sim could hide a wrong path and a default Não
// could hide a missing question.
//
// Recorders nest: the newest one answers, the previous comes back when it ends. At the end, answers left in
// the script fail the test (the box they were meant for never came).
#pragma once
#include "core/uFrmMensagens.h"
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GravadorMensagens {
public:
    // A box of the message dialog as it was shown.
    struct Caixa {
        core::TDovrMsgDlgType tipo = core::cmtInformation;
        std::string texto;
        int largura = 0, altura = 0;        // outer size of the form as shown (minimums applied)
        std::vector<std::string> botoes;    // captions of the visible buttons, left to right ("&Sim", "&Não")
        core::TMyButtons padrao = core::tmbOk;  // the default button asked for
        bool html = false;                  // shown as an HTML page
        bool bloqueada = false;             // the input block was on while the box was up
        core::TMyButtons resposta = core::tmbNaoDefinido;
    };
    // A system message box.
    struct CaixaSistema {
        std::string texto, titulo;
        int flags = 0;                      // MB_ flags as passed
        bool bloqueada = false;
        int resposta = 0;                   // IDYES, IDNO, IDOK ...
    };
    // A file dialog as it was opened.
    struct Arquivo {
        bool salvar = false;
        std::string filtro;
        int indiceFiltro = 0;
        std::string pasta;                  // initial folder
        std::string arquivo;                // proposed file name
        TOpenOptions opcoes = 0;
        bool bloqueada = false;
        std::optional<std::string> escolhido;  // the path chosen; empty when cancelled
    };

    GravadorMensagens();
    ~GravadorMensagens();
    GravadorMensagens(const GravadorMensagens&) = delete;
    GravadorMensagens& operator=(const GravadorMensagens&) = delete;

    // Script of the message dialog, in order. tmbNaoDefinido closes the box without a button (tmbCancel).
    GravadorMensagens& Responder(core::TMyButtons resposta);
    // Script of the system boxes: IDYES, IDNO, IDOK ...
    GravadorMensagens& ResponderSistema(int id);
    // Script of the file dialogs: the path chosen (a Windows path, as the program keeps it) or a cancel.
    GravadorMensagens& EscolherArquivo(const std::string& caminho);
    GravadorMensagens& CancelarArquivo();
    // Runs while each dialog box is up, before it is answered (to look at the screen behind it).
    GravadorMensagens& AoExibir(std::function<void(const Caixa&)> acao);

    const std::vector<Caixa>& Caixas() const { return m_caixas; }
    const std::vector<CaixaSistema>& CaixasSistema() const { return m_sistema; }
    const std::vector<Arquivo>& Arquivos() const { return m_arquivos; }
    // The texts of the dialog's boxes, in order.
    std::vector<std::string> Textos() const;
    // The last box of the dialog; fails the test (and throws) when there was none.
    const Caixa& Ultima() const;
    // Forgets the records (not the script).
    void Esquecer();

private:
    void Dialogo(core::TfrmMensagens& f);
    int Sistema(const std::string& texto, const std::string& titulo, int flags);
    bool DialogoArquivo(TOpenDialog& d, bool salvar);
    [[noreturn]] void Falhar(const std::string& motivo);

    core::TGanchoMensagens m_anterior;
    std::deque<core::TMyButtons> m_respostas;
    std::deque<int> m_respostasSistema;
    std::deque<std::optional<std::string>> m_escolhas;
    std::vector<Caixa> m_caixas;
    std::vector<CaixaSistema> m_sistema;
    std::vector<Arquivo> m_arquivos;
    std::function<void(const Caixa&)> m_aoExibir;
};
