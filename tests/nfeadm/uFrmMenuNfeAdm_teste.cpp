#include "nfeadm/uFrmMenuNfeAdm.h"
#include "apoio/GravadorMensagens.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "nfeadm/MenuNfeAdmLista.h"
#include "nfeadm/uFrmMenuNfeAdm_NFCeResumoVendas.h"
#include "nfeadm/uFrmMenuNfeAdm_Nota01Status.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include "estado/Sessao.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace uFrmMenuNfeAdm_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

TEST(MenuNfeAdm_Abrir, SemModoNadaAbre)
{
    GravadorMensagens gravador;
    ModalTeste::Escopo modal;
    MenuNfeAdm_Abrir(nullptr, docNda);
    EXPECT_EQ(gravador.Textos(), Lista{"Parâmetro da tela não foi selecionado corretamente,\r\n"
                                       "informe a equipe técnica!"});
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_EQ(FrmMenuNfeAdm, nullptr);
}

// A row in a state: authorised with status text unless the case says otherwise.
TMenuNfeAdmLinha Linha(const std::function<void(TMenuNfeAdmLinha&)>& ajuste)
{
    TMenuNfeAdmLinha l;
    l.Modelo = "65";
    l.Loja = "01";
    l.Xml_Exist = "S";
    l.XmlDest_Exist = "S";
    l.XmlStatus = "100 - Autorizado o uso da NF-e";
    l.XmlNFAutorizada = true;
    ajuste(l);
    return l;
}

TEST(MenuNfeAdm_Regras, CorDoTextoPeloEstadoPrimeiroQueCasa)
{
    const struct {
        const char* caso;
        std::function<void(TMenuNfeAdmLinha&)> ajuste;
        TColor nfe;  // SAT mode always keeps the cell's colour
    } casos[] = {
        {"autorizada", [](TMenuNfeAdmLinha&) {}, clBlack},
        {"cancelada com carta e pendente", [](TMenuNfeAdmLinha& l) { l.Cancelado = "S"; l.QtCartaDeCorrecao = 1; l.XmlDest_Exist = "N"; }, kCorCancelada},
        {"carta de correção antes de pendente", [](TMenuNfeAdmLinha& l) { l.QtCartaDeCorrecao = 2; l.XmlDest_Exist = "N"; }, kCorComCartaCorrecao},
        {"pendente", [](TMenuNfeAdmLinha& l) { l.XmlDest_Exist = "N"; }, kCorNaoEnviada},
        {"autorizada sem status (só brancos)", [](TMenuNfeAdmLinha& l) { l.XmlStatus = "   "; }, kCorSemStatus},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TMenuNfeAdmLinha l = Linha(c.ajuste);
        EXPECT_EQ(MenuNfeAdm_CorDoTexto(docNFeNFCe, l, clBlack), c.nfe);
        EXPECT_EQ(MenuNfeAdm_CorDoTexto(docSAT, l, clWhite), clWhite);
    }
}

