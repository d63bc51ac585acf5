#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "framework/singleton.h"
#include "game/block.h"
#include "game/data/saved_game.h"
#include "game/game_active_data.h"

class AimGuide;

namespace render {
class Drawable;
}

/// The rules of play: the board, the waiting cube, the score, the danger and the saved game. Each job has a
/// file of its own, named in the headings below.
class GameManager final : public Kestrum::SingletonMono<GameManager> {
public:
    /// World units that the waiting cube moves for each canvas unit of a drag, and how far it can go.
    static constexpr float kAimRate = 0.012f;
    static constexpr float kAimReach = 2;
    static constexpr float kMergeSeconds = 0.3f;

    /// The preview of the next cube is unlocked for the running game.
    static inline PerRun<bool> CAN_SHOW_NEXT_BLOCK;

    // Set by play_area::Build.

    Object* ComboEffect = nullptr;
    Object* MergeEffect = nullptr;
    Object* LandingEffect = nullptr;
    Object* CannonBallExplose = nullptr;
    Object* BlockTemplate = nullptr;
    Object* ObstacleTemplate = nullptr;
    Object* ObstacleStartTf = nullptr;
    Object* ObstacleCreateEffect = nullptr;
    /// Where the waiting cube appears, and the centre of the danger zone.
    Vec3 InitPos{0};
    AimGuide* Director = nullptr;
    std::vector<BlockColor> BlockColors;
    physics::LayerMask BoxOverlap = 0;
    render::Drawable* SpriteWarning = nullptr;

    /// The running mode; null until the first Play.
    std::unique_ptr<GameActiveData> ActiveData;
    /// A game has been started, and not left for the home screen.
    bool IsStarted = false;
    /// The warning has run out, or the daily goal is reached.
    bool IsFinish = false;
    /// Suspends drops and the danger test.
    bool DisableTouch = false;
    bool IsHasCoinOnBoard = false;
    /// Drops left before the next obstacle; 0 or less when none is coming.
    int ObstacleTurnCount = 0;
    /// Continues left; -1 for any number.
    int ContinueCount = 0;

    double Score() const { return score; }
    /// The highest index made in this game.
    int HighestIndex() const { return highestIndex; }
    /// Continues used in this game.
    int ReviveTime() const { return reviveTime; }
    int InitBlockCount() const { return initBlockCount; }
    int NextBlockIndex() const { return nextBlockIndex; }
    bool IsDanger() const { return isDanger; }
    /// The board: neither the waiting cube, nor those that are being merged or removed.
    const std::vector<Block*>& Blocks() const { return _blocks; }
    /// Null between a drop and the next cube.
    Block* WaitingBlock() const { return _currentInitBlock; }
    /// Whether the waiting cube hovers over a pile that reaches the drop point: it is shown there, in the
    /// pile's top, and would be let go on top of the pile.
    bool IsWaitingOverPile() const;
    const std::vector<Object*>& Obstacles() const { return ObstacleList; }

    // game_manager.cpp: beginning a game.

    /// Resumes the mode's stored game, or starts a new one.
    void Play(std::unique_ptr<GameActiveData> activeData);
    void StartNewGame();
    /// Ends the running game as played, and starts a new one.
    void Restart();
    /// Turns the waiting cube into a 512.
    void StartWithBoost();
    /// Shows the next cube, once the preview is unlocked.
    void StartWithShowNextBlock();
    void ResetInterTimeCounter();
    /// Whether the cool-down of the interstitials in play is over.
    bool CanShowIntersGame() const;
    /// Posts a highest index to the leaderboards; by default the saved game's.
    static void CheckAndPostScore(std::optional<int> postScore = std::nullopt);
    /// Asks for the player's ranks. The answer reaches the in-game screen.
    static void GetMyRankAndUpdateGameUI();

    // game_manager_drop.cpp: dealing, aiming and dropping.

    /// A press, a drag and a release on the play area, at Input::Pointer().
    void OnTouchDown();
    void OnTouchMove() { UpdateCurrentBlockPos(); }
    void OnTouchUp();
    void UpdateCurrentBlockPos();
    /// Drops the waiting cube, if there is one and its column has room below the drop point, or it rests on
    /// an equal cube at the top of the pile.
    void Shoot();

    // game_manager_merge.cpp

    /// Takes a cube's report that it touches its MatchBlock, and merges what can be paired.
    void AddMatchBlock(Block& b);
    /// Starts at most one merge, and returns its pair.
    std::vector<Block*> CheckMatchingBlockAndMatchThem();
    void ResetComboCount() { comboCount = 0; }

    // game_manager_clear.cpp: removing cubes.

