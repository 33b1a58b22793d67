/*
 * Checks the message form and the static functions around it: size, plain text or HTML page,
 * buttons, captions, focus, pictures, answers and the page texts. A form test registers a handler
 * and then calls the static function that shows the message; the handler inspects the open form
 * and must close it, and the closing decides the value returned. A message without a button its
 * kind requires takes another path, through a system box and an exception. The page and height
 * functions are tested without a form.
 */
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaLayout.h"
#include "core/uFrmMensagens.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/ModalTeste.h"
#include <gtest/gtest.h>

using namespace core;

namespace {

// Shows one message and lets the test look at the real form before it answers.
TMyButtons Mostrar(TDovrMsgDlgType tipo, const std::string& texto, TMyButtons padrao, const TDynamicMyButtons& botoes,
                   const TDynamicStringArray& legendas, TCaixa caixa, std::function<void(TfrmMensagens&)> olhar)
{
    // Registration has to come first, because MensagemPersonal does not return until the form is
    // answered. For that reason every handler passed here ends with a click on a button.
    ModalTeste::Registrar<TfrmMensagens>(std::move(olhar));
    return TfrmMensagens::MensagemPersonal(tipo, texto, padrao, botoes, legendas, caixa);
}

// Keeps the order of the buttons given, so the comparisons check their sequence as well as their
// captions.
std::vector<std::string> Legendas(const std::vector<TButton*>& botoes)
{
    std::vector<std::string> r;
    for (TButton* b : botoes)
        r.push_back(b->Caption());
    return r;
}

// GoogleTest builds a new fixture object for each test, so the modal scope begins and ends with
// that test.
class FormMensagens : public testing::Test {
protected:
    ModalTeste::Escopo escopo;
};

} // namespace

// Width and height are raised independently: 249 by 500 becomes 250 by 500, with the height left
// alone.
TEST_F(FormMensagens, TamanhoMinimo250Por170)
{
    const struct { int w, h, largura, altura; } casos[] = {
        {100, 100, 250, 170},  // both raised
        {249, 500, 250, 500},  // only the width
        {250, 170, 250, 170},  // the minimum itself stays
        {600, 400, 600, 400},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Mostrar(cmtInformation, "x", tmbOk, {tmbOk}, {""}, {c.w, c.h}, [&](TfrmMensagens& f) {
            EXPECT_EQ(f.Width(), c.largura);
            EXPECT_EQ(f.Height(), c.altura);
            f.btnOK->Click();
        });
    }
}

