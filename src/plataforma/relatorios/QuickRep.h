// QuickRep.h - reports: a page, bands of controls and a dataset, prepared into pages (QRPagina.h) and sent to
// the preview window, the printer or a PDF file; composite reports that string several reports together; the
// preview settings and the shared preview controller.
//
// Bands print in this order: the title once, then on every page the page header and the column header, the
// detail band once per row of the report's dataset (once when it has none), the summary once at the end, and
// the page footer at the bottom of every page. A band whose controls stretch grows with them; a band that does
// not fit on the rest of a page goes to the next one, and one taller than a page is cut between its lines.
#pragma once
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>
#include <vector>

class TDataSet;
class TQuickRep;
class TQRCustomBand;

enum TQRBandType { rbTitle, rbPageHeader, rbColumnHeader, rbDetail, rbSummary, rbPageFooter, rbGroupHeader, rbGroupFooter };

using TQRBandBeforePrintEvent = std::function<void(TQRCustomBand* Sender, bool& PrintBand)>;
using TQRReportBeforePrintEvent = std::function<void(TQuickRep* Sender, bool& PrintReport)>;

class TQRCustomBand : public TComponent {
public:
    ~TQRCustomBand() override;

    TQuickRep* Parent() const { return m_relatorio; }
    void Parent(TQuickRep* r);
    TQRBandType BandType() const { return m_tipo; }
    void BandType(TQRBandType t) { m_tipo = t; }
    int Height() const { return m_altura; }
    void Height(int v) { m_altura = v; }
    // The printable width of the report's page (0 without a report).
    int Width() const;
    bool Enabled() const { return m_habilitada; }
    void Enabled(bool v) { m_habilitada = v; }
    TColor Color() const { return m_cor; }
    void Color(TColor c) { m_cor = c; }

    int ControlCount() const { return m_controles.Count(); }
    TQRPrintable* Controls(int i) const { return m_controles[i]; }

    // Before each print of the band; PrintBand false skips this print.
    TQRBandBeforePrintEvent BeforePrint;

    // Layer side.
    void Inserir(TQRPrintable* c) { m_controles.Inserir(c); }
    void Remover(TQRPrintable* c) { m_controles.Remover(c); }

protected:
    TQRCustomBand(TComponent* AOwner, TQRBandType tipo);

private:
    TQuickRep* m_relatorio = nullptr;
    TQRBandType m_tipo;
    int m_altura = 40;
    bool m_habilitada = true;
    TColor m_cor = clWhite;
    TQRFilhos<TQRPrintable> m_controles;
};

class TQRBand : public TQRCustomBand {
public:
    explicit TQRBand(TComponent* AOwner, TQRBandType tipo = rbDetail) : TQRCustomBand(AOwner, tipo) {}
};

// A group of detail rows: the header prints before the first row of every run of rows whose Expression has one
// value, its footer band (a band of type rbGroupFooter) after the last one. Groups nest in the order they were
// put in the report, the first the outermost; a change of an outer group starts every inner one again.
class TQRGroup : public TQRCustomBand {
public:
    explicit TQRGroup(TComponent* AOwner) : TQRCustomBand(AOwner, rbGroupHeader) {}
    // Field names of the report's dataset joined by "+"; the group's value is their texts.
    std::string Expression() const { return m_expressao; }
    void Expression(const std::string& s) { m_expressao = s; }
    TQRCustomBand* FooterBand() const { return m_rodape; }
    void FooterBand(TQRCustomBand* b) { m_rodape = b; }
    // Every group but the first starts on a new page.
    bool ForceNewPage() const { return m_novaPagina; }
    void ForceNewPage(bool v) { m_novaPagina = v; }

private:
    std::string m_expressao;
    TQRCustomBand* m_rodape = nullptr;
    bool m_novaPagina = false;
};

// How a preview opens.
enum TQRSaveType { stTXT, stPDF };
enum TQRZoomState { qrZoomOther, qrZoomToWidth, qrZoomToFit };

struct TQRPreviewSettings {
    TQRSaveType DefaultSaveType = stTXT;     // the format the save dialog proposes
    TQRZoomState InitialZoom = qrZoomOther;  // qrZoomOther: Zoom percent
    int Zoom = 100;
    TWindowState InitialState = wsNormal;
    bool ShowThumbnails = true;
    bool ShowSearch = true;
    bool ShowMinimize = true;
    int Left = -1, Top = -1;                 // window position; -1 centres the window
    bool operator==(const TQRPreviewSettings&) const = default;
};

// One set of preview settings shared by the reports attached to it.
class TQRPreviewController : public TComponent {
public:
    explicit TQRPreviewController(TComponent* AOwner) : TComponent(AOwner) {}
    TQRPreviewSettings& Settings() { return m_config; }
    const TQRPreviewSettings& Settings() const { return m_config; }

private:
    TQRPreviewSettings m_config;
};

