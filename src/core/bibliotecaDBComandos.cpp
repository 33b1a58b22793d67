#include "core/bibliotecaDBComandos.h"
#include "core/biblioteca.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "estado/ConfiguracaoEstacao.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <type_traits>

namespace core {

std::string Sql_Campos;
std::string Sql_Valores;
std::string Sql_CamposValores;
std::string Sql_Condicoes;

TDateTime Sql_ServidorDataHora = 0;
TDateTime Sql_ServidorDataHoraLocal = 0;
int Sql_ServidorLeiturasCache = 0;

// ---- literals

std::string Sql_Texto(const std::string& texto)
{
    // Through the code page and back: the literal is valid UTF-8 and holds only what the database stores.
    const std::string t = Cp1252ParaUtf8(Utf8ParaCp1252(texto));
    std::string r;
    r.reserve(t.size() + 2);
    r += '\'';
    for (char c : t) {
        if (c == '\0') {
            // The server's parser ends the statement at a NUL: that character goes as an expression.
            r += "' || ascii_char(0) || '";
            continue;
        }
        r += c;
        if (c == '\'')
            r += '\'';
    }
    r += '\'';
    return r;
}

std::string Sql_DataTexto(TDateTime data)
{
    const TDataPartes d = DecodeDate(data);
    return IntParaStrZeros(d.dia, 2) + "." + IntParaStrZeros(d.mes, 2) + "." + IntParaStrZeros(d.ano, 4);
}

std::string Sql_Data(TDateTime data) { return "'" + Sql_DataTexto(data) + "'"; }

std::string Sql_DataHoraTexto(TDateTime dataHora)
{
    const THoraPartes h = DecodeTime(dataHora);
    return Sql_DataTexto(dataHora) + " " + IntParaStrZeros(h.hora, 2) + ":" + IntParaStrZeros(h.minuto, 2) + ":" +
           IntParaStrZeros(h.segundo, 2);
}

std::string Sql_DataHora(TDateTime dataHora) { return "'" + Sql_DataHoraTexto(dataHora) + "'"; }

std::string Sql_Numero(double numero)
{
    if (!std::isfinite(numero))
        throw Exception("O valor informado não é um número válido para o comando SQL.");
    // to_chars never follows the locale: the decimal separator is always ".".
    char s[64];
    const auto fim = std::to_chars(s, s + sizeof s, numero, std::chars_format::general, 15).ptr;
    return std::string(s, fim);
}

std::string Sql_Numero(Currency numero)
{
    const int64_t bruto = numero.Bruto();
    // The magnitude as unsigned, so that the lowest money value has one too.
    const uint64_t m = bruto < 0 ? uint64_t(0) - uint64_t(bruto) : uint64_t(bruto);
    std::string r = (bruto < 0 ? "-" : "") + std::to_string(m / Currency::Escala);
    std::string frac = std::to_string(m % Currency::Escala);
    frac.insert(0, 4 - frac.size(), '0');
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (!frac.empty())
        r += "." + frac;
    return r;
}

std::string Sql_Numero(int numero) { return std::to_string(numero); }
std::string Sql_Numero(long numero) { return std::to_string(numero); }
std::string Sql_Numero(long long numero) { return std::to_string(numero); }

// ---- builders

void Sql_CamposLimpar()
{
    Sql_Campos.clear();
    Sql_Valores.clear();
    Sql_CamposValores.clear();
    Sql_Condicoes.clear();
}

static void Juntar(std::string& lista, const std::string& separador, const std::string& item)
{
    if (!lista.empty())
        lista += separador;
    lista += item;
}

void Sql_CampoAdd(const std::string& coluna, const std::string& valor)
{
    Juntar(Sql_Campos, ",", coluna);
    Juntar(Sql_Valores, ",", valor);
    Juntar(Sql_CamposValores, ",", coluna + "=" + valor);
}

void Sql_CondicaoAdd(const std::string& coluna, const std::string& valor)
{
    Juntar(Sql_Condicoes, " and ", UpperCase(valor) == "NULL" ? coluna + " is Null" : coluna + "=" + valor);
}

std::string Sql_FiltroDias(const std::string& coluna, TDateTime inicio, TDateTime fim)
{
    // A moment column holds times too: the range ends before the next day's midnight.
    return coluna + " >= " + Sql_Data(std::floor(inicio)) + " and " + coluna + " < " + Sql_Data(std::floor(fim) + 1);
}

void Sql_CondicaoDiaAdd(const std::string& coluna, TDateTime dia)
{
    Juntar(Sql_Condicoes, " and ", Sql_FiltroDias(coluna, dia, dia));
}

void Sql_MontarInsert(const std::string& tabela, std::string& sql)
{
    sql = "INSERT INTO " + tabela + "\r\n" + "       (" + Sql_Campos + ")" + "\r\n" + "VALUES (" + Sql_Valores + ")";
}

static bool TemCondicao() { return !Trim(Sql_Condicoes).empty(); }

bool Sql_MontarUpdate(const std::string& tabela, std::string& sql)
{
    sql.clear();
    if (!TemCondicao())
        return false;
    sql = "UPDATE " + tabela + " SET " + Sql_CamposValores + "\r\n" + "WHERE " + Sql_Condicoes;
    return true;
}

void Sql_MontarUpdateOrInsert(const std::string& tabela, const std::string& colunasChave, std::string& sql)
{
    sql = "update or insert into " + tabela + "\r\n" + "       (" + Sql_Campos + ") " + "\r\n" + "values (" +
          Sql_Valores + " )";
    if (!Trim(colunasChave).empty())
        sql += "\r\nMatching (" + colunasChave + ")";
}

bool Sql_MontarDelete(const std::string& tabela, std::string& sql)
{
    sql.clear();
    if (!TemCondicao())
        return false;
    sql = "Delete From " + tabela + " " + "\r\n" + "Where " + Sql_Condicoes;
    return true;
}

std::string Sql_MensagemSemCondicao(const std::string& tabela)
{
    return "O comando na tabela " + tabela + " não tem condição e alcançaria todos os registros.\r\n"
           "Nada foi gravado, informe a equipe de desenvolvimento!";
}

namespace {

enum class Comando { Insert, Update, UpdateOrInsert, Delete };

// Builds the statement; an update or delete without condition is refused here, before the database, and
// kept as the last error of the stack it was meant for.
bool Montar(Comando c, const std::string& tabela, const std::string& colunasChave, std::string& sql,
            std::string& ultimoErro)
{
    bool montou = true;
    switch (c) {
    case Comando::Insert: Sql_MontarInsert(tabela, sql); break;
    case Comando::Update: montou = Sql_MontarUpdate(tabela, sql); break;
    case Comando::UpdateOrInsert: Sql_MontarUpdateOrInsert(tabela, colunasChave, sql); break;
    case Comando::Delete: montou = Sql_MontarDelete(tabela, sql); break;
    }
    if (!montou) {
        ultimoErro = Sql_MensagemSemCondicao(tabela);
        Msg_Erro(ultimoErro, Sql_MsgLargura, Sql_MsgAltura);
    }
    return montou;
}

template <class Alvo>
bool Rodar(Alvo& alvo, Comando c, const std::string& tabela, const std::string& colunasChave, bool limpar)
{
    // The lists are cleared whatever happens, as asked, even when the execution ends the action.
    struct Limpeza {
        bool limpar;
        ~Limpeza()
        {
            if (limpar)
                Sql_CamposLimpar();
        }
    } limpeza{limpar};
    constexpr bool fd = std::is_same_v<Alvo, TFDQuery>;
    std::string sql;
    if (!Montar(c, tabela, colunasChave, sql, fd ? SqlFD_UltimoErro : Sql_UltimoErro))
        return false;
    if constexpr (fd)
        return SqlFD_Executar(alvo, sql, false);
    else if constexpr (std::is_same_v<Alvo, TIBCSQL>)
        return Sql_ExecutarIbcSql(alvo, sql, false, true);
    else
        return Sql_Executar(alvo, sql, false, true);
}

} // namespace

bool Sql_Insert(TIBCQuery& query, const std::string& tabela, bool limpar)
{
    return Rodar(query, Comando::Insert, tabela, "", limpar);
}

bool Sql_InsertIbcSql(TIBCSQL& comando, const std::string& tabela, bool limpar)
{
    return Rodar(comando, Comando::Insert, tabela, "", limpar);
}

bool Sql_Update(TIBCQuery& query, const std::string& tabela, bool limpar)
{
    return Rodar(query, Comando::Update, tabela, "", limpar);
}

bool Sql_UpdateIbcSql(TIBCSQL& comando, const std::string& tabela, bool limpar)
{
    return Rodar(comando, Comando::Update, tabela, "", limpar);
}

bool Sql_UpdateOrInsert(TIBCQuery& query, const std::string& tabela, const std::string& colunasChave, bool limpar)
{
    return Rodar(query, Comando::UpdateOrInsert, tabela, colunasChave, limpar);
}

bool Sql_UpdateOrInsertIbcSql(TIBCSQL& comando, const std::string& tabela, const std::string& colunasChave,
                              bool limpar)
{
    return Rodar(comando, Comando::UpdateOrInsert, tabela, colunasChave, limpar);
}

bool Sql_Delete(TIBCQuery& query, const std::string& tabela, bool limpar)
{
    return Rodar(query, Comando::Delete, tabela, "", limpar);
}

bool Sql_InsertFD(TFDQuery& query, const std::string& tabela, bool limpar)
{
    return Rodar(query, Comando::Insert, tabela, "", limpar);
}

bool Sql_UpdateFD(TFDQuery& query, const std::string& tabela, bool limpar)
{
    return Rodar(query, Comando::Update, tabela, "", limpar);
}

bool Sql_UpdateOrInsertFD(TFDQuery& query, const std::string& tabela, const std::string& colunasChave, bool limpar)
{
    return Rodar(query, Comando::UpdateOrInsert, tabela, colunasChave, limpar);
}

bool Sql_ErroRegistroEmUso(const EDatabaseError& erro)
{
    // deadlock, lock conflict, update conflict
    constexpr int64_t kEmUso[] = {335544336, 335544345, 335544451};
    return std::find(std::begin(kEmUso), std::end(kEmUso), erro.ErrorCode()) != std::end(kEmUso);
}

// ---- server time

// Moves the cached server time on by the local time gone since the last move, once a whole second has gone.
static void ServidorAvancar()
{
    const TDateTime agora = Now();
    const TDateTime passado = agora - Sql_ServidorDataHoraLocal;
    if (passado > 0 && Data_EmSegundos(passado) > 0) {
        Sql_ServidorDataHora += passado;
        Sql_ServidorDataHoraLocal = agora;
    }
}

bool Sql_DataHoraServidor(TIBCConnection& conexao)
{
    if (Sql_ServidorLeiturasCache > 0) {
        ServidorAvancar();
        --Sql_ServidorLeiturasCache;
        return true;
    }
    bool leu = false;
    try {
        TIBCQuery q(conexao);
        // Open prepares it in the same transaction; a separate Prepare would start and commit one more.
        q.SQL("Select current_timestamp as DataHora From RDB$DATABASE");
        q.Open();
        if (q.Eof())
            return false;
        Sql_ServidorDataHora = q.FieldByName("DataHora").AsDateTime();
        leu = true;
    } catch (const std::exception&) {
        // Silent: the cached value goes on.
    }
    if (!leu && Sql_ServidorDataHoraLocal > 0)
        ServidorAvancar();  // a failed read must not hold the clock back
    Sql_ServidorLeiturasCache = 10;
    Sql_ServidorDataHoraLocal = Now();
    return true;
}

// ---- order counter of the day

void Sql_GeraNumeroPreparar(TIBCConnection* conexao)
{
    if (!(estado::estacao.vCfg_CONTAPED && estado::estacao.vCfg_NUMCONTAPED > 0))
        return;
    if (!conexao && Db_ConexaoPrincipal)
        conexao = Db_ConexaoPrincipal();
    if (!conexao)
        return;
    TIBCConnection& banco = *conexao;
    const std::string chave = Sql_Texto(Pedido_ChaveDoDia());
    const int inicio = estado::estacao.vCfg_NUMCONTAPED;

    std::unique_ptr<TIBCQuery> q;
    Sql_QueryCriar(banco, q);
    if (!Sql_Abrir(*q, "select Sequencial from Gera_Numero where (ChaveDoDia=" + chave + ")"))
        return;
    if (!q->Eof()) {
        if (q->FieldByName("Sequencial").AsInteger() < inicio)
            Sql_Executar(*q,
                         "update gera_numero set sequencial = " + Sql_Numero(inicio) + "\r\n" +
                             "where (ChaveDoDia=" + chave + ")",
                         false, true);
    } else {
        Sql_Executar(*q,
                     "Insert Into Gera_Numero(ChaveDoDia, Sequencial) \r\n                Values (" + chave + "," +
                         Sql_Numero(inicio) + ")",
                     false, true);
    }
}

namespace {

// GER_NUMERO refused while another station's save holds the day's row or is making it (its key not yet
// committed: a unique key violation).
bool NumeroRecusado(const EDatabaseError& e)
{
    constexpr int64_t kChaveUnica = 335544665;
    return Sql_ErroRegistroEmUso(e) || e.ErrorCode() == kChaveUnica;
}

// One call of GER_NUMERO in the query under the second stack's rule; true when a row came back. With
// recusaRepete a call refused for a held row is no failure: recusado is set, nothing is shown or logged.
bool GerarNumeroFD(TFDQuery& q, const std::string& chave, bool recusaRepete, bool& recusado)
{
    recusado = false;
    q.Close();
    q.SQL("select NOVO_PEDIDO from GER_NUMERO(:CHAVE)");
    q.ParamByName("CHAVE").AsString(chave);
    return Sql_PilhaTentar(
        SqlFD_Pilha(), TSqlSemantica::Leitura, q, false, false,
        [&](bool&) {
            try {
                q.Open();
            } catch (const EDatabaseError& e) {
                if (!recusaRepete || !NumeroRecusado(e))
                    throw;
                recusado = true;
                return false;
            }
            return !q.IsEmpty();
        },
        [&] { return GerarNumeroFD(q, chave, recusaRepete, recusado); });
}

} // namespace

bool Pedido_GerarNumeroFD(std::string& numero, TFDTransaction* tr)
{
    TFDConnection& conexao = tr && tr->Connection() ? *tr->Connection() : SqlFD_ConexaoPrincipal();
    const std::string chave = Pedido_ChaveDoDia();
    TSqlFDQueryLocal q(conexao, tr);
    // In the caller's transaction the number is spent only when its save commits.
    q->AutoCommit(!tr);
    // Two stations asking at once: the database refuses one while the other's save holds the day's row; it
    // asks again shortly after, for a few seconds, and then reports the refusal.
    const TDateTime limite = Relogio::Atual().Agora() + PEDIDO_GERAR_LIMITE_MS / 86400000.0;
    for (;;) {
        bool recusado = false;
        const bool linha = GerarNumeroFD(*q, chave, Relogio::Atual().Agora() < limite, recusado);
        if (!recusado) {
            if (linha)
                numero = q->FieldByName("NOVO_PEDIDO").AsString();
            return linha;
        }
        Sleep(PEDIDO_GERAR_FD_PAUSA_MS);
    }
}

} // namespace core
