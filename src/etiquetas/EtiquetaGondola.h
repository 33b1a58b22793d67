// EtiquetaGondola.h - the shelf labels of one product grade: the product's stock row and colour looked up, the
// grade checked, and the 80 x 70 mm label laid out and printed on the default printer, one print job a label.
#pragma once
#include "plataforma/relatorios/QuickRep.h"
#include <memory>
#include <string>

class TIBCConnection;

namespace etiquetas {

// The first stock row of a product, as the lookup fills the screen; all empty when there is none.
struct TEtiquetaGondolaProduto {
    bool Achou = false;
    std::string CodProd, Descricao, Grupo, Numero, Referencia;
};

// The typed code trimmed and padded with "0" to 5 characters.
std::string EtiquetaGondola_Codigo(const std::string& pTexto);
// The typed grade number trimmed and padded with "0" to 3 characters ("000" for none).
std::string EtiquetaGondola_Numero(const std::string& pTexto);

// The product's stock rows (PROD01 with QTDA01), the first by grade number; false when the query could not run
// (reported by the query routine).
bool EtiquetaGondola_Localizar(TIBCConnection& pBanco, const std::string& pCodigo, TEtiquetaGondolaProduto& pProduto);
// The product's colour as "<code> - <name>"; empty when the product has no registered colour.
std::string EtiquetaGondola_Cor(TIBCConnection& pBanco, const std::string& pCodigo);
// Whether the product has a stock row of that grade number; false too when the query could not run.
bool EtiquetaGondola_GradeExiste(TIBCConnection& pBanco, const std::string& pCodigo, const std::string& pNumero);

// The count of labels: the trimmed text as a whole number of at least 1; false (and 0) otherwise.
bool EtiquetaGondola_Quantidade(const std::string& pTexto, int& pQuantidade);
// The message for a count that is no whole number of at least 1, naming the text typed.
std::string EtiquetaGondola_QuantidadeInvalida(const std::string& pTexto);

// What one label prints.
struct TEtiquetaGondolaCampos {
    std::string Produto, CodProd, Grade, Referencia, Cor;
};

// The label's report: paper 80 x 70 mm, top margin 10 mm and 1 mm the others, one title band with the captions
// and the five values.
class TEtiquetaGondolaRelatorio {
public:
    TEtiquetaGondolaRelatorio();
    ~TEtiquetaGondolaRelatorio();
    TEtiquetaGondolaRelatorio(const TEtiquetaGondolaRelatorio&) = delete;
    TEtiquetaGondolaRelatorio& operator=(const TEtiquetaGondolaRelatorio&) = delete;

    // The values into the fields.
    void Preencher(const TEtiquetaGondolaCampos& pCampos);
    // pQuantidade labels of the values, each its own print job on the default printer, without preview. A
    // printer that refuses raises the report layer's Exception; the labels sent before it stay printed.
    void Imprimir(const TEtiquetaGondolaCampos& pCampos, int pQuantidade);

    std::unique_ptr<TQuickRep> QuickRep1;
    TQRBand* TitleBand1;
    TQRLabel *produto, *cod_prod, *grade, *referencia, *cor;
};

} // namespace etiquetas
