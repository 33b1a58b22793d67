// One cashier's day loaded for the closing by values (documents, cancelled sales, discounts, freight, expenses,
// advances, the float row and its values, withdrawals and supplies, deposits, the sales per instalment document and
// the stored closing) on a database of the real schema holding a day of 2,000 sales with 6,000 instalments among
// 100,000 RECE01 rows. Beside it the same statements through the bare client interface (prepared once, the day,
// store and operator as literals, one read transaction). The ratio is printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "esquema/Esquema.h"
#include "financeiro/uFrmFechaValoresRegras.h"
#include "plataforma/dados/ibc.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

// Each sale gets three instalments of 10, one per document type: 6,000 rows, and 20,000 in value
// for each type, the figure that Camada checks.
constexpr int kVendas = 2000;
// With the day's 6,000 instalments these bring RECE01 to 100,000 rows, through which the day's
// reads have to find their own.
constexpr int kOutras = 94000;  // one instalment each, on earlier days

// Numbers 0 .. n-1 as seven digits, from a product of digit tables.
std::string Numeros(int n, int base)
{
    // rdb$database is Firebird's one-row table, so ten selects joined by union all give the digits
    // 0 to 9.
    std::string d = "(select 0 x from rdb$database";
    for (int i = 1; i <= 9; ++i)
        d += " union all select " + std::to_string(i) + " from rdb$database";
    d += ")";
    // Five digit tables cover 0 to 99,999, so n may not exceed 100,000; kOutras fits. The number
    // 12345 comes from f = 1, e = 2, c = 3, b = 4 and a = 5.
    const std::string soma = "(a.x + 10 * b.x + 100 * c.x + 1000 * e.x + 10000 * f.x)";
    // The where cuts the product at n: 2,000 from base 0 gives '0000000' to '0001999', and 94,000
    // from base 100000 gives '0100000' to '0193999'. The bases must keep the ranges apart, so that
    // no order number of the day returns among the earlier ones.
    return "(select lpad(" + std::to_string(base) + " + " + soma + ", 7, '0') p from " + d + " a, " + d + " b, " + d +
           " c, " + d + " e, " + d + " f where " + soma + " < " + std::to_string(n) + ") n";
}

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    // The day's totals can be worked out by hand: a discount of 1 and a freight of 0.5 on 2,000
    // sales give 2,000 and 1,000, and items at 9 against a gross price of 10 give another 2,000.
    // The bulk orders carry the day before, so the date filter has to leave them out. G1 and S1
    // are the rows for the reads of types 'G' and '-'.
    for (const std::string& sql : {
             // User 5 is the operator on each order below and in the selection. The three document
             // types carry VER_VENDA 'S' and ATIVO 'A', which the first read in Comandos asks for.
             std::string("insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'CAIXA', 'A')"),
             std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('01', 'DINHEIRO', 1, 'A', 'S')"),
             std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('02', 'CHEQUE', 2, 'A', 'S')"),
             std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('03', 'CARTAO', 4, 'A', 'S')"),
             "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, DESCONTO, FRETE, TPG) select p, '1', "
             "'2026-03-14', '01', '5', 1, 0.5, '01' from " + Numeros(kVendas, 0),
             "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) select p, '001', '01', '01', 10 from " +
                 Numeros(kVendas, 0),
             "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) select p, '002', '01', '02', 10 from " +
                 Numeros(kVendas, 0),
             "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) select p, '003', '01', '03', 10 from " +
                 Numeros(kVendas, 0),
             "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) select p, '01', "
             "'1', '00001', '001', 1, 9, 10 from " + Numeros(kVendas, 0),
             "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, TPG) select p, '1', '2026-03-13', '01', '5', "
             "'01' from " + Numeros(kOutras, 100000),
             "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI, DTA_PAGTO) select p, '001', '01', '01', "
             "10, '2026-03-13' from " + Numeros(kOutras, 100000),
             std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, RETIRADAS) values "
                         "('G1', 'G', '2026-03-14', '01', '5', 100, 0)"),
             std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, TPG) values "
                         "('S1', '-', '2026-03-14', '01', '5', 50, '01')"),
         })
        c.ExecSQL(sql);
    // The loading connection is closed before the station or the bare side attaches to the file.
    c.Disconnect();
}

