// uEncomendasJuxPedido.h - what the orders screen writes and reads of a stored pre-sale order: its open-on-a-terminal
// mark, its header when it is re-opened, and its cancellation. No widget: the screen shows the answers.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>

namespace shell {
class TDmPedido;
}

namespace encomendas {

// The header of an order read for re-opening (the screen's QPlaca); dates without a value are the day after the
// working date, a missing customer campaign -1.
struct TEncomendaCabecalho {
    std::string Pedido, CodForn, Clie01Nome, Obsp1, Vendedor, NomeVend, Condicao, Tpg, NumNota, CodAces;
    std::string EntrEndereco, EntrContato, EntrFone;
    TDateTime Dta_Proc = 0, Dta_Producao = 0;
    Currency Desconto, Frete;  // the discount carries the freight
    Currency EntrQtDiaria, EntrKm, EntrTaxaEntrega;
    int CliePromoId = -1;
};

enum class TEncomendaAbertura {
    Aberta,        // loaded and marked open by this terminal
    NaoExiste,     // no pre-sale order of that number: a new order, silently
    NaoLiberada,   // the mark another terminal left could not be cleared
    NaoEncontrada, // the order may not be re-opened (CODACES other than "A" and "L")
    NaoCarregada,  // its items did not load: what loaded is gone, the order is not marked
    NaoMarcada,    // loaded, but the open mark could not be written
};

// The screen's message for an outcome; empty when it shows none.
std::string EncomendaAbertura_Mensagem(TEncomendaAbertura pResultado);

enum class TEncomendaCancelamento {
    Cancelada,
    NaoEncontrada, // no pre-sale order of that number
    NaoMarcada,    // its open mark could not be written: nothing asked
    Recusada,      // the supervisor refused or gave up
    Falhou,        // the cancellation service answered false (it showed why)
};

std::string EncomendaCancelamento_Mensagem(TEncomendaCancelamento pResultado);

// The supervisor's question of a cancellation (the text of its confirmation).
std::string EncomendaCancelamento_Pergunta(const std::string& pPedido);

class TEncomendasJuxPedido {
public:
    TEncomendasJuxPedido(TIBCConnection& pBanco, shell::TDmPedido& pDmPedido);

    // The open mark (PEDI01.DESC2) set or cleared and committed at once in a transaction of its own; false when
    // it was not written. pFecharNoErro off: a failed write is reported without ending the program.
    bool Marcar(const std::string& pPedido, bool pAbrir, bool pFecharNoErro = true);

    // The header of the pre-sale order (TIPO "B"); false when there is none or the read failed.
    bool CabecalhoLer(const std::string& pPedido, TDateTime pDataHoje, TEncomendaCabecalho& pCabecalho);

    // Re-opens the order: a mark left by another terminal is taken over (cleared first), the header read and
    // handed to pCabecalhoLido, the items loaded by pCarregar and then the order marked open. pCabecalho holds the
    // header whenever it was read.
    TEncomendaAbertura Abrir(const std::string& pPedido, TDateTime pDataHoje,
                             const std::function<void(const TEncomendaCabecalho&)>& pCabecalhoLido,
                             const std::function<bool(const std::string&)>& pCarregar,
                             TEncomendaCabecalho& pCabecalho);

    // The supervisor's consent: true with the authorising user's code.
    std::function<bool(const std::string& pTexto, std::string& pUsuario)> Autorizar;
    // The whole cancellation of the order under the authorising user; true when done.
    std::function<bool(const std::string& pUsuario, const std::string& pPedido)> CancelarVendaTotal;

    // Cancels the chosen order: marked open while the supervisor is asked and the order cancelled; the mark is
    // cleared again whatever happened after it was set.
    TEncomendaCancelamento Cancelar(const std::string& pPedido);

private:
    TIBCConnection& m_banco;
    shell::TDmPedido& m_dmPedido;
};

} // namespace encomendas
