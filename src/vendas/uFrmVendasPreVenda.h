// uFrmVendasPreVenda.h - the pre-sale side of the sales screen (store switch frmEncomendas): the screen's in-memory
// tables, the header of the open order, the write of every item change under that order in MOVI01 with its totals
// and installments, loading and grouping open orders, and "VendaAberta.txt", which keeps the order in work across a
// restart. The form holds one TFrmVendasPreVenda and hands its calls to it; nothing here touches a widget.
#pragma once
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "vendas/uCupomFiscal.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm;
namespace core {
class TTransacaoEscopo;
}

namespace vendas {

enum TFrmVendasOperacaoTipo { fVender, fDevolver };

// The sales screen's in-memory tables that the pre-sale writes and the promotion rules read, with their fields.
// What a coupon line hands to its product's row of the sale (-1 in DescProdMax or Promocao keeps the row's).
struct TMovi01Item {
    std::string CodProd, Numero, Descr, Refe;
    int PromoId = 0;
    Currency Preco, Custo, Venda, DescProdMax, Promocao, Qtdade;
    std::string CodArtigo;
};

class TFrmVendasTabelas {
public:
    TFrmVendasTabelas();
    TFrmVendasTabelas(const TFrmVendasTabelas&) = delete;
    TFrmVendasTabelas& operator=(const TFrmVendasTabelas&) = delete;

    // The product's row takes a positive quantity: added ("+"), taken away ("-") or set (any other pOp), with the
    // line's prices; a product met for the first time gets its row.
    void Movi01_Alimentar(const std::string& pOp, const TMovi01Item& pItem);
    // Each product's row takes its quantity in the recalculated coupon (0 when it left it): only the items the
    // recalculation names, or every row; a row is written only when its quantity changed.
    void Movi01_Quantidades(const TCupomFiscal& pCupom, const TCupomFiscal::TRecalculo& pRecalculo);
    // The promotion dates and price of a product on sale, kept once per product.
    void Prod01NP_Registrar(const std::string& pCodProd, TDateTime pIni, TDateTime pFim, Currency pPromocao);

    TVirtualTable cdsMovi01;            // one row per product code and grade of the sale
    TVirtualTable cdsProd01NP;          // promotion dates of the products on sale
    TVirtualTable CdsProd01PromoTmp;    // campaigns of the sale with their summed quantity
    TVirtualTable cdsProd01_Promo;      // campaigns (Prod01_Promo)
    TVirtualTable cdsProd01_PromoDesc;  // their discount tiers (Prod01_PromoDesc)
    TVirtualTable cdsPedi01Sel;         // the open orders grouped into the sale
    TVirtualTable cdsFrenteDeCaixaDescCampEmPromDesc;  // tiers of the store's campaign on promotional items
};

// A table's filter replaced for a read and put back afterwards (also on an exception), with its current record.
class FiltroTemporario {
public:
    FiltroTemporario(TDataSet& ds, const std::string& filtro);
    ~FiltroTemporario();
    FiltroTemporario(const FiltroTemporario&) = delete;
    FiltroTemporario& operator=(const FiltroTemporario&) = delete;

private:
    TDataSet& m_ds;
    std::string m_texto;
    bool m_filtrado;
    int m_marca;
};

// The screen's copy of the open order's header (the form's QPlaca query).
struct TQPlaca {
    std::string vQPlacaPEDIDO;
    TDateTime vQPlacaData = 0, vQPlacaDta_Proc = 0, vQPlacaDta_Producao = 0, vQPlacaDta_Fatu = 0;
    std::string vQPlacaEntrEndereco, vQPlacaEntrContato, vQPlacaEntrFone;
    Currency vQPlacaEntrKm, vQPlacaEntrTaxaEntrega;
    std::string vQPlacaTRANSP;  // technical responsible (a seller code)
    Currency vQPlacaVL_FATU;
    std::string vQPlacaNF, vQPlacaNumNota, vQPlacaVENDEDOR, vQPlacaCODFORN, vQPlacaNOMEVEND, vQPlacaNOME,
        vQPlacaCODACES;
    Currency vQPlacaBruto;
    Currency vQPlacaDESCONTO;  // discount plus freight
    Currency vQPlacaFrete;
    std::string vQPlacaCONDICAO, vQPlacaTPG, vQPlacaDESCRICAO, vQPlacaTPVENDA;
    int vQPlacaCliePromoId = -1;
    bool vQplacaIsEmpty = true;
};

// Texts empty, dates the business day, amounts 0, no customer campaign (-1), empty.
void QPlaca_Limpar(TQPlaca& pQPlaca);
// Opens the header of the pre-sale order pPedido (TIPO "B") in pQuery and copies it into pQPlaca; without a row
// (or when the read failed) only vQplacaIsEmpty is set. True when the row exists.
bool ConsultaQPlaca(TIBCQuery& pQuery, const std::string& pPedido, TQPlaca& pQPlaca);
// The grouping row being posted: ValorLiguido = Bruto + Frete - Desconto (whose Desconto carries the freight).
void Pedi01Sel_ValorLiguidoCalcular(TDataSet& pSel);

// The open orders loaded into the sale, and the discount and freight summed over them; emptied by the screen's
// reset (the list) and when the screen is shown (the sums).
extern std::vector<std::string> vPedidosCarregados;
extern Currency vPedidosCarregadosDesconto;
extern Currency vPedidosCarregadosFrete;

// "C:\Mervan\VendaAberta.txt": the number of the order in work.
std::string VendaAberta_Arquivo();
// Its first line, trimmed; empty when the file is missing.
std::string VendaAberta_Ler();
// Writes the number alone (no line end) over the file; when it cannot be written, the error box, the program
// told to end, and false.
bool VendaAberta_Gravar(const std::string& pPedido);
// True when the file is gone afterwards (also when there was none).
bool VendaAberta_Apagar();

// Raised by AdicionaFisicamente after its transaction was rolled back; the text is the message to show.
class EPreVendaGravar : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

class TPreVendaTransacao;

class TFrmVendasPreVenda {
public:
    TFrmVendasPreVenda(TFrmVendasTabelas& pTabelas, TQPlaca& pQPlaca);
    TFrmVendasPreVenda(const TFrmVendasPreVenda&) = delete;
    TFrmVendasPreVenda& operator=(const TFrmVendasPreVenda&) = delete;

