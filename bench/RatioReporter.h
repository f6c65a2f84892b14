#pragma once
// Console reporter that, once all benchmarks have run, prints a table of each benchmark's time
// per call and its ratio to the baseline benchmark measured in the same run.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::string baseline);

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    struct Messung {
        std::string Name;
        double SummeNs = 0.0; // real time per call, summed over repetitions
        int Laeufe = 0;
    };

    Messung& Eintrag(const std::string& name);

    std::string Basis;
    std::vector<Messung> Messungen; // in the order the benchmarks ran
};
