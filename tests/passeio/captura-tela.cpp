// captura-tela FILE.png: the whole screen of $DISPLAY as a PNG (the walk's pictures of each step).
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: captura-tela ARQUIVO.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela || !tela->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "captura-tela: a tela não foi gravada em %s\n", argv[1]);
        return 1;
    }
    return 0;
}
