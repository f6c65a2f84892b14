// Judges decryptions as messages. A message starts at a word start and ends in a whole word,
// never in white space, followed by nothing or by padding (random capitals or one character
// repeated); typed with capitals and small letters, it starts with a capital; with word spaces
// the model reads it after and before a word space, and every word it holds counts as word
// evidence (see RotationJudge); letters only, its start costs bits as the letter before it is
// foreseeable from its first letters, as it is inside a word; or, given a model with word
// spaces, it is read with the word spaces placed where they cost least (see WordSpacing),
// starting as a sentence and ending before a word space. A random cut of a text stays possible
// at a price more than its reading with words cut at both ends: kCutBits, kCasedCutBits when
// the text shows case and so where a message starts, kLettersCutBits letters only,
// kSpacingCutBits read with word spaces. The cheaper reading is the decryption's cost. Letters
// only, with the language's word pairs, a decryption is also read as words that follow each
// other (see WordPairSplit), as a message or, for kWordPairCutBits more, as a cut: what
// Ranking weighs among the decryptions of one grille.
#pragma once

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
    // The same for a text with capitals and small letters: the least price at which the
    // quarter turns of such messages are told apart as well as at kCutBits, fitted with
    // BreakBench --turns on held-out cuts and messages of the eight languages.
    static constexpr double kCasedCutBits = 12.0;
    // What saying that a text ends in padding costs, besides naming its length: with word
    // spaces as one of the text's lengths, and a rare word ending the text must not pass for
    // padding.
    static constexpr double kPaddingHypothesisBits = 20.0;
    // The same letters only, where a short padding is all that tells a message's end: its
    // length is named in 2 log2(length) + 1 bits, a code that favours short padding, as a
    // message of whole words leaves less than its next word. Fitted with BreakBench --turns
    // --turns-from 100 and 2000 on held-out cuts and messages of the eight languages, checked
    // on the cases from 0 and 1000.
    static constexpr double kLettersPaddingHypothesisBits = 16.0;
    // What a cut of a text letters only costs, and the weight of a message's start in it (see
    // wordStartBits): fitted together with kLettersPaddingHypothesisBits, no lower share of cuts
    // told right in any of those groups of cases.
    static constexpr double kLettersCutBits = 4.0;
    static constexpr double kWordStartWeight = 0.5;
    // Letters only read with word spaces: the price of a cut and of saying that the text ends
    // in padding (besides its length, as above), fitted the same way.
    static constexpr double kSpacingCutBits = 2.0;
    static constexpr double kSpacingPaddingHypothesisBits = 12.0;
    // What a message typed with capitals and small letters that starts with a small letter
    // costs: -log2 of the share of such sentence starts in the held-out text of the eight
    // languages (577 of 10,650).
    static constexpr double kSmallStartBits = 4.2;
    // What saying that a text is a cut costs in its reading as words, fitted with
    // Ranking::kWordPairWeight.
    static constexpr double kWordPairCutBits = 2.0;

    // words may be null: the model alone judges. casedCutBits is kCasedCutBits but when it is
    // being fitted.
    MessageJudge(const LanguageModel& model, const RotationJudge* words,
                 double casedCutBits = kCasedCutBits);
    // Letters only, read with spacedModel, a model of the language with word spaces;
    // spacingCutBits is kSpacingCutBits but when it is being fitted; pairs, when given, are the
    // language's word pairs. A model of the wrong kind is a std::logic_error.
    MessageJudge(const LanguageModel& model, const LanguageModel& spacedModel,
                 const RotationJudge* words, double spacingCutBits = kSpacingCutBits,
                 const WordPairModel* pairs = nullptr);

    // The cost in bits of a decryption, one character per cell: the cheaper of a message and
    // a cut.
    double bits(const std::u32string& decryption) const;
    // The same with where the cheaper reading's text ends: the characters before its padding
    // (all of them without padding).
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
    // model tells it from the text's first letters; kWordStartWeight of it is charged.
    double wordStartBits(const std::vector<std::uint8_t>& symbols) const;

    static std::vector<double> steps(const std::vector<double>& prefixes);

    const LanguageModel& model_;
    const LanguageModel* spaced_ = nullptr;
    const RotationJudge* words_;
    const WordPairModel* pairs_ = nullptr;
    Mode mode_;
    double casedCutPrice_;
    double spacingCutPrice_ = kSpacingCutBits;
};

} // namespace breaker
