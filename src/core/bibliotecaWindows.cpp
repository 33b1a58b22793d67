/*
 * Connects the program to the desktop system: clock, started programs, memory, printer, network
 * identity and downloads, with two builders of SQL values at the end. Windows-style paths and
 * command lines are turned into real paths and argument lists before a process starts. Trouble is
 * mostly told by plain values such as -1, false, 0 or "?"; Http_BaixarArquivo raises instead, and
 * Url_BaixarArquivo wraps it for callers who want a boolean. Two values outlive a call: the
 * printer name, asked for once, and vRede_IpLocal, which Rede_LerIpLocal has to fill before
 * Rede_IpLocal can give an address.
 */
#include "core/bibliotecaWindows.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/web/Http.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Processos.h"
#include "plataforma/windows/RelogioLocal.h"
#include <QDesktopServices>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QProcess>
#include <QSysInfo>
#include <QUrl>
#include <cmath>
#include <fstream>
#include <cctype>

namespace core {

std::string vRede_IpLocal;

namespace {

std::string g_impressoraPadrao;
bool g_impressoraLida = false;

// One value of /proc/meminfo in bytes; -1 when it is not there.
double LerMemInfo(const char* nome)
{
    std::ifstream f("/proc/meminfo");
    std::string chave;
    double kb = 0;
    std::string unidade;
    // A line such as "MemTotal: 16384 kB" gives the key with its colon, the number and the rest.
    // The rest is read even when unused, so the next turn starts on a new line.
    while (f >> chave >> kb) {
        std::getline(f, unidade);
        if (chave == std::string(nome) + ":")
            return kb * 1024.0;
    }
    return -1;
}

// The network adapters that are up, the loopback left out.
QList<QNetworkInterface> AdaptadoresAtivos()
{
    QList<QNetworkInterface> r;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if ((i.flags() & QNetworkInterface::IsUp) && !(i.flags() & QNetworkInterface::IsLoopBack))
            r.append(i);
    return r;
}

} // namespace

// ---- operating system

bool Windows_AjustarData(TDateTime data)
{
    // A TDateTime holds the day in its whole part and the time in its fraction: data 45000.75 set
    // while the clock says 45010.25 gives 45000.25.
    const TDateTime agora = Now();
    return RelogioLocal_Ajustar(std::floor(data) + (agora - std::floor(agora)));
}

bool Windows_AbrirExplorer(const std::string& pasta, bool visaoExplorer, bool raiz)
{
    (void)visaoExplorer;
    (void)raiz;
    return Processo_IniciarSolto("xdg-open", {CaminhoReal(pasta)});
}

int Windows_ExecutarEsperar(const std::string& linhaComando, int modoExibicao)
{
    (void)modoExibicao;
    // The line had to fit a buffer of 512 characters with its final zero; an accented letter is one of them.
    if (TextoTamanho(linhaComando) >= 512)
        return -1;
    std::vector<std::string> partes = Processo_DividirLinha(linhaComando);
    if (partes.empty() || partes[0].empty())
        return -1;
    // Copied before the erase, which shifts the arguments down over the first element.
    const std::string programa = partes[0];
    partes.erase(partes.begin());
    const ResultadoProcesso r = Processo_ExecutarEsperar(programa, partes);
    // A program that itself ends with code -1 cannot be told from one that did not finish
    // normally.
    return r.estado == ResultadoProcesso::Terminou ? r.codigo : -1;
}

bool Windows_ShellExecutarEsperar(const std::string& arquivo, const std::string& parametros,
                                  const std::string& pasta, int modoExibicao)
{
    (void)modoExibicao;
    if (arquivo.empty())
        return false;
    const std::string programa = Processo_Programa(arquivo);
    const QFileInfo info(QString::fromStdString(programa));
    ResultadoProcesso r;
    if (info.isFile() && info.isExecutable()) {
        std::vector<std::string> args;
        // The "x" stands where a command line has its program name, so the first real parameter is
        // split as an argument; the "x" is dropped again below.
        if (!parametros.empty())
            args = Processo_DividirLinha("x " + parametros);
        if (!args.empty())
            args.erase(args.begin());
        r = Processo_ExecutarEsperar(programa, args, -1, pasta);
    } else {
        if (!QFileInfo::exists(QString::fromStdString(CaminhoReal(arquivo))))
            return false;
        r = Processo_ExecutarEsperar("xdg-open", {CaminhoReal(arquivo)}, -1, pasta);
    }
    // The exit code plays no part: a program that ran and reported an error still gives true.
    return r.estado != ResultadoProcesso::NaoIniciou;
}

bool Windows_ProcessoAtivo(const std::string& nomePrograma)
{
    return Processo_Ativo(nomePrograma);
}

std::string Windows_VersaoNomeDe(int plataforma, int maior, int menor, unsigned build,
                                 const std::string& servicePack)
{
    std::string nome;
    if (plataforma == 1) {
        nome = (maior > 4 || (maior == 4 && menor > 0)) ? "Windows98" : "Windows95";
        // Platform 1 keeps the build in the low 16 bits: 67766446 (0x040A08AE) becomes 2222.
        build &= 0xFFFFu;
    } else if (plataforma == 2) {
        if (maior <= 4)
            nome = "WindowsNT";
        else if (maior == 5 || maior == 6) {
            static const char* const nomes5[] = {"Windows 2000", "Windows XP", "Windows XP 64-Bit Edition"};
            static const char* const nomes6[] = {"Windows Vista", "Windows 7", "Windows 8", "Windows 8.1"};
            if (maior == 5 && menor >= 0 && menor <= 2)
                nome = nomes5[menor];
            else if (maior == 6 && menor >= 0 && menor <= 3)
                nome = nomes6[menor];
            else
                nome = "Windows (" + std::to_string(maior) + "." + std::to_string(menor) + ")";
        } else if (maior == 10 && menor == 0)
            nome = "Windows 10";
    } else {
        nome = "Windows";
        build = 0;
    }
    // The service pack shows only together with a build: 2, 5, 1, 2600 and "Service Pack 3" give
    // "Windows XP (Build 2600 Service Pack 3)".
    if (build != 0) {
        nome += " (Build " + std::to_string(build);
        if (!servicePack.empty())
            nome += " " + servicePack;
        nome += ")";
    }
    return nome;
}

std::string Windows_VersaoNome()
{
    return QSysInfo::prettyProductName().toStdString() + " (Build " + QSysInfo::kernelVersion().toStdString()
        + ")";
}

double Windows_MemoriaNaUnidade(double bytes, int unidade)
{
    if (unidade < 1 || unidade > 3)
        return bytes;
    for (int i = 0; i < unidade; ++i)
        bytes /= 1024.0;
    return bytes;
}

double Windows_MemoriaFisica(int tipo, int unidade)
{
    double bytes = LerMemInfo(tipo == 1 ? "MemAvailable" : "MemTotal");
    // LerMemInfo answers -1 for a value it did not find; callers see 0, not a negative amount.
    if (bytes < 0)
        bytes = 0;
    return Windows_MemoriaNaUnidade(bytes, unidade);
}

std::string Impressora_Padrao()
{
    if (g_impressoraLida)
        return g_impressoraPadrao;
    // Set before asking, so a missing or hanging lpstat is waited for once and not on every call.
    g_impressoraLida = true;
    // The print system's own answer: it weighs the user's choice (PRINTER, lpoptions) and the server's default.
    QProcess lpstat;
    lpstat.start("lpstat", {"-d"});
    if (lpstat.waitForStarted() && lpstat.waitForFinished(10000)) {
        const QString saida = QString::fromLocal8Bit(lpstat.readAllStandardOutput()).trimmed();
        // The printer name is what follows the first colon; a reply without one leaves the name
        // empty.
        const int p = saida.indexOf(':');
        if (p >= 0 && !saida.startsWith("no "))
            g_impressoraPadrao = saida.mid(p + 1).trimmed().toStdString();
    } else
        lpstat.kill();
    return g_impressoraPadrao;
}

bool Windows_AjustarInternet()
{
    // No per-user Internet settings to write on this system: the web layer picks the TLS versions itself.
    return false;
}

std::string Pasta_LogTemp()
{
    const std::string pasta = "C:\\Mervan\\Log\\Temp\\";
    Pasta_Criar(pasta, true, false, 5);
    return pasta;
}

// ---- station identity

void Rede_LerIpLocal()
{
    // Emptied first, so a station that has lost its network does not keep the old address.
    vRede_IpLocal.clear();
    for (const QNetworkInterface& i : AdaptadoresAtivos()) {
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback()) {
                vRede_IpLocal = e.ip().toString().toStdString();
                return;
            }
    }
}

