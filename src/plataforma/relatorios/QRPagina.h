// QRPagina.h - the prepared pages of a report and their output: the screen, the printer and PDF files.
//
// A page is a list of drawing items placed in report units, 96 to the inch from the paper's top left corner
// (the units of the report controls), so one prepared report draws the same on every device.
#pragma once
#include "plataforma/vcl/Controls.h"
#include "plataforma/vcl/Graphics.h"
#include <QImage>
#include <QRectF>
#include <string>
#include <vector>

class QPainter;

constexpr double QR_UNIDADES_POR_POLEGADA = 96.0;
constexpr double QR_UNIDADES_POR_MM = QR_UNIDADES_POR_POLEGADA / 25.4;

enum TQRItemTipo { qiTexto, qiImagem, qiRetangulo, qiElipse, qiLinha };

struct TQRItem {
    TQRItemTipo Tipo = qiTexto;
    QRectF Area;                         // on the page; a line runs from the top left to the bottom right corner
    std::string Texto;                   // qiTexto: one line of text
    std::string Fonte = "Arial";
    int Tamanho = 10;                    // points
    TFontStyles Estilo;
    TColor Cor = clBlack;                // text colour
    TAlignment Alinhamento = taLeftJustify;
    TColor Fundo = clNone;               // filled behind the item; clNone leaves the paper
    TColor Caneta = clBlack;             // outline of shapes and lines
    int LarguraCaneta = 1;
    QImage Imagem;                       // qiImagem: drawn into Area
};

struct TQRPagina {
    std::vector<TQRItem> Itens;
};

struct TQRPapel {
    double LarguraMm = 210;
    double AlturaMm = 297;
    double LarguraUnidades() const { return LarguraMm * QR_UNIDADES_POR_MM; }
    double AlturaUnidades() const { return AlturaMm * QR_UNIDADES_POR_MM; }
};

// A report ready for output.
struct TQRDocumento {
    TQRPapel Papel;
    std::string Titulo;
    std::vector<TQRPagina> Paginas;

    int PageCount() const { return int(Paginas.size()); }
    // The text items of the page from top to bottom, left to right, one line each ("\r\n" after every line).
    std::string TextoDaPagina(int i) const;
    // Every page's text, a form feed between pages.
    std::string Texto() const;
};

// The font of a text item at its size in report units.
QFont QR_Fonte(const std::string& nome, int pontos, TFontStyles estilo);
// Height of one line of text in the font, in report units.
double QR_AlturaDaLinha(const std::string& nome, int pontos, TFontStyles estilo);
// Width of the text in the font, in report units.
double QR_LarguraDoTexto(const std::string& texto, const std::string& nome, int pontos, TFontStyles estilo);

// Draws the page; escala device pixels per report unit.
void QR_DesenharPagina(QPainter& p, const TQRPagina& pagina, double escala);
// The page on white paper, escala pixels per report unit.
QImage QR_ImagemDaPagina(const TQRDocumento& doc, int pagina, double escala);

// Writes the pages, each copy after the other, as a PDF file (a Windows path is made real). A file that cannot be
// written raises Exception "Não foi possível gravar o arquivo \"<file>\"." and leaves no file behind.
void QR_GravarPdf(const TQRDocumento& doc, const std::string& arquivo, int copias = 1);
// Writes the pages' text (Texto) in the Windows code page; failures as QR_GravarPdf.
void QR_GravarTexto(const TQRDocumento& doc, const std::string& arquivo);

// Prints copies on the printer of that name, or on the default printer when the name is empty. No printer
// raises Exception "Nenhuma impressora disponível para imprimir."; a refused job "Não foi possível imprimir
// em \"<printer>\".".
void QR_Imprimir(const TQRDocumento& doc, const std::string& impressora, int copias);
// While a folder is set, every print becomes a PDF file "impressao-<n>.pdf" in it (a station without
// printer, tests); the empty text ends the redirection.
void QR_ImpressaoDesviar(const std::string& pasta);
std::string QR_ImpressaoDesvio();
// The next free "<prefixo>-<n>.pdf" of the redirection folder (made if missing); n goes past the files there.
std::string QR_ImpressaoArquivoNovo(const std::string& prefixo);
