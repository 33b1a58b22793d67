/*
 * Clicks the buttons and menu entries of the sales screen and checks what each leads to: a modal
 * screen, a message, a print hook, a fiscal printer command or a registered action. Modal screens
 * are answered by handlers registered before the click, since the click does not return until the
 * screen closes. Messages are collected by gravador, and shown screens by ModalTeste, so tests
 * that loop over cases either clear these lists or compare sizes before and after. Several tests
 * change global parameters, hooks or the action registry, which outlive the form.
 */
#include "CupomEntradaDeTeste.h"
#include "TelaDeVendasDeTeste.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "cadastros/uFrmConsultaPedidos.h"
#include "estado/EmpresaPerfil.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "financeiro/uFrmVendas_Crediario.h"
#include "fiscal/EcfDeTeste.h"
#include "shell/uParametros.h"
#include "shell/uRegistro.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmConfirmaPreco.h"
#include "vendas/ufrmPesquisaDeProdutos.h"
#include "vendas/ufrmVendas_Conf_ZUV.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace vendas;

namespace uFrmVendas_Botoes_teste {

// Reads an amount written with a decimal comma, as in "12,34".
Currency M(const char* t) { return Currency::Ler(t); }

class BotoesDaTelaDeVendas : public TelaDeVendasDeTeste {
protected:
    void TearDown() override
    {
        // The hooks are global and the lambdas put in them refer to locals of the test, so they
        // must be emptied before another test could call them.
        VendasGanchos().Locacao_ImprimirContrato = nullptr;
        VendasGanchos().Locacao_ImprimirTermoDeVistoria = nullptr;
        TelaDeVendasDeTeste::TearDown();
    }
    // One item as the product entry adds it.
    bool Adicionar(const std::string& codigo, const char* qt, const char* preco)
    {
        // The first five characters of the code name the product, so 00001001 becomes "PRODUTO
        // 00001". The same price fills both amount arguments.
        auto e = CupomEntradaDeTeste(codigo, "PRODUTO " + codigo.substr(0, 5), "KG", M(qt), M(preco), M(preco));
        return form->CupomFiscal_AddListView(e);
    }
};

TEST_F(BotoesDaTelaDeVendas, MenosParaEmUmEMaisVolta)
{
    form->Show();
    // Starting from 2, one click on minus reaches the lower limit of 1, where the button is
    // disabled and its shape turns pale; one click on plus must undo both.
    form->Quantidade_Definir(Currency(2));
    ModalTeste::Clicar(*form->btnQtUpdateMenos);
    EXPECT_EQ(form->Quantidade, Currency(1));
    EXPECT_EQ(form->lblQt->Caption(), "X 1");
    EXPECT_FALSE(form->btnQtUpdateMenos->Enabled());
    EXPECT_EQ(form->shpQtUpdateMenos->Brush().Color(), RGB(255, 213, 213));
    ModalTeste::Clicar(*form->btnQtUpdateMais);
    EXPECT_EQ(form->Quantidade, Currency(2));
    EXPECT_TRUE(form->btnQtUpdateMenos->Enabled());
    EXPECT_EQ(form->shpQtUpdateMenos->Brush().Color(), RGB(255, 62, 62));
    form->Close();
}

TEST_F(BotoesDaTelaDeVendas, ConfirmacaoDoPreco)
{
    // Cancelled: the price stays; confirmed: the typed one. Two pauses of 50 ms on the clock each time.
    for (const bool confirmar : {false, true}) {
        SCOPED_TRACE(confirmar);
        Currency mostrado;
        // Registered again on every pass, because a handler given to Registrar answers one
        // showing. It captures by reference, so the price seen in the dialog can be checked after
        // the form is gone.
        ModalTeste::Registrar<TfrmConfirmaPreco>([&](TfrmConfirmaPreco& f) {
            mostrado = f.edConfirmaPreco->Value();
            if (confirmar) {
                f.edConfirmaPreco->Value(M("12,34"));
                f.edConfirmaPreco->PressionarTecla(VK_RETURN, {}, u'\r');
            } else {
                f.edConfirmaPreco->PressionarTecla(VK_ESCAPE, {}, u'\x1b');
            }
        });
        // The slept time keeps adding up between passes, so only the difference is compared: two
        // pauses of 50 give at least 100.
        const long long antes = relogio.Dormido();
        Currency preco = M("9,90");
        EXPECT_TRUE(form->ConfirmaPreco(fVender, preco));
        EXPECT_EQ(mostrado, M("9,90"));
        EXPECT_EQ(preco, confirmar ? M("12,34") : M("9,90"));
        EXPECT_GE(relogio.Dormido() - antes, 100) << "the waits go through the clock";
        EXPECT_EQ(frmConfirmaPreco, nullptr) << "released after each use";
    }
}

TEST_F(BotoesDaTelaDeVendas, PassosDaPromocaoSeguemAPromocaoAtual)
{
    TVirtualTable& passos = form->cdsProd01_PromoDesc;
    form->cdsProd01_PromoLimpar();
    form->cdsProd01_PromoDescFilterDefault();
    EXPECT_TRUE(passos.Filtered());
    // With no current promotion the condition 1<>1 matches no row, so no steps are listed.
    EXPECT_EQ(passos.Filter(), "1<>1");
    form->cdsProd01_Promo.Append();
    form->cdsProd01_Promo.FieldByName("Id").AsInteger(7);
    form->cdsProd01_Promo.Post();
    // Posting the promotion is enough to change the filter; the test does not ask for it again.
    EXPECT_EQ(passos.Filter(), "PromoId=7");
}

TEST_F(BotoesDaTelaDeVendas, ConferenciaComItemPesadoEPrecosOcultos)
{
    form->Show();
    ASSERT_TRUE(Adicionar("00001001", "1,5", "10,00"));
    ASSERT_TRUE(Adicionar("00002001", "2", "3,00"));
    bool desabilitado = false;
    ModalTeste::Registrar<TfrmVendas_Conf_ZUV>([&](TfrmVendas_Conf_ZUV& f) {
        // The button is disabled only while the check is open, so its state is recorded here and
        // asserted after the click returns.
        desabilitado = !form->BtnConferir->Enabled();
        EXPECT_FALSE(f.vPrecoShow);
        EXPECT_EQ(f.vChamadoPeloForm, form.get());
        // A failed ASSERT inside the lambda leaves the handler only, not the test.
        ASSERT_EQ(f.cdsConsultaMovi01.RecordCount(), 2);
        f.cdsConsultaMovi01.First();
        EXPECT_EQ(f.cdsConsultaMovi01.FieldByName("CodProd_Num").AsString(), "00001001");
        // The fractional 1,5 must arrive as 1.5, not rounded to a whole unit.
        EXPECT_DOUBLE_EQ(f.cdsConsultaMovi01.FieldByName("Qtdade").AsFloat(), 1.5);
        EXPECT_EQ(f.cdsConsultaMovi01.FieldByName("Preco").AsCurrency(), M("10"));
        // The answer is prepared before closing, because leaving an unfinished check asks for
        // confirmation.
        gravador.Responder(core::tmbSim);
        f.ModalResult(mrCancel);
    });
    form->BtnConferir->Click();
    EXPECT_TRUE(desabilitado);
    EXPECT_TRUE(form->BtnConferir->Enabled());
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Deseja Sair sem concluir a conferência"});
    TelaDeVendas_FecharNoFim(*form);
}

TEST_F(BotoesDaTelaDeVendas, ConferenciaSemItens)
{
    form->BtnConferir->Click();
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Não há itens lançados no cupom!"});
    EXPECT_TRUE(form->BtnConferir->Enabled());
}

TEST_F(BotoesDaTelaDeVendas, ConveniosRecusamPelaLista)
{
    struct Caso {
        const char* nome;
        bool itens;
        // A pointer to member lets one loop click different buttons of the same form.
        TSpeedButton* TfrmVendas::*botao;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"TrnCentre com item", true, &TfrmVendas::SpeedButton1, "Já existe produtos cadastrados para essa venda!"},
        {"Funcional com item", true, &TfrmVendas::SpeedButton2, "Já existe produtos cadastrados para essa venda!"},
        {"ePharma com item", true, &TfrmVendas::btnEPharma, "Já existe produtos cadastrados para essa venda!"},
        {"Vidalink sem itens", false, &TfrmVendas::btnConvVidalink,
         "Não existe produtos cadastrados para essa venda!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from an empty receipt, so the last one, which adds nothing, does not
        // inherit the item of the case before it.
        form->Cupom.Limpar();
        if (c.itens) {
            ASSERT_TRUE(Adicionar("00001001", "1", "10,00"));
        }
        // Messages pile up over the cases; exactly one more must appear for each click.
        const size_t antes = gravador.Textos().size();
        (form.get()->*c.botao)->Click();
        ASSERT_EQ(gravador.Textos().size(), antes + 1);
        EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_EQ(form->ConvSelecionado, shell::cNDA) << "the sale is not changed";
        EXPECT_EQ(form->Cupom.Count(), c.itens ? 1 : 0);
    }
}

TEST_F(BotoesDaTelaDeVendas, PesquisaDeProdutosPelosParametros)
{
    struct Caso {
        bool gradeUnica, gradeConsLojas, autoEscola;
        const char* tela;
    };
    // The second and third rows differ only in the per-store flag, which shows that it wins over
    // the driving school flag. In the first row the single grade flag is off, and that alone
    // selects the product query.
    const Caso casos[] = {
        {false, false, false, "cadastros::TfrmConsultaProduto"},   // grades per product
        {true, true, true, "cadastros::TfrmConsultaProduto"},      // grades consulted per store
        {true, false, true, "vendas::TfrmPesquisaDeProdutos"},     // driving school
        {true, false, false, "cadastros::TfrmPesquisaDeProdutos2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tela);
        // Forgets the screens of the previous case, so the list can be compared with a single name
        // below.
        ModalTeste::Limpar();
        shell::vPar_GRADE_UNICA = c.gradeUnica;
        shell::vPar_GRADE_CONS_LOJAS = c.gradeConsLojas;
        shell::vPar_TpNegAutoEscola = c.autoEscola;
        // All three candidate screens get a handler, so a wrong choice shows up as a wrong name in
        // the comparison instead of as an unexpected dialog.
        ModalTeste::Registrar<cadastros::TfrmConsultaProduto>([](auto& f) { f.ModalResult(mrCancel); });
        ModalTeste::Registrar<TfrmPesquisaDeProdutos>([](auto& f) {
            EXPECT_EQ(f.Tag(), 1);
            EXPECT_FALSE(f.getMostrarGrade());
            f.ModalResult(mrCancel);
        });
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeProdutos2>([](auto& f) { f.ModalResult(mrCancel); });
        // A marker text: a cancelled search must leave the entry exactly as it was.
        form->edProduto->Text("ANTES");
        form->BtnConsulta->Click();
        EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{c.tela});
        EXPECT_EQ(form->edProduto->Text(), "ANTES") << "cancelled: nothing happens";
    }
    ModalTeste::Limpar();
}

TEST_F(BotoesDaTelaDeVendas, ContratoETermoDoPedidoEscolhido)
{
    std::vector<std::string> impressos;
    VendasGanchos().Locacao_ImprimirContrato = [&](const std::string& p) {
        impressos.push_back("contrato " + p);
        return true;
    };
    VendasGanchos().Locacao_ImprimirTermoDeVistoria = [&](const std::string& p, bool preview) {
        impressos.push_back("termo " + p + (preview ? " previa" : ""));
        return true;
    };
    const auto escolher = [](const char* pedido) {
        // The pointer is captured by value because the handler runs after escolher has returned;
        // the orders passed are string literals, which stay valid.
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendas>([pedido](cadastros::TfrmPesquisaDeVendas& f) {
            EXPECT_EQ(f.Caption(), "Pesquisa de Vendas");
            EXPECT_FALSE(f.vVerTodasLojas);
            // Emptying the table first makes the appended row the only one, and so the order that
            // mrOk chooses.
            f.cdsPedi01.EmptyTable();
            f.cdsPedi01.Append();
            f.cdsPedi01.FieldByName("PEDIDO").AsString(pedido);
            f.cdsPedi01.Post();
            f.ModalResult(mrOk);
        });
    };
    escolher("0100000007");
    form->BtnLocacaoContrato->Click();
    escolher("0100000008");
    form->BtnLocacaoTermoVistoria->Click();
    // This search is cancelled, so it must add no third print and must leave the order at
    // 0100000008.
    ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendas>([](auto& f) { f.ModalResult(mrCancel); });
    form->BtnLocacaoContrato->Click();
    EXPECT_EQ(impressos, (std::vector<std::string>{"contrato 0100000007", "termo 0100000008 previa"}));
    EXPECT_EQ(form->FPedido, "0100000008");
    // A sale in progress keeps its order; the chosen one is printed all the same.
    ASSERT_TRUE(Adicionar("00001001", "1", "10,00"));
    escolher("0100000009");
    form->BtnLocacaoContrato->Click();
    EXPECT_EQ(impressos.back(), "contrato 0100000009");
    EXPECT_EQ(form->FPedido, "0100000008");
}

TEST_F(BotoesDaTelaDeVendas, CrediarioAbreParaPesquisa)
{
    // Kept outside the handler because the form is released by the time the click returns.
    std::string titulo;
    ModalTeste::Registrar<financeiro::TfrmVendas_Crediario>([&](financeiro::TfrmVendas_Crediario& f) {
        titulo = f.Caption();
        EXPECT_TRUE(f.edtCPF->Text().empty());
        ModalTeste::Clicar(*f.btnSair);
    });
    form->BtnCrediario->Click();
    EXPECT_EQ(titulo, "Crediário");
    EXPECT_EQ(financeiro::frmVendas_Crediario, nullptr);
}

TEST_F(BotoesDaTelaDeVendas, EstornoDoCupomVinculado)
{
    EstacaoComEcf estacao;
    form->Estornacupomvinculado1->Click();
    EXPECT_EQ(estacao.ecf.Nomes().back(), "EstornaCCD");
    EXPECT_TRUE(gravador.Textos().empty());
    // The second attempt is made to fail: the first one was silent, so the single message must
    // come from this failure.
    estacao.ecf.Falhar("EstornaCCD", kImpressoraFiscal_NaoEmLinha);
    form->Estornacupomvinculado1->Click();
    ASSERT_EQ(gravador.Textos().size(), 1u);
    // Checked on its own, since two empty texts would satisfy the comparison that follows.
    EXPECT_FALSE(gravador.Ultima().texto.empty());
    EXPECT_EQ(gravador.Ultima().texto, fiscal::vEcf_UltimoErro);
    EXPECT_EQ(gravador.Ultima().largura, 500);
}

TEST_F(BotoesDaTelaDeVendas, BarraAbreAsTelasModais)
{
    struct Caso {
        TSpeedButton* TfrmVendas::*botao;
        const char* tela;
    };
    const Caso casos[] = {
        {&TfrmVendas::TbFidelidade, "fidelidade::TfrmVendasFidelidade"},
        {&TfrmVendas::btnCupomPresente, "cadastros::TfrmConsultaPedidos"},
    };
    // These handlers stay registered for every showing, so one registration before the loop is
    // enough.
    ModalTeste::RegistrarSempre<fidelidade::TfrmVendasFidelidade>([](auto& f) { f.ModalResult(mrCancel); });
    ModalTeste::RegistrarSempre<cadastros::TfrmConsultaPedidos>([](auto& f) { f.ModalResult(mrCancel); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tela);
        const size_t antes = ModalTeste::Mostrados().size();
        (form.get()->*c.botao)->Click();
        const std::vector<std::string> mostrados = ModalTeste::Mostrados();
        ASSERT_EQ(mostrados.size(), antes + 1);
        EXPECT_EQ(mostrados.back(), c.tela);
    }
    EXPECT_EQ(cadastros::frmConsultaPedidos, nullptr);
}

// Only the profile WQY confirms a redemption from the sales screen, at every show: closing the screen resets it.
TEST_F(BotoesDaTelaDeVendas, FidelidadeConfirmaSoNoPerfilWQY)
{
    // One entry per showing, in order. ZUV twice and then WQY again shows that the permission
    // neither sticks after being granted nor stays lost after being refused.
    std::vector<bool> permitidos;
    ModalTeste::RegistrarSempre<fidelidade::TfrmVendasFidelidade>([&](auto& f) {
        permitidos.push_back(f.vPermiteConfirmar);
        f.ModalResult(mrCancel);
    });
    // The profile is global state, so the value found is put back once the clicks are done.
    const std::string antes = estado::empresa.vEmpresaIni;
    for (const char* perfil : {"WQY", "ZUV", "ZUV", "WQY"}) {
        estado::empresa.vEmpresaIni = perfil;
        form->TbFidelidade->Click();
    }
    estado::empresa.vEmpresaIni = antes;
    EXPECT_EQ(permitidos, (std::vector<bool>{true, false, false, true}));
}

TEST_F(BotoesDaTelaDeVendas, DescontoSemItens)
{
    form->Show();
    // Shown beforehand so that finding it hidden afterwards is a result of the click.
    form->pnCodigoBarra->Visible(true);
    form->btnDescProd->Click();
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Não há itens registrado!"});
    EXPECT_FALSE(form->pnCodigoBarra->Visible());
    EXPECT_TRUE(form->Enabled());
    EXPECT_TRUE(ModalTeste::Mostrados().empty()) << "no discount dialog";
    form->Close();
}

TEST_F(BotoesDaTelaDeVendas, TefAdministrativoPelaAcaoDosPagamentos)
{
    const shell::TRegistro antes = shell::Registro();
    struct Volta {
        const shell::TRegistro& r;
        // The destructor restores the saved registry even if the test leaves early. The action
        // registered below refers to the local donos and must not remain in the global registry.
        ~Volta() { shell::Registro() = r; }
    } volta{antes};
    std::vector<TForm*> donos;
    shell::Registro().Acao("Administrativa1", [&](TForm* dono) { donos.push_back(dono); });
    form->AdministrativoTEF1->Click();
    // The action runs once and receives the sales form as its owner.
    EXPECT_EQ(donos, std::vector<TForm*>{form.get()});
}

TEST_F(BotoesDaTelaDeVendas, CancelarPedidoComoOBotaoCancelar)
{
    // The pop-up entry and the button both start with the search of the sale to cancel.
    for (int i = 0; i < 2; ++i)
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendas>([](auto& f) { f.ModalResult(mrCancel); });
    form->Cancelarpedido1->Click();
    form->TbCancelar->Click();
    const std::vector<std::string> mostrados = ModalTeste::Mostrados();
    EXPECT_EQ(std::count(mostrados.begin(), mostrados.end(), "cadastros::TfrmPesquisaDeVendas"), 2);
    // Two handlers were registered, one per way in; none left over means that both the menu entry
    // and the button opened the search.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

} // namespace uFrmVendas_Botoes_teste
