// bibliotecaAtualizarPrograma.cpp
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace core {

std::string vVersaoDisponivel;
bool vVersaoNovaDisponivel = false;

namespace {

struct LiberaChaveAtualizacao {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct LiberaContextoAtualizacao {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct LiberaBio {
    void operator()(BIO* b) const { BIO_free(b); }
};

// The whole file; false when it is missing or cannot be read.
bool LerInteiro(const std::string& arquivo, std::string& conteudo)
{
    conteudo.clear();
    if (!FileExists(arquivo))
        return false;
    // No toolkit object here: the background run reads the package too.
    std::ifstream f(CaminhoReal(arquivo), std::ios::binary);
    if (!f)
        return false;
    conteudo.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

bool AssinaturaValidaCom(const std::string& arquivoChave, const std::string& pArquivo,
                         const std::string& pArquivoAssinatura, std::string& pMotivo)
{
    pMotivo.clear();
    std::string pem, assinatura, conteudo;
    if (!LerInteiro(arquivoChave, pem)) {
        pMotivo = "A chave pública do publicador \"" + arquivoChave + "\" não foi encontrada!";
        return false;
    }
    if (!LerInteiro(pArquivoAssinatura, assinatura) || assinatura.empty()) {
        pMotivo = "A assinatura \"" + pArquivoAssinatura + "\" do pacote não foi encontrada!";
        return false;
    }
    if (!LerInteiro(pArquivo, conteudo)) {
        pMotivo = "O pacote \"" + pArquivo + "\" não pôde ser lido!";
        return false;
    }
    std::unique_ptr<BIO, LiberaBio> bio(BIO_new_mem_buf(pem.data(), int(pem.size())));
    std::unique_ptr<EVP_PKEY, LiberaChaveAtualizacao> chave(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    ERR_clear_error();
    if (!chave) {
        pMotivo = "A chave pública do publicador \"" + arquivoChave + "\" não pôde ser lida!";
        return false;
    }
    // Ed25519 signs the message itself; RSA and ECDSA sign its SHA-256 digest.
    const EVP_MD* resumo = nullptr;
    if (EVP_PKEY_is_a(chave.get(), "RSA") || EVP_PKEY_is_a(chave.get(), "EC"))
        resumo = EVP_sha256();
    else if (!EVP_PKEY_is_a(chave.get(), "ED25519")) {
        pMotivo = "A chave pública do publicador \"" + arquivoChave + "\" não é RSA, ECDSA ou Ed25519!";
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, LiberaContextoAtualizacao> ctx(EVP_MD_CTX_new());
    const bool confere =
        ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, resumo, nullptr, chave.get()) == 1 &&
        EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(assinatura.data()), assinatura.size(),
                         reinterpret_cast<const unsigned char*>(conteudo.data()), conteudo.size()) == 1;
    ERR_clear_error();
    if (!confere)
        pMotivo = "A assinatura do pacote \"" + pArquivo +
                  "\" não confere: o pacote não é do publicador ou foi alterado!";
    return confere;
}

// A menu run and a background run work on the same file names: one run at a time.
std::mutex g_umaExecucao;
std::atomic<int> g_threadsAtivas{0};
// The background runs; never freed, as a run may still be busy when the program ends.
std::mutex g_fiosTrava;
std::vector<std::thread>* const g_fios = new std::vector<std::thread>;
std::atomic<TProgramaAtualizacao> g_programa{TProgramaAtualizacao::Caldrivo};
std::mutex g_pastaTrava;
std::string g_pastaPrograma;

std::vector<int> PartesDaVersao(const std::string& texto)
{
    TDynamicStringArray partes;
    std::vector<int> numeros;
    if (!ArraySeparaTexto(partes, ".", Trim(texto)))
        return {};
    for (const std::string& p : partes) {
        const int n = StrParaInteiroPadrao(p, -1);
        if (n < 0)
            return {};
        numeros.push_back(n);
    }
    return numeros;
}

// "YY-MM-DD HHMMSS" of the program's clock.
std::string Carimbo()
{
    const TDateTime agora = Now();
    const TDataPartes d = DecodeDate(agora);
    const THoraPartes h = DecodeTime(agora);
    char b[32];
    std::snprintf(b, sizeof b, "%02d-%02d-%02d %02d%02d%02d", d.ano % 100, d.mes, d.dia, h.hora, h.minuto,
                  h.segundo);
    return b;
}

// What a run reads from the settings and the process, taken when it is asked for: a background run takes
// them on the user-interface thread, before its thread starts.
struct Origem {
    std::string endereco, chave, pasta;
};

Origem OrigemAtual() { return {vVersaoDisponivel, Atualizacao_ChavePublica(), Atualizacao_PastaPrograma()}; }

// The files of one run, all in the program's folder.
struct Nomes {
    std::string pasta, download, pacote, assinatura, programa, backupPrograma;
};

Nomes NomesDaExecucao(const Origem& origem, const std::string& base)
{
    Nomes n;
    n.pasta = origem.pasta;
    n.download = n.pasta + base + ".Download " + Carimbo();
    n.pacote = n.pasta + base + ".zip";
    n.assinatura = n.pacote + ".sig";
    n.programa = n.pasta + base + ".exe";
    n.backupPrograma = n.pasta + base + "_Backup.exe";
    return n;
}

// "Leiame.TXT" -> "Leiame_Backup.txt"; a folder entry has no backup.
std::string NomeDoBackup(const std::string& entrada)
{
    if (entrada.empty() || entrada.back() == '/' || entrada.back() == '\\')
        return {};
    std::string semExtensao, extensao;
    Arquivo_SemExtensao(entrada, semExtensao);
    Arquivo_Extensao(entrada, extensao);
    return semExtensao + "_Backup." + extensao;
}

// A packaged file and its backup; movido when this run moved the file to the backup.
struct Backup {
    std::string arquivo, backup;
    bool movido = false;
};

// The wait panel of a run: each step shows its text and pauses; with automatico only the pauses remain.
// Every ending hides the panel.
class Progresso {
public:
    explicit Progresso(bool automatico) : m_automatico(automatico) {}
    ~Progresso() { Fechar(); }
    Progresso(const Progresso&) = delete;
    Progresso& operator=(const Progresso&) = delete;

    void Passo(const std::string& texto, int ms)
    {
        if (!m_automatico)
            Aguarde_Mensagem("Atualização do sistema [" + texto + "]");
        Sleep(ms);
    }
    void Fechar()
    {
        if (!m_automatico)
            Aguarde_Exibir(false);
    }

private:
    bool m_automatico;
};

// Download, signature and entries of the package. False: nothing of the program's folder was touched and
// nothing of this run is left behind but an undeletable file the file routines already reported.
bool PacoteConferido(TForm* form, const Nomes& n, const Origem& origem, bool automatico, Progresso& progresso,
                     TDynamicStringArray& entradas)
{
    if (FileExists(n.backupPrograma) && !Arquivo_ApagarTentativas(n.backupPrograma, 3))
        return false;
    Arquivo_Apagar(n.pacote, true);
    Arquivo_Apagar(n.assinatura, true);
    progresso.Passo("download", 0);
    const std::string& endereco = origem.endereco;
    if (!Url_BaixarArquivo(endereco, n.download)) {
        Arquivo_ApagarTentativas(n.download, 3);
        return false;
    }
    Sleep(1000);
    progresso.Passo("download concluido", 0);
    // Only what the publisher signed may become the package: checked while it is still the dated download.
    std::string motivo;
    if (!Url_BaixarArquivo(endereco + ".sig", n.assinatura))
        motivo = "A assinatura do pacote não pôde ser baixada de \"" + endereco + ".sig\"!";
    const bool assinado = motivo.empty() && AssinaturaValidaCom(origem.chave, n.download, n.assinatura, motivo);
    Arquivo_ApagarTentativas(n.assinatura, 3);
    if (!assinado) {
        Arquivo_ApagarTentativas(n.download, 3);
        if (!automatico)
            Msg_ErroForm(form,
                         "O pacote de atualização não tem uma assinatura válida e foi descartado!\r\n" + motivo,
                         cCaixaPadrao);
        return false;
    }
    if (!Arquivo_MoverAnsi(n.download, n.pacote)) {
        Arquivo_Apagar(n.download, false);
        return false;
    }
    if (!Zip_ListarArquivos(form, n.pacote, entradas)) {
        Arquivo_Apagar(n.pacote, false);
        return false;
    }
    // A name that leaves the folder or a link is refused before any file is moved to its backup.
    try {
        Zip_Verificar(n.pacote);
    } catch (const std::exception& e) {
        Arquivo_ApagarTentativas(n.pacote, 3);
        if (!automatico)
            Msg_ErroForm(form, "O pacote de atualização foi recusado!\r\n" + std::string(e.what()), cCaixaPadrao);
        return false;
    }
    return true;
}

std::vector<Backup> FazerBackups(const Nomes& n, const TDynamicStringArray& entradas)
{
    std::vector<Backup> backups;
    for (const std::string& entrada : entradas) {
        Backup b{n.pasta + entrada, NomeDoBackup(entrada)};
        if (!b.backup.empty()) {
            b.backup = n.pasta + b.backup;
            if (FileExists(b.backup))
                Arquivo_ApagarTentativas(b.backup, 3);
            if (FileExists(b.arquivo))
                b.movido = Arquivo_MoverAnsi(b.arquivo, b.backup);
        }
        backups.push_back(b);
    }
    return backups;
}

// Backups back in place of missing files; after a failed extraction also in place of what it wrote, so no
// file is left half new.
void Restaurar(const std::vector<Backup>& backups, bool falhou)
{
    for (const Backup& b : backups) {
        if (b.backup.empty() || !FileExists(b.backup))
            continue;
        if (falhou && b.movido && FileExists(b.arquivo))
            Arquivo_ApagarTentativas(b.arquivo, 3);
        if (!FileExists(b.arquivo))
            Arquivo_MoverAnsi(b.backup, b.arquivo);
    }
}

bool AtualizarCaldrivo(TForm* form, const std::string& distribuicao, const Origem& origem, bool automatico,
                       bool perguntar, int tentativas)
{
    if (!automatico && perguntar && !Msg_Confirmacao(form, "Deseja atualizar o programa?", cCaixaMedia))
        return false;
    Progresso progresso(automatico);
    progresso.Passo("iniciando", 30);
    const Nomes n = NomesDaExecucao(origem, Atualizacao_NomeBase(distribuicao));
    TDynamicStringArray entradas;
    if (!PacoteConferido(form, n, origem, automatico, progresso, entradas))
        return false;
    const std::vector<Backup> backups = FazerBackups(n, entradas);
    progresso.Passo("preparando", 200);
    progresso.Passo("preparando para descompactar", 1000);
    bool extraido = false;
    try {
        extraido = Arquivo_Descompactar(0, n.pacote, n.pasta);
    } catch (const std::exception& e) {
        // The old files come back before a new attempt makes its backups of them.
        Restaurar(backups, true);
        if (tentativas < 1)
            progresso.Passo("não foi possível descompactar\r\n" + std::string(e.what()), 500);
        Arquivo_ApagarTentativas(n.pacote, 3);
        if (tentativas < 1)
            return false;
        progresso.Passo("Falha no descompactar arquivo, tentando novamente...", 500);
        return AtualizarCaldrivo(form, distribuicao, origem, automatico, false, tentativas - 1);
    }
    if (extraido)
        Arquivo_ApagarTentativas(n.pacote, 3);
    Restaurar(backups, !extraido);
    if (!extraido)
        return false;
    progresso.Passo("finalizando", 200);
    if (FileExists(n.pacote))
        Arquivo_ApagarTentativas(n.pacote, 3);
    progresso.Fechar();
    if (!automatico)
        Msg_InformacaoForm(form, "É necessário reiniciar o sistema para que as atualizações tenha efeito!",
                           cCaixaPadrao);
    return true;
}

// The follow-up program's run: no question, no panel, only the program file backed up, one extraction.
bool AtualizarBrivalto(TForm* form, const std::string& distribuicao, const Origem& origem, bool automatico)
{
    Progresso progresso(true);
    progresso.Passo("iniciando", 30);
    const Nomes n = NomesDaExecucao(origem, Atualizacao_NomeBase(distribuicao));
    TDynamicStringArray entradas;
    if (!PacoteConferido(form, n, origem, automatico, progresso, entradas))
        return false;
    const std::vector<Backup> programa{
        {n.programa, n.backupPrograma, FileExists(n.programa) && Arquivo_MoverAnsi(n.programa, n.backupPrograma)}};
    progresso.Passo("preparando", 200);
    progresso.Passo("preparando para descompactar", 1000);
    bool extraido = false;
    try {
        extraido = Arquivo_Descompactar(0, n.pacote, n.pasta);
    } catch (const std::exception&) {
        extraido = false;
    }
    Arquivo_ApagarTentativas(n.pacote, 3);
    // A package without the program, or one that failed, must not leave the folder without it.
    Restaurar(programa, !extraido);
    if (!extraido)
        return false;
    progresso.Passo("finalizando", 200);
    return true;
}

} // namespace

void Atualizacao_LerConfiguracao(const std::string& pVersaoPrograma)
{
    vVersaoDisponivel = Registro_EstacaoTexto(kAtualizacao_PacoteValor, "");
    vVersaoNovaDisponivel = !vVersaoDisponivel.empty() &&
                            Atualizacao_VersaoMaisNova(Registro_EstacaoTexto(kAtualizacao_VersaoValor, ""),
                                                       pVersaoPrograma);
}

bool Atualizacao_VersaoMaisNova(const std::string& pAnunciada, const std::string& pAtual)
{
    std::vector<int> anunciada = PartesDaVersao(pAnunciada), atual = PartesDaVersao(pAtual);
    if (anunciada.empty() || atual.empty())
        return false;
    const size_t n = std::max(anunciada.size(), atual.size());
    anunciada.resize(n);
    atual.resize(n);
    return anunciada > atual;
}

void Atualizacao_DefinirPrograma(TProgramaAtualizacao pPrograma) { g_programa = pPrograma; }

std::string Atualizacao_NomeBase(const std::string& pMervanDistribuicao)
{
    if (pMervanDistribuicao == "Pdv")
        return "Mervan.PDV";
    if (pMervanDistribuicao == "7Kd")
        return "Caldrivo";
    if (g_programa == TProgramaAtualizacao::Brivalto) {
        if (pMervanDistribuicao == "Xuth01")
            return "XUTH01";
        if (pMervanDistribuicao == "Brivalto")
            return "BRIVALTO";
    }
    return {};
}

std::string Atualizacao_PastaPrograma()
{
    {
        std::lock_guard<std::mutex> l(g_pastaTrava);
        if (!g_pastaPrograma.empty())
            return g_pastaPrograma;
    }
    std::string pasta = CaminhoWindows(QCoreApplication::applicationDirPath().toStdString());
    return pasta + (pasta.rfind('/', 0) == 0 ? "/" : "\\");
}

void Atualizacao_DefinirPastaPrograma(const std::string& pPasta)
{
    std::lock_guard<std::mutex> l(g_pastaTrava);
    g_pastaPrograma = pPasta;
    if (!g_pastaPrograma.empty() && g_pastaPrograma.back() != '\\' && g_pastaPrograma.back() != '/')
        g_pastaPrograma += g_pastaPrograma.front() == '/' ? "/" : "\\";
}

namespace {

bool Executar(TForm* pChamadoPeloForm, const std::string& pMervanDistribuicao, const Origem& origem,
              bool pAutomatico, bool pPerguntar, int pTentativas)
{
    std::unique_lock<std::mutex> trava(g_umaExecucao, std::try_to_lock);
    if (!trava.owns_lock()) {
        if (!pAutomatico)
            Msg_InformacaoForm(pChamadoPeloForm,
                               "A atualização do sistema já está em andamento, aguarde o seu término!", cCaixaPadrao);
        return false;
    }
    if (g_programa == TProgramaAtualizacao::Brivalto)
        return AtualizarBrivalto(pChamadoPeloForm, pMervanDistribuicao, origem, pAutomatico);
    return AtualizarCaldrivo(pChamadoPeloForm, pMervanDistribuicao, origem, pAutomatico, pPerguntar, pTentativas);
}

} // namespace

bool AtualizarPrograma(TForm* pChamadoPeloForm, const std::string& pMervanDistribuicao, bool pAutomatico,
                       bool pPerguntar, int pTentativas)
{
    return Executar(pChamadoPeloForm, pMervanDistribuicao, OrigemAtual(), pAutomatico, pPerguntar, pTentativas);
}

bool ThreadWinDownloadAtualizarPrograma(TForm* pChamadoPeloForm, const std::string& pMervanDistribuicao)
{
    // Settings and the program's folder are read here, on the user-interface thread.
    const Origem origem = OrigemAtual();
    std::lock_guard<std::mutex> l(g_fiosTrava);
    ++g_threadsAtivas;
    try {
        g_fios->emplace_back([pChamadoPeloForm, pMervanDistribuicao, origem] {
            try {
                if (vVersaoNovaDisponivel)
                    Executar(pChamadoPeloForm, pMervanDistribuicao, origem, true, false, 3);
            } catch (...) {
                // a silent update that failed is tried again at the next start
            }
            --g_threadsAtivas;
        });
    } catch (...) {
        // a thread that did not start is not waited for
        --g_threadsAtivas;
        throw;
    }
    return true;
}

int Atualizacao_ThreadsAtivas() { return g_threadsAtivas; }

void Atualizacao_AguardarSegundoPlano()
{
    // The runs' reports need this thread's events while they end.
    while (g_threadsAtivas > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::lock_guard<std::mutex> l(g_fiosTrava);
    for (std::thread& t : *g_fios)
        t.join();
    g_fios->clear();
}

std::string Atualizacao_ChavePublica()
{
    return Registro_EstacaoTexto(kAtualizacao_ChavePublicaValor, kAtualizacao_ChavePublicaPadrao);
}

bool Atualizacao_AssinaturaValida(const std::string& pArquivo, const std::string& pArquivoAssinatura,
                                  std::string& pMotivo)
{
    return AssinaturaValidaCom(Atualizacao_ChavePublica(), pArquivo, pArquivoAssinatura, pMotivo);
}

} // namespace core
