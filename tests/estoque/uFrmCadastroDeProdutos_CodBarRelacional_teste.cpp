/*
 * Checks the screen that ties extra barcodes to a product variant, and the rule for the quantity
 * per pack on its own. NaTela opens the modal screen, runs the test's steps inside it and closes
 * it; Ler enters one barcode and gives back the text of the last message. After the screen has
 * closed, Linhas reads DEVI01, so a test can compare what the user was told with what was stored.
 * The company profile is global state, saved before each test and put back after it.
 */
#include "estoque/uFrmCadastroDeProdutos_CodBarRelacional.h"
#include "core/bibliotecaTeclas.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

TEST(CodBarRelacional_QtEmb, TruncadaEntreUmENovecentosENoventaENove)
{
    // The quantity is cut, not rounded: 2.7 gives 2, and 999.9 gives 999 and is still accepted.
    // Zero and negative values are accepted as 1, while 1000 is refused and also leaves 1 in the
    // result.
    const struct { double digitado; bool aceita; int qt; } casos[] = {
        {0, true, 1}, {-4, true, 1}, {2.7, true, 2}, {1, true, 1}, {999.9, true, 999}, {1000, false, 1},
    };
    for (const auto& c : casos) {
        // No case expects -1, so a function that left the result untouched would be noticed.
        int qt = -1;
        EXPECT_EQ(CodBarRelacional_QtEmb(c.digitado, qt), c.aceita) << c.digitado;
        EXPECT_EQ(qt, c.qt) << c.digitado;
    }
}

// Product 00001 (active) with variants 001 and 002, product 00002 (inactive) with variant 001; each variant has its
// own barcode, and 00002/001 has a related one. The screen is opened for 00001/001, as the goods conference would
// open it for its current line (no caller does yet: the tests open it through the modal hook).
class CodBarRelacional : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        perfil = estado::empresa.vEmpresaIni;
        // In DEVI01 the barcode sits in DEFEITO and the variant number in CODCLIE. The screen for
        // 00001/001 therefore starts with one row, 17891000000011 with 12 per pack.
        for (const char* sql : {
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('00001', 'CAMISA', 'A')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('00002', 'CALÇA', 'I')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00001', '001', '7891000000014')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00001', '002', '7891000000021')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00002', '001', '7891000000038')",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00002', '001', '7891000000045', 6)",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00001', '001', '17891000000011', 12)",
             })
            mestre->Escrever(sql);
    }
    void TearDown() override
    {
        estado::empresa.vEmpresaIni = perfil;
        ComOsMestres::TearDown();
    }
    using Tela = TFrmCadastroDeProdutos_CodBarRelacional;
    void NaTela(std::function<void(Tela&)> acao)
    {
        // Capturing by reference is sound here because Abrir returns only after the modal screen
        // has closed. An ASSERT that fails inside acao leaves only acao, so ModalResult is still
        // set and the screen still closes.
        ModalTeste::Registrar<Tela>([&](Tela& f) {
            acao(f);
            f.ModalResult(mrCancel);
        });
        Tela::Abrir(nullptr, "00001", "001");
        EXPECT_EQ(FrmCadastroDeProdutos_CodBarRelacional, nullptr);
        // An unused registration would mean that the screen never opened and the steps never ran.
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
    static void Enter(Tela& f, TWinControl* c)
    {
        Char k = core::TECLA_ENTER;
        // The handler is called directly, with the control standing for the field the key was
        // pressed in; the tests use it for both the barcode and the quantity.
        f.edBarraRelacKeyPress(c, k);
    }
    // Typed into a new entry and Enter pressed; the last box's text.
    std::string Ler(Tela& f, const std::string& barra)
    {
        // After a save or a refusal the screen is already in a new entry, so the button is pressed
        // only when none is open.
        if (f.vOperaBarras != "I")
            ModalTeste::Clicar(*f.TbNovo);
        f.edBarraRelac->Text(barra);
        Enter(f, f.edBarraRelac);
        // This is the last box since the test began: a reading that shows no box returns the text
        // of an earlier one.
        return gravador.Caixas().empty() ? "" : gravador.Ultima().texto;
    }
    std::vector<std::string> Linhas()
    {
        return Banco_Linhas(mestre->Arquivo(), "select CODPROD, CODCLIE, DEFEITO, QTEMB from DEVI01 order by 1, 2, 3");
    }
    std::string perfil;
    ModalTeste::Escopo modal;
};

