// A 20-item CF-e sent to a SAT unit as a SAT station's closing sends it: the component's CF-e filled, its XML
// written, the unit's library called, the answer split, the returned CF-e decoded and read back into the component
// and kept in the month's folder. Beside it the bare library path: the same XML bytes handed to the same unit
// library loaded with dlopen, the answer split at its pipes, the CF-e decoded and parsed by the XML library. Both run
// the same number of sends on a fresh unit (the unit keeps every CF-e it issued); the ratio is printed at the end.
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "plataforma/dispositivos/Sat.h"
#include "plataforma/sistema/Base64.h"
#include "plataforma/sistema/Currency.h"
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <pugixml.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const kCodigo = "codigo-do-bench";
constexpr int kEnvios = 200;  // the runs are named after it: ".../iterations:200"

using EnviarDadosVendaF = const char* (*)(int, const char*, const char*);

struct Contexto {
    std::string raiz;
    std::string xml;  // what the component sends, written once
    void* biblioteca = nullptr;
    EnviarDadosVendaF enviar = nullptr;
};

void Configurar(TACBrSAT& s)
{
    s.Modelo = satDinamico_cdecl;
    s.NomeDLL = MERVAN_EMULADOR_SAT;
    s.OnGetcodigoDeAtivacao = [](std::string& v) { v = kCodigo; };
    s.OnGetsignAC = [](std::string& v) { v = "assinatura-do-bench"; };
    s.Config.ide_CNPJ = "00000000000000";
    s.Config.ide_numeroCaixa = 1;
    s.Config.emit_CNPJ = "11111111111111";
    s.Config.emit_IE = "111111111111";
    s.ConfigArquivos.SalvarCFe = true;
    s.ConfigArquivos.SepararPorCNPJ = s.ConfigArquivos.SepararPorMes = true;
    s.Inicializar();
}

// The sale as the closing fills it: 20 lines, cash and a card.
void Preencher(TACBrSAT& s)
{
    s.InicializaCFe();
    for (int i = 1; i <= 20; ++i) {
        dfe::TCFeDet d;
        d.nItem = i;
        d.prod.cProd = "A" + std::string(4 - std::to_string(i).size(), '0') + std::to_string(i);
        d.prod.xProd = "PRODUTO DO BALCAO NUMERO " + std::to_string(i);
        d.prod.CFOP = "5102";
        d.prod.uCom = "UN";
        d.prod.qCom = i % 3 + 1;
        d.prod.vUnCom = Currency::DeFracao(199 + i * 110, 100);
        d.prod.indRegra = "A";
        if (i % 5 == 0)
            d.prod.vDesc = Currency::DeFracao(50, 100);
        d.imposto.ICMS_CSOSN = "102";
        s.CFe.Det.push_back(d);
    }
    s.CFe.Pagto.MP.push_back({dfe::mpDinheiro, Currency(100), ""});
    s.CFe.Pagto.MP.push_back({dfe::mpCartaodeCredito, Currency(400), "004"});
}

// A fresh unit: its state file removed.
void UnidadeNova(const Contexto& c)
{
    std::filesystem::remove_all(c.raiz + "/EmuladorSat");
}

void Componente(benchmark::State& st, Contexto* c)
{
    UnidadeNova(*c);
    TACBrSAT s;
    Configurar(s);
    for (auto _ : st) {
        Preencher(s);
        s.EnviarDadosVenda();
        if (s.Resposta.codigoDeRetorno != 6000) {
            st.SkipWithError(("the unit refused: " + s.Resposta.RetornoStr).c_str());
            break;
        }
        benchmark::DoNotOptimize(s.CFe.ide.nCFe);
    }
}

std::vector<std::string> Campos(const std::string& r)
{
    std::vector<std::string> v;
    size_t i = 0;
    for (size_t j; (j = r.find('|', i)) != std::string::npos; i = j + 1)
        v.push_back(r.substr(i, j - i));
    v.push_back(r.substr(i));
    return v;
}

void Direta(benchmark::State& st, Contexto* c)
{
    UnidadeNova(*c);
    int sessao = 100000;
    for (auto _ : st) {
        const std::vector<std::string> r = Campos(c->enviar(++sessao, kCodigo, c->xml.c_str()));
        std::string doc;
        if (r.size() < 7 || r[1] != "06000" || !Base64DecodificarTolerante(r[6], doc)) {
            st.SkipWithError(("the unit refused the bare send: " + (r.size() > 3 ? r[1] + " " + r[3] : std::string())).c_str());
            break;
        }
        pugi::xml_document d;
        d.load_buffer(doc.data(), doc.size());
        benchmark::DoNotOptimize(d.child("CFe").child("infCFe").child("ide").child("nCFe").text().as_int());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_sat", [](const char* pasta) {
        Contexto c;
        c.raiz = std::string(pasta) + "/raiz";
        std::filesystem::create_directories(c.raiz);
        setenv("MERVAN_HOME", c.raiz.c_str(), 1);
        {
            TACBrSAT s;
            Configurar(s);
            Preencher(s);
            c.xml = s.GerarXML(true);
        }
        c.biblioteca = dlopen(MERVAN_EMULADOR_SAT, RTLD_NOW);
        if (!c.biblioteca)
            throw std::runtime_error("the unit's library was not loaded");
        c.enviar = reinterpret_cast<EnviarDadosVendaF>(dlsym(c.biblioteca, "EnviarDadosVenda"));
        if (!c.enviar)
            throw std::runtime_error("the unit's library has no EnviarDadosVenda");

        benchmark::RegisterBenchmark("SatVenda20/Componente", Componente, &c)
            ->Iterations(kEnvios)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("SatVenda20/Direta", Direta, &c)
            ->Iterations(kEnvios)
            ->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare unit library (same program, same run, %d sends each on a fresh unit):\n",
                    kEnvios);
        relator.Razao("SatVenda20/Componente/iterations:200", "SatVenda20/Direta/iterations:200", 2);
        dlclose(c.biblioteca);
    });
}
