/*
 * Tests the search for purchase entries: the SQL for each filter, the helper functions for dates
 * and percentages, the listed values, the printing of a stored invoice XML and the export to a
 * spreadsheet. The fixture writes three entries with their payments, purchase order items and
 * invoices, and replaces the print function by one that records its arguments. Filter tests run
 * the statement themselves; form tests go through Form(), which makes the shared form on first
 * use. The export is checked by opening the produced package and reading its XML.
 */
#include "cadastros/ufrmPesquisaDePedidosDeEntrada.h"
#include "core/bibliotecaExcel.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>
#include <zip.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

const std::string kChave1 = "35260312345678000199550010000001231000001230";
const std::string kChave3 = "35260312345678000199550010000004561000004560";
// Uses kChave1, so it must stay below it: objects at namespace scope in one source are initialised
// in the order they are defined.
const std::string kXml = "<nfeProc><NFe><infNFe Id=\"NFe" + kChave1 +
                         "\"><ide><nNF>123</nNF></ide><emit><xNome>ACME</xNome></emit></infNFe></NFe></nfeProc>";

// One entry of a package; "" when missing.
std::string EntradaZip(const std::string& caminho, const std::string& nome)
{
    int erro = 0;
    zip_t* z = zip_open(caminho.c_str(), ZIP_RDONLY, &erro);
    if (!z)
        return "";
    std::string bytes;
    zip_stat_t st;
    // zip_stat returns 0 when the entry exists, and st.size is its unpacked size, so the buffer is
    // large enough for the whole text before zip_fread fills it.
    if (zip_stat(z, nome.c_str(), 0, &st) == 0)
        if (zip_file_t* f = zip_fopen(z, nome.c_str(), 0)) {
            bytes.resize(size_t(st.size));
            zip_fread(f, bytes.data(), st.size);
            zip_fclose(f);
        }
    // Closes the archive without writing anything back, which suits a package opened read-only.
    zip_discard(z);
    return bytes;
}

