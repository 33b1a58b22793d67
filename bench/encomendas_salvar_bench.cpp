// A closed counter order of 20 items and 3 installments saved, on a database of the real schema holding 200,000
// products and 20,000 stored orders: through the order closing's save (one transaction: the day's number, the header,
// the installments of the condition, the items, the closing statement, the commit) beside the same statements
// through the bare client interface, prepared once, one transaction per order. The ratio is printed at the end.
#include "CatalogoDeBench.h"
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "core/biblioteca.h"
#include "core/bibliotecaPerguntas.h"
#include "encomendas/uEncomendasJuxSalvar.h"
#include "plataforma/dados/ibc.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Times saving one order in two ways against the same loaded database and reports how the two
// compare. Camada fills an input once from Entrada and passes a copy of it to the save object on
// every pass, while Direto sends hand-written texts through PedidoDireto on an attachment of its
// own. The two sides share no order data: the direct one repeats as literals what Entrada sets in
// fields, so a change to one must be made in the other. That includes kItens, because the total of
// 200 and the installment values are fixed texts there. main loads the data before any run, since
// both sides refer to the same customer, seller and document type codes.
constexpr int kItens = 20;

// The product of item i: spread over the catalogue.
std::string Produto(int i) { return Bench_CodigoDoCatalogo((i * 9973) % 200000); }

// Fills the new database over a connection of its own, closed before main brings the station up.
// The codes in the three inserts are the ones Entrada and PedidoDireto use: customer 000123,
// seller 0001 and document type 02 with TP_DOC 2.
void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TIBCSQL carga(c);
    carga.ParamCheck(false);
    Bench_CatalogoEPedidosCarregar(carga);
    for (const char* sql :
         {"insert into CLIE01 (CODCLIE, NOME, UF, FRETEPORCONTA) values ('000123', 'CLIENTE', 'SP', 'D')",
          "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO) values ('0001', 'ANA', 'A')",
          "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('02', 'CARNE', 2)"}) {
        carga.SQL(sql);
        carga.Execute();
    }
    c.Disconnect();
}

// The order as the closing screen hands it: 20 items of 10,00, the condition of three installments 30/60/90.
encomendas::TEncomendaSalvarEntrada Entrada()
{
    encomendas::TEncomendaSalvarEntrada e;
    e.TipoTela = "Encomenda";
    e.Vendedor = "0001";
    e.CodForn = "000123";
    e.Obsp1 = "ENTREGAR NA PORTARIA";
    e.Loja = "01";
    e.Banco = "0001";
    e.CodArea = "001";
    e.Operador = "5";
    e.UfLoja = e.UfCliente = "SP";
    e.Versao = "1.2.3.0";
    e.ModoPrograma = "7Kd";
    e.TipoDoc = "02";
    e.TpDoc = 2;
    e.Condicao.Condicao = "03";
    e.Condicao.Pagto = 3;
    e.Condicao.Dias = {30, 60, 90};
    // The three totals are equal because the order has no discount, freight or fee: 20 items at 10
    // give 200, the "200" the direct side sends as BRUTO and VL_FATU.
    e.Bruto = e.BrutoComDiariaMaisTaxas = e.TotalLiquido = Currency(10 * kItens);
    e.Hoje = shell::vDataHoje;
    // A date-time counts in days, so the time is added as a fraction: 9:05 is 545 of 1440 minutes,
    // about 0.378.
    e.Agora = shell::vDataHoje + EncodeTime(9, 5, 0);
    for (int i = 0; i < kItens; ++i) {
        encomendas::TEncomendaSalvarItem item;
        // Product code and grade travel joined here, while the direct side sends them apart as
        // CODPROD and NUMERO. The 20 products are distinct: the last, i = 19, takes catalogue
        // index 189487, still below 200000, so the remainder never wraps.
        item.Linha.Codigo = Produto(i) + "001";
        item.Linha.Qtdade = Currency(1);
        item.Linha.Preco = item.Linha.Venda = Currency(10);
        item.Linha.Custo = Currency(5);
        item.Linha.Cst = "0000";
        item.Linha.ProdIcm = 18;
        item.Estoque = Currency(1000);
        e.Itens.push_back(item);
    }
    return e;
}

