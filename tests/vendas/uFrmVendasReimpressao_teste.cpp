/*
 * Exercises the reissue of a past sale at three levels: sending items and closing to an emulated
 * fiscal printer, reading the stored document and checking the totals in the database, and the
 * whole path from the sales screen's button. The emulator records each command with its arguments,
 * and the expectations compare those lists as text, so number formats are part of what is tested.
 * Dialogs and questions are answered in advance: a handler or an answer has to be registered
 * before the call that opens its window. Station and store settings are globals in shell, so the
 * fixtures set the ones they depend on before each test.
 */
#include "vendas/uFrmVendasReimpressao.h"
#include "TelaDeVendasDeTeste.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "plataforma/vcl/GridsSelecao.h"
#include "core/bibliotecaNumeros.h"
#include "shell/uParametros.h"
#include "vendas/uFrmVendas_F8Confim.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace uFrmVendasReimpressao_teste {

using namespace vendas;
using Nomes = std::vector<std::string>;

// Looked for inside the recorded message, not compared with the whole of it, so the text around it
// may change.
const char* const kNaoResponde = "Impressora não responde. Tentar novamente?";

// An open coupon on a fiscal-printer station, the items and installments of a sale in the coupon tables.
class CupomDaVenda : public ComOsMestres {
protected:
    // The working tables get their fields before Item and Parcela can append to them, and the
    // printer learns its payment forms before a coupon is opened.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = false;
        shell::vCfg_TIPO_TEF = 2;
        // The rate of 00001 has three characters so that the cut to two shows ("T18" becomes
        // "T1"); other codes get "FF", which the cut leaves as it is.
        VendasReemissao().BuscaAliquota = [](const std::string& c) { return c == "00001" ? "T18" : "FF"; };
        CupomTabelas_CriarMovi01(itens);
        CupomTabelas_CriarRece01(parcelas);
        estacao.TabelasCarregar(formas);
        ecf.AbreCupom("", "", "");
        // Drops the commands recorded while opening the coupon, so a test sees just what its own
        // calls send.
        ecf.EsquecerComandos();
    }
    // Appends one row as the sales screen would leave it. The kind decides the row's fate: "1" and
    // "B" are sent to the printer, "5" is a return. The unit "U" is what reaches the printer as
    // "UN".
    void Item(const char* tipo, const char* codProd, const std::string& descr, double qt, const char* preco)
    {
        itens.Append();
        itens.FieldByName("Tipo").AsString(tipo);
        itens.FieldByName("CodProd").AsString(codProd);
        itens.FieldByName("lkProd01_Descr").AsString(descr);
        itens.FieldByName("lkProd01_Un").AsString("U");
        itens.FieldByName("Qtdade").AsFloat(qt);
        // The price is given as text with a decimal comma, so "10,5" is 10.50 without passing
        // through a double.
        itens.FieldByName("Preco").AsCurrency(Currency::Ler(preco));
        itens.Post();
    }
    // The description is the link to the printer's payment forms: closing has to find a code in
    // formas from this text.
    void Parcela(const char* descricao, const char* valor)
    {
        parcelas.Append();
        parcelas.FieldByName("lkTipoDoc_Descricao").AsString(descricao);
        parcelas.FieldByName("Vl_Devi").AsCurrency(Currency::Ler(valor));
        parcelas.Post();
    }

    // The form flagged true is the one whose payment is expected with "S" as last argument in the
    // closing test; the others go with "N".
    const std::vector<TFormaPagamentoFiscal> formas = {
        {"01", "DINHEIRO", false}, {"05", "CARTAO DE CREDITO", true}, {"06", "TROCA", false}};
    // Has to stay above ecf: members are initialised in declaration order, and ecf is a reference
    // to the printer inside this object.
    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    TVirtualTable itens, parcelas;
    TForm tela{nullptr};
};

