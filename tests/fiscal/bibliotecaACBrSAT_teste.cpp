#include "fiscal/bibliotecaACBrSAT.h"
#include "fiscal/uDmEcf.h"
#include "fechamento/SatDeTeste.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace bibliotecaACBrSAT_teste {

using namespace fiscal;

const char* const kCodigo = "segredo-teste-ativacao";
const char* const kAssinatura = "segredo-teste-assinatura-do-ac";

std::string LerArquivo(const std::string& caminhoWindows)
{
    std::ifstream f(CaminhoReal(caminhoWindows), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A SAT station of store 01 (model 1 over the emulator library, test environment, a thermal printer with drawer)
// on the database of the main data modules, on 14.03.2026.
class SatDaLoja : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_SAT = true;
        shell::vCfg_SAT_Modelo = 1;
        shell::vCfg_SAT_NomeDLL = MERVAN_EMULADOR_SAT;
        shell::vCfg_SAT_CodAtivacao = kCodigo;
        shell::vCfg_SAT_SwHAssinatura = kAssinatura;
        shell::vCfg_SAT_CnpjLayout008 = "";
        shell::vCfg_Caixa_Num = 3;
        shell::vCfg_NFeWebServ_TpAmb = 1;
        shell::vCfg_NFePrint_Drive = 1;
        shell::vCfg_NFCePrint_Windows = "";
        shell::vCfg_POSSUI_GAVETA = true;
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        shell::vLoja01_INSCR[1] = "1234567";
        shell::vLojaPar_RegimeTributario[1] = 1;
        shell::vLojaPar_FrenteDeCaixa_OperadoraTefCodigo = 4;
        Definir("codigoAtivacao", kCodigo);
    }
    static void Definir(const char* nome, const char* valor)
    {
        void* h = dlopen(MERVAN_EMULADOR_SAT, RTLD_NOW);
        ASSERT_NE(h, nullptr);
        reinterpret_cast<void (*)(const char*, const char*)>(dlsym(h, "EmuladorSat_Definir"))(nome, valor);
        dlclose(h);
    }
    void Pedido(const char* pedido)
    {
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, CODFORN) values ('") +
                         pedido + "', '1', '14.03.2026', '01', 20, '000001')");
    }
    // The closing's part: the CF-e of one item paid in cash.
    static void Preencher(TAcbr_Sat& s, const char* pedido) { SatDeTeste::CFeDeUmItem(s, pedido); }
    // Sent in the sale transaction, committed afterwards whatever the answer, as the closing does.
    static bool Enviar(TAcbr_Sat& s, bool mostrar = false)
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        const bool r = s.VendaEnviar(nullptr, shell::DMMaster->executa, true, mostrar, false, true);
        t.Confirmar();
        return r;
    }
    bool Vender(TAcbr_Sat& s, const char* pedido)
    {
        Pedido(pedido);
        Preencher(s, pedido);
        return Enviar(s);
    }
    TImpressoraReciboEmuladorEscopo impressora;
};

