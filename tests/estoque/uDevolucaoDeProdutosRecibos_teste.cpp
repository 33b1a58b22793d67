/*
 * Prints the receipts of a goods return and reads back what came out: the credit or analysis slip,
 * the exchange declaration and the A4 report. The fixture prepares one return, its header in cab
 * and its rows in itens, and the receipt calls take the rows from itens->CdsMovi01. Printed text
 * is captured by printer emulators or exported to PDF, then compared as lines, while PEDI01_CPL is
 * read back for the credit and analysis rows. Station settings are shell globals, so SetUp gives
 * them known values before a test changes them. The last test runs on a server, through a proxy
 * that cuts the connection.
 */
#include "estoque/uDevolucaoDeProdutosRecibos.h"
#include "apoio/ProxyDeTeste.h"
#include "apoio/ServidorDeTeste.h"
#include "financeiro/NoServidorDeTeste.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "estoque/DevolucaoDeTeste.h"
#include "estoque/uDevolucaoDeProdutosRecibo.h"
#include "estoque/uFrmDevolucaoDeProdutos.h"
#include "fiscal/ReciboDeTeste.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;
using estoque_teste::DevolucaoDeTeste;
using Lista = std::vector<std::string>;

// The return 0126073002 of MARIA (CPF 12345678909) with 2 of 00001 returned at 9.00 (the sale's discount taken
// off): total 18.00. A thermal receipt printer on an NFC-e station, one copy of receipts.
class RecibosDaDevolucao : public DevolucaoDeTeste {
protected:
    // The order matters: the base prepares the database and the connection, then the station is
    // set, then the rows are loaded and changed. The quantity can only be altered on rows already
    // loaded.
    void SetUp() override
    {
        DevolucaoDeTeste::SetUp();
        Recibo_EstacaoTermica();
        // One copy means one job per receipt, so the tests can take job number n as the nth
        // receipt printed.
        shell::vCfg_COPIAS_ORCAMENTO = 1;
        // With this setting on, the declaration depends on a store parameter as well; off, it
        // prints whenever it is asked for.
        shell::vCfg_TROCANODESCONTO = false;
        // A fixed day, because the printed dates are compared as text.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        itens = std::make_unique<TDevolucaoDeProdutosItens>(shell::DMMaster->IBServer);
        itens->Documento(&cab);
        ASSERT_TRUE(itens->CarregaItens(cab));
        itens->AlteraQuantidade(cab, "00001", "001", 2);
        // Two pieces at 9.00 give 18, the figure the receipts are checked against. A fatal failure
        // here keeps the test body from running on a wrong total.
        ASSERT_EQ(Bruto(), "18");
    }
    // The rows go first because they were built on the connection that the base takes down. The
    // form is deleted and its global set back to null, so that the next test starts without one;
    // tests that open no screen find it null already.
    void TearDown() override
    {
        itens.reset();
        if (frmDevolucaoDeProdutos) {
            delete frmDevolucaoDeProdutos;
            frmDevolucaoDeProdutos = nullptr;
        }
        DevolucaoDeTeste::TearDown();
    }
    // Fields are joined by a bar and rows by a semicolon, so one credit row reads
    // CREDITODISPONIVEL|18.00 and no rows give an empty text.
    std::string Complementos()
    {
        return Texto(Banco_Linhas(mestre->Arquivo(), "select CAMPO, VALOR from PEDI01_CPL where PEDIDO = '0126073002' "
                                                     "order by CAMPO"));
    }
    // The lines as one text with single blanks: a justified paragraph read as words.
    static std::string Junto(const Lista& l)
    {
        // Each line gets a blank at its end so that its last word does not run into the next line.
        // The lines "A  B" and "C" become "A B C ", with a blank left at the end. Tabs are kept as
        // they are.
        std::string r;
        for (const std::string& s : l)
            for (char ch : s + " ")
                if (!(ch == ' ' && !r.empty() && r.back() == ' '))
                    r += ch;
        return r;
    }
    static std::string Texto(const Lista& l)
    {
        std::string r;
        for (const std::string& s : l)
            r += (r.empty() ? "" : ";") + s;
        return r;
    }
    // A new receipts object on each call, so that nothing passes from one receipt to the next
    // except cab, the rows and the database. pRespondida tells that the analysis was already
    // answered, and pNome is the name the refusal of the final consumer looks at.
    TReciboCreditoResultado Recibo(bool pRespondida = false, const std::string& pNome = "MARIA")
    {
        TDevolucaoDeProdutosRecibos r(shell::DMMaster->IBServer);
        return r.ReciboCredito(nullptr, shell::DMMaster->IBCTransaction_Venda, cab, pRespondida, pNome,
                               "TELA TRINCADA", itens->CdsMovi01);
    }
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value. After a failed reading the declaration is returned as it stands.
    TComprovanteTroca Declaracao()
    {
        TComprovanteTroca d;
        TDevolucaoDeProdutosRecibos r(shell::DMMaster->IBServer);
        EXPECT_TRUE(r.LerComprovante("0126073002", itens->CdsMovi01, shell::vDataHoje, d));
        return d;
    }
    std::vector<std::string> LinhasDoEcf(TImpressoraFiscalEmuladorEscopo& ecf)
    {
        // Keeps the text of the report lines and skips the other commands sent to the fiscal
        // printer. The texts then go through Recibo_Linhas, as the receipt printer's jobs do, so
        // both can be searched the same way.
        std::vector<std::string> l;
        for (const TComandoFiscal& c : ecf->Comandos())
            if (c.nome == "LinhaRelatorioGerencial")
                l.push_back(c.argumentos.at(0));
        return Recibo_Linhas(l);
    }