// Follows three kinds of row through the item loop and compares the full argument list of each
// VendeItem, in row order.
TEST_F(CupomDaVenda, ItensDeVendaNaImpressoraComSuaAliquota)
{
    Item("1", "00001", "CANETA AZUL DE PONTA FINA COM TAMPA E CLIPE", 2, "10,5");
    Item("5", "00002", "DEVOLVIDO", 1, "20");  // a returned item is no coupon item
    Item("B", "00003", "BRINDE", 1.5, "0");
    ASSERT_TRUE(ImprimeItensDoCupomFiscal(&tela, itens, "P1"));
    const std::vector<Nomes> vendidos = EcfArgumentos(ecf, "VendeItem");
    ASSERT_EQ(vendidos.size(), 2u);
    // Description cut to 29, the rate's first two characters, 3 decimals of quantity, 2 of price, no discount.
    EXPECT_EQ(vendidos[0], (Nomes{"00001", "CANETA AZUL DE PONTA FINA COM", "T1", "2,000", "10,50", "0,00", "UN"}));
    // A gift at price 0 is still sold on the coupon, and the fraction 1.5 is written with three
    // decimals.
    EXPECT_EQ(vendidos[1], (Nomes{"00003", "BRINDE", "FF", "1,500", "0,00", "0,00", "UN"}));
    EXPECT_TRUE(gravador.Caixas().empty());
}

// A refused item leads to a question, and the answer decides between another try and giving up.
// Both answers are run over the same two rows.
TEST_F(CupomDaVenda, ItemRecusadoPerguntaEReenviaOuDesiste)
{
    Item("1", "00001", "CANETA", 1, "10");
    Item("1", "00004", "LAPIS", 1, "2");
    // Sim: the same item goes again and the sale goes on.
    ecf.Falhar("VendeItem", kImpressoraFiscal_NaoEmLinha);
    gravador.Responder(core::tmbSim);
    ASSERT_TRUE(ImprimeItensDoCupomFiscal(&tela, itens, "P1"));
    const std::vector<Nomes> vendidos = EcfArgumentos(ecf, "VendeItem");
    // Refused sends are recorded too: 00001 refused, 00001 accepted, 00004 accepted make three.
    ASSERT_EQ(vendidos.size(), 3u);
    EXPECT_EQ(vendidos[0][0], "00001");
    EXPECT_EQ(vendidos[1][0], "00001");
    EXPECT_EQ(vendidos[2][0], "00004");
    // One box for one refusal: the second try succeeds, so nothing more is asked.
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Ultima().texto.find(kNaoResponde), std::string::npos);
    EXPECT_EQ(gravador.Ultima().largura, 400);

    // Não: given up.
    ecf.EsquecerComandos();
    ecf.Falhar("VendeItem", kImpressoraFiscal_NaoEmLinha);
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(ImprimeItensDoCupomFiscal(&tela, itens, "P1"));
    // After the refusal is answered with no, 00004 is not tried, which leaves a single send.
    EXPECT_EQ(EcfArgumentos(ecf, "VendeItem").size(), 1u);
}

// With the quick closing there is no question that could end the retries, so a refusal itself has
// to end the loop and return false.
TEST_F(CupomDaVenda, FechamentoRapidoNaoReenviaParaSempre)
{
    shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
    Item("1", "00001", "CANETA", 1, "10");
    Item("1", "00004", "LAPIS", 1, "2");
    ecf.Falhar("VendeItem", kImpressoraFiscal_NaoEmLinha, -1);
    EXPECT_FALSE(ImprimeItensDoCupomFiscal(&tela, itens, "P1"));
    // One try; no question, only the quick closing's message (before the item and after its refusal).
    EXPECT_EQ(EcfArgumentos(ecf, "VendeItem").size(), 1u);
    EXPECT_EQ(gravador.Textos(), (Nomes{"Falta programas a tela de fechamento rápida",
                                        "Falta programas a tela de fechamento rápida"}));
    EXPECT_EQ(EcfArgumentos(ecf, "VendeItem")[0][2], "") << "no rate with the quick closing";
}

