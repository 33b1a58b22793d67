// The orders screen opened by another screen on an order: the order re-opened and marked, the discount reported,
// its closing handed what the screen holds, and what the closing's answer does to the order on screen.
#include "encomendas/uFrmEncomendasJux.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "plataforma/vcl/Teclas.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

using namespace encomendas;

namespace {

Currency M(const char* texto) { return Currency::Ler(texto); }

// Store 01 on 14.03.2026. Orders of TIPO "B": 0100001 (two polo shirts, discount 10, freight 5, open on another
// terminal), 0100003 (settled "F"); 0100004 is a quote.
class EncomendasJuxAbrir : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        for (const char* sql :
             {"insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000123', 'JOSE', 'D')",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, VENDEDOR, CODFORN, DESCONTO, FRETE, OBSP1, DESC2) "
              "values ('0100001', 'B', '01', 'A', '0007', '000123', 10, 5, 'PORTARIA', '1')",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('0100003', 'B', '01', 'F')",
              "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values ('0100004', '1', '01', 'A')",
              "insert into PROD01 (CODPROD, DESCR, VENDA) values ('00010', 'CAMISA POLO', 89.90)",
              "insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00010', '001', 5)",
              "insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO) "
              "values ('0100001', 'B', '01', 1, '00010', '001', 2, 89.90, 38)"})
            mestre->Escrever(sql);
        dmPedido.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = dmPedido.get();
        ganchos = EncomendasJuxGanchos();
        EncomendasJuxGanchos().FecharVendaLiberar = [this] { ++liberados; };
        vPedidosDesconto = vPedidosFrete = Currency();
        balanca = shell::vCfg_POSSUI_BALANCA;
    }
    void TearDown() override
    {
        delete frmEncomendasJux;
        frmEncomendasJux = nullptr;
        EncomendasJuxGanchos() = ganchos;
        shell::vCfg_POSSUI_BALANCA = balanca;
        shell::DmPedido = nullptr;
        dmPedido.reset();
        ComOsMestres::TearDown();
    }
    std::string Marca(const char* pedido)
    {
        return mestre->Ler(std::string("select coalesce(DESC2, '-') from PEDI01 where PEDIDO = '") + pedido + "'");
    }

    ModalTeste::Escopo modal;
    std::unique_ptr<shell::TDmPedido> dmPedido;
    TEncomendasJuxGanchos ganchos;
    int liberados = 0;
    bool balanca = false;
};

TEST_F(EncomendasJuxAbrir, PedidoReabertoEDescontoInformado)
{
    ModalTeste::Registrar<TfrmEncomendasJux>([this](TfrmEncomendasJux& f) {
        EXPECT_EQ(f.pForm_TipoTela, "Encomenda");
        EXPECT_EQ(f.vTela_Nome, "Pré-venda");
        EXPECT_EQ(f.Caption(), "Pré-venda - 01 - 14/03/2026");
        EXPECT_EQ(f.vAbertoPedido, "0100001");
        EXPECT_EQ(f.vAbertoClie01Nome, "JOSE");
        EXPECT_EQ(f.vAbertoObsp1, "PORTARIA");
        EXPECT_EQ(f.vAbertoDesconto, M("15"));  // the discount carries the freight
        EXPECT_EQ(f.vAbertoFrete, M("5"));
        EXPECT_EQ(f.vAbertoCliePromoId, -1);
        EXPECT_EQ(f.vAbertoDta_Proc, EncodeDate(2026, 3, 15));  // no date: the day after
        EXPECT_EQ(Marca("0100001"), "1");  // taken over from the other terminal
        EXPECT_FALSE(f.bCodProd);
        f.bCodProd = true;
        f.TotalDoDescProdMax = M("3,50");
        f.pAbrirDescModif = true;
        f.ModalResult(mrOk);
    });
    EXPECT_TRUE(EncomendasJux_AbrirPedido(nullptr, "0100001"));
    EXPECT_EQ(vPedidosDesconto, M("15"));
    EXPECT_EQ(vPedidosFrete, M("5"));
    // Leaving the screen releases the order and the shared closing screen.
    EXPECT_EQ(Marca("0100001"), "-");
    EXPECT_GT(liberados, 0);
    ASSERT_NE(frmEncomendasJux, nullptr);
    EXPECT_EQ(frmEncomendasJux->pAbrirPedido, "");
    EXPECT_EQ(frmEncomendasJux->pForm_TipoTela, "");
    // The next order's closing neither regenerates its installments nor limits its discount by this one's items.
    EXPECT_FALSE(frmEncomendasJux->bCodProd);
    EXPECT_EQ(frmEncomendasJux->TotalDoDescProdMax, Currency());
}

