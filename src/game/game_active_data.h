#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/date_time.h"
#include "engine/core/routine.h"

/// A game mode: everything in which the endless game and the daily challenge differ.
class GameActiveData {
public:
    enum class TypeOfMode { Normal, DailyChallenge };

    virtual ~GameActiveData() = default;

    virtual TypeOfMode Type() const = 0;
    /// The mode's stored running game, or null. Storing null deletes it.
    virtual nlohmann::ordered_json SaveGame() const = 0;
    virtual void SetSaveGame(const nlohmann::ordered_json& game) = 0;
    virtual bool IsStartFromEnable() const { return true; }
    /// The drops until the next obstacle, with `count` of them on the board; -1 for never.
    virtual int GetObstacleTurn(int count) const = 0;
    virtual double GetHighestScore() const = 0;
    /// -1 for any number.
    virtual int GetContinueCount() const = 0;
    virtual void SetHighScore(double score) = 0;
    virtual void OnHighestIndexChange(int highestIndex) = 0;
    virtual bool CheckShowEndWithHighScore() const = 0;
    virtual bool CanShowRatingAndCompliment() const = 0;
    virtual std::string_view GetUINameContinue() const = 0;
    virtual std::string_view GetUINameGameOver() const = 0;
    /// Counts a game as played.
    virtual void OnStartNewGame() = 0;
    /// Shows the parts of the in-game screen that belong to the mode.
    virtual void OnStartNewGameUI() = 0;
    /// `merge` is false for the score that a game begins or is restored with.
    virtual void OnScoreChanged(double score, bool merge) = 0;
};

/// The endless game, which is saved and keeps the player's records.
class GameActiveData_Normal final : public GameActiveData {
public:
    TypeOfMode Type() const override { return TypeOfMode::Normal; }
    nlohmann::ordered_json SaveGame() const override;
    void SetSaveGame(const nlohmann::ordered_json& game) override;
    int GetObstacleTurn(int) const override { return -1; }
    double GetHighestScore() const override;
    int GetContinueCount() const override { return -1; }
    void SetHighScore(double score) override;
    void OnHighestIndexChange(int highestIndex) override;
    bool CheckShowEndWithHighScore() const override;
    bool CanShowRatingAndCompliment() const override { return true; }
    std::string_view GetUINameContinue() const override { return "Continue"; }
    std::string_view GetUINameGameOver() const override { return "GameOver"; }
    void OnStartNewGame() override;
    void OnStartNewGameUI() override;
    void OnScoreChanged(double, bool) override {}
};

/// A race to one day's goal, among obstacles. It touches nothing of the endless game.
class GameActiveData_DailyChallenge final : public GameActiveData {
public:
    explicit GameActiveData_DailyChallenge(DateTime date) : Date(date) {}

    const DateTime Date;

    TypeOfMode Type() const override { return TypeOfMode::DailyChallenge; }
    nlohmann::ordered_json SaveGame() const override;
    void SetSaveGame(const nlohmann::ordered_json&) override {}
    int GetObstacleTurn(int count) const override;
    double GetHighestScore() const override { return 0; }
    int GetContinueCount() const override { return 1; }
    void SetHighScore(double) override {}
    void OnHighestIndexChange(int) override {}
    bool CheckShowEndWithHighScore() const override { return false; }
    bool CanShowRatingAndCompliment() const override { return false; }
    std::string_view GetUINameContinue() const override { return "ContinueDaily"; }
    std::string_view GetUINameGameOver() const override { return "GameOverDaily"; }
    void OnStartNewGame() override {}
    void OnStartNewGameUI() override;
    void OnScoreChanged(double score, bool merge) override;

private:
    static Routine GameOverCoroutine();
};
