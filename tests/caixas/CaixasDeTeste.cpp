// CaixasDeTeste.cpp
#include "CaixasDeTeste.h"
#include "core/bibliotecaNumeros.h"
#include "fechamento/NFCeDeTeste.h"
#include "shell/MestreDeTeste.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace CaixasDeTeste {

namespace {

constexpr double cEstoque = 100000;

std::vector<std::string> Campos(const std::string& s, char sep)
{
    std::vector<std::string> r;
    std::string parte;
    std::istringstream in(s);
    while (std::getline(in, parte, sep))
        r.push_back(parte);
    return r;
}

// A small deterministic generator (the same sales on every run and machine).
struct Sorteio {
    uint64_t estado;
    explicit Sorteio(uint64_t semente) : estado(semente * 6364136223846793005ULL + 1442695040888963407ULL) {}
    int Ate(int n)  // 0 .. n-1
    {
        estado = estado * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((estado >> 33) % uint64_t(n));
    }
};

std::string Milesimos(int m)
{
    char b[32];
    std::snprintf(b, sizeof b, "%d.%03d", m / 1000, m % 1000);
    return b;
}

std::string Centavos(int c)
{
    char b[32];
    std::snprintf(b, sizeof b, "%d.%02d", c / 100, c % 100);
    return b;
}

// A numeric column as text with a decimal point, whatever the station's format.
std::string Texto(const char* coluna) { return std::string("cast(") + coluna + " as varchar(32))"; }

double Numero(const std::string& s) { return s.empty() || s == "<null>" ? 0 : std::stod(s); }

} // namespace

std::string Produto(int pIndice)
{
    char b[16];
    std::snprintf(b, sizeof b, "%05d", pIndice + 1);
    return b;
}

std::string Venda::Linha() const
{
    std::string l = Id + "|" + (Parcelas ? "PRAZO:" + std::to_string(Parcelas) : std::string("DINHEIRO")) + "|";
    for (size_t i = 0; i < Itens.size(); ++i)
        l += (i ? ";" : "") + Itens[i].CodProd + ":" + Itens[i].Qtdade + ":" + Itens[i].Preco;
    return l;
}

Currency Venda::Total() const
{
    Currency t;
    for (const Item& i : Itens)
        t += Currency::DeDouble(core::MultiplicaArredondando(2, std::stod(i.Qtdade), std::stod(i.Preco)));
    return t;
}

std::vector<Venda> Vendas(int pEstacao, int pQuantas)
{
    Sorteio s(uint64_t(pEstacao) * 7919);
    std::vector<Venda> r;
    for (int n = 1; n <= pQuantas; ++n) {
        Venda v;
        char id[16];
        std::snprintf(id, sizeof id, "C%d-%02d", pEstacao, n);
        v.Id = id;
        v.Parcelas = s.Ate(4) == 0 ? 3 : 0;
        const int itens = 1 + s.Ate(20);
        for (int i = 0; i < itens; ++i) {
            Item it;
            it.CodProd = Produto(s.Ate(cProdutos));
            // One in three weighed (three decimals), the others whole units.
            it.Qtdade = s.Ate(3) == 0 ? Milesimos(1 + s.Ate(2999)) : Milesimos(1000 * (1 + s.Ate(3)));
            it.Preco = Centavos(100 + s.Ate(4900));
            v.Itens.push_back(it);
        }
        r.push_back(v);
    }
    return r;
}

