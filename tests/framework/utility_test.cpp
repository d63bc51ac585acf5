/*
 * Checks the general helpers one group at a time: numbers and text, geometry, shuffling and lists,
 * searches in the object tree, and the member descriptions behind JSON, copying and reflection.
 * Many expectations sit on an edge, such as empty lists, zero vectors, overflow or an inactive
 * object, and fix the result callers get there. Lamp and Beacon form a small inheritance pair
 * whose Describe functions feed the serialiser, the copier and the reflection wrapper alike.
 */
#include "framework/utility/utility.h"

#include <map>
#include <numeric>

#include "engine/render/camera.h"
#include "framework/extensions/list_extensions.h"
#include "framework/extensions/math_extensions.h"
#include "framework/extensions/object_extensions.h"
#include "framework/reflection/json_helper.h"
#include "framework/reflection/reflection_wrapper.h"
#include "framework/utility/collections.h"
#include "framework/utility/cube_mesh.h"
#include "framework/utility/members.h"
#include "support/engine_test.h"

namespace Kestrum {
namespace {

using namespace Kestrum::ExtensionMethods;
using testing::ElementsAre;
using testing::IsEmpty;

using UtilityTest = EngineTest;

TEST(Utility, GivesDefinedResultsForAnyNumberOrVersion) {
    // Each part is added after multiplying the sum so far by ten, so 1.10.3 gives (1 * 10 + 10) *
    // 10 + 3 = 203. Malformed text and results too large for an int give 0.
    const std::pair<const char*, int> versions[] = {{"1.2.3", 123}, {"1.10.3", 203}, {"7", 7},
                                                    {"", 0},        {"1..2", 0},     {"1.2b", 0},
                                                    {"1.-2", 0},    {"1.", 0},       {"999999999.0", 0}};
    for (const auto& [text, number] : versions) EXPECT_EQ(Utility::VersionNumberOf(text), number) << text;

    // Seconds are rounded up, so 0.2 shows as one second. Negative and NaN times give zero, and
    // huge ones stop at INT_MAX seconds, which is 596523:14:07.
    const std::pair<float, const char*> times[] = {{0.2f, "00:00:01"},    {3599.5f, "01:00:00"},
                                                   {360000, "100:00:00"}, {-5, "00:00:00"},
                                                   {NAN, "00:00:00"},     {1e30f, "596523:14:07"}};
    for (const auto& [time, text] : times) EXPECT_EQ(Utility::TimeFormat(time), text);

    // Ties go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4. Negative decimals round to
    // tens and hundreds, and extreme counts must neither overflow nor yield NaN.
    const std::tuple<float, int, float> roundings[] = {{2.5f, 0, 2},      {3.5f, 0, 4},     {-2.5f, 0, -2},
                                                       {1.25f, 1, 1.2f},  {1250, -2, 1200}, {3e9f, 2, 3e9f},
                                                       {1.5f, 100, 1.5f}, {1.5f, -100, 0}};
    for (const auto& [value, decimals, rounded] : roundings)
        EXPECT_FLOAT_EQ(Utility::NormalizeFloat(value, decimals), rounded);
}

TEST(Utility, MeasuresAnglesAndProjections) {
    EXPECT_FLOAT_EQ(Utility::AngleInDeg({0, 0, 2}, {3, 0, 0}), 90);
    EXPECT_FLOAT_EQ(Utility::AngleInDeg({3, 0, 0}, {0, 0, 2}), -90);
    EXPECT_EQ(Utility::AngleInDeg({0, 0, 0}, {1, 0, 0}), 0);
    // The arguments are direction, point and a point on the line. The direction is normalised, so
    // its length of 4 does not matter: the offset along x is 5 - 1 = 4, and 1 + 4 = 5.
    EXPECT_EQ(VectorExtensions::NearestPointOnLine({4, 0, 0}, {5, 9, 9}, {1, 2, 3}), Vec3(5, 2, 3));
    EXPECT_EQ(VectorExtensions::NearestPointOnAxis({1e-6f, 0, 0}, {5, 9, 9}), Vec3(0));
    // The layer number wraps at 32, so 35 acts as 3 and gives 1 << 3 = 8.
    EXPECT_EQ(LayerMaskExtensions::GetRaycastValue(35), 8);
}

TEST(Utility, ACubesTrianglesFaceTheWayOfTheirNormals) {
    const Utility::Mesh mesh = Utility::CreateCube({2, 4, 6});
    ASSERT_EQ(mesh.triangles.size(), 36u);
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices.at(mesh.triangles[i + k]); };
        const Vec3 normal = mesh.normals.at(mesh.triangles[i]);
        // The cross product follows the order of the corners, so equality with the stored normal
        // proves the winding.
        EXPECT_EQ(glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0))), normal);
        // Keeps only the coordinate along the normal, which must be half the size on that axis: 1,
        // 2 or 3, with the normal's sign.
        EXPECT_EQ(corner(0) * glm::abs(normal), normal * Vec3(1, 2, 3));
    }
}