    /// -1 for an empty board.
    int GetLowestIndex() const;
    void UpdateBoosterAvailability();
    void TerminateBlock(Block& block);
    void TerminateBlockWithIndex(int index);
    void HighlightBlockWithIndex(int index);
    void DisableHighlightBlockWithIndex(int index);
    /// Clears the cubes below the dealing range, and lifts the waiting cube and the next into it.
    void Terminate();
    /// Clears the upper part of the stack.
    void TerminateBlockOnContinue();

    // game_manager_danger.cpp: the warning, and the end of a game.

    void PlaySequenceWarning();
    /// Lets an ended game run on.
    void OnContinue();
    /// Ends the game as won. The routine leads on from there, unless another game begins first.
    void Win(Routine ending);

    // game_manager_save.cpp

    /// Hands the running game to the mode, unless it has ended, or has no score and `force` is false.
    void SaveGame(bool force);
    /// Stores the ended game as a continue will leave it, in the frame that pays for the continue, so that
    /// quitting before it takes effect keeps what was bought. A mode that keeps no game notes the price
    /// instead, which the next start gives back unless the continue has taken effect.
    void SaveContinuedGame(int price);
    void ClearGameData();

    // game_manager_cheats.cpp: for developers to call.

    void UseGoldHint();
    void CheatBooster();
    void CheatKeyBoard();

private:
    /// A merge under way, and its two cubes as they were when it began.
    struct Merge {
        Block* first;
        Block* second;
        SavedGame::Cube firstBefore;
        SavedGame::Cube secondBefore;
        Vec3 position;
        Vec3 rotation;
    };

    static constexpr int kNoIndex = -1;
    /// A continue clears the cubes above this height.
    static constexpr float kContinueLine = 4.5f;
    /// The ids of the tweens that end in the next cube, and in a merged one.
    static constexpr std::string_view kSpawnId = "CreateInitBlock";
    static constexpr std::string_view kMergeId = "Match";

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    /// Takes away all that the last game left, in the well or pending.
    void ClearWell();
    Block& SpawnBlock(int index, Vec3 position, bool withCoin = false);
    static SavedGame::Cube Describe(const Block& block);

    void CreateInitBlock(int i);
    bool DrawCoin();
    void SetNextBlock(int index);
    void SpawnAfterDrop();
    void CreateObstacle();
    bool CanAim() const;
    /// Puts the waiting cube at that x, at the height of the drop point, and shows whether it can be let go.
    void PlaceWaitingBlock(float x);
    /// Where the waiting cube would be let go at that x: at the drop point, or on a pile that reaches higher.
    Vec3 DropPlace(float x) const;
    /// At the drop point always; on a pile only where it touches a cube that it merges with at once.
    bool CanDropAt(Vec3 place) const;
    /// A release that is refused is felt, so that nobody takes the game for frozen.
    void RefuseDrop();

    void BeginMerge(Block& first, Block& second);
    void FinishMerge(const Block& second);
    /// Credits the making of a cube, and says whether it is this game's highest.
    bool CountMerge(int index);
    void CelebrateRecord(Vec3 position);
    void TryAdBreak() const;

    void TakeOffBoard(Block& block);
    void TerminateWhere(const std::function<bool(const Block&)>& isDoomed);

    void TestDanger();
    /// The first lets the overlay fade; the second puts it out at once.
    void StopWarning();
    void CutWarning();
    void EndGame();

    bool CheckSaveGame() const { return currentGameData.has_value(); }
    SavedGame Snapshot() const;
    /// The price of a continue that was paid for in a game that is gone, as the app was closed before it took
    /// effect.
    static constexpr std::string_view kUnusedContinueKey = "UnusedContinue";
    static void RefundUnusedContinue();
    void SaveGameData();
    void RestoreGame();
    void RestoreBlock(Vec3 pos, Vec3 rot, int index);
    void KeepFinalScore(bool paused);

    std::vector<Block*> _blocks;
    Block* _currentInitBlock = nullptr;
    bool _mouseState = false;
    Vec2 _startTouchPos{0};
    /// Board cubes that have reported an equal neighbour, in the order of their first reports.
    std::vector<Block*> _matchingBlock;
    std::vector<Merge> _merges;
    double score = 0;
    std::vector<Object*> ObstacleList;
    tween::Tween SequenceSprite;
    bool isDanger = false;
    RoutineId _ending;
    /// Merges since the last landing that began none.
    int comboCount = 0;
    std::optional<SavedGame> currentGameData;
    /// While the app is away with a finished game: the best score before that game's was stored.
    std::optional<double> _bestBeforeLeaving;
    int highestIndex = 0;
    int reviveTime = 0;
    float intersTimeCounter = 0;
    int nextBlockIndex = kNoIndex;
    /// Cubes dealt toward the next coin.
    int initBlockCount = 0;
};
