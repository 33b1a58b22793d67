// uFecharEncomendasJuxRegras.h - the order closing screen's rules: the gross with daily rates and delivery fee, the
// net total and the discount's label, the payment condition's increase, the rental's daily count, the marketing
// channels, the payment documents, the checks before the save and the lookups of seller, technical responsible and
// customer. No widget: the screen reads its controls into these and shows what they answer.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace encomendas {

// ---- gross and totals

struct TFecharEncomendasJuxBrutos {
    Currency ComDiariaMaisTaxas;        // vBrutoComDiariaMaisTaxas
    Currency BcDescComDiariaMaisTaxas;  // vBrutoBcDescComDiariaMaisTaxas
};

// A reservation: daily count (to 2 decimals) x gross + delivery fee; a return: daily count x gross; any other
// kind the gross. The discountable gross goes the same way only with pNaoPermitirDescontoEmPromocao, else it is
// the whole gross with daily rates and fee.
TFecharEncomendasJuxBrutos FecharEncomendasJux_BrutoComDiaria(const std::string& pTipoTela, Currency pBruto,
                                                              Currency pBrutoBcDesc, Currency pQtDiaria,
                                                              Currency pTaxaEntrega,
                                                              bool pNaoPermitirDescontoEmPromocao);

// Freight (its absolute value) + gross with daily rates and fee - (discount + marketing discount), freight and
// discount to 2 decimals, the result to 2 decimals.
Currency FecharEncomendasJux_TotalLiquido(Currency pFrete, Currency pBrutoComDiariaMaisTaxas, Currency pDesconto,
                                          Currency pDescontoMarketing);

// The discount as a percentage of the gross shown, to 2 decimals; 0 when either is 0.
Currency FecharEncomendasJux_DescontoPercentual(Currency pDesconto, Currency pTotalBruto);
// "Desconto (5,00%)", or the word and six blanks for a percentage of 0.
std::string FecharEncomendasJux_DescontoRotulo(const std::string& pPalavra, Currency pPercentual);

// ---- payment condition

// The discount a condition's PERCENTUAL gives on the discountable gross, cut to cents: a positive percentage is an
// increase, so a negative discount.
Currency FecharEncomendasJux_AumentoCondicao(Currency pBrutoBcDesc, Currency pPercAumento);

enum class TFecharLeitura { Lida, NaoEncontrada, Falhou };
// The PERCENTUAL of the condition (code padded to 2 digits); null reads 0.
TFecharLeitura FecharEncomendasJux_CondicaoPercentualLer(TIBCConnection& pBanco, const std::string& pCodCondicao,
                                                         Currency& pPercentual);

// Whether a condition looked up may be chosen; the refusal's text in pMensagem ("Condição não encontrada!",
// "Condição indisponível!" where conditions with a percentage are hidden).
bool FecharEncomendasJux_CondicaoAceitar(bool pEncontrada, bool pComDescontoOcultar, Currency pPercentual,
                                         std::string& pMensagem);

// The one condition of COND01 (any area) when there is exactly one, else empty.
std::string FecharEncomendasJux_CondicaoUnica(TIBCConnection& pBanco);

// ---- rental

// The event's period in days: last day - first day, 1 when that is 0.
int FecharEncomendasJux_DiariasPeriodo(TDateTime pInicio, TDateTime pFim);
// The delivery fee: rate per km x km, to 2 decimals.
Currency FecharEncomendasJux_TaxaEntrega(Currency pTaxaPorKm, Currency pKm);

// ---- marketing channels

// Fields of the channel table (Id, Nome, VlVendaMin, Tipo, lkTipoDesc, Desconto, lkDesconto), made when absent.
void FecharEncomendasJux_CampanhasEstrutura(TVirtualTable& pTabela);
// Empties pTabela and fills it: "Nenhuma campanha" (-1) first, then the active campaigns of kind M, M% or M$ whose
// period holds pHoje (no start: the day before; no end: the day after), by name and id.
void FecharEncomendasJux_CampanhasCarregar(TIBCConnection& pBanco, TVirtualTable& pTabela, TDateTime pHoje);
// "10,00 %" or "R$ 10,00".
std::string FecharEncomendasJux_CampanhaDescontoTexto(const std::string& pTipoDesc, Currency pDesconto);
// The marketing discount of a channel: 0 when its minimum sale is above the gross, a percentage of the gross to
// cents for "%", the value for "$", else pAtual.
Currency FecharEncomendasJux_CampanhaDesconto(const std::string& pTipoDesc, Currency pDesconto, Currency pVendaMin,
                                              Currency pTotalBruto, Currency pAtual);

// ---- payment documents

