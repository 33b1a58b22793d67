/*
 * Checks the printed conference ticket of a pre-sale, from column arithmetic to the lines an
 * emulated printer receives. The fixture fixes the clock, the station settings and a two-item
 * ticket. Most tests then change one or two of those inputs and follow the same chain: widths for
 * the station, lines built for those widths, and sending with the question whether the paper came
 * out. The shell and profile settings are globals read during that chain, so they have to be set
 * before the widths are asked for. Expected lines are compared character by character, spaces
 * included, because alignment is what is under test.
 */
#include "vendas/uFrmVendasPreVendaImprimir.h"
#include "ReciboDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vendas;

namespace uFrmVendasPreVendaImprimir_teste {

// Amounts are written as text with a decimal comma, so "2,5" is two and a half; the fixtures then
// hold exact decimals instead of binary fractions.
Currency M(const char* texto) { return Currency::Ler(texto); }

// An NFC-e station of store 01 with a thermal receipt printer (48 columns), grades in use, on 14.03.2026 09:05:07.
class FichaDeConferencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is installed as a pointer to a member of this fixture, so TearDown has to put
        // null back before the member is destroyed.
        Relogio::Definir(&relogio);
        Recibo_EstacaoTermica();
        shell::vPar_GRADE_UNICA = false;
        shell::vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido = false;
        estado::empresa.vEmpresaIni = "ABC";
        estado::empresa.vEmpresaCompl = "";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vModoPrograma = "7Kd";
        shell::vVersao = "1.2.3.0";
        ficha.Pedido = "0100001";
        ficha.Data = shell::vDataHoje;
        // The item total is supplied by the test, not worked out by the ticket: 1,5 x 10,255 is
        // 15,3825, given here as 15,38. The first item is sold by the unit and the second by
        // weight, which is what makes the quantity column change width.
        ficha.Itens = {{"00001001", "CANETA AZUL", "UN", M("3"), M("2,5"), M("7,5")},
                       {"00002001", "QUEIJO MINAS FRESCAL", "KG", M("1,5"), M("10,255"), M("15,38")}};
    }
    void TearDown() override { Relogio::Definir(nullptr); }

    // The lines of the ticket as the receipt printer received it (one print answered "yes").
    std::vector<std::string> Impresso()
    {
        // The answer must be queued before sending, since the question comes up inside the call.
        // The check for exactly one job means a test can use this helper once, and before any
        // other print.
        gravador.Responder(core::tmbSim);
        EXPECT_TRUE(PreVendaImprimir_Enviar(nullptr, PreVendaImprimir_Linhas(nullptr, ficha,
                                                                             PreVendaImprimir_Larguras(nullptr))));
        EXPECT_EQ(impressora->Trabalhos().size(), 1u);
        return impressora->Trabalhos().empty() ? std::vector<std::string>{}
                                               : Recibo_Linhas(impressora->Trabalhos().back());
    }

    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    ModalTeste::Escopo modais;
    GravadorMensagens gravador;
    TImpressoraReciboEmuladorEscopo impressora;
    TPreVendaImprimirFicha ficha;
};

TEST(PreVendaImprimir_Colunas, ADescricaoCompletaALargura)
{
    // The description takes whatever the other four columns leave, so every row adds up to the
    // paper width: 9 + 20 + 3 + 7 + 9 = 48, and on 40 columns 9 + 12 + 3 + 7 + 9 = 40. With a
    // longest quantity of 5 characters that column grows from 3 to 6, and the description gives up
    // the same 3, from 20 to 17.
    const struct {
        int largura;
        bool gradeUnica;
        int maiorQtdade;
        int codigo, descricao, qtdade, preco, total;
    } casos[] = {
        {48, false, 1, 9, 20, 3, 7, 9},  // the thermal printer without single grade
        {40, false, 1, 9, 12, 3, 7, 9},  // 40 columns: the description shrinks
        {48, true, 1, 6, 24, 3, 7, 8},   // single grade: shorter code and total, the description grows
        {40, true, 1, 6, 16, 3, 7, 8},
        {48, false, 5, 9, 17, 6, 7, 9},  // "1,500": the quantity one wider than its longest text
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.largura) + (c.gradeUnica ? " grade unica" : "") + " " +
                     std::to_string(c.maiorQtdade));
        const TPreVendaImprimirColunas r = PreVendaImprimir_Colunas(c.largura, c.gradeUnica, c.maiorQtdade);
        EXPECT_EQ(r.Codigo, c.codigo);
        EXPECT_EQ(r.Descricao, c.descricao);
        EXPECT_EQ(r.Qtdade, c.qtdade);
        EXPECT_EQ(r.Preco, c.preco);
        EXPECT_EQ(r.Total, c.total);
    }
}

