// uEncomendasJuxRegras.h - the orders screen's rules that need no database: its kinds, what the order closing
// screen is handed, what a closing's result does to the screen, the product field's modes and the Esc key.
#pragma once
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Graphics.h"
#include <functional>
#include <string>
#include <vector>

namespace encomendas {

// The title word of a screen kind ("Pré-venda", "Locação"); false for any other kind.
bool EncomendasJux_TelaNome(const std::string& pTipoTela, std::string& pNome);

// What the screen holds when the order goes to its closing.
struct TEncomendasJuxOrigem {
    std::string pForm_TipoTela;
    bool vFrmWebPedirAutorizacao = false;
    std::string vCodUsr_DescNoItem, vUnificarPedido, vComanda;
    std::string Vendedor, VendedorNome, CodClie, ClienteNome;  // the counter panel's fields
    std::string vAbertoPedido, vAbertoObsp1, vAbertoCondicao, vAbertoTpg;
    Currency TotalDoCupomSoNormal, TotalDoCupom, vAbertoDesconto, vAbertoFrete;
    TDateTime vAbertoDta_Proc = 0, vAbertoDta_Producao = 0;
    Currency vAbertoEntrQtDiaria, vAbertoEntrKm, vAbertoEntrTaxaEntrega;
    std::string vAbertoEntrEndereco, vAbertoEntrContato, vAbertoEntrFone;
    int vAbertoCliePromoId = -1;
};

// The closing screen's inputs: on a scale station (pBalanca) or in a restaurant store (pRestaurante) the order is
// the table tab's, of the default customer and condition, and a scale station's seller is "0001".
TFecharEncomendasJuxEntrada EncomendasJux_FechamentoEntrada(const TEncomendasJuxOrigem& pOrigem, bool pBalanca,
                                                             bool pRestaurante);

// What the closing's modal result does to the screen.
struct TEncomendasJuxFechamentoFim {
    bool Reiniciar = false;          // the order left: identification asked, screen reset
    std::string PainelProduto;       // shown in the product panel after the reset
    bool FecharComOk = false;        // the order came from another screen: close with OK, pAbrirDescModif set
};

// Only a closing that saved (OK) ends the order on screen; on a scale station or in a restaurant store, whose
// closing confirms itself, a save that failed keeps the order instead of dropping it.
TEncomendasJuxFechamentoFim EncomendasJux_FechamentoFim(int pModalResult, bool pBalanca, bool pRestaurante,
                                                        bool pVeioDeOutraTela);

// The width of the description column that makes the columns (pLarguras, the description's among them at
// pDescricao) fill the list's width pLista: in steps of 10 while more than 10 apart, then of 1; narrowed no further
// once it is 150 or less.
int EncomendasJux_LarguraDescricao(const std::vector<int>& pLarguras, int pDescricao, int pLista);

// The product field's mode for the next item.
enum class TEncomendasJuxModo { Normal, Troca, Brinde };
// Return mode only where exchanges are allowed (neither the simplified screen nor the store's customer returns).
bool EncomendasJux_TrocaPermitida(bool pTelaSimplificada, bool pDevolucaoDeCliente);
// Background and font of the product field in a mode; Normal answers the colours saved at creation.
void EncomendasJux_ModoCores(TEncomendasJuxModo pModo, TColor pCorNormal, TColor pFonteNormal, TColor& pCor,
                             TColor& pFonte);

// Esc with the station's ESC_PDV: discards the order on screen at once when the list is empty, else after the
// question "Cancelar pedido?" (pConfirmar); false when Esc does nothing.
bool EncomendasJux_EscDescarta(bool pEscPdv, int pItens, const std::function<bool()>& pConfirmar);

} // namespace encomendas
