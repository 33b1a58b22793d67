/*
 * Checks the HTTP client against local fake servers, one plain and one that takes a client
 * certificate. A test registers an answer per path or supplies a function, makes the request, then
 * looks at the returned response or at the requests the server recorded. Get, Post and Requisitar
 * return the status to the caller, while Baixar returns just the body and turns an error status
 * into EHttpStatus. ESemResposta covers the cases with no complete answer, and ELimiteExcedido a
 * body that is too large.
 */
#include "plataforma/web/Http.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace web;

TEST(ClienteHttp, CorpoInteiroEStatusDoServidor)
{
    ServidorHttpFalso servidor;
    std::string grande(300000, 'x');
    // A body handled as a C string would come back empty because of this first byte.
    grande[0] = '\0';  // binary bodies come back whole
    servidor.Responder("/pacote.zip", {200, grande});
    servidor.Responder("/vazio", {204, ""});
    const ClienteHttp cliente;

    EXPECT_EQ(cliente.Baixar(servidor.Url("/pacote.zip")), grande);
    // A 404 is an ordinary result for Get, with its body kept; Baixar would throw for a status
    // outside 2xx.
    const RespostaHttp r = cliente.Get(servidor.Url("/falta.txt"));
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.corpo, "nada aqui");
    // 204 is within 2xx, so an empty body is a success here.
    EXPECT_EQ(cliente.Baixar(servidor.Url("/vazio")), "");
}

TEST(ClienteHttp, StatusForaDe2xxESemRespostaSaoErrosDistintos)
{
    ServidorHttpFalso servidor;
    servidor.Responder("/erro", {500, "falhou"});
    const ClienteHttp cliente;
    try {
        cliente.Baixar(servidor.Url("/erro"));
        FAIL() << "sem exceção";
    } catch (const EHttpStatus& e) {
        EXPECT_EQ(e.Status(), 500);
    }

    int porta;
    {
        ServidorHttpFalso fechado;
        porta = std::stoi(fechado.Url("").substr(17));
    }
    // Nobody listens there any more: refused at once.
    EXPECT_THROW(cliente.Get("http://127.0.0.1:" + std::to_string(porta) + "/x"), ESemResposta);
    // Only web addresses: a file address would read this machine's files.
    EXPECT_THROW(cliente.Get("file:///etc/hostname"), ESemResposta);
}

TEST(ClienteHttp, AoProgredirFalsoInterrompe)
{
    ServidorHttpFalso servidor;
    servidor.Responder("/a", {200, std::string(100000, 'a')});
    ClienteHttp cliente;
    int chamadas = 0;
    // Returning false from the callback abandons the transfer, and the caller sees ESemResposta
    // instead of a partial body.
    cliente.AoProgredir = [&] { ++chamadas; return false; };
    EXPECT_THROW(cliente.Get(servidor.Url("/a")), ESemResposta);
    EXPECT_GE(chamadas, 1);
}

TEST(ClienteHttp, CorpoAlemDoLimiteLevantaSuaPropriaExcecao)
{
    ServidorHttpFalso servidor;
    servidor.Responder("/logo.png", {200, std::string(1000, 'x')});
    ClienteHttp cliente;
    // The body has 1000 bytes: a limit of 999 is exceeded by one, while 1000 accepts it, so the
    // limit is inclusive.
    cliente.LimiteBytes = 999;
    EXPECT_THROW(cliente.Baixar(servidor.Url("/logo.png")), ELimiteExcedido);
    cliente.LimiteBytes = 1000;
    EXPECT_EQ(cliente.Baixar(servidor.Url("/logo.png")).size(), 1000u) << "at the limit it is taken";
}

