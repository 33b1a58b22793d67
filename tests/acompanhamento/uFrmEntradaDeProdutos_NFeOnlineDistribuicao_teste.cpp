// The store's download of its supplier documents on a real database and the national environment on loopback:
// the hourly control row, the restart number, registration as '#' orders, files and acknowledgements.
#include "acompanhamento/uFrmEntradaDeProdutos_NFeOnline.h"
#include "acompanhamento/uFrmEntradaDeProdutos_NFeOnlineDistribuicao.h"
#include "cadastros/CadastroEstadualDeTeste.h"
#include "core/bibliotecaData.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/dfe/DistribuicaoDeTeste.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uLojaParametros.h"
#include "shell/uPastasSistema.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <atomic>

namespace acompanhamento {
namespace {

namespace fs = std::filesystem;
using A = AutoridadeFiscalFalsa;

constexpr const char* cRecebido = "2026-03-13T10:00:00-03:00";
const TDateTime cDiaRecebido = EncodeDate(2026, 3, 13);

std::string Ler(const std::string& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A supplier's key of March 2026, numbered as asked, its check digit made.
std::string Chave(const std::string& numero, const std::string& cnpj = "99888777000166")
{
    const std::string k = "352603" + cnpj + "55001" + numero + "1" "00000001";
    return k + std::to_string(dfe::Chave_Digito(k));
}

std::string Numero(int n)
{
    char t[16];
    std::snprintf(t, sizeof t, "%09d", n);
    return t;
}

size_t Contar(const std::string& texto, const std::string& parte)
{
    size_t n = 0;
    for (size_t i = texto.find(parte); i != std::string::npos; i = texto.find(parte, i + 1))
        ++n;
    return n;
}

// Store 01 (SP) with its A1 certificate, the station's; the national environment's services on loopback.
class DownloadDaLoja : public ComOsMestres {
protected:
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        certificado = std::make_unique<CertificadoA1Falso>(PastaDeTeste(), "segredo-teste-a1-loja", "12345678000195",
                                                           400L * 86400, true);
    }
    static void TearDownTestSuite()
    {
        certificado.reset();
        ComOsMestres::TearDownTestSuite();
    }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        std::string hex;
        for (unsigned char c : certificado->Bytes()) {
            char b[3];
            std::snprintf(b, sizeof b, "%02X", c);
            hex += b;
        }
        mestre->Escrever("insert into LOJA01 (CODLOJA, CNPJ, UF, COD_UF, NFECERT_ARQUIVO) values ('01', "
                         "'12.345.678/0001-95', 'SP', '35', x'" + hex + "')");
        shell::vCfg_LOJA = "01";
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        shell::vLoja01_UF[1] = "SP";
        shell::vLoja01_COD_UF[1] = "35";
        shell::vLoja01_CNPJ[2] = "11.222.333/0001-81";
        shell::vLoja01_UF[2] = "RJ";
        shell::vLojaPar_NFeCert_Senha[1] = "segredo-teste-a1-loja";
        shell::vCfg_NFeWebServ_TpAmb = 1;
        shell::vCfg_NFeGeral_PathSalvar = Temporaria() + "/xml";
        shell::vPastaNFeXmlDownload = "C:\\Mervan\\Arquivos\\NFe\\Xml\\Download";
        CadastroEstadual_Configurar("Web_CertificadosCA", autoridade.Certificado());
        CadastroEstadual_Configurar("NFeWebServ_AN_NFeDistribuicaoDFe", autoridade.Url(A::cDistribuicao));
        CadastroEstadual_Configurar("NFeWebServ_AN_NFeRecepcaoEvento4", autoridade.Url(A::cManifesto));
        autoridade.ResponderDistribuicaoNSU();
        host.reset(NovoForm<nfe::TFBibliotecaACBrNFe>(nullptr));
        nfe::FBibliotecaACBrNFe = host.get();
    }
    void TearDown() override
    {
        nfe::FBibliotecaACBrNFe = nullptr;
        host.reset();
        ComOsMestres::TearDown();
    }

