// The closing screen's discount/surcharge switch, percentage-to-value, marketing campaign list, delivery fields
// and rating request, driven from the real sales screen over a real database; and their rules without widgets.
#include "fechamento/RegistroFechamento.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/ProxyDeTeste.h"
#include "core/bibliotecaContatos.h"
#include "fechamento/uFecharVendaDesconto.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fakes/ServicoHttpFalso.h"
#include "fidelidade/WebServMobileAvaliador.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "MensagensDoFechamento.h"
#include "vendas/CupomEntradaDeTeste.h"
#include "vendas/TelaDeVendasDeTeste.h"
#include "vendas/uFrmVendasPercParaValor.h"
#include <cstdlib>
#include <gtest/gtest.h>

using namespace fechamento;

namespace ufrmFecharVenda_Desconto_teste {

// Amounts go through Ler with a decimal comma, as a user would type them: "12,5" is twelve and a
// half. Keeping them as text avoids binary floating point in the expected values.
Currency M(const char* t) { return Currency::Ler(t); }

// ---- the rules

TEST(CampanhaRolagem, MudancasDecidemTotaisEGravacao)
{
    // Each row is one move of the campaign list: the campaign, the id already saved, the amounts
    // on screen, then the expected outcome. "Under the minimum" yields 0 where 0 was shown and
    // still recalculates, so the decision isn't just old value against new value. "Other id, same
    // value" needs no recalculation but must be written, because the saved id changed from 5 to 6.
    const struct {
        const char* caso;
        int id, salva;
        const char *tipo, *minimo, *desconto, *atual, *pago, *liquido;
        bool umPedido;
        const char* marketing;
        bool recalcular, cobria, gravar;
    } casos[] = {
        {"10% of 250", 5, -1, "%", "0", "10", "0", "250", "250", true, "25", true, true, true},
        {"paid below the net", 5, -1, "%", "0", "10", "0", "100", "250", true, "25", true, false, true},
        {"same campaign, same value", 5, 5, "$", "0", "15", "15", "235", "235", true, "15", false, true, false},
        {"other id, same value", 6, 5, "$", "0", "15", "15", "235", "235", true, "15", false, true, true},
        // The row's stored 10 % equals the 10,00 shown, but its value on 150 is 15,00: the totals follow.
        {"stored percentage equals the value shown", 5, 5, "%", "0", "10", "10", "140", "140", true, "15", true,
         true, true},
        {"under the minimum", 7, -1, "%", "300", "10", "0", "250", "250", true, "0", true, true, true},
        {"several orders: nothing written", 5, -1, "%", "0", "10", "0", "250", "250", false, "25", true, true,
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TCampanhaRolagemEntrada e;
        e.Id = c.id;
        e.CliePromoId = c.salva;
        e.TipoDesc = c.tipo;
        e.VlVendaMin = M(c.minimo);
        e.Desconto = M(c.desconto);
        // The gross hangs on the case's name. Renaming that row without changing this text puts it
        // back on 250, where 10 % gives 25,00 instead of the expected 15,00.
        e.Bruto = std::string(c.caso) == "stored percentage equals the value shown" ? M("150") : M("250");
        e.MarketingAtual = M(c.atual);
        e.Pago = M(c.pago);
        e.Liquido = M(c.liquido);
        e.ApenasUmPedido = c.umPedido;
        const TCampanhaRolagem r = Campanha_Rolagem(e);
        EXPECT_EQ(r.MarketingDesconto, M(c.marketing));
        EXPECT_EQ(r.Recalcular, c.recalcular);
        EXPECT_EQ(r.PagoCobria, c.cobria);
        EXPECT_EQ(r.GravarTotais, c.gravar);
    }
    EXPECT_EQ(AcrecDesc_Rotulo(1), "Acrescimo");
    EXPECT_EQ(AcrecDesc_Rotulo(0), "Desconto");
}

TEST(EntregaEndereco, CortadoEm50Caracteres)
{
    EXPECT_EQ(EntregaEndereco_Montar("RUA A", "CENTRO", "SANTOS", "SP"), "RUA A CENTRO SANTOS-SP");
    // The separators are put in even when the parts are empty: two spaces and the dash remain.
    EXPECT_EQ(EntregaEndereco_Montar("", "", "", ""), "  -");
    // Characters, not bytes: an accented name is never cut inside a letter.
    const std::string e = EntregaEndereco_Montar("AVENIDA DOUTOR JOÃO CONCEIÇÃO", "JARDIM SÃO LUÍS", "SÃO PAULO", "SP");
    // Exactly 50 characters, the last being the space after the second "SÃO"; "PAULO-SP" is
    // dropped. In UTF-8 the same text takes 56 bytes, so a cut by bytes would end earlier.
    EXPECT_EQ(e, "AVENIDA DOUTOR JOÃO CONCEIÇÃO JARDIM SÃO LUÍS SÃO ");
}

// A lost commit answer, on the test server: the totals that landed are answered written.
TEST(Pedi01TotaisNoServidor, CommitSemRespostaResolvidoPelaLeitura)
{
    std::unique_ptr<BancoDeTeste> banco = BancoDeTeste::NoServidor();
    if (!banco)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    // DESCONTO must start at 0: the proxy below takes any other value as the sign that the commit
    // landed.
    banco->Conexao().ExecSQL("insert into PEDI01 (PEDIDO, TIPO, BRUTO, DESCONTO, FRETE) values ('0100088', 'B', 250, 0, 0)");
    // Reads over the direct connection, not the proxied one, so it still answers once the link
    // under test has been cut.
    const auto desconto = [&] {
        TIBCQuery q(banco->Conexao());
        q.SQL("select DESCONTO from PEDI01 where PEDIDO = '0100088'");
        q.Open();
        return q.Fields(0).AsCurrency();
    };
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    TIBCTransaction tr(c);
    // The condition turns true only after the new discount is in the database, so the link drops
    // between the commit and its answer. Cut any earlier, the row would still hold 0 and the write
    // would really have failed.
    proxy.CortarQuandoSalvo([&] { return desconto() != Currency(); });
    TPedi01Totais t;
    t.Pedido = "0100088";
    t.Bruto = M("250");
    t.MarketingDesconto = M("25");
    t.Frete = M("5");
    std::string erro;
    EXPECT_TRUE(Pedi01Totais_Gravar(tr, t, erro)) << erro;
    // Without this count the test would also pass when the link was never cut, proving nothing
    // about the lost answer.
    EXPECT_EQ(proxy.Cortes(), 1);
    // The column holds the marketing discount less the freight: 25 - 5 = 20.
    EXPECT_EQ(desconto(), M("20"));
    c.Disconnect();
}

// ---- the screen

class FecharVendaDesconto : public TelaDeVendasDeTeste {
protected:
    // The base set-up comes first, since it provides the database and the sales form used below.
    // The shell values are globals read by the screens, so they are fixed here rather than left as
    // an earlier test had them.
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        Registrar();
        estado::empresa.vEmpresaIni = "ABC";
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = false;
        shell::vCfg_POSSUI_IF = "N";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // The campaigns are chosen against a sale of 250: 41 takes a percentage and 42 a fixed
        // amount. 43 asks for a minimum of 1000 the sale never reaches, and 44 has a card row, so
        // choosing it opens the card dialog. The second customer's street holds an apostrophe,
        // doubled here for SQL.
        Escrever({"insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO')",
                  "insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0001', "
                  "'VENDEDORA ANA', 2, 'A', '01')",
                  "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, SIGLA) values ('000001', 'CONSUMIDOR FINAL', "
                  "'E', 'A')",
                  "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, CPF, UF, CIDA, CEP, BAIRRO, ENDE, TELE, SIGLA) "
                  "values ('000012', 'JOÃO DA SILVA', 'E', '52998224725', 'SP', 'SANTOS', '11010000', 'CENTRO', "
                  "'RUA D''ÁVILA, 10', '13988887777', 'A')",
                  "insert into CLIE01_PROMO (ID, NOME, VLVENDAMIN, TIPO, DESCONTO, ATIVO) values "
                  "(41, 'B RADIO', 0, 'M%', 10, 'A')",
                  "insert into CLIE01_PROMO (ID, NOME, VLVENDAMIN, TIPO, DESCONTO, ATIVO) values "
                  "(42, 'C JORNAL', 0, 'M$', 15, 'A')",
                  "insert into CLIE01_PROMO (ID, NOME, VLVENDAMIN, TIPO, DESCONTO, ATIVO) values "
                  "(43, 'D OUTDOOR', 1000, 'M%', 20, 'A')",
                  "insert into CLIE01_PROMO (ID, NOME, VLVENDAMIN, TIPO, DESCONTO, ATIVO) values "
                  "(44, 'E CARTAO', 0, 'P%', 5, 'A')",
                  "insert into CLIE01_PROMOCART (PROMOID, CARTNRO, CARTSENHA) values (44, '12345678901', '1234')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA) "
                  "values ('1', 'DINHEIRO', 0, 'N', 1, 'A', '', 'S')",
                  "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PROMOCAO, PRIMEIRA, PERCENTUAL, "
                  "PERC_COMIS) values ('001', '01', 'À VISTA', 1, 0, 'N', 0, 0, 2)",
                  "insert into PROD01 (CODPROD, DESCR, UN, VENDA, CUSTO, PROMOCAO) values ('00001', 'ARROZ', '1', 10, "
                  "6, 0)"});
        form->Show();
        // 25 x 10,00: a gross of 250,00.
        auto e = CupomEntradaDeTeste("00001001", "ARROZ", "UN", M("25"), M("10"), M("10"));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty sale.
        ASSERT_TRUE(form->CupomFiscal_AddListView(e));
    }
    void TearDown() override
    {
        // The closing screen is still held by its global after the modal loop ends. It is deleted
        // before the base tears down what it was built on; deleting null does nothing when the
        // screen never opened.
        delete frmFecharVenda;
        TelaDeVendasDeTeste::TearDown();
    }
    // The closing opened with F10; acao runs while it is up (the boxes it shows answered first with respostas),
    // then it is cancelled.
    void NoFechamento(const std::function<void(TfrmFecharVenda&)>& acao,
                      const std::vector<core::TMyButtons>& respostas = {})
    {
        // Set only by the handler, which runs inside the key press below. If the closing never
        // opened, every expectation in acao would be skipped and the test would pass without
        // having checked a thing.
        bool abriu = false;
        ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
            abriu = true;
            // Puts the screen in the state a cashier reaches before paying: condition chosen and
            // the paid field entered. The exit and enter handlers are called directly, so this
            // doesn't depend on where the focus is.
            f.CodCondicao->Text("01");
            f.CodCondicaoExit(f.CodCondicao);
            f.VrPagoEnter(f.VrPago);
            acao(f);
            // Cancelling ends the modal loop, so no test here completes the sale. An ASSERT
            // failing inside acao returns only from acao, and the screen is still closed by this
            // line.
            f.ModalResult(mrCancel);
        });
        for (const core::TMyButtons r : respostas)
            gravador.Responder(r);
        // Queued after the caller's answers, so the boxes raised by acao use theirs first. An
        // answer missing from respostas would make this Yes go to the wrong box.
        gravador.Responder(core::tmbSim);
        Tecla(VK_F10);
        EXPECT_TRUE(abriu);
    }
    static void Campanha(TfrmFecharVenda& f, int pId)
    {
        // Moving the cursor is the whole gesture: the screen reacts to the change of row, with no
        // click or handler call. Id -1 is the "no campaign" row. A failed ASSERT leaves only this
        // helper, not the test.
        ASSERT_TRUE(f.cdsClie01Promo_TipoM.Locate("Id", TValor(pId)));
    }
    std::string Ler(const std::string& sql) { return mestre->Ler(sql); }
    std::vector<std::string> Mensagens() { return MensagensDoFechamento(gravador); }
};