void Camada(benchmark::State& st)
{
    // Built once on the shared connection and used by all iterations, so its construction is not
    // timed.
    financeiro::TFechaValoresRegras regras(shell::DMMaster->IBServer);
    // The same day, store and operator stand as literals in Comandos and in the rows of Carregar;
    // a change to one must be made in all three.
    const financeiro::TFechaValoresSelecao sel{EncodeDate(2026, 3, 14), "01", "5", "CAIXA"};
    for (auto _ : st) {
        // A fresh result for each iteration, so nothing left by an earlier load can pass the check
        // below.
        financeiro::TFechaValoresDia dia;
        // A load counts only if its first line shows 10 x 2,000 = 20,000. The test for an empty
        // list comes before Linhas[0] is touched.
        if (regras.Carregar(nullptr, sel, dia) != financeiro::TFechaValoresCarga::Carregado ||
            dia.Linhas.empty() || dia.Linhas[0].VlrDiaValor != Currency(10 * kVendas))
            st.SkipWithError("not loaded");
    }
}

// The load's statements as the closing runs them, the selection as literals.
std::vector<std::string> Comandos()
{
    // The filter shared by the order discount, item discount and freight reads; its :D, :S and :O
    // are filled in by the loop at the end, together with those of the other statements.
    const char* vendas = "(P.TIPO = '1' or (P.TIPO = 'B' and P.TPVENDA = 'X')) and P.DATA between :D and :D "
                         "and P.LOJA = :S and P.OPERADOR = :O";
    // Carregar itself puts no rows into HISTORICO_PEDI01, PAGA01, VALES, MOV_CONTAS or CHEQ01, yet
    // their reads still count in the time. The instalment read joins the document types as
    // integers, so '1' and '01' would match. A statement that the closing gains or loses has to be
    // followed here, or the ratio compares unlike work.
    std::vector<std::string> r = {
        "select CODIGO, DESCRICAO, TP_DOC from TIPO_DOC where VER_VENDA = 'S' and ATIVO = 'A' order by CODIGO",
        "select count(*) from HISTORICO_PEDI01 HP "
        "inner join USUARIO U on cast(U.CODIGO as varchar(10)) = trim(HP.USUARIO_EXCLUSAO) "
        "inner join VEND01 V on V.VENDEDOR = HP.VENDEDOR left join PEDI01 P on P.PEDIDO = HP.PEDIDO "
        "inner join TIPO_DOC TD on TD.CODIGO = P.TPG where HP.TIPO in ('1', '5', 'B', 'W', 'Y', 'Z') and "
        "HP.LOJA = :S and HP.DATA_EXCLUSAO between :D and :D and P.OPERADOR = :O",
        std::string("select sum(coalesce(P.DESCONTO, 0)) from PEDI01 P where ") + vendas +
            " and coalesce(P.DESCONTO, 0) <> 0",
        std::string("select sum((M.PRECO_BRUTO - M.PRECO) * M.QTDADE) from PEDI01 P inner join MOVI01 M on "
                    "M.PEDIDO = P.PEDIDO where ") + vendas +
            " and M.PRECO_BRUTO > M.PRECO and (M.TIPO = '1' or (M.TIPO = 'B' and M.QTDADE > 0)) and "
            "coalesce(M.DESCONTOTIPO, '') in ('D', '')",
        std::string("select sum(coalesce(P.FRETE, 0)) from PEDI01 P where ") + vendas + " and coalesce(P.FRETE, 0) <> 0",
        "select sum(PG.VL_DEVI) from PAGA01 PG inner join FORN01 F on F.CODFORN = PG.CODFORN inner join USUARIO U on "
        "U.CODIGO = PG.USUARIO_INCL where PG.TIPO = 'D' and PG.AMREFE = 'L' and PG.DATA between :D and :D and "
        "PG.LOJA = :S and PG.USUARIO_INCL = :O",
        "select sum(VALOR) from VALES where DATA between :D and :D and LOJA like :S and cast(OPERADOR as "
        "varchar(10)) like :O",
        "select p.Pedido, p.tipo, p.data, p.loja, p.operador, p.VL_FATU, p.Dta_Proc, p.Dta_Producao, p.Cod_Usr, "
        "uc.Nome as lkUsuarioCaixa, p.CodUsr_Update, ut.Nome as lkUsuarioTesouraria from pedi01 p left join Usuario "
        "uc on (uc.codigo=p.Cod_Usr) left join Usuario ut on (ut.codigo=p.CodUsr_Update) where (p.tipo = 'G') and "
        "(p.data = :D) and (p.loja = :S) and (p.operador = :O)",
        "select P.TPG, TD.DESCRICAO, TD.TP_DOC, sum(case when P.TIPO = '-' then P.VL_FATU else 0 end), "
        "sum(case when P.TIPO = '+' then P.VL_FATU else 0 end) from PEDI01 P inner join TIPO_DOC TD on TD.CODIGO = "
        "P.TPG where P.TIPO in ('-', '+') and P.DATA between :D and :D and P.LOJA = :S and P.OPERADOR = :O group by "
        "P.TPG, TD.DESCRICAO, TD.TP_DOC",
        "select MC.TIPODOC, TD.DESCRICAO, TD.TP_DOC, sum(MC.VALOR) from MOV_CONTAS MC inner join TIPO_DOC TD on "
        "TD.CODIGO = MC.TIPODOC where MC.TIPO = 'C' and MC.DATA between :D and :D and MC.LOJA = :S and MC.COD_USR = "
        ":O group by MC.TIPODOC, TD.DESCRICAO, TD.TP_DOC",
        "select R.TIPODOC, sum(R.VL_DEVI) from PEDI01 P inner join RECE01 R on R.PEDIDO = P.PEDIDO inner join "
        "TIPO_DOC TD on cast(TD.CODIGO as integer) = cast(R.TIPODOC as integer) where (P.TIPO in ('1', '5') or "
        "(P.TIPO = 'B' and P.TPVENDA = 'X')) and P.LOJA = :S and P.OPERADOR = :O and (P.DATA between :D and :D) "
        "group by R.TIPODOC",
        "select P.PEDIDOORIGEM, sum(P.VL_FATU), cast(0 as numeric(18,4)) from PEDI01 P inner join USUARIO U on "
        "U.CODIGO = P.OPERADOR where P.TIPO = 'G' and P.DATA between :D and :D and P.LOJA = :S and P.OPERADOR = :O "
        "group by P.PEDIDOORIGEM",
        "select TIPO, VL_PAGO, PAGOU from CHEQ01 where DATA = :D and LOJA = :S and VENDEDOR = :O",
    };
    // By reference, since each statement is rewritten in place.
    for (std::string& s : r) {
        // The \b ends the match at the name, so a longer one such as :DIA would stay whole.
        // "between :D and :D" becomes a range with the same date at both ends, which is that
        // single day.
        s = std::regex_replace(s, std::regex(":D\\b"), "date '2026-03-14'");
        // The literal has no wildcard, so the "like :S" of the VALES read selects store 01 alone.
        s = std::regex_replace(s, std::regex(":S\\b"), "'01'");
        s = std::regex_replace(s, std::regex(":O\\b"), "'5'");
    }
    return r;
}