// Runs the closing over one set of rows, changing the order, the TEF type and the handling of
// returns, and checks the discount, the payments and the final text of each coupon.
TEST_F(CupomDaVenda, FechamentoComDescontoFreteTrocaEPagamentos)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, BRUTO, DESCONTO, FRETE) values ('P1', '1', '01', 60, "
                     "3, 2)");
    // DESCONTO and FRETE are left null here, unlike in P1, to show that closing copes with orders
    // that never had them filled.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, BRUTO) values ('P2', '1', '01', 60)");
    fiscal::ECF_ArqListaMD5_MD5 = "ABC123";
    shell::vCfg_MSG_IF = "VOLTE SEMPRE";
    Item("1", "00001", "CANETA", 2, "30");
    // This return is worth 1 x 10: either a payment of 10,00 under "06" or 10 more in the
    // discount, as TROCANODESCONTO tells.
    Item("5", "00002", "DEVOLVIDO", 1, "10");
    // The third decimal shows that the amount reaches the printer with two, "20,00". The mixed
    // case shows that the match with "CARTAO DE CREDITO" ignores case.
    Parcela("Cartao de credito", "20,004");
    Parcela("DINHEIRO", "30");
    // The discounts come from the order and the return: 3 + 2 = 5 for P1, 3 + 2 + 10 = 15 when the
    // return joins them, and 0 + 0 + 10 = 10 for P2.
    const struct {
        const char* caso;
        const char* pedido;
        bool trocaNoDesconto;
        int tipoTef;
        const char* desconto;
        std::vector<Nomes> pagamentos;
    } casos[] = {
        // Freight goes with the discount; the returned items are paid as "TROCA". The dedicated TEF's card
        // description, "-" first, is no form of the printer: paid under "01".
        {"troca à parte", "P1", false, 2, "-5,00",
         {{"01", "20,00", "", "N"}, {"01", "30,00", "", "N"}, {"06", "10,00", "", "N"}}},
        // With TROCANODESCONTO the returned items join the discount and no "TROCA" is paid.
        {"troca no desconto", "P1", true, 2, "-15,00", {{"01", "20,00", "", "N"}, {"01", "30,00", "", "N"}}},
        // A file-exchange TEF station keeps the card's description; nulls count 0.
        {"com TEF e sem desconto", "P2", true, 1, "-10,00", {{"05", "20,00", "", "S"}, {"01", "30,00", "", "N"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The previous case closed its coupon and left its commands recorded. Restarting, then
        // giving forms and coupon again, keeps one closing per list.
        ecf.Reiniciar();
        ecf.FormasPagamento(formas);
        ecf.AbreCupom("", "", "");
        shell::vCfg_TROCANODESCONTO = c.trocaNoDesconto;
        shell::vCfg_TIPO_TEF = c.tipoTef;
        FechaCupomFiscal(&tela, itens, c.pedido, parcelas);
        EXPECT_EQ(EcfArgumentos(ecf, "SubtotalizaCupom"), (std::vector<Nomes>{{c.desconto, ""}}));
        EXPECT_EQ(EcfArgumentos(ecf, "EfetuaPagamento"), c.pagamentos);
        // The closing text is built in a fixed order, MD5, then "PV" and the order number, then
        // the store's message, with a line break between the parts.
        EXPECT_EQ(EcfArgumentos(ecf, "FechaCupom"),
                  (std::vector<Nomes>{{std::string("MD5:ABC123 \r\nPV") + c.pedido + "\r\nVOLTE SEMPRE"}}));
        EXPECT_FALSE(ecf.CupomAberto());
    }
    // The card paid under "01" is told, once in each of the first two coupons.
    EXPECT_EQ(gravador.Textos(), (Nomes(2, "Forma de pagamento não programada.")));
    // Without a store message the text has to end at the order number, with no line break left
    // over.
    shell::vCfg_MSG_IF.clear();
    EXPECT_EQ(FechaCupomFiscal_Texto("P9"), "MD5:ABC123 \r\nPVP9");
    // The MD5 is a global outside this fixture's members, so it is emptied here to keep it from
    // reaching other tests.
    fiscal::ECF_ArqListaMD5_MD5.clear();
}

// ---------------------------------------------------------------- the stored document and the totals

class ReimpressaoBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, BRUTO, DESCONTO) values ('P1', '1', '01', 30, 0)");
        // The amounts are chosen to balance: 1 x 50 sold less 2 x 10 returned is the 30 of BRUTO.
        // The 99 of kind X would break the sum if it were counted.
        for (const char* m : {"'P1', 1, '1', '00001', '001', 1, 50", "'P1', 2, '5', '00002', '001', 2, 10",
                              "'P1', 3, 'X', '00003', '001', 1, 99"})
            mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, NROITEM, TIPO, CODPROD, NUMERO, QTDADE, PRECO, "
                                         "LOJA) values (") + m + ", '01')");
    }
    // The query is made on first use, inside the test body, because a member initialiser would run
    // before SetUp has prepared the database.
    TIBCQuery& Q()
    {
        if (!q)
            q = std::make_unique<TIBCQuery>(shell::DMMaster->IBServer);
        return *q;
    }
    std::unique_ptr<TIBCQuery> q;
};

