#include "fechamento/ufrmParcelasDaVenda.h"
#include "fechamento/uFrmParcelasDaVenda_MsgNsuNDoc.h"
#include "VendaDeTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaNumeros.h"
#include <cmath>
#include "apoio/GravadorMensagens.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace ufrmParcelasDaVenda_teste {

Currency M(const char* t) { return Currency::Ler(t); }

class ParcelasDaVenda : public AmbienteWindows {
protected:
    void SetUp() override
    {
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        form.reset(NovoForm<TfrmParcelasDaVenda>(nullptr));
        frmParcelasDaVenda = form.get();
        form->vPedido = "0100001";
        form->vTotalLiquido = M("100");
        form->vCond01Pagto = 3;
        form->vCond01Int = {0, 30, 60, 90};
        form->vTipoDocCodigo = "5";
        form->vTipoDocDescricao = "CREDIARIO";
        form->vTipoDocTpDoc = 13;
    }
    void TearDown() override { form.reset(); }
    std::unique_ptr<TfrmParcelasDaVenda> form;
    ModalTeste::Escopo modal;
    GravadorMensagens gravador;
};

// The snapshot grows to the position it is given, the rows between with no number.
TEST_F(ParcelasDaVenda, BlocRece01AddCresceAtePosicao)
{
    form->BlocRece01Add(3, "003", false);
    form->BlocRece01Add(1, "001", true);
    EXPECT_EQ(form->BlocRece01Parc(), (std::vector<std::string>{"001", "", "003"}));
    form->BlocRece01Limpar();
    EXPECT_TRUE(form->BlocRece01Parc().empty());
}

TEST_F(ParcelasDaVenda, ConfirmarVoltarECrediarioRecusado)
{
    ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& f) { ModalTeste::Clicar(*f.btnSair); });
    form->setCrediarioPodeVender(true);
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(form->getQtRece01(), 3);
    EXPECT_EQ(form->getQtRece01_TpDoc()[13], 3);
    EXPECT_EQ(form->vTotTipoDoc_TpDoc, (std::vector<std::string>{"13"}));
    EXPECT_EQ(form->vTotTipoDoc_TpDocVlTotal, M("100"));
    const auto p = form->Parcelas();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[2].Valor, M("33,34"));
    EXPECT_EQ(p[2].Vencimento, EncodeDate(2026, 3, 14) + 90);

    form->btnVoltar->Visible(true);
    ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& f) { ModalTeste::Clicar(*f.btnVoltar); });
    EXPECT_EQ(form->ShowModal(), mrRetry);
    EXPECT_FALSE(form->btnVoltar->Visible());

    // Store credit for a customer who may not buy on it: the window stays, with the message.
    form->setCrediarioPodeVender(false);
    form->vCrediariolistCampoBranco = "CPF";
    EXPECT_FALSE(form->ValidaTpDoc13List(form.get()));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Ultima().texto.find("CPF"), std::string::npos);
}

// The screen over the program's data modules and a copy of the fresh database.
class ParcelasDaVendaTela : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        VendaDeTeste::Venda::SetUp();
        form.reset(NovoForm<TfrmParcelasDaVenda>(nullptr));
        frmParcelasDaVenda = form.get();
        form->vPedido = "0100001";
        form->vTotalLiquido = M("100");
        form->vCond01Pagto = 3;
        form->vCond01Int = {0, 30, 60, 90};
        form->vTipoDocCodigo = "1";
        form->vTipoDocDescricao = "DINHEIRO";
        form->vTipoDocTpDoc = 1;
        form->vTiposDoc = TTiposDoc({{"1", "DINHEIRO", 1, 0}, {"3", "CARTAO POS", 3, 1}, {"4", "PIX", 110, 0}});
        form->setCrediarioPodeVender(true);
    }
    void TearDown() override
    {
        form.reset();
        VendaDeTeste::Venda::TearDown();
    }
    std::unique_ptr<TfrmParcelasDaVenda> form;
    ModalTeste::Escopo modal;
};

