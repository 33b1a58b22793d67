/*
 * Checks the search for payables at three levels: functions that work on plain values without a
 * database, the query run against five known rows, and the form driven as a user would drive it.
 * The fixture writes the rows, and the query and form tests share them, so changing one row can
 * alter expected lists in several tests. In the form tests the handlers are registered before the
 * call or click that opens their dialog, and the chosen row is read from the form's dataset after
 * it closes.
 */
#include "financeiro/ufrmPesquisaDeContasApagar.h"
#include "cadastros/uBuscaGenerica.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace ufrmPesquisaDeContasApagar_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

TEST(ContasApagar, FiltroSemDataPedeOutroFiltro)
{
    // Switching the dates off demands some other narrowing filter. Store, supplier, value,
    // document, paid document or order is enough on its own; a note text is not, so "LUZ" alone is
    // still refused.
    const struct {
        const char* caso;
        std::function<void(TContasApagarFiltro&)> ajuste;
        bool recusado;
    } casos[] = {
        {"com datas", [](TContasApagarFiltro&) {}, false},
        {"sem data nem filtro", [](TContasApagarFiltro& f) { f.SemFiltroDeData = true; }, true},
        {"sem data, só observação", [](TContasApagarFiltro& f) { f.SemFiltroDeData = true; f.Obs = "LUZ"; }, true},
        {"sem data, loja", [](TContasApagarFiltro& f) { f.SemFiltroDeData = true; f.Lojas = {"01"}; }, false},
        {"sem data, fornecedor", [](TContasApagarFiltro& f) { f.SemFiltroDeData = true; f.Fornecedores = {"1"}; }, false},
        {"sem data, valor", [](TContasApagarFiltro& f) { f.SemFiltroDeData = true; f.Valor = Currency::DeDouble(1); }, false},
        {"sem data, documento", [](TContasApagarFiltro& f) { f.SemFiltroDeData = true; f.Documento = "9"; }, false},
        {"sem data, pago", [](TContasApagarFiltro& f) { f.SemFiltroDeData = true; f.DocumentoPago = "9"; }, false},
        {"sem data, pedido", [](TContasApagarFiltro& f) { f.SemFiltroDeData = true; f.Pedido = "P1"; }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TContasApagarFiltro f;
        c.ajuste(f);
        // An empty result means the filter is accepted; otherwise it holds the message for the
        // user. The ASSERT stops at the first case whose outcome differs.
        const auto r = ContasApagar_ValidaFiltro(f);
        ASSERT_EQ(r.has_value(), c.recusado);
        if (r) {
            EXPECT_EQ(*r, kContasApagarSemFiltro);
        }
    }
    // Four digits become month and year, 0326 giving 03/26. The store-expense mark L, with or
    // without blanks around it, and an empty value have no month and give an empty text.
    for (const auto& [amrefe, texto] : std::vector<std::pair<std::string, std::string>>{
             {"0326", "03/26"}, {"L", ""}, {"", ""}, {" L ", ""}})
        EXPECT_EQ(ContasApagar_Competencia(amrefe), texto) << amrefe;
}

TEST(ContasApagar, ColunasLargasAndamDeCincoEmCincoAteEncherSemPassar)
{
    using Larguras = std::vector<int>;
    // Each triple is the current width, the least and the most. One set starts at the least widths
    // and the other at the most, so the same limits are tried in both directions.
    const std::vector<TColunaAjustavel> minimas = {{160, 160, 214}, {110, 110, 484}, {90, 90, 244}};
    const std::vector<TColunaAjustavel> maximas = {{214, 160, 214}, {484, 110, 484}, {244, 90, 244}};
    // The total includes 500 of fixed width. Widening to 1000 starts at 500 + 360 = 860 and needs
    // 28 steps of 5: nine full rounds and one more for the first column, giving 210, 155 and 135.
    // Narrowing starts at 1442 and needs 89 steps: 10 for the first column, 30 for the third and
    // 49 for the second, ending at 997 because 1002 would not fit. A target of 864 leaves 860
    // alone, since 865 would pass it.
    const struct {
        const char* caso;
        std::vector<TColunaAjustavel> colunas;
        int alvo;
        Larguras larguras;
        int total;
    } casos[] = {
        // one step for each column in turn; the name stops at 210 (215 would pass its most)
        {"alargadas até encher", minimas, 1000, {210, 155, 135}, 1000},
        {"todas no máximo antes de encher", minimas, 5000, {210, 480, 240}, 1430},
        // the name stops at its least first, then the plan, then the note alone goes on
        {"estreitadas até caber", maximas, 1000, {164, 239, 94}, 997},
        {"todas no mínimo sem caber", maximas, 100, {164, 114, 94}, 872},
        {"já enche", minimas, 860, {160, 110, 90}, 860},
        {"falta menos que um passo", minimas, 864, {160, 110, 90}, 860},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The function changes the widths in place, so it gets a copy of the case's columns.
        std::vector<TColunaAjustavel> colunas = c.colunas;
        EXPECT_EQ(ContasApagar_AjustarColunas(colunas, 500, c.alvo), c.total);
        Larguras larguras;
        for (const auto& l : colunas)
            larguras.push_back(l.Largura);
        EXPECT_EQ(larguras, c.larguras);
    }
}

// Payables of stores 01 and 02 in March 2026: store expenses ("L", "D"), a bill of the month, one paid and one
// open, documents of 10 characters and shorter.
class PesquisaContasApagar : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        mestre->Escrever("insert into FORN01 (CODFORN, NOME, SIGLA) values ('000001', 'LUZ E FORÇA', 'D')");
        mestre->Escrever("insert into FORN01 (CODFORN, NOME, SIGLA) values ('000002', 'ATACADO', 'F')");
        // Values follow the column list of the insert below. B2 has type D but a month in AMREFE,
        // and L1 has L but type F, so each fails one half of the store-expense test. B1 carries a
        // payment document while its paid amount is 0.
        const char* linhas[] = {
            "('E1', '001', '01', '000001', 10, 10, 'L', 'D', '10.03.2026', '10.03.2026', 'AB12345678', null, 'LÂMPADA')",
            "('E2', '001', '02', '000001', 20, 20, 'L', 'D', '12.03.2026', '12.03.2026', 'X12345678', null, 'O''BRIEN')",
            "('B1', '001', '01', '000002', 30, 0, '0326', 'F', '11.03.2026', '20.03.2026', 'B123456789', 'PG1', null)",
            "('B2', '001', '01', '000002', 40, 40, '0326', 'D', '11.03.2026', '25.03.2026', '1234567890', null, null)",
            "('L1', '001', '01', '000002', 50, 0, 'L', 'F', '11.03.2026', '11.03.2026', null, null, null)",
        };
        for (const char* l : linhas)
            mestre->Escrever(std::string("insert into PAGA01 (PEDIDO, PARCELA, LOJA, CODFORN, VL_DEVI, VL_PAGO, AMREFE, "
                                         "TIPO, DATA, DTA_VENCI, DOCUMENTO, DOCUMENTO_PAGO, OBS) values ") + l);
    }
    // Keeps the order of the search result, so the lists below also fix the sorting.
    Linhas Pedidos(const TContasApagarFiltro& f)
    {
        std::vector<TContaApagarLinha> linhas;
        EXPECT_TRUE(ContasApagar_Pesquisar(shell::DMMaster->IBServer, f, linhas));
        Linhas r;
        for (const auto& l : linhas)
            r.push_back(l.Pedido);
        return r;
    }
};

