#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace vorthane::lobbyText {

/// The text with every occurrence of each mark ("*00", "%s") replaced, marks taken in the order given.
std::string fill(std::string text, std::initializer_list<std::pair<std::string_view, std::string_view>> marks);

/// The text before the first occurrence of the marker, or all of it.
std::string before(const std::string& text, std::string_view marker);

} // namespace vorthane::lobbyText