    // A pointer because the rows need the connection prepared in SetUp, and must be released in
    // TearDown before that connection goes.
    std::unique_ptr<TDevolucaoDeProdutosItens> itens;
    // Built together with the fixture, so it is in place before SetUp runs and its list of jobs
    // grows through the whole test.
    TImpressoraReciboEmuladorEscopo impressora;
    ModalTeste::Escopo modal;
};

// ---------------------------------------------------------------- credit and analysis receipts

// The rows follow the latest total and the flags before each receipt; the receipt printed is the one of the flag.
TEST_F(RecibosDaDevolucao, CreditoOuAnaliseGravadosDeNovoAntesDoRecibo)
{
    // The credit row left at an old value: written again with the total.
    mestre->Escrever("update PEDI01_CPL set VALOR = '5.00' where PEDIDO = '0126073002'");
    // The old 5.00 must not reach the paper: the total of 18.00 is written to the row first and
    // then printed.
    ASSERT_EQ(Recibo(), TReciboCreditoResultado::Impresso);
    EXPECT_EQ(Complementos(), "CREDITODISPONIVEL|18.00");
    // A fatal check, because the next line takes the first job by its index.
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    Lista l = Recibo_Linhas(impressora->Trabalhos()[0]);
    EXPECT_TRUE(Recibo_Contem(l, "CREDITO"));
    // Stored with a point, 18.00, but printed with a comma, 18,00.
    EXPECT_TRUE(Recibo_Contem(l, "18,00")) << Texto(l);
    EXPECT_TRUE(Recibo_Contem(l, "0126073002"));

    // Switched to the analysis: the credit row goes, the analysis row comes, the goods listed on its receipt.
    cab.CriarCredito = false;
    // The two flags exclude each other, so the credit flag is cleared before this one is set.
    cab.CriarEnvioParaAnalise = true;
    ASSERT_EQ(Recibo(), TReciboCreditoResultado::Impresso);
    // A single row left shows that the analysis took the place of the credit instead of being
    // added to it.
    EXPECT_EQ(Complementos(), "ENVIOPARAANALISE|18.00");
    ASSERT_EQ(impressora->Trabalhos().size(), 2u);
    l = Recibo_Linhas(impressora->Trabalhos()[1]);
    EXPECT_TRUE(Recibo_Contem(l, "ENVIO DE MERCADORIA PARA ANÁLISE"));
    // Product 00001 and grade 001 are printed together as one code of eight digits.
    EXPECT_TRUE(Recibo_Contem(l, "00001001 CAMISA")) << Texto(l);
    EXPECT_TRUE(Recibo_Contem(l, "TELA TRINCADA"));

    // Answered by the analysis screen: its rows stay as they are, the receipt still prints.
    mestre->Escrever("update PEDI01_CPL set VALOR = '7.00' where PEDIDO = '0126073002'");
    // The total is still 18.00, so the 7.00 would turn into 18.00 if the row were written again.
    ASSERT_EQ(Recibo(true), TReciboCreditoResultado::Impresso);
    EXPECT_EQ(Complementos(), "ENVIOPARAANALISE|7.00");
    EXPECT_EQ(impressora->Trabalhos().size(), 3u);

    // Neither flag: nothing to print, nothing written.
    cab.CriarEnvioParaAnalise = false;
    // With no flag set the row of the earlier receipt stays: this path does not clean up what was
    // recorded before.
    EXPECT_EQ(Recibo(), TReciboCreditoResultado::SemOpcao);
    EXPECT_EQ(Complementos(), "ENVIOPARAANALISE|7.00");
}

