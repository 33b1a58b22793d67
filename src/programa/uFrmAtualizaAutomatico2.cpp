// uFrmAtualizaAutomatico2.cpp
#include "programa/uFrmAtualizaAutomatico2.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "programa/uFrmAtualizaAutomatico.h"
#include <cstdio>

namespace shell {

// Fetches files from the update server by FTP and puts them into the program's folder.
// FtpAtualizacao_Baixar runs the whole job: it copies the current executables to a backup folder,
// creates the form that holds the FTP session, connects, downloads, and passes program code
// through the signature check before it takes its place. The global form pointer is shared by
// these steps and is released on every way out. An installer is started instead of merely stored,
// and the call then leaves by EAbort.
TFrmAtualizaAutomatico2* FrmAtualizaAutomatico2 = nullptr;

namespace {

constexpr int kFtpPortaPadrao = 21;

// "host" or "host:port" of the setting.
void FtpServidorEPorta(const std::string& texto, std::string& host, int& porta)
{
    // "srv:2121" gives host "srv" and port 2121, and "srv" keeps port 21. When nothing follows the
    // last colon, or something other than digits does, the text stays whole as the host, also with
    // port 21.
    host = Trim(texto);
    porta = kFtpPortaPadrao;
    const size_t i = host.rfind(':');
    if (i == std::string::npos || i + 1 == host.size()
        || host.find_first_not_of("0123456789", i + 1) != std::string::npos)
        return;
    // The port is read before the host is cut at the colon, because both come from the same
    // string.
    porta = StrToIntDef(host.substr(i + 1), kFtpPortaPadrao);
    host.erase(i);
}

} // namespace

// Lists the program files a download replaces, which are the ones to back up first. An empty list
// means the name is none of the known packages; FtpAtualizacao_ExigeAssinatura relies on that too.
// Names match in any case.
std::vector<std::string> FtpAtualizacao_Executaveis(const std::string& pArquivo)
{
    if (SameText(pArquivo, kFtpAtualizacao_Instalador))
        return {"Mervan.PDV.exe", "Caldrivo.exe", "MervanConfig.exe"};
    if (SameText(pArquivo, "Mervan.PDV.sfx.exe"))
        return {"Mervan.PDV.exe"};
    if (SameText(pArquivo, "Caldrivo.sfx.exe"))
        return {"Caldrivo.exe"};
    if (SameText(pArquivo, "MervanConfig.exe"))
        return {"MervanConfig.exe"};
    return {};
}

std::string FtpAtualizacao_PastaBackup(const std::string& pPastaPrograma)
{
    return Atualizacao_NaPasta(pPastaPrograma, "Log\\Versão");
}

std::string FtpAtualizacao_NomeBackup(const std::string& pExecutavel, TDateTime pMomento)
{
    const TDataPartes d = DecodeDate(pMomento);
    const THoraPartes h = DecodeTime(pMomento);
    char momento[32];
    // Zero-padded parts from year to second make the copies sort by time in a name-ordered folder.
    // The time uses hyphens because Windows allows no colon in a file name.
    std::snprintf(momento, sizeof momento, "%04d-%02d-%02d %02d-%02d-%02d", d.ano, d.mes, d.dia, h.hora, h.minuto,
                  h.segundo);
    // Without its last letter the copy of an executable cannot be run by a double click.
    const std::string semUltimo = pExecutavel.empty() ? "" : pExecutavel.substr(0, pExecutavel.size() - 1);
    // "Caldrivo.exe" saved on 15 March 2026 at 09:05:07 becomes "2026-03-15 09-05-07 -
    // Caldrivo.ex_".
    return std::string(momento) + " - " + semUltimo + "_";
}

TFrmAtualizaAutomatico2::TFrmAtualizaAutomatico2(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmAtualizaAutomatico2");
    Caption("Atualização");
    Position(poScreenCenter);
    ClientWidth(360);
    ClientHeight(150);

    lblOrigem = core::Controle_NaTela<TLabel>(this, 16, 12, 320, 16);
    lblOrigem->Caption("Origem");
    lblDestino = core::Controle_NaTela<TLabel>(this, 16, 36, 320, 16);
    lblDestino->Caption("Destino");
    lblSistema = core::Controle_NaTela<TLabel>(this, 16, 60, 320, 16);
    lblSistema->Caption("Sistema");
    btnAtualizar = core::Controle_NaTela<TBitBtn>(this, 160, 106, 90, 31);
    btnAtualizar->Caption("Atualizar");
    // Both buttons only set a modal result; no click handler is bound here, so the work belongs to
    // whoever shows the form.
    btnAtualizar->ModalResult(mrOk);
    btnCancelar = core::Controle_NaTela<TBitBtn>(this, 256, 106, 90, 31);
    btnCancelar->Caption("Cancelar");
    btnCancelar->ModalResult(mrCancel);
    btnCancelar->Cancel(true);
}

TFrmAtualizaAutomatico2::~TFrmAtualizaAutomatico2()
{
    FTP.Disconnect();
    if (FrmAtualizaAutomatico2 == this)
        FrmAtualizaAutomatico2 = nullptr;
}

bool TFrmAtualizaAutomatico2::FTPConectar()
{
    try {
        // Ends any earlier session first, so the host, user, password and port set below belong to
        // a fresh connection.
        FTP.Disconnect();
        std::string host;
        int porta = kFtpPortaPadrao;
        FtpServidorEPorta(Registro_EstacaoTexto(kFtpAtualizacao_Servidor, ""), host, porta);
        FTP.Host = host;
        FTP.Username = "ftp";
        FTP.Password = Config_SegredoDaEstacao(kFtpAtualizacao_Senha);
        FTP.Port = porta;
        FTP.Connect();
        return FTP.Connected();
    } catch (const std::exception&) {
        // A failed connection is an answer, not an exception; callers find out from this result or
        // from FTP.Connected().
        return false;
    }
}

bool TFrmAtualizaAutomatico2::FTPBaixaArquivo(const std::string& /*pPathOrigem*/, const std::string& pPathDestino,
                                              const std::string& pNomeArquivo)
{
    // The two parts are simply joined, so pPathDestino has to end with its separator. The origin
    // path plays no part.
    return FTPBaixaArquivoPara(pNomeArquivo, pPathDestino + pNomeArquivo);
}

bool TFrmAtualizaAutomatico2::FTPBaixaArquivoPara(const std::string& pNomeArquivo, const std::string& alvo)
{
    // The old target goes before the transfer, so a file found there afterwards comes from this
    // call. If it cannot be deleted in five tries, nothing is requested. A failure of the transfer
    // itself leaves as an exception, not as false.
    if (!core::Arquivo_ApagarTentativas(alvo, 5))
        return false;
    if (!FTP.Connected())
        return false;
    // The files live in the account's home folder, the session's current folder after the login.
    FTP.Get(pNomeArquivo, CaminhoReal(alvo));
    Sleep(1000);
    return true;
}

std::string TFrmAtualizaAutomatico2::FTPRetornaStrDataDaAtualizacao(const std::string& pSistema)
{
    std::string lista;
    if (FTP.Connected()) {
        try {
            lista = FTP.List(pSistema + ".sfx.exe");
        } catch (const Exception&) {
            lista.clear();
        }
    }
    // A listing line of the server begins with the date as month-day-year ("03-15-2026").
    if (lista.size() < 10)
        return "19990101";
    // Rebuilds the date as year, month, day: "03-15-2026" gives "20260315", which compares
    // correctly as text. The length test above keeps substr within the string, and its "19990101"
    // sorts before any later date.
    return lista.substr(6, 4) + lista.substr(0, 2) + lista.substr(3, 2);
}

bool FtpAtualizacao_ExigeAssinatura(const std::string& pArquivo)
{
    // The list covers the installer and the known packages whatever their ending; the second test
    // adds every other ".exe", in any case.
    return !FtpAtualizacao_Executaveis(pArquivo).empty() || LowerCase(pArquivo).ends_with(".exe");
}

bool FtpAtualizacao_Baixar(const std::string& pArquivo, std::string& pArquivoLocal, bool pExigirAssinatura)
{
    // Cleared first, so a caller that gets false finds no path from an earlier call.
    pArquivoLocal.clear();
    const std::string texto = "Download \"" + pArquivo + "\"";
    int pontos = 0;
    auto passo = [&] { core::Aguarde_Mensagem(texto + " " + std::string(size_t(++pontos), '.')); };
    // Whatever happens, the panel closes and the session and the form go.
    struct Fim {
        // Runs on each return and on exceptions, EAbort included. The pointer test is needed
        // because the function may leave before the form was created.
        ~Fim()
        {
            core::Aguarde_Exibir(false);
            if (FrmAtualizaAutomatico2) {
                FrmAtualizaAutomatico2->FTP.Disconnect();
                FrmAtualizaAutomatico2->Release();
                FrmAtualizaAutomatico2 = nullptr;
            }
        }
    } fim;
    core::Aguarde_Mensagem(texto);

    const std::string pasta = Atualizacao_PastaPrograma();
    passo();
    const std::vector<std::string> executaveis = FtpAtualizacao_Executaveis(pArquivo);
    passo();
    // The copies come before the old download is deleted: "MervanConfig.exe" is both, and would be lost.
    const std::string backup = FtpAtualizacao_PastaBackup(pasta);
    core::Pasta_Criar(backup, true, true, 5);
    // Taken once, so all copies of one update carry the same time and can be recognised as a set.
    const TDateTime momento = Relogio::Atual().Agora();
    for (const std::string& exe : executaveis) {
        const std::string origem = pasta + exe;
        // An executable that is not installed here is skipped and does not stop the update.
        if (FileExists(origem))
            core::Arquivo_CopiarTentar(origem, Atualizacao_NaPasta(backup, FtpAtualizacao_NomeBackup(exe, momento)),
                                       false);
    }
    passo();
    const std::string local = pasta + pArquivo;
    // Code waits outside its place until its signature held; the file of the folder stays until then.
    const bool assinado = pExigirAssinatura || FtpAtualizacao_ExigeAssinatura(pArquivo);
    // Signed files are received under the waiting name; other files are written straight to their
    // final place.
    const std::string alvo = assinado ? Atualizacao_ArquivoBaixando(pasta, pArquivo) : local;
    if (FileExists(alvo)) {
        core::Arquivo_Apagar(alvo, false);
        Sleep(1000);
    }
    if (assinado)
        core::Arquivo_Apagar(alvo + ".sig", false);
    passo();
    core::Form_CriarSeNil(FrmAtualizaAutomatico2, 3);
    // The result is not needed: without a connection FTPBaixaArquivoPara returns false and the
    // error box below follows.
    FrmAtualizaAutomatico2->FTPConectar();
    passo();

    bool baixou = false;
    // EAbort is caught first because it derives from Exception; otherwise an abort would be turned
    // into an ordinary failed download.
    try {
        baixou = FrmAtualizaAutomatico2->FTPBaixaArquivoPara(pArquivo, alvo);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        baixou = false;
    }
    if (!baixou) {
        if (assinado)
            core::Arquivo_Apagar(alvo, false);
        core::Msg_Erro("Não foi possível receber a nova versão,\r\ntente mais tarde", core::cCaixaPadrao);
        return false;
    }
    if (!assinado) {
        pArquivoLocal = local;
        return true;
    }
    // The signature comes the same way; a missing one fails the check.
    try {
        // Any failure but an abort is ignored here, since the check that follows rejects a
        // download without its signature.
        FrmAtualizaAutomatico2->FTPBaixaArquivoPara(pArquivo + ".sig", alvo + ".sig");
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
    }
    // Any signed file but the installer is only put in its place. The installer takes the path
    // below, where it is placed and then started.
    if (!SameText(pArquivo, kFtpAtualizacao_Instalador)) {
        if (!Atualizacao_ColocarAssinado(alvo, local, "O arquivo", "a versão anterior foi mantida."))
            return false;
        pArquivoLocal = local;
        return true;
    }
    if (!Atualizacao_IniciarInstaladorAssinado(alvo, local, pasta))
        return false;
    pArquivoLocal = local;
    // Terminate only asks the message loop to end, so Abort follows: it raises EAbort, which skips
    // the rest of the caller's code. That is why this path has no return value.
    Application->Terminate();
    Abort();
}

} // namespace shell
