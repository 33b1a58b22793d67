// uNFeServico.cpp
#include "nfe/uNFeServico.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaCodigoBarras.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaEMail.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/uFrmMensagens.h"
#include "core/bibliotecaImagem.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaPath.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaWindows.h"
#include "nfe/uMovi01Calc.h"
#include "nfe/uNota01.h"
#include "estado/EmpresaPerfil.h"
#include "estado/Sessao.h"
#include "plataforma/dfe/Danfe.h"
#include "plataforma/dfe/DistribuicaoDFe.h"
#include "plataforma/dfe/EventosNFe.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Graphics.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QMetaObject>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <memory>

namespace nfe {

std::string vCertNumSerie;
std::string vCertSubjectName;
std::string vLogomarcaLoja;
std::string vLogomarcaDanfe;
int vPendentesNFCe = -1;
int vPendentesNFe = -1;
int vCertAvisoContador = 0;
bool vNFe_Brivalto = false;
int vNFe_FormaEmisEstacao = -1;
std::shared_ptr<TNFeMensagens> vNFeMensagens;

TNFeImpressoraCupom vNFeImpressoraCupom;
TNFeCancelamentoCompletar vNFeCancelamentoCompletar;

namespace {

// The screen of a call; none: the boxes belong to the active window.
TNFeTela& Tela(TNFeTela* pTela)
{
    static TNFeTelaForm nenhuma(nullptr);
    return pTela ? *pTela : nenhuma;
}

constexpr core::TCaixa cCaixa = core::cCaixaPadrao;

// Disabled while the host works and enabled again on every way out.
class TTelaDesabilitada {
public:
    explicit TTelaDesabilitada(TNFeTela* f) : m_form(f)
    {
        if (m_form)
            m_form->Habilitar(false);
    }
    ~TTelaDesabilitada()
    {
        if (m_form)
            m_form->Habilitar(true);
    }

private:
    TNFeTela* m_form;
};

std::string HoraTexto(TDateTime t) { return core::Sql_DataHoraTexto(t).substr(11); }

std::string Numero6(const std::string& n) { return core::ZerosEsquerda(Trim(n), 6); }

std::string StatusTexto(int cStat, const std::string& xMotivo);

// The host's status of the last document as a lot refused for it leaves it: code, reason and their text.
void StatusDoLoteRecusado(TNFeServico& pHost, int pCStat, const std::string& pXMotivo)
{
    pHost.vXmlCStat = pCStat;
    pHost.vXmlXMotivo = pXMotivo;
    pHost.vXmlStatus = StatusTexto(pCStat, pXMotivo);
}

// The exception's text as the user reads it: translated, without the line breaks it may begin with.
// The document kind of an order's model (PEDI01.PedidoImp); false for any other model.
bool TipoDoModelo(const std::string& pModelo, TTpDOCe& pTipo)
{
    if (pModelo == "65")
        pTipo = docNFCe;
    else if (pModelo == "55")
        pTipo = docNFe;
    else
        return false;
    return true;
}

// A background thread's own connection, in place of the main one for the layer's work on that thread.
thread_local TIBCConnection* tConexaoDaThread = nullptr;

TIBCConnection* ConexaoPrincipal()
{
    if (tConexaoDaThread)
        return tConexaoDaThread;
    return shell::DMMaster ? &shell::DMMaster->IBServer : nullptr;
}

} // namespace

TNFeConexaoDaThread::TNFeConexaoDaThread(TIBCConnection& pConexao) : m_antes(tConexaoDaThread)
{
    tConexaoDaThread = &pConexao;
}

TNFeConexaoDaThread::~TNFeConexaoDaThread() { tConexaoDaThread = m_antes; }

// ---------------------------------------------------------------- components

TAcbr_NFe::TAcbr_NFe(TComponent* AOwner) : TComponent(AOwner)
{
    fACBrNFe = new TACBrNFe;
    fDANFe = new TACBrNFeDANFE("DANFe");
    fPrinter = new TACBrPosPrinter;
    fDanfeNFCe = new TACBrNFeDANFE("DanfeNFCe");
    fDanfeNFCeA4 = new TACBrNFeDANFE("DanfeNFCeA4");
    fDanfeNFCeForte = new TACBrNFeDANFE("DanfeNFCeForte");
    fACBrMail = new web::TACBrMail;
    fACBrNFe->MAIL = fACBrMail;
}

TAcbr_NFe::~TAcbr_NFe()
{
    delete fACBrNFe;
    delete fDANFe;
    delete fPrinter;
    delete fDanfeNFCe;
    delete fDanfeNFCeA4;
    delete fDanfeNFCeForte;
    delete fACBrMail;
}

void TAcbr_NFe::DanfeToA4(TTpDOCe pTipDoc)
{
    if (pTipDoc == docNFCe)
        fACBrNFe->DANFE = shell::vCfg_NFePrint_Drive != 0 ? fDanfeNFCeForte : fDanfeNFCeA4;
    else
        fACBrNFe->DANFE = fDANFe;
}

// ---------------------------------------------------------------- settings

int NFe_TempoMs(int pValor)
{
    if (pValor <= 0)
        return 0;
    return pValor < 1000 ? pValor * 1000 : pValor;
}

int NFe_Tentativas(int pValor) { return pValor <= 0 ? 5 : pValor; }

bool NFe_StatusRecusado(int pCStat) { return pCStat >= 201 && pCStat <= 635 && pCStat != 204; }

bool NFe_LoteRecusado(int pCStat) { return pCStat == 215 || pCStat == 225; }

void Loja01_CertificadoArquivo(const std::string& pLoja, std::string& pPfx)
{
    pPfx.clear();
    TIBCConnection* con = ConexaoPrincipal();
    if (!con)
        return;
    TIBCQuery q(*con);
    if (core::Sql_Abrir(q, "select l.NfeCert_Arquivo from Loja01 l where (l.CodLoja=:CODLOJA)",
                        {{"CODLOJA", TValor(pLoja)}}) &&
        !q.Eof() && !q.FieldByName("NfeCert_Arquivo").IsNull())
        pPfx = q.FieldByName("NfeCert_Arquivo").AsBytes();
    q.Close();
}

// ---------------------------------------------------------------- the service

void TNFeTelaForm::Habilitar(bool pHabilitada)
{
    if (m_form)
        m_form->Enabled(pHabilitada);
}

void TNFeTelaForm::Informacao(const std::string& pTexto, core::TCaixa pCaixa)
{
    NFeMensagens().Informacao(m_form, pTexto, pCaixa);
}

void TNFeTelaForm::Erro(const std::string& pTexto, core::TCaixa pCaixa) { NFeMensagens().Erro(m_form, pTexto, pCaixa); }

bool TNFeTelaForm::Confirmacao(const std::string& pTexto, core::TCaixa pCaixa)
{
    return NFeMensagens().Confirmacao(m_form, pTexto, pCaixa);
}

TNFeServico::TNFeServico() { Iniciar(); }

void TNFeServico::Iniciar()
{
    parResolver55 = true;
    parResolver65 = true;
    vPendentesNFCe = -1;
    vPendentesNFe = -1;
    vCertProxDeVencerMostrouMsg = false;
    vCertVencido = false;
}

int TNFeServico::IndiceParametros(const std::string& pLoja)
{
    return estado::Loja_Indice(vNFe_Brivalto ? shell::vCfg_LOJA : pLoja);
}

void TNFeServico::NFe_ConfigurarSSL(TACBrNFe& pACBrNFe)
{
    // OpenSSL and xmlsec stand for the platform's cryptography and XML signing; the protocol is TLS 1.2.
    pACBrNFe.Configuracoes.WebServices.SSLType = dfe::tlsTLSv1_2;
}

void TNFeServico::NFe_CertificadoConfigurar(TACBrNFe& pACBrNFe, const std::string& pLoja)
{
    const int i = estado::Loja_Indice(pLoja);
    auto& cert = pACBrNFe.Configuracoes.Certificados;
    std::string pfx;
    Loja01_CertificadoArquivo(pLoja, pfx);
    cert.DadosPFX = pfx;
    cert.ArquivoPFX.clear();
    if (pfx.empty() && i > 0) {
        vCertNumSerie = shell::vLoja01_NfeCert_NumSerie[size_t(i)];
        vCertSubjectName = shell::vLoja01_NfeCert_SubjectName[size_t(i)];
    }
    const int p = IndiceParametros(pLoja);
    cert.Senha = p > 0 ? shell::vLojaPar_NFeCert_Senha[size_t(p)] : "";
    if (!pfx.empty()) {
        try {
            const dfe::TCertificadoA1 lido = pACBrNFe.Certificado();
            cert.NumeroSerie = lido.NumeroSerie;
            if (vCertNumSerie.empty()) {
                vCertNumSerie = lido.NumeroSerie;
                vCertSubjectName = lido.Titular;
            }
        } catch (const std::exception&) {
            // an unreadable certificate is reported where its expiry is read
        }
    } else {
        cert.NumeroSerie = vCertNumSerie;
        vCertNumSerie = cert.NumeroSerie;
    }
}

bool TNFeServico::LerConfiguracao(TACBrNFe& pACBrNFe, const std::string& pLoja, bool pCertDataVencValida,
                                  bool pCertAceitarSemPreencher, bool pMostrarErro, int pQtTentativas)
{
    NFe_ConfigurarSSL(pACBrNFe);
    NFe_CertificadoConfigurar(pACBrNFe, pLoja);
    if (!pCertAceitarSemPreencher && vCertNumSerie.empty()) {
        if (pMostrarErro)
            Tela(nullptr).Informacao("Não foi possível recuperar o numero de serie do certificado,\r\n"
                                     "verifique se o certificado foi instalado ou se foi configurado no sistema.",
                                     cCaixa);
        return false;
    }
    auto& cfg = pACBrNFe.Configuracoes;
    cfg.Geral.VersaoDF = cNFeVersaoDF;
    dfe::TipoEmissao_DeTexto(std::to_string(shell::vCfg_NFeGeral_FormaEmis + 1), cfg.Geral.FormaEmissao);

    if (vNFe_Brivalto) {
        std::string pasta;
        core::PastaDoSistema(1, "", pasta);
        const TDataPartes d = DecodeDate(Date());
        char dia[32];
        std::snprintf(dia, sizeof dia, "\\%04d\\%02d\\%02d", d.ano, d.mes, d.dia);
        pasta += std::string("\\NFe") + dia;
        core::Pasta_Criar(pasta, true, false, 1);
        shell::vCfg_NFeGeral_PathSalvar = pasta;
    }
    cfg.Arquivos.PathSalvar =
        shell::vCfg_NFeGeral_PathSalvar.empty() ? "" : CaminhoReal(shell::vCfg_NFeGeral_PathSalvar);
    const std::string esquemas = Registro_EstacaoTexto("NFeGeral_PathSchemas", "");
    if (!esquemas.empty())
        cfg.Arquivos.PathSchemas = CaminhoReal(esquemas);

    const int i = estado::Loja_Indice(pLoja);
    auto& ws = cfg.WebServices;
    if (i > 0)
        ws.UF = shell::vLoja01_UF[size_t(i)];
    dfe::TipoAmbiente_DeTexto(std::to_string(shell::vCfg_NFeWebServ_TpAmb + 1), ws.Ambiente);
    ws.Visualizar = shell::vCfg_NFeWebServ_Visualizar;
    ws.ProxyHost = shell::vCfg_ProxyHost;
    ws.ProxyPort = shell::vCfg_ProxyPorta;
    ws.ProxyUser = shell::vCfg_ProxyUser;
    ws.ProxyPass = shell::vCfg_ProxySenha;
    ws.TimeOut = 15000;
    ws.AjustaAguardaConsultaRet = shell::vCfg_NFeWebServ_AjustarAut;
    ws.AguardarConsultaRet = NFe_TempoMs(shell::vCfg_NFeWebServ_Aguardar);
    ws.Tentativas = NFe_Tentativas(shell::vCfg_NFeWebServ_Tentativas);
    ws.IntervaloTentativas = NFe_TempoMs(shell::vCfg_NFeWebServ_Intervalo);
    ws.CertificadosCA = Registro_EstacaoTexto("Web_CertificadosCA", "");
    // An address of the station for a service key of the component ("65/QRCode" is kept as "NFeWebServ_65_QRCode").
    auto endereco = [&](const std::string& chave) {
        const std::string valor = Registro_EstacaoTexto("NFeWebServ_" + core::SubstituiTexto(chave, "/", "_"), "");
        if (!valor.empty())
            ws.Enderecos[chave] = valor;
    };
    for (const std::string servico :
         {dfe::cServicoStatus, dfe::cServicoAutorizacao, dfe::cServicoRetAutorizacao, dfe::cServicoConsultaProtocolo,
          dfe::cServicoRecepcaoEvento, dfe::cServicoInutilizacao}) {
        endereco(servico);
        endereco("55/" + servico);
        endereco("65/" + servico);
    }
    endereco("65/QRCode");
    endereco("65/URLChave");
    // The national environment's distribution and recipient manifest.
    endereco(dfe::cServicoDistribuicaoDFeAN);
    endereco(dfe::cServicoManifestoAN);

    if (!pCertDataVencValida)
        return true;

    // A certificate read from the store's record again: a renewed one stored meanwhile is picked up this way.
    auto deNovo = [&]() {
        pACBrNFe.Configuracoes.Certificados.DadosPFX.clear();
        return LerConfiguracao(pACBrNFe, pLoja, pCertDataVencValida, pCertAceitarSemPreencher, pMostrarErro,
                               pQtTentativas - 1);
    };
    const bool comPfx = !pACBrNFe.Configuracoes.Certificados.DadosPFX.empty();
    TDateTime vencimento = 0;
    try {
        vencimento = pACBrNFe.CertificadoVencimento();
    } catch (const std::exception&) {
        if (pQtTentativas > 0 && comPfx)
            return deNovo();
        if (!shell::vCfg_NFeGeral_PathSalvar.empty() && pMostrarErro)
            Tela(nullptr).Informacao("Ocorreu um erro ao recuperar informações do certificado,\r\n"
                                     "caso isso continue verifique o vencimento ou certificado no formato incorreto!",
                                     cCaixa);
        return false;
    }

    const TDateTime agora = Now();
    const int dias = core::Data_DiasEntre(true, agora, vencimento);
    const bool passouDaHora = core::Data_SoHora(agora) >= core::Data_SoHora(vencimento);
    const bool vencido = dias < 0 || (dias == 0 && passouDaHora);
    vCertVencido = vencido;
    if (NFeServico())
        NFeServico()->vCertVencido = vencido;

    if (!vCertProxDeVencerMostrouMsg && ((dias >= 1 && dias <= 20) || (dias == 0 && !passouDaHora))) {
        if (vCertAvisoContador > 9)
            vCertAvisoContador = 0;
        if (vCertAvisoContador == 0 && pMostrarErro) {
            const std::string texto = dias >= 1
                                          ? "Certificado vencerá no dia '" + core::Data_Texto(vencimento) + "',\r\n"
                                          : "Certificado vencerá hoje as '" + HoraTexto(vencimento) + "',\r\n";
            Tela(nullptr).Informacao(texto + "Providencie um novo certificado.", cCaixa);
        }
        ++vCertAvisoContador;
        vCertProxDeVencerMostrouMsg = true;
        return true;
    }
    if (!vencido)
        return true;
    if (pQtTentativas > 0 && comPfx)
        return deNovo();
    if (pMostrarErro) {
        const std::string texto = dias < 0 ? "O certificado venceu dia '" + core::Data_Texto(vencimento) + "',"
                                           : "O certificado venceu hoje as '" + HoraTexto(vencimento) + "',";
        Tela(nullptr).Informacao(texto + "\r\n\r\nentre em contato com seu contador para renovar!", cCaixa);
    }
    return false;
}

bool TNFeServico::ValidaCnpj(TNFeTela* pChamadoPeloForm, const std::string& pLojaCnpj, const std::string& pCertCnpj,
                             bool)
{
    // The roots compared by their digits: a CNPJ kept formatted ("12.345.678/0001-95") is the same company.
    if (core::MesmaRaizCnpj(core::LimpaCnpj(pCertCnpj), core::LimpaCnpj(pLojaCnpj)))
        return true;
    Tela(pChamadoPeloForm)
        .Informacao("O \"CNPJ: " + core::FormataCnpj(Trim(pCertCnpj)) +
                        "\" do certificado não confere com o da loja, \r\nverifique os dados!",
                    cCaixa);
    return false;
}

bool TNFeServico::CertificadoConferido(TNFeTela* pChamadoPeloForm, const std::string& pLoja, bool pMostrarErro)
{
    TACBrNFe componente;
    if (!LerConfiguracao(componente, pLoja, true, false, pMostrarErro, 3))
        return false;
    try {
        const int i = estado::Loja_Indice(pLoja);
        const std::string lojaCnpj = i > 0 ? shell::vLoja01_CNPJ[size_t(i)] : "";
        return ValidaCnpj(pChamadoPeloForm, lojaCnpj, Trim(componente.Certificado().Cnpj), pMostrarErro);
    } catch (const std::exception& e) {
        if (pMostrarErro)
            Tela(pChamadoPeloForm).Erro(e.what(), cCaixa);
        return false;
    }
}

bool TNFeServico::Loja01_CertificadoConferir(TNFeTela* pChamadoPeloForm, const std::string& pLoja, bool pMostrarErro)
{
    std::string pfx;
    Loja01_CertificadoArquivo(pLoja, pfx);
    const int i = estado::Loja_Indice(pLoja);
    vCertNumSerie = i > 0 ? shell::vLoja01_NfeCert_NumSerie[size_t(i)] : "";
    if (pfx.empty() && vCertNumSerie.empty()) {
        if (pMostrarErro)
            Tela(pChamadoPeloForm).Informacao("Essa loja não possui certificado!!", cCaixa);
        return false;
    }
    return CertificadoConferido(pChamadoPeloForm, pLoja, pMostrarErro);
}

void TNFeServico::ConfigMascara(TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe, TACBrPosPrinter*, TACBrNFeDANFE* pDanfeNFCe,
                                TACBrNFeDANFE* pDanfeNFCeForte)
{
    for (TACBrNFeDANFE* d : {pACBrNFe.DANFE, pDanfe, pDanfeNFCe, pDanfeNFCeForte}) {
        if (!d)
            continue;
        d->CasasDecimaisFormatoInteiro = true;
        d->CasasDecimais_vUnCom = 3;
        d->CasasDecimais_qCom = shell::vCfg_QTD_FRACIONADA ? 3 : 0;
    }
}

bool TNFeServico::NF_LogomarcaPreparar(const std::string& pLoja)
{
    vLogomarcaLoja.clear();
    vLogomarcaDanfe.clear();
    if (!estado::sessao.vDbTemCad_Foto)
        return true;
    const std::string loja = pLoja.empty() ? shell::vCfg_LOJA : pLoja;
    std::string arquivo;
    if (core::Loja01_LogomarcaArquivo(nullptr, arquivo, loja) && FileExists(arquivo))
        vLogomarcaLoja = arquivo;
    if (!shell::vCfg_NFeGeral_LogoMarca.empty()) {
        if (FileExists(shell::vCfg_NFeGeral_LogoMarca))
            vLogomarcaDanfe = shell::vCfg_NFeGeral_LogoMarca;
    } else if (!vLogomarcaLoja.empty()) {
        const size_t ponto = vLogomarcaLoja.rfind('.');
        const std::string rolo = ponto == std::string::npos
                                     ? vLogomarcaLoja + "NFCe"
                                     : vLogomarcaLoja.substr(0, ponto) + "NFCe" + vLogomarcaLoja.substr(ponto);
        if (!FileExists(rolo) &&
            !core::GravaImagemRedimensionada(vLogomarcaLoja, rolo, 1, 41, 64, TJPEGImage::Classe()))
            return false;
        if (FileExists(rolo))
            vLogomarcaDanfe = rolo;
    }
    return true;
}

bool TNFeServico::NF_Ini(TNFeTela*, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe, TACBrPosPrinter*& pPrinter,
                         TACBrNFeDANFE*& pDanfeNFCe, TACBrNFeDANFE*& pDanfeNFCeForte, const std::string& pLoja,
                         TTpDOCe pTipDoc, bool pCertificadoValidar, bool pImprimirLogo)
{
    TNFeServico& global = NFeServico() ? *NFeServico() : *this;
    // A station fallen off line asks the status service before each NFC-e: an answer brings its emission back.
    if (pTipDoc == docNFCe && vNFe_FormaEmisEstacao >= 0 && !vNFe_Brivalto)
        global.StatusServico(pLoja, false);
    const bool configurado = global.LerConfiguracao(*pACBrNFe, pLoja, pCertificadoValidar, false, true, 3);

    vNumNota.clear();
    vModelo.clear();
    vChaveNFe.clear();
    vData = Date();
    vHora = Now();
    vBc = vIcms = vBc_St = vIcms_St = vNf = Currency();
    vXml.clear();
    vXmlDest.clear();
    vXmlStatus.clear();
    vNF_Consulta_Autorizado = false;
    pACBrNFe->NotasFiscais.Clear();
    NF_LogomarcaPreparar(pLoja);

    auto& geral = pACBrNFe->Configuracoes.Geral;
    switch (pTipDoc) {
    case docLimpar:
        return true;
    case docNFe:
        geral.ModeloDF = dfe::moNFe;
        geral.Salvar = true;
        if (pDanfe) {
            pDanfe->ACBrNFe = pACBrNFe;
            pDanfe->ImprimeDescAcrescItem = true;
        }
        if (TACBrNFeDANFE* d = pACBrNFe->DANFE) {
            dfe::TipoImpressao_DeTexto(std::to_string(shell::vCfg_NFeGeral_TpDanfe + 1), d->TipoDANFE);
            d->Logo = pImprimirLogo && !vLogomarcaLoja.empty() ? vLogomarcaLoja : "";
        }
        break;
    case docNFCe: {
        geral.ModeloDF = dfe::moNFCe;
        geral.Salvar = shell::vCfg_NFeGeral_Salvar;
        const int p = IndiceParametros(pLoja);
        geral.IdCSC = p > 0 ? shell::vLojaPar_NFCeIdToken[size_t(p)] : "";
        geral.CSC = p > 0 ? shell::vLojaPar_NFCeToken[size_t(p)] : "";
        geral.VersaoQRCode = "2.00";
        NFe_ConfigurarSSL(*pACBrNFe);
        if (pDanfe)
            pDanfe->TipoDANFE = dfe::tiNFCe;
        if (pDanfeNFCe) {
            pDanfeNFCe->ACBrNFe = pACBrNFe;
            pDanfeNFCe->PosPrinter = pPrinter;
        }
        if (pPrinter)
            pPrinter->Modelo = shell::vCfg_NFePrint_Drive;
        ConfigMascara(*pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte);
        if (pDanfeNFCe)
            pDanfeNFCe->MostraPreview = false;
        if (TACBrNFeDANFE* d = pACBrNFe->DANFE)
            d->Logo = pImprimirLogo && !vLogomarcaLoja.empty() && shell::vCfg_NFePrint_Drive == 0 ? vLogomarcaLoja : "";
        pACBrNFe->DANFE = pDanfe;
        if (pDanfeNFCe)
            pDanfeNFCe->ImprimeEmUmaLinha = !vNFe_Brivalto && estado::Empresa_Perfil("QOX");
        break;
    }
    }
    geral.VersaoDF = cNFeVersaoDF;
    return configurado;
}

bool TNFeServico::StatusServico(const std::string& pLoja, bool pShowMsg)
{
    TACBrNFe componente;
    LerConfiguracao(componente, pLoja, true, false, true, 3);
    std::string erro;
    for (int tentativa = 1; tentativa <= 3; ++tentativa) {
        try {
            componente.WebServices.StatusServico.Executar();
            // The station's emission type again, once the service answers after a fall into contingency.
            if (vNFe_FormaEmisEstacao >= 0) {
                shell::vCfg_NFeGeral_FormaEmis = vNFe_FormaEmisEstacao;
                vNFe_FormaEmisEstacao = -1;
            }
            return true;
        } catch (const std::exception& e) {
            erro = e.what();
        }
        if (tentativa < 3)
            Sleep(1000);
    }
    if (vNFe_FormaEmisEstacao < 0)
        vNFe_FormaEmisEstacao = shell::vCfg_NFeGeral_FormaEmis;
    shell::vCfg_NFeGeral_FormaEmis = 1;
    if (pShowMsg)
        Tela(nullptr).Erro(core::Erro_Traduzir(erro), cCaixa);
    return false;
}

std::string TNFeServico::NfeEanValue(const std::string& pEan)
{
    const std::string gtin = core::GtinValidoOuVazio(pEan);
    return gtin.empty() ? "SEM GTIN" : gtin;
}

// ---------------------------------------------------------------- sending and recording

bool TNFeServico::Enviar_ImprimirNFCe(TNFeTela* pChamadoPeloForm)
{
    if (vNFe_Brivalto)
        return false;
    if (shell::vPar_FrenteDeCaixa_ConfirmarImpressaoNFCe)
        return Tela(pChamadoPeloForm).Confirmacao("Quer o cupom impresso?", core::cCaixaPequena);
    return true;
}

bool TNFeServico::Xml_RecuperaCampos(TACBrNFe& pACBrNFe)
{
    vXmlCStat = 0;
    vXmlXMotivo.clear();
    vXmlStatus.clear();
    if (pACBrNFe.NotasFiscais.Count() == 0)
        return true;
    NotaDefinir(Nota01_DoDocumento(pACBrNFe, vXml, vXmlDest));
    return true;
}

TNota01Documento TNFeServico::Nota() const
{
    TNota01Documento d;
    d.Numero = vNumNota;
    d.Modelo = vModelo;
    d.Chave = vChaveNFe;
    d.Data = vData;
    d.Hora = vHora;
    d.BaseIcms = vBc;
    d.Icms = vIcms;
    d.BaseSt = vBc_St;
    d.IcmsSt = vIcms_St;
    d.VrVenda = vNf;
    d.Xml = vXml;
    d.XmlDest = vXmlDest;
    d.CStat = vXmlCStat;
    d.XMotivo = vXmlXMotivo;
    d.XmlStatus = vXmlStatus;
    return d;
}

void TNFeServico::NotaDefinir(const TNota01Documento& d)
{
    vNumNota = d.Numero;
    vModelo = d.Modelo;
    vChaveNFe = d.Chave;
    vData = d.Data;
    vHora = d.Hora;
    vBc = d.BaseIcms;
    vIcms = d.Icms;
    vBc_St = d.BaseSt;
    vIcms_St = d.IcmsSt;
    vNf = d.VrVenda;
    vXml = d.Xml;
    vXmlDest = d.XmlDest;
    vXmlCStat = d.CStat;
    vXmlXMotivo = d.XMotivo;
    vXmlStatus = d.XmlStatus;
}

bool TNFeServico::Xml_DbStatusAtualizar(TACBrNFe& pACBrNFe, TIBCQuery& pQuery, const std::string& pPedido)
{
    Xml_RecuperaCampos(pACBrNFe);
    core::TSqlComando c;
    c.Campo("Pedido", TValor(pPedido))
        .Campo("Numero", TValor(Numero6(vNumNota)))
        .Campo("Modelo", TValor(vModelo))
        .Campo("XmlStatus", vXmlStatus.empty() ? TValor::Null() : TValor(vXmlStatus));
    // NOTA01's key is the order and number: a row of another model is the same row.
    return c.Executar(pQuery, core::TSqlOperacao::UpdateOrInsert, "Nota01", "Pedido, Numero");
}

bool TNFeServico::Xml_DbNota01Status_PodeAtualizar() const
{
    // The authorisation is a state of the history too: a document refused and then authorised must not show the
    // refusal as its last state.
    return vXmlCStat != 0 && vXmlCStat != 101;
}

bool TNFeServico::Xml_DbNota01Status_AtualizarQ(TIBCQuery& pQuery, const std::string& pPedido)
{
    return Nota01_StatusGravar(pQuery, pPedido, Nota());
}

bool TNFeServico::Xml_DbNota01Status_Atualizar(const std::string& pPedido)
{
    if (!Xml_DbNota01Status_PodeAtualizar())
        return true;
    TIBCConnection* con = ConexaoPrincipal();
    if (!con)
        return false;
    core::TTransacaoEscopo t(*con);
    if (!t.Iniciada())
        return false;
    if (!Xml_DbNota01Status_AtualizarQ(t.Query(), pPedido))
        return false;
    return t.Confirmar();
}

bool TNFeServico::Xml_DbRecusaGravar(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero)
{
    core::TSqlComando c;
    c.Campo("XmlStatus", TValor(vXmlStatus))
        .Condicao("Pedido", TValor(pPedido))
        .Condicao("Numero", TValor(Numero6(pNumero)));
    return c.Executar(pQuery, core::TSqlOperacao::Update, "Nota01") && Xml_DbNota01Status_AtualizarQ(pQuery, pPedido);
}

bool TNFeServico::Xml_DbPedidoAtualizar(TACBrNFe& pACBrNFe, TIBCQuery&, TIBCTransaction& pTransaction,
                                        const std::string& pPedido, const std::string& pCfop, int,
                                        TNFeTipoXml pXmlGravar, bool pPreviaSimula)
{
    Xml_RecuperaCampos(pACBrNFe);
    if (pACBrNFe.NotasFiscais.Count() > 0)
        vModelo = NFeConv_ModeloDFParaTexto(pACBrNFe.NotasFiscais[0].NFe.ide.modelo);
    if (pPreviaSimula)
        return true;

    // The document's row, its status row and the order's totals end the caller's transaction together, with
    // retention: the signed state is saved before anything is sent.
    core::TTransacaoEscopo t(pTransaction, core::Retendo);
    if (!t.Iniciada() || !Nota01_DocumentoGravar(t.Query(), pPedido, pCfop, Nota(), pXmlGravar))
        return false;
    try {
        return t.Confirmar();
    } catch (const EDatabaseError& erro) {
        // The answer was lost: the document's row says whether the commit (everything in it) landed.
        if (!erro.ResultadoIncerto() || !Xml_DbPedidoGravado(pTransaction.DefaultConnection(), pPedido, pXmlGravar))
            throw;
        return true;
    }
}

bool TNFeServico::Xml_DbPedidoGravado(TIBCConnection* pConexao, const std::string& pPedido,
                                      TNFeTipoXml pXmlGravar) const
{
    return pConexao && Nota01_DocumentoGravado(*pConexao, pPedido, Nota(), pXmlGravar);
}

bool TNFeServico::NF_Consulta(TACBrNFe& pACBrNFe, TIBCQuery& pQuery, const std::string& pPedido, bool pShowAguarde)
{
    vNF_Consulta_Autorizado = false;
    vNF_Consulta_Cancelado = false;
    TNFeCanceladaNaAutoridade nota;
    try {
        if (!pACBrNFe.Consultar())
            return false;
        const int cStat = pACBrNFe.NotasFiscais.Count() > 0 ? pACBrNFe.NotasFiscais[0].cStat() : 0;
        Xml_RecuperaCampos(pACBrNFe);
        // Authorised, late ("150") too; cancelled and denied documents have their final XML as well.
        vNF_Consulta_Autorizado = cStat == 100 || cStat == 150 || cStat == 101 || cStat == 110;
        const int consulta = pACBrNFe.WebServices.Consulta.cStat;
        vNF_Consulta_Cancelado = consulta == 101 || consulta == 151 || cStat == 101 || cStat == 151;
        if (!Xml_DbNota01Status_AtualizarQ(pQuery, pPedido))
            return false;
        if (vNF_Consulta_Cancelado && pACBrNFe.NotasFiscais.Count() > 0) {
            const dfe::TNFe& nfe = pACBrNFe.NotasFiscais[0].NFe;
            nota = {pPedido,
                    Numero6(std::to_string(nfe.ide.nNF)),
                    NFeConv_ModeloDFParaTexto(nfe.ide.modelo),
                    std::to_string(nfe.ide.serie),
                    vXmlStatus,
                    pACBrNFe.WebServices.Consulta.procEventoNFe.empty()
                        ? std::string()
                        : pACBrNFe.WebServices.Consulta.procEventoNFe[0]};
        }
    } catch (const std::exception& e) {
        if (pShowAguarde) {
            NFeMensagens().Aguarde(core::Erro_TraduzirAparado(e.what()));
            Sleep(500);
        }
        return false;
    }
    // Cancelled at the authority, found by a resend, a reprint or the follow-up program: the sale is cancelled
    // here too. A cancellation of our own completes it itself.
    if (!nota.Pedido.empty() && !m_cancelando && vNFeCancelamentoCompletar) {
        try {
            vNFeCancelamentoCompletar(pQuery, nota);
        } catch (const std::exception&) {
            // Not completed: the next query finds it again.
        }
    }
    return true;
}

bool TNFeServico::NF_CancelaResolver(TNFeTela*, TACBrNFe& pACBrNFe, TIBCQuery& pQuery, const std::string& pPedido,
                                     const std::string& pNumNota, const std::string&, const std::string& pXmlOrigem,
                                     bool, bool pShowAguarde)
{
    vXml = pXmlOrigem;
    vXmlDest.clear();
    pACBrNFe.NotasFiscais.Clear();
    try {
        pACBrNFe.NotasFiscais.LoadFromString(pXmlOrigem);
    } catch (const std::exception& e) {
        pACBrNFe.NotasFiscais.Clear();
        Tela(nullptr).Erro(
            "Não foi possível abrir o xml do pedido: " + core::Sql_Texto(pPedido) + "\r\n\r\n" + e.what(), cCaixa);
        return false;
    }
    // A query that cannot reach the tax authority leaves the document pending for the resend.
    if (!NF_Consulta(pACBrNFe, pQuery, pPedido, pShowAguarde))
        return true;
    if (!vNF_Consulta_Autorizado)
        return false;
    core::TSqlComando c;
    c.Campo("Pedido", TValor(pPedido)).Campo("Numero", TValor(pNumNota));
    // A cancellation never rewrites the authorised XML, and an empty one never erases it.
    if (!vXmlDest.empty() && vXmlCStat != 101)
        c.Campo("XmlDest", TValor::Binario(vXmlDest));
    c.Campo("XmlStatus", vXmlStatus.empty() ? TValor::Null() : TValor(vXmlStatus));
    c.Executar(pQuery, core::TSqlOperacao::UpdateOrInsert, "Nota01", "Pedido, Numero");
    return true;
}

void TNFeServico::EnviarImprimir(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe,
                                 TACBrPosPrinter* pPrinter, TACBrNFeDANFE* pDanfeNFCe, TACBrNFeDANFE* pDanfeNFCeForte,
                                 const std::string& pLoja, TNFeImpressao pImpressao)
{
    if (Enviar_ImprimirNFCe(pChamadoPeloForm))
        NF_Imprimir(pChamadoPeloForm, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte, pLoja, false, false,
                    pImpressao, 3);
}

bool TNFeServico::EnviarResolver(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe,
                                 TACBrPosPrinter* pPrinter, TACBrNFeDANFE* pDanfeNFCe, TACBrNFeDANFE* pDanfeNFCeForte,
                                 TIBCQuery& pQuery, TIBCTransaction& pTransaction, const std::string& pPedido,
                                 const std::string& pLoja, const std::string& pNumero, const std::string& pXmlAssinado,
                                 TNFeImpressao pImpressao)
{
    if (!NF_CancelaResolver(pChamadoPeloForm, pACBrNFe, pQuery, pPedido, pNumero, "", pXmlAssinado, false, true))
        return false;
    // Resolved without an authorisation: the authority was out of reach.
    if (!vNF_Consulta_Autorizado)
        NF_OffLineEntrar(pACBrNFe, pQuery, pTransaction, pPedido);
    EnviarImprimir(pChamadoPeloForm, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte, pLoja, pImpressao);
    return true;
}

bool TNFeServico::Enviar(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe,
                         TACBrPosPrinter* pPrinter, TACBrNFeDANFE* pDanfeNFCe, TACBrNFeDANFE* pDanfeNFCeForte,
                         TIBCQuery& pQuery, TIBCTransaction& pTransaction, const std::string& pPedido,
                         const std::string& pLoja, int pTipo, const std::string& ALote, bool, bool Sincrono,
                         bool pShowMsg, bool pShowAguarde, TNFeImpressao pImpressao)
{
    TTelaDesabilitada desabilitado(pChamadoPeloForm);
    struct TAguardeFechar {
        ~TAguardeFechar() { NFeMensagens().Aguarde_Fechar(); }
    } fechar;
    auto& notas = pACBrNFe.NotasFiscais;
    const TTpDOCe tipo = NFeConv_TpDOCeDoDocumento(pACBrNFe);
    const std::string numero = Numero6(notas.Count() > 0 ? std::to_string(notas[0].NFe.ide.nNF) : "");
    const std::string xmlAssinado = notas.Count() > 0 ? notas[0].XML() : "";
    if (pShowAguarde)
        NFeMensagens().Aguarde("Enviando " + NFeConv_TpDOCeNome(tipo) + " " + numero + ".");
    int loteRecusado = 0;
    std::string loteMotivo;
    TIBCConnection* conexao = pTransaction.DefaultConnection() ? pTransaction.DefaultConnection() : ConexaoPrincipal();
    if (!conexao)
        return false;
    // The sale's document on the component, sent by the document service under the sale's key.
    TDocumentoFiscal documento(*conexao, {pLoja, pPedido}, pACBrNFe);
    try {
        documento.Enviar(ALote, Sincrono);
        if (documento.Processado()) {
            if (!Xml_DbPedidoAtualizar(pACBrNFe, pQuery, pTransaction, pPedido, "", pTipo, tpXmlDest, false))
                return false;
            // A processed lot whose document was not authorised is no success: the query settles it (a
            // duplicate sent before is found authorised), as for a lot that was not processed.
            if (notas.Count() > 0 && notas[0].Confirmada()) {
                EnviarImprimir(pChamadoPeloForm, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte, pLoja,
                               pImpressao);
                return true;
            }
        } else if (NFe_LoteRecusado(pACBrNFe.WebServices.Enviar.cStat)) {
            // The lot was refused for its document: the reason is kept on it, as a refused protocol's is.
            loteRecusado = pACBrNFe.WebServices.Enviar.cStat;
            loteMotivo = pACBrNFe.WebServices.Enviar.xMotivo;
            Xml_RecuperaCampos(pACBrNFe);
            StatusDoLoteRecusado(*this, loteRecusado, loteMotivo);
            core::TTransacaoEscopo t(pTransaction, core::Retendo);
            if (!t.Iniciada() || !Xml_DbRecusaGravar(t.Query(), pPedido, numero) || !t.Confirmar())
                return false;
        }
    } catch (const std::exception& e) {
        const std::string texto = e.what();
        if (notas.Count() > 0) {
            vNumNota = std::to_string(notas[0].NFe.ide.nNF);
            vModelo = NFeConv_ModeloDFParaTexto(notas[0].NFe.ide.modelo);
        }
        vXmlCStat = -1;
        vXmlXMotivo = texto;
        if (!Xml_DbNota01Status_Atualizar(pPedido))
            return false;
        // The authority is given a moment with a lot it may have got; one refused here by the schema or the totals
        // never left the station.
        if (!dynamic_cast<const dfe::ENFe*>(&e))
            Sleep(1000);
        if (EnviarResolver(pChamadoPeloForm, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte, pQuery,
                           pTransaction, pPedido, pLoja, numero, xmlAssinado, pImpressao))
            return true;
        const std::string mensagem = core::Erro_TraduzirAparado(texto);
        if (pShowMsg) {
            NFeMensagens().Aguarde_Fechar();
            Tela(pChamadoPeloForm).Informacao(mensagem, cCaixa);
        } else if (pShowAguarde) {
            NFeMensagens().Aguarde(mensagem);
            Sleep(500);
        }
        return false;
    }
    Sleep(1000);
    if (EnviarResolver(pChamadoPeloForm, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte, pQuery, pTransaction,
                       pPedido, pLoja, numero, xmlAssinado, pImpressao))
        return true;
    if (loteRecusado != 0) {
        // The caller tells the refusal, not the query's answer that the document is unknown.
        StatusDoLoteRecusado(*this, loteRecusado, loteMotivo);
    }
    return false;
}

bool TNFeServico::NF_OffLineEntrar(TACBrNFe& pACBrNFe, TIBCQuery& pQuery, TIBCTransaction& pTransaction,
                                   const std::string& pPedido)
{
    auto& notas = pACBrNFe.NotasFiscais;
    if (notas.Count() == 0 || notas[0].NFe.ide.modelo != dfe::moNFCe || notas[0].NFe.ide.tpEmis != dfe::teNormal)
        return false;
    if (vNFe_FormaEmisEstacao < 0)
        vNFe_FormaEmisEstacao = shell::vCfg_NFeGeral_FormaEmis;
    shell::vCfg_NFeGeral_FormaEmis = 1;
    dfe::TIde& ide = notas[0].NFe.ide;
    ide.tpEmis = dfe::teOffLine;
    // The station entered contingency no later than this document's emission: the authorities refuse a dhCont
    // after dhEmi.
    ide.dhCont = std::min(Now(), ide.dhEmi);
    ide.xJust = "Justificativa Contingencia";
    try {
        notas.GerarNFe();
        notas.Assinar();
    } catch (const std::exception& e) {
        Tela(nullptr).Erro(core::Erro_TraduzirAparado(e.what()), cCaixa);
        return false;
    }
    vXml.clear();
    vXmlDest.clear();
    return Xml_DbPedidoAtualizar(pACBrNFe, pQuery, pTransaction, pPedido, "", 1, tpXml, false);
}

// ---------------------------------------------------------------- cancellation, correction letter and voiding

namespace {

constexpr const char* cHistCancelamento = "CA"; // the registered cancellation event of a document
constexpr int cEventoDuplicado = 573;           // the authority has that event of the document already

// One row of Nota01_Hist; empty texts and zero numbers stay null.
struct THistNota01 {
    std::string Tipo, Loja, Pedido, Numero, NumeroIni, NumeroFim, Modelo, Serie, Justificativa, Xml, XmlStatus;
    int nSeq = 0;
};

TValor TextoOuNulo(const std::string& t) { return t.empty() ? TValor::Null() : TValor(t); }

// Written in pQuery's transaction with the next ID of GEN_NOTA01_HIST.
bool Nota01_HistGravar(TIBCQuery& pQuery, const THistNota01& h)
{
    TIBCTransaction* t = pQuery.Transaction();
    int64_t id = 0;
    try {
        id = t ? GeneratorValue(*t, "GEN_NOTA01_HIST") : GeneratorValue(*pQuery.Connection(), "GEN_NOTA01_HIST");
    } catch (const std::exception& e) {
        Tela(nullptr).Erro(core::Erro_Traduzir(e.what()), cCaixa);
        return false;
    }
    core::TSqlComando c;
    c.Campo("ID", TValor(id))
        .Campo("Loja", TValor(h.Loja))
        .Campo("Data", TValor::Data(Now()))
        .Campo("TIPO", TValor(h.Tipo))
        .Campo("Pedido", TextoOuNulo(h.Pedido))
        .Campo("Numero", TextoOuNulo(h.Numero))
        .Campo("nSeq", h.nSeq > 0 ? TValor(h.nSeq) : TValor::Null())
        .Campo("NumeroIni", TextoOuNulo(h.NumeroIni))
        .Campo("NumeroFim", TextoOuNulo(h.NumeroFim))
        .Campo("Modelo", TextoOuNulo(h.Modelo))
        .Campo("Serie", TextoOuNulo(h.Serie))
        .Campo("Justificativa", TValor(h.Justificativa))
        .Campo("Xml", h.Xml.empty() ? TValor::Null() : TValor::Binario(h.Xml))
        .Campo("XmlStatus", TextoOuNulo(h.XmlStatus));
    return c.Executar(pQuery, core::TSqlOperacao::UpdateOrInsert, "Nota01_Hist", "ID");
}

} // namespace

bool Nota01_CancelamentoHistGravar(TIBCQuery& pQuery, const std::string& pLoja, const TNFeCanceladaNaAutoridade& pNota)
{
    if (!core::Sql_Abrir(
            pQuery,
            "select count(*) as QT from NOTA01_HIST where TIPO = :TIPO and PEDIDO = :PEDIDO and "
            "NUMERO = :NUMERO",
            {{"TIPO", TValor(cHistCancelamento)}, {"PEDIDO", TValor(pNota.Pedido)}, {"NUMERO", TValor(pNota.Numero)}}))
        return false;
    const bool tem = !pQuery.Eof() && pQuery.FieldByName("QT").AsInteger() > 0;
    pQuery.Close();
    if (tem)
        return true;
    THistNota01 h;
    h.Tipo = cHistCancelamento;
    h.Loja = pLoja;
    h.Pedido = pNota.Pedido;
    h.Numero = pNota.Numero;
    h.nSeq = 1;
    h.Modelo = pNota.Modelo;
    h.Serie = pNota.Serie;
    h.Xml = pNota.XmlEvento;
    h.XmlStatus = pNota.Status;
    return Nota01_HistGravar(pQuery, h);
}

namespace {

std::string StatusTexto(int cStat, const std::string& xMotivo)
{
    return core::TextoCopia(std::to_string(cStat) + " - " + xMotivo, 1, 120);
}

// The answer to the first event: its own when it came, else the lot's.
void RespostaDoEvento(const dfe::TNFeEnvEvento& env, int& cStat, std::string& xMotivo)
{
    cStat = env.retEvento.empty() ? env.cStat : env.retEvento[0].cStat;
    xMotivo = env.retEvento.empty() ? env.xMotivo : env.retEvento[0].xMotivo;
}

// Whether the statement finds a row; false in pAbriu when it could not run.
bool TemLinha(TIBCQuery& q, const std::string& sql, const core::TSqlParametros& parametros, bool& pAbriu)
{
    pAbriu = core::Sql_Abrir(q, sql, parametros);
    const bool tem = pAbriu && !q.Eof();
    q.Close();
    return tem;
}

} // namespace

bool TNFeServico::NF_Cancela(TNFeTela* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                             const std::string& pPedido, const std::string& pNumNota, const std::string& pJustificativa,
                             bool pShowMsg, bool pShowAguarde)
{
    vNF_CancelaMsg.clear();
    struct TCancelando {
        bool& b;
        bool antes;
        ~TCancelando() { b = antes; }
    } cancelando{m_cancelando, m_cancelando};
    m_cancelando = true;
    TACBrNFe componente;
    if (!LerConfiguracao(componente, pLoja, true, false, true, 3)) {
        vNF_CancelaMsg = "A configuração do certificado da loja falhou.";
        return false;
    }
    if (!core::Sql_Abrir(pQuery,
                         "Select n.Pedido, n.Numero, n.motivo, n.Xml, n.XmlDest, n.XmlStatus\r\n"
                         "from nota01 n\r\n"
                         "where (n.Pedido=:PEDIDO)\r\n"
                         "  and (n.Numero=:NUMERO)",
                         {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(pNumNota)}}) ||
        pQuery.Eof()) {
        pQuery.Close();
        return false;
    }
    const std::string xmlDest = pQuery.FieldByName("XmlDest").IsNull() ? "" : pQuery.FieldByName("XmlDest").AsBytes();
    pQuery.Close();
    const std::string arquivo = core::Pasta_LogTemp() + "\\NFe" + core::ZerosEsquerda(Trim(pNumNota), 9) + ".xml";
    if (Trim(xmlDest).empty()) {
        Tela(pChamadoPeloForm).Informacao("Não foi encontrado um XML para essa nota, Verifique!", cCaixa);
        return false;
    }
    struct TAguardeFechar {
        bool ativo;
        ~TAguardeFechar()
        {
            if (ativo)
                NFeMensagens().Aguarde_Fechar();
        }
    } fechar{pShowAguarde};
    THistNota01 h;
    h.Tipo = cHistCancelamento;
    h.Loja = pLoja;
    h.Pedido = pPedido;
    h.Numero = pNumNota;
    h.nSeq = 1;
    h.Justificativa = pJustificativa;
    // The registered event (or the query's word that the document is cancelled) is kept at once in a commit of
    // its own: whatever fails afterwards, the cancellation is never asked of the authority twice.
    const auto historicoGravar = [&] {
        TIBCConnection* con = pQuery.Connection();
        if (!con)
            return false;
        core::TTransacaoEscopo t(*con);
        return t.Iniciada() && Nota01_HistGravar(t.Query(), h) && t.Confirmar();
    };
    bool registrado = false;
    // The event went out and its answer was lost, or the authority has it already: only the query tells.
    bool perguntar = false;
    try {
        core::Arquivo_GravarInteiro(arquivo, xmlDest);
        componente.NotasFiscais.Clear();
        componente.NotasFiscais.LoadFromFile(CaminhoReal(arquivo));
        const dfe::TNotaFiscal& nota = componente.NotasFiscais[0];
        componente.Configuracoes.Geral.ModeloDF = nota.NFe.ide.modelo;
        h.Modelo = NFeConv_ModeloDFParaTexto(nota.NFe.ide.modelo);
        h.Serie = std::to_string(nota.NFe.ide.serie);
        componente.EventoNFe.Clear();
        dfe::TInfEvento& ev = componente.EventoNFe.Add();
        ev.chNFe = dfe::NFe_Chave(nota.NFe);
        ev.tpEvento = dfe::cEventoCancelamento;
        ev.nSeqEvento = 1;
        ev.dhEvento = Now();
        ev.nProt = nota.nProt();
        ev.xJust = pJustificativa;
        if (pShowAguarde)
            NFeMensagens().Aguarde("Cancelando " + NFeConv_TpDOCeNome(NFeConv_TpDOCeDoDocumento(componente)) + " " +
                                   Numero6(pNumNota) + ".");
        dfe::TNFeEnvEvento envio(componente);
        envio.idLote = std::to_string(nota.NFe.ide.cNF);
        try {
            const bool processado = envio.Executar();
            int cStat = 0;
            std::string xMotivo;
            RespostaDoEvento(envio, cStat, xMotivo);
            vNF_CancelaMsg = StatusTexto(cStat, xMotivo);
            registrado = processado && (cStat == 135 || cStat == 155);
            perguntar = processado && cStat == cEventoDuplicado;
            if (registrado) {
                h.Xml = envio.ProcEvento(0);
                h.XmlStatus = vNF_CancelaMsg;
            } else if (!perguntar) {
                return false;
            }
        } catch (const dfe::EServicoNFe& e) {
            vNF_CancelaMsg = core::Erro_TraduzirAparado(e.what());
            perguntar = true;
        }
        if (registrado && !historicoGravar())
            return false;
    } catch (const std::exception& e) {
        vNF_CancelaMsg = core::Erro_TraduzirAparado(e.what());
        return false;
    }
    const std::string mensagemDoEvento = vNF_CancelaMsg;
    componente.WebServices.Consulta.cStat = 0;
    const bool resolvido = NF_CancelaResolver(pChamadoPeloForm, componente, pQuery, pPedido, pNumNota, pJustificativa,
                                              xmlDest, pShowMsg, pShowAguarde);
    const int consulta = componente.WebServices.Consulta.cStat;
    const bool cancelada = resolvido && (consulta == 101 || consulta == 151);
    if (!registrado) {
        // Without the event's answer only the query's word that it is cancelled counts.
        if (!cancelada) {
            vNF_CancelaMsg = mensagemDoEvento;
            return false;
        }
        h.Xml = componente.WebServices.Consulta.procEventoNFe.empty()
                    ? std::string()
                    : componente.WebServices.Consulta.procEventoNFe[0];
        h.XmlStatus = vXmlStatus;
        vNF_CancelaMsg = vXmlStatus;
        return historicoGravar();
    }
    // Registered: the document is cancelled, also while the query does not say so yet; the note says it too.
    if (!cancelada) {
        vNF_CancelaMsg = mensagemDoEvento;
        core::TSqlComando c;
        c.Campo("XmlStatus", TValor(mensagemDoEvento))
            .Condicao("Pedido", TValor(pPedido))
            .Condicao("Numero", TValor(pNumNota));
        return c.Executar(pQuery, core::TSqlOperacao::Update, "Nota01");
    }
    return true;
}

