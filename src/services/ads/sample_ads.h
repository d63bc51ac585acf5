#pragma once

#include <functional>

class Object;
class Sheet;

/// What the sample ad network shows. The products are made up.
namespace SampleAds {

struct Outcomes {
    std::function<void()> clicked;
    std::function<void()> rewarded;
    std::function<void()> closed;
};

/// Fills the sheet with the `number`-th ad. A video runs 5 s, grants its reward and closes; closed earlier,
/// it grants none. An interstitial can be closed after 2 s.
void Play(Sheet& sheet, int number, bool isVideo, Outcomes outcomes);

/// A canvas with the banner along one edge.
Object& Banner(Object& parent, bool atTop, std::function<void()> clicked);

}  // namespace SampleAds
