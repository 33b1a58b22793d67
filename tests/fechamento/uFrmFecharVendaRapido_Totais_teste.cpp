// The quick closing's item list, totals, discount and its ceilings over the real sales screen and database; the
// authorisations are answered through the modal hook by the users of the database.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "farmacia/uDmVidaLink.h"
#include "shell/SupervisorDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmSenhaNivel2.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uValidaDesconto.h"
#include "vendas/GanchosVendas.h"
#include "vendas/TelaDeVendasDeTeste.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPercParaValor.h"
#include <gtest/gtest.h>
#include <memory>
#include "fechamento/RegistroFecharVendaRapido.h"

using namespace fechamento;

namespace uFrmFecharVendaRapido_Totais_teste {

// Reads an amount written with a decimal comma, as in "12,34", so the expected values are exact
// Currency amounts and not rounded floating-point literals.
Currency M(const char* t) { return Currency::Ler(t); }

// Users: 5 the cashier (5 % of discount), 10 a manager who releases any discount (10 %), 11 who releases it with
// only 5 % of his own, 12 a level-2 supervisor. Area 001 has conditions 01 (5 % off) and 02 (5 % on).
class Totais : public TelaDeVendasDeTeste {
protected:
    // Builds the sales screen first, because the closing form takes its items from it, then sets
    // the global parameters and users, and creates the closing form last so that it starts with
    // all of them in place.
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        // The sales screen's side of the hand-over, as the closing's registration sets it.
        FecharVendaRapido_TelaDeVendasLigar();
        // The profile, the parameters and the current user are globals that outlive a test, so
        // they are set again here; otherwise a value left by one test would decide the next one.
        estado::empresa.vEmpresaIni = "ABC";
        shell::vEmpresa = "COMERCIAL TESTE LTDA";
        shell::vCfg_POSSUI_IF = "N";
        shell::vCodUsr = 5;
        shell::vDescontoMaxCondicao.clear();
        // Both ceilings start off and the condition's ceiling is empty, so a discount is limited
        // only in the tests that switch one of them on.
        shell::vLojaMod_PARAM_DESC_PROD_MAX = shell::vLojaMod_PARAM_DESC_USUARIO_MAX = false;
        // Users are written with "update or insert ... matching (CODIGO)", so a user already in
        // the database gets the name, password and percentage the tests count on instead of a
        // duplicate key error.
        Escrever({"update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS, DESCVENDA) values (5, 'ANA', '1', 'A', 5) "
                  "matching (CODIGO)",
                  "update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS, DESCVENDA) values (10, 'GERSON', '123', "
                  "'A', 10) matching (CODIGO)",
                  "update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS, DESCVENDA) values (11, 'IVO', '456', 'A', "
                  "5) matching (CODIGO)",
                  "update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (12, 'LIA', '789', 'A') matching "
                  "(CODIGO)",
                  "insert into MODULO (USUARIO, MODULO, ENTRAR) values (10, 'frmVendasLiberarQualquerDesconto', 'S')",
                  "insert into MODULO (USUARIO, MODULO, ENTRAR) values (11, 'frmVendasLiberarQualquerDesconto', 'S')",
                  "insert into MODULO (USUARIO, MODULO, ENTRAR) values (12, 'Nivel2', 'S')",
                  "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PERCENTUAL, PRIMEIRA) values ('001', "
                  "'01', 'A VISTA', 1, 0, -5, 0)",
                  "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PERCENTUAL, PRIMEIRA) values ('001', "
                  "'02', 'PRAZO', 1, 30, 5, 0)"});
        rapido.reset(NovoForm<TFrmFecharVendaRapido>(nullptr));
        // The global points at the same form that the unique_ptr owns; it does not own it.
        FrmFecharVendaRapido = rapido.get();
        // As a front-counter sale the gross follows the sales screen's items; the quote in
        // LiquidoRotuloFreteETroco shows the other source.
        rapido->pForm_TipoTela = "VendaFrenteCaixa";
        rapido->vPedi01Data = EncodeDate(2026, 3, 1);
    }
    void TearDown() override
    {
        // The closing form goes before the base class takes down the sales screen it works with.
        rapido.reset();
        // A test that opened this prompt leaves the form in a global. Deleting null does nothing,
        // so tests that never opened it pass through here too, and clearing the pointer keeps the
        // next test from using a destroyed form.
        delete shell::frmCadastroDeSenhaDeNivelPersonalizado;
        shell::frmCadastroDeSenhaDeNivelPersonalizado = nullptr;
        TelaDeVendasDeTeste::TearDown();
    }
    // A line of the sales screen: code, quantity, unit price.
    vendas::TCupomLinha& Item(const char* codigo, const char* qt, const char* preco)
    {
        vendas::TCupomLinha l;
        l.Codigo = codigo;
        l.Descricao = "ITEM " + std::string(codigo);
        l.Qtdade = M(qt);
        l.Preco = l.Venda = M(preco);
        // The returned reference is to the line held by the sales screen, not to the local copy,
        // so a test can still fill in further fields such as the bonus or the agreement price
        // after the line is added.
        form->Cupom.Adicionar(l, 0);
        return form->Cupom.Linha(form->Cupom.Count() - 1);
    }
    // A sale of 100.00 whose items allow 10.00 of discount.
    void Venda100()
    {
        Item("00001001", "1", "100");
        // The items' ceiling is set by hand and counts only while vLojaMod_PARAM_DESC_PROD_MAX is
        // on; with it off, ConvenioLimitaODescontoAoSeuTotal gets 20 accepted on this same sale.
        form->Cupom.Totais.TotalDoDescProdMax = M("10");
        rapido->TotalCupomTmp = M("100");
        // The totals must be worked out before a discount is typed, since the ceilings and the net
        // are measured against this base of 100.
        rapido->Campos().TotaisCalcular();
    }
    // The cashier enters the discount box, types the value and leaves it.
    void Desconto(const char* valor)
    {
        // The enter handler notes the value the box had, and the exit handler compares with it to
        // tell a raise from a reduction and to put it back on refusal. Setting Value alone runs
        // none of the ceilings, so tests that need them go through these three steps in this
        // order.
        rapido->edDescontoEnter(rapido->edDesconto);
        rapido->edDesconto->Value(M(valor));
        rapido->edDescontoExit(rapido->edDesconto);
    }
    // Returns the text of each recorded message box in order. Tests compare the whole vector, so
    // an extra box fails them as much as a missing one.
    std::vector<std::string> Textos()
    {
        std::vector<std::string> t;
        for (const auto& c : gravador.Caixas())
            t.push_back(c.texto);
        return t;
    }

