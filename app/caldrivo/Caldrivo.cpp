// Caldrivo - point of sale and back office.
#include "LigacoesCaldrivo.h"
#include "subsistemas/Subsistemas.h"
#include "programa/ProgramaPrincipal.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/Sinais.h"
#include "plataforma/vcl/Forms.h"
#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    // Before any thread: the end requests wait for the program, never for a library's handler.
    Sinais_Reservar();
    QApplication qt(argc, argv);
    // The toolkit takes the station's locale; numbers written and read as text keep the dot.
    std::setlocale(LC_NUMERIC, "C");
    // Receipts go to the station's printer; tests keep the emulator.
    ImpressoraRecibo_Definir(&ImpressoraRecibo_Porta());
    try {
        // The subsystems hand their menu actions, resident objects and start-up steps to the program layer.
        caldrivo::Subsistemas_Registrar();
        caldrivo::FormPrincipal_Ligar();
        return shell::ProgramaPrincipal();
    } catch (const std::exception& e) {
        // Nothing guards the creations: a failing one ends the start with its report.
        Application->ShowException(e);
        return 1;
    }
}
