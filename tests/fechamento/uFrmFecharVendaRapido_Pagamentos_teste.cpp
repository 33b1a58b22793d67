// Payments added on the quick closing screen against a real database: the documents offered, the rows the
// screen or the TEF component posts, the totals per kind, the recovery lines, withdrawal and the quick keys.
#include "fechamento/uFecharVendaRapidoEntrada.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/RegistroFechamento.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/BibliotecaACBrTEFD.ObtemCampo.h"
#include "pagamentos/uFrmVendas_PixAuto.h"
#include "plataforma/dispositivos/ACBrTEFDEmulador.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uVendasComprovantes.h"
#include <fstream>
#include <gtest/gtest.h>

using namespace fechamento;
using namespace vendas;

namespace uFrmFecharVendaRapido_Pagamentos_teste {

// Turns text into an amount, so that an expectation reads like the number it stands for, as
// C("-30").
Currency C(const char* t) { return Currency::Ler(t); }

// A sale of 80,00 with a real database and a real recovery file. The documents differ in TP_DOC,
// CARTAO and LIMITE_CREDITO, which decide how a payment is treated. The form can be destroyed and
// built again within a test while the recovery file stays, which is how a reopened sale is played.
class PagamentosRapido : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
        shell::vCfg_ACBrTefQRCode = 1;
        // With this off, documents 2 and 3 are posted by the screen without the TEF component; the
        // derived fixture turns it on.
        shell::vCfg_ACBrTipoTEF = false;
        for (const char* sql : {
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, CARTAO, ATIVO, VER_VENDA, LIMITE_CREDITO) values "
                 "('1', 'DINHEIRO', 1, '', 'A', 'S', 'N')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, CARTAO, ATIVO, VER_VENDA) values ('2', 'DEBITO', 4, "
                 "'1', 'A', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, CARTAO, ATIVO, VER_VENDA) values ('3', 'CREDITO', 4, "
                 "'2', 'A', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, CARTAO, ATIVO, VER_VENDA) values ('4', 'POS', 3, "
                 "'2', 'A', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA, LIMITE_CREDITO) values ('5', "
                 "'CREDIARIO', 13, 'A', 'S', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('6', 'PIX', 110, 'A', "
                 "'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('7', 'LINK', 101, 'A', "
                 "'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('8', 'RETIRADA', 5, 'A', "
                 "'S')",
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA, LIMITE) values ('000001', 'JOSE', 'A', "
                 "'D', 500)",
             })
            mestre->Escrever(sql);
        vArqAutoSave_FrenteDeCaixaPendente = false;
        ASSERT_TRUE(ArqAutoSave_Iniciar(tFileFrenteDeCaixa));
        // The recovery file is started and given its order before any payment line is added to it.
        ASSERT_TRUE(ArqAutoSave_Pedi01Adicionar(tFileFrenteDeCaixa, "", shell::vDataHoje));
        // The form comes last, because Criar loads the documents inserted above.
        Criar();
    }
    void TearDown() override
    {
        form.reset();
        // This runs for both fixtures, so also after tests that created no component. The form is
        // already gone by then.
        pagamentos::TFBibliotecaACBrTEFD::Destruir();
        ComOsMestres::TearDown();
    }
    // Builds the form with an open sale of 80 and may be called again in a test. The argument of
    // reset is evaluated first, so an existing form is still alive while its successor is
    // constructed; tests that play a reopened station reset the form themselves beforehand.
    void Criar()
    {
        form.reset(NovoForm<TFrmFecharVendaRapido>(nullptr));
        // The global has to follow each new form, or it would keep pointing at a destroyed one.
        FrmFecharVendaRapido = form.get();
        form->FPedido = "000123";
        // The documents are read at this moment: a change to TIPO_DOC made later needs another
        // Criar to be seen.
        form->cdsTipoDocAbrir();
        form->CodVendedor->Text("0001");
        form->edCodClie->Text("000001");
        form->CodCondicao->Text("01");
        form->TotalLiquido->Value(C("80"));
        form->vTotalLiquidoCredAbat = C("80");
        // The change is worked out from the total, so the amounts are set before it.
        form->Campos().TrocoCalcular();
    }
    // One payment of the document typed as the cashier does.
    void Pagar(const char* doc, const char* digitos)
    {
        // A failed ASSERT here leaves only this helper and the test goes on, so the tests check
        // the row count themselves.
        ASSERT_TRUE(FecharVendaRapido_TipoDocSelecionar(*form, *form, doc));
        // The last two digits are the cents: "5000" is 50,00 and "500" is 5,00.
        form->seValorPago->Text(digitos);
        form->btGravarClick(nullptr);
    }
    // Reads the payment lines back from the recovery file on disk, not from the form. A file that
    // cannot be opened gives an empty list too, so an empty result proves that no payment is
    // recorded, not that the file exists.
    static std::vector<std::string> Linhas()
    {
        std::string nome;
        ArqAutoSave_NomeArquivo(tFileFrenteDeCaixa, nome);
        // Opened as binary, the stream keeps the '\r' of each line end, which is cut off below; a
        // line without one is taken whole.
        std::ifstream f(CaminhoReal(nome), std::ios::binary);
        std::vector<std::string> r;
        for (std::string l; std::getline(f, l);)
            if (l.rfind("Rece01|", 0) == 0)
                r.push_back(l.substr(0, l.find('\r')));
        return r;
    }
    // Gives the texts of the boxes in the order they were shown, questions included, so comparing
    // the whole list also proves that no other box appeared.
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> t;
        for (const auto& c : gravador.Caixas())
            t.push_back(c.texto);
        return t;
    }
    // Fetched anew at each use, because a reference kept across form.reset() would dangle.
    TVirtualTable& Pagos() { return form->cdsFormaPagamento; }

    ModalTeste::Escopo modal;
    std::unique_ptr<TFrmFecharVendaRapido> form;
};