    std::unique_ptr<TFrmFecharVendaRapido> rapido;
    // Receives the module the authorisation prompt asked for. It is a member so that it is still
    // there when the modal hook fills it in, and assigning {} forgets the previous prompt.
    TPedidoDeSupervisor supervisor;
};

// Checks how sales lines become closing items. An agreement line keeps its list price and shows
// the difference as discount: 10 less 7,5 gives 2,5. A line with quantity zero or below becomes
// type 5 with origin T5, as a return.
TEST_F(Totais, ItensDaTelaDeVendasComTrocaEBonus)
{
    Item("00001001", "2", "10").VlBonusPorProd01 = M("0,255");
    vendas::TCupomLinha& conv = Item("00002001", "1", "7,5");
    conv.ConvPmc = 10;
    conv.ConvPrecoLiq = M("7,5");
    conv.VlBonusPorProd01 = M("0,255");
    Item("00003001", "-1", "4");
    Item("00004001", "0", "3");
    // The list is built twice on the same form. The same four rows and the same totals on the
    // second pass prove that Movi01List starts afresh instead of adding to what is there.
    for (const bool consignado : {false, true}) {
        SCOPED_TRACE(consignado);
        rapido->vTmpConsignado = consignado;
        ASSERT_TRUE(rapido->Movi01List(rapido.get()));
        TVirtualTable& t = rapido->cdsMovi01;
        std::vector<std::string> linhas;
        for (t.First(); !t.Eof(); t.Next())
            linhas.push_back(t.FieldByName("CodProd").AsString() + " " + t.FieldByName("Tipo").AsString() + " " +
                             t.FieldByName("PedidoOrigem").AsString() + " " + t.FieldByName("Preco").AsString() +
                             " " + t.FieldByName("Desconto").AsString());
        // Consignment changes the type of the sold lines only; the returned ones stay 5 in both
        // passes.
        const std::string k = consignado ? "K" : "1";
        EXPECT_EQ(linhas, (std::vector<std::string>{"00001 " + k + "  10 0", "00002 " + k + "  10 2,5",
                                                    "00003 5 T5 4 0", "00004 5 T5 3 0"}));
        // The bonus is added once per line, without the quantity and without rounding first: 0,255
        // + 0,255 = 0,51, although the first line has quantity 2. Rounding each line to cents
        // would miss this total.
        EXPECT_EQ(rapido->vTotalVlBonusPoProd01, M("0,51"));
        // The returned value is positive: one unit at 4 gives 4, and the line with quantity 0 adds
        // nothing.
        EXPECT_EQ(rapido->vTroca_Vlr, M("4"));
        EXPECT_NE(rapido->vTroca_Lista.find("00003001"), std::string::npos);
    }
}