TEST_F(FecharVendaDesconto, AcrescimoMudaORotuloEFocaODesconto)
{
    NoFechamento([&](TfrmFecharVenda& f) {
        EXPECT_EQ(f.RG_AcrecimoDesconto->ItemIndex(), 0);
        // The switch is shown by hand before it is used, so the test doesn't depend on the
        // settings that make it visible.
        f.RG_AcrecimoDesconto->Visible(true);
        f.RG_AcrecimoDesconto->ItemIndex(1);
        EXPECT_EQ(f.vLblAcrecDesc, "Acrescimo");
        // Compares only the start of the caption, because a percentage follows the label.
        EXPECT_EQ(f.Lbl_AcrecDesc->Caption().rfind("Acrescimo", 0), 0u) << f.Lbl_AcrecDesc->Caption();
        EXPECT_EQ(f.ActiveControl(), f.edDesconto);
        // Typing into the discount updates the caption's percentage at once.
        f.edDesconto->Value(M("25"));
        // 25 on a gross of 250 is 10 %. The switch changes the word, not the figure.
        EXPECT_EQ(f.Lbl_AcrecDesc->Caption(), "Acrescimo (10,00%)");
        f.RG_AcrecimoDesconto->ItemIndex(0);
        EXPECT_EQ(f.Lbl_AcrecDesc->Caption(), "Desconto (10,00%)");
    });
    // Opened again: back on "Desconto".
    NoFechamento([&](TfrmFecharVenda& f) {
        EXPECT_EQ(f.RG_AcrecimoDesconto->ItemIndex(), 0);
        EXPECT_EQ(f.vLblAcrecDesc, "Desconto");
    });
}

