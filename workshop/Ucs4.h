#pragma once
// Qt's text as the code points cipher/ and breaker/ work on, and back.

#include <QString>

#include <string>
#include <string_view>

namespace workshop {

inline std::u32string toUcs4(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    return std::u32string(codes.begin(), codes.end());
}

inline QString fromUcs4(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace workshop
