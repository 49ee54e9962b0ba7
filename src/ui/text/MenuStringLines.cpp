/*
 * Finds the category id whose folder has the given name and loads that line; an unknown name and a
 * missing line both give an empty string.
 */
#include "ui/text/MenuStringLines.h"

#include "ui/text/MenuString.h"

namespace vorthane {

std::string MenuStringLines::line(std::string_view category, int index) const {
    for (int id = MenuString::PRICE; id <= MenuString::NOTIFICATION; ++id)
        if (MenuString::categoryFolder(id) == category)
            return MenuString::loadText(id, index).value_or(std::string());
    return {};
}

} // namespace vorthane