void Camada(benchmark::State& st)
{
    const encomendas::TEncomendaSalvarEntrada modelo = Entrada();
    core::TPerguntasCaixas perguntas;  // a box would end the run
    for (auto _ : st) {
        // Each pass saves a fresh copy, so nothing written into the input can reach the next
        // order. The copy and the building of the save object are inside the measured time.
        encomendas::TEncomendaSalvarEntrada e = modelo;
        encomendas::TEncomendaSalvar salvar(shell::DMMaster->IBServer, e, perguntas);
        salvar.Aguarde = [](const std::string&) {};
        const encomendas::TEncomendaSalvarResultado r = salvar.PedidoSalvar(1);
        // SkipWithError only marks the run as failed and does not leave the loop, hence the break.
        if (!r.Gravado) {
            st.SkipWithError("the order was not saved");
            break;
        }
        benchmark::DoNotOptimize(r.Pedido.data());
    }
}

// A bare ? takes its type from its column; the cast makes it text of at most n characters, so
// every value can be bound as a string and the server converts it. V(10) gives cast(? as
// varchar(10)).
std::string V(int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; }

// The item row as the item writer inserts it: every column it writes a parameter of its own.
const char* const kItemColunas[] = {
    "PEDIDO", "LOJA", "TIPO", "NROITEM", "CODPROD", "NUMERO", "PEDIDOORIGEM", "CODUSR_ESTAUT", "CST", "CFOP",
    "DTA_PED", "QTDADE", "QTDADESOL", "PRECO", "PCUSTO", "PRECO_BRUTO", "DESCONTO", "CUSTO", "VL_BC",
    "VL_BC_ICMS_ST", "VL_BC_PIS_COFINS", "ALIQ_ICMS", "ALIQ_ST", "ALIQ_IPI", "ALIQ_PIS", "ALIQ_COFINS", "IPI",
    "VL_ICMS", "VL_ICMS_ST", "VL_IPI", "VL_PIS", "VL_COFINS", "ALIQ_OUTROS"};

// Builds the column list and the parameter list in one pass, so both have the 33 entries of
// kItemColunas in the same order. The values Salvar passes are matched by position alone: adding
// or moving a column means changing that list too, and the null indexes with it.
std::string ItemSql()
{
    std::string campos, valores;
    for (const char* c : kItemColunas) {
        campos += std::string(campos.empty() ? "" : ", ") + c;
        valores += std::string(valores.empty() ? "" : ", ") + V(20);
    }
    return "insert into MOVI01 (" + campos + ") values (" + valores + ")";
}