// Checks the three outcomes of the comparison: equal totals, different totals with a message, and
// an order that has no rows.
TEST_F(ReimpressaoBanco, TotalDosItensDescontaOsDevolvidos)
{
    std::string msg;
    // 50.00 sold, 20.00 returned, other kinds not counted: 30.00 is the order's gross value.
    EXPECT_TRUE(Reimpressao_TotaisConferir(Q(), "P1", msg));
    EXPECT_EQ(msg, "");
    // A value above a thousand makes the message show its grouping as well, "1.250,00".
    mestre->Escrever("update PEDI01 set BRUTO = 1250 where PEDIDO = 'P1'");
    EXPECT_FALSE(Reimpressao_TotaisConferir(Q(), "P1", msg));
    EXPECT_EQ(msg, "Não é possível imprimir a Nota(NFC-e/NF-e),\r\nO total dos itens(30,00) não confere com o total "
                   "da venda(1.250,00)!");
    // msg still holds the text of the call before, so finding it empty afterwards proves that the
    // function clears it.
    EXPECT_FALSE(Reimpressao_TotaisConferir(Q(), "P9", msg));
    EXPECT_EQ(msg, "") << "an order without rows ends without a message of its own";
}

// Two documents of one order, the first cancelled, are used to see which row is chosen with and
// without a number or a model.
TEST_F(ReimpressaoBanco, DocumentoEmVigorPeloNumeroEModelo)
{
    mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, XML, MOTIVO) values ('P1', '000010', '65', 'x', "
                     "'CANCELADA')");
    // The blanks around the XML are deliberate: the value read back is expected without them.
    mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, XML, XMLDEST) values ('P1', '000011', '65', ' <a/> ', "
                     "'<b/>')");
    TReimpressaoDocumento d;
    // An empty number and an empty model put no condition on the search, so the order alone finds
    // the row that is not cancelled.
    ASSERT_TRUE(Reimpressao_DocumentoLer(Q(), "P1", "", "", d));
    EXPECT_EQ(d.Numero, "000011");
    EXPECT_EQ(d.Xml, "<a/>");
    EXPECT_EQ(d.XmlDest, "<b/>");
    EXPECT_TRUE(Reimpressao_DocumentoLer(Q(), "P1", "000011", "65", d));
    EXPECT_FALSE(Reimpressao_DocumentoLer(Q(), "P1", "000010", "", d)) << "a cancelled document is not in force";
    // The model restricts the search by itself: both rows are 65, so asking for 55 finds none even
    // though the order has a valid document.
    EXPECT_FALSE(Reimpressao_DocumentoLer(Q(), "P1", "", "55", d));
    // The quotes belong to the order number looked for. They must match no row rather than become
    // part of the condition.
    EXPECT_FALSE(Reimpressao_DocumentoLer(Q(), "P1' or '1'='1", "", "", d));
}

// ---------------------------------------------------------------- F8 on the sales screen

