// ufrmPesquisaDeCadDeposito.h - "Pesquisa de cadastro de depósito": the stored bank deposits by number or envelope,
// one row per deposit with its total and its number of rows; the chosen row's number goes back to the deposit
// screen.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/memoria.h"
#include <string>
#include <vector>

namespace financeiro {

class TfrmPesquisaDeCadDeposito : public core::TPesquisa {
public:
    explicit TfrmPesquisaDeCadDeposito(TComponent* AOwner);
    ~TfrmPesquisaDeCadDeposito() override;

    // The keys by their position in cbOpcoes: column, length, matched anywhere.
    std::vector<std::string> vFiltroFieldNome{"Pedido", "Historico"};
    std::vector<int> vFiltroFieldSize{10, 70};
    std::vector<bool> vFiltroAproximado{false, false};

    TClientDataSet cdsCadDepositos;
    core::TListaPesquisa Lista{*this, cdsCadDepositos};
    TComboBox*& cbOpcoes = cbxOpcoes;

    void FormShow(TObject* Sender);
    // The list for the key and the text; true after a search ran.
    bool DepositoPesquisar();
    // The current row's deposit number; empty without rows.
    std::string PedidoEscolhido();
};

extern TfrmPesquisaDeCadDeposito* frmPesquisaDeCadDeposito;

} // namespace financeiro
