// A 20-item CF-e sent to a SAT unit as a SAT station's closing sends it: the component's CF-e filled, its XML
// written, the unit's library called, the answer split, the returned CF-e decoded and read back into the component
// and kept in the month's folder. Beside it the bare library path: the same XML bytes handed to the same unit
// library loaded with dlopen, the answer split at its pipes, the CF-e decoded and parsed by the XML library. Both run
// the same number of sends on a fresh unit (the unit keeps every CF-e it issued); the ratio is printed at the end.
// A second pair: a 30-item sale's CF-e filled by the closing's builder in a new holder of the station (its recipient
// read from the database, shares, codes, payments) and sent, beside the bare send of the same 30-item XML.
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "fechamento/uFecharVendaSAT.h"
#include "shell/uLojaParametros.h"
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
constexpr int kItensVenda = 30;

using EnviarDadosVendaF = const char* (*)(int, const char*, const char*);

struct Contexto {
    std::string raiz;
    std::string xml;  // what the component sends, written once
    std::string xml30;  // the builder's 30-item CF-e, written once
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

// The closing's figures of a 30-item sale of weighed and unit lines with a discount and freight, paid in cash.
struct VendaDoBuilder {
    fechamento::TNFCeVenda venda;
    std::vector<fechamento::TNFCeItem> itens;
    std::vector<fechamento::TNFCeParcela> parcelas;
};

VendaDoBuilder VendaDe30()
{
    VendaDoBuilder v;
    Currency total;
    for (int i = 1; i <= kItensVenda; ++i) {
        fechamento::TNFCeItem it;
        it.CodProd = "A" + std::string(4 - std::to_string(i).size(), '0') + std::to_string(i);
        it.Numero = "001";
        it.CodBarra = "7891000315507";
        it.Descr = "PRODUTO DO BALCAO NUMERO " + std::to_string(i);
        it.Ncm = "96081000";
        it.SitTrib = "0102";
        it.Qtdade = i % 3 == 0 ? 0.125 * i : i % 3;
        it.Preco = Currency::DeFracao(199 + i * 110, 100);
        it.ProdIcm = 18;
        total += Currency::DeDouble(it.Qtdade * it.Preco.ToDouble());
        v.itens.push_back(it);
    }
    v.venda.Pedido = "B000000001";
    v.venda.Loja = "01";
    v.venda.Vendedor = "ANA";
    v.venda.Desconto = Currency(3);
    v.venda.Frete = Currency(2);
    v.venda.TotalLiquido = total + Currency(10);
    v.venda.VrPago = v.venda.TotalLiquido;
    v.parcelas.push_back({v.venda.TotalLiquido, EncodeDate(2026, 3, 14), "DINHEIRO", {}, {}, {}});
    return v;
}

// A new holder of the station per sale, as the closing makes it, filled by the builder and sent.
void Montada(benchmark::State& st, Contexto* c)
{
    UnidadeNova(*c);
    const VendaDoBuilder v = VendaDe30();
    for (auto _ : st) {
        fiscal::TAcbr_Sat s(nullptr, "01");
        if (!fechamento::SAT_Montar(s, v.venda, v.itens, v.parcelas)) {
            st.SkipWithError("the builder did not fill the CF-e");
            break;
        }
        s.fSat->EnviarDadosVenda(s.fSat->GerarXML(true));
        if (s.fSat->Resposta.codigoDeRetorno != 6000) {
            st.SkipWithError(("the unit refused: " + s.fSat->Resposta.RetornoStr).c_str());
            break;
        }
        benchmark::DoNotOptimize(s.fSat->CFe.ide.nCFe);
    }
}

void Direta(benchmark::State& st, Contexto* c, const std::string* xml)
{
    UnidadeNova(*c);
    int sessao = 100000;
    for (auto _ : st) {
        const std::vector<std::string> r = Campos(c->enviar(++sessao, kCodigo, xml->c_str()));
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
        benchmark::RegisterBenchmark("SatVenda20/Direta", Direta, &c, &c.xml)
            ->Iterations(kEnvios)
            ->Unit(benchmark::kMicrosecond);

        // The station of the builder: store 01 in the Simples Nacional over the same unit, test environment.
        shell::TConfigServer config;
        Bench_BancoCriar(pasta);
        Bench_EstacaoLigar(config, pasta);
        auto modulos = std::make_unique<Bench_Modulos>();
        shell::vLoja01_UF.at(1) = "SP";
        shell::vLoja01_CNPJ.at(1) = "12345678000195";
        shell::vLojaPar_RegimeTributario.at(1) = 1;
        shell::vCfg_SAT = true;
        shell::vCfg_SAT_Modelo = 1;
        shell::vCfg_SAT_NomeDLL = MERVAN_EMULADOR_SAT;
        shell::vCfg_SAT_CodAtivacao = kCodigo;
        shell::vCfg_SAT_SwHAssinatura = "assinatura-do-bench";
        shell::vCfg_NFeWebServ_TpAmb = 1;
        {
            const VendaDoBuilder v = VendaDe30();
            fiscal::TAcbr_Sat s(nullptr, "01");
            if (!fechamento::SAT_Montar(s, v.venda, v.itens, v.parcelas))
                throw std::runtime_error("the builder did not fill the 30-item CF-e");
            c.xml30 = s.fSat->GerarXML(true);
        }
        benchmark::RegisterBenchmark("SatVenda30/Montada", Montada, &c)
            ->Iterations(kEnvios)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("SatVenda30/Direta", Direta, &c, &c.xml30)
            ->Iterations(kEnvios)
            ->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare unit library (same program, same run, %d sends each on a fresh unit):\n",
                    kEnvios);
        relator.Razao("SatVenda20/Componente/iterations:200", "SatVenda20/Direta/iterations:200", 2);
        relator.Razao("SatVenda30/Montada/iterations:200", "SatVenda30/Direta/iterations:200", 2);
        dlclose(c.biblioteca);
    });
}
