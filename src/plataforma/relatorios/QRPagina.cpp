// QRPagina.cpp
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <algorithm>

namespace {

std::string g_desvio;

QColor Cor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

Qt::Alignment Alinhamento(TAlignment a)
{
    switch (a) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignTop;
    case taCenter: return Qt::AlignHCenter | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

QString Real(const std::string& arquivo)
{
    return QString::fromStdString(CaminhoReal(arquivo));
}

[[noreturn]] void FalhaGravar(const std::string& arquivo)
{
    throw Exception("Não foi possível gravar o arquivo \"" + arquivo + "\".");
}

QPageSize Tamanho(const TQRPapel& papel)
{
    return QPageSize(QSizeF(papel.LarguraMm, papel.AlturaMm), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

// Pages of every copy through one painter; newPage between pages. False when the device refused.
template <class Dispositivo>
bool Desenhar(Dispositivo& d, const TQRDocumento& doc, int copias)
{
    QPainter p;
    if (!p.begin(&d))
        return false;
    const double escala = d.resolution() / QR_UNIDADES_POR_POLEGADA;
    bool primeira = true;
    for (int c = 0; c < copias; ++c)
        for (const TQRPagina& pagina : doc.Paginas) {
            if (!primeira && !d.newPage()) {
                p.end();
                return false;
            }
            primeira = false;
            QR_DesenharPagina(p, pagina, escala);
        }
    return p.end();
}

} // namespace

std::string TQRDocumento::TextoDaPagina(int i) const
{
    std::vector<const TQRItem*> textos;
    for (const TQRItem& item : Paginas.at(size_t(i)).Itens)
        if (item.Tipo == qiTexto)
            textos.push_back(&item);
    std::stable_sort(textos.begin(), textos.end(), [](const TQRItem* a, const TQRItem* b) {
        if (a->Area.top() != b->Area.top())
            return a->Area.top() < b->Area.top();
        return a->Area.left() < b->Area.left();
    });
    std::string saida;
    for (size_t k = 0; k < textos.size(); ++k) {
        saida += textos[k]->Texto;
        // Items that share a line are joined by a blank.
        const bool mesmaLinha = k + 1 < textos.size() && textos[k + 1]->Area.top() == textos[k]->Area.top();
        saida += mesmaLinha ? " " : "\r\n";
    }
    return saida;
}

std::string TQRDocumento::Texto() const
{
    std::string saida;
    for (int i = 0; i < PageCount(); ++i) {
        if (i > 0)
            saida += "\f";
        saida += TextoDaPagina(i);
    }
    return saida;
}

QFont QR_Fonte(const std::string& nome, int pontos, TFontStyles estilo)
{
    QFont f(QString::fromStdString(nome));
    // Pixel sizes in report units: a painter scaled to the device keeps them right on every resolution.
    f.setPixelSize(std::max(1, int(pontos * QR_UNIDADES_POR_POLEGADA / 72.0 + 0.5)));
    f.setBold(estilo.Contains(fsBold));
    f.setItalic(estilo.Contains(fsItalic));
    f.setUnderline(estilo.Contains(fsUnderline));
    f.setStrikeOut(estilo.Contains(fsStrikeOut));
    f.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    return f;
}

double QR_AlturaDaLinha(const std::string& nome, int pontos, TFontStyles estilo)
{
    return QFontMetricsF(QR_Fonte(nome, pontos, estilo)).height();
}

double QR_LarguraDoTexto(const std::string& texto, const std::string& nome, int pontos, TFontStyles estilo)
{
    return QFontMetricsF(QR_Fonte(nome, pontos, estilo)).horizontalAdvance(QString::fromStdString(texto));
}

void QR_DesenharPagina(QPainter& p, const TQRPagina& pagina, double escala)
{
    p.save();
    p.scale(escala, escala);
    for (const TQRItem& item : pagina.Itens) {
        if (item.Fundo != clNone && item.Tipo != qiLinha && item.Tipo != qiElipse)
            p.fillRect(item.Area, Cor(item.Fundo));
        QPen caneta(Cor(item.Caneta));
        caneta.setWidthF(item.LarguraCaneta);
        switch (item.Tipo) {
        case qiTexto:
            p.setFont(QR_Fonte(item.Fonte, item.Tamanho, item.Estilo));
            p.setPen(Cor(item.Cor));
            p.drawText(item.Area, int(Alinhamento(item.Alinhamento)) | Qt::TextSingleLine,
                       QString::fromStdString(item.Texto));
            break;
        case qiImagem:
            if (!item.Imagem.isNull())
                p.drawImage(item.Area, item.Imagem);
            break;
        case qiRetangulo:
            p.setPen(caneta);
            p.setBrush(Qt::NoBrush);
            p.drawRect(item.Area);
            break;
        case qiElipse:
            p.setPen(caneta);
            p.setBrush(item.Fundo == clNone ? QBrush(Qt::NoBrush) : QBrush(Cor(item.Fundo)));
            p.drawEllipse(item.Area);
            break;
        case qiLinha:
            p.setPen(caneta);
            p.drawLine(item.Area.topLeft(), item.Area.bottomRight());
            break;
        }
    }
    p.restore();
}

QImage QR_ImagemDaPagina(const TQRDocumento& doc, int pagina, double escala)
{
    QImage img(std::max(1, int(doc.Papel.LarguraUnidades() * escala + 0.5)),
               std::max(1, int(doc.Papel.AlturaUnidades() * escala + 0.5)), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QR_DesenharPagina(p, doc.Paginas.at(size_t(pagina)), escala);
    return img;
}

void QR_GravarPdf(const TQRDocumento& doc, const std::string& arquivo, int copias)
{
    // Written beside the target and renamed over it: a failed export leaves no half file.
    QSaveFile saida(Real(arquivo));
    if (!saida.open(QIODevice::WriteOnly))
        FalhaGravar(arquivo);
    {
        QPdfWriter pdf(&saida);
        pdf.setResolution(300);
        pdf.setPageSize(Tamanho(doc.Papel));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(QString::fromStdString(doc.Titulo));
        pdf.setCreator("Mervan");
        if (!Desenhar(pdf, doc, std::max(1, copias))) {
            saida.cancelWriting();
            FalhaGravar(arquivo);
        }
    }
    if (!saida.commit())
        FalhaGravar(arquivo);
    // Documents and receipts carry customers' data: no other user of the machine reads them.
    Pastas_ArquivoSoDoDono(Real(arquivo).toStdString());
}

void QR_GravarTexto(const TQRDocumento& doc, const std::string& arquivo)
{
    QSaveFile saida(Real(arquivo));
    const std::string bytes = Utf8ParaCp1252(doc.Texto());
    if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())
        || !saida.commit())
        FalhaGravar(arquivo);
}

void QR_Imprimir(const TQRDocumento& doc, const std::string& impressora, int copias)
{
    if (copias < 1 || doc.Paginas.empty())
        return;
    if (!g_desvio.empty()) {
        QR_GravarPdf(doc, QR_ImpressaoArquivoNovo("impressao"), copias);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    std::string nome = impressora;
    if (nome.empty())
        nome = QPrinterInfo::defaultPrinter().printerName().toStdString();
    if (nome.empty())
        throw Exception("Nenhuma impressora disponível para imprimir.");
    printer.setPrinterName(QString::fromStdString(nome));
    if (!printer.isValid())
        throw Exception("Não foi possível imprimir em \"" + nome + "\".");
    printer.setDocName(QString::fromStdString(doc.Titulo));
    printer.setPageSize(Tamanho(doc.Papel));
    printer.setFullPage(true);
    if (!Desenhar(printer, doc, copias))
        throw Exception("Não foi possível imprimir em \"" + nome + "\".");
}

void QR_ImpressaoDesviar(const std::string& pasta)
{
    g_desvio = pasta;
}

std::string QR_ImpressaoDesvio()
{
    return g_desvio;
}

std::string QR_ImpressaoArquivoNovo(const std::string& prefixo)
{
    // Prints carry customers' data: the folder is the store's user's alone. A folder kept across runs must not
    // have its earlier prints overwritten, so the number goes on past the files already there.
    Pastas_CriarSoDoDono(g_desvio);
    static int numero = 0;
    std::string arquivo;
    do
        arquivo = g_desvio + "/" + prefixo + "-" + std::to_string(++numero) + ".pdf";
    while (QFileInfo::exists(QString::fromStdString(arquivo)));
    return arquivo;
}
