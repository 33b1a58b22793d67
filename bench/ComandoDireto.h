// ComandoDireto.h - the bare client interface as the benchmarks use it: an attachment, a benchmark's data written,
// and one statement prepared once (its text with "?" for every named parameter, its messages, its values bound in
// order or by name, the rows of a run counted).
#pragma once
#include "plataforma/sistema/DataHora.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdint>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

// An attachment of the bare client interface as SYSDBA in UTF8, dialect 3.
inline Firebird::IAttachment* Anexar(Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre,
                                     const std::string& arquivo)
{
    using namespace Firebird;
    IXpbBuilder* dpb = mestre->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&status, isc_dpb_user_name, "SYSDBA");
    dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
    dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
    IAttachment* anexo =
        mestre->getDispatcher()->attachDatabase(&status, arquivo.c_str(), dpb->getBufferLength(&status),
                                                dpb->getBuffer(&status));
    dpb->dispose();
    return anexo;
}

// The text of a failure of the bare client interface.
inline std::string TextoDoErroFb(Firebird::IMaster* mestre, const Firebird::FbException& e)
{
    char texto[1024];
    mestre->getUtilInterface()->formatStatus(texto, sizeof texto, e.getStatus());
    return texto;
}

// corpo runs with a status of the client interface; a failure of the client throws its text, after que and ": "
// when que is given.
template <class Corpo>
void Bench_Cliente(const std::string& que, Corpo corpo)
{
    Firebird::IMaster* mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    try {
        corpo(status, mestre);
    } catch (const Firebird::FbException& e) {
        const std::string texto = TextoDoErroFb(mestre, e);
        status.dispose();
        throw std::runtime_error(que.empty() ? texto : que + ": " + texto);
    }
    status.dispose();
}

// The database's pages written without waiting for the disk: each commit's flush costs both sides alike and, on a
// busy machine, swamps the figures. A failure throws the client's text.
inline void Bench_SemEscritaForcada(const std::string& arquivo)
{
    using namespace Firebird;
    Bench_Cliente("", [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IXpbBuilder* dpb = mestre->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&status, isc_dpb_user_name, "SYSDBA");
        dpb->insertInt(&status, isc_dpb_force_write, 0);
        IAttachment* anexo = mestre->getDispatcher()->attachDatabase(&status, arquivo.c_str(),
                                                                     dpb->getBufferLength(&status),
                                                                     dpb->getBuffer(&status));
        dpb->dispose();
        anexo->detach(&status);
    });
}

// A benchmark's data written through a new attachment: the statements in one transaction, committed, then fresh
// statistics for the indexes named, as a database in use has them (with pularAusentes an index of another name on
// this schema is passed over: its statistics are fresh anyway). A failure of the client throws que and its text.
inline void Bench_Gerar(const std::string& arquivo, const std::vector<std::string>& comandos,
                        const std::vector<std::string>& indices, const std::string& que, bool pularAusentes = false)
{
    using namespace Firebird;
    Bench_Cliente(que, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, arquivo);
        ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
        for (const std::string& sql : comandos)
            anexo->execute(&status, tr, 0, sql.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
        tr->commit(&status);
        tr = anexo->startTransaction(&status, 0, nullptr);
        for (const std::string& indice : indices)
            try {
                anexo->execute(&status, tr, 0, ("set statistics index " + indice).c_str(), 3, nullptr, nullptr,
                               nullptr, nullptr);
            } catch (const FbException&) {
                if (!pularAusentes)
                    throw;
            }
        tr->commit(&status);
        anexo->detach(&status);
    });
}

// The reads' transaction: read-only, read committed, no wait.
inline constexpr unsigned char kTpbLeitura[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                                isc_tpb_rec_version, isc_tpb_nowait};

// The bare side of a benchmark: corpo runs with a status of the client interface; a failure of the client ends
// the run with its text.
template <class Corpo>
void Bench_Direto(benchmark::State& st, Corpo corpo)
{
    Firebird::IMaster* mestre = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(mestre->getStatus());
    try {
        corpo(status, mestre);
    } catch (const Firebird::FbException& e) {
        st.SkipWithError(TextoDoErroFb(mestre, e).c_str());
    }
    status.dispose();
}

