// bibliotecaNFCeRGFortes.cpp
#include "fiscal/bibliotecaNFCeRGFortes.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace fiscal {

namespace {

// Every occurrence of the tag, without regard to case.
void RemoverTagNegrito(std::string& s, const std::string& tag)
{
    for (size_t p; (p = UpperCase(s).find(tag)) != std::string::npos;)
        s.erase(p, tag.size());
}

} // namespace

TFBliotecaNFCeRGFortes::TFBliotecaNFCeRGFortes() = default;

std::vector<std::string> TFBliotecaNFCeRGFortes::setTextoMegritarAll(const std::vector<std::string>& pTexto)
{
    std::vector<std::string> r;
    for (const std::string& item : pTexto) {
        size_t ini = 0;
        for (;;) {
            const size_t fim = item.find("\r\n", ini);
            std::string linha = item.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini);
            std::string semTracos = Trim(linha);
            semTracos.erase(std::remove(semTracos.begin(), semTracos.end(), '-'), semTracos.end());
            if (!semTracos.empty()) {
                RemoverTagNegrito(linha, "</N>");
                RemoverTagNegrito(linha, "<N>");
                linha = ImpTexto_TagAplicar("<N>", linha, "</N>", false);
            }
            r.push_back(linha);
            if (fim == std::string::npos)
                break;
            ini = fim + 2;
        }
    }
    return r;
}

void TFBliotecaNFCeRGFortes::setTexto(const std::vector<std::string>& pTexto)
{
    QTextDocument& d = Rolo80mm ? RichEdit1 : RichEdit2;
    std::string texto;
    for (size_t i = 0; i < pTexto.size(); ++i)
        texto += (i ? "\n" : "") + pTexto[i];
    d.setPlainText(QString::fromStdString(texto));
    FormtarDoc(d);
}

void TFBliotecaNFCeRGFortes::FormtarDoc(QTextDocument& pRichEdit)
{
    QFont fonte("Courier New");
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPointSize(8);
    pRichEdit.setDefaultFont(fonte);
    {
        QTextCursor tudo(&pRichEdit);
        tudo.select(QTextCursor::Document);
        QTextCharFormat f;
        f.setFont(fonte);
        tudo.mergeCharFormat(f);
    }
    static const char* const tags[] = {"N", "i", "u", "e", "c", "ad", "ce", "code39"};
    for (const char* tag : tags) {
        const QString abre = QString("<%1>").arg(tag), fecha = QString("</%1>").arg(tag);
        for (;;) {
            const QTextCursor a = pRichEdit.find(abre);  // without regard to case
            if (a.isNull())
                break;
            const QTextCursor f = pRichEdit.find(fecha, a.selectionEnd());
            if (f.isNull()) {
                // An opening never closed: only the tag goes.
                QTextCursor(a).removeSelectedText();
                continue;
            }
            QTextCursor sel(&pRichEdit);
            sel.setPosition(a.selectionStart());
            sel.setPosition(f.selectionEnd(), QTextCursor::KeepAnchor);
            const std::string t = tag;
            QTextCharFormat cf;
            if (t == "N")
                cf.setFontWeight(QFont::Bold);
            else if (t == "i")
                cf.setFontItalic(true);
            else if (t == "u")
                cf.setFontUnderline(true);
            else if (t == "e")
                cf.setFontPointSize(10);
            else if (t == "c")
                cf.setFontPointSize(6);
            if (t == "ad" || t == "ce") {
                QTextBlockFormat bf;
                bf.setAlignment(t == "ad" ? Qt::AlignRight : Qt::AlignHCenter);
                sel.mergeBlockFormat(bf);
            } else if (t != "code39")
                sel.mergeCharFormat(cf);
            QTextCursor(f).removeSelectedText();
            QTextCursor(a).removeSelectedText();
        }
    }
}

void TFBliotecaNFCeRGFortes::Print(bool, int pQtVias)
{
    TFolhaRecibo folha;
    folha.Impressora = NFCePrint_ImpressoraWindows();
    folha.Rolo80mm = Rolo80mm;
    if (Rolo80mm) {
        folha.MargemSuperior = NFCePrint_MargemSuperior() + 1;
        folha.MargemEsquerda = NFCePrint_MargemEsquerda();
        folha.MargemDireita = 1;
        folha.MargemInferior = 20;
    } else
        folha.MargemSuperior = folha.MargemInferior = folha.MargemEsquerda = folha.MargemDireita = 20;
    // No preview on the receipt road: each copy printed on its own.
    for (int i = 0; i < pQtVias; ++i) {
        if (i)
            Relogio::Atual().Dormir(100);
        ImpressoraRecibo_Atual().ImprimirDocumento(Rolo80mm ? RichEdit1 : RichEdit2, folha);
    }
}

} // namespace fiscal
