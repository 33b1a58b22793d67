// Dialogs.h - the system message box and the simple message: a small dialog of the layer, shown modally,
// so that tests answer it through ModalTeste like any form.
#pragma once
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5, MB_ICONERROR = 0x10, MB_ICONHAND = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30, MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40, MB_ICONASTERISK = 0x40,
    MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200;
// The answers are the modal results of the buttons.
constexpr int IDOK = mrOk, IDCANCEL = mrCancel, IDABORT = mrAbort, IDRETRY = mrRetry, IDIGNORE = mrIgnore,
    IDYES = mrYes, IDNO = mrNo;

class TCaixaDeMensagem : public TForm {
public:
    TCaixaDeMensagem(TComponent* AOwner, const std::string& texto, const std::string& titulo, int flags);

    std::string Mensagem() const { return m_texto; }
    std::string Titulo() const { return m_titulo; }
    int Flags() const { return m_flags; }
    // The answers offered, in the order of the buttons.
    std::vector<int> Respostas() const;
    // Tests: presses the button of that answer; throws EModalTeste when the box has no such button.
    void Responder(int id);

    TLabel* lblTexto;
    TPanel* pnlBotoes;
    std::vector<TButton*> Botoes;

private:
    std::string m_texto, m_titulo;
    int m_flags;
};

// Shows the box and returns the answer (IDOK, IDYES ...); closing the box answers IDCANCEL.
int MessageBox(const std::string& texto, const std::string& titulo, int flags);
// An information box with OK, titled with the application's title.
void ShowMessage(const std::string& texto);

// The input box of the system: a title, a prompt and a field that starts with the value; OK and Cancelar.
class TCaixaDeEntrada : public TForm {
public:
    TCaixaDeEntrada(TComponent* AOwner, const std::string& titulo, const std::string& prompt, const std::string& valor);

    std::string Titulo() const { return m_titulo; }
    std::string Prompt() const { return m_prompt; }
    // The value the box started with.
    std::string ValorInicial() const { return m_valor; }
    // Tests: types the text in the field (replacing what is there) and presses OK; or presses Cancelar.
    void Responder(const std::string& texto);
    void Cancelar();

    TLabel* lblPrompt;
    TEdit* edtValor;
    TButton* btnOK;
    TButton* btnCancelar;

private:
    std::string m_titulo, m_prompt, m_valor;
};

// Shows the input box: true with the field's text in Value after OK; false with Value as it was otherwise.
// Under the test hook a registration for TCaixaDeEntrada answers it.
bool InputQuery(const std::string& ACaption, const std::string& APrompt, std::string& Value);

enum TOpenOption : unsigned { ofOverwritePrompt = 1, ofFileMustExist = 2, ofPathMustExist = 4, ofHideReadOnly = 8,
                              ofAllowMultiSelect = 16 };
using TOpenOptions = unsigned;

class QFileDialog;

// The file choice of the system. Filter as "Textos|*.txt;*.csv|Todos|*.*"; FilterIndex counts from 1.
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}
    std::string FileName() const { return m_arquivo; }
    void FileName(const std::string& s) { m_arquivo = s; }
    std::string Filter() const { return m_filtro; }
    void Filter(const std::string& s) { m_filtro = s; }
    int FilterIndex() const { return m_indice; }
    void FilterIndex(int i) { m_indice = i; }
    std::string InitialDir() const { return m_pasta; }
    void InitialDir(const std::string& s) { m_pasta = s; }
    std::string Title() const { return m_titulo; }
    void Title(const std::string& s) { m_titulo = s; }
    std::string DefaultExt() const { return m_extensao; }
    void DefaultExt(const std::string& s) { m_extensao = s; }
    TOpenOptions Options() const { return m_opcoes; }
    void Options(TOpenOptions o) { m_opcoes = o; }
    // True when the user chose a file (then in FileName). Under the test hook the registered action
    // answers: it sets FileName and calls Confirmar; without Confirmar the choice is cancelled.
    bool Execute();
    void Confirmar() { m_confirmado = true; }

    // "Textos (*.txt *.csv);;Todos (*.*)" for the toolkit's dialogs.
    static std::string FiltroDoToolkit(const std::string& filtro);
    // The real folder the dialog opens in: InitialDir, else the folder of a FileName that has one (Windows paths of
    // the work root, or real ones). The process's current folder, which on a station is the program's own, and a
    // relative or missing folder give the work root's: the nearest existing folder up to the work root.
    std::string PastaInicial() const;
    // The toolkit's dialog as Execute shows it: the title, the filters, the folder and the name, the owner pai.
    std::unique_ptr<QFileDialog> DialogoDoToolkit(QWidget* pai) const;

protected:
    virtual bool Salvar() const { return false; }

private:
    std::string m_arquivo, m_filtro, m_pasta, m_titulo, m_extensao;
    int m_indice = 1;
    TOpenOptions m_opcoes = ofHideReadOnly;
    bool m_confirmado = false;
};

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;

protected:
    bool Salvar() const override { return true; }
};

// The folder choice of the system. Folder is a Windows path, in and out; a chosen folder that has no path
// leaves it empty. Under the test hook the registered action sets Folder and calls Confirmar.
class TFolderDialog : public TComponent {
public:
    explicit TFolderDialog(TComponent* AOwner) : TComponent(AOwner) {}
    std::string Folder() const { return m_pasta; }
    void Folder(const std::string& s) { m_pasta = s; }
    std::string Title() const { return m_titulo; }
    void Title(const std::string& s) { m_titulo = s; }
    // Offers the button that makes a new folder.
    bool NewFolderButton() const { return m_novaPasta; }
    void NewFolderButton(bool v) { m_novaPasta = v; }
    bool Execute();
    void Confirmar() { m_confirmado = true; }

private:
    std::string m_pasta, m_titulo;
    bool m_novaPasta = false;
    bool m_confirmado = false;
};

// The system's beep (a refused key).
void Beep();
