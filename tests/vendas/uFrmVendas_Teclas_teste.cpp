// The sales screen's keys: the operator and his goods-check tag in one field, the order recall field and the
// function keys, typed into the real screen.
#include "CupomEntradaDeTeste.h"
#include "TelaDeVendasDeTeste.h"
#include "cadastros/uPesquisaEncomendas.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "fiscal/EcfDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmSenhaNivel2.h"
#include "shell/uParametros.h"
#include "vendas/uFrmVendas_Conf.h"
#include "vendas/uVendasOperador.h"
#include <QColor>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>

using namespace vendas;

namespace {

TEST(OperadorEPlaca, UmSoTextoSeparadoEmPlacaEOperador)
{
    const struct {
        const char* texto;
        bool aceito;
        const char* placa;
        const char* operador;
    } casos[] = {
        {"12456123", true, "12456123", "12"},   // the tag's six digits follow the operator's code
        {"1456123", true, "01456123", "01"},    // padded to 8: the operator is the first digit typed
        {"0012456123", true, "0012456123", "0012"},
        {"456123", false, "", ""},              // the tag alone
        {"123", false, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string placa, operador;
        EXPECT_EQ(Operador_PlacaSeparar(c.texto, placa, operador), c.aceito);
        EXPECT_EQ(placa, c.placa);
        EXPECT_EQ(operador, c.operador);
    }
    EXPECT_EQ(Operador_Normalizar("0012"), "12");
    EXPECT_EQ(Operador_Normalizar("A1"), "0");
}

class TeclasDaTela : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        estado::sessao.V_OPERADOR = shell::vCodUsr;
        VendasFechamento().OperadorDefinir = [this](bool, int pOperador) { operadores.push_back(pOperador); };
        Escrever({"insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO) values ('00001', 'ARROZ', '1', 10, 0)",
                  "insert into USUARIO (CODIGO, NOME, LOJA, STATUS) values (12, 'JOAO', '01', 'A')",
                  "insert into USUARIO (CODIGO, NOME, LOJA, STATUS) values (1, 'PEDRO', '01', 'A')",
                  "insert into USUARIO (CODIGO, NOME, LOJA, STATUS) values (13, 'RITA', '02', 'A')",
                  "insert into USUARIO (CODIGO, NOME, LOJA, STATUS) values (14, 'LUIS', '02', 'A')",
                  "insert into MODULO (USUARIO, MODULO, ENTRAR) values (13, 'ResumodoDiaPorOperador', 'S')"});
        for (const char* pedido : {"0100000007", "0100000008"}) {
            Escrever({(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODACES, BRUTO) values ('") + pedido +
                       "', 'B', '2026-03-14', '01', 'A', 20)")
                          .c_str(),
                      (std::string("insert into MOVI01 (PEDIDO, TIPO, LOJA, CODPROD, NUMERO, QTDADE, PRECO) values ('") +
                       pedido + "', 'B', '01', '00001', '001', 2, 10)")
                          .c_str()});
        }
    }
    void TearDown() override
    {
        Sair();
        TelaDeVendasDeTeste::TearDown();
        VendasFechamento().OperadorDefinir = nullptr;
        vendas::vPlacaConferencia.clear();
    }
    // Pre-sale with the operator typed for each sale, on the quick closing (no cash-desk check).
    void MostrarComOperador()
    {
        shell::vLojaMod_frmEncomendas = true;
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
        shell::vLojaPar_frmEncomendasVendaInformaOperador.at(1) = true;
        form->Show();
    }
    void Operador(const std::string& texto)
    {
        form->edOperador->Digitar(texto);
        form->edOperador->PressionarTecla(VK_RETURN, {}, u'\r');
    }
    void Recuperar(const std::string& texto)
    {
        form->edcodigoBarra->Digitar(texto);
        form->edcodigoBarra->PressionarTecla(VK_RETURN, {}, u'\r');
    }
    // Leaves the screen, the test done with its sale.
    void Sair()
    {
        if (form && form->Visible())
            TelaDeVendas_FecharNoFim(*form);
    }
    void Novo(const char* tipoTela = shell::TipoTela_VendaFrenteCaixa)
    {
        Sair();
        form.reset(NovoForm<vendas::TfrmVendas>(nullptr));
        vendas::frmVendas = form.get();
        form->pForm_TipoTela = tipoTela;
        form->Show();
    }
    void Item()
    {
        auto e = CupomEntradaDeTeste("00001001", "ARROZ", "1", Currency(1), Currency(10), Currency(10));
        ASSERT_TRUE(form->CupomFiscal_AddListView(e));
    }

    std::vector<int> operadores;
};

