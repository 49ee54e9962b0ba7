// Draws a contact sheet of sounds: for each file its name and levels, its waveform (red where it clips) and its
// spectrogram from 40 Hz at the bottom to half the sample rate at the top, bright where loud against full scale. It
// prints the same levels, one sound a line, so that a sheet can be read without opening it.
// A file ending in .raw is taken as the game's own capture: 16-bit stereo at 44.1 kHz. One file alone fills a wide
// sheet of its own, for a whole battle.
// Usage: vorthane-spectrograms OUT.png FILE.wav|FILE.raw...

#include <cairo.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int TITLE_HEIGHT = 30;
constexpr int GAP = 10;
constexpr int COLUMNS = 5;
constexpr int FFT_SIZE = 1024;

/// The size of one sound's cell on the sheet.
struct Layout {
    int width = 380;
    int waveHeight = 36;
    int spectrumHeight = 120;
    double floorDb = -96; // the levels that the colours run between, against a full-scale sine
    double topDb = 0;
    bool fitColours = false; // instead, from the 2nd to the 99.5th hundredth of the cell's own levels
    int height() const { return TITLE_HEIGHT + waveHeight + spectrumHeight + 12; }
};

struct Sound {
    std::string name;
    std::vector<float> samples; // mono, -1..1
    int rate = 44100;
};

struct Levels {
    double seconds = 0, peakDb = -200, rmsDb = -200, dc = 0, highShare = 0, edge = 0;
    /// Shares of the energy below 250 Hz, from 250 Hz to 4 kHz, and above: boom, body and voice, crack and hiss.
    double low = 0, mid = 0, high = 0;
    int clipped = 0;
};

bool readSound(const std::filesystem::path& path, Sound& sound) {
    SF_INFO info{};
    if (path.extension() == ".raw")
        info = {0, 44100, 2, SF_FORMAT_RAW | SF_FORMAT_PCM_16 | SF_ENDIAN_LITTLE, 0, 0};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return false;
    std::vector<float> frames(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    sound.name = path.stem().string();
    sound.rate = info.samplerate;
    sound.samples.resize(static_cast<size_t>(info.frames));
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        float sum = 0;
        for (int c = 0; c < info.channels; ++c)
            sum += frames[i * static_cast<size_t>(info.channels) + static_cast<size_t>(c)];
        sound.samples[i] = sum / static_cast<float>(info.channels);
    }
    return true;
}

void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * M_PI / static_cast<double>(length));
        for (size_t i = 0; i < n; i += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k, w *= turn) {
                const std::complex<double> u = a[i + k], v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
            }
        }
    }
}

/// Power of each frequency bin of the window of FFT_SIZE samples that starts at `start`, under a Hann window.
std::vector<double> spectrum(const std::vector<float>& x, long start) {
    std::vector<std::complex<double>> a(FFT_SIZE);
    for (int i = 0; i < FFT_SIZE; ++i) {
        const long at = start + i;
        const double v = at >= 0 && at < static_cast<long>(x.size()) ? x[static_cast<size_t>(at)] : 0.0;
        a[static_cast<size_t>(i)] = v * (0.5 - 0.5 * std::cos(2 * M_PI * i / FFT_SIZE));
    }
    fft(a);
    std::vector<double> power(FFT_SIZE / 2);
    for (size_t k = 0; k < power.size(); ++k)
        power[k] = std::norm(a[k]);
    return power;
}

constexpr double LOWEST_HZ = 40;

/// The first frequency bin of the spectrogram's row `row`, counted from the bottom: the rows share the octaves from
/// 40 Hz evenly, so that voices and bass show their shape beside the hiss of the top octaves.
size_t binAt(const Layout& layout, size_t bins, double nyquist, int row) {
    const double t = static_cast<double>(row) / layout.spectrumHeight;
    const double lowest = LOWEST_HZ / nyquist * static_cast<double>(bins);
    return static_cast<size_t>(lowest * std::pow(static_cast<double>(bins) / lowest, t));
}

double db(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : -200;
}

