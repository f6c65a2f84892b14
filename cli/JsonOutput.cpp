#include "JsonOutput.h"

#include <ostream>

namespace cli {

void JsonOutput::write(std::ostream& out, const Json& result) {
    out << result.dump(2) << '\n';
}

} // namespace cli
