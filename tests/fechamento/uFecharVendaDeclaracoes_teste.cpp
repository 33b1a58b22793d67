// The declarations the customer signs: the consigned sale's and the customer return's, as text at 40 and 48
// columns, as the receipt printer and the fiscal printer received them, from both closing screens, the
// consignment return screen's reprint and the sales screen's reprint.
#include "fechamento/uFecharVendaDeclaracoes.h"
#include "fechamento/RegistroFechamento.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "fechamento/ufrmFecharVenda.h"
#include "VendaDeTeste.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/ReciboDeTeste.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uPastasSistema.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasReimpressao.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <algorithm>
#include <regex>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaDeclaracoes_teste {

// n must not be negative: the cast to size_t would turn a negative count into an enormous length.
std::string B(int n) { return std::string(size_t(n), ' '); }

// Runs of blanks and line breaks as one blank: a justified paragraph read as its words.
std::string Palavras(const std::vector<std::string>& l)
{
    // The blank added after each line keeps the last word of one line apart from the first of the
    // next. The result therefore ends in a blank, and tabs stay as they are, since the pattern
    // folds only blanks, CR and LF.
    std::string t;
    for (const std::string& s : l)
        t += s + " ";
    return std::regex_replace(t, std::regex("[ \r\n]+"), " ");
}

// Common ground of the tests: a thermal receipt station with one copy, plus builders for the two
// declarations. The settings live in shell globals which the text functions read when called, so a
// test sets them before it builds or prints anything, and puts back those that would disturb the
// next test.
class Declaracao : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        // The base goes first so that the station and the copy count set below are the ones that
        // stay in force.
        Venda::SetUp();
        Recibo_EstacaoTermica();
        shell::vCfg_COPIAS_ORCAMENTO = 1;
    }
    // A consigned sale of customer JOSE: 2 pens at 10.005 (to cents, half to even: 10.00) and half a pencil at 3.
    static TConsignadoDeclaracao Consignado(TDeclaracaoColunas pColunas)
    {
        // Desconto and Liquido keep their defaults here; a test that wants the discount lines sets
        // both itself.
        TConsignadoDeclaracao d;
        d.Colunas = pColunas;
        d.Cliente = {"JOSE DA SILVA", "12345678909", "RUA A 10", "MOOCA", "SAO PAULO", "SP", "1133334444"};
        vendas::TCupomLinha caneta, lapis;
        caneta.Codigo = "00001001";
        caneta.Descricao = "CANETA AZUL ESFEROGRAFICA";
        caneta.Qtdade = M("2");
        // The price is rounded before it is multiplied: 10.005 becomes 10.00 and 2 units make
        // 20.00, where rounding afterwards would give 20.01. With the pencil's 0.5 x 3 = 1.50 the
        // total row reads quantity 2,5 and 21,50.
        caneta.Preco = M("10,005");
        lapis.Codigo = "00002003";
        lapis.Descricao = "LAPIS";
        lapis.Qtdade = M("0,5");
        lapis.Preco = M("3");
        d.Itens = ConsignadoDeclaracao_ItensDoCupom({caneta, lapis});
        d.Pedido = "0100000900";
        d.Vendedor = "ANA";
        return d;
    }
    // Two units returned for 15.00.
    TTrocaDeclaracao Troca(Currency pVolumes)
    {
        // Restarts the fixture's list on each call, so a second Troca() replaces the contents that
        // an earlier declaration still points to. The station type is read here, so vCfg_POSSUI_IF
        // must be set before the call. The list is built at 48 columns even when the declaration
        // around it is made at 40.
        TrocaLista_Ini(troca, shell::vCfg_POSSUI_IF != "N", 48);
        TrocaLista_AddTitulo(troca);
        // A return enters with negative value and units, and the declaration shows both as
        // positive: -15 and -2 print as 15,00 and 2. pVolumes changes only the units; the value
        // stays 15.00.
        TrocaLista_AddItem(troca, "00001001", M("-15"), -pVolumes.ToDouble(), "CANETA AZUL");
        TTrocaDeclaracao d;
        d.Cliente = {"JOSE DA SILVA", "12345678909", "RUA A 10", "MOOCA", "SAO PAULO", "SP", "1133334444"};
        d.Pedido = "0100000777";
        d.NumeroCupom = "004321";
        d.Valor = troca.vTroca_Vlr;
        // The declaration only points to the list, so it must not be used after the fixture is
        // gone.
        d.Troca = &troca;
        d.Data = shell::vDataHoje;
        // The fiscal layout test expects 14/03/2026 and 09:05 literally, so the date and the clock
        // have to be fixed before this runs.
        d.Hora = Now();
        return d;
    }
    // A member and not a local of Troca(), because the returned declaration keeps its address and
    // the tests compare its vTroca_Lista with the printed text.
    TFecharVendaTroca troca;
};

