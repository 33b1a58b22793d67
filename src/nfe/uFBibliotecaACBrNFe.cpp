// uFBibliotecaACBrNFe.cpp
#include "nfe/uFBibliotecaACBrNFe.h"
#include "core/bibliotecaEMail.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/uFrmMensagens.h"

namespace nfe {

// Puts the NF-e service behind a form: it decides where the service's messages go and passes calls
// on with the calling form wrapped as the service's screen. NFeMensagens answers the sink set in
// vNFeMensagens by NFeMensagens_Definir, or dialog boxes when none is set. The methods of
// TFBibliotecaACBrNFe that take a form build a TNFeTelaForm for the length of the call and then
// run the TNFeServico method of the same name. NFeServico and NF_ImprimirXml depend on the pointer
// below, which starts null and is cleared by the destructor.
TFBibliotecaACBrNFe* FBibliotecaACBrNFe = nullptr;

// ---------------------------------------------------------------- message sink

namespace {

// Sink for a user at the screen. It holds no state, so the static fallback in NFeMensagens and the
// objects made by NFeMensagens_Dialogos behave alike.
class TMensagensDialogos : public TNFeMensagens {
public:
    void Informacao(TForm* pForm, const std::string& pTexto, core::TCaixa pCaixa) override
    {
        core::Msg_InformacaoForm(pForm, pTexto, pCaixa);
    }
    void Erro(TForm* pForm, const std::string& pTexto, core::TCaixa pCaixa) override
    {
        core::Msg_ErroForm(pForm, pTexto, pCaixa);
    }
    bool Confirmacao(TForm* pForm, const std::string& pTexto, core::TCaixa pCaixa) override
    {
        // The user's answer goes back unchanged, so the service goes on or stops by it.
        return core::Msg_Confirmacao(pForm, pTexto, pCaixa);
    }
    void Aguarde(const std::string& pTexto) override { core::Aguarde_Mensagem(pTexto); }
    // Takes down the waiting message put up by Aguarde, which does not end by itself here.
    void Aguarde_Fechar() override { core::Aguarde_Exibir(false); }
};

// Sink for running without a user: the form and the box size are ignored, and the text goes to one
// writer function with its kind as the first argument.
class TMensagensLog : public TNFeMensagens {
public:
    explicit TMensagensLog(std::function<void(const std::string&, const std::string&)> e) : m_escritor(std::move(e)) {}
    void Informacao(TForm*, const std::string& pTexto, core::TCaixa) override { Escrever("Informação", pTexto); }
    void Erro(TForm*, const std::string& pTexto, core::TCaixa) override { Escrever("Erro", pTexto); }
    bool Confirmacao(TForm*, const std::string& pTexto, core::TCaixa) override
    {
        // There is nobody to answer, so the question is recorded and the reply is no; a step that
        // needs a yes does not go ahead under this sink.
        Escrever("Confirmação", pTexto);
        return false;
    }
    void Aguarde(const std::string& pTexto) override
    {
        // An empty waiting text is not written. The other kinds pass their text on even when it is
        // empty.
        if (!pTexto.empty())
            Escrever("Aguarde", pTexto);
    }
    // No window was opened by Aguarde, so there is nothing to close.
    void Aguarde_Fechar() override {}

private:
    void Escrever(const std::string& tipo, const std::string& texto)
    {
        // Calling an empty std::function would throw; with this test a sink made without a writer
        // simply stays silent.
        if (m_escritor)
            m_escritor(tipo, texto);
    }
    std::function<void(const std::string&, const std::string&)> m_escritor;
};

} // namespace

std::shared_ptr<TNFeMensagens> NFeMensagens_Dialogos() { return std::make_shared<TMensagensDialogos>(); }

// The writer receives pairs such as "Erro" and the text. It is kept for the life of the sink, so
// whatever it captures by reference must live as long.
std::shared_ptr<TNFeMensagens> NFeMensagens_Log(std::function<void(const std::string&, const std::string&)> pEscritor)
{
    return std::make_shared<TMensagensLog>(std::move(pEscritor));
}

// Passing null brings the dialog boxes back. The old sink is released here and destroyed if nobody
// else shares it, so a reference obtained earlier from NFeMensagens must not be used after this
// call.
void NFeMensagens_Definir(std::shared_ptr<TNFeMensagens> pMensagens) { vNFeMensagens = std::move(pMensagens); }

// Callers get a reference and need no null test. The fallback is a static built on the first call
// and lasts to the end of the program; an installed sink lasts while someone shares it.
TNFeMensagens& NFeMensagens()
{
    static TMensagensDialogos dialogos;
    return vNFeMensagens ? *vNFeMensagens : dialogos;
}

// ---------------------------------------------------------------- the host

TFBibliotecaACBrNFe::TFBibliotecaACBrNFe(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaACBrNFe");
    // Run from the constructor, so Iniciar has finished by the time the creator receives the
    // object. The global pointer is not assigned in this constructor.
    FormCreate();
}

TFBibliotecaACBrNFe::~TFBibliotecaACBrNFe()
{
    // The pointer is cleared by the instance it names; destroying another instance leaves it in
    // place.
    if (FBibliotecaACBrNFe == this)
        FBibliotecaACBrNFe = nullptr;
}

void TFBibliotecaACBrNFe::FormCreate() { Iniciar(); }

// Answers null while no host form is registered, so callers must test it before use.
TNFeServico* NFeServico() { return FBibliotecaACBrNFe; }

// The recipient's address asked over the calling form.
bool TNFeTelaForm::EmailPedir(std::string& pEmail) { return core::Email_PedeDestino(m_form, pEmail); }

// ---------------------------------------------------------------- the service's calls with the calling form

bool TFBibliotecaACBrNFe::CertificadoConferido(TForm* pChamadoPeloForm, const std::string& pLoja, bool pMostrarErro)
{
    // The wrapper lives on the stack until this method returns, so the service must not keep its
    // address. The other methods taking pChamadoPeloForm follow the same pattern.
    TNFeTelaForm tela(pChamadoPeloForm);
    // The class name is needed: the method declared in this class hides the service's one of the
    // same name, and an unqualified call would look for a TForm here.
    return TNFeServico::CertificadoConferido(&tela, pLoja, pMostrarErro);
}

bool TFBibliotecaACBrNFe::ValidaCnpj(TForm* pChamadoPeloForm, const std::string& pLojaCnpj,
                                     const std::string& pCertCnpj, bool pMostrarErro)
{
    TNFeTelaForm tela(pChamadoPeloForm);
    // The two CNPJs are neighbouring strings of the same type, store first and certificate second;
    // swapped, they would still compile.
    return TNFeServico::ValidaCnpj(&tela, pLojaCnpj, pCertCnpj, pMostrarErro);
}

bool TFBibliotecaACBrNFe::Loja01_CertificadoConferir(TForm* pChamadoPeloForm, const std::string& pLoja,
                                                     bool pMostrarErro)
{
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::Loja01_CertificadoConferir(&tela, pLoja, pMostrarErro);
}

bool TFBibliotecaACBrNFe::NF_Ini(TForm* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe,
                                 TACBrPosPrinter*& pPrinter, TACBrNFeDANFE*& pDanfeNFCe,
                                 TACBrNFeDANFE*& pDanfeNFCeForte, const std::string& pLoja, TTpDOCe pTipDoc,
                                 bool pCertificadoValidar, bool pImprimirLogo)
{
    // The component and printing objects are references to pointers, so what the service sets in
    // them reaches the caller's own variables. NF_ImprimirXml relies on this to fill its holder.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NF_Ini(&tela, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte, pLoja, pTipDoc,
                               pCertificadoValidar, pImprimirLogo);
}

