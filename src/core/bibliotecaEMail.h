// bibliotecaEMail.h - e-mail with one attachment in small steps over the mail component (create, account,
// recipients, message, attachment, send, release), the destination question, and the character table that
// cleans texts for mail bodies and XML.
#pragma once
#include "plataforma/vcl/Forms.h"
#include "plataforma/web/Mail.h"
#include <string>

namespace core {

// Asks for the destination address starting from pEmail; the answer trimmed and in small letters. An answer
// without "@" is refused with a message and asked again. False on Cancelar (pEmail as it was).
bool Email_PedeDestino(TForm* pForm, std::string& pEmail);
// The text after the table of replacements, in order: capitals without accents, "&" "<" ">" and quotes as
// entities, the characters # { } [ ] ¬ | \ ! º ° ª @ $ % ¨ * _ + = ? removed.
void Email_SubstituiTags(const std::string& pTexto, std::string& pResultado);

// The mail component is the caller's from Email_Cria to Email_Libera.
void Email_Cria(web::TACBrMail*& pMail);
// Sender, account and server; the one flag switches SSL and TLS together. The station's store e-mail, when
// it has one, becomes the reply-to address. The password is taken as given and never shown.
void Email_Configura(web::TACBrMail& pMail, int pPorta, const std::string& pHost, bool pSslTls,
                     const std::string& pSenha, const std::string& pConta, const std::string& pEmailRemetente);
// Every address of the ";" list, trimmed, as a recipient: 0 to, 1 copy, 2 blind copy; empty items skipped.
void Email_AdicionaDestinatarios(web::TACBrMail& pMail, int pTipo, const std::string& pLista);
// Subject and body; format 0 plain text (the body also as the alternative), 1 HTML (no alternative).
bool Email_DefineMensagem(web::TACBrMail& pMail, const std::string& pAssunto, const std::string& pCorpo,
                          int pFormato);
void Email_Prepara(web::TACBrMail& pMail);
// The file inline, its full name as description.
bool Email_AdicionaAnexo(web::TACBrMail& pMail, const std::string& pArquivo);
bool Email_Verifica(web::TACBrMail& pMail);
// Sends; the component's errors (web::ESemResposta, web::EMailRecusado, web::EMailInvalido) go to the caller.
bool Email_Envia(web::TACBrMail& pMail);
void Email_Libera(web::TACBrMail*& pMail);

} // namespace core