TEST_F(PagamentosRapido, DinheiroSomaNoTotalDoTipoEGravaALinhaERetiradoFicaCancelado)
{
    // The documents in their order: cash, TEF cards, POS card, then the others by description.
    std::vector<std::string> docs;
    for (int i = 0; i < form->cbTipoDoc->Items().Count(); ++i)
        docs.push_back(form->cbTipoDoc->Items()[i]);
    // CREDITO precedes DEBITO although its code is higher, so the cards too are ordered by
    // description, not by code.
    EXPECT_EQ(docs, (std::vector<std::string>{"DINHEIRO", "CREDITO", "DEBITO", "POS", "CREDIARIO", "LINK", "PIX",
                                              "RETIRADA"}));

    Pagar("1", "5000");
    ASSERT_EQ(Pagos().RecordCount(), 1);
    EXPECT_EQ(Pagos().FieldByName("NroItem").AsInteger(), 1);
    // PgtoCodigo is the two-digit payment code, distinct from the store's own document code "1"
    // checked below.
    EXPECT_EQ(Pagos().FieldByName("PgtoCodigo").AsString(), "01");
    EXPECT_EQ(Pagos().FieldByName("PgtoDescricao").AsString(), "Dinheiro");
    EXPECT_EQ(Pagos().FieldByName("lkTipoDocCodigo").AsString(), "1");
    EXPECT_EQ(Pagos().FieldByName("lkTipoDocDescricao").AsString(), "DINHEIRO");
    EXPECT_EQ(Pagos().FieldByName("lkTipoDocTpDoc").AsInteger(), 1);
    EXPECT_EQ(Pagos().FieldByName("lkIdOrder").AsInteger(), 1);
    EXPECT_EQ(form->VrPago->Value(), C("50"));
    // The change is paid less total, 50 - 80 = -30; a negative value is what is still owed,
    // proposed below as 30,00.
    EXPECT_EQ(form->Troco->Value(), C("-30"));
    // The three vectors run in parallel: one index gives the kind, its number of payments and its
    // sum.
    EXPECT_EQ(form->vTotTipoDoc_TpDoc, std::vector<std::string>{"1"});
    EXPECT_EQ(form->vTotTipoDoc_TpDocQt, std::vector<int>{1});
    EXPECT_EQ(form->vTotTipoDoc_TpDocVl, std::vector<Currency>{C("50")});
    ASSERT_EQ(Linhas().size(), 1u);
    // The missing amount is proposed, the sale's fields are locked.
    EXPECT_EQ(form->seValorPago->Text(), "30,00");
    EXPECT_FALSE(form->CodCondicao->Enabled());
    EXPECT_FALSE(form->edCodClie->Enabled());
    EXPECT_TRUE(gravador.Caixas().empty());

    // Withdrawn: asked, answered No, nothing changes; Yes cancels the row, which stays in the grid.
    ASSERT_TRUE(Pagamento_PodeExcluir(*form));
    // The answer is set before the call, since the question is asked and answered inside
    // Pagamento_Excluir.
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(form->Pagamento_Excluir());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Confirma exclusão da \"Forma de Pagamento\"?");
    EXPECT_EQ(gravador.Caixas()[0].largura, 400);
    EXPECT_EQ(form->VrPago->Value(), C("50"));
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(form->Pagamento_Excluir());
    ASSERT_EQ(Pagos().RecordCount(), 1);
    EXPECT_TRUE(Pagos().FieldByName("StsCancel").AsBoolean());
    // The withdrawn amount is kept in ValorCancel, while the amount paid drops back to zero.
    EXPECT_EQ(Pagos().FieldByName("ValorCancel").AsCurrency(), C("50"));
    EXPECT_EQ(form->VrPago->Value(), Currency());
    // The kind keeps its place in the vectors with count and sum at zero, so the indexes of other
    // kinds do not shift.
    EXPECT_EQ(form->vTotTipoDoc_TpDocQt, std::vector<int>{0});
    EXPECT_EQ(form->vTotTipoDoc_TpDocVl, std::vector<Currency>{Currency()});
    EXPECT_TRUE(Linhas().empty());
    // A cancelled row cannot be withdrawn again: nothing asked.
    EXPECT_FALSE(Pagamento_PodeExcluir(*form));
    // For a row already cancelled the call still returns true, but asks nothing: the boxes remain
    // the two from the No and the Yes.
    EXPECT_TRUE(form->Pagamento_Excluir());
    EXPECT_EQ(gravador.Caixas().size(), 2u);
}

