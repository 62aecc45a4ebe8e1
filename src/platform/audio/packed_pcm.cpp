/*
 * Turns 16-bit PCM into an in-memory FLAC stream and back through libFLAC's callback interface.
 * Packing feeds the encoder in chunks while a write callback appends the produced bytes to the
 * result. Unpacking sizes the output first, then lets the decoder pull bytes and push decoded
 * blocks through callbacks that share one Reading as their client pointer. That Reading carries
 * both cursors and a failure flag, which the final verdict checks along with the decoder's own
 * result.
 */
#include "platform/audio/packed_pcm.hpp"

#include <FLAC/stream_decoder.h>
#include <FLAC/stream_encoder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace velmo::audio {

namespace {

// The fastest level that still predicts: decoding costs the same at every level, and the loops are
// packed while the app loads.
constexpr unsigned kLevel = 1;
// Frames handed to the encoder per call, which bounds the widened copy: at two channels it holds
// 8192 values, however long the sample is.
constexpr std::size_t kChunkFrames = 4096;

// Lets a unique_ptr own the C handle, so that each early return in packPcm releases the encoder.
struct EncoderDeleter {
  void operator()(FLAC__StreamEncoder* e) const { FLAC__stream_encoder_delete(e); }
};
struct DecoderDeleter {
  void operator()(FLAC__StreamDecoder* d) const { FLAC__stream_decoder_delete(d); }
};

FLAC__StreamEncoderWriteStatus appendBytes(const FLAC__StreamEncoder*, const FLAC__byte buffer[],
                                           size_t bytes, uint32_t, uint32_t, void* client) {
  auto& out = *static_cast<std::vector<std::uint8_t>*>(client);
  out.insert(out.end(), buffer, buffer + bytes);
  return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

// State of one unpackPcm call, reached by the callbacks through the client pointer. It holds
// references, so it must not outlive that call, and `out` must already have its full size.
struct Reading {
  const PackedPcm& packed;
  std::vector<std::int16_t>& out;
  std::size_t read = 0;     // bytes of the stream handed to the decoder
  std::size_t written = 0;  // frames decoded
  bool broken = false;
};

// On entry *bytes is the room in the decoder's buffer; on return it must be the count really
// supplied, zero at the end of the stream.
FLAC__StreamDecoderReadStatus readBytes(const FLAC__StreamDecoder*, FLAC__byte buffer[], size_t* bytes,
                                        void* client) {
  auto& r = *static_cast<Reading*>(client);
  const std::size_t left = r.packed.bytes.size() - r.read;
  if (left == 0) {
    *bytes = 0;
    return FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
  }
  const std::size_t n = std::min(left, *bytes);
  std::memcpy(buffer, r.packed.bytes.data() + r.read, n);
  r.read += n;
  *bytes = n;
  return FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
}

FLAC__StreamDecoderWriteStatus writeFrames(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                           const FLAC__int32* const buffer[], void* client) {
  auto& r = *static_cast<Reading*>(client);
  const auto channels = static_cast<std::size_t>(r.packed.channels);
  const std::size_t n = frame->header.blocksize;
  // Checked before anything is written, because the copy below goes through a raw pointer into a
  // vector that does not grow. A stream holding more frames than `packed.frames` stops here.
  if (frame->header.channels != channels || r.written + n > r.packed.frames) {
    r.broken = true;
    return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
  }
  // The decoder delivers one array per channel, so the loop interleaves them again. In stereo with
  // 4096 frames written, the next block starts at value 8192.
  std::int16_t* to = r.out.data() + r.written * channels;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t c = 0; c < channels; ++c) *to++ = static_cast<std::int16_t>(buffer[c][i]);
  r.written += n;
  return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

// The decoder can report an error here, resynchronise and still finish successfully, so the flag
// is what makes unpackPcm return false.
void noteError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* client) {
  static_cast<Reading*>(client)->broken = true;
}

}  // namespace

bool packPcm(std::span<const std::int16_t> interleaved, int channels, double sampleRate, PackedPcm& out) {
  // The channel test comes first, so the modulo never divides by zero. A fractional rate is
  // refused because the cast to an integer below would change it.
  if ((channels != 1 && channels != 2) || sampleRate <= 0 || sampleRate != std::floor(sampleRate) ||
      interleaved.size() % static_cast<std::size_t>(channels) != 0)
    return false;
  std::unique_ptr<FLAC__StreamEncoder, EncoderDeleter> encoder(FLAC__stream_encoder_new());
  if (!encoder) return false;
  FLAC__StreamEncoder* e = encoder.get();
  FLAC__stream_encoder_set_channels(e, static_cast<uint32_t>(channels));
  FLAC__stream_encoder_set_bits_per_sample(e, 16);
  FLAC__stream_encoder_set_sample_rate(e, static_cast<uint32_t>(sampleRate));
  FLAC__stream_encoder_set_compression_level(e, kLevel);
  FLAC__stream_encoder_set_verify(e, false);
  // Cleared only now: a refusal above leaves `out` as it was, while a failure further down can
  // leave it partly filled.
  out = PackedPcm{};
  out.channels = channels;
  out.sampleRate = sampleRate;
  out.frames = interleaved.size() / static_cast<std::size_t>(channels);
  // With no seek callback the encoder cannot go back to complete the stream's header, so the frame
  // count is kept in `out.frames`, which unpackPcm relies on.
  if (FLAC__stream_encoder_init_stream(e, appendBytes, nullptr, nullptr, nullptr, &out.bytes) !=
      FLAC__STREAM_ENCODER_INIT_STATUS_OK)
    return false;
  // The encoder takes 32-bit values, so each chunk is widened into this reused buffer. 10000
  // frames go through as 4096, 4096 and 1808.
  std::vector<FLAC__int32> chunk(kChunkFrames * static_cast<std::size_t>(channels));
  for (std::size_t done = 0; done < out.frames;) {
    const std::size_t n = std::min(kChunkFrames, out.frames - done);
    const std::int16_t* from = interleaved.data() + done * static_cast<std::size_t>(channels);
    std::copy(from, from + n * static_cast<std::size_t>(channels), chunk.begin());
    if (!FLAC__stream_encoder_process_interleaved(e, chunk.data(), static_cast<uint32_t>(n))) return false;
    done += n;
  }
  // Flushes the last, possibly partial block through appendBytes; the stream is not complete
  // before this succeeds.
  if (!FLAC__stream_encoder_finish(e)) return false;
  out.bytes.shrink_to_fit();
  return true;
}

bool unpackPcm(const PackedPcm& packed, std::vector<std::int16_t>& out) {
  std::unique_ptr<FLAC__StreamDecoder, DecoderDeleter> decoder(FLAC__stream_decoder_new());
  if (!decoder) return false;
  out.assign(packed.frames * static_cast<std::size_t>(packed.channels), 0);
  Reading reading{packed, out};
  FLAC__StreamDecoder* d = decoder.get();
  FLAC__stream_decoder_set_md5_checking(d, false);
  if (FLAC__stream_decoder_init_stream(d, readBytes, nullptr, nullptr, nullptr, nullptr, writeFrames, nullptr,
                                       noteError, &reading) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
    return false;
  const bool ok = FLAC__stream_decoder_process_until_end_of_stream(d);
  // The result can be ignored: it only reports an MD5 mismatch, and that check is off.
  FLAC__stream_decoder_finish(d);
  // The frame count catches a stream that ends early without an error, which would otherwise leave
  // zeros at the end of `out`.
  return ok && !reading.broken && reading.written == packed.frames;
}

}  // namespace velmo::audio
