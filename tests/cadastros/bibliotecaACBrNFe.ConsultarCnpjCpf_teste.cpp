/*
 * Exercises the state taxpayer lookup at two levels: turning an already parsed reply into a
 * TClie01, with no database or network, and the complete ConsultarCnpjCpf call against a test
 * authority. The fixture starts that authority on top of the master tables. A test loads a reply
 * into it, makes the call, and then reads what came back through four channels: the customer
 * record, the global vConsultarCnpjCpf_Mensagem, the boxes recorded in gravador and the requests
 * the authority received.
 */
#include "cadastros/bibliotecaACBrNFe.ConsultarCnpjCpf.h"
#include "cadastros/CadastroEstadualDeTeste.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include <fstream>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

namespace {

using namespace cadastros;

const char* const cSenha = kCadastroEstadual_Senha;

// Opened in binary so that line ends are not translated and the text can be compared byte for
// byte. A file that cannot be opened gives an empty string, which then fails the comparison at the
// caller.
std::string Ler(const std::string& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The address goes in as raw XML after xFant, so ender has to be a complete element or empty;
// nothing is escaped here.
std::string InfCad(const std::string& ender, const std::string& uf = "SP")
{
    return "<infCad><IE>110042490114</IE><CNPJ>12345678000195</CNPJ><UF>" + uf +
           "</UF><cSit>1</cSit><indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe><xNome>CASA DAS TINTAS "
           "LTDA</xNome><xFant>CASA DAS TINTAS</xFant>" + ender + "</infCad>";
}

std::string Retorno(const std::string& cStat, const std::string& xMotivo, const std::string& infCad)
{
    return CadastroEstadual_Retorno(cStat, xMotivo, infCad);
}

// The CEP has seven digits on purpose: 1001000 stands for 01001000, and the customer must get the
// leading zero back.
const std::string cEnderCompleto = "<ender><xLgr>PRACA DA SE</xLgr><nro>10</nro><xCpl>SALA 2</xCpl><xBairro>SE"
                                   "</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>1001000</CEP></ender>";

TEST(ConsultarCnpjCpf_Preencher, EnderecoECep)
{
    // Number and complement are trimmed, and each brings its own separator only when something is
    // left: " 10 " and " SALA 2 " give "RUA A, 10 - SALA 2", while an empty number with "FUNDOS"
    // gives "RUA A - FUNDOS" without a stray comma. A CEP that is not a number ends up empty, like
    // zero.
    const struct { const char* nro; const char* xCpl; const char* cep; const char* ende; const char* cepCliente; } casos[] = {
        {" 10 ", " SALA 2 ", "1001000", "RUA A, 10 - SALA 2", "01001000"},
        {"", "FUNDOS", "01001000", "RUA A - FUNDOS", "01001000"},
        {"  ", "", "0", "RUA A", ""},  // blanks are no number; CEP 0 is none
        {"S/N", "", "ABC", "RUA A, S/N", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ende);
        dfe::TRetConsCad r;
        r.cStat = "111";
        r.xMotivo = "ok";
        dfe::TInfCad inf;
        inf.xLgr = "RUA A";
        inf.nro = c.nro;
        inf.xCpl = c.xCpl;
        inf.CEP = c.cep;
        r.infCad.push_back(inf);
        TClie01 cliente;
        std::string mensagem;
        ASSERT_TRUE(ConsultarCnpjCpf_Preencher(r, cliente, mensagem));
        EXPECT_EQ(cliente.Ende(), c.ende);
        EXPECT_EQ(cliente.Cep(), c.cepCliente);
    }
}

class ConsultarCnpjCpfBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        // The base class has to run first, because the authority is built on *mestre.
        ComOsMestres::SetUp();
        cadastro = std::make_unique<CadastroEstadualDeTeste>(*mestre, Temporaria());
    }
    void TearDown() override
    {
        // Released before the base class tears down what it was built on; left to the member's own
        // destructor, it would outlive that step.
        cadastro.reset();
        ComOsMestres::TearDown();
    }

    // The consCad that went in the SOAP body of a request.
    static std::string ConsCadDoPedido(const std::string& corpo)
    {
        // Finds the element at any depth by its exact, case-sensitive name and prints it without
        // indentation, so callers can search for adjacent tags as one string. If there is no such
        // element the result is empty and the caller's search fails.
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(corpo.c_str()));
        const pugi::xml_node n = doc.find_node([](const pugi::xml_node& x) { return std::string(x.name()) == "ConsCad"; });
        std::ostringstream s;
        n.print(s, "", pugi::format_raw);
        return s.str();
    }

    static void Configurar(const std::string& nome, const std::string& valor)
    {
        CadastroEstadual_Configurar(nome, valor);
    }

    std::unique_ptr<CadastroEstadualDeTeste> cadastro;
    ModalTeste::Escopo escopo;
};

