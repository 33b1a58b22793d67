// The save of a closed 20-item till sale paid in cash (as bench_fechamento) on a store whose history grows: after 0,
// 100,000 and 1,000,000 earlier movements of the same 20 products (one earlier sale per 20 movements, its header
// beside them), loaded before the runs by one statement block with the item rules switched off. A save that
// finds its rows by their own keys costs the same at every size: the ratio of the last size to the first is
// printed, with the bare client's save of the same statements beside it. Each size has a database of its own and
// the sizes are measured in turns, five rounds, each size's figure its fastest round. Before the runs, the plans
// of the save's statements, of the NFC-e write-backs and of the statements inside the item rules are printed at
// the largest history.
#include "ComandoDireto.h"
#include "VendaDireta.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "core/biblioteca.h"
#include "esquema/Esquema.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kItens = 20;
constexpr int kNiveis[] = {0, 100000, 1000000};
// Each run saves the same number of sales, so that the runs themselves add the same history at every size.
constexpr int kVendasPorRodada = 200;
// Rounds of the sizes in turn; each size's fastest round stands for it: a burst of the machine's other work
// lengthens a run, never shortens one, while a save that grows with the history is slower in every round.
constexpr int kRepeticoes = 5;

// Movements [de, ate) of the history: earlier sales of the same products on earlier days, item rules off (their
// effect on the stock is not what is measured). The indexes keep the statistics of their creation, as a store's
// database has them until it is restored: what the engine plans then is what a store gets. A failure of
// the client throws its exception, which ends the program with its text.
void HistoricoCarregar(const std::string& arquivo, int de, int ate)
{
    if (ate <= de)
        return;
    using namespace Firebird;
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    IAttachment* anexo = Anexar(status, mestre, arquivo);
    auto executar = [&](const std::string& sql) {
        try {
            ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
            anexo->execute(&status, tr, 0, sql.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
            tr->commit(&status);
        } catch (const FbException& e) {
            throw std::runtime_error(TextoDoErroFb(mestre, e) + "\n" + sql);
        }
    };
    const char* regras[] = {"MOVI01_ESTOQUE", "MOVI01_AUDITORIA", "PEDI01_ESTOQUE"};
    for (const char* t : regras)
        executar(std::string("alter trigger ") + t + " inactive");
    executar("execute block as\n"
             "declare i integer = " + std::to_string(de) + ";\n"
             "declare p varchar(10);\n"
             "declare d date;\n"
             "begin\n"
             "  while (i < " + std::to_string(ate) + ") do begin\n"
             "    p = 'H' || lpad(i / 20, 9, '0');\n"
             "    d = dateadd(-1 - mod(i / 20, 3000) day to date '2026-03-14');\n"
             "    if (mod(i, 20) = 0) then\n"
             "      insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, BRUTO, VL_FATU)\n"
             "      values (:p, '1', '01', :d, 200, 200);\n"
             "    insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, QTDADESOL, PRECO)\n"
             "    values (:p, '01', '1', mod(:i, 20) + 1, 'A' || lpad(mod(:i, 20), 4, '0'), '001', :d, 1, 1, 10);\n"
             "    i = i + 1;\n"
             "  end\n"
             "end");
    for (const char* t : regras)
        executar(std::string("alter trigger ") + t + " active");
    anexo->detach(&status);
    status.dispose();
}

// The statements whose plans decide how the save grows: the save's own (as VendaDireta.h issues them, the item's
// fiscal completion of the manual sale beside them), the full and the quick closing's NFC-e write-back of an
// item's taxes, the pre-sale order's item update, and those inside the item rules (the stock rule, the header's
// cancellation rule) with their variables as parameters.
std::vector<std::string> ComandosDoPlano()
{
    return {
        "update pedi01 set desc2=?, Banco=?, idtab=null where pedido=?",
        "update or insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values (?, 'GERAL', 'TROCO', ?, 5) "
        "matching (PEDIDO, MODULO, CAMPO)",
        "delete from PEDI01_CPL where PEDIDO=? and MODULO='GERAL' and CAMPO='TROCO'",
        "update movi01 m set IdTab=Null where (m.pedido = ?) and (m.tipo = ?) and (m.codprod || '' = ?) and "
        "(m.numero || '' = ?)",
        "update movi01 m set CST=?, ALIQ_ICMS=?, CFOP=? where m.pedido=? and m.tipo=? and m.codprod || ''=? and "
        "m.numero || ''=?",
        "delete from Rece01 where pedido=?",
        "delete from Historico_Rece01 where pedido=?",
        "update GERA_NUMERO set SEQUENCIAL = coalesce(SEQUENCIAL, 0) + 1 where CHAVEDODIA = ?",
        "update MOVI01 set CFOP = ?, VL_BC = ? where PEDIDO = ? and LOJA = ? and CODPROD || '' = ? and "
        "NUMERO || '' = ? and TIPO = '1' and PRECO = ? and QTDADE = ? and CST = ?",
        "update movi01 m set m.ipi = ?, m.IdTab = null where (m.pedido = ?) and (m.codprod || '' = ?) and "
        "(m.numero || '' = ?)",
        "update MOVI01 set CFOP = ?, VL_BC = ? where PEDIDO = ? and LOJA = ? and TIPO = '1' and NROITEM = ?",
        "select TIPO from PEDI01 where PEDIDO = ?",
        "update QTDA01 set LOJA1 = coalesce(LOJA1, 0) + ? where CODPROD = ? and NUMERO = ?",
        "update QTDA01LOTE set ESTOQUE = coalesce(ESTOQUE, 0) + ? where ID = ?",
        "select m.LOJA, m.TIPO, m.NROITEM, m.CODPROD, m.NUMERO, m.IDLOTE, m.QTDADE from MOVI01 m where m.PEDIDO = ?",
    };
}

void PlanosImprimir(const std::string& arquivo)
{
    using namespace Firebird;
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    try {
        IAttachment* anexo = Anexar(status, mestre, arquivo);
        ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
        std::printf("\nPlans at the largest history:\n");
        for (const std::string& sql : ComandosDoPlano()) {
            ComandoDireto c(status, anexo, tr, sql);
            const char* plano = c.cmd->getPlan(&status, false);
            std::printf("%s\n  ->%s\n", sql.c_str(), plano ? plano : " (no plan)");
            c.Liberar(status);
        }
        tr->commit(&status);
        anexo->detach(&status);
    } catch (const FbException& e) {
        std::printf("plans: %s\n", TextoDoErroFb(mestre, e).c_str());
    }
    status.dispose();
}

std::string Nome(const char* lado, int nivel)
{
    return std::string("Venda20Itens/Historico") + std::to_string(nivel) + "/" + lado;
}

// The name of a round's run in the report, which counts the fixed iterations in.
std::string Rodada(const char* lado, int nivel, int rodada)
{
    return Nome(lado, nivel) + "/rodada" + std::to_string(rodada) + "/iterations:" + std::to_string(kVendasPorRodada);
}

// The fastest round of a side at a size, in microseconds per sale; -1 without one.
double MaisRapida(const RelatorComRazoes& relator, const char* lado, int nivel)
{
    double r = -1;
    for (int k = 0; k < kRepeticoes; ++k)
        if (const double t = relator.Tempo(Rodada(lado, nivel, k)); t > 0 && (r < 0 || t < r))
            r = t;
    return r;
}

void Razao(const char* texto, double a, double b)
{
    if (a > 0 && b > 0)
        std::printf("%-64s %9.2f us / %9.2f us = %5.2f x\n", texto, a, b, a / b);
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_gravacao_historico", [](const char* pasta) {
        // One database per size, so that the sizes are measured in turns, round after round: a burst of the
        // machine's other work falls on every size alike instead of on the one measured at that moment.
        static std::vector<std::string> arquivos;
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vLoja01_UF.at(1) = "SP";
        shell::vLojaMod_frmEncomendas = false;
        std::vector<std::unique_ptr<shell::TDMMaster>> modulos;
        for (int nivel : kNiveis) {
            const std::string pastaNivel = std::string(pasta) + "/historico" + std::to_string(nivel);
            std::filesystem::create_directories(pastaNivel);
            arquivos.push_back(Bench_BancoCriar(pastaNivel.c_str()));
            Bench_VendaCarregar(arquivos.back(), kItens);
            Bench_SemEscritaForcada(arquivos.back());
            HistoricoCarregar(arquivos.back(), 0, nivel);
            config.Database = pastaNivel;
            modulos.emplace_back(NovoForm<shell::TDMMaster>(nullptr));
            shell::DMMaster = modulos.back().get();
            modulos.back()->IBServer.Connect();
            // A few sales first, untimed: the first round would otherwise carry the warm-up alone.
            shell::TDMMaster* dm = modulos.back().get();
            benchmark::RegisterBenchmark(("Aquecimento/" + std::to_string(nivel)).c_str(), [dm](benchmark::State& st) {
                shell::DMMaster = dm;
                Bench_VendaCamada(st, kItens);
            })->Iterations(kVendasPorRodada / 4);
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::ClearRegisteredBenchmarks();
        PlanosImprimir(arquivos.back());

        RelatorComRazoes relator;
        for (int rodada = 0; rodada < kRepeticoes; ++rodada)
            for (size_t n = 0; n < std::size(kNiveis); ++n) {
                shell::TDMMaster* dm = modulos[n].get();
                const std::string rodadaDe = "/rodada" + std::to_string(rodada);
                benchmark::RegisterBenchmark((Nome("FecharVenda_Gravar", kNiveis[n]) + rodadaDe).c_str(),
                                             [dm](benchmark::State& st) {
                                                 shell::DMMaster = dm;
                                                 Bench_VendaCamada(st, kItens);
                                             })
                    ->Unit(benchmark::kMicrosecond)
                    ->Iterations(kVendasPorRodada);
                benchmark::RegisterBenchmark((Nome("Direta", kNiveis[n]) + rodadaDe).c_str(), Bench_VendaDireta,
                                             &arquivos[n], kItens)
                    ->Unit(benchmark::kMicrosecond)
                    ->Iterations(kVendasPorRodada);
            }
        benchmark::RunSpecifiedBenchmarks(&relator);
        benchmark::ClearRegisteredBenchmarks();

        const int primeiro = kNiveis[0], ultimo = kNiveis[std::size(kNiveis) - 1];
        std::printf("\nThe save at the largest history to the save on an empty one (each the fastest of %d rounds):\n",
                    kRepeticoes);
        for (const char* lado : {"FecharVenda_Gravar", "Direta"})
            Razao((Nome(lado, ultimo) + " / " + Nome(lado, primeiro)).c_str(), MaisRapida(relator, lado, ultimo),
                  MaisRapida(relator, lado, primeiro));
        std::printf("(goal <= 1.2 x)\n");
        std::printf("\nRatio to the bare client interface at each history:\n");
        for (int nivel : kNiveis)
            Razao(Nome("FecharVenda_Gravar", nivel).c_str(), MaisRapida(relator, "FecharVenda_Gravar", nivel),
                  MaisRapida(relator, "Direta", nivel));

        for (auto& dm : modulos)
            dm->IBServer.Disconnect();
        shell::DMMaster = nullptr;
        modulos.clear();
        shell::vConfigServer = nullptr;
    });
}
