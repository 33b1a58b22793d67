#include "FiltrosDeTeste.h"
#include "relatorios/uFrmBuscaGrupos.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>

namespace uFrmBuscaGrupos_teste {

using namespace relatorios;
using Lista = std::vector<std::string>;

// Groups 001 CAMISAS, 002 CALÇAS, 010 SAPATOS.
class BuscaGrupos : public ComFiltros {
protected:
    void SetUp() override
    {
        ComFiltros::SetUp();
        FrmBuscaGrupos = NovoForm<TFrmBuscaGrupos>(nullptr);
    }
    void TearDown() override
    {
        delete FrmBuscaGrupos;
        ComFiltros::TearDown();
    }
};

TEST_F(BuscaGrupos, CondicaoTextoECodigosDosMarcados)
{
    const struct { std::vector<int> linhas; const char* selecao; const char* tipo; Lista codigos; } casos[] = {
        {{}, "", "", {}},
        {{2}, " GRUPO = '002'", "002  CALÇAS", {"002"}},
        {{3, 1}, " GRUPO = '001' or GRUPO = '010'", "VÁRIOS", {"001", "010"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.selecao);
        ModalTeste::Registrar<TFrmBuscaGrupos>([&](TFrmBuscaGrupos& f) {
            EXPECT_EQ(f.cdsLista.RecordCount(), 3);
            for (int l : c.linhas) {
                f.cdsLista.RecNo(l);
                f.rxList->OnDblClick(f.rxList);
            }
            ModalTeste::Clicar(*f.btnOk);
        });
        EXPECT_EQ(FrmBuscaGrupos->ShowModal(), mrOk);
        EXPECT_EQ(FrmBuscaGrupos->EscreveSelecao(), c.selecao);
        EXPECT_EQ(FrmBuscaGrupos->Tipo(), c.tipo);
        EXPECT_EQ(FrmBuscaGrupos->Codigos(), c.codigos);
    }
    core::TSqlParametros p;
    EXPECT_EQ(BuscaGrupos_Condicao("p.Grupo", {"010"}, p), "p.Grupo = :GRUPO0");
    TIBCQuery q(shell::DMMaster->IBServer);
    ASSERT_TRUE(core::Sql_Abrir(q, "select CODPROD from PROD01 p where p.Grupo = :GRUPO0", p));
    EXPECT_EQ(q.Fields(0).AsString(), "00077");
}

TEST_F(BuscaGrupos, ListaEstreitadaPeloChamadorETituloDigitado)
{
    FrmBuscaGrupos->vQry_Inicial = "select GRUPO, TITULO from GRUP01 where GRUPO <> '001' order by TITULO desc";
    ModalTeste::Registrar<TFrmBuscaGrupos>([](TFrmBuscaGrupos& f) {
        EXPECT_EQ(f.cdsLista.RecordCount(), 2);
        f.EdNome->Text("cal");
        f.EdNome->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(f.cdsLista.FieldByName("CODIGO").AsString(), "002");
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(FrmBuscaGrupos->ShowModal(), mrCancel);
    EXPECT_EQ(FrmBuscaGrupos->EscreveSelecao(), "");
}

} // namespace uFrmBuscaGrupos_teste
