/*
 * Checks the two loyalty receipts, for the prize and for the discount, from the formatted amounts
 * to what reaches each printer. FidelidadeRecibo_Textos turns the amounts into padded strings, the
 * two Linhas functions set them into text lines of a given width, and the form's Imprimir picks
 * receipt and output from the station's settings. The company profile in vEmpresaIni changes
 * currency signs and wording. Those settings are globals, so the fixture lays down a station
 * without printers and each test changes what it needs. The last test follows the prize report
 * through the preview into a PDF.
 */
#include "fidelidade/ufrmVendasFidelidadeRecibo.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QLocale>
#include <clocale>
#include "FidelidadeDeTeste.h"
#include <gtest/gtest.h>
#include <memory>

using namespace fidelidade;

namespace ufrmVendasFidelidadeRecibo_teste {

using FidelidadeDeTeste::EstacaoNFCe;
using FidelidadeDeTeste::Junto;
using FidelidadeDeTeste::M;

TEST(FidelidadeRecibo, TextosDosValores)
{
    // The fields are padded on the left: 12 characters for the purchase value, 9 for the bonus
    // values, 3 for the quantity. With WQY both bonus values lose the currency sign, with QOX only
    // the total, and with MER none. A longer value widens its field, as "R$ 150.000,00" with 13
    // characters shows.
    const struct {
        const char* perfil;
        const char *vndPorBonus, *porBonus;
        int qt;
        const char* dosBonus;
        TFidelidadeReciboTextos textos;
    } casos[] = {
        // points instead of money: no currency sign, still padded
        {"WQY", "1500", "30", 3, "90", {" R$ 1.500,00", "    30,00", "  3", "    90,00"}},
        {"QOX", "1500", "30", 3, "90", {" R$ 1.500,00", " R$ 30,00", "  3", "    90,00"}},
        {"MER", "1500", "30", 3, "90", {" R$ 1.500,00", " R$ 30,00", "  3", " R$ 90,00"}},
        // wider than the field: whole, never cut
        {"MER", "150000", "15000", 1234, "15000", {"R$ 150.000,00", "R$ 15.000,00", "1.234", "R$ 15.000,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + " " + c.dosBonus);
        // Set before the texts are made, as the profile decides on the currency sign.
        estado::empresa.vEmpresaIni = c.perfil;
        const TFidelidadeRecibo r{"", "", M(c.vndPorBonus), M(c.porBonus), M(c.dosBonus), c.qt};
        const TFidelidadeReciboTextos t = FidelidadeRecibo_Textos(r);
        EXPECT_EQ(t.VlVndPorBonus, c.textos.VlVndPorBonus);
        EXPECT_EQ(t.VlPorBonus, c.textos.VlPorBonus);
        EXPECT_EQ(t.QtDosBonus, c.textos.QtDosBonus);
        EXPECT_EQ(t.VlDosBonus, c.textos.VlDosBonus);
    }
}

TEST(FidelidadeRecibo, ClienteAte30Caracteres)
{
    // The limit covers code, blank and name together. Ç and Ã count as one character each, though
    // they take two bytes in UTF-8, and the cut may leave a blank at the end.
    EXPECT_EQ(FidelidadeRecibo_Cliente("000123", "MARIA DA CONCEIÇÃO DOS SANTOS OLIVEIRA"),
              "000123 MARIA DA CONCEIÇÃO DOS ");
    EXPECT_EQ(FidelidadeRecibo_Cliente("000123", "ANA"), "000123 ANA");
}

class Recibo : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vLoja01_CIDADE[1] = "SÃO PAULO";
        shell::vLoja01_RAZAO_SOCIAL[1] = "MERCADO MODELO LTDA";
        shell::vEmpresa = "MERCADO MODELO";
        shell::vNomeUsr = "JOÃO";
        estado::empresa.vEmpresaIni = "MER";
        // The baseline has no NFC-e, no SAT and no fiscal printer, and the drive 0 that selects
        // the report. Tests that print as text change these.
        shell::vCfg_NFCe = false;
        shell::vCfg_SAT = false;
        shell::vCfg_POSSUI_IF = "N";
        shell::vCfg_NFePrint_Drive = 0;
        tela.reset(NovoForm<TfrmVendasFidelidadeRecibo>(nullptr));
        // The values a sale would put on the screen. Dados below repeats the same numbers for the
        // functions that need no form.
        tela->vCliente = FidelidadeRecibo_Cliente("000123", "MARIA O'BRIEN");
        tela->LblCartFidelidade->Caption("7777");
        tela->edVl_VndPorBonus->Value(M("1500"));
        tela->edVl_por_Bonus->Value(M("30"));
        tela->edQt_dos_Bonus->Value(Currency(3));
        tela->edVl_dos_Bonus->Value(M("90"));
    }
    void TearDown() override
    {
        // As the form was made after the base was set up, it is released before the base is taken
        // down.
        tela.reset();
        ComOsMestres::TearDown();
    }
    TFidelidadeRecibo Dados() const { return {tela->vCliente, "7777", M("1500"), M("30"), M("90"), 3}; }
    std::unique_ptr<TfrmVendasFidelidadeRecibo> tela;
};

// Justified lines of at most the width that read as the declaration when their blanks are collapsed.
TEST_F(Recibo, PremioEmTexto)
{
    // The profile changes the declaration in two ways: WQY speaks of points and not of discounts,
    // and ZUV puts a fixed name where the others print the store's RAZAO_SOCIAL.
    const struct {
        const char* perfil;
        const char* declaracao;
    } casos[] = {
        {"MER", "Declaro estar participando da campanha promocionalMERCADO MODELO LTDA onde cada R$ 1.500,00 em "
                "compras dá direito de R$ 30,00 em descontos. Recebendo assim 3 cartão(ões) perfazendo o valor de "
                "R$ 90,00 em descontos."},
        {"WQY", "Declaro estar participando da campanha promocionalMERCADO MODELO LTDA onde a cada R$ 1.500,00 em "
                "compras dará direito a 30,00 ponto(s) para resgate. Recebendo assim 3 bônus perfazendo 90,00 "
                "ponto(s) para resgate."},
        {"ZUV", "Declaro estar participando da campanha promocionalBolinto e Cia onde cada R$ 1.500,00 em compras "
                "dá direito de R$ 30,00 em descontos. Recebendo assim 3 cartão(ões) perfazendo o valor de R$ 90,00 "
                "em descontos."},
    };
    // Undoes the justification: it drops blanks at both ends and leaves one between words. The
    // padding of the amounts goes too, so " R$ 30,00" is compared as "R$ 30,00".
    const auto colapsar = [](const std::string& s) {
        std::string r;
        for (char ch : s)
            if (ch != ' ' || (!r.empty() && r.back() != ' '))
                r += ch;
        while (!r.empty() && r.back() == ' ')
            r.pop_back();
        return r;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perfil);
        estado::empresa.vEmpresaIni = c.perfil;
        const auto r = Dados();
        const auto l = FidelidadeRecibo_LinhasPremio(r, FidelidadeRecibo_Textos(r), {"CAB"}, 40);
        // Guards l[0] and the loop below, which would read past the end of an empty result. The
        // head handed in must come out first and unchanged.
        ASSERT_GT(l.size(), 20u);
        EXPECT_EQ(l[0], "CAB");
        size_t i = 1;
        std::string declaracao;
        // The declaration ends at the first empty line. The blank added after each line keeps the
        // last word of one from joining the first of the next.
        for (; i < l.size() && !l[i].empty(); ++i) {
            EXPECT_LE(core::TextoTamanho(l[i]), 40) << l[i];
            declaracao += l[i] + " ";
        }
        EXPECT_EQ(colapsar(declaracao), c.declaracao);
        const std::string traco = core::CentralizaTexto(std::string(26, '_'), 40);
        // From that empty line on the text is fixed, so it is compared line by line, with no
        // blanks collapsed.
        const std::vector<std::string> resto(l.begin() + long(i), l.end());
        EXPECT_EQ(resto, (std::vector<std::string>{
                             "", "Cartão fidelidade: 7777", "", "     SÃO PAULO, 14 de Março de 2026", "", "",
                             traco, core::CentralizaTexto("000123 MARIA O'BRIEN", 40), "",
                             traco, core::CentralizaTexto("Gerente", 40), "",
                             traco, core::CentralizaTexto("Operador JOÃO", 40), "",
                             std::string(40, '-'), "", "Versão 7Kd1.2.3.0"}));
    }
}