TEST_F(SatDaLoja, VendaAceitaGravadaNoPedidoENaNotaComExtratoEPdf)
{
    TAcbr_Sat sat(nullptr, "01");
    ASSERT_TRUE(Vender(sat, "P1")) << sat.MsgRetorno();
    EXPECT_FALSE(sat.Erro());
    EXPECT_EQ(sat.fCodRetorno, 6000);
    const std::string nf = core::IntParaStrZeros(sat.fnCFe, 6);
    EXPECT_EQ(mestre->Ler("select PEDIDOIMP, PEDIDO_LOTE, NF, NFE_CHAVE from PEDI01 where PEDIDO = 'P1'"),
              "59|" + std::to_string(sat.fNumSessao) + "|" + nf + "|" + sat.fChave);
    EXPECT_EQ(sat.fChave.size(), 44u);
    EXPECT_EQ(mestre->Ler("select NUMERO, MODELO, CHAVE, cast(DATA as varchar(10)) from NOTA01 where PEDIDO = 'P1'"),
              nf + "|59|" + sat.fChave + "|" + core::Sql_DataTexto(sat.fData).substr(6, 4) + "-" +
                  core::Sql_DataTexto(sat.fData).substr(3, 2) + "-" + core::Sql_DataTexto(sat.fData).substr(0, 2));
    // The unit's whole document, signed, is what NOTA01 keeps.
    const std::string xml = mestre->Ler("select XML from NOTA01 where PEDIDO = 'P1'");
    EXPECT_NE(xml.find("<SignatureValue>"), std::string::npos);
    EXPECT_NE(xml.find("Id=\"CFe" + sat.fChave + "\""), std::string::npos);
    EXPECT_EQ(mestre->Ler("select XMLSTATUS from NOTA01 where PEDIDO = 'P1'"),
              std::to_string(sat.fNumSessao) + "|6000||Emitido com sucesso + conteúdo notas.|||");
    // The drawer opened and the extract printed on the thermal printer, not cut in the test environment.
    EXPECT_EQ(impressora->Gavetas(), 1);
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    EXPECT_NE(impressora->Bytes().find("\x1d(k"), std::string::npos);
    EXPECT_NE(impressora->Bytes().find("CUPOM FISCAL ELETR"), std::string::npos);
    EXPECT_FALSE(impressora->Config().CortaPapel);
    EXPECT_EQ(impressora->Ativacoes(), 0);
    EXPECT_TRUE(gravador.Caixas().empty());

    // The PDF of the extract, from the XML the closing generates again.
    std::string pdf;
    ASSERT_TRUE(sat.ExportarPdf(nullptr, sat.fSat->GerarXML(true), "C:\\Mervan\\SAT\\Pdf", pdf, false, true));
    const LeitorPdf leitor(CaminhoReal(pdf));
    ASSERT_TRUE(leitor.Valido()) << pdf;
    EXPECT_EQ(leitor.Paginas(), 1);
    EXPECT_EQ(pdf, "C:\\Mervan\\SAT\\Pdf\\AD" + sat.fChave + ".pdf");
    // Any other XML is not the CF-e in the holder.
    std::string outro;
    EXPECT_FALSE(sat.ExportarPdf(nullptr, "<CFe/>", "C:\\Mervan\\SAT\\Pdf", outro, false, false));
    EXPECT_TRUE(outro.empty());
    EXPECT_EQ(gravador.Ultima().texto, "Função não programada!");
    // The XML export of the stored document.
    std::string arquivo;
    ASSERT_TRUE(sat.ExportarXml(nullptr, xml, "C:\\Mervan\\Exportados", arquivo, false, false));
    EXPECT_EQ(arquivo, "C:\\Mervan\\Exportados\\Sat" + std::to_string(sat.fnCFe) + ".xml");
    EXPECT_EQ(LerArquivo(arquivo), xml);
}

TEST_F(SatDaLoja, VendaRecusadaOuSemPedidoNaoGrava)
{
    Definir("recusa", "06010|1999|Rejeição: CF-e fora do leiaute|||");
    {
        TAcbr_Sat sat(nullptr, "01");
        EXPECT_FALSE(Vender(sat, "P2"));
        EXPECT_TRUE(sat.Erro());
        EXPECT_EQ(sat.MsgRetorno(), "Rejeição: CF-e fora do leiaute");
        EXPECT_EQ(sat.fCodErro, 1999);
        EXPECT_TRUE(gravador.Caixas().empty());  // the caller reads Erro and MsgRetorno
        EXPECT_EQ(mestre->Ler("select coalesce(NF, '-') from PEDI01 where PEDIDO = 'P2'"), "-");
        EXPECT_EQ(mestre->Ler("select count(*) from NOTA01"), "0");
        EXPECT_TRUE(impressora->Trabalhos().empty());
    }
    {
        TAcbr_Sat sat(nullptr, "01");
        Preencher(sat, "");
        EXPECT_FALSE(Enviar(sat, false));
        EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Parâmetro \"Pedido\" não foi preenchido!"}));
        EXPECT_EQ(sat.fCodRetorno, 0);  // nothing sent
    }
}

