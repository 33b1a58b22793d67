// uFBibliotecaACBrNFe.h - NF-e and NFC-e service host; one instance, made by the program block at start and kept to
// the end, never shown: the form side of the service (TNFeServico), which takes the calling form as its screen.
#pragma once
#include "nfe/uNFeServico.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <memory>
#include <string>

namespace nfe {

// The core library's dialogs and wait window.
std::shared_ptr<TNFeMensagens> NFeMensagens_Dialogos();
// One line per message through the writer (its kind's caption and the text); questions answer no.
std::shared_ptr<TNFeMensagens>
NFeMensagens_Log(std::function<void(const std::string& tipo, const std::string& texto)> pEscritor);

class TFBibliotecaACBrNFe : public TForm, public TNFeServico {
public:
    explicit TFBibliotecaACBrNFe(TComponent* AOwner);
    ~TFBibliotecaACBrNFe() override;

    // The service's calls with the calling form as their screen.
    bool CertificadoConferido(TForm* pChamadoPeloForm, const std::string& pLoja, bool pMostrarErro);
    bool ValidaCnpj(TForm* pChamadoPeloForm, const std::string& pLojaCnpj, const std::string& pCertCnpj,
                    bool pMostrarErro);
    bool Loja01_CertificadoConferir(TForm* pChamadoPeloForm, const std::string& pLoja, bool pMostrarErro);
    bool NF_Ini(TForm* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe, TACBrPosPrinter*& pPrinter,
                TACBrNFeDANFE*& pDanfeNFCe, TACBrNFeDANFE*& pDanfeNFCeForte, const std::string& pLoja, TTpDOCe pTipDoc,
                bool pCertificadoValidar, bool pImprimirLogo);
    bool Enviar(TForm* pChamadoPeloForm, TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe, TACBrPosPrinter* pPrinter,
                TACBrNFeDANFE* pDanfeNFCe, TACBrNFeDANFE* pDanfeNFCeForte, TIBCQuery& pQuery,
                TIBCTransaction& pTransaction, const std::string& pPedido, const std::string& pLoja, int pTipo,
                const std::string& ALote, bool Imprimir, bool Sincrono, bool pShowMsg, bool pShowAguarde,
                TNFeImpressao pImpressao);
    bool Enviar_ImprimirNFCe(TForm* pChamadoPeloForm);
    bool NF_CancelaResolver(TForm* pChamadoPeloForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery, const std::string& pPedido,
                            const std::string& pNumNota, const std::string& pJustificativa,
                            const std::string& pXmlOrigem, bool pShowMsg, bool pShowAguarde);
    bool NF_Cancela(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja, const std::string& pPedido,
                    const std::string& pNumNota, const std::string& pJustificativa, bool pShowMsg, bool pShowAguarde);
    bool NF_CartaCorrecao(TForm* pChamadoPeloForm, TIBCQuery& pQuery, TIBCTransaction& pTransaction,
                          const std::string& pLoja, const std::string& pPedido, const std::string& pNumNota,
                          const std::string& pCorrecao, bool pShowMsg);
    bool NF_InutilizarNumero(TForm* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe,
                             TACBrPosPrinter*& pPrinter, TACBrNFeDANFE*& pDanfeNFCe, TACBrNFeDANFE*& pDanfeNFCeForte,
                             TIBCQuery& pQuery, TIBCTransaction& pTransaction, const std::string& pLoja,
                             const std::string& pAno, const std::string& pModelo, const std::string& pSerie,
                             int pNumeroInicial, int pNumeroFinal, const std::string& pJustificativa, bool pShowMsg);
    void NF_Imprimir(TForm* pChamadoPeloForm, TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe, TACBrPosPrinter* pPrinter,
                     TACBrNFeDANFE* pDanfeNFCe, TACBrNFeDANFE* pDanfeNFCeForte, const std::string& pLoja, bool pMostrar,
                     bool pPrevia, TNFeImpressao pImpressao, int pQtTentativas);
    void NF_ImprimirSimplificado(TForm* pChamadoPeloForm, TACBrNFe& pACBrNFe, const std::string& pLoja);
    bool NF_ImprimirDoPedido(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pPedido,
                             const std::string& pLoja, const std::string& pNF, TNFeImpressao pImpressao,
                             bool pEtiqueta);
    bool NFeImprimirDanfe(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                          const std::string& pPedido, const std::string& pNF, const std::string& pChaveNF,
                          TNFeImpressao pImpressao);
    bool NFeImprimirDanfeEtiqueta(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                                  const std::string& pPedido, const std::string& pNF, const std::string& pChaveNF,
                                  TNFeImpressao pImpressao);
    bool EnviarEmail_NFeNFCe(TForm* pChamadoPeloForm, TACBrNFe& pNFe, web::TACBrMail* pCMail, const std::string& pLoja,
                             const std::string& pTo, const std::vector<std::string>& pAnexosExtras, bool pEnviaOEvento,
                             bool pEnviaCopiaParaLoja);
    bool EnviarEmail(TForm* pChamadoPeloForm, TACBrNFe& pNFe, web::TACBrMail* pCMail, const std::string& pLoja,
                     const std::string& pSmtpHost, int pSmtpPort, const std::string& pSmtpUser,
                     const std::string& pSmtpPasswd, const std::string& pTo, const std::string& pAssunto,
                     const std::string& pMensagem, bool pSSL, const std::vector<std::string>& pAnexosExtras,
                     bool pEnviaPDF, bool pEnviaOEvento, const std::string& pCC);
    bool NFeEnviarEmail_NFeNFCe(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                                const std::string& pPedido, const std::string& pNF, const std::string& pChaveNF,
                                TNFeImpressao pImpressao);
    bool NF_ContigenciaEnviar(TForm* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe,
                              TACBrPosPrinter*& pPrinter, TACBrNFeDANFE*& pDanfeNFCe, TACBrNFeDANFE*& pDanfeNFCeForte,
                              TIBCConnection& pConnection, const std::string& pLoja, bool pShowMsg, bool pShowAguarde);
    bool NF_XmlCorrigir(TForm* pChamadoPeloForm, TACBrNFe& pACBrNFe, const std::string& pPedido, bool pShowMsg,
                        TIBCQuery* pQuery = nullptr);
    bool NF_Pedi01SemChaveNFe_Corrigir(TForm* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe,
                                       TACBrPosPrinter*& pPrinter, TACBrNFeDANFE*& pDanfeNFCe,
                                       TACBrNFeDANFE*& pDanfeNFCeForte, TIBCConnection& pConnection,
                                       const std::string& pLoja, bool pShowMsg, int pNFCe_CaixaNum);
    bool NF_ConsultaPelaChaveRes(TForm* pChamadoPeloForm, const std::string& pLoja, const std::string& pNfeChave,
                                 std::string& pXmlStatus, bool pShowErro);
    bool NF_XmlDownload(TForm* pChamadoPeloForm, const std::string& pLoja, const std::string& pNfeChave,
                        std::string& pFileXmlDownload, bool pShowErro, int pQtTentativas);

private:
    void FormCreate();
};

extern TFBibliotecaACBrNFe* FBibliotecaACBrNFe;

// The DANFE of a supplier's XML for the store: prepared, loaded and printed; false when nothing printed.
bool NF_ImprimirXml(TForm* pChamadoPeloForm, const std::string& pLoja, const std::string& pXml);

} // namespace nfe
