#include "GerenciadorTefDemo.h"
#include <iostream>
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/windows/Pastas.h"
#include <ctime>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string Campo(const std::vector<std::string>& linhas, const std::string& codigo)
{
    for (const auto& l : linhas)
        if (l.compare(0, 7, codigo) == 0)
            return l.size() > 10 ? l.substr(10) : std::string();
    return {};
}

std::vector<std::string> LerLinhas(const fs::path& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    const std::string texto = Cp1252ParaUtf8(std::string(std::istreambuf_iterator<char>(f), {}));
    std::vector<std::string> linhas;
    std::string l;
    for (char c : texto) {
        if (c == '\n') {
            linhas.push_back(l);
            l.clear();
        } else if (c != '\r')
            l += c;
    }
    if (!l.empty())
        linhas.push_back(l);
    return linhas;
}

// Whole under another name first and renamed: the program never reads half a file.
void Escrever(const fs::path& arquivo, const std::vector<std::string>& linhas)
{
    std::string texto;
    for (const auto& l : linhas)
        texto += l + "\r\n";
    const fs::path temporario = arquivo.string() + ".gravando";
    std::ofstream(temporario, std::ios::binary | std::ios::trunc) << Utf8ParaCp1252(texto);
    std::error_code ec;
    fs::permissions(temporario,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write,
                    fs::perm_options::replace, ec);
    fs::rename(temporario, arquivo);
}

std::string Reais(const std::string& centavos)
{
    std::string c = centavos;
    while (c.size() < 3)
        c.insert(c.begin(), '0');
    return c.substr(0, c.size() - 2) + "," + c.substr(c.size() - 2);
}

} // namespace

GerenciadorTefDemo::GerenciadorTefDemo(std::string pasta) : m_pasta(std::move(pasta))
{
    for (const char* sub : {"\\REQ", "\\RESP"}) {
        const fs::path p = CaminhoReal(m_pasta + sub);
        fs::create_directories(p);
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_all, fs::perm_options::replace);
    }
    // Numbers of its own at each start: an earlier run's NSU is not given again.
    m_nsu = long(std::time(nullptr) % 100000) * 1000;
}

std::vector<std::string> GerenciadorTefDemo::Responder(const std::vector<std::string>& pedido)
{
    const std::string operacao = Campo(pedido, "000-000");
    if (operacao != "CRT")
        return {};
    std::vector<std::string> r = {"000-000 = CRT", "001-000 = " + Campo(pedido, "001-000")};
    if (const std::string doc = Campo(pedido, "002-000"); !doc.empty())
        r.push_back("002-000 = " + doc);
    const std::string valor = Campo(pedido, "003-000");
    r.push_back("003-000 = " + valor);
    if (valor.size() >= 2 && valor.compare(valor.size() - 2, 2, "13") == 0) {
        r.insert(r.end(), {"009-000 = FF", "028-000 = 0", "030-000 = TRANSACAO NEGADA"});
        return r;
    }
    const std::string nsu = std::to_string(++m_nsu);
    r.insert(r.end(), {"009-000 = 0", "010-000 = DEMO", "011-000 = 10", "012-000 = " + nsu, "018-000 = 1",
                       "027-000 = " + nsu, "028-000 = 5", "029-001 = \"TEF DE DEMONSTRACAO - SEM VALOR\"",
                       "029-002 = \"VISA CREDITO A VISTA\"", "029-003 = \"544828-0401-11/29\"",
                       "029-004 = \"NSU: " + nsu + "\"", "029-005 = \"VALOR: R$ " + Reais(valor) + "\"",
                       "030-000 = TRANSACAO APROVADA", "040-000 = VISA"});
    return r;
}

bool GerenciadorTefDemo::Atender()
{
    const fs::path req = CaminhoReal(m_pasta + "\\REQ\\IntPos.001");
    std::error_code ec;
    if (!fs::exists(req, ec))
        return false;
    const std::vector<std::string> pedido = LerLinhas(req);
    fs::remove(req, ec);
    // One line per request taken: operation, request id, NSU.
    std::cout << Campo(pedido, "000-000") << " " << Campo(pedido, "001-000") << " " << Campo(pedido, "012-000")
              << std::endl;
    Escrever(CaminhoReal(m_pasta + "\\RESP\\IntPos.Sts"), {"000-000 = " + Campo(pedido, "000-000"),
                                                            "001-000 = " + Campo(pedido, "001-000")});
    if (const auto resposta = Responder(pedido); !resposta.empty())
        Escrever(CaminhoReal(m_pasta + "\\RESP\\IntPos.001"), resposta);
    return true;
}
