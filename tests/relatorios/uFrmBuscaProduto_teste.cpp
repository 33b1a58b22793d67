#include "FiltrosDeTeste.h"
#include "relatorios/uFrmBuscaProduto.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>

namespace uFrmBuscaProduto_teste {

using namespace relatorios;
using Lista = std::vector<std::string>;

// Products 00012 CAMISA POLO (barcodes of two grades), 00040 CALÇA JEANS (an empty barcode and the related barcode
// CX40 in DEVI01) and 00077 SAPATO 100% COURO.
class BuscaProduto : public ComFiltros {
protected:
    void SetUp() override
    {
        ComFiltros::SetUp();
        FrmBuscaProduto = NovoForm<TFrmBuscaProduto>(nullptr);
    }
    void TearDown() override
    {
        delete FrmBuscaProduto;
        ComFiltros::TearDown();
    }
    static Lista Codigos(TDataSet& ds)
    {
        Lista r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("CODPROD").AsString());
        ds.First();
        return r;
    }
    static void Buscar(TFrmBuscaProduto& f, TBuscaProdutoChave chave, const std::string& texto)
    {
        f.cbxOpcoes->ItemIndex(chave);
        f.MudarChave();
        f.edPesquisa->Text(texto);
        f.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
    }
};

TEST_F(BuscaProduto, ChavesComTextoLigadoECodigoDeBarras)
{
    ModalTeste::Registrar<TFrmBuscaProduto>([](TFrmBuscaProduto& f) {
        EXPECT_TRUE(f.cdsProduto.IsEmpty()) << "the list starts empty";
        EXPECT_EQ(f.cbxOpcoes->Text(), "Descrição");
        const struct { TBuscaProdutoChave chave; const char* texto; Lista codigos; const char* edit; } casos[] = {
            {bpDescricao, "CA", {"00040", "00012"}, "CA"},
            {bpCodigo, "12", {"00012"}, "12"},
            {bpReferencia, "C", {"00040", "00012"}, "C"},
            {bpReferencia, "SC_", {"00077"}, "SC_"},  // "_" and "%" match themselves only
            {bpReferencia, "S_", {}, "S_"},
            {bpAproximada, "100%", {"00077"}, "100%"},
            {bpAproximada, "O'", {}, "O'"},
            {bpFornecedor, "BETA", {"00077"}, "BETA"},
            {bpGrupo, "CAMI", {"00012"}, "CAMI"},
            // A grade's barcode, then a related barcode; neither, or none typed, lists nothing.
            {bpCodBarra, "7890000000029", {"00012"}, "00012"},
            {bpCodBarra, "CX40", {"00040"}, "00040"},
            {bpCodBarra, "999", {}, "999"},
            {bpCodBarra, "", {}, ""},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.texto);
            Buscar(f, c.chave, c.texto);
            EXPECT_EQ(Codigos(f.cdsProduto), c.codigos);
            EXPECT_EQ(f.edPesquisa->Text(), c.edit);
        }
        Buscar(f, bpCodigo, "12");
        EXPECT_DOUBLE_EQ(f.cdsProduto.FieldByName("ESTOQUE").AsFloat(), 7.5) << "the stock of both grades";
        EXPECT_EQ(f.cdsProduto.FieldByName("TITULO").AsString(), "CAMISAS");
        ModalTeste::Clicar(*f.btnCancelar);
    });
    FrmBuscaProduto->ShowModal();
    EXPECT_EQ(FrmBuscaProduto->getEscreveSelecao(), "");
    EXPECT_EQ(FrmBuscaProduto->getTipo(), "");
}

TEST_F(BuscaProduto, MarcadosNaOrdemDaListaEOkFechando)
{
    const struct { std::vector<int> linhas; const char* selecao; const char* tipo; Lista codigos; } casos[] = {
        {{}, "", "", {}},
        {{2}, " CODPROD = '00012'", "CAMISA POLO", {"00012"}},
        {{3, 1}, " CODPROD = '00040' or CODPROD = '00077'", "VÁRIOS", {"00040", "00077"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.selecao);
        ModalTeste::Registrar<TFrmBuscaProduto>([&](TFrmBuscaProduto& f) {
            Buscar(f, bpDescricao, "");
            ASSERT_EQ(Codigos(f.cdsProduto), (Lista{"00040", "00012", "00077"}));
            f.cdsProduto.RecNo(1);
            f.DBGrid1->PressionarTecla(' ', {}, ' ');
            Buscar(f, bpDescricao, "");  // a new search loses the ticks
            EXPECT_FALSE(f.cdsProduto.FieldByName("Checar").AsBoolean());
            for (int l : c.linhas) {
                f.cdsProduto.RecNo(l);
                f.DBGrid1->PressionarTecla(' ', {}, ' ');
            }
            f.cdsProduto.RecNo(2);
            ModalTeste::Clicar(*f.btnOk);
            EXPECT_EQ(f.cdsProduto.RecNo(), 2) << "the current row stays";
        });
        EXPECT_EQ(FrmBuscaProduto->ShowModal(), mrCancel);
        EXPECT_EQ(FrmBuscaProduto->getEscreveSelecao(), c.selecao);
        EXPECT_EQ(FrmBuscaProduto->getTipo(), c.tipo);
        EXPECT_EQ(FrmBuscaProduto->getCodigos(), c.codigos);
    }
    core::TSqlParametros p;
    EXPECT_EQ(BuscaProduto_Condicao("m.CodProd", {"00040", "00077"}, p), "m.CodProd in (:PRODUTO0, :PRODUTO1)");
}

} // namespace uFrmBuscaProduto_teste