class ReimpressaoNaTela : public TelaDeVendasDeTeste {
protected:
    // Builds two complete sales of one product, then replaces the two hooks that the issue goes
    // through. The texts expected in the tests depend on these rows, so a change here changes them
    // too.
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        estacao.TabelasCarregar();
        shell::vCfg_TIPO_TEF = 2;
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = false;
        // Set to true so that the tests can tell whether the reprint gives the parameter back
        // after it ends.
        shell::vPar_NaoPermitirDescontoEmPromocao = true;
        Escrever({"insert into PROD01 (CODPROD, DESCR, UN) values ('00001', 'CANETA', 'U')",
                  "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00001', '001', '7890000000012')",
                  "insert into TIPO_DOC (CODIGO, DESCRICAO) values ('01', 'DINHEIRO')",
                  "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'ANA', 'N')",
                  "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0001', 'VENDEDOR UM')"});
        // Both sales share date, store, client and seller, so one search finds them; they differ
        // in gross value, which identifies them in the results.
        for (const char* p : {"'0100000001', 20", "'0100000002', 30"})
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, BRUTO, TIPO, DATA, LOJA, DESCONTO, FRETE, "
                                         "CODFORN, VENDEDOR) values (") +
                             p + ", '1', '2026-03-14', '01', 1, 1, '000001', '0001')");
        // The items add up to each order's BRUTO, 2 x 10 = 20 and 3 x 10 = 30. Otherwise the check
        // of totals would stop the reprint before the printer.
        Escrever({"insert into MOVI01 (PEDIDO, NROITEM, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO, LOJA) "
                  "values ('0100000001', 1, '1', '00001', '001', 2, 10, 10, '01')",
                  "insert into MOVI01 (PEDIDO, NROITEM, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO, LOJA) "
                  "values ('0100000002', 1, '1', '00001', '001', 3, 10, 10, '01')",
                  "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('0100000001', '001', '01', 20)",
                  "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('0100000002', '001', '01', 30)"});
        // Stands in for the preparation step and notes order, net value and model of each sale
        // that gets this far. An empty list therefore means that the reprint stopped earlier.
        VendasReemissao().Preparar = [this](TForm*, const TReimpressaoVenda& v) {
            preparadas.push_back(v.Pedido + "|" + core::FormataCurrCasas(2, v.Liquido) + "|" + v.Modelo);
            // The state of the widget has to be read here, in the middle of the issue, since
            // painting is on again when the click returns.
            pintandoAoEmitir = form->Widget()->updatesEnabled();
            return true;
        };
        VendasReemissao().AbrirCupom = [](TForm*) { return fiscal::Ecf_AbrirCupom("", "", "", "") == 1; };
    }
    // The search on the day's sales of the store, the rows given selected, then OK.
    void Pesquisar(std::vector<int> linhas)
    {
        // The handler runs later, when the dialog opens, so linhas is captured by copy; the
        // parameter itself is gone by then.
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendas>([this, linhas](cadastros::TfrmPesquisaDeVendas& p) {
            legenda = p.lblPnlCaption->Caption();
            // Must be the DATA written in SetUp, or the search would not find the two rows.
            p.Data1->Date(EncodeDate(2026, 3, 14));
            ModalTeste::Clicar(*p.btnPesquisar);
            // A failed ASSERT leaves just this lambda, before any row is selected or the result is
            // set; the calling test goes on.
            ASSERT_EQ(p.cdsPedi01.RecordCount(), 2);
            for (int l : linhas)
                DBGrid_SelecionaLinha(p.DBGrid1, l, true);
            p.ModalResult(mrOk);
        });
    }
    // Answers the confirmation that comes when a single sale was selected, and keeps the order
    // number it was opened for.
    void Confirmar(bool documento)
    {
        ModalTeste::Registrar<TFrmVendas_F8Confim>([this, documento](TFrmVendas_F8Confim& f) {
            confirmado = f.vPedido;
            f.cbDocumento_NFeNFCe->Checked(documento);
            ModalTeste::Clicar(*f.btnOK);
        });
    }

    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    std::vector<std::string> preparadas;
    std::string legenda, confirmado;
    // Starts as the opposite of what is expected, so the check also fails if the hook was never
    // called.
    bool pintandoAoEmitir = true;
};

