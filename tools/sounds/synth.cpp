/*
 * Turns a score into samples and samples into a WAV file. Render mixes all notes into one buffer,
 * adds the room, fades the end and only then scales the clip, because the room and the fade both
 * change the loudness it has to meet. Nothing is seeded from outside, so a score gives the same
 * clip each time.
 */
#include "sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>

namespace sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

std::size_t Count(double seconds) {
    // Rounds down: 0.0231 seconds are 1108 samples.
    return static_cast<std::size_t>(seconds * kSampleRate);
}

double Hertz(double pitch) {
    // Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880. Fractions are
    // allowed, which a slide needs.
    return 440 * std::exp2((pitch - 69) / 12);
}

/// From 0 to 1 with no corner at either end, so that what it shapes cannot click.
double Swell(double t) {
    return t >= 1 ? 1 : (1 - std::cos(std::numbers::pi * t)) / 2;
}

/// White noise through a resonant band-pass filter.
class NoiseBand {
public:
    double Next(double hertz) {
        constexpr double kDamping = 0.6;
        const double white = 2.0 * _bits() / std::minstd_rand::max() - 1;
        // About 0.13 at 1000 Hz. The filter steps below hold only while this stays small.
        const double tuning = kTurn * hertz / kSampleRate;
        _low += tuning * _band;
        _band += tuning * (white - _low - kDamping * _band);
        // Once more through a low-pass, which takes off the hiss.
        return _soft += tuning * (_band - _soft);
    }

private:
    // Default seeded, so each note hears the same noise.
    std::minstd_rand _bits;
    double _low = 0, _band = 0, _soft = 0;
};

void AddNote(Samples& samples, const Note& note) {
    const Voice& voice = note.voice;
    NoiseBand noise;
    double phase = 0;
    for (std::size_t first = Count(note.start), i = first; i < samples.size(); ++i) {
        const double time = static_cast<double>(i - first) / kSampleRate;
        // The offset shrinks by the same share in equal times: a slide of 4 over 0.01 seconds
        // starts 4 semitones high and has about 1.5 left after 0.01 seconds.
        const double hertz = Hertz(note.pitch + voice.slide * std::exp(-time / voice.slideTime));
        const auto levelOf = [time](const Partial& each) {
            return each.level * std::exp(-time / each.decay);
        };

        double sum = levelOf(voice.noise) * noise.Next(hertz * voice.noise.ratio);
        for (const Partial& partial : voice.partials)
            sum += levelOf(partial) * std::sin(phase * partial.ratio);
        samples[i] += sum * note.level * Swell(time / voice.attack);
        // Summed step by step because the pitch moves. It is not wrapped after a full turn, as a
        // partial with a ratio such as 2.76 would then jump.
        phase += kTurn * hertz / kSampleRate;
    }
}

/// A small, soft room: echoes between pairs of walls, each duller than the last, then smeared.
void AddRoom(Samples& samples, double amount) {
    constexpr double kEchoSeconds[] = {0.0231, 0.0269, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479};
    constexpr double kSmearSeconds[] = {0.0089, 0.0051, 0.0017};
    constexpr double kDecaySeconds = 0.09;
    constexpr double kBrightness = 0.35;
    constexpr double kSmear = 0.6;

    // Kept apart from the samples, so that each echo line hears the dry notes and not the other
    // lines.
    Samples room(samples.size());
    for (const double seconds : kEchoSeconds) {
        // A longer line loses more on each pass, about 0.77 kept for the shortest and 0.59 for the
        // longest, so all fade at the same rate. Below 1, the echo cannot build up.
        const double kept = std::exp(-seconds / kDecaySeconds);
        Samples line(Count(seconds));
        double echo = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            double& slot = line[i % line.size()];
            echo += kBrightness * (slot - echo);
            slot = samples[i] + kept * echo;
            room[i] += echo / std::size(kEchoSeconds);
        }
    }
    for (const double seconds : kSmearSeconds) {
        Samples line(Count(seconds));
        for (std::size_t i = 0; i < room.size(); ++i) {
            double& slot = line[i % line.size()];
            // An all-pass filter: it spreads each echo in time but leaves the balance of
            // frequencies alone. The old slot is needed twice, so it is overwritten last.
            const double fed = room[i] + kSmear * slot;
            room[i] = slot - kSmear * fed;
            slot = fed;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += amount * room[i];
}

void FadeOut(Samples& samples) {
    const std::size_t count = samples.size() / 3;
    // Counts from the end, where the factor is 0, so echoes cut off by the clip's length make no
    // click.
    for (std::size_t i = 0; i < count; ++i) samples.rbegin()[i] *= Swell(static_cast<double>(i) / count);
}

}  // namespace

Samples Render(const Score& score) {
    Samples samples(Count(score.seconds));
    for (const Note& note : score.notes) AddNote(samples, note);
    AddRoom(samples, score.room);
    FadeOut(samples);
    // A clip measured at -25 with -19 wanted is raised by 6 decibels, a factor of about 2.
    const double gain = std::pow(10, (score.loudness - Loudness(samples)) / 20);
    for (double& sample : samples) sample *= gain;
    return samples;
}

double Loudness(std::span<const double> samples) {
    const std::size_t window = Count(0.1);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Drops the sample that leaves the window, so one pass is enough. A clip shorter than the
        // window counts as if padded with silence.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / window);
}

void WriteWav(const std::filesystem::path& file, std::span<const double> samples) {
    constexpr int kSampleBytes = 2;
    constexpr int kHeaderBytesAfterSize = 36;
    constexpr int kFormatBytes = 16;
    constexpr int kPcm = 1;
    constexpr int kChannels = 1;

    std::ofstream out(file, std::ios::binary);
    const auto put = [&out](std::int64_t number, int bytes) {
        // Lowest byte first, as WAV wants: 48000 in four bytes is 128, 187, 0, 0.
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(number >> 8 * i));
    };
    const std::int64_t dataBytes = std::ssize(samples) * kSampleBytes;
    out << "RIFF";
    put(kHeaderBytesAfterSize + dataBytes, 4);
    out << "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(kChannels, 2);
    put(kSampleRate, 4);
    put(kSampleRate * kSampleBytes, 4);
    put(kSampleBytes, 2);
    put(kSampleBytes * 8, 2);
    out << "data";
    put(dataBytes, 4);
    // Render scales by loudness and not by peak, so a sample may pass 1; unclamped, it would wrap
    // round to the other sign.
    for (const double sample : samples)
        put(std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX), kSampleBytes);
    // A stream remembers its first error, so this one check covers opening and every write.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace sounds
