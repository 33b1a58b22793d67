// The store's server stopped under four selling tills, and a till killed inside its save.
#include "CaixasDeTeste.h"
#include "apoio/ServidorDeTeste.h"
#include "shell/MestreDeTeste.h"
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <csignal>
#include <set>
#include <sys/wait.h>
#include <thread>

using namespace CaixasDeTeste;
namespace fs = std::filesystem;

namespace caixas_queda_teste {

using Relogio = std::chrono::steady_clock;

class Queda : public testing::Test {
protected:
    void SetUp() override
    {
        loja = Loja::NoServidor();
        if (!loja)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    }
    // Waits until pPronto holds for the tills' outputs as written so far; false after pSegundos.
    static bool EsperarSaidas(const std::vector<Caixa*>& pCaixas, int pSegundos,
                              const std::function<bool(const std::vector<Saida>&)>& pPronto)
    {
        for (const auto fim = Relogio::now() + std::chrono::seconds(pSegundos); Relogio::now() < fim;) {
            std::vector<Saida> s;
            for (const Caixa* c : pCaixas)
                s.push_back(Saida_Ler(c->ArquivoSaida));
            if (pPronto(s))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // Waits until till pCaixa has written the line pLinha (with pInicio, a line that starts with it); false after
    // pSegundos.
    static bool EsperarLinha(Caixa& pCaixa, int pSegundos, const std::string& pLinha, bool pInicio = false)
    {
        return EsperarSaidas({&pCaixa}, pSegundos, [&](const std::vector<Saida>& s) {
            return std::any_of(s[0].Linhas.begin(), s[0].Linhas.end(), [&](const std::string& l) {
                return pInicio ? l.rfind(pLinha, 0) == 0 : l == pLinha;
            });
        });
    }
    // The till killed where it stands, its output read as the kill left it.
    static void MatarELer(Caixa& pCaixa)
    {
        Loja::Matar(pCaixa);
        pCaixa.Lida = Saida_Ler(pCaixa.ArquivoSaida);
    }
    // The sale a till has begun and not ended (no answer yet), empty when none.
    static std::string VendaAberta(const Saida& s)
    {
        if (s.Inicios.empty())
            return "";
        const std::string& id = s.Inicios.back();
        const bool acabou = s.Gravadas.count(id) ||
                            std::find(s.Desistencias.begin(), s.Desistencias.end(), id) != s.Desistencias.end();
        return acabou ? "" : id;
    }
    // The product codes of the items of the till's recovery file, in its order; empty without the file.
    static std::vector<std::string> ItensDaRecuperacao(const Caixa& c)
    {
        std::vector<std::string> r;
        for (const auto& e : fs::recursive_directory_iterator(c.Raiz))
            if (e.path().filename().string().rfind("AutoSave_FrenteDeCaixa", 0) == 0 &&
                e.path().extension() != ".lock") {
                std::ifstream in(e.path());
                std::string linha;
                while (std::getline(in, linha)) {
                    const size_t i = linha.find("|Codigo:=");
                    if (linha.rfind("Movi01|", 0) == 0 && i != std::string::npos)
                        r.push_back(linha.substr(i + 9, 5));
                }
            }
        return r;
    }
    // The last line a till wrote.
    static std::string UltimaLinha(const Caixa& c)
    {
        std::ifstream in(c.ArquivoSaida);
        std::string linha, ultima;
        while (std::getline(in, linha))
            if (!linha.empty())
                ultima = linha;
        return ultima;
    }
    // Holds the till (SIGSTOP) inside a save: begun, not answered, not committed. False after pSegundos.
    bool SegurarNaGravacao(Caixa& c, int pSegundos)
    {
        const esquema::Credenciais conta{loja->Banco().Usuario(), loja->Banco().Senha()};
        for (const auto fim = Relogio::now() + std::chrono::seconds(pSegundos); Relogio::now() < fim;) {
            std::string l = UltimaLinha(c);
            if (l.rfind("INICIO ", 0) == 0) {
                ::kill(c.Pid, SIGSTOP);
                const std::string id = l.substr(7);
                if (UltimaLinha(c) == l && Banco_Linhas(loja->Banco().Caminho(),
                                                        "select PEDIDO from PEDI01 where OBS = '" + id + "'", conta)
                                               .empty())
                    return true;
                ::kill(c.Pid, SIGCONT);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Four tills of the store, each with its own kVendas sales.
    std::vector<Caixa> QuatroCaixas(int pVendas)
    {
        std::vector<Caixa> r;
        for (int e = 1; e <= 4; ++e)
            r.push_back(loja->Preparar(e, Vendas(e, pVendas)));
        return r;
    }
    static std::vector<Caixa*> Todos(std::vector<Caixa>& pCaixas)
    {
        std::vector<Caixa*> r;
        for (Caixa& c : pCaixas)
            r.push_back(&c);
        return r;
    }
    static std::vector<std::string> Codigos(const Venda& v)
    {
        std::vector<std::string> r;
        for (const Item& i : v.Itens)
            r.push_back(i.CodProd);
        return r;
    }
    std::unique_ptr<Loja> loja;
};

// Four tills selling while the server stops for 10 s: each carries on once it is back and ends; every sale
// whole or absent and never twice; a sale whose answer was lost found by its number; the open sales kept in the
// recovery files meanwhile; only the closing's own texts shown.
TEST_F(Queda, ServidorParadoNoMeio)
{
    constexpr int kVendas = 25;
    ServidorVolta volta;
    std::vector<Caixa> caixas = QuatroCaixas(kVendas);
    std::vector<Caixa*> todos = Todos(caixas);
    const auto inicio = Relogio::now();
    for (Caixa& c : caixas)
        ASSERT_NO_FATAL_FAILURE(loja->Iniciar(c));

    // Under way: every till has saved a few sales.
    ASSERT_TRUE(EsperarSaidas(todos, 120, [](const std::vector<Saida>& s) {
        return std::all_of(s.begin(), s.end(), [](const Saida& x) { return x.Gravadas.size() >= 3; });
    })) << "the tills did not get going";
    // The stop catches till 1 inside its save, the others wherever they are.
    ASSERT_TRUE(SegurarNaGravacao(caixas[0], 30)) << "till 1 never caught in a save";
    const bool parou = Servidor("stop");
    const auto parado = Relogio::now();
    ::kill(caixas[0].Pid, SIGCONT);
    ASSERT_TRUE(parou);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    // Halfway through the stop: a till held in the middle of a sale has it in its recovery file.
    int abertas = 0;
    for (const Caixa& c : caixas) {
        const std::string id = VendaAberta(Saida_Ler(c.ArquivoSaida));
        if (id.empty())
            continue;
        const auto v = std::find_if(c.Vendas.begin(), c.Vendas.end(), [&](const Venda& x) { return x.Id == id; });
        ASSERT_NE(v, c.Vendas.end());
        EXPECT_EQ(ItensDaRecuperacao(c), Codigos(*v)) << "recovery file of till " << c.Estacao << ", sale " << id;
        ++abertas;
    }
    EXPECT_GT(abertas, 0) << "no till was held in a sale by the stop";
    std::this_thread::sleep_for(parado + std::chrono::seconds(10) - Relogio::now());
    ASSERT_TRUE(Servidor("start"));
    const double parada = std::chrono::duration<double>(Relogio::now() - parado).count();

    ASSERT_TRUE(loja->Esperar(todos, 150));
    const double segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();

    long maisLonga = 0, prensasAMais = 0, atrasadas = 0, respostasPerdidas = 0, desistidas = 0;
    long esperaGravacao = 0, esperaNota = 0;
    std::set<std::string> textos;
    for (const Caixa& c : caixas) {
        SCOPED_TRACE("till " + std::to_string(c.Estacao));
        EXPECT_TRUE(WIFEXITED(c.Status) && WEXITSTATUS(c.Status) == 0) << "status " << c.Status;
        // Carried on to its last sale.
        EXPECT_EQ(c.Lida.Fim, int(c.Lida.Gravadas.size()));
        EXPECT_EQ(c.Lida.Gravadas.size() + c.Lida.Desistencias.size(), size_t(kVendas));
        EXPECT_TRUE(c.Lida.Gravadas.count(c.Vendas.back().Id)) << "the last sale after the stop";
        desistidas += long(c.Lida.Desistencias.size());
        for (const auto& [id, g] : c.Lida.Gravadas) {
            maisLonga = std::max(maisLonga, g.Ms);
            prensasAMais += g.Tentativas - 1;
            if (g.Tentativas > 1) {
                ++atrasadas;
                // Pressed again after an unanswered try: Conferir holds it saved once, under this number.
                if (c.Lida.Mensagens.end() !=
                    std::find_if(c.Lida.Mensagens.begin(), c.Lida.Mensagens.end(), [&](const auto& m) {
                        return m.first == id && m.second == "Essa venda pode não ter sido salva!";
                    }))
                    ++respostasPerdidas;
            }
        }
        for (const auto& [id, texto] : c.Lida.Mensagens)
            textos.insert(texto);
        // The waits as the till timed them: a save from its first press (ESPERA), a document (NFCE's MS).
        for (const std::string& l : c.Lida.Linhas) {
            const bool gravada = l.rfind("GRAVADA ", 0) == 0, nota = l.rfind("NFCE ", 0) == 0;
            const size_t i = l.find(gravada ? " ESPERA " : " MS ");
            if ((gravada || nota) && i != std::string::npos) {
                long& maior = gravada ? esperaGravacao : esperaNota;
                maior = std::max(maior, std::atol(l.c_str() + l.find(' ', i + 1) + 1));
            }
        }
    }
    EXPECT_GT(atrasadas, 0) << "no sale was caught by the stop";
    // The boxes: the link lost or turned away (the core routines' texts, also as the order number's reason),
    // the sale that may not be saved, the document's printing.
    for (const std::string& t : textos)
        EXPECT_TRUE(t == "Essa venda pode não ter sido salva!" || t == "Imprimindo." ||
                    t == "Conexão rejeitada pela interface remota." ||
                    t.rfind("Não foi possível acessar o servidor", 0) == 0 ||
                    (t.rfind("Não foi possível gerar o número do pedido (chave ", 0) == 0 &&
                     t.find("Não foi possível acessar o servidor") != std::string::npos))
            << t;
    loja->Conferir(todos);

    // A document sent while the server was away, its answer not recorded, waits for the resend: the pending
    // documents' query finds exactly those the tills told pending.
    std::set<std::string> pendentes;
    long semDocumento = 0;
    for (const Caixa& c : caixas)
        for (const auto& [id, n] : c.Lida.Notas) {
            if (n.Status == "PENDENTE")
                pendentes.insert(n.Pedido);
            semDocumento += n.Status == "NENHUM";
        }
    const esquema::Credenciais conta{loja->Banco().Usuario(), loja->Banco().Senha()};
    const std::vector<std::string> achadas = Banco_Linhas(
        loja->Banco().Caminho(),
        "select n.PEDIDO from NOTA01 n join PEDI01 p on p.PEDIDO = n.PEDIDO where p.PEDIDOIMP = '65' and "
        "n.MOTIVO is null and n.XML is not null and n.XMLDEST is null order by n.PEDIDO",
        conta);
    EXPECT_EQ(std::set<std::string>(achadas.begin(), achadas.end()), pendentes);

    std::printf("server stopped %.1f s under four tills: %d sales in %.1f s; %ld sales delayed (OK pressed %ld times "
                "more), %ld of them with an unanswered try, %ld given up; longest press %ld ms, longest wait for a "
                "save %ld ms, for a document %ld ms; NFC-e: %zu left for the resend, %ld not stored\n",
                parada, 4 * kVendas, segundos, atrasadas, prensasAMais, respostasPerdidas, desistidas, maisLonga,
                esperaGravacao, esperaNota, pendentes.size(), semDocumento);
    for (const std::string& t : textos)
        std::printf("  box: %s\n", t.c_str());
}

// The server stopped under till 1's document, the other three tills wherever they are: inside its document's
// step (number drawn, nothing stored), or while the authority answers it (stored, sent, its answer to be recorded).
// Every till ends its run, none on an engine error; each sale saved once, and after the tills' next start (their
// resend) each with its one document, authorised or left for the contingency resend, the numbers without a gap;
// the cashier sees only the lost link's texts.
class QuedaNoDocumento : public Queda, public testing::WithParamInterface<bool> {};

TEST_P(QuedaNoDocumento, ServidorParadoNaNota)
{
    const bool naResposta = GetParam();
    constexpr int kVendas = 8;
    ServidorVolta volta;
    std::vector<Caixa> caixas = QuatroCaixas(kVendas);
    std::vector<Caixa*> todos = Todos(caixas);
    // The authority's answer to the held document waits for the stop.
    std::atomic<bool> armado{false}, parouNaResposta{false};
    std::string numero;
    const auto autorizar = loja->Autoridade().Atendimento(AutoridadeFiscalFalsa::cAutorizacao);
    loja->Autoridade().Atender(AutoridadeFiscalFalsa::cAutorizacao, [&](const AutoridadeFiscalFalsa::Pedido& p) {
        if (armado && p.corpo.find("<nNF>" + numero + "</nNF>") != std::string::npos) {
            armado = false;
            parouNaResposta = Servidor("stop");
        }
        return autorizar(p);
    });
    const std::string segura = caixas[0].Vendas[3].Id;
    ASSERT_NO_FATAL_FAILURE(loja->Iniciar(caixas[0], {"--segurar-na-nota", segura}));
    for (size_t i = 1; i < caixas.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(loja->Iniciar(caixas[i]));
    ASSERT_TRUE(EsperarLinha(*todos[0], 120, "SEGURA NA NOTA " + segura))
        << "till 1 never reached the document of " << segura;
    if (naResposta) {
        const esquema::Credenciais conta{loja->Banco().Usuario(), loja->Banco().Senha()};
        const std::vector<std::string> marca = Banco_Linhas(
            loja->Banco().Caminho(),
            "select c.VALOR from PEDI01_CPL c join PEDI01 p on p.PEDIDO = c.PEDIDO where c.MODULO = 'NFCE' and "
            "c.CAMPO = 'DOCUMENTODEVIDO' and p.OBS = '" + segura + "'",
            conta);
        ASSERT_EQ(marca.size(), 1u);
        numero = marca[0];
        armado = true;
        ::kill(caixas[0].Pid, SIGCONT);
        for (const auto fim = Relogio::now() + std::chrono::seconds(60); !parouNaResposta && Relogio::now() < fim;)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(parouNaResposta) << "the server was not stopped under the authority's answer";
    } else {
        const bool parou = Servidor("stop");
        ::kill(caixas[0].Pid, SIGCONT);
        ASSERT_TRUE(parou);
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_TRUE(Servidor("start"));
    ASSERT_TRUE(loja->Esperar(todos, 150));

    std::set<std::string> textos;
    for (const Caixa& c : caixas) {
        SCOPED_TRACE("till " + std::to_string(c.Estacao));
        EXPECT_TRUE(WIFEXITED(c.Status) && WEXITSTATUS(c.Status) == 0) << "status " << c.Status;
        EXPECT_EQ(c.Lida.Fim, int(c.Lida.Gravadas.size()));
        EXPECT_EQ(c.Lida.Gravadas.size() + c.Lida.Desistencias.size(), size_t(kVendas));
        for (const auto& [id, texto] : c.Lida.Mensagens)
            textos.insert(texto);
    }
    EXPECT_TRUE(caixas[0].Lida.Gravadas.count(segura));
    loja->Conferir(todos);

    // Each till started again: its resend issues what its sales still owe.
    std::vector<Caixa> reenvios;
    for (const Caixa& c : caixas) {
        reenvios.push_back(loja->Preparar(c.Estacao, {}));
        reenvios.back().ArquivoSaida = reenvios.back().Raiz + "/saida-reenvio.txt";
    }
    std::vector<Caixa*> outros;
    for (Caixa& c : reenvios) {
        ASSERT_NO_FATAL_FAILURE(loja->Iniciar(c));
        outros.push_back(&c);
    }
    ASSERT_TRUE(loja->Esperar(outros, 120));
    for (const Caixa& c : reenvios) {
        EXPECT_TRUE(WIFEXITED(c.Status) && WEXITSTATUS(c.Status) == 0) << "status " << c.Status;
        for (const auto& [id, texto] : c.Lida.Mensagens)
            textos.insert(texto);
    }
    for (const std::string& t : textos)
        EXPECT_TRUE(t == "Imprimindo." || t == "Essa venda pode não ter sido salva!" ||
                    t == "Conexão rejeitada pela interface remota." ||
                    t.rfind("Não foi possível acessar o servidor", 0) == 0 ||
                    (t.rfind("Não foi possível gerar o número do pedido (chave ", 0) == 0 &&
                     t.find("Não foi possível acessar o servidor") != std::string::npos))
            << t;
    const esquema::Credenciais conta{loja->Banco().Usuario(), loja->Banco().Senha()};
    const auto linhas = [&](const std::string& sql) { return Banco_Linhas(loja->Banco().Caminho(), sql, conta); };
    EXPECT_EQ(linhas("select p.PEDIDO from PEDI01 p where p.TIPO = '1' and not exists (select 1 from NOTA01 n "
                     "where n.PEDIDO = p.PEDIDO and n.MOTIVO is null)"),
              std::vector<std::string>{});
    EXPECT_EQ(linhas("select (select count(*) from NOTA01) - (select SEQUENCIAL from GERA_SEQ where MODULO = "
                     "'NFCE') from RDB$DATABASE"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(linhas("select count(*) from PEDI01_CPL where MODULO = 'NFCE' and CAMPO = 'DOCUMENTODEVIDO'"),
              std::vector<std::string>{"0"});
    for (const std::string& t : textos)
        std::printf("  box: %s\n", t.c_str());
}

// A till killed while its save holds the sale in the transaction: nothing of that sale in the database, and
// the next run of the till brings it back from the recovery file and saves it once.
TEST_F(Queda, CaixaMortoNaGravacao)
{
    // Killed in the first sale in installments after the first one, so that its payment comes back too.
    const std::vector<Venda> lista = Vendas(1);
    const auto k = std::find_if(lista.begin() + 1, lista.end() - 1, [](const Venda& v) { return v.Parcelas > 0; });
    ASSERT_NE(k, lista.end() - 1);
    const std::vector<Venda> vendas = {lista[0], *k, *(k + 1)};
    const Venda& morta = vendas[1];
    Caixa c = loja->Preparar(1, vendas);
    ASSERT_NO_FATAL_FAILURE(loja->Iniciar(c, {"--parar-na-gravacao", morta.Id}));
    ASSERT_TRUE(EsperarLinha(c, 60, "GRAVANDO " + morta.Id)) << "the till never reached the save of " << morta.Id;
    MatarELer(c);
    EXPECT_EQ(c.Lida.Gravadas.size(), 1u);
    EXPECT_FALSE(c.Lida.Gravadas.count(morta.Id));
    // Only the first sale is there, whole; the stock of the killed one untouched.
    loja->Conferir({&c});
    EXPECT_EQ(ItensDaRecuperacao(c), Codigos(morta));

    // The till again, restoring: the killed sale first, then the rest of its list.
    Caixa de_novo = loja->Preparar(1, {vendas[2]});
    de_novo.ArquivoSaida = de_novo.Raiz + "/saida-restaurada.txt";
    ASSERT_NO_FATAL_FAILURE(loja->Iniciar(de_novo, {"--restaurar"}));
    ASSERT_TRUE(loja->Esperar({&de_novo}, 60));
    const Saida& s = de_novo.Lida;
    EXPECT_TRUE(WIFEXITED(de_novo.Status) && WEXITSTATUS(de_novo.Status) == 0) << "status " << de_novo.Status;
    std::vector<std::string> esperadas = {"RESTAURADA " + morta.Id + " ITENS " + std::to_string(morta.Itens.size())};
    for (const Item& i : morta.Itens) {
        char l[96];
        std::snprintf(l, sizeof l, "ITEM %s %.3f %.2f", i.CodProd.c_str(), std::stod(i.Qtdade), std::stod(i.Preco));
        esperadas.push_back(l);
    }
    std::vector<std::string> restauradas;
    for (const std::string& l : s.Linhas)
        if (l.rfind("RESTAURADA ", 0) == 0 || l.rfind("ITEM ", 0) == 0)
            restauradas.push_back(l);
    EXPECT_EQ(restauradas, esperadas);
    EXPECT_EQ(s.Fim, 2);
    EXPECT_TRUE(s.Gravadas.count(morta.Id));
    EXPECT_TRUE(s.Gravadas.count(vendas[2].Id));

    // Both runs as one till: each sale saved once, whole, the stock right.
    Caixa junta = c;
    junta.Lida.Gravadas.insert(s.Gravadas.begin(), s.Gravadas.end());
    junta.Lida.Notas.insert(s.Notas.begin(), s.Notas.end());
    loja->Conferir({&junta});
    EXPECT_EQ(ItensDaRecuperacao(de_novo), std::vector<std::string>{}) << "recovery file left after the saves";
}

// A till killed after its save committed and before its recovery file was cleared: the next run finds the sale
// saved by the number the file noted, says so, and never sells it again.
TEST_F(Queda, CaixaMortoAposGravar)
{
    const std::vector<Venda> vendas = Vendas(1, 3);
    const Venda& morta = vendas[1];
    // The whole list, so that the check of both runs knows the sale the restart makes; the kill stops it before.
    Caixa c = loja->Preparar(1, vendas);
    ASSERT_NO_FATAL_FAILURE(loja->Iniciar(c, {"--parar-apos-gravar", morta.Id}));
    ASSERT_TRUE(EsperarLinha(c, 60, "PARADA " + morta.Id)) << "the till never saved " << morta.Id;
    MatarELer(c);
    ASSERT_TRUE(c.Lida.Gravadas.count(morta.Id));
    EXPECT_EQ(ItensDaRecuperacao(c), Codigos(morta)) << "the file the kill left";

    Caixa de_novo = loja->Preparar(1, {vendas[2]});
    de_novo.ArquivoSaida = de_novo.Raiz + "/saida-restaurada.txt";
    ASSERT_NO_FATAL_FAILURE(loja->Iniciar(de_novo, {"--restaurar"}));
    ASSERT_TRUE(loja->Esperar({&de_novo}, 60));
    const Saida& s = de_novo.Lida;
    EXPECT_TRUE(WIFEXITED(de_novo.Status) && WEXITSTATUS(de_novo.Status) == 0) << "status " << de_novo.Status;
    const std::string pedido = c.Lida.Gravadas.at(morta.Id).Pedido;
    EXPECT_NE(std::find(s.Linhas.begin(), s.Linhas.end(), "JAGRAVADA " + morta.Id + " PEDIDO " + pedido),
              s.Linhas.end());
    EXPECT_NE(std::find_if(s.Mensagens.begin(), s.Mensagens.end(),
                           [&](const auto& m) { return m.second.find("pedido " + pedido) != std::string::npos; }),
              s.Mensagens.end())
        << "the cashier is told the sale was saved";
    for (const std::string& l : s.Linhas)
        EXPECT_NE(l.rfind("RESTAURADA ", 0), 0u) << l;
    EXPECT_EQ(s.Fim, 1);
    EXPECT_FALSE(s.Gravadas.count(morta.Id));
    // Its document, which the kill kept it from, issued by the restart.
    EXPECT_NE(std::find(s.Linhas.begin(), s.Linhas.end(), "DEVIDAS EMITIDAS 1"), s.Linhas.end());

    Caixa junta = c;
    junta.Lida.Gravadas.insert(s.Gravadas.begin(), s.Gravadas.end());
    junta.Lida.Notas.insert(s.Notas.begin(), s.Notas.end());
    loja->Conferir({&junta});
    EXPECT_EQ(ItensDaRecuperacao(de_novo), std::vector<std::string>{}) << "recovery file left after the restart";
}

// A till killed inside its document's road, the sale saved: inside the number's draw (the number and its note
// on the sale's mark not committed), or inside the document's step once the number is drawn. The next run of the
// till issues the document the sale owes before it sells, under the number noted when there was one; no sale
// without its document, no number drawn and left unused.
struct MorteNaNota {
    const char* opcao;
    std::string linha;
    bool numeroNaMarca;
};
class QuedaNaNota : public Queda, public testing::WithParamInterface<MorteNaNota> {};

TEST_P(QuedaNaNota, CaixaMortoNaNota)
{
    {
        const MorteNaNota& caso = GetParam();
        const std::vector<Venda> vendas = Vendas(1, 3);
        const Venda& morta = vendas[1];
        // The whole list, so that the check of both runs knows the sale the restart makes; the kill stops it
        // before.
        Caixa c = loja->Preparar(1, vendas);
        ASSERT_NO_FATAL_FAILURE(loja->Iniciar(c, {caso.opcao, morta.Id}));
        ASSERT_TRUE(EsperarLinha(c, 60, caso.linha + morta.Id, true))
            << "the till never reached the document of " << morta.Id;
        MatarELer(c);
        ASSERT_TRUE(c.Lida.Gravadas.count(morta.Id));
        const std::string pedido = c.Lida.Gravadas.at(morta.Id).Pedido;
        const esquema::Credenciais conta{loja->Banco().Usuario(), loja->Banco().Senha()};
        const auto linhas = [&](const std::string& sql) { return Banco_Linhas(loja->Banco().Caminho(), sql, conta); };
        EXPECT_EQ(linhas("select count(*) from NOTA01 where PEDIDO = '" + pedido + "'"),
                  std::vector<std::string>{"0"});
        const std::vector<std::string> marca = linhas(
            "select VALOR from PEDI01_CPL where MODULO = 'NFCE' and CAMPO = 'DOCUMENTODEVIDO' and PEDIDO = '" +
            pedido + "'");
        ASSERT_EQ(marca.size(), 1u) << "the sale owes its document";
        // Drawn and noted together, or neither.
        const std::vector<std::string> contador = linhas("select SEQUENCIAL from GERA_SEQ where MODULO = 'NFCE'");
        EXPECT_EQ(contador, std::vector<std::string>{caso.numeroNaMarca ? "2" : "1"});
        if (caso.numeroNaMarca)
            ASSERT_EQ(marca[0], "2") << "the number drawn is on the mark";
        else
            ASSERT_EQ(marca[0], "") << "no note of a draw that did not land";

        Caixa de_novo = loja->Preparar(1, {vendas[2]});
        de_novo.ArquivoSaida = de_novo.Raiz + "/saida-reenvio.txt";
        ASSERT_NO_FATAL_FAILURE(loja->Iniciar(de_novo));
        ASSERT_TRUE(loja->Esperar({&de_novo}, 90));
        const Saida& s = de_novo.Lida;
        EXPECT_TRUE(WIFEXITED(de_novo.Status) && WEXITSTATUS(de_novo.Status) == 0) << "status " << de_novo.Status;
        EXPECT_NE(std::find(s.Linhas.begin(), s.Linhas.end(),
                            "DEVIDA " + pedido + " NUMERO " + (marca[0].empty() ? "-" : marca[0])),
                  s.Linhas.end());
        EXPECT_NE(std::find(s.Linhas.begin(), s.Linhas.end(), "DEVIDAS EMITIDAS 1"), s.Linhas.end());
        // The owed document takes the number after the first sale's either way.
        EXPECT_EQ(linhas("select NUMERO || '|' || substring(XMLSTATUS from 1 for 3) from NOTA01 where PEDIDO = '" +
                         pedido + "'"),
                  std::vector<std::string>{"000002|100"});
        EXPECT_EQ(linhas("select count(*) from PEDI01_CPL where MODULO = 'NFCE' and CAMPO = 'DOCUMENTODEVIDO'"),
                  std::vector<std::string>{"0"});

        Caixa junta = c;
        junta.Lida.Gravadas.insert(s.Gravadas.begin(), s.Gravadas.end());
        junta.Lida.Notas.insert(s.Notas.begin(), s.Notas.end());
        loja->Conferir({&junta});
        // Every saved sale with its document, every number drawn used.
        EXPECT_EQ(linhas("select count(*) from PEDI01 p where p.TIPO = '1' and not exists (select 1 from NOTA01 n "
                         "where n.PEDIDO = p.PEDIDO)"),
                  std::vector<std::string>{"0"});
        EXPECT_EQ(linhas("select (select count(*) from NOTA01) - (select SEQUENCIAL from GERA_SEQ where MODULO = "
                         "'NFCE') from RDB$DATABASE"),
                  std::vector<std::string>{"0"});
    }
}

INSTANTIATE_TEST_SUITE_P(Morte, QuedaNaNota,
                         testing::Values(MorteNaNota{"--parar-no-sorteio", "NO SORTEIO ", false},
                                         MorteNaNota{"--parar-na-nota", "NA NOTA ", true}),
                         [](const testing::TestParamInfo<MorteNaNota>& i) {
                             return std::string(i.param.numeroNaMarca ? "NaNota" : "NoSorteio");
                         });

INSTANTIATE_TEST_SUITE_P(Parada, QuedaNoDocumento, testing::Bool(), [](const testing::TestParamInfo<bool>& i) {
    return std::string(i.param ? "NaResposta" : "NoPasso");
});

} // namespace caixas_queda_teste
