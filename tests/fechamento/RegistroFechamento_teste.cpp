// The closing hooks that the sales screen calls: the closing screen takes the sale's fields, is shown modally and
// gives back its modal result and, left unfinished, its choices.
#include "fechamento/RegistroFechamento.h"
#include "apoio/GravadorMensagens.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "vendas/GanchosVendas.h"
#include "shell/uLojaParametros.h"
#include "vendas/uFrmVendasReimpressao.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uVendasCupomTabelas.h"
#include <gtest/gtest.h>

using namespace fechamento;
using namespace vendas;

namespace RegistroFechamento_teste {

// Checks what crosses the closing hooks that Registrar() sets, in both directions. The Fechamento
// fixture holds one filled hand-over record; its tests open a closing form through
// VendasFechamento(), let a ModalTeste handler act as the operator while the form is shown, then
// read the modal result and the choices. Further tests fill the instalments form from a table and
// call the reprint hooks. A second fixture runs a stored pre-sale against an emulated fiscal
// printer and a database. The forms are reached through global pointers, so the fixtures clean up
// after each test.
Currency C(const char* t) { return Currency::Ler(t); }

class Fechamento : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Registrar();
        // Each field gets a value of its own, so one copied into the wrong place shows up in the
        // handlers' checks. Amounts are written with a decimal comma: "28,9" is 28.90.
        e.pForm_TipoTela = "VendaFrenteCaixa";
        e.vOperador_Tmp = 7;
        e.TotalCupomTmp = C("28,9");
        e.vCodUsuario_Desconto = "10";
        e.vPedi01IdTab = 3;
        e.FPedido = "0126001";
        e.vNumNota = "42";
        e.vConv_TDesconto = C("1");
        e.vConv_TReenbolso = C("0,5");
        e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto = C("3,5");
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the forms go while dono and
        // the modal scope still exist. Deleting a null pointer does nothing, so a test need not
        // have made all three.
        delete frmFecharVenda;
        delete FrmFecharVendaRapido;
        delete frmParcelasDaVenda;
    }

    ModalTeste::Escopo modal;
    TForm dono{nullptr};
    TVendasFechamentoEntrega e;
    TVendasFechamentoEscolhas escolhas;
};

TEST_F(Fechamento, CompletoRecebeOsCamposEDevolveAsEscolhasSeDeixado)
{
    // An earlier closing's choices never reach the next sale: the full closing is made anew.
    // The discount's authoriser stays only where discounts are given by item.
    shell::vLojaMod_FrenteDeCaixa_DescontoNoItem = true;
    // The flag picks the form: false is the full closing, true the quick one. It is made ahead of
    // Fechar only to have something to leave stale values in.
    ASSERT_TRUE(VendasFechamento().Criar(false));
    frmFecharVenda->edCodClie->Text("999999");
    // SetUp hands over no vConv_TSubsidio, so a 9 left here would survive in a reused form. The
    // handler expects zero.
    frmFecharVenda->vConv_TSubsidio = C("9");
    // Takes the operator's place while the form is shown: it first checks what arrived, then fills
    // in the choices and ends the showing by setting ModalResult.
    ModalTeste::Registrar<TfrmFecharVenda>([&](TfrmFecharVenda& f) {
        EXPECT_EQ(f.edCodClie->Text(), "");
        EXPECT_EQ(f.pForm_TipoTela, "VendaFrenteCaixa");
        EXPECT_EQ(f.vOperador_Tmp, 7);
        EXPECT_EQ(f.TotalCupomTmp, C("28,9"));
        EXPECT_EQ(f.vCodUsuario_Desconto, "10");
        EXPECT_EQ(f.vPedi01IdTab, 3);
        EXPECT_EQ(f.FPedido, "0126001");
        EXPECT_EQ(f.vNumNota, "42");
        EXPECT_EQ(f.vConv_TDesconto, C("1"));
        EXPECT_EQ(f.vConv_TReenbolso, C("0,5"));
        EXPECT_EQ(f.vConv_TSubsidio, Currency());
        EXPECT_EQ(f.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto, C("3,5"));
        f.CodVendedor->Text("3");
        f.edCodClie->Text("000123");
        f.CodCondicao->Text("2");
        f.cbxFormaDePagto->Items().Add("CARTAO");
        // The choice is expected back as the text CARTAO, so the test counts on that entry being
        // the first in the list.
        f.cbxFormaDePagto->ItemIndex(0);
        f.ModalResult(mrCancel);
    });
    EXPECT_EQ(VendasFechamento().Fechar(false, &dono, e, escolhas), int(mrCancel));
    EXPECT_EQ(escolhas.CodVendedor, "3");
    EXPECT_EQ(escolhas.edCodClie, "000123");
    EXPECT_EQ(escolhas.CodCondicao, "2");
    EXPECT_EQ(escolhas.cbxFormaDePagto, "CARTAO");
    EXPECT_EQ(VendasFechamento().OperadorAtual(false), 7);

    // Closed: nothing to carry over.
    escolhas = {};
    // Registered again for the second showing; the quick closing's test uses RegistrarSempre to
    // serve both of its rounds with one handler.
    ModalTeste::Registrar<TfrmFecharVenda>([](TfrmFecharVenda& f) {
        f.edCodClie->Text("000123");
        f.ModalResult(mrOk);
    });
    EXPECT_EQ(VendasFechamento().Fechar(false, &dono, e, escolhas), int(mrOk));
    // The customer typed before mrOk must not come back. The reset above matters, as 000123 from
    // the cancelled closing would otherwise still be here.
    EXPECT_EQ(escolhas.edCodClie, "");
}

