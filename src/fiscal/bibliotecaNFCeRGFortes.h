// bibliotecaNFCeRGFortes.h - receipts on a printer of the system: the text's tags made into formatting of a rich
// text (bold, italic, underline, sizes, alignment) and printed on the 80 mm roll or an A4 page.
#pragma once
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include <QTextDocument>
#include <memory>
#include <string>
#include <vector>

namespace fiscal {

class TFBliotecaNFCeRGFortes {
public:
    TFBliotecaNFCeRGFortes();

    // The 80 mm layout (RichEdit1): margins left 1, top 2, right 1, bottom 20 mm; the A4 layout (RichEdit2): 20 mm.
    QTextDocument RichEdit1, RichEdit2;
    bool Rolo80mm = false;  // which layout prints

    // Every line with text (dashes aside) bold as a whole: its own bold tags dropped and the line wrapped in them.
    static std::vector<std::string> setTextoMegritarAll(const std::vector<std::string>& pTexto);
    // The lines into the chosen layout's rich text, formatted.
    void setTexto(const std::vector<std::string>& pTexto);
    // Courier New 8 throughout; then each tag's text formatted and the tags cut out.
    static void FormtarDoc(QTextDocument& pRichEdit);
    // The chosen layout on the station's printer of the system, pQtVias copies 100 ms apart.
    void Print(bool pPreview, int pQtVias);
};

} // namespace fiscal
