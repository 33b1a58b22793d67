// TefDedicado.h - the client of a TEF manager that works by exchanging text files in a fixed folder: requests
// go to REQ\IntPos.001, the manager answers in RESP\IntPos.001 and RESP\IntPos.Sts. Lines read
// "NNN-NNN = value". The working folder keeps the id counter "NSU.tef" and the pending-transaction marker
// "LogTransacaoTEF.tef".
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/Forms.h"
#include <cstdint>
#include <string>

namespace pagamentos {

class TTefDedicado : public TComponent {
public:
    explicit TTefDedicado(TComponent* AOwner);

    // Tag: the folder kind, 0 "c:\tef_dial", 1 "C:\CLIENT", 2 "C:\HiperTEF".
    std::string DiretorioDeTrabalho = "C:\\Mervan";

    // The exchange folder of the kind in Tag.
    void PastaTef(std::string& pPasta) const;
    // The next transaction id from the counter file (created with "0"), saved back.
    void NovoID(std::string& pId);
    // The field's value in the kept response; empty when missing.
    void LeCampo(const std::string& pCampo, int pCartao, std::string& pValor) const;
    void NSU(std::string& pValor) const;
    void Rede(std::string& pValor) const;
    // Field 003-000, in hundredths of the currency unit.
    Currency Valor() const;
    // The non-confirmation request of the pending transaction.
    void NCN(const std::string& pId);
    // Deletes the pending-transaction marker.
    void TerminaTransacaoTEF();
    // Deletes IntPos.001 and IntPos.Sts from RESP and RESP_Backup.
    void ApagaResposta();
};

// Writes an activity request and waits up to 17 x 500 ms for RESP\IntPos.sts; true when it came. Otherwise,
// with pMostrar, the manager's inactivity message.
bool VerificarGerenciadorTefAtivo(TForm* pForm, bool pMostrar, const std::string& pId);

// Deletes the counter file "NSU.tef" of the working folder when its content is not a number (not for stores
// using the Cappta client).
void Tef_NsuArquivoConferir();

// The message of a cancelled pending TEF transaction, lines joined by "\r"; valorCentesimos in hundredths.
std::string Tef_MensagemCancelada(const std::string& rede, const std::string& nsu, int64_t valorCentesimos);

} // namespace pagamentos
