#include "relatorios/ufrmSelVendaZuvBoleto.h"
#include "estado/Sessao.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ModalTeste.h"
#include "relatorios/TicketBoletoDeTeste.h"
#include "relatorios/uFrmSellVendaPeriodoNormal.h"
#include "shell/uDMMaster.h"
#include <memory>
#include <numeric>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

std::vector<int> BoletoDe(int pDe, int pAte)
{
    std::vector<int> r(size_t(pAte - pDe + 1));
    std::iota(r.begin(), r.end(), pDe);
    return r;
}

TEST(FaltaDeBoleto, TheMissingNumbersAndTheirText)
{
    const struct {
        const char* nome;
        int ini, fin;
        std::vector<int> usados;
        std::vector<int> faltando;
        const char* texto;
    } casos[] = {
        {"after 120: 121, 122 and 125 used", 121, 125, {121, 122, 125}, {123, 124},
         "Vendedor: 0001\r\n000000123 / 000000124"},
        {"nothing missing", 200, 203, {200, 201, 202, 203}, {}, ""},
        {"no number in the period", 51, 0, {}, {}, ""},
        {"nine missing end their line", 1, 10, {10}, BoletoDe(1, 9),
         "Vendedor: 0001\r\n000000001 / 000000002 / 000000003 / 000000004 / 000000005 / 000000006 / 000000007 / "
         "000000008 / 000000009\r\n"},
        {"twenty missing: lines of 9, 9 and 2", 300, 321, {300, 321}, BoletoDe(301, 320),
         "Vendedor: 0001\r\n"
         "000000301 / 000000302 / 000000303 / 000000304 / 000000305 / 000000306 / 000000307 / 000000308 / 000000309\r\n"
         "000000310 / 000000311 / 000000312 / 000000313 / 000000314 / 000000315 / 000000316 / 000000317 / 000000318\r\n"
         "000000319 / 000000320"},
    };
    for (const auto& c : casos) {
        std::vector<TBoletoVendedor> v{{"0001", c.ini, c.fin, {}}};
        Boleto_Faltando(v, {{"0001", c.usados}});
        EXPECT_EQ(v[0].Faltando, c.faltando) << c.nome;
        EXPECT_EQ(Boleto_Texto(v), c.texto) << c.nome;
    }
    // Two sellers: two line breaks between them, in the table's order; a seller without missing numbers is left out.
    std::vector<TBoletoVendedor> dois{{"0009", 0, 0, {7}}, {"0003", 0, 0, {}}, {"0002", 0, 0, {5, 6}}};
    EXPECT_EQ(Boleto_Texto(dois), "Vendedor: 0009\r\n000000007\r\n\r\nVendedor: 0002\r\n000000005 / 000000006");
    // A mistyped huge number does not ask for a billion numbers.
    std::vector<TBoletoVendedor> enorme{{"0001", 1, 999999999, {}}};
    Boleto_Faltando(enorme, {{"0001", {1, 999999999}}});
    EXPECT_EQ(enorme[0].Faltando.size(), size_t(kBoletoMaxFaltando));
    EXPECT_EQ(enorme[0].Faltando.front(), 2);
}

class FaltaDeBoletoBanco : public ComTicketBoleto {
protected:
    void SetUp() override
    {
        ComTicketBoleto::SetUp();
        Boletos();
        form.reset(new TfrmSelVendaZuvBoleto(nullptr));
    }
    std::string Faixas()
    {
        std::string r;
        TClientDataSet& t = form->CdsBoletoFaltando;
        for (t.First(); !t.Eof(); t.Next())
            r += (r.empty() ? "" : " | ") + t.FieldByName("Vendedor").AsString() + " " +
                 t.FieldByName("NumNotaIni").AsString() + ".." + t.FieldByName("NumNotaFin").AsString();
        return r;
    }
    std::string Lista(const std::string& pVendedor)
    {
        std::string r;
        TClientDataSet& t = form->CdsBoletoFaltandoLista;
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("Vendedor").AsString() == pVendedor)
                r += (r.empty() ? "" : " ") + t.FieldByName("NumNota").AsString();
        return r;
    }
    std::unique_ptr<TfrmSelVendaZuvBoleto> form;
};

