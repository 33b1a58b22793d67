/*
 * Checks the gift vouchers and the payment-link receipt of a sale, both as text and as print jobs.
 * The fixture fixes the clock, the station settings and the version text, and puts an emulator in
 * place of the receipt printer. Tests call the printing routine, then cut the recorded jobs into
 * lines and look for the expected blocks. One test switches the station to a fiscal printer and
 * reads that emulator's commands instead. The link receipt is not printed at all; its text is
 * returned with markers still in it.
 */
#include "vendas/uVendasComprovantes.h"
#include "ReciboDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vendas;

namespace uVendasComprovantes_teste {

// The text uses the decimal comma, as in "1234,5".
Currency M(const char* texto) { return Currency::Ler(texto); }

// The lines of a text cut at its line breaks.
std::vector<std::string> Linhas(const std::string& texto) { return Recibo_Linhas({texto}); }

// An NFC-e station of store 01 with a thermal receipt printer; vouchers valid for 30 days.
class Comprovantes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is global and points into this fixture, so TearDown must unset it before the
        // member is destroyed.
        Relogio::Definir(&relogio);
        Recibo_EstacaoTermica();
        shell::vPar_Venda_ValePresente_ValQtDias = 30;
        shell::vModoPrograma = "7Kd";
        shell::vVersao = "1.2.3.0";
    }
    void TearDown() override { Relogio::Definir(nullptr); }

    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    ModalTeste::Escopo modais;
    GravadorMensagens gravador;
    TImpressoraReciboEmuladorEscopo impressora;
};

// The sentence as the customer reads it: two blanks before "para" and before "sua", the value with the decimal
// comma and in words.
const char* const cFrase = "Apresentar esse vale presente nº 0100730001/002 no valor de R$ 1.050,00 (um mil, "
                           "cinquenta reais), no ato da compra  para resgatá-lo, válido até 30 dias após  sua emissão.";

TEST_F(Comprovantes, FraseDoValeComDoisBrancos)
{
    EXPECT_EQ(ValePresente_Frase("0100730001", "002", M("1050")), cFrase);
    // The validity is read when the sentence is built, so changing the parameter between two calls
    // changes the text from 30 to 90 days.
    shell::vPar_Venda_ValePresente_ValQtDias = 90;
    EXPECT_EQ(ValePresente_Frase("0100730001", "001", M("50")),
              "Apresentar esse vale presente nº 0100730001/001 no valor de R$ 50,00 (cinquenta reais), no ato da "
              "compra  para resgatá-lo, válido até 90 dias após  sua emissão.");
}

TEST_F(Comprovantes, UmValePorImpressaoNaOrdemDaLista)
{
    // Numbers and values are paired by position: voucher 002 goes with 1050 and 001 with 50.
    // Listing 002 first shows that the list is not sorted before printing.
    ASSERT_TRUE(ValePresente_Imprimir(nullptr, "0100730001", {"002", "001"}, {M("1050"), M("50")}));
    ASSERT_EQ(impressora->Trabalhos().size(), 2u);
    const std::vector<std::string> l = Recibo_Linhas(impressora->Trabalhos()[0]);
    EXPECT_TRUE(Recibo_Contem(l, "CUPOM DE PRESENTE"));
    EXPECT_TRUE(Recibo_Contem(l, "Data:14/03/2026 Hora:09:05:07"));
    // The sentence wrapped and justified to the 48 columns, as the receipt routine does it.
    const std::vector<std::string> frase = Linhas(fiscal::ImpTexto_QuebrarLinhas(cFrase, 48));
    // Looks for the whole sentence as consecutive lines, so a changed wrap or a line slipped in
    // between makes the search fail.
    const auto inicio = std::search(l.begin(), l.end(), frase.begin(), frase.end());
    // Must stop the test here, because the lines below step back and forward from this position.
    ASSERT_NE(inicio, l.end());
    EXPECT_EQ(*(inicio - 1), "");  // an empty line before it
    // The eight lines right after the sentence hold both signature blocks and the closing dashed
    // line. The size is cast to a signed type to match iterator arithmetic.
    const std::vector<std::string> depois(inicio + long(frase.size()), inicio + long(frase.size()) + 8);
    EXPECT_EQ(depois, (std::vector<std::string>{"", fiscal::ImpTexto_Centralizar("______________________", 48),
                                                 fiscal::ImpTexto_Centralizar("Assinatura do cliente", 48), "",
                                                 fiscal::ImpTexto_Centralizar("______________________", 48),
                                                 fiscal::ImpTexto_Centralizar("Assinatura do gerente", 48), "",
                                                 fiscal::ImpTexto_Tracejado(48)}));
    EXPECT_TRUE(Recibo_Contem(l, "Versao 7Kd1.2.3.0"));
    // The second print-out is the second voucher of the list.
    const std::vector<std::string> l2 = Recibo_Linhas(impressora->Trabalhos()[1]);
    const std::vector<std::string> frase2 =
        Linhas(fiscal::ImpTexto_QuebrarLinhas(ValePresente_Frase("0100730001", "001", M("50")), 48));
    EXPECT_NE(std::search(l2.begin(), l2.end(), frase2.begin(), frase2.end()), l2.end());
    // Nothing to print is no failure.
    EXPECT_TRUE(ValePresente_Imprimir(nullptr, "0100730001", {}, {}));
    EXPECT_EQ(impressora->Trabalhos().size(), 2u);
}