TEST_F(Totais, AreaDeUmaCondicaoFixaEla)
{
    // Area 002 receives a single condition, so there is nothing to choose: the code and
    // description are filled in and the box is disabled.
    rapido->vTmpArea = "002";
    Escrever({"insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, PERCENTUAL) values ('002', '07', 'PIX', 1, 0)"});
    rapido->Campos().Condicao_UnicaDaArea();
    EXPECT_EQ(rapido->CodCondicao->Text(), "07");
    EXPECT_EQ(rapido->Condicao->Text(), "PIX");
    EXPECT_FALSE(rapido->CodCondicao->Enabled());

    // A fresh form is needed, since the first one already has its condition fixed and its box
    // disabled. Area 001 has two conditions, so the code stays empty and open to the user.
    auto outro = std::unique_ptr<TFrmFecharVendaRapido>(NovoForm<TFrmFecharVendaRapido>(nullptr));
    outro->vTmpArea = "001";
    outro->Campos().Condicao_UnicaDaArea();
    EXPECT_EQ(outro->CodCondicao->Text(), "");
    EXPECT_TRUE(outro->CodCondicao->Enabled());
}

TEST_F(Totais, LiquidoRotuloFreteETroco)
{
    Venda100();
    // The net is gross less discount plus freight, as in 100 - 12,34 + 5 = 92,66. Change is paid
    // less net, so it is negative while money is owed, and the remaining amount stops at zero:
    // with 120 paid the change is 20 and nothing remains. The percentage in the label is taken on
    // the gross, which is why freight leaves it at 12,34%.
    const struct { const char* desconto, *frete, *pago, *liquido, *rotulo, *troco, *restante; } casos[] = {
        {"12,34", "0", "0", "87,66", "Desconto (12,34%)", "-87,66", "87,66"},
        {"12,34", "-5", "0", "92,66", "Desconto (12,34%)", "-92,66", "92,66"},  // freight is always positive
        {"0", "0", "30", "100", "Desconto      ", "-70", "70"},
        {"0", "0", "120", "100", "Desconto      ", "20", "0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desconto + std::string(" ") + c.frete);
        // Discount and payment are only placed in their boxes here; it is leaving the freight box
        // below that works the totals out again.
        rapido->edDesconto->Value(M(c.desconto));
        rapido->VrPago->Value(M(c.pago));
        rapido->VlFreteEnter(rapido->VlFrete);
        rapido->VlFrete->Value(M(c.frete));
        rapido->VlFreteExit(rapido->VlFrete);
        EXPECT_EQ(rapido->TotalBruto->Value(), M("100"));
        EXPECT_EQ(rapido->TotalLiquido->Value(), M(c.liquido));
        EXPECT_EQ(rapido->Lbl_AcrecDesc->Caption(), c.rotulo);
        EXPECT_EQ(rapido->Troco->Value(), M(c.troco));
        // The text is read back as an amount, so the comparison does not depend on how the box
        // formats it.
        EXPECT_EQ(Currency::Ler(rapido->seValorPago->Text()), M(c.restante));
        // The campaign return panel is open only while nothing has been paid.
        EXPECT_EQ(rapido->pnlRetornoPelaCampanha->Enabled(), std::string(c.pago) == "0");
        EXPECT_GE(rapido->VlFrete->Value(), Currency());
    }
    // A quote's gross is the total handed over.
    rapido->pForm_TipoTela = "Orcamento";
    // The sales screen still holds an item of 100, so a gross of 80 can only have come from
    // TotalCupomTmp.
    rapido->TotalCupomTmp = M("80");
    rapido->Campos().TotaisCalcular();
    EXPECT_EQ(rapido->TotalBruto->Value(), M("80"));
}

// The condition's percentage has the opposite sign to the discount box: -5 on 200 gives a discount
// of 10 and +5 gives -10, which raises the net to 210. The second case also shows that a new
// condition replaces the earlier discount; were they added together, the net would be 200.
TEST_F(Totais, CondicaoDaDescontoOuAcrescimo)
{
    Item("00001001", "2", "100");
    rapido->TotalCupomTmp = M("200");
    const struct { const char* condicao; const char* desconto, *liquido; } casos[] = {
        {"01", "10", "190"},  // PERCENTUAL -5: a discount
        {"02", "-10", "210"}, // PERCENTUAL +5: a surcharge
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condicao);
        rapido->CodCondicao->Text(c.condicao);
        rapido->CodCondicaoExit(rapido->CodCondicao);
        EXPECT_EQ(rapido->edDesconto->Value(), M(c.desconto));
        EXPECT_EQ(rapido->TotalLiquido->Value(), M(c.liquido));
    }
    // The code is padded to two digits; none is a silent abort.
    rapido->vCond01Percentual = -5;
    EXPECT_EQ(rapido->Campos().DescontoPelaCondicao("1"), M("10"));
    EXPECT_THROW(rapido->Campos().DescontoPelaCondicao("  "), EAbort);
}

