#include "relatorios/uFrmFechaCaixa.h"
#include "estado/Sessao.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "relatorios/FechaCaixaSql.h"
#include "relatorios/RelatoriosDeTeste.h"
#include "relatorios/uRelatFechaCaixa.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

using Linhas = std::vector<std::string>;

// The period 10.03.2026 to 13.03.2026 with, in it: sale V1 of store 01 by GERENTE (two cash installments kept as
// "1" against the document "01", one card installment paid), return V2 of store 02 by ANA, counter order E1 read
// ('X') and E2 released at the desk ('L', no sale type), sale V4 with a paid amount but no payment date, and a
// transfer; before it sale V3, whose installment falls due inside the period.
class FechaCaixa : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        shell::vEmpresa = "MERVAN DEMONSTRAÇÃO LTDA";
        Escrever({
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'ANA O''BRIEN', 'N')",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000002', 'JOÃO ÇÃO', 'N')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR) values ('V1', '1', '10.03.2026', '01', '000001', '5')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR) values ('V2', '5', '11.03.2026', '02', '000002', '6')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR) values ('V3', '1', '01.02.2026', '01', '000001', '5')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, TPVENDA) values ('E1', 'B', '12.03.2026', '01', '000002', '5', 'X')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, CODACES) values ('E2', 'B', '12.03.2026', '01', '000002', '5', 'L')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR) values ('V4', '1', '13.03.2026', '01', '000001', '5')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('T1', '3', '12.03.2026', '01', '5')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, DOCUMENTO) values ('V1', '001', '01', '1', '000001', '10.03.2026', '10.04.2026', 100, 'D1')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V1', '002', '01', '1', '000001', '10.03.2026', '10.05.2026', 60.5)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, DTA_PAGTO, VL_DEVI, VL_PAGO) values ('V1', '003', '01', '03', '000001', '10.03.2026', '10.03.2026', '10.03.2026', 50, 50)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_PAGO) values ('V2', '001', '02', '01', '000002', '11.03.2026', '11.03.2026', 30, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V3', '001', '01', '01', '000001', '01.02.2026', '12.03.2026', 999)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('E1', '001', '01', '04', '000002', '12.03.2026', '12.03.2026', 70)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('E2', '001', '01', '02', '000002', '12.03.2026', '12.03.2026', 40)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_PAGO) values ('V4', '001', '01', '02', '000001', '13.03.2026', '13.04.2026', 25, 10)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('T1', '001', '01', '01', '000001', '12.03.2026', '12.03.2026', 5)",
        });
    }

    static TFechaCaixaEscolha Periodo(int diaIni = 10, int diaFin = 13)
    {
        TFechaCaixaEscolha e;
        e.DataIni = EncodeDate(2026, 3, diaIni);
        e.DataFin = EncodeDate(2026, 3, diaFin);
        return e;
    }

    // The rows of the layout: detailed "KIND ORDER/INSTALMENT", summary "KIND ORDER DOC xCOUNT SUM OPERATOR".
    Linhas Listar(TRelatFechaCaixa& r, const TFechaCaixaEscolha& e)
    {
        Linhas l;
        if (!r.Abrir(shell::DMMaster->IBServer, e))
            return l;
        TDataSet& q = e.Resumido ? static_cast<TDataSet&>(r.QFechaCaixa_resumido) : r.QFechaCaixa;
        for (q.First(); !q.Eof(); q.Next()) {
            const std::string tipo = q.FieldByName("TIPO_NOME").AsString() + " " + q.FieldByName("PEDIDO").AsString();
            if (e.Resumido)
                l.push_back(tipo + " " + q.FieldByName("TIPODOC").AsString() + " x" +
                            q.FieldByName("QT_PARC").AsString() + " " +
                            q.FieldByName("VL_DEVI").AsCurrency().Formatar(2) + " " +
                            q.FieldByName("NOME_OPERADOR").AsString());
            else
                l.push_back(tipo + "/" + q.FieldByName("PARCELA").AsString());
        }
        return l;
    }

    std::unique_ptr<TRelatFechaCaixa> Relatorio() { return std::unique_ptr<TRelatFechaCaixa>(NovoForm<TRelatFechaCaixa>(nullptr)); }
};