// Leading blanks and line breaks are skipped, then six characters are compared without regard to
// case. The page view and the plain label exclude each other, and the splitter follows the label.
TEST_F(FormMensagens, PaginaHtmlSoQuandoOTextoComecaPelaEtiqueta)
{
    const struct { const char* texto; bool html; } casos[] = {
        {"  \r\n <html><body>Nota</body></html>", true},  // blanks before, lower case
        {"<HTML>", true},
        {"Veja <Html> no meio", false},                    // tag not at the start: plain text, tags shown
        {"<html lang=\"pt\">", false},                     // six characters compared, "<html " is not "<HTML>"
        {"Produto A & B", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        Mostrar(cmtInformation, c.texto, tmbOk, {tmbOk}, {""}, cCaixaPadrao, [&](TfrmMensagens& f) {
            EXPECT_EQ(f.ExibeHtml(), c.html);
            EXPECT_EQ(f.WebBrowser1->Visible(), c.html);
            EXPECT_EQ(f.lblMensagem->Visible(), !c.html);
            EXPECT_EQ(f.Splitter2->Visible(), !c.html);
            if (c.html) {
                // The skipping serves only the decision: the page receives the text with its
                // leading "  \r\n " still in place.
                EXPECT_EQ(f.WebBrowser1->Html(), c.texto);
            } else {
                EXPECT_EQ(f.lblMensagem->Caption(), c.texto);
                EXPECT_FALSE(f.lblMensagem->ShowAccelChar());  // an "&" of the text is shown
            }
            f.btnOK->Click();
        });
    }
}

TEST_F(FormMensagens, BotoesDaDireitaParaAEsquerda)
{
    // The caller lists Não before Sim and the row still shows Sim first. The order on the form is
    // fixed and does not follow the caller's list.
    Mostrar(cmtConfirmation, "Confirma?", tmbSim, {tmbNao, tmbSim}, {"", ""}, cCaixaPadrao, [](TfrmMensagens& f) {
        EXPECT_EQ(Legendas(f.BotoesVisiveis()), (std::vector<std::string>{"&Sim", "&Não"}));
        // At the right end of the row (the row's 3-px inset, less the form's border), 2 px apart.
        EXPECT_EQ(f.btnNao->Left() + f.btnNao->Width(), f.pnlBotoes->ClientWidth() - 3 - f.BorderWidth());
        // Positions are counted from the right: Não ends at the row's edge and Sim ends 2 px
        // before Não begins. With Não starting at 160, Sim would end at 158.
        EXPECT_EQ(f.btnSim->Left() + f.btnSim->Width(), f.btnNao->Left() - 2);
        EXPECT_EQ(f.btnSim->Top(), f.btnNao->Top());
        f.btnNao->Click();
    });
    Mostrar(cmtWarning, "Todos", tmbOk, {tmbAbort, tmbOk, tmbCancel, tmbSim, tmbNao}, {}, cCaixaPadrao,
            [](TfrmMensagens& f) {
                EXPECT_EQ(Legendas(f.BotoesVisiveis()),
                          (std::vector<std::string>{"&Sim", "&Não", "&OK", "&Cancelar", "&Abortar"}));
                f.btnOK->Click();
            });
}

TEST_F(FormMensagens, MostradoDeNovoReusaAsFigurasDasBarras)
{
    // Counts the gradient pictures that are direct children of the panel; each successful cast
    // adds one.
    auto gradientes = [](TPanel* p) {
        int n = 0;
        for (int i = 0; i < p->ControlCount(); ++i)
            n += dynamic_cast<TImagemGradiente*>(p->Controls(i)) != nullptr;
        return n;
    };
    Mostrar(cmtInformation, "x", tmbOk, {tmbOk}, {}, cCaixaPadrao, [&](TfrmMensagens& f) {
        // The handler runs in the open form, so this count already holds what the first showing
        // created. A second FormShow that built the pictures again would raise it and give two
        // gradients to a bar.
        const int componentes = f.ComponentCount();
        f.FormShow(&f);
        EXPECT_EQ(gradientes(f.pnlCaption), 1);
        EXPECT_EQ(gradientes(f.pnlBotoes), 1);
        EXPECT_EQ(f.ComponentCount(), componentes);
        EXPECT_EQ(Legendas(f.BotoesVisiveis()), std::vector<std::string>{"&OK"});
        f.btnOK->Click();
    });
}

// The kind alone sets the caption, picture and buttons. A value outside the list, such as 9, gets
// an empty caption, the information picture and a single OK.
TEST_F(FormMensagens, TipoDaCaptionFiguraEBotoes)
{
    const struct { TDovrMsgDlgType tipo; const char* caption; const char* figura; bool confirma; } casos[] = {
        {cmtDeleteConfirmation, "Confirmação", "imgDeletar", true},
        {cmtConfirmation, "Confirmação", "imgQuestao", true},
        {cmtWarning, "Advertência", "imgCuidado", false},
        {cmtInformation, "Informação", "imgInformacao", false},
        {cmtError, "Erro", "imgErro", false},
        {TDovrMsgDlgType(9), "", "imgInformacao", false},  // a kind outside the list
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.figura + std::string(" ") + c.caption);
        ModalTeste::Registrar<TfrmMensagens>([&](TfrmMensagens& f) {
            EXPECT_EQ(f.Caption(), c.caption);
            EXPECT_EQ(f.lblPnlCaption->Caption(), c.caption);
            // Goes through all five pictures, so a second one left visible fails as surely as a
            // missing one.
            for (TImage* i : {f.imgDeletar, f.imgQuestao, f.imgCuidado, f.imgInformacao, f.imgErro})
                EXPECT_EQ(i->Visible(), i->Name() == c.figura) << i->Name();
            const std::vector<std::string> botoes =
                c.confirma ? std::vector<std::string>{"&Sim", "&Não"} : std::vector<std::string>{"&OK"};
            EXPECT_EQ(Legendas(f.BotoesVisiveis()), botoes);
            (c.confirma ? f.btnSim : f.btnOK)->Click();
        });
        // Mensagem answers true for OK as well as for Sim. The default tmbSim is also passed to
        // kinds that show only OK, where it names a button that is not visible.
        EXPECT_TRUE(TfrmMensagens::Mensagem(c.tipo, "texto", tmbSim, cCaixaPadrao));
    }
}