bool TFBibliotecaACBrNFe::Enviar(TForm* pChamadoPeloForm, TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe,
                                 TACBrPosPrinter* pPrinter, TACBrNFeDANFE* pDanfeNFCe, TACBrNFeDANFE* pDanfeNFCeForte,
                                 TIBCQuery& pQuery, TIBCTransaction& pTransaction, const std::string& pPedido,
                                 const std::string& pLoja, int pTipo, const std::string& ALote, bool Imprimir,
                                 bool Sincrono, bool pShowMsg, bool pShowAguarde, TNFeImpressao pImpressao)
{
    // Here the component is a plain reference and the printing objects are pointers by value: they
    // must be prepared before this call, and a new one could not be handed back. The order comes
    // before the store in the arguments.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::Enviar(&tela, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte, pQuery, pTransaction,
                               pPedido, pLoja, pTipo, ALote, Imprimir, Sincrono, pShowMsg, pShowAguarde, pImpressao);
}

bool TFBibliotecaACBrNFe::Enviar_ImprimirNFCe(TForm* pChamadoPeloForm)
{
    // No document or printer is passed, so what is to be printed has to be known to the service
    // before this call.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::Enviar_ImprimirNFCe(&tela);
}

bool TFBibliotecaACBrNFe::NF_CancelaResolver(TForm* pChamadoPeloForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery,
                                             const std::string& pPedido, const std::string& pNumNota,
                                             const std::string& pJustificativa, const std::string& pXmlOrigem,
                                             bool pShowMsg, bool pShowAguarde)
{
    // Works on a component and an origin XML supplied by the caller, where NF_Cancela below
    // receives the store's code instead.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NF_CancelaResolver(&tela, pACBrNFe, pQuery, pPedido, pNumNota, pJustificativa, pXmlOrigem,
                                           pShowMsg, pShowAguarde);
}

