/*
 * Exercises the screen that settles and reverses receivable instalments, first through its pure
 * helpers and then through the form. The helpers split a scanned code, pad an instalment number,
 * decide which buttons show and place them; they are fed from tables and need no database. The
 * form tests share a fixture that writes one carnet and opens the form on a fixed business day.
 * From there codes are typed into the form, the dialogs it opens are answered by handlers
 * registered beforehand, and the outcome is read from the form's fields, the recorded message
 * boxes, the printer emulator and the database.
 */
#include "financeiro/uFrmBaixaDeContasAreceber.h"
#include "financeiro/uFrmBaixaDeContasAreceber_Conf.h"
#include "fiscal/ReciboDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include <gtest/gtest.h>
#include <functional>

namespace uFrmBaixaDeContasAreceber_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

// The split goes by length: the first ten characters are the order and the rest is the instalment,
// so 0126073001002 gives 0126073001 and 002, and twelve characters leave the short instalment 00.
// With ten or fewer, as in P000, the instalment stays empty. Nothing is padded at this step.
TEST(BaixaCR, CodigoDoCarneParcelaEBotoes)
{
    const struct {
        const char* texto;
        const char* pedido;
        const char* parcela;
    } codigos[] = {
        {"0126073001002", "0126073001", "002"},
        {"0126073001", "0126073001", ""},  // an order alone
        {"012607300100", "0126073001", "00"},
        {"P000", "P000", ""},
    };
    for (const auto& c : codigos) {
        SCOPED_TRACE(c.texto);
        const TBaixaCRCodigo r = BaixaCR_DividirCodigo(c.texto);
        EXPECT_EQ(r.Pedido, c.pedido);
        EXPECT_EQ(r.Parcela, c.parcela);
    }
    // Padding is apart from the split: blanks are trimmed and zeros fill the number to three
    // digits, the form in which PARCELA is stored, so a typed 1 can find 001.
    EXPECT_EQ(BaixaCR_Parcela(" 1 "), "001");
    EXPECT_EQ(BaixaCR_Parcela("12"), "012");
    EXPECT_EQ(BaixaCR_Parcela("003"), "003");

    const struct {
        bool mostrado;
        int pago;
        bool estornar;
        bool baixa, estorno, recibo;
    } botoes[] = {
        {false, 0, true, false, false, false},
        {false, 10, true, false, false, false},
        {true, 0, true, true, false, false},
        {true, 10, true, false, true, true},
        {true, 10, false, false, false, true},  // opened from the store-credit screen
    };
    // The amount paid decides between the two actions: zero offers the settlement, 10 offers the
    // reversal and the receipt. With estornar false the reversal is withheld while the receipt
    // stays, and with nothing loaded no button is offered whatever the amount.
    for (const auto& b : botoes) {
        const TBaixaCRBotoes r = BaixaCR_Botoes(b.mostrado, Currency(b.pago), b.estornar);
        EXPECT_EQ(r.Baixa, b.baixa);
        EXPECT_EQ(r.Estornar, b.estorno);
        EXPECT_EQ(r.Recibo, b.recibo);
    }
    EXPECT_EQ(BaixaCR_NaoEncontrado("X1", "001"), "Não foi encontrado nenhum pedido com o número 'X1' e parcela '001'");

    // Baixa, Estornar, |, Pesquisar, Recibo, |, Sair, |: a separator goes with the buttons before it.
    const std::vector<int> larguras = {80, 80, 2, 80, 80, 2, 80, 2};
    const std::vector<bool> sep = {false, false, true, false, false, true, false, true};
    // Positions start at 1 with 1 pixel between neighbours: 1 + 80 + 1 puts the separator at 82,
    // and 82 + 2 + 1 puts the next button at 85. A hidden button gets -1 and takes up no room.
    EXPECT_EQ(BaixaCR_Dispor(larguras, {true, false, true, true, false, true, true, true}, sep, 1, 1),
              (std::vector<int>{1, -1, 82, 85, -1, 166, 169, 250}));
    // The first separator is passed as visible, but both buttons before it are hidden, so it gets
    // -1 as well and the search button starts at 1.
    EXPECT_EQ(BaixaCR_Dispor(larguras, {false, false, true, true, true, true, true, true}, sep, 1, 1),
              (std::vector<int>{-1, -1, -1, 1, 82, 163, 166, 247}));
}

