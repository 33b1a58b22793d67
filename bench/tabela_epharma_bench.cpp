// The ePharma plug-in's price list over 100,000 medicine products with two barcodes each (an EAN-13 of the grade
// and a related EAN-8, a third of them on promotion on the business day), on a database made from db/: the data
// module's TabelaDePrecos_Gerar as the administration screen calls it, beside the same statement through the bare
// client interface in the same program feeding the same line builder and written the same way. Printed: the ratio of
// the two; the run fails unless both lists are byte for byte the same.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "esquema/Esquema.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uEPharmaTabelaDePrecos.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uDmMasterFireDAC.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kProdutos = 100000;
// Every product gives two lines.
constexpr int kLinhas = 2 * kProdutos;
// The runs' names as the library reports them, with their minimum time.
const char* const kCamada = "TabelaEPharma/Camada/min_time:5.000";
const char* const kDireta = "TabelaEPharma/Direta/min_time:5.000";

// The bare side's files, beside the module's in the work root.
const char* const cDiretaTemporario = "C:\\Mervan\\ePharmaDireta\\TabelaPreços.tmp";
const char* const cDiretaLista = "C:\\Mervan\\ePharmaDireta\\TabelaPreços.txt";

// Products A0000 ... J9999, articles 1 and 11 in turn; the grade's barcode "789" + the number + its check digit,
// the related one "7" + the number + its check digit.
void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TIBCSQL carga(c);
    carga.ParamCheck(false);
    carga.SQL("execute block as\n"
              "  declare i integer = 0;\n"
              "  declare j integer;\n"
              "  declare t integer;\n"
              "  declare p varchar(5);\n"
              "  declare e13 varchar(13);\n"
              "  declare e8 varchar(8);\n"
              "begin\n"
              "  while (i < " + std::to_string(kProdutos) + ") do begin\n"
              "    p = ascii_char(65 + i / 10000) || lpad(mod(i, 10000), 4, '0');\n"
              "    e13 = '789' || lpad(i, 9, '0');\n"
              "    j = 1; t = 0;\n"
              "    while (j <= 12) do begin\n"
              "      t = t + cast(substring(e13 from j for 1) as integer) * iif(mod(j, 2) = 0, 3, 1);\n"
              "      j = j + 1;\n"
              "    end\n"
              "    e13 = e13 || mod(10 - mod(t, 10), 10);\n"
              "    e8 = '7' || lpad(i, 6, '0');\n"
              "    j = 1; t = 0;\n"
              "    while (j <= 7) do begin\n"
              "      t = t + cast(substring(e8 from j for 1) as integer) * iif(mod(j, 2) = 1, 3, 1);\n"
              "      j = j + 1;\n"
              "    end\n"
              "    e8 = e8 || mod(10 - mod(t, 10), 10);\n"
              "    insert into PROD01 (CODPROD, DESCR, VENDA, PROMOCAO, INIPROM, FIMPROM, COD_ARTIGO)\n"
              "      values (:p, 'MEDICAMENTO GENÉRICO SOLUÇÃO ORAL ' || :i, 10 + mod(:i, 1000) / 100.0,\n"
              "              iif(mod(:i, 3) = 0, 5 + mod(:i, 500) / 100.0, null),\n"
              "              iif(mod(:i, 3) = 0, date '2026-03-01', null),\n"
              "              iif(mod(:i, 3) = 0, date '2026-03-31', null),\n"
              "              iif(mod(:i, 2) = 0, 1, 11));\n"
              "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values (:p, '001', :e13, 5, 5);\n"
              "    insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values (:p, '001', :e8, 1);\n"
              "    i = i + 1;\n"
              "  end\n"
              "end");
    carga.Execute();
    c.Disconnect();
}

