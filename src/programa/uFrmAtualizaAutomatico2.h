// uFrmAtualizaAutomatico2.h - downloads from the update server's FTP account into the program's folder, with a
// dated copy of the executables a download replaces; the form only hosts the FTP client for one download.
//
// Settings of the station key: "FtpAtualizacao_Servidor" ("host" or "host:port", port 21 when absent) and
// "FtpAtualizacao_Senha" (the account's password, kept scrambled as CNH is); the account is "ftp".
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/web/Ftp.h"
#include <string>
#include <vector>

namespace shell {

inline constexpr const char* kFtpAtualizacao_Servidor = "FtpAtualizacao_Servidor";
inline constexpr const char* kFtpAtualizacao_Senha = "FtpAtualizacao_Senha";
// The update installer: downloading it starts it and ends the program.
inline constexpr const char* kFtpAtualizacao_Instalador = "Update.Mervan.exe";

// The executables copied to the backup folder before the download of that file (names without regard to case).
std::vector<std::string> FtpAtualizacao_Executaveis(const std::string& pArquivo);
// The backup folder: the program's folder + "Log\Versão".
std::string FtpAtualizacao_PastaBackup(const std::string& pPastaPrograma);
// A backup's name: "yyyy-mm-dd hh-nn-ss - " and the executable's name with its last character replaced by "_".
std::string FtpAtualizacao_NomeBackup(const std::string& pExecutavel, TDateTime pMomento);

// The file may replace or run program code and takes its place only with a valid signature: the files of the
// table above and every ".exe".
bool FtpAtualizacao_ExigeAssinatura(const std::string& pArquivo);

// Downloads the file from the update server into the program's folder; true with pArquivoLocal = that folder +
// the name. A file that needs a signature (FtpAtualizacao_ExigeAssinatura, or pExigirAssinatura) waits outside
// its place (Atualizacao_ArquivoBaixando) with its "<name>.sig" from the server and replaces the folder's file
// only once the signature held; otherwise the folder's file stays, the error box says why and the answer is
// false. The installer does not come back: once in place it is started, the program is told to end and the
// routine ends with the silent abort. Any failure: false (with the error box) and pArquivoLocal empty.
bool FtpAtualizacao_Baixar(const std::string& pArquivo, std::string& pArquivoLocal, bool pExigirAssinatura = false);

class TFrmAtualizaAutomatico2 : public TForm {
public:
    explicit TFrmAtualizaAutomatico2(TComponent* AOwner);
    ~TFrmAtualizaAutomatico2() override;

    web::ClienteFtp FTP;
    TLabel* lblOrigem;
    TLabel* lblDestino;
    TLabel* lblSistema;
    TBitBtn* btnAtualizar;
    TBitBtn* btnCancelar;

    // Opens the session with the account of the settings; any failure answers false.
    bool FTPConectar();
    // Fetches pNomeArquivo from the session's current folder into pPathDestino + pNomeArquivo (pPathOrigem is
    // not applied), then pauses 1 s. False when the target cannot be removed or there is no connection; a
    // failing transfer raises to the caller.
    bool FTPBaixaArquivo(const std::string& pPathOrigem, const std::string& pPathDestino,
                         const std::string& pNomeArquivo);
    // The same into the file pArquivoLocal.
    bool FTPBaixaArquivoPara(const std::string& pNomeArquivo, const std::string& pArquivoLocal);
    // The date of the server's file pSistema + ".sfx.exe" as "yyyymmdd" from its listing line (month-day-year
    // first); "19990101" when it cannot be listed.
    std::string FTPRetornaStrDataDaAtualizacao(const std::string& pSistema);
};

extern TFrmAtualizaAutomatico2* FrmAtualizaAutomatico2;

} // namespace shell