// The statements are built and prepared before the timed loop and only run inside it, so neither
// the regex work nor the preparing enters the bare figure.
void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        // One transaction serves every iteration and is committed only after the last.
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        // Held by pointer, so the commands stay where they are in memory while the vector grows.
        std::vector<std::unique_ptr<ComandoDireto>> comandos;
        for (const std::string& sql : Comandos())
            comandos.push_back(std::make_unique<ComandoDireto>(status, anexo, tr, sql));
        // An iteration runs the whole list once, in order, as one counterpart to a single Carregar
        // of the layer.
        for (auto _ : st) {
            int linhas = 0;
            for (auto& c : comandos)
                linhas += c->Linhas(status, tr);
            // Nothing else uses the sum; this keeps the compiler from treating it as dead.
            benchmark::DoNotOptimize(linhas);
        }
        // The statements are released while their transaction and attachment still exist.
        for (auto& c : comandos)
            c->Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_fecha_valores", [](const char* pasta) {
        // Static because the bare benchmark is registered with its address and reads it only when
        // it runs.
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        // The rows have to be in place before the station starts and before either side is timed.
        Carregar(arquivo);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        // Set after the station has started, so both switches are off for the runs whatever the
        // start left in them. The list in Comandos is fixed and does not follow these switches.
        shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = false;
        shell::vPar_RelFechamentoSomarRece01Pago = false;
        Bench_Modulos modulos;

        // No iteration count is set, so the library picks one and adds no suffix to the name. The
        // ratio below finds both results by these exact names.
        benchmark::RegisterBenchmark("FechaValores_Dia/Carregar", Camada)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("FechaValores_Dia/Direta", Direto, &arquivo)->Unit(benchmark::kMillisecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements):\n");
        // The statement count is taken from the list itself, 13 at present, so it follows when a
        // read is added or removed.
        relator.Razao("FechaValores_Dia/Carregar", "FechaValores_Dia/Direta", 3, int(Comandos().size()));
    });
}
