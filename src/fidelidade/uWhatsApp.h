// uWhatsApp.h - the WhatsApp gateway of the store, made with the main form when the store uses it, and the
// routines that send a notice (a text, or a text with a file) to a phone through it.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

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

// With vWhatsAppAtivo, makes the gateway component owned by the main form and asks the session's start.
void WhatsApp_Iniciar(TForm* pPrincipal);
// With vWhatsAppAtivo, releases the gateway component.
void WhatsApp_Finalizar(TForm* pPrincipal);
// The gateway component while it exists, else nullptr.
TWhatsAppFreePhp* WhatsApp_Cliente();

// "*" + the virtual assistant + "*", the robot and two line breaks: the first lines of every notice.
std::string WhatsApp_Cabecalho();
// The text in WhatsApp bold, or unchanged with pSemFormatacao.
std::string WhatsApp_Negrito(bool pSemFormatacao, const std::string& pTexto);

// Session requests from the panel: true with notification off, else whether the gateway answered.
void WhatsApp_VerificarStatus(TForm* pChamadoPeloForm);
bool WhatsApp_Conectar(TForm* pChamadoPeloForm);
bool WhatsApp_GerarQrCode(TForm* pChamadoPeloForm);
bool WhatsApp_Desconectar(TForm* pChamadoPeloForm);

// True without a request when notification is off or the phone or the text is blank; otherwise whether the
// gateway was reached and answered (the client's vResp.ZapEviado tells whether the message went out). Never
// repeated.
bool WhatsApp_EnviarMensagem(TForm* pChamadoPeloForm, const std::string& pTelefone, const std::string& pTexto);
// As WhatsApp_EnviarMensagem, with the file attached; only notification off or a blank phone skip the
// request (a blank text or file is refused by the gateway client with its message).
bool WhatsApp_EnviarMsgComArquivo(TForm* pChamadoPeloForm, const std::string& pTelefone, const std::string& pTexto,
                                  const std::string& pArquivoPath);

} // namespace fidelidade
