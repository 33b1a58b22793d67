/*
 * Prints a payment receipt for one instalment and checks the lines that reach the printer. The
 * same call is driven down three routes chosen by the station settings: a thermal receipt printer,
 * a fiscal printer that takes the text as a management report, or no printer. The fixture replaces
 * the clock and the printer with emulated ones and sets global station settings, which tests
 * change before they print. The recorder answers the retry question when a printer fails.
 */
#include "financeiro/uDmRece01.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/ReciboDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/Relogio.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <algorithm>

using namespace financeiro;

namespace uDmRece01_Comprovante_teste {

using Linhas = std::vector<std::string>;

// Compares whole lines, so a missing padding blank or markup tag makes the test fail.
bool Tem(const Linhas& l, const std::string& pLinha)
{
    return std::find(l.begin(), l.end(), pLinha) != l.end();
}

// Order 0126073001/001 due 10.03.2026, paid 14.03.2026: 7.34 due, 5.00 added, 12.34 paid.
TRece01Comprovante Exemplo()
{
    // The amounts agree with each other: 7.34 due plus 5.00 added, with a zero discount, gives the
    // 12.34 paid.
    return {"0126073001", "001", EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 14),
            Currency::Ler("7,34"), Currency(), Currency(5), Currency::Ler("12,34")};
}

// Passes a customer code and a note besides the receipt's own values, so that a test can check
// that neither is printed.
bool Imprimir(const TRece01Comprovante& c)
{
    return Rece01_ImprimirComprovante(nullptr, c.Pedido, c.Parcela, "01", "000010", c.Vencimento, c.Pagamento,
                                      c.Devido, c.Desconto, c.Acrescimo, c.Pago, "NOTA NAO IMPRESSA");
}

// A station of store 01 with a thermal receipt printer (model 3), no fiscal printer.
class Comprovante : public testing::Test {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        Recibo_EstacaoTermica();
        shell::vPar_NomeFantasia = "LOJA MODELO";
    }
    // The clock is a global pointer to a member of this fixture, so it is cleared before that
    // member is destroyed.
    void TearDown() override { Relogio::Definir(nullptr); }

    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    PrincipalDoPrograma principal;
    GravadorMensagens gravador;
    TImpressoraReciboEmuladorEscopo impressora;
};

TEST_F(Comprovante, LinhasNaImpressoraTermica)
{
    ASSERT_TRUE(Imprimir(Exemplo()));
    // Asserted because the next line takes the first job by index.
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const Linhas l = Recibo_Linhas(impressora->Trabalhos()[0]);
    EXPECT_TRUE(Recibo_Contem(l, "Comprovante de pagamento"));
    EXPECT_TRUE(Recibo_Contem(l, "LOJA MODELO"));
    // Labels cut to 9 letters and bold; value 1 in 10, value 2 in 8, amounts to the right.
    EXPECT_TRUE(Tem(l, "<N>Contrato : </N>0126073001  <N>Parcela  : </N>001     "));
    EXPECT_TRUE(Tem(l, "<N>Venciment: </N>10/03/2026  <N>Vlr.devid: </N>    7,34"));
    // With no discount the left half is blank: 11 for the label, 10 for the value and 2 between
    // the columns, 23 blanks in all, without any markup.
    EXPECT_TRUE(Tem(l, std::string(11 + 10 + 2, ' ') + "<N>Acréscimo: </N>    5,00"));
    EXPECT_FALSE(Recibo_Contem(l, "Desconto"));
    EXPECT_TRUE(Tem(l, "<N>Data pagt: </N>14/03/2026  <N>Vlr.pago : </N>   12,34"));
    EXPECT_TRUE(Tem(l, "<ce>Nome Atendente</ce>"));
    EXPECT_TRUE(Tem(l, "<ce> Nome Gerente\t      Visto Gerente</ce>"));
    // The code joins due date 260310, payment date 260314, the paid amount in cents as 001234,
    // order 0126073001 and instalment 001.
    EXPECT_TRUE(Tem(l, "autenticação 2603102603140012340126073001001"));
    // The customer and the note are not printed.
    EXPECT_FALSE(Recibo_Contem(l, "000010"));
    EXPECT_FALSE(Recibo_Contem(l, "NOTA NAO IMPRESSA"));
    EXPECT_TRUE(Recibo_Contem(l, "Versao "));
}

