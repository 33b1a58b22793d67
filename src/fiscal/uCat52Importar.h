// uCat52Importar.h - the import of the CAT52 files of the import folder into the fiscal-printer tables
// (Reducao_Ecf, Movimento_Ecf, Pagamento_Ecf), which the CAT52 generation starts in the background and waits for.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TIBCConnection;
class TForm;

namespace fiscal {

// True while a file is being imported; the only value the import shares with the user-interface thread.
extern std::atomic<bool> vCat52_Importando;
// The CNPJ (digits) that stands for the store "01" in the files; empty: none.
extern std::string vCat52_CnpjLoja01;
// How many times the reading of the stores is tried while loja01 gives no row, 5 seconds apart.
constexpr int CAT52_LOJAS_TENTATIVAS = 3;

struct TCat52Reducao {
    std::string Loja, NumFabricacao, NumSequencial;
    TDateTime DataMovi = 0;
    std::string Cro, Crz, Coo;
    Currency Gt, VendaBruta;
};

struct TCat52Cupom {
    std::string NumFabricacao, Coo;
    TDateTime Data = 0;
    Currency Bruto, Desconto, Acrescimo;
    std::string Cancelado;
};

struct TCat52Item {
    std::string NumFabricacao;
    TDateTime DataMovi = 0;
    std::string Coo;
    int Item = 0;
    std::string CodProd, Numero, Descricao;
    double Qtdade = 0;
    Currency ValorItem, Desconto;
    std::string Totalizador_Parcial, Cancelado, CodBarra;
};

struct TCat52Pagamento {
    std::string NumFabricacao;
    TDateTime DataMovi = 0;
    std::string Crz, Descricao;
    Currency ValorAcumulado;
};

// What one file gives. CnpjSemLoja holds the CNPJ of an E01 whose store was not found (the reading stopped there).
struct TCat52Leitura {
    std::vector<TCat52Reducao> Reducoes;
    std::vector<TCat52Cupom> Cupons;
    std::vector<TCat52Item> Itens;
    std::vector<TCat52Pagamento> Pagamentos;
    std::string Loja, Cnpj, Sequencial;
    std::optional<std::string> CnpjSemLoja;
    // True when there is something to save: a reduction and items or payments.
    bool TemMovimento() const { return !Reducoes.empty() && (!Itens.empty() || !Pagamentos.empty()); }
};

// A store of loja01: its code and CNPJ (digits).
struct TCat52Loja {
    std::string CodLoja, Cnpj;
};
// The store of a CNPJ (digits), or nothing.
using TCat52LojaDoCnpj = std::function<std::optional<TCat52Loja>(const std::string& cnpj)>;

// Characters pIni..pFim (1-based, inclusive) of a record line; what the line lacks is left out.
std::string Cat52_Campo(const std::string& pLinha, size_t pIni, size_t pFim);

// The lines of a CAT52 file (Windows code page, one record a line) read into the tables of one import.
TCat52Leitura Cat52_Ler(const std::vector<std::string>& pLinhas, const TCat52LojaDoCnpj& pLojaDoCnpj);
// The item's unit value plus its share of the coupon's surcharge.
Currency Cat52_ValorComAcrescimo(Currency pValorUnitario, Currency pBruto, Currency pAcrescimo);

// The outcome of an import run, handed to the user-interface thread.
struct TCat52Resultado {
    bool Ok = true;
    std::string Mensagem;  // shown as information; empty: nothing to show
    bool Erro = false;     // the message is an error box
};

// One file on the given connection, saved in one transaction; the file then goes to "Pronto" or "Erro". False
// (and pResultado's message) when the run must stop.
bool Cat52_Importar(TIBCConnection& pConexao, const std::string& pArquivo, TCat52Resultado& pResultado);
// Every file of the folder in name order, stopping at the first that fails.
TCat52Resultado Cat52_ImportarTodos(TIBCConnection& pConexao, const std::string& pPasta);

// Starts the import of every file of the import folder (created when missing) on a thread of its own, with a
// connection of its own to the main database. One run at a time: while one runs nothing more is started.
void Thread_Cat52ImportarTodos();
// Waits on the user-interface thread (processing its events) for the end of the started run, then shows its
// message over pForm. False when the run stopped on a file.
bool Cat52_ImportacaoAguardar(TForm* pForm);

} // namespace fiscal
