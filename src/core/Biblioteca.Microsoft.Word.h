// Biblioteca.Microsoft.Word.h - contracts printed from word-processor templates: the list of tag and value
// pairs, and the document that replaces the tags and prints.
//
// A template holds tags such as "<LOJA01.RAZAO_SOCIAL>"; each pair of the list is the tag, "=" and the value
// (only the first "=" separates them). Values are trimmed, except those of the item-list tags
// ("<Movi01List." ...) whose blanks keep the columns aligned.
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/escritorio/Documento.h"
#include "plataforma/vcl/Forms.h"
#include <memory>
#include <string>

namespace core {

enum TDovrWordFormaDeAbrir { tOpen, tAdd };

class TDovrWord {
public:
    TDovrWord();
    ~TDovrWord();
    TDovrWord(const TDovrWord&) = delete;
    TDovrWord& operator=(const TDovrWord&) = delete;

    // tOpen opens the file itself, tAdd a new document based on it as template (a Windows path). A file that
    // cannot be opened raises escritorio::EDocumento.
    void Open(TDovrWordFormaDeAbrir pFormaDeAbrir, const std::string& pArquivoNome);
    // Every pair in list order, in the body, headers and footers, in any letter case; a tag missing from the
    // document changes nothing.
    void ReplaceTagToValue(const TDynamicStringArray& pListTagAndValue);
    void SaveAs(const std::string& pArquivo);
    // Shows the document to the user: saved under the work root's temporary folder and opened by the desktop
    // (copies shown there more than a day before are removed).
    void DocPreview();
    // A negative count: the message on the form, the document stays open. Otherwise the copies are printed
    // through the office suite (without one, the document is shown as DocPreview does), the document is closed
    // without saving and the word processor released. Zero copies prints and shows nothing.
    void DocPrint(TForm* pChamadoPeloForm, int pQtCopias);

    // On: a value's rows separated by a lone CR go one row per paragraph, as the word processor takes a
    // paragraph mark (a table cell gets one paragraph per row), and U+0081 is an empty row. Off: line breaks.
    bool vCrNovoParagrafo = false;

    std::string vArquivoNome;
    std::unique_ptr<escritorio::TWordApplication> vWordApp;
    std::unique_ptr<escritorio::TDocumentoWord> vDoc;

private:
    void Liberar();
    void Mostrar();
};

// Appends tag + "=" + value.
void Word_AdicionaTag(TDynamicStringArray& pLista, const std::string& pTag, const std::string& pValor);
// The seven "<LOJA01.*>" tags of the store (code read as the store number).
void Word_AdicionaTagsLoja(TDynamicStringArray& pLista, const std::string& pCodLoja);

} // namespace core
