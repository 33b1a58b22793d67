// The settlement of 100 marked store-credit instalments (ten of them in part, so with remainder rows and their
// numbers from Proxima_Parcela) through the receivables engine, on a database holding 100,000 instalments: the
// payment documents read, 100 updates, 10 x (next number + remainder insert), the cash document, the order number
// of the cash-desk entry, its insert and one commit. Beside it the same statements through the bare client
// interface (prepared once, texts bound, one transaction of the engine's parameters committed per settlement) on
// a copy of the same database.
// Between iterations, with the clock stopped, the instalments are opened again. The ratio is printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "core/biblioteca.h"
#include "core/bibliotecaPerguntas.h"
#include "financeiro/uDmRece01.h"
#include "plataforma/dados/ibc.h"
#include "shell/uSessao.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The first kParciais of the marked instalments are paid in part, so kParciais must not exceed
// kParcelas. Several literals further down (9600, 60, 40, 100) are worked out from these values
// and have to change with them.
constexpr int kParcelas = 100;
constexpr int kParciais = 10;
constexpr int kLinhas = 100000;
// Statements in one settlement: 1 read of the payment documents, 100 updates, 10 next numbers with
// 10 remainder inserts, and 3 at the end (cash document, order number, cash-desk insert), 124 in
// all. The commit is not counted. A statement added to Direto must be added here too.
constexpr int kComandos = 1 + kParcelas + 2 * kParciais + 3;

// For the statements that Direto runs without reading rows from them, the update and the two
// inserts; its queries go through Linhas. The values are bound by position, so they must stand in
// the order of the question marks in the SQL. An engine error leaves as an exception through the
// throwing status.
void Executar(Firebird::ThrowStatusWrapper& status, ComandoDireto& c, Firebird::ITransaction* tr,
              const std::vector<std::string>& valores)
{
    c.Textos(status, valores);
    c.cmd->execute(&status, tr, c.entrada, c.msgEntrada.data(), c.saida, c.msgSaida.data());
}

// Builds the same text as the lpad in the load block: 99900 gives B000099900, ten characters. The
// fixed width makes text order equal number order, which the >= in Reabertura relies on. The
// number may have at most nine digits, or the unsigned subtraction wraps.
std::string Pedido(int i)
{
    const std::string n = std::to_string(i);
    return "B" + std::string(9 - n.size(), '0') + n;
}

