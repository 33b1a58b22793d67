// uMenuNfeAdmEnvio.cpp
#include "nfeadm/uMenuNfeAdmEnvio.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaWindows.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "fiscal/bibliotecaACBrSAT.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFeConversoes.h"
#include "nfeadm/MenuNfeAdmLista.h"
#include "nfeadm/uMenuNfeAdmOperacoes.h"
#include "nfeadm/uMenuNfeAdmSat.h"
#include "plataforma/dfe/Danfe.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uPastasSistema.h"
#include <vector>

namespace nfeadm {

namespace {

std::string Campo(TDataSet& d, const char* nome)
{
    return d.FieldByName(nome).AsString();
}

constexpr core::TCaixa cCaixaEmail{350, 220};
constexpr core::TCaixa cCaixaResumo{300, 220};

} // namespace

// ---------------------------------------------------------------- the document in the holder

bool MenuNfeAdm_NotaCarregar(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, nfe::TAcbr_NFe& pHolder,
                             TDataSet& CdsNota01, const std::string& pLoja, bool pCertificadoValidar)
{
    const nfe::TTpDOCe tipo = nfe::NFeConv_ModeloParaTpDOCe(Campo(CdsNota01, "Modelo"));
    if (!pHost.NF_Ini(pTela, pHolder.fACBrNFe, pHolder.fDANFe, pHolder.fPrinter, pHolder.fDanfeNFCe,
                      pHolder.fDanfeNFCeForte, pLoja, tipo, pCertificadoValidar, true))
        return false;
    try {
        return pHolder.fACBrNFe->NotasFiscais.LoadFromString(CdsNota01.FieldByName("XmlNF").AsBytes());
    } catch (const std::exception&) {
        return false;
    }
}

void MenuNfeAdm_DanfeEscolher(nfe::TAcbr_NFe& pHolder, const std::string& pModelo)
{
    pHolder.DanfeToA4(nfe::NFeConv_ModeloParaTpDOCe(pModelo));
    nfe::TACBrNFeDANFE* d = pHolder.fACBrNFe->DANFE;
    if (d != pHolder.fDanfeNFCeForte)
        return;
    const std::string impressora = fiscal::NFCePrint_ImpressoraWindows();
    if (!impressora.empty()) {
        d->Impressora = impressora;
        d->MostraPreview = false;
        d->ImprimeQRCodeLateral = true;
    }
    d->Sistema = fiscal::RodapeSistema();
}

// ---------------------------------------------------------------- DANFE print

TMenuNfeAdmAviso MenuNfeAdm_DanfeImprimirAviso(const TMenuNfeAdmLista& pLista)
{
    if (pLista.vNota01ChecarCount <= 0)
        return {cMsgEnvioNenhumaNota, core::cCaixaPadrao};
    // Only a selection with an NF-e needs an authorised row: NFC-e print as they are.
    if (pLista.vNota01NFeChecarCount > 0 && pLista.vNota01ChecarCount_ComXmlDest <= 0)
        return {cMsgEnvioContingencia, core::cCaixaPadrao};
    return {};
}

int MenuNfeAdm_DanfeImprimir(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, TDataSet& CdsNota01,
                             const std::string& pLoja)
{
    nfe::TAcbr_NFe h(nullptr);
    TListaGuardada guarda(CdsNota01);
    guarda.Filtrar("Checar=true");
    int impressas = 0;
    for (; !CdsNota01.Eof(); CdsNota01.Next()) {
        if (!MenuNfeAdm_NotaCarregar(pTela, pHost, h, CdsNota01, pLoja))
            break;
        pHost.NF_Imprimir(pTela, *h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte, pLoja, false,
                          false, nfe::NFePrintA4, 3);
        ++impressas;
    }
    return impressas;
}

// ---------------------------------------------------------------- e-mail

TMenuNfeAdmAviso MenuNfeAdm_EmailAviso(const TMenuNfeAdmLista& pLista, const TMenuNfeAdmEmailPara& pPara)
{
    if (pLista.vNota01ChecarCount <= 0)
        return {cMsgEnvioNenhumaNota, cCaixaEmail};
    if (pLista.vNota01ChecarCount_ComXmlDest <= 0)
        return {cMsgEnvioContingencia, cCaixaEmail};
    if (!pPara.Contador && !pPara.Loja && !pPara.Participante && !pPara.Outros)
        return {cMsgEmailSemDestino, cCaixaEmail};
    return {};
}

std::string MenuNfeAdm_EmailPergunta(int pQuantidade)
{
    if (pQuantidade == 1)
        return "Deseja enviar o Email da nota selecionada?";
    return "Você selecionou " + std::to_string(pQuantidade) + " notas," + "\r\n" +
           "ATENÇÃO, será enviado um Email para cada nota," + "\r\n" + "\r\n" + "Deseja continuar assim mesmo?";
}

std::string MenuNfeAdm_EmailEnderecos(TDataSet& CdsNota01, const TMenuNfeAdmEmailPara& pPara,
                                      const std::string& pOutro)
{
    std::vector<std::string> enderecos;
    if (pPara.Participante)
        enderecos.push_back(Campo(CdsNota01, "lkPartic_Email"));
    if (pPara.Loja)
        enderecos.push_back(Campo(CdsNota01, "lkLoja01_Email"));
    if (pPara.Contador)
        enderecos.push_back(Campo(CdsNota01, "lkLoja01Contador_Email"));
    if (pPara.Outros)
        enderecos.push_back(pOutro);
    std::string lista;
    for (const std::string& e : enderecos) {
        const std::string aparado = Trim(e);
        if (!aparado.empty())
            lista += (lista.empty() ? "" : ";") + aparado;
    }
    return lista;
}

std::string TMenuNfeAdmEmailEnvio::Resumo() const
{
    return Enviados > 0 ? "Foi(ram) enviado(s) " + std::to_string(Enviados) + " email(s)" : cMsgEmailNenhum;
}

TMenuNfeAdmEmailEnvio MenuNfeAdm_EmailEnviar(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, TDataSet& CdsNota01,
                                             const TMenuNfeAdmEmailPara& pPara, const std::string& pOutro,
                                             const std::string& pLoja)
{
    TMenuNfeAdmEmailEnvio r;
    nfe::TAcbr_NFe h(nullptr);
    TListaGuardada guarda(CdsNota01);
    guarda.Filtrar("Checar=true");
    for (; !CdsNota01.Eof(); CdsNota01.Next()) {
        if (Campo(CdsNota01, "XmlDest_Exist") != "S")
            continue;
        const std::string para = MenuNfeAdm_EmailEnderecos(CdsNota01, pPara, pOutro);
        if (para.empty())
            continue;
        if (!MenuNfeAdm_NotaCarregar(pTela, pHost, h, CdsNota01, pLoja)) {
            r.Parou = true;
            return r;
        }
        MenuNfeAdm_DanfeEscolher(h, Campo(CdsNota01, "Modelo"));
        // A failed send is told by the service and not counted.
        if (pHost.EnviarEmail_NFeNFCe(pTela, *h.fACBrNFe, h.fACBrMail, pLoja, para, {}, false, false) &&
            pHost.vEmailEnviado)
            ++r.Enviados;
    }
    return r;
}

// ---------------------------------------------------------------- WhatsApp

bool MenuNfeAdm_ConsumidorFinal(const std::string& pNome)
{
    return UpperCase(core::TextoCopia(pNome, 1, 10)) == "CONSUMIDOR";
}

std::string MenuNfeAdm_WhatsAppMensagem(TDataSet& CdsNota01)
{
    const std::string nome = Campo(CdsNota01, "lkPartic_Nome");
    const bool cupom = Campo(CdsNota01, "Modelo") == "59";
    std::string m;
    if (!MenuNfeAdm_ConsumidorFinal(nome))
        m = nome + "," + "\r\n";
    m += "segue " + (cupom ? std::string("o Cupom") : "a " + Campo(CdsNota01, "lkModelo")) + " nº '" +
         Campo(CdsNota01, "Numero") + "'," + "\r\n" + (cupom ? "emitido" : "emitida") + " dia " +
         core::Data_Texto(CdsNota01.FieldByName("Data").AsDateTime()) + ".";
    return m;
}

std::string MenuNfeAdm_WhatsAppTelefone(TDataSet& CdsNota01)
{
    if (MenuNfeAdm_ConsumidorFinal(Campo(CdsNota01, "lkPartic_Nome")))
        return "";
    return core::FormataTelefone(Campo(CdsNota01, "lkPartic_Tele"), false);
}

bool MenuNfeAdm_WhatsAppTelefoneConferir(TForm* pTela, std::string& pTelefone,
                                         const std::function<bool(const std::string& pTitulo, std::string& pTelefone)>&
                                             pPedir)
{
    while (!core::ValidaTelefoneDDD(pTela, pTelefone, true, false)) {
        const std::string motivo = core::vTelefoneUltimaMensagem;
        const std::string titulo = std::string(cWhatsAppTitulo) + (motivo.empty() ? "" : " [" + motivo + "]");
        if (!pPedir(titulo, pTelefone))
            return false;
    }
    return true;
}

std::string MenuNfeAdm_WhatsAppPdf(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, TIBCConnection& pConexao,
                                   TDataSet& CdsNota01, bool pSat, const std::string& pPasta,
                                   const std::string& pLoja)
{
    std::string pdf;
    if (pSat) {
        fiscal::TAcbr_Sat sat(nullptr, pLoja);
        const std::string pasta = Trim(pPasta).empty() ? shell::vPastaNFePdf : pPasta;
        if (!MenuNfeAdm_SatPdfExportar(pTela, sat, pConexao, CdsNota01, pLoja, pasta, pdf))
            pdf.clear();
        return pdf;
    }
    nfe::TAcbr_NFe h(nullptr);
    if (MenuNfeAdm_NotaCarregar(pTela, pHost, h, CdsNota01, pLoja)) {
        MenuNfeAdm_DanfeEscolher(h, Campo(CdsNota01, "Modelo"));
        pHost.NF_PdfGerar(*h.fACBrNFe, pPasta, pdf);
    }
    // The holder leaves the service without a document of its own.
    pHost.NF_Ini(pTela, h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte, pLoja, nfe::docLimpar,
                 false, false);
    return pdf;
}

bool MenuNfeAdm_WhatsAppEnviar(const std::string& pTelefone, const std::string& pMensagem, const std::string& pPdf)
{
    if (pPdf.empty())
        return false;
    return fidelidade::WhatsApp_EnviarMsgComArquivo(pTelefone, pMensagem, pPdf);
}

// ---------------------------------------------------------------- correction letter

std::string MenuNfeAdm_CartaArquivo(const std::string& pNumero)
{
    return core::Pasta_LogTemp() + "XmlEventoNF" + core::ZerosEsquerda(Trim(pNumero), 9) + ".xml";
}

namespace {

// The document and its letter in the holder: prepared for the store and the document's kind, the certificate's
// validity tested.
bool CartaCarregar(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, nfe::TAcbr_NFe& h, TDataSet& CdsNota01,
                   TDataSet& CdsNota01Hist_CC, const std::string& pLoja)
{
    if (!MenuNfeAdm_NotaCarregar(pTela, pHost, h, CdsNota01, pLoja, true))
        return false;
    dfe::TEventosNFe& eventos = h.fACBrNFe->EventoNFe;
    eventos.Clear();
    dfe::TInfEvento& ev = eventos.Add();
    ev.tpEvento = 110110;
    ev.chNFe = dfe::NFe_Chave(h.fACBrNFe->NotasFiscais[0].NFe);
    ev.nSeqEvento = StrToIntDef(Campo(CdsNota01Hist_CC, "NSeq"), 1);
    ev.xCorrecao = Campo(CdsNota01Hist_CC, "Justificativa");
    ev.XMLAssinado = Trim(CdsNota01Hist_CC.FieldByName("Xml").AsBytes());
    return true;
}

} // namespace

TMenuNfeAdmAviso MenuNfeAdm_CartaEmailEnviar(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, TDataSet& CdsNota01,
                                             TDataSet& CdsNota01Hist_CC, const std::string& pEmail,
                                             const std::string& pLoja)
{
    const std::string xml = Trim(CdsNota01Hist_CC.FieldByName("Xml").AsBytes());
    if (xml.empty())
        return {cMsgCartaSemXml, core::cCaixaPadrao};
    if (Trim(pEmail).empty())
        return {cMsgCartaEmailVazio, core::cCaixaPadrao};
    nfe::TAcbr_NFe h(nullptr);
    if (!CartaCarregar(pTela, pHost, h, CdsNota01, CdsNota01Hist_CC, pLoja))
        return {cMsgCartaEmailFalhou, core::cCaixaPadrao};
    const std::string arquivo = MenuNfeAdm_CartaArquivo(Campo(CdsNota01Hist_CC, "Numero"));
    // The event's bytes as stored (an XML file keeps its encoding); a file that cannot be written is told and
    // nothing is sent without it.
    try {
        core::Arquivo_GravarInteiro(arquivo, xml);
    } catch (const std::exception& e) {
        return {"Falha ao gravar \"" + arquivo + "\".\r\n\r\n" + core::Erro_TraduzirAparado(e.what()),
                core::cCaixaPadrao, true};
    }
    if (!pHost.EnviarEmail_NFeNFCe(pTela, *h.fACBrNFe, h.fACBrMail, pLoja, pEmail, {arquivo}, true, false) ||
        !pHost.vEmailEnviado)
        return {cMsgCartaEmailFalhou, core::cCaixaPadrao};
    return {cMsgCartaEmailEnviado, core::cCaixaPadrao};
}

TMenuNfeAdmAviso MenuNfeAdm_CartaImprimir(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, TDataSet& CdsNota01,
                                          TDataSet& CdsNota01Hist_CC, const std::string& pLoja)
{
    const std::string xml = Trim(CdsNota01Hist_CC.FieldByName("Xml").AsBytes());
    if (xml.empty())
        return {cMsgCartaSemXml, core::cCaixaPadrao};
    nfe::TAcbr_NFe h(nullptr);
    if (!CartaCarregar(pTela, pHost, h, CdsNota01, CdsNota01Hist_CC, pLoja))
        return {};
    try {
        QR_Imprimir(dfe::Danfe_CartaCorrecaoDocumento(h.fACBrNFe->NotasFiscais[0].NFe, xml), h.fDANFe->Impressora,
                    1);
    } catch (const std::exception& e) {
        return {e.what(), core::cCaixaPadrao};
    }
    return {};
}

} // namespace nfeadm