TEST_F(Comprovante, LinhasOpcionaisEValores)
{
    const struct {
        const char* desconto;
        const char* acrescimo;
        const char* pago;
        bool linhaDesconto, linhaAcrescimo;
        const char* vlrPago;
        const char* autenticacao;
    } casos[] = {
        {"0", "0", "7,34", false, false, "    7,34", "000734"},
        {"2,5", "0", "4,84", true, false, "    4,84", "000484"},
        {"1", "1", "7,34", true, true, "    7,34", "000734"},
        // A value wider than its column stays whole; cents never cut below six digits.
        {"0", "0", "123456,78", false, false, "123.456,78", "12345678"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pago);
        TRece01Comprovante e = Exemplo();
        e.Desconto = Currency::Ler(c.desconto);
        e.Acrescimo = Currency::Ler(c.acrescimo);
        e.Pago = Currency::Ler(c.pago);
        // Builds the lines for a width of 48 without printing, so each case looks at the text
        // alone.
        const Linhas l = Recibo_Linhas(Rece01_ComprovanteLinhas(nullptr, e, 48));
        EXPECT_EQ(Recibo_Contem(l, "<N>Desconto : </N>"), c.linhaDesconto);
        EXPECT_EQ(Recibo_Contem(l, "<N>Acréscimo: </N>"), c.linhaAcrescimo);
        EXPECT_TRUE(Tem(l, std::string("<N>Data pagt: </N>14/03/2026  <N>Vlr.pago : </N>") + c.vlrPago));
        // The cents are padded to six digits, 7.34 giving 000734, but 123456.78 keeps its eight
        // digits 12345678 and makes the code longer.
        EXPECT_TRUE(Tem(l, std::string("autenticação 260310260314") + c.autenticacao + "0126073001001"));
    }
}

TEST_F(Comprovante, ImpressoraQueRecusaNaoDaComoImpresso)
{
    impressora->Falhar("Impressora desligada", -1);
    // The answer No ends the retrying; the call then reports failure, so the caller cannot take
    // the receipt as printed.
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(Imprimir(Exemplo()));
    EXPECT_EQ(impressora->Tentativas(), 3);
    EXPECT_TRUE(impressora->Trabalhos().empty());
}

TEST_F(Comprovante, SemImpressoraNadaSaiEDaCerto)
{
    shell::vCfg_NFePrint_Drive = 0;
    EstacaoComEcf estacao;
    // Set after estacao is created, so that this is the value in force when printing. With neither
    // printer in use the call still answers true, since there was nothing to fail.
    shell::vCfg_POSSUI_IF = "N";
    EXPECT_TRUE(Imprimir(Exemplo()));
    EXPECT_EQ(impressora->Tentativas(), 0);
    EXPECT_TRUE(estacao.ecf.Nomes().empty());
}

TEST_F(Comprovante, NaImpressoraFiscalComoRelatorioGerencial)
{
    shell::vCfg_NFePrint_Drive = 0;
    shell::vCfg_NFCe = false;
    EstacaoComEcf estacao;
    ASSERT_TRUE(Imprimir(Exemplo()));
    EXPECT_EQ(impressora->Tentativas(), 0);
    EXPECT_EQ(EcfVezes(estacao.ecf, "AbreRelatorioGerencial"), 1);
    EXPECT_EQ(estacao.ecf.Nomes().back(), "FechaRelatorio");
    Linhas l;
    // Line ends are brought to CR LF before the split and a CR left over is removed, so the
    // report's lines can be compared with plain text.
    for (const std::string& bloco : estacao.ecf.Relatorio())
        for (const std::string& x : Recibo_Linhas({core::SubstituiTexto(bloco, "\n", "\r\n")}))
            l.push_back(core::SubstituiTexto(x, "\r", ""));
    // Title centred with a blank line under it, no markup on a printer without tags.
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0], core::CentralizaTexto("Comprovante de pagamento", 48));
    EXPECT_TRUE(Tem(l, "Contrato : 0126073001  Parcela  : 001     "));
    EXPECT_TRUE(Tem(l, "autenticação 2603102603140012340126073001001"));
    EXPECT_FALSE(Recibo_Contem(l, "<N>"));

    // A printer that does not answer, and the user gives up: not printed.
    estacao.ecf.NaoResponder();
    // The same print that succeeded above now fails on a silent printer, and refusing the retry
    // must give false.
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(Imprimir(Exemplo()));
}

} // namespace uDmRece01_Comprovante_teste
