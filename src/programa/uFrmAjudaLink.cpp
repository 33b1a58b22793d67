// uFrmAjudaLink.cpp
#include "programa/uFrmAjudaLink.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaWindows.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Registro.h"
#include "programa/uFrmAtualizaAutomatico.h"
#include "programa/uFrmAtualizaAutomatico2.h"
#include <algorithm>

namespace shell {

// Shows a modal dialog of help links and carries out the click on each one. A fixed table drives
// it: the constructor turns each entry into a link label whose href is the address worked out at
// that moment, and binds one of three click handlers by the entry's kind. The FTP kind hands a
// file name to FtpAtualizacao_Baixar, the HTTP kind downloads here and places the file once its
// signature held, and the page kind passes its address to Windows_AbrirUrl. The labels keep the
// table's order, which lets the FTP handler get from a clicked label back to its entry.
TFrmAjudaLink* FrmAjudaLink = nullptr;

// Built once, on the first call, and shared by reference afterwards. Entries of one group must
// stay adjacent: the constructor starts a new group label whenever the group text changes, so a
// split group would get its label twice.
const std::vector<TAjudaLinkItem>& AjudaLink_Itens()
{
    using T = TAjudaLinkTipo;
    static const std::vector<TAjudaLinkItem> itens = {
        {"", "Update", T::FtpDownload, "Update"},
        {"", "Seleciona IP", T::FtpDownload, "baixarArquivo?nome=SelecionaIP.rar"},
        {"", "XUTH", T::FtpDownload, "baixarArquivo?nome=XUTH01.rar"},
        {"", "Firebird", T::FtpDownload, "baixarArquivo?nome=Firebird-2.1.exe"},
        {"", "Ibexpert", T::FtpDownload, "baixarArquivo?nome=IBExpert.rar"},
        {"", "Script ", T::FtpDownload, "baixarArquivo?nome=Quintorra.rar"},
        {"", "Cadeia", T::FtpDownload, "baixarArquivo?nome=CADEIA_CERTIFICADOS_ATUALIZAR.rar"},
        {"", "ACBR Demo", T::FtpDownload, "baixarArquivo?nome=ACBrNFe_demo.rar"},
        {"Zebra", "Zebra", T::FtpDownload, "baixarArquivo?nome=zebra.exe"},
        {"Bema \r\n4000-4200 TH", "spooler32 bits", T::FtpDownload,
         "baixarArquivo?nome=bemasetupspooler_MP4K_32_bits.zip"},
        {"Bema \r\n4000-4200 TH", "spooler64 bits", T::FtpDownload,
         "baixarArquivo?nome=bemasetupspooler_MP4K_64_bits.zip"},
        {"Elgin i7-i9", "Windows Driver", T::Download, "AjudaLink_ElginDriver"},
        {"Elgin i7-i9", "Conversor USB/Serial", T::Download, "AjudaLink_ElginConversor"},
        {"Elgin i7-i9", "Utility i9", T::Download, "AjudaLink_ElginUtility"},
        {"Epson T20", "Windows Driver", T::UrlOpen, "AjudaLink_EpsonDriver"},
        {"Epson T20", "Virtual Port", T::UrlOpen, "AjudaLink_EpsonPorta"},
    };
    return itens;
}

std::string AjudaLink_Endereco(const TAjudaLinkItem& pItem)
{
    // The click handler uses an FTP address for its file name: the entry "Update" gives an address
    // ending in "/mudancas/Update", from which "Update" is taken. The server itself comes from the
    // setting that FTPConectar reads.
    if (pItem.Tipo == TAjudaLinkTipo::FtpDownload)
        return Trim(Registro_EstacaoTexto("Site_Endereco", "") + "/mudancas/" + pItem.Alvo);
    return Trim(Registro_EstacaoTexto(pItem.Alvo, ""));
}

std::string AjudaLink_ArquivoFtp(const std::string& pEndereco)
{
    const std::string nome = core::Url_NomeArquivo(pEndereco);
    // Without this swap the server would be asked for a file called "Update", and
    // FtpAtualizacao_Baixar would not recognise the installer that it has to start.
    return SameText(nome, "Update") ? std::string(kFtpAtualizacao_Instalador) : nome;
}

bool AjudaLink_ExigeAssinatura(const TAjudaLinkItem& pItem)
{
    // A group is enough to ask for a signature, so the "Zebra" and "Bema" entries need one
    // although they come by FTP. False does not waive it: FtpAtualizacao_Baixar also decides by
    // the file name, for example when it ends in ".exe".
    return *pItem.Grupo || pItem.Tipo == TAjudaLinkTipo::Download;
}

TFrmAjudaLink::TFrmAjudaLink(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmAjudaLink");
    Caption("Links de ajuda");
    Position(poScreenCenter);
    Moldura.Montar(this, {.Largura = 520, .Altura = 330, .AlturaBotoes = 40, .NomeBotoes = "pnlMenu"});
    // The panels come from the frame just built, so this stands after Montar and before the first
    // control placed on pnlMenu.
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlMenu) = Moldura.Partes();
    imgMenu = core::Controle_NaTela<TImage>(pnlMenu, 8, 4, 32, 32);
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoTImage(imgMenu, core::TDovrNameImagem::Download);
    btnOK = core::Controle_NaTela<TBitBtn>(pnlMenu, 420, 4, 90, 31);
    btnOK->Caption("&OK");
    btnOK->ModalResult(mrOk);
    // Esc presses this button, so it ends the dialog with mrOk too.
    btnOK->Cancel(true);

