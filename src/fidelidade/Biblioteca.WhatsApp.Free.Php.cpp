// Biblioteca.WhatsApp.Free.Php.cpp
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "fidelidade/WebServ.WhatsApp.Free.Php.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Graphics.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>

namespace fidelidade {

bool vWhatsAppAtivo = false;
std::string vWhatsAppMsgAvaliacao;
std::vector<std::string> vWhatsAppGerentesFones;

std::vector<std::string> WhatsApp_GerentesSeparar(const std::string& pLista)
{
    std::vector<std::string> fones;
    size_t inicio = 0;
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

std::unique_ptr<TWhatsAppFreePhp_Tela> vTela;
TWhatsAppFreePhp* vCliente = nullptr;
TWhatsAppPainel vPainel;

bool SessaoPedir(TWhatsAppFreePhp_TipoReq pTipo)
{
    if (!vWhatsAppAtivo || !vCliente)
        return true;
    return vCliente->Executa(pTipo, "", "", "", 3);
}

// A control of the panel, named, on the main form.
} // namespace

const TWhatsAppPainel& WhatsApp_Painel() { return vPainel; }

void TWhatsAppFreePhp_Tela::AbrirTeste(TObject*)
{
    if (vWhatsAppAbrirTeste)
        vWhatsAppAbrirTeste();
}

void TWhatsAppFreePhp_Tela::TimerStatus(TObject*) { WhatsApp_VerificarStatus(); }

void WhatsApp_Iniciar(TWinControl* pPrincipal, const TGraphic* pIcone)
{
    if (!vWhatsAppAtivo || vCliente || !pPrincipal)
        return;
    vTela = std::make_unique<TWhatsAppFreePhp_Tela>();
    vCliente = new TWhatsAppFreePhp(pPrincipal);

    int x = 0;
    if (auto* forma = dynamic_cast<TControl*>(pPrincipal->FindComponent("Shape2")); forma && forma->Visible())
        x = forma->Left() + forma->Width() + 10;
    vPainel.Icone = core::Controle_Nomeado<TImage>(pPrincipal, "imgWhatsAppFreePhp", x + 23, 49, 25, 25);
    vPainel.Icone->Proportional(true);
    vPainel.Icone->Transparent(true);
    if (pIcone)
        vPainel.Icone->Picture().Grafico(pIcone);
    vPainel.Icone->OnClick = [](TObject* s) { vTela->AbrirTeste(s); };
    vPainel.Icone->BringToFront();
    vPainel.Icone->Visible(true);

    vPainel.Estado = core::Controle_Nomeado<TLabel>(pPrincipal, "lblWhatsAppFreePhp", x + 54, 49, 0, 16);
    vPainel.Estado->AutoSize(true);
    vPainel.Estado->Caption("");

    vPainel.QrCode = core::Controle_Nomeado<TImage>(pPrincipal, "imgWhatsAppQrCode", x + 22, 80, 249, 224);
    vPainel.QrCode->Proportional(true);
    vPainel.QrCode->BringToFront();
    vPainel.QrCode->Visible(true);
    vPainel.QrCodeTexto = core::Controle_Nomeado<TMemo>(
        pPrincipal, "mmoWhatsAppQrCode", x + 22, vPainel.QrCode->Top() + vPainel.QrCode->Height() + 20, 1109, 400);
    vPainel.QrCodeTexto->Visible(false);
    vPainel.QrCodeTexto->Clear();
    vPainel.Retorno = core::Controle_Nomeado<TMemo>(pPrincipal, "mmoWhatsAppRetorno", x + 22,
                                                    vPainel.QrCode->Top() + 244, 1100, 400);
    vPainel.Retorno->ReadOnly(true);
    vPainel.Retorno->Visible(false);
    vPainel.Retorno->Clear();

    vPainel.Timer = new TTimer(pPrincipal);
    vPainel.Timer->Interval(5000);
    vPainel.Timer->OnTimer = [](TObject* s) { vTela->TimerStatus(s); };
    vPainel.Timer->Enabled(true);

    vCliente->vMenssage = vPainel.Estado;
    vCliente->vImgQrCode = vPainel.QrCode;
    vCliente->vQrCode = vPainel.QrCodeTexto;
    vCliente->vJsonRetorno = vPainel.Retorno;
    vCliente->vTimerStatus = vPainel.Timer;
    WhatsApp_VerificarStatus();
}

void WhatsApp_Finalizar()
{
    if (!vCliente)
        return;
    // The panel's controls and timer go with the main form; the client first, as it points at them.
    delete vCliente;
    vCliente = nullptr;
    if (vPainel.Timer)
        vPainel.Timer->Enabled(false);
    vPainel = {};
    vTela.reset();
}

TWhatsAppFreePhp* WhatsApp_Cliente() { return vCliente; }

void WhatsApp_VerificarStatus()
{
    if (!vWhatsAppAtivo || !vCliente)
        return;
    if (vCliente->vResp.Status == ZapStClosed)
        vCliente->Executa(ZapStart, "", "", "", 3);
    else if (vCliente->vResp.Status == ZapStQrCodeGerado)
        vCliente->Executa(ZapGeraQrcode, "", "", "", 3);
}

bool WhatsApp_Conectar() { return SessaoPedir(ZapStart); }
bool WhatsApp_GerarQrCode() { return SessaoPedir(ZapGeraQrcode); }
bool WhatsApp_Desconectar() { return SessaoPedir(ZapClose); }

bool WhatsApp_EnviarMensagem(const std::string& pTelefone, const std::string& pTexto)
{
    if (!vWhatsAppAtivo || !vCliente || Trim(pTelefone).empty() || Trim(pTexto).empty())
        return true;
    return vCliente->Executa(ZapEviarMensagem, pTelefone, pTexto, "", 0);
}

bool WhatsApp_EnviarMsgComArquivo(const std::string& pTelefone, const std::string& pTexto,
                                  const std::string& pArquivoPath)
{
    if (!vWhatsAppAtivo || !vCliente || Trim(pTelefone).empty())
        return true;
    return vCliente->Executa(ZapEviarMsgComArquivo, pTelefone, pTexto, pArquivoPath, 0);
}

} // namespace fidelidade
