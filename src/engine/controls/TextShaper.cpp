#include "engine/controls/TextShaper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <unordered_map>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "engine/core/Logging.h"

namespace vorthane {

bool TextStyle::operator==(const TextStyle& other) const {
    bool sameIcons = icons == other.icons || (icons && other.icons && *icons == *other.icons);
    return font == other.font && bold == other.bold && size == other.size && color == other.color &&
           horizontal == other.horizontal && vertical == other.vertical && wrap == other.wrap &&
           lineSpacing == other.lineSpacing && outlineWidth == other.outlineWidth &&
           outlineColor == other.outlineColor && shrinkToFit == other.shrinkToFit && minSize == other.minSize &&
           sameIcons;
}

namespace {

// Holds the one font map and context that every label shares.
class PangoState {
public:
    PangoState() {
        mFontMap = pango_cairo_font_map_new();
        mContext = pango_font_map_create_context(mFontMap);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        // Unhinted metrics keep a text's width proportional to its size, which shrinking to fit relies on.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(mContext, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(mContext, FALSE);
    }
    ~PangoState() {
        g_object_unref(mContext);
        g_object_unref(mFontMap);
    }
    PangoState(const PangoState&) = delete;
    PangoState& operator=(const PangoState&) = delete;

    PangoContext* context() { return mContext; }
    /// The language's tag ("tr-TR"), empty until one is set.
    const std::string& language() const { return mTag; }
    /// The face whose Han characters are the language's own, to follow the style's face; empty outside East Asia.
    const std::string& hanFamily() const { return mHanFamily; }
    PangoFontMap* fontMap() { return mFontMap; }
    /// False when the locale's language is the one already set.
    bool setLanguage(std::string_view locale) {
        std::string tag(locale.substr(0, locale.find('.')));
        std::replace(tag.begin(), tag.end(), '_', '-');
        if (tag == mTag)
            return false;
        mTag = tag;
        mHanFamily = hanFamilyOf(tag);
        pango_context_set_language(mContext, pango_language_from_string(tag.empty() ? nullptr : tag.c_str()));
        pango_context_changed(mContext);
        return true;
    }
    /// True for a face that draws its small letters as capitals. Text set in it is put in capitals first, by the
    /// language's own rules: the face alone would draw a Turkish i as an I without its dot.
    bool drawsCapitalsOnly(const std::string& family) {
        auto found = mCapitalsOnly.find(family);
        if (found != mCapitalsOnly.end())
            return found->second;
        auto extents = [&](const char* text) {
            PangoLayout* layout = pango_layout_new(mContext);
            PangoFontDescription* font = pango_font_description_from_string(family.c_str());
            pango_font_description_set_absolute_size(font, 64.0 * PANGO_SCALE);
            pango_layout_set_font_description(layout, font);
            pango_font_description_free(font);
            pango_layout_set_text(layout, text, -1);
            PangoRectangle ink, logical;
            pango_layout_get_extents(layout, &ink, &logical);
            g_object_unref(layout);
            return std::array<int, 4>{ink.x, ink.y, ink.width, logical.width};
        };
        bool capitalsOnly = extents("aeg") == extents("AEG");
        mCapitalsOnly.emplace(family, capitalsOnly);
        return capitalsOnly;
    }

private:
    // Pango alone does not give Korean its own Han forms (it takes them to be Japanese), so the face is named.
    static std::string hanFamilyOf(std::string_view tag) {
        if (tag.starts_with("ja"))
            return "Noto Sans CJK JP";
        if (tag.starts_with("ko"))
            return "Noto Sans CJK KR";
        if (tag == "zh-TW" || tag == "zh-MO")
            return "Noto Sans CJK TC";
        if (tag == "zh-HK")
            return "Noto Sans CJK HK";
        if (tag.starts_with("zh"))
            return "Noto Sans CJK SC";
        return {};
    }

