// The printouts of an order on the demo database: the print data read back, the ticket as the printers receive it,
// and the kitchen jobs as the print-queue agent finds them.
#include "encomendas/uEncomendasJuxImpressao.h"
#include "core/bibliotecaRelatorios.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/ReciboDeTeste.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>

using namespace encomendas;

namespace uEncomendasJuxImpressao_teste {

// Checks the printouts of an order from stored rows down to the bytes a printer gets. One fixture
// writes an order with three items, loads it into the data module's two datasets and builds the
// ticket lines from them; its tests compare those lines or send them to an emulated printer, a PDF
// or a text port. The other fixture starts from rows made by hand, groups them into kitchen jobs
// and looks at the files left in the agent's folder. Printer, profile and layout choices are
// global settings, so a test sets them before it builds or prints the lines they affect.
Currency M(const char* texto) { return Currency::Ler(texto); }
std::string B(int n) { return std::string(size_t(n), ' '); }

// Maps the Windows path to its real place on disk first. A file that cannot be opened gives a
// marker text instead of an empty string, so a test can tell an absent file from an empty one.
std::string LerArquivo(const std::string& windows)
{
    QFile f(QString::fromStdString(CaminhoReal(windows)));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<ausente>";
}

// Order 01E0000001 of MARIA (000002) by seller 0001, condition 01, cash: a shirt at 27,50 of 29,90 (two), a coffee
// and a sugar given away; gross 73,49, discount 10,00 and freight 5,00, stored as the save stores them (the freight
// inside the discount).
class ImpressaoPedido : public ComOsMestresDaDemo {
protected:
    // The base goes first because the inserts below write through its database. The global
    // settings are put in a known state here, with the optional ticket blocks off, so that a test
    // switches on just the one it is about.
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        Recibo_EstacaoTermica();
        shell::vCfg_COPIAS_ORCAMENTO = 1;
        estado::empresa.vEmpresaIni = "ABC";
        estado::empresa.vEmpresaCompl = "";
        shell::vLojaMod_FrmRestaurante = false;
        shell::vLojaMod_frmEncomendasFechaInfParc = false;
        shell::vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido = false;
        shell::vPar_Venda_SepararEmAmbientes = false;
        dm.reset(NovoForm<shell::TDmPedido>(nullptr));
        // DESCONTO holds 5.00, the discount of 10,00 less the freight of 5,00. BRUTO is 2 x 27,50
        // + 18,49 = 73,49, so the order closes at 73,49 - 5,00 = 68,49, the total the tests look
        // for.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CONDICAO, CODAREA, TPG, "
                         "CPF, OBSP1, BRUTO, DESCONTO, FRETE) values ('01E0000001', 'B', '2026-03-14', '01', "
                         "'000002', '0001', '01', '001', '1', '09:00', 'Entregar à tarde', 73.49, 5.00, 5.00)");
        // The gap between price and gross is the item discount: 2 x (29,90 - 27,50) = 4,80. The
        // other two items have equal values in both columns and add nothing to it.
        Item(1, "00001", 2, "27.50", "29.90", "SALA");
        Item(2, "00003", 1, "18.49", "18.49", "SALA");
        Item(3, "00004", 3, "0", "0", "COZINHA");
    }
    // The data module is released while the base environment is still up. Left to the smart
    // pointer alone, it would go only with the fixture object, after the base had been torn down.
    void TearDown() override
    {
        dm.reset();
        ComOsMestresDaDemo::TearDown();
    }
    // Price and gross go into the statement as bare SQL numbers, so they are written with a
    // decimal point, while M reads a comma. Size '001' and kind 'B' are fixed; the kind and the
    // store match those of the order's header.
    void Item(int n, const char* prod, int qt, const char* preco, const char* bruto, const char* ambiente)
    {
        mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, "
                                     "QTDADE, PRECO, PRECO_BRUTO, AMBIENTE) values ('01E0000001', '01', 'B', ") +
                         std::to_string(n) + ", '" + prod + "', '001', '2026-03-14', " + std::to_string(qt) + ", " +
                         preco + ", " + bruto + ", '" + ambiente + "')");
    }
    // Fills both datasets and answers whether the order was found. Linhas prints whatever these
    // datasets hold, so a test calls this first, and again after changing the stored order.
    bool Abrir() { return ImpressaoCds_Abrir(shell::DMMaster->Consulta, "01E0000001", dm->cdsPedi01, dm->cdsMovi01); }
    // The same flag goes into the entry and into the layout. The layout is worked out anew at each
    // call, so a test may change the printer or the profile between two calls without loading the
    // order again.
    std::vector<std::string> Linhas(bool flag = true)
    {
        TCupomEntrada e;
        e.Flag = flag;
        return Cupom_Linhas(nullptr, shell::DMMaster->Consulta, e, Cupom_Layout(nullptr, flag), dm->cdsPedi01,
                            dm->cdsMovi01);
    }
    // The ticket's lines from the dashed line above the totals to the fiscal notice.
    static std::vector<std::string> Totais(const std::vector<std::string>& l)
    {
        // The notice bounds the second search, so a total printed after it is not taken for the
        // first one. The result starts one line before the match, which takes in the dashed line;
        // without a total before the notice it is empty.
        auto fim = std::find_if(l.begin(), l.end(), [](const std::string& s) {
            return s.find("NAO E VALIDO COMO DOCUMENTO FISCAL") != std::string::npos;
        });
        auto ini = std::find_if(l.begin(), fim, [](const std::string& s) { return s.find("(=) TOTAL") != std::string::npos; });
        return ini == fim ? std::vector<std::string>{} : std::vector<std::string>(ini - 1, fim);
    }

    // Owned by the fixture; its cdsPedi01 holds the order's header and cdsMovi01 its items.
    std::unique_ptr<shell::TDmPedido> dm;
    // gtest builds a new fixture object for each test, so this emulated printer is set up anew
    // every time and the jobs of one test are not seen by the next.
    TImpressoraReciboEmuladorEscopo impressora;
};