    TDistribuicaoDFeLoja Loja(const std::string& loja = "01")
    {
        return TDistribuicaoDFeLoja(shell::DmMasterFireDAC->ConexaoPrincipal, loja,
                                    [this](const std::string& t, bool) { log.push_back(t); });
    }
    std::string Pasta() const { return CaminhoReal("C:\\Mervan\\Arquivos\\NFe\\Xml\\Download\\2026\\03"); }
    std::string ArquivoDe(const std::string& chave) const { return Pasta() + "/" + chave + "-NFe.xml"; }
    std::vector<std::string> Caminhos() const
    {
        std::vector<std::string> r;
        for (const auto& p : autoridade.Pedidos())
            r.push_back(p.caminho);
        return r;
    }
    // The ultNSU of every distribution request, and the number of events of every acknowledgement lot.
    std::vector<std::string> NSUsPedidos() const
    {
        std::vector<std::string> r;
        for (const auto& p : autoridade.Pedidos())
            if (p.caminho == A::cDistribuicao)
                r.push_back(A::Campo(p.corpo, "ultNSU"));
        return r;
    }
    std::vector<size_t> Lotes() const
    {
        std::vector<size_t> r;
        for (const auto& p : autoridade.Pedidos())
            if (p.caminho == A::cManifesto)
                r.push_back(Contar(p.corpo, "<tpEvento>210210</tpEvento>"));
        return r;
    }
    // A '#' row of store 01 as an earlier run registered it.
    void Registrado(const std::string& pedido, const std::string& chave, const std::string& nsu,
                    const std::string& situacao, bool comXml, const std::string& data = "2026-03-13")
    {
        mestre->Escrever("insert into PEDI01 (PEDIDO, LOJA, TIPO, BANCO, NF, NUMNOTA, DATA, CPF, NFE_CHAVE, "
                         "ENTR_CONTATO) values ('" + pedido + "', '01', '#', '" + situacao + "', '000001', '001', '" +
                         data + "', '10:00:00', '" + chave + "', '" + nsu + "')");
        mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, DATA, CHAVE, XMLDEST) values ('" + pedido +
                         "', '000001', '" + data + "', '" + chave + "', " +
                         (comXml ? "'<nfeProc>" + chave + "</nfeProc>'" : "null") + ")");
    }

    // The test clock to that moment and a fifth of a second, so that its second reads whole.
    void Ajustar(TDateTime momento) { relogio.Avancar(momento - relogio.Agora() + 0.2 / 86400); }

    static inline std::unique_ptr<CertificadoA1Falso> certificado;
    AutoridadeFiscalFalsa autoridade;
    std::unique_ptr<nfe::TFBibliotecaACBrNFe> host;
    std::vector<std::string> log;
};

TEST(ChaveDFe, NumeroSemZerosESerie)
{
    const std::string k = Chave("000012345");
    EXPECT_EQ(ChaveDFe_Numero(k), 12345);
    EXPECT_EQ(ChaveDFe_Serie(k), "001");
    EXPECT_EQ(ChaveDFe_Numero(Chave("000000000")), 0);
    EXPECT_EQ(ChaveDFe_Numero("123"), 0);
}

