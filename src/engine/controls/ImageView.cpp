/*
 * Resolves a sprite path or a run-time texture into one cached sprite and draws it stretched,
 * nine-sliced or partly filled. Setting a path or reading the fields only marks the cache stale;
 * `sprite()` looks the path up at the next use, and `paint` goes through it. `setTexture` fills
 * the same cache directly, so `paint` treats a downloaded picture like a baked one.
 */
#include "engine/controls/ImageView.h"

#include <algorithm>

#include "engine/controls/RectTransform.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {
namespace {

// The names used for these values in the fields; changing a string changes what a file has to say.
constexpr std::pair<std::string_view, ImageView::Kind> kKinds[] = {
    {"simple", ImageView::Kind::Simple}, {"sliced", ImageView::Kind::Sliced}, {"filled", ImageView::Kind::Filled}};
constexpr std::pair<std::string_view, ImageView::FillMethod> kFillMethods[] = {
    {"horizontal", ImageView::FillMethod::Horizontal},
    {"vertical", ImageView::FillMethod::Vertical},
    {"radial", ImageView::FillMethod::Radial}};

} // namespace

void ImageView::describe(Fields& fields) {
    describeGraphic(fields);
    fields.field("sprite", mSpritePath);
    fields.enumeration("kind", mKind, EnumNames<Kind>(kKinds));
    fields.enumeration("fillMethod", mFillMethod, EnumNames<FillMethod>(kFillMethods));
    fields.field("fillAmount", mFillAmount);
    fields.field("fillReverse", mFillReverse);
    fields.field("fillStart", mFillStart);
    fields.field("fillCentre", mFillCentre);
    fields.field("preserveAspect", mPreserveAspect);
    fields.field("borderScale", mBorderScale);
    // A full read looks the sprite up at once so that a missing one throws here; other reading
    // modes only drop the cached sprite and leave the lookup to the next use.
    if (fields.mode() == Fields::Mode::Read) {
        mSpriteLoaded = false;
        // A file that names a missing sprite is a content fault, found when the file loads.
        if (!mSpritePath.empty() && !sprite())
            throw FieldError(fmt::format("'sprite' names {}, which no baked sheet holds", mSpritePath));
    } else if (fields.reading()) {
        mSpriteLoaded = false;
    }
}

void ImageView::setSprite(std::string path) {
    if (path == mSpritePath)
        return;
    mSpritePath = std::move(path);
    mSpriteLoaded = false;
}

void ImageView::setTexture(std::shared_ptr<Texture> texture) {
    if (!texture)
        return;
    // The texture gets a sheet of its own with one frame covering all of it, since `paint` takes
    // its picture, size and border from a sprite.
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->atlas.size = {texture->width(), texture->height()};
    SpriteFrame& frame = sheet->atlas.sprites["whole"];
    frame.size = sheet->atlas.size;
    sheet->texture = std::move(texture);
    mSpritePath.clear();
    // The frame pointer leads into this sheet's own map, so it is valid only as long as the sheet
    // lives.
    mSprite = Sprite{sheet, &frame};
    // Without this, `sprite()` would see the empty path and replace the texture with an empty
    // sprite.
    mSpriteLoaded = true;
}

const Sprite& ImageView::sprite() const {
    if (!mSpriteLoaded) {
        // A failed lookup is cached as well, so a missing path is not searched for again on every
        // frame.
        mSprite = mSpritePath.empty() ? Sprite{} : SpriteSheets::find(mSpritePath);
        mSpriteLoaded = true;
    }
    return mSprite;
}

void ImageView::setFillAmount(float amount) {
    mFillAmount = std::clamp(amount, 0.f, 1.f);
}

void ImageView::paint(PaintState& state) {
    RectTransform* rect = rectTransform();
    if (!rect)
        return;
    glm::vec4 colour = drawColor(state.alpha);
    if (colour.a <= 0)
        return;
    Rect area = rect->rect();
    const Sprite& own = sprite();
    if (!mSpritePath.empty() && !own)
        return; // a missing sprite is logged and left out, not drawn as a white box
    PaintImage image;
    image.material = material();
    if (own) {
        image.texture = own.sheet->texture;
        image.uv = own.uv();
        image.border = own.frame->border;
        if (own.frame->hasClearCells())
            image.clear = &own.frame->clear;
    }
    // The sprite takes the largest size of its own shape that fits, centred: 50x50 in an area of
    // 200x100 gives a fit of min(4, 2) = 2, so it is drawn at 100x100. Sliced pictures are left
    // out because they are meant to stretch.
    if (mPreserveAspect && own && mKind != Kind::Sliced) {
        glm::vec2 natural = own.naturalSize();
        if (natural.x > 0 && natural.y > 0) {
            float fit = std::min(area.width() / natural.x, area.height() / natural.y);
            glm::vec2 size = natural * fit;
            glm::vec2 centre = area.center();
            area = {centre - size * 0.5f, centre + size * 0.5f};
        }
    }
    PaintRect paintRect{area.min, area.max};
    switch (mKind) {
    case Kind::Simple:
        state.painter.drawImage(paintRect, image, colour, state.toCanvas);
        break;
    case Kind::Sliced:
        state.painter.drawSliced(paintRect, image, colour, own.unitsPerPixel() * mBorderScale, mFillCentre,
                                 state.toCanvas);
        break;
    case Kind::Filled: {
        // An amount of 0 draws nothing at all.
        if (mFillAmount <= 0)
            break;
        PaintFill fill;
        fill.kind = mFillMethod == FillMethod::Horizontal ? PaintFill::Kind::Horizontal
                    : mFillMethod == FillMethod::Vertical ? PaintFill::Kind::Vertical
                                                          : PaintFill::Kind::Radial;
        fill.amount = mFillAmount;
        fill.reverse = mFillReverse;
        fill.clockwise = !mFillReverse;
        fill.startAngle = mFillStart;
        state.painter.drawFilled(paintRect, image, colour, fill, state.toCanvas);
        break;
    }
    }
}

} // namespace vorthane