TEST_F(FechaCaixa, TheChoiceFiltersTheInstalmentsOfTheOrdersOfThePeriod)
{
    const auto com = [](auto mudar) {
        TFechaCaixaEscolha e = Periodo();
        mudar(e);
        return e;
    };
    const struct {
        const char* caso;
        TFechaCaixaEscolha escolha;
        Linhas esperado;
    } casos[] = {
        // No store and no document ticked: all of them; the return is a sale, the released order stays out.
        {"padrão", Periodo(),
         {"VENDA V1/001", "VENDA V1/002", "VENDA V1/003", "VENDA V4/001", "VENDA V2/001", "ENCOMENDA E1/001"}},
        {"loja 02", com([](auto& e) { e.Filtro.Lojas = {"02"}; }), {"VENDA V2/001"}},
        {"lojas 01 e 02", com([](auto& e) { e.Filtro.Lojas = {"01", "02"}; }),
         {"VENDA V1/001", "VENDA V1/002", "VENDA V1/003", "VENDA V4/001", "VENDA V2/001", "ENCOMENDA E1/001"}},
        // "01" is the document of the installments kept as "1".
        {"documento 01", com([](auto& e) { e.Filtro.TiposDoc = {"01"}; }),
         {"VENDA V1/001", "VENDA V1/002", "VENDA V2/001"}},
        {"documentos 03 e 04", com([](auto& e) { e.Filtro.TiposDoc = {"03", "04"}; }),
         {"VENDA V1/003", "ENCOMENDA E1/001"}},
        // A payment date or a paid amount leaves it out; a paid amount of 0 is none.
        {"sem contas recebidas", com([](auto& e) { e.ExibirContasRecebidas = false; }),
         {"VENDA V1/001", "VENDA V1/002", "VENDA V2/001", "ENCOMENDA E1/001"}},
        {"sem encomendas", com([](auto& e) { e.MostrarEncomendas = false; }),
         {"VENDA V1/001", "VENDA V1/002", "VENDA V1/003", "VENDA V4/001", "VENDA V2/001"}},
        {"encomendas não só lidas", com([](auto& e) { e.SomenteLidas = false; }),
         {"VENDA V1/001", "VENDA V1/002", "VENDA V1/003", "VENDA V4/001", "VENDA V2/001", "ENCOMENDA E1/001",
          "ENCOMENDA E2/001"}},
        {"operador 6", com([](auto& e) { e.SelecionarOperador = true; e.Filtro.Operador = "6"; }), {"VENDA V2/001"}},
        // "Selecionar" with no user picked asks for an empty operator.
        {"selecionar sem operador", com([](auto& e) { e.SelecionarOperador = true; }), {}},
        // "Todos" ignores a user left in the combo.
        {"todos", com([](auto& e) { e.Filtro.Operador = "6"; }),
         {"VENDA V1/001", "VENDA V1/002", "VENDA V1/003", "VENDA V4/001", "VENDA V2/001", "ENCOMENDA E1/001"}},
        // On the order's date: V3's installment falls due on the 12th but was sold in February.
        {"dia 12", Periodo(12, 12), {"ENCOMENDA E1/001"}},
        {"período vazio", Periodo(1, 9), {}},
    };
    std::unique_ptr<TRelatFechaCaixa> r = Relatorio();
    for (const auto& c : casos)
        EXPECT_EQ(Listar(*r, c.escolha), c.esperado) << c.caso;
}

TEST_F(FechaCaixa, TheSummaryHasOneLinePerOrderAndDocumentWithItsCount)
{
    std::unique_ptr<TRelatFechaCaixa> r = Relatorio();
    TFechaCaixaEscolha e = Periodo();
    e.Resumido = true;
    EXPECT_EQ(Listar(*r, e), (Linhas{"VENDA V1 03 x1 50,00 GERENTE", "VENDA V1 01 x2 160,50 GERENTE",
                                     "VENDA V4 02 x1 25,00 GERENTE", "VENDA V2 01 x1 30,00 ANA",
                                     "ENCOMENDA E1 04 x1 70,00 GERENTE"}));
    e.ExibirContasRecebidas = false;
    e.Filtro.Lojas = {"01"};
    EXPECT_EQ(Listar(*r, e), (Linhas{"VENDA V1 01 x2 160,50 GERENTE", "ENCOMENDA E1 04 x1 70,00 GERENTE"}));
}

