// A WAV file's length comes from its header, and agrees with what SDL decodes from the same file.
#include <gtest/gtest.h>

#include <string>

#include <SDL.h>

#include "engine/audio/AudioBackend.h"
#include "support/BundleFixture.h"
#include "support/EngineTest.h"

namespace {

// Writes the low byte first, as RIFF fields are stored: U32(44) gives the bytes 2C 00 00 00. The
// string is built from a list of chars, so zero bytes count towards its length and the field stays
// four bytes wide even for 0.
std::string U32(unsigned v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string U16(unsigned v) { return {char(v), char(v >> 8)}; }

struct WavShape {
    const char* name;
    unsigned format;  // 1 PCM, 3 float
    unsigned channels;
    unsigned rate;
    unsigned bits;
    unsigned frames;          // frames present in the file
    unsigned declaredFrames;  // frames the data chunk claims
    bool listChunk;           // an odd-sized chunk before the data
    float seconds;
};

// Builds the chunks first and the RIFF header last, because the header's size field covers all
// that follows it. That size counts the bytes really written, even where the data chunk claims
// more.
std::string MakeWav(const WavShape& w) {
    const unsigned frameBytes = w.bits / 8 * w.channels;
    std::string fmt = "fmt " + U32(16) + U16(w.format) + U16(w.channels) + U32(w.rate) + U32(w.rate * frameBytes) +
                      U16(frameBytes) + U16(w.bits);
    // The chunk declares 5 bytes but takes up 6, since RIFF pads odd chunks to an even offset. A
    // reader that skips just 5 looks for the data header one byte early. The pad is built by
    // count, as a "\0" literal would append nothing.
    std::string list = w.listChunk ? "LIST" + U32(5) + "INFOx" + std::string(1, '\0') : "";
    // The claim and the content part ways in the truncated shape: 44100 frames of 2 bytes claim
    // 88200 bytes, while 22050 frames put 44100 in the file, and one stray byte follows.
    std::string data = "data" + U32(w.declaredFrames * frameBytes) + std::string(w.frames * frameBytes, '\0');
    if (w.declaredFrames > w.frames) data += std::string(frameBytes / 2, '\0');  // half a frame, which does not count
    const std::string body = "WAVE" + fmt + list + data;
    return "RIFF" + U32(static_cast<unsigned>(body.size())) + body;
}

// Divides the decoded bytes by the bytes per frame, then by the rate: stereo8 has 4000 / 2 / 8000
// = 0.25. A failed load gives -1, which matches no length in the table.
float SdlSeconds(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return -1.f;
    SDL_FreeWAV(buffer);
    return static_cast<float>(bytes) / static_cast<float>(SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels) /
           static_cast<float>(spec.freq);
}

class WavLength : public testsupport::EngineTest, public ::testing::WithParamInterface<WavShape> {};

TEST_P(WavLength, ComesFromTheHeaderAsSdlWouldDecodeIt) {
    const WavShape& w = GetParam();
    const std::string file = dataDir + "/" + w.name + ".wav";
    testsupport::WriteBytes(file, MakeWav(w));
    engine::RecordingAudioBackend backend;
    const float seconds = backend.ProbeLength(file);
    EXPECT_NEAR(seconds, w.seconds, 1e-6f);
    EXPECT_NEAR(seconds, SdlSeconds(file), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WavLength, ::testing::Values(
    WavShape{"mono16", 1, 1, 22050, 16, 11025, 11025, false, 0.5f},
    WavShape{"stereo8", 1, 2, 8000, 8, 2000, 2000, false, 0.25f},
    WavShape{"paddedList", 1, 2, 44100, 16, 4410, 4410, true, 0.1f},
    WavShape{"truncated", 1, 1, 44100, 16, 22050, 44100, false, 0.5f},
    WavShape{"float32", 3, 1, 48000, 32, 12000, 12000, false, 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

class UnreadableWav : public testsupport::EngineTest {};

// What is not a WAV file has no length, rather than a guess.
TEST_F(UnreadableWav, HasNoLength) {
    const std::string fmt = "fmt " + U32(16) + U16(1) + U16(1) + U32(8000) + U32(8000) + U16(1) + U16(8);
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"text", "this is not a sound"},
        {"dataFirst", "RIFF" + U32(44) + "WAVE" + "data" + U32(4) + "abcd" + fmt},
        {"noData", "RIFF" + U32(28) + "WAVE" + fmt},
    };
    engine::RecordingAudioBackend backend;
    for (const auto& [name, bytes] : files) {
        const std::string file = dataDir + "/" + name + ".wav";
        testsupport::WriteBytes(file, bytes);
        EXPECT_LT(backend.ProbeLength(file), 0.f) << name;
    }
    // This file was never written, so a failed open must give the same negative answer as bad
    // contents.
    EXPECT_LT(backend.ProbeLength(dataDir + "/absent.wav"), 0.f);
}

}  // namespace
