// One scanned item of a pre-sale written under the open order, as the sales screen writes it: the product's
// MOVI01 row replaced by one with the net quantity, the order's total and its installments rewritten, the
// header read again. The order (TIPO "B", store 01, price table 4, discount 5, three installments) holds 20
// products on a database of the real schema with 5,000 other orders; each change adds or takes one unit of
// the next product, so the order keeps its 20 rows. Then the same statements through the bare client
// interface (prepared once, the same read-committed no-wait transaction with commit-retaining, the header in a
// read-only read-committed transaction kept open). The ratio per statement issued is printed at the end. The
// file is written without forced writes: each commit's flush to disk costs both sides alike and, on a busy
// machine, swamps the figures of either run.
//
// Then the product lookup of each scanned code as the sales screen makes it, on 200,000 products of two grades
// each (store prices, store promotions, campaigns, price-table prices, NCM rates and articles spread among
// them): the store's filter, a fresh query on the main connection, the row read by name and the promotion the
// item takes; beside it the same statement text with the same parameters through the bare client interface
// (prepared once, the columns read by position in the read-only read-committed transaction kept open, as the
// main connection reads outside a transaction). Each reads random codes of its own; a few hundred codes are read
// by both beforehand, which must find the same.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"
#include "core/bibliotecaNumeros.h"
#include "esquema/Esquema.h"
#include "esquema/Pastas.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "vendas/uFrmVendasProduto.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kProdutos = 20;
constexpr int kTabela = 4;
constexpr const char* kPedido = "0100001";
constexpr const char* kLoja = "01";
constexpr const char* kAmbiente = "SALAO";
// Statements of one change: net quantity, delete, insert, commission and price table, discount kind, total,
// order update, installment summary, installment list, three installment updates, header; and the two
// commit-retainings.
constexpr int kComandos = 15;

std::string CodProd(int p)
{
    std::string n = std::to_string(p + 1);
    return std::string(5 - n.size(), '0') + n;
}

Currency Preco(int p) { return Currency::DeBruto(10000 + int64_t(p) * 3700); }
const Currency kCusto = Currency::DeBruto(5000);
const Currency kDesconto = Currency(5);

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TIBCSQL carga(c);
    carga.ParamCheck(false);
    // Other pre-sale orders of the store, each with ten items and two installments.
    carga.SQL("execute block as\n"
              "  declare i integer = 1;\n"
              "  declare j integer;\n"
              "  declare p varchar(10);\n"
              "begin\n"
              "  while (i <= 5000) do begin\n"
              "    p = '09' || lpad(:i, 5, '0');\n"
              "    insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, BRUTO, VL_FATU)\n"
              "      values (:p, 'B', '01', 'F', 10, 10);\n"
              "    insert into RECE01 (PEDIDO, PARCELA, VL_DEVI) values (:p, '1', 5);\n"
              "    insert into RECE01 (PEDIDO, PARCELA, VL_DEVI) values (:p, '2', 5);\n"
              "    j = 1;\n"
              "    while (j <= 10) do begin\n"
              "      insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO)\n"
              "        values (:p, '01', 'B', lpad(:j, 5, '0'), '001', '2026-03-13', 1, 1);\n"
              "      j = j + 1;\n"
              "    end\n"
              "    i = i + 1;\n"
              "  end\n"
              "end");
    carga.Execute();
    TIBCQuery q(c);
    q.SQL("insert into PROD01 (CODPROD, DESCR, COMISSAO) values (:CODPROD, :DESCR, 3)");
    TIBCQuery tabela(c);
    tabela.SQL("insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (:IDTAB, :CODPROD, :PRECO, 'A')");
    TIBCQuery item(c);
    item.SQL("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PCUSTO, PRECO_BRUTO, "
             "IDTAB) values (:PEDIDO, :LOJA, 'B', :CODPROD, '001', '2026-03-14', 1, :PRECO, :PCUSTO, :PRECO, :IDTAB)");
    for (int p = 0; p < kProdutos; ++p) {
        q.ParamByName("CODPROD").AsString(CodProd(p));
        q.ParamByName("DESCR").AsString("PRODUTO " + std::to_string(p + 1));
        q.ExecSQL();
        tabela.ParamByName("IDTAB").AsInteger(kTabela);
        tabela.ParamByName("CODPROD").AsString(CodProd(p));
        tabela.ParamByName("PRECO").AsCurrency(Preco(p));
        tabela.ExecSQL();
        item.ParamByName("PEDIDO").AsString(kPedido);
        item.ParamByName("LOJA").AsString(kLoja);
        item.ParamByName("CODPROD").AsString(CodProd(p));
        item.ParamByName("PRECO").AsCurrency(Preco(p));
        item.ParamByName("PCUSTO").AsCurrency(kCusto);
        item.ParamByName("IDTAB").AsInteger(kTabela);
        item.ExecSQL();
    }
    for (const char* sql :
         {"insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DESCONTO) values ('0100001', 'B', '01', 'A', 5)",
          "insert into RECE01 (PEDIDO, PARCELA, VL_DEVI) values ('0100001', '1', 0)",
          "insert into RECE01 (PEDIDO, PARCELA, VL_DEVI) values ('0100001', '2', 0)",
          "insert into RECE01 (PEDIDO, PARCELA, VL_DEVI) values ('0100001', '3', 0)"})
        c.ExecSQL(sql);
    for (const char* indice : {"IX_MOVI01_1", "IX_MOVI01_2", "PK_RECE01", "PK_PEDI01"})
        c.ExecSQL(std::string("set statistics index ") + indice);
    c.Disconnect();
}

// ---------------------------------------------------------------- the catalogue the scanned codes are read from

constexpr int kCatalogo = 200000;
constexpr int kLojaNum = 1;
constexpr const char* kUF = "SP";

// Codes A0000 ... T9999 (5 characters), apart from the order's products; grades "001" and "002".
std::string CodCatalogo(int i) { return Bench_CodigoDoCatalogo(i); }

