/*
 * Tests the reception of goods sent from one store to another, from the plain rules up to the
 * screen, the printed report and a real server. A transfer is a PEDI01 order whose sent items are
 * MOVI01 rows of type 3; receiving it adds rows of type 4, and once it is whole the order gets
 * FONE 'B' and the user's code in BANCO. The fixture sets the shell's globals for store, user,
 * dates and mode before each test and resets them afterwards. Screens are modal, so a test
 * registers the steps to run in them before it opens them. The server test is skipped when its
 * environment variable is not set.
 */
#include "apoio/ProxyDeTeste.h"
#include "core/bibliotecaTransacao.h"
#include "estoque/uFrmConfirmaTransf.h"
#include "estoque/uFrmPedi01Conf.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QApplication>
#include <QKeyEvent>

namespace {

using namespace estoque;
using Linhas = std::vector<std::string>;

// A key as the keyboard sends it to the control that has the focus.
void Teclar(TControl* c, int tecla, const char* texto = "")
{
    QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    // sendEvent delivers the event before it returns, so the handlers have already run when the
    // caller checks the result, and the local event objects live long enough.
    QApplication::sendEvent(c->Widget(), &press);
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(c->Widget(), &solta);
}

TEST(ConfirmaTransf_Permitido, DataDoServidorELojaDoUsuarioPreso)
{
    // The day is the whole part of the date and the time its fraction. A login date of day + 0.4
    // and a server date of day + 0.9 are therefore the same day and pass, while one day back is
    // refused.
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    const struct {
        const char* caso;
        TDateTime dataHoje;
        bool soLojaPropria;
        const char* lojaUsuario;
        bool permitido;
    } casos[] = {
        {"mesmo dia, usuário livre", hoje + 0.4, false, "02", true},
        {"dia recuado no login", hoje - 1, false, "", false},
        {"preso à própria loja, nesta estação", hoje, true, "01", true},
        {"preso sem loja cadastrada", hoje, true, "  ", true},
        {"preso a outra loja", hoje, true, "02", false},
        {"a loja comparada como texto", hoje, true, "1", false},
    };
    // The station's store is "01" throughout. It matters only for a user held to his own store,
    // and a blank store holds him to none.
    for (const auto& k : casos)
        EXPECT_EQ(ConfirmaTransf_Permitido(k.dataHoje, hoje + 0.9, k.soLojaPropria, k.lojaUsuario, "01"), k.permitido)
            << k.caso;
}

TEST(ConfirmaTransf_LinhaConferida, BasesProporcionaisEValoresRecalculados)
{
    // Ten units were sent and three are counted, so values that are shared out shrink to 3/10.
    shell::TMovi01Item saida;
    saida.Pedido = "T1";
    saida.Tipo = "3";
    saida.Loja = "02";
    saida.CodProd = "00001";
    saida.Numero = "001";
    saida.Cfop = "6152";
    saida.Qtdade = Currency(10);
    saida.QtdadeSol = Currency(77);  // the control number
    saida.VL_BC = saida.VL_BC_PIS_COFINS = Currency(100);
    saida.VL_BC_ICMS_ST = Currency(50);
    saida.Aliq_Icms = Currency(18);
    saida.VL_ICMS = Currency(18);
    saida.Aliq_St = Currency(12);
    saida.Aliq_Ipi = Currency(5);
    saida.ALIQ_PIS = Currency::DeDouble(1.5);
    saida.ALIQ_COFINS = Currency::DeDouble(7.6);
    saida.Aliq_Outros = Currency(10);
    // The arguments after the sent item are the count, the receiving store, the date, the stock
    // there before the reception and the lot.
    const shell::TMovi01Item e = ConfirmaTransf_LinhaConferida(saida, 3, "01", EncodeDate(2026, 3, 14), 4, "900");
    EXPECT_EQ(e.Tipo, "4");
    EXPECT_EQ(e.Loja, "01");
    // The first digit turns an outgoing operation into an incoming one: 6152 becomes 2152 here,
    // and 5152 becomes 1152 in the tests further down.
    EXPECT_EQ(e.Cfop, "2152");
    EXPECT_EQ(e.IdLote, "900");
    EXPECT_EQ(e.Custo, Currency(4)) << "the destination's stock before the reception";
    EXPECT_EQ(e.NroItem, 0);
    EXPECT_EQ(e.Qtdade, Currency(3));
    EXPECT_EQ(e.QtdadeSol, Currency(3)) << "the count, not the control number";
    // 100 × 3 / 10 = 30, and in the same way 50 becomes 15 below.
    EXPECT_EQ(e.VL_BC, Currency(30));
    EXPECT_EQ(e.VL_BC_ICMS_ST, Currency(15));
    // Despite its name this field is shared out like an amount, 10 × 3 / 10 = 3, while the other
    // rates are applied unchanged.
    EXPECT_EQ(e.Aliq_Outros, Currency(3));
    EXPECT_EQ(e.VL_ICMS, Currency::DeDouble(5.4)) << "from the prorated base, not the item's value";
    // Each tax is its rate on the reduced base: 15 × 12% = 1.8 here, then 30 × 5% = 1.5, 30 × 1.5%
    // = 0.45 and 30 × 7.6% = 2.28.
    EXPECT_EQ(e.VL_ICMS_ST, Currency::DeDouble(1.8));
    EXPECT_EQ(e.VL_IPI, Currency::DeDouble(1.5));
    EXPECT_EQ(e.VL_PIS, Currency::DeDouble(0.45));
    EXPECT_EQ(e.VL_COFINS, Currency::DeDouble(2.28));
    // Whole: every value as sent; a third of 100.00 goes to two places.
    EXPECT_EQ(ConfirmaTransf_LinhaEntrada(saida, "01", 0, 0, "").VL_ICMS, Currency(18));
    EXPECT_DOUBLE_EQ(ConfirmaTransf_Proporcional(100, 3, 1), 33.33);
    // With nothing sent the share is 0, instead of a division by zero.
    EXPECT_DOUBLE_EQ(ConfirmaTransf_Proporcional(100, 0, 1), 0);
}

TEST(ConfirmaTransf_Cor, SoNoModoPorItem)
{
    // The arguments are the mode, the received and the sent quantity: nothing received stays
    // white, a part and the whole have a colour each. Outside the per-item mode even 6 of 10 stays
    // white.
    EXPECT_EQ(ConfirmaTransf_Cor(true, 0, 10), clWhite);
    EXPECT_EQ(ConfirmaTransf_Cor(true, 6, 10), TColor(11656956));
    EXPECT_EQ(ConfirmaTransf_Cor(true, 10, 10), TColor(9240460));
    EXPECT_EQ(ConfirmaTransf_Cor(false, 6, 10), clWhite);
}

// Store 02 sent to store 01 (the station's): T0 long ago, T1 (10 shirts and 2 lotted tablets) and T2 (a tablet of a
// lot that does not exist); T3 went the other way, T4 arrived already. Store 01 holds 4 shirts.
class ConfirmaTransf : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // Kept so that TearDown can put them back: these globals are shared by the whole test
        // program.
        lojaAntes = shell::vCfg_LOJA;
        porItemAntes = shell::vPar_ConfTransf_PorItem;
        nomeAntes = shell::vNomeUsr;
        shell::vCfg_LOJA = "01";
        shell::vNomeUsr = "JOÃO";
        shell::vPar_ConfTransf_PorItem = false;
        // Equal dates let the screen open; the test of the refusals moves them apart.
        shell::vDataServidor = shell::vDataHoje = EncodeDate(2026, 3, 14);
        // The user is registered at store 02 while the station is store 01, which matters only
        // when he is held to his store. T4 already carries FONE 'B' and BANCO '5', as a finished
        // reception does.
        for (const char* sql : {
                 "insert into USUARIO (CODIGO, NOME, STATUS, GERENTE, LOJA) values (5, 'JOÃO', 'A', 'N', '02')",
                 "insert into LOJA01 (CODLOJA, DESCLOJA) values ('01', 'CENTRO')",
                 "insert into LOJA01 (CODLOJA, DESCLOJA) values ('02', 'BAIRRO')",
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('00001', 'CAMISA AÇÃO', 'R1')",
                 "insert into PROD01 (CODPROD, DESCR, REFE) values ('00002', 'COMPRIMIDO', 'R2')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2) values ('00001', '001', '7890001', 4, 0)",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2) values ('00002', '001', '7890002', 0, 0)",
                 "insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE, DVAL, ESTOQUE) values "
                 "(201, '00002', '001', '02', 'L9', '2027-01-31', 0)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, PONTUAL, OBS) values "
                 "('T0', '3', '2025-01-10', '02', '01', '7', 40, 'ANTIGA')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, PONTUAL, OBS) values "
                 "('T1', '3', '2026-03-10', '02', '01', '7', 41, 'CAMISAS')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, PONTUAL) values "
                 "('T2', '3', '2026-03-11', '02', '01', '7', 42)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, PONTUAL) values "
                 "('T3', '3', '2026-03-11', '01', '02', '7', 43)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, PONTUAL, FONE, BANCO) values "
                 "('T4', '3', '2026-03-12', '02', '01', '7', 44, 'B', '5')",
             })
            mestre->Escrever(sql);
        // Lot 201 is the L9 inserted above for store 02. Lot 999 has no row, and that is what
        // makes T2 fail.
        Item("T0", "00001", 1, "");
        Item("T1", "00001", 10, "");
        Item("T1", "00002", 2, "201");
        Item("T2", "00002", 1, "999");
        Item("T3", "00001", 3, "");
        Item("T4", "00001", 5, "");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values "
                         "('T4', '01', '4', '00001', '001', 5)");
        // Must stay after the movements: the expected costs start from a stock of 4 in store 01.
        mestre->Escrever("update QTDA01 set LOJA1 = 4 where CODPROD = '00001'");  // what the rows above moved
    }
    void TearDown() override
    {
        shell::vCfg_LOJA = lojaAntes;
        shell::vPar_ConfTransf_PorItem = porItemAntes;
        shell::vNomeUsr = nomeAntes;
        // The dates go back to zero, not to an earlier value.
        shell::vDataServidor = shell::vDataHoje = 0;
        ComOsMestres::TearDown();
    }
    // Adds one sent item with a base of 10 per unit and tax of 18%: 10 units give 100 and 18, and
    // 2 units give 20 and 3.6. An empty lote is written as null.
    void Item(const char* pedido, const char* codprod, int qtdade, const char* lote)
    {
        mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, QTDADESOL, "
                                     "PRECO, CFOP, CST, VL_BC, ALIQ_ICMS, VL_ICMS, IDLOTE) values ('") +
                         pedido + "', '02', '3', '" + codprod + "', '001', " + std::to_string(qtdade) +
                         ", 41, 10, '5152', '000', " + std::to_string(qtdade * 10) + ", 18, " +
                         std::to_string(qtdade * 10 * 18 / 100.0) + ", " + (*lote ? lote : "null") + ")");
    }
    // "S" holds the user to his registered store and "N" leaves him free, as the tests below
    // expect. Because the statement updates or inserts, a test can switch back and forth.
    void Direito(const char* entrar)
    {
        mestre->Escrever(std::string("update or insert into MODULO (USUARIO, MODULO, ENTRAR) values "
                                     "(5, 'ResumodoDiaPorOperador', '") +
                         entrar + "') matching (USUARIO, MODULO)");
    }
    // Lists the received rows of a transfer, with the store and number of their lot. The left join
    // keeps items without a lot, which show <null> in the last two places.
    Linhas Entradas(const char* pedido)
    {
        return Banco_Linhas(mestre->Arquivo(),
                            std::string("select m.CODPROD, m.LOJA, m.QTDADE, m.CFOP, m.CUSTO, m.DTA_PED, m.VL_BC, "
                                        "m.VL_ICMS, l.LOJA, l.NLOTE from MOVI01 m left join QTDA01LOTE l on "
                                        "(l.ID = m.IDLOTE) where m.PEDIDO = '") +
                                pedido + "' and m.TIPO = '4' order by m.CODPROD");
    }
    // Reads any one field from all rows. It leaves the dataset at its end, so a test must Locate
    // again before it acts on a row.
    static Linhas Pedidos(TDataSet& d, const char* campo)
    {
        Linhas r;
        for (d.First(); !d.Eof(); d.Next())
            r.push_back(d.FieldByName(campo).AsString());
        return r;
    }
    // Runs the query behind the screen's lists without the screen. In the open mode each order is
    // followed by its sent and received totals; otherwise only the order is given.
    Linhas Lista(const TConfirmaTransfFiltro& f)
    {
        core::TSqlParametros p;
        TIBCQuery q(shell::DMMaster->IBServer);
        // A query that fails to open is reported here and then gives an empty list, as the loop
        // checks Active.
        EXPECT_TRUE(core::Sql_Abrir(q, ConfirmaTransf_SqlLista(f, p), p, true));
        Linhas r;
        for (q.First(); q.Active() && !q.Eof(); q.Next())
            r.push_back(q.FieldByName("PEDIDO").AsString() +
                        (f.Modo == ctAberto ? "|" + q.FieldByName("LKMOVI01QTDADET3").AsString() + "|" +
                                                  q.FieldByName("LKMOVI01QTDADET4").AsString()
                                            : ""));
        return r;
    }
    // The conference of the transfer: the scanner types each count as "n*" and the product's code, then "&OK" (a
    // count below what was sent answered yes); the quantities it offered.
    void Conferir(std::vector<std::pair<std::string, int>> contagem, std::map<std::string, double>* oferecido = nullptr)
    {
        // The counts are captured by value because these steps run later, when the conference
        // opens and Conferir has long returned. The map behind oferecido is only pointed to, so it
        // must still exist by then.
        ModalTeste::Registrar<TFrmPedi01Conf>([this, contagem, oferecido](TFrmPedi01Conf& c) {
            EXPECT_EQ(c.vTipoConf, Tp3Confirma);
            EXPECT_EQ(c.vListPedidos.size(), 1u);
            TDataSet& linhas = c.cdsMovi01Conf();
            if (oferecido) {
                for (linhas.First(); !linhas.Eof(); linhas.Next())
                    (*oferecido)[linhas.FieldByName("CodProd").AsString()] += linhas.FieldByName("Qtdade").AsFloat();
            }
            for (const auto& [produto, qt] : contagem) {
                // For 6 shirts this types "6*" and then "00001001", product code and variant
                // number together, before Enter.
                c.edProduto->Digitar(std::to_string(qt) + "*");
                c.edProduto->Digitar(produto + "001");
                c.edProduto->PressionarTecla(VK_RETURN, {}, '\r');
            }
            // Compares the counts first, so that the unconfirmed quantity asked for next is up to
            // date.
            c.Regras().VerificarDiferencas(false);
            if (c.getConfQtNaoConfimada() > 0)
                gravador.Responder(core::tmbSim);
            ModalTeste::Clicar(*c.BtnOk);
        });
    }
    ModalTeste::Escopo modal;
    std::string lojaAntes, nomeAntes;
    bool porItemAntes = false;
};