TEST_F(Fechamento, RapidoReaproveitadoComArquivoDeRecuperacao)
{
    e.vArqAutoSave = tFilePreVenda;
    // A pre-sale's open order keeps its number (a new sale's comes from its save).
    shell::vLojaMod_frmEncomendas = true;
    // Remembers the form of the first round. The quick closing must show the same object in the
    // second, unlike the full one, which is made anew.
    TFrmFecharVendaRapido* primeiro = nullptr;
    ModalTeste::RegistrarSempre<TFrmFecharVendaRapido>([&](TFrmFecharVendaRapido& f) {
        if (!primeiro)
            primeiro = &f;
        EXPECT_EQ(&f, primeiro);
        EXPECT_EQ(f.vArqAutoSave, tFilePreVenda);
        EXPECT_EQ(f.vOperador_Tmp, 7);
        EXPECT_EQ(f.TotalCupomTmp, C("28,9"));
        EXPECT_EQ(f.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto, C("3,5"));
        EXPECT_EQ(f.FPedido, "0126001");
        f.edCodClie->Text("000123");
        f.CodCondicao->Text("2");
        f.ModalResult(mrCancel);
    });
    for (int i = 0; i < 2; ++i) {
        // Cleared in each round, or the second round's checks could pass on what the first one
        // left.
        escolhas = {};
        EXPECT_EQ(VendasFechamento().Fechar(true, &dono, e, escolhas), int(mrCancel));
        EXPECT_EQ(escolhas.edCodClie, "000123");
        EXPECT_EQ(escolhas.CodCondicao, "2");
        // The handler picks no seller, so this choice comes back empty.
        EXPECT_EQ(escolhas.CodVendedor, "");
    }
    EXPECT_EQ(VendasFechamento().OperadorAtual(true), 7);
}