TEST_F(Comprovantes, EstacaoComImpressoraFiscalImprimeRelatorioGerencialSoComOTitulo)
{
    TImpressoraFiscalEmuladorEscopo ecf;
    // These settings override the thermal station that SetUp prepared; the fiscal emulator above
    // has to exist before the print call.
    shell::vCfg_NFCe = false;
    shell::vCfg_POSSUI_IF = "S";
    shell::vCfg_IF = 1;  // a model the layer drives (0 and 2 are refused)
    ASSERT_TRUE(ValePresente_Imprimir(nullptr, "0100730001", {"001"}, {M("50")}));
    // The receipt printer must not even be tried when the voucher goes to the fiscal one.
    EXPECT_EQ(impressora->Tentativas(), 0);
    std::vector<std::string> linhas;
    // Keeps only the text lines of the report, which are the first argument of their command;
    // other commands are ignored.
    for (const TComandoFiscal& c : ecf->Comandos())
        if (c.nome == "LinhaRelatorioGerencial")
            linhas.push_back(c.argumentos.at(0));
    const std::vector<std::string> l = Recibo_Linhas(linhas);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], core::CentralizaTexto("CUPOM DE PRESENTE", 48));
    EXPECT_EQ(l[1], " ");
    EXPECT_EQ(l[2], "");
    EXPECT_FALSE(Recibo_Contem(l, "Data:"));  // no store header
}

TEST_F(Comprovantes, PrimeiraFalhaTerminaAImpressao)
{
    impressora->Falhar("Sem papel", -1);
    // The answer is set beforehand because the message appears while the print call is still
    // running.
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(ValePresente_Imprimir(nullptr, "0100730001", {"001", "002"}, {M("50"), M("60")}));
    EXPECT_EQ(impressora->Tentativas(), 3);  // three attempts of the first voucher, none of the second
}

// The document type selects the title: 101 and 104 give "DE LINK", 100 and 105 give "POR LINK".
// The value is filled in at once, 1234.5 becoming "R$ 1.234,50", while order and installment stay
// as markers, since the call receives neither number.
TEST_F(Comprovantes, ComprovanteDeLinkGuardaAsMarcas)
{
    const struct {
        int tpDoc;
        const char* titulo;
    } casos[] = {{101, "COMPROVANTE DE LINK"}, {104, "COMPROVANTE DE LINK"}, {100, "COMPROVANTE POR LINK"},
                 {105, "COMPROVANTE POR LINK"}};
    for (const auto& c : casos) {
        // Adds the document type to a failure message, as the four cases share the same checks.
        SCOPED_TRACE(c.tpDoc);
        std::string texto;
        TipoDoc_LinkComprovanteTexto(nullptr, "01", c.tpDoc, M("1234,5"), texto);
        const std::vector<std::string> l = Linhas(texto);
        EXPECT_TRUE(Recibo_Contem(l, c.titulo));
        const auto pedido = std::find(l.begin(), l.end(), "Pedido : <pPedido>");
        ASSERT_NE(pedido, l.end());
        const std::vector<std::string> corpo(pedido, pedido + 11);
        EXPECT_EQ(corpo, (std::vector<std::string>{
                             "Pedido : <pPedido>", "Parcela: <pParcela>", "Valor:<N>R$ 1.234,50</N>", "",
                             "<N>" + fiscal::ImpTexto_Centralizar("CONFERIR O PAGAMENTO", 48) + "</N>", " ", " ",
                             fiscal::ImpTexto_Centralizar("__________________________", 48),
                             fiscal::ImpTexto_Centralizar("Assinatura Atendente", 48), " ", ""}));
        // The header's extra blank line comes before the markers, the footer's after them.
        EXPECT_EQ(*(pedido - 1), "");
        EXPECT_EQ(l.back(), "");
        // The text ends in an empty line, so the version is the line before the last.
        EXPECT_EQ(*(l.end() - 2), fiscal::ImpTexto_Centralizar("Versao 7Kd1.2.3.0", 48));
    }
}

} // namespace uVendasComprovantes_teste
