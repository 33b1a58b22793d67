// ImpressoraRecibo.cpp
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/dispositivos/PortaImpressora.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/Relogio.h"
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

namespace {

TImpressoraRecibo* g_recibo = nullptr;
int g_documentos = 0;

// The text of a document, one line per paragraph.
std::vector<std::string> LinhasDoDocumento(const QTextDocument& d)
{
    std::vector<std::string> r;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        r.push_back(b.text().toStdString());
    return r;
}

// The document drawn on the printer as one roll page as long as the text or as A4 pages, laid out in the printer's
// own resolution so that point sizes hold.
void DesenharDocumento(QPrinter& printer, const QTextDocument& pDocumento, const TFolhaRecibo& f)
{
    std::unique_ptr<QTextDocument> doc(pDocumento.clone());
    doc->setDocumentMargin(0);
    const QMarginsF margens(f.MargemEsquerda, f.MargemSuperior, f.MargemDireita, f.MargemInferior);
    const QPageSize papel = f.Rolo80mm ? QPageSize(QSizeF(80, 400), QPageSize::Millimeter) : QPageSize(QPageSize::A4);
    printer.setPageLayout(QPageLayout(papel, QPageLayout::Portrait, margens, QPageLayout::Millimeter));
    doc->documentLayout()->setPaintDevice(&printer);
    QRectF area = printer.pageRect(QPrinter::DevicePixel);
    if (f.Rolo80mm) {
        // The roll takes the text's own length, at least 40 mm.
        doc->setPageSize(QSizeF(area.width(), 1e9));
        const double alturaMm = std::max(40.0, doc->documentLayout()->documentSize().height() / printer.resolution() *
                                                   25.4 + f.MargemSuperior + f.MargemInferior + 1);
        printer.setPageLayout(QPageLayout(QPageSize(QSizeF(80, alturaMm), QPageSize::Millimeter),
                                          QPageLayout::Portrait, margens, QPageLayout::Millimeter));
        area = printer.pageRect(QPrinter::DevicePixel);
    }
    doc->setPageSize(area.size());
    QPainter p(&printer);
    const int paginas = std::max(1, doc->pageCount());
    for (int i = 0; i < paginas; ++i) {
        if (i)
            printer.newPage();
        p.save();
        p.translate(0, -i * area.height());
        doc->drawContents(&p, QRectF(0, i * area.height(), area.width(), area.height()));
        p.restore();
    }
}

} // namespace

// ---------------------------------------------------------------- defaults

void TImpressoraRecibo::Ativar(const TPosPrinterConfig& pConfig) { m_config = pConfig; }
void TImpressoraRecibo::Desativar() {}
void TImpressoraRecibo::AbrirGaveta(int) {}
TPosPrinterStatus TImpressoraRecibo::LerStatus() { return {}; }
void TImpressoraRecibo::ImprimirDocumento(const QTextDocument&, const TFolhaRecibo&)
{
    throw EImpressoraRecibo("A impressora não imprime documentos.");
}

// ---------------------------------------------------------------- the port printer

TImpressoraReciboPorta::TImpressoraReciboPorta() = default;
TImpressoraReciboPorta::~TImpressoraReciboPorta() = default;

void TImpressoraReciboPorta::Ativar(const TPosPrinterConfig& pConfig)
{
    m_config = pConfig;
    m_tradutor = std::make_unique<TEscPosTradutor>(pConfig);
    m_inicioEnviado = false;
    m_porta.reset();
    if (m_config.ControlePorta)
        m_porta = PortaImpressora_Abrir(m_config.Porta, m_config.Baud);
}

void TImpressoraReciboPorta::Desativar()
{
    m_porta.reset();
    m_tradutor.reset();
}

void TImpressoraReciboPorta::Enviar(const std::string& pBytes)
{
    std::unique_ptr<TPortaImpressora> propria;
    TPortaImpressora* porta = m_porta.get();
    if (!porta) {
        propria = PortaImpressora_Abrir(m_config.Porta, m_config.Baud);
        porta = propria.get();
    }
    std::string bytes = pBytes;
    if (!m_inicioEnviado && m_tradutor)
        bytes = m_tradutor->Inicio() + bytes;
    const size_t bloco = m_config.BlocoBytes > 0 ? size_t(m_config.BlocoBytes) : bytes.size();
    for (size_t i = 0; i < bytes.size(); i += bloco) {
        porta->Escrever(bytes.substr(i, bloco));
        if (m_config.IntervaloMs > 0)
            Relogio::Atual().Dormir(m_config.IntervaloMs);
    }
    m_inicioEnviado = true;
}

void TImpressoraReciboPorta::Imprimir(const std::vector<std::string>& pLinhas)
{
    if (!m_tradutor)
        Ativar(m_config);
    std::string bytes;
    for (const std::string& l : pLinhas)
        bytes += m_tradutor->Traduzir(l + "\n");
    Enviar(bytes);
}

void TImpressoraReciboPorta::AbrirGaveta(int pGaveta)
{
    if (!m_tradutor)
        Ativar(m_config);
    Enviar(m_tradutor->AbrirGaveta(pGaveta));
}