// The same order takes two ways to the ticket, read back from the database and filled in from the
// closing screen, and both have to end in the same block of totals.
TEST_F(ImpressaoPedido, ReimpressaoLeODescontoComOFreteEFechaComoAPrimeira)
{
    ASSERT_TRUE(Abrir());
    // Stored as 5,00 with a freight of 5,00: reading adds the two and gives back the 10,00 that
    // was typed.
    EXPECT_EQ(dm->cdsPedi01.FieldByName("Desconto").AsCurrency(), M("10"));
    EXPECT_EQ(dm->cdsPedi01.FieldByName("lkPart_Nome").AsString(), "MARIA APARECIDA CONCEIÇÃO");
    EXPECT_EQ(dm->cdsPedi01.FieldByName("lkPart_Cidade").AsString(), "São Paulo");
    EXPECT_EQ(dm->cdsPedi01.FieldByName("lkCond01_Descr").AsString(), "À VISTA");
    EXPECT_EQ(dm->cdsMovi01.RecordCount(), 3);
    // Kept now because the datasets are filled again further down with the data of the closing
    // screen.
    const std::vector<std::string> reimpressao = Totais(Linhas());

    const std::string tr(48, '-');
    // At full prices the items make 2 x 29,90 + 18,49 = 78,29; less 4,80 that is 73,49, and 73,49
    // - 10,00 + 5,00 = 68,49. Leaving out the bold marks, each line is 48 columns: 40 for the
    // indented label and 8 for the amount aligned to the right.
    const std::vector<std::string> esperado = {
        tr,
        "<N>" + B(13) + "(=) TOTAL BRUTO DOS ITENS: " + "   78,29</N>",
        B(15) + "(-) DESCONTO DOS ITENS : " + "    4,80",
        "<N>" + B(18) + "(=) TOTAL DOS ITENS : " + "   73,49</N>",
        B(15) + "(-) DESCONTO CABEÇALHO : " + "   10,00",
        B(15) + "(+) FRETE /OUTRAS DESP.: " + "    5,00",
        "<N>" + B(15) + "(=) TOTAL DO ORCAMENTO : " + "   68,49</N>",
    };
    EXPECT_EQ(reimpressao, esperado);

    // The first print, from the closing screen: discount and freight as typed.
    TImpressaoTela t;
    t.Pedido = "01E0000001";
    t.Data = shell::vDataHoje;
    t.Nome = "MARIA APARECIDA CONCEIÇÃO";
    t.Bruto = M("73,49");
    t.Desconto = M("10");
    t.Frete = M("5");
    // Preco is what the customer pays and Venda the full price, the same pair the stored items
    // keep in PRECO and PRECO_BRUTO. That is why the item discount of 4,80 comes out on this way
    // too.
    auto item = [](const char* codigo, const char* descr, const char* qt, const char* preco, const char* venda) {
        vendas::TCupomLinha l;
        l.Codigo = codigo;
        l.Descricao = descr;
        l.Qtdade = M(qt);
        l.Preco = M(preco);
        l.Venda = M(venda);
        return l;
    };
    // The screen joins product and size in one code, 00001 and 001 giving 00001001, where the
    // stored items have two columns.
    const std::vector<vendas::TCupomLinha> itens = {
        item("00001001", "CAMISETA BÁSICA ALGODÃO", "2", "27,5", "29,9"),
        item("00003001", "CAFÉ TORRADO E MOÍDO 500G", "1", "18,49", "18,49"),
        item("00004001", "AÇÚCAR REFINADO 1KG", "3", "0", "0"),
    };
    // Fills the very datasets that Abrir filled. The new rows have to take the place of the stored
    // ones; added to them, they would double the item totals and the comparison would fail.
    ImpressaoCds_Preencher(t, itens, dm->cdsPedi01, dm->cdsMovi01);
    EXPECT_EQ(Totais(Linhas()), reimpressao);
}

