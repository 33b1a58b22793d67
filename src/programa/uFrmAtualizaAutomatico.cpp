// uFrmAtualizaAutomatico.cpp
#include "programa/uFrmAtualizaAutomatico.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Processos.h"
#include "plataforma/windows/Registro.h"
#include "programa/uFrmPrincipal.h"
#include "shell/uSessao.h"
#include <QFile>
#include <filesystem>

namespace shell {

// Holds the steps by which downloaded program code reaches its place, and the update screen that
// uses them. A download waits under a temporary name, its detached signature is checked, one
// rename puts it in place, and an installer is then started. Each step calls the one before it and
// stops at the first failure, after showing an error box and returning false. The screen keeps its
// parameters in its label captions, and its update button runs the chain, ending the program once
// the installer started. The other update screen and the help links call the same functions.
TFrmAtualizaAutomatico* FrmAtualizaAutomatico = nullptr;

// While this is set it replaces the real signature check for every caller of
// Atualizacao_ConferirAssinado; the third parameter receives the reason that the error box shows.
std::function<bool(const std::string&, const std::string&, std::string&)> vAtualizacao_ConferirAssinatura;
std::function<bool(const std::string&, const std::string&)> vAtualizacao_IniciarPrograma;

std::string Atualizacao_PastaPrograma()
{
    // Before the main form's show the folder is not noted yet: the executable's folder as the update finds it.
    return vPastaPrograma.empty() ? core::Atualizacao_PastaPrograma() : vPastaPrograma;
}

// The first character of the folder decides the separator, and both kinds of slash in the name are
// turned into it. "/tmp/x" with "Log\Download" gives "/tmp/x/Log/Download", while "C:\Mervan"
// gives "C:\Mervan\Log\Download". The folder's own text is left as it is.
std::string Atualizacao_NaPasta(const std::string& pasta, const std::string& nome)
{
    // A folder outside the work root is a path of this machine: a backslash there would be part of a name.
    const char separador = pasta.rfind('/', 0) == 0 ? '/' : '\\';
    std::string caminho = pasta;
    // An empty folder gets no separator, so the name stays relative; a folder that already ends in
    // one does not get a second.
    if (!caminho.empty() && caminho.back() != '/' && caminho.back() != '\\')
        caminho += separador;
    for (char c : nome)
        caminho += c == '\\' || c == '/' ? separador : c;
    return caminho;
}

namespace {

bool AtualizacaoIniciarDesanexado(const std::string& programa, const std::string& pasta)
{
    // A downloaded file has no execute permission here; it gets it only once its signature held.
    QFile arquivo(QString::fromStdString(CaminhoReal(programa)));
    // Adds the execute bits to the permissions already there; setting them alone would take away
    // the right to read the file.
    arquivo.setPermissions(arquivo.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return Processo_IniciarSolto(programa, {}, pasta);
}

} // namespace

// Creates the waiting folder as a side effect, so a caller can download to the returned path at
// once. For "C:\Mervan" and "a.exe" that path is "C:\Mervan\Log\Download\a.exe.baixando".
std::string Atualizacao_ArquivoBaixando(const std::string& pPasta, const std::string& pNome)
{
    const std::string pasta = Atualizacao_NaPasta(pPasta, "Log\\Download");
    core::Pasta_Criar(pasta, true, false, 5);
    return Atualizacao_NaPasta(pasta, pNome + kAtualizacao_SufixoBaixando);
}

bool Atualizacao_ConferirAssinado(const std::string& pArquivo, const std::string& pSujeito,
                                  const std::string& pConsequencia)
{
    const std::string assinatura = pArquivo + ".sig";
    std::string motivo;
    const bool valida = vAtualizacao_ConferirAssinatura
                            ? vAtualizacao_ConferirAssinatura(pArquivo, assinatura, motivo)
                            : core::Atualizacao_AssinaturaValida(pArquivo, assinatura, motivo);
    if (valida)
        return true;
    // Both files go, so a rejected download cannot be picked up later and its signature cannot be
    // paired with the next one.
    core::Arquivo_Apagar(pArquivo, false);
    core::Arquivo_Apagar(assinatura, false);
    std::string nome;
    core::Arquivo_Nome(pArquivo, nome);
    // The box names the file as the user knows it: "zebra.exe.baixando" is shown as "zebra.exe".
    if (nome.ends_with(kAtualizacao_SufixoBaixando))
        nome.erase(nome.size() - std::string(kAtualizacao_SufixoBaixando).size());
    core::Msg_Erro(pSujeito + " \"" + nome + "\" não tem uma assinatura válida: foi apagado e " + pConsequencia +
                       (motivo.empty() ? std::string() : "\r\n\r\n" + motivo),
                   core::cCaixaPadrao);
    return false;
}

bool Atualizacao_ColocarAssinado(const std::string& pBaixado, const std::string& pDestino, const std::string& pSujeito,
                                 const std::string& pConsequencia)
{
    if (!Atualizacao_ConferirAssinado(pBaixado, pSujeito, pConsequencia))
        return false;
    // The signature has done its work once the check held, so it goes before the rename and does
    // not stay behind if that fails.
    core::Arquivo_Apagar(pBaixado + ".sig", false);
    // One rename: the folder holds the old file or the signed one, never a half or an unsigned one.
    std::error_code ec;
    // The error_code form reports failure without throwing, which lets the lines below delete the
    // download and show the box. The file at the destination is still the old one in that case.
    std::filesystem::rename(CaminhoReal(pBaixado), CaminhoReal(pDestino), ec);
    if (!ec)
        return true;
    core::Arquivo_Apagar(pBaixado, false);
    core::Msg_Erro("Não foi possível gravar \"" + pDestino + "\": " + pConsequencia, core::cCaixaPadrao);
    return false;
}

bool Atualizacao_IniciarInstaladorAssinado(const std::string& pBaixado, const std::string& pInstalador,
                                           const std::string& pPasta)
{
    // The installer is started from its final place, so placing it comes first; a failure there
    // has already shown its box.
    if (!Atualizacao_ColocarAssinado(pBaixado, pInstalador, "O instalador", "não será executado."))
        return false;
    const bool iniciou = vAtualizacao_IniciarPrograma ? vAtualizacao_IniciarPrograma(pInstalador, pPasta)
                                                      : AtualizacaoIniciarDesanexado(pInstalador, pPasta);
    // The signed installer stays in its place when it does not start; only the start is reported
    // as failed.
    if (!iniciou) {
        core::Msg_Erro("Não foi possível executar o instalador \"" + pInstalador + "\"!", core::cCaixaPadrao);
        return false;
    }
    return true;
}

TFrmAtualizaAutomatico::TFrmAtualizaAutomatico(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmAtualizaAutomatico");
    Caption("Programa de Atualização Automácica");
    Position(poScreenCenter);
    ClientWidth(420);
    ClientHeight(200);

    Lbl_Software = core::Controle_NaTela<TLabel>(this, 16, 12, 380, 16);
    Lbl_Software->Caption("Caldrivo");
    Lbl_Arq = core::Controle_NaTela<TLabel>(this, 16, 36, 380, 16);
    // This caption is also data: btnAtualizarClick adds ".exe" to it to form the file name. A mode
    // code "ABC" would give "installabc" and then "installabc.exe". Changing the text of this
    // label, Lbl_Destino or Lbl_URL changes what is downloaded and where it goes.
    Lbl_Arq->Caption("install" + LowerCase(vModoPrograma));
    Lbl_Destino = core::Controle_NaTela<TLabel>(this, 16, 60, 380, 16);
    Lbl_Destino->Caption("C:\\Mervan");
    Lbl_URL = core::Controle_NaTela<TLabel>(this, 16, 84, 380, 16);
    Lbl_URL->Caption(Registro_EstacaoTexto("Site_Endereco", "") + "/download");
    Lbl_VersaoOld = core::Controle_NaTela<TLabel>(this, 16, 108, 180, 16);
    Lbl_VersaoOld->Caption("");
    Lbl_VersaoNew = core::Controle_NaTela<TLabel>(this, 216, 108, 180, 16);
    Lbl_VersaoNew->Caption("");
    btnAtualizar = core::Controle_NaTela<TBitBtn>(this, 220, 156, 90, 31);
    btnAtualizar->Caption("Atualizar");
    btnCancelar = core::Controle_NaTela<TBitBtn>(this, 316, 156, 90, 31);
    btnCancelar->Caption("Cancelar");
    btnCancelar->Cancel(true);

    btnAtualizar->OnClick = [this](TObject* s) { btnAtualizarClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

TFrmAtualizaAutomatico::~TFrmAtualizaAutomatico()
{
    // Another instance may own the global, so it is cleared only when it points to this one.
    if (FrmAtualizaAutomatico == this)
        FrmAtualizaAutomatico = nullptr;
}

bool TFrmAtualizaAutomatico::BaixarArquivo(const std::string& URL_ORIGEM, const std::string& URL_DESTINO,
                                           const std::string& Arquivo)
{
    return core::Url_BaixarArquivo(URL_ORIGEM + "/" + Arquivo, URL_DESTINO + "\\" + Arquivo);
}

void TFrmAtualizaAutomatico::GravaArqVersao(const std::string& URL, const std::string& Arquivo,
                                            const std::string& Versao)
{
    // No separator is added between the two parts, so URL has to end with its own.
    core::ArquivoTexto_Salvar(URL + Arquivo, Versao, false);
}

std::string TFrmAtualizaAutomatico::LerArqVersao(const std::string& URL, const std::string& Arquivo)
{
    QFile f(QString::fromStdString(CaminhoReal(URL + "\\" + Arquivo)));
    if (!f.open(QIODevice::ReadOnly))
        return "";
    while (!f.atEnd()) {
        // Converts the line from code page 1252 and trims it, which also removes the line end. A
        // file holding a blank line and then " 2.10 " gives "2.10".
        const std::string linha = Trim(Cp1252ParaUtf8(f.readLine().toStdString()));
        if (!linha.empty())
            return linha;
    }
    return "";
}

void TFrmAtualizaAutomatico::btnAtualizarClick(TObject*)
{
    const std::string arquivo = Lbl_Arq->Caption() + ".exe";
    // The installer waits outside its place until its signature held.
    const std::string baixando = Atualizacao_ArquivoBaixando(Lbl_Destino->Caption(), arquivo);
    const std::string origem = Lbl_URL->Caption() + "/" + arquivo;
    // Without this, a signature from an earlier attempt could stand beside the new installer when
    // its own does not arrive.
    core::Arquivo_Apagar(baixando + ".sig", false);
    // A failed transfer may leave part of a file; it is deleted and the program keeps running.
    if (!core::Url_BaixarArquivo(origem, baixando)) {
        core::Arquivo_Apagar(baixando, false);
        return;
    }
    // The signature comes from beside the installer; a missing one fails the check below.
    core::Url_BaixarArquivo(origem + ".sig", baixando + ".sig");
    const std::string instalador = Lbl_Destino->Caption() + "\\" + arquivo;
    // This reports the transfer alone; the signature is judged after the box is closed.
    core::Msg_Informacao("Download Concluído.", core::cCaixaPadrao);
    if (!Atualizacao_IniciarInstaladorAssinado(baixando, instalador, Lbl_Destino->Caption()))
        return;
    // Reached only when the installer started, so a rejected signature or a failed start leaves
    // the program open.
    Application->Terminate();
}

void TFrmAtualizaAutomatico::btnCancelarClick(TObject*)
{
    Close();
}

} // namespace shell