Levels measure(const Sound& sound) {
    Levels levels;
    const std::vector<float>& x = sound.samples;
    levels.seconds = static_cast<double>(x.size()) / sound.rate;
    double peak = 0, sum = 0, squares = 0;
    for (float v : x) {
        peak = std::max(peak, static_cast<double>(std::fabs(v)));
        sum += v;
        squares += static_cast<double>(v) * v;
        levels.clipped += std::fabs(v) >= 0.999f;
    }
    if (!x.empty()) {
        levels.dc = sum / static_cast<double>(x.size());
        levels.rmsDb = db(std::sqrt(squares / static_cast<double>(x.size())));
        levels.edge = std::max(std::fabs(x.front()), std::fabs(x.back()));
    }
    levels.peakDb = db(peak);
    // The share of the energy above 14 kHz: hiss, or the fold-over of hard-edged waves.
    double top = 0, all = 0;
    const auto binOf = [&](double hz) { return static_cast<size_t>(hz / sound.rate * FFT_SIZE); };
    const size_t topBin = binOf(14000), midBin = binOf(250), highBin = binOf(4000);
    for (long start = 0; start < static_cast<long>(x.size()); start += FFT_SIZE / 2) {
        const std::vector<double> power = spectrum(x, start);
        for (size_t k = 1; k < power.size(); ++k) {
            all += power[k];
            if (k >= topBin)
                top += power[k];
            (k < midBin ? levels.low : k < highBin ? levels.mid : levels.high) += power[k];
        }
    }
    levels.highShare = all > 0 ? top / all : 0;
    for (double* band : {&levels.low, &levels.mid, &levels.high})
        *band = all > 0 ? *band / all : 0;
    return levels;
}

/// Dark blue through purple and orange to pale yellow, for 0..1.
void heat(double t, double& r, double& g, double& b) {
    t = std::clamp(t, 0.0, 1.0);
    r = std::clamp(1.6 * t - 0.1, 0.0, 1.0);
    g = std::clamp(1.8 * t * t - 0.15, 0.0, 1.0);
    b = std::clamp(0.35 + 0.9 * t - 1.6 * t * t + 0.9 * t * t * t * t, 0.05, 1.0);
}

