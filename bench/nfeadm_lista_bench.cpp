// The fiscal-document list of one store and month on a database of the real schema holding 200,000 documents
// (100,000 in the store's month) with their orders, 1,000 customers, 100 suppliers, correction letters and status
// rows: the documents, correction letters and voided ranges fetched and copied into the list with each row's
// derivation, counters and totals, then a participant-name filter. Beside it the same three statements with the same
// bound values through the bare client interface in the same program (prepared once, one read-only read-committed
// transaction, every row fetched and every blob read, as the layer reads them). The ratio is printed at the end.
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "ComandoDireto.h"
#include "nfeadm/MenuNfeAdmLista.h"
#include "plataforma/dados/ibc.h"
#include "shell/uDMMaster.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kNoMes = 100000;

// Numbers base .. base + 99,999 as k.
std::string Numeros(int base)
{
    std::string d = "(select 0 x from rdb$database";
    for (int i = 1; i <= 9; ++i)
        d += " union all select " + std::to_string(i) + " from rdb$database";
    d += ")";
    return "(select " + std::to_string(base) + " + a.x + 10 * b.x + 100 * c.x + 1000 * e.x + 10000 * f.x k from " + d +
           " a, " + d + " b, " + d + " c, " + d + " e, " + d + " f) n";
}

// Documents base .. base + 99,999 of the store, from the day on (28 days): one in twenty a purchase, one in twenty a
// transfer, the rest sales (one in five an NF-e); one in ten pending, one in fifty cancelled.
std::vector<std::string> Documentos(int base, const char* loja, const char* dia)
{
    const std::string n = Numeros(base);
    const std::string tipo = "iif(mod(k, 20) = 0, '2', iif(mod(k, 20) = 1, '3', '1'))";
    const std::string modelo = "iif(mod(k, 20) < 2 or mod(k, 5) = 0, '55', '65')";
    const std::string xml = "'<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe' || lpad(k, 44, '0') || '\">' || "
                            "rpad('', 300, 'x') || '</infNFe></NFe>'";
    return {
        "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, PEDIDOIMP, FONE, CODFORN, CONDICAO, OPERADOR, NFE_CHAVE) "
        "select 'D' || lpad(k, 9, '0'), " + tipo + ", dateadd(mod(k, 28) day to date '" + dia + "'), '" + loja +
            "', " + modelo + ", '001', iif(mod(k, 20) = 0, lpad(mod(k, 100), 6, '0'), lpad(mod(k, 1000), 6, '0')), "
            "iif(mod(k, 20) = 1, '02', null), '5', null from " + n,
        "insert into NOTA01 (PEDIDO, NUMERO, MODELO, CHAVE, DATA, HORA, XML, XMLDEST, XMLSTATUS, MOTIVO, VR_VENDA) "
        "select 'D' || lpad(k, 9, '0'), lpad(k, 9, '0'), " + modelo + ", '35' || lpad(k, 42, '0'), "
            "dateadd(mod(k, 28) day to date '" + dia + "'), '10:00:00', " + xml + ", iif(mod(k, 10) = 9, null, " +
            xml + " || '<protNFe/></nfeProc>'), iif(mod(k, 10) = 9, null, '100 - Autorizado o uso da NF-e'), "
            "iif(mod(k, 50) = 7, 'CANCELADA', null), 10 + mod(k, 100) + 0.25 from " + n,
        "insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, PEDIDO, NUMERO, NSEQ, JUSTIFICATIVA, XML) select k, 'CC', '" +
            std::string(loja) + "', date '" + dia + "', 'D' || lpad(k, 9, '0'), lpad(k, 9, '0'), 1, 'CORRECAO', "
            "'<evento/>' from " + n + " where mod(k, 100) = 3",
        "insert into NOTA01_STATUS (PEDIDO, NUMERO, MODELO, IDSTATUS, DESCRICAO, DATAHORA, CODUSR) select 'D' || "
        "lpad(k, 9, '0'), lpad(k, 9, '0'), " + modelo + ", 204, 'Duplicidade', timestamp '" + dia + " 10:00:00', 5 "
            "from " + n + " where mod(k, 25) = 4",
    };
}

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    std::vector<std::string> sqls = {
        "insert into LOJA01_CONTADOR (CONTADOR_ID, NOME, EMAIL) values (1, 'CONTABIL', 'contador@x.invalid')",
        "insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA, RAZAO_SOCIAL, CNPJ, EMAIL, CONTADOR_ID) values ('01', "
        "'CENTRO', 'S', 'MATRIZ LTDA', '11222333000181', 'loja1@x.invalid', 1)",
        "insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA, RAZAO_SOCIAL, CNPJ, EMAIL) values ('02', 'BAIRRO', 'S', "
        "'FILIAL LTDA', '11222333000262', 'loja2@x.invalid')",
        "insert into CLIE01 (CODCLIE, NOME, CPF, OBS8VUZEL, TELE, FRETEPORCONTA) select lpad(k, 6, '0'), 'CLIENTE ' "
        "|| k, lpad(k, 11, '0'), 'c' || k || '@x.invalid', '6133334444', 'D' from " + Numeros(0) + " where k < 1000",
        "insert into FORN01 (CODFORN, NOME, CGC, EMAIL) select lpad(k, 6, '0'), 'FORNECEDOR ' || k, lpad(k, 14, "
        "'0'), 'f' || k || '@x.invalid' from " + Numeros(0) + " where k < 100",
        "insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, NUMEROINI, NUMEROFIM, MODELO, SERIE, JUSTIFICATIVA, XML, "
        "XMLSTATUS) values (900000, 'IN', '01', '2026-03-20 10:00:00', '000000500', '000000510', '55', '001', "
        "'SALTO', '<inut/>', '102 - Inutilizado')",
    };
    for (const auto& s : Documentos(0, "01", "2026-03-01"))
        sqls.push_back(s);
    // The other 100,000: the store's January and the other store's March.
    for (const auto& s : Documentos(100000, "01", "2026-01-01"))
        sqls.push_back(s);
    sqls.push_back("update PEDI01 set LOJA = '02' where PEDIDO >= 'D000150000'");
    sqls.push_back("update NOTA01 set DATA = dateadd(59 day to DATA) where PEDIDO >= 'D000150000'");
    for (const std::string& sql : sqls)
        c.ExecSQL(sql);
    c.Disconnect();
}

