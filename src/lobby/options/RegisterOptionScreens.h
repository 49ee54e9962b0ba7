#pragma once

namespace vorthane {

/// Makes the options, language, ranking and character screens known by the names that templates use.
void registerOptionScreens();

} // namespace vorthane
