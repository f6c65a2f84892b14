#include "BreakRunner.h"

#include "BreakError.h"
#include "ModelDirectory.h"

#include <QMetaObject>

#include <algorithm>
#include <stdexcept>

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
    // One core stays with the window.
    request.threads = std::max(1U, std::thread::hardware_concurrency() - 1);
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
        return tr("Die Sprachdaten fehlen oder sind beschädigt (%1). Eine neue Installation von "
                  "Morvalit stellt sie wieder her.")
            .arg(QString::fromStdString(error.what()));
    case breaker::BreakError::Kind::Other:
        break;
    }
    return QString::fromStdString(error.what());
}

BreakRunner::BreakRunner(QObject* parent) : QObject(parent) {}

BreakRunner::~BreakRunner() {
    flags_->interrupt.store(true);
    if (worker_.joinable()) {
        worker_.join();
    }
    for (std::thread& worker : abandoned_) {
        worker.join();
    }
}

bool BreakRunner::start(const BreakOrder& order) {
    if (running_) {
        return false;
    }
    if (worker_.joinable()) {
        // A worker whose run delivered is ending; one abandoned while loading may still load.
        if (flags_->searching.load()) {
            worker_.join();
        } else {
            abandoned_.push_back(std::move(worker_));
        }
    }
    flags_ = std::make_shared<RunFlags>();
    running_ = true;
    worker_ = std::thread([this, order, generation = ++generation_, flags = flags_] {
        search(order, generation, flags);
    });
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

const breaker::BreakModels& BreakRunner::modelsFor(const std::string& language, bool withSpaces) {
    const std::lock_guard<std::mutex> lock(modelsMutex_);
    const std::string name = language + (withSpaces ? "-spaces" : "-letters");
    const auto found = models_.find(name);
    if (found != models_.end()) {
        return found->second;
    }
    return models_
        .emplace(name,
                 breaker::BreakModels::load(breaker::ModelDirectory::find(), language, withSpaces))
        .first->second;
}

template <typename Deliver>
void BreakRunner::deliver(unsigned generation, bool last, Deliver deliver) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, last, deliver] {
            if (generation != generation_) {
                return;
            }
            if (last) {
                running_ = false;
            }
            deliver();
        },
        Qt::QueuedConnection);
}

void BreakRunner::search(const BreakOrder& order, unsigned generation,
                         std::shared_ptr<RunFlags> flags) {
    try {
        const breaker::BreakPlan plan = planFor(order); // refuses the texts before any load
        const breaker::BreakModels& models = modelsFor(order.language, plan.withWordSpaces());
        flags->searching.store(true);
        breaker::BreakRequest request = requestFor(order);
        request.model = models.model.get();
        request.judge = models.judge.get();
        request.spacedModel = models.spacedModel.get();
        request.wordPairs = models.wordPairs.get();
        request.interrupt = &flags->interrupt;
        request.onProgress = [this, generation](const breaker::Progress& progress) {
            deliver(generation, false, [this, progress] { emit progressed(progress); });
        };
        const breaker::BreakResult result = breaker::Breaker::run(plan, request);
        deliver(generation, true, [this, result] { emit finished(result); });
    } catch (const breaker::BreakError& error) {
        const QString message = describe(error);
        deliver(generation, true, [this, message] { emit failed(message); });
    } catch (const std::exception& error) {
        const QString message = QString::fromStdString(error.what());
        deliver(generation, true, [this, message] { emit failed(message); });
    }
}

} // namespace workshop
