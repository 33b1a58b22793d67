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

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_fechamento", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Bench_VendaCarregar(arquivo, kItens);

        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vLoja01_UF.at(1) = "SP";
        shell::vLojaMod_frmEncomendas = false;
        std::unique_ptr<shell::TDMMaster> dm(NovoForm<shell::TDMMaster>(nullptr));
        shell::DMMaster = dm.get();
        dm->IBServer.Connect();

        benchmark::RegisterBenchmark("Venda20Itens/FecharVenda_Gravar", Bench_VendaCamada, kItens)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Venda20Itens/Direta", Bench_VendaDireta, &arquivo, kItens)->Unit(benchmark::kMicrosecond);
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