TEST_F(EncomendasJuxAbrir, PedidoQueNaoSeReabre)
{
    const struct {
        const char* pedido;
        const char* mensagem;
    } casos[] = {{"0100004", nullptr}, {"0109999", nullptr}, {"0100003", "Pedido não encontrado!"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        const size_t antes = gravador.Caixas().size();
        ModalTeste::Registrar<TfrmEncomendasJux>([](TfrmEncomendasJux& f) {
            EXPECT_EQ(f.vAbertoPedido, "");  // a new order
            f.ModalResult(mrCancel);
        });
        EXPECT_FALSE(EncomendasJux_AbrirPedido(nullptr, c.pedido));
        ASSERT_EQ(gravador.Caixas().size(), antes + (c.mensagem ? 1 : 0));
        if (c.mensagem) {
            EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
            EXPECT_EQ(Marca(c.pedido), "-");  // not marked open
        }
    }
}

TEST_F(EncomendasJuxAbrir, TipoDeTelaDesconhecido)
{
    frmEncomendasJux = NovoForm<TfrmEncomendasJux>(nullptr);
    frmEncomendasJux->pForm_TipoTela = "VendaFrenteCaixa";
    frmEncomendasJux->pAbrirPedido = "0100001";
    frmEncomendasJux->Show();
    EXPECT_EQ(gravador.Ultima().texto, "Tipo de tela não foi informado!");
    EXPECT_FALSE(frmEncomendasJux->Visible());
    EXPECT_EQ(Marca("0100001"), "1");  // nothing opened
}

TEST_F(EncomendasJuxAbrir, CargaQueFalhaDeixaOPedidoFechadoESemMarca)
{
    // A station without its store's number reads no stock column: the items do not load.
    shell::vCfg_LojaNum = 0;
    ModalTeste::Registrar<TfrmEncomendasJux>([this](TfrmEncomendasJux& f) {
        EXPECT_EQ(f.vAbertoPedido, "");
        EXPECT_EQ(f.Cupom.Count(), 0);
        EXPECT_EQ(Marca("0100001"), "-");  // the other terminal's mark taken over, none set
        f.ModalResult(mrCancel);
    });
    EXPECT_FALSE(EncomendasJux_AbrirPedido(nullptr, "0100001"));
    EXPECT_EQ(vPedidosDesconto, Currency());
}

// "..." fills the product field with the code and grade chosen; a cancelled search leaves the field as it was.
// Painting is back on after the order was re-opened.
TEST_F(EncomendasJuxAbrir, ConsultaDeProdutoPreencheOCampo)
{
    const bool gradeUnica = shell::vPar_GRADE_UNICA, consLojas = shell::vPar_GRADE_CONS_LOJAS,
               autoEscola = shell::vPar_TpNegAutoEscola;
    shell::vPar_GRADE_UNICA = true;
    shell::vPar_GRADE_CONS_LOJAS = shell::vPar_TpNegAutoEscola = false;
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DTA_PROC) values ('0100009', 'B', '01', 'L', "
                     "'2026-03-16')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PEDIDOORIGEM) "
                     "values ('0100009', 'B', '01', 1, '00010', '001', 2, '0100008')");
    ModalTeste::Registrar<TfrmEncomendasJux>([](TfrmEncomendasJux& f) {
        EXPECT_TRUE(f.Widget()->updatesEnabled());
        ASSERT_NE(cadastros::frmPesquisaDeProdutos2, nullptr) << "made with the screen";
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeProdutos2>([](cadastros::TfrmPesquisaDeProdutos2& d) {
            d.cbxOpcoes->ItemIndex(cadastros::ppDescricao);
            d.edPesquisa->Text("CAMISA");
            d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
            ASSERT_EQ(d.QPesquisaProdutos.RecordCount(), 1);
            d.ModalResult(mrOk);
        });
        f.edProduto->Text("");
        f.BtnConsulta->Click();
        EXPECT_EQ(f.edProduto->Text(), "00010001");
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeProdutos2>(
            [](cadastros::TfrmPesquisaDeProdutos2& d) { d.ModalResult(mrCancel); });
        f.edProduto->Text("ANTES");
        f.BtnConsulta->Click();
        EXPECT_EQ(f.edProduto->Text(), "ANTES");
        // A reservation sees the stock less what is reserved in its period (two shirts on 16.03).
        f.pForm_TipoTela = shell::TipoTela_LocacaoReserva;
        f.vAbertoDta_Proc = EncodeDate(2026, 3, 15);
        f.vAbertoDta_Producao = EncodeDate(2026, 3, 20);
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeProdutos2>([](cadastros::TfrmPesquisaDeProdutos2& d) {
            d.cbxOpcoes->ItemIndex(cadastros::ppDescricao);
            d.edPesquisa->Text("CAMISA");
            d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
            ASSERT_EQ(d.QPesquisaProdutos.RecordCount(), 1);
            EXPECT_EQ(d.QPesquisaProdutos.FieldByName("ESTOQUELOCACAOLOJA").AsInteger(), 3);
            d.ModalResult(mrCancel);
        });
        f.BtnConsulta->Click();
        f.ModalResult(mrCancel);
    });
    EncomendasJux_AbrirPedido(nullptr, "0100001");
    EXPECT_EQ(cadastros::frmPesquisaDeProdutos2, nullptr) << "freed at close";
    shell::vPar_GRADE_UNICA = gradeUnica;
    shell::vPar_GRADE_CONS_LOJAS = consLojas;
    shell::vPar_TpNegAutoEscola = autoEscola;
}