TEST_F(Totais, TetosDoDescontoComSuasAutorizacoes)
{
    // In each row "fica" is the discount left in the box, "pedido" the prompt expected (empty for
    // none), "usuario" the authorising user that is recorded and "aviso" the one message expected.
    // Ceilings are inclusive: 10 passes unasked and 10,01 does not. User 10 may release 10,01 over
    // the items' ceiling although his own 10 % is 10,00, so his percentage matters only for the
    // cashier's ceiling. The level-2 password records no user.
    const struct { const char* chave; const char* desconto; const char* supervisor, *senha; const char* fica;
                   const char* pedido; const char* usuario; const char* aviso; } casos[] = {
        // The items' ceiling of 10.00.
        {"prod", "10", "", "", "10", "", "", ""},
        {"prod", "10,01", "", "", "0", "frmVendasLiberarQualquerDesconto", "",
         "O desconto acima do máximo permitido,\r\nverifique!"},
        {"prod", "10,01", "10", "123", "10,01", "frmVendasLiberarQualquerDesconto", "10", ""},
        // The cashier's 5 % of the base, lifted only by a user whose own ceiling covers it.
        {"usuario", "5", "", "", "5", "", "", ""},
        {"usuario", "6", "11", "456", "0", "frmVendasLiberarQualquerDesconto", "",
         "Base de cálculo: \"100,00\".\r\nO desconto acima do máximo permitido,\r\nverifique!"},
        {"usuario", "6", "10", "123", "6", "frmVendasLiberarQualquerDesconto", "10", ""},
        // The condition's 5 %: the level-2 password or nothing.
        {"condicao", "5", "", "", "5", "", "", ""},
        {"condicao", "6", "", "", "0", "Senha de acesso", "", "O desconto não pode passar de 5 %"},
        {"condicao", "6", "12", "789", "6", "Senha de acesso", "", ""},
    };
    Venda100();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.chave) + " " + c.desconto + " " + c.supervisor);
        gravador.Esquecer();
        supervisor = {};
        std::string nivel2;
        // One ceiling is on per case, so a prompt or a message can be traced to it. An empty
        // vDescontoMaxCondicao means the condition sets no limit.
        shell::vLojaMod_PARAM_DESC_PROD_MAX = std::string(c.chave) == "prod";
        shell::vLojaMod_PARAM_DESC_USUARIO_MAX = std::string(c.chave) == "usuario";
        shell::vDescontoMaxCondicao = std::string(c.chave) == "condicao" ? "5" : "";
        // Only the prompt the case expects is answered: any other shown would fail the test.
        ModalTeste::Limpar();
        if (std::string(c.pedido) == "frmVendasLiberarQualquerDesconto")
            Supervisor_Responder(supervisor, c.supervisor, c.senha);
        else if (*c.pedido)
            ModalTeste::Registrar<shell::TfrmSenhaNivel2>([&](shell::TfrmSenhaNivel2& f) {
                // The test writes this mark itself to show that the level-2 window opened. Joined
                // with supervisor.modulo below, it lets a single comparison cover both kinds of
                // prompt and the case of none.
                nivel2 = "Senha de acesso";
                // No supervisor in the row stands for a user who closes the window without giving
                // a password.
                if (!*c.supervisor) {
                    f.ModalResult(mrCancel);
                    return;
                }
                f.Edit1->Text(c.supervisor);
                f.edSenha->Text(c.senha);
                ModalTeste::Clicar(*f.btnOK);
            });
        // Each case must start from zero. With the 10,01 of an earlier case still in the box,
        // typing 5 or 6 would be a reduction, and a reduction asks for nothing.
        rapido->vCodUsuario_Desconto.clear();
        rapido->edDesconto->Value(Currency());
        rapido->Campos().TotaisCalcular();
        Desconto(c.desconto);
        EXPECT_EQ(rapido->edDesconto->Value(), M(c.fica));
        EXPECT_EQ(rapido->TotalLiquido->Value(), M("100") - M(c.fica));
        EXPECT_EQ(supervisor.modulo + nivel2, c.pedido);
        EXPECT_EQ(rapido->vCodUsuario_Desconto, c.usuario);
        EXPECT_EQ(Textos(), *c.aviso ? std::vector<std::string>{c.aviso} : std::vector<std::string>{});
        // An answer left unused would mean that the expected prompt never opened.
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
        EXPECT_TRUE(rapido->Enabled()) << "the screen comes back after the prompt";
    }
    // The cashier's own ceiling is 5 % of the base of 100.
    EXPECT_EQ(rapido->TotalDoDescUsuarioMax, M("5"));
}

