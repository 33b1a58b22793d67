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
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>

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
    // The literal is valid UTF-8 and holds only what the database stores.
    const std::string t = Sql_TextoDoBanco(texto);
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

std::string Sql_TextoLista(const std::vector<std::string>& textos)
{
    std::string lista;
    for (const std::string& t : textos)
        lista += (lista.empty() ? "" : ", ") + Sql_Texto(t);
    return lista;
}

std::string Sql_TextoDoBanco(const std::string& texto)
{
    return Cp1252ParaUtf8(Utf8ParaCp1252(texto));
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

// ---- builder

namespace {

void Juntar(std::string& lista, const std::string& separador, const std::string& item)
{
    if (!lista.empty())
        lista += separador;
    lista += item;
}

bool TemCondicao(const std::string& condicoes) { return !Trim(condicoes).empty(); }

} // namespace

TSqlComando::TSqlComando(std::string campos, std::string valores, std::string camposValores, std::string condicoes)
    : m_campos(std::move(campos)), m_valores(std::move(valores)), m_camposValores(std::move(camposValores)),
      m_condicoes(std::move(condicoes))
{
}

std::string TSqlComando::Parametro(const std::string& nome, const TValor& valor)
{
    // An identifier of letters, digits and "_", after the column so that the log hides secret columns' values.
    std::string base;
    for (char c : UpperCase(nome))
        base += std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? c : '_';
    if (base.empty() || !std::isalpha(static_cast<unsigned char>(base[0])))
        base.insert(0, "P");
    auto usado = [&](const std::string& n) {
        return std::any_of(m_parametros.begin(), m_parametros.end(), [&](const auto& p) { return p.first == n; });
    };
    std::string unico = base;
    for (int i = 2; usado(unico); ++i)
        unico = base + "_" + std::to_string(i);
    m_parametros.emplace_back(unico, valor.tipo() == TValor::Texto ? TValor(Sql_TextoDoBanco(valor.AsString())) : valor);
    return ":" + unico;
}

TSqlComando& TSqlComando::Campo(const std::string& coluna, const TValor& valor)
{
    return CampoSql(coluna, Parametro(coluna, valor));
}

TSqlComando& TSqlComando::CampoSql(const std::string& coluna, const std::string& valorSql)
{
    Juntar(m_campos, ",", coluna);
    Juntar(m_valores, ",", valorSql);
    Juntar(m_camposValores, ",", coluna + "=" + valorSql);
    return *this;
}

TSqlComando& TSqlComando::Condicao(const std::string& coluna, const TValor& valor)
{
    return CondicaoSql(coluna, valor.IsNull() ? "Null" : Parametro("W_" + coluna, valor));
}

TSqlComando& TSqlComando::CondicaoSql(const std::string& coluna, const std::string& valorSql)
{
    Juntar(m_condicoes, " and ", UpperCase(valorSql) == "NULL" ? coluna + " is Null" : coluna + "=" + valorSql);
    return *this;
}

TSqlComando& TSqlComando::CondicaoDia(const std::string& coluna, TDateTime dia)
{
    Juntar(m_condicoes, " and ", Sql_FiltroDias(coluna, dia, dia));
    return *this;
}

void TSqlComando::Limpar() { *this = TSqlComando(); }

bool TSqlComando::Montar(TSqlOperacao operacao, const std::string& tabela, std::string& sql,
                         const std::string& colunasChave) const
{
    sql.clear();
    switch (operacao) {
    case TSqlOperacao::Insert:
        sql = "INSERT INTO " + tabela + "\r\n" + "       (" + m_campos + ")" + "\r\n" + "VALUES (" + m_valores + ")";
        return true;
    case TSqlOperacao::Update:
        if (!TemCondicao(m_condicoes))
            return false;
        sql = "UPDATE " + tabela + " SET " + m_camposValores + "\r\n" + "WHERE " + m_condicoes;
        return true;
    case TSqlOperacao::UpdateOrInsert:
        sql = "update or insert into " + tabela + "\r\n" + "       (" + m_campos + ") " + "\r\n" + "values (" +
              m_valores + " )";
        if (!Trim(colunasChave).empty())
            sql += "\r\nMatching (" + colunasChave + ")";
        return true;
    case TSqlOperacao::Delete:
        if (!TemCondicao(m_condicoes))
            return false;
        sql = "Delete From " + tabela + " " + "\r\n" + "Where " + m_condicoes;
        return true;
    }
    return false;
}

bool TSqlComando::Executar(TDataSet& componente, TSqlOperacao operacao, const std::string& tabela,
                           const std::string& colunasChave, bool fecharNoErro) const
{
    auto* fd = dynamic_cast<TFDQuery*>(&componente);
    auto* query = dynamic_cast<TIBCQuery*>(&componente);
    auto* comando = dynamic_cast<TIBCSQL*>(&componente);
    if (!fd && !query && !comando)
        return Sql_ExecutarComponente(componente, false, fecharNoErro);
    std::string sql;
    if (!Montar(operacao, tabela, sql, colunasChave)) {
        // Refused here, before the database, and kept as the last error of the stack it was meant for.
        (fd ? SqlFD_UltimoErro : Sql_UltimoErro) = Sql_MensagemSemCondicao(tabela);
        Msg_Erro(Sql_MensagemSemCondicao(tabela), {Sql_MsgLargura, Sql_MsgAltura});
        return false;
    }
    if (fd)
        return SqlFD_Executar(*fd, sql, m_parametros, false, fecharNoErro);
    if (comando)
        return Sql_ExecutarIbcSql(*comando, sql, m_parametros, false, fecharNoErro);
    return Sql_Executar(*query, sql, m_parametros, false, fecharNoErro);
}

std::string Sql_MensagemSemCondicao(const std::string& tabela)
{
    return "O comando na tabela " + tabela + " não tem condição e alcançaria todos os registros.\r\n"
           "Nada foi gravado, informe a equipe de desenvolvimento!";
}

// ---- the global builder

namespace {

// The global builder's state is the four texts, as its callers read and write them.
TSqlComando Global() { return TSqlComando(Sql_Campos, Sql_Valores, Sql_CamposValores, Sql_Condicoes); }

void Guardar(const TSqlComando& c)
{
    Sql_Campos = c.Campos();
    Sql_Valores = c.Valores();
    Sql_CamposValores = c.CamposValores();
    Sql_Condicoes = c.Condicoes();
}

bool Rodar(TDataSet& alvo, TSqlOperacao operacao, const std::string& tabela, const std::string& colunasChave,
           bool limpar)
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
    return Global().Executar(alvo, operacao, tabela, colunasChave);
}

} // namespace

