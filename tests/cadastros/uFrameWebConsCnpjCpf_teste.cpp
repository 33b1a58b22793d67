/*
 * Runs the CNPJ lookup frame against fake services and checks how their answers are merged. The
 * company register is asked first; the state taxpayer register then replaces or completes its
 * data, and the postcode service supplies the state and city codes when the taxpayer register
 * yields nothing. Each test loads a number with setCnpjCpf, which also clears the last results,
 * then calls Consultar or sends Enter to the state box. The outcome is read from the getters, the
 * message label and the requests the fakes recorded.
 */
#include "cadastros/uFrameWebConsCnpjCpf.h"
#include "cadastros/CadastroEstadualDeTeste.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include <functional>
#include <gtest/gtest.h>

namespace uFrameWebConsCnpjCpf_teste {

using namespace cadastros;

// Builds the company register's JSON answer. The state is RJ while the city is SAO PAULO, which
// lets a test tell the company's state from the one the postcode gives. The first raw string ends
// just after the opening quote of the telephone value and the second begins with its closing
// quote, so the argument must hold no character that JSON needs escaped.
std::string Empresa(const std::string& telefone = "(11) 3333-4444/ (11) 9876-5432")
{
    return R"({"status": "OK", "message": "", "tipo": "MATRIZ", "nome": "CASA DAS TINTAS LTDA",
    "fantasia": "CASA DAS TINTAS", "cnpj": "12.345.678/0001-95", "porte": "ME", "natureza_juridica": "206-2",
    "cep": "01.001-000", "logradouro": "PRACA DA SE", "numero": "10", "complemento": "SALA 2", "bairro": "SE",
    "municipio": "SAO PAULO", "uf": "RJ", "email": "a@b.com", "telefone": ")" + telefone + R"(",
    "situacao": "ATIVA"})";
}

// The postcode answer for 01001-000. It places the address in SP with city code 3550308, so the
// codes expected from it are 35 and 3550308, not those of the company's RJ.
const char* const cCep = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xmlcep><cep>01001-000</cep><logradouro>Praça da "
                         "Sé</logradouro><bairro>Sé</bairro><cidade>São Paulo</cidade><uf>SP</uf><ibge>3550308</ibge>"
                         "</xmlcep>";

// Builds one taxpayer record. The argument is a whole xFant element or an empty string for a
// record without one. The asterisks in the street and district are there to be removed: "PRACA DA
// SE*" must come out as "PRACA DA SE" and "*SE" as "SE".
std::string InfCad(const std::string& xFant)
{
    return "<infCad><IE>110042490114</IE><CNPJ>12345678000195</CNPJ><UF>RJ</UF><cSit>1</cSit><indCredNFe>1"
           "</indCredNFe><indCredCTe>4</indCredCTe><xNome>CASA DAS TINTAS COMERCIO LTDA</xNome>" + xFant +
           "<ender><xLgr>PRACA DA SE*</xLgr><nro>10</nro><xBairro>*SE</xBairro><cMun>3304557</cMun><xMun>RIO DE "
           "JANEIRO</xMun><CEP>20010000</CEP></ender></infCad>";
}

// A host form with the frame, the company register and the postcode service on loopback, the taxpayer register
// with the store's certificate.
class FrameWebConsCnpjCpf : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        cadastro = std::make_unique<CadastroEstadualDeTeste>(*mestre, Temporaria());
        // Both service addresses are set before a lookup runs. The answers below are registered
        // under the digits alone, so a number typed with dots, slash and dash must be stripped
        // before it goes into the path.
        CadastroEstadual_Configurar("WebServCnpj_Endereco", http.Url("/base"));
        CadastroEstadual_Configurar("WebServCep_Endereco", http.Url("/correio"));
        http.Responder("/base/v1/cnpj/12345678000195", {200, Empresa()});
        http.Responder("/correio/ws/01001000/xml", {200, cCep});
        host = std::make_unique<TForm>(nullptr);
        // The host owns the frame and is also its parent, so the fixture must not delete the frame
        // itself.
        frame = new TFrameWebConsCnpjCpf(host.get());
        frame->Parent(host.get());
    }
    void TearDown() override
    {
        // Destroying the host also destroys the frame, while the fake taxpayer register and the
        // test database still exist.
        host.reset();
        cadastro.reset();
        ComOsMestres::TearDown();
    }

    std::unique_ptr<CadastroEstadualDeTeste> cadastro;
    ServidorHttpFalso http;
    ModalTeste::Escopo escopo;
    std::unique_ptr<TForm> host;
    // A borrowed pointer, valid from SetUp until the host is reset in TearDown.
    TFrameWebConsCnpjCpf* frame = nullptr;
};

