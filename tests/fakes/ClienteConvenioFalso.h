// ClienteConvenioFalso.h - the client program of a pharmacy benefit program's operator, for tests: it watches its
// request file in the work root and answers by file whenever the code under test pauses on the test clock.
//
// Use:
//   RelogioDeTeste relogio{EncodeDate(2026, 5, 4) + EncodeTime(10, 0, 0)};
//   Relogio::Definir(&relogio);
//   ClienteConvenioFalso cliente("C:\\e-PharmaPlugin\\Env\\x.Txt", "C:\\e-PharmaPlugin\\Rec\\x.Txt");
//   cliente.Ligar(relogio);
//   cliente.Responder = [](const auto& pedido) { return std::vector<std::string>{pedido[0].substr(0, 6) + "OK"}; };
//   ... the code writes the request and waits ...
//   EXPECT_EQ(cliente.Pedidos().back()[0], "00011020");
//
// At the end of each pause it takes a request found under the watched name (deleting it, as the operators' clients
// do) and, after AtrasoPausas further pauses, writes the answer that Responder gives; no Responder or an empty
// answer, no answer.
// Texts are UTF-8 here and Windows-1252 in the files; the request's lines must end with CR LF.
#pragma once
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

class ClienteConvenioFalso {
public:
    // Windows paths of the request the client watches and of its answer.
    ClienteConvenioFalso(const std::string& pRequisicao, const std::string& pResposta)
        : m_requisicao(CaminhoReal(pRequisicao)), m_resposta(CaminhoReal(pResposta))
    {
        std::filesystem::create_directories(m_requisicao.parent_path());
        std::filesystem::create_directories(m_resposta.parent_path());
    }

    void Ligar(RelogioDeTeste& pRelogio)
    {
        pRelogio.AoDormir = [this](int) { Vigiar(); };
    }

    std::function<std::vector<std::string>(const std::vector<std::string>& pPedido)> Responder;
    int AtrasoPausas = 0;

    // Every request taken, as lines; and whether one of them lacked its final CR LF (a half-written file).
    const std::vector<std::vector<std::string>>& Pedidos() const { return m_pedidos; }
    bool PedidoIncompleto() const { return m_incompleto; }

    // One look at the folder.
    void Vigiar()
    {
        std::error_code ec;
        if (std::filesystem::is_regular_file(m_requisicao, ec)) {
            std::ifstream f(m_requisicao, std::ios::binary);
            const std::string bruto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            f.close();
            std::filesystem::remove(m_requisicao, ec);
            m_incompleto = m_incompleto || bruto.size() < 2 || bruto.compare(bruto.size() - 2, 2, "\r\n") != 0;
            std::vector<std::string> linhas;
            const std::string texto = Cp1252ParaUtf8(bruto);
            for (size_t i = 0; i < texto.size();) {
                const size_t fim = texto.find("\r\n", i);
                linhas.push_back(texto.substr(i, fim == std::string::npos ? std::string::npos : fim - i));
                i = fim == std::string::npos ? texto.size() : fim + 2;
            }
            m_pedidos.push_back(linhas);
            m_faltam = Responder ? AtrasoPausas : -1;
        } else if (m_faltam > 0) {
            --m_faltam;
        }
        if (m_faltam == 0) {
            m_faltam = -1;
            const std::vector<std::string> resposta = Responder(m_pedidos.back());
            if (resposta.empty())
                return;  // a request the client leaves unanswered
            std::string texto;
            for (const std::string& l : resposta)
                texto += Utf8ParaCp1252(l) + "\r\n";
            std::ofstream(m_resposta, std::ios::binary | std::ios::trunc) << texto;
        }
    }

private:
    std::filesystem::path m_requisicao, m_resposta;
    std::vector<std::vector<std::string>> m_pedidos;
    int m_faltam = -1;
    bool m_incompleto = false;
};
