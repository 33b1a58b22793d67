#include "FiltrosDeTeste.h"
#include "relatorios/uFrmBuscaProd01_Artigo.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>
#include <map>

namespace uFrmBuscaProd01_Artigo_teste {

using namespace relatorios;

// Articles 3 BOLSAS, 7 CALÇADOS, 12 "CAMISARIA, MODA" and 20 CAMA E MESA.
class BuscaProd01Artigo : public ComFiltros {
protected:
    void SetUp() override
    {
        ComFiltros::SetUp();
        FrmBuscaProd01_Artigo = NovoForm<TFrmBuscaProd01_Artigo>(nullptr);
    }
    void TearDown() override
    {
        delete FrmBuscaProd01_Artigo;
        ComFiltros::TearDown();
    }
    static std::vector<int> Codigos(TDataSet& ds)
    {
        std::vector<int> r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("COD_ARTIGO").AsInteger());
        ds.First();
        return r;
    }
    static void Buscar(TFrmBuscaProd01_Artigo& f, int chave, const std::string& texto)
    {
        f.cbxOpcoes->ItemIndex(chave);
        f.edPesquisa->Text(texto);
        f.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
    }
    static void Marcar(TFrmBuscaProd01_Artigo& f, int codigo)
    {
        ASSERT_TRUE(f.CdsProd01_Artigo.Locate("COD_ARTIGO", TValor(codigo)));
        f.DBGrid1->PressionarTecla(' ', {}, ' ');
    }
    static std::string Faixa(TFrmBuscaProd01_Artigo& f)
    {
        return f.vMsgScreenDialogs->pnlMsgScreen->Visible() ? f.vMsgScreenDialogs->lbllMsgScreen->Caption() : "";
    }
};