TEST_F(ConsultarCnpjCpfBanco, CadastroEncontradoEnchesOCliente)
{
    const std::string retorno = Retorno("111", "Consulta cadastro com uma ocorrência", InfCad(cEnderCompleto));
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "retConsCad_v2.00.xsd", retorno), "");
    cadastro->autoridade.ResponderRetorno(retorno);
    TClie01 c;
    // These start filled to show that the record is cleared before the reply is copied in: the
    // reply brings no customer code or identity document, so both must end empty, while the trade
    // name is replaced.
    c.CodClie() = "000001";
    c.Fantasia() = "DO CHAMADOR";
    c.Ident() = "RG";
    // The punctuation is dropped: 12.345.678/0001-95 becomes 12345678000195, both in the customer
    // and in the request.
    ASSERT_TRUE(ConsultarCnpjCpf(nullptr, "12.345.678/0001-95", "SP", true, c)) << vConsultarCnpjCpf_Mensagem;
    EXPECT_EQ(vConsultarCnpjCpf_Mensagem, "Consulta cadastro com uma ocorrência");
    EXPECT_EQ(c.CodClie(), "");
    EXPECT_EQ(c.Nome(), "CASA DAS TINTAS LTDA");
    EXPECT_EQ(c.Fantasia(), "CASA DAS TINTAS");
    EXPECT_EQ(c.Cgc(), "12345678000195");
    EXPECT_EQ(c.Inscr(), "110042490114");
    EXPECT_EQ(c.Cpf(), "");
    EXPECT_EQ(c.Ident(), "");
    EXPECT_EQ(c.Cep(), "01001000");
    EXPECT_EQ(c.Ende(), "PRACA DA SE, 10 - SALA 2");
    EXPECT_EQ(c.Bairro(), "SE");
    EXPECT_EQ(c.Cod_Uf(), "35");
    EXPECT_EQ(c.Uf(), "SP");
    EXPECT_EQ(c.Cod_Cida(), "3550308");
    EXPECT_EQ(c.Cida(), "SAO PAULO");
    EXPECT_TRUE(gravador.Caixas().empty());

    const auto pedidos = cadastro->autoridade.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].caminho, "/ws/cadconsultacadastro4.asmx");
    EXPECT_EQ(pedidos[0].certificadoCliente, "LOJA DE TESTE LTDA:12345678000195") << "the store's certificate";
    // SOAP 1.2 carries the action as a parameter of the content type rather than in a SOAPAction
    // header, so it is looked for there.
    EXPECT_NE(pedidos[0].cabecalhos.find("application/soap+xml; charset=utf-8; action=\"http://www.portalfiscal.inf.br/"
                                         "nfe/wsdl/CadConsultaCadastro4/consultaCadastro\""),
              std::string::npos)
        << pedidos[0].cabecalhos;
    const std::string consCad = ConsCadDoPedido(pedidos[0].corpo);
    EXPECT_NE(consCad.find("<UF>SP</UF><CNPJ>12345678000195</CNPJ>"), std::string::npos) << consCad;
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "consCad_v2.00.xsd", consCad), "");

    // The log keeps the reply exactly as it was received, not a reformatted copy.
    EXPECT_EQ(Ler(CaminhoReal("C:\\Mervan\\Log\\ConsultaCadastro.XML")), retorno);
    for (const auto& p : pedidos)
        EXPECT_EQ((p.cabecalhos + p.corpo).find(cSenha), std::string::npos);
}

TEST_F(ConsultarCnpjCpfBanco, EnderecoSemNumeroUfForaDaListaECpf)
{
    const std::string retorno =
        Retorno("111", "Consulta cadastro com uma ocorrência",
                InfCad("<ender><xLgr>RUA SEM NUMERO</xLgr><cMun>3304557</cMun><xMun>RIO</xMun></ender>", "MG"));
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "retConsCad_v2.00.xsd", retorno), "");
    cadastro->autoridade.ResponderRetorno(retorno);
    TClie01 c;
    c.Fantasia() = "DO CHAMADOR";
    // Eleven digits are sent in a CPF element, where the fourteen of the other tests go in a CNPJ
    // element.
    ASSERT_TRUE(ConsultarCnpjCpf(nullptr, "123.456.789-09", "MG", false, c));
    EXPECT_EQ(c.Ende(), "RUA SEM NUMERO");
    EXPECT_EQ(c.Cep(), "");
    EXPECT_EQ(c.Uf(), "") << "MG is not in the states list";
    EXPECT_EQ(c.Cod_Uf(), "");
    // The city depends on the state: the reply does bring 3304557 and RIO, but with the state not
    // found both are left empty too.
    EXPECT_EQ(c.Cod_Cida(), "");
    EXPECT_EQ(c.Cida(), "");
    const std::string consCad = ConsCadDoPedido(cadastro->autoridade.Pedidos().at(0).corpo);
    EXPECT_NE(consCad.find("<UF>MG</UF><CPF>12345678909</CPF>"), std::string::npos) << consCad;
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "consCad_v2.00.xsd", consCad), "");
}