// In force on the day of the runs (2026-03-14) unless said: a product promotion on every 7th product (expired on
// those at 3 past it), a campaign on every 13th (campaign 5 expired), the store's price on every 3rd with its own
// promotion on every 6th and a campaign on every 9th, a table price on every 5th; the store's stock apart from the
// next store's, negative on some.
void CarregarCatalogo(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TIBCSQL carga(c);
    carga.ParamCheck(false);
    carga.SQL("execute block as\n"
              "  declare i integer = 0;\n"
              "  declare p varchar(5);\n"
              "  declare n varchar(8);\n"
              "  declare v numeric(18,4);\n"
              "begin\n"
              "  while (i < 50) do begin\n"
              "    n = '2202' || lpad(:i, 4, '0');\n"
              "    insert into PROD01_NCM (NCM, CEST) values (:n, lpad(:i, 7, '1'));\n"
              "    if (i < 40) then\n"
              "      insert into PROD01_NCMTAXA (NCM, UF, FCP, VIGENCIAINICIO, VIGENCIAFIM)\n"
              "        values (:n, 'SP', 2, date '2026-01-01', date '2026-12-31');\n"
              "    if (i < 20) then\n"
              "      insert into PROD01_ARTIGO (COD_ARTIGO, DESCR) values (:i + 1, 'ARTIGO ' || (:i + 1));\n"
              "    i = i + 1;\n"
              "  end\n"
              "  i = 1;\n"
              "  while (i <= 5) do begin\n"
              "    insert into PROD01_PROMO (ID, DESCRICAO, DATAINI, DATAFIM, TIPO)\n"
              "      values (:i, 'CAMPANHA ' || :i, date '2026-03-01',\n"
              "              iif(:i = 5, date '2026-03-10', date '2026-03-31'), '%');\n"
              "    i = i + 1;\n"
              "  end\n"
              "  i = 0;\n"
              "  while (i < " + std::to_string(kCatalogo) + ") do begin\n"
              "    p = ascii_char(65 + i / 10000) || lpad(mod(i, 10000), 4, '0');\n"
              "    v = 10 + mod(i, 90) + 0.99;\n"
              "    insert into PROD01 (CODPROD, DESCR, REFE, UN, NCM, SIT_TRIB, PRODICM, ICMI, ICM_RECUCAO, CUSTO,\n"
              "                        VENDA, DESCONTO, QTDAEMB, MDMEDIO, PROMOCAO, INIPROM, FIMPROM, PROMOID,\n"
              "                        COD_ARTIGO, CONTROLARLOTE, DTECE, DTEC1, DTEC2)\n"
              "      values (:p, 'PRODUTO ' || :i, 'REF' || :i, 'U', '2202' || lpad(mod(:i, 50), 4, '0'), '0102',\n"
              "              18, 0, 0, :v / 2, :v, 10, 1, 0,\n"
              "              iif(mod(:i, 7) in (0, 3), :v - 1, null),\n"
              "              iif(mod(:i, 7) = 0, date '2026-03-01', iif(mod(:i, 7) = 3, date '2026-02-01', null)),\n"
              "              iif(mod(:i, 7) = 0, date '2026-03-31', iif(mod(:i, 7) = 3, date '2026-02-28', null)),\n"
              "              iif(mod(:i, 13) = 0, 1 + mod(:i / 13, 5), null),\n"
              "              iif(mod(:i, 21) = 20, null, 1 + mod(:i, 20)), 'N', 'A', '', 'N');\n"
              "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2, TOTAL)\n"
              "      values (:p, '001', '789' || lpad(:i * 10 + 1, 10, '0'), mod(:i, 40) - 5, 100, 100);\n"
              "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2, TOTAL)\n"
              "      values (:p, '002', '789' || lpad(:i * 10 + 2, 10, '0'), mod(:i, 30), 100, 100);\n"
              "    if (mod(i, 3) = 0) then\n"
              "      insert into PROD01_LOJAPRECO (CODPROD, LOJA, VENDA, PROMOCAO, PROMOCAOINI, PROMOCAOFIM, PROMOID)\n"
              "        values (:p, '01', :v - 0.5, iif(mod(:i, 6) = 0, :v - 2, null),\n"
              "                iif(mod(:i, 6) = 0, date '2026-03-10', null),\n"
              "                iif(mod(:i, 6) = 0, date '2026-03-20', null),\n"
              "                iif(mod(:i, 9) = 0, 2, null));\n"
              "    if (mod(i, 5) = 0) then\n"
              "      insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (4, :p, :v - 1.5, 'A');\n"
              "    i = i + 1;\n"
              "  end\n"
              "end");
    carga.Execute();
    TIBCQuery indices(c);
    indices.SQL("select trim(rdb$index_name) from rdb$indices where rdb$relation_name in\n"
                "  ('PROD01', 'QTDA01', 'PROD01_NCM', 'PROD01_NCMTAXA', 'PROD01_ARTIGO', 'PROD01_LOJAPRECO',\n"
                "   'PROD01_PROMO', 'PROD01_TABPRECOITEM')");
    indices.Open();
    std::vector<std::string> nomes;
    for (; !indices.Eof(); indices.Next())
        nomes.push_back(indices.Fields(0).AsString());
    indices.Close();
    for (const std::string& nome : nomes)
        c.ExecSQL("set statistics index \"" + nome + "\"");
    c.Disconnect();
}

// The order's products with their net quantity in whole units (1 or 2): each change adds one to a product at
// 1 and takes one from a product at 2, in turn, so both runs keep the same rows and the same work.
struct Pedido {
    std::vector<int> liquida = std::vector<int>(kProdutos, 1);
    int proximo = 0;

    // The product and the quantity of the next change, already counted.
    int Mudanca(int& pQtde)
    {
        const int p = proximo++ % kProdutos;
        pQtde = liquida[p] == 1 ? 1 : -1;
        liquida[p] += pQtde;
        return p;
    }
    Currency Bruto() const
    {
        Currency t;
        for (int p = 0; p < kProdutos; ++p)
            t += Preco(p) * liquida[p];
        return t;
    }
};

