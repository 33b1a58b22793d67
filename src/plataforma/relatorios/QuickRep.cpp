// QuickRep.cpp
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/relatorios/QRPreview.h"
#include <algorithm>
#include <memory>

namespace {

constexpr double FOLGA = 0.01;

struct BandaImpressa {
    std::vector<TQRItem> itens;
    double altura = 0;
    TColor cor = clWhite;
};

// The band's controls as items in band coordinates; the band grows to hold stretched controls and keeps the
// gap that stood below them.
BandaImpressa ImprimirBanda(TQRCustomBand& b)
{
    BandaImpressa r;
    r.altura = b.Height();
    r.cor = b.Color();
    for (int i = 0; i < b.ControlCount(); ++i) {
        TQRPrintable* c = b.Controls(i);
        if (!c->Enabled())
            continue;
        const double fundo = c->Imprimir(r.itens);
        const double folgaAbaixo = std::max(0, b.Height() - (c->Top() + c->Height()));
        if (fundo > c->Top() + c->Height())
            r.altura = std::max(r.altura, fundo + folgaAbaixo);
    }
    return r;
}

// Lays printed bands out on pages.
class Paginador {
public:
    Paginador(TQuickRep& r, TQRDocumento& doc) : m_r(r), m_doc(doc)
    {
        const TQRPage& p = r.Page();
        m_esquerda = p.LeftMargin * QR_UNIDADES_POR_MM;
        m_topo = p.TopMargin * QR_UNIDADES_POR_MM;
        m_base = doc.Papel.AlturaUnidades() - p.BottomMargin * QR_UNIDADES_POR_MM;
        for (int i = 0; i < r.BandCount(); ++i) {
            TQRCustomBand* b = r.Bands(i);
            if (b->Enabled() && b->BandType() == rbPageFooter)
                m_rodape.push_back(b);
        }
        for (TQRCustomBand* b : m_rodape)
            m_base -= b->Height();
    }

    void Inicio()
    {
        NovaPagina();
        ImprimirDoTipo(rbTitle);
        ImprimirDoTipo(rbColumnHeader);
    }

    void Fim()
    {
        ImprimirDoTipo(rbSummary);
        FecharPagina();
    }

    // A band of its own (group headers and footers), on a new page first when asked and the page has rows.
    void ImprimirBandaDoGrupo(TQRCustomBand& b, bool pNovaPagina)
    {
        if (!b.Enabled() || !Liberada(b))
            return;
        if (pNovaPagina && m_y > m_inicioCorpo + FOLGA)
            NovaPagina();
        Colocar(ImprimirBanda(b));
    }

    void ImprimirDoTipo(TQRBandType tipo)
    {
        for (int i = 0; i < m_r.BandCount(); ++i)
            if (m_r.Bands(i)->BandType() == tipo)
                Imprimir(*m_r.Bands(i));
    }

private:
    // The band's BeforePrint lets this print through.
    static bool Liberada(TQRCustomBand& b)
    {
        bool imprimir = true;
        if (b.BeforePrint)
            b.BeforePrint(&b, imprimir);
        return imprimir;
    }

    void Imprimir(TQRCustomBand& b)
    {
        if (b.Enabled() && Liberada(b))
            Colocar(ImprimirBanda(b));
    }

    void NovaPagina()
    {
        FecharPagina();
        m_doc.Paginas.emplace_back();
        m_aberta = true;
        m_y = m_topo;
        m_abrindo = true;
        ImprimirDoTipo(rbPageHeader);
        // The first page has its column header after the title.
        if (m_doc.Paginas.size() > 1)
            ImprimirDoTipo(rbColumnHeader);
        m_abrindo = false;
        m_inicioCorpo = m_y;
    }

    void FecharPagina()
    {
        if (!m_aberta)
            return;
        m_aberta = false;
        double y = m_base;
        for (TQRCustomBand* b : m_rodape) {
            if (Liberada(*b)) {
                const BandaImpressa bi = ImprimirBanda(*b);
                Por(bi, bi.itens, y, bi.altura);
            }
            y += b->Height();
        }
    }

