// uQtda01LoteCadastro.h - registering a lot and correcting its number, dates and stock, without widgets. A change
// of a lot's stock is a line "@" under the store's stock-count document "A" of the business date; the database
// moves the lot's stock with that line.
#pragma once
#include "farmacia/uQtda01LoteDados.h"
#include <functional>
#include <string>

namespace farmacia {

// The lot of the registration panel. IdLote empty (or "0") for a new lot; the stock counts only with ComEstoque
// (the maintenance mode shows it) and when it differs from the stock loaded (EstoqueOld).
struct TQtda01LoteCadastro {
    std::string Loja, IdLote, nLote;
    TDateTime dFab = 0, dVal = 0;
    bool ComEstoque = false;
    double Estoque = 0, EstoqueOld = 0;
};

// Who saves and on which business date.
struct TQtda01LoteSessao {
    int CodUsr = 0;
    TDateTime DataHoje = 0;
    // Runs after the day's document was looked for and not found, before it is created (another station may
    // create it just then).
    std::function<void()> AntesDeCriarDocumento;
};

// The stores (CODLOJA, DESCLOJA) into pLojas, by code; nothing without a connection.
void Qtda01Lote_LojasLer(TIBCConnection* pConexao, TVirtualTable& pLojas);

// The lot of that store and number (case counts) of the product and grade; false when none or the read failed.
bool Qtda01Lote_LoteLocalizar(TIBCConnection& pConexao, const std::string& pCodProd, const std::string& pNumero,
                              const std::string& pLoja, const std::string& pnLote, TQtda01LoteEscolhido& pLote);

// The save of the registration panel in one transaction, whole or absent: the product's pharmacy values (with
// the ANVISA code), then, with a lot number, the lot row (a new one takes its Id from GEN_QTDA01LOTE_ID, written
// back into pLote.IdLote only when saved) and a stock change as the day's "@" line, replacing that lot's earlier
// line of the day. False when anything failed (reported); nothing is kept then.
bool Qtda01Lote_CadastroGravar(TIBCConnection& pConexao, const std::string& pCodProd, const std::string& pNumero,
                               const TQtda01LoteFarmacia& pNovos, const TQtda01LoteFarmacia& pCarregados,
                               TQtda01LoteCadastro& pLote, const TQtda01LoteSessao& pSessao);

} // namespace farmacia
