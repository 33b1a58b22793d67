// The NFC-e of a quick-closed 20-item sale: the quick closing's builder fills the document (store and customer
// read, the items' pass with each item's taxes written back to its MOVI01 row, totals, payments, notes) and the
// component writes and signs its XML, beside the bare signature library signing the same bytes with the same key
// in the same program. The schema check and the identity of the two signatures are made once, outside the timing.
// As at the till, the document is built inside the document's step of the sale transaction: the figures written
// back join it and are committed with the stored document, by the store's commit, which is outside the measure
// (made here after each document and timed apart).
#include "core/bibliotecaPerguntas.h"
#include "AssinaturaDireta.h"
#include "EstacaoDeBench.h"
#include "NFCeDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "VendaDireta.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaRapidoNFCe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/ComponenteNFe.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The document road tells the user through the screen's boxes, as on the till; the bench's sales raise none.
core::TPerguntasCaixas perguntas;

constexpr int kItens = 20;
constexpr const char* kSenha = "senha-do-bench-rapido";

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    for (int i = 0; i < kItens; ++i) {
        const std::string cod = Bench_CodigoDoCatalogo(i);
        c.ExecSQL("insert into PROD01 (CODPROD, DESCR, NCM, SIT_TRIB, PRODICM, ICMI) values ('" + cod +
                  "', 'PRODUTO', '96081000', '0102', 18, 12)");
        c.ExecSQL("insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('" + cod + "', '001', 1000000, 1000000)");
    }
    Bench_NFCeCadastros(c);
    c.Disconnect();
}

struct Cenario {
    fechamento::TNFCeRapidoVenda venda;
    std::vector<fechamento::TNFCeItem> itens;
    std::vector<fechamento::TNFCeParcela> parcelas;
    dfe::TComponenteNFe componente;
    xmlSecKeyPtr chave = nullptr;
    std::string rascunho;  // the component's bytes before its signature
    int numero = 1000;
    // What saves a sale: each timed document can be built for a sale of its own, saved outside the timing.
    fechamento::TFecharVendaCabecalho cabecalho;
    std::vector<fechamento::TFecharVendaItem> gravar;
    std::vector<fechamento::TFecharVendaParcela> parcelasGravar;
    bool novaVenda = false;
    std::chrono::steady_clock::duration montagem{};  // the builder's share of the combined loop
    double montagemCpu = 0;                          // and its CPU, in us
    double confirmacao = 0;                          // the document step's commits, in us
};

// The document's step of the sale transaction, opened before the builder as the closing opens it, and its commit
// (the store's, at the till) made outside the timing.
class PassoDoDocumento {
public:
    void Confirmar(Cenario& c)
    {
        const auto i = std::chrono::steady_clock::now();
        m_passo.Confirmar();
        c.confirmacao += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - i).count();
    }

private:
    core::TTransacaoEscopo m_passo{shell::DMMaster->IBCTransaction_Venda, core::Retendo};
};

double CpuDaThread()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The builder and the component's signature of the filled document.
bool MontarEAssinar(Cenario& c)
{
    dfe::TNFe n;
    const double cpu = CpuDaThread();
    const auto inicio = std::chrono::steady_clock::now();
    if (!fechamento::FecharVendaRapido_NFCeMontar(shell::DMMaster->IBCTransaction_Venda, c.venda, c.itens, c.parcelas,
                                                  std::to_string(++c.numero), n, perguntas))
        return false;
    c.montagem += std::chrono::steady_clock::now() - inicio;
    c.montagemCpu += CpuDaThread() - cpu;
    c.componente.NotasFiscais.Clear();
    c.componente.NotasFiscais.Add().NFe = std::move(n);
    c.componente.NotasFiscais.Assinar();
    return true;
}

// A sale saved as the cashier closes it; its order goes on the scenario.
void VendaGravar(Cenario& c)
{
    const auto r = fechamento::FecharVenda_Gravar(shell::DMMaster->IBCTransaction_Venda, c.cabecalho, c.gravar,
                                                  c.parcelasGravar);
    if (!r.Gravada)
        throw std::runtime_error("the sale was not saved: " + r.Mensagem);
    c.venda.Venda.Pedido = r.Pedido;
}

