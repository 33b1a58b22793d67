// uFramePedi01TranspRegras.h - the transport data of one order (PEDI01TRANSP): the carrier code checked against
// the suppliers' file, the row written or deleted and its audit rows, inside the caller's transaction. No widget:
// the frame TFramePedi01Transp reads its fields and calls these.
#pragma once
#include "plataforma/dados/ibc.h"
#include <string>

namespace estoque {

// The carrier code and plate as the frame shows them.
struct TPedi01TranspDados {
    std::string CodTransp;
    std::string Placa;
};

enum class TTransportadorConferido { Aceito, NaoCadastrado, NaoTransportadora };

// The code left-padded with "0" to 6 characters, looked up bound in FORN01: a carrier is an expense row (SIGLA "D")
// marked L07 = 1. Accepted: pCodForn and pNome take its CODFORN and NOME. Refused: pMensagem takes the text to show.
TTransportadorConferido Pedi01Transp_Conferir(TIBCConnection& pConexao, const std::string& pCodigo,
                                              std::string& pCodForn, std::string& pNome, std::string& pMensagem);

// Something to write: the fields differ from the loaded values.
bool Pedi01Transp_Mudou(const TPedi01TranspDados& pAtual, const TPedi01TranspDados& pCarregado);

// Both blank: the order's row deleted; otherwise updated or inserted on PEDIDO with an empty field as NULL.
bool Pedi01Transp_Gravar(TIBCQuery& pQuery, const std::string& pPedido, const TPedi01TranspDados& pAtual);
// The audit rows of that write against the loaded values: a delete row, an insert row when nothing was loaded, or
// the change rows of "CodTransp" then "Placa" (the second only after the first succeeded).
bool Pedi01Transp_Auditar(TIBCQuery& pQuery, const std::string& pPedido, const TPedi01TranspDados& pAtual,
                          const TPedi01TranspDados& pCarregado);

// Unchanged: nothing written, true. Otherwise the write and its audit inside the caller's transaction (joined when
// active; started and committed here when not): true only when both succeeded.
bool Pedi01Transp_Salvar(TIBCTransaction& pTransacao, const std::string& pPedido, const TPedi01TranspDados& pAtual,
                         const TPedi01TranspDados& pCarregado);

} // namespace estoque
