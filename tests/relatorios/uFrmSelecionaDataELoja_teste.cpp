/*
 * Exercises the daily sales summary from its plain functions up to the screen that starts it. The
 * first tests call the date window, filter caption, page list and column functions directly with
 * fixed values. The later ones share a fixture that writes a small set of orders, installments and
 * items for 14.03.2026, then query them through the report SQL, print them to a file standing for
 * the local port, or drive the modal form. Configuration and session values are process-wide
 * globals, so a test sets the ones it depends on before it calls the code. Message boxes are read
 * back from the recorder `gravador`, and modal windows are answered by hooks registered before
 * they open.
 */
#include "relatorios/uFrmSelecionaDataELoja.h"
#include "core/bibliotecaTexto.h"
#include "estado/Sessao.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "relatorios/RelatoriosDeTeste.h"
#include "relatorios/ResumoDoDiaSql.h"
#include "relatorios/uRelatVendasPorCondPagto.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uPastasSistema.h"
#include <QFile>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

using Linhas = std::vector<std::string>;
using P = TResumoDoDiaPagina;

// Two profiles open two different windows. "-JX" counts two days back from the working date, so
// with 14.03 the 12th passes and the 11th is refused. "XW" followed by a further character counts
// 60 days back from the computer's date: 20.05 less 60 days is 21.03, which passes, while 20.03 is
// refused. A bare "XW" and "LOJ" have no window, so even a day in 2020 gives an empty message.
TEST(ResumoDoDia, TheProfileDateWindowCountsFromTheWorkingOrTheComputersDate)
{
    const TDateTime trabalho = EncodeDate(2026, 3, 14), hoje = EncodeDate(2026, 5, 20);
    const struct {
        const char* perfil;
        TDateTime dia;
        const char* mensagem;
    } casos[] = {
        {"-JX", EncodeDate(2026, 3, 12), ""},
        {"-JX", EncodeDate(2026, 3, 11), "Não é possivel emitir relatório com data inferior há dois dias!"},
        // The "XW" windows ignore the working date: 60 days before the computer's date.
        {"XW ", EncodeDate(2026, 3, 21), ""},
        {"XW ", EncodeDate(2026, 3, 20), "Não é possivel emitir relatório com data inferior há 60 dias!"},
        {"XW.", EncodeDate(2026, 3, 20), "Não é possivel emitir relatório com data inferior há 60 dias!"},
        {"XW", EncodeDate(2020, 1, 1), ""},
        {"LOJ", EncodeDate(2020, 1, 1), ""},
    };
    // The company profile is a global, so its value is kept here and put back after the loop.
    const std::string antes = estado::empresa.vEmpresaIni;
    for (const auto& c : casos) {
        estado::empresa.vEmpresaIni = c.perfil;
        // The time fractions must not count. For the 60-day case, 20.05 plus 0.9 less 60 is 21.03
        // plus 0.9, later than the chosen 21.03 plus 0.75; comparing the raw values would refuse a
        // day that the table expects to pass.
        EXPECT_EQ(ResumoDoDia_JanelaDeData(c.dia + 0.75, trabalho + 0.3, hoje + 0.9), c.mensagem)
            << "'" << c.perfil << "' " << c.dia;
    }
    estado::empresa.vEmpresaIni = antes;
}

// Up to nine documents are listed by name, and the tenth replaces the whole list with one word. An
// empty store or operator text turns into the wording for all stores or all operators. The list
// starts on a line of its own after CR LF.
TEST(ResumoDoDia, TheFilterCaptionNamesNineDocumentsAndCallsTenVarios)
{
    Linhas nove;
    for (int i = 1; i <= 9; ++i)
        nove.push_back("DOC" + std::to_string(i));
    EXPECT_EQ(FiltroDescricao("", "", {"DINHEIRO", "CHEQUE"}),
              "TODAS AS LOJAS - TODOS OS OPERADORES\r\nDocumento(s)  : DINHEIRO, CHEQUE");
    EXPECT_EQ(FiltroDescricao("02", "6 - ANA", nove),
              "LOJA : 02 - OPERADOR: 6 - ANA\r\nDocumento(s)  : DOC1, DOC2, DOC3, DOC4, DOC5, DOC6, DOC7, DOC8, DOC9");
    Linhas dez = nove;
    dez.push_back("DOC10");
    // Only a to z are raised: the accented letter stays small.
    EXPECT_EQ(FiltroDescricao("", "", dez), "TODAS AS LOJAS - TODOS OS OPERADORES\r\nDocumento(s)  : VáRIOS");
}

