// ufrmOrcamentosAbertos.h - the day-orders dialog "Orçamentos": the orders (type "1") of the business date, one of
// which the cashier loads into the coupon. The sales screen makes it at its first show and keeps it.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include <string>

namespace vendas {

class TfrmOrcamentosAbertos : public core::TPesquisa {
public:
    explicit TfrmOrcamentosAbertos(TComponent* AOwner);
    ~TfrmOrcamentosAbertos() override;

    const std::string& Pedido() const { return FPedido; }

    TIBCQuery QOrcamentos;  // :data, the business date
    core::TListaPesquisa Lista{*this, QOrcamentos};
    TLabel* lblTitulo;

    void FormShow(TObject* Sender);
    // The orders of the day listed; false when the query failed.
    bool Abrir(TDateTime pData);
    // Hides the component's (mrOk on a listed row): the chosen order kept.
    void Escolher();

private:
    std::string FPedido;
};

extern TfrmOrcamentosAbertos* frmOrcamentosAbertos;

// What the quotes action of the sales screen got.
enum class TOrcamentoEscolha { Nenhum, JaCarregado, Novo };
// The day's orders listed for the business date over pChamador; an order other than pUltimo comes back in
// pPedido (Novo), the same one is told "Orçamento já está em transação" (JaCarregado).
TOrcamentoEscolha OrcamentosAbertos_Escolher(TForm* pChamador, const std::string& pUltimo, std::string& pPedido);

} // namespace vendas
