// VendasDoAnoDeBench.h - what the report benchmarks share: a year of one store's sales generated fast on the real
// schema, and a report's statement prepared through the bare client interface with its bound values.
#pragma once
#include "ComandoDireto.h"
#include "RelatorComRazoes.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/DataHora.h"
#include <firebird/Interface.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <functional>
#include <cstdint>
#include <cstring>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

inline constexpr int kVendasDoAnoPedidos = 150000;

// The year 2025 of store 01 on the real schema, written in one block and committed: kVendasDoAnoPedidos orders
// (sales, returns every 20th, released pre-sales every 20th), three installments each over seven payment documents,
// TEF cards with acquirer and brand, four payment conditions, the store, a manager, the documents and the acquirers
// with their rates; then fresh index statistics.
inline void VendasDoAno_Carregar(const std::string& arquivo)
{
    using namespace Firebird;
    Bench_SemEscritaForcada(arquivo);
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    IAttachment* anexo = Anexar(status, mestre, arquivo);
    ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
    const std::string bloco =
        "execute block as\n"
        "  declare i integer = 0;\n"
        "  declare k integer;\n"
        "  declare o varchar(10);\n"
        "  declare d date;\n"
        "  declare doc varchar(2);\n"
        "begin\n"
        "  while (i < " + std::to_string(kVendasDoAnoPedidos) + ") do begin\n"
        "    o = 'P' || lpad(:i, 9, '0');\n"
        "    d = dateadd(mod(:i, 365) day to date '2025-01-01');\n"
        "    insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, CODACES, CODAREA, CONDICAO)\n"
        "      values (:o, iif(mod(:i, 20) = 0, '5', iif(mod(:i, 20) = 1, 'B', '1')), :d, '01', '5',\n"
        "        iif(mod(:i, 20) = 1, 'L', null), '001', decode(mod(:i, 4), 0, '01', 1, '03', 2, '14', '99'));\n"
        "    k = 1;\n"
        "    while (k <= 3) do begin\n"
        "      doc = lpad(mod(:i + :k, 7) + 1, 2, '0');\n"
        "      insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI, TEFNOMEADQUIRENTE,\n"
        "          TEFNOMEBANDEIRACARTAO, TEFTIPODATRANSACAO, DOCUMENTO, RETORNO30)\n"
        "        values (:o, lpad(:k, 3, '0'), '01', :doc, :d, dateadd(30 * (:k - 1) day to :d), 10 + mod(:i, 50),\n"
        "          iif(:doc = '04', iif(mod(:i, 3) = 0, 'ALFA', 'BETA'), null),\n"
        "          iif(:doc = '04', iif(mod(:i, 2) = 0, 'visa', 'master'), null),\n"
        "          iif(:doc = '04', iif(mod(:i, 5) = 0, 'D', 'C'), null),\n"
        "          iif(:doc = '04', lpad(:i, 6, '0'), null), iif(:doc = '04', 'OK', null));\n"
        "      k = k + 1;\n"
        "    end\n"
        "    i = i + 1;\n"
        "  end\n"
        "end";
    for (const std::string& sql : {
             bloco,
             std::string("insert into LOJA01 (CODLOJA, DESCLOJA, COD_GRUPOLOJA) values ('01', 'CENTRO', 1)"),
             std::string("insert into USUARIO (CODIGO, NOME, STATUS, GERENTE) values (5, 'GERENTE', 'A', 'S')"),
             std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('01', 'DINHEIRO', 1, 'A')"),
             std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('02', 'CHEQUE', 2, 'A')"),
             std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('03', 'CARTAO POS', 3, 'A')"),
             std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('04', 'CARTAO TEF', 4, 'A')"),
             std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('05', 'LINK', 101, 'A')"),
             std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('06', 'A RECEBER', 2, 'A')"),
             std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, BANDEIRA) values "
                         "('07', 'MASTER POS', 3, 'A', 'MASTERCARD')"),
             std::string("insert into CAD_ADQUIRENTE (ID, NOME) values (1, 'ALFA')"),
             std::string("insert into CAD_ADQUIRENTE (ID, NOME) values (2, 'BETA')"),
             std::string("insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA, ANTECIPACAO) values (1, 1, '01', 'S')"),
             std::string("insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA, ANTECIPACAO) values (2, 2, '01', 'N')"),
             std::string("insert into CAD_ADQUIRENTETAXA (IDTAXA, IDADQUIRENTE, DEBITO, ROTATIVO, PARC2A6, PARC7A12, "
                         "PARCACIMA12, ADICPARC) values (1, 1, 1.5, 2.5, 3, 3.5, 4, 1.2)"),
             std::string("insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (1, '01', 'VISA')"),
             std::string("insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (1, '01', 'MASTERCARD')"),
             std::string("insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1) values ('001', '01', 1, 0)"),
             std::string("insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1) values ('001', '03', 3, 30)"),
             std::string("insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1) values ('001', '14', 14, 30)"),
             std::string("insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1) values ('001', '99', 99, 0)"),
         })
        anexo->execute(&status, tr, 0, sql.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    tr->commit(&status);
    // Fresh statistics for the indexes the statements use, as a database in use has them.
    tr = anexo->startTransaction(&status, 0, nullptr);
    for (const char* indice : {"PK_PEDI01", "IX_PEDI01_1", "IX_PEDI01_2", "PK_RECE01", "IX_RECE01_5", "PK_TIPO_DOC",
                               "PK_LOJA01"})
        anexo->execute(&status, tr, 0, (std::string("set statistics index ") + indice).c_str(), 3, nullptr, nullptr,
                       nullptr, nullptr);
    tr->commit(&status);
    anexo->detach(&status);
    status.dispose();
}