// What the order holds once a run ended (committed, on a connection of its own): the total on the header, the
// installments summing to it less the discount, one row per product with its net quantity, all in the price
// table.
void Conferir(benchmark::State& st, const std::string& arquivo, const Pedido& pedido)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TIBCQuery q(c);
    q.SQL("select p.BRUTO, p.VL_FATU, p.IDTAB,\n"
          "       (select sum(r.VL_DEVI) from RECE01 r where r.PEDIDO = p.PEDIDO) as PARCELAS,\n"
          "       (select count(*) from MOVI01 m where m.PEDIDO = p.PEDIDO and m.IDTAB = p.IDTAB) as LINHAS,\n"
          "       (select sum(m.QTDADE) from MOVI01 m where m.PEDIDO = p.PEDIDO) as QTDADE\n"
          "from PEDI01 p where p.PEDIDO = :PEDIDO");
    q.ParamByName("PEDIDO").AsString(kPedido);
    q.Open();
    int unidades = 0;
    for (int l : pedido.liquida)
        unidades += l;
    const Currency bruto = pedido.Bruto();
    const bool certo = !q.Eof() && q.FieldByName("BRUTO").AsCurrency() == bruto &&
                       q.FieldByName("VL_FATU").AsCurrency() == bruto &&
                       q.FieldByName("IDTAB").AsInteger() == kTabela &&
                       q.FieldByName("PARCELAS").AsCurrency() == bruto - kDesconto &&
                       q.FieldByName("LINHAS").AsInteger() == kProdutos &&
                       q.FieldByName("QTDADE").AsCurrency() == Currency(unidades);
    q.Close();
    c.Disconnect();
    if (!certo)
        st.SkipWithError("the order does not hold what the changes wrote");
}

struct Cenario {
    std::string arquivo;
    Pedido pedido;
};

// ---------------------------------------------------------------- the sales screen's pre-sale

void Camada(benchmark::State& st, Cenario* c)
{
    vendas::TFrmVendasTabelas tabelas;
    vendas::TQPlaca qplaca;
    vendas::TFrmVendasPreVenda preVenda(tabelas, qplaca);
    preVenda.LblAmbiente = [] { return std::string(kAmbiente); };
    preVenda.vPedi01IdTab = [] { return kTabela; };
    cadastros::TMovi01_DescontoTipo tipo = cadastros::tdSemDesc;
    std::string lote, prescritor, cid, notificacao, data, uso, troca, pai;
    try {
        for (auto _ : st) {
            int qt = 0;
            const int p = c->pedido.Mudanca(qt);
            const Currency q(qt);
            if (!preVenda.AdicionaFisicamente(tipo, qt < 0 ? vendas::fDevolver : vendas::fVender, kPedido,
                                              CodProd(p) + "001", q, kCusto, Preco(p), Preco(p), Currency(), "N",
                                              lote, prescritor, cid, notificacao, data, uso, troca, pai)) {
                st.SkipWithError("AdicionaFisicamente refused the change");
                break;
            }
            benchmark::DoNotOptimize(qplaca.vQPlacaBruto);
        }
        // A run ends as the sale does: committed, the next one starts its own.
        shell::DMMaster->IBCTransaction_Venda.Commit();
    } catch (const std::exception& e) {
        st.SkipWithError(e.what());
        return;
    }
    if (!st.error_occurred())
        Conferir(st, c->arquivo, c->pedido);
}

// ---------------------------------------------------------------- the bare client interface

using namespace Firebird;

// pValor of scale pDe as a number of scale pPara (scales <= 0), rounded half away from zero.
int64_t Reescalar(int64_t pValor, int pDe, int pPara)
{
    int64_t fator = 1;
    for (int i = pPara; i < pDe; ++i)
        fator *= 10;
    for (int i = pDe; i < pPara; ++i)
        fator *= 10;
    if (pPara <= pDe)
        return pValor * fator;
    return (pValor >= 0 ? pValor + fator / 2 : pValor - fator / 2) / fator;
}

// One statement prepared once, with its input and output messages; values go in and come out by position in
// the types the statement describes.
class Comando {
public:
    Comando(ThrowStatusWrapper& pStatus, IAttachment* pAnexo, ITransaction* pTr, const char* pSql)
        : m_status(pStatus)
    {
        m_cmd = pAnexo->prepare(&m_status, pTr, 0, pSql, 3, IStatement::PREPARE_PREFETCH_METADATA);
        m_entrada = m_cmd->getInputMetadata(&m_status);
        m_saida = m_cmd->getOutputMetadata(&m_status);
        m_msgEntrada.assign(m_entrada->getMessageLength(&m_status), 0);
        m_msgSaida.assign(m_saida->getMessageLength(&m_status), 0);
    }
    ~Comando()
    {
        if (m_cursor)
            m_cursor->release();
        m_entrada->release();
        m_saida->release();
        m_cmd->release();
    }
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;

    Comando& Texto(unsigned i, const std::string& v)
    {
        unsigned char* p = Entrada(i);
        const unsigned tamanho = m_entrada->getLength(&m_status, i);
        const unsigned n = std::min<unsigned>(unsigned(v.size()), tamanho);
        if ((m_entrada->getType(&m_status, i) & ~1u) == SQL_VARYING) {
            const uint16_t n16 = uint16_t(n);
            std::memcpy(p, &n16, sizeof n16);
            std::memcpy(p + sizeof n16, v.data(), n);
        } else {
            std::memcpy(p, v.data(), n);
            std::memset(p + n, ' ', tamanho - n);
        }
        return *this;
    }
    Comando& Numero(unsigned i, Currency v) { return Escalado(i, v.Bruto(), -4); }
    Comando& Inteiro(unsigned i, int64_t v) { return Escalado(i, v, 0); }
    Comando& Data(unsigned i, ISC_DATE v)
    {
        std::memcpy(Entrada(i), &v, sizeof v);
        return *this;
    }
    Comando& Nulo(unsigned i)
    {
        const int16_t nulo = -1;
        std::memcpy(m_msgEntrada.data() + m_entrada->getNullOffset(&m_status, i), &nulo, sizeof nulo);
        return *this;
    }

    void Executar(ITransaction* pTr)
    {
        m_cmd->execute(&m_status, pTr, m_entrada, m_msgEntrada.data(), nullptr, nullptr);
    }
    // The result set is read with Proxima and closed by Fechar.
    void Abrir(ITransaction* pTr)
    {
        m_cursor = m_cmd->openCursor(&m_status, pTr, m_entrada, m_msgEntrada.data(), m_saida, 0);
    }
    bool Proxima() { return m_cursor->fetchNext(&m_status, m_msgSaida.data()) == IStatus::RESULT_OK; }
    void Fechar()
    {
        m_cursor->close(&m_status);
        m_cursor = nullptr;
    }