void Sql_CamposLimpar() { Guardar(TSqlComando()); }

void Sql_CampoAdd(const std::string& coluna, const std::string& valor)
{
    Guardar(Global().CampoSql(coluna, valor));
}

void Sql_CondicaoAdd(const std::string& coluna, const std::string& valor)
{
    Guardar(Global().CondicaoSql(coluna, valor));
}

std::string Sql_FiltroDias(const std::string& coluna, TDateTime inicio, TDateTime fim)
{
    // A moment column holds times too: the range ends before the next day's midnight.
    return coluna + " >= " + Sql_Data(std::floor(inicio)) + " and " + coluna + " < " + Sql_Data(std::floor(fim) + 1);
}

void Sql_CondicaoDiaAdd(const std::string& coluna, TDateTime dia)
{
    Guardar(Global().CondicaoDia(coluna, dia));
}

void Sql_MontarInsert(const std::string& tabela, std::string& sql) { Global().Montar(TSqlOperacao::Insert, tabela, sql); }

bool Sql_MontarUpdate(const std::string& tabela, std::string& sql)
{
    return Global().Montar(TSqlOperacao::Update, tabela, sql);
}

void Sql_MontarUpdateOrInsert(const std::string& tabela, const std::string& colunasChave, std::string& sql)
{
    Global().Montar(TSqlOperacao::UpdateOrInsert, tabela, sql, colunasChave);
}

bool Sql_MontarDelete(const std::string& tabela, std::string& sql)
{
    return Global().Montar(TSqlOperacao::Delete, tabela, sql);
}

bool Sql_Insert(TIBCQuery& query, const std::string& tabela, bool limpar)
{
    return Rodar(query, TSqlOperacao::Insert, tabela, "", limpar);
}

bool Sql_InsertIbcSql(TIBCSQL& comando, const std::string& tabela, bool limpar)
{
    return Rodar(comando, TSqlOperacao::Insert, tabela, "", limpar);
}

bool Sql_Update(TIBCQuery& query, const std::string& tabela, bool limpar)
{
    return Rodar(query, TSqlOperacao::Update, tabela, "", limpar);
}

bool Sql_UpdateIbcSql(TIBCSQL& comando, const std::string& tabela, bool limpar)
{
    return Rodar(comando, TSqlOperacao::Update, tabela, "", limpar);
}

bool Sql_UpdateOrInsert(TIBCQuery& query, const std::string& tabela, const std::string& colunasChave, bool limpar)
{
    return Rodar(query, TSqlOperacao::UpdateOrInsert, tabela, colunasChave, limpar);
}

bool Sql_UpdateOrInsertIbcSql(TIBCSQL& comando, const std::string& tabela, const std::string& colunasChave,
                              bool limpar)
{
    return Rodar(comando, TSqlOperacao::UpdateOrInsert, tabela, colunasChave, limpar);
}

bool Sql_Delete(TIBCQuery& query, const std::string& tabela, bool limpar)
{
    return Rodar(query, TSqlOperacao::Delete, tabela, "", limpar);
}

bool Sql_InsertFD(TFDQuery& query, const std::string& tabela, bool limpar)
{
    return Rodar(query, TSqlOperacao::Insert, tabela, "", limpar);
}

bool Sql_UpdateFD(TFDQuery& query, const std::string& tabela, bool limpar)
{
    return Rodar(query, TSqlOperacao::Update, tabela, "", limpar);
}

bool Sql_UpdateOrInsertFD(TFDQuery& query, const std::string& tabela, const std::string& colunasChave, bool limpar)
{
    return Rodar(query, TSqlOperacao::UpdateOrInsert, tabela, colunasChave, limpar);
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
        ++vGerNumero_Recusas;
        Sleep(PEDIDO_GERAR_FD_PAUSA_MS);
    }
}

} // namespace core
