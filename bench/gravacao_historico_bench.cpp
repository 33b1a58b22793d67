// The save of a closed 20-item till sale paid in cash (as bench_fechamento) on a store whose history grows: after 0,
// 100,000 and 1,000,000 earlier movements of the same 20 products (one earlier sale per 20 movements, its header
// beside them), loaded between the runs by one statement block with the item rules switched off. A save that
// finds its rows by their own keys costs the same at every size: the ratio of the last size to the first is
// printed, with the bare client's save of the same statements beside it, each size's figure the fastest of five
// runs in a row. Before the runs, the plans of the save's
// statements, of the NFC-e write-backs and of the statements inside the item rules are printed at the largest
// history.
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
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kItens = 20;
constexpr int kNiveis[] = {0, 100000, 1000000};
// Each run saves the same number of sales, so that the runs themselves add the same history at every size.
constexpr int kVendasPorRodada = 200;
// Each size is measured this many times in a row and its fastest run stands for it: a burst of the machine's
// other work lengthens a run, never shortens one, while a save that grows with the history is slower in every run.
constexpr int kRepeticoes = 5;
double Minimo(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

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

// The name of its run in the report, which counts the fixed iterations in.
std::string Rodada(const char* lado, int nivel)
{
    return Nome(lado, nivel) + "/iterations:" + std::to_string(kVendasPorRodada) + "/repeats:" +
           std::to_string(kRepeticoes);
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_gravacao_historico", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Bench_VendaCarregar(arquivo, kItens);
        Bench_SemEscritaForcada(arquivo);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vLoja01_UF.at(1) = "SP";
        shell::vLojaMod_frmEncomendas = false;
        std::unique_ptr<shell::TDMMaster> dm(NovoForm<shell::TDMMaster>(nullptr));
        shell::DMMaster = dm.get();
        dm->IBServer.Connect();

        // A few sales first, untimed: the first size would otherwise carry the program's warm-up alone.
        benchmark::RegisterBenchmark("Aquecimento", Bench_VendaCamada, kItens)->Iterations(kVendasPorRodada / 4);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::ClearRegisteredBenchmarks();

        RelatorComRazoes relator;
        int carregados = 0;
        for (int nivel : kNiveis) {
            HistoricoCarregar(arquivo, carregados, nivel);
            carregados = nivel;
            if (nivel == kNiveis[std::size(kNiveis) - 1])
                PlanosImprimir(arquivo);
            for (auto* b : {benchmark::RegisterBenchmark(Nome("FecharVenda_Gravar", nivel).c_str(), Bench_VendaCamada,
                                                         kItens),
                            benchmark::RegisterBenchmark(Nome("Direta", nivel).c_str(), Bench_VendaDireta, &arquivo,
                                                         kItens)})
                b->Unit(benchmark::kMicrosecond)
                    ->Iterations(kVendasPorRodada)
                    ->Repetitions(kRepeticoes)
                    ->ComputeStatistics("min", Minimo)
                    ->ReportAggregatesOnly(true);
            benchmark::RunSpecifiedBenchmarks(&relator);
            benchmark::ClearRegisteredBenchmarks();
        }
        const int ultimo = kNiveis[std::size(kNiveis) - 1];
        std::printf("\nThe save at the largest history to the save on an empty one:\n");
        for (const char* lado : {"FecharVenda_Gravar", "Direta"})
            relator.Razao(Rodada(lado, ultimo), Rodada(lado, 0), 0);
        std::printf("(goal <= 1.2 x)\n");
        std::printf("\nRatio to the bare client interface at each history:\n");
        for (int nivel : kNiveis)
            relator.Razao(Rodada("FecharVenda_Gravar", nivel), Rodada("Direta", nivel), 0);

        dm->IBServer.Disconnect();
        shell::DMMaster = nullptr;
        dm.reset();
        shell::vConfigServer = nullptr;
    });
}
