// uNFeIntegPedido.h - an order's NF-e (model 55): the saved order loaded (PEDI01 with its store and recipient,
// referenced documents, carrier), its operation classified, and the header groups ide, emit, dest, NFref and
// autXML of one new document filled in the component. The items, taxes and totals come after it, from the same
// building state.
#pragma once
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFeIntegTextos.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "shell/uPedi01TipoOpr.h"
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
    void NFeInteg_DescontoSimuladoAplicar(double& pQtdade, double& pPreco, double& pVlBc) const;
    // Sum of quantity x price, rounded to cents per row, of the order's rows of its kind in its store.
    Currency NFeInteg_TotalProdutos(const std::string& pPedido, const std::string& pLoja, const std::string& pTipo);
    // The groups ide, emit, dest, NFref and autXML of a new document added to pACBrNFe; true when filled.
    bool NFeInteg_CabecalhoPreencher(TForm* pForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery);

protected:
    // The import-declaration page reset (business dates, number and exporter empty) with pInformar as its check
    // box, and shown when pInformar; the form overrides it, the plain state has no page.
    virtual void NFeInteg_DeclImportacaoPedir(bool pInformar);

private:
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
};

} // namespace nfe
