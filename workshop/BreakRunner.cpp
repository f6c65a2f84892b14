#include "BreakRunner.h"

#include "ModelDirectory.h"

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
    running_ = true;
    worker_ = std::thread([this, order] { search(order); });
    return true;
}

void BreakRunner::cancel() {
    interrupt_.store(true);
}

void BreakRunner::join() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

const breaker::BreakModels& BreakRunner::modelsFor(const std::string& language, bool withSpaces) {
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

void BreakRunner::search(const BreakOrder& order) {
    auto done = [this](auto deliver) {
        QMetaObject::invokeMethod(
            this,
            [this, deliver] {
                running_ = false;
                deliver();
            },
            Qt::QueuedConnection);
    };
    try {
        const breaker::BreakModels& models =
            modelsFor(order.language, breaker::Breaker::hasWordSpaces(order.ciphertext));
        breaker::BreakRequest request = requestFor(order);
        request.model = models.model.get();
        request.judge = models.judge.get();
        request.interrupt = &interrupt_;
        request.onProgress = [this](const breaker::Progress& progress) {
            QMetaObject::invokeMethod(
                this, [this, progress] { emit progressed(progress); }, Qt::QueuedConnection);
        };
        const breaker::BreakResult result = breaker::Breaker::run(request);
        done([this, result] { emit finished(result); });
    } catch (const std::exception& error) {
        const QString message = QString::fromStdString(error.what());
        done([this, message] { emit failed(message); });
    }
}

} // namespace workshop