enum TQRPrinterOrientation { poPortrait, poLandscape };

struct TQRPage {
    double Width = 210, Length = 297;        // millimetres, as for portrait
    double TopMargin = 10, BottomMargin = 10, LeftMargin = 10, RightMargin = 10;
    TQRPrinterOrientation Orientation = poPortrait;
    // The paper as printed (landscape turns it).
    TQRPapel Papel() const;
};

struct TQRPrinterSettings {
    std::string PrinterName;                 // empty: the default printer
    int Copies = 1;
};

// What reports and composite reports share: the prepared pages and their output.
class TQRRelatorioBase : public TComponent {
public:
    std::string ReportTitle() const { return m_titulo; }
    void ReportTitle(const std::string& s) { m_titulo = s; }
    TQRPrinterSettings& PrinterSettings() { return m_impressora; }

    virtual void Prepare() = 0;
    // The pages of the last Prepare.
    const TQRDocumento& Documento() const { return m_documento; }
    int PageCount() const { return m_documento.PageCount(); }
    // Prepares and shows the pages in the preview window until it is closed. Previews are always modal here.
    void PreviewModal();
    void Preview() { PreviewModal(); }
    // Prepares and prints PrinterSettings().Copies copies.
    void Print();
    // Prepares and writes the pages as a PDF file.
    void ExportToPDF(const std::string& arquivo);

protected:
    explicit TQRRelatorioBase(TComponent* AOwner) : TComponent(AOwner) {}
    // The settings the preview opens with.
    virtual const TQRPreviewSettings& ConfiguracaoDaPrevia() const = 0;
    TQRDocumento m_documento;
    std::string m_titulo;

private:
    TQRPrinterSettings m_impressora;
};

class TQuickRep : public TQRRelatorioBase {
public:
    explicit TQuickRep(TComponent* AOwner);
    ~TQuickRep() override;

    TQRPage& Page() { return m_pagina; }
    const TQRPage& Page() const { return m_pagina; }
    // The default font of the report's controls is their own; this one is the report's.
    TFont& Font() { return m_fonte; }
    TDataSet* DataSet() const { return m_dados; }
    void DataSet(TDataSet* d) { m_dados = d; }

    int BandCount() const { return m_bandas.Count(); }
    TQRCustomBand* Bands(int i) const { return m_bandas[i]; }
    // The printable width of a page in report units.
    int LarguraUtil() const;

    // The report's own preview settings, used while no controller is attached.
    TQRPreviewSettings& PreviewSettings() { return m_previa; }
    const TQRPreviewSettings& PreviewSettings() const { return m_previa; }
    TQRPreviewController* PreviewController() const { return m_controlador; }
    void PreviewController(TQRPreviewController* c) { m_controlador = c; }
    // The settings the next preview opens with: the controller's when one is attached.
    const TQRPreviewSettings& PreviewSettingsEmUso() const;

    // Before the report is prepared; PrintReport false leaves it without pages.
    TQRReportBeforePrintEvent BeforePrint;

    // Lays the bands out into pages (the dataset is walked from its first row).
    void Prepare() override;

    // Layer side.
    void Inserir(TQRCustomBand* b) { m_bandas.Inserir(b); }
    void Remover(TQRCustomBand* b) { m_bandas.Remover(b); }

protected:
    const TQRPreviewSettings& ConfiguracaoDaPrevia() const override { return PreviewSettingsEmUso(); }

private:
    TQRPage m_pagina;
    TFont m_fonte;
    TDataSet* m_dados = nullptr;
    TQRPreviewSettings m_previa;
    TQRPreviewController* m_controlador = nullptr;
    TQRFilhos<TQRCustomBand> m_bandas;
};

// The reports a composite prints, in order; filled by its OnAddReports.
class TQRReportList {
public:
    void Add(TQuickRep* r) { m_lista.push_back(r); }
    void Clear() { m_lista.clear(); }
    int Count() const { return int(m_lista.size()); }
    TQuickRep* operator[](int i) const { return m_lista.at(size_t(i)); }

private:
    std::vector<TQuickRep*> m_lista;
};

// Several reports one after the other, each from a new page, on the paper of the first.
class TQRCompositeReport : public TQRRelatorioBase {
public:
    explicit TQRCompositeReport(TComponent* AOwner) : TQRRelatorioBase(AOwner) {}

    // Runs before every preparation, on an emptied list.
    TNotifyEvent OnAddReports;
    TQRReportList& Reports() { return m_relatorios; }
    TQRPreviewSettings& PreviewSettings() { return m_previa; }
    const TQRPreviewSettings& PreviewSettings() const { return m_previa; }

    void Prepare() override;

protected:
    const TQRPreviewSettings& ConfiguracaoDaPrevia() const override { return m_previa; }

private:
    TQRReportList m_relatorios;
    TQRPreviewSettings m_previa;
};