TEST_F(ConsultarCnpjCpfBanco, StatusSemCadastroUnicoRespondemFalso)
{
    // Status 112 brings two complete entries and still answers false: the first one is not taken
    // as the match. The authority's own reason text reaches the caller through the message, and no
    // box is shown for any of these.
    const struct { const char* cStat; const char* xMotivo; std::string infCad; } casos[] = {
        {"112", "Consulta cadastro com mais de uma ocorrência", InfCad(cEnderCompleto) + InfCad(cEnderCompleto)},
        {"259", "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF", ""},
        {"999", "Rejeição: Erro não catalogado", ""},  // another status without an entry: no taxpayer either
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        const std::string retorno = Retorno(c.cStat, c.xMotivo, c.infCad);
        EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "retConsCad_v2.00.xsd", retorno), "");
        cadastro->autoridade.ResponderRetorno(retorno);
        TClie01 cliente;
        // Filled beforehand to show that a lookup answering false also clears the record, so a
        // caller cannot count on its old values afterwards.
        cliente.Nome() = "ANTES";
        EXPECT_FALSE(ConsultarCnpjCpf(nullptr, "12345678000195", "SP", true, cliente));
        EXPECT_EQ(vConsultarCnpjCpf_Mensagem, c.xMotivo);
        EXPECT_EQ(cliente.Nome(), "");
        EXPECT_EQ(cliente.Cgc(), "");
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

// Each step repairs the obstacle of the one before to reach the next check: the store's NF-e
// setting, the presence of a certificate, its password, and last the CNPJ inside it.
TEST_F(ConsultarCnpjCpfBanco, LojaSemNFeCertificadoESenhaErrada)
{
    TClie01 c;
    shell::vLojaMod_UtilizarNFe_Acbr = false;
    EXPECT_FALSE(ConsultarCnpjCpf(nullptr, "12345678000195", "SP", true, c));
    EXPECT_EQ(gravador.Ultima().texto, "Essa loja não foi configurada no sistema para emitir NF-e!");
    shell::vLojaMod_UtilizarNFe_Acbr = true;

    shell::vCfg_LOJA = "02";
    EXPECT_FALSE(ConsultarCnpjCpf(nullptr, "12345678000195", "SP", false, c));
    EXPECT_EQ(vConsultarCnpjCpf_Mensagem, "Essa loja não possui certificado!!");

    shell::vCfg_LOJA = "01";
    // The per-store arrays are indexed by store number, so entry 1 belongs to store "01". This
    // wrong password contains the fragment searched for below, so a box that quoted it would fail
    // the test.
    shell::vLojaPar_NFeCert_Senha[1] = "outra-segredo-teste";
    EXPECT_FALSE(ConsultarCnpjCpf(nullptr, "12345678000195", "SP", true, c));
    EXPECT_EQ(vConsultarCnpjCpf_Mensagem, "O certificado não pôde ser lido: arquivo inválido ou senha incorreta.");
    for (const auto& caixa : gravador.Caixas())
        EXPECT_EQ(caixa.texto.find("segredo-teste"), std::string::npos);

    // The right password has to be back first, since the certificate must open before its CNPJ can
    // be compared. The message quotes the certificate's number, not the store's changed one.
    shell::vLojaPar_NFeCert_Senha[1] = cSenha;
    shell::vLoja01_CNPJ[1] = "11222333000181";
    EXPECT_FALSE(ConsultarCnpjCpf(nullptr, "12345678000195", "SP", false, c));
    EXPECT_EQ(vConsultarCnpjCpf_Mensagem, "O \"CNPJ: 12.345.678/0001-95\" do certificado não confere com o da loja, "
                                          "\r\nverifique os dados!");
    // All four refusals happen before anything is sent.
    EXPECT_TRUE(cadastro->autoridade.Pedidos().empty());
}

TEST_F(ConsultarCnpjCpfBanco, FalhaDoServicoViraMensagemDeErro)
{
    cadastro->autoridade.Responder(500, "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                              "<soap:Fault><soap:Reason><soap:Text>Servidor indisponivel</soap:Text></soap:Reason>"
                              "</soap:Fault></soap:Body></soap:Envelope>");
    TClie01 c;
    EXPECT_FALSE(ConsultarCnpjCpf(nullptr, "12345678000195", "SP", true, c));
    EXPECT_NE(vConsultarCnpjCpf_Mensagem.find("Servidor indisponivel"), std::string::npos) << vConsultarCnpjCpf_Mensagem;
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);

    Configurar("Web_CertificadosCA", "");
    EXPECT_FALSE(ConsultarCnpjCpf(nullptr, "12345678000195", "SP", false, c)) << "an untrusted authority is refused";
    // Still only the request that got the fault: the refused connection added none.
    EXPECT_EQ(cadastro->autoridade.Pedidos().size(), 1u);
}

} // namespace
