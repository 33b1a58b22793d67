// caixa-motorista - one till selling a list of sales through the quick closing's road (CaixaMotorista.h).
#include "CaixaMotorista.h"
#include "plataforma/sistema/Sinais.h"
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    caixas::TMotoristaArgs a;
    std::string erro;
    if (!caixas::Motorista_Args(std::vector<std::string>(argv + 1, argv + argc), a, erro)) {
        std::fprintf(stderr, "caixa-motorista: %s\n", erro.c_str());
        return 2;
    }
    // Leaves without unloading the database engine under its threads.
    Sinais_Sair(caixas::Motorista_Rodar(a));
}
