/*
 * Turns an HTML string into an RGBA picture by letting litehtml do the parsing and layout and
 * answering its callbacks with Pango and Cairo. Each render call builds a fresh Container, creates
 * the document with it and the master stylesheet, lays the page out in CSS pixels, then draws it
 * through a Cairo context scaled to output pixels. During layout litehtml asks Container for fonts
 * and text widths; during drawing it hands back, as an opaque handle, the Cairo context that
 * render passed in. Only the master stylesheet outlives a call, so no page affects the next.
 */
#include "platform/web/HtmlRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <cairo.h>
#include <fmt/format.h>
#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

namespace vorthane {
namespace {

// One font as litehtml holds it: create_font gives out a pointer to it as an opaque handle, and it
// owns its Pango description until delete_font frees both. The two flags stand apart because Pango
// draws these lines from layout attributes, not from the description.
struct Font {
    PangoFontDescription* description = nullptr;
    bool underline = false;
    bool strike = false;
};

/// litehtml's drawing surface: Pango for text, Cairo for everything else.
class Container final : public litehtml::document_container {
public:
    // Text has to be measured before the page's height, and so the size of the real surface, is
    // known. A surface of 1 by 1 is enough, since the layout made on it is only measured and never
    // drawn.
    Container(int width, float scale) : mWidth(width), mScale(scale) {
        mMeasure = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        mMeasureContext = cairo_create(mMeasure);
        mLayout = pango_cairo_create_layout(mMeasureContext);
    }
    ~Container() {
        g_object_unref(mLayout);
        cairo_destroy(mMeasureContext);
        cairo_surface_destroy(mMeasure);
    }

