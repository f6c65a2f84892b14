#include "ModelCache.h"

#include "ModelDirectory.h"

#include <iterator>

namespace workshop {

namespace {

breaker::BreakModels loadInstalled(const std::string& language, bool withSpaces,
                                   const std::atomic<bool>* stop) {
    return breaker::BreakModels::load(breaker::ModelDirectory::find(), language, withSpaces, stop);
}

} // namespace

ModelCache::ModelCache(std::size_t capacity, Loader loader)
    : capacity_(capacity), loader_(loader ? std::move(loader) : Loader(loadInstalled)) {}

ModelCache::Models ModelCache::kept(const std::string& name) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
        if (kept->first == name) {
            kept_.splice(kept_.begin(), kept_, kept);
            return kept_.front().second;
        }
    }
    return nullptr;
}

ModelCache::Models ModelCache::get(const std::string& language, bool withSpaces,
                                   const std::atomic<bool>& stop) {
    const std::string name = language + (withSpaces ? "-spaces" : "-letters");
    if (Models models = kept(name)) {
        return models;
    }
    const std::lock_guard<std::mutex> loading(loadMutex_);
    if (Models models = kept(name)) {
        return models; // loaded by the worker this one waited for
    }
    if (stop.load()) {
        return nullptr;
    }
    auto models =
        std::make_shared<const breaker::BreakModels>(loader_(language, withSpaces, &stop));
    if (stop.load()) {
        return nullptr;
    }
    std::list<std::pair<std::string, Models>> forgotten;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        kept_.emplace_front(name, models);
        while (kept_.size() > capacity_) {
            forgotten.splice(forgotten.begin(), kept_, std::prev(kept_.end()));
        }
    }
    return models; // what was forgotten is freed here, outside the lock
}

} // namespace workshop
