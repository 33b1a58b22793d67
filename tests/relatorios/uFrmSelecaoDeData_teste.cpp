#include "relatorios/uFrmSelecaoDeData.h"
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/uBuscaGenerica.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "estado/Sessao.h"
#include "relatorios/RelatoriosDeTeste.h"
#include "relatorios/uRelatResumoDiarioDespesas.h"
#include "relatorios/uRelatVendasCanceladas.h"
#include "relatorios/uRelatVendasPorTipoDeDoc.h"
#include "shell/uConfiguracaoEstacao.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

using Linhas = std::vector<std::string>;

TEST(SelecaoDeData, TheDefaultPeriodIsTheWholePreviousMonth)
{
    const struct {
        TDateTime hoje, ini, fim;
    } casos[] = {
        {EncodeDate(2026, 3, 14), EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28)},
        {EncodeDate(2026, 3, 31), EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28)},  // a longer month's last day
        {EncodeDate(2024, 3, 31), EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29)},
        {EncodeDate(2026, 1, 31), EncodeDate(2025, 12, 1), EncodeDate(2025, 12, 31)},
        {EncodeDate(2026, 5, 1), EncodeDate(2026, 4, 1), EncodeDate(2026, 4, 30)},
    };
    for (const auto& c : casos) {
        TDateTime ini = 0, fim = 0;
        SelecaoDeData_PeriodoPadrao(c.hoje, ini, fim);
        EXPECT_EQ(ini, c.ini) << core::Data_Texto(c.hoje);
        EXPECT_EQ(fim, c.fim) << core::Data_Texto(c.hoje);
    }
    EXPECT_EQ(SelecaoDeData_CondicaoGrupos({}), "");
    EXPECT_EQ(SelecaoDeData_CondicaoGrupos({2}), "COD_GRUPOLOJA in (2)");
    EXPECT_EQ(SelecaoDeData_CondicaoGrupos({1, 2}), "COD_GRUPOLOJA in (1, 2)");
}

// In February 2026 (the month before the business day): order C1 of store 01 cancelled whole with its item,
// return C2 of store 02 cancelled; sales of 600 (store 01) and 300 (store 02) with a target for store 01. C3 was
// cancelled in March, outside the period.
class SelecaoDeDataDados : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        estado::empresa.vEmpresa = "LOJAS MERCURIO";
        Escrever({
            "update LOJA01 set ATIVA = 'S'",
            "insert into VEND01 (VENDEDOR, NOMEVEND) values ('001', 'JOAO')",
            "insert into PROD01 (CODPROD, DESCR) values ('00001', 'CAMISA POLO')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, TPG, CPF, BRUTO, DESCONTO) "
            "values ('C1', '1', '10.02.2026', '01', '001', '01', '10:15', 100, 10)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, TPG, BRUTO, DESCONTO) "
            "values ('C2', '5', '11.02.2026', '02', '001', '03', 40, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, TPG, BRUTO, DESCONTO) "
            "values ('C3', '1', '02.03.2026', '01', '001', '01', 70, 0)",
            "update PEDI01 set TIPO = 'Z' where PEDIDO in ('C1', 'C3')",
            "update PEDI01 set TIPO = 'Y' where PEDIDO = 'C2'",
            "update HISTORICO_PEDI01 set USUARIO_EXCLUSAO = '5', DATA_EXCLUSAO = '12.02.2026', "
            "HORA_EXCLUSAO = '11:20:00', MOTIVO = 'CLIENTE DESISTIU' where PEDIDO = 'C1'",
            "update HISTORICO_PEDI01 set USUARIO_EXCLUSAO = '6', DATA_EXCLUSAO = '13.02.2026', MOTIVO = 'TROCA' "
            "where PEDIDO = 'C2'",
            "update HISTORICO_PEDI01 set USUARIO_EXCLUSAO = '5', DATA_EXCLUSAO = '03.03.2026' where PEDIDO = 'C3'",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) "
            "values ('C1', '01', 'Z', 1, '00001', '001', 2, 45)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('T1', '1', '10.02.2026', '01', '5')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI) "
            "values ('T1', '001', '01', '01', '10.02.2026', '10.02.2026', 600)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('T2', '1', '15.02.2026', '02', '6')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI) "
            "values ('T2', '001', '02', '01', '15.02.2026', '15.02.2026', 300)",
            "insert into COTAS (LOJA, MES, ANO, META_LOJA) values ('01', '02', '26', 2000)",
            // The cash float of store 01 and an expense paid at its cash desk.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU) values ('G1', 'G', '10.02.2026', '01', '5', 100)",
            "insert into FORN01 (CODFORN, NOME) values ('000001', 'LUZ')",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, CODFORN, USUARIO_INCL, VL_DEVI) "
            "values ('D1', '001', '01', 'D', 'L', '11.02.2026', '000001', 5, 25)",
        });
    }

    void ManterNaLojaDaEstacao(const char* pLoja)
    {
        mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')");
        estado::sessao.V_OPERADOR = 5;
        shell::vCfg_LOJA = pLoja;
    }

    static TSelecaoDeDataEscolha Fevereiro(TFiltroRelatorio pFiltro = {}, bool pCancelamentos = false)
    {
        TSelecaoDeDataEscolha e;
        e.DataIni = EncodeDate(2026, 2, 1);
        e.DataFim = EncodeDate(2026, 2, 28);
        e.Filtro = std::move(pFiltro);
        e.MostrarCancelamentos = pCancelamentos;
        return e;
    }

    // "order store" of the cancelled-sales list.
    static std::string Lista(TRelatVendasCanceladas& r)
    {
        std::string s;
        TIBCQuery& q = r.QvendasCanceladas;
        if (!q.Active())
            return "(fechada)";
        for (q.First(); !q.Eof(); q.Next())
            s += (s.empty() ? "" : " | ") + q.FieldByName("PEDIDO").AsString() + " " + q.FieldByName("LOJA").AsString();
        return s;
    }

    static std::string Totais(TRelatVendasCanceladas& r)
    {
        std::string s;
        TVirtualTable& t = r.cdsTotalizadoLoja;
        if (!t.Active())
            return "(fechada)";
        for (t.First(); !t.Eof(); t.Next())
            s += (s.empty() ? "" : " | ") + t.FieldByName("LOJA").AsString() + " " +
                 t.FieldByName("VALOR").DisplayText();
        return s;
    }

    ModalTeste::Escopo escopo;
};

