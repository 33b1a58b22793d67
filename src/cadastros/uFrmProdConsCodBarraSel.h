// uFrmProdConsCodBarraSel.h - "Produtos encontrados": the products and grades a read code stands for, when
// there is more than one, for the user to pick.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace cadastros {

// The list of the dialog: fields Codigo (set to CodProd + Numero at every post), CodProd, Numero,
// lkProd01Descr, lkProd01Refe, lkProd01MarcaDescr, lkProd01ColecaoDescr, CodBarra, QtEmb; opened empty.
void ProdConsCodBarraSel_CriarLista(TClientDataSet& pLista);
// Appends every row of pDataSet to the list.
void ProdConsCodBarraSel_Add(TClientDataSet& pLista, TDataSet& pDataSet);

class TFrmProdConsCodBarraSel : public TForm {
public:
    explicit TFrmProdConsCodBarraSel(TComponent* AOwner);
    ~TFrmProdConsCodBarraSel() override;

    // Empties the list and the count.
    void Iniciar();
    // Appends every row of pDataSet (CodProd, Numero, lkProd01Descr, lkProd01Refe, lkProd01MarcaDescr,
    // lkProd01ColecaoDescr, CodBarra, QtEmb).
    void Add(TDataSet& pDataSet);
    // Leaves the cursor on the chosen row and answers true; false for an empty list or a cancel. A single
    // row is taken without showing the dialog.
    bool Seleciona(TForm* pChamadoPeloForm, const std::string& pCodBarra);

    TClientDataSet cdsProduto;
    int vHeightMax = 0, vWidthMax = 0;

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* PnlConfirmar;
    TBitBtn* btnOk;
    TBitBtn* btnCancelar;
    TLabel* LblRegistros;
    TDBGrid* DBGrid1;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void btnOkClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

private:
    std::unique_ptr<TDataSetModel> m_modelo;
};

} // namespace cadastros