TEST_F(PesquisaContasApagar, FiltrosDoEcra)
{
    // Both ends of the date range count: E2, due on the 12th, is found with the range ending that
    // day. Rows do not come by due date, as L1, due on the 11th, follows B2, due on the 25th. Paid
    // means a paid amount, so B1 is unpaid despite PG1, and asking for paid and unpaid together
    // restricts nothing. An underscore in a 10-character document is a plain character; as a
    // wildcard it would find E1. The order case starts its range in 2027, after its end, so B2
    // appears only if the dates are ignored.
    const struct {
        const char* caso;
        std::function<void(TContasApagarFiltro&)> ajuste;
        Linhas pedidos;
    } casos[] = {
        {"vencimento no mês", [](TContasApagarFiltro&) {}, {"E1", "B1", "B2", "L1", "E2"}},
        {"vencimento até dia 12", [](TContasApagarFiltro& f) { f.Data2 = EncodeDate(2026, 3, 12); },
         {"E1", "L1", "E2"}},
        {"emissão até dia 11", [](TContasApagarFiltro& f) { f.PorEmissao = true; f.Data2 = EncodeDate(2026, 3, 11); },
         {"E1", "B1", "B2", "L1"}},
        {"despesas da loja: só L e D", [](TContasApagarFiltro& f) { f.DespesaLoja = true; }, {"E1", "E2"}},
        {"documento de 10 é igual", [](TContasApagarFiltro& f) { f.Documento = "1234567890"; }, {"B2"}},
        {"documento curto em qualquer parte", [](TContasApagarFiltro& f) { f.Documento = "12345678"; },
         {"E1", "B1", "B2", "E2"}},
        {"documento de 10 com curinga", [](TContasApagarFiltro& f) { f.Documento = "AB1234567_"; }, {}},
        {"documento pago", [](TContasApagarFiltro& f) { f.DocumentoPago = "PG"; }, {"B1"}},
        {"só pagos", [](TContasApagarFiltro& f) { f.SomentePagos = true; }, {"E1", "B2", "E2"}},
        {"só não pagos", [](TContasApagarFiltro& f) { f.SomenteNaoPagos = true; }, {"B1", "L1"}},
        {"pagos e não pagos", [](TContasApagarFiltro& f) { f.SomentePagos = f.SomenteNaoPagos = true; },
         {"E1", "B1", "B2", "L1", "E2"}},
        {"loja 02", [](TContasApagarFiltro& f) { f.Lojas = {"02"}; }, {"E2"}},
        {"fornecedor", [](TContasApagarFiltro& f) { f.Fornecedores = {"000001"}; }, {"E1", "E2"}},
        {"valor", [](TContasApagarFiltro& f) { f.Valor = Currency::DeDouble(30); }, {"B1"}},
        {"observação com aspas", [](TContasApagarFiltro& f) { f.Obs = "O'BR"; }, {"E2"}},
        {"pedido sem datas", [](TContasApagarFiltro& f) { f.SemFiltroDeData = true; f.Data1 = EncodeDate(2027, 1, 1); f.Pedido = "B2"; },
         {"B2"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TContasApagarFiltro f;
        f.Data1 = EncodeDate(2026, 3, 1);
        f.Data2 = EncodeDate(2026, 3, 31);
        // Runs after the March dates are set, because some cases replace one of them.
        c.ajuste(f);
        EXPECT_EQ(Pedidos(f), c.pedidos);
    }
}

TEST_F(PesquisaContasApagar, TelaPedidoDispensaDatasEEscolheALinha)
{
    ModalTeste::Escopo modal;
    // Fixes today before the form is built, so the opening range checked below does not depend on
    // the day the test runs.
    shell::vDataHoje = EncodeDate(2026, 3, 14);
    std::unique_ptr<TfrmPesquisaDeContasApagar> f(NovoForm<TfrmPesquisaDeContasApagar>(nullptr));
    f->vDespesaLoja = true;
    ModalTeste::Registrar<TfrmPesquisaDeContasApagar>([](TfrmPesquisaDeContasApagar& d) {
        EXPECT_EQ(d.Data1->Date(), EncodeDate(2026, 3, 12));
        EXPECT_EQ(d.Data2->Date(), EncodeDate(2026, 3, 31));
        // Without dates and filters the search is refused.
        d.cbSemFiltroDeData->Checked(true);
        ModalTeste::Clicar(*d.btnPesquisar);
        EXPECT_FALSE(d.TemLinhas());
        d.EdPedido->Text("E1");
        EXPECT_TRUE(d.cbSemFiltroDeData->Checked());
        EXPECT_FALSE(d.cbPorEmissao->Enabled());
        ModalTeste::Clicar(*d.btnPesquisar);
        ASSERT_TRUE(d.TemLinhas());
        EXPECT_EQ(d.lblTotalRegistros->Caption(), "Total de Registro(s) : 1");
        // Clearing the order brings the date filter back but leaves the found rows, so E1 can
        // still be chosen.
        d.EdPedido->Text("");
        EXPECT_FALSE(d.cbSemFiltroDeData->Checked());
        d.Escolher();
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->cdsContasApagar.FieldByName("PEDIDO").AsString(), "E1");
    EXPECT_EQ(f->cdsContasApagar.FieldByName("PARCELA").AsString(), "001");
    EXPECT_FALSE(f->vDespesaLoja);  // the close puts the mode back
}

// The pickers give the filter its codes and the label its text; a day clicked on the calendar is the range and
// searches at once, without the "nothing found" strip; "VALOR SELECIONADO" follows the current row.
TEST_F(PesquisaContasApagar, SeletoresCalendarioEValorDaLinhaAtual)
{
    // Works whether or not the store already exists, so the picker shows known names in both
    // cases.
    mestre->Escrever("update or insert into LOJA01 (CODLOJA, DESCLOJA) values ('01', 'MATRIZ') matching (CODLOJA)");
    mestre->Escrever("update or insert into LOJA01 (CODLOJA, DESCLOJA) values ('02', 'FILIAL') matching (CODLOJA)");
    ModalTeste::Escopo modal;
    shell::vDataHoje = EncodeDate(2026, 3, 14);
    std::unique_ptr<TfrmPesquisaDeContasApagar> f(NovoForm<TfrmPesquisaDeContasApagar>(nullptr));
    const auto faixa = [](TfrmPesquisaDeContasApagar& d) {
        return d.vMsgScreenDialogs->pnlMsgScreen->Visible() ? d.vMsgScreenDialogs->lbllMsgScreen->Caption() : "";
    };
    // Cuts the caption from the selected value onwards. Without that text find returns npos and
    // substr throws, so the calls below come after a check that rows were found.
    const auto selecionado = [](TfrmPesquisaDeContasApagar& d) {
        const std::string t = d.lblTotais->Caption();
        return t.substr(t.find("VALOR SELECIONADO"));
    };
    // Captures by reference are sound here because ShowModal runs the handler before this function
    // returns.
    ModalTeste::Registrar<TfrmPesquisaDeContasApagar>([&](TfrmPesquisaDeContasApagar& d) {
        // The wide columns fit the screen and the form the columns.
        int total = 0;
        for (int i = 0; i < d.DBGrid1->Columns().Count(); ++i)
            if (d.DBGrid1->Columns()[i]->Visible())
                total += d.DBGrid1->Columns()[i]->Width();
        EXPECT_EQ(d.Width(), std::min(total + 60, d.vWidthMax));
        const int nome = d.DBGrid1->Columns()[d.DBGrid1->Columns().IndexOf("NOME")]->Width();
        EXPECT_TRUE(nome >= 160 && nome <= 214) << nome;

        Linhas itens;
        ModalTeste::Registrar<cadastros::TFrmBuscaGenerica>([&](cadastros::TFrmBuscaGenerica& b) {
            for (int i = 0; i < b.rxList->Count(); ++i)
                itens.push_back(b.rxList->Items()[i]);
            // The list is sorted by name, not by code, so index 1 is LUZ E FORÇA with code 000001.
            b.rxList->Checked(1, true);  // after ATACADO
            ModalTeste::Clicar(*b.btnOk);
        });
        ModalTeste::Clicar(*d.btnFornecedor);
        EXPECT_EQ(itens, (Linhas{"000002  ATACADO", "000001  LUZ E FORÇA"}));
        EXPECT_EQ(d.lblFornecedor->Caption(), "FORNECEDOR: 000001  LUZ E FORÇA");
        EXPECT_EQ(d.vFornecedores, Linhas{"000001"});

        d.cbCalendario->Checked(true);
        EXPECT_TRUE(d.pnlCalendario->Visible());
        EXPECT_FALSE(d.Data1->Visible());
        EXPECT_EQ(d.Calendario->CalendarDate(), EncodeDate(2026, 3, 14));
        // One click sets both ends of the range and searches without the button. The supplier
        // chosen above still applies, and E2 is its bill due that day.
        d.Calendario->Clicar(EncodeDate(2026, 3, 12));
        EXPECT_EQ(d.lblDataSelecionada->Caption(), "Data selecionada: 12/03/2026");
        EXPECT_EQ(d.Data1->Date(), EncodeDate(2026, 3, 12));
        EXPECT_EQ(d.Data2->Date(), EncodeDate(2026, 3, 12));
        ASSERT_TRUE(d.TemLinhas());
        EXPECT_EQ(d.cdsContasApagar.FieldByName("PEDIDO").AsString(), "E2");
        EXPECT_EQ(selecionado(d), "VALOR SELECIONADO 20,00");
        d.Calendario->Clicar(EncodeDate(2026, 3, 13));  // nothing that day: no strip
        EXPECT_FALSE(d.TemLinhas());
        EXPECT_EQ(faixa(d), "");
        // Without dates the calendar goes with the range.
        d.cbSemFiltroDeData->Checked(true);
        EXPECT_FALSE(d.pnlCalendario->Visible());
        EXPECT_FALSE(d.cbCalendario->Enabled());
        d.cbSemFiltroDeData->Checked(false);
        d.cbCalendario->Checked(false);
        EXPECT_TRUE(d.Data1->Visible());

        // The supplier has to go before the later searches; left in place, it would keep the last
        // one at two rows instead of five.
        ModalTeste::Clicar(*d.btnLimparFornecedor);
        EXPECT_EQ(d.lblFornecedor->Caption(), "FORNECEDOR: TODAS");
        ModalTeste::Registrar<cadastros::TFrmBuscaGenerica>([&](cadastros::TFrmBuscaGenerica& b) {
            ASSERT_EQ(b.rxList->Count(), 2);
            b.rxList->Checked(0, true);  // FILIAL before MATRIZ
            ModalTeste::Clicar(*b.btnOk);
        });
        ModalTeste::Clicar(*d.btnLoja);
        EXPECT_EQ(d.lblLoja->Caption(), "LOJA: 02  FILIAL");
        // The last calendar click left both dates on the 13th, so the whole month is entered
        // again.
        d.Data1->Date(EncodeDate(2026, 3, 1));
        d.Data2->Date(EncodeDate(2026, 3, 31));
        ModalTeste::Clicar(*d.btnPesquisar);
        ASSERT_TRUE(d.TemLinhas());
        EXPECT_EQ(d.cdsContasApagar.RecordCount(), 1);
        ModalTeste::Clicar(*d.btnLimparLoja);
        EXPECT_EQ(d.lblLoja->Caption(), "LOJA: TODAS");
        ModalTeste::Clicar(*d.btnPesquisar);
        ASSERT_EQ(d.cdsContasApagar.RecordCount(), 5);
        // Moving through the rows is enough to change the selected value: E1 shows 10,00 and B1
        // 30,00 with no new search.
        d.cdsContasApagar.First();
        EXPECT_EQ(selecionado(d), "VALOR SELECIONADO 10,00");
        d.cdsContasApagar.Next();  // B1
        EXPECT_EQ(selecionado(d), "VALOR SELECIONADO 30,00");
        EXPECT_EQ(d.lblTotais->Caption().substr(0, 13), "VALOR A PAGAR");
        // B1 is the current row at this point, and that is the one the caller finds after the
        // close.
        d.Escolher();
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->cdsContasApagar.FieldByName("PEDIDO").AsString(), "B1");
}

} // namespace ufrmPesquisaDeContasApagar_teste
