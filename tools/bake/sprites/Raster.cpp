/*
 * Turns SVG text into pixels with librsvg and cairo, and pixels into PNG bytes. An SvgImage parses
 * once in its constructor and settles the document's size there, so render() can then be called
 * for several pixel sizes. Raster is the common form between the two halves: render() copies a
 * cairo surface into one, and encodePng() copies one back into a new surface. Failures of parsing,
 * drawing and encoding leave as std::runtime_error.
 */
#include "bake/sprites/Raster.h"

#include <cstring>
#include <stdexcept>

#include <cairo.h>
#include <librsvg/rsvg.h>

/// Fontconfig, which librsvg starts for the text of SVG files, keeps its configuration until the process ends. Builds
/// with the leak checker read this; others never call it. The list that each executable of such a build carries wins.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks this hook up by its fixed name.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace vorthane::bake {
namespace {

// The header holds the handle as void*, so that its users need no librsvg headers; the casts back
// go through here.
RsvgHandle* handleOf(void* handle) {
    return static_cast<RsvgHandle*>(handle);
}

} // namespace

SvgImage::SvgImage(std::string_view svg) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        // The message is copied before g_clear_error() frees the text it points to.
        const std::string message = error ? error->message : "not an SVG document";
        g_clear_error(&error);
        throw std::runtime_error(message);
    }
    mHandle = handle;
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        // With no width and height of its own, the document's view box gives its size.
        gboolean hasWidth = false;
        gboolean hasHeight = false;
        gboolean hasViewBox = false;
        RsvgLength ignoredWidth;
        RsvgLength ignoredHeight;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &ignoredWidth, &hasHeight, &ignoredHeight, &hasViewBox,
                                             &viewBox);
        if (!hasViewBox) {
            // The destructor does not run when a constructor throws, so the handle has to be
            // released by hand before each throw from here on.
            g_object_unref(handle);
            throw std::runtime_error("the document has neither a width and height nor a viewBox");
        }
        width = viewBox.width;
        height = viewBox.height;
    }
    // Written as a negated "greater than" so that a NaN is refused along with zero and negative
    // sizes.
    if (!(width > 0 && height > 0)) {
        g_object_unref(handle);
        throw std::runtime_error("the document has no area");
    }
    mSize = {width, height};
}

SvgImage::~SvgImage() {
    g_object_unref(handleOf(mHandle));
}

Raster SvgImage::render(int width, int height) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handleOf(mHandle), cairo, &viewport, &error);
    cairo_destroy(cairo);
    // Cairo may hold back drawing; the flush completes it before the pixels are read directly.
    cairo_surface_flush(surface);

    Raster raster{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Rows are copied one by one because cairo's stride, in bytes, may be larger than width * 4,
    // while a Raster has no gap between rows.
    for (int y = 0; y < height; ++y)
        std::memcpy(&raster.at(0, y), data + static_cast<ptrdiff_t>(y) * stride, sizeof(uint32_t) * width);
    cairo_surface_destroy(surface);
    // A failed drawing is reported only now, after the surface has been released.
    if (!drawn) {
        const std::string message = error ? error->message : "the document cannot be drawn";
        g_clear_error(&error);
        throw std::runtime_error(message);
    }
    return raster;
}

std::string encodePng(const Raster& raster) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.width, raster.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < raster.height; ++y)
        std::memcpy(data + static_cast<ptrdiff_t>(y) * stride,
                    raster.pixels.data() + static_cast<size_t>(y) * raster.width, sizeof(uint32_t) * raster.width);
    // The pixels were written behind cairo's back, so it must be told before it reads the surface
    // again.
    cairo_surface_mark_dirty(surface);

    std::string png;
    // Cairo delivers the file in pieces, in order; closure is the &png passed below.
    const auto append = [](void* closure, const unsigned char* bytes, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

} // namespace vorthane::bake
