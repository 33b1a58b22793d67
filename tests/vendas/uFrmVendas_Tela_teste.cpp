// The sales screen made, shown and left: its own dialogs, the company-profile layout and the questions before an
// open sale is left.
#include "CupomEntradaDeTeste.h"
#include "TelaDeVendasDeTeste.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "estado/EmpresaPerfil.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "shell/uEmpresaPerfil.h"
#include "plataforma/vcl/Dialogs.h"
#include "vendas/uCupomFiscal.h"
#include <QLabel>
#include <algorithm>
#include "vendas/uArqAutoSave.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace vendas;

namespace {

// Adds two products, a log of release calls and a few helpers to the shared sales-screen fixture.
// The base set-up already leaves a finished form behind, so a test that changes a setting read
// while the form is made must call Novo() after the change, or it still looks at a form built with
// the old value.
class TelaAbertaEFechada : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        // The rights are looked up in MODULO by user, so the session's operator has to be the
        // logged-in user before a test grants or removes a right.
        estado::sessao.V_OPERADOR = shell::vCodUsr;
        // Takes the place of the closing screen's release step and only notes the flag it was
        // called with.
        VendasFechamento().Liberar = [this](bool pRapido) { liberados.push_back(pRapido); };
        Escrever({"insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO) values ('00001', 'ARROZ', '1', 10, 0)",
                  "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO) values ('00002', 'FEIJAO', '1', 8, 0)"});
    }
    void TearDown() override
    {
        // The base goes first, so a release made while it takes the screen down still lands in a
        // live vector. The hook is cleared afterwards because it holds this fixture's address.
        TelaDeVendasDeTeste::TearDown();
        VendasFechamento().Liberar = nullptr;
    }
    void Novo()
    {
        // The new form is complete before reset() destroys the previous one, so both exist for a
        // moment. The global is set next, so that it does not stay on the destroyed form.
        form.reset(NovoForm<vendas::TfrmVendas>(nullptr));
        vendas::frmVendas = form.get();
    }
    // A failed assertion in here ends only this helper; the test body goes on, so tests that
    // depend on the lines check the count as well.
    void Item(const char* codigo)
    {
        // The code joins the five-digit product and a three-digit number: "00001001" is product
        // 00001, number 001. Quantity 1 at 10, with an equal list price, gives no discount.
        auto e = CupomEntradaDeTeste(codigo, "PRODUTO", "1", Currency(1), Currency(10), Currency(10));
        ASSERT_TRUE(form->CupomFiscal_AddListView(e));
    }
    // Plants a stored order as header and single line, tied by PEDIDO, TIPO and LOJA. The header's
    // BRUTO of 10 agrees with the line, 1 x 10.
    void Pedido(const std::string& pedido)
    {
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODACES, BRUTO) values ('" + pedido +
                         "', 'B', '2026-03-14', '01', 'A', 10)");
        mestre->Escrever("insert into MOVI01 (PEDIDO, TIPO, LOJA, CODPROD, NUMERO, QTDADE, PRECO) values ('" +
                         pedido + "', 'B', '01', '00001', '001', 1, 10)");
    }

    // One entry per release, in call order: true for the quick closing, false for the normal one.
    // Comparing the whole vector also proves that the release ran just once.
    std::vector<bool> liberados;
};

