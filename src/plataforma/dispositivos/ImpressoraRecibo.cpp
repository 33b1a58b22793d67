// ImpressoraRecibo.cpp
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/dispositivos/PortaImpressora.h"
#include "plataforma/relatorios/CodigoBarras.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/windows/Pastas.h"
#include <QDateTime>
#include <QUrl>
#include "plataforma/sistema/Relogio.h"
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

namespace {

// Turns receipt markup into bytes for a thermal printer and draws formatted documents on a system
// printer, behind one interface with a port backend and a recording emulator. A print goes from
// TACBrPosPrinter, which activates on demand, through ImpressoraRecibo_Atual to the backend in
// place. The port backend translates the lines, sends the bytes and then, if a folder is set,
// draws the same markup as a PDF copy. Settings are taken at activation, so they must be filled in
// before the first job. g_recibo is shared by the whole process and not owned; null stands for the
// emulator.
TImpressoraRecibo* g_recibo = nullptr;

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
    // Layout changes the document's margin, page size and paint device, so it is done on a clone
    // and the caller's document stays as it was.
    std::unique_ptr<QTextDocument> doc(pDocumento.clone());
    doc->setDocumentMargin(0);
    const QMarginsF margens(f.MargemEsquerda, f.MargemSuperior, f.MargemDireita, f.MargemInferior);
    // The 400 mm roll is provisional: it only fixes the printable width, which must be known
    // before the text can be wrapped and measured.
    const QPageSize papel = f.Rolo80mm ? QPageSize(QSizeF(80, 400), QPageSize::Millimeter) : QPageSize(QPageSize::A4);
    printer.setPageLayout(QPageLayout(papel, QPageLayout::Portrait, margens, QPageLayout::Millimeter));
    doc->documentLayout()->setPaintDevice(&printer);
    QRectF area = printer.pageRect(QPrinter::DevicePixel);
    if (f.Rolo80mm) {
        // The roll takes the text's own length, at least 40 mm.
        doc->setPageSize(QSizeF(area.width(), 1e9));
        // The page height of 1e9 keeps the text unbroken while it is measured. Dots become
        // millimetres through the resolution: 4724 dots at 1200 dpi are 100 mm, and with margins
        // of 3 and 3 plus 1 spare the page is 107 mm long. A 20 mm text would give 27 and gets 40.
        const double alturaMm = std::max(40.0, doc->documentLayout()->documentSize().height() / printer.resolution() *
                                                   25.4 + f.MargemSuperior + f.MargemInferior + 1);
        printer.setPageLayout(QPageLayout(QPageSize(QSizeF(80, alturaMm), QPageSize::Millimeter),
                                          QPageLayout::Portrait, margens, QPageLayout::Millimeter));
        // The new layout changes the printable height, so the area is read again before the text
        // is paged with it.
        area = printer.pageRect(QPrinter::DevicePixel);
    }
    doc->setPageSize(area.size());
    QPainter p(&printer);
    const int paginas = std::max(1, doc->pageCount());
    for (int i = 0; i < paginas; ++i) {
        if (i)
            printer.newPage();
        p.save();
        // Page i is a window on one tall document. With a height of 1000, page 1 shows the strip
        // from 1000 to 2000, and moving the painter up by 1000 brings that strip to the top of the
        // sheet.
        p.translate(0, -i * area.height());
        doc->drawContents(&p, QRectF(0, i * area.height(), area.width(), area.height()));
        p.restore();
    }
}

