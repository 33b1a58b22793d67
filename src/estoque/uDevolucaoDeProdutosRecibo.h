// uDevolucaoDeProdutosRecibo.h - the A4 receipt of a customer return ("Recibo de troca"), printed from the return
// screen when the return takes no NF-e: the customer, the dates, the returned rows and their totals, and the
// signatures. Never shown as a screen: it reads the return and previews the report.
#pragma once
#include "estoque/uDevolucaoDeProdutos.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>

namespace estoque {

class TDevolucaoDeProdutosRecibo {
public:
    explicit TDevolucaoDeProdutosRecibo(TComponent* pDono);

    // The return's header and customer read, and the rows of pLista (lk_Codigo, Descricao, Qtdade, Preco,
    // PrecoTotal) with a returned quantity copied; false when the return is not found.
    bool Carregar(TIBCConnection& pConexao, const std::string& pPedido, TDataSet& pLista);
    // The modal preview.
    void Visualizar();

    // The title by the order's type.
    void QRLblTituloPrint(TObject* Sender, std::string& Value);
    // The customer's phone formatted.
    void QRDBText67Print(TObject* Sender, std::string& Value);
    // The summary's totals; the discount and net lines only when there is a discount.
    void QRBand5BeforePrint(TQRCustomBand* Sender, bool& PrintBand);

    // The returned rows as printed.
    TClientDataSet cdsItens;
    TQuickRep* QuickRep2;
    TQRLabel *QRLblTitulo, *QRDBText67, *QRLblTotalProdutos, *QRLblDescontos, *QRLblDescontosValor,
        *QRLblLiquido, *QRLblLiquidoValor, *QRLblAssinaturaCliente;
    TQRCustomBand* QRBand5;

    // What was read.
    std::string Pedido, Tipo;
    TDateTime Data = 0;
    Currency Desconto;
    TDevolucaoCliente Cliente;

private:
    Currency SomaDosItens();
};

} // namespace estoque