TEST_F(ConfirmaTransf, ListasPorPaginaLojaEPedido)
{
    TConfirmaTransfFiltro f;
    f.LojaDestino = "01";
    // T1 shows 12 because 10 shirts and 2 tablets were sent. T3 goes to the other store and T4 has
    // already been received, so neither is listed.
    EXPECT_EQ(Lista(f), (Linhas{"T0|1|0", "T1|12|0", "T2|1|0"})) << "no lower date: every open one to the store";
    f.Data1 = EncodeDate(2025, 3, 14);
    // T0 dates from January 2025 and falls before the limit.
    EXPECT_EQ(Lista(f), (Linhas{"T1|12|0", "T2|1|0"}));
    f.LojaOrigem = "03";
    EXPECT_EQ(Lista(f), Linhas{});
    f.LojaOrigem = "02";
    for (const char* texto : {"T1'ç ã@--", "T1 OR 1=1", "ÇÃ@ ÇÃ@ ÇÃ@ ÇÃ@ ÇÃ@"}) {  // typed text is a value
        f.Pedido = texto;
        EXPECT_EQ(Lista(f), Linhas{}) << texto;
    }
    // Blanks around the order number are ignored.
    f.Pedido = " T2 ";
    EXPECT_EQ(Lista(f), Linhas{"T2|1|0"});
    // Now the text is compared with the control number, PONTUAL, which is 41 for T1.
    f.PorControle = true;
    f.Pedido = "41";
    EXPECT_EQ(Lista(f), Linhas{"T1|12|0"});
    // A text that is no number finds nothing, and the query still opens.
    f.Pedido = "4x1";
    EXPECT_EQ(Lista(f), Linhas{});

    TConfirmaTransfFiltro b;
    b.Modo = ctBaixado;
    b.LojaDestino = "01";
    b.Data1 = EncodeDate(2026, 3, 7);
    // T4 is dated this very day, so the upper limit is included.
    b.Data2 = EncodeDate(2026, 3, 12);
    EXPECT_EQ(Lista(b), Linhas{"T4"});
    b.LojaDestino = "1";
    EXPECT_EQ(Lista(b), Linhas{}) << "store codes are texts";

    // Received beyond what was sent counts up to what was sent.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values "
                     "('T1', '01', '4', '00001', '001', 15)");
    // Starts again from an empty filter, which also drops the date limit and the search by control
    // number.
    f = {};
    f.LojaDestino = "01";
    f.Pedido = "T1";
    // 15 shirts count only as the 10 sent, and the 2 tablets are still missing: 10 of 12. Without
    // the limit, 15 would exceed 12 and the transfer would look complete.
    EXPECT_EQ(Lista(f), Linhas{"T1|12|10"});
}

