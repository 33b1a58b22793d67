/*
 * Checks the answer dialog in two layers: the free functions that filter keys, convert cents and
 * apply masks, and then the real form with those rules at work. The form tests run through
 * Mostrar, which builds a form, lets one callback configure it, registers a second callback to act
 * as the cashier, and returns what ShowModal gives. That second callback has to be registered
 * first, because ShowModal blocks until the dialog closes. The form stays alive afterwards, so its
 * answer can be read once it is closed. The menu and the payment dialog are tested at the end with
 * the same technique, on forms held by the test itself.
 */
#include "pagamentos/BibliotecaACBrTEFD.ObtemCampo.h"
#include "pagamentos/BibliotecaACBrTEFD.MenuTEF.h"
#include "pagamentos/frIncluirPagamento.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace pagamentos;

namespace {

TEST(ObtemCampo_Regras, TeclasPorTipo)
{
    // The columns after the key are how much is already typed and the limit; a limit of 0 means
    // none, so the currency row takes a digit with 3 already there. An aceita of 0 means the key
    // is swallowed; letters may come back changed, as 'a' to 'A'.
    const struct {
        TTipoCampo tipo;
        char16_t tecla;
        int atual, maximo;
        char16_t aceita;
    } casos[] = {
        {tcoNumeric, u'5', 0, 0, u'5'},     {tcoNumeric, u'a', 0, 0, 0},       {tcoNumeric, u',', 0, 0, 0},
        {tcoCurrency, u'7', 3, 0, u'7'},    {tcoCurrency, u'-', 0, 0, 0},      {tcoDecimal, u'.', 0, 0, 0},
        {tcoAlfa, u'a', 0, 0, u'A'},        {tcoAlfa, u'Z', 0, 0, u'Z'},       {tcoAlfa, u'1', 0, 0, 0},
        {tcoAlfaNum, u'b', 0, 0, u'B'},     {tcoAlfaNum, u'9', 0, 0, u'9'},    {tcoAlfaNum, u'-', 0, 0, 0},
        {tcoString, u'-', 0, 0, u'-'},      {tcoString, u'a', 0, 0, u'a'},
        // The maximum refuses what it would pass, never the editing keys.
        {tcoNumeric, u'3', 2, 2, 0},        {tcoString, u'x', 5, 5, 0},        {tcoNumeric, u'3', 1, 2, u'3'},
        {tcoNumeric, 8, 2, 2, 8},           {tcoNumeric, 13, 2, 2, 13},        {tcoAlfa, 27, 9, 2, 27},
    };
    for (const auto& c : casos) {
        // One assertion serves all the rows, so the trace tells which type and key code failed.
        SCOPED_TRACE(testing::Message() << int(c.tipo) << " " << int(c.tecla));
        EXPECT_EQ(ObtemCampo_FiltrarTecla(c.tipo, c.tecla, c.atual, c.maximo), c.aceita);
    }
}

TEST(ObtemCampo_Regras, CentesimosEMascara)
{
    // Amounts are held as whole cents: symbol, thousands dot and comma drop out, and empty text
    // counts as zero.
    EXPECT_EQ(ObtemCampo_Centesimos("R$ 1.234,56"), 123456);
    EXPECT_EQ(ObtemCampo_Centesimos(""), 0);
    // The currency form adds "R$ " and thousands dots, the decimal form neither. Both keep two
    // decimals, so 5 cents shows as 0,05.
    EXPECT_EQ(ObtemCampo_CentesimosTexto(tcoCurrency, 123456), "R$ 1.234,56");
    EXPECT_EQ(ObtemCampo_CentesimosTexto(tcoDecimal, 123456), "1234,56");
    EXPECT_EQ(ObtemCampo_CentesimosTexto(tcoCurrency, 5), "R$ 0,05");
    // The answer handed to the caller uses a point and no grouping, whatever the field displays.
    EXPECT_EQ(ObtemCampo_CentesimosResposta(123456), "1234.56");
    EXPECT_EQ(ObtemCampo_CentesimosResposta(5), "0.05");
    EXPECT_EQ(ObtemCampo_CentesimosResposta(0), "0.00");

    // An asterisk is a place for one typed character and the rest are literals, so this mask holds
    // ten; in the twelve-digit case below the last two are dropped.
    const std::string m = "(**) ****-****";
    EXPECT_EQ(ObtemCampo_AplicarMascara(m, "1198765432"), "(11) 9876-5432");
    EXPECT_EQ(ObtemCampo_AplicarMascara(m, "12"), "(12");  // stops before the next literal
    EXPECT_EQ(ObtemCampo_AplicarMascara(m, ""), "");
    EXPECT_EQ(ObtemCampo_AplicarMascara(m, "119876543210"), "(11) 9876-5432");
    // The inverse of applying the mask: literals standing in their own place are skipped, but a
    // character typed where a literal belongs is kept, such as the 3 over the ")".
    EXPECT_EQ(ObtemCampo_Digitados(m, "(11) 9876-5432"), "1198765432");
    EXPECT_EQ(ObtemCampo_Digitados(m, "(123"), "123");  // typed over the literal
    EXPECT_EQ(ObtemCampo_Digitados(m, "1"), "1");
}

// The real form, shown modally; the test plays the cashier.
class ObtemCampoTela : public testing::Test {
protected:
    int Mostrar(const std::function<void(TFormObtemCampo&)>& pPreparar,
                const std::function<void(TFormObtemCampo&)>& pCaixa)
    {
        // A second call in the same test destroys the previous form and starts with a fresh one,
        // so no setting carries over.
        form.reset(new TFormObtemCampo(nullptr));
        pPreparar(*form);
        ModalTeste::Registrar<TFormObtemCampo>(pCaixa);
        return form->ShowModal();
    }
    static void Teclar(TFormObtemCampo& f, Word vk) { f.edtResposta->PressionarTecla(vk); }

