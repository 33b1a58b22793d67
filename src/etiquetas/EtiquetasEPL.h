// EtiquetasEPL.h - the EPL2 label layouts of the older barcode-label screen, its label counts and the stream of
// one print. Each layout is a text of lines ended by CR LF, built in UTF-8 and turned into the printer's
// Windows-1252 bytes only when the whole stream goes to the port, so a failure never leaves half a stream there.
#pragma once
#include "plataforma/dados/fd.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace etiquetas {

// The price choice of the screen, in the order of its radio group.
enum class TEtiquetaPreco { Venda = 0, Promocao = 1, NaoImprime = 2 };

// What a layout prints: the values the older screen holds at the moment of the print.
struct TEtiquetaAntiga {
    std::string CodigoEGrade;  // the 5-character code followed by the 3-character grade number
    std::string Numero;        // the grade number (edNumero)
    std::string Descricao, Referencia, Grupo, Cor, CodBarras;
    Currency Preco, Promocao;
    TEtiquetaPreco Escolha = TEtiquetaPreco::Venda;
    std::string Quantidade;  // mquant after the count rule of the print
    TDateTime DataHoje = 0;
    bool GradeUnica = false;  // vPar_GRADE_UNICA
};

// The product code: the first 5 characters of code-and-grade.
std::string EtiquetaAntiga_Codigo(const TEtiquetaAntiga& d);
// The size: characters 7 and 8 of code-and-grade.
std::string EtiquetaAntiga_Tamanho(const TEtiquetaAntiga& d);

// The installation's store CNPJ lists A, B and C, kept in the station key as "Etiqueta_CnpjListaA", "...B" and
// "...C", each a list of CNPJ separated by ";" or ",". A CNPJ is compared by its digits only.
struct TEtiquetaListasCnpj {
    std::vector<std::string> A, B, C;
};
TEtiquetaListasCnpj EtiquetaListasCnpj_Ler();
bool EtiquetaListasCnpj_Contem(const std::vector<std::string>& pLista, const std::string& pCnpj);

// The label count of the print: q / 3 rounded up for list B or the profile "QGX"; q as given for "ZWJ", "ZGQ",
// "QZX", "QEZ", "XW ", "XW." and "QUV"; q / 2 rounded up for the rest. Profile codes as in EmpresaPerfil.h.
int EtiquetaAntiga_Contagem(int q, const std::string& pPerfil, bool pListaB);
// A third rounded up: the ZOFRE sheets of three labels, and the ZIVRA / VQZ formats.
int EtiquetaAntiga_Terco(int q);

// One EPL2 line each; data loses its line breaks, and its quotes and backslashes are escaped, so that a field
// can never end early or start a command of its own.
std::string EtiquetaEPL_Texto(const std::string& pParametros, const std::string& pDado);
std::string EtiquetaEPL_Barras(const std::string& pParametros, const std::string& pDado);
std::string EtiquetaEPL_Linha(const std::string& pLinha);

// The layouts. Geral is "-JX"; ListaA and ListaC are the lines of the CNPJ lists; TresColunas that of list B and
// the profile "QGX".
std::string EtiquetaEPL_Geral(const TEtiquetaAntiga& d);
// The reference is joined to the description here, in the copy d, never in the screen's edit.
std::string EtiquetaEPL_GKQ(TEtiquetaAntiga d);
std::string EtiquetaEPL_XHQ(const TEtiquetaAntiga& d);
std::string EtiquetaEPL_ListaA(const TEtiquetaAntiga& d);
std::string EtiquetaEPL_ZGQ(const TEtiquetaAntiga& d);
std::string EtiquetaEPL_TresColunas(const TEtiquetaAntiga& d);
std::string EtiquetaEPL_ListaC(const TEtiquetaAntiga& d);
// pCor: the colour name read by EtiquetaEPL_CorQEZ; n: the label count.
std::string EtiquetaEPL_QEZ(const TEtiquetaAntiga& d, const std::string& pCor, int n);
// One label; the print writes it n times.
std::string EtiquetaEPL_XWPonto(const TEtiquetaAntiga& d);
// The colour is d.Cor; n: the label count.
std::string EtiquetaEPL_Quvi(const TEtiquetaAntiga& d, int n);
// One sheet of three labels; the print writes it once per sheet.
std::string EtiquetaEPL_ZofreFolha(const TEtiquetaAntiga& d);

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
std::vector<TEtiquetaQZXLinha> EtiquetaQZX_Linhas(const std::string& pCodigoEGrade, const std::string& pQuantidade,
                                                  bool pGradeCompleta);
// Each row's stock row read by code and number: Existe and CodBarras. Throws EDatabaseError when it cannot run.
void EtiquetaQZX_LerEstoque(TFDConnection& pConexao, std::vector<TEtiquetaQZXLinha>& pLinhas);
// The block of the rows that exist, in the order of code followed by number; "" when none does.
std::string EtiquetaEPL_QZX(const TEtiquetaAntiga& d, const std::vector<TEtiquetaQZXLinha>& pLinhas);

// The stream in the printer's bytes (Windows-1252), written whole to the port named pPorta ("LPT1", a device or
// a file). Throws EImpressoraRecibo naming the port when it cannot be opened or written.
void EtiquetaAntiga_Gravar(const std::string& pPorta, const std::string& pFluxo);

} // namespace etiquetas
