/*
 * Checks that cubes and obstacles keep clear of each other and of the walls, however full the well
 * is. Begin restores a board from exact centres and angles, Shoot drops the waiting cube, and
 * WatchFor surveys the well after each frame, so an overlap that lasts a single frame is caught
 * too. The later cases build columns up to the drop point, where a cube may be merged, refused or
 * moved to another lane.
 */
#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/render/model.h"
#include "framework/ui/state_manager.h"
#include "game/data/saved_game.h"
#include "game/game_manager.h"
#include "game/play_area/play_area.h"
#include "game/play_area/well_survey.h"
#include "support/flow_test.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;

/// How cubes lie in the well: beside each other, on top of each other, against the walls.
class Well : public FlowTest {
protected:
    static GameManager& Game() { return GameManager::I(); }

    struct Cube {
        Vec2 centre;
        int index;
        float degrees = 0;
    };

    /// Starts at a running game with these cubes on the board, and a 2 waiting; with an obstacle after that
    /// many drops, if any.
    void Begin(const std::vector<Cube>& cubes, int obstacleTurns = -1) {
        SavedGame game;
        game.score = 100;
        game.currentNumIndex = 0;
        game.highestIndex = 12;
        game.ObstacleTurnCount = obstacleTurns;
        for (const auto& [centre, index, degrees] : cubes)
            game.blocks.push_back({Vec3(centre, 0), {0, 0, degrees}, index});
        StartAtHome({{"gameData", game.ToJson().dump()}});
        Game().Play(std::make_unique<GameActiveData_Normal>());
        KeepPlaying();
    }
    static void KeepPlaying() {
        StateManager::I().ExitPopUpAll(false);
        Game().DisableTouch = false;
    }
    // Does nothing while no cube waits, so a fixed list of aims can run on even if a drop was
    // refused or the next cube is late.
    static void Shoot(float x) {
        if (!Game().WaitingBlock()) return;
        Game().WaitingBlock()->GetObject().SetWorldPosition(Game().InitPos + Vec3(x, 0, 0));
        Game().Shoot();
    }
    static std::vector<int> Board() {
        std::vector<int> indices;
        for (const Block* block : Game().Blocks()) indices.push_back(block->Index());
        return indices;
    }
    static std::string Places() {
        std::string places;
        for (const Block* block : Game().Blocks()) {
            const Vec3 at = block->GetObject().WorldPosition();
            places += fmt::format(" {}@({:.2f} {:.2f})", block->Index(), at.x, at.y);
        }
        return places;
    }
    /// Runs that many seconds, and looks at the well after every frame.
    void WatchFor(double seconds, const std::string& when) {
        for (double waited = 0; waited < seconds; waited += Time::kFrameSeconds) {
            Wait(Time::kFrameSeconds);
            const play_area::Findings found = play_area::Survey();
            // A failure ends only this function; the calling test goes on with its next step.
            ASSERT_EQ(found.overlaps + found.inWalls, 0) << found.overlaps << " overlaps, " << found.inWalls
                                                         << " in walls " << when << ":" << Places();
        }
    }
};

TEST_F(Well, EqualCubesThatLookAsIfTheyTouchedMergeAndOthersStayApart) {
    // Half a side is the height at which the centre of a cube on the floor lies.
    constexpr float kRow = play_area::kCubeSide / 2;
    const struct {
        float gap;
        bool merge;
    } cases[] = {{0.03f, true}, {0.06f, true}, {0.09f, true}, {0.25f, false}};
    for (const auto [gap, merge] : cases) {
        const float apart = play_area::kCubeSide + gap;
        // The gap lies between the facing sides, so the centres are one side plus the gap apart.
        // The 5 at the far right must stay out of it.
        Begin({{{-1, kRow}, 3}, {{-1 + apart, kRow}, 3}, {{2, kRow}, 5}});
        Wait(1);
        if (merge) {
            EXPECT_THAT(Board(), UnorderedElementsAre(5, 4)) << gap;
            EXPECT_EQ(Game().Score(), 100 + Block::ValueOf(4)) << gap;
        } else {
            EXPECT_THAT(Board(), UnorderedElementsAre(5, 3, 3)) << gap;
        }
        // Holds for the wide gap as well: at 0.25 the two 3s do not count as a pair that should
        // have merged.
        EXPECT_THAT(play_area::Survey().unmerged, testing::IsEmpty()) << gap;
    }
}