bool TFBibliotecaACBrNFe::NF_Cancela(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                                     const std::string& pPedido, const std::string& pNumNota,
                                     const std::string& pJustificativa, bool pShowMsg, bool pShowAguarde)
{
    // The store comes before the order here, the reverse of Enviar; both are strings, so the
    // compiler does not catch a swap.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NF_Cancela(&tela, pQuery, pLoja, pPedido, pNumNota, pJustificativa, pShowMsg, pShowAguarde);
}

bool TFBibliotecaACBrNFe::NF_CartaCorrecao(TForm* pChamadoPeloForm, TIBCQuery& pQuery, TIBCTransaction& pTransaction,
                                           const std::string& pLoja, const std::string& pPedido,
                                           const std::string& pNumNota, const std::string& pCorrecao, bool pShowMsg)
{
    // Query and transaction belong to the caller and are lent for the call; this layer neither
    // opens nor ends them.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NF_CartaCorrecao(&tela, pQuery, pTransaction, pLoja, pPedido, pNumNota, pCorrecao, pShowMsg);
}

bool TFBibliotecaACBrNFe::NF_InutilizarNumero(TForm* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe,
                                              TACBrPosPrinter*& pPrinter, TACBrNFeDANFE*& pDanfeNFCe,
                                              TACBrNFeDANFE*& pDanfeNFCeForte, TIBCQuery& pQuery,
                                              TIBCTransaction& pTransaction, const std::string& pLoja,
                                              const std::string& pAno, const std::string& pModelo,
                                              const std::string& pSerie, int pNumeroInicial, int pNumeroFinal,
                                              const std::string& pJustificativa, bool pShowMsg)
{
    // The two numbers go on unchanged. In the NF-e service the range includes both ends, so 15 to
    // 15 voids one number.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NF_InutilizarNumero(&tela, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte, pQuery,
                                            pTransaction, pLoja, pAno, pModelo, pSerie, pNumeroInicial, pNumeroFinal,
                                            pJustificativa, pShowMsg);
}

void TFBibliotecaACBrNFe::NF_Imprimir(TForm* pChamadoPeloForm, TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe,
                                      TACBrPosPrinter* pPrinter, TACBrNFeDANFE* pDanfeNFCe,
                                      TACBrNFeDANFE* pDanfeNFCeForte, const std::string& pLoja, bool pMostrar,
                                      bool pPrevia, TNFeImpressao pImpressao, int pQtTentativas)
{
    // Nothing is returned, so a caller cannot tell from this call whether the printing succeeded.
    TNFeTelaForm tela(pChamadoPeloForm);
    TNFeServico::NF_Imprimir(&tela, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte, pLoja, pMostrar, pPrevia,
                             pImpressao, pQtTentativas);
}

void TFBibliotecaACBrNFe::NF_ImprimirSimplificado(TForm* pChamadoPeloForm, TACBrNFe& pACBrNFe, const std::string& pLoja)
{
    // Takes no printing objects, just a component that must already hold the document.
    TNFeTelaForm tela(pChamadoPeloForm);
    TNFeServico::NF_ImprimirSimplificado(&tela, pACBrNFe, pLoja);
}

