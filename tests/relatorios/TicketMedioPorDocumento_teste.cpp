/*
 * Checks the average-ticket report at three levels: the grouped rows, the printed PDF and the
 * screen that asks for the filter. The TicketMedio tests call Gerar with a filter and read the
 * result from the dataset, which the layout also prints. The TicketMedioTela test drives the
 * dialog instead, with handlers registered beforehand that answer the modal windows. Both fixtures
 * start from the orders and installments that ComTicketBoleto inserts.
 */
#include "relatorios/TicketMedioPorDocumento.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ModalTeste.h"
#include "relatorios/TicketBoletoDeTeste.h"
#include "relatorios/uFrmSellVendaPeriodoNormal.h"
#include "estado/Sessao.h"
#include "shell/uDMMaster.h"
#include <functional>
#include <memory>
#include <string>

using namespace relatorios;

namespace {

class TicketMedio : public ComTicketBoleto {
protected:
    void SetUp() override
    {
        ComTicketBoleto::SetUp();
        ticket.reset(new TTicketMedioPorDocumento(nullptr));
        // The period goes by the date of the sale. T2 was sold on 11/03, so its installments dated
        // April and May still count, while TX, sold on 02/04, stays out.
        filtro.Resumo.Data1 = EncodeDate(2026, 3, 1);
        filtro.Resumo.Data2 = EncodeDate(2026, 3, 31);
    }

    // "TipoDoc Descrição QtVenda QtParcela VlVenda TicketMedio" per row.
    std::string Linhas()
    {
        std::string r;
        TClientDataSet& t = ticket->cdsTicketMedioPorDocumento;
        // Rows are read in dataset order without sorting, so the expected strings also fix the
        // order of the kinds.
        for (t.First(); !t.Eof(); t.Next())
            r += (r.empty() ? "" : " | ") + t.FieldByName("TipoDoc").AsString() + " " +
                 t.FieldByName("lkTipoDoc_Descricao").AsString() + " " + t.FieldByName("QtVenda").AsString() + " " +
                 t.FieldByName("QtParcela").AsString() + " " +
                 Currency::DeDouble(t.FieldByName("VlVenda").AsFloat()).Formatar(2, false) + " " +
                 Currency::DeDouble(t.FieldByName("TicketMedio").AsFloat()).Formatar(2, false);
        return r;
    }