TEST_F(Well, DropsIntoAFullColumnDuringTheWarningOverlapNothing) {
    // Nine cubes high: the top one reaches past the drop point.
    std::vector<Cube> column;
    for (int row = 0; row < 9; ++row)
        column.push_back({{0, 0.48f + 0.96f * static_cast<float>(row)}, 12 - row});
    column.push_back({{-2, 0.48f}, 1});
    Begin(column);
    WatchFor(0.1, "when the game is restored");
    // The aims near 0 meet the full column and the others fall beside it. Together they last 3.85
    // seconds, close to the length of the warning, so the game may end before the last one.
    const float aims[] = {0, 0.3f, -0.4f, 0, 1.1f, -2, 2, 0.2f, -1, 0, 0.5f};
    for (const float x : aims) {
        if (Game().IsFinish) break;
        Shoot(x);
        WatchFor(0.35, fmt::format("after a drop at {}", x));
    }
    // The full column took none of them, and no pile grew past the drop point.
    int dropped = 0;
    for (const Block* block : Game().Blocks()) {
        EXPECT_LE(block->GetObject().WorldPosition().y, Game().InitPos.y) << Places();
        // The column has nothing below 4, so a smaller index belongs to a dropped cube, to a merge
        // of such cubes or to the 1 saved beside the column.
        dropped += block->Index() < 4 ? 1 : 0;
    }
    EXPECT_GE(dropped, 3) << Places();
    EXPECT_TRUE(Game().IsDanger());
}

TEST_F(Well, ACubeDroppedOntoAnEqualCubeAtTheTopOfAFullColumnMergesWithIt) {
    // Nine cubes high, with a 2 on top: the 2 that waits rides on it.
    std::vector<Cube> column;
    // Rows 0 to 7 hold 12 down to 5, and the top row holds a 0, the equal of the waiting cube.
    for (int row = 0; row < 9; ++row)
        column.push_back({{0, 0.48f + 0.96f * static_cast<float>(row)}, row < 8 ? 12 - row : 0});
    Begin(column);
    ASSERT_EQ(Game().WaitingBlock()->Index(), 0);
    Shoot(0.2f);
    WatchFor(1, "after the drop onto the 2");
    // The two 0s have become a 1 on top of an otherwise unchanged column.
    EXPECT_THAT(Board(), ElementsAre(12, 11, 10, 9, 8, 7, 6, 5, 1)) << Places();
}

TEST_F(Well, AReleaseOverAFullColumnIsRefusedAndFeltAndOneElsewhereIsTaken) {
    // Nine cubes high, with a 32 on top, which the 2 that waits does not merge with.
    std::vector<Cube> column;
    for (int row = 0; row < 9; ++row)
        column.push_back({{-2, 0.48f + 0.96f * static_cast<float>(row)}, 12 - row});
    Begin(column);
    // The model is a child of the cube's object. A refusal shakes only this child, so the cube
    // itself keeps its place and its aim.
    const Object* look = nullptr;
    for (const auto& child : Game().WaitingBlock()->GetObject().Children())
        if (child->Get<render::Model>()) look = child.get();
    ASSERT_TRUE(look);
    Events();
    Do("drop -2");
    Json events = Events();
    // The warning's alarm sounds meanwhile.
    EXPECT_THAT(events["sounds"], Contains("se_blocked"));
    EXPECT_EQ(events["haptics"], Json({"light"}));
    ASSERT_FALSE(State()["waiting"].is_null());
    // Being refused must not lift the waiting cube, although the column reaches up to it.
    EXPECT_EQ(Game().WaitingBlock()->GetObject().WorldPosition().y, Game().InitPos.y) << "within the frame";
    float widest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        Wait(Time::kFrameSeconds);
        // Keeps the largest swing of ten frames, as a single frame could fall on a moment when the
        // shake passes through the middle.
        widest = std::max(widest, std::abs(look->LocalPosition().x));
    }
    EXPECT_GT(widest, 0.03f) << "a shake";
    Wait(0.5);
    EXPECT_EQ(look->LocalPosition().x, 0);

    Do("drop 1");
    events = Events();
    // A drop that is taken has its own sound and, unlike the refusal, no haptic at the moment of
    // release.
    EXPECT_THAT(events["sounds"], AllOf(Contains("se_blockdown"), Not(Contains("se_blocked"))));
    EXPECT_EQ(events["haptics"], Json::array());
    EXPECT_TRUE(State()["waiting"].is_null());
}