// Entries of 14.03.2026: 1 of 10.03 at store 01 from ACME (CFOP 1102, key, from purchase order 9 whose prices
// make the goods worth 99.00 against 100.00 net, 60.00 still to pay of 100.00), 2 of 12.03 at store 02 from
// "BETA 50% LTDA" (CFOP 2102, confirmed, typed elsewhere: "DIV", no key), 3 of 05.01 at store 01 (a key whose
// XML is not stored).
class PedidosDeEntrada : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        // Amounts are chosen to be worked out by hand. Entry 1 has 10 pieces at 10.00, and order 9
        // has the same 10 at 9.90, hence 100.00 against 99.00. Of its two instalments the one
        // without DTA_PAGTO, 60.00, is still open and the other, 40.00, is paid. Entry 2 is worth
        // 50 - 5 = 45. It was typed by user 7 but confirmed by user 5, so the two names cannot be
        // mixed up unnoticed.
        const std::string sqls[] = {
            "insert into USUARIO (CODIGO, NOME) values (5, 'ANA')",
            "insert into USUARIO (CODIGO, NOME) values (7, 'CIRO')",
            "insert into FORN01 (CODFORN, NOME) values ('000001', 'ACME')",
            "insert into FORN01 (CODFORN, NOME) values ('000002', 'BETA 50% LTDA')",
            "insert into PROD01 (CODPROD, DESCR) values ('00001', 'CANETA')",
            "insert into QTDA01 (CODPROD, NUMERO) values ('00001', '001')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, DTA_PROC, LOJA, CODFORN, OPERADOR, NF, BANCO, NFE_CHAVE, "
            "PEDIDOORIGEM, VL_FATU, DESCONTO, FRETE, ENCARGOS, VCOMISSAO) values ('0000000001', '2', '2026-03-10', "
            "'2026-03-09 10:00', '01', '000001', '5', '123', '1102', '" + kChave1 + "', '0000000009', 100, 0, 0, 0, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, DTA_PROC, LOJA, CODFORN, OPERADOR, NF, BANCO, NUMNOTA, VL_FATU, "
            "DESCONTO) values ('0000000002', '2', '2026-03-12', '2026-03-11 10:00', '02', '000002', '7', '77', '2102', "
            "'DIV', 50, 5)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, DTA_PROC, LOJA, CODFORN, OPERADOR, NF, NFE_CHAVE, VL_FATU) values "
            "('0000000003', '2', '2026-01-05', '2026-01-05 10:00', '01', '000001', '5', '456', '" + kChave3 + "', 10)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PEDIDOORIGEM) values "
            "('0000000001', '01', '2', '00001', '001', 10, 10, '0000000009')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('0000000009', '01', '9', '00001', '001', 10, 9.9)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, VL_DEVI) values ('0000000001', '001', '01', 60)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, VL_DEVI, DTA_PAGTO) values ('0000000001', '002', '01', 40, "
            "'2026-03-11')",
            "insert into PEDI01_CONF (PEDIDO, OPERACAO, DATA, COD_USR) values ('0000000002', 21, '2026-03-13 08:00', 5)",
            // Entry 3's document was cancelled: its XML is not the supplier's document in force.
            "insert into NOTA01 (PEDIDO, NUMERO, MODELO, CHAVE, MOTIVO, XMLDEST) values ('X0', '000456', '55', '" +
                kChave3 + "', 'CANCELADA', '<cancelada/>')",
            "insert into NOTA01 (PEDIDO, NUMERO, MODELO, CHAVE, XMLDEST) values ('X1', '000123', '55', '" + kChave1 +
                "', '" + kXml + "')",
        };
        for (const std::string& s : sqls)
            mestre->Escrever(s);
        // Records store and XML instead of printing, and reports success, so a test can count the
        // prints and compare what was sent.
        PesquisaDePedidosDeEntrada_ImprimirDanfe = [this](TForm*, const std::string& loja, const std::string& xml) {
            impressos.push_back(loja + "|" + xml);
            return true;
        };
    }
    void TearDown() override
    {
        delete frmPesquisaDePedidosDeEntrada;
        // The export test stores a lambda here that writes to one of its local variables; it must
        // not outlive that test.
        TAplicacaoPlanilha::AbrirArquivo = nullptr;
        ComOsMestres::TearDown();
    }

    // One month back from the fixed date, as the form proposes. Entry 3, of 05.01, lies outside
    // it, so it appears only where a case lifts the period.
    TPesquisaDePedidosDeEntradaFiltro Filtro() const
    {
        TPesquisaDePedidosDeEntradaFiltro f;
        f.Data1 = EncodeDate(2026, 2, 14);
        f.Data2 = EncodeDate(2026, 3, 14);
        f.Lojas = {"01"};
        return f;
    }
    // Returns the last digit of each order number, in query order: substr(9) turns 0000000002 into
    // 2. A failed opening is reported and gives an empty list.
    Lista Pedidos(const TPesquisaDePedidosDeEntradaFiltro& f)
    {
        core::TSqlParametros p;
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_TRUE(core::Sql_Abrir(q, PesquisaDePedidosDeEntrada_Sql(f, p), p, true));
        Lista r;
        for (; q.Active() && !q.Eof(); q.Next())
            r.push_back(q.FieldByName("PEDIDO").AsString().substr(9));
        return r;
    }
    // Later calls return the same form, so its list and current row can still be read after
    // ShowModal.
    TfrmPesquisaDePedidosDeEntrada& Form()
    {
        if (!frmPesquisaDePedidosDeEntrada)
            frmPesquisaDePedidosDeEntrada = NovoForm<TfrmPesquisaDePedidosDeEntrada>(nullptr);
        return *frmPesquisaDePedidosDeEntrada;
    }
    // Moves the list's cursor to the entry. Field reads, clicks and double clicks that follow act
    // on that row, so the result has to be checked first.
    bool Linha(TfrmPesquisaDePedidosDeEntrada& f, const std::string& pedido)
    {
        return f.cdsPedidos.Locate("PEDIDO", TValor(pedido));
    }

    Lista impressos;
    ModalTeste::Escopo escopo;
};

