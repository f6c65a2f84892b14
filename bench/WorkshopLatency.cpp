// Input-to-repaint latency of the workshop: Space on the grille editor's focused cell toggles it;
// the time from posting the key press until the editor has painted and flushed the change, with
// the window idle and while a break runs on the worker threads. Prints the median, the 95th
// percentile and the largest of each run in milliseconds. Runs itself; no Google Benchmark.

#include "BreakPanel.h"
#include "GrillePanel.h"
#include "GrilleView.h"
#include "PaintWatch.h"
#include "Werkstatt.h"

#include "BlockCipher.h"
#include "GrilleText.h"
#include "LetterFolding.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int samples = 60;
constexpr int pauseMilliseconds = 30;

// A letters-only text of 400 characters through a random 20 x 20 grille: a long annealing search.
QString longCiphertext() {
    std::u32string text;
    while (text.size() < 400) {
        text += cipher::foldToLetters(
            U"Die Werkstatt misst wie schnell das Fenster antwortet waehrend gesucht wird");
    }
    text.resize(400);
    const cipher::Permutation permutation(cipher::parseKey(std::string(100, '1')),
                                          cipher::Direction::Clockwise);
    const std::u32string ciphertext =
        cipher::encrypt(permutation, text, cipher::Padding::character(U'X'));
    return QString::fromUcs4(ciphertext.data(), static_cast<qsizetype>(ciphertext.size()));
}

double measureOnce(workshop::GrilleView* view) {
    PaintWatch watch({view});
    QEventLoop loop;
    QElapsedTimer clock;
    double milliseconds = 0;
    clock.start();
    QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}));
    watch.WhenAllPainted([&] {
        milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return milliseconds;
}

void report(const char* name, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    std::printf("%-12s median %6.2f ms   p95 %6.2f ms   max %6.2f ms   (%zu samples)\n", name,
                at(0.5), at(0.95), times.back(), times.size());
}

std::vector<double> run(workshop::GrilleView* view) {
    std::vector<double> times;
    for (int i = 0; i < samples; ++i) {
        times.push_back(measureOnce(view));
        QEventLoop pause;
        QTimer::singleShot(pauseMilliseconds, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return times;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    workshop::Werkstatt werkstatt;
    werkstatt.resize(1100, 750);
    werkstatt.show();
    // An empty grille: the corner cell opens and closes in turn, each time repainted.
    werkstatt.grillePanel()->sideBox()->setValue(8);
    workshop::GrilleView* view = werkstatt.grillePanel()->view();
    view->setFocus();
    view->setFocusCell(0, 0);
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();

    report("idle", run(view));
    workshop::BreakPanel* panel = werkstatt.breakPanel();
    panel->ciphertextEdit()->setPlainText(longCiphertext());
    panel->start();
    report("breaking", run(view));
    if (!panel->running()) {
        std::fputs("the break ended before the measurement did\n", stderr);
        return 1;
    }
    panel->cancel();
    return 0;
}
