// The sales screen's pre-sale buttons: the grouping table, "Agrupar-F3", "Alterar", "Atualizar", the quotes of the
// day and "Imprimir".
#include "vendas/uFrmVendas.h"
#include "ReciboDeTeste.h"
#include "TelaDeVendasDeTeste.h"
#include "cadastros/uPesquisaEncomendas.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "vendas/GanchosVendas.h"
#include "vendas/ufrmOrcamentosAbertos.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace vendas;

namespace uFrmVendas_PreVenda_teste {

Currency M(const char* texto) { return Currency::Ler(texto); }

// A till in pre-sale of store 01 on 14.03.2026. Orders of TIPO "B": 0100001 (seller CARLA, customer JOSE, gross 40,
// discount 10 and freight 5, one line of 00001) and 0100002 (gross 20, one line of 00002). Quote (TIPO "1")
// 0100050 of the day, observation "ENTREGAR". The full closing screen exists with operator 7.
class PreVendaNaTela : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        fechamento = VendasFechamento();
        ganchos = VendasGanchos();
        shell::vLojaMod_frmEncomendas = true;
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = false;
        Escrever({
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO) values ('00001', 'CANETA', '1', 10, 0, 4)",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO) values ('00002', 'QUEIJO', '1', 20, 0, 9)",
            "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0007', 'CARLA')",
            "insert into CLIE01 (CODCLIE, NOME, TELE, SIGLA, FRETEPORCONTA) values ('000123', 'JOSE', '11987654321', 'A', 'D')",
            "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, NUMNOTA, VENDEDOR, CODFORN, BRUTO, DESCONTO, FRETE) "
            "values ('0100001', 'B', '01', 'A', '77', '0007', '000123', 40, 10, 5)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO) "
            "values ('0100001', '01', 'B', '00001', '001', 4, 10, 4, 10)",
            "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, BRUTO) values ('0100002', 'B', '01', 'A', 20)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO) "
            "values ('0100002', '01', 'B', '00002', '001', 1.5, 20, 9, 20)",
            "insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA, CODFORN, VENDEDOR, BRUTO, DESCONTO, FRETE, OBS) "
            "values ('0100050', '1', '01', '2026-03-14', '000123', '0007', 30, 5, 0, 'ENTREGAR')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO, PRECO_BRUTO) "
            "values ('0100050', '01', '1', '00001', '001', 3, 10, 4, 10)",
        });
        VendasFechamento().Existe = [this](bool) { return fechamentoExiste; };
        VendasFechamento().OperadorAtual = [this](bool) { return fechamentoExiste ? operadorDoFechamento : 0; };
        VendasFechamento().Criar = [this](bool rapido) {
            criados.push_back(rapido);
            fechamentoExiste = true;
            operadorDoFechamento = 0;
            return true;
        };
        VendasFechamento().OperadorDefinir = [this](bool rapido, int operador) {
            if (!rapido && fechamentoExiste)
                operadorDoFechamento = operador;
        };
        VendasGanchos().EncomendasJux_Destruir = [this] { ++destruidos; };
        // The orders screen reports a changed discount and takes the full closing screen with it.
        VendasGanchos().EncomendasJux_AbrirPedido = [this](TForm* dono, const std::string& pedido) {
            abertos.push_back(pedido);
            habilitadaDurante = dono->Enabled();
            fechamentoExiste = false;
            return descModif;
        };
        form->Show();
        operadorDoFechamento = 7;
        destruidos = 0;
        criados.clear();
    }
    void TearDown() override
    {
        TelaDeVendasDeTeste::TearDown();
        VendasFechamento() = fechamento;
        VendasGanchos() = ganchos;
    }

    // The order read from the recall field as the cashier types it.
    void Recuperar(const std::string& pedido)
    {
        // Shorter than a ticket's 10 digits: the cashier picks it in the orders search.
        if (pedido.size() != 10 && !shell::vCfg_POSSUI_BALANCA && !shell::vLojaMod_FrmRestaurante)
            ModalTeste::Registrar<cadastros::TPesquisaEncomendas>([pedido](cadastros::TPesquisaEncomendas& p) {
                p.sPedidoE = pedido;
                p.ModalResult(mrOk);
            });
        form->edcodigoBarra->Digitar(pedido);
        form->edcodigoBarra->PressionarTecla(VK_RETURN, {}, u'\r');
    }
    std::vector<std::string> Agrupados()
    {
        std::vector<std::string> r;
        TVirtualTable& t = form->cdsPedi01Sel;
        const int marca = t.GetBookmark();
        for (t.First(); !t.Eof(); t.Next())
            r.push_back(t.FieldByName("Pedido").AsString() + " " + t.FieldByName("Bruto").AsCurrency().Formatar(2) +
                        " " + t.FieldByName("Desconto").AsCurrency().Formatar(2) + " " +
                        t.FieldByName("Frete").AsCurrency().Formatar(2) + " " +
                        t.FieldByName("ValorLiguido").AsCurrency().Formatar(2));
        if (marca >= 0)
            t.GotoBookmark(marca);
        return r;
    }

    TVendasFechamento fechamento;
    TVendasGanchos ganchos;
    bool fechamentoExiste = true, descModif = true, habilitadaDurante = true;
    int operadorDoFechamento = 7, destruidos = 0;
    std::vector<bool> criados;
    std::vector<std::string> abertos;
};

