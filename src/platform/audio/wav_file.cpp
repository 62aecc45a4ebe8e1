/*
 * Turns a WAVE file into interleaved 16-bit samples. readWav walks the chunks until it meets the
 * sound data, checks the format it collected on the way, then reads whole frames: 16-bit data
 * straight into the result, the wider formats through a raw buffer that convert narrows. The
 * format chunk has to come before the data, since nothing about the data can be sized without it.
 * foldIdenticalChannels is a separate step on a sound already read.
 */
#include "platform/audio/wav_file.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace velmo::audio {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Each byte is widened to unsigned before its shift: a top byte of 128 or more shifted by 24 would
// not fit a signed int.
std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
  int blockAlign = 0;
};

bool parseFormat(const unsigned char* b, std::uint32_t size, Format& f) {
  if (size < 16) return false;
  f.tag = le16(b);
  f.channels = le16(b + 2);
  f.sampleRate = static_cast<int>(le32(b + 4));
  f.blockAlign = le16(b + 12);
  f.bits = le16(b + 14);
  if (f.tag == kFormatExtensible) {
    // The real tag sits at bytes 24 and 25, so the chunk must hold at least 26.
    if (size < 26) return false;
    f.tag = le16(b + 24);  // the sub-format's first two bytes are the plain format tag
  }
  return true;
}

// Narrows the data chunk's raw bytes to 16-bit values.
bool convert(const Format& f, const std::vector<unsigned char>& raw, std::size_t values, WavSound& out) {
  out.pcm.resize(values);
  if (f.tag == kFormatPcm && f.bits == 24) {
    for (std::size_t i = 0; i < values; ++i) {
      const unsigned char* p = &raw[3 * i];
      // The 24-bit value, sign-extended, rounded to the nearest 16-bit one.
      const std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                       static_cast<std::uint32_t>(p[1]) << 16 |
                                                       static_cast<std::uint32_t>(p[2]) << 24) >>
                             8;
      // Adding 128, half a 16-bit step, makes the shift round: 384 (1.5 steps) becomes 512 >> 8 =
      // 2. The clamp is for the top end, where 8388607 would round up to 32768 and wrap to a
      // negative sample.
      out.pcm[i] = static_cast<std::int16_t>(std::clamp((v + 128) >> 8, -32768, 32767));
    }
    return true;
  }
  if (f.tag == kFormatFloat && f.bits == 32) {
    for (std::size_t i = 0; i < values; ++i) {
      float x;
      std::memcpy(&x, &raw[4 * i], sizeof x);
      // A NaN would pass through the clamp unchanged, and lround has no defined result for it.
      if (std::isnan(x)) x = 0;
      // 0.5 becomes 16384, while 1.0 scales to 32768 and is held at 32767.
      out.pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(x * 32768.0f, -32768.0f, 32767.0f)));
    }
    return true;
  }
  return false;
}

}  // namespace