// Two ways to end without paper. The name is refused with a message, and the failed write is told
// by another result, so a caller can tell them apart.
TEST_F(RecibosDaDevolucao, ConsumidorRecusadoEFalhaDeGravacaoNadaImprimem)
{
    // The header is the one that printed in the test above; the name passed is enough to have it
    // refused.
    EXPECT_EQ(Recibo(false, "CONSUMIDOR FINAL"), TReciboCreditoResultado::Recusado);
    EXPECT_EQ(gravador.Ultima().texto, "Não é possível gerar o recibo para cliente consumidor,\r\nescolha outro cliente!");
    EXPECT_EQ(gravador.Ultima().largura, 380);
    EXPECT_TRUE(impressora->Trabalhos().empty());

    // A write the database refuses (a number longer than its column): rolled back, nothing printed.
    mestre->Escrever("delete from PEDI01_CPL");
    // The ten characters of the number plus twelve more, so the insert fails in the database and
    // not in a check made beforehand.
    cab.Pedido = "0126073002XXXXXXXXXXXX";
    EXPECT_EQ(Recibo(), TReciboCreditoResultado::NaoGravado);
    EXPECT_TRUE(impressora->Trabalhos().empty());
    // The rows of the real number were deleted first, so the empty text shows that none came back
    // under it.
    EXPECT_EQ(Complementos(), "");
}

// ---------------------------------------------------------------- the exchange declaration

TEST_F(RecibosDaDevolucao, DeclaracaoNaImpressoraDeRecibos)
{
    // Goes from the database to paper: the declaration is read into a structure, its totals are
    // checked there, and then it is printed.
    TComprovanteTroca d = Declaracao();
    EXPECT_EQ(d.Loja, "01");
    ASSERT_EQ(d.Itens.size(), 1u);  // only the returned row
    EXPECT_EQ(ComprovanteTroca_ValorTotal(d), Currency::Ler("18"));
    // Volumes count pieces and not rows: one row of two pieces gives 2.
    EXPECT_EQ(ComprovanteTroca_Volumes(d), 2);
    ASSERT_TRUE(ImprimeComprovanteTroca(nullptr, d));
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const Lista l = Recibo_Linhas(impressora->Trabalhos()[0]);
    EXPECT_TRUE(Recibo_Contem(l, "DEVOLUÇÃO CLIENTE"));
    EXPECT_TRUE(Recibo_Contem(l, "DECLARAÇÃO"));
    // The paragraph is broken and justified to the paper's width, so its sentence can only be
    // searched once the lines are joined with single blanks.
    const std::string todo = Junto(l);
    EXPECT_NE(todo.find("Eu MARIA, portador do CPF 123.456.789-09, declaro para os devidos fins estar devolvendo as "
                        "mercadorias abaixo descriminadas de acordo com art. 668 de dec. 1090-R/2002."),
              std::string::npos)
        << todo;
    EXPECT_TRUE(Recibo_Contem(l, "Assinatura:______________________"));
    // Exactly one line may start this way. The tab after the number stands before the place of the
    // invoice number, which is empty here.
    EXPECT_TRUE(Recibo_Comecam(l, "PV  : 0126073002\t") == 1) << todo;
    EXPECT_TRUE(Recibo_Contem(l, "Valor total: 18,00 Volume(s): 2"));
    // 48 columns: code in 8, description in 21, unit in 6, quantity in 4, total in 8; the discount not shown.
    EXPECT_TRUE(Recibo_Contem(l, "Código   Produto" + std::string(13, ' ') + "  Unit Qtd   Total")) << todo;
    // Counted out: 8 for the code, a blank with camisa and 14 blanks for 21, then 6, 4 and 8,
    // which makes 47 characters, the same as the heading above. The description comes out in lower
    // case.
    EXPECT_TRUE(Recibo_Contem(l, "00001001 camisa" + std::string(14, ' ') + "  9,00   2   18,00")) << todo;
    EXPECT_TRUE(Recibo_Contem(l, core::CentralizaTexto("vendedor(a)", 48)));
    EXPECT_TRUE(Recibo_Contem(l, core::CentralizaTexto("       caixa\t            Gerente    ", 48)));
}

