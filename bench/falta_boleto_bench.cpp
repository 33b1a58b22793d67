// The missing boleto check over a year of one store (100,000 orders of 50 sellers, sales and returns numbered in
// sequence per seller with some gaps, a few numbers written with a dash or a blank, and each seller's last months
// before the year for his starting number): the check's form filling its tables and its text, beside the same two
// reads through the bare client interface (prepared once, one read-only read-committed transaction, every row
// fetched) followed by the same gap count in plain code. Both sides must find the same missing numbers; the ratio is
// printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "RelatorComRazoes.h"
#include "VendasDoAnoDeBench.h"
#include "plataforma/dados/ibc.h"
#include "relatorios/ufrmSelVendaZuvBoleto.h"
#include "shell/uDMMaster.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kPedidos = 100000;
constexpr int kVendedores = 50;
// Each seller's first orders fall before the year: they give his starting number.
constexpr int kAntesDoAno = 100;
const TDateTime kInicio = EncodeDate(2025, 1, 1);
const TDateTime kFim = EncodeDate(2025, 12, 31);

// Order i is the (i / 50)th of seller i mod 50. His numbers run from 1000 + 100,000 times his place, one number
// skipped after every 97th (a gap the check reports), a few written with a dash or a blank (no number to the check:
// reported missing as well); every 20th order is a return.
void CarregarBoletos(const std::string& arquivo)
{
    Bench_SemEscritaForcada(arquivo);
    const int porVendedor = kPedidos / kVendedores;
    const std::string bloco =
        "execute block as\n"
        "  declare i integer = 0;\n"
        "  declare s integer;\n"
        "  declare n integer;\n"
        "  declare b varchar(10);\n"
        "  declare d date;\n"
        "begin\n"
        "  while (i < " + std::to_string(kPedidos) + ") do begin\n"
        "    s = mod(:i, " + std::to_string(kVendedores) + ");\n"
        "    n = :i / " + std::to_string(kVendedores) + ";\n"
        "    b = lpad(1000 + 100000 * :s + :n + :n / 97, 9, '0');\n"
        "    if (mod(:n, 211) = 7) then b = substring(:b from 1 for 5) || '-' || substring(:b from 6);\n"
        "    if (mod(:n, 223) = 5) then b = substring(:b from 1 for 5) || ' ' || substring(:b from 6);\n"
        "    if (:n < " + std::to_string(kAntesDoAno) + ") then\n"
        "      d = dateadd((:n - " + std::to_string(kAntesDoAno) + ") day to date '2025-01-01');\n"
        "    else\n"
        "      d = dateadd(((:n - " + std::to_string(kAntesDoAno) + ") * 365 / " +
        std::to_string(porVendedor - kAntesDoAno) + ") day to date '2025-01-01');\n"
        "    insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VENDEDOR, NUMNOTA)\n"
        "      values ('P' || lpad(:i, 9, '0'), iif(mod(:i, 20) = 0, '5', '1'), :d, '01', '5',\n"
        "        lpad(:s + 1, 4, '0'), :b);\n"
        "    i = i + 1;\n"
        "  end\n"
        "end";
    // The check reads the orders alone: no store, seller or user rows are needed.
    Bench_Gerar(arquivo, {bloco}, {"PK_PEDI01", "IX_PEDI01_1", "IX_PEDI01_2", "IX_PEDI01_7"},
                "loading the year's boletos");
}

// A seller's missing number.
using TFalta = std::pair<std::string, int>;

// One statement of the check as the layer ran it: its text and its bound values.
struct TComandoDoBoleto {
    std::string sql;
    std::vector<std::pair<std::string, TValor>> valores;
};

struct TBoletoNaCamada {
    std::unique_ptr<relatorios::TfrmSelVendaZuvBoleto> form{
        NovoForm<relatorios::TfrmSelVendaZuvBoleto>(nullptr)};

