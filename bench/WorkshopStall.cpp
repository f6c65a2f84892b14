// The longest stall of the workshop's event loop while it encrypts and decrypts 1 MB through the
// cipher panel: a timer ticks every millisecond and the largest gap between two ticks is taken,
// from the click until the result is in its field and its squares shown, and 300 ms after: prose
// and letters only, each encrypted and its ciphertext decrypted again. The
// baseline is the largest gap of the same idle loop for as long. Prints milliseconds; runs
// itself, no Google Benchmark.

#include "CipherPanel.h"
#include "Werkstatt.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr qsizetype megabyte = 1 << 20;
constexpr int settleMilliseconds = 300;

// German prose with word spaces and a line break every few lines, cut to 1 MB.
QString prose() {
    const QString paragraph = QStringLiteral(
        "Die Werkstatt schreibt den Text durch die Löcher der Schablone, dreht sie um eine "
        "Vierteldrehung und schreibt weiter, bis alle vier Stellungen das Quadrat gefüllt "
        "haben.\n");
    QString text;
    while (text.size() < megabyte) {
        text += paragraph;
    }
    text.truncate(megabyte);
    return text;
}

// The main thread's processor time in nanoseconds, which a loaded machine's other work does not
// add to.
qint64 threadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The largest gap between ticks, in milliseconds, while work runs until done() is true and for
// settleMilliseconds after; the largest processor time the loop spent between two ticks goes to
// busiest, the work's own time to elapsed.
double longestGap(const std::function<void()>& work, const std::function<bool()>& done,
                  double& busiest, double& elapsed) {
    QElapsedTimer clock;
    QTimer ticker;
    ticker.setInterval(1);
    qint64 last = 0;
    qint64 longest = 0;
    qint64 lastWorked = 0;
    qint64 mostWorked = 0;
    qint64 finishedAt = -1;
    QEventLoop loop;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        const qint64 worked = threadNanoseconds();
        mostWorked = std::max(mostWorked, worked - lastWorked);
        lastWorked = worked;
        if (finishedAt < 0 && done()) {
            finishedAt = now;
        }
        if (finishedAt >= 0 && now - finishedAt > qint64(settleMilliseconds) * 1000000) {
            loop.quit();
        }
    });
    clock.start();
    ticker.start();
    QTimer::singleShot(0, [&] {
        last = clock.nsecsElapsed();
        lastWorked = threadNanoseconds();
        work();
    });
    loop.exec();
    busiest = static_cast<double>(mostWorked) / 1e6;
    elapsed = static_cast<double>(finishedAt) / 1e6;
    return static_cast<double>(longest) / 1e6;
}

void report(const char* name, double gap, double busiest, double elapsed, double baseline) {
    std::printf("%-28s longest stall %8.1f ms  (%5.1f x idle), of it at most %6.1f ms processor "
                "time   done after %8.1f ms\n",
                name, gap, gap / baseline, busiest, elapsed);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    workshop::Werkstatt window;
    window.resize(1024, 768);
    window.show();
    workshop::CipherPanel* panel = window.cipherPanel();
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();

    double elapsed = 0;
    double busiest = 0;
    const double idle = longestGap([] {}, [] { return true; }, busiest, elapsed);
    std::printf("%-28s longest gap   %8.1f ms\n", "idle (baseline)", idle);

    const auto run = [&](const char* name, bool letters, bool encrypting) {
        panel->lettersBox()->setChecked(letters);
        const auto finished = [panel] { return !panel->busy(); };
        const double gap = longestGap([&] { encrypting ? panel->encrypt() : panel->decrypt(); },
                                      finished, busiest, elapsed);
        report(name, gap, busiest, elapsed, idle);
    };
    panel->plaintextEdit()->setPlainText(prose());
    run("encrypt 1 MB of prose", false, true);
    panel->plaintextEdit()->setPlainText(QString());
    run("decrypt 1 MB of prose", false, false);
    panel->plaintextEdit()->setPlainText(prose());
    run("encrypt 1 MB letters only", true, true);
    panel->plaintextEdit()->setPlainText(QString());
    run("decrypt 1 MB letters only", true, false);
    return 0;
}