std::string Ler(const std::string& pWindows)
{
    std::ifstream f(CaminhoReal(pWindows), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The list as the administration screen writes it.
void Camada(benchmark::State& st)
{
    farmacia::TDmEPharmaWeb dm(nullptr);
    for (auto _ : st)
        if (!dm.TabelaDePrecos_Gerar(nullptr, false)) {
            st.SkipWithError("the list was not written");
            break;
        }
}

// A column of the bare interface's output message.
struct Coluna {
    unsigned tipo = 0, dados = 0, nulo = 0;
    int escala = 0;
};

Coluna ColunaDe(Firebird::ThrowStatusWrapper& status, Firebird::IMessageMetadata* meta, unsigned i)
{
    return {meta->getType(&status, i) & ~1u, meta->getOffset(&status, i), meta->getNullOffset(&status, i),
            meta->getScale(&status, i)};
}

bool Nulo(const unsigned char* m, const Coluna& c)
{
    int16_t n;
    std::memcpy(&n, m + c.nulo, sizeof n);
    return n != 0;
}

std::string Texto(const unsigned char* m, const Coluna& c)
{
    if (Nulo(m, c))
        return {};
    uint16_t n;
    std::memcpy(&n, m + c.dados, sizeof n);
    return std::string(reinterpret_cast<const char*>(m + c.dados + sizeof n), n);
}

// NUMERIC(18,4): the ten-thousandths themselves.
Currency Dinheiro(const unsigned char* m, const Coluna& c)
{
    if (Nulo(m, c))
        return Currency();
    int64_t v;
    std::memcpy(&v, m + c.dados, sizeof v);
    for (int e = c.escala; e < -4; ++e)
        v /= 10;
    for (int e = c.escala; e > -4; --e)
        v *= 10;
    return Currency::DeBruto(v);
}

// The same statement with the same date, every row through the same line builder, the text written the same way.
void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        ComandoDireto c(status, anexo, tr, farmacia::EPharma_TabelaSql());
        if ((c.entrada->getType(&status, 0) & ~1u) != SQL_TYPE_DATE ||
            (c.saida->getType(&status, 0) & ~1u) != SQL_VARYING)
            throw std::runtime_error("unexpected columns");
        ISC_DATE dia = mestre->getUtilInterface()->encodeDate(2026, 3, 14);
        std::memcpy(c.msgEntrada.data() + c.entrada->getOffset(&status, 0), &dia, sizeof dia);
        std::memset(c.msgEntrada.data() + c.entrada->getNullOffset(&status, 0), 0, sizeof(int16_t));
        const Coluna ean = ColunaDe(status, c.saida, 0), descr = ColunaDe(status, c.saida, 1),
                     bruto = ColunaDe(status, c.saida, 2), liquido = ColunaDe(status, c.saida, 3);
        const unsigned char* m = c.msgSaida.data();
        for (auto _ : st) {
            std::string texto, falha;
            IResultSet* rs = c.cmd->openCursor(&status, tr, c.entrada, c.msgEntrada.data(), c.saida, 0);
            while (rs->fetchNext(&status, c.msgSaida.data()) == IStatus::RESULT_OK)
                farmacia::EPharma_TabelaAcrescentar(texto, Texto(m, ean), Texto(m, descr), Dinheiro(m, bruto),
                                                    Dinheiro(m, liquido));
            rs->close(&status);
            core::Arquivo_Apagar(cDiretaTemporario, true);
            if (!farmacia::EPharma_TabelaGravar(texto, cDiretaTemporario, cDiretaLista, falha)) {
                st.SkipWithError(falha.c_str());
                break;
            }
        }
        c.Liberar(status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_tabela_epharma", [](const char* pasta) {
        setenv("MERVAN_HOME", (std::string(pasta) + "/raiz").c_str(), 1);
        const std::string arquivo = Bench_BancoCriar(pasta);
        Bench_SemEscritaForcada(arquivo);
        Carregar(arquivo);
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        Bench_Modulos modulos;
        // An open screen holds the second stack's connection, as the administration screen's caller does.
        core::SqlFD_ConexaoUsar(modulos.fd->ConexaoPrincipal);
        std::filesystem::create_directories(CaminhoReal(farmacia::TDmEPharmaWeb::Pasta()));

        // A run is over a second: a few of them each, so that one pause of the machine does not make the figure.
        benchmark::RegisterBenchmark("TabelaEPharma/Camada", Camada)->Unit(benchmark::kMillisecond)->MinTime(5);
        benchmark::RegisterBenchmark("TabelaEPharma/Direta", Direto, &arquivo)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(5);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        core::SqlFD_ConexaoLiberar(modulos.fd->ConexaoPrincipal);

        const std::string camada = Ler(farmacia::TDmEPharmaWeb::Pasta() + "\\" + farmacia::cEPharmaTabelaArquivo);
        const std::string direta = Ler(cDiretaLista);
        const size_t linha = farmacia::cEPharmaTabelaLargura + 2;
        std::printf("\nLists: %zu bytes by the module, %zu bytes by the bare client; %s.\n", camada.size(),
                    direta.size(), camada == direta ? "byte-identical" : "DIFFERENT");
        if (relator.Tempo(kCamada) >= 0 && relator.Tempo(kDireta) >= 0 &&
            (camada != direta || camada.size() != kLinhas * linha))
            throw std::runtime_error("the two lists are not the same " + std::to_string(kLinhas) + " lines");
        std::printf("\nRatio to the bare client interface (same program, same run, same statement):\n");
        relator.Razao(kCamada, kDireta, 2);
    });
}
