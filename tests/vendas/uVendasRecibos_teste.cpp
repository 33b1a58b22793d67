/*
 * Checks the credit and analysis receipts twice over: as lists of text lines and as jobs sent to
 * an emulated printer. The fixture replaces the clock, the message boxes and the printer, and each
 * test then changes the station's global settings before it builds or prints. The printing
 * functions answer whether the receipt was built, not whether paper came out, so a refused
 * customer gives false while a missing or failing printer gives true.
 */
#include "vendas/uVendasRecibos.h"
#include "ReciboDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/Relogio.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vendas;

namespace {

// A station of store 01 with a thermal receipt printer (model 3) and 1 copy of receipts, no fiscal printer.
class Recibos : public ::testing::Test {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        Recibo_EstacaoTermica();
        shell::vCfg_COPIAS_ORCAMENTO = 1;
        shell::vPar_NomeFantasia = "LOJA MODELO";
    }
    // The clock is a global pointer to a member of this fixture, so it has to be cleared before
    // the fixture is destroyed.
    void TearDown() override { Relogio::Definir(nullptr); }

    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    GravadorMensagens gravador;
    TImpressoraReciboEmuladorEscopo impressora;
};

TEST_F(Recibos, LarguraPeloTipoDaImpressora)
{
    // The width follows the settings: model 3 with no Windows printer named keeps the default of
    // 48 passed in, the name "Termica80" brings it to 40, and drive 0 with "Laser" gives 90.
    const struct {
        int drive;
        const char* windows;
        int colunas;
    } casos[] = {{3, "", 48}, {3, "Termica80", 40}, {0, "Laser", 90}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.colunas);
        shell::vCfg_NFePrint_Drive = c.drive;
        shell::vCfg_NFCePrint_Windows = c.windows;
        const int w = fiscal::NFCePrint_Colunas(nullptr, 48);
        EXPECT_EQ(w, c.colunas);
        const std::vector<std::string> l =
            Recibo_Linhas(ReciboCreditoDevolucao_Linhas(nullptr, "0100020", "JOSE DA SILVA", Currency::Ler("12,5"), w));
        // The dashed line of the header is as wide as the printer.
        EXPECT_TRUE(Recibo_Contem(l, std::string(size_t(c.colunas), '-')));
        // Lines holding a "<" are left out of the length check, because their tags count as
        // characters without taking up columns.
        for (const std::string& linha : l)
            if (linha.find('<') == std::string::npos) {
                EXPECT_LE(core::TextoTamanho(linha), c.colunas) << linha;
            }
    }
}

TEST_F(Recibos, CreditoNumaEstacaoComImpressoraFiscal)
{
    shell::vCfg_POSSUI_IF = "S";
    shell::vCfg_NFCe = false;
    const std::vector<std::string> l =
        ReciboCreditoDevolucao_Linhas(nullptr, "0100020", "JOSE DA SILVA", Currency::Ler("1234,5"), 48);
    ASSERT_GE(l.size(), 9u);
    EXPECT_EQ(l[0], core::CentralizaTexto("CREDITO", 48));
    EXPECT_EQ(l[1], " ");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3].rfind("JOSE", 0), 0u) << l[3];
    EXPECT_NE(l[3].find("1.234,50,"), std::string::npos) << l[3];
    EXPECT_NE(l[3].find("0100020,"), std::string::npos) << l[3];
    EXPECT_EQ(l[3].substr(l[3].size() - 2), "a.");  // no line break at the end
    EXPECT_EQ(l[4], "");
    EXPECT_EQ(l[5], core::CentralizaTexto("______________________", 48));
    EXPECT_EQ(l[6], core::CentralizaTexto("Assinatura do gerente", 48));
    EXPECT_EQ(l[7], "");
    EXPECT_EQ(l[8].substr(0, 48), std::string(48, '-'));  // the usual footer
}

TEST_F(Recibos, ConsumidorFinalRecusado)
{
    EXPECT_FALSE(ReciboCreditoDevolucao_Imprimir(nullptr, "0100020", "CONSUMIDOR FINAL", Currency::Ler("5")));
    // The empty list is enough: the customer is refused before anything reaches the printer, so
    // both calls give one message box each and no print attempt.
    cadastros::TListaMovi01 itens;
    EXPECT_FALSE(ReciboEnvioAnalise_Imprimir(nullptr, "0100020", "", "CONSUMIDOR", Currency(), itens));
    ASSERT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_EQ(gravador.Ultima().texto, "Não é possível gerar o recibo para cliente consumidor,\r\nescolha outro cliente!");
    EXPECT_EQ(gravador.Ultima().largura, 380);
    EXPECT_EQ(impressora->Tentativas(), 0);
    // Only the first ten characters count.
    EXPECT_TRUE(ReciboCreditoDevolucao_Imprimir(nullptr, "0100020", "CONSUMIDO SILVA", Currency::Ler("5")));
    EXPECT_EQ(impressora->Trabalhos().size(), 1u);
}

