// Dialogs.h - the system message box and the simple message: a small dialog of the layer, shown modally,
// so that tests answer it through ModalTeste like any form.
#pragma once
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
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
