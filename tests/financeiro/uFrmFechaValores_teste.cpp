#include "financeiro/uFrmFechaValores.h"
#include "FechaValoresDeTeste.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "financeiro/uRelatFechaValores.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/DBCtrls.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"

namespace uFrmFechaValores_teste {

using namespace fecha_valores_teste;

bool Contem(const std::vector<std::string>& linhas, const std::string& parte)
{
    for (const std::string& l : linhas)
        if (l.find(parte) != std::string::npos)
            return true;
    return false;
}

// A closing as the report gets it: cash with float, reserve, freight, withdrawals and supplies; a card; a
// document with nothing at all, which the receipt leaves out.
TRelatFechaValoresDados Dados()
{
    std::vector<TFechaValoresLinha> grade(3);
    grade[0].CODG_FORMA = "01";
    grade[0].DOCUMENTO = "DINHEIRO";
    grade[0].lkTipo_Doc_Tp_Doc = 1;
    grade[0].VlrDigCaixa = R(70);
    grade[0].VlrDiaValor = R(100);
    grade[0].VlrDiaFundoDeCaixa = R(50);
    grade[0].VlrDiaFundoDeCaixaTransp = R(20);
    grade[0].VlrDiaSangria = R(15);
    grade[0].VlrDiaSuprimento = R(5);
    grade[0].VlrDiaFrete = R(10);
    grade[0].VlrDiaDespesas = R(8);
    grade[1].CODG_FORMA = "03";
    grade[1].DOCUMENTO = "CARTAO TEF";
    grade[1].lkTipo_Doc_Tp_Doc = 4;
    grade[1].VlrDiaValor = R(50);
    grade[2].CODG_FORMA = "09";
    grade[2].DOCUMENTO = "SEM MOVIMENTO";
    std::string msg;
    for (auto& l : grade)
        FechaValores_Calcular(l, msg);
    TRelatFechaValoresDados d;
    d.DiaTexto = "14/03/2026";
    d.Data = EncodeDate(2026, 3, 14);
    d.Loja = "01";
    d.Caixa = "CAIXA";
    d.FechadoPor = "Fechado em 14/03/2026 17:05 por CAIXA";
    d.vVendasCanceladasQt = 1;
    d.vVendasDesconto = R(6);
    d.Linhas = RelatFechaValores_Linhas(grade);
    return d;
}

TEST_F(FechaValores, ComprovanteResumidoPelasLargurasDaImpressora)
{
    const TRelatFechaValoresDados d = Dados();
    EXPECT_EQ(d.Linhas[0].VlrVenda, R(120));  // 50 + 100 + 5 - (15 + 20)
    const struct {
        const char* caso;
        TRelatFechaValoresLarguras larguras;
        Linhas presentes, ausentes;
    } casos[] = {
        {"ESC/POS de 48 colunas, condensado 57", {48, 57, 48, false, false},
         {"Relatório para ", "Dia : 14/03/2026", "DINHEIRO                  70,00       112,00       -42,00", "Dig. Caixa", "Valor dia",
          "(+)Fundo de", "Outras desp.", "(+)Suprimento", "(-)Despesas", "Qt.Vnd.Cancel", "Assinatura",
          "Fechado em 14/03/2026 17:05 por CAIXA", "<c>"},
         {"SEM MOVIMENTO", "(+)Frete/Outras desp.", "D.Caixa"}},
        {"condensado de 62", {48, 64, 31, false, false},
         {"Relatório p/ batimento ", "(+)Frete/Outras desp.", "(-)Reserva p/amanhã"}, {}},
        {"impressora do sistema", {40, 51, 20, true, false},
         {"Rel.p/batimento de caixa", "D.Caixa", "Vl.dia", "Dif.", "Out. desp."}, {"<c>", "Dig. Caixa"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        shell::vCfg_NFePrint_Drive = c.larguras.Windows ? 0 : 3;
        const std::vector<std::string> linhas = RelatFechaValores_Compacto(nullptr, d, c.larguras);
        std::string todas;
        for (const auto& l : linhas)
            todas += l + "\n";
        for (const auto& p : c.presentes)
            EXPECT_TRUE(Contem(linhas, p)) << p << "\n" << todas;
        for (const auto& p : c.ausentes)
            EXPECT_FALSE(Contem(linhas, p)) << p;
    }
    // Nothing but counted amounts: no summary blocks, still the counters.
    TRelatFechaValoresDados so = d;
    for (auto& l : so.Linhas)
        l.FundoDeCaixa = l.FundoDeCaixaTransp = l.VlrDiaSangria = l.VlrDiaSuprimento = l.Frete = l.Despesas = Currency();
    const auto linhas = RelatFechaValores_Compacto(nullptr, so, {48, 57, 48, false, false});
    EXPECT_FALSE(Contem(linhas, "(+)Fundo de"));
    EXPECT_FALSE(Contem(linhas, "(+)Suprimento"));
    EXPECT_TRUE(Contem(linhas, "Qt.Vnd.Cancel"));
}

TEST_F(FechaValores, ComprovanteNaImpressoraDeRecibosPerguntaSeSaiu)
{
    TImpressoraReciboEmuladorEscopo impressora;
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFePrint_DevicePorta = "TCP:127.0.0.1:9";
    shell::vCfg_POSSUI_IF = "N";
    std::unique_ptr<TRelatFechaValores> r(NovoForm<TRelatFechaValores>(nullptr));
    r->Preencher(Dados());
    gravador.Responder(core::tmbNao).Responder(core::tmbSim);
    ASSERT_TRUE(r->RelImpCompacto(nullptr));
    EXPECT_EQ(impressora->Trabalhos().size(), 2u);  // printed again after "no"
    EXPECT_EQ(gravador.Textos(), (Linhas{"Foi impresso comprovante?", "Foi impresso comprovante?"}));
    std::string texto;
    for (const std::string& b : impressora->Trabalhos()[0])
        texto += b;
    EXPECT_NE(texto.find("Referente ao caixa:CAIXA"), std::string::npos) << texto;
    // Switched off, or another mode: nothing printed.
    shell::vPar_FechamentoCaixaPorValoresCaixa_NaoImprimirResumido = true;
    EXPECT_TRUE(r->RelImpCompacto(nullptr));
    shell::vPar_FechamentoCaixaPorValoresCaixa_NaoImprimirResumido = false;
    r->vAcessoCaixa = false;
    EXPECT_TRUE(r->RelImpCompacto(nullptr));
    EXPECT_EQ(impressora->Trabalhos().size(), 2u);
    // Boxes only logged: out once, and the unanswered question ends the loop.
    r->vAcessoCaixa = true;
    Linhas log;
    core::Mensagens_DestinoLog([&](const std::string&, const std::string& texto) { log.push_back(texto); });
    const bool impresso = r->RelImpCompacto(nullptr);
    core::Mensagens_DestinoLog(nullptr);
    EXPECT_TRUE(impresso);
    EXPECT_EQ(impressora->Trabalhos().size(), 3u);
    EXPECT_EQ(log, Linhas{"Foi impresso comprovante?"});
}

// The screen as the menu opens it, the cashier's day typed, saved and printed.
class TelaFechaValores : public FechaValores {
protected:
    void Abrir(std::function<void(TFrmFechaValores&)> acao)
    {
        bool aberta = false;
        ModalTeste::Registrar<TFrmFechaValores>([acao, &aberta](TFrmFechaValores& f) {
            aberta = true;
            acao(f);
            if (f.Visible())
                f.ModalResult(mrCancel);
        });
        core::Form_MostrarModalELiberar<TFrmFechaValores>(FrmFechaValores, nullptr,
                                                          core::TModalComo::SobreChamadorSombra,
                                                          [](TFrmFechaValores& f) {
                                                              f.vAcessoCaixa = true;
                                                              return true;
                                                          });
        EXPECT_TRUE(aberta);
        EXPECT_EQ(FrmFechaValores, nullptr);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
    void Autorizar(const char* usuario)
    {
        ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
            [usuario](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) {
                s.V_Usuario = usuario;
                s.V_GERENTE = true;
                s.ModalResult(mrOk);
            });
    }
    static void Contar(TFrmFechaValores& f, const std::string& codigo, double valor)
    {
        for (f.DgValores.First(); !f.DgValores.Eof(); f.DgValores.Next())
            if (f.DgValores.FieldByName("CODG_FORMA").AsString() == codigo) {
                f.DgValores.Edit();
                f.DgValores.FieldByName("VlrDigCaixa").AsCurrency(R(valor));
                f.DgValores.Post();
                return;
            }
        ADD_FAILURE() << codigo;
    }
    void SetUp() override
    {
        FechaValores::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_NFePrint_Drive = 0;
        shell::vPar_FrmFechaValores_PedirSenhaDoGerente = false;
        shell::vPar_FrmFechaValores_OcutarValores = false;
        // A cashier with only a float of zero is not listed.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU) values "
                         "('G6', 'G', '14.03.2026', '01', '7', 0)");
    }
};

TEST_F(TelaFechaValores, ContaAsCegasGravaEImprime)
{
    const std::string pdf = Temporaria() + "/fechamento.pdf";
    Abrir([&](TFrmFechaValores& f) {
        EXPECT_EQ(f.Caption(), "Fechamento Caixa - Valores e Data - Caixa");
        ASSERT_EQ(f.Operadores().size(), 2u);  // ANA (6) and CAIXA (5), by name
        EXPECT_EQ(f.Operadores()[0].Nome, "ANA");
        EXPECT_FALSE(f.pnlGrid->Visible());
        // No cashier chosen.
        ModalTeste::Clicar(*f.btnAcesso);
        EXPECT_EQ(gravador.Ultima().texto, "Informe o usuário.");
        EXPECT_FALSE(f.Exibindo());
        f.DBLookupComboBox1->ItemIndex(1);
        ModalTeste::Clicar(*f.btnAcesso);
        ASSERT_TRUE(f.Exibindo());
        EXPECT_TRUE(f.pnlGrid->Visible());
        EXPECT_EQ(f.DgValores.RecordCount(), 4);
        // Counted blind: only the document and the count.
        EXPECT_TRUE(core::DBGrid_ColunaVisivel(f.DBGrid1, "VlrDigCaixa"));
        for (const char* c : {"VlrDiaLiquido", "VlrDifCaixa", "VlrDiaValor", "VlrDiaFundoDeCaixa"})
            EXPECT_FALSE(core::DBGrid_ColunaVisivel(f.DBGrid1, c)) << c;
        EXPECT_TRUE(f.Btn_Gravar->Visible());
        EXPECT_FALSE(f.BtnImprimir->Visible());
        EXPECT_TRUE(f.LblObs->Visible());
        EXPECT_TRUE(f.edtVlrDeposito->Visible());
        // A negative count is refused at the row.
        f.DgValores.First();
        f.DgValores.Edit();
        f.DgValores.FieldByName("VlrDigCaixa").AsCurrency(R(-1));
        EXPECT_THROW(f.DgValores.Post(), EAbort);
        EXPECT_EQ(gravador.Ultima().texto, "Não é possível entrar com um documento negativo");
        f.DgValores.Cancel();
        Contar(f, "01", 70);
        Contar(f, "02", 20);
        EXPECT_EQ(f.edtSomaVlrDigCaixa->Text(), "90,00");
        Autorizar("5");
        ModalTeste::Clicar(*f.Btn_Gravar);
        // Typed: read-only, the expected figures and the print shown.
        EXPECT_TRUE(f.vDigitadoCaixa);
        EXPECT_FALSE(f.Btn_Gravar->Visible());
        EXPECT_TRUE(f.BtnImprimir->Visible());
        EXPECT_TRUE(f.BtnNovaConsulta->Visible());
        EXPECT_TRUE(core::DBGrid_ColunaVisivel(f.DBGrid1, "VlrDiaLiquido"));
        EXPECT_TRUE(f.DBGrid1->ReadOnly());
        ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& p) {
            RelatFechaValores->QRCompositeFechaValores->ExportToPDF(pdf);
            p.btnFechar->Click();
        });
        ModalTeste::Clicar(*f.BtnImprimir);
        EXPECT_NEAR(RelatFechaValores->QuickRep1->Page().Width, 215.9, 0.01);
        // Accessed again: the message of a finalised closing.
        ModalTeste::Clicar(*f.BtnNovaConsulta);
        EXPECT_FALSE(f.Exibindo());
        f.DBLookupComboBox1->ItemIndex(1);
        ModalTeste::Clicar(*f.btnAcesso);
        EXPECT_EQ(f.LblMsg->Caption(), "Esse caixa já foi finalizado, não é possível digitá-lo novamente!");
        EXPECT_FALSE(f.Btn_Gravar->Visible());
    });
    EXPECT_EQ(Cheq01(), (Linhas{"01|DINHEIRO|CAIXA|70|C|5", "02|CHEQUE|CAIXA|20|C|5"}));
    const LeitorPdf leitor(pdf);
    ASSERT_TRUE(leitor.Valido());
    const std::string texto = leitor.Texto();
    for (const char* esperado : {"Relatório para batimento de caixa - Dia : 14/03/2026", "LOJA : 01",
                                 "REFERENTE AO CAIXA :CAIXA", "DINHEIRO", "TOTAIS:", "Assinatura do CAIXA",
                                 "Fechado em 14/03/2026"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

TEST_F(TelaFechaValores, OcultarValoresEGerenteNaEntrada)
{
    shell::vPar_FrmFechaValores_OcutarValores = true;
    shell::vPar_FrmFechaValores_PedirSenhaDoGerente = true;
    mestre->Escrever("insert into CHEQ01 (DATA, LOJA, VENDEDOR, TIPO, VL_PAGO, PAGOU) values "
                     "('14.03.2026', '01', '5', '01', 66, 'C')");
    Abrir([&](TFrmFechaValores& f) {
        f.DBLookupComboBox1->ItemIndex(1);
        // A user who is no manager.
        ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
            [](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) {
                s.V_Usuario = "6";
                s.V_GERENTE = false;
                s.ModalResult(mrOk);
            });
        ModalTeste::Clicar(*f.btnAcesso);
        EXPECT_EQ(gravador.Ultima().texto, "É necessário que um gerente autorize o fechamento!");
        EXPECT_FALSE(f.Exibindo());
        EXPECT_TRUE(f.btnAcesso->Visible());
        Autorizar("7");
        ModalTeste::Clicar(*f.btnAcesso);
        ASSERT_TRUE(f.Exibindo());
        EXPECT_TRUE(f.vDigitadoCaixa);
        EXPECT_FALSE(core::DBGrid_ColunaVisivel(f.DBGrid1, "VlrDiaLiquido"));
        EXPECT_FALSE(f.BtnImprimir->Visible());
    });
}

TEST_F(TelaFechaValores, LojaFixaPeloDireitoEPerfilGQXSemAviso)
{
    estado::empresa.vEmpresaIni = "GQX";
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')");
    mestre->Escrever("insert into CHEQ01 (DATA, LOJA, VENDEDOR, TIPO, VL_PAGO, PAGOU) values "
                     "('14.03.2026', '01', '5', '01', 66, 'C')");
    Abrir([&](TFrmFechaValores& f) {
        EXPECT_FALSE(f.ComboLOJA->Enabled());
        EXPECT_FALSE(f.lbLoja->Enabled());
        EXPECT_EQ(f.ComboLOJA->Text(), "01");
        f.DBLookupComboBox1->ItemIndex(1);
        ModalTeste::Clicar(*f.btnAcesso);
        ASSERT_TRUE(f.Exibindo());
        EXPECT_EQ(f.LblMsg->Caption(), "");
        EXPECT_TRUE(f.DBGrid1->ReadOnly());
        EXPECT_TRUE(f.BtnImprimir->Visible());
        EXPECT_FALSE(f.ComboLOJA->Enabled());
    });
}

} // namespace uFrmFechaValores_teste