TEST_F(FaltaDeBoletoBanco, EachSellersGapsInTheStoreAndPeriod)
{
    TIBCTransaction* const transacao = shell::DMMaster->Consulta.Transaction();
    ASSERT_TRUE(form->VerificaFaltaDeBoletos(shell::DMMaster->Consulta, "01", EncodeDate(2026, 3, 31),
                                             EncodeDate(2026, 3, 1)))
        << (gravador.Caixas().empty() ? "" : gravador.Ultima().texto);
    // The sellers with a day before the period first, then those who start in it; 0001's "12 3" and "12-3" and
    // 0006's "abc" are no numbers.
    EXPECT_EQ(Faixas(), "0001 121..125 | 0003 51..0 | 0005 300..321 | 0002 200..203");
    EXPECT_EQ(Lista("0001"), "123 124");
    EXPECT_EQ(Lista("0002"), "201 202");
    EXPECT_EQ(Lista("0003"), "");
    EXPECT_EQ(form->CdsBoletoFaltandoLista.RecordCount(), 24);
    EXPECT_EQ(form->vQtBol, 4);
    EXPECT_EQ(form->QRLbl_tiltulo->Caption(), kBoletoTitulo);
    const std::string& texto = form->QRLbl_boletos->Caption();
    EXPECT_EQ(texto.substr(0, 41), "Vendedor: 0001\r\n000000123 / 000000124\r\n\r\n");
    EXPECT_LT(texto.find("Vendedor: 0005"), texto.find("Vendedor: 0002"));
    EXPECT_NE(texto.find("000000319 / 000000320\r\n\r\nVendedor: 0002\r\n000000201 / 000000202"), std::string::npos)
        << texto;
    EXPECT_TRUE(gravador.Caixas().empty()) << "every statement ran";

    // The lent query is given back as it came, and the report reads its title and numbers back.
    EXPECT_EQ(shell::DMMaster->Consulta.Transaction(), transacao);
    const std::string pdf = Temporaria() + "/boletos.pdf";
    form->QuickRep1->ExportToPDF(pdf);
    const std::string lido = LeitorPdf(pdf).Texto();
    for (const char* trecho : {kBoletoTitulo, "Vendedor: 0001", "000000123 / 000000124", "000000319 / 000000320"})
        EXPECT_NE(lido.find(trecho), std::string::npos) << trecho << "\n" << lido;
}

TEST_F(FaltaDeBoletoBanco, NothingMissingLeavesThePageWithoutTitle)
{
    // Store 02 has one number; 0002's sequence whole in its first week.
    for (const auto& [loja, fim] : {std::pair{"02", EncodeDate(2026, 3, 31)}, std::pair{"01", EncodeDate(2026, 3, 5)}}) {
        ASSERT_TRUE(form->VerificaFaltaDeBoletos(shell::DMMaster->Consulta, loja, fim, EncodeDate(2026, 3, 5)))
            << loja;
        EXPECT_TRUE(form->CdsBoletoFaltandoLista.IsEmpty()) << loja;
        EXPECT_EQ(form->QRLbl_tiltulo->Caption(), "") << loja;
        EXPECT_EQ(form->QRLbl_boletos->Caption(), "") << loja;
    }
    const std::string pdf = Temporaria() + "/vazio.pdf";
    form->QuickRep1->ExportToPDF(pdf);
    EXPECT_EQ(LeitorPdf(pdf).Paginas(), 1);
    EXPECT_EQ(LeitorPdf(pdf).Texto().find(kBoletoTitulo), std::string::npos);
}

// The screen in its kind: one store is checked, any other choice is refused with the message.
class FaltaDeBoletoTela : public ComTicketBoleto {
protected:
    void SetUp() override
    {
        ComTicketBoleto::SetUp();
        Boletos();
        estado::sessao.V_OPERADOR = 5;
    }
    ModalTeste::Escopo modais;
};

TEST_F(FaltaDeBoletoTela, OneStorePreviewsOthersAreRefused)
{
    const std::string pdf = Temporaria() + "/tela-boletos.pdf";
    int previas = 0;
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& p) {
        ++previas;
        ASSERT_NE(frmSelVendaZuvBoleto, nullptr);
        frmSelVendaZuvBoleto->QuickRep1->ExportToPDF(pdf);
        p.btnFechar->Click();
    });
    ModalTeste::Registrar<TfrmSellVendaPeriodoNormal>([&](TfrmSellVendaPeriodoNormal& d) {
        EXPECT_EQ(d.Caption(), "Resumo mensal - Falta de Boleto");
        d.Data1->Date(EncodeDate(2026, 3, 1));
        d.Data2->Date(EncodeDate(2026, 3, 31));
        for (const std::vector<std::string>& lojas : {std::vector<std::string>{}, std::vector<std::string>{"01", "02"}}) {
            d.vLojas = lojas;
            ModalTeste::Clicar(*d.btnOK);
            EXPECT_EQ(gravador.Ultima().texto, kFaltaDeBoletoUmaLoja);
            EXPECT_TRUE(d.btn_FiltroLoja->Focused());
        }
        EXPECT_EQ(gravador.Caixas().size(), 2u) << "the refusal alone";
        EXPECT_EQ(previas, 0);

        d.vLojas = {"01"};
        ModalTeste::Clicar(*d.btnOK);
        ASSERT_EQ(previas, 1);
        EXPECT_NE(LeitorPdf(pdf).Texto().find("000000123 / 000000124"), std::string::npos);
        EXPECT_EQ(frmSelVendaZuvBoleto, nullptr);

        // Nothing missing: the empty page, no message.
        d.Data2->Date(EncodeDate(2026, 3, 1));
        d.Data1->Date(EncodeDate(2026, 3, 1));
        ModalTeste::Clicar(*d.btnOK);
        ASSERT_EQ(previas, 2);
        EXPECT_EQ(LeitorPdf(pdf).Texto().find(kBoletoTitulo), std::string::npos);
        EXPECT_EQ(gravador.Caixas().size(), 2u);
        EXPECT_EQ(frmSelVendaZuvBoleto, nullptr);
        EXPECT_TRUE(d.btnOK->Enabled() && d.pnlFiltro->Enabled());
        d.ModalResult(mrCancel);
    });
    TfrmSellVendaPeriodoNormal::Abrir(nullptr, rmFaltaDeBoleto);
    EXPECT_EQ(frmSellVendaPeriodoNormal, nullptr);
}

} // namespace
