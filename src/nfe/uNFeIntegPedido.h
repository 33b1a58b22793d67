// uNFeIntegPedido.h - an order's NF-e (model 55): the saved order loaded (PEDI01 with its store and recipient,
// referenced documents, carrier), its operation classified, and the header groups ide, emit, dest, NFref and
// autXML of one new document filled in the component; then its items (product data, CFOP, the shares of
// freight, discount and other expenses, their taxes) and the totals, transport, billing, payments and texts
// that close it, with the order marked as invoiced.
#pragma once
#include "nfe/uNFeServico.h"
#include "nfe/uNFeIntegTextos.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "shell/uPedi01TipoOpr.h"
#include <functional>
#include <optional>
#include <string>

namespace nfe {

using shell::TPedi01TipoOpr;

// PEDI01.Tipo as an operation kind: "K" with the access code "F" is the return of a consignment; "B", "7" and
// any other kind have none.
TPedi01TipoOpr NFeInteg_TipoOpr(const std::string& pTipo, const std::string& pCodAces);
// The kinds that carry an NF-e.
bool NFeInteg_TipoProgramado(const std::string& pTipo);
// The header query of the order (:PEDIDO, and :HORA in preview); false for a kind without an NF-e.
bool NFeInteg_PedidoSql(const std::string& pTipo, bool pPrevia, std::string& pSql);
// The carrier of the order (:PEDIDO) with its data from FORN01.
std::string NFeInteg_TranspSql();
// The store's tax regime (CRT) as the layout writes it: "1", "2", "3"; "3" for a store without one.
std::string NFeInteg_LojaCrt(const std::string& pLoja);

// The item query (:PEDIDO, :LOJA, :TIPO unless pTiposB1, :CODUF, :UF, :DENTRO): one row per MOVI01 row of the
// order with its product, NCM, margin, FCP and lot; pTiposB1 reads the kinds "B" and "1" together, pPorDescricao
// sorts by description before product and variant.
std::string NFeInteg_ItensSql(bool pTiposB1, bool pPorDescricao);
// The GTIN of a comma-separated list of codes: the first one with a right check digit, 8, 12 or 13 characters
// and a GS1 prefix; empty when none.
std::string NFeInteg_EanValido(const std::string& pListaCodBarra);
// The order's installments (:PEDIDO) with their payment document's description and kind.
std::string NFeInteg_ParcelasSql();

// The station setting that holds the technical responsible's CSRT (kept scrambled); it enters only hashCSRT.
inline constexpr const char* kNFeInteg_CsrtValor = "NFe_RespTecCsrt";

// What the document asks of the fiscal subsystem, which sits above this one: the software-house identity and
// the PAF-ECF MD5. Unset: empty.
struct TNFeIntegGanchos {
    std::function<std::string()> SoftwareHouse_Cnpj, SoftwareHouse_Telefone, SoftwareHouse_RespTecContato,
        SoftwareHouse_Email, PafEcf_Md5;
};
extern TNFeIntegGanchos vNFeIntegGanchos;

// The import declaration of the page the header shows for an import CFOP.
struct TNFeIntegDeclImportacao {
    bool Informar = false;  // cbInformarDI
    std::string nDI, xLocDesemb, UFDesemb, cExportador;
    TDateTime dDI = 0, dDesemb = 0;
    Currency VlBcII;  // EdtVl_Bc_II: the import-duty base of the whole document
};

// One item of the item query as the builder works it out. Quantities, unit prices (the layout gives them more
// places), rates and weights are floating; amounts are money.
struct TNFeIntegItem {
    // From the query (quantity, price and base through the simulated discount).
    std::string CodForn, cProd, CodProd, Numero, ListaCodBarra, Dtecc, Ncm, Descr, Refe, Un, cProdANVISA, Cest;
    std::string Cfop, Cst, nLote;
    double Qtdade = 0, Preco = 0;
    Currency Desconto, VlBc, VlIcms, VlIpi, VlBcIcmsSt, VlIcmsSt, VlBcPisCofins, VlPis, VlCofins;
    double AliqIcms = 0, AliqIpi = 0, AliqSt = 0, AliqPis = 0, AliqCofins = 0, ProdIpi = 0, Icms = 0, Mva = 0;
    double Fcp = 0, IcmRecucao = 0;
    // MOVI01.ALIQ_OUTROS: a rate on the item's value; of kinds "6" and "n" the item's other expenses.
    double AliqOutros = 0;
    Currency OutrasDoItem;
    double Promatac = 0, PesoLiq = 0;  // gross and net weight of one unit
    TDateTime dFab = 0, dVal = 0;
    // Worked out.
    bool Servico = false;
    std::string Origem = "0", Codigo;  // the CST (CSOSN) without its origin
    std::string CfopItem;
    Currency vProd, Frete, DescontoRateio, Outras;
    double pICMS = 0, pST = 0, pIPI = 0, Efetiva = 0, Fracao = 0;
    Currency vBC, vICMS, vBCST, vICMSST, vFCP, vFCPST;
    bool Recalcular = false;
};

// What the item loop gathers beside the document's totals, which the fiscal model adds up from the items.
struct TNFeIntegTotais {
    Currency vCredSN;                     // the Simples ICMS credit of the items
    double PesoBruto = 0, PesoLiquido = 0;  // kilograms
    bool Cst40 = false, Csosn101 = false, Csosn102 = false, Csosn202 = false, Csosn500 = false;
};

// The building state of one NF-e, overwritten by each build; the form holds it, tests build without it.
class TNFeIntegPedido {
public:
    TNFeIntegPedido();
    virtual ~TNFeIntegPedido();
    TNFeIntegPedido(const TNFeIntegPedido&) = delete;
    TNFeIntegPedido& operator=(const TNFeIntegPedido&) = delete;

