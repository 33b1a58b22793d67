/*
 * Checks the About box: the text of its requirements page, the line on physical memory, and the
 * form that shows both. The two text functions are tested on their own, without a form. The form
 * tests go through Mostrar, which registers a callback, opens the form modally and lets the
 * released form go before the caller continues. The page constant serves both sides, once as the
 * bare text and once wrapped in the message dialog's page. The image library has to exist before
 * the form is built, since the button and the logo take their pictures from it.
 */
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaWindows.h"
#include "core/uBibliotecaImagens.h"
#include "core/uFrmMensagens.h"
#include "plataforma/vcl/ModalTeste.h"
#include "programa/uFrmSobre.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The page written out whole: every line break, blank and closing tag as the web view receives it.
const char* const kPagina =
    "<font color=#4682B4>\r\n"
    "O sistema Mervan utiliza a plataforma Windows,<Br>\r\n"
    "<Br>\r\n"
    "    <font size=\"4\" color=#4682B4>\r\n"
    "    <b>Cliente</b><Br>\r\n"
    "    </font>\r\n"
    "  <Table align=\"center\" border=1 cellspacing=0 cellpadding=1 bordercolor=\"#4682B4\">\r\n"
    "    <thead>\r\n"
    "            <tr BGCOLOR=#4682B4 style='color:white'>\r\n"
    "      <th WIDTH=200>Requisito</th>\r\n"
    "      <th WIDTH=150>Mínimo</th>\r\n"
    "      <th WIDTH=150>Recomendado</th>\r\n"
    "\r\n"
    "            </tr>\r\n"
    "    </thead>\r\n"
    "    <tbody BGCOLOR=white style='color:#4682B4'>\r\n"
    "            <tr>\r\n"
    "      <td>Memória Ram</td>\r\n"
    "      <td align=center>4 GB</td>\r\n"
    "      <td align=center>8 GB ou superior</td>\r\n"
    "\r\n"
    "            </tr>\r\n"
    "            <tr>\r\n"
    "      <td>Processador</td>\r\n"
    "      <td align=center>I3/similar</td>\r\n"
    "      <td align=center>I5/similar ou superior</td>\r\n"
    "\r\n"
    "            </tr>\r\n"
    "    </tbody >\r\n"
    "  </Table>\r\n"
    "<Br>\r\n"
    "    <font size=\"4\" color=#4682B4>\r\n"
    "    <b>Servidor</b><Br>\r\n"
    "    </font>\r\n"
    "  <Table align=\"center\" border=1 cellspacing=0 cellpadding=1 bordercolor=\"#4682B4\">\r\n"
    "    <thead>\r\n"
    "            <tr BGCOLOR=#4682B4 style='color:white'>\r\n"
    "      <th WIDTH=200>Requisito</th>\r\n"
    "      <th WIDTH=150>Mínimo</th>\r\n"
    "      <th WIDTH=150>Recomendado</th>\r\n"
    "\r\n"
    "            </tr>\r\n"
    "    </thead>\r\n"
    "    <tbody BGCOLOR=white style='color:#4682B4'>\r\n"
    "            <tr>\r\n"
    "      <td>Memória Ram</td>\r\n"
    "      <td align=center>8 GB</td>\r\n"
    "      <td align=center>16 GB ou superior</td>\r\n"
    "\r\n"
    "            </tr>\r\n"
    "            <tr>\r\n"
    "      <td>Processador</td>\r\n"
    "      <td align=center>Processador I5/similar</td>\r\n"
    "      <td align=center>I7/similar) ou superior</td>\r\n"
    "\r\n"
    "            </tr>\r\n"
    "            <tr>\r\n"
    "      <td>Banco de dados Firebird</td>\r\n"
    "      <td align=center>2.1</td>\r\n"
    "      <td align=center>2.5 ou susperior</td>\r\n"
    "\r\n"
    "            </tr>\r\n"
    "    </tbody >\r\n"
    "  </Table>\r\n"
    "  Obs: Para melhor aproveitamento de do sistema recomendados que o servidor seja usado exclusivamente para o "
    "Banco de dados / sistema Mervan.<Br>\r\n"
    "<Br>\r\n"
    "    <font size=\"4\" color=#4682B4>\r\n"
    "    <b>Conexão com internet exigida para quem utiliza servidor externo</b></b><Br>\r\n"
    "    </font>\r\n"
    "  <Table align=\"center\" border=1 cellspacing=0 cellpadding=1 bordercolor=\"#4682B4\">\r\n"
    "    <thead>\r\n"
    "            <tr BGCOLOR=#4682B4 style='color:white'>\r\n"
    "      <th WIDTH=200>Ambiente</th>\r\n"
    "      <th WIDTH=150>Mínimo</th>\r\n"
    "      <th WIDTH=150>Recomendado</th>\r\n"
    "\r\n"
    "            </tr>\r\n"
    "    </thead>\r\n"
    "    <tbody BGCOLOR=white style='color:#4682B4'>\r\n"
    "            <tr>\r\n"
    "      <td>Cliente</td>\r\n"
    "      <td align=center>20 mb</td>\r\n"
    "      <td align=center>40 mb</td>\r\n"
    "\r\n"
    "            </tr>\r\n"
    "            <tr>\r\n"
    "      <td>Servidor</td>\r\n"
    "      <td align=center>50 mb</td>\r\n"
    "      <td align=center>100 mb</td>\r\n"
    "\r\n"
    "            </tr>\r\n"
    "    </tbody>\r\n"
    "  </Table>\r\n"
    "  Obs: Caso a empresa utilize outros recursos que demande banda de internet, será necessário aumentar a banda "
    "de internet para que sempre tenha banda de internet recomendada para o sistema.<Br>\r\n";