// The whole path for one sale: search, confirmation, coupon with items, discount and payment, and
// then the screen as it was before.
TEST_F(ReimpressaoNaTela, UmaVendaSemDocumentoGuardadoSaiNaImpressoraFiscal)
{
    form->Show();
    Pesquisar({1});
    Confirmar(true);
    ModalTeste::Clicar(*form->btnNFeReimprimir);
    EXPECT_EQ(legenda, "Pesquisa de Vendas");
    EXPECT_EQ(confirmado, "0100000002");
    // The net value as the search gives it: its discount column holds the freight too.
    EXPECT_EQ(preparadas, (Nomes{"0100000002|29,00|"}));
    ASSERT_EQ(EcfArgumentos(ecf, "VendeItem").size(), 1u);
    EXPECT_EQ(EcfArgumentos(ecf, "VendeItem")[0][3], "3,000");
    // The sale has discount 1 and freight 1, and the two go to the printer as one discount of
    // 2,00.
    EXPECT_EQ(EcfArgumentos(ecf, "SubtotalizaCupom"), (std::vector<Nomes>{{"-2,00", ""}}));
    EXPECT_EQ(EcfArgumentos(ecf, "EfetuaPagamento"), (std::vector<Nomes>{{"01", "30,00", "", "N"}}));
    EXPECT_FALSE(ecf.CupomAberto());
    // A new sale, the parameter back, the working tables empty.
    EXPECT_TRUE(form->Cupom.Vazio());
    EXPECT_TRUE(shell::vPar_NaoPermitirDescontoEmPromocao);
    EXPECT_TRUE(form->cdsCupomMovi01.IsEmpty());
    // Both registered dialogs were opened. A handler left over would mean that a step of the path
    // was skipped.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    // The sales screen does not repaint while the document is issued, and does again afterwards.
    EXPECT_FALSE(pintandoAoEmitir);
    EXPECT_TRUE(form->Widget()->updatesEnabled());
}

// With more than one sale selected a single question replaces the confirmation of each sale. The
// answer is queued before the click, as the question comes up inside it.
TEST_F(ReimpressaoNaTela, DuasVendasSemPerguntaPorVenda)
{
    form->Show();
    Pesquisar({0, 1});
    gravador.Responder(core::tmbSim);
    ModalTeste::Clicar(*form->btnNFeReimprimir);
    EXPECT_EQ(gravador.Textos(),
              (Nomes{"Foram selecionadas diversas vendas,\r\ndeseja confirmar impressão de todas de uma vez?"}));
    EXPECT_EQ(preparadas, (Nomes{"0100000001|19,00|", "0100000002|29,00|"}));
    EXPECT_EQ(EcfArgumentos(ecf, "FechaCupom").size(), 2u);
    // The search is the one dialog shown, so TFrmVendas_F8Confim was not opened for either sale.
    EXPECT_EQ(ModalTeste::Mostrados(), (Nomes{"cadastros::TfrmPesquisaDeVendas"}));
}

