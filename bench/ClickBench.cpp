// Time from a click on "Start" to the painted letter view, against a forced repaint of a bare
// grid of the same cells, both in shown windows of the same run.

#include "Application.h"
#include "BareWindow.h"
#include "PaintWatch.h"
#include "RatioReporter.h"
#include "Telvarin.h"
#include "ZufallsGenerator.h"
#include "Zustand.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

BareWindow* Bare = nullptr;
TTelvarin* Telvarin = nullptr;
PaintWatch* Watch = nullptr;

// Times each call alone; the events it leaves posted are handled outside the timing, so every
// call starts from an empty queue. Fails the benchmark when a call did not paint the view.
void Messe(benchmark::State& state, const QWidget* ansicht, const std::function<void()>& aufruf) {
    using Uhr = std::chrono::steady_clock;
    const int vorher = Watch->Count(ansicht);
    for (auto _ : state) {
        const Uhr::time_point start = Uhr::now();
        aufruf();
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - start).count());
        QCoreApplication::processEvents();
    }
    const auto gemalt = benchmark::IterationCount(Watch->Count(ansicht) - vorher);
    state.counters["paints"] =
        benchmark::Counter(double(gemalt), benchmark::Counter::kAvgIterations);
    if (gemalt < state.iterations()) {
        state.SkipWithError("the view was not painted on every call");
    }
}

void BM_BareRepaint(benchmark::State& state) {
    Messe(state, Bare->Grid, [] { Bare->Grid->repaint(); });
}
BENCHMARK(BM_BareRepaint)->UseManualTime();

// The handler encodes the text and repaints the letter view before the click returns.
void BM_StartClick(benchmark::State& state) {
    Messe(state, Telvarin->BriefAusgabe,
          [] { QTest::mouseClick(Telvarin->Start, Qt::LeftButton); });
}
BENCHMARK(BM_StartClick)->UseManualTime();

// The letter view's repaint alone, the part of the click that paints the 36 letters.
void BM_LetterViewRepaint(benchmark::State& state) {
    Messe(state, Telvarin->BriefAusgabe, [] { Telvarin->BriefAusgabe->Repaint(); });
}
BENCHMARK(BM_LetterViewRepaint)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    tk::Application::Initialize();
    grille::TZustand zustand;
    grille::TZufallsGenerator zufall;
    BareWindow bare;
    TTelvarin telvarin(zustand, zufall);
    PaintWatch watch({bare.Grid, telvarin.BriefAusgabe});
    // Side by side, so that on a real screen neither covers the other's grid.
    bare.move(0, 0);
    bare.show();
    telvarin.Show();
    telvarin.move(BareWindow::ClientWidth + 30, 0);
    if (!QTest::qWaitForWindowExposed(&bare) || !QTest::qWaitForWindowExposed(&telvarin)) {
        std::fprintf(stderr, "ClickBench: the windows were not shown\n");
        return 1;
    }
    // The letter view shows the encoded standard text in every benchmark, whichever runs first.
    const int vorher = watch.Count(telvarin.BriefAusgabe);
    QTest::mouseClick(telvarin.Start, Qt::LeftButton);
    if (watch.Count(telvarin.BriefAusgabe) == vorher || zustand.BriefFeld(1, 1).Buchstabe == '*') {
        std::fprintf(stderr, "ClickBench: \"Start\" did not fill the letter view\n");
        return 1;
    }
    Bare = &bare;
    Telvarin = &telvarin;
    Watch = &watch;

    RatioReporter reporter("BM_BareRepaint/manual_time");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
