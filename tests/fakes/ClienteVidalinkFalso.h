// ClienteVidalinkFalso.h - the Vidalink client for tests: it watches the "Envio" folder of its exchange folder (a
// Windows path under the work root) and answers each request into "Resposta" whenever the code under test pauses
// on the test clock.
//
// Use:
//   ClienteVidalinkFalso cliente(relogio, "C:\\Vidalink");
//   cliente.Itens = {"7891000000106" "02" ...};              // item lines of a query answer
//   cliente.Modo["12"] = ClienteVidalinkFalso::OutraSequencia;
//   ... the module sends its requests ...
//   EXPECT_EQ(cliente.Pedidos("13")[0][1], "789100000010602");
//
// Answers, per function ("11" activity test, "12" query, "13" sale): Aceitar (the request's sequence and
// function, "OK"), OutraSequencia (the sequence plus one), Erro ("NO" with Mensagem) or Calar (no answer). A query
// answer carries Autorizacao and Itens, a sale answer Nsu and Cupom (receipt text, "@" between lines).
#pragma once
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

class ClienteVidalinkFalso {
public:
    enum TModo { Aceitar, OutraSequencia, Erro, Calar };

    ClienteVidalinkFalso(RelogioDeTeste& pRelogio, const std::string& pPasta)
        : m_envio(CaminhoReal(pPasta + "\\Envio")), m_resposta(CaminhoReal(pPasta + "\\Resposta"))
    {
        std::filesystem::create_directories(m_envio);
        std::filesystem::create_directories(m_resposta);
        pRelogio.AoDormir = [this](int) { Vigiar(); };
    }

    std::map<std::string, TModo> Modo;
    std::string Mensagem = "CARTAO BLOQUEADO";
    std::string Autorizacao = "123456789012";
    std::string Nome = "JOSÉ DA SILVA";
    std::vector<std::string> Itens;
    std::string Nsu = "000000004711";
    std::vector<std::string> Cupom = {"VIDALINK@COMPROVANTE@@NSU 4711"};

    // The requests of one function, in order, as lines (UTF-8); and the raw bytes of the last one.
    std::vector<std::vector<std::string>> Pedidos(const std::string& pFuncao) const
    {
        return m_pedidos.count(pFuncao) ? m_pedidos.at(pFuncao) : std::vector<std::vector<std::string>>{};
    }
    const std::string& UltimoBruto() const { return m_bruto; }

    // One look at the folder: each request found is taken (deleted) and answered.
    void Vigiar()
    {
        for (const char* nome : {"TesteDeAtividade.txt", "Consulta.txt", "Venda.txt"}) {
            const std::filesystem::path p = m_envio / nome;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(p, ec))
                continue;
            std::ifstream f(p, std::ios::binary);
            m_bruto.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
            f.close();
            std::filesystem::remove(p, ec);
            std::vector<std::string> linhas;
            const std::string texto = Cp1252ParaUtf8(m_bruto);
            for (size_t i = 0;;) {
                const size_t fim = texto.find("\r\n", i);
                linhas.push_back(texto.substr(i, fim == std::string::npos ? std::string::npos : fim - i));
                if (fim == std::string::npos)
                    break;
                i = fim + 2;
            }
            const std::string funcao = linhas[0].substr(4, 2);
            m_pedidos[funcao].push_back(linhas);
            const TModo modo = Modo.count(funcao) ? Modo.at(funcao) : Aceitar;
            if (modo == Calar)
                continue;
            std::string seq = linhas[0].substr(0, 4);
            if (modo == OutraSequencia)
                seq = Quatro(std::stoi(seq) + 1);
            std::string cab = seq + funcao + (modo == Erro ? "NO" : "OK") +
                              Largura(modo == Erro ? Mensagem : "", 40);
            std::vector<std::string> resposta;
            if (funcao == "12") {
                cab += Largura(Autorizacao, 12) + Largura("12345678000190", 14) + Largura("PLANO1", 8) +
                       Largura("C0001", 30) + Largura(Nome, 40) + "1";
                resposta.push_back(cab);
                for (const std::string& i : Itens)
                    resposta.push_back(i);
            } else if (funcao == "13") {
                resposta.push_back(cab + " " + Largura(Nsu, 12));
                for (const std::string& c : Cupom)
                    resposta.push_back(c);
            } else {
                resposta.push_back(cab);
            }
            std::string saida;
            for (const std::string& l : resposta)
                saida += Utf8ParaCp1252(l) + "\r\n";
            std::ofstream(m_resposta / nome, std::ios::binary | std::ios::trunc) << saida;
        }
    }

    static std::string Quatro(int n)
    {
        std::string s = std::to_string(n % 10000);
        return std::string(4 - s.size(), '0') + s;
    }
    // The text padded with blanks (or cut) to a width of characters.
    static std::string Largura(const std::string& pTexto, size_t pLargura)
    {
        std::string b = Utf8ParaCp1252(pTexto);
        b.resize(pLargura, ' ');
        return Cp1252ParaUtf8(b);
    }

private:
    std::filesystem::path m_envio, m_resposta;
    std::map<std::string, std::vector<std::vector<std::string>>> m_pedidos;
    std::string m_bruto;
};