// Mensagem has only yes or no to return, so a form closed without a button counts as no, just like
// Não.
TEST_F(FormMensagens, RespostaDeMensagemPorBotao)
{
    const struct { TMyButtons botao; bool resposta; } casos[] = {
        {tmbSim, true}, {tmbNao, false}, {tmbNaoDefinido, false},  // tmbNaoDefinido: closed without a button
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.botao));
        ModalTeste::Registrar<TfrmMensagens>([&](TfrmMensagens& f) {
            if (c.botao == tmbNaoDefinido)
                f.Close();
            else
                f.Botao(c.botao)->Click();
        });
        EXPECT_EQ(TfrmMensagens::Mensagem(cmtConfirmation, "Confirma?", tmbSim, cCaixaPadrao), c.resposta);
    }
    // MensagemPersonal reports the same closing as tmbCancel, even though this message offers only
    // OK and Abortar. Callers must expect that value whatever buttons they pass.
    ModalTeste::Registrar<TfrmMensagens>([](TfrmMensagens& f) { f.Close(); });
    EXPECT_EQ(TfrmMensagens::MensagemPersonal(cmtWarning, "x", tmbOk, {tmbOk, tmbAbort}, {}, cCaixaPadrao), tmbCancel);
}

TEST_F(FormMensagens, LegendasDoChamadorOuPadrao)
{
    // Captions pair with buttons by position, and one made only of blanks counts as absent, so the
    // second button keeps "&Cancelar". Both buttons are clicked in turn to show that the result
    // follows the button, not its caption or the default.
    for (TMyButtons clique : {tmbOk, tmbCancel}) {
        const TMyButtons r = Mostrar(cmtWarning, "Continuar?", tmbOk, {tmbOk, tmbCancel}, {"Continuar", "  "},
                                     cCaixaPadrao, [&](TfrmMensagens& f) {
                                         EXPECT_EQ(Legendas(f.BotoesVisiveis()),
                                                   (std::vector<std::string>{"Continuar", "&Cancelar"}));
                                         f.Botao(clique)->Click();
                                     });
        EXPECT_EQ(r, clique);
    }
    // Nothing is remembered from one message to the next; a short caption list keeps the defaults.
    Mostrar(cmtWarning, "De novo", tmbOk, {tmbOk, tmbCancel}, {}, cCaixaPadrao, [](TfrmMensagens& f) {
        EXPECT_EQ(Legendas(f.BotoesVisiveis()), (std::vector<std::string>{"&OK", "&Cancelar"}));
        f.btnOK->Click();
    });
}

TEST_F(FormMensagens, FocoNoBotaoPadraoSoQuandoVisivel)
{
    Mostrar(cmtConfirmation, "Excluir?", tmbNao, {tmbNao, tmbSim}, {}, cCaixaPadrao, [](TfrmMensagens& f) {
        EXPECT_EQ(f.ActiveControl(), f.btnNao);
        f.btnNao->Click();
    });
    // Cancel is the default here but is not in the button list: it stays hidden and must not take
    // the focus.
    Mostrar(cmtConfirmation, "Excluir?", tmbCancel, {tmbNao, tmbSim}, {}, cCaixaPadrao, [](TfrmMensagens& f) {
        EXPECT_NE(f.ActiveControl(), f.btnCancel);
        EXPECT_FALSE(f.btnCancel->Visible());
        f.btnNao->Click();
    });
}