TEST(MenuNfeAdm_Regras, IconesAtivosPeloEstado)
{
    using I = TMenuNfeAdmIcone;
    const struct {
        const char* caso;
        std::function<void(TMenuNfeAdmLinha&)> ajuste;
        TFrmMenuNfeAdm_Tela tela;
        bool whatsapp;
        bool historico, descartar, imprimir, zap;
    } casos[] = {
        {"autorizada sem status", [](TMenuNfeAdmLinha&) {}, docNFeNFCe, true, false, false, false, true},
        {"com status", [](TMenuNfeAdmLinha& l) { l.QtNota01Status = 2; }, docNFeNFCe, true, true, false, false, true},
        {"pendente", [](TMenuNfeAdmLinha& l) { l.XmlDest_Exist = "N"; }, docNFeNFCe, true, false, true, true, false},
        {"sem texto de status", [](TMenuNfeAdmLinha& l) { l.XmlStatus = ""; }, docNFeNFCe, true, false, true, false, true},
        {"WhatsApp desligado", [](TMenuNfeAdmLinha&) {}, docNFeNFCe, false, false, false, false, false},
        // A CF-e's own XML is the sale; its XmlDest is the cancellation.
        {"CF-e vendido", [](TMenuNfeAdmLinha& l) { l.Modelo = "59"; l.XmlDest_Exist = "N"; }, docSAT, true, false, true, true, true},
        {"CF-e sem XML", [](TMenuNfeAdmLinha& l) { l.Modelo = "59"; l.Xml_Exist = "N"; }, docSAT, true, false, false, true, false},
        {"CF-e cancelado", [](TMenuNfeAdmLinha& l) { l.Modelo = "59"; }, docSAT, true, false, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TMenuNfeAdmLinha l = Linha(c.ajuste);
        EXPECT_EQ(MenuNfeAdm_IconeAtivo(c.tela, I::StatusHistorico, l, c.whatsapp), c.historico);
        EXPECT_EQ(MenuNfeAdm_IconeAtivo(c.tela, I::Descartar, l, c.whatsapp), c.descartar);
        EXPECT_EQ(MenuNfeAdm_IconeAtivo(c.tela, I::Imprimir, l, c.whatsapp), c.imprimir);
        EXPECT_EQ(MenuNfeAdm_IconeAtivo(c.tela, I::WhatsApp, l, c.whatsapp), c.zap);
    }
}

TEST(MenuNfeAdm_Regras, OperacoesPorEstadoDoDocumento)
{
    using O = TMenuNfeAdmOperacao;
    const TMenuNfeAdmLinha nfe = Linha([](TMenuNfeAdmLinha& l) { l.Modelo = "55"; });
    const TMenuNfeAdmLinha nfeOutraLoja = Linha([](TMenuNfeAdmLinha& l) { l.Modelo = "55"; l.Loja = "02"; });
    const TMenuNfeAdmLinha nfeCancelada = Linha([](TMenuNfeAdmLinha& l) { l.Modelo = "55"; l.Cancelado = "S"; });
    const TMenuNfeAdmLinha pendente = Linha([](TMenuNfeAdmLinha& l) { l.XmlDest_Exist = "N"; l.XmlNFAutorizada = false; });
    const TMenuNfeAdmLinha semAssinatura = Linha([](TMenuNfeAdmLinha& l) { l.XmlNFAutorizada = false; });
    const TMenuNfeAdmLinha cfeSemVenda = Linha([](TMenuNfeAdmLinha& l) { l.Modelo = "59"; l.Xml_Exist = "N"; });
    const struct {
        O operacao;
        const TMenuNfeAdmLinha& linha;
        TFrmMenuNfeAdm_Tela tela;
        bool roda;
    } casos[] = {
        {O::CartaCorrecao, nfe, docNFeNFCe, true},
        {O::CartaCorrecao, nfeOutraLoja, docNFeNFCe, false},
        {O::CartaCorrecao, nfeCancelada, docNFeNFCe, false},
        {O::CartaCorrecao, pendente, docNFeNFCe, false},
        {O::Resolver, pendente, docNFeNFCe, true},
        {O::Resolver, nfe, docNFeNFCe, false},
        {O::ApagarNaoAprovada, pendente, docNFeNFCe, true},
        {O::ApagarNaoAprovada, nfe, docNFeNFCe, false},
        {O::Descartar, pendente, docNFeNFCe, true},
        {O::RemoverXmlSemAssinatura, semAssinatura, docNFeNFCe, true},
        {O::RemoverXmlSemAssinatura, nfe, docNFeNFCe, false},
        {O::RemoverXmlSemAssinatura, pendente, docNFeNFCe, false},
        {O::DanfeEnviar, pendente, docNFeNFCe, false},
        {O::XmlExportar, pendente, docNFeNFCe, false},
        {O::XmlExportar, pendente, docSAT, true},
        {O::PdfExportar, cfeSemVenda, docSAT, false},
        {O::PdfExportar, nfe, docNFeNFCe, true},
        {O::ExtratoSat, nfe, docNFeNFCe, false},
        {O::ExtratoSat, cfeSemVenda, docSAT, true},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(i);
        const auto& c = casos[i];
        EXPECT_EQ(MenuNfeAdm_OperacaoNaLinha(c.operacao, c.tela, c.linha, "01", true), c.roda);
    }
}

TEST(MenuNfeAdm_Regras, LayoutTamanhoContagemEAnimacao)
{
    const TMenuNfeAdmLayout nfe = MenuNfeAdm_Layout(docNFeNFCe), sat = MenuNfeAdm_Layout(docSAT);
    EXPECT_EQ(nfe.Caption, "Funções administrativas para NFe");
    EXPECT_EQ(sat.Caption, "Funções administrativas para SAT");
    EXPECT_EQ(sat.Label4, "SAT de:");
    EXPECT_TRUE(nfe.NumInutilizados && nfe.RodapeNFeNFCE && nfe.NFeNFCe && !nfe.SAT);
    EXPECT_TRUE(sat.SAT && sat.PdfFrame && !sat.NumInutilizados && !sat.RodapeNFeNFCE && !sat.EmailFrame);
    EXPECT_EQ(sat.ColunasSemLargura, (Lista{"BtnNota01StatusHistorico", "BtnDescartar", "lkCartaDeCorrecao"}));
    EXPECT_EQ(nfe.ColunasSemLargura, Lista{"BtnImprimir"});

    EXPECT_EQ(MenuNfeAdm_QtRegistros(0), "");
    EXPECT_EQ(MenuNfeAdm_QtRegistros(1), "1 registro");
    EXPECT_EQ(MenuNfeAdm_QtRegistros(12), "12 registros");

    EXPECT_EQ(MenuNfeAdm_Largura(docNFeNFCe, 900, 4, 260, 2000), 1224);
    EXPECT_EQ(MenuNfeAdm_Largura(docNFeNFCe, 900, 4, 260, 1000), 1000);
    EXPECT_EQ(MenuNfeAdm_Largura(docSAT, 100, 4, 260, 1000), 1000);

    EXPECT_EQ(MenuNfeAdm_AlturasDoPainel(0, 12), (std::vector<int>{5, 10, 11, 12}));
    EXPECT_EQ(MenuNfeAdm_AlturasDoPainel(12, 0), (std::vector<int>{7, 2, 1, 0}));
    EXPECT_TRUE(MenuNfeAdm_AlturasDoPainel(3, 3).empty());
}

// Store 01, 14 March 2026 (the test clock): an NFC-e authorised with two status rows, one pending, one cancelled,
// an NF-e with a correction letter; a CF-e for the SAT mode.
class TelaNfeAdm : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        fidelidade::vWhatsAppAtivo = false;
        mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA, CNPJ) values ('01', 'CENTRO', 'S', "
                         "'11222333000181')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000010', 'JOÃO DA CONCEIÇÃO', 'D')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000011', 'MARIA', 'D')");
        Documento("B1", "65", "000010", "000201", "<ok><cStat>100</cStat></ok>", "", "10");
        Documento("B2", "65", "000011", "000202", "", "", "20");
        Documento("B3", "65", "000010", "000203", "<ok><cStat>100</cStat></ok>", "DESISTIU", "30");
        Documento("B4", "55", "000011", "000204", "<ok><cStat>100</cStat></ok>", "", "40");
        Documento("B5", "59", "000010", "000205", "", "", "50");
        for (const char* sql : {
                 "insert into NOTA01_STATUS (PEDIDO, NUMERO, MODELO, IDSTATUS, DESCRICAO) values "
                 "('B1', '000201', '65', 108, 'Paralisado')",
                 "insert into NOTA01_STATUS (PEDIDO, NUMERO, MODELO, IDSTATUS, DESCRICAO) values "
                 "('B1', '000201', '65', 204, 'Duplicidade')",
                 "insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, PEDIDO, NUMERO, NSEQ, JUSTIFICATIVA, XML) values "
                 "(1, 'CC', '01', '2026-03-13 10:00:00', 'B4', '000204', 1, 'ENDEREÇO', '<cce/>')"})
            mestre->Escrever(sql);
    }
    void TearDown() override
    {
        fidelidade::vWhatsAppAtivo = false;
        ComOsMestres::TearDown();
    }
    void Documento(const char* pedido, const char* modelo, const char* cliente, const char* numero,
                   const std::string& xmlDest, const char* motivo, const char* valor)
    {
        const auto t = [](const std::string& v) { return v.empty() ? std::string("null") : "'" + v + "'"; };
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, PEDIDOIMP, CODFORN) values ('") +
                         pedido + "', '1', '2026-03-13', '01', '" + modelo + "', '" + cliente + "')");
        mestre->Escrever(std::string("insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, HORA, XML, XMLDEST, "
                                     "XMLSTATUS, MOTIVO, VR_VENDA) values ('") +
                         pedido + "', '" + numero + "', '" + modelo + "', '2026-03-13', '10:00:00', '<enviado/>', " +
                         t(xmlDest) + ", " + t(xmlDest.empty() ? "" : "100 - Autorizado o uso da NF-e") + ", " +
                         t(motivo) + ", " + valor + ")");
    }
    // The screen opened in the mode; acao runs on it once shown, as the user would.
    void Abrir(TFrmMenuNfeAdm_Tela tela, std::function<void(TFrmMenuNfeAdm&)> acao)
    {
        ModalTeste::Registrar<TFrmMenuNfeAdm>([acao](TFrmMenuNfeAdm& f) {
            acao(f);
            f.ModalResult(mrCancel);
        });
        MenuNfeAdm_Abrir(nullptr, tela);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
    static Lista Pedidos(TDataSet& ds)
    {
        Lista r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("Pedido").AsString() + (ds.FieldByName("Checar").AsBoolean() ? "*" : ""));
        return r;
    }
    static bool Ir(TDataSet& ds, const char* pedido) { return ds.Locate("Pedido", TValor(std::string(pedido))); }
    ModalTeste::Escopo modal;
};

