#pragma once

#include <map>
#include <string>

#include "monkey/player.h"

namespace monkey {

/// Does to a player's game whatever a finger, a phone and a network can do, in any order.
class Monkey {
public:
    explicit Monkey(Player& player);

    /// Acts in bursts until that many actions are made, and has the game settle after each. Throws a Finding.
    void Run(int actions);
    /// Refused taps, and the moves that settle the game, do not count.
    int ActionsMade() const { return _actionsMade; }

private:
    /// How likely an action is in each of the monkey's moods.
    struct Action {
        void (Monkey::*make)();
        int weights[3];
    };
    enum Mood { Browsing, Playing, Frantic };
    static const Action kActions[];

    void Act();
    void Stop();
    /// May drop cubes until a pop-up opens, as at the end of a game.
    void PlayOn();
    bool Explains(std::string_view error) const;
    std::string RandomPoint();
    void SetService(std::string_view service, std::string_view mode);

    void TapControl();
    void DoubleTap();
    void TapPoint();
    void Drag();
    void HoldOrLetGo();
    void Play();
    void Type();
    void PressKey();
    void Wait();
    void LeaveAndReturn();
    void MoveClock();
    void SwitchNetwork();
    void SwitchService();

    Player& _player;
    Dice& _dice;
    bool _isMiser;
    Mood _mood = Browsing;
    bool _isCareless = false;
    bool _isPressing = false;
    bool _hasCutALine = false;
    int _actionsMade = 0;
    std::map<std::string, int> _taps;
};

}  // namespace monkey
