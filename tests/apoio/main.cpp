// Test main: widgets need an application object; tests run on the offscreen platform.
#include "EstadoDeTeste.h"
#include "plataforma/sistema/Sinais.h"
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QtMessageHandler g_anterior = nullptr;

// The offscreen platform says so each time a window asks for what only a screen can do (masks, raise).
void FiltrarAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (texto.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_anterior)
        g_anterior(tipo, contexto, texto);
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    g_anterior = qInstallMessageHandler(FiltrarAvisos);
    QApplication app(argc, argv);
    // The toolkit takes the station's locale; numbers written and read as text keep the dot.
    std::setlocale(LC_NUMERIC, "C");
    testing::InitGoogleTest(&argc, argv);
    // Whatever a test changes of the process state goes back when it ends.
    EstadoDeTeste_Instalar();
    // The results are written by now; the run leaves without unloading the database engine under its threads.
    Sinais_Sair(RUN_ALL_TESTS());
}
