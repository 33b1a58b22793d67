#include "relatorios/uFrmSelVend01LimiteSaldo.h"
#include "cadastros/uBuscaEmpresa.h"
#include "core/bibliotecaForms.h"
#include "estado/Sessao.h"
#include "plataforma/escritorio/LeitorXlsx.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "relatorios/Vend01LimiteSaldoDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include <functional>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

const char* const kSemDados = "Não existe informações suficientes para gerar essa impressão!";

class Vend01LimiteSaldoTela : public ComLimitesDeVendedores {
protected:
    void SetUp() override
    {
        ComLimitesDeVendedores::SetUp();
        estado::sessao.V_OPERADOR = 5;
    }
    // The screen as the menu entry shows it: created, shown modally, freed.
    void Tela(std::function<void(TFrmSelVend01LimiteSaldo&)> acao)
    {
        ModalTeste::Registrar<TFrmSelVend01LimiteSaldo>([&](TFrmSelVend01LimiteSaldo& d) {
            acao(d);
            d.ModalResult(mrCancel);
        });
        core::Form_MostrarModalELiberar(FrmSelVend01LimiteSaldo, nullptr, core::TModalComo::Proprio);
        EXPECT_EQ(FrmSelVend01LimiteSaldo, nullptr);
    }
    ModalTeste::Escopo modais;
};

TEST_F(Vend01LimiteSaldoTela, OkShowsTheGridOrSaysThereIsNothingAndVoltarKeepsTheFilter)
{
    Tela([&](TFrmSelVend01LimiteSaldo& d) {
        EXPECT_EQ(d.Caption(), "Limites/Saldos de Vendedores");
        EXPECT_EQ(d.PageControl1->ActivePage(), d.tsFiltro);
        EXPECT_EQ(d.Width(), d.pnlFiltro->Width() + 8);
        EXPECT_EQ(d.Height(), d.pnlFiltro->Height() + 27);
        EXPECT_TRUE(d.btn_FiltroLoja->Enabled() && d.btn_FiltroLojaApagar->Enabled());

        // A store without salespeople: the message, the filter page and the focus on OK.
        d.vLojas = {"09"};
        d.LblLoja->Caption("09 NENHUMA");
        ModalTeste::Clicar(*d.btnOK);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto, kSemDados);
        EXPECT_EQ(d.PageControl1->ActivePage(), d.tsFiltro);
        EXPECT_TRUE(d.btnOK->Focused());

        ModalTeste::Clicar(*d.btn_FiltroLojaApagar);
        EXPECT_TRUE(d.vLojas.empty());
        EXPECT_EQ(d.LblLoja->Caption(), "");
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(d.PageControl1->ActivePage(), d.tsGrid);
        EXPECT_EQ(d.Dados.cdsVend01LimiteDisponivel.RecordCount(), 4);
        EXPECT_GT(d.Width(), d.pnlFiltro->Width() + 8);
        EXPECT_EQ(d.btnCancelarGrid->Left() + d.btnCancelarGrid->Width() + 8, d.pnlBotoesGrid->Width());
        EXPECT_LT(d.BtnExportarExcel->Left(), d.btnCancelarGrid->Left());
        EXPECT_EQ(d.DBGrid4->DataSet(), &d.Dados.cdsVend01LimiteDisponivel) << "the grid follows the table again";

        // Ctrl+Delete deletes nothing; a title click sorts.
        Word k = VK_DELETE;
        d.DBGrid4->OnKeyDown(d.DBGrid4, k, TShiftState(ssCtrl));
        EXPECT_EQ(k, 0);
        EXPECT_EQ(d.Dados.cdsVend01LimiteDisponivel.RecordCount(), 4);
        d.DBGrid4->OnTitleClick(d.DBGrid4->Columns()[2]);
        EXPECT_EQ(d.Dados.cdsVend01LimiteDisponivel.FieldByName("NomeVend").AsString(), "CAIO");
        d.DBGrid4->OnTitleClick(d.DBGrid4->Columns()[2]);
        EXPECT_EQ(d.Dados.cdsVend01LimiteDisponivel.FieldByName("NomeVend").AsString(), "ANA ÇÃO");

        ModalTeste::Clicar(*d.btnCancelarGrid);
        EXPECT_EQ(d.PageControl1->ActivePage(), d.tsFiltro);
        EXPECT_EQ(d.Width(), d.pnlFiltro->Width() + 8);
    });
}

