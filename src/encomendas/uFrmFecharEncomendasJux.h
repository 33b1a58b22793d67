// uFrmFecharEncomendasJux.h - "Fechar encomendas balcão": the closing of a counter order or a rental. The orders
// screen hands it the order (its inputs below) and reads back the modal result and vPedido; what the sale's closing
// reads of it is the net total.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace encomendas {

// The inputs the orders screen sets before the show.
struct TFecharEncomendasJuxEntrada {
    // The screen kind ("Encomenda", "LocacaoReserva", "LocacaoDevolucao").
    std::string pForm_TipoTela;
    bool vFrmWebPedirAutorizacao = false;
    std::string vCodUsuario_Desconto, vUnificarPedido;
    // The open order being closed; empty (or "-") for a new order. After an OK: the saved order's number.
    std::string vPedido;
    std::string vNumNota;  // the table tab
    std::string vVendedor, vVend01Nome;
    std::string vCodForn, vClie01Nome, vObsp1, vCondicao, vPedi01_Tpg;
    Currency vBrutoBcDesc, vBruto, vDesconto, vFrete;
    TDateTime vDta_Proc = 0, vDta_Producao = 0;
    Currency vEntr_QtDiaria, vEntr_Km, vEntr_Taxa_Entrega;
    std::string vEntr_Endereco, vEntr_Contato, vEntr_Fone;
    int vCliePromoId = -1;
};

class TFrmFecharEncomendasJux : public TForm, public TFecharEncomendasJuxEntrada {
public:
    explicit TFrmFecharEncomendasJux(TComponent* AOwner);
    ~TFrmFecharEncomendasJux() override;

    // The seller of the order.
    void SetVend01(const std::string& pVendedor, const std::string& pVend01Nome);
    // Loads the stored order pPedido into the print data; false when it could not be read.
    bool ImprimeCdsAbrir(const std::string& pPedido);
    // Prints the order loaded by ImprimeCdsAbrir; false only when the user gave up the print.
    bool ImprimeEncomendas(const std::string& pPedido);

    TLabel* lblTotalLiquido;
    // "Vr Líquido": the net total the installments of a closed order (other than a quote) must reach.
    TCurrencyEdit* TotalLiquido;
    TButton* btnCancelar;
};

// The single instance while the screen exists (may be absent).
extern TFrmFecharEncomendasJux* FrmFecharEncomendasJux;

} // namespace encomendas