    std::string mTag;
    std::string mHanFamily;
    std::unordered_map<std::string, bool> mCapitalsOnly;
    PangoFontMap* mFontMap = nullptr;
    PangoContext* mContext = nullptr;
};

PangoState& pangoState() {
    static PangoState state;
    return state;
}

uint16_t channel16(float value) {
    return uint16_t(std::lround(std::clamp(value, 0.f, 1.f) * 65535.f));
}

// A UTF-8 decoder that steps over bad bytes, for finding the characters an icon map replaces.
char32_t decodeAt(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return uint8_t(text[k]); };
    uint8_t lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 1;
    if (i + size_t(length) > text.size())
        length = 1;
    char32_t code = length == 1 ? lead : lead & (0xff >> (length + 1));
    for (int k = 1; k < length; ++k)
        code = (code << 6) | (byte(i + size_t(k)) & 0x3f);
    i += size_t(length);
    return code;
}

struct IconSpan {
    size_t begin;
    size_t end;
    const TextIcon* icon;
};

std::vector<IconSpan> findIcons(const std::string& text, const IconMap* icons) {
    std::vector<IconSpan> spans;
    if (!icons || icons->empty())
        return spans;
    for (size_t i = 0; i < text.size();) {
        size_t begin = i;
        char32_t code = decodeAt(text, i);
        if (auto found = icons->find(code); found != icons->end())
            spans.push_back({begin, i, &found->second});
    }
    return spans;
}

// The family to set the text in. A display face that lacks some letters of an alphabet the text uses (the capitals
// face has no Vietnamese) gives way to the body face for the whole text, rather than mixing two faces in one word.
// Other scripts (Hangul, Han, Devanagari) fall back per character as usual.
std::string resolvedFamily(const TextStyle& style, const std::string& text) {
    static constexpr std::string_view kBodyFamily = "Noto Sans";
    if (style.font == kBodyFamily)
        return style.font;
    PangoFontDescription* description = pango_font_description_from_string(style.font.c_str());
    pango_font_description_set_absolute_size(description, 32.0 * PANGO_SCALE);
    PangoFont* font = pango_font_map_load_font(pangoState().fontMap(), pangoState().context(), description);
    pango_font_description_free(description);
    if (!font)
        return std::string(kBodyFamily);
    bool covered = true;
    for (size_t i = 0; i < text.size() && covered;) {
        char32_t code = decodeAt(text, i);
        GUnicodeScript script = g_unichar_get_script(gunichar(code));
        bool alphabet =
            script == G_UNICODE_SCRIPT_LATIN || script == G_UNICODE_SCRIPT_CYRILLIC || script == G_UNICODE_SCRIPT_GREEK;
        if (alphabet && !pango_font_has_char(font, gunichar(code)))
            covered = false;
    }
    g_object_unref(font);
    return covered ? style.font : std::string(kBodyFamily);
}

// The text as it is set: in capitals by the language's rules where the style's face draws nothing else, even where
// the body face stands in for it, so that a heading stays a heading. The characters drawn as pictures stay.
RichText textAsSet(const RichText& text, const TextStyle& style) {
    if (!pangoState().drawsCapitalsOnly(style.font))
        return text;
    std::u32string keep;
    if (style.icons)
        for (const auto& [code, icon] : *style.icons)
            keep.push_back(code);
    return toCapitals(text, pangoState().language(), keep);
}

// A Pango layout of one request at one font size, in pixels.
class Layout {
public:
    Layout(const RichText& text, const TextStyle& style, float pixelSize, float boxWidth, const std::string& family) {
        mLayout = pango_layout_new(pangoState().context());
        // The text goes in as plain text: whatever it holds, nothing in it is read as markup.
        const std::string& utf8 = text.text;
        pango_layout_set_text(mLayout, utf8.c_str(), int(utf8.size()));

        const std::string& han = pangoState().hanFamily();
        const std::string families = han.empty() ? family : family + "," + han;
        PangoFontDescription* font = pango_font_description_from_string(families.c_str());
        pango_font_description_set_absolute_size(font, double(pixelSize) * PANGO_SCALE);
        if (style.bold)
            pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
        pango_layout_set_font_description(mLayout, font);
        pango_font_description_free(font);

        PangoAlignment alignment = style.horizontal == HorizontalAlign::Left     ? PANGO_ALIGN_LEFT
                                   : style.horizontal == HorizontalAlign::Center ? PANGO_ALIGN_CENTER
                                                                                 : PANGO_ALIGN_RIGHT;
        pango_layout_set_alignment(mLayout, alignment);
        if (style.wrap && boxWidth > 0) {
            pango_layout_set_width(mLayout, int(boxWidth * PANGO_SCALE));
            pango_layout_set_wrap(mLayout, PANGO_WRAP_WORD_CHAR);
        }
        if (style.lineSpacing != 1)
            pango_layout_set_line_spacing(mLayout, style.lineSpacing);

        PangoAttrList* attributes = pango_attr_list_new();
        for (const ColorRun& run : text.runs) {
            auto insert = [&](PangoAttribute* attribute) {
                attribute->start_index = guint(run.begin);
                attribute->end_index = guint(run.end);
                pango_attr_list_insert(attributes, attribute);
            };
            insert(pango_attr_foreground_new(channel16(run.color.r), channel16(run.color.g), channel16(run.color.b)));
            if (run.color.a < 1)
                insert(pango_attr_foreground_alpha_new(std::max<uint16_t>(1, channel16(run.color.a))));
        }
        for (const IconSpan& span : findIcons(utf8, style.icons.get())) {
            int height = int(pixelSize * span.icon->scale * PANGO_SCALE);
            int width = int(float(height) * span.icon->aspect);
            // Pictures sit on the baseline, reaching a little below it as capitals' neighbours do.
            PangoRectangle box{0, -height * 4 / 5, width, height};
            PangoAttribute* shape = pango_attr_shape_new(&box, &box);
            shape->start_index = guint(span.begin);
            shape->end_index = guint(span.end);
            pango_attr_list_insert(attributes, shape);
            mIcons.push_back(span);
        }
        pango_layout_set_attributes(mLayout, attributes);
        pango_attr_list_unref(attributes);
        pango_layout_get_pixel_extents(mLayout, &mInk, &mLogical);
    }
    ~Layout() { g_object_unref(mLayout); }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    PangoLayout* get() const { return mLayout; }
    const PangoRectangle& ink() const { return mInk; }
    const PangoRectangle& logical() const { return mLogical; }
    const std::vector<IconSpan>& icons() const { return mIcons; }
    int unknownGlyphs() const { return pango_layout_get_unknown_glyphs_count(mLayout); }