    // Builds a font from the properties litehtml has resolved and, when `fm` is given, fills in
    // the metrics its line layout uses. Bold and italic faces come from Pango's matching of the
    // description against the family list, tried from left to right.
    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override {
        auto font = std::make_unique<Font>();
        font->description = pango_font_description_new();
        // The page's families, then the game's own faces for every script.
        pango_font_description_set_family(font->description,
                                          fmt::format("{},Noto Sans,Noto Sans CJK KR,sans-serif", faceName).c_str());
        // An absolute size is in device units rather than points, so a CSS pixel size holds
        // whatever the font resolution is. Pango counts in fractions of 1/PANGO_SCALE, hence the
        // factor.
        pango_font_description_set_absolute_size(font->description, size * PANGO_SCALE);
        pango_font_description_set_weight(font->description, static_cast<PangoWeight>(std::clamp(weight, 100, 900)));
        pango_font_description_set_style(font->description,
                                         italic == litehtml::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        font->underline = decoration & litehtml::font_decoration_underline;
        font->strike = decoration & litehtml::font_decoration_linethrough;
        // Pango's metrics come in its own units and are rounded to whole pixels, since litehtml's
        // are integers. The x-height is an estimate of half the ascent: an ascent of 17 gives 8.
        if (fm) {
            PangoContext* context = pango_layout_get_context(mLayout);
            PangoFontMetrics* metrics = pango_context_get_metrics(context, font->description, nullptr);
            fm->ascent = PANGO_PIXELS(pango_font_metrics_get_ascent(metrics));
            fm->descent = PANGO_PIXELS(pango_font_metrics_get_descent(metrics));
            fm->height = fm->ascent + fm->descent;
            fm->x_height = fm->ascent / 2;
            // Spaces need drawing only when a line runs under or through them; otherwise they
            // would leave no mark.
            fm->draw_spaces = font->underline || font->strike;
            pango_font_metrics_unref(metrics);
        }
        // Ownership passes to litehtml here; the font lives until the same handle comes back to
        // delete_font.
        return reinterpret_cast<litehtml::uint_ptr>(font.release());
    }
    void delete_font(litehtml::uint_ptr handle) override {
        auto* font = reinterpret_cast<Font*>(handle);
        if (!font)
            return;
        pango_font_description_free(font->description);
        delete font;
    }
    // Gives the width in unscaled CSS pixels, the unit of the whole layout. The one measuring
    // layout is shared by all fonts, so both font and text are set anew at every call.
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr handle) override {
        auto* font = reinterpret_cast<Font*>(handle);
        pango_layout_set_font_description(mLayout, font->description);
        pango_layout_set_text(mLayout, text, -1);
        int width = 0;
        pango_layout_get_pixel_size(mLayout, &width, nullptr);
        return width;
    }
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr handle,
                   litehtml::web_color color, const litehtml::position& pos) override {
        auto* cr = reinterpret_cast<cairo_t*>(hdc);
        auto* font = reinterpret_cast<Font*>(handle);
        // Made from the target context instead of reusing mLayout, so that it takes up the scale
        // set there and the glyphs are drawn at output resolution.
        PangoLayout* layout = pango_cairo_create_layout(cr);
        pango_layout_set_font_description(layout, font->description);
        pango_layout_set_text(layout, text, -1);
        if (font->underline || font->strike) {
            // The list takes over each inserted attribute and the layout keeps its own reference
            // to the list, so dropping ours after setting it frees nothing still in use.
            PangoAttrList* attributes = pango_attr_list_new();
            if (font->underline)
                pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            if (font->strike)
                pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
            pango_layout_set_attributes(layout, attributes);
            pango_attr_list_unref(attributes);
        }
        setColour(cr, color);
        // Pango puts the top left corner of the layout at the current point, so the box's corner
        // serves as it is, without adding the ascent.
        cairo_move_to(cr, pos.x, pos.y);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    }
    // CSS has 96 pixels and 72 points to the inch: 12 pt gives 16 px, and 10 pt gives 13.33,
    // rounded to 13.
    int pt_to_px(int pt) const override { return static_cast<int>(std::lround(pt * 96.0 / 72.0)); }
    int get_default_font_size() const override { return 16; }
    const litehtml::tchar_t* get_default_font_name() const override { return "Noto Sans"; }
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override {
        auto* cr = reinterpret_cast<cairo_t*>(hdc);
        setColour(cr, marker.color);
        // The marker is half the smaller side of its box and centred in it: a box of 20 by 16
        // gives a size of 8, so a disc of radius 4. Types other than square and circle are drawn
        // as a filled disc.
        const double size = std::min(marker.pos.width, marker.pos.height) * 0.5;
        const double x = marker.pos.x + marker.pos.width / 2.0;
        const double y = marker.pos.y + marker.pos.height / 2.0;
        if (marker.marker_type == litehtml::list_style_type_square) {
            cairo_rectangle(cr, x - size / 2, y - size / 2, size, size);
            cairo_fill(cr);
        } else {
            cairo_arc(cr, x, y, size / 2, 0, 2 * M_PI);
            if (marker.marker_type == litehtml::list_style_type_circle) {
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            } else {
                cairo_fill(cr);
            }
        }
    }
    void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
    // Reports no natural size, in step with load_image, which loads nothing.
    void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*, litehtml::size& size) override {
        size.width = size.height = 0;
    }
    // Paints only the background colour: the fill covers the clip box, cut to the rounded outline
    // of the border box. A fully transparent colour is skipped early.
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override {
        auto* cr = reinterpret_cast<cairo_t*>(hdc);
        if (bg.color.alpha == 0)
            return;
        // A Cairo clip can only be narrowed, so the state is saved and restored around it; without
        // that, everything drawn later would stay cut to this box. Clipping also uses up the
        // outline's path, which leaves the rectangle below as the only thing filled.
        cairo_save(cr);
        roundedRectangle(cr, bg.border_box, bg.border_radius);
        cairo_clip(cr);
        cairo_rectangle(cr, bg.clip_box.x, bg.clip_box.y, bg.clip_box.width, bg.clip_box.height);
        setColour(cr, bg.color);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override {
        auto* cr = reinterpret_cast<cairo_t*>(hdc);
        // Draws one side as a straight solid line, whatever visible style it has. A stroke spreads
        // evenly to both sides of its path, so the callers move the path inwards by half the
        // width: a top border 4 wide on a box starting at 10 runs along 12 and covers 10 to 14.
        auto side = [&](const litehtml::border& border, double x0, double y0, double x1, double y1) {
            if (border.width <= 0 || border.style == litehtml::border_style_none ||
                border.style == litehtml::border_style_hidden)
                return;
            setColour(cr, border.color);
            cairo_set_line_width(cr, border.width);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            cairo_stroke(cr);
        };
        const double l = box.left(), r = box.right(), t = box.top(), b = box.bottom();
        side(borders.top, l, t + borders.top.width / 2.0, r, t + borders.top.width / 2.0);
        side(borders.bottom, l, b - borders.bottom.width / 2.0, r, b - borders.bottom.width / 2.0);
        side(borders.left, l + borders.left.width / 2.0, t, l + borders.left.width / 2.0, b);
        side(borders.right, r - borders.right.width / 2.0, t, r - borders.right.width / 2.0, b);
    }
    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}
    // Works byte by byte, so in the C locale only ASCII letters change and the bytes of longer
    // UTF-8 sequences stay as they are. The cast to unsigned char is needed because the character
    // functions are undefined for negative values. Other transforms leave the text alone.
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
        if (tt == litehtml::text_transform_uppercase)
            for (char& c : text)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (tt == litehtml::text_transform_lowercase)
            for (char& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Outside stylesheets are never fetched.
    void import_css(litehtml::tstring& text, const litehtml::tstring&, litehtml::tstring&) override { text.clear(); }
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    // The width is the layout width in CSS pixels. The height is a fixed large value, because the
    // picture's real height is known only after layout.
    void get_client_rect(litehtml::position& client) const override {
        client = litehtml::position(0, 0, mWidth, 100000);
    }
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null leaves litehtml to create its own element for the tag.
        return nullptr;
    }
    // Answers media queries with the same width and height as get_client_rect, so both views of
    // the page agree. The resolution follows the scale: 96 at scale 1, 192 at scale 2.
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = mWidth;
        media.height = media.device_height = 100000;
        media.color = 8;
        media.resolution = static_cast<int>(96 * mScale);
    }
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "en";
        culture.clear();
    }

