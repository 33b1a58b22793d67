// The monthly totals per store of the period selection over a year of one store (the report benchmarks' year of
// 150,000 orders with 450,000 installments, plus 7,500 cancellations, the store's monthly targets and 2,000
// expenses paid at the cash desk): every dataset of the composite filled by the dialog's routine (store totals
// against the previous period and year, cancellation summary, sales pages, cash float, vouchers, expenses), beside
// the same statements with the same values through the bare client interface (prepared once, one read-only
// read-committed transaction, every row fetched). The ratio is printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "VendasDoAnoDeBench.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "plataforma/dados/ibc.h"
#include "relatorios/uFrmSelecaoDeData.h"
#include "relatorios/uRelatResumoDiarioDespesas.h"
#include "relatorios/uRelatVendasCanceladas.h"
#include "relatorios/uRelatVendasPorTipoDeDoc.h"
#include "shell/uDMMaster.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the monthly totals add to the year: cancellations (every 20th order's worth, a tenth of them returns), a
// target for each month and the expenses paid at the cash desk.
void CarregarPeriodo(const std::string& arquivo)
{
    VendasDoAno_Carregar(arquivo);
    const std::vector<std::string> comandos{
        "execute block as\n"
        "  declare i integer = 0;\n"
        "  declare d date;\n"
        "begin\n"
        "  while (i < 7500) do begin\n"
        "    d = dateadd(mod(:i, 365) day to date '2025-01-01');\n"
        "    insert into HISTORICO_PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, DATA_EXCLUSAO,\n"
        "        HORA_EXCLUSAO, USUARIO_EXCLUSAO, MOTIVO)\n"
        "      values ('H' || lpad(:i, 9, '0'), iif(mod(:i, 10) = 0, '5', '1'), :d, '01', 50 + mod(:i, 30),\n"
        "        mod(:i, 5), :d, '10:00:00', '5', 'DESISTIU');\n"
        "    i = i + 1;\n"
        "  end\n"
        "  i = 1;\n"
        "  while (i <= 12) do begin\n"
        "    insert into COTAS (LOJA, MES, ANO, META_LOJA) values ('01', lpad(:i, 2, '0'), '25', 400000);\n"
        "    i = i + 1;\n"
        "  end\n"
        "  i = 0;\n"
        "  while (i < 2000) do begin\n"
        "    insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, VL_DEVI, CODFORN, USUARIO_INCL)\n"
        "      values ('D' || lpad(:i, 9, '0'), '001', '01', 'D', 'L',\n"
        "        dateadd(mod(:i, 365) day to date '2025-01-01'), 20 + mod(:i, 40), '000001', 5);\n"
        "    i = i + 1;\n"
        "  end\n"
        "end",
        "insert into FORN01 (CODFORN, NOME) values ('000001', 'FORNECEDOR DE DESPESAS')",
    };
    Bench_Gerar(arquivo, comandos, {"IX_HISTORICO_PEDI01_2", "PK_PAGA01"}, "loading the period");
}

relatorios::TSelecaoDeDataEscolha Escolha()
{
    relatorios::TSelecaoDeDataEscolha e;
    e.DataIni = EncodeDate(2025, 1, 1);
    e.DataFim = EncodeDate(2025, 12, 31);
    e.Filtro.Lojas = {"01"};
    e.MostrarFundoDeCaixa = true;
    e.MostrarCancelamentos = true;
    return e;
}

struct RelatoriosDoPeriodo {
    std::unique_ptr<relatorios::TRelatVendasCanceladas> canceladas{
        NovoForm<relatorios::TRelatVendasCanceladas>(nullptr)};
    std::unique_ptr<relatorios::TRelatVendasPorTipoDeDoc> tipoDoc{
        NovoForm<relatorios::TRelatVendasPorTipoDeDoc>(nullptr)};
    std::unique_ptr<relatorios::TRelatResumoDiarioDespesas> despesas{
        NovoForm<relatorios::TRelatResumoDiarioDespesas>(nullptr)};

    // One run of the monthly totals; the number of reports the composite collects.
    size_t Abrir()
    {
        relatorios::SelecaoDeData_AbrirTotalizado(Escolha(), *canceladas, *tipoDoc, *despesas);
        return relatorios::SelecaoDeData_Relatorios(Escolha(), *canceladas, *tipoDoc).size();
    }
};

// A statement of the run and the rows the layer's dataset held (-1: not compared).
struct ComandoDoPeriodo {
    std::string sql;
    core::TSqlParametros valores;
    int linhasDaCamada = -1;
};

