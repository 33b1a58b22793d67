/*
 * Checks how controls are placed, coloured by named role and given pictures, and how photos from
 * queries reach the screen and reports. The colour and picture functions work through the global
 * core::BibliotecaImagens, so the Repositorio fixture creates it before each test and deletes it
 * afterwards. CamposDoBanco adds an in-memory table whose fields decide what is required, and
 * Fotos adds a real database with one good and one unreadable picture. Controls of a class that a
 * function does not accept are reported in a message box, which the tests read back through
 * GravadorMensagens.
 */
#include "apoio/BancoDeTeste.h"
#include "apoio/FotosDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDisco.h"
#include "core/ModuloPrincipalDeTeste.h"
#include "core/uBibliotecaImagens.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/Sessao.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/vcl.h"
#include "plataforma/windows/Pastas.h"
#include <QAbstractButton>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using core::TBibliotecaImagens;
using N = core::TDovrNameImagem;

const char* const cInvalido = "Objeto inválido para essa função!";

// The repository as the program block makes it, for the test's length.
class Repositorio : public testing::Test {
protected:
    void SetUp() override
    {
        // TearDown deletes the object without assigning the pointer, so this check relies on the
        // destruction itself clearing the global.
        ASSERT_EQ(core::BibliotecaImagens, nullptr);
        core::BibliotecaImagens = NovoForm<TBibliotecaImagens>(nullptr);
    }
    void TearDown() override { delete core::BibliotecaImagens; }
};

TEST(AlinhaProxObjLeft, DepoisDoAnteriorVisivelOuNoLugarDoInvisivel)
{
    TForm form(nullptr);
    // The form owns the controls made with it and frees them, so the tests do not delete them.
    auto* a = new TSpeedButton(&form);
    auto* b = new TBevel(&form);
    auto* c = new TPanel(&form);
    a->SetBounds(10, 0, 80, 20);
    b->SetBounds(0, 0, 4, 20);
    c->SetBounds(0, 0, 50, 20);
    // The next control goes to the previous one's left plus its width plus one: 10 + 80 + 1 = 91.
    TBibliotecaImagens::AlinhaProxObjLeft(a, b);
    EXPECT_EQ(b->Left(), 91);  // one pixel between them
    b->Visible(false);
    // Being hidden, b passes on its own left of 91, without adding its width of 4 or the gap.
    TBibliotecaImagens::AlinhaProxObjLeft(b, c);
    EXPECT_EQ(c->Left(), 91);  // a hidden control gives only its place
}

TEST(AlinhaProxObjLeft, ClasseNaoProgramadaAvisa)
{
    GravadorMensagens gravador;
    TForm form(nullptr);
    auto* rotulo = new TLabel(&form);
    auto* botao = new TSpeedButton(&form);
    rotulo->SetBounds(30, 0, 40, 20);
    botao->SetBounds(200, 0, 40, 20);
    // A label is not accepted in either position, but the outcome differs. As the previous control
    // it counts as left 1, so the button still moves; as the next control it stays where it is.
    // Both calls show a message.
    TBibliotecaImagens::AlinhaProxObjLeft(rotulo, botao);
    EXPECT_EQ(botao->Left(), 1);
    TBibliotecaImagens::AlinhaProxObjLeft(botao, rotulo);
    EXPECT_EQ(rotulo->Left(), 30);  // not moved
    EXPECT_EQ(gravador.Textos(),
              (std::vector<std::string>{"Erro na função \"AlinhaProxObjLeft(ObjAnterior,X)\",\r\nObjeto não programado!",
                                        "Erro na função \"AlinhaProxObjLeft(X,ObjProximo)\",\r\nObjeto não programado!"}));
    EXPECT_EQ(gravador.Ultima().largura, 500);
}

TEST(AlinhaProxObjLeftA, CadaUmDepoisDoAnterior)
{
    TForm form(nullptr);
    auto* a = new TSpeedButton(&form);
    auto* b = new TBitBtn(&form);
    auto* c = new TImage(&form);
    a->SetBounds(5, 0, 20, 20);
    b->SetBounds(0, 0, 30, 20);
    c->SetBounds(0, 0, 10, 20);
    // Each position builds on the one just set: 5 + 20 + 1 = 26, then 26 + 30 + 1 = 57. The order
    // of the list is therefore the order on screen.
    TBibliotecaImagens::AlinhaProxObjLeftA({a, b, c});
    EXPECT_EQ(b->Left(), 26);
    EXPECT_EQ(c->Left(), 57);
    // An empty list is accepted and does nothing.
    TBibliotecaImagens::AlinhaProxObjLeftA({});
}

