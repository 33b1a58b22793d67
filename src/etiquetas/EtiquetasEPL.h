// EtiquetasEPL.h - the EPL2 label layouts of the older barcode-label screen. Each layout is a text of lines
// ended by CR LF, built in UTF-8; EtiquetasAntigas.h turns it into the printer's Windows-1252 bytes.
#pragma once
#include "etiquetas/EtiquetaAntigaDados.h"
#include "plataforma/dados/fd.h"
#include <string>
#include <vector>

namespace etiquetas {

// The product code: the first 5 characters of code-and-grade.
std::string EtiquetaAntiga_Codigo(const TEtiquetaAntigaDados& d);
// The size: characters 7 and 8 of code-and-grade.
std::string EtiquetaAntiga_Tamanho(const TEtiquetaAntigaDados& d);
// Characters inicio to fim of the text (1 = first), as far as it goes.
std::string EtiquetaAntiga_Parte(const std::string& s, int inicio, int fim);

// One EPL2 line each; data loses its line breaks, and its quotes and backslashes are escaped, so that a field
// can never end early or start a command of its own.
std::string EtiquetaEPL_Texto(const std::string& pParametros, const std::string& pDado);
std::string EtiquetaEPL_Barras(const std::string& pParametros, const std::string& pDado);
std::string EtiquetaEPL_Linha(const std::string& pLinha);

// The layouts. Geral is "-JX"; ListaA and ListaC are the lines of the CNPJ lists; TresColunas that of list B and
// the profile "QGX".
std::string EtiquetaEPL_Geral(const TEtiquetaAntigaDados& d);
// The reference is joined to the description here, in the copy d, never in the screen's edit.
std::string EtiquetaEPL_GKQ(TEtiquetaAntigaDados d);
std::string EtiquetaEPL_XHQ(const TEtiquetaAntigaDados& d);
std::string EtiquetaEPL_ListaA(const TEtiquetaAntigaDados& d);
std::string EtiquetaEPL_ZGQ(const TEtiquetaAntigaDados& d);
std::string EtiquetaEPL_TresColunas(const TEtiquetaAntigaDados& d);
std::string EtiquetaEPL_ListaC(const TEtiquetaAntigaDados& d);
// pCor: the colour name read by EtiquetaEPL_CorQEZ; n: the label count.
std::string EtiquetaEPL_QEZ(const TEtiquetaAntigaDados& d, const std::string& pCor, int n);
// One label; the print writes it n times.
std::string EtiquetaEPL_XWPonto(const TEtiquetaAntigaDados& d);
// The colour is d.Cor; n: the label count.
std::string EtiquetaEPL_Quvi(const TEtiquetaAntigaDados& d, int n);
// One sheet of three labels; the print writes it once per sheet.
std::string EtiquetaEPL_ZofreFolha(const TEtiquetaAntigaDados& d);

// The colour name of the product (the first 5 characters of code-and-grade), "" without a row. Throws
// EDatabaseError when the query cannot be run.
std::string EtiquetaEPL_CorQEZ(TFDConnection& pConexao, const std::string& pCodigoEGrade);

// A grade row of the "QZX" layout.
struct TEtiquetaQZXLinha {
    std::string CodProd, Numero, CodBarras;
    int Qt = 0;
    bool Existe = false;
};
// The rows to print: the full grade with its factors, or the one grade number; quantities of 0 or less left out.
std::vector<TEtiquetaQZXLinha> EtiquetaQZX_Linhas(const std::string& pCodigoEGrade, int pQuantidade,
                                                  bool pGradeCompleta);
// Each row's stock row read by code and number: Existe and CodBarras. Throws EDatabaseError when it cannot run.
void EtiquetaQZX_LerEstoque(TFDConnection& pConexao, std::vector<TEtiquetaQZXLinha>& pLinhas);
// The block of the rows that exist, in the order of code followed by number; "" when none does.
std::string EtiquetaEPL_QZX(const TEtiquetaAntigaDados& d, const std::vector<TEtiquetaQZXLinha>& pLinhas);

} // namespace etiquetas