// An order whose operator is no user's code, and a document code that is not a number, are listed; neither fails
// the report.
TEST_F(FechaCaixa, CodesThatAreNoNumbersDoNotFailTheReport)
{
    Escrever({
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('X', 'VALE', 1, 'A', 'S')",
        "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR) values ('V5', '1', '13.03.2026', '01', '000009', 'AB')",
        "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V5', '001', '01', '01', '000009', '13.03.2026', '13.03.2026', 9)",
        "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V5', '002', '01', 'X', '000009', '13.03.2026', '13.03.2026', 8)",
    });
    std::unique_ptr<TRelatFechaCaixa> r = Relatorio();
    TFechaCaixaEscolha e = Periodo(13, 13);
    EXPECT_EQ(Listar(*r, e), (Linhas{"VENDA V4/001", "VENDA V5/001", "VENDA V5/002"}));
    e.Resumido = true;
    EXPECT_EQ(Listar(*r, e), (Linhas{"VENDA V5 01 x1 9,00 ", "VENDA V5 X x1 8,00 ", "VENDA V4 02 x1 25,00 GERENTE"}));
    EXPECT_TRUE(gravador.Textos().empty());
}

TEST_F(FechaCaixa, BothLayoutsPrintTheirTitleGroupsAndTotals)
{
    shell::vNomeUsr = "JOÃO";
    std::unique_ptr<TRelatFechaCaixa> r = Relatorio();
    const struct {
        bool resumido;
        std::vector<const char*> esperado;
    } casos[] = {
        {false,
         {"MERVAN DEMONSTRAÇÃO LTDA", "CAIXA DO PERIODO 10/03/2026 à 13/03/2026", "Cliente", "Vencto",
          "Tipo de operação: VENDA", "Tipo de operação: ENCOMENDA", "ANA O'BRIEN", "JOÃO ÇÃO", "D1", "10/04/2026",
          "60,50", "Sub-Total:", "R$ 235,50", "Total geral:", "R$ 335,50", "Operador: JOÃO"}},
        {true,
         {"CAIXA DO PERIODO 10/03/2026 à 13/03/2026(Resumido)", "Qt. Parc.", "Tipo de documento",
          "Tipo de operação: VENDA", "Operador: GERENTE", "Operador: ANA", "160,50", "R$ 235,50", "R$ 265,50",
          "R$ 70,00", "Total geral:", "R$ 335,50", "Operador: JOÃO"}},
    };
    for (const auto& c : casos) {
        TFechaCaixaEscolha e = Periodo();
        e.Resumido = c.resumido;
        ASSERT_TRUE(r->Abrir(shell::DMMaster->IBServer, e));
        const std::string arquivo = Temporaria() + (c.resumido ? "/resumido.pdf" : "/detalhado.pdf");
        r->Relatorio().ExportToPDF(arquivo);
        const LeitorPdf pdf(arquivo);
        ASSERT_TRUE(pdf.Valido());
        const std::string texto = pdf.Texto();
        for (const char* esperado : c.esperado)
            EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    }
}

// Rows alternate grey and white, from grey again after each group header.
TEST_F(FechaCaixa, DetailRowsAlternateFromWhiteInEveryGroup)
{
    std::unique_ptr<TRelatFechaCaixa> r = Relatorio();
    TFechaCaixaEscolha e = Periodo();
    e.Resumido = true;
    ASSERT_TRUE(r->Abrir(shell::DMMaster->IBServer, e));
    TQuickRep& q = r->Relatorio();
    TQRCustomBand* detalhe = nullptr;
    for (int i = 0; i < q.BandCount(); ++i)
        if (q.Bands(i)->BandType() == rbDetail)
            detalhe = q.Bands(i);
    ASSERT_NE(detalhe, nullptr);
    std::vector<TColor> cores;
    auto antes = detalhe->BeforePrint;
    detalhe->BeforePrint = [&](TQRCustomBand* b, bool& imprimir) {
        antes(b, imprimir);
        cores.push_back(b->Color());
    };
    q.Prepare();
    const TColor cinza = TColor(0xF3F3F3);
    // VENDA/GERENTE: V1 01, V1 03, V4; VENDA/ANA: V2; ENCOMENDA/GERENTE: E1.
    EXPECT_EQ(cores, (std::vector<TColor>{clWhite, cinza, clWhite, clWhite, clWhite}));
}