TEST_F(SatDaLoja, GravacaoQueFalhaDeixaOCFeNaUnidadeENosSeusArquivos)
{
    mestre->EscreverEsquema("create exception E_SAT_TESTE 'gravação recusada'");
    mestre->EscreverEsquema("create trigger T_SAT_TESTE for NOTA01 before insert or update as begin "
                            "exception E_SAT_TESTE; end");
    TAcbr_Sat sat(nullptr, "01");
    EXPECT_FALSE(Vender(sat, "P3"));
    EXPECT_FALSE(sat.fChave.empty());
    EXPECT_NE(LerArquivo(RaizMervan() + "/EmuladorSat/estado.txt").find("cfe=" + sat.fChave), std::string::npos);
    EXPECT_FALSE(sat.fSat->ArquivoGravado().empty());
    EXPECT_NE(LerArquivo(sat.fSat->ArquivoGravado()).find(sat.fChave), std::string::npos);
    EXPECT_TRUE(impressora->Trabalhos().empty());
}

// The whole-sale cancellation of a CF-e sale: the unit's answer is committed on its own before the order's rows
// change; when the rows fail, the retry finds the CF-e cancelled and only finishes the database.
TEST_F(SatDaLoja, VendaCanceladaComAUnidadePrimeiro)
{
    shell::vCfg_POSSUI_IF = "N";
    std::unique_ptr<TDmEcf> dm(NovoForm<TDmEcf>(nullptr));
    const auto cancelar = [&](const char* pedido, const char* motivo) {
        return dm->DbPedi01_CancelarVendaTotal(nullptr, shell::DMMaster->executa, false, 5, "", motivo, pedido,
                                               shell::DMMaster->IBCTransaction_Venda);
    };
    TAcbr_Sat venda(nullptr, "01");
    ASSERT_TRUE(Vender(venda, "P4")) << venda.MsgRetorno();
    mestre->Escrever("create exception E_TESTE_HIST 'historico travado'");
    mestre->Escrever("create trigger T_TESTE_HIST for HISTORICO_PEDI01 before update as begin if (new.MOTIVO <> "
                     "'CANCELAMENTO DE VENDA') then exception E_TESTE_HIST; end");
    impressora->Reiniciar();
    EXPECT_FALSE(cancelar("P4", "DESISTIU"));
    EXPECT_NE(mestre->Ler("select XMLDEST from NOTA01 where PEDIDO = 'P4'").find("<CFeCanc>"), std::string::npos);
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = 'P4'"), "1");
    EXPECT_EQ(vCancelarPedi01Pedido, "P4");
    EXPECT_TRUE(impressora->Trabalhos().empty());

    // The unit is not asked again (it would refuse a CF-e already cancelled).
    gravador.Esquecer();
    EXPECT_TRUE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                  shell::DMMaster->IBCTransaction_Venda))
        << ::testing::PrintToString(gravador.Textos());
    EXPECT_EQ(mestre->Ler("select p.TIPO, h.MOTIVO from PEDI01 p join HISTORICO_PEDI01 h on h.PEDIDO = p.PEDIDO "
                          "where p.PEDIDO = 'P4'"),
              "Z|CANCELAMENTO DE VENDA");
    EXPECT_TRUE(vCancelarPedi01Pedido.empty());

    // Uninterrupted: the extract of the cancellation printed once, no receipt of ours.
    TAcbr_Sat outra(nullptr, "01");
    ASSERT_TRUE(Vender(outra, "P5")) << outra.MsgRetorno();
    impressora->Reiniciar();
    ASSERT_TRUE(cancelar("P5", "CANCELAMENTO DE VENDA")) << ::testing::PrintToString(gravador.Textos());
    EXPECT_EQ(mestre->Ler("select TIPO from PEDI01 where PEDIDO = 'P5'"), "Z");
    EXPECT_NE(mestre->Ler("select XMLDEST from NOTA01 where PEDIDO = 'P5'").find("<CFeCanc>"), std::string::npos);
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    EXPECT_NE(impressora->Bytes().find("CANCELAMENTO"), std::string::npos);
    EXPECT_EQ(impressora->Bytes().find("2\xBA via do documento"), std::string::npos);
    EXPECT_EQ(impressora->Bytes().find("C A N C E L A M E N T O"), std::string::npos);
}