TEST_F(Well, AnObstacleThatWouldStandOutOfTheWellComesDownInALaneWhereItFits) {
    // Four lanes nine cubes high, which reach the drop point; no two neighbours are equal.
    std::vector<Cube> lanes;
    for (int lane = 0; lane < 4; ++lane) {
        // The index is 8 or 10 in even lanes and 9 or 11 in odd ones, changing with each row.
        // Neighbours therefore differ by 1 sideways and by 2 upwards, and nothing merges.
        for (int row = 0; row < 9; ++row)
            lanes.push_back({{static_cast<float>(lane - 2), 0.48f + 0.96f * static_cast<float>(row)},
                             8 + 2 * (row % 2) + lane % 2});
    }
    // The obstacle is due after one drop. The lanes fill -2 to 1, so only the one at 2 has room
    // for it.
    Begin(lanes, 1);
    Do("drop 2");
    Wait(0.5);
    ASSERT_EQ(Game().Obstacles().size(), 1);
    const Vec3 obstacle = Game().Obstacles()[0]->WorldPosition();
    EXPECT_EQ(obstacle.x, 2) << Places();
    EXPECT_LE(obstacle.y, Game().InitPos.y) << "within the frame";
}

TEST_F(Well, HardLandingsOnPilesPressNoCubeIntoAnother) {
    // A whole side here, the step from one row to the next.
    constexpr float kRow = play_area::kCubeSide;
    std::vector<Cube> piles;
    // Piles of one to five unequal cubes, on which every drop lands at full speed.
    for (int lane = -2; lane <= 2; ++lane) {
        // The remainder keeps the sign of the lane, so the term can also be -3: lane -1 starts
        // with 6 - 3 + 0 = 3, while row 1 of lane 0 gets 6 + 3 + 1 = 10.
        for (int row = 0; row <= lane + 2; ++row)
            piles.push_back({{static_cast<float>(lane), kRow / 2 + kRow * static_cast<float>(row)},
                             6 + (row + lane) % 2 * 3 + row});
    }
    Begin(piles);
    WatchFor(0.1, "when the game is restored");
    for (const float x : {-2.f, -1.f, 0.f, 1.f, -2.f, -1.f, 0.f, -2.f, -1.f, 2.f}) {
        Shoot(x);
        WatchFor(1, fmt::format("after a drop at {}", x));
    }
}

TEST_F(Well, ASaveWithCubesInEachOtherOrInAWallIsRestoredWithAllItsCubesInTheWell) {
    // The 5 and the 9 lie close to the side walls, the 8 is turned and below the floor, and 3, 6
    // and 7 share one spot. All indices differ, so no cube may vanish by merging.
    Begin({{{2.4f, 0.48f}, 5},
           {{0, 0.48f}, 3},
           {{0.3f, 0.48f}, 6},
           {{0.1f, 0.6f}, 7},
           {{-2.3f, -0.5f}, 8, 45},
           {{-2.3f, 0.9f}, 9, 30},
           {{2, 0.5f}, 10}});
    // The first look comes one frame after the restore, so the cubes must be sorted out by then
    // and not drift apart slowly.
    WatchFor(3, "after the restore");
    EXPECT_THAT(Board(), ElementsAre(5, 3, 6, 7, 8, 9, 10));
    for (const Block* block : Game().Blocks()) {
        const Vec3 at = block->GetObject().WorldPosition();
        EXPECT_TRUE(at.y > 0 && at.y < play_area::kDangerLine) << Places();
    }
}

}  // namespace
