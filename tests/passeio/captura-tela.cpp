// captura-tela FILE.png [RRGGBB]: the whole screen of $DISPLAY as a PNG (the walk's pictures of each step); with a
// colour, also prints how many pixels of the picture have it.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "uso: captura-tela ARQUIVO.png [RRGGBB]\n");
        return 2;
    }
    bool corValida = true;
    const QRgb cor = argc == 3 ? QString::fromLatin1(argv[2]).toUInt(&corValida, 16) : 0;
    if (!corValida) {
        std::fprintf(stderr, "captura-tela: cor inválida %s\n", argv[2]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen* tela = QGuiApplication::primaryScreen();
    const QPixmap foto = tela ? tela->grabWindow(0) : QPixmap();
    if (foto.isNull() || !foto.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "captura-tela: a tela não foi gravada em %s\n", argv[1]);
        return 1;
    }
    if (argc == 3) {
        const QImage imagem = foto.toImage().convertToFormat(QImage::Format_RGB32);
        long n = 0;
        for (int y = 0; y < imagem.height(); ++y) {
            const QRgb* linha = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
            for (int x = 0; x < imagem.width(); ++x)
                n += (linha[x] & 0xFFFFFF) == (cor & 0xFFFFFF);
        }
        std::printf("%ld\n", n);
    }
    return 0;
}