TEST_F(TelaNfeAdm, ModoNFePesquisaComOPadraoEMostraOsPaineisDoModo)
{
    Abrir(docNFeNFCe, [](TFrmMenuNfeAdm& f) {
        EXPECT_EQ(f.Caption(), "Funções administrativas para NFe");
        EXPECT_EQ(f.vTelaSel, docNFeNFCe);
        EXPECT_EQ(f.Label4->Caption(), "Nota Fiscal de:");
        EXPECT_EQ(f.RGLoja->ItemIndex(), 1);
        EXPECT_EQ(f.ComboLOJA->Text(), "01");
        EXPECT_EQ(f.Data1->Date(), EncodeDate(2026, 3, 11));
        EXPECT_EQ(f.Data2->Date(), EncodeDate(2026, 3, 14));
        // Nothing is searched before "Pesquisar"; the status bar comes with the rows.
        EXPECT_TRUE(f.CdsNota01.IsEmpty());
        EXPECT_FALSE(f.pnlSelMenuTela->Visible());
        EXPECT_TRUE(f.PnlNumInutilizados->Visible());
        EXPECT_FALSE(f.pnlSAT->Visible());
        ModalTeste::Clicar(*f.btnPesquisar);
        EXPECT_EQ(Pedidos(f.CdsNota01), (Lista{"B1", "B2", "B3", "B4"}));
        EXPECT_EQ(f.Lbl_QtRegistos->Caption(), "4 registros");
        EXPECT_TRUE(f.pnlFiltroNFeNFCeEnvio->Visible());
        EXPECT_TRUE(f.pnlSelMenuTela->Visible());
        EXPECT_FALSE(f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("BtnImprimir")]->Visible());
        EXPECT_EQ(f.edtSumVlLiquidoContigencia->Value(), Currency::DeDouble(20));
        EXPECT_EQ(f.edtSumVlLiquidoCancel->Value(), Currency::DeDouble(30));
        // The participant's name filters in memory, typed in upper case.
        f.edtFiltroParticNome->Text("CONCEIÇÃO");
        Word k = 'O';
        f.edtFiltroParticNomeKeyUp(f.edtFiltroParticNome, k, {});
        EXPECT_EQ(Pedidos(f.CdsNota01), (Lista{"B1", "B3"}));
        EXPECT_EQ(f.Lbl_QtRegistos->Caption(), "2 registros");
        f.edtFiltroParticNome->Text("@Ã");
        f.edtFiltroParticNomeKeyUp(f.edtFiltroParticNome, k, {});
        EXPECT_EQ(f.Lbl_QtRegistos->Caption(), "");
        // The letter's panel opens for the row that has one.
        f.edtFiltroParticNome->Text("");
        f.edtFiltroParticNomeKeyUp(f.edtFiltroParticNome, k, {});
        ASSERT_TRUE(Ir(f.CdsNota01, "B4"));
        EXPECT_TRUE(f.PnlCartaDeCorrecao->Visible());
        EXPECT_EQ(f.PnlCartaDeCorrecao->Height(), f.vPnlCartaDeCorrecaoHeight);
        EXPECT_EQ(f.CdsNota01Hist_CC.RecordCount(), 1);
        ASSERT_TRUE(Ir(f.CdsNota01, "B1"));
        EXPECT_FALSE(f.PnlCartaDeCorrecao->Visible());
    });
    // Closing ends the mode and the history form goes with the screen.
    EXPECT_EQ(FrmMenuNfeAdm_Nota01Status, nullptr);
}

