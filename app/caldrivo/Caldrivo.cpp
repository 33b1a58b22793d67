// Caldrivo - point of sale and back office.
#include "shell/ProgramaPrincipal.h"
#include "plataforma/vcl/Forms.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    try {
        return shell::ProgramaPrincipal();
    } catch (const std::exception& e) {
        // Nothing guards the creations: a failing one ends the start with its report.
        Application->ShowException(e);
        return 1;
    }
}