void drawCell(cairo_t* cr, const Layout& layout, const Sound& sound, const Levels& levels, double x0, double y0) {
    cairo_set_source_rgb(cr, 0.93, 0.92, 0.88);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, x0, y0 + 13);
    cairo_show_text(cr, sound.name.c_str());
    char line[160];
    std::snprintf(line, sizeof line, "%.2f s  peak %.1f dB  rms %.1f dB  low/mid/high %.0f/%.0f/%.0f%%  >14k %.1f%%%s",
                  levels.seconds, levels.peakDb, levels.rmsDb, levels.low * 100, levels.mid * 100, levels.high * 100,
                  levels.highShare * 100, levels.clipped ? "  CLIPS" : "");
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    cairo_move_to(cr, x0, y0 + 26);
    cairo_show_text(cr, line);

    const std::vector<float>& x = sound.samples;
    const double waveTop = y0 + TITLE_HEIGHT, middle = waveTop + layout.waveHeight / 2.0;
    cairo_set_source_rgb(cr, 0.1, 0.11, 0.14);
    cairo_rectangle(cr, x0, waveTop, layout.width, layout.waveHeight);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    for (int column = 0; column < layout.width && !x.empty(); ++column) {
        const size_t from = x.size() * static_cast<size_t>(column) / layout.width;
        const size_t to = std::max(from + 1, x.size() * static_cast<size_t>(column + 1) / layout.width);
        float low = 0, high = 0;
        bool clips = false;
        for (size_t i = from; i < to && i < x.size(); ++i) {
            low = std::min(low, x[i]);
            high = std::max(high, x[i]);
            clips = clips || std::fabs(x[i]) >= 0.999f;
        }
        if (clips)
            cairo_set_source_rgb(cr, 0.95, 0.2, 0.25);
        else
            cairo_set_source_rgb(cr, 0.37, 0.85, 0.87);
        cairo_move_to(cr, x0 + column + 0.5, middle - high * layout.waveHeight / 2.0);
        cairo_line_to(cr, x0 + column + 0.5, middle - low * layout.waveHeight / 2.0 + 1);
        cairo_stroke(cr);
    }

    // The spectrogram, one column of the cell a window, each pixel the loudest bin it covers.
    const double spectrumTop = waveTop + layout.waveHeight + 2;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width, layout.spectrumHeight);
    unsigned char* pixels = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const double norm = std::pow(FFT_SIZE / 4.0, 2); // a full-scale sine under the Hann window
    std::vector<double> grid(static_cast<size_t>(layout.width * layout.spectrumHeight));
    for (int column = 0; column < layout.width; ++column) {
        const long start = static_cast<long>(x.size() * static_cast<size_t>(column) / layout.width) - FFT_SIZE / 2;
        const std::vector<double> power = spectrum(x, start);
        for (int row = 0; row < layout.spectrumHeight; ++row) {
            const size_t from = binAt(layout, power.size(), sound.rate / 2.0, layout.spectrumHeight - 1 - row);
            const size_t to =
                std::max(from + 1, binAt(layout, power.size(), sound.rate / 2.0, layout.spectrumHeight - row));
            double loudest = 0;
            for (size_t k = from; k < to; ++k)
                loudest = std::max(loudest, power[k]);
            grid[static_cast<size_t>(row) * static_cast<size_t>(layout.width) + static_cast<size_t>(column)] =
                loudest > 0 ? std::max(10 * std::log10(loudest / norm), -200.0) : -200.0;
        }
    }
    double floorDb = layout.floorDb, topDb = layout.topDb;
    if (layout.fitColours) {
        std::vector<double> sorted = grid;
        std::sort(sorted.begin(), sorted.end());
        floorDb = sorted[sorted.size() * 2 / 100];
        topDb = std::max(sorted[sorted.size() * 995 / 1000], floorDb + 1);
    }
    for (int column = 0; column < layout.width; ++column)
        for (int row = 0; row < layout.spectrumHeight; ++row) {
            const double level =
                grid[static_cast<size_t>(row) * static_cast<size_t>(layout.width) + static_cast<size_t>(column)];
            double r, g, b;
            heat((level - floorDb) / (topDb - floorDb), r, g, b);
            unsigned char* p = pixels + row * stride + column * 4;
            p[0] = static_cast<unsigned char>(b * 255);
            p[1] = static_cast<unsigned char>(g * 255);
            p[2] = static_cast<unsigned char>(r * 255);
        }
    cairo_surface_mark_dirty(picture);
    cairo_set_source_surface(cr, picture, x0, spectrumTop);
    cairo_paint(cr);
    cairo_surface_destroy(picture);
    // Faint marks at 100 Hz, 1 kHz and 10 kHz.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    const double top = sound.rate / 2.0;
    for (double hz = 100; hz < top; hz *= 10) {
        const double t = std::log(hz / LOWEST_HZ) / std::log(top / LOWEST_HZ);
        const double y = std::round(spectrumTop + layout.spectrumHeight * (1 - t)) + 0.5;
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x0 + 12, y);
        cairo_stroke(cr);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Usage: %s OUT.png FILE.wav...\n", argv[0]);
        return 2;
    }
    std::vector<Sound> sounds;
    for (int i = 2; i < argc; ++i) {
        Sound sound;
        if (!readSound(argv[i], sound)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        sounds.push_back(std::move(sound));
    }
    Layout layout;
    if (sounds.size() == 1)
        layout = {1800, 80, 320, -96, 0, true}; // a whole mix is dense: its colours fit its own range
    const int columns = std::min(COLUMNS, static_cast<int>(sounds.size()));
    const int rows = (static_cast<int>(sounds.size()) + columns - 1) / columns;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, GAP + columns * (layout.width + GAP),
                                                        GAP + rows * (layout.height() + GAP));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.08, 0.09, 0.12);
    cairo_paint(cr);
    for (size_t i = 0; i < sounds.size(); ++i) {
        const Levels levels = measure(sounds[i]);
        std::printf("%-16s %6.2f s  peak %6.1f dB  rms %6.1f dB  low %3.0f%%  mid %3.0f%%  high %3.0f%%  dc %+.4f  "
                    ">14k %5.1f%%  edge %.3f  clipped %d\n",
                    sounds[i].name.c_str(), levels.seconds, levels.peakDb, levels.rmsDb, levels.low * 100,
                    levels.mid * 100, levels.high * 100, levels.dc, levels.highShare * 100, levels.edge,
                    levels.clipped);
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        drawCell(cr, layout, sounds[i], levels, GAP + column * (layout.width + GAP),
                 GAP + row * (layout.height() + GAP));
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(sheet, argv[1]);
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