bool TNFeServico::NF_CanceladaNaAutoridade(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumNota)
{
    // The registered event kept here, or the protocol query's word (a resend or a reprint asked it) that the
    // document is cancelled.
    const bool achou =
        core::Sql_Abrir(
            pQuery,
            "select nh.XmlStatus from nota01_hist nh\r\n"
            "where (nh.TIPO=:TIPO) and (nh.Pedido=:PEDIDO) and (nh.Numero=:NUMERO)\r\n"
            "union all\r\n"
            "select n.XmlStatus from nota01 n\r\n"
            "where (n.Pedido=:PEDIDO) and (n.Numero=:NUMERO)\r\n"
            "  and (substring(n.XmlStatus from 1 for 4) in ('101 ', '151 '))",
            {{"TIPO", TValor(cHistCancelamento)}, {"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(pNumNota)}}) &&
        !pQuery.Eof();
    if (achou)
        vNF_CancelaMsg = pQuery.FieldByName("XmlStatus").AsString();
    pQuery.Close();
    return achou;
}

bool TNFeServico::NF_CartaCorrecao(TNFeTela* pChamadoPeloForm, TIBCQuery& pQuery, TIBCTransaction& pTransaction,
                                   const std::string& pLoja, const std::string& pPedido, const std::string& pNumNota,
                                   const std::string& pCorrecao, bool)
{
    TAcbr_NFe componentes(nullptr);
    // Every way out but the written history row rolls the caller's transaction back, with retention.
    core::TTransacaoEscopo t(pTransaction, core::Retendo);
    if (!t.Iniciada())
        return false;

    if (!core::Sql_Abrir(pQuery,
                         "select coalesce(Max(nh.nseq), 0) as nseq,\r\n"
                         "       n.Pedido, n.Numero, n.motivo, n.Xml, n.XmlDest, n.XmlStatus,\r\n"
                         "       p.nfe_chave\r\n"
                         "from nota01 n\r\n"
                         "     inner join pedi01 p on n.pedido=p.pedido\r\n"
                         "     left  join nota01_hist nh on nh.pedido=p.pedido and nh.numero=n.numero\r\n"
                         "where (n.Pedido=:PEDIDO)\r\n"
                         "  and (n.Numero=:NUMERO)\r\n"
                         "group by n.Pedido, n.Numero, n.motivo, n.Xml, n.XmlDest, n.XmlStatus, p.nfe_chave ",
                         {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(pNumNota)}}) ||
        pQuery.Eof()) {
        pQuery.Close();
        return false;
    }
    const std::string chave = Trim(pQuery.FieldByName("nfe_chave").AsString());
    const int nSeq = pQuery.FieldByName("nseq").AsInteger() + 1;
    pQuery.Close();
    const int i = estado::Loja_Indice(shell::vCfg_LOJA);
    const std::string cnpj = i > 0 ? shell::vLoja01_CNPJ[size_t(i)] : "";

    TNFeServico& global = NFeServico() ? *NFeServico() : *this;
    if (!global.NF_Ini(pChamadoPeloForm, componentes.fACBrNFe, componentes.fDANFe, componentes.fPrinter,
                       componentes.fDanfeNFCe, componentes.fDanfeNFCeForte, pLoja, docNFe, true, true))
        return false;
    if (chave.empty()) {
        Tela(pChamadoPeloForm)
            .Informacao("Não foi possível encontrar a \"chave da NF-e\" no cabeçalho do pedido,\r\n"
                        "reinicie o \"Mervan\", caso o problema persista entre em contado com a equipe "
                        "técnica!!",
                        cCaixa);
        return false;
    }
    TACBrNFe& c = *componentes.fACBrNFe;
    c.EventoNFe.Clear();
    dfe::TInfEvento& ev = c.EventoNFe.Add();
    ev.chNFe = chave;
    ev.CNPJ = cnpj;
    ev.tpEvento = dfe::cEventoCartaCorrecao;
    ev.dhEvento = Now();
    ev.nSeqEvento = nSeq;
    ev.xCorrecao = pCorrecao;
    dfe::TNFeEnvEvento envio(c);
    envio.idLote = std::to_string(nSeq);
    if (!envio.Executar())
        return false;

    int cStat = 0;
    std::string xMotivo;
    RespostaDoEvento(envio, cStat, xMotivo);
    vXml = envio.ProcEvento(0);
    vXmlDest.clear();
    vXmlCStat = cStat;
    vXmlXMotivo = xMotivo;
    vXmlStatus = xMotivo.empty() ? "" : StatusTexto(cStat, xMotivo);
    THistNota01 h;
    h.Tipo = "CC";
    h.Loja = shell::vCfg_LOJA;
    h.Pedido = pPedido;
    h.Numero = pNumNota;
    h.nSeq = nSeq;
    h.Justificativa = pCorrecao;
    h.Xml = vXml;
    h.XmlStatus = vXmlStatus;
    if (!Nota01_HistGravar(pQuery, h))
        return false;
    t.Confirmar();
    Tela(pChamadoPeloForm).Informacao(cStat == 135 ? "Carta de Correção foi enviada com sucesso!" : xMotivo, cCaixa);
    return true;
}

bool TNFeServico::NF_InutilizarNumero(TNFeTela* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe,
                                      TACBrPosPrinter*& pPrinter, TACBrNFeDANFE*& pDanfeNFCe,
                                      TACBrNFeDANFE*& pDanfeNFCeForte, TIBCQuery& pQuery, TIBCTransaction& pTransaction,
                                      const std::string& pLoja, const std::string& pAno, const std::string& pModelo,
                                      const std::string& pSerie, int pNumeroInicial, int pNumeroFinal,
                                      const std::string& pJustificativa, bool)
{
    // Every way out that does not commit rolls the caller's transaction back to the last commit, with retention.
    core::TTransacaoEscopo t(pTransaction, core::Retendo);
    if (!t.Iniciada())
        return false;
    const core::TSqlParametros faixa = {{"INI", TValor(pNumeroInicial)},
                                        {"FIM", TValor(pNumeroFinal)},
                                        {"MODELO", TValor(pModelo)},
                                        {"LOJA", TValor(pLoja)}};
    // Any row holding a document's XML counts as used, a pending one (never authorised) too.
    core::TSqlParametros usados = faixa;
    usados.back().second = TValor(shell::vCfg_LOJA);
    bool abriu = false;
    const bool usado =
        TemLinha(pQuery,
                 "select n.Pedido, n.Numero, n.motivo, p.nfe_chave\r\n"
                 "from nota01 n\r\n"
                 "     inner join pedi01 p on n.pedido=p.pedido\r\n"
                 "where (p.Loja=:LOJA)\r\n"
                 "  and (n.Modelo=:MODELO)\r\n"
                 "  and (Cast(coalesce(n.Numero,0) as Integer) between :INI and :FIM)\r\n"
                 "  and ( (n.Xml is not null) or ((n.XmlDest is not null) and (coalesce(n.XmlStatus, '')<>'')) )\r\n"
                 "order by n.Pedido, n.Numero ",
                 usados, abriu);
    if (!abriu)
        return false;
    if (usado) {
        Tela(pChamadoPeloForm).Informacao("Foi encontrado uma ou mais nota nesse intervalo!", core::cCaixaEstreita);
        return false;
    }

    // Leftover rows of the range that hold no document XML.
    auto apagarSobras = [&] {
        return core::Sql_Executar(
            pQuery,
            "delete from Nota01 n\r\n"
            "where (1=1)\r\n"
            "  and (n.Xml is null) and (n.XmlDest is null)\r\n"
            "  and exists (\r\n"
            "              select n0.Pedido, n0.Numero, n0.motivo, p0.nfe_chave\r\n"
            "              from nota01 n0\r\n"
            "                   inner join pedi01 p0 on n0.pedido=p0.pedido\r\n"
            "              where (p0.Loja=:LOJA)\r\n"
            "                and (n0.Modelo=:MODELO)\r\n"
            "                and (Cast(coalesce(n0.Numero,0) as Integer) between :INI and :FIM)\r\n"
            "                and (n0.Pedido=n.Pedido) and (n0.Numero=n.Numero)\r\n"
            "             )",
            faixa, false, true);
    };
    const bool inutilizado =
        TemLinha(pQuery,
                 "select nh.id, nh.TIPO, nh.Loja, nh.NumeroIni, nh.NumeroFim, nh.Modelo, nh.Serie, "
                 "nh.Justificativa, nh.data, nh.XmlStatus \r\n"
                 "from nota01_hist nh \r\n"
                 "where (nh.TIPO='IN') \r\n"
                 "  and (nh.Modelo=:MODELO)\r\n"
                 "  and (nh.Loja=:LOJA)\r\n"
                 "  and (substring(nh.xmlstatus from 1 for 3)='102')\r\n"
                 // Any overlap: a range lying inside one voided before counts too.
                 "  and (Cast(coalesce(nh.NumeroIni,0) as Integer) <= :FIM)\r\n"
                 "  and (Cast(coalesce(nh.NumeroFim,0) as Integer) >= :INI)\r\n"
                 "order by nh.NumeroIni, nh.NumeroFim ",
                 faixa, abriu);
    if (!abriu)
        return false;
    if (inutilizado) {
        if (pNumeroInicial == pNumeroFinal) {
            if (!apagarSobras())
                return false;
            t.Reter();
        }
        Tela(pChamadoPeloForm)
            .Informacao("Foi encontrado uma ou mais nota inutilizada nesse intervalo!", core::cCaixaMedia);
        return false;
    }

    if (!NF_Ini(pChamadoPeloForm, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte, pLoja,
                pModelo == "55" ? docNFe : docNFCe, true, true))
        return false;
    const int i = estado::Loja_Indice(pLoja);
    dfe::TNFeInutilizacao inut(*pACBrNFe);
    inut.CNPJ = i > 0 ? shell::vLoja01_CNPJ[size_t(i)] : "";
    inut.Justificativa = pJustificativa;
    inut.Ano = StrToIntDef(Trim(pAno), 0);
    inut.Modelo = StrToIntDef(Trim(pModelo), 0);
    inut.Serie = StrToIntDef(Trim(pSerie), 0);
    inut.NumeroInicial = pNumeroInicial;
    inut.NumeroFinal = pNumeroFinal;
    try {
        inut.Executar();
    } catch (const std::exception& e) {
        const std::string texto = core::Erro_TraduzirAparado(e.what());
        if (!texto.empty())
            Tela(pChamadoPeloForm).Informacao(texto, cCaixa);
        return false;
    }
    vXml = inut.XML;
    vXmlDest.clear();
    vXmlCStat = inut.cStat;
    vXmlXMotivo = inut.xMotivo;
    if (vXmlCStat == 102 && Trim(vXmlXMotivo).empty())
        vXmlXMotivo = "Inutilizacao de numero homologado...";
    vXmlStatus = !vXmlXMotivo.empty() || vXmlCStat != 0 ? StatusTexto(vXmlCStat, vXmlXMotivo) : "";
    THistNota01 h;
    h.Tipo = "IN";
    h.Loja = shell::vCfg_LOJA;
    h.NumeroIni = std::to_string(pNumeroInicial);
    h.NumeroFim = std::to_string(pNumeroFinal);
    h.Modelo = pModelo;
    h.Serie = pSerie;
    h.Justificativa = pJustificativa;
    h.Xml = vXml;
    h.XmlStatus = vXmlStatus;
    if (!Nota01_HistGravar(pQuery, h))
        return false;
    if (vXmlCStat != 102) {
        t.Confirmar();
        if (!Trim(vXmlXMotivo).empty())
            Tela(pChamadoPeloForm).Informacao(vXmlXMotivo, cCaixa);
        return true;
    }
    // The history row of the voided range stays whatever happens to the leftover rows.
    t.Reter();
    if (!apagarSobras())
        return false;
    t.Confirmar();
    Tela(pChamadoPeloForm).Informacao("Numero(s) inutilizado(s) com sucesso!", cCaixa);
    return true;
}

// ---------------------------------------------------------------- printing and files

namespace {

// The receipt printer's routines, each the fiscal subsystem's when it put one in place.
int CupomColunas(TNFeTela* f, int padrao)
{
    return vNFeImpressoraCupom.Colunas ? vNFeImpressoraCupom.Colunas(Tela(f).Dono(), padrao) : padrao;
}
int CupomColunasNegrito(TNFeTela* f, int padrao)
{
    return vNFeImpressoraCupom.ColunasNegrito ? vNFeImpressoraCupom.ColunasNegrito(Tela(f).Dono(), padrao) : padrao;
}
std::string CupomNegrito(const std::string& t)
{
    return vNFeImpressoraCupom.Negrito ? vNFeImpressoraCupom.Negrito(t) : "<N>" + t + "</N>";
}
std::string CupomCondensado(const std::string& t)
{
    return vNFeImpressoraCupom.Condensado ? vNFeImpressoraCupom.Condensado(t) : "<c>" + t + "</c>";
}
std::string CupomCentralizar(const std::string& t, int largura)
{
    return vNFeImpressoraCupom.Centralizar ? vNFeImpressoraCupom.Centralizar(t, largura) : "<ce>" + t + "</ce>";
}
std::string CupomImpressoraWindows()
{
    return vNFeImpressoraCupom.ImpressoraWindows ? vNFeImpressoraCupom.ImpressoraWindows() : "";
}
void CupomImprimir(TNFeTela* f, const std::string& loja, const std::vector<std::string>& linhas)
{
    if (vNFeImpressoraCupom.Imprimir)
        vNFeImpressoraCupom.Imprimir(Tela(f).Dono(), loja, linhas);
    else
        ImpressoraRecibo_Atual().Imprimir(linhas);
}

// Runs the print; a failure is tried again 1 s later while attempts remain, then at the user's word.
void ImprimirComTentativas(TNFeTela* pForm, int pQtTentativas, const std::function<void()>& pImprimir)
{
    int tentativas = pQtTentativas;
    for (;;) {
        try {
            pImprimir();
            return;
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            if (--tentativas >= 1) {
                Sleep(1000);
                continue;
            }
            if (!Tela(pForm).Confirmacao(core::Erro_Traduzir(e.what()) +
                                             "\r\nRemova o cabo USB da impressora e reconecte novamente,\r\n\r\n"
                                             "Deseja tentar imprimir novamente?",
                                         core::cCaixaMedia))
                return;
            tentativas = 1;
        }
    }
}

// The code and reason of the lot's answer saved beside the documents ("<number>-pro-lot.xml"), when there is one.
void StatusDoLote(const TACBrNFe& pACBrNFe, int pNumero, int& pCStat, std::string& pXMotivo)
{
    const std::string pasta = pACBrNFe.Configuracoes.Arquivos.PathSalvar;
    if (pasta.empty())
        return;
    const std::string arquivo = pasta + "/" + std::to_string(pNumero) + "-pro-lot.xml";
    if (!FileExists(arquivo))
        return;
    pugi::xml_document doc;
    if (!doc.load_file(arquivo.c_str()))
        return;
    const pugi::xpath_node inf = doc.select_node("//*[local-name()='retEnviNFe']/*[local-name()='protNFe']/"
                                                 "*[local-name()='infProt']");
    if (!inf)
        return;
    try {
        pCStat = std::stoi(inf.node().child_value("cStat"));
    } catch (const std::exception&) {
        pCStat = 0;
    }
    pXMotivo = inf.node().child_value("xMotivo");
}

// The picture behind a preview's page, made once in the temporary log folder.
std::string MarcaDaguaPrevia()
{
    const std::string arquivo = CaminhoReal(core::Pasta_LogTemp() + "NFeMarcadAguaPrevia.jpg");
    if (!FileExists(arquivo)) {
        QImage img(600, 600, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(QColor(200, 200, 200));
        QFont f("Arial");
        f.setPixelSize(64);
        f.setBold(true);
        p.setFont(f);
        p.translate(300, 300);
        p.rotate(-45);
        p.drawText(QRect(-300, -80, 600, 80), Qt::AlignCenter, QString::fromUtf8("PRÉVIA"));
        p.drawText(QRect(-300, 0, 600, 80), Qt::AlignCenter, QString::fromUtf8("SEM VALOR FISCAL"));
        p.end();
        img.save(QString::fromStdString(arquivo), "JPG");
    }
    return FileExists(arquivo) ? arquivo : "";
}

dfe::TDanfeOpcoes Opcoes(const TACBrNFeDANFE& d)
{
    dfe::TDanfeOpcoes op;
    op.Logo = d.Logo;
    op.MarcaDagua = d.MarcaDagua;
    op.Etiqueta = d.Etiqueta || d.TipoDANFE == dfe::tiSimplificado;
    op.RoloLarguraMm = d.Rolo() ? 80 : 210;
    op.MargemSuperiorMm = d.MargemSuperior;
    op.MargemInferiorMm = d.MargemInferior;
    op.MargemDireitaMm = d.MargemDireita;
    op.MargemEsquerdaMm = d.MargemEsquerda;
    op.QRCodeLateral = d.ImprimeQRCodeLateral;
    op.Sistema = d.Sistema;
    op.Troco = d.vTroco;
    op.CasasDecimais_qCom = d.CasasDecimais_qCom;
    op.CasasDecimais_vUnCom = d.CasasDecimais_vUnCom;
    return op;
}

// The margins of the station's system receipt printer.
void MargensDoRolo(TACBrNFeDANFE& d)
{
    d.MargemSuperior = shell::vCfg_NFCePrint_Windows_MargemSuperior;
    d.MargemInferior = shell::vCfg_NFCePrint_Windows_MargemInferior;
    d.MargemDireita = shell::vCfg_NFCePrint_Windows_MargemDireita;
    d.MargemEsquerda = shell::vCfg_NFCePrint_Windows_MargemEsquerda;
}

// The DANFCe of the document for the store: the roll report on the system receipt printer, else the receipt
// lines on the thermal printer.
void ImprimirDanfce(TNFeTela* pForm, const std::string& pLoja, const dfe::TNFe& pNFe, TACBrNFeDANFE* pDanfe)
{
    TACBrNFeDANFE padrao("DanfeNFCeForte");
    TACBrNFeDANFE& d = pDanfe ? *pDanfe : padrao;
    const std::string impressora = CupomImpressoraWindows();
    if (!impressora.empty()) {
        TACBrNFeDANFE rolo("DanfeNFCeForte");
        rolo = d;
        rolo.Nome = "DanfeNFCeForte";
        MargensDoRolo(rolo);
        QR_Imprimir(rolo.Documento(pNFe), impressora, 1);
        return;
    }
    CupomImprimir(pForm, pLoja, dfe::Danfce_Linhas(pNFe, Opcoes(d), CupomColunas(pForm, 48)));
}

} // namespace

bool TACBrNFeDANFE::Rolo() const { return std::string(Nome) == "DanfeNFCeForte"; }

TQRDocumento TACBrNFeDANFE::Documento(const dfe::TNFe& pNFe) const { return dfe::Danfe_Documento(pNFe, Opcoes(*this)); }

void TACBrNFeDANFE::ImprimirDANFE(const dfe::TNFe& pNFe)
{
    const TQRDocumento doc = Documento(pNFe);
    if (MostraPreview) {
        TQRPrinterSettings impressora;
        impressora.PrinterName = Impressora;
        std::unique_ptr<TQRStandardPreview> f(new TQRStandardPreview(nullptr, doc, TQRPreviewSettings(), impressora));
        f->ShowModal();
        return;
    }
    QR_Imprimir(doc, Impressora, 1);
}

std::string TACBrNFeDANFE::ImprimirDANFEPDF(const dfe::TNFe& pNFe)
{
    const std::string pasta = PathPDF.empty() ? "" : CaminhoReal(PathPDF);
    if (pasta.empty())
        return "";
    // The buyer's document: the folder, like the file, is the store's user's alone.
    Pastas_CriarSoDoDono(pasta);
    const std::string arquivo = pasta + "/" + dfe::NFe_Chave(pNFe) + "-nfe.pdf";
    try {
        QR_GravarPdf(Documento(pNFe), arquivo);
    } catch (const std::exception&) {
        return "";
    }
    return FileExists(arquivo) ? arquivo : "";
}

namespace {

std::vector<std::string> SimplificadoLinhas(TNFeTela* pChamadoPeloForm, const dfe::TNFe& pNFe, const std::string& pLoja)
{
    const int w = CupomColunas(pChamadoPeloForm, 48);
    const int wNegrito = CupomColunasNegrito(pChamadoPeloForm, w);
    const std::string tracejado = core::RepeteTexto("-", w);
    std::vector<std::string> t;
    auto linha = [&](const std::string& l) { t.push_back(l); };
    auto centro = [&](const std::string& l) { linha(CupomCentralizar(l, w)); };
    auto negrito = [&](const std::string& l) { linha(CupomNegrito(CupomCentralizar(l, wNegrito))); };
    try {
        // Header.
        const bool escPos = shell::vCfg_NFePrint_Drive != 0;
        const std::string cabecalho =
            vNFeImpressoraCupom.Cabecalho
                ? vNFeImpressoraCupom.Cabecalho(Tela(pChamadoPeloForm).Dono(), pLoja, w, escPos)
                : "";
        auto linhasDoCabecalho = [&] {
            size_t i = 0;
            while (i < cabecalho.size()) {
                const size_t f = cabecalho.find("\r\n", i);
                linha(cabecalho.substr(i, f == std::string::npos ? std::string::npos : f - i));
                i = f == std::string::npos ? cabecalho.size() : f + 2;
            }
        };
        if (!escPos)
            linha(tracejado);
        linhasDoCabecalho();
        if (!escPos)
            linha(tracejado);
        negrito("DANFE Simplificado da NFe");
        const std::string chave = dfe::NFe_Chave(pNFe);
        linha("</ce><code128c>" + chave.substr(0, 22) + "</code128c></ae>");
        linha("</ce><code128c>" + (chave.size() > 22 ? chave.substr(22) : "") + "</code128c></ae>");
        negrito("CHAVE DE ACESSO");
        linha("     " + CupomCondensado(chave));
        linha("");
        centro("Protocolo de Autorização");
        std::string recebido = pNFe.procNFe.dhRecbto;
        if (recebido.size() >= 19)
            recebido = recebido.substr(8, 2) + "/" + recebido.substr(5, 2) + "/" + recebido.substr(0, 4) + " " +
                       recebido.substr(11, 8);
        centro(pNFe.procNFe.nProt + " " + recebido);
        linha(tracejado);
        negrito("EMISSÃO NORMAL");
        centro(std::string(pNFe.ide.tpNF == dfe::tnSaida     ? "SAÍDA"
                           : pNFe.ide.tpNF == dfe::tnEntrada ? "ENTRADA"
                                                             : "Outros") +
               " " + pNFe.ide.natOp);
        char serie[8];
        std::snprintf(serie, sizeof serie, "%03d", pNFe.ide.serie);
        centro("Número:" + dfe::Danfe_Numero(pNFe.ide.nNF) + " - Série: " + serie);
        centro("Emissão: " + core::Data_Texto(pNFe.ide.dhEmi) + " " + HoraTexto(pNFe.ide.dhEmi));
        linha(tracejado);
        // Recipient.
        const dfe::TDest& d = pNFe.dest;
        negrito("DESTINATÁRIO");
        if (pNFe.ide.tpAmb == dfe::taHomologacao)
            negrito("HOMOLOGAÇÂO - SEM VALOR FISCAL");
        linha(d.xNome);
        const auto& e = d.enderDest;
        std::string endereco = e.xLgr.empty() ? "" : e.xLgr + " ";
        for (const std::string& parte : {e.nro, e.xCpl, e.xBairro})
            if (!parte.empty())
                endereco += parte + " ";
        if (!e.xMun.empty())
            endereco += e.xMun + "-" + e.UF + " ";
        endereco = Trim(endereco);
        if (!endereco.empty())
            linha(endereco);
        if (!d.CNPJ.empty() || !d.CPF.empty())
            linha("CPF/CNPJ: " + core::FormataCnpjCpf(d.CNPJ.empty() ? d.CPF : d.CNPJ) + " IE: " + d.IE);
        // Items.
        auto ajustar = [](const std::string& v, int n) {
            const std::string c = core::TextoCopia(v, 1, n);
            return c + std::string(size_t(std::max(0, n - core::TextoTamanho(c))), ' ');
        };
        auto direita = [](const std::string& v, int n) {
            const int k = core::TextoTamanho(v);
            return k >= n ? v : std::string(size_t(n - k), ' ') + v;
        };
        auto par = [&](const std::string f[9], bool emNegrito) {
            const std::string a = "#" + direita(f[0], 4) + " " + ajustar(f[1], 8) + " " + ajustar(f[2], 28);
            const std::string b = ajustar(f[3], 4) + " " + ajustar(f[4], 5) + " " + direita(f[5], 3) + " " +
                                  ajustar(f[6], 4) + " " + direita(f[7], 12) + " " + direita(f[8], 12);
            linha(emNegrito ? CupomNegrito(a) : a);
            linha(emNegrito ? CupomNegrito(b) : b);
        };
        const bool cst = pNFe.Emit.CRT == dfe::crtRegimeNormal;
        linha(tracejado);
        {
            const std::string h[9] = {"Item", "Codigo", "Descrição do Produto", "Cfop",       cst ? "CST" : "CSOSN",
                                      "Qtd",  "Und",    "V.Unit. (R$",          "V.Item (R$)"};
            par(h, true);
        }
        linha(tracejado);
        Currency itens;
        double quantidade = 0;
        int n = 0;
        for (const dfe::TDetItem& item : pNFe.det) {
            const dfe::TProd& p = item.prod;
            ++n;
            const std::string num = core::IntParaStrZeros(n, 3);
            const std::string codigo =
                dfe::OrigemMercadoria_Texto(item.imposto.ICMS.orig) +
                (cst ? dfe::CSTIcms_Texto(item.imposto.ICMS.CST) : dfe::CSOSNIcms_Texto(item.imposto.ICMS.CSOSN));
            const bool inteira = p.qCom == std::floor(p.qCom);
            const std::string f[9] = {num,
                                      p.cProd,
                                      p.xProd,
                                      p.CFOP,
                                      codigo,
                                      inteira ? std::to_string(int64_t(p.qCom))
                                              : core::FormataFloatCasas(2, p.qCom, true),
                                      p.uCom,
                                      core::FormataFloatCasas(2, p.vUnCom, true),
                                      p.vProd.Formatar(2)};
            par(f, false);
            itens += p.vProd;
            quantidade += p.qCom;
        }
        // Totals.
        const Currency total = pNFe.total.ICMSTot.vNF;
        linha(tracejado);
        auto valor = [&](const std::string& rotulo, const std::string& v) {
            linha(ajustar(rotulo, 28) + direita(v, 12));
        };
        valor("Qtde Total de Itens", quantidade == std::floor(quantidade)
                                         ? std::to_string(int64_t(quantidade))
                                         : core::FormataFloatCasas(2, quantidade, true));
        valor("Valor Total dos Itens", itens.Formatar(2));
        if (total < itens)
            valor("Valor Descontos", (itens - total).Formatar(2));
        if (total > itens)
            valor("Valor Acréscimos", (total - itens).Formatar(2));
        if (total != itens)
            valor("Valor Total da NF", total.Formatar(2));
        linha("");
        linha(tracejado);
        linha(pNFe.infAdic.infCpl);
    } catch (const std::exception&) {
        // the text ends where it stands
    }
    return t;
}

} // namespace

std::string NF_SimplificadoTexto(TNFeTela* pChamadoPeloForm, const dfe::TNFe& pNFe, const std::string& pLoja)
{
    std::string t;
    for (const std::string& l : SimplificadoLinhas(pChamadoPeloForm, pNFe, pLoja))
        t += l + "\r\n";
    return t;
}

void TNFeServico::NF_ImprimirSimplificado(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, const std::string& pLoja)
{
    TACBrNFeDANFE* danfe = pACBrNFe.DANFE;
    const dfe::TNFe& nfe = pACBrNFe.NotasFiscais[0].NFe;
    if (danfe && danfe->Etiqueta) {
        danfe->TipoDANFE = dfe::tiSimplificado;
        danfe->ImprimirDANFE(nfe);
        return;
    }
    const std::string impressora = CupomImpressoraWindows();
    if (danfe && !impressora.empty()) {
        // For this print only.
        const std::string antes = danfe->Impressora;
        const dfe::TpcnTipoImpressao tipo = danfe->TipoDANFE;
        danfe->Impressora = impressora;
        danfe->TipoDANFE = dfe::tiSimplificado;
        try {
            danfe->ImprimirDANFE(nfe);
        } catch (...) {
            danfe->Impressora = antes;
            danfe->TipoDANFE = tipo;
            throw;
        }
        danfe->Impressora = antes;
        danfe->TipoDANFE = tipo;
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(CaminhoReal("C:\\Mervan\\Log"), ec);
    core::Arquivo_GravarInteiro("C:\\Mervan\\Log\\NFePrint.Txt", NF_SimplificadoTexto(pChamadoPeloForm, nfe, pLoja));
    CupomImprimir(pChamadoPeloForm, pLoja, SimplificadoLinhas(pChamadoPeloForm, nfe, pLoja));
}

void TNFeServico::NF_Imprimir(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, TACBrNFeDANFE* pDanfe,
                              TACBrPosPrinter* pPrinter, TACBrNFeDANFE* pDanfeNFCe, TACBrNFeDANFE* pDanfeNFCeForte,
                              const std::string& pLoja, bool pMostrar, bool pPrevia, TNFeImpressao pImpressao,
                              int pQtTentativas)
{
    auto& notas = pACBrNFe.NotasFiscais;
    if (notas.Count() == 0)
        return;
    dfe::TNFe& nfe = notas[0].NFe;
    // Off line the page DANFE prints as a normal one, the DANFCe with its contingency mark; the type comes back on
    // every way out, as does the window.
    struct TRestaurar {
        dfe::TNFe& nfe;
        dfe::TpcnTipoEmissao tpEmis;
        ~TRestaurar()
        {
            nfe.ide.tpEmis = tpEmis;
            NFeMensagens().Aguarde_Fechar();
        }
    } restaurar{nfe, nfe.ide.tpEmis};
    if (nfe.ide.tpEmis == dfe::teOffLine) {
        NFeMensagens().Aguarde("Imprimindo em off-line.");
        if (nfe.ide.modelo != dfe::moNFCe)
            nfe.ide.tpEmis = dfe::teNormal;
    } else {
        NFeMensagens().Aguarde("Imprimindo.");
    }

    if (nfe.ide.modelo == dfe::moNFCe) {
        ConfigMascara(pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte);
        TACBrNFeDANFE* danfce = pDanfeNFCeForte ? pDanfeNFCeForte : pDanfeNFCe;
        if (danfce)
            danfce->vTroco = nfe.pag.vTroco == Currency() ? "" : nfe.pag.vTroco.Formatar(2);
        ImprimirComTentativas(pChamadoPeloForm, 3, [&] { ImprimirDanfce(pChamadoPeloForm, pLoja, nfe, danfce); });
        return;
    }

    int cStat = notas[0].cStat();
    std::string xMotivo = notas[0].xMotivo();
    if (cStat == 0)
        StatusDoLote(pACBrNFe, nfe.ide.nNF, cStat, xMotivo);
    TACBrNFeDANFE padrao("DANFe");
    TACBrNFeDANFE* danfe = pACBrNFe.DANFE ? pACBrNFe.DANFE : pDanfe ? pDanfe : &padrao;
    const std::string marcaAntes = danfe->MarcaDagua;
    const bool previewAntes = danfe->MostraPreview;
    const std::string impressoraAntes = danfe->Impressora;
    struct TDanfeDeVolta {
        TACBrNFeDANFE* d;
        std::string marca, impressora;
        bool preview;
        ~TDanfeDeVolta()
        {
            d->MarcaDagua = marca;
            d->MostraPreview = preview;
            d->Impressora = impressora;
        }
    } deVolta{danfe, marcaAntes, impressoraAntes, previewAntes};
    if (pPrevia) {
        danfe->MarcaDagua = MarcaDaguaPrevia();
    } else if (cStat != 100 && cStat != 150) {
        // Authorised documents only, late ones included.
        if (pMostrar)
            Tela(pChamadoPeloForm)
                .Informacao((Trim(xMotivo).empty() ? "" : xMotivo + "\r\n\r\n") + "A NFe numero " +
                                core::Sql_Texto(Numero6(std::to_string(nfe.ide.nNF))) + " não pode ser impressa!",
                            cCaixa);
        return;
    }
    danfe->MostraPreview = pMostrar;
    danfe->Impressora = core::Impressora_Padrao();
    ConfigMascara(pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte);
    TACBrNFeDANFE* danfeAntes = pACBrNFe.DANFE;
    pACBrNFe.DANFE = danfe;
    struct TComponenteDeVolta {
        TACBrNFe& c;
        TACBrNFeDANFE* d;
        ~TComponenteDeVolta() { c.DANFE = d; }
    } componente{pACBrNFe, danfeAntes};
    ImprimirComTentativas(pChamadoPeloForm, pQtTentativas, [&] {
        if (pImpressao == NFePrintSimplificado)
            NF_ImprimirSimplificado(pChamadoPeloForm, pACBrNFe, pLoja);
        else
            danfe->ImprimirDANFE(nfe);
    });
}

namespace {

// A stored document's XML into the component; a missing or unreadable one is told.
bool CarregarXmlDaNota(TNFeTela* pForm, TACBrNFe& pACBrNFe, const std::string& pXml)
{
    if (pXml.empty()) {
        Tela(pForm).Informacao("Não foi possível encontrar o XML dessa nota!", cCaixa);
        return false;
    }
    try {
        pACBrNFe.NotasFiscais.LoadFromString(pXml);
    } catch (const std::exception& e) {
        Tela(pForm).Erro(core::Erro_TraduzirAparado(e.what()), cCaixa);
        return false;
    }
    return true;
}

} // namespace

bool TNFeServico::NF_ImprimirDoPedido(TNFeTela* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pPedido,
                                      const std::string& pLoja, const std::string& pNF, TNFeImpressao pImpressao,
                                      bool pEtiqueta)
{
    TTelaDesabilitada desabilitado(pChamadoPeloForm);
    if (!CertificadoConferido(pChamadoPeloForm, pLoja, true))
        return false;
    pQuery.Close();
    if (!core::Sql_Abrir(pQuery,
                         "select p.PedidoImp, p.Loja, n.Motivo, n.Xml, n.XmlDest\r\nfrom Pedi01 p\r\n"
                         "     inner join Nota01 n on (p.Pedido=n.Pedido)\r\n"
                         "where (p.pedido=:PEDIDO) and (n.Numero=:NUMERO)",
                         {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(pNF)}}) ||
        pQuery.Eof() || !Trim(pQuery.FieldByName("Motivo").AsString()).empty()) {
        pQuery.Close();
        Tela(pChamadoPeloForm).Informacao("Nota não encontrada ou já foi cancelada!", cCaixa);
        return false;
    }
    const std::string modelo = Trim(pQuery.FieldByName("PedidoImp").AsString());
    const std::string lojaDoPedido = Trim(pQuery.FieldByName("Loja").AsString());
    const std::string xml = !pQuery.FieldByName("XmlDest").IsNull() ? pQuery.FieldByName("XmlDest").AsBytes()
                            : !pQuery.FieldByName("Xml").IsNull()   ? pQuery.FieldByName("Xml").AsBytes()
                                                                    : "";
    pQuery.Close();

    TAcbr_NFe h(nullptr);
    LerConfiguracao(*h.fACBrNFe, pLoja, true, false, true, 3);
    h.fDANFe->Etiqueta = pEtiqueta;
    if (pEtiqueta)
        h.fDANFe->Escala = 80;
    TTpDOCe tipo;
    if (!TipoDoModelo(modelo, tipo))
        return false;
    h.DanfeToA4(tipo);
    if (!NF_LogomarcaPreparar(lojaDoPedido))
        return false;
    NF_Ini(pChamadoPeloForm, h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte, pLoja, tipo, true,
           true);
    if (!CarregarXmlDaNota(pChamadoPeloForm, *h.fACBrNFe, xml))
        return false;
    NF_Imprimir(pChamadoPeloForm, *h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte, pLoja, true,
                false, pImpressao, 3);
    return true;
}

bool TNFeServico::ReenviarAntesDeImprimir(TNFeTela* pChamadoPeloForm, const std::string& pLoja)
{
    if (!CertificadoConferido(pChamadoPeloForm, pLoja, true))
        return false;
    if (TIBCConnection* con = ConexaoPrincipal()) {
        TACBrNFe* acbr = nullptr;
        TACBrNFeDANFE *danfe = nullptr, *nfce = nullptr, *forte = nullptr;
        TACBrPosPrinter* printer = nullptr;
        NF_ContigenciaEnviar(pChamadoPeloForm, acbr, danfe, printer, nfce, forte, *con, pLoja, false, true);
    }
    return true;
}

bool TNFeServico::NFeImprimirDanfe(TNFeTela* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                                   const std::string& pPedido, const std::string& pNF, const std::string&,
                                   TNFeImpressao pImpressao)
{
    if (!ReenviarAntesDeImprimir(pChamadoPeloForm, pLoja))
        return false;
    return NF_ImprimirDoPedido(pChamadoPeloForm, pQuery, pPedido, pLoja, pNF, pImpressao, false);
}

bool TNFeServico::NFeImprimirDanfeEtiqueta(TNFeTela* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                                           const std::string& pPedido, const std::string& pNF, const std::string&,
                                           TNFeImpressao)
{
    if (!ReenviarAntesDeImprimir(pChamadoPeloForm, pLoja))
        return false;
    return NF_ImprimirDoPedido(pChamadoPeloForm, pQuery, pPedido, pLoja, pNF, NFePrintSimplificado, true);
}

void TNFeServico::NF_PdfGerar(TACBrNFe& pACBrNFe, const std::string& pPasta, std::string& pArquivo)
{
    pArquivo.clear();
    if (pACBrNFe.NotasFiscais.Count() == 0)
        return;
    TACBrNFeDANFE padrao("DANFe");
    TACBrNFeDANFE& d = pACBrNFe.DANFE ? *pACBrNFe.DANFE : padrao;
    d.PathPDF = Trim(pPasta).empty() ? shell::vPastaNFePdf : pPasta;
    if (d.Rolo()) {
        MargensDoRolo(d);
        d.ImprimeLogoLateral = !vLogomarcaDanfe.empty();
        if (!vLogomarcaDanfe.empty())
            d.Logo = vLogomarcaDanfe;
        d.ImprimeQRCodeLateral = true;
        d.Sistema = Registro_EstacaoTexto("NFCePrint_Sistema", "Mervan - Sistema de Gestão Comercial");
    }
    pArquivo = d.ImprimirDANFEPDF(pACBrNFe.NotasFiscais[0].NFe);
}

bool TNFeServico::NF_XmlSalvarArquivo(TACBrNFe& pACBrNFe, const std::string& pPasta)
{
    vXmlArquivoSalvo.clear();
    if (pACBrNFe.NotasFiscais.Count() == 0)
        return false;
    const dfe::TNotaFiscal& nota = pACBrNFe.NotasFiscais[0];
    const std::string pasta = Trim(pPasta).empty() ? pACBrNFe.Configuracoes.Arquivos.PathSalvar : CaminhoReal(pPasta);
    if (pasta.empty())
        return false;
    const std::string modelo = nota.NFe.ide.modelo == dfe::moNFe    ? "NFe"
                               : nota.NFe.ide.modelo == dfe::moNFCe ? "NFCe"
                                                                    : "";
    const std::string arquivo =
        pasta + "/" + core::ZerosEsquerda(std::to_string(nota.NFe.ide.nNF), 9) + "-" + modelo + ".Xml";
    try {
        std::error_code ec;
        std::filesystem::create_directories(pasta, ec);
        core::Arquivo_GravarInteiro(arquivo, nota.XML());
    } catch (const std::exception&) {
        return false;
    }
    if (!FileExists(arquivo))
        return false;
    vXmlArquivoSalvo = arquivo;
    return true;
}

// ---------------------------------------------------------------- e-mail of documents

namespace {

// The company's account for the documents' e-mail, as the parameter dataset holds it.
struct TContaEmail {
    std::string smtp, usuario, senha;
    int porta = 0;
    bool ssl = false;
};

TContaEmail ContaEmail()
{
    TContaEmail c;
    if (!shell::DMMaster)
        return c;
    TVirtualTable& p = shell::DMMaster->cdsParam01;
    if (!p.Active() || p.RecordCount() == 0)
        return c;
    c.smtp = Trim(p.FieldByName("NfeEmail_Smtp").AsString());
    c.porta = p.FieldByName("NfeEmail_Porta").AsInteger();
    c.usuario = Trim(p.FieldByName("NfeEmail_Usuario").AsString());
    c.senha = p.FieldByName("NfeEmail_Senha").AsString();
    c.ssl = UpperCase(Trim(p.FieldByName("NfeEmail_Ssl").AsString())) == "S";
    return c;
}

// Outside text placed in the message's HTML.
std::string Html(const std::string& pTexto) { return core::TfrmMensagens::TextoParaHtml(pTexto); }

std::string LinhaDoResumo(const std::string& pRotulo, const std::string& pValor)
{
    return "  <tr>\r\n    <td>" + pRotulo + "</td>\r\n    <td> <b>" + Html(pValor) + "</b> </td>\r\n  </tr>\r\n";
}

// The store's signature and the installation's footer under the message; a footer setting left empty leaves its
// piece out.
std::string Assinatura(const std::string& pLoja)
{
    const int i = estado::Loja_Indice(pLoja);
    auto campo = [&](const estado::TLojaArray<std::string>& a) { return i > 0 ? Trim(a[size_t(i)]) : std::string(); };
    const std::string site = Registro_EstacaoTexto("Site_Endereco", "");
    const std::string imagem = Registro_EstacaoTexto("Email_RodapeImagem", "");
    const std::string endereco = Registro_EstacaoTexto("Email_RodapeEndereco", site);
    const std::string texto = Registro_EstacaoTexto("Email_RodapeTexto", "Mervan - Sistema de Gestão Comercial");
    const std::string contato = Registro_EstacaoTexto("Email_RodapeContato", "");
    const std::string link = Registro_EstacaoTexto("Email_RodapeLink", site);
    std::string figura = imagem.empty() ? "" : "<img src=\"" + Html(imagem) + "\" alt=\"" + Html(texto) + "\">";
    if (!figura.empty() && !endereco.empty())
        figura = "<a href=\"" + Html(endereco) + "\">" + figura + "</a>";
    std::string dizeres = texto.empty() ? "" : "<b>" + Html(texto) + "</b>";
    if (!contato.empty())
        dizeres += "<br><small>" + Html(contato) + "</small>";
    if (!link.empty())
        dizeres += "<br><a href=\"" + Html(link) + "\">" + Html(link) + "</a>";
    return "<br> <br>\r\nAtenciosamente,<br>\r\n"
           "    <span>" +
           Html(campo(shell::vLoja01_RAZAO_SOCIAL)) +
           "</span> <br />\r\n"
           "    <span>" +
           Html(core::FormataCnpj(campo(shell::vLoja01_CNPJ))) +
           "</span> <br />\r\n"
           "    <span>" +
           Html(core::FormataTelefone(campo(shell::vLoja01_TELEFONE), false)) +
           "</span>\r\n"
           "    <hr>\r\n"
           "    <table>\r\n"
           "      <tr>\r\n"
           "        <td>" +
           figura +
           "</td>\r\n"
           "        <td style=\"padding-left: 10px;\">" +
           dizeres +
           "</td>\r\n"
           "      </tr>\r\n"
           "    </table>";
}

// The file name of an event's XML: its type, the document's key and its sequence.
std::string ArquivoDoEvento(const dfe::TInfEvento& pEvento)
{
    return std::to_string(pEvento.tpEvento) + pEvento.chNFe + core::IntParaStrZeros(pEvento.nSeqEvento, 2) +
           "-evento.xml";
}

} // namespace

bool TNFeServico::EnviarEmail_NFeNFCe(TNFeTela* pChamadoPeloForm, TACBrNFe& pNFe, web::TACBrMail* pCMail,
                                      const std::string& pLoja, const std::string& pTo,
                                      const std::vector<std::string>& pAnexosExtras, bool pEnviaOEvento,
                                      bool pEnviaCopiaParaLoja)
{
    vEmailEnviado = false;
    const TContaEmail conta = ContaEmail();
    const bool comDocumento = pNFe.NotasFiscais.Count() > 0;
    const dfe::TNFe vazia;
    const dfe::TNFe& nfe = comDocumento ? pNFe.NotasFiscais[0].NFe : vazia;
    std::string para = Trim(pTo);
    if (para.empty())
        para = Trim(nfe.dest.email);
    std::string copias;
    if (pEnviaCopiaParaLoja) {
        const int i = estado::Loja_Indice(pLoja);
        copias = i > 0 ? Trim(shell::vLoja01_EMAIL[size_t(i)]) : "";
    }
    if (conta.smtp.empty() || para.empty())
        return true;

    const std::string modelo = !comDocumento                   ? ""
                               : nfe.ide.modelo == dfe::moNFCe ? "NFCe"
                               : nfe.ide.modelo == dfe::moNFe  ? "NFe"
                                                               : "";
    const std::string numero = comDocumento ? std::to_string(nfe.ide.nNF) : "";
    vChaveNFe = NFeConv_Chave(pNFe);
    const std::string assunto = modelo + " de " + nfe.dest.xNome + " nº '" + numero + "'";
    const std::string mensagem = Html(nfe.dest.xNome) + "<br> <br>\r\n" + "Você está recebendo em anexo o " +
                                 (pEnviaOEvento ? "<b>Evento(s)</b>, " : "<b>XML</b> e <b>PDF</b>, ") + "relativos a " +
                                 modelo + ". " + "<br> <br>\r\n" + "Resumo da " + modelo + "<br> \r\n" + "<table>\r\n" +
                                 LinhaDoResumo("Numero", numero) + "\r\n" +
                                 LinhaDoResumo("Data", core::Data_Texto(nfe.ide.dhEmi)) + "\r\n" +
                                 LinhaDoResumo("Valor", nfe.total.ICMSTot.vNF.Formatar(2)) + "\r\n" +
                                 LinhaDoResumo("Chave eletronica", vChaveNFe) + "\r\n" + "</table>";
    vEmailEnviado =
        EnviarEmail(pChamadoPeloForm, pNFe, pCMail, pLoja, conta.smtp, conta.porta, conta.usuario, conta.senha, para,
                    assunto, mensagem, conta.ssl, pAnexosExtras, true, pEnviaOEvento, copias);
    return vEmailEnviado;
}

bool TNFeServico::EnviarEmail(TNFeTela* pChamadoPeloForm, TACBrNFe& pNFe, web::TACBrMail* pCMail,
                              const std::string& pLoja, const std::string& pSmtpHost, int pSmtpPort,
                              const std::string& pSmtpUser, const std::string& pSmtpPasswd, const std::string& pTo,
                              const std::string& pAssunto, const std::string& pMensagem, bool pSSL,
                              const std::vector<std::string>& pAnexosExtras, bool, bool pEnviaOEvento,
                              const std::string& pCC)
{
    const std::string html = "<html>\r\n  <heade>\r\n    <Title>Mervan–Envio de email</Title>\r\n  </heade>\r\n"
                             "  <header>\r\n\r\n  </header>\r\n  <body>\r\n" +
                             pMensagem + "\r\n" + Assinatura(pLoja) +
                             "\r\n  </body>\r\n  <footer>\r\n\r\n  </footer>\r\n</html>";
    std::unique_ptr<web::TACBrMail> proprio;
    web::TACBrMail* mail = pCMail ? pCMail : pNFe.MAIL;
    if (!mail) {
        proprio = std::make_unique<web::TACBrMail>();
        mail = proprio.get();
    }
    try {
        mail->Clear();
        mail->Host = pSmtpHost;
        mail->Port = pSmtpPort > 0 ? std::to_string(pSmtpPort) : "";
        mail->Username = pSmtpUser;
        mail->Password = pSmtpPasswd;
        mail->From = pSmtpUser;
        mail->FromName = pSmtpUser;
        mail->SetSSL = pSSL;
        mail->SetTLS = pSSL;
        mail->CertificadosCA = Registro_EstacaoTexto("Web_CertificadosCA", "");
        core::Email_AdicionaDestinatarios(*mail, 0, Trim(pTo));
        core::Email_AdicionaDestinatarios(*mail, 1, pCC);
        core::Email_DefineMensagem(*mail, pAssunto, html, 1);
        if (pEnviaOEvento) {
            for (const dfe::TInfEvento& evento : pNFe.EventoNFe.Evento)
                if (!evento.XMLAssinado.empty())
                    mail->AnexarConteudo(evento.XMLAssinado, ArquivoDoEvento(evento), "");
            for (const std::string& anexo : pAnexosExtras)
                mail->AddAttachment(CaminhoReal(anexo), "");
        } else {
            if (pNFe.NotasFiscais.Count() == 0)
                throw Exception("Não há nota para enviar por email.");
            // The PDF goes whatever the caller asked: the recipient's DANFE. The file stays in the PDF folder.
            std::string pdf;
            NF_PdfGerar(pNFe, "", pdf);
            if (pdf.empty())
                throw Exception("Email não foi enviado,\r\nnão é possível gerar PDF.");
            const dfe::TNotaFiscal& nota = pNFe.NotasFiscais[0];
            mail->AnexarConteudo(nota.XML(), dfe::NFe_Chave(nota.NFe) + "-nfe.xml", "");
            mail->AddAttachment(pdf, "");
        }
        core::Email_Envia(*mail);
    } catch (const std::exception& e) {
        Tela(pChamadoPeloForm).Informacao(e.what(), cCaixa);
        return false;
    }
    return true;
}

bool TNFeServico::NFeEnviarEmail_NFeNFCe(TNFeTela* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                                         const std::string& pPedido, const std::string& pNF, const std::string&,
                                         TNFeImpressao)
{
    if (!ReenviarAntesDeImprimir(pChamadoPeloForm, pLoja))
        return false;
    pQuery.Close();
    if (!core::Sql_Abrir(pQuery,
                         "select p.PedidoImp, p.Loja, n.Modelo, n.Motivo, n.Xml, n.XmlDest\r\n"
                         "from Pedi01 p\r\n"
                         "     inner join Nota01 n on (p.Pedido=n.Pedido)\r\n"
                         "where (p.pedido=:PEDIDO) and (n.Numero=:NUMERO)",
                         {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(pNF)}}) ||
        pQuery.Eof() || !Trim(pQuery.FieldByName("Motivo").AsString()).empty()) {
        pQuery.Close();
        Tela(pChamadoPeloForm).Informacao("Nota não encontrada ou já foi cancelada!", cCaixa);
        Tela(pChamadoPeloForm).Informacao("Email não foi enviado,\r\nnão é possível gerar PDF.", cCaixa);
        return false;
    }
    const TTpDOCe tipo = NFeConv_ModeloParaTpDOCe(Trim(pQuery.FieldByName("Modelo").AsString()));
    const std::string xmlDest = pQuery.FieldByName("XmlDest").IsNull() ? "" : pQuery.FieldByName("XmlDest").AsBytes();
    pQuery.Close();
    std::string email;
    if (!Tela(pChamadoPeloForm).EmailPedir(email))
        return false;

    TAcbr_NFe h(nullptr);
    NF_Ini(pChamadoPeloForm, h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte, pLoja, tipo, false,
           true);
    h.DanfeToA4(tipo);
    const std::string impressora = CupomImpressoraWindows();
    if (TACBrNFeDANFE* d = h.fACBrNFe->DANFE; d && d->Rolo() && !impressora.empty()) {
        // The roll's margins, QR code beside the text and credit line come with its PDF (NF_PdfGerar).
        d->MostraPreview = false;
        d->Impressora = impressora;
    }
    // Only the authorised XML goes to the recipient: a pending document is not e-mailed.
    if (!CarregarXmlDaNota(pChamadoPeloForm, *h.fACBrNFe, xmlDest))
        return false;
    if (!EnviarEmail_NFeNFCe(pChamadoPeloForm, *h.fACBrNFe, nullptr, shell::vCfg_LOJA, email, {}, false, false))
        return false;
    if (!vEmailEnviado) {
        Tela(pChamadoPeloForm).Informacao("Email não foi enviado,\r\nservidor de email não configurado.", cCaixa);
        return false;
    }
    Tela(pChamadoPeloForm).Informacao("Foi enviado um email!", core::cCaixaPequena);
    return true;
}

// ---------------------------------------------------------------- contingency

std::string vThread_Nf_ContigenciaLoja;

namespace {

// The business date, today's date before one is chosen; the follow-up program has none.
TDateTime DataDeTrabalho()
{
    if (vNFe_Brivalto || estado::sessao.vDataHoje == 0)
        return Date();
    return core::Data_SoData(estado::sessao.vDataHoje);
}

// The components of a run: the caller's, or made for the run and freed with it.
class TComponentesDaExecucao {
public:
    TComponentesDaExecucao(TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe, TACBrPosPrinter*& pPrinter,
                           TACBrNFeDANFE*& pDanfeNFCe, TACBrNFeDANFE*& pDanfeNFCeForte)
        : m_acbr(pACBrNFe), m_danfe(pDanfe), m_printer(pPrinter), m_nfce(pDanfeNFCe), m_forte(pDanfeNFCeForte)
    {
        if (m_acbr)
            return;
        m_proprios = std::make_unique<TAcbr_NFe>(nullptr);
        m_acbr = m_proprios->fACBrNFe;
        m_acbr->DANFE = m_proprios->fDANFe;
        if (!m_danfe)
            m_danfe = m_proprios->fDANFe, m_danfeProprio = true;
        if (!m_printer)
            m_printer = m_proprios->fPrinter, m_printerProprio = true;
        if (!m_nfce)
            m_nfce = m_proprios->fDanfeNFCe, m_nfceProprio = true;
        if (!m_forte)
            m_forte = m_proprios->fDanfeNFCeForte, m_forteProprio = true;
    }
    ~TComponentesDaExecucao()
    {
        if (!m_proprios)
            return;
        m_acbr = nullptr;
        if (m_danfeProprio)
            m_danfe = nullptr;
        if (m_printerProprio)
            m_printer = nullptr;
        if (m_nfceProprio)
            m_nfce = nullptr;
        if (m_forteProprio)
            m_forte = nullptr;
    }

private:
    TACBrNFe*& m_acbr;
    TACBrNFeDANFE*& m_danfe;
    TACBrPosPrinter*& m_printer;
    TACBrNFeDANFE*& m_nfce;
    TACBrNFeDANFE*& m_forte;
    std::unique_ptr<TAcbr_NFe> m_proprios;
    bool m_danfeProprio = false, m_printerProprio = false, m_nfceProprio = false, m_forteProprio = false;
};

// The clone of the connection and the run's two queries, each statement committed by itself; the flag of the
// host and the wait window cleared on every way out.
class TExecucaoContingencia {
public:
    TExecucaoContingencia(TNFeServico& pHost, TIBCConnection& pConexao) : m_host(pHost)
    {
        m_host.vNF_Processando = true;
        if (core::Sql_ConexaoClonar(pConexao, m_clone) && m_clone) {
            core::Sql_QueryCriar(*m_clone, m_lista);
            core::Sql_QueryCriar(*m_clone, m_trabalho);
        }
    }
    ~TExecucaoContingencia()
    {
        m_host.vNF_Processando = false;
        NFeMensagens().Aguarde_Fechar();
        m_lista.reset();
        m_trabalho.reset();
        if (m_clone)
            core::Sql_ConexaoFechar(*m_clone);
    }
    bool Pronta() const { return m_lista && m_trabalho; }
    TIBCQuery& Lista() { return *m_lista; }
    TIBCQuery& Trabalho() { return *m_trabalho; }

private:
    TNFeServico& m_host;
    std::unique_ptr<TIBCConnection> m_clone;
    std::unique_ptr<TIBCQuery> m_lista, m_trabalho;
};

bool EmSegundoPlano() { return NFeServico() && NFeServico()->vThread_NF_Processando; }

// The cash-desk condition of the pending lists: every NF-e, the NFC-e of that cash desk.
std::string CondicaoDoCaixa(int pNFCe_CaixaNum, core::TSqlParametros& pParametros)
{
    if (pNFCe_CaixaNum <= 0)
        return "";
    pParametros.push_back({"CAIXA", TValor(std::to_string(pNFCe_CaixaNum))});
    return "  and ( (n.Modelo=" + core::Sql_Texto("55") + ") or (n.Modelo=" + core::Sql_Texto("65") +
           " and p.desc2=:CAIXA) )\r\n";
}

const char* cContingenciaOrdem = "order by LPad(n.numero, 9, '0'), n.data, n.hora, n.pedido";

// The row's XML column, byte for byte.
std::string Bytes(TIBCQuery& q, const char* campo)
{
    return q.FieldByName(campo).IsNull() ? "" : q.FieldByName(campo).AsBytes();
}

} // namespace

std::string NF_CfopContingencia(const std::string& pCodArea, const std::string& pCst, const std::string& pUFOrigem,
                                const std::string& pUFDestino)
{
    static const struct {
        bool area;
        const char* valor;
        const char* dentro;
        const char* fora;
    } regras[] = {
        {true, "999", "5202", "6202"},   {true, "998", "5910", "6910"},   {true, "997", "5915", "6915"},
        {true, "996", "5917", "6917"},   {false, "0500", "5405", "6404"}, {false, "0101", "5102", "6102"},
        {false, "0102", "5102", "6102"}, {false, "060", "5405", "6102"},
    };
    const bool mesmoEstado = UpperCase(Trim(pUFOrigem)) == UpperCase(Trim(pUFDestino));
    for (const auto& r : regras)
        if ((r.area ? Trim(pCodArea) : Trim(pCst)) == r.valor)
            return mesmoEstado ? r.dentro : r.fora;
    return mesmoEstado ? "5102" : "6102";
}

bool TNFeServico::NF_ContigenciaExiste(TIBCQuery& pQuery, bool pThread, int pNFCe_CaixaNum)
{
    vNF_ContigenciaQt = vNF_ContigenciaQtNFCe = vNF_ContigenciaQtNFe = 0;
    vPendentesNFCe = vPendentesNFe = 0;

    std::vector<std::string> modelos;
    if (parResolver55 || !parResolver65)
        modelos.push_back("55");
    if (parResolver65 || !parResolver55)
        modelos.push_back("65");
    std::string lista;
    for (const std::string& m : modelos)
        lista += (lista.empty() ? "" : ", ") + core::Sql_Texto(m);

    // The follow-up program looks further back and resends documents denied too.
    const TDateTime desde = vNFe_Brivalto ? Date() - 60 : DataDeTrabalho() - 15;
    core::TSqlParametros par{{"DATA", TValor::Data(core::Data_SoData(desde))}, {"LOJA", TValor(shell::vCfg_LOJA)}};
    std::string sql =
        "Select p.pedido, p.pedidoimp, n.numero, p.nfe_chave, n.data, n.hora, n.xml, n.xmldest, "
        "n.xmlstatus \r\nfrom pedi01 p \r\n     inner join nota01 n on n.pedido=p.pedido\r\nwhere (1=1)\r\n"
        "  and (n.data>=:DATA) \r\n"
        "  and (p.loja=:LOJA)\r\n"
        "  and (p.pedidoimp in (" +
        lista +
        "))\r\n"
        "  and (n.motivo is null) \r\n"
        "  and (n.xml is not null) \r\n"
        "  and (n.xmldest is null) \r\n";
    if (!vNFe_Brivalto)
        sql += "  and (substring(n.xmlstatus from 1 for 3) <> '302' or n.xmlstatus is null) \r\n";
    // A document the authority refused keeps its reason and waits for the user's correction or its number's
    // voiding: sent again it would only be refused again (NFe_StatusRecusado).
    sql += std::string("  and (n.xmlstatus is null or substring(n.xmlstatus from 1 for 3) not between '201' and '635' "
                       "or substring(n.xmlstatus from 1 for 4) in ('204 '") +
           (vNFe_Brivalto ? ", '302 '" : "") + ")) \r\n";
    sql += CondicaoDoCaixa(pNFCe_CaixaNum, par);
    sql += cContingenciaOrdem;
    if (!core::Sql_Abrir(pQuery, sql, par, true, pThread) || pQuery.Eof())
        return false;
    for (pQuery.First(); !pQuery.Eof(); pQuery.Next()) {
        const std::string modelo = Trim(pQuery.FieldByName("pedidoimp").AsString());
        if (modelo == "65")
            ++vNF_ContigenciaQtNFCe;
        else if (modelo == "55")
            ++vNF_ContigenciaQtNFe;
    }
    pQuery.First();
    vPendentesNFCe = vNF_ContigenciaQtNFCe;
    vPendentesNFe = vNF_ContigenciaQtNFe;
    vNF_ContigenciaQt = vNF_ContigenciaQtNFCe + vNF_ContigenciaQtNFe;
    return true;
}

bool TNFeServico::NF_ContigenciaEnviar(TNFeTela* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe,
                                       TACBrPosPrinter*& pPrinter, TACBrNFeDANFE*& pDanfeNFCe,
                                       TACBrNFeDANFE*& pDanfeNFCeForte, TIBCConnection& pConnection,
                                       const std::string& pLoja, bool pShowMsg, bool pShowAguarde)
{
    TComponentesDaExecucao componentes(pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte);
    TExecucaoContingencia exec(*this, pConnection);
    if (!exec.Pronta())
        return false;
    TIBCQuery& lista = exec.Lista();
    TIBCQuery& trabalho = exec.Trabalho();
    if (!NF_ContigenciaExiste(lista, false, -1))
        return true;

    auto preparar = [&](TTpDOCe& tipo) {
        return TipoDoModelo(Trim(lista.FieldByName("pedidoimp").AsString()), tipo) &&
               NF_Ini(pChamadoPeloForm, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte, pLoja, tipo, true,
                      true);
    };

    // A document the tax authority authorised meanwhile gets its XmlDest here.
    for (; !lista.Eof(); lista.Next()) {
        TTpDOCe tipo;
        if (!preparar(tipo))
            return false;
        NF_CancelaResolver(pChamadoPeloForm, *pACBrNFe, trabalho, lista.FieldByName("pedido").AsString(),
                           lista.FieldByName("numero").AsString(), "", Bytes(lista, "xml"), pShowMsg, pShowAguarde);
    }
    if (!NF_ContigenciaExiste(lista, false, -1))
        return true;

    const bool segundoPlano = EmSegundoPlano();
    if (!segundoPlano)
        NFeMensagens().Aguarde("Preparando para enviar nota em contingência");
    for (; !lista.Eof(); lista.Next()) {
        TTpDOCe tipo;
        if (!preparar(tipo))
            return false;
        const std::string versao = pACBrNFe->Configuracoes.Geral.VersaoDF;
        const std::string pedido = lista.FieldByName("pedido").AsString();
        const std::string numero = lista.FieldByName("numero").AsString();
        auto& notas = pACBrNFe->NotasFiscais;
        try {
            notas.Clear();
            notas.LoadFromString(Bytes(lista, "xml"));
            vXml = Bytes(lista, "xml");
            // Cancelled at the authority meanwhile: never sent again.
            if (!NF_Consulta(*pACBrNFe, trabalho, pedido, pShowAguarde && !segundoPlano) || vNF_Consulta_Cancelado)
                continue;
            // Off line the document and its DANFCe are already out: it goes as it was signed.
            if (notas[0].NFe.ide.tpEmis != dfe::teOffLine) {
                if (!NF_XmlCorrigir(pChamadoPeloForm, *pACBrNFe, pedido, pShowMsg, &trabalho))
                    continue;
                notas.GerarNFe();
                notas.Assinar();
                vXml = notas[0].XMLAssinado;
                const TDateTime dhEmi = notas[0].NFe.ide.dhEmi;
                try {
                    if (!Nota01_SalvarXml(trabalho, pedido, numero, "", "", vXml, dhEmi, core::Data_SoData(dhEmi),
                                          NFeConv_ModeloDFParaTexto(notas[0].NFe.ide.modelo)))
                        return false;
                } catch (const std::exception&) {
                    return false;
                }
            }
            if (!segundoPlano)
                NFeMensagens().Aguarde("enviando nota: " + numero);
            pACBrNFe->Configuracoes.Geral.VersaoDF = versao;
        } catch (const std::exception& e) {
            if (pShowMsg)
                Tela(pChamadoPeloForm).Erro(core::Erro_TraduzirAparado(e.what()), cCaixa);
            continue;
        }
        int lote = 1;
        try {
            lote = std::stoi(Trim(numero));
        } catch (const std::exception&) {
            lote = 1;
        }
        vXmlDest.clear();
        try {
            TDocumentoFiscal(pConnection, {pLoja, pedido}, *pACBrNFe).Enviar(std::to_string(lote), true);
        } catch (const std::exception& e) {
            vNumNota = std::to_string(notas[0].NFe.ide.nNF);
            vModelo = NFeConv_ModeloDFParaTexto(notas[0].NFe.ide.modelo);
            vXmlCStat = -1;
            vXmlXMotivo = e.what();
            // On the run's own connection: the screen's transaction is not touched.
            try {
                if (!Xml_DbNota01Status_AtualizarQ(trabalho, pedido))
                    return false;
            } catch (const std::exception&) {
                return false;
            }
            if (pShowMsg)
                Tela(pChamadoPeloForm).Informacao(core::Erro_TraduzirAparado(e.what()), cCaixa);
            continue;
        }
        const std::string enviado = vXml;
        Xml_RecuperaCampos(*pACBrNFe);
        if (!segundoPlano)
            NFeMensagens().Aguarde("gravando...");
        const dfe::TNFeEnvio& envio = pACBrNFe->WebServices.Enviar;
        if (vXmlCStat == 0 && NFe_LoteRecusado(envio.cStat))
            StatusDoLoteRecusado(*this, envio.cStat, envio.xMotivo);
        if (vXmlDest.find("<cStat>100</cStat>") == std::string::npos &&
            (NFe_StatusRecusado(vXmlCStat) || NFe_LoteRecusado(vXmlCStat))) {
            // Refused: the reason stays on the document, which leaves the pending list.
            try {
                if (!Xml_DbRecusaGravar(trabalho, pedido, numero))
                    return false;
            } catch (const std::exception&) {
                return false;
            }
            continue;
        }
        if (vXmlDest.find("<cStat>100</cStat>") == std::string::npos) {
            NF_CancelaResolver(pChamadoPeloForm, *pACBrNFe, trabalho, pedido, numero, "", enviado, pShowMsg,
                               pShowAguarde && !segundoPlano);
            continue;
        }
        try {
            if (!Nota01_SalvarXml(trabalho, pedido, numero, vXmlStatus, vXmlDest, "", vHora, vData, vModelo))
                return false;
        } catch (const std::exception&) {
            return false;
        }
        Sleep(100);
        if (!segundoPlano)
            NFeMensagens().Aguarde("");
    }
    return true;
}

bool TNFeServico::NF_XmlCorrigir(TNFeTela*, TACBrNFe& pACBrNFe, const std::string& pPedido, bool, TIBCQuery* pQuery)
{
    std::unique_ptr<TIBCQuery> propria;
    if (!pQuery) {
        TIBCConnection* con = ConexaoPrincipal();
        if (!con)
            return false;
        propria = std::make_unique<TIBCQuery>(*con);
        pQuery = propria.get();
    }
    TIBCQuery& q = *pQuery;
    auto& notas = pACBrNFe.NotasFiscais;
    if (notas.Count() == 0)
        return true;
    dfe::TNFe& nfe = notas[0].NFe;
    const TTpDOCe tipo = NFeConv_TpDOCeDoDocumento(pACBrNFe);
    int alteracoes = 0;

    // The recipient against its register.
    std::string tipoPedido, codArea;
    if (core::Sql_Abrir(q,
                        "Select p.Pedido, p.Tipo, p.CodArea, p.CodForn, p.Condicao from Pedi01 p where "
                        "(p.Pedido=:PEDIDO)",
                        {{"PEDIDO", TValor(pPedido)}}) &&
        !q.Eof()) {
        tipoPedido = Trim(q.FieldByName("Tipo").AsString());
        codArea = Trim(q.FieldByName("CodArea").AsString());
        const std::string participante = Trim(q.FieldByName(tipoPedido == "3" ? "Condicao" : "CodForn").AsString());
        std::string sql;
        if (tipoPedido == "1" || tipoPedido == "H" || tipoPedido == "5")
            sql = "select c.CodClie as CodPart, c.Inscr as IE from Clie01 c where (c.CodClie=:CODIGO)";
        else if (tipoPedido == "2" || tipoPedido == "6")
            sql = "select f.CodForn as CodPart, f.Inscr as IE from Forn01 f where (f.CodForn=:CODIGO)";
        else if (tipoPedido == "3" || tipoPedido == "4")
            sql = "select l.CodLoja as CodPart, l.Inscr as IE from Loja01 l where (l.CodLoja=:CODIGO)";
        q.Close();
        if (!sql.empty() && core::Sql_Abrir(q, sql, {{"CODIGO", TValor(participante)}}) && !q.Eof()) {
            if (tipo == docNFCe) {
                nfe.dest.IE.clear();
            } else {
                const std::string ie = core::SubstituiTexto(UpperCase(q.FieldByName("IE").AsString()), "ISENTO", "");
                if (ie != nfe.dest.IE) {
                    nfe.dest.IE = ie;
                    ++alteracoes;
                }
            }
        }
    }
    q.Close();

    const int loja = estado::Loja_Indice(shell::vCfg_LOJA);
    const bool simples = loja > 0 && shell::vLojaPar_RegimeTributario[size_t(loja)] == 1;
    const std::string uf = loja > 0 ? shell::vLoja01_UF[size_t(loja)] : "";
    for (dfe::TDetItem& item : nfe.det) {
        dfe::TProd& prod = item.prod;
        std::string codigo;
        if (prod.cProd.size() == 13) {
            if (core::Sql_Abrir(q, "select q.CodProd from Qtda01 q where (q.codbarra=:CODIGO)",
                                {{"CODIGO", TValor(prod.cProd)}}) &&
                !q.Eof())
                codigo = q.FieldByName("CodProd").AsString();
            else if (core::Sql_Abrir(q, "select d.CodProd from Devi01 d where (d.Defeito=:CODIGO)",
                                     {{"CODIGO", TValor(prod.cProd)}}) &&
                     !q.Eof())
                codigo = q.FieldByName("CodProd").AsString();
            q.Close();
        }
        if (codigo.empty())
            codigo = core::TextoCopia(prod.cProd, 1, 5);
        for (std::string* gtin : {&prod.cEAN, &prod.cEANTrib})
            if (!(core::GtinValidoOuVazio(*gtin) == *gtin && !gtin->empty() && core::GtinPrefixoGS1Valido(*gtin)))
                *gtin = "SEM GTIN";
        if (core::Sql_Abrir(q,
                            "select pr.Codprod, pr.NCM, prn.Cest as lkProd01Ncm_Cest\r\nfrom Prod01 pr\r\n"
                            "     left join prod01_ncm prn on (prn.Ncm=pr.Ncm)\r\nwhere (pr.Codprod=:CODIGO)",
                            {{"CODIGO", TValor(codigo)}}) &&
            !q.Eof()) {
            const std::string ncm = Trim(q.FieldByName("NCM").AsString());
            if (ncm != prod.NCM) {
                prod.NCM = ncm;
                ++alteracoes;
            }
            const std::string cst = "0" + (simples ? dfe::CSOSNIcms_Texto(item.imposto.ICMS.CSOSN)
                                                   : dfe::CSTIcms_Texto(item.imposto.ICMS.CST));
            if (Movi01Calc_CstExigeCest(cst)) {
                const std::string cest = Trim(q.FieldByName("lkProd01Ncm_Cest").AsString());
                if (cest != prod.CEST) {
                    prod.CEST = cest;
                    ++alteracoes;
                }
            }
            q.Close();
            if (tipo == docNFCe && (tipoPedido == "1" || tipoPedido == "H" || tipoPedido == "5")) {
                const std::string cfop = NF_CfopContingencia(codArea, cst, uf, uf);
                if (cfop != prod.CFOP) {
                    prod.CFOP = cfop;
                    ++alteracoes;
                }
            }
        }
        q.Close();
    }

    // An NFC-e goes with the time it is sent when it waited or changed.
    if (tipo == docNFCe) {
        const TDateTime agora = Now();
        if (agora - nfe.ide.dhEmi > 3.0 / (24 * 60) || alteracoes > 0) {
            nfe.ide.dhEmi = agora;
            if (nfe.ide.dhSaiEnt != 0)
                nfe.ide.dhSaiEnt = agora;
            ++alteracoes;
        }
    }
    return true;
}

bool TNFeServico::NF_Pedi01SemChaveNFe_Corrigir(TNFeTela* pChamadoPeloForm, TACBrNFe*& pACBrNFe, TACBrNFeDANFE*& pDanfe,
                                                TACBrPosPrinter*& pPrinter, TACBrNFeDANFE*& pDanfeNFCe,
                                                TACBrNFeDANFE*& pDanfeNFCeForte, TIBCConnection& pConnection,
                                                const std::string& pLoja, bool, int pNFCe_CaixaNum)
{
    TComponentesDaExecucao componentes(pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte);
    TExecucaoContingencia exec(*this, pConnection);
    vNF_ContigenciaQt = 0;
    if (!exec.Pronta())
        return false;
    TIBCQuery& lista = exec.Lista();
    const TDateTime desde = core::Data_SubtrairMeses(1, vNFe_Brivalto ? Date() : DataDeTrabalho());
    core::TSqlParametros par{{"DATA", TValor::Data(core::Data_SoData(desde))}, {"LOJA", TValor(pLoja)}};
    std::string sql = "Select p.pedido, p.pedidoimp, n.numero, p.nfe_chave, n.data, n.hora, n.xml, n.xmldest \r\n"
                      "from pedi01 p \r\n     inner join nota01 n on n.pedido=p.pedido\r\n"
                      "where (n.data>=:DATA) \r\n"
                      "  and (p.loja=:LOJA)\r\n"
                      "  and (n.motivo is null) \r\n"
                      "  and (n.xml is not null) \r\n"
                      "  and (n.xmldest is not null) \r\n"
                      "  and ((p.nfe_chave is null) or (p.nfe_chave='') )\r\n";
    sql += CondicaoDoCaixa(pNFCe_CaixaNum, par);
    sql += cContingenciaOrdem;
    if (!core::Sql_Abrir(lista, sql, par, true, false))
        return false;
    if (lista.Eof())
        return true;
    vNF_ContigenciaQt = lista.RecordCount();
    const bool segundoPlano = EmSegundoPlano();
    for (; !lista.Eof(); lista.Next()) {
        const std::string pedido = lista.FieldByName("pedido").AsString();
        if (!segundoPlano)
            NFeMensagens().Aguarde("Preparando para encontrar chaves de NF-e pendentes[Pedido=" + pedido + "]");
        TTpDOCe tipo;
        if (!TipoDoModelo(Trim(lista.FieldByName("pedidoimp").AsString()), tipo) ||
            !NF_Ini(pChamadoPeloForm, pACBrNFe, pDanfe, pPrinter, pDanfeNFCe, pDanfeNFCeForte, pLoja, tipo, true, true))
            return false;
        std::string chave;
        try {
            pACBrNFe->NotasFiscais.LoadFromString(Bytes(lista, "xmldest"));
            chave = core::SubstituiTexto(UpperCase(pACBrNFe->NotasFiscais[0].NFe.Id), "NFE", "");
        } catch (const std::exception&) {
            chave.clear();
        }
        if (!chave.empty()) {
            core::TSqlComando c;
            c.Campo("Pedido", TValor(pedido)).Campo("Nfe_Chave", TValor(chave));
            if (!c.Executar(exec.Trabalho(), core::TSqlOperacao::UpdateOrInsert, "Pedi01", "Pedido"))
                return false;
        }
        if (!segundoPlano)
            NFeMensagens().Aguarde("");
    }
    return true;
}

void Thread_Nf_ContigenciaEnviar(const std::string& pLoja)
{
    if (!shell::vCfg_NFCe && !shell::vLojaMod_UtilizarNFe_Acbr)
        return;
    if (!NFeServico() || NFeServico()->vNF_Processando || NFeServico()->vThread_NF_Processando)
        return;
    vThread_Nf_ContigenciaLoja = pLoja;
    // Nothing runs beside the screen: the resend waits on the event loop for the current event to end.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { TmpThread_Nf_ContigenciaEnviar(); }, Qt::QueuedConnection);
}

void TmpThread_Nf_ContigenciaEnviar()
{
    TNFeServico* global = NFeServico();
    TIBCConnection* con = ConexaoPrincipal();
    if (!global || !con || global->vNF_Processando)
        return;
    // A fresh host starts the counts anew; the detection sets them again.
    auto host = std::make_unique<TNFeServico>();
    host->parResolver55 = global->parResolver55;
    host->parResolver65 = global->parResolver65;
    TAcbr_NFe h(nullptr);
    struct TFim {
        TNFeServico* g;
        ~TFim()
        {
            if (NFeServico() == g && g)
                g->vThread_NF_Processando = false;
        }
    } fim{global};
    global->vThread_NF_Processando = true;
    Sleep(100);
    const std::string loja = vThread_Nf_ContigenciaLoja;
    host->LerConfiguracao(*h.fACBrNFe, loja, true, false, true, 3);
    TACBrNFe* acbr = h.fACBrNFe;
    TACBrNFeDANFE* danfe = h.fDANFe;
    TACBrPosPrinter* printer = h.fPrinter;
    TACBrNFeDANFE* nfce = h.fDanfeNFCe;
    TACBrNFeDANFE* forte = h.fDanfeNFCeForte;
    acbr->DANFE = danfe;
    host->NF_ContigenciaEnviar(nullptr, acbr, danfe, printer, nfce, forte, *con, loja, false, false);
    Sleep(100);
    host->NF_Pedi01SemChaveNFe_Corrigir(nullptr, acbr, danfe, printer, nfce, forte, *con, loja, false, -1);
}

// ---------------------------------------------------------------- a document by its access key alone

namespace {

constexpr core::TCaixa cCaixaDownload{350, 220};

// Characters pInicio.. (1-based) of the key, as the positions of the layout count them.
std::string ChaveParte(const std::string& pChave, size_t pInicio, size_t pTamanho)
{
    return pChave.size() >= pInicio - 1 + pTamanho ? pChave.substr(pInicio - 1, pTamanho) : "";
}

TTpDOCe ChaveTipo(const std::string& pChave) { return ChaveParte(pChave, 21, 2) == "55" ? docNFe : docNFCe; }

} // namespace

bool TNFeServico::NF_ConsultaPelaChave(TACBrNFe& pACBrNFe, TTpDOCe pTipDoc, const std::string& pChave)
{
    if (pTipDoc == docLimpar) {
        Tela(nullptr).Informacao("\"pTipDoc\" preenchido com valor inválido!", cCaixa);
        return false;
    }
    pACBrNFe.Configuracoes.Geral.ModeloDF = pTipDoc == docNFe ? dfe::moNFe : dfe::moNFCe;
    pACBrNFe.Configuracoes.Geral.VersaoDF = cNFeVersaoDF;
    pACBrNFe.Consultar(pChave);
    const auto& c = pACBrNFe.WebServices.Consulta;
    vXmlCStat = c.cStat;
    vXmlXMotivo = c.xMotivo;
    vXmlStatus = c.xMotivo.empty() ? "" : core::TextoCopia(std::to_string(c.cStat) + " - " + c.xMotivo, 1, 120);
    return c.cStat == 100;
}

bool TNFeServico::ChaveCertificadoDaLoja(TNFeTela* pChamadoPeloForm, const std::string& pLoja, bool pShowErro)
{
    std::string pfx;
    Loja01_CertificadoArquivo(pLoja, pfx);
    const int i = estado::Loja_Indice(pLoja);
    if (!pfx.empty() || (i > 0 && !Trim(shell::vLoja01_NfeCert_NumSerie[size_t(i)]).empty()))
        return true;
    if (pShowErro)
        Tela(pChamadoPeloForm).Informacao("A loja '" + pLoja + "' não tem certificado cadastrado, verifique!", cCaixa);
    return false;
}

bool TNFeServico::ChaveVencimentoConferir(TNFeTela* pChamadoPeloForm, TACBrNFe& pACBrNFe, bool pShowErro)
{
    TDateTime vencimento = 0;
    try {
        vencimento = pACBrNFe.CertificadoVencimento();
    } catch (const std::exception& e) {
        if (pShowErro)
            Tela(pChamadoPeloForm).Informacao(core::Erro_TraduzirAparado(e.what()), cCaixa);
        return false;
    }
    const TDateTime agora = Now();
    const int dias = core::Data_DiasEntre(true, agora, vencimento);
    const bool vencido = dias < 0 || (dias == 0 && core::Data_SoHora(agora) >= core::Data_SoHora(vencimento));
    vCertVencido = vencido;
    if (NFeServico())
        NFeServico()->vCertVencido = vencido;
    if (dias < 0)
        Tela(pChamadoPeloForm)
            .Informacao("O certificado venceu dia \"" + core::Data_Texto(vencimento) +
                            "\",\r\n\r\nentre em contato com seu contador para renovar!",
                        cCaixa);
    return true;
}

bool TNFeServico::NF_ConsultaPelaChaveRes(TNFeTela* pChamadoPeloForm, const std::string& pLoja,
                                          const std::string& pNfeChave, std::string& pXmlStatus, bool pShowErro)
{
    const std::string chave = Trim(pNfeChave);
    pXmlStatus.clear();
    if (chave.empty()) {
        if (pShowErro)
            Tela(pChamadoPeloForm).Informacao("Chave Não foi preenchida, verifique!", cCaixa);
        return false;
    }
    if (!ChaveCertificadoDaLoja(pChamadoPeloForm, pLoja, pShowErro))
        return false;
    const TTpDOCe tipo = ChaveTipo(chave);
    TACBrNFe componente;
    LerConfiguracao(componente, pLoja, true, false, true, 3);
    if (!ChaveVencimentoConferir(pChamadoPeloForm, componente, pShowErro))
        return false;
    TNFeServico& global = NFeServico() ? *NFeServico() : *this;
    global.NF_ConsultaPelaChave(componente, tipo, chave);
    pXmlStatus = global.vXmlStatus;
    return true;
}

bool TNFeServico::NF_XmlDownload(TNFeTela* pChamadoPeloForm, const std::string& pLoja, const std::string& pNfeChave,
                                 std::string& pFileXmlDownload, bool pShowErro, int pQtTentativas)
{
    const std::string chave = Trim(pNfeChave);
    if (chave.empty()) {
        if (pShowErro)
            Tela(pChamadoPeloForm).Informacao("Chave Não foi preenchida, verifique!", cCaixa);
        return false;
    }
    // The key names folders and files: only 44 digits with a right check digit get that far.
    if (!dfe::Chave_Valida(chave)) {
        if (pShowErro)
            Tela(pChamadoPeloForm).Informacao("Chave \"" + chave + "\" inválida, verifique!", cCaixa);
        return false;
    }
    if (!ChaveCertificadoDaLoja(pChamadoPeloForm, pLoja, pShowErro))
        return false;

    const std::string pasta =
        shell::vPastaNFeXmlDownload + "\\20" + ChaveParte(chave, 3, 2) + "\\" + ChaveParte(chave, 5, 2);
    core::Pasta_Criar(pasta, true, false, 1);
    pFileXmlDownload = pasta + "\\" + chave + "-NFe.xml";
    if (FileExists(pFileXmlDownload))
        return true;

    vModelo = ChaveParte(chave, 21, 2);
    TAcbr_NFe h(nullptr);
    if (!NF_Ini(pChamadoPeloForm, h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte, pLoja,
                ChaveTipo(chave), true, true))
        return false;
    if (!ChaveVencimentoConferir(pChamadoPeloForm, *h.fACBrNFe, pShowErro))
        return false;

    const int i = estado::Loja_Indice(pLoja);
    const std::string cnpj = i > 0 ? core::LimpaCnpj(shell::vLoja01_CNPJ[size_t(i)]) : "";
    int cUF = i > 0 ? core::StrParaInteiroPadrao(shell::vLoja01_COD_UF[size_t(i)], 0) : 0;
    if (cUF == 0 && i > 0)
        cUF = dfe::UF_Codigo(shell::vLoja01_UF[size_t(i)]);
    dfe::TRetDistDFeInt ret;
    try {
        ret = dfe::DistribuicaoDFe_ConsultarChave(*h.fACBrNFe, cUF, cnpj, chave);
    } catch (const std::exception& e) {
        const std::string erro = e.what();
        const std::string texto = "Não foi possível fazer o download da NFe do fornecedor, \r\n" + erro;
        Screen->Cursor(crDefault);
        Application->ProcessMessages();
        Application->BringToFront();
        if (erro.find("Unable to complete network request to host") != std::string::npos) {
            // The database connection is gone: nothing more can be saved.
            Tela(nullptr).Erro(texto, cCaixaDownload);
            Application->Terminate();
        } else
            Tela(pChamadoPeloForm).Informacao(texto, cCaixaDownload);
        return false;
    }
    if (ret.docZip.empty()) {
        Tela(pChamadoPeloForm)
            .Informacao("Não foi possível retornar XML para essa consulta, favor tente mais tarde.", cCaixaDownload);
        return false;
    }
    const dfe::TDocZip& doc = ret.docZip.back();
    const std::string chaveDoc = doc.Chave();
    vNumNota = core::TiraZerosEsquerda(ChaveParte(chaveDoc, 26, 9));
    if (vNumNota.empty()) {
        Tela(pChamadoPeloForm)
            .Informacao("Não foi possível baixar nota fiscal, favor tente mais tarde.", cCaixaDownload);
        return false;
    }
    if (FileExists(pFileXmlDownload))
        return true;
    try {
        if (doc.NFeCompleta()) {
            pugi::xml_document xml;
            if (!xml.load_buffer(doc.Xml.data(), doc.Xml.size()))
                throw Exception("O XML da NF-e recebida não é válido.");
            core::Arquivo_GravarInteiro(pFileXmlDownload, doc.Xml);
            return true;
        }
        core::Arquivo_GravarInteiro(pasta + "\\" + chave + "-NFe_Event.xml", doc.Xml);
    } catch (const std::exception& e) {
        if (pShowErro)
            Tela(pChamadoPeloForm).Informacao(e.what(), cCaixaDownload);
        return false;
    }

    // Only a summary: the full document comes once the store confirms the operation as recipient.
    bool enviado = false;
    if (NF_Ini(pChamadoPeloForm, h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte, pLoja, docNFe, true,
               true)) {
        h.fACBrNFe->EventoNFe.Clear();
        dfe::TInfEvento& ev = h.fACBrNFe->EventoNFe.Add();
        ev.chNFe = chave;
        ev.tpEvento = dfe::cEventoConfirmacaoOperacao;
        ev.dhEvento = Now();
        std::vector<dfe::TManifestoDestinatario> manifesto(1);
        manifesto[0].cOrgao = dfe::cOrgaoAmbienteNacional;
        manifesto[0].chNFe = chave;
        manifesto[0].CNPJ = cnpj;
        manifesto[0].dhEvento = ev.dhEvento;
        try {
            enviado = dfe::Manifesto_Enviar(*h.fACBrNFe, manifesto, "2");
            ev.XMLAssinado = manifesto[0].XMLAssinado;
            ev.Retorno = manifesto[0].Retorno;
        } catch (const std::exception&) {
            enviado = false; // told below as an unfinished download
        }
    }
    if (enviado && pQtTentativas > 0) {
        Sleep(500);
        return NF_XmlDownload(pChamadoPeloForm, pLoja, chave, pFileXmlDownload, pShowErro, pQtTentativas - 1);
    }
    if (pShowErro)
        Tela(pChamadoPeloForm)
            .Informacao("Não foi possível concluir o download do XML,\r\ntente mais tarde!", cCaixaDownload);
    return false;
}

} // namespace nfe
