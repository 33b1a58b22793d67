#include "fiscal/uDmEcf.h"
#include "fiscal/EcfDeTeste.h"
#include "shell/MestreDeTeste.h"
#include <QFile>
#include <gtest/gtest.h>

namespace uDmEcf_Registros_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;

// A fiscal-printer station of store 01 on 14.03.2026 with the fiscal data module; the printer (the emulator, owner
// CNPJ 11.222.333/0001-81) was read by the start-up checks: model "MACH 1", serial "EMULADOR", as installed.
class Registros : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vCfg_UsaBancoOffLine = false;
        shell::vCfg_LOCAL_SERVER = false;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        dm.reset(NovoForm<TDmEcf>(nullptr));
        DmEcf = dm.get();
        vEcf_Codigo = 0;
        ecf.Proprietario("11.222.333/0001-81", "110.042.490.114");
        vEcf_Modelo = "MACH 1";
        vEcf_NumSerie = "EMULADOR";
        vEcf_NumEcf = vEcf_Cnpj = vEcf_IE = vEcf_NumVersao = "";
        MODELO_ECF = "MACH 1";
        NUMSERIE_ECF = "EMULADOR";
        DtInstSB = EncodeDate(2010, 6, 9);
        HoraInstSB = "08:50:01";
        Homologado(false);
    }
    void TearDown() override
    {
        DmEcf = nullptr;
        dm.reset();
        ComOsMestres::TearDown();
    }
    void Homologado(bool pLigado)
    {
        vFiscalGanchos.PafEcfHomologado = [pLigado] { return pLigado; };
    }
    Linhas Ler(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    // A coupon of 3.00 under the 18 % rate, and the day's Z printed at 22:00.
    void DiaFechado()
    {
        ecf.AbreCupom("", "", "");
        ecf.VendeItem("00001001", "CANETA", "01", "2,000", "1,50", "0,00", "UN");
        ecf.SubtotalizaCupom("0,00", "");
        ecf.EfetuaPagamento("01", "3,00", "", false);
        ecf.FechaCupom("");
        ecf.ReducaoZ(EncodeDate(2026, 3, 14) + EncodeTime(22, 0, 0));
    }
    static constexpr const char* kDia = "select CODIGO, DATAMOV, COD_USR, CRZ, COO, CRO, VENDABRUTADIARIA, GT_FIN, "
                                        "DATARED_Z, HORARED_Z from AC_ECF_DIA order by CODIGO, DATAMOV";
    static constexpr const char* kDetalhe =
        "select TOTALIZADORPARCIAL, VALORACUMULADO, COD_USR from AC_ECF_DIA_DETALHE order by TOTALIZADORPARCIAL";

    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    std::unique_ptr<TDmEcf> dm;
};

TEST_F(Registros, TextosDasConsultasGuardadosNaCriacao)
{
    EXPECT_EQ(vSqlAcEcf, "Select * from AC_ECF");
    EXPECT_EQ(vSqlAcEcfDia, "Select * from AC_ECF_DIA");
    EXPECT_EQ(vSqlAcEcfDiaDetalhe, "Select * from AC_ECF_DIA_DETALHE");
    EXPECT_EQ(vSqlAcEcfPedi01, "Select * from AC_ECF_PEDI01");
    EXPECT_EQ(vSqlAcEcfRece01, "Select * from AC_ECF_RECE01");
}