void TImpressoraReciboPorta::ImprimirDocumento(const QTextDocument& pDocumento, const TFolhaRecibo& pFolha)
{
    QPrinter printer(QPrinter::HighResolution);
    const std::string desvio = QR_ImpressaoDesvio();
    if (!desvio.empty()) {
        // A station without a printer: each print a PDF file in the redirection folder.
        QDir().mkpath(QString::fromStdString(desvio));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(
            QString::fromStdString(desvio + "/recibo-" + std::to_string(++g_documentos) + ".pdf"));
    } else {
        if (pFolha.Impressora.empty())
            throw EImpressoraRecibo("Nenhuma impressora disponível para imprimir.");
        printer.setPrinterName(QString::fromStdString(pFolha.Impressora));
        if (!printer.isValid())
            throw EImpressoraRecibo("Não foi possível imprimir em \"" + pFolha.Impressora + "\".");
    }
    DesenharDocumento(printer, pDocumento, pFolha);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        throw EImpressoraRecibo("Não foi possível imprimir em \"" + pFolha.Impressora + "\".");
}

// ---------------------------------------------------------------- the emulator

void TImpressoraReciboEmulador::Tentar()
{
    ++m_tentativas;
    if (m_falhas != 0) {
        if (m_falhas > 0)
            --m_falhas;
        throw EImpressoraRecibo(m_falha);
    }
}

void TImpressoraReciboEmulador::Imprimir(const std::vector<std::string>& pLinhas)
{
    Tentar();
    m_trabalhos.push_back(pLinhas);
    if (!m_tradutor)
        return;
    for (const std::string& l : pLinhas)
        m_bytes += m_tradutor->Traduzir(l + "\n");
}

void TImpressoraReciboEmulador::Ativar(const TPosPrinterConfig& pConfig)
{
    m_config = pConfig;
    m_tradutor = std::make_shared<TEscPosTradutor>(pConfig);
    m_bytes += m_tradutor->Inicio();
    ++m_ativacoes;
}

void TImpressoraReciboEmulador::Desativar()
{
    m_tradutor.reset();
    if (m_ativacoes > 0)
        --m_ativacoes;
}

void TImpressoraReciboEmulador::AbrirGaveta(int pGaveta)
{
    ++m_gavetas;
    if (m_tradutor)
        m_bytes += m_tradutor->AbrirGaveta(pGaveta);
}

TPosPrinterStatus TImpressoraReciboEmulador::LerStatus()
{
    ++m_leituras;
    TPosPrinterStatus s;
    if (m_imprimindo > 0) {
        --m_imprimindo;
        s.Imprimindo = true;
    }
    return s;
}

void TImpressoraReciboEmulador::ImprimirDocumento(const QTextDocument& pDocumento, const TFolhaRecibo& pFolha)
{
    Tentar();
    m_trabalhos.push_back(LinhasDoDocumento(pDocumento));
    m_folhas.push_back(pFolha);
}

void TImpressoraReciboEmulador::Reiniciar()
{
    *this = TImpressoraReciboEmulador();
}

void TImpressoraReciboEmulador::Falhar(const std::string& pMensagem, int pVezes)
{
    m_falha = pMensagem;
    m_falhas = pVezes;
}

// ---------------------------------------------------------------- the current printer

TImpressoraReciboEmulador& ImpressoraRecibo_Emulador()
{
    static TImpressoraReciboEmulador emulador;
    return emulador;
}

TImpressoraReciboPorta& ImpressoraRecibo_Porta()
{
    static TImpressoraReciboPorta porta;
    return porta;
}

TImpressoraRecibo& ImpressoraRecibo_Atual()
{
    return g_recibo ? *g_recibo : ImpressoraRecibo_Emulador();
}

void ImpressoraRecibo_Definir(TImpressoraRecibo* p)
{
    g_recibo = p;
}

// ---------------------------------------------------------------- the component

TACBrPosPrinter::~TACBrPosPrinter()
{
    try {
        Desativar();
    } catch (const std::exception&) {
    }  // closing a port that failed has nothing more to say
}

void TACBrPosPrinter::Ativar()
{
    if (m_ativo)
        return;
    ImpressoraRecibo_Atual().Ativar(Config);
    m_ativo = true;
}

void TACBrPosPrinter::Desativar()
{
    if (!m_ativo)
        return;
    m_ativo = false;
    ImpressoraRecibo_Atual().Desativar();
}

void TACBrPosPrinter::Imprimir(const std::vector<std::string>& pLinhas)
{
    Ativar();
    ImpressoraRecibo_Atual().Imprimir(pLinhas);
}

TPosPrinterStatus TACBrPosPrinter::LerStatusImpressora(int pTentativas)
{
    for (int i = 1;; ++i) {
        try {
            return ImpressoraRecibo_Atual().LerStatus();
        } catch (const EImpressoraRecibo&) {
            if (i >= pTentativas)
                throw;
        }
    }
}

void TACBrPosPrinter::AbrirGaveta(int pGaveta)
{
    Ativar();
    ImpressoraRecibo_Atual().AbrirGaveta(pGaveta);
}
