// Lookups on a 200,000-row table and the save of a 20-item sale, embedded and (with MERVAN_FB_SERVIDOR set)
// over the loopback server. Each lookup also runs on the bare client interface, in the same program, and the
// ratios of the layer's figures to those are printed at the end.
#include "RelatorComRazoes.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <unistd.h>

namespace {

constexpr int kLinhas = 200000;

std::string Ambiente(const char* nome)
{
    const char* v = std::getenv(nome);
    return v ? v : "";
}

struct Base {
    std::string nome;  // what CreateDatabase and DropDatabase take
    std::string servidor, arquivo, usuario, senha;
    std::unique_ptr<TIBCConnection> Conectar() const
    {
        auto c = std::make_unique<TIBCConnection>();
        c->Server(servidor);
        c->Database(arquivo);
        c->Username(usuario);
        c->Password(senha);
        c->Connect();
        return c;
    }
};

void Criar(const Base& b)
{
    CreateDatabase(b.nome, b.usuario, b.senha, 8192);
    auto c = b.Conectar();
    for (const char* ddl : {
             "create table PROD (ID integer not null primary key, CODBARRA varchar(20) not null, "
             "NOME varchar(60), PRECO numeric(18,4))",
             "create table VENDA (ID integer not null primary key, CLIENTE integer, DATA timestamp, "
             "TOTAL numeric(18,4))",
             "create table VENDA_ITEM (VENDA integer not null, ITEM integer not null, PRODUTO integer, "
             "QTD numeric(18,4), PRECO numeric(18,4), TOTAL numeric(18,4), primary key (VENDA, ITEM))",
             "create table VENDA_PARCELA (VENDA integer not null, PARCELA integer not null, VENCIMENTO date, "
             "VALOR numeric(18,4), primary key (VENDA, PARCELA))",
             "create generator GEN_VENDA"})
        c->ExecSQL(ddl);
    TIBCSQL carga(*c);
    carga.ParamCheck(false);
    carga.SQL("execute block as declare i integer = 1; begin\n"
              "  while (i <= 200000) do begin\n"
              "    insert into PROD (ID, CODBARRA, NOME, PRECO) values (:i, '789' || lpad(:i, 10, '0'),\n"
              "      'PRODUTO ' || :i, :i / 100.0);\n"
              "    i = i + 1;\n"
              "  end\n"
              "end");
    carga.Execute();
    c->ExecSQL("create index IX_PROD_CODBARRA on PROD (CODBARRA)");
}

std::string Codigo(int id)
{
    std::string n = std::to_string(id);
    return "789" + std::string(10 - n.size(), '0') + n;
}

// Each lookup auto-committed, as the screens read (the layer runs it in the connection's kept read transaction); or
// all in one open transaction.
void PorChave(benchmark::State& st, const Base* b, bool umaTransacao)
{
    auto c = b->Conectar();
    TIBCTransaction tr(*c);
    TIBCQuery q(*c);
    if (umaTransacao) {
        q.Transaction(&tr);
        q.AutoCommit(false);
    }
    q.SQL("select ID, CODBARRA, NOME, PRECO from PROD where ID = :ID");
    std::mt19937 gerador(7);
    std::uniform_int_distribution<int> id(1, kLinhas);
    for (auto _ : st) {
        q.Close();
        q.ParamByName("ID").AsInteger(id(gerador));
        q.Open();
        benchmark::DoNotOptimize(q.FieldByName("PRECO").AsCurrency());
        if (q.RecordCount() != 1)
            st.SkipWithError("row not found");
    }
    if (tr.Active())
        tr.Commit();
}

void PorTexto(benchmark::State& st, const Base* b)
{
    auto c = b->Conectar();
    TIBCQuery q(*c);
    q.SQL("select ID, CODBARRA, NOME, PRECO from PROD where CODBARRA = :C");
    std::mt19937 gerador(11);
    std::uniform_int_distribution<int> id(1, kLinhas);
    for (auto _ : st) {
        q.Close();
        q.ParamByName("C").AsString(Codigo(id(gerador)));
        q.Open();
        benchmark::DoNotOptimize(q.FieldByName("NOME").AsString());
        if (q.RecordCount() != 1)
            st.SkipWithError("row not found");
    }
}

// Header, 20 items and 3 installments in one transaction, numbered by the generator inside it.
void Venda(benchmark::State& st, const Base* b)
{
    auto c = b->Conectar();
    TIBCTransaction tr(*c);
    TIBCQuery cab(tr), item(tr), parcela(tr);
    cab.SQL("insert into VENDA (ID, CLIENTE, DATA, TOTAL) values (:ID, :CLIENTE, :DATA, :TOTAL)");
    item.SQL("insert into VENDA_ITEM (VENDA, ITEM, PRODUTO, QTD, PRECO, TOTAL) "
             "values (:VENDA, :ITEM, :PRODUTO, :QTD, :PRECO, :TOTAL)");
    parcela.SQL("insert into VENDA_PARCELA (VENDA, PARCELA, VENCIMENTO, VALOR) values (:VENDA, :P, :V, :VALOR)");
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    for (auto _ : st) {
        tr.StartTransaction();
        int64_t id = GeneratorValue(tr, "GEN_VENDA");
        Currency total;
        for (int i = 1; i <= 20; ++i) {
            Currency preco = Currency::DeBruto(19900 + i * 100);
            item.ParamByName("VENDA").AsLargeInt(id);
            item.ParamByName("ITEM").AsInteger(i);
            item.ParamByName("PRODUTO").AsInteger(i * 997);
            item.ParamByName("QTD").AsCurrency(Currency(2));
            item.ParamByName("PRECO").AsCurrency(preco);
            item.ParamByName("TOTAL").AsCurrency(preco * Currency(2));
            item.ExecSQL();
            total += preco * Currency(2);
        }
        cab.ParamByName("ID").AsLargeInt(id);
        cab.ParamByName("CLIENTE").AsInteger(1);
        cab.ParamByName("DATA").AsDateTime(hoje);
        cab.ParamByName("TOTAL").AsCurrency(total);
        cab.ExecSQL();
        Currency parte = Currency::DeBruto(total.Bruto() / 3);
        for (int p = 1; p <= 3; ++p) {
            parcela.ParamByName("VENDA").AsLargeInt(id);
            parcela.ParamByName("P").AsInteger(p);
            parcela.ParamByName("V").AsDate(hoje + 30 * p);
            parcela.ParamByName("VALOR").AsCurrency(p < 3 ? parte : total - parte - parte);
            parcela.ExecSQL();
        }
        tr.Commit();
    }
}

// The same lookups through the core SQL routine, as the screens call it: a new text in the query each time,
// the value bound.
void PorChaveSqlAbrir(benchmark::State& st, const Base* b)
{
    auto c = b->Conectar();
    TIBCQuery q(*c);
    std::mt19937 gerador(7);
    std::uniform_int_distribution<int> id(1, kLinhas);
    for (auto _ : st) {
        if (!core::Sql_Abrir(q, "select ID, CODBARRA, NOME, PRECO from PROD where ID = :ID", {{"ID", TValor(id(gerador))}}))
            st.SkipWithError(core::Sql_UltimoErro.c_str());
        benchmark::DoNotOptimize(q.FieldByName("PRECO").AsCurrency());
    }
}

// The bare client interface: the statement prepared once, the row fetched and the cursor closed, in the
// transaction the layer's lookup runs in: an auto-committed read goes to the connection's read-only
// read-committed transaction, kept open across reads; with umaTransacao, the explicit transaction's defaults
// (read-write, read committed, no wait).
void PorChaveDireto(benchmark::State& st, const Base* b, bool umaTransacao)
{
    using namespace Firebird;
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    IUtil* util = mestre->getUtilInterface();
    IXpbBuilder* dpb = util->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&status, isc_dpb_user_name, b->usuario.c_str());
    if (!b->senha.empty())
        dpb->insertString(&status, isc_dpb_password, b->senha.c_str());
    dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
    const std::string nome = b->servidor.empty() ? b->arquivo : b->servidor + ":" + b->arquivo;
    IProvider* provedor = mestre->getDispatcher();
    IAttachment* anexo = provedor->attachDatabase(&status, nome.c_str(), dpb->getBufferLength(&status),
                                                  dpb->getBuffer(&status));
    dpb->dispose();
    const unsigned char escrita = umaTransacao ? isc_tpb_write : isc_tpb_read;
    const unsigned char tpb[] = {isc_tpb_version3, escrita, isc_tpb_read_committed, isc_tpb_rec_version,
                                 isc_tpb_nowait};
    ITransaction* tr = anexo->startTransaction(&status, sizeof tpb, tpb);
    IStatement* cmd = anexo->prepare(&status, tr, 0, "select ID, CODBARRA, NOME, PRECO from PROD where ID = ?", 3,
                                     IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* entrada = cmd->getInputMetadata(&status);
    IMessageMetadata* saida = cmd->getOutputMetadata(&status);
    std::vector<unsigned char> msgEntrada(entrada->getMessageLength(&status), 0);
    std::vector<unsigned char> msgSaida(saida->getMessageLength(&status), 0);
    const unsigned deslId = entrada->getOffset(&status, 0), nuloId = entrada->getNullOffset(&status, 0);
    const unsigned deslPreco = saida->getOffset(&status, 3);
    std::mt19937 gerador(7);
    std::uniform_int_distribution<int> id(1, kLinhas);
    for (auto _ : st) {
        int32_t v = id(gerador);
        std::memcpy(msgEntrada.data() + deslId, &v, sizeof v);
        std::memset(msgEntrada.data() + nuloId, 0, sizeof(int16_t));
        IResultSet* rs = cmd->openCursor(&status, tr, entrada, msgEntrada.data(), saida, 0);
        int linhas = 0;
        while (rs->fetchNext(&status, msgSaida.data()) == IStatus::RESULT_OK) {
            int64_t preco;
            std::memcpy(&preco, msgSaida.data() + deslPreco, sizeof preco);
            benchmark::DoNotOptimize(preco);
            ++linhas;
        }
        rs->close(&status);
        if (linhas != 1)
            st.SkipWithError("row not found");
    }
    tr->commit(&status);
    entrada->release();
    saida->release();
    cmd->free(&status);
    anexo->detach(&status);
    status.dispose();
}

// A screen's working copy: 5,000 appended records kept in order, then 100 lookups by code.
void TabelaMemoria(benchmark::State& st)
{
    for (auto _ : st) {
        TVirtualTable t;
        t.FieldDefs().Add("CODIGO", ftInteger);
        t.FieldDefs().Add("NOME", ftString, 40);
        t.FieldDefs().Add("VALOR", ftBCD, 4);
        t.CreateDataSet();
        t.IndexFieldNames("NOME");
        for (int i = 0; i < 5000; ++i) {
            t.Append();
            t.FieldByName("CODIGO").AsInteger((i * 7919) % 5000);
            t.FieldByName("NOME").AsString("PRODUTO " + std::to_string((i * 104729) % 5000));
            t.FieldByName("VALOR").AsCurrency(Currency::DeBruto(i * 125));
            t.Post();
        }
        for (int i = 0; i < 100; ++i)
            benchmark::DoNotOptimize(t.Locate("CODIGO", (i * 37) % 5000));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The SQL routines run as in the programs, with an application object (no screen needed).
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    char modelo[] = "/tmp/bench_dados_XXXXXX";
    const char* pasta = mkdtemp(modelo);
    if (!pasta)
        return 1;
    std::vector<std::pair<std::string, Base>> bases;
    Base local;
    local.arquivo = std::string(pasta) + "/bench.fdb";
    local.nome = local.arquivo;
    local.usuario = "SYSDBA";
    bases.emplace_back("embutido", local);
    if (!Ambiente("MERVAN_FB_SERVIDOR").empty()) {
        Base srv;
        srv.servidor = Ambiente("MERVAN_FB_SERVIDOR");
        srv.arquivo = Ambiente("MERVAN_FB_PASTA") + "/bench_" + std::to_string(getpid()) + ".fdb";
        srv.nome = srv.servidor + ":" + srv.arquivo;
        srv.usuario = Ambiente("MERVAN_FB_USUARIO");
        srv.senha = Ambiente("MERVAN_FB_SENHA");
        bases.emplace_back("servidor", srv);
    }
    int rc = 0;
    benchmark::RegisterBenchmark("TabelaMemoria/5000Ordenados100Buscas", TabelaMemoria)->Unit(benchmark::kMillisecond);
    try {
        for (auto& [rotulo, b] : bases) {
            Criar(b);
            benchmark::RegisterBenchmark(("BuscaPorChave/" + rotulo).c_str(), PorChave, &b, false);
            benchmark::RegisterBenchmark(("BuscaPorChave/" + rotulo + "/umaTransacao").c_str(), PorChave, &b, true);
            benchmark::RegisterBenchmark(("BuscaPorChave/" + rotulo + "/Sql_Abrir").c_str(), PorChaveSqlAbrir, &b);
            benchmark::RegisterBenchmark(("BuscaPorChaveDireta/" + rotulo).c_str(), PorChaveDireto, &b, false);
            benchmark::RegisterBenchmark(("BuscaPorChaveDireta/" + rotulo + "/umaTransacao").c_str(), PorChaveDireto,
                                         &b, true);
            benchmark::RegisterBenchmark(("BuscaPorTextoIndexado/" + rotulo).c_str(), PorTexto, &b);
            benchmark::RegisterBenchmark(("Venda20Itens/" + rotulo).c_str(), Venda, &b);
        }
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatios to the bare client interface (same program, same run):\n");
        for (auto& [rotulo, b] : bases) {
            relator.Razao("BuscaPorChave/" + rotulo, "BuscaPorChaveDireta/" + rotulo, 2);
            relator.Razao("BuscaPorChave/" + rotulo + "/Sql_Abrir", "BuscaPorChaveDireta/" + rotulo, 3);
            relator.Razao("BuscaPorChave/" + rotulo + "/umaTransacao", "BuscaPorChaveDireta/" + rotulo + "/umaTransacao",
                          2);
        }
    } catch (const std::exception& e) {
        fprintf(stderr, "bench_dados: %s\n", e.what());
        rc = 1;
    }
    benchmark::Shutdown();
    for (auto& [rotulo, b] : bases) {
        try {
            DropDatabase(b.nome, b.usuario, b.senha);
        } catch (const std::exception&) {
        }
    }
    std::filesystem::remove_all(pasta);
    return rc;
}