TEST_F(Registros, PrimeiraIdentificacaoCriaAImpressoraEODiaASegundaEditaEAchaODia)
{
    ASSERT_TRUE(Ecf_Identificar(nullptr, true));
    EXPECT_EQ(vEcf_Codigo, 1);
    const char* impressora = "select CODIGO, MARCA, MODELO, NUM_FABRICACAO, NUM_SEQUENCIAL, TIPO_ECF, SB_VERSAO, "
                             "SB_DATA_INST, SB_HORA_INST, LOJA, CNPJ_LOJA, IE_LOJA from AC_ECF";
    EXPECT_EQ(Ler(impressora), (Linhas{"1|Daruma|MACH 1|EMULADOR|1|ECF-IF|01.00.00|09/06/2010|08:50:01|01|"
                                       "11222333000181|110042490114"}));
    EXPECT_EQ(Ler(kDia), (Linhas{"1|14/03/2026|5|<null>|<null>|<null>|0|0|<null>|<null>"}));
    EXPECT_FALSE(dm->QryAcEcfDia.Eof());
    EXPECT_TRUE(gravador.Caixas().empty());

    // Later the same day, another store code and installation data: the row is edited, the installation kept,
    // and the day found.
    shell::vCfg_LOJA = "02";
    DtInstSB = EncodeDate(2020, 1, 2);
    HoraInstSB = "10:00:00";
    shell::vCodUsr = 7;
    ASSERT_TRUE(Ecf_Identificar(nullptr, true));
    EXPECT_EQ(vEcf_Codigo, 1);
    EXPECT_EQ(Ler(impressora), (Linhas{"1|Daruma|MACH 1|EMULADOR|1|ECF-IF|01.00.00|09/06/2010|08:50:01|02|"
                                       "11222333000181|110042490114"}));
    EXPECT_EQ(Ler(kDia), (Linhas{"1|14/03/2026|5|<null>|<null>|<null>|0|0|<null>|<null>"}));
    EXPECT_EQ(dm->QryAcEcfDia.FieldByName("DATAMOV").AsDateTime(), EncodeDate(2026, 3, 14));
}

TEST_F(Registros, EstacaoNoBancoOffLineLocalUsaAFaixaDaLoja)
{
    shell::vCfg_UsaBancoOffLine = true;
    shell::vCfg_LOCAL_SERVER = true;
    shell::vCfg_LOJA = "03";
    shell::vCfg_LojaNum = 3;
    ASSERT_TRUE(Ecf_Identificar(nullptr, false));
    EXPECT_EQ(vEcf_Codigo, 30001);
    EXPECT_EQ(Ler("select CODIGO, LOJA from AC_ECF"), Linhas{"30001|03"});
    EXPECT_EQ(Ler("select CODIGO from AC_ECF_DIA"), Linhas{"30001"});
}

