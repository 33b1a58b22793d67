// The host's work from an access key alone: the status query and the download of a supplier's document with the
// recipient's confirmation, against the tax authority on loopback.
#include "nfe/uFBibliotecaACBrNFe.h"
#include "cadastros/CadastroEstadualDeTeste.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/DistribuicaoDFe.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uPastasSistema.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace uFBibliotecaACBrNFe_Chave_teste {

using namespace nfe;
namespace fs = std::filesystem;

// Protects the certificate and is repeated in the store's parameters, so that the host can open it
// to sign the confirmation.
constexpr const char* cSenhaA1 = "senha-a1-do-destinatario";

// A supplier's key of December 2026 (model 55 unless told), its check digit made.
std::string Chave(const std::string& modelo = "55", const std::string& numero = "000004711")
{
    // The pieces add up to 43 digits: 6 + 14 + 2 for the model + 3 + 9 for the number + 1 + 8.
    // Another modelo or numero must keep its width, or the key is no longer 44 long once the check
    // digit is added.
    const std::string k = "352612" "99888777000166" + modelo + "001" + numero + "1" "00000001";
    return k + std::to_string(dfe::Chave_Digito(k));
}

// A bare skeleton with the key in its Id, neither signed nor complete. That is enough here,
// because the tests compare the saved file with it byte for byte and do not validate it.
const std::string cNfeProc = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe "
                             "Id=\"NFe" + Chave() + "\" versao=\"4.00\"/></NFe><protNFe versao=\"4.00\"/></nfeProc>";

// The message of the layout inside a SOAP request.
std::string Mensagem(const std::string& corpo, const std::string& raiz)
{
    // The space after the name matches an opening tag with attributes and not a longer name with
    // the same beginning. The end adds 3 to the name for the closing tag's other characters:
    // envEvento has 9 letters, so its closing tag takes 12. If either tag is absent the result is
    // empty.
    const size_t i = corpo.find("<" + raiz + " "), f = corpo.find("</" + raiz + ">");
    return i == std::string::npos || f == std::string::npos ? "" : corpo.substr(i, f + raiz.size() + 3 - i);
}

