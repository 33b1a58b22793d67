// WebServ.CrmBonus.h - the client of the CRM bonus service: the sale's customer identified by name and mobile,
// the PIN, the bonus to spend and the campaigns, the purchase finished or cancelled and the sale's totals. Every
// request and answer goes to the day's log "Log\YYYY-MM\YYYY-MM-DD_CrmBonus.LOG" of the work root, with the
// Authorization header and the PIN masked; a finished purchase leaves the order's CRM rows in Pedi01_Cpl.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "fidelidade/WebServ.CrmBonus.Variaveis.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Classes.h"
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
// The day's log file (a Windows path under the work root), by the working date.
std::string CrmBonus_ArquivoLog();

// The two screens of the exchange, bound by the subsystem's wiring (RegistroFidelidade.cpp): the PIN typed in
// its masked input box, false when cancelled; the campaign chosen on the campaign screen, false when there is
// none or it was not confirmed.
struct TCrmBonusTelas {
    std::function<bool(std::string& pPin)> PedirPin;
    std::function<bool(const TWsCrmBonusResp_CampanhaDisponivel& pResp, int& pCampanhaId)> EscolherCampanha;
};
extern TCrmBonusTelas vCrmBonusTelas;

class TWsCrmBonusApi : public TComponent {
public:
    explicit TWsCrmBonusApi(TComponent* AOwner, TCrmBonusConfig pConfig = CrmBonus_ConfigDaLoja());

    void SetInicio(const std::string& pClieNome, const std::string& pClieCpf, const std::string& pClieCel,
                   const std::string& pClieEmail, TDateTime pClieNasc);
    // SetInicio and the session's start; a failure is shown.
    bool Inicio(core::TPerguntas& pPerguntas, const std::string& pClieNome, const std::string& pClieCpf,
                const std::string& pClieCel, const std::string& pClieEmail, TDateTime pClieNasc);
    // Asks the PIN until the service takes it, when the start asked for one; false when the box was cancelled.
    bool ValidarPin(core::TPerguntas& pPerguntas);
    void SetValorBruto(Currency pVlBruto) { vValorBruto = pVlBruto; }
    void SetTotalLiquido(Currency pTotalLiquido) { vTotalLiquido = pTotalLiquido; }
    void SetPedido(const std::string& pPedido) { vPedido = pPedido; }
    // False also when the customer's balance is 0 ("O cliente não possui bônus!" in Resp, not shown).
    bool BonusDisponivel(core::TPerguntas& pPerguntas, Currency pVlBruto);
    // The campaigns for the net total on the campaign screen; true when the operator confirmed one.
    bool CampanhaDisponivel(core::TPerguntas& pPerguntas, Currency pTotalLiquido);
    // The purchase at the service, then the order's six CRM rows (status "I"); false when either failed.
    bool FinalizaCompra(core::TPerguntas& pPerguntas, const std::string& pPedido, const std::string& pNf,
                        const std::string& pVend01Nome);
    // The purchase's bonus given back, then the order's status "C".
    bool CancelarBonus(core::TPerguntas& pPerguntas, const std::string& pPedido, const std::string& pClieCel,
                       const std::string& pCustomerId, int pBonusId);
    bool VendasTotais(core::TPerguntas& pPerguntas, const std::string& pVend01Nome, int pQtdTotalItens);

    // One request of the kind with the values kept; true when sent and accepted. Nothing raises.
    bool Requisitar(TCrmBonus_TipoReq pTipoReq);

    const TWsCrmBonusResp& Resp() const { return vCrmResp; }
    const TWsCrmBonusResp_Inicio& RespInicio() const { return vCrmRespInicio; }
    const TWsCrmBonusResp_ValidarPin& RespValidarPin() const { return vCrmRespValidarPin; }
    const TWsCrmBonusResp_BonusDisponivel& RespBonusDisponivel() const { return vCrmRespBonusDisponivel; }
    const TWsCrmBonusResp_CampanhaDisponivel& RespCampanhaDisponivel() const { return vCrmRespCampanhaDisponivel; }
    const TWsCrmBonusResp_FinalizaCompra& RespFinalizaCompra() const { return vCrmRespFinalizaCompra; }
    const TWsCrmBonusResp_CancelarBonus& RespCancelarBonus() const { return vCrmRespCancelarBonus; }
    const TWsCrmBonusResp_VendasTotais& RespVendasTotais() const { return vCrmRespVendasTotais; }
    int SelectCampanhaDisponivelId() const { return vCrmSelectCampanhaDisponivelId; }

    std::string vVend01Nome, vClie01Nome, vClie01Cel, vClie01Email, vClie01Cpf;
    TDateTime vClie01Nasc = 0;
    std::string vPin;
    Currency vValorBruto, vTotalLiquido;
    std::string vPedido, vNf, vTicket;
    int vQtdTotalItens = 0;

private:
    std::string Corpo(TCrmBonus_TipoReq pTipoReq, bool pParaLog) const;
    std::string Checar(TCrmBonus_TipoReq pTipoReq) const;
    // The answer's data into the kind's record; false with pErro when a member is missing or unreadable.
    bool LerDados(TCrmBonus_TipoReq pTipoReq, const std::string& pCorpo);
    bool Recusar(const std::string& pMensagem);
    bool GravarLinhas(bool pCancelamento);
    void LimparRespostas();
    void Log(const std::string& pTexto) const;

    TCrmBonusConfig m_config;
    TWsCrmBonusResp vCrmResp;
    TWsCrmBonusResp_Inicio vCrmRespInicio;
    TWsCrmBonusResp_ValidarPin vCrmRespValidarPin;
    TWsCrmBonusResp_BonusDisponivel vCrmRespBonusDisponivel;
    TWsCrmBonusResp_CampanhaDisponivel vCrmRespCampanhaDisponivel;
    TWsCrmBonusResp_FinalizaCompra vCrmRespFinalizaCompra;
    TWsCrmBonusResp_CancelarBonus vCrmRespCancelarBonus;
    TWsCrmBonusResp_VendasTotais vCrmRespVendasTotais;
    int vCrmSelectCampanhaDisponivelId = -1;
};

// The CRM bonus of a cancelled order given back: true at once when the store does not use CRM bonus, when the
// order has no CRM record or its record is empty and already cancelled ("C"); otherwise whether the service
// accepted and the status "C" was written.
bool CrmBonus_CancelarDoPedido(core::TPerguntas& pPerguntas, const std::string& pPedido);

} // namespace fidelidade
