#include "plataforma/web/Http.h"
#include "plataforma/web/ServidorHttpFalso.h"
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