    // The items at the page's left margin and height y; the band's colour behind them.
    void Por(const BandaImpressa& b, const std::vector<TQRItem>& itens, double y, double altura)
    {
        std::vector<TQRItem>& pagina = m_doc.Paginas.back().Itens;
        if (ColorToRGB(b.cor) != clWhite) {
            TQRItem fundo;
            fundo.Tipo = qiRetangulo;
            fundo.Area = QRectF(m_esquerda, y, m_r.LarguraUtil(), altura);
            fundo.Fundo = b.cor;
            fundo.Caneta = b.cor;
            pagina.push_back(fundo);
        }
        for (TQRItem item : itens) {
            item.Area.translate(m_esquerda, y);
            pagina.push_back(std::move(item));
        }
    }

    void Colocar(BandaImpressa b)
    {
        // Header bands placed while a page opens never start another page.
        if (m_abrindo) {
            Por(b, b.itens, m_y, b.altura);
            m_y += b.altura;
            return;
        }
        const double corpo = m_base - m_inicioCorpo;
        for (int guarda = 0; guarda < 100000; ++guarda) {
            const double livre = m_base - m_y;
            if (b.altura <= livre + FOLGA) {
                Por(b, b.itens, m_y, b.altura);
                m_y += b.altura;
                return;
            }
            const bool paginaVazia = m_y <= m_inicioCorpo + FOLGA;
            if (!paginaVazia && b.altura <= corpo + FOLGA) {
                NovaPagina();
                continue;
            }
            // Taller than what is left: what ends above the cut stays, the rest goes on to the next page.
            std::vector<TQRItem> ficam, seguem;
            for (TQRItem& item : b.itens)
                (item.Area.bottom() <= livre + FOLGA ? ficam : seguem).push_back(std::move(item));
            if (ficam.empty() && paginaVazia && !seguem.empty()) {
                // Not even one item fits a whole page: the topmost prints cut at the page's end.
                auto topo = std::min_element(seguem.begin(), seguem.end(), [](const TQRItem& a, const TQRItem& c) {
                    return a.Area.top() < c.Area.top();
                });
                ficam.push_back(*topo);
                seguem.erase(topo);
            }
            Por(b, ficam, m_y, std::min(b.altura, livre));
            if (seguem.empty()) {
                m_y = m_base;
                return;
            }
            double corte = seguem.front().Area.top();
            for (const TQRItem& item : seguem)
                corte = std::min(corte, item.Area.top());
            for (TQRItem& item : seguem)
                item.Area.translate(0, -corte);
            b.itens = std::move(seguem);
            b.altura -= corte;
            NovaPagina();
        }
    }

    TQuickRep& m_r;
    TQRDocumento& m_doc;
    std::vector<TQRCustomBand*> m_rodape;
    double m_esquerda = 0, m_topo = 0, m_base = 0, m_y = 0, m_inicioCorpo = 0;
    bool m_aberta = false;
    bool m_abrindo = false;
};

} // namespace

// Output -----------------------------------------------------------------------------------------------

void TQRRelatorioBase::PreviewModal()
{
    Prepare();
    std::unique_ptr<TQRStandardPreview> f(
        new TQRStandardPreview(nullptr, m_documento, ConfiguracaoDaPrevia(), m_impressora));
    f->ShowModal();
}

void TQRRelatorioBase::Print()
{
    Prepare();
    QR_Imprimir(m_documento, m_impressora.PrinterName, m_impressora.Copies);
}

void TQRRelatorioBase::ExportToPDF(const std::string& arquivo)
{
    Prepare();
    QR_GravarPdf(m_documento, arquivo);
}

// Bands ------------------------------------------------------------------------------------------------

TQRCustomBand::TQRCustomBand(TComponent* AOwner, TQRBandType tipo) : TComponent(AOwner), m_tipo(tipo)
{
    // A band made inside a report belongs to it, as the designer places it.
    if (auto* r = dynamic_cast<TQuickRep*>(AOwner))
        Parent(r);
}

TQRCustomBand::~TQRCustomBand()
{
    for (TQRPrintable* c : m_controles.Copia())
        c->Parent(nullptr);
    Parent(nullptr);
}

void TQRCustomBand::Parent(TQuickRep* r)
{
    QR_TrocarPai(m_relatorio, r, this);
}

int TQRCustomBand::Width() const
{
    return m_relatorio ? m_relatorio->LarguraUtil() : 0;
}