// What the operator types: the document number upper case and at most 6; Esc closes through the hidden
// Cancel; a refused row stays in edit with its message.
TEST_F(ParcelasDaVendaTela, DocumentoEscERegrasDaLinha)
{
    ModalTeste::Registrar<TfrmParcelasDaVenda>([this](TfrmParcelasDaVenda& f) {
        ASSERT_TRUE(f.PnlTrocarDoc->Visible());
        f.edtDocumento->SetFocus();
        f.edtDocumento->Digitar("Ação O'Brien @ ;:!");
        EXPECT_EQ(f.edtDocumento->Text(), "AÇÃO O");

        const struct { const char* campo; TValor valor; const char* msg; } casos[] = {
            {"DOCUMENTO", TValor(std::string("1234567")), "O \"Nº Doc\" deve ter no máximo 6 digitos!"},
            {"VENCIMENTO", TValor::Data(shell::vDataHoje - 1), "Não é possível lançar com data anterior ao dia de hoje!"},
            {"VALOR", TValor(Currency(-50)), "O valor da parcela não pode ser negativo!"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.campo);
            f.cdsRece01.First();
            f.cdsRece01.Edit();
            f.cdsRece01.FieldByName(c.campo).Value(c.valor);
            EXPECT_THROW(f.cdsRece01.Post(), EAbort);
            EXPECT_EQ(f.cdsRece01.State(), dsEdit);
            EXPECT_EQ(gravador.Ultima().texto, c.msg);
            f.cdsRece01.Cancel();
        }
        f.DBGrid1->SetFocus();
        f.PressionarTecla(VK_ESCAPE);
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(form->getQtRece01(), 3);
    EXPECT_EQ(form->vRece01_Vnd.size(), 1u);  // one payment for a condition other than the multiple one
    EXPECT_EQ(form->vRece01_Vnd[0].Valor, M("100"));
}

// The rows must add up to the sale: the window stays open with the difference, and goes once they do.
TEST_F(ParcelasDaVendaTela, TotalQueNaoConfereSeguraATela)
{
    ModalTeste::Registrar<TfrmParcelasDaVenda>([this](TfrmParcelasDaVenda& f) {
        f.cdsRece01.Last();
        f.cdsRece01.Edit();
        f.cdsRece01.FieldByName("VALOR").AsCurrency(M("30"));
        f.cdsRece01.Post();
        ModalTeste::Clicar(*f.btnSair);
        ASSERT_TRUE(f.Visible());
        EXPECT_NE(gravador.Ultima().texto.find("Diferença ....:      -3,34"), std::string::npos);
        f.cdsRece01.Last();
        f.cdsRece01.Edit();
        f.cdsRece01.FieldByName("VALOR").AsCurrency(M("33,34"));
        f.cdsRece01.Post();
        ModalTeste::Clicar(*f.btnSair);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(form->vTotTipoDoc_TpDocVlTotal, M("100"));
}

// A card row of the multiple condition split into installments in place; a card row is not deleted while card
// rows may not change.
TEST_F(ParcelasDaVendaTela, CartaoDivididoEApagarRecusado)
{
    form->vCond01Pagto = 99;
    form->vCond01Int = {0, 0};
    form->vTipoDocCodigo = "3";
    form->vTipoDocDescricao = "CARTAO POS";
    form->vTipoDocTpDoc = 3;
    ModalTeste::Registrar<TfrmParcelasDaVenda>([this](TfrmParcelasDaVenda& f) {
        EXPECT_TRUE(f.btnExcluir->Visible());
        ASSERT_EQ(f.cdsRece01.RecordCount(), 1);
        f.cdsRece01.Edit();
        f.cdsRece01.FieldByName("QtParcela").AsInteger(3);
        f.cdsRece01.FieldByName("Retorno30").AsString("NSU1");
        EXPECT_THROW(f.cdsRece01.Post(), EAbort);  // the pending edit gave way to the installments
        std::vector<std::string> v;
        for (const TParcelaLinha& l : f.Linhas())
            v.push_back(l.Parcela + " " + core::FormataCurrCasas(2, l.Valor) + " " + l.Retorno30);
        EXPECT_EQ(v, (std::vector<std::string>{"001 33,33 NSU1", "002 33,33 NSU1", "003 33,34 NSU1"}));
        f.setQtCartaoPodeAlterar(false);
        f.cdsRece01.Append();  // a cash row is offered no card document
        f.cdsRece01.FieldByName("NOMETIPODOC").AsString("DINHEIRO");
        f.cdsRece01.FieldByName("VALOR").AsCurrency(M("1"));
        f.cdsRece01.Post();
        f.CarregaDocumentos("DINHEIRO");
        TColumn* doc = f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("NOMETIPODOC")];
        EXPECT_EQ(doc->PickList(), (std::vector<std::string>{"DINHEIRO", "PIX"}));
        f.CarregaDocumentos("CARTAO POS");
        EXPECT_EQ(doc->PickList().size(), 3u);
        f.cdsRece01.Delete();
        f.cdsRece01.First();
        EXPECT_THROW(f.cdsRece01.Delete(), EAbort);
        EXPECT_EQ(gravador.Ultima().texto, "Não é posssível apagar o documento 'CARTAO POS'!");
        EXPECT_EQ(f.cdsRece01.RecordCount(), 3);
        ModalTeste::Clicar(*f.btnSair);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(form->vRece01_Vnd.size(), 3u);  // one payment per row in the multiple condition
}

// Another condition: the order's condition written only for one that exists, inside the sale transaction, never
// committed by the screen.
TEST_F(ParcelasDaVendaTela, MudarCondicaoSoAchadaESemCommit)
{
    ASSERT_TRUE(NaVenda([](TIBCQuery& q) {
        return core::Sql_Executar(q, "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO) values "
                                     "('0100001', '1', current_date, '01', '07')", true, false);
    }));
    std::string avisada;
    form->AoMudarCondicao = [&](const std::string& c, const std::string&) { avisada = c; };
    ModalTeste::Registrar<TfrmParcelasDaVenda>([&](TfrmParcelasDaVenda& f) {
        core::TTransacaoEscopo venda(Venda_(), core::Retendo);
        f.CodCondicao->Text("55");
        f.BtnMudarCondicaoClick(f.BtnMudarCondicao);
        TIBCQuery q(Venda_());
        ASSERT_TRUE(core::Sql_Abrir(q, "select CONDICAO from PEDI01", false, true));
        EXPECT_EQ(q.FieldByName("CONDICAO").AsString(), "07");
        EXPECT_TRUE(avisada.empty());
        f.CodCondicao->Text("01");
        f.BtnMudarCondicaoClick(f.BtnMudarCondicao);
        ASSERT_TRUE(core::Sql_Abrir(q, "select CONDICAO from PEDI01", false, true));
        EXPECT_EQ(q.FieldByName("CONDICAO").AsString(), "01");
        EXPECT_EQ(Ler("select CONDICAO from PEDI01"), "07");  // not committed by the screen
        EXPECT_EQ(avisada, "01");
        EXPECT_EQ(f.cdsRece01.RecordCount(), 1);  // condition 01: one installment today
        EXPECT_EQ(f.Linhas()[0].Valor, M("100"));
        // The condition layout: its own "&Confirmar" in the document panel, no footer.
        EXPECT_TRUE(f.PnlCondicao->Visible());
        EXPECT_FALSE(f.PnlRodape->Visible());
        ModalTeste::Clicar(*f.BtnConfirma2);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(Ler("select CONDICAO from PEDI01"), "07");  // the closing's own step was never confirmed
}

// A benefit program's sale: the customer's cash today and the program's row a month later, which the operator
// may neither change nor delete; a locked installment of the snapshot refuses change while the marker is set.
TEST_F(ParcelasDaVendaTela, BeneficioEParcelaTravada)
{
    form->vTiposDoc = TTiposDoc({{"1", "DINHEIRO", 1, 0}, {"7", "VIDALINK", 7, 0}});
    form->vTotalLiquido = M("80");
    form->BeneficioDaVenda = [] { return TBeneficio{TProgramaBeneficio::Vidalink, M("30"), "A77"}; };
    ModalTeste::Registrar<TfrmParcelasDaVenda>([this](TfrmParcelasDaVenda& f) {
        std::vector<std::string> v;
        for (const TParcelaLinha& l : f.Linhas())
            v.push_back(l.Parcela + " " + l.NomeTipoDoc + " " + core::FormataCurrCasas(2, l.Valor) + " " +
                        std::to_string(int(l.Vencimento - shell::vDataHoje)) + " " + l.Obs);
        EXPECT_EQ(v, (std::vector<std::string>{"001 DINHEIRO 50,00 0 ", "002 VIDALINK 30,00 31 VIDALINK AUTORIZACAO: A77"}));
        f.cdsRece01.Last();
        EXPECT_THROW(f.cdsRece01.Edit(), EAbort);
        EXPECT_EQ(gravador.Ultima().texto, "Não é posssível alterar esse documento!");
        EXPECT_THROW(f.cdsRece01.Delete(), EAbort);
        EXPECT_EQ(f.cdsRece01.RecordCount(), 2);
        ModalTeste::Clicar(*f.btnSair);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(form->BlocRece01Parc(), (std::vector<std::string>{"001", "002"}));

    // The card flow locks what was paid: an installment not in the snapshot changes nothing.
    form->BlocRece01Upd("009", false);
    form->BlocRece01Upd("001", false);
    form->cdsRece01.First();
    EXPECT_FALSE(form->cdsRece01.FieldByName("lkParcela_Habilitado").AsBoolean());
    form->Pnl_UltimaParcela2->Caption("002");
    EXPECT_THROW(form->cdsRece01.Edit(), EAbort);
    EXPECT_EQ(gravador.Ultima().texto, "Utilize a opçao abaixo \"Tipo de documento\"\r\npara alterar o documento!");
}

// The multiple condition: Enter on a row's last column leaves what is still open as a cash row due today;
// Ctrl+Del never deletes.
TEST_F(ParcelasDaVendaTela, RestoEmDinheiroECtrlDel)
{
    form->vCond01Pagto = 99;
    form->vCond01Int = {0, 0};
    ModalTeste::Registrar<TfrmParcelasDaVenda>([this](TfrmParcelasDaVenda& f) {
        f.cdsRece01.First();
        f.cdsRece01.Edit();
        f.cdsRece01.FieldByName("VALOR").AsCurrency(M("70"));
        f.cdsRece01.Post();
        f.DBGrid1->SetFocus();
        core::DBGrid_SelecionaColuna(f.DBGrid1, "VALOR");
        Word k = VK_RETURN;
        f.GeralKeyDown(f.DBGrid1, k, {});
        ASSERT_EQ(f.cdsRece01.RecordCount(), 2);
        const TParcelaLinha resto = f.Linhas()[1];
        EXPECT_EQ(resto.Parcela, "002");
        EXPECT_EQ(resto.NomeTipoDoc, "DINHEIRO");
        EXPECT_EQ(resto.Valor, M("30"));
        EXPECT_EQ(resto.Vencimento, std::floor(shell::vDataHoje));
        k = VK_RETURN;
        core::DBGrid_SelecionaColuna(f.DBGrid1, "VALOR");
        f.GeralKeyDown(f.DBGrid1, k, {});
        EXPECT_EQ(f.cdsRece01.RecordCount(), 2);  // nothing left: only moves on
        k = VK_DELETE;
        EXPECT_THROW(f.GeralKeyDown(f.DBGrid1, k, TShiftState{ssCtrl}), EAbort);
        EXPECT_EQ(f.cdsRece01.RecordCount(), 2);
        ModalTeste::Clicar(*f.btnSair);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
}

// From the keyboard: entering the grid lands on the document, not the read-only number, and Enter walks the row
// over the columns it may change (the acquirer and brand of a cash row are skipped) to the value, whose Enter
// leaves the rest on a new row's document.
TEST_F(ParcelasDaVendaTela, EnterPercorreALinha)
{
    form->vCond01Pagto = 99;
    form->vCond01Int = {0, 0};
    ModalTeste::Registrar<TfrmParcelasDaVenda>([this](TfrmParcelasDaVenda& f) {
        core::DBGrid_SelecionaColuna(f.DBGrid1, "NOMETIPODOC");
        std::vector<std::string> campos;
        for (int i = 0; i < 6 && f.cdsRece01.RecNo() == 1; ++i) {
            if (f.DBGrid1->SelectedColumn()->FieldName() == "VALOR") {
                f.cdsRece01.Edit();
                f.cdsRece01.FieldByName("VALOR").AsCurrency(M("60"));
            }
            Word k = VK_RETURN;
            f.GeralKeyDown(f.DBGrid1, k, {});
            EXPECT_EQ(k, 0);
            campos.push_back(std::to_string(f.cdsRece01.RecNo()) + " " + f.DBGrid1->SelectedColumn()->FieldName());
        }
        EXPECT_EQ(campos, (std::vector<std::string>{"1 Retorno30", "1 DOCUMENTO", "1 VALOR", "2 NOMETIPODOC"}));
        EXPECT_EQ(f.Linhas().at(1).Valor, M("40"));
        ModalTeste::Clicar(*f.btnSair);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
}

// A document the rows refuse (a digital wallet on a station not set for it) leaves every row as it was.
TEST_F(ParcelasDaVendaTela, DocumentoRecusadoNaoDeixaMeiasLinhas)
{
    form->vTiposDoc = TTiposDoc({{"1", "DINHEIRO", 1, 0}, {"8", "CARTEIRA DIGITAL", 112, 0}});
    shell::vCfg_TIPO_TEF = 2;
    ModalTeste::Registrar<TfrmParcelasDaVenda>([this](TfrmParcelasDaVenda& f) {
        f.cbxFormaDePagto->ItemIndex(1);
        EXPECT_THROW(f.TrocaDocumentoAplica(), EAbort);
        EXPECT_EQ(gravador.Ultima().texto, "Esse terminal não está habilitado para usar \"CARTEIRA DIGITAL\"!");
        ASSERT_EQ(f.cdsRece01.RecordCount(), 3);
        for (const TParcelaLinha& l : f.Linhas())
            EXPECT_EQ(l.NomeTipoDoc, "DINHEIRO") << l.Parcela;
        EXPECT_EQ(f.vTotTipoDoc_TpDocVlTotal, M("100"));
        f.cbxFormaDePagto->ItemIndex(0);
        ModalTeste::Clicar(*f.btnSair);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
}

// The kept screen across two sales: the first sale's approved card leaves nothing in the next sale's boxes, and
// a change to cash carries no card data even when the boxes hold some.
TEST_F(ParcelasDaVendaTela, SegundaVendaSemDadosDoCartaoDaPrimeira)
{
    form->vCond01Pagto = 1;
    form->vCond01Int = {0};
    form->vTipoDocCodigo = "3";
    form->vTipoDocDescricao = "CARTAO POS";
    form->vTipoDocTpDoc = 3;
    ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& f) {
        ASSERT_EQ(f.cdsRece01.RecordCount(), 1);
        TParcelaLinha l = f.Linhas().front();
        l.Retorno30 = "24657001";
        l.Documento = "4321";
        l.TefNomeAdquirente = "REDE";
        l.TefNomeBandeiraCartao = "VISA";
        f.LinhaPagamentoMarcar(l);
        f.DBGrid1->SetFocus();
        f.PressionarTecla(VK_ESCAPE);
    });
    form->ShowModal();
    ASSERT_EQ(form->Linhas().front().Retorno30, "24657001");

    form->vPedido = "0100002";
    form->BlocRece01Limpar();
    form->setGridPreencher(true);
    ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& f) {
        ASSERT_TRUE(f.PnlTrocarDoc->Visible());
        EXPECT_EQ(f.edtNSU->Text(), "");
        EXPECT_EQ(f.edtDocumento->Text(), "");
        EXPECT_EQ(f.cbTefNomeBandeiraCartao->Text(), "");
        EXPECT_EQ(f.cbTefNomeAdquirente->Text(), "");
        for (const TParcelaLinha& l : f.Linhas())
            EXPECT_EQ(l.Retorno30 + l.Documento, "") << l.Parcela;
        f.edtNSU->Text("999");
        f.edtDocumento->Text("1234");
        f.cbTefNomeBandeiraCartao->Text("VISA");
        f.cbxFormaDePagto->ItemIndex(0);
        ASSERT_TRUE(f.TrocaDocumentoAplica());
        for (const TParcelaLinha& l : f.Linhas()) {
            EXPECT_EQ(l.NomeTipoDoc, "DINHEIRO");
            EXPECT_EQ(l.Retorno30 + l.Documento + l.TefNomeBandeiraCartao + l.TefNomeAdquirente, "") << l.Parcela;
        }
        f.DBGrid1->SetFocus();
        f.PressionarTecla(VK_ESCAPE);
    });
    form->ShowModal();
}

// Tab past the grid's last row reaches the box that changes the document (the grid keeps Tab for its cells).
TEST_F(ParcelasDaVendaTela, TabNaUltimaLinhaVaiAoDocumento)
{
    ModalTeste::Registrar<TfrmParcelasDaVenda>([this](TfrmParcelasDaVenda& f) {
        ASSERT_TRUE(f.PnlTrocarDoc->Visible());
        f.DBGrid1->SetFocus();
        f.cdsRece01.First();
        f.DBGrid1->PressionarTecla(VK_TAB);
        EXPECT_TRUE(f.DBGrid1->Focused());
        f.cdsRece01.Last();
        f.DBGrid1->PressionarTecla(VK_DOWN);
        EXPECT_TRUE(f.DBGrid1->Focused());
        f.DBGrid1->PressionarTecla(VK_TAB);
        EXPECT_TRUE(f.cbxFormaDePagto->Focused());
        ModalTeste::Clicar(*f.btnSair);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
}

// The condition code takes no letters, is padded to two digits and looked up as a value: unknown, it is cleared
// with the message; known, the rows follow it.
TEST_F(ParcelasDaVendaTela, CodigoDaCondicao)
{
    ModalTeste::Registrar<TfrmParcelasDaVenda>([this](TfrmParcelasDaVenda& f) {
        f.CodCondicao->Text("");
        f.CodCondicao->Digitar("x'9");
        EXPECT_EQ(f.CodCondicao->Text(), "'9");
        f.CodCondicao->PressionarTecla(VK_RETURN, {}, Char(VK_RETURN));
        EXPECT_EQ(gravador.Ultima().texto, "Código não encontrado !");
        EXPECT_EQ(f.CodCondicao->Text(), "");
        EXPECT_EQ(f.cdsRece01.RecordCount(), 3);  // nothing else changed
        f.CodCondicao->Digitar("a1");
        f.CodCondicao->PressionarTecla(VK_RETURN, {}, Char(VK_RETURN));
        EXPECT_EQ(f.CodCondicao->Text(), "01");
        EXPECT_EQ(f.Condicao->Caption(), "A VISTA");
        EXPECT_EQ(f.cdsRece01.RecordCount(), 1);
        ModalTeste::Clicar(*f.BtnConfirma2);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
}

// The card-field reminder: its lines, the outlines of the missing fields blinking, Enter and Esc close it.
TEST_F(ParcelasDaVendaTela, LembreteDosCamposDoCartao)
{
    for (Word tecla : {Word(VK_RETURN), Word(VK_ESCAPE)}) {
        ModalTeste::Registrar<TFrmParcelasDaVenda_MsgNsuNDoc>([tecla](TFrmParcelasDaVenda_MsgNsuNDoc& d) {
            EXPECT_NE(d.LblMsg->Caption().find("O \"NSU\" deve ser preenchido"), std::string::npos);
            EXPECT_EQ(d.LblMsg->Caption().find("Bandeira"), std::string::npos);
            EXPECT_EQ(d.LblMsg->Width(), 730);  // wrapped over the dialog's width, not letter by letter
            EXPECT_EQ(d.Notebook1->PageIndex(), 0);
            d.Timer1Timer(d.Timer1);
            EXPECT_TRUE(d.ImgNsu.front()->Visible());
            EXPECT_FALSE(d.ImgBandeira.front()->Visible());
            d.Timer1Timer(d.Timer1);
            EXPECT_FALSE(d.ImgNsu.back()->Visible());
            Char k = Char(tecla);
            d.FormKeyPress(&d, k);
        });
        EXPECT_FALSE(MsgNsuNDoc_Mostrar(form.get(), "002", false, true, true));
        EXPECT_EQ(FrmParcelasDaVenda_MsgNsuNDoc, nullptr);
    }
    EXPECT_TRUE(MsgNsuNDoc_Mostrar(form.get(), "002", false, false, false));
}

// The PIX receipt is one complement row per installment, updated at each post; a refused write fails.
TEST_F(ParcelasDaVendaTela, CupomPixUmaVezPorParcela)
{
    {
        core::TTransacaoEscopo pagamento(Venda_(), core::Retendo);  // the payment's write
        EXPECT_TRUE(Rece01Pix_CupomGravar(Venda_(), "0100001", "001", "primeiro"));
        EXPECT_TRUE(Rece01Pix_CupomGravar(Venda_(), "0100001", "001", "segundo"));
        ASSERT_TRUE(pagamento.Confirmar());
    }
    EXPECT_EQ(Linhas("select PARCELA, MODULO, CAMPO, VALOR from RECE01_CPL"),
              (std::vector<std::string>{"001|PIX|CUPOM|segundo"}));
    mestre->EscreverEsquema("create or alter trigger T_FALHA for RECE01_CPL active before update position 0 as "
                            "begin exception EXC_VALORINVALIDO 'falha de teste'; end");
    {
        core::TTransacaoEscopo pagamento(Venda_(), core::Retendo);
        EXPECT_FALSE(Rece01Pix_CupomGravar(Venda_(), "0100001", "001", "terceiro"));
        EXPECT_FALSE(gravador.Caixas().empty());  // reported
    }
    mestre->EscreverEsquema("drop trigger T_FALHA");
    EXPECT_EQ(Linhas("select VALOR from RECE01_CPL"), (std::vector<std::string>{"segundo"}));
}

} // namespace ufrmParcelasDaVenda_teste