// Covers which pages are put together and in which order, from flags that tell which parts have
// rows. The full summary opens with the seller detail and the movement one with the seller totals,
// and the balance page comes even when no flag is set. CondPagto and Canceladas belong to the full
// summary, CanceladasResumo to the movement one, and CartaoPorCond changes its place between the
// two.
TEST(ResumoDoDia, EachCompositeCollectsItsPagesInOrder)
{
    TResumoDoDiaComLinhas todas;
    // The flags are set through their addresses, so a new flag in the type has to be added to this
    // list before the "tudo" cases cover it.
    for (bool* b : {&todas.Movimento, &todas.Bandeira, &todas.Adquirente, &todas.Despesas, &todas.FundoDeCaixa,
                    &todas.Sangria, &todas.Vales, &todas.Recebidos, &todas.Depositos, &todas.Devolucoes,
                    &todas.CondPagto, &todas.Canceladas, &todas.CanceladasResumo, &todas.CartaoPorCond})
        *b = true;
    // Keeps the type's default flags; the "vazio" cases hold as long as these defaults are false.
    const TResumoDoDiaComLinhas vazias;
    const struct {
        const char* caso;
        bool soMovimento;
        // A reference, not a copy: `todas` and `vazias` must be declared before the table and
        // outlive it.
        const TResumoDoDiaComLinhas& com;
        bool zuv, ctaPagas, detalharRecebidas;
        std::vector<P> esperado;
    } casos[] = {
        {"completo, tudo", false, todas, false, true, true,
         {P::VendedorDetalhe, P::Movimento, P::Bandeira, P::Adquirente, P::Despesas, P::FundoDeCaixa, P::Sangria,
          P::Vales, P::Recebidos, P::Depositos, P::Devolucoes, P::Saldo, P::CondPagto, P::Canceladas,
          P::CartaoPorCond}},
        {"movimento, tudo", true, todas, false, true, true,
         {P::VendedorTotais, P::Movimento, P::Bandeira, P::Adquirente, P::Despesas, P::FundoDeCaixa, P::Sangria,
          P::Vales, P::Recebidos, P::Depositos, P::Devolucoes, P::Saldo, P::CartaoPorCond, P::CanceladasResumo}},
        // A day without rows: the seller page and the cash balance only.
        {"completo, vazio", false, vazias, false, true, true, {P::VendedorDetalhe, P::Saldo}},
        {"movimento, vazio", true, vazias, false, true, true, {P::VendedorTotais, P::Saldo}},
        // ZUV never gets the float and withdrawals; the expenses need the parameter, the receivables the box.
        {"completo, ZUV, sem despesas nem recebidas", false, todas, true, false, false,
         {P::VendedorDetalhe, P::Movimento, P::Bandeira, P::Adquirente, P::Vales, P::Depositos, P::Devolucoes,
          P::Saldo, P::CondPagto, P::Canceladas, P::CartaoPorCond}},
        {"movimento, ZUV, sem despesas nem recebidas", true, todas, true, false, false,
         {P::VendedorTotais, P::Movimento, P::Bandeira, P::Adquirente, P::Vales, P::Depositos, P::Devolucoes,
          P::Saldo, P::CartaoPorCond, P::CanceladasResumo}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ResumoDoDia_Paginas(c.soMovimento, c.com, c.zuv, c.ctaPagas, c.detalharRecebidas), c.esperado)
            << c.caso;
}

// A line is a name of 29 columns, a blank and an amount of 11 columns set to the right, 41 in all.
// Centring it in 48 leaves 7 blanks, of which 4 go left and 3 right, so the odd blank falls on the
// left. At exactly 41 nothing is added.
TEST(ResumoDoDia, TwoColumnLinesAreCentredInFortyAndFortyEightColumns)
{
    // This setting decides how the centring is written, as blanks here or as ce tags in the local
    // port test below, so it is restored at the end.
    const std::string antes = shell::vCfg_POSSUI_IF;
    shell::vCfg_NFePrint_Drive = 0;
    shell::vCfg_NFCePrint_Windows = "";
    shell::vCfg_NFCe = false;
    shell::vCfg_SAT = false;
    shell::vCfg_POSSUI_IF = "S";  // a fiscal-printer station centres with blanks
    // "Total" has 5 characters and gets 24 blanks to fill 29; "12,50" also has 5 and gets 6 in
    // front to fill 11.
    const std::string col = std::string("Total") + std::string(24, ' ') + " " + std::string(6, ' ') + "12,50";
    ASSERT_EQ(col.size(), 41u);
    EXPECT_EQ(ResumoDoDia_Col("Total", "12,50", 48), std::string(4, ' ') + col + std::string(3, ' '));
    EXPECT_EQ(ResumoDoDia_Col("Total", "12,50", 41), col);
    // A name longer than its 29 columns is cut; at 40 columns the 41 of the line wrap at its blank.
    const std::string longo = ResumoDoDia_Col("001 VENDEDOR COM UM NOME MUITO COMPRIDO", "1.234,56", 48);
    // Offset 4 skips the left margin of the 48-column line. The 30 characters read are the 29 that
    // remain of the name and the separating blank, which shows that a long name cannot push the
    // amount out of its column.
    EXPECT_EQ(longo.substr(4, 30), "001 VENDEDOR COM UM NOME MUIT ");
    // The 41 columns do not fit 40: the line breaks at its last blank, the amount centred under it.
    EXPECT_EQ(ResumoDoDia_Col("Total", "12,50", 40),
              "  Total" + std::string(24, ' ') + " " + std::string(6, ' ') + "  \r\n" + std::string(18, ' ') + "12,50" +
                  std::string(17, ' '));
    // Four decimals are rounded to two, not cut: 1234,5678 gives 1.234,57, with a point for the
    // thousands.
    EXPECT_EQ(ResumoDoDia_Valor(Currency::Ler("1234,5678")), "1.234,57");
    shell::vCfg_POSSUI_IF = antes;
}

// The day 14.03.2026: sale V1 of store 01 by GERENTE (seller CARLOS, with its fiscal document, two installments
// of documents 01 and 03), sale V5 without seller, customer, condition or items, sale V2 of store 02 by ANA (seller BEATRIZ, no fiscal document, an item sold below its
// list price), return V3 and pre-sale E1 released at the desk, both of store 01; sale V9 of the day before.
class ResumoDoDiaDados : public ComRelatorios {
protected:
    // The screen's receipt-width summary of a choice, on a screen of its own.
    static bool Imprimir(const TResumoDoDiaEscolha& pEscolha, const std::string& pOperadorTexto)
    {
        std::unique_ptr<TfrmSelecionaDataELoja> f(NovoForm<TfrmSelecionaDataELoja>(nullptr));
        return f->Imprimir80Colunas(pEscolha, pOperadorTexto);
    }

    // GoogleTest calls just the most derived SetUp, so each level has to call the one above it.
    // The base goes first here, before the rows are written and the temporary folder is used.
    void SetUp() override
    {
        ComRelatorios::SetUp();
        shell::vEmpresa = "MERVAN DEMONSTRAÇÃO LTDA";
        // The amounts are chosen so that a wrong filter shows in the sums. V1 is 100 less 10 and
        // its installments of 60 and 30 add up to the net 90; V9 carries 999 on the day before, so
        // a date that leaks through swells a total at once. Area 002 repeats condition code 01,
        // which would double the counts if the join ignored the area. The doubled apostrophe in
        // the customer's name is SQL quoting for a single one. Changing an amount here changes the
        // expected values of the tests below.
        Escrever({
            "insert into AREA01 (CODAREA, LOCAL) values ('001', 'LOJA')",
            "insert into AREA01 (CODAREA, LOCAL) values ('002', 'EXTERNA')",
            "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '01', 'A VISTA', 1, 0)",
            "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('002', '01', 'A VISTA FORA', 1, 0)",
            "insert into VEND01 (VENDEDOR, NOMEVEND) values ('001', 'CARLOS')",
            "insert into VEND01 (VENDEDOR, NOMEVEND) values ('002', 'BEATRIZ')",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'ANA O''BRIEN', 'N')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, OPERADOR, CONDICAO, CODAREA, TPG, BRUTO, DESCONTO) values ('V1', '1', '14.03.2026', '01', '000001', '001', '5', '01', '001', '01', 100, 10)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, OPERADOR, CONDICAO, CODAREA, TPG, BRUTO, DESCONTO) values ('V2', '1', '14.03.2026', '02', '000001', '002', '6', '01', '001', '01', 50, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, OPERADOR, CONDICAO, CODAREA, TPG, BRUTO, DESCONTO) values ('V3', '5', '14.03.2026', '01', '000001', '001', '5', '01', '001', '01', 20, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, OPERADOR, CONDICAO, CODAREA, TPG, BRUTO, DESCONTO, CODACES) values ('E1', 'B', '14.03.2026', '01', '000001', '002', '5', '01', '001', '01', 30, 0, 'L')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, OPERADOR, CONDICAO, CODAREA, TPG, BRUTO, DESCONTO) values ('V9', '1', '13.03.2026', '01', '000001', '001', '5', '01', '001', '01', 999, 0)",
            // A sale without seller, customer, condition or items.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, BRUTO, DESCONTO) values ('V5', '1', '14.03.2026', '01', '5', 12, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI) values ('V5', '001', '01', '04', '14.03.2026', '14.03.2026', 12)",
            "insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('V1', 1, '65')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V1', '001', '01', '01', '000001', '14.03.2026', '14.03.2026', 60)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V1', '002', '01', '03', '000001', '14.03.2026', '14.04.2026', 30)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V2', '001', '02', '01', '000001', '14.03.2026', '14.03.2026', 50)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V3', '001', '01', '01', '000001', '14.03.2026', '14.03.2026', 20)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('E1', '001', '01', '02', '000001', '14.03.2026', '14.03.2026', 30)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V9', '001', '01', '01', '000001', '13.03.2026', '13.03.2026', 999)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) values ('V1', '01', '1', 1, '00001', '001', 2, 50, 50)",
            // Sold at 45 of 50 by hand ('M'): a discount of 5; at 8 of 10 under a price-kind discount: nothing.
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO, DESCONTOTIPO) values ('V2', '02', '1', 1, '00001', '001', 1, 45, 50, 'M')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO, DESCONTOTIPO) values ('V2', '02', '1', 2, '00002', '001', 1, 8, 10, 'P')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values ('V3', '01', '5', 1, '00001', '001', 1, 20)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PEDIDOORIGEM) values ('E1', '01', 'B', 1, '00001', '001', 3, 10, 'T5')",
        });
        // The starting point sends nothing to a receipt printer: no drive, no NFC-e, no SAT. Tests
        // that need another kind of station override these values after SetUp.
        shell::vCfg_NFePrint_Drive = 0;
        shell::vCfg_NFCePrint_Windows = "";
        shell::vCfg_NFCe = false;
        shell::vCfg_SAT = false;
        shell::vCfg_POSSUI_IF = "X";
        // The local port is an ordinary file in the temporary folder, so a test can read what was
        // sent, or see from its absence that nothing was.
        shell::vCfg_Porta_ImpressoraLocal = Temporaria() + "/porta.txt";
    }

    // The choice the tests start from: the fixture's day with the six document codes. Operator,
    // store and the option flags keep their defaults, and these stand for no restriction.
    static TResumoDoDiaEscolha Dia()
    {
        TResumoDoDiaEscolha e;
        e.Dia = EncodeDate(2026, 3, 14);
        e.TiposDoc = {"01", "02", "03", "04", "05", "06"};
        return e;
    }

    // "ORDER SELLER GROSS DISCOUNT RECEIVED" per row.
    Linhas Vendas(const TResumoDoDiaEscolha& e, const std::vector<std::string>& pLojas = {})
    {
        core::TSqlParametros par;
        // Building the SQL also fills `par`, so this call has to come before the query is opened
        // with it.
        const std::string sql = SqlVendasPorVendedor(pLojas, e.Operador, e.TiposDoc, e.Dia, e.Dia, e.Detalhe,
                                                     e.SomenteComDesconto, par);
        TIBCQuery q(shell::DMMaster->IBServer);
        Linhas l;
        // A failed query yields a marker row instead of an empty list, which could be taken for a
        // day without sales.
        if (!core::Sql_Abrir(q, sql, par, true))
            return {"<falhou>"};
        // The order number is trimmed, so padding in the column does not reach the text. A sale
        // without seller leaves two blanks in a row, as in "V5  12,00 0,00 12,00".
        for (q.First(); !q.Eof(); q.Next())
            l.push_back(Trim(q.FieldByName("PEDIDO").AsString()) + " " + q.FieldByName("VENDEDOR").AsString() + " " +
                        q.FieldByName("BRUTO").AsCurrency().Formatar(2) + " " +
                        q.FieldByName("DESCONTO").AsCurrency().Formatar(2) + " " +
                        q.FieldByName("VR_RECEBIDO").AsCurrency().Formatar(2));
        return l;
    }

    // A missing file gives a marker text, which keeps it apart from a file that exists but is
    // empty.
    static std::string Ler(const std::string& arquivo)
    {
        QFile f(QString::fromStdString(arquivo));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<ausente>";
    }
};