// The paragraph's wording and the customer's parts, at the receipt printer's width.
TEST_F(RecibosDaDevolucao, DeclaracaoPeloClienteEVolumes)
{
    // Filled by hand, without the database, so that a case can change one field and nothing else.
    // The quantity is -1 because the sign must not reach the paper.
    TComprovanteTroca base;
    base.Loja = "01";
    base.Pedido = "0126073002";
    base.Cliente.Nome = "MARIA";
    base.Itens = {{"00001", "001", "CAMISA POLO", Currency::Ler("10"), -1}};
    // contem lists texts that must be printed and naoContem texts that must not. An empty document
    // or address drops its whole phrase, not just the value. In the case of the long name, "Eu
    // MARIA APARECIDA DOS SANTOS" is 29 characters with "Eu " counted in.
    const struct {
        const char* caso;
        std::function<void(TComprovanteTroca&)> mudar;
        std::vector<std::string> contem, naoContem;
    } casos[] = {
        {"um volume, sem documento nem endereço", [](auto&) {},
         {"Eu MARIA, declaro", "a mercadoria abaixo descriminada de", "Valor total: 10,00 Volume(s): 1"},
         {"portador", "residente", "mercadorias"}},
        {"um CNPJ formatado como CNPJ", [](auto& d) { d.Cliente.Cgc = "11222333000181"; },
         {"portador do CPF 11.222.333/0001-81,"}, {}},
        {"nome longo cortado em 29", [](auto& d) { d.Cliente.Nome = "MARIA APARECIDA DOS SANTOS SILVA"; },
         {"Eu MARIA APARECIDA DOS SANTOS, "}, {"SILVA"}},
        {"endereço com as partes preenchidas",
         [](auto& d) {
             // The three parts are set together, since the phrase joins them: address and city by
             // a blank, then a comma before the telephone.
             d.Cliente.Ende = "RUA DAS FLORES 10";
             d.Cliente.Cidade = "SANTOS";
             d.Cliente.Tele = "1332221111";
         },
         {"residente à RUA DAS FLORES 10 SANTOS,  telefone 1332221111, declaro"}, {}},
        {"nota da devolução", [](auto& d) { d.Nf = "000777"; }, {"PV  : 0126073002\t NF: 000777"}, {}},
        {"dois volumes", [](auto& d) { d.Itens[0].Qtdade = 2; }, {"as mercadorias abaixo descriminadas de"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A copy for each case, so that a change does not carry over into the next one.
        TComprovanteTroca d = base;
        c.mudar(d);
        // The paragraph joined again (its justification adds blanks: compared with single blanks).
        const std::string junto = Junto(Recibo_Linhas(ComprovanteTroca_Linhas(nullptr, d, 48)));
        // The expected text goes through Junto as well, which folds its double blanks and ends it
        // with one, so it has to match up to the end of a word.
        for (const std::string& t : c.contem)
            EXPECT_NE(junto.find(Junto({t})), std::string::npos) << t << "\n" << junto;
        // Searched as written, without the blank at the end, so even a piece of a longer word
        // would be found.
        for (const std::string& t : c.naoContem)
            EXPECT_EQ(junto.find(t), std::string::npos) << t << "\n" << junto;
    }
    // A narrow printer narrows the description, never below 15; the quantity without its sign.
    const Lista l = Recibo_Linhas(ComprovanteTroca_Linhas(nullptr, base, 40));
    // Taking the 8 missing columns from the description's 21 would leave 13, so the floor of 15
    // applies: a blank, the 11 letters of camisa polo and 3 blanks.
    EXPECT_TRUE(Recibo_Contem(l, "00001001 camisa polo    10,00   1   10,00")) << Texto(l);
    // The company WQY gives the quantity one more column, taken from the description.
    const std::string perfil = estado::empresa.vEmpresaIni;
    // The profile is a global that other tests read, so it is put back right after the printing
    // and before anything is checked.
    estado::empresa.vEmpresaIni = "WQY";
    const Lista w = Recibo_Linhas(ComprovanteTroca_Linhas(nullptr, base, 48));
    estado::empresa.vEmpresaIni = perfil;
    // The description falls from 21 to 20 columns and the quantity grows from 4 to 5, so the line
    // keeps its 47 characters.
    EXPECT_TRUE(Recibo_Contem(w, "00001001 camisa polo" + std::string(8, ' ') + " 10,00    1   10,00")) << Texto(w);
}

// The same declaration takes another way out: the station settings, not the caller, choose the
// fiscal printer, and the text is laid out anew for it.
TEST_F(RecibosDaDevolucao, DeclaracaoComoRelatorioGerencialNaImpressoraFiscal)
{
    TImpressoraFiscalEmuladorEscopo ecf;
    // Undoes the thermal station of SetUp: without NFC-e and with a fiscal printer declared, the
    // receipt printer must stay idle.
    shell::vCfg_NFCe = false;
    shell::vCfg_POSSUI_IF = "S";
    shell::vCfg_IF = 1;
    // Written before the declaration is read, because the number printed after C.O.O. comes from
    // the order's NF.
    mestre->Escrever("update PEDI01 set NF = '004321' where PEDIDO = '0126073002'");
    ASSERT_TRUE(ImprimeComprovanteTroca(nullptr, Declaracao()));
    EXPECT_TRUE(impressora->Trabalhos().empty());
    const Lista l = LinhasDoEcf(ecf);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], "Eu MARIA, ");
    EXPECT_EQ(l[1], "portador do CPF 123.456.789-09, ");
    // Each text is looked for on its own, so their order is not checked. The item's second line
    // has a 0,00 between price and quantity that the receipt printer's line lacks.
    for (const char* t : {"declaro para os devidos  fins  estar", "         DADOS FISCAIS", "PV  : 0126073002",
                          "Data: 14/03/2026", "C.O.O.: 004321", "Valor Total da Devolução: 18,00",
                          "Data Devolução: 14/03/2026\tHora Devolução: 09:05", "\tResponsável: ***\tVolume(s): 2",
                          "  9,00 0,00  2   18,00"})
        EXPECT_TRUE(Recibo_Contem(l, t)) << t << "\n" << Texto(l);
    // Two printed lines per item.
    EXPECT_TRUE(Recibo_Contem(l, "00001001 " + core::CompletaEspacosDireita("camisa", 20) + "\n  9,00")) << Texto(l);
    EXPECT_FALSE(Recibo_Contem(l, "DEVOLUÇÃO CLIENTE"));  // no receipt header on a fiscal printer
}

