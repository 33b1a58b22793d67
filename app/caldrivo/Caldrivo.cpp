// Caldrivo - point of sale and back office.
#include "shell/ProgramaPrincipal.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    return shell::ProgramaPrincipal();
}
