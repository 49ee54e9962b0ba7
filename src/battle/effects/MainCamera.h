#pragma once

#include <array>
#include <memory>

#include "battle/effects/PostProcessEffect.h"
#include "engine/render/ImageChain.h"
#include "engine/scene/Component.h"

namespace vorthane {

class Material;

/// The battle camera's screen effects: the records of this frame pass through their shaders, one pass each (an
/// overlay rides along on the pass after it).
class MainCamera : public Component, public ImageEffect {
public:
    static constexpr int SLOTS = 10;

    static MainCamera* GetInstance();
    /// Appended while fewer than 10 are listed this frame.
    void AddPPE(const PostProcessEffect& effect);
    void ClearPPE() { mPPECount = 0; }
    int count() const { return mPPECount; }
    const PostProcessEffect& effect(int i) const { return mPostProcessEffectList[size_t(i)]; }

    bool wantsImage() const override;
    void renderImage(ImageChain& chain) override;

    void onCreate() override;
    void onDestroy() override;

private:
    /// One pass of an effect, carrying an overlay folded into it, if any.
    void draw(ImageChain& chain, const PostProcessEffect& effect, const PostProcessEffect* folded, bool last);

    std::shared_ptr<Material> mMaterial;
    std::array<PostProcessEffect, SLOTS> mPostProcessEffectList{};
    int mPPECount = 0;
};

} // namespace vorthane
