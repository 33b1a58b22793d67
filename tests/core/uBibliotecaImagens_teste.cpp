#include "apoio/GravadorMensagens.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/vcl.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/vcl/Grids.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using core::TBibliotecaImagens;

const char* const cInvalido = "Objeto inválido para essa função!";

// The repository as the program block makes it, for the test's length.
class Repositorio : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(core::BibliotecaImagens, nullptr);
        core::BibliotecaImagens = NovoForm<TBibliotecaImagens>(nullptr);
    }
    void TearDown() override { delete core::BibliotecaImagens; }
};

TEST(AlinhaProxObjLeft, DepoisDoAnteriorVisivelOuNoLugarDoInvisivel)
{
    TForm form(nullptr);
    auto* a = new TSpeedButton(&form);
    auto* b = new TBevel(&form);
    auto* c = new TPanel(&form);
    a->SetBounds(10, 0, 80, 20);
    b->SetBounds(0, 0, 4, 20);
    c->SetBounds(0, 0, 50, 20);
    TBibliotecaImagens::AlinhaProxObjLeft(a, b);
    EXPECT_EQ(b->Left(), 91);  // one pixel between them
    b->Visible(false);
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
    TBibliotecaImagens::AlinhaProxObjLeftA({a, b, c});
    EXPECT_EQ(b->Left(), 26);
    EXPECT_EQ(c->Left(), 57);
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
    TBibliotecaImagens::AlinhaProxObjTop(a, b);
    EXPECT_EQ(b->Top(), 40);
    b->Visible(false);
    TBibliotecaImagens::AlinhaProxObjTop(b, c);
    EXPECT_EQ(c->Top(), 40);
    EXPECT_TRUE(gravador.Textos().empty());
    rotulo->SetBounds(0, 70, 10, 10);
    TBibliotecaImagens::AlinhaProxObjTop(rotulo, c);
    EXPECT_EQ(c->Top(), 1);  // an unaccepted previous control counts as top 1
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
    TBibliotecaImagens::AlinhaProxObjRight({sair, ok});
    EXPECT_EQ(sair->Left(), 300 - 50 - 3);
    EXPECT_EQ(ok->Left(), sair->Left() - 60 - 2);
    EXPECT_EQ(sair->Top(), 7);  // vertical places kept
    EXPECT_EQ(ok->Top(), 9);
    TBibliotecaImagens::AlinhaProxObjRight({});
}

TEST_F(Repositorio, PapeisDeCorIgnoramCaixaEDesconhecidoEhPreto)
{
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
        EXPECT_EQ(core::CorDoPapel(c.papel, false), c.fundo);
        EXPECT_EQ(core::CorDoPapel(c.papel, true), c.fonte);
    }
    EXPECT_EQ(core::CorDoPainel(core::BibliotecaImagens->PnlCor_Title, true), clWhite);
}

TEST_F(Repositorio, EstadoCampoDesabilitadoNuncaPareceObrigatorio)
{
    const struct { bool habilitado; int obrigatorio; const char* papel; } casos[] = {
        {false, 1, "CampoConsulta"},  // disabled wins over required
        {false, 0, "CampoConsulta"},
        {true, 1, "CampoObrigatorio"},
        {true, 0, "CampoNormal"},
        {true, 2, "CampoNormal"},  // only the code 1 is required
    };
    TForm form(nullptr);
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
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{cInvalido, cInvalido}));
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtInformation);
}

TEST_F(Repositorio, EstadoCampoRecusaOQueNaoEhCampo)
{
    GravadorMensagens gravador;
    TForm form(nullptr);
    auto* rotulo = new TLabel(&form);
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
    core::EstadoCampoNoPainel(painel, edit, true, 1);
    EXPECT_EQ(edit->Left(), 5);  // no fitting
    EXPECT_EQ(painel->BevelOuter(), bvRaised);
    core::EstadoCampoNoPainelAjusta(painel, edit, false, true, 1);
    EXPECT_FALSE(painel->Enabled());
    EXPECT_TRUE(edit->Enabled());  // locked through its panel
    EXPECT_EQ(painel->BevelOuter(), bvNone);
    EXPECT_EQ(edit->Left(), 0);
    EXPECT_EQ(edit->Width(), 180);
    EXPECT_EQ(edit->Color(), core::CorFundoPapel("CampoConsulta"));

    auto* memo = new TMemo(painel);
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
        Repositorio::SetUp();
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
    TVirtualTable tabela;
    TForm form{nullptr};
    TDataSource* fonte = nullptr;
};

TEST_F(CamposDoBanco, ObrigatorioVemDoCampoDoDataset)
{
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
        bool obrigatorio = !c.obrigatorio;
        EXPECT_TRUE(core::CampoObrigatorioPeloBanco(Edit(c.campo, c.comFonte ? fonte : nullptr), obrigatorio));
        EXPECT_EQ(obrigatorio, c.obrigatorio);
    }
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
    EXPECT_FALSE(core::CampoDoControle(edit, campo));
    EXPECT_EQ(campo, "x");
    bool obrigatorio = false;
    EXPECT_FALSE(core::CampoObrigatorioPeloBanco(edit, obrigatorio));
    edit->Color(clFuchsia);
    core::EstadoCampoPeloBanco(edit, true);
    EXPECT_EQ(edit->Color(), clFuchsia);
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>(3, cInvalido)));
    auto* radio = new TDBRadioGroup(&form);
    radio->DataField("OBS");
    EXPECT_TRUE(core::CampoDoControle(radio, campo));
    EXPECT_EQ(campo, "OBS");
}

TEST_F(CamposDoBanco, EstadoPeloBancoColoreOObrigatorio)
{
    TDBEdit* nome = Edit("NOME", fonte);
    TDBEdit* obs = Edit("OBS", fonte);
    core::EstadoCamposPeloBanco({nome, obs}, true);
    EXPECT_EQ(nome->Color(), core::CorFundoPapel("CampoObrigatorio"));
    EXPECT_EQ(obs->Color(), core::CorFundoPapel("CampoNormal"));
    core::EstadoCampoPeloBanco(nome, false);
    EXPECT_FALSE(nome->Enabled());
    EXPECT_EQ(nome->Color(), core::CorFundoPapel("CampoConsulta"));

    auto* painel = new TPanel(&form);
    painel->Width(90);
    core::EstadoCampoNoPainelPeloBanco(painel, obs, false, true);
    EXPECT_FALSE(painel->Enabled());
    EXPECT_EQ(obs->Width(), 90);
    EXPECT_EQ(obs->Color(), core::CorFundoPapel("CampoConsulta"));
}

TEST_F(CamposDoBanco, NoPainelCaixaDeMarcarSoTomaOEstado)
{
    auto* painel = new TPanel(&form);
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
    grade->TitleFont().Style(italico);
    core::FormataTituloGrids({grade});
    EXPECT_EQ(grade->TitleFont().Color(), clWhite);
    EXPECT_TRUE(grade->TitleFont().Style().Contains(fsBold));
    EXPECT_TRUE(grade->TitleFont().Style().Contains(fsItalic));  // other styles kept
    EXPECT_EQ(grade->DrawingStyle(), gdsClassic);
    EXPECT_EQ(grade->FixedColor(), RGB(61, 113, 171));

    auto* painel = new TPanel(&form);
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

} // namespace