TEST_F(ConfirmaTransf, TransferenciaInteiraReescreveAsEntradas)
{
    // A reception row left over from an earlier try goes away.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values "
                     "('T1', '01', '4', '00001', '001', 99)");
    std::string erro;
    ASSERT_TRUE(ConfirmaTransf_ConfirmarUma(shell::DMMaster->IBCTransaction_Venda,
                                            {"T1", "01", 5, EncodeDate(2026, 3, 14)}, erro))
        << erro;
    EXPECT_EQ(mestre->Ler("select FONE, BANCO from PEDI01 where PEDIDO = 'T1'"), "B|5");
    // The row of 99 is gone and the shirts appear once, with the 10 that were sent. The cost, 4,
    // is the stock of store 01 before the reception.
    EXPECT_EQ(Entradas("T1"), (Linhas{"00001|01|10|1152|4|14/03/2026|100|18|<null>|<null>",
                                      "00002|01|2|1152|0|14/03/2026|20|3,6|01|L9"}));
    // The tablets left store 02 under L9, so the reception creates that lot for store 01 and its
    // row points to the new one.
    EXPECT_EQ(mestre->Ler("select count(*) from QTDA01LOTE where LOJA = '01' and NLOTE = 'L9'"), "1");

    // A lot that cannot be found stops that transfer whole.
    EXPECT_FALSE(ConfirmaTransf_ConfirmarUma(shell::DMMaster->IBCTransaction_Venda,
                                             {"T2", "01", 5, EncodeDate(2026, 3, 14)}, erro));
    EXPECT_NE(erro, "");
    // Neither the mark on the order nor any received row may remain, or T2 would be half received.
    EXPECT_EQ(mestre->Ler("select coalesce(FONE, '') from PEDI01 where PEDIDO = 'T2'"), "");
    EXPECT_EQ(Entradas("T2"), Linhas{});
}

