// Judges decryptions as messages. A message starts at a word start and ends in a whole word,
// never in white space, followed by nothing or by padding (random capitals or one character
// repeated); typed with capitals and small letters, it starts with a capital; with word spaces
// the model reads it after and before a word space, and every word it holds counts as word
// evidence (see RotationJudge); letters only, its start costs bits as the letter before it is
// foreseeable from its first letters, as it is inside a word; or, given a model with word
// spaces, it is read with the word spaces placed where they cost least (see WordSpacing),
// starting as a sentence and ending before a word space. A random cut of a text stays possible
// at a price more than its reading with words cut at both ends: kCutBits, less when the text
// shows case and so where a message starts, and letters only the prices of its JudgeSettings.
// The cheaper reading is the decryption's cost. Letters only, with the language's word pairs,
// a decryption is also read as words that follow each other (see WordPairSplit), as a message
// or, at a price, as a cut: what Ranking weighs among the decryptions of one grille.
#pragma once

#include "JudgeSettings.h"
#include "LanguageModel.h"
#include "RotationJudge.h"
#include "WordPairModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace breaker {

class MessageJudge {
public:
    // What saying that a decryption is a random cut of a text costs.
    static constexpr double kCutBits = 24.0;
    // What saying that a text ends in padding costs, besides naming its length: with word
    // spaces as one of the text's lengths, and a rare word ending the text must not pass for
    // padding.
    static constexpr double kPaddingHypothesisBits = 20.0;
    // What a message typed with capitals and small letters that starts with a small letter
    // costs: -log2 of the share of such sentence starts in the held-out text of the eight
    // languages (577 of 10,650).
    static constexpr double kSmallStartBits = 4.2;

    // words may be null: the model alone judges; settings are those of the model's language.
    MessageJudge(const LanguageModel& model, const RotationJudge* words,
                 const JudgeSettings& settings = {});
    // Letters only, read with spacedModel, a model of the language with word spaces; pairs,
    // when given, are the language's word pairs. A model of the wrong kind is a
    // std::logic_error.
    MessageJudge(const LanguageModel& model, const LanguageModel& spacedModel,
                 const RotationJudge* words, const JudgeSettings& settings = {},
                 const WordPairModel* pairs = nullptr);

    // The cost in bits of a decryption, one character per cell: the cheaper of a message and
    // a cut.
    double bits(const std::u32string& decryption) const;
    // The same with where the cheaper reading's text ends: the characters before its padding
    // (all of them without padding). Letters only, listed words that the reading leaves at the
    // padding's start count as text (see RotationJudge::wordsFrom); the bits stay the reading's.
    struct Reading {
        double bits = 0;
        std::size_t messageLength = 0;
    };
    Reading read(const std::u32string& decryption) const;
    // The word-pair bits of a decryption letters only; 0 without word pairs.
    double wordPairBits(const std::u32string& decryption) const;

private:
    // How decryptions are read: with word spaces, letters only, or letters only with the word
    // spaces placed.
    enum class Mode { WordSpaces, Letters, LettersSpaced };

    // What the start of a message costs by its first character (white space: infinite).
    static double startBits(const std::u32string& decryption);
    // The cheaper of a message and a cut, with word spaces or letters only.
    Reading bitsAsTyped(const std::u32string& decryption,
                        const std::vector<std::uint8_t>& symbols) const;
    // The same letters only, read with the word spaces placed.
    Reading bitsSpaced(const std::vector<std::uint8_t>& symbols) const;
    Reading messageBits(const std::u32string& decryption,
                        const std::vector<std::uint8_t>& symbols) const;
    static Reading cheaper(const Reading& one, const Reading& other);
    // A cut: its price, its words' penalty and its symbols' costs, the cheapest with padding.
    Reading cutBits(const std::vector<std::uint8_t>& symbols, const std::vector<double>& costs,
                    double price) const;
    // RotationJudge::messagePenalties, or none without a word list.
    std::vector<double> messageWordBits(const std::vector<std::uint8_t>& symbols) const;
    // The cheapest split of text costs (per symbol, in bits) and a padding tail; textEnd(i)
    // adds what ending the text before symbol i costs.
    template <typename EndCost>
    Reading withPadding(const std::vector<std::uint8_t>& symbols, const std::vector<double>& costs,
                        EndCost textEnd) const;
    double paddingBits(std::size_t tail, std::size_t length) const;
    double spaceAfterBits(const std::vector<std::uint8_t>& symbols, std::size_t end) const;
    // Letters only: log2 of the letters less the entropy of the letter before the text, as the
    // model tells it from the text's first letters; its weight in the settings is charged.
    double wordStartBits(const std::vector<std::uint8_t>& symbols) const;

    static std::vector<double> steps(const std::vector<double>& prefixes);

    const LanguageModel& model_;
    const LanguageModel* spaced_ = nullptr;
    const RotationJudge* words_;
    const WordPairModel* pairs_ = nullptr;
    Mode mode_;
    JudgeSettings settings_;
};

} // namespace breaker
