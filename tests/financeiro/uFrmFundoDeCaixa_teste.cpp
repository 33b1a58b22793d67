#include "financeiro/uFrmFundoDeCaixa.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaForms.h"
#include "estado/EmpresaPerfil.h"
#include "financeiro/uFrmPesquisaDeFundoDeCaixa.h"
#include "fiscal/EcfDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace uFrmFundoDeCaixa_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

// Store 01 on 14/03/2026 at 09:05:07, user 5 "CAIXA" and user 6 "ANA"; a station with no fiscal printer and no
// receipt printer, no reserve rule.
class FundoDeCaixa : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_POSSUI_IF = "N";
        shell::vCfg_POSSUI_GAVETA = false;
        shell::vCfg_NFCe = shell::vCfg_SAT = false;
        shell::vCfg_NFePrint_Drive = 0;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        core::vDataComputador = EncodeDate(2026, 3, 15);
        shell::vNomeUsr = "CAIXA";
        shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = false;
        shell::vPar_Venda_HabilitarTelaSimplificada = false;
        estado::empresa.vEmpresaIni = "LOJ";
        fiscal::vFiscalGanchos.PafEcfHomologado = [] { return false; };
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'CAIXA', 'A')");
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (6, 'ANA', 'A')");
    }
    Linhas Linhas_(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    Linhas Fundos()
    {
        return Linhas_("select TIPO, DATA, DTA_FATU, CPF, LOJA, OPERADOR, VL_FATU, BRUTO, RETIRADAS, "
                       "coalesce(PEDIDOORIGEM, '-') from PEDI01 where TIPO = 'G' and DATA = '14.03.2026' order by "
                       "OPERADOR");
    }
    // A float row written as another station or the day closing would.
    void Fundo(const char* pedido, const char* data, const char* operador, double retiradas, bool fechado,
               const char* loja = "01")
    {
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, RETIRADAS, "
                                     "PEDIDOORIGEM, CPF) values ('") +
                         pedido + "', 'G', '" + data + "', '" + loja + "', '" + operador + "', 100, " +
                         std::to_string(retiradas) + ", " + (fechado ? "'Fechado'" : "null") + ", '08:00:00')");
    }
    TFundoDeCaixaRegras Regras() { return TFundoDeCaixaRegras(shell::DMMaster->IBServer); }
    // The float the preparation allows, of user 5 "CAIXA", with the amount.
    TFundoDeCaixa Novo(double valor)
    {
        TFundoDeCaixaPreparo p = Regras().FundoDeCaixa_PrepararNovo(nullptr);
        EXPECT_TRUE(p.Permitido);
        TFundoDeCaixa f = TFundoDeCaixaRegras::Novo(p);
        f.LkOperador = "CAIXA";
        f.VlFatu = Currency::DeDouble(valor);
        return f;
    }
    ModalTeste::Escopo modal;
};