TEST_F(SelecaoDeDataDados, TheCancelledSalesListTakesTheStoresNeverTheGroupsAndPrintsTheItems)
{
    std::unique_ptr<TRelatVendasCanceladas> r(NovoForm<TRelatVendasCanceladas>(nullptr));
    const struct {
        TFiltroRelatorio filtro;
        const char* esperado;
    } casos[] = {
        {{}, "C1 01 | C2 02"},
        {{{"02"}, {}, "", {}}, "C2 02"},
        {{{}, {1}, "", {}}, "C1 01 | C2 02"},  // a group chosen elsewhere does not narrow the list
        {{{"9"}, {}, "", {}}, ""},
    };
    for (const auto& c : casos) {
        r->pDetalhePedigo = false;
        EXPECT_EQ(SelecaoDeData_AbrirCanceladas(Fevereiro(c.filtro), *r), *c.esperado != 0) << c.esperado;
        EXPECT_EQ(Lista(*r), c.esperado);
        EXPECT_TRUE(r->pDetalhePedigo);
    }
    // Dated by the cancellation: C3, sold and cancelled in March, is not in February.
    TSelecaoDeDataEscolha marco = Fevereiro();
    marco.DataIni = EncodeDate(2026, 3, 1);
    marco.DataFim = EncodeDate(2026, 3, 31);
    EXPECT_TRUE(SelecaoDeData_AbrirCanceladas(marco, *r));
    EXPECT_EQ(Lista(*r), "C3 01");

    // A user kept to the station's store gets that store whatever the choice says.
    ManterNaLojaDaEstacao("02");
    EXPECT_TRUE(SelecaoDeData_AbrirCanceladas(Fevereiro({{"01"}, {}, "", {}}), *r));
    EXPECT_EQ(Lista(*r), "C2 02");
}

class SelecaoDeDataTotais : public SelecaoDeDataDados {
protected:
    void SetUp() override
    {
        SelecaoDeDataDados::SetUp();
        canceladas.reset(NovoForm<TRelatVendasCanceladas>(nullptr));
        tipoDoc.reset(NovoForm<TRelatVendasPorTipoDeDoc>(nullptr));
        despesas.reset(NovoForm<TRelatResumoDiarioDespesas>(nullptr));
    }

