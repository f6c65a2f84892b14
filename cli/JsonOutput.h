#pragma once
// The --json form of a result: one JSON object, keys in the order they were set, on standard
// output, ending in a line break.

#include <nlohmann/json.hpp>

#include <iosfwd>

namespace cli {

using Json = nlohmann::ordered_json;

class JsonOutput {
public:
    static void write(std::ostream& out, const Json& result);
};

} // namespace cli
