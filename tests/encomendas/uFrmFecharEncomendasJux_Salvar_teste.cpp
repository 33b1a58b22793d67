// OK of the order closing screen over the demo database: what the screen holds is what gets saved, and a save that
// fails keeps the screen (and the order) up.
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include <gtest/gtest.h>
#include <memory>

using namespace encomendas;

namespace uFrmFecharEncomendasJux_Salvar_teste {

class FecharEncomendasOK : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        shell::vCfg_Venda_CliPadrao = "000001";
        shell::vCfg_POSSUI_BALANCA = false;
        shell::vLojaMod_FrmRestaurante = false;
    }

    // The screen shown with a counter order of 100,00 by seller 0001; acao runs while it is up. The modal result.
    int Mostrar(std::function<void(TFrmFecharEncomendasJux&)> acao)
    {
        std::unique_ptr<TFrmFecharEncomendasJux> f(NovoForm<TFrmFecharEncomendasJux>(nullptr));
        f->pForm_TipoTela = "Encomenda";
        f->vBruto = f->vBrutoBcDesc = Currency(100);
        f->vEntr_QtDiaria = Currency(1);
        f->SetVend01("0001", "");
        ModalTeste::Registrar<TFrmFecharEncomendasJux>([&](TFrmFecharEncomendasJux& t) {
            t.CodCondicao->Text("01");
            t.CodCondicaoExit(t.CodCondicao);
            if (t.ModalResult() == mrNone)
                acao(t);
            if (t.ModalResult() == mrNone)
                t.ModalResult(mrCancel);
        });
        const int r = f->ShowModal();
        pedido = f->vPedido;
        return r;
    }

    ModalTeste::Escopo modais;
    std::string pedido;
};

TEST_F(FecharEncomendasOK, SalvaOQueATelaMostraESoEntaoFechaComOK)
{
    bool depois = true;
    const int r = Mostrar([&](TFrmFecharEncomendasJux& f) {
        f.edNome2->Text("Entregar à tarde, ção @ portaria");
        f.spOKClick();
        depois = f.spOK->Enabled() && f.BitBtnCancelar->Enabled() && f.Enabled();
    });
    ASSERT_EQ(r, mrOk) << testing::PrintToString(gravador.Textos());
    EXPECT_TRUE(depois);  // the buttons come back whatever happened
    ASSERT_FALSE(pedido.empty());
    EXPECT_EQ(mestre->Ler("select TIPO || '|' || CODACES || '|' || VENDEDOR || '|' || CODFORN || '|' || OBSP1 || '|' "
                          "|| BRUTO from PEDI01 where PEDIDO = '" + pedido + "'"),
              "B|A|0001|000001|Entregar à tarde, ção @ portaria|100.0000");
    EXPECT_NE(mestre->Ler("select count(*) from RECE01 where PEDIDO = '" + pedido + "'"), "0");
}

TEST_F(FecharEncomendasOK, FalhaNaGravacaoMantemATelaEOPedido)
{
    mestre->EscreverEsquema("create exception EXC_TESTE 'recusado'");
    mestre->EscreverEsquema("create trigger TESTE_PEDI01 for PEDI01 before insert as begin exception EXC_TESTE; end");
    for (int i = 0; i < 5; ++i)
        gravador.Responder(core::tmbOk);
    gravador.Responder(core::tmbNao);  // "Deseja tentar novamente?"
    int resultadoNoOK = -1;
    const int r = Mostrar([&](TFrmFecharEncomendasJux& f) {
        f.spOKClick();
        resultadoNoOK = f.ModalResult();
    });
    EXPECT_EQ(resultadoNoOK, mrNone);  // the screen stays up with the order
    EXPECT_EQ(r, mrCancel);
    EXPECT_TRUE(pedido.empty() || pedido == "-");
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where CPF = '09:05'"), "0");
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_NE(gravador.Ultima().texto.find("Deseja tentar novamente?"), std::string::npos);
}

} // namespace uFrmFecharEncomendasJux_Salvar_teste