// A successful load comes first on purpose: the empty datasets at the end then show that the rows
// of the earlier order were cleared, not merely that nothing was ever read.
TEST_F(ImpressaoPedido, PedidoAusenteDeixaOsDadosVazios)
{
    ASSERT_TRUE(Abrir());
    EXPECT_FALSE(ImpressaoCds_Abrir(shell::DMMaster->Consulta, "01E9999999", dm->cdsPedi01, dm->cdsMovi01));
    EXPECT_TRUE(dm->cdsPedi01.IsEmpty());
    EXPECT_TRUE(dm->cdsMovi01.IsEmpty());
}

TEST_F(ImpressaoPedido, CupomNaImpressoraDeRecibosAoCentavo)
{
    ASSERT_TRUE(Abrir());
    ASSERT_TRUE(Cupom_Imprimir(nullptr, Linhas(), true));
    // One copy is configured in SetUp, so one job is expected; the check also guards the access to
    // the first job below.
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const std::vector<std::string> l = Recibo_Linhas(impressora->Trabalhos()[0]);
    auto titulo = std::find(l.begin(), l.end(), "<N>CODIGO   DESCRICAO           QT.  UNIT.    TOTAL</N>");
    ASSERT_NE(titulo, l.end()) << testing::PrintToString(l);
    // The item rows begin two lines below the title, so the third item is at title + 4. This makes
    // sure that position exists before it is read.
    ASSERT_GT(l.end() - titulo, 4);
    // Code 8, description 20 (48 - 28), quantity 3, unit 7, total 8; a price of 0,00 is a gift.
    EXPECT_EQ(*(titulo + 2), "00001001 CAMISETA BÁSICA ALGO  2  27,50    55,00");
    // The description is cut after 20 characters, which drops the 500G. Accented letters count as
    // one column each although they take two bytes in UTF-8; a cut by bytes would end earlier and
    // shift the numbers.
    EXPECT_EQ(*(titulo + 3), "00003001 CAFÉ TORRADO E MOÍDO  1  18,49    18,49");
    // A gift keeps its quantity, while the mark takes the place of both the unit price and the
    // total.
    EXPECT_EQ(*(titulo + 4), "00004001 AÇÚCAR REFINADO 1KG   3 [ BRINDE ]");
    // The helper counts the lines that begin with the text, so comparing with 1 also catches a
    // heading printed twice.
    EXPECT_EQ(Recibo_Comecam(l, "ORCAMENTO.: 01E0000001"), 1);
    EXPECT_TRUE(Recibo_Contem(l, "Pre-venda"));
    EXPECT_EQ(Recibo_Comecam(l, "CLIENTE...: MARIA APARECIDA CONCEIÇÃO"), 1);
    EXPECT_EQ(Recibo_Comecam(l, B(12) + "Entregar à tarde"), 1);
    EXPECT_EQ(Recibo_Comecam(l, "    TELEFONE: "), 1);
    EXPECT_EQ(Recibo_Comecam(l, "VENDEDOR..: 0001 - VENDEDOR"), 1);
    EXPECT_EQ(Recibo_Comecam(l, "COND. PAGTO: 01 - À VISTA"), 1);
    EXPECT_NE(impressora->Bytes().find("68,49"), std::string::npos);

    // The job printed above has to be cleared, or the check for an empty job list below would see
    // it. With zero copies the print answers false and sends nothing.
    impressora->Reiniciar();
    shell::vCfg_COPIAS_ORCAMENTO = 0;
    EXPECT_FALSE(Cupom_Imprimir(nullptr, Linhas(), true));
    EXPECT_TRUE(impressora->Trabalhos().empty());
}