TEST_F(TeclasDaTela, OperadorEPlacaNoMesmoCampo)
{
    shell::vCfg_CONF_PLACA_VENDA = true;
    MostrarComOperador();
    ASSERT_TRUE(form->pnOperador->Visible());
    Operador("12456123");
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Textos().front();
    EXPECT_EQ(operadores.back(), 12);
    EXPECT_EQ(form->lblOperador->Caption(), "12 JOAO");
    EXPECT_EQ(form->Lbl_Placa->Caption(), "Placa de conferência: 12456123");
    EXPECT_EQ(vendas::vPlacaConferencia, "12456123");
    EXPECT_FALSE(form->pnOperador->Visible());
    EXPECT_TRUE(form->pnCodigoBarra->Visible());
    EXPECT_TRUE(form->edOperador->Enabled());

    // Entering the field again clears the labels of the last operator.
    form->Operador_Preparar(true);
    ASSERT_TRUE(form->edOperador->OnEnter);
    form->edOperador->OnEnter(form->edOperador);
    EXPECT_EQ(form->lblOperador->Caption(), "");
    EXPECT_EQ(form->Lbl_Placa->Caption(), "");
    Operador("1456123");
    EXPECT_EQ(form->lblOperador->Caption(), "1 PEDRO");
    EXPECT_EQ(form->Lbl_Placa->Caption(), "Placa de conferência: 01456123");
}

TEST_F(TeclasDaTela, OperadorRecusado)
{
    const struct {
        const char* nome;
        bool placas;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"vazio", false, "", "favor informar o código do usuário!"},
        {"só a placa", true, "123", "Deve-se informar o codigo do operador e no mesmo campo o numero da placa!"},
        {"placa com pedido não conferido", true, "12456123",
         "Existe pedido associado a essa placa que não foi conferido, utilize outra placa de conferencia!"},
        {"usuário inexistente", false, "99", "Código do usuário inválido!"},
        {"resumo do dia em outra loja", false, "13", "Usuário não tem permissão para trabalhar nessa loja!!"},
    };
    mestre->Escrever("insert into PEDI01_CONF (PEDIDO, PLACA_CONF) values ('0100000007', '12456123')");
    MostrarComOperador();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        shell::vCfg_CONF_PLACA_VENDA = c.placas;
        gravador.Esquecer();
        form->edOperador->Clear();
        Operador(c.texto);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_EQ(gravador.Ultima().altura, 220);
        EXPECT_TRUE(form->pnOperador->Visible());
        EXPECT_FALSE(form->pnCodigoBarra->Visible());
        EXPECT_TRUE(form->edOperador->Enabled());
        EXPECT_EQ(form->lblOperador->Caption(), "");
    }
    // A user of another store without the day summary works here.
    shell::vCfg_CONF_PLACA_VENDA = false;
    gravador.Esquecer();
    form->edOperador->Clear();
    Operador("14");
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(form->lblOperador->Caption(), "14 LUIS");
}

TEST_F(TeclasDaTela, OperadorDiferenteDoConectadoNosPerfisQueExigem)
{
    estado::empresa.vEmpresaIni = "WZK";
    shell::vCodUsr = 1;
    MostrarComOperador();
    Operador("12");
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto,
              "Operador conectado ao sistema não é o mesmo que está tentando fechar a venda!");
    EXPECT_TRUE(form->pnOperador->Visible());
    gravador.Esquecer();
    Operador("1");
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Textos().front();
    EXPECT_TRUE(form->pnCodigoBarra->Visible());
}

TEST_F(TeclasDaTela, EspacoIgnoradoEEscDesligaATroca)
{
    MostrarComOperador();
    form->edOperador->Digitar("1 2");
    EXPECT_EQ(form->edOperador->Text(), "12");
    form->ModoDevolucao_Definir(true);
    form->edOperador->PressionarTecla(VK_ESCAPE);
    EXPECT_FALSE(form->pF5Press);
}

TEST_F(TeclasDaTela, PedidoDeDezDigitosCarregaSemPesquisa)
{
    shell::vLojaMod_frmEncomendas = true;
    form->Show();
    ASSERT_TRUE(form->pnCodigoBarra->Visible());
    Recuperar("0100000007");
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_EQ(form->FPedido, "0100000007");
    EXPECT_EQ(form->Cupom.Count(), 1);
    EXPECT_FALSE(form->pnCodigoBarra->Visible());
    EXPECT_TRUE(form->edcodigoBarra->Enabled());
    EXPECT_TRUE(form->edProduto->Focused());
}

