// uFecharVendaRapidoCliente.h - the quick closing's seller and customer as values: the store's active seller of a
// code, the customer of what was typed (a code, a CPF/CNPJ or a phone) with the automatic registration of an
// unknown CPF or phone and what the quick registration opens with, the registration's lookup argument, and the
// store-credit check of an incomplete registration. No widget; every value reaches SQL bound.
#pragma once
#include "fechamento/uFecharVendaCliente.h"
#include "core/bibliotecaPerguntas.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include <functional>
#include <string>

namespace fechamento {

// The active salesperson of the code (padded to 4 digits) in VEND01, of the station's store pLoja unless
// pQualquerFilial; false, nothing set, without one.
bool RapidoVendedor_Ler(TIBCQuery& pQuery, const std::string& pCodigo, const std::string& pLoja, bool pQualquerFilial,
                        std::string& pNome, Currency& pComissao);

// The seller of the code for the station (its store, or any with vPar_VendedorTrabQualquerFilial); a failed read
// is no seller.
bool RapidoVendedor_DaEstacao(const std::string& pCodigo, std::string& pNome);

// The customer lookup of what was typed (padded as RapidoCliente_Texto): by code up to 6 characters, by CPF or
// CNPJ when the number is one, else by any of the three phones; opened in pQuery, true when a row came. Empty text
// opens nothing. A failed read raises.
bool Clie01_SqlLocalizar(TIBCQuery& pQuery, const std::string& pDigitado);

// The lookup's rules of the station: automatic registration, the company profiles and the store's city.
TFecharVendaClienteRegras RapidoCliente_RegrasDaEstacao();

struct TFecharVendaRapidoClienteResposta {
    enum TResultado { Aceito, Vazio, Bloqueado, NaoEncontrado, CadastroFalhou } Resultado = Vazio;
    TFecharVendaCliente Cliente;
    bool PrimeiraCompra = false;  // registered just now
    TFecharVendaAviso Aviso;      // shown when set
    // Not found: the typed document (empty for a code), whether the customer code is cleared too, and whether the
    // quick registration opens, with its message.
    std::string Documento;
    bool LimparCodigo = false;
    bool AbrirCadastro = false;
    std::string MensagemCadastro;
};
// The customer of what was typed. An unknown CPF (or, for the profile WQY, an unknown phone of up to 11 digits)
// is registered at once with CpfComoClienteAuto, its code drawn by pNovoCodigo inside a retained step of pVenda.
TFecharVendaRapidoClienteResposta RapidoCliente_Localizar(TIBCTransaction& pVenda, const std::string& pDigitado,
                                                          const TFecharVendaClienteRegras& pRegras,
                                                          const std::function<std::string()>& pNovoCodigo);

// The quick registration's lookup: the field and the argument it is opened with for the typed text, or the
// refusal (a message, or none when the CNPJ's own check has told it).
struct TFecharVendaRapidoCadastroArgumento {
    bool Abrir = false;
    std::string Campo, Argumento;
    TFecharVendaAviso Aviso;
    bool ConferirCnpj = false;  // "CNPJ": the number must pass the CNPJ check (with its message) first
};
TFecharVendaRapidoCadastroArgumento RapidoCliente_CadastroArgumento(const std::string& pDigitado);

// The customer text as the lookup reads it: trimmed, a code of fewer than 6 characters padded with zeros.
std::string RapidoCliente_Texto(const std::string& pDigitado);

// Store credit (TP_DOC 13) is refused, with its message, to a customer whose registration is incomplete.
bool RapidoCrediario_PodeVender(bool pCadastroCompleto, const std::string& pCamposEmBranco, int pTpDoc,
                                TFecharVendaAviso& pAviso);

// A customer credit offered after the customer changed: the customer, the balance offered before, the part
// applied now and the net.
struct TFecharVendaRapidoCreditoEntrada {
    std::string CodClie;
    Currency MaximoAnterior, Aplicado, Liquido;
};
// The exchange credit: Maximo the balance read (Lido false when none could be read or there is no customer),
// Aplicado capped to the net; Aceito false when the cashier refused it.
struct TFecharVendaRapidoTrocaResultado {
    bool Lido = false, Aceito = true;
    Currency Maximo, Aplicado;
};
TFecharVendaRapidoTrocaResultado RapidoCreditoTroca_Oferecer(TIBCQuery& pQuery,
                                                             const TFecharVendaRapidoCreditoEntrada& e,
                                                             core::TPerguntas& pPerguntas);

// The granted credit ("Vl. concedido") offered after the customer changed: the balance read (Lido false without a
// customer or when none could be read), the applied part capped to the net; a balance new (Mudou) and above 0 is
// decided (Decidido) with the entry pEntrada gives, its messages told and its question asked through pPerguntas.
struct TFecharVendaRapidoVlConcedido {
    bool Lido = false, Mudou = false, Decidido = false;
    Currency Maximo, Aplicado;
    TFecharVendaVlConcedidoResposta Resposta;
};
TFecharVendaRapidoVlConcedido
RapidoVlConcedido_Oferecer(TIBCQuery& pQuery, const TFecharVendaRapidoCreditoEntrada& e,
                           const std::function<TFecharVendaVlConcedidoEntrada()>& pEntrada,
                           core::TPerguntas& pPerguntas);

} // namespace fechamento