TEST_F(ImpressaoPedido, ConsumidorFinalSemContatoEAmbientesComSubtotal)
{
    // The customer is changed before Abrir, since the print data is read from the database at that
    // point.
    mestre->Escrever("update PEDI01 set CODFORN = '000001' where PEDIDO = '01E0000001'");
    shell::vPar_Venda_SepararEmAmbientes = true;
    ASSERT_TRUE(Abrir());
    const std::vector<std::string> l = Linhas();
    EXPECT_EQ(Recibo_Comecam(l, "    TELEFONE: "), 0);
    const auto sala = std::find(l.begin(), l.end(), "Ambiente: SALA");
    const auto cozinha = std::find(l.begin(), l.end(), "Ambiente: COZINHA");
    // Both headings have to be there before the line above the second one is read.
    ASSERT_NE(sala, l.end());
    ASSERT_NE(cozinha, l.end());
    // SALA's subtotal (both of its items) right before COZINHA; COZINHA's gift sums to zero and has none.
    EXPECT_EQ(*(cozinha - 1), "<N>" + B(8 + 20 + 3 + 7 - 19) + "TOTAL DO AMBIENTE  : " + "   73,49</N>");
    // Looking above COZINHA alone would not notice a subtotal printed after its gift, so the whole
    // ticket is counted.
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [](const std::string& s) { return s.find("TOTAL DO AMBIENTE") != std::string::npos; }),
              1);
}

// The date is written with the widest year the line can hold. With two digits the line takes 42
// columns, exactly the width of the first profile; with four it takes 44, which needs the 48 of
// the second.
TEST_F(ImpressaoPedido, DataDoOrcamentoPelaLarguraSemDriverEscPos)
{
    ASSERT_TRUE(Abrir());
    const struct {
        const char* perfil;
        int drive;
        const char* windows;
        const char* linha;
    } casos[] = {
        {"KVQ", 0, "Termica80", "ORCAMENTO.: 01E0000001 Data:14/03/26 09:05"},    // W 42
        {"ZIV", 0, "Termica80", "ORCAMENTO.: 01E0000001 Data:14/03/2026 09:05"},  // W 48
        {"ZIV", 3, "", "ORCAMENTO.: 01E0000001"},  // an ESC/POS driver: no date
    };
    // The order is loaded once. Only settings change from case to case, and Linhas picks them up
    // when it builds the layout.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + " " + std::to_string(c.drive));
        estado::empresa.vEmpresaIni = c.perfil;
        shell::vCfg_NFePrint_Drive = c.drive;
        shell::vCfg_NFCePrint_Windows = c.windows;
        const std::vector<std::string> l = Linhas();
        // The search compares whole lines, so the last case also proves that no date follows the
        // order number.
        EXPECT_NE(std::find(l.begin(), l.end(), c.linha), l.end()) << testing::PrintToString(l);
    }
}