// A first run: summaries and full documents registered once each, an event record skipped, the full XML in
// its file, the summary-only document acknowledged; the next run an hour later restarts before it, gets its
// full text and updates the same rows.
TEST_F(DownloadDaLoja, BaixaRegistraReconheceECompletaNaProximaVez)
{
    const TNFeDistribuida completa = NFeDistribuida_Criar(777, cRecebido);
    const TNFeDistribuida resumida = NFeDistribuida_Criar(12345, cRecebido);
    autoridade.DistribuicaoPublicar("resNFe_v1.01.xsd",
                                    A::ResumoNFe(resumida.chave, "99888777000166", "FORNECEDOR", "111222333444",
                                                 "1234.56", 1, cRecebido));
    autoridade.DistribuicaoPublicar("procNFe_v4.00.xsd", completa.proc);
    autoridade.DistribuicaoPublicar("resEvento_v1.01.xsd", A::ResumoEvento(completa.chave));
    autoridade.DistribuicaoAposCiencia(resumida.chave, resumida.proc);

    TDistribuicaoDFeLoja loja = Loja();
    ASSERT_TRUE(loja.NFeDistribuicaoDFe("")) << (log.empty() ? "" : log.back());
    EXPECT_EQ(NSUsPedidos(), (std::vector<std::string>{"000000000000000"}));
    EXPECT_EQ(Lotes(), (std::vector<size_t>{1}));
    ASSERT_EQ(loja.cdsNotaCons().size(), 2u);
    const TNotaCons& r = loja.cdsNotaCons()[0];
    EXPECT_EQ(r.Ordem, 1);
    EXPECT_EQ(r.Chave, resumida.chave);
    EXPECT_EQ(r.Numero, 12345);
    EXPECT_EQ(r.Serie, "001");
    EXPECT_EQ(r.Situacao, "1");
    EXPECT_EQ(r.Nome, "FORNECEDOR");
    EXPECT_EQ(r.Valor, Currency::Ler("1234,56"));
    EXPECT_EQ(r.dhRecbto, cDiaRecebido + EncodeTime(10, 0, 0));
    EXPECT_FALSE(r.Id.empty());
    EXPECT_EQ(loja.cdsNotaCons()[1].Chave, completa.chave);

    EXPECT_EQ(mestre->Ler("select NF, NUMNOTA, BANCO, cast(DATA as varchar(10)), CPF, ENTR_CONTATO, OBS, OBSP1, OBSP4, cast(VL_FATU as varchar(20)) from PEDI01 "
                          "where TIPO = '#' and NFE_CHAVE = '" + resumida.chave + "'"),
              "012345|001|1|2026-03-13|10:00:00|000000000000001|FORNECEDOR|99888777000166|111222333444|1234.5600");
    EXPECT_EQ(mestre->Ler("select count(*) from NOTA01 where CHAVE = '" + resumida.chave + "' and XMLDEST is null"), "1");
    EXPECT_EQ(mestre->Ler("select XMLDEST from NOTA01 where CHAVE = '" + completa.chave + "'"), completa.proc);
    EXPECT_EQ(Ler(ArquivoDe(completa.chave)), completa.proc);
    EXPECT_FALSE(fs::exists(ArquivoDe(resumida.chave)));
    EXPECT_EQ(mestre->Ler("select cast(DATA as varchar(10)), CPF, ENTR_CONTATO from PEDI01 where PEDIDO = '0199999999' and TIPO = '.'"),
              "2026-03-14|09:05:17|000000000000003");

    // Within the hour the run stops before the service.
    const size_t pedidos = autoridade.Pedidos().size();
    relogio.Avancar(30 / 1440.0);
    EXPECT_FALSE(Loja().NFeDistribuicaoDFe(""));
    EXPECT_EQ(autoridade.Pedidos().size(), pedidos);

    relogio.Avancar(31 / 1440.0);
    const std::string id = r.Id;
    TDistribuicaoDFeLoja depois = Loja();
    ASSERT_TRUE(depois.NFeDistribuicaoDFe("")) << (log.empty() ? "" : log.back());
    // The summary-only document is the first: the restart is from the beginning, and it is acknowledged again.
    EXPECT_EQ(NSUsPedidos(), (std::vector<std::string>{"000000000000000", "000000000000000"}));
    EXPECT_EQ(Lotes(), (std::vector<size_t>{1, 1}));
    EXPECT_EQ(Ler(ArquivoDe(resumida.chave)), resumida.proc);
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = '#'"), "2");
    EXPECT_EQ(mestre->Ler("select count(*) from NOTA01"), "2");
    EXPECT_EQ(mestre->Ler("select p.PEDIDO, p.ENTR_CONTATO from PEDI01 p where p.NFE_CHAVE = '" + resumida.chave + "'"),
              id + "|000000000000001");  // the row found keeps its number
    EXPECT_EQ(mestre->Ler("select XMLDEST from NOTA01 where CHAVE = '" + resumida.chave + "'"), resumida.proc);
    EXPECT_EQ(depois.cdsNotaCons().size(), 2u);
    EXPECT_EQ(mestre->Ler("select ENTR_CONTATO from PEDI01 where PEDIDO = '0199999999'"), "000000000000004");
    EXPECT_TRUE(log.empty()) << log.front();
}

