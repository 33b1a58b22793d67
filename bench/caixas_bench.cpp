// Four tills of one store selling at once on the server database, beside one till alone: each till a driver
// process (caixa-motorista) closing a fixed list of sales through the quick closing's road, its NFC-e authorised
// by a fake tax authority on loopback (one per till, or the store's one for all), on a fresh store database for
// every run. Printed for each run and as the median over the rounds: sales per second of the four together and of
// the one alone, and the save's and the NFC-e's time per sale (median and 95th percentile) under load beside
// alone, with their ratio; the saves by how many other tills' saves were in progress when each started; a
// commit's bare cost on the server.
//
//     bench_caixas [--rodadas=<n>] [--vendas=<per till>] [--caixas=<tills at once>] [--limite=<s per run>]
//                  [--uma-autoridade]
//
// Needs the test server's variables (MERVAN_FB_SERVIDOR, MERVAN_FB_PASTA, the account); without them it says so
// and measures nothing.
#include "ProgramaDeBench.h"
#include "caixas/CaixasDeTeste.h"
#include "esquema/Esquema.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "plataforma/dados/ibc.h"
#include "shell/MestreDeTeste.h"
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <sched.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

double MsDesde(Relogio::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Relogio::now() - t0).count();
}

std::vector<std::string> Campos(const std::string& linha)
{
    std::vector<std::string> f;
    std::istringstream in(linha);
    for (std::string s; in >> s;)
        f.push_back(s);
    return f;
}

// The value after the field's name in a driver's line; empty when absent.
std::string Campo(const std::vector<std::string>& f, const char* nome)
{
    for (size_t i = 2; i + 1 < f.size(); ++i)
        if (f[i] == nome)
            return f[i + 1];
    return "";
}

double Mediana(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Nearest rank.
double Percentil95(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t k = size_t(std::ceil(0.95 * double(v.size())));
    return v[std::max<size_t>(k, 1) - 1];
}

// The drivers' output files read as they grow, every line stamped with the moment it was seen (ms after the
// run's start): the drivers write each line at once, so the stamp is its moment to a millisecond.
class Vigia {
public:
    struct Linha {
        int Caixa = 0;
        double Ms = 0;
        std::vector<std::string> Campos;
    };

    Vigia(std::vector<std::string> pArquivos, Relogio::time_point pInicio)
        : m_arquivos(std::move(pArquivos)), m_fd(m_arquivos.size(), -1), m_resto(m_arquivos.size()), m_inicio(pInicio)
    {
        m_fio = std::thread([this] {
            while (!m_parar) {
                Ler();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            Ler();
        });
    }
    ~Vigia()
    {
        Parar();
        for (int fd : m_fd)
            if (fd >= 0)
                ::close(fd);
    }
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

    // One last read, then no more.
    void Parar()
    {
        m_parar = true;
        if (m_fio.joinable())
            m_fio.join();
    }
    const std::vector<Linha>& Linhas() const { return m_linhas; }

private:
    void Ler()
    {
        for (size_t i = 0; i < m_arquivos.size(); ++i) {
            if (m_fd[i] < 0 && (m_fd[i] = ::open(m_arquivos[i].c_str(), O_RDONLY)) < 0)
                continue;
            char buf[8192];
            for (ssize_t n; (n = ::read(m_fd[i], buf, sizeof buf)) > 0;)
                m_resto[i].append(buf, size_t(n));
            const double agora = MsDesde(m_inicio);
            for (size_t fim; (fim = m_resto[i].find('\n')) != std::string::npos;) {
                m_linhas.push_back({int(i), agora, Campos(m_resto[i].substr(0, fim))});
                m_resto[i].erase(0, fim + 1);
            }
        }
    }

    std::vector<std::string> m_arquivos;
    std::vector<int> m_fd;
    std::vector<std::string> m_resto;
    Relogio::time_point m_inicio;
    std::vector<Linha> m_linhas;
    std::atomic<bool> m_parar{false};
    std::thread m_fio;
};

// The bare cost of one commit on the server: one row updated and committed on the store's database, pVezes
// times, the median in ms (the server's disk flush is most of it).
double CommitMs(CaixasDeTeste::Loja& loja, int pVezes = 30)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, loja.Banco().Caminho(), {loja.Banco().Usuario(), loja.Banco().Senha()});
    std::vector<double> ms;
    for (int i = 0; i < pVezes; ++i) {
        const auto t0 = Relogio::now();
        c.ExecSQL("update PARAM01 set CONTA = CONTA");
        ms.push_back(MsDesde(t0));
    }
    c.Disconnect();
    return Mediana(ms);
}

