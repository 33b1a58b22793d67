/*
 * Shows HTML pages in a text view: Navigate reads a local file and hands it to Html, which stores
 * and renders it.
 */
#include "plataforma/vcl/WebBrowser.h"
#include "plataforma/vcl/Ponte.h"
#include <QFile>
#include <QTextBrowser>
#include <QUrl>

using namespace vcl_interno;

TWebBrowser::TWebBrowser(TComponent* AOwner) : TWinControl(AOwner, new Q<QTextBrowser>())
{
    auto* b = static_cast<QTextBrowser*>(Widget());
    // Links open nothing by themselves: the pages are the program's own texts.
    b->setOpenLinks(false);
    b->setOpenExternalLinks(false);
    b->setFrameShape(QFrame::NoFrame);
    SetBounds(0, 0, 300, 150);
}

void TWebBrowser::Navigate(const std::string& url)
{
    if (url == "about:blank") {
        Html("");
        return;
    }
    const QUrl u = QUrl::fromUserInput(QS(url));
    // A relative name such as pagina.html parses as a web address, so the raw text is opened
    // instead, against the current directory.
    QFile f(u.isLocalFile() ? u.toLocalFile() : QS(url));
    // Throwing before Html runs keeps the previous page shown.
    if (!f.open(QIODevice::ReadOnly))
        throw Exception("Não foi possível abrir \"" + url + "\"");
    Html(f.readAll().toStdString());
}

void TWebBrowser::Html(const std::string& pagina)
{
    // Kept because the widget's own toHtml returns rewritten markup.
    m_html = pagina;
    static_cast<QTextBrowser*>(Widget())->setHtml(QS(pagina));
}

std::string TWebBrowser::TextoVisivel() const { return SS(static_cast<QTextBrowser*>(Widget())->toPlainText()); }