    unsigned Parametros() const { return m_entrada->getCount(&m_status); }
    // The position of the output column of that alias (as the engine spells it, upper case); throws without one.
    unsigned Coluna(const std::string& pAlias) const
    {
        for (unsigned i = 0, n = m_saida->getCount(&m_status); i < n; ++i)
            if (pAlias == m_saida->getAlias(&m_status, i))
                return i;
        throw std::runtime_error("the statement has no column " + pAlias);
    }

    bool SaidaNula(unsigned i) const
    {
        int16_t nulo = 0;
        std::memcpy(&nulo, m_msgSaida.data() + m_saida->getNullOffset(&m_status, i), sizeof nulo);
        return nulo != 0;
    }
    // A number as a Currency (four decimals); null reads 0.
    Currency SaidaNumero(unsigned i) const { return Currency::DeBruto(SaidaEscalado(i, -4)); }
    int64_t SaidaInteiro(unsigned i) const { return SaidaEscalado(i, 0); }
    // A DATE column as days since 1899-12-30; null reads 0.
    TDateTime SaidaData(unsigned i) const
    {
        if (SaidaNula(i))
            return 0;
        ISC_DATE d = 0;
        std::memcpy(&d, m_msgSaida.data() + m_saida->getOffset(&m_status, i), sizeof d);
        return double(int64_t(d) - kDiasAte1899);
    }
    std::string SaidaTexto(unsigned i) const
    {
        if (SaidaNula(i))
            return "";
        const unsigned char* p = m_msgSaida.data() + m_saida->getOffset(&m_status, i);
        if ((m_saida->getType(&m_status, i) & ~1u) == SQL_VARYING) {
            uint16_t n = 0;
            std::memcpy(&n, p, sizeof n);
            return std::string(reinterpret_cast<const char*>(p + sizeof n), n);
        }
        std::string t(reinterpret_cast<const char*>(p), m_saida->getLength(&m_status, i));
        return t.substr(0, t.find_last_not_of(' ') + 1);
    }

private:
    // Days from the engine's day 0 (1858-11-17) to 1899-12-30.
    static constexpr int64_t kDiasAte1899 = 15018;

    unsigned char* Entrada(unsigned i)
    {
        std::memset(m_msgEntrada.data() + m_entrada->getNullOffset(&m_status, i), 0, sizeof(int16_t));
        return m_msgEntrada.data() + m_entrada->getOffset(&m_status, i);
    }
    // pValor of scale pEscala into parameter i, converted to the parameter's own scale and type.
    Comando& Escalado(unsigned i, int64_t pValor, int pEscala)
    {
        const unsigned tipo = m_entrada->getType(&m_status, i) & ~1u;
        unsigned char* p = Entrada(i);
        if (tipo == SQL_DOUBLE) {
            double d = double(pValor);
            for (int k = pEscala; k < 0; ++k)
                d /= 10;
            std::memcpy(p, &d, sizeof d);
            return *this;
        }
        const int64_t v = Reescalar(pValor, pEscala, m_entrada->getScale(&m_status, i));
        if (tipo == SQL_SHORT) {
            const int16_t x = int16_t(v);
            std::memcpy(p, &x, sizeof x);
        } else if (tipo == SQL_LONG) {
            const int32_t x = int32_t(v);
            std::memcpy(p, &x, sizeof x);
        } else {
            std::memcpy(p, &v, sizeof v);
        }
        return *this;
    }
    int64_t SaidaEscalado(unsigned i, int pEscala) const
    {
        if (SaidaNula(i))
            return 0;
        const unsigned tipo = m_saida->getType(&m_status, i) & ~1u;
        const unsigned char* p = m_msgSaida.data() + m_saida->getOffset(&m_status, i);
        if (tipo == SQL_DOUBLE) {
            double d = 0;
            std::memcpy(&d, p, sizeof d);
            for (int k = pEscala; k < 0; ++k)
                d *= 10;
            return std::llround(d);
        }
        int64_t v = 0;
        if (tipo == SQL_SHORT) {
            int16_t x = 0;
            std::memcpy(&x, p, sizeof x);
            v = x;
        } else if (tipo == SQL_LONG) {
            int32_t x = 0;
            std::memcpy(&x, p, sizeof x);
            v = x;
        } else {
            std::memcpy(&v, p, sizeof v);
        }
        return Reescalar(v, m_saida->getScale(&m_status, i), pEscala);
    }

    ThrowStatusWrapper& m_status;
    IStatement* m_cmd = nullptr;
    IMessageMetadata* m_entrada = nullptr;
    IMessageMetadata* m_saida = nullptr;
    IResultSet* m_cursor = nullptr;
    std::vector<unsigned char> m_msgEntrada, m_msgSaida;
};

const char* const kSqlLiquida =
    "select sum(case when (m.tipo = 'B' and m.pedidoorigem is not distinct from 'T5') or (m.tipo = '5')\n"
    "                then -m.qtdade else m.qtdade end)\n"
    "from movi01 m\n"
    "where m.pedido = ? and m.codprod || '' = ? and m.numero || '' = ? and m.tipo in ('B', '1', '5')";
const char* const kSqlApagar =
    "delete from movi01 m where m.pedido = ? and m.codprod || '' = ? and m.numero || '' = ?\n"
    "  and m.tipo in ('B', '1', '5')";
// The columns the item writer binds for a pre-sale row.
const char* const kSqlIncluir =
    "insert into movi01 (pedido, loja, tipo, codprod, numero, pedidoorigem, codusr_estaut, ambiente, dta_ped,\n"
    "  qtdade, qtdadesol, preco, pcusto, preco_bruto, desconto, custo, vl_bc, vl_bc_icms_st, vl_bc_pis_cofins,\n"
    "  aliq_icms, aliq_st, aliq_ipi, aliq_pis, aliq_cofins, ipi, vl_icms, vl_icms_st, vl_ipi, vl_pis, vl_cofins,\n"
    "  aliq_outros)\n"
    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr unsigned kIncluirParametros = 31;
