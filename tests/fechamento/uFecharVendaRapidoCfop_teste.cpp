/*
 * Checks which CFOP a sold item gets and whether the customer's CPF goes on the receipt. The CFOP
 * comes from the first rule that fits the item's area, printer mark and tax code, then from
 * whether seller and buyer are in the same state; station and program settings are globals that
 * the calls read, so each test sets them beforehand. The CPF question runs against a recorder that
 * supplies the answer and keeps the box for inspection.
 */
#include "fechamento/uFecharVendaRapidoCfop.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace uFecharVendaRapidoCfop_teste {

class Cfop : public AmbienteWindows {
protected:
    // Raises the boxes; the test reads them back from its recorder, which is never passed to this
    // object.
    core::TPerguntasCaixas perguntas;
};

TEST_F(Cfop, PrimeiraRegraQueValePeloEstado)
{
    const struct { const char* area; const char* marca; const char* cst; bool industria; const char* dentro, *fora;
    } casos[] = {
        {"999", "-", "0500", true, "5202", "6202"},   // the area wins over the industry and every tax code
        {"998", "", "0101", false, "5910", "6910"},
        {"997", "", "060", false, "5915", "6915"},
        {"996", "-", "040", false, "5917", "6917"},
        {"001", "-", "0500", true, "5101", "6101"},   // own production before the tax codes
        {"001", "-", "0500", false, "5405", "6404"},
        {"001", "-", "0101", false, "5102", "6102"},  // a fiscal-printer item with CST 0101 stays a sale
        {"001", "", "0102", false, "5102", "6102"},
        {"001", "-", "040", false, "5929", "6929"},   // the printer's coupon already covers it
        {"001", "-", "060", false, "5929", "6929"},
        {"001", "", "060", false, "5405", "6102"},    // interstate: a plain sale, not 6404
        {"001", "", "040", false, "5102", "6102"},
        {"001", "", "", false, "5102", "6102"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.area) + " " + c.marca + " " + c.cst);
        // Read inside RetornaCfop, so it has to be set before both calls of the row.
        shell::vLojaMod_FrmIndustria = c.industria;
        EXPECT_EQ(RetornaCfop(c.area, c.marca, c.cst, "SP", "SP"), c.dentro);
        // The interstate code is not just the local one with a 6 in front: 0500 gives 5405 at home
        // but 6404 outside, so both are listed.
        EXPECT_EQ(RetornaCfop(c.area, c.marca, c.cst, "SP", "MG"), c.fora);
    }
    // The industry rule is this program's only.
    shell::vLojaMod_FrmIndustria = true;
    shell::vModoPrograma = "Outro";
    // The same item with the industry flag on gave 5101 in the table; under another program name
    // it falls through to the tax code rule.
    EXPECT_EQ(RetornaCfop("001", "", "0500", "SP", "SP"), "5405");
}

TEST_F(Cfop, MarcaDaImpressoraFiscalSoNaEstacaoQueATem)
{
    shell::vCfg_POSSUI_IF = "S";
    // These two answers are the values the table above passes as the mark.
    EXPECT_EQ(RetornaCfop_MarcaEcf(), "-");
    shell::vCfg_POSSUI_IF = "N";
    EXPECT_EQ(RetornaCfop_MarcaEcf(), "");
}

TEST_F(Cfop, CpfNaNotaPerguntaUmaVezNaCaixaDaTela)
{
    GravadorMensagens gravador;
    gravador.Responder(core::tmbSim);
    // Passed by reference: the answer is stored in it, which is how the second call knows the
    // question was already put.
    shell::TFrmVenda_CpfNaNota modo = shell::VCpfNaNotaPerguntar;
    EXPECT_TRUE(CpfNaNota(perguntas, "12345678909", modo, Currency::Ler("9999,98")));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Deseja colocar o\r\n\"CPF\" na nota?");
    EXPECT_EQ(gravador.Ultima().largura, 300);
    EXPECT_EQ(gravador.Ultima().altura, 220);
    EXPECT_EQ(modo, shell::VCpfNaNotaSim);
    // The same sale does not ask again; from 9,999.99 it never asks.
    EXPECT_TRUE(CpfNaNota(perguntas, "12345678909", modo, Currency::Ler("10")));
    shell::TFrmVenda_CpfNaNota outra = shell::VCpfNaNotaPerguntar;
    EXPECT_TRUE(CpfNaNota(perguntas, "12345678909", outra, Currency::Ler("9999,99")));
    // Three spaces count as no CPF, so the answer is no without a box, although 10 is far below
    // the limit.
    EXPECT_FALSE(CpfNaNota(perguntas, "   ", outra, Currency::Ler("10")));
    EXPECT_EQ(gravador.Caixas().size(), 1u);
}

} // namespace uFecharVendaRapidoCfop_teste
