// The rules of the closing's opening and OK, without the screen.
#include "fechamento/uFecharVendaAbertura.h"
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmTrnCentre.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace uFecharVendaConfirmar_teste {

// Checks the closing's rules by calling them with small input structs and comparing what comes
// back. Most rules answer with a notice holding a text, the field to focus and a box size, and it
// converts to false when nothing stands in the way. Tables of cases run in loops, with
// SCOPED_TRACE showing which row failed. The agreement test also points global data modules at
// local objects and clears them on exit, and the consignment test writes order rows to a database.
// Amounts are text with a decimal comma, read by Currency::Ler.
Currency M(const char* t) { return Currency::Ler(t); }

TEST(FecharVendaConfirmar, ClienteSemCpfLimitadoPeloEstadoDaLoja)
{
    // The MG and SP rows sit on both sides of the cap: 2999,99 passes and 3000 is stopped, 9999,99
    // passes and 10000 is stopped. The limit is therefore the first amount refused, while the
    // message quotes the highest one still allowed.
    const struct {
        const char* uf;
        const char* cnpjCpf;
        const char* liquido;
        TFecharVendaIdentidade identidade;
        const char* mensagem;  // empty: passes
    } casos[] = {
        {"MG", "", "2999,99", fiSegue, ""},
        {"MG", "", "3000", fiSegue, "Vendas com valores acima 2.999,99\r\né necessário informar cliente com CPF!"},
        {"TO", "", "3000", fiSegue, "Vendas com valores acima 2.999,99\r\né necessário informar cliente com CPF!"},
        {"PE", "", "1000", fiSegue, "Vendas com valores acima 999,99\r\né necessário informar cliente com CPF!"},
        {"SP", "", "9999,99", fiSegue, ""},
        {"SP", "", "10000", fiSegue, "Vendas com valores acima 9.999,99\r\né necessário informar cliente com CPF!"},
        // A CPF skips the cap and the recipient check; a CNPJ always goes through the recipient check.
        {"MG", "12345678909", "50000", fiSegue, ""},
        {"MG", "11222333000181", "10", fiConferirDestinatario, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.cnpjCpf + " " + c.liquido);
        TFecharVendaAviso a;
        // The rule answers in two ways at once: the return value says which step follows, and the
        // notice is filled through the last argument. A sale stopped by the cap still returns
        // fiSegue, so a caller that looks at the return value alone would let it through.
        EXPECT_EQ(Confirmar_ClienteIdentidade(c.cnpjCpf, M(c.liquido), c.uf, a), c.identidade);
        EXPECT_EQ(a.Texto, c.mensagem);
        EXPECT_EQ(bool(a), *c.mensagem != 0);
        // Box width and focus matter only when there is a notice to show, so the passing rows skip
        // them.
        if (a) {
            EXPECT_EQ(a.Caixa.Largura, 300);
            EXPECT_EQ(a.Foco, fcCliente);
        }
    }
}

TEST(FecharVendaConfirmar, PixSoAVistaOuMultiplos)
{
    using namespace cadastros;
    // Types 110 and 111 are both held to the PIX rule, each with one refused and one accepted
    // condition. The last row has the refused condition cptParcelado with type 1 and passes, which
    // shows that the rule depends on the document type and not on the description, since the
    // description is PIX in each row.
    const struct {
        int tpDoc;
        TCond01_PagtoTipo tipo;
        bool aceito;
    } casos[] = {
        {110, cptParcelado, false}, {111, cptOutro, false}, {110, cptAVista, true},
        {111, cptMultiplo, true},   {1, cptParcelado, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tpDoc);
        // The TEF fields keep their defaults here, so the type and the condition are all that
        // varies between rows.
        TFecharVendaDocumentoChecagem d;
        d.Descricao = "PIX";
        d.TpDoc = c.tpDoc;
        d.PagtoTipo = c.tipo;
        const TFecharVendaAviso a = Confirmar_Documento(d);
        EXPECT_EQ(!a, c.aceito);
        if (a)
            EXPECT_EQ(a.Texto, "Para pagamento em PIX deverá utilizar a condição A VISTA ou MULTIPLOS!");
    }
    // The digital wallet needs the TEF component and no file-exchange TEF.
    TFecharVendaDocumentoChecagem d{"CARTEIRA", 112, 2, true, cptAVista};
    // The description given in the struct is quoted inside the message, so the text changes with
    // the document's name.
    EXPECT_EQ(Confirmar_Documento(d).Texto, "Esse terminal não está habilitado para usar \"CARTEIRA\"!");
    // Nothing but TipoTef changes from 2 to 0, and the same document is accepted. The refusal
    // above therefore came from that field.
    d.TipoTef = 0;
    EXPECT_FALSE(Confirmar_Documento(d));
}

TEST(FecharVendaConfirmar, PreChecagensNaOrdem)
{
    // An untouched struct passes. The steps below add problems and take them away one at a time on
    // the same object, so each expectation depends on the lines before it.
    TFecharVendaPreChecagem c;
    EXPECT_FALSE(Confirmar_PreChecagens(c));
    // A negative total and a repeated click are set together on purpose: the click's message comes
    // out, which fixes the order of the two checks.
    c.Liquido = M("-1");
    c.OKJaClicado = true;
    EXPECT_EQ(Confirmar_PreChecagens(c).Texto,
              "A operação para gerar a venda já foi acionada,\r\nfavor feche a tela verifique se a venda foi salva por "
              "completa!");
    // With the click cleared, the negative total that was hidden behind it is reported.
    c.OKJaClicado = false;
    EXPECT_EQ(Confirmar_PreChecagens(c).Texto, "O total da venda não pode ser negativo!");
    // A net of zero is not negative, so the check passes on to the next rule, where an automatic
    // grant of 5 without a matching document is refused. Document type 11 then satisfies it.
    c.Liquido = {};
    c.VlConcedidoAuto = M("5");
    EXPECT_EQ(Confirmar_PreChecagens(c).Texto, "É necessário selecionar documento Permuta");
    c.TpDocEscolhido = 11;
    EXPECT_FALSE(Confirmar_PreChecagens(c));
}

TEST(FecharVendaConfirmar, BonusDepoisDoDescontoECaminhos)
{
    // The product bonus shrinks in proportion to the discount: 10 x 90 / 100 = 9. With a net of
    // 33,33 it is 3,333, so the result keeps more than two decimals and is not rounded to cents
    // here.
    TFecharVendaBonus b;
    b.Bruto = M("100");
    b.Liquido = M("90");
    b.BonusPorProduto = M("10");
    EXPECT_EQ(Confirmar_BonusLiquido(b), M("9"));
    b.Liquido = M("33,33");
    EXPECT_EQ(Confirmar_BonusLiquido(b), M("3,333"));
    // This flag brings the bonus to zero although gross, net and product bonus are unchanged.
    b.FidelidadeCnpjCpf = true;
    EXPECT_EQ(Confirmar_BonusLiquido(b), Currency());

    // The four calls compare paths by screen and flags. The first flag leads to fcmEcf from the
    // front-of-store screen but not from the manual one, and the third argument alone is enough to
    // reach fcmEcf.
    EXPECT_EQ(Confirmar_Caminho(false, cTipoTela_VendaFrenteCaixa, false, false), fcmDocumento);
    EXPECT_EQ(Confirmar_Caminho(true, cTipoTela_VendaFrenteCaixa, false, false), fcmEcf);
    EXPECT_EQ(Confirmar_Caminho(true, cTipoTela_VendaManual, false, false), fcmDocumento);
    EXPECT_EQ(Confirmar_Caminho(false, cTipoTela_VendaFrenteCaixa, true, false), fcmEcf);
    // On the rental screen the second argument alone decides whether instalments are needed.
    EXPECT_FALSE(Confirmar_ParcelasNecessarias(cTipoTela_LocacaoLocacao, false));
    EXPECT_TRUE(Confirmar_ParcelasNecessarias(cTipoTela_LocacaoLocacao, true));

    // Customer 000001 without a CPF leaves just the seller, whose line still begins with its line
    // break. In the next call the customer and CPF appear, and seller code -1 leaves the seller
    // out.
    EXPECT_EQ(Confirmar_MsgECF("000001", "CONSUMIDOR FINAL", "", "0001", "ANA"), "\n\rVendedor: ANA");
    EXPECT_EQ(Confirmar_MsgECF("000002", "MARIA", "12345678909", "-1", "Diversos vendedores"),
              "Cliente: MARIA\n\r12345678909");
    // Names are cut to the first word and capitalised: MARIA DA SILVA becomes Maria. The rating
    // mark is replaced by the second and third arguments joined without a separator, 0160730001
    // followed by 11222333000181.
    EXPECT_EQ(WhatsAppPosVenda_Texto("Olá <clienteNome>, <vendedorNome> agradece: <avaliacao>", "0160730001",
                                     "11222333000181", "ANA PAULA", "MARIA DA SILVA"),
              "Olá Maria, Ana agradece: 016073000111222333000181");
}

TEST(FecharVendaAbertura, DocumentosPeloConvenioConsultado)
{
    using P = TFecharVendaConvenio;
    // The result is an SQL condition on the alias t, and 1<>1 is never true, so that query offers
    // no document at all. For Vidalink, type 7 joins the list once the amount is above zero. For
    // EPharma a subsidy of 0 against a price of 10 leaves its own type 14 out, which the next test
    // shows coming in with a subsidy.
    const struct {
        TFecharVendaConvenio c;
        const char* restricao;
    } casos[] = {
        {{}, "t.TP_DOC not in (7,9,14)"},
        {{P::Vidalink, M("1")}, "t.TP_DOC in (1,2,3,4,7)"},
        {{P::Vidalink}, "t.TP_DOC in (1,2,3,4)"},
        // TRN Centre: a subsidy covering the net price offers only the program's document; none at all with 0 / 0.
        {{P::TrnCentre, {}, M("10"), M("10")}, "t.TP_DOC in (9)"},
        {{P::TrnCentre, {}, M("0"), M("0")}, "1<>1"},
        {{P::TrnCentre, {}, M("3"), M("10")}, "t.TP_DOC in (1,2,3,4,9)"},
        {{P::EPharma, {}, M("0"), M("10")}, "t.TP_DOC in (1,2,3,4)"},
        {{P::Funcional, {}, {}, {}, {}, M("5")}, "t.TP_DOC in (10)"},
        {{P::Funcional}, "1<>1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.restricao);
        EXPECT_EQ(Abertura_TipoDocRestricao(c.c), c.restricao);
    }
}

// The program that answered the sale's query brings its share and the net price of what it granted, so that the
// closing offers the customer's documents beside the program's.
TEST(FecharVendaAbertura, ConvenioDaVendaComASuaParteEOLiquido)
{
    farmacia::TDmTrnCentre trn{nullptr};
    farmacia::TDmEPharmaWeb epharma{nullptr};
    // The destructor clears the globals even when ASSERT_TRUE leaves the test early. Declared
    // after the two modules, it is destroyed before them, so the globals do not point at dead
    // objects.
    struct Volta {
        ~Volta()
        {
            farmacia::DmTrnCentre = nullptr;
            farmacia::DmEPharmaWeb = nullptr;
        }
    } volta;
    // Abertura_ConvenioDaVenda takes no argument, so the modules must be reachable through these
    // globals before it is called.
    farmacia::DmTrnCentre = &trn;
    farmacia::DmEPharmaWeb = &epharma;
    const struct {
        farmacia::TDmConvenioPreAuto& dm;
        TFecharVendaConvenio::TPrograma programa;
        const char* restricao;
    } casos[] = {
        {trn, TFecharVendaConvenio::TrnCentre, "t.TP_DOC in (1,2,3,4,9)"},
        {epharma, TFecharVendaConvenio::EPharma, "t.TP_DOC in (1,2,3,4,14)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.restricao);
        // Both modules are started again for each row, not just the row's own. The second row
        // expects EPharma, and an answer left in trn by the first could be picked in its place.
        trn.Iniciar(nullptr);
        epharma.Iniciar(nullptr);
        farmacia::Convenio_LinhaAcrescentar(c.dm.CdsConsulta, {{"Resposta", true}});
        // two boxes granted at 14,90, of which the program pays 4,47 each
        ASSERT_TRUE(c.dm.VendaItem_Add(nullptr, "00019", "001", "7891000000601", "CX", 2, M("16,90"), M("14,90"),
                                       M("10,43"), M("4,47"), M("0"), M("0"), M("0"), M("0")));
        const TFecharVendaConvenio v = Abertura_ConvenioDaVenda();
        EXPECT_EQ(v.Programa, c.programa);
        // The unit values are multiplied by the two boxes: 2 x 4,47 = 8,94 for the program's share
        // and 2 x 14,90 = 29,80 for the net price.
        EXPECT_EQ(v.Subsidio, M("8,94"));
        EXPECT_EQ(v.PrecoLiquido, M("29,80"));
        // Since 8,94 is less than 29,80, something is left for the customer to pay: types 1 to 4
        // stay on offer, together with the program's own 9 or 14.
        EXPECT_EQ(Abertura_TipoDocRestricao(v), c.restricao);
    }
}

TEST(FecharVendaAbertura, PadroesEPrimeiroCampo)
{
    // One input object is reused and gains settings step by step, so later results also show which
    // setting outranks those already on.
    TFecharVendaPadroesEntrada e;
    e.ClientePadrao = "000001";
    e.FixarVendedor0001 = true;
    TFecharVendaPadroes p = Abertura_Padroes(e);
    EXPECT_EQ(p.Vendedor, "0001");
    EXPECT_FALSE(p.VendedorHabilitado);
    EXPECT_EQ(p.Cliente, "000001");
    EXPECT_EQ(p.Condicao, "");
    // The fixed seller 0001 is still switched on, yet the pre-sale's 0007 is what comes out. The
    // profile also brings a default condition and document, which were empty before.
    e.PerfilWQY = true;
    e.PreVendaVendedor = "0007";
    p = Abertura_Padroes(e);
    EXPECT_EQ(p.Vendedor, "0007");
    EXPECT_EQ(p.Condicao, "01");
    EXPECT_EQ(p.Documento, "DINHEIRO");
    e.PreVendaLigada = true;  // the pre-sale's own fields, never the defaults
    p = Abertura_Padroes(e);
    EXPECT_EQ(p.Vendedor, "");
    EXPECT_EQ(p.Condicao, "");

    // The first argument lists the fields that may take the focus, and its order does not decide:
    // fcVendedor is chosen although fcCliente comes first, and fcCondicao is chosen over an
    // earlier fcDocumento. With the second argument true, the focus goes to the amount paid.
    EXPECT_EQ(Abertura_PrimeiroCampo({fcCliente, fcVendedor, fcVrPago}, false), fcVendedor);
    EXPECT_EQ(Abertura_PrimeiroCampo({fcCliente, fcVendedor, fcVrPago}, true), fcVrPago);
    EXPECT_EQ(Abertura_PrimeiroCampo({fcDocumento, fcCondicao}, false), fcCondicao);
}

TEST(FecharVendaCampos, TotaisEChecagensDosCampos)
{
    // The net is 100 - 10 + 5 = 95, and the change is the 100 paid less 95, that is 5.
    TFecharVendaTotais t{M("100"), M("10,005"), M("5"), {}, M("100")};
    Totais_Calcular(t);
    EXPECT_EQ(t.Desconto, M("10"));  // to cents, ties to even
    EXPECT_EQ(t.Liquido, M("95"));
    EXPECT_EQ(t.Troco, M("5"));

    // A set of values that passes each check. The paid 100 is above the net 95, which is accepted
    // because the document is DINHEIRO; the CHEQUE row below fails with the same amounts.
    TFecharVendaCamposValores v;
    v.TipoTelaChamador = "Venda";
    v.Totais = t;
    v.Documento = "DINHEIRO";
    v.CodCondicao = "01";
    v.Condicao = "À VISTA";
    v.CodClie = "000001";
    v.ClienteNome = "CONSUMIDOR FINAL";
    v.VendedorNome = "ANA";
    EXPECT_FALSE(Campos_Validar(v));
    // Each row spoils one thing in a valid set. The last one also makes the amount paid equal to
    // the net, so that the rules on the amount have nothing to report and the missing document is
    // what shows.
    const struct {
        std::function<void(TFecharVendaCamposValores&)> mudar;
        const char* mensagem;
        TFecharVendaCampo foco;
    } casos[] = {
        {[](auto& x) { x.Totais.Pago = M("90"); }, "O valor recebido não pode ser menor ao valor líquido!", fcVrPago},
        {[](auto& x) { x.Documento = "CHEQUE"; }, "O valor recebido deve ser igual ao valor líquido !", fcVrPago},
        {[](auto& x) { x.Condicao = ""; }, "Você deve informar a condição de pagamento!", fcCondicao},
        {[](auto& x) { x.CodClie = ""; }, "Selecione o cliente!", fcCliente},
        {[](auto& x) { x.ClienteNome = "AB"; }, "O \"nome\" deve ter no mínimo 3 caracteres!", fcCliente},
        {[](auto& x) { x.VendedorNome = ""; }, "Você deve informar o vendedor!", fcVendedor},
        {[](auto& x) { x.Documento = "", x.Totais.Pago = x.Totais.Liquido; }, "Selecione uma forma de pagamento!", fcDocumento},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Each row works on its own copy, otherwise one row's change would still be there in the
        // next and an earlier check could hide the expected one.
        TFecharVendaCamposValores x = v;
        c.mudar(x);
        const TFecharVendaAviso a = Campos_Validar(x);
        EXPECT_EQ(a.Texto, c.mensagem);
        EXPECT_EQ(a.Foco, c.foco);
    }
}

class ConsignacoesAbertas : public ComOsMestres {};

TEST_F(ConsignacoesAbertas, ContaAsDoClienteMenosADevolvida)
{
    // Of the five orders two count: K1 with a null CODACES and K2 with 'A'. K3 is left out for its
    // 'F', K4 for its type and K5 for belonging to another customer.
    for (const char* sql :
         {"insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, CODACES) values ('K1', 'K', '2026-03-01', '01', "
          "'000002', null)",
          "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, CODACES) values ('K2', 'K', '2026-03-02', '01', "
          "'000002', 'A')",
          "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, CODACES) values ('K3', 'K', '2026-03-03', '01', "
          "'000002', 'F')",
          "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, CODACES) values ('K4', '1', '2026-03-03', '01', "
          "'000002', null)",
          "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, CODACES) values ('K5', 'K', '2026-03-03', '01', "
          "'000003', null)"})
        mestre->Escrever(sql);
    TIBCQuery& q = shell::DMMaster->Consulta;
    EXPECT_EQ(Confirmar_ConsignacoesAbertas(q, "000002", ""), 2);  // an empty CodAces counts as open
    // The order number in the last argument is left out of the count, so with K1 being returned
    // just K2 remains.
    EXPECT_EQ(Confirmar_ConsignacoesAbertas(q, "000002", "K1"), 1);
    // The count chooses the wording: one gives the singular sentence without a number, two gives
    // the plural with the number in it, and zero gives no notice.
    EXPECT_EQ(Confirmar_ConsignacaoAviso(1).Texto,
              "Não é possível abrir uma nova consignação para esse cliente,\r\nexiste consignação aberta,\r\npor "
              "favor faça a devolução!");
    EXPECT_EQ(Confirmar_ConsignacaoAviso(2).Texto,
              "Não é possível abrir uma nova consignação para esse cliente,\r\nexistem 2 consignações abertas,\r\npor "
              "favor faça a devolução!");
    EXPECT_FALSE(Confirmar_ConsignacaoAviso(0));
}

} // namespace uFecharVendaConfirmar_teste