// Compares the whole text, so changing even one blank or line break of the page means changing
// kPagina as well.
TEST(Sobre_PaginaRequisitos, ComoEscritaAteOUltimoFechamento)
{
    EXPECT_EQ(shell::Sobre_PaginaRequisitos(), kPagina);
}

// Amounts use a dot for thousands and a comma for decimals, with two decimals even for whole
// numbers.
TEST(Sobre_MemoriaTexto, GbComMilharesEDuasCasas)
{
    // The last two rows pin the rounding. 3.125 is exact in binary and a true tie, so it must go
    // up to 3,13. 3.12496 must give 3,12: rounding it to three places first would make 3,125 and
    // then wrongly 3,13.
    const struct { double total, livre; const char* texto; } casos[] = {
        {16, 7.25, "16,00 GB disponível: 7,25 GB"},
        {1536.5, 0.004, "1.536,50 GB disponível: 0,00 GB"},  // thousands separated; a trace of memory is 0,00
        {7.996, 3.125, "8,00 GB disponível: 3,13 GB"},       // rounded to two places, half away from zero
        {3.12496, 0, "3,12 GB disponível: 0,00 GB"},         // rounded once, from the amount itself
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(shell::Sobre_MemoriaTexto(c.total, c.livre), c.texto);
    }
}

// Holds what the form needs around it: the main form, a scope for the modal callbacks, and the
// global image library, which is made anew for each test.
class FormSobre : public testing::Test {
protected:
    void SetUp() override { core::BibliotecaImagens = NovoForm<core::TBibliotecaImagens>(nullptr); }
    void TearDown() override
    {
        // The library is a global pointer, so it is cleared after the delete and no later test can
        // meet a stale one.
        delete core::BibliotecaImagens;
        core::BibliotecaImagens = nullptr;
    }
    // Shown as the tool-bar button shows it; olhar plays the user.
    int Mostrar(std::function<void(shell::TfrmSobre&)> olhar)
    {
        // Has to come before the modal call, which does not return until the callback has closed
        // the form.
        ModalTeste::Registrar<shell::TfrmSobre>(std::move(olhar));
        const int r = core::Form_MostrarModalELiberar(shell::frmSobre, nullptr, core::TModalComo::Proprio);
        Application->ProcessMessages();  // the released form goes
        return r;
    }
    PrincipalDoPrograma principal;
    ModalTeste::Escopo modais;
};