// Report -----------------------------------------------------------------------------------------------

TQRPapel TQRPage::Papel() const
{
    TQRPapel p;
    p.LarguraMm = Orientation == poLandscape ? Length : Width;
    p.AlturaMm = Orientation == poLandscape ? Width : Length;
    return p;
}

TQuickRep::TQuickRep(TComponent* AOwner) : TQRRelatorioBase(AOwner)
{
    m_fonte.Name("Arial");
    m_fonte.Size(10);
}

TQuickRep::~TQuickRep()
{
    for (TQRCustomBand* b : m_bandas.Copia())
        b->Parent(nullptr);
}

int TQuickRep::LarguraUtil() const
{
    const double mm = m_pagina.Papel().LarguraMm - m_pagina.LeftMargin - m_pagina.RightMargin;
    return std::max(0, int(mm * QR_UNIDADES_POR_MM));
}

const TQRPreviewSettings& TQuickRep::PreviewSettingsEmUso() const
{
    return m_controlador ? m_controlador->Settings() : m_previa;
}

void TQuickRep::Prepare()
{
    m_documento = TQRDocumento();
    m_documento.Papel = m_pagina.Papel();
    m_documento.Titulo = m_titulo;
    bool imprimir = true;
    if (BeforePrint)
        BeforePrint(this, imprimir);
    if (!imprimir)
        return;
    Paginador p(*this, m_documento);
    p.Inicio();
    if (m_dados) {
        if (!m_dados->Active())
            m_dados->Open();
        std::vector<TQRGroup*> grupos;
        for (int i = 0; i < BandCount(); ++i)
            if (auto* g = dynamic_cast<TQRGroup*>(Bands(i)))
                grupos.push_back(g);
        const auto valor = [this](const TQRGroup& g) {
            std::string r;
            const std::string e = g.Expression();
            for (size_t inicio = 0; inicio <= e.size();) {
                size_t fim = e.find('+', inicio);
                if (fim == std::string::npos)
                    fim = e.size();
                std::string campo = e.substr(inicio, fim - inicio);
                campo.erase(0, campo.find_first_not_of(' '));
                campo.erase(campo.find_last_not_of(' ') + 1);
                if (TField* f = campo.empty() ? nullptr : m_dados->FindField(campo))
                    r += f->AsString();
                r += '\x1f';
                inicio = fim + 1;
            }
            return r;
        };
        const auto rodapes = [&p, &grupos](size_t desde) {
            for (size_t i = grupos.size(); i-- > desde;)
                if (TQRCustomBand* f = grupos[i]->FooterBand())
                    p.ImprimirBandaDoGrupo(*f, false);
        };
        std::vector<std::string> atuais(grupos.size());
        bool primeira = true;
        for (m_dados->First(); !m_dados->Eof(); m_dados->Next()) {
            size_t muda = grupos.size();
            for (size_t i = 0; i < grupos.size(); ++i) {
                const std::string v = valor(*grupos[i]);
                if (primeira || v != atuais[i]) {
                    muda = std::min(muda, i);
                }
                atuais[i] = v;
            }
            if (primeira)
                muda = 0;
            if (!primeira)
                rodapes(muda);
            for (size_t i = muda; i < grupos.size(); ++i)
                p.ImprimirBandaDoGrupo(*grupos[i], !primeira && grupos[i]->ForceNewPage());
            p.ImprimirDoTipo(rbDetail);
            primeira = false;
        }
        if (!primeira)
            rodapes(0);
    } else
        p.ImprimirDoTipo(rbDetail);
    p.Fim();
}

// Composite ----------------------------------------------------------------------------------------------

void TQRCompositeReport::Prepare()
{
    m_documento = TQRDocumento();
    m_relatorios.Clear();
    if (OnAddReports)
        OnAddReports(this);
    m_documento.Titulo = m_titulo;
    for (int i = 0; i < m_relatorios.Count(); ++i) {
        TQuickRep* r = m_relatorios[i];
        r->Prepare();
        if (i == 0) {
            m_documento.Papel = r->Documento().Papel;
            if (m_titulo.empty())
                m_documento.Titulo = r->ReportTitle();
        }
        for (const TQRPagina& p : r->Documento().Paginas)
            m_documento.Paginas.push_back(p);
    }
}
