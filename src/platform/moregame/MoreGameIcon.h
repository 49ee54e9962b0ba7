#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "platform/moregame/MoreGamePackage.h"

namespace vorthane {

class ImageView;

/// One game on the cross-promotion page; games already on the device are marked.
class MoreGameIcon : public Component {
public:
    void SetItem(const MoreGamePackage& package);
    void OnIconClick();
    void describe(Fields& fields) override;

    /// The store address of a game, its id escaped so that it stays one query value.
    static std::string storeAddress(const std::string& packageId);

private:
    Handle<ImageView> BackImage;
    Handle<ImageView> IconImage;
    Handle<ImageView> GotItImage;
    Handle<ImageView> IconDark;
    MoreGamePackage moreGamePackage;
};

} // namespace vorthane