// The one-hour rule on the control row shared by the store's stations, and midnight.
TEST_F(DownloadDaLoja, ControleDeUmaHoraEntreEstacoes)
{
    const struct { const char* data; const char* hora; const char* agora; TControleDFe esperado; } casos[] = {
        {"2026-03-14", "08:30:00", "09:05:07", TControleDFe::Recente},
        {"2026-03-14", "08:05:07", "09:05:07", TControleDFe::Tomado},
        {"2026-03-13", "23:50:00", "00:10:00", TControleDFe::Tomado},   // just after midnight
        {"2026-03-14", "lixo", "00:30:00", TControleDFe::Recente},      // no time counts as 00:00:00
        {"2026-03-14", "lixo", "01:00:01", TControleDFe::Tomado},
        {"2026-03-15", "08:00:00", "09:05:07", TControleDFe::Tomado},   // another day, even a later one
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.data) + " " + c.hora);
        mestre->Escrever("update or insert into PEDI01 (PEDIDO, LOJA, TIPO, DATA, CPF, ENTR_CONTATO) values "
                         "('0199999999', '01', '.', '" + std::string(c.data) + "', '" + c.hora + "', '42') "
                         "matching (PEDIDO)");
        Ajustar(EncodeDate(2026, 3, 14) + core::Hora_DoTexto(c.agora));
        EXPECT_EQ(Loja().Controle_Tomar(), c.esperado);
        const std::string linha = mestre->Ler("select cast(DATA as varchar(10)), CPF, ENTR_CONTATO from PEDI01 where PEDIDO = '0199999999'");
        EXPECT_EQ(linha, c.esperado == TControleDFe::Tomado ? "2026-03-14|" + std::string(c.agora) + "|42"
                                                              : std::string(c.data) + "|" + c.hora + "|42");
    }

    // Two stations of the store, each on its own connection: the first claims (making the row), the second is
    // held back without asking the service; another store has its own row.
    mestre->Escrever("delete from PEDI01 where TIPO = '.'");
    Ajustar(EncodeDate(2026, 3, 14) + EncodeTime(9, 0, 0));
    TDistribuicaoDFeLoja estacao1 = Loja();
    FireDACDeTeste outra;
    TDistribuicaoDFeLoja estacao2(outra.Modulo().ConexaoPrincipal, "01", nullptr);
    EXPECT_EQ(estacao1.Controle_Tomar(), TControleDFe::Tomado);
    EXPECT_EQ(estacao2.Controle_Tomar(), TControleDFe::Recente);
    EXPECT_FALSE(estacao2.NFeDistribuicaoDFe(""));
    EXPECT_TRUE(autoridade.Pedidos().empty());
    EXPECT_EQ(TDistribuicaoDFeLoja(outra.Modulo().ConexaoPrincipal, "02", nullptr).Controle_Tomar(),
              TControleDFe::Tomado);
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = '.'"), "2");
}