    std::vector<TQuickRep*> Relatorios(const TSelecaoDeDataEscolha& e)
    {
        SelecaoDeData_AbrirTotalizado(e, *canceladas, *tipoDoc, *despesas);
        return SelecaoDeData_Relatorios(e, *canceladas, *tipoDoc);
    }

    std::unique_ptr<TRelatVendasCanceladas> canceladas;
    std::unique_ptr<TRelatVendasPorTipoDeDoc> tipoDoc;
    std::unique_ptr<TRelatResumoDiarioDespesas> despesas;
};

TEST_F(SelecaoDeDataTotais, TheCompositeHoldsThreeReportsAndTheCancellationSummaryOnlyWhenAskedAndFound)
{
    const std::vector<TQuickRep*> tres{canceladas->QuickRep3, tipoDoc->QuickRep1, tipoDoc->QuickRepVlLiguido};
    std::vector<TQuickRep*> quatro = tres;
    quatro.push_back(canceladas->QuickRep2);

    EXPECT_EQ(Relatorios(Fevereiro()), tres);
    EXPECT_FALSE(canceladas->QTotalResumidoCanceladas.Active()) << "not asked: not opened";
    EXPECT_EQ(Relatorios(Fevereiro({}, true)), quatro);
    // Asked: store 02 has its own cancellation; January has none.
    EXPECT_EQ(Relatorios(Fevereiro({{"02"}, {}, "", {}}, true)), quatro);
    TSelecaoDeDataEscolha janeiro = Fevereiro({}, true);
    janeiro.DataIni = EncodeDate(2026, 1, 1);
    janeiro.DataFim = EncodeDate(2026, 1, 31);
    EXPECT_EQ(Relatorios(janeiro), tres);
    // The earlier run's summary does not linger into a run that does not ask for it.
    EXPECT_EQ(Relatorios(Fevereiro({}, true)), quatro);
    EXPECT_EQ(Relatorios(Fevereiro()), tres);

    // The cash float only when asked; the cash balance deducts the expenses of this run.
    TSelecaoDeDataEscolha fundo = Fevereiro();
    fundo.MostrarFundoDeCaixa = true;
    Relatorios(fundo);
    EXPECT_TRUE(tipoDoc->vMostrarFundoDeCaixa);
    EXPECT_EQ(tipoDoc->vGetTotalFundoCaixa, Currency(100));
    EXPECT_EQ(tipoDoc->SaldoCaixaEntrada().Despesas, Currency(25));
    fundo.Filtro.Lojas = {"02"};
    Relatorios(fundo);
    EXPECT_EQ(tipoDoc->vGetTotalFundoCaixa, Currency());
    EXPECT_EQ(tipoDoc->SaldoCaixaEntrada().Despesas, Currency());
    Relatorios(Fevereiro());
    EXPECT_FALSE(tipoDoc->vMostrarFundoDeCaixa);
    EXPECT_EQ(tipoDoc->vGetTotalFundoCaixa, Currency()) << "not asked: no float, whatever the last run found";
    EXPECT_EQ(tipoDoc->vRelatDespesas, despesas.get());

    EXPECT_EQ(canceladas->QRLblTitulo->Caption(), "Resumo mensal [Totais por loja]");
    EXPECT_EQ(canceladas->QRLblFiltro->Caption(), "período: 01/02/2026 à 28/02/2026");
}

