#include "BreakModels.h"

#include "BreakError.h"
#include "ModelDirectory.h"

#include <new>
#include <stdexcept>
#include <system_error>

namespace breaker {

std::unique_ptr<RotationJudge> BreakModels::loadJudge(const std::filesystem::path& wordList) {
    std::error_code error;
    const auto status = std::filesystem::status(wordList, error);
    if (error) {
        throw BreakError("cannot open the word list " + wordList.string() + ": " + error.message());
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw BreakError("the word list " + wordList.string() + " is not a regular file");
    }
    try {
        return std::make_unique<RotationJudge>(wordList);
    } catch (const std::runtime_error& failure) {
        throw BreakError(failure.what());
    } catch (const std::bad_alloc&) {
        throw BreakError("not enough memory to read the word list " + wordList.string());
    }
}

BreakModels BreakModels::load(const std::filesystem::path& directory, const std::string& language,
                              bool withSpaces) {
    if (language != "de" && language != "en") {
        throw BreakError("unknown language '" + language + "' (known: de, en)");
    }
    BreakModels models;
    models.model = std::make_unique<LanguageModel>(
        ModelDirectory::model(directory, language, withSpaces), withSpaces);
    // The word lists are recommended, not required: without one the turns are told apart by
    // the model alone. One that is installed but cannot be read is an error.
    const auto words = RotationJudge::wordListFor(language);
    std::error_code error;
    if (std::filesystem::exists(words, error)) {
        models.judge = loadJudge(words);
    }
    return models;
}

} // namespace breaker
