// ufrmFecharVenda.cpp
#include "fechamento/ufrmFecharVenda.h"

namespace fechamento {

TfrmFecharVenda* frmFecharVenda = nullptr;

TfrmFecharVenda::TfrmFecharVenda(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFecharVenda");
    Caption("Fechamento de venda");
    Position(poScreenCenter);
}

TfrmFecharVenda::~TfrmFecharVenda()
{
    if (frmFecharVenda == this)
        frmFecharVenda = nullptr;
}

void TfrmFecharVenda::TrocaLista_Ini()
{
    vTrocaListaTitulo = false;
    vTrocaLista.clear();
}

void TfrmFecharVenda::TrocaLista_AddTitulo(TForm*) { vTrocaListaTitulo = true; }

void TfrmFecharVenda::TrocaLista_AddItem(TForm*, const std::string& pCodigo, Currency pTotal, Currency pPreco,
                                         double pQtdade, const std::string& pDescr)
{
    vTrocaLista.push_back({pCodigo, pDescr, pTotal, pPreco, pQtdade});
}

} // namespace fechamento