// ---------------------------------------------------------------- the consignment declaration's text

TEST_F(Declaracao, ConsignadoTabelaDeItensPorTelaELargura)
{
    // Price, quantity and total always take 7 + 5 + 9 = 21 columns here; only the code and the
    // description vary. So 8 + 19 + 21 = 48, 8 + 15 + 21 = 44, 8 + 11 + 21 = 40, and with the
    // short code 5 + 22 + 21 = 48. The description's width includes the blank that parts it from
    // the code.
    const struct {
        const char* possuiIf;
        TDeclaracaoColunas colunas;
        bool gradeUnica;
        int largura;
        // The three expected rows, without their bold marks; the loop adds those to the titles and
        // the total.
        std::string titulos, caneta, total;
        int tamanho;  // of each row
    } casos[] = {
        // The closing screen at 48: 8, 19, 7, 5 and 9 columns.
        {"N", dcFechamento, false, 48, "Código   Produto" + B(14) + "Unit  Qtd    Total",
         "00001001 CANETA AZUL ESFERO  10,00    2    20,00", "Total" + B(31) + "2,5    21,50", 48},
        // At 40 the description narrows to 15 and the row still takes 44 columns.
        {"N", dcFechamento, false, 40, "Código   Produto" + B(10) + "Unit  Qtd    Total",
         "00001001 CANETA AZUL ES  10,00    2    20,00", "Total" + B(27) + "2,5    21,50", 44},
        // A fiscal-printer station keeps the 19.
        {"S", dcFechamento, false, 40, "Código   Produto" + B(14) + "Unit  Qtd    Total",
         "00001001 CANETA AZUL ESFERO  10,00    2    20,00", "Total" + B(31) + "2,5    21,50", 48},
        // The quick closing and the reprint: the description takes what is left, 11 at 40.
        {"N", dcRapido, false, 40, "Código   Produto" + B(6) + "Unit  Qtd    Total",
         "00001001 CANETA AZU  10,00    2    20,00", "Total" + B(23) + "2,5    21,50", 40},
        {"N", dcRapido, false, 48, "Código   Produto" + B(14) + "Unit  Qtd    Total",
         "00001001 CANETA AZUL ESFERO  10,00    2    20,00", "Total" + B(31) + "2,5    21,50", 48},
        // A single variant: the 5-character product code only.
        {"N", dcRapido, true, 48, "Códig Produto" + B(17) + "Unit  Qtd    Total",
         "00001 CANETA AZUL ESFEROGRA  10,00    2    20,00", "Total" + B(31) + "2,5    21,50", 48},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.possuiIf) + " " + std::to_string(c.colunas) + " " + std::to_string(c.largura) +
                     (c.gradeUnica ? " grade" : ""));
        // Both settings go in before the items and the text are built, since the layout depends on
        // them.
        shell::vCfg_POSSUI_IF = c.possuiIf;
        shell::vPar_GRADE_UNICA = c.gradeUnica;
        const std::vector<std::string> l = Recibo_Linhas(ConsignadoDeclaracao_Linhas(Consignado(c.colunas), c.largura));
        EXPECT_TRUE(Recibo_Contem(l, c.caneta)) << ::testing::PrintToString(l);
        // This measures the table's own expected strings, so a miscounted blank in a new case
        // shows up here and not as a puzzling mismatch in the print. TextoTamanho is used instead
        // of size() because the accented letter in the titles may take more than one byte.
        for (const std::string* linha : {&c.titulos, &c.caneta, &c.total})
            EXPECT_EQ(core::TextoTamanho(*linha), c.tamanho) << *linha;
        // The titles and the total are looked for with the bold marks around the whole row,
        // padding included; the item rows are looked for plain.
        EXPECT_TRUE(Recibo_Contem(l, fiscal::ImpTexto_Negrito(c.titulos))) << c.titulos;
        EXPECT_TRUE(Recibo_Contem(l, fiscal::ImpTexto_Negrito(c.total))) << c.total;
        // Half a pencil at 3.00 in the quantity's shortest form.
        EXPECT_TRUE(Recibo_Contem(l, "   3,00  0,5     1,50")) << ::testing::PrintToString(l);
        // The dash lines follow the paper's width and not the row's: in the second case they are
        // sought at 40 although the rows take 44.
        EXPECT_GE(Recibo_Comecam(l, std::string(size_t(c.largura), '-')), 4);
    }
    // The flag is a global and would otherwise carry the short product code into later tests.
    shell::vPar_GRADE_UNICA = false;
}