TEST_F(TelaAbertaEFechada, DialogosDaTelaComSeusAjustes)
{
    ASSERT_TRUE(form->vFormVendasFidelidade);
    ASSERT_TRUE(form->vFrmVendas_Clie01PromoCart);
    ASSERT_TRUE(form->vFormF8PesquisaDeVendas);
    EXPECT_FALSE(form->vFormVendasFidelidade->vPermiteConfirmar);
    EXPECT_EQ(form->vFrmVendas_Clie01PromoCart->Caption(), "Cartão presente");
    EXPECT_EQ(form->vFormF8PesquisaDeVendas->Caption(), "Pesquisa de Vendas");
    EXPECT_EQ(form->vArqAutoSave, tFileFrenteDeCaixa);
    EXPECT_FALSE(form->pF5Press || form->pF6Press);
    EXPECT_EQ(form->vGrid_Nome, "");

    // With the pre-sale module off the search does not ask for grouped sales; the same filter is
    // read again below on a form made with it on.
    EXPECT_FALSE(form->vFormF8PesquisaDeVendas->Filtro().Pedi01TipoH);
    EXPECT_NE(nfe::frmPedidosDeVenda_NFe_Integracao, nullptr);

    // Grouped sales are searched as such in the pre-sale of profile QOX.
    shell::vLojaMod_frmEncomendas = true;
    estado::empresa.vEmpresaIni = "QOX";
    Novo();
    EXPECT_TRUE(form->vFormF8PesquisaDeVendas->Filtro().Pedi01TipoH);
    // Switched off again before the next form, so that the WQY checks see the profile's effect
    // alone.
    shell::vLojaMod_frmEncomendas = false;

    estado::empresa.vEmpresaIni = "WQY";
    Novo();
    EXPECT_TRUE(form->vFormVendasFidelidade->vPermiteConfirmar);
    EXPECT_EQ(form->lbTotalDoCupom->Font().Size(), 18);
    EXPECT_EQ(form->lbTotalDoCupom->Height(), 32);
}

// The profile is compared with its trailing blank: "ZK " hides the reference column while "ZK"
// does not. Every row needs a new form, shown, before the flag and the width are read.
TEST_F(TelaAbertaEFechada, ReferenciaNaDescricaoEscondeAColuna)
{
    const struct {
        const char* perfil;
        bool escondida;
    } casos[] = {{"KZQ", true}, {"WJQ", true}, {"ZK ", true}, {"8Q ", true}, {"WGX", true},
                 {"ZK", false},  {"QOX", false}, {"ABC", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perfil);
        estado::empresa.vEmpresaIni = c.perfil;
        Novo();
        form->Show();
        EXPECT_EQ(form->vFormDescricaoComRefe, c.escondida);
        // A hidden column keeps its place in the list with width 0, so the cc... indexes stay
        // valid for every profile.
        EXPECT_EQ(form->CupomFiscal->Columns()[ccRefe]->Width() == 0, c.escondida);
        form->Close();
    }
}

TEST_F(TelaAbertaEFechada, FechamentoRapidoSemDireitoPedeOSupervisor)
{
    shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
    form->Show();
    Item("00001001");
    Item("00002001");
    // The empty code cancels the supervisor prompt, which has to leave the screen, both items and
    // the closing screen untouched.
    Supervisor_Responder(supervisor, "", "");
    form->Close();
    EXPECT_EQ(supervisor.texto, "Cancelar venda?\r\né necessário autorização de \"Excluir\"");
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->Cupom.Count(), 2);
    EXPECT_TRUE(liberados.empty());

    // A supervisor holding the right lets the sale go.
    mestre->Escrever("insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (10, 'GERSON', '123', 'A')");
    // User 10 needs both the USUARIO row, for code and password, and EXCLUIR on frmVendas; the
    // user logged in still has no right of their own.
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR, EXCLUIR) values (10, 'frmVendas', 'S', 'S')");
    Supervisor_Responder(supervisor, "10", "123");
    form->Close();
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(form->Cupom.Vazio());
    // The refused attempt added nothing, so the single entry comes from the second Close(), and it
    // is true because the quick closing is on.
    EXPECT_EQ(liberados, std::vector<bool>{true});
    EXPECT_EQ(form->pForm_TipoTela, "");
}

