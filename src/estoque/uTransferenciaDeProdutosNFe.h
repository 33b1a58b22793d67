// uTransferenciaDeProdutosNFe.h - the NF-e of a transfer without the screen: the checks of its items before it is
// issued, the station's store, whether the final value is asked, and the issue itself in its order (both stores'
// registrations, the note number, the NOTA01 row, then the document built, signed, sent and stored).
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include <string>
#include <vector>

class TForm;

namespace estoque {

inline constexpr const char* cMsgTransfNFeSemPedido = "Você deve primeiro selecionar um pedido !";
inline constexpr const char* cMsgTransfNFeOutraLoja =
    "Você deve está conectado a na loja para qual deseja emitir a nota!";
inline constexpr const char* cMsgTransfNFeConfirmar = "Deseja gerar nota fiscal?";
inline constexpr core::TCaixa cCaixaTransfNFeConfirmar{400, 220};

// One row of the item list as the check reads it.
struct TTransfNFeItem {
    std::string CodProd, Ncm, NcmCest, Cst, Cfop;
    bool AliqIcmsNula = false;
};

// The rows of the item list (cdsMovi01) in its order; the list is left on its first row.
std::vector<TTransfNFeItem> TransfNFe_ItensDaLista(TDataSet& pLista);

// The report of the items that cannot go into the document, one block per product, the CEST hint when a CEST is
// missing; empty when every item is complete.
std::string TransfNFe_ProblemasDosItens(const std::vector<TTransfNFeItem>& pItens);

// The origin store (blanks around it ignored) is the station's store: only there its note is numbered.
bool TransfNFe_LojaDaEstacao(const std::string& pLojaOrigem);

// The final value is asked (the simulated discount on and a total above 0); else the plain confirmation.
bool TransfNFe_PedeValorFinal(Currency pTotal);

// Both stores' registrations accepted (each with its own messages), the next note number of the origin store
// drawn and the transfer's NOTA01 row written (the refusal told through pPerguntas), then the NF-e built, signed,
// sent and stored over pForm. False at the first step that refused; what was written before it stays for the
// administration to resolve or delete.
bool TransfNFe_Emitir(core::TPerguntas& pPerguntas, TForm* pForm, const std::string& pPedido,
                      const std::string& pLojaOrigem, const std::string& pLojaDestino);

} // namespace estoque