    // Declared before the form, so it is destroyed after it.
    ModalTeste::Escopo modal;
    std::unique_ptr<TFormObtemCampo> form;
};

TEST_F(ObtemCampoTela, DinheiroDigitadoEmCentavos)
{
    const int r = Mostrar([](TFormObtemCampo& f) {
        f.TipoCampo(tcoCurrency);
        f.Resposta("99");  // whatever was set before
    }, [](TFormObtemCampo& f) {
        // A money field opens at zero even though "99" was set before it was shown.
        EXPECT_EQ(f.edtResposta->Text(), "R$ 0,00");
        // The letter and the comma are refused, and the digits enter from the right as cents: 1,
        // 12, 123, 1234, which reads 12,34. The caret stays at the end, position 8 of "R$ 12,34".
        f.edtResposta->Digitar("1a2,34");
        EXPECT_EQ(f.edtResposta->Text(), "R$ 12,34");
        EXPECT_EQ(f.edtResposta->SelStart(), 8);
        EXPECT_EQ(f.Resposta(), "12.34");
        f.edtResposta->Digitar("5678");
        EXPECT_EQ(f.edtResposta->Text(), "R$ 123.456,78");
        // Backspace drops the last cent digit: 12345678 becomes 1234567, and the grouping is
        // redone.
        Teclar(f, VK_BACK);
        EXPECT_EQ(f.edtResposta->Text(), "R$ 12.345,67");
        ModalTeste::Clicar(*f.btOk);
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(form->Resposta(), "12345.67");
}

TEST_F(ObtemCampoTela, DecimalComMaximoDeDigitos)
{
    Mostrar([](TFormObtemCampo& f) {
        f.TipoCampo(tcoDecimal);
        f.TamanhoMaximo(4);  // four digits: the point of the answer is added
    }, [](TFormObtemCampo& f) {
        EXPECT_EQ(f.edtResposta->Text(), "0,00");
        f.edtResposta->Digitar("123456");
        EXPECT_EQ(f.edtResposta->Text(), "12,34");
        // The limit reads back as 5, not the 4 that was set, because "12.34" has five characters;
        // 5 and 6 were refused after four digits.
        EXPECT_EQ(f.TamanhoMaximo(), 5);
        ModalTeste::Clicar(*f.btOk);
    });
    EXPECT_EQ(form->Resposta(), "12.34");
}

TEST_F(ObtemCampoTela, MascaraMostraOsLiteraisERespostaSoOsDigitados)
{
    Mostrar([](TFormObtemCampo& f) {
        f.Mascara("(@@) @@@@-@@@@");
        f.TipoCampo(tcoNumeric);
    }, [](TFormObtemCampo& f) {
        // The mask was given with "@" and reads back with "*".
        EXPECT_EQ(f.Mascara(), "(**) ****-****");
        EXPECT_EQ(f.TamanhoMaximo(), 10);  // the places of the mask
        EXPECT_EQ(f.TamanhoMinimo(), 10);
        f.edtResposta->Digitar("119876");
        EXPECT_EQ(f.edtResposta->Text(), "(11) 9876");
        // Backspace removes the typed 6, not a literal.
        Teclar(f, VK_BACK);
        EXPECT_EQ(f.edtResposta->Text(), "(11) 987");
        f.edtResposta->Digitar("654329");  // the eleventh digit is refused
        EXPECT_EQ(f.edtResposta->Text(), "(11) 9876-5432");
        EXPECT_EQ(f.Resposta(), "1198765432");
        ModalTeste::Clicar(*f.btOk);
    });
    EXPECT_EQ(form->Resposta(), "1198765432");
}

TEST_F(ObtemCampoTela, TamanhosMinimoEMaximo)
{
    std::vector<std::string> mensagens;
    const int r = Mostrar([](TFormObtemCampo& f) {
        f.TipoCampo(tcoNumeric);
        f.TamanhoMinimo(1);
        f.TamanhoMaximo(2);
    }, [&](TFormObtemCampo& f) {
        // Enter on an empty answer does nothing; OK tells the minimum and keeps the dialog open.
        Teclar(f, VK_RETURN);
        EXPECT_EQ(f.ModalResult(), mrNone);
        // Registered from inside the cashier's callback because the message box opens nested,
        // during the click on OK below. It must be answered there or the click would not return.
        ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& m) {
            mensagens.push_back(m.Mensagem());
            m.Responder(IDOK);
        });
        ModalTeste::Clicar(*f.btOk);
        // mrNone keeps the modal loop running, and the focus goes back to the edit so the cashier
        // can go on typing.
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_TRUE(f.edtResposta->Focused());
        f.edtResposta->Digitar("123");
        EXPECT_EQ(f.edtResposta->Text(), "12");
        Teclar(f, VK_RETURN);  // the default button
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(mensagens, std::vector<std::string>{"O Tamanho Mínimo para este campo e: 1"});
    EXPECT_EQ(form->Resposta(), "12");
}

TEST_F(ObtemCampoTela, MaximoDeUmaRespostaDadaAntes)
{
    std::vector<std::string> mensagens;
    Mostrar([](TFormObtemCampo& f) {
        f.TamanhoMaximo(3);
        // The limit filters typing, not an answer set by code: four characters get past a limit of
        // three and are caught at OK.
        f.Resposta("ABCD");
    }, [&](TFormObtemCampo& f) {
        ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& m) {
            mensagens.push_back(m.Mensagem());
            m.Responder(IDOK);
        });
        ModalTeste::Clicar(*f.btOk);
        EXPECT_EQ(f.ModalResult(), mrNone);
        ModalTeste::Clicar(*f.btVoltar);  // other results close at once
    });
    EXPECT_EQ(form->ModalResult(), mrRetry);
    EXPECT_EQ(mensagens, std::vector<std::string>{"O Tamanho Maximo para este campo e: 3"});
}

TEST_F(ObtemCampoTela, LetrasEmMaiusculasEEntradaOculta)
{
    Mostrar([](TFormObtemCampo& f) { f.TipoCampo(tcoAlfa); }, [](TFormObtemCampo& f) {
        // The letters-only type drops the 1 and raises the rest to capitals.
        f.edtResposta->Digitar("ab1c");
        EXPECT_EQ(f.edtResposta->Text(), "ABC");
        ModalTeste::Clicar(*f.btCancel);
    });
    EXPECT_EQ(form->ModalResult(), mrCancel);

    Mostrar([](TFormObtemCampo& f) { f.Ocultar(true); }, [](TFormObtemCampo& f) {
        f.edtResposta->Digitar("s3nh4");
        ModalTeste::Clicar(*f.btOk);
    });
    // Hiding affects the display alone; the answer is still the typed text.
    EXPECT_EQ(form->edtResposta->PasswordChar(), u'*');
    EXPECT_EQ(form->Resposta(), "s3nh4");
}

TEST_F(ObtemCampoTela, TituloComQuebrasCresceUmaLinhaPorQuebra)
{
    TFormObtemCampo f(nullptr);
    const int altura = f.Height();
    // Measured in the label's own font, so the expected growth follows the font of the machine
    // running the test.
    const int linha = QFontMetrics(f.lTitulo->Widget()->font()).boundingRect(QStringLiteral("H")).height();
    ASSERT_GT(linha, 0);
    f.Titulo("Digite\ra\rsenha");
    EXPECT_EQ(f.Titulo(), "Digite\ra\rsenha");
    // Two carriage returns make three lines, hence two extra line heights.
    EXPECT_EQ(f.Height(), altura + 2 * linha);
    f.Titulo("Uma linha");  // a new title does not add to the old one
    EXPECT_EQ(f.Height(), altura);
}

TEST_F(ObtemCampoTela, FecharPelaBarraDeTitulo)
{
    const int r = Mostrar([](TFormObtemCampo&) {}, [](TFormObtemCampo& f) { ModalTeste::Clicar(*f.btnFechar); });
    EXPECT_EQ(r, mrCancel);
}

TEST(MenuTEF, TeclaNumericaEscolheEConfirma)
{
    ModalTeste::Escopo modal;
    TFormMenuTEF f(nullptr);
    f.Titulo("Escolha");
    f.Opcoes({"1 - Debito", "2 - Credito", "3 - Voucher"});
    f.UsaTeclasDeAtalho(true);
    ModalTeste::Registrar<TFormMenuTEF>([](TFormMenuTEF& m) {
        EXPECT_EQ(m.ItemSelecionado(), 0);
        EXPECT_FALSE(m.mOpcao->Visible());
        // With shortcuts on, the digit both selects the second option (index 1) and closes with
        // mrOk, so nothing is clicked.
        m.lbOpcoes->PressionarTecla(Word('2'));
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.ItemSelecionado(), 1);
}

TEST(MenuTEF, SemAtalhosATeclaSoProcuraEOkConfirma)
{
    ModalTeste::Escopo modal;
    TFormMenuTEF f(nullptr);
    f.Opcoes({"1 - Debito", "2 - Credito"});
    // A line in the memo is what makes it visible; in the test above it has none and stays hidden.
    f.mOpcao->Lines().Add("detalhe");
    ModalTeste::Registrar<TFormMenuTEF>([](TFormMenuTEF& m) {
        EXPECT_TRUE(m.mOpcao->Visible());
        EXPECT_EQ(m.mOpcao->Width(), m.Width() / 2 - 10);
        m.lbOpcoes->PressionarTecla(Word('2'));
        EXPECT_EQ(m.ModalResult(), mrNone);
        m.ItemSelecionado(1);
        ModalTeste::Clicar(*m.btOk);
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.ItemSelecionado(), 1);
}

TEST(MenuTEF, OpcaoDaTeclaComoABuscaDaLista)
{
    // The search starts after the current index and wraps around, so from 0 the key '1' finds
    // index 2 before coming back to 0. An index of -1 starts at the first option, and a result of
    // -1 means no match.
    const std::vector<std::string> o = {"1 - A", "2 - B", "1 - C"};
    EXPECT_EQ(MenuTEF_OpcaoDaTecla(o, 0, u'1'), 2);   // the next one that begins so
    EXPECT_EQ(MenuTEF_OpcaoDaTecla(o, 2, u'1'), 0);   // going round
    EXPECT_EQ(MenuTEF_OpcaoDaTecla(o, -1, u'2'), 1);
    EXPECT_EQ(MenuTEF_OpcaoDaTecla(o, 0, u'9'), -1);
    EXPECT_EQ(MenuTEF_OpcaoDaTecla({}, 0, u'1'), -1);
}

TEST(IncluirPagamento, CodigosDaTabelaEValorEmCentavos)
{
    ModalTeste::Escopo modal;
    TFormIncluirPagamento f(nullptr);
    EXPECT_EQ(f.Caption(), "Incluir Pagamento");
    ASSERT_EQ(f.cbTipoPagamento->Items().Count(), 7);
    EXPECT_EQ(f.cbTipoPagamento->Items()[2], "03 - Cartão de Crédito");
    ModalTeste::Registrar<TFormIncluirPagamento>([](TFormIncluirPagamento& m) {
        m.cbTipoPagamento->ItemIndex(6);
        // The x is refused and 1050 cents become 10,50. Index 6 is the last of the seven types,
        // whose code is "99".
        m.edValor->Digitar("1x050");
        ModalTeste::Clicar(*m.btGravar);
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.TipoPagamento(), "99");
    EXPECT_EQ(f.Valor(), Currency::DeDouble(10.5));
    EXPECT_EQ(f.edValor->Text(), "10,50");
}

} // namespace
