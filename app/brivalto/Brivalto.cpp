// Brivalto - document follow-up program in the notification area.
#include "plataforma/vcl/vcl.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    Application->Initialize();
    Application->Title("Brivalto");
    TForm* principal = nullptr;
    Application->CreateForm(principal);
    principal->Caption("Brivalto");
    Application->Run();
    return 0;
}
