// The words of a word list, spelled as the judge spells them, looked up by any view of a text
// without copying it. One flat hash table: reading a list of some 350,000 words allocates
// little.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace breaker {

class WordSet {
public:
    WordSet();
    ~WordSet();
    WordSet(WordSet&&) noexcept;
    WordSet& operator=(WordSet&&) noexcept;

    void insert(std::string word);
    bool contains(std::string_view word) const;

private:
    struct Table;
    std::unique_ptr<Table> table_;
};

} // namespace breaker
