// A collector file of 5,000 lines (2,000 distinct barcodes, each line a quantity of 1) imported into a transfer,
// confirmation at the destination off: the file read as the import reads it, each code turned into its product and
// size and checked, and added by the transfer screen's item writer, one transaction per add. A third of the
// products are lot-free; the others go with their lot in store 01, the destination lot being its twin in store 02.
// Beside it the same lookups and writes through the bare client interface, prepared once, in one transaction per
// add, on a copy of the same database made before either side ran: each side starts from the same rows, reads
// through no row versions the other left and keeps its own behind an open sale transaction, as the station does.
// The ratio is printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "TransferenciaDireta.h"
#include "VendaDireta.h"
#include "estoque/uFrmTransferenciaDeProdutosItens.h"
#include "estoque/uFrmTransferenciaDeProdutosRegras.h"
#include "estoque/uTransferenciaColetor.h"
#include "esquema/Esquema.h"
#include "plataforma/dados/ibc.h"
#include "shell/uDMMaster.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kCodigos = 2000;
constexpr int kLinhas = 5000;
const char* const kPedido = "0126073002";
// Per add: the barcode, the product check, two deletes, the origin row, the destination's stock, its row; with a
// lot each of the two rows also keeps its prescription row.
constexpr int kComandos = 7;
constexpr int kComandosLote = 2;

std::string Barra(int i) { return "789" + std::to_string(1000000000 + i); }
std::string Codigo(int i)
{
    const std::string n = std::to_string(i);
    return "B" + std::string(4 - n.size(), '0') + n;
}
// Every third product is lot-free; the others have lot 10000 + i in store 01 and 20000 + i in store 02.
bool PorLote(int i) { return i % 3 != 0; }
std::string LoteOrigem(int i) { return std::to_string(10000 + i); }
std::string LoteDestino(int i) { return std::to_string(20000 + i); }

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TransferenciaDireta_Lojas(c);
    const std::string n = TransferenciaDireta_Numeros(kCodigos);
    const std::string codigo = "'B' || lpad(i, 4, '0')";
    c.ExecSQL("insert into PROD01 (CODPROD, DESCR, DTECE, CONTROLARLOTE) select " + codigo +
              ", 'PRODUTO ' || i, 'A', iif(mod(i, 3) = 0, 'N', 'S') from " + n);
    c.ExecSQL("insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2) select " + codigo +
              ", '001', '789' || (1000000000 + i), 100000, 10 from " + n);
    for (const char* loja : {"01", "02"})
        c.ExecSQL(std::string("insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE, DVAL, ESTOQUE) select ") +
                  (loja[1] == '1' ? "10000" : "20000") + " + i, " + codigo + ", '001', '" + loja +
                  "', 'L' || i, date '2028-01-31', 100000 from " + n + " where mod(i, 3) <> 0");
    c.ExecSQL(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, BANCO) values ('") +
              kPedido + "', '3', '2026-03-14', '01', '02', '5', '5')");
    c.Disconnect();
}

std::string EscreverArquivo(const char* pasta)
{
    const std::string caminho = std::string(pasta) + "/coletor.txt";
    std::ofstream f(caminho, std::ios::binary);
    for (int k = 0; k < kLinhas; ++k)
        f << Barra(k % kCodigos) << ";1\r\n";
    return caminho;
}

void Camada(benchmark::State& st, const std::string* arquivo)
{
    estoque::TTransferenciaDeProdutosRegras regras(shell::DMMaster->IBServer);
    regras.CarregarItens(kPedido, "3");
    estoque::TTransferenciaDeProdutosItens itens(shell::DMMaster->IBServer, regras.cdsMovi01);
    // The lot screen's answer for the destination: the origin lot's twin.
    itens.LoteTipo3ToTipo4 = [](const std::string& pId, const std::string&, std::string& pDestino) {
        pDestino = std::to_string(std::stoi(pId) + 10000);
        return true;
    };
    const estoque::TColetorEmpresa empresa;
    estoque::TColetorProdutos produtos(shell::DMMaster->IBServer, empresa);
    for (auto _ : st) {
        estoque::TColetorArquivo lido;
        estoque::LerArquivoColetor(*arquivo, empresa, lido);
        if (int(lido.Codigos.size()) != kCodigos) {
            st.SkipWithError("file not read");
            return;
        }
        for (size_t i = 0; i < lido.Codigos.size(); ++i) {
            std::string prod, grade;
            if (!produtos.ObterItemColetor(lido.Codigos[i], prod, grade) || !produtos.ProdutoGradeExiste(prod, grade)) {
                st.SkipWithError("code not found");
                return;
            }
            const int n = std::stoi(prod.substr(1));
            const std::string lote = PorLote(n) ? LoteOrigem(n) : "";
            try {
                itens.Adicionar(TransferenciaDireta_Item(kPedido, prod, "PRODUTO", 100000), {{lote, lote.empty() ? "" : "L", 0, 0, lido.Quantidades[i], false}});
            } catch (const std::exception& x) {
                st.SkipWithError(x.what());
                return;
            }
        }
    }
}

