// Biblioteca.Classes.Clie01.h - one customer (or a taxpayer found in a public register) carried between screens,
// and the test that tells the anonymous customer of a counter sale from a registered one.
#pragma once
#include <string>

namespace cadastros {

class TClie01 {
public:
    TClie01() = default;

    std::string& CodClie() { return fCodClie; }  // empty for a taxpayer found in a public register
    std::string& Nome() { return fNome; }
    std::string& Fantasia() { return fFantasia; }
    std::string& Cgc() { return fCgc; }
    std::string& Inscr() { return fInscr; }
    std::string& Cpf() { return fCpf; }
    std::string& Ident() { return fIdent; }
    std::string& Cep() { return fCep; }
    std::string& Ende() { return fEnde; }  // street, ", " number, " - " complement, each only when present
    std::string& Bairro() { return fBairro; }
    std::string& Cod_Uf() { return fCod_Uf; }
    std::string& Uf() { return fUf; }
    std::string& Cod_Cida() { return fCod_Cida; }
    std::string& Cida() { return fCida; }
    const std::string& CodClie() const { return fCodClie; }
    const std::string& Nome() const { return fNome; }
    const std::string& Fantasia() const { return fFantasia; }
    const std::string& Cgc() const { return fCgc; }
    const std::string& Inscr() const { return fInscr; }
    const std::string& Cpf() const { return fCpf; }
    const std::string& Ident() const { return fIdent; }
    const std::string& Cep() const { return fCep; }
    const std::string& Ende() const { return fEnde; }
    const std::string& Bairro() const { return fBairro; }
    const std::string& Cod_Uf() const { return fCod_Uf; }
    const std::string& Uf() const { return fUf; }
    const std::string& Cod_Cida() const { return fCod_Cida; }
    const std::string& Cida() const { return fCida; }

private:
    std::string fCodClie, fNome, fFantasia, fCgc, fInscr, fCpf, fIdent, fCep, fEnde, fBairro, fCod_Uf, fUf, fCod_Cida,
        fCida;
};

// The name, trimmed, begins with "CONSUMIDOR", "CONS.FINAL" or "CONS. FINAL" in capitals: the name is not
// upper-cased, so "Consumidor Final" is a registered customer.
bool Clie01_EhConsumidorFinal(const std::string& pNome);

} // namespace cadastros