const char* const kSqlTabela =
    "update movi01 m set m.ipi = ?, m.idtab = (select t.idtab from prod01_tabprecoitem t\n"
    "                                          where t.idtab = ? and t.codprod = m.codprod)\n"
    "where m.pedido = ? and m.codprod || '' = ? and m.numero || '' = ?";
const char* const kSqlDescontoTipo =
    "update movi01 m set m.descontotipo = ? where m.pedido = ? and m.codprod || '' = ? and m.numero || '' = ?";
const char* const kSqlTotal =
    "select coalesce(sum(case when m.pedidoorigem is not distinct from 'T5' then -(m.preco * m.qtdade)\n"
    "                         else m.preco * m.qtdade end), 0)\n"
    "from movi01 m where m.pedido = ? and m.tipo = 'B'";
const char* const kSqlPedido = "update pedi01 p set p.bruto = ?, p.vl_fatu = ?, p.idtab = ? where p.pedido = ?";
const char* const kSqlResumo =
    "select coalesce(p.desconto, 0), (select count(*) from rece01 r where r.pedido = p.pedido),\n"
    "       (select coalesce(sum(r.vl_devi), 0) from rece01 r where r.pedido = p.pedido)\n"
    "from pedi01 p where p.pedido = ?";
const char* const kSqlParcelas =
    "select r.parcela, r.vl_pago from rece01 r where r.pedido = ?\n"
    "order by char_length(trim(r.parcela)), trim(r.parcela)";
const char* const kSqlParcela = "update rece01 set vl_devi = ? where pedido = ? and parcela = ?";
const char* const kSqlParcelaPaga = "update rece01 set vl_devi = ?, vl_pago = ? where pedido = ? and parcela = ?";
const char* const kSqlCabecalho =
    "select p.pedido, p.data, p.dta_proc, p.dta_producao, p.dta_fatu,\n"
    "       p.entr_endereco, p.entr_contato, p.entr_fone, p.entr_km, p.entr_taxa_entrega, p.transp,\n"
    "       p.vl_fatu, p.nf, p.numnota, p.vendedor, p.codforn, v.nomevend, c.nome, p.codaces, p.bruto,\n"
    "       (coalesce(p.desconto, 0) + coalesce(p.frete, 0)), coalesce(p.frete, 0),\n"
    "       p.condicao, p.tpg, t.descricao, p.tpvenda, p.cliepromoid\n"
    "from pedi01 p\n"
    "left join vend01 v on (v.vendedor = p.vendedor)\n"
    "left join clie01 c on (c.codclie = p.codforn)\n"
    "left join tipo_doc t on (t.codigo = p.tpg)\n"
    "where p.tipo = 'B' and p.pedido = ?";

// The timed changes, on statements prepared once in the attachment; they go before the transactions end.
void Mudancas(benchmark::State& st, Cenario* c, ThrowStatusWrapper& status, IUtil* util, IAttachment* anexo,
              ITransaction*& tr, ITransaction* leitura)
{
    Comando liquida(status, anexo, tr, kSqlLiquida), apagar(status, anexo, tr, kSqlApagar),
        incluir(status, anexo, tr, kSqlIncluir), tabela(status, anexo, tr, kSqlTabela),
        descontoTipo(status, anexo, tr, kSqlDescontoTipo), total(status, anexo, tr, kSqlTotal),
        pedido(status, anexo, tr, kSqlPedido), resumo(status, anexo, tr, kSqlResumo),
        parcelas(status, anexo, tr, kSqlParcelas), parcela(status, anexo, tr, kSqlParcela),
        parcelaPaga(status, anexo, tr, kSqlParcelaPaga), cabecalho(status, anexo, leitura, kSqlCabecalho);
    const TDataPartes dia = DecodeDate(shell::vDataHoje);
    const ISC_DATE hoje = util->encodeDate(unsigned(dia.ano), unsigned(dia.mes), unsigned(dia.dia));
    // What every statement of this order carries, bound once.
    total.Texto(0, kPedido);
    pedido.Inteiro(2, kTabela).Texto(3, kPedido);
    resumo.Texto(0, kPedido);
    parcelas.Texto(0, kPedido);
    parcela.Texto(1, kPedido);
    parcelaPaga.Texto(2, kPedido);
    cabecalho.Texto(0, kPedido);
    incluir.Texto(0, kPedido).Texto(1, kLoja).Texto(2, "B").Nulo(6).Texto(7, kAmbiente).Data(8, hoje);
    for (unsigned i = 9; i < kIncluirParametros; ++i)
        incluir.Numero(i, Currency());
    descontoTipo.Nulo(0);
    tabela.Numero(0, Currency()).Inteiro(1, kTabela);

    struct Lida {
        std::string numero;
        bool paga;
    };
    std::vector<Lida> lidas;
    for (auto _ : st) {
        int qt = 0;
        const int p = c->pedido.Mudanca(qt);
        const std::string codProd = CodProd(p), numero = "001";
        tr = Bench_PassoConfirmar(status, anexo, tr);

        liquida.Texto(0, kPedido).Texto(1, codProd).Texto(2, numero).Abrir(tr);
        liquida.Proxima();
        const Currency liq = liquida.SaidaNumero(0) + Currency(qt);
        liquida.Fechar();
        apagar.Texto(0, kPedido).Texto(1, codProd).Texto(2, numero).Executar(tr);
        if (liq != Currency()) {
            const bool devolvida = liq < Currency();
            incluir.Texto(3, codProd).Texto(4, numero);
            if (devolvida)
                incluir.Texto(5, "T5");
            else
                incluir.Nulo(5);
            incluir.Numero(9, devolvida ? -liq : liq)
                .Numero(11, Preco(p))
                .Numero(12, kCusto)
                .Numero(13, Preco(p))
                .Executar(tr);
            tabela.Texto(2, kPedido).Texto(3, codProd).Texto(4, numero).Executar(tr);
            descontoTipo.Texto(1, kPedido).Texto(2, codProd).Texto(3, numero).Executar(tr);
        }

        total.Abrir(tr);
        total.Proxima();
        const Currency soma = total.SaidaNumero(0);
        total.Fechar();
        pedido.Numero(0, soma).Numero(1, soma).Executar(tr);

        resumo.Abrir(tr);
        if (resumo.Proxima()) {
            const Currency valor = soma - resumo.SaidaNumero(0);
            const int64_t quantas = resumo.SaidaInteiro(1);
            const Currency devido = resumo.SaidaNumero(2);
            resumo.Fechar();
            if (quantas > 0 && valor != devido) {
                lidas.clear();
                parcelas.Abrir(tr);
                while (parcelas.Proxima())
                    lidas.push_back({parcelas.SaidaTexto(0), parcelas.SaidaNumero(1) > Currency()});
                parcelas.Fechar();
                const std::vector<Currency> valores = core::Valor_Ratear(
                    valor, std::vector<Currency>(lidas.size(), Currency(1)), Currency(int(lidas.size())),
                    core::TRateioResto::CentavosAosPrimeiros);
                for (size_t i = 0; i < lidas.size(); ++i) {
                    if (lidas[i].paga)
                        parcelaPaga.Numero(0, valores[i]).Numero(1, valores[i]).Texto(3, lidas[i].numero)
                            .Executar(tr);
                    else
                        parcela.Numero(0, valores[i]).Texto(2, lidas[i].numero).Executar(tr);
                }
            }
        } else {
            resumo.Fechar();
        }
        tr = Bench_PassoConfirmar(status, anexo, tr);

        cabecalho.Abrir(leitura);
        if (!cabecalho.Proxima()) {
            cabecalho.Fechar();
            st.SkipWithError("the order's header was not found");
            break;
        }
        benchmark::DoNotOptimize(cabecalho.SaidaNumero(19));
        cabecalho.Fechar();
    }
}