// Leaving with items, or Esc in the product field, drops the sale: the cashier who holds the right to delete it
// confirms, anyone else needs a supervisor holding it; with or without the quick closing and the station's Esc key.
TEST_F(TelaAbertaEFechada, VendaComItensSoSaiPeloDireitoDeExcluir)
{
    const char* autorizacaoSair = "Cancelar venda?\r\né necessário autorização de \"Excluir\"";
    const char* autorizacaoEsc = "Cancelar venda?\r\né necessário autorização de \"Excluir\"\r\nno \"Frente de caixa\"!";
    const struct {
        const char* nome;
        bool esc, rapido, direito;
        const char* supervisor;  // code typed on the prompt, "" cancels it; nullptr: no prompt expected
        core::TMyButtons resposta;  // the cashier's answer to the confirmation (tmbNaoDefinido: none expected)
        const char* texto;
        bool vendaSegue;
    } casos[] = {
        {"leaving, no quick closing, supervisor refuses", false, false, false, "", core::tmbNaoDefinido, autorizacaoSair, true},
        {"leaving, quick closing, supervisor grants", false, true, false, "10", core::tmbNaoDefinido, autorizacaoSair, false},
        {"leaving, the cashier's right, answered no", false, false, true, nullptr, core::tmbNao, "Cancelar venda?", true},
        {"leaving, the cashier's right, answered yes", false, true, true, nullptr, core::tmbSim, "Cancelar venda?", false},
        {"Esc, supervisor refuses", true, false, false, "", core::tmbNaoDefinido, autorizacaoEsc, true},
        {"Esc, quick closing, supervisor grants", true, true, false, "10", core::tmbNaoDefinido, autorizacaoEsc, false},
        {"Esc, the cashier's right, answered no", true, true, true, nullptr, core::tmbNao, "Cancelar venda?", true},
        {"Esc, the cashier's right, answered yes", true, false, true, nullptr, core::tmbSim, "Cancelar venda?", false},
    };
    Supervisor("frmVendas");
    // The prompt asks for the right to delete, so user 10 gets EXCLUIR set explicitly, whatever
    // the helper wrote for the module.
    mestre->Escrever("update MODULO set EXCLUIR = 'S' where USUARIO = 10");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = c.rapido;
        shell::vCfg_ESC_PDV = false;
        // Takes away what an earlier row may have granted to user 5; otherwise a row with direito
        // false would be asked for confirmation and not for a supervisor.
        mestre->Escrever("delete from MODULO where USUARIO = 5");
        if (c.direito)
            mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR, EXCLUIR) values (5, 'frmVendas', 'S', 'S')");
        Novo();
        form->Show();
        Item("00001001");
        Item("00002001");
        // Boxes from earlier rows are dropped here, since the checks below expect either none or
        // exactly one.
        gravador.Esquecer();
        // Cleared so that the module and text checked below can only come from this row's prompt.
        supervisor = {};
        if (c.supervisor)
            Supervisor_Responder(supervisor, c.supervisor, "123");
        if (c.resposta != core::tmbNaoDefinido)
            gravador.Responder(c.resposta);
        if (c.esc)
            Tecla(VK_ESCAPE);
        else
            form->Close();
        if (c.supervisor) {
            EXPECT_EQ(supervisor.modulo, "frmVendas");
            EXPECT_EQ(supervisor.texto, c.texto);
            EXPECT_TRUE(gravador.Caixas().empty());
        } else {
            ASSERT_EQ(gravador.Caixas().size(), 1u);
            EXPECT_EQ(gravador.Ultima().texto, c.texto);
            EXPECT_EQ(gravador.Ultima().tipo, core::cmtConfirmation);
            EXPECT_EQ(gravador.Ultima().largura, 250);
            EXPECT_EQ(gravador.Ultima().altura, 220);
        }
        EXPECT_EQ(form->Cupom.Count(), c.vendaSegue ? 2 : 0);
        // Esc leaves the screen open for the next sale; a sale kept keeps the screen.
        EXPECT_EQ(form->Visible(), c.esc || c.vendaSegue);
        // A kept sale would raise the question again on a plain Close(), so a screen still open is
        // put away by the helper before the next row replaces it.
        if (form->Visible())
            TelaDeVendas_FecharNoFim(*form);
    }
    // The pre-sale's words for leaving.
    shell::vLojaMod_frmEncomendas = true;
    // The last row left user 5 with the right to delete; without it the pre-sale has to turn to
    // the supervisor, and the refusal keeps the one item.
    mestre->Escrever("delete from MODULO where USUARIO = 5");
    Novo();
    form->Show();
    Item("00001001");
    Supervisor_Responder(supervisor, "", "");
    form->Close();
    EXPECT_EQ(supervisor.texto, "Sair dessa venda?\r\né necessário autorização de \"Excluir\"");
    EXPECT_EQ(form->Cupom.Count(), 1);
}