TEST_F(CodBarRelacional, LeiturasSeguidasGravamComUmEComecamAProxima)
{
    NaTela([&](Tela& f) {
        EXPECT_EQ(f.Caption(), "Codigos de Barra Relacionados");
        EXPECT_EQ(f.edCodProd->Text() + "|" + f.edNumero->Text(), "00001|001");
        EXPECT_EQ(f.cdsBarras->RecordCount(), 1);  // only this variant's rows
        EXPECT_FALSE(f.pnlEntrada->Visible());
        EXPECT_TRUE(f.TbAlterar->Enabled() && f.TbExcluir->Enabled());
        EXPECT_FALSE(f.edDevi01_QtEmb->Enabled());

        EXPECT_EQ(Ler(f, "7891000000052"), "Código de barras foi gravado com sucesso!");
        // The next entry is open at once, with quantity 1.
        EXPECT_EQ(f.vOperaBarras, "I");
        EXPECT_TRUE(f.pnlEntrada->Visible());
        EXPECT_EQ(f.edBarraRelac->Text(), "");
        EXPECT_EQ(f.edDevi01_QtEmb->Value().ToDouble(), 1);
        EXPECT_EQ(Ler(f, "7891000000069"), "Código de barras foi gravado com sucesso!");
        // One row from the set-up plus the two just read.
        EXPECT_EQ(f.cdsBarras->RecordCount(), 3);
        ModalTeste::Clicar(*f.TbCancelar);
        EXPECT_FALSE(f.pnlEntrada->Visible());
    });
    // The barcodes sort as text, which puts 17891000000011 before 7891000000052.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"00001|001|17891000000011|12", "00001|001|7891000000052|1",
                                                  "00001|001|7891000000069|1", "00002|001|7891000000045|6"}));
}

TEST_F(CodBarRelacional, RecusasDaEntradaNaoGravamNada)
{
    // The last code matches no barcode at all: its first five digits, 00001, are the code of the
    // shirt. The first case carries [Inativo] because product 00002 was set up with DTECE 'I'.
    const struct { const char* caso; const char* barra; std::string mensagem; } casos[] = {
        {"relacionado a outra variante, produto inativo", "7891000000045",
         "Código de barras (7891000000045) já está cadastrado,\r\n\r\n* Produto: 00002 número: 001 [Inativo]\r\n"
         "Verifique!"},
        {"código próprio de uma variante", "7891000000021",
         "Código de barras (7891000000021) já está cadastrado,\r\n\r\n* Produto: 00001 número: 002\r\nVerifique!"},
        {"já relacionado a esta variante", "17891000000011",
         "Código de barras (17891000000011) já está cadastrado,\r\n\r\n* Produto: 00001 número: 001\r\nVerifique!"},
        {"oito dígitos que começam por um produto", "00001120",
         "Codigo já usado pelo Produto: \r\n00001-CAMISA"},
    };
    NaTela([&](Tela& f) {
        for (const auto& c : casos) {
            EXPECT_EQ(Ler(f, c.barra), c.mensagem) << c.caso;
            EXPECT_EQ(f.vOperaBarras, "I") << c.caso;  // the entry stays open
            EXPECT_EQ(f.edBarraRelac->Text(), c.barra) << c.caso;
        }
        // Blanks are no code: the field is emptied; empty, it is refused. Then a quantity above 999.
        const size_t caixas = gravador.Caixas().size();
        Ler(f, "  ");
        EXPECT_EQ(gravador.Caixas().size(), caixas);
        EXPECT_EQ(f.edBarraRelac->Text(), "");
        EXPECT_EQ(Ler(f, ""), "Não possível cadastrar código de barras relacional em branco!");
        // The quantity field opens only when this box is ticked.
        f.cbBarraRelacQtEmbAlterar->Checked(true);
        EXPECT_TRUE(f.edDevi01_QtEmb->Enabled());
        f.edBarraRelac->Text("7891000000052");
        f.edDevi01_QtEmb->Value(Currency(1000));
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_EQ(gravador.Ultima().texto, "Não possível cadastrar \"Qt. por emb.\" acima de 999!");
        // As in the rule tested alone, a refused quantity falls back to 1.
        EXPECT_EQ(f.edDevi01_QtEmb->Value().ToDouble(), 1);
        ModalTeste::Clicar(*f.TbCancelar);
    });
    // Just the two rows of the set-up.
    EXPECT_EQ(Linhas().size(), 2u);
}

