// uMenuNfeAdmEnvio.h - what the administration screen sends to a printer or to a person: the DANFE of the ticked
// documents printed, their XML and DANFE e-mailed to the chosen recipients, one document's DANFE or CF-e extract
// sent by WhatsApp, and a correction letter e-mailed or printed. The documents are rebuilt from their stored XML
// in an NF-e holder (or a SAT holder); nothing goes to the tax authority and nothing is written to the database.
// No widget: the screen asks the questions, calls these and shows their answer.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "nfe/uNFeServico.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

namespace nfe {
class TFBibliotecaACBrNFe;
}

namespace nfeadm {

class TMenuNfeAdmLista;

inline constexpr const char* cMsgEnvioNenhumaNota = "Não foi selecionada nenhuma nota,\r\nverifique!";
inline constexpr const char* cMsgEnvioContingencia = "A(s) nota(s) selecionada(s) está contingência,\r\nverifique!";
inline constexpr const char* cMsgEmailSemDestino = "É necessário seleciona para quem deseja enviar os emails!";
inline constexpr const char* cMsgEmailNenhum = "Não foi enviado nenhum email!";
inline constexpr const char* cMsgCartaSemXml = "Erro ao abrir, xml não encontrado!";
inline constexpr const char* cMsgCartaEmailVazio = "Email não foi enviado, verifique o email digitado!";
inline constexpr const char* cMsgCartaEmailEnviado = "Foi enviado email!";
inline constexpr const char* cMsgCartaEmailFalhou = "Email não foi enviado!";
inline constexpr const char* cWhatsAppTitulo = "Enviar Whatsapp";
inline constexpr const char* cWhatsAppPrompt = "Telefone de destino [ex: \"(62) 9999 9999]";

// A refusal of a check, or a failure: its text, box and whether it is told as an error.
struct TMenuNfeAdmAviso {
    std::string Mensagem;
    core::TCaixa Caixa = core::cCaixaPadrao;
    bool Erro = false;
    bool Recusou() const { return !Mensagem.empty(); }
};

// ---------------------------------------------------------------- the document in the holder

// The current row's document in the holder's component: prepared for the station's store and the row's kind
// (logo on, the certificate's validity tested only when asked) and its XmlNF loaded. False when the preparation
// answered false or the XML is no document.
bool MenuNfeAdm_NotaCarregar(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, nfe::TAcbr_NFe& pHolder,
                             TDataSet& CdsNota01, const std::string& pLoja, bool pCertificadoValidar = false);
// The DANFE for the kind; the receipt DANFE takes the station's system printer for NFC-e (no preview, the QR
// code beside the items) and the footer line.
void MenuNfeAdm_DanfeEscolher(nfe::TAcbr_NFe& pHolder, const std::string& pModelo);

// ---------------------------------------------------------------- DANFE print

// The checks of the print on the selection counters.
TMenuNfeAdmAviso MenuNfeAdm_DanfeImprimirAviso(const TMenuNfeAdmLista& pLista);
// Every ticked row, from the first, loaded and printed (an NF-e without authorisation is skipped by the print
// itself); a preparation that fails ends the run. The list comes back with its filter and its current record.
// The rows printed.
int MenuNfeAdm_DanfeImprimir(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, TDataSet& CdsNota01,
                             const std::string& pLoja);

// ---------------------------------------------------------------- e-mail

struct TMenuNfeAdmEmailPara {
    bool Contador = false, Loja = false, Participante = false, Outros = false;
};
// The checks before the question.
TMenuNfeAdmAviso MenuNfeAdm_EmailAviso(const TMenuNfeAdmLista& pLista, const TMenuNfeAdmEmailPara& pPara);
// The confirmation asked for pQuantidade ticked rows.
std::string MenuNfeAdm_EmailPergunta(int pQuantidade);
// The current row's addresses: participant, store, accountant, then pOutro, each not blank after trimming,
// joined by ";".
std::string MenuNfeAdm_EmailEnderecos(TDataSet& CdsNota01, const TMenuNfeAdmEmailPara& pPara,
                                      const std::string& pOutro);
struct TMenuNfeAdmEmailEnvio {
    bool Parou = false;  // a preparation failed: no summary
    int Enviados = 0;    // rows whose message the server took
    std::string Resumo() const;
};
// Every ticked authorised row with addresses sent its XML and DANFE; a row counts only when its message went.
TMenuNfeAdmEmailEnvio MenuNfeAdm_EmailEnviar(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, TDataSet& CdsNota01,
                                             const TMenuNfeAdmEmailPara& pPara, const std::string& pOutro,
                                             const std::string& pLoja);

// ---------------------------------------------------------------- WhatsApp

// The final consumer: the name's first 10 characters are "Consumidor" in any case.
bool MenuNfeAdm_ConsumidorFinal(const std::string& pNome);
// The message of the current row: a named participant's name, "," and a line break, then "segue ..." with the
// document, its number in single quotes and its date.
std::string MenuNfeAdm_WhatsAppMensagem(TDataSet& CdsNota01);
// The current row's phone, formatted, for a named participant; empty for the final consumer.
std::string MenuNfeAdm_WhatsAppTelefone(TDataSet& CdsNota01);
// While the phone has no area code, pPedir asks it (title, phone in and out); false when the user gave up.
bool MenuNfeAdm_WhatsAppTelefoneConferir(TForm* pTela, std::string& pTelefone,
                                         const std::function<bool(const std::string& pTitulo, std::string& pTelefone)>&
                                             pPedir);
// The PDF of the current row in pPasta (empty: the NF-e PDF folder): the DANFE in NF-e mode, the CF-e extract in
// SAT mode; empty when none was written.
std::string MenuNfeAdm_WhatsAppPdf(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, TIBCConnection& pConexao,
                                   TDataSet& CdsNota01, bool pSat, const std::string& pPasta,
                                   const std::string& pLoja);
// The text and the PDF to the phone through the gateway; nothing without a PDF. Whether it went (or was not due).
bool MenuNfeAdm_WhatsAppEnviar(const std::string& pTelefone, const std::string& pMensagem, const std::string& pPdf);

// ---------------------------------------------------------------- correction letter

// The temporary file of the letter of document number pNumero.
std::string MenuNfeAdm_CartaArquivo(const std::string& pNumero);
// The current letter (CdsNota01Hist_CC) of the current document e-mailed to pEmail with the document and the
// event; the text to show. Nothing is sent when the temporary file cannot be written (the error to show).
TMenuNfeAdmAviso MenuNfeAdm_CartaEmailEnviar(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, TDataSet& CdsNota01,
                                             TDataSet& CdsNota01Hist_CC, const std::string& pEmail,
                                             const std::string& pLoja);
// The current letter printed on the correction-letter report; the text to show when it did not print (empty
// when it printed, or when the preparation told its own failure).
TMenuNfeAdmAviso MenuNfeAdm_CartaImprimir(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, TDataSet& CdsNota01,
                                          TDataSet& CdsNota01Hist_CC, const std::string& pLoja);

} // namespace nfeadm