std::string Rede_IpLocal()
{
    return vRede_IpLocal.empty() || vRede_IpLocal == "0.0.0.0" ? "?" : vRede_IpLocal;
}

std::string Rede_FormatarMac(const std::string& endereco)
{
    std::string hex;
    for (char c : endereco) {
        // Separators may stand anywhere or be left out, since only the digits count:
        // "00:1a:2b:3c:4d:5e" and "001a2b3c4d5e" both give "00-1A-2B-3C-4D-5E". The length test
        // below keeps each substr in range.
        if (std::isxdigit(static_cast<unsigned char>(c)))
            hex += c;
        else if (c != ':' && c != '-')
            return "";
    }
    hex = UpperCase(hex);
    if (hex.size() != 12 || hex == "000000000000")
        return "";
    std::string r;
    for (size_t i = 0; i < 12; i += 2) {
        if (i)
            r += '-';
        r += hex.substr(i, 2);
    }
    return r;
}

std::string Rede_EnderecoMac()
{
    for (const QNetworkInterface& i : AdaptadoresAtivos()) {
        // An adapter without a usable hardware address gives "" here and the search goes on to the
        // next one.
        const std::string mac = Rede_FormatarMac(i.hardwareAddress().toStdString());
        if (!mac.empty())
            return mac;
    }
    return "";
}

