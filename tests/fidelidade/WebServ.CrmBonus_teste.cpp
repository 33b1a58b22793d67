/*
 * Drives the CRM bonus client through whole sales, refusals, retries and cancellations, with a
 * fake service answering over HTTP. A sale runs in a fixed order: Inicio opens the customer's
 * session, ValidarPin confirms it, BonusDisponivel and CampanhaDisponivel pick what is used, then
 * FinalizaCompra and VendasTotais report the sale. Each step keeps its answer in the api object,
 * and later requests are built from those answers. The tests check the requests the fake received,
 * the messages recorded, the order's rows in PEDI01_CPL and the day's log.
 */
#include "fidelidade/WebServ.CrmBonus.h"
#include "apoio/GravadorMensagens.h"
#include "fakes/CrmBonusFalso.h"
#include "fidelidade/uFrmVendas_CrmBonus.h"
#include "plataforma/sistema/Base64.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/GanchosShell.h"
#include "shell/MestreDeTeste.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <QFile>
#include <gtest/gtest.h>

using namespace fidelidade;

namespace WebServ_CrmBonus_teste {

// The token has 146 characters, which makes 196 in Base64. That is well past the 76 at which MIME
// encoders break a line, so a line break inside the header would show up.
const std::string cAutorizacao = "segredo-teste-autorizacao-" + std::string(120, 'x');

// Gives each test a configured store, a fake service, recorded messages and scripted dialogs. The
// settings are put in the shell's globals for CrmBonus_CancelarDoPedido, while tests that build
// the api themselves pass the same values through Config.
class Crm : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCrmBonusConfigurado = true;
        shell::vLojaPar_CrmBonusBaseURL = Base();
        shell::vLojaPar_CrmBonusCodLoja = "L01";
        shell::vLojaPar_CrmBonusCodEmpresa = "E9";
        shell::vLojaPar_CrmBonusAuthorization = cAutorizacao;
    }
    void TearDown() override
    {
        // The flag is global, so it is switched off again before later tests run.
        shell::vCrmBonusConfigurado = false;
        ComOsMestres::TearDown();
    }
    std::string Base() const
    {
        std::string b = crm.Endereco();
        return b.substr(0, b.size() - 1);  // the service's address without the final "/"
    }
    // Both secrets begin with "segredo-teste", so one search for that text in a log or message
    // covers the two.
    TCrmBonusConfig Config() const { return {Base(), "L01", "E9", cAutorizacao, "segredo-teste-mestre", ""}; }
    // A session started for the customer of the tests.
    void Iniciar(TWsCrmBonusApi& api)
    {
        // The name has a double space and accents, and the CPF and phone have punctuation, to give
        // the request something to normalise. A failed ASSERT returns from this helper alone; the
        // calling test would go on.
        ASSERT_TRUE(api.Inicio(perguntas, "Maria  Conceição", "123.456.789-09", "(61) 99999-8888", "m@x.br", 0));
    }
    std::string Linhas(const char* pedido)
    {
        // The inner query sorts by CAMPO so that the joined text has a fixed order. The coalesce
        // is needed because joining a null user to the text would make the whole item null, and
        // list would then leave the row out. A row without a user ends in a bare "/".
        return mestre->Ler("select list(CAMPO || '=' || VALOR || '/' || coalesce(COD_USR, ''), ' ') from (select * from PEDI01_CPL"
                           " where PEDIDO = '" + std::string(pedido) + "' and MODULO = 'CRMBONUS' order by CAMPO)");
    }
    CrmBonusFalso crm;
    TForm tela{nullptr};
    core::TPerguntasCaixas perguntas{&tela};
    GravadorMensagens gravador;
    ModalTeste::Escopo modal;
};

