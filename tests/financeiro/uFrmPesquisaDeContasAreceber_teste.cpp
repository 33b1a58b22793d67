/*
 * Exercises the receivables search from three sides: the check of typed numbers, the query with
 * its count and CSV export, and the dialog driven through its own controls. The number check needs
 * no database; the other tests share a fixture that writes a small set of stores, customers,
 * orders, invoices and instalments, and the expected lists are worked out by hand from those rows.
 * Query tests fill a filter, run the search on a query object and compare the rows in order.
 * Dialog tests register a handler first and then call ShowModal, which runs the handler against
 * the open form. Rows written by a single test are told apart by order numbers starting with Q or
 * H.
 */
#include "financeiro/uFrmPesquisaDeContasAreceber.h"
#include "cadastros/uBuscaEmpresa.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTableView>
#include <set>
#include <algorithm>
#include <tuple>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace uFrmPesquisaDeContasAreceber_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

// Each case changes a default filter and states the message and the box expected back. An accepted
// filter gives an empty optional, so the result holds a value just when the expected text is not
// empty.
TEST(ContasAreceber, NumerosDigitadosRecusados)
{
    const struct {
        const char* caso;
        std::function<void(TContasAreceberFiltro&)> ajuste;
        const char* texto;  // "" accepted
        // Tells which box is at fault: 0 the search text, 1 the first invoice number, 2 the last
        // one. It is compared only for refused cases, so the 0 of an accepted case carries no
        // meaning.
        int campo;
    } casos[] = {
        {"pedido com letras", [](TContasAreceberFiltro& f) { f.Procura = "AB%_"; }, "", 0},
        {"NF-e com letra", [](TContasAreceberFiltro& f) { f.Opcao = craNFe; f.Procura = "12A"; },
         kContasAreceberNumeroInvalido, 0},
        {"valor com vírgula", [](TContasAreceberFiltro& f) { f.Opcao = craValor; f.Procura = "150,00"; }, "", 0},
        {"valor com ponto", [](TContasAreceberFiltro& f) { f.Opcao = craValor; f.Procura = "99.9"; }, "", 0},
        {"valor com duas vírgulas", [](TContasAreceberFiltro& f) { f.Opcao = craValor; f.Procura = "1,5,0"; },
         kContasAreceberValorInvalido, 0},
        {"valor em texto", [](TContasAreceberFiltro& f) { f.Opcao = craValor; f.Procura = "CEM"; },
         kContasAreceberValorInvalido, 0},
        {"nota inicial colada com letra", [](TContasAreceberFiltro& f) { f.NotaIni = "5X"; },
         kContasAreceberNumeroInvalido, 1},
        {"nota final", [](TContasAreceberFiltro& f) { f.NotaFim = "5 0"; }, kContasAreceberNumeroInvalido, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TContasAreceberFiltro f;
        c.ajuste(f);
        const auto r = ContasAreceber_Validar(f);
        // ASSERT rather than EXPECT, since the optional is read right after. It leaves the whole
        // test, so the cases after a failing one do not run.
        ASSERT_EQ(r.has_value(), *c.texto != 0);
        if (r) {
            EXPECT_EQ(r->Texto, c.texto);
            EXPECT_EQ(r->Campo, c.campo);
        }
    }
    // The count is written with a dot between thousands, whatever the separator of the machine
    // running the test; 7 shows that short numbers get no padding.
    EXPECT_EQ(ContasAreceber_Registros(1234), "Reg. 1.234");
    EXPECT_EQ(ContasAreceber_Registros(7), "Reg. 7");
}

// Stores 01 and 02; instalments of March and April 2026. P000000099 has no customer row and P000000098 no
// store row: neither is ever listed. Every other instalment carries both.
class PesquisaContasAreceber : public ComOsMestres {
protected:
    void SetUp() override
    {
        // Has to come first: the rows below are written through mestre on top of what the base
        // fixture prepares.
        ComOsMestres::SetUp();
        // Today is pinned because the dialog derives its first dates from it: with 14 March 2026
        // the dialog test expects 12 to 31 March. Moving this date changes those expectations and
        // the rows found under the default dates.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // Stores and document types are written with "update or insert", which works whether or
        // not the code is already there; customers, orders and invoices are plain inserts, so
        // their keys must be new. Invoice 000600 carries a reason of cancellation, so a search for
        // 600 has to come back empty although the number exists.
        for (const char* sql : {
                 "update or insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA) values ('01', 'MATRIZ', 'S') matching (CODLOJA)",
                 "update or insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA) values ('02', 'FILIAL', 'S') matching (CODLOJA)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('13', "
                 "'CREDIARIO', 13, 'A', 'S') matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('04', "
                 "'CARTAO', 4, 'A', 'S') matching (CODIGO)",
                 // A code that is no number must not fail the numeric comparison of the others.
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('CH', "
                 "'CHEQUE', 2, 'I', 'S') matching (CODIGO)",
                 "insert into CLIE01 (CODCLIE, NOME, CPF, TELE, FRETEPORCONTA) values ('000010', 'JOSE', "
                 "'12345678909', '11999990000', 'D')",
                 "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000011', 'MARIA O''BRIEN', 'D')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OBS) values ('P000000001', '1', '2026-02-10', "
                 "'01', ' carne ')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OBS) values ('P000000002', '1', '2026-02-11', "
                 "'01', 'ENTREGA')",
                 "insert into NOTA01 (PEDIDO, NUMERO) values ('P000000002', '000500')",
                 "insert into NOTA01 (PEDIDO, NUMERO, MOTIVO) values ('P000000010', '000600', 'CANCELADA')",
             })
            mestre->Escrever(sql);
        // pedido, parcela, loja, cliente, tipodoc, emissão, vencimento, devido, pago, documento, nsu, obs
        Parcela("P000000001", "001", "01", "000010", "13", "2026-02-10", "2026-03-10", "150", "0", "D1", "", "CARNE");
        // The one paid instalment of the set, so the paid and unpaid filters split the four listed
        // rows into one and three.
        Parcela("P000000001", "002", "01", "000010", "13", "2026-02-10", "2026-04-10", "150", "150", "D1", "", "");
        Parcela("P000000002", "001", "01", "000010", "13", "2026-02-11", "2026-03-20", "80", "0", "", "", "CARNE");
        // The only listed row of store 02, of type 04 and with an NSU. Its document holds a real
        // percent sign, which lets the tests tell a typed % taken literally from a wildcard.
        Parcela("P000000010", "001", "02", "000011", "04", "2026-03-01", "2026-03-15", "99.9", "0", "AB%12",
                "123456", "");
        Parcela("P000000099", "001", "01", "000099", "13", "2026-03-01", "2026-03-15", "10", "0", "", "", "");
        Parcela("P000000098", "001", "09", "000010", "13", "2026-03-01", "2026-03-15", "10", "0", "", "", "");
    }
    // Writes one instalment. The amounts go into the statement unquoted, so they need a decimal
    // point, as in 99.9. A paid amount other than exactly "0" also sets the payment date to
    // 2026-03-12; "0" leaves it null. Text is placed between quotes as it stands, so a quote
    // inside it would have to come already doubled.
    void Parcela(const char* pedido, const char* parcela, const char* loja, const char* cliente, const char* tipo,
                 const char* data, const char* venci, const char* devido, const char* pago, const char* doc,
                 const char* nsu, const char* obs)
    {
        // Turns an empty argument into a null column instead of an empty string: "" gives null,
        // "D1" gives 'D1'. Document, NSU and note go through it.
        const auto t = [](const char* v) { return *v ? "'" + std::string(v) + "'" : std::string("null"); };
        mestre->Escrever(std::string("insert into RECE01 (PEDIDO, PARCELA, LOJA, CODCLIE, TIPODOC, DATA, DTA_VENCI, "
                                     "VL_DEVI, VL_PAGO, DTA_PAGTO, DOCUMENTO, RETORNO30, OBS) values ('") +
                         pedido + "', '" + parcela + "', '" + loja + "', '" + cliente + "', '" + tipo + "', '" +
                         data + "', '" + venci + "', " + devido + ", " + pago + ", " +
                         (std::string(pago) != "0" ? "'2026-03-12'" : "null") + ", " + t(doc) + ", " + t(nsu) +
                         ", " + t(obs) + ")");
    }
    // Runs a search and names each row by the last three digits of its order and its instalment:
    // P000000010 with 001 becomes "010/001", position 7 being where those digits start in a
    // ten-character order number.
    Linhas Achados(const TContasAreceberFiltro& f)
    {
        TIBCQuery q;
        // EXPECT is used because ASSERT needs a function that returns void; a failed search is
        // reported and the list is still built.
        EXPECT_TRUE(ContasAreceber_Pesquisar(q, f));
        Linhas r;
        for (q.First(); !q.Eof(); q.Next())
            r.push_back(q.FieldByName("PEDIDO").AsString().substr(7) + "/" + q.FieldByName("PARCELA").AsString());
        return r;
    }
};

TEST_F(PesquisaContasAreceber, FiltrosOrdemEValoresLigados)
{
    // Expected rows are in listing order. Nine typed characters of an order are a prefix:
    // P00000000 finds orders 1 and 2 but not P000000010, whose ninth character is 1. Ten are
    // compared whole, except for a value, where "0099,90000" is still 99.9. By customer, equal
    // names fall back to the due date, so JOSE gives 10 March, 20 March and 10 April before MARIA.
    // Due dates from 1 to 15 March include both ends: the row due on the 15th is in, the one due
    // on the 20th is out.
    const struct {
        const char* caso;
        std::function<void(TContasAreceberFiltro&)> ajuste;
        Linhas achados;
    } casos[] = {
        {"tudo, pelo pedido", [](TContasAreceberFiltro&) {}, {"001/001", "001/002", "002/001", "010/001"}},
        {"pedido de 10 é igual", [](TContasAreceberFiltro& f) { f.Procura = "P000000001"; }, {"001/001", "001/002"}},
        {"pedido de 9 é começo", [](TContasAreceberFiltro& f) { f.Procura = "P00000000"; },
         {"001/001", "001/002", "002/001"}},
        {"curinga digitado é letra", [](TContasAreceberFiltro& f) { f.Procura = "P_"; }, {}},
        {"documento com % literal", [](TContasAreceberFiltro& f) { f.Opcao = craDocCartao; f.Procura = "AB%"; },
         {"010/001"}},
        {"documento: % não é curinga", [](TContasAreceberFiltro& f) { f.Opcao = craDocCartao; f.Procura = "A%"; }, {}},
        {"cliente com aspas, por nome", [](TContasAreceberFiltro& f) { f.Opcao = craCliente; f.Procura = "MARIA O'"; },
         {"010/001"}},
        {"cliente ordena pelo nome", [](TContasAreceberFiltro& f) { f.Opcao = craCliente; },
         {"001/001", "002/001", "001/002", "010/001"}},
        {"NSU", [](TContasAreceberFiltro& f) { f.Opcao = craNSU; f.Procura = "1234"; }, {"010/001"}},
        {"NF-e como número", [](TContasAreceberFiltro& f) { f.Opcao = craNFe; f.Procura = "500"; }, {"002/001"}},
        {"NF-e cancelada fica fora", [](TContasAreceberFiltro& f) { f.Opcao = craNFe; f.Procura = "600"; }, {}},
        {"valor com vírgula", [](TContasAreceberFiltro& f) { f.Opcao = craValor; f.Procura = "150,00"; },
         {"001/001", "001/002"}},
        {"valor de 10 caracteres ainda é número",
         [](TContasAreceberFiltro& f) { f.Opcao = craValor; f.Procura = "0099,90000"; }, {"010/001"}},
        {"só a nota final", [](TContasAreceberFiltro& f) { f.NotaFim = "500"; }, {"002/001"}},
        {"faixa de notas sem nota", [](TContasAreceberFiltro& f) { f.NotaIni = "501"; f.NotaFim = "900"; }, {}},
        {"somente pagos", [](TContasAreceberFiltro& f) { f.SomentePagos = true; }, {"001/002"}},
        {"somente não pagos", [](TContasAreceberFiltro& f) { f.SomenteNaoPagos = true; },
         {"001/001", "002/001", "010/001"}},
        {"loja 02", [](TContasAreceberFiltro& f) { f.Lojas = {"02"}; }, {"010/001"}},
        {"lojas 01 e 02", [](TContasAreceberFiltro& f) { f.Lojas = {"01", "02"}; },
         {"001/001", "001/002", "002/001", "010/001"}},
        {"vencimento em março",
         [](TContasAreceberFiltro& f) { f.Data1 = EncodeDate(2026, 3, 1); f.Data2 = EncodeDate(2026, 3, 15); },
         {"001/001", "010/001"}},
        {"emissão em março",
         [](TContasAreceberFiltro& f) {
             // Switches the range from due date to issue date. By due date this same month would
             // also bring 001/001 and 002/001; only P000000010 was issued in March.
             f.PorEmissao = true;
             f.Data1 = EncodeDate(2026, 3, 1);
             f.Data2 = EncodeDate(2026, 3, 31);
         },
         {"010/001"}},
        {"datas sem o filtro",
         [](TContasAreceberFiltro& f) {
             // No row falls in 2027, so getting the four rows back proves that the dates are
             // ignored once the filter is off.
             f.FiltroData = false;
             f.Data1 = f.Data2 = EncodeDate(2027, 1, 1);
         },
         {"001/001", "001/002", "002/001", "010/001"}},
        {"observação do pedido", [](TContasAreceberFiltro& f) { f.Obs = " entrega "; }, {"002/001"}},
        {"observação da parcela", [](TContasAreceberFiltro& f) { f.Obs = "CARNE"; }, {"001/001", "001/002", "002/001"}},
        {"tipo de documento", [](TContasAreceberFiltro& f) { f.TiposDoc = {"04"}; }, {"010/001"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh filter for each case, so that no setting of the case before leaks into the next.
        TContasAreceberFiltro f;
        c.ajuste(f);
        EXPECT_EQ(Achados(f), c.achados);
    }
}

TEST_F(PesquisaContasAreceber, CamposObservacaoUnicaECsvSemPlanoBotaoEBanco)
{
    // The document's description found by the code as a number.
    mestre->Escrever("update RECE01 set TIPODOC = '4' where PEDIDO = 'P000000010'");
    // The rewritten type '4' matches the registered code '04' only when both are compared as
    // numbers; the row must still be listed and described as CARTAO.
    TIBCQuery q;
    ASSERT_TRUE(ContasAreceber_Pesquisar(q, {}));
    ASSERT_TRUE(q.Locate("PEDIDO", TValor("P000000010")));
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "CARTAO");
    // One note per row in listing order. The second instalment of P000000001 has no note of its
    // own and shows the order's, P000000002 has two different ones joined by a comma, and
    // P000000010 has neither.
    Linhas obs;
    for (q.First(); !q.Eof(); q.Next())
        obs.push_back(q.FieldByName("lkObs").AsString());
    // " carne " of the order equals "CARNE" of the instalment: once, as the order writes it.
    EXPECT_EQ(obs, (Linhas{"carne", "carne", "ENTREGA, CARNE", ""}));
    // Back to the first row after the loop ran to the end; the amount, the tax number and the
    // export below start from P000000001/001.
    q.First();
    EXPECT_EQ(q.FieldByName("DOCUMENTO").DisplayLabel(), "Nº Doc/Cartão");
    EXPECT_EQ(q.FieldByName("VL_DEVI").DisplayText(), "150,00");
    EXPECT_EQ(q.FieldByName("lkClie01Cpf").AsString(), "12345678909");

    const std::string arquivo = Temporaria() + "/receber.csv";
    std::string nome = arquivo;
    ASSERT_TRUE(ContasAreceber_ExportarCsv(nullptr, q, nome));
    // The header checks below show these columns left out of the file, yet the fields must be
    // visible once the export returns, or the grid showing the same query would lose them.
    for (const char* c : {"PLANOCONTA", "BtnWhatsAppEnviar", "LKLJCC_BANCO"})
        EXPECT_TRUE(q.FieldByName(c).Visible()) << c << " shown again";
    // Opened in binary so that the bytes are checked as written, without line-end translation.
    std::ifstream in(nome, std::ios::binary);
    ASSERT_TRUE(in) << nome;
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> linhas;
    std::string l;
    for (std::istringstream ls(ss.str()); std::getline(ls, l);)
        linhas.push_back(l);
    // The header and the four listed rows. ASSERT guards the indexing into linhas that follows.
    ASSERT_EQ(linhas.size(), 5u);
    const std::string cabecalho = linhas[0];
    EXPECT_EQ(cabecalho.find("PlanoConta"), std::string::npos);
    EXPECT_EQ(cabecalho.find("BtnWhatsAppEnviar"), std::string::npos);
    // The semicolons on both sides make this match a whole column title, so another title merely
    // containing the word does not count.
    EXPECT_EQ(cabecalho.find(";Banco;"), std::string::npos);
    // The length of "PEDIDO;PARCELA;" is 15: the file starts with these two columns, in this
    // order.
    EXPECT_EQ(cabecalho.substr(0, 15), "PEDIDO;PARCELA;");
    EXPECT_NE(cabecalho.find(";Conta;"), std::string::npos);
    EXPECT_NE(cabecalho.find(";Obs;"), std::string::npos);
    // Index 3 is the third data row, P000000002, as index 0 holds the header. The comma inside the
    // note does not split the field because the separator is a semicolon.
    EXPECT_NE(linhas[3].find("ENTREGA, CARNE"), std::string::npos);
}

// Rows fetched page by page come in the order of the whole result sorted at once, ties of the search column and of
// the due date (null dates first) included, and the count agrees with the rows listed, an order with two invoices
// listed twice.
TEST_F(PesquisaContasAreceber, PaginasNaOrdemDoResultadoInteiroEContagemIgual)
{
    // Two customers of one name; three orders of 3 * kLinhasPorBusca / 3 instalments whose due dates run against
    // their numbers, every fifth date missing, every fourth instalment of a second document.
    constexpr int n = 3 * TDataSet::kLinhasPorBusca;
    // Shares the name JOSE with customer 000010, so a sort by name leaves ties that the due date,
    // order and instalment have to settle.
    mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000012', 'JOSE', 'D')");
    // The recursion counts k from 0 to n - 1. For k = 8 it gives order Q000000002, instalment 008,
    // customer 000010, document D2 and a due date of 30 March, 8 mod 7 being 1 day before the
    // 31st; for k = 10 the date is null. The instalment has three digits, so n must stay within
    // 1000 or numbers would be cut and repeat.
    mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, CODCLIE, TIPODOC, DATA, DTA_VENCI, VL_DEVI, VL_PAGO, "
                     "DOCUMENTO) with recursive s as (select 0 k from rdb$database union all select k + 1 from s "
                     "where k < " + std::to_string(n - 1) + ") select 'Q' || lpad(mod(k, 3), 9, '0'), lpad(k, 3, "
                     "'0'), '01', iif(mod(k, 2) = 0, '000010', '000012'), '13', '2026-01-01', iif(mod(k, 5) = 0, "
                     "null, dateadd(-mod(k, 7) day to date '2026-03-31')), 10, 0, iif(mod(k, 4) = 0, 'D2', 'D1') from s");
    // Two invoices on one order make each of its instalments appear twice in the result, a case a
    // count over instalments alone would get wrong.
    mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO) values ('Q000000001', '000701')");
    mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO) values ('Q000000001', '000702')");
    // Identifies a listed row. The invoice number is part of it because an instalment with two
    // invoices gives two rows that differ in nothing else used here.
    const auto chave = [](TDataSet& q) {
        return q.FieldByName("PEDIDO").AsString() + "/" + q.FieldByName("PARCELA").AsString() + "/" +
               q.FieldByName("NUMNOTA").AsString();
    };
    // Gives the NSU and the value repeated contents to sort by. Instalment 005 gets N1 (5 mod 4)
    // and 10 + 2 * 45 = 100; instalment 003 gets a null NSU and 10. The values are 10, 55 and 100,
    // which as text would sort 10, 100, 55, so a textual comparison of the value column is caught.
    mestre->Escrever("update RECE01 set RETORNO30 = iif(mod(cast(PARCELA as integer), 3) = 0, null, 'N' || "
                     "mod(cast(PARCELA as integer), 4)), VL_DEVI = 10 + mod(cast(PARCELA as integer), 3) * 45 "
                     "where PEDIDO starting with 'Q'");
    const struct {
        const char* caso;
        TContasAreceberOpcao opcao;
        const char* coluna;  // the search column's field
        bool numero;         // compared as a number
    } casos[] = {
        {"pedido", craPedido, "PEDIDO", false},
        {"cliente", craCliente, "NOME", false},
        {"documento", craDocCartao, "DOCUMENTO", false},
        {"NSU, os sem NSU primeiro", craNSU, "RETORNO30", false},
        {"valor", craValor, "VL_DEVI", true},
        // Instalments without an invoice first; an order with two invoices once under each.
        {"NF-e", craNFe, "NUMNOTA", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TContasAreceberFiltro f;
        f.Opcao = c.opcao;
        // Every row fetched at once and sorted here by the search's keys: the whole result.
        struct Linha {
            // Only one of coluna and valor is filled for a case; the other stays equal in all rows
            // and so has no say in the sort.
            std::string coluna;
            double valor;
            bool semVencimento;
            TDateTime vencimento;
            std::string pedido, parcela, chave;
        };
        std::vector<Linha> inteiro;
        {
            TIBCQuery q;
            ASSERT_TRUE(ContasAreceber_Pesquisar(q, f));
            // Going to the last row makes the query fetch everything, so this pass does not depend
            // on reading further pages along the way.
            q.Last();
            for (q.First(); !q.Eof(); q.Next())
                inteiro.push_back({c.numero ? "" : q.FieldByName(c.coluna).AsString(),
                                   c.numero ? q.FieldByName(c.coluna).AsFloat() : 0, q.FieldByName("Dta_Venci").IsNull(),
                                   q.FieldByName("Dta_Venci").AsDateTime(), q.FieldByName("PEDIDO").AsString(),
                                   q.FieldByName("PARCELA").AsString(), chave(q)});
        }
        // The two semVencimento operands are swapped on purpose: false sorts before true, so
        // swapping puts rows without a due date first. Rows equal in all six keys are the same
        // instalment under different invoices, and the stable sort keeps them as the query gave
        // them.
        std::stable_sort(inteiro.begin(), inteiro.end(), [](const Linha& a, const Linha& b) {
            return std::tie(a.coluna, a.valor, b.semVencimento, a.vencimento, a.pedido, a.parcela) <
                   std::tie(b.coluna, b.valor, a.semVencimento, b.vencimento, b.pedido, b.parcela);
        });
        Linhas esperado;
        for (const Linha& l : inteiro)
            esperado.push_back(l.chave);
        // Page by page, as the grid reads them.
        TIBCQuery q;
        int registros = 0;
        // Passing the counter asks for the number of rows along with the first page; the call
        // above, without it, only lists.
        ASSERT_TRUE(ContasAreceber_Pesquisar(q, f, &registros));
        // Shows that opening the search did not read everything; otherwise the comparison below
        // would say nothing about paging.
        EXPECT_LT(q.LinhasCarregadas(), n);
        Linhas paginas;
        // Starts at the row the search opened on, and Next brings in further pages when the loaded
        // rows run out.
        for (; !q.Eof(); q.Next())
            paginas.push_back(chave(q));
        EXPECT_EQ(paginas, esperado);
        EXPECT_EQ(registros, int(paginas.size()));
        // This pair must appear once under each invoice. A page that resumed after the instalment
        // without regard to the invoice could drop or repeat one of them.
        EXPECT_EQ(std::count(paginas.begin(), paginas.end(), "Q000000001/001/000701"), 1);
        EXPECT_EQ(std::count(paginas.begin(), paginas.end(), "Q000000001/001/000702"), 1);
    }
    // The count by the joins the conditions read, against the rows listed.
    const struct {
        const char* caso;
        std::function<void(TContasAreceberFiltro&)> ajuste;
    } filtros[] = {
        {"tudo", [](TContasAreceberFiltro&) {}},
        {"observação do pedido", [](TContasAreceberFiltro& f) { f.Obs = "entrega"; }},
        {"faixa de notas", [](TContasAreceberFiltro& f) { f.NotaIni = "500"; f.NotaFim = "701"; }},
        {"cliente pelo nome", [](TContasAreceberFiltro& f) { f.Opcao = craCliente; f.Procura = "JO"; }},
        {"loja", [](TContasAreceberFiltro& f) { f.Lojas = {"02"}; }},
    };
    for (const auto& c : filtros) {
        SCOPED_TRACE(c.caso);
        TContasAreceberFiltro f;
        c.ajuste(f);
        TIBCQuery q;
        // Starts at -1 so that a count that was never filled in cannot pass as a result.
        int registros = -1;
        ASSERT_TRUE(ContasAreceber_Pesquisar(q, f, &registros));
        EXPECT_EQ(registros, q.RecordCount());
        // Keeps the equality above from being met by 0 and 0, so each of these filters must match
        // some row. The invoice range stops at 701, between the two invoices of Q000000001.
        EXPECT_GT(registros, 0);
    }
}

// A search over a store's whole history: the first rows on the screen, then the count, the grid fetching its rows
// as it scrolls, and paging down reaches every row once, in the search's order, the last one chosen.
TEST_F(PesquisaContasAreceber, HistoricoInteiroContadoELidoAoRolar)
{
    constexpr int n = 5 * TDataSet::kLinhasPorBusca;
    // Orders H000000001 up to n, alike in customer, dates and value, so the order number alone
    // decides the sequence. Firebird stops recursion at 1024 levels, which bounds n here.
    mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, CODCLIE, TIPODOC, DATA, DTA_VENCI, VL_DEVI, VL_PAGO) "
                     "with recursive s as (select 1 k from rdb$database union all select k + 1 from s where k < " +
                     std::to_string(n) + ") select 'H' || lpad(k, 9, '0'), '001', '01', '000010', '13', "
                     "'2026-01-01', '2026-03-10', 10, 0 from s");
    ModalTeste::Escopo modal;
    std::unique_ptr<TfrmPesquisaDeContasAreceber> f(NovoForm<TfrmPesquisaDeContasAreceber>(nullptr));
    // Registered before ShowModal, which is what runs it. The handler reaches the test's variables
    // by reference, and ShowModal returns only after it is done with them.
    ModalTeste::Registrar<TfrmPesquisaDeContasAreceber>([&](TfrmPesquisaDeContasAreceber& d) {
        // These instalments are due on 10 March, before the 12 March at which the dialog's default
        // range starts, so the date filter would hide them.
        d.cbFiltroData->Checked(false);
        // A first search overtaken by the second before its count ran: only the second's count shows.
        d.edProcura->Text("P");
        ModalTeste::Clicar(*d.btnPesquisar);
        d.edProcura->Text("H");
        ModalTeste::Clicar(*d.btnPesquisar);
        // A failed ASSERT in here leaves the handler and not the test; the result of ShowModal is
        // checked outside for that reason as well.
        ASSERT_TRUE(d.TemLinhas());
        EXPECT_EQ(d.LblRegistros->Caption(), "");  // the first page first
        // The count is left to the event loop, so it appears only once pending events run. By then
        // the first search's count has been overtaken and must not overwrite the caption.
        QCoreApplication::processEvents();
        EXPECT_EQ(d.LblRegistros->Caption(), ContasAreceber_Registros(n));
        EXPECT_LT(d.DBGrid1->RowCount(), n);  // the first rows only
        // Scrolled to the end again and again, as the user drags the bar down.
        auto* vista = static_cast<QTableView*>(d.DBGrid1->Widget());
        // Starting at -1 lets the loop run at least once. It ends when a scroll to the bottom adds
        // no rows, and the limit of n rounds keeps a fault from looping forever.
        int antes = -1;
        for (int vez = 0; vez < n && d.DBGrid1->RowCount() != antes; ++vez) {
            antes = d.DBGrid1->RowCount();
            vista->scrollToBottom();
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(d.DBGrid1->RowCount(), n);
        // The last row picked, and chosen.
        vista->setCurrentIndex(vista->model()->index(n - 1, 1));
        // Selecting a row in the view has to move the query too. The six zeros make up a
        // ten-character order number only while n has three digits.
        EXPECT_EQ(d.QContasAreceber.FieldByName("PEDIDO").AsString(), "H" + std::string(6, '0') + std::to_string(n));
        d.DBGrid1->PressionarTecla(VK_RETURN, {}, '\r');
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    Linhas pedidos;
    // The query stays open after the dialog closes, so the caller can still walk it; picking the
    // last row must not have disturbed the list.
    for (f->QContasAreceber.First(); !f->QContasAreceber.Eof(); f->QContasAreceber.Next())
        pedidos.push_back(f->QContasAreceber.FieldByName("PEDIDO").AsString());
    ASSERT_EQ(pedidos.size(), size_t(n));
    EXPECT_TRUE(std::is_sorted(pedidos.begin(), pedidos.end()));
    // A set drops repeated orders, so its size equals n only when no page boundary listed a row
    // twice.
    EXPECT_EQ(std::set<std::string>(pedidos.begin(), pedidos.end()).size(), size_t(n));
}

// The dialog as the user meets it: the first showing's filters, "com" and the "NF-e" option, the checks before
// searching, the count and the filters kept while rows were found.
TEST_F(PesquisaContasAreceber, TelaPrimeiraVisitaFiltrosEResultadoGuardado)
{
    ModalTeste::Escopo modal;
    std::unique_ptr<TfrmPesquisaDeContasAreceber> f(NovoForm<TfrmPesquisaDeContasAreceber>(nullptr));
    // Gives the text of the message strip, or an empty string while it is hidden, so one
    // comparison checks both visibility and wording.
    const auto faixa = [](TfrmPesquisaDeContasAreceber& d) {
        return d.vMsgScreenDialogs->pnlMsgScreen->Visible() ? d.vMsgScreenDialogs->lbllMsgScreen->Caption() : "";
    };
    ModalTeste::Registrar<TfrmPesquisaDeContasAreceber>([&](TfrmPesquisaDeContasAreceber& d) {
        EXPECT_EQ(d.Data1->Date(), EncodeDate(2026, 3, 12));
        EXPECT_EQ(d.Data2->Date(), EncodeDate(2026, 3, 31));
        EXPECT_TRUE(d.cbFiltroData->Checked());
        EXPECT_TRUE(d.cbSomenteNaoPagos->Checked());
        EXPECT_FALSE(d.cbSomentePagos->Checked());
        EXPECT_EQ(d.rgOpcoes->ItemIndex(), craPedido);
        EXPECT_EQ(d.LblLoja->Caption(), "");
        EXPECT_TRUE(d.SpeedButton2->Enabled());
        EXPECT_FALSE(d.DBGrid1->Columns()[0]->Visible()) << "the reminder column";
        // Type CH was written as inactive, and it is not among the codes ticked at first.
        EXPECT_EQ(d.FrameTipoDocumento1->Codigos(), (Linhas{"04", "13"}));
        EXPECT_FALSE(d.btnExportarCsv->Enabled());
        EXPECT_TRUE(d.edProcura->Focused());

        // "com" off: the option "NF-e" goes back to "Pedido", the range hides and empties.
        d.rgOpcoes->ItemIndex(craNFe);
        EXPECT_EQ(d.edProcura->MaxLength(), 6);
        // Filled in beforehand so that its emptying, once "com" is turned off, can be seen.
        d.EdtNotaIni->Text("500");
        d.cbFiltroNfCom->Checked(false);
        EXPECT_EQ(d.rgOpcoes->ItemIndex(), craPedido);
        EXPECT_FALSE(d.rgOpcoes->ItemHabilitado(craNFe));
        EXPECT_FALSE(d.pnlNotas->Visible());
        EXPECT_EQ(d.EdtNotaIni->Text(), "");
        // Neither box: "sem" ticked by the search; neither payment box: both.
        d.cbFiltroNfSem->Checked(false);
        d.cbSomenteNaoPagos->Checked(false);

        // A start after the end: the strip, the focus on the start, no query.
        d.Data1->Date(EncodeDate(2026, 4, 1));
        // Puts the focus elsewhere first, so that finding it on the start date afterwards proves
        // the refused search moved it.
        d.edProcura->SetFocus();
        d.edProcura->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(faixa(d), "Data inicial maior que data final.");
        EXPECT_TRUE(d.Data1->Focused());
        EXPECT_TRUE(d.cbFiltroNfSem->Checked());
        // The boxes are completed before the dates are checked, so they end up ticked even though
        // this search is refused.
        EXPECT_TRUE(d.cbSomentePagos->Checked() && d.cbSomenteNaoPagos->Checked());
        // Any key in the range closes the strip; the invoice bounds refuse letters.
        d.Data1->Date(EncodeDate(2026, 3, 1));
        d.cbFiltroNfCom->Checked(true);
        d.EdtNotaFim->Digitar("5a0ç0");
        EXPECT_EQ(d.EdtNotaFim->Text(), "500");
        EXPECT_EQ(faixa(d), "");
        // Emptied again, as a bound left in the box would restrict the searches that follow.
        d.EdtNotaFim->Text("");
        // Enter moves on from the dates.
        d.Data1->SetFocus();
        d.Data1->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_TRUE(d.Data2->Focused());

        // Nothing found by Enter: the warning, the box focused again.
        d.edProcura->SetFocus();
        // Accents, an apostrophe and @ must reach the query as plain text: the outcome is an empty
        // result and not an error.
        d.edProcura->Digitar("Ação O'Brien @");
        d.edProcura->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(faixa(d), "Não foi possível encontrar informações para essa consulta!");
        EXPECT_TRUE(d.edProcura->Focused());
        EXPECT_FALSE(d.btnExportarCsv->Enabled());

        d.rgOpcoes->ItemIndex(craCliente);
        EXPECT_EQ(d.edProcura->Text(), "");
        // Typed in lower case; the second showing below reads JOSE from the same box.
        d.edProcura->Digitar("jose");
        ModalTeste::Clicar(*d.btnPesquisar);
        ASSERT_TRUE(d.TemLinhas());
        QCoreApplication::processEvents();
        // JOSE has three listed instalments, but the range is now 1 to 31 March: those due on the
        // 10th and the 20th count, the one due on 10 April does not.
        EXPECT_EQ(d.LblRegistros->Caption(), "Reg. 2");
        EXPECT_TRUE(d.DBGrid1->Focused());
        EXPECT_TRUE(d.btnExportarCsv->Enabled());
        // Moves to the second row, so that the order read after closing shows that Enter took the
        // current row and not the first.
        d.QContasAreceber.Next();
        d.DBGrid1->PressionarTecla(VK_RETURN, {}, '\r');
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->QContasAreceber.FieldByName("PEDIDO").AsString(), "P000000002");

    // Shown again with rows: the filters and the rows stay, the grid has the focus.
    ModalTeste::Registrar<TfrmPesquisaDeContasAreceber>([&](TfrmPesquisaDeContasAreceber& d) {
        EXPECT_EQ(d.rgOpcoes->ItemIndex(), craCliente);
        EXPECT_EQ(d.edProcura->Text(), "JOSE");
        EXPECT_EQ(d.Data1->Date(), EncodeDate(2026, 3, 1));
        EXPECT_EQ(d.QContasAreceber.RecordCount(), 2);
        EXPECT_TRUE(d.DBGrid1->Focused());
        // A day on the calendar searches without the warning.
        d.cbDataCalendario->Checked(true);
        EXPECT_TRUE(d.pnlCalendario->Visible());
        EXPECT_FALSE(d.pnlDatas->Visible());
        // No instalment of JOSE is due on 13 March, so the click empties the grid. That also sets
        // up the third showing, which must start over because no rows are left.
        d.McFiltroDia->Clicar(EncodeDate(2026, 3, 13));
        EXPECT_EQ(d.lblDataSelecionada->Caption(), "Data selecionada: 13/03/2026");
        EXPECT_FALSE(d.TemLinhas());
        EXPECT_EQ(faixa(d), "");
        ModalTeste::Clicar(*d.btnSair);
    });
    EXPECT_NE(f->ShowModal(), mrOk);
    // Shown again after nothing was found: the first showing's filters.
    ModalTeste::Registrar<TfrmPesquisaDeContasAreceber>([&](TfrmPesquisaDeContasAreceber& d) {
        EXPECT_EQ(d.rgOpcoes->ItemIndex(), craPedido);
        EXPECT_EQ(d.Data1->Date(), EncodeDate(2026, 3, 12));
        ModalTeste::Clicar(*d.btnSair);
    });
    f->ShowModal();
}

TEST_F(PesquisaContasAreceber, LojaEscolhidaELimpa)
{
    ModalTeste::Escopo modal;
    std::unique_ptr<TfrmPesquisaDeContasAreceber> f(NovoForm<TfrmPesquisaDeContasAreceber>(nullptr));
    ModalTeste::Registrar<TfrmPesquisaDeContasAreceber>([&](TfrmPesquisaDeContasAreceber& d) {
        // Registered inside the outer handler and before the click, since the store dialog opens
        // modally on top of this one and needs its own handler ready.
        ModalTeste::Registrar<cadastros::TFrmBuscaEmpresas>([](cadastros::TFrmBuscaEmpresas& b) {
            b.cdsForn01.Locate("CODLOJA", TValor("02"));
            // The double click on the located row is what marks store 02; the OK button then hands
            // the marked stores back to vLojas.
            b.DBGrid1->OnDblClick(b.DBGrid1);
            ModalTeste::Clicar(*b.btnOk);
        });
        ModalTeste::Clicar(*d.SpeedButton2);
        EXPECT_EQ(d.vLojas, Linhas{"02"});
        EXPECT_EQ(d.LblLoja->Caption().substr(0, 2), "02");
        d.cbSomentePagos->Checked(true);
        ModalTeste::Clicar(*d.btnPesquisar);
        // In the default range of 12 to 31 March, P000000002 of store 01 is due as well, so a
        // single row shows that the store filter took part. That row is unpaid: ticking the paid
        // box did not exclude the unpaid.
        EXPECT_EQ(d.QContasAreceber.RecordCount(), 1);
        ModalTeste::Clicar(*d.btn_FiltroLojaApagar);
        EXPECT_TRUE(d.vLojas.empty());
        EXPECT_EQ(d.LblLoja->Caption(), "");
        ModalTeste::Clicar(*d.btnSair);
    });
    f->ShowModal();
}

TEST_F(PesquisaContasAreceber, LojaFixadaPeloDireito)
{
    ModalTeste::Escopo modal;
    // Declared empty and created further down, after the right, the operator and the configured
    // store are in place, so that the form finds them from the start.
    std::unique_ptr<TfrmPesquisaDeContasAreceber> f;
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')");
    // Saves the session's operator when constructed and puts it back when destroyed, which also
    // happens when the test ends early; the session is global and would otherwise carry operator 5
    // into later tests.
    struct Operador {
        decltype(estado::sessao.V_OPERADOR) antes = estado::sessao.V_OPERADOR;
        ~Operador() { estado::sessao.V_OPERADOR = antes; }
    } operador;
    estado::sessao.V_OPERADOR = 5;
    shell::vCfg_LOJA = "02";
    f.reset(NovoForm<TfrmPesquisaDeContasAreceber>(nullptr));
    ModalTeste::Registrar<TfrmPesquisaDeContasAreceber>([&](TfrmPesquisaDeContasAreceber& d) {
        EXPECT_EQ(d.LblLoja->Caption(), "Loja 02");
        EXPECT_FALSE(d.SpeedButton2->Enabled());
        EXPECT_FALSE(d.btn_FiltroLojaApagar->Enabled());
        // With the dates off, the unpaid rows of both stores would be three; the one row found
        // comes from the store being fixed to 02.
        d.cbFiltroData->Checked(false);
        ModalTeste::Clicar(*d.btnPesquisar);
        ASSERT_EQ(d.QContasAreceber.RecordCount(), 1);
        EXPECT_EQ(d.QContasAreceber.FieldByName("LOJA").AsString(), "02");
        ModalTeste::Clicar(*d.btnSair);
    });
    f->ShowModal();
}

} // namespace uFrmPesquisaDeContasAreceber_teste
