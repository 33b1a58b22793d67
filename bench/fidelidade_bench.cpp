// One customer's counting instalments loaded as the redemption screen loads them (1,000 among 100,000 RECE01 rows of
// finished sales), and a redemption's writes over 100 instalments in one transaction (each only where the balance is
// still the loaded one), beside the same statements through the bare client interface. The ratios are printed at
// the end. The points report's statement over the same 100,000 instalments of 5,000 customers, beside it.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "VendaDireta.h"
#include "core/bibliotecaTransacao.h"
#include "esquema/Esquema.h"
#include "fidelidade/uFidelidadeResgate.h"
#include "fidelidade/uFrmSelVendas_Pontuacao.h"
#include "plataforma/dados/ibc.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kLinhas = 100000;
constexpr int kDoCliente = 1000;   // every 100th order belongs to the customer
constexpr int kParcelas = 100;     // written by one redemption
constexpr int kClientes = 5001;    // the report's customers: 000010, 000020 and 4,999 others
const char* const kInicio = "2025-09-14";

const char* const kSqlCarregar =
    "select r.PEDIDO, r.PARCELA, r.DATA, r.VENCI_REAL, sum(coalesce(r.VL_DEVI, 0)) as VL_DEVI, "
    "sum(coalesce(r.DEVI_REAL, 0)) as DEVI_REAL, sum(coalesce(r.VL_DEVI, 0) - coalesce(r.DEVI_REAL, 0)) as BONUS "
    "from RECE01 r join PEDI01 p on p.PEDIDO = r.PEDIDO "
    "where p.TIPO = '1' and coalesce(r.DEVI_REAL, 0) < coalesce(r.VL_DEVI, 0) and r.CODCLIE = "
    "cast(? as varchar(6)) and r.DATA >= cast(cast(? as varchar(10)) as date) "
    "group by r.PEDIDO, r.PARCELA, r.DATA, r.VENCI_REAL order by r.DATA, r.PEDIDO, r.PARCELA";

const char* const kSqlGravar =
    "update RECE01 set VENCI_REAL = cast(cast(? as varchar(10)) as date), DEVI_REAL = cast(cast(? as varchar(20)) as "
    "numeric(18,4)) where PEDIDO = cast(? as varchar(10)) and PARCELA = cast(? as varchar(3)) and "
    "coalesce(DEVI_REAL, 0) = cast(cast(? as varchar(20)) as numeric(18,4))";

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
    // Orders 0000000 on, one instalment each; the customer's sales spread over the window, the others anywhere.
    for (const std::string& sql :
         {"insert into PEDI01 (PEDIDO, TIPO, LOJA) select lpad(k, 7, '0'), '1', '01' from " + n,
          "insert into RECE01 (PEDIDO, PARCELA, LOJA, CODCLIE, TIPODOC, DATA, DTA_VENCI, VL_DEVI, DEVI_REAL) select "
          "lpad(k, 7, '0'), '001', '01', case when mod(k, 100) = 0 then '000010' when mod(k, 100) = 1 then '000020' "
          "else lpad(mod(k, 4999) + 100, 6, '0') end, '01', "
          "dateadd(-mod(k, 170) day to date '2026-03-13'), date '2026-04-13', 100 + mod(k, 50), 0 from " + n,
          std::string("insert into CLIE01 (CODCLIE, NOME, SIGLA, CONTACLI, TELE, FRETEPORCONTA) select distinct CODCLIE, "
          "'CLIENTE ' || CODCLIE, 'A', '01', '62999990000', 'N' from RECE01")})
        c.ExecSQL(sql);
    c.Disconnect();
}

void CamadaCarregar(benchmark::State& st)
{
    const fidelidade::TFidelidadePrograma p = fidelidade::TFidelidadePrograma::DosParametros();
    const TDateTime inicio = fidelidade::Fidelidade_InicioJanela(p, shell::vDataHoje);
    for (auto _ : st) {
        const auto l = fidelidade::Fidelidade_CarregarParcelas(shell::DMMaster->IBServer, "000010", inicio,
                                                               shell::vDataHoje, p);
        if (l.size() != size_t(kDoCliente))
            st.SkipWithError(("rows: " + std::to_string(l.size())).c_str());
    }
}