// The last lines of a till's own log (its folder goes with the store).
std::string FimDoLog(const CaixasDeTeste::Caixa& c)
{
    std::ifstream in(c.Raiz + "/motorista.log");
    std::stringstream texto;
    texto << in.rdbuf();
    const std::string s = texto.str();
    return s.size() > 2000 ? s.substr(s.size() - 2000) : s;
}

// One run: pCaixas tills at once on a fresh store, pVendas sales each.
struct Medida {
    int Caixas = 0;
    int Gravadas = 0, Desistencias = 0, RepetidasOk = 0;
    long Conflitos = 0;
    double Segundos = 0;     // from the first sale's save started to the last sale's end
    double SalvandoJuntos = 0;  // mean saves in progress at once over that window
    std::vector<double> Gravar, NFCe;  // ms per sale: the save that landed, the NFC-e
    std::vector<double> Espera;        // ms per sale from the first OK to saved, presses that failed included
    // The saves by how many other tills' saves were in progress when each started (0 ... tills - 1), in ms.
    std::vector<std::vector<double>> GravarAtras;
    double Carga = 0;  // the machine's load average at the start

    double PorSegundo() const { return Segundos > 0 ? Gravadas / Segundos : 0; }
};

// A tax authority of a till's own, answering as the store's does: the fake serves one request at a time, where the
// real one serves every till at once. Its address and certificate go after the store's on the driver's line.
struct AutoridadeDoCaixa {
    AutoridadeFiscalFalsa Servico{0, false};
    std::vector<std::string> Argumentos;

    AutoridadeDoCaixa()
    {
        Servico.ResponderStatus();
        Servico.ResponderAutorizacao(100);
        Servico.ResponderConsulta(100);
        Argumentos = {"--autoridade", Servico.Url(""), "--autoridade-ca", Servico.Certificado()};
    }
};

Medida Rodar(int pCaixas, int pVendas, int pLimite, bool pUmaAutoridade)
{
    auto loja = CaixasDeTeste::Loja::NoServidor(pCaixas);
    if (!loja)
        throw std::runtime_error("no server (MERVAN_FB_SERVIDOR)");
    std::vector<CaixasDeTeste::Caixa> caixas;
    std::vector<std::unique_ptr<AutoridadeDoCaixa>> autoridades;
    std::vector<std::string> saidas;
    for (int e = 1; e <= pCaixas; ++e) {
        caixas.push_back(loja->Preparar(e, CaixasDeTeste::Vendas(e, pVendas)));
        saidas.push_back(caixas.back().ArquivoSaida);
        if (!pUmaAutoridade)
            autoridades.push_back(std::make_unique<AutoridadeDoCaixa>());
    }
    Medida m;
    m.Caixas = pCaixas;
    double cargas[1] = {0};
    if (getloadavg(cargas, 1) == 1)
        m.Carga = cargas[0];

    const auto inicio = Relogio::now();
    Vigia vigia(saidas, inicio);
    std::vector<CaixasDeTeste::Caixa*> ponteiros;
    for (auto& c : caixas) {
        loja->Iniciar(c, pUmaAutoridade ? std::vector<std::string>{} : autoridades[ponteiros.size()]->Argumentos);
        if (c.Pid <= 0)
            throw std::runtime_error("the driver could not be started");
        ponteiros.push_back(&c);
    }
    const bool terminaram = loja->Esperar(ponteiros, pLimite);
    vigia.Parar();
    if (!terminaram)
        throw std::runtime_error("a till was still selling after " + std::to_string(pLimite) + " s");
    for (const auto& c : caixas)
        if (!WIFEXITED(c.Status) || WEXITSTATUS(c.Status) != 0 || c.Lida.Fim < 0)
            throw std::runtime_error("till " + std::to_string(c.Estacao) + " ended badly:\n" + FimDoLog(c));

    // Each sale's moments as seen, by till and sale id.
    std::map<std::pair<int, std::string>, double> inicioVisto, gravadaVista;
    double primeiro = -1, ultimo = 0;
    struct Salvando {
        int Caixa;
        double De, Ate, Ms;
    };
    std::vector<Salvando> salvando;
    for (const Vigia::Linha& l : vigia.Linhas()) {
        if (l.Campos.size() < 2)
            continue;
        const std::string& ev = l.Campos[0];
        const auto chave = std::make_pair(l.Caixa, l.Campos[1]);
        if (ev == "INICIO") {
            inicioVisto[chave] = l.Ms;
            if (primeiro < 0)
                primeiro = l.Ms;
        } else if (ev == "GRAVADA") {
            gravadaVista[chave] = l.Ms;
            const std::string espera = Campo(l.Campos, "ESPERA");
            m.Espera.push_back(espera.empty() ? std::atof(Campo(l.Campos, "MS").c_str()) : std::atof(espera.c_str()));
            if (inicioVisto.count(chave))
                salvando.push_back({l.Caixa, inicioVisto[chave], l.Ms, std::atof(Campo(l.Campos, "MS").c_str())});
            ultimo = std::max(ultimo, l.Ms);
        } else if (ev == "NFCE") {
            const std::string ms = Campo(l.Campos, "MS");
            if (!ms.empty())
                m.NFCe.push_back(std::atof(ms.c_str()));
            else if (gravadaVista.count(chave))
                m.NFCe.push_back(l.Ms - gravadaVista[chave]);
            ultimo = std::max(ultimo, l.Ms);
        } else if (ev == "DESISTIU")
            ultimo = std::max(ultimo, l.Ms);
    }
    m.Segundos = primeiro >= 0 ? (ultimo - primeiro) / 1000 : 0;
    double somaSalvando = 0;
    m.GravarAtras.resize(size_t(pCaixas));
    for (const Salvando& a : salvando) {
        somaSalvando += a.Ate - a.De;
        size_t atras = 0;
        for (const Salvando& b : salvando)
            if (b.Caixa != a.Caixa && b.De < a.De && a.De < b.Ate)
                ++atras;
        m.GravarAtras[std::min(atras, m.GravarAtras.size() - 1)].push_back(a.Ms);
    }
    m.SalvandoJuntos = ultimo > primeiro ? somaSalvando / (ultimo - primeiro) : 0;
    for (const auto& c : caixas) {
        m.Desistencias += int(c.Lida.Desistencias.size());
        for (const auto& [id, g] : c.Lida.Gravadas) {
            ++m.Gravadas;
            m.Gravar.push_back(double(g.Ms));
            m.Conflitos += g.Conflitos;
            if (g.Tentativas > 1)
                ++m.RepetidasOk;
        }
    }
    if (m.Gravadas == 0)
        throw std::runtime_error("no sale saved:\n" + FimDoLog(caixas.front()));
    return m;
}

