// uNFeIntegMovi01.h - the tax figures of a saved sale's items (ICMS code, base, rate and amount, ST base, rate and
// amount, PIS/COFINS) worked out by the item tax rules and written back into its MOVI01 rows, all rows in one
// transaction of the second database stack, before the closing screens build the sale's NFC-e.
#pragma once
#include <string>

class TForm;

namespace nfe {

// What an item's ICMS code depends on.
struct TNFeIntegMovi01Cst {
    std::string Cst;            // the product's code with its origin ("060", "0102")
    double Aliquota = 0;        // the item's ICMS rate
    bool Isento = false;        // the recipient's state registration is "ISENTO"
    bool TemDocumento = false;  // the recipient has a CNPJ
    bool Local = false;         // the recipient is in the store's UF
    std::string UfDest, Area, RegimeDest, Loja;
    std::string Grupo;          // the recipient's group, without accents
};

// The item's CST (CSOSN in a Simples Nacional store) with its origin.
std::string NFeInteg_Movi01Cst(const TNFeIntegMovi01Cst& pCaso);

// The items of the sale order (kind "1"; any other: "Função não programada!") get their tax figures, every row
// updated by its own address (order, store, kind, item number, product, grade) in one transaction that is
// committed only when each update touched its row; false, nothing written, otherwise.
bool NFeInteg_Movi01ImpostosGravar(TForm* pForm, const std::string& pPedido, const std::string& pTipo);

} // namespace nfe
