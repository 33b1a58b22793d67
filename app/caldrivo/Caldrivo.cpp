// Caldrivo - point of sale and back office.
#include "plataforma/vcl/vcl.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    Application->Initialize();
    Application->Title("Caldrivo");
    TForm* principal = nullptr;
    Application->CreateForm(principal);
    principal->Caption("Caldrivo");
    principal->Width(1024);
    principal->Height(700);
    principal->Position(poScreenCenter);
    Application->Run();
    return 0;
}
