// PrincipalDeTeste.h - a main form for the duration of a test, as the program always has one.
// The first form made through the application becomes its main form, and closing the main form ends the
// program: without this, a wait panel shown and closed by the code under test would end the test program.
#pragma once
#include "plataforma/vcl/Forms.h"

struct PrincipalDoPrograma {
    PrincipalDoPrograma() : antes(Application->MainForm()) { Application->MainForm(&principal); }
    ~PrincipalDoPrograma() { Application->MainForm(antes); }
    PrincipalDoPrograma(const PrincipalDoPrograma&) = delete;
    PrincipalDoPrograma& operator=(const PrincipalDoPrograma&) = delete;
    TForm* antes;
    TForm principal{nullptr};
};
