// uClie01PromoCartResgate.h - the gift cards of a promotion (Clie01_PromoCart): checking a typed card and its
// password against the sale, and marking it redeemed by the saved order, on the second database stack.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/fd.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>

namespace fidelidade {

// A card with its promotion and, when redeemed, the redeeming order's date and customer.
struct TPromoCart {
    int PromoId = -1;
    std::string CartNro;
    std::string CartSenha;  // secret: compared, never shown or logged
    std::string ResgatePedido;
    TDateTime ResgatePedidoData = 0;
    std::string ResgateClienteNome;
    Currency VlVendaMin, Desconto;
};

// The first card of that number (of the promotion, when pPromoId is 0 or more), by PromoId and CartNro; false
// when none or the read failed (reported by the SQL routines).
bool PromoCart_Ler(TFDQuery& pQuery, const std::string& pCartNro, int pPromoId, TPromoCart& pCartao);

// "... ele já foi resgatado, pelo pedido 'X', no dia dd/mm/yyyy, cliente 'Y'!"
std::string PromoCart_MensagemResgatado(const TPromoCart& pCartao);

enum class TPromoCartCampo { Cartao, Senha };

struct TPromoCartConferencia {
    bool Confirmado = false;
    std::string Mensagem;  // the refusal, shown in Caixa
    core::TCaixa Caixa{350, 220};
    TPromoCartCampo Foco = TPromoCartCampo::Cartao;
    TPromoCart Cartao;  // the confirmed card
};

// The typed card checked for a sale of pVlVenda: it exists, the password matches, it is not redeemed and the
// sale reaches the promotion's minimum.
TPromoCartConferencia PromoCart_Conferir(TFDQuery& pQuery, const std::string& pCartNro, const std::string& pSenha,
                                         Currency pVlVenda);

// Marks the card of pPromoId and pCartNro redeemed by pPedido on pData, in the query's transaction, only while
// it is free: one row must change. False with the message (the redeemer's, when another order took it first)
// otherwise; pMensagem is empty when the database refused and its routines already reported it.
bool PromoCart_Resgatar(TFDQuery& pQuery, int pPromoId, const std::string& pCartNro, const std::string& pPedido,
                        TDateTime pData, std::string& pMensagem);

} // namespace fidelidade
