// A language model that is not there is told from one that is damaged: missing where Morvalit
// is installed, not built yet in a build tree (as right after scripts/run), and damaged when
// the file is there but cannot be read as a model.
#include "ModelDirectory.h"
#include "BreakError.h"
#include "BreakModels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using Kind = breaker::BreakError::Kind;

// A fresh folder for one test, removed after it.
class Scratch {
public:
    Scratch() {
        path_ = fs::temp_directory_path() /
                ("morvalit-models-" +
                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
}

struct LoadRow {
    const char* name;
    std::function<void(const fs::path& top)> make; // lays out the folder top
    Kind kind;
    const char* message; // {} stands for top/share/morvalit/de-spaces.lm
};

void PrintTo(const LoadRow& row, std::ostream* out) {
    *out << row.name;
}

const LoadRow kLoads[] = {
    {"MissingWhereInstalled", [](const fs::path&) {}, Kind::ModelMissing,
     "the language model {} is missing"},
    {"NotBuiltInABuildTree",
     [](const fs::path& top) { write(top / "CMakeCache.txt", "# a build tree\n"); },
     Kind::ModelNotBuilt,
     "the language model {} is not built yet (scripts/run builds the models in the background; "
     "the build's target is morvalit_models)"},
    {"DamagedInABuildTree",
     [](const fs::path& top) {
         write(top / "CMakeCache.txt", "# a build tree\n");
         write(top / "share/morvalit/de-spaces.lm", "not a model");
     },
     Kind::ModelUnusable, "{} is not a Morvalit language model"},
};

class ModelLoad : public testing::TestWithParam<LoadRow> {};

TEST_P(ModelLoad, SaysWhyTheModelCannotBeUsed) {
    const Scratch scratch;
    const LoadRow& row = GetParam();
    row.make(scratch.path());
    const fs::path directory = scratch.path() / "share" / "morvalit";
    fs::create_directories(directory);
    std::string message = row.message;
    message.replace(message.find("{}"), 2, (directory / "de-spaces.lm").string());
    try {
        breaker::BreakModels::load(directory, "de", true);
        FAIL() << "loaded a model that is not there";
    } catch (const breaker::BreakError& error) {
        EXPECT_EQ(error.kind(), row.kind);
        EXPECT_EQ(std::string(error.what()), message);
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, ModelLoad, testing::ValuesIn(kLoads),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

// Without MORVALIT_MODEL_DIR the folder is looked for beside the program: a build tree without
// models yet says so and where they go.
TEST(ModelDirectory, FindsTheModelsBesideTheProgramOrSaysWhyNot) {
    const Scratch scratch;
    const fs::path build = scratch.path() / "build";
    const fs::path program = build / "cli" / "morvalit-cli";
    try {
        breaker::ModelDirectory::findBeside(program);
        FAIL() << "found models in an empty folder";
    } catch (const breaker::BreakError& error) {
        EXPECT_EQ(error.kind(), Kind::ModelMissing) << error.what();
    }

    write(build / "CMakeCache.txt", "# a build tree\n");
    try {
        breaker::ModelDirectory::findBeside(program);
        FAIL() << "found models in a build tree without them";
    } catch (const breaker::BreakError& error) {
        EXPECT_EQ(error.kind(), Kind::ModelNotBuilt);
        EXPECT_EQ(std::string(error.what()),
                  "the language models in " + (build / "share/morvalit").string() +
                      " are not built yet (scripts/run builds the models in the background; "
                      "the build's target is morvalit_models)");
    }

    write(build / "share/morvalit/de-letters.lm", "being written");
    EXPECT_EQ(breaker::ModelDirectory::findBeside(program), build / "share" / "morvalit");
}

} // namespace
