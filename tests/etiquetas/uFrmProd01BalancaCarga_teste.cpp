#include "apoio/FonteDeTeste.h"
#include "apoio/LogsSqlDeTeste.h"
#include "core/bibliotecaPath.h"
#include "etiquetas/RegistroEtiquetas.h"
#include "etiquetas/uFrmProd01BalancaCarga.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uRegistro.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace etiquetas;
namespace fs = std::filesystem;

// Store 01 on 10.03.2026: products of articles 7, 8 and 9 with and without stock, store prices and promotions.
class BalancaCargaBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {
                 "insert into PROD01_ARTIGO (COD_ARTIGO, DESCR) values (7, 'PADARIA')",
                 "insert into PROD01_ARTIGO (COD_ARTIGO, DESCR) values (8, 'FRIOS')",
                 "insert into PROD01_ARTIGO (COD_ARTIGO, DESCR) values (9, 'OUTRO')",
                 "insert into PROD01 (CODPROD, DESCR, REFE, UN, COD_ARTIGO, VENDA, DTEC9) values "
                 "('00010', 'PÃO 1/2 KG 10%', 'R1', '0', 7, 20, '5')",
                 // The product's promotion runs, but so does the store's: the store's is shown.
                 "insert into PROD01 (CODPROD, DESCR, UN, COD_ARTIGO, VENDA, PROMOCAO, INIPROM, FIMPROM, DTEC9) "
                 "values ('00011', 'QUEIJO', '2', 7, 30, 25, '2026-03-01', '2026-03-31', '0')",
                 "insert into PROD01_LOJAPRECO (CODPROD, LOJA, VENDA, PROMOCAO, PROMOCAOINI, PROMOCAOFIM) values "
                 "('00011', '01', 0, 22, '2026-03-05', '2026-03-20')",
                 // The store's own price; its promotion has ended.
                 "insert into PROD01 (CODPROD, DESCR, UN, COD_ARTIGO, VENDA, DTEC9) values "
                 "('00012', 'SALAME', '0', 8, 35, 'abc')",
                 "insert into PROD01_LOJAPRECO (CODPROD, LOJA, VENDA, PROMOCAO, PROMOCAOINI, PROMOCAOFIM) values "
                 "('00012', '01', 40, 33, '2026-02-01', '2026-02-28')",
                 "insert into PROD01_LOJAPRECO (CODPROD, LOJA, VENDA) values ('00012', '02', 99)",
                 "insert into PROD01 (CODPROD, DESCR, UN, COD_ARTIGO, VENDA) values ('0012A', 'LETRA', '0', 7, 1)",
                 "insert into PROD01 (CODPROD, DESCR, UN, COD_ARTIGO, VENDA) values ('00013', 'SEM ESTOQUE', '0', 7, 1)",
                 "insert into PROD01 (CODPROD, DESCR, UN, COD_ARTIGO, VENDA) values ('00014', 'CAIXA', '1', 7, 1)",
                 "insert into PROD01 (CODPROD, DESCR, UN, COD_ARTIGO, VENDA) values ('00015', 'OUTRO', '0', 9, 1)",
             })
            mestre->Escrever(sql);
        for (const char* c : {"00010", "00011", "00012", "0012A", "00014", "00015"})
            mestre->Escrever(std::string("insert into QTDA01 (CODPROD, NUMERO) values ('") + c + "', '001')");
        mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO) values ('00013', '002')");
        BalancaCarga_ListaCriar(lista);
    }

    int Pesquisar(const std::vector<int>& pArtigos)
    {
        return BalancaCarga_Pesquisar(shell::DmMasterFireDAC->ConexaoPrincipal, pArtigos, "01",
                                      EncodeDate(2026, 3, 10), lista);
    }

    std::vector<std::string> Linhas()
    {
        std::vector<std::string> r;
        for (lista.First(); !lista.Eof(); lista.Next()) {
            std::string l;
            for (const char* c : {"CodProd", "Descr", "Un", "lkUn", "Venda", "TemPromocao", "Promocao", "IniProm",
                                  "FimProm", "DTec9"})
                l += std::string(l.empty() ? "" : "|") + lista.FieldByName(c).AsString();
            r.push_back(l);
        }
        return r;
    }

    TClientDataSet lista;
};

