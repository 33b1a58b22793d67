// bibliotecaDBComandos.h - INSERT, UPDATE, UPDATE OR INSERT and DELETE statements built from column/value
// pairs, run on either database stack; texts, dates and numbers as SQL literals (the one quoting routine of
// the program); the cached date and time of the database server; the preparation of the day's order counter
// and the order number of the day on the second stack.
//
// TSqlComando is the builder: values go as bound parameters, or as SQL texts already made (Sql_Texto,
// Sql_Data, Sql_DataHora, Sql_Numero, the word Null or an expression); it never quotes by itself. The global
// routines (Sql_CampoAdd, Sql_Montar*, Sql_Insert* ...) run one builder whose state is the four global texts:
// a statement is built and run there before another is started (user-interface thread only).
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/fd.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace core {

// ---- builder state
extern std::string Sql_Campos;         // column names separated by ","
extern std::string Sql_Valores;        // SQL value texts separated by ",", in the same order
extern std::string Sql_CamposValores;  // column=value pairs separated by ","
extern std::string Sql_Condicoes;      // conditions joined by " and "

// ---- literals

// The text as an SQL string literal: in single quotes, every single quote inside doubled. Backslashes,
// line breaks and anything else stand as they are. A character the database's code page (Windows-1252)
// lacks becomes "?", as the 8-bit text would hold it. A NUL character, which no literal can carry,
// becomes "' || ascii_char(0) || '" inside it.
std::string Sql_Texto(const std::string& texto);
// Each text as Sql_Texto gives it, joined by ", " (an SQL in-list's contents); empty without texts.
std::string Sql_TextoLista(const std::vector<std::string>& textos);

// "05.03.2026" and "'05.03.2026'".
std::string Sql_DataTexto(TDateTime data);
std::string Sql_Data(TDateTime data);
// "05.03.2026 14:07:09" and the same in single quotes.
std::string Sql_DataHoraTexto(TDateTime dataHora);
std::string Sql_DataHora(TDateTime dataHora);

// Numbers with a "." whatever the locale, no thousands separators. A double gives its shortest general
// form with up to 15 significant digits (exponent form for very large or small values); money gives its
// exact value without trailing zeros. A value that is not a number (NaN, infinite) raises Exception.
std::string Sql_Numero(double numero);
std::string Sql_Numero(Currency numero);
std::string Sql_Numero(int numero);
std::string Sql_Numero(long numero);
std::string Sql_Numero(long long numero);

// The text as the database's code page (Windows-1252) holds it, in UTF-8: a character it lacks becomes "?".
std::string Sql_TextoDoBanco(const std::string& texto);

// ---- builder

enum class TSqlOperacao { Insert, Update, UpdateOrInsert, Delete };

class TSqlComando {
public:
    TSqlComando() = default;
    // Goes on from lists already made (the global builder's texts).
    TSqlComando(std::string campos, std::string valores, std::string camposValores, std::string condicoes);

    // The column with its value as a bound parameter named after it (":COLUNA"; a second use of the name
    // gets "_2" ...). A text goes as the database holds it (Sql_TextoDoBanco); a date value with its time.
    TSqlComando& Campo(const std::string& coluna, const TValor& valor);
    // The column with an SQL value text put in the statement as it stands.
    TSqlComando& CampoSql(const std::string& coluna, const std::string& valorSql);
    // "coluna=:W_COLUNA" bound, or "coluna is Null" for a null value.
    TSqlComando& Condicao(const std::string& coluna, const TValor& valor);
    // "coluna=valor", or "coluna is Null" when the value text is the word null in any case (the quoted text
    // 'NULL' is an equality).
    TSqlComando& CondicaoSql(const std::string& coluna, const std::string& valorSql);
    // Sql_FiltroDias of that one day.
    TSqlComando& CondicaoDia(const std::string& coluna, TDateTime dia);
    void Limpar();

    const std::string& Campos() const { return m_campos; }               // names separated by ","
    const std::string& Valores() const { return m_valores; }             // value texts, in the same order
    const std::string& CamposValores() const { return m_camposValores; } // coluna=valor pairs, by ","
    const std::string& Condicoes() const { return m_condicoes; }         // joined by " and "
    const TSqlParametros& Parametros() const { return m_parametros; }

    // The statement's text (see Sql_MontarInsert ...; colunasChave: the matching list of an upsert). False,
    // with sql empty, for an update or delete without condition.
    bool Montar(TSqlOperacao operacao, const std::string& tabela, std::string& sql,
                const std::string& colunasChave = "") const;
    // Builds and executes on a TIBCQuery or TIBCSQL (bibliotecaDB, close-on-error) or a TFDQuery
    // (SqlFD_Executar) with the bound values. An update or delete without condition is refused with an error
    // box before the database and kept as that stack's last error; another component is refused as
    // Sql_ExecutarComponente refuses it. Without fecharNoErro a failing statement answers false after its
    // message, on either stack (a save that rolls back and lets the user try again).
    bool Executar(TDataSet& componente, TSqlOperacao operacao, const std::string& tabela,
                  const std::string& colunasChave = "", bool fecharNoErro = true) const;

private:
    std::string Parametro(const std::string& nome, const TValor& valor);

    std::string m_campos, m_valores, m_camposValores, m_condicoes;
    TSqlParametros m_parametros;
};

// ---- the global builder

// Empties the four texts; called before a statement is built.
void Sql_CamposLimpar();
// Appends the column and its value text (an SQL literal) to Sql_Campos, Sql_Valores and Sql_CamposValores.
void Sql_CampoAdd(const std::string& coluna, const std::string& valor);
// Appends "coluna=valor" to Sql_Condicoes, or "coluna is Null" when the value text is the word null in any
// case (the quoted text 'NULL' is an equality).
void Sql_CondicaoAdd(const std::string& coluna, const std::string& valor);

// The days from inicio to fim (times ignored) as a condition that holds for every moment of them, on a
// DATE or a TIMESTAMP column alike: "coluna >= '01.03.2026' and coluna < '06.03.2026'".
std::string Sql_FiltroDias(const std::string& coluna, TDateTime inicio, TDateTime fim);
// Appends Sql_FiltroDias of that one day to Sql_Condicoes.
void Sql_CondicaoDiaAdd(const std::string& coluna, TDateTime dia);

// "INSERT INTO t\r\n       (campos)\r\nVALUES (valores)".
void Sql_MontarInsert(const std::string& tabela, std::string& sql);
// "UPDATE t SET pares\r\nWHERE condicoes". False, with sql empty, when there is no condition: an update
// of every row is never built.
bool Sql_MontarUpdate(const std::string& tabela, std::string& sql);
// "update or insert into t\r\n       (campos) \r\nvalues (valores )", with "\r\nMatching (colunas)" when the
// matching list is not blank (without it the server matches on the primary key).
void Sql_MontarUpdateOrInsert(const std::string& tabela, const std::string& colunasChave, std::string& sql);
// "Delete From t \r\nWhere condicoes". False, with sql empty, when there is no condition.
bool Sql_MontarDelete(const std::string& tabela, std::string& sql);

// The message of an update or delete refused for want of a condition.
std::string Sql_MensagemSemCondicao(const std::string& tabela);

// Runners: build, execute with the SQL-wait cursor and close-on-error (bibliotecaDB), then, with limpar,
// Sql_CamposLimpar whatever the result. False for a handled lost connection or a duplicate key, and for an
// update or delete without condition, which is refused with an error box before it reaches the database.
bool Sql_Insert(TIBCQuery& query, const std::string& tabela, bool limpar);
bool Sql_InsertIbcSql(TIBCSQL& comando, const std::string& tabela, bool limpar);
bool Sql_Update(TIBCQuery& query, const std::string& tabela, bool limpar);
bool Sql_UpdateIbcSql(TIBCSQL& comando, const std::string& tabela, bool limpar);
bool Sql_UpdateOrInsert(TIBCQuery& query, const std::string& tabela, const std::string& colunasChave, bool limpar);
bool Sql_UpdateOrInsertIbcSql(TIBCSQL& comando, const std::string& tabela, const std::string& colunasChave,
                              bool limpar);
bool Sql_Delete(TIBCQuery& query, const std::string& tabela, bool limpar);
// The same statements on the second stack, through SqlFD_Executar (always close-on-error).
bool Sql_InsertFD(TFDQuery& query, const std::string& tabela, bool limpar);
bool Sql_UpdateFD(TFDQuery& query, const std::string& tabela, bool limpar);
bool Sql_UpdateOrInsertFD(TFDQuery& query, const std::string& tabela, const std::string& colunasChave, bool limpar);

// The engine refused the statement for a row another open transaction holds (deadlock, lock conflict,
// update conflict): an answer to ask again later, not a failure.
bool Sql_ErroRegistroEmUso(const EDatabaseError& erro);

// ---- server time

extern TDateTime Sql_ServidorDataHora;       // the server's date and time
extern TDateTime Sql_ServidorDataHoraLocal;  // local moment when the cache last moved on
extern int Sql_ServidorLeiturasCache;        // further calls served from the cache; 0 reads on the next call

// Keeps Sql_ServidorDataHora: reads the server when the cache is spent (then serves 10 calls from it,
// carried forward by the local clock in whole seconds). A failed read is silent and the cache carries on;
// false only when the server answered no row.
bool Sql_DataHoraServidor(TIBCConnection& conexao);

// ---- order counter of the day

// With the station settings CONTAPED and NUMCONTAPED > 0: makes the day's counter (Pedido_ChaveDoDia)
// start at NUMCONTAPED, raising one that stands lower and leaving one at or above it. On the main
// connection unless another is given; without either nothing is done.
void Sql_GeraNumeroPreparar(TIBCConnection* conexao = nullptr);

// Pause between the second stack's calls of GER_NUMERO refused for a row another station holds.
inline constexpr int PEDIDO_GERAR_FD_PAUSA_MS = 100;

// The next order number of the day key (Pedido_ChaveDoDia) from GER_NUMERO on the main second-stack
// connection; with tr, inside it, on its connection (the save that uses the number). A call refused for the
// day's row that another station holds is asked again every 100 ms for about 5 s (PEDIDO_GERAR_LIMITE_MS).
// False, numero unchanged, when no row comes back or the call fails: the failure is reported as every read
// of the second stack is (log, message). A connection that cannot be opened raises, as the query creation does.
bool Pedido_GerarNumeroFD(std::string& numero, TFDTransaction* tr = nullptr);

} // namespace core
