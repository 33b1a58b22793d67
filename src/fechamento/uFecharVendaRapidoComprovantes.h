// uFecharVendaRapidoComprovantes.h - the store copies of the quick closing's card, PIX, link and terminal payments
// once the sale is saved, and the customer copies gathered for the fiscal document. The printer and the payment
// dialogs' receipt text are the screen's: they come in as calls.
#pragma once
#include "plataforma/dados/memoria.h"
#include <functional>
#include <string>

namespace fechamento {

struct TRapidoComprovantesSaida {
    // Prints a store copy pCopias times; false when it did not print.
    std::function<bool(const std::string& pTexto, int pCopias)> Imprimir;
    // Told when the station issues neither NFC-e nor CF-e.
    std::function<void()> SemDocumentoEletronico;
    // The PIX or link receipt of the row with the order and the row's number put in.
    std::function<std::string(const std::string& pNroItem, const std::string& pTexto)> CupomPix;
    std::function<std::string()> Separador;
    std::function<void()> AguardeFechar;  // the wait panel closed once the copies end  // the line between two customer copies, as the printer is set
};

// Every payment row of the receipts' filter (the table's filter and place put back): its store copy printed, the
// customer copies into pCupomCliente; pQt the rows. False when a copy did not print, which ends the copies.
bool FecharVendaRapido_TefComprovantes(TVirtualTable& pPagamentos, const TRapidoComprovantesSaida& pSaida,
                                       std::string& pCupomCliente, int& pQt);

} // namespace fechamento
