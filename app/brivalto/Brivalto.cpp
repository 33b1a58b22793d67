// Brivalto - document follow-up program in the notification area.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.setWindowTitle("Brivalto");
    janela.show();
    return app.exec();
}