TEST_F(PagamentosRapido, RetiradaPeloBotaoDaGrade)
{
    Pagar("1", "1000");
    TDBGridColumns& colunas = form->DBGrid1->Columns();
    // The Yes is ready before both clicks, so a withdrawal wrongly started by the first one would
    // go through and show up as a box.
    gravador.Responder(core::tmbSim);
    form->DBGrid1CellClick(colunas[colunas.IndexOf("NroItem")]);  // another column: nothing asked
    EXPECT_TRUE(gravador.Caixas().empty());
    // The column is found by its field name, so the test does not depend on the order of the
    // grid's columns.
    form->DBGrid1CellClick(colunas[colunas.IndexOf("BtnExcluir")]);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_TRUE(Pagos().FieldByName("StsCancel").AsBoolean());
    EXPECT_EQ(form->VrPago->Value(), Currency());
    EXPECT_TRUE(form->DBGrid1->Enabled());
}

// The grid numbers the payments in three digits; under it, the colour of a cancelled row is a small mark with its
// name beside it, not a coloured strip.
TEST_F(PagamentosRapido, ItensComTresDigitosELegendaAoLadoDaCor)
{
    // 10,00 and 5,00 stay below the total of 80, so the sale remains open with both rows in the
    // grid.
    Pagar("1", "1000");
    Pagar("1", "500");
    const int item = form->DBGrid1->Columns().IndexOf("NroItem");
    ASSERT_GE(item, 0);
    EXPECT_EQ(form->DBGrid1->Celula(0, item), "001");
    EXPECT_EQ(form->DBGrid1->Celula(1, item), "002");
    const TShape* cor = form->pnlLegPgtoCancelado;
    const TLabel* nome = form->lblLegPgtoCancelado;
    // The cast is there only to reach Brush() through a const pointer; the shape is read, not
    // changed.
    EXPECT_EQ(const_cast<TShape*>(cor)->Brush().Color(), TColor(0x8080FF));
    EXPECT_LE(cor->Width(), 20);
    EXPECT_LE(cor->Height(), 20);
    EXPECT_EQ(nome->Caption(), "Pagamento cancelado");
    EXPECT_EQ(nome->Parent(), cor->Parent());
    EXPECT_GE(nome->Left(), cor->Left() + cor->Width());
    // The name starts at the mark's right edge or less than 12 beyond it: a mark at 100 with width
    // 20 allows 120 to 131.
    EXPECT_LT(nome->Left(), cor->Left() + cor->Width() + 12);
}