private:
    static void setColour(cairo_t* cr, const litehtml::web_color& colour) {
        cairo_set_source_rgba(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, colour.alpha / 255.0);
    }
    // Leaves a closed path in the context for the caller to clip or fill. Corners are circular
    // arcs that use the horizontal radii; with a radius of 0 the arc shrinks to the corner point,
    // which gives a plain rectangle.
    static void roundedRectangle(cairo_t* cr, const litehtml::position& box, const litehtml::border_radiuses& radius) {
        const double x = box.x, y = box.y, w = box.width, h = box.height;
        const double tl = radius.top_left_x, tr = radius.top_right_x, br = radius.bottom_right_x,
                     bl = radius.bottom_left_x;
        // Drops any current point left by earlier drawing, which the first arc would otherwise
        // join with a line.
        cairo_new_path(cr);
        // The arcs run clockwise on screen from the top right corner, and Cairo adds the straight
        // edges between them by itself.
        cairo_arc(cr, x + w - tr, y + tr, tr, -M_PI / 2, 0);
        cairo_arc(cr, x + w - br, y + h - br, br, 0, M_PI / 2);
        cairo_arc(cr, x + bl, y + h - bl, bl, M_PI / 2, M_PI);
        cairo_arc(cr, x + tl, y + tl, tl, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    }

    int mWidth;
    float mScale;
    cairo_surface_t* mMeasure;
    cairo_t* mMeasureContext;
    PangoLayout* mLayout;
};

} // namespace

HtmlRenderer::HtmlRenderer(std::string masterStylesheet) : mMaster(std::move(masterStylesheet)) {}

// `width` and `maxHeight` are in output pixels while the layout is in CSS pixels, so the two are
// converted by `scale` in both directions. Gives nothing for a width or scale of 0 or less, or
// when litehtml makes no document.
std::optional<Image> HtmlRenderer::render(const std::string& html, int width, float scale, int maxHeight) const {
    if (width <= 0 || scale <= 0)
        return std::nullopt;
    // A width of 800 at scale 2 is laid out 400 wide. The lower bound keeps a small width at a
    // large scale from becoming 0.
    const int layoutWidth = std::max(1, static_cast<int>(width / scale));
    // Declared before the document so that it is destroyed after it: the document returns its
    // fonts through this container when it goes.
    Container container(layoutWidth, scale);
    litehtml::context context;
    context.load_master_stylesheet(mMaster.c_str());
    const litehtml::document::ptr document = litehtml::document::createFromUTF8(html.c_str(), &container, &context);
    if (!document)
        return std::nullopt;
    document->render(layoutWidth);
    // Rounded up so the last partial row is kept: 301 CSS pixels at scale 1.5 make 451.5, so 452.
    // The lower bound gives an empty page a picture one pixel high, and a longer page is cut at
    // `maxHeight`.
    const int height = std::clamp(static_cast<int>(std::ceil(document->height() * scale)), 1, maxHeight);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    // The clip is in CSS pixels, like the drawing. The extra one makes up for the truncation: 452
    // at scale 1.5 is 301.33, so the clip is 302 high.
    const litehtml::position clip(0, 0, layoutWidth, static_cast<int>(height / scale) + 1);
    document->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, 0, &clip);
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);

    // Cairo's premultiplied BGRA to straight RGBA.
    Image image(width, height);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    // Rows are stepped by the stride Cairo reports, which may be wider than four bytes a pixel.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = pixels + y * stride + x * 4;
            const int a = p[3];
            // Undoes the multiplication by alpha: a stored 64 at alpha 128 becomes 64 * 255 / 128
            // = 127. Alpha 0 would divide by zero and has no colour to recover, so it gives 0.
            auto straight = [a](int c) { return static_cast<uint8_t>(a ? std::min(255, c * 255 / a) : 0); };
            image.setPixel(x, y, {straight(p[2]), straight(p[1]), straight(p[0]), static_cast<uint8_t>(a)});
        }
    // Released only now, since `pixels` points into the surface's own memory.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return image;
}

} // namespace vorthane