// Runs the same day through the seller query with one filter changed at a time. V5 comes first
// because its seller is empty; V1 shows its 30 before its 60 because rows of one order go by
// amount.
TEST_F(ResumoDoDiaDados, SalesBySellerPerInstallmentOrPerSaleWithTheirFilters)
{
    // Starts from a fresh `Dia()` for each case, so a change made for one case does not reach the
    // next. It needs no capture because `Dia` is static.
    const auto com = [](auto mudar) {
        TResumoDoDiaEscolha e = Dia();
        mudar(e);
        return e;
    };
    // The gross and the discount of V1 repeat on both of its installment rows, 100,00 and 10,00,
    // so they must not be summed over rows without the detail. With the detail the received amount
    // still follows the chosen documents: 60 plus 30 is 90, but document 01 alone leaves 60. That
    // filter also drops V5 (04) and E1 (02). The discount filter keeps V1 with 10 and V2 with 5,
    // whose discount comes from its item and not from the order.
    const struct {
        const char* caso;
        TResumoDoDiaEscolha escolha;
        Linhas lojas;
        bool gerente;
        Linhas esperado;
    } casos[] = {
        // One row per installment, ordered by seller, order and amount; the item discount of V2 (5,00) enters
        // its gross value and its discount, the price-kind one does not.
        {"parcelas", Dia(), {}, true,
         {"V5  12,00 0,00 12,00", "V1 001 - CARLOS 100,00 10,00 30,00", "V1 001 - CARLOS 100,00 10,00 60,00",
          "V3 001 - CARLOS 20,00 0,00 20,00", "E1 002 - BEATRIZ 30,00 0,00 30,00",
          "V2 002 - BEATRIZ 55,00 5,00 50,00"}},
        {"documento 03", com([](auto& e) { e.TiposDoc = {"03"}; }), {}, true, {"V1 001 - CARLOS 100,00 10,00 30,00"}},
        {"loja 02", Dia(), {"02"}, true, {"V2 002 - BEATRIZ 55,00 5,00 50,00"}},
        {"operador 6", com([](auto& e) { e.Operador = "6"; }), {}, true, {"V2 002 - BEATRIZ 55,00 5,00 50,00"}},
        // A user who is no manager sees only sales with a fiscal document.
        {"não gerente", Dia(), {}, false, {"V1 001 - CARLOS 100,00 10,00 30,00", "V1 001 - CARLOS 100,00 10,00 60,00"}},
        // With the detail one row per sale, its installments of the chosen documents summed.
        {"detalhe", com([](auto& e) { e.Detalhe = true; }), {}, true,
         {"V5  12,00 0,00 12,00", "V1 001 - CARLOS 100,00 10,00 90,00", "V3 001 - CARLOS 20,00 0,00 20,00", "E1 002 - BEATRIZ 30,00 0,00 30,00",
          "V2 002 - BEATRIZ 55,00 5,00 50,00"}},
        {"detalhe, documento 01", com([](auto& e) { e.Detalhe = true; e.TiposDoc = {"01"}; }), {}, true,
         {"V1 001 - CARLOS 100,00 10,00 60,00", "V3 001 - CARLOS 20,00 0,00 20,00", "V2 002 - BEATRIZ 55,00 5,00 50,00"}},
        {"detalhe, só com desconto", com([](auto& e) { e.Detalhe = true; e.SomenteComDesconto = true; }), {}, true,
         {"V1 001 - CARLOS 100,00 10,00 90,00", "V2 002 - BEATRIZ 55,00 5,00 50,00"}},
    };
    for (const auto& c : casos) {
        // The manager flag is read from a global and not passed in, so it has to be set before the
        // query is built.
        shell::vUsrGerente = c.gerente ? "S" : "N";
        EXPECT_EQ(Vendas(c.escolha, c.lojas), c.esperado) << c.caso;
    }
}

