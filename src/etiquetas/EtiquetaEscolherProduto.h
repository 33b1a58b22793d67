// EtiquetaEscolherProduto.h - the product picked for a label screen when Enter finds its code empty.
#pragma once
#include <string>

class TForm;

namespace etiquetas {

// What the picker handed back.
struct TEtiquetaEscolhaProduto {
    bool DaConsulta = false;  // from the consultation, with the grade chosen; else from the product search
    std::string Codigo, Numero;
};

// The consultation of products and grades when the grade is not unique or is consulted across the stores, else
// the product search, shown over pDono; false when it was cancelled or nothing was chosen.
bool Etiqueta_EscolherProduto(TForm* pDono, TEtiquetaEscolhaProduto& pEscolha);

} // namespace etiquetas