    std::string vTipoPedido;                 // PEDI01.Tipo
    TPedi01TipoOpr vTipoOpr = shell::TTipoNenhum;
    std::string vPedidoOrigem;               // source order whose documents are referenced
    std::string vXPed;                       // customer's order number
    std::string vLoja;
    std::string vCFOP;                       // empty for consignments
    std::string vPedidoOBS;
    Currency c_bruto;                        // products total, the base of every apportionment
    bool vPessoaJuridica = false;
    bool vDentroDoEstado = false;
    std::string vUF_Dest;
    bool vDiferencialDeAliquota = false;
    Currency vDescontoSimulado;
    double vDescontoSimuladoPerc = 0;        // 6 decimals
    int vDescontoSimuladoPor = 0;            // 0 off the quantity, 1 off the price
    std::string TmpC_codarea;                // PEDI01.CODAREA of special operations
    std::string vMsgNFe_MovDeOlhoNoImposto;  // approximate-tax sentence of sales

    // Pedido (10), Tipo (1), Nf (10), Nfe_Chave (44), Emissao (date), Numero (10), Modelo (10), Serie (10).
    TVirtualTable Pedi01_PedidoOrigem;
    // Pedido, CodTransp, Placa and the carrier's lkTransp_ name, CPF/CNPJ, IE, CEP, address, district, city, UF.
    TVirtualTable cdsPedi01Transp;

    // On the main connection when they have none: the order row (kept open for the later steps), sums, items.
    TIBCQuery QryConsulta1, QryConsultaDiversas, QryConsultaItem1;

    // Header values of the last build, for the later steps.
    std::string vNatOp;
    std::string vUF_Loja;
    int vSerie = 1;
    int vNumero = 0;
    TDateTime vDataSaida = 0;
    dfe::TpcnTipoNFe vTpNF = dfe::tnSaida;
    dfe::TpcnFinalidadeNFe vFinNFe = dfe::fnNormal;

    // Loads the order pPedido of store pLoja into pQuery (the form's QryConsulta1) and fills the header of a new
    // document of pACBrNFe; pPrevia builds a document only to be shown. False, with the message shown, when the
    // kind carries no NF-e or its direction is not defined; nothing is then added to the component.
    bool NFeInteg_PedidoCarregar(TForm* pForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery, const std::string& pLoja,
                                 const std::string& pPedido, bool pPrevia);

    // The carrier of the order into cdsPedi01Transp (emptied first), when PEDI01TRANSP exists.
    void NFeInteg_TranspCarregar(TForm* pForm, const std::string& pPedido);
    // The simulated discount of kinds "1", "B", "3" (vDescontoSimulado, its rate and mode); pBruto is the base.
    void NFeInteg_DescontoSimuladoLer(const std::string& pPedido, const std::string& pLoja, const std::string& pTipo,
                                      Currency pBruto);
    // A MOVI01 row's quantity, price and ICMS base through the simulated discount.
    void NFeInteg_DescontoSimuladoAplicar(double& pQtdade, double& pPreco, Currency& pVlBc) const;
    // Sum of quantity x price, rounded to cents per row, of the order's rows of its kind in its store.
    Currency NFeInteg_TotalProdutos(const std::string& pPedido, const std::string& pLoja, const std::string& pTipo);
    // The groups ide, emit, dest, NFref and autXML of a new document added to pACBrNFe; true when filled.
    bool NFeInteg_CabecalhoPreencher(TForm* pForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery);