TEST_F(TeclasDaTela, TextoCurtoAbreAPesquisaDeEncomendasSalvoComBalanca)
{
    shell::vLojaMod_frmEncomendas = true;
    form->Show();
    ModalTeste::Registrar<cadastros::TPesquisaEncomendas>([](cadastros::TPesquisaEncomendas& p) {
        p.sPedidoE = "0100000008";
        p.ModalResult(mrOk);
    });
    Recuperar("123456");
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"cadastros::TPesquisaEncomendas"});
    EXPECT_EQ(form->FPedido, "0100000008");

    // A station with a scale takes any text as the order's number or ticket.
    Novo();
    shell::vCfg_POSSUI_BALANCA = true;
    ModalTeste::Limpar();
    form->CodigoBarra_PainelMostrar();
    Recuperar("123456");
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_TRUE(form->Cupom.Vazio());
    EXPECT_TRUE(form->edcodigoBarra->Enabled());
}

TEST_F(TeclasDaTela, PedidoCarregadoComPerfilZKXConfereAsMercadorias)
{
    estado::empresa.vEmpresaIni = "ZKX";
    shell::vLojaMod_frmEncomendas = true;
    form->Show();
    int conferir = 0;
    form->BtnConferir->OnClick = [&conferir](TObject*) { ++conferir; };
    Recuperar("0100000007");
    EXPECT_EQ(conferir, 1);
}

TEST_F(TeclasDaTela, EscNoCampoDoPedido)
{
    // Orders grouped: the panel goes and the cashier goes on in the product field.
    shell::vLojaMod_frmEncomendas = true;
    shell::vCfg_ESC_PDV = true;
    shell::vLojaPar_frmEncomendasVendaInformaOperador.at(1) = true;
    shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
    form->Show();
    form->edOperador->Digitar("12");
    form->edOperador->PressionarTecla(VK_RETURN, {}, u'\r');
    Recuperar("0100000007");
    form->CodigoBarra_PainelMostrar();
    form->edcodigoBarra->PressionarTecla(VK_ESCAPE);
    EXPECT_FALSE(form->pnCodigoBarra->Visible());
    EXPECT_TRUE(form->edProduto->Focused());
    EXPECT_EQ(form->Cupom.Count(), 1);

    // Nothing grouped, pre-sale with ESC_PDV: back to the operator.
    Novo();
    ASSERT_TRUE(form->pnOperador->Visible());
    form->CodigoBarra_PainelMostrar();
    form->edcodigoBarra->PressionarTecla(VK_ESCAPE);
    EXPECT_TRUE(form->pnOperador->Visible());
    EXPECT_FALSE(form->pnCodigoBarra->Visible());

    // Rental hand-over: the panel is hidden and a new sale starts.
    shell::vLojaMod_frmEncomendas = false;
    Novo(shell::TipoTela_LocacaoLocacao);
    form->CodigoBarra_PainelMostrar();
    form->ModoBrinde_Definir(true);
    form->edcodigoBarra->PressionarTecla(VK_ESCAPE);
    EXPECT_FALSE(form->pnCodigoBarra->Visible());
    EXPECT_FALSE(form->pF6Press);
    EXPECT_TRUE(form->edProduto->Focused());
}

TEST_F(TeclasDaTela, F3AgrupaPelasCondicoes)
{
    const struct {
        const char* nome;
        bool preVenda, simplificada;
        const char* tela;
        int cliques;
    } casos[] = {
        {"pré-venda", true, false, shell::TipoTela_VendaFrenteCaixa, 1},
        {"pré-venda na locação", true, false, shell::TipoTela_LocacaoLocacao, 0},
        {"locação", false, false, shell::TipoTela_LocacaoLocacao, 1},
        {"frente de caixa", false, false, shell::TipoTela_VendaFrenteCaixa, 0},
        {"tela simplificada", true, true, shell::TipoTela_VendaFrenteCaixa, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        shell::vLojaMod_frmEncomendas = c.preVenda;
        shell::vPar_Venda_HabilitarTelaSimplificada = c.simplificada;
        Novo(c.tela);
        int cliques = 0;
        form->BtnEncomenda->OnClick = [&cliques](TObject*) { ++cliques; };
        form->BtnEncomenda->Visible(true);
        Tecla(VK_F3);
        EXPECT_EQ(cliques, c.cliques);
    }
}

TEST_F(TeclasDaTela, F4PedeASenhaNaConfeitaria)
{
    shell::vCfg_CONFEITARIA = true;
    form->Show();
    ModalTeste::Registrar<shell::TfrmSenhaNivel2>([](shell::TfrmSenhaNivel2& f) { f.ModalResult(mrCancel); });
    Tecla(VK_F4);
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"shell::TfrmSenhaNivel2"});
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Você não possui permissão para esta ação");

    shell::vCfg_CONFEITARIA = false;
    ModalTeste::Limpar();
    Tecla(VK_F4);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