// A paid value below the net becomes the discount, checked when its field is left like one typed there: a
// negative paid value is refused as a discount above the sale, and the sale keeps its net.
TEST_F(FecharVendaDesconto, PagoAbaixoDoLiquidoViraDescontoConferido)
{
    NoFechamento([&](TfrmFecharVenda& f) {
        // The net is 250, so a paid value of -250 is 250 - (-250) = 500 short. Leaving the paid
        // field turns that into a discount of 500.
        f.VrPago->Value(M("-250"));
        f.VrPagoExit(f.VrPago);
        EXPECT_EQ(f.ActiveControl(), f.edDesconto);
        EXPECT_EQ(f.edDesconto->Value(), M("500"));
        // The limit is applied here and not when the paid field is left: 500 is above the sale of
        // 250, so the discount goes back to 0 and the keyboard stays on it.
        f.edDescontoExit(f.edDesconto);
        EXPECT_EQ(f.edDesconto->Value(), Currency());
        EXPECT_EQ(f.TotalLiquido->Value(), M("250"));
        EXPECT_EQ(f.ActiveControl(), f.edDesconto);
        // Within the sale, the paid value's discount stands and the paid value is the net.
        f.VrPago->Value(M("225"));
        f.VrPagoExit(f.VrPago);
        f.edDescontoExit(f.edDesconto);
        EXPECT_EQ(f.edDesconto->Value(), M("25"));
        EXPECT_EQ(f.TotalLiquido->Value(), M("225"));
        EXPECT_EQ(f.VrPago->Value(), M("225"));
    }, {core::tmbOk});
    // A single message proves that the second round, with a discount of 25, raised none.
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"O valor do desconto não pode ser maior que o valor \"250,00\"!"});
}

