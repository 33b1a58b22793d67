// uConfirmaTransfGravar.h - the reception of a transfer at its destination store: the header marked received by
// the confirming user and the rows "4" written, a whole transfer at once or the counted lines of the goods
// conference. Each reception is whole or absent; a lost commit answer is settled by reading the transfer back.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include "shell/uDmPedido.h"
#include <string>
#include <vector>

namespace estoque {

// A reception refused; the text is the system's message.
class EConfirmaTransf : public Exception {
public:
    using Exception::Exception;
};

// The transfer being received and who receives it.
struct TConfirmaTransfDoc {
    std::string Pedido;
    std::string LojaDestino;  // the header's CONDICAO
    int CodUsr = 0;
    TDateTime DataHoje = 0;
};

// A line the goods conference counted: product, size, the origin lot (empty without lot) and the quantity.
struct TConfirmaTransfContado {
    std::string CodProd, Numero, IdLote;
    double Qtdade = 0;
};

// The rows "3" of the transfer, by product and size, as the writers take them.
std::vector<shell::TMovi01Item> ConfirmaTransf_ItensEnviados(TIBCQuery& pQuery, const std::string& pPedido);

// The header marked received: FONE "B", BANCO the user. False when the write failed (reported by the stack).
bool ConfirmaTransf_MarcarBaixada(TIBCQuery& pQuery, const TConfirmaTransfDoc& pDoc);

// The whole transfer into the transaction of pQuery, which it neither commits nor rolls back: the header marked,
// the earlier rows "4" deleted, one row "4" per row "3". pLotes finds or copies the destination lots. Throws
// EConfirmaTransf, or answers false for a write the stack reported.
bool ConfirmarTransferencia(TIBCQuery& pQuery, TIBCConnection& pLotes, const TConfirmaTransfDoc& pDoc);

// One whole transfer as a step of the long-lived transaction pTransacao (the sale transaction), committed on its
// own with retention; false, rolled back and with pErro when it was refused.
bool ConfirmaTransf_ConfirmarUma(TIBCTransaction& pTransacao, const TConfirmaTransfDoc& pDoc, std::string& pErro);

// The rows "4" of the counted lines into pQuery's transaction, each located among the rows "3" by product, size
// and lot (product and size for a line without lot). Throws EConfirmaTransf "Não foi possível localizar o item!"
// for a line that is not among them; false for a write the stack reported.
bool GravarEntradas(TIBCQuery& pQuery, TIBCConnection& pLotes, const TConfirmaTransfDoc& pDoc,
                    const std::vector<TConfirmaTransfContado>& pLinhas);

// The reception of a conference in a transaction of its own on pConexao: the header marked only when nothing was
// left pending, the counted rows written. False, rolled back and with pErro when it was refused.
bool ConfirmaTransf_GravarConferencia(TIBCConnection& pConexao, const TConfirmaTransfDoc& pDoc,
                                      const std::vector<TConfirmaTransfContado>& pLinhas, bool pSemPendencia,
                                      std::string& pErro);

} // namespace estoque
