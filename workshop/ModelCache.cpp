#include "ModelCache.h"

#include "ModelDirectory.h"

namespace workshop {

namespace {

breaker::BreakModels loadInstalled(const std::string& language, bool withSpaces,
                                   const std::atomic<bool>* stop) {
    return breaker::BreakModels::load(breaker::ModelDirectory::find(), language, withSpaces, stop);
}

} // namespace

ModelCache::ModelCache(std::size_t capacity, Loader loader)
    : capacity_(capacity), loader_(loader ? std::move(loader) : Loader(loadInstalled)) {}

ModelCache::Models ModelCache::get(const std::string& language, bool withSpaces,
                                   const std::atomic<bool>& stop) {
    const std::string name = language + (withSpaces ? "-spaces" : "-letters");
    const std::lock_guard<std::mutex> lock(mutex_);
    for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
        if (kept->first == name) {
            kept_.splice(kept_.begin(), kept_, kept);
            return kept_.front().second;
        }
    }
    if (stop.load()) {
        return nullptr;
    }
    auto models =
        std::make_shared<const breaker::BreakModels>(loader_(language, withSpaces, &stop));
    if (stop.load()) {
        return nullptr;
    }
    kept_.emplace_front(name, models);
    while (kept_.size() > capacity_) {
        kept_.pop_back();
    }
    return models;
}

} // namespace workshop
