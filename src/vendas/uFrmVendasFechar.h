// uFrmVendasFechar.h - the hand-over of the open sale to the closing screens: the fields the closing receives,
// what its modal result leads to, the TRN Centre settlement of the coupon lines and the payment-condition panel.
// No widget: the sales screen reads its controls, calls these and shows the answer.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmVendasPreVenda.h"
#include <functional>
#include <string>
#include <vector>

class TForm;

namespace vendas {

// The fields set on the closing screen before it is shown (the quick closing takes no benefit-program totals and
// the full closing no recovery file).
struct TVendasFechamentoEntrega {
    std::string pForm_TipoTela;
    int vOperador_Tmp = 0;
    Currency TotalCupomTmp;
    std::string vCodUsuario_Desconto;
    int vPedi01IdTab = 0;
    std::string FPedido, vNumNota;
    Currency vConv_TDesconto, vConv_TPrecoClienteAVista, vConv_TPrecoClienteAReceber, vConv_TSubsidio,
        vConv_TReenbolso;
    Currency vFrenteDeCaixaDescCampEmProm_Tipo_Desconto;
    TFrenteDeCaixa_ArqAutoSave_File vArqAutoSave = tFileFrenteDeCaixa;
    int vVendaSerie = 0;  // which sale of the screen: a closing taken up again is of the same one
};

// What a closing left unfinished had chosen, carried into the next closing of the same sale (the quick closing
// has no seller nor payment form).
struct TVendasFechamentoEscolhas {
    std::string CodVendedor, edCodClie, CodCondicao, cbxFormaDePagto;
};

// The sale as the screen holds it when the closing is called.
struct TVendasFechamentoVenda {
    std::string TipoTela, Operador;  // Operador: the text of the operator box
    TCupomTotais Totais;
    Currency DescCampEmProm_Tipo, DescCampEmProm_TipoX;
    std::string CodUsr_DescNoItem;
    int Pedi01IdTab = 0;
    std::string Pedido, Comanda;
    TFrenteDeCaixa_ArqAutoSave_File ArqAutoSave = tFileFrenteDeCaixa;
    int Serie = 0;
};

// The operator of the next closing: the closing's last one, or pUsuario (the logged-in user) when it had none.
int Fechamento_Operador(int pOperadorDoFechamento, int pUsuario);
// The fields handed over; an operator box without a code gives pUsuario.
TVendasFechamentoEntrega Fechamento_Entrega(const TVendasFechamentoVenda& pVenda, int pUsuario);

// A total of 0 or less, to cents, closes the sale as a return.
bool Fechamento_ComoDevolucao(Currency pTotalDoCupom);
// Modal results 2, 3 and 7: the closing was left without finishing.
bool Fechamento_Inacabado(int pModalResult);
// The e-commerce stock follows a closed sale, and every closing of a pre-sale.
bool Fechamento_AtualizarECommerce(int pModalResult, bool pEncomendas);
// A pre-sale left with result 2 is cancelled whole in the profile ZKX, unless the company's name holds "ZOFRE".
bool Fechamento_CancelarPedido(int pModalResult, bool pEncomendas);

// What the screen does once the closing is back.
enum TFechamentoDestino {
    fdConcluida,      // the sale was closed: a new one after a finished sale
    fdNovaVenda,      // left unfinished: the sale is discarded and a new one starts
    fdContinuar,      // left unfinished on the quick closing: the same sale goes on
    fdPerguntar,      // left unfinished on the full closing: the cashier says whether to add more items
    fdCancelarPedido  // left unfinished in a pre-sale of ZKX: the order is cancelled, then a new sale
};
TFechamentoDestino Fechamento_Destino(int pModalResult, bool pRapido, bool pEncomendas);
// Going on with the sale: the closing's customer and condition, and on the full closing its seller and payment
// form, are kept for the next closing.
void Fechamento_EscolhasCopiar(const TVendasFechamentoEscolhas& pEscolhas, bool pRapido, TQPlaca& pQPlaca);

// ---- TRN Centre settlement

// An item handed to the TRN Centre sale.
struct TTrnCentreItem {
    std::string CodProd, Numero, Ean, Un;
    double Qtdade = 0;
    Currency Desconto, PrecoClienteAVista, Subsidio, PrecoVenda, Pmc;
};
// The line as the sale sends it: at the benefit price when it has one and the line is not below it, else at the
// line's price against the list price. A list price of 0 gives a discount of 0.
TTrnCentreItem TrnCentre_Item(const TCupomLinha& pLinha);

// The answer of the benefit program for one EAN.
struct TTrnCentreResposta {
    std::string Status;
    double Qtdade = 0;
    Currency PrecoBruto, PrecoLiquido, VlRecolherAVista, Desconto;
};
enum TTrnCentreAcerto { taExcluir, taInalterada, taAtualizada };
// Status "41" with a benefit quantity drops the line; any status but "00" leaves it; "00" lowers quantity and
// price to the authorised ones and records the answer's figures in the line.
TTrnCentreAcerto TrnCentre_LinhaAcertar(TCupomLinha& pLinha, const TTrnCentreResposta& pResposta);
// The line after the answer, handed to the sale again.
TTrnCentreItem TrnCentre_ItemAcertado(const TCupomLinha& pLinha, const TTrnCentreResposta& pResposta);

// The program's data module as the settlement uses it.
struct TTrnCentrePassos {
    std::function<void()> IniciarVenda;
    std::function<void(const TTrnCentreItem&)> ItemAdicionar;
    std::function<bool()> Efetivar;
    // The answer for an EAN; false when the answer has no such EAN.
    std::function<bool(const std::string& pEan, TTrnCentreResposta&)> Resposta;
};
enum TTrnCentreResultado { trAcertado, trFalhou, trSemItens };
// Sends the lines with an EAN, then re-prices them by the answer walking from the last line to the first.
// trFalhou: the transaction failed and the lines are as they were; trSemItens: no line was left.
TTrnCentreResultado TrnCentre_Acertar(TCupomFiscal& pCupom, const TTrnCentrePassos& pPassos);

// ---- payment-condition panel

struct TCondicaoPagto {
    int Pagto = 0;
    double Percentual = 0;
    std::string Promocao, Descr;
};
struct TPagtoLinha {
    std::string Descricao, promocao, parcela;
};
// One row per condition in the order of their installments: n + "X" + the installment in the currency format,
// promocao "0" for a promotion condition, else "-1". pValores gets the coupon total per condition.
std::vector<TPagtoLinha> FormaDePagto_Linhas(std::vector<TCondicaoPagto> pCondicoes, Currency pTotalDoCupom,
                                             Currency pTotalDoCupomSoNormal, Currency pConv_TDesconto,
                                             bool pNaoPermitirDescontoEmPromocao, std::vector<Currency>& pValores);
// The screen's conditions (pagto, PERCENTUAL, PROMOCAO, DESCR) from the store's open ones (pOrigem, PAGTO ...);
// none when that table is not open.
void FormaDePagto_Condicoes(TDataSet& pOrigem, TMemDataSet& pCondicoes);
// The payment-condition grid's rows (pPagto: Descricao, promocao, parcela) for the sale's totals from the
// screen's conditions (pCond01: pagto, PERCENTUAL, PROMOCAO, DESCR), pValores zeroed and set again. A scan asks
// more than once and most scans change no row: the rows are written only when they differ from pMostradas, the
// rows last written, which they become.
void FormaDePagto_Mostrar(TDataSet& pCond01, TMemDataSet& pPagto, const TCupomTotais& pTotais,
                          bool pNaoPermitirDescontoEmPromocao, std::vector<Currency>& pValores,
                          std::vector<TPagtoLinha>& pMostradas);

// What a confirmed consignment return hands the sale: the consignment's order (empty when it was settled in the
// dialog), its customer and seller, and the items the customer keeps with their quantities.
struct TVendasConsignadoItem {
    std::string lkCodigo;
    double QtdadeSol = 0;
};
struct TVendasConsignadoDevolucao {
    std::string Pedido, CodForn, Clie01Nome, Vendedor, Vend01Nome;
    std::vector<TVendasConsignadoItem> Itens;
};

// The form-creation hooks of the closing screens, set by their subsystem at start-up.
struct TVendasFechamento {
    // Creates the closing screen (quick when asked) into its global; false when it cannot.
    std::function<bool(bool pRapido)> Criar;
    // Gives the closing screen in use the operator.
    std::function<void(bool pRapido, int pOperador)> OperadorDefinir;
    // Finishes and forgets a consignment return in progress.
    std::function<void()> ConsignadoConcluirFim;
    // The consignment-return dialog ("Devolver consignado"), owned by the application; nullptr when it cannot be
    // made. The sales screen makes one with itself and releases it when it closes.
    std::function<TForm*()> ConsignadoCriar;
    // Shows that dialog modally over pDono with the shade; true when confirmed, with what it hands the sale.
    std::function<bool(TForm* pDialogo, TForm* pDono, TVendasConsignadoDevolucao& pDevolucao)> ConsignadoAbrir;
    // A consignment return in progress confirms its list before a return closing; false stops the closing.
    std::function<bool(TForm* pDono)> ConsignadoVendaConfirmCds;
    // The return closing of the order: true when confirmed.
    std::function<bool(TForm* pDono, const std::string& pPedido)> FecharDevolucao;
    // The closing screen's list of exchanged items shown with a reprint: emptied, its title, one item.
    std::function<void()> TrocaLista_Ini;
    std::function<void(TForm* pDono)> TrocaLista_AddTitulo;
    std::function<void(TForm* pDono, const std::string& pCodigo, Currency pTotal, Currency pPreco, double pQtdade,
                       const std::string& pDescr)>
        TrocaLista_AddItem;
    // The operator of the closing screen in use; empty without one.
    std::function<std::string()> Operador;
    // The operator code kept by the closing screen (quick when asked); 0 without one.
    std::function<int(bool pRapido)> OperadorAtual;
    // The closing screen (quick when asked) exists.
    std::function<bool(bool pRapido)> Existe;
    // The hand-over: the closing screen (the full one made anew) takes the fields, is shown modally over a shade
    // and answers its modal result; one left unfinished gives back its choices in pEscolhas.
    std::function<int(bool pRapido, TForm* pDono, const TVendasFechamentoEntrega& pEntrega,
                      TVendasFechamentoEscolhas& pEscolhas)>
        Fechar;
    // Releases the closing screen (quick when asked) that Criar made.
    std::function<void(bool pRapido)> Liberar;
    // The closing screens' error display (the fiscal-printer cancellations show their errors).
    std::function<void(bool pMostrar)> MostrarErros;
};
TVendasFechamento& VendasFechamento();

} // namespace vendas