std::string Ler(const std::string& arquivo)
{
    // Binary mode keeps the line ends as they are on disk, which the byte for byte comparisons
    // need. A file that cannot be opened reads as an empty string.
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Store 01 (SP) holds its A1 certificate; store 02 has none. Every service of the authority has its address.
class DocumentoPelaChave : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        certificado = std::make_unique<CertificadoA1Falso>(Temporaria(), cSenhaA1, "12345678000195", 90L * 86400, true);
        std::string hex;
        for (unsigned char c : certificado->Bytes()) {
            // Room for two digits and the terminating null that snprintf writes.
            char b[3];
            std::snprintf(b, sizeof b, "%02X", c);
            hex += b;
        }
        // The state code 35 stored here and in vLoja01_COD_UF is the one that the distribution
        // request is expected to carry as cUFAutor.
        mestre->Escrever("insert into LOJA01 (CODLOJA, CNPJ, UF, COD_UF, NFECERT_ARQUIVO) values ('01', "
                         "'12.345.678/0001-95', 'SP', '35', x'" + hex + "')");
        mestre->Escrever("insert into LOJA01 (CODLOJA, CNPJ, UF) values ('02', '11222333000181', 'RJ')");
        shell::vCfg_LOJA = "01";
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        shell::vLoja01_UF[1] = "SP";
        shell::vLoja01_COD_UF[1] = "35";
        // The record of store 02 has no certificate, and its serial number is emptied as well, so
        // that the refusal for lack of one can be tested.
        shell::vLoja01_NfeCert_NumSerie[2].clear();
        shell::vLojaPar_NFeCert_Senha[1] = cSenhaA1;
        shell::vCfg_NFeWebServ_TpAmb = 1;
        shell::vCfg_NFeGeral_PathSalvar = Temporaria() + "/xml";
        // A Windows path on purpose: the host reports file names in this form, and the tests pass
        // them through CaminhoReal to reach the file on disk.
        shell::vPastaNFeXmlDownload = "C:\\Mervan\\NFe\\Xml\\Download";
        CadastroEstadual_Configurar("Web_CertificadosCA", autoridade.Certificado());
        CadastroEstadual_Configurar("NFeWebServ_NFeConsultaProtocolo4", autoridade.Url(AutoridadeFiscalFalsa::cConsulta));
        // Model 65 has an address of its own, different from the one above, so the path of a
        // request shows which model's service was chosen.
        CadastroEstadual_Configurar("NFeWebServ_65_NFeConsultaProtocolo4", autoridade.Url("/nfce/consulta.asmx"));
        CadastroEstadual_Configurar("NFeWebServ_AN_NFeDistribuicaoDFe", autoridade.Url(AutoridadeFiscalFalsa::cDistribuicao));
        CadastroEstadual_Configurar("NFeWebServ_AN_NFeRecepcaoEvento4", autoridade.Url(AutoridadeFiscalFalsa::cManifesto));
        host.reset(NovoForm<TFBibliotecaACBrNFe>(nullptr));
        FBibliotecaACBrNFe = host.get();
    }
    void TearDown() override
    {
        host.reset();
        certificado.reset();
        ComOsMestres::TearDown();
    }

    std::string Pasta() const { return CaminhoReal("C:\\Mervan\\NFe\\Xml\\Download\\2026\\12"); }
    // The paths alone, in the order of the recorded requests, so that one comparison checks which
    // services were called, how often and in what sequence.
    std::vector<std::string> Caminhos() const
    {
        std::vector<std::string> r;
        for (const auto& p : autoridade.Pedidos())
            r.push_back(p.caminho);
        return r;
    }
    // The host writes the file's name into arquivo; when the key is refused it leaves the caller's
    // text untouched.
    bool Baixar(const std::string& chave, int tentativas, std::string& arquivo)
    {
        return host->NF_XmlDownload(nullptr, "01", chave, arquivo, true, tentativas);
    }

    AutoridadeFiscalFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    std::unique_ptr<TFBibliotecaACBrNFe> host;
};

TEST_F(DocumentoPelaChave, ChaveSoDaNomeAArquivoQuandoValida)
{
    std::string quebrada = Chave();
    // Moves the check digit to the next one, with 9 going round to 0, so it is still a digit but
    // the wrong one.
    quebrada.back() = char('0' + (quebrada.back() - '0' + 1) % 10);
    // The last case swaps the key's first six digits for six characters that climb two folders.
    // The length stays 44, so a check of length alone would let the text into a file name.
    const struct { std::string chave, mensagem; } casos[] = {
        {"   ", "Chave Não foi preenchida, verifique!"},
        {quebrada, "Chave \"" + quebrada + "\" inválida, verifique!"},          // wrong check digit
        {Chave().substr(1), "Chave \"" + Chave().substr(1) + "\" inválida, verifique!"},  // 43 digits
        {"../../" + Chave().substr(6), "Chave \"../../" + Chave().substr(6) + "\" inválida, verifique!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        gravador.Esquecer();
        // A marker that shows whether a refused call wrote to the output.
        std::string arquivo = "antes";
        EXPECT_FALSE(Baixar(c.chave, 2, arquivo));
        EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{c.mensagem}));
        EXPECT_EQ(arquivo, "antes");
    }
    // Refusal comes before any work on disk: not even the download folder was created.
    EXPECT_FALSE(fs::exists(CaminhoReal("C:\\Mervan\\NFe\\Xml\\Download")));
    gravador.Esquecer();
    std::string arquivo;
    EXPECT_FALSE(host->NF_XmlDownload(nullptr, "02", Chave(), arquivo, true, 2));
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"A loja '02' não tem certificado cadastrado, verifique!"}));
    EXPECT_TRUE(autoridade.Pedidos().empty());
}