    void Verificar()
    {
        if (!form->VerificaFaltaDeBoletos(shell::DMMaster->Consulta, "01", kFim, kInicio))
            throw std::runtime_error("the check's read failed");
    }
    std::vector<TFalta> Faltas()
    {
        std::vector<TFalta> r;
        TClientDataSet& t = form->CdsBoletoFaltandoLista;
        for (t.First(); !t.Eof(); t.Next())
            r.emplace_back(t.FieldByName("Vendedor").AsString(), t.FieldByName("NumNota").AsInteger());
        return r;
    }
};

TBoletoNaCamada* camada_ = nullptr;
std::vector<TFalta> faltasCamada_, faltasDireta_;

void CamadaBoleto(benchmark::State& st)
{
    for (auto _ : st)
        camada_->Verificar();
    faltasCamada_ = camada_->Faltas();
}

// The statements of one run as the layer ran them, taken from the lent query as each opens.
std::vector<TComandoDoBoleto> ComandosDoBoleto()
{
    std::vector<TComandoDoBoleto> c;
    TIBCQuery& q = shell::DMMaster->Consulta;
    auto antes = q.AfterOpen;
    q.AfterOpen = [&c](TDataSet& d) {
        auto& consulta = static_cast<TIBCQuery&>(d);
        TComandoDoBoleto k{consulta.SQL(), {}};
        for (int i = 0; i < consulta.Params().Count(); ++i)
            k.valores.emplace_back(consulta.Params()[i].Name(), consulta.Params()[i].Value());
        c.push_back(std::move(k));
    };
    camada_->Verificar();
    q.AfterOpen = antes;
    if (c.size() != 2)
        throw std::runtime_error("the check ran " + std::to_string(c.size()) + " statements, not its two reads");
    return c;
}

// A row's seller (a VARCHAR) and number (an INTEGER) from a message of the bare client interface.
struct TColunasDoBoleto {
    unsigned vendedor = 0, vendedorNulo = 0, numero = 0, numeroNulo = 0;

    TColunasDoBoleto(Firebird::ThrowStatusWrapper& status, Firebird::IMessageMetadata* m)
        : vendedor(m->getOffset(&status, 0)), vendedorNulo(m->getNullOffset(&status, 0)),
          numero(m->getOffset(&status, 1)), numeroNulo(m->getNullOffset(&status, 1))
    {
        if ((m->getType(&status, 0) & ~1u) != SQL_VARYING || (m->getType(&status, 1) & ~1u) != SQL_LONG)
            throw std::runtime_error("unexpected column types in the check's reads");
    }
    static int16_t Nulo(const unsigned char* msg, unsigned deslocamento)
    {
        int16_t n;
        std::memcpy(&n, msg + deslocamento, sizeof n);
        return n;
    }
    std::string Vendedor(const unsigned char* msg) const
    {
        uint16_t n;
        std::memcpy(&n, msg + vendedor, sizeof n);
        return std::string(reinterpret_cast<const char*>(msg + vendedor + sizeof n), n);
    }
    int Numero(const unsigned char* msg) const
    {
        if (Nulo(msg, numeroNulo))
            return 0;
        int32_t n;
        std::memcpy(&n, msg + numero, sizeof n);
        return n;
    }
};

// A seller's range under test and the numbers of the period he used.
struct TFaixaDireta {
    std::string vendedor;
    int ini = 0, fin = 0;
    bool comInicio = false;
    std::vector<int> usados;
};

