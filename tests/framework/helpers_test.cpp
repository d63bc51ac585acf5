/*
 * Checks the small helpers that the game leans on: short number texts, angles, slot arrays, scene
 * managers, the object pool, sound effects and panel transitions. The first two are pure functions
 * and need no engine. The others run in an engine whose warnings and errors are collected, so a
 * case can also prove that a mistake was reported exactly as often as it was made.
 */
#include "engine/core/device.h"
#include "engine/render/image.h"
#include "framework/action_extension.h"
#include "framework/audio_system.h"
#include "framework/extension_methods.h"
#include "framework/g_pool_manager.h"
#include "framework/ui/rect_transform_extension.h"
#include "framework/ui/transitions.h"
#include "game/data/game_data.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(NumberText, IsWholeBelowTheOffsetAndShortenedFromThere) {
    // The offset is the number of digits that still fit: with 4, 9999 stays and 10000 becomes 10K.
    // After T come the letters a to z, then pairs. 1e93 lies 26 steps of a thousand past 1e15, so
    // it is the first pair, aa.
    const std::tuple<double, int, const char*> cases[] = {
        {0, 4, "0"},       {0.5, 0, "0"},          {1234.9, 4, "1234"},     {9999, 4, "9999"},
        {10000, 4, "10K"}, {65536, 4, "65K"},      {999999, 4, "999K"},     {999999.99, 4, "1000K"},
        {0x1p20, 4, "1M"}, {0x1p30, 4, "1B"},      {0x1p40, 4, "1T"},       {1e15, 4, "1a"},
        {0x1p60, 4, "1b"}, {1e93, 4, "1aa"},       {1.7e308, 4, "170ct"},   {5, 0, "5"},
        {1999, 3, "1K"},   {999999, 10, "999999"}, {12345678901, 10, "12B"}};
    for (const auto& [value, offset, text] : cases)
        EXPECT_EQ(ExtensionMethods::ConvertToSmallText(value, offset), text);
    // Seven digits are within the offset of ten, so the number stays whole. It loses its fraction
    // and gets the separator of the device.
    EXPECT_EQ(ExtensionMethods::ConvertToSmallText(1234567.8, 10),
              fmt::format("1{0}234{0}567", Device::ThousandsSeparator()));
}

TEST(RightAngles, LoseTheirQuarterTurns) {
    // Only z changes. 60 becomes 60 - 90 = -30, while 45 and -60 stay, so the two directions are
    // not treated alike.
    for (const auto& [z, rest] : {std::pair(100, 10), {60, -30}, {45, 45}, {-60, -60}, {-100, -10}})
        EXPECT_EQ(ExtensionMethods::ConvertToRightAngle(Vec3(1, 2, z)), Vec3(1, 2, rest));
}

using Helpers = EngineTest;

TEST_F(Helpers, SlotArraysNeverReadPastTheShorterOne) {
    const std::vector<int> ring = ExtensionMethods::V2ToPieceData({2, 5});
    EXPECT_THAT(ring, ElementsAre(1, 0, 0, 0, 0, 1));
    // The result has the length of the shorter array: 0 + 1 and 1 + 0.
    EXPECT_THAT(ExtensionMethods::Add(std::vector{0, 1}, ring), ElementsAre(1, 1));
    EXPECT_THAT(warnings, ElementsAre("2 arrays must have same lenght"));
    // Both arrays have slot 0 set, and the first comes back unchanged instead of as a sum that
    // starts with 2 and 1.
    EXPECT_EQ(ExtensionMethods::Add(ring, std::vector{1, 1, 0, 0, 0, 0}), ring);
}

TEST_F(Helpers, AManagerIsFoundOrMadeOnceAndGoesWithItsScene) {
    EXPECT_EQ(GPoolManager::I().GetObject().Name(), "[@GPoolManager]");
    GPoolManager::I();
    EXPECT_EQ(Scenes::FindAll<GPoolManager>().size(), 1);

    Scenes::Define({[]() -> Routine {
        Object::Create("Placed").Add<GPoolManager>();
        co_return;
    }});
    Scenes::Load(0);
    Frames(1);
    // Has to be asked before I(), which would find the placed manager and make the instance valid.
    EXPECT_FALSE(GPoolManager::IsInstanceValid());
    EXPECT_EQ(GPoolManager::I().GetObject().Name(), "Placed");
}

