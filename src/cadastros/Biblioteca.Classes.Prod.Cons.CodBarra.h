// Biblioteca.Classes.Prod.Cons.CodBarra.h - what a typed or scanned code stands for: product and grade,
// a grade's barcode, a related barcode with its pack quantity, or a scale label; the user picks when
// several products match.
//
// The lookups run on the second stack's main connection, which closes when its last user lets go: a screen that
// reads item after item holds a user of it (core::SqlFD_ConexaoUsar) while it is open, or every read attaches
// to the database anew (milliseconds instead of tens of microseconds).
#pragma once
#include "cadastros/Biblioteca.Classes.Prod01.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaDB.h"
#include <cstdint>
#include <memory>
#include <string>

class TForm;

namespace cadastros {

class TProdConsCodBarra {
public:
    TProdConsCodBarra();
    ~TProdConsCodBarra();
    TProdConsCodBarra(const TProdConsCodBarra&) = delete;
    TProdConsCodBarra& operator=(const TProdConsCodBarra&) = delete;

    // True when one product and grade was chosen (Codigo, Prod01, QtEmb describe it). pCodBarra comes back
    // in the form the search used (a scale label or a short code rewritten).
    bool Consulta(TForm* pChamadoPeloForm, std::string& pCodBarra);

    const std::string& CodBarra() const { return fCodBarra; }
    void CodBarra(const std::string& v) { fCodBarra = v; }
    bool CodBalanca() const { return fCodBalanca; }
    void CodBalanca(bool v) { fCodBalanca = v; }
    const std::string& Codigo() const { return fCodigo; }
    void Codigo(const std::string& v) { fCodigo = v; }
    TProd01& Prod01() { return *fProd01; }
    int32_t QtEmb() const { return fQtEmb; }
    void QtEmb(int32_t v) { fQtEmb = v; }

private:
    std::string fCodBarra;
    bool fCodBalanca = false;
    std::string fCodigo;  // product code (5) followed by grade (3)
    std::unique_ptr<TProd01> fProd01;
    int32_t fQtEmb = 1;   // units one read stands for
};

// The rows of one product and grade, bound by CODPROD and NUMERO.
std::string ProdConsCodBarra_SqlGrade();
// The grade rows whose barcode is a candidate, then the related-barcode rows; the candidates bound into
// pParametros.
std::string ProdConsCodBarra_SqlBarras(const core::TDynamicStringArray& pCandidatos, core::TSqlParametros& pParametros);

} // namespace cadastros
