#pragma once

#include <string>

#include "engine/controls/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vorthane {

/// The base of list views, their cells and the lobby's sliding boards: a component that works in its rectangle.
class ViewController : public Component {
public:
    RectTransform& CachedRectTransform() {
        if (!cachedRectTransform)
            cachedRectTransform = object().getComponent<RectTransform>();
        return *cachedRectTransform;
    }
    virtual std::string Title() const { return {}; }
    virtual void setTitle(const std::string& /*title*/) {}

private:
    Handle<RectTransform> cachedRectTransform;
};

} // namespace vorthane