TEST_F(Totais, BaixarNuncaPedeEAcimaDaBaseRecusa)
{
    shell::vLojaMod_PARAM_DESC_PROD_MAX = true;
    Venda100();
    Supervisor_Responder(supervisor, "10", "123");
    Desconto("50");
    EXPECT_EQ(supervisor.modulo, "frmVendasLiberarQualquerDesconto");
    // Clearing the record makes a second prompt visible. 20 is still above the items' ceiling of
    // 10, but it is below the 50 already in the box, so it goes through unasked.
    supervisor = {};
    Desconto("20");  // lowered: nobody is asked
    EXPECT_EQ(supervisor.modulo, "");
    EXPECT_EQ(rapido->edDesconto->Value(), M("20"));

    gravador.Esquecer();
    // The limit of the base cannot be lifted by an authorisation: 100,01 is also above the items'
    // ceiling, yet it is refused with a message and no prompt opens.
    Desconto("100,01");  // one cent above the base: the value on entry comes back
    EXPECT_EQ(rapido->edDesconto->Value(), M("20"));
    EXPECT_EQ(Textos(), std::vector<std::string>{"O valor do desconto não pode ser maior que o valor \"100,00\"!"});
    EXPECT_EQ(supervisor.modulo, "");
}

// A negative discount is a surcharge, so -10 takes the net from 100 to 110. With the PAF-ECF hook
// answering true it is refused, and the box and the net go back to 0 and 100.
TEST_F(Totais, AcrescimoSoForaDaHomologacaoPafEcf)
{
    Venda100();
    for (const bool paf : {false, true}) {
        SCOPED_TRACE(paf);
        gravador.Esquecer();
        vendas::VendasGanchos().PafEcfHomologado = [paf] { return paf; };
        // The first pass leaves -10 in the box, so it is emptied to give the second pass the same
        // starting point.
        rapido->edDesconto->Value(Currency());
        Desconto("-10");
        EXPECT_EQ(rapido->edDesconto->Value(), paf ? Currency() : M("-10"));
        EXPECT_EQ(rapido->TotalLiquido->Value(), paf ? M("100") : M("110"));
        EXPECT_EQ(Textos(), paf ? std::vector<std::string>{"O valor do desconto não pode ser negativo!"}
                                : std::vector<std::string>{});
    }
    // The hook is global and would go on answering in later tests if it were left set.
    vendas::VendasGanchos().PafEcfHomologado = nullptr;
}