void DiretoCarregar(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        ComandoDireto c(status, anexo, tr, kSqlCarregar);
        for (auto _ : st) {
            c.Textos(status, {"000010", kInicio});
            if (c.Linhas(status, tr) != kDoCliente)
                st.SkipWithError("rows");
        }
        c.Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

// The first 100 of the customer's instalments, as loaded.
std::vector<fidelidade::TFidelidadeParcela> Parcelas(const std::string& cliente)
{
    const fidelidade::TFidelidadePrograma p = fidelidade::TFidelidadePrograma::DosParametros();
    auto l = fidelidade::Fidelidade_CarregarParcelas(shell::DMMaster->IBServer, cliente,
                                                     fidelidade::Fidelidade_InicioJanela(p, shell::vDataHoje),
                                                     shell::vDataHoje, p);
    l.resize(std::min(l.size(), size_t(kParcelas)));
    return l;
}

// Each run moves every instalment's DEVI_REAL between 0 and 1 from the value the last run left.
void CamadaGravar(benchmark::State& st)
{
    auto l = Parcelas("000010");
    std::vector<size_t> tocadas;
    for (size_t i = 0; i < l.size(); ++i)
        tocadas.push_back(i);
    for (auto _ : st) {
        for (auto& p : l) {
            p.Devi_Real = p.DeviRealLido == Currency() ? Currency(1) : Currency();
            p.Venci_Real = shell::vDataHoje;
        }
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        if (!t.Iniciada() || !fidelidade::Fidelidade_GravarConsumo(t.Query(), l, tocadas, false) || !t.Confirmar())
            st.SkipWithError("not saved");
        for (auto& p : l)
            p.DeviRealLido = p.Devi_Real;
    }
}

void DiretoGravar(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    const auto l = Parcelas("000020");
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbVenda, kTpbVenda);
        ComandoDireto c(status, anexo, tr, kSqlGravar);
        // Where the last run left the rows (the library runs a benchmark more than once).
        bool um = !l.empty() && l.front().DeviRealLido != Currency();
        for (auto _ : st) {
            const std::string novo = um ? "0" : "1", lido = um ? "1" : "0";
            for (const auto& p : l) {
                Executar(status, c, tr, {"2026-03-14", novo, p.Pedido, p.Parcela, lido});
                if (c.cmd->getAffectedRecords(&status) != 1)
                    st.SkipWithError("row changed");
            }
            tr = Bench_PassoConfirmar(status, anexo, tr);
            um = !um;
        }
        c.Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

// The points report: every customer's balance of the window.
fidelidade::TPontuacaoFiltro FiltroTodos()
{
    return fidelidade::TPontuacaoFiltro{};
}

void CamadaPontuacao(benchmark::State& st)
{
    const fidelidade::TFidelidadePrograma p = fidelidade::TFidelidadePrograma::DosParametros();
    std::vector<fidelidade::TPontuacaoLinha> l;
    for (auto _ : st) {
        fidelidade::TPontuacaoClientes(shell::DMMaster->IBServer).Listar(FiltroTodos(), p, shell::vDataHoje, l);
        if (l.size() != size_t(kClientes))
            st.SkipWithError(("rows: " + std::to_string(l.size())).c_str());
    }
}

void DiretoPontuacao(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    core::TSqlParametros par;
    std::string sql = fidelidade::Pontuacao_Sql(FiltroTodos(), fidelidade::TFidelidadePrograma::DosParametros(),
                                                shell::vDataHoje, par);
    sql.replace(sql.find(":INICIO"), 7, "cast(cast(? as varchar(10)) as date)");
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        ComandoDireto c(status, anexo, tr, sql.c_str());
        for (auto _ : st) {
            c.Textos(status, {kInicio});
            if (c.Linhas(status, tr) != kClientes)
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
    return Bench_Programa(argc, argv, "bench_fidelidade", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);
        Bench_SemEscritaForcada(arquivo);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        Bench_Modulos modulos;
        shell::vPar_Fidelidade_ValQtMeses = 6;
        shell::vPar_Fidelidade_VlVndPorBonus = Currency(1500);
        shell::vPar_Fidelidade_BonusPorProduto = false;
        shell::vPar_Fidelidade_BonusPontoFechado = false;

        benchmark::RegisterBenchmark("Fidelidade_Carregar1000/Camada", CamadaCarregar)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Fidelidade_Carregar1000/Direta", DiretoCarregar, &arquivo)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Fidelidade_Resgate100/Camada", CamadaGravar)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Fidelidade_Resgate100/Direta", DiretoGravar, &arquivo)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Fidelidade_Pontuacao5000/Camada", CamadaPontuacao)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Fidelidade_Pontuacao5000/Direta", DiretoPontuacao, &arquivo)
            ->Unit(benchmark::kMillisecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements):\n");
        relator.Razao("Fidelidade_Carregar1000/Camada", "Fidelidade_Carregar1000/Direta", 2);
        relator.Razao("Fidelidade_Resgate100/Camada", "Fidelidade_Resgate100/Direta", 3, kParcelas);
        relator.Razao("Fidelidade_Pontuacao5000/Camada", "Fidelidade_Pontuacao5000/Direta", 2);
    });
}