TEST_F(Registros, SemOsDadosDaImpressoraNaoHaIdentificacao)
{
    const struct {
        const char* caso;
        std::function<void(TImpressoraFiscalEmulador&)> preparar;
    } casos[] = {
        {"modelo instalado vazio", [](TImpressoraFiscalEmulador&) { MODELO_ECF = ""; }},
        {"série instalada vazia", [](TImpressoraFiscalEmulador&) { NUMSERIE_ECF = " "; }},
        {"modelo da impressora não lido", [](TImpressoraFiscalEmulador&) { vEcf_Modelo = ""; }},
        {"impressora sem CNPJ", [](TImpressoraFiscalEmulador& e) { e.Proprietario("", ""); }},
        {"impressora não responde", [](TImpressoraFiscalEmulador& e) { e.NaoResponder(); }},
        {"sem o módulo de dados", [](TImpressoraFiscalEmulador&) { DmEcf = nullptr; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.preparar(ecf);
        vEcf_Codigo = 9;
        EXPECT_FALSE(Ecf_Identificar(nullptr, true));
        EXPECT_EQ(vEcf_Codigo, 0);
        EXPECT_TRUE(Ler("select CODIGO from AC_ECF").empty());
        EXPECT_TRUE(Ler("select CODIGO from AC_ECF_DIA").empty());
        // The printer read afresh for the next case.
        ecf.Responder();
        ecf.Proprietario("11.222.333/0001-81", "110.042.490.114");
        DmEcf = dm.get();
        vEcf_Modelo = MODELO_ECF = NUMSERIE_ECF = "EMULADOR";
        vEcf_NumEcf = vEcf_Cnpj = vEcf_IE = vEcf_NumVersao = "";
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Registros, SemImpressoraFiscalNadaAIdentificar)
{
    shell::vCfg_POSSUI_IF = "N";
    EXPECT_TRUE(Ecf_Identificar(nullptr, true));
    EXPECT_TRUE(ecf.Comandos().empty());
    EXPECT_TRUE(Ler("select CODIGO from AC_ECF").empty());
}

TEST_F(Registros, DiaFiscalNaoAbertoDaAMensagemEDeixaODiaVazio)
{
    // The printer holds 01/01/2000 as its open day: the printer is kept, the day is not.
    ecf.DefinirDataMovimento(EncodeDate(2000, 1, 1));
    EXPECT_FALSE(Ecf_Identificar(nullptr, true));
    EXPECT_EQ(vEcf_Codigo, 1);
    EXPECT_TRUE(Ler("select CODIGO from AC_ECF_DIA").empty());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto,
              "Não foi possível recuperar a data do movimento,\r\nO dia fiscal pode não estar aberto!");
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_TRUE(dm->QryAcEcfDia.Active());
    EXPECT_TRUE(dm->QryAcEcfDia.Eof());

    const char* diaNaoAberto = "Não foi possível recuperar a data do movimento,\r\nO dia fiscal pode não estar aberto!";
    const char* naoIdentificada =
        "Houve Falha ao recuperar informações de sua impressoa,\r\nVerifique a impressora e entre novamente no sistema!";
    const struct {
        TDateTime data;
        int codigo;
        bool mensagens;
        const char* texto;
    } casos[] = {
        {0, 1, true, diaNaoAberto},
        {EncodeDate(1999, 1, 1) + EncodeTime(10, 0, 0, 0), 1, true, diaNaoAberto},
        {EncodeDate(2000, 1, 1), 1, false, nullptr},
        {EncodeDate(2026, 3, 14), 0, true, naoIdentificada},
        {EncodeDate(2026, 3, 14), 0, false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.data) + " " + std::to_string(c.codigo));
        gravador.Esquecer();
        vEcf_Codigo = c.codigo;
        EXPECT_FALSE(dm->AcEcfDia_Abrir(c.mensagens, c.data));
        EXPECT_EQ(gravador.Textos(), c.texto ? Linhas{c.texto} : Linhas{});
        EXPECT_TRUE(dm->QryAcEcfDia.Eof());
    }
    EXPECT_TRUE(Ler("select CODIGO from AC_ECF_DIA").empty());
}

TEST_F(Registros, ReducaoZGravadaDuasVezesEscreveODiaUmaVez)
{
    Homologado(true);
    ASSERT_TRUE(Ecf_Identificar(nullptr, true));
    DiaFechado();
    // The next morning: the day the Z closed is not the printer's date, so its values are the Z's own.
    ecf.DefinirDataHora(EncodeDate(2026, 3, 15) + EncodeTime(8, 0, 0));
    ASSERT_TRUE(AcEcfDia_ReducaoZ(nullptr));
    const Linhas dia{"1|14/03/2026|5|0001|000002|0001|3|3|14/03/2026|22:00:00"};
    EXPECT_EQ(Ler(kDia), dia);
    const Linhas totais{"00T0500|0|5", "00T0700|0|5", "00T1200|0|5", "00T1800|3|5"};
    EXPECT_EQ(Ler(kDetalhe), totais);

    // Again, and then by hand with other values: a day already closed keeps what it has.
    shell::vCodUsr = 8;
    EXPECT_TRUE(AcEcfDia_ReducaoZ(nullptr));
    EXPECT_TRUE(dm->AcEcfDia_ReducaoZGravar(nullptr, "0009", "000099", Currency(99), Currency(99), "0009",
                                            EncodeTime(23, 0, 0, 0), EncodeDate(2026, 3, 14),
                                            EncodeDate(2026, 3, 14)));
    EXPECT_EQ(Ler(kDia), dia);
    EXPECT_EQ(Ler(kDetalhe), totais);
    EXPECT_EQ(dm->QryAcEcfDia.FieldByName("CRZ").AsString(), "0001");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Registros, ReducaoZDoDiaDaImpressoraLevaOsTotaisDaReducaoSemDetalheForaDaHomologacao)
{
    ASSERT_TRUE(Ecf_Identificar(nullptr, true));
    DiaFechado();
    // Still the 14th on the printer, whose gross sales start again from zero after the Z: the day keeps the Z's.
    ASSERT_TRUE(AcEcfDia_ReducaoZ(nullptr));
    EXPECT_DOUBLE_EQ(ecf.VendaBruta(), 0);
    EXPECT_EQ(Ler("select CRZ, VENDABRUTADIARIA, GT_FIN from AC_ECF_DIA"), Linhas{"0001|3|3"});
    EXPECT_TRUE(Ler(kDetalhe).empty());
}

TEST_F(Registros, ReducaoZComAImpressoraMudaMostraOTextoDaImpressora)
{
    ASSERT_TRUE(Ecf_Identificar(nullptr, true));
    DiaFechado();
    ecf.NaoResponder();
    EXPECT_FALSE(AcEcfDia_ReducaoZ(nullptr));
    EXPECT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(Ler("select CRZ from AC_ECF_DIA"), Linhas{"<null>"});
    ecf.Responder();
    // A day that cannot be opened records nothing.
    vEcf_Codigo = 0;
    EXPECT_FALSE(dm->AcEcfDia_ReducaoZGravar(nullptr, "0001", "000001", Currency(1), Currency(1), "0001", 0,
                                             EncodeDate(2026, 3, 14), EncodeDate(2026, 3, 14)));
}

TEST_F(Registros, TotalizadoresComSeusCodigos)
{
    Homologado(true);
    vEcf_Codigo = 4;
    vEcf_UltimaZ_CRZ = "0012";
    TEcf_Totalizadores& t = vEcf_UltimaZ_Totalizadores;
    t = TEcf_Totalizadores();
    t.Itens[0] = {"1800", "1234"};   // a rate: "00T" in front
    t.Itens[1] = {"0700", ""};       // no value: no row
    t.Itens[2] = {"0000", "100"};    // not a rate of at least 1: as it is
    t.Itens[3] = {"F1", "7"};        // another code: as it is
    t.Itens[16] = {"", "150"};       // the 17th to 19th without a rate
    t.Itens[17] = {"", "25"};
    t.Itens[18] = {"X", "5"};
    t.Quantidade = 19;
    ASSERT_TRUE(dm->AcEcfDiaDetalhe_Gravar(nullptr, "0012", EncodeDate(2026, 3, 14)));
    const Linhas esperado{"0000|1|5", "00T1800|12,34|5", "F1|0,07|5", "Fn     |0,25|5",
                          "In     |1,5|5", "Nn     |0,05|5"};
    EXPECT_EQ(Ler(kDetalhe), esperado);
    EXPECT_EQ(Ler("select distinct CODIGO, DATAMOV from AC_ECF_DIA_DETALHE"), Linhas{"4|14/03/2026"});
    EXPECT_TRUE(ecf.Comandos().empty());  // the CRZ in memory: nothing read again
    // Written again: the rows there stay as they are.
    t.Itens[0].Valor = "9999";
    ASSERT_TRUE(dm->AcEcfDiaDetalhe_Gravar(nullptr, "0012", EncodeDate(2026, 3, 14)));
    EXPECT_EQ(Ler(kDetalhe), esperado);
    ASSERT_TRUE(dm->AcEcfDiaDetalhe_Abrir(EncodeDate(2026, 3, 14)));
    EXPECT_EQ(dm->QryAcEcfDiaDetalhe.RecordCount(), 6);

    // Without the homologated switch: true, nothing written, nothing opened.
    Homologado(false);
    t.Itens[4] = {"1200", "1"};
    EXPECT_TRUE(dm->AcEcfDiaDetalhe_Gravar(nullptr, "0012", EncodeDate(2026, 3, 14)));
    EXPECT_EQ(Ler(kDetalhe), esperado);
    EXPECT_FALSE(dm->AcEcfDiaDetalhe_Abrir(EncodeDate(2026, 3, 14)));
}

TEST_F(Registros, TotalizadoresDeOutraReducaoLidosDeNovoDaImpressora)
{
    Homologado(true);
    vEcf_Codigo = 4;
    DiaFechado();
    vEcf_UltimaZ_CRZ = "0000";  // what memory holds is not the reduction asked for
    ecf.NaoResponder();
    EXPECT_FALSE(dm->AcEcfDiaDetalhe_Gravar(nullptr, "0001", EncodeDate(2026, 3, 14)));
    EXPECT_FALSE(gravador.Caixas().empty());
    EXPECT_TRUE(Ler(kDetalhe).empty());

    ecf.Responder();
    ASSERT_TRUE(dm->AcEcfDiaDetalhe_Gravar(nullptr, "0001", EncodeDate(2026, 3, 14)));
    EXPECT_EQ(vEcf_UltimaZ_CRZ, "0001");
    EXPECT_EQ(Ler(kDetalhe), (Linhas{"00T0500|0|5", "00T0700|0|5", "00T1200|0|5", "00T1800|3|5"}));
}

TEST_F(Registros, DocumentosDePedidoPorTipo)
{
    Homologado(true);
    vEcf_Codigo = 2;
    const struct {
        const char *pedido, *tipo, *denominacao;
    } casos[] = {{"P1", "+", "CN"}, {"P2", "-", "CN"}, {"P3", "=", "RG"}, {"P4", "1", "RV"}, {"P5", "X", ""}};
    Linhas esperado;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        ASSERT_TRUE(dm->AcEcfPedi01_Gravar(c.pedido, c.tipo, "000010", true, Currency::DeBruto(123450),
                                           EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7, 0), "000003", "000004"));
        EXPECT_FALSE(dm->QryAcEcfPedi01.Eof());
        EXPECT_EQ(dm->QryAcEcfPedi01.FieldByName("PEDIDO").AsString(), c.pedido);
        esperado.push_back(std::string(c.pedido) + "|2|5|000010|000004|000003|12,345|N|" + c.denominacao +
                           "|14/03/2026 09:05:07");
    }
    const char* linhas = "select PEDIDO, CODIGO_ECF, COD_USR, COO, CCF, GNF, VALORTOTAL, CANCELADO, DENOMINACAO, DATA "
                         "from AC_ECF_PEDI01 order by PEDIDO";
    EXPECT_EQ(Ler(linhas), esperado);

    // The same document again, with another total and user: the row there is never changed.
    shell::vCodUsr = 9;
    EXPECT_TRUE(dm->AcEcfPedi01_Gravar("P4", "1", "000010", true, Currency(1), 0, "000003", "000004"));
    // Only searched without the insert flag; a quote in the order stays a value.
    EXPECT_TRUE(dm->AcEcfPedi01_Gravar("P'9", "1", "000011", false, Currency(1), 0, "", ""));
    EXPECT_TRUE(dm->QryAcEcfPedi01.Eof());
    EXPECT_EQ(Ler(linhas), esperado);
    ASSERT_TRUE(dm->AcEcfPedi01_Gravar("P'9", "1", "000011", true, Currency(1), 0, "", ""));
    EXPECT_EQ(Ler("select PEDIDO, DENOMINACAO from AC_ECF_PEDI01 where COO = '000011'"), Linhas{"P'9|RV"});
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Registros, DocumentoDeParcela)
{
    Homologado(true);
    vEcf_Codigo = 2;
    const char* linhas = "select PEDIDO, PARCELA, CODIGO_ECF, COD_USR, COO, GNF, GRG, CDC, DENOMINACAO, "
                         "DATAHORA_EMISSAO from AC_ECF_RECE01";
    EXPECT_TRUE(dm->AcEcfRece01_Gravar("P1", "01", "000010", false, 0, "0001", "000002", "000003"));
    EXPECT_TRUE(Ler(linhas).empty());
    const TDateTime quando = EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7, 0);
    ASSERT_TRUE(dm->AcEcfRece01_Gravar("P1", "01", "000010", true, quando, "0001", "000002", "000003"));
    const Linhas esperado{"P1|01|2|5|000010|000003|000002|0001|CC|14/03/2026 09:05:07"};
    EXPECT_EQ(Ler(linhas), esperado);
    EXPECT_EQ(dm->QryAcEcfRece01.FieldByName("PARCELA").AsString(), "01");
    ASSERT_TRUE(dm->AcEcfRece01_Gravar("P1", "01", "000010", true, quando + 1, "0001", "000002", "000003"));
    EXPECT_EQ(Ler(linhas), esperado);
}