    // The items, totals, transport, payments and texts of the document the header began (QryConsulta1 open on
    // the order row), then, outside preview, the totals in NOTA01 and the order marked as invoiced. True when
    // the document is complete and may be sent; false leaves it unsent (a refused approximate tax, a payment
    // that could not be added, a rate without a row in force: the message is shown).
    bool NFeInteg_ItensGerar(TForm* pForm, TACBrNFe& pACBrNFe, bool pPessoaJuridica, const std::string& pPedido,
                             const std::string& pLoja, const std::string& pCFOP, const std::string& pPedidoOBS,
                             Currency pBruto, bool pPrevia, const std::string& pTextoExtra);
    // One det group (product and taxes) of the item; pUltimo takes the rest of every share.
    bool NFeInteg_ItemPreencher(TForm* pForm, dfe::TNFe& pNFe, TNFeIntegItem& pItem, bool pUltimo);
    // The item's other expenses (without freight).
    Currency NFeInteg_OutrasDespesas(const TNFeIntegItem& pItem, bool pUltimo);
    // The reduced base of a CST "20" item with an effective rate; true when it set the base.
    bool NFeInteg_BaseIcmsReduzida(TNFeIntegItem& pItem);
    // FCP and FCP-ST of the item at the NCM's rate; written into its ICMS group (and the totals) when they apply.
    void NFeInteg_FcpCalcular(TNFeIntegItem& pItem);
    void NFeInteg_FcpGravar(const dfe::TNFe& pNFe, const TNFeIntegItem& pItem, dfe::TICMS& pIcms);
    bool NFeInteg_DifalAplica(const dfe::TNFe& pNFe, const TNFeIntegItem& pItem) const;
    bool NFeInteg_FcpAplica(const dfe::TNFe& pNFe, const TNFeIntegItem& pItem) const;
    bool NFeInteg_EhDevolucao(const dfe::TNFe& pNFe) const;

    // The services' date in ISSQNtot, transp and ide.indIntermed from the order row; true. The totals are the
    // model's own (dfe::NFe_Totalizar), made after the items.
    bool NFeInteg_TotaisTransporte(TForm* pForm, dfe::TNFe& pNFe, TIBCQuery& pQuery);
    // A duplicate of a trade-bill installment (payment document of kind 6); other documents add nothing. True.
    bool NFeInteg_DuplicataAdicionar(dfe::TNFe& pNFe, int& pContador, const std::string& pDescricao, Currency pValor,
                                     TDateTime pVencimento);
    // A detPag of the installment; a card's kind is the one its TEF answer names (pTipoTransacao), its acquirer
    // the store's (NFeConv_CartaoCredenciadora). True.
    bool NFeInteg_PagamentoAdicionar(dfe::TNFe& pNFe, const std::string& pArea, const std::string& pBandeira,
                                     const std::string& pDescricao, Currency pValor, TDateTime pVencimento,
                                     const std::string& pAutorizacao, const std::string& pTipoTransacao = "");
    // The card's integration by its payment document: 1 integrated, 2 not; 0 not informed.
    int NFeInteg_TipoIntegracao(const std::string& pDescricao) const;
    void NFeInteg_InfAdicionais(dfe::TNFe& pNFe, TIBCQuery& pQuery, const std::string& pTextoExtra);
    void NFeInteg_ExportacaoLocal(dfe::TNFe& pNFe, TIBCQuery& pQuery);

    // The import declaration and the import-duty base; the form reads its page, the plain state vDeclImportacao.
    virtual TNFeIntegDeclImportacao NFeInteg_DeclImportacaoLer() const { return vDeclImportacao; }
    TNFeIntegDeclImportacao vDeclImportacao;

    // Running values of the last build.
    TNFeIntegTotais vTotais;
    // What is left of the order's freight, discount and other expenses to share among the items.
    Currency vFreteRatear, vDescontoRatear, vOutrasRatear;
    Currency vValorVenda;     // products, freight, less the discounts
    Currency vDescontoItens;  // the item discounts of kinds "6" and "n"
    int vItemContador = 0, vItensTotal = 0;
    std::string vDiferencialDeAliquota_OperacaoAno;

protected:
    // The import-declaration page reset (business dates, number and exporter empty) with pInformar as its check
    // box, and shown when pInformar; the form overrides it, the plain state has no page.
    virtual void NFeInteg_DeclImportacaoPedir(bool pInformar);

private:
    bool ItensGerar(TForm* pForm, TACBrNFe& pACBrNFe, bool pPrevia, const std::string& pTextoExtra);
    bool PagamentosPreencher(dfe::TNFe& pNFe, TIBCQuery& pQuery);
    void ItemLer(TDataSet& q, TNFeIntegItem& it) const;
    void ItemImpostos(dfe::TNFe& pNFe, TNFeIntegItem& it, dfe::TDetItem& det);
    double Taxa(const std::string& pTributo, const std::string& pCaso, bool pCasoPadrao = false) const;
    bool Venda() const { return vTipoPedido == "1" || vTipoPedido == "B"; }
    bool Tipo6n() const { return vTipoPedido == "6" || vTipoPedido == "n"; }
    bool Simples() const;

    bool PedidoCarregar(TForm* pForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery, const std::string& pLoja,
                        const std::string& pPedido, bool pPrevia);
    TIBCConnection& Conexao(TIBCQuery& pQuery);
    void PedidoOrigemCarregar(const std::string& pPedido);
    void EmitenteLer(TIBCQuery& q);
    void DestinatarioLer(TIBCQuery& q);

    dfe::TEmit m_emit;
    dfe::TDest m_dest;
    std::string m_ieDest;      // the recipient's cleaned state registration
    std::string m_cnpjDest, m_cpfDest;
    int m_codUfDest = 0;
    // The build's order row values.
    std::string m_area, m_nfceChave, m_regimeDest;
    Currency m_freteTotal, m_descontoTotal, m_outrasTotal;
    TNFeIntegDeclImportacao m_di;
};

} // namespace nfe