TEST_F(ImpressaoPedido, ImpressoraDoSistemaViraPdfQueSeLeDeNovo)
{
    shell::vCfg_NFePrint_Drive = 0;
    shell::vCfg_NFCePrint_Windows = "Termica80";
    const std::string pasta = Temporaria() + "/pdf";
    // The printer layer itself, whose printer-of-the-system documents become PDF files.
    ImpressoraRecibo_Definir(&ImpressoraRecibo_Porta());
    // From here the system printer's documents land in this folder. The diversion is global and
    // stays on until it is set back to an empty folder.
    QR_ImpressaoDesviar(pasta);
    ASSERT_TRUE(Abrir());
    // The answer is kept and asserted only after the two resets below. A failed ASSERT leaves the
    // test at once, and the diversion and the printer choice would then stay on for the tests that
    // follow.
    const bool impresso = Cupom_Imprimir(nullptr, Linhas(), true);
    QR_ImpressaoDesviar("");
    ImpressoraRecibo_Definir(nullptr);
    ASSERT_TRUE(impresso);
    const QStringList pdfs = QDir(QString::fromStdString(pasta)).entryList({"*.pdf"}, QDir::Files);
    // Checked before the first name is used: one copy gives one file.
    ASSERT_EQ(pdfs.size(), 1);
    LeitorPdf pdf(pasta + "/" + pdfs[0].toStdString());
    ASSERT_TRUE(pdf.Valido());
    // The text is taken back out of the finished PDF, so the checks cover what was really drawn on
    // the page and not the lines handed to the printer.
    const std::string texto = pdf.Texto();
    EXPECT_NE(texto.find("ORCAMENTO.: 01E0000001"), std::string::npos);
    EXPECT_NE(texto.find("68,49"), std::string::npos);
    EXPECT_NE(texto.find("55,00"), std::string::npos);
}

// With neither a driver nor a system printer set, the ticket goes as raw text to the local port,
// which is a file here, so its control bytes can be checked one by one.
TEST_F(ImpressaoPedido, ImpressoraDeTextoQJGEntreSIeDC2ComCorte)
{
    fiscal::Ganchos_Ligar();
    estado::empresa.vEmpresaIni = "QJG";
    shell::vCfg_NFePrint_Drive = 0;
    shell::vCfg_NFCePrint_Windows = "";
    shell::vCfg_Porta_ImpressoraLocal = "LPT1";
    shell::vCfg_COPIAS_ORCAMENTO = 2;
    ASSERT_TRUE(Abrir());
    ASSERT_TRUE(Cupom_Imprimir(nullptr, Linhas(), true));
    // The text printer is let go before its output is read, so that the file is looked at only
    // once printing is over.
    delete fiscal::FBibliotecaImpressoraTexto;
    const std::string bytes = LerArquivo("C:\\Mervan\\Portas\\LPT1");
    ASSERT_NE(bytes, "<ausente>");
    // Two copies, each condensed from SI to DC2, the cut right before DC2 after three empty lines.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\x0F'), 2);
    // Nothing may come before the condensed mode is switched on, or the start of the first copy
    // would print in wide letters.
    EXPECT_EQ(bytes.front(), '\x0F');
    size_t n = 0;
    // Four line breaks in a row are the end of the last text line plus three empty lines; the cut
    // and DC2 have to follow at once. Moving one byte past each match keeps the search from
    // finding the same place again.
    for (size_t p = 0; (p = bytes.find("\r\n\r\n\r\n\r\n\x1B\x6D\x12", p)) != std::string::npos; ++p)
        ++n;
    EXPECT_EQ(n, 2u);
    // W 60 without an ESC/POS driver: the date in four digits.
    EXPECT_NE(bytes.find("ORCAMENTO.: 01E0000001 Data:14/03/2026 09:05"), std::string::npos);
    EXPECT_NE(bytes.find("68,49"), std::string::npos);
}