TEST_F(SelecaoDeDataTotais, AStoreWinsOverTheGroupsAndEveryReportTakesTheSameFilter)
{
    const struct {
        TFiltroRelatorio filtro;
        const char* totais;
        const char* resumo;  // the stores of the cancellation summary
        Currency vendas;
    } casos[] = {
        {{}, "01 600,00 | 02 300,00", "01 02", Currency(900)},
        {{{}, {2}, "", {}}, "02 300,00", "02", Currency(300)},
        {{{"01"}, {2}, "", {}}, "01 600,00", "01", Currency(600)},
    };
    for (const auto& c : casos) {
        Relatorios(Fevereiro(c.filtro, true));
        EXPECT_EQ(Totais(*canceladas), c.totais);
        std::string lojas;
        TIBCQuery& q = canceladas->QTotalResumidoCanceladas;
        ASSERT_TRUE(q.Active());
        for (q.First(); !q.Eof(); q.Next())
            lojas += (lojas.empty() ? "" : " ") + q.FieldByName("LOJA").AsString();
        EXPECT_EQ(lojas, c.resumo) << c.totais;
        EXPECT_EQ(tipoDoc->vGetTotalVendas, c.vendas) << c.totais;
    }
    // The operator and document filters of other screens never reach the monthly totals.
    TSelecaoDeDataEscolha e = Fevereiro({{}, {}, "6", {"03"}});
    Relatorios(e);
    EXPECT_EQ(tipoDoc->vGetTotalVendas, Currency(900));

    SelecaoDeData_FecharTotalizado(*canceladas, *tipoDoc);
    EXPECT_FALSE(canceladas->QTotalResumidoCanceladas.Active() || tipoDoc->QVendasPorTipoDeDoc.Active());
    EXPECT_EQ(canceladas->cdsTotalizadoLoja.RecordCount(), 0);
    // Filled again after the emptying, the totals keep their print format.
    Relatorios(Fevereiro());
    EXPECT_EQ(Totais(*canceladas), "01 600,00 | 02 300,00");
}

// The dialog itself, worked through the modal hook.
class SelecaoDeDataTela : public SelecaoDeDataDados {
protected:
    void Tela(TRelFrmSelecaoDeDataTela pRelatorio, std::function<void(TfrmSelecaoDeData&)> acao)
    {
        ModalTeste::Registrar<TfrmSelecaoDeData>([&](TfrmSelecaoDeData& d) {
            acao(d);
            d.ModalResult(mrCancel);
        });
        SelecaoDeData_Abrir(nullptr, pRelatorio);
        EXPECT_EQ(frmSelecaoDeData, nullptr);
        EXPECT_EQ(RelatVendasCanceladas, nullptr) << "the report forms go with the dialog";
    }
};

TEST_F(SelecaoDeDataTela, EachReportShowsItsOwnControlsOnThePreviousMonth)
{
    Tela(rsRelCanceladas, [](TfrmSelecaoDeData& d) {
        EXPECT_EQ(d.Caption(), "Relatório de vendas canceladas");
        EXPECT_EQ(d.pData1->Text(), "01/02/2026");
        EXPECT_EQ(d.pData2->Text(), "28/02/2026");
        EXPECT_TRUE(d.pData1->Focused());
        EXPECT_TRUE(d.pnlLoja->Visible());
        EXPECT_FALSE(d.pnlGrupo->Visible() || d.cbMostrarFundoDeCaixa->Visible() ||
                     d.cbMostrarCancelamentos->Visible());
        EXPECT_EQ(RelatVendasCanceladas, nullptr) << "made per run";
        // Notebook, store panel: 10 + (40 + 2) + (28 + 2) + 10.
        EXPECT_EQ(d.pnlFiltro->Height(), 92);
        EXPECT_EQ(d.ClientHeight(), 92 + d.pnlBotoes->Height() + 30);
        EXPECT_EQ(d.ClientWidth(), d.pnlFiltro->Width() + 10);
        EXPECT_LT(d.btnOK->Left(), d.btnCancelar->Left());
    });
    Tela(rsTotalizadoCaixa, [](TfrmSelecaoDeData& d) {
        EXPECT_EQ(d.Caption(), "Resumo mensal - Totais por loja");
        for (TControl* c : std::initializer_list<TControl*>{d.pnlGrupo, d.pnlLoja, d.cbMostrarFundoDeCaixa,
                                                            d.cbMostrarCancelamentos})
            EXPECT_TRUE(c->Visible()) << c->Name();
        EXPECT_LT(d.pnlGrupo->Top(), d.pnlLoja->Top());
        EXPECT_LT(d.pnlLoja->Top(), d.cbMostrarFundoDeCaixa->Top());
        EXPECT_NE(RelatVendasCanceladas, nullptr);
        EXPECT_NE(RelatVendasPorTipoDeDoc, nullptr);
        EXPECT_NE(d.RelatResumoDiarioDespesas, nullptr);
        EXPECT_TRUE(d.btnFiltroLoja->Enabled() && d.btnFiltroGrupo->Enabled());
    });
}

