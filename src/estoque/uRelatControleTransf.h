// uRelatControleTransf.h - the control report of transfers: per transfer of the period its items sent, in red
// while it is open and in black once received, with the quantity sent. Never shown as a screen: it reads the
// rows and previews the report.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/DataHora.h"
#include <string>

namespace estoque {

// Which transfers: "Abertos", "Baixados" or "Todos".
enum TRelatControleTransfEstado { rcAbertos = 0, rcBaixados = 1, rcTodos = 2 };

struct TRelatControleTransfFiltro {
    TRelatControleTransfEstado Estado = rcTodos;
    std::string LojaOrigem, LojaDestino;  // empty: every store
    TDateTime Data1 = 0, Data2 = 0;
};

class TRelatControleTransf {
public:
    explicit TRelatControleTransf(TComponent* pDono);

    // The rows of the report (one per item "3" of the transfers of the period), bound; true when any.
    bool Carregar(TIBCConnection& pConexao, const TRelatControleTransfFiltro& pFiltro);
    // The modal preview.
    void Visualizar();

    // PEDIDO, QTDADE, CODPROD, DESCR, NUMERO, DATA, LOJA, LOJA_ORIGEM, OBS, OPERADOR, FONE, TIPO, CONDICAO,
    // CONTROLE, LOJA_DESTINO, TOTAL.
    TClientDataSet qaberto;
    TQuickRep* QuickRep1;
    TQRLabel *QRLblPeriodo, *QRLblEmpresa, *QRLblTotal, *QRLblOperador;
    TQRDBText *QRDBCodProd, *QRDBNumero, *QRDBDescr, *QRDBQtdade;

private:
    TDateTime vData1 = 0, vData2 = 0;
    double vTotalPedido = 0;
};

} // namespace estoque