TEST_F(PagamentosRapido, CartaoNoPosGuardaBandeiraNsuEDocumento)
{
    // Brand and numbers are entered before the document is chosen, so choosing it must not clear
    // them.
    form->cbTefNomeBandeiraCartao->Items().Add("VISA");
    form->cbTefNomeBandeiraCartao->ItemIndex(0);
    form->edtNSU->Text("123456");
    form->edtDocumento->Text("987");
    ASSERT_TRUE(FecharVendaRapido_TipoDocSelecionar(*form, *form, "4"));
    form->seQtParcelas->Value(3);
    // Typed numbers required: a document number of three digits is refused.
    shell::vPar_FrenteDeCaixa_PosObrigatorioNsuNDoc = true;
    // "987" has three digits and the rule asks for four, so this payment is refused with a single
    // box.
    form->seValorPago->Text("2000");
    form->btGravarClick(nullptr);
    EXPECT_EQ(Pagos().RecordCount(), 0);
    EXPECT_EQ(Textos(), std::vector<std::string>{
                            "O 'Nº Doc (Cartão)' passado na maquina de POS tem que ter no mínimo 4 numeros!"});
    EXPECT_TRUE(form->btGravar->Enabled());
    shell::vPar_FrenteDeCaixa_PosObrigatorioNsuNDoc = false;
    // Pressed again without retyping: the refusal must have left the entry as it was.
    form->btGravarClick(nullptr);
    ASSERT_EQ(Pagos().RecordCount(), 1);
    EXPECT_EQ(Pagos().FieldByName("Rede").AsString(), "VISA");
    EXPECT_EQ(Pagos().FieldByName("NSU").AsString(), "123456");
    // The typed document number ends up in NrCartao, and the chosen brand in Rede.
    EXPECT_EQ(Pagos().FieldByName("NrCartao").AsString(), "987");
    EXPECT_EQ(Pagos().FieldByName("QtParcelas").AsInteger(), 3);
    // The 2 is the CARTAO of document 4 in TIPO_DOC.
    EXPECT_EQ(Pagos().FieldByName("lkTipoCartao").AsInteger(), 2);
    // The entry is cleared for the next payment.
    EXPECT_EQ(form->edtNSU->Text(), "");
    EXPECT_EQ(form->cbTefNomeBandeiraCartao->ItemIndex(), -1);
    // The instalments go back to 1, the smallest number a payment may have.
    EXPECT_EQ(form->seQtParcelas->Value(), 1);
}

TEST_F(PagamentosRapido, TrocoSoNoDinheiroEVendaPagaTermina)
{
    // 100,00 on a sale of 80 would mean 20 of change, which a card document may not give.
    Pagar("4", "10000");
    EXPECT_EQ(Pagos().RecordCount(), 0);
    EXPECT_EQ(Textos(), std::vector<std::string>{"Operação com esse documento não aceita \"troco\"!"});
    Pagar("1", "10000");
    ASSERT_EQ(Pagos().RecordCount(), 1);
    // The same amount in cash is accepted: 100 - 80 = 20.
    EXPECT_EQ(form->Troco->Value(), C("20"));
    // The paid sale is finished at once, the change told.
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(gravador.Ultima().texto, "Venda finalizada com troco,\r\nfavor entregue o troco para o cliente!");
}