// The job's PDF copy in the folder; a copy that cannot be written leaves the print as it was.
void GravarCopiaPdf(const std::string& pPasta, const std::vector<std::string>& pLinhas)
{
    const QString pasta = QString::fromStdString(CaminhoReal(pPasta));
    // Customers' receipts (CPF, amounts, card slips): the store's user's alone.
    if (!Pastas_CriarSoDoDono(pasta.toStdString()))
        return;
    // The counter runs for the life of the process, so two copies made within the same second
    // still get different names.
    static int copias = 0;
    const QString nome = pasta + "/recibo-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss") + "-" +
                         QString::number(++copias) + ".pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(nome);
    TFolhaRecibo folha;
    folha.Rolo80mm = true;
    folha.MargemSuperior = folha.MargemInferior = folha.MargemEsquerda = folha.MargemDireita = 3;
    DesenharDocumento(printer, *ImpressoraRecibo_DocumentoDoTrabalho(pLinhas), folha);
    // The painter ended when DesenharDocumento returned, so the PDF is complete before its access
    // is restricted.
    Pastas_ArquivoSoDoDono(nome.toStdString());
}

} // namespace

// ---------------------------------------------------------------- defaults

void TImpressoraRecibo::Ativar(const TPosPrinterConfig& pConfig) { m_config = pConfig; }
// The defaults let a backend implement only Imprimir: closing and the drawer do nothing, and a
// status read comes back empty. The port printer keeps the default LerStatus, so its status is
// always empty.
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

// Starts afresh each time: a new translator, the start bytes due again, and the old port closed
// before another is opened, since both may be the same device.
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

// Uses the port held since Ativar, or opens one for this call alone, which closes when propria
// goes out of scope, also on an exception.
void TImpressoraReciboPorta::Enviar(const std::string& pBytes)
{
    std::unique_ptr<TPortaImpressora> propria;
    TPortaImpressora* porta = m_porta.get();
    if (!porta) {
        propria = PortaImpressora_Abrir(m_config.Porta, m_config.Baud);
        porta = propria.get();
    }
    std::string bytes = pBytes;
    // The start bytes go once per activation, ahead of the first bytes sent, even when each job
    // opens its own port.
    if (!m_inicioEnviado && m_tradutor)
        bytes = m_tradutor->Inicio() + bytes;
    // With BlocoBytes 40, a job of 100 bytes goes as 40, 40 and 20, with the pause after each.
    // Without a block size the step is the whole job; empty bytes give a step of 0, but then the
    // loop never runs.
    const size_t bloco = m_config.BlocoBytes > 0 ? size_t(m_config.BlocoBytes) : bytes.size();
    for (size_t i = 0; i < bytes.size(); i += bloco) {
        porta->Escrever(bytes.substr(i, bloco));
        if (m_config.IntervaloMs > 0)
            Relogio::Atual().Dormir(m_config.IntervaloMs);
    }
    // Set only after the last block, so a send that failed midway makes the next one begin with
    // the start bytes again.
    m_inicioEnviado = true;
}

// Activates with the last settings if nobody did. The whole job is translated before anything is
// sent, and the PDF copy comes last, so a job the port refused leaves no copy.
void TImpressoraReciboPorta::Imprimir(const std::vector<std::string>& pLinhas)
{
    if (!m_tradutor)
        Ativar(m_config);
    std::string bytes;
    for (const std::string& l : pLinhas)
        bytes += m_tradutor->Traduzir(l + "\n");
    Enviar(bytes);
    if (!m_config.PastaPdf.empty())
        GravarCopiaPdf(m_config.PastaPdf, pLinhas);
}

