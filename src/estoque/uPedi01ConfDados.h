// uPedi01ConfDados.h - the goods conference's reads and writes: the lines of the orders, the barcode look-up, the
// stored counts (Movi01_Conf) and the transfer made from a counted pre-transfer. Order numbers and codes are
// always bound.
#pragma once
#include "core/bibliotecaTransacao.h"
#include "estoque/uPedi01ConfRegras.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace estoque {

// The table Movi01_Conf exists.
bool Pedi01Conf_TabelaExiste(TIBCConnection& pConexao);

// Empties the lines and loads those of the orders for the kind. Raises EPedi01Conf "Tipo de movimentação não
// programado!" for a kind without lines; false when the read failed (already reported).
bool Pedi01Conf_Carregar(TIBCConnection& pConexao, const std::vector<std::string>& pPedidos,
                         TPedi01ConfRegras& pRegras);

// The products and sizes of a barcode: QTDA01 first, the related barcodes (DEVI01) when it has none.
std::vector<TPedi01ConfCodigo> Pedi01Conf_BuscarCodBarra(TIBCConnection& pConexao, const std::string& pCodBarra);

// Who counts, and what the transfer made from a pre-transfer carries.
struct TPedi01ConfSessao {
    int CodUsr = 0;
    TDateTime DataHoje = 0;
    TDateTime Agora = 0;       // the transfer's time ("HH:MM" in Cpf)
    std::string ModoPrograma;  // vModoPrograma
    std::string Versao;        // vVersao
    bool ConfTransf = false;   // CONF_TRANSF: the destination confirms later
};

// The end of "&OK".
struct TPedi01ConfGravacao {
    bool Gravado = false;
    std::vector<std::string> Pedidos;  // the orders stored, or the transfer created
    std::string Mensagem;              // "Importação foi concluído com sucesso!" / "Verificação foi concluída!"
};

// "&OK" of a kind that writes: every order of the list stored (or, for Tp3ImportarPreTransf, the transfer made)
// in one transaction, committed only when every order was stored; otherwise nothing stays. A lost commit answer
// is settled by reading the rows back.
TPedi01ConfGravacao Pedi01Conf_Gravar(TIBCConnection& pConexao, const std::vector<std::string>& pPedidos,
                                      TPedi01ConfRegras& pRegras, const TPedi01ConfSessao& pSessao);

// The counts of one order inside the caller's transaction: its rows deleted, the lines of the order written
// again. False when a statement failed (reported); the caller rolls back.
bool Pedi01Conf_GravarMovi01Conf(TIBCQuery& pQuery, const std::string& pPedido, TPedi01ConfRegras& pRegras,
                                 const TPedi01ConfSessao& pSessao);
// The transfer of the counted lines of the pre-transfer, inside the caller's transaction; pNovo takes its number.
// Without CONF_TRANSF each item also enters the destination at once, on the destination's lot of the same number.
bool Pedi01Conf_GerarTransferencia(core::TTransacaoEscopo& pEscopo, const std::string& pPedido,
                                   TPedi01ConfRegras& pRegras, const TPedi01ConfSessao& pSessao, std::string& pNovo);

} // namespace estoque
