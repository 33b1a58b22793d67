// uFecharVendaDeclaracoes.h - the declarations signed by the customer at the closing: the consignment declaration
// (goods received on consignment; an NF-e of the order instead when the store asks for it; reprinted from the
// consignment return screen) and the customer-return declaration (goods given back, with the exchange list of the
// returned items and its value). Lists of receipt lines, printed as a management report on a fiscal-printer
// station or on the receipt printer.
#pragma once
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaListas.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include "vendas/uCupomFiscal.h"
#include <string>
#include <vector>

namespace fechamento {

// The customer as the declarations show him.
struct TDeclaracaoCliente {
    std::string Nome, CnpjCpf, Endereco, Bairro, Cidade, UF, Telefone;
};
// pNome with the closing's customer record.
TDeclaracaoCliente Declaracao_Cliente(const std::string& pNome, const TFecharVendaCliente& pCliente);

// One consigned item: code (product and variant), description, unit price, quantity.
struct TDeclaracaoItem {
    std::string Codigo, Descricao;
    Currency Preco, Qtdade;
};

// The closing screen's item table (8, 19, 7, 5 and 9 columns, the description narrowed down to 15 on a receipt
// printer) or the quick closing's and the reprint's (the description takes what the code and the values leave).
enum TDeclaracaoColunas { dcFechamento, dcRapido };

struct TConsignadoDeclaracao {
    bool Reimpressao = false;
    TDeclaracaoColunas Colunas = dcFechamento;
    TDeclaracaoCliente Cliente;
    std::vector<TDeclaracaoItem> Itens;
    Currency Desconto, Liquido;
    std::string Pedido, Vendedor;
};

// The sale's coupon lines as consigned items: the unit price to cents (half to even).
std::vector<TDeclaracaoItem> ConsignadoDeclaracao_ItensDoCupom(const std::vector<vendas::TCupomLinha>& pLinhas);
// The rows of a consignment's items (CodProd, Numero, lkProd01_Descr, Qtdade, Preco), first to last.
std::vector<TDeclaracaoItem> ConsignadoDeclaracao_ItensDaTabela(TDataSet& pMovi01);
// The width of the declarations: the station's receipt printer, 48 without one.
int Declaracao_Largura();
// The declaration's lines at pLargura for the station's settings (fiscal printer or not, observation, single
// variant, the order's barcode).
std::vector<std::string> ConsignadoDeclaracao_Linhas(const TConsignadoDeclaracao& pDeclaracao,
                                                    int pLargura);
// Printed COPIAS_ORCAMENTO times, at least once: a management report on a fiscal-printer station (a report that
// cannot be started aborts silently), else one text on the receipt printer. True when printed.
bool ConsignadoDeclaracao_Imprimir(TForm* pForm, const std::vector<std::string>& pLinhas);
// The consigned sale of a closing screen: the customer named pNome with his record, the sales screen's coupon lines
// (pCupom: none when that screen is closed), the screen's discount, net total, order and seller.
TConsignadoDeclaracao ConsignadoDeclaracao_DaVenda(TDeclaracaoColunas pColunas, const std::string& pNome,
                                                   const TFecharVendaCliente& pCliente, Currency pDesconto,
                                                   Currency pLiquido, const std::string& pPedido,
                                                   const std::string& pVendedor, const vendas::TCupomFiscal* pCupom);
// The declaration of a consigned sale, or the order's NF-e in its place when the store's parameter asks for one
// (the customer pCodClie its recipient; true only when it was issued, the NF-e routines showing their own
// messages). False stops the closing's confirmation; the sale stays saved.
bool ConsignadoDeclaracao_Emitir(TForm* pForm, const TConsignadoDeclaracao& pDeclaracao, const std::string& pCodClie);

// The settlement receipt (or NF-e) of the consignment the sales screen returns with this sale (its order
// pPedidoDelvolver, its settlement screen pConsignado); true with none.
bool ConsignadoDevolucao_ImprimirDaVenda(TForm* pForm, const std::string& pPedidoDelvolver, TForm* pConsignado);

// The customer-return declaration of a sale with returned items.
struct TTrocaDeclaracao {
    TDeclaracaoCliente Cliente;
    std::string Pedido, NumeroCupom;
    Currency Valor;             // the exchange value handed in
    const TFecharVendaTroca* Troca = nullptr;  // the list and its volumes
    TDateTime Data = 0, Hora = 0;
};
// The return of a closing screen's sale on the business day, now: pTroca its list and volumes (kept by the caller).
TTrocaDeclaracao TrocaDeclaracao_DaVenda(const std::string& pNome, const TFecharVendaCliente& pCliente,
                                         const std::string& pPedido, const std::string& pNumeroCupom, Currency pValor,
                                         const TFecharVendaTroca& pTroca);
// Due when the exchange goes on a voucher (TROCANODESCONTO off, or the store's parameter asks for the declaration
// anyway) and there is a value to return.
bool TrocaDeclaracao_Devida(Currency pValor);
std::vector<std::string> TrocaDeclaracao_Linhas(const TTrocaDeclaracao& pDeclaracao, int pLargura);
// Printed once: on the receipt printer on an NFC-e or SAT station, else as a management report. True when printed.
bool TrocaDeclaracao_Imprimir(TForm* pForm, const std::vector<std::string>& pLinhas);
// The whole: true when not due or printed.
bool TrocaDeclaracao_Emitir(TForm* pForm, const TTrocaDeclaracao& pDeclaracao);

} // namespace fechamento