// ---- web addresses

bool Windows_AbrirUrl(const std::string& endereco)
{
    // The desktop's answer is dropped, so true does not mean that a browser opened.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(endereco)));
    return true;
}

std::string Url_Codificar(const std::string& texto)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(texto.size() * 3);
    // The bytes must be unsigned: c >> 4 then stays within 0 to 15 and indexes hex. The two bytes
    // C3 A7 of "ç" become %C3%A7, a space %20.
    for (unsigned char c : texto) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~')
            r += char(c);
        else {
            r += '%';
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r;
}

std::string Url_NomeArquivo(const std::string& texto)
{
    std::string s = texto;
    // The cuts run in this order, each on what the last one left: "D:\dados\nota=15.xml" becomes
    // "\dados\nota=15.xml", then "nota=15.xml", then "15.xml". A text that ends in a separator
    // gives "".
    for (char sep : {':', '/', '\\', '='}) {
        const size_t p = s.rfind(sep);
        if (p != std::string::npos)
            s.erase(0, p + 1);
    }
    return s;
}

bool Url_BaixarArquivo(const std::string& endereco, const std::string& arquivo)
{
    try {
        return Http_BaixarArquivo(endereco, arquivo);
    } catch (const std::exception&) {
        return false;
    }
}

bool Http_BaixarArquivo(const std::string& endereco, const std::string& arquivo)
{
    const web::ClienteHttp cliente;
    // The body is complete in memory before the file is touched, so a failed request leaves an
    // existing file as it was.
    const std::string corpo = cliente.Baixar(endereco);
    try {
        // Only the writing is wrapped, so that its message names the file; errors of the request
        // pass through unchanged.
        Arquivo_GravarInteiro(arquivo, corpo);
    } catch (const std::exception& e) {
        throw Exception("Não foi possível gravar o arquivo " + arquivo + ": " + e.what());
    }
    return true;
}

// ---- general

std::string Sql_TextoOuNull(const std::string& texto, const std::string& marcaNull)
{
    return texto == marcaNull ? "null" : Sql_Texto(texto);
}

std::string Sql_NumeroOuNull(double numero)
{
    // -1 is exact in a double, so the comparison is reliable. Zero is written as a number, and a
    // real -1 cannot be written through here.
    return numero == -1 ? "null" : Sql_Numero(numero);
}

} // namespace core