TEST_F(RecibosDaDevolucao, DeclaracaoNaoDevidaOuImpressoraRecusando)
{
    // Present although the station prints on the thermal printer, so that silence can be checked
    // on both printers.
    TImpressoraFiscalEmuladorEscopo ecf;
    // Exchanges as a sale's discount, the store not asking for the declaration: nothing, and no failure.
    shell::vCfg_TROCANODESCONTO = true;
    shell::vPar_FrenteDeCaixa_TrocaNoDescontoComCupom = false;
    // True stands for "no failure" and not for "printed", so a caller can go on when no
    // declaration is due.
    EXPECT_TRUE(ImprimeComprovanteTroca(nullptr, Declaracao()));
    // Attempts are counted apart from jobs: zero shows that the printer was not even tried.
    EXPECT_EQ(impressora->Tentativas(), 0);
    EXPECT_TRUE(LinhasDoEcf(ecf).empty());
    shell::vPar_FrenteDeCaixa_TrocaNoDescontoComCupom = true;
    // The same exchange prints once the store asks for the declaration, so the parameter alone
    // made the difference.
    EXPECT_TRUE(ImprimeComprovanteTroca(nullptr, Declaracao()));
    EXPECT_EQ(impressora->Trabalhos().size(), 1u);
    shell::vPar_FrenteDeCaixa_TrocaNoDescontoComCupom = false;
    shell::vCfg_TROCANODESCONTO = false;
    // A printer that refuses, the user giving up: false.
    impressora->Falhar("Sem papel", -1);
    // The answer is queued before the call, because the question comes up while the printing is
    // still running.
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(ImprimeComprovanteTroca(nullptr, Declaracao()));
    // The counter stands at four although a single declaration was printed, so refused tries are
    // counted too.
    EXPECT_EQ(impressora->Tentativas(), 4);
}

