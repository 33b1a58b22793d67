// The receivables search over a store's whole history of 1,000, 10,000 and 100,000 instalments (1,000 customers,
// ten instalments an order), each size a database of its own, as the dialog shows it: the first page (the first
// rows fetched, the page's cells as the grid paints them), then the count of the result that follows it on the
// screen; and at 100,000 every row read, as a walk to the grid's end reads them. Beside each the same statements
// with the same bound value through the bare client interface in the same program. Printed: the first page at
// each size to the first page at 1,000, and every figure to the bare client's.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "esquema/Esquema.h"
#include "financeiro/uFrmPesquisaDeContasAreceber.h"
#include "plataforma/dados/ibc.h"
#include "shell/uDMMaster.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

const int kTamanhos[] = {1000, 10000, 100000};
constexpr int kMaior = 100000;

// pLinhas instalments: orders B000000000 on, ten instalments each.
void Carregar(const std::string& arquivo, int pLinhas)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    std::string d = "(select 0 x from rdb$database";
    for (int i = 1; i <= 9; ++i)
        d += " union all select " + std::to_string(i) + " from rdb$database";
    d += ")";
    const std::string n = "(select a.x + 10 * b.x + 100 * c.x + 1000 * e.x + 10000 * f.x k from " + d + " a, " + d +
                          " b, " + d + " c, " + d + " e, " + d + " f) n";
    const std::string mil = "(select a.x + 10 * b.x + 100 * c.x k from " + d + " a, " + d + " b, " + d + " c) n";
    for (const std::string& sql :
         {std::string("insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA) values ('01', 'MATRIZ', 'S')"),
          std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('13', 'CREDIARIO', "
                      "13, 'A', 'S')"),
          "insert into CLIE01 (CODCLIE, NOME, CPF, FRETEPORCONTA) select lpad(k, 6, '0'), 'CLIENTE ' || k, "
          "lpad(k, 11, '0'), 'D' from " + mil,
          // Ten instalments an order; one in three paid; a note on every seventh.
          "insert into RECE01 (PEDIDO, PARCELA, LOJA, CODCLIE, TIPODOC, DATA, DTA_VENCI, VL_DEVI, VL_PAGO, DTA_PAGTO, "
          "DOCUMENTO, OBS) select 'B' || lpad(k / 10, 9, '0'), lpad(mod(k, 10) + 1, 3, '0'), '01', "
          "lpad(mod(k / 10, 1000), 6, '0'), '13', date '2026-01-01', dateadd(mod(k, 120) day to date '2026-01-01'), "
          "100 + mod(k, 50), iif(mod(k, 3) = 0, 100, 0), iif(mod(k, 3) = 0, date '2026-03-01', null), "
          "lpad(mod(k, 999999), 6, '0'), iif(mod(k, 7) = 0, 'CARNE', null) from " + n + " where k < " +
              std::to_string(pLinhas)})
        c.ExecSQL(sql);
    c.Disconnect();
}

// By order number, every order; by any other column, nothing typed: the whole history in that column's order.
financeiro::TContasAreceberFiltro Filtro(financeiro::TContasAreceberOpcao pOpcao = financeiro::craPedido)
{
    financeiro::TContasAreceberFiltro f;
    f.Opcao = pOpcao;
    if (pOpcao == financeiro::craPedido)
        f.Procura = "B";
    f.FiltroData = false;
    return f;
}

const struct {
    financeiro::TContasAreceberOpcao opcao;
    const char* nome;
} kOutrasColunas[] = {{financeiro::craCliente, "Cliente"}, {financeiro::craNFe, "NFe"},
                      {financeiro::craDocCartao, "Documento"}, {financeiro::craNSU, "NSU"},
                      {financeiro::craValor, "Valor"}};

// The rows of the grid's first page.
constexpr int kPagina = 30;

// Each size's database and the layer's connection to it.
struct Banco {
    std::string arquivo;
    std::unique_ptr<TIBCConnection> conexao;
};
std::map<int, Banco> bancos;

// The search as the dialog makes it: the first rows fetched and the first page's cells as the grid paints them.
void PrimeiraPagina(benchmark::State& st, int pLinhas, financeiro::TContasAreceberOpcao pOpcao)
{
    TIBCQuery q;
    q.Connection(bancos.at(pLinhas).conexao.get());
    const financeiro::TContasAreceberFiltro f = Filtro(pOpcao);
    size_t bytes = 0;
    for (auto _ : st) {
        if (!financeiro::ContasAreceber_Pesquisar(q, f) || q.LinhasCarregadas() < kPagina)
            st.SkipWithError("rows");
        for (int l = 0; l < kPagina; ++l)
            for (int c = 0; c < q.FieldCount(); ++c)
                bytes += q.Fields(c).Texto(q.ValorNaLinha(l, c)).size();
    }
    benchmark::DoNotOptimize(bytes);
}

// "Reg. N", once the first page is shown.
void Contagem(benchmark::State& st, int pLinhas)
{
    const financeiro::TContasAreceberFiltro f = Filtro();
    for (auto _ : st) {
        int n = 0;
        if (!financeiro::ContasAreceber_Contar(bancos.at(pLinhas).conexao.get(), f, n) || n != pLinhas)
            st.SkipWithError("count");
    }
}

