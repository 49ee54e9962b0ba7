#pragma once

#include <memory>
#include <string>

namespace vorthane {

class Texture;

/// One of the maker's other games on the cross-promotion page.
struct MoreGamePackage {
    std::string aosPackage;
    std::string iosAppID;
    std::string imageURL;
    std::shared_ptr<Texture> itemBGTexture;
};

} // namespace vorthane
