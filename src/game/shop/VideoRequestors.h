#pragma once

namespace game {

/// Who asks for a video. Analytics reports both the names and the numbers.
enum class VideoRequestors {
    X2Boost = 1,
    WelcomeBack,
    SellManager,
    Blockade,
    FastForwardBoost,
    CashBoost,
    DonBonus,
    ChristmasEvent,
    TestAd,
    KillAllSpecialEffect,
    UnkillableSpecialEffect,
    UnlimitedAmmoSpecialEffect,
    WallhackSpecialEffect,
    MedkitSpecialEffect,
    ArmorSpecialEffect,
    DoubleDailyReward,
    FreeSafe,
    FreeBullets,
    PvPEvent,
    FreeMiniGame,
    GearPack,
    FreeChest,
    AttackFight
};

} // namespace game