TEST_F(Totais, BancoDoPedidoPeloComprador)
{
    shell::vLoja01_UF.at(1) = "SP";
    // 6202 needs three things together: vCfg_NFCe on, a buyer with a Cnpj and a UF other than the
    // store's SP. Each of the other rows lacks exactly one of them and falls back to 5202.
    const struct { bool nfce; const char* cpf, *cnpj, *uf; const char* banco; } casos[] = {
        {true, "52998224725", "", "RJ", "5202"},   // a person from another state
        {true, "", "11444777000161", "RJ", "6202"}, // a company from another state
        {false, "", "11444777000161", "RJ", "5202"},
        {true, "", "11444777000161", "SP", "5202"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cpf) + c.cnpj + c.uf);
        shell::vCfg_NFCe = c.nfce;
        rapido->vTmpClie01.Cpf = c.cpf;
        rapido->vTmpClie01.Cnpj = c.cnpj;
        rapido->vTmpClie01.UF = c.uf;
        EXPECT_EQ(rapido->Pedi01Banco(), c.banco);
    }
}

} // namespace uFrmFecharVendaRapido_Totais_teste

namespace uFrmFecharVendaRapido_Totais_teste {

TEST_F(Totais, PercentualViraValorTestadoAoSairDaCaixa)
{
    shell::vLojaMod_PARAM_DESC_PROD_MAX = true;
    Venda100();
    // A discount of 3 is already there when the percentage window opens, to show that the
    // percentage is applied to the gross of 100 and not to the remaining 97.
    rapido->edDesconto->Value(M("3"));
    ModalTeste::Registrar<vendas::TFrmVendasPercParaValor>([](vendas::TFrmVendasPercParaValor& f) {
        EXPECT_EQ(f.vBaseCalculo, M("100"));
        f.edDesconto->Value(M("12"));  // 12 %
        ModalTeste::Clicar(*f.TbGravar);
    });
    // The button turns 12 % into the value 12 but tests no ceiling yet, so 12 stays in the box
    // although the items allow 10.
    rapido->BtnDescPercParaValorClick(rapido->BtnDescPercParaValor);
    EXPECT_EQ(rapido->edDesconto->Value(), M("12"));
    EXPECT_EQ(rapido->vOldValorNumerico, Currency()) << "a raise from 0, not from 3";
    EXPECT_EQ(rapido->Lbl_AcrecDesc->Caption(), "Desconto (12,00%)");
    // Above the items' 10.00: leaving the box asks for the authorisation.
    Supervisor_Responder(supervisor, "", "");
    // The exit handler is called without the enter handler on purpose: entering would take 12 as
    // the old value, and leaving with the same 12 would no longer be a raise. With no supervisor
    // given, the discount returns to 0.
    rapido->edDescontoExit(rapido->edDesconto);
    EXPECT_EQ(supervisor.modulo, "frmVendasLiberarQualquerDesconto");
    EXPECT_EQ(rapido->edDesconto->Value(), Currency());
}

TEST_F(Totais, CaixaDeDescontoPeloParametroEPerfil)
{
    // The box is enabled when it is not blocked and discounts are not given per item, except that
    // the simplified screen keeps it enabled even then. The button follows the box, apart from
    // profile WZK, where it stays hidden.
    const struct { bool bloqueado, simplificada, noItem; const char* perfil; bool habilitada, botao; } casos[] = {
        {false, false, false, "ABC", true, true},
        {false, false, true, "ABC", false, false},  // discounts are given per item
        {false, true, true, "ABC", true, true},
        {true, true, false, "ABC", false, false},
        {false, false, false, "WZK", true, false},  // this profile has no percentage button
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perfil + std::to_string(c.bloqueado) + std::to_string(c.simplificada) +
                     std::to_string(c.noItem));
        estado::empresa.vEmpresaIni = c.perfil;
        shell::vPar_Venda_HabilitarTelaSimplificada = c.simplificada;
        shell::vLojaMod_FrenteDeCaixa_DescontoNoItem = c.noItem;
        rapido->Campos().DescontoHabilitarPorParametro(c.bloqueado);
        EXPECT_EQ(rapido->edDesconto->Enabled(), c.habilitada);
        EXPECT_EQ(rapido->BtnDescPercParaValor->Visible(), c.botao);
    }
}