Saida Saida_Ler(const std::string& pArquivo)
{
    Saida s;
    std::ifstream in(pArquivo);
    std::string linha;
    while (std::getline(in, linha)) {
        s.Linhas.push_back(linha);
        const std::vector<std::string> f = Campos(linha, ' ');
        if (f.empty())
            continue;
        const auto campo = [&](const char* nome) -> std::string {
            for (size_t i = 2; i + 1 < f.size(); ++i)
                if (f[i] == nome)
                    return f[i + 1];
            return "";
        };
        if (f[0] == "INICIO" && f.size() > 1)
            s.Inicios.push_back(f[1]);
        else if (f[0] == "GRAVADA" && f.size() > 1) {
            Saida::Gravada g;
            g.Pedido = campo("PEDIDO");
            g.Ms = std::atol(campo("MS").c_str());
            g.Espera = std::atol(campo("ESPERA").c_str());
            g.Tentativas = std::atoi(campo("TENTATIVAS").c_str());
            g.Conflitos = std::atol(campo("CONFLITOS").c_str());
            s.Gravadas[f[1]] = g;
        } else if (f[0] == "NFCE" && f.size() > 1)
            s.Notas[f[1]] = {campo("PEDIDO"), campo("NUMERO"), campo("SERIE"), campo("STATUS")};
        else if (f[0] == "MENSAGEM" && f.size() > 1) {
            const size_t p = linha.find(' ', linha.find(' ') + 1);
            s.Mensagens.emplace_back(f[1], p == std::string::npos ? "" : linha.substr(p + 1));
        } else if (f[0] == "DESISTIU" && f.size() > 1)
            s.Desistencias.push_back(f[1]);
        else if (f[0] == "FIM" && f.size() > 1) {
            s.Fim = std::atoi(f[1].c_str());
            for (size_t i = 2; i + 1 < f.size(); ++i)
                if (f[i] == "CONFLITOS")
                    s.Conflitos = std::atol(f[i + 1].c_str());
        }
    }
    return s;
}

std::unique_ptr<Loja> Loja::NoServidor(int pEstacoes)
{
    std::unique_ptr<BancoDeTeste> banco = BancoDeTeste::NoServidor("MERVAN.GDB");
    if (!banco)
        return nullptr;
    std::unique_ptr<Loja> l(new Loja);
    l->m_banco = std::move(banco);
    std::string molde = (fs::temp_directory_path() / "mervan-caixas-XXXXXX").string();
    if (!::mkdtemp(molde.data()))
        throw std::runtime_error("cannot create a temporary folder");
    l->m_pasta = molde;
    l->m_autoridade = std::make_unique<AutoridadeFiscalFalsa>(0, false);
    l->m_autoridade->ResponderStatus();
    l->m_autoridade->ResponderAutorizacao(100);
    l->m_autoridade->ResponderConsulta(100);
    l->m_arquivoCA = l->m_autoridade->Certificado();  // its PEM file
    l->m_certificado =
        std::make_unique<CertificadoA1Falso>(l->m_pasta, cSenhaCertificado, "12345678000195", 90L * 86400, true);

    TIBCConnection& c = l->m_banco->Conexao();
    std::vector<std::string> sql = {
        "insert into CAD_UF values ('35', 'SAO PAULO', 'SP')",
        "insert into CAD_CIDADE values ('3550308', '35', 'SAO PAULO')",
        "insert into LOJA01 (CODLOJA, RAZAO_SOCIAL, CNPJ, INSCR, UF, COD_UF, COD_CIDA, CIDADE, ENDERECO, BAIRRO, "
        "NUMERO, CEP, TELEFONE, NFECERT_ARQUIVO) values ('01', 'LOJA CENTRO LTDA', '12.345.678/0001-95', "
        "'111.222.333.444', 'SP', '35', '3550308', 'SAO PAULO', 'AV PAULISTA', 'BELA VISTA', '1000', '01310100', "
        "'(11)32323232', x'" + NFCeDeTeste::Hex(l->m_certificado->Bytes()) + "')",
        "insert into CLIE01 (CODCLIE, NOME, SIGLA, UF, FRETEPORCONTA, CPF, COD_UF, COD_CIDA, CEP, BAIRRO, ENDE) values "
        "('000001', 'CONSUMIDOR', 'A', 'SP', 'D', '12345678909', '35', '3550308', '01001000', 'SE', 'PRACA DA SE')",
        "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '01', 'A VISTA', 1, 0)",
        "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, INT2, INT3) values ('001', '03', '30/60/90', 3, "
        "30, 60, 90)",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('1', 'DINHEIRO', 1, 'A')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('5', 'CREDIARIO', 13, 'A')",
        "insert into PARAM01 (EMPRESA, CONTA) values ('LOJA', '0001')",
    };
    for (int i = 0; i < cProdutos; ++i) {
        const std::string p = Produto(i);
        sql.push_back("insert into PROD01 (CODPROD, DESCR, NCM, SIT_TRIB, PRODICM, ICMI) values ('" + p +
                      "', 'PRODUTO " + p + "', '96081000', '0102', 18, 12)");
        sql.push_back("insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('" + p + "', '001', 100000, "
                      "100000)");
        l->m_estoque[p] = cEstoque;
    }
    // One cashier per till: users 11, 12 ...
    for (int e = 1; e <= pEstacoes; ++e)
        sql.push_back("insert into USUARIO (CODIGO, NOME, STATUS, GERENTE, LOJA) values (" + std::to_string(10 + e) +
                      ", 'CAIXA " + std::to_string(e) + "', 'A', 'N', '01')");
    for (const std::string& s : sql)
        c.ExecSQL(s);
    return l;
}

