#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vorthane {

class Material;

/// The stage materials that the battle tints and re-shades (the scan line, bullet time, blindness).
class MaterialManager : public Component {
public:
    enum MATERIAL { STAGE = 0, WATER = 1, LAST = 2 };

    static MaterialManager* GetInstance();
    Material* GetMaterial(int kind) const;
    const std::vector<std::shared_ptr<Material>>& materials() const { return mMaterialList; }

    void onCreate() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    std::vector<std::string> mMaterialPaths;
    std::vector<std::shared_ptr<Material>> mMaterialList;
};

} // namespace vorthane
