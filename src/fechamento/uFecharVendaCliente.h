// uFecharVendaCliente.h - the customer of the closing as values: the lookup of what was typed (code, CPF or CNPJ,
// phone) with its blocking rules and the registration from a CPF, the snapshot and its labels, the store-credit
// completeness, the customer's discount campaigns and the marketing list, the return and granted credits. No
// widget; every value reaches SQL bound.
#pragma once
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

// ---- what was typed

struct TFecharVendaClienteBusca {
    enum TTipo { Vazio, PorCodigo, PorCnpjCpf, PorTelefone } Tipo = Vazio;
    std::string Codigo;  // up to 6 characters, padded with zeros
    std::string Texto;   // longer: the search text
};
TFecharVendaClienteBusca Cliente_Preparar(const std::string& pDigitado);
// The customer lookup of what was typed opened in the query; true when a row came (a failed read raises).
bool Cliente_Abrir(TIBCQuery& pQuery, const TFecharVendaClienteBusca& pBusca);
// The customer field as the cashier left it. Vazio: nothing typed (the customer's data let go). Novo: other than
// the last accepted code (the previous customer's credits and first purchase let go). Procurar: to be looked up;
// not when left unchanged with its name shown.
struct TClienteCodigoSaida {
    bool Vazio = false, Novo = false, Procurar = true;
};
TClienteCodigoSaida Cliente_CodigoSaida(const std::string& pTexto, const std::string& pAnterior,
                                        const std::string& pNome);
// Letters are refused in the customer field; digits and other characters pass.
bool Cliente_TeclaAceita(char pTecla);

// ---- the snapshot

// A customer row that is not active ("A") blocks the sale: its message; none for an active one.
TFecharVendaAviso Cliente_AvisoBloqueio(const std::string& pSigla);

// The current row of the customer lookup as the closing keeps it.
TFecharVendaCliente Cliente_Carregar(TIBCQuery& pQuery);
// The lookup's row taken (the query closed): true for an active customer; a blocked one leaves pCliente empty and
// its message in pAviso.
bool Cliente_AceitarLinha(TIBCQuery& pQuery, TFecharVendaCliente& pCliente, TFecharVendaAviso& pAviso);
// The customer's CPF or CNPJ as the closing uses it: none for "CONSUMIDOR FINAL".
std::string Cliente_CnpjCpf(const TFecharVendaCliente& c);
struct TFecharVendaClienteRotulos {
    std::string Nasc, CnpjCpf, IE, Telefone, Endereco, Email, Funcionario;
};
TFecharVendaClienteRotulos Cliente_Rotulos(const TFecharVendaCliente& c);
// The customer's labels on a closing screen; both closings name them alike.
template <class TControles> void Cliente_RotulosMostrar(TControles& c, const TFecharVendaClienteRotulos& r)
{
    c.lblClie01Nasc->Caption(r.Nasc);
    c.lblClie01CnpjCpf->Caption(r.CnpjCpf);
    c.Lbl_IE->Caption(r.IE);
    c.lblClie01Telefone->Caption(r.Telefone);
    c.lblClie01Endereco->Caption(r.Endereco);
    c.lblClie01Email->Caption(r.Email);
    c.lblClie01_Funcionario->Caption(r.Funcionario);
}
// True when the customer may buy on store credit; pLista the missing items, one "* ..." per line.
bool Clie01PreenchidoCrediario(const TFecharVendaCliente& c, std::string& pLista);

// ---- the lookup

struct TFecharVendaClienteRegras {
    bool CpfComoClienteAuto = false;  // an unknown CPF is registered
    bool PerfilJX = false;            // the quick registration opens without a message
    std::string CodCida, CodUf, Cidade, UF;  // the station store's
    std::string Loja;
    bool CodigoComLoja = false;
    bool PerfilWQY = false;  // an unknown phone is registered too
};
struct TFecharVendaClienteResposta {
    enum TResultado { Aceito, Vazio, Bloqueado, NaoEncontrado, CadastroFalhou } Resultado = Vazio;
    TFecharVendaCliente Cliente;
    bool PrimeiraCompra = false;       // registered just now
    bool ConferirEndereco = false;     // CEP, district and street must be valid
    TFecharVendaAviso Aviso;           // shown when set
    bool AbrirCadastroResumido = false;
    std::string MensagemCadastro;      // the quick registration's message
    bool LimparEdits = false;          // both customer edits cleared
};
// A customer registered from a typed number (as its CPF, or as its phone), active, in the store's city, in a
// retained step of pVenda; pCodigo draws the code inside the step. A lost commit answer is settled by reading the
// row back by its code. The code, or empty when nothing was saved.
std::string Cliente_CadastrarNumero(TIBCTransaction& pVenda, const std::string& pNumero, bool pComoTelefone,
                                    const TFecharVendaClienteRegras& pRegras,
                                    const std::function<std::string(TIBCQuery&)>& pCodigo);