// Closing the program with a sale on the screen: nothing is asked and the sale stays in its recovery file, to be
// taken up at the next start.
TEST_F(TelaAbertaEFechada, FimDoProgramaGuardaAVendaAbertaSemPerguntar)
{
    const struct {
        const char* nome;
        std::function<void()> fim;
    } casos[] = {
        {"the system's end request", [] { Application->PedirFim(); }},
        {"the application terminated", [] { Application->Terminate(); }},
    };
    std::string arquivo;
    ArqAutoSave_NomeArquivo(tFileFrenteDeCaixa, arquivo);
    // Both rows write to this same path, so it is resolved once and the file is removed at the end
    // of each row.
    arquivo = CaminhoReal(arquivo);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Novo();
        form->Show();
        Item("00001001");
        Item("00002001");
        ASSERT_TRUE(std::filesystem::exists(arquivo));
        c.fim();
        form->Close();
        // Comes after Close(), which must still see the program ending, and before the next row,
        // which must start in a running one.
        Application->Reiniciar();
        EXPECT_FALSE(form->Visible());
        EXPECT_TRUE(ModalTeste::Mostrados().empty());
        EXPECT_TRUE(gravador.Caixas().empty());
        // Unlike a sale dropped by the cashier, this one keeps its lines in memory although the
        // screen is gone.
        EXPECT_EQ(form->Cupom.Count(), 2);
        ASSERT_TRUE(std::filesystem::exists(arquivo));
        std::ifstream f(arquivo);
        int itens = 0;
        // rfind with position 0 tests only the start of the line, so the opening and header
        // records are skipped and each item counts once.
        for (std::string l; std::getline(f, l);)
            itens += l.rfind("Movi01|", 0) == 0;
        EXPECT_EQ(itens, 2);
        // Without this the next row's existence check could pass on the file left by this one.
        std::filesystem::remove(arquivo);
    }
}

TEST_F(TelaAbertaEFechada, PreVendaComPedidosAgrupadosPergunta)
{
    shell::vLojaMod_frmEncomendas = true;
    for (const char* p : {"0100000001", "0100000002", "0100000003"})
        Pedido(p);
    form->Show();
    for (const char* p : {"0100000001", "0100000002", "0100000003"}) {
        // The code panel is brought up anew for each order, then the order number is typed and
        // Enter takes it, as a scanner would do.
        form->CodigoBarra_PainelMostrar();
        form->edcodigoBarra->Digitar(p);
        form->edcodigoBarra->PressionarTecla(VK_RETURN, {}, u'\r');
    }
    // The question depends on selected orders, so the test stops here if the three were not all
    // taken.
    ASSERT_EQ(form->cdsPedi01Sel.RecordCount(), 3);
    gravador.Esquecer();
    gravador.Responder(core::tmbNao);
    form->Close();
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Existe pedido(s) aberto(s),\r\ndeseja sair assim mesmo?");
    EXPECT_EQ(gravador.Ultima().largura, 300);
    EXPECT_EQ(gravador.Ultima().altura, 220);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->cdsPedi01Sel.RecordCount(), 3);

    // The answer is queued before Close(), which asks within the call; yes empties the sale and
    // the selection together.
    gravador.Responder(core::tmbSim);
    form->Close();
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(form->Cupom.Vazio());
    EXPECT_TRUE(form->cdsPedi01Sel.IsEmpty());
}

