// uFrmEncomendasJux.h - the orders and rental-reservation screen "Encomendas"; its content comes with the orders work.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

namespace encomendas {

class TfrmEncomendasJux;

// What the screen reaches of the sales subsystem beside it; the program's list of subsystems sets it. Unset, the
// screen has none of it.
struct TEncomendasJuxGanchos {
    // The item-discount dialog over the screen's items: true when confirmed and written back (the screen's
    // authorising user, change flag and authorisation request then follow the dialog).
    std::function<bool(TfrmEncomendasJux& pTela)> DescontoItens;
    // Frees the shared full closing screen of the sale, which the screen leaves behind it when it closes.
    std::function<void()> FecharVendaLiberar;
};
TEncomendasJuxGanchos& EncomendasJuxGanchos();

class TfrmEncomendasJux : public TForm {
public:
    explicit TfrmEncomendasJux(TComponent* AOwner);
    ~TfrmEncomendasJux() override;

    // The screen kind, set by the caller before the show ("Encomenda", "LocacaoReserva").
    std::string pForm_TipoTela;
    // The order to re-open at the show (empty: a new order); set when that order was closed with OK.
    std::string pAbrirPedido;
    bool pAbrirDescModif = false;
    // The kind's title word, the order being opened, and the header of the re-opened order (vAbertoPedido empty
    // for a new order).
    std::string vTela_Nome, FPedido;
    std::string vAbertoPedido, vAbertoCodForn, vAbertoClie01Nome, vAbertoObsp1, vAbertoVendedor, vAbertoCondicao,
        vAbertoTpg, vAbertoEntrEndereco, vAbertoEntrContato, vAbertoEntrFone;
    TDateTime vAbertoDta_Proc = 0, vAbertoDta_Producao = 0;
    Currency vAbertoDesconto, vAbertoFrete;  // the discount carries the freight
    Currency vAbertoEntrQtDiaria, vAbertoEntrKm, vAbertoEntrTaxaEntrega;
    int vAbertoCliePromoId = -1;
    // Who authorised the last item discount, a discount changed, an authorisation request accepted: they travel
    // from one opening of the discount dialog to the next until the screen's reset.
    std::string vCodUsrDesc;
    bool vEncomenda_DescModif = false;
    bool vFrmWebPedirAutorizacao = false;
    // The items were typed on the screen by product code: the closing's installments are made again from the
    // condition, not loaded from the order.
    bool bCodProd = false;
    // Sum of the items' maximum discounts (PARAM_DESC_PROD_MAX of each row); the quick closing writes it back
    // rounded to cents.
    Currency TotalDoDescProdMax;

    TSpeedButton* btnDescProd;

    // The screen's reset for a new order.
    void Inicializar();
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    // Re-opens the open pre-sale order pPedido: its open mark taken over, its header into the vAberto fields and
    // the order marked open on this screen. Another kind of order, or none, leaves the screen on a new order.
    void EncomendaAbrir(const std::string& pPedido);
    // Back to a new order: the open mark of a re-opened order released.
    void TelaLimpar();
    // "Desconto": the item-discount dialog of the order.
    void btnDescProdClick(TObject* Sender);

private:
    // The open mark (PEDI01.DESC2) set or cleared in a transaction of its own; false when it was not written.
    bool Pedi01_Marcar(const std::string& pPedido, bool pAbrir);
    // The re-opened order carries this screen's open mark.
    bool m_marcado = false;
};

extern TfrmEncomendasJux* frmEncomendasJux;

// The sums of the discount (with the freight) and of the freight of the orders re-opened since the last show.
extern Currency vPedidosDesconto, vPedidosFrete;

// The screen ("Encomenda") made into frmEncomendasJux when missing and shown modally over pDono on the order
// pPedido; answers pAbrirDescModif. The caller frees it.
bool EncomendasJux_AbrirPedido(TForm* pDono, const std::string& pPedido);

} // namespace encomendas