TEST_F(UtilityTest, APointBehindTheCameraShowsFarOutOnItsOwnSide) {
    const auto& camera = Object::Create().Add<render::Camera>();
    EXPECT_EQ(Utility::WorldToScreenPointProjected(camera, {1, 0, 5}), camera.ToCanvas({1, 0, 5}));
    // Dividing by a negative depth would mirror the point to the left; it has to stay on the
    // right, well off the screen.
    EXPECT_GT(Utility::WorldToScreenPointProjected(camera, {1, 0, -5}).x, 1000);
}

TEST_F(UtilityTest, ShufflesDrawOneNumberFewerThanThereAreElements) {
    for (const int count : {0, 1, 2, 9}) {
        std::vector<int> list(count);
        std::iota(list.begin(), list.end(), 0);
        std::vector<int> expected = list;
        // A copy of the game's generator, so it yields the same numbers without using up the real
        // one's.
        Random twin = Random::Game();
        // Replays IListExtensions::Shuffle, which works from the end down; the next loop replays
        // Utility::ShuffleList, which works from the front up. Each draws count - 1 numbers, so
        // none for an empty or single-element list.
        for (int n = count; n > 1; --n) std::swap(expected[twin.Int(0, n)], expected[n - 1]);
        for (int i = 0; i < count - 1; ++i) std::swap(expected[i], expected[twin.Int(i, count)]);

        IListExtensions::Shuffle(list);
        Utility::ShuffleList(list);
        EXPECT_EQ(list, expected);
        ::ExtensionMethods::Shuffle(list);
        EXPECT_THAT(list, testing::UnorderedElementsAreArray(expected));
        // Equal next values prove that the two replayed shuffles drew exactly as many numbers as
        // the twin, and that the third took none from this generator.
        EXPECT_EQ(Random::Game().Value(), twin.Value());
    }
}

TEST_F(UtilityTest, ListHelpersCopeWithWhatIsEmptyOrMissing) {
    std::vector list{7};
    EXPECT_THAT(Utility::ResizeArray(list, 3, 1), ElementsAre(7, 1, 1));
    EXPECT_THAT(Utility::ResizeArray(list, -1, 1), IsEmpty());
    // ResizeArray returned new lists and left this one alone, so 7 is the only element that can be
    // drawn.
    EXPECT_EQ(IListExtensions::RemoveRandom(list), 7);
    EXPECT_THROW(IListExtensions::RemoveRandom(list), std::out_of_range);
    EXPECT_THROW(IListExtensions::RandomItem(list), std::out_of_range);
    EXPECT_TRUE(Utility::CompareArray(&list, &list));
    EXPECT_FALSE(Utility::CompareArray(&list, nullptr));
    EXPECT_EQ(Utility::GetValueOrDefault(std::map<int, int>{{1, 0}}, 2, 5), 5);
}

TEST_F(UtilityTest, SearchesGoDepthFirst) {
    using namespace TranformExtensions;
    Object& root = Object::Create("row");
    Object& box = root.AddChild("box");
    Object &first = box.AddChild("row1"), &hidden = box.AddChild("row2"), &last = root.AddChild("row2");
    first.AddChild("row3").Add<render::Camera>();
    hidden.SetActive(false);

    // The inactive row2 inside box is met before the active one directly under the root, because a
    // branch is finished before its next sibling.
    EXPECT_EQ(FindDeepChild(root, "row2"), &hidden);
    // The root itself is not a candidate, though its name matches.
    EXPECT_EQ(FindDeepChild(root, "row"), nullptr);
    // The search does not go below a match, which is why row3 under row1 is left out.
    EXPECT_THAT(FindDeepChildsWithStartName(root, "row"), ElementsAre(&first, &hidden, &last));
    // Stays on the level of the first match, so the row2 one level higher is not included. The
    // flag decides whether inactive objects count.
    EXPECT_THAT(FindChildsSameDeep(root, "row", true), ElementsAre(&first, &hidden));
    EXPECT_THAT(FindChildsSameDeep(root, "row", false), ElementsAre(&first));
    EXPECT_EQ(GetChildCount(box, false), 1);
    // Only direct children are looked at, and the camera is a grandchild of box.
    EXPECT_THAT(GetComponentsInChildrenFD<render::Camera>(box), IsEmpty());
    EXPECT_EQ(GetComponentsInChildrenFD<render::Camera>(first).size(), 1u);
    EXPECT_FALSE(Utility::IsTemplateObject(hidden));
}

