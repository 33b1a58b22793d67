// uFecharVendaTotais.h - the money of the closing screen as values: the gross by screen kind, the one
// recomputation of net and change, the discount field's checks and authorisations, the paid value, the discount a
// condition brings, and the rewrite of an open pre-sale order's installments and totals. No widget.
#pragma once
#include "cadastros/Biblioteca.Classes.Cond01.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

// ---- gross

struct TFecharVendaBrutoEntrada {
    std::string TipoTela;
    TFecharVendaConvenio::TPrograma Convenio = TFecharVendaConvenio::Nenhum;
    Currency TotalDoCupom;          // the sales or orders screen's cart total
    Currency TotalDoCupomSoNormal;  // the sales screen's items not in promotion
    Currency TotalCupomTmp;         // handed in by the manual-sale screen
    Currency ValorCondicao;         // quotes and rentals: the condition's value of the sale
    Currency Conv_TDesconto;
    bool NaoPermitirDescontoEmPromocao = false;
};
struct TFecharVendaBruto {
    Currency Bruto, BrutoComDiariaMaisTaxas, BcDesc, Conv_SomaDesc;
};
TFecharVendaBruto TotalBruto_Calcular(const TFecharVendaBrutoEntrada& e);

// ---- the recomputation

struct TFecharVendaDinheiro {
    TFecharVendaBruto Bruto;
    Currency Desconto, Frete, MarketingDesconto;
    bool Acrescimo = false;                 // the discount field holds a surcharge
    bool FrmDevolucaoDeCliente = false;     // the return credit is applied in the NF field
    Currency TrocaDisponivel, TrocaAplicado, TrocaNFAplicado;
    Currency VlConcedidoDisponivel, VlConcedidoAplicado;
    Currency Liquido, Pago, Troco;
};
// What the net leaves out of the gross: the applied granted credit, the two return credits and the marketing
// discount.
Currency Dinheiro_Abatimentos(const TFecharVendaDinheiro& d);
// Discount, freight (made positive) and marketing discount to cents; net := base ± discount + freight − credits
// − marketing; the credits adjusted to what the net leaves; net again; change := paid − net.
void Totais_Recalcular(TFecharVendaDinheiro& d);
// The applied return credit for a net N (after it) and an available M: min(N + A, M) when that is above 0, else A.
Currency CreditoTroca_Ajustar(Currency pAplicado, Currency pLiquido, Currency pDisponivel);
// The applied granted credit never becomes positive: it is spent through the "Permuta" document.
Currency VlConcedido_Ajustar(Currency pAplicado, Currency pLiquido, Currency pDisponivel);
// "Desconto (10,00%)", or the caption and six blanks without a percentage.
std::string AcrecDesc_Label(const std::string& pCaption, Currency pDesconto, Currency pBruto);

// ---- the discount field

// What the discount checks read.
struct TFecharVendaDescontoEntrada {
    Currency Desconto, Entrada;  // now and when the field was entered
    Currency Bruto, BcDesc, Liquido;
    bool Acrescimo = false;
    // The screen has a surcharge mode of its own (the full closing): a negative typed as a discount is refused.
    bool ModoAcrescimo = false;
    TFecharVendaConvenio::TPrograma Convenio = TFecharVendaConvenio::Nenhum;
    Currency ConvenioPrecos;     // the programme's agreement price sum
    bool PafEcfHomologado = false;
    // The authorisation the switches choose.
    bool ParamDescProdMax = false, ParamDescUsuarioMax = false;
    std::string CondicaoMaxPercentual;  // the condition's maximum, as text
    Currency TotalDoDescProdMax;        // the items' maximum discounts
    bool PerfilZKX = false;
    std::string EmpresaNome;
};
// How a supervisor is asked: each answers whether it was granted and the authorising user.
struct TFecharVendaAutorizador {
    std::function<bool(const std::string& pDireito, const std::string& pTexto, std::string& pUsuario)> VerificaAcesso;
    std::function<bool(const std::string& pTexto, std::string& pUsuario)> VerificaGerente;
    // The discount limit of a user ("" is the logged-in one) for the discount base.
    std::function<Currency(const std::string& pUsuario, Currency pBase)> LimiteDoUsuario;
    std::function<bool()> SenhaNivel2;
};
struct TFecharVendaDescontoResposta {
    Currency Desconto;            // the discount the field keeps
    TFecharVendaAviso Aviso;      // shown when set
    bool Focar = false;           // the discount field gets the focus
    bool PagoIgualLiquido = false;
    bool Reescrever = false;      // the pre-sale rewrite may run
    bool ZerarEntrada = false;    // vOldValorNumerico := 0
    bool LiquidoIgualBruto = false;
    std::string UsuarioDesconto;  // the authorising user, when one granted
};
// The value check and, for a raised discount, the authorisation chosen by the switches.
TFecharVendaDescontoResposta Desconto_Conferir(const TFecharVendaDescontoEntrada& e,
                                               const TFecharVendaAutorizador& a);
