// uClie01PromoCartResgate.cpp
#include "fidelidade/uClie01PromoCartResgate.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"

namespace fidelidade {

// Reads gift cards, checks a typed one against a sale and marks it redeemed. PromoCart_Conferir
// only reads, so its approval can be out of date by the time the order is saved;
// PromoCart_Resgatar therefore tests again, inside the update itself, that the card is free. Both
// rely on PromoCart_Ler and reuse the caller's query, so whatever result that query held before
// the call is lost.
bool PromoCart_Ler(TFDQuery& q, const std::string& pCartNro, int pPromoId, TPromoCart& c)
{
    // Reset first, so a failed read leaves an empty card with PromoId -1 and not the data of an
    // earlier one.
    c = {};
    core::TSqlParametros p = {{"CARTNRO", TValor(pCartNro)}};
    // The order and customer are left joins because a free card has no redeeming order; inner
    // joins would make it look nonexistent. The promotion is an inner join, so a card without one
    // is not found.
    std::string sql = "select pc.PromoId, pc.CartNro, pc.CartSenha, pc.ResgatePedido, p.VlVendaMin, p.Desconto,\r\n"
                      "  pe.Data as PedidoData, cl.Nome as ClienteNome\r\n"
                      "from Clie01_Promo p\r\n"
                      "join Clie01_PromoCart pc on (pc.PromoId = p.Id)\r\n"
                      "left join PEDI01 pe on (pe.Pedido = pc.ResgatePedido)\r\n"
                      "left join CLIE01 cl on (cl.CodClie = pe.CodForn)\r\n"
                      "where (pc.CartNro = :CARTNRO)";
    // Zero is a valid promotion here; a negative number means any, and the ordering then picks the
    // card with the lowest PromoId.
    if (pPromoId >= 0) {
        sql += " and (pc.PromoId = :PROMOID)";
        p.emplace_back("PROMOID", TValor(pPromoId));
    }
    sql += "\r\norder by pc.PromoId, pc.CartNro";
    if (!core::SqlFD_Abrir(q, sql, p))
        return false;
    c.PromoId = q.FieldByName("PromoId").AsInteger();
    c.CartNro = q.FieldByName("CartNro").AsString();
    c.CartSenha = q.FieldByName("CartSenha").AsString();
    // Trimmed because the callers take an empty order number to mean that the card is free.
    c.ResgatePedido = Trim(q.FieldByName("ResgatePedido").AsString());
    c.VlVendaMin = q.FieldByName("VlVendaMin").AsCurrency();
    c.Desconto = q.FieldByName("Desconto").AsCurrency();
    // Zero stands for no date, which PromoCart_MensagemResgatado prints as an empty text.
    c.ResgatePedidoData = q.FieldByName("PedidoData").IsNull() ? 0 : q.FieldByName("PedidoData").AsDateTime();
    c.ResgateClienteNome = Trim(q.FieldByName("ClienteNome").AsString());
    q.Close();
    return true;
}

std::string PromoCart_MensagemResgatado(const TPromoCart& c)
{
    return "Não é possível usar esse \"Cartão presente\", ele já foi resgatado, \r\n pelo pedido '" + c.ResgatePedido +
           "', no dia " + (c.ResgatePedidoData == 0 ? std::string() : core::Data_Texto(c.ResgatePedidoData)) +
           ", \r\ncliente '" + c.ResgateClienteNome + "'!";
}

// The first failed check decides the message. The password comes before the redeemed test, so the
// redeeming order and customer are named only after the right password was typed.
TPromoCartConferencia PromoCart_Conferir(TFDQuery& q, const std::string& pCartNro, const std::string& pSenha,
                                         Currency pVlVenda)
{
    TPromoCartConferencia r;
    TPromoCart c;
    if (!PromoCart_Ler(q, pCartNro, -1, c)) {
        r.Mensagem = "Cartão presente não existe!";
        return r;
    }
    if (pSenha != Trim(c.CartSenha)) {
        r.Mensagem = "A Senha do cartão não é essa!";
        r.Foco = TPromoCartCampo::Senha;
        return r;
    }
    if (!c.ResgatePedido.empty()) {
        r.Mensagem = PromoCart_MensagemResgatado(c);
        r.Caixa = {450, 220};
        return r;
    }
    // A sale equal to the minimum passes: with a minimum of 100.00, a sale of 99.99 is refused and
    // one of 100.00 accepted.
    if (pVlVenda < c.VlVendaMin) {
        r.Mensagem = "Não é possível resgatar, a venda mínima é de " + core::FormataCurrCasas(2, c.VlVendaMin, true) + "!";
        return r;
    }
    r.Confirmado = true;
    r.Cartao = c;
    return r;
}

// When two stations redeem the same card, the null test in the update lets one of them change the
// row; the other changes none and gets the message naming the winner.
bool PromoCart_Resgatar(TFDQuery& q, int pPromoId, const std::string& pCartNro, const std::string& pPedido,
                        TDateTime pData, std::string& pMensagem)
{
    pMensagem.clear();
    q.Close();
    q.SQL("update Clie01_PromoCart set ResgatePedido = :PEDIDO, ResgateData = :DATA\r\n"
          "where (PromoId = :PROMOID) and (CartNro = :CARTNRO) and (ResgatePedido is null)");
    q.ParamByName("PEDIDO").AsString(pPedido);
    q.ParamByName("DATA").AsDateTime(pData);
    q.ParamByName("PROMOID").AsInteger(pPromoId);
    q.ParamByName("CARTNRO").AsString(pCartNro);
    if (!core::SqlFD_ExecutarAtual(q, false, false))
        return false;
    // Has to be read before PromoCart_Ler below runs another statement on the same query.
    if (q.RowsAffected() == 1)
        return true;
    // Taken by another sale in the meantime, or gone.
    TPromoCart c;
    if (PromoCart_Ler(q, pCartNro, pPromoId, c) && !c.ResgatePedido.empty())
        pMensagem = PromoCart_MensagemResgatado(c);
    else
        pMensagem = "Cartão presente não existe!";
    return false;
}

} // namespace fidelidade