void Imprimir(int pRodada, const Medida& m)
{
    std::printf("round %d, %d till%s: %3d sales in %7.2f s = %6.2f sales/s | save %7.1f ms (p95 %7.1f) | NFC-e %7.1f "
                "ms (p95 %7.1f) | saves at once %.2f | held rows asked again %ld, saved on a later OK %d, given up %d "
                "| load %.1f\n",
                pRodada, m.Caixas, m.Caixas > 1 ? "s" : " ", m.Gravadas, m.Segundos, m.PorSegundo(),
                Mediana(m.Gravar), Percentil95(m.Gravar), Mediana(m.NFCe), Percentil95(m.NFCe), m.SalvandoJuntos,
                m.Conflitos, m.RepetidasOk, m.Desistencias, m.Carga);
    if (m.Caixas > 1) {
        std::printf("    saves by other tills' saves in progress at their start:");
        for (size_t i = 0; i < m.GravarAtras.size(); ++i)
            std::printf(" %zu: %zu (median %.1f ms)", i, m.GravarAtras[i].size(), Mediana(m.GravarAtras[i]));
        std::printf("\n");
    }
    std::fflush(stdout);
}

void Razao(const char* pNome, double pCarga, double pSozinho, const char* pUnidade, double pMeta)
{
    std::printf("%-40s %9.2f %-5s / alone %9.2f %-5s = %5.2f x", pNome, pCarga, pUnidade, pSozinho, pUnidade,
                pSozinho > 0 ? pCarga / pSozinho : NAN);
    if (pMeta > 0)
        std::printf(" (goal <= %.0f x)", pMeta);
    std::printf("\n");
}

int Opcao(int argc, char** argv, const std::string& nome, int padrao)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--" + nome + "=", 0) == 0)
            return std::max(1, std::atoi(argv[i] + nome.size() + 3));
    return padrao;
}

int Nucleos()
{
    cpu_set_t s;
    CPU_ZERO(&s);
    return sched_getaffinity(0, sizeof s, &s) == 0 ? CPU_COUNT(&s) : int(sysconf(_SC_NPROCESSORS_ONLN));
}

} // namespace

