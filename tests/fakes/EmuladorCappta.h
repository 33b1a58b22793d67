// EmuladorCappta.h - the Cappta TEF client for tests: records every call, answers the authentication with the
// code the test set and plays, for each operation, the iterations the test scripted (messages, questions,
// transaction lists, approval, refusal). While it lives CoClienteCappta::Create makes clients that share it.
#pragma once
#include "plataforma/windows/ClienteCappta.h"
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An approval as the emulator gives it; the defaults are a debit of a VISA card.
struct AprovacaoCappta {
    std::string NumeroCartao = "************1234";
    std::string Adquirente = "REDE", Bandeira = "VISA", NumeroControle = "00000004567";
    std::string NsuTef = "123456";
    int64_t NsuAdquirente = 0;
    int Parcelas = 1;
    std::optional<std::string> CupomCliente = std::string("VIA CLIENTE\r\n\"CAPPTA\" APROVADO");
    std::optional<std::string> CupomLojista = std::string("VIA LOJA");
    std::optional<std::string> CupomReduzido;
};

class EmuladorCappta {
public:
    using Aprovacao = AprovacaoCappta;

    EmuladorCappta()
    {
        m_anterior = ClienteCappta_DefinirFabrica([this]() -> std::unique_ptr<IClienteCappta> {
            if (FalharCriacao)
                return nullptr;
            ++Criados;
            return std::make_unique<Cliente>(*this);
        });
    }
    ~EmuladorCappta() { ClienteCappta_DefinirFabrica(std::move(m_anterior)); }
    EmuladorCappta(const EmuladorCappta&) = delete;
    EmuladorCappta& operator=(const EmuladorCappta&) = delete;

    // ---- The script.
    int CodigoAutenticacao = 0;
    bool FalharCriacao = false;
    std::optional<std::string> FalharAutenticacao;  // the authentication throws with this text
    std::optional<std::string> FalharIteracao;      // the next iteration throws with this text (once)
    void Mensagem(const std::string& t) { m_roteiro.push_back(std::make_unique<TMensagem>(t)); }
    void Pergunta(const std::string& t) { m_roteiro.push_back(std::make_unique<TPergunta>(t)); }
    void Lista(const std::string& t, std::vector<TTransacaoCappta> l)
    {
        m_roteiro.push_back(std::make_unique<TLista>(t, std::move(l)));
    }
    void Recusa(int codigo, const std::string& motivo)
    {
        m_roteiro.push_back(std::make_unique<TRecusa>(codigo, motivo));
    }
    void Aprova(const Aprovacao& a = {}) { m_roteiro.push_back(Aprovada(a)); }
    // An approval object on its own, for the rules that read one.
    static std::unique_ptr<IRespostaOperacaoAprovada> Aprovada(const Aprovacao& a)
    {
        return std::make_unique<TAprovada>(a);
    }
    // Runs when the client is asked for an iteration (before it is handed out): what the cashier does meanwhile.
    std::function<void(int iteracao)> AoIterar;

    // ---- What the program did.
    int Criados = 0;
    std::vector<std::string> Chamadas;  // "PagamentoDebito|12.50", "EnviarParametro|1|479" ...
    struct Autenticacao { std::string Cnpj; int Pdv = 0; std::string Chave; };
    std::vector<Autenticacao> Autenticacoes;
    std::optional<bool> ExibirInterface;
    IDetalhesCredito UltimoCredito;
    int Iteracoes = 0;
    std::size_t Restantes() const { return m_roteiro.size(); }

private:
    struct TMensagem : IMensagem {
        explicit TMensagem(std::string t) : m_t(std::move(t)) {}
        int TipoIteracao() const override { return cIteracaoCapptaMensagem; }
        std::string Descricao() const override { return m_t; }
        std::string m_t;
    };
    struct TPergunta : IRequisicaoParametro {
        explicit TPergunta(std::string t) : m_t(std::move(t)) {}
        int TipoIteracao() const override { return cIteracaoCapptaRequisicaoParametro; }
        std::string Mensagem() const override { return m_t; }
        std::string m_t;
    };
    struct TLista : IRequisicaoParametroListaTransacoes {
        TLista(std::string t, std::vector<TTransacaoCappta> l) : m_t(std::move(t)), m_l(std::move(l)) {}
        int TipoIteracao() const override { return cIteracaoCapptaRequisicaoLista; }
        std::string Mensagem() const override { return m_t; }
        std::vector<TTransacaoCappta> Transacoes() const override { return m_l; }
        std::string m_t;
        std::vector<TTransacaoCappta> m_l;
    };
    struct TRecusa : IRespostaOperacaoRecusada {
        TRecusa(int c, std::string m) : m_c(c), m_m(std::move(m)) {}
        int TipoIteracao() const override { return cIteracaoCapptaRecusada; }
        int CodigoMotivo() const override { return m_c; }
        std::string Motivo() const override { return m_m; }
        int m_c;
        std::string m_m;
    };
    struct TAprovada : IRespostaOperacaoAprovada {
        explicit TAprovada(Aprovacao a) : m_a(std::move(a)) {}
        int TipoIteracao() const override { return cIteracaoCapptaAprovada; }
        std::string NumeroCartao() const override { return m_a.NumeroCartao; }
        std::string NomeAdquirente() const override { return m_a.Adquirente; }
        std::string NomeBandeiraCartao() const override { return m_a.Bandeira; }
        std::string NumeroControle() const override { return m_a.NumeroControle; }
        std::string NsuTef() const override { return m_a.NsuTef; }
        int64_t NsuAdquirente() const override { return m_a.NsuAdquirente; }
        int QuantidadeParcelas() const override { return m_a.Parcelas; }
        std::optional<std::string> CupomCliente() const override { return m_a.CupomCliente; }
        std::optional<std::string> CupomLojista() const override { return m_a.CupomLojista; }
        std::optional<std::string> CupomReduzido() const override { return m_a.CupomReduzido; }
        Aprovacao m_a;
    };