TEST_F(ConfirmaTransf, ConfirmarMarcadasParaNaQueFalha)
{
    ModalTeste::Registrar<TFrmConfirmaTransf>([](TFrmConfirmaTransf& f) {
        EXPECT_EQ(Pedidos(f.cdsPedi01Aberto, "pedido"), (Linhas{"T0", "T1", "T2"}));
        EXPECT_TRUE(f.btnConfirmar->Visible());
        EXPECT_FALSE(f.pnlLegenda->Visible());
        ModalTeste::Clicar(*f.btnConfirmar);  // nothing marked: nothing happens
        for (const char* p : {"T1", "T2"}) {
            // Marking works on the current row, so the order must be found first.
            ASSERT_TRUE(f.cdsPedi01Aberto.Locate("pedido", TValor(p)));
            f.MarcarTransferencia();
        }
        ASSERT_TRUE(f.cdsPedi01Aberto.Locate("pedido", TValor("T0")));
        f.MarcarTransferencia();
        f.MarcarTransferencia();  // marked and unmarked again
        ModalTeste::Clicar(*f.btnConfirmar);
        // T1 was received and left the list. T2 stays because its lot is missing, and T0 because
        // it ended up unmarked.
        EXPECT_EQ(Pedidos(f.cdsPedi01Aberto, "pedido"), (Linhas{"T0", "T2"}));
        EXPECT_TRUE(f.btnConfirmar->Enabled());
        f.ModalResult(mrCancel);
    });
    ASSERT_TRUE(ConfirmaTransf_Abrir(nullptr, true));
    EXPECT_EQ(mestre->Ler("select FONE from PEDI01 where PEDIDO = 'T1'"), "B");
    EXPECT_EQ(mestre->Ler("select coalesce(FONE, '-') from PEDI01 where PEDIDO = 'T2'"), "-");
    EXPECT_EQ(mestre->Ler("select coalesce(FONE, '-') from PEDI01 where PEDIDO = 'T0'"), "-");
    // The click with nothing marked showed no box, so both come from the second one. The closing
    // message appears even though T2 failed.
    ASSERT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_EQ(gravador.Caixas()[1].texto, "Foi confimado os itens selecionados!");
    EXPECT_EQ(gravador.Caixas()[1].largura, 500);
}

