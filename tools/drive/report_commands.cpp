/*
 * Answers the commands that look at the game: its state, the events since they were last asked
 * for, the objects on show, and a picture. State and events are tables of names with reader
 * functions, which Report runs one by one into the answer. State readers only look, and give null,
 * an empty list or a starting value where the scene lacks the manager they need. Event readers
 * take what was recorded, so asking has an effect.
 */
#include <cmath>

#include "drive/commands.h"
#include "drive/controls.h"
#include "drive/paths.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/touch_area.h"
#include "framework/ui/game_state.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "game/game_manager.h"
#include "game/play_area/play_area.h"
#include "services/sheet.h"

namespace drive {
namespace {

/// A member of an answer, and how it is read.
using Field = Named<Json (*)(Driver&)>;

/// To a hundredth, so that an answer does not show a float's noise.
double Rounded(float number) {
    // Adding 0.0 turns a negative zero into a plain one: -0.001 rounds to -0, and would be shown
    // with its sign.
    return std::round(static_cast<double>(number) * 100) / 100 + 0.0;
}

Json TakeHaptics(Driver& driver) {
    Json kinds = Json::array();
    // The exchange leaves an empty list behind, so each haptic is reported once.
    for (const Haptic kind : std::exchange(driver.GetHost().Recorded().haptics, {})) {
        kinds.push_back(kind == Haptic::Light ? "light" : "medium");
    }
    return kinds;
}

/// Null where the scene has none. Looking must not make one, as asking for the singleton would.
template <class T>
const T* InScene() {
    // The managers lie at the top of the scene, which saves a search through every screen.
    for (const auto& object : Scenes::Active().Children()) {
        // An inactive holder is passed over, and the search goes on to the next child.
        if (const T* found = object->Get<T>(); found && object->IsActive()) return found;
    }
    return nullptr;
}

Json Popups(Driver&) {
    Json names = Json::array();
    if (const auto* manager = InScene<StateManager>()) {
        for (const GameState* popup : manager->ShowingPopups()) names.push_back(popup->Name());
    }
    return names;
}

Json Shield(Driver&) {
    const auto* manager = InScene<StateManager>();
    // Without a manager this is false, not null.
    return manager && manager->Shield->IsEnabled();
}

Json Overlay(Driver&) {
    const auto* panel = InScene<RestorePanel>();
    // Null stands both for a scene without the panel and for a panel that shows no status.
    const std::string* status = panel ? panel->ShownStatus() : nullptr;
    return status ? Json(*status) : Json();
}

Json PlaceOf(const Object& object) {
    return {{"x", Rounded(object.WorldPosition().x)}, {"y", Rounded(object.WorldPosition().y)}};
}

Json Waiting(Driver&) {
    const auto* game = InScene<GameManager>();
    const Block* block = game ? game->WaitingBlock() : nullptr;
    if (!block) return nullptr;
    // Only x is given beside the index; the height is left out.
    return {{"index", block->Index()}, {"x", Rounded(block->GetObject().WorldPosition().x)}};
}

Json Cubes(Driver&) {
    Json cubes = Json::array();
    const auto* game = InScene<GameManager>();
    if (!game) return cubes;
    for (const Block* block : game->Blocks()) {
        // The point is moved by kFront along z before it is projected, so "screen" belongs to that
        // point, while "x" and "y" are those of the object itself.
        const Vec3 face = block->GetObject().WorldPosition() + Vec3(0, 0, play_area::kFront);
        const Vec2 screen = ToScript(render::Camera::Main()->ToCanvas(face));
        // The reference into the array holds for this pass only, as the next emplace_back may move
        // the elements.
        Json& cube = cubes.emplace_back(Json{{"index", block->Index()}});
        cube.update(PlaceOf(block->GetObject()));
        // Whole canvas units from the top left, the same count that FromScript takes.
        cube["screen"] = {std::lround(screen.x), std::lround(screen.y)};
        cube["coin"] = block->HasCoin();
    }
    return cubes;
}

Json Obstacles(Driver&) {
    Json obstacles = Json::array();
    if (const auto* game = InScene<GameManager>()) {
        for (const Object* obstacle : game->Obstacles()) obstacles.push_back(PlaceOf(*obstacle));
    }
    return obstacles;
}

/// A member of the GameManager, or what it would begin with where the scene has none.
template <auto kMember, auto kWithout>
Json OfGame(Driver&) {
    const auto* game = InScene<GameManager>();
    // std::invoke reads a field and calls a const method alike, so kMember may point to either.
    return game ? Json(std::invoke(kMember, *game)) : Json(kWithout);
}

Json SheetName(Driver&) {
    // Indexed by the value of the sheet's kind, so the order and number of names must follow that
    // enum.
    constexpr std::array kNames{"ad", "store", "account"};
    return Sheet::Showing() ? Json(kNames[static_cast<std::size_t>(*Sheet::Showing())]) : Json();
}

// The channel is a template parameter because a Field holds a plain function pointer, which cannot
// carry a captured value.
template <Journal::Channel channel>
Json TakeReports(Driver& driver) {
    Json reports = Json::array();
    for (const auto& [name, parameters] : driver.TakeReports(channel)) {
        reports.push_back({{"name", name}, {"params", Journal::ToJson(parameters)}});
    }
    return reports;
}

// A new member of the answer needs only a row here; its lambda must capture nothing to become a
// function pointer.
constexpr Field kState[] = {
    // The splash scene comes to life in the first frame, and counts as the active one until then.
    {"scene", [](Driver&) -> Json { return std::max(Scenes::ActiveIndex(), 0); }},
    {"popups", Popups},
    {"timeScale", [](Driver&) -> Json { return Rounded(Time::Scale()); }},
    {"shield", Shield},
    {"overlay", Overlay},
    {"sheet", SheetName},
    {"score", OfGame<&GameManager::Score, 0>},
    {"waiting", Waiting},
    {"next", OfGame<&GameManager::NextBlockIndex, -1>},
    {"danger", OfGame<&GameManager::IsDanger, false>},
    {"finished", OfGame<&GameManager::IsFinish, false>},
    {"cubes", Cubes},
    {"obstacles", Obstacles},
};

// Sounds, haptics and links are swapped for empty lists as they are read, so a second request with
// nothing in between finds them empty.
constexpr Field kEvents[] = {
    {"sounds", [](Driver& driver) -> Json { return std::exchange(driver.GetHost().Recorded().sounds, {}); }},
    {"haptics", TakeHaptics},
    {"analytics", TakeReports<Journal::Channel::Analytics>},
    {"attribution", TakeReports<Journal::Channel::Attribution>},
    {"urls", [](Driver& driver) -> Json { return std::exchange(driver.GetHost().Recorded().urls, {}); }},
    {"errors", [](Driver& driver) -> Json { return driver.TakeErrors(); }},
};

void Report(std::span<const Field> fields, Driver& driver, Json& answer) {
    for (const auto& [name, read] : fields) answer[std::string(name)] = read(driver);
}

Json Entry(const Shown& shown) {
    const Object& object = *shown.object;
    const Box box = object.WorldRect();
    // With y upward the top left is the least x and the greatest y. A box from (-50, -20) to (50,
    // 20) gives that corner, then 100 and 40 as its size.
    const Vec2 corner = ToScript({box.min.x, box.max.y});
    Json entry{
        {"path", shown.path},
        {"rect", {Rounded(corner.x), Rounded(corner.y), Rounded(box.Size().x), Rounded(box.Size().y)}}};
    if (const std::string* text = TextOf(object)) entry["text"] = *text;
    // Absent where the object has no touch area, which is different from false.
    if (const auto* area = object.Get<ui::TouchArea>()) entry["interactable"] = IsInteractable(*area);
    return entry;
}

}  // namespace

void State(Driver& driver, Arguments& arguments, Json& answer) {
    arguments.End();
    Report(kState, driver, answer);
}

void Events(Driver& driver, Arguments& arguments, Json& answer) {
    // Comes before the report, so that a line refused here does not use up the recorded events.
    arguments.End();
    Report(kEvents, driver, answer);
}

void Ui(Driver&, Arguments& arguments, Json& answer) {
    arguments.End();
    // Set before the loop, so that the answer holds an empty list when nothing is shown.
    Json& objects = answer["objects"] = Json::array();
    for (const Shown& shown : ListShown()) objects.push_back(Entry(shown));
}

void Shot(Driver& driver, Arguments& arguments, Json&) {
    // The rest of the line, not one word, so that a file name may contain spaces.
    driver.GetHost().SaveShot(arguments.Rest());
}

}  // namespace drive