TEST_F(Declaracao, ConsignadoCabecalhoClienteERodape)
{
    for (const int largura : {40, 48}) {
        SCOPED_TRACE(largura);
        // The fiscal-printer station heads it with its two centred titles.
        shell::vCfg_POSSUI_IF = "S";
        // d serves both halves of the pass: first as built, then with the name, discount and net
        // changed below.
        TConsignadoDeclaracao d = Consignado(dcFechamento);
        std::vector<std::string> l = ConsignadoDeclaracao_Linhas(d, largura);
        // Guards the fixed indexes below, which would read past the end of a shorter text.
        ASSERT_GE(l.size(), 9u);
        // Trimmed because the blanks that centre a title depend on the width.
        EXPECT_EQ(Trim(l[0]), "VENDAS CONSIGNADAS");
        EXPECT_EQ(Trim(l[1]), "DECLARAÇÃO");
        EXPECT_EQ(l[2], "");
        // "Eu " and the name take the width less one, then the comma.
        EXPECT_EQ(l[3], core::CompletaEspacosDireita("Eu JOSE DA SILVA", largura - 1) + ",");
        // The customer carries the eleven bare digits; the mask is put on by the declaration. The
        // trailing blank belongs to the line.
        EXPECT_EQ(l[4], "portador do CPF 123.456.789-09, ");
        EXPECT_EQ(l[5], "residente na RUA A 10 MOOCA SAO PAULO SP, telefone 1133334444, ");
        EXPECT_EQ(l[6], "declaro para os devidos fins estar  recebendo");
        EXPECT_EQ(l[7], "a(s) mercadoria(s) abaixo descriminadas.");
        // With the discount left at its default the word must not appear at all, not even with a
        // zero beside it.
        EXPECT_FALSE(Recibo_Contem(l, "Desconto"));
        // Each label is filled with underscores up to the full width, so the signature line is
        // shorter at 40 than at 48.
        for (const char* a : {"Ass. Cliente: ", "Ass. Caixa..: ", "Ass. Gerente: "})
            EXPECT_TRUE(Recibo_Contem(Recibo_Linhas(l), core::CompletaCaractere(a, "D", "_", largura))) << a;
        // Counted, not just found: the order and the seller must appear exactly once.
        EXPECT_EQ(Recibo_Comecam(l, "Pedido : 0100000900"), 1);
        EXPECT_EQ(Recibo_Comecam(l, "Vendedor: ANA"), 1);

        // A long name is cut; no document nor address drops those lines; the discount and the net show; the
        // store's observation goes in as written; a receipt printer gets the store header with the subtitle.
        shell::vCfg_POSSUI_IF = "N";
        // The blanks at both ends are there on purpose: the check further down fails if the
        // observation is trimmed.
        shell::vPar_FrenteDeCaixa_ConsgnadoObs = "  Devolver em 7 dias  ";
        d.Cliente = {std::string(60, 'X'), "", "", "", "", "", ""};
        d.Desconto = M("1,5");
        d.Liquido = M("20");
        l = Recibo_Linhas(ConsignadoDeclaracao_Linhas(d, largura));
        EXPECT_TRUE(Recibo_Contem(l, "VENDAS CONSIGNADAS"));
        EXPECT_TRUE(Recibo_Contem(l, "DECLARAÇÃO"));
        // The cut leaves room for "Eu " and the comma: at 40 columns 3 + 36 + 1, at 48 columns 3 +
        // 44 + 1.
        EXPECT_TRUE(Recibo_Contem(l, "Eu " + std::string(size_t(largura - 4), 'X') + ","));
        EXPECT_FALSE(Recibo_Contem(l, "portador"));
        EXPECT_FALSE(Recibo_Contem(l, "residente"));
        EXPECT_TRUE(Recibo_Contem(l, "Desconto"));
        EXPECT_TRUE(Recibo_Contem(l, "1,50"));
        EXPECT_TRUE(Recibo_Contem(l, "Vl.Líq."));
        EXPECT_EQ(Recibo_Comecam(l, "  Devolver em 7 dias  "), 1);
        // Cleared before the next width, whose first half checks the text without an observation.
        shell::vPar_FrenteDeCaixa_ConsgnadoObs.clear();
    }
}

// ---------------------------------------------------------------- printing the consignment declaration