// Both confirmation kinds need Sim and Não, and the error kind needs OK. The first case lacks both
// Sim and Não, yet only one box appears and it names Não: the check stops at the first button it
// misses.
TEST_F(FormMensagens, BotaoObrigatorioAusenteEncerraOPrograma)
{
    const struct { TDovrMsgDlgType tipo; TDynamicMyButtons botoes; const char* texto; } casos[] = {
        {cmtConfirmation, {tmbOk}, "O botão '&Não' é obrigatorio para a mensagem selecionada!"},
        {cmtDeleteConfirmation, {tmbNao}, "O botão '&Sim' é obrigatorio para a mensagem selecionada!"},
        {cmtError, {tmbSim, tmbNaoDefinido}, "O botão '&OK' é obrigatorio para a mensagem selecionada!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // A new recorder for each case, created before the call so that it catches the box; the
        // count of one below then belongs to this case alone.
        GravadorMensagens g;
        EXPECT_THROW(TfrmMensagens::MensagemPersonal(c.tipo, "x", tmbSim, c.botoes, {}, cCaixaPadrao), EAbort);
        EXPECT_TRUE(Application->Terminated());
        // Application is shared by all the tests. Without the restart it would stay terminated,
        // and the check above would hold in the next case whatever the call did.
        Application->Reiniciar();
        // Stops the test here when no box was recorded, since the next lines read element 0.
        ASSERT_EQ(g.CaixasSistema().size(), 1u);
        EXPECT_EQ(g.CaixasSistema()[0].texto, c.texto);
        EXPECT_EQ(g.CaixasSistema()[0].titulo, "Erro");
        EXPECT_EQ(g.CaixasSistema()[0].flags, MB_OK | MB_ICONWARNING);
        EXPECT_TRUE(g.Caixas().empty());  // the dialog itself never shows
    }
}

// The form is 300 by 200 and is moved only as far as needed. On a screen of 1024 by 768 the second
// case starts at 924, 718 and ends at 724, 568, with its right and bottom edges on the screen's.
// The third case already fits and stays.
TEST_F(FormMensagens, ArrastadoVoltaParaDentroDaTela)
{
    Mostrar(cmtInformation, "x", tmbOk, {tmbOk}, {}, {300, 200}, [](TfrmMensagens& f) {
        const struct { int l, t, esperadoL, esperadoT; } casos[] = {
            {-40, -10, 0, 0},
            {Screen->Width() - 100, Screen->Height() - 50, Screen->Width() - 300, Screen->Height() - 200},
            {20, 30, 20, 30},
        };
        for (const auto& c : casos) {
            f.SetBounds(c.l, c.t, f.Width(), f.Height());
            f.FormMoved(&f);
            EXPECT_EQ(f.Left(), c.esperadoL);
            EXPECT_EQ(f.Top(), c.esperadoT);
        }
        f.btnOK->Click();
    });
}

TEST(TextoHtml, PaginaCompletaEmVoltaDoCorpo)
{
    EXPECT_EQ(TfrmMensagens::TextoHtml("<b>Nota 12</b>"),
              "<Html>\r\n<head>\r\n <meta charset=\"utf-8\">\r\n<title></title>\r\n<style>\r\nhtml\r\n{\r\n"
              " position:fixed;\r\n overflow:hidden;\r\n -ms-overflow-style: none;\r\n    border:0px;\r\n"
              "    background-color:White\r\n }</style>\r\n </head>\r\n  <body>\r\n<b>Nota 12</b>\r\n"
              "  </body>\r\n</Html>");
    // Even with an empty body the page begins with "<Html>", so the message form would show it as
    // a page and not as plain text.
    EXPECT_TRUE(TfrmMensagens::EhTextoHtml(TfrmMensagens::TextoHtml("")));
}

TEST(TextoHtml, DetalheEscondidoAteOClique)
{
    const std::string inicio = TfrmMensagens::TextoHtml("");
    const std::string p = TfrmMensagens::TextoHtmlDetal("Resumo", "Detalhe");
    // The 10 added is the length of "  <body>\r\n", so the compared head runs up to the start of
    // the body. Both functions must produce the same head.
    const std::string cabecalho = inicio.substr(0, inicio.find("  <body>\r\n") + 10);
    EXPECT_EQ(p.substr(0, cabecalho.size()), cabecalho);
    EXPECT_NE(p.find("    <font color=#4682B4>\r\nResumo\r\n    </font>\r\n<br>\r\n<br>\r\n    <font color=#000000>\r\n<a "),
              std::string::npos);
    // The script finds the block by its id, so this name and the id of the div below have to
    // change together. The div starts with display:none, which keeps the detail hidden until the
    // click.
    EXPECT_NE(p.find("getElementById('detalhe')"), std::string::npos);
    EXPECT_NE(p.find("\r\nclique aqui para detalhar\r\n</a>\r\n<div id=\"detalhe\" style=\"display:none\">Detalhe</div>"
                     "    </font>\r\n  </body>\r\n</Html>"),
              std::string::npos);
}

// Each character is escaped once: "<" gives "&lt;", not "&amp;lt;", so an ampersand produced by
// the escaping must not be escaped again. A "\r\n" pair makes one <br>, the same as a lone "\n",
// and accented letters pass unchanged.
TEST(TextoHtml, DadosEscapadosParaOCorpo)
{
    const struct { const char* texto; const char* html; } casos[] = {
        {"Cliente <João> & \"Filhos\" 'ME'", "Cliente &lt;João&gt; &amp; &quot;Filhos&quot; &#39;ME&#39;"},
        {"linha 1\r\nlinha 2\nlinha 3", "linha 1<br>linha 2<br>linha 3"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TfrmMensagens::TextoParaHtml(c.texto), c.html) << c.texto;
}

// The limit is the second value less 100: 768 gives 668, so 500 passes unchanged and 700 is cut to
// 668.
TEST(HeigthtScreen, MenorEntreAlturaEMaximoMenos100)
{
    EXPECT_EQ(TfrmMensagens::HeigthtScreen(500, 768), 500);
    EXPECT_EQ(TfrmMensagens::HeigthtScreen(700, 768), 668);
}
