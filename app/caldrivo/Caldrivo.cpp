// Caldrivo - point of sale and back office.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.setWindowTitle("Caldrivo");
    janela.setCentralWidget(new QLabel("Caldrivo"));
    janela.resize(1024, 700);
    janela.show();
    return app.exec();
}