// Two stations checking at the same moment, each on its own connection and thread: one claims the row, made or
// stamped, and the other does not.
TEST_F(DownloadDaLoja, DuasEstacoesAoMesmoTempoUmaSoToma)
{
    TFDConnection& primeira = shell::DmMasterFireDAC->ConexaoPrincipal;
    FireDACDeTeste outra;
    for (const bool existe : {false, true, false, true}) {
        SCOPED_TRACE(existe ? "stamp of yesterday" : "no row");
        mestre->Escrever("delete from PEDI01 where TIPO = '.'");
        if (existe)
            mestre->Escrever("insert into PEDI01 (PEDIDO, LOJA, TIPO, DATA, CPF) values ('0199999999', '01', '.', "
                             "'2026-03-13', '09:00:00')");
        TDistribuicaoDFeLoja a(primeira, "01", nullptr), b(outra.Modulo().ConexaoPrincipal, "01", nullptr);
        std::atomic<int> prontos{0};
        TControleDFe ra{}, rb{};
        auto correr = [&](TDistribuicaoDFeLoja& l, TControleDFe& r) {
            ++prontos;
            while (prontos < 2) {
            }
            r = l.Controle_Tomar();
        };
        std::thread ta([&] { correr(a, ra); }), tb([&] { correr(b, rb); });
        ta.join();
        tb.join();
        EXPECT_EQ((ra == TControleDFe::Tomado) + (rb == TControleDFe::Tomado), 1)
            << int(ra) << " " << int(rb);
        EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = '.'"), "1");
    }
}

// The next request starts just before the first authorised document without its full XML (or with no
// situation), else after the highest registered number; rows older than 91 days do not count.
TEST_F(DownloadDaLoja, NumeroDoPedidoPelasLinhasRegistradas)
{
    const struct { const char* nome; std::vector<std::tuple<std::string, std::string, bool>> linhas; std::string nsu; }
        casos[] = {
            {"nenhuma", {}, "000000000000000"},
            {"todas completas", {{"000000000000005", "1", true}, {"000000000000009", "1", true}}, "000000000000009"},
            {"falta a segunda", {{"000000000000005", "1", true}, {"000000000000009", "1", false},
                                 {"000000000000011", "1", true}}, "000000000000005"},
            {"falta a primeira", {{"000000000000005", "1", false}, {"000000000000009", "1", true}}, "000000000000000"},
            {"cancelada sem XML nao conta", {{"000000000000005", "3", false}, {"000000000000009", "1", true}},
             "000000000000009"},
            {"sem situacao", {{"000000000000005", "1", true}, {"000000000000009", "", true}}, "000000000000005"},
        };
    int pedido = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        mestre->Escrever("delete from NOTA01");
        mestre->Escrever("delete from PEDI01");
        // An old row without its XML is outside the window.
        Registrado(std::to_string(++pedido), Chave(Numero(pedido)), "000000000000001", "1", false, "2025-12-01");
        for (const auto& [nsu, situacao, xml] : c.linhas)
            Registrado(std::to_string(++pedido), Chave(Numero(pedido)), nsu, situacao, xml);
        relogio.Avancar(2.0 / 24);
        const size_t antes = NSUsPedidos().size();
        ASSERT_TRUE(Loja().NFeDistribuicaoDFe("")) << (log.empty() ? "" : log.back());
        ASSERT_EQ(NSUsPedidos().size(), antes + 1);
        EXPECT_EQ(NSUsPedidos().back(), c.nsu);
    }
}

