// uFrmAjudaLink.h - the help-links dialog "Links de ajuda": the support tools kept on the update server and the
// printer makers' drivers, each a link that downloads its file or opens its page.
//
// Settings of the station key: "Site_Endereco" (the maker's site, before "/mudancas/...") and the printer makers'
// addresses "AjudaLink_ElginDriver", "AjudaLink_ElginConversor", "AjudaLink_ElginUtility", "AjudaLink_EpsonDriver",
// "AjudaLink_EpsonPorta" (empty: the link says it is not defined).
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace shell {

enum class TAjudaLinkTipo { FtpDownload, Download, UrlOpen };

struct TAjudaLinkItem {
    const char* Grupo;    // the group label; "" for the tools
    const char* Legenda;
    TAjudaLinkTipo Tipo;
    // FtpDownload: the maker's site path after "/mudancas/"; the others: the setting that holds the address.
    const char* Alvo;
};

// The dialog's links, in the order shown.
const std::vector<TAjudaLinkItem>& AjudaLink_Itens();
// The link's address: "Site_Endereco" + "/mudancas/" + the path, or the printer maker's setting, trimmed.
std::string AjudaLink_Endereco(const TAjudaLinkItem& pItem);
// The file an FTP link downloads: the address's last segment, "Update" (any case) standing for the installer.
std::string AjudaLink_ArquivoFtp(const std::string& pEndereco);

// The link's file may run as code (a printer's driver, every HTTP download): it is kept only with a valid
// signature published beside it.
bool AjudaLink_ExigeAssinatura(const TAjudaLinkItem& pItem);

class TFrmAjudaLink : public TForm {
public:
    explicit TFrmAjudaLink(TComponent* AOwner);
    ~TFrmAjudaLink() override;

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TPanel* pnlMenu;
    TImage* imgMenu;
    TBitBtn* btnOK;
    TPanel* pnlLinks;     // white
    TLabel* lblDrivers;   // "Drivers", over the printer groups
    std::vector<TLabel*> lblGrupos;
    std::vector<TLinkLabel*> LinkLabels;  // one per item of AjudaLink_Itens, in that order

    // Creates the dialog, shows it modally over the main form without the shade and releases it.
    static void Abrir(TForm* pChamadoPeloForm);

    void FormShow(TObject* Sender);
    void LinkLabelGeral_LinkFtpDownloadClick(TObject* Sender, const std::string& Link, TSysLinkType LinkType);
    void LinkLabelGeral_LinkDownloadClick(TObject* Sender, const std::string& Link, TSysLinkType LinkType);
    void LinkLabelGeral_LinkUrlOpenClick(TObject* Sender, const std::string& Link, TSysLinkType LinkType);

private:
    // The trimmed address, or "" after the box that says the link is not defined.
    std::string LinkDefinido(const std::string& pLink);
};

extern TFrmAjudaLink* FrmAjudaLink;

} // namespace shell