TEST_F(SelecaoDeDataTela, AUserKeptToTheStationsStoreCannotOpenEitherPicker)
{
    ManterNaLojaDaEstacao("02");
    Tela(rsTotalizadoCaixa, [](TfrmSelecaoDeData& d) {
        EXPECT_EQ(d.LblLoja->Caption(), "Loja 02");
        EXPECT_EQ(d.lbllojas->Caption(), "LOJA = '02'");
        for (TSpeedButton* b : {d.btnFiltroLoja, d.btnLimparLoja, d.btnFiltroGrupo, d.btnLimparGrupo}) {
            EXPECT_FALSE(b->Enabled()) << b->Name();
            EXPECT_THROW(ModalTeste::Clicar(*b), EModalTeste) << b->Name();
        }
        EXPECT_EQ(d.Escolha().Filtro.Lojas, Linhas{"02"});
    });
}

TEST_F(SelecaoDeDataTela, TheGroupsNarrowTheStorePickerAndChoosingOrClearingThemClearsTheStores)
{
    Tela(rsTotalizadoCaixa, [this](TfrmSelecaoDeData& d) {
        Linhas grupos, lojas;
        bool todos = true;
        ModalTeste::Registrar<cadastros::TFrmBuscaGenerica>([&](cadastros::TFrmBuscaGenerica& b) {
            for (int i = 0; i < b.rxList->Count(); ++i)
                grupos.push_back(b.rxList->Items()[i]);
            todos = b.btnSelecionaTodos->Visible();
            b.rxList->Checked(1, true);  // INTERIOR
            ModalTeste::Clicar(*b.btnOk);
        });
        ModalTeste::Clicar(*d.btnFiltroGrupo);
        EXPECT_EQ(grupos, (Linhas{"01  CAPITAL", "02  INTERIOR"}));
        EXPECT_FALSE(todos) << "no select-all";
        EXPECT_EQ(d.lblLojaGrupo->Caption(), "02  INTERIOR");
        EXPECT_EQ(d.LblSelecaoLojaGrupos->Caption(), "INTERIOR");
        EXPECT_EQ(d.lblLojaGrupos->Caption(), "COD_GRUPOLOJA=2");
        EXPECT_EQ(d.vGrupos, std::vector<int>{2});

        // The store picker lists only the stores of the chosen group.
        ModalTeste::Registrar<cadastros::TFrmBuscaEmpresas>([&](cadastros::TFrmBuscaEmpresas& b) {
            for (b.cdsForn01.First(); !b.cdsForn01.Eof(); b.cdsForn01.Next())
                lojas.push_back(b.cdsForn01.FieldByName("CODLOJA").AsString());
            b.cdsForn01.Locate("CODLOJA", TValor("02"));
            b.DBGrid1->OnDblClick(b.DBGrid1);
            ModalTeste::Clicar(*b.btnOk);
        });
        ModalTeste::Clicar(*d.btnFiltroLoja);
        EXPECT_EQ(lojas, Linhas{"02"});
        EXPECT_EQ(d.LblLoja->Caption(), "02 BAIRRO");
        EXPECT_EQ(d.lbllojas->Caption(), "LOJA = '02'");
        TSelecaoDeDataEscolha e = d.Escolha();
        EXPECT_EQ(e.Filtro.Lojas, Linhas{"02"});
        EXPECT_EQ(e.Filtro.GruposLoja, std::vector<int>{2});

        // Clearing the group clears the store as well.
        ModalTeste::Clicar(*d.btnLimparGrupo);
        for (TLabel* l : {d.lblLojaGrupo, d.lblLojaGrupos, d.LblSelecaoLojaGrupos, d.LblLoja, d.lbllojas})
            EXPECT_EQ(l->Caption(), "") << l->Name();
        e = d.Escolha();
        EXPECT_TRUE(e.Filtro.Lojas.empty() && e.Filtro.GruposLoja.empty());

        // The store picker wants both dates first.
        d.pData1->Text("");
        ModalTeste::Clicar(*d.btnFiltroLoja);
        EXPECT_EQ(gravador.Ultima().texto, "Informe a Data Incial ");
        d.pData1->Date(EncodeDate(2026, 2, 1));
        d.pData2->Text("");
        ModalTeste::Clicar(*d.btnFiltroLoja);
        EXPECT_EQ(gravador.Ultima().texto, "Informe a Data Final ");
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    });
}

