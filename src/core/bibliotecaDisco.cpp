#include "core/bibliotecaDisco.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace core {

TfrmBibliotecaDisco* frmBibliotecaDisco = nullptr;

TfrmBibliotecaDisco::TfrmBibliotecaDisco(TComponent* AOwner) : TForm(AOwner) { Caption("frmBibliotecaDisco"); }

namespace {

std::string SemBarraFinal(std::string s)
{
    while (s.size() > 1 && (s.back() == '\\' || s.back() == '/'))
        s.pop_back();
    return s;
}

// A network path: "\\server\share..." (either slash).
bool EhRede(const std::string& caminho) { return caminho.rfind("\\\\", 0) == 0 || caminho.rfind("//", 0) == 0; }

// The levels to create, from the left: the opening "\\" with the server and a drive ("C:", "C:\") are
// never levels of their own.
std::vector<std::string> Niveis(const std::string& caminho)
{
    std::vector<std::string> r;
    size_t i = 0;
    if (EhRede(caminho)) {
        i = caminho.find_first_of("\\/", 2);  // end of the server name
        if (i == std::string::npos)
            return r;
        ++i;
    } else if (caminho.size() >= 2 && caminho[1] == ':') {
        i = 2;
        if (i < caminho.size() && (caminho[i] == '\\' || caminho[i] == '/'))
            ++i;
    } else if (!caminho.empty() && (caminho[0] == '\\' || caminho[0] == '/')) {
        i = 1;
    }
    while (i < caminho.size()) {
        size_t fim = caminho.find_first_of("\\/", i);
        if (fim == std::string::npos)
            fim = caminho.size();
        if (fim > i)
            r.push_back(caminho.substr(0, fim));
        i = fim + 1;
    }
    return r;
}

// One try at the whole path; the reason goes into erro when the folder is not there at the end.
bool CriarCaminho(const std::string& caminho, bool nivelANivel, std::string& erro)
{
    std::error_code ec;
    if (nivelANivel) {
        const std::vector<std::string> niveis = Niveis(caminho);
        // A drive is always there on a station; here its folder under the work root may still be missing.
        // A share is not made: its server level would be.
        if (!EhRede(caminho) && !niveis.empty())
            fs::create_directories(fs::path(CaminhoReal(niveis.front())).parent_path(), ec);
        ec.clear();
        for (const std::string& nivel : niveis)
            Pasta_CriarNivel(nivel);
    } else if (!DirectoryExists(caminho)) {
        fs::create_directory(CaminhoReal(caminho), ec);
    }
    if (DirectoryExists(caminho))
        return true;
    if (!ec) {
        // Ask once more for the reason the folder is missing.
        fs::create_directory(CaminhoReal(caminho), ec);
        if (!ec && DirectoryExists(caminho))
            return true;
    }
    erro = "Não foi possível criar a pasta \"" + caminho + "\"!" + (ec ? "\r\n" + ec.message() : std::string());
    return false;
}

} // namespace

bool Pasta_Selecionar(std::string& pPasta, bool pNovaPasta, const std::string& pTituloExtra)
{
    TFolderDialog d(frmBibliotecaDisco);
    d.Title(pTituloExtra.empty() ? "Selecione uma pasta" : pTituloExtra + "\r\n" + "Selecione uma pasta");
    d.NewFolderButton(pNovaPasta);
    d.Folder(Trim(pPasta));
    if (!d.Execute())
        return false;
    const std::string escolhida = d.Folder();
    if (escolhida.empty()) {
        pPasta = Trim(pPasta);
        return true;
    }
    pPasta = escolhida.back() == '\\' ? escolhida : escolhida + "\\";
    return true;
}

bool Pasta_Criar(const std::string& pCaminho, bool pNivelANivel, bool pTerminar, int pTentativas)
{
    const std::string caminho = SemBarraFinal(pCaminho);
    std::string erro;
    for (int tentativa = 0; !CriarCaminho(caminho, pNivelANivel, erro); ++tentativa) {
        if (tentativa >= pTentativas) {
            Msg_Erro(Erro_Traduzir(erro), cCaixaPadrao);
            if (pTerminar && Application)
                Application->Terminate();
            return false;
        }
        Sleep(100);
    }
    return true;
}

std::string Pasta_CriarSoDoDono(const std::string& pPasta, bool pGrupo)
{
    if (DirectoryExists(pPasta))
        return pPasta;
    std::error_code ec;
    fs::create_directories(CaminhoReal(pPasta), ec);
    fs::permissions(CaminhoReal(pPasta), fs::perms::owner_all | (pGrupo ? fs::perms::group_all : fs::perms::none),
                    fs::perm_options::replace, ec);
    return pPasta;
}

bool Pasta_CriarNivel(const std::string& pCaminho)
{
    const std::string caminho = SemBarraFinal(pCaminho);
    if (!DirectoryExists(caminho)) {
        std::error_code ec;
        fs::create_directory(CaminhoReal(caminho), ec);
    }
    return DirectoryExists(caminho);
}

} // namespace core