TEST_F(Crm, CompraInteiraComPinBonusECampanha)
{
    crm.Pin = "4321";
    crm.PinMaster = true;
    TWsCrmBonusApi api(nullptr, Config());
    Iniciar(api);
    EXPECT_EQ(api.RespInicio().CustomerId, "C-77");
    EXPECT_TRUE(api.RespInicio().SolicitaPin);
    // A blank PIN is asked again, a wrong one is told and asked again.
    for (const char* pin : {"  ", "1111", " 4321 "})
        ModalTeste::Registrar<TCaixaDeEntrada>([pin](TCaixaDeEntrada& c) {
            EXPECT_EQ(c.Caption(), "PIN");
            EXPECT_EQ(c.lblPrompt->Caption(), "Entre com o PIN:");
            EXPECT_NE(c.edtValor->PasswordChar(), 0);  // never shown
            c.Responder(pin);
        });
    ASSERT_TRUE(api.ValidarPin(perguntas));
    // One message for three boxes: the blank PIN is asked again silently, and the wrong one is
    // told. The blank one does not reach the service either, which is why api_validar_pin appears
    // twice in the paths below and not three times.
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"O \"PIN\" digitado não é válido!"});
    // The third decimal is there on purpose: 58,371 must go out as "58.37", with two decimals and
    // a point.
    ASSERT_TRUE(api.BonusDisponivel(perguntas, Currency::Ler("58,371")));
    EXPECT_EQ(api.RespBonusDisponivel().SaldoBonus, Currency::Ler("12,5"));
    // The form is modal, so its handler must be registered before CampanhaDisponivel opens it.
    // Pressing OK takes the single campaign in the grid, whose id 31 is then read back.
    ModalTeste::Registrar<TFrmVendas_CrmBonus>([](TFrmVendas_CrmBonus& f) {
        EXPECT_EQ(f.Caption(), "Campanha disponível");
        EXPECT_EQ(f.LblRegistros->Caption(), "Reg. 1");
        // The grid stands on the page shown.
        EXPECT_EQ(f.pnlGrid->Parent(), f.Notebook1->Page(f.Notebook1->PageIndex()));
        EXPECT_EQ(f.DBGrid1->RowCount(), 1);
        f.btnOKClick(&f);
    });
    // The net total is the gross less the bonus: 58.37 - 12.50 = 45.87.
    ASSERT_TRUE(api.CampanhaDisponivel(perguntas, Currency::Ler("45,87")));
    EXPECT_EQ(api.SelectCampanhaDisponivelId(), 31);
    // The gross value must be set before FinalizaCompra, whose body carries it, just as the net
    // total is set before VendasTotais.
    api.SetValorBruto(Currency::Ler("58,37"));
    ASSERT_TRUE(api.FinalizaCompra(perguntas, "0100007", "", "José Ávila"));
    api.SetTotalLiquido(Currency::Ler("45,87"));
    EXPECT_TRUE(api.VendasTotais(perguntas, "José Ávila", 3));

    EXPECT_EQ(crm.Caminhos(),
              (std::vector<std::string>{"api_inicio", "api_validar_pin", "api_validar_pin", "api_bonus_disponivel",
                                        "api_campanha_disponivel", "api_finaliza_compra", "api_vendas_totais"}));
    // The body's own layout: one member a line, accents out of the name, digits only of CPF and phone.
    EXPECT_EQ(crm.Pedidos().at(0).corpo, "{\r\n  \"cod_loja\": \"L01\",\r\n  \"customer_name\": \"Maria Conceicao\",\r\n"
                                        "  \"customer_cel\": \"61999998888\",\r\n  \"customer_email\": \"m@x.br\",\r\n"
                                        "  \"customer_birth\": \"\",\r\n  \"customer_cpf\": \"12345678909\"\r\n}");
    // The PIN was typed with blanks around it and must be sent without them.
    EXPECT_EQ(crm.Corpo(2)["pin"], "4321");
    EXPECT_EQ(crm.Corpo(3)["valor_bruto"], "58.37");
    EXPECT_EQ(crm.Corpo(4)["total_liquido"], "45.87");
    const auto compra = crm.Corpo(5);
    EXPECT_EQ(compra["nf"], "0100007");  // no fiscal number: the order's
    EXPECT_EQ(compra["ticket"], "0100007");
    // Here the amounts are JSON numbers, while the bonus and campaign requests above carry them as
    // text.
    EXPECT_EQ(compra["valor_bruto"], 58.37);
    EXPECT_EQ(compra["bonus_resgatado"], 12.5);
    EXPECT_EQ(compra["campanha_id"], 31);
    EXPECT_EQ(compra["ids_bonus"], "901;902");
    EXPECT_EQ(compra["vai_utilizar_bonus"], true);
    EXPECT_EQ(compra["pin_master"], true);
    EXPECT_EQ(compra["nome_vendedor"], "Jose Avila");
    const auto totais = crm.Corpo(6);
    // These two ids come from the service's answer to the purchase, so VendasTotais depends on
    // FinalizaCompra having gone through. The same bonus id is saved in the order's record.
    EXPECT_EQ(totais["bonus_id"], 4455);
    EXPECT_EQ(totais["order_id"], 7788);
    EXPECT_EQ(totais["qtd_total_itens"], 3);
    EXPECT_EQ(totais["nr_pedido"], "0100007");
    // Headers in Base64 on one line, however long the token; no phone on the totals.
    const std::string cab = crm.Pedidos().at(0).cabecalhos;
    EXPECT_NE(cab.find("Authorization: " + Base64Codificar(cAutorizacao) + "\r\n"), std::string::npos);
    EXPECT_NE(cab.find("Codempresa: " + Base64Codificar("E9") + "\r\n"), std::string::npos);
    EXPECT_NE(cab.find("Celular: " + Base64Codificar("61999998888") + "\r\n"), std::string::npos);
    EXPECT_EQ(crm.Pedidos().at(6).cabecalhos.find("Celular:"), std::string::npos);
    // The order's CRM record, written after the service took the purchase.
    EXPECT_EQ(Linhas("0100007"), "BONUS_ID=4455/5 BONUS_RESGATADO=12.5/5 CUSTOMER_ID=C-77/5 LOJA_ID=L01/5 "
                                 "STATUS=I/5 TELEFONE=(61) 99999-8888/5");

    // The day's log: the station's user's alone, with neither the token nor the PIN.
    const std::string log = CaminhoReal(CrmBonus_ArquivoLog());
    // The folder is the month and the file name the day, both matching the vDataHoje set in SetUp.
    EXPECT_NE(log.find("2026-03/2026-03-14_CrmBonus.LOG"), std::string::npos) << log;
    QFile f(QString::fromStdString(log));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string texto = f.readAll().toStdString();
    // The mask gathers the group's and others' read and write bits; a result of 0 means that none
    // of them is set.
    EXPECT_EQ(f.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);
    EXPECT_NE(texto.find("URL: " + Base() + "/api_validar_pin"), std::string::npos);
    EXPECT_NE(texto.find("Authorization: ****"), std::string::npos);
    EXPECT_EQ(texto.find("segredo-teste"), std::string::npos);
    // The headers carry the token in Base64, so its encoded form must be missing from the log as
    // well as the plain one.
    EXPECT_EQ(texto.find(Base64Codificar(cAutorizacao)), std::string::npos);
    EXPECT_EQ(texto.find("4321"), std::string::npos);
}