    bool fits(glm::vec2 boxPixels) const {
        // Half a pixel of slack: measured widths carry rounding.
        return float(mLogical.width) <= boxPixels.x + 0.5f && float(mLogical.height) <= boxPixels.y + 0.5f;
    }

private:
    PangoLayout* mLayout = nullptr;
    PangoRectangle mInk{};
    PangoRectangle mLogical{};
    std::vector<IconSpan> mIcons;
};

// The largest size at which the text fits, searched between the minimum and the style's size.
float fittingSize(const TextRequest& request, glm::vec2 boxPixels, const std::string& family) {
    const TextStyle& style = request.style;
    float scale = request.pixelScale;
    float low = std::min(style.minSize, style.size);
    float high = style.size;
    if (Layout(request.text, style, high * scale, boxPixels.x, family).fits(boxPixels))
        return high;
    // Sizes come in steps of a tenth of a canvas unit, so that equal boxes shrink equal text alike.
    int lowStep = int(std::ceil(low * 10));
    int highStep = int(std::floor(high * 10));
    while (lowStep < highStep) {
        int middle = (lowStep + highStep + 1) / 2;
        if (Layout(request.text, style, float(middle) / 10 * scale, boxPixels.x, family).fits(boxPixels))
            lowStep = middle;
        else
            highStep = middle - 1;
    }
    return float(lowStep) / 10;
}

// The largest side of a text's picture, in pixels: what every GL ES 3.0 device takes as a texture.
constexpr int kMaxBitmapSide = 4096;

float alignOffset(float free, int alignment) {
    return alignment == 0 ? 0 : alignment == 1 ? free * 0.5f : free;
}

std::shared_ptr<ShapedText> render(const TextRequest& asked) {
    TextRequest request = asked;
    request.text = textAsSet(asked.text, asked.style);
    const TextStyle& style = request.style;
    float scale = std::max(request.pixelScale, 0.01f);
    glm::vec2 boxPixels = request.box * scale;
    std::string family = resolvedFamily(style, request.text.text);
    float size = style.shrinkToFit ? fittingSize(request, boxPixels, family) : style.size;
    Layout layout(request.text, style, size * scale, boxPixels.x, family);

    auto shaped = std::make_shared<ShapedText>();
    shaped->font = family;
    shaped->fontSize = size;
    shaped->overflows = !layout.fits(boxPixels);
    shaped->missingGlyphs = layout.unknownGlyphs();

    // Place the layout in the box (pixels, y down from the box's top). A wrapped layout spans the box's width and
    // aligns its own lines; an unwrapped one is placed as a block.
    const PangoRectangle& logical = layout.logical();
    bool wrapped = style.wrap && boxPixels.x > 0;
    float originX =
        wrapped ? 0 : alignOffset(boxPixels.x - float(logical.width), int(style.horizontal)) - float(logical.x);
    float originY = alignOffset(boxPixels.y - float(logical.height), int(style.vertical)) - float(logical.y);

    const PangoRectangle& ink = layout.ink();
    float pad = std::ceil(style.outlineWidth * scale) + 1;
    float left = std::floor(originX + float(std::min(ink.x, logical.x)) - pad);
    float top = std::floor(originY + float(std::min(ink.y, logical.y)) - pad);
    float right = std::ceil(originX + float(std::max(ink.x + ink.width, logical.x + logical.width)) + pad);
    float bottom = std::ceil(originY + float(std::max(ink.y + ink.height, logical.y + logical.height)) + pad);
    // Text from outside may be of any length: its picture stops at what a texture can hold, and the rest is cut.
    right = std::min(right, left + float(kMaxBitmapSide));
    bottom = std::min(bottom, top + float(kMaxBitmapSide));
    shaped->width = std::max(1, int(right - left));
    shaped->height = std::max(1, int(bottom - top));

    // Box pixels (y down) to canvas units in the box (y up).
    auto toCanvas = [&](float x, float y) { return glm::vec2(x / scale, request.box.y - y / scale); };
    auto rectToCanvas = [&](float x0, float y0, float x1, float y1) {
        glm::vec2 a = toCanvas(x0, y1);
        glm::vec2 b = toCanvas(x1, y0);
        return Rect{a, b};
    };
    shaped->bounds = rectToCanvas(left, top, right, bottom);
    shaped->textBounds =
        rectToCanvas(originX + float(logical.x), originY + float(logical.y), originX + float(logical.x + logical.width),
                     originY + float(logical.y + logical.height));

    for (const IconSpan& span : layout.icons()) {
        PangoRectangle position;
        pango_layout_index_to_pos(layout.get(), int(span.begin), &position);
        float x = originX + float(position.x) / PANGO_SCALE;
        float lineTop = originY + float(position.y) / PANGO_SCALE;
        float lineHeight = float(position.height) / PANGO_SCALE;
        float height = size * scale * span.icon->scale;
        float width = height * span.icon->aspect;
        // Centred on the line, which is how the shape's logical box placed it within the run.
        float y = lineTop + (lineHeight - height) * 0.5f;
        shaped->icons.push_back({span.icon->sprite, rectToCanvas(x, y, x + width, y + height)});
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, shaped->width, shaped->height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        shaped->width = shaped->height = 1;
        shaped->pixels.assign(4, 0);
        return shaped;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, double(originX - left), double(originY - top));
    if (style.outlineWidth > 0) {
        pango_cairo_layout_path(cr, layout.get());
        cairo_set_line_width(cr, double(style.outlineWidth * scale * 2));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, double(style.outlineColor.r), double(style.outlineColor.g),
                              double(style.outlineColor.b), double(style.outlineColor.a));
        cairo_stroke(cr);
        cairo_move_to(cr, 0, 0);
    }
    cairo_set_source_rgb(cr, double(style.color.r), double(style.color.g), double(style.color.b));
    pango_cairo_show_layout(cr, layout.get());
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied ARGB in native words; the painter blends straight RGBA bytes.
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    shaped->pixels.resize(size_t(shaped->width) * size_t(shaped->height) * 4);
    for (int y = 0; y < shaped->height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        uint8_t* out = shaped->pixels.data() + size_t(y) * size_t(shaped->width) * 4;
        for (int x = 0; x < shaped->width; ++x) {
            uint32_t argb = row[x];
            uint32_t alpha = argb >> 24;
            auto straight = [alpha](uint32_t channel) {
                return uint8_t(alpha == 0 ? 0 : std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
            };
            out[x * 4 + 0] = straight((argb >> 16) & 0xff);
            out[x * 4 + 1] = straight((argb >> 8) & 0xff);
            out[x * 4 + 2] = straight(argb & 0xff);
            out[x * 4 + 3] = uint8_t(alpha);
        }
    }
    cairo_surface_destroy(surface);
    return shaped;
}

void appendFloat(std::string& key, float value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    key.append(bytes, sizeof bytes);
}

std::string cacheKey(const TextRequest& request, bool measureOnly) {
    const TextStyle& s = request.style;
    std::string key;
    key.reserve(request.text.text.size() + 128);
    key.push_back(measureOnly ? 'm' : 's');
    key += s.font;
    key.push_back('\0');
    for (float v :
         {s.size, s.color.r, s.color.g, s.color.b, s.lineSpacing, s.outlineWidth, s.outlineColor.r, s.outlineColor.g,
          s.outlineColor.b, s.outlineColor.a, s.minSize, request.box.x, request.box.y, request.pixelScale})
        appendFloat(key, v);
    key.push_back(
        char(int(s.bold) | int(s.wrap) << 1 | int(s.shrinkToFit) << 2 | int(s.horizontal) << 3 | int(s.vertical) << 5));
    if (s.icons) {
        for (const auto& [code, icon] : *s.icons) {
            key.append(reinterpret_cast<const char*>(&code), sizeof code);
            key += icon.sprite;
            appendFloat(key, icon.aspect);
            appendFloat(key, icon.scale);
        }
    }
    key.push_back('\0');
    for (const ColorRun& run : request.text.runs) {
        key.append(reinterpret_cast<const char*>(&run.begin), sizeof run.begin);
        key.append(reinterpret_cast<const char*>(&run.end), sizeof run.end);
        for (int i = 0; i < 4; ++i)
            appendFloat(key, run.color[i]);
    }
    key.push_back('\0');
    key += request.text.text;
    return key;
}

// Recently shaped texts, the least recently used dropped first once their pixels pass the budget.
class ShapeCache {
public:
    std::shared_ptr<const ShapedText> find(const std::string& key) {
        auto found = mEntries.find(key);
        if (found == mEntries.end())
            return nullptr;
        mOrder.splice(mOrder.begin(), mOrder, found->second.place);
        return found->second.text;
    }
    void insert(const std::string& key, std::shared_ptr<const ShapedText> text) {
        mBytes += text->pixels.size();
        mOrder.push_front(key);
        mEntries[key] = {std::move(text), mOrder.begin()};
        while (mBytes > kBudgetBytes && mOrder.size() > 1) {
            auto last = mEntries.find(mOrder.back());
            mBytes -= last->second.text->pixels.size();
            mEntries.erase(last);
            mOrder.pop_back();
        }
    }
    void clear() {
        mEntries.clear();
        mOrder.clear();
        mBytes = 0;
    }

private:
    static constexpr size_t kBudgetBytes = 48u << 20;
    struct Entry {
        std::shared_ptr<const ShapedText> text;
        std::list<std::string>::iterator place;
    };
    std::unordered_map<std::string, Entry> mEntries;
    std::list<std::string> mOrder;
    size_t mBytes = 0;
};

ShapeCache& shapeCache() {
    static ShapeCache cache;
    return cache;
}

std::unordered_map<std::string, float>& widthCache() {
    static std::unordered_map<std::string, float> cache;
    return cache;
}

int64_t gShapeCount = 0;
int64_t gLanguageGeneration = 0;

} // namespace