// Opens the three queries of the payment condition report on the form that prints them, checks
// their numbers, then checks the exported PDF for its texts. One command set holds the SQL and its
// parameters; the two piece totals share one parameter list.
TEST_F(ResumoDoDiaDados, SalesByPaymentConditionCountOnceAndThePiecesSoldAndReturned)
{
    std::unique_ptr<TRelatVendasPorCondPagto> r(NovoForm<TRelatVendasPorCondPagto>(nullptr));
    const TRelatVendasPorCondPagtoSql c = RelatVendasPorCondPagto_Comandos(EncodeDate(2026, 3, 14), {}, "");
    ASSERT_TRUE(core::Sql_Abrir(r->QVendasPorCondPagto, c.VendasPorCondPagto, c.ParametrosVendas, true));
    ASSERT_TRUE(core::Sql_Abrir(r->QTotalDeSaida, c.TotalDeSaida, c.ParametrosTotais, true));
    ASSERT_TRUE(core::Sql_Abrir(r->QTotalDeEntradaPorTroca, c.TotalDeEntradaPorTroca, c.ParametrosTotais, true));
    // V1, V2 and E1 under the one condition of area 001 (the same code of area 002 does not count them again).
    ASSERT_EQ(r->QVendasPorCondPagto.RecordCount(), 1);
    EXPECT_EQ(r->QVendasPorCondPagto.FieldByName("QTD").AsInteger(), 3);
    EXPECT_EQ(r->QVendasPorCondPagto.FieldByName("LOCAL").AsString(), "LOJA");
    // V1 sells 2 pieces and V2 sells 2, which makes 4 without the 3 of E1.
    EXPECT_EQ(r->QTotalDeSaida.FieldByName("TOTAL_SAIDA").AsFloat(), 4);
    // The returned piece of V3 and the 3 pieces of E1, whose item names an origin order, make 4.
    EXPECT_EQ(r->QTotalDeEntradaPorTroca.FieldByName("TOTAL_ENTRADO").AsFloat(), 4);
    const std::string arquivo = Temporaria() + "/cond.pdf";
    // The report prints from the queries opened above, so the export has to come before the one
    // below is reopened for a single store.
    r->QuickRep1->ExportToPDF(arquivo);
    const std::string texto = LeitorPdf(arquivo).Texto();
    for (const char* t : {"TIPO DE VENDA", "QTDADE", "ÁREA", "A VISTA", "Total de VENDAS", "Total de Saídas",
                          "Total de Entradas por Troca"})
        EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    // Store 02 by ANA alone.
    const TRelatVendasPorCondPagtoSql s = RelatVendasPorCondPagto_Comandos(EncodeDate(2026, 3, 14), {"02"}, "6");
    ASSERT_TRUE(core::Sql_Abrir(r->QVendasPorCondPagto, s.VendasPorCondPagto, s.ParametrosVendas, true));
    EXPECT_EQ(r->QVendasPorCondPagto.FieldByName("QTD").AsInteger(), 1);
}

