// The product multi-selection: the code column, the search parameter of each option, the search over the test
// database (barcodes of QTDA01 and DEVI01, an unknown one) and the ticked keys handed back.
#include "fiscal/uFrmBuscaProdutoCodprodNumero.h"
#include "core/bibliotecaPesquisa.h"
#include "fiscal/EcfComBancoDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uDMMaster.h"
#include <gtest/gtest.h>

namespace uFrmBuscaProdutoCodprodNumero_teste {

using namespace fiscal;

TEST(BuscaProduto, CodigoEParametroDaPesquisa)
{
    EXPECT_EQ(BuscaProduto_Codigo("00057", "002"), "00000000057002");
    // Never cut: a longer pair keeps every character.
    EXPECT_EQ(BuscaProduto_Codigo("123456789", "123456"), "123456789123456");
    const struct {
        int opcao;
        const char *texto, *parametro;
    } casos[] = {
        {bpoCodigo, "57", "00057"},                      // an exact code, zeros in front
        {bpoCodigo, "123", "00123"},
        {bpoDescricao, "CANETA", "CANETA%"},             // shorter than the column: a prefix
        {bpoAproximada, "AZUL", "%AZUL%"},
        {bpoReferencia, "REF-123456789AB", "REF-123456789AB"},  // fills the column: the text itself
        {bpoReferencia, "10%_A", "10\\%\\_A%"},          // typed wildcards match themselves
        {bpoFornecedor, "ACME", "ACME%"},
        {bpoGrupo, "PAPEL", "PAPEL%"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(BuscaProduto_Parametro(c.opcao, BuscaProduto_Coluna(c.opcao), c.texto), c.parametro);
    }
    EXPECT_EQ(BuscaProduto_Tamanho(bpoCodigo), 5);
    EXPECT_EQ(BuscaProduto_Tamanho(bpoCodBarra), 13);
    EXPECT_EQ(BuscaProduto_Coluna(bpoCodBarra), "codbarra");
}

// Two variants of a pen (one barcode in QTDA01, an extra one in DEVI01) and a notebook.
class BuscaProdutoBanco : public EcfComBanco {
protected:
    void SetUp() override
    {
        EcfComBanco::SetUp();
        mestre->Escrever("insert into GRUP01 (GRUPO, TITULO) values ('001', 'PAPELARIA')");
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR, REFE, GRUPO) values ('00057', 'CANETA AZUL', 'CA1', '001')");
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR, REFE) values ('00058', 'CADERNO', 'CD1')");
        mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00057', '001', '7891', 3)");
        mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00057', '002', '', -2.5)");
        mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00058', '001', '7899', 1)");
        mestre->Escrever("insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00058', '000001', '5550')");
        BuscaProduto_CriarLista(lista);
    }
    std::vector<std::string> Codigos()
    {
        std::vector<std::string> r;
        for (lista.First(); !lista.Eof(); lista.Next())
            r.push_back(lista.FieldByName("Codigo").AsString());
        return r;
    }
    bool Pesquisar(int pOpcao, std::string& pTexto)
    {
        return BuscaProduto_Pesquisar(shell::DMMaster->IBServer, TFrmBuscaProdutoCodprodNumero(nullptr).vQry_Inicial,
                                      pOpcao, pTexto, lista);
    }
    TClientDataSet lista;
};