// The same statements prepared once on an attachment of its own.
class PedidoDireto {
public:
    // Prepares the eight statements under the transaction given, which may end afterwards: a
    // prepared statement belongs to the attachment, and each execution names its own transaction.
    // The status wrapper is kept by reference and must outlive the object.
    PedidoDireto(Firebird::ThrowStatusWrapper& status, Firebird::IAttachment* anexo, Firebird::ITransaction* tr)
        : m_status(status),
          numero(status, anexo, tr, "select NOVO_PEDIDO from GER_NUMERO(" + V(10) + ")"),
          cabecalho(status, anexo, tr,
                    "update or insert into PEDI01 (PEDIDO, PEDIDOORIGEM, DATA, DTA_PROC, DTA_PRODUCAO, VENDEDOR, "
                    "PERCENTUAL, CONDICAO, LOJA, PCOMISSAO, VCOMISSAO, CODAREA, CODACES, CODFORN, TPG, BRUTO, "
                    "VL_FATU, DESCONTO, FRETE, CPF, NUMNOTA, NF, OBS, OBSP1, OBSP2, OBSP3, TIPO, CLIEPROMOID, PAGTOS, "
                    "PONTUAL, OPERADOR) values (" +
                        V(10) + ", " + V(40) + ", " + V(10) + ", " + V(10) + ", " + V(10) + ", " + V(4) + ", " + V(20) +
                        ", " + V(2) + ", " + V(2) + ", " + V(20) + ", " + V(20) + ", " + V(3) + ", " + V(3) + ", " +
                        V(6) + ", " + V(2) + ", " + V(20) + ", " + V(20) + ", " + V(20) + ", " + V(20) + ", " + V(11) +
                        ", " + V(10) + ", " + V(30) + ", " + V(800) + ", " + V(80) + ", " + V(40) + ", " + V(40) +
                        ", " + V(1) + ", null, -1, 0, " + V(3) + ") matching (PEDIDO)"),
          parcelasApagar(status, anexo, tr, "delete from rece01 where pedido=" + V(10)),
          parcela(status, anexo, tr,
                  "insert into RECE01 (PEDIDO, PARCELA, LOJA, BANCO, CODCLIE, TIPODOC, TIPODOC_TPDOC, DOCUMENTO, DATA, "
                  "DTA_VENCI, VL_DEVI, USUARIO_INCL) values (" +
                      V(10) + ", " + V(3) + ", " + V(2) + ", " + V(10) + ", " + V(6) + ", " + V(2) + ", " + V(6) +
                      ", " + V(6) + ", " + V(10) + ", " + V(10) + ", " + V(20) + ", " + V(3) + ")"),
          itensApagar(status, anexo, tr, "delete from movi01 where pedido=" + V(10)),
          receitasApagar(status, anexo, tr, "delete from Rem_SngpcItem rsi where pedido=" + V(10)),
          item(status, anexo, tr, ItemSql()),
          finalizar(status, anexo, tr, "update pedi01 set desc2=null, TIPO=" + V(1) + " where pedido = " + V(10))
    {
    }

    // Writes one order inside the caller's transaction and leaves the commit to it. The number
    // comes first because every later statement carries it, and each delete must precede the
    // inserts into its table or it would remove the new rows.
    void Salvar(Firebird::ITransaction* tr, const std::string& dia)
    {
        Executar(numero, tr, {"016073"});
        // A varchar arrives as a two-byte length followed by its characters, so a length of 10
        // means the ten bytes from p + 2. The length is copied out with memcpy because the buffer
        // is only bytes, and the text goes into a string of its own.
        const unsigned char* p = numero.msgSaida.data() + numero.saida->getOffset(&m_status, 0);
        uint16_t n = 0;
        std::memcpy(&n, p, sizeof n);
        const std::string pedido(reinterpret_cast<const char*>(p + sizeof n), n);
        // There are 28 texts for 31 columns: CLIEPROMOID, PAGTOS and PONTUAL are literals in the
        // statement, so the operator "5" follows TIPO directly.
        Executar(cabecalho, tr,
                 {pedido, "1.2.3.0", dia, dia, dia, "0001", "0", "03", "01", "0", "0", "001", "A", "000123", "02",
                  "200", "200", "0", "0", "09:05", "", "", "", "ENTREGAR NA PORTARIA",
                  "Encomenda=Versão 7Kd1.2.3.0", "Encomenda=Versão 7Kd1.2.3.0", "B", "5"});
        Executar(parcelasApagar, tr, {pedido});
        for (const char* const* c : {kParcelas[0], kParcelas[1], kParcelas[2]})
            Executar(parcela, tr, {pedido, c[0], "01", "0001", "000123", "02", "2", "", dia, c[1], c[2], "5"});
        Executar(itensApagar, tr, {pedido});
        Executar(receitasApagar, tr, {pedido});
        for (int i = 0; i < kItens; ++i) {
            // Origin and authorising user null, as the writer sends them for a plain sold item.
            Executar(item, tr,
                     {pedido, "01", "B", std::to_string(i + 1), Produto(i), "001", "", "", "0000", "5102", dia, "1",
                      "1", "10", "5", "10", "0", "1000", "0", "0", "0", "18", "0", "0", "0", "0", "0", "0", "0", "0",
                      "0", "0", "0"},
                     {6, 7});
        }
        // TIPO comes before the number because parameters follow their order in the statement
        // text, where the set clause precedes the where.
        Executar(finalizar, tr, {"B", pedido});
    }
    // Must run before the attachment is detached, as the statements live on it.
    void Liberar()
    {
        for (ComandoDireto* c :
             {&numero, &cabecalho, &parcelasApagar, &parcela, &itensApagar, &receitasApagar, &item, &finalizar})
            c->Liberar(m_status);
    }

private:
    // Binds the texts, marks the chosen parameters null and executes. Indexes in nulos count from
    // 0, so 6 and 7 in the item row are PEDIDOORIGEM and CODUSR_ESTAUT; a null flag of -1 makes
    // the server ignore the empty text bound there.
    void Executar(ComandoDireto& c, Firebird::ITransaction* tr, const std::vector<std::string>& valores,
                  std::initializer_list<unsigned> nulos = {})
    {
        c.Textos(m_status, valores);
        for (unsigned i : nulos) {
            const int16_t nulo = -1;
            std::memcpy(c.msgEntrada.data() + c.entrada->getNullOffset(&m_status, i), &nulo, sizeof nulo);
        }
        c.cmd->execute(&m_status, tr, c.entrada, c.msgEntrada.data(), c.saida, c.msgSaida.data());
    }
    // Number, due date and value of each installment. The dates are 30, 60 and 90 days after
    // 14.03.2026, the day Direto passes, and must move with it. The last value takes the odd
    // cents: 66.66 + 66.66 + 66.68 = 200.00.
    static constexpr const char* kParcelas[3][3] = {
        {"001", "13.04.2026", "66.66"}, {"002", "13.05.2026", "66.66"}, {"003", "12.06.2026", "66.68"}};

