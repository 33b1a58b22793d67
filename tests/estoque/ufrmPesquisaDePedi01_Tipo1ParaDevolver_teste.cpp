#include "estoque/ufrmPesquisaDePedi01_Tipo1ParaDevolver.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

class DialogoVendasNaoDevolvidas : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        shell::vPar_GRADE_UNICA = false;
        shell::vCfg_EAN13 = false;
        shell::vEmpresa = "LOJAS DEMO";
        estado::sessao.V_OPERADOR = 5;
        for (const char* sql : {
                 "insert into CLIE01 (CODCLIE, FRETEPORCONTA, NOME) values ('000001', '0', 'MARIA JOSÉ')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('00001', 'CAMISA', 'A')",
                 "insert into PROD01 (CODPROD, DESCR, DTECE) values ('00002', 'BONÉ', 'I')",
                 "update or insert into QTDA01 (CODPROD, NUMERO) values ('00001', '001') matching (CODPROD, NUMERO)",
                 "update or insert into QTDA01 (CODPROD, NUMERO) values ('00002', '001') matching (CODPROD, NUMERO)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, NF, BRUTO, DESCONTO, CPF) values ('0126030001', '1', '2026-03-10', '01', '000001', '000045', 100, 10, '10:15')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126030001', '01', '1', '00001', '001', 2)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA) values ('0126030001', '001', '01')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0226030002', '1', '2026-03-12', '02', '000001')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0226030002', '02', '1', '00001', '001', 1)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA) values ('0226030002', '001', '02')",
             })
            mestre->Escrever(sql);
    }
    // The returns screen's way: created for one use, shown without the shade; the sale chosen, "" without one.
    int Mostrar(std::function<void(TFrmPesquisaDePedi01_Tipo1ParaDevolver&)> acao, std::string& pedido)
    {
        std::unique_ptr<TFrmPesquisaDePedi01_Tipo1ParaDevolver> d(
            NovoForm<TFrmPesquisaDePedi01_Tipo1ParaDevolver>(nullptr));
        d->vVerTodasLojas = false;
        ModalTeste::Registrar<TFrmPesquisaDePedi01_Tipo1ParaDevolver>(std::move(acao));
        const int r = core::MostraModal(nullptr, d.get(), false);
        if (r == mrOk && !d->cdsPedi01.IsEmpty())
            pedido = d->cdsPedi01.FieldByName("PEDIDO").AsString();
        return r;
    }
    ModalTeste::Escopo modal;
};

TEST_F(DialogoVendasNaoDevolvidas, AbreNoPadraoBuscaEEscolhe)
{
    std::string pedido;
    EXPECT_EQ(Mostrar(
                  [](TFrmPesquisaDePedi01_Tipo1ParaDevolver& d) {
                      EXPECT_EQ(d.Caption(), "Pesquisa de vendas não devolvidas");
                      EXPECT_EQ(d.Data1->Text(), "01/11/2025");
                      EXPECT_EQ(d.Data2->Text(), "14/03/2026");
                      EXPECT_EQ(d.cbxOpcoes->Text(), "Cliente");
                      EXPECT_EQ(d.Procura->MaxLength(), 50);
                      EXPECT_EQ(d.RGLoja->ItemIndex(), 1);
                      EXPECT_EQ(d.ComboLOJA->Text(), "01");
                      EXPECT_TRUE(d.RGLoja->Enabled());
                      EXPECT_EQ(Screen->ActiveControl(), d.Procura);
                      // Double click and Enter on the empty list do nothing.
                      d.DBGrid1->OnDblClick(d.DBGrid1);
                      d.DBGrid1->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
                      EXPECT_EQ(d.ModalResult(), mrNone);

                      d.Procura->Digitar("maria");
                      d.Procura->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
                      ASSERT_EQ(d.cdsPedi01.RecordCount(), 1);
                      EXPECT_EQ(d.cdsPedi01.FieldByName("HORA").AsString(), "10:15");
                      EXPECT_EQ(d.cdsPedi01.FieldByName("LIGUIDO").AsFloat(), 90.0);
                      EXPECT_EQ(Screen->ActiveControl(), d.DBGrid1);

                      // Every store, by the receipt's number.
                      d.RGLoja->ItemIndex(0);
                      d.RGLoja->OnClick(d.RGLoja);
                      EXPECT_FALSE(d.ComboLOJA->Visible());
                      d.cbxOpcoes->ItemIndex(t1CupomFiscal);
                      d.cbxOpcoes->OnChange(d.cbxOpcoes);
                      EXPECT_EQ(d.Procura->MaxLength(), 6);
                      d.Procura->Digitar("45");
                      ModalTeste::Clicar(*d.btnBuscar);
                      ASSERT_EQ(d.cdsPedi01.RecordCount(), 1);
                      d.DBGrid1->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER);
                  },
                  pedido),
              mrOk);
    EXPECT_EQ(pedido, "0126030001");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(DialogoVendasNaoDevolvidas, UsuarioPresoALojaDaEstacao)
{
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')");
    std::string pedido;
    EXPECT_EQ(Mostrar(
                  [](TFrmPesquisaDePedi01_Tipo1ParaDevolver& d) {
                      EXPECT_FALSE(d.RGLoja->Enabled());
                      EXPECT_FALSE(d.ComboLOJA->Enabled());
                      ModalTeste::Clicar(*d.btnBuscar);
                      EXPECT_EQ(d.cdsPedi01.RecordCount(), 1);
                      ModalTeste::Clicar(*d.btnSair);
                  },
                  pedido),
              mrCancel);
}

TEST_F(DialogoVendasNaoDevolvidas, ProdutoDoFiltro)
{
    std::string pedido;
    EXPECT_EQ(Mostrar(
                  [this](TFrmPesquisaDePedi01_Tipo1ParaDevolver& d) {
                      // Inactive: the error, the field emptied and focused, the action stopped.
                      d.edProduto2->Text("00002001");
                      EXPECT_THROW(d.edProduto2Exit(d.edProduto2), EAbort);
                      ASSERT_EQ(gravador.Caixas().size(), 1u);
                      EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtError);
                      EXPECT_EQ(gravador.Caixas()[0].texto,
                                "Produto não Cadastrado, Inativo!:Grade de Numero \"001\" não foi encontrado para o "
                                "código \"00002\", verifique!");
                      EXPECT_EQ(d.edProduto2->Text(), "");
                      EXPECT_EQ(Screen->ActiveControl(), d.edProduto2);
                      // A barcode found nowhere: the system box titled "Erro", the text kept.
                      ModalTeste::Registrar<TCaixaDeMensagem>([](TCaixaDeMensagem& m) {
                          EXPECT_EQ(m.Mensagem(), "Codigo de Barras não foi encontrado");
                          EXPECT_EQ(m.Titulo(), "Erro");
                          m.Responder(IDOK);
                      });
                      d.edProduto2->Text("7890000000000");
                      d.edProduto2Exit(d.edProduto2);
                      EXPECT_EQ(d.edProduto2->Text(), "7890000000000");
                      // A short code is completed and searched.
                      d.edProduto2->Text("1001");
                      d.edProduto2Exit(d.edProduto2);
                      EXPECT_EQ(d.edProduto2->Text(), "00001001");
                      EXPECT_EQ(d.EdtlProduto_Nome->Text(), "CAMISA");
                      ModalTeste::Clicar(*d.btnBuscar);
                      ASSERT_EQ(d.cdsPedi01.RecordCount(), 1);
                      d.DBGrid1->OnDblClick(d.DBGrid1);
                  },
                  pedido),
              mrOk);
    EXPECT_EQ(pedido, "0126030001");
}

} // namespace