TEST_F(PagamentosRapido, RetiradaSoParaFuncionarioECrediarioSoComCadastroCompleto)
{
    // Document 8 has TP_DOC 5, which is taken only from a customer marked as an employee.
    Pagar("8", "1000");
    EXPECT_EQ(Pagos().RecordCount(), 0);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].largura, 400);
    form->vTmpClie01.Funcionario = true;
    Pagar("8", "1000");
    ASSERT_EQ(Pagos().RecordCount(), 1);
    int i = -1;
    // The totals are searched by TP_DOC, so "5" finds the withdrawal made with document 8, not
    // document 5, the store credit.
    EXPECT_TRUE(TpDocTotais_Indice(form->vTotTipoDoc_TpDoc, "5", i));  // an employee withdrawal exists

    form->vCrediarioPodeVender = false;
    // The missing fields listed here are repeated in the message, between its two sentences.
    form->vCrediariolistCampoBranco = "CPF";
    Pagar("5", "1000");
    EXPECT_EQ(Pagos().RecordCount(), 1);
    EXPECT_EQ(gravador.Caixas().back().texto, "Não é possível vender no crediário para esse cliente:\r\n\r\nCPF\r\n\r\n"
                                              "Verifique o cadastro do cliente!");
    form->vCrediarioPodeVender = true;
    Pagar("5", "1000");
    ASSERT_EQ(Pagos().RecordCount(), 2);
    // Store credit counts against the credit limit.
    EXPECT_EQ(form->VlReceComLimite->Value(), C("10"));
}

TEST_F(PagamentosRapido, PixELinkGuardamOComprovante)
{
    // This handler stays waiting through the first payment, which is refused before a dialog
    // opens, and confirms the second one.
    ModalTeste::Registrar<pagamentos::TFrmVendas_PixAuto>(
        [](pagamentos::TFrmVendas_PixAuto& d) { ModalTeste::Clicar(*d.btnConfirmar); });
    // A store without a PIX key takes no PIX: told, nothing taken, no code shown.
    shell::vLojaPar_ChavePIX.clear();
    Pagar("6", "1500");
    EXPECT_EQ(Pagos().RecordCount(), 0);
    EXPECT_NE(gravador.Caixas().back().texto.find("A loja não tem chave PIX cadastrada"), std::string::npos);
    shell::vLojaPar_ChavePIX = "pix@loja.com.br";
    Pagar("6", "1500");
    ASSERT_EQ(Pagos().RecordCount(), 1);
    EXPECT_EQ(Pagos().FieldByName("lkTipoDocTpDoc").AsInteger(), 110);
    EXPECT_FALSE(Pagos().FieldByName("NSU").AsString().empty());
    // The PIX dialog given up: nothing taken.
    ModalTeste::Registrar<pagamentos::TFrmVendas_PixAuto>(
        [](pagamentos::TFrmVendas_PixAuto& d) { ModalTeste::Clicar(*d.btnCancelar); });
    // The count stays at 1, the row of the confirmed PIX.
    Pagar("6", "1500");
    EXPECT_EQ(Pagos().RecordCount(), 1);

    Pagar("7", "2000");
    ASSERT_EQ(Pagos().RecordCount(), 2);
    std::string link;
    // The expected receipt comes from the function that builds it for document kind 101, then gets
    // the same cut as the stored column.
    TipoDoc_LinkComprovanteTexto(form.get(), shell::vCfg_LOJA, 101, C("20"), link);
    EXPECT_EQ(Pagos().FieldByName("TefCupomLoja").AsString(), FormaPagamento_CupomCortar(link));
    // 15 of PIX and 20 of link; the PIX given up adds nothing.
    EXPECT_EQ(form->VrPago->Value(), C("35"));
}

