// uDmPedido.h - order persistence; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace shell {

// Screen kinds that the sales, orders and rentals screens receive in pForm_TipoTela.
inline constexpr const char* TipoTela_VendaFrenteCaixa = "VendaFrenteCaixa";
inline constexpr const char* TipoTela_VendaManual = "VendaManual";
inline constexpr const char* TipoTela_Encomenda = "Encomenda";
inline constexpr const char* TipoTela_Orcamento = "Orcamento";
inline constexpr const char* TipoTela_LocacaoReserva = "LocacaoReserva";
inline constexpr const char* TipoTela_LocacaoLocacao = "LocacaoLocacao";
inline constexpr const char* TipoTela_LocacaoDevolucao = "LocacaoDevolucao";
inline constexpr const char* TextoBrinde = "BRINDE";

class TDmPedido : public TDataModule {
public:
    explicit TDmPedido(TComponent* AOwner);
    ~TDmPedido() override;

    // The loss reasons of controlled medicines, filled once at start; the list comes with the order data module.
    void AbrirCdsSngpcItem_MotivoPerda();
};

extern TDmPedido* DmPedido;

// Opens the payment conditions of the area and condition (each only when not blank), those shown on the sales
// screen with pMostrarNaFrenteDeCaixa, and for sales and pre-sales ("1", "2") the promotion kind of the store's
// setting; true when any.
bool Cond01_Consultar(TIBCQuery& pQuery, const std::string& pCodArea, const std::string& pCondicao,
                      const std::string& pPedi01Tipo, bool pMostrarNaFrenteDeCaixa);

} // namespace shell