TEST_F(FrameWebConsCnpjCpf, PreparoMostraSoOEstadoParaUmCnpj)
{
    frame->setCnpjCpf(host.get(), "12.345.678/0001-95", true);
    EXPECT_TRUE(frame->edtUF->Visible());
    EXPECT_TRUE(frame->lblUF->Visible());
    EXPECT_TRUE(frame->LblMsg->Visible());
    EXPECT_EQ(frame->edtUF->Text(), "SP") << "the station store's state";
    EXPECT_EQ(frame->edtUF->Items().Linhas(), (std::vector<std::string>{"SP", "RJ"}));
    EXPECT_EQ(frame->edtUF->Left(), frame->EditDtNasc->Left()) << "in the birth date's place";
    EXPECT_EQ(frame->LblMsg->Top(), frame->lblUF->Top() + 5);
    // Loading a CNPJ leaves the button disabled; the tests start the lookup through Consultar or
    // with Enter in the state box.
    EXPECT_FALSE(frame->btnConsultar->Enabled());
    for (TControl* c : std::initializer_list<TControl*>{frame->Panel3, frame->EditCaptcha, frame->EditDtNasc,
                                                        frame->LblDNasc, frame->ckRemoverEspacosDuplos})
        EXPECT_FALSE(c->Visible()) << c->Name();

    // A CPF shows nothing and is not consulted: its only source asks a captcha.
    frame->setCnpjCpf(host.get(), "123.456.789-09", true);
    EXPECT_FALSE(frame->edtUF->Visible());
    EXPECT_FALSE(frame->LblMsg->Visible());
    EXPECT_FALSE(frame->EditCaptcha->Visible());
    // Consultar returns false for a CPF, and the checks below show that neither fake service
    // received a request and no message box came up.
    EXPECT_FALSE(frame->Consultar());
    EXPECT_FALSE(frame->getConsulta());
    EXPECT_TRUE(http.Pedidos().empty());
    EXPECT_TRUE(cadastro->autoridade.Pedidos().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(FrameWebConsCnpjCpf, CadastroEstadualCompletaAEmpresa)
{
    const struct { const char* xFant; const char* fantasia; } casos[] = {
        {"<xFant>*TINTAS DA SE*</xFant>", "TINTAS DA SE"},  // the register's trade name replaces the company's
        {"", "CASA DAS TINTAS"},                             // none: the company register's stays
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fantasia);
        // The answer is set again in each pass because the trade name element differs. The rest of
        // the record stays the same, so the other expectations hold for both cases.
        cadastro->autoridade.ResponderRetorno(
            CadastroEstadual_Retorno("111", "Consulta cadastro com uma ocorrência", InfCad(c.xFant)));
        frame->setCnpjCpf(host.get(), "12.345.678/0001-95", true);
        ASSERT_TRUE(frame->Consultar()) << frame->LblMsg->Caption();
        EXPECT_TRUE(frame->getConsulta());
        // The taxpayer register's name wins over the company's "CASA DAS TINTAS LTDA". Its
        // postcode 20010000 likewise replaces 01001000.
        EXPECT_EQ(frame->getNome(), "CASA DAS TINTAS COMERCIO LTDA");
        EXPECT_EQ(frame->getFantasia(), c.fantasia);
        EXPECT_EQ(frame->getInscr(), "110042490114");
        EXPECT_EQ(frame->getCep(), "20010000");
        // State code 33 is also the start of the record's city code 3304557.
        EXPECT_EQ(frame->getCod_Uf(), "33");
        EXPECT_EQ(frame->getCod_Cida(), "3304557");
        EXPECT_EQ(frame->getBairro(), "SE");
        // Street and number from the taxpayer register are joined with a comma. The company's own
        // address, used when that register gives nothing, is joined with blanks and includes the
        // complement.
        EXPECT_EQ(frame->getEndereco(), "PRACA DA SE, 10");
        EXPECT_EQ(frame->getEndeCompleto(), "PRACA DA SE, 10");
        EXPECT_TRUE(frame->getEndPossui());
        EXPECT_EQ(frame->getEmail(), "a@b.com");
        // E-mail and telephones still come from the company register, as the taxpayer record has
        // none. The text "(11) 3333-4444/ (11) 9876-5432" is split at the slash and each half
        // reduced to its digits.
        EXPECT_EQ(frame->getTelefone(), "1133334444");
        EXPECT_EQ(frame->getTelefone2(), "1198765432");
        EXPECT_EQ(frame->LblMsg->Caption(), "Consulta cadastro com uma ocorrência");
        EXPECT_EQ(frame->LblMsg->Font().Color(), clBlue);
        EXPECT_EQ(frame->edtUF->Text(), "RJ") << "the company register's state";
    }
    // Two passes, one request each. The state box showed SP before the lookup, so RJ in the
    // request proves that the company's answer was applied before the taxpayer register was asked.
    const auto pedidos = cadastro->autoridade.Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_NE(pedidos[0].corpo.find("<UF>RJ</UF><CNPJ>12345678000195</CNPJ>"), std::string::npos)
        << "asked in the company's state";
    // The taxpayer record already carried the codes, so each request the HTTP fake saw must be for
    // the company.
    for (const std::string& p : http.Pedidos())
        EXPECT_EQ(p, "/base/v1/cnpj/12345678000195") << "no postcode request";
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(FrameWebConsCnpjCpf, SemCadastroEstadualOCepDaOsCodigos)
{
    // Each way the register is not reached or finds nothing ends in the company's data and the postcode's codes.
    const struct { const char* caso; std::function<void()> preparar; } casos[] = {
        {"sem certificado", [] { shell::vCfg_LOJA = "02"; }},
        {"certificado de outra empresa", [] { shell::vLoja01_CNPJ[1] = "11222333000181"; }},
        {"não contribuinte", [this] {
             cadastro->autoridade.ResponderRetorno(CadastroEstadual_Retorno("259", "Rejeição: não cadastrado", ""));
         }},
        {"serviço fora do ar", [this] { cadastro->autoridade.Responder(500, "<html/>"); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The first two cases change shell globals, so both are put back before each preparar.
        // Otherwise the wrong store or CNPJ would still be in force in the later cases, which need
        // a usable certificate to get an answer from the register.
        shell::vCfg_LOJA = "01";
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        c.preparar();
        frame->setCnpjCpf(host.get(), "12345678000195", true);
        // The lookup still counts as successful: the company's data is there, and the red message
        // asks the user to complete the rest.
        ASSERT_TRUE(frame->Consultar());
        EXPECT_TRUE(frame->getConsulta());
        EXPECT_EQ(frame->getNome(), "CASA DAS TINTAS LTDA");
        EXPECT_EQ(frame->getFantasia(), "CASA DAS TINTAS");
        // The state registration comes from the taxpayer register alone, so it stays empty here.
        EXPECT_EQ(frame->getInscr(), "");
        EXPECT_EQ(frame->getCep(), "01001000");
        EXPECT_EQ(frame->getEndereco(), "PRACA DA SE 10 SALA 2");
        EXPECT_EQ(frame->getBairro(), "SE");
        // The postcode decides the codes: 35 and 3550308, although the company's answer said RJ.
        EXPECT_EQ(frame->getCod_Uf(), "35");
        EXPECT_EQ(frame->getCod_Cida(), "3550308");
        EXPECT_EQ(frame->getTelefone(), "1133334444");
        EXPECT_EQ(frame->getTelefone2(), "1198765432");
        EXPECT_EQ(frame->LblMsg->Caption(), "Não foi possível consultar algumas informações,\r\nfavor complete o cadastro");
        EXPECT_EQ(frame->LblMsg->Font().Color(), clRed);
    }
    EXPECT_TRUE(gravador.Caixas().empty()) << "the register is asked without a message";
}

TEST_F(FrameWebConsCnpjCpf, CepSemRespostaNaoPerdeAEmpresa)
{
    // Store 02 has no certificate here, so the taxpayer register gives nothing and the lookup goes
    // on to the postcode service.
    shell::vCfg_LOJA = "02";
    http.Responder("/base/v1/cnpj/12345678000195", {200, Empresa("(11) 3333-4444")});
    // Port 1 on loopback takes the place of the fake server, so the postcode request gets no
    // answer. The company's data must survive that failure.
    CadastroEstadual_Configurar("WebServCep_Endereco", "http://127.0.0.1:1");
    frame->setCnpjCpf(host.get(), "12345678000195", true);
    ASSERT_TRUE(frame->Consultar());
    EXPECT_EQ(frame->getNome(), "CASA DAS TINTAS LTDA");
    EXPECT_EQ(frame->getCod_Uf(), "");
    EXPECT_EQ(frame->getCod_Cida(), "");
    EXPECT_EQ(frame->getTelefone(), "1133334444");
    EXPECT_EQ(frame->getTelefone2(), "") << "a single phone";
    EXPECT_EQ(frame->LblMsg->Font().Color(), clRed);

    // A postcode the service does not know leaves the codes empty, with its own message.
    http.Responder("/correio/ws/01001000/xml", {200, "<xmlcep><erro>true</erro></xmlcep>"});
    // The address goes back to the fake server, which now answers with an error element instead of
    // an address.
    CadastroEstadual_Configurar("WebServCep_Endereco", http.Url("/correio"));
    frame->setCnpjCpf(host.get(), "12345678000195", true);
    ASSERT_TRUE(frame->Consultar());
    EXPECT_EQ(frame->getCod_Uf(), "") << "no code 0";
    EXPECT_EQ(gravador.Ultima().texto, "Não foi possível encontrar o CEP!");
}

TEST_F(FrameWebConsCnpjCpf, FalhaDaEmpresaEEnterNoEstado)
{
    // Set once and used by the first lookup and by the one started with Enter further down.
    cadastro->autoridade.ResponderRetorno(
        CadastroEstadual_Retorno("111", "Consulta cadastro com uma ocorrência", InfCad("")));
    frame->setCnpjCpf(host.get(), "12345678000195", true);
    ASSERT_TRUE(frame->Consultar());

    // A new number clears the last one's results; a refused company consults nothing further.
    http.Responder("/base/v1/cnpj/11222333000181",
                   {200, R"({"status": "ERROR", "message": "CNPJ rejeitado pela Receita Federal"})"});
    frame->setCnpjCpf(host.get(), "11.222.333/0001-81", true);
    // The name from the first lookup is already gone before the second one starts.
    EXPECT_EQ(frame->getNome(), "");
    Char enter = core::TECLA_ENTER;
    frame->edtUF->OnKeyPress(frame->edtUF, enter);
    // The handler receives the key by reference and sets it to TECLA_NULA, so Enter is not
    // processed any further.
    EXPECT_EQ(enter, core::TECLA_NULA);
    EXPECT_FALSE(frame->getConsulta());
    EXPECT_EQ(frame->getNome(), "");
    EXPECT_EQ(frame->LblMsg->Caption(), "CNPJ rejeitado pela Receita Federal");
    EXPECT_EQ(frame->LblMsg->Font().Color(), clRed);
    // The single request dates from the first lookup; the refused company added none.
    EXPECT_EQ(cadastro->autoridade.Pedidos().size(), 1u);

    // Enter in the state chooser runs the consultation.
    frame->setCnpjCpf(host.get(), "12345678000195", true);
    // The variable must be loaded again because the handler cleared it in the previous call.
    enter = core::TECLA_ENTER;
    frame->edtUF->OnKeyPress(frame->edtUF, enter);
    EXPECT_TRUE(frame->getConsulta());
    EXPECT_EQ(frame->getNome(), "CASA DAS TINTAS COMERCIO LTDA");

    // An invalid CNPJ ends the action with the company register's message.
    frame->setCnpjCpf(host.get(), "12345678000100", true);
    // The number ends in 00 where the valid one ends in 95, so its check digits are wrong. The
    // exception leaves getConsulta false, although the lookup before it had succeeded.
    EXPECT_THROW(frame->Consultar(), Exception);
    EXPECT_FALSE(frame->getConsulta());
}

} // namespace uFrameWebConsCnpjCpf_teste
