#include "sounds/scores.h"

namespace sounds {
namespace {

/// The pentatonic scale on C. No two of its notes clash, so any sounds may meet.
// clang-format off
enum Pitch {
    G3 = 55, A3 = 57,
    C4 = 60, D4 = 62, E4 = 64, G4 = 67, A4 = 69,
    C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81,
    C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93,
};
// clang-format on

/// A wooden bar under a yarn mallet.
const Voice kMallet{.partials = {{1, 1, 0.15}, {2, 0.12, 0.09}, {4, 0.24, 0.04}, {9.2, 0.04, 0.012}},
                    .attack = 0.003,
                    .noise = {2.5, 0.3, 0.006}};

/// A wooden bar held still as it is struck: a dull knock that does not ring.
const Voice kKnock{.partials = {{1, 1, 0.05}, {2.4, 0.3, 0.025}, {4.1, 0.08, 0.012}},
                   .attack = 0.003,
                   .noise = {3, 0.25, 0.005}};

/// A small bell. Its two lowest partials are a hair apart, which makes it shimmer.
const Voice kBell{
    .partials = {{1, 1, 0.14}, {1.004, 0.3, 0.18}, {2, 0.22, 0.08}, {2.76, 0.12, 0.045}, {5.4, 0.03, 0.02}},
    .attack = 0.002};

/// A block set down on a table. The upper partials carry it on a phone's speaker.
const Voice kThud{
    .partials = {{1, 1, 0.036}, {2.1, 0.6, 0.026}, {3.4, 0.42, 0.017}, {5.3, 0.22, 0.01}, {8.1, 0.08, 0.006}},
    .attack = 0.002,
    .noise = {5, 1.2, 0.008},
    .slide = 4,
    .slideTime = 0.01};

const Voice kPop{.partials = {{1, 1, 0.022}, {2, 0.18, 0.012}, {4, 0.06, 0.006}},
                 .attack = 0.002,
                 .slide = -6,
                 .slideTime = 0.007};

const Voice kSwoosh{.partials = {{1, 0.3, 0.05}, {2, 0.05, 0.04}},
                    .attack = 0.035,
                    .noise = {2, 2, 0.055},
                    .slide = 14,
                    .slideTime = 0.06};

/// Hollow and insistent, but with no edge: it is heard many times in a row.
const Voice kAlarm{.partials = {{1, 1, 0.08}, {2, 0.3, 0.07}, {3, 0.28, 0.055}, {5, 0.06, 0.035}},
                   .attack = 0.009,
                   .slide = -1,
                   .slideTime = 0.012};

/// A long note that sags into its pitch.
const Voice kSigh{
    .partials = {{1, 1, 0.32}, {1.005, 0.3, 0.32}, {2, 0.4, 0.24}, {3, 0.16, 0.16}, {4, 0.08, 0.1}},
    .attack = 0.014,
    .slide = 2,
    .slideTime = 0.07};

/// A pop, a mallet and a bell an octave up, which grows with the streak.
Score Merge(std::string_view name, Pitch pitch, double sparkle) {
    constexpr int kOctave = 12;
    return {
        name,
        0.75,
        -19,
        0.35,
        {{kPop, pitch - kOctave, 0, 0.5}, {kMallet, pitch, 0.006}, {kBell, pitch + kOctave, 0.055, sparkle}}};
}

// Name, seconds, loudness, room, notes. What is heard most often is the quietest.
const Score kScores[] = {
    {"ButtonClick", 0.16, -26, 0.12, {{kPop, G5}}},
    {"put", 0.26, -24, 0.18, {{kThud, G3}}},
    {"se_blockdown", 0.3, -28, 0.15, {{kSwoosh, G4}}},
    {"se_blocked", 0.26, -27, 0.1, {{kKnock, D4}, {kKnock, A3, 0.075, 0.8}}},
    Merge("combo00", C5, 0.12),
    Merge("combo01", D5, 0.16),
    Merge("combo02", E5, 0.2),
    Merge("combo03", G5, 0.25),
    Merge("combo04", A5, 0.3),
    {"coin_get", 0.75, -22, 0.35, {{kBell, C6, 0, 0.6}, {kBell, E6, 0.055, 0.7}, {kBell, G6, 0.11}}},
    {"coin_use", 0.65, -23, 0.3, {{kBell, D6, 0, 0.7}, {kBell, G5, 0.08}, {kMallet, G4, 0.08, 0.35}}},
    {"eff_common_btn_01", 0.36, -21, 0.2, {{kAlarm, A4}, {kAlarm, D4, 0, 0.55}}},
    {"game_over_cartoon",
     1.9,
     -19,
     0.4,
     {{kMallet, E5, 0, 0.9},
      {kMallet, D5, 0.17, 0.85},
      {kMallet, C5, 0.34, 0.8},
      {kMallet, A4, 0.53, 0.8},
      {kSigh, E4, 0.76, 0.5},
      {kSigh, A3, 0.76, 0.6}}},
};

}  // namespace

std::span<const Score> Scores() {
    return kScores;
}

}  // namespace sounds