// Its steps. The value: the programmes' limits, the sign in PAF-ECF certification, the discount base; true only
// for a raised discount that passed them, else r holds the answer.
bool Desconto_ConferirValor(const TFecharVendaDescontoEntrada& e, TFecharVendaDescontoResposta& r);
// The ceilings of a raised discount, each true when passed (r may then name the authorising user) and false with
// the refusal in r: the items' maximum discounts, the user's discount value, the condition's maximum percentage.
bool Desconto_ConferirProdMax(const TFecharVendaDescontoEntrada& e, const TFecharVendaAutorizador& a,
                              TFecharVendaDescontoResposta& r);
bool Desconto_ConferirUsuarioMax(const TFecharVendaDescontoEntrada& e, const TFecharVendaAutorizador& a,
                                 TFecharVendaDescontoResposta& r);
bool Desconto_ConferirCondicaoMax(const TFecharVendaDescontoEntrada& e, const TFecharVendaAutorizador& a,
                                  TFecharVendaDescontoResposta& r);

// ---- the paid value

struct TFecharVendaPagoEntrada {
    Currency Pago, Liquido, Bruto, Frete, Desconto;
    bool BonusRecuperado = false;
    bool PerfilKZQ = false;
    bool DescontoUsavel = false;  // the discount panel enabled and visible
    bool FrmEncomendas = false;
    std::string CaptionPago = "Valor Recebido", CaptionLiquido = "Vr Líquido";
};
struct TFecharVendaPagoResposta {
    Currency Pago;
    TFecharVendaAviso Aviso;
    bool FocarPago = false;
    bool NovoDesconto = false;    // the discount field takes Desconto and the focus
    bool ConferirDesconto = false;  // the discount exit runs
    Currency Desconto;
};
TFecharVendaPagoResposta VrPago_Conferir(const TFecharVendaPagoEntrada& e);

// ---- the condition's discount

struct TFecharVendaCondicaoDescontoEntrada {
    std::string CodCondicao;
    double Cond01Percentual = 0;
    Currency Bruto, BcDesc, Desconto;
    bool FrmEncomendas = false, CalcDesconto = false, PerfilZKX = false;
    std::string EmpresaNome;
    int CampanhaId = -1;
    Currency CampanhaDesc, CrmBonus, DescCampEmProm;
};
// The condition's maximum discount percentage as its text: "" for none, a whole number without decimals.
std::string Condicao_MaximoPercentualTexto(double pPercentual);
// The discount the chosen condition brings (a negative percentage is a discount rate), to cents, with the
// customer campaign's discount added.
Currency Condicao_Desconto(const TFecharVendaCondicaoDescontoEntrada& e);

// ---- the rewrite of an open pre-sale order

struct TFecharVendaEncomendaParcela {
    std::string Parcela, TipoDoc, Descricao;
    int TpDoc = 0;
    Currency Valor;
    TDateTime Vencimento = 0;
    std::string Obs;
    bool Troca = false;  // the exchange parcel of the NF return credit
};
struct TFecharVendaEncomenda {
    std::string Pedido, Loja, CodClie;
    std::string Banco;  // empty: the company's account (PARAM01.CONTA)
    Currency Bruto, Desconto, Frete, MarketingDesconto, TrocaAplicado, TrocaNFAplicado;
    bool Multiplo = false;
    int Pagto = 0;
    std::vector<int> Intervalos;  // the condition's day count per parcel
    bool FrmDevolucaoDeCliente = false;
    std::string DocumentoEscolhido;  // description of the payment document now chosen
    int CliePromoId = -1;
    TDateTime Hoje = 0;
    int Usuario = 0;
};
// The condition's day counts the rewrite reads: its first pPagto intervals (at least 1, at most 16).
std::vector<int> Encomenda_Intervalos(const cadastros::TCond01& pCond, int pPagto);
// The installments rebuilt from those read; pReescrever tells whether RECE01 must be rewritten.
std::vector<TFecharVendaEncomendaParcela> Encomenda_Parcelas(const TFecharVendaEncomenda& e,
                                                             const std::vector<TFecharVendaEncomendaParcela>& pLidas,
                                                             const TFecharVendaEncomendaParcela* pTroca,
                                                             const TFecharVendaEncomendaParcela& pDocumento,
                                                             bool& pReescrever);
// Reads the order's installments, rewrites them when needed and updates the header, in one retained step of
// pTransacao; false (nothing changed) when a statement failed.
bool Encomenda_AtualizarValores(TIBCTransaction& pTransacao, const TFecharVendaEncomenda& e);

} // namespace fechamento
