// uRelatVendasPorTipoDeDoc.h - the report form of a period's sales by payment document: the movement spread over
// the months of the installments, the card sales by brand, by acquirer with its rates and, for two company
// profiles, by payment condition. Never shown: the day summary and the period selection fill it through its
// openers and print its QuickReports in their composite reports. Its cash pages are declared here and filled
// elsewhere.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace relatorios {

// The column a card-by-condition row goes to: its label ("a vista", "Mult.", "<n> X" or empty) and the first of
// the seven columns whose label is that one or still empty (which then takes it); -1 when none is free, and the
// row adds to no column.
int RelatVendasPorTipoDeDoc_ColunaDaCondicao(std::string (&pRotulos)[7], int pPagto, int pInt1);

// What the movement and brand pages print for a description: the value followed by dots, cut to 18 characters,
// and ":".
std::string RelatVendasPorTipoDeDoc_Pontilhado(const std::string& pTexto);

// The statements of the sales pages and their bound values: the movement, brand and payment-condition pages over
// the day reports' sales, the acquirer page over finished sales, and the rate registry of the ticked stores.
struct TRelatVendasPorTipoDeDocSql {
    std::string Movimento, Bandeira, Taxas, Adquirente, Condicao;
    core::TSqlParametros ParametrosVendas, ParametrosFinalizadas, ParametrosTaxas;
};
TRelatVendasPorTipoDeDocSql RelatVendasPorTipoDeDoc_Comandos(TDateTime pDataI, TDateTime pDataF,
                                                             const std::vector<int>& pGrupoLojas,
                                                             const std::vector<std::string>& pLojas,
                                                             const std::string& pOperador,
                                                             const std::vector<std::string>& pFiltroTipo_Doc);

class TRelatVendasPorTipoDeDoc : public TForm {
public:
    explicit TRelatVendasPorTipoDeDoc(TComponent* AOwner);
    ~TRelatVendasPorTipoDeDoc() override;

    std::string vQryInicial_Vales;       // the voucher query as designed
    bool vMostrarFundoDeCaixa = false;   // the cash balance shows the cash float lines
    bool vMovi01Mostrar = false;         // customer returns print with their items

    Currency vGetTotalVendas;            // the movement by payment document
    Currency vGetTotalVndDnh;            // of it, documents of kind 1 (cash)
    Currency vGetTotalVndCart;           // kind 4 (card through TEF)
    Currency vGetTotalVndPos;            // kind 3 (card on a stand-alone POS)
    Currency vGetTotalFundoCaixa, vGetTotalFundoCaixaTransp, vGetTotalSuprimento, vGetTotalSangria, vGetTotalVales,
        vGetTotalRece01_Recebido, vGetTotalDepositoDnh, vGetTotalDepositoChq, vGetTotalDeposito;

    TIBCQuery QVendasPorTipoDeDoc;
    TClientDataSet cdsVendaPorBandeiraCartao;
    TClientDataSet cdsCadAdquirenteTaxas;
    TClientDataSet cdsVendaDeCartaoPorAdquirente;
    TIBCQuery QVendasPorTipoDeDoc_CartPorCond;
    TClientDataSet CdsVendasPorTipoDeDoc_CartPorCond;
    TIBCQuery QVales;

    TQuickRep* QuickRep1 = nullptr;           // movement
    TQuickRep* qrVendaPorBandeira = nullptr;  // card by brand
    TQuickRep* QuickRep2 = nullptr;           // card by acquirer
    TQuickRep* QuickRep4 = nullptr;           // card by payment condition

    // The movement page's labels and expressions the openers and the large font touch.
    TQRLabel* QRLabelTituloMovimento = nullptr;
    TQRLabel* QRLabelMes[8] = {};
    TQRDBText* QRDBTextMovimento[9] = {};
    TQRLabel* QRLabelTotalGeral = nullptr;
    TQRExpr* QRExprMovimento[8] = {};
    // The payment-condition page's title, captions, data texts and sums.
    TQRLabel* QRLabelTituloCond = nullptr;
    TQRLabel* QRLabelCond[7] = {};
    TQRDBText* QRDBTextCond[7] = {};
    TQRExpr* QRExprCond[7] = {};

    void FormCreate();

    // Fills the four sales pages and the four sales totals for the period (days, without their times), the
    // stores ticked (else the store groups), the operator (empty: every one) and the payment documents (none:
    // all). Always true: a page whose query failed stays empty, the failure reported.
    bool AbrirQryResumo_Novo(TDateTime pDataI, TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                             const std::vector<std::string>& pLojas, const std::string& pOperador,
                             const std::vector<std::string>& pFiltroTipo_Doc);
    // The same without store groups.
    bool AbrirQryResumo_Old(TDateTime pDataI, TDateTime pDataF, const std::vector<std::string>& pLoja,
                            const std::string& pOperador, const std::vector<std::string>& pFiltroTipo_Doc);
    // The movement page in its larger print.
    void QuickRep1_FontGrande();

private:
    void MontarMovimento();
    void MontarBandeira();
    void MontarAdquirente();
    void MontarCondicao();
    // Each page from its statement and values (RelatVendasPorTipoDeDoc_Comandos).
    void AbrirMovimento(const std::string& pSql, const core::TSqlParametros& pParametros);
    void AbrirBandeira(TIBCQuery& pTrabalho, const std::string& pSql, const core::TSqlParametros& pParametros);
    void AbrirAdquirente(TIBCQuery& pTrabalho, const std::string& pSqlTaxas,
                         const core::TSqlParametros& pParametrosTaxas, const std::string& pSql,
                         const core::TSqlParametros& pParametros);
    void AbrirCondicao(const std::string& pSql, const core::TSqlParametros& pParametros);
};

} // namespace relatorios
