#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/Base64.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/windows/Pastas.h"
#include <QByteArray>
#include <QFile>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <zip.h>

namespace fs = std::filesystem;

namespace core {

namespace {

constexpr int kIntervaloMs = 100;
constexpr int kIntervaloContadoMs = 500;

fs::path CaminhoFs(const std::string& caminho) { return fs::path(CaminhoReal(caminho)); }

// Local last-write moment of the file; false when it cannot be read.
bool UltimaEscrita(const std::string& arquivo, TDateTime& momento)
{
    std::error_code ec;
    const auto t = fs::last_write_time(CaminhoFs(arquivo), ec);
    if (ec)
        return false;
    const auto sis = std::chrono::file_clock::to_sys(t);
    const auto ns = std::chrono::duration_cast<std::chrono::milliseconds>(sis.time_since_epoch()).count();
    const std::time_t seg = std::time_t(std::floor(ns / 1000.0));
    std::tm tm{};
    localtime_r(&seg, &tm);
    momento = EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
              EncodeTime(tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59), int(ns - seg * 1000LL));
    return true;
}

// One copy that keeps the source's last-write time, as Windows copies do; a target it began and could not
// finish is removed, so a half copy never counts as done.
bool CopiarUmaVez(const std::string& origem, const std::string& destino, bool sobrescrever)
{
    const fs::path o = CaminhoFs(origem), d = CaminhoFs(destino);
    const bool existia = FileExists(destino);
    std::error_code ec;
    fs::copy_file(o, d, sobrescrever ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
    if (ec) {
        if (!existia)
            fs::remove(d, ec);
        return false;
    }
    const auto t = fs::last_write_time(o, ec);
    if (!ec)
        fs::last_write_time(d, t, ec);
    return true;
}

bool MoverUmaVez(const std::string& origem, const std::string& destino)
{
    const fs::path o = CaminhoFs(origem), d = CaminhoFs(destino);
    std::error_code ec;
    fs::rename(o, d, ec);
    if (!ec)
        return true;
    // Another file system: copy, then remove the source.
    if (ec == std::errc::cross_device_link && CopiarUmaVez(origem, destino, false)) {
        fs::remove(o, ec);
        return true;
    }
    return false;
}

// Attempts while the target is missing: one without tentar, else one every 100 ms until the source is gone
// or the attempts run out. True when the target exists at the end.
bool AteODestinoExistir(const std::string& origem, const std::string& destino, bool tentar,
                        const std::function<bool()>& tentativa)
{
    for (int n = 1; !FileExists(destino); ++n) {
        if (tentativa() || !tentar || !FileExists(origem) || n >= ARQUIVO_TENTATIVAS_MAX)
            break;
        Sleep(kIntervaloMs);
    }
    return FileExists(destino);
}

bool ApagarUmaVez(const std::string& arquivo)
{
    std::error_code ec;
    if (!FileExists(arquivo))
        return true;
    fs::remove(CaminhoFs(arquivo), ec);
    return !FileExists(arquivo);
}

// Wait-panel text of the n-th attempt at deleting; empty below the 10th.
std::string DificuldadeDeApagar(int tentativa, const std::string& arquivo)
{
    static const struct {
        int de;
        const char* grau;
    } graus[] = {{640, nullptr}, {320, "extrema"}, {160, "muito grande"}, {80, "grande"},
                 {40, "média"},  {20, "moderada"}, {10, "pequena"}};
    for (const auto& g : graus)
        if (tentativa >= g.de) {
            const std::string frase = g.grau ? "Dificuldade \"" + std::string(g.grau) + "\" em apagar o arquivo \r\n"
                                             : std::string("Talvez não consiga apagar o arquivo \r\n");
            return frase + "'" + arquivo + "'";
        }
    return {};
}

std::string JuntarCaminho(const std::string& pasta, const std::string& nome)
{
    if (pasta.empty())
        return nome;
    const char fim = pasta.back();
    return fim == '\\' || fim == '/' ? pasta + nome : pasta + "\\" + nome;
}

std::string ErroZip(int codigo)
{
    zip_error_t e;
    zip_error_init_with_code(&e, codigo);
    std::string r = zip_error_strerror(&e);
    zip_error_fini(&e);
    return r;
}

struct FecharZip {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, FecharZip>;

Zip AbrirZip(const std::string& arquivo, int modo)
{
    int erro = 0;
    zip_t* z = zip_open(CaminhoFs(arquivo).c_str(), modo, &erro);
    if (!z)
        throw Exception("Não foi possível abrir o arquivo compactado \"" + arquivo + "\": " + ErroZip(erro));
    return Zip(z);
}

// An entry name as a path inside the target folder; empty when it would leave it.
fs::path CaminhoDaEntrada(std::string nome)
{
    for (char& c : nome)
        if (c == '\\')
            c = '/';
    const fs::path p = fs::path(nome).lexically_normal();
    if (p.empty() || p.is_absolute() || p.has_root_name() || *p.begin() == "..")
        return {};
    return p;
}

// The Unix file mode an entry carries in its external attributes; 0 when it carries none.
zip_uint32_t ModoUnix(zip_t* z, zip_uint64_t i)
{
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    if (zip_file_get_external_attributes(z, i, 0, &sistema, &atributos) != 0 || sistema != ZIP_OPSYS_UNIX)
        return 0;
    return atributos >> 16;
}

// Written beside the target and put in its place only when whole: a failing entry leaves the file that was
// there, never half of the new one.
void ExtrairEntrada(zip_t* z, zip_uint64_t i, const fs::path& arquivo)
{
    zip_file_t* f = zip_fopen_index(z, i, 0);
    if (!f)
        throw Exception(zip_strerror(z));
    const fs::path parcial = arquivo.string() + ".~extraindo";
    std::ofstream saida(parcial, std::ios::binary | std::ios::trunc);
    char buf[65536];
    zip_int64_t n;
    while ((n = zip_fread(f, buf, sizeof buf)) > 0)
        saida.write(buf, n);
    saida.close();
    const bool falhou = n < 0;
    const std::string erro = falhou ? zip_file_strerror(f) : "";
    zip_fclose(f);
    std::error_code ec;
    if (falhou || !saida) {
        fs::remove(parcial, ec);
        if (falhou)
            throw Exception(erro);
        throw Exception("Não foi possível gravar o arquivo \"" + CaminhoWindows(arquivo.string()) + "\"");
    }
    // A program packed on a system with file modes keeps its right to run.
    if (const fs::perms execucao = fs::perms(ModoUnix(z, i) & 0111); execucao != fs::perms::none)
        fs::permissions(parcial, execucao, fs::perm_options::add, ec);
    fs::rename(parcial, arquivo, ec);
    if (ec) {
        fs::remove(parcial, ec);
        throw Exception("Não foi possível gravar o arquivo \"" + CaminhoWindows(arquivo.string()) + "\"");
    }
}

// Every entry as a path inside the target folder, checked before anything is written: a name that climbs
// out of the folder or is absolute, or an entry that is a symbolic link, refuses the whole archive.
std::vector<fs::path> CaminhosDasEntradas(zip_t* z, const std::string& arquivoZip)
{
    const zip_int64_t n = zip_get_num_entries(z, 0);
    std::vector<fs::path> caminhos;
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* nome = zip_get_name(z, zip_uint64_t(i), 0);
        const fs::path p = nome ? CaminhoDaEntrada(nome) : fs::path();
        if (p.empty())
            throw Exception("O arquivo compactado \"" + arquivoZip + "\" contém um caminho inválido: " +
                            std::string(nome ? nome : ""));
        if ((ModoUnix(z, zip_uint64_t(i)) & S_IFMT) == S_IFLNK)
            throw Exception("O arquivo compactado \"" + arquivoZip + "\" contém um vínculo não permitido: " +
                            std::string(nome));
        caminhos.push_back(p);
    }
    return caminhos;
}

void MensagemDoDono(TForm* dono, const std::string& texto)
{
    if (dono)
        Msg_InformacaoForm(dono, texto, cCaixaPadrao);
    else
        Msg_Informacao(texto, cCaixaPadrao);
}

} // namespace

void Arquivo_Extensao(const std::string& pArquivo, std::string& pExtensao)
{
    std::string nome;
    Arquivo_Nome(pArquivo, nome);
    const size_t p = nome.rfind('.');
    pExtensao = p == std::string::npos ? std::string() : LowerCase(nome.substr(p + 1));
}

void Arquivo_SemExtensao(const std::string& pArquivo, std::string& pSemExtensao)
{
    std::string nome;
    Arquivo_Nome(pArquivo, nome);
    const size_t p = nome.rfind('.');
    pSemExtensao = p == std::string::npos ? pArquivo : pArquivo.substr(0, pArquivo.size() - (nome.size() - p));
}

void Arquivo_Nome(const std::string& pCaminho, std::string& pNome)
{
    const size_t p = pCaminho.find_last_of("\\/:");
    pNome = p == std::string::npos ? pCaminho : pCaminho.substr(p + 1);
}

void Arquivo_Pasta(const std::string& pCaminho, std::string& pPasta)
{
    const size_t p = pCaminho.find_last_of("\\/:");
    if (p == std::string::npos)
        pPasta.clear();
    else
        pPasta = pCaminho.substr(0, pCaminho[p] == ':' ? p + 1 : p);
}

bool Arquivo_DataHora(const std::string& pArquivo, TDateTime& pData, TDateTime& pHora)
{
    TDateTime m = 0;
    if (!FileExists(pArquivo) || !UltimaEscrita(pArquivo, m)) {
        pData = pHora = 0;
        return false;
    }
    pData = std::floor(m);
    pHora = m - pData;
    return true;
}

bool Arquivo_CopiarTentar(const std::string& pOrigem, const std::string& pDestino, bool pTentar)
{
    return AteODestinoExistir(pOrigem, pDestino, pTentar, [&] { return CopiarUmaVez(pOrigem, pDestino, false); });
}

bool Arquivo_Copiar(const std::string& pOrigem, const std::string& pDestino)
{
    return Arquivo_CopiarTentar(pOrigem, pDestino, true);
}

bool Arquivo_CopiarAtualizado(const std::string& pOrigem, const std::string& pDestino, bool pTentar)
{
    const TDateTime inicio = Now();
    auto atualizado = [&] {
        TDateTime m = 0;
        return FileExists(pDestino) && UltimaEscrita(pDestino, m) && m >= inicio;
    };
    for (int tentativa = 1;; ++tentativa) {
        CopiarUmaVez(pOrigem, pDestino, true);
        if (atualizado() || !pTentar || !FileExists(pOrigem) || tentativa >= ARQUIVO_TENTATIVAS_MAX)
            break;
        Sleep(kIntervaloMs);
    }
    return atualizado();
}

bool Arquivo_MoverTentar(const std::string& pOrigem, const std::string& pDestino, bool pTentar)
{
    return AteODestinoExistir(pOrigem, pDestino, pTentar, [&] { return MoverUmaVez(pOrigem, pDestino); });
}

bool Arquivo_Mover(const std::string& pOrigem, const std::string& pDestino)
{
    return Arquivo_MoverTentar(pOrigem, pDestino, true);
}

// Texts are the same inside the program whatever the code page they came from.
bool Arquivo_MoverAnsiTentar(const std::string& pOrigem, const std::string& pDestino, bool pTentar)
{
    return Arquivo_MoverTentar(pOrigem, pDestino, pTentar);
}

bool Arquivo_MoverAnsi(const std::string& pOrigem, const std::string& pDestino)
{
    return Arquivo_MoverAnsiTentar(pOrigem, pDestino, true);
}

void Arquivo_SoDoDono(const std::string& pArquivo, bool pGrupo)
{
    using std::filesystem::perms;
    std::error_code ec;
    std::filesystem::permissions(CaminhoReal(pArquivo),
                                 perms::owner_read | perms::owner_write |
                                     (pGrupo ? perms::group_read | perms::group_write : perms::none),
                                 std::filesystem::perm_options::replace, ec);
}

bool Arquivo_Apagar(const std::string& pArquivo, bool pInsistir)
{
    int tentativa = 1;
    bool apagado = ApagarUmaVez(pArquivo);
    while (!apagado && pInsistir && tentativa < ARQUIVO_TENTATIVAS_MAX) {
        Sleep(kIntervaloMs);
        ++tentativa;
        const std::string aviso = DificuldadeDeApagar(tentativa, pArquivo);
        if (!aviso.empty())
            Aguarde_Mensagem(aviso);
        apagado = ApagarUmaVez(pArquivo);
    }
    if (tentativa > 9)
        Aguarde_Exibir(false);
    if (!apagado && pInsistir)
        Msg_Informacao("Não foi possível apagar o arquivo \"" + pArquivo + "\"!", cCaixaPadrao);
    return apagado;
}

bool Arquivo_ApagarTentativas(const std::string& pArquivo, int pTentativas)
{
    if (pTentativas < 1) {
        Msg_Informacao("Quantidade mínima de tentativas para apagar não pode ser inferior a 1(um)!", cCaixaPadrao);
        return false;
    }
    for (int i = 1; !Arquivo_Apagar(pArquivo, false) && i < pTentativas; ++i)
        Sleep(kIntervaloContadoMs);
    if (FileExists(pArquivo)) {
        Msg_Informacao("Não foi possível apagar o arquivo \"" + pArquivo + "\"!", cCaixaPadrao);
        return false;
    }
    return true;
}

void Arquivo_ApagarAntigos(const std::string& pPasta, const std::string& pMascara)
{
    const TDateTime limite = Relogio::Atual().Agora() - 1;
    for (const std::string& nome : ArquivosDaPasta(pPasta, pMascara)) {
        const std::string arquivo = JuntarCaminho(pPasta, nome);
        TDateTime data, hora;
        if (Arquivo_DataHora(arquivo, data, hora) && data + hora < limite)
            Arquivo_Apagar(arquivo, false);
    }
}

bool Arquivo_CopiarPasta(TForm* /*pDono*/, const std::string& pPastaOrigem, const std::string& pPastaDestino,
                         const std::string& pMascara)
{
    const std::vector<std::string> arquivos = ArquivosDaPasta(pPastaOrigem, pMascara);
    if (arquivos.empty())
        throw Exception("Não foi encontrado Arquivos para copiar");
    for (const std::string& nome : arquivos)
        if (!Arquivo_Copiar(JuntarCaminho(pPastaOrigem, nome), JuntarCaminho(pPastaDestino, nome)))
            return false;
    return true;
}

bool Arquivo_ListarNaCaixa(TFileListBox& pCaixa, const std::string& pPasta, const std::string& pMascara)
{
    pCaixa.Mask(pMascara);
    pCaixa.Directory(pPasta);
    pCaixa.Update();
    if (pCaixa.Count() > 0)
        pCaixa.ItemIndex(0);
    return true;
}

bool Zip_Extrair(const std::string& pArquivoZip, const std::string& pPasta)
{
    Zip z = AbrirZip(pArquivoZip, ZIP_RDONLY);
    const fs::path destino = CaminhoFs(pPasta);
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    const std::vector<fs::path> caminhos = CaminhosDasEntradas(z.get(), pArquivoZip);
    fs::create_directories(destino);
    for (zip_int64_t i = 0; i < n; ++i) {
        const std::string nome = zip_get_name(z.get(), zip_uint64_t(i), 0);
        const fs::path alvo = destino / caminhos[size_t(i)];
        if (nome.back() == '/' || nome.back() == '\\') {
            fs::create_directories(alvo);
            continue;
        }
        fs::create_directories(alvo.parent_path());
        ExtrairEntrada(z.get(), zip_uint64_t(i), alvo);
    }
    return true;
}

void Zip_Verificar(const std::string& pArquivoZip)
{
    Zip z = AbrirZip(pArquivoZip, ZIP_RDONLY);
    CaminhosDasEntradas(z.get(), pArquivoZip);
}

bool Zip_ListarArquivos(TForm* pDono, const std::string& pArquivoZip, TDynamicStringArray& pLista)
{
    pLista.clear();
    // An archive that cannot be read has no content for the caller either.
    int erro = 0;
    zip_t* z = zip_open(CaminhoFs(pArquivoZip).c_str(), ZIP_RDONLY, &erro);
    if (z) {
        const zip_int64_t n = zip_get_num_entries(z, 0);
        for (zip_int64_t i = 0; i < n; ++i)
            if (const char* nome = zip_get_name(z, zip_uint64_t(i), 0))
                ArrayAdicionaString(pLista, nome);
        zip_discard(z);
    }
    if (pLista.empty()) {
        MensagemDoDono(pDono, "O arquivo \"" + pArquivoZip + "\" compactado não possui conteúdo!");
        return false;
    }
    return true;
}

bool Arquivo_Descompactar(int pFormato, const std::string& pArquivo, const std::string& pPastaDestino)
{
    if (pFormato == 0)
        return Zip_Extrair(pArquivo, pPastaDestino);
    if (pFormato == 1) {
        try {
            return Zip_Extrair(pArquivo, pPastaDestino);
        } catch (const std::exception&) {
            Msg_Informacao("Não foi possível descompactar o arquivo \"" + pArquivo + "\",\r\n"
                           "verifique se o compactador \"WinRAR\" está instalado!", cCaixaPadrao);
            return false;
        }
    }
    Msg_Informacao("Eesse formato não foi programado", cCaixaPadrao);
    return false;
}

bool Arquivo_CompactarRar(const std::string& pArquivo, const std::string& pArquivos)
{
    // What goes in: (real file, name inside the archive).
    std::vector<std::pair<fs::path, std::string>> itens;
    std::string nome, pasta;
    Arquivo_Nome(pArquivos, nome);
    Arquivo_Pasta(pArquivos, pasta);
    std::error_code ec;
    if (nome.find_first_of("*?") != std::string::npos) {
        for (const std::string& n : ArquivosDaPasta(pasta, nome))
            itens.emplace_back(CaminhoFs(JuntarCaminho(pasta, n)), n);
    } else if (fs::is_directory(CaminhoFs(pArquivos), ec)) {
        const fs::path raiz = CaminhoFs(pArquivos);
        const fs::path base = raiz.filename().empty() ? raiz.parent_path().filename() : raiz.filename();
        for (auto it = fs::recursive_directory_iterator(raiz, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec))
                itens.emplace_back(it->path(), (base / fs::relative(it->path(), raiz, ec)).generic_string());
    } else if (FileExists(pArquivos)) {
        itens.emplace_back(CaminhoFs(pArquivos), nome);
    }

    bool feito = false;
    if (!itens.empty()) {
        int erro = 0;
        if (zip_t* z = zip_open(CaminhoFs(pArquivo).c_str(), ZIP_CREATE, &erro)) {
            feito = true;
            for (const auto& [arquivo, entrada] : itens) {
                zip_source_t* s = zip_source_file(z, arquivo.c_str(), 0, -1);
                if (!s || zip_file_add(z, entrada.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
                    if (s)
                        zip_source_free(s);
                    feito = false;
                    break;
                }
            }
            if (feito)
                feito = zip_close(z) == 0;
            if (!feito)
                zip_discard(z);
        }
    }
    if (!feito)
        Msg_Informacao("Não foi possível compactar o arquivo \"" + pArquivos + "\",\r\n"
                       "verifique se o compactador \"WinRAR\" está instalado!", cCaixaPadrao);
    return feito;
}

std::string Arquivo_DataUriPrefixo(const std::string& pExtensao)
{
    if (pExtensao == "pdf")
        return "data:application/pdf;base64,";
    if (pExtensao == "bmp")
        return "data:image/BMP;base64,";
    if (pExtensao == "png")
        return "data:image/PNG;base64,";
    if (pExtensao == "jpg" || pExtensao == "jpeg")
        return "data:image/jpeg;base64,";
    return {};
}

void Arquivo_DataUri(const std::string& pArquivo, std::string& pTexto)
{
    pTexto.clear();
    if (!FileExists(pArquivo))
        return;
    QFile f(QString::fromStdString(CaminhoReal(pArquivo)));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray dados = f.readAll();
    if (dados.isEmpty() || f.error() != QFileDevice::NoError)
        return;
    std::string extensao;
    Arquivo_Extensao(pArquivo, extensao);
    pTexto = Arquivo_DataUriPrefixo(extensao) + Base64Codificar({dados.constData(), size_t(dados.size())});
}

} // namespace core
