#include "BreakRunner.h"

#include "LanguageModels.h"

#include <QMetaObject>

#include <algorithm>
#include <stdexcept>

namespace workshop {

namespace {

breaker::BreakRequest requestFor(const BreakOrder& order) {
    breaker::BreakRequest request;
    request.ciphertext = order.ciphertext;
    if (order.side) {
        request.sides = {*order.side};
    }
    request.direction = order.direction;
    request.crib = order.crib;
    request.top = order.top;
    // One core stays with the window.
    request.threads = std::max(1U, std::thread::hardware_concurrency() - 1);
    return request;
}

} // namespace

BreakRunner::BreakRunner(QObject* parent) : QObject(parent) {}

BreakRunner::~BreakRunner() {
    cancel();
    join();
}

bool BreakRunner::start(const BreakOrder& order) {
    if (running_) {
        return false;
    }
    join();
    interrupt_.store(false);
    searching_.store(false);
    running_ = true;
    worker_ = std::thread([this, order, generation = ++generation_] { search(order, generation); });
    return true;
}

void BreakRunner::cancel() {
    interrupt_.store(true);
    if (running_ && !searching_.load()) {
        ++generation_;
        running_ = false;
        breaker::BreakResult abandoned;
        abandoned.interrupted = true;
        emit finished(abandoned);
    }
}

void BreakRunner::join() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

const LanguageModels& BreakRunner::modelsFor(const std::string& language, bool withSpaces) {
    const std::string name = language + (withSpaces ? "-spaces" : "-letters");
    const auto found = models_.find(name);
    if (found != models_.end()) {
        return found->second;
    }
    return models_.emplace(name, LanguageModels::load(language, withSpaces)).first->second;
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

void BreakRunner::search(const BreakOrder& order, unsigned generation) {
    try {
        const LanguageModels& models =
            modelsFor(order.language, breaker::Breaker::hasWordSpaces(order.ciphertext));
        searching_.store(true);
        breaker::BreakRequest request = requestFor(order);
        request.model = models.model.get();
        request.judge = models.judge.get();
        request.interrupt = &interrupt_;
        request.onProgress = [this, generation](const breaker::Progress& progress) {
            deliver(generation, false, [this, progress] { emit progressed(progress); });
        };
        const breaker::BreakResult result = breaker::Breaker::run(request);
        deliver(generation, true, [this, result] { emit finished(result); });
    } catch (const std::exception& error) {
        const QString message = QString::fromStdString(error.what());
        deliver(generation, true, [this, message] { emit failed(message); });
    }
}

} // namespace workshop
