// uWhatsApp.cpp
#include "fidelidade/uWhatsApp.h"
#include "fidelidade/WebServWhatsAppFreePhp.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "plataforma/sistema/SysUtils.h"

namespace fidelidade {

// Keeps one gateway client for the whole program and turns the store's session requests and
// notices into calls of its Executa. WhatsApp_Iniciar creates the client once the settings are
// loaded, and WhatsApp_Finalizar releases it. Outside that span, or with vWhatsAppAtivo off, the
// bool routines return true without a request, so callers need no test of their own but cannot
// read true as "sent".
bool vWhatsAppAtivo = false;
std::string vWhatsAppMsgAvaliacao;
std::vector<std::string> vWhatsAppGerentesFones;

std::vector<std::string> WhatsApp_GerentesSeparar(const std::string& pLista)
{
    std::vector<std::string> fones;
    size_t inicio = 0;
    // The "<=" gives the text after a final ";" its own pass, where substr at the very end is
    // legal and empty. "11; ;22" is cut at 2 and 4 into "11", " " and "22"; the blank is dropped,
    // and the next start, 8, passes the size, 7, and ends the loop.
    while (inicio <= pLista.size()) {
        size_t fim = pLista.find(';', inicio);
        if (fim == std::string::npos)
            fim = pLista.size();
        const std::string fone = Trim(pLista.substr(inicio, fim - inicio));
        if (!fone.empty())
            fones.push_back(fone);
        inicio = fim + 1;
    }
    return fones;
}

namespace {

TWhatsAppFreePhp* vCliente = nullptr;

// Common path of the three session buttons; these requests carry no phone, text or file.
bool Sessao(TForm* pForm, TWhatsAppFreePhp_TipoReq pTipo)
{
    if (!vWhatsAppAtivo || !vCliente)
        return true;
    return vCliente->Executa(pForm, pTipo, "", "", "", 3);
}

} // namespace

void WhatsApp_Iniciar(TForm* pPrincipal)
{
    // A second call does nothing, so the existing client and its session are kept.
    if (!vWhatsAppAtivo || vCliente)
        return;
    vCliente = new TWhatsAppFreePhp(pPrincipal);
    // Only after vCliente is set, because the status check reads it.
    WhatsApp_VerificarStatus(pPrincipal);
}

// Depends on the client alone, not on vWhatsAppAtivo. Call it before the main form is destroyed:
// as owner the form would free the client itself and leave vCliente dangling.
void WhatsApp_Finalizar(TForm*)
{
    if (!vCliente)
        return;
    delete vCliente;
    vCliente = nullptr;
}

TWhatsAppFreePhp* WhatsApp_Cliente() { return vCliente; }

std::string WhatsApp_Cabecalho()
{
    return "*" + fiscal::SoftwareHouse_AssistenteVirtual() + "* \xF0\x9F\xA4\x96\r\n\r\n";
}

std::string WhatsApp_Negrito(bool pSemFormatacao, const std::string& pTexto)
{
    return pSemFormatacao ? pTexto : "*" + pTexto + "*";
}

// Moves the session one step on from its last known status; in other states nothing is asked.
void WhatsApp_VerificarStatus(TForm* pChamadoPeloForm)
{
    if (!vWhatsAppAtivo || !vCliente)
        return;
    if (vCliente->vResp.Status == ZapStClosed)
        vCliente->Executa(pChamadoPeloForm, ZapStart, "", "", "", 3);
    else if (vCliente->vResp.Status == ZapStQrCodeGerado)
        vCliente->Executa(pChamadoPeloForm, ZapGeraQrcode, "", "", "", 3);
}

bool WhatsApp_Conectar(TForm* pChamadoPeloForm) { return Sessao(pChamadoPeloForm, ZapStart); }
bool WhatsApp_GerarQrCode(TForm* pChamadoPeloForm) { return Sessao(pChamadoPeloForm, ZapGeraQrcode); }
bool WhatsApp_Desconectar(TForm* pChamadoPeloForm) { return Sessao(pChamadoPeloForm, ZapClose); }

bool WhatsApp_EnviarMensagem(TForm* pChamadoPeloForm, const std::string& pTelefone, const std::string& pTexto)
{
    if (!vWhatsAppAtivo || !vCliente || Trim(pTelefone).empty() || Trim(pTexto).empty())
        return true;
    // The last argument is 0 here and 3 in the session requests; keep it, as the header promises
    // that a notice is never repeated.
    return vCliente->Executa(pChamadoPeloForm, ZapEviarMensagem, pTelefone, pTexto, "", 0);
}

bool WhatsApp_EnviarMsgComArquivo(TForm* pChamadoPeloForm, const std::string& pTelefone, const std::string& pTexto,
                                  const std::string& pArquivoPath)
{
    if (!vWhatsAppAtivo || !vCliente || Trim(pTelefone).empty())
        return true;
    return vCliente->Executa(pChamadoPeloForm, ZapEviarMsgComArquivo, pTelefone, pTexto, pArquivoPath, 0);
}

} // namespace fidelidade
