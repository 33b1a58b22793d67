// The point-of-sale summary over a year of five stores (200,000 orders with 600,000 item rows on the real schema:
// sales, returns, released pre-sales and zero-gross sales, discounts, gift items, 1,000 products of shoe, other and
// no article; four sellers per store with the customers they attended each day, and the attendances of a seller
// missing from the sellers' table) emitted into both of its tables, beside the same statement with the same values
// through the bare client interface (prepared once, one read-only read-committed transaction, every row fetched)
// accumulated into plain maps. Both sides must end with the same rows and totals; the ratio is printed at the end.
#include "ColunaDireta.h"
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "RelatorComRazoes.h"
#include "VendasDoAnoDeBench.h"
#include "core/bibliotecaData.h"
#include "plataforma/dados/ibc.h"
#include "relatorios/ResumoPDV.h"
#include "shell/uDMMaster.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kPedidos = 200000, kItensPorPedido = 3, kProdutos = 1000, kLojas = 5, kVendedoresPorLoja = 4;

void Carregar(const std::string& arquivo)
{
    Bench_SemEscritaForcada(arquivo);
    // A product's article: clothing, shoes written both ways, bags, or none.
    const std::string produtos =
        "execute block as\n"
        "  declare i integer = 0;\n"
        "begin\n"
        "  while (i < " + std::to_string(kProdutos) + ") do begin\n"
        "    insert into PROD01 (CODPROD, DESCR, COD_ARTIGO)\n"
        "      values (lpad(:i + 1, 5, '0'), 'PRODUTO ' || :i, iif(mod(:i, 5) = 4, null, mod(:i, 5) + 1));\n"
        "    i = i + 1;\n"
        "  end\n"
        "end";
    // Order i is of store mod(i, 5) + 1; within the store, its j-th order falls on day mod(j, 365) to seller
    // mod(j, 4) + 1 of the store, so that every seller sells on every day.
    const std::string pedidos =
        "execute block as\n"
        "  declare i integer = 0;\n"
        "  declare j integer;\n"
        "  declare k integer;\n"
        "  declare o varchar(10);\n"
        "  declare t char(1);\n"
        "  declare l varchar(2);\n"
        "  declare d date;\n"
        "begin\n"
        "  while (i < " + std::to_string(kPedidos) + ") do begin\n"
        "    j = :i / 5;\n"
        "    o = 'V' || lpad(:i, 9, '0');\n"
        "    t = iif(mod(:i, 20) = 0, '5', iif(mod(:i, 20) = 1, 'B', '1'));\n"
        "    l = lpad(mod(:i, 5) + 1, 2, '0');\n"
        "    d = dateadd(mod(:j, 365) day to date '2025-01-01');\n"
        "    insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO, DESCONTO, CODACES, OPERADOR)\n"
        "      values (:o, :t, :d, :l, lpad(mod(:i, 5) * " + std::to_string(kVendedoresPorLoja) +
        " + mod(:j, " + std::to_string(kVendedoresPorLoja) + ") + 1, 4, '0'),\n"
        "        iif(mod(:i, 97) = 3, 0, 50 + mod(:i, 150)), iif(mod(:i, 3) = 0, 5, 0), iif(:t = 'B', 'L', null),\n"
        "        '5');\n"
        "    k = 1;\n"
        "    while (k <= " + std::to_string(kItensPorPedido) + ") do begin\n"
        "      insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO,\n"
        "          AMBIENTE, DTA_PED)\n"
        "        values (:o, :l, :t, :k, lpad(mod(:i * 7 + :k * 13, " + std::to_string(kProdutos) +
        ") + 1, 5, '0'), '001',\n"
        "          1 + mod(:i + :k, 3), 20 + mod(:i, 40), 20 + mod(:i, 40), iif(mod(:i + :k, 41) = 0, 'BRINDE', null),\n"
        "          :d);\n"
        "      k = k + 1;\n"
        "    end\n"
        "    i = i + 1;\n"
        "  end\n"
        "end";
    // The customers each seller attended each day, some days not counted; seller 9999 is in no sellers' table.
    const std::string atendimentos =
        "execute block as\n"
        "  declare l integer = 1;\n"
        "  declare s integer;\n"
        "  declare d integer;\n"
        "begin\n"
        "  while (l <= " + std::to_string(kLojas) + ") do begin\n"
        "    d = 0;\n"
        "    while (d < 365) do begin\n"
        "      s = 1;\n"
        "      while (s <= " + std::to_string(kVendedoresPorLoja) + ") do begin\n"
        "        if (mod(:d + :s, 11) <> 0) then\n"
        "          insert into CLIE01_CIRCULA (LOJA, DATA, VENDEDOR, VENDEDORPRESENCA, QTCLIENTES)\n"
        "            values (lpad(:l, 2, '0'), dateadd(:d day to date '2025-01-01'),\n"
        "              lpad((:l - 1) * " + std::to_string(kVendedoresPorLoja) + " + :s, 4, '0'), 1,\n"
        "              20 + mod(:l * 7 + :s * 3 + :d, 30));\n"
        "        s = s + 1;\n"
        "      end\n"
        "      insert into CLIE01_CIRCULA (LOJA, DATA, VENDEDOR, VENDEDORPRESENCA, QTCLIENTES)\n"
        "        values (lpad(:l, 2, '0'), dateadd(:d day to date '2025-01-01'), '9999', 1, 7);\n"
        "      d = d + 1;\n"
        "    end\n"
        "    l = l + 1;\n"
        "  end\n"
        "end";
    std::vector<std::string> comandos{produtos, pedidos, atendimentos};
    for (const char* a : {"1, 'VESTUÁRIO'", "2, 'CALÇADO'", "3, 'CALCADO ESPORTIVO'", "4, 'BOLSAS'"})
        comandos.push_back(std::string("insert into PROD01_ARTIGO (COD_ARTIGO, DESCR) values (") + a + ")");
    for (int l = 1; l <= kLojas; ++l)
        comandos.push_back("insert into LOJA01 (CODLOJA, DESCLOJA, COD_GRUPOLOJA) values ('0" + std::to_string(l) +
                           "', 'LOJA " + std::to_string(l) + "', 1)");
    for (int v = 1; v <= kLojas * kVendedoresPorLoja; ++v) {
        char codigo[8];
        std::snprintf(codigo, sizeof codigo, "%04d", v);
        comandos.push_back(std::string("insert into VEND01 (VENDEDOR, NOMEVEND) values ('") + codigo +
                           "', 'VENDEDOR " + codigo + "')");
    }
    comandos.push_back("insert into USUARIO (CODIGO, NOME, STATUS, GERENTE) values (5, 'GERENTE', 'A', 'S')");
    // Then fresh statistics for the indexes the statement uses.
    Bench_Gerar(arquivo, comandos,
                {"PK_PEDI01", "IX_PEDI01_1", "IX_PEDI01_2", "IX_PEDI01_7", "IX_MOVI01_1", "PK_PROD01",
                 "PK_PROD01_ARTIGO", "PK_CLIE01_CIRCULA", "PK_VEND01", "PK_LOJA01"},
                "loading the year", true);
}

