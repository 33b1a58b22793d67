// ufrmFecharVenda.cpp
#include "fechamento/ufrmFecharVenda.h"
#include "core/bibliotecaControles.h"
#include "plataforma/vcl/Teclas.h"

namespace fechamento {

TfrmFecharVenda* frmFecharVenda = nullptr;

TfrmFecharVenda::TfrmFecharVenda(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFecharVenda");
    Caption("Fechamento de venda");
    Position(poScreenCenter);
    ClientWidth(420);
    ClientHeight(140);
    KeyPreview(true);
    CodVendedor = core::Controle_NaTela<TEdit>(this, 10, 10, 120, 24);
    CodVendedor->Name("CodVendedor");
    edCodClie = core::Controle_NaTela<TEdit>(this, 10, 40, 120, 24);
    edCodClie->Name("edCodClie");
    CodCondicao = core::Controle_NaTela<TEdit>(this, 10, 70, 120, 24);
    CodCondicao->Name("CodCondicao");
    cbxFormaDePagto = core::Controle_NaTela<TComboBox>(this, 10, 100, 200, 24);
    cbxFormaDePagto->Name("cbxFormaDePagto");
    // Esc leaves the closing without finishing; the sales screen decides what follows.
    OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_ESCAPE) {
            Key = 0;
            ModalResult(mrCancel);
        }
    };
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
