/*
 * Checks the payment authentication dialog at two levels: the free functions that validate the
 * fields, name the day's log and lay out its lines, and the whole dialog driven by a scripted
 * modal handler. The fixture fixes store and date, so the log name is known beforehand.
 * EmuladorAutenticacao plays the printer and has to be alive before the dialog opens. An
 * authentication request is sent first, readiness is asked only after it is accepted, and a line
 * reaches the log only after a ready answer.
 */
#include "vendas/uFrmAutenticacao.h"
#include "fakes/EmuladorAutenticacao.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace vendas;

namespace {

// Binary mode keeps CR LF and the single code page bytes as they are on disk, so the comparison is
// byte for byte. A file that can't be opened gives an empty string.
std::string Ler(const std::string& arquivoWindows)
{
    std::ifstream f(CaminhoReal(arquivoWindows), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Autenticacao, ConferenciaDosCampos)
{
    using C = TAutenticacaoCampo;
    const Currency dez = Currency(10);
    // A faulty row breaks a single rule, so the field and message returned can only come from that
    // rule. A contract of one blank counts as not filled in.
    const struct { Currency valor; const char* forma; const char* contrato; const char* confirma; C campo;
                   const char* mensagem; } casos[] = {
        {Currency(), "DINHEIRO", "1", "1", C::Valor, "O valor recebido deve ser maior que zero !"},
        {dez, "", "1", "1", C::FormaDePagto, "Informe o tipo de pagamento !"},
        {dez, "DINHEIRO", " ", "1", C::Contrato, "Digite o nº do contrato"},
        {dez, "DINHEIRO", "1", "", C::ConfirmaContrato, "Confirme o nº do contrato"},
        {dez, "DINHEIRO", "AB-1234", "AB-1235", C::ConfirmaContrato, "O nº do contrato não confere"},
        {dez, "DINHEIRO", "AB-1234", "AB-1234", C::Nenhum, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The starting text shows that the message is overwritten on success too, where it must
        // come back empty.
        std::string mensagem = "antes";
        EXPECT_EQ(Autenticacao_Conferir(c.valor, c.forma, c.contrato, c.confirma, mensagem), c.campo);
        EXPECT_EQ(mensagem, c.mensagem);
    }
}

TEST(Autenticacao, ArquivoCabecalhoELinha)
{
    // The name is day, month and two-digit year, then the store padded to three digits: 4 March
    // 2026 and store "1" give 040326-001.
    EXPECT_EQ(Autenticacao_Arquivo(EncodeDate(2026, 3, 4), "1"), "c:\\mervan\\040326-001.txt");
    EXPECT_EQ(Autenticacao_Arquivo(EncodeDate(2031, 12, 25), "12"), "c:\\mervan\\251231-012.txt");
    EXPECT_EQ(Autenticacao_Cabecalho(), "       VALOR  FORMA DE PAGTO       DT VENC   DT PAGTO         CONTRATO");
    // Amounts are right-aligned in 12 characters, the description is left-aligned in 15 and the
    // contract is right-aligned in 15. The 19-digit contract below therefore loses its last four
    // digits.
    EXPECT_EQ(Autenticacao_Linha(Currency::Ler("1234,5"), "DINHEIRO", "20/03/2026", EncodeDate(2026, 3, 14),
                                 "ABC-123"),
              "    1.234,50  DINHEIRO         20/03/2026  14/03/2026          ABC-123");
    // Cut by characters: an accented description and a long contract keep whole letters.
    EXPECT_EQ(Autenticacao_Linha(Currency::Ler("1234567,89"), "CARTÃO DÉBITO VISA", "  /  /    ",
                                 EncodeDate(2026, 3, 14), "1234567890123456789"),
              "1.234.567,89  CARTÃO DÉBITO V    /  /      14/03/2026  123456789012345");
}

// The dialog over a fresh database with its payment documents; the day's log under the work root.
class AutenticacaoDialogo : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('1', 'DINHEIRO', 1)");
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('5', 'CARTÃO CRÉDITO', 3)");
        // Store and date decide the log name that the member arquivo expects, 140326-001, so the
        // three must change together.
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        std::filesystem::create_directories(CaminhoReal("c:\\mervan"));
    }
    void TearDown() override
    {
        // The dialog outlives its closing and stays in this global, so the fixture frees it,
        // before the base takes down the environment.
        delete frmAutenticacao;
        ComOsMestres::TearDown();
    }

    // The dialog filled and "&Autenticar" clicked; "&Sair" when it stayed open. True when it closed itself.
    bool Autenticar(const char* valor, const char* forma, const char* contrato, const char* confirma)
    {
        bool fechou = false;
        // The handler runs while FrmAutenticacao_Abrir is showing the dialog, so it has to be
        // registered first, and its references to the arguments and fechou are still valid then.
        ModalTeste::Registrar<TfrmAutenticacao>([&](TfrmAutenticacao& f) {
            EXPECT_FALSE(f.pnlMsg->Visible());
            EXPECT_EQ(f.edValor->Value(), Currency()) << "every opening starts empty";
            EXPECT_EQ(f.edContrato->Text(), "");
            EXPECT_EQ(f.DtVenci->Date(), shell::vDataHoje);
            f.edValor->Value(Currency::Ler(valor));
            f.cbxFormaDePagto->ItemIndex(f.cbxFormaDePagto->Items().IndexOf(forma));
            f.edContrato->Text(contrato);
            f.edConfirmaContrato->Text(confirma);
            f.DtVenci->Text("20/03/2026");
            ModalTeste::Clicar(*f.btnOk);
            EXPECT_TRUE(f.btnOk->Enabled()) << "enabled again at the end";
            // The result is read before "&Sair" is clicked, since that click closes the dialog as
            // well and would hide the difference.
            fechou = f.ModalResult() != mrNone;
            if (!fechou)
                ModalTeste::Clicar(*f.btnSair);
        });
        FrmAutenticacao_Abrir(&principal.principal);
        return fechou;
    }

    const std::string arquivo = "c:\\mervan\\140326-001.txt";
    ModalTeste::Escopo modal;
};

TEST_F(AutenticacaoDialogo, AutenticadoNaPrimeiraOuNaSegundaTentativa)
{
    EmuladorAutenticacao ecf;
    ecf.respostasProntas = {1};
    ASSERT_TRUE(Autenticar("150,00", "CARTÃO CRÉDITO", "C-77", "C-77"));
    ASSERT_EQ(ecf.pedidos.size(), 1u);
    EXPECT_EQ(ecf.pedidos[0].tipo, "03");
    EXPECT_EQ(ecf.pedidos[0].forma, "CARTÃO CRÉDITO");
    EXPECT_EQ(ecf.pedidos[0].valor, Currency(150));
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"APÓS a impressão do cupom, posicione o documento para "
                                                           "autenticá-lo\r\n\r\nTecle Enter quando pronto."}));

    // The first answer says not ready and the second ready, so one repeated prompt is expected.
    // With the single check of the first document the counter reaches 3.
    ecf.respostasProntas = {-1, 1};
    ASSERT_TRUE(Autenticar("1234,5", "DINHEIRO", "ABC-123", "ABC-123"));
    EXPECT_EQ(gravador.Ultima().texto, "Posicione novamente o documento e tecle Enter quando pronto.");
    EXPECT_EQ(ecf.prontas, 3);

    // The header once, every line after a line break of its own, none at the end; the file in the code page.
    EXPECT_EQ(Ler(arquivo), "       VALOR  FORMA DE PAGTO       DT VENC   DT PAGTO         CONTRATO\r\n"
                            "      150,00  CART\xC3" "O CR\xC9" "DITO   20/03/2026  14/03/2026             C-77\r\n"
                            "    1.234,50  DINHEIRO         20/03/2026  14/03/2026          ABC-123");
    EXPECT_EQ(frmAutenticacao->edValor->Value(), Currency::Ler("1234,5")) << "the dialog stays in its global";
}