// Both sales are selected and the first is made invalid in two ways. The whole run has to end
// there, although the second sale is in order.
TEST_F(ReimpressaoNaTela, ParaNaPrimeiraFalha)
{
    // In the first case DESCONTO stays 1 over a gross value of 0. In the second the value is
    // positive, so it passes that check and fails on the items: 2 x 10 = 20 against 25.
    const struct {
        const char* caso;
        const char* sql;
        const char* mensagem;
    } casos[] = {
        {"valor zerado", "update PEDI01 set BRUTO = 0, FRETE = 0 where PEDIDO = '0100000001'",
         "Não é possível reimprimir venda com valor zerado ou negativo!"},
        {"totais diferentes", "update PEDI01 set BRUTO = 25, DESCONTO = 0 where PEDIDO = '0100000001'",
         "Não é possível imprimir a Nota(NFC-e/NF-e),\r\nO total dos itens(20,00) não confere com o total da "
         "venda(25,00)!"},
    };
    form->Show();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Escrever({c.sql});
        preparadas.clear();
        gravador.Esquecer();
        // The dialog handler and the answer are registered again for each case, as each click
        // opens the search and asks its question anew.
        Pesquisar({0, 1});
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*form->btnNFeReimprimir);
        EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        EXPECT_TRUE(preparadas.empty()) << "the second sale is not reached";
        // The parameter has to come back on the failing path too, not just after a finished
        // reprint.
        EXPECT_TRUE(shell::vPar_NaoPermitirDescontoEmPromocao);
        // Puts the order back as SetUp wrote it. The second case does not touch FRETE and would
        // otherwise inherit the 0 of the first.
        Escrever({"update PEDI01 set BRUTO = 20, DESCONTO = 1, FRETE = 1 where PEDIDO = '0100000001'"});
    }
}

// Giving up on an item must not leave a coupon open on the printer: it is cancelled, and no
// closing is sent.
TEST_F(ReimpressaoNaTela, ItemAbandonadoCancelaOCupom)
{
    form->Show();
    Pesquisar({1});
    Confirmar(true);
    ecf.Falhar("VendeItem", kImpressoraFiscal_NaoEmLinha);
    gravador.Responder(core::tmbNao);
    ModalTeste::Clicar(*form->btnNFeReimprimir);
    const Nomes nomes = ecf.Nomes();
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), "CancelaCupom"), nomes.end());
    EXPECT_FALSE(ecf.CupomAberto());
    EXPECT_TRUE(EcfArgumentos(ecf, "FechaCupom").empty());
}

// The same stored row, which has no XML, is met on two kinds of station: one skips that sale and
// goes on, the other stops the run.
TEST_F(ReimpressaoNaTela, DocumentoGuardado)
{
    Escrever({"insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('0100000001', '000045', '65')"});
    form->Show();
    // On a fiscal-printer station a stored document is not printed again; the next sale goes on.
    Pesquisar({0, 1});
    gravador.Responder(core::tmbSim);
    ModalTeste::Clicar(*form->btnNFeReimprimir);
    EXPECT_EQ(preparadas, (Nomes{"0100000002|29,00|"}));

    // On an NFC-e station a row without any XML ends the reprint with its message.
    shell::vCfg_POSSUI_IF = "N";
    // Together with the printer setting above, this turns the station into an NFC-e one while the
    // screen stays open, so the reprint has to read the settings at each click.
    shell::vCfg_NFCe = true;
    preparadas.clear();
    gravador.Esquecer();
    Pesquisar({0, 1});
    gravador.Responder(core::tmbSim);
    ModalTeste::Clicar(*form->btnNFeReimprimir);
    EXPECT_EQ(gravador.Ultima().texto, "Não foi possível imprimir esse documento fiscal, abra as funções "
                                       "administrativas para as devidas verificações!");
    // The second sale has no stored document and was prepared in the first half; here it is not
    // reached.
    EXPECT_TRUE(preparadas.empty());
}

// Two conditions, each tried with the other one met: a station with some fiscal means, and the
// cashier's type of screen.
TEST_F(ReimpressaoNaTela, SoNaTelaDoCaixaDeEstacaoFiscal)
{
    form->Show();
    shell::vCfg_POSSUI_IF = "N";
    shell::vCfg_NFCe = shell::vCfg_SAT = false;
    ModalTeste::Clicar(*form->btnNFeReimprimir);
    shell::vCfg_POSSUI_IF = "S";
    form->pForm_TipoTela = shell::TipoTela_Encomenda;
    // Called directly rather than through the button, so the method's own check of the screen type
    // is what stops it.
    form->ImprimeCupomFiscal(form.get());
    // Covers both attempts at once: the search was opened in neither.
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

} // namespace uFrmVendasReimpressao_teste