// Resolves what was typed; a registration from a CPF is inserted in a retained step of pVenda.
TFecharVendaClienteResposta Cliente_Resolver(TIBCTransaction& pVenda, const std::string& pDigitado,
                                             const TFecharVendaClienteRegras& pRegras);

// ---- campaigns

struct TClie01Promo {
    int Id = -1;
    std::string Nome, Tipo, lkDesconto;
    TDateTime DataIni = 0, DataFim = 0;
    Currency VlVendaMin, Desconto, VlDesconto;
};
// The customer's "%" and "$" campaigns of the day that he has not used in a pre-sale or a sale.
std::vector<TClie01Promo> Clie01Promo_Ler(TIBCQuery& pQuery, const std::string& pCodClie, TDateTime pHoje);
// The shown discount and its value for the discount base ("%" truncated to cents).
void Clie01Promo_Calcular(TClie01Promo& p, Currency pBase);
// The row the dialog opens on: the greatest discount, the first of equal ones.
size_t Clie01Promo_Melhor(const std::vector<TClie01Promo>& pLista);
std::string Clie01Promo_Mensagem(size_t pQuantidade);
// A campaign whose minimum sale is above the discount base cannot be confirmed.
TFecharVendaAviso Clie01Promo_Conferir(const TClie01Promo& p, Currency pBase);
// The marketing campaigns of the day, after the first row "Nenhuma campanha".
std::vector<TClie01Promo> CampanhasMarketing_Ler(TIBCQuery& pQuery, TDateTime pHoje);
// The same into a screen's list (Id, Nome, VlVendaMin, Tipo, Desconto), standing on its first row; only
// "Nenhuma campanha" without a query. Its scroll events stay quiet while it is filled.
void CampanhasMarketing_Preencher(TVirtualTable& pLista, TIBCQuery* pQuery, TDateTime pHoje);

// ---- credits

// The customer's return credit; false without one.
bool CreditoTroca_Ler(TIBCQuery& pQuery, const std::string& pCodClie, Currency& pValor);
// The question offering the credit (the "podendo aplicar" line only when the applied part is smaller).
std::string CreditoTroca_Pergunta(Currency pDisponivel, Currency pAplicado);
// The customer's granted credit; false without one.
bool VlConcedido_Ler(TIBCQuery& pQuery, const std::string& pCodClie, Currency& pValor);
// The franchise owner's discount: half of the value, truncated to cents.
Currency DonoFraquia_CalcVlDesconto(Currency pValor);

struct TFecharVendaVlConcedidoEntrada {
    Currency Credito;
    bool Franqueado = false;
    Currency Bruto;
    bool TemPermuta = false;  // a payment document of TP_DOC 11
    Currency MarketingDesconto;
    std::string MarketingCaption;
    char MarketingAspas = '"';  // the quotes around the caption in the no-accumulation message
};
struct TFecharVendaVlConcedidoResposta {
    bool Resultado = true;
    std::vector<TFecharVendaAviso> Avisos;
    Currency ValorAuto;          // what the franchise owner pays with the credit
    bool UsarPermuta = false;    // the document combo takes "Permuta", the discount Desconto
    Currency Desconto;
    bool LimparCliente = false;  // accumulated discounts: the customer code cleared and focused
};
// The granted credit's offer; pConfirmar asks the cashier.
TFecharVendaVlConcedidoResposta VlConcedido_Decidir(const TFecharVendaVlConcedidoEntrada& e,
                                                    const std::function<bool(const std::string&, core::TCaixa)>& pConfirmar);

} // namespace fechamento
