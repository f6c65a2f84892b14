#pragma once
// The language models of the last few kinds asked for, shared by the break workers: loaded by
// the worker that asks, kept while there is room, the least recently used forgotten first (on
// the worker that loads, so the window never waits for a word list to be freed). A kind that is
// kept is handed out at once, also while another kind loads. A load ended by its stop flag is
// not kept: its word list may be cut short.

#include "BreakModels.h"

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace workshop {

class ModelCache {
public:
    using Models = std::shared_ptr<const breaker::BreakModels>;
    using Loader = std::function<breaker::BreakModels(const std::string& language, bool withSpaces,
                                                      const std::atomic<bool>* stop)>;

    // By default, from the installed models (breaker::ModelDirectory).
    explicit ModelCache(std::size_t capacity = 2, Loader loader = {});

    // The models of the language and kind; null when stop was set before or during the load.
    // Throws what the loader throws (breaker::BreakError). One load runs at a time.
    Models get(const std::string& language, bool withSpaces, const std::atomic<bool>& stop);

private:
    // The kept models of the kind, now the most recently used; null when not kept.
    Models kept(const std::string& name);

    std::size_t capacity_;
    Loader loader_;
    std::mutex loadMutex_;                           // held through a load
    std::mutex mutex_;                               // held while kept_ is read or changed
    std::list<std::pair<std::string, Models>> kept_; // the most recently used first
};

} // namespace workshop