    std::unique_ptr<TTicketMedioPorDocumento> ticket;
    TTicketMedioFiltro filtro;
};

TEST_F(TicketMedio, EachKindCountsItsSalesInstallmentsAndAverage)
{
    // Cash is 50 of T1 plus 40 of T3: 90 over 2 sales gives 45. POS card is 50 of T1 plus 90 of
    // T2: 140 over 2 sales gives 70, with 1 + 3 = 4 installments. With pre-sales, cash gains the
    // 25 of TB: 115 over 3 gives 38,33.
    const struct {
        const char* nome;
        std::function<void(TTicketMedioFiltro&)> ajustar;
        const char* linhas;  // nullptr: nothing found
    } casos[] = {
        // T1 half cash, half card counts one sale in each kind; T2's three card installments are one sale.
        {"every order", [](TTicketMedioFiltro&) {},
         "1 DINHEIRO 2 2 90,00 45,00 | 3 CARTÃO POS 2 4 140,00 70,00"},
        {"seller 0002", [](TTicketMedioFiltro& f) { f.Vendedores = {"0002"}; }, "3 CARTÃO POS 1 3 90,00 90,00"},
        {"POS card unticked", [](TTicketMedioFiltro& f) { f.TiposDoc = {"01", "02", "04", "05", "06"}; },
         "1 DINHEIRO 2 2 90,00 45,00"},
        {"store 02", [](TTicketMedioFiltro& f) { f.Resumo.Lojas = {"02"}; }, "1 DINHEIRO 1 1 40,00 40,00"},
        {"pre-sales too", [](TTicketMedioFiltro& f) { f.Resumo.PreVenda = true; },
         "1 DINHEIRO 3 3 115,00 38,33 | 3 CARTÃO POS 2 4 140,00 70,00"},
        {"a seller typed as SQL", [](TTicketMedioFiltro& f) { f.Vendedores = {"1'--"}; }, nullptr},
        {"only the card of seller 0001 in store 02",
         [](TTicketMedioFiltro& f) {
             // Seller 0001 sold T3 in store 02 for cash and took the card in store 01. Each filter
             // alone would find something, so an empty result shows that the three are combined.
             f.Vendedores = {"0001"};
             f.TiposDoc = {"03"};
             f.Resumo.Lojas = {"02"};
         },
         nullptr},
        {"April", [](TTicketMedioFiltro& f) { f.Resumo.Data1 = f.Resumo.Data2 = EncodeDate(2026, 4, 2); },
         "1 DINHEIRO 1 1 99,00 99,00"},
    };
    for (const auto& c : casos) {
        // Each case changes its own copy, so no filter leaks into the next one.
        TTicketMedioFiltro f = filtro;
        c.ajustar(f);
        EXPECT_EQ(ticket->Gerar(Conexao(), f), c.linhas != nullptr) << c.nome;
        // The cases that find nothing follow runs that had rows, so the empty text also shows that
        // Gerar drops the earlier result.
        EXPECT_EQ(Linhas(), c.linhas ? c.linhas : "") << c.nome;
    }
    // With no message box recorded, the false results above mean that nothing matched, not that a
    // statement failed.
    EXPECT_TRUE(gravador.Caixas().empty()) << "every statement ran: " << gravador.Ultima().texto;
    ticket->Esvaziar();
    EXPECT_TRUE(ticket->cdsTicketMedioPorDocumento.IsEmpty());
}

TEST_F(TicketMedio, AKindNamedByTheSystemAndTheSummaryRatio)
{
    // The name comes from the kind alone, whatever the document's own description.
    Escrever({"insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('07', 'PIX LOJA', 112, 'A', 'S')",
              "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('T3', '002', '02', '07', '12.03.2026', 10)"});
    // T3 is the one March sale of store 02 and now has two kinds: 40 in cash and 10 in document
    // 07. It counts as one sale in both rows, and the second row shows the kind, 112, rather than
    // the document code.
    filtro.Resumo.Lojas = {"02"};
    ASSERT_TRUE(ticket->Gerar(Conexao(), filtro));
    EXPECT_EQ(Linhas(), "1 DINHEIRO 1 1 40,00 40,00 | 112 CARTEIRA DIGITAL 1 1 10,00 10,00");
    // These are the totals of the March run: 90 + 140 over 2 + 2 sales.
    EXPECT_EQ(TicketMedio_Media(230, 4), 57.5);
    EXPECT_EQ(TicketMedio_Media(230, 0), 0) << "no sales, no division";
}

TEST_F(TicketMedio, TheLayoutPrintsTheTitleRowsAndTotals)
{
    shell::vNomeUsr = "JOÃO";
    // An empty store title prints as TODAS AS LOJAS.
    ticket->vLojaTitulo = "";
    ticket->vLojaCabecalho = "01";
    ASSERT_TRUE(ticket->Gerar(Conexao(), filtro));
    const std::string pdf = Temporaria() + "/ticket.pdf";
    ticket->QuickRep6->ExportToPDF(pdf);
    const std::string texto = LeitorPdf(pdf).Texto();
    // T1 is counted once under cash and once under card, so the total shows 4 sales although March
    // has three orders. The average in the total line is 230 / 4 = 57,50.
    for (const char* trecho : {"Ticket Médio por Tipo Documento", "01/03/2026 até 31/03/2026 - TODAS AS LOJAS",
                               "Documento", "Qt. Vendas", "Valor", "Ticket Médio", "DINHEIRO", "CARTÃO POS", "2,00",
                               "140,00", "70,00", "Total:", "4,00", "230,00", "57,50", "Operador: JOÃO", "Folha: 1"})
        EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
    // The title text and the store filter are separate settings. Gerar filters by Resumo.Lojas,
    // and the heading prints vLojaTitulo, so a caller has to set both to match.
    ticket->vLojaTitulo = "02 BAIRRO";
    filtro.Resumo.Lojas = {"02"};
    ASSERT_TRUE(ticket->Gerar(Conexao(), filtro));
    ticket->QuickRep6->ExportToPDF(pdf);
    EXPECT_NE(LeitorPdf(pdf).Texto().find("01/03/2026 até 31/03/2026 - Loja(s) 02 BAIRRO"), std::string::npos);
}

// The screen in its kind: OK previews the report of the seller and documents chosen, or says there is nothing.
class TicketMedioTela : public ComTicketBoleto {
protected:
    void SetUp() override
    {
        ComTicketBoleto::SetUp();
        estado::sessao.V_OPERADOR = 5;
    }
    ModalTeste::Escopo modais;
};

TEST_F(TicketMedioTela, OkPreviewsTheChoiceAndEscCloses)
{
    const std::string pdf = Temporaria() + "/tela.pdf";
    int previas = 0;
    // The PDF is exported while the preview is open, because the screen empties the dataset once
    // the preview closes. Closing it here gives control back to the click on OK.
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& p) {
        ++previas;
        ASSERT_NE(frmSellVendaPeriodoNormal, nullptr);
        ASSERT_NE(frmSellVendaPeriodoNormal->TicketMedioDados, nullptr);
        frmSellVendaPeriodoNormal->TicketMedioDados->QuickRep6->ExportToPDF(pdf);
        p.btnFechar->Click();
    });
    // Stays mrNone if an ASSERT leaves the handler early, so the check after Abrir fails as well.
    int resultado = mrNone;
    // The handler runs inside Abrir. The screen has to be examined here, since the global pointer
    // is null again when Abrir returns.
    ModalTeste::Registrar<TfrmSellVendaPeriodoNormal>([&](TfrmSellVendaPeriodoNormal& d) {
        EXPECT_TRUE(d.FrameTipoDocumento1->Visible() && d.pnlVendedor->Visible());
        d.Data1->Date(EncodeDate(2026, 3, 1));
        d.Data2->Date(EncodeDate(2026, 3, 31));
        ModalTeste::Clicar(*d.btnOK);
        ASSERT_EQ(previas, 1);
        std::string texto = LeitorPdf(pdf).Texto();
        EXPECT_NE(texto.find("230,00"), std::string::npos) << texto;
        EXPECT_TRUE(d.TicketMedioDados->cdsTicketMedioPorDocumento.IsEmpty()) << "emptied after the preview";

        // Seller 0002 with the POS card unticked: nothing left.
        d.vVendedoresCodigos = {"0002"};
        // Index 2 is the POS card, the kind that holds all three installments of T2, so seller
        // 0002 has nothing else to show.
        d.FrameTipoDocumento1->lbxTiposDePagto->Checked(2, false);
        ModalTeste::Clicar(*d.btnOK);
        // The count stays at 1: an empty result gives the message and opens no preview.
        EXPECT_EQ(previas, 1);
        EXPECT_EQ(gravador.Ultima().texto, kResumoMensalSemInformacao);
        EXPECT_TRUE(d.btnOK->Enabled() && d.pnlFiltro->Enabled());

        // With the card ticked again, the seller chosen above still applies: 90,00 of T2 and no
        // cash row.
        d.FrameTipoDocumento1->lbxTiposDePagto->Checked(2, true);
        ModalTeste::Clicar(*d.btnOK);
        ASSERT_EQ(previas, 2);
        texto = LeitorPdf(pdf).Texto();
        EXPECT_NE(texto.find("90,00"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("DINHEIRO"), std::string::npos) << texto;
        // The single box is the one from the empty run; neither preview added another.
        EXPECT_EQ(gravador.Caixas().size(), 1u);
        d.Data1->PressionarTecla(VK_ESCAPE);
        resultado = d.ModalResult();
    });
    TfrmSellVendaPeriodoNormal::Abrir(nullptr, rmTicketMedioPorDocumento);
    EXPECT_EQ(resultado, mrCancel);
    EXPECT_EQ(frmSellVendaPeriodoNormal, nullptr);
}

} // namespace
