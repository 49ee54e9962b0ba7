/*
 * Collects screen effect records for a frame and draws those with a size above zero, in the order
 * they were added. The component publishes itself through a static pointer and registers as the
 * image effect of the camera on its own object, and undoes both when destroyed. Records come in
 * through AddPPE; renderImage filters them, folds overlays into the pass that follows, hands the
 * rest to draw and then empties the list. One material serves all the passes and is switched to
 * the right shader for each.
 */
#include "battle/effects/MainCamera.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace vorthane {
namespace {
MainCamera* sMC = nullptr;
}

MainCamera* MainCamera::GetInstance() {
    return sMC;
}

void MainCamera::onCreate() {
    sMC = this;
    if (Camera* camera = object().getComponent<Camera>())
        camera->setImageEffect(this);
    // What the battle's surfaces and screen effects draw with, made ready while it loads: the first shot's flash
    // light, the first kill's dissolve, the first explosion or the first stun must not hold a frame up.
    static constexpr std::string_view SHADERS[] = {"Custom/Lightmap",
                                                   "Custom/Diffuse",
                                                   "Standard/MobileDiffuse",
                                                   "Standard/Diffuse",
                                                   "Custom/Scan",
                                                   "Custom/Glow",
                                                   "Custom/TransparentGlow",
                                                   "Custom/TransparentGlowDissolve",
                                                   "Custom/ViewModel",
                                                   "Custom/Water",
                                                   "Custom/TransparentLightmap",
                                                   "Custom/TransparentLightmapDissolve",
                                                   "Custom/TransparentDissolve",
                                                   "Particles/Additive",
                                                   "Particles/Alpha",
                                                   "Particles/Spark",
                                                   "Unlit/Transparent"};
    static constexpr std::string_view SCREEN_PASSES[] = {"Custom/PPE_Blur", "Custom/PPE_Overlay", "Custom/PPE_Ripple",
                                                         "Custom/PPE_Shockwave", "Blit"};
    if (Renderer* renderer = Renderer::current()) {
        renderer->prepareShaders(SHADERS);
        renderer->prepareScreenPasses(SCREEN_PASSES);
    }
}

void MainCamera::onDestroy() {
    // The camera was given a plain pointer to this component, so it has to be taken back before
    // the component goes.
    if (Camera* camera = object().getComponent<Camera>())
        camera->setImageEffect(nullptr);
    // If another instance has been created since, the pointer is already its own and must stay.
    if (sMC == this)
        sMC = nullptr;
}

void MainCamera::AddPPE(const PostProcessEffect& effect) {
    // A record that finds the list full is dropped without notice, so the earliest ones win.
    if (mPPECount < SLOTS)
        mPostProcessEffectList[size_t(mPPECount++)] = effect;
}

// Uses the same test as renderImage, so a list holding only records of size 0 asks for no image.
bool MainCamera::wantsImage() const {
    for (int i = 0; i < mPPECount; ++i)
        if (mPostProcessEffectList[size_t(i)].mSize > 0)
            return true;
    return false;
}

void MainCamera::draw(ImageChain& chain, const PostProcessEffect& e, const PostProcessEffect* folded, bool last) {
    // Made on the first draw and kept. The shader named here is only a start, as the switch below
    // sets the one for the effect.
    if (!mMaterial)
        mMaterial = std::make_shared<Material>("Custom/PPE_Ripple");
    Material& m = *mMaterial;
    switch (e.mPPE) {
    case PostProcessEffect::BLUR:
        m.setShader("Custom/PPE_Blur");
        m.setFloat("_BlurSize", e.mSize);
        break;
    case PostProcessEffect::RIPPLE:
        m.setShader("Custom/PPE_Ripple");
        m.setFloat("_RippleSize", e.mSize);
        m.setFloat("_RippleCycle", e.mRippleCycle * 3.14f);
        break;
    case PostProcessEffect::SHOCKWAVE:
        m.setShader("Custom/PPE_Shockwave");
        m.setFloat("_ShockwaveSize", e.mSize);
        m.setFloat("_ShockwaveCenterX", e.mShockwaveCenterX);
        m.setFloat("_ShockwaveCenterY", e.mShockwaveCenterY);
        break;
    case PostProcessEffect::OVERLAY:
        m.setShader("Custom/PPE_Overlay");
        m.setFloat("_OverlaySize", e.mSize);
        break;
    }
    m.setColor("_Color", e.mColor);
    m.setColor("_AddColor", e.mAddColor);
    // Set on every pass, with size 0 and white when nothing is folded, because the shared material
    // would otherwise still hold the overlay of an earlier pass.
    m.setFloat("_FoldSize", folded ? folded->mSize : 0.0f);
    m.setColor("_FoldColor", folded ? folded->mColor : glm::vec4(1));
    chain.apply(m, e.mPPE == PostProcessEffect::OVERLAY, last);
}

void MainCamera::renderImage(ImageChain& chain) {
    // Pointers into the list hold good through the loop, since the records sit in a fixed array
    // and the count is reset only at the end.
    std::vector<const PostProcessEffect*> shown;
    for (int i = 0; i < mPPECount; ++i)
        if (mPostProcessEffectList[size_t(i)].mSize > 0)
            shown.push_back(&mPostProcessEffectList[size_t(i)]);
    // Every pass costs a screenful of pixels. An overlay only tints the picture's edges, so it rides along on the
    // pass after it, which applies it to the picture it reads before its own work; on its own pass when none follows.
    const PostProcessEffect* folded = nullptr;
    for (size_t i = 0; i < shown.size(); ++i) {
        const PostProcessEffect& e = *shown[i];
        // A fold carries only the overlay's size and colour, so an overlay with an add colour
        // other than the default needs a pass of its own.
        const bool foldable = e.mPPE == PostProcessEffect::OVERLAY && e.mAddColor == glm::vec4(0, 0, 0, 1);
        // Only one overlay can wait at a time. For overlay, overlay, blur, the first waits, the
        // second is drawn carrying it, and the blur is drawn alone. The last effect never waits,
        // so no overlay is left over when the loop ends.
        if (foldable && !folded && i + 1 < shown.size()) {
            folded = &e;
            continue;
        }
        draw(chain, e, folded, i + 1 == shown.size());
        folded = nullptr;
    }
    // Effects last for one drawing; whoever wants one to stay on screen has to add it again.
    ClearPPE();
}

} // namespace vorthane
