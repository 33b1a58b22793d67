// The application object and the screen: termination, main form, title, hint time, exception handler, input
// block and the program's cursor.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "plataforma/vcl/Forms.h"

ESTADO_REGISTRAR_GUARDA("Application", "Application", [] {
    return [terminado = Application->Terminated(), principal = Application->MainForm(), titulo = Application->Title(),
            dica = Application->HintHidePause(), excecao = Application->OnException,
            bloqueio = Application->EntradaBloqueada(), traduzido = Application->Traduzido()] {
        if (terminado && !Application->Terminated())
            Application->Terminate();
        else if (!terminado)
            Application->Reiniciar();
        Application->MainForm(principal);
        if (Application->Title() != titulo)
            Application->Title(titulo);
        if (Application->HintHidePause() != dica)
            Application->HintHidePause(dica);
        Application->OnException = excecao;
        Application->BloquearEntrada(bloqueio);
        if (!traduzido)
            Application->RetirarTraducao();
    };
});

ESTADO_REGISTRAR_GUARDA("Screen", "Screen", [] {
    return [cursor = Screen->Cursor()] {
        if (Screen->Cursor() != cursor)
            Screen->Cursor(cursor);
    };
});

