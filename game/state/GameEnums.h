#pragma once

#include <string_view>

namespace game {

// The blocker codes of level files, blocker goals and the choice of blocker pool.
enum class BlockerType : int {
    BoxH4 = 0,
    Ice = 1,
    Chain = 2,
    Gelatin = 3,
    BoxH3 = 4,
    BoxH2 = 5,
    BoxH1 = 6,
};

// Cell types above 100 are power-ups.
enum class PowerUpType : int {
    Blender = 101,
    TNT = 102,
};

enum class BoosterType : int {
    Hammer = 0,
    Sort = 1,
    SwapFruit = 2,
};

// Indexes the sound pack's clip list; None plays nothing.
enum class PlaySound : int {
    None = -1,
    Merge = 0,
    TargetMerge = 1,
    CantMerge = 2,
    Fail = 3,
    Win = 4,
    BoosterClick = 5,
    Hammer = 6,
    Swap = 7,
    Sort = 8,
    TNT = 9,
    Blender = 10,
    Blocker = 11,
};

// Handed unchanged to the haptics player; None vibrates not at all.
enum class HapticPreset : int {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

enum class MenuNames : int {
    GamePlayMenu = 0,
    SettingsMenu = 1,
    FailMenu = 2,  // declared, never opened
    WinMenu = 3,
    HomeMenu = 4,
};

// Which restart button sent the restart.
enum class RestartFrom : int {
    GamePlayView = 0,
    NoMerge = 1,
    NoMoveCount = 2,
};

// The member name, as analytics event names spell it.
constexpr std::string_view ToString(RestartFrom from) {
    switch (from) {
        case RestartFrom::GamePlayView:
            return "GamePlayView";
        case RestartFrom::NoMerge:
            return "NoMerge";
        case RestartFrom::NoMoveCount:
            return "NoMoveCount";
    }
    return "";
}

// A basket's sale state; both for-sale states lock the basket.
enum class BasketMoodEnum : int {
    SellOn = 0,
    SellOff = 1,
    Buy = 2,
};

// The kind of a goal item of the HUD.
enum class GoalTypeEnum : int {
    Fruit = 0,
    Blocker = 1,
};

// The tutorial hand's animation triggers.
enum class HandAnimEnum : int {
    Tap = 0,
    Open = 1,
    Idle = 2,
};

}  // namespace game
