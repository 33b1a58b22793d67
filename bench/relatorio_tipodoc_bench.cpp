// The sales by payment document of a year of one store (150,000 orders with 450,000 installments on the real schema:
// sales, returns and released pre-sales, seven payment documents of which TEF cards with acquirer and brand, four
// payment conditions) filled by the report's opener with all its pages, beside the same statements with the same
// values through the bare client interface (prepared once, one read-only read-committed transaction, every row
// fetched). The ratio is printed at the end.
#include "ComandoDireto.h"
#include "VendasDoAnoDeBench.h"
#include "EstacaoDeBench.h"
#include "plataforma/dados/ibc.h"
#include "relatorios/uRelatVendasPorTipoDeDoc.h"
#include "shell/uDMMaster.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <memory>
#include <string>
#include <vector>

namespace {

const TDateTime kInicio = EncodeDate(2025, 1, 1), kFim = EncodeDate(2025, 12, 31);
const std::vector<std::string> kLojas{"01"};

void Camada(benchmark::State& st)
{
    std::unique_ptr<relatorios::TRelatVendasPorTipoDeDoc> rel(NovoForm<relatorios::TRelatVendasPorTipoDeDoc>(nullptr));
    for (auto _ : st) {
        rel->AbrirQryResumo_Novo(kInicio, kFim, {}, kLojas, "", {});
        if (rel->vGetTotalVendas == Currency() || rel->cdsVendaDeCartaoPorAdquirente.RecordCount() == 0 ||
            rel->CdsVendasPorTipoDeDoc_CartPorCond.RecordCount() == 0)
            st.SkipWithError("not filled");
    }
}

void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    const relatorios::TRelatVendasPorTipoDeDocSql c =
        relatorios::RelatVendasPorTipoDeDoc_Comandos(kInicio, kFim, {}, kLojas, "", {});
    Bench_DiretoLeitura(st, *arquivo, [&](ThrowStatusWrapper& status, IMaster* mestre, IAttachment* anexo,
                                          ITransaction* tr) {
        std::vector<ComandoDoRelatorio> comandos;
        comandos.emplace_back(status, mestre, anexo, tr, c.Movimento, c.ParametrosVendas);
        comandos.emplace_back(status, mestre, anexo, tr, c.Bandeira, c.ParametrosVendas);
        comandos.emplace_back(status, mestre, anexo, tr, c.Taxas, c.ParametrosTaxas);
        comandos.emplace_back(status, mestre, anexo, tr, c.Adquirente, c.ParametrosFinalizadas);
        comandos.emplace_back(status, mestre, anexo, tr, c.Condicao, c.ParametrosVendas);
        for (auto _ : st) {
            int linhas = 0;
            for (auto& k : comandos)
                linhas += k.cmd->Linhas(status, tr);
            if (linhas == 0)
                st.SkipWithError("no rows");
            benchmark::DoNotOptimize(linhas);
        }
        for (auto& k : comandos)
            k.cmd->Liberar(status);
    });
}

// Both sides over the loaded database, and their ratio.
void Medir(const std::string& arquivo)
{
    VendasDoAno_Comparar("VendasPorTipoDeDoc_Ano/AbrirQryResumo_Novo", Camada, "VendasPorTipoDeDoc_Ano/Direta",
                         [&arquivo](benchmark::State& st) { Direto(st, &arquivo); }, 5);
}

} // namespace

int main(int argc, char** argv)
{
    // The profile that also has the payment-condition page: every statement of the opener runs.
    return Bench_ProgramaDeRelatorio(argc, argv, "bench_relatorio_tipodoc", VendasDoAno_Carregar, "ZUV", Medir);
}
