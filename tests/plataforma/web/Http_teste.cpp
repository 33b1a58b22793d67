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
    grande[0] = '\0';  // binary bodies come back whole
    servidor.Responder("/pacote.zip", {200, grande});
    servidor.Responder("/vazio", {204, ""});
    const ClienteHttp cliente;

    EXPECT_EQ(cliente.Baixar(servidor.Url("/pacote.zip")), grande);
    const RespostaHttp r = cliente.Get(servidor.Url("/falta.txt"));
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.corpo, "nada aqui");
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
    cliente.AoProgredir = [&] { ++chamadas; return false; };
    EXPECT_THROW(cliente.Get(servidor.Url("/a")), ESemResposta);
    EXPECT_GE(chamadas, 1);
}

TEST(ClienteHttp, CorpoAlemDoLimiteLevantaSuaPropriaExcecao)
{
    ServidorHttpFalso servidor;
    servidor.Responder("/logo.png", {200, std::string(1000, 'x')});
    ClienteHttp cliente;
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
    EXPECT_EQ(pedidos[0].certificadoCliente, "LOJA DE TESTE LTDA:12345678000195");

    c.Certificado.Senha = "errada";
    try {
        c.Post(servidor.Url("/servico"), "x", "text/plain");
        ADD_FAILURE() << "sent with a certificate it could not open";
    } catch (const ESemResposta& e) {
        EXPECT_EQ(std::string(e.what()).find("errada"), std::string::npos) << "the password never in a message";
    }
    EXPECT_EQ(servidor.Pedidos().size(), 1u);
}
