// The sales map by commission per product over a year of five stores (200,000 orders with 600,000 item rows and
// 300,000 installments on the real schema, twenty sellers, a discount on every fourth order, returns among the items)
// built by the map's own routine, beside the same statements with the same values through the bare client
// interface (prepared once, one read-only read-committed transaction, every row fetched, the items' statement run
// once per order with a sales value, as the map does). Both sides must end with the same total commission.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "RelatorComRazoes.h"
#include "VendasDoAnoDeBench.h"
#include "plataforma/dados/ibc.h"
#include "relatorios/uFrmMapaDeVendas.h"
#include "shell/uDMMaster.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kPedidos = 200000;

void Carregar(const std::string& arquivo)
{
    Bench_SemEscritaForcada(arquivo);
    const std::string vendedores =
        "execute block as\n"
        "  declare i integer = 1;\n"
        "begin\n"
        "  while (i <= 20) do begin\n"
        "    insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, TIPOVEND, LOJAVEND, COMISSAOVE)\n"
        "      values (lpad(:i, 4, '0'), 'VENDEDOR ' || :i, 'A', '1', lpad(mod(:i, 5) + 1, 2, '0'), 3);\n"
        "    i = i + 1;\n"
        "  end\n"
        "end";
    const std::string pedidos =
        "execute block as\n"
        "  declare i integer = 0;\n"
        "  declare k integer;\n"
        "  declare o varchar(10);\n"
        "  declare l varchar(2);\n"
        "  declare d date;\n"
        "  declare bruto numeric(18,4);\n"
        "begin\n"
        "  while (i < " + std::to_string(kPedidos) + ") do begin\n"
        "    o = 'M' || lpad(:i, 9, '0');\n"
        "    l = lpad(mod(:i, 5) + 1, 2, '0');\n"
        "    d = dateadd(mod(:i, 365) day to date '2025-01-01');\n"
        "    bruto = 0;\n"
        "    k = 1;\n"
        "    while (k <= 3) do begin\n"
        "      insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, IPI)\n"
        "        values (:o, :l, iif(:k = 3 and mod(:i, 10) = 0, '5', '1'), :k, lpad(mod(:i + :k, 500), 5, '0'),\n"
        "          '001', 1 + mod(:i, 3), 10 + mod(:i + :k, 90), 2 + mod(:k, 4));\n"
        "      bruto = bruto + (1 + mod(:i, 3)) * (10 + mod(:i + :k, 90));\n"
        "      k = k + 1;\n"
        "    end\n"
        "    insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO, DESCONTO, OPERADOR)\n"
        "      values (:o, iif(mod(:i, 25) = 0, '5', '1'), :d, :l, lpad(mod(:i, 20) + 1, 4, '0'), :bruto,\n"
        "        iif(mod(:i, 4) = 0, 5, 0), '5');\n"
        "    insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI)\n"
        "      values (:o, '001', :l, '01', :d, :d, :bruto - iif(mod(:i, 4) = 0, 5, 0) - iif(mod(:i, 2) = 0, 20, 0));\n"
        "    if (mod(:i, 2) = 0) then\n"
        "      insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI)\n"
        "        values (:o, '002', :l, '02', :d, dateadd(30 day to :d), 20);\n"
        "    i = i + 1;\n"
        "  end\n"
        "end";
    std::vector<std::string> comandos{vendedores, pedidos};
    for (int l = 1; l <= 5; ++l)
        comandos.push_back("insert into LOJA01 (CODLOJA, DESCLOJA, COD_GRUPOLOJA) values ('0" + std::to_string(l) +
                           "', 'LOJA " + std::to_string(l) + "', 1)");
    // Then fresh statistics for the indexes the statements use.
    Bench_Gerar(arquivo, comandos,
                {"PK_PEDI01", "IX_PEDI01_1", "IX_PEDI01_2", "IX_PEDI01_7", "PK_RECE01", "IX_MOVI01_1", "PK_VEND01"},
                "loading the year");
}

relatorios::TMapaDeVendasFiltro Ano()
{
    relatorios::TMapaDeVendasFiltro f;
    f.DataIni = EncodeDate(2025, 1, 1);
    f.DataFim = EncodeDate(2025, 12, 31);
    f.Lojas = {"01", "02", "03", "04", "05"};
    return f;
}

// The total commission of each side's last run, which must agree.
Currency gComissaoCamada, gComissaoDireta;

void Camada(benchmark::State& st)
{
    relatorios::TMapaDeVendasPorProduto mapa(&shell::DMMaster->IBServer);
    const relatorios::TMapaDeVendasFiltro f = Ano();
    for (auto _ : st) {
        if (!mapa.GerarCdsMapaResum_PorProd(f) || mapa.CdsMapaDetalPedido_PorProd.RecordCount() != kPedidos)
            st.SkipWithError("not filled");
        Currency total;
        TVirtualTable& t = mapa.CdsMapaResum_PorProd;
        for (t.First(); !t.Eof(); t.Next())
            total += t.FieldByName("VlrComissao").AsCurrency();
        gComissaoCamada = total;
    }
}