TEST_F(DocumentoPelaChave, ArquivoQueJaExisteNaoChamaOServico)
{
    fs::create_directories(Pasta());
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the download looks for it.
    std::ofstream(Pasta() + "/" + Chave() + "-NFe.xml") << cNfeProc;
    std::string arquivo;
    EXPECT_TRUE(Baixar(Chave(), 2, arquivo));
    EXPECT_EQ(arquivo, "C:\\Mervan\\NFe\\Xml\\Download\\2026\\12\\" + Chave() + "-NFe.xml");
    EXPECT_TRUE(autoridade.Pedidos().empty());
}

TEST_F(DocumentoPelaChave, ResumoLevaAConfirmacaoEODocumentoCompleto)
{
    autoridade.ResponderDistribuicao(cNfeProc);
    autoridade.ResponderManifesto();
    std::string arquivo;
    ASSERT_TRUE(Baixar(Chave(), 2, arquivo));
    // The first query brings the summary, the confirmation follows, and the second query brings
    // the complete document.
    EXPECT_EQ(Caminhos(), (std::vector<std::string>{AutoridadeFiscalFalsa::cDistribuicao, AutoridadeFiscalFalsa::cManifesto,
                                                    AutoridadeFiscalFalsa::cDistribuicao}));
    EXPECT_EQ(Ler(CaminhoReal(arquivo)), cNfeProc);
    // The summary is saved too, beside the document, under a name of its own.
    EXPECT_NE(Ler(Pasta() + "/" + Chave() + "-NFe_Event.xml").find("<resNFe"), std::string::npos);
    EXPECT_EQ(relogio.Pausas(), 1);
    EXPECT_EQ(relogio.Dormido(), 500);
    EXPECT_TRUE(gravador.Textos().empty());

    const auto pedidos = autoridade.Pedidos();
    // Position 0 is the first query and position 1 the confirmation, as the sequence checked above
    // guarantees.
    const std::string dist = Mensagem(pedidos[0].corpo, "distDFeInt");
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "distDFeInt_v1.01.xsd", dist), "");
    // The CNPJ goes out as bare digits although the store's record has it punctuated.
    EXPECT_NE(dist.find("<cUFAutor>35</cUFAutor><CNPJ>12345678000195</CNPJ><consChNFe><chNFe>" + Chave()),
              std::string::npos);
    const std::string env = Mensagem(pedidos[1].corpo, "envEvento");
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "envConfRecebto_v1.00.xsd", env), "");
    for (const char* parte : {"<idLote>2</idLote>", "<cOrgao>91</cOrgao>", "<tpEvento>210200</tpEvento>",
                              "<descEvento>Confirmacao da Operacao</descEvento>", "<CNPJ>12345678000195</CNPJ>"})
        EXPECT_NE(env.find(parte), std::string::npos) << parte;
    std::string motivo;
    // The signature is checked on the text cut out of the SOAP request, so Mensagem must return it
    // unaltered.
    EXPECT_TRUE(dfe::Assinatura_Verificar(env, motivo)) << motivo;
}

TEST_F(DocumentoPelaChave, SoResumoTentaAsVezesPedidasEDesiste)
{
    autoridade.ResponderDistribuicao(cNfeProc, false, true);
    autoridade.ResponderManifesto();
    std::string arquivo;
    EXPECT_FALSE(Baixar(Chave(), 2, arquivo));
    const std::string d = AutoridadeFiscalFalsa::cDistribuicao, m = AutoridadeFiscalFalsa::cManifesto;
    // Two retries after the first round make three rounds of query and confirmation, six requests,
    // with a pause between rounds and so two pauses.
    EXPECT_EQ(Caminhos(), (std::vector<std::string>{d, m, d, m, d, m}));
    EXPECT_EQ(relogio.Pausas(), 2);
    EXPECT_EQ(gravador.Textos(),
              (std::vector<std::string>{"Não foi possível concluir o download do XML,\r\ntente mais tarde!"}));
    EXPECT_EQ(gravador.Ultima().largura, 350);
    EXPECT_FALSE(fs::exists(CaminhoReal(arquivo)));
}

