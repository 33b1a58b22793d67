/*
 * Drives the reprint of a saved quote, by F7 or by calling ReimprimeOrcamento, and compares what
 * reaches the printer line by line. The fixture stores the order in the test database and points
 * the station's printer at a temporary file, so that Impresso can read the printout back. Tests
 * that run the reprint first register the answer to the order-number box through Pedido, because
 * the box opens while the reprint is running. Messages to the user are collected in gravador. The
 * last test uses no fixture and checks only how a printer name becomes a destination.
 */
#include "TelaDeVendasDeTeste.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/vcl/Dialogs.h"
#include "shell/uParametros.h"
#include "vendas/uReimprimeOrcamento.h"
#include <fstream>
#include <optional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The quote of order 0000000042: three items (one returned) and two installments, the company's name, the seller.
class ReimpressaoDeOrcamento : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        // This override replaces the base SetUp, so without the explicit call its preparation
        // would be skipped before the inserts below.
        TelaDeVendasDeTeste::SetUp();
        // The returned item is the row with TIPO '5'; it is inserted last, yet the layout test
        // expects it printed first and negative.
        Escrever({"insert into PARAM01 (EMPRESA) values ('PAPELARIA MODELO LTDA')",
                  "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000007', 'MARIA DA SILVA', 'D')",
                  "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0003', 'JOAO')",
                  "insert into PROD01 (CODPROD, DESCR) values ('00001', 'CANETA AZUL')",
                  "insert into PROD01 (CODPROD, DESCR) values ('00002', 'LÁPIS')",
                  "insert into PROD01 (CODPROD, DESCR) values ('00003', 'BORRACHA')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO) values ('01', 'DINHEIRO')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO) values ('04', 'CARTAO')",
                  "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, VENDEDOR) values ('0000000042', 'O', '01', "
                  "'000007', '0003')",
                  "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
                  "('0000000042', '01', '1', '00001', '001', 2, 1.5)",
                  "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
                  "('0000000042', '01', '1', '00002', '002', 0.5, 2469)",
                  "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
                  "('0000000042', '01', '5', '00003', '001', 1, 2)"});
        impressora = Temporaria() + "/matricial.prn";
        // These settings are globals that outlive a test. Setting them again here undoes what the
        // F7 and printer-failure tests change.
        estado::estacao.vCfg_Impressora_PRN = impressora;
        estado::estacao.vCfg_MSG_IF = "VOLTE SEMPRE";
        estado::estacao.vCfg_IMPRIME_ORCAMENTO = true;
        shell::vPar_Venda_HabilitarTelaSimplificada = false;
    }
    // Kept out of SetUp so that a test can print the quote without installments. Installment 002
    // is inserted before 001, so the layout test would notice a printout in insertion order.
    void Parcelas()
    {
        Escrever({"insert into RECE01 (PEDIDO, PARCELA, TIPODOC, DTA_VENCI, VL_DEVI) values ('0000000042', '002', "
                  "'04', '2026-05-14', 1135.5)",
                  "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, DTA_VENCI, VL_DEVI) values ('0000000042', '001', "
                  "'01', '2026-04-14', 100)"});
    }
    // The cashier answers the input box with the order, or cancels it; false when no box came.
    void Pedido(const std::optional<std::string>& pedido)
    {
        // The lambda copies pedido because it runs after this method has returned, when a
        // reference to the caller's temporary would dangle.
        ModalTeste::Registrar<TCaixaDeEntrada>([this, pedido](TCaixaDeEntrada& c) {
            ++caixas;
            EXPECT_EQ(c.Titulo(), "Reimpressão de orçamento");
            EXPECT_EQ(c.Prompt(), "Digite o número do pedido:");
            if (pedido)
                c.Responder(*pedido);
            else
                c.Cancelar();
        });
    }
    // The printed lines, read back from the Windows code page without the condensed-print codes (each line end
    // and each blank go with their own).
    std::vector<std::string> Impresso()
    {
        std::ifstream f(impressora, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        std::string bytes = s.str();
        // Code, blank and line end are four bytes that shrink to the two of the line end. This
        // must come before the plain erase below, which would leave the blank at the end of the
        // line. Each pass removes one code, so the loop ends.
        for (size_t i; (i = bytes.find("\x0F \r\n")) != std::string::npos;)
            bytes.replace(i, 4, "\r\n");
        std::erase(bytes, '\x0F');
        const std::string texto = Cp1252ParaUtf8(bytes);
        std::vector<std::string> linhas;
        // The piece after the last line end is added too, so a printout ending in a line break
        // yields a final empty string, and a missing file yields a single empty line.
        for (size_t i = 0;;) {
            const size_t fim = texto.find("\r\n", i);
            linhas.push_back(texto.substr(i, fim == std::string::npos ? std::string::npos : fim - i));
            if (fim == std::string::npos)
                break;
            i = fim + 2;
        }
        return linhas;
    }

    std::string impressora;
    int caixas = 0;
};

const std::string cTraco(60, '-');

