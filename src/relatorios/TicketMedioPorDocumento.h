// TicketMedioPorDocumento.h - the average ticket per payment-document kind of the monthly summary screen: the
// period's sales grouped by the kind of their installments' documents, with the number of sales, their value and
// the average ticket per kind. An order paid with two kinds counts one sale in each. Plain class: the screen hands
// it its choice, shows its messages and previews its report.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "relatorios/ResumoMensalSql.h"
#include <string>
#include <vector>

namespace relatorios {

// What the screen hands the report: its period, stores and order kinds, and the sellers and payment documents
// ticked (none: every one).
struct TTicketMedioFiltro {
    TResumoMensalFiltro Resumo;
    std::vector<std::string> Vendedores;  // VEND01.VENDEDOR
    std::vector<std::string> TiposDoc;    // TIPO_DOC.CODIGO
};

// The statement in two levels: per (order date, order, installment store, TP_DOC) one sale with its installments,
// then per TP_DOC the sales, installments, value and average ticket. Every value goes into pParametros.
std::string TicketMedio_Sql(const TTicketMedioFiltro& pFiltro, core::TSqlParametros& pParametros);

// The summary's ratio: the value over the sales, 0 without sales.
double TicketMedio_Media(double pVlVenda, int pQtVenda);

class TTicketMedioPorDocumento : public TComponent {
public:
    explicit TTicketMedioPorDocumento(TComponent* AOwner);
    ~TTicketMedioPorDocumento() override;

    // Data, Loja (not filled), TipoDoc, lkTipoDoc_Descricao, lkTipoDoc_Tpdoc, QtVenda, QtParcela, VlVenda,
    // TicketMedio: one row per document kind.
    TClientDataSet cdsTicketMedioPorDocumento;
    TQuickRep* QuickRep6 = nullptr;  // A4 portrait
    TQRLabel* QRLblPeriodo = nullptr;

    // Set by the screen before a run: the store display ("" for every store) and the store of the company block.
    std::string vLojaTitulo, vLojaCabecalho;

    // The rows of the choice read in one read-only transaction on the connection into the table; false when there
    // are none (or the read failed). The table keeps the rows until Esvaziar.
    bool Gerar(TIBCConnection& pConexao, const TTicketMedioFiltro& pFiltro);
    void Esvaziar();

private:
    void MontarQuickRep6();
    void cdsBeforePost(TDataSet& d);
};

} // namespace relatorios