// 45 documents without their full XML go in batches of 20, 20 and 5, before and after the download; a
// document whose file exists, or denied, is left out.
TEST_F(DownloadDaLoja, CienciaEmLotesDeVinte)
{
    for (int i = 1; i <= 47; ++i) {
        char nsu[16];
        std::snprintf(nsu, sizeof nsu, "%015d", i);
        Registrado("2" + std::to_string(1000 + i), Chave(Numero(i)), nsu, i == 46 ? "2" : "1", i == 47);
    }
    ASSERT_TRUE(Loja().NFeDistribuicaoDFe(""));
    EXPECT_EQ(Lotes(), (std::vector<size_t>{20, 20, 5, 20, 20, 5}));
    const auto pedidos = autoridade.Pedidos();
    for (const auto& p : pedidos)
        if (p.caminho == A::cManifesto) {
            const size_t i = p.corpo.find("<envEvento"), f = p.corpo.find("</envEvento>");
            ASSERT_NE(i, std::string::npos);
            EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "envConfRecebto_v1.00.xsd", p.corpo.substr(i, f + 12 - i)), "");
            EXPECT_NE(p.corpo.find("<idLote>2</idLote>"), std::string::npos);
            EXPECT_EQ(p.corpo.find(Chave(Numero(46))), std::string::npos);
            EXPECT_EQ(p.corpo.find(Chave(Numero(47))), std::string::npos);
        }
    EXPECT_TRUE(fs::exists(ArquivoDe(Chave(Numero(47)))));
}

// The XML of a document keeps a character outside WIN1252 through NOTA01 into the file a later run writes.
TEST_F(DownloadDaLoja, XmlDestForaDoWin1252IdaEVolta)
{
    const std::string chave = Chave("000000321");
    const std::string xml = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><x>Łódź 日本 ✓ ção</x>" + chave +
                            "</nfeProc>";
    TDistribuicaoDFeLoja loja = Loja();
    TNotaCons n;
    n.Chave = chave;
    n.Situacao = "1";
    n.Numero = 321;
    n.Serie = "001";
    n.Loja = "01";
    n.NSU = "000000000000007";
    n.Nome = "AÇÃO Ł";  // the name's column keeps the code page's characters
    n.dhRecbto = cDiaRecebido + EncodeTime(11, 12, 13);
    ASSERT_TRUE(loja.Documento_Registrar(n, xml));
    EXPECT_FALSE(n.Id.empty());
    EXPECT_EQ(mestre->Ler("select OBS from PEDI01 where PEDIDO = '" + n.Id + "'"), "AÇÃO ?");
    ASSERT_TRUE(loja.NFeDistribuicaoDFe(""));
    EXPECT_EQ(Ler(ArquivoDe(chave)), xml);
    ASSERT_EQ(loja.cdsNotaCons().size(), 1u);
    EXPECT_EQ(loja.cdsNotaCons()[0].dhRecbto, n.dhRecbto);
    EXPECT_EQ(loja.cdsNotaCons()[0].Id, n.Id);
    EXPECT_TRUE(Lotes().empty());  // the file is there: nothing to acknowledge
}

// A key that is not 44 digits with a right check digit names no file and registers nothing.
TEST_F(DownloadDaLoja, ChaveHostilNaoViraArquivo)
{
    std::string digito = Chave("000000001");
    digito.back() = char('0' + (digito.back() - '0' + 1) % 10);
    const std::string hostis[] = {"../../../../../tmp/x" + std::string(24, '1'), digito, Chave("000000001").substr(1),
                                  "3526039988877700016655001000000001100000001a"};
    for (const std::string& k : hostis) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Loja().Arquivo(k, cDiaRecebido, true), "");
        autoridade.DistribuicaoPublicar("resNFe_v1.01.xsd", A::ResumoNFe(k, "99888777000166", "X", "1234", "1.00",
                                                                        1, cRecebido));
    }
    TDistribuicaoDFeLoja loja = Loja();
    ASSERT_TRUE(loja.NFeDistribuicaoDFe(""));
    EXPECT_TRUE(loja.cdsNotaCons().empty());
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = '#'"), "0");
    EXPECT_FALSE(fs::exists(CaminhoReal("C:\\Mervan\\Arquivos\\NFe\\Xml\\Download\\2026")) &&
                 !fs::is_empty(Pasta()));
    EXPECT_FALSE(fs::exists(CaminhoReal("C:\\tmp")));
    EXPECT_EQ(log.size(), 4u);
    EXPECT_FALSE(Loja().NFeDistribuicaoDFe("../" + Chave("000000001")));
}