// ---------------------------------------------------------------- the A4 receipt

TEST_F(RecibosDaDevolucao, ReciboA4EmPdfComDescontoSoQuandoHa)
{
    // Set before the report is loaded, because the address and the telephone are printed from the
    // customer's record.
    mestre->Escrever("update CLIE01 set TELE = '1133334444', ENDE = 'RUA A, 1' where CODCLIE = '000002'");
    // Declared before the report so that it is destroyed after it; an owner going first would try
    // to free a report that lives on the stack.
    TComponent dono(nullptr);
    TDevolucaoDeProdutosRecibo rel(&dono);
    ASSERT_TRUE(rel.Carregar(shell::DMMaster->IBServer, "0126073002", itens->CdsMovi01));
    EXPECT_EQ(rel.cdsItens.RecordCount(), 1);
    // Exports the report as it stands at the moment of the call and reads the text back from the
    // PDF. Each call is given its own file name, so the second export does not overwrite the
    // first.
    const auto texto = [&](const char* nome) {
        const std::string arquivo = Temporaria() + "/" + nome;
        rel.QuickRep2->ExportToPDF(arquivo);
        const LeitorPdf pdf(arquivo);
        EXPECT_TRUE(pdf.Valido());
        return pdf.Texto();
    };
    std::string t = texto("recibo.pdf");
    for (const char* esperado : {"Recibo de troca", "Operação de:", "Devolução de Venda", "Pedido:", "0126073002",
                                 "MARIA", "123.456.789-09", "RUA A, 1", "Emissão", "14/03/2026", "Entrada/Saída",
                                 "Quantidade", "00001001", "CAMISA", "9,00", "Total dos Produtos:", "18,00",
                                 "Gerente"})
        EXPECT_NE(t.find(esperado), std::string::npos) << esperado << "\n" << t;
    // Without a discount the labels themselves are left out, not printed beside a zero.
    EXPECT_EQ(t.find("Descontos:"), std::string::npos) << t;
    EXPECT_EQ(t.find("Valor Liguido:"), std::string::npos) << t;
    std::string telefone;
    // The expected telephone is taken from the report's own print handler. The check that it
    // differs from the bare digits shows that it was formatted.
    rel.QRDBText67Print(nullptr, telefone);
    EXPECT_NE(t.find(telefone), std::string::npos) << telefone << "\n" << t;
    EXPECT_NE(telefone, "1133334444");

    mestre->Escrever("update PEDI01 set DESCONTO = 3 where PEDIDO = '0126073002'");
    // Loaded again so that the new discount is taken in: 18 less 3 gives the 15,00 expected below.
    ASSERT_TRUE(rel.Carregar(shell::DMMaster->IBServer, "0126073002", itens->CdsMovi01));
    t = texto("recibo-desconto.pdf");
    for (const char* esperado : {"Descontos:", "3,00", "Valor Liguido:", "15,00"})
        EXPECT_NE(t.find(esperado), std::string::npos) << esperado << "\n" << t;

    // The title by the order's type.
    for (const auto& [tipo, titulo] : {std::pair{"5", "Recibo de troca"}, {"1", "Recibo de venda"},
                                       {"2", "Recibo de compra"}, {"7", "Recibo de devolução remessa"},
                                       {"9", "Recibo"}}) {
        // The type is set straight on the report, as the title handler needs no data. Type 9 has
        // no title of its own and falls back to the plain "Recibo".
        rel.Tipo = tipo;
        std::string v;
        rel.QRLblTituloPrint(nullptr, v);
        EXPECT_EQ(v, titulo);
    }
    // A number without an order makes the loading fail instead of giving an empty report.
    EXPECT_FALSE(rel.Carregar(shell::DMMaster->IBServer, "0126079999", itens->CdsMovi01));
}