TEST(AlinhaProxObjTop, SemPixelExtraEInvisivelDaSoOLugar)
{
    GravadorMensagens gravador;
    TForm form(nullptr);
    auto* a = new TPanel(&form);
    auto* b = new TGroupBox(&form);
    auto* c = new TImage(&form);
    auto* rotulo = new TLabel(&form);
    a->SetBounds(0, 10, 50, 30);
    b->SetBounds(0, 0, 50, 25);
    c->SetBounds(0, 0, 50, 20);
    // Vertically there is no gap: 10 + 30 = 40. The hidden control below again passes on only its
    // place.
    TBibliotecaImagens::AlinhaProxObjTop(a, b);
    EXPECT_EQ(b->Top(), 40);
    b->Visible(false);
    TBibliotecaImagens::AlinhaProxObjTop(b, c);
    EXPECT_EQ(c->Top(), 40);
    EXPECT_TRUE(gravador.Textos().empty());
    rotulo->SetBounds(0, 70, 10, 10);
    TBibliotecaImagens::AlinhaProxObjTop(rotulo, c);
    EXPECT_EQ(c->Top(), 1);  // an unaccepted previous control counts as top 1
    // A control that is not accepted as the next one keeps its top, and the call adds the second
    // of the two messages counted below.
    TBibliotecaImagens::AlinhaProxObjTop(c, rotulo);
    EXPECT_EQ(rotulo->Top(), 70);
    EXPECT_EQ(gravador.Caixas().size(), 2u);
}

TEST(AlinhaProxObjRight, PrimeiroNaDireitaDoPaiOsOutrosAEsquerda)
{
    TForm form(nullptr);
    auto* barra = new TPanel(&form);
    barra->SetBounds(0, 0, 300, 40);
    auto* sair = new TSpeedButton(barra);
    auto* ok = new TSpeedButton(barra);
    sair->SetBounds(0, 7, 50, 20);
    ok->SetBounds(0, 9, 60, 20);
    // The list runs from right to left. The first button ends 3 pixels before the panel's right
    // edge, at 300 - 50 - 3 = 247; the next ends 2 pixels before the first, at 247 - 60 - 2 = 185.
    TBibliotecaImagens::AlinhaProxObjRight({sair, ok});
    EXPECT_EQ(sair->Left(), 300 - 50 - 3);
    EXPECT_EQ(ok->Left(), sair->Left() - 60 - 2);
    EXPECT_EQ(sair->Top(), 7);  // vertical places kept
    EXPECT_EQ(ok->Top(), 9);
    TBibliotecaImagens::AlinhaProxObjRight({});
}

TEST_F(Repositorio, PapeisDeCorIgnoramCaixaEDesconhecidoEhPreto)
{
    // Roles are matched without regard to case. An unknown or empty role gives 0, which is black,
    // for both background and font, so a misspelt role shows as black on black.
    const struct { const char* papel; TColor fundo, fonte; } casos[] = {
        {"CampoObrigatorio", RGB(255, 255, 91), clWindowText},
        {"CampoNormal", clWindow, clWindowText},
        {"CampoConsulta", RGB(204, 241, 255), clBlack},
        {"Titulo", RGB(61, 113, 171), clWhite},
        {"titulo", RGB(61, 113, 171), clWhite},
        {"TITULO", RGB(61, 113, 171), clWhite},
        {"TituloSel", RGB(51, 96, 145), clWhite},
        {"PedidoDeCompraPendente", RGB(255, 0, 0), clWindowText},
        {"PedidoDeCompraParcial", RGB(0, 128, 0), clWindowText},
        {"pedidodecompraatendido", RGB(0, 0, 255), clWindowText},
        {"Rascunho", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.papel);
        EXPECT_EQ(core::CorFundoPapel(c.papel), c.fundo);
        EXPECT_EQ(core::CorFontePapel(c.papel), c.fonte);
        // The flag selects the colour: false gives the background and true the font.
        EXPECT_EQ(core::CorDoPapel(c.papel, false), c.fundo);
        EXPECT_EQ(core::CorDoPapel(c.papel, true), c.fonte);
    }
    // The role colours can also be read straight from a panel of the repository, here the one for
    // titles.
    EXPECT_EQ(core::CorDoPainel(core::BibliotecaImagens->PnlCor_Title, true), clWhite);
}

TEST_F(Repositorio, EstadoCampoDesabilitadoNuncaPareceObrigatorio)
{
    // The enabled state is looked at first, and the required code matters only for an enabled
    // field. The code is compared with 1, so 2 counts as optional.
    const struct { bool habilitado; int obrigatorio; const char* papel; } casos[] = {
        {false, 1, "CampoConsulta"},  // disabled wins over required
        {false, 0, "CampoConsulta"},
        {true, 1, "CampoObrigatorio"},
        {true, 0, "CampoNormal"},
        {true, 2, "CampoNormal"},  // only the code 1 is required
    };
    TForm form(nullptr);
    // One edit serves all the cases, so each call must set the state and both colours again,
    // whatever the previous case left.
    auto* edit = new TEdit(&form);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.habilitado) + "/" + std::to_string(c.obrigatorio));
        core::EstadoCampo(edit, c.habilitado, c.obrigatorio);
        EXPECT_EQ(edit->Enabled(), c.habilitado);
        EXPECT_EQ(edit->Color(), core::CorFundoPapel(c.papel));
        EXPECT_EQ(edit->Font().Color(), core::CorFontePapel(c.papel));
    }
}

