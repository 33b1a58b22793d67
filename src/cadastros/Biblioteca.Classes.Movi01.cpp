// Biblioteca.Classes.Movi01.cpp
#include "cadastros/Biblioteca.Classes.Movi01.h"
#include "shell/uSessao.h"

namespace cadastros {

// The product is created with the item and not replaced later, so Prod01() can dereference the
// pointer untested. The date is read once, here; a later change of vDataHoje does not reach
// existing items.
TMovi01::TMovi01() : fDta_Ped(shell::vDataHoje), fProd01(std::make_unique<TProd01>())
{
}

void TMovi01::SetPedido(const std::string& v)
{
    fPedido = v;
}

void TMovi01::SetNroItem(int v)
{
    fNroItem = v;
}

void TMovi01::SetLoja(const std::string& v)
{
    fLoja = v;
}

void TMovi01::SetDta_Ped(TDateTime v)
{
    fDta_Ped = v;
}

void TMovi01::SetCodProd(const std::string& v)
{
    fCodProd = v;
}

void TMovi01::SetNumero(const std::string& v)
{
    fNumero = v;
}

void TMovi01::SetTipo(const std::string& v)
{
    fTipo = v;
}

void TMovi01::SetPreco(double v)
{
    fPreco = v;
}

void TMovi01::SetQtdade(double v)
{
    fQtdade = v;
}

bool TListaMovi01::Adicionar(const TMovi01& pItem)
{
    // The list holds pointers, so an item keeps its address when the vector grows.
    FListaMovi01.push_back(std::make_unique<TMovi01>());
    TMovi01& m = *FListaMovi01.back();
    // TMovi01 cannot be copied whole, so each field is carried over by hand; a field added to
    // TMovi01 or TProd01 is lost in the list unless it is added here too.
    m.Pedido(pItem.Pedido());
    m.NroItem(pItem.NroItem());
    m.Loja(pItem.Loja());
    m.Dta_Ped(pItem.Dta_Ped());
    m.CodProd(pItem.CodProd());
    m.Numero(pItem.Numero());
    m.Prod01().CodProd(pItem.Prod01().CodProd());
    m.Prod01().Descr(pItem.Prod01().Descr());
    m.Prod01().Refe(pItem.Prod01().Refe());
    m.Prod01().Venda(pItem.Prod01().Venda());
    m.Tipo(pItem.Tipo());
    m.Preco(pItem.Preco());
    m.Qtdade(pItem.Qtdade());
    return true;
}

} // namespace cadastros
