// QRPreview.h - the preview window of reports: the pages at a zoom, page thumbnails, text search, printing and
// saving to a file, opened with the preview settings of the report or of its controller.
#pragma once
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

class QLabel;

// The page on screen, in a scrolled area.
class TQRVisualizador : public TWinControl {
public:
    explicit TQRVisualizador(TComponent* AOwner);
    void Mostrar(const QImage& pagina);
    // Width of the visible area that a page may take.
    int LarguraVisivel() const;
    int AlturaVisivel() const;

private:
    QLabel* m_rotulo;
};

class TQRStandardPreview : public TForm {
public:
    TQRStandardPreview(TComponent* AOwner, const TQRDocumento& doc, const TQRPreviewSettings& config,
                       const TQRPrinterSettings& impressora);

    TPanel* pnlFerramentas;
    TButton* btnPrimeira;
    TButton* btnAnterior;
    TButton* btnProxima;
    TButton* btnUltima;
    TLabel* lblPagina;
    TButton* btnZoomPagina;
    TButton* btnZoomLargura;
    TButton* btnZoom100;
    TEdit* edtPesquisa;
    TButton* btnPesquisar;
    TButton* btnImprimir;
    TButton* btnSalvar;
    TButton* btnFechar;
    TListBox* lstMiniaturas;
    TQRVisualizador* Visualizador;

    const TQRDocumento& Documento() const { return m_doc; }
    const TQRPreviewSettings& Settings() const { return m_config; }
    // The page shown, from 1.
    int PageNumber() const { return m_pagina; }
    void PageNumber(int n);
    TQRZoomState ZoomState() const { return m_estadoZoom; }
    // Percent of the page's real size.
    int Zoom() const { return m_zoom; }
    void ZoomToWidth();
    void ZoomToFit();
    void ZoomPercent(int percentual);
    // The window offers a minimise button.
    bool MinimizeButton() const;

    void FormShow(TObject* Sender);
    void FormResize(TObject* Sender);
    void btnImprimirClick(TObject* Sender);
    // The save dialog proposes the default save format; the extension chosen decides the format.
    void btnSalvarClick(TObject* Sender);
    // The next page from the one shown whose text holds the search text (letter case ignored).
    void btnPesquisarClick(TObject* Sender);

private:
    // The page number and its caption, without drawing.
    void MudarPagina(int n);
    // Fits the page again when the zoom follows the window; false when it does not.
    bool ReaplicarZoom();
    void Desenhar();
    TQRDocumento m_doc;
    TQRPreviewSettings m_config;
    TQRPrinterSettings m_impressora;
    int m_pagina = 1;
    int m_zoom = 100;
    TQRZoomState m_estadoZoom = qrZoomOther;
};