TEST_F(Registros, SemAChaveDeHomologacaoNenhumDocumentoERespondeTrue)
{
    vEcf_Codigo = 2;
    EXPECT_TRUE(dm->AcEcfPedi01_Gravar("P1", "1", "000010", true, Currency(5), 0, "", "000001"));
    EXPECT_TRUE(dm->AcEcfRece01_Gravar("P1", "01", "000010", true, 0, "", "", ""));
    EXPECT_FALSE(dm->QryAcEcfPedi01.Active());
    EXPECT_FALSE(dm->QryAcEcfRece01.Active());
    EXPECT_TRUE(Ler("select PEDIDO from AC_ECF_PEDI01").empty());
    EXPECT_TRUE(Ler("select PEDIDO from AC_ECF_RECE01").empty());
}

// ---- the check before cash-desk work

TEST_F(Registros, VerificarSemImpressoraOuComAImpressoraIdentificada)
{
    shell::vCfg_POSSUI_IF = "N";
    EXPECT_TRUE(Ecf_Verificar(nullptr, true, false));
    shell::vCfg_POSSUI_IF = "S";
    ASSERT_TRUE(Ecf_Identificar(nullptr, true));
    EXPECT_TRUE(Ecf_Verificar(nullptr, true, false));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Registros, VerificarRecusaComReducaoZPendente)
{
    vEcf_Codigo = 1;
    // The day of the 12th still open on the printer on the 14th.
    ecf.DefinirDataMovimento(EncodeDate(2026, 3, 12));
    EXPECT_FALSE(Ecf_Verificar(nullptr, true, false));
    EXPECT_EQ(gravador.Textos(),
              Linhas{"Não foi emitida a \"Redução Z\" do dia 12/03/2026\r\nÉ necessário emitir a redução pendente!"});
}