// Here the order's discount is spread over the item totals, and the printed rows themselves have
// to add up to the discounted amount.
TEST_F(ImpressaoPedido, RateioDoDescontoYavrinFechaNoDescontoDoPedido)
{
    shell::vEmpresa = "YAVRIN MODAS LTDA";
    ASSERT_TRUE(Abrir());
    const std::vector<std::string> l = Linhas();
    // Only part of the title is searched, so the test does not depend on how this profile words or
    // spaces the other columns.
    auto titulo = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.find("CODIGO") != std::string::npos; });
    ASSERT_NE(titulo, l.end());
    // Shares of 7,70 and 2,59 at the rate 0,14; the last item takes the remaining -0,29.
    Currency soma;
    // Goes through the three item rows and reads the last 8 characters of each, the total column.
    // The amounts are 55,00 - 7,70 = 47,30, then 18,49 - 2,59 = 15,90, and 0,29 on the gift's row.
    for (auto i = titulo + 2; i != titulo + 5; ++i)
        soma += Currency::Ler(Trim(i->substr(i->size() - 8)));
    // 47,30 + 15,90 + 0,29 = 63,49. Without the correction on the last row the sum would be 63,20,
    // because the rounded rate takes 10,29 instead of 10,00. Freight has no part in it.
    EXPECT_EQ(soma, M("73,49") - M("10"));
}

TEST_F(ImpressaoPedido, ParcelasAgrupadasPelaFormaDePagamento)
{
    shell::vLojaMod_frmEncomendasFechaInfParc = true;
    ASSERT_TRUE(Abrir());
    // Built by hand instead of through Linhas, which has no way to pass installments.
    TCupomEntrada e;
    e.Flag = true;
    e.FormaPagtoVisivel = true;  // hidden by the installments block
    // The repeated form is split by another one, so joining neighbours only would not be enough:
    // 20 + 20 = 40,00 on one line. All three make 68,49, the order's total.
    e.Parcelas = {{"CREDIÁRIO", M("20")}, {"DINHEIRO", M("28,49")}, {"CREDIÁRIO", M("20")}};
    const std::vector<std::string> l =
        Cupom_Linhas(nullptr, shell::DMMaster->Consulta, e, Cupom_Layout(nullptr, true), dm->cdsPedi01, dm->cdsMovi01);
    // The block's heading is a single entry of the list with line breaks inside it, so it has to
    // be searched for as one text. Its middle line is 11 + 27 + 10 = 48 columns wide.
    const std::string cabecalho = std::string(48, '-') + "\r\n<N>FORMA PAGTO" + B(27) + "     VALOR</N>\r\n" +
                                  std::string(48, '-');
    auto bloco = std::find(l.begin(), l.end(), cabecalho);
    ASSERT_NE(bloco, l.end()) << testing::PrintToString(l);
    ASSERT_GT(l.end() - bloco, 2);
    // The forms come in the order of their first installment, each with the amount aligned to the
    // right in 10 columns.
    EXPECT_EQ(*(bloco + 1), "CREDIÁRIO" + B(29) + "     40,00");
    EXPECT_EQ(*(bloco + 2), "DINHEIRO" + B(30) + "     28,49");
    // The entry asks for the single payment line, yet it must not appear next to the installments.
    EXPECT_EQ(Recibo_Comecam(l, "FORMA PAGTO: "), 0);
}