TEST_F(Declaracao, ConsignadoNaImpressoraDeReciboComAsCopias)
{
    TImpressoraReciboEmuladorEscopo impressora;
    // A copy count of 0 still prints one declaration; 2 prints two.
    for (const auto& [copias, esperadas] : {std::pair{0, 1}, std::pair{2, 2}}) {
        SCOPED_TRACE(copias);
        // Drops the previous pass's bytes, which would otherwise be counted again.
        impressora->Reiniciar();
        shell::vCfg_COPIAS_ORCAMENTO = copias;
        ASSERT_TRUE(ConsignadoDeclaracao_Emitir(nullptr, Consignado(dcFechamento), "000123"));
        const std::string& bytes = impressora->Bytes();
        // Each copy prints the pen's row once, so the number of matches is the number of copies.
        // The ++p steps past the match just found; without it the search would find the same one
        // for ever.
        size_t n = 0;
        for (size_t p = 0; (p = bytes.find("00001001 CANETA AZUL ESFERO  10,00", p)) != std::string::npos; ++p)
            ++n;
        EXPECT_EQ(n, size_t(esperadas));
        EXPECT_NE(bytes.find("Eu JOSE DA SILVA"), std::string::npos);
    }
    // A printer that never answers, given up by the operator: false.
    impressora->Reiniciar();
    // Set after Reiniciar, and the operator's answer before the call, because the question comes
    // up while Emitir is running.
    impressora->Falhar("sem papel", -1);
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(ConsignadoDeclaracao_Emitir(nullptr, Consignado(dcFechamento), "000123"));
}

TEST_F(Declaracao, ConsignadoNaImpressoraFiscalComoRelatorioGerencial)
{
    EstacaoComEcf estacao;
    std::unique_ptr<fiscal::TFBibliotecaEcf> host(NovoForm<fiscal::TFBibliotecaEcf>(nullptr));
    // The global only borrows the form; the unique_ptr owns it. That is why it is set back to null
    // at the end, before the form is destroyed.
    fiscal::FBibliotecaEcf = host.get();
    // With NFC-e off on a station that has a fiscal printer, the declaration goes out as that
    // printer's management report.
    shell::vCfg_NFCe = false;
    shell::vCfg_COPIAS_ORCAMENTO = 2;
    ASSERT_TRUE(ConsignadoDeclaracao_Emitir(nullptr, Consignado(dcFechamento), "000123"));
    // The report comes in blocks; joined with line breaks they can be searched as one text.
    std::string relatorio;
    for (const std::string& bloco : estacao.ecf.Relatorio())
        relatorio += bloco + "\n";
    // Every line, the title first; the lines emptied once printed.
    EXPECT_EQ(relatorio.find("VENDAS CONSIGNADAS"), relatorio.find_first_not_of(" \n"));
    // The fiscal printer's copy has the closing screen's 48-column row with the description at 19.
    EXPECT_NE(relatorio.find("00001001 CANETA AZUL ESFERO  10,00    2    20,00"), std::string::npos) << relatorio;
    EXPECT_NE(relatorio.find("Vendedor: ANA"), std::string::npos);
    size_t copias = 0;
    // The title stands once in each copy, so counting it counts the copies.
    for (size_t p = 0; (p = relatorio.find("VENDAS CONSIGNADAS", p)) != std::string::npos; ++p)
        ++copias;
    EXPECT_EQ(copias, 2u) << relatorio;
    // Lines left behind here would come out again at the head of the next report.
    EXPECT_TRUE(host->Ecf_RG_Linhas().empty());
    fiscal::FBibliotecaEcf = nullptr;
}

// ---------------------------------------------------------------- the customer-return declaration