    // ---- what the screen gives (an empty member reads as nothing there)
    // The text of the environment label LblAmbiente.
    std::function<std::string()> LblAmbiente;
    // The screen's price table, -1 (or 0) when none.
    std::function<int()> vPedi01IdTab;
    // Loads the order's items into the coupon list and the order into cdsPedi01Sel (the change flag on).
    std::function<bool(const std::string& pPedido)> CarregarListView;
    // The screen's reset after a failed load (the consignment start on).
    std::function<void()> Inicializar;
    // The open-orders search, shown modally over the form: false when cancelled, else the order chosen.
    std::function<bool(TForm* pChamadoPeloForm, std::string& pPedido)> PesquisarEncomenda;
    // Caption of the ticket label lblComanda.
    std::function<void(const std::string& pTexto)> LblComanda;
    // The ticket field edcodigoBarra emptied; focused when asked, and enabled first when asked.
    std::function<void(bool pFocar, bool pHabilitar)> CodigoBarra_Limpar;
    // Hides the ticket panel pnCodigoBarra.
    std::function<void()> CodigoBarra_PainelEsconder;
    // Caption of lblUltimaVenda.
    std::function<void(const std::string& pPedido)> LblUltimaVenda;

    // The order in work (set by a load) and the ticket text of its header.
    std::string FPedido;
    std::string vQPlacaComanda;

    // Writes one change of the coupon list under the open order: the product's MOVI01 row replaced by one with the
    // net quantity, the order's totals and installments rewritten, the header reloaded. True also when nothing is
    // to be written (pre-sale off); false when a step refused (nothing of the call stays). Raises EPreVendaGravar
    // after a database failure, rolled back.
    bool AdicionaFisicamente(cadastros::TMovi01_DescontoTipo& pDescontoTipo, TFrmVendasOperacaoTipo pTipoVD,
                             const std::string& pPedido, const std::string& pCodProd, Currency pQtda,
                             Currency pPrecoCusto, Currency pVrUnitario, Currency pPreco_Bruto,
                             Currency pPercentualPromocao, const std::string& pPromocao, std::string& pIdLote,
                             std::string& pPrescritor, std::string& pCid, std::string& pNNotifMed,
                             std::string& pDPrescrMed, std::string& pUsoProlongado, std::string& pPedidoTroca,
                             std::string& pProd01_Dtec1);

    // The removal of a coupon line of quantity pQtda (negative for a returned line) from the open order: the
    // change -pQtda written as AdicionaFisicamente writes it, with the line's values for the product's row, and the
    // order's discount set to 0 before its installments are spread again. Same answers and errors.
    bool RetiraFisicamente(const TCupomLinha& pLinha, const std::string& pPedido, Currency pQtda);

