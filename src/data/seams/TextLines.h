#pragma once

#include <string>
#include <string_view>

namespace vorthane {

/// The lobby's texts in the current language, by category ("Dialog", "Mail", …) and line. Until the texts are
/// connected every line is empty.
class TextLines {
public:
    virtual ~TextLines() = default;
    virtual std::string line(std::string_view /*category*/, int /*index*/) const { return {}; }
};

} // namespace vorthane
