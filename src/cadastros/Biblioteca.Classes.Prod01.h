// Biblioteca.Classes.Prod01.h - one product carried between screens without a dataset.
#pragma once
#include <string>

namespace cadastros {

// Each property is an overloaded pair: without an argument it reads, with one it writes through a
// private setter. The text getters return references to the members, so a kept reference shows
// later writes and must not outlive the object.
class TProd01 {
public:
    TProd01() = default;

    const std::string& CodProd() const { return fCodProd; }
    void CodProd(const std::string& v) { SetCodProd(v); }
    const std::string& Descr() const { return fDescr; }
    void Descr(const std::string& v) { SetDescr(v); }
    const std::string& Refe() const { return fRefe; }
    void Refe(const std::string& v) { SetRefe(v); }
    double Venda() const { return fVenda; }
    void Venda(double v) { SetVenda(v); }

private:
    void SetCodProd(const std::string& v);
    void SetDescr(const std::string& v);
    void SetRefe(const std::string& v);
    void SetVenda(double v);

    std::string fCodProd;  // PROD01.CodProd
    std::string fDescr;
    std::string fRefe;
    // 0 until set, so a price never filled in looks the same as a price of zero.
    double fVenda = 0;     // sale price
};

} // namespace cadastros