TEST_F(Helpers, ExecuteSkipsAMissingCallbackAndLogsAFailingOne) {
    std::function<void(int)> callback;
    // An empty std::function throws when it is called, so it has to be recognised beforehand. The
    // single error below belongs to the second call.
    Kestrum::ActionExtension::Execute(callback, 1);
    callback = [](int value) { throw std::runtime_error(fmt::format("failed with {}", value)); };
    Kestrum::ActionExtension::Execute(callback, -1);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("failed with -1")));
}

TEST_F(Helpers, ThePoolReusesCopiesPerTemplateAndRefusesStrangers) {
    GPoolManager& pool = GPoolManager::I();
    Object& coin = Object::Create("Coin").Build([](Object&) {});
    Object& gem = Object::Create("Gem").Build([](Object&) {});
    Object* first = pool.Spawn(coin);
    Object* second = pool.Spawn(coin);
    pool.DespawnAll(coin);
    EXPECT_FALSE(first->IsActive());
    // Two copies of the coin lie idle here, but a gem must not be served with one of them.
    EXPECT_EQ(pool.Spawn(gem)->Name(), "Gem");

    second->Destroy();
    Frames(1);
    // The destroyed copy was idle in the pool too and must be passed over, which leaves the first
    // one.
    EXPECT_EQ(pool.Spawn(coin), first);
    EXPECT_TRUE(first->IsActiveInTree());
    EXPECT_EQ(first->Parent(), nullptr);

    pool.Despawn(first);
    // The copy is already back, so this second return is an error. So is returning the template
    // itself, which must stay active.
    pool.Despawn(first);
    pool.Despawn(gem);
    EXPECT_EQ(pool.Spawn(nullptr), nullptr);
    EXPECT_TRUE(gem.IsActive());
    EXPECT_THAT(errors, ElementsAre("Unknown Despawn Object", "Unknown Despawn Object",
                                    "Error Unable Spawn null Object"));
}

TEST_F(Helpers, AnEffectPlaysOnlyWithSoundOnAndLeavesOnGameTime) {
    Time::SetScale(0);
    AudioSystem::playEffect("put", 1);
    AudioSystem::playEffect("nothing", 1);
    GameData::SetIsSound(false);
    AudioSystem::playEffect("coin_get", 1);
    // With the time scale at 0 the effect does not age, however long the wait. It leaves only
    // after the scale is back at 1.
    Seconds(5);
    EXPECT_THAT(host->Recorded().sounds, ElementsAre("put"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("nothing")));
    EXPECT_EQ(AudioSystem::Effects().size(), 1);
    Time::SetScale(1);
    Seconds(5);
    EXPECT_TRUE(AudioSystem::Effects().empty());
}

TEST_F(Helpers, TransitionsRunWhileGameTimeStandsAndAShowOverridesAHide) {
    Time::SetScale(0);
    Object& panel = Object::Create();
    std::string calls;
    ExtensionMethods::Hide(panel, eDirection::Left, At::Centre, At::Centre, [&] { calls += "hidden"; });
    Frames(5);
    ExtensionMethods::Show(panel, eDirection::Top, At::Centre, At::Centre, [&] { calls += "shown"; });
    // The show places the panel at once at its starting point, one full height above the centre,
    // wherever the hide had brought it.
    EXPECT_EQ(panel.AnchorMin(), Vec2(0.5f, 1.5f));
    auto& shape = Object::Create().Add<render::Shape>();
    ExtensionMethods::HideByFade(shape);
    Seconds(0.5);
    EXPECT_EQ(panel.AnchorMin(), At::Centre);
    // The callback of the overridden hide must not run, neither when the show begins nor later.
    EXPECT_EQ(calls, "shown");
    EXPECT_FALSE(shape.GetObject().IsActive());
}

TEST_F(Helpers, ANewPivotLeavesTheRectangleWhereItIs) {
    Object& parent = Object::Create();
    parent.SetSize({400, 200});
    // The turned parent and the halved scale make sure that the correction for the new pivot takes
    // both into account.
    parent.SetLocalRotation({0, 0, 90});
    Object& child = parent.AddChild();
    child.Stretch({20, 10});
    child.SetScale(0.5f);
    const Box before = child.WorldRect();
    RectTransformExtension::SetPivot(child, At::TopLeft);
    EXPECT_NEAR(glm::distance(child.WorldRect().min, before.min), 0, 1e-3);
}

}  // namespace