TEST(ClienteHttp, PostComCertificadoDoClienteELinhaDeStatus)
{
    QTemporaryDir pasta;
    CertificadoA1Falso a1(pasta.path().toStdString(), "segredo-teste-web", "12345678000195");
    AutoridadeFiscalFalsa servidor;
    servidor.Responder(200, "<ok/>");
    ClienteHttp c;
    // The client is told to trust the certificate of this fake server, which it needs for the TLS
    // connection to succeed.
    c.CertificadosCA = servidor.Certificado();
    c.Certificado = {a1.Arquivo(), "segredo-teste-web"};
    const RespostaHttp r = c.Post(servidor.Url("/servico"), "<pedido>1</pedido>", "application/soap+xml; charset=utf-8");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.linhaDeStatus, "HTTP/1.1 200 OK");
    EXPECT_EQ(r.corpo, "<ok/>");
    const auto pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].corpo, "<pedido>1</pedido>");
    EXPECT_NE(pedidos[0].cabecalhos.find("Content-Type: application/soap+xml; charset=utf-8"), std::string::npos);
    // The server reports the name from the client certificate, ending in the number passed to a1
    // above, which shows that the certificate was really presented.
    EXPECT_EQ(pedidos[0].certificadoCliente, "LOJA DE TESTE LTDA:12345678000195");

    c.Certificado.Senha = "errada";
    try {
        c.Post(servidor.Url("/servico"), "x", "text/plain");
        ADD_FAILURE() << "sent with a certificate it could not open";
    } catch (const ESemResposta& e) {
        EXPECT_EQ(std::string(e.what()).find("errada"), std::string::npos) << "the password never in a message";
    }
    // Still the one request from before: with the wrong password the second Post failed before a
    // request reached the server.
    EXPECT_EQ(servidor.Pedidos().size(), 1u);
}

TEST(ClienteHttp, MetodosCabecalhosECorpoChegamAoServidor)
{
    ServidorHttpFalso servidor;
    // The function decides each answer from the request. The third field set to true drops the
    // connection, and the other paths echo method and body so the answer shows what arrived.
    servidor.ResponderCom([](const PedidoHttpFalso& p) -> RespostasHttpFalsas::Resposta {
        if (p.caminho == "/caiu")
            return {200, "", true};
        return {p.metodo == "DELETE" ? 204 : 201, p.metodo + " " + p.corpo};
    });
    ClienteHttp c;
    c.Cabecalhos = {"Authorization: Bearer segredo-token", "X-Loja: 01"};
    const std::string corpo = R"({"amount":123456})";
    // The body goes as a pointer, so a request can have none: the DELETE below leaves it out,
    // whereas the Post with "" has a body of zero length.
    EXPECT_EQ(c.Requisitar("PUT", servidor.Url("/intents/1"), &corpo).corpo, "PUT " + corpo);
    EXPECT_EQ(c.Requisitar("DELETE", servidor.Url("/intents/1")).status, 204);
    EXPECT_EQ(c.Post(servidor.Url("/vazio"), "", "application/json").corpo, "POST ");
    EXPECT_THROW(c.Get(servidor.Url("/caiu")), ESemResposta) << "a dropped connection is no answer";

    const auto pedidos = servidor.PedidosCompletos();
    // PUT, DELETE, POST and the dropped GET: the server records that last one too, and the client
    // does not send it again.
    ASSERT_EQ(pedidos.size(), 4u);
    EXPECT_EQ(pedidos[0].metodo, "PUT");
    EXPECT_EQ(pedidos[0].corpo, corpo);
    // Requisitar was given no content type, so JSON is what it sends by default.
    EXPECT_NE(pedidos[0].cabecalhos.find("Content-Type: application/json\r\n"), std::string::npos);
    EXPECT_EQ(pedidos[1].metodo, "DELETE");
    EXPECT_EQ(pedidos[1].corpo, "");
    // The extra headers must go with every request, in the order they were listed.
    for (const auto& p : pedidos)
        EXPECT_NE(p.cabecalhos.find("Authorization: Bearer segredo-token\r\nX-Loja: 01\r\n"), std::string::npos);
}
