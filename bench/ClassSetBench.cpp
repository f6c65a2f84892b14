// Time to make a class set of 60 cards at side 8 and write its PDF, with the PDF's size as a
// counter; the baseline makes the set's content only, without drawing a page.

#include "RatioReporter.h"

#include "ClassSet.h"
#include "MessageList.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

print::ClassSetSettings Settings() {
    print::ClassSetSettings settings;
    settings.count = 60;
    settings.side = 8;
    settings.seed = 60;
    return settings;
}

void BM_Plan(benchmark::State& state) {
    const print::MessageList messages = print::MessageList::builtIn(Settings().language);
    for (auto _ : state) {
        const print::ClassSetPlan plan(Settings(), messages, print::PrintLanguage::german());
        benchmark::DoNotOptimize(plan.sheets().data());
    }
}
BENCHMARK(BM_Plan)->Unit(benchmark::kMillisecond);

// From the settings to the written PDF, as morvalit-cli class-set does it.
void BM_ClassSetPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.pdf"));
    for (auto _ : state) {
        const print::MessageList messages = print::MessageList::builtIn(Settings().language);
        const print::ClassSetPlan plan(Settings(), messages, print::PrintLanguage::german());
        print::ClassSet(plan, print::PrintLanguage::german()).writePdf(path);
    }
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(path).size());
    state.counters["pages"] =
        print::ClassSet(print::ClassSetPlan(Settings(),
                                            print::MessageList::builtIn(Settings().language),
                                            print::PrintLanguage::german()),
                        print::PrintLanguage::german())
            .pageCount();
}
BENCHMARK(BM_ClassSetPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter("BM_Plan");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