// The screen's three buttons over a shown return.
TEST_F(RecibosDaDevolucao, BotoesDaTela)
{
    mestre->Escrever("update PEDI01 set OBS = 'TROCA' where PEDIDO = '0126073002'");
    // A wrong value on purpose, so that the credit button has something to correct to 18.00.
    mestre->Escrever("update PEDI01_CPL set VALOR = '1.00' where PEDIDO = '0126073002'");
    int paginas = 0;
    // Registered before the screen is opened, because a modal screen returns only once it is
    // closed: the steps have to run from inside it.
    ModalTeste::Registrar<TfrmDevolucaoDeProdutos>([&](TfrmDevolucaoDeProdutos& f) {
        ASSERT_TRUE(f.AbreDevolucao("0126073002"));
        // The preview is a second modal opened by the click below, so its handler must be in place
        // first. It notes the page count and closes the preview.
        ModalTeste::Registrar<TQRStandardPreview>([&paginas](TQRStandardPreview& p) {
            paginas = p.Documento().PageCount();
            p.btnFechar->Click();
        });
        f.btnReciboClick(f.btnRecibo);
        EXPECT_EQ(paginas, 1);

        f.btnReciboCreditoClick(f.btnReciboCredito);
        EXPECT_EQ(Complementos(), "CREDITODISPONIVEL|18.00");
        EXPECT_EQ(impressora->Trabalhos().size(), 1u);
        EXPECT_TRUE(f.btnReciboCredito->Enabled());
        // The declaration adds a second job to the printer that took the credit slip.
        f.btnReciboTrocaClick(f.btnReciboTroca);
        ASSERT_EQ(impressora->Trabalhos().size(), 2u);
        EXPECT_TRUE(Recibo_Contem(Recibo_Linhas(impressora->Trabalhos()[1]), "DEVOLUÇÃO CLIENTE"));

        // Being changed: saved first.
        f.TbAlterarClick(f.TbAlterar);
        ASSERT_TRUE(f.Editando());
        // Cleared so that the 1 of the earlier preview cannot pass for a new one.
        paginas = 0;
        f.btnReciboClick(f.btnRecibo);
        EXPECT_EQ(gravador.Ultima().texto, kDevSalvarPrimeiro);
        EXPECT_EQ(paginas, 0);
        // The change is cancelled before the screen is closed, so that it does not close in the
        // middle of an edit.
        f.TbCancelarClick(f.TbCancelar);
        f.ModalResult(mrCancel);
    });
    core::Form_CriarSeNil(frmDevolucaoDeProdutos, 3);
    // Comes back once the handler above has set the modal result. The form still exists then, and
    // TearDown deletes it.
    core::MostraModal(nullptr, frmDevolucaoDeProdutos, false);
}

// ---------------------------------------------------------------- a lost commit answer, on the test server

// The lost-commit fixture of the receivables' tests serves here unchanged.
using RecibosNoServidor = FinanceiroNoServidor;

// The credit rows landed but the answer never came: read back by the return's number they are told as written.
TEST_F(RecibosNoServidor, RespostaPerdidaLidaPeloNumero)
{
    ProxyDeTeste proxy(Ambiente("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    // The code under test connects through the proxy, so the cut hits its connection.
    banco->LigarPor(c, proxy.Servidor());
    TDevolucaoDeProdutosRecibos recibos(c);
    TDevolucaoDocumento d;
    d.Pedido = "0126074060";
    d.Bruto = Currency(42);
    d.CriarCredito = true;
    // The condition asks for the row with its final value. Once it can be read, the commit has
    // landed, and that is the moment to cut: 42 is stored as 42.00.
    proxy.CortarQuandoSalvo([&] {
        return Ler("select count(*) from PEDI01_CPL where PEDIDO = '0126074060' and VALOR = '42.00'") == "1";
    });
    TIBCTransaction tr(c);
    // True in spite of the cut, since the outcome is taken from the rows found and not from the
    // lost answer.
    EXPECT_TRUE(recibos.GravarCredito(tr, d));
    EXPECT_EQ(proxy.Cortes(), 1);
    // One row shows that the lost answer did not lead to a second write.
    EXPECT_EQ(Ler("select count(*) from PEDI01_CPL where PEDIDO = '0126074060'"), "1");
    EXPECT_FALSE(Application->Terminated());
}

} // namespace