TEST_F(Repositorio, CadaClasseRecebeAsCoresQueLheCabem)
{
    GravadorMensagens gravador;
    TForm form(nullptr);
    auto* grupo = new TGroupBox(&form);
    auto* caixa = new TDBCheckBox(&form);
    auto* data = new TDateTimePicker(&form);
    auto* pasta = new TDirectoryEdit(&form);
    auto* radio = new TRadioGroup(&form);
    auto* painel = new TPanel(&form);
    // Fuchsia is in none of the roles, so a control that still has it afterwards was not given a
    // background.
    for (TControl* c : std::vector<TControl*>{grupo, caixa, data, pasta, radio, painel})
        c->Color(clFuchsia);
    for (TControl* c : std::vector<TControl*>{grupo, caixa, data, pasta, radio, painel})
        core::AplicaPapelNoControle(c, "CampoConsulta");
    const TColor fundo = core::CorFundoPapel("CampoConsulta");
    EXPECT_EQ(grupo->Color(), fundo);
    EXPECT_EQ(pasta->Color(), fundo);
    EXPECT_EQ(caixa->Color(), clFuchsia);  // font colour only
    EXPECT_EQ(caixa->Font().Color(), clBlack);
    EXPECT_EQ(data->Color(), clFuchsia);
    EXPECT_EQ(radio->Color(), clFuchsia);  // a plain radio group is no field
    EXPECT_EQ(painel->Color(), clFuchsia);
    // Four of the six controls keep their background but only two messages appear, so an unchanged
    // background does not by itself mean that the class was refused.
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{cInvalido, cInvalido}));
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtInformation);
}

TEST_F(Repositorio, EstadoCampoRecusaOQueNaoEhCampo)
{
    GravadorMensagens gravador;
    TForm form(nullptr);
    auto* rotulo = new TLabel(&form);
    // A refusal must come before any change: the label is asked to be disabled and stays enabled.
    core::EstadoCampo(rotulo, false, 1);
    EXPECT_TRUE(rotulo->Enabled());  // unchanged
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{cInvalido});
    auto* texto = new TDBText(&form);  // the data-aware label is a field
    core::EstadoCampo(texto, false, 0);
    EXPECT_FALSE(texto->Enabled());
    EXPECT_EQ(gravador.Caixas().size(), 1u);
}

TEST_F(Repositorio, CampoNoPainelTravaPeloPainelEAjusta)
{
    TForm form(nullptr);
    auto* painel = new TPanel(&form);
    painel->SetBounds(0, 0, 180, 24);
    auto* edit = new TEdit(painel);
    edit->SetBounds(5, 2, 60, 20);
    // The short form changes the state and colours but leaves the edit's place and the panel's
    // border alone.
    core::EstadoCampoNoPainel(painel, edit, true, 1);
    EXPECT_EQ(edit->Left(), 5);  // no fitting
    EXPECT_EQ(painel->BevelOuter(), bvRaised);
    // The first flag is the enabled state and the second asks for fitting. Fitting removes the
    // panel's outer bevel and stretches the edit from 0 to the panel's full width of 180.
    core::EstadoCampoNoPainelAjusta(painel, edit, false, true, 1);
    EXPECT_FALSE(painel->Enabled());
    // The edit itself stays enabled, so code that asks whether the field is locked must look at
    // its panel. Only the edit's colour shows the locked state.
    EXPECT_TRUE(edit->Enabled());  // locked through its panel
    EXPECT_EQ(painel->BevelOuter(), bvNone);
    EXPECT_EQ(edit->Left(), 0);
    EXPECT_EQ(edit->Width(), 180);
    EXPECT_EQ(edit->Color(), core::CorFundoPapel("CampoConsulta"));

    auto* memo = new TMemo(painel);
    // The list form sets the panel's state once and colours each field in it by the same rule.
    core::EstadoCamposNoPainel(painel, {edit, memo}, true, 1);
    EXPECT_TRUE(painel->Enabled());
    EXPECT_EQ(memo->Color(), core::CorFundoPapel("CampoObrigatorio"));
    EXPECT_EQ(edit->Color(), core::CorFundoPapel("CampoObrigatorio"));
}

// A table with one required and one optional field, shown by data-aware controls.
class CamposDoBanco : public Repositorio {
protected:
    void SetUp() override
    {
        // The repository has to exist before any control is coloured, so the base SetUp runs
        // first.
        Repositorio::SetUp();
        // The last argument marks the field as required. The definitions must be complete before
        // CreateDataSet builds the table from them.
        tabela.FieldDefs().Add("NOME", ftString, 40, true);
        tabela.FieldDefs().Add("OBS", ftString, 40, false);
        tabela.CreateDataSet();
        fonte = new TDataSource(&form);
        fonte->DataSet(&tabela);
    }
    TDBEdit* Edit(const std::string& campo, TDataSource* f)
    {
        auto* e = new TDBEdit(&form);
        e->DataSource(f);
        e->DataField(campo);
        return e;
    }
    // Members are destroyed in reverse order, so declaring the table before the form lets the data
    // source and the controls go while the table is still alive.
    TVirtualTable tabela;
    TForm form{nullptr};
    TDataSource* fonte = nullptr;
};