// The receipt-width summary to the local port of a station without fiscal or receipt printer: seller totals with
// the released pre-sale, document totals without it, the two line breaks and ESC "w" at the end.
TEST_F(ResumoDoDiaDados, TheReceiptSummaryGoesToTheLocalPortWithItsEndingLines)
{
    // With "N" the output ends with the ESC sequence; the second half of the test uses "X", which
    // leaves it out.
    shell::vCfg_POSSUI_IF = "N";
    shell::vNomeUsr = "GERENTE";
    ASSERT_TRUE(Imprimir(Dia(), ""));
    EXPECT_EQ(gravador.Ultima().texto, kResumoDoDiaEnviado);
    const std::string porta = Ler(shell::vCfg_Porta_ImpressoraLocal);
    // Guards the subtraction below. The marker for a missing file has 9 characters, so taking 10
    // from its size would wrap around and make `substr` throw.
    ASSERT_GE(porta.size(), 12u);
    // Ten characters: three line ends, ESC and "w", and a last line end.
    EXPECT_EQ(porta.substr(porta.size() - 10), "\r\n\r\n\r\n\x1Bw\r\n");
    for (const char* t : {"RESUMO DO CAIXA DO DIA", "14/03/2026", "Todas as Lojas", "Operador: Todos os operadores",
                          "Usuario: GERENTE"})
        EXPECT_NE(porta.find(t), std::string::npos) << t << "\n" << porta;
    // Builds the expected line with the same widths as the column test, 29 plus 1 plus 11, but
    // between ce tags, since this station leaves the centring to them.
    const auto linha = [](const std::string& a, const std::string& b) {
        return std::string("<ce>") + core::CompletaEspacosDireita(a, 29) + " " + core::CompletaEspacosEsquerda(b, 11) +
               "</ce>";
    };
    // Sellers by name: none (V5) 12, BEATRIZ 50 + 30 (the pre-sale), CARLOS 90 + 20; the documents: 01 130,
    // 03 30, 04 12, no 02.
    for (const std::string& t : Linhas{linha(" ", "12,00"), linha("002 BEATRIZ", "80,00"), linha("001 CARLOS", "110,00"),
                                       linha("Total", "202,00"), linha("DINHEIRO", "130,00"), linha("CARTAO POS", "30,00"),
                                       linha("CARTAO TEF", "12,00"), linha("Total", "172,00")})
        EXPECT_NE(porta.find(t + "\r\n"), std::string::npos) << t << "\n" << porta;
    // E1 holds the sole installment of document 02. As a pre-sale it counts for its seller but not
    // among the documents, which is why the totals differ by its 30: 202 against 172.
    EXPECT_EQ(porta.find("CHEQUE"), std::string::npos);
    // The receipt sorts sellers by name, so code 002 comes before 001, the reverse of the query
    // tested above.
    EXPECT_LT(porta.find("BEATRIZ"), porta.find("CARLOS"));

    // Another kind of station, its port named "LPT1": the lines only, in the ports folder of the work root.
    shell::vCfg_POSSUI_IF = "X";
    shell::vCfg_Porta_ImpressoraLocal = "LPT1";
    // The choice itself carries no operator here. The caption is taken from the text argument, so
    // a caller has to keep the two in step.
    ASSERT_TRUE(Imprimir(Dia(), "6 - ANA"));
    // A bare port name becomes a file under Portas in the work root. `CaminhoReal` turns the
    // backslash path into one that can be opened here.
    const std::string outra = Ler(CaminhoReal(shell::vPastaRaiz + "\\Portas\\LPT1"));
    EXPECT_EQ(outra.find('\x1B'), std::string::npos);
    EXPECT_NE(outra.find("Operador: 6 - ANA"), std::string::npos);
}

