// ResumoConsignado.h - the consignment summary: the consignment orders of the period with their customer, values
// and status ("Devolvido" once settled, else "Pendente") and, under each, its consigned items with the quantities
// consigned, returned and sold; optionally grouped by seller. Plain class: the monthly summary screen reads its
// controls into the choice, shows the messages and previews the report.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace relatorios {

// What the screen hands the summary.
struct TResumoConsignadoFiltro {
    TDateTime Data1 = 0, Data2 = 0;      // both days inclusive
    std::vector<std::string> Lojas;      // ticked stores; none: every store
    std::vector<std::string> Clientes;   // ticked customers; none: every customer
    bool Devolvido = false, Pendente = true;  // the status boxes
    bool AgruparPorVendedor = false;
};

// The status condition on the orders of p: both boxes none, "Devolvido" the settled ones, "Pendente" the others,
// neither a condition no row satisfies.
std::string ResumoConsignado_CondicaoStatus(bool pDevolvido, bool pPendente);

// The orders and their items, the same bound values for both.
struct TResumoConsignadoSql {
    std::string Pedidos, Itens;
    core::TSqlParametros Parametros;
};
TResumoConsignadoSql ResumoConsignado_Comandos(const TResumoConsignadoFiltro& pFiltro);

// "Devolvido" for a settled order (access code "F"), else "Pendente".
std::string ResumoConsignado_Status(const std::string& pCodAces);
// The customer's CNPJ when there is one, else the CPF.
std::string ResumoConsignado_CnpjCpf(const std::string& pCgc, const std::string& pCpf);

// What the layouts of the consignment summary and the account analysis share of the monthly summary's headings.
// "<start> até <end> - Loja(s) <store display>", or "- TODAS AS LOJAS" when the display is blank.
std::string ResumoMensal_PeriodoELojas(TDateTime pData1, TDateTime pData2, const std::string& pLojaTitulo);
// The page header band: the company block of the store *pLoja names (read as it prints), the title label it
// answers, the page number and the print date and time.
TQRLabel* ResumoMensal_Cabecalho(TComponent* pDono, TQuickRep* pRelatorio, const std::string* pLoja, int pAltura);
// The date field of the dataset as "dd/mm/yyyy - <weekday name>".
TQRDBText* ResumoMensal_CampoData(TComponent* pDono, TQRCustomBand* pBanda, TDataSet* pDados, int pX, int pLargura,
                                  int pFonte);

class TResumoConsignado : public TComponent {
public:
    explicit TResumoConsignado(TComponent* AOwner);
    ~TResumoConsignado() override;

    TClientDataSet cdsConsignado;      // one row per order
    TClientDataSet cdsConsignadoItem;  // one row per consigned item

    TQuickRep* QuickRep5 = nullptr;    // A4 portrait, the items under each order
    TQRLabel* QRLblTitulo = nullptr;
    TQRGroup* QRGroupVendedor = nullptr;
    TQRBand* QRBandRodapeVendedor = nullptr;

    // The item totals of the order being printed.
    double vConsTotalConsignado = 0, vConsTotalDevolvido = 0, vConsTotalVendido = 0;

    // Set by the screen before a run: the store display (empty: "TODAS AS LOJAS") and the store of the company
    // block.
    std::string vLojaTitulo, vLojaCabecalho;

    // Both tables filled, the title set and the items filtered to the first order; false when no order matches
    // (the tables are then empty).
    bool Gerar(TIBCConnection& pConexao, const TResumoConsignadoFiltro& pFiltro);
    // The items of the current order only.
    void FiltrarItens();

private:
    void MontarQuickRep5();
    void cdsConsignadoBeforePost(TDataSet& d);
    void cdsConsignadoItemBeforePost(TDataSet& d);
    bool PedidoDevolvido();

    bool vAgrupar = false;
    Currency vGrupoBruto, vGrupoDesconto, vGrupoLiquido;
};

} // namespace relatorios
