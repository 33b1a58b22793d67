// uDmPedido.h - order persistence; one instance, made by the program block at start and kept to the end.
// Order headers (PEDI01) and items (MOVI01) as the sale, closing, orders, transfer and return screens share
// them, the tax-code conversions of sale items and the writers of item rows.
#pragma once
#include "plataforma/dados/fd.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uPedi01TipoOpr.h"
#include <string>

namespace shell {

// Screen kinds that the sales, orders and rentals screens receive in pForm_TipoTela.
inline constexpr const char* TipoTela_VendaFrenteCaixa = "VendaFrenteCaixa";
inline constexpr const char* TipoTela_VendaManual = "VendaManual";
inline constexpr const char* TipoTela_Encomenda = "Encomenda";
inline constexpr const char* TipoTela_Orcamento = "Orcamento";
inline constexpr const char* TipoTela_LocacaoReserva = "LocacaoReserva";
inline constexpr const char* TipoTela_LocacaoLocacao = "LocacaoLocacao";
inline constexpr const char* TipoTela_LocacaoDevolucao = "LocacaoDevolucao";
// Set by the sales screen before its pre-sale print and its fiscal coupon; the returns search lists by "Troca".
inline constexpr const char* TipoTela_Venda = "Venda";
inline constexpr const char* TipoTela_Troca = "Troca";
inline constexpr const char* TextoBrinde = "BRINDE";

enum TFrmVenda_CpfNaNota { VCpfNaNotaPerguntar, VCpfNaNotaNao, VCpfNaNotaSim };
enum TFrmTransferenciaDeProdutos_Modulo { ModTransf, ModPreTransf, ModPreTransfImport };
enum TFrmDevolucaoParaFabrica_Modulo { ModDevolucaoParaFabrica, ModNotaSemBaixaEstoque };
enum TFrmVenda_Convenio { cFarmVidalink, cFarmTrnCentre, cFarmFuncional, cFarmEPharmaWeb, cNDA };
enum TEncomendaConfeitaria { ecTelevendas, ecBalcao, ecNDA };

class TDmPedido : public TDataModule {
public:
    explicit TDmPedido(TComponent* AOwner);
    ~TDmPedido() override;

    TIBCQuery IBCQuery1;  // on the main connection, for the callers
    // The order header and items of the orders closing screen and its printout; nothing of them is stored.
    TClientDataSet cdsPedi01, cdsMovi01;
    TClientDataSet cdsSngpcItem_MotivoPerda;  // Id, Nome

    // lkPart_CnpjCpf: the CNPJ when there is one, else the CPF.
    void cdsPedi01BeforePost(TDataSet& DataSet);
    // lkCodigo: product code followed by the variant.
    void cdsMovi01BeforePost(TDataSet& DataSet);

    // The loss reasons of controlled medicines (Id -1 with an empty name among them), filled once at start.
    void AbrirCdsSngpcItem_MotivoPerda();
    // Fills the reasons first when the table is closed or empty; true when positioned on the Id.
    bool LocalizaCdsSngpcItem_MotivoPerda(int pId);
    // The sale channels of the "M" orders as Obs/ObsLabel rows; the table is emptied first (opened with those
    // two fields when closed).
    void Pedi01TipoM_Obs(TMemDataSet& pCdsObs);
    // "TEL", "BAL", or empty for ecNDA.
    std::string EcToStr(TEncomendaConfeitaria pEc);
    // Name of a payment-document kind (TIPO_DOC codes 0 to 10), empty for other codes.
    std::string TipoDoc_TpDocParaDescr(int Tp_Doc);
    // Fiscal-direction label of a PEDI01.TIPO code (exact comparison), empty for other codes.
    std::string TipoParaDescr(const std::string& pTipo);

    // ---- ICMS codes of sale items between the normal regime and the Simples Nacional. pCst: origin digit,
    // then the situation (two digits of a CST or three of a CSOSN); the result keeps the origin.
    std::string CstToCsosn(const std::string& pCst, bool pIsento, const std::string& pLoja,
                           const std::string& pPartic_RegimeTributario);
    std::string CsosnToCst(const std::string& pCst, const std::string& pLoja);
    // 17 % becomes 18 % from 2016 on in stores of DF, MA and SP. pNcm does not count.
    Currency IcmsNovo(const std::string& pLoja, const std::string& pNcm, Currency pIcmsOld);
    // For another state, the interstate rate from the store's state (4, 7 and 12 % stay as they are); a state
    // outside the table keeps the rate given.
    Currency IcmsNovoDF(const std::string& pLoja, const std::string& pDestUF, const std::string& pNcm,
                        Currency pIcmsOld);