relatorios::TResumoMensalFiltro Ano()
{
    return VendasDoAno_CincoLojas<relatorios::TResumoMensalFiltro>();
}

// One row of either table as both sides end with it: its names, sums, figures and weekday.
struct TPdvLinha {
    std::string DescLoja, NomeVend, DiaDaSemana;
    relatorios::TResumoPDVSomas Somas;
    relatorios::TResumoPDVIndices Indices;
};
// Keyed by store, seller (empty in the store table) and day.
using TPdvChave = std::tuple<std::string, std::string, int>;
using TPdvTabela = std::map<TPdvChave, TPdvLinha>;

// The layer's tables of its last run.
std::unique_ptr<relatorios::TResumoPDV> gResumo;

void Camada(benchmark::State& st)
{
    gResumo = std::make_unique<relatorios::TResumoPDV>(nullptr);
    const relatorios::TResumoMensalFiltro f = Ano();
    for (auto _ : st)
        if (!gResumo->ResumoPDV_Emitir(shell::DMMaster->IBServer, f) || gResumo->cdsPdvLoja01.RecordCount() == 0)
            st.SkipWithError("not filled");
}

// The bare side's reading of one output column of the statement.
using TPdvColuna = ColunaDireta;

// The bare side's tables of its last run.
TPdvTabela gLojasDireta, gVendedoresDireta;