TEST_F(Declaracao, TrocaNoReciboSingularEPluralA40E48)
{
    // One unit takes the singular and more than one the plural. Both are tried at both widths
    // because the wording must not depend on the paper.
    const struct { int largura; const char* volumes; const char* texto; } casos[] = {
        {40, "1", "a mercadoria abaixo descriminada de acordo com art. 668 de dec. 1090-R/2002."},
        {48, "1", "a mercadoria abaixo descriminada de acordo com art. 668 de dec. 1090-R/2002."},
        {40, "2", "as mercadorias abaixo descriminadas de acordo com art. 668 de dec. 1090-R/2002."},
        {48, "3", "as mercadorias abaixo descriminadas de acordo com art. 668 de dec. 1090-R/2002."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.largura) + " " + c.volumes);
        const std::vector<std::string> l = TrocaDeclaracao_Linhas(Troca(M(c.volumes)), c.largura);
        // Justifying adds blanks and moves the line breaks with the width, so the wording is
        // compared as words.
        const std::string palavras = Palavras(l);
        EXPECT_NE(palavras.find(std::string("Eu JOSE DA SILVA, portador do CPF 123.456.789-09, residente à RUA A 10 "
                                            "MOOCA SAO PAULO SP, telefone 1133334444, declaro para os devidos fins "
                                            "estar devolvendo ") + c.texto),
                  std::string::npos)
            << palavras;
        // The paragraph is justified to the width.
        const auto paragrafo = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("Eu ", 0) == 0; });
        ASSERT_NE(paragrafo, l.end());
        // The paragraph is a single entry that holds several printed lines, hence the split before
        // measuring. The bound is "at most" because a line may end short of the width.
        for (const std::string& linha : Recibo_Linhas({*paragrafo}))
            EXPECT_LE(core::TextoTamanho(linha), c.largura) << linha;
        // Order, till and coupon number share one entry with a tab inside it, the same at 40 and
        // at 48.
        EXPECT_TRUE(Recibo_Contem(l, "PV  : 0100000777\tPDV: 001 C.O.O.: 004321"));
        EXPECT_TRUE(Recibo_Contem(l, std::string("Valor total: 15,00 Volume(s): ") + c.volumes));
        EXPECT_TRUE(Recibo_Contem(Recibo_Linhas(l), "Assinatura:______________________"));
        EXPECT_TRUE(Recibo_Contem(l, "vendedor(a)"));
        // The exchange list between two dash lines.
        const auto lista = std::find(l.begin(), l.end(), troca.vTroca_Lista);
        // Also guards the looks at the entries before and after. The whole list is one entry, so
        // the dash lines are its direct neighbours, and they take the declaration's width although
        // the list was built at 48.
        ASSERT_NE(lista, l.end());
        EXPECT_EQ(*(lista - 1), std::string(size_t(c.largura), '-'));
        EXPECT_EQ(*(lista + 1), std::string(size_t(c.largura), '-'));
    }
}

TEST_F(Declaracao, TrocaNaImpressoraFiscalLinhaALinha)
{
    // Must come before Troca(), which reads the setting for the list, and before the lines are
    // made, which choose the fiscal layout by it.
    shell::vCfg_POSSUI_IF = "S";
    const std::vector<std::string> l = TrocaDeclaracao_Linhas(Troca(M("2")), 40);
    // Unlike the receipt's justified paragraph, the fiscal text is made of fixed lines: "a(s)
    // mercadoria(s)" stands for singular and plural alike, and the rules are 26 characters long
    // whatever the width.
    const std::vector<std::string> esperado = {
        core::CentralizaTexto("DEVOLUÇÃO CLIENTE", 40),
        core::CentralizaTexto("DECLARAÇÃO", 40),
        " ",
        "Eu JOSE DA SILVA, ",
        "portador do CPF 123.456.789-09, ",
        "residente à RUA A 10 MOOCA",
        "SAO PAULO SP, telefone 1133334444, ",
        "declaro para os devidos  fins  estar",
        "devolvendo a(s) mercadoria(s) abaixo",
        "descriminadas  de acordo com",
        "art. 668 de dec. 1090-R/2002.",
        " ",
        "Assinatura:_______________",
        "         DADOS FISCAIS",
        std::string(26, '_'),
        "PV  : 0100000777",
        "Data: 14/03/2026\tPDV: 001",
        "C.O.O.: 004321",
        "Valor Total da Devolução: 15,00",
        "Data Devolução: 14/03/2026\tHora Devolução: 09:05",
        "\tResponsável: ***\tVolume(s): 2",
        std::string(26, '_'),
        troca.vTroca_Lista,
        std::string(26, '_'),
    };
    // Only the beginning is compared, up to the rule after the list; what may follow is left open.
    // The size check keeps the iterator below within the text.
    ASSERT_GE(l.size(), esperado.size());
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + long(esperado.size())), esperado);
    // A long name keeps its first 29 characters with "Eu ".
    TTrocaDeclaracao d = Troca(M("2"));
    // 40 letters are cut to 26, which with "Eu " makes 29. With no document or address their lines
    // drop out, so the declaration's wording moves up to index 4, right after the name.
    d.Cliente = {std::string(40, 'N'), "", "", "", "", "", ""};
    const std::vector<std::string> curto = TrocaDeclaracao_Linhas(d, 40);
    EXPECT_EQ(curto[3], "Eu " + std::string(26, 'N') + ", ");
    EXPECT_EQ(curto[4], "declaro para os devidos  fins  estar");
}