struct TFecharFormaDePagto {
    std::string Codigo, Descricao;
};
// The document query's statement limited to the active documents shown in sales, its order kept.
std::string FecharEncomendasJux_SqlTipoDocVenda(const std::string& pSqlInicial);
// The documents of the table in its order, without kind 3 (a stand-alone card terminal) when the store has none.
std::vector<TFecharFormaDePagto> FecharEncomendasJux_FormasDePagto(TDataSet& pTipoDoc, bool pLojaTemPOS);
// The entry of the order's document code; the first (0) when it is not listed, -1 for an empty list.
int FecharEncomendasJux_FormaDePagtoIndice(const std::vector<TFecharFormaDePagto>& pLista,
                                           const std::string& pCodigo);

// ---- checks before the save

enum class TFecharCampo {
    Nenhum, RespTecnico, Condicao, Cliente, Vendedor, FormaDePagto, Desconto, DataEventoIni, DataEventoFim,
    EntrQtDiaria, EntrKm
};

// What the screen holds when OK is pressed.
struct TFecharEncomendasJuxCampos {
    std::string TipoTela;
    bool RespTecnicoObrigatorio = false;
    std::string RespTecnico, CondicaoDescricao, CodClie, VendedorNome, FormaDePagto;
    Currency TotalLiquido, Frete, BrutoComDiariaMaisTaxas, Desconto, DescontoMarketing;
    // The event days as typed (blank when only "/" is left) and as dates.
    std::string DataEventoIniTexto, DataEventoFimTexto;
    TDateTime DataEventoIni = 0, DataEventoFim = 0, DataHoje = 0;
    Currency QtDiaria, Km;
};

struct TFecharFalha {
    TFecharCampo Campo = TFecharCampo::Nenhum;  // Nenhum: every check passed
    std::string Mensagem;
    bool Erro = false;  // an error box, else an information box
};

// The first check that fails, in the screen's order.
TFecharFalha FecharEncomendasJux_Validar(const TFecharEncomendasJuxCampos& pCampos);

// ---- seller and technical responsible

// The active seller of the code (padded to 4): of the station's store unless VendedorTrabQualquerFilial is on; a
// technical responsible is a seller row of kind 'RT' of any store. False when none.
bool FecharEncomendasJux_VendedorLocalizar(TIBCConnection& pBanco, const std::string& pCodigo, bool pRespTecnico,
                                           std::string& pNome);

// ---- customer

enum class TFecharClienteBusca { Codigo, Cpf, Cnpj, Telefone };
// How the customer field's text is searched: fewer than 7 characters by code, a valid CPF or CNPJ by document (a
// trimmed text over 13 characters a CNPJ), otherwise by phone. pValor: what is compared (a phone cleaned).
TFecharClienteBusca FecharEncomendasJux_ClienteBuscaTipo(const std::string& pTexto, std::string& pValor);

struct TFecharCliente {
    std::string CodClie, Nome, Tele, Tele2, Tele3, Cpf, Cgc, Sigla, DocClie, Ende, Bairro, Cida, Uf, Cep;
    Currency Limite;
};

enum class TFecharClienteResultado {
    Ativo,                   // found and active (or a blank field)
    FalhaLeitura,            // the read failed
    CodigoNaoEncontrado,     // no customer of the code
    DocumentoNaoEncontrado,  // no customer of the document or phone: the quick registration
    Inativo,                 // SIGLA "I"
    Bloqueado                // any other SIGLA
};
// The customer of the field's text (up to 6 characters padded with "0" to a code); every value bound.
TFecharClienteResultado FecharEncomendasJux_ClienteBuscar(TIBCConnection& pBanco, const std::string& pTexto,
                                                          TFecharCliente& pCliente);
// The box text of a failed lookup; empty for a found one and for a registration without message.
std::string FecharEncomendasJux_ClienteMensagem(TFecharClienteResultado pResultado);

// The document shown for a customer: the CNPJ when there is one, else the CPF, formatted; none for the final
// consumer.
std::string FecharEncomendasJux_ClienteDocumento(const TFecharCliente& pCliente);

// Two codes of the customer field name the same customer (compared without what comes before the first digit 1-9).
bool FecharEncomendasJux_MesmoCliente(const std::string& pCodigo1, const std::string& pCodigo2);

// The final consumer's code, which the quick registration may not change.
inline constexpr const char* cClienteConsumidorFinal = "000001";

enum class TFecharCadastroBusca { Pronta, CampoGrande, CnpjInvalido };
// The quick registration's search: the argument (the field padded to 6, "-1" when empty) and its kind ("CNPJ",
// "CPF", "TELE", "CODCLIE"). CampoGrande: more than 13 characters that are not 14 ("Campo muito grande para ser um
// CPF!"); CnpjInvalido: 14 characters that are no valid CNPJ.
TFecharCadastroBusca FecharEncomendasJux_CadastroBusca(const std::string& pTexto, std::string& pTipo,
                                                       std::string& pArgumento);

} // namespace encomendas
