#include "WordSet.h"

#include <absl/container/flat_hash_set.h>

namespace breaker {

struct WordSet::Table {
    absl::flat_hash_set<std::string> words;
};

WordSet::WordSet() : table_(std::make_unique<Table>()) {}
WordSet::~WordSet() = default;
WordSet::WordSet(WordSet&&) noexcept = default;
WordSet& WordSet::operator=(WordSet&&) noexcept = default;

void WordSet::insert(std::string word) {
    table_->words.insert(std::move(word));
}

bool WordSet::contains(std::string_view word) const {
    return table_->words.contains(absl::string_view(word.data(), word.size()));
}

} // namespace breaker