TEST_F(BalancaCargaBanco, ListaOsProdutosDosArtigosComEstoqueEPrecoDaLoja)
{
    EXPECT_EQ(Pesquisar({7, 8}), 4);
    EXPECT_EQ(Linhas(), (std::vector<std::string>{
                            "0012A|LETRA|0|UN|1|N|0|||",
                            "00010|PÃO 1/2 KG 10%|0|UN|20|N|0|||5",
                            "00011|QUEIJO|2|UN|30|S|22|05/03/2026|20/03/2026|0",
                            "00012|SALAME|0|UN|40|N|0|||abc",
                        }));
    EXPECT_EQ(Pesquisar({9}), 1);
    EXPECT_EQ(Pesquisar({}), 0) << "no article, no query";
    EXPECT_TRUE(lista.IsEmpty());
}

TEST_F(BalancaCargaBanco, ArtigoEntraNaConsultaComoParametro)
{
    core::TSqlParametros p;
    const std::string sql = BalancaCarga_Sql({7, 12}, "01", EncodeDate(2026, 3, 10), p);
    EXPECT_NE(sql.find("pr.Cod_Artigo in (:ARTIGO0, :ARTIGO1)"), std::string::npos) << sql;
    EXPECT_EQ(sql.find("12"), std::string::npos);
}

TEST_F(BalancaCargaBanco, ItensDaCargaPulamCodigoComLetraELevamOPrecoNormal)
{
    Pesquisar({7, 8});
    TACBrCargaBal bal;
    bal.Produtos.New().Codigo = 777;  // what an earlier load left is emptied first
    std::vector<std::string> preparando;
    BalancaCarga_PreencherProdutos(lista, bal, [&](int n, int total) {
        preparando.push_back(std::to_string(n) + "/" + std::to_string(total));
    });
    EXPECT_EQ(preparando, (std::vector<std::string>{"1/4", "2/4", "3/4", "4/4"}));
    ASSERT_EQ(bal.Produtos.Count(), 3);
    const struct {
        int codigo;
        const char* descricao;
        TACBrCargaBalTipoVenda tipo;
        int64_t venda;
        int validade;
    } esperados[] = {{10, "PÃO 12 KG 10", tpvPeso, 20, 5}, {11, "QUEIJO", tpvUnidade, 30, 0},
                     {12, "SALAME", tpvPeso, 40, 0}};
    for (int i = 0; i < 3; ++i) {
        const TACBrCargaBalItem& it = bal.Produtos[i];
        SCOPED_TRACE(it.Codigo);
        EXPECT_EQ(it.Codigo, esperados[i].codigo);
        EXPECT_EQ(it.Descricao, esperados[i].descricao);
        EXPECT_EQ(it.Tipo, esperados[i].tipo);
        EXPECT_EQ(it.ValorVenda, Currency(int(esperados[i].venda)));
        EXPECT_EQ(it.Validade, esperados[i].validade);
        EXPECT_EQ(it.TipoValidade, tpvDias);
        EXPECT_EQ(it.ModeloEtiqueta, 1);
        EXPECT_EQ(it.Setor.Codigo, 1);
        EXPECT_EQ(it.Setor.Descricao, "GERAL");
        EXPECT_EQ(it.Nutricional.PartDecimal, tpPara12);
    }
}

TEST_F(BalancaCargaBanco, GerarRecusaOModeloPadraoEGravaOMgv7)
{
    Pesquisar({7, 8});
    const std::string pasta = Temporaria() + "/Carga";
    TACBrCargaBal bal;
    const std::string erro = BalancaCarga_Gerar(lista, modToledoMGV5, pasta, bal);
    EXPECT_NE(erro.find("\"modToledoMGV5\""), std::string::npos) << erro;
    EXPECT_FALSE(fs::exists(pasta));
    EXPECT_EQ(bal.Produtos.Count(), 3) << "the component keeps what was added";

    EXPECT_EQ(BalancaCarga_Gerar(lista, modToledoMGV7, pasta, bal), "");
    EXPECT_EQ(LerArquivoDeTeste(fs::path(pasta) / "ITENSMGV.TXT"),
              LerArquivoDeTeste(fs::path(Teste_PastaDoFonte()) / "tests/etiquetas/dados/balanca/ITENSMGV.TXT"));
}