// Business day 14.03.2026. Carnet 0126073001: instalment 001 paid on 10.03 with settlement key 7000000001,
// 002 open; an instalment of a customer without a row never loads.
class TelaBaixa : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        // "update or insert" replaces a row that is already there, while the plain inserts rely on
        // tables that do not hold these keys yet. No CLIE01 row is written for customer 000099,
        // which the not-found case depends on.
        for (const char* sql : {
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('13', 'CREDIARIO', 13, "
                 "'A') matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('01', 'DINHEIRO', 1, "
                 "'A') matching (CODIGO)",
                 "update or insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA) values ('01', 'MATRIZ', 'S') matching "
                 "(CODLOJA)",
                 "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000010', 'JOSÉ O''BRIEN', 'D')",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, DTA_PAGTO, "
                 "VL_PAGO, DOCUMENTO, OBS, RETORNO20) values ('0126073001', '001', '01', '13', '000010', '2026-02-01', "
                 "'2026-03-01', 100, '2026-03-10', 100, 'D1', 'CARNE', '7000000001')",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, DOCUMENTO, "
                 "OBS) values ('0126073001', '002', '01', '13', '000010', '2026-02-01', '2026-04-01', 100, 'D1', "
                 "'CARNE')",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values "
                 "('0126073009', '001', '01', '13', '000099', '2026-02-01', '2026-04-01', 100)",
             })
            mestre->Escrever(sql);
        tela.reset(NovoForm<TfrmBaixaDeContasAreceber>(nullptr));
        tela->Show();
    }
    void TearDown() override
    {
        // The form is released before the base fixture is torn down, the reverse of the order in
        // SetUp, so it lives wholly inside the base environment.
        tela.reset();
        ComOsMestres::TearDown();
    }
    // Enters a code as a user or the scanner does: focus, old text cleared, characters, then
    // Enter, which makes the form act on them. Without the clearing, text left from an earlier
    // step would join the new code.
    void Digitar(TEdit* e, const std::string& texto)
    {
        e->SetFocus();
        e->Text("");
        e->Digitar(texto);
        e->PressionarTecla(VK_RETURN, {}, '\r');
    }
    bool Mostra(TControl* c) { return c->Visible(); }
    ModalTeste::Escopo modal;
    std::unique_ptr<TfrmBaixaDeContasAreceber> tela;
};

// The steps build on each other: one form goes from empty to open, paid and not found, and the
// checks after a step also show that what the step before displayed is gone.
TEST_F(TelaBaixa, CarneLidoDeUmaVezEParcelaDigitada)
{
    TfrmBaixaDeContasAreceber& t = *tela;
    EXPECT_TRUE(t.edPedido->Focused());
    EXPECT_EQ(t.getAcaoExecultada(), BcrAeNda);
    EXPECT_FALSE(Mostra(t.TbBaixa) || Mostra(t.TbEstornar) || Mostra(t.btnImprimir));
    EXPECT_TRUE(Mostra(t.TbPesquisar) && Mostra(t.SbSair));

    // The scanner types the 13 characters and Enter.
    Digitar(t.edPedido, "0126073001002");
    EXPECT_EQ(t.ePedido->Text(), "0126073001");
    EXPECT_EQ(t.eParcela->Text(), "002");
    EXPECT_EQ(t.eCliente->Text(), "JOSÉ O'BRIEN");
    EXPECT_EQ(t.eTipoDoc->Text(), "CREDIARIO");
    EXPECT_EQ(t.eVlDevi->Value(), Currency(100));
    // Looks for digits instead of comparing with an empty text, so the separators or blanks of a
    // date mask do not count as a date.
    EXPECT_EQ(t.eDtaPagto->Text().find_first_of("0123456789"), std::string::npos) << "open: no payment date";
    EXPECT_EQ(t.edPedido->Text(), "");
    // A complete code brings the focus back to the emptied order field, ready for the next scan.
    // An instalment typed on its own leaves the focus in the instalment field, as checked further
    // down.
    EXPECT_TRUE(t.edPedido->Focused());
    EXPECT_EQ(t.getAcaoExecultada(), BcrAeConsulta);
    EXPECT_TRUE(Mostra(t.TbBaixa));
    EXPECT_FALSE(Mostra(t.TbEstornar) || Mostra(t.btnImprimir));
    // "&Baixa" first, then its separator, then "&Pesquisar"; the order label 20 pixels after the last separator.
    EXPECT_EQ(t.TbBaixa->Left(), 1);
    EXPECT_EQ(t.Sep1->Left(), t.TbBaixa->Left() + t.TbBaixa->Width() + 1);
    EXPECT_EQ(t.lblPedido->Left(), t.Sep3->Left() + t.Sep3->Width() + 20);
    EXPECT_EQ(t.lblParcela->Left(), t.edPedido->Left() + t.edPedido->Width() + 10);

    // Typed: the order, Enter, instalment 1, Enter loads 001, paid.
    Digitar(t.edPedido, "0126073001");
    // Ten characters carry no instalment, so Enter moves on to ask for it instead of loading.
    EXPECT_TRUE(t.edParcela->Focused());
    Digitar(t.edParcela, "1");
    EXPECT_EQ(t.eParcela->Text(), "001");
    EXPECT_EQ(t.eVlPago->Value(), Currency(100));
    EXPECT_EQ(t.ePedido_Autoriza->Text(), "7000000001");
    EXPECT_TRUE(t.edParcela->Focused());
    EXPECT_FALSE(Mostra(t.TbBaixa));
    EXPECT_TRUE(Mostra(t.TbEstornar) && Mostra(t.btnImprimir));
    EXPECT_TRUE(gravador.Caixas().empty());

    // Not found: the error box, the detail empty, only "&Pesquisar" and "&Sair".
    Digitar(t.edPedido, "0126073009001");
    // RECE01 does hold 0126073009 / 001, but its customer has no CLIE01 row, so the load reports
    // it like an unknown number. The assertion is fatal because the checks below read the recorded
    // box.
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Não foi encontrado nenhum pedido com o número '0126073009' e parcela '001'");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_EQ(t.ePedido->Text(), "");
    EXPECT_EQ(t.getAcaoExecultada(), BcrAeNda);
    EXPECT_FALSE(Mostra(t.TbBaixa) || Mostra(t.TbEstornar) || Mostra(t.btnImprimir));
    EXPECT_TRUE(t.edPedido->Focused());
    // "&Baixa" with nothing loaded.
    t.TbBaixaClick(nullptr);
    // The button is hidden by now, so its handler was called directly; it checks for an empty
    // screen by itself.
    EXPECT_EQ(gravador.Ultima().texto, "Você deve primeiro selecionar um pedido !");

    // Esc closes the screen.
    t.edPedido->PressionarTecla(VK_ESCAPE);
    EXPECT_FALSE(t.Visible());
}

