#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <utility>

RatioReporter::RatioReporter(std::string baseline)
    : ConsoleReporter(OO_Tabular), Basis(std::move(baseline)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred) {
            continue;
        }
        Messung& messung = Eintrag(run.benchmark_name());
        messung.SummeNs +=
            run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ++messung.Laeufe;
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();

    double basisNs = 0.0;
    for (const Messung& messung : Messungen) {
        if (messung.Name == Basis) {
            basisNs = messung.SummeNs / messung.Laeufe;
        }
    }
    std::size_t breite = std::string("name").size();
    for (const Messung& messung : Messungen) {
        breite = std::max(breite, messung.Name.size());
    }

    const int w = static_cast<int>(breite);
    char zeile[256];
    std::snprintf(zeile, sizeof zeile, "%-*s %14s   ratio to %s", w, "name", "ns per call",
                  Basis.c_str());
    out << '\n' << zeile << '\n';
    for (const Messung& messung : Messungen) {
        const double ns = messung.SummeNs / messung.Laeufe;
        if (basisNs > 0.0) {
            std::snprintf(zeile, sizeof zeile, "%-*s %14.1f %10.2f", w, messung.Name.c_str(), ns,
                          ns / basisNs);
        } else {
            std::snprintf(zeile, sizeof zeile, "%-*s %14.1f %10s", w, messung.Name.c_str(), ns,
                          "-");
        }
        out << zeile << '\n';
    }
    out.flush();
}

RatioReporter::Messung& RatioReporter::Eintrag(const std::string& name) {
    for (Messung& messung : Messungen) {
        if (messung.Name == name) {
            return messung;
        }
    }
    Messungen.push_back(Messung{name});
    return Messungen.back();
}