// A transfer that store 01 issued to store 02: the issued document and store 02's downloaded one share the key;
// two issued documents, or two downloaded ones, still may not.
TEST_F(DownloadDaLoja, TransferenciaDaLoja01BaixadaPelaLoja02)
{
    const std::string chave = Chave("000000555", "12345678000195");
    mestre->Escrever("insert into PEDI01 (PEDIDO, LOJA, TIPO, NFE_CHAVE) values ('T1', '01', '3', '" + chave + "')");
    mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, CHAVE) values ('T1', '000555', '55', '" + chave + "')");
    TNotaCons n;
    n.Chave = chave;
    n.Situacao = "1";
    n.Numero = 555;
    n.Serie = "001";
    n.Loja = "02";
    n.NSU = "000000000000001";
    n.dhRecbto = cDiaRecebido;
    TDistribuicaoDFeLoja loja02 = Loja("02");
    ASSERT_TRUE(loja02.Documento_Registrar(n, ""));
    EXPECT_EQ(mestre->Ler("select count(*) from NOTA01 where CHAVE = '" + chave + "'"), "2");
    EXPECT_EQ(mestre->Ler("select LOJA, TIPO from PEDI01 where PEDIDO = '" + n.Id + "'"), "02|#");
    // Again: the same order, updated.
    TNotaCons outraVez = n;
    outraVez.Id.clear();
    outraVez.Situacao = "3";
    ASSERT_TRUE(loja02.Documento_Registrar(outraVez, ""));
    EXPECT_EQ(outraVez.Id, n.Id);
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = '#'"), "1");
    EXPECT_EQ(mestre->Ler("select BANCO from PEDI01 where PEDIDO = '" + n.Id + "'"), "3");

    EXPECT_ANY_THROW(mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, CHAVE) values ('T2', '1', '" + chave + "')"));
    mestre->Escrever("insert into PEDI01 (PEDIDO, LOJA, TIPO, NFE_CHAVE) values ('D2', '03', '#', '" + chave + "')");
    EXPECT_ANY_THROW(mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, CHAVE) values ('D2', '1', '" + chave + "')"));
}

// The service not answering, a store whose component cannot be prepared: the run ends false; the stamp of the
// start holds the next run back for an hour.
TEST_F(DownloadDaLoja, FalhasTerminamARodada)
{
    autoridade.Derrubar(A::cDistribuicao);
    EXPECT_FALSE(Loja().NFeDistribuicaoDFe(""));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().rfind(cMsgDownloadFalhou, 0), 0u);
    EXPECT_EQ(mestre->Ler("select cast(DATA as varchar(10)), CPF from PEDI01 where PEDIDO = '0199999999'"), "2026-03-14|09:05:07");
    autoridade.ResponderDistribuicaoNSU();
    relogio.Avancar(59 / 1440.0);
    EXPECT_FALSE(Loja().NFeDistribuicaoDFe(""));
    EXPECT_EQ(NSUsPedidos().size(), 1u);

    gravador.Esquecer();
    EXPECT_FALSE(Loja("02").NFeDistribuicaoDFe(""));  // no certificate
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where PEDIDO = '0299999999'"), "0");
}

// A registration that fails stops the run: the later documents wait for the next run, which starts from the
// registered numbers, and the control row keeps the number it had.
TEST_F(DownloadDaLoja, RegistroQueFalhaParaARodada)
{
    const std::string recusada = Chave("000000061"), depois = Chave("000000062");
    // Another store's downloaded document holds the key among the '#' rows.
    mestre->Escrever("insert into PEDI01 (PEDIDO, LOJA, TIPO, NFE_CHAVE) values ('D3', '03', '#', '" + recusada + "')");
    mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, CHAVE) values ('D3', '000061', '" + recusada + "')");
    autoridade.DistribuicaoPublicar("resNFe_v1.01.xsd", A::ResumoNFe(recusada, "99888777000166", "A", "1234", "1.00", 1,
                                                                    cRecebido));
    autoridade.DistribuicaoPublicar("resNFe_v1.01.xsd", A::ResumoNFe(depois, "99888777000166", "B", "1234", "2.00", 1,
                                                                    cRecebido));
    gravador.Esquecer();
    EXPECT_FALSE(Loja().NFeDistribuicaoDFe(""));
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = '#' and LOJA = '01'"), "0");
    EXPECT_EQ(mestre->Ler("select count(*) from NOTA01"), "1");
    EXPECT_EQ(mestre->Ler("select ENTR_CONTATO from PEDI01 where PEDIDO = '0199999999'"), "");
    EXPECT_TRUE(Lotes().empty());
}