TEST_F(PagamentosRapido, ComprovanteLongoCortadoNaColuna)
{
    ASSERT_TRUE(FecharVendaRapido_TipoDocSelecionar(*form, *form, "6"));
    form->vPix_TxId = "TX1";
    // 1200 characters are more than the column takes; 999 of them must remain.
    form->vPix_CupomComprovanteDePagtoText = std::string(1200, 'x');
    // The row is posted straight into the table, without the button. The test sets neither NSU nor
    // TefCupomLoja, so adding and posting the row must bring them in from the form's fields.
    Pagos().Append();
    Pagos().FieldByName("NroItem").AsInteger(1);
    Pagos().FieldByName("Valor").AsCurrency(C("5"));
    Pagos().FieldByName("StsCancel").AsBoolean(true);  // posted already cancelled
    Pagos().Post();
    EXPECT_EQ(Pagos().FieldByName("NSU").AsString(), "TX1");
    EXPECT_EQ(Pagos().FieldByName("TefCupomLoja").AsString(), std::string(999, 'x'));
    EXPECT_EQ(form->VrPago->Value(), Currency());
    EXPECT_EQ(form->vTotTipoDoc_TpDoc, std::vector<std::string>{"110"});
    // A row posted as cancelled opens an entry for its kind, but counts neither as a payment nor
    // as money.
    EXPECT_EQ(form->vTotTipoDoc_TpDocQt, std::vector<int>{0});
    EXPECT_EQ(form->vTotTipoDoc_TpDocVl, std::vector<Currency>{Currency()});
}

TEST_F(PagamentosRapido, TeclasRapidas)
{
    // F2: cash of the amount shown.
    form->seValorPago->Text("1000");
    form->PagamentoRapidoAdicionar(1, -1);
    ASSERT_EQ(Pagos().RecordCount(), 1);
    EXPECT_EQ(Pagos().FieldByName("lkTipoDocCodigo").AsString(), "1");
    // F4: debit card, one instalment, never asked.
    form->seValorPago->Text("1000");
    // The arguments match TP_DOC and CARTAO: 4 with 1 finds document 2, and 4 with 2 finds
    // document 3.
    form->PagamentoRapidoAdicionar(4, 1);
    ASSERT_EQ(Pagos().RecordCount(), 2);
    EXPECT_EQ(Pagos().FieldByName("lkTipoDocCodigo").AsString(), "2");
    EXPECT_EQ(Pagos().FieldByName("PgtoCodigo").AsString(), "04");
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    // F5: credit card, the instalments asked; 0 is refused and asked again, given up adds nothing.
    std::vector<std::string> titulos;
    // Each call prepares one answer for one showing of the dialog, used in the order registered.
    // The text is captured by value because the handler runs after this lambda has returned.
    const auto responder = [&](const char* r) {
        ModalTeste::Registrar<pagamentos::TFormObtemCampo>([&, r](pagamentos::TFormObtemCampo& f) {
            titulos.push_back(f.Titulo());
            EXPECT_EQ(f.Caption(), "Entre com a Informação");
            EXPECT_FALSE(f.btVoltar->Visible());
            f.Resposta(r);
            f.ModalResult(mrOk);
        });
    };
    responder("0");
    responder("3");
    form->seValorPago->Text("2000");
    form->PagamentoRapidoAdicionar(4, 2);
    ASSERT_EQ(Pagos().RecordCount(), 3);
    // Credit gives "03" and debit "04" although both documents have TP_DOC 4, so the code depends
    // on CARTAO as well.
    EXPECT_EQ(Pagos().FieldByName("PgtoCodigo").AsString(), "03");
    EXPECT_EQ(Pagos().FieldByName("QtParcelas").AsInteger(), 3);
    // Two titles and one warning: the 0 was refused once, and the 3 accepted on the second asking.
    EXPECT_EQ(titulos, (std::vector<std::string>{"Digite a quantidade de parcelas", "Digite a quantidade de parcelas"}));
    EXPECT_EQ(Textos(), std::vector<std::string>{"Tem que ter no mínimo 1 parcela!"});
    ModalTeste::Registrar<pagamentos::TFormObtemCampo>(
        [](pagamentos::TFormObtemCampo& f) { f.ModalResult(mrCancel); });
    form->PagamentoRapidoAdicionar(4, 2);
    EXPECT_EQ(Pagos().RecordCount(), 3);

    // F12 with a TEF card chosen does nothing; with cash it pays the rest without a fiscal document.
    ASSERT_TRUE(FecharVendaRapido_TipoDocSelecionar(*form, *form, "3"));
    form->PagamentoRestanteSemNFe();
    EXPECT_EQ(Pagos().RecordCount(), 3);
    ASSERT_TRUE(FecharVendaRapido_TipoDocSelecionar(*form, *form, "1"));
    // 10, 10 and 20 are paid by now, so the rest proposed is 80 - 40 = 40.
    ValorPago_SugerirRestante(*form);
    form->PagamentoRestanteSemNFe();
    ASSERT_EQ(Pagos().RecordCount(), 4);
    EXPECT_EQ(Pagos().FieldByName("Valor").AsCurrency(), C("40"));
    EXPECT_EQ(form->VrPago->Value(), C("80"));
    // The flag must be down again afterwards, or it would still apply to a later closing.
    EXPECT_FALSE(form->vFecharVendaSemNfe);
    // Paid in full, the sale was finished: saved, and its recovery file emptied.
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_TRUE(Linhas().empty());
}

