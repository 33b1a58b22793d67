#include "core/bibliotecaPesquisa.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaExcel.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>
#include <memory>

using namespace core;

namespace bibliotecaPesquisa_teste {

using Nomes = std::vector<std::string>;

enum { ccCodigo, ccNome };

// The colours of PROD01_COR by code or by the start of the name into pCores, the text bound.
bool Cores_Consultar(TIBCConnection& pBanco, TClientDataSet& pCores, int pChave, const std::string& pTexto)
{
    const bool codigo = pChave == ccCodigo;
    TIBCQuery q(pBanco);
    pCores.EmptyTable();
    if (!Sql_Abrir(q,
                   codigo ? "select COD_COR, NOME_COR from PROD01_COR where COD_COR = :T order by COD_COR"
                          : "select COD_COR, NOME_COR from PROD01_COR where NOME_COR starting with :T order by COD_COR",
                   {{"T", codigo ? TValor(StrToIntDef(pTexto, -1)) : TValor(pTexto)}}, true))
        return false;
    pCores.AcrescentarDe(q);
    pCores.First();
    return true;
}

// The dialog of the header's example: one colour chosen or, with pVarias, several ticked.
class TFrmBuscaCores : public TPesquisa {
public:
    TFrmBuscaCores(TComponent* dono, TIBCConnection& banco, bool pVarias)
        : TPesquisa(dono, {.Nome = "FrmBuscaCores", .Titulo = "Pesquisa de cores", .Largura = 460, .Altura = 400,
                           .AlturaPesquisa = 50, .Chaves = {{"Código", 6}, {"Nome", 30}}, .ChaveInicial = ccNome,
                           .Pesquisar = "&Pesquisar",
                           .Consulta = [this, &banco](int c, const std::string& t) {
                               return Cores_Consultar(banco, Cores, c, t);
                           },
                           .Colunas = {{"lk_Checar", "  ", 16}, {"COD_COR", "Código", 60}, {"NOME_COR", "Nome", 300}},
                           .Multiselecao = pVarias, .Faixa = true, .Navegador = true, .Ok = "&OK"})
    {
        Cores.CriarComCampos({{"Checar", ftBoolean}, {"lk_Checar", ftString, 1}, {"COD_COR", ftInteger},
                              {"NOME_COR", ftString, 40}});
        Cores.BeforePost = [](TDataSet& d) { Multiselecao_Marca(d); };
        AoConfirmar = [this] {
            Marcadas.clear();
            Lista.SemGrade([this](TDataSet& d) {
                for (d.First(); !d.Eof(); d.Next())
                    if (d.FieldByName("Checar").AsBoolean())
                        Marcadas.push_back(d.FieldByName("NOME_COR").AsString());
            });
            if (Marcadas.empty())
                NadaMarcado(cCaixaPadrao);
            return !Marcadas.empty();
        };
        OnShow = [this](TObject*) { AplicarMoldura(); };
    }
    ~TFrmBuscaCores() override { Cores.BeforePost = nullptr; }

    TClientDataSet Cores;
    TListaPesquisa Lista{*this, Cores};
    Nomes Marcadas;
};

std::string Atual(TFrmBuscaCores& f)
{
    return f.Cores.FieldByName("NOME_COR").AsString();
}

std::string Faixa(TPesquisa& f)
{
    return f.vMsgScreenDialogs->lbllMsgScreen->Caption();  // emptied when it closes
}

class Pesquisa : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        TIBCQuery q(banco->Conexao());
        for (const char* cor : {"(1, 'AZUL')", "(2, 'AZUL MARINHO')", "(3, 'VERDE')", "(4, 'AMARELO')"})
            ASSERT_TRUE(Sql_Executar(q, std::string("insert into PROD01_COR (COD_COR, NOME_COR) values ") + cor,
                                     false, true));
    }
    static void TearDownTestSuite() { banco.reset(); }

    std::unique_ptr<TFrmBuscaCores> Dialogo(bool varias)
    {
        return std::unique_ptr<TFrmBuscaCores>(new TFrmBuscaCores(nullptr, banco->Conexao(), varias));
    }

    ModalTeste::Escopo escopo;
    GravadorMensagens gravador;
    static inline std::unique_ptr<BancoDeTeste> banco;
};

