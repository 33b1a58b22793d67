// GerenciadorTefFalso.h - a TEF manager of the file exchange, for tests: it answers by the same files, in a
// TEF folder of the work root, whenever the code under test pauses on the test clock.
//
// Use:
//   RelogioDeTeste relogio{EncodeDate(2026, 5, 4) + EncodeTime(10, 0, 0)};
//   Relogio::Definir(&relogio);
//   GerenciadorTefFalso gerenciador;                 // "C:\Tef_Dial"; REQ and RESP made (0770); after the clock
//   gerenciador.Ligar(relogio);                      // answers at the end of every pause
//   gerenciador.Roteiro("CRT", GerenciadorTefFalso::Com({"028-000 = 1", "029-001 = \"VIA CLIENTE\""}));
//   ... the code writes REQ\IntPos.001, waits ...
//   EXPECT_EQ(gerenciador.Pedidos().back().Campo("000-000"), "CRT");
//
// On each pause it takes a finished request "REQ\IntPos.001" (deleting it), writes the acknowledgement
// "RESP\IntPos.Sts" and then the response "RESP\IntPos.001" that the script of the request's operation says:
// each Roteiro call queues one answer for the next request of that operation; an operation without a queued
// answer is acknowledged only. The response starts with "000-000 = <operation>" and "001-000 = <request id>"
// and then carries the script's lines as given. Texts are UTF-8 here and Windows-1252 in the files.
#pragma once
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/Pastas.h"
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

class GerenciadorTefFalso {
public:
    struct Resposta {
        bool tomar = true;              // false: the request stays where it is, unanswered
        bool confirmar = true;          // write RESP\IntPos.Sts
        std::vector<std::string> linhas;  // the response's own lines; none: no response file
        std::string idAntigo;           // first a response carrying this older id, then the right one
    };

    // Acknowledgement only.
    static Resposta SoConfirmacao() { return {}; }
    // A response with these lines ("028-000 = 2", "029-001 = ...").
    static Resposta Com(std::vector<std::string> linhas) { return {true, true, std::move(linhas), {}}; }
    // A refusal: no receipt lines and the operator's message.
    static Resposta Recusa(const std::string& mensagem) { return Com({"028-000 = 0", "030-000 = " + mensagem}); }
    // A late response to the request of idAntigo first; the right one once the program deleted it.
    static Resposta Atrasada(std::vector<std::string> linhas, const std::string& idAntigo)
    {
        return {true, true, std::move(linhas), idAntigo};
    }
    // No answer at all: the request is not even taken, nor any later one of that operation.
    static Resposta Nenhuma() { return {false, false, {}, {}}; }

    // A request taken, its lines in order.
    struct Pedido {
        std::vector<std::string> linhas;
        // The value of the first line of that code; empty when none.
        std::string Campo(const std::string& codigo) const
        {
            for (const auto& l : linhas)
                if (l.compare(0, 7, codigo) == 0)
                    return l.size() > 10 ? l.substr(10) : std::string();
            return {};
        }
        bool Tem(const std::string& codigo) const
        {
            for (const auto& l : linhas)
                if (l.compare(0, 7, codigo) == 0)
                    return true;
            return false;
        }
    };

    explicit GerenciadorTefFalso(std::string pasta = "C:\\Tef_Dial") : m_pasta(std::move(pasta))
    {
        namespace fs = std::filesystem;
        for (const char* sub : {"\\REQ", "\\RESP"}) {
            const fs::path p = CaminhoReal(m_pasta + sub);
            fs::create_directories(p);
            fs::permissions(p, fs::perms::owner_all | fs::perms::group_all, fs::perm_options::replace);
        }
    }
    ~GerenciadorTefFalso()
    {
        if (m_relogio)
            m_relogio->AoDormir = nullptr;
    }
    GerenciadorTefFalso(const GerenciadorTefFalso&) = delete;
    GerenciadorTefFalso& operator=(const GerenciadorTefFalso&) = delete;

    // Answers at the end of every pause of the clock (replaces its AoDormir until this manager goes).
    void Ligar(RelogioDeTeste& relogio)
    {
        m_relogio = &relogio;
        relogio.AoDormir = [this](int) { Atender(); };
    }

    void Roteiro(const std::string& operacao, Resposta r) { m_roteiro[operacao].push_back(std::move(r)); }

    // One turn of the manager.
    void Atender()
    {
        namespace fs = std::filesystem;
        const std::string resposta = m_pasta + "\\RESP\\IntPos.001";
        if (!m_pendente.empty() && !FileExists(resposta)) {
            Escrever(resposta, m_pendente);
            m_pendente.clear();
        }
        const std::string req = m_pasta + "\\REQ\\IntPos.001";
        if (!FileExists(req))
            return;
        Pedido p{Ler(req)};
        const std::string op = p.Campo("000-000");
        Resposta r;
        if (auto it = m_roteiro.find(op); it != m_roteiro.end() && !it->second.empty()) {
            if (!it->second.front().tomar)
                return;  // stays at the head: this operation is never taken again
            r = std::move(it->second.front());
            it->second.pop_front();
        }
        std::error_code ec;
        fs::remove(CaminhoReal(req), ec);
        m_pedidos.push_back(p);
        if (r.confirmar)
            Escrever(m_pasta + "\\RESP\\IntPos.Sts", {});
        if (r.linhas.empty())
            return;
        std::vector<std::string> linhas = {"000-000 = " + op, "001-000 = " + p.Campo("001-000")};
        linhas.insert(linhas.end(), r.linhas.begin(), r.linhas.end());
        if (r.idAntigo.empty()) {
            Escrever(resposta, linhas);
            return;
        }
        m_pendente = linhas;
        linhas[1] = "001-000 = " + r.idAntigo;
        Escrever(resposta, linhas);
    }

    const std::vector<Pedido>& Pedidos() const { return m_pedidos; }
    const std::string& Pasta() const { return m_pasta; }

    // The lines of an exchange file (Windows path), as UTF-8.
    static std::vector<std::string> Ler(const std::string& arquivo)
    {
        std::ifstream f(CaminhoReal(arquivo), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::vector<std::string> linhas;
        std::string l;
        for (char c : Cp1252ParaUtf8(bytes)) {
            if (c == '\n') {
                linhas.push_back(l);
                l.clear();
            } else if (c != '\r') {
                l += c;
            }
        }
        if (!l.empty())
            linhas.push_back(l);
        return linhas;
    }

    // Writes the lines, each ended by CR LF, in Windows-1252 (group may read and write, as the manager's files).
    static void Escrever(const std::string& arquivo, const std::vector<std::string>& linhas)
    {
        namespace fs = std::filesystem;
        std::string texto;
        for (const auto& l : linhas)
            texto += l + "\r\n";
        const fs::path real = CaminhoReal(arquivo);
        fs::create_directories(real.parent_path());
        std::ofstream(real, std::ios::binary | std::ios::trunc) << Utf8ParaCp1252(texto);
        std::error_code ec;
        fs::permissions(real,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write,
                        fs::perm_options::replace, ec);
    }

private:
    std::string m_pasta;
    RelogioDeTeste* m_relogio = nullptr;
    std::map<std::string, std::deque<Resposta>> m_roteiro;
    std::vector<Pedido> m_pedidos;
    std::vector<std::string> m_pendente;
};