TEST_F(Totais, ConfeitariaLevaOLiquidoComoTotalDaVenda)
{
    Item("00001001", "2", "100");
    rapido->TotalCupomTmp = M("200");
    shell::vCfg_CONFEITARIA = true;
    rapido->CodCondicao->Text("01");
    rapido->CodCondicaoExit(rapido->CodCondicao);
    EXPECT_EQ(rapido->TotalLiquido->Value(), M("190"));
    // With vCfg_CONFEITARIA on, the net of 200 less 5 % is also written back as the sale's total,
    // so whatever reads TotalCupomTmp afterwards sees 190.
    EXPECT_EQ(rapido->TotalCupomTmp, M("190"));
    // SetUp does not reset this flag, so the test turns it off itself.
    shell::vCfg_CONFEITARIA = false;
}

} // namespace uFrmFecharVendaRapido_Totais_teste

namespace uFrmFecharVendaRapido_Totais_teste {

TEST_F(Totais, ConvenioLimitaODescontoAoSeuTotal)
{
    farmacia::TDmVidaLink vidalink{nullptr};
    // The global points at a local object, so it is cleared before the test ends and the object is
    // destroyed.
    farmacia::DmVidaLink = &vidalink;
    vidalink.CdsConsulta.Append();
    vidalink.CdsConsulta.FieldByName("Autorizao").AsString("A1B2");
    vidalink.CdsConsulta.Post();
    vidalink.vVendaSoma_PrecoConvVidalink = M("80");
    Venda100();
    // The net of 70 plus the discount, less the programme's 80: 20 at most.
    Desconto("30");
    // The limit is net + discount - 80. Typing 30 gives 70 + 30 - 80 = 20, so 30 is refused and
    // the box returns to 0; typing 20 gives 80 + 20 - 80 = 20, which is just allowed.
    EXPECT_EQ(rapido->edDesconto->Value(), Currency());
    EXPECT_EQ(rapido->TotalLiquido->Value(), M("100"));
    Desconto("20");
    EXPECT_EQ(rapido->edDesconto->Value(), M("20"));
    farmacia::DmVidaLink = nullptr;
    // One message for two attempts: only the 30 was refused, and the 20 passed in silence.
    EXPECT_EQ(Textos(), std::vector<std::string>{"O valor do desconto é calculado sobre o valor \"20,00\""});
}

} // namespace uFrmFecharVendaRapido_Totais_teste

namespace uFrmFecharVendaRapido_Totais_teste {

TEST_F(Totais, CupomDePresenteMarcadoMostraOsItensParaEscolher)
{
    Item("00001001", "2", "10");
    Item("00002001", "1", "5");
    // The gift coupon window takes its rows from the closing's item list, so the list must be
    // built before the box is ticked.
    ASSERT_TRUE(rapido->Movi01List(rapido.get()));
    // Starting at -1 tells a window that never opened from one that opened with no items.
    int linhas = -1;
    ModalTeste::Registrar<vendas::TFrmVendasCupomPresente>([&](vendas::TFrmVendasCupomPresente& f) {
        linhas = f.cdsMovi01.RecordCount();
        f.ModalResult(mrOk);
    });
    rapido->cbCupomPresente->Checked(true);
    EXPECT_EQ(linhas, 2);
    // Unchecking shows nothing.
    rapido->cbCupomPresente->Checked(false);
    // A single entry covers both steps: ticking opened the window once and unticking did not open
    // it again.
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"vendas::TFrmVendasCupomPresente"});
}

} // namespace uFrmFecharVendaRapido_Totais_teste
