/*
 * Registers the online room list and its close and room buttons under the strings that templates
 * name, the component first; each room has its own handler, which supplies the room number itself.
 */
#include "lobby/pvp/RegisterPvPScreens.h"

#include "engine/scene/Registry.h"
#include "lobby/pvp/PvPListWindowMgr.h"

namespace vorthane {

void registerPvPScreens() {
    using W = PvPListWindowMgr;
    Registry::component<W>("PvPListWindowMgr");
    Registry::handler<W>("OnCloseButtonClick", &W::OnCloseButtonClick);
    Registry::handler<W>("OnRoom1ButtonClick", &W::OnRoom1ButtonClick);
    Registry::handler<W>("OnRoom2ButtonClick", &W::OnRoom2ButtonClick);
    Registry::handler<W>("OnRoom3ButtonClick", &W::OnRoom3ButtonClick);
    Registry::handler<W>("OnRoom4ButtonClick", &W::OnRoom4ButtonClick);
    Registry::handler<W>("OnRoom5ButtonClick", &W::OnRoom5ButtonClick);
}

} // namespace vorthane
