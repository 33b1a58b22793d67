// CaixasDeTeste.h - several tills of one store on the test server: a fresh database with the catalogue (30
// products with stock), the stations and their cashiers, the store's certificate, the fake tax authority on
// loopback, each till's deterministic sales, the drivers (caixa-motorista) started as child processes and waited
// for, their output files read, and the checks of the database after them.
#pragma once
#include "apoio/BancoDeTeste.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "plataforma/sistema/Currency.h"
#include <map>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace CaixasDeTeste {

constexpr int cProdutos = 30;
constexpr const char* cSenhaCertificado = "senha-a1-dos-caixas";
constexpr const char* cCsc = "CSC-DOS-CAIXAS-123456";

// Products "00001" ... "00030", grid "001".
std::string Produto(int pIndice);

struct Item {
    std::string CodProd, Qtdade, Preco;  // "00007", "1.250", "3.99"
};
struct Venda {
    std::string Id;    // "C<station>-<nn>"
    int Parcelas = 0;  // 0: cash; n: PRAZO:n
    std::vector<Item> Itens;
    // The sales file's line.
    std::string Linha() const;
    // The sum of the items' totals (quantity × price, to the cent).
    Currency Total() const;
};
// pQuantas sales of till pEstacao, the same on every run: 1 to 20 items, some quantities with 3 decimals, about one
// in four in 3 installments.
std::vector<Venda> Vendas(int pEstacao, int pQuantas = 50);

// What a driver wrote, line by line, and read back by event.
struct Saida {
    struct Gravada {
        std::string Pedido;
        long Ms = 0;      // the press that saved it
        long Espera = 0;  // from the first press
        int Tentativas = 0;
        long Conflitos = 0;  // held rows retried during this sale's save
    };
    struct NFCe {
        std::string Pedido, Numero, Serie, Status;
    };
    std::vector<std::string> Linhas;
    std::vector<std::string> Inicios, Desistencias;
    std::map<std::string, Gravada> Gravadas;  // by sale id
    std::map<std::string, NFCe> Notas;         // by sale id
    std::vector<std::pair<std::string, std::string>> Mensagens;  // sale id, box text
    int Fim = -1;                              // sales saved, -1 without FIM
    long Conflitos = -1;                       // held rows retried in the run (FIM's field)
};
Saida Saida_Ler(const std::string& pArquivo);

// One till: its station, its sales, its process and what it wrote.
struct Caixa {
    int Estacao = 0;
    std::vector<Venda> Vendas;
    std::string Raiz, ArquivoVendas, ArquivoSaida;
    pid_t Pid = -1;
    int Status = -1;  // waitpid's status once ended
    Saida Lida;
};

class Loja {
public:
    // The store on the server of MERVAN_FB_SERVIDOR; nullptr when that is not set.
    static std::unique_ptr<Loja> NoServidor(int pEstacoes = 4);
    ~Loja();
    Loja(const Loja&) = delete;
    Loja& operator=(const Loja&) = delete;

    BancoDeTeste& Banco() { return *m_banco; }
    AutoridadeFiscalFalsa& Autoridade() { return *m_autoridade; }
    const std::string& Pasta() const { return m_pasta; }
    // Each product's stock at the start.
    const std::map<std::string, double>& EstoqueInicial() const { return m_estoque; }

    // Till pEstacao with its work root, sales file and output file (the sales written; nothing started).
    Caixa Preparar(int pEstacao, std::vector<Venda> pVendas);
    // The driver's command line for the till (arguments after the program), pExtras at the end.
    std::vector<std::string> Argumentos(const Caixa& c, const std::vector<std::string>& pExtras = {}) const;
    // Starts the driver of the till (its password variables set for it alone).
    void Iniciar(Caixa& c, const std::vector<std::string>& pExtras = {});
    // Waits for every till started; those left after pSegundos are killed, and false. Each output is read.
    bool Esperar(std::vector<Caixa*> pCaixas, int pSegundos);
    // SIGKILL to a till's driver, waited for.
    static void Matar(Caixa& c);

    // The database after the tills (gtest checks): every sale saved whole and once, none half-saved, the numbers
    // unique and without gaps but those allowed, each product's stock its start less what was sold. pDesistidas:
    // sales the drivers gave up may be absent (never half-saved).
    void Conferir(const std::vector<Caixa*>& pCaixas);

private:
    Loja() = default;
    std::unique_ptr<BancoDeTeste> m_banco;
    std::unique_ptr<AutoridadeFiscalFalsa> m_autoridade;
    std::unique_ptr<CertificadoA1Falso> m_certificado;
    std::string m_pasta, m_arquivoCA;
    std::map<std::string, double> m_estoque;
    std::vector<pid_t> m_iniciados;  // killed at the end when still running
};

} // namespace CaixasDeTeste
