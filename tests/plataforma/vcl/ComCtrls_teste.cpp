#include "plataforma/vcl/vcl.h"
#include <QImage>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The first and last pixel lines of a row that hold ink (a dark pixel), from the row's top; -1 when none.
std::pair<int, int> LinhasComTinta(const QImage& imagem, const QRect& linha)
{
    int primeira = -1, ultima = -1;
    for (int y = linha.top(); y <= linha.bottom(); ++y)
        for (int x = linha.left(); x <= linha.right(); ++x)
            if (qGray(imagem.pixel(x, y)) < 128) {
                if (primeira < 0)
                    primeira = y - linha.top();
                ultima = y - linha.top();
                break;
            }
    return {primeira, ultima};
}

} // namespace

// The marks over accented capitals and under "Ç" stay inside their row: each row is painted clipped to itself,
// so a row only as high as the font's ascent and descent cut the tops of "Ú" and "Ê" away.
TEST(ListView, AcentosDasMaiusculasCabemNaLinha)
{
    for (const int tamanho : {9, 13, 18}) {
        SCOPED_TRACE("font size " + std::to_string(tamanho));
        std::unique_ptr<TForm> f(new TForm(nullptr));
        f->SetBounds(0, 0, 400, 300);
        auto* l = new TListView(f.get());
        l->Align(alClient);
        l->Font().Name("Lucida Console");
        l->Font().Size(tamanho);
        TListColumn* c = l->Columns().Add();
        c->Caption("Descrição");
        c->Width(360);
        l->Linhas({{"MUNDO"}, {"ÁÚÊÍÔ"}, {"ÇAÇA"}, {"MUNDO"}});
        f->Show();
        auto* t = static_cast<QTreeWidget*>(l->Widget());
        const QImage imagem = t->viewport()->grab().toImage();
        const QRect simples = t->visualItemRect(t->topLevelItem(0));
        const QRect acentos = t->visualItemRect(t->topLevelItem(1));
        const QRect cedilhas = t->visualItemRect(t->topLevelItem(2));
        const auto [topoSimples, baseSimples] = LinhasComTinta(imagem, simples);
        const int topoAcentos = LinhasComTinta(imagem, acentos).first;
        const int baseCedilhas = LinhasComTinta(imagem, cedilhas).second;
        ASSERT_GE(topoSimples, 0);
        // The accents rise above the plain capitals and a blank pixel line is left above them.
        EXPECT_LT(topoAcentos, topoSimples - 1);
        EXPECT_GT(topoAcentos, 0);
        // The cedillas go below the plain capitals and end before the row does.
        EXPECT_GT(baseCedilhas, baseSimples + 1);
        EXPECT_LT(baseCedilhas, cedilhas.height() - 1);
    }
}
