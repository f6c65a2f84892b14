#include "PassColours.h"

#include "Color.h"

#include <array>

namespace print {

QColor passColour(int position) {
    constexpr std::array<tk::TColor, 4> colours = {tk::clRed, tk::clBlue, tk::clGreen, tk::clAqua};
    const tk::TColor colour = colours.at(static_cast<std::size_t>(position));
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

} // namespace print
