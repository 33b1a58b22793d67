// bibliotecaWindows.h - the program's contact points with the operating system (clock, programs, network
// identity, memory, printer, downloads), plus IIf and the null-or-literal SQL builders.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <type_traits>

namespace core {

// Process-wide: the station's network address ("" or "0.0.0.0": none at hand). Rede_LerIpLocal fills it from
// the system; until then Rede_IpLocal answers "?".
extern std::string vRede_IpLocal;

// ---- operating system

// Sets the computer's clock to that day, keeping the time of day. Where the account may not set the clock
// the refusal is logged and the answer is false.
bool Windows_AjustarData(TDateTime data);

// Opens the folder in the desktop's file manager (the view and root flags have no meaning there); true when
// the file manager started.
bool Windows_AbrirExplorer(const std::string& pasta, bool visaoExplorer, bool raiz);

// Show modes the callers pass (the desktop decides how a started program shows itself).
inline constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3, SW_SHOW = 5;

// Runs a command line (program and arguments split as Windows splits them, no shell) and waits for it to end;
// its exit code, or -1 when it did not start, ended by a signal, or the line has 512 characters or more.
int Windows_ExecutarEsperar(const std::string& linhaComando, int modoExibicao);

// Starts a file and waits for it: a program runs with the parameters (split as a command line) in the folder;
// any other file is opened by the desktop's default application. True when it started; no message.
bool Windows_ShellExecutarEsperar(const std::string& arquivo, const std::string& parametros,
                                  const std::string& pasta, int modoExibicao);

// True while a process of that program name runs (case ignored, ".exe" optional); a path finds nothing.
bool Windows_ProcessoAtivo(const std::string& nomePrograma);

// Name of a Windows version by platform, version, build and service pack, as the About screen shows it.
std::string Windows_VersaoNomeDe(int plataforma, int maior, int menor, unsigned build,
                                 const std::string& servicePack);
// The name of this system with its build: the distribution's name and the kernel release.
std::string Windows_VersaoNome();

// Physical memory: tipo 0 total, 1 available; unidade 0 bytes, 1 KB, 2 MB, 3 GB (any other: bytes).
double Windows_MemoriaFisica(int tipo, int unidade);
// Bytes divided by 1024 once per unit step.
double Windows_MemoriaNaUnidade(double bytes, int unidade);

// The print system's default printer, read on the first call and kept for the run; "" when there is none.
std::string Impressora_Padrao();

// The per-user Internet settings of the other platform (protocols, off-line mode) do not exist here: TLS is
// chosen by the web layer. Nothing is written; false, as always.
bool Windows_AjustarInternet();

// "C:\Mervan\Log\Temp\", created with every missing level.
std::string Pasta_LogTemp();

// ---- station identity

// Reads the station's address from the system into vRede_IpLocal: the first IPv4 address of an interface
// that is up and not the loopback; "" when there is none.
void Rede_LerIpLocal();
// vRede_IpLocal, or "?" when it is empty or "0.0.0.0".
std::string Rede_IpLocal();
// The hardware address of the first network adapter that is up, not the loopback and has one:
// "AA-BB-CC-DD-EE-FF"; "" when none.
std::string Rede_EnderecoMac();
// A hardware address as the system writes it ("aa:bb:cc:dd:ee:ff") in the form above; "" when it is not six
// hexadecimal bytes or is all zeros.
std::string Rede_FormatarMac(const std::string& endereco);

// ---- web addresses

// Asks the desktop to open the address in the default browser; always true.
bool Windows_AbrirUrl(const std::string& endereco);

// Percent-encoding for a component of an address: the UTF-8 bytes of every character other than letters,
// digits and - . _ ~ become %XX (upper-case hex); line breaks are kept as %0D%0A.
std::string Url_Codificar(const std::string& texto);

// The last segment of an address or path: everything up to the last ":", then "/", then "\", then "=" cut.
std::string Url_NomeArquivo(const std::string& texto);

// Downloads the address into the file (a Windows path); true when the server answered 2xx and the file was
// written. Never raises.
bool Url_BaixarArquivo(const std::string& endereco, const std::string& arquivo);

// GET of the address into memory, then the whole body into the file; true. A request that got no answer
// (web::ESemResposta), an answer other than 2xx (web::EHttpStatus) or a file that cannot be written
// (Exception) raises to the caller.
bool Http_BaixarArquivo(const std::string& endereco, const std::string& arquivo);

// ---- general

// The chosen value (both are evaluated by the caller); the result has the common type of the two.
template <class A, class B>
constexpr std::common_type_t<std::decay_t<A>, std::decay_t<B>> IIf(bool condicao, A&& seVerdade, B&& seFalso)
{
    if (condicao)
        return std::forward<A>(seVerdade);
    return std::forward<B>(seFalso);
}

// "null" when the text equals the marker, else the text as an SQL literal.
std::string Sql_TextoOuNull(const std::string& texto, const std::string& marcaNull = "");
// "null" for -1, else the number as SQL text.
std::string Sql_NumeroOuNull(double numero);

} // namespace core
