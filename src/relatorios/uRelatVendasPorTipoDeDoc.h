// uRelatVendasPorTipoDeDoc.h - the report form of a period's sales by payment document: the movement spread over
// the months of the installments, the card sales by brand, by acquirer with its rates and, for two company
// profiles, by payment condition; and the cash pages: the float, withdrawals and supplies, vouchers, receivables
// received, deposits, customer returns and the cash balance. Never shown: the day summary and the period selection
// fill it through its openers and print its QuickReports in their composite reports.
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

// What the cash balance is computed from: the totals of the openers (and of the daily expenses report) and the
// switches that decide which of them count.
struct TSaldoCaixaEntrada {
    Currency Despesas, Vales, FundoCaixa, FundoCaixaTransp, Suprimento, Sangria, DepositoDnh, DepositoChq;
    Currency VndDnh, VndCart, VndPos, Vendas, Rece01_Recebido;
    bool MostrarFundoDeCaixa = true;          // the report's vMostrarFundoDeCaixa
    bool SomarRece01Pago = false;             // RelFechamentoSomarRece01Pago
    bool ReservarFundoDiaSeguinte = false;    // ReservarFundoDeCaixaParaDiaSeguinte
    bool EmpresaDeduzFundo = false;           // the company profile is ZUV or QUV
};
// The cash balance and the two columns of lines its summary band prints.
struct TSaldoCaixa {
    Currency Dinheiro, DinheiroSemFundo, Outros, TotalEmCaixa;
    std::string Coluna1, Coluna2;
};
TSaldoCaixa RelatVendasPorTipoDeDoc_SaldoCaixa(const TSaldoCaixaEntrada& pEntrada);
// A line of the cash balance: the text padded with dots to 30 characters (cut when longer), ":" and the amount
// (",0.00") padded on the left to 10.
std::string RelatVendasPorTipoDeDoc_LinhaSaldo(const std::string& pTexto, Currency pValor);

class TRelatResumoDiarioDespesas;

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
    TIBCQuery QFundoDeCaixa, QSangria;
    TClientDataSet CdsRece01_Recebido, CdsDeposito, CdsPedi01_Tipo5, CdsMovi01_Tipo5;

    // The daily expenses report whose total the cash balance deducts; set by the screen that owns both (none:
    // no expenses).
    TRelatResumoDiarioDespesas* vRelatDespesas = nullptr;

    TQuickRep* QuickRep1 = nullptr;           // movement
    TQuickRep* qrVendaPorBandeira = nullptr;  // card by brand
    TQuickRep* QuickRep2 = nullptr;           // card by acquirer
    TQuickRep* QuickRep4 = nullptr;           // card by payment condition
    TQuickRep* QrFundoDeCaixa = nullptr;      // cash float
    TQuickRep* QrSangria = nullptr;           // withdrawals and supplies
    TQuickRep* QuickRepVales = nullptr;       // vouchers
    TQuickRep* QuickRepRece01_Recebido = nullptr;  // receivables received
    TQuickRep* QuickRep5 = nullptr;           // deposits
    TQuickRep* QuickRep6 = nullptr;           // customer returns
    TQuickRep* QuickRepVlLiguido = nullptr;   // cash balance
    TQRBand* QRBand6 = nullptr;               // the cash balance's summary band
    TQRLabel* QRLblSaldoColuna1 = nullptr;
    TQRLabel* QRLblSaldoColuna2 = nullptr;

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

    // The cash pages of the period (days, without their times), of the stores ticked (else the store groups) and
    // of the operator (empty: every one); each sets its totals (zero first) and answers whether it found rows.
    // The last three read through the caller's work query pQuery.
    bool AbrirQryFundoDeCaixa(TDateTime pDataI, TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                              const std::vector<std::string>& pLojas, const std::string& pOperador);
    bool AbrirQrySangriaSuprimento(TDateTime pDataI, TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                                   const std::vector<std::string>& pLojas, const std::string& pOperador);
    bool AbrirQryVales(TDateTime pDataI, TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                       const std::vector<std::string>& pLojas, const std::string& pOperador);
    bool AbrirRece01_Recebido(TIBCQuery& pQuery, TDateTime pDataI, TDateTime pDataF,
                              const std::vector<int>& pGrupoLojas, const std::vector<std::string>& pLojas,
                              const std::string& pOperador);
    bool AbrirDeposito(TIBCQuery& pQuery, TDateTime pDataI, TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                       const std::vector<std::string>& pLojas, const std::string& pOperador);
    bool AbrirDevolucaoCliente(TIBCQuery& pQuery, TDateTime pDataI, TDateTime pDataF,
                               const std::vector<int>& pGrupoLojas, const std::vector<std::string>& pLojas,
                               const std::string& pOperador);

    // The cash balance's input as the report holds it now (totals, parameters, company profile).
    TSaldoCaixaEntrada SaldoCaixaEntrada() const;
    // The cash balance's summary band: fills its two columns.
    void QRBand6BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    // The returned items under a customer return: only its own, only with vMovi01Mostrar.
    void QRSubDetail1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);

private:
    void MontarMovimento();
    void MontarBandeira();
    void MontarAdquirente();
    void MontarCondicao();
    void MontarFundoDeCaixa();
    void MontarSangria();
    void MontarVales();
    void MontarRece01_Recebido();
    void MontarDeposito();
    void MontarDevolucao();
    void MontarSaldo();
    // Each page from its statement and values (RelatVendasPorTipoDeDoc_Comandos).
    void AbrirMovimento(const std::string& pSql, const core::TSqlParametros& pParametros);
    void AbrirBandeira(TIBCQuery& pTrabalho, const std::string& pSql, const core::TSqlParametros& pParametros);
    void AbrirAdquirente(TIBCQuery& pTrabalho, const std::string& pSqlTaxas,
                         const core::TSqlParametros& pParametrosTaxas, const std::string& pSql,
                         const core::TSqlParametros& pParametros);
    void AbrirCondicao(const std::string& pSql, const core::TSqlParametros& pParametros);
};

// The report the day summary creates and frees (none while it is closed).
extern TRelatVendasPorTipoDeDoc* RelatVendasPorTipoDeDoc;

} // namespace relatorios