std::shared_ptr<const ShapedText> TextShaper::shape(const TextRequest& request) {
    std::string key = cacheKey(request, false);
    if (auto cached = shapeCache().find(key))
        return cached;
    ++gShapeCount;
    std::shared_ptr<const ShapedText> shaped = render(request);
    if (shaped->missingGlyphs > 0)
        logWarning("No installed font shows {} character(s) of \"{}\"", shaped->missingGlyphs, request.text.text);
    shapeCache().insert(key, shaped);
    return shaped;
}

float TextShaper::preferredWidth(const RichText& text, const TextStyle& style) {
    TextRequest request{text, style, {0, 0}, 1};
    request.style.wrap = false;
    request.style.shrinkToFit = false;
    std::string key = cacheKey(request, true);
    auto& cache = widthCache();
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    if (cache.size() > 4096)
        cache.clear();
    // Measured at a large size and scaled down, so that the width does not depend on the screen's resolution.
    constexpr float kMeasureScale = 4;
    const RichText set = textAsSet(text, style);
    Layout layout(set, request.style, style.size * kMeasureScale, 0, resolvedFamily(style, set.text));
    float width = float(layout.logical().width) / kMeasureScale;
    cache.emplace(std::move(key), width);
    return width;
}

void TextShaper::setLanguage(std::string_view locale) {
    if (!pangoState().setLanguage(locale))
        return;
    ++gLanguageGeneration;
    clearCache();
}

int64_t TextShaper::languageGeneration() {
    return gLanguageGeneration;
}

int64_t TextShaper::shapeCount() {
    return gShapeCount;
}

void TextShaper::clearCache() {
    shapeCache().clear();
    widthCache().clear();
}

} // namespace vorthane