TEST_F(CamposDoBanco, ObrigatorioVemDoCampoDoDataset)
{
    // The field name is trimmed before the lookup. A blank name, an unknown field or a missing
    // data source means not required, and none of them is an error.
    const struct { const char* campo; bool comFonte; bool obrigatorio; } casos[] = {
        {"NOME", true, true},
        {" NOME ", true, true},
        {"OBS", true, false},
        {"", true, false},  // empty DataField: not required
        {"   ", true, false},
        {"NOME", false, false},  // no data source
        {"SEM_CAMPO", true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        // Starts from the opposite of the expected answer, so the call must really write it. The
        // return value tells only whether the class of control can have a field.
        bool obrigatorio = !c.obrigatorio;
        EXPECT_TRUE(core::CampoObrigatorioPeloBanco(Edit(c.campo, c.comFonte ? fonte : nullptr), obrigatorio));
        EXPECT_EQ(obrigatorio, c.obrigatorio);
    }
    // The lookup must also stop at a data source that has no dataset, before it asks for the
    // field.
    auto* vazia = new TDataSource(&form);  // a data source without dataset
    bool obrigatorio = true;
    EXPECT_TRUE(core::CampoObrigatorioPeloBanco(Edit("NOME", vazia), obrigatorio));
    EXPECT_FALSE(obrigatorio);
}

TEST_F(CamposDoBanco, ClasseSemCampoAvisa)
{
    GravadorMensagens gravador;
    auto* edit = new TEdit(&form);
    std::string campo = "x";
    // On refusal the output keeps its old value, so a caller has to check the result before using
    // the name.
    EXPECT_FALSE(core::CampoDoControle(edit, campo));
    EXPECT_EQ(campo, "x");
    bool obrigatorio = false;
    EXPECT_FALSE(core::CampoObrigatorioPeloBanco(edit, obrigatorio));
    edit->Color(clFuchsia);
    core::EstadoCampoPeloBanco(edit, true);
    EXPECT_EQ(edit->Color(), clFuchsia);
    // One message for each of the three refused calls: a refusal inside a larger operation is not
    // reported twice.
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>(3, cInvalido)));
    auto* radio = new TDBRadioGroup(&form);
    // The field name is read from the control alone, so no data source is needed here.
    radio->DataField("OBS");
    EXPECT_TRUE(core::CampoDoControle(radio, campo));
    EXPECT_EQ(campo, "OBS");
}

TEST_F(CamposDoBanco, EstadoPeloBancoColoreOObrigatorio)
{
    TDBEdit* nome = Edit("NOME", fonte);
    TDBEdit* obs = Edit("OBS", fonte);
    // The caller gives only the enabled state; whether each field is required comes from its own
    // definition in the table.
    core::EstadoCamposPeloBanco({nome, obs}, true);
    EXPECT_EQ(nome->Color(), core::CorFundoPapel("CampoObrigatorio"));
    EXPECT_EQ(obs->Color(), core::CorFundoPapel("CampoNormal"));
    core::EstadoCampoPeloBanco(nome, false);
    EXPECT_FALSE(nome->Enabled());
    EXPECT_EQ(nome->Color(), core::CorFundoPapel("CampoConsulta"));

    auto* painel = new TPanel(&form);
    painel->Width(90);
    // The two flags are the enabled state and the fitting, as in the version that takes the
    // required code.
    core::EstadoCampoNoPainelPeloBanco(painel, obs, false, true);
    EXPECT_FALSE(painel->Enabled());
    EXPECT_EQ(obs->Width(), 90);
    EXPECT_EQ(obs->Color(), core::CorFundoPapel("CampoConsulta"));
}

TEST_F(CamposDoBanco, NoPainelCaixaDeMarcarSoTomaOEstado)
{
    auto* painel = new TPanel(&form);
    // A check box in a panel takes the enabled state itself and keeps its colours. The edit beside
    // it does the reverse: it takes the colours and stays enabled, locked through the panel.
    auto* caixa = new TDBCheckBox(painel);
    caixa->DataSource(fonte);
    caixa->DataField("NOME");
    caixa->Color(clFuchsia);
    caixa->Font().Color(clFuchsia);
    TDBEdit* nome = Edit("NOME", fonte);
    core::EstadoCamposNoPainelPeloBanco(painel, {caixa, nome}, false);
    EXPECT_FALSE(painel->Enabled());
    EXPECT_FALSE(caixa->Enabled());
    EXPECT_EQ(caixa->Font().Color(), clFuchsia);
    EXPECT_TRUE(nome->Enabled());
    EXPECT_EQ(nome->Color(), core::CorFundoPapel("CampoConsulta"));
    core::EstadoCamposNoPainelPeloBanco(painel, {caixa, nome}, true);
    EXPECT_EQ(nome->Color(), core::CorFundoPapel("CampoObrigatorio"));
}