    Firebird::ThrowStatusWrapper& m_status;
    ComandoDireto numero, cabecalho, parcelasApagar, parcela, itensApagar, receitasApagar, item, finalizar;
};

void Direto(benchmark::State& st, const std::string* arquivo)
{
    Bench_Direto(st, [&](Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre) {
        Firebird::IAttachment* anexo = Anexar(status, mestre, *arquivo);
        // Preparing has its own transaction, outside the measured loop, so the passes time only
        // execution and commit.
        Firebird::ITransaction* preparo = anexo->startTransaction(&status, sizeof kTpbEscrita, kTpbEscrita);
        PedidoDireto pedido(status, anexo, preparo);
        preparo->commit(&status);
        for (auto _ : st) {
            // One transaction per order, as the save's own.
            Firebird::ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbEscrita, kTpbEscrita);
            pedido.Salvar(tr, "14.03.2026");
            tr->commit(&status);
        }
        pedido.Liberar();
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_encomendas_salvar", [&](const char* pasta) {
        const std::string arquivo = Bench_BancoCriar(pasta);
        Bench_SemEscritaForcada(arquivo);
        Carregar(arquivo);
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vVersao = "1.2.3.0";
        shell::vModoPrograma = "7Kd";
        Bench_Modulos modulos;
        benchmark::RegisterBenchmark("EncomendaSalvar20Itens3Parcelas/PedidoSalvar", Camada)
            ->Unit(benchmark::kMicrosecond);
        // The run receives a pointer to arquivo, which stays valid because the benchmarks run
        // before this lambda returns.
        benchmark::RegisterBenchmark("EncomendaSalvar20Itens3Parcelas/Direta", Direto, &arquivo)
            ->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        // Both names must equal the registered ones exactly, as they are how the two results are
        // picked out.
        relator.Razao("EncomendaSalvar20Itens3Parcelas/PedidoSalvar", "EncomendaSalvar20Itens3Parcelas/Direta", 1.5);
    });
}
