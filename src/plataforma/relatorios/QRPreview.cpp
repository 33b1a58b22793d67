// QRPreview.cpp
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/Ponte.h"
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

using vcl_interno::Q;

namespace {

// Room kept beside a page zoomed to the window.
constexpr int MARGEM_TELA = 24;

TButton* Botao(TWinControl* pai, TComponent* dono, const std::string& nome, const std::string& titulo, int& x,
               int largura = 75)
{
    auto* b = new TButton(dono);
    b->Name(nome);
    b->Parent(pai);
    b->Caption(titulo);
    b->SetBounds(x, 4, largura, 25);
    x += largura + 4;
    return b;
}

std::string Minusculas(const std::string& s)
{
    return QString::fromStdString(s).toLower().toStdString();
}

} // namespace

TQRVisualizador::TQRVisualizador(TComponent* AOwner) : TWinControl(AOwner, new Q<QScrollArea>())
{
    auto* area = static_cast<QScrollArea*>(Widget());
    m_rotulo = new QLabel;
    m_rotulo->setAlignment(Qt::AlignCenter);
    area->setWidget(m_rotulo);
    area->setWidgetResizable(true);
    area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Color(clGray);
}

void TQRVisualizador::Mostrar(const QImage& pagina)
{
    m_rotulo->setPixmap(QPixmap::fromImage(pagina));
}

int TQRVisualizador::LarguraVisivel() const
{
    const auto* area = static_cast<QScrollArea*>(Widget());
    return std::max(1, area->viewport()->width() - area->verticalScrollBar()->sizeHint().width() - MARGEM_TELA);
}

int TQRVisualizador::AlturaVisivel() const
{
    return std::max(1, static_cast<QScrollArea*>(Widget())->viewport()->height() - MARGEM_TELA);
}

TQRStandardPreview::TQRStandardPreview(TComponent* AOwner, const TQRDocumento& doc,
                                       const TQRPreviewSettings& config, const TQRPrinterSettings& impressora)
    : TForm(AOwner), m_doc(doc), m_config(config), m_impressora(impressora)
{
    Name("QRStandardPreview");
    Caption(doc.Titulo.empty() ? "Visualizar impressão" : doc.Titulo);
    SetBounds(0, 0, 800, 600);
    Position(m_config.Left < 0 && m_config.Top < 0 ? poScreenCenter : poDesigned);
    if (m_config.Left >= 0)
        Left(m_config.Left);
    if (m_config.Top >= 0)
        Top(m_config.Top);
    WindowState(m_config.InitialState);
    if (!m_config.ShowMinimize)
        Widget()->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                 Qt::WindowCloseButtonHint);

    pnlFerramentas = new TPanel(this);
    pnlFerramentas->Parent(this);
    pnlFerramentas->Align(alTop);
    pnlFerramentas->Height(33);
    pnlFerramentas->Caption("");
    pnlFerramentas->BevelOuter(bvNone);
    int x = 4;
    btnPrimeira = Botao(pnlFerramentas, this, "btnPrimeira", "|<", x, 30);
    btnAnterior = Botao(pnlFerramentas, this, "btnAnterior", "<", x, 30);
    btnProxima = Botao(pnlFerramentas, this, "btnProxima", ">", x, 30);
    btnUltima = Botao(pnlFerramentas, this, "btnUltima", ">|", x, 30);
    lblPagina = new TLabel(this);
    lblPagina->Parent(pnlFerramentas);
    lblPagina->SetBounds(x, 9, 110, 17);
    x += 114;
    btnZoomPagina = Botao(pnlFerramentas, this, "btnZoomPagina", "Página inteira", x, 95);
    btnZoomLargura = Botao(pnlFerramentas, this, "btnZoomLargura", "Largura", x);
    btnZoom100 = Botao(pnlFerramentas, this, "btnZoom100", "100%", x, 50);
    edtPesquisa = new TEdit(this);
    edtPesquisa->Parent(pnlFerramentas);
    edtPesquisa->SetBounds(x, 6, 120, 21);
    edtPesquisa->Visible(m_config.ShowSearch);
    x += m_config.ShowSearch ? 124 : 0;
    btnPesquisar = Botao(pnlFerramentas, this, "btnPesquisar", "&Pesquisar", x);
    btnPesquisar->Visible(m_config.ShowSearch);
    if (!m_config.ShowSearch)
        x -= 79;
    btnImprimir = Botao(pnlFerramentas, this, "btnImprimir", "&Imprimir", x);
    btnSalvar = Botao(pnlFerramentas, this, "btnSalvar", "&Salvar", x);
    btnFechar = Botao(pnlFerramentas, this, "btnFechar", "&Fechar", x);
    btnFechar->ModalResult(mrClose);
    btnFechar->Cancel(true);

    lstMiniaturas = new TListBox(this);
    lstMiniaturas->Parent(this);
    lstMiniaturas->Align(alLeft);
    lstMiniaturas->Width(110);
    lstMiniaturas->Visible(m_config.ShowThumbnails);
    for (int i = 1; i <= m_doc.PageCount(); ++i)
        lstMiniaturas->Items().Add("Página " + std::to_string(i));

    Visualizador = new TQRVisualizador(this);
    Visualizador->Parent(this);
    Visualizador->Align(alClient);

    btnPrimeira->OnClick = [this](TObject*) { PageNumber(1); };
    btnAnterior->OnClick = [this](TObject*) { PageNumber(m_pagina - 1); };
    btnProxima->OnClick = [this](TObject*) { PageNumber(m_pagina + 1); };
    btnUltima->OnClick = [this](TObject*) { PageNumber(m_doc.PageCount()); };
    btnZoomPagina->OnClick = [this](TObject*) { ZoomToFit(); };
    btnZoomLargura->OnClick = [this](TObject*) { ZoomToWidth(); };
    btnZoom100->OnClick = [this](TObject*) { ZoomPercent(100); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    btnImprimir->OnClick = [this](TObject* s) { btnImprimirClick(s); };
    btnSalvar->OnClick = [this](TObject* s) { btnSalvarClick(s); };
    lstMiniaturas->OnClick = [this](TObject*) {
        if (lstMiniaturas->ItemIndex() >= 0)
            PageNumber(lstMiniaturas->ItemIndex() + 1);
    };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnResize = [this](TObject* s) { FormResize(s); };

    m_estadoZoom = m_config.InitialZoom;
    m_zoom = std::clamp(m_config.Zoom, 10, 800);
    // The page is drawn when the window shows, at the zoom it opens with.
    MudarPagina(1);
}