TEST_F(Declaracao, TrocaSoQuandoDevidaEImpressaUmaVez)
{
    TImpressoraReciboEmuladorEscopo impressora;
    // An exchange taken as a discount suppresses the declaration unless the second setting asks
    // for the coupon as well; a zero value suppresses it in any case.
    const struct { bool trocaNoDesconto, comCupom; const char* valor; bool imprime; } casos[] = {
        {false, false, "15", true},
        {true, true, "15", true},
        {true, false, "15", false},   // the exchange went as a discount
        {false, false, "0", false},   // nothing to return
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.trocaNoDesconto) + std::to_string(c.comCupom) + c.valor);
        impressora->Reiniciar();
        shell::vCfg_TROCANODESCONTO = c.trocaNoDesconto;
        shell::vPar_FrenteDeCaixa_TrocaNoDescontoComCupom = c.comCupom;
        TTrocaDeclaracao d = Troca(M("2"));
        // Only the declaration's own value is changed, while the list behind it still holds 15.00:
        // the zero case shows that d.Valor decides.
        d.Valor = M(c.valor);
        // True in the cases that print nothing too: having nothing to declare is not a failure,
        // and false is kept for a print that did not succeed.
        EXPECT_TRUE(TrocaDeclaracao_Emitir(nullptr, d));
        EXPECT_EQ(impressora->Trabalhos().size(), c.imprime ? 1u : 0u);
        if (c.imprime) {
            // The search stops before the accented letters, whose bytes on the printer may differ
            // from those in the source.
            EXPECT_NE(impressora->Bytes().find("DEVOLU"), std::string::npos);
        }
    }
    // With both off and a value of 15.00 the declaration is due, as in the first case, so the
    // false below comes from the printer.
    shell::vCfg_TROCANODESCONTO = false;
    shell::vPar_FrenteDeCaixa_TrocaNoDescontoComCupom = false;
    // A failed print is false.
    impressora->Reiniciar();
    impressora->Falhar("sem papel", -1);
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(TrocaDeclaracao_Emitir(nullptr, Troca(M("2"))));
}

TEST_F(Declaracao, TrocaSemNFCeNemSatNoRelatorioGerencial)
{
    EstacaoComEcf estacao;
    shell::vCfg_NFCe = false;
    ASSERT_TRUE(TrocaDeclaracao_Emitir(nullptr, Troca(M("1"))));
    std::string relatorio;
    for (const std::string& bloco : estacao.ecf.Relatorio())
        relatorio += bloco + "\n";
    EXPECT_NE(relatorio.find("art. 668 de dec. 1090-R/2002."), std::string::npos) << relatorio;
    // This line belongs to the fiscal layout only; the receipt writes value and volumes together
    // as "Valor total: ... Volume(s): ...".
    EXPECT_NE(relatorio.find("\tResponsável: ***\tVolume(s): 1"), std::string::npos) << relatorio;
}

// ---------------------------------------------------------------- from the screens