// The database in the connection's character set and dialect.

// Runs corpo on its own attachment with the sale's transaction and the reads' one, both committed at the end; a
// failure goes to the run as its error and leaves nothing behind.
void NaInterfaceDireta(benchmark::State& st, const std::string& arquivo,
                       const std::function<void(ThrowStatusWrapper&, IUtil*, IAttachment*, ITransaction*& tr,
                                                ITransaction* leitura)>& corpo)
{
    IMaster* mestre = fb_get_master_interface();
    IUtil* util = mestre->getUtilInterface();
    ThrowStatusWrapper status(mestre->getStatus());
    IAttachment* anexo = nullptr;
    ITransaction* tr = nullptr;
    ITransaction* leitura = nullptr;
    try {
        anexo = Anexar(status, mestre, arquivo);
        tr = anexo->startTransaction(&status, sizeof kTpbVenda, kTpbVenda);
        leitura = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        corpo(status, util, anexo, tr, leitura);
        tr->commit(&status);
        tr = nullptr;
        leitura->commit(&status);
        leitura = nullptr;
        anexo->detach(&status);
        anexo = nullptr;
    } catch (const FbException& e) {
        char texto[1024];
        util->formatStatus(texto, sizeof texto, e.getStatus());
        st.SkipWithError(texto);
    } catch (const std::exception& e) {
        st.SkipWithError(e.what());
    }
    CheckStatusWrapper fim(mestre->getStatus());
    if (tr)
        tr->rollback(&fim);
    if (leitura)
        leitura->rollback(&fim);
    if (anexo)
        anexo->detach(&fim);
    fim.dispose();
    status.dispose();
}

void Direto(benchmark::State& st, Cenario* c)
{
    const auto corpo = [&](ThrowStatusWrapper& status, IUtil* util, IAttachment* anexo, ITransaction*& tr,
                           ITransaction* leitura) {
        {
            // The session's user, which the audit triggers read.
            Comando sessao(status, anexo, leitura,
                           "select rdb$set_context('USER_SESSION', 'COD_USR', ?) from rdb$database");
            sessao.Texto(0, std::to_string(shell::vCodUsr)).Abrir(leitura);
            sessao.Proxima();
            sessao.Fechar();
        }
        Mudancas(st, c, status, util, anexo, tr, leitura);
    };
    NaInterfaceDireta(st, c->arquivo, corpo);
    if (!st.error_occurred())
        Conferir(st, c->arquivo, c->pedido);
}

// ---------------------------------------------------------------- a scanned code read as the sales screen reads it

// The filter as the sales screen builds it from the station, the session and the open order's price table.
vendas::TVendasProdutoFiltro FiltroDaTela(const std::string& pCodigo)
{
    vendas::TVendasProdutoFiltro f;
    f.CodProd = pCodigo.substr(0, 5);
    f.Numero = pCodigo.size() > 5 ? pCodigo.substr(5, 3) : std::string();
    f.Loja = shell::vCfg_LojaNum;
    f.LojaCodigo = shell::vCfg_LOJA;
    f.UF = shell::vLoja01_UF.at(size_t(std::clamp(shell::vCfg_LojaNum, 0, 60)));
    f.Dia = shell::vDataHoje;
    f.IdTab = kTabela;
    return f;
}

// Product and grade codes at random. Each run has its own sequence, so that neither reads rows the other has
// just brought into the cache.
class Leitor {
public:
    explicit Leitor(unsigned pSemente) : m_gerador(pSemente) {}
    std::string Proximo() { return CodCatalogo(m_produto(m_gerador)) + "00" + std::to_string(m_grade(m_gerador)); }

private:
    std::mt19937 m_gerador;
    std::uniform_int_distribution<int> m_produto{0, kCatalogo - 1}, m_grade{1, 2};
};

struct ItemLido {
    vendas::TVendasProdutoLinha linha;
    vendas::TVendasPromocao promocao;
};

// One scanned code as the screen reads it: a fresh query on the main connection, the product row of the store
// and the promotion the item takes (sold, not a gift). False when the row is not that code's.
bool LerComoATela(const std::string& pCodigo, ItemLido& pItem)
{
    TIBCQuery q(shell::DMMaster->IBServer);
    if (vendas::Vendas_ProdutoConsultar(q, FiltroDaTela(pCodigo), pItem.linha) != vendas::prAchou)
        return false;
    pItem.promocao = vendas::Vendas_PromocaoDoItem(pItem.linha, shell::vDataHoje, false);
    return pItem.linha.CodProd + pItem.linha.Numero == pCodigo;
}