// Reads the markup in one pass and builds one HTML paragraph per line. Bold, alignment and an open
// block tag carry over from line to line, so the lines must come in print order.
std::unique_ptr<QTextDocument> ImpressoraRecibo_DocumentoDoTrabalho(const std::vector<std::string>& pLinhas)
{
    auto doc = std::make_unique<QTextDocument>();
    QFont fonte("DejaVu Sans Mono");
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPointSizeF(5.5);
    doc->setDefaultFont(fonte);
    QString html = "<html><body>";
    // Bold is a single flag, while centring and right alignment count their nesting: after two
    // opening ce tags and one closing tag, centro is 1 and the text is still centred.
    bool negrito = false;
    int centro = 0, direita = 0, figuras = 0;
    std::string bloco, conteudo;  // a block tag open across lines (its content so far)
    for (const std::string& linha : pLinhas) {
        QString par;
        const bool negritoNoInicio = negrito;
        // A line is centred (right-aligned) when any of it is.
        bool noCentro = centro > 0, aDireita = direita > 0;
        for (size_t i = 0; i < linha.size();) {
            // Inside a block the text is collected raw until its closing tag. For
            // "<qrcode>abc</qrcode>" the scan enters at 8, finds the end at 11, takes "abc" and
            // goes on at 20.
            if (!bloco.empty()) {
                const std::string fim = "</" + bloco + ">";
                const size_t f = linha.find(fim, i);
                conteudo += linha.substr(i, f == std::string::npos ? std::string::npos : f - i);
                if (f == std::string::npos)
                    break;
                if (bloco == "qrcode" && !conteudo.empty()) {
                    // The same name serves as the resource's URL and as the image source; the
                    // number keeps several codes in one receipt apart.
                    const QString nome = "qr" + QString::number(++figuras);
                    doc->addResource(QTextDocument::ImageResource, QUrl(nome),
                                     CodigoBarras_QrCodeLado(conteudo, 300));
                    par += "<img src=\"" + nome + "\" width=\"110\" height=\"110\">";
                } else if (bloco != "qrcode_largura" && bloco != "bmp")
                    par += QString::fromStdString(conteudo).toHtmlEscaped();
                bloco.clear();
                conteudo.clear();
                i = f + fim.size();
                continue;
            }
            const size_t a = linha.find('<', i);
            const size_t b = a == std::string::npos ? a : linha.find('>', a);
            // A "<" with no ">" after it in the line is ordinary text, and so is the rest of the
            // line.
            if (a == std::string::npos || b == std::string::npos) {
                par += QString::fromStdString(linha.substr(i)).toHtmlEscaped().replace(" ", "&nbsp;");
                break;
            }
            // Blanks are replaced after escaping, since escaping would turn the "&" of "&nbsp;"
            // into text. They are kept so that columns padded with blanks stay aligned in the
            // monospaced font.
            par += QString::fromStdString(linha.substr(i, a - i)).toHtmlEscaped().replace(" ", "&nbsp;");
            std::string tag = linha.substr(a + 1, b - a - 1);
            for (char& c : tag)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            const bool fecha = !tag.empty() && tag[0] == '/';
            const std::string nome = fecha ? tag.substr(1) : tag;
            i = b + 1;
            if (!fecha && (nome == "qrcode" || nome == "qrcode_largura" || nome == "code39" || nome == "code128c" ||
                           nome == "bmp")) {
                bloco = nome;
                continue;
            }
            if (nome == "n" || nome == "e") {
                // n and e share the flag, so a tag that repeats the current state adds no second
                // bold tag to the HTML.
                if (negrito != !fecha)
                    par += fecha ? "</b>" : "<b>";
                negrito = !fecha;
            } else if (nome == "ce") {
                // Never below zero, so a stray closing tag cannot cancel a later opening one.
                centro = std::max(0, centro + (fecha ? -1 : 1));
                noCentro = noCentro || centro > 0;
            } else if (nome == "ad") {
                direita = std::max(0, direita + (fecha ? -1 : 1));
                aDireita = aDireita || direita > 0;
            } else if (nome == "linha_simples" || nome == "linha_dupla")
                par += QString(48, nome == "linha_simples" ? '-' : '=');
            else if (nome == "zera") {
                if (negrito)
                    par += "</b>";
                negrito = false;
                centro = direita = 0;
            }
            // Anything else (cuts, feeds, the drawer, the logo) has no ink.
        }
        // The block goes on in the next line, so no paragraph is made yet.
        if (!bloco.empty())
            continue;
        const char* alinhar = noCentro ? "center" : aDireita ? "right" : "left";
        // Each paragraph closes the bold it leaves open and the next one reopens it, which keeps
        // the HTML well nested. An empty line gets a blank so that it keeps its height.
        html += QString("<p style=\"margin:0; white-space:pre-wrap; text-align:") + alinhar + "\">" +
                (negritoNoInicio ? "<b>" : "") + (par.isEmpty() ? "&nbsp;" : par) + (negrito ? "</b>" : "") + "</p>";
    }
    doc->setHtml(html + "</body></html>");
    return doc;
}