TEST_F(BuscaProdutoBanco, PesquisaPorOpcaoECodigoDeBarras)
{
    using V = std::vector<std::string>;
    const struct {
        int opcao;
        const char *texto, *textoDepois;
        V codigos;
    } casos[] = {
        {bpoCodigo, "57", "57", {"00000000057001", "00000000057002"}},
        {bpoDescricao, "CA", "CA", {"00000000058001", "00000000057001", "00000000057002"}},
        {bpoAproximada, "AZ", "AZ", {"00000000057001", "00000000057002"}},
        {bpoGrupo, "PAPEL", "PAPEL", {"00000000057001", "00000000057002"}},
        // A barcode becomes a search by its product's code, shown in the text.
        {bpoCodBarra, "7899", "00058", {"00000000058001"}},
        {bpoCodBarra, "5550", "00058", {"00000000058001"}},
        // Found nowhere: an empty list, not a query on a column the list does not have.
        {bpoCodBarra, "0000", "0000", {}},
        {bpoCodigo, "FLAG1", "FLAG1", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string texto = c.texto;
        ASSERT_TRUE(Pesquisar(c.opcao, texto));
        EXPECT_EQ(texto, c.textoDepois);
        EXPECT_EQ(Codigos(), c.codigos);
    }
    std::string texto = "57";
    Pesquisar(bpoCodigo, texto);
    lista.First();
    EXPECT_FALSE(lista.FieldByName("Checar").AsBoolean());
    EXPECT_DOUBLE_EQ(lista.FieldByName("ESTOQUE").AsFloat(), 3);
}

TEST_F(BuscaProdutoBanco, MarcadosDaoChavesEDescricao)
{
    std::string texto = "CA";
    Pesquisar(bpoDescricao, texto);  // 00058/001, 00057/001, 00057/002
    EXPECT_TRUE(BuscaProduto_Resultado(lista).Chaves.empty());
    EXPECT_EQ(BuscaProduto_Resultado(lista).Tipo, "");
    lista.RecNo(3);
    core::Multiselecao_Alternar(lista);
    TBuscaProdutoSelecao um = BuscaProduto_Resultado(lista);
    EXPECT_EQ(um.Chaves, (TProdutosVariantes{{"00057", "002"}}));
    EXPECT_EQ(um.Tipo, "CANETA AZUL");
    EXPECT_EQ(lista.RecNo(), 3);
    lista.RecNo(1);
    core::Multiselecao_Alternar(lista);
    TBuscaProdutoSelecao dois = BuscaProduto_Resultado(lista);
    EXPECT_EQ(dois.Chaves, (TProdutosVariantes{{"00058", "001"}, {"00057", "002"}}));
    EXPECT_EQ(dois.Tipo, "VÁRIOS");
    // a row without a product takes no tick
    lista.Append();
    lista.FieldByName("CODPROD").AsString("  ");
    lista.Post();
    EXPECT_FALSE(core::Multiselecao_Alternar(lista));
    EXPECT_EQ(lista.FieldByName("lk_Checar").AsString(), "");
    EXPECT_EQ(BuscaProduto_Resultado(lista).Chaves.size(), 2u);
}

TEST_F(BuscaProdutoBanco, DialogoAbreVazioEDevolveOsMarcados)
{
    ModalTeste::Escopo modal;
    ModalTeste::Registrar<TFrmBuscaProdutoCodprodNumero>([](TFrmBuscaProdutoCodprodNumero& f) {
        EXPECT_EQ(f.Caption(), "Selecão de Vários Produtos");
        EXPECT_TRUE(f.CdsProdutos.IsEmpty());
        EXPECT_EQ(f.cbxOpcoes->ItemIndex(), bpoDescricao);
        EXPECT_EQ(f.edPesquisa->Text(), "");
        // The menu's callers wrap the base query.
        EXPECT_EQ(f.vQry_Inicial.rfind(" select * from( ", 0), 0u);
        f.cbxOpcoes->ItemIndex(bpoCodigo);
        f.edPesquisa->Text("57");
        f.Pesquisar();
        ASSERT_EQ(f.CdsProdutos.RecordCount(), 2);
        f.CdsProdutos.First();
        core::Multiselecao_Alternar(f.CdsProdutos);
        f.btnOk->Click();
    });
    TProdutosVariantes selecao;
    std::string tipo;
    EXPECT_TRUE(BuscaProdutoCodprodNumero_Escolher(nullptr, true, selecao, tipo));
    EXPECT_EQ(selecao, (TProdutosVariantes{{"00057", "001"}}));
    EXPECT_EQ(tipo, "CANETA AZUL");
    EXPECT_EQ(FrmBuscaProdutoCodprodNumero, nullptr);
}

// The grid's keys on the shown dialog: Space ticks and unticks a product, a row without a product takes no tick
// whatever the key, and Ctrl+Delete takes nothing out of the list.
TEST_F(BuscaProdutoBanco, TeclasDaGradeNoDialogo)
{
    ModalTeste::Escopo modal;
    ModalTeste::Registrar<TFrmBuscaProdutoCodprodNumero>([](TFrmBuscaProdutoCodprodNumero& f) {
        f.cbxOpcoes->ItemIndex(bpoCodigo);
        f.edPesquisa->Text("57");
        f.Pesquisar();
        ASSERT_EQ(f.CdsProdutos.RecordCount(), 2);
        // A row whose product is blank, as an outer select may give.
        f.CdsProdutos.Append();
        f.CdsProdutos.FieldByName("CODPROD").AsString("");
        f.CdsProdutos.FieldByName("NUMERO").AsString("001");
        f.CdsProdutos.Post();
        TDBGrid* g = f.DBGrid1;
        g->SetFocus();
        const auto marcado = [&f] { return f.CdsProdutos.FieldByName("Checar").AsBoolean(); };
        f.CdsProdutos.RecNo(3);
        g->PressionarTecla(VK_SPACE, {}, u' ');
        EXPECT_FALSE(marcado());
        EXPECT_EQ(f.CdsProdutos.FieldByName("lk_Checar").AsString(), "");
        g->OnDblClick(g);
        EXPECT_FALSE(marcado());
        f.CdsProdutos.RecNo(1);
        g->PressionarTecla(VK_SPACE, {}, u' ');
        EXPECT_TRUE(marcado());
        EXPECT_EQ(f.CdsProdutos.FieldByName("lk_Checar").AsString(), "X");
        for (int linha : {1, 3}) {
            f.CdsProdutos.RecNo(linha);
            g->PressionarTecla(VK_DELETE, TShiftState{ssCtrl});
            EXPECT_EQ(f.CdsProdutos.RecordCount(), 3) << linha;
        }
        f.CdsProdutos.RecNo(1);
        EXPECT_TRUE(marcado());
        f.btnOk->Click();
    });
    TProdutosVariantes selecao;
    std::string tipo;
    EXPECT_TRUE(BuscaProdutoCodprodNumero_Escolher(nullptr, true, selecao, tipo));
    EXPECT_EQ(selecao, (TProdutosVariantes{{"00057", "001"}}));
    EXPECT_EQ(tipo, "CANETA AZUL");
}

} // namespace uFrmBuscaProdutoCodprodNumero_teste
