// An item added to a transfer that already holds 500 items, confirmation at the destination off, by the transfer
// screen's item writer: the item's stored rows deleted, its row out of the origin and its row into the destination
// (the destination's stock read just before) written in one transaction, the stock kept by the database's rules.
// Beside it the same statements through the bare client interface, prepared once, in one transaction per add.
// The ratio is printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "TransferenciaDireta.h"
#include "VendaDireta.h"
#include "estoque/uFrmTransferenciaDeProdutosItens.h"
#include "estoque/uFrmTransferenciaDeProdutosRegras.h"
#include "esquema/Esquema.h"
#include "plataforma/dados/ibc.h"
#include "shell/uDMMaster.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kItens = 500;
// Each side adds to a transfer of its own, so that neither reads through the row versions the other leaves.
const char* const kPedido = "0126073002";
const char* const kPedidoDireto = "0126073003";
// Two deletes, the origin row, the destination's stock read, the destination row.
constexpr int kComandos = 5;

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TransferenciaDireta_Lojas(c);
    const std::string n = TransferenciaDireta_Numeros(kItens);
    const std::string codigo = "'A' || lpad(i, 4, '0')";
    c.ExecSQL("insert into PROD01 (CODPROD, DESCR) select " + codigo + ", 'PRODUTO ' || i from " + n);
    c.ExecSQL("insert into QTDA01 (CODPROD, NUMERO, LOJA1, LOJA2) select " + codigo + ", '001', 1000, 10 from " + n);
    for (const std::string pedido : {kPedido, kPedidoDireto})
        for (const std::string& sql : {
             "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, BANCO) values ('" + pedido +
                 "', '3', '2026-03-14', '01', '02', '5', '5')",
             "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, CST, CFOP, CUSTO) "
             "select '" + pedido + "', '01', '3', " + codigo + ", '001', '2026-03-14', 3, 10, '000', '5152', 1000 from " + n,
             "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, CST, CFOP, CUSTO) "
             "select '" + pedido + "', '02', '4', " + codigo + ", '001', '2026-03-14', 3, 10, '000', '1152', 10 from " + n,
         })
        c.ExecSQL(sql);
    c.Disconnect();
}

estoque::TTransfItemEntrada Item() { return TransferenciaDireta_Item(kPedido, "A0250", "PRODUTO 250", 1000); }

void Camada(benchmark::State& st)
{
    estoque::TTransferenciaDeProdutosRegras regras(shell::DMMaster->IBServer);
    if (!regras.CarregarItens(kPedido, "3") || regras.cdsMovi01.RecordCount() != kItens) {
        st.SkipWithError("list not loaded");
        return;
    }
    estoque::TTransferenciaDeProdutosItens itens(shell::DMMaster->IBServer, regras.cdsMovi01);
    const estoque::TTransfItemEntrada e = Item();
    double qt = 3;
    for (auto _ : st) {
        qt = qt == 3 ? 5 : 3;
        try {
            itens.Adicionar(e, {{"", "", 0, 0, qt, false}});
        } catch (const std::exception& x) {
            st.SkipWithError(x.what());
            return;
        }
    }
}

void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbEscrita, kTpbEscrita);
        auto v = [](int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; };
        ComandoDireto apagar(status, anexo, tr,
                             "delete from MOVI01 where (PEDIDO = " + v(10) + ") and (TIPO = " + v(1) +
                                 ") and (CODPROD = " + v(5) + ") and (NUMERO = " + v(3) + ") and (IDLOTE is null)");
        ComandoDireto estoque(status, anexo, tr,
                              "select LOJA2 from QTDA01 where (CODPROD = " + v(5) + ") and (NUMERO = " + v(3) + ")");
        ComandoDireto inserir(status, anexo, tr, TransferenciaDireta_SqlInserir(false));
        double qt = 3;
        for (auto _ : st) {
            qt = qt == 3 ? 5 : 3;
            const std::string q = std::to_string(int(qt)), bc = std::to_string(int(qt) * 10);
            Executar(status, apagar, tr, {kPedidoDireto, "3", "A0251", "001"});
            Executar(status, apagar, tr, {kPedidoDireto, "4", "A0251", "001"});
            Executar(status, inserir, tr, {kPedidoDireto, "01", "3", "A0251", "001", "000", "5152", q, "0", "10", "0", "0",
                                           "0", "1000", bc, "0", "0", "18", "17", "0", "0", "0", "0", "0", "0",
                                           "0", "0", "0"});
            estoque.Textos(status, {"A0251", "001"});
            estoque.Linhas(status, tr);
            Executar(status, inserir, tr, {kPedidoDireto, "02", "4", "A0251", "001", "000", "1152", q, "0", "10", "0", "0",
                                           "0", "10", bc, "0", "0", "18", "17", "0", "0", "0", "0", "0", "0",
                                           "0", "0", "0"});
            tr->commit(&status);
            tr = anexo->startTransaction(&status, sizeof kTpbEscrita, kTpbEscrita);
        }
        for (ComandoDireto* c : {&apagar, &estoque, &inserir})
            c->Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_transferencia_itens", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);
        Bench_SemEscritaForcada(arquivo);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        Bench_Modulos modulos;

        // The bare side first: each side leaves row versions the station's open transaction keeps from being
        // collected, and the side that runs second reads through them; the item writer takes that cost.
        benchmark::RegisterBenchmark("Transferencia_500Itens/Direta", Direto, &arquivo)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Transferencia_500Itens/Adicionar", Camada)->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements):\n");
        relator.Razao("Transferencia_500Itens/Adicionar", "Transferencia_500Itens/Direta", 2, kComandos);
    });
}