TEST_F(FichaDeConferencia, LargurasPelaEstacao)
{
    // Each row overwrites all four inputs, so no case depends on the one before. A system printer
    // name moves an NFC-e station from 48 to 40 columns, and the drive number then changes just
    // the condensed width, 53 against 51. Without NFC-e the three widths are equal, unless the
    // profile asks for the 48-column set.
    const struct {
        const char* caso;
        bool nfce;
        int drive;
        const char* windows;
        const char* perfil;
        int normal, expandido, condensado;
    } casos[] = {
        {"NFC-e, thermal", true, 3, "", "ABC", 48, 24, 57},
        {"NFC-e, 80 mm printer of the system", true, 1, "RECIBO", "ABC", 40, 31, 53},
        {"NFC-e, Epson on the system", true, 3, "RECIBO", "ABC", 40, 31, 51},
        {"fiscal printer", false, 3, "", "ABC", 40, 40, 40},
        {"fiscal printer, profile ZQK", false, 3, "", "ZQK", 48, 24, 57},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        shell::vCfg_NFCe = c.nfce;
        shell::vCfg_NFePrint_Drive = c.drive;
        shell::vCfg_NFCePrint_Windows = c.windows;
        estado::empresa.vEmpresaIni = c.perfil;
        const TPreVendaImprimirLarguras l = PreVendaImprimir_Larguras(nullptr);
        EXPECT_EQ(l.Normal, c.normal);
        EXPECT_EQ(l.Expandido, c.expandido);
        EXPECT_EQ(l.Condensado, c.condensado);
    }
}

TEST_F(FichaDeConferencia, ItensEm48Colunas)
{
    const std::vector<std::string> l = Impresso();
    const std::string tracejado(48, '-');
    // The heading keeps the 20 and 3 split of description and quantity even here, where the item
    // rows use 17 and 6. Both splits fill the same 23 columns, so price and total still line up.
    // The neighbouring lines are then checked by their distance from this one, which also fixes
    // their order.
    const auto titulo = std::find(l.begin(), l.end(), "Código   Produto             Qt.  Preço    Total");
    ASSERT_NE(titulo, l.end());
    EXPECT_EQ(*(titulo - 1), tracejado);
    EXPECT_EQ(*(titulo + 1), tracejado);
    // Code 9, description 17 (the KG quantity widens its column to 6), quantity 6, price 7, total 9.
    EXPECT_EQ(*(titulo + 2), "00001001 CANETA AZUL           3   2,50     7,50");
    // A weighed item keeps three decimals of its quantity; a price with a third decimal shows it.
    EXPECT_EQ(*(titulo + 3), "00002001 QUEIJO MINAS FRES 1,500 10,255    15,38");
    EXPECT_EQ(*(titulo + 4), tracejado);
    // Quantities are added across units, 3 pieces + 1,5 kg = 4,5, and the values give 7,50 + 15,38
    // = 22,88. The tags around the line take no paper but do count as text, so the length check
    // below stops at the rule before it.
    EXPECT_EQ(*(titulo + 5), "<N>Total                        4,5           22,88</N>");
    for (auto i = titulo - 1; i <= titulo + 4; ++i)
        EXPECT_EQ(core::TextoTamanho(*i), 48) << *i;
}

TEST_F(FichaDeConferencia, LarguraDoTituloSem3CasasNaQuantidade)
{
    // Dropping the weighed item leaves "3" as the longest quantity, so the rows go back to the
    // 3-wide column that the heading uses.
    ficha.Itens.pop_back();
    const std::vector<std::string> l = Impresso();
    // Without a weighed item: code 9, description 20, quantity 3, price 7, total 9.
    EXPECT_TRUE(std::find(l.begin(), l.end(), "Código   Produto             Qt.  Preço    Total") != l.end());
    EXPECT_TRUE(std::find(l.begin(), l.end(), "00001001 CANETA AZUL           3   2,50     7,50") != l.end());
}