// Every row read, as a walk to the end of the grid (or the export) reads them.
void TodasAsLinhas(benchmark::State& st, int pLinhas)
{
    TIBCQuery q;
    q.Connection(bancos.at(pLinhas).conexao.get());
    const financeiro::TContasAreceberFiltro f = Filtro();
    for (auto _ : st) {
        if (!financeiro::ContasAreceber_Pesquisar(q, f) || q.RecordCount() != pLinhas)
            st.SkipWithError("rows");
    }
}

// The same statement through the bare client: the first rows the layer fetches at its open (the first page's),
// or every row; or the count.
enum class Direta { Pagina, Contagem, Todas };
void Direto(benchmark::State& st, int pLinhas, Direta pQue, financeiro::TContasAreceberOpcao pOpcao)
{
    using namespace Firebird;
    core::TSqlParametros par;
    const std::string sql = pQue == Direta::Contagem ? financeiro::ContasAreceber_ContarSql(Filtro(pOpcao), par)
                                                     : financeiro::ContasAreceber_MontaSql(Filtro(pOpcao), par);
    std::vector<std::string> textos;
    for (const auto& p : par)
        textos.push_back(p.second.AsString());
    const int esperadas = pQue == Direta::Pagina ? TDataSet::kLinhasPorBusca : pQue == Direta::Contagem ? 1 : pLinhas;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, bancos.at(pLinhas).arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        ComandoDireto c(status, anexo, tr, sql);
        for (auto _ : st) {
            c.Textos(status, textos);
            if (c.Linhas(status, tr, esperadas) != esperadas)
                st.SkipWithError("rows");
        }
        c.Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_pesquisa_receber", [](const char* pasta) {
        for (int n : kTamanhos) {
            const std::string sub = std::string(pasta) + "/" + std::to_string(n);
            std::filesystem::create_directories(sub);
            bancos[n].arquivo = Bench_BancoCriar(sub.c_str());
            Carregar(bancos[n].arquivo, n);
        }
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, (std::string(pasta) + "/" + std::to_string(kMaior)).c_str());
        Bench_Modulos modulos;
        for (int n : kTamanhos) {
            bancos[n].conexao = std::make_unique<TIBCConnection>();
            esquema::Banco_Conectar(*bancos[n].conexao, bancos[n].arquivo, {"SYSDBA", ""});
        }

        const auto nome = [](int n, const char* o) { return "PesquisaReceber" + std::to_string(n) + "/" + o; };
        for (int n : kTamanhos) {
            benchmark::RegisterBenchmark(nome(n, "PrimeiraPagina").c_str(), PrimeiraPagina, n, financeiro::craPedido)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(nome(n, "PrimeiraPaginaDireta").c_str(), Direto, n, Direta::Pagina, financeiro::craPedido)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(nome(n, "Contagem").c_str(), Contagem, n)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(nome(n, "ContagemDireta").c_str(), Direto, n, Direta::Contagem, financeiro::craPedido)
                ->Unit(benchmark::kMillisecond);
        }
        // The first page by each other column, on the smallest and the largest history.
        for (const auto& c : kOutrasColunas)
            for (int n : {1000, kMaior}) {
                const std::string b = nome(n, "PrimeiraPagina") + c.nome;
                benchmark::RegisterBenchmark(b.c_str(), PrimeiraPagina, n, c.opcao)->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark((b + "Direta").c_str(), Direto, n, Direta::Pagina, c.opcao)
                    ->Unit(benchmark::kMillisecond);
            }
        benchmark::RegisterBenchmark(nome(kMaior, "TodasAsLinhas").c_str(), TodasAsLinhas, kMaior)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(nome(kMaior, "TodasAsLinhasDireta").c_str(), Direto, kMaior, Direta::Todas, financeiro::craPedido)
            ->Unit(benchmark::kMillisecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nFirst page at each size to the first page at 1,000:\n");
        for (int n : {10000, kMaior})
            relator.Razao(nome(n, "PrimeiraPagina"), nome(1000, "PrimeiraPagina"), 0);
        for (const auto& c : kOutrasColunas)
            relator.Razao(nome(kMaior, "PrimeiraPagina") + c.nome, nome(1000, "PrimeiraPagina") + c.nome, 0);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements):\n");
        for (int n : kTamanhos) {
            relator.Razao(nome(n, "PrimeiraPagina"), nome(n, "PrimeiraPaginaDireta"), 2);
            relator.Razao(nome(n, "Contagem"), nome(n, "ContagemDireta"), 2);
        }
        for (const auto& c : kOutrasColunas)
            for (int n : {1000, kMaior})
                relator.Razao(nome(n, "PrimeiraPagina") + c.nome, nome(n, "PrimeiraPagina") + c.nome + "Direta", 2);
        relator.Razao(nome(kMaior, "TodasAsLinhas"), nome(kMaior, "TodasAsLinhasDireta"), 2);
        for (auto& b : bancos)
            b.second.conexao.reset();
    });
}