TEST_F(TelaBaixa, BaixaPelaConfirmacaoEEstornoComNivel2)
{
    TfrmBaixaDeContasAreceber& t = *tela;
    Digitar(t.edPedido, "0126073001002");
    // The confirmation settles it whole in cash; the screen reads it again.
    ModalTeste::Registrar<TFrmBaixaDeContasAreceber_Conf>([](TFrmBaixaDeContasAreceber_Conf& f) {
        // The combo lists its items in the order of ibTipoDoc, so the index where code 01 is found
        // there selects cash in the combo.
        for (size_t i = 0; i < f.ibTipoDoc.size(); ++i)
            if (f.ibTipoDoc[i].Codigo == "01")
                f.Combo_TipoDocumento->ItemIndex(int(i));
        ModalTeste::Clicar(*f.btnConfirmar);
    });
    ModalTeste::Clicar(*t.TbBaixa);
    // An empty list means that the confirmation did open and its handler ran.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    EXPECT_EQ(t.getAcaoExecultada(), BcrAeBaixa);
    EXPECT_EQ(t.eVlPago->Value(), Currency(100));
    // The settlement creates this key itself, so the test can only ask that there is one.
    EXPECT_FALSE(t.ePedido_Autoriza->Text().empty());
    EXPECT_TRUE(Mostra(t.TbEstornar) && Mostra(t.btnImprimir));
    EXPECT_FALSE(Mostra(t.TbBaixa));
    EXPECT_TRUE(t.edPedido->Focused());
    // Read from the database, not from the form. Columns are joined by a bar, and the payment date
    // is the business day set in SetUp, not the computer's date.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(),
                           "select VL_PAGO, DTA_PAGTO from RECE01 where PEDIDO='0126073001' and PARCELA='002'"),
              Linhas{"100|14/03/2026"});

    // The supervisor refuses: nothing changes.
    std::string modulo, pedido;
    // The captions are copied while the dialog is open, into strings owned by the test, because
    // the comparison comes after the click has returned.
    ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
        [&](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) {
            modulo = s.Lbl_Modulo->Caption();
            pedido = s.Lbl_Menssagem->Caption();
            s.ModalResult(mrCancel);
        });
    ModalTeste::Clicar(*t.TbEstornar);
    EXPECT_EQ(modulo, "Nivel2");
    EXPECT_EQ(pedido, "Confirma estorno do título ?\r\nÉ necessário autorização de \"Nivel2\"!");
    EXPECT_EQ(t.getAcaoExecultada(), BcrAeBaixa);
    EXPECT_EQ(t.eVlPago->Value(), Currency(100));

    // Granted: reopened, the screen keeps the order and shows "&Baixa" again.
    ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
        [](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) { s.ModalResult(mrOk); });
    ModalTeste::Clicar(*t.TbEstornar);
    EXPECT_EQ(t.getAcaoExecultada(), BcrAeEstorno);
    EXPECT_EQ(t.ePedido->Text(), "0126073001");
    EXPECT_EQ(t.eParcela->Text(), "002");
    EXPECT_EQ(t.ePedido_Autoriza->Text(), "");
    EXPECT_EQ(t.eVlPago->Value(), Currency());
    EXPECT_EQ(t.eDtaPagto->Text().find_first_of("0123456789"), std::string::npos);
    EXPECT_TRUE(Mostra(t.TbBaixa));
    EXPECT_FALSE(Mostra(t.TbEstornar) || Mostra(t.btnImprimir));
    // coalesce lets a null or a zero amount pass as reopened; the payment date has no such
    // allowance and must be null.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select coalesce(VL_PAGO, 0), DTA_PAGTO from RECE01 "
                                              "where PEDIDO='0126073001' and PARCELA='002'"),
              Linhas{"0|<null>"});

    // An open instalment cannot be reversed.
    gravador.Esquecer();
    // The reversal button is hidden for an open instalment, so the handler is called directly and
    // must refuse by itself. The boxes recorded earlier were dropped first, so the exact
    // comparison sees this message alone.
    t.TbEstornarClick(nullptr);
    EXPECT_EQ(gravador.Textos(), Linhas{"Título está em aberto."});
}