bool TFBibliotecaACBrNFe::NF_ImprimirDoPedido(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pPedido,
                                              const std::string& pLoja, const std::string& pNF,
                                              TNFeImpressao pImpressao, bool pEtiqueta)
{
    // The caller needs no component, unlike NF_Imprimir. The order comes before the store here,
    // while the two DANFE methods below take the store first.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NF_ImprimirDoPedido(&tela, pQuery, pPedido, pLoja, pNF, pImpressao, pEtiqueta);
}

bool TFBibliotecaACBrNFe::NFeImprimirDanfe(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                                           const std::string& pPedido, const std::string& pNF,
                                           const std::string& pChaveNF, TNFeImpressao pImpressao)
{
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NFeImprimirDanfe(&tela, pQuery, pLoja, pPedido, pNF, pChaveNF, pImpressao);
}

bool TFBibliotecaACBrNFe::NFeImprimirDanfeEtiqueta(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                                                   const std::string& pPedido, const std::string& pNF,
                                                   const std::string& pChaveNF, TNFeImpressao pImpressao)
{
    // Same arguments in the same order as NFeImprimirDanfe, so a caller can switch between page
    // and label without other changes.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NFeImprimirDanfeEtiqueta(&tela, pQuery, pLoja, pPedido, pNF, pChaveNF, pImpressao);
}

bool TFBibliotecaACBrNFe::EnviarEmail_NFeNFCe(TForm* pChamadoPeloForm, TACBrNFe& pNFe, web::TACBrMail* pCMail,
                                              const std::string& pLoja, const std::string& pTo,
                                              const std::vector<std::string>& pAnexosExtras, bool pEnviaOEvento,
                                              bool pEnviaCopiaParaLoja)
{
    // No mail server settings are passed, in contrast to EnviarEmail below. Through the wrapper
    // the service can also ask for an address over the calling form, by EmailPedir.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::EnviarEmail_NFeNFCe(&tela, pNFe, pCMail, pLoja, pTo, pAnexosExtras, pEnviaOEvento,
                                            pEnviaCopiaParaLoja);
}

bool TFBibliotecaACBrNFe::EnviarEmail(TForm* pChamadoPeloForm, TACBrNFe& pNFe, web::TACBrMail* pCMail,
                                      const std::string& pLoja, const std::string& pSmtpHost, int pSmtpPort,
                                      const std::string& pSmtpUser, const std::string& pSmtpPasswd,
                                      const std::string& pTo, const std::string& pAssunto, const std::string& pMensagem,
                                      bool pSSL, const std::vector<std::string>& pAnexosExtras, bool pEnviaPDF,
                                      bool pEnviaOEvento, const std::string& pCC)
{
    // Long runs of strings and two neighbouring flags, pEnviaPDF and pEnviaOEvento, make the order
    // here easy to break without a compiler error; it must stay that of the service's declaration.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::EnviarEmail(&tela, pNFe, pCMail, pLoja, pSmtpHost, pSmtpPort, pSmtpUser, pSmtpPasswd, pTo,
                                    pAssunto, pMensagem, pSSL, pAnexosExtras, pEnviaPDF, pEnviaOEvento, pCC);
}

bool TFBibliotecaACBrNFe::NFeEnviarEmail_NFeNFCe(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                                                 const std::string& pPedido, const std::string& pNF,
                                                 const std::string& pChaveNF, TNFeImpressao pImpressao)
{
    // Starts from the order's keys and a query, so the caller does not have to load a component
    // first as for the two methods above.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NFeEnviarEmail_NFeNFCe(&tela, pQuery, pLoja, pPedido, pNF, pChaveNF, pImpressao);
}

bool TFBibliotecaACBrNFe::NF_ContigenciaEnviar(TForm* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe,
                                               TACBrPosPrinter*& pPrinter, TACBrNFeDANFE*& pDanfeNFCe,
                                               TACBrNFeDANFE*& pDanfeNFCeForte, TIBCConnection& pConnection,
                                               const std::string& pLoja, bool pShowMsg, bool pShowAguarde)
{
    // Receives the connection itself, with no query or transaction of the caller, while the
    // component and printers can be set for the caller as in NF_Ini.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NF_ContigenciaEnviar(&tela, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte,
                                             pConnection, pLoja, pShowMsg, pShowAguarde);
}

