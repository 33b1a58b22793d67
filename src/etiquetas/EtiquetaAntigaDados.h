// EtiquetaAntigaDados.h - what the older barcode-label screen hands its printer-language layouts: the product
// grade it looked up, the count after its count rule, the price and printer choices, and the profile values the
// layouts branch on. The layouts build the whole byte stream in memory; the screen writes it to the label port in
// one piece, so a failed print leaves nothing half-written there.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>

namespace etiquetas {

// rgImpPreco's items, in their order.
enum class TEtiquetaAntigaPreco { Venda = 0, Promocao = 1, NaoImprime = 2 };
// rgpImpressora's items, in their order.
enum class TEtiquetaAntigaImpressora { TLP = 0, Argox = 1, Foto = 2 };

// One layout (or family of lines) the print writes, in the order the print considers them.
enum class TEtiquetaAntigaLayout {
    Argox,       // ImprimeArgox: KWQ, ZIVRA or the general Argox layout, chosen by the layout itself
    Zofre,       // ImprimeZofre: sheets of three, count = typed quantity / 3 rounded up
    Quvi,        // Etiqueta_Quvi
    QZX,         // Etiqueta_QZX (grade rows read from QTDA01, full grade when GradeCompleta)
    ZWJ,         // written Quantidade times
    XWPonto,     // "XW.", written Quantidade times
    XWEspaco,    // "XW ", written Quantidade times (reads the supplier's name)
    QEZ,         // once, for Quantidade labels (reads the colour name)
    GKQ,         // description " - " reference built in a local text
    XHQ,
    ListaA,      // the list-A lines
    ZGQ,         // kind TLP only; with Argox the print asks for Argox instead
    TresAcross,  // list B or profile "QGX", kind TLP only
    ListaC,      // the list-C lines
    Geral,       // "-JX"
};

struct TEtiquetaAntigaDados {
    std::string CodProd;      // the 5-character product code
    std::string Numero;       // edNumero, 3 characters (may be empty for ZOFRE)
    std::string CodigoEGrade; // CodProd followed by Numero (8 characters)
    std::string Descricao;    // c_descr as shown
    std::string Referencia;   // c_refe, not trimmed
    std::string Grupo;        // c_titulo, not trimmed
    std::string Cor;          // c_cor
    std::string Artigo;       // c_Artigo
    std::string CodBarras;    // c_codBarra, not trimmed
    Currency PrecoVenda;      // vPreco
    Currency PrecoPromocao;   // vPromocao
    int QuantidadeDigitada = 0; // q: mquant as typed, a whole number above 0
    int Quantidade = 0;       // mquant when the layout is reached: N after the count rule, q before it
    TEtiquetaAntigaPreco Preco = TEtiquetaAntigaPreco::Venda;
    TEtiquetaAntigaImpressora Impressora = TEtiquetaAntigaImpressora::TLP;
    bool GradeCompleta = false;  // "Imprimir grade completa" (QZX)
    std::string Perfil;          // vEmpresaIni
    std::string NomeEmpresa;     // vEmpresa
    TDateTime DataHoje = 0;      // vDataHoje
    bool GradeUnica = false;     // vPar_GRADE_UNICA
};

// The bytes one layout writes into the label stream (its own repetitions included), CR LF lines in
// Windows-1252. Empty when the layout has nothing to print (a QZX block without stock rows). Database errors
// are thrown. Set by the layouts' unit; the screen refuses to print while it is empty.
using TEtiquetaAntigaLayoutFn = std::function<std::string(TEtiquetaAntigaLayout, const TEtiquetaAntigaDados&)>;
extern TEtiquetaAntigaLayoutFn EtiquetaAntiga_Layout;

// q divided by d rounded up (the count rules: halves, thirds, sheets of three).
int EtiquetaAntiga_Dividir(int pQuantidade, int pDivisor);

} // namespace etiquetas