TEST_F(SatDaLoja, CancelamentoComESemXmlGuardado)
{
    {
        TAcbr_Sat sat(nullptr, "01");
        mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('P9', '000009', '59')");
        EXPECT_FALSE(sat.Cancela(nullptr, shell::DMMaster->executa, "01", "P9", "9", "", true, false));
        EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Não foi encontrado um XML para essa nota, Verifique!"}));
        EXPECT_EQ(sat.fCodRetorno, 0);
        gravador.Esquecer();
    }
    TAcbr_Sat venda(nullptr, "01");
    ASSERT_TRUE(Vender(venda, "P4"));
    const std::string numero = std::to_string(venda.fnCFe);
    TAcbr_Sat sat(nullptr, "01");
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        ASSERT_TRUE(sat.Cancela(nullptr, shell::DMMaster->executa, "01", "P4", numero, "desistiu", false, true))
            << sat.MsgRetorno();
        t.Confirmar();
    }
    EXPECT_EQ(sat.fCodRetorno, 7000);
    EXPECT_EQ(sat.fOperacao, OpCancel);
    const std::string dest = mestre->Ler("select XMLDEST from NOTA01 where PEDIDO = 'P4'");
    EXPECT_NE(dest.find("<CFeCanc>"), std::string::npos);
    EXPECT_NE(dest.find("chCanc=\"CFe" + venda.fChave + "\""), std::string::npos);
    EXPECT_NE(mestre->Ler("select XMLSTATUS from NOTA01 where PEDIDO = 'P4'").find("|7000||Cancelamento autorizado.|"),
              std::string::npos);
    // The stored XML carried to the component leaves nothing behind in the log folder.
    EXPECT_FALSE(std::filesystem::exists(CaminhoReal(core::Pasta_LogTemp() + "SAT" +
                                                     core::IntParaStrZeros(venda.fnCFe, 9) + ".xml")));
    // The sale's own XML stays as it was stored.
    EXPECT_NE(mestre->Ler("select XML from NOTA01 where PEDIDO = 'P4'").find("<CFe>"), std::string::npos);
    // The cancellation's extract.
    impressora->Reiniciar();
    ASSERT_TRUE(sat.ImprimirDoc(nullptr, false, true));
    EXPECT_NE(impressora->Bytes().find("CANCELAMENTO"), std::string::npos);
    EXPECT_NE(impressora->Bytes().find("2\xBA via do documento"), std::string::npos);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(SatDaLoja, FormaDePagamentoPeloTipoDeDocumentoEVencimento)
{
    TAcbr_Sat sat(nullptr, "01");
    const TDateTime hoje = shell::vDataHoje;
    const struct {
        int tpDoc;
        int dias;
        dfe::TpcnCodigoMP codigo;
    } casos[] = {
        {1, 0, dfe::mpDinheiro},         {2, 30, dfe::mpCheque},
        {3, 10, dfe::mpCartaodeDebito},  {4, 10, dfe::mpCartaodeDebito},
        {3, 11, dfe::mpCartaodeCredito}, {4, 30, dfe::mpCartaodeCredito},
        {0, 0, dfe::mpOutros},           {5, 0, dfe::mpOutros},
    };
    for (const auto& c : casos)
        EXPECT_EQ(sat.TpDocToPagtocMP(c.tpDoc, hoje + c.dias + 0.75), c.codigo) << c.tpDoc << " +" << c.dias;
    sat.Inicializar(nullptr, OpVenda, "01");
    sat.PagtoAdd(dfe::mpCartaodeCredito, Currency(5));
    sat.PagtoAdd(dfe::mpDinheiro, Currency(5));
    ASSERT_EQ(sat.fSat->CFe.Pagto.MP.size(), 2u);
    EXPECT_EQ(sat.fSat->CFe.Pagto.MP[0].cAdmC, "004");
    EXPECT_EQ(sat.fSat->CFe.Pagto.MP[1].cAdmC, "");
}