TEST_F(DocumentoPelaChave, SemDocumentoOuSemServico)
{
    // With this answer there is no summary to confirm, so the download ends after one query.
    autoridade.ResponderDistribuicao(cNfeProc, true);
    std::string arquivo;
    EXPECT_FALSE(Baixar(Chave(), 2, arquivo));
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{
                                     "Não foi possível retornar XML para essa consulta, favor tente mais tarde."}));
    gravador.Esquecer();
    autoridade.Derrubar(AutoridadeFiscalFalsa::cDistribuicao);
    EXPECT_FALSE(Baixar(Chave(), 2, arquivo));
    ASSERT_EQ(gravador.Textos().size(), 1u);
    // Searching backwards from position 0 tests only the beginning; the text after it depends on
    // the failure.
    EXPECT_EQ(gravador.Textos()[0].rfind("Não foi possível fazer o download da NFe do fornecedor, \r\n", 0), 0u);
    EXPECT_FALSE(Application->Terminated());
    // One query from each download: the request to the service that was brought down is recorded
    // too.
    EXPECT_EQ(Caminhos().size(), 2u);  // no manifest
}

TEST_F(DocumentoPelaChave, ConsultaPelaChaveDoModeloDaChave)
{
    autoridade.ResponderConsulta(100);
    // The address of model 65 answers 217 while the other answers 100, so the status text alone
    // reveals which service replied. The key is copied from the request, which makes the answer
    // match whatever was asked.
    autoridade.Atender("/nfce/consulta.asmx", [](const AutoridadeFiscalFalsa::Pedido& p) {
        return AutoridadeFiscalFalsa::Resposta{
            200, AutoridadeFiscalFalsa::Envelope(
                     "NFeConsultaProtocolo4",
                     "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                         AutoridadeFiscalFalsa::Cabecalho(217) + "<chNFe>" + AutoridadeFiscalFalsa::Campo(p.corpo, "chNFe") +
                         "</chNFe></retConsSitNFe>")};
    });
    std::string status;
    // The spaces around the key are dropped before it is checked and sent.
    EXPECT_TRUE(host->NF_ConsultaPelaChaveRes(nullptr, "01", " " + Chave() + " ", status, true));
    EXPECT_EQ(status, "100 - Autorizado o uso da NF-e");
    // True means that the authority answered, not that the document is authorised: here the status
    // is 217.
    EXPECT_TRUE(host->NF_ConsultaPelaChaveRes(nullptr, "01", Chave("65"), status, true));
    EXPECT_EQ(status, "217 - Rejeicao: NF-e nao consta na base de dados da SEFAZ");
    EXPECT_EQ(Caminhos(), (std::vector<std::string>{AutoridadeFiscalFalsa::cConsulta, "/nfce/consulta.asmx"}));
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "consSitNFe_v4.00.xsd",
                                 Mensagem(autoridade.Pedidos()[0].corpo, "consSitNFe")),
              "");
    EXPECT_TRUE(gravador.Textos().empty());

    EXPECT_FALSE(host->NF_ConsultaPelaChaveRes(nullptr, "01", "", status, true));
    EXPECT_FALSE(host->NF_ConsultaPelaChaveRes(nullptr, "02", Chave(), status, true));
    TACBrNFe componente;
    EXPECT_FALSE(host->NF_ConsultaPelaChave(componente, docLimpar, Chave()));
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Chave Não foi preenchida, verifique!",
                                                            "A loja '02' não tem certificado cadastrado, verifique!",
                                                            "\"pTipDoc\" preenchido com valor inválido!"}));
    // Still the two requests from above: an empty key, a store without certificate and an invalid
    // document type are refused before anything is sent.
    EXPECT_EQ(Caminhos().size(), 2u);
}

TEST(Chave_Valida, DigitosEVerificador)
{
    const std::string k = Chave();
    EXPECT_TRUE(dfe::Chave_Valida(k));
    // In order: 43 digits, 45 digits, a letter in place of the digit at index 20 with the length
    // kept at 44, and nothing.
    for (const std::string& ruim : {k.substr(0, 43), k + "0", k.substr(0, 20) + "x" + k.substr(21), std::string()})
        EXPECT_FALSE(dfe::Chave_Valida(ruim)) << ruim;
}

} // namespace uFBibliotecaACBrNFe_Chave_teste