bool readWav(const std::string& path, WavSound& out, std::string& why) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    why = "cannot open it";
    return false;
  }
  unsigned char header[12];
  if (std::fread(header, 1, sizeof header, file.get()) != sizeof header ||
      std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) {
    why = "not a WAVE file";
    return false;
  }
  Format format;
  bool haveFormat = false;
  std::uint32_t dataSize = 0;
  // Each round reads one 8-byte chunk header, a name and a size. Unknown chunks are skipped by
  // their size, and the loop leaves only at the data chunk, with the file standing on its first
  // sound byte. Running out of headers first means the file has no data chunk.
  for (;;) {
    unsigned char chunk[8];
    if (std::fread(chunk, 1, sizeof chunk, file.get()) != sizeof chunk) {
      why = "no sound data";
      return false;
    }
    std::uint32_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      std::vector<unsigned char> body(size);
      if (size > 64 || std::fread(body.data(), 1, size, file.get()) != size ||
          !parseFormat(body.data(), size, format)) {
        why = "a broken format chunk";
        return false;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        why = "sound data before its format";
        return false;
      }
      dataSize = size;
      break;
    } else if (std::fseek(file.get(), static_cast<long>(size), SEEK_CUR) != 0) {
      why = "it is cut short";
      return false;
    }
    // Chunks are word-aligned.
    if (size % 2 && std::fseek(file.get(), 1, SEEK_CUR) != 0) {
      why = "it is cut short";
      return false;
    }
  }
  const bool supported = (format.tag == kFormatPcm && (format.bits == 16 || format.bits == 24)) ||
                         (format.tag == kFormatFloat && format.bits == 32);
  // The block size must match the other fields, as 2 channels of 24 bits give 6 bytes. This also
  // keeps it above zero for the divisions below.
  if ((format.channels != 1 && format.channels != 2) || format.sampleRate <= 0 || !supported ||
      format.blockAlign != format.channels * format.bits / 8) {
    why = "not 16-bit, 24-bit or float mono or stereo sound";
    return false;
  }
  out.channels = format.channels;
  out.sampleRate = format.sampleRate;
  // The data chunk in whole frames, as far as the file holds it: a length that promises more than
  // is there (a file cut short) reads what there is; chunks after the data are not sound.
  long dataStart = std::ftell(file.get());
  std::fseek(file.get(), 0, SEEK_END);
  long end = std::ftell(file.get());
  std::fseek(file.get(), dataStart, SEEK_SET);
  // The smaller of the promised and the present length, so a false size cannot cause a huge
  // allocation. With 1000 bytes promised, 403 present and 4-byte frames, 100 frames are read and
  // the last 3 bytes dropped.
  const auto available =
      std::min(static_cast<std::size_t>(std::max(0L, end - dataStart)), static_cast<std::size_t>(dataSize));
  const std::size_t frames = available / static_cast<std::size_t>(format.blockAlign);
  const std::size_t values = frames * static_cast<std::size_t>(format.channels);
  if (format.bits == 16) {
    // The common case goes straight into the sample's own storage: no second copy.
    out.pcm.resize(values);
    std::size_t read = std::fread(out.pcm.data(), sizeof(std::int16_t), values, file.get());
    // A short read may end inside a frame: 5 values of a stereo sound are cut to 4, so the
    // channels stay paired.
    out.pcm.resize(read - read % static_cast<std::size_t>(format.channels));
    // The file's values are little-endian and were read as they lie, so a big-endian machine has
    // to swap them.
    if constexpr (std::endian::native == std::endian::big)
      for (auto& v : out.pcm) {
        auto u = static_cast<std::uint16_t>(v);
        v = static_cast<std::int16_t>(static_cast<std::uint16_t>(u << 8 | u >> 8));
      }
  } else {
    std::vector<unsigned char> raw(values * static_cast<std::size_t>(format.bits / 8));
    std::size_t read = std::fread(raw.data(), 1, raw.size(), file.get());
    // Counts only the values of frames that were read completely, so the unread rest of `raw` is
    // never converted. The result of convert needs no check, as the format was accepted above.
    std::size_t whole =
        read / static_cast<std::size_t>(format.blockAlign) * static_cast<std::size_t>(format.channels);
    convert(format, raw, whole, out);
  }
  if (out.pcm.empty()) {
    why = "no sound in it";
    return false;
  }
  return true;
}

bool foldIdenticalChannels(WavSound& sound) {
  if (sound.channels != 2) return false;
  const std::size_t frames = sound.pcm.size() / 2;
  for (std::size_t i = 0; i < frames; ++i)
    if (sound.pcm[2 * i] != sound.pcm[2 * i + 1]) return false;
  // Starts only after every pair has matched, so a sound that differs anywhere is left untouched.
  // Going forward in place works because the read position 2i is never behind the write position
  // i: 5 5 7 7 becomes 5 7.
  for (std::size_t i = 0; i < frames; ++i) sound.pcm[i] = sound.pcm[2 * i];
  sound.pcm.resize(frames);
  sound.pcm.shrink_to_fit();
  sound.channels = 1;
  return true;
}

}  // namespace velmo::audio