bool TQRStandardPreview::MinimizeButton() const
{
    const Qt::WindowFlags f = Widget()->windowFlags();
    return !f.testFlag(Qt::CustomizeWindowHint) || f.testFlag(Qt::WindowMinimizeButtonHint);
}

void TQRStandardPreview::FormShow(TObject*)
{
    if (!ReaplicarZoom())
        Desenhar();
}

void TQRStandardPreview::FormResize(TObject*)
{
    ReaplicarZoom();
}

bool TQRStandardPreview::ReaplicarZoom()
{
    if (m_estadoZoom == qrZoomToWidth)
        ZoomToWidth();
    else if (m_estadoZoom == qrZoomToFit)
        ZoomToFit();
    else
        return false;
    return true;
}

void TQRStandardPreview::PageNumber(int n)
{
    MudarPagina(n);
    Desenhar();
}

void TQRStandardPreview::MudarPagina(int n)
{
    m_pagina = std::clamp(n, 1, std::max(1, m_doc.PageCount()));
    lblPagina->Caption("Página " + std::to_string(m_doc.PageCount() ? m_pagina : 0) + " de " +
                       std::to_string(m_doc.PageCount()));
}

void TQRStandardPreview::ZoomToWidth()
{
    m_estadoZoom = qrZoomToWidth;
    m_zoom = std::max(10, int(Visualizador->LarguraVisivel() * 100.0 / m_doc.Papel.LarguraUnidades()));
    Desenhar();
}

void TQRStandardPreview::ZoomToFit()
{
    m_estadoZoom = qrZoomToFit;
    const double z = std::min(Visualizador->LarguraVisivel() / m_doc.Papel.LarguraUnidades(),
                              Visualizador->AlturaVisivel() / m_doc.Papel.AlturaUnidades());
    m_zoom = std::max(10, int(z * 100.0));
    Desenhar();
}

void TQRStandardPreview::ZoomPercent(int percentual)
{
    m_estadoZoom = qrZoomOther;
    m_zoom = std::clamp(percentual, 10, 800);
    Desenhar();
}

void TQRStandardPreview::Desenhar()
{
    if (m_doc.PageCount() == 0) {
        Visualizador->Mostrar(QImage());
        return;
    }
    Visualizador->Mostrar(QR_ImagemDaPagina(m_doc, m_pagina - 1, m_zoom / 100.0));
}

void TQRStandardPreview::btnImprimirClick(TObject*)
{
    QR_Imprimir(m_doc, m_impressora.PrinterName, m_impressora.Copies);
}

void TQRStandardPreview::btnSalvarClick(TObject*)
{
    TSaveDialog d(nullptr);
    d.Title("Salvar relatório");
    d.Filter("Arquivo PDF (*.pdf)|*.pdf|Arquivo texto (*.txt)|*.txt");
    d.FilterIndex(m_config.DefaultSaveType == stPDF ? 1 : 2);
    d.DefaultExt(m_config.DefaultSaveType == stPDF ? "pdf" : "txt");
    d.Options(ofOverwritePrompt | ofHideReadOnly);
    if (!d.Execute())
        return;
    const std::string nome = Minusculas(d.FileName());
    const bool texto = nome.size() >= 4 ? nome.substr(nome.size() - 4) == ".txt" : d.FilterIndex() == 2;
    if (texto)
        QR_GravarTexto(m_doc, d.FileName());
    else
        QR_GravarPdf(m_doc, d.FileName());
}

void TQRStandardPreview::btnPesquisarClick(TObject*)
{
    const std::string procura = Minusculas(edtPesquisa->Text());
    if (procura.empty())
        return;
    for (int k = 1; k <= m_doc.PageCount(); ++k) {
        const int pagina = (m_pagina - 1 + k) % m_doc.PageCount() + 1;
        if (Minusculas(m_doc.TextoDaPagina(pagina - 1)).find(procura) != std::string::npos) {
            PageNumber(pagina);
            return;
        }
    }
}
