// RelatorComRazoes.h - the console report of a benchmark program that keeps each run's time per iteration, so
// that the program can print the ratio of its layer's figures to the bare library's of the same run.
#pragma once
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

class RelatorComRazoes : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration && !m_mediana.count(r.run_name.str()))
                m_us[r.run_name.str()] = r.GetAdjustedRealTime() * ParaMicrossegundos(r.time_unit);
            // With repetitions, the median of the repetitions stands for the run, or their minimum where the
            // benchmark computes one (a figure whose load spikes are no part of what it measures).
            else if (!r.error_occurred && r.run_type == Run::RT_Aggregate &&
                     (r.aggregate_name == "min" || (r.aggregate_name == "median" && !m_minimo.count(r.run_name.str())))) {
                m_us[r.run_name.str()] = r.GetAdjustedRealTime() * ParaMicrossegundos(r.time_unit);
                m_mediana.insert(r.run_name.str());
                if (r.aggregate_name == "min")
                    m_minimo.insert(r.run_name.str());
            }
        ConsoleReporter::ReportRuns(runs);
    }
    // The time per iteration of a run, in microseconds; -1 when it did not run.
    double Tempo(const std::string& nome) const
    {
        const auto i = m_us.find(nome);
        return i == m_us.end() ? -1 : i->second;
    }
    // One line: both times, the statements each iteration issues and the ratio; meta 0 prints no goal.
    // Nothing when either run is missing.
    void Razao(const std::string& camada, const std::string& direto, double meta, int comandos = 1) const
    {
        auto a = m_us.find(camada), b = m_us.find(direto);
        if (a == m_us.end() || b == m_us.end() || b->second <= 0)
            return;
        std::printf("%-48s %9.2f us / %-36s %9.2f us = %5.2f x", camada.c_str(), a->second, direto.c_str(),
                    b->second, a->second / b->second);
        if (comandos > 1)
            std::printf(" (%d statements each: %.2f / %.2f us per statement)", comandos, a->second / comandos,
                        b->second / comandos);
        if (meta > 0)
            std::printf(" (goal <= %g x)", meta);
        std::printf("\n");
    }

private:
    static double ParaMicrossegundos(benchmark::TimeUnit u)
    {
        switch (u) {
        case benchmark::kNanosecond: return 1e-3;
        case benchmark::kMillisecond: return 1e3;
        case benchmark::kSecond: return 1e6;
        default: return 1;
        }
    }
    std::map<std::string, double> m_us;
    std::set<std::string> m_mediana;
    std::set<std::string> m_minimo;
};

// The medians of three runs of a layer's side and of the bare side, in microseconds.
struct Bench_Medianas {
    std::string camada, direta;
    double usCamada = 0, usDireta = 0;

    // The ratio of the medians under how the two sides compare (como), the names in columns of the widths given,
    // against the goal (meta) the work sets.
    void ImprimirRazao(const std::string& como, int larguraCamada, int larguraDireta, int meta = 2) const
    {
        std::printf("\nRatio to the bare client interface (same program, same run, %s):\n"
                    "%-*s %9.1f ms / %-*s %9.1f ms = %5.2f x (goal <= %d x)\n",
                    como.c_str(), larguraCamada, camada.c_str(), usCamada / 1000, larguraDireta, direta.c_str(),
                    usDireta / 1000, usCamada / usDireta, meta);
    }
};

// Three runs of the layer's side and of the bare side, taken in turns so that a change of the machine's load falls
// on both alike, pIteracoes iterations each (one unless a short run wants more to steady it); their medians. A
// failed run throws.
inline Bench_Medianas Bench_TresAlternadas(const std::string& pCamada, std::function<void(benchmark::State&)> pNaCamada,
                                           const std::string& pDireta, std::function<void(benchmark::State&)> pDireto,
                                           int pIteracoes = 1)
{
    for (int i = 1; i <= 3; ++i) {
        benchmark::RegisterBenchmark((pCamada + "/" + std::to_string(i)).c_str(), pNaCamada)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(pIteracoes);
        benchmark::RegisterBenchmark((pDireta + "/" + std::to_string(i)).c_str(), pDireto)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(pIteracoes);
    }
    RelatorComRazoes relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    const auto mediana = [&relator, pIteracoes](const std::string& nome) {
        std::vector<double> t;
        for (int i = 1; i <= 3; ++i)
            t.push_back(relator.Tempo(nome + "/" + std::to_string(i) + "/iterations:" + std::to_string(pIteracoes)));
        std::sort(t.begin(), t.end());
        return t[1];
    };
    Bench_Medianas m{pCamada, pDireta, mediana(pCamada), mediana(pDireta)};
    if (m.usCamada <= 0 || m.usDireta <= 0)
        throw std::runtime_error("a run failed");
    return m;
}