TEST_F(TelaBaixa, PesquisaEscolheEReciboNaImpressora)
{
    TfrmBaixaDeContasAreceber& t = *tela;
    // From the search: the instalment of the chosen row.
    ModalTeste::Registrar<TfrmPesquisaDeContasAreceber>([](TfrmPesquisaDeContasAreceber& d) {
        // With the date filter off and only paid ones asked for, just 001 of the carnet's two
        // instalments qualifies, hence the count of one below.
        d.cbFiltroData->Checked(false);
        d.cbSomentePagos->Checked(true);
        d.cbSomenteNaoPagos->Checked(false);
        d.edProcura->Digitar("0126073001");
        d.edProcura->PressionarTecla(VK_RETURN, {}, '\r');
        // A fatal assertion inside a handler ends the handler, not the test. Here it keeps Enter
        // from choosing a row out of an unexpected list.
        ASSERT_EQ(d.QContasAreceber.RecordCount(), 1);
        d.DBGrid1->PressionarTecla(VK_RETURN, {}, '\r');
    });
    ModalTeste::Clicar(*t.TbPesquisar);
    EXPECT_EQ(t.eParcela->Text(), "001");
    EXPECT_EQ(t.eVlPago->Value(), Currency(100));

    // The emulator has to be in place before the print button is clicked; it collects the jobs
    // that the test reads afterwards.
    TImpressoraReciboEmuladorEscopo impressora;
    Recibo_EstacaoTermica();
    ModalTeste::Clicar(*t.btnImprimir);
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const Linhas l = Recibo_Linhas(impressora->Trabalhos()[0]);
    EXPECT_TRUE(Recibo_Contem(l, "Comprovante de pagamento"));
    // The number ends with the order and instalment just loaded, 0126073001 and 001.
    EXPECT_TRUE(Recibo_Contem(l, "autenticação 2603012603100100000126073001001"));
    EXPECT_TRUE(gravador.Caixas().empty());

    impressora->Falhar("Impressora desligada", -1);
    // The answer is queued ahead because the question comes up inside the click, which returns
    // only after it.
    gravador.Responder(core::tmbNao);  // not tried again
    ModalTeste::Clicar(*t.btnImprimir);
    // back() takes the last box, because the question about trying again is recorded before it.
    EXPECT_EQ(gravador.Textos().back(), "Recibo não foi impresso!");
}

TEST_F(TelaBaixa, AbertaPeloCrediarioSemEstorno)
{
    // Replaces the form opened in SetUp: the new one is built first, then the old one is released.
    // Both settings are made before Show, so the form already has them when it opens.
    tela.reset(NovoForm<TfrmBaixaDeContasAreceber>(nullptr));
    tela->setBotaoEstornar(false);
    tela->setFixarCaixaLojaParaBaixar(true);
    tela->Show();
    // 001 is paid, so the amount hides the settlement and setBotaoEstornar(false) hides the
    // reversal, the same combination as the last row of the button table.
    Digitar(tela->edPedido, "0126073001001");
    EXPECT_TRUE(Mostra(tela->btnImprimir));
    EXPECT_FALSE(Mostra(tela->TbEstornar));
    EXPECT_FALSE(Mostra(tela->TbBaixa));
    // The separator after "&Recibo" follows "&Pesquisar" and "&Recibo" at once.
    EXPECT_EQ(tela->TbPesquisar->Left(), 1);
    EXPECT_FALSE(Mostra(tela->Sep1));
}

} // namespace uFrmBaixaDeContasAreceber_teste