// Two ways to get false from the summary. A day without rows shows its message and leaves no file
// behind; a port whose folder does not exist shows the write error and also asks the application
// to end.
TEST_F(ResumoDoDiaDados, ADayWithoutSalesPrintsNothingAndAnUnwritablePortEndsTheProgram)
{
    TResumoDoDiaEscolha vazio = Dia();
    vazio.Dia = EncodeDate(2026, 3, 1);
    EXPECT_FALSE(Imprimir(vazio, ""));
    EXPECT_EQ(gravador.Ultima().texto, kResumoDoDiaSemInformacoes);
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_EQ(Ler(shell::vCfg_Porta_ImpressoraLocal), "<ausente>");

    shell::vCfg_Porta_ImpressoraLocal = Temporaria() + "/sem/pasta/porta.txt";
    EXPECT_FALSE(Imprimir(Dia(), ""));
    // `rfind` with position 0 tests for a prefix, because the rest of the message, after the blank
    // line, is not fixed by this test.
    EXPECT_EQ(gravador.Ultima().texto.rfind("Aconteceu um erro durante a gravação do texto.\r\n\r\n", 0), 0u)
        << gravador.Ultima().texto;
    EXPECT_TRUE(Application->Terminated());
    // The terminated state belongs to the shared Application object, so it is reset before other
    // tests run.
    Application->Reiniciar();
    EXPECT_NE(gravador.Ultima().texto, kResumoDoDiaEnviado);
}

// After a print the program asks whether the slip came out, and No prints it again. The answers No
// and Yes therefore give two jobs and two questions, followed by the message that the summary was
// sent. The local port file stays absent, because the receipt printer takes its place.
TEST_F(ResumoDoDiaDados, TheReceiptPrinterPrintsAgainUntilTheSlipCameOut)
{
    // Stands in for the printer while it is in scope and keeps the jobs, so it has to exist before
    // the summary is printed.
    TImpressoraReciboEmuladorEscopo impressora;
    shell::vCfg_POSSUI_IF = "N";
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFCe = true;
    shell::vCfg_NFePrint_DevicePorta = "TCP:127.0.0.1:9";
    // The answers are queued before the call because the questions come up while it runs, and they
    // are used in this order.
    gravador.Responder(core::tmbNao).Responder(core::tmbSim);
    ASSERT_TRUE(Imprimir(Dia(), ""));
    EXPECT_EQ(impressora->Trabalhos().size(), 2u);
    const Linhas textos = gravador.Textos();
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_EQ(textos[0], kResumoDoDiaImpresso);
    EXPECT_EQ(textos[1], kResumoDoDiaImpresso);
    EXPECT_EQ(gravador.Caixas()[0].largura, 400);
    EXPECT_EQ(textos[2], kResumoDoDiaEnviado);
    EXPECT_EQ(Ler(shell::vCfg_Porta_ImpressoraLocal), "<ausente>");
}