TEST_F(FecharVendaDesconto, PercentualParaValor)
{
    NoFechamento([&](TfrmFecharVenda& f) {
        EXPECT_TRUE(f.BtnDescPercParaValor->Visible());
        Currency base;
        // Registered before the click, because the click doesn't return until the dialog closes.
        // The base is copied out in the handler to be compared once the dialog is gone.
        ModalTeste::Registrar<vendas::TFrmVendasPercParaValor>([&](vendas::TFrmVendasPercParaValor& d) {
            base = d.vBaseCalculo;
            d.edDesconto->Value(M("12,5"));
            ModalTeste::Clicar(*d.TbGravar);
        });
        ModalTeste::Clicar(*f.BtnDescPercParaValor);
        EXPECT_EQ(base, M("250"));
        // 12,5 % of 250 is 31,25. The caption then works the percentage back from that value.
        EXPECT_EQ(f.edDesconto->Value(), M("31,25"));
        EXPECT_EQ(f.ActiveControl(), f.edDesconto);
        EXPECT_EQ(f.Lbl_AcrecDesc->Caption(), "Desconto (12,50%)");
        // Cancelled: nothing changes.
        ModalTeste::Registrar<vendas::TFrmVendasPercParaValor>(
            [&](vendas::TFrmVendasPercParaValor& d) { ModalTeste::Clicar(*d.TbCancelar); });
        ModalTeste::Clicar(*f.BtnDescPercParaValor);
        EXPECT_EQ(f.edDesconto->Value(), M("31,25"));
        // Locked discount: no button.
        f.DescontoHabilitar(false);
        EXPECT_FALSE(f.BtnDescPercParaValor->Visible());
    });
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

TEST_F(FecharVendaDesconto, CampanhaDaListaDaODescontoDeMarketing)
{
    NoFechamento([&](TfrmFecharVenda& f) {
        EXPECT_TRUE(f.pnlRetornoPelaCampanha->Visible());
        // The four seeded campaigns plus the "no campaign" row, on which the list opens.
        EXPECT_EQ(f.cdsClie01Promo_TipoM.RecordCount(), 5);
        EXPECT_EQ(f.cdsClie01Promo_TipoM.FieldByName("Nome").AsString(), "Nenhuma campanha");
        EXPECT_EQ(f.edMarketingDesconto->Value(), Currency()) << "filling the list chose nothing";
        EXPECT_EQ(f.VrPago->Value(), M("250"));
        const struct {
            int id;
            const char *marketing, *liquido, *lkDesconto;
        } casos[] = {
            {41, "25", "225", "10,00 %"},
            {42, "15", "235", "R$ 15,00"},
            {43, "0", "250", "20,00 %"},  // under its minimum sale
            {-1, "0", "250", "0,00 %"},
        };
        // The cases run on one open screen, each starting from the previous one's totals. A
        // discount that was added to the last one instead of replacing it would show at the second
        // row: 250 - 25 - 15 = 210 rather than 235.
        for (const auto& c : casos) {
            SCOPED_TRACE(c.id);
            Campanha(f, c.id);
            // The list shows the campaign's own rate, even for 43, whose minimum keeps it from
            // giving any discount.
            EXPECT_EQ(f.cdsClie01Promo_TipoM.FieldByName("lkDesconto").AsString(), c.lkDesconto);
            EXPECT_EQ(f.edMarketingDesconto->Value(), M(c.marketing));
            EXPECT_EQ(f.TotalLiquido->Value(), M(c.liquido));
            // Paid covered the net: it follows it, the change stays 0.
            EXPECT_EQ(f.VrPago->Value(), M(c.liquido));
            EXPECT_EQ(f.Troco->Value(), Currency());
        }
        EXPECT_EQ(f.edCampanhaVlVendaMin->Value(), Currency());
        // Leaving the list from the keyboard keeps its campaign.
        Campanha(f, 42);
        // Tab is tried in both directions. A grid may take the key as a move between cells or
        // rows, which here would change the campaign and with it the sale's totals.
        for (const TShiftState sh : {TShiftState{ssShift}, TShiftState{}}) {
            f.DBGrid1->SetFocus();
            f.DBGrid1->PressionarTecla(VK_TAB, sh, Char(9));
            EXPECT_NE(f.ActiveControl(), f.DBGrid1);
            EXPECT_EQ(f.cdsClie01Promo_TipoM.FieldByName("Id").AsInteger(), 42);
        }
        EXPECT_EQ(f.edMarketingDesconto->Value(), M("15"));
        Campanha(f, 43);
        // The boxes describe the selected row, so they show 1000 and 20 although this sale earns
        // nothing from it.
        EXPECT_EQ(f.edCampanhaVlVendaMin->Value(), M("1000"));
        EXPECT_EQ(f.edCampanhaDesconto->Value(), M("20"));
    });
}

TEST_F(FecharVendaDesconto, CampanhaComCartaoCanceladaNaoMudaNada)
{
    NoFechamento([&](TfrmFecharVenda& f) {
        Campanha(f, 42);
        ASSERT_EQ(f.TotalLiquido->Value(), M("235"));
        Currency vlVenda;
        // The dialog opens from within the cursor move, so its handler has to be registered before
        // Campanha is called.
        ModalTeste::Registrar<fidelidade::TFrmVendas_Clie01PromoCart>([&](fidelidade::TFrmVendas_Clie01PromoCart& d) {
            vlVenda = d.vVlVenda;
            ModalTeste::Clicar(*d.BitBtn1);
        });
        Campanha(f, 44);
        // The card dialog gets the gross of 250, not the net of 235 left by the campaign chosen
        // before.
        EXPECT_EQ(vlVenda, M("250"));
        // Cancelling keeps the discount of campaign 42, and no card or campaign id is left behind
        // for the save.
        EXPECT_EQ(f.edMarketingDesconto->Value(), M("15"));
        EXPECT_EQ(f.TotalLiquido->Value(), M("235"));
        EXPECT_EQ(f.vClie01PromoCart_PromoId, -1);
        EXPECT_EQ(f.vClie01PromoCart_CartNro, "");

        // The card typed and confirmed: the campaign's 5 % and the card kept for the save.
        Campanha(f, -1);
        ModalTeste::Registrar<fidelidade::TFrmVendas_Clie01PromoCart>([&](fidelidade::TFrmVendas_Clie01PromoCart& d) {
            d.edtCartao->Digitar("12345678901");
            d.edtSenha->Digitar("1234");
            ModalTeste::Clicar(*d.BitBtnOK);
        });
        Campanha(f, 44);
        // 5 % of 250 is 12,5, leaving a net of 237,5. The campaign id and the card number are set
        // only by this confirmed path.
        EXPECT_EQ(f.edMarketingDesconto->Value(), M("12,5"));
        EXPECT_EQ(f.TotalLiquido->Value(), M("237,5"));
        EXPECT_EQ(f.vClie01PromoCart_PromoId, 44);
        EXPECT_EQ(f.vClie01PromoCart_CartNro, "12345678901");
    });
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

// A sale of one order has its totals written as the campaign changes; the row is whole after each move.
TEST_F(FecharVendaDesconto, CampanhaGravaOsTotaisDoPedido)
{
    // The sales screen's order of a loaded pre-sale.
    const std::string pedido = "0100077";
    NoFechamento([&](TfrmFecharVenda& f) {
        // Set before the first campaign move: this is the number by which the screen finds the row
        // to write.
        f.FPedido = pedido;
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, BRUTO, DESCONTO, FRETE) values ('" + pedido +
                         "', 'B', 250, 0, 0)");
        // A second order with values of its own, to show that the update touches only the screen's
        // order.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, BRUTO, DESCONTO, FRETE) values ('X1', 'B', 99, 1, 2)");
        // The freight is entered before the campaign, so it must already count in the first write.
        f.VlFrete->Value(M("5"));
        f.VlFreteExit(f.VlFrete);
        Campanha(f, 41);
        // 10 % of 250 is 25, less the freight of 5 gives the 20 stored. Campaign 42 then stores 15
        // - 5 = 10, worked out afresh and not from the 20.
        EXPECT_EQ(Ler("select BRUTO || '|' || DESCONTO || '|' || FRETE from PEDI01 where PEDIDO = '" + pedido + "'"),
                  "250.0000|20.0000|5.0000");
        Campanha(f, 42);
        EXPECT_EQ(Ler("select DESCONTO from PEDI01 where PEDIDO = '" + pedido + "'"), "10");
    });
    EXPECT_EQ(Ler("select BRUTO || '|' || DESCONTO || '|' || FRETE from PEDI01 where PEDIDO = 'X1'"),
              "99.0000|1.0000|2.0000");
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

TEST_F(FecharVendaDesconto, EntregaDoClienteEEnterNosCamposDaLocacao)
{
    // Set before the closing opens; the rental panel with the delivery fields depends on it.
    form->pForm_TipoTela = shell::TipoTela_LocacaoLocacao;
    // Answers the box raised by the first click below. It is queued ahead of NoFechamento's own
    // Yes.
    gravador.Responder(core::tmbOk);
    NoFechamento([&](TfrmFecharVenda& f) {
        ASSERT_TRUE(f.PnlLocacaoDatas->Visible());
        // No customer yet: told, and the keyboard goes to the customer box.
        ModalTeste::Clicar(*f.SpeedButton1);
        EXPECT_EQ(f.ActiveControl(), f.edCodClie);
        // The codes below are put in without the customer box's own lookup.
        f.EdtEntrEndereco->SetFocus();
        f.edCodClie->Text("000012");
        ModalTeste::Clicar(*f.SpeedButton1);
        EXPECT_EQ(f.EdtEntrEndereco->Text(), "RUA D'ÁVILA, 10 CENTRO SANTOS-SP");
        EXPECT_EQ(f.EdtEntrContato->Text(), "JOÃO DA SILVA");
        EXPECT_EQ(f.EdtEntrFone->Text(), core::FormataTelefone("13988887777", false));
        // A code that is no customer (a quote in it reaches the query only as a parameter).
        f.edCodClie->Text("00'1");
        ModalTeste::Clicar(*f.SpeedButton1);
        // The address is built from empty parts, so only the separators remain. The previous
        // customer's address and contact must not stay on the screen under another code.
        EXPECT_EQ(f.EdtEntrEndereco->Text(), "  -");
        EXPECT_EQ(f.EdtEntrContato->Text(), "");

        // Enter walks the rental fields past the computed fee; the phone's Enter reaches OK.
        const struct {
            TWinControl *de, *para;
        } passos[] = {{f.EdtDataEventoIni, f.EdtDataEventoFim}, {f.EdtDataEventoFim, f.EdtEntrKm},
                      {f.EdtEntrKm, f.EdtEntrEndereco},         {f.EdtEntrEndereco, f.EdtEntrContato},
                      {f.EdtEntrContato, f.EdtEntrFone},        {f.EdtEntrFone, f.spOK}};
        for (const auto& p : passos) {
            SCOPED_TRACE(p.de->Name());
            // Each step sets its own starting field, so one wrong jump is reported alone and
            // doesn't upset the next ones.
            p.de->SetFocus();
            p.de->PressionarTecla(VK_RETURN, {}, Char(13));
            EXPECT_EQ(f.ActiveControl(), p.para) << (f.ActiveControl() ? f.ActiveControl()->Name() : "");
        }
        // The phone is edited as digits and shown formatted; leaving the km computes the fee.
        f.EdtEntrFone->Text("(13) 3222-1111");
        f.EdtEntrFone->SetFocus();
        EXPECT_EQ(f.EdtEntrFone->Text(), "1332221111");
        // The rate per km must be in place before the km is left: 2,5 x 4 = 10.
        f.TaxaEntrega->Value(M("2,5"));
        f.EdtEntrKm->SetFocus();
        EXPECT_EQ(f.EdtEntrFone->Text(), core::FormataTelefone("1332221111", false));
        f.EdtEntrKm->Value(M("4"));
        // Moving the focus is what leaves the km field and triggers the calculation.
        f.EdtEntrEndereco->SetFocus();
        EXPECT_EQ(f.EdtEntrTaxaEntrega->Value(), M("10"));
        EXPECT_FALSE(f.EdtEntrTaxaEntrega->Enabled());
    });
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"É necessario esclolher um cliente antes!!!"});
}