TEST_F(Repositorio, TitulosDeGradeEPaineis)
{
    TForm form(nullptr);
    auto* grade = new TDBGrid(&form);
    TFontStyles italico(fsItalic);
    // Italic is set beforehand to show that bold is added to the existing styles and does not
    // replace them.
    grade->TitleFont().Style(italico);
    core::FormataTituloGrids({grade});
    EXPECT_EQ(grade->TitleFont().Color(), clWhite);
    EXPECT_TRUE(grade->TitleFont().Style().Contains(fsBold));
    EXPECT_TRUE(grade->TitleFont().Style().Contains(fsItalic));  // other styles kept
    // The fixed colour shows on the titles only with classic drawing, because a themed grid paints
    // them itself.
    EXPECT_EQ(grade->DrawingStyle(), gdsClassic);
    EXPECT_EQ(grade->FixedColor(), RGB(61, 113, 171));

    auto* painel = new TPanel(&form);
    // Both properties start as true because either could let the parent's appearance replace the
    // title colour, so the formatting must switch them off.
    painel->ParentBackground(true);
    painel->ParentColor(true);
    core::FormataTituloPaineis({painel});
    EXPECT_FALSE(painel->ParentBackground());
    EXPECT_FALSE(painel->ParentColor());
    EXPECT_EQ(painel->Color(), RGB(61, 113, 171));
    EXPECT_EQ(painel->Font().Color(), clWhite);
}

TEST(BotoesPlanos, TodosDaLista)
{
    TForm form(nullptr);
    auto* a = new TSpeedButton(&form);
    auto* b = new TSpeedButton(&form);
    core::BotoesPlanos({a, b}, true);
    EXPECT_TRUE(a->Flat() && b->Flat());
    core::BotoesPlanos({b}, false);
    EXPECT_TRUE(a->Flat());
    EXPECT_FALSE(b->Flat());
}

// ---------------------------------------------------------------- pictures

TEST_F(Repositorio, CatalogoDe137FigurasCadaUmaComSeuControle)
{
    auto* r = core::BibliotecaImagens;
    // These checks tie names to positions, so inserting a picture in the middle of the enumeration
    // would shift the later ones and fail here. The last valid position is 136, and one past it
    // gives an empty name.
    EXPECT_EQ(core::NomeDaImagem(N::NOVO), "NOVO");
    EXPECT_EQ(core::NomeDaImagem(static_cast<N>(23)), "REL_OK");
    EXPECT_EQ(core::NomeDaImagem(static_cast<N>(87)), "LoginSenhaInt");
    EXPECT_EQ(core::NomeDaImagem(static_cast<N>(136)), "BancoCL");
    EXPECT_EQ(core::NomeDaImagem(static_cast<N>(137)), "");
    std::set<std::string> controles;
    // Addresses are collected, so two names that shared one bitmap would leave fewer than 137
    // entries.
    std::set<const TBitmap*> figuras;
    int dois = 0;
    for (int i = 0; i < core::cTotalImagens; ++i) {
        const auto n = static_cast<N>(i);
        SCOPED_TRACE(core::NomeDaImagem(n));
        // Looking up a picture also sets vBotaoNumGlyphs, so the lookup must come before the
        // checks on that value.
        TBitmap* b = r->ImageDinamico(n);
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->Empty());
        figuras.insert(b);
        controles.insert(r->ImagemDoCatalogo(n)->Name());
        if (core::ImagemDeDoisGlifos(n)) {
            ++dois;
            EXPECT_EQ(r->vBotaoNumGlyphs, 2);
            EXPECT_EQ(b->Width(), 2 * b->Height());  // both looks side by side
        } else {
            EXPECT_EQ(r->vBotaoNumGlyphs, 1);
        }
    }
    EXPECT_EQ(dois, 10);
    EXPECT_EQ(controles.size(), 137u);
    EXPECT_EQ(figuras.size(), 137u);
    EXPECT_EQ(r->ImagemDoCatalogo(N::SALVAR)->Name(), "img_btn_Gravar");
    EXPECT_EQ(r->ImagemDoCatalogo(N::PNL_BARRAMENU)->Name(), "img_pnl_barramenuprincipal");
    EXPECT_EQ(r->ImagemDoCatalogo(N::Banco001)->Name(), "ImgBanco001");
    EXPECT_EQ(r->ImagemDoCatalogo(N::LOGOTIPO_MARCADAGUA), r->img_pnl_logotipo_MarcaDagua);
    // A position outside the catalogue, on either side, gives a null pointer, which the caller
    // must test for.
    EXPECT_EQ(r->ImageDinamico(static_cast<N>(137)), nullptr);
    EXPECT_EQ(r->ImageDinamico(static_cast<N>(-1)), nullptr);
}

TEST_F(Repositorio, NumeroDeGlifosValeSoAteAProximaFigura)
{
    auto* r = core::BibliotecaImagens;
    // The glyph count is shared state, overwritten by the next lookup. It must be read right after
    // the lookup it belongs to: here 2 for SAIR becomes 1 as soon as SALVAR is fetched.
    r->ImageDinamico(N::SAIR);
    EXPECT_EQ(r->vBotaoNumGlyphs, 2);
    r->ImageDinamico(N::SALVAR);
    EXPECT_EQ(r->vBotaoNumGlyphs, 1);
}

