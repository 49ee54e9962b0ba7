/*
 * Encodes float samples to a WAV or Ogg Vorbis file held in a string. libsndfile does the encoding
 * and reaches the string through five callbacks, which share a Memory with the bytes and the
 * current position. After the stream is closed, an Ogg result has its pages rewritten by
 * fixOggSerial, so equal input can give equal bytes.
 */
#include "bake/sounds/AudioFile.h"

#include <cstring>
#include <stdexcept>

#include <sndfile.h>

namespace vorthane::bake {
namespace {

/// A file in memory for libsndfile's virtual input and output.
struct Memory {
    std::string bytes;
    sf_count_t at = 0;
};

sf_count_t length(void* memory) {
    return static_cast<sf_count_t>(static_cast<Memory*>(memory)->bytes.size());
}

sf_count_t seek(sf_count_t offset, int whence, void* memory) {
    auto* file = static_cast<Memory*>(memory);
    const sf_count_t base = whence == SEEK_CUR ? file->at : whence == SEEK_END ? length(memory) : 0;
    // The position is held at zero or above but may lie beyond the end; read then yields nothing,
    // and write grows the string to reach it.
    file->at = std::max<sf_count_t>(0, base + offset);
    return file->at;
}

sf_count_t read(void* data, sf_count_t count, void* memory) {
    auto* file = static_cast<Memory*>(memory);
    const sf_count_t available = std::max<sf_count_t>(0, length(memory) - file->at);
    const sf_count_t taken = std::min(count, available);
    std::memcpy(data, file->bytes.data() + file->at, static_cast<size_t>(taken));
    file->at += taken;
    return taken;
}

sf_count_t write(const void* data, sf_count_t count, void* memory) {
    auto* file = static_cast<Memory*>(memory);
    const auto end = static_cast<size_t>(file->at + count);
    // The string grows but is not cut, so when libsndfile goes back to fill in the sizes in a WAV
    // header, the samples behind it stay.
    if (end > file->bytes.size())
        file->bytes.resize(end);
    std::memcpy(file->bytes.data() + file->at, data, static_cast<size_t>(count));
    file->at += count;
    return count;
}

sf_count_t tell(void* memory) {
    return static_cast<Memory*>(memory)->at;
}

// Takes the top bit first, starts from zero and inverts nothing at the end, unlike the CRC-32 of
// zip files, so a common library routine would not give the same result.
uint32_t oggCrc(const unsigned char* bytes, size_t length) {
    uint32_t crc = 0;
    for (size_t n = 0; n < length; ++n) {
        crc ^= static_cast<uint32_t>(bytes[n]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

/// The encoder gives each stream a random serial number; a fixed one makes the same music the same bytes. Each page
/// carries the serial and a checksum over itself.
void fixOggSerial(std::string& ogg) {
    constexpr uint32_t SERIAL = 0x56525448; // any fixed value
    auto* bytes = reinterpret_cast<unsigned char*>(ogg.data());
    size_t page = 0;
    while (page + 27 <= ogg.size() && std::memcmp(bytes + page, "OggS", 4) == 0) {
        const size_t segments = bytes[page + 26];
        if (page + 27 + segments > ogg.size())
            break;
        // A page is a 27-byte header, a table of segment sizes and the segments themselves. With
        // two segments of 255 and 10 bytes it is 27 + 2 + 265 = 294 bytes long.
        size_t length = 27 + segments;
        for (size_t n = 0; n < segments; ++n)
            length += bytes[page + 27 + n];
        if (page + length > ogg.size())
            break;
        for (int n = 0; n < 4; ++n) {
            bytes[page + 14 + n] = static_cast<unsigned char>(SERIAL >> (8 * n));
            // The checksum is defined over the page with its own field zeroed, so this must come
            // before oggCrc. Both fields are stored lowest byte first.
            bytes[page + 22 + n] = 0;
        }
        const uint32_t crc = oggCrc(bytes + page, length);
        for (int n = 0; n < 4; ++n)
            bytes[page + 22 + n] = static_cast<unsigned char>(crc >> (8 * n));
        page += length;
    }
    // The loop also stops at a damaged or cut-off page; only a walk that ends exactly at the last
    // byte has covered the whole stream.
    if (page != ogg.size())
        throw std::runtime_error("the encoder wrote an Ogg stream that cannot be read back");
}

} // namespace

std::string encodeAudio(const Samples& interleaved, int channels, AudioFormat format) {
    SF_VIRTUAL_IO io{length, seek, read, write, tell};
    SF_INFO info{};
    info.samplerate = SAMPLE_RATE;
    info.channels = channels;
    info.format = format == AudioFormat::Wav16 ? SF_FORMAT_WAV | SF_FORMAT_PCM_16 : SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    Memory memory;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    if (!file)
        throw std::runtime_error(sf_strerror(nullptr));
    if (format == AudioFormat::OggVorbis) {
        // The quality runs from 0 to 1 and has to be set before the first samples are written.
        double quality = 0.6;
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    } else {
        // Round to the nearest step instead of truncating towards zero.
        sf_command(file, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    }
    const auto frames = static_cast<sf_count_t>(interleaved.size() / channels);
    const sf_count_t written = sf_writef_float(file, interleaved.data(), frames);
    // Closing flushes what the encoder still holds, so the bytes are complete only from here on.
    // It also comes before the check, so that a failed write releases the handle too.
    sf_close(file);
    if (written != frames)
        throw std::runtime_error("the sound could not be encoded");
    if (format == AudioFormat::OggVorbis)
        fixOggSerial(memory.bytes);
    // A member of a local is not moved by a plain return, so without std::move the whole file
    // would be copied.
    return std::move(memory.bytes);
}

} // namespace vorthane::bake