void ItemCamada(benchmark::State& st)
{
    Leitor leitor(11);
    ItemLido item;
    try {
        for (auto _ : st) {
            const std::string codigo = leitor.Proximo();
            if (!LerComoATela(codigo, item)) {
                st.SkipWithError(("not read: " + codigo).c_str());
                break;
            }
            benchmark::DoNotOptimize(item.promocao.Promocao);
        }
    } catch (const std::exception& e) {
        st.SkipWithError(e.what());
    }
}

// The lookup's statement as the layer sends it, taken from a query that ran it: its text with "?" for each
// parameter and the parameters' names in order.
struct ConsultaDoItem {
    std::string texto;
    std::vector<std::string> nomes;
};

ConsultaDoItem ConsultaDaTela()
{
    TIBCQuery q(shell::DMMaster->IBServer);
    vendas::TVendasProdutoLinha linha;
    if (vendas::Vendas_ProdutoConsultar(q, FiltroDaTela(CodCatalogo(0) + "001"), linha) != vendas::prAchou)
        throw std::runtime_error("the product lookup read nothing");
    ConsultaDoItem c;
    c.texto = SQL_TraduzirParametros(q.SQL(), c.nomes);
    return c;
}

using TLinha = vendas::TVendasProdutoLinha;
template <typename T>
using TColunas = std::vector<std::pair<unsigned, T TLinha::*>>;

// The same statement prepared once; the store's parameters bound once, the code's on each read, the columns
// read by position.
class ConsultaDireta {
public:
    ConsultaDireta(ThrowStatusWrapper& pStatus, IUtil* pUtil, IAttachment* pAnexo, ITransaction* pTr,
                   const ConsultaDoItem& pConsulta)
        : m_cmd(pStatus, pAnexo, pTr, pConsulta.texto.c_str())
    {
        const vendas::TVendasProdutoFiltro f = FiltroDaTela(CodCatalogo(0) + "001");
        const TDataPartes dia = DecodeDate(f.Dia);
        const ISC_DATE data = pUtil->encodeDate(unsigned(dia.ano), unsigned(dia.mes), unsigned(dia.dia));
        if (m_cmd.Parametros() != pConsulta.nomes.size())
            throw std::runtime_error("the lookup's parameters do not match its text");
        for (unsigned i = 0; i < pConsulta.nomes.size(); ++i) {
            const std::string& nome = pConsulta.nomes[i];
            if (nome == "CODPROD")
                m_codProd.push_back(i);
            else if (nome == "NUMERO")
                m_numero.push_back(i);
            else if (nome == "LOJA")
                m_cmd.Texto(i, f.LojaCodigo);
            else if (nome == "UF")
                m_cmd.Texto(i, f.UF);
            else if (nome == "DIA")
                m_cmd.Data(i, data);
            else if (nome == "IDTAB")
                m_cmd.Inteiro(i, f.IdTab);
            else
                throw std::runtime_error("the lookup has a parameter this run does not bind: " + nome);
        }
        m_textos = Colunas<std::string>(
            {{"CODPROD", &TLinha::CodProd}, {"NUMERO", &TLinha::Numero}, {"CODBARRA", &TLinha::CodBarra},
             {"CONTROLARLOTE", &TLinha::ControlarLote}, {"DTEC1", &TLinha::Dtec1}, {"DTEC2", &TLinha::Dtec2},
             {"DTECE", &TLinha::Dtece}, {"DESCR", &TLinha::Descr}, {"REFE", &TLinha::Refe}, {"UN", &TLinha::Un},
             {"NCM", &TLinha::Ncm}, {"SIT_TRIB", &TLinha::Sit_Trib}, {"REGISTROMS", &TLinha::RegistroMS},
             {"LKPROD01NCM_CEST", &TLinha::lkProd01Ncm_Cest}, {"LKPROD01ARTIGO_DESCR", &TLinha::lkProd01Artigo_Descr}});
        m_reais = Colunas<double>({{"PRODICM", &TLinha::ProdIcm}, {"ICMI", &TLinha::Icmi},
                                   {"ICM_RECUCAO", &TLinha::Icm_Recucao}, {"QTDAEMB", &TLinha::QtdaEmb},
                                   {"MDMEDIO", &TLinha::MDMedio}, {"ESTOQUE", &TLinha::Estoque}});
        m_valores = Colunas<Currency>({{"DESCONTO", &TLinha::Desconto}, {"PROMOCAO", &TLinha::Promocao},
                                       {"VENDA", &TLinha::Venda}, {"CUSTO", &TLinha::Custo},
                                       {"LKPROD01NCMTAXA_FCP", &TLinha::lkProd01NcmTaxa_Fcp},
                                       {"TBLVENDA", &TLinha::tblVenda}, {"TBLPROMOCAO", &TLinha::tblPromocao},
                                       {"LKTABPRECO", &TLinha::lkTabPreco}});
        m_datas = Colunas<TDateTime>({{"INIPROM", &TLinha::IniProm}, {"FIMPROM", &TLinha::FimProm},
                                      {"TBLPROMOCAOINI", &TLinha::tblPromocaoIni},
                                      {"TBLPROMOCAOFIM", &TLinha::tblPromocaoFim}});
        m_farmRec = m_cmd.Coluna("FARMREC");
        m_farmUso = m_cmd.Coluna("FARMUSO");
        m_artigo = m_cmd.Coluna("COD_ARTIGO");
        m_tblPromocao = m_cmd.Coluna("TBLPROMOCAO");
        m_tblPromoId = m_cmd.Coluna("TBLPROMOID");
        m_promoId = m_cmd.Coluna("PROMOID");
    }

