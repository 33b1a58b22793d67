// uEncomendasJuxBalcao.h - the orders screen's counter panel and table tabs without widgets: the codes as the
// panel writes them back, the customer check, the event period of a rental, the table tab typed and its open
// order, and the texts of a merge. The screen moves the focus and shows the boxes.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <optional>
#include <string>

namespace cadastros {
class TDMMasterClie01;
}

namespace encomendas {

// A seller code as looked up and written back: trimmed, left-padded with "0" to 4 characters.
std::string EncomendasJux_VendedorCodigo(const std::string& pTexto);
// A customer code likewise, to 6 characters.
std::string EncomendasJux_ClienteCodigo(const std::string& pTexto);

// ---- the event period of a rental reservation

enum class TEventoCampo { Nenhum, Inicio, Fim };

struct TEventoPeriodo {
    std::string Mensagem;                   // empty: accepted
    TEventoCampo Campo = TEventoCampo::Nenhum;  // the date that gets the focus
    int Dias = 0;                           // the rental days when accepted (1 for a one-day event)
};

// The dates of the panel (nullopt: no date typed, or none that is a day) against the working date pHoje.
TEventoPeriodo EncomendasJux_EventoVerificar(std::optional<TDateTime> pInicio, std::optional<TDateTime> pFim,
                                            TDateTime pHoje);

// ---- table tabs

// Accepted in the table-tab field: in a restaurant store digits only (and the editing keys).
bool EncomendasJux_ComandaTeclaAceita(char16_t pTecla, bool pRestaurante);
// The tab as it is looked up: trimmed, every leading character up to the first digit from 1 to 9 removed.
std::string EncomendasJux_ComandaNormalizar(const std::string& pTexto);
// The refusal of a tab above the store's number of tables (pQtMesas; 0: no limit), else empty. A tab that is no
// number counts as 0.
std::string EncomendasJux_ComandaLimiteMensagem(const std::string& pComanda, int pQtMesas);
inline constexpr const char* cComandaVazia = "Informe um numero de comanda.";

// The open pre-sale order of a table tab.
struct TComandaPedido {
    std::string Pedido, Vendedor, VendedorNome;
};

// ---- merging another tab's order

inline constexpr const char* cUnificarSegundo = "Não é possível unificar mais de um pedido ao mesmo tempo!";
// The supervisor's question of merging the tab pDeComanda into pParaComanda.
std::string EncomendasJux_UnificarPergunta(const std::string& pDeComanda, const std::string& pParaComanda);

// ---- the customer check

enum class TBalcaoCliente {
    Vazio,          // no code: false, nothing said
    Mesmo,          // the code accepted last: true without a lookup
    NaoEncontrado,  // no active customer of that code
    Recusado,       // overdue receivables and the supervisor refused
    Aceito,
};
inline constexpr const char* cClienteNaoEncontrado = "Cliente não encontrado!";

struct TBalcaoClienteLido {
    std::string Codigo, Nome;  // the padded code and the customer's name (Aceito)
    Currency Atrasado;         // the overdue receivables found
};

// The supervisor's question for a customer with overdue receivables.
std::string EncomendasJux_ClienteAtrasoPergunta(Currency pAtrasado);

class TEncomendasJuxBalcao {
public:
    // The lookups read on pBanco, the customer through pClientes.
    TEncomendasJuxBalcao(TIBCConnection& pBanco, cadastros::TDMMasterClie01& pClientes);

    // The supervisor's consent to the question (right cbGerente); unset: refused.
    std::function<bool(const std::string& pTexto)> Autorizar;

    // The customer check of the code typed against pAntigo (the code accepted when the field was entered or last).
    TBalcaoCliente ClienteVerificar(const std::string& pCodigo, const std::string& pAntigo,
                                    TBalcaoClienteLido& pLido);

    // The open pre-sale order (TIPO "B") of the store's tab, with its seller; false when there is none or the read
    // failed (reported by the SQL routine).
    bool ComandaPedidoLer(const std::string& pLoja, const std::string& pComanda, TComandaPedido& pPedido);

private:
    TIBCConnection& m_banco;
    cadastros::TDMMasterClie01& m_clientes;
};

} // namespace encomendas
