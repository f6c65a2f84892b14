#include "BreakRunner.h"

#include "BreakError.h"
#include "BreakModels.h"
#include "LanguageGuess.h"
#include "ModelDirectory.h"

#include <QMetaObject>

#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace workshop {

namespace {

breaker::BreakPlan planFor(const BreakOrder& order) {
    breaker::BreakOptions asked;
    if (order.side) {
        asked.sides = {*order.side};
    }
    asked.direction = order.direction;
    asked.crib = order.crib;
    asked.backwards = order.backwards;
    return breaker::BreakPlan::inspect(order.ciphertexts, asked);
}

breaker::BreakRequest requestFor(const BreakOrder& order) {
    breaker::BreakRequest request;
    request.top = order.top;
    request.threads = BreakRunner::searchThreads(std::thread::hardware_concurrency());
    return request;
}

} // namespace

QString BreakRunner::describe(const breaker::BreakError& error) {
    const int length = static_cast<int>(error.length());
    switch (error.kind()) {
    case breaker::BreakError::Kind::EmptyText:
        return tr("Der Geheimtext ist leer.");
    case breaker::BreakError::Kind::NoSideFits:
        return tr("Keine Seite passt zu %n Zeichen: Die Länge muss ein Vielfaches von Seite × "
                  "Seite sein.",
                  nullptr, length);
    case breaker::BreakError::Kind::SideDoesNotFit:
        return tr("Die gewählte Seite passt nicht zu %n Zeichen: Die Länge muss ein Vielfaches "
                  "von Seite × Seite sein.",
                  nullptr, length);
    case breaker::BreakError::Kind::CribCannotStand:
        return tr("Das bekannte Wort kann nicht im Geheimtext stehen: Ihm fehlen Buchstaben des "
                  "Wortes.");
    case breaker::BreakError::Kind::ModelUnusable:
        return tr("Die Sprachdaten sind beschädigt oder nicht lesbar (%1). Eine neue Installation "
                  "von Morvalit stellt sie wieder her.")
            .arg(QString::fromStdString(error.what()));
    case breaker::BreakError::Kind::ModelMissing:
        return tr("Die Sprachdaten fehlen (%1). Eine neue Installation von Morvalit stellt sie "
                  "wieder her.")
            .arg(QString::fromStdString(error.what()));
    case breaker::BreakError::Kind::ModelNotBuilt:
        return tr("Die Sprachdaten werden noch gebaut (%1). In ein paar Minuten sind sie fertig; "
                  "dann bitte noch einmal „Knacken“.")
            .arg(QString::fromStdString(error.what()));
    case breaker::BreakError::Kind::Other:
        break;
    }
    return QString::fromStdString(error.what());
}

// The way from the workers to the runner, closed when the runner goes.
struct BreakRunner::Mailbox {
    std::mutex mutex;
    BreakRunner* runner = nullptr;

    // Calls deliver in the GUI thread, unless the runner is gone or the run has been abandoned
    // by then; last ends the run.
    template <typename Deliver> void post(unsigned generation, bool last, Deliver deliver) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (runner == nullptr) {
            return;
        }
        // Runs only while the runner lives: a QObject drops the calls posted to it when it goes.
        QMetaObject::invokeMethod(
            runner,
            [to = runner, generation, last, deliver] {
                if (generation != to->generation_) {
                    return;
                }
                if (last) {
                    to->running_ = false;
                }
                deliver(*to);
            },
            Qt::QueuedConnection);
    }
};

unsigned BreakRunner::searchThreads(unsigned cores) {
    return cores > 1 ? cores - 1 : 1;
}

BreakRunner::BreakRunner(QObject* parent) : BreakRunner(std::make_shared<ModelCache>(), parent) {}

BreakRunner::BreakRunner(std::shared_ptr<ModelCache> cache, QObject* parent)
    : QObject(parent), cache_(std::move(cache)), mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->runner = this;
}

BreakRunner::~BreakRunner() {
    flags_->interrupt.store(true);
    {
        const std::lock_guard<std::mutex> lock(mailbox_->mutex);
        mailbox_->runner = nullptr;
    }
    // Freeing a word list takes tens of milliseconds: not in the GUI thread, unless no thread
    // can be started.
    try {
        std::thread([cache = std::move(cache_)]() mutable { cache.reset(); }).detach();
    } catch (const std::system_error&) {
        // the cache went with the closure that no thread took
    }
}

bool BreakRunner::start(const BreakOrder& order) {
    if (running_) {
        return false;
    }
    flags_ = std::make_shared<RunFlags>();
    running_ = true;
    std::thread(search, order, ++generation_, flags_, cache_, mailbox_).detach();
    return true;
}

void BreakRunner::cancel() {
    flags_->interrupt.store(true);
    if (running_ && !flags_->searching.load()) {
        ++generation_;
        running_ = false;
        breaker::BreakResult abandoned;
        abandoned.interrupted = true;
        emit finished(abandoned);
    }
}

void BreakRunner::search(const BreakOrder& order, unsigned generation,
                         const std::shared_ptr<RunFlags>& flags,
                         const std::shared_ptr<ModelCache>& cache,
                         const std::shared_ptr<Mailbox>& mailbox) {
    try {
        const breaker::BreakPlan plan = planFor(order); // refuses the texts before any load
        std::string language = order.language;
        if (language == breaker::BreakModels::kAuto) {
            language = breaker::LanguageGuess::choose(breaker::ModelDirectory::find(), plan,
                                                      &flags->interrupt);
            const QString code = QString::fromStdString(language);
            mailbox->post(generation, false,
                          [code](BreakRunner& runner) { emit runner.languageChosen(code); });
        }
        const ModelCache::Models models =
            cache->get(language, plan.withWordSpaces(), flags->interrupt);
        if (!models) {
            breaker::BreakResult stopped;
            stopped.interrupted = true;
            mailbox->post(generation, true,
                          [stopped](BreakRunner& runner) { emit runner.finished(stopped); });
            return;
        }
        flags->searching.store(true);
        breaker::BreakRequest request = requestFor(order);
        request.model = models->model.get();
        request.judge = models->judge.get();
        request.spacedModel = models->spacedModel.get();
        request.wordPairs = models->wordPairs.get();
        request.settings = breaker::JudgeSettings::of(models->language);
        request.interrupt = &flags->interrupt;
        request.onProgress = [&mailbox, generation](const breaker::Progress& progress) {
            mailbox->post(generation, false,
                          [progress](BreakRunner& runner) { emit runner.progressed(progress); });
        };
        const breaker::BreakResult result = breaker::Breaker::run(plan, request);
        mailbox->post(generation, true,
                      [result](BreakRunner& runner) { emit runner.finished(result); });
    } catch (const breaker::BreakError& error) {
        mailbox->post(generation, true,
                      [error](BreakRunner& runner) { emit runner.failed(describe(error)); });
    } catch (const std::exception& error) {
        const std::string message = error.what();
        mailbox->post(generation, true, [message](BreakRunner& runner) {
            emit runner.failed(QString::fromStdString(message));
        });
    }
}

} // namespace workshop