void TImpressoraReciboPorta::AbrirGaveta(int pGaveta)
{
    if (!m_tradutor)
        Ativar(m_config);
    Enviar(m_tradutor->AbrirGaveta(pGaveta));
}

// Works apart from the port and the translator, so it needs no Ativar. The redirection is looked
// at first; with it set, no printer name is needed.
void TImpressoraReciboPorta::ImprimirDocumento(const QTextDocument& pDocumento, const TFolhaRecibo& pFolha)
{
    QPrinter printer(QPrinter::HighResolution);
    const std::string desvio = QR_ImpressaoDesvio();
    if (!desvio.empty()) {
        // A station without a printer: each print a PDF file in the redirection folder.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(QR_ImpressaoArquivoNovo("recibo")));
    } else {
        if (pFolha.Impressora.empty())
            throw EImpressoraRecibo("Nenhuma impressora disponível para imprimir.");
        printer.setPrinterName(QString::fromStdString(pFolha.Impressora));
        if (!printer.isValid())
            throw EImpressoraRecibo("Não foi possível imprimir em \"" + pFolha.Impressora + "\".");
    }
    DesenharDocumento(printer, pDocumento, pFolha);
    // Drawing reports nothing by itself, so the printer's state is read once the painter has
    // ended.
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        throw EImpressoraRecibo("Não foi possível imprimir em \"" + pFolha.Impressora + "\".");
}

// ---------------------------------------------------------------- the emulator

void TImpressoraReciboEmulador::Tentar()
{
    // Counted before the refusal, so refused jobs are included.
    ++m_tentativas;
    // A positive count wears off and a negative one stays: after Falhar with 2, two jobs are
    // refused and the third goes through.
    if (m_falhas != 0) {
        if (m_falhas > 0)
            --m_falhas;
        throw EImpressoraRecibo(m_falha);
    }
}

// A refused job leaves no trace but the attempt. Without an activation the lines are recorded, but
// no bytes are made.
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
    // The start bytes are recorded at activation, whereas the port printer holds them until its
    // first send.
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
    // Counted even when the printer is not active, though the pulse bytes then are not recorded.
    // Scripted refusals do not touch the drawer.
    ++m_gavetas;
    if (m_tradutor)
        m_bytes += m_tradutor->AbrirGaveta(pGaveta);
}

TPosPrinterStatus TImpressoraReciboEmulador::LerStatus()
{
    ++m_leituras;
    TPosPrinterStatus s;
    // After Imprimindo(2), two reads say printing and the third comes back empty.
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
    // Only documents add a sheet, so once line jobs are mixed in, positions in m_folhas and
    // m_trabalhos no longer match.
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
    // Looked up at each call, so a change of printer takes effect at once, even for a
    // TACBrPosPrinter already active.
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
    // The flag is set only after success, so a failed activation is tried again by the next job.
    // While active, changes to Config have no effect.
    m_ativo = true;
}

void TACBrPosPrinter::Desativar()
{
    if (!m_ativo)
        return;
    // Cleared before the call, so that if closing raises, the destructor does not try it a second
    // time.
    m_ativo = false;
    ImpressoraRecibo_Atual().Desativar();
}

void TACBrPosPrinter::Imprimir(const std::vector<std::string>& pLinhas)
{
    Ativar();
    ImpressoraRecibo_Atual().Imprimir(pLinhas);
}

// With pTentativas 3 there are at most three reads, with no pause between them; 0 or less still
// gives one. Other exceptions pass through at once, and nothing is activated here.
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