TEST_F(FundoDeCaixa, RegraDeReservaDecideOValorTransportadoEOFechamento)
{
    const struct {
        const char* caso;
        const char* perfil;
        bool parametro, paf;
        bool anteriorFechado;  // yesterday's two rows closed (150 for user 5, 50 for user 6)
        bool hojeFechado;      // today's float of user 5 already closed
        bool permitido;
        double transportado;
        Linhas avisos;
    } casos[] = {
        {"parâmetro: só o do operador", "LOJ", true, false, true, false, true, 150, {}},
        {"KZQ: a loja toda", "KZQ", false, false, true, false, true, 200, {}},
        {"sem dia anterior fechado", "LOJ", true, false, false, false, true, 0,
         {"Não existe valor a ser transportado!"}},
        {"KZQ sem dia anterior fechado", "KZQ", false, false, false, false, true, 0,
         {"Não foi fechado o dia anterior!"}},
        {"PAF-ECF cala o aviso", "LOJ", true, true, false, false, true, 0, {}},
        {"hoje já reservado", "LOJ", true, false, true, true, false, 0,
         {"Não é possível alterar,\r\njá foi \"Reservado o Fundo de Caixa\" para o dia seguinte"}},
        {"KZQ hoje já fechado", "KZQ", false, false, true, true, false, 0, {"O dia já foi fechado!"}},
        {"sem regra de reserva", "LOJ", false, false, true, false, true, 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mestre->Escrever("delete from PEDI01");
        estado::empresa.vEmpresaIni = c.perfil;
        shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = c.parametro;
        const bool paf = c.paf;
        fiscal::vFiscalGanchos.PafEcfHomologado = [paf] { return paf; };
        Fundo("G0", "10.03.2026", "5", 999, true);  // an older day never counts
        Fundo("G1", "13.03.2026", "5", 150, c.anteriorFechado);
        Fundo("G2", "13.03.2026", "6", 50, c.anteriorFechado);
        Fundo("G3", "13.03.2026", "7", 30, true, "02");  // another store
        if (c.hojeFechado)
            Fundo("G4", "14.03.2026", "5", 0, true);
        const TFundoDeCaixaPreparo p = Regras().FundoDeCaixa_PrepararNovo(nullptr);
        Linhas avisos;
        for (const auto& a : p.Avisos)
            avisos.push_back(a.Texto);
        EXPECT_EQ(avisos, c.avisos);
        EXPECT_EQ(p.Permitido, c.permitido);
        if (!p.Permitido)
            continue;
        const TFundoDeCaixa f = TFundoDeCaixaRegras::Novo(p);
        EXPECT_EQ(f.VlFatu, Currency::DeDouble(c.transportado));
        EXPECT_EQ(f.Bruto, Currency::DeDouble(c.transportado));
    }
}

TEST_F(FundoDeCaixa, FundoExistenteNaoSeRepeteENoKZQALojaTemUmSo)
{
    Fundo("G6", "14.03.2026", "6", 0, false);
    // Another operator's float does not stop user 5.
    TFundoDeCaixaPreparo p = Regras().FundoDeCaixa_PrepararNovo(nullptr);
    EXPECT_TRUE(p.Permitido);
    EXPECT_EQ(p.Operador, "5");
    // For KZQ the store's float of the day is the one.
    estado::empresa.vEmpresaIni = "KZQ";
    p = Regras().FundoDeCaixa_PrepararNovo(nullptr);
    EXPECT_FALSE(p.Permitido);
    EXPECT_EQ(p.Existente, "G6");
    EXPECT_EQ(p.Operador, "6");
    // Another day's or store's float is no float of today.
    mestre->Escrever("update PEDI01 set LOJA = '02'");
    EXPECT_TRUE(Regras().FundoDeCaixa_PrepararNovo(nullptr).Permitido);
}

TEST_F(FundoDeCaixa, GravaALinhaComAHoraEmTextoENumeroDoDia)
{
    relogio.Avancar(EncodeTime(11, 58, 56));  // 21:04:03
    TFundoDeCaixa f = Novo(0);
    EXPECT_EQ(f.Cpf, "21:04:03");
    std::string msg;
    ASSERT_EQ(Regras().Gravar(nullptr, f, msg), TFundoDeCaixaGravacao::Gravado);
    EXPECT_FALSE(f.Pedido.empty());
    EXPECT_EQ(Fundos(), Linhas{"G|14/03/2026|15/03/2026|21:04:03|01|5|0|0|0|-"});
    TFundoDeCaixa lido;
    ASSERT_TRUE(Regras().Carregar(f.Pedido, lido));
    EXPECT_EQ(lido.Cpf, "21:04:03");
    EXPECT_EQ(lido.LkOperador, "CAIXA");
    // A float of zero registers nothing and offers no reprint.
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(FundoDeCaixa, OutraEstacaoGravouPrimeiroOFundoDoMesmoDia)
{
    TFundoDeCaixa f = Novo(100);
    // Between the preparation and the save another station saved the same float.
    Fundo("OUTRA", "14.03.2026", "5", 0, false);
    std::string msg;
    EXPECT_EQ(Regras().Gravar(nullptr, f, msg), TFundoDeCaixaGravacao::JaCadastrado);
    EXPECT_TRUE(f.Pedido.empty());
    EXPECT_EQ(Linhas_("select PEDIDO from PEDI01 where TIPO = 'G'"), Linhas{"OUTRA"});
    EXPECT_TRUE(gravador.Caixas().empty());
}

// The three kinds of station: the supply goes to the fiscal printer, to a receipt, or nowhere.
class FundoDeCaixaComEcf : public FundoDeCaixa {
protected:
    void SetUp() override
    {
        FundoDeCaixa::SetUp();
        shell::vCfg_POSSUI_IF = "S";
        estacao.TabelasCarregar();
        fiscal::NR_LAUDO = fiscal::cPafEcf_NrLaudo;
        fiscal::MODELO_ECF = fiscal::NUMSERIE_ECF = fiscal::GT_ECF = "";
        dm.reset(NovoForm<fiscal::TDmEcf>(nullptr));
        fiscal::DmEcf = dm.get();
        fiscal::vEcf_Codigo = 1;
    }
    void TearDown() override
    {
        fiscal::DmEcf = nullptr;
        dm.reset();
        FundoDeCaixa::TearDown();
    }
    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    std::unique_ptr<fiscal::TDmEcf> dm;
};

TEST_F(FundoDeCaixaComEcf, SuprimentoNaImpressoraFiscalERegistroDoPafEcf)
{
    fiscal::vFiscalGanchos.PafEcfHomologado = [] { return true; };
    shell::vPar_Venda_HabilitarTelaSimplificada = true;
    TFundoDeCaixa f = Novo(100);
    std::string msg;
    ASSERT_EQ(Regras().Gravar(nullptr, f, msg), TFundoDeCaixaGravacao::Gravado) << msg;
    EXPECT_EQ(EcfVezes(ecf, "LeituraX"), 1);
    ASSERT_EQ(EcfVezes(ecf, "Suprimento"), 1);
    EXPECT_EQ(EcfArgumentos(ecf, "Suprimento")[0][0], "100,00");
    EXPECT_EQ(Linhas_("select PEDIDO, CODIGO_ECF, CCF, VALORTOTAL, DENOMINACAO from AC_ECF_PEDI01"),
              Linhas{f.Pedido + "|1|      |100|CN"});
    EXPECT_EQ(Fundos().size(), 1u);
}

TEST_F(FundoDeCaixaComEcf, FalhaDoSuprimentoGuardaALinhaEONovoGravarRepete)
{
    ecf.Falhar("Suprimento", "Erro retornado pela impressora: Tampa aberta", 1);
    TFundoDeCaixa f = Novo(80);
    std::string msg;
    EXPECT_EQ(Regras().Gravar(nullptr, f, msg), TFundoDeCaixaGravacao::FalhaFiscal);
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_NE(gravador.Ultima().texto.find("A operação não foi registrado no ECF!"), std::string::npos);
    const std::string pedido = f.Pedido;
    ASSERT_FALSE(pedido.empty());
    EXPECT_EQ(Fundos(), Linhas{"G|14/03/2026|15/03/2026|09:05:07|01|5|80|0|0|-"});
    // The retried save updates the same row and registers the supply this time.
    f.VlFatu = Currency::DeDouble(90);
    EXPECT_EQ(Regras().Gravar(nullptr, f, msg), TFundoDeCaixaGravacao::Gravado);
    EXPECT_EQ(f.Pedido, pedido);
    EXPECT_EQ(Fundos(), Linhas{"G|14/03/2026|15/03/2026|09:05:07|01|5|90|0|0|-"});
    EXPECT_EQ(EcfVezes(ecf, "Suprimento"), 2);
}

TEST_F(FundoDeCaixaComEcf, LeituraXRecusadaParaAntesDoSuprimento)
{
    shell::vPar_Venda_HabilitarTelaSimplificada = true;
    ecf.Falhar("LeituraX", "Erro retornado pela impressora: Sem papel", 1);
    TFundoDeCaixa f = Novo(10);
    std::string msg;
    EXPECT_EQ(Regras().Gravar(nullptr, f, msg), TFundoDeCaixaGravacao::FalhaFiscal);
    EXPECT_NE(msg.find("\r\n\r\nA operação não foi registrado no ECF!"), std::string::npos);
    EXPECT_EQ(EcfVezes(ecf, "Suprimento"), 0);
    EXPECT_EQ(Fundos().size(), 1u);
}

TEST_F(FundoDeCaixa, ComprovanteDeSuprimentoNaEstacaoNFCe)
{
    shell::vCfg_NFCe = true;
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFCePrint_Windows = "";
    shell::vCfg_POSSUI_GAVETA = true;
    TImpressoraReciboEmuladorEscopo recibo;
    gravador.Responder(core::tmbSim);  // "Foi impresso comprovante"
    TFundoDeCaixa f = Novo(100);
    // The drawer opened by the preparation.
    EXPECT_EQ(recibo->Gavetas(), 1);
    std::string msg;
    ASSERT_EQ(Regras().Gravar(nullptr, f, msg), TFundoDeCaixaGravacao::Gravado);
    ASSERT_EQ(recibo->Trabalhos().size(), 1u);
    std::string texto;
    for (const auto& l : recibo->Trabalhos()[0])
        texto += l + "\n";
    for (const char* parte : {"Suprimento realizado pelo", "CAIXA", "14/03/2026", " as 09:05", "100,00", "Dinheiro"})
        EXPECT_NE(texto.find(parte), std::string::npos) << parte;
    EXPECT_EQ(gravador.Textos(), Linhas{"Foi impresso comprovante"});
    // Nothing of the fiscal printer's register on a receipt station.
    EXPECT_TRUE(Linhas_("select PEDIDO from AC_ECF_PEDI01").empty());
    // The reprint prints the same receipt again.
    gravador.Responder(core::tmbSim);
    TFundoDeCaixa lido;
    ASSERT_TRUE(Regras().Carregar(f.Pedido, lido));
    EXPECT_TRUE(TFundoDeCaixaRegras::Reimprimir(nullptr, lido));
    ASSERT_EQ(recibo->Trabalhos().size(), 2u);
    // The same receipt but for the printing time in its header.
    const auto corpo = [&](size_t i) {
        std::string t;
        for (const auto& l : recibo->Trabalhos()[i])
            t += l;
        return t.substr(t.find("Suprimento realizado"));
    };
    EXPECT_EQ(corpo(0), corpo(1));
}

// Where boxes only go to the log nobody answers the receipt question: one receipt, the float saved.
TEST_F(FundoDeCaixa, ComprovanteDeSuprimentoComCaixasNoLogSaiUmaVez)
{
    shell::vCfg_NFCe = true;
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFCePrint_Windows = "";
    TImpressoraReciboEmuladorEscopo recibo;
    Linhas log;
    core::Mensagens_DestinoLog([&](const std::string& tipo, const std::string& texto) { log.push_back(tipo + ": " + texto); });
    struct Dialogo {
        ~Dialogo() { core::Mensagens_DestinoLog(nullptr); }
    } dialogo;
    TFundoDeCaixa f = Novo(100);
    std::string msg;
    ASSERT_EQ(Regras().Gravar(nullptr, f, msg), TFundoDeCaixaGravacao::Gravado) << msg;
    EXPECT_EQ(recibo->Trabalhos().size(), 1u);
    EXPECT_EQ(log, Linhas{"Confirmação: Foi impresso comprovante"});
    EXPECT_EQ(Fundos().size(), 1u);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(FundoDeCaixa, GavetaDoReciboAbreEmTodoDesfecho)
{
    shell::vCfg_NFCe = true;
    shell::vCfg_NFePrint_Drive = 3;
    shell::vCfg_NFCePrint_Windows = "";
    shell::vCfg_POSSUI_GAVETA = true;
    shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = true;
    TImpressoraReciboEmuladorEscopo recibo;
    const struct {
        const char* caso;
        const char* linha;  // today's row of user 5 before, if any
    } casos[] = {
        {"permitido", nullptr},
        {"já cadastrado", "null"},
        {"dia fechado", "'Fechado'"},
    };
    int gavetas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mestre->Escrever("delete from PEDI01");
        if (c.linha)
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, PEDIDOORIGEM) values "
                                         "('G5', 'G', '14.03.2026', '01', '5', ") +
                             c.linha + ")");
        Regras().FundoDeCaixa_PrepararNovo(nullptr);
        EXPECT_EQ(recibo->Gavetas(), ++gavetas);
    }
}

