// "Contas a Receber" shown by the order's save through the modal test hook: a document number typed and
// confirmed, a wrong total refused with its message and the focus kept, Enter past the last row adding the rest,
// and a retry of the save writing the rows confirmed once.
#include "encomendas/uFrmFecharEncomendasJux_Parcela.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include <gtest/gtest.h>
#include <memory>

using namespace encomendas;

namespace uFrmFecharEncomendasJux_Parcela_teste {

Currency M(const char* t) { return Currency::Ler(t); }

using TDialogo = TFrmFecharEncomendasJux_Parcela;

class EditorDeParcelas : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        editor.reset(NovoForm<TDialogo>(&chamador));
        FrmFecharEncomendasJux_Parcela = editor.get();
    }
    void TearDown() override
    {
        editor.reset();
        ComOsMestresDaDemo::TearDown();
    }
    TEncomendaParcelasEntrada Entrada(int pagto, std::array<int, 16> dias)
    {
        TEncomendaParcelasEntrada e;
        e.Pedido = "0100001";
        e.CodClie = "000002";
        e.Loja = "01";
        e.TipoDoc = "4";
        e.Usuario = "5";
        e.Bruto = M("100");
        e.Condicao.Pagto = pagto;
        e.Condicao.Dias = dias;
        e.Hoje = shell::vDataHoje;
        return e;
    }
    // The save's transaction around the editor, committed when it wrote.
    bool Salvar(const TEncomendaParcelasEntrada& e)
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBServer);
        return Parcelas_Gravar(&chamador, t.Query(), e, true) && t.Confirmar();
    }
    std::vector<std::string> Rece01()
    {
        return Banco_Linhas(mestre->Arquivo(), "select PARCELA, TIPODOC, DOCUMENTO, DTA_VENCI, VL_DEVI from RECE01 "
                                               "where PEDIDO = '0100001' order by PARCELA");
    }
    static void Enter(TWinControl* c) { c->PressionarTecla(VK_RETURN, {}, u'\r'); }

    ModalTeste::Escopo modal;
    TForm chamador{nullptr};
    std::unique_ptr<TDialogo> editor;
};

TEST_F(EditorDeParcelas, NumeroDigitadoConfirmadoEGravado)
{
    ModalTeste::Registrar<TDialogo>([](TDialogo& d) {
        EXPECT_EQ(d.Caption(), "Contas a Receber");
        EXPECT_TRUE(d.DBEdit1->Focused());
        EXPECT_EQ(d.LblRece01SomaVl_Devi->Caption(), "100,00");
        EXPECT_EQ(d.LblRece01VlDiferenca->Caption(), "0,00");
        // Row 2 of 3: Enter through the first row's fields, then the number typed.
        for (int i = 0; i < 4; ++i)
            Enter(static_cast<TWinControl*>(d.ActiveControl()));
        ASSERT_EQ(d.Atual(), 1);
        EXPECT_TRUE(d.DBEdit1->Focused());
        Enter(d.DBEdit1);
        ASSERT_TRUE(d.DBEdit3->Focused());
        d.DBEdit3->Text("Aç@'1");
        ModalTeste::Clicar(*d.btnSair);
    });
    ASSERT_TRUE(Salvar(Entrada(3, {30, 60, 90})));
    EXPECT_EQ(Rece01(), (std::vector<std::string>{"001|4||13/04/2026|33,33", "002|4|Aç@'1|13/05/2026|33,33",
                                                  "003|4||12/06/2026|33,34"}));
    EXPECT_EQ(editor->CdsRece01.RecordCount(), 3);
}

TEST_F(EditorDeParcelas, TotalErradoRecusadoComOFocoNoValor)
{
    ModalTeste::Registrar<TDialogo>([this](TDialogo& d) {
        d.DBEdit5->Value(M("100,01"));
        ModalTeste::Clicar(*d.btnSair);
        EXPECT_EQ(gravador.Ultima().texto, kEncomendaParcelasTotal);
        EXPECT_NE(d.ModalResult(), mrOk);
        EXPECT_TRUE(d.DBEdit5->Focused());
        EXPECT_EQ(d.LblRece01VlDiferenca->Caption(), "0,01");
        bool fecha = true;
        d.FormCloseQuery(fecha);
        EXPECT_FALSE(fecha) << "only Confirmar ends the dialog";
        // A negative amount is kept as its absolute value.
        d.DBEdit5->Value(M("-100"));
        ModalTeste::Clicar(*d.btnSair);
    });
    ASSERT_TRUE(Salvar(Entrada(1, {15})));
    EXPECT_EQ(Rece01(), std::vector<std::string>{"001|4||29/03/2026|100"});
}

TEST_F(EditorDeParcelas, TipoDigitadoProcuradoAntesDeConfirmar)
{
    ModalTeste::Registrar<TDialogo>([this](TDialogo& d) {
        // Confirmed with the code still in its field: an unknown one is said and kept, never dropped.
        d.DBEdit1->Text("77");
        ModalTeste::Clicar(*d.btnSair);
        EXPECT_EQ(gravador.Ultima().texto, "Tipo de documento não encontrado ou não ativo");
        EXPECT_NE(d.ModalResult(), mrOk);
        EXPECT_EQ(d.DBEdit1->Text(), "77");
        EXPECT_TRUE(d.DBEdit1->Focused());
        d.DBEdit1->Text("3");
        ModalTeste::Clicar(*d.btnSair);
        EXPECT_EQ(d.lblTipoDocDescricao->Caption(), "CARTÃO DÉBITO");
    });
    ASSERT_TRUE(Salvar(Entrada(1, {15})));
    EXPECT_EQ(Rece01(), std::vector<std::string>{"001|3||29/03/2026|100"});
}

TEST_F(EditorDeParcelas, EnterAlemDaUltimaLinhaIncluiORestante)
{
    ModalTeste::Registrar<TDialogo>([](TDialogo& d) {
        d.DBEdit5->Value(M("60"));
        d.DBEdit2->SetFocus();
        Enter(d.DBEdit2);
        ASSERT_EQ(d.Parcelas.Linhas.size(), 2u);
        EXPECT_EQ(d.Atual(), 1);
        EXPECT_TRUE(d.DBEdit1->Focused());
        EXPECT_EQ(d.DBEdit5->Value(), M("40"));
        // Enter past the last row once the amounts add up confirms.
        d.DBEdit2->SetFocus();
        Enter(d.DBEdit2);
    });
    ASSERT_TRUE(Salvar(Entrada(99, {5})));
    EXPECT_EQ(Rece01(), (std::vector<std::string>{"001|4||19/03/2026|60", "002|4||18/04/2026|40"}));
}

TEST_F(EditorDeParcelas, RetentativaNaoPerguntaDeNovo)
{
    ModalTeste::Registrar<TDialogo>([](TDialogo& d) { ModalTeste::Clicar(*d.btnSair); });
    ASSERT_TRUE(Salvar(Entrada(1, {15})));
    // The save's next attempt writes what was confirmed without showing the dialog again.
    ASSERT_TRUE(Salvar(Entrada(1, {15})));
    EXPECT_EQ(Rece01(), std::vector<std::string>{"001|4||29/03/2026|100"});
    EXPECT_EQ(ModalTeste::Mostrados().size(), 1u);
}

} // namespace uFrmFecharEncomendasJux_Parcela_teste
