// Start-up to the first painted frame, Morvalit's main window against a bare Qt window of the
// same client size with one painted grid, and against that bare window with one bold label, the
// least that any window drawing text pays for fonts. Each start is a fresh process: the program
// runs itself again per start and reads back the time and the peak memory of that child.

#include "Application.h"
#include "BareWindow.h"
#include "PaintWatch.h"
#include "Telvarin.h"
#include "ZufallsGenerator.h"
#include "Zustand.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int StandardLaeufe = 15;
constexpr int Zeitlimit = 20000; // ms a child waits for its first frame

std::int64_t JetztNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Child: builds one window, shows it and prints the microseconds from the parent's stamp to the
// moment all of the window's views have been painted and flushed.
// Which window a child shows.
enum class Art { Bare, Text, Morvalit };

int Kind(int argc, char** argv, Art art, std::int64_t stempelNs) {
    const bool morvalit = art == Art::Morvalit;
    if (morvalit) {
        tk::Application::PrepareFonts();
    }
    QApplication application(argc, argv);
    grille::TZustand zustand;
    grille::TZufallsGenerator zufall;
    std::unique_ptr<QWidget> fenster;
    std::vector<QWidget*> ansichten;
    if (morvalit) {
        tk::Application::Initialize();
        auto telvarin = std::make_unique<TTelvarin>(zustand, zufall);
        ansichten = {telvarin->BriefAusgabe, telvarin->Ausgabe};
        fenster = std::move(telvarin);
    } else {
        auto bare = std::make_unique<BareWindow>();
        ansichten = {bare->Grid};
        if (art == Art::Text) {
            auto* label = new QLabel(QStringLiteral("Dein Text"), bare.get());
            QFont font(QStringLiteral("Sans Serif"));
            font.setPixelSize(16);
            font.setBold(true);
            label->setFont(font);
            label->setGeometry(88, 16, 77, 20);
        }
        fenster = std::move(bare);
    }

    PaintWatch watch(ansichten);
    watch.WhenAllPainted([&] {
        std::printf("%lld\n", static_cast<long long>((JetztNs() - stempelNs) / 1000));
        std::fflush(stdout);
        application.exit(0);
    });
    QTimer::singleShot(Zeitlimit, &application, [&] {
        std::fprintf(stderr, "StartupBench: no first frame within %d ms\n", Zeitlimit);
        application.exit(2);
    });

    if (morvalit) {
        static_cast<TTelvarin*>(fenster.get())->Show();
    } else {
        fenster->show();
    }
    return application.exec();
}

struct Lauf {
    long long Mikrosekunden = 0;
    long SpitzeKb = 0; // ru_maxrss
};

