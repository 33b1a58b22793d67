// The closing hooks that the sales screen calls: the closing screen takes the sale's fields, is shown modally and
// gives back its modal result and, left unfinished, its choices.
#include "fechamento/RegistroFechamento.h"
#include "apoio/GravadorMensagens.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/ufrmFecharVenda.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "vendas/uFrmVendasReimpressao.h"
#include "vendas/uFrmVendas.h"
#include <gtest/gtest.h>

using namespace fechamento;
using namespace vendas;

namespace RegistroFechamento_teste {

Currency C(const char* t) { return Currency::Ler(t); }

class Fechamento : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Registrar();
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
        delete frmFecharVenda;
        delete FrmFecharVendaRapido;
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
    ASSERT_TRUE(VendasFechamento().Criar(false));
    frmFecharVenda->edCodClie->Text("999999");
    frmFecharVenda->vConv_TSubsidio = C("9");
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
    ModalTeste::Registrar<TfrmFecharVenda>([](TfrmFecharVenda& f) {
        f.edCodClie->Text("000123");
        f.ModalResult(mrOk);
    });
    EXPECT_EQ(VendasFechamento().Fechar(false, &dono, e, escolhas), int(mrOk));
    EXPECT_EQ(escolhas.edCodClie, "");
}

TEST_F(Fechamento, RapidoReaproveitadoComArquivoDeRecuperacao)
{
    e.vArqAutoSave = tFilePreVenda;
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
        escolhas = {};
        EXPECT_EQ(VendasFechamento().Fechar(true, &dono, e, escolhas), int(mrCancel));
        EXPECT_EQ(escolhas.edCodClie, "000123");
        EXPECT_EQ(escolhas.CodCondicao, "2");
        EXPECT_EQ(escolhas.CodVendedor, "");
    }
    EXPECT_EQ(VendasFechamento().OperadorAtual(true), 7);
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
    shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum)) = "SP";
    ASSERT_TRUE(VendasFechamento().Criar(false));
    const struct { const char* cnpj; const char* cpf; const char* uf; const char* banco; } casos[] = {
        {"11.444.777/0001-61", "", "RJ", "6202"},
        {"11.444.777/0001-61", "", "SP", "5202"},
        {"", "12345678909", "RJ", "5202"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.banco);
        frmFecharVenda->vTmpClie01.Cnpj = c.cnpj;
        frmFecharVenda->vTmpClie01.Cpf = c.cpf;
        frmFecharVenda->vTmpClie01.UF = c.uf;
        EXPECT_EQ(r.Pedi01Banco(), c.banco);
    }
}

} // namespace RegistroFechamento_teste
