#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vorthane {

/// A main-menu button that opens a lobby window from its template: the window stands under the lobby controller,
/// the main menu hides while it stands, and the window's back button brings the menu back.
class LobbyWindowOpener : public Component {
public:
    /// Opens the window of the template; none when it cannot be made. A second open of a window that stands
    /// returns the standing one.
    static Object* open(const std::string& templatePath);

    void onOpenClick();
    void describe(Fields& fields) override;

private:
    std::string window;
};

} // namespace vorthane