TEST_F(PagamentosRapido, SemDinheiroOferecidoF2NadaFaz)
{
    // Document 1 is the only one with TP_DOC 1, so no cash is offered once Criar has loaded the
    // documents again.
    mestre->Escrever("update TIPO_DOC set ATIVO = 'I' where TP_DOC = 1");
    Criar();
    form->seValorPago->Text("1000");
    form->PagamentoRapidoAdicionar(1, -1);
    EXPECT_EQ(Pagos().RecordCount(), 0);
    // The key is ignored silently: neither a row nor a message.
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(PagamentosRapido, TresReabertosNaoSeRegravamOQuartoSim)
{
    // Builds a confirmed payment as an earlier session would have left it in the recovery file.
    // Its NSU derives from the item number, so that each one can be recognised later.
    const auto linha = [](int nro, const char* doc, const char* valor) {
        TArqAutoSaveRece01 r;
        r.NroItem = nro;
        r.lkTipoDocCodigo = doc;
        r.Valor = r.ValorComDesc = C(valor);
        r.NSU = "NSU" + std::to_string(nro);
        r.StsConfir = true;
        return r;
    };
    ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, linha(1, "1", "10")));
    ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, linha(2, "2", "20")));
    ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, linha(3, "4", "5")));
    // Taken before the form is reopened, to show that paying the three again leaves the lines
    // untouched.
    const auto antes = Linhas();
    form.reset();
    Criar();
    // The files are checked before the restore, which fills cdsRece01Reopen of the form just
    // created by Criar.
    ArqAutoSave_VerificarArquivos();
    ASSERT_TRUE(RestaurarVendaAutoSave(tFileFrenteDeCaixa, nullptr, nullptr));
    ASSERT_EQ(form->cdsRece01Reopen.RecordCount(), 3);
    const char* valores[] = {"1000", "2000", "500"};
    for (int i = 0; i < 3; ++i) {
        // RecNo counts from 1. The reopened payment is made current first, then paid with its own
        // document and amount.
        form->cdsRece01Reopen.RecNo(i + 1);
        Pagar(form->cdsRece01Reopen.FieldByName("lkTipoDocCodigo").AsString().c_str(), valores[i]);
        ASSERT_EQ(Pagos().RecordCount(), i + 1);
        // No NSU was typed, so this value can only come from the reopened payment.
        EXPECT_EQ(Pagos().FieldByName("NSU").AsString(), "NSU" + std::to_string(i + 1));
    }
    EXPECT_EQ(Linhas(), antes);
    EXPECT_EQ(form->VrPago->Value(), C("35"));
    Pagar("1", "1000");
    ASSERT_EQ(Pagos().RecordCount(), 4);
    const auto depois = Linhas();
    ASSERT_EQ(depois.size(), 4u);
    // The new payment continues the numbering at 4; rfind from position 0 checks that the line
    // starts with this text.
    EXPECT_EQ(depois[3].rfind("Rece01|NroItem:=4|", 0), 0u);
}