void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    core::TSqlParametros parametros;
    const std::string sql = relatorios::ResumoPDV_Sql(Ano(), parametros);
    Bench_DiretoLeitura(st, *arquivo, [&](ThrowStatusWrapper& status, IMaster* mestre, IAttachment* anexo,
                                          ITransaction* tr) {
        ComandoDoRelatorio c(status, mestre, anexo, tr, sql, parametros);
        ComandoDireto& k = *c.cmd;
        IMessageMetadata* s = k.saida;
        // The columns in the statement's order: store, its name, day, seller, their name, then the sums.
        std::vector<TPdvColuna> col;
        for (unsigned i = 0; i < s->getCount(&status); ++i)
            col.emplace_back(status, s, i);
        if (col.size() != 11)
            throw std::runtime_error("the statement's columns changed");
        IUtil* util = mestre->getUtilInterface();
        // The layer's connection lives through every run with its page cache warm; this attachment is new, so
        // one pass outside the timing warms its cache alike.
        k.Linhas(status, tr);
        for (auto _ : st) {
            TPdvTabela lojas, vendedores;
            IResultSet* rs = k.cmd->openCursor(&status, tr, k.entrada, k.msgEntrada.data(), s, 0);
            const unsigned char* m = k.msgSaida.data();
            while (rs->fetchNext(&status, k.msgSaida.data()) == IStatus::RESULT_OK) {
                const std::string loja = col[0].Texto(m), vendedor = col[3].Texto(m);
                const int dia = col[2].Dia(m, util);
                relatorios::TResumoPDVSomas somas;
                somas.CA = int(col[5].DecimilesimosInteiros(m) / Currency::Escala);
                somas.CC = int(col[6].DecimilesimosInteiros(m) / Currency::Escala);
                somas.VF = Currency::DeBruto(col[7].DecimilesimosInteiros(m));
                somas.VP = col[8].Numero(m);
                somas.QtCalcados = int(std::lround(col[9].Numero(m)));
                somas.QtAcessorios = int(std::lround(col[10].Numero(m)));
                const auto [il, novaLoja] = lojas.try_emplace({loja, std::string(), dia});
                if (novaLoja)
                    il->second.DescLoja = col[1].Texto(m);
                il->second.Somas += somas;
                const auto [iv, novoVendedor] = vendedores.try_emplace({loja, vendedor, dia});
                if (novoVendedor) {
                    iv->second.DescLoja = col[1].Texto(m);
                    iv->second.NomeVend = col[4].Texto(m);
                }
                iv->second.Somas += somas;
            }
            rs->close(&status);
            for (TPdvTabela* t : {&lojas, &vendedores})
                for (auto& [chave, linha] : *t) {
                    linha.Indices = relatorios::ResumoPDV_Calcular(linha.Somas);
                    linha.DiaDaSemana = core::Data_DiaDaSemanaNome(TDateTime(std::get<2>(chave)));
                }
            if (lojas.empty())
                st.SkipWithError("no rows");
            gLojasDireta = std::move(lojas);
            gVendedoresDireta = std::move(vendedores);
        }
        k.Liberar(status);
    });
}

// A table of the layer as the bare side keeps it.
TPdvTabela DaCamada(TClientDataSet& t, bool pVendedor)
{
    TPdvTabela r;
    for (t.First(); !t.Eof(); t.Next()) {
        TPdvLinha l;
        l.DescLoja = t.FieldByName("lkLoja01_DescLoja").AsString();
        l.DiaDaSemana = t.FieldByName("DiaDaSemana").AsString();
        l.Somas.CA = t.FieldByName("CA").AsInteger();
        l.Somas.CC = t.FieldByName("CC").AsInteger();
        l.Somas.VP = t.FieldByName("VP").AsFloat();
        l.Somas.VF = t.FieldByName("VF").AsCurrency();
        l.Somas.QtCalcados = t.FieldByName("QtProdVendaCalcados").AsInteger();
        l.Somas.QtAcessorios = t.FieldByName("QtProdVendaAcessorios").AsInteger();
        l.Indices.TC = t.FieldByName("TC").AsFloat();
        l.Indices.CV = t.FieldByName("CV").AsFloat();
        l.Indices.PA = t.FieldByName("PA").AsFloat();
        l.Indices.VA = t.FieldByName("VA").AsCurrency();
        l.Indices.PM = t.FieldByName("PM").AsCurrency();
        l.Indices.MediaCalcadosClientes = t.FieldByName("MediaCalcadosClientes").AsFloat();
        l.Indices.MediaAcessorioCalcados = t.FieldByName("MediaAcessorioCalcados").AsFloat();
        const std::string vendedor = pVendedor ? t.FieldByName("Vendedor").AsString() : std::string();
        if (pVendedor)
            l.NomeVend = t.FieldByName("lkVend01_NomeVend").AsString();
        const TPdvChave chave{t.FieldByName("Loja").AsString(), vendedor,
                              int(std::floor(t.FieldByName("Data").AsDateTime()))};
        if (!r.emplace(chave, l).second)
            throw std::runtime_error("the layer's " + std::string(t.Name()) + " holds a key twice");
    }
    return r;
}