TEST_F(FecharVendaDesconto, AvaliacaoDoDispositivo)
{
    // Stands in for the rating device. With Cair set it still records the request but drops the
    // link instead of completing the answer.
    class Avaliador : public ServicoHttpFalso {
    public:
        Avaliador() : ServicoHttpFalso("/") {}
        bool Cair = false;

    private:
        Resposta Atender(const PedidoHttpFalso&) override { return {200, R"({"status":"deu certo"})", Cair}; }
    } dispositivo;
    const std::string endereco = dispositivo.Endereco();
    // Cuts the port out of the server's address: 17 characters of scheme and loopback host come
    // before it and one slash after it. With a five-digit port the address has 23 characters, so
    // this takes substr(17, 5).
    fidelidade::vMobileAvaliador_Porta = std::stoi(endereco.substr(17, endereco.size() - 18));
    // The device is registered for the shop and till of this very station, taken from the same
    // settings the screen uses.
    mestre->Escrever("insert into CELULAR (UUID, IP, LOJA, CAIXA) values ('A', '127.0.0.1', '" + shell::vCfg_LOJA +
                     "', " + std::to_string(shell::vCfg_Caixa_Num) + ")");
    const struct {
        bool ativo;
        int local;
        bool cair, resultado;
        // A running total, not a count per case: the third row makes the first request and the
        // fourth the second.
        size_t pedidos;
    } casos[] = {
        {false, 0, false, true, 0},  // off: nothing sent, nothing shown
        {true, 1, false, true, 0},   // rated at the till
        {true, 0, false, true, 1},
        {true, 0, true, false, 2},   // not reached: told
    };
    // Two answers, because the dropped link raises two boxes; the other cases raise none.
    gravador.Responder(core::tmbOk).Responder(core::tmbOk);
    NoFechamento([&](TfrmFecharVenda& f) {
        f.edCliente->Text("JOÃO DA SILVA");
        f.Vendedor->Text("VENDEDORA ANA");
        for (const auto& c : casos) {
            SCOPED_TRACE(std::to_string(c.ativo) + std::to_string(c.local) + std::to_string(c.cair));
            fidelidade::vMobileAvaliador_Ativar = c.ativo;
            fidelidade::vMobileAvaliador_Local = c.local;
            dispositivo.Cair = c.cair;
            EXPECT_EQ(f.MobileAvaliador_Avalaliar(&f), c.resultado);
            EXPECT_EQ(dispositivo.Pedidos().size(), c.pedidos);
        }
        // Checked before the first body is read, since it wouldn't exist if nothing had been sent.
        ASSERT_GE(dispositivo.Pedidos().size(), 1u);
        EXPECT_EQ(dispositivo.Corpo(0)["pedidoVenda"], f.FPedido);
        EXPECT_EQ(dispositivo.Corpo(0)["nomeCliente"], "JOÃO DA SILVA");
        EXPECT_EQ(dispositivo.Corpo(0)["nomeVendedor"], "VENDEDORA ANA");
        // The amount travels as plain text, without decimals when it is whole.
        EXPECT_EQ(dispositivo.Corpo(0)["valorVenda"], "250");
    });
    // These settings are globals that outlive the test; left on, later closings would try to reach
    // a device that is gone.
    fidelidade::vMobileAvaliador_Ativar = false;
    fidelidade::vMobileAvaliador_Local = 0;
    // The client's own word on the dropped link, then the closing's.
    ASSERT_EQ(Mensagens().size(), 2u);
    EXPECT_EQ(Mensagens().back(), "Não foi possível comunicar com o dispositivo Mobile!");
}

} // namespace ufrmFecharVenda_Desconto_teste