TEST_F(ConfirmaTransf, PorItemParcialDepoisOResto)
{
    // Set before the screen is opened, which then shows the colour legend in place of the confirm
    // button.
    shell::vPar_ConfTransf_PorItem = true;
    ModalTeste::Registrar<TFrmConfirmaTransf>([this](TFrmConfirmaTransf& f) {
        EXPECT_FALSE(f.btnConfirmar->Visible());
        EXPECT_TRUE(f.pnlLegenda->Visible());
        ASSERT_TRUE(f.cdsPedi01Aberto.Locate("pedido", TValor("T1")));
        // Prepares the conference that the next call opens; without it that window would have no
        // steps to run.
        Conferir({{"00001", 6}});  // fewer than sent, accepted
        f.ConferirTransferencia();
        ASSERT_TRUE(f.cdsPedi01Aberto.Locate("pedido", TValor("T1"))) << "still open";
        EXPECT_EQ(f.cdsPedi01Aberto.FieldByName("lkMovi01QtdadeT4").AsFloat(), 6);
        EXPECT_EQ(ConfirmaTransf_Cor(true, 6, f.cdsPedi01Aberto.FieldByName("lkMovi01QtdadeT3").AsFloat()),
                  TColor(11656956));
        ASSERT_TRUE(f.cdsMovi01Aberto.Locate("CodProd", TValor("00001")));
        EXPECT_EQ(f.cdsMovi01Aberto.FieldByName("QtdadeT4").AsFloat(), 6);
        // Only what was counted is written: 6 units have a base of 60 and a tax of 10.8, and the
        // uncounted tablets get no row. The order stays unmarked until everything has arrived.
        EXPECT_EQ(Entradas("T1"), Linhas{"00001|01|6|1152|4|14/03/2026|60|10,8|<null>|<null>"});
        EXPECT_EQ(mestre->Ler("select coalesce(FONE, '-') from PEDI01 where PEDIDO = 'T1'"), "-");

        std::map<std::string, double> oferecido;
        Conferir({{"00001", 4}, {"00002", 2}}, &oferecido);
        f.ConferirTransferencia();
        // The second conference offers just what is left, 10 - 6 = 4 shirts and both tablets.
        EXPECT_EQ(oferecido, (std::map<std::string, double>{{"00001", 4}, {"00002", 2}}));
        EXPECT_FALSE(f.cdsPedi01Aberto.Locate("pedido", TValor("T1"))) << "received whole";
        f.ModalResult(mrCancel);
    });
    ASSERT_TRUE(ConfirmaTransf_Abrir(nullptr, true));
    EXPECT_EQ(mestre->Ler("select FONE, BANCO from PEDI01 where PEDIDO = 'T1'"), "B|5");
    // The second shirt row has a cost of 10, the stock after the first reception: 4 + 6. Its base
    // is 40 and its tax 7.2, and the first row is left as it was.
    EXPECT_EQ(Entradas("T1"), (Linhas{"00001|01|6|1152|4|14/03/2026|60|10,8|<null>|<null>",
                                      "00001|01|4|1152|10|14/03/2026|40|7,2|<null>|<null>",
                                      "00002|01|2|1152|0|14/03/2026|20|3,6|01|L9"}));
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

TEST_F(ConfirmaTransf, AvisoTravaALojaEPesquisaAntesDeMostrar)
{
    Direito("N");  // registered at store 02 but not held to it
    // The same screen opens in two ways: from the notice board, without filter or print panel, and
    // from the menu, with both.
    for (bool aviso : {true, false}) {
        SCOPED_TRACE(aviso);
        ModalTeste::Registrar<TFrmConfirmaTransf>([aviso](TFrmConfirmaTransf& f) {
            EXPECT_EQ(f.Caption(), "Controle de transferências.");
            EXPECT_EQ(f.pAviso, aviso);
            EXPECT_EQ(f.ComboLojaDestino->Text(), "01");
            EXPECT_EQ(f.pnlFiltro->Visible(), !aviso);
            EXPECT_EQ(f.pnlImprimir->Visible(), !aviso);
            EXPECT_EQ(f.PageControl1->ActivePage(), f.tsAberto);
            // The notice board's list is there before the show; the menu's waits for "&Pesquisar".
            EXPECT_EQ(Pedidos(f.cdsPedi01Aberto, "pedido"), aviso ? (Linhas{"T0", "T1", "T2"}) : Linhas{});
            if (!aviso) {
                // The lower limit starts one year before the current date, so T0 is missing from
                // the search below although the notice board shows it. The list of received
                // transfers starts one week back.
                EXPECT_EQ(f.edtAPartirDe->Date(), EncodeDate(2025, 3, 14));
                EXPECT_EQ(f.edtData1->Date(), EncodeDate(2026, 3, 7));
                ModalTeste::Clicar(*f.btnPesquisarAberto);
                EXPECT_EQ(Pedidos(f.cdsPedi01Aberto, "pedido"), (Linhas{"T1", "T2"}));
                EXPECT_EQ(Pedidos(f.cdsMovi01Aberto, "lkCodigo"), (Linhas{"00001001", "00002001"}));
                f.PageControl1->ActivePage(f.tsBaixado);
                ModalTeste::Clicar(*f.btnPesquisarBaixado);
                EXPECT_EQ(Pedidos(f.cdsPedi01, "PEDIDO"), Linhas{"T4"});
                EXPECT_EQ(Pedidos(f.cdsMovi01, "Qtdade"), Linhas{"5"});
                // A search must not throw the user back to the first page.
                EXPECT_EQ(f.PageControl1->ActivePage(), f.tsBaixado);
            }
            f.ModalResult(mrCancel);
        });
        EXPECT_TRUE(ConfirmaTransf_Abrir(nullptr, aviso));
        // The global pointer is cleared on closing, so the second pass starts with no screen left
        // over.
        EXPECT_EQ(FrmConfirmaTransf, nullptr);
    }
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(ConfirmaTransf, TeclasDaTela)
{
    ModalTeste::Registrar<TFrmConfirmaTransf>([](TFrmConfirmaTransf& f) {
        // Esc on the empty list of open transfers does nothing; Enter in the order field searches.
        f.grdPedi01Aberto->SetFocus();
        Teclar(f.grdPedi01Aberto, Qt::Key_Escape);
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.edtPedido->SetFocus();
        f.edtPedido->Text("T1");
        Teclar(f.edtPedido, Qt::Key_Return, "\r");
        // The search leaves T1 in the list, which the steps below rely on.
        EXPECT_EQ(Pedidos(f.cdsPedi01Aberto, "pedido"), Linhas{"T1"});
        // Enter in the list marks the transfer and back; elsewhere it goes to the next field.
        f.grdPedi01Aberto->SetFocus();
        Teclar(f.grdPedi01Aberto, Qt::Key_Return, "\r");
        EXPECT_EQ(f.cdsPedi01Aberto.FieldByName("status").AsString(), "X");
        Teclar(f.grdPedi01Aberto, Qt::Key_Return, "\r");
        EXPECT_EQ(f.cdsPedi01Aberto.FieldByName("status").AsString(), "");
        f.edtAPartirDe->SetFocus();
        Teclar(f.edtAPartirDe, Qt::Key_Return, "\r");
        EXPECT_EQ(f.ActiveControl(), f.btnPesquisarAberto);
        Teclar(f.grdPedi01Aberto, Qt::Key_Escape);
        // Unlike at the start, the list now has a row, and Esc closes the screen.
        EXPECT_EQ(f.ModalResult(), mrCancel);
    });
    EXPECT_TRUE(ConfirmaTransf_Abrir(nullptr, false));
}

TEST_F(ConfirmaTransf, RecusasComSuasMensagens)
{
    Direito("S");  // held to store 02, at a station of store 01
    EXPECT_FALSE(ConfirmaTransf_Abrir(nullptr, true));
    // Store codes are compared as text, so '1' is refused at station '01' as well.
    mestre->Escrever("update USUARIO set LOJA = '1' where CODIGO = 5");
    EXPECT_FALSE(ConfirmaTransf_Abrir(nullptr, false));
    // Frees the user, so that the date alone is the reason for the third refusal.
    Direito("N");
    shell::vDataHoje = shell::vDataServidor - 1;
    EXPECT_FALSE(ConfirmaTransf_Abrir(nullptr, false));
    // Each refusal comes before the screen is shown; only the three boxes appear, in the order of
    // the attempts.
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    ASSERT_EQ(gravador.Caixas().size(), 3u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Não é possível entrar no controle de transferências,\n\rseu usuario está "
                                          "registrado para loja '02'\n\r e máquina está registrada para loja '01'!");
    EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtError);
    EXPECT_NE(gravador.Caixas()[1].texto.find("loja '1'"), std::string::npos);
    EXPECT_NE(gravador.Caixas()[2].texto.find("não confere"), std::string::npos);

    // Held, but without a store: held to none.
    shell::vDataHoje = shell::vDataServidor;
    Direito("S");
    mestre->Escrever("update USUARIO set LOJA = null where CODIGO = 5");
    ModalTeste::Registrar<TFrmConfirmaTransf>([](TFrmConfirmaTransf& f) {
        EXPECT_FALSE(f.ComboLojaDestino->Enabled()) << "a held user keeps the station's store";
        f.ModalResult(mrCancel);
    });
    EXPECT_TRUE(ConfirmaTransf_Abrir(nullptr, false));
}

TEST_F(ConfirmaTransf, TelaQueFalhaELiberada)
{
    // The exception leaves through the modal call and must reach the caller, yet the screen has to
    // be released on the way, which the null pointer below confirms.
    ModalTeste::Registrar<TFrmConfirmaTransf>([](TFrmConfirmaTransf&) { throw std::runtime_error("falha da tela"); });
    EXPECT_THROW(ConfirmaTransf_Abrir(nullptr, false), std::runtime_error);
    EXPECT_EQ(FrmConfirmaTransf, nullptr);
}

TEST_F(ConfirmaTransf, RelatorioDeControleEmPdf)
{
    TComponent dono(nullptr);
    // Declared after its owner, so the report is destroyed first.
    TRelatControleTransf rel(&dono);
    TRelatControleTransfFiltro f;
    f.Data1 = EncodeDate(2026, 3, 1);
    f.Data2 = EncodeDate(2026, 3, 14);
    f.LojaDestino = "01";
    ASSERT_TRUE(rel.Carregar(shell::DMMaster->IBServer, f));
    // There is one row per item, which is why T1 comes twice. Open and received transfers are both
    // included, while T3 is left out because store 02 was its destination.
    EXPECT_EQ(Pedidos(rel.qaberto, "PEDIDO"), (Linhas{"T1", "T1", "T2", "T4"}));
    f.Estado = rcBaixados;
    ASSERT_TRUE(rel.Carregar(shell::DMMaster->IBServer, f));
    EXPECT_EQ(Pedidos(rel.qaberto, "PEDIDO"), Linhas{"T4"});
    f.Estado = rcAbertos;
    f.LojaOrigem = "01";
    // Nothing goes from store 01 to itself, and a report without rows makes Carregar return false.
    EXPECT_FALSE(rel.Carregar(shell::DMMaster->IBServer, f));

    f.LojaOrigem = "02";
    f.Estado = rcTodos;
    ASSERT_TRUE(rel.Carregar(shell::DMMaster->IBServer, f));
    const std::string arquivo = Temporaria() + "/controle.pdf";
    rel.QuickRep1->ExportToPDF(arquivo);
    const LeitorPdf pdf(arquivo);
    ASSERT_TRUE(pdf.Valido());
    const std::string texto = pdf.Texto();
    // The words are looked up in the text of the finished file, so they must really have been
    // printed. 12,00 is the total of T1: 10 shirts and 2 tablets.
    for (const char* esperado : {"Relatório de controle de transferência", "Folha: 1", "Período : 01/03/2026 até 14/03/2026",
                                 "Pedido : T1", "Loja origem : 02 BAIRRO", "Loja destino : 01 CENTRO", "CAMISA AÇÃO",
                                 "COMPRIMIDO", "Total:", "12,00", "Operador: JOÃO"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

TEST_F(ConfirmaTransf, ImprimirSemLinhasAvisa)
{
    ModalTeste::Registrar<TFrmConfirmaTransf>([](TFrmConfirmaTransf& f) {
        f.edtImpData1->Date(EncodeDate(2026, 3, 1));
        ModalTeste::Clicar(*f.btnImprimir);
        int paginas = 0;
        // Registered only now, since the first print finds no rows and opens no preview. The count
        // may be captured by reference because the next click returns after the preview has
        // closed.
        ModalTeste::Registrar<TQRStandardPreview>([&paginas](TQRStandardPreview& p) {
            paginas = p.Documento().PageCount();
            p.btnFechar->Click();
        });
        // January 2025 holds only T0, which fits on one page.
        f.edtImpData1->Date(EncodeDate(2025, 1, 1));
        f.edtImpData2->Date(EncodeDate(2025, 1, 31));
        ModalTeste::Clicar(*f.btnImprimir);
        EXPECT_EQ(paginas, 1);
        f.ModalResult(mrCancel);
    });
    // Set before the opening, because the screen takes its starting dates from these globals.
    shell::vDataHoje = shell::vDataServidor = EncodeDate(2024, 6, 1);  // the week before holds nothing
    ASSERT_TRUE(ConfirmaTransf_Abrir(nullptr, false));
    // The single box belongs to the first print; the second one went to the preview.
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Não foi possível encontrar informações para esse relatório!");
}

// The commit of a reception reaches the server and the answer is lost: the transfer read back says it landed, once.
TEST(ConfirmaTransf_Servidor, RespostaPerdidaDoCommitLidaDeVolta)
{
    const std::unique_ptr<BancoDeTeste> banco = BancoDeTeste::NoServidor();
    if (!banco)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    // This test has no fixture, so it sets up its own recorder of messages.
    GravadorMensagens gravador;
    TIBCConnection& b = banco->Conexao();
    for (const char* sql : {"insert into PROD01 (CODPROD, DESCR) values ('00001', 'CAMISA')",
                            "insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00001', '001', 0)",
                            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO) values ('T1', '3', '2026-03-10', '02', '01')",
                            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO) values ('T2', '3', '2026-03-10', '02', '01')",
                            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('T1', '02', '3', '00001', '001', 10)",
                            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('T2', '02', '3', '00001', '001', 10)"})
        b.ExecSQL(sql);
    // Reads through the direct connection, which the proxy never cuts, and so sees only what other
    // connections have committed.
    const auto ler = [&](const std::string& sql) {
        TIBCQuery q(b);
        q.SQL(sql);
        q.Open();
        const std::string v = q.Fields(0).AsString();
        q.Close();
        return v;
    };
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    // The connection under test runs through the proxy; the direct one stays open beside it.
    banco->LigarPor(c, proxy.Servidor());
    std::string erro;

    // The line is cut once the mark can be seen from the other connection: the commit has then
    // landed, but its answer has not arrived.
    proxy.CortarQuandoSalvo([&] { return ler("select count(*) from PEDI01 where PEDIDO = 'T1' and FONE = 'B'") == "1"; });
    TIBCTransaction venda(c);
    // The caller must still get true, since the transfer read back shows the reception is stored.
    EXPECT_TRUE(ConfirmaTransf_ConfirmarUma(venda, {"T1", "01", 5, EncodeDate(2026, 3, 14)}, erro)) << erro;
    EXPECT_EQ(proxy.Cortes(), 1);
    // Its connection was cut, so the transaction is discarded before the connection is used again.
    core::TTransacaoEscopo::Descartar(venda);

    // The same loss, now for a partial count of 4 out of 10. The order is not marked in that case,
    // so the received row itself is the sign to wait for.
    proxy.CortarQuandoSalvo([&] { return ler("select count(*) from MOVI01 where PEDIDO = 'T2' and TIPO = '4'") == "1"; });
    EXPECT_TRUE(ConfirmaTransf_GravarConferencia(c, {"T2", "01", 5, EncodeDate(2026, 3, 14)}, {{"00001", "001", "", 4}},
                                                 false, erro))
        << erro;
    // The proxy counts its cuts over the whole test, one for each reception.
    EXPECT_EQ(proxy.Cortes(), 2);
    // A second write after the lost answer would add up to 8.
    EXPECT_EQ(ler("select sum(QTDADE) from MOVI01 where PEDIDO = 'T2' and TIPO = '4'"), "4");
    c.Disconnect();
}

} // namespace