TEST_F(SatDaLoja, EmitenteDoAmbienteDeTesteEDaProducao)
{
    shell::vLoja01_CNPJ[2] = "98765432000110";
    shell::vLoja01_INSCR[2] = "998877";
    shell::vLojaPar_RegimeTributario[2] = 3;
    shell::vCfg_SAT_CnpjLayout008 = "98.765.432/0001-10";
    const struct {
        int ambiente;
        const char *loja, *swh, *cnpj, *ie, *im;
        dfe::TpcnRegTrib regime;
        double versao;
    } casos[] = {
        {1, "01", "00000000000000", "11111111111111", "111111111111", "1234567890", dfe::RTSimplesNacional, 0.07},
        {1, "02", "00000000000000", "11111111111111", "111111111111", "1234567890", dfe::RTRegimeNormal, 0.08},
        {0, "01", "", "12345678000195", "000001234567", "", dfe::RTSimplesNacional, 0.07},
        {0, "02", "", "98765432000110", "000000998877", "", dfe::RTRegimeNormal, 0.08},
    };
    for (const auto& c : casos) {
        shell::vCfg_NFeWebServ_TpAmb = c.ambiente;
        TAcbr_Sat sat(nullptr, c.loja);
        sat.Inicializar(nullptr, OpVenda, c.loja);
        const TACBrSATConfig& cfg = sat.fSat->Config;
        const std::string caso = std::string(c.loja) + " ambiente " + std::to_string(c.ambiente);
        if (*c.swh) {
            EXPECT_EQ(cfg.ide_CNPJ, c.swh) << caso;
        }
        EXPECT_EQ(sat.fSat->CFe.Emit.CNPJ, c.cnpj) << caso;
        EXPECT_EQ(sat.fSat->CFe.Emit.IE, c.ie) << caso;
        EXPECT_EQ(cfg.emit_IM, c.im) << caso;
        EXPECT_EQ(cfg.emit_cRegTrib, c.regime) << caso;
        EXPECT_DOUBLE_EQ(sat.fSat->CFe.versaoDadosEnt, c.versao) << caso;
        EXPECT_EQ(sat.fSat->CFe.ide.numeroCaixa, 3) << caso;
    }
}

TEST_F(SatDaLoja, StatusOperacionalMostraOsBloqueiosMesmoSemMensagem)
{
    const struct {
        const char *nome, *valor, *mensagem;
    } casos[] = {
        {"estado", "2", "O estado da operação é 'bloqueio contribuinte'"},
        {"estado", "1", "O estado da operação é 'bloqueio sefaz'"},
        {"lan", "NAO_CONECTADO", "SAT com LAN(Rede) não conectado!"},
        {"recusa", "10099|0000||||", "Retorno código 10099\r\nNão foi possível recuperar o status operacional!"},
    };
    for (const auto& c : casos) {
        Definir("estado", "");
        Definir("lan", "");
        Definir(c.nome, c.valor);
        gravador.Esquecer();
        EXPECT_FALSE(Sat_StatusOperacionalOk(nullptr, "01")) << c.mensagem;
        EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{c.mensagem}));
    }
    Definir("estado", "");
    Definir("lan", "");
    gravador.Esquecer();
    EXPECT_TRUE(Sat_StatusOperacionalOk(nullptr, "01"));
    EXPECT_TRUE(gravador.Caixas().empty());
    TAcbr_Sat sat(nullptr, "01");
    Definir("bateria", "BAIXO");
    ASSERT_TRUE(sat.ConsultarStatusOperacional(nullptr, "01", true));
    const std::string resumo = gravador.Ultima().texto;
    EXPECT_EQ(resumo.rfind("Resumo da consulta do SAT\r\n\r\nNº serie: 900004019\r\nLAN: \r\n          MAC ", 0), 0u)
        << resumo;
    EXPECT_NE(resumo.find("\r\n          Status conectado\r\nNível da bateria: baixo\r\n"), std::string::npos);
    EXPECT_NE(resumo.find("          vencimento:01/01/2030\r\nEstado operacão.: desbloqueado"), std::string::npos)
        << resumo;
    EXPECT_EQ(resumo.substr(resumo.size() - 12), "desbloqueado");
}

