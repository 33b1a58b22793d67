// uFrmPesquisaDeFundoDeCaixa.h - the search of earlier cash floats, by order number or operator name from a
// start date; the chosen row's order number is handed to the cash-float screen.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Mask.h"
#include <string>

namespace financeiro {

class TfrmPesquisaDeFundoDeCaixa : public core::TPesquisa {
public:
    explicit TfrmPesquisaDeFundoDeCaixa(TComponent* AOwner);
    ~TfrmPesquisaDeFundoDeCaixa() override;

    // The form that shows the dialog, set before each show: its height sets the dialog's.
    TForm* vChamadoPeloForm = nullptr;

    TLabel* lblData1;
    TDateEdit* Data1;
    TClientDataSet cdsFundoDeCaixa;
    core::TListaPesquisa Lista{*this, cdsFundoDeCaixa};

    void FormShow(TObject* Sender);
    void btnPesquisarClick();
    // The order number of the chosen row; empty without rows.
    std::string PedidoEscolhido();
};

} // namespace financeiro
