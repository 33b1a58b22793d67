#include "fechamento/ufrmParcelasDaVenda.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

using namespace fechamento;

namespace ufrmParcelasDaVenda_teste {

Currency M(const char* t) { return Currency::Ler(t); }

TEST(ParcelasDaCondicao, CentavosInteirosOUltimoLevaOResto)
{
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    std::array<int, 17> dias{};
    for (int i = 1; i <= 16; ++i)
        dias[size_t(i)] = 30 * i;
    const struct { const char* total; int pagto; std::vector<const char*> valores; } casos[] = {
        {"100", 3, {"33,33", "33,33", "33,34"}},
        {"10", 6, {"1,67", "1,67", "1,67", "1,67", "1,67", "1,65"}},
        {"50", 99, {"50"}},  // the multiple condition: one row
        {"0,01", 2, {"0", "0,01"}},  // half a cent to even: the last takes it
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.total);
        const auto p = ParcelasDaCondicao(M(c.total), c.pagto, dias, hoje, "1", "DINHEIRO", 1);
        ASSERT_EQ(p.size(), c.valores.size());
        Currency soma;
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].Valor, M(c.valores[i])) << i;
            EXPECT_EQ(p[i].Vencimento, hoje + dias[i + 1]);
            soma += p[i].Valor;
        }
        EXPECT_EQ(soma, M(c.total));
        EXPECT_EQ(p.back().Parcela, c.valores.size() == 1 ? "001" : p.back().Parcela);
    }
    EXPECT_EQ(ParcelasDaCondicao(M("100"), 3, dias, hoje, "1", "D", 1)[2].Parcela, "003");
}

TEST(Rece01_Quitacao, PagoNaHoraPixEAberto)
{
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    const struct { int tpDoc; const char* descr; const char* retorno30; int dias; const char* pix; bool pago, omitir;
                   int venceEm; const char* retorno20; } casos[] = {
        {1, "DINHEIRO", "", 30, "", true, false, 0, ""},          // cash: paid today whatever its date
        {2, "CHEQUE", "", 0, "", true, false, 0, ""},             // cheque due today
        {2, "CHEQUE", "", 30, "", false, false, 30, ""},          // ... due later: open
        {0, "PIX LOJA", "", 0, "", false, false, 0, ""},          // kind 0 named PIX: open
        {0, "VALE", "", 5, "", true, false, 0, ""},
        {110, "PIX", "", 5, "", false, false, 5, ""},             // manual PIX without its answer: open
        {110, "PIX", "E123", 5, "", false, true, 0, ""},          // answered, no PIX account: due today
        {112, "CARTEIRA", "", 5, "CC1", true, false, 0, "0100001"},
        {13, "CREDIARIO", "", 30, "", false, false, 30, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.descr) + " " + std::to_string(c.dias));
        TFecharVendaParcela p;
        p.TpDoc = c.tpDoc;
        p.NomeTipoDoc = c.descr;
        p.Retorno30 = c.retorno30;
        p.Vencimento = hoje + c.dias;
        const TRece01Quitacao q = Rece01_Quitacao(p, hoje, "0100001", c.pix);
        EXPECT_EQ(q.Pago, c.pago);
        EXPECT_EQ(q.OmitirPagamento, c.omitir);
        EXPECT_EQ(q.Vencimento, hoje + c.venceEm);
        EXPECT_EQ(q.Retorno20, c.retorno20);
    }
}

class ParcelasDaVenda : public AmbienteWindows {
protected:
    void SetUp() override
    {
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        form.reset(NovoForm<TfrmParcelasDaVenda>(nullptr));
        frmParcelasDaVenda = form.get();
        form->vPedido = "0100001";
        form->vTotalLiquido = M("100");
        form->vCond01Pagto = 3;
        form->vCond01Int = {0, 30, 60, 90};
        form->vTipoDocCodigo = "5";
        form->vTipoDocDescricao = "CREDIARIO";
        form->vTipoDocTpDoc = 13;
    }
    void TearDown() override { form.reset(); }
    std::unique_ptr<TfrmParcelasDaVenda> form;
    ModalTeste::Escopo modal;
    GravadorMensagens gravador;
};

TEST_F(ParcelasDaVenda, ConfirmarVoltarECrediarioRecusado)
{
    ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& f) { ModalTeste::Clicar(*f.btnSair); });
    form->setCrediarioPodeVender(true);
    EXPECT_EQ(form->ShowModal(), mrOk);
    for (const auto& c : gravador.Caixas())
        ADD_FAILURE() << c.texto;
    EXPECT_EQ(form->getQtRece01(), 3);
    EXPECT_EQ(form->getQtRece01_TpDoc()[13], 3);
    EXPECT_EQ(form->vTotTipoDoc_TpDoc, (std::vector<std::string>{"13"}));
    EXPECT_EQ(form->vTotTipoDoc_TpDocVlTotal, M("100"));
    const auto p = form->Parcelas();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[2].Valor, M("33,34"));
    EXPECT_EQ(p[2].Vencimento, EncodeDate(2026, 3, 14) + 90);

    form->btnVoltar->Visible(true);
    ModalTeste::Registrar<TfrmParcelasDaVenda>([](TfrmParcelasDaVenda& f) { ModalTeste::Clicar(*f.btnVoltar); });
    EXPECT_EQ(form->ShowModal(), mrRetry);
    EXPECT_FALSE(form->btnVoltar->Visible());

    // Store credit for a customer who may not buy on it: the window stays, with the message.
    form->setCrediarioPodeVender(false);
    form->vCrediariolistCampoBranco = "CPF";
    EXPECT_FALSE(form->ValidaTpDoc13List(form.get()));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Ultima().texto.find("CPF"), std::string::npos);
}

} // namespace ufrmParcelasDaVenda_teste