TEST_F(BuscaProd01Artigo, ResultadoDeNenhumUmOuVariosNaOrdemDaMarcacao)
{
    const struct { std::vector<int> marcados; const char* selecao; const char* tipo; const char* detalhe;
                   const char* lista; } casos[] = {
        {{}, "", "", "", ""},
        {{7}, "COD_ARTIGO = (7)", "007 CALÇADOS", "CALÇADOS", "7"},
        {{12, 7, 3}, "COD_ARTIGO in (12, 7, 3)", "VÁRIOS", "CAMISARIA  MODA, CALÇADOS, BOLSAS", "12, 7, 3"},
    };
    const std::map<int, const char*> nomes = {{3, "BOLSAS"}, {7, "CALÇADOS"}, {12, "CAMISARIA, MODA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.selecao);
        TClientDataSet sel;
        sel.CriarComCampos({{"Checar", ftBoolean}, {"COD_ARTIGO", ftInteger}, {"DESCR", ftString, 30}});
        for (int codigo : c.marcados) {
            sel.Append();
            sel.FieldByName("Checar").AsBoolean(true);
            sel.FieldByName("COD_ARTIGO").AsInteger(codigo);
            sel.FieldByName("DESCR").AsString(nomes.at(codigo));
            sel.Post();
        }
        const TProd01ArtigoSelecao r = BuscaProd01Artigo_Resultado(sel);
        EXPECT_EQ(r.Selecao, c.selecao);
        EXPECT_EQ(r.Tipo, c.tipo);
        EXPECT_EQ(r.TipoDetalhe, c.detalhe);
        EXPECT_EQ(r.TipoCodList, c.lista);
        EXPECT_EQ(r.Codigos, c.marcados);
    }
}

TEST_F(BuscaProd01Artigo, SelecaoAtravessaBuscasNaOrdemDaMarcacao)
{
    ModalTeste::Registrar<TFrmBuscaProd01_Artigo>([](TFrmBuscaProd01_Artigo& f) {
        EXPECT_EQ(f.cbxOpcoes->Text(), "Nome artigo");
        EXPECT_TRUE(f.CdsProd01_Artigo.IsEmpty());
        Buscar(f, 1, "CA");
        EXPECT_EQ(Codigos(f.CdsProd01_Artigo), (std::vector<int>{7, 20, 12}));
        Marcar(f, 12);
        Marcar(f, 7);
        Buscar(f, 1, "BOL");
        Marcar(f, 3);
        Buscar(f, 1, "CA");
        EXPECT_TRUE(f.CdsProd01_Artigo.Locate("COD_ARTIGO", TValor(7)));
        EXPECT_EQ(f.CdsProd01_Artigo.FieldByName("lk_Checar").AsString(), "X") << "the tick comes back";
        // The edit emptied by a key: the grid shows the ticked articles.
        f.edPesquisa->Text("B");
        f.edPesquisa->PressionarTecla(VK_BACK, {}, '\b');
        EXPECT_EQ(f.edPesquisa->Text(), "");
        EXPECT_EQ(Codigos(f.CdsProd01_Artigo), (std::vector<int>{12, 7, 3}));
        // A code that is no number finds nothing: the strip says so and the grid stays.
        Buscar(f, 0, "X");
        EXPECT_EQ(Faixa(f), "Não foi possível encontrar informações para essa consulta!");
        EXPECT_EQ(Codigos(f.CdsProd01_Artigo), (std::vector<int>{12, 7, 3}));
        Buscar(f, 0, "20");
        EXPECT_EQ(Faixa(f), "");
        Marcar(f, 20);
        Marcar(f, 20);  // unticked again: out of the selection
        ModalTeste::Clicar(*f.btnOk);
    });
    ASSERT_EQ(FrmBuscaProd01_Artigo->ShowModal(), mrOk);
    TFrmBuscaProd01_Artigo& f = *FrmBuscaProd01_Artigo;
    EXPECT_EQ(f.getEscreveSelecao(), "COD_ARTIGO in (12, 7, 3)");
    EXPECT_EQ(f.getTipo(), "VÁRIOS");
    EXPECT_EQ(f.getTipoCodList(), "12, 7, 3");
    EXPECT_EQ(f.getTipoDetalhe(), "CAMISARIA  MODA, CALÇADOS, BOLSAS");
    EXPECT_TRUE(gravador.Caixas().empty());

    core::TSqlParametros p;
    const std::string condicao = BuscaProd01Artigo_Condicao("pa.Cod_Artigo", f.getCodigos(), p);
    TIBCQuery q(shell::DMMaster->IBServer);
    ASSERT_TRUE(core::Sql_Abrir(q, "select count(*) from PROD01_ARTIGO pa where " + condicao, p));
    EXPECT_EQ(q.Fields(0).AsInteger(), 3);
}

TEST_F(BuscaProd01Artigo, OkRecusadoSemSelecaoECancelarNumNovo)
{
    ModalTeste::Registrar<TFrmBuscaProd01_Artigo>([this](TFrmBuscaProd01_Artigo& f) {
        ModalTeste::Clicar(*f.btnOk);  // nothing listed, nothing chosen
        Buscar(f, 1, "CA");
        ModalTeste::Clicar(*f.btnOk);  // listed, none ticked
        ASSERT_EQ(gravador.Textos(), (std::vector<std::string>{"Não existe informação para ser seleciona",
                                                                "Nenhum registro foi selecionado!"}));
        EXPECT_EQ(gravador.Caixas()[0].largura, 350);
        EXPECT_TRUE(f.DBGrid1->Focused()) << "the focus on the grid to tick";
        Marcar(f, 7);
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(FrmBuscaProd01_Artigo->ShowModal(), mrCancel);
    EXPECT_EQ(FrmBuscaProd01_Artigo->getEscreveSelecao(), "");
    EXPECT_EQ(FrmBuscaProd01_Artigo->getTipo(), "");
    EXPECT_TRUE(FrmBuscaProd01_Artigo->getCodigos().empty());
}

} // namespace uFrmBuscaProd01_Artigo_teste