// The checks sit inside the callback because the form exists just while it is shown. The result
// handed back by Mostrar then tells which button closed it.
TEST_F(FormSobre, MaquinaLogoEPaginaDeRequisitos)
{
    EXPECT_EQ(Mostrar([](shell::TfrmSobre& f) {
                  EXPECT_EQ(f.Caption(), "Sobre...");
                  EXPECT_EQ(f.OS->Caption(), core::Windows_VersaoNome());
                  // The free memory moves while the test runs: the total as it is, the free one by its form.
                  const std::string total = shell::Sobre_MemoriaTexto(core::Windows_MemoriaFisica(0, 3), 0);
                  const std::string memoria = f.PhysMem->Caption();
                  // Compares the text up to the blank after the colon, such as "16,00 GB
                  // disponível: ". The zero passed as free memory above falls into the part that
                  // is cut off.
                  EXPECT_EQ(memoria.substr(0, total.find(':') + 2), total.substr(0, total.find(':') + 2));
                  // The free amount cannot be compared by value, so its form is checked: digits
                  // and dots, a comma, two digits and the unit, with nothing before or after.
                  EXPECT_TRUE(QRegularExpression("^[\\d.]+,\\d\\d GB disponível: [\\d.]+,\\d\\d GB$")
                                  .match(QString::fromStdString(memoria))
                                  .hasMatch())
                      << memoria;
                  EXPECT_EQ(f.lblMemoria->Caption(), "Memória avaliada pelo SO");
                  EXPECT_EQ(f.lblNomeSsitema->Caption(), "Caldrivo");
                  EXPECT_EQ(f.lblNomeSsitemaSombra->Caption(), "Caldrivo");
                  // The element type is written out so that panels and the web view can be walked
                  // together as plain controls.
                  for (TControl* c : std::initializer_list<TControl*>{f.pnlPrincipal, f.pnlMsgHtml, f.WebBrowser1})
                      EXPECT_EQ(c->Align(), alClient) << c->Name();
                  for (TPanel* p : {f.pnlMsgCab, f.pnlMsgHtml, f.pnlMsgRod}) {
                      EXPECT_EQ(p->BevelOuter(), bvNone) << p->Name();
                      EXPECT_EQ(p->Color(), clWhite) << p->Name();
                  }
                  // The memo is on the form but must stay out of the user's sight.
                  EXPECT_FALSE(f.MemoInformacao->Visible());
                  EXPECT_EQ(f.btnOK->Caption(), "&OK");
                  EXPECT_TRUE(f.btnOK->Flat());
                  // Compared with the picture in the library itself, so exchanging the picture
                  // there needs no change here.
                  EXPECT_EQ(f.btnOK->Glyph().Graphic(),
                            core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::REL_OK)->Imagem());
                  EXPECT_EQ(f.img_logotipo_quintorra->Picture().Graphic(),
                            core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::LOGOTIPO)->Imagem());
                  // The page inside the message dialog's whole page, and what the reader sees of it.
                  EXPECT_EQ(f.WebBrowser1->Html(), core::TfrmMensagens::TextoHtml(kPagina));
                  // The Firebird row belongs to the second of the page's three tables, so finding
                  // it shows that the visible text goes on beyond the first.
                  EXPECT_NE(f.WebBrowser1->TextoVisivel().find("Banco de dados Firebird"), std::string::npos);
                  EXPECT_EQ(f.lblPnlCaption->Caption(), "Sobre...");
                  // Comes last, since the click ends the showing and the checks above need the
                  // form.
                  ModalTeste::Clicar(*f.btnOK);
              }),
              mrOk);
    // Releasing the form also resets its global pointer, so the next showing starts from null.
    EXPECT_EQ(shell::frmSobre, nullptr);

    // The caption bar's close button closes it too.
    EXPECT_EQ(Mostrar([](shell::TfrmSobre& f) { ModalTeste::Clicar(*f.btnFechar); }), mrCancel);
}

// After a move the form has to lie wholly on the screen. A position beyond the left or top edge
// becomes 0, one beyond the right or bottom edge is pulled back by the form's size, and one that
// fits is kept.
TEST_F(FormSobre, MovidoVoltaParaDentroDaTela)
{
    Mostrar([](shell::TfrmSobre& f) {
        const int w = f.Width(), h = f.Height();
        // On a screen 1920 wide, a form 600 wide put at 1820 has to come back to 1320. The second
        // row relies on a form wider than 100 and taller than 50; a smaller one would already fit
        // there.
        const struct { int l, t, esperadoL, esperadoT; } casos[] = {
            {-40, -10, 0, 0},
            {Screen->Width() - 100, Screen->Height() - 50, Screen->Width() - w, Screen->Height() - h},
            {20, 30, 20, 30},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(std::to_string(c.l) + "," + std::to_string(c.t));
            f.SetBounds(c.l, c.t, w, h);
            // The handler is called by hand, so the test does not wait for the window system to
            // report the move.
            f.FormMoved(&f);
            EXPECT_EQ(f.Left(), c.esperadoL);
            EXPECT_EQ(f.Top(), c.esperadoT);
        }
        // Without this click the modal call inside Mostrar would not return.
        ModalTeste::Clicar(*f.btnOK);
    });
}

} // namespace
