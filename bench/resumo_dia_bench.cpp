// The full day summary's datasets for a busy day of one store (5,000 orders with 15,000 installments on the real
// schema: sales, returns and released pre-sales, the operator's cash float of the day, withdrawals and supplies, vouchers,
// receivables paid, deposits and returns paid back in cash): the seven openers of the payment-document report and
// the sales by seller without the detail, beside the same statements with the same values through the bare client
// interface (prepared once, one read-only read-committed transaction, every row fetched). The ratio is printed at
// the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "RelatorComRazoes.h"
#include "VendasDoAnoDeBench.h"
#include "plataforma/dados/ibc.h"
#include "relatorios/ResumoDoDiaSql.h"
#include "relatorios/uRelatVendasPorTipoDeDoc.h"
#include "relatorios/uRelatVendasPorVendedor.h"
#include "shell/uDMMaster.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kVendas = 5000;
const TDateTime kDia = EncodeDate(2025, 6, 10);
const std::vector<std::string> kLojas{"01"};

void CarregarDia(const std::string& arquivo)
{
    Bench_SemEscritaForcada(arquivo);
    const std::string bloco =
        "execute block as\n"
        "  declare i integer = 0;\n"
        "  declare k integer;\n"
        "  declare o varchar(10);\n"
        "  declare d date = date '2025-06-10';\n"
        "begin\n"
        "  while (i < " + std::to_string(kVendas) + ") do begin\n"
        "    o = 'P' || lpad(:i, 9, '0');\n"
        "    insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VENDEDOR, CODFORN, CODACES, CODAREA, CONDICAO,\n"
        "        TPG, BRUTO, DESCONTO)\n"
        "      values (:o, iif(mod(:i, 50) = 0, '5', iif(mod(:i, 20) = 1, 'B', '1')), :d, '01', '5',\n"
        "        lpad(mod(:i, 12) + 1, 3, '0'), '000001', iif(mod(:i, 20) = 1, 'L', null), '001', '01', '01',\n"
        "        30 + mod(:i, 70), mod(:i, 5));\n"
        "    insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO)\n"
        "      values (:o, '01', '1', 1, '00001', '001', 1 + mod(:i, 3), 10, 10 + mod(:i, 2));\n"
        "    k = 1;\n"
        "    while (k <= 3) do begin\n"
        "      insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI)\n"
        "        values (:o, lpad(:k, 3, '0'), '01', lpad(mod(:i + :k, 6) + 1, 2, '0'), '000001', :d,\n"
        "          dateadd(30 * (:k - 1) day to :d), 10 + mod(:i, 50));\n"
        "      k = k + 1;\n"
        "    end\n"
        "    i = i + 1;\n"
        "  end\n"
        "  i = 0;\n"
        "  while (i < 50) do begin\n"
        "    o = 'C' || lpad(:i, 9, '0');\n"
        "    insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, OBS)\n"
        "      values (:o, iif(:i = 0, 'G', iif(mod(:i, 2) = 0, '-', '+')), :d, '01', '5', 20 + :i, 'caixa');\n"
        "    insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VENDEDOR, CODFORN, BRUTO, DESCONTO)\n"
        "      values ('D' || lpad(:i, 9, '0'), '5', :d, '01', '5', '001', '000001', 15, 0);\n"
        "    insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR, OBS)\n"
        "      values (:i + 1, '01', 5, '001', :d, 5 + :i, 'vale');\n"
        "    insert into MOV_CONTAS (PEDIDO, PARCELA, DATA, TIPO, HISTORICO, LOJA, CONTA, TIPODOC, VALOR, COD_USR)\n"
        "      values (:o, '001', :d, 'C', 'deposito', '01', 1, '01', 100, 5);\n"
        "    insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, DTA_PAGTO, VL_DEVI,\n"
        "        VL_PAGO, USUARIO_BX)\n"
        "      values ('A' || lpad(:i, 9, '0'), '001', '01', '01', '000001', date '2025-05-01', :d, :d, 40, 40, 5);\n"
        "    i = i + 1;\n"
        "  end\n"
        "end";
    std::vector<std::string> comandos{
        bloco,
        "insert into LOJA01 (CODLOJA, DESCLOJA, COD_GRUPOLOJA) values ('01', 'CENTRO', 1)",
        "insert into USUARIO (CODIGO, NOME, STATUS, GERENTE) values (5, 'GERENTE', 'A', 'S')",
        "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'CONSUMIDOR', 'N')",
        "insert into AREA01 (CODAREA, LOCAL) values ('001', 'LOJA')",
        "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '01', 'A VISTA', 1, 0)",
    };
    for (int v = 1; v <= 12; ++v) {
        char codigo[8];
        std::snprintf(codigo, sizeof codigo, "%03d", v);
        comandos.push_back(std::string("insert into VEND01 (VENDEDOR, NOMEVEND) values ('") + codigo +
                           "', 'VENDEDOR " + codigo + "')");
    }
    for (const char* d : {"01', 'DINHEIRO', 1", "02', 'CHEQUE', 2", "03', 'CARTAO POS', 3", "04', 'CARTAO TEF', 4",
                          "05', 'LINK', 101", "06', 'A RECEBER', 2"})
        comandos.push_back(std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('") + d +
                           ", 'A')");
    Bench_Gerar(arquivo, comandos,
                {"PK_PEDI01", "IX_PEDI01_1", "IX_PEDI01_2", "PK_RECE01", "IX_RECE01_5", "PK_TIPO_DOC", "PK_LOJA01",
                 "IX_RECE01_3"},
                "loading the day");
}

// One statement of the summary as the layer ran it: its text and its bound values.
struct TComandoDoResumo {
    std::string sql;
    std::vector<std::pair<std::string, TValor>> valores;
};

TComandoDoResumo ComandoDaConsulta(TIBCQuery& q)
{
    TComandoDoResumo c{q.SQL(), {}};
    for (int i = 0; i < q.Params().Count(); ++i)
        c.valores.emplace_back(q.Params()[i].Name(), q.Params()[i].Value());
    return c;
}

struct TResumoNaCamada {
    std::unique_ptr<relatorios::TRelatVendasPorTipoDeDoc> doc{NovoForm<relatorios::TRelatVendasPorTipoDeDoc>(nullptr)};
    std::unique_ptr<relatorios::TRelatVendasPorVendedor> vend{NovoForm<relatorios::TRelatVendasPorVendedor>(nullptr)};
    TIBCQuery recebidos{shell::DMMaster->IBServer}, depositos{shell::DMMaster->IBServer},
        devolucoes{shell::DMMaster->IBServer};

    TResumoNaCamada()
    {
        doc->FormCreate();
        vend->FormCreate();
    }
    // The rows the run read; 0 when a dataset came out empty.
    int Abrir()
    {
        doc->vMovi01Mostrar = false;
        doc->AbrirQryResumo_Old(kDia, kDia, kLojas, "", {});
        doc->AbrirQryFundoDeCaixa(kDia, kDia, {}, kLojas, "");
        doc->AbrirQrySangriaSuprimento(kDia, kDia, {}, kLojas, "");
        doc->AbrirQryVales(kDia, kDia, {}, kLojas, "");
        doc->AbrirRece01_Recebido(recebidos, kDia, kDia, {}, kLojas, "");
        doc->AbrirDeposito(depositos, kDia, kDia, {}, kLojas, "");
        doc->AbrirDevolucaoCliente(devolucoes, kDia, kDia, {}, kLojas, "");
        core::TSqlParametros par;
        vend->AbrirQVendasPorVendedor(relatorios::SqlVendasPorVendedor(kLojas, "", {}, kDia, kDia, false, false, par),
                                      par);
        // The sales by seller are not fetched whole by their opener: the preview reads every row.
        int vendas = 0;
        for (vend->QVendasPorVendedor.First(); !vend->QVendasPorVendedor.Eof(); vend->QVendasPorVendedor.Next())
            ++vendas;
        const int conjuntos[] = {doc->QVendasPorTipoDeDoc.RecordCount(), doc->QFundoDeCaixa.RecordCount(),
                                 doc->QSangria.RecordCount(),        doc->QVales.RecordCount(),
                                 doc->CdsRece01_Recebido.RecordCount(), doc->CdsDeposito.RecordCount(),
                                 doc->CdsPedi01_Tipo5.RecordCount(), vendas};
        int linhas = 0;
        for (int n : conjuntos) {
            if (n == 0)
                return 0;
            linhas += n;
        }
        // The card pages (no card brand on this day's installments): counted, empty or not.
        return linhas + doc->cdsVendaPorBandeiraCartao.RecordCount() + doc->cdsVendaDeCartaoPorAdquirente.RecordCount();
    }
};

void CamadaResumo(benchmark::State& st, int* linhasCamada)
{
    TResumoNaCamada r;
    for (auto _ : st) {
        *linhasCamada = r.Abrir();
        if (*linhasCamada == 0)
            st.SkipWithError("a dataset came out empty");
    }
}

// The statements of the run, read back from the layer's queries after one run of it: the opener of the movement
// gives its own (RelatVendasPorTipoDeDoc_Comandos), the others are left on their queries.
std::vector<TComandoDoResumo> ComandosDoResumo()
{
    TResumoNaCamada r;
    if (r.Abrir() == 0)
        throw std::runtime_error("the summary's layer run read no rows");
    std::vector<TComandoDoResumo> c;
    const relatorios::TRelatVendasPorTipoDeDocSql m =
        relatorios::RelatVendasPorTipoDeDoc_Comandos(kDia, kDia, {}, kLojas, "", {});
    c.push_back({m.Movimento, m.ParametrosVendas});
    c.push_back({m.Bandeira, m.ParametrosVendas});
    c.push_back({m.Taxas, m.ParametrosTaxas});
    c.push_back({m.Adquirente, m.ParametrosFinalizadas});
    for (TIBCQuery* q : {&r.doc->QFundoDeCaixa, &r.doc->QSangria, &r.doc->QVales, &r.recebidos, &r.depositos,
                         &r.devolucoes, &r.vend->QVendasPorVendedor})
        c.push_back(ComandoDaConsulta(*q));
    return c;
}

void DiretoResumo(benchmark::State& st, const std::string* arquivo, const std::vector<TComandoDoResumo>* comandos,
                  int* linhasDireta)
{
    using namespace Firebird;
    Bench_DiretoLeitura(st, *arquivo, [&](ThrowStatusWrapper& status, IMaster* mestre, IAttachment* anexo,
                                          ITransaction* tr) {
        std::vector<std::unique_ptr<ComandoDireto>> preparados;
        for (const TComandoDoResumo& c : *comandos) {
            preparados.push_back(std::make_unique<ComandoDireto>(status, anexo, tr, c.sql));
            preparados.back()->ValoresPorNome(status, mestre, c.sql, c.valores);
        }
        for (auto _ : st) {
            int linhas = 0;
            for (auto& k : preparados)
                linhas += k->Linhas(status, tr);
            *linhasDireta = linhas;
            if (linhas == 0)
                st.SkipWithError("no rows");
        }
        for (auto& k : preparados)
            k->Liberar(status);
    });
}

// Both sides over the loaded database, and their ratio.
void Medir(const std::string& arquivo)
{
    static std::vector<TComandoDoResumo> comandos;
    comandos = ComandosDoResumo();
    static int linhasCamada = 0, linhasDireta = 0;

    const Bench_Medianas m = Bench_TresAlternadas(
        "ResumoDoDia_Completo/Camada", [](benchmark::State& st) { CamadaResumo(st, &linhasCamada); },
        "ResumoDoDia_Completo/Direta",
        [&arquivo](benchmark::State& st) { DiretoResumo(st, &arquivo, &comandos, &linhasDireta); });
    std::printf("\nRows read: layer %d (its datasets), bare %d (the statements' rows)\n", linhasCamada, linhasDireta);
    if (linhasCamada != linhasDireta)
        throw std::runtime_error("the two sides read unlike rows: the figures would compare unlike work");
    m.ImprimirRazao("same " + std::to_string(comandos.size()) + " statements, medians of 3 runs", 40, 36);
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_ProgramaDeRelatorio(argc, argv, "bench_resumo_dia", CarregarDia, "LOJ", Medir);
}