    // Loads the open order pPedido into the sale (a ticket number first resolved on a scale station when asked);
    // the order open on another terminal needs a supervisor when asked. Messages are shown over the form.
    bool Encomenda_Carregar(TForm* pChamadoPeloForm, std::string& pPedido, bool pVerificarAberta,
                            bool pResolverComanda);
    // The given order, or the one chosen in the open-orders search, loaded with the open-mark check.
    bool Encomenda_PesquisarECarregar(TForm* pChamadoPeloForm, const std::string& pPedido);
    // The order of the ticket number read (TIPO "B", the station's store); the number stays when none matches.
    void Encomenda_ComandaResolver(std::string& pPedido);

    // The header of pPedido into the header copy (cleared first) and its row of cdsPedi01Sel, an old row of the
    // order removed first; a read that failed leaves the table as it was. True when the order was found.
    bool ConsultaQPlaca(const std::string& pPedido);

    // Every grouped order still exists.
    bool ExitePedi01All(TIBCQuery& pIBCQuery);
    // Rece01Resto of every grouped order starts at its ValorLiguido.
    void Pedi01Rece01RestoInicialAll();
    // Clears the open mark of every grouped order; false at the first failure.
    bool Pedi01Sel_LiberarTodos();

    // Keeps the ticket text (trimmed) and shows "Comanda " and it, or nothing.
    void Comanda_Mostrar(const std::string& pComanda);

private:
    friend class TPreVendaTransacao;
    void Cabecalho_Recarregar(const std::string& pPedido);
    bool Mudanca_Gravar(cadastros::TMovi01_DescontoTipo& pDescontoTipo, const std::string& pPedido,
                        const std::string& pCodProd, Currency pQtda, Currency pPrecoCusto, Currency pVrUnitario,
                        Currency pPreco_Bruto, Currency pPercentualPromocao, const std::string& pIdLote,
                        const std::string& pPrescritor, const std::string& pCid, const std::string& pNNotifMed,
                        const std::string& pDPrescrMed, const std::string& pUsoProlongado,
                        const std::string& pPedidoTroca, const std::string& pProd01_Dtec1, bool pDescontoZerar);
    bool Pedi01_DescontoZerar(const std::string& pPedido);
    bool Movi01_RegravarItem(cadastros::TMovi01_DescontoTipo pDescontoTipo, const std::string& pPedido,
                             const std::string& pCodProd, Currency pQtda, Currency pPrecoCusto, Currency pVrUnitario,
                             Currency pPreco_Bruto, Currency pPercentualPromocao, const std::string& pIdLote,
                             const std::string& pPrescritor, const std::string& pCid, const std::string& pNNotifMed,
                             const std::string& pDPrescrMed, const std::string& pUsoProlongado,
                             const std::string& pPedidoTroca, const std::string& pProd01_Dtec1);
    void DescontoTipoTexto(cadastros::TMovi01_DescontoTipo pDescontoTipo, const std::string& pCodProd,
                           const std::string& pNumero, const std::string& pCodigoCompleto, std::string& pTexto,
                           TDateTime& pIni, TDateTime& pFim);
    bool Pedi01_Totalizar(const std::string& pPedido, Currency& pTotal);
    bool Rece01_Ratear(const std::string& pPedido, Currency pTotal);
    int IdTab() const;

    TFrmVendasTabelas& m_tabelas;
    TQPlaca& m_qplaca;
    bool m_transacaoDoChamador = false;
};

// Several changes written as one: while it is open, AdicionaFisicamente and RetiraFisicamente of pPreVenda join the
// sale transaction it started (cleaned by a commit-retaining first) and neither commit nor roll back; Confirmar
// commits them all and reloads the order's header, leaving it unconfirmed rolls them all back. Without pre-sale
// there is nothing to open and every call answers as before.
class TPreVendaTransacao {
public:
    // Raises EPreVendaGravar when the sale transaction cannot be cleaned.
    explicit TPreVendaTransacao(TFrmVendasPreVenda& pPreVenda);
    ~TPreVendaTransacao();
    TPreVendaTransacao(const TPreVendaTransacao&) = delete;
    TPreVendaTransacao& operator=(const TPreVendaTransacao&) = delete;

    // False when the sale transaction could not be started (the writes must not run).
    bool Iniciada() const { return m_iniciada; }
    // Raises EPreVendaGravar after a failed commit, rolled back.
    void Confirmar(const std::string& pPedido);

private:
    TFrmVendasPreVenda& m_preVenda;
    bool m_iniciada = false;
    std::unique_ptr<core::TTransacaoEscopo> m_passo;  // open until confirmed
};

} // namespace vendas
