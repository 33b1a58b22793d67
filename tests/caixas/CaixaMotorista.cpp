// CaixaMotorista.cpp
#include "CaixaMotorista.h"
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace caixas {

namespace {

// Splits and keeps empty parts, the last one included: "a|b|" gives a, b and an empty part. An
// empty text gives no parts at all.
std::vector<std::string> Partes(const std::string& s, char sep)
{
    std::vector<std::string> r;
    std::string parte;
    std::istringstream in(s);
    while (std::getline(in, parte, sep))
        r.push_back(parte);
    // getline reports no part after a closing separator, so it is added here. Without it
    // "V1|DINHEIRO|" would have two fields and be refused for its shape instead of for having no
    // items.
    if (!s.empty() && s.back() == sep)
        r.emplace_back();
    return r;
}

// A decimal of at most pCasas places with a point.
bool Decimal(const std::string& s, size_t pCasas)
{
    // With no point, substr up to npos takes the whole text as the integer part.
    const size_t ponto = s.find('.');
    const std::string inteira = s.substr(0, ponto);
    const std::string fracao = ponto == std::string::npos ? "" : s.substr(ponto + 1);
    // Digits are needed on both sides of a point, so ".5" and "5." fail. With pCasas 0 no point
    // can pass at all.
    if (inteira.empty() || (ponto != std::string::npos && fracao.empty()) || fracao.size() > pCasas)
        return false;
    for (char c : inteira + fracao)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

// Fills a as it reads, so after a false it may be partly set. An option given twice keeps its last
// value.
bool Motorista_Args(const std::vector<std::string>& p, TMotoristaArgs& a, std::string& pErro)
{
    for (size_t i = 0; i < p.size(); ++i) {
        const std::string& nome = p[i];
        if (nome == "--restaurar") {
            a.Restaurar = true;
            continue;
        }
        // Maps each text option to its field. --estacao has none because its value is a number, so
        // it is handled apart below.
        std::string* alvo = nome == "--banco"              ? &a.Banco
                            : nome == "--raiz"             ? &a.Raiz
                            : nome == "--vendas"           ? &a.Vendas
                            : nome == "--saida"            ? &a.Saida
                            : nome == "--autoridade"       ? &a.Autoridade
                            : nome == "--autoridade-ca"    ? &a.AutoridadeCA
                            : nome == "--certificado"      ? &a.Certificado
                            : nome == "--parar-na-gravacao" ? &a.PararNaGravacao
                            : nome == "--parar-apos-gravar" ? &a.PararAposGravar
                            : nome == "--parar-na-nota"    ? &a.PararNaNota
                            : nome == "--parar-no-sorteio" ? &a.PararNoSorteio
                            : nome == "--segurar-na-nota"  ? &a.SegurarNaNota
                                                           : nullptr;
        if (nome == "--estacao" || alvo) {
            if (i + 1 >= p.size()) {
                pErro = nome + " needs a value";
                return false;
            }
            const std::string& v = p[++i];
            if (alvo) {
                *alvo = v;
                continue;
            }
            // One digit only, and not 0: Estacao 0 is kept to mean "not given", which the check at
            // the end relies on.
            if (v.size() != 1 || v[0] < '1' || v[0] > '9') {
                pErro = "--estacao takes a station number 1..9";
                return false;
            }
            a.Estacao = v[0] - '0';
            continue;
        }
        pErro = "unknown argument " + nome;
        return false;
    }
    // An empty value counts as missing, and the first one missing in this order is reported. The
    // authority's PEM and the stops are optional, so they are not listed.
    for (const auto& [nome, valor] : {std::pair{"--banco", &a.Banco}, std::pair{"--raiz", &a.Raiz},
                                      std::pair{"--vendas", &a.Vendas}, std::pair{"--saida", &a.Saida},
                                      std::pair{"--autoridade", &a.Autoridade},
                                      std::pair{"--certificado", &a.Certificado}})
        if (valor->empty()) {
            pErro = std::string(nome) + " is required";
            return false;
        }
    if (a.Estacao == 0) {
        pErro = "--estacao is required";
        return false;
    }
    return true;
}

// Sales are appended as they are read, so on false those of the earlier lines are already in
// pVendas. "V1|PRAZO:3|000010:2:9.90" gives sale V1 with 3 installments and one item.
bool Motorista_VendasLer(const std::string& pTexto, std::vector<TMotoristaVenda>& pVendas, std::string& pErro)
{
    int n = 0;
    for (const std::string& linha : Partes(pTexto, '\n')) {
        // Counted before blank lines are skipped, so the number in an error matches the line in
        // the file.
        ++n;
        if (linha.empty())
            continue;
        const auto falha = [&](const std::string& motivo) {
            pErro = "line " + std::to_string(n) + ": " + motivo;
            return false;
        };
        const std::vector<std::string> campos = Partes(linha, '|');
        if (campos.size() != 3 || campos[0].empty())
            return falha("not <id>|<payment>|<items>");
        TMotoristaVenda v;
        v.Id = campos[0];
        if (campos[1].rfind("PRAZO:", 0) == 0) {
            // This n hides the line counter only inside the block; falha captured the outer one
            // and still reports the line.
            const std::string n = campos[1].substr(6);
            // The digit and length checks come before stoi, which would throw on an empty or huge
            // number. "0" and "00" are refused by the last test.
            if (!Decimal(n, 0) || n.size() > 2 || std::stoi(n) < 1)
                return falha("installments not 1..99");
            v.Parcelas = std::stoi(n);
        } else if (campos[1] != "DINHEIRO")
            return falha("payment not DINHEIRO or PRAZO:<n>");
        // A ";" separates items and does not end them: one after the last item yields an empty
        // item, which is refused.
        for (const std::string& item : Partes(campos[2], ';')) {
            const std::vector<std::string> f = Partes(item, ':');
            if (f.size() != 3 || f[0].empty() || !Decimal(f[1], 3) || !Decimal(f[2], 2))
                return falha("item not CODPROD:QTDADE:PRECO");
            // The numbers stay as text; only their form is checked here.
            v.Itens.push_back({f[0], f[1], f[2]});
        }
        if (v.Itens.empty())
            return falha("no items");
        pVendas.push_back(std::move(v));
    }
    return true;
}

TMotoristaSaida::TMotoristaSaida(const std::string& pArquivo)
    : m_fd(::open(pArquivo.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600))
{
}

TMotoristaSaida::~TMotoristaSaida()
{
    // A failed open leaves m_fd negative, and there is then nothing to close.
    if (m_fd >= 0)
        ::close(m_fd);
}

void TMotoristaSaida::Linha(const std::string& pTexto)
{
    // With no open file the line is dropped silently, so callers check Aberta first.
    if (m_fd < 0)
        return;
    // Text and line break go out in a single write on a file opened for append. The fsync that
    // follows returns before the caller goes on, so a line announced before a stop is already on
    // disk when the process is killed.
    const std::string l = pTexto + "\n";
    (void)!::write(m_fd, l.data(), l.size());
    ::fsync(m_fd);
}

} // namespace caixas
