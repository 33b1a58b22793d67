// The full-page order report: its header texts, item order and environment captions, totals block and
// installments, and the report itself written to PDF and read back.
#include "encomendas/uEncomendasJuxImpressao.h"
#include "encomendas/uEncomendasJuxRelatorioDados.h"
#include "encomendas/uFrmFecharEncomendasJux_Relatorio.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

using namespace encomendas;

namespace uEncomendasJuxRelatorio_teste {

// Follows an order from its data to the printed page. The first tests feed the header, totals and
// item functions with values built in memory. The RelatorioDoPedido fixture then stores an order
// in the demo database, and its tests load the print datasets through ImpressaoCds_Preencher or
// ImpressaoCds_Abrir before Ler turns them into a TRelatorioEncomenda. Pdf loads that into the
// report form, exports it and reads the file back as text. The datasets have to be filled before
// Ler is called, since it reads whatever they hold at that moment.
TEST(RelatorioEncomenda, TextosDoCabecalho)
{
    // An empty part must take its separator along. Without a postal code there is no " - ", and
    // without a city the state follows a space instead of a hyphen: "CENTRO - 01.002-000 SP".
    const struct {
        const char *ende, *bairro, *cep, *cidade, *uf, *esperado;
    } casos[] = {
        {"RUA DIREITA, 50", "SÉ", "01002000", "SÃO PAULO", "SP", "RUA DIREITA, 50 SÉ - 01.002-000 SÃO PAULO-SP"},
        {"RUA A", "", "", "CAMPINAS", "SP", "RUA A CAMPINAS-SP"},
        {"", "CENTRO", "01002000", "", "SP", "CENTRO - 01.002-000 SP"},
        {"", "", "", "", "", ""},
    };
    for (const auto& c : casos) {
        TRelatorioCabecalho cab;
        // The setter takes the state before the city, the opposite of the table's column order.
        cab.setCdsPedi01_Clie01End(c.ende, c.bairro, c.cep, c.uf, c.cidade);
        // The composed address is checked only after Calcular, so the setters have to come first.
        cab.Calcular();
        EXPECT_EQ(cab.lkClie01_Endereco, c.esperado) << c.esperado;
    }
    TRelatorioCabecalho cab;
    // Fourteen digits are formatted as a CNPJ; the eleven digits further down come out as a CPF.
    cab.setCdsPedi01_Clie01("000003", "  JOSÉ ANTÔNIO  ", "11444777000161");
    cab.setCdsPedi01_Vendedor("0001", "CARLA");
    cab.setCdsPedi01_Condicao("01", "A VISTA");
    cab.Calcular();
    EXPECT_EQ(cab.Clie01_Nome, "JOSÉ ANTÔNIO") << "printed trimmed";
    EXPECT_EQ(cab.Clie01_CnpjCpf, "11.444.777/0001-61");
    EXPECT_EQ(cab.lkClie01_Telefones, "") << "no phone, no text";
    EXPECT_EQ(cab.lkVend01_Vendedor, "0001 - CARLA");
    EXPECT_EQ(cab.lkCond01_Condicao, "01 - A VISTA");
    // No second Calcular follows: the formatted document number is ready as soon as the setter
    // returns.
    cab.setCdsPedi01_Clie01("000002", "MARIA", "12345678909");
    EXPECT_EQ(cab.Clie01_CnpjCpf, "123.456.789-09");
}

// The item sums are fixed at 40,00 gross and 3,02 discount, so the gross passed in should be their
// difference, 36,98, for the printed block to add up. The net total is worked out here because no
// Calcular is run.
TRelatorioEncomenda Pedido(Currency pBruto, Currency pDesconto)
{
    TRelatorioEncomenda d;
    d.Cabecalho.Bruto = pBruto;
    d.Cabecalho.Desconto = pDesconto;
    d.Cabecalho.TotalLiquido = pBruto - pDesconto;
    d.SomaBrutoTotal = Currency::DeDouble(40);
    d.SomaDescTotal = Currency::DeDouble(3.02);
    return d;
}

// Joining the rows into one text lets a single comparison cover which rows exist, their order,
// their labels and their formatted amounts.
std::string Rotulos(const std::vector<TRelatorioTotal>& t)
{
    std::string r;
    for (const TRelatorioTotal& l : t)
        r += l.Rotulo + "=" + l.Valor + ";";
    return r;
}

// Traced for the full block: 40,00 - 3,02 = 36,98 after the item discounts, then 36,98 - 2,00 =
// 34,98 after the order's discount.
TEST(RelatorioEncomenda, LinhasDosTotais)
{
    const Currency bruto = Currency::DeDouble(36.98), dois = Currency::DeDouble(2);
    TRelatorioOpcoes normal, liquido, noItem;
    liquido.PrecoLiquido = true;
    // With discounts given on the items, the last two rows depend on the order's own discount:
    // zero drops them, 2,00 brings them back.
    noItem.DescontoNoItem = true;
    const struct {
        const char* caso;
        TRelatorioOpcoes opcoes;
        Currency desconto;
        const char* esperado;
    } casos[] = {
        {"every row", normal, dois,
         "TOTAL BRUTO        :=40,00;DESCONTO PRODUTO   :=3,02;TOTAL              :=36,98;"
         "DESCONTO           :=2,00;TOTAL DO ORCAMENTO :=34,98;"},
        {"net prices hide the item rows", liquido, dois,
         "TOTAL              :=36,98;DESCONTO           :=2,00;TOTAL DO ORCAMENTO :=34,98;"},
        {"item discounts, no order discount", noItem, Currency(),
         "TOTAL BRUTO        :=40,00;DESCONTO PRODUTO   :=3,02;TOTAL              :=36,98;"},
        {"item discounts and an order discount", noItem, dois,
         "TOTAL BRUTO        :=40,00;DESCONTO PRODUTO   :=3,02;TOTAL              :=36,98;"
         "DESCONTO           :=2,00;TOTAL DO ORCAMENTO :=34,98;"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Rotulos(RelatorioEncomenda_Totais(Pedido(bruto, c.desconto), c.opcoes)), c.esperado) << c.caso;
}

// Print items as the closing screen leaves them: out of order, two environments.
class ItensDoRelatorio : public testing::Test {
protected:
    void SetUp() override
    {
        movi.CriarComCampos({{"Pedido", ftString, 10}, {"Ambiente", ftString, 60}, {"CodProd", ftString, 5},
                             {"Numero", ftString, 3}, {"lkProd01_Descr", ftString, 200}, {"lkProd01_Un", ftString, 1},
                             {"Qtdade", ftFloat}, {"Preco", ftCurrency}, {"Preco_Bruto", ftCurrency}});
        movi.Open();
        // The rows go in sorted neither by code nor by environment, so both orders tested below
        // have to move them: 10, 20, 30 by code, and COZINHA 30 before SALA 10 and 20 by
        // environment.
        for (const auto& [amb, cod, qt, preco, bruto] :
             std::initializer_list<std::tuple<const char*, const char*, double, double, double>>{
                 {"SALA", "00020", 1, 10, 10}, {"COZINHA", "00030", 3, 3.33, 3.339}, {"SALA", "00010", 2, 5, 6}})
        {
            movi.Append();
            movi.FieldByName("Pedido").AsString("01E0000009");
            movi.FieldByName("Ambiente").AsString(amb);
            movi.FieldByName("CodProd").AsString(cod);
            movi.FieldByName("Numero").AsString("001");
            movi.FieldByName("lkProd01_Un").AsString("1");
            movi.FieldByName("Qtdade").AsFloat(qt);
            movi.FieldByName("Preco").AsCurrency(Currency::DeDouble(preco));
            movi.FieldByName("Preco_Bruto").AsCurrency(Currency::DeDouble(bruto));
            movi.Post();
        }
    }
    std::string Codigos(const std::vector<TRelatorioItem>& itens)
    {
        // The printed code is the product followed by the number, so 00010 with 001 reads
        // 00010001.
        std::string r;
        for (const TRelatorioItem& i : itens)
            r += i.lkCodigo + " ";
        return r;
    }
    TVirtualTable movi;
};

TEST_F(ItensDoRelatorio, OrdemTotaisEAmbientes)
{
    // Stands in for the unit lookup: it knows only "1" and gives an empty text for anything else.
    const auto un = [](const std::string& u) { return u == "1" ? std::string("UNIDADE") : std::string(); };
    // The second argument picks the order: false sorts by code alone, true by environment and then
    // by code within it.
    const std::vector<TRelatorioItem> porCodigo = RelatorioEncomenda_Itens(movi, false, un, {});
    EXPECT_EQ(Codigos(porCodigo), "00010001 00020001 00030001 ");
    EXPECT_EQ(porCodigo[0].lkProd01Un, "UNIDADE");
    // 3 x 3,339 = 10,017 and 3 x 3,33 = 9,99: both totals by the store's two-decimal rule, the discount their
    // difference.
    const bool regra = core::vArredondarMultiplicacao;
    // Rounding takes 10,017 to 10,02 and cutting takes it to 10,01. The net total is 9,99 either
    // way, so only the gross and the discount change: 0,03 or 0,02.
    for (const auto& [arredondar, bruto, desconto] :
         std::initializer_list<std::tuple<bool, double, double>>{{true, 10.02, 0.03}, {false, 10.01, 0.02}}) {
        // The totals are worked out while the items are read, so the switch has to be set before
        // the call. Index 2 is product 00030, the last one by code.
        core::vArredondarMultiplicacao = arredondar;
        const TRelatorioItem i = RelatorioEncomenda_Itens(movi, false, un, {})[2];
        EXPECT_EQ(i.Preco_BrutoTotal, Currency::DeDouble(bruto)) << arredondar;
        EXPECT_EQ(i.PrecoTotal, Currency::DeDouble(9.99)) << arredondar;
        EXPECT_EQ(i.DescTotal, Currency::DeDouble(desconto)) << arredondar;
    }
    // The switch is global and outlives this test; leaving it changed would alter the totals
    // computed by tests that run later.
    core::vArredondarMultiplicacao = regra;

    const std::vector<TRelatorioItem> porAmbiente = RelatorioEncomenda_Itens(movi, true, un, {});
    EXPECT_EQ(Codigos(porAmbiente), "00030001 00010001 00020001 ");
    TRelatorioOpcoes qov;
    // Both options must be on for a caption to print; the two checks at the end turn them off one
    // at a time.
    qov.SepararAmbientes = qov.AmbientePorEmpresa = true;
    std::string legendas;
    // A dash marks an item without a caption. Item 0 opens COZINHA, item 1 opens SALA, and item 2
    // has the same environment as the one before it.
    for (size_t i = 0; i < porAmbiente.size(); ++i)
        legendas += RelatorioEncomenda_MostrarAmbiente(porAmbiente, i, qov) ? porAmbiente[i].Ambiente + " " : "- ";
    EXPECT_EQ(legendas, "COZINHA SALA - ") << "one caption above the first item of each environment";
    TRelatorioOpcoes outra = qov;
    outra.AmbientePorEmpresa = false;
    EXPECT_FALSE(RelatorioEncomenda_MostrarAmbiente(porAmbiente, 0, outra));
    TRelatorioOpcoes semSeparar = qov;
    semSeparar.SepararAmbientes = false;
    EXPECT_FALSE(RelatorioEncomenda_MostrarAmbiente(porAmbiente, 0, semSeparar));
}

// Order 01E0000007 of JOSÉ on the demo: two coffees at 18,49 (gross 20,00), discount 2,00 and freight 3,00, stored
// as the save stores them (discount - freight), and two installments.
class RelatorioDoPedido : public ComOsMestresDaDemo {
protected:
    // The order is written straight into the tables, without the save routine, so these rows must
    // keep the form that the print datasets expect to read.
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        dm.reset(NovoForm<shell::TDmPedido>(nullptr));
        // The global only borrows the module; the fixture's unique_ptr owns it, which is why
        // TearDown has to undo this link.
        shell::DmPedido = dm.get();
        // Printed at the foot of the report as "Operador: ANA CAIXA".
        shell::vNomeUsr = "ANA CAIXA";
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, CPF, LOJA, CODFORN, VENDEDOR, CONDICAO, TPG, BRUTO, "
                         "DESCONTO, FRETE, OBSP1) values ('01E0000007', 'B', '2026-03-14', '10:15', '01', '000003', "
                         "'0001', '01', '1', 40.00, -1.00, 3.00, 'ENTREGAR APOS AS 14H')");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, "
                         "PRECO_BRUTO) values ('01E0000007', '01', 'B', 1, '00003', '001', '2026-03-14', 2, 18.49, "
                         "20.00)");
    }
    void TearDown() override
    {
        // The global is cleared before the module is destroyed, so it does not point at a deleted
        // object in between.
        shell::DmPedido = nullptr;
        dm.reset();
        ComOsMestresDaDemo::TearDown();
    }
    // Kept out of SetUp so that a test can also print an order without installments. It must run
    // before Ler for the rows to be found.
    void Parcelas()
    {
        // The last digit of the installment number chooses the due date: 001 falls on 14/04 and
        // 002 on 15/04.
        for (const char* p : {"001", "002"})
            mestre->Escrever(std::string("insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DTA_VENCI, VL_DEVI) "
                                         "values ('01E0000007', '") +
                             p + "', '01', '1', '2026-04-1" + (p[2] == '1' ? "4" : "5") + "', 17.49)");
    }
    // Reads the fixture's two datasets as they stand, so a test chooses between first print and
    // reprint by how it fills them beforehand.
    TRelatorioEncomenda Ler(const TRelatorioOpcoes& o = {})
    {
        return RelatorioEncomenda_Ler(shell::DMMaster->Consulta, dm->cdsPedi01, dm->cdsMovi01, o, {}, {});
    }
    // The report written to a PDF file and read back.
    std::string Pdf(const TRelatorioEncomenda& d, const TRelatorioOpcoes& o, std::string* pLinhas = nullptr)
    {
        const std::string arquivo = Temporaria() + "/orcamento.pdf";
        std::unique_ptr<TFrmFecharEncomendasJux_Relatorio> f(NovoForm<TFrmFecharEncomendasJux_Relatorio>(nullptr));
        f->Carregar(d, o);
        f->QuickRep1->ExportToPDF(arquivo);
        // The two texts serve different checks. The PDF's text puts pieces on separate lines,
        // while the document's text keeps what was printed side by side on one line. It is taken
        // after the export.
        if (pLinhas)
            *pLinhas = f->QuickRep1->Documento().Texto();
        const LeitorPdf pdf(arquivo);
        EXPECT_TRUE(pdf.Valido());
        return pdf.Texto();
    }
    std::unique_ptr<shell::TDmPedido> dm;
};