    // As the screen's read: false when no row, or not that code's, came.
    bool Ler(ITransaction* pTr, const std::string& pCodigo, ItemLido& pItem)
    {
        const std::string codProd = pCodigo.substr(0, 5), numero = pCodigo.substr(5, 3);
        for (unsigned i : m_codProd)
            m_cmd.Texto(i, codProd);
        for (unsigned i : m_numero)
            m_cmd.Texto(i, numero);
        m_cmd.Abrir(pTr);
        if (!m_cmd.Proxima()) {
            m_cmd.Fechar();
            return false;
        }
        TLinha& r = pItem.linha;
        r = TLinha();
        for (const auto& [i, campo] : m_textos)
            r.*campo = m_cmd.SaidaTexto(i);
        for (const auto& [i, campo] : m_reais)
            r.*campo = m_cmd.SaidaNumero(i).ToDouble();
        for (const auto& [i, campo] : m_valores)
            r.*campo = m_cmd.SaidaNumero(i);
        for (const auto& [i, campo] : m_datas)
            r.*campo = m_cmd.SaidaData(i);
        r.FarmRec = m_cmd.SaidaNula(m_farmRec) ? "" : core::FloatParaTexto(m_cmd.SaidaNumero(m_farmRec).ToDouble());
        r.FarmUso = m_cmd.SaidaNula(m_farmUso) ? "" : core::FloatParaTexto(m_cmd.SaidaNumero(m_farmUso).ToDouble());
        r.Cod_Artigo = m_cmd.SaidaNula(m_artigo) ? "" : std::to_string(m_cmd.SaidaInteiro(m_artigo));
        r.tblPromocaoNula = m_cmd.SaidaNula(m_tblPromocao);
        r.tblPromoIdNulo = m_cmd.SaidaNula(m_tblPromoId);
        r.tblPromoId = r.tblPromoIdNulo ? -1 : int(m_cmd.SaidaInteiro(m_tblPromoId));
        r.PromoId = m_cmd.SaidaNula(m_promoId) ? -1 : int(m_cmd.SaidaInteiro(m_promoId));
        m_cmd.Fechar();
        pItem.promocao = vendas::Vendas_PromocaoDoItem(r, shell::vDataHoje, false);
        return r.CodProd + r.Numero == pCodigo;
    }

private:
    template <typename T>
    TColunas<T> Colunas(std::initializer_list<std::pair<const char*, T TLinha::*>> pCampos) const
    {
        TColunas<T> c;
        for (const auto& [alias, campo] : pCampos)
            c.push_back({m_cmd.Coluna(alias), campo});
        return c;
    }

    Comando m_cmd;
    std::vector<unsigned> m_codProd, m_numero;
    TColunas<std::string> m_textos;
    TColunas<double> m_reais;
    TColunas<Currency> m_valores;
    TColunas<TDateTime> m_datas;
    unsigned m_farmRec = 0, m_farmUso = 0, m_artigo = 0, m_tblPromocao = 0, m_tblPromoId = 0, m_promoId = 0;
};

bool Iguais(const ItemLido& a, const ItemLido& b)
{
    const auto campos = [](const ItemLido& i) {
        const TLinha& l = i.linha;
        return std::tie(l.CodProd, l.Numero, l.CodBarra, l.ControlarLote, l.Dtec1, l.Dtec2, l.Dtece, l.Descr, l.Refe,
                        l.Un, l.Ncm, l.Sit_Trib, l.ProdIcm, l.Icmi, l.Icm_Recucao, l.IniProm, l.FimProm, l.Desconto,
                        l.Promocao, l.Venda, l.Custo, l.QtdaEmb, l.MDMedio, l.Estoque, l.RegistroMS, l.FarmRec,
                        l.FarmUso, l.Cod_Artigo, l.lkProd01Ncm_Cest, l.lkProd01Artigo_Descr, l.lkProd01NcmTaxa_Fcp,
                        l.tblVenda, l.tblPromocao, l.tblPromoIdNulo, l.tblPromocaoNula, l.tblPromoId,
                        l.tblPromocaoIni, l.tblPromocaoFim, l.PromoId, l.lkTabPreco, i.promocao.PromoId,
                        i.promocao.Promocao, i.promocao.Ini, i.promocao.Fim);
    };
    return campos(a) == campos(b);
}

void ItemDireto(benchmark::State& st, const std::string* arquivo)
{
    const auto corpo = [&](ThrowStatusWrapper& status, IUtil* util, IAttachment* anexo, ITransaction*&,
                           ITransaction* leitura) {
        ConsultaDireta direto(status, util, anexo, leitura, ConsultaDaTela());
        // Before timing: both read the same of a few hundred codes.
        Leitor conferencia(5);
        ItemLido daTela, lido;
        for (int k = 0; k < 300 && !st.error_occurred(); ++k) {
            const std::string codigo = conferencia.Proximo();
            if (!LerComoATela(codigo, daTela) || !direto.Ler(leitura, codigo, lido) || !Iguais(daTela, lido))
                st.SkipWithError(("the bare read differs from the screen's for " + codigo).c_str());
        }
        Leitor leitor(13);
        for (auto _ : st) {
            const std::string codigo = leitor.Proximo();
            if (!direto.Ler(leitura, codigo, lido)) {
                st.SkipWithError(("not read: " + codigo).c_str());
                break;
            }
            benchmark::DoNotOptimize(lido.promocao.Promocao);
        }
    };
    NaInterfaceDireta(st, *arquivo, corpo);
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_vendas", [](const char* pasta) {
        Cenario cenario;
        cenario.arquivo = Bench_BancoCriar(pasta);
        Carregar(cenario.arquivo);
        CarregarCatalogo(cenario.arquivo);
        Bench_SemEscritaForcada(cenario.arquivo);

        // The station, the session and the store's pre-sale mode as the sales screen has them, and the main data
        // module on the station's database.
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vCfg_LOJA = kLoja;
        shell::vCfg_LojaNum = kLojaNum;
        shell::vLoja01_UF.at(kLojaNum) = kUF;
        shell::vLojaMod_frmEncomendas = true;
        shell::vPar_Venda_TipoComissao = 0;
        std::unique_ptr<shell::TDMMaster> dm(NovoForm<shell::TDMMaster>(nullptr));
        shell::DMMaster = dm.get();
        dm->IBServer.Connect();

        benchmark::RegisterBenchmark("PreVenda/AdicionaFisicamente", Camada, &cenario)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("PreVenda/Direta", Direto, &cenario)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("ItemLido/ProdutoConsultar", ItemCamada)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("ItemLido/Direta", ItemDireto, &cenario.arquivo)
            ->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatios to the bare client interface (same program, same run, same statements):\n");
        relator.Razao("PreVenda/AdicionaFisicamente", "PreVenda/Direta", 0, kComandos);
        relator.Razao("ItemLido/ProdutoConsultar", "ItemLido/Direta", 0);

        dm->IBServer.Disconnect();
        shell::DMMaster = nullptr;
        dm.reset();
        shell::vConfigServer = nullptr;
    });
}