// With a key: that document only, registered once however often it is asked; no control row, no list of the
// recent documents, no acknowledgement.
TEST_F(DownloadDaLoja, PelaChaveSoODocumento)
{
    const TNFeDistribuida nota = NFeDistribuida_Criar(4242, cRecebido);
    autoridade.DistribuicaoPublicar("procNFe_v4.00.xsd", nota.proc);
    Registrado("3000", Chave("000000001"), "000000000000001", "1", false);
    for (int vez = 0; vez < 2; ++vez) {
        TDistribuicaoDFeLoja loja = Loja();
        ASSERT_TRUE(loja.NFeDistribuicaoDFe(" " + nota.chave + " ")) << (log.empty() ? "" : log.back());
        ASSERT_EQ(loja.cdsNotaCons().size(), 1u);
    }
    EXPECT_EQ(Caminhos(), (std::vector<std::string>{A::cDistribuicao, A::cDistribuicao}));
    EXPECT_NE(autoridade.Pedidos()[0].corpo.find("<consChNFe><chNFe>" + nota.chave), std::string::npos);
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = '#' and NFE_CHAVE = '" + nota.chave + "'"), "1");
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = '.'"), "0");
    EXPECT_EQ(Ler(ArquivoDe(nota.chave)), nota.proc);
}

// The hidden form shows the run's list: the key's number without zeros, the order as "000", the money as
// ",0.00", its source given back.
TEST_F(DownloadDaLoja, FormaMostraALista)
{
    const TNFeDistribuida nota = NFeDistribuida_Criar(12345, cRecebido);
    autoridade.DistribuicaoPublicar("resNFe_v1.01.xsd", A::ResumoNFe(nota.chave, "99888777000166", "FORNECEDOR",
                                                                    "111222333444", "1234.5", 1, cRecebido));
    std::unique_ptr<TFrmEntradaDeProdutos_NFeOnline> f(NovoForm<TFrmEntradaDeProdutos_NFeOnline>(nullptr));
    ASSERT_TRUE(f->NFeDistribuicaoDFe("", &shell::DmMasterFireDAC->ConexaoPrincipal));
    EXPECT_EQ(f->dsNotaCons.DataSet(), &f->cdsNotaCons);
    ASSERT_EQ(f->cdsNotaCons.RecordCount(), 1);
    EXPECT_EQ(f->cdsNotaCons.FieldByName("Ordem").DisplayText(), "001");
    EXPECT_EQ(f->cdsNotaCons.FieldByName("Numero").AsInteger(), 12345);
    EXPECT_EQ(f->cdsNotaCons.FieldByName("Valor").DisplayText(), "1.234,50");
    EXPECT_EQ(f->cdsNotaCons.FieldByName("Chave").AsString(), nota.chave);
    EXPECT_EQ(f->cdsNotaCons.FieldByName("XmlSalvo").AsString(),
              "C:\\Mervan\\Arquivos\\NFe\\Xml\\Download\\2026\\03\\" + nota.chave + "-NFe.xml");
    EXPECT_TRUE(f->cdsNotaCons.FieldByName("Download").AsString().empty());
    EXPECT_EQ(mestre->Ler("select NF from PEDI01 where TIPO = '#'"), "012345");
}

} // namespace
} // namespace acompanhamento
