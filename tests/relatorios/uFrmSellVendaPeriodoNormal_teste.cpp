#include "relatorios/uFrmSellVendaPeriodoNormal.h"
#include "cadastros/uBuscaEmpresa.h"
#include "core/bibliotecaData.h"
#include "estado/Sessao.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "relatorios/RelatoriosDeTeste.h"
#include "relatorios/ResumoNormal.h"
#include "relatorios/uRelatTotalDeVendasPorArea.h"
#include "relatorios/ufrmBuscaClientes.h"
#include "shell/uParametros.h"
#include <functional>
#include <string>

using namespace relatorios;

namespace {

TEST(ResumoMensalTela, PeriodCaptionsAndTheHeadingsStore)
{
    const struct {
        TDateTime hoje;
        const char *ini, *fim;
    } periodos[] = {{EncodeDate(2024, 3, 15), "01/02/2024", "29/02/2024"},
                    {EncodeDate(2026, 3, 31), "01/02/2026", "28/02/2026"},
                    {EncodeDate(2026, 1, 10), "01/12/2025", "31/12/2025"}};
    for (const auto& p : periodos) {
        TDateTime d1 = 0, d2 = 0;
        ResumoMensal_PeriodoPadrao(p.hoje, d1, d2);
        EXPECT_EQ(core::Data_Texto(d1), p.ini);
        EXPECT_EQ(core::Data_Texto(d2), p.fim);
    }
    std::string m;
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    EXPECT_EQ(ResumoMensal_ForaDoMes(hoje, EncodeDate(2026, 2, 28), EncodeDate(2026, 3, 10), m), 1);
    EXPECT_EQ(m, "A \"data inicial\" não está dentro do mês de Março!");
    EXPECT_EQ(ResumoMensal_ForaDoMes(hoje, EncodeDate(2026, 3, 1), EncodeDate(2026, 4, 1), m), 2);
    EXPECT_EQ(m, "A \"data final\" não está dentro do mês de Março!");
    EXPECT_EQ(ResumoMensal_ForaDoMes(hoje, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), m), 0);

    EXPECT_EQ(ResumoMensal_Caption(rmNormal), "Resumo mensal - Normal");
    EXPECT_EQ(ResumoMensal_Caption(rmAnaliseDeContas), "Resumo mensal - Análise de Contas");
    EXPECT_EQ(ResumoMensal_Caption(rmTicketMedioPorDocumento), "Ticket Médio por Tipo Documento");
    EXPECT_EQ(ResumoMensal_Caption(Rel_NDA), "");
    EXPECT_EQ(ResumoMensal_LojaDoCabecalho("03 CENTRO", "01"), "03");
    EXPECT_EQ(ResumoMensal_LojaDoCabecalho("VÁRIOS", "01"), "00");
    EXPECT_EQ(ResumoMensal_LojaDoCabecalho("  ", "01"), "01");
}

class ResumoMensalScreen : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        estado::sessao.V_OPERADOR = 5;  // the rights of GERENTE
        Escrever({
            "insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO NORTE')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO, DESCONTO) values ('V1', '1', '10.03.2026', '01', '001', 100, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('V1', '001', '01', '01', '10.03.2026', 100)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO, DESCONTO) values ('D1', '5', '12.03.2026', '01', '001', 30, 0)",
        });
    }
    // Opens the screen of the kind through Abrir; acao works it while it is shown.
    void Tela(TRelResumoMensal pKind, std::function<void(TfrmSellVendaPeriodoNormal&)> acao)
    {
        ModalTeste::Registrar<TfrmSellVendaPeriodoNormal>([&](TfrmSellVendaPeriodoNormal& d) {
            acao(d);
            d.ModalResult(mrCancel);
        });
        TfrmSellVendaPeriodoNormal::Abrir(nullptr, pKind);
        EXPECT_EQ(frmSellVendaPeriodoNormal, nullptr);
    }
    void Periodo(TfrmSellVendaPeriodoNormal& d)
    {
        d.Data1->Date(EncodeDate(2026, 3, 1));
        d.Data2->Date(EncodeDate(2026, 3, 31));
    }
    // No answer of an earlier test's dialogs is left to these.
    ModalTeste::Escopo modais;
};