class FechaCaixaTela : public FechaCaixa {
protected:
    void SetUp() override
    {
        FechaCaixa::SetUp();
        estado::sessao.V_OPERADOR = 5;
    }
    // Runs the dialog; acao works it while it is shown.
    void Tela(std::function<void(TfrmFechaCaixa&)> acao)
    {
        std::unique_ptr<TfrmFechaCaixa> f(NovoForm<TfrmFechaCaixa>(nullptr));
        ModalTeste::Registrar<TfrmFechaCaixa>([&](TfrmFechaCaixa& d) {
            acao(d);
            d.ModalResult(mrCancel);
        });
        f->ShowModal();
    }
};

TEST_F(FechaCaixaTela, OpensOnTheBusinessDayWithEveryStoreAndDocumentChoice)
{
    Tela([](TfrmFechaCaixa& d) {
        EXPECT_EQ(d.Caption(), "Fecha caixa");
        EXPECT_EQ(d.DataIni->Text(), "14/03/2026");
        EXPECT_EQ(d.DataFin->Text(), "14/03/2026");
        EXPECT_TRUE(d.DataIni->Focused());
        EXPECT_TRUE(d.cbExibirContasRecebidas->Checked());
        EXPECT_EQ(d.rgOperador->ItemIndex(), 0);
        EXPECT_FALSE(d.cbOperador->Visible());
        EXPECT_FALSE(d.lblOperador->Visible());
        EXPECT_FALSE(d.Chk_RelResumido->Checked());
        EXPECT_TRUE(d.cbEncomendas->Checked());
        EXPECT_TRUE(d.cbEncomendasLidas->Checked());
        ASSERT_EQ(d.lbxLojas->Count(), 2);
        EXPECT_EQ(d.lbxLojas->Items()[0], "01 - CENTRO");
        EXPECT_FALSE(d.lbxLojas->Checked(0) || d.lbxLojas->Checked(1));
        EXPECT_TRUE(d.cblojas->Enabled());
        EXPECT_EQ(d.cbOperador->Items().Count(), 2);
        EXPECT_EQ(d.cbOperador->Items()[0], "5 - GERENTE");
        EXPECT_EQ(d.FrameTipoDocumento1->Codigos(), (Linhas{"01", "02", "03", "04", "05", "06"}));
        // The choice as read from the controls.
        d.cblojas->Checked(true);
        d.cblojasClick(d.cblojas);
        d.rgOperador->ItemIndex(1);
        EXPECT_TRUE(d.cbOperador->Visible());
        const TFechaCaixaEscolha e = d.Escolha();
        EXPECT_TRUE(e.SelecionarOperador);
        EXPECT_EQ(e.Filtro.Operador, "");
        EXPECT_EQ(e.Filtro.TiposDoc.size(), 6u);
        d.cbOperador->ItemIndex(1);
        EXPECT_EQ(d.Escolha().Filtro.Operador, "6");
        d.cbEncomendas->Checked(false);
        EXPECT_FALSE(d.cbEncomendasLidas->Enabled());
    });
}

TEST_F(FechaCaixaTela, AUserKeptToTheStationsStoreGetsOnlyThatStoreTicked)
{
    Escrever({"insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')"});
    shell::vCfg_LOJA = "02";
    Tela([](TfrmFechaCaixa& d) {
        ASSERT_EQ(d.lbxLojas->Count(), 1);
        EXPECT_EQ(d.lbxLojas->Items()[0], "02 - BAIRRO");
        EXPECT_TRUE(d.lbxLojas->Checked(0));
        EXPECT_FALSE(d.cblojas->Enabled());
        EXPECT_FALSE(d.pnlLojas->Enabled());
        EXPECT_EQ(d.lbxLojas->Color(), TColor(0xFFF9E8));
    });
}

