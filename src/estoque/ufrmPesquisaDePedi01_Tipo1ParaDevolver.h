// ufrmPesquisaDePedi01_Tipo1ParaDevolver.h - "Pesquisa de vendas não devolvidas": the sales that still have goods
// not returned, found by number, customer or receipt, within a period and a store, optionally only those holding
// a product; one of them is chosen as the sale of a new return. The statement is Tipo1ParaDevolver_Sql; the
// product field is checked as the other return searches check it.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "estoque/uPesquisaDeDevolucao.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"

namespace estoque {

class TFrmPesquisaDePedi01_Tipo1ParaDevolver : public core::TPesquisa {
public:
    explicit TFrmPesquisaDePedi01_Tipo1ParaDevolver(TComponent* AOwner);
    ~TFrmPesquisaDePedi01_Tipo1ParaDevolver() override;

    TVirtualTable cdsPedi01;
    core::TListaPesquisa Lista{*this, cdsPedi01};  // after the list: the grid lets go of it first

    TEdit*& Procura = edPesquisa;
    TBitBtn*& btnBuscar = btnPesquisar;
    TBitBtn*& btnSair = btnCancelar;
    TDateEdit* Data1;
    TDateEdit* Data2;
    TRadioGroup* RGLoja;
    TLabel* lbloja;
    TComboBox* ComboLOJA;
    TEdit* edProduto2;
    TEdit* EdtlProduto_Nome;

    bool vVerTodasLojas = false;  // set by the caller; the store choice follows the user's right

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void RGLojaClick(TObject* Sender);
    void cbxOpcoesChange(TObject* Sender);
    void btnBuscarClick(TObject* Sender);
    void Data1KeyPress(TObject* Sender, Char& Key);
    void Data2KeyPress(TObject* Sender, Char& Key);
    void edProduto2Exit(TObject* Sender);
    void edProduto2KeyPress(TObject* Sender, Char& Key);
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1KeyPress(TObject* Sender, Char& Key);

private:
    TTipo1ParaDevolverFiltro Filtro();
};

extern TFrmPesquisaDePedi01_Tipo1ParaDevolver* FrmPesquisaDePedi01_Tipo1ParaDevolver;

} // namespace estoque