// The first print is given a discount of 2,00 directly; the reprint finds -1,00 in the database
// with a freight of 3,00 and has to get back to -1,00 + 3,00 = 2,00. Both must then print the same
// block.
TEST_F(RelatorioDoPedido, ImpressaoEReimpressaoTotalizamIgualSemOFrete)
{
    TImpressaoTela t;
    t.Pedido = "01E0000007";
    t.Data = shell::vDataHoje;
    t.Hora = "10:15";
    t.CodForn = "000003";
    t.Nome = "JOSÉ ANTÔNIO ARAÚJO";
    t.Bruto = Currency::DeDouble(40);
    t.Desconto = Currency::DeDouble(2);
    t.Frete = Currency::DeDouble(3);
    // The same sale as the stored MOVI01 row, 2 pieces at 18,49 with a gross price of 20,00; if
    // one is changed without the other, the comparison loses its meaning.
    vendas::TCupomLinha l;
    l.Codigo = "00003001";
    l.Qtdade = Currency::DeDouble(2);
    l.Preco = Currency::DeDouble(18.49);
    l.Venda = Currency::DeDouble(20);
    ImpressaoCds_Preencher(t, {l}, dm->cdsPedi01, dm->cdsMovi01);
    // Read out before ImpressaoCds_Abrir, because both ways of filling use the same two datasets.
    const TRelatorioEncomenda primeira = Ler();
    ASSERT_TRUE(ImpressaoCds_Abrir(shell::DMMaster->Consulta, "01E0000007", dm->cdsPedi01, dm->cdsMovi01));
    const TRelatorioEncomenda reimpressao = Ler();
    // From the item, 2 x 20,00 = 40,00 and 2 x (20,00 - 18,49) = 3,02. The TOTAL row shows the
    // header's gross of 40,00 here, and 40,00 - 2,00 gives 38,00.
    const std::string esperado = "TOTAL BRUTO        :=40,00;DESCONTO PRODUTO   :=3,02;TOTAL              :=40,00;"
                                 "DESCONTO           :=2,00;TOTAL DO ORCAMENTO :=38,00;";
    EXPECT_EQ(Rotulos(RelatorioEncomenda_Totais(primeira, {})), esperado) << "the freight stays out";
    EXPECT_EQ(Rotulos(RelatorioEncomenda_Totais(reimpressao, {})), esperado) << "a reprint totals as the first print";
    EXPECT_EQ(reimpressao.Cabecalho.lkClie01_Endereco, "AVENIDA IPIRANGA, 200 REPÚBLICA - 01.003-000 São Paulo-SP");
}