void Camada(benchmark::State& st, Cenario* c)
{
    for (auto _ : st) {
        if (c->novaVenda) {
            st.PauseTiming();
            VendaGravar(*c);
            st.ResumeTiming();
        }
        st.PauseTiming();
        PassoDoDocumento passo;
        st.ResumeTiming();
        if (!MontarEAssinar(*c)) {
            st.SkipWithError("the document was not built");
            return;
        }
        benchmark::DoNotOptimize(c->componente.NotasFiscais[0].XMLAssinado.data());
        st.PauseTiming();
        passo.Confirmar(*c);
        st.ResumeTiming();
    }
    st.counters["Montar_us"] = benchmark::Counter(
        double(std::chrono::duration_cast<std::chrono::microseconds>(c->montagem).count()),
        benchmark::Counter::kAvgIterations);
    c->montagem = {};
}

// The parts of the first: the builder alone, and the component's writing and signature of a built document.
void SoMontar(benchmark::State& st, Cenario* c)
{
    for (auto _ : st) {
        st.PauseTiming();
        PassoDoDocumento passo;
        st.ResumeTiming();
        dfe::TNFe n;
        if (!fechamento::FecharVendaRapido_NFCeMontar(shell::DMMaster->IBCTransaction_Venda, c->venda, c->itens,
                                                      c->parcelas, std::to_string(++c->numero), n, perguntas)) {
            st.SkipWithError("the document was not built");
            return;
        }
        benchmark::DoNotOptimize(n.det.data());
        st.PauseTiming();
        passo.Confirmar(*c);
        st.ResumeTiming();
    }
}

void SoAssinar(benchmark::State& st, Cenario* c)
{
    const dfe::TNFe n = c->componente.NotasFiscais[0].NFe;
    for (auto _ : st) {
        c->componente.NotasFiscais.Clear();
        dfe::TNFe copia = n;
        copia.Id.clear();
        c->componente.NotasFiscais.Add().NFe = copia;
        c->componente.NotasFiscais.Assinar();
        benchmark::DoNotOptimize(c->componente.NotasFiscais[0].XMLAssinado.data());
    }
}

// Pairs in one loop, so both sides see the same machine state: each iteration one document built and signed by the
// layer, and the latest draft signed by the bare library, which goes first every other iteration (then it signs the
// draft of the iteration before). Each bare signature must equal the component's of the same draft. The bare side
// signs on a copy of its key, or (copiar false) on the key itself.
struct Pares {
    double camada = 0, direta = 0, montar = 0, montarCpu = 0, confirmar = 0;
    std::vector<double> razoes;
};
std::map<bool, Pares> g_pares;