TEST_F(Fechamento, EstradaSatEnchePaisParcelasSemMostrar)
{
    TVirtualTable rece01;
    CupomTabelas_CriarRece01(rece01);
    // Adds one instalment under the coupon table's field names. The form's table uses others:
    // TipoDoc arrives as codigo, lkTipoDoc_Descricao as NOMETIPODOC, Dta_Venci as VENCIMENTO and
    // Vl_Devi as VALOR.
    auto parcela = [&](const char* numero, const char* tipo, const char* descricao, TDateTime venci,
                       const char* retorno, const char* valor) {
        rece01.Append();
        rece01.FieldByName("Pedido").AsString("0126001");
        rece01.FieldByName("Parcela").AsString(numero);
        rece01.FieldByName("TipoDoc").AsString(tipo);
        rece01.FieldByName("lkTipoDoc_Descricao").AsString(descricao);
        rece01.FieldByName("Dta_Venci").AsDateTime(venci);
        rece01.FieldByName("Retorno30").AsString(retorno);
        rece01.FieldByName("Vl_Devi").AsCurrency(C(valor));
        rece01.Post();
    };
    parcela("001", "01", "DINHEIRO", EncodeDate(2026, 3, 14), "", "10,5");
    parcela("002", "05", "CARTAO CREDITO", EncodeDate(2026, 4, 13), "NSU 123", "18,4");
    // A screen that is shown would find no registration here and fail the test.
    ASSERT_TRUE(Ganchos_ParcelasDaVenda_Preencher(&dono, rece01));
    ASSERT_NE(frmParcelasDaVenda, nullptr);
    EXPECT_FALSE(frmParcelasDaVenda->Showing());
    TClientDataSet& r = frmParcelasDaVenda->cdsRece01;
    ASSERT_EQ(r.RecordCount(), 2);
    // The second row is the one checked because it alone carries a Retorno30 text.
    r.Last();
    EXPECT_EQ(r.FieldByName("PEDIDO").AsString(), "0126001");
    EXPECT_EQ(r.FieldByName("PARCELA").AsString(), "002");
    EXPECT_EQ(r.FieldByName("codigo").AsString(), "05");
    EXPECT_EQ(r.FieldByName("NOMETIPODOC").AsString(), "CARTAO CREDITO");
    EXPECT_EQ(r.FieldByName("VENCIMENTO").AsDateTime(), EncodeDate(2026, 4, 13));
    EXPECT_EQ(r.FieldByName("Retorno30").AsString(), "NSU 123");
    EXPECT_EQ(r.FieldByName("VALOR").AsCurrency(), C("18,4"));

    // The next sale's rows replace the last one's.
    rece01.First();
    // Only instalment 002 is left in the source. A fill that appended without emptying the form's
    // table would give 2 + 1 = 3 rows instead of 1.
    rece01.Delete();
    ASSERT_TRUE(Ganchos_ParcelasDaVenda_Preencher(&dono, rece01));
    EXPECT_EQ(frmParcelasDaVenda->cdsRece01.RecordCount(), 1);
    // Frees the form and clears its pointer, so the delete in TearDown finds null.
    Ganchos_ParcelasDaVenda_Liberar();
    EXPECT_EQ(frmParcelasDaVenda, nullptr);
}

// The reprint reaches the closing's issuing routines once the subsystem is registered.
TEST_F(Fechamento, ReemissaoComAsRotinasDoDocumento)
{
    TVendasReemissao& r = VendasReemissao();
    ASSERT_TRUE(r.Pedi01Banco);
    ASSERT_TRUE(r.NFCe_Gravar);
    TMemDataSet itens, parcelas;
    EXPECT_FALSE(r.NFCe_Gravar(&dono, itens, parcelas));  // no closing screen to issue it
    shell::vCfg_NFCe = true;
    // The store's state is looked up by store number; the cases below set the customer's state
    // against this SP.
    shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum)) = "SP";
    ASSERT_TRUE(VendasFechamento().Criar(false));
    // The customer's document and state decide the code. With the store in SP, a CNPJ from RJ
    // gives 6202, a CNPJ from SP gives 5202, and a CPF gives 5202 even from RJ.
    const struct { const char* cnpj; const char* cpf; const char* uf; const char* banco; } casos[] = {
        {"11.444.777/0001-61", "", "RJ", "6202"},
        {"11.444.777/0001-61", "", "SP", "5202"},
        {"", "12345678909", "RJ", "5202"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.banco);
        // One form serves all the cases, so the three fields are overwritten each time and nothing
        // carries over from the case before.
        frmFecharVenda->vTmpClie01.Cnpj = c.cnpj;
        frmFecharVenda->vTmpClie01.Cpf = c.cpf;
        frmFecharVenda->vTmpClie01.UF = c.uf;
        EXPECT_EQ(r.Pedi01Banco(), c.banco);
    }
}

} // namespace RegistroFechamento_teste

