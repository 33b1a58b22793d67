// Biblioteca.WhatsApp.Free.Php.h - the store's WhatsApp gateway made with the main form when notification is on:
// the status panel (icon, session state, QR code to pair the store's phone) watched every 5 seconds, and the
// routines every part of the system sends a notice (a text, or a text with a file) through.
#pragma once
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.Formatacao.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>
#include <vector>

class TGraphic;
class TImage;
class TLabel;
class TMemo;
class TTimer;

namespace fidelidade {

class TWhatsAppFreePhp;

// WhatsApp notification of the installation (setting "WhatsApp_Ativo"), read at start-up.
extern bool vWhatsAppAtivo;

// The rating message of the WhatsApp notices, with "<avaliacao>", "<vendedorNome>" and "<clienteNome>".
extern std::string vWhatsAppMsgAvaliacao;

// The managers' phones that get the store's notices (setting "WhatsApp_Gerentes", entries separated by ";"),
// read at start-up.
extern std::vector<std::string> vWhatsAppGerentesFones;
// The phones of a managers' list: one per entry, blanks around it dropped, empty entries left out.
std::vector<std::string> WhatsApp_GerentesSeparar(const std::string& pLista);

// The gateway's test screen, opened by a click on the panel's icon; bound by the subsystem's wiring
// (RegistroFidelidade.cpp).
extern std::function<void()> vWhatsAppAbrirTeste;

// The panel's event handlers.
class TWhatsAppFreePhp_Tela {
public:
    // A click on the WhatsApp icon: the test screen, with the answers of the gateway while it is open.
    void AbrirTeste(TObject* Sender);
    // Every 5 seconds: WhatsApp_VerificarStatus.
    void TimerStatus(TObject* Sender);
};

// The panel as built on the main form (all null with notification off).
struct TWhatsAppPainel {
    TImage* Icone = nullptr;
    TLabel* Estado = nullptr;
    TImage* QrCode = nullptr;
    TMemo* QrCodeTexto = nullptr;
    TMemo* Retorno = nullptr;
    TTimer* Timer = nullptr;
};
const TWhatsAppPainel& WhatsApp_Painel();

// With vWhatsAppAtivo: the client owned by the main window, the panel on it (its icon the picture pIcone, when
// given) and the session's start.
void WhatsApp_Iniciar(TWinControl* pPrincipal, const TGraphic* pIcone = nullptr);
// With vWhatsAppAtivo, releases the client; the panel goes with the main form.
void WhatsApp_Finalizar();
// The gateway client while it exists, else nullptr.
TWhatsAppFreePhp* WhatsApp_Cliente();

// With notification on: a start when the session is closed, a fresh QR code while one waits to be read.
void WhatsApp_VerificarStatus();
// Session requests: true with notification off, else whether the gateway answered.
bool WhatsApp_Conectar();
bool WhatsApp_GerarQrCode();
bool WhatsApp_Desconectar();

// True without a request when notification is off or the phone or the text is blank; otherwise whether the
// gateway was reached and answered (the client's vResp.ZapEviado tells whether the message went out). Never
// repeated.
bool WhatsApp_EnviarMensagem(const std::string& pTelefone, const std::string& pTexto);
// As WhatsApp_EnviarMensagem, with the file attached; only notification off or a blank phone skip the
// request (a blank text or file is refused by the gateway client with its message).
bool WhatsApp_EnviarMsgComArquivo(const std::string& pTelefone, const std::string& pTexto,
                                  const std::string& pArquivoPath);

} // namespace fidelidade
