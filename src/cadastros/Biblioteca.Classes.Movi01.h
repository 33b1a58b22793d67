// Biblioteca.Classes.Movi01.h - one order item (a MOVI01 row) carried between screens, and an owning list of them.
#pragma once
#include "cadastros/Biblioteca.Classes.Prod01.h"
#include "plataforma/sistema/DataHora.h"
#include <memory>
#include <string>
#include <vector>

namespace cadastros {

class TMovi01 {
public:
    // Dated on the business date chosen at login, not the computer's day.
    TMovi01();
    TMovi01(const TMovi01&) = delete;
    TMovi01& operator=(const TMovi01&) = delete;

    const std::string& Pedido() const { return fPedido; }
    void Pedido(const std::string& v) { SetPedido(v); }
    int NroItem() const { return fNroItem; }
    void NroItem(int v) { SetNroItem(v); }
    const std::string& Loja() const { return fLoja; }
    void Loja(const std::string& v) { SetLoja(v); }
    TDateTime Dta_Ped() const { return fDta_Ped; }
    void Dta_Ped(TDateTime v) { SetDta_Ped(v); }
    const std::string& CodProd() const { return fCodProd; }
    void CodProd(const std::string& v) { SetCodProd(v); }
    const std::string& Numero() const { return fNumero; }  // grade, as in QTDA01.Numero
    void Numero(const std::string& v) { SetNumero(v); }
    TProd01& Prod01() { return *fProd01; }  // owned by the item
    const TProd01& Prod01() const { return *fProd01; }
    const std::string& Tipo() const { return fTipo; }
    void Tipo(const std::string& v) { SetTipo(v); }
    double Preco() const { return fPreco; }
    void Preco(double v) { SetPreco(v); }
    double Qtdade() const { return fQtdade; }
    void Qtdade(double v) { SetQtdade(v); }

    double PrecoTotal() const { return fQtdade * fPreco; }

private:
    void SetPedido(const std::string& v);
    void SetNroItem(int v);
    void SetLoja(const std::string& v);
    void SetDta_Ped(TDateTime v);
    void SetCodProd(const std::string& v);
    void SetNumero(const std::string& v);
    void SetTipo(const std::string& v);
    void SetPreco(double v);
    void SetQtdade(double v);

    std::string fPedido;
    int fNroItem = 0;
    std::string fLoja;
    TDateTime fDta_Ped = 0;  // a day number
    std::string fCodProd;
    std::string fNumero;
    std::unique_ptr<TProd01> fProd01;
    std::string fTipo;  // MOVI01.TIPO
    double fPreco = 0;
    double fQtdade = 0;
};

class TListaMovi01 {
public:
    TListaMovi01() = default;

    const std::vector<std::unique_ptr<TMovi01>>& Resp() const { return FListaMovi01; }
    int Count() const { return int(FListaMovi01.size()); }
    // Keeps a copy of the item, with a product of its own; the caller keeps and destroys what it passed.
    bool Adicionar(const TMovi01& pItem);

private:
    std::vector<std::unique_ptr<TMovi01>> FListaMovi01;
};

} // namespace cadastros