TEST_F(Recibos, SemCopiasOuSemImpressoraNadaSaiMasORecibofoiFeito)
{
    shell::vCfg_COPIAS_ORCAMENTO = 0;
    EXPECT_TRUE(ReciboCreditoDevolucao_Imprimir(nullptr, "0100020", "JOSE", Currency::Ler("5")));
    shell::vCfg_COPIAS_ORCAMENTO = 2;
    shell::vCfg_NFePrint_Drive = 0;
    EXPECT_TRUE(ReciboCreditoDevolucao_Imprimir(nullptr, "0100020", "JOSE", Currency::Ler("5")));
    EXPECT_EQ(impressora->Tentativas(), 0);
    // A printer that refuses every job: still built.
    shell::vCfg_NFePrint_Drive = 3;
    impressora->Falhar("Impressora desligada", -1);
    // The answer must be queued before printing, because the question about trying again comes up
    // inside the call. "No" ends the attempts at three, all spent on the first of the two copies.
    gravador.Responder(core::tmbNao);
    EXPECT_TRUE(ReciboCreditoDevolucao_Imprimir(nullptr, "0100020", "JOSE", Currency::Ler("5")));
    EXPECT_EQ(impressora->Tentativas(), 3);
    EXPECT_EQ(relogio.Dormido(), 3000);  // two waits between attempts and the thermal printer's last second
    EXPECT_NE(gravador.Ultima().texto.find("Deseja tentar imprimir novamente?"), std::string::npos);
}

TEST_F(Recibos, AnaliseComItensSemValores)
{
    cadastros::TListaMovi01 itens;
    for (auto [codigo, descr, qt] : {std::tuple{"00001", "CANETA AZUL", 2.0}, {"00003", "BORRACHA", 1.0}}) {
        cadastros::TMovi01 m;
        m.CodProd(codigo);
        m.Numero("001");
        m.Prod01().Descr(descr);
        m.Qtdade(qt);
        // Each item has a price so that its absence from the paper means something: 3 units at
        // 9.99 make the 29,97 passed as the total, and neither figure may be printed.
        m.Preco(9.99);
        itens.Adicionar(m);
    }
    ASSERT_TRUE(ReciboEnvioAnalise_Imprimir(nullptr, "0100020", "Tela trincada", "JOSE", Currency::Ler("29,97"), itens));
    const std::vector<std::string> l = Recibo_Linhas(impressora->Trabalhos().at(0));
    EXPECT_TRUE(Recibo_Contem(l, "ENVIO DE MERCADORIA PARA ANÁLISE"));
    // On 48 columns the description column is 35 wide.
    EXPECT_TRUE(Recibo_Contem(l, "00001001 " + core::CompletaEspacosDireita("CANETA AZUL", 35) + "  2"));
    EXPECT_TRUE(Recibo_Contem(l, "<N>Código   " + core::CompletaEspacosDireita("Produto", 35) + "QT.</N>"));
    EXPECT_TRUE(Recibo_Contem(l, "<N>Total    " + std::string(35, ' ') + "  3</N>"));
    EXPECT_TRUE(Recibo_Contem(l, "<N>Observação</N>"));
    EXPECT_FALSE(Recibo_Contem(l, "9,99"));
    EXPECT_FALSE(Recibo_Contem(l, "29,97"));

    // Without items the text goes straight to the observation.
    const std::vector<std::string> s =
        ReciboEnvioAnalise_Linhas(nullptr, "0100020", "Tela trincada", "JOSE", cadastros::TListaMovi01(), 48);
    size_t i = 0;
    // Finds the line with the order number. If there is none, i ends at the list's size and the
    // assertion below stops the test before anything is indexed. The blank line and the
    // observation heading must follow directly, with no item table between.
    while (i < s.size() && s[i].find("0100020") == std::string::npos)
        ++i;
    ASSERT_LT(i + 2, s.size());
    EXPECT_EQ(s[i + 1], "");
    EXPECT_EQ(s[i + 2], "<N>Observação</N>");
}

} // namespace