TEST_F(TelaNfeAdm, LinhasPintadasNaCorDoEstado)
{
    Abrir(docNFeNFCe, [](TFrmMenuNfeAdm& f) {
        ModalTeste::Clicar(*f.btnPesquisar);
        TColumn* coluna = f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("Numero")];
        const struct {
            const char* pedido;
            TColor cor;
        } casos[] = {{"B1", clBlack}, {"B2", kCorNaoEnviada}, {"B3", kCorCancelada}, {"B4", kCorComCartaCorrecao}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.pedido);
            ASSERT_TRUE(Ir(f.CdsNota01, c.pedido));
            f.DBGrid1DrawColumnCell(f.DBGrid1, TRect{0, 0, 50, 18}, coluna->Index(), coluna, 0);
            EXPECT_EQ(f.DBGrid1->Canvas().Font().Color(), c.cor);
        }
    });
    Abrir(docSAT, [](TFrmMenuNfeAdm& f) {
        ModalTeste::Clicar(*f.btnPesquisar);
        TColumn* coluna = f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("Numero")];
        f.DBGrid1DrawColumnCell(f.DBGrid1, TRect{0, 0, 50, 18}, coluna->Index(), coluna, 0);
        // B5 is pending too, and SAT mode paints no state.
        EXPECT_EQ(f.DBGrid1->Canvas().Font().Color(), clBlack);
    });
}