// The statements of one run as the layer ran them, with their values: the store totals' three periods, the
// datasets the report forms keep (their texts and values after the run) and the sales pages.
std::vector<ComandoDoPeriodo> Comandos(RelatoriosDoPeriodo& r)
{
    std::vector<ComandoDoPeriodo> c;
    const relatorios::TSelecaoDeDataEscolha e = Escolha();
    for (int meses : {0, 1, 12}) {
        ComandoDoPeriodo k;
        k.sql = r.canceladas->SqlPeriodo(core::Data_SubtrairMeses(meses, e.DataIni),
                                         core::Data_SubtrairMeses(meses, e.DataFim), e.Filtro, k.valores);
        c.push_back(std::move(k));
    }
    r.Abrir();
    for (TIBCQuery* q : {&r.canceladas->QTotalResumidoCanceladas, &r.tipoDoc->QFundoDeCaixa, &r.tipoDoc->QVales,
                         &r.despesas->QryResumoDiarioDespesa}) {
        if (q->SQL().empty())
            continue;
        ComandoDoPeriodo k;
        k.sql = q->SQL();
        for (int i = 0; i < q->Params().Count(); ++i)
            k.valores.push_back({q->Params()[i].Name(), q->Params()[i].Value()});
        k.linhasDaCamada = q->Active() ? q->RecordCount() : 0;
        c.push_back(std::move(k));
    }
    const relatorios::TRelatVendasPorTipoDeDocSql s =
        relatorios::RelatVendasPorTipoDeDoc_Comandos(e.DataIni, e.DataFim, {}, e.Filtro.Lojas, "", {});
    for (const auto& [sql, valores] : std::vector<std::pair<std::string, core::TSqlParametros>>{
             {s.Movimento, s.ParametrosVendas},
             {s.Bandeira, s.ParametrosVendas},
             {s.Taxas, s.ParametrosTaxas},
             {s.Adquirente, s.ParametrosFinalizadas},
             {s.Condicao, s.ParametrosVendas}})
        c.push_back({sql, valores, -1});
    relatorios::SelecaoDeData_FecharTotalizado(*r.canceladas, *r.tipoDoc);
    return c;
}

RelatoriosDoPeriodo* relatorios_ = nullptr;

void Camada(benchmark::State& st)
{
    for (auto _ : st) {
        const size_t paginas = relatorios_->Abrir();
        if (paginas != 4 || relatorios_->canceladas->cdsTotalizadoLoja.RecordCount() == 0 ||
            relatorios_->tipoDoc->vGetTotalVendas == Currency())
            st.SkipWithError("not filled");
        relatorios::SelecaoDeData_FecharTotalizado(*relatorios_->canceladas, *relatorios_->tipoDoc);
    }
}

void Direto(benchmark::State& st, const std::string* arquivo, const std::vector<ComandoDoPeriodo>* comandos)
{
    using namespace Firebird;
    Bench_DiretoLeitura(st, *arquivo, [&](ThrowStatusWrapper& status, IMaster* mestre, IAttachment* anexo,
                                          ITransaction* tr) {
        std::vector<ComandoDoRelatorio> preparados;
        for (const ComandoDoPeriodo& c : *comandos)
            preparados.emplace_back(status, mestre, anexo, tr, c.sql, c.valores);
        for (auto _ : st) {
            int linhas = 0;
            for (size_t i = 0; i < preparados.size(); ++i) {
                const int n = preparados[i].cmd->Linhas(status, tr);
                // Both sides read the same rows of every statement whose rows the layer keeps.
                if ((*comandos)[i].linhasDaCamada >= 0 && n != (*comandos)[i].linhasDaCamada)
                    st.SkipWithError(("statement " + std::to_string(i) + ": " + std::to_string(n) +
                                      " rows against the layer's " + std::to_string((*comandos)[i].linhasDaCamada))
                                         .c_str());
                linhas += n;
            }
            if (linhas == 0)
                st.SkipWithError("no rows");
            benchmark::DoNotOptimize(linhas);
        }
        for (auto& k : preparados)
            k.cmd->Liberar(status);
    });
}

// Both sides over the loaded database, and their ratio.
void Medir(const std::string& arquivo)
{
    static RelatoriosDoPeriodo relatorios;
    relatorios_ = &relatorios;
    static const std::vector<ComandoDoPeriodo> comandos = Comandos(relatorios);
    std::printf("%zu statements per run\n", comandos.size());

    VendasDoAno_Comparar("SelecaoDeData_Ano/TotaisPorLoja", Camada, "SelecaoDeData_Ano/Direta",
                         [&arquivo](benchmark::State& st) { Direto(st, &arquivo, &comandos); }, int(comandos.size()));
}

} // namespace

int main(int argc, char** argv)
{
    // The profile with the payment-condition page: every statement of the sales opener runs.
    return Bench_ProgramaDeRelatorio(argc, argv, "bench_selecao_data", CarregarPeriodo, "ZUV", Medir);
}