TEST_F(ResumoMensalScreen, EachKindShowsItsCaptionAndFilters)
{
    const struct {
        TRelResumoMensal kind;
        const char* caption;
        bool lojas, area, totalArea, acumulado, nf, cliente, vendedor, documentos;
    } kinds[] = {
        {rmNormal, "Resumo mensal - Normal", true, true, true, true, true, false, false, false},
        {rmPorVendedor, "Resumo mensal - Por vendedor", true, false, true, false, false, false, false, false},
        {rmConsignado, "Resumo mensal - Consignados", true, false, false, false, false, true, false, false},
        {rmTicketMedioPorDocumento, "Ticket Médio por Tipo Documento", true, false, false, false, false, false, true,
         true},
        {Rel_NDA, "", false, false, false, false, false, false, false, false},
    };
    for (const auto& k : kinds)
        Tela(k.kind, [&](TfrmSellVendaPeriodoNormal& d) {
            EXPECT_EQ(d.Caption(), k.caption);
            EXPECT_EQ(d.Data1->Text(), "01/02/2026") << k.caption;
            EXPECT_EQ(d.Data2->Text(), "28/02/2026") << k.caption;
            EXPECT_TRUE(d.Data1->Focused()) << k.caption;
            EXPECT_EQ(d.pnlFiltroLoja_Novo->Visible(), k.lojas) << k.caption;
            EXPECT_EQ(d.FrameArea1->Visible(), k.area) << k.caption;
            EXPECT_EQ(d.cbTotalPorArea->Visible(), k.totalArea) << k.caption;
            EXPECT_EQ(d.cbAcumulado->Visible(), k.acumulado) << k.caption;
            EXPECT_EQ(d.gbPedi01NF->Visible(), k.nf) << k.caption;
            EXPECT_FALSE(d.gbPedi01Tipo->Visible()) << "pre-sales are not awaited here";
            EXPECT_EQ(d.pnlFiltroClie01->Visible(), k.cliente) << k.caption;
            EXPECT_EQ(d.pnlVendedor->Visible(), k.vendedor) << k.caption;
            EXPECT_EQ(d.FrameTipoDocumento1->Visible(), k.documentos) << k.caption;
            EXPECT_FALSE(d.cbPedi01TipoB->Checked());
            EXPECT_TRUE(d.cbPedi01Tipo1->Checked());
            // The kinds built elsewhere, and Rel_NDA, answer that there is nothing.
            if (k.kind != rmNormal && k.kind != rmTicketMedioPorDocumento) {
                Periodo(d);
                ModalTeste::Clicar(*d.btnOK);
                EXPECT_EQ(gravador.Ultima().texto, kResumoMensalSemInformacao) << k.caption;
                EXPECT_TRUE(d.btnOK->Enabled() && d.btnCancelar->Enabled() && d.pnlFiltro->Enabled());
                EXPECT_EQ(RelatTotalDeVendasPorArea, nullptr);
            }
        });
}

TEST_F(ResumoMensalScreen, APreSaleInstallationShowsTheKindsAndTheMonthRuleKeepsTheFocus)
{
    shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = true;
    Tela(rmNormal, [](TfrmSellVendaPeriodoNormal& d) { EXPECT_TRUE(d.gbPedi01Tipo->Visible()); });
    shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = false;

    Escrever({"insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumoMensal_EmitirDentroDoMes', 'S')"});
    Tela(rmPorVendedor, [this](TfrmSellVendaPeriodoNormal& d) {
        d.Data1->Date(EncodeDate(2026, 2, 28));
        d.Data2->Date(EncodeDate(2026, 3, 10));
        ModalTeste::Clicar(*d.btnOK);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto, "A \"data inicial\" não está dentro do mês de Março!");
        EXPECT_TRUE(d.Data1->Focused());
        d.Data1->Date(EncodeDate(2026, 3, 1));
        d.Data2->Date(EncodeDate(2026, 4, 1));
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, "A \"data final\" não está dentro do mês de Março!");
        EXPECT_TRUE(d.Data2->Focused());
        EXPECT_TRUE(d.btnOK->Enabled() && d.pnlFiltro->Enabled());
        d.Data2->Text("31/02/2026");
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Caixas().size(), 3u) << "a date that is no date";
        EXPECT_TRUE(d.Data2->Focused());
    });
    // The normal kind is not held to the month.
    Tela(rmNormal, [this](TfrmSellVendaPeriodoNormal& d) {
        d.Data1->Date(EncodeDate(2026, 2, 1));
        d.Data2->Date(EncodeDate(2026, 2, 28));
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Textos().back(), kResumoMensalSemInformacao);
        EXPECT_EQ(gravador.Textos()[gravador.Textos().size() - 2], kResumoNormalSemVendas);
    });
}