TEST_F(TelaNfeAdm, ModoSATSemStatusNemInutilizadas)
{
    Abrir(docSAT, [](TFrmMenuNfeAdm& f) {
        EXPECT_EQ(f.Caption(), "Funções administrativas para SAT");
        EXPECT_EQ(f.Label4->Caption(), "SAT de:");
        ModalTeste::Clicar(*f.btnPesquisar);
        EXPECT_EQ(Pedidos(f.CdsNota01), Lista{"B5"});
        EXPECT_EQ(f.Lbl_QtRegistos->Caption(), "1 registro");
        EXPECT_FALSE(f.pnlFiltroNFeNFCeEnvio->Visible());
        EXPECT_FALSE(f.PnlNumInutilizados->Visible());
        EXPECT_FALSE(f.pnlRodapeNFeNFCE->Visible());
        EXPECT_TRUE(f.pnlSAT->Visible());
        for (const char* campo : {"BtnNota01StatusHistorico", "BtnDescartar", "lkCartaDeCorrecao"})
            EXPECT_FALSE(f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf(campo)]->Visible()) << campo;
        for (const char* campo : {"BtnImprimir", "BtnWhatsAppEnviar"})
            EXPECT_TRUE(f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf(campo)]->Visible()) << campo;
        EXPECT_TRUE(f.CdsNota01Hist_IN.IsEmpty());
    });
}

