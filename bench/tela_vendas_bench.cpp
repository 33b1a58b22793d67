// A scan on the sales screen, shown offscreen on a till-sized screen over a database of the real schema with
// 20,000 products: the scanner's 13 digits and Enter typed into the product field, the barcode lookup, the product
// read, the row in the coupon list, the totals, the payment conditions and the recovery file; timed once without
// and once with the paint the event loop then does. Each run starts from a sale already holding 20 or 800 lines
// (scanned untimed), times the next 20 scans of different products and fills the sale again untimed, so that a
// scan is timed on a sale of the size the argument names. Beside it the barcode lookup of the same codes through
// the bare client interface (the lookup's statement prepared once, a read-only read-committed transaction per
// lookup). The ratios of a scan to a bare lookup are printed at the end. The file is written without forced
// writes, as in the other benchmarks of the sale.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "cadastros/Biblioteca.Classes.Prod.Cons.CodBarra.h"
#include "core/bibliotecaArquivoTexto.h"
#include "esquema/Esquema.h"
#include "esquema/Pastas.h"
#include "estado/LojaParametros.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Pastas.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uDmPedido.h"
#include "shell/uLojaParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendas.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

constexpr int kProdutos = 20000;
// The sizes of sale a scan is timed on, and the scans timed before the sale is filled again.
constexpr int kLinhasPoucas = 20, kLinhasMuitas = 800;
constexpr int kLeituras = 20;

std::string Barras(int i)
{
    std::string n = std::to_string(i * 10 + 1);
    return "789" + std::string(10 - n.size(), '0') + n;
}

// The products scanned, in order, all different: 97 apart from each other over the catalogue.
std::vector<int> Lidos(int pQuantos)
{
    std::vector<int> r;
    for (int k = 0; k < pQuantos; ++k)
        r.push_back((k * 97) % kProdutos);
    return r;
}

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TIBCSQL carga(c);
    carga.ParamCheck(false);
    carga.SQL("execute block as\n"
              "  declare i integer = 0;\n"
              "  declare p varchar(5);\n"
              "begin\n"
              "  insert into PROD01_NCM (NCM, CEST) values ('22021000', '0300100');\n"
              "  while (i < " + std::to_string(kProdutos) + ") do begin\n"
              "    p = ascii_char(65 + i / 10000) || lpad(mod(i, 10000), 4, '0');\n"
              "    insert into PROD01 (CODPROD, DESCR, REFE, UN, NCM, SIT_TRIB, PRODICM, ICMI, ICM_RECUCAO, CUSTO,\n"
              "                        VENDA, DESCONTO, QTDAEMB, CONTROLARLOTE, DTECE, DTEC2)\n"
              "      values (:p, 'PRODUTO ' || :i, 'REF' || :i, 'U', '22021000', '0102', 18, 18, 0,\n"
              "              5 + mod(:i, 40), 10 + mod(:i, 90) + 0.99, 10, 1, 'N', 'A', 'N');\n"
              "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL)\n"
              "      values (:p, '001', '789' || lpad(:i * 10 + 1, 10, '0'), 50, 50);\n"
              "    i = i + 1;\n"
              "  end\n"
              "end");
    carga.Execute();
    for (const char* sql :
         {"insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO')",
          "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PROMOCAO, PRIMEIRA, PERCENTUAL, PERC_COMIS) "
          "values ('001', '01', 'A VISTA', 1, 0, 'N', 10, 0, 2)",
          "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PROMOCAO, PRIMEIRA, PERCENTUAL, PERC_COMIS) "
          "values ('001', '02', '30 DIAS', 1, 30, 'N', 5, 0, 2)",
          "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, INT2, INT3, PROMOCAO, PRIMEIRA, PERCENTUAL, "
          "PERC_COMIS) values ('001', '03', '30/60/90 DIAS', 3, 30, 60, 90, 'N', 0, 0, 2)"})
        c.ExecSQL(sql);
    c.ExecSQL("set statistics index IX_QTDA01_1");
    c.Disconnect();
}

// The item lines of the recovery file.
int ItensNoArquivo()
{
    std::string nome;
    vendas::ArqAutoSave_NomeArquivo(vendas::tFileFrenteDeCaixa, nome);
    int itens = 0;
    for (const std::string& l : core::ArquivoTexto_LerLinhas(nome))
        itens += l.rfind("Movi01|", 0) == 0;
    return itens;
}

void Ler(vendas::TfrmVendas* tela, const std::string& pCodigo)
{
    tela->edProduto->Digitar(pCodigo);
    tela->edProduto->PressionarTecla(VK_RETURN, {}, u'\r');
}

// A new sale holding the first pLinhas of the codes, scanned and painted.
[[gnu::noinline]] void Encher(vendas::TfrmVendas* tela, const std::vector<std::string>& pCodigos, int pLinhas)
{
    tela->Inicializar(tela, false, false);
    QApplication::processEvents();
    for (int i = 0; i < pLinhas; ++i) {
        Ler(tela, pCodigos[size_t(i)]);
        QApplication::processEvents();
    }
}