nfeadm::TMenuNfeAdmPesquisa Pesquisa()
{
    nfeadm::TMenuNfeAdmPesquisa p;
    p.SelecioneLoja = true;
    p.Loja = "01";
    p.Data1 = EncodeDate(2026, 3, 1);
    p.Data2 = EncodeDate(2026, 3, 31);
    return p;
}

void Camada(benchmark::State& st)
{
    nfeadm::TMenuNfeAdmLista lista(shell::DMMaster->IBServer);
    nfeadm::TMenuNfeAdmFiltro filtro;
    filtro.Nome = "CLIENTE 12";
    for (auto _ : st) {
        std::optional<nfeadm::TMenuNfeAdmRecusa> recusa;
        if (!lista.Carregar(Pesquisa(), {}, recusa) || lista.CdsNota01.RecordCount() != kNoMes)
            st.SkipWithError("rows");
        lista.FiltroAplicar(filtro);
        if (lista.CdsNota01.RecordCount() == 0)
            st.SkipWithError("filter");
    }
    std::printf("list: %d documents, total %.2f, contingency %.2f, %d correction letters, %d voided ranges\n",
                kNoMes, lista.SumVlLiquido().ToDouble(), lista.vSumVlLiquidoContigencia.ToDouble(),
                lista.CdsNota01Hist_CC.RecordCount(), lista.CdsNota01Hist_IN.RecordCount());
}