bool TFBibliotecaACBrNFe::NF_XmlCorrigir(TForm* pChamadoPeloForm, TACBrNFe& pACBrNFe, const std::string& pPedido,
                                         bool pShowMsg, TIBCQuery* pQuery)
{
    // The query is a pointer here, unlike the references in the other methods, and is handed on as
    // it came, null included.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NF_XmlCorrigir(&tela, pACBrNFe, pPedido, pShowMsg, pQuery);
}

bool TFBibliotecaACBrNFe::NF_Pedi01SemChaveNFe_Corrigir(TForm* pChamadoPeloForm, TACBrNFe*& pACBrNFe,
                                                        TACBrNFeDANFE*& pDanfe, TACBrPosPrinter*& pPrinter,
                                                        TACBrNFeDANFE*& pDanfeNFCe, TACBrNFeDANFE*& pDanfeNFCeForte,
                                                        TIBCConnection& pConnection, const std::string& pLoja,
                                                        bool pShowMsg, int pNFCe_CaixaNum)
{
    // Takes the same references to pointers as NF_ContigenciaEnviar, so one set of variables can
    // serve both calls.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NF_Pedi01SemChaveNFe_Corrigir(&tela, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte,
                                                      pConnection, pLoja, pShowMsg, pNFCe_CaixaNum);
}

bool TFBibliotecaACBrNFe::NF_ConsultaPelaChaveRes(TForm* pChamadoPeloForm, const std::string& pLoja,
                                                  const std::string& pNfeChave, std::string& pXmlStatus, bool pShowErro)
{
    // pXmlStatus is an output: the service writes straight into the caller's string. It is not
    // cleared here, so earlier text stays if the service writes nothing.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NF_ConsultaPelaChaveRes(&tela, pLoja, pNfeChave, pXmlStatus, pShowErro);
}

bool TFBibliotecaACBrNFe::NF_XmlDownload(TForm* pChamadoPeloForm, const std::string& pLoja,
                                         const std::string& pNfeChave, std::string& pFileXmlDownload, bool pShowErro,
                                         int pQtTentativas)
{
    // pFileXmlDownload is an output in the same way; the returned bool, not the string, tells the
    // result.
    TNFeTelaForm tela(pChamadoPeloForm);
    return TNFeServico::NF_XmlDownload(&tela, pLoja, pNfeChave, pFileXmlDownload, pShowErro, pQtTentativas);
}

bool NF_ImprimirXml(TForm* pChamadoPeloForm, const std::string& pLoja, const std::string& pXml)
{
    // Without the host form it answers false with no message, so a silent false differs from the
    // one below, which follows an error box.
    if (!FBibliotecaACBrNFe)
        return false;
    // A holder for this one call, so the print does not disturb a component the caller may have in
    // use. NF_Ini fills its pointers, with certificate check and logo both switched off by the
    // last two arguments.
    TAcbr_NFe h(nullptr);
    // The store's certificate is needed for sending only: a supplier's DANFE prints without it.
    FBibliotecaACBrNFe->NF_Ini(pChamadoPeloForm, h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte,
                               pLoja, docNFe, false, false);
    // Loading can fail by answering false or by throwing; both end in this flag, so the user gets
    // the same message for either.
    bool carregada = false;
    try {
        carregada = h.fACBrNFe->NotasFiscais.LoadFromString(pXml);
    } catch (const std::exception&) {
        carregada = false;
    }
    if (!carregada) {
        // Goes straight to the dialog and not through NFeMensagens, so the box appears even when a
        // log sink is installed.
        core::Msg_ErroForm(pChamadoPeloForm, "\"XML\" da nota fiscal não está disponível para impressão",
                           core::cCaixaPadrao);
        return false;
    }
    // Printed in the A4 layout with pMostrar on, pPrevia off and a single attempt.
    FBibliotecaACBrNFe->NF_Imprimir(pChamadoPeloForm, *h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe,
                                    h.fDanfeNFCeForte, pLoja, true, false, NFePrintA4, 1);
    // Means that the XML was loaded and handed to the printing, since NF_Imprimir reports no
    // result.
    return true;
}

} // namespace nfe