TEST_F(Repositorio, LogoDoBancoPeloCodigo)
{
    auto* r = core::BibliotecaImagens;
    TBitmap* marcaDagua = r->ImageDinamico(N::LOGOTIPO_MARCADAGUA);
    // The logos are compared by address, so the result is the repository's own bitmap and not a
    // copy. An unknown code falls back to the watermark; "1" is not padded to "001", and "cl" is
    // not put in capitals.
    const struct { const char* codigo; TBitmap* logo; } casos[] = {
        {"001", r->ImageDinamico(N::Banco001)},
        {"341", r->ImageDinamico(N::Banco341)},
        {"756", r->ImageDinamico(N::Banco756)},
        {"CL", r->ImageDinamico(N::BancoCL)},
        {"999", marcaDagua},
        {"", marcaDagua},
        {"1", marcaDagua},  // the code is compared as it comes
        {"cl", marcaDagua},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(r->ImageBancoLogo(c.codigo), c.logo);
    }
}

TEST_F(Repositorio, BotoesRecebemCopiaDaFiguraESeusGlifos)
{
    auto* r = core::BibliotecaImagens;
    TForm form(nullptr);
    auto* cancelar = new TBitBtn(&form);
    r->ImageDinamicoIconeTBitBtn(cancelar, N::REL_CANCELAR);
    EXPECT_EQ(cancelar->NumGlyphs(), 2);
    const QImage& duplo = r->ImageDinamico(N::REL_CANCELAR)->Imagem();
    // The button shows the first look only.
    EXPECT_EQ(static_cast<QAbstractButton*>(cancelar->Widget())->iconSize(), QSize(duplo.width() / 2, duplo.height()));
    EXPECT_EQ(cancelar->Glyph().Graphic(), r->ImageDinamico(N::REL_CANCELAR)->Imagem());
    // Painting on the button's glyph must leave the catalogue picture as it was, otherwise later
    // buttons would receive the change too.
    cancelar->Glyph().Bitmap().Canvas().Pixels(0, 0, clFuchsia);  // the button's copy, not the repository's
    EXPECT_NE(r->ImageDinamico(N::REL_CANCELAR)->Canvas().Pixels(0, 0), clFuchsia);

    auto* a = new TSpeedButton(&form);
    auto* b = new TSpeedButton(&form);
    // Starts at 2 so that a picture with a single look must set it back to 1; otherwise the button
    // would show only half of the picture.
    a->NumGlyphs(2);
    core::IconeBotoes({a, b}, N::SALVAR);
    EXPECT_EQ(a->NumGlyphs(), 1);
    EXPECT_FALSE(b->Glyph().Empty());
    core::IconeBotao(a, N::FiltroConsAdd);
    EXPECT_EQ(a->NumGlyphs(), 2);

    auto* i1 = new TImage(&form);
    auto* i2 = new TImage(&form);
    // One lookup serves the whole list, and clearing the first image afterwards affects that
    // control alone.
    r->ImageDinamicoTImageA({i1, i2}, N::LoginSenhaInt);
    EXPECT_EQ(i2->Picture().Graphic(), r->ImageDinamico(N::LoginSenhaInt)->Imagem());
    EXPECT_TRUE(core::LimpaImagem(i1));
    EXPECT_TRUE(i1->Picture().Empty());
}

TEST_F(Repositorio, ArquivoDeFigura)
{
    GravadorMensagens gravador;
    ASSERT_TRUE(core::Pasta_Criar("C:\\Mervan\\Imagens", true, false, 5));
    QImage img(7, 5, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(QString::fromStdString(CaminhoReal("C:\\Mervan\\Imagens\\azul.png")), "PNG"));
    // The extension promises a JPEG but the content is plain text, so the file is found and the
    // failure comes from decoding it.
    QFile lixo(QString::fromStdString(CaminhoReal("C:\\Mervan\\Imagens\\lixo.jpg")));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("nada de imagem");
    lixo.close();

    TForm form(nullptr);
    auto* imagem = new TImage(&form);
    // A missing file returns false without a message; only a file that exists and cannot be
    // decoded produces one.
    EXPECT_FALSE(core::ImagemCarregarArquivo(imagem, "C:\\Mervan\\Imagens\\nenhuma.png"));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(core::ImagemCarregarArquivo(imagem, "C:\\Mervan\\Imagens\\azul.png"));
    EXPECT_EQ(imagem->Picture().Width(), 7);
    EXPECT_FALSE(core::ImagemCarregarArquivo(imagem, "C:\\Mervan\\Imagens\\lixo.jpg"));
    EXPECT_EQ(gravador.Textos(),
              std::vector<std::string>{"Erro ao abrir o arguivo \"C:\\Mervan\\Imagens\\lixo.jpg\"!"});
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    // The new picture must be decoded before it replaces the old one, so a failed load leaves the
    // image 7 pixels wide.
    EXPECT_EQ(imagem->Picture().Width(), 7);  // what was shown stays
}

