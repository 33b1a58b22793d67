// uWsCrmBonusApi.h - the store's CRM bonus service: a session for the sale's customer, the bonus it offers as a
// discount, and the purchase closed after the sale. JSON over HTTP(S) with the store's credentials, which are
// secrets: sent as headers only, never logged or put into a message.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

namespace fidelidade {

// The store's service, as the store parameters give it.
struct TCrmBonusConfig {
    std::string BaseURL, CodLoja, CodEmpresa, Authorization, TokenMaster;
    std::string CertificadosCA;  // empty: the system's authorities
};
// The station store's, from its parameters.
TCrmBonusConfig CrmBonus_ConfigDaLoja();

class TWsCrmBonusApi : public TComponent {
public:
    explicit TWsCrmBonusApi(TComponent* AOwner, TCrmBonusConfig pConfig = CrmBonus_ConfigDaLoja());

    // Keeps the session's customer; Inicio also starts the session (true when started, CustomerId kept).
    void SetInicio(TForm* pForm, const std::string& pNome, TDateTime pNasc, const std::string& pEmail,
                   const std::string& pCelular, const std::string& pCpf);
    bool Inicio(TForm* pForm, const std::string& pNome, TDateTime pNasc, const std::string& pEmail,
                const std::string& pCelular, const std::string& pCpf);
    // Asks the customer's PIN (PedirPin) when the start answer requires one; true when valid or not needed.
    bool ValidarPin(TForm* pForm);
    // True when bonus is available for the amount; SaldoBonus the balance, Mensagem the service's text.
    bool BonusDisponivel(TForm* pForm, Currency pValor);
    // True when a campaign of the service applies to the net amount.
    bool CampanhaDisponivel(TForm* pForm, Currency pLiquido);
    void SetValorBruto(Currency v) { m_bruto = v; }
    void SetTotalLiquido(Currency v) { m_liquido = v; }
    void SetPedido(const std::string& p) { m_pedido = p; }
    // Closes the purchase of the session: true when the service recorded it.
    bool FinalizaCompra(TForm* pForm, const std::string& pPedido, const std::string& pVendedor,
                        const std::string& pDocumento);
    // The bonus of a purchase given back at the service (the sale was cancelled): true when it accepted.
    bool CancelarBonus(TForm* pForm, const std::string& pCelular, const std::string& pCustomerId,
                       const std::string& pBonusId, const std::string& pPedido);
    // The sale's totals for the seller.
    bool VendasTotais(TForm* pForm, const std::string& pVendedor, int pItens);

    std::string CustomerId;
    Currency SaldoBonus;
    std::string Mensagem;
    // The PIN typed by the customer; false when none was given. Unset: no PIN can be asked.
    std::function<bool(TForm* pForm, std::string& pPin)> PedirPin;

private:
    // POST of the body to the path; false (Mensagem set) when the service did not answer or refused.
    bool Enviar(const std::string& pCaminho, const std::string& pCorpo, std::string& pResposta);

    TCrmBonusConfig m_config;
    std::string m_nome, m_email, m_celular, m_cpf, m_pedido;
    TDateTime m_nasc = 0;
    bool m_pinObrigatorio = false;
    Currency m_bruto, m_liquido;
};

// The CRM bonus of a cancelled order given back: true at once when the store does not use CRM bonus, when the order
// has no CRM record or its record is empty and already cancelled ("C"); otherwise whether the service accepted,
// the record's status then "C".
bool CrmBonus_CancelarDoPedido(TForm* pForm, const std::string& pPedido);

} // namespace fidelidade
