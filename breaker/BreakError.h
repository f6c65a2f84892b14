#pragma once
// The one fault the breaker reports: a ciphertext, side or crib it cannot search, or a language
// model or word list it cannot use. what() is one line, fit to show to a user as it is; kind()
// and length() tell the faults of a ciphertext's length and of the installed data apart, for a
// caller that words them in another language.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace breaker {

class BreakError : public std::runtime_error {
public:
    enum class Kind {
        Other,
        EmptyText,       // a ciphertext is empty
        NoSideFits,      // no grille side fits a ciphertext's length
        SideDoesNotFit,  // the sides given do not fit a ciphertext's length
        CribCannotStand, // no ciphertext holds every letter of the crib
        ModelUnusable,   // a language model or word list is damaged or unreadable
        ModelMissing,    // a language model is not installed
        ModelNotBuilt,   // in a build tree: a language model is not built yet
    };

    explicit BreakError(const std::string& message, Kind kind = Kind::Other, std::size_t length = 0)
        : std::runtime_error(message), kind_(kind), length_(length) {}

    Kind kind() const { return kind_; }
    // The length of the ciphertext at fault, for NoSideFits and SideDoesNotFit.
    std::size_t length() const { return length_; }

private:
    Kind kind_;
    std::size_t length_;
};

} // namespace breaker