TEST_F(FichaDeConferencia, CabecalhoComPedidoComandaClienteETelefones)
{
    ficha.Comanda = "77";
    ficha.Cliente = "JOSE";
    // The empty number in the middle must vanish without leaving a doubled slash. In the others
    // the first two digits go into brackets: 1133334444 becomes (11)33334444.
    ficha.Telefones = {"11987654321", "", "1133334444"};
    const std::vector<std::string> l = Impresso();
    EXPECT_TRUE(Recibo_Contem(l, "Ficha de conferência"));  // the store header with the title
    EXPECT_TRUE(Recibo_Contem(l, "Data:14/03/2026 Hora:09:05:07"));
    for (const char* linha : {"Pedido : 0100001", "Comanda: 77", "Cliente: JOSE",
                              "Telefone(s): (11)987654321/(11)33334444", "Data: 14/03/2026 09:05:07"})
        EXPECT_TRUE(std::find(l.begin(), l.end(), fiscal::ImpTexto_Centralizar(linha, 48)) != l.end()) << linha;
    EXPECT_TRUE(Recibo_Contem(l, "Versao 7Kd1.2.3.0"));
}

TEST_F(FichaDeConferencia, TotaisComDescontoRecebidoETroco)
{
    // 500 x 2,50 = 1.250,00; less 50,00 leaves 1.200,00, and 1.300,00 received gives 100,00
    // change. The rows are checked by offset from the total, so a missing or swapped row fails. A
    // whole quantity prints as 500, without decimals.
    ficha.Itens = {{"00001001", "CANETA AZUL", "UN", M("500"), M("2,5"), M("1250")}};
    ficha.Desconto = M("50");
    ficha.Pago = M("1300");
    const std::vector<std::string> l = Impresso();
    const auto total = std::find(l.begin(), l.end(), "<N>Total                        500        1.250,00</N>");
    ASSERT_NE(total, l.end());
    EXPECT_EQ(*(total + 1), "<N>Desconto                                   50,00</N>");
    EXPECT_EQ(*(total + 2), "<N>Vr Líquido                              1.200,00</N>");
    EXPECT_EQ(*(total + 3), "<N>Valor Recebido                          1.300,00</N>");
    EXPECT_EQ(*(total + 4), "<N>Troco                                     100,00</N>");
}

TEST_F(FichaDeConferencia, PagoZeroValeOLiquidoESemTroco)
{
    // Pago is left untouched. The net row still appears, since 22,88 - 2,88 = 20,00 differs from
    // the total, but a received amount of zero must not produce a received row or a negative
    // change.
    ficha.Desconto = M("2,88");
    const std::vector<std::string> l = Impresso();
    EXPECT_TRUE(Recibo_Contem(l, "Vr Líquido"));
    EXPECT_FALSE(Recibo_Contem(l, "Valor Recebido"));
    EXPECT_FALSE(Recibo_Contem(l, "Troco"));
}

TEST_F(FichaDeConferencia, CodigoDeBarrasDoPedidoNaEstacaoNFCe)
{
    // The fixture switches this setting off, so the other tests see no bar code. The tags are left
    // in the text for the printer to act on.
    shell::vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido = true;
    const std::vector<std::string> l = Impresso();
    EXPECT_TRUE(Recibo_Contem(l, "<code39>0100001</code39>"));
}

TEST_F(FichaDeConferencia, GradeUnicaCortaOCodigoEm5)
{
    // With a single grade the last three digits say nothing useful on paper: 00001001 is cut to
    // 00001, and the code column of 6 keeps one space after it.
    shell::vPar_GRADE_UNICA = true;
    ficha.Itens.pop_back();
    const std::vector<std::string> l = Impresso();
    // Code 6, description 24, quantity 3, price 7, total 8.
    EXPECT_TRUE(std::find(l.begin(), l.end(), "00001 CANETA AZUL               3   2,50    7,50") != l.end());
}