TEST_F(Registros, VerificarIdentificaAImpressoraAoCarregarOsDadosDoPafEcf)
{
    vEcf_Modelo = vEcf_NumSerie = "";
    EXPECT_TRUE(Ecf_Verificar(nullptr, true, false));
    EXPECT_EQ(vEcf_Codigo, 1);
    // The installed model and serial adopted from the printer, the installation data of the registration.
    EXPECT_EQ(Ler("select MODELO, NUM_FABRICACAO, SB_DATA_INST, SB_HORA_INST from AC_ECF"),
              Linhas{"EMULADOR|EMULADOR|09/06/2010|08:50:01"});
    EXPECT_EQ(Ler("select CODIGO, DATAMOV from AC_ECF_DIA"), Linhas{"1|14/03/2026"});
    EXPECT_TRUE(gravador.Caixas().empty());
    // Identified once in the run: loading the data again (the closing screen, at every sale) only puts the printer
    // out of an error state; its identity is not read again.
    ecf.EsquecerComandos();
    EXPECT_TRUE(PafEcf_Inicializar(nullptr, false));
    EXPECT_EQ(ecf.Nomes(), std::vector<std::string>{"CorrigeEstadoErro"});
}

TEST_F(Registros, VerificarPerguntaDeNovoEnquantoAImpressoraNaoForReconhecida)
{
    const char* pergunta = "Não foi recuperado dados da impressora,\r\ntentar novamente?";
    // Each load of the PAF-ECF data reads the printer's model first: its silence is told, then asked about.
    const char* aviso = "Impressora Desligada ou Desconectada";
    const char* desligada = "Impressora Desligada ou Desconectada\r\nTenta novamente?";
    using core::tmbNao;
    using core::tmbOk;
    using core::tmbSim;
    const struct {
        const char* caso;
        bool perguntar;
        std::vector<core::TMyButtons> respostas;
        Linhas textos;
    } casos[] = {
        {"não", true, {tmbOk, tmbNao, tmbNao}, {aviso, desligada, pergunta}},
        {"sim e depois não", true, {tmbOk, tmbNao, tmbSim, tmbOk, tmbNao, tmbNao},
         {aviso, desligada, pergunta, aviso, desligada, pergunta}},
        {"sem perguntar", false, {tmbOk, tmbNao}, {aviso, desligada, "Não foi possivel reconhecer a impressora!"}},
    };
    ecf.NaoResponder();
    // Loading the data answers as before (model and serial were read in this run); the printer stays unknown.
    gravador.Responder(tmbOk).Responder(tmbNao);
    EXPECT_TRUE(PafEcf_Inicializar(nullptr, false));
    EXPECT_EQ(vEcf_Codigo, 0);
    EXPECT_EQ(gravador.Textos(), (Linhas{aviso, desligada}));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        gravador.Esquecer();
        for (core::TMyButtons r : c.respostas)
            gravador.Responder(r);
        vEcf_Codigo = 0;
        EXPECT_FALSE(Ecf_Verificar(nullptr, c.perguntar, false));
        EXPECT_EQ(gravador.Textos(), c.textos);
        for (const auto& caixa : gravador.Caixas())
            if (caixa.texto != desligada && caixa.texto != aviso) {
                EXPECT_EQ(caixa.largura, c.perguntar ? 400 : 500);
            }
    }
    EXPECT_TRUE(Ler("select CODIGO from AC_ECF").empty());

    // The printer back while the question is up: Sim finds it.
    gravador.Esquecer();
    gravador.AoExibir([this](const GravadorMensagens::Caixa&) { ecf.Responder(); }).Responder(tmbOk).Responder(tmbSim);
    EXPECT_TRUE(Ecf_Verificar(nullptr, true, false));
    EXPECT_EQ(gravador.Textos(), (Linhas{aviso, pergunta}));
    EXPECT_EQ(vEcf_Codigo, 1);
}

TEST_F(Registros, CancelamentoPendenteNoArquivoTerminaAoCarregar)
{
    // A cancellation left pending by a stop, as the registration file keeps it.
    const std::string arquivo = PafEcf_Pasta() + cPafEcf_ArqRegistroNome;
    QFile f(QString::fromStdString(arquivo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[ECF_PEND]\r\nCancelarPedi01Coo=\r\nCancelarPedi01Pedido=16073999\r\nCancelarPedi01Cod_Usr=5\r\n");
    f.close();
    PafEcf_Inicializar(nullptr, false);
    const Linhas textos = gravador.Textos();
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos.front(), "A venda \"16073999\" será cancelada!");
    EXPECT_EQ(vCancelarPedi01Cod_Usr, 5);
}

} // namespace uDmEcf_Registros_teste