// An empty sale leaves without any question, and the normal closing is released once, with false.
TEST_F(TelaAbertaEFechada, SairFechaComResultadoFechar)
{
    form->Show();
    ModalTeste::Clicar(*form->btnSair);
    EXPECT_EQ(form->ModalResult(), mrClose);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(liberados, std::vector<bool>{false});
}

TEST_F(TelaAbertaEFechada, BotaoEscondidoMostraOTamanhoDaTela)
{
    form->Show();
    std::string texto;
    // Registered before the click because the box opens and is answered inside Click(); the text
    // is copied out while the box still exists.
    ModalTeste::Registrar<TCaixaDeMensagem>([&texto](TCaixaDeMensagem& m) {
        texto = m.Mensagem();
        m.Responder(IDOK);
    });
    form->Button1->Click();
    // Only the beginning is compared, up to "Width :", so the width itself is left open.
    EXPECT_EQ(texto.rfind("Dimensao da tela\r\nHeight:" + std::to_string(Screen->Height()) + "\r\nWidth :", 0), 0u)
        << texto;
}

} // namespace

// A kit component's code (component, kit and sequence) shows whole: the code column grows and the description
// gives the room, never below 150. The totals line stands right-aligned over the panel with its whole text, also
// with profile WQY, where its height and font are fixed.
TEST_F(TelaAbertaEFechada, CodigoDoKitInteiroETotalAVista)
{
    for (const char* perfil : {"ABC", "WQY"}) {
        SCOPED_TRACE(perfil);
        estado::empresa.vEmpresaIni = perfil;
        Novo();
        form->Show();
        Item("00001001");
        TListColumns& colunas = form->CupomFiscal->Columns();
        // Widths taken with only a plain code in the list serve as the base for the growth
        // measured after the kit line.
        const int codigo = colunas[ccCodigo]->Width(), descricao = colunas[ccDescricao]->Width();
        Item("00003001k00009001;001");
        const int kit = form->CupomFiscal->LarguraDoTexto(form->Cupom.Texto(1, ccCodigo));
        // Makes sure the kit code really is wider than the column was; otherwise the growth below
        // would prove nothing.
        EXPECT_GT(kit, codigo);
        EXPECT_GE(colunas[ccCodigo]->Width(), kit);
        // What the code column gains, the description loses. If the code grows from 80 to 130, a
        // description of 250 becomes 200, while one of 180 stops at 150 and not 130.
        EXPECT_EQ(colunas[ccDescricao]->Width(), std::max(150, descricao - (colunas[ccCodigo]->Width() - codigo)));

        // Both lines span the panel, whatever the length of their text.
        for (TLabel* l : {form->lbTotalDoCupom, form->lbTotalPromocaoDesconto}) {
            const auto* q = static_cast<const QLabel*>(l->Widget());
            EXPECT_TRUE(q->alignment() & Qt::AlignRight);
            EXPECT_EQ(l->Left(), 4);
            EXPECT_GE(l->Left() + l->Width(), l->Parent()->ClientWidth() - 4);
        }
        const auto* total = static_cast<const QLabel*>(form->lbTotalDoCupom->Widget());
        EXPECT_NE(form->lbTotalDoCupom->Caption().find("2 registro(s)"), std::string::npos);
        EXPECT_TRUE(total->isVisible());
        // The label must be at least as tall as its text asks for, so that no line of the totals
        // is cut off.
        EXPECT_GE(total->height(), total->sizeHint().height());
        if (std::string(perfil) == "WQY") {
            EXPECT_EQ(form->lbTotalDoCupom->Height(), 32);
            EXPECT_EQ(form->lbTotalDoCupom->Font().Size(), 18);
        }
        TelaDeVendas_FecharNoFim(*form);
    }
}
