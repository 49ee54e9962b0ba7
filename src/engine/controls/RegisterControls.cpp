/*
 * Enters the interface components in the Registry, pairing each class with the text name that
 * files use for it. It also registers a named handler for Button.
 */
#include "engine/controls/RegisterControls.h"

#include "engine/controls/Button.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/CanvasGroup.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/LayoutGroup.h"
#include "engine/controls/RectMask.h"
#include "engine/controls/RectTransform.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "engine/controls/Toggle.h"
#include "engine/controls/TouchArea.h"
#include "engine/scene/Registry.h"

namespace vorthane {

void registerControlComponents() {
    Registry::component<Canvas>("Canvas");
    Registry::component<RectTransform>("RectTransform");
    Registry::component<CanvasGroup>("CanvasGroup");
    Registry::component<RectMask>("RectMask");
    // The string is the name that counts in files, and it need not match the class: ImageView goes
    // by "Image". Changing a string breaks files that use it, while renaming a class does not.
    Registry::component<ImageView>("Image");
    Registry::component<Label>("Label");
    Registry::component<Button>("Button");
    // Ties the name "click" to the member function, so it can be referred to by text.
    Registry::handler<Button>("click", &Button::click);
    Registry::component<Toggle>("Toggle");
    Registry::component<ToggleGroup>("ToggleGroup");
    Registry::component<Slider>("Slider");
    Registry::component<ScrollView>("ScrollView");
    Registry::component<RowLayout>("RowLayout");
    Registry::component<GridLayout>("GridLayout");
    Registry::component<TouchArea>("TouchArea");
}

} // namespace vorthane