TEST_F(FechaCaixaTela, BadDatesKeepTheFocusAndAnEmptyPeriodSaysSo)
{
    Tela([this](TfrmFechaCaixa& d) {
        d.DataFin->Text("31/02/2026");
        ModalTeste::Clicar(*d.btnOK);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_FALSE(gravador.Ultima().texto.empty());
        EXPECT_TRUE(d.DataFin->Focused());
        d.DataFin->Date(EncodeDate(2026, 3, 10));
        d.DataIni->Date(EncodeDate(2026, 3, 13));
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, "Data inicial maior que data final.");
        EXPECT_TRUE(d.DataIni->Focused());
        // A period without sales.
        d.DataIni->Date(EncodeDate(2026, 3, 1));
        d.DataFin->Date(EncodeDate(2026, 3, 9));
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, kFechaCaixaVazio);
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_EQ(gravador.Textos().size(), 3u);
        EXPECT_TRUE(d.btnOK->Enabled() && d.btnCancelar->Enabled() && d.Enabled());
        EXPECT_EQ(RelatFechaCaixa, nullptr);
    });
}

// A statement that fails (here the summary's sum overflows the money column) is shown, then reported as an empty
// period, and nothing is left behind.
TEST_F(FechaCaixaTela, AFailingStatementEndsAsAnEmptyPeriod)
{
    Escrever({
        "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR) values ('V6', '1', '14.03.2026', '01', '000001', '5')",
        "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V6', '001', '01', '01', '000001', '14.03.2026', '14.03.2026', 900000000000000)",
        "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V6', '002', '01', '01', '000001', '14.03.2026', '14.03.2026', 900000000000000)",
    });
    Tela([this](TfrmFechaCaixa& d) {
        d.Chk_RelResumido->Checked(true);
        ModalTeste::Clicar(*d.btnOK);
        ASSERT_EQ(gravador.Caixas().size(), 2u);
        EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtError);
        EXPECT_EQ(gravador.Ultima().texto, kFechaCaixaVazio);
        EXPECT_EQ(RelatFechaCaixa, nullptr);
        EXPECT_TRUE(d.btnOK->Enabled() && d.Enabled());
    });
}

TEST_F(FechaCaixaTela, OkPreviewsTheTickedStoresAndStaysOpenForAnotherRun)
{
    // The standing preview answer captures this test's locals: it must not outlive the test.
    ModalTeste::Escopo modais;
    const std::string arquivo = Temporaria() + "/tela.pdf";
    int previas = 0;
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& p) {
        ++previas;
        EXPECT_NE(RelatFechaCaixa, nullptr);
        RelatFechaCaixa->Relatorio().ExportToPDF(arquivo);
        p.btnFechar->Click();
    });
    Tela([&](TfrmFechaCaixa& d) {
        d.DataIni->Date(EncodeDate(2026, 3, 10));
        d.DataFin->Date(EncodeDate(2026, 3, 13));
        shell::vNomeUsr = "JOÃO";
        d.lbxLojas->Checked(1, true);
        d.Chk_RelResumido->Checked(true);
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 1);
        EXPECT_EQ(RelatFechaCaixa, nullptr);
        const std::string texto = LeitorPdf(arquivo).Texto();
        EXPECT_NE(texto.find("(Resumido)"), std::string::npos) << texto;
        EXPECT_NE(texto.find("R$ 30,00"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("GERENTE"), std::string::npos) << texto;
        // Again, every store, detailed: a report of its own.
        d.lbxLojas->Checked(1, false);
        d.Chk_RelResumido->Checked(false);
        ModalTeste::Clicar(*d.btnOK);
        EXPECT_EQ(previas, 2);
        EXPECT_NE(LeitorPdf(arquivo).Texto().find("R$ 335,50"), std::string::npos);
        EXPECT_TRUE(gravador.Textos().empty());
        EXPECT_TRUE(d.btnOK->Enabled());
    });
}

} // namespace