    // ---- reads and writes of PEDI01 and MOVI01
    bool ExitePedi01(TIBCQuery& pIBCQuery, const std::string& pPedido);
    bool ExitePedi01Tipo(TIBCQuery& pIBCQuery, const std::string& pPedido, const std::string& pTipo);
    // The last stock count ("A" orders) of the store on or before the date and the first one after it; true
    // when the store has any (a side without one keeps its value).
    bool Pedi01TpAProxData(const std::string& pPedi01Loja, TDateTime pPedi01Data, TDateTime& pDataAnterior,
                           TDateTime& pDataPosterior);
    // Sales only (TTipo1): the highest item number of the order's sale items and the lowest (cancelled,
    // negative) number of its other items, each 0 when there is none.
    bool Movi01_NroItemUltimo(TForm* pChamadoPeloForm, const std::string& pPedido, TPedi01TipoOpr pPedi01Tipo,
                              int& pNroItemUltimo, int& pNroItemUltimoCancelado);
    // Sets (pAbrir) or clears the open-on-a-terminal mark of the order and commits it at once in a short
    // transaction of its own on the connection of pTransaction (else of pQuery): the caller's transaction and
    // its pending work stay as they were. When a transaction still open holds the order's row (the caller's,
    // having changed it), the mark is written on pQuery instead and goes with the caller's commit. False when
    // the write failed (rolled back). pFecharNoErro off: a failed write is reported and answered false instead of
    // ending the program.
    bool Pedi01VendaAbrir(TIBCQuery& pQuery, TIBCTransaction& pTransaction, const std::string& pPedido, bool pAbrir,
                          bool pFecharNoErro = true);
    bool VerificaPedi01VendaAberta(TIBCQuery& pIBCQuery, const std::string& pPedido);
    // Turns a pre-sale order into a sale in the caller's transaction, which decides; stops at the first
    // statement that fails (false).
    bool Pedi01ConfEncomenda(TIBCQuery& pIBCQuery, const std::string& pPedido, const std::string& pPedidoOrigem,
                             const std::string& pNF, const std::string& pCodClieNew);
};

extern TDmPedido* DmPedido;

// Opens the payment conditions of the area and condition (each only when not blank), those shown on the sales
// screen with pMostrarNaFrenteDeCaixa, and for sales and pre-sales ("1", "2") the promotion kind of the store's
// setting; true when any.
bool Cond01_Consultar(TIBCQuery& pQuery, const std::string& pCodArea, const std::string& pCondicao,
                      const std::string& pPedi01Tipo, bool pMostrarNaFrenteDeCaixa);
// The same on the second database stack.
bool Cond01_ConsultarFD(TFDQuery& pQuery, const std::string& pCodArea, const std::string& pCondicao,
                        const std::string& pPedi01Tipo, bool pMostrarNaFrenteDeCaixa);

// Company profile WQY, one routine per caller group: the sales screen, the closing and installment screens,
// the item-discount dialog, the item writers.
bool FrenteDeCaixa_NaoPerfilWQY();
bool FecharVenda_PerfilWQY();
bool EncomendasDescItem_PerfilWQY();
bool Movi01_PerfilWQY();

// ---- writers of MOVI01 rows (and the controlled-medicine row in Rem_SngpcItem), inside the transaction of the
// component given, which they neither commit nor roll back. The component is a TIBCQuery, a TIBCSQL or (for
// Movi01_Gravar and Movi01_Incluir) a TFDQuery; any other is refused with a message.

// The fields of an item row, in the order the screens fill them.
struct TMovi01Item {
    std::string Pedido, PedidoOrigem, Ambiente, CST, Cfop, Loja, Tipo;
    int NroItem = 0;
    std::string CodProd, Numero;
    TDateTime Dta_Ped = 0;
    Currency Qtdade, QtdadeSol, Preco, PCusto, Preco_Bruto, Desconto, Custo, VL_BC, Aliq_Icms, VL_ICMS,
        VL_BC_ICMS_ST, Aliq_St, VL_ICMS_ST, Aliq_Ipi, VL_IPI, VL_BC_PIS_COFINS, ALIQ_PIS, VL_PIS, ALIQ_COFINS,
        VL_COFINS, Aliq_Outros;
    // Controlled medicine: a lot id (whole number) makes the Rem_SngpcItem row; DPrescrMed is dd/mm/yyyy.
    std::string IdLote, Produzido, IdPrescritor, Cid, NNotifMed, DPrescrMed, UsoProlongado;
    std::string PedidoTroca;
    Currency IPI;       // the IPI column of sale kinds ("1", "B", "7")
    int IdTab = -1;     // price table, -1 = none
    std::string ProdPai;       // parent product (profile WQY: the item comes out of it by a transfer)
    std::string DescontoTipo;  // letter of the item's discount kind
    TDateTime PromoIni = 0, PromoFim = 0;  // 0 = none
    std::string CodUsr_EstAut;  // user who authorised selling without stock
};

// pState dsInsert or dsEdit (update of the row with the item's keys; an item number is required). A failing
// statement ends the program after its message, unless pFecharNoErro is false: then it answers false (a save
// that rolls back whole and leaves the sale open for another try).
bool Movi01_Gravar(TDataSet& pSql, TDataSetState pState, const TMovi01Item& pItem, bool pFecharNoErro = true);
// Insert of a row whose caller has no other rate, IPI value or price table: those three are not taken.
bool Movi01_Incluir(TDataSet& pSql, const TMovi01Item& pItem, bool pFecharNoErro = true);
// Insert of the basic columns only; an empty origin is stored as an empty text. TIBCQuery or TIBCSQL. Without
// pFecharNoErro a failing statement answers false, as Movi01_Gravar's does.
bool Movi01_InserirBasico(TDataSet& pSql, const std::string& Pedido, const std::string& PedidoOrigem,
                          const std::string& Ambiente, const std::string& CodProd, const std::string& Numero,
                          const std::string& Loja, const std::string& Tipo, TDateTime Dta_Ped, Currency Qtdade,
                          Currency QtdadeSol, Currency Preco, Currency PCusto, Currency Preco_Bruto,
                          Currency Desconto, Currency Custo, const std::string& ProdPai,
                          bool pFecharNoErro = true);

} // namespace shell
