// CaixaMotorista.h - one till as a process: the station set up as after its login, on the store's server
// database, then the quick closing's road (recovery file, save, NFC-e) for each sale of a file, every event a line
// of the output file.
//
//     caixa-motorista --banco <host/port:path> --estacao <1..4> --raiz <work root> --vendas <file>
//                     --saida <file> --autoridade <https://127.0.0.1:port> --certificado <pfx>
//                     [--autoridade-ca <pem>] [--restaurar] [--parar-na-gravacao <id>]
//                     [--parar-apos-gravar <id>] [--parar-na-nota <id>] [--parar-no-sorteio <id>]
//                     [--segurar-na-nota <id>]
// The four stops hang the till (for a kill) inside the save of sale <id> before its commit, right after the
// commit (before the recovery file is cleared), inside its document's step once the number is drawn, or inside
// the number's draw before its commit. The hold stops the till itself (SIGSTOP) inside the document's step,
// its number drawn and nothing stored yet, for whoever waits for its line to go on with SIGCONT.
//
// The database password comes in MERVAN_FB_SENHA (user MERVAN_FB_USUARIO, SYSDBA when unset), the certificate's
// in CAIXA_CERTIFICADO_SENHA; never on the command line.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace caixas {

struct TMotoristaArgs {
    std::string Banco;
    int Estacao = 0;
    std::string Raiz, Vendas, Saida, Autoridade, AutoridadeCA, Certificado;
    bool Restaurar = false;
    std::string PararNaGravacao, PararAposGravar, PararNaNota, PararNoSorteio, SegurarNaNota;
};

// The arguments; false with the reason in pErro.
bool Motorista_Args(const std::vector<std::string>& pArgs, TMotoristaArgs& a, std::string& pErro);

// One item and one sale of the sales file ("<id>|<payment>|<items>", items "CODPROD:QTDADE:PRECO" split by ";").
struct TMotoristaItem {
    std::string CodProd, Qtdade, Preco;
};
struct TMotoristaVenda {
    std::string Id;
    int Parcelas = 0;  // 0: DINHEIRO; n: PRAZO:n
    std::vector<TMotoristaItem> Itens;
};
// The sales of the file's text; false with the line's reason in pErro.
bool Motorista_VendasLer(const std::string& pTexto, std::vector<TMotoristaVenda>& pVendas, std::string& pErro);

// The output file: each line appended and flushed to the disk at once.
class TMotoristaSaida {
public:
    explicit TMotoristaSaida(const std::string& pArquivo);
    ~TMotoristaSaida();
    TMotoristaSaida(const TMotoristaSaida&) = delete;
    TMotoristaSaida& operator=(const TMotoristaSaida&) = delete;
    bool Aberta() const { return m_fd >= 0; }
    void Linha(const std::string& pTexto);

private:
    int m_fd = -1;
};

// The restore of --restaurar, set by its own unit: after the station's start, it brings back the sale the
// recovery file kept (its lines written to the output) and puts it before the file's sales; false ends the run.
using TMotoristaRestaurar = std::function<bool(TMotoristaSaida& pSaida, std::vector<TMotoristaVenda>& pVendas)>;
TMotoristaRestaurar& Motorista_Restaurar();

// The whole run: the exit code of the program.
int Motorista_Rodar(const TMotoristaArgs& a);

} // namespace caixas
