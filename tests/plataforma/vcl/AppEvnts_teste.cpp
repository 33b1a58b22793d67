#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/vcl.h"
#include <QApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One notch of a mouse wheel sent to w; true when some receiver took it.
bool Roda(QWidget* w, int delta)
{
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
    return e.isAccepted();
}

// The handler of the main form: the wheel becomes the up arrow for a positive delta, the down arrow otherwise.
void RodaParaSetas(TMsg& Msg, bool& Handled)
{
    if (Msg.message != WM_MOUSEWHEEL)
        return;
    Msg.message = WM_KEYDOWN;
    Msg.wParam = std::int16_t(std::uint16_t(Msg.wParam >> 16)) > 0 ? VK_UP : VK_DOWN;
    Msg.lParam = 0;
    Handled = false;
}

class RodaNaLista : public testing::Test {
protected:
    void SetUp() override
    {
        form.reset(new TForm(nullptr));
        form->SetBounds(0, 0, 300, 300);
        lista = new TListBox(form.get());
        lista->Parent(form.get());
        lista->SetBounds(0, 0, 200, 200);
        for (const char* s : {"um", "dois", "tres", "quatro"})
            lista->Items().Add(s);
        lista->ItemIndex(1);
        form->Show();
        eventos = std::make_unique<TApplicationEvents>(nullptr);
    }
    std::unique_ptr<TForm> form;
    TListBox* lista;
    std::unique_ptr<TApplicationEvents> eventos;
};

TEST_F(RodaNaLista, CadaPassoMoveUmaLinhaComoAsSetas)
{
    eventos->OnMessage = RodaParaSetas;
    std::vector<int> vistos;
    // Sent to the list's viewport, as the toolkit does for a wheel over its rows.
    QWidget* area = lista->Widget()->findChild<QWidget*>("qt_scrollarea_viewport");
    ASSERT_NE(area, nullptr);
    for (int delta : {-120, -120, 120, 0}) {
        Roda(area, delta);
        vistos.push_back(lista->ItemIndex());
    }
    // Down, down, up; a zero delta counts as down.
    EXPECT_EQ(vistos, (std::vector<int>{2, 3, 2, 3}));
}

TEST_F(RodaNaLista, MensagemTratadaSomeEOFiltroSaiComOComponente)
{
    std::vector<std::uint32_t> mensagens;
    eventos->OnMessage = [&](TMsg& m, bool& tratado) {
        mensagens.push_back(m.message);
        tratado = true;
    };
    QWidget* area = lista->Widget()->findChild<QWidget*>("qt_scrollarea_viewport");
    ASSERT_NE(area, nullptr);
    Roda(area, -120);
    EXPECT_EQ(lista->ItemIndex(), 1);
    EXPECT_EQ(mensagens, std::vector<std::uint32_t>{WM_MOUSEWHEEL});
    eventos.reset();  // the filter goes with the component
    Roda(area, -120);
    EXPECT_EQ(mensagens.size(), 1u);
}

TEST(TApplicationEvents, TomaAsExcecoesDaAplicacaoEDevolveAoSair)
{
    std::string visto;
    Application->OnException = [&](TObject*, const std::exception& e) { visto = std::string("antes:") + e.what(); };
    {
        TApplicationEvents eventos(nullptr);
        eventos.OnException = [&](TObject*, const std::exception& e) { visto = e.what(); };
        Application->HandleException(nullptr, Exception("falhou"));
        EXPECT_EQ(visto, "falhou");
    }
    Application->HandleException(nullptr, Exception("depois"));
    EXPECT_EQ(visto, "antes:depois");
    Application->OnException = nullptr;
}

TEST(TApplicationEvents, ONovoRespondeEForaDeOrdemNenhumFicaPendurado)
{
    std::string visto;
    auto primeiro = std::make_unique<TApplicationEvents>(nullptr);
    primeiro->OnException = [&](TObject*, const std::exception&) { visto = "primeiro"; };
    auto segundo = std::make_unique<TApplicationEvents>(nullptr);
    segundo->OnException = [&](TObject*, const std::exception&) { visto = "segundo"; };
    Application->HandleException(nullptr, Exception("x"));
    EXPECT_EQ(visto, "segundo");
    primeiro.reset();  // the older one goes first: the newer keeps answering
    Application->HandleException(nullptr, Exception("x"));
    EXPECT_EQ(visto, "segundo");
    segundo.reset();
    EXPECT_FALSE(Application->OnException);
}

} // namespace