// The starting numbers (the first read), the period's numbers (the second read, in seller order), then every number
// of each range no order carries, with one pass over the sorted numbers.
std::vector<TFalta> DiretoUmaVez(Firebird::ThrowStatusWrapper& status, Firebird::ITransaction* tr,
                                 ComandoDireto& inicio, ComandoDireto& periodo)
{
    std::vector<TFaixaDireta> faixas;
    {
        const TColunasDoBoleto col(status, inicio.saida);
        Firebird::IResultSet* rs =
            inicio.cmd->openCursor(&status, tr, inicio.entrada, inicio.msgEntrada.data(), inicio.saida, 0);
        const unsigned char* m = inicio.msgSaida.data();
        while (rs->fetchNext(&status, inicio.msgSaida.data()) == Firebird::IStatus::RESULT_OK)
            faixas.push_back({col.Vendedor(m), col.Numero(m) + 1, 0, true, {}});
        rs->close(&status);
    }
    const size_t comInicio = faixas.size();
    {
        const TColunasDoBoleto col(status, periodo.saida);
        Firebird::IResultSet* rs =
            periodo.cmd->openCursor(&status, tr, periodo.entrada, periodo.msgEntrada.data(), periodo.saida, 0);
        const unsigned char* m = periodo.msgSaida.data();
        TFaixaDireta* atual = nullptr;
        while (rs->fetchNext(&status, periodo.msgSaida.data()) == Firebird::IStatus::RESULT_OK) {
            const std::string v = col.Vendedor(m);
            if (!atual || atual->vendedor != v) {
                const auto fim = faixas.begin() + std::ptrdiff_t(comInicio);
                auto it = std::find_if(faixas.begin(), fim, [&v](const TFaixaDireta& f) { return f.vendedor == v; });
                if (it == fim) {
                    faixas.push_back({v, 0, 0, false, {}});
                    atual = &faixas.back();
                } else {
                    atual = &*it;
                }
            }
            atual->usados.push_back(col.Numero(m));
        }
        rs->close(&status);
    }
    std::vector<TFalta> faltas;
    for (TFaixaDireta& f : faixas) {
        if (f.usados.empty())
            continue;
        std::sort(f.usados.begin(), f.usados.end());
        f.ini = f.comInicio ? std::min(f.ini, f.usados.front()) : f.usados.front();
        f.fin = f.usados.back();
        auto u = f.usados.begin();
        for (int64_t k = f.ini; k <= f.fin; ++k) {
            while (u != f.usados.end() && *u < k)
                ++u;
            if (u == f.usados.end() || *u != k)
                faltas.emplace_back(f.vendedor, int(k));
        }
    }
    return faltas;
}

void DiretoBoleto(benchmark::State& st, const std::string* arquivo, const std::vector<TComandoDoBoleto>* comandos)
{
    using namespace Firebird;
    Bench_DiretoLeitura(st, *arquivo, [&](ThrowStatusWrapper& status, IMaster* mestre, IAttachment* anexo,
                                          ITransaction* tr) {
        ComandoDireto inicio(status, anexo, tr, (*comandos)[0].sql);
        inicio.ValoresPorNome(status, mestre, (*comandos)[0].sql, (*comandos)[0].valores);
        ComandoDireto periodo(status, anexo, tr, (*comandos)[1].sql);
        periodo.ValoresPorNome(status, mestre, (*comandos)[1].sql, (*comandos)[1].valores);
        for (auto _ : st)
            faltasDireta_ = DiretoUmaVez(status, tr, inicio, periodo);
        inicio.Liberar(status);
        periodo.Liberar(status);
    });
}

// Both sides over the loaded database, their end states compared, and their ratio.
void Medir(const std::string& arquivo)
{
    TBoletoNaCamada camada;
    camada_ = &camada;
    static std::vector<TComandoDoBoleto> comandos;
    comandos = ComandosDoBoleto();

    const Bench_Medianas m = Bench_TresAlternadas(
        "FaltaDeBoleto_Ano/Camada", CamadaBoleto, "FaltaDeBoleto_Ano/Direta",
        [&arquivo](benchmark::State& st) { DiretoBoleto(st, &arquivo, &comandos); });
    std::printf("\nMissing numbers found: layer %zu, bare %zu\n", faltasCamada_.size(), faltasDireta_.size());
    if (faltasCamada_.empty() || faltasCamada_ != faltasDireta_)
        throw std::runtime_error("the two sides found unlike missing numbers: the figures would compare unlike work");
    m.ImprimirRazao("same 2 statements and the same gap count, medians of 3 runs", 30, 30);
    camada_ = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_ProgramaDeRelatorio(argc, argv, "bench_falta_boleto", CarregarBoletos, "LOJ", Medir);
}