TEST_F(SatDaLoja, ModelosDoisETresRecusadosComMensagem)
{
    for (int modelo : {2, 3}) {
        shell::vCfg_SAT_Modelo = modelo;
        gravador.Esquecer();
        EXPECT_FALSE(Sat_StatusOperacionalOk(nullptr, "01"));
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto.rfind("O modelo " + std::to_string(modelo) + " do SAT", 0), 0u);
        TAcbr_Sat sat(nullptr, "01");
        Pedido(("M" + std::to_string(modelo)).c_str());
        Preencher(sat, ("M" + std::to_string(modelo)).c_str());
        gravador.Esquecer();
        EXPECT_FALSE(Enviar(sat, true));
        EXPECT_TRUE(sat.Erro());
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto.rfind("O modelo " + std::to_string(modelo) + " do SAT", 0), 0u);
    }
}

TEST_F(SatDaLoja, StatusDaRespostaCortadoE120SemSegredos)
{
    // A unit that echoes the activation code in a long message.
    Definir("recusa", (std::string("06099|0000|Falha do código ") + kCodigo + " " + std::string(150, 'x') + "|||")
                          .c_str());
    TAcbr_Sat sat(nullptr, "01");
    EXPECT_FALSE(Vender(sat, "P5"));
    EXPECT_EQ(QString::fromStdString(sat.fXmlStatus).size(), 120);
    EXPECT_EQ(sat.fXmlStatus.rfind(std::to_string(sat.fNumSessao) + "|6099||Falha do código ********", 0), 0u)
        << sat.fXmlStatus;
    EXPECT_EQ(sat.MsgRetorno().find("segredo-teste"), std::string::npos);
    // Log of the unit: the commands are there, the secrets are not.
    ASSERT_TRUE(Vender(sat, "P6"));
    sat.ConsultarStatusOperacional(nullptr, "01", true);
    const std::string log = LerArquivo(kSat_ArquivoLog);
    EXPECT_NE(log.find("EnviarDadosVenda("), std::string::npos);
    EXPECT_NE(log.find("ConsultarStatusOperacional("), std::string::npos);
    EXPECT_EQ(log.find("segredo-teste"), std::string::npos);
    for (const std::string& t : gravador.Textos())
        EXPECT_EQ(t.find("segredo-teste"), std::string::npos) << t;
}

