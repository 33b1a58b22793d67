// Documento.h - word-processor documents (.docx) without the word processor: a document is its ZIP package
// held in memory; the search and replace works on the text of the body, headers and footers; printing goes
// through the office suite when the station has one.
//
// Paths are real paths of this machine. Errors raise EDocumento with the reason.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace escritorio {

class EDocumento : public Exception {
public:
    using Exception::Exception;
};

// One open document.
class TDocumentoWord {
public:
    TDocumentoWord();
    ~TDocumentoWord();
    TDocumentoWord(const TDocumentoWord&) = delete;
    TDocumentoWord& operator=(const TDocumentoWord&) = delete;

    // Documents.Open: the file itself. Documents.Add: a new document with the template's content (a template's
    // package becomes a document's), without a name until saved.
    void Open(const std::string& arquivo);
    void Add(const std::string& modelo);

    // The file the document was opened from or last saved as; "" for a new document not yet saved.
    const std::string& FullName() const { return m_nome; }

    // Content.Find.Execute with replace-all: every occurrence of texto in the body, headers and footers becomes
    // novo; without diferenciarCaixa letter case is ignored. A text split over several runs of a paragraph is
    // found too; the replacement takes the first run's formatting. Line breaks of novo stay line breaks and
    // tabs stay tabs. Answers how many were replaced. With crParagrafo a lone CR of novo (not followed by LF)
    // ends the paragraph as the word processor's paragraph mark does: the rest goes on in a new paragraph of the
    // same formatting (a table cell gets one paragraph per row), and U+0081 stands for an empty row.
    int Substituir(const std::string& texto, const std::string& novo, bool diferenciarCaixa,
                   bool crParagrafo = false);
    // The text of the body, paragraphs ending in "\n", line breaks as "\n" and tabs as "\t" (for checks).
    std::string Texto() const;

    // The whole package under the name: written to a temporary file beside it that then takes the name, so a
    // failure leaves the file there was.
    void SaveAs(const std::string& arquivo);

    // Prints copias copies of the document as it is now through the office suite (soffice turns it into PDF,
    // lp sends it): false, nothing done, when the station lacks either. pastaTemporaria holds the files of the
    // print. A program that fails raises.
    bool PrintOut(int copias, const std::string& pastaTemporaria);

private:
    struct Parte;
    void Carregar(const std::string& arquivo);
    void Gravar(const std::string& arquivo) const;
    std::vector<std::unique_ptr<Parte>> m_partes;  // package entries in their order
    std::string m_nome;
};

// The word processor itself: it opens documents; Visible is what it would show the user.
class TWordApplication {
public:
    bool Visible = false;
    std::unique_ptr<TDocumentoWord> DocumentsOpen(const std::string& arquivo);
    std::unique_ptr<TDocumentoWord> DocumentsAdd(const std::string& modelo);
};

} // namespace escritorio