TEST_F(FichaDeConferencia, ImprimeDeNovoAteOOperadorConfirmar)
{
    // One call prints, asks, and repeats for each "no", so the answers no, no, yes make three jobs
    // and three identical questions.
    gravador.Responder(core::tmbNao).Responder(core::tmbNao).Responder(core::tmbSim);
    EXPECT_TRUE(PreVendaImprimir_Enviar(nullptr, PreVendaImprimir_Linhas(nullptr, ficha, PreVendaImprimir_Larguras(nullptr))));
    EXPECT_EQ(impressora->Trabalhos().size(), 3u);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>(3, "Foi impresso comprovante?"));
    EXPECT_EQ(gravador.Ultima().largura, 400);
    EXPECT_EQ(gravador.Ultima().altura, 220);

    // Where boxes only go to the log nobody can answer: printed once more, not for ever.
    std::vector<std::string> log;
    core::Mensagens_DestinoLog([&](const std::string&, const std::string& texto) { log.push_back(texto); });
    // The log destination holds a reference to the local list above. This object is declared after
    // the list and so is destroyed first, which removes the destination before the list goes, also
    // when a check leaves the test early.
    struct Dialogo {
        ~Dialogo() { core::Mensagens_DestinoLog(nullptr); }
    } dialogo;
    EXPECT_TRUE(PreVendaImprimir_Enviar(nullptr, PreVendaImprimir_Linhas(nullptr, ficha, PreVendaImprimir_Larguras(nullptr))));
    EXPECT_EQ(impressora->Trabalhos().size(), 4u);
    EXPECT_EQ(log, std::vector<std::string>{"Foi impresso comprovante?"});
}

TEST_F(FichaDeConferencia, FalhaDaImpressoraNaoPergunta)
{
    // One call makes three attempts before a message is shown, and the queued "no" answers that
    // message. Nobody may be asked about the paper when nothing was printed, so the result is
    // false and the question is absent.
    impressora->Falhar("Sem papel", -1);
    gravador.Responder(core::tmbNao);  // not again after the three attempts
    EXPECT_FALSE(PreVendaImprimir_Enviar(nullptr, {"x"}));
    EXPECT_EQ(impressora->Tentativas(), 3);
    EXPECT_FALSE(Recibo_Contem(gravador.Textos(), "Foi impresso comprovante?"));
}

TEST_F(FichaDeConferencia, MarcaQOJYIQImprimeNoReciboSemNFCe)
{
    shell::vCfg_NFCe = false;
    // This profile value sends the ticket to the receipt printer although NFC-e is off; otherwise
    // such a station would take the fiscal printer route tested next.
    estado::empresa.vEmpresaCompl = "QOJ YIQ";
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(PreVendaImprimir_Enviar(nullptr, {"x"}));
    EXPECT_EQ(impressora->Trabalhos().size(), 1u);
}

TEST_F(FichaDeConferencia, EstacaoComImpressoraFiscalEm40Colunas)
{
    // With the fiscal emulator in place the ticket must go out as a management report, leaving the
    // receipt printer without a single attempt. The paper is rebuilt from the arguments of the
    // report-line commands, because this route delivers no receipt job to read back. Widths come
    // from the settings below, so they are set before the call.
    TImpressoraFiscalEmuladorEscopo ecf;
    shell::vCfg_NFCe = false;
    shell::vCfg_POSSUI_IF = "S";
    shell::vCfg_IF = 1;  // a model the layer drives (0 and 2 are refused)
    shell::vCfg_NFePrint_Drive = 0;
    shell::vCfg_NFCePrint_Windows = "";
    ficha.Itens.pop_back();
    ASSERT_TRUE(PreVendaImprimir_Enviar(nullptr, PreVendaImprimir_Linhas(nullptr, ficha, PreVendaImprimir_Larguras(nullptr))));
    EXPECT_EQ(impressora->Tentativas(), 0);
    EXPECT_TRUE(gravador.Caixas().empty());  // no question after a management report
    std::vector<std::string> linhas;
    for (const TComandoFiscal& c : ecf->Comandos())
        if (c.nome == "LinhaRelatorioGerencial")
            linhas.push_back(c.argumentos.at(0));
    const std::vector<std::string> l = Recibo_Linhas(linhas);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], core::CentralizaTexto("Ficha de conferência", 40));  // the title alone, no store header
    // Code 9, description 12, quantity 3, price 7, total 9; no code-bar block away from NFC-e.
    EXPECT_TRUE(std::find(l.begin(), l.end(), "Código   Produto     Qt.  Preço    Total") != l.end());
    EXPECT_TRUE(std::find(l.begin(), l.end(), "00001001 CANETA AZUL   3   2,50     7,50") != l.end());
    EXPECT_TRUE(std::find(l.begin(), l.end(), std::string(40, '-')) != l.end());
}

} // namespace uFrmVendasPreVendaImprimir_teste