// A NUMERIC(18, 4) or its double of the message, as Currency.
Currency Valor(Firebird::ThrowStatusWrapper& status, Firebird::IMessageMetadata* m, const unsigned char* msg,
               unsigned i)
{
    const unsigned char* p = msg + m->getOffset(&status, i);
    const unsigned tipo = m->getType(&status, i) & ~1u;
    const int escala = m->getScale(&status, i);
    if (tipo == SQL_DOUBLE) {
        double d;
        std::memcpy(&d, p, sizeof d);
        return Currency::DeDouble(d);
    }
    int64_t v = 0;
    if (tipo == SQL_INT64)
        std::memcpy(&v, p, sizeof v);
    else if (tipo == SQL_LONG) {
        int32_t n;
        std::memcpy(&n, p, sizeof n);
        v = n;
    }
    __int128 bruto = v;
    int e = escala + 4;
    for (; e > 0; --e)
        bruto *= 10;
    __int128 div = 1;
    for (; e < 0; ++e)
        div *= 10;
    return Currency::DeFracao(bruto, div);
}

bool Nulo(Firebird::ThrowStatusWrapper& status, Firebird::IMessageMetadata* m, const unsigned char* msg, unsigned i)
{
    int16_t n;
    std::memcpy(&n, msg + m->getNullOffset(&status, i), sizeof n);
    return n != 0;
}

void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    const relatorios::TMapaDeVendasPorProdutoSql c = relatorios::MapaDeVendasPorProduto_Comandos(Ano());
    Bench_DiretoLeitura(st, *arquivo, [&](ThrowStatusWrapper& status, IMaster* mestre, IAttachment* anexo,
                                          ITransaction* tr) {
        ComandoDireto pedidos(status, anexo, tr, c.Pedidos), itens(status, anexo, tr, c.Comissao);
        // The period's two dates and the five stores, in the statement's order.
        IUtil* util = mestre->getUtilInterface();
        for (unsigned i = 0; i < 2; ++i)
            pedidos.Data(status, i, i == 0 ? util->encodeDate(2025, 1, 1) : util->encodeDate(2025, 12, 31));
        for (unsigned i = 2; i < 7; ++i)
            pedidos.Texto(status, i, "0" + std::to_string(i - 1));
        IMessageMetadata* so = pedidos.saida;
        IMessageMetadata* si = itens.saida;
        for (auto _ : st) {
            int linhas = 0;
            Currency total;
            IResultSet* rs = pedidos.cmd->openCursor(&status, tr, pedidos.entrada, pedidos.msgEntrada.data(), so, 0);
            while (rs->fetchNext(&status, pedidos.msgSaida.data()) == IStatus::RESULT_OK) {
                ++linhas;
                const unsigned char* m = pedidos.msgSaida.data();
                const Currency venda = Nulo(status, so, m, 5) ? Currency() : Valor(status, so, m, 5);
                if (venda == Currency())
                    continue;
                const unsigned char* p = m + so->getOffset(&status, 0);
                uint16_t n;
                std::memcpy(&n, p, sizeof n);
                itens.Textos(status, {std::string(reinterpret_cast<const char*>(p + sizeof n), n)});
                IResultSet* ri = itens.cmd->openCursor(&status, tr, itens.entrada, itens.msgEntrada.data(), si, 0);
                while (ri->fetchNext(&status, itens.msgSaida.data()) == IStatus::RESULT_OK) {
                    const unsigned char* q = itens.msgSaida.data();
                    const Currency item = relatorios::MapaDeVendas_ComissaoDoItem(
                        Valor(status, si, q, 1), Valor(status, si, q, 3), Valor(status, si, q, 2));
                    const char tipo = *(q + si->getOffset(&status, 0) +
                                        ((si->getType(&status, 0) & ~1u) == SQL_VARYING ? sizeof(uint16_t) : 0));
                    total += tipo == '5' ? -item : item;
                }
                ri->close(&status);
            }
            rs->close(&status);
            if (linhas != kPedidos)
                st.SkipWithError("not every order");
            gComissaoDireta = total;
        }
        pedidos.Liberar(status);
        itens.Liberar(status);
    });
}

// Both sides over the loaded database, and their ratio.
void Medir(const std::string& arquivo)
{
    const Bench_Medianas m = Bench_TresAlternadas(
        "MapaDeVendas_Ano/GerarCdsMapaResum_PorProd", Camada, "MapaDeVendas_Ano/Direta",
        [&arquivo](benchmark::State& st) { Direto(st, &arquivo); });
    if (gComissaoCamada != gComissaoDireta || gComissaoCamada == Currency())
        throw std::runtime_error("the two sides differ: commission " + gComissaoCamada.Formatar(4) + " against " +
                                 gComissaoDireta.Formatar(4));
    m.ImprimirRazao("same statements, one items' statement per order, medians of 3 runs; total commission " +
                        gComissaoCamada.Formatar(2, true) + " on both sides",
                    48, 28);
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_ProgramaDeRelatorio(argc, argv, "bench_mapa_vendas", Carregar, "LOJ", Medir);
}