TEST_F(SatDaLoja, FuncoesDeServicoDaUnidade)
{
    TAcbr_Sat sat(nullptr, "01");
    const struct {
        const char* caso;
        std::function<bool()> chamada;
        bool resultado;
        int codigo;
        const char* mensagem;  // the one box shown; empty: none
    } casos[] = {
        {"consulta sem mensagem", [&] { return sat.ConsultarSAT(nullptr, "01", false); }, true, 8000, ""},
        {"consulta com mensagem", [&] { return sat.ConsultarSAT(nullptr, "01", true); }, true, 8000,
         "SAT em operação."},
        {"sessão da consulta anterior",
         [&] { return sat.ConsultarNumeroSessao(nullptr, "01", sat.fNumSessao, false); }, true, 11000, ""},
        {"sessão que não existe", [&] { return sat.ConsultarNumeroSessao(nullptr, "01", 4242, false); }, false,
         11003, "Sessão não existe."},
        {"atualização", [&] { return sat.AtualizarSoftwareSAT(nullptr, "01", false); }, true, 14000, ""},
        {"rede", [&] { return sat.ConfigurarInterfaceDeRede(nullptr, "01", true); }, true, 12000,
         "Rede Configurada."},
        {"logs sem mensagem", [&] { return sat.ExtrairLogs(nullptr, "01", false); }, true, 15000, ""},
    };
    for (const auto& c : casos) {
        gravador.Esquecer();
        EXPECT_EQ(c.chamada(), c.resultado) << c.caso;
        EXPECT_EQ(sat.fCodRetorno, c.codigo) << c.caso;
        EXPECT_EQ(sat.Erro(), !c.resultado) << c.caso;
        EXPECT_EQ(gravador.Textos(), *c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{})
            << c.caso;
    }
    EXPECT_EQ(sat.fOperacao, OpConfig);
    // The network sent as the holder sets it; the unit took an Ethernet interface by DHCP.
    EXPECT_EQ(sat.fSat->Rede.AsXMLString(), "<config><tipoInter>ETHE</tipoInter><tipoLan>DHCP</tipoLan>"
                                            "<proxy>0</proxy></config>");
    EXPECT_NE(LerArquivo(RaizMervan() + "/EmuladorSat/estado.txt").find("rede=ETHE/DHCP"), std::string::npos);
    // The unit's log lands in the month folder of the log folder.
    const std::string arquivo = TAcbr_Sat::ArquivoDeLogsExtraidos(Now());
    EXPECT_EQ(arquivo.rfind("C:\\Mervan\\Log\\2026-03\\MervanSAT_260314_09", 0), 0u) << arquivo;
    EXPECT_NE(LerArquivo(arquivo).find("AtualizarSoftwareSAT"), std::string::npos);
    // With the message, the question whether to open it.
    gravador.Esquecer();
    gravador.Responder(core::tmbNao);
    EXPECT_TRUE(sat.ExtrairLogs(nullptr, "01", true));
    EXPECT_NE(gravador.Ultima().texto.find("foi criado com sucesso!\r\nDeseja Abri-lo no bloco de notas?"),
              std::string::npos);
}

TEST_F(SatDaLoja, ImpressaoQueFalhaPerguntaSeTentaDeNovo)
{
    TAcbr_Sat sat(nullptr, "01");
    ASSERT_TRUE(Vender(sat, "P7"));
    impressora->Reiniciar();
    impressora->Falhar("Impressora sem papel", 2);
    gravador.Responder(core::tmbSim).Responder(core::tmbNao);
    EXPECT_FALSE(sat.ImprimirDoc(nullptr, false, false));
    ASSERT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_EQ(gravador.Caixas()[0].texto,
              "Impressora sem papel\r\n\r\nOcorreu um erro durante a impressão, deseja tentar novamente?");
    EXPECT_TRUE(impressora->Trabalhos().empty());
    gravador.Esquecer();
    impressora->Falhar("Impressora sem papel", 1);
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(sat.ImprimirDoc(nullptr, false, false));
    EXPECT_EQ(impressora->Trabalhos().size(), 1u);
    EXPECT_EQ(impressora->Ativacoes(), 0);
}

TEST_F(SatDaLoja, ExtratoNaImpressoraDoSistemaEmPagina)
{
    TAcbr_Sat sat(nullptr, "01");
    ASSERT_TRUE(Vender(sat, "P8"));
    const std::string pasta = Temporaria() + "/impressoes";
    std::filesystem::create_directories(pasta);
    QR_ImpressaoDesviar(pasta);
    shell::vCfg_NFCePrint_Windows = "Termica80";
    impressora->Reiniciar();
    const bool impresso = sat.ImprimirDoc(nullptr, true, false);
    QR_ImpressaoDesviar("");
    ASSERT_TRUE(impresso);
    EXPECT_TRUE(impressora->Trabalhos().empty());
    EXPECT_EQ(sat.fSat->Extrato, sat.fSATExtratoFortes);
    EXPECT_EQ(sat.fSATExtratoFortes->Impressora, "Termica80");
    std::vector<std::string> pdfs;
    for (const auto& e : std::filesystem::directory_iterator(pasta))
        pdfs.push_back(e.path().string());
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_TRUE(LeitorPdf(pdfs[0]).Valido());
}

} // namespace bibliotecaACBrSAT_teste
