// uFrmProdConsCodBarraSel.h - "Produtos encontrados": the products and grades a read code stands for, when
// there is more than one, for the user to pick.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/memoria.h"
#include <string>

namespace cadastros {

// The list of the dialog: fields Codigo (set to CodProd + Numero at every post), CodProd, Numero,
// lkProd01Descr, lkProd01Refe, lkProd01MarcaDescr, lkProd01ColecaoDescr, CodBarra, QtEmb; opened empty.
void ProdConsCodBarraSel_CriarLista(TClientDataSet& pLista);
// Appends every row of pDataSet to the list.
void ProdConsCodBarraSel_Add(TClientDataSet& pLista, TDataSet& pDataSet);

class TFrmProdConsCodBarraSel : public core::TPesquisa {
public:
    explicit TFrmProdConsCodBarraSel(TComponent* AOwner);

    // Empties the list and the count.
    void Iniciar();
    // Appends every row of pDataSet (CodProd, Numero, lkProd01Descr, lkProd01Refe, lkProd01MarcaDescr,
    // lkProd01ColecaoDescr, CodBarra, QtEmb).
    void Add(TDataSet& pDataSet);
    // Leaves the cursor on the chosen row and answers true; false for an empty list or a cancel. A single
    // row is taken without showing the dialog.
    bool Seleciona(TForm* pChamadoPeloForm, const std::string& pCodBarra);

    TClientDataSet cdsProduto;
    core::TListaPesquisa Lista{*this, cdsProduto};
    int vHeightMax = 0, vWidthMax = 0;

    TPanel*& PnlConfirmar = pnlBotoes;
    TLabel* LblRegistros;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
};

} // namespace cadastros
