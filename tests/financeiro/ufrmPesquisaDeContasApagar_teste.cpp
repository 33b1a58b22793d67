#include "financeiro/ufrmPesquisaDeContasApagar.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace ufrmPesquisaDeContasApagar_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

TEST(ContasApagar, FiltroSemDataPedeOutroFiltro)
{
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
        const auto r = ContasApagar_ValidaFiltro(f);
        ASSERT_EQ(r.has_value(), c.recusado);
        if (r)
            EXPECT_EQ(*r, kContasApagarSemFiltro);
    }
    for (const auto& [amrefe, texto] : std::vector<std::pair<std::string, std::string>>{
             {"0326", "03/26"}, {"L", ""}, {"", ""}, {" L ", ""}})
        EXPECT_EQ(ContasApagar_Competencia(amrefe), texto) << amrefe;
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
        c.ajuste(f);
        EXPECT_EQ(Pedidos(f), c.pedidos);
    }
}

TEST_F(PesquisaContasApagar, TelaPedidoDispensaDatasEEscolheALinha)
{
    ModalTeste::Escopo modal;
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
        d.EdPedido->Text("");
        EXPECT_FALSE(d.cbSemFiltroDeData->Checked());
        d.Escolher();
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->cdsContasApagar.FieldByName("PEDIDO").AsString(), "E1");
    EXPECT_EQ(f->cdsContasApagar.FieldByName("PARCELA").AsString(), "001");
    EXPECT_FALSE(f->vDespesaLoja);  // the close puts the mode back
}

} // namespace ufrmPesquisaDeContasApagar_teste