bool Iguais(const TPdvLinha& a, const TPdvLinha& b)
{
    const auto& x = a.Somas;
    const auto& y = b.Somas;
    const auto& i = a.Indices;
    const auto& j = b.Indices;
    return a.DescLoja == b.DescLoja && a.NomeVend == b.NomeVend && a.DiaDaSemana == b.DiaDaSemana &&
           x.CA == y.CA && x.CC == y.CC && x.VP == y.VP && x.VF == y.VF && x.QtCalcados == y.QtCalcados &&
           x.QtAcessorios == y.QtAcessorios && i.TC == j.TC && i.CV == j.CV && i.PA == j.PA && i.VA == j.VA &&
           i.PM == j.PM && i.MediaCalcadosClientes == j.MediaCalcadosClientes &&
           i.MediaAcessorioCalcados == j.MediaAcessorioCalcados;
}

// The totals of a table, for the report line and the check.
relatorios::TResumoPDVSomas Totais(const TPdvTabela& t)
{
    relatorios::TResumoPDVSomas s;
    for (const auto& [chave, linha] : t)
        s += linha.Somas;
    return s;
}

// Both sides ended with the same rows, each whole, and the same totals; throws where they differ.
void Conferir(const char* pTabela, const TPdvTabela& pCamada, const TPdvTabela& pDireta)
{
    if (pCamada.size() != pDireta.size())
        throw std::runtime_error(std::string(pTabela) + ": the layer holds " + std::to_string(pCamada.size()) +
                                 " rows, the bare side " + std::to_string(pDireta.size()));
    for (const auto& [chave, linha] : pCamada) {
        const auto i = pDireta.find(chave);
        if (i == pDireta.end() || !Iguais(linha, i->second))
            throw std::runtime_error(std::string(pTabela) + ": the row of store " + std::get<0>(chave) + ", seller '" +
                                     std::get<1>(chave) + "', day " + std::to_string(std::get<2>(chave)) +
                                     " differs between the sides");
    }
    const relatorios::TResumoPDVSomas a = Totais(pCamada), b = Totais(pDireta);
    if (a.CA != b.CA || a.CC != b.CC || a.VP != b.VP || a.VF != b.VF || a.QtCalcados != b.QtCalcados ||
        a.QtAcessorios != b.QtAcessorios || a.CA == 0 || a.CC == 0)
        throw std::runtime_error(std::string(pTabela) + ": the totals differ or are empty");
    std::printf("%s: %zu rows on both sides; CA %d, CC %d, VP %.0f, VF %s, shoes %d, others %d\n", pTabela,
                pCamada.size(), a.CA, a.CC, a.VP, a.VF.Formatar(2, true).c_str(), a.QtCalcados, a.QtAcessorios);
}

// Both sides over the loaded database, the check of their tables, and their ratio.
void Medir(const std::string& arquivo)
{
    const Bench_Medianas m = Bench_TresAlternadas("ResumoPDV_Ano/ResumoPDV_Emitir", Camada, "ResumoPDV_Ano/Direta",
                                                  [&arquivo](benchmark::State& st) { Direto(st, &arquivo); });
    std::printf("\n");
    Conferir("cdsPdvLoja01", DaCamada(gResumo->cdsPdvLoja01, false), gLojasDireta);
    Conferir("cdsPdvVend01", DaCamada(gResumo->cdsPdvVend01, true), gVendedoresDireta);
    m.ImprimirRazao("same statement, both tables filled, medians of 3 runs", 40, 28);
    gResumo.reset();
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_ProgramaDeRelatorio(argc, argv, "bench_resumo_pdv", Carregar, "LOJ", Medir);
}
