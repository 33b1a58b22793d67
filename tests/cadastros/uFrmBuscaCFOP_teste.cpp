/*
 * Checks the CFOP chooser at three levels: the list that puts the codes of one description on one
 * row, the result built from the ticked rows, and the dialog that returns that result to its
 * caller. The fixture puts a fresh general-register module into the shell's global pointer and
 * fills its CFOP table before any test runs. The last step turns the chosen codes into an SQL
 * condition with bound parameters.
 */
#include "cadastros/uFrmBuscaCFOP.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDmMasterCadGerais.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

class BuscaCFOP : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The global pointer is saved here and restored in TearDown, so later tests do not see a
        // module that has been destroyed.
        antes = shell::DmMasterCadGerais;
        gerais.reset(NovoForm<shell::TDmMasterCadGerais>(nullptr));
        shell::DmMasterCadGerais = gerais.get();
        gerais->PreencheTableCfop();
    }
    void TearDown() override
    {
        // Covers a test that stopped while the dialog still existed. After a normal run the
        // pointer is null and delete does nothing. The form goes before the module.
        delete FrmBuscaCFOP;
        shell::DmMasterCadGerais = antes;
        gerais.reset();
        ComOsMestres::TearDown();
    }
    // Ticks the row with this description and returns false when there is none, so the caller can
    // assert on it. Post is what stores the tick in the row.
    static bool Marcar(TDataSet& lista, const std::string& descricao)
    {
        if (!lista.Locate("Descricao", TValor(descricao)))
            return false;
        lista.Edit();
        lista.FieldByName("Checar").AsBoolean(true);
        lista.Post();
        return true;
    }
    shell::TDmMasterCadGerais* antes = nullptr;
    std::unique_ptr<shell::TDmMasterCadGerais> gerais;
    ModalTeste::Escopo escopo;
};

TEST_F(BuscaCFOP, UmaLinhaPorDescricaoComOsCodigosDeDentroEDeFora)
{
    TClientDataSet lista;
    lista.CriarComCampos({{"Checar", ftBoolean}, {"lk_Checar", ftString, 1}, {"lkCodigo", ftString, 200},
                          {"Codigo", ftString, 400}, {"Descricao", ftString, 100}});
    BuscaCFOP_Preencher(lista, {cParaDentro, cParaFora}, "2");
    ASSERT_TRUE(lista.Locate("Descricao", TValor(std::string("COMPRA PARA COMERCIALIZACAO"))));
    // The same codes are kept twice: plain for reading and quoted for use inside an SQL list.
    EXPECT_EQ(lista.FieldByName("lkCodigo").AsString(), "1102, 2102, 3102");
    EXPECT_EQ(lista.FieldByName("Codigo").AsString(), "'1102', '2102', '3102'");
    // A description with only an outside-state code; the order type keeps other types' codes out.
    ASSERT_TRUE(lista.Locate("Descricao", TValor(std::string("ENTRADA DE AMOSTRA GRÁTIS"))));
    EXPECT_EQ(lista.FieldByName("lkCodigo").AsString(), "2911");
    for (lista.First(); !lista.Eof(); lista.Next())
        EXPECT_EQ(lista.FieldByName("lkCodigo").AsString().find("5202"), std::string::npos);

    // The type reads VÁRIOS as soon as there is more than one code, even from a single row. Each
    // description is cut to 30 characters before joining: "COMPRA DE BEM PARA ATIVO IMOBILIZADO"
    // ends at "IMOBI", while the last case joins two shorter ones whole.
    const struct { const char* caso; Lista marcar; const char *selecao, *tipo, *detalhe; Lista codigos; } casos[] = {
        {"uma linha, três códigos", {"COMPRA PARA COMERCIALIZACAO"}, "'1102', '2102', '3102'", "VÁRIOS",
         "COMPRA PARA COMERCIALIZACAO", {"1102", "2102", "3102"}},
        {"descrição cortada no detalhe", {"COMPRA DE BEM PARA ATIVO IMOBILIZADO"}, "'1551', '2551'", "VÁRIOS",
         "COMPRA DE BEM PARA ATIVO IMOBI", {"1551", "2551"}},
        {"um código, o texto da linha", {"ENTRADA DE AMOSTRA GRÁTIS"}, "'2911'", "2911 ENTRADA DE AMOSTRA GRÁTIS",
         "ENTRADA DE AMOSTRA GRÁTIS", {"2911"}},
        // The detail never starts with ", "; inside-state codes first, a description's codes together.
        {"duas linhas", {"COMPRA PARA COMERCIALIZACAO", "COMPRA DE ENERGIA ELETRICA"},
         "'1102', '2102', '3102', '1250', '1253', '2250'", "VÁRIOS",
         "COMPRA PARA COMERCIALIZACAO, COMPRA DE ENERGIA ELETRICA", {"1102", "2102", "3102", "1250", "1253", "2250"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Ticks stay in the dataset between cases, so all rows are unticked first.
        for (lista.First(); !lista.Eof(); lista.Next()) {
            lista.Edit();
            lista.FieldByName("Checar").AsBoolean(false);
            lista.Post();
        }
        for (const std::string& d : c.marcar)
            ASSERT_TRUE(Marcar(lista, d)) << d;
        const TCfopSelecao r = BuscaCFOP_Resultado(lista);
        EXPECT_EQ(r.Selecao, c.selecao);
        EXPECT_EQ(r.Tipo, c.tipo);
        EXPECT_EQ(r.TipoDetalhe, c.detalhe);
        EXPECT_EQ(r.Codigos, c.codigos);
    }
}

TEST_F(BuscaCFOP, OkSemMarcaFicaAbertoEComMarcaDevolveOsCodigos)
{
    TCfopSelecao s;
    // The handler must be registered before the dialog opens, because BuscaCFOP_Escolher returns
    // only after the dialog has closed.
    ModalTeste::Registrar<TFrmBuscaCFOP>([&](TFrmBuscaCFOP& f) {
        EXPECT_FALSE(f.cdsCfopList01.IsEmpty());
        ModalTeste::Clicar(*f.btnOk);
        // mrNone keeps the dialog open, so the same button can be clicked again once a row is
        // ticked.
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(gravador.Ultima().texto, "Não existe registro nessa consulta!");
        ASSERT_TRUE(Marcar(f.cdsCfopList01, "COMPRA PARA COMERCIALIZACAO"));
        ModalTeste::Clicar(*f.btnOk);
    });
    ASSERT_TRUE(BuscaCFOP_Escolher(nullptr, "2", s));
    EXPECT_EQ(s.Selecao, "'1102', '2102', '3102'");
    EXPECT_EQ(s.Tipo, "VÁRIOS");
    EXPECT_EQ(s.Codigos, (Lista{"1102", "2102", "3102"}));
    EXPECT_EQ(FrmBuscaCFOP, nullptr);  // destroyed after use

    // The codes bind as an IN list on the caller's column.
    core::TSqlParametros p;
    // One numbered parameter per code, in the order of the selection: index 1 holds 2102.
    EXPECT_EQ(BuscaCFOP_Condicao("p.Banco", s.Codigos, p), "p.Banco in (:CFOP0, :CFOP1, :CFOP2)");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1].second.AsString(), "2102");
}

} // namespace