TEST_F(Pesquisa, UmaLinhaPelaChaveTextoFaixaNavegadorEEnter)
{
    auto f = Dialogo(false);
    ModalTeste::Registrar<TFrmBuscaCores>([](TFrmBuscaCores& d) {
        EXPECT_EQ(d.cbxOpcoes->Text(), "Nome");
        d.edPesquisa->SetFocus();
        d.edPesquisa->Digitar("verde");
        EXPECT_EQ(d.edPesquisa->Text(), "VERDE") << "upper case";
        d.cbxOpcoes->ItemIndex(ccCodigo);
        d.cbxOpcoes->OnChange(d.cbxOpcoes);
        EXPECT_EQ(d.edPesquisa->Text(), "") << "a new key empties the text";
        EXPECT_EQ(d.edPesquisa->MaxLength(), 6);
        EXPECT_TRUE(d.edPesquisa->Focused());

        d.edPesquisa->Text("9");
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(Faixa(d), "Não foi possível encontrar informações para essa consulta!");
        EXPECT_TRUE(d.edPesquisa->Focused());
        d.edPesquisa->PressionarTecla('3', {}, '3');
        EXPECT_EQ(Faixa(d), "") << "typing closes the strip";

        d.cbxOpcoes->ItemIndex(ccNome);
        d.cbxOpcoes->OnChange(d.cbxOpcoes);
        EXPECT_EQ(d.edPesquisa->MaxLength(), 30);
        d.edPesquisa->Text("AZ");
        ModalTeste::Clicar(*d.btnPesquisar);
        EXPECT_EQ(d.Cores.RecordCount(), 2);
        EXPECT_TRUE(d.DBGrid1->Focused());
        ModalTeste::Clicar(*d.Navegador.btnUltimo);
        EXPECT_EQ(Atual(d), "AZUL MARINHO");
        ModalTeste::Clicar(*d.Navegador.btnPrimeiro);
        ModalTeste::Clicar(*d.Navegador.btnProximo);
        EXPECT_EQ(Atual(d), "AZUL MARINHO");
        d.DBGrid1->PressionarTecla(VK_RETURN, {}, '\r');
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(Atual(*f), "AZUL MARINHO");

    ModalTeste::Registrar<TFrmBuscaCores>([](TFrmBuscaCores& d) {
        d.edPesquisa->Text("X");
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        d.DBGrid1->OnDblClick(d.DBGrid1);  // an empty list chooses nothing
        ModalTeste::Clicar(*d.btnOk);
        EXPECT_TRUE(d.Visible());
        ModalTeste::Clicar(*d.btnCancelar);
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
}

TEST_F(Pesquisa, MarcasPeloEspacoDuploCliqueECaixaDeTodas)
{
    auto f = Dialogo(true);
    ModalTeste::Registrar<TFrmBuscaCores>([](TFrmBuscaCores& d) {
        ModalTeste::Clicar(*d.btnOk);
        EXPECT_TRUE(d.Visible()) << "nothing ticked: the dialog stays";
        d.edPesquisa->Text("A");
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        ASSERT_EQ(d.Cores.RecordCount(), 3);
        d.DBGrid1->PressionarTecla(' ', {}, ' ');
        EXPECT_EQ(d.Cores.FieldByName("lk_Checar").AsString(), "X");
        d.Cores.Last();
        d.DBGrid1->OnDblClick(d.DBGrid1);
        d.DBGrid1->OnDblClick(d.DBGrid1);  // the second click takes the tick off again
        EXPECT_EQ(d.Cores.FieldByName("lk_Checar").AsString(), "");

        d.cbMarcarTodas->Checked(true);
        EXPECT_EQ(Atual(d), "AMARELO") << "the row stays";
        d.Lista.SemGrade([](TDataSet& c) {
            for (c.First(); !c.Eof(); c.Next())
                EXPECT_TRUE(c.FieldByName("Checar").AsBoolean()) << c.FieldByName("NOME_COR").AsString();
        });
        d.DBGrid1->PressionarTecla(' ', {}, ' ');
        EXPECT_FALSE(d.cbMarcarTodas->Checked()) << "a tick taken off clears the box";
        d.Cores.First();
        ModalTeste::Clicar(*d.btnOk);
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->Marcadas, (Nomes{"AZUL", "AZUL MARINHO"}));
    EXPECT_EQ(gravador.Textos(), Nomes{"Nenhum registro foi selecionado!"});
}

TEST(PesquisaSelecao, MarcasSobrevivemANovaPesquisa)
{
    TClientDataSet lista, selecao;
    lista.CriarComCampos({{"Checar", ftBoolean}, {"lk_Checar", ftString, 1}, {"COD", ftString, 4},
                          {"NOME", ftString, 20}});
    selecao.CriarComCampos({{"Checar", ftBoolean}, {"COD", ftString, 4}, {"NOME", ftString, 20}});
    lista.BeforePost = [&](TDataSet& d) { Multiselecao_AntesDeGravar(d, selecao, "COD", {"COD", "NOME"}); };
    const auto listar = [&](std::initializer_list<const char*> codigos) {
        lista.EmptyTable();
        for (const char* c : codigos) {
            lista.Append();
            lista.FieldByName("COD").AsString(c);
            lista.FieldByName("NOME").AsString(std::string("N") + c);
            lista.Post();
        }
        lista.First();
    };
    const auto marcas = [&] {
        std::string r;
        for (lista.First(); !lista.Eof(); lista.Next())
            r += lista.FieldByName("lk_Checar").AsString() == "X" ? "X" : ".";
        return r;
    };

    listar({"01", "02", "03"});
    lista.RecNo(2);
    EXPECT_TRUE(Multiselecao_Alternar(lista));
    lista.RecNo(3);
    EXPECT_TRUE(Multiselecao_Alternar(lista));
    EXPECT_EQ(marcas(), ".XX");
    ASSERT_EQ(selecao.RecordCount(), 2);
    EXPECT_TRUE(selecao.Locate("COD", TValor("03")));
    EXPECT_EQ(selecao.FieldByName("NOME").AsString(), "N03") << "the fields asked for are copied";

    listar({"03", "04", "02"});
    EXPECT_EQ(marcas(), "X.X") << "a new search finds the ticks of the selection";
    lista.First();
    EXPECT_FALSE(Multiselecao_Alternar(lista));
    EXPECT_EQ(selecao.RecordCount(), 1) << "untick leaves the selection";
    Multiselecao_MarcarTodas(lista, true);
    EXPECT_EQ(marcas(), "XXX");
    EXPECT_EQ(selecao.RecordCount(), 3);
    lista.BeforePost = nullptr;
    lista.EmptyTable();
    EXPECT_FALSE(Multiselecao_Alternar(lista)) << "an empty list turns nothing";
    EXPECT_EQ(Multiselecao_NomeDetalhe("  SILVA, JOAO DA COSTA E ALMEIDA NETO  "), "SILVA  JOAO DA COSTA E ALMEIDA");
}

TEST(PesquisaPartes, SoAsPedidas)
{
    const struct {
        const char* caso;
        TPesquisaAjuste ajuste;
        bool pesquisa, chaves, botao, faixa, navegador, rodape, fechar;
    } casos[] = {
        {"grade só, sem moldura", {.Largura = 300, .Altura = 200, .Moldura = false, .Cancelar = ""},
         false, false, false, false, false, false, false},
        {"sem moldura, com cancelar", {.Largura = 300, .Altura = 200, .Moldura = false},
         false, false, false, false, false, true, false},
        {"moldura, texto sem chaves", {.Largura = 300, .Altura = 200, .AlturaPesquisa = 40, .Faixa = true},
         true, false, false, true, false, true, true},
        {"chaves do chamador, botão, navegador",
         {.Largura = 300, .Altura = 200, .BotaoFechar = false, .AlturaPesquisa = 40, .ChavesDoChamador = true,
          .Pesquisar = "&Pesquisar", .Navegador = true},
         true, true, true, false, true, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TPesquisa p(nullptr, c.ajuste);
        EXPECT_EQ(p.pnlPesquisa != nullptr, c.pesquisa);
        EXPECT_EQ(p.edPesquisa != nullptr, c.pesquisa);
        EXPECT_EQ(p.cbxOpcoes != nullptr, c.chaves);
        EXPECT_EQ(p.btnPesquisar != nullptr, c.botao);
        EXPECT_EQ(p.vMsgScreenDialogs != nullptr, c.faixa);
        EXPECT_EQ(p.Navegador.btnPrimeiro != nullptr, c.navegador);
        EXPECT_EQ(p.pnlBotoes != nullptr, c.rodape);
        EXPECT_EQ(p.btnClose != nullptr, c.fechar);
        EXPECT_EQ(p.Chave(), 0);
        EXPECT_FALSE(p.TemLinhas());
        if (p.Navegador.btnUltimo)
            p.Navegador.btnUltimo->OnClick(p.Navegador.btnUltimo);  // no list: nothing to move
    }
}

TEST_F(Pesquisa, ExportaTituloPeriodoEGradeSemMoverALinha)
{
    std::vector<std::string> abertos;
    TAplicacaoPlanilha::AbrirArquivo = [&](const std::string& a) { return abertos.push_back(a), true; };
    struct Fim {
        ~Fim() { TAplicacaoPlanilha::AbrirArquivo = nullptr; }
    } fim;
    auto f = Dialogo(false);
    f->edPesquisa->Text("A");
    f->ExecutarPesquisa();
    f->Cores.RecNo(2);
    const int linha = f->DBGrid1->Row();
    const struct {
        bool periodo;
        int titulos;
    } casos[] = {{false, 3}, {true, 4}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.periodo);
        ASSERT_TRUE(c.periodo ? f->ExportarExcel("Cores", std::pair{EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)})
                              : f->ExportarExcel("Cores"));
        TFolhaPlanilha& folha = Excel_Aplicacao()->ActiveSheet();
        EXPECT_EQ(folha.Cells(1, 1).Text(), "Cores");
        EXPECT_EQ(folha.Celula(2, 1) != nullptr, c.periodo);
        EXPECT_EQ(folha.Cells(c.titulos, 3).Text(), "NOME_COR");
        EXPECT_EQ(folha.Cells(c.titulos + 1, 3).Text(), "AZUL");
        EXPECT_EQ(folha.Cells(c.titulos + 3, 3).Text(), "AMARELO");
        EXPECT_EQ(f->DBGrid1->Row(), linha);
    }
    EXPECT_EQ(abertos.size(), 2u);
}

} // namespace bibliotecaPesquisa_teste
