#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

/// A small synthesiser of struck things: each note is a few decaying sine waves and a puff of noise.
namespace sounds {

constexpr int kSampleRate = 48000;

/// One channel, from -1 to 1.
using Samples = std::vector<double>;

struct Partial {
    /// Its frequency as a multiple of the note's.
    double ratio;
    double level;
    /// The seconds in which it falls to about a third.
    double decay;
};

struct Voice {
    std::vector<Partial> partials;
    /// The seconds in which a note swells to its full level.
    double attack;
    /// The sound of the beater or of the air: a band of noise around this partial.
    Partial noise{1, 0, 1};
    /// A note starts this many semitones off and slides into tune, most of the way in `slideTime` seconds.
    double slide = 0;
    double slideTime = 1;
};

struct Note {
    const Voice& voice;
    /// In semitones; 69 is the A of 440 Hz.
    int pitch;
    double start = 0;
    double level = 1;
};

struct Score {
    std::string_view name;
    double seconds;
    /// What Loudness gives for the finished clip.
    double loudness;
    /// How much of the room is heard; 0 is dry.
    double room;
    std::vector<Note> notes;
};

/// The same samples every time. They start and end in silence.
Samples Render(const Score& score);

/// The level of the loudest tenth of a second, in decibels below full scale.
double Loudness(std::span<const double> samples);

/// Writes 16-bit mono. Throws std::runtime_error when it cannot.
void WriteWav(const std::filesystem::path& file, std::span<const double> samples);

}  // namespace sounds
