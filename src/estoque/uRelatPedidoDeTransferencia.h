// uRelatPedidoDeTransferencia.h - the A4 report of one transfer: its header (document, date, stores,
// observation, control number), its items with quantity, price, line total, lot and barcode, and the sums with
// the signature captions. Never shown as a screen: it takes the transfer's data and previews the report.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/DataHora.h"
#include <string>

namespace estoque {

// The header of the transfer as the screen shows it.
struct TRelatPedidoDeTransferenciaCabecalho {
    std::string Pedido;
    TDateTime Data = 0;
    std::string LojaOrigem, NomeOrigem, LojaDestino, NomeDestino;
    std::string Obs;
    std::string Pontual;  // the control number as displayed
};

class TRelatPedidoDeTransferencia {
public:
    explicit TRelatPedidoDeTransferencia(TComponent* pDono);

    // The report's rows: one header row and, in the list's order, one row per item of the screen's list (CODPROD,
    // NUMERO, DESCRICAO, CODBARRA, PCUSTO, Qtdade, PRECO, IDLOTE and the lot's number and dates). Each quantity
    // keeps its decimals, so the line totals and the sums are those of the quantities listed. With pValores false
    // the price, the line totals and their sum do not print.
    void Carregar(const TRelatPedidoDeTransferenciaCabecalho& pCabecalho, TDataSet& pItens, bool pValores);
    // The modal preview.
    void Visualizar();

    // The sums the summary prints.
    double SomaQtdade() const { return vSomaQtdade; }
    double SomaTotal() const { return vSomaTotal; }

    // PEDIDO, DATA, ORIGEM, DESTINO, OBS, PONTUAL.
    TClientDataSet cdsPedido;
    // CodProd, Numero, CodBarra, lkProd01_Descr, Qtdade, PCusto, Preco, IDLOTE, LKQTDA01LOTE_NLOTE,
    // LKQTDA01LOTE_DVAL, LKQTDA01LOTE_DFAB.
    TClientDataSet cdsItensDoPedido;
    TQuickRep* QuickRep1;
    TQRLabel *QRLblEmpresa, *QRLblHora;
    TQRLabel *QRLblPedido, *QRLblData, *QRLblOrigem, *QRLblDestino, *QRLblObs;
    TQRLabel *QRLblPrecoTitulo, *QRLblTotalTitulo;
    TQRDBText* QRDBPreco;
    TQRLabel *QRLblTotalLinha, *QRLblSomaQtdade, *QRLblSomaTotal;
    TQRLabel* QRLabel18;  // "Operador: "
    TQRLabel* QRLabel12;  // "Versão: "

    void QRLabel18Print2(TObject* Sender, std::string& Value);
    void QRLabel12Print(TObject* Sender, std::string& Value);

private:
    double vSomaQtdade = 0, vSomaTotal = 0;
};

} // namespace estoque