void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        // The main data module keeps the station's sale transaction open on the layer's file for the whole run,
        // which keeps every row version the import leaves; one like it here keeps the bare side's alike.
        ITransaction* venda = anexo->startTransaction(&status, sizeof kTpbVenda, kTpbVenda);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbEscrita, kTpbEscrita);
        const auto v = TransferenciaDireta_Texto;
        ComandoDireto barra(status, anexo, tr, "select first 1 CODPROD, NUMERO from QTDA01 where CODBARRA = " + v(20));
        ComandoDireto existe(status, anexo, tr,
                             "select first 1 1 from PROD01 p inner join QTDA01 q on (q.CODPROD = p.CODPROD) where "
                             "(p.CODPROD = " + v(5) + ") and (q.NUMERO = " + v(3) + ") and (p.DTECE in ('A', 'F'))");
        ComandoDireto apagar(status, anexo, tr, TransferenciaDireta_SqlApagar(false));
        ComandoDireto apagarLote(status, anexo, tr, TransferenciaDireta_SqlApagar(true));
        ComandoDireto estoque(status, anexo, tr, TransferenciaDireta_SqlEstoque());
        // The writer names the lot id only for a row that has one.
        ComandoDireto inserir(status, anexo, tr, TransferenciaDireta_SqlInserir(false));
        ComandoDireto inserirLote(status, anexo, tr, TransferenciaDireta_SqlInserir(true));
        ComandoDireto sngpc(status, anexo, tr, TransferenciaDireta_SqlSngpc());
        const auto x = TransferenciaDireta_Executar;
        // The quantities of the file: the first half of the codes comes three times, the rest twice.
        for (auto _ : st) {
            for (int i = 0; i < kCodigos; ++i) {
                barra.Textos(status, {Barra(i)});
                barra.Linhas(status, tr);
                const std::string prod = Codigo(i), q = i < kLinhas - 2 * kCodigos ? "3" : "2";
                const std::string bc = q == "3" ? "30" : "20";
                existe.Textos(status, {prod, "001"});
                existe.Linhas(status, tr);
                const bool lote = PorLote(i);
                const std::string lo = lote ? LoteOrigem(i) : "", ld = lote ? LoteDestino(i) : "";
                if (lote) {
                    x(status, apagarLote, tr, {kPedido, "3", prod, "001", lo});
                    x(status, apagarLote, tr, {kPedido, "4", prod, "001", ld});
                } else {
                    x(status, apagar, tr, {kPedido, "3", prod, "001"});
                    x(status, apagar, tr, {kPedido, "4", prod, "001"});
                }
                // One MOVI01 row of the add: store, kind, CFOP, cost, lot.
                const auto linha = [&](const char* loja, const char* tipo, const char* cfop, const char* custo,
                                       const std::string& id) {
                    std::vector<std::string> valores =
                        TransferenciaDireta_Valores(kPedido, loja, tipo, prod, cfop, q, custo, bc);
                    if (!lote) {
                        x(status, inserir, tr, valores);
                        return;
                    }
                    valores.push_back(id);
                    x(status, inserirLote, tr, valores);
                    x(status, sngpc, tr, {kPedido, prod, "001", id, "5"});
                };
                linha("01", "3", "5152", "100000", lo);
                estoque.Textos(status, {prod, "001"});
                estoque.Linhas(status, tr);
                linha("02", "4", "1152", "10", ld);
                tr->commit(&status);
                tr = anexo->startTransaction(&status, sizeof kTpbEscrita, kTpbEscrita);
            }
        }
        for (ComandoDireto* c : {&barra, &existe, &apagar, &apagarLote, &estoque, &inserir, &inserirLote, &sngpc})
            c->Liberar(status);
        tr->commit(&status);
        venda->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_transferencia_coletor", [](const char* pasta) {
        static std::string banco, coletor;
        const std::string arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);
        Bench_SemEscritaForcada(arquivo);
        // The bare side's copy, made before either side writes.
        banco = TransferenciaDireta_Copia(pasta, arquivo);
        coletor = EscreverArquivo(pasta);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        Bench_Modulos modulos;

        benchmark::RegisterBenchmark("Coletor_5000Linhas/Direta", Direto, &banco)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("Coletor_5000Linhas/Importar", Camada, &coletor)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements):\n");
        relator.Razao("Coletor_5000Linhas/Importar/iterations:3", "Coletor_5000Linhas/Direta/iterations:3", 2,
                      kComandos * kCodigos + kComandosLote * (kCodigos - (kCodigos + 2) / 3));
    });
}