enum class Tier { Low, High };

struct Lamp : Component {
    int score = 5;

    static constexpr auto Describe() { return std::tuple{Field{"score", &Lamp::score}}; }
};

// Adds to Lamp's members three kinds that are treated differently: fields, which are also written
// to JSON, properties that can be set, and live, which can only be read. The string behind name is
// reached only through its property.
struct Beacon : Lamp {
    std::vector<JsonHelper::Vector3> path;
    Tier tier = Tier::Low;
    std::string name;

    std::string Name() const { return name; }
    void SetName(std::string text) { name = text; }

    static constexpr auto Describe() {
        return std::tuple{Extends<Lamp>{},
                          Field{"path", &Beacon::path},
                          Field{"tier", &Beacon::tier},
                          Property{"enabled", &Beacon::IsEnabled, &Beacon::SetEnabled},
                          Property{"live", &Beacon::IsLive},
                          Property{"name", &Beacon::Name, &Beacon::SetName}};
    }
};

TEST_F(UtilityTest, OneDescriptionServesTheSerialiserAndTheCopier) {
    Beacon& beacon = Object::Create().Add<Beacon>();
    beacon.score = 9;
    beacon.path = JsonHelper::getJsonList<JsonHelper::Vector3>(R"([{"X": 1, "Z": 2.5, "other": 0}])");
    beacon.tier = Tier::High;
    beacon.name = "north";
    beacon.SetEnabled(false);

    Object& other = Object::Create();
    Beacon& copy = Utility::CopyComponent(beacon, other);
    // Only fields are written, with the base class's first, and an enum goes out as its number.
    // The missing Y was read as 0 and the unknown key was ignored.
    EXPECT_EQ(ObjectJson::Write(copy), R"({"score":9,"path":[{"X":1.0,"Y":0.0,"Z":2.5}],"tier":1})");
    // The enabled property is carried over by the copier, while name is deliberately left behind.
    EXPECT_FALSE(copy.IsEnabled());
    EXPECT_EQ(copy.name, "");
    // A second copy reuses the component of exactly that type on the target. A Lamp does not
    // settle for the Beacon there and gets a component of its own.
    EXPECT_EQ(&Utility::CopyComponent(beacon, other), &copy);
    const Lamp& lamp = Object::Create().Add<Lamp>();
    EXPECT_NE(&Utility::CopyComponent(lamp, other), &copy) << "a beacon is not exactly a lamp";

    EXPECT_EQ(Utility::GetParameterNameSlow(&lamp), "score");
    EXPECT_EQ(Utility::GetParameterNameFast(&lamp), "score");
    // The fast variant prefers the first property and falls back on the first field, which is why
    // Lamp gives score here and Beacon gives enabled.
    EXPECT_EQ(Utility::GetParameterNameFast(&beacon), "enabled");
    EXPECT_EQ(Utility::GetParameterNameSlow<Lamp>(nullptr) + Utility::GetParameterNameFast<Lamp>(nullptr),
              "");

    EXPECT_THAT(JsonHelper::getJsonArray<int>("[1, 2]"), ElementsAre(1, 2));
    for (const char* bad : {"[1,", "[\"a\"]", ""}) EXPECT_THAT(JsonHelper::getJsonArray<int>(bad), IsEmpty());
    EXPECT_EQ(errors.size(), 3u);
}

TEST(ReflectionWrapper, TellsMembersKindsAndBases) {
    using namespace ReflectionWrapper;
    const TypeFacts &beacon = TypeOf<Beacon>(), &lamp = TypeOf<Lamp>();
    // Six are score from the base, path, tier, enabled, live and name; the first three are the
    // fields.
    EXPECT_EQ(GetMembers(beacon).size(), 6u);
    EXPECT_EQ(GetFields(beacon).size(), 3u);
    EXPECT_EQ(*GetField(beacon, "score").value().type, typeid(int));
    EXPECT_FALSE(GetField(beacon, "enabled"));
    EXPECT_EQ(GetBaseType(beacon), &lamp);
    EXPECT_TRUE(IsAssignableFrom(lamp, beacon) && !IsAssignableFrom(beacon, lamp));
    EXPECT_TRUE(IsClass(lamp) && IsEnum(TypeOf<Tier>()) && IsValueType(TypeOf<JsonHelper::Vector3>()));
}

}  // namespace
}  // namespace Kestrum
