#include <algorithm>
#include <complex>
#include <numbers>

#include <gtest/gtest.h>

#include "sounds/scores.h"

using sounds::kSampleRate;
using sounds::Samples;

namespace {

double Peak(std::span<const double> samples) {
    return std::abs(std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); }));
}

/// The semitone that is strongest in a clip.
int StrongestPitch(const Samples& samples) {
    std::pair<double, int> best;
    for (int pitch = 48; pitch <= 96; ++pitch) {
        const double hertz = 440 * std::exp2((pitch - 69) / 12.0);
        const auto step = std::polar(1.0, 2 * std::numbers::pi * hertz / kSampleRate);
        std::complex<double> sum;
        for (const double sample : samples) sum = sum * step + sample;
        best = std::max(best, {std::abs(sum), pitch});
    }
    return best.second;
}

TEST(Sounds, AreAudibleLeaveHeadroomAndNeverClick) {
    for (const sounds::Score& score : sounds::Scores()) {
        SCOPED_TRACE(score.name);
        const Samples samples = sounds::Render(score);
        const double peak = Peak(samples);
        EXPECT_GT(peak, 0.08);
        EXPECT_LT(peak, 1.0 / 3) << "three at once must not clip";
        EXPECT_LT(Peak(std::span(samples).first(3)), 0.001);
        EXPECT_LT(Peak(std::span(samples).last(kSampleRate / 200)), 0.001);

        // A click is a corner in the wave: a sample far off the line between its neighbours.
        double sharpest = 0;
        for (std::size_t i = 2; i < samples.size(); ++i) {
            sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
        }
        EXPECT_LT(sharpest, peak * 0.15);
    }
}

TEST(Sounds, MergesClimbAPentatonicScale) {
    std::vector<int> pitches;
    for (const sounds::Score& score : sounds::Scores()) {
        if (score.name.starts_with("combo")) pitches.push_back(StrongestPitch(sounds::Render(score)));
    }
    EXPECT_EQ(pitches, (std::vector{72, 74, 76, 79, 81}));
}

}  // namespace
