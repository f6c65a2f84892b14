// Fuzz target for the window's engine: arbitrary grilles, sizes, texts and scripted random draws
// through DreheSchablone, Codiere and ErzeugeZufallsSchablone. A normal return must give the
// result worked out from coordinates; the only errors allowed are the engine's ERangeError and
// EIntOverflow, where its contract leaves room for them. Anything else aborts.

#include "Codierung.h"
#include "EIntOverflow.h"
#include "ERangeError.h"
#include "GrilleProperties.h"
#include "Require.h"
#include "ScriptedRandom.h"
#include "ZufallsSchablone.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <string_view>

namespace fuzz {

namespace {

constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

// Sizes and lengths where the engine's checks sit, and far beyond.
constexpr std::array<std::int32_t, 14> EdgeValues = {
    Lowest, -401, -21, -1, 0, 1, 20, 21, 255, 256, 400, 401, Highest - 1, Highest,
};

// What one run of the engine ended with.
enum class Outcome { Returned, RangeError, Overflow };

Outcome Run(const std::function<void()>& call) {
    try {
        call();
        return Outcome::Returned;
    } catch (const grille::ERangeError&) {
        return Outcome::RangeError;
    } catch (const grille::EIntOverflow&) {
        return Outcome::Overflow;
    }
}

grille::TSchablone TakeGrille(FuzzedDataProvider& input) {
    grille::TSchablone grille;
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        grille.Fuelle(1);
        break;
    case 1:
        grille.Fuelle(0);
        break;
    case 2:
        grille.Fuelle(input.ConsumeIntegral<std::uint8_t>());
        break;
    default: {
        const auto bytes = input.ConsumeBytes<std::uint8_t>(sizeof grille.Zellen);
        std::copy(bytes.begin(), bytes.end(), &grille.Zellen[0][0]);
    }
    }
    const int edits = input.ConsumeIntegralInRange(0, 48);
    for (int edit = 0; edit < edits; ++edit) {
        const auto column = input.ConsumeIntegralInRange<std::int32_t>(1, grille::Seite);
        const auto row = input.ConsumeIntegralInRange<std::int32_t>(1, grille::Seite);
        grille(column, row) = input.ConsumeBool() ? 0 : input.ConsumeIntegral<std::uint8_t>();
    }
    return grille;
}

// Mostly values around the range up to limit, sometimes an edge value or any int32 at all.
std::int32_t TakeNumber(FuzzedDataProvider& input, std::int32_t limit) {
    switch (input.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
        return EdgeValues[input.ConsumeIntegralInRange<std::size_t>(0, EdgeValues.size() - 1)];
    case 1:
        return input.ConsumeIntegral<std::int32_t>();
    default:
        return input.ConsumeIntegralInRange<std::int32_t>(-1, limit + 1);
    }
}

grille::TBrief TakeBrief(FuzzedDataProvider& input) {
    grille::TBrief brief;
    brief.Fuelle(input.ConsumeBool() ? static_cast<std::uint8_t>('*')
                                     : input.ConsumeIntegral<std::uint8_t>());
    return brief;
}

void FuzzTurn(const grille::TSchablone& quelle, std::int32_t n, bool inPlace) {
    grille::TSchablone ziel = quelle;
    if (!inPlace) {
        ziel.Fuelle(0x5A);
    }
    const grille::TSchablone before = ziel;
    const Outcome outcome = Run([&] { grille::DreheSchablone(ziel, inPlace ? ziel : quelle, n); });
    Require((outcome == Outcome::Returned) == (n <= grille::Seite),
            "a turn fails exactly when the square is larger than 20");
    if (outcome == Outcome::Returned) {
        CheckTurn(before, quelle, n, ziel);
    }
}

// Encodes text through grille of side n and checks the letter matrix against the coordinates.
void FuzzEncode(const std::string& text, std::uint8_t n, const grille::TSchablone& grille,
                grille::TBrief brief) {
    const grille::TSchablone grilleBefore = grille;
    const grille::TBrief briefBefore = brief;
    const Outcome outcome = Run([&] { grille::Codiere(text, n, grille, brief); });
    Require(grille == grilleBefore, "Codiere leaves the caller's grille unchanged");
    if (text.size() > 255) {
        Require(outcome == Outcome::RangeError, "a text over 255 characters is a range error");
        return;
    }
    if (n > grille::Seite) {
        Require(outcome != Outcome::Returned, "a side over 20 is an error");
        return;
    }
    // The position counter steps once per hole until the text is used up, then at most once a
    // row in each pass; it can only overflow past 255 steps.
    const std::size_t visits = 4 * static_cast<std::size_t>(HolesInSquare(grille, n));
    if (std::min(visits, text.size() + 4u * n) <= 255) {
        Require(outcome == Outcome::Returned, "an encoding that cannot overflow returns");
    }
    if (outcome == Outcome::Returned) {
        Require(brief == ExpectedEncoding(briefBefore, text, n, grille),
                "the encoding writes each character under its hole in its pass");
    }
}

void FuzzRandomGrille(std::int32_t laenge, ScriptedRandom& random, std::string text,
                      const grille::TBrief& brief) {
    grille::TSchablone grille;
    grille.Fuelle(0x33);
    const grille::TSchablone grilleBefore = grille;
    std::int32_t groesse = -7;
    const Outcome outcome =
        Run([&] { grille::ErzeugeZufallsSchablone(grille, groesse, laenge, random); });
    if (laenge < 0 || laenge > 400) {
        Require(outcome == Outcome::RangeError, "a length outside 0 to 400 is a range error");
        Require(grille == grilleBefore && groesse == -7,
                "a length outside 0 to 400 changes nothing");
        return;
    }
    Require(outcome != Outcome::Overflow, "a random grille never overflows");
    Require((outcome == Outcome::RangeError) == random.GaveOutOfRange(),
            "a random grille fails exactly when a draw was out of range");
    if (outcome != Outcome::Returned) {
        return;
    }
    CheckRandomGrille(grille, groesse, laenge);
    // The window then encodes a text of that length through it.
    text.resize(static_cast<std::size_t>(laenge), 'Q');
    FuzzEncode(text, static_cast<std::uint8_t>(groesse), grille, brief);
}

} // namespace

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const grille::TSchablone grille = fuzz::TakeGrille(input);
    const std::int32_t side = fuzz::TakeNumber(input, grille::Seite);
    const std::int32_t laenge = fuzz::TakeNumber(input, 400);
    const bool inPlace = input.ConsumeBool();
    const grille::TBrief brief = fuzz::TakeBrief(input);
    const std::string text = input.ConsumeRandomLengthString(300);
    const std::uint64_t seed =
        std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::ScriptedRandom random(input.ConsumeRemainingBytes<std::uint8_t>(), seed);

    fuzz::FuzzTurn(grille, side, inPlace);
    fuzz::FuzzEncode(text, static_cast<std::uint8_t>(side), grille, brief);
    fuzz::FuzzRandomGrille(laenge, random, text, brief);
    return 0;
}