// One statement of the bare side: its parameters bound from the layer's values in order (texts, dates and moments),
// each run's rows fetched and their blobs read.
struct ConsultaDireta {
    ComandoDireto c;
    Firebird::IUtil* util;
    ConsultaDireta(Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre, Firebird::IAttachment* anexo,
                   Firebird::ITransaction* tr, const std::string& sql, const core::TSqlParametros& par)
        : c(status, anexo, tr, sql), util(mestre->getUtilInterface())
    {
        using namespace Firebird;
        for (unsigned i = 0; i < par.size(); ++i) {
            unsigned char* p = c.msgEntrada.data() + c.entrada->getOffset(&status, i);
            std::memset(c.msgEntrada.data() + c.entrada->getNullOffset(&status, i), 0, sizeof(int16_t));
            const TValor& v = par[i].second;
            switch (c.entrada->getType(&status, i) & ~1u) {
            case SQL_VARYING: {
                const std::string s = v.AsString();
                const uint16_t n = uint16_t(s.size());
                std::memcpy(p, &n, sizeof n);
                std::memcpy(p + sizeof n, s.data(), n);
                break;
            }
            case SQL_TYPE_DATE: {
                const TDataPartes d = DecodeDate(v.AsDateTime());
                const ISC_DATE data = util->encodeDate(unsigned(d.ano), unsigned(d.mes), unsigned(d.dia));
                std::memcpy(p, &data, sizeof data);
                break;
            }
            case SQL_TIMESTAMP: {
                const TDataPartes d = DecodeDate(v.AsDateTime());
                const THoraPartes h = DecodeTime(v.AsDateTime());
                ISC_TIMESTAMP t;
                t.timestamp_date = util->encodeDate(unsigned(d.ano), unsigned(d.mes), unsigned(d.dia));
                t.timestamp_time = util->encodeTime(unsigned(h.hora), unsigned(h.minuto), unsigned(h.segundo), 0);
                std::memcpy(p, &t, sizeof t);
                break;
            }
            default:
                throw std::runtime_error("parameter type");
            }
        }
    }
    int Linhas(Firebird::ThrowStatusWrapper& status, Firebird::IAttachment* anexo, Firebird::ITransaction* tr)
    {
        using namespace Firebird;
        IResultSet* rs = c.cmd->openCursor(&status, tr, c.entrada, c.msgEntrada.data(), c.saida, 0);
        const unsigned colunas = c.saida->getCount(&status);
        std::string conteudo;
        char bloco[32768];
        int linhas = 0;
        while (rs->fetchNext(&status, c.msgSaida.data()) == IStatus::RESULT_OK) {
            ++linhas;
            for (unsigned i = 0; i < colunas; ++i) {
                if ((c.saida->getType(&status, i) & ~1u) != SQL_BLOB ||
                    *reinterpret_cast<int16_t*>(c.msgSaida.data() + c.saida->getNullOffset(&status, i)))
                    continue;
                ISC_QUAD id;
                std::memcpy(&id, c.msgSaida.data() + c.saida->getOffset(&status, i), sizeof id);
                IBlob* blob = anexo->openBlob(&status, tr, &id, 0, nullptr);
                conteudo.clear();
                unsigned lidos = 0;
                for (;;) {
                    const int r = blob->getSegment(&status, sizeof bloco, bloco, &lidos);
                    if (r != IStatus::RESULT_OK && r != IStatus::RESULT_SEGMENT)
                        break;
                    conteudo.append(bloco, lidos);
                }
                blob->close(&status);
            }
        }
        rs->close(&status);
        return linhas;
    }
};

void Direto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    const nfeadm::TMenuNfeAdmPesquisa p = Pesquisa();
    TIBCConnection semUso;
    nfeadm::TMenuNfeAdmLista textos(semUso);
    core::TSqlParametros parDoc, parCC, parIN;
    const std::string sqlDoc = textos.SqlDocumentos(p, parDoc);
    const std::string sqlCC = textos.SqlCartasDeCorrecao(p, parCC);
    const std::string sqlIN = textos.SqlInutilizacoes(p, parIN);
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        {
            ConsultaDireta doc(status, mestre, anexo, tr, sqlDoc, parDoc);
            ConsultaDireta cc(status, mestre, anexo, tr, sqlCC, parCC);
            ConsultaDireta in(status, mestre, anexo, tr, sqlIN, parIN);
            for (auto _ : st) {
                if (doc.Linhas(status, anexo, tr) != kNoMes)
                    st.SkipWithError("rows");
                cc.Linhas(status, anexo, tr);
                in.Linhas(status, anexo, tr);
            }
            doc.c.Liberar(status);
            cc.c.Liberar(status);
            in.c.Liberar(status);
        }
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_nfeadm_lista", [](const char* pasta) {
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        Bench_Modulos modulos;

        benchmark::RegisterBenchmark("ListaNfeAdm100000de200000/TMenuNfeAdmLista", Camada)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ListaNfeAdm100000de200000/Direta", Direto, &arquivo)
            ->Unit(benchmark::kMillisecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface (same program, same run, same statements):\n");
        relator.Razao("ListaNfeAdm100000de200000/TMenuNfeAdmLista", "ListaNfeAdm100000de200000/Direta", 3, 3);
    });
}