TEST_F(ImpressaoPedido, ComposicaoDosProdutosDetalhadaEResumida)
{
    // QTDADE is the amount of the component in one unit of the product, so two shirts need 2 x 2 =
    // 4.
    mestre->Escrever("insert into REC_ITENS (CODPROD, NUMERO, CODCOMP, NUMCOMP, QTDADE, CUSTO) values "
                     "('00001', '001', '00004', '001', 2, 3.10)");
    mestre->Escrever("insert into REC_ITENS (CODPROD, NUMERO, CODCOMP, NUMCOMP, QTDADE, CUSTO) values "
                     "('00003', '001', '00004', '001', 1, 3.10)");
    estado::empresa.vEmpresaIni = "QOV";
    shell::vPar_Prod01UsarControleDeComposicao = true;
    ASSERT_TRUE(Abrir());
    const std::vector<std::string> l = Linhas();
    const auto detalhado = std::find(l.begin(), l.end(), "DETALHADO");
    const auto resumido = std::find(l.begin(), l.end(), "RESUMIDO");
    ASSERT_NE(detalhado, l.end()) << testing::PrintToString(l);
    ASSERT_NE(resumido, l.end());
    EXPECT_EQ(*(detalhado - 1), "COMPOSIÇÃO DE PRODUTO - ACESSÓRIOS NECESSÁRIOS PARA UTILIZAÇÃO DOS PRODUTOS ADQUIRIDOS");
    // Per ordered product: 2 shirts x 2 and 1 coffee x 1; in the summary the 5 of them together.
    EXPECT_NE(std::find(detalhado, resumido, "00004    AÇÚCAR REFINADO 1KG       4"), resumido);
    // The search ends where the summary begins, so a row of the summary cannot satisfy a check on
    // the detailed part.
    EXPECT_NE(std::find(detalhado, resumido, "00004    AÇÚCAR REFINADO 1KG       1"), resumido);
    // 4 + 1 = 5. The 3 sugars ordered as an item of their own are not counted as a component; with
    // them this row would show 8.
    EXPECT_NE(std::find(resumido, l.end(), "00004    AÇÚCAR REFINADO 1KG       5"), l.end());
}

// ---- kitchen jobs

class ComandaCozinha : public ComOsMestresDaDemo {
protected:
    // No order is stored here: the kitchen jobs are made straight from rows, and just the printer
    // and profile settings need a known state.
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        shell::vCfg_NFePrint_Drive = 3;
        shell::vCfg_NFCePrint_Windows = "";
        shell::vPar_Venda_SepararEmAmbientes = false;
        estado::empresa.vEmpresaIni = "ABC";
    }
    // The article decides which queue a row goes to, a filled DB marks a row already stored with
    // the tab, and the note for the kitchen travels in Ambiente.
    static vendas::TCupomLinha L(const char* codigo, const char* descr, const char* qt, const char* artigo,
                                 const char* db = "", const char* nota = "")
    {
        vendas::TCupomLinha l;
        l.Codigo = codigo;
        l.Descricao = descr;
        l.Qtdade = Currency::Ler(qt);
        l.Artigo = artigo;
        l.DB = db;
        l.Ambiente = nota;
        return l;
    }
    // Order, table and waiter are fixed, and the time comes from the test clock, which is what
    // makes the file names below predictable.
    std::vector<TComandaTrabalho> Trabalhos(const std::vector<vendas::TCupomLinha>& l)
    {
        return Comanda_Trabalhos(nullptr, l, "01E0000002", "12", "GARÇOM JOÃO", relogio.Agora());
    }
    // QDir sorts by name unless told otherwise, so the list can be compared in a fixed order. A
    // folder that does not exist gives an empty list.
    QStringList Pendentes()
    {
        return QDir(QString::fromStdString(CaminhoReal("C:\\Mervan\\Plovantic\\Pendente")))
            .entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
};