// A statement of a report's opener with its values bound in the order its parameters appear: dates as dates,
// timestamps as timestamps, integers as integers, the rest as texts.
struct ComandoDoRelatorio {
    std::unique_ptr<ComandoDireto> cmd;

    ComandoDoRelatorio(Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre, Firebird::IAttachment* anexo,
                       Firebird::ITransaction* tr, const std::string& sql, const core::TSqlParametros& valores)
        : cmd(std::make_unique<ComandoDireto>(status, anexo, tr, sql))
    {
        const std::regex nome(":([A-Za-z_][A-Za-z_0-9]*)");
        unsigned i = 0;
        for (auto m = std::sregex_iterator(sql.begin(), sql.end(), nome); m != std::sregex_iterator(); ++m, ++i) {
            TValor v;
            for (const auto& [n, valor] : valores)
                if (n == (*m)[1].str())
                    v = valor;
            unsigned char* p = cmd->msgEntrada.data() + cmd->entrada->getOffset(&status, i);
            const unsigned tipo = cmd->entrada->getType(&status, i) & ~1u;
            if (tipo == SQL_TYPE_DATE || tipo == SQL_TIMESTAMP) {
                const TDataPartes d = DecodeDate(v.AsDateTime());
                ISC_TIMESTAMP momento{};
                momento.timestamp_date = mestre->getUtilInterface()->encodeDate(unsigned(d.ano), unsigned(d.mes),
                                                                                unsigned(d.dia));
                if (tipo == SQL_TYPE_DATE) {
                    std::memcpy(p, &momento.timestamp_date, sizeof momento.timestamp_date);
                } else {
                    const double dia = v.AsDateTime() - std::floor(v.AsDateTime());
                    const unsigned segundos = unsigned(std::lround(dia * 86400)) % 86400;
                    momento.timestamp_time = mestre->getUtilInterface()->encodeTime(
                        segundos / 3600, segundos / 60 % 60, segundos % 60, 0);
                    std::memcpy(p, &momento, sizeof momento);
                }
            } else if (tipo == SQL_LONG || tipo == SQL_SHORT || tipo == SQL_INT64) {
                const int64_t n = v.AsLargeInt();
                if (tipo == SQL_LONG) {
                    const int32_t n32 = int32_t(n);
                    std::memcpy(p, &n32, sizeof n32);
                } else if (tipo == SQL_SHORT) {
                    const int16_t n16 = int16_t(n);
                    std::memcpy(p, &n16, sizeof n16);
                } else {
                    std::memcpy(p, &n, sizeof n);
                }
            } else {
                const std::string t = v.AsString();
                const uint16_t n = uint16_t(t.size());
                std::memcpy(p, &n, sizeof n);
                std::memcpy(p + sizeof n, t.data(), n);
            }
            std::memset(cmd->msgEntrada.data() + cmd->entrada->getNullOffset(&status, i), 0, sizeof(int16_t));
        }
    }
};

// Three runs of the layer's side and of the bare side, taken in turns so that a change of the machine's load falls
// on both alike, one iteration each; then the medians and their ratio printed. A failed run throws.
inline void VendasDoAno_Comparar(const std::string& pCamada, std::function<void(benchmark::State&)> pNaCamada,
                                 const std::string& pDireta, std::function<void(benchmark::State&)> pDireto,
                                 int pComandos)
{
    for (int i = 1; i <= 3; ++i) {
        benchmark::RegisterBenchmark((pCamada + "/" + std::to_string(i)).c_str(), pNaCamada)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark((pDireta + "/" + std::to_string(i)).c_str(), pDireto)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    RelatorComRazoes relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    const auto mediana = [&relator](const std::string& nome) {
        std::vector<double> t;
        for (int i = 1; i <= 3; ++i)
            t.push_back(relator.Tempo(nome + "/" + std::to_string(i) + "/iterations:1"));
        std::sort(t.begin(), t.end());
        return t[1];
    };
    const double camada = mediana(pCamada), direta = mediana(pDireta);
    if (camada <= 0 || direta <= 0)
        throw std::runtime_error("a run failed");
    std::printf("\nRatio to the bare client interface (same program, same run, same %d statements, medians of 3 "
                "runs):\n%-48s %9.1f ms / %-36s %9.1f ms = %5.2f x (goal <= 2 x)\n",
                pComandos, pCamada.c_str(), camada / 1000, pDireta.c_str(), direta / 1000, camada / direta);
}