// ---- a pre-sale left open before a Z reduction, printed through the closing and sales screens and cancelled

#include "VendaDeTeste.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "fiscal/EcfDeTeste.h"
#include "shell/uDMMaster.h"
#include <algorithm>

namespace RegistroFechamento_teste {

class PreVendaNaImpressora : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        // The base comes first: it sets vDataHoje, used for the printer's clock, and prepares the
        // database that the inserts write to.
        VendaDeTeste::Venda::SetUp();
        prod.reset(NovoForm<cadastros::TDmMasterProd01Qtda01>(nullptr));
        cadastros::DmMasterProd01Qtda01 = prod.get();
        dmEcf.reset(NovoForm<fiscal::TDmEcf>(nullptr));
        fiscal::DmEcf = dmEcf.get();
        // A TDateTime counts days, so adding 0.5 sets the printer to noon of the business day, the
        // day after the pre-sale's date.
        ecf.DefinirDataHora(shell::vDataHoje + 0.5);
        Registrar();
        // The pre-sale of the 13th: two of 00001 at 10.00 and one 00002 at 10.00, 2.00 off.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, DATA, BRUTO, DESCONTO) values "
                         "('0100002', 'B', '01', '000123', '13.03.2026', 30, 2)");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) "
                         "values ('0100002', '01', 'B', '00001', '001', 2, 10, 10)");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) "
                         "values ('0100002', '01', 'B', '00002', '001', 1, 10, 10)");
        // The single instalment covers the net amount: 2 x 10 + 1 x 10 = 30, less 2 is 28.
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, TIPODOC, DTA_VENCI, VL_DEVI) values "
                         "('0100002', '1', '1', '13.03.2026', 28)");
    }
    void TearDown() override
    {
        // Each global is cleared before its object is destroyed, so it never points at a dead
        // module. The base goes last, undoing SetUp in reverse.
        fiscal::DmEcf = nullptr;
        dmEcf.reset();
        cadastros::DmMasterProd01Qtda01 = nullptr;
        prod.reset();
        VendaDeTeste::Venda::TearDown();
    }
    // Counts the commands the emulator recorded under exactly this name.
    int Vezes(const std::string& comando)
    {
        const auto n = ecf.Nomes();
        return int(std::count(n.begin(), n.end(), comando));
    }
    EstacaoComEcf estacao;
    // Refers into estacao, so it has to stay declared after it.
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    std::unique_ptr<cadastros::TDmMasterProd01Qtda01> prod;
    std::unique_ptr<fiscal::TDmEcf> dmEcf;
};

TEST_F(PreVendaNaImpressora, CupomImpressoECanceladoAsTelasDesfeitas)
{
    // Both screens must be absent at the start, or the null checks at the end would not show that
    // the routine removed its own.
    ASSERT_EQ(frmFecharVenda, nullptr);
    ASSERT_EQ(vendas::frmVendas, nullptr);
    EXPECT_TRUE(fiscal::Ecf_PreVendasPendentesFinalizar(nullptr, EncodeDate(2026, 3, 13)));
    EXPECT_EQ(Vezes("AbreCupom"), 1);
    // One command per stored item line, not per unit: the three units sit in two lines.
    EXPECT_EQ(Vezes("VendeItem"), 2);
    EXPECT_EQ(Vezes("FechaCupom"), 1);
    EXPECT_EQ(Vezes("CancelaCupom"), 1);
    // The cancelled coupon's number matches the printer's current counter, and no coupon may
    // remain open.
    EXPECT_EQ(ecf.CupomCancelado(), ecf.COO());
    EXPECT_FALSE(ecf.CupomAberto());
    // Header and items must both leave type B. The header's new type is not pinned here.
    EXPECT_NE(Ler("select TIPO from PEDI01 where PEDIDO = '0100002'"), "B");
    EXPECT_EQ(Ler("select count(*) from MOVI01 where PEDIDO = '0100002' and TIPO = 'B'"), "0");
    // The screens made for the coupon are gone again.
    EXPECT_EQ(frmFecharVenda, nullptr);
    EXPECT_EQ(vendas::frmVendas, nullptr);
}

} // namespace RegistroFechamento_teste