TEST_F(Crm, PinCanceladoEsqueceASessao)
{
    crm.Pin = "4321";
    TWsCrmBonusApi api(nullptr, Config());
    Iniciar(api);
    ModalTeste::Registrar<TCaixaDeEntrada>([](TCaixaDeEntrada& c) { c.Cancelar(); });
    // Cancelling the box drops the customer of the session already begun, so CustomerId goes back
    // to empty, and no api_validar_pin is sent.
    EXPECT_FALSE(api.ValidarPin(perguntas));
    EXPECT_EQ(api.RespInicio().CustomerId, "");
    EXPECT_EQ(crm.Caminhos(), std::vector<std::string>{"api_inicio"});
}

TEST_F(Crm, ChecagensAntesDoPedido)
{
    // Each call breaks one rule and must end in one message without a request. "CONSUMIDOR FINAL"
    // counts as no name, "( ) -" has no digits and so counts as no phone, a blank CustomerId
    // counts as missing, and so does a bonus id of 0.
    TWsCrmBonusApi api(nullptr, Config());
    EXPECT_FALSE(api.Inicio(perguntas, "CONSUMIDOR FINAL", "", "61999998888", "", 0));
    EXPECT_FALSE(api.Inicio(perguntas, "Ana", "", "( ) -", "", 0));
    EXPECT_FALSE(api.FinalizaCompra(perguntas, "", "", "Ana"));
    EXPECT_FALSE(api.CancelarBonus(perguntas, "0100001", "61999998888", " ", 3));
    EXPECT_FALSE(api.CancelarBonus(perguntas, "0100001", "61999998888", "C-77", 0));
    EXPECT_EQ(gravador.Textos(),
              (std::vector<std::string>{"Deve-se preencher o nome do cliente!", "Deve-se preencher o celular do cliente!",
                                        "É necessário colocar o numero do pedido!", "\"CustomerId\" não foi informado!",
                                        "\"BonusId\" não foi informado!"}));
    EXPECT_TRUE(crm.Caminhos().empty());
    // No PIN asked: no box.
    EXPECT_TRUE(api.ValidarPin(perguntas));
}