TEST_F(TeclasDaTela, F5EF6AlternamOsModos)
{
    form->Show();
    // The product field shows each mode in its colours, and its own again once the mode is left.
    const auto cores = [this] {
        const QPalette p = form->edProduto->Widget()->palette();
        return std::pair{p.color(QPalette::Base), p.color(QPalette::Text)};
    };
    const auto normal = [this, &cores] {
        EXPECT_EQ(form->edProduto->Color(), form->pEdProdutoColor);
        EXPECT_EQ(form->edProduto->Font().Color(), form->pEdProdutoColorFont);
        EXPECT_NE(cores().first, QColor(Qt::yellow));
        EXPECT_NE(cores().second, QColor(Qt::black));
    };
    Tecla(VK_F5);
    EXPECT_TRUE(form->pF5Press);
    EXPECT_EQ(cores(), std::pair(QColor(Qt::yellow), QColor(Qt::red)));
    Tecla(VK_F6);
    EXPECT_TRUE(form->pF6Press);
    EXPECT_FALSE(form->pF5Press);
    EXPECT_EQ(cores(), std::pair(QColor(0x80, 0xFF, 0x00), QColor(Qt::black)));
    Tecla(VK_F6);
    EXPECT_FALSE(form->pF6Press);
    normal();
    Tecla(VK_F5);
    Tecla(VK_F5);
    normal();

    // In pre-sale with a panel up the keys only empty the product field.
    shell::vLojaMod_frmEncomendas = true;
    Novo();
    ASSERT_TRUE(form->pnCodigoBarra->Visible());
    form->edProduto->Text("00001");
    Tecla(VK_F5);
    EXPECT_FALSE(form->pF5Press);
    EXPECT_EQ(form->edProduto->Text(), "");
}

TEST_F(TeclasDaTela, F8ReimprimeSoComAListaVazia)
{
    EstacaoComEcf ecf;
    form->Show();
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendas>(
        [](cadastros::TfrmPesquisaDeVendas& p) { p.ModalResult(mrCancel); });
    Tecla(VK_F8);
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"cadastros::TfrmPesquisaDeVendas"});

    ModalTeste::Limpar();
    Item();
    Tecla(VK_F8);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_EQ(form->Cupom.Count(), 1);

    form->Inicializar(form.get(), false, false);
    shell::vPar_Venda_HabilitarTelaSimplificada = true;
    Tecla(VK_F8);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

TEST_F(TeclasDaTela, F10EF11PelosBotoes)
{
    form->Show();
    Item();
    int fechar = 0, conferir = 0;
    form->TbNovo->OnClick = [&fechar](TObject*) { ++fechar; };
    form->BtnConferir->OnClick = [&conferir](TObject*) { ++conferir; };
    Tecla(VK_F10);
    Tecla(VK_F11);
    EXPECT_EQ(fechar, 1);
    EXPECT_EQ(conferir, 1);
}

TEST_F(TeclasDaTela, F12AbreAGavetaDaImpressoraFiscal)
{
    EstacaoComEcf comGaveta(true);
    form->Show();
    Tecla(VK_F12);
    EXPECT_TRUE(comGaveta.ecf.GavetaAbertaAgora());

    comGaveta.ecf.FecharGaveta();
    shell::vCfg_POSSUI_GAVETA = false;
    Tecla(VK_F12);
    EXPECT_FALSE(comGaveta.ecf.GavetaAbertaAgora());
}

TEST_F(TeclasDaTela, F9NaoFazNada)
{
    form->Show();
    Item();
    form->edProduto->Text("00001");
    Tecla(VK_F9);
    EXPECT_EQ(form->edProduto->Text(), "00001");
    EXPECT_EQ(form->Cupom.Count(), 1);
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

} // namespace

namespace {

// The full closing: the operator's cash must be open on the business date, except on the rental hand-over.
TEST_F(TeclasDaTela, CaixaSemFundoRecusaOOperadorSalvoNaLocacao)
{
    shell::vLojaMod_frmEncomendas = true;
    shell::vLojaPar_FrenteDeCaixaFechamentoRapido = false;
    shell::vLojaPar_frmEncomendasVendaInformaOperador.at(1) = true;
    form->Show();
    gravador.Responder(core::tmbNao);
    Operador("12");
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto.rfind("O caixa para o operador ", 0), 0u) << gravador.Ultima().texto;
    EXPECT_EQ(operadores.back(), 12);
    EXPECT_TRUE(form->pnOperador->Visible());
    EXPECT_EQ(form->lblOperador->Caption(), "");

    gravador.Esquecer();
    form->pForm_TipoTela = shell::TipoTela_LocacaoLocacao;
    form->edOperador->Clear();
    Operador("12");
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Textos().front();
    EXPECT_EQ(form->lblOperador->Caption(), "12 JOAO");
}

} // namespace