int main(int argc, char** argv)
{
    const int rodadas = Opcao(argc, argv, "rodadas", 3);
    const int vendas = Opcao(argc, argv, "vendas", 50);
    const int quantos = Opcao(argc, argv, "caixas", 4);
    const int limite = Opcao(argc, argv, "limite", 300);
    // --uma-autoridade: every till on the store's one fake authority, which answers them in turn.
    bool umaAutoridade = false;
    for (int i = 1; i < argc; ++i)
        umaAutoridade = umaAutoridade || std::string(argv[i]) == "--uma-autoridade";
    const char* servidor = std::getenv("MERVAN_FB_SERVIDOR");
    const char* pasta = std::getenv("MERVAN_FB_PASTA");
    if (!servidor || !*servidor || !pasta || !*pasta) {
        std::printf("bench_caixas: no test server (MERVAN_FB_SERVIDOR and MERVAN_FB_PASTA unset): nothing measured\n");
        return 0;
    }
    return Bench_Programa(argc, argv, "bench_caixas", [&](const char*) {
        std::printf("bench_caixas: %d rounds of 1 till alone and of %d tills at once, %d sales each, on %s; %d cores "
                    "for the drivers\n",
                    rodadas, quantos, vendas, servidor, Nucleos());
        std::printf("%s\n", umaAutoridade ? "the tills share the store's fake tax authority (one request at a time)"
                                           : "each till has a fake tax authority of its own");
        {
            auto loja = CaixasDeTeste::Loja::NoServidor(1);
            const auto versao = Banco_Linhas(loja->Banco().Caminho(),
                                             "select rdb$get_context('SYSTEM', 'ENGINE_VERSION') from rdb$database",
                                             {loja->Banco().Usuario(), loja->Banco().Senha()});
            std::printf("server %s; one row updated and committed: %.2f ms (median of 30)\n\n",
                        versao.empty() ? "?" : versao[0].c_str(), CommitMs(*loja));
        }
        std::vector<Medida> sos, juntos;
        for (int r = 1; r <= rodadas; ++r) {
            // Alone first in odd rounds, the tills together first in even ones.
            for (int vez = 0; vez < 2; ++vez) {
                const bool sozinho = (vez == 0) == (r % 2 == 1);
                Medida m = Rodar(sozinho ? 1 : quantos, vendas, limite, umaAutoridade);
                Imprimir(r, m);
                (sozinho ? sos : juntos).push_back(std::move(m));
            }
        }
        const auto mediana = [](const std::vector<Medida>& ms, auto f) {
            std::vector<double> v;
            for (const Medida& m : ms)
                v.push_back(f(m));
            return Mediana(v);
        };
        const auto porSegundo = [](const Medida& m) { return m.PorSegundo(); };
        const auto gravar = [](const Medida& m) { return Mediana(m.Gravar); };
        const auto gravar95 = [](const Medida& m) { return Percentil95(m.Gravar); };
        const auto nfce = [](const Medida& m) { return Mediana(m.NFCe); };
        const auto nfce95 = [](const Medida& m) { return Percentil95(m.NFCe); };
        std::printf("\nMedians of %d rounds (%d tills at once beside 1 alone):\n", rodadas, quantos);
        Razao("sales per second, all tills", mediana(juntos, porSegundo), mediana(sos, porSegundo), "/s", 0);
        std::printf("%-40s %9.2f /s\n", "sales per second, per till at once", mediana(juntos, porSegundo) / quantos);
        Razao("save per sale, median", mediana(juntos, gravar), mediana(sos, gravar), "ms", 2);
        Razao("save per sale, 95th percentile", mediana(juntos, gravar95), mediana(sos, gravar95), "ms", 0);
        if (std::any_of(juntos.begin(), juntos.end(), [](const Medida& m) { return m.RepetidasOk > 0; })) {
            Razao("first OK to saved, median", mediana(juntos, [](const Medida& m) { return Mediana(m.Espera); }),
                  mediana(sos, [](const Medida& m) { return Mediana(m.Espera); }), "ms", 0);
            Razao("first OK to saved, 95th percentile",
                  mediana(juntos, [](const Medida& m) { return Percentil95(m.Espera); }),
                  mediana(sos, [](const Medida& m) { return Percentil95(m.Espera); }), "ms", 0);
        }
        std::printf("%-40s %9.0f per run of %d sales (each asked again after a pause)\n", "held rows asked again, tills at once",
                    mediana(juntos, [](const Medida& m) { return double(m.Conflitos); }), quantos * vendas);
        for (size_t i = 0; i < size_t(quantos); ++i) {
            const std::string nome = "save behind " + std::to_string(i) + " other save" + (i == 1 ? "" : "s") +
                                     ", median";
            const auto atras = [i](const Medida& m) { return Mediana(m.GravarAtras[i]); };
            const auto quantas = [i](const Medida& m) { return double(m.GravarAtras[i].size()); };
            std::printf("%-40s %9.2f ms (%.0f per run)\n", nome.c_str(), mediana(juntos, atras),
                        mediana(juntos, quantas));
        }
        Razao("NFC-e per sale, median", mediana(juntos, nfce), mediana(sos, nfce), "ms", 0);
        Razao("NFC-e per sale, 95th percentile", mediana(juntos, nfce95), mediana(sos, nfce95), "ms", 0);
    });
}