// Adds the modal screen to the fixture's data, with user 5 logged in.
class ResumoDoDiaTela : public ResumoDoDiaDados {
protected:
    void SetUp() override
    {
        ResumoDoDiaDados::SetUp();
        estado::sessao.V_OPERADOR = 5;
    }
    // Opens the screen as the given kind, runs `acao` on it while it is modal, and closes it. The
    // kind is set before `ShowModal` because it decides which controls are visible. An ASSERT that
    // fails inside `acao` leaves just that lambda, so the form is still cancelled and the test
    // does not hang.
    void Tela(std::function<void(TfrmSelecionaDataELoja&)> acao, const std::string& tipo = kResumoDoDiaTipo)
    {
        std::unique_ptr<TfrmSelecionaDataELoja> f(NovoForm<TfrmSelecionaDataELoja>(nullptr));
        f->vRelatorioCaixaTipo = tipo;
        // Registered before `ShowModal`, which blocks until the hook sets a modal result.
        // Capturing by reference is fine, as the hook runs before this method returns.
        ModalTeste::Registrar<TfrmSelecionaDataELoja>([&](TfrmSelecionaDataELoja& d) {
            acao(d);
            d.ModalResult(mrCancel);
        });
        f->ShowModal();
    }
    // Every preview hook of this program's other tests gone: each test here says what its previews do.
    ModalTeste::Escopo modais;
};

// Opens the screen three times: as the daily summary, as another kind of report, and with the
// station's store set to 02. The first pass also walks through the rules that tie the check boxes,
// store and operator controls together.
TEST_F(ResumoDoDiaTela, OpensOnTheWorkingDayWithTheStoreFreeOrKeptToTheStation)
{
    Tela([](TfrmSelecionaDataELoja& d) {
        EXPECT_EQ(d.Caption(), "Selecione a data e a loja");
        EXPECT_EQ(d.Data1->Text(), "14/03/2026");
        EXPECT_FALSE(d.Data1->Enabled());  // RelResumoDoDiaPermiteSelData is off
        EXPECT_EQ(d.RGLoja->ItemIndex(), 0);
        EXPECT_TRUE(d.RGLoja->Enabled());
        EXPECT_FALSE(d.ComboLOJA->Enabled());
        EXPECT_EQ(d.ComboLOJA->Items().Count(), 60);
        EXPECT_TRUE(d.cb_Imp80colTotal->Visible() && d.CbDetalharContasRecebidas->Visible());
        EXPECT_FALSE(d.cbOperador->Enabled());
        EXPECT_EQ(d.cbOperador->Items().Count(), 2);
        EXPECT_EQ(d.cbOperador->Items()[1], "6 - ANA");
        EXPECT_EQ(d.FrameTipoDocumento1->Codigos().size(), 6u);
        // Enabling rules.
        EXPECT_FALSE(d.cbSomenteComDesconto->Enabled());
        d.cb_Imp80colTotal->Checked(true);
        d.cbDetalheDasVendas->Checked(true);  // unticks the receipt and movement boxes
        EXPECT_FALSE(d.cb_Imp80colTotal->Checked());
        EXPECT_TRUE(d.cbSomenteComDesconto->Enabled());
        // Both boxes are ticked first, so the checks below can tell that a box is cleared as well
        // as disabled.
        d.cbSomenteComDesconto->Checked(true);
        d.CbDetalharContasRecebidas->Checked(true);
        d.cb_Imp80colTotal->Checked(true);
        EXPECT_FALSE(d.CbDetalharContasRecebidas->Enabled() || d.CbDetalharContasRecebidas->Checked());
        d.cbDetalheDasVendas->Checked(false);
        EXPECT_FALSE(d.cbSomenteComDesconto->Enabled() || d.cbSomenteComDesconto->Checked());
        d.RGLoja->ItemIndex(1);
        EXPECT_TRUE(d.ComboLOJA->Enabled());
        d.ComboLOJA->ItemIndex(1);
        d.rgOperador->ItemIndex(1);
        d.cbOperador->ItemIndex(1);
        // The choice holds codes, not captions: the second store gives "02", and "6 - ANA" gives
        // "6".
        const TResumoDoDiaEscolha e = d.Escolha();
        EXPECT_EQ(e.Loja, "02");
        EXPECT_EQ(e.Operador, "6");
        d.RGLoja->ItemIndex(0);
        // Going back to all stores drops the chosen one, so it cannot linger in a later choice.
        EXPECT_EQ(d.ComboLOJA->ItemIndex(), -1);
    });
    // Another kind: no operator, documents nor receipt option.
    Tela([](TfrmSelecionaDataELoja& d) {
        EXPECT_FALSE(d.cb_Imp80colTotal->Visible() || d.FrameTipoDocumento1->Visible() || d.pnlOperador->Visible());
    }, "RelatCaixa");
    Escrever({"insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')"});
    shell::vCfg_LOJA = "02";
    // Allows the date to be changed, which the first pass showed closed. It is a global and is
    // switched off again at the end.
    shell::vPar_RelResumoDoDiaPermiteSelData = true;
    Tela([](TfrmSelecionaDataELoja& d) {
        EXPECT_TRUE(d.Data1->Enabled());
        EXPECT_EQ(d.RGLoja->ItemIndex(), 1);
        EXPECT_FALSE(d.RGLoja->Enabled() || d.ComboLOJA->Enabled());
        EXPECT_EQ(d.Escolha().Loja, "02");
    });
    shell::vPar_RelResumoDoDiaPermiteSelData = false;
}

