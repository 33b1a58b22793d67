// An item added to a transfer that already holds 500 items, confirmation at the destination off, by the transfer
// screen's item writer: the item's stored rows deleted, its row out of the origin and its row into the destination
// (the destination's stock read just before) written in one transaction, the stock kept by the database's rules.
// Beside it the same statements through the bare client interface, prepared once, in one transaction per add, on a
// copy of the same database made before either side ran: each side starts from the same rows, reads through no row
// versions the other left and keeps its own behind an open sale transaction, as the station does. Both run the same
// number of adds, so that each reads through as many of its own versions. The ratio and whether both files ended
// alike are printed at the end.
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
#include <stdexcept>
#include <string>

namespace {

constexpr int kItens = 500;
constexpr int kAdicoes = 1000;
const char* const kPedido = "0126073002";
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
    const std::string pedido = kPedido;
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
        // The main data module keeps the station's sale transaction open on the layer's file for the whole run,
        // which keeps every row version the adds leave; one like it here keeps the bare side's alike.
        ITransaction* venda = anexo->startTransaction(&status, sizeof kTpbVenda, kTpbVenda);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbEscrita, kTpbEscrita);
        ComandoDireto apagar(status, anexo, tr, TransferenciaDireta_SqlApagar(false));
        ComandoDireto estoque(status, anexo, tr, TransferenciaDireta_SqlEstoque());
        ComandoDireto inserir(status, anexo, tr, TransferenciaDireta_SqlInserir(false));
        const auto x = TransferenciaDireta_Executar;
        const std::string prod = "A0250";
        double qt = 3;
        for (auto _ : st) {
            qt = qt == 3 ? 5 : 3;
            const std::string q = std::to_string(int(qt)), bc = std::to_string(int(qt) * 10);
            x(status, apagar, tr, {kPedido, "3", prod, "001"});
            x(status, apagar, tr, {kPedido, "4", prod, "001"});
            x(status, inserir, tr, TransferenciaDireta_Valores(kPedido, "01", "3", prod, "5152", q, "1000", bc));
            estoque.Textos(status, {prod, "001"});
            estoque.Linhas(status, tr);
            x(status, inserir, tr, TransferenciaDireta_Valores(kPedido, "02", "4", prod, "1152", q, "10", bc));
            tr->commit(&status);
            tr = anexo->startTransaction(&status, sizeof kTpbEscrita, kTpbEscrita);
        }
        for (ComandoDireto* c : {&apagar, &estoque, &inserir})
            c->Liberar(status);
        tr->commit(&status);
        venda->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_transferencia_itens", [](const char* pasta) {
        static std::string arquivo, banco;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);
        Bench_SemEscritaForcada(arquivo);
        banco = TransferenciaDireta_Copia(pasta, arquivo);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        Bench_Modulos modulos;

        benchmark::RegisterBenchmark("Transferencia_500Itens/Direta", Direto, &banco)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(kAdicoes);
        benchmark::RegisterBenchmark("Transferencia_500Itens/Adicionar", Camada)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(kAdicoes);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements):\n");
        const std::string voltas = "/iterations:" + std::to_string(kAdicoes);
        relator.Razao("Transferencia_500Itens/Adicionar" + voltas, "Transferencia_500Itens/Direta" + voltas, 2,
                      kComandos);
        const std::string camada = TransferenciaDireta_Estado(arquivo), direta = TransferenciaDireta_Estado(banco);
        std::printf("\nEnd state of the layer's file:\n%s", camada.c_str());
        // A bare side that did other work than the writer measures nothing: its figure is not to be read.
        if (camada != direta) {
            std::printf("The bare side's file ended otherwise:\n%s", direta.c_str());
            throw std::runtime_error("the bare side did not do the item writer's work");
        }
        std::printf("The bare side's file ended the same.\n");
    });
}