TEST_F(ResumoMensalScreen, OkPreviewsTheSummaryAloneOrWithTheAreaTotals)
{
    const std::string arquivo = Temporaria() + "/tela.pdf";
    int previas = 0;
    bool comAreas = false;
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& p) {
        ++previas;
        ASSERT_NE(frmSellVendaPeriodoNormal, nullptr);
        ASSERT_NE(RelatTotalDeVendasPorArea, nullptr);
        TResumoNormal& r = *frmSellVendaPeriodoNormal->ResumoNormalDados;
        if (comAreas)
            r.QRCompositeReportResumoMensal->ExportToPDF(arquivo);
        else
            r.QuickRep1->ExportToPDF(arquivo);
        p.btnFechar->Click();
    });
    Tela(rmNormal, [&](TfrmSellVendaPeriodoNormal& d) {
        Periodo(d);
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 1);
        std::string texto = LeitorPdf(arquivo).Texto();
        EXPECT_NE(texto.find("TODAS AS LOJAS"), std::string::npos) << texto;
        EXPECT_NE(texto.find("100,00"), std::string::npos) << texto;
        EXPECT_EQ(RelatTotalDeVendasPorArea, nullptr);

        comAreas = true;
        d.cbTotalPorArea->Checked(true);
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 2);
        texto = LeitorPdf(arquivo).Texto();
        for (const char* trecho : {"Resumo de vendas", "ÁREA", "CENTRO NORTE", "Devolução", "70,00"})
            EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_EQ(RelatTotalDeVendasPorArea, nullptr);
        EXPECT_TRUE(d.btnOK->Enabled());
    });
}

TEST_F(ResumoMensalScreen, TheStoreAndCustomerPickersFillTheFilterOrLeaveItWhole)
{
    Escrever({"insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'ANA', 'N')"});
    ModalTeste::Registrar<cadastros::TFrmBuscaEmpresas>([](cadastros::TFrmBuscaEmpresas& b) {
        b.ModalResult(mrCancel);
    });
    ModalTeste::Registrar<TfrmBuscaClientes>([](TfrmBuscaClientes& b) { b.ModalResult(mrCancel); });
    Tela(rmConsignado, [](TfrmSellVendaPeriodoNormal& d) {
        d.vLojas = {"02"};
        d.LblLoja->Caption("02 BAIRRO");
        ModalTeste::Clicar(*d.btn_FiltroLoja);
        EXPECT_TRUE(d.vLojas.empty()) << "cancelling leaves every store";
        EXPECT_EQ(d.LblLoja->Caption(), "");
        EXPECT_TRUE(d.btn_FiltroLoja->Focused());
        ModalTeste::Clicar(*d.btn_FiltroLojaCliente);
        EXPECT_TRUE(d.vClientes.empty());
        EXPECT_TRUE(d.btn_FiltroLojaCliente->Focused());
    });
    // A user kept to the station's store.
    Escrever({"insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')"});
    shell::vCfg_LOJA = "02";
    Tela(rmNormal, [](TfrmSellVendaPeriodoNormal& d) {
        EXPECT_EQ(d.vLojas, std::vector<std::string>{"02"});
        EXPECT_EQ(d.LblLoja->Caption(), "02 Loja 02");
        EXPECT_EQ(d.lbllojas->Caption(), "LOJA = '02'");
        EXPECT_EQ(d.lblestoque->Caption(), "q.loja2");
        EXPECT_FALSE(d.btn_FiltroLoja->Enabled() || d.btn_FiltroLojaApagar->Enabled());
        EXPECT_EQ(d.Filtro().Lojas, std::vector<std::string>{"02"});
    });
}

} // namespace
