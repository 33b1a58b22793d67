// The save of a closed 20-item till sale paid in cash, through the closing's save in the sale transaction: the
// order drawn by INCLUIR_PEDIDO, the header's further columns, the change complement, 20 items each with its
// completing update (the stock rule moving their quantities), the installment and one commit. Beside it the same
// statements through the bare client interface (prepared once, texts bound, one transaction committed per sale).
// The ratio is printed at the end.
#include "ComandoDireto.h"
#include "VendaDireta.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "core/biblioteca.h"
#include "esquema/Esquema.h"
#include "esquema/Pastas.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kItens = 20;
// Statements of one sale: order, header, change, 20 x (item + completion), header's condition, two deletes of
// the old installments, the bank account, the installment.
constexpr int kComandos = 3 + 2 * kItens + 5;

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    for (int i = 0; i < kItens; ++i) {
        const std::string cod = Bench_CodigoDoCatalogo(i);
        c.ExecSQL("insert into PROD01 (CODPROD, DESCR, SIT_TRIB, PRODICM, ICMI) values ('" + cod +
                  "', 'PRODUTO', '0102', 18, 12)");
        c.ExecSQL("insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('" + cod + "', '001', 1000000, 1000000)");
    }
    for (const char* sql : {"insert into CLIE01 (CODCLIE, NOME, UF, FRETEPORCONTA) values ('000123', 'JOSE', 'SP', 'D')",
                            "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '01', 'A VISTA', 1, 0)",
                            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('1', 'DINHEIRO', 1, 'A')",
                            "insert into PARAM01 (EMPRESA, CONTA) values ('LOJA', '0001')"})
        c.ExecSQL(sql);
    c.Disconnect();
}

std::vector<fechamento::TFecharVendaItem> Itens()
{
    std::vector<fechamento::TFecharVendaItem> itens(kItens);
    for (int i = 0; i < kItens; ++i) {
        itens[size_t(i)].CodProd = Bench_CodigoDoCatalogo(i);
        itens[size_t(i)].Numero = "001";
        itens[size_t(i)].Qtdade = Currency(1);
        itens[size_t(i)].Preco = itens[size_t(i)].Venda = itens[size_t(i)].Total = Currency(10);
        itens[size_t(i)].Cst = "0102";
        itens[size_t(i)].ProdIcm = 18;
    }
    return itens;
}

void Camada(benchmark::State& st)
{
    const auto cab = Bench_CabecalhoDeVenda(kItens);
    const auto parcelas = fechamento::ParcelasDaCondicao(cab.Liquido, 1, {}, shell::vDataHoje, "1", "DINHEIRO", 1);
    for (auto _ : st) {
        auto itens = Itens();
        const auto r = fechamento::FecharVenda_Gravar(shell::DMMaster->IBCTransaction_Venda, cab, itens, parcelas);
        if (!r.Gravada)
            st.SkipWithError("not saved");
    }
}

void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
        TVendaDireta venda(status, anexo, tr, kItens);
        const std::string dia = "2026-03-14", total = std::to_string(10 * kItens);
        const std::string chave = core::Pedido_ChaveDoDia(shell::vCfg_LOJA, shell::vDataHoje);
        for (auto _ : st) {
            venda.Vender(status, tr, dia, total, chave);
            tr->commitRetaining(&status);
        }
        venda.Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_fechamento", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vLoja01_UF.at(1) = "SP";
        shell::vLojaMod_frmEncomendas = false;
        std::unique_ptr<shell::TDMMaster> dm(NovoForm<shell::TDMMaster>(nullptr));
        shell::DMMaster = dm.get();
        dm->IBServer.Connect();

        benchmark::RegisterBenchmark("Venda20Itens/FecharVenda_Gravar", Camada)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Venda20Itens/Direta", Direto, &arquivo)->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements):\n");
        relator.Razao("Venda20Itens/FecharVenda_Gravar", "Venda20Itens/Direta", 0, kComandos);
        std::printf("(goal <= 1.5 x)\n");

        dm->IBServer.Disconnect();
        shell::DMMaster = nullptr;
        dm.reset();
        shell::vConfigServer = nullptr;
    });
}