// Covers the complete page with default options: header, remark, totals, installments, item
// amounts and the signature captions.
TEST_F(RelatorioDoPedido, PdfComTotaisEParcelas)
{
    Parcelas();
    ASSERT_TRUE(ImpressaoCds_Abrir(shell::DMMaster->Consulta, "01E0000007", dm->cdsPedi01, dm->cdsMovi01));
    const TRelatorioEncomenda d = Ler();
    // Stops the test here if the installments did not arrive, since the expected texts below
    // depend on both.
    ASSERT_EQ(d.Parcelas.size(), 2u);
    std::string linhas;
    const std::string texto = Pdf(d, {}, &linhas);
    // In the PDF's text the installments come out column by column: two dates, two amounts, two
    // documents. That order cannot show which amount belongs to which date, hence the separate
    // check on printed lines.
    for (const char* parte :
         {"ORÇAMENTO: \n01E0000007\n", "DATA:\n14/03/2026\n10:15\n", "CLIENTE: \nJOSÉ ANTÔNIO ARAÚJO\n",
          "ENTREGAR APOS AS 14H", "TOTAL BRUTO        :\n40,00\n", "DESCONTO PRODUTO   :\n3,02\n",
          "TOTAL              :\n40,00\n", "DESCONTO           :\n2,00\n", "TOTAL DO ORCAMENTO :\n38,00\n",
          "NAO E VALIDO COMO DOCUMENTO FISCAL", "RECEBIMENTO", "14/04/2026\n15/04/2026\n17,49\n17,49\nDINHEIRO\nDINHEIRO",
          "00003001", "20,00", "3,02", "36,98", "Operador: ANA CAIXA", "Conferente", "Cliente", "Gerente"})
        EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
    EXPECT_EQ(texto.find("Resp.técnico:"), std::string::npos) << "only for the company that keeps it";
    // Each installment on its own printed line: date, amount, document.
    for (const char* linha : {"14/04/2026", "15/04/2026"}) {
        const size_t p = linhas.find(linha);
        ASSERT_NE(p, std::string::npos) << linhas;
        // Cut at the line end, so the amount and document of the next installment cannot satisfy
        // the check for this one.
        const std::string resto = linhas.substr(p, linhas.find("\r\n", p) - p);
        EXPECT_NE(resto.find("17,49"), std::string::npos) << resto;
        EXPECT_NE(resto.find("DINHEIRO"), std::string::npos) << resto;
    }
}