TEST_F(SelecaoDeDataTela, BadDatesKeepTheFocusInTheirFieldForBothReports)
{
    for (TRelFrmSelecaoDeDataTela rel : {rsRelCanceladas, rsTotalizadoCaixa})
        Tela(rel, [this](TfrmSelecaoDeData& d) {
            const size_t antes = gravador.Caixas().size();
            d.pData2->Text("31/02/2026");
            ModalTeste::Clicar(*d.btnOK);
            ASSERT_EQ(gravador.Caixas().size(), antes + 1);
            EXPECT_FALSE(gravador.Ultima().texto.empty());
            EXPECT_TRUE(d.pData2->Focused());
            d.pData1->Text("");
            d.pData2->Date(EncodeDate(2026, 2, 28));
            ModalTeste::Clicar(*d.btnOK);
            EXPECT_TRUE(d.pData1->Focused());
            d.pData1->Date(EncodeDate(2026, 3, 1));
            ModalTeste::Clicar(*d.btnOK);
            EXPECT_EQ(gravador.Ultima().texto, "Data inicial maior que data final.");
            EXPECT_TRUE(d.pData1->Focused());
            EXPECT_EQ(gravador.Caixas().size(), antes + 3);
            EXPECT_TRUE(d.btnOK->Enabled());
        });
    EXPECT_TRUE(ModalTeste::Mostrados().size() >= 2);
}

TEST_F(SelecaoDeDataTela, OkPreviewsTheCancelledSalesWithTheirItemsOrSaysThereIsNothing)
{
    const std::string arquivo = Temporaria() + "/canceladas.pdf";
    int previas = 0;
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& p) {
        ++previas;
        ASSERT_NE(RelatVendasCanceladas, nullptr);
        RelatVendasCanceladas->QuickRep1->ExportToPDF(arquivo);
        p.btnFechar->Click();
    });
    Tela(rsRelCanceladas, [&](TfrmSelecaoDeData& d) {
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 1);
        EXPECT_EQ(RelatVendasCanceladas, nullptr) << "freed after the run";
        const std::string texto = LeitorPdf(arquivo).Texto();
        for (const char* trecho : {"Vendas Canceladas", "CLIENTE DESISTIU", "TROCA", "CAMISA POLO", "Descrição"})
            EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
        // A period without cancellations: the message, no preview, the dialog still open for another try.
        d.pData1->Date(EncodeDate(2025, 1, 1));
        d.pData2->Date(EncodeDate(2025, 1, 31));
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 1);
        EXPECT_EQ(gravador.Ultima().texto, kSelecaoDeDataSemDados);
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_TRUE(d.btnOK->Enabled());
        EXPECT_EQ(RelatVendasCanceladas, nullptr);
    });
}

TEST_F(SelecaoDeDataTela, OkPreviewsTheMonthlyTotalsCompositeAndClosesItsDatasetsAfterwards)
{
    const std::string arquivo = Temporaria() + "/totais.pdf";
    std::vector<int> relatorios;
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& p) {
        ASSERT_NE(frmSelecaoDeData, nullptr);
        relatorios.push_back(frmSelecaoDeData->QRCompositeReport1->Reports().Count());
        frmSelecaoDeData->QRCompositeReport1->ExportToPDF(arquivo);
        p.btnFechar->Click();
    });
    Tela(rsTotalizadoCaixa, [&](TfrmSelecaoDeData& d) {
        ModalTeste::Clicar(*d.btnOK);
        d.cbMostrarCancelamentos->Checked(true);
        ModalTeste::Clicar(*d.btnOK);
        ASSERT_EQ(relatorios.size(), 2u);
        EXPECT_EQ(relatorios[1], relatorios[0] + 1) << "the cancellation summary joins when asked";
        const std::string texto = LeitorPdf(arquivo).Texto();
        for (const char* trecho : {"Resumo mensal [Totais por loja]", "período: 01/02/2026 à 28/02/2026", "CENTRO",
                                   "BAIRRO", "600,00", "(=) Dinheiro em caixa", "Vendas canceladas", "Troca"})
            EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
        ASSERT_NE(RelatVendasCanceladas, nullptr);
        EXPECT_FALSE(RelatVendasCanceladas->QTotalResumidoCanceladas.Active());
        EXPECT_EQ(RelatVendasCanceladas->cdsTotalizadoLoja.RecordCount(), 0);
        EXPECT_FALSE(RelatVendasPorTipoDeDoc->QVendasPorTipoDeDoc.Active());
        EXPECT_TRUE(d.btnOK->Enabled());
    });
}

} // namespace