TEST(BalancaCargaDescricao, TiraPorcentoEBarra)
{
    EXPECT_EQ(BalancaCarga_Descricao("PÃO 1/2 KG 10%"), "PÃO 12 KG 10");
    EXPECT_EQ(BalancaCarga_Descricao("%/%/"), "");
    EXPECT_EQ(BalancaCarga_Descricao("ÇA@"), "ÇA@");
}

TEST_F(BalancaCargaBanco, TelaAbreNoModeloPadraoPesquisaEGera)
{
    shell::vCfg_LOJA = "01";
    shell::vDataHoje = EncodeDate(2026, 3, 10);
    std::unique_ptr<TFrmProd01BalancaCarga> f(NovoForm<TFrmProd01BalancaCarga>(nullptr));
    ASSERT_EQ(f->cbxModelo->Items().Count(), cCargaBalModelos);
    for (int m = 0; m < cCargaBalModelos; ++m)
        EXPECT_EQ(f->cbxModelo->Items()[m], CargaBal_NomeModelo(m));
    EXPECT_EQ(f->cbxModelo->ItemIndex(), int(modToledoMGV5));
    std::string pasta;
    core::PastaDoSistema(3, "", pasta);
    EXPECT_EQ(f->edtDiretorio->Text(), pasta);
    EXPECT_TRUE(fs::is_directory(CaminhoReal(pasta)));

    f->btnPesquisarClick();
    EXPECT_EQ(gravador.Ultima().texto, "Selecione um ou mais \"Artigos\"!");
    f->btnGerarArquivoClick();
    EXPECT_EQ(gravador.Ultima().texto, "Selecione uma lista de produtos\r\npara gerar um arquivo para a balança!");

    const TBalancaCargaArtigosEscolher antes = BalancaCarga_ArtigosEscolher;
    BalancaCarga_ArtigosEscolher = [](TForm*, cadastros::TProd01MarcaSelecao& s) {
        s = {"COD_ARTIGO in (7, 9)", "VÁRIOS", "PADARIA, OUTRO", "7, 9", {7, 9}};
        return true;
    };
    f->btnProd01_ArtigoClick();
    BalancaCarga_ArtigosEscolher = [](TForm*, cadastros::TProd01MarcaSelecao&) { return false; };
    f->btnProd01_ArtigoClick();  // a cancelled picker leaves the filter
    BalancaCarga_ArtigosEscolher = antes;
    EXPECT_EQ(f->LblProd01_Artigo->Caption(), "VÁRIOS");
    EXPECT_EQ(f->LblProd01_ArtigoDetalhe->Caption(), "PADARIA, OUTRO");
    f->btnPesquisarClick();
    EXPECT_EQ(f->cdsProdList.RecordCount(), 4);

    f->btnGerarArquivoClick();
    ASSERT_FALSE(gravador.CaixasSistema().empty());
    EXPECT_EQ(gravador.CaixasSistema().back().texto.rfind("Ocorreu o seguinte erro:\r\nO modelo de balança \"modToledoMGV5\"", 0),
              0u)
        << gravador.CaixasSistema().back().texto;
    EXPECT_FALSE(fs::exists(fs::path(CaminhoReal(pasta)) / "ITENSMGV.TXT"));
    f->cbxModelo->ItemIndex(modToledoMGV7);
    f->btnGerarArquivoClick();
    EXPECT_EQ(gravador.Ultima().texto, "Arquivo gerado com sucesso!");
    EXPECT_TRUE(fs::exists(fs::path(CaminhoReal(pasta)) / "ITENSMGV.TXT"));

    f->btnLimpaFiltroClick();
    EXPECT_EQ(f->LblProd01_Artigos->Caption(), "");
    f->btnPesquisarClick();
    EXPECT_EQ(gravador.Ultima().texto, "Selecione um ou mais \"Artigos\"!");
}

TEST_F(BalancaCargaBanco, MenuAbreATelaESoRecebeFalso)
{
    ModalTeste::Escopo escopo;
    Registrar();
    bool mostrou = false;
    ModalTeste::Registrar<TFrmProd01BalancaCarga>([&](TFrmProd01BalancaCarga& f) {
        mostrou = true;
        EXPECT_EQ(f.Caption(), "Carga Balança");
        f.btnSair->Click();
    });
    EXPECT_FALSE(TFrmProd01BalancaCarga::Abrir(nullptr));
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(FrmProd01BalancaCarga, nullptr);
}

} // namespace
