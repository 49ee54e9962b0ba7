/*
 * Holds a text with its style and turns it into pixels only when something they depend on has
 * changed. Setters and `describe` raise a version number; `shaped()` compares it, the box, the
 * scale and the language with those of the last shaping, and shapes again on a difference. `paint`
 * makes a texture from the shaped pixels once, draws it, and then draws the icons over it.
 */
#include "engine/controls/Label.h"

#include <cmath>

#include "engine/controls/RectTransform.h"
#include "engine/controls/SpriteSheets.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {
namespace {

constexpr std::pair<std::string_view, HorizontalAlign> kHorizontal[] = {
    {"left", HorizontalAlign::Left}, {"center", HorizontalAlign::Center}, {"right", HorizontalAlign::Right}};
constexpr std::pair<std::string_view, VerticalAlign> kVertical[] = {
    {"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}};

// The first code point of a UTF-8 text, or 0 when it holds more or less than one.
char32_t singleCharacter(std::string_view text) {
    // The lead byte tells how many bytes the character takes, and that must be the length of the
    // whole text, so "ab" gives 0.
    if (text.empty())
        return 0;
    auto lead = uint8_t(text[0]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || length != text.size())
        return 0;
    // The mask strips the length bits from the lead byte, and each further byte adds six bits: C3
    // A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0xff >> (length + 1));
    for (size_t k = 1; k < length; ++k)
        code = (code << 6) | (uint8_t(text[k]) & 0x3f);
    return code;
}

} // namespace

void Label::describe(Fields& fields) {
    describeGraphic(fields);
    fields.field("text", mText);
    fields.field("plain", mPlain);
    fields.field("font", mStyle.font);
    fields.field("bold", mStyle.bold);
    fields.field("size", mStyle.size);
    fields.enumeration("horizontal", mStyle.horizontal, EnumNames<HorizontalAlign>(kHorizontal));
    fields.enumeration("vertical", mStyle.vertical, EnumNames<VerticalAlign>(kVertical));
    fields.field("wrap", mStyle.wrap);
    fields.field("lineSpacing", mStyle.lineSpacing);
    fields.field("outlineWidth", mStyle.outlineWidth);
    fields.color("outlineColor", mStyle.outlineColor);
    fields.field("shrinkToFit", mStyle.shrinkToFit);
    fields.field("minSize", mStyle.minSize);
    fields.value("icons", mIconSource);
    // The style holds a map built from this value, so it has to be rebuilt once the value is read.
    if (fields.reading())
        readIcons(mIconSource);
    changed();
}

void Label::readIcons(const Value& icons) {
    if (icons.isNull()) {
        mStyle.icons = nullptr;
        return;
    }
    if (!icons.isObject())
        throw FieldError("'icons' must map single characters to sprites");
    // The map is filled apart and put in the style only at the end, so an entry that throws leaves
    // the style's old map in place.
    auto map = std::make_shared<IconMap>();
    for (const auto& [character, sprite] : icons.members()) {
        char32_t code = singleCharacter(character);
        if (code == 0 || !sprite.isString())
            throw FieldError(fmt::format("'icons' must map single characters to sprites, not '{}'", character));
        Sprite found = SpriteSheets::find(sprite.asString());
        if (!found)
            throw FieldError(fmt::format("'icons' names {}, which no baked sheet holds", sprite.asString()));
        // An icon stores its width as a share of its height: a 60x40 sprite gives 1.5. A height of
        // zero counts as square.
        glm::vec2 size = found.naturalSize();
        (*map)[code] = TextIcon{sprite.asString(), size.y > 0 ? size.x / size.y : 1, 1};
    }
    mStyle.icons = std::move(map);
}

void Label::setText(std::string text) {
    // The same string still has to be shaped again when it was plain before, because its tags now
    // count.
    if (text == mText && !mPlain)
        return;
    mText = std::move(text);
    mPlain = false;
    changed();
}

void Label::setPlainText(std::string text) {
    if (text == mText && mPlain)
        return;
    mText = std::move(text);
    mPlain = true;
    changed();
}

void Label::setStyle(const TextStyle& style) {
    // The style carries the icon map, so setting a style replaces the icons too.
    if (style == mStyle)
        return;
    mStyle = style;
    changed();
}

void Label::setIcon(char32_t character, std::string sprite) {
    std::string utf8;
    // The character is written as UTF-8, the form in which the icon keys are read: 0x20AC becomes
    // E2 82 AC.
    if (character < 0x80) {
        utf8.push_back(char(character));
    } else if (character < 0x800) {
        utf8 += {char(0xc0 | (character >> 6)), char(0x80 | (character & 0x3f))};
    } else if (character < 0x10000) {
        utf8 +=
            {char(0xe0 | (character >> 12)), char(0x80 | ((character >> 6) & 0x3f)), char(0x80 | (character & 0x3f))};
    } else {
        utf8 += {char(0xf0 | (character >> 18)), char(0x80 | ((character >> 12) & 0x3f)),
                 char(0x80 | ((character >> 6) & 0x3f)), char(0x80 | (character & 0x3f))};
    }
    mIconSource.set(utf8, Value(sprite));
    // Copies of the style share this map through their pointer, so the change goes into a new map
    // and theirs stays as it was.
    auto map = mStyle.icons ? std::make_shared<IconMap>(*mStyle.icons) : std::make_shared<IconMap>();
    Sprite found = SpriteSheets::find(sprite);
    // A sprite that is not found counts as square here instead of throwing, and `paint` leaves it
    // out.
    glm::vec2 size = found ? found.naturalSize() : glm::vec2(1);
    (*map)[character] = TextIcon{std::move(sprite), size.y > 0 ? size.x / size.y : 1, 1};
    mStyle.icons = std::move(map);
    changed();
}

float Label::textPixelScale(float canvasScale, float ownScale) {
    // An own scale of 0.97 gives ceil(3.87) / 4 = 1, and 1.1 gives ceil(4.39) / 4 = 1.25. Taking
    // off 0.01 keeps a scale a hair above a quarter, such as 1.001, from jumping to the next one;
    // the floor of 0.25 keeps an object scaled to nothing from asking for text of no size.
    return canvasScale * std::max(0.25f, std::ceil(ownScale * 4 - 0.01f) / 4);
}

RichText Label::richText() const {
    return mPlain ? literalText(mText) : parseColorTags(mText);
}

float Label::preferredWidth() const {
    return TextShaper::preferredWidth(richText(), mStyle);
}

std::shared_ptr<const ShapedText> Label::shaped(float pixelScale) const {
    RectTransform* rect = rectTransform();
    glm::vec2 box = rect ? rect->size() : glm::vec2(0);
    // Text with colour tags or an outline carries its colours in its pixels, the label's own included; other text is
    // white and takes the label's colour when drawn, so that animating the colour shapes nothing.
    glm::vec3 colour = glm::vec3(mColor * mTint);
    // Each input of the shaping is compared here; a new one has to join this test and be stored
    // below, or old pixels stay on screen.
    bool fresh = mShaped && mShapedVersion == mVersion && mShapedBox == box && mShapedScale == pixelScale &&
                 mShapedLanguage == TextShaper::languageGeneration();
    // `mHasRuns` comes from the last shaping, but it still holds here because a change of text or
    // style raises the version. Alpha is not compared: `paint` applies it, so fading shapes
    // nothing.
    if (fresh && (!mHasRuns || mShapedColor == colour))
        return mShaped;
    RichText text = richText();
    mHasRuns = !text.runs.empty() || mStyle.outlineWidth > 0;
    TextRequest request{std::move(text), mStyle, box, pixelScale};
    request.style.color = mHasRuns ? colour : glm::vec3(1);
    mShapedColor = colour;
    mShaped = TextShaper::shape(request);
    mShapedVersion = mVersion;
    mShapedBox = box;
    mShapedScale = pixelScale;
    mShapedLanguage = TextShaper::languageGeneration();
    return mShaped;
}

bool Label::overflows() const {
    // Asking at the scale last painted lets the answer come from the cached shaping instead of
    // replacing it with one at another scale.
    return !mText.empty() && shaped(mLastScale)->overflows;
}

void Label::paint(PaintState& state) {
    RectTransform* rect = rectTransform();
    if (!rect || mText.empty())
        return;
    glm::vec4 tint = drawColor(state.alpha);
    if (tint.a <= 0)
        return;
    mLastScale = state.pixelScale;
    auto text = shaped(state.pixelScale);
    // Colours already in the pixels must not be multiplied in again, or a grey of 0.5 would come
    // out as 0.25; only the alpha is still to be applied.
    glm::vec4 colour = mHasRuns ? glm::vec4(1, 1, 1, tint.a) : tint;
    // The texture is kept with the shaped text, so later frames reuse it until a new shaping takes
    // its place.
    if (!text->texture) {
        Image pixels(text->width, text->height);
        std::copy(text->pixels.begin(), text->pixels.end(), pixels.data());
        text->texture = std::make_shared<Texture>(std::move(pixels), "Label");
    }
    // The text's bounds and the icons' rectangles are both measured from this corner.
    glm::vec2 corner = rect->rect().min;
    PaintImage image;
    image.texture = std::static_pointer_cast<Texture>(text->texture);
    image.material = material();
    state.painter.drawImage({corner + text->bounds.min, corner + text->bounds.max}, image, colour, state.toCanvas);
    // Icons keep their own colours and take only the alpha, so they fade with the text but are not
    // tinted by it.
    for (const PlacedIcon& icon : text->icons) {
        Sprite sprite = SpriteSheets::find(icon.sprite);
        if (!sprite)
            continue;
        PaintImage picture;
        picture.texture = sprite.sheet->texture;
        picture.uv = sprite.uv();
        state.painter.drawImage({corner + icon.rect.min, corner + icon.rect.max}, picture, glm::vec4(1, 1, 1, tint.a),
                                state.toCanvas);
    }
}

} // namespace vorthane