TEST_F(Repositorio, MarcaDaguaCobreOFormInteiro)
{
    TForm form(nullptr);
    form.BorderStyle(bsNone);
    // With tiles of 10 x 10, a form of 35 x 25 needs columns at 0, 10, 20 and 30 and rows at 0, 10
    // and 20. The last of each run past the edge, and the corner points below fall on them.
    form.SetBounds(0, 0, 35, 25);
    form.Color(clWhite);
    auto* marca = new TImage(&form);
    // The control is hidden, so any red on the form comes from the tiling and not from the image
    // itself.
    marca->Visible(false);
    marca->SetBounds(0, 0, 10, 10);
    QImage vermelho(10, 10, QImage::Format_RGB32);
    vermelho.fill(Qt::red);
    marca->Picture().Assign(vermelho);
    // The tiling draws on the form while it is being painted, and each grab below triggers such a
    // paint.
    form.OnPaint = [&](TObject*) { core::MarcaDaguaLadrilhar(&form, marca); };
    const QImage tela = form.Widget()->grab().toImage();
    // Tiles up to and past the right and bottom edges.
    for (const QPoint p : {QPoint(0, 0), QPoint(34, 0), QPoint(0, 24), QPoint(34, 24), QPoint(17, 12)})
        EXPECT_EQ(tela.pixelColor(p), QColor(Qt::red)) << p.x() << "," << p.y();
    EXPECT_TRUE(marca->Transparent());

    // The tile width is the step of the tiling, so a width of 0 would never advance. The call must
    // end without drawing, which leaves the form white.
    marca->Width(0);  // a control without size draws nothing and ends
    const QImage vazia = form.Widget()->grab().toImage();
    EXPECT_EQ(vazia.pixelColor(17, 12), QColor(Qt::white));
    core::MarcaDaguaLadrilhar(&form, marca);  // outside a paint event: nothing to draw on
}

// Photos in CAD_FOTO of a real database: a JPEG and bytes that are no picture.
class Fotos : public Repositorio {
protected:
    static void SetUpTestSuite()
    {
        // The database must exist before Gravar uses it. These two rows serve the whole suite, so
        // a test that adds another has to delete it.
        banco = BancoDeTeste::Novo();
        Gravar(1, "PROD01", "1", JpegDeTeste(12, 9));
        Gravar(2, "PROD01", "2", "isto não é um JPEG");
    }
    static void TearDownTestSuite() { banco.reset(); }
    static void Gravar(int id, const std::string& tabela, const std::string& chave, const std::string& bytes)
    {
        GravarCadFoto(banco->Conexao(), id, tabela, chave, bytes);
    }
    // The photos of the ids from de to ate, in id order.
    void Abrir(int de, int ate)
    {
        q.Connection(&banco->Conexao());
        // The parameters come from the SQL text, so it is set before they are filled. A range that
        // matches no id leaves the query open and empty.
        q.SQL("select ID, FOTO from CAD_FOTO where ID between :DE and :ATE order by ID");
        q.ParamByName("DE").AsInteger(de);
        q.ParamByName("ATE").AsInteger(ate);
        q.Open();
    }
    // Read from the repository at each call, so it is valid only while the fixture's repository
    // exists.
    const QImage& NaoDisponivel() const { return core::BibliotecaImagens->Img_ImagemNaoDisponivel->Picture().Graphic(); }

    static inline std::unique_ptr<BancoDeTeste> banco;
    TIBCQuery q;
    TForm form{nullptr};
};

TEST_F(Fotos, FotoDoRegistroOuAFiguraDeIndisponivel)
{
    Abrir(1, 2);
    auto* imagem = new TImage(&form);
    // The fourth argument asks for a message and the fifth for the substitute picture when the
    // query has no record.
    EXPECT_TRUE(core::FotoNoControle(q, "FOTO", imagem, false, true));
    EXPECT_TRUE(imagem->Visible());
    EXPECT_EQ(imagem->Picture().Width(), 12);
    EXPECT_TRUE(dynamic_cast<TJPEGImage*>(imagem->Picture().Grafico()));

    q.Next();  // bytes that are no JPEG: the placeholder, and still true
    EXPECT_TRUE(core::FotoNoControle(q, "FOTO", imagem, false, true));
    EXPECT_TRUE(imagem->Visible());
    EXPECT_EQ(imagem->Picture().Graphic(), NaoDisponivel());

    std::unique_ptr<TJPEGImage> foto;
    // For the same unreadable bytes this function returns false and leaves the pointer null, while
    // the one that fills a control counts the placeholder as success.
    EXPECT_FALSE(core::FotoDaQuery(q, "FOTO", foto, false));
    EXPECT_EQ(foto, nullptr);
    q.First();
    ASSERT_TRUE(core::FotoDaQuery(q, "FOTO", foto, false));
    EXPECT_EQ(foto->Height(), 9);
}

