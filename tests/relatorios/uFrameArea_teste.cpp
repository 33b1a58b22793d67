/*
 * Checks the frame that lets the user tick areas and turns the ticks into a filter. The same ticks
 * come out in two forms: a piece of SQL text built with the configured alias and column, and a
 * plain list of codes that FrameArea_Condicao binds as parameters. Filling the list again reads
 * the areas anew and ticks them all.
 */
#include "FiltrosDeTeste.h"
#include "relatorios/uFrameArea.h"
#include <gtest/gtest.h>
#include <memory>

namespace uFrameArea_teste {

using namespace relatorios;
using Lista = std::vector<std::string>;

// Areas 001 SALÃO, 002 VITRINE and 003 SALÃO (the name of 001).
class FrameArea : public ComFiltros {
protected:
    void SetUp() override
    {
        ComFiltros::SetUp();
        frame = std::make_unique<TFrameArea>(nullptr);
        frame->setInicializar(true);
        frame->setPreencherAreas(true);
        frame->setAliasNoRetorno("p");
        frame->setCampoNoRetorno("CodArea");
    }
    void TearDown() override
    {
        frame.reset();
        ComFiltros::TearDown();
    }
    // The marks go by position from the first item; items beyond the list given keep their state.
    void Marcar(std::initializer_list<bool> marcas)
    {
        int i = 0;
        for (bool m : marcas)
            frame->lbxAreas->Checked(i++, m);
    }
    std::unique_ptr<TFrameArea> frame;
};

TEST_F(FrameArea, CadaItemDevolveOProprioCodigo)
{
    ASSERT_EQ(frame->lbxAreas->Count(), 3);
    // The third item has the same name as the first, so a code has to be found by position and not
    // by text.
    EXPECT_EQ(frame->lbxAreas->Items()[2], "SALÃO");
    EXPECT_EQ(frame->lblTitulo->Caption(), "Área");
    const struct { std::initializer_list<bool> marcas; const char* lista; Lista codigos; } casos[] = {
        {{true, true, true}, " and (p.CodArea='001' or p.CodArea='002' or p.CodArea='003')", {"001", "002", "003"}},
        {{false, false, true}, " and (p.CodArea='003')", {"003"}},  // the second SALÃO is its own area
        {{true, false, false}, " and (p.CodArea='001')", {"001"}},
        {{false, false, false}, "", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista);
        Marcar(c.marcas);
        EXPECT_EQ(frame->getListaListaArea(), c.lista);
        EXPECT_EQ(frame->Codigos(), c.codigos);
    }
    // Without an alias the column stands alone, with no dot before it.
    frame->setAliasNoRetorno("");
    frame->cbAreas->Checked(false);  // "Selecionar todas" follows the box
    EXPECT_TRUE(frame->Codigos().empty());
    frame->cbAreas->Checked(true);
    EXPECT_EQ(frame->getListaListaArea(), " and (CodArea='001' or CodArea='002' or CodArea='003')");

    core::TSqlParametros p;
    const std::string condicao = FrameArea_Condicao("a.CodArea", {"001", "003"}, p);
    TIBCQuery q(shell::DMMaster->IBServer);
    ASSERT_TRUE(core::Sql_Abrir(q, "select count(*) from AREA01 a where " + condicao, p));
    EXPECT_EQ(q.Fields(0).AsInteger(), 2);
}

TEST_F(FrameArea, PreencherDeNovoMarcaTudo)
{
    // Everything is unticked first, so the four codes below can only come from the new filling.
    Marcar({false, false, false});
    mestre->Escrever("insert into AREA01 (CODAREA, LOCAL) values ('004', 'DEPÓSITO')");
    frame->setPreencherAreas(true);
    EXPECT_EQ(frame->Codigos(), (Lista{"001", "002", "003", "004"}));
    EXPECT_TRUE(frame->cbAreas->Checked());
}

} // namespace uFrameArea_teste