// Through the bare interface: the block's variables would read as parameters to the layer.
void Carregar(const std::string& arquivo)
{
    using namespace Firebird;
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    IAttachment* anexo = Anexar(status, mestre, arquivo);
    ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
    // The marked ones are among the last of the 100,000.
    const std::string bloco =
        "execute block as declare i integer = 0; begin while (i < " + std::to_string(kLinhas) +
        ") do begin insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) "
        "values ('B' || lpad(:i, 9, '0'), '001', '01', '13', lpad(mod(:i, 5000), 6, '0'), '2026-02-14', "
        "dateadd(mod(:i, 90) day to date '2026-01-01'), 100); i = i + 1; end end";
    // The length 0 passed to execute tells the client that the SQL ends at its null character.
    for (const std::string& sql :
         {bloco, std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('01', 'DINHEIRO', 1, 'A')"),
          std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('13', 'CREDIARIO', 13, 'A')")})
        anexo->execute(&status, tr, 0, sql.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    // The transaction has to end before the detach, and the status is released last because both
    // calls report through it.
    tr->commit(&status);
    anexo->detach(&status);
    status.dispose();
}

// The marked instalments open again, their remainder rows and the cash-desk entries gone.
std::vector<std::string> Reabertura()
{
    // With 100 marked out of 100,000 this is B000099900, so the conditions reach the last 100
    // orders and nothing below them. VL_DEVI goes back to 100 because a part payment lowers it to
    // 60. The payment date must be cleared as well: the direct update asks for Dta_Pagto null and
    // would otherwise match no row from the second round on.
    const std::string primeira = Pedido(kLinhas - kParcelas);
    return {"delete from RECE01 where PEDIDO >= '" + primeira + "' and PARCELA <> '001'",
            "update RECE01 set DTA_PAGTO = null, VL_PAGO = null, RETORNO20 = null, VL_DEVI = 100, DEVI_REAL = null "
            "where PEDIDO >= '" + primeira + "'",
            "delete from PEDI01 where TIPO = '+'"};
}

void Reabrir(TIBCConnection& c)
{
    for (const std::string& sql : Reabertura())
        c.ExecSQL(sql);
}

// Commits before the clock starts again, so that the settlement's own transaction finds the
// instalments open and meets no pending change on them.
void Reabrir(Firebird::ThrowStatusWrapper& status, Firebird::IAttachment* anexo)
{
    Firebird::ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
    for (const std::string& sql : Reabertura())
        anexo->execute(&status, tr, 0, sql.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    tr->commit(&status);
}

// Both sides take their instalments from here. The first ten carry a Vl_Pago of 60 against 100
// due; the others leave it at zero, which stands for payment in full, not for nothing paid.
financeiro::TRece01BaixaTabela Tabela()
{
    financeiro::TRece01BaixaTabela t(kParcelas);
    for (int i = 0; i < kParcelas; ++i) {
        auto& r = t[size_t(i)];
        r.Marcar = true;
        r.Pedido = Pedido(kLinhas - kParcelas + i);
        r.Parcela = "001";
        r.Loja = "01";
        r.Data = EncodeDate(2026, 2, 14);
        r.Dta_Venci = EncodeDate(2026, 3, 10);
        r.CodClie = "000010";
        r.TipoDoc = "13";
        r.Vl_Devi = r.Vl_Devi_Lig = Currency(100);
        r.Vl_Pago = i < kParciais ? Currency(60) : Currency();
        r.Documento = "123";
        r.Obs = "BAIXA";
    }
    return t;
}

Currency Total()
{
    // 90 instalments at 100 and 10 at 60 make 9600, the amount the direct side writes as a literal
    // in its cash-desk entry.
    return Currency(100 * (kParcelas - kParciais) + 60 * kParciais);
}

void Camada(benchmark::State& st)
{
    core::TPerguntasCaixas perguntas;
    int n = 0;
    for (auto _ : st) {
        st.PauseTiming();
        Reabrir(shell::DMMaster->IBServer);
        auto t = Tabela();
        // Adding 1000000000 and dropping the leading 1 pads the counter to nine digits: the first
        // round gives 8000000001, ten characters. The counter restarts whenever the library calls
        // the function again, and the reopening above has by then removed the earlier uses of the
        // key.
        const std::string chave = "8" + std::to_string(1000000000 + ++n).substr(1);
        st.ResumeTiming();
        if (!financeiro::Rece01_Baixar(perguntas, nullptr, t, false, chave, "", EncodeDate(2026, 3, 14),
                                       Total()))
            st.SkipWithError("not settled");
    }
}

void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        // Prepared once; each settlement then runs in a transaction of its own, as the engine's does.
        ITransaction* preparo = anexo->startTransaction(&status, 0, nullptr);
        // The cast gives each parameter a declared text type and length, so one way of binding
        // serves dates, amounts and codes alike, and the engine converts them to the column's
        // type.
        auto v = [](int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; };
        ComandoDireto tipos(status, anexo, preparo, "select Codigo, Tp_Doc from Tipo_Doc");
        ComandoDireto baixa(status, anexo, preparo,
                            "update Rece01 set Banco=" + v(2) + ", DTA_VENCI=" + v(10) + ", Dta_Pagto=" + v(10) +
                                ", Documento=" + v(6) + ", Obs=" + v(60) + ", TipoDoc=" + v(2) + ", Vl_Devi=" + v(20) +
                                ", Vl_Desc=" + v(20) + ", Vl_Acresc=" + v(20) + ", Vl_Pago=" + v(20) +
                                ", Devi_Real=" + v(20) + ", Usuario_Bx=" + v(10) + ", PedNovo=" + v(6) +
                                ", Retorno20=" + v(10) + " where (Pedido=" + v(10) + ") and (Parcela=" + v(3) +
                                ") and (Loja=" + v(2) + ") and (Dta_Pagto is null)");
        ComandoDireto proxima(status, anexo, preparo, "select Valor from Proxima_Parcela(" + v(10) + ", 'R')");
        ComandoDireto diferenca(status, anexo, preparo,
                                "insert into Rece01 (PEDIDO, PARCELA, DTA_VENCI, VL_DEVI, CODCLIE, DATA, LOJA, TIPODOC, "
                                "DOCUMENTO, OBS) values (" + v(10) + ", " + v(3) + ", " + v(10) + ", " + v(20) + ", " +
                                    v(6) + ", " + v(10) + ", " + v(2) + ", " + v(2) + ", " + v(6) + ", " + v(60) + ")");
        ComandoDireto dinheiro(status, anexo, preparo,
                               "select td.Codigo from Tipo_Doc td where (td.Ativo='A') and (td.Tp_Doc='1')");
        ComandoDireto numero(status, anexo, preparo, "select NOVO_PEDIDO from GER_NUMERO(" + v(10) + ")");
        ComandoDireto caixa(status, anexo, preparo,
                            "insert into Pedi01 (Pedido, Tipo, Tpg, Data, Dta_Fatu, Loja, Operador, Vl_Fatu, Cpf, Obs) "
                            "values (" + v(10) + ", '+', " + v(2) + ", " + v(10) + ", " + v(10) + ", " + v(2) + ", " +
                                v(3) + ", " + v(20) + ", " + v(11) + ", " + v(80) + ")");
        const std::string chaveDoDia = core::Pedido_ChaveDoDia(shell::vCfg_LOJA, shell::vDataHoje);
        // The prepared statements belong to the attachment, not to this transaction, so they stay
        // usable after its commit.
        preparo->commit(&status);
        const auto tabela = Tabela();
        int n = 0;
        for (auto _ : st) {
            st.PauseTiming();
            Reabrir(status, anexo);
            const std::string chave = "9" + std::to_string(1000000000 + ++n).substr(1);
            st.ResumeTiming();
            // sizeof gives the length of the parameter block only while kTpbEscrita is an array;
            // on a pointer it would give the pointer's size.
            ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbEscrita, kTpbEscrita);
            tipos.Linhas(status, tr);
            for (const auto& r : tabela) {
                const bool parcial = r.Vl_Pago != Currency();
                // Seventeen values in the order of the placeholders, the last three picking the
                // row. On a part payment both the amount due and the amount paid become 60, which
                // closes this row; the difference moves to a new one.
                Executar(status, baixa, tr,
                         {"01", "2026-03-10", "2026-03-14", r.Documento, r.Obs, r.TipoDoc, parcial ? "60" : "100", "0",
                          "0", parcial ? "60" : "100", "0", "5", "5", chave, r.Pedido, r.Parcela, r.Loja});
                if (parcial) {
                    proxima.Textos(status, {r.Pedido});
                    // The query is run for its cost and its result is dropped. The insert below
                    // uses a fixed 002, which holds because the reopening deleted the remainder
                    // rows of the round before.
                    const int linhas = proxima.Linhas(status, tr);
                    (void)linhas;
                    // The remainder is 100 - 60 = 40, under the same order, customer and due date
                    // as the instalment it comes from.
                    Executar(status, diferenca, tr,
                             {r.Pedido, "002", "2026-03-10", "40", r.CodClie, "2026-02-14", r.Loja, r.TipoDoc,
                              r.Documento, "DIFERENCA DA PARCELA 001"});
                }
            }
            dinheiro.Linhas(status, tr);
            numero.Textos(status, {chaveDoDia});
            numero.Linhas(status, tr);
            Executar(status, caixa, tr,
                     {chave, "01", "2026-03-14", "2026-03-14", "01", "5", "9600", "09:05:07",
                      "CONTRATO:" + tabela.back().Pedido + " PARCELA:001"});
            // Inside the timed part, so each settlement bears the cost of its own commit.
            tr->commit(&status);
        }
        // The statements are released while their attachment is still open, hence before the
        // detach.
        for (ComandoDireto* c : {&tipos, &baixa, &proxima, &diferenca, &dinheiro, &numero, &caixa})
            c->Liberar(status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_financeiro", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        // Each side settles on a copy of its own: the row versions one side leaves do not slow the other.
        static std::string copia;
        // Direto is registered with the address of this string and reads it only when the
        // benchmarks run, so it must still exist then.
        copia = std::string(pasta) + "/DIRETA.FDB";
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        Carregar(arquivo);
        Bench_SemEscritaForcada(arquivo);
        // Copied after the load and the write setting, so both sides start from the same rows and
        // the same file settings. copy_file fails if the target already exists, so the folder must
        // not hold an earlier copy.
        std::filesystem::copy_file(arquivo, copia);
        // A named object, so that it lives until the lambda returns and spans the runs below.
        Bench_Modulos modulos;

        benchmark::RegisterBenchmark("Baixa100Parcelas/Rece01_Baixar", Camada)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Baixa100Parcelas/Direta", Direto, &copia)->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements):\n");
        // Both names must match the registered ones above.
        relator.Razao("Baixa100Parcelas/Rece01_Baixar", "Baixa100Parcelas/Direta", 3, kComandos);
    });
}
