// VendasDoAnoDeBench.h - what the report benchmarks share: their program's frame, a year of one store's sales
// generated fast on the real schema, and the layer's side compared with the bare side.
#pragma once
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/DataHora.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uSessao.h"
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A report benchmark's program (Bench_Programa): its database made from db/ and filled by carregar, a manager's
// session at the station on the business profile perfil with the main data modules, then corpo with the database's
// file.
inline int Bench_ProgramaDeRelatorio(int argc, char** argv, const char* nome,
                                     const std::function<void(const std::string& arquivo)>& carregar,
                                     const char* perfil, const std::function<void(const std::string& arquivo)>& corpo)
{
    return Bench_Programa(argc, argv, nome, [&](const char* pasta) {
        const std::string arquivo = Bench_BancoCriar(pasta);
        carregar(arquivo);
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vUsrGerente = "S";
        estado::empresa.vEmpresaIni = perfil;
        Bench_Modulos modulos;
        corpo(arquivo);
    });
}

// The year 2025 of the five stores "01" to "05" as a report's filter (one with Data1, Data2 and Lojas).
template <class TFiltro>
TFiltro VendasDoAno_CincoLojas()
{
    TFiltro f;
    f.Data1 = EncodeDate(2025, 1, 1);
    f.Data2 = EncodeDate(2025, 12, 31);
    f.Lojas = {"01", "02", "03", "04", "05"};
    return f;
}

inline constexpr int kVendasDoAnoPedidos = 150000;

// The year 2025 of store 01 on the real schema, written in one block and committed: kVendasDoAnoPedidos orders
// (sales, returns every 20th, released pre-sales every 20th), three installments each over seven payment documents,
// TEF cards with acquirer and brand, four payment conditions, the store, a manager, the documents and the acquirers
// with their rates; then fresh index statistics.
inline void VendasDoAno_Carregar(const std::string& arquivo)
{
    Bench_SemEscritaForcada(arquivo);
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
    const std::vector<std::string> comandos{
        bloco,
        "insert into LOJA01 (CODLOJA, DESCLOJA, COD_GRUPOLOJA) values ('01', 'CENTRO', 1)",
        "insert into USUARIO (CODIGO, NOME, STATUS, GERENTE) values (5, 'GERENTE', 'A', 'S')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('01', 'DINHEIRO', 1, 'A')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('02', 'CHEQUE', 2, 'A')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('03', 'CARTAO POS', 3, 'A')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('04', 'CARTAO TEF', 4, 'A')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('05', 'LINK', 101, 'A')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('06', 'A RECEBER', 2, 'A')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, BANDEIRA) values "
            "('07', 'MASTER POS', 3, 'A', 'MASTERCARD')",
        "insert into CAD_ADQUIRENTE (ID, NOME) values (1, 'ALFA')",
        "insert into CAD_ADQUIRENTE (ID, NOME) values (2, 'BETA')",
        "insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA, ANTECIPACAO) values (1, 1, '01', 'S')",
        "insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA, ANTECIPACAO) values (2, 2, '01', 'N')",
        "insert into CAD_ADQUIRENTETAXA (IDTAXA, IDADQUIRENTE, DEBITO, ROTATIVO, PARC2A6, PARC7A12, "
            "PARCACIMA12, ADICPARC) values (1, 1, 1.5, 2.5, 3, 3.5, 4, 1.2)",
        "insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (1, '01', 'VISA')",
        "insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (1, '01', 'MASTERCARD')",
        "insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1) values ('001', '01', 1, 0)",
        "insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1) values ('001', '03', 3, 30)",
        "insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1) values ('001', '14', 14, 30)",
        "insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1) values ('001', '99', 99, 0)",
    };
    // The indexes the statements use.
    Bench_Gerar(arquivo, comandos,
                {"PK_PEDI01", "IX_PEDI01_1", "IX_PEDI01_2", "PK_RECE01", "IX_RECE01_5", "PK_TIPO_DOC", "PK_LOJA01"},
                "loading the year");
}

// Three runs of each side taken in turns (Bench_TresAlternadas), then the medians' ratio printed. A failed run
// throws.
inline void VendasDoAno_Comparar(const std::string& pCamada, std::function<void(benchmark::State&)> pNaCamada,
                                 const std::string& pDireta, std::function<void(benchmark::State&)> pDireto,
                                 int pComandos)
{
    Bench_TresAlternadas(pCamada, std::move(pNaCamada), pDireta, std::move(pDireto))
        .ImprimirRazao("same " + std::to_string(pComandos) + " statements, medians of 3 runs", 48, 36);
}