TEST_F(AutenticacaoDialogo, SemAutenticacaoNadaFicaNoLog)
{
    {
        // Two failed readiness checks: the dialog is done all the same.
        EmuladorAutenticacao ecf;
        // After the second negative answer there is no third prompt. The dialog closes, yet no log
        // line is written.
        ecf.respostasProntas = {-1, -1};
        EXPECT_TRUE(Autenticar("10", "DINHEIRO", "1", "1"));
        EXPECT_EQ(ecf.prontas, 2);

        // The printer refuses the document: the dialog stays open.
        ecf.resultadoAutenticar = 0;
        EXPECT_FALSE(Autenticar("10", "DINHEIRO", "1", "1"));
        EXPECT_EQ(ecf.prontas, 2);

        // A wrong entry asks nothing of the printer.
        EXPECT_FALSE(Autenticar("10", "DINHEIRO", "AB-1234", "AB-1235"));
        EXPECT_EQ(gravador.Ultima().texto, "O nº do contrato não confere");
        // The two requests come from the first two attempts; the mismatched contract stopped the
        // third before the printer was involved.
        EXPECT_EQ(ecf.pedidos.size(), 2u);
    }
    // This layer's fiscal printer does not authenticate.
    shell::vCfg_IF = 0;
    // The emulator ended with the block above, so this attempt runs without it. The failure shows
    // a message and leaves the dialog open.
    EXPECT_FALSE(Autenticar("10", "DINHEIRO", "1", "1"));
    EXPECT_EQ(gravador.Ultima().texto, "DLL BEMAFI32.DLL foi removida em 27/04/2020");
    EXPECT_FALSE(FileExists(arquivo));
}

} // namespace