TEST_F(TelaNfeAdm, MarcarTodasDesmarcarUmaEDelecaoBloqueada)
{
    Abrir(docNFeNFCe, [](TFrmMenuNfeAdm& f) {
        ModalTeste::Clicar(*f.btnPesquisar);
        TMenuNfeAdmLista& l = f.Lista();
        f.cbMarcarTodas->Checked(true);
        EXPECT_EQ(Pedidos(f.CdsNota01), (Lista{"B1*", "B2*", "B3*", "B4*"}));
        EXPECT_EQ(l.vNota01ChecarCount, 4);
        EXPECT_EQ(l.vNota01NFeChecarCount, 1);
        // Unticking one row unticks the box only, the others stay ticked.
        ASSERT_TRUE(Ir(f.CdsNota01, "B2"));
        f.DBGrid1DblClick(f.DBGrid1);
        EXPECT_FALSE(f.cbMarcarTodas->Checked());
        EXPECT_EQ(Pedidos(f.CdsNota01), (Lista{"B1*", "B2", "B3*", "B4*"}));
        EXPECT_EQ(l.vNota01ChecarCount, 3);
        // Space ticks it again; "lk_Checar" shows it.
        ASSERT_TRUE(Ir(f.CdsNota01, "B2"));
        Char espaco = ' ';
        f.DBGrid1KeyPress(f.DBGrid1, espaco);
        EXPECT_EQ(f.CdsNota01.FieldByName("lk_Checar").AsString(), "X");
        // Unticking all through the box.
        f.cbMarcarTodas->Checked(true);
        f.cbMarcarTodas->Checked(false);
        EXPECT_EQ(Pedidos(f.CdsNota01), (Lista{"B1", "B2", "B3", "B4"}));
        EXPECT_EQ(l.vNota01ChecarCount, 0);
        // Ctrl+Del in any grid deletes nothing.
        for (TDBGrid* g : {f.DBGrid1, f.DBGrid2, f.DBGrid3}) {
            Word k = VK_DELETE;
            EXPECT_THROW(g->OnKeyDown(g, k, TShiftState{ssCtrl}), EAbort) << g->Name();
        }
        EXPECT_EQ(f.CdsNota01.RecordCount(), 4);
    });
}

TEST_F(TelaNfeAdm, HistoricoSoDeQuemTemStatusEResumoDoDia)
{
    Abrir(docNFeNFCe, [this](TFrmMenuNfeAdm& f) {
        ModalTeste::Clicar(*f.btnPesquisar);
        TColumn* historico = f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("BtnNota01StatusHistorico")];
        // B2 has no status rows: its (inactive) icon opens nothing.
        ASSERT_TRUE(Ir(f.CdsNota01, "B2"));
        f.DBGrid1CellClick(historico);
        EXPECT_TRUE(ModalTeste::Mostrados().size() == 1u);
        ASSERT_TRUE(Ir(f.CdsNota01, "B1"));
        ASSERT_EQ(f.CdsNota01.FieldByName("QtNota01Status").AsInteger(), 2);
        ASSERT_NE(FrmMenuNfeAdm_Nota01Status, nullptr) << ::testing::PrintToString(gravador.Textos());
        ModalTeste::Registrar<TFrmMenuNfeAdm_Nota01Status>([&](TFrmMenuNfeAdm_Nota01Status& h) {
            EXPECT_FALSE(f.DBGrid1->Enabled());
            EXPECT_EQ(h.cdsNota01Status.RecordCount(), 2);
            h.ModalResult(mrOk);
        });
        f.DBGrid1CellClick(historico);
        EXPECT_TRUE(f.DBGrid1->Enabled());
        ModalTeste::Registrar<TFrmMenuNfeAdm_NFCeResumoVendas>([](TFrmMenuNfeAdm_NFCeResumoVendas& r) {
            EXPECT_EQ(r.vRelatorio, relNFCe);
            r.ModalResult(mrCancel);
        });
        ModalTeste::Clicar(*f.BtnNFCeResumoDeVendas);
    });
    EXPECT_EQ(ModalTeste::Mostrados(), (Lista{"nfeadm::TFrmMenuNfeAdm", "nfeadm::TFrmMenuNfeAdm_Nota01Status",
                                              "nfeadm::TFrmMenuNfeAdm_NFCeResumoVendas"}));
}

TEST_F(TelaNfeAdm, UsuarioDoResumoPorOperadorPresoNaLojaDaEstacao)
{
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')");
    estado::sessao.V_OPERADOR = 5;
    Abrir(docNFeNFCe, [](TFrmMenuNfeAdm& f) {
        EXPECT_EQ(f.RGLoja->ItemIndex(), 1);
        EXPECT_FALSE(f.RGLoja->Enabled());
        EXPECT_FALSE(f.ComboLOJA->Enabled());
        EXPECT_EQ(f.ComboLOJA->Text(), "01");
    });
}

} // namespace uFrmMenuNfeAdm_teste
