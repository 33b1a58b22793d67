// A scanned code becoming its product on a database of the real schema with 200,000 products (two grades
// each, every grade with its barcode, every hundredth product with a related barcode of a box of 12),
// through the lookup object on the second stack's auto-commit connection, as the sales screen reads; then
// the same statements through the bare client interface (prepared once, a read-only read-committed
// transaction per lookup). The ratios per statement issued are printed at the end. The last run shows what a
// lookup costs when no screen holds the connection open.
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "ComandoDireto.h"
#include "RelatorComRazoes.h"
#include "cadastros/Biblioteca.Classes.Prod.Cons.CodBarra.h"
#include "core/bibliotecaDBFireDAC.h"
#include "esquema/Esquema.h"
#include "esquema/Pastas.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uSessao.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kProdutos = 200000;

// Product codes A0000 ... U9999 (5 characters); grade "001" and "002".
std::string CodProd(int i) { return Bench_CodigoDoCatalogo(i); }

std::string Barras(int i, int grade)
{
    std::string n = std::to_string(i * 10 + grade);
    return "789" + std::string(10 - n.size(), '0') + n;
}

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TIBCSQL carga(c);
    carga.ParamCheck(false);
    carga.SQL("execute block as\n"
              "  declare i integer = 1;\n"
              "  declare p varchar(5);\n"
              "begin\n"
              "  insert into PROD01_MARCA (COD_MARCA, DESCR) values (1, 'MARCA');\n"
              "  insert into PROD01_COLECAO (ID, DESCR) values (1, 'COLECAO');\n"
              "  while (i <= 200000) do begin\n"
              "    p = ascii_char(65 + i / 10000) || lpad(mod(i, 10000), 4, '0');\n"
              "    insert into PROD01 (CODPROD, DESCR, REFE, COD_MARCA, COLECAOID, DTECE)\n"
              "      values (:p, 'PRODUTO ' || :i, 'REF' || :i, mod(:i, 2), mod(:i, 3), 'A');\n"
              "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL)\n"
              "      values (:p, '001', '789' || lpad(:i * 10 + 1, 10, '0'), 5, 5);\n"
              "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL)\n"
              "      values (:p, '002', '789' || lpad(:i * 10 + 2, 10, '0'), 3, 3);\n"
              "    if (mod(:i, 100) = 0) then\n"
              "      insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB)\n"
              "        values (:p, '001', '1789' || lpad(:i * 10 + 1, 10, '0'), 12);\n"
              "    i = i + 1;\n"
              "  end\n"
              "end");
    carga.Execute();
    c.ExecSQL("set statistics index IX_QTDA01_1");
    c.ExecSQL("set statistics index IX_DEVI01_1");
    c.Disconnect();
}

// The lookup object, as the sales screen calls it for each read.
void Camada(benchmark::State& st, bool produtoEGrade)
{
    std::mt19937 gerador(7);
    std::uniform_int_distribution<int> prod(1, kProdutos - 1), grade(1, 2);
    for (auto _ : st) {
        const int i = prod(gerador), g = grade(gerador);
        std::string codigo = produtoEGrade ? CodProd(i) + "00" + std::to_string(g) : Barras(i, g);
        cadastros::TProdConsCodBarra p;
        if (!p.Consulta(nullptr, codigo) || p.Codigo() != CodProd(i) + "00" + std::to_string(g)) {
            st.SkipWithError(("not found: " + codigo).c_str());
            break;
        }
        benchmark::DoNotOptimize(p.Prod01().Descr());
    }
}

// The same with nothing else holding the connection: each lookup attaches and detaches it.
void CamadaSemConexaoAberta(benchmark::State& st)
{
    TFDConnection& c = shell::DmMasterFireDAC->ConexaoPrincipal;
    core::SqlFD_ConexaoLiberar(c);
    Camada(st, false);
    core::SqlFD_ConexaoUsar(c);
}

void Direto(benchmark::State& st, const std::string* arquivo, bool produtoEGrade)
{
    using namespace Firebird;
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    IAttachment* anexo = Anexar(status, mestre, *arquivo);
    ITransaction* preparo = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
    core::TSqlParametros parametros;
    // A 13-digit EAN has two candidates: itself and its 14-digit form; a product code with grade has one.
    const std::string modelo = produtoEGrade ? "A0001001" : Barras(1, 1);
    const core::TDynamicStringArray candidatos =
        produtoEGrade ? core::TDynamicStringArray{modelo} : core::TDynamicStringArray{modelo, "0" + modelo};
    {
        ComandoDireto grade(status, anexo, preparo, cadastros::ProdConsCodBarra_SqlGrade());
        ComandoDireto barras(status, anexo, preparo, cadastros::ProdConsCodBarra_SqlBarras(candidatos, parametros));
        preparo->commit(&status);
        std::mt19937 gerador(7);
        std::uniform_int_distribution<int> prod(1, kProdutos - 1), numero(1, 2);
        for (auto _ : st) {
            const int i = prod(gerador), g = numero(gerador);
            ITransaction* t = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
            int linhas = 0;
            if (produtoEGrade) {
                const std::string codigo = CodProd(i) + "00" + std::to_string(g);
                grade.Textos(status, {codigo.substr(0, 5), codigo.substr(5, 3)});
                linhas += grade.Linhas(status, t);
                barras.Textos(status, {codigo, codigo});
            } else {
                const std::string codigo = Barras(i, g);
                barras.Textos(status, {codigo, "0" + codigo, codigo, "0" + codigo});
            }
            linhas += barras.Linhas(status, t);
            t->commit(&status);
            if (linhas != 1) {
                st.SkipWithError("not one row");
                break;
            }
        }
        grade.Liberar(status);
        barras.Liberar(status);
    }
    anexo->detach(&status);
    status.dispose();
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_cadastros", [](const char* pasta) {
        const std::string arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);

        // The station's record, the second-stack data module and its main connection, as the program has them;
        // an open screen holds the connection, so a lookup does not attach on its own.
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vCfg_EAN13 = true;
        std::unique_ptr<shell::TDmMasterFireDAC> fd(NovoForm<shell::TDmMasterFireDAC>(nullptr));
        shell::DmMasterFireDAC = fd.get();
        core::SqlFD_ConexaoUsar(fd->ConexaoPrincipal);

        benchmark::RegisterBenchmark("CodBarraEan13/Consulta", Camada, false)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("CodBarraEan13/Direta", Direto, &arquivo, false)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("ProdutoEGrade/Consulta", Camada, true)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("ProdutoEGrade/Direta", Direto, &arquivo, true)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("CodBarraEan13/ConsultaSemConexaoAberta", CamadaSemConexaoAberta)
            ->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatios to the bare client interface (same program, same run, same statements):\n");
        relator.Razao("CodBarraEan13/Consulta", "CodBarraEan13/Direta", 3);
        relator.Razao("ProdutoEGrade/Consulta", "ProdutoEGrade/Direta", 3, 2);
        relator.Razao("CodBarraEan13/ConsultaSemConexaoAberta", "CodBarraEan13/Direta", 0);

        core::SqlFD_ConexaoLiberar(fd->ConexaoPrincipal);
        shell::DmMasterFireDAC = nullptr;
        fd.reset();
        shell::vConfigServer = nullptr;
    });
}