TEST_F(CodBarRelacional, DigitoVerificadorErradoSoNoPerfilKZQ)
{
    NaTela([&](Tela& f) {
        // The right check digit for 789100000001 is 4: the odd places add up to 16, the even ones
        // to 10 times 3, and 46 needs 4 to reach 50. This code ends in 5.
        Ler(f, "7891000000015");
        // An open entry alone proves little, since a successful save opens one too. The proof is
        // the later save of the same code, which would otherwise be a duplicate, and the final
        // count of 2 + 1 rows.
        EXPECT_EQ(f.vOperaBarras, "I");
        ModalTeste::Clicar(*f.TbCancelar);
        estado::empresa.vEmpresaIni = "KZQ";
        EXPECT_EQ(Ler(f, "7891000000015"), "Código de barras foi gravado com sucesso!");
        ModalTeste::Clicar(*f.TbCancelar);
    });
    EXPECT_EQ(Linhas().size(), 3u);
}

TEST_F(CodBarRelacional, AlterarAQuantidadeEExcluir)
{
    NaTela([&](Tela& f) {
        ASSERT_TRUE(f.cdsBarras->Locate("Defeito", TValor("17891000000011")));
        f.cbBarraRelacQtEmbAlterar->Checked(true);
        ModalTeste::Clicar(*f.TbAlterar);
        // A change may touch the quantity only; the barcode is locked.
        EXPECT_FALSE(f.edBarraRelac->Enabled());
        EXPECT_EQ(f.edDevi01_QtEmb->Value().ToDouble(), 12);
        // Its own row is no duplicate of itself; 2.7 is stored as 2.
        f.edDevi01_QtEmb->Text("2,7");
        Enter(f, f.edDevi01_QtEmb);
        EXPECT_EQ(gravador.Ultima().texto, "Código de barras foi gravado com sucesso!");
        EXPECT_EQ(f.vOperaBarras, "");  // a change does not start a new entry
        EXPECT_EQ(f.cdsBarras->FieldByName("QtEmb").AsInteger(), 2);
        EXPECT_EQ(mestre->Ler("select QTEMB from DEVI01 where DEFEITO = '17891000000011'"), "2");

        // The answer is queued before the click, because the question is asked while the click is
        // running.
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.TbExcluir);
        // The deletion shows two boxes, the question and then the result, so the question is the
        // last but one.
        EXPECT_EQ(gravador.Caixas()[gravador.Caixas().size() - 2].texto, "Deseja Excluir este registro?");
        EXPECT_EQ(gravador.Ultima().texto, "Código de barras foi apagado com sucesso!");
        EXPECT_TRUE(f.cdsBarras->IsEmpty());
        EXPECT_FALSE(f.TbExcluir->Enabled());
    });
    // The other variant's row must survive the deletion.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"00002|001|7891000000045|6"}));
}

} // namespace