// Without installments the receipt section still prints its title and column headings, only with
// no rows under them.
TEST_F(RelatorioDoPedido, SemParcelasEComPrecoLiquido)
{
    ASSERT_TRUE(ImpressaoCds_Abrir(shell::DMMaster->Consulta, "01E0000007", dm->cdsPedi01, dm->cdsMovi01));
    TRelatorioOpcoes liquido;
    // The same options go to the reading and to the printing. Net prices must remove the gross
    // row, the product discount row and the "Desc." heading together.
    liquido.PrecoLiquido = true;
    liquido.RespTecnico = true;
    const TRelatorioEncomenda d = Ler(liquido);
    EXPECT_TRUE(d.Parcelas.empty());
    std::string linhas;
    const std::string texto = Pdf(d, liquido, &linhas);
    EXPECT_NE(texto.find("RECEBIMENTO"), std::string::npos);
    EXPECT_NE(texto.find("VENCIMENTO\nVALOR\nDOCUMENTO\n"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("14/04/2026"), std::string::npos);
    EXPECT_EQ(texto.find("TOTAL BRUTO"), std::string::npos);
    EXPECT_EQ(texto.find("DESCONTO PRODUTO"), std::string::npos);
    EXPECT_EQ(texto.find("Desc."), std::string::npos);
    EXPECT_NE(texto.find("Resp.técnico:"), std::string::npos);
    // The unit column shows the net price, the item prints no discount.
    const size_t item = linhas.find("00003001");
    ASSERT_NE(item, std::string::npos);
    // Limited to the item's own printed line, because the amounts looked for could also appear
    // elsewhere on the page.
    const std::string linha = linhas.substr(item, linhas.find("\r\n", item) - item);
    EXPECT_NE(linha.find("18,49"), std::string::npos) << linha;
    EXPECT_EQ(linha.find("20,00"), std::string::npos) << linha;
    EXPECT_EQ(linha.find("3,02"), std::string::npos) << linha;
}

// Items of one environment with environments separated, for a company that captions them: one caption, above the
// first item only; photos off move the code and description into the photo column.
TEST_F(RelatorioDoPedido, UmaLegendaDeAmbiente)
{
    // Built by hand, without the database, so both items surely share one environment.
    TRelatorioEncomenda d;
    d.Cabecalho.Pedido = "01E0000007";
    for (const char* cod : {"00003", "00004"}) {
        TRelatorioItem i;
        i.Ambiente = "SALA DE JANTAR";
        i.CodProd = cod;
        i.Numero = "001";
        i.lkProd01_Descr = std::string("PRODUTO ") + cod;
        i.Qtdade = 1;
        i.Preco = i.Preco_Bruto = Currency::DeDouble(10);
        // Calcular must run after the fields are set and before the item is copied into the list;
        // the printed code 00003001 is looked for below.
        i.Calcular();
        d.Itens.push_back(i);
    }
    TRelatorioOpcoes qov;
    qov.SepararAmbientes = qov.AmbientePorEmpresa = qov.RespTecnico = true;
    const std::string texto = Pdf(d, qov);
    size_t n = 0;
    // Searching again from p + 1 counts the occurrences, so a caption repeated above the second
    // item would give 2.
    for (size_t p = texto.find("SALA DE JANTAR\n"); p != std::string::npos; p = texto.find("SALA DE JANTAR\n", p + 1))
        ++n;
    EXPECT_EQ(n, 1u) << texto;
    EXPECT_LT(texto.find("SALA DE JANTAR\n"), texto.find("00003001")) << texto;
    // The second item has no caption of its own but must still be printed.
    EXPECT_NE(texto.find("00004001"), std::string::npos) << texto;
}

} // namespace uEncomendasJuxRelatorio_teste