// One scan per iteration, as the scanner sends it, on a sale already holding range(0) lines; every 20 scans the
// sale, checked, is filled again untimed. With pPintura the paint of what the scan changed, which the event loop
// does next, is timed with it.
void Tela(benchmark::State& st, vendas::TfrmVendas* tela, bool pPintura)
{
    const int antes = int(st.range(0));
    const std::vector<int> lidos = Lidos(antes + kLeituras);
    std::vector<std::string> codigos;
    for (int i : lidos)
        codigos.push_back(Barras(i));
    Encher(tela, codigos, antes);
    size_t k = size_t(antes);
    for (auto _ : st) {
        Ler(tela, codigos[k]);
        if (!pPintura)
            st.PauseTiming();
        QApplication::processEvents();
        if (!pPintura)
            st.ResumeTiming();
        if (++k < codigos.size())
            continue;
        st.PauseTiming();
        k = size_t(antes);
        const int linhas = tela->Cupom.Count(), total = int(codigos.size());
        if (linhas != total || tela->Cupom.Linha(linhas - 1).CodProd() != Bench_CodigoDoCatalogo(lidos.back()) ||
            ItensNoArquivo() != total) {
            st.SkipWithError(("the sale holds " + std::to_string(linhas) + " rows and its file " +
                              std::to_string(ItensNoArquivo()) + " items, not " + std::to_string(total))
                                 .c_str());
            break;
        }
        Encher(tela, codigos, antes);
        st.ResumeTiming();
    }
    tela->Inicializar(tela, false, false);
    QApplication::processEvents();
}

// The lookup's statement for a 13-digit code (the code and its 14-digit form), prepared once; each lookup in a
// read-only read-committed transaction of its own, as the second stack's auto-commit connection reads.
void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    IAttachment* anexo = Anexar(status, mestre, *arquivo);
    ITransaction* preparo = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
    core::TSqlParametros parametros;
    const std::string modelo = Barras(1);
    {
        ComandoDireto barras(status, anexo, preparo,
                             cadastros::ProdConsCodBarra_SqlBarras({modelo, "0" + modelo}, parametros));
        preparo->commit(&status);
        std::vector<std::string> codigos;
        for (int i : Lidos(kLinhasMuitas + kLeituras))
            codigos.push_back(Barras(i));
        size_t k = 0;
        for (auto _ : st) {
            const std::string& codigo = codigos[k];
            k = (k + 1) % codigos.size();
            ITransaction* t = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
            barras.Textos(status, {codigo, "0" + codigo, codigo, "0" + codigo});
            const int linhas = barras.Linhas(status, t);
            t->commit(&status);
            if (linhas != 1) {
                st.SkipWithError(("not one row for " + codigo).c_str());
                break;
            }
        }
        barras.Liberar(status);
    }
    anexo->detach(&status);
    status.dispose();
}

} // namespace

int main(int argc, char** argv)
{
    // The screen of a till (the form keeps within the screen): 1280 by 1024, as on the real display of the walk.
    const std::string telaDoBench = std::filesystem::temp_directory_path() /
                             ("bench_tela_vendas_" + std::to_string(getpid()) + ".json");
    if (!std::getenv("QT_QPA_PLATFORM")) {
        if (FILE* f = std::fopen(telaDoBench.c_str(), "w")) {
            std::fputs("{\"screens\": [{\"name\": \"tela\", \"x\": 0, \"y\": 0, \"width\": 1280, "
                       "\"height\": 1024, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}",
                       f);
            std::fclose(f);
            setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + telaDoBench).c_str(), 1);
        }
    }
    const int rc = Bench_Programa(argc, argv, "bench_tela_vendas", [](const char* pasta) {
        // The work root (the recovery file's folder) and the settings are the run's own.
        setenv("MERVAN_HOME", (std::string(pasta) + "/raiz").c_str(), 1);
        setenv("MERVAN_CONFIG", (std::string(pasta) + "/Mervan.conf").c_str(), 1);
        const std::string arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);
        Bench_SemEscritaForcada(arquivo);

        // The station, the session and the data modules of both stacks as the program has them after the login.
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vCodUsr = 2;
        shell::vNomeUsr = "CAIXA";
        shell::vUsrGerente = "N";
        shell::vCfg_EAN13 = true;
        shell::vLoja01_UF.at(1) = "SP";
        shell::vLoja01_CNPJ.at(1) = "12345678000199";
        std::filesystem::create_directories(CaminhoReal(shell::vPastaRaiz));
        auto modulos = std::make_unique<Bench_Modulos>();

        // The till: the closing screens are not part of a scan.
        vendas::VendasFechamento().Criar = [](bool) { return true; };
        std::unique_ptr<vendas::TfrmVendas> tela(NovoForm<vendas::TfrmVendas>(nullptr));
        vendas::frmVendas = tela.get();
        tela->pForm_TipoTela = shell::TipoTela_VendaFrenteCaixa;
        tela->Show();
        QApplication::processEvents();

        // A fixed count of scans, so that the untimed fillings of the large sale stay a few.
        for (const char* nome : {"Leitura/TelaDeVendas", "Leitura/TelaDeVendasPintada"})
            benchmark::RegisterBenchmark(nome, Tela, tela.get(), std::string(nome).ends_with("Pintada"))
                ->Arg(kLinhasPoucas)
                ->Arg(kLinhasMuitas)
                ->Iterations(10 * kLeituras)
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Leitura/Direta", Direto, &arquivo)->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio of a scan on the screen to the bare lookup of its code (same program, same run), on a "
                    "sale of %d and of %d lines:\n",
                    kLinhasPoucas, kLinhasMuitas);
        for (const char* nome : {"Leitura/TelaDeVendas", "Leitura/TelaDeVendasPintada"})
            for (int linhas : {kLinhasPoucas, kLinhasMuitas})
                relator.Razao(std::string(nome) + "/" + std::to_string(linhas) + "/iterations:" +
                                  std::to_string(10 * kLeituras),
                              "Leitura/Direta", 25);

        // A sale with items is left as the program's end leaves it: closing the screen by hand asks for a release.
        Application->PedirFim();
        tela->Close();
        Application->PedirFim(false);
        vendas::frmVendas = nullptr;
        tela.reset();
        modulos.reset();
        vendas::ArqAutoSave_TravasLiberar();
    });
    std::filesystem::remove(telaDoBench);
    return rc;
}
