#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace halvorn {

// Sound effects and music tracks, by the numbers content files and the audio manager use; the values
// are data and must not be renumbered. Each list is written once, so names and values cannot drift apart.
#define HALVORN_SOUND_IDS(X) \
    X(AfterBossDeath, 0)     \
    X(AirdropCollect, 1)     \
    X(BaseEnter, 2)          \
    X(BaseExit, 3)           \
    X(BossDeath, 4)          \
    X(BulletDrop, 5)         \
    X(BulletTake, 6)         \
    X(EnemyDeath, 7)         \
    X(GemCollect, 8)         \
    X(IndoorFootstep, 9)     \
    X(LandmineBeep, 10)      \
    X(LandmineExplode, 11)   \
    X(LevelCompleted, 12)    \
    X(Mining, 13)            \
    X(OutsideFootstep, 14)   \
    X(PlayerDeath, 15)       \
    X(TurretWithPlayer, 16)  \
    X(TurretWithSoldier, 17) \
    X(UnlockArea, 18)        \
    X(Wpn01Pistol, 19)       \
    X(Wpn02Shotgun, 20)      \
    X(Wpn03Smg, 21)          \
    X(Wpn04Rifle, 22)        \
    X(Wpn05Grenade, 23)      \
    X(Wpn06Minigun, 24)      \
    X(Wpn07Katana, 25)       \
    X(Wpn09SoundBlaster, 26) \
    X(Wpn10TeslaGun, 27)     \
    X(Wpn11ChargeGun, 28)    \
    X(Wpn12Crossbow, 29)     \
    X(Wpn13Chainsaw, 30)     \
    X(Wpn14Shuriken, 31)     \
    X(WpnSoldier, 32)

#define HALVORN_MUSIC_IDS(X) \
    X(OutsideMusic, 0)       \
    X(Wpn08FlameThrower, 1)  \
    X(Wpn13ChainsawLoop, 2)  \
    X(BaseMusic, 3)

#define HALVORN_ID_MEMBER(name, value) name = value,
#define HALVORN_ID_ENTRY(name, value) IdName<decltype(name)>{name, #name},

enum class SoundId : int32_t { HALVORN_SOUND_IDS(HALVORN_ID_MEMBER) };
enum class MusicId : int32_t { HALVORN_MUSIC_IDS(HALVORN_ID_MEMBER) };

template <class Id>
struct IdName {
    Id Value;
    std::string_view Name;
};

namespace sound_ids_detail {
using enum SoundId;
inline constexpr IdName<SoundId> SOUNDS[] = {HALVORN_SOUND_IDS(HALVORN_ID_ENTRY)};
}  // namespace sound_ids_detail

namespace music_ids_detail {
using enum MusicId;
inline constexpr IdName<MusicId> TRACKS[] = {HALVORN_MUSIC_IDS(HALVORN_ID_ENTRY)};
}  // namespace music_ids_detail

#undef HALVORN_ID_MEMBER
#undef HALVORN_ID_ENTRY

inline constexpr auto& SOUND_ID_NAMES = sound_ids_detail::SOUNDS;
inline constexpr auto& MUSIC_ID_NAMES = music_ids_detail::TRACKS;

template <class Id, size_t N>
constexpr bool IsDenseFromZero(const IdName<Id> (&entries)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (static_cast<size_t>(entries[i].Value) != i) {
            return false;
        }
    }
    return true;
}
// Lookups index by value, so the lists must run 0, 1, 2, ... without gaps.
static_assert(IsDenseFromZero(SOUND_ID_NAMES));
static_assert(IsDenseFromZero(MUSIC_ID_NAMES));

// The member's name; empty for a value outside the enumeration.
constexpr std::string_view ToString(SoundId id) {
    const auto index = static_cast<int64_t>(id);
    return index >= 0 && index < static_cast<int64_t>(std::size(SOUND_ID_NAMES)) ? SOUND_ID_NAMES[index].Name
                                                                                 : std::string_view();
}

constexpr std::string_view ToString(MusicId id) {
    const auto index = static_cast<int64_t>(id);
    return index >= 0 && index < static_cast<int64_t>(std::size(MUSIC_ID_NAMES)) ? MUSIC_ID_NAMES[index].Name
                                                                                 : std::string_view();
}

// The member of that exact name (case matters), if any.
constexpr std::optional<SoundId> ParseSoundId(std::string_view name) {
    for (const auto& entry : SOUND_ID_NAMES) {
        if (entry.Name == name) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

constexpr std::optional<MusicId> ParseMusicId(std::string_view name) {
    for (const auto& entry : MUSIC_ID_NAMES) {
        if (entry.Name == name) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

}  // namespace halvorn
