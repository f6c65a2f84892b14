// What one break asks for, checked and decided once, before any model is loaded: the texts and
// how errors name them, whether they were written with word spaces (the kind of model that
// reads them), the crib in the form the texts were written, the sides that fit every text, the
// layouts the search tries and the models judging reads besides the language model.
#pragma once

#include "Direction.h"
#include "GrilleLayout.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace breaker {

// What the caller asks besides the texts.
struct BreakOptions {
    // How errors name each text (a file name, say); empty: "text 1", "text 2", ..., and a
    // single text goes unnamed.
    std::vector<std::string> names;
    std::vector<int> sides; // empty: every side whose square divides each text's length
    std::optional<cipher::Direction> direction; // empty: both directions
    std::u32string crib;                        // as typed; optional
    bool backwards = false; // also try the plaintext written backwards before encryption
};

// One way the search reads the texts: a side, a turning direction, for odd sides the centre
// open or closed, and whether the plaintext was written backwards.
struct SearchLayout {
    int side = 0;
    cipher::Direction direction = cipher::Direction::Clockwise;
    bool centreOpen = true;
    bool backwards = false;
    // The layouts that read a grille alike but for the direction (the same side, centre and
    // backwards) share this number: one key names one grille in each of them.
    std::size_t shape = 0;

    bool clockwise() const { return direction == cipher::Direction::Clockwise; }
};

// Whether key a, in a layout of shape shapeA, and key b, in one of shapeB, name one grille in
// some quarter turn and either direction.
bool sameGrille(std::size_t shapeA, const Key& a, std::size_t shapeB, const Key& b);

class BreakPlan {
public:
    // Throws BreakError with one line naming the text for no text, an empty text, one that no
    // side fits, texts that share no side, or a crib that no text holds the letters of.
    static BreakPlan inspect(std::vector<std::u32string> ciphertexts, const BreakOptions& options);

    // Every side whose square divides the length.
    static std::vector<int> fittingSides(std::size_t length);
    // The texts laid one after another, as the search reads them.
    static std::u32string joined(const std::vector<std::u32string>& texts);

    const std::vector<std::u32string>& ciphertexts() const { return ciphertexts_; }
    const std::u32string& joined() const { return joined_; }
    // Whether the texts were written with word spaces (they hold characters besides letters):
    // then models with word spaces read them, else letters-only models.
    bool withWordSpaces() const { return withWordSpaces_; }
    // The crib as the texts were written: folded to letters as encrypt --letters folds a text,
    // or as typed when they kept their word spaces.
    const std::u32string& crib() const { return crib_; }
    const std::vector<int>& sides() const { return sides_; }
    std::optional<cipher::Direction> direction() const { return direction_; }
    // In search order: by side, direction, centre open before closed, forwards before backwards.
    const std::vector<SearchLayout>& layouts() const { return layouts_; }

    // Letters only, judging reads the decryptions with the language's model with word spaces
    // (see MessageJudge), and a single text also by its word pairs: texts broken together may
    // be pieces of one message cut anywhere, which the word pairs were not fitted for.
    bool judgesWithSpacedModel() const { return !withWordSpaces_; }
    bool judgesWithWordPairs() const { return !withWordSpaces_ && ciphertexts_.size() == 1; }

private:
    BreakPlan() = default;
    void checkCrib() const;

    std::vector<std::u32string> ciphertexts_;
    std::u32string joined_;
    bool withWordSpaces_ = false;
    std::u32string crib_;
    std::vector<int> sides_;
    std::optional<cipher::Direction> direction_;
    std::vector<SearchLayout> layouts_;
};

} // namespace breaker