TEST_F(PreVendaNaTela, CabecalhoComDescontoEFreteNaTabelaDeAgrupados)
{
    form->ConsultaQPlaca("0100001");
    // The header's discount carries the freight; the net value is the gross less the discount.
    EXPECT_EQ(Agrupados(), std::vector<std::string>{"0100001 40,00 15,00 5,00 30,00"});
    EXPECT_EQ(form->cdsPedi01Sel.FieldByName("NomeVend").AsString(), "CARLA");
    EXPECT_EQ(form->cdsPedi01Sel.FieldByName("lkClie01Nome").AsString(), "JOSE");
    EXPECT_EQ(form->cdsPedi01Sel.FieldByName("NumNota").AsString(), "77");
    EXPECT_EQ(form->QPlaca.vQPlacaDESCONTO, M("15"));
    EXPECT_EQ(form->QPlaca.vQPlacaFrete, M("5"));
    EXPECT_EQ(form->QPlaca.vQPlacaNOME, "JOSE");
    EXPECT_FALSE(form->QPlaca.vQplacaIsEmpty);

    // Loaded again after a change of the order: one row, with the new values.
    mestre->Escrever("update PEDI01 set BRUTO = 50 where PEDIDO = '0100001'");
    form->ConsultaQPlaca("0100001");
    EXPECT_EQ(Agrupados(), std::vector<std::string>{"0100001 50,00 15,00 5,00 40,00"});

    // An order that is not there: the header copy empty, the table as it was.
    form->ConsultaQPlaca("0109999");
    EXPECT_TRUE(form->QPlaca.vQplacaIsEmpty);
    EXPECT_EQ(form->QPlaca.vQPlacaNOME, "");
    EXPECT_EQ(form->QPlaca.vQPlacaCliePromoId, -1);
    EXPECT_EQ(Agrupados().size(), 1u);
}

TEST_F(PreVendaNaTela, PedidosRecuperadosPelaComanda)
{
    Recuperar("0100001");
    Recuperar("0100002");
    EXPECT_EQ(Agrupados(), (std::vector<std::string>{"0100001 40,00 15,00 5,00 30,00", "0100002 20,00 0,00 0,00 20,00"}));
    EXPECT_EQ(form->Cupom.Count(), 2);
}

