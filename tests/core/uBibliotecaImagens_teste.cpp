#include "apoio/GravadorMensagens.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/vcl/vcl.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(AlinhaProxObjLeft, DepoisDoAnteriorVisivelOuNoLugarDoInvisivel)
{
    TForm form(nullptr);
    auto* a = new TSpeedButton(&form);
    auto* b = new TBevel(&form);
    auto* c = new TPanel(&form);
    a->SetBounds(10, 0, 80, 20);
    b->SetBounds(0, 0, 4, 20);
    c->SetBounds(0, 0, 50, 20);
    core::TBibliotecaImagens::AlinhaProxObjLeft(a, b);
    EXPECT_EQ(b->Left(), 91);  // one pixel between them
    b->Visible(false);
    core::TBibliotecaImagens::AlinhaProxObjLeft(b, c);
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
    core::TBibliotecaImagens::AlinhaProxObjLeft(rotulo, botao);
    EXPECT_EQ(botao->Left(), 1);
    core::TBibliotecaImagens::AlinhaProxObjLeft(botao, rotulo);
    EXPECT_EQ(rotulo->Left(), 30);  // not moved
    EXPECT_EQ(gravador.Textos(),
              (std::vector<std::string>{"Erro na função \"AlinhaProxObjLeft(ObjAnterior,X)\",\r\nObjeto não programado!",
                                        "Erro na função \"AlinhaProxObjLeft(X,ObjProximo)\",\r\nObjeto não programado!"}));
}

} // namespace