    pnlLinks = Moldura.CriarConteudo("pnlLinks");

    lblDrivers = core::Controle_NaTela<TLabel>(pnlLinks, 200, 10, 80, 16);
    lblDrivers->Caption("Drivers");
    lblDrivers->Font().Style(fsBold);

    // Tools in the left column; the printer groups under "Drivers", each label beside its links.
    int topoFerramenta = 12, topoGrupo = 36;
    // Each column keeps its own running height. Tools step by 26 from 12. Groups step by 22 per
    // link from 36, with 8 more before each group but the first: "Zebra" stands at 36, "Bema" at
    // 36 + 22 + 8 = 66 with its second link at 88, and "Elgin" at 88 + 22 + 8 = 118.
    std::string grupoAtual;
    for (const TAjudaLinkItem& item : AjudaLink_Itens()) {
        int esquerda = 16, topo = topoFerramenta;
        if (*item.Grupo) {
            // Compares the text, not the pointers, because grupoAtual is a std::string.
            if (item.Grupo != grupoAtual) {
                if (!grupoAtual.empty())
                    topoGrupo += 8;
                grupoAtual = item.Grupo;
                TLabel* grupo = core::Controle_NaTela<TLabel>(pnlLinks, 200, topoGrupo, 100, 30);
                grupo->Caption(item.Grupo);
                lblGrupos.push_back(grupo);
            }
            esquerda = 310;
            topo = topoGrupo;
            topoGrupo += 22;
        } else {
            topoFerramenta += 26;
        }
        TLinkLabel* link = core::Controle_NaTela<TLinkLabel>(pnlLinks, esquerda, topo, 150, 19);
        // The setting is read here, so a change made while the dialog is open shows only in the
        // next one built. An empty printer setting leaves an empty href, which LinkDefinido
        // reports on the click.
        link->Caption("<a href=\"" + AjudaLink_Endereco(item) + "\">" + item.Legenda + "</a>");
        switch (item.Tipo) {
        case TAjudaLinkTipo::FtpDownload:
            link->OnLinkClick = [this](TObject* s, const std::string& l, TSysLinkType t) {
                LinkLabelGeral_LinkFtpDownloadClick(s, l, t);
            };
            break;
        case TAjudaLinkTipo::Download:
            link->OnLinkClick = [this](TObject* s, const std::string& l, TSysLinkType t) {
                LinkLabelGeral_LinkDownloadClick(s, l, t);
            };
            break;
        case TAjudaLinkTipo::UrlOpen:
            link->OnLinkClick = [this](TObject* s, const std::string& l, TSysLinkType t) {
                LinkLabelGeral_LinkUrlOpenClick(s, l, t);
            };
            break;
        }
        // Added for each entry without exception; skipping one would shift the index by which the
        // FTP handler finds the entry.
        LinkLabels.push_back(link);
    }

    OnShow = [this](TObject* s) { FormShow(s); };
}

