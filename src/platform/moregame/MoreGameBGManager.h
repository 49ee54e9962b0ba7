#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class ImageView;

/// The page's background: the downloaded skin when there is one, else the template's own.
class MoreGameBGManager : public Component {
public:
    void SetMoreGame();
    void describe(Fields& fields) override;

private:
    Handle<ImageView> BGImage;
};

} // namespace vorthane