// The closing screens read their own fields; the return list is the one their item list built.
TEST_F(Declaracao, TelasDeFechamentoPelosSeusCampos)
{
    Registrar();
    std::filesystem::create_directories(CaminhoReal(shell::vPastaRaiz));
    std::unique_ptr<vendas::TfrmVendas> tela(NovoForm<vendas::TfrmVendas>(nullptr));
    // Neither closing screen is given any items in this test: both print the pen of the sale open
    // on this screen, which they reach through the global.
    vendas::frmVendas = tela.get();
    vendas::TCupomLinha l;
    l.Codigo = "00001001";
    l.Descricao = "CANETA";
    l.Qtdade = M("3");
    l.Preco = M("4");
    tela->Cupom.Adicionar(l, 0);
    TImpressoraReciboEmuladorEscopo impressora;

    std::unique_ptr<TfrmFecharVenda> fechar(NovoForm<TfrmFecharVenda>(nullptr));
    fechar->FPedido = "0100000901";
    fechar->edCliente->Text("MARIA");
    fechar->Vendedor->Text("ANA");
    // Discount and net are typed in by hand to agree with the sale: 3 x 4.00 = 12.00, less 2.00,
    // is 10.00.
    fechar->edDesconto->Value(M("2"));
    fechar->TotalLiquido->Value(M("10"));
    ASSERT_TRUE(fechar->ECF_CupomConsignado(fechar.get()));
    std::vector<std::string> texto = Recibo_Linhas(impressora->Trabalhos().back());
    EXPECT_TRUE(Recibo_Contem(texto, "Eu MARIA")) << ::testing::PrintToString(texto);
    // The 15 blanks are 12 that fill the 19-column description and 3 that fill the 7-column price.
    EXPECT_TRUE(Recibo_Contem(texto, "00001001 CANETA" + B(15) + "4,00    3    12,00"));
    EXPECT_TRUE(Recibo_Contem(texto, "Pedido : 0100000901"));
    EXPECT_TRUE(Recibo_Contem(texto, "10,00"));

    // Starts the screen's own return list afresh; the value passed to ECF_CupomTroca is the total
    // which the item below leaves in it, 6.00.
    fechar->TrocaLista_Ini();
    TrocaLista_AddTitulo(fechar->Troca);
    TrocaLista_AddItem(fechar->Troca, "00002001", M("-6"), -2, "LAPIS");
    impressora->Reiniciar();
    ASSERT_TRUE(fechar->ECF_CupomTroca(fechar.get(), "", fechar->vTroca_Vlr));
    texto = Recibo_Linhas(impressora->Trabalhos().back());
    EXPECT_NE(Palavras(texto).find("Eu MARIA, declaro"), std::string::npos);
    EXPECT_TRUE(Recibo_Contem(texto, "Valor total: 6,00 Volume(s): 2"));
    EXPECT_TRUE(Recibo_Contem(texto, "PV  : 0100000901\tPDV: 001"));

    // The quick closing: its item table, the customer's record for the return.
    std::unique_ptr<TFrmFecharVendaRapido> rapido(NovoForm<TFrmFecharVendaRapido>(nullptr));
    rapido->FPedido = "0100000902";
    // The two names differ on purpose, to show the source of each: the consigned sale's
    // declaration takes the name from this box, the return's from the record in vTmpClie01.
    rapido->edCliente->Text("NOME DA CAIXA");
    rapido->vTmpClie01.Nome = "MARIA DO CADASTRO";
    impressora->Reiniciar();
    ASSERT_TRUE(rapido->ECF_CupomConsignado(rapido.get()));
    texto = Recibo_Linhas(impressora->Trabalhos().back());
    EXPECT_TRUE(Recibo_Contem(texto, "Eu NOME DA CAIXA"));
    EXPECT_TRUE(Recibo_Contem(texto, "00001001 CANETA" + B(15) + "4,00    3    12,00")) << ::testing::PrintToString(texto);
    // No title is added this time: the value and the volumes come from the items alone.
    TrocaLista_Ini(rapido->Troca, false, 48);
    TrocaLista_AddItem(rapido->Troca, "00002001", M("-6"), -2, "LAPIS");
    impressora->Reiniciar();
    ASSERT_TRUE(rapido->ECF_CupomTroca(rapido.get(), "77", rapido->vTroca_Vlr));
    texto = Recibo_Linhas(impressora->Trabalhos().back());
    EXPECT_NE(Palavras(texto).find("Eu MARIA DO CADASTRO, declaro"), std::string::npos);
    // The coupon number is printed as it was passed, without leading zeros.
    EXPECT_TRUE(Recibo_Contem(texto, "C.O.O.: 77"));
    EXPECT_TRUE(rapido->ECF_CupomDevolucaoConsignadoImprimir(rapido.get()));  // nothing returned with the sale

    // The sales screen's reprint reaches the full closing's declaration through its hook.
    frmFecharVenda = fechar.get();
    impressora->Reiniciar();
    // Checked first, since an unset hook could not be called in the next line.
    ASSERT_TRUE(vendas::VendasReemissao().ECF_CupomTroca);
    vendas::VendasReemissao().ECF_CupomTroca(tela.get(), "004400");
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    EXPECT_TRUE(Recibo_Contem(Recibo_Linhas(impressora->Trabalhos().back()),
                              "PV  : 0100000901\tPDV: 001 C.O.O.: 004400"));
    // fechar still owns its screen; only the global is emptied, so that the next steps start as on
    // a day when no closing screen has been made yet.
    frmFecharVenda = nullptr;

    // The first reprint of the day: the sales screen's reading of the sale's items makes the closing screen, whose
    // exchange list is then the reprinted sale's.
    const vendas::TVendasFechamento& g = vendas::VendasFechamento();
    // Called while frmFecharVenda is null: this is the call that has to make the screen, and the
    // assert after it confirms that it did.
    g.TrocaLista_Ini();
    ASSERT_NE(frmFecharVenda, nullptr);
    g.TrocaLista_AddTitulo(tela.get());
    g.TrocaLista_AddItem(tela.get(), "00003001", M("-9"), M("3"), -3, "BORRACHA");
    // A new order number proves that the reprint reads the screen just made and not the earlier
    // one, which still holds 0100000901.
    frmFecharVenda->FPedido = "0100000903";
    impressora->Reiniciar();
    vendas::VendasReemissao().ECF_CupomTroca(tela.get(), "004401");
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    texto = Recibo_Linhas(impressora->Trabalhos().back());
    EXPECT_TRUE(Recibo_Contem(texto, "Valor total: 9,00 Volume(s): 3"));
    EXPECT_TRUE(Recibo_Contem(texto, "PV  : 0100000903\tPDV: 001 C.O.O.: 004401"));
    // This screen was made through the hooks and no unique_ptr here holds it, so the test deletes
    // it and clears the global.
    delete frmFecharVenda;
    frmFecharVenda = nullptr;

    // The closing screens read the sales screen, so they go before it, and the global is cleared
    // before the screen it points to is destroyed.
    rapido.reset();
    fechar.reset();
    vendas::frmVendas = nullptr;
    tela.reset();
    // Keeps this test's open sale from being found by a later one; remove does not fail if the
    // file is not there.
    std::filesystem::remove(CaminhoReal(vendas::VendaAberta_Arquivo()));
}