TEST_F(PreVendaNaTela, AgruparF3)
{
    const struct {
        const char* caso;
        const char* tipoTela;
        bool itens, operador, descModif, balanca;
        const char* mensagem;
        bool painel;
    } casos[] = {
        {"rental with items", shell::TipoTela_LocacaoLocacao, true, false, false, false,
         "Já existe uma operação pendente aberta!", false},
        {"discount changed on an order not grouped", shell::TipoTela_VendaFrenteCaixa, false, false, true, false,
         "Não é possível agrupar venda,\r\nfoi alterado o desconto em pedido não agrupado!", false},
        {"the operator is still asked", shell::TipoTela_VendaFrenteCaixa, false, true, true, false, nullptr, false},
        {"the recall panel", shell::TipoTela_VendaFrenteCaixa, true, false, false, false, nullptr, true},
        {"the recall panel with the ticket label on a scale", shell::TipoTela_LocacaoLocacao, false, false, false,
         true, nullptr, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        form->Inicializar(form.get(), false, false);
        form->pForm_TipoTela = c.tipoTela;
        if (c.itens)
            form->Cupom.Adicionar(TCupomLinha{"00001001", "CANETA", "UN", M("1"), M("10")}, 0);
        form->pnOperador->Visible(c.operador);
        form->pnCodigoBarra->Visible(false);
        form->vDescModif = c.descModif;
        shell::vCfg_POSSUI_BALANCA = c.balanca;
        form->lblComanda->Caption("Comanda 12");
        form->lblComanda->Visible(false);
        form->edcodigoBarra->Text("123");
        const size_t antes = gravador.Caixas().size();
        form->BtnEncomenda->Click();
        if (c.mensagem) {
            ASSERT_EQ(gravador.Caixas().size(), antes + 1);
            EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
            EXPECT_EQ(gravador.Ultima().largura, 500);
        } else
            EXPECT_EQ(gravador.Caixas().size(), antes);
        EXPECT_EQ(form->pnCodigoBarra->Visible(), c.painel);
        if (c.painel) {
            EXPECT_EQ(form->edcodigoBarra->Text(), "");
            EXPECT_EQ(form->lblComanda->Visible(), c.balanca);
            if (c.balanca) {
                EXPECT_EQ(form->lblComanda->Caption(), "");
            }
        }
    }
    shell::vCfg_POSSUI_BALANCA = false;
}

TEST_F(PreVendaNaTela, AlterarAbreAEncomendaEDevolveOOperador)
{
    Recuperar("0100001");
    Recuperar("0100002");
    ASSERT_TRUE(form->cdsPedi01Sel.Locate("Pedido", TValor("0100001")));
    form->btnPreVendaAlterar->Click();
    EXPECT_EQ(abertos, std::vector<std::string>{"0100001"});
    EXPECT_FALSE(habilitadaDurante);
    EXPECT_TRUE(form->vEncomenda_DescModif);
    EXPECT_EQ(destruidos, 1);
    // The orders screen took the full closing screen away: made again with the operator it had.
    EXPECT_EQ(criados, std::vector<bool>{false});
    EXPECT_EQ(operadorDoFechamento, 7);
    EXPECT_TRUE(form->Enabled());

    // Enter on the grid alters the selected order; no discount changed there this time.
    form->vEncomenda_DescModif = false;
    descModif = false;
    ASSERT_TRUE(form->cdsPedi01Sel.Locate("Pedido", TValor("0100002")));
    form->DBGrdEncomendaAgrupar->PressionarTecla(VK_RETURN);
    EXPECT_EQ(abertos, (std::vector<std::string>{"0100001", "0100002"}));
    EXPECT_FALSE(form->vEncomenda_DescModif);
    // Ctrl+Delete removes no row.
    form->DBGrdEncomendaAgrupar->PressionarTecla(VK_DELETE, TShiftState(ssCtrl));
    EXPECT_EQ(Agrupados().size(), 2u);
}

TEST_F(PreVendaNaTela, AlterarSemPedidoSoArruma)
{
    form->btnPreVendaAlterar->Click();
    EXPECT_TRUE(abertos.empty());
    EXPECT_EQ(destruidos, 1);
    EXPECT_TRUE(criados.empty());  // the closing screen is still there
    EXPECT_TRUE(form->Enabled());
}

TEST_F(PreVendaNaTela, AlterarComFechamentoRapidoNaoMexeNoFechamento)
{
    shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
    Recuperar("0100001");
    form->btnPreVendaAlterar->Click();
    EXPECT_EQ(abertos, std::vector<std::string>{"0100001"});
    EXPECT_TRUE(criados.empty());
}

TEST_F(PreVendaNaTela, AtualizarRecarregaOsAgrupados)
{
    Recuperar("0100001");
    Recuperar("0100002");
    form->edOperador->Text("5");
    form->lblOperador->Caption("5 ANA");
    ASSERT_TRUE(form->cdsPedi01Sel.Locate("Pedido", TValor("0100001")));
    // The orders screen changed the first order.
    mestre->Escrever("update PEDI01 set DESCONTO = 2, FRETE = 0 where PEDIDO = '0100001'");
    mestre->Escrever("update MOVI01 set QTDADE = 6 where PEDIDO = '0100001'");
    form->vEncomenda_DescModif = true;
    form->btnPreVendaAtualizarClick(form->btnPreVendaAtualizar);
    EXPECT_EQ(Agrupados(), (std::vector<std::string>{"0100001 40,00 2,00 0,00 38,00", "0100002 20,00 0,00 0,00 20,00"}));
    EXPECT_EQ(form->cdsPedi01Sel.FieldByName("Pedido").AsString(), "0100001");  // selected again
    EXPECT_EQ(form->edOperador->Text(), "5");
    EXPECT_EQ(form->lblOperador->Caption(), "5 ANA");
    EXPECT_FALSE(form->vEncomenda_DescModif);
    std::vector<std::string> qt = Coluna(ccQt);
    std::sort(qt.begin(), qt.end());
    EXPECT_EQ(qt, (std::vector<std::string>{"1,5", "6"}));
}

TEST_F(PreVendaNaTela, OrcamentoDoDia)
{
    ModalTeste::RegistrarSempre<TfrmOrcamentosAbertos>([](TfrmOrcamentosAbertos& f) { f.Escolher(); });
    form->Orcamentos();
    EXPECT_EQ(form->vOrcamentoUltimo, "0100050");
    EXPECT_EQ(form->vOrcamentoObs, "ENTREGAR");
    ASSERT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(form->Cupom.Texto(0, ccQt), "3");

    // The quote already on the screen is not brought in twice.
    form->Orcamentos();
    EXPECT_EQ(gravador.Ultima().texto, "Orçamento já está em transação");
    EXPECT_EQ(form->Cupom.Count(), 1);
}

TEST_F(PreVendaNaTela, ImprimirSemItens)
{
    form->btnPreVendaImprimir->Click();
    EXPECT_EQ(gravador.Ultima().texto, "Não há itens lançados!");
    EXPECT_TRUE(form->btnPreVendaImprimir->Enabled());
}

TEST_F(PreVendaNaTela, ImprimirComOClienteEscolhido)
{
    TImpressoraReciboEmuladorEscopo impressora;
    Recibo_EstacaoTermica();
    Recuperar("0100002");
    bool desabilitado = false;
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>([&](cadastros::TfrmPesquisaDeClientes& p) {
        desabilitado = !form->btnPreVendaImprimir->Enabled();
        p.edPesquisa->Text("JOSE");
        p.edPesquisa->SetFocus();
        p.edPesquisa->PressionarTecla(VK_RETURN);
        p.DBGrid1->PressionarTecla(VK_RETURN);
    });
    gravador.Responder(core::tmbSim);
    form->btnPreVendaImprimir->Click();
    EXPECT_TRUE(desabilitado);
    EXPECT_TRUE(form->btnPreVendaImprimir->Enabled());
    EXPECT_EQ(form->QPlaca.vQPlacaCODFORN, "000123");
    EXPECT_EQ(form->QPlaca.vQPlacaNOME, "JOSE");
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const std::vector<std::string> l = Recibo_Linhas(impressora->Trabalhos()[0]);
    EXPECT_TRUE(Recibo_Contem(l, "Pedido : 0100002"));
    EXPECT_TRUE(Recibo_Contem(l, "Cliente: JOSE"));
    EXPECT_TRUE(Recibo_Contem(l, "Telefone(s): (11)987654321"));
    EXPECT_TRUE(Recibo_Contem(l, "00002001 QUEIJO              1,5  20,00    30,00"));
    EXPECT_EQ(gravador.Ultima().texto, "Foi impresso comprovante?");
}

TEST_F(PreVendaNaTela, ImprimirDeUmaVendaPesquisadaNoPerfilWQY)
{
    TImpressoraReciboEmuladorEscopo impressora;
    Recibo_EstacaoTermica();
    estado::empresa.vEmpresaIni = "WQY";
    std::string tipoTela;
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendas>([&](cadastros::TfrmPesquisaDeVendas& p) {
        tipoTela = shell::vPesquisa_TipoTela;
        EXPECT_EQ(p.Caption(), "Pesquisa de Vendas");
        p.Data1->Date(EncodeDate(2026, 3, 14));
        ModalTeste::Clicar(*p.btnPesquisar);
        ASSERT_TRUE(p.cdsPedi01.Locate("PEDIDO", TValor("0100050")));
        p.ModalResult(mrOk);
    });
    gravador.Responder(core::tmbSim);
    form->btnPreVendaImprimir->Click();  // no items needed
    EXPECT_EQ(tipoTela, "Venda");
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const std::vector<std::string> l = Recibo_Linhas(impressora->Trabalhos()[0]);
    EXPECT_TRUE(Recibo_Contem(l, "Pedido : 0100050"));
    EXPECT_TRUE(Recibo_Contem(l, "Cliente: JOSE"));
    // The sale's net value is what was paid: discount and net, no change.
    EXPECT_TRUE(Recibo_Contem(l, "Desconto"));
    EXPECT_TRUE(Recibo_Contem(l, "25,00"));
    EXPECT_FALSE(Recibo_Contem(l, "Troco"));
    // A new sale afterwards.
    EXPECT_TRUE(form->Cupom.Vazio());
    EXPECT_TRUE(form->btnPreVendaImprimir->Enabled());
}

} // namespace uFrmVendas_PreVenda_teste
