// ufrmPesquisaDePedi01_Tipo1ParaDevolver.h - "Pesquisa de vendas não devolvidas": the sales that still have goods
// not returned, found by number, customer or receipt, within a period and a store, optionally only those holding
// a product; one of them is chosen as the sale of a new return. The statement is Tipo1ParaDevolver_Sql; the
// product field is checked as the other return searches check it.
#pragma once
#include "estoque/uFrmPesquisaDePedi01_Tipo3ParaDevolver.h"
#include "estoque/uPesquisaDeDevolucao.h"

namespace estoque {

class TFrmPesquisaDePedi01_Tipo1ParaDevolver : public TPesquisaDevolucaoPeriodo {
public:
    explicit TFrmPesquisaDePedi01_Tipo1ParaDevolver(TComponent* AOwner);
    ~TFrmPesquisaDePedi01_Tipo1ParaDevolver() override;

    bool vVerTodasLojas = false;  // set by the caller; the store choice follows the user's right

    void FormShow(TObject* Sender);
    void btnBuscarClick(TObject* Sender) override;
    void DBGrid1KeyPress(TObject* Sender, Char& Key) override;
};

extern TFrmPesquisaDePedi01_Tipo1ParaDevolver* FrmPesquisaDePedi01_Tipo1ParaDevolver;

} // namespace estoque