// F10 hands the re-opened order to its closing; the closing's answer decides whether the order leaves the screen.
TEST_F(EncomendasJuxAbrir, FechamentoRecebeOPedidoESoOGravadoSai)
{
    const struct {
        const char* caso;
        bool balanca;
        int resultado;
        bool sai;
    } casos[] = {
        {"balcão, cancelado", false, mrCancel, false},
        {"balcão, gravado", false, mrOk, true},
        // A scale station's closing confirms itself: one that did not save keeps the order.
        {"balança, não gravado", true, mrCancel, false},
        {"balança, gravado", true, mrOk, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        shell::vCfg_POSSUI_BALANCA = c.balanca;
        TFecharEncomendasJuxEntrada recebido;
        ModalTeste::Registrar<TFrmFecharEncomendasJux>([&](TFrmFecharEncomendasJux& f) {
            recebido = f;
            f.vPedido = "0100001";
            f.ModalResult(c.resultado);
        });
        std::string painel, ultima;
        bool ficou = false;
        ModalTeste::Registrar<TfrmEncomendasJux>([&](TfrmEncomendasJux& f) {
            ASSERT_EQ(f.Cupom.Count(), 1);
            f.edProduto->Clear();
            Word f10 = VK_F10;
            f.edProdutoKeyDown(f.edProduto, f10, {});
            painel = f.pnlProduto->Caption();
            ultima = f.lblUltimaVenda->Caption();
            ficou = f.Cupom.Count() == 1 && f.vAbertoPedido == "0100001" && Marca("0100001") == "1";
            if (f.ModalResult() == mrNone)
                f.ModalResult(mrCancel);
        });
        EXPECT_EQ(EncomendasJux_AbrirPedido(nullptr, "0100001"), c.sai);
        EXPECT_EQ(recebido.pForm_TipoTela, "Encomenda");
        EXPECT_EQ(recebido.vPedido, "0100001");
        EXPECT_EQ(recebido.vDesconto, M("15"));
        EXPECT_EQ(recebido.vFrete, M("5"));
        EXPECT_EQ(recebido.vBruto, M("179,80"));
        EXPECT_EQ(recebido.vCodForn, c.balanca ? "000001" : "000123");
        EXPECT_EQ(recebido.vVendedor, c.balanca ? "0001" : "0007");
        EXPECT_EQ(recebido.vObsp1, c.balanca ? "" : "PORTARIA");
        EXPECT_EQ(ficou, !c.sai);
        EXPECT_EQ(painel, c.sai && c.balanca ? "<<<<< Pré-venda concluída >>>>>" : "");
        EXPECT_EQ(ultima, c.sai ? "0100001" : "0100001 *");
        EXPECT_EQ(Marca("0100001"), "-");  // released when the screen closed
        mestre->Escrever("update PEDI01 set DESC2 = '1' where PEDIDO = '0100001'");
    }
}

// "&Cancelar" takes the order chosen in the search, not the one on screen, and leaves no mark on it.
TEST_F(EncomendasJuxAbrir, CancelarPedidoEscolhidoSemDeixarMarca)
{
    const struct {
        const char* caso;
        const char* pedido;
        bool autoriza;
        const char* mensagem;
    } casos[] = {
        {"gerente recusa", "0100001", false, nullptr},
        {"não é encomenda", "0100004", true, "Não foi encontrado essa encomenda!"},
        // The cancellation service is missing here: it answers false.
        {"serviço falha", "0100001", true, "Ocorreu um erro durante o cancelamento da venda!"},
    };
    frmEncomendasJux = NovoForm<TfrmEncomendasJux>(nullptr);
    frmEncomendasJux->pForm_TipoTela = "Encomenda";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const size_t antes = gravador.Caixas().size();
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendas>([&](cadastros::TfrmPesquisaDeVendas& f) {
            EXPECT_EQ(f.Caption(), "Pesquisa de Vendas");
            f.cdsPedi01.EmptyTable();
            f.cdsPedi01.Append();
            f.cdsPedi01.FieldByName("PEDIDO").AsString(c.pedido);
            f.cdsPedi01.Post();
            f.ModalResult(mrOk);
        });
        const bool encomenda = std::string(c.pedido) == "0100001";
        std::string marcaAoPerguntar;
        // Only an order of the screen's kind reaches the supervisor.
        if (encomenda)
            ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
                [&](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& f) {
                    marcaAoPerguntar = Marca(c.pedido);
                    f.V_Usuario = "0001";
                    f.ModalResult(c.autoriza ? mrOk : mrCancel);
                });
        frmEncomendasJux->TbCancelarClick(frmEncomendasJux->TbCancelar);
        ASSERT_EQ(gravador.Caixas().size(), antes + (c.mensagem ? 1 : 0));
        if (c.mensagem) {
            EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        }
        if (encomenda) {
            EXPECT_EQ(marcaAoPerguntar, "1");  // held while the supervisor decides
            EXPECT_EQ(Marca(c.pedido), "-");
        }
        EXPECT_EQ(mestre->Ler("select CODACES from PEDI01 where PEDIDO = '0100001'"), "A");
        mestre->Escrever("update PEDI01 set DESC2 = '1' where PEDIDO = '0100001'");
    }
}

} // namespace