TEST_F(Crm, RecusasEFalhasTerminamEmMensagem)
{
    using R = CrmBonusFalso::Resposta;
    // Each case lists the answers given to one purchase request and what must come of it. The
    // result and Erro are separate columns because they can differ: the 201 case returns true with
    // Erro set. A null message means that just the start of the text is checked, as the rest
    // depends on the failure.
    const struct {
        std::vector<R> respostas;
        bool resultado, erro;
        const char* mensagem;
        int pausas;
    } casos[] = {
        // a refusal holding two members: two lines without braces and quotes
        {{CrmBonusFalso::Recusa("{\"cpf\": \"inválido\", \"nome\": \"curto\"}")}, false, true, "cpf: inválido\r\nnome: curto", 0},
        {{R{200, R"({"status":"true","message":" Erro. ","data":{"bonus_id":"1","order_id":"2"}})"}},
         false, true, "Erro.", 0},
        // answers that cannot be read end in a message, never an exception
        {{R{200, "<html>erro</html>"}}, false, true, "Não foi possível ler o retorno do CRM Bônus!", 0},
        {{R{200, R"({"status":"true","message":"ok","data":{"bonus_id":"1"}})"}}, false, true,
         "Não foi possível ler o retorno do CRM Bônus!", 0},
        // one failed attempt is tried again 500 ms later
        {{R{503, "fora"}}, true, false, "", 1},
        {{R{200, "", true}, R{500, "quebrou"}}, false, true, nullptr, 1},
        // another status of 2xx counts as done, with Erro set
        {{R{201, "criado"}}, true, true, "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "segunda falha");
        TWsCrmBonusApi api(nullptr, Config());
        Iniciar(api);
        // The answers are queued for this one path and used in order. When they run out the fake
        // gives its normal answer, which is how the case with a single 503 ends in success on the
        // second attempt.
        for (const R& r : c.respostas)
            crm.Proxima("api_finaliza_compra", r);
        gravador.Esquecer();
        const int antes = relogio.Pausas();
        // Without an order the request is refused before it is sent, so it uses up none of the
        // queued answers and they are still there for the call that follows.
        EXPECT_FALSE(api.Requisitar(CrmBonus_FinalizaCompra)) << "no order";
        api.SetPedido("0100009");
        EXPECT_EQ(api.Requisitar(CrmBonus_FinalizaCompra), c.resultado);
        // The clock's count of pauses runs on from case to case, so the difference is compared. A
        // case that succeeds or is refused at the first answer must not wait at all.
        EXPECT_EQ(relogio.Pausas() - antes, c.pausas);
        if (c.mensagem) {
            EXPECT_EQ(api.Resp().Mensagem, c.mensagem);
        } else {
            // rfind with position 0 looks at the start of the text alone, so a result of 0 means
            // that the message begins with this sentence.
            EXPECT_EQ(api.Resp().Mensagem.rfind("Não foi possível acessar o CRM Bônus!\r\n\r\n", 0), 0u)
                << api.Resp().Mensagem;
        }
        EXPECT_EQ(api.Resp().Erro, c.erro);
        EXPECT_EQ(api.Resp().Mensagem.find("segredo"), std::string::npos);
    }
    EXPECT_EQ(Linhas("0100009"), "");  // Requisitar alone writes no rows
}

// Each attempt shows its number after the splash's step as it was before the first; no splash, nothing shown.
TEST_F(Crm, TentativasNoSplash)
{
    using R = CrmBonusFalso::Resposta;
    // Stands for the text on the splash; the two hooks below read and replace it as a real splash
    // would.
    std::string passo = "Carregando CRM";
    std::vector<std::string> mostrados;
    shell::vSplashGanchos.Texto = [&] { return passo; };
    shell::vSplashGanchos.Mostrar = [&](const std::string& t) {
        mostrados.push_back(t);
        passo = t;  // the splash now holds the text shown
    };
    TWsCrmBonusApi api(nullptr, Config());
    Iniciar(api);
    api.SetPedido("0100009");
    // Iniciar sends a request of its own, so whatever it showed is dropped and the step put back
    // before the call being measured.
    mostrados.clear();
    passo = "Carregando CRM";
    crm.Proxima("api_finaliza_compra", R{503, "fora"});
    EXPECT_TRUE(api.Requisitar(CrmBonus_FinalizaCompra));
    // The number is joined to the step read before the first attempt. Reading the splash again for
    // the second one would give "Carregando CRM 1ª tentativa 2ª tentativa".
    EXPECT_EQ(mostrados, (std::vector<std::string>{"Carregando CRM 1ª tentativa", "Carregando CRM 2ª tentativa"}));

    mostrados.clear();
    // An empty step text stands for having no splash on screen.
    passo.clear();
    EXPECT_TRUE(api.Requisitar(CrmBonus_FinalizaCompra));
    EXPECT_EQ(mostrados, std::vector<std::string>{});
}

TEST_F(Crm, BonusSemSaldoOuNaoAcumulado)
{
    // The cases part "no bonus" from "bonus of zero". With tem false the result is true and the
    // balance 0, whatever saldo says; with tem true and 0.00 it is false with a message. When
    // acumular is true the user is asked: Não keeps the sale going with a balance of 0, Sim uses
    // the whole 7,255.
    const struct {
        bool tem;
        const char* saldo;
        bool acumular;
        core::TMyButtons resposta;
        bool resultado;
        const char* saldoFinal;
    } casos[] = {
        {false, "9.00", false, core::tmbNaoDefinido, true, "0"},
        {true, "0.00", false, core::tmbNaoDefinido, false, "0"},
        {true, "7.255", true, core::tmbNao, true, "0"},   // kept for another sale
        {true, "7.255", true, core::tmbSim, true, "7,255"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.saldo);
        crm.TemBonus = c.tem;
        crm.Saldo = c.saldo;
        crm.AcumularBonus = c.acumular;
        // tmbNaoDefinido marks the cases for which no question is expected, so no answer is queued
        // for them.
        if (c.resposta != core::tmbNaoDefinido)
            gravador.Responder(c.resposta);
        TWsCrmBonusApi api(nullptr, Config());
        Iniciar(api);
        EXPECT_EQ(api.BonusDisponivel(perguntas, Currency(10)), c.resultado);
        EXPECT_EQ(api.RespBonusDisponivel().SaldoBonus, Currency::Ler(c.saldoFinal));
        if (!c.resultado) {
            EXPECT_EQ(api.Resp().Mensagem, "O cliente não possui bônus!");
        }
    }
}

TEST_F(Crm, TextosEscapadosNoCorpo)
{
    TWsCrmBonusApi api(nullptr, Config());
    // The name holds quotes and what looks like a second member. Put into the body unescaped, it
    // would end the string early and add an "x" of its own.
    ASSERT_TRUE(api.Inicio(perguntas, "Ana \"Bia\", \"x\": 1", "", "61999998888", "a\\b@x.br", 0));
    const auto corpo = crm.Corpo(0);  // still one JSON object, the texts as typed
    EXPECT_EQ(corpo["customer_name"], "Ana \"Bia\", \"x\": 1");
    EXPECT_EQ(corpo["customer_email"], "a\\b@x.br");
    EXPECT_FALSE(corpo.contains("x"));
}

TEST_F(Crm, CancelamentoDoPedido)
{
    mestre->Escrever("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100002', 'CRMBONUS', 'STATUS', 'C')");
    for (const auto& [campo, valor] : {std::pair{"LOJA_ID", "12"}, {"CUSTOMER_ID", "5531"}, {"BONUS_ID", "4455"},
                                      {"TELEFONE", "(61) 99999-8888"}, {"STATUS", "I"}})
        mestre->Escrever(std::string("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100003', "
                                     "'CRMBONUS', '") + campo + "', '" + valor + "')");
    // The cancel body writes its three ids without quotes, so this test needs numeric codes; the
    // fixture's L01 would not be a valid JSON number.
    shell::vLojaPar_CrmBonusCodLoja = "12";
    EXPECT_TRUE(CrmBonus_CancelarDoPedido(perguntas, "0100001"));  // no record
    EXPECT_TRUE(CrmBonus_CancelarDoPedido(perguntas, "0100002"));  // empty and already cancelled
    EXPECT_TRUE(crm.Caminhos().empty());

    EXPECT_TRUE(CrmBonus_CancelarDoPedido(perguntas, "0100003"));
    ASSERT_EQ(crm.Caminhos(), std::vector<std::string>{"api_cancelar_bonus"});
    // The service's layout: ", " after the customer, a blank after the bonus.
    EXPECT_EQ(crm.Pedidos().at(0).corpo,
              "{\r\n  \"loja_id\": 12,\r\n  \"customer_id\": 5531, \r\n  \"bonus_id\": 4455 \r\n}");
    EXPECT_NE(crm.Pedidos().at(0).cabecalhos.find("Celular: " + Base64Codificar("61999998888")), std::string::npos);
    // The rows were inserted without a user. The /5 on STATUS alone shows that the cancellation
    // rewrote that row and left the others as they were.
    EXPECT_EQ(Linhas("0100003"), "BONUS_ID=4455/ CUSTOMER_ID=5531/ LOJA_ID=12/ STATUS=C/5 TELEFONE=(61) 99999-8888/");

    // A refusal whose message is an object: its "msg".
    crm.Proxima("api_cancelar_bonus", {200, R"({"status":"false","message":{"msg":"Bônus já usado"}})"});
    // The STATUS is C by now, yet the request still goes out: a record that holds a customer and a
    // bonus is sent again, unlike the empty one of 0100002.
    EXPECT_FALSE(CrmBonus_CancelarDoPedido(perguntas, "0100003"));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Bônus já usado"});

    shell::vCrmBonusConfigurado = false;
    EXPECT_TRUE(CrmBonus_CancelarDoPedido(perguntas, "0100003"));
    // The two requests are the accepted cancellation and the refused one; the call with the
    // service switched off adds none.
    EXPECT_EQ(crm.Caminhos().size(), 2u);
}

TEST_F(Crm, TotaisRecusadosEmHtml)
{
    TWsCrmBonusApi api(nullptr, Config());
    crm.Proxima("api_vendas_totais",
                {200, R"({"status":"true","message":"Erro.","data":{"msg":"<html>falhou\r\nagora</html>"}})"});
    // The answer has status "true", but its message "Erro." makes it a failure. The text shown
    // then comes from data.msg, in a box marked as HTML, where a line break has to become <br> to
    // be seen.
    EXPECT_FALSE(api.VendasTotais(perguntas, "Ana", 1));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_TRUE(gravador.Caixas()[0].html);
    EXPECT_NE(gravador.Caixas()[0].texto.find("falhou<br>agora"), std::string::npos);
}

TEST(CrmBonus_DataCampanha, FormasDoServico)
{
    // Today is passed in, so the "null" case does not depend on the clock. The text "null" gives
    // today, while an empty or unreadable text gives 0.
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    const struct {
        const char* texto;
        TDateTime data;
    } casos[] = {
        {"null", hoje},
        {"2026-05-01 13:45:10", EncodeDate(2026, 5, 1) + EncodeTime(13, 45, 10)},
        {"2026-05-31", EncodeDate(2026, 5, 31)},
        {"2026-Mai-07", EncodeDate(2026, 5, 7)},
        {"", 0},
        {"amanhã", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // A TDateTime is a double holding days plus a fraction of a day: 13:45:10 is 49510 of
        // 86400 seconds, about 0.573. That calls for a comparison that allows for rounding.
        EXPECT_DOUBLE_EQ(CrmBonus_DataCampanha(c.texto, hoje), c.data);
    }
}

TEST_F(Crm, SemCampanhaNadaEscolhido)
{
    crm.Campanhas = nlohmann::json::array();
    TWsCrmBonusApi api(nullptr, Config());
    Iniciar(api);
    EXPECT_FALSE(api.CampanhaDisponivel(perguntas, Currency(10)));
    // With nothing to choose from, the selected id is -1 and the user gets a message; the campaign
    // form must not open on an empty grid.
    EXPECT_EQ(api.SelectCampanhaDisponivelId(), -1);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Não existe campanha disponível!"});
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

} // namespace WebServ_CrmBonus_teste