TEST_F(Recibo, DescontoEmTexto)
{
    const std::string traco = core::CentralizaTexto(std::string(26, '_'), 48);
    // The end shared by both profiles. Unlike the prize receipt it has no card number, and the
    // signatures are for "Cliente" and "Operador de Caixa", without names.
    const std::vector<std::string> assinaturas{
        "  SÃO PAULO, 14 de Março de 2026", "", "",
        traco, core::CentralizaTexto("Cliente", 48), "",
        traco, core::CentralizaTexto("Gerente", 48), "",
        traco, core::CentralizaTexto("Operador de Caixa", 48), "",
        std::string(48, '-'), "", fiscal::ImpTexto_Rodape(48, false)};
    // MER gets indented lines justified to the width; QOX gets its sentence as a single string,
    // not wrapped. The five blanks before 90,00 are one between words and four of padding.
    const struct {
        const char* perfil;
        std::vector<std::string> inicio;
    } casos[] = {
        {"MER", {"CAB", "  Declaro estar participando da campanha ", "  promocional  onde  recebi  R$ 90,00 em ",
                 "  descontos.", ""}},
        {"QOX", {"CAB", "Declaro estar participando da campanha promocional onde resgatei     90,00 pontos.", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perfil);
        estado::empresa.vEmpresaIni = c.perfil;
        std::vector<std::string> esperado = c.inicio;
        esperado.insert(esperado.end(), assinaturas.begin(), assinaturas.end());
        EXPECT_EQ(FidelidadeRecibo_LinhasDesconto(FidelidadeRecibo_Textos(Dados()), {"CAB"}, 48), esperado);
    }
}

// Which receipt and where: the discount receipt per product, the prize receipt by value (report with
// NFePrint_Drive 0, else text); text on the receipt printer of an NFC-e station, the fiscal printer's management
// report elsewhere, nothing on a station without either.
TEST_F(Recibo, ImprimirPorVarianteEEstacao)
{
    {
        SCOPED_TRACE("per product, no printer at all");
        // Each case sits in its own block, so the emulated printers of one are gone before the
        // next begins.
        TImpressoraReciboEmuladorEscopo impressora;
        EstacaoComEcf estacao;
        // Set after the station with its fiscal printer is made, so this value is the one in
        // force: the printer exists, but the station says it has none.
        shell::vCfg_POSSUI_IF = "N";
        shell::vPar_Fidelidade_BonusPorProduto = true;
        // True even with nothing to print on, so the caller goes on without a message. The amounts
        // are still formatted, as the check of vVl_Dos_Bonus shows.
        EXPECT_TRUE(tela->Imprimir(tela.get()));
        EXPECT_TRUE(impressora->Trabalhos().empty());
        EXPECT_EQ(EcfVezes(estacao.ecf, "AbreRelatorioGerencial"), 0);
        EXPECT_EQ(tela->vVl_Dos_Bonus, " R$ 90,00");
        EXPECT_TRUE(gravador.Caixas().empty());
    }
    {
        SCOPED_TRACE("per product, NFC-e");
        TImpressoraReciboEmuladorEscopo impressora;
        EstacaoNFCe();
        shell::vPar_Fidelidade_BonusPorProduto = true;
        EXPECT_TRUE(tela->Imprimir(tela.get()));
        // Stops the test when there is no print job, since the first one is read next.
        ASSERT_EQ(impressora->Trabalhos().size(), 1u);
        const std::string texto = Junto(impressora->Trabalhos()[0]);
        for (const char* parte : {"Recibo de entrega", "desconto por bônus", "promocional  onde  recebi  R$ 90,00",
                                  "Operador de Caixa", "SÃO PAULO, 14 de Março de 2026"})
            EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
        // Looks at the raw bytes as well, for words without accents, so the printer's encoding of
        // accented letters plays no part.
        EXPECT_NE(impressora->Bytes().find("Operador de Caixa"), std::string::npos);
    }
    {
        SCOPED_TRACE("by value, text, fiscal printer");
        EstacaoComEcf estacao;
        // Put back by hand, because the settings are globals and outlive the blocks before.
        shell::vCfg_NFCe = false;
        // A drive other than 0 turns the prize receipt from a report into text lines, which can go
        // to the fiscal printer.
        shell::vCfg_NFePrint_Drive = 1;
        shell::vPar_Fidelidade_BonusPorProduto = false;
        estacao.TabelasCarregar();
        EXPECT_TRUE(tela->Imprimir(tela.get()));
        EXPECT_EQ(EcfVezes(estacao.ecf, "AbreRelatorioGerencial"), 1);
        std::string enviado;
        // Puts the lines sent one by one back into a single text, so that parts spanning several
        // lines, like the head with the store, can be searched.
        for (const auto& a : EcfArgumentos(estacao.ecf, "LinhaRelatorioGerencial"))
            enviado += (a.empty() ? "" : a[0]) + "\r\n";
        // The expected centring uses the width worked out by the code that prints, not a fixed 48.
        const int largura = fiscal::NFCePrint_Colunas(nullptr, 48);
        // The head upper-cases a to z only.
        for (const std::string parte :
             {std::string("MERCADO MODELO\r\nLoja 01\r\n\r\n"), core::CentralizaTexto("RECIBO DE ENTREGA", largura),
              core::CentralizaTexto("DE CARTãO VALE PRESENTES", largura), std::string("Cartão fidelidade: 7777"),
              std::string("Operador JOÃO"), std::string("Versão 7Kd1.2.3.0")})
            EXPECT_NE(enviado.find(parte), std::string::npos) << parte << "\n" << enviado;
    }
    {
        SCOPED_TRACE("a printer that fails");
        TImpressoraReciboEmuladorEscopo impressora;
        EstacaoNFCe();
        shell::vPar_Fidelidade_BonusPorProduto = true;
        impressora->Falhar("Sem papel", 100);
        // The answer No is queued before printing, for the question that follows the failure.
        // Declined, it makes Imprimir return false.
        gravador.Responder(core::tmbNao);
        EXPECT_FALSE(tela->Imprimir(tela.get()));
    }
}

// Shown on its own: "&OK" prints with the screen's values, "&Cancelar" closes it.
TEST_F(Recibo, BotoesDaTelaSozinha)
{
    TImpressoraReciboEmuladorEscopo impressora;
    EstacaoNFCe();
    shell::vPar_Fidelidade_BonusPorProduto = true;
    EXPECT_EQ(tela->Caption(), "Premiação por Fidelidade - Recibo");
    ModalTeste::Registrar<TfrmVendasFidelidadeRecibo>([&](TfrmVendasFidelidadeRecibo& f) {
        // Changed from the 90,00 of the fixture, so finding 45,00 on paper proves that the button
        // reads the field at the click.
        f.edVl_dos_Bonus->Value(M("45"));
        ModalTeste::Clicar(*f.btnOK);
        ASSERT_EQ(impressora->Trabalhos().size(), 1u);
        EXPECT_NE(Junto(impressora->Trabalhos()[0]).find("recebi  R$ 45,00 em"), std::string::npos);
        // Printing does not close the window; only the cancel button below ends ShowModal.
        EXPECT_TRUE(f.Modal());
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(tela->ShowModal(), mrCancel);
}

// The prize report in the preview, written to PDF and read again; the month in Portuguese under any locale.
TEST_F(Recibo, PremioEmRelatorioPdf)
{
    const std::string arquivo = Temporaria() + "/premio.pdf";
    // A default-made QLocale copies the current default, kept here to be put back later.
    const QLocale antes;
    // Both Qt's locale and the C one are set to something other than Portuguese, so a month name
    // taken from either would not read "Março".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    std::setlocale(LC_ALL, "C");
    bool previa = false;
    // Imprimir blocks while the preview is open, so the export is done inside the callback, which
    // then closes the preview to let the call return.
    ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& p) {
        previa = true;
        tela->QuickRep1->ExportToPDF(arquivo);
        p.btnFechar->Click();
    });
    EXPECT_TRUE(tela->Imprimir(tela.get()));
    // Restored before the first ASSERT, which could leave the test early and pass the English
    // locale on to others.
    QLocale::setDefault(antes);
    EXPECT_TRUE(previa);
    // Imprimir copies the amounts into the form's strings, and the report shows them with their
    // padding. That is why the texts expected below have two blanks before "R$".
    EXPECT_EQ(tela->vVl_VndPorBonus, " R$ 1.500,00");
    EXPECT_EQ(tela->vQt_Dos_Bonus, "  3");
    const LeitorPdf pdf(arquivo);
    ASSERT_TRUE(pdf.Valido());
    EXPECT_EQ(pdf.Paginas(), 1);
    // The writer joins "fi" into one glyph.
    std::string texto = pdf.Texto();
    // Searching from the start each time still ends, because the two plain letters put in never
    // match the joined glyph.
    for (size_t i; (i = texto.find("ﬁ")) != std::string::npos;)
        texto.replace(i, std::string("ﬁ").size(), "fi");
    // The title is checked on the report's memo, as bold type and alignment cannot be read from
    // the extracted text.
    EXPECT_EQ(tela->QRMemoTitulo->Lines().Text(), "Recibo de entrega \r\n de \r\ncartão vale Presentes\r\n");
    EXPECT_TRUE(tela->QRMemoTitulo->Font().Style().Contains(fsBold));
    EXPECT_EQ(tela->QRMemoTitulo->Alignment(), taCenter);
    // Each entry is a piece that stands on one line in the PDF. The declaration wraps, so it is
    // looked for in parts.
    for (const char* esperado :
         {"Recibo de entrega", "cartão vale Presentes", "Declaro estar participando da campanha promocional",
          "MERCADO MODELO LTDA onde cada  R$ 1.500,00 em compras dá direito", "de  R$ 30,00 em descontos.",
          "perfazendo o valor de  R$ 90,00 em descontos.", "SÃO PAULO, 14 de Março de 2026",
          "Cartão fidelidade: 7777", "000123 MARIA O'BRIEN", "Gerente", "Operador JOÃO"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

} // namespace ufrmVendasFidelidadeRecibo_teste