TEST_F(ComandaCozinha, UmTrabalhoPorArtigoDosItensNovos)
{
    const std::vector<TComandaTrabalho> t = Trabalhos({
        L("00001001", "CAMISETA BÁSICA ALGODÃO", "2", "COZINHA", "", "SEM CEBOLA"),
        L("00003001", "CAFÉ TORRADO E MOÍDO 500G", "1", "BAR"),
        L("00004001", "AÇÚCAR REFINADO 1KG", "5", "COZINHA", "S"),  // already with the tab
        L("00005001", "PÃO FRANCÊS KG", "3", "COZINHA"),
    });
    // Four rows give two jobs: the two new COZINHA rows share one, BAR has its own, and the stored
    // row starts none.
    ASSERT_EQ(t.size(), 2u);
    ASSERT_TRUE(Comanda_Enviar(nullptr, t));
    // A file is named after its queue, with the order, date and time in brackets.
    EXPECT_EQ(Pendentes(), QStringList({"BAR[01E0000002 2026-03-14 090507].xml",
                                        "COZINHA[01E0000002 2026-03-14 090507].xml"}));
    pugi::xml_document doc;
    // By default pugixml turns each CR LF into a single LF while parsing. That is switched off
    // because the texts expected below contain the CR LF pairs the printer needs.
    ASSERT_TRUE(doc.load_file(
        CaminhoReal("C:\\Mervan\\Plovantic\\Pendente\\COZINHA[01E0000002 2026-03-14 090507].xml").c_str(),
        pugi::parse_default & ~pugi::parse_eol));
    const pugi::xml_node impressao = doc.child("Print").child("Impressao");
    EXPECT_STREQ(impressao.child("Titulo").text().get(), "01E0000002 [COZINHA]");
    const std::string xml = impressao.child("Texto").text().get();
    // Rows show the product code without the size, and the quantity ends in column 39, as does the
    // total. The total is 2 + 3 = 5; the stored sugar would have made it 10.
    for (const std::string& linha : std::vector<std::string>{
             "Mesa: 12 [COZINHA]",
             "Garçom: GARÇOM JOÃO",
             "00001 CAMISETA BÁSICA ALGODÃO" + B(9) + "2\r\n** SEM CEBOLA\r\n",
             "00005 PÃO FRANCÊS KG" + B(18) + "3\r\n",
             "Total" + B(33) + "5",
         })
        EXPECT_NE(xml.find(linha), std::string::npos) << linha;
    EXPECT_EQ(xml.find("AÇÚCAR"), std::string::npos);  // stored rows are not sent again

    // Everything with the tab already: nothing to send, and that is no failure.
    EXPECT_TRUE(Trabalhos({L("00001001", "CAMISETA", "1", "COZINHA", "S")}).empty());
    EXPECT_TRUE(Comanda_Enviar(nullptr, {}));
}

// The article becomes the beginning of a file name, so one that could lead to another folder, or
// that is blank, has to be refused before a file is created.
TEST_F(ComandaCozinha, FilaHostilRecusadaAntesDeVirarArquivo)
{
    for (const char* fila : {"../COZINHA", "..", "BAR/FRIOS", "BAR\\FRIOS", "", "   "}) {
        SCOPED_TRACE(fila);
        EXPECT_FALSE(Comanda_FilaValida(fila));
        // The hostile queue comes first: the good one after it is not sent either.
        const std::vector<TComandaTrabalho> t =
            Trabalhos({L("00001001", "CAMISETA", "1", fila), L("00003001", "CAFÉ", "1", "BAR")});
        // Building the jobs does not reject a bad queue; both are made, and the refusal comes when
        // they are sent.
        ASSERT_EQ(t.size(), 2u);
        EXPECT_FALSE(Comanda_Enviar(nullptr, t));
        EXPECT_TRUE(Pendentes().isEmpty()) << Pendentes().join(",").toStdString();
    }
    // From the pending folder, the first name of the list would lead one level up, so that place
    // is checked as well.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(CaminhoReal("C:\\Mervan\\Plovantic\\COZINHA[01E0000002 "
                                                                  "2026-03-14 090507].xml"))));
    // A space inside a name is fine; only a name made of nothing else is refused.
    EXPECT_TRUE(Comanda_FilaValida("COZINHA QUENTE"));
}

TEST_F(ComandaCozinha, PastaQueNaoAceitaParaNosArtigosSeguintes)
{
    // "Pendente" taken by a file: the agent's folder cannot take the job.
    QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan\\Plovantic")));
    QFile bloqueio(QString::fromStdString(CaminhoReal("C:\\Mervan\\Plovantic\\Pendente")));
    // Opening for writing and closing is enough to create an empty file under the folder's name,
    // and no folder of that name can exist beside it.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    EXPECT_FALSE(Comanda_Enviar(nullptr, Trabalhos({L("00001001", "CAMISETA", "1", "COZINHA"),
                                                    L("00003001", "CAFÉ", "1", "BAR")})));
}

} // namespace uEncomendasJuxImpressao_teste