// In the order total the first figure adds the unit prices, 2 + 1.5 + 2469 = 2472.5, and the
// second adds the signed line totals, -2 + 3 + 1234.5 = 1235.5. The installments, 100 + 1135.5,
// come to the same amount.
TEST_F(ReimpressaoDeOrcamento, F7ImprimeOLeiauteComSeusTotais)
{
    Parcelas();
    form->Show();
    Pedido(std::string("0000000042"));
    Tecla(VK_F7);
    EXPECT_EQ(caixas, 1);
    // Columns 0/10/50/56/58 of the items and 0/41/43 of the total: the writer never goes back, so a column behind
    // the head writes right after the text before it.
    const std::vector<std::string> esperado = {
        "",  // the printout starts with a line end
        cTraco,
        "PAPELARIA MODELO LTDA",
        cTraco,
        "ORCAMENTO No. 0000000042",
        "CLIENTE...... 000007-MARIA DA SILVA",
        "VENDEDOR..... JOAO",
        "REFERENCIA   DESCRICAO                           QUANT    UNITARIO    TOTAL",
        cTraco,
        "00003-001 BORRACHA                                -1          2,00     -2,00",
        "00001-001 CANETA AZUL                             2           1,50      3,00",
        "00002-002 LÁPIS                                   0,5     2.469,00  1.234,50",
        "Total do Pedido:                           2.472,50  1.235,50",
        cTraco,
        "",
        "PARCELA     VENCIMENTO       VALOR     TIPO",
        "001         14/04/2026      100,00     DINHEIRO",
        "002         14/05/2026    1.135,50     CARTAO",
        "Total das Parcelas.:      1.235,50",
        "",
        cTraco,
        "VOLTE SEMPRE                                DATA : 14/03/2026",
        "", "", "", "", "", "", "", "", "", "",  // the paper fed
    };
    EXPECT_EQ(Impresso(), esperado);
    EXPECT_TRUE(gravador.Textos().empty());
}

TEST_F(ReimpressaoDeOrcamento, SemParcelasImprimeOCabecalhoEZero)
{
    Pedido(std::string("0000000042"));
    form->ReimprimeOrcamento();
    const std::vector<std::string> l = Impresso();
    // Two lines fewer than the full layout, which has two installments. Asserting the size first
    // keeps the indexes below in range.
    ASSERT_EQ(l.size(), 30u);
    EXPECT_EQ(l[15], "PARCELA     VENCIMENTO       VALOR     TIPO");
    EXPECT_EQ(l[16], "Total das Parcelas.:          0,00");
    EXPECT_EQ(l[18], cTraco);
}

TEST_F(ReimpressaoDeOrcamento, PedidoInexistenteOuDesistenciaNaoImprimem)
{
    Pedido(std::string("0000000099"));
    form->ReimprimeOrcamento();
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Pedido não encontrado !"}));
    EXPECT_EQ(gravador.Ultima().largura, 500);
    // Without this the first run's message would still be there when the cancelled run is checked
    // for silence.
    gravador.Esquecer();
    Pedido(std::nullopt);
    form->ReimprimeOrcamento();
    EXPECT_EQ(caixas, 2);
    EXPECT_TRUE(gravador.Textos().empty());
    EXPECT_FALSE(std::filesystem::exists(impressora));
}

// Each key press has just one condition against it: first the station does not print quotes, then
// the simplified screen is on. The registered handler would count a box, so zero shows that
// neither press opened one.
TEST_F(ReimpressaoDeOrcamento, F7SoComAEstacaoQueImprimeOrcamentosNaTelaCompleta)
{
    form->Show();
    Pedido(std::nullopt);
    estado::estacao.vCfg_IMPRIME_ORCAMENTO = false;
    Tecla(VK_F7);
    estado::estacao.vCfg_IMPRIME_ORCAMENTO = true;
    shell::vPar_Venda_HabilitarTelaSimplificada = true;
    Tecla(VK_F7);
    EXPECT_EQ(caixas, 0);
}

TEST_F(ReimpressaoDeOrcamento, ImpressoraQueNaoAbreDizPorque)
{
    estado::estacao.vCfg_Impressora_PRN = Temporaria() + "/nao-existe/prn";
    Pedido(std::string("0000000042"));
    form->ReimprimeOrcamento();
    ASSERT_EQ(gravador.Textos().size(), 1u);
    // A search limited to position 0 matches only at the start, so the wording after the quoted
    // path is left open.
    EXPECT_EQ(gravador.Textos()[0].rfind("Erro ao abrir a impressora \"" + Temporaria() + "/nao-existe/prn\"", 0), 0u)
        << gravador.Textos()[0];
}

TEST(Orcamento_Destino, PortaArquivoOuFila)
{
    EXPECT_EQ(vendas::Orcamento_Destino("cups:matricial"), "cups:matricial");
    EXPECT_EQ(vendas::Orcamento_Destino("/dev/usb/lp0"), "/dev/usb/lp0");
    const std::string prn = vendas::Orcamento_Destino("PRN");
    EXPECT_EQ(prn, vendas::Orcamento_Destino(""));
    // The suffix is 11 characters long. A shorter result would wrap the unsigned subtraction and
    // make substr throw std::out_of_range.
    EXPECT_EQ(prn.substr(prn.size() - 11), "/Portas/PRN");
}

} // namespace
