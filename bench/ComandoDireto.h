// ComandoDireto.h - one statement of the bare client interface, prepared once: its text with "?" for every named
// parameter, its messages, texts bound in order and the rows of a run counted.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdint>
#include <algorithm>
#include <climits>
#include <cstring>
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

// The database's pages written without waiting for the disk: each commit's flush costs both sides alike and, on a
// busy machine, swamps the figures. A failure throws the client's text.
inline void Bench_SemEscritaForcada(const std::string& arquivo)
{
    using namespace Firebird;
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    try {
        IXpbBuilder* dpb = mestre->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&status, isc_dpb_user_name, "SYSDBA");
        dpb->insertInt(&status, isc_dpb_force_write, 0);
        IAttachment* anexo = mestre->getDispatcher()->attachDatabase(&status, arquivo.c_str(),
                                                                     dpb->getBufferLength(&status),
                                                                     dpb->getBuffer(&status));
        dpb->dispose();
        anexo->detach(&status);
    } catch (const FbException& e) {
        const std::string texto = TextoDoErroFb(mestre, e);
        status.dispose();
        throw std::runtime_error(texto);
    }
    status.dispose();
}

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

// The reads' transaction: read-only, read committed, no wait.
inline constexpr unsigned char kTpbLeitura[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                                isc_tpb_rec_version, isc_tpb_nowait};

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
        for (unsigned i = 0; i < valores.size(); ++i) {
            unsigned char* p = msgEntrada.data() + entrada->getOffset(&status, i);
            const uint16_t n = uint16_t(valores[i].size());
            std::memcpy(p, &n, sizeof n);
            std::memcpy(p + sizeof n, valores[i].data(), n);
            std::memset(msgEntrada.data() + entrada->getNullOffset(&status, i), 0, sizeof(int16_t));
        }
    }
    // The named values of the statement text bound in the order its parameters appear: dates as dates, the rest as
    // texts (a name without a value stays null).
    template <class Valores>
    void ValoresPorNome(Firebird::ThrowStatusWrapper& status, Firebird::IMaster* mestre, const std::string& sql,
                        const Valores& valores)
    {
        const std::regex nome(":([A-Za-z_][A-Za-z_0-9]*)");
        unsigned i = 0;
        for (auto m = std::sregex_iterator(sql.begin(), sql.end(), nome); m != std::sregex_iterator(); ++m, ++i) {
            bool achou = false;
            for (const auto& [n, valor] : valores) {
                if (n != (*m)[1].str())
                    continue;
                achou = true;
                unsigned char* p = msgEntrada.data() + entrada->getOffset(&status, i);
                if ((entrada->getType(&status, i) & ~1u) == SQL_TYPE_DATE) {
                    const auto d = DecodeDate(valor.AsDateTime());
                    const ISC_DATE data = mestre->getUtilInterface()->encodeDate(unsigned(d.ano), unsigned(d.mes),
                                                                                 unsigned(d.dia));
                    std::memcpy(p, &data, sizeof data);
                } else {
                    const std::string t = valor.AsString();
                    const uint16_t n = uint16_t(t.size());
                    std::memcpy(p, &n, sizeof n);
                    std::memcpy(p + sizeof n, t.data(), n);
                }
            }
            const int16_t nulo = achou ? 0 : -1;
            std::memcpy(msgEntrada.data() + entrada->getNullOffset(&status, i), &nulo, sizeof nulo);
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