TFrmAjudaLink::~TFrmAjudaLink()
{
    // Clears the global only when it points to this instance, so destroying another one leaves it
    // alone.
    if (FrmAjudaLink == this)
        FrmAjudaLink = nullptr;
}

void TFrmAjudaLink::Abrir(TForm* pChamadoPeloForm)
{
    core::Form_MostrarModalELiberar<TFrmAjudaLink>(FrmAjudaLink, pChamadoPeloForm, core::TModalComo::SobreChamador);
}

void TFrmAjudaLink::FormShow(TObject*)
{
    Moldura.Aplicar({}, {btnOK});
    core::PaineisBrancos({pnlLinks});
}

std::string TFrmAjudaLink::LinkDefinido(const std::string& pLink)
{
    const std::string link = Trim(pLink);
    if (link.empty())
        core::Msg_InformacaoForm(this, "Link não definido, verifique!", core::cCaixaPadrao);
    return link;
}

void TFrmAjudaLink::LinkLabelGeral_LinkFtpDownloadClick(TObject* Sender, const std::string& Link, TSysLinkType)
{
    const std::string link = LinkDefinido(Link);
    if (link.empty())
        return;
    // A printer's driver is code as the program's own files are: it comes signed.
    const auto clicado = std::find(LinkLabels.begin(), LinkLabels.end(), Sender);
    // The end test comes first because the index is valid only for a label found in the list; any
    // other sender counts as no driver.
    const bool driver = clicado != LinkLabels.end() &&
                        AjudaLink_ExigeAssinatura(AjudaLink_Itens()[size_t(clicado - LinkLabels.begin())]);
    // Filled only when the download succeeds. When the installer starts, FtpAtualizacao_Baixar
    // leaves by EAbort and neither box below appears.
    std::string local;
    // The installer does not come back: the program ends once it started.
    if (FtpAtualizacao_Baixar(AjudaLink_ArquivoFtp(link), local, driver))
        core::Msg_InformacaoForm(this, "Download foi concluído\r\n\"" + local + "\"!", core::cCaixaPadrao);
    else
        core::Msg_InformacaoForm(this, "Não foi possível concluir o download!", core::cCaixaPadrao);
}

void TFrmAjudaLink::LinkLabelGeral_LinkDownloadClick(TObject*, const std::string& Link, TSysLinkType)
{
    const std::string link = LinkDefinido(Link);
    if (link.empty())
        return;
    const std::string nome = core::Url_NomeArquivo(link);
    // The name is appended to folder paths below; an empty one, "." or ".." would point to a
    // folder instead of a file.
    if (nome.empty() || nome == "." || nome == "..") {
        core::Msg_InformacaoForm(this, "O endereço \"" + link + "\" não indica um arquivo para baixar!",
                                 core::cCaixaPadrao);
        return;
    }
    // The driver waits outside the program's folder until its signature (the address + ".sig") held. A failure
    // of the download goes to the application's exception handler.
    const std::string pasta = Atualizacao_PastaPrograma();
    const std::string baixando = Atualizacao_ArquivoBaixando(pasta, nome);
    // A signature left from an earlier attempt must go first: if the new one fails to arrive, the
    // old one would be checked against the new file.
    core::Arquivo_Apagar(baixando + ".sig", false);
    // Removes a partial file before the exception travels on, so nothing half received stays under
    // the waiting name.
    try {
        core::Http_BaixarArquivo(link, baixando);
    } catch (...) {
        core::Arquivo_Apagar(baixando, false);
        throw;
    }
    // The result is not looked at because a missing signature makes the check in the next step
    // fail.
    core::Url_BaixarArquivo(link + ".sig", baixando + ".sig");
    // The return value can be dropped: on failure the function has already deleted the download
    // and shown its error box.
    Atualizacao_ColocarAssinado(baixando, pasta + nome, "O driver", "não foi gravado na pasta do programa.");
}

void TFrmAjudaLink::LinkLabelGeral_LinkUrlOpenClick(TObject*, const std::string& Link, TSysLinkType)
{
    const std::string link = LinkDefinido(Link);
    if (link.empty())
        return;
    core::Windows_AbrirUrl(link);
}

} // namespace shell