// "Re&imprimir" on the consignment return screen: the selected order's declaration, marked as a reprint, with its
// customer, seller, discount and items; never an NF-e.
TEST_F(Declaracao, ReimpressaoDoConsignadoSelecionado)
{
    // Switched on so that the empty NOTA01 at the end means something: the reprint must pass over
    // this setting.
    shell::vPar_FrenteDeCaixa_ConsgnadoImprimirNFe = true;
    shell::vPar_GRADE_UNICA = true;
    TFrmVendasConsignadoDelvol f(nullptr);
    // The tables are filled by hand, the customer's and the seller's fields included, so the
    // order's text rests only on what is written here.
    TVirtualTable& p = f.cdsPedi01;
    p.Append();
    p.FieldByName("Pedido").AsString("0100000900");
    p.FieldByName("Loja").AsString("01");
    p.FieldByName("Tipo").AsString("K");
    p.FieldByName("CodForn").AsString("000123");
    p.FieldByName("lkClie01_Nome").AsString("JOSE");
    p.FieldByName("lkClie01_CnpjCpf").AsString("12345678909");
    p.FieldByName("lkClie01_Ende").AsString("RUA A");
    p.FieldByName("lkClie01_Bairro").AsString("MOOCA");
    p.FieldByName("lkClie01_Cidade").AsString("SAO PAULO");
    p.FieldByName("lkClie01_UF").AsString("SP");
    p.FieldByName("lkClie01_Tele").AsString("1133334444");
    p.FieldByName("lkVend01Nome").AsString("ANA");
    p.FieldByName("Desconto").AsCurrency(M("1"));
    p.FieldByName("Liquido").AsCurrency(M("19"));
    p.Post();
    TVirtualTable& m = f.cdsMovi01;
    m.Append();
    // The same order number as the selected order's, which ties the item to it.
    m.FieldByName("Pedido").AsString("0100000900");
    m.FieldByName("NroItem").AsInteger(1);
    // Product code and Numero are kept apart here. With the single-variant setting only the five
    // characters of the product code reach the paper.
    m.FieldByName("CodProd").AsString("00001");
    m.FieldByName("Numero").AsString("001");
    m.FieldByName("lkProd01_Descr").AsString("CANETA");
    m.FieldByName("Qtdade").AsFloat(2);
    m.FieldByName("Preco").AsCurrency(M("10"));
    m.Post();
    TImpressoraReciboEmuladorEscopo impressora;
    f.btnImprimir->Click();
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const std::vector<std::string> l = Recibo_Linhas(impressora->Trabalhos().back());
    EXPECT_TRUE(Recibo_Contem(l, "DECLARAÇÃO ( Reimpressão )")) << ::testing::PrintToString(l);
    EXPECT_TRUE(Recibo_Contem(l, "portador do CPF 123.456.789-09, "));
    EXPECT_TRUE(Recibo_Contem(l, "residente na RUA A MOOCA SAO PAULO SP, telefone 1133334444, "));
    // The short code leaves 22 columns for the description: 15 blanks fill it up and 2 more fill
    // the price's 7.
    EXPECT_TRUE(Recibo_Contem(l, "00001 CANETA" + B(17) + "10,00    2    20,00"));
    EXPECT_TRUE(Recibo_Contem(l, "Vendedor: ANA"));
    EXPECT_TRUE(Recibo_Contem(l, "Pedido : 0100000900"));
    // The discount's and the net's labels in the 5-character code column.
    EXPECT_TRUE(Recibo_Contem(l, "Desco" + B(39) + "1,00"));
    // The label is cut to the code column's five characters, and 5 + 38 + 5 makes the 48 columns.
    // The net is the item's 20.00 less the discount of 1.00.
    EXPECT_TRUE(Recibo_Contem(l, "Vl.Lí" + B(38) + "19,00"));
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "0");
    // Both settings are globals and are switched off again for the tests that follow.
    shell::vPar_FrenteDeCaixa_ConsgnadoImprimirNFe = false;
    shell::vPar_GRADE_UNICA = false;
}

} // namespace uFecharVendaDeclaracoes_teste