TEST_F(FundoDeCaixa, PesquisaIgualdadeNoTextoInteiroEPrefixoNoCurto)
{
    // A name of the column's whole width with a letter of two bytes.
    mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (7, 'MARIA JOSÉ DAS DORES DE OLIVEIRA LI', 'A')");
    Fundo("1600000001", "14.03.2026", "5", 0, false);
    Fundo("1600000003", "12.03.2026", "7", 0, false);
    Fundo("1600000004", "01.01.2026", "5", 0, false);  // before the start date
    Fundo("1600000005", "14.03.2026", "6", 0, false, "02");
    const struct {
        const char* caso;
        int chave;
        const char* texto;
        bool soLoja;
        Linhas pedidos;
    } casos[] = {
        {"prefixo do número", 0, "16", false, {"1600000001", "1600000005", "1600000003"}},
        {"número inteiro é igualdade", 0, "1600000001", false, {"1600000001"}},
        {"número inteiro com curinga não é padrão", 0, "160000000_", false, {}},
        {"nome curto é prefixo", 1, "AN", false, {"1600000005"}},
        {"nome cortado na largura", 1, "MARIA JOSÉ DAS DORES DE OLIVEIRA LIMA E SOUZA", false, {"1600000003"}},
        {"só a loja", 0, "", true, {"1600000001", "1600000003"}},
        {"texto com aspas", 1, "O'BRIEN", false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFundoDeCaixaFiltro filtro;
        filtro.Chave = c.chave;
        filtro.Texto = c.texto;
        filtro.Inicio = EncodeDate(2026, 2, 1);
        if (c.soLoja)
            filtro.Loja = "01";
        std::vector<TFundoDeCaixaLinha> linhas;
        ASSERT_TRUE(Regras().Pesquisar(filtro, linhas));
        Linhas pedidos;
        for (const auto& l : linhas)
            pedidos.push_back(l.Pedido);
        EXPECT_EQ(pedidos, c.pedidos);
    }
}

TEST_F(FundoDeCaixa, TelaNovoValorEnterGravaEVoltaANavegar)
{
    ModalTeste::Registrar<TfrmFundoDeCaixa>([&](TfrmFundoDeCaixa& f) {
        EXPECT_TRUE(f.TbNovo->Visible());
        EXPECT_FALSE(f.TbGravar->Visible());
        EXPECT_FALSE(f.TbImprimir->Visible());
        EXPECT_TRUE(f.edtVlFatu->ReadOnly());
        ModalTeste::Clicar(*f.TbNovo);
        EXPECT_TRUE(f.TbGravar->Visible());
        EXPECT_FALSE(f.TbNovo->Visible());
        EXPECT_EQ(f.edtLkOperador->Text(), "CAIXA");
        EXPECT_EQ(f.edtData->Text(), "14/03/2026");
        EXPECT_EQ(f.ActiveControl(), f.edtVlFatu);
        // Esc cancels the entry, nothing written.
        f.edtVlFatu->PressionarTecla(VK_ESCAPE);
        EXPECT_TRUE(f.TbNovo->Visible());
        EXPECT_TRUE(Fundos().empty());
        ModalTeste::Clicar(*f.TbNovo);
        EXPECT_EQ(f.ActiveControl(), f.edtVlFatu);
        // A negative float is refused with its message and stays in entry to be typed again.
        f.edtVlFatu->Value(Currency::DeDouble(-50));
        f.edtVlFatu->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_EQ(gravador.Textos(), Linhas{kFundoDeCaixaNegativo});
        EXPECT_TRUE(f.TbGravar->Visible());
        EXPECT_EQ(f.ActiveControl(), f.edtVlFatu);
        EXPECT_TRUE(Fundos().empty());
        gravador.Esquecer();
        f.edtVlFatu->Value(Currency::DeDouble(100));
        f.edtVlFatu->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_TRUE(f.TbNovo->Visible());
        EXPECT_TRUE(f.TbImprimir->Visible());
        EXPECT_FALSE(f.edtPedido->Text().empty());
        // A second "&Novo" shows the float of the day instead.
        ModalTeste::Clicar(*f.TbNovo);
        EXPECT_EQ(gravador.Textos(), Linhas{kFundoDeCaixaJaCadastrado});
        EXPECT_FALSE(f.TbGravar->Visible());
        f.ModalResult(mrOk);
    });
    core::Form_MostrarModalELiberar(frmFundoDeCaixa, nullptr, core::TModalComo::Proprio);
    EXPECT_EQ(frmFundoDeCaixa, nullptr);
    EXPECT_EQ(Fundos(), Linhas{"G|14/03/2026|15/03/2026|09:05:07|01|5|100|0|0|-"});
}

TEST_F(FundoDeCaixa, PesquisaDaTelaRecusaDataFuturaECarregaOEscolhido)
{
    Fundo("1600000001", "14.03.2026", "5", 0, false);
    ModalTeste::Registrar<TfrmFundoDeCaixa>([&](TfrmFundoDeCaixa& f) {
        ModalTeste::Registrar<TfrmPesquisaDeFundoDeCaixa>([&](TfrmPesquisaDeFundoDeCaixa& p) {
            EXPECT_EQ(p.Data1->Date(), EncodeDate(2026, 2, 1));
            EXPECT_EQ(p.cbxOpcoes->Text(), "Nome operador");
            p.Data1->Date(EncodeDate(2026, 3, 15));
            p.edPesquisa->Text("CAI");
            ModalTeste::Clicar(*p.btnPesquisar);
            EXPECT_EQ(gravador.Textos(), Linhas{"Não é possível filtrar \"Fundo de Caixa\" de datas futuras!"});
            EXPECT_EQ(p.ActiveControl(), p.Data1);
            p.Data1->Date(EncodeDate(2026, 3, 1));
            ModalTeste::Clicar(*p.btnPesquisar);
            EXPECT_EQ(p.cdsFundoDeCaixa.RecordCount(), 1);
            p.ModalResult(mrOk);
        });
        ModalTeste::Clicar(*f.TbPesquisar);
        EXPECT_EQ(f.edtPedido->Text(), "1600000001");
        EXPECT_TRUE(f.TbImprimir->Visible());
        f.ModalResult(mrOk);
    });
    core::Form_MostrarModalELiberar(frmFundoDeCaixa, nullptr, core::TModalComo::Proprio);
}

} // namespace uFrmFundoDeCaixa_teste
