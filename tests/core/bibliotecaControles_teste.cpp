#include "core/bibliotecaControles.h"
#include <gtest/gtest.h>
#include <memory>

using namespace core;

namespace {

struct Tela {
    std::unique_ptr<TForm> form{new TForm(nullptr)};
    TPanel* painel;
    Tela()
    {
        painel = new TPanel(form.get());
        painel->SetBounds(0, 0, 400, 37);
    }
    template <class C>
    C* Novo(const char* nome, TWinControl* pai = nullptr)
    {
        auto* c = new C(form.get());
        c->Name(nome);
        c->Parent(pai ? pai : painel);
        return c;
    }
};

TEST(Obj_AlinharAoObj, DentroDoPaiEAoLadoDoVizinho)
{
    // codes h, v; reference visible; expected left, top of a 75 x 25 button
    const struct { int h, v; bool dentro, refVisivel; int left, top; const char* caso; } casos[] = {
        {1, 2, true, true, 322, 6, "end of a 400 x 37 bar, centred"},
        {0, 0, true, true, 3, 2, "start and top margins"},
        {2, 1, true, true, 163, 9, "centred, bottom margin 3"},
        {9, 9, true, true, 50, 60, "other codes keep the coordinates"},
        {0, 2, false, true, 245, 6, "before a visible neighbour, 2 px apart"},
        {1, 1, false, true, 399, 33, "after and below a visible neighbour"},
        {0, 0, false, true, 245, -21, "above takes the neighbour's own height"},
        {0, 2, false, false, 322, 6, "a hidden neighbour gives its place up"},
        {1, 0, false, false, 322, 6, "after a hidden neighbour: its left"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Tela t;
        auto* ref = t.Novo<TBitBtn>("btnRef");
        ref->SetBounds(322, 6, 75, 25);
        ref->Visible(c.refVisivel);
        auto* b = t.Novo<TBitBtn>("btnB");
        b->SetBounds(50, 60, 75, 25);
        ASSERT_TRUE(c.dentro ? Obj_AlinharNoPai(b, c.h, c.v) : Obj_AlinharAoObj(ref, b, c.h, c.v));
        EXPECT_EQ(b->Left(), c.left);
        EXPECT_EQ(b->Top(), c.top);
    }
}

} // namespace
