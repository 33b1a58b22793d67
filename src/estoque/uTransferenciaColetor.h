// uTransferenciaColetor.h - the file of a handheld barcode collector for a transfer: one item a line, its code,
// ";" and a whole quantity. Reads the file (Windows-1252) into the codes and their summed quantities with the
// list of lines refused, and turns each code into the product and size it stands for. Never shows a box.
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/dados/ibc.h"
#include <string>

namespace estoque {

// What of the company changes the reading: its name's beginning and its profile.
struct TColetorEmpresa {
    bool NomeXW = false;         // the company name begins with "XW"
    bool NomeXWEspaco = false;   // ... with "XW "
    bool PerfilQGW = false, PerfilKWZ = false;
};
// The session's company.
TColetorEmpresa Coletor_Empresa();

// The list of problems: entries joined by " | ", a line break before the sixth, the eleventh...
struct TColetorCriticas {
    std::string Texto;
    int Quantidade = 0;
    bool Vazia() const { return Quantidade == 0; }
    void Limpar() { Texto.clear(), Quantidade = 0; }
};
void AnotarCritica(TColetorCriticas& pCriticas, const std::string& pEntrada);

// The entry of a code not added: the code, " Qt. " and the quantity right-aligned in 3 characters.
std::string Coletor_Entrada(const std::string& pCodigo, double pQtde);

// One line (trimmed, one final ";" dropped) into its code, adjusted for the company, and whole quantity; false
// for a line without ";" or whose quantity is not a whole number (0 and negative ones are).
bool LerLinhaColetor(const std::string& pLinha, const TColetorEmpresa& pEmpresa, std::string& pCodigo,
                     double& pQtde);

struct TColetorArquivo {
    core::TDynamicStringArray Codigos;  // in the order of first appearance, one per code regardless of case
    core::TDynamicFloatArray Quantidades;
    TColetorCriticas Criticas;          // the lines refused, as read (trimmed)
};

// The whole file, its bytes read as Windows-1252; a line refused goes to the list and is skipped, a blank
// line is skipped. Raises Exception when the file cannot be read.
void LerArquivoColetor(const std::string& pArquivo, const TColetorEmpresa& pEmpresa, TColetorArquivo& pLido);

// The product and size a code stands for, through the database (codes bound).
class TColetorProdutos {
public:
    TColetorProdutos(TIBCConnection& pBanco, const TColetorEmpresa& pEmpresa);
    // A code of 8 characters is the product (5) and the size (3); any other is a barcode. False when unresolved.
    bool ObterItemColetor(const std::string& pCodigo, std::string& pCodProd, std::string& pGrade);
    // The barcode turned into product code followed by size, through QTDA01 and then DEVI01; false when found in
    // neither or when its length is not taken.
    bool CodigoDeBarrasParaCodigo(std::string& pCodigo);
    // The product and size exist and the product's status is "A" or "F".
    bool ProdutoGradeExiste(const std::string& pCodProd, const std::string& pGrade);

private:
    TColetorEmpresa m_empresa;
    // One query per statement: the same text again keeps its prepared statement for the next code.
    TIBCQuery m_barra, m_relacionado, m_existe;
};

} // namespace estoque
