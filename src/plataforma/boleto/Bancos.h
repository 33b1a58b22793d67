// Bancos.h - the banks a boleto is drawn for: each one's code, the longest own number it takes, the check digit
// printed with the own number and the 25-digit free field of the barcode, from the bank's own layout.
#pragma once
#include "plataforma/boleto/Febraban.h"
#include <string>

namespace boleto {

enum TTipoCobranca {
    cobNenhum,
    cobBancoDoBrasilAPI,
    cobBancoDoNordeste,
    cobSantander,
    cobBRB,
    cobBancoInter,
    cobCaixaEconomica,
    cobBradesco,
    cobItau,
    cobHSBC,
    cobBancoSafra,
    cobSicred,
    cobBancoob,
};

// The beneficiary's account as the free field reads it.
struct TContaBoleto {
    std::string Agencia, AgenciaDigito, Conta, ContaDigito, Convenio, CodigoCedente, Carteira, Modalidade;
};

// The 3-digit code of the bank; empty for cobNenhum.
std::string Banco_Numero(TTipoCobranca pTipo);
// Digits of the own number the bank takes, without its check digit.
int Banco_TamanhoMaximoNossoNum(TTipoCobranca pTipo);
// Whether the bank's own number and free field are laid out here; a boleto of another bank is never drawn.
bool Banco_Programado(TTipoCobranca pTipo);
// The own number as printed on the boleto, with the bank's check digit. Raises ELayoutBoleto for a bank not
// laid out, a number that is not digits or longer than the bank takes, or an account field that does not fit.
std::string Banco_NossoNumeroImpresso(TTipoCobranca pTipo, const TContaBoleto& pConta, const std::string& pNossoNumero);
// The 25 digits of the barcode after the value; the same failures.
std::string Banco_CampoLivre(TTipoCobranca pTipo, const TContaBoleto& pConta, const std::string& pNossoNumero);

} // namespace boleto
