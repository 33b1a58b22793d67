// WebServ.CrmBonus.Variaveis.h - the CRM bonus service's request kinds and the records of its answers.
#pragma once
#include "plataforma/sistema/Currency.h"
#include <string>
#include <vector>

namespace fidelidade {

enum TCrmBonus_TipoReq {
    CrmBonus_Inicio,
    CrmBonus_ValidarPin,
    CrmBonus_BonusDisponivel,
    CrmBonus_CampanhaDisponivel,
    CrmBonus_FinalizaCompra,
    CrmBonus_CancelarBonus,
    CrmBonus_VendasTotais
};

struct TWsCrmBonusResp {
    bool Erro = false;
    std::string Mensagem;
};

struct TWsCrmBonusResp_Inicio {
    std::string LojaId, CustomerId;
    bool SolicitaPin = false;
    std::string Sms;
};

struct TWsCrmBonusResp_ValidarPin {
    std::string LojaId, CustomerId;
    bool ValidPin = false, PinMaster = false;
};

struct TWsCrmBonusResp_BonusDisponivel_Historico {
    std::string ValidadeInicio, ValidadeFim;
    Currency Valor;
};

struct TWsCrmBonusResp_BonusDisponivel {
    bool TemBonus = false;
    Currency SaldoBonus;
    std::string Produtos, IdsBonus;
    bool RestricaoHorario = false, FlagAcumularBonus = false;
    std::string QuestionAcumularBonus;
    bool IsMultiResgate = false;
    std::string PrimeiraDataValida, MsgVendaPrime, MsgVendaPrimeObrigado;
    std::vector<TWsCrmBonusResp_BonusDisponivel_Historico> Historico;
};

struct TWsCrmBonusResp_CampanhaDisponivel_Campanhas {
    int Id = 0;
    std::string Name, Texto;
    Currency Valor;
    std::string DataInicio, DataFim;
};

struct TWsCrmBonusResp_CampanhaDisponivel {
    int LojaId = 0;
    std::vector<TWsCrmBonusResp_CampanhaDisponivel_Campanhas> Campanhas;
};

struct TWsCrmBonusResp_FinalizaCompra {
    int BonusId = 0;
    Currency BonusResgatado;
    int OrderId = 0;
};

struct TWsCrmBonusResp_CancelarBonus {
    std::string Msg;
};

struct TWsCrmBonusResp_VendasTotais {
    std::string Msg;
};

} // namespace fidelidade