Loja::~Loja()
{
    for (pid_t p : m_iniciados)
        if (::waitpid(p, nullptr, WNOHANG) == 0) {
            ::kill(p, SIGKILL);
            ::waitpid(p, nullptr, 0);
        }
    m_certificado.reset();
    m_autoridade.reset();
    m_banco.reset();
    // CAIXAS_MANTER keeps the tills' folders (outputs, logs, recovery files) to look at.
    if (std::getenv("CAIXAS_MANTER")) {
        std::printf("tills' folders kept in %s\n", m_pasta.c_str());
        return;
    }
    std::error_code ec;
    fs::remove_all(m_pasta, ec);
}

Caixa Loja::Preparar(int pEstacao, std::vector<Venda> pVendas)
{
    Caixa c;
    c.Estacao = pEstacao;
    c.Vendas = std::move(pVendas);
    c.Raiz = m_pasta + "/caixa" + std::to_string(pEstacao);
    fs::create_directories(c.Raiz);
    c.ArquivoVendas = c.Raiz + "/vendas.txt";
    c.ArquivoSaida = c.Raiz + "/saida.txt";
    std::ofstream out(c.ArquivoVendas);
    for (const Venda& v : c.Vendas)
        out << v.Linha() << "\n";
    return c;
}

std::vector<std::string> Loja::Argumentos(const Caixa& c, const std::vector<std::string>& pExtras) const
{
    std::vector<std::string> a = {"--banco", m_banco->Caminho(), "--estacao", std::to_string(c.Estacao), "--raiz",
                                  c.Raiz, "--vendas", c.ArquivoVendas, "--saida", c.ArquivoSaida, "--autoridade",
                                  m_autoridade->Url(""), "--autoridade-ca", m_arquivoCA, "--certificado",
                                  m_certificado->Arquivo()};
    a.insert(a.end(), pExtras.begin(), pExtras.end());
    return a;
}

void Loja::Iniciar(Caixa& c, const std::vector<std::string>& pExtras)
{
    const std::vector<std::string> args = Argumentos(c, pExtras);
    const std::string log = c.Raiz + "/motorista.log";
    const std::string usuario = m_banco->Usuario(), senha = m_banco->Senha();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("MERVAN_FB_USUARIO", usuario.c_str(), 1);
        ::setenv("MERVAN_FB_SENHA", senha.c_str(), 1);
        ::setenv("CAIXA_CERTIFICADO_SENHA", cSenhaCertificado, 1);
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        std::vector<char*> argv;
        static char nome[] = CAIXA_MOTORISTA;
        argv.push_back(nome);
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(CAIXA_MOTORISTA, argv.data());
        ::_exit(127);
    }
    ASSERT_GT(pid, 0) << "fork: " << std::strerror(errno);
    c.Pid = pid;
    m_iniciados.push_back(pid);
}