// An empty store list means all stores, and several CFOPs match if one of them does. Text with no
// option set searches the supplier's name: "AC" finds entry 1, while entry 3, also from ACME,
// stays out because of the period.
TEST_F(PedidosDeEntrada, FiltrosComValoresLigados)
{
    using F = TPesquisaDePedidosDeEntradaFiltro;
    // DTA_PROC carries a time, 10:00 on 09.03 for entry 1. Searching that day, or a period that
    // starts and ends on it, must still find the entry, so the comparison has to cover the whole
    // day and not just midnight.
    const struct { const char* caso; std::function<void(F&)> ajuste; Lista pedidos; } casos[] = {
        {"loja da estação e período", [](F&) {}, {"1"}},
        {"duas lojas, por data desc", [](F& f) { f.Lojas = {"01", "02"}; }, {"2", "1"}},
        {"todas as lojas", [](F& f) { f.Lojas.clear(); }, {"2", "1"}},
        // A document number or order number typed: the period is left out.
        {"pedido inteiro sem período", [](F& f) { f.Opcao = pePedido; f.Texto = "0000000003"; }, {"3"}},
        {"pedido como prefixo", [](F& f) { f.Opcao = pePedido; f.Texto = "000000000"; f.Lojas.clear(); },
         {"2", "1", "3"}},
        {"nota inteira", [](F& f) { f.Opcao = peNotaDocto; f.Texto = "456"; }, {"3"}},
        {"fornecedor como prefixo", [](F& f) { f.Texto = "AC"; }, {"1"}},
        // "%" and "_" typed are themselves, never wildcards.
        {"curinga digitado", [](F& f) { f.Texto = "BETA_50"; f.Lojas.clear(); }, {}},
        {"por cento digitado", [](F& f) { f.Texto = "BETA 50%"; f.Lojas.clear(); }, {"2"}},
        {"operador", [](F& f) { f.Opcao = peOperador; f.Texto = "CI"; f.Lojas.clear(); }, {"2"}},
        // The date searched is the column already: no period on top of it.
        {"data de movimento", [](F& f) { f.Opcao = peDataMov; f.Texto = "05/01/26"; }, {"3"}},
        {"data de emissão com o período da emissão",
         [](F& f) { f.Opcao = peDataEmissao; f.Texto = "09/03/26"; f.PorDataEmissao = true; }, {"1"}},
        {"período pela emissão", [](F& f) { f.PorDataEmissao = true; f.Data1 = f.Data2 = EncodeDate(2026, 3, 9); },
         {"1"}},
        {"sem filtro de data", [](F& f) { f.FiltroData = false; }, {"1", "3"}},
        {"sem os confirmados", [](F& f) { f.Lojas.clear(); f.NaoConsultarConfirmados = true; }, {"1"}},
        {"CFOP", [](F& f) { f.Lojas.clear(); f.Cfops = {"2102", "5102"}; }, {"2"}},
        // A code with a quote is a value, not SQL.
        {"CFOP com aspas", [](F& f) { f.Cfops = {"1' o"}; }, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        F f = Filtro();
        c.ajuste(f);
        EXPECT_EQ(Pedidos(f), c.pedidos);
    }
    // An entry taken over by another order is hidden when asked.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, PEDIDOORIGEM) values ('0000000050', '1', '0000000001')");
    // The new order names entry 1 as its PEDIDOORIGEM. The entry disappears only with the option
    // on; with it off the link changes nothing.
    F f = Filtro();
    f.OcultarPedImp = true;
    EXPECT_EQ(Pedidos(f), Lista{});
    f.OcultarPedImp = false;
    EXPECT_EQ(Pedidos(f), Lista{"1"});
}

// Needs neither database nor form: these functions work on their arguments alone.
TEST(PesquisaDePedidosDeEntrada_Valores, DiferencaDescontoEDestaque)
{
    double perc = -1;
    // (100 - 99) / 100 gives 1 %, which is highlighted, while 99.6 gives 0.4 %, which is not. A
    // purchase value of zero is not highlighted however large the percentage.
    ASSERT_TRUE(PesquisaDePedidosDeEntrada_PercDif(100, true, 99, perc));
    EXPECT_NEAR(perc, 1.0, 1e-9);
    EXPECT_TRUE(PesquisaDePedidosDeEntrada_Destacar(99, perc));
    ASSERT_TRUE(PesquisaDePedidosDeEntrada_PercDif(100, true, 99.6, perc));
    EXPECT_FALSE(PesquisaDePedidosDeEntrada_Destacar(99.6, perc));  // 0.4 %
    EXPECT_FALSE(PesquisaDePedidosDeEntrada_Destacar(0, 50));
    // Without a net value or a purchase order the column stays empty.
    EXPECT_FALSE(PesquisaDePedidosDeEntrada_PercDif(0, true, 10, perc));
    // The flag, not the value, tells that there is no purchase order. The result false means that
    // perc is not to be used.
    EXPECT_FALSE(PesquisaDePedidosDeEntrada_PercDif(100, false, 0, perc));
    EXPECT_DOUBLE_EQ(PesquisaDePedidosDeEntrada_DescontoPerc(5, 50), 10.0);
    // 1 / 3 is rounded to two decimals. In the next line a gross value of zero yields 0 instead of
    // a division by zero.
    EXPECT_DOUBLE_EQ(PesquisaDePedidosDeEntrada_DescontoPerc(1, 3), 33.33);
    EXPECT_DOUBLE_EQ(PesquisaDePedidosDeEntrada_DescontoPerc(5, 0), 0.0);
    TDateTime d = 0;
    EXPECT_TRUE(PesquisaDePedidosDeEntrada_Data("05/03/26", d));
    EXPECT_EQ(d, EncodeDate(2026, 3, 5));
    // A day that does not exist, an incomplete date, letters and an empty text are all refused.
    // Accepted dates are day/month/year with a two-digit year, 26 meaning 2026.
    for (const char* t : {"31/02/26", "5/3", "ab/cd/ef", ""})
        EXPECT_FALSE(PesquisaDePedidosDeEntrada_Data(t, d)) << t;
    TPesquisaDePedidosDeEntradaFiltro f;
    f.Opcao = peDataMov;
    f.Texto = "31/02/26";
    EXPECT_EQ(PesquisaDePedidosDeEntrada_Validar(f), "'31/02/26' não é uma data válida !");
    // Eight characters are exactly dd/mm/yy; the form uses this as the limit of its edit.
    EXPECT_EQ(PesquisaDePedidosDeEntrada_Tamanho(peDataEmissao), 8);
    EXPECT_EQ(PesquisaDePedidosDeEntrada_Tamanho(peOperador), 35);
}

TEST_F(PedidosDeEntrada, ListaComValoresDoPedidoDeCompraEPagamentos)
{
    auto& f = Form();
    EXPECT_TRUE(f.cdsPedidos.IsEmpty());  // the creation's search finds nothing and says nothing
    EXPECT_TRUE(gravador.Textos().empty());
    f.Show();
    EXPECT_EQ(f.lbllojas->Caption(), "LOJA = '01'");
    EXPECT_EQ(f.pData1->Date(), EncodeDate(2026, 2, 14));
    // Clears the store filter that Show had set to the station's store, so that entry 2 of store
    // 02 is listed as well.
    f.btnFiltroLojaApagarClick(nullptr);
    ASSERT_TRUE(f.Pesquisar());
    ASSERT_TRUE(Linha(f, "0000000001"));
    // Reads from the current row, so its results change with every call of Linha.
    auto v = [&](const char* c) { return f.cdsPedidos.FieldByName(c).AsFloat(); };
    EXPECT_DOUBLE_EQ(v("LIQUIDO"), 100);
    EXPECT_DOUBLE_EQ(v("ARECEBER"), 60);
    EXPECT_DOUBLE_EQ(v("RECEBIDO"), 40);
    EXPECT_NEAR(v("VALORT9"), 99, 1e-9);
    EXPECT_NEAR(v("PERCDIFT9"), 1, 1e-9);
    ASSERT_TRUE(Linha(f, "0000000002"));
    // Entry 2 came from no purchase order: its comparison columns must be null, since a zero would
    // read as a real value or as no difference.
    EXPECT_TRUE(f.cdsPedidos.FieldByName("VALORT9").IsNull());
    EXPECT_TRUE(f.cdsPedidos.FieldByName("PERCDIFT9").IsNull());
    EXPECT_DOUBLE_EQ(v("LIQUIDO"), 45);
    EXPECT_DOUBLE_EQ(v("lkDescontoPerc"), 10);
    EXPECT_EQ(f.cdsPedidos.FieldByName("LKCONF_USUARIONOME").AsString(), "ANA");
    // The sum of the net values, 100 + 45, and not of the amounts before discount, which would be
    // 150.
    EXPECT_EQ(f.TotalBruto->Caption(), "145,00");
    // Only the open instalment of entry 1; entry 2 has no instalments.
    EXPECT_EQ(f.TotalRestante->Caption(), "60,00");
    // A date that is none is refused before the search.
    f.cbxOpcoes->ItemIndex(peDataMov);
    // The handler is called by hand so that the edit takes the length limit of the new option.
    f.cbxOpcoesChange(nullptr);
    EXPECT_EQ(f.Procura->MaxLength(), 8);
    f.Procura->Text("31/02/26");
    EXPECT_FALSE(f.Pesquisar());
    EXPECT_EQ(gravador.Ultima().texto, "'31/02/26' não é uma data válida !");
    EXPECT_EQ(f.cdsPedidos.RecordCount(), 2);  // the list as it was
    f.Close();
}

TEST_F(PedidosDeEntrada, DanfeBuscaOXmlUmaVezEInterrogacaoNaoBuscaDeNovo)
{
    auto& f = Form();
    f.Show();
    f.btnFiltroLojaApagarClick(nullptr);
    // Without the period all three entries are listed, including entry 3 of January.
    f.cbFiltroData->Checked(false);
    ASSERT_TRUE(f.Pesquisar());
    // Clicks the first grid column, where the invoice icon acts, after making the entry the
    // current row.
    auto clicar = [&](const std::string& pedido) {
        EXPECT_TRUE(Linha(f, pedido));
        f.DBGrid1CellClick(f.DBGrid1->Columns().Items(0));
    };
    // Text of the message strip, or "" while it is hidden, so that one comparison covers both the
    // wording and the absence of a message.
    auto faixa = [&] {
        return f.vMsgScreenDialogs->pnlMsgScreen->Visible() ? f.vMsgScreenDialogs->lbllMsgScreen->Caption() : "";
    };

    ASSERT_TRUE(Linha(f, "0000000001"));
    // Verificar stands for a row whose XML has not been looked for yet. The click fetches and
    // prints it, and the icon then changes to Imprimir.
    EXPECT_EQ(PesquisaDePedidosDeEntrada_Icone(f.cdsPedidos), TDanfeIcone::Verificar);
    clicar("0000000001");
    EXPECT_EQ(impressos, Lista{"01|" + kXml});
    EXPECT_EQ(PesquisaDePedidosDeEntrada_Icone(f.cdsPedidos), TDanfeIcone::Imprimir);
    // Printed again from the list: the stored row is no longer needed.
    mestre->Escrever("delete from NOTA01");
    // With the table empty, a second print can only come from the XML kept in the list's row.
    clicar("0000000001");
    EXPECT_EQ(impressos.size(), 2u);

    clicar("0000000002");  // no access key
    EXPECT_EQ(faixa(), "Essa \"entrada\" não possui Chave.");
    // The "?" in XMLDEST records that the search was made without success, which is different from
    // an empty field that was never tried. The icon turns inactive accordingly.
    EXPECT_EQ(f.cdsPedidos.FieldByName("XMLDEST").AsString(), "?");
    EXPECT_EQ(PesquisaDePedidosDeEntrada_Icone(f.cdsPedidos), TDanfeIcone::Inativo);

    clicar("0000000003");  // a key whose only XML is of a cancelled document
    EXPECT_EQ(faixa(), "\"XML\" da nota fiscal não está disponível para impressão");
    // Marked "?": stored afterwards, it is not fetched again while the list is open.
    mestre->Escrever("update NOTA01 set MOTIVO = null where PEDIDO = 'X0'");
    clicar("0000000003");
    // The second click on a row marked "?" is silent: no message and no further print.
    EXPECT_EQ(faixa(), "");
    EXPECT_EQ(impressos.size(), 2u);
    f.Close();
}

TEST_F(PedidosDeEntrada, EscolhaRecusaDivEExportaAPlanilha)
{
    std::string arquivo;
    // Takes the path of the finished workbook instead of opening it, and answers true as if it had
    // been opened. The comma expression assigns first and then returns true.
    TAplicacaoPlanilha::AbrirArquivo = [&](const std::string& a) { return arquivo = a, true; };
    std::string escolhido;
    ModalTeste::Registrar<TfrmPesquisaDePedidosDeEntrada>([&](TfrmPesquisaDePedidosDeEntrada& f) {
        ModalTeste::Clicar(*f.btnExportarExcel);  // nothing listed yet
        EXPECT_EQ(gravador.Ultima().texto, "Não existem informações para \"Exportar p/ Excel\"!");
        f.btnFiltroLojaApagarClick(nullptr);
        ASSERT_TRUE(f.Pesquisar());
        ModalTeste::Clicar(*f.btnExportarExcel);
        EXPECT_EQ(f.cdsPedidos.FieldByName("NUMNOTA").DisplayLabel(), "NUMNOTA");
        // NUMNOTA is "DIV" in this entry, which was typed on another screen. It may be listed but
        // not chosen, so ModalResult stays mrNone and the form remains open for the next double
        // click.
        ASSERT_TRUE(Linha(f, "0000000002"));
        f.DBGrid1DblClick(f.DBGrid1);
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(gravador.Ultima().texto, "Verifique em qual tela foi digitado essa entrada!");
        ASSERT_TRUE(Linha(f, "0000000001"));
        f.DBGrid1DblClick(f.DBGrid1);
    });
    ASSERT_EQ(Form().ShowModal(), mrOk);
    EXPECT_EQ(Form().cdsPedidos.FieldByName("PEDIDO").AsString(), "0000000001");

    // Stops here if the export never handed over a path, since the checks below would have no
    // package to read.
    ASSERT_FALSE(arquivo.empty());
    // An .xlsx file is a zip package: the sheet's XML holds rows and cells, while the texts are
    // looked up in the shared strings.
    const std::string folha = EntradaZip(arquivo, "xl/worksheets/sheet1.xml");
    const std::string textos = EntradaZip(arquivo, "xl/sharedStrings.xml");
    EXPECT_NE(folha.find("r=\"A1\""), std::string::npos);
    EXPECT_EQ(folha.find("<row r=\"2\""), std::string::npos);  // the grid starts at row 3
    EXPECT_NE(folha.find("<row r=\"3\""), std::string::npos);
    // Row 3 is the header and rows 4 and 5 are the entries, so a missing entry would leave no row
    // 5.
    EXPECT_NE(folha.find("<row r=\"5\""), std::string::npos);  // header and the two entries
    for (const char* t : {"Entrada de produtos", "Fornecedor", "0000000001", "BETA 50% LTDA"})
        EXPECT_NE(textos.find(t), std::string::npos) << t;
}

} // namespace