TEST_F(PagamentosRapido, PagamentoCanceladoNuncaVoltaComoPago)
{
    Pagar("1", "1000");
    Pagar("4", "2000");
    // Withdrawal acts on the current row, and after two payments that is no longer the first, so
    // the cursor is moved back to item 1.
    ASSERT_TRUE(Pagos().Locate("NroItem", TValor(1)));
    gravador.Responder(core::tmbSim);
    ASSERT_TRUE(form->Pagamento_Excluir());
    form.reset();
    Criar();
    ArqAutoSave_VerificarArquivos();
    ASSERT_TRUE(RestaurarVendaAutoSave(tFileFrenteDeCaixa, nullptr, nullptr));
    TVirtualTable& r = form->cdsRece01Reopen;
    // The withdrawn 10,00 has left the recovery file, so only the card payment of 20,00 is offered
    // again.
    ASSERT_EQ(r.RecordCount(), 1);
    r.First();
    EXPECT_EQ(r.FieldByName("lkTipoDocCodigo").AsString(), "4");
    EXPECT_EQ(r.FieldByName("Valor").AsCurrency(), C("20"));
}

// The TEF component takes the card payments and posts their rows.
class PagamentosRapidoTef : public PagamentosRapido {
protected:
    void SetUp() override
    {
        // The base turns the TEF component off, so its settings are replaced only after it has
        // run.
        PagamentosRapido::SetUp();
        shell::vCfg_ACBrTipoTEF = true;
        shell::vCfg_ACBrTefQRCode = gpCliSiTef;
        shell::vCfg_Caixa_Num = 12;
        Registrar();
        pagamentos::TFBibliotecaACBrTEFD::Criar(nullptr);
        ASSERT_NE(pagamentos::FBibliotecaACBrTEFD, nullptr);
        // The emulator takes the place of the real API before the first payment is made.
        pagamentos::FBibliotecaACBrTEFD->Componente().DefinirAPI(&emu);
        // The form made by the base was built with the component off, so it is built again with
        // the component in place.
        Criar();
    }
    // The component is handed its address. Members outlive TearDown, which destroys the component,
    // so the emulator is still there for as long as it can be used.
    TACBrTEFDEmulador emu;
};

TEST_F(PagamentosRapidoTef, CartaoAprovadoViraLinhaDoTefRecusadoNao)
{
    // Each card payment consumes an answer scripted beforehand for "CRT"; the refused one must
    // leave neither a row nor an amount paid.
    emu.Roteiro("CRT", TACBrTEFDEmulador::Recusada("CARTAO BLOQUEADO"));
    Pagar("2", "3000");
    EXPECT_EQ(Pagos().RecordCount(), 0);
    EXPECT_EQ(form->VrPago->Value(), Currency());
    EXPECT_EQ(form->seValorPago->Text(), "30,00");  // kept as typed

    TACBrTEFDResposta r;
    r.NSU = "4321";
    r.Rede = "CIELO";
    r.ImagemComprovante1aVia.Text("VIA DO CLIENTE");
    r.ImagemComprovante2aVia.Text("VIA DA LOJA");
    emu.Roteiro("CRT", TACBrTEFDEmulador::Aprovada(r));
    Pagar("2", "3000");
    ASSERT_EQ(Pagos().RecordCount(), 1);
    // NSU and Rede come from the component's response; nothing was typed on the screen for them.
    EXPECT_EQ(Pagos().FieldByName("NSU").AsString(), "4321");
    EXPECT_EQ(Pagos().FieldByName("Rede").AsString(), "CIELO");
    EXPECT_EQ(Pagos().FieldByName("lkTipoDocCodigo").AsString(), "2");
    EXPECT_EQ(Pagos().FieldByName("lkTipoDocTpDoc").AsInteger(), 4);
    EXPECT_FALSE(Pagos().FieldByName("TefCupomCliente").AsString().empty());
    EXPECT_EQ(form->VrPago->Value(), C("30"));
    EXPECT_EQ(Linhas().size(), 1u);
    // Cash through the component as another payment.
    Pagar("1", "1000");
    ASSERT_EQ(Pagos().RecordCount(), 2);
    // 30 by card and 10 in cash, still below 80, so the sale stays open.
    EXPECT_EQ(form->VrPago->Value(), C("40"));
}

} // namespace uFrmFecharVendaRapido_Pagamentos_teste