bool Loja::Esperar(std::vector<Caixa*> pCaixas, int pSegundos)
{
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(pSegundos);
    bool todos = true;
    for (;;) {
        bool faltam = false;
        for (Caixa* c : pCaixas) {
            if (c->Pid <= 0)
                continue;
            int status = 0;
            if (::waitpid(c->Pid, &status, WNOHANG) == c->Pid) {
                c->Status = status;
                c->Pid = -1;
            } else
                faltam = true;
        }
        if (!faltam)
            break;
        if (std::chrono::steady_clock::now() > fim) {
            for (Caixa* c : pCaixas)
                if (c->Pid > 0) {
                    ADD_FAILURE() << "till " << c->Estacao << " still running after " << pSegundos << " s: killed";
                    Matar(*c);
                    todos = false;
                }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (Caixa* c : pCaixas)
        c->Lida = Saida_Ler(c->ArquivoSaida);
    return todos;
}

void Loja::Matar(Caixa& c)
{
    if (c.Pid <= 0)
        return;
    ::kill(c.Pid, SIGKILL);
    int status = 0;
    ::waitpid(c.Pid, &status, 0);
    c.Status = status;
    c.Pid = -1;
}

void Loja::Conferir(const std::vector<Caixa*>& pCaixas)
{
    const esquema::Credenciais conta{m_banco->Usuario(), m_banco->Senha()};
    const auto linhas = [&](const std::string& sql) { return Banco_Linhas(m_banco->Caminho(), sql, conta); };

    // Every saved order carries its sale's id in its note.
    std::map<std::string, std::vector<std::string>> pedidosDoId;
    std::map<std::string, std::vector<std::string>> cabecalho;  // order: its columns
    for (const std::string& l : linhas("select PEDIDO, coalesce(OBS, ''), " + Texto("BRUTO") + ", " +
                                       Texto("DESCONTO") + ", " + Texto("FRETE") + ", TIPO, OPERADOR, DESC2 from PEDI01 "
                                       "order by PEDIDO")) {
        const std::vector<std::string> f = Campos(l, '|');
        if (f[5] != "G")
            pedidosDoId[f[1]].push_back(f[0]);
        cabecalho[f[0]] = f;
    }
    std::map<std::string, const Venda*> vendaDoId;
    std::map<std::string, int> caixaDoId;
    for (const Caixa* c : pCaixas)
        for (const Venda& v : c->Vendas) {
            vendaDoId[v.Id] = &v;
            caixaDoId[v.Id] = c->Estacao;
        }
    // Each till's cashier opened one cash float of the day (an order of type G).
    std::map<std::string, int> fundos;
    for (const auto& [pedido, cab] : cabecalho)
        if (cab[5] == "G")
            ++fundos[cab[6]];
    for (const Caixa* c : pCaixas)
        EXPECT_EQ(fundos[std::to_string(10 + c->Estacao)], 1) << "cash float of till " << c->Estacao;
    for (const auto& [id, pedidos] : pedidosDoId) {
        EXPECT_EQ(pedidos.size(), 1u) << "sale " << id << " saved as " << ::testing::PrintToString(pedidos);
        EXPECT_TRUE(vendaDoId.count(id)) << "order " << pedidos.front() << " of no till's sale (note '" << id << "')";
    }

    // Each till's answers agree with the database: a sale answered saved is there under its order; one not
    // answered saved is absent.
    std::set<std::string> pedidosRespondidos;
    for (const Caixa* c : pCaixas) {
        for (const auto& [id, g] : c->Lida.Gravadas) {
            EXPECT_TRUE(pedidosRespondidos.insert(g.Pedido).second) << "order " << g.Pedido << " answered twice";
            auto p = pedidosDoId.find(id);
            if (p == pedidosDoId.end())
                ADD_FAILURE() << "sale " << id << " answered saved as " << g.Pedido << " is not in the database";
            else
                EXPECT_EQ(p->second.front(), g.Pedido) << "sale " << id;
        }
        for (const Venda& v : c->Vendas) {
            if (!c->Lida.Gravadas.count(v.Id)) {
                EXPECT_FALSE(pedidosDoId.count(v.Id)) << "sale " << v.Id << " saved without its till's answer";
            }
        }
    }

    // Nothing half-saved: items, installments and the document belong to a header, and each header is whole.
    EXPECT_EQ(linhas("select distinct m.PEDIDO from MOVI01 m where not exists (select 1 from PEDI01 p where "
                     "p.PEDIDO = m.PEDIDO)"),
              std::vector<std::string>{});
    EXPECT_EQ(linhas("select distinct r.PEDIDO from RECE01 r where not exists (select 1 from PEDI01 p where "
                     "p.PEDIDO = r.PEDIDO)"),
              std::vector<std::string>{});
    EXPECT_EQ(linhas("select n.PEDIDO from NOTA01 n where not exists (select 1 from PEDI01 p where p.PEDIDO = "
                     "n.PEDIDO)"),
              std::vector<std::string>{});

    std::map<std::string, std::vector<std::vector<std::string>>> itens, parcelas;
    for (const std::string& l : linhas("select PEDIDO, NROITEM, CODPROD, NUMERO, " + Texto("QTDADE") + ", " +
                                       Texto("PRECO") + ", TIPO from MOVI01 order by PEDIDO, NROITEM"))
        itens[Campos(l, '|')[0]].push_back(Campos(l, '|'));
    for (const std::string& l : linhas("select PEDIDO, PARCELA, " + Texto("VL_DEVI") + " from RECE01 order by PEDIDO, "
                                       "PARCELA"))
        parcelas[Campos(l, '|')[0]].push_back(Campos(l, '|'));
    std::map<std::string, std::string> notaDoPedido;
    std::map<std::string, std::set<long>> numerosPorSerie;
    std::map<std::string, std::string> seriePorCaixa;  // as the drivers told
    for (const Caixa* c : pCaixas)
        for (const auto& [id, n] : c->Lida.Notas)
            seriePorCaixa[id] = n.Serie;
    long repetidos = 0;
    for (const std::string& l : linhas("select PEDIDO, NUMERO, coalesce(MODELO, '') from NOTA01")) {
        const std::vector<std::string> f = Campos(l, '|');
        EXPECT_EQ(f[2], "65") << "document of order " << f[0];
        EXPECT_FALSE(notaDoPedido.count(f[0])) << "order " << f[0] << " has two documents";
        notaDoPedido[f[0]] = f[1];
    }

    std::map<std::string, double> vendido;
    for (const auto& [id, pedidos] : pedidosDoId) {
        auto v = vendaDoId.find(id);
        if (v == vendaDoId.end())
            continue;
        const Venda& venda = *v->second;
        const std::string& pedido = pedidos.front();
        SCOPED_TRACE("sale " + id + ", order " + pedido);
        const std::vector<std::string>& cab = cabecalho[pedido];
        const Currency bruto = Currency::DeDouble(Numero(cab[2]));
        const Currency liquido = bruto - Currency::DeDouble(Numero(cab[3])) + Currency::DeDouble(Numero(cab[4]));
        EXPECT_EQ(bruto, venda.Total());
        // Saved by its own till: that station's number and cashier.
        EXPECT_EQ(cab[7], std::to_string(caixaDoId[id]));
        EXPECT_EQ(cab[6], std::to_string(10 + caixaDoId[id]));
        // Every item, in order, as sold.
        const auto& mi = itens[pedido];
        EXPECT_EQ(mi.size(), venda.Itens.size()) << "items saved";
        for (size_t i = 0; mi.size() == venda.Itens.size() && i < mi.size(); ++i) {
            EXPECT_EQ(mi[i][1], std::to_string(i + 1));
            EXPECT_EQ(mi[i][2], venda.Itens[i].CodProd);
            EXPECT_DOUBLE_EQ(Numero(mi[i][4]), std::stod(venda.Itens[i].Qtdade)) << "item " << i + 1;
            EXPECT_DOUBLE_EQ(Numero(mi[i][5]), std::stod(venda.Itens[i].Preco)) << "item " << i + 1;
        }
        for (const Item& it : venda.Itens)
            vendido[it.CodProd] += std::stod(it.Qtdade);
        // Its installments: numbered 001 ... n, summing to the net.
        const auto& rp = parcelas[pedido];
        EXPECT_EQ(rp.size(), size_t(venda.Parcelas ? venda.Parcelas : 1));
        Currency soma;
        for (size_t i = 0; i < rp.size(); ++i) {
            char n[24];
            std::snprintf(n, sizeof n, "%03zu", i + 1);
            EXPECT_EQ(rp[i][1], n);
            soma += Currency::DeDouble(Numero(rp[i][2]));
        }
        EXPECT_EQ(soma, liquido);
        // Its document.
        auto nota = notaDoPedido.find(pedido);
        // A document its till told not stored (the server away before it was) is for the sale to be issued again.
        std::string dita;
        for (const Caixa* c : pCaixas)
            if (c->Lida.Notas.count(id))
                dita = c->Lida.Notas.at(id).Status;
        if (nota == notaDoPedido.end()) {
            if (dita != "NENHUM")
                ADD_FAILURE() << "no NOTA01 row";
        } else {
            const std::string serie = seriePorCaixa.count(id) ? seriePorCaixa[id] : "";
            if (!numerosPorSerie[serie].insert(std::atol(nota->second.c_str())).second)
                ++repetidos;
        }
    }
    EXPECT_EQ(repetidos, 0) << "NFC-e numbers given twice in a series";

    // Order numbers: one counter per day key, no gap (the number is drawn inside the save and goes back with it).
    std::map<std::string, std::vector<long>> sequencias;
    for (const auto& [pedido, cab] : cabecalho)
        sequencias[pedido.substr(0, pedido.size() - 4)].push_back(std::atol(pedido.substr(pedido.size() - 4).c_str()));
    for (auto& [chave, s] : sequencias) {
        std::sort(s.begin(), s.end());
        for (size_t i = 1; i < s.size(); ++i)
            EXPECT_EQ(s[i], s[i - 1] + 1) << "order numbers of day key " << chave << " skip after " << s[i - 1];
    }

    // NFC-e numbers: from the store's one counter; a number is missing only where a drawn number's document was
    // not stored (a sale saved without its NOTA01 row).
    const std::vector<std::string> contador = linhas("select SEQUENCIAL from GERA_SEQ where MODULO = 'NFCE'");
    long semNota = 0;
    for (const auto& [id, pedidos] : pedidosDoId)
        if (!notaDoPedido.count(pedidos.front()))
            ++semNota;
    std::set<long> todos;
    for (const auto& [serie, numeros] : numerosPorSerie)
        todos.insert(numeros.begin(), numeros.end());
    if (!todos.empty()) {
        ASSERT_EQ(contador.size(), 1u);
        const long ultimo = std::atol(contador[0].c_str());
        EXPECT_LE(*todos.rbegin(), ultimo);
        EXPECT_LE(ultimo - long(todos.size()), semNota) << "NFC-e numbers drawn and lost";
    }

    // Stock: each product's start less what the saved sales took.
    for (const std::string& l : linhas("select CODPROD, " + Texto("LOJA1") + ", " + Texto("TOTAL") +
                                       " from QTDA01 order by CODPROD")) {
        const std::vector<std::string> f = Campos(l, '|');
        const double esperado = m_estoque[f[0]] - vendido[f[0]];
        EXPECT_NEAR(Numero(f[1]), esperado, 0.00005) << "stock of " << f[0] << " in store 1";
        EXPECT_NEAR(Numero(f[2]), esperado, 0.00005) << "total stock of " << f[0];
    }
}

} // namespace CaixasDeTeste