// Parent: stamps the clock, forks, runs this program as the child and collects its figures.
std::optional<Lauf> Starte(const char* programm, const char* art) {
    int rohr[2];
    if (pipe2(rohr, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        return std::nullopt;
    }
    const std::int64_t stempel = JetztNs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        close(rohr[0]);
        close(rohr[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        char stempelText[32];
        std::snprintf(stempelText, sizeof stempelText, "%lld", static_cast<long long>(stempel));
        dup2(rohr[1], STDOUT_FILENO);
        char* argumente[] = {const_cast<char*>(programm), const_cast<char*>(art), stempelText,
                             nullptr};
        execv("/proc/self/exe", argumente);
        _exit(127);
    }
    close(rohr[1]);
    std::string ausgabe;
    char puffer[256];
    for (;;) {
        const ssize_t n = read(rohr[0], puffer, sizeof puffer);
        if (n > 0) {
            ausgabe.append(puffer, std::size_t(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(rohr[0]);

    int status = 0;
    rusage nutzung{};
    while (wait4(pid, &status, 0, &nutzung) < 0) {
        if (errno != EINTR) {
            std::perror("wait4");
            return std::nullopt;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "StartupBench: child \"%s\" failed (status %d)\n", art, status);
        return std::nullopt;
    }
    Lauf lauf;
    char* ende = nullptr;
    lauf.Mikrosekunden = std::strtoll(ausgabe.c_str(), &ende, 10);
    if (ende == ausgabe.c_str() || lauf.Mikrosekunden <= 0) {
        std::fprintf(stderr, "StartupBench: child \"%s\" printed no time\n", art);
        return std::nullopt;
    }
    lauf.SpitzeKb = nutzung.ru_maxrss;
    return lauf;
}

template <class T> double Median(std::vector<T> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 != 0 ? double(werte[mitte])
                                 : (double(werte[mitte - 1]) + double(werte[mitte])) / 2.0;
}

struct Reihe {
    const char* Art;
    std::vector<long long> Zeiten;
    std::vector<long> Spitzen;
};

int Eltern(const char* programm, int laeufe) {
    Reihe bare{"bare", {}, {}};
    Reihe text{"text", {}, {}};
    Reihe morvalit{"morvalit", {}, {}};
    // One start of each first, not counted: it loads the libraries and fonts into the page cache.
    for (int i = -1; i < laeufe; ++i) {
        for (Reihe* reihe : {&bare, &text, &morvalit}) {
            const std::optional<Lauf> lauf = Starte(programm, reihe->Art);
            if (!lauf) {
                return 1;
            }
            if (i >= 0) {
                reihe->Zeiten.push_back(lauf->Mikrosekunden);
                reihe->Spitzen.push_back(lauf->SpitzeKb);
            }
        }
    }

    rusage selbst{};
    getrusage(RUSAGE_SELF, &selbst);
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    std::printf("Start-up to first painted frame, %d starts of each, alternating; platform %s\n",
                laeufe, plattform != nullptr && *plattform != '\0' ? plattform : "(default)");
    std::printf("%-10s %12s %10s %10s %16s\n", "window", "median ms", "min ms", "max ms",
                "peak RSS MiB");
    for (const Reihe* reihe : {&bare, &text, &morvalit}) {
        const auto [kleinste, groesste] =
            std::minmax_element(reihe->Zeiten.begin(), reihe->Zeiten.end());
        std::printf("%-10s %12.2f %10.2f %10.2f %16.1f\n", reihe->Art, Median(reihe->Zeiten) / 1e3,
                    double(*kleinste) / 1e3, double(*groesste) / 1e3,
                    Median(reihe->Spitzen) / 1024.0);
    }
    for (const Reihe* basis : {&bare, &text}) {
        const std::string zeile = std::string("ratio to ") + basis->Art;
        std::printf("%-16s %6.2f %10s %10s %16.2f\n", zeile.c_str(),
                    Median(morvalit.Zeiten) / Median(basis->Zeiten), "", "",
                    Median(morvalit.Spitzen) / Median(basis->Spitzen));
    }
    // A child's ru_maxrss is never below the parent's at the fork.
    std::printf("(peak RSS is the median of the children's ru_maxrss; this parent's own peak is "
                "%.1f MiB)\n",
                double(selbst.ru_maxrss) / 1024.0);
    return 0;
}

} // namespace

// StartupBench [starts]       parent: alternates the three windows, prints medians and ratios
// StartupBench bare|text|morvalit <monotonic ns>   child, started by the parent
int main(int argc, char** argv) {
    if (argc == 3) {
        const std::string art = argv[1];
        const std::int64_t stempel = std::strtoll(argv[2], nullptr, 10);
        if (art == "bare") {
            return Kind(argc, argv, Art::Bare, stempel);
        }
        if (art == "text") {
            return Kind(argc, argv, Art::Text, stempel);
        }
        if (art == "morvalit") {
            return Kind(argc, argv, Art::Morvalit, stempel);
        }
    }
    int laeufe = StandardLaeufe;
    if (argc == 2) {
        laeufe = std::atoi(argv[1]);
    }
    if (argc > 2 || laeufe < 1) {
        std::fprintf(stderr, "usage: %s [starts of each window, default %d]\n", argv[0],
                     StandardLaeufe);
        return 2;
    }
    return Eltern(argv[0], laeufe);
}
