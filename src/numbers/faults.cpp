#include "numbers/faults.h"

#include <cfenv>

namespace vantorel {

EConvertError::EConvertError(std::string_view text)
    : EMathError("'" + std::string(text) + "' is not a valid floating point value") {}

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

void resetFloatingPointState() {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
}

} // namespace vantorel