// The bare side of a report: corpo runs with a new attachment and its one reads' transaction, committed and
// detached after it (corpo frees its statements first); a failure of the client ends the run with its text.
template <class Corpo>
void Bench_DiretoLeitura(benchmark::State& st, const std::string& arquivo, Corpo corpo)
{
    Bench_Direto(st, [&](Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre) {
        Firebird::IAttachment* anexo = Anexar(status, mestre, arquivo);
        Firebird::ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        corpo(status, mestre, anexo, tr);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

// A transaction of the layer's defaults, as the engines that make their own start it: read committed with record
// versions, no wait.
inline constexpr unsigned char kTpbEscrita[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                                isc_tpb_rec_version, isc_tpb_nowait};

// The sale transaction's parameters as the main data module starts it: read committed with record versions,
// waiting 5 seconds for a row another station holds.
inline constexpr unsigned char kTpbVenda[] = {isc_tpb_version3, isc_tpb_write,       isc_tpb_read_committed,
                                              isc_tpb_rec_version, isc_tpb_wait, isc_tpb_lock_timeout, 1, 5};

// The end of one step of a long-lived transaction as the layer does it: its "commit retaining" is a commit, the
// next statement starting a fresh transaction of the same parameters. A retained transaction instead would keep
// every row version the steps leave behind and make the bare side slower with every run.
inline Firebird::ITransaction* Bench_PassoConfirmar(Firebird::ThrowStatusWrapper& status, Firebird::IAttachment* anexo,
                                                    Firebird::ITransaction* tr)
{
    tr->commit(&status);
    return anexo->startTransaction(&status, sizeof kTpbVenda, kTpbVenda);
}

struct ComandoDireto {
    Firebird::IStatement* cmd = nullptr;
    Firebird::IMessageMetadata* entrada = nullptr;
    Firebird::IMessageMetadata* saida = nullptr;
    std::vector<unsigned char> msgEntrada, msgSaida;

    ComandoDireto(Firebird::ThrowStatusWrapper& status, Firebird::IAttachment* anexo, Firebird::ITransaction* tr,
                  const std::string& sql)
    {
        // In an "execute block" only the header binds values; ":NAME" in its body is one of the block's variables.
        const std::regex nome(":[A-Za-z_][A-Za-z_0-9]*");
        std::string texto = std::regex_replace(sql, nome, "?");
        if (std::regex_search(sql, std::regex("^\\s*execute\\s+block\\b", std::regex::icase))) {
            const size_t corpo = std::min(sql.find("\nreturns"), sql.find("\nas"));
            texto = std::regex_replace(sql.substr(0, corpo), nome, "?") + sql.substr(corpo);
        }
        cmd = anexo->prepare(&status, tr, 0, texto.c_str(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        entrada = cmd->getInputMetadata(&status);
        saida = cmd->getOutputMetadata(&status);
        msgEntrada.assign(entrada->getMessageLength(&status), 0);
        msgSaida.assign(saida->getMessageLength(&status), 0);
    }
    ComandoDireto(const ComandoDireto&) = delete;
    ComandoDireto& operator=(const ComandoDireto&) = delete;
    // Texts into the parameters, in order (each a VARCHAR of the statement's description).
    void Textos(Firebird::ThrowStatusWrapper& status, const std::vector<std::string>& valores)
    {
        for (unsigned i = 0; i < valores.size(); ++i)
            Texto(status, i, valores[i]);
    }
    // A text into parameter i (a VARCHAR of the statement's description), not null.
    void Texto(Firebird::ThrowStatusWrapper& status, unsigned i, const std::string& valor)
    {
        unsigned char* p = msgEntrada.data() + entrada->getOffset(&status, i);
        const uint16_t n = uint16_t(valor.size());
        std::memcpy(p, &n, sizeof n);
        std::memcpy(p + sizeof n, valor.data(), n);
        Nulo(status, i, false);
    }
    // A date of the client interface into parameter i, not null.
    void Data(Firebird::ThrowStatusWrapper& status, unsigned i, ISC_DATE valor)
    {
        std::memcpy(msgEntrada.data() + entrada->getOffset(&status, i), &valor, sizeof valor);
        Nulo(status, i, false);
    }
    void Nulo(Firebird::ThrowStatusWrapper& status, unsigned i, bool nulo)
    {
        const int16_t n = nulo ? -1 : 0;
        std::memcpy(msgEntrada.data() + entrada->getNullOffset(&status, i), &n, sizeof n);
    }
    // A value into parameter i as the parameter's type takes it: dates as dates, timestamps as timestamps, integers
    // as integers, the rest as texts; not null.
    template <class Valor>
    void ValorDoTipo(Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre, unsigned i, const Valor& v)
    {
        const unsigned tipo = entrada->getType(&status, i) & ~1u;
        unsigned char* p = msgEntrada.data() + entrada->getOffset(&status, i);
        if (tipo == SQL_TYPE_DATE || tipo == SQL_TIMESTAMP) {
            const TDataPartes d = DecodeDate(v.AsDateTime());
            ISC_TIMESTAMP momento{};
            momento.timestamp_date =
                mestre->getUtilInterface()->encodeDate(unsigned(d.ano), unsigned(d.mes), unsigned(d.dia));
            if (tipo == SQL_TYPE_DATE) {
                std::memcpy(p, &momento.timestamp_date, sizeof momento.timestamp_date);
            } else {
                const double dia = v.AsDateTime() - std::floor(v.AsDateTime());
                const unsigned segundos = unsigned(std::lround(dia * 86400)) % 86400;
                momento.timestamp_time =
                    mestre->getUtilInterface()->encodeTime(segundos / 3600, segundos / 60 % 60, segundos % 60, 0);
                std::memcpy(p, &momento, sizeof momento);
            }
        } else if (tipo == SQL_LONG || tipo == SQL_SHORT || tipo == SQL_INT64) {
            const int64_t n = v.AsLargeInt();
            if (tipo == SQL_LONG) {
                const int32_t n32 = int32_t(n);
                std::memcpy(p, &n32, sizeof n32);
            } else if (tipo == SQL_SHORT) {
                const int16_t n16 = int16_t(n);
                std::memcpy(p, &n16, sizeof n16);
            } else {
                std::memcpy(p, &n, sizeof n);
            }
        } else {
            Texto(status, i, v.AsString());
        }
        Nulo(status, i, false);
    }
    // How a name of the statement text without a value is bound: null, or the value type's empty value.
    enum class SemValor { Nulo, Vazio };
    // The named values of the statement text bound in the order its parameters appear, each as its parameter's
    // type takes it (the last value of a name wins).
    template <class Valores>
    void ValoresPorNome(Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre, const std::string& sql,
                        const Valores& valores, SemValor semValor = SemValor::Nulo)
    {
        const typename Valores::value_type::second_type vazio{};
        const std::regex nome(":([A-Za-z_][A-Za-z_0-9]*)");
        unsigned i = 0;
        for (auto m = std::sregex_iterator(sql.begin(), sql.end(), nome); m != std::sregex_iterator(); ++m, ++i) {
            const auto* v = semValor == SemValor::Vazio ? &vazio : nullptr;
            for (const auto& [n, valor] : valores)
                if (n == (*m)[1].str())
                    v = &valor;
            if (v)
                ValorDoTipo(status, mestre, i, *v);
            else
                Nulo(status, i, true);
        }
    }
    // The rows fetched, at most limite of them.
    int Linhas(Firebird::ThrowStatusWrapper& status, Firebird::ITransaction* tr, int limite = INT_MAX)
    {
        Firebird::IResultSet* rs = cmd->openCursor(&status, tr, entrada, msgEntrada.data(), saida, 0);
        int linhas = 0;
        while (linhas < limite && rs->fetchNext(&status, msgSaida.data()) == Firebird::IStatus::RESULT_OK)
            ++linhas;
        rs->close(&status);
        return linhas;
    }
    // Frees the statement (before its attachment goes).
    void Liberar(Firebird::ThrowStatusWrapper& status)
    {
        if (cmd)
            cmd->free(&status);
        cmd = nullptr;
    }
    ~ComandoDireto()
    {
        entrada->release();
        saida->release();
    }
};

// A statement prepared with its named values bound (ComandoDireto::ValoresPorNome), kept where a vector of them can
// grow: a name without a value is bound as the value type's empty value unless semValor says null.
struct ComandoDoRelatorio {
    std::unique_ptr<ComandoDireto> cmd;

    template <class Valores>
    ComandoDoRelatorio(Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre, Firebird::IAttachment* anexo,
                       Firebird::ITransaction* tr, const std::string& sql, const Valores& valores,
                       ComandoDireto::SemValor semValor = ComandoDireto::SemValor::Vazio)
        : cmd(std::make_unique<ComandoDireto>(status, anexo, tr, sql))
    {
        cmd->ValoresPorNome(status, mestre, sql, valores, semValor);
    }
};