void Pareado(benchmark::State& st, Cenario* c, bool copiar)
{
    using relogio = std::chrono::steady_clock;
    const auto us = [](relogio::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    Pares p;
    std::string rascunho = c->componente.NotasFiscais[0].XMLOriginal;
    std::string daCamada = Assinatura(c->componente.NotasFiscais[0].XMLAssinado);
    bool diretaPrimeiro = false;
    for (auto _ : st) {
        std::string direta;
        double tDireta = 0, tCamada = 0;
        const auto assinarDireto = [&] {
            const auto i = relogio::now();
            direta = AssinarDireto(rascunho, c->chave, copiar);
            tDireta = us(relogio::now() - i);
        };
        if (diretaPrimeiro)
            assinarDireto();
        const auto montagem = c->montagem;
        const double cpu = c->montagemCpu;
        PassoDoDocumento passo;
        const auto i = relogio::now();
        const bool ok = MontarEAssinar(*c);
        tCamada = us(relogio::now() - i);
        if (!ok) {
            st.SkipWithError("the document was not built");
            return;
        }
        st.PauseTiming();
        const double confirmacao = c->confirmacao;
        passo.Confirmar(*c);
        p.confirmar += c->confirmacao - confirmacao;
        if (diretaPrimeiro && Assinatura(direta) != daCamada) {
            st.SkipWithError("the two signatures differ");
            return;
        }
        p.montar += us(c->montagem - montagem);
        p.montarCpu += c->montagemCpu - cpu;
        rascunho = c->componente.NotasFiscais[0].XMLOriginal;
        daCamada = Assinatura(c->componente.NotasFiscais[0].XMLAssinado);
        st.ResumeTiming();
        if (!diretaPrimeiro) {
            assinarDireto();
            st.PauseTiming();
            if (Assinatura(direta) != daCamada) {
                st.SkipWithError("the two signatures differ");
                return;
            }
            st.ResumeTiming();
        }
        p.camada += tCamada;
        p.direta += tDireta;
        p.razoes.push_back(tCamada / tDireta);
        diretaPrimeiro = !diretaPrimeiro;
    }
    const double n = double(p.razoes.size());
    st.counters["Camada_us"] = p.camada / n;
    st.counters["Direta_us"] = p.direta / n;
    st.counters["Montar_us"] = p.montar / n;
    g_pares[copiar] = std::move(p);
}

void Direto(benchmark::State& st, Cenario* c)
{
    for (auto _ : st) {
        std::string r = AssinarDireto(c->rascunho, c->chave);
        benchmark::DoNotOptimize(r.data());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_fechamento_rapido_nfce", [](const char* pasta) {
        CertificadoA1Falso certificado(pasta, kSenha, "12345678000195", 90L * 86400, true);
        const std::string arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vLoja01_UF.at(1) = "SP";
        shell::vLojaPar_RegimeTributario.at(1) = 3;
        shell::vLojaMod_frmEncomendas = false;
        shell::vCfg_NFeWebServ_TpAmb = 1;
        Bench_Modulos modulos;

        Cenario c;
        // The sale saved: 20 weighed items (three decimals of quantity, four of price), paid in cash with change.
        std::vector<fechamento::TFecharVendaItem> gravar(kItens);
        Currency total;
        for (int i = 0; i < kItens; ++i) {
            auto& g = gravar[size_t(i)];
            g.CodProd = Bench_CodigoDoCatalogo(i);
            g.Numero = "001";
            g.Qtdade = Currency::Ler("1,235");
            g.Preco = g.Venda = Currency::Ler("8,1234");
            g.Total = Currency::DeDouble(core::MultiplicaArredondando(2, g.Qtdade.ToDouble(), g.Preco.ToDouble()));
            g.Cst = "0102";
            g.ProdIcm = 18;
            g.Icmi = 12;
            total += g.Total;
            fechamento::TNFCeItem d;
            d.NroItem = i + 1;
            d.CodProd = g.CodProd;
            d.Numero = "001";
            d.Descr = "PRODUTO " + g.CodProd;
            d.Ncm = "96081000";
            d.SitTrib = "0102";
            d.Qtdade = g.Qtdade.ToDouble();
            d.Preco = d.PrecoBruto = g.Preco;
            d.PrecoTotal = g.Total;
            d.ProdIcm = 18;
            d.Icmi = 12;
            c.itens.push_back(d);
        }
        fechamento::TFecharVendaCabecalho cab = Bench_CabecalhoDeVenda(kItens);
        cab.Bruto = cab.Liquido = total;
        cab.Troco = Currency(5);
        c.cabecalho = cab;
        c.gravar = gravar;
        c.parcelasGravar = fechamento::ParcelasDaCondicao(total, 1, {}, shell::vDataHoje, "1", "DINHEIRO", 1);
        VendaGravar(c);
        fechamento::TNFCeVenda& v = c.venda.Venda;
        v.Loja = "01";
        v.CodClie = "000123";
        v.Vendedor = "CAIXA";
        v.VrPago = total + Currency(5);
        v.Troco = Currency(5);
        v.TotalLiquido = total;
        v.CpfIncluir = [](const std::string&, Currency) { return true; };
        c.venda.TotalDaQtLnSoNormal = kItens;
        c.venda.TotalDoCupom = c.venda.TotalDoCupomSoNormal = total;
        c.parcelas = {{total + Currency(5), shell::vDataHoje, "DINHEIRO", "", "", ""}};

        Bench_NFCeConfigurar(c.componente.Configuracoes, certificado.Bytes(), kSenha);

        // Once outside the timing: built, signed, valid by the schema; the bare library's signature of the same
        // bytes with the same key is the same.
        if (!MontarEAssinar(c))
            throw std::runtime_error("the document was not built");
        c.componente.NotasFiscais.Validar();
        const std::string nota = dfe::NFe_TotaisConferir(c.componente.NotasFiscais[0].NFe);
        if (!nota.empty())
            throw std::runtime_error("the totals disagree: " + nota);
        c.rascunho = c.componente.NotasFiscais[0].XMLOriginal;
        const std::string daCamada = c.componente.NotasFiscais[0].XMLAssinado;
        c.chave = Bench_ChaveDireta(certificado.Bytes(), kSenha);
        const std::string direta = AssinarDireto(c.rascunho, c.chave);
        if (Assinatura(direta).empty() || Assinatura(direta) != Assinatura(daCamada))
            throw std::runtime_error("the two signatures differ");
        std::printf("quick-closed 20-item NFC-e: %zu bytes signed, valid by the schema, the two signatures "
                    "byte-identical (%zu bytes)\n",
                    daCamada.size(), Assinatura(direta).size());

        benchmark::RegisterBenchmark("NFCeRapida20/Pareado", Pareado, &c, true)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(400);
        benchmark::RegisterBenchmark("NFCeRapida20/PareadoSemCopiaDaChave", Pareado, &c, false)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(400);
        benchmark::RegisterBenchmark("NFCeRapida20/MontarEAssinar", Camada, &c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("NFCeRapida20/AssinaturaDireta", Direto, &c)->Unit(benchmark::kMicrosecond);
        // Each document for a sale of its own, saved just before as at the till, its rows written back once.
        benchmark::RegisterBenchmark("NFCeRapida20/MontarEAssinarVendaNova",
                                     [](benchmark::State& st, Cenario* p) {
                                         p->novaVenda = true;
                                         Camada(st, p);
                                         p->novaVenda = false;
                                     },
                                     &c)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("NFCeRapida20/SoMontar", SoMontar, &c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("NFCeRapida20/SoAssinar", SoAssinar, &c)->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare signature library (same program, same run, same bytes):\n");
        relator.Razao("NFCeRapida20/MontarEAssinar", "NFCeRapida20/AssinaturaDireta", 2);
        relator.Razao("NFCeRapida20/MontarEAssinarVendaNova", "NFCeRapida20/AssinaturaDireta", 2);
        for (auto& [copiar, p] : g_pares) {
            if (p.razoes.empty())
                continue;
            const double n = double(p.razoes.size());
            std::sort(p.razoes.begin(), p.razoes.end());
            std::printf("\nPaired, bare signature %s (%zu pairs, alternating order): layer %.0f us (builder %.0f us "
                        "wall, %.0f us CPU, component's XML and signature %.0f us) / bare %.0f us\n",
                        copiar ? "on a copy of its key" : "on the key itself", p.razoes.size(), p.camada / n,
                        p.montar / n, p.montarCpu / n, (p.camada - p.montar) / n, p.direta / n);
            std::printf("Paired ratio: %.2f x of the sums, %.2f x the median pair (goal <= 2 x); the builder's time "
                        "off the CPU (the engine's writes and threads) is %.2f x of it\n",
                        p.camada / p.direta, p.razoes[p.razoes.size() / 2], (p.montar - p.montarCpu) / p.direta);
            std::printf("The document step's commit (the figures written back; at the till, with the stored "
                        "document), outside the measure: %.0f us\n",
                        p.confirmar / n);
        }
        xmlSecKeyDestroy(c.chave);
    });
}
