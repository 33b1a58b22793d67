// WebServMobileAvaliador.h - the sale-rating device of the cash desk (a phone or tablet registered in Celular,
// HTTP on port 8080): a closed sale sent to it so the customer can rate it.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "fidelidade/WebServ.WhatsApp.Free.Php.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/web/Http.h"
#include <string>

namespace fidelidade {

enum TMobileAvaliador_TipoReq { MobAval_TestarAvaliador, MobAval_AvaliarVenda };
using TMobileAvaliador_Status = TWhatsAppFreePhp_Status;

struct TMobileAvaliador_Resp {
    TMobileAvaliador_Status Status = ZapStClosed;
    bool Erro = false;
    std::string Mensagem;
    bool ZapEviado = false;
};

class TMobileAvaliador : public TComponent {
public:
    // Looks the device of the station's store and cash desk up, with the warning through pAvisar when given.
    explicit TMobileAvaliador(TComponent* AOwner, core::TPerguntas* pAvisar = nullptr);

    // True when the device was reached and its answer read, whatever it said; false without a device, when the
    // request failed, or when the answer cannot be read and no repeat is left.
    bool Executa(core::TPerguntas& pPerguntas, TMobileAvaliador_TipoReq pTipoReq, const std::string& pPedi01Pedido,
                 const std::string& pPedi01ClienteNome, const std::string& pPedi01VendedorNome,
                 Currency pPedi01ValorLiq, int pQtTentativas);
    // The device row of the station: false (and, through pAvisar when given, the registration message) when none.
    bool CelularLocalizar(core::TPerguntas* pAvisar);

    // 30 s per request; the window keeps painting meanwhile.
    web::ClienteHttp vClient;
    std::string vBaseURL;
    TMobileAvaliador_Resp vResp;
    bool vCelularExist = false;
    std::string vCelularIP;
};

// The port the devices listen on (8080; a test moves it to its fake's).
extern int vMobileAvaliador_Porta;

// Station settings MobileAvaliador_Ativar and MobileAvaliador_Local, read at start-up.
extern bool vMobileAvaliador_Ativar;
extern int vMobileAvaliador_Local;
void MobileAvaliador_ConfigCarregar();

bool MobileAvaliador_Ativado();
int MobileAvaliador_ModoLocal();
// With rating in use, the one client, until MobileAvaliador_Finalizar.
void MobileAvaliador_Iniciar(core::TPerguntas& pPerguntas);
void MobileAvaliador_Finalizar();
// True at once with rating off; otherwise the sale sent with 3 repeats.
bool MobileAvaliador_AvaliarVenda(core::TPerguntas& pPerguntas, const std::string& pPedido,
                                  const std::string& pClienteNome, Currency pValorLiquido,
                                  const std::string& pVendedorNome);
// What a closing screen does once the sale is saved: with rating in use, the sale sent under the wait panel
// ("Pedido de avaliação" ...) by a client that lives for this one request; a device not reached is told
// ("Não foi possível comunicar com o dispositivo Mobile!") and the answer is false. True with rating off.
bool MobileAvaliador_EnviarVenda(core::TPerguntas& pPerguntas, const std::string& pPedido,
                                 const std::string& pClienteNome, Currency pValorLiquido,
                                 const std::string& pVendedorNome);

} // namespace fidelidade