TEST_F(Fotos, SemFotoAvisaEMostraOSubstitutoSoQuandoPedido)
{
    GravadorMensagens gravador;
    // No row has this id, so the query is open but empty, which is a different case from a record
    // with unreadable bytes.
    Abrir(100, 100);
    auto* imagem = new TImage(&form);
    EXPECT_FALSE(core::FotoNoControle(q, "FOTO", imagem, false, false));
    // Without a photo or a substitute the control is hidden; the next call has to make it visible
    // again.
    EXPECT_FALSE(imagem->Visible());
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(core::FotoNoControle(q, "FOTO", imagem, true, true));
    EXPECT_TRUE(imagem->Visible());
    EXPECT_EQ(imagem->Picture().Graphic(), NaoDisponivel());
    std::unique_ptr<TJPEGImage> foto;
    EXPECT_FALSE(core::FotoDaQuery(q, "FOTO", foto, true));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>(2, "Não foi encontrado foto para esse cadastro!"));
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
}

TEST_F(Fotos, TabelaEmMemoriaGuardaORegistroDaFotoIlegivel)
{
    Abrir(1, 2);
    TVirtualTable tabela;
    // Copies the query's records into memory, and Last then moves to the one with the unreadable
    // photo, id 2.
    tabela.Assign(q);
    tabela.Last();
    auto* imagem = new TImage(&form);
    imagem->SetBounds(0, 0, 40, 40);
    EXPECT_TRUE(core::FotoDaVirtualTable(tabela, "FOTO", imagem, false, false));
    EXPECT_EQ(tabela.RecordCount(), 2);  // the record stays
    EXPECT_EQ(tabela.FieldByName("ID").AsInteger(), 2);
    EXPECT_EQ(imagem->Picture().Graphic(), NaoDisponivel());
    EXPECT_TRUE(imagem->Visible());
    // The fourth argument here asks for fitting. The scale is the smaller of 40/160 and 40/120,
    // that is 0.25, which gives 40 x 30.
    EXPECT_TRUE(core::FotoDaVirtualTable(tabela, "FOTO", imagem, true, false));
    EXPECT_EQ(tabela.RecordCount(), 2);
    EXPECT_EQ(imagem->Picture().Width(), 40);  // 160 x 120 fitted into 40 x 40, proportions kept
    EXPECT_EQ(imagem->Picture().Height(), 30);

    TQRImage relatorio(nullptr);
    relatorio.SetBounds(0, 0, 60, 45);
    tabela.First();
    EXPECT_TRUE(core::FotoNoQRImage(tabela, "FOTO", &relatorio, false, false));
    EXPECT_EQ(relatorio.Picture().Width(), 12);
    tabela.Edit();
    // A photo field without a value still returns true, but the report image is emptied: neither
    // the earlier photo nor the placeholder stays in it.
    tabela.FieldByName("FOTO").Clear();
    tabela.Post();
    EXPECT_TRUE(core::FotoNoQRImage(tabela, "FOTO", &relatorio, false, false));
    EXPECT_TRUE(relatorio.Picture().Empty());
}

TEST_F(Fotos, LogoDaLojaDaEstacao)
{
    Gravar(10, "LOJA01", "3", JpegDeTeste(30, 10));
    ModuloPrincipalDeTeste dm;
    dm.Cad_Foto.Connection(&banco->Conexao());
    core::vSqlCadFoto = dm.Cad_Foto.SQL();
    estado::sessao.vDbTemCad_Foto = true;
    // Kept so that the station's store can be put back after the loop, which uses only EXPECT
    // checks and therefore runs to its end.
    const std::string lojaAntes = estado::estacao.vCfg_LOJA;
    auto* logo = core::BibliotecaImagens->img_Lojalogotipo;
    TQRImage relatorio(nullptr);
    // The store with a logo comes first, so the second case also shows that the earlier logo is
    // hidden again.
    const struct { const char* loja; bool temLogo; } casos[] = {{"3", true}, {"4", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.loja);
        estado::estacao.vCfg_LOJA = c.loja;
        // Must run before the report call, which takes its logo from the repository image loaded
        // here.
        core::CarregaLogoLoja();
        EXPECT_EQ(logo->Visible(), c.temLogo);
        EXPECT_TRUE(logo->Proportional());
        relatorio.SetBounds(0, 0, 40, 40);
        // Emptied before each case, so a height of 0 for the second store cannot be confused with
        // the logo left by the first.
        relatorio.Picture().Clear();
        core::LogoLojaNoRelatorio(&relatorio);
        EXPECT_EQ(relatorio.Enabled(), c.temLogo);
        // The 30 x 10 logo centred on a square, which the stretched report image shows whole.
        EXPECT_EQ(relatorio.Picture().Height(), c.temLogo ? 30 : 0);
    }
    estado::estacao.vCfg_LOJA = lojaAntes;
    estado::sessao.vDbTemCad_Foto = false;
    core::vSqlCadFoto.clear();
    // The row would otherwise stay in the database that the suite's other tests share.
    banco->Conexao().ExecSQL("delete from CAD_FOTO where ID = 10");
}

} // namespace
