// The receivables search over 100,000 instalments of 1,000 customers as the dialog shows it: the count of the
// result and its first page (the first rows fetched, the page's cells as the grid paints them); the same search
// narrowed to the first 100 orders (1,000 instalments); and every row read, as a walk to the grid's end reads
// them. Beside them the same statements with the same bound value through the bare client interface in the same
// program. The ratio of the first page at 100,000 rows to the first page at 1,000 is printed with the ratios to
// the bare client.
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
#include <string>

namespace {

constexpr int kLinhas = 100000;
// Orders B000000000 to B000000099: ten instalments each.
constexpr int kLinhasPoucas = 1000;
const char* const kProcuraPoucas = "B0000000";

void Carregar(const std::string& arquivo)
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
          "lpad(mod(k, 999999), 6, '0'), iif(mod(k, 7) = 0, 'CARNE', null) from " + n})
        c.ExecSQL(sql);
    c.Disconnect();
}

financeiro::TContasAreceberFiltro Filtro(const char* pProcura = "B")  // "B": every order
{
    financeiro::TContasAreceberFiltro f;
    f.Procura = pProcura;
    f.FiltroData = false;
    return f;
}

// The rows of the grid's first page.
constexpr int kPagina = 30;

// The search as the dialog makes it: the count of the whole result, the first rows fetched and the first page's
// cells as the grid paints them.
void Camada(benchmark::State& st, const char* pProcura, int pLinhas)
{
    TIBCQuery q;
    q.Connection(&shell::DMMaster->IBServer);
    const financeiro::TContasAreceberFiltro f = Filtro(pProcura);
    size_t bytes = 0;
    for (auto _ : st) {
        int registros = 0;
        if (!financeiro::ContasAreceber_Pesquisar(q, f, &registros) || registros != pLinhas ||
            q.LinhasCarregadas() < kPagina)
            st.SkipWithError("rows");
        for (int l = 0; l < kPagina; ++l)
            for (int c = 0; c < q.FieldCount(); ++c)
                bytes += q.Fields(c).Texto(q.ValorNaLinha(l, c)).size();
    }
    benchmark::DoNotOptimize(bytes);
}

// Every row read, as a walk to the end of the grid (or the export) reads them.
void CamadaTodas(benchmark::State& st)
{
    TIBCQuery q;
    q.Connection(&shell::DMMaster->IBServer);
    const financeiro::TContasAreceberFiltro f = Filtro();
    for (auto _ : st) {
        if (!financeiro::ContasAreceber_Pesquisar(q, f) || q.RecordCount() != kLinhas)
            st.SkipWithError("rows");
    }
}

// The same statements through the bare client: the count, then the first page's rows or every row.
void Direto(benchmark::State& st, const std::string* arquivo, int pLimite)
{
    using namespace Firebird;
    core::TSqlParametros par;
    const std::string sql = financeiro::ContasAreceber_MontaSql(Filtro(), par);
    const size_t de = sql.find("from RECE01 r"), ordem = sql.rfind("\r\norder by ");
    const std::string contar = "select count(*) as N\r\n" + sql.substr(de, ordem - de);
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        ComandoDireto c(status, anexo, tr, sql);
        ComandoDireto n(status, anexo, tr, contar);
        for (auto _ : st) {
            if (pLimite < kLinhas) {
                n.Textos(status, {par.at(0).second.AsString()});
                if (n.Linhas(status, tr) != 1)
                    st.SkipWithError("count");
            }
            c.Textos(status, {par.at(0).second.AsString()});
            if (c.Linhas(status, tr, pLimite) != pLimite)
                st.SkipWithError("rows");
        }
        c.Liberar(status);
        n.Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_pesquisa_receber", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        Bench_Modulos modulos;

        benchmark::RegisterBenchmark("PesquisaReceber100000/ContasAreceber_Pesquisar", Camada, "B", kLinhas)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PesquisaReceber1000/ContasAreceber_Pesquisar", Camada, kProcuraPoucas,
                                     kLinhasPoucas)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PesquisaReceber100000/Direta", Direto, &arquivo, kPagina)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PesquisaReceber100000/TodasAsLinhas", CamadaTodas)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PesquisaReceber100000/TodasAsLinhasDireta", Direto, &arquivo, kLinhas)
            ->Unit(benchmark::kMillisecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nFirst page at 100,000 rows to the first page at 1,000:\n");
        relator.Razao("PesquisaReceber100000/ContasAreceber_Pesquisar", "PesquisaReceber1000/ContasAreceber_Pesquisar",
                      0);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements):\n");
        relator.Razao("PesquisaReceber100000/ContasAreceber_Pesquisar", "PesquisaReceber100000/Direta", 2);
        relator.Razao("PesquisaReceber100000/TodasAsLinhas", "PesquisaReceber100000/TodasAsLinhasDireta", 2);
    });
}