TEST_F(Vend01LimiteSaldoTela, OnlyAConfirmedStoreChoiceReplacesTheFilter)
{
    ModalTeste::Registrar<cadastros::TFrmBuscaEmpresas>([](cadastros::TFrmBuscaEmpresas& b) {
        b.ModalResult(mrCancel);
    });
    Tela([&](TFrmSelVend01LimiteSaldo& d) {
        d.vLojas = {"02"};
        d.LblLoja->Caption("02 BAIRRO");
        ModalTeste::Clicar(*d.btn_FiltroLoja);
        EXPECT_EQ(d.vLojas, std::vector<std::string>{"02"}) << "cancelling keeps the filter";
        EXPECT_EQ(d.LblLoja->Caption(), "02 BAIRRO");
        EXPECT_TRUE(d.btn_FiltroLoja->Focused());

        ModalTeste::Registrar<cadastros::TFrmBuscaEmpresas>([](cadastros::TFrmBuscaEmpresas& b) {
            EXPECT_TRUE(b.cdsForn01.Locate("CODLOJA", TValor("01"))) << b.cdsForn01.RecordCount();
            b.DBGrid1->OnDblClick(b.DBGrid1);
            ModalTeste::Clicar(*b.btnOk);
        });
        ModalTeste::Clicar(*d.btn_FiltroLoja);
        EXPECT_EQ(d.vLojas, std::vector<std::string>{"01"});
        EXPECT_EQ(d.lbllojas->Caption(), "LOJA = '01'");
        EXPECT_NE(d.LblLoja->Caption().find("01"), std::string::npos) << d.LblLoja->Caption();
        EXPECT_TRUE(d.btn_FiltroLoja->Focused());

        // The export writes what the grid shows, the store choice above it.
        std::vector<std::string> arquivos;
        TAplicacaoPlanilha::AbrirArquivo = [&](const std::string& a) { return arquivos.push_back(a), true; };
        ModalTeste::Clicar(*d.btnOK);
        ModalTeste::Clicar(*d.BtnExportarExcel);
        TAplicacaoPlanilha::AbrirArquivo = nullptr;
        ASSERT_EQ(arquivos.size(), 1u);
        const PlanilhaXlsx p = Xlsx_Ler(arquivos[0]);
        EXPECT_EQ(p["A1"].valor, "Limites/Saldos de Vendedores");
        EXPECT_EQ(p["B2"].valor, d.LblLoja->Caption());
        EXPECT_EQ(p["A4"].valor, "Loja");
        EXPECT_EQ(p["A7"].valor, "01");
        EXPECT_FALSE(p.Tem("A8"));
        EXPECT_EQ(d.DBGrid4->DataSet(), &d.Dados.cdsVend01LimiteDisponivel);
        EXPECT_TRUE(gravador.Caixas().empty());
    });
}

TEST_F(Vend01LimiteSaldoTela, AUserKeptToTheStationsStoreSeesOnlyItAndCannotChangeIt)
{
    Escrever({"insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')"});
    shell::vCfg_LOJA = "02";
    Tela([&](TFrmSelVend01LimiteSaldo& d) {
        EXPECT_EQ(d.LblLoja->Caption(), "Loja 02");
        EXPECT_EQ(d.lbllojas->Caption(), "LOJA = '02'");
        EXPECT_FALSE(d.btn_FiltroLoja->Enabled() || d.btn_FiltroLojaApagar->Enabled());
        ModalTeste::Clicar(*d.btnOK);
        ASSERT_EQ(d.PageControl1->ActivePage(), d.tsGrid);
        EXPECT_EQ(d.Dados.cdsVend01LimiteDisponivel.RecordCount(), 1);
        EXPECT_EQ(d.Dados.cdsVend01LimiteDisponivel.FieldByName("Vendedor").AsString(), "0003");
    });
}

} // namespace