    class Cliente : public IClienteCappta {
    public:
        explicit Cliente(EmuladorCappta& e) : e(e) {}
        int AutenticarPdv(const std::string& cnpj, int pdv, const std::string& chave) override
        {
            e.Autenticacoes.push_back({cnpj, pdv, chave});
            e.Chamadas.push_back("AutenticarPdv|" + cnpj + "|" + std::to_string(pdv));
            if (e.FalharAutenticacao)
                throw EClienteCappta(*e.FalharAutenticacao);
            return e.CodigoAutenticacao;
        }
        void Configurar(const IConfiguracoes& c) override
        {
            e.ExibirInterface = c.ExibirInterface;
            e.Chamadas.push_back(std::string("Configurar|") + (c.ExibirInterface ? "1" : "0"));
        }
        void IniciarMultiCartoes(int n) override { e.Chamadas.push_back("IniciarMultiCartoes|" + std::to_string(n)); }
        void PagamentoDebito(double v) override { e.Chamadas.push_back("PagamentoDebito|" + Valor(v)); }
        void PagamentoCredito(double v, const IDetalhesCredito& d) override
        {
            e.UltimoCredito = d;
            e.Chamadas.push_back("PagamentoCredito|" + Valor(v) + "|" + std::to_string(d.QuantidadeParcelas) + "|" +
                                 (d.TransacaoParcelada ? "1" : "0") + "|" + std::to_string(d.TipoParcelamento));
        }
        void ReimprimirUltimoCupom(int via) override
        {
            e.Chamadas.push_back("ReimprimirUltimoCupom|" + std::to_string(via));
        }
        void ReimprimirCupom(const std::string& n, int via) override
        {
            e.Chamadas.push_back("ReimprimirCupom|" + n + "|" + std::to_string(via));
        }
        // The password is the client's alone: not recorded.
        void CancelarPagamento(const std::string& senha, const std::string& n) override
        {
            e.Chamadas.push_back("CancelarPagamento|" + std::string(senha.empty() ? "vazia" : "senha") + "|" + n);
        }
        std::unique_ptr<IIteracaoTef> IterarOperacaoTef() override
        {
            ++e.Iteracoes;
            if (e.AoIterar)
                e.AoIterar(e.Iteracoes);
            if (e.FalharIteracao) {
                const std::string t = *e.FalharIteracao;
                e.FalharIteracao.reset();
                throw EClienteCappta(t);
            }
            if (e.m_roteiro.empty())
                return std::make_unique<TRecusa>(99, "Nenhuma operação em andamento");
            std::unique_ptr<IIteracaoTef> i = std::move(e.m_roteiro.front());
            e.m_roteiro.pop_front();
            return i;
        }
        void EnviarParametro(const std::string& p, int acao) override
        {
            e.Chamadas.push_back("EnviarParametro|" + std::to_string(acao) + "|" + p);
        }
        void ConfirmarPagamentos() override { e.Chamadas.push_back("ConfirmarPagamentos"); }
        void DesfazerPagamentos() override { e.Chamadas.push_back("DesfazerPagamentos"); }

    private:
        static std::string Valor(double v)
        {
            char b[32];
            std::snprintf(b, sizeof b, "%.2f", v);
            return b;
        }
        EmuladorCappta& e;
    };

    TFabricaClienteCappta m_anterior;
    std::deque<std::unique_ptr<IIteracaoTef>> m_roteiro;
};