// Presses OK with one bad choice after another. Each is corrected before the next, so that the
// next message can show up: date, profile window, store, operator, document types. Nothing may be
// previewed or written to the port on the way.
TEST_F(ResumoDoDiaTela, BadChoicesKeepTheFocusAndProduceNothing)
{
    // Without this the date field is disabled and could neither be changed by a user nor take the
    // focus.
    shell::vPar_RelResumoDoDiaPermiteSelData = true;
    int previas = 0;
    // Counts previews and closes them, so an unexpected one shows up as a wrong count rather than
    // a window left waiting.
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& p) {
        ++previas;
        p.btnFechar->Click();
    });
    Tela([&](TfrmSelecionaDataELoja& d) {
        // 31 February does not exist, so the text cannot become a date.
        d.Data1->Text("31/02/2026");
        ModalTeste::Clicar(*d.btnOK);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_TRUE(d.Data1->Focused());
        // Three days before the working date of 14.03, one more than the "-JX" profile allows.
        d.Data1->Date(EncodeDate(2026, 3, 11));
        estado::empresa.vEmpresaIni = "-JX";
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, "Não é possivel emitir relatório com data inferior há dois dias!");
        EXPECT_TRUE(d.Data1->Focused());
        // This profile has no window, so the same 11.03 now passes and the store check is reached.
        estado::empresa.vEmpresaIni = "LOJ";
        d.RGLoja->ItemIndex(1);
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, "Você deve selecionar uma loja");
        d.RGLoja->ItemIndex(0);
        d.rgOperador->ItemIndex(1);
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, "Você deve selecionar um operador");
        EXPECT_TRUE(d.cbOperador->Focused());
        d.rgOperador->ItemIndex(0);
        // Ticks and unticks the type box, then clears the list entry by entry, so that no document
        // type is left chosen.
        d.FrameTipoDocumento1->cbTipos->Checked(true);
        d.FrameTipoDocumento1->cbTipos->Checked(false);
        for (int i = 0; i < d.FrameTipoDocumento1->lbxTiposDePagto->Count(); ++i)
            d.FrameTipoDocumento1->lbxTiposDePagto->Checked(i, false);
        d.cb_Imp80colTotal->Checked(true);
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, kResumoDoDiaSemFormas);
        EXPECT_TRUE(d.FrameTipoDocumento1->lbxTiposDePagto->Focused());
        // After a refusal the form and its OK button must be usable again, or the user could not
        // correct the choice.
        EXPECT_TRUE(d.btnOK->Enabled() && d.Enabled());
    });
    EXPECT_EQ(previas, 0);
    EXPECT_EQ(Ler(shell::vCfg_Porta_ImpressoraLocal), "<ausente>");
    shell::vPar_RelResumoDoDiaPermiteSelData = false;
}

// Presses OK twice on one open screen, first for the full summary and then for the movement one,
// and compares the page lists behind the two previews.
TEST_F(ResumoDoDiaTela, OkPreviewsTheFullAndTheMovementSummary)
{
    std::vector<std::vector<P>> paginas;
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& p) {
        // Copied while the preview is open, since the second OK gives the form a new page list.
        paginas.push_back(frmSelecionaDataELoja ? frmSelecionaDataELoja->vPaginas : std::vector<P>{});
        p.btnFechar->Click();
    });
    std::unique_ptr<TfrmSelecionaDataELoja> f(NovoForm<TfrmSelecionaDataELoja>(nullptr));
    // The preview hook reaches the form through this global pointer; `f` remains the owner.
    frmSelecionaDataELoja = f.get();
    f->vRelatorioCaixaTipo = kResumoDoDiaTipo;
    ModalTeste::Registrar<TfrmSelecionaDataELoja>([&](TfrmSelecionaDataELoja& d) {
        ModalTeste::Clicar(*d.btnOK);
        d.cb_ImpResumoMovimento->Checked(true);
        ModalTeste::Clicar(*d.btnOK);
        d.ModalResult(mrCancel);
    });
    f->ShowModal();
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].front(), P::VendedorDetalhe);
    EXPECT_EQ(paginas[1].front(), P::VendedorTotais);
    for (const auto& l : paginas) {
        EXPECT_NE(std::find(l.begin(), l.end(), P::Movimento), l.end());
        EXPECT_NE(std::find(l.begin(), l.end(), P::Saldo), l.end());
    }
    // CondPagto appears in the full summary because V1, V2 and E1 have a condition on this day.
    EXPECT_NE(std::find(paginas[0].begin(), paginas[0].end(), P::CondPagto), paginas[0].end());
    // `front()` is evaluated just when the check fails, so it is not called on an empty list.
    EXPECT_TRUE(gravador.Textos().empty()) << gravador.Textos().front();
}

} // namespace
