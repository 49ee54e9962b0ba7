#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

/// One dot of the character board: lit while its weapon is shown.
class DotMgr : public Component {
public:
    void setSelectImage(bool on);
    void describe(Fields& fields) override;

private:
    Handle<Object> SelectImage;
};

/// The row of dots under the character board, one for each equipped weapon.
class WeaponDotMgr : public Component {
public:
    void set(int count);
    void setSelectDotActive(int index);
    int dotCount() const { return iDotCount; }

    void describe(Fields& fields) override;

private:
    Handle<Object> Dot;
    int iDotCount = 0;
    std::vector<Handle<DotMgr>> Dots;
};

} // namespace vorthane
