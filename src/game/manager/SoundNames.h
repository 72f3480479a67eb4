// Every sound that the game can ask for, by the name of its file in the assets' sound folder, and which animal
// speaks with which voice. The sources are in sound/; docs/sound.md says how to add one.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace mirrowen::Sounds {

// In the order of SoundMgr's BGM_ and C_ indices.
inline constexpr auto kMusics =
    std::to_array<std::string_view>({"music0", "music1", "music2", "music3", "music4", "music5", "music6", "music7"});
// SoundMgr reads this with at(), so C_WARN, which is 1, gives "csound1", and an enumerator without
// a name here throws std::out_of_range instead of reading past the end.
inline constexpr auto kCommonSounds = std::to_array<std::string_view>({"csound0", "csound1"});

// The text of each constant repeats its identifier and is also the key under which SoundMgr caches
// the sound. Every effect from here to SOUND_WEAK_CLICK stands in exactly one of the two lists
// below, kPreloadedEffects or kEffectsLoadedOnUse, so a new one belongs in one of them too.
inline constexpr std::string_view SOUND_ARROW = "SOUND_ARROW";
inline constexpr std::string_view SOUND_A_LEVELUP = "SOUND_A_LEVELUP";
inline constexpr std::string_view SOUND_A_SELL_1 = "SOUND_A_SELL_1";
inline constexpr std::string_view SOUND_A_SELL_2 = "SOUND_A_SELL_2";
inline constexpr std::string_view SOUND_BUBBLE = "SOUND_BUBBLE";
inline constexpr std::string_view SOUND_BUY = "SOUND_BUY";
inline constexpr std::string_view SOUND_CLICK = "SOUND_CLICK";
inline constexpr std::string_view SOUND_COIN_GET = "SOUND_COIN_GET";
inline constexpr std::string_view SOUND_COIN_MAKE = "SOUND_COIN_MAKE";
inline constexpr std::string_view SOUND_CONTEST_END = "SOUND_CONTEST_END";
inline constexpr std::string_view SOUND_DRAW1 = "SOUND_DRAW1";
inline constexpr std::string_view SOUND_EAT0 = "SOUND_EAT0";
inline constexpr std::string_view SOUND_EAT1 = "SOUND_EAT1";
inline constexpr std::string_view SOUND_EAT_END0 = "SOUND_EAT_END0";
inline constexpr std::string_view SOUND_EAT_END1 = "SOUND_EAT_END1";
inline constexpr std::string_view SOUND_EQP = "SOUND_EQP";
inline constexpr std::string_view SOUND_EVOL_1 = "SOUND_EVOL_1";
inline constexpr std::string_view SOUND_EVOL_2 = "SOUND_EVOL_2";
inline constexpr std::string_view SOUND_EVOL_3 = "SOUND_EVOL_3";
inline constexpr std::string_view SOUND_FEVER = "SOUND_FEVER";
inline constexpr std::string_view SOUND_FEVER_ANGEL = "SOUND_FEVER_ANGEL";
inline constexpr std::string_view SOUND_GET = "SOUND_GET";
inline constexpr std::string_view SOUND_GO = "SOUND_GO";
inline constexpr std::string_view SOUND_HEAL = "SOUND_HEAL";
inline constexpr std::string_view SOUND_ITEM_DRAW2 = "SOUND_ITEM_DRAW2";
inline constexpr std::string_view SOUND_I_LEVELUP = "SOUND_I_LEVELUP";
inline constexpr std::string_view SOUND_I_MID = "SOUND_I_MID";
inline constexpr std::string_view SOUND_I_START = "SOUND_I_START";
inline constexpr std::string_view SOUND_LEFT = "SOUND_LEFT";
inline constexpr std::string_view SOUND_LOADING = "SOUND_LOADING";
inline constexpr std::string_view SOUND_MAKE_FEED = "SOUND_MAKE_FEED";
inline constexpr std::string_view SOUND_OPTION = "SOUND_OPTION";
inline constexpr std::string_view SOUND_PHOTO = "SOUND_PHOTO";
inline constexpr std::string_view SOUND_POO = "SOUND_POO";
inline constexpr std::string_view SOUND_POP_OPEN = "SOUND_POP_OPEN";
inline constexpr std::string_view SOUND_POWEREFF = "SOUND_POWEREFF";
inline constexpr std::string_view SOUND_READY = "SOUND_READY";
inline constexpr std::string_view SOUND_RIGHT = "SOUND_RIGHT";
inline constexpr std::string_view SOUND_RUN_BURF = "SOUND_RUN_BURF";
inline constexpr std::string_view SOUND_RUN_CHANGE = "SOUND_RUN_CHANGE";
inline constexpr std::string_view SOUND_RUN_COIN = "SOUND_RUN_COIN";
inline constexpr std::string_view SOUND_RUN_DEBURF = "SOUND_RUN_DEBURF";
inline constexpr std::string_view SOUND_RUN_ICE = "SOUND_RUN_ICE";
inline constexpr std::string_view SOUND_RUN_JUMP = "SOUND_RUN_JUMP";
inline constexpr std::string_view SOUND_SLAM_ACT = "SOUND_SLAM_ACT";
inline constexpr std::string_view SOUND_SLAM_DROP = "SOUND_SLAM_DROP";
inline constexpr std::string_view SOUND_SLAM_HIT0 = "SOUND_SLAM_HIT0";
inline constexpr std::string_view SOUND_SLAM_HIT1 = "SOUND_SLAM_HIT1";
inline constexpr std::string_view SOUND_SLAM_HIT2 = "SOUND_SLAM_HIT2";
inline constexpr std::string_view SOUND_SLAM_HIT3 = "SOUND_SLAM_HIT3";
inline constexpr std::string_view SOUND_SLAM_HIT4 = "SOUND_SLAM_HIT4";
inline constexpr std::string_view SOUND_SLAM_I_GET = "SOUND_SLAM_I_GET";
inline constexpr std::string_view SOUND_TOY = "SOUND_TOY";
inline constexpr std::string_view SOUND_TOY_ACT = "SOUND_TOY_ACT";
inline constexpr std::string_view SOUND_UNEQP = "SOUND_UNEQP";
inline constexpr std::string_view SOUND_WEAK_CLICK = "SOUND_WEAK_CLICK";

// The two voices that the tutorial plays by name.
inline constexpr std::string_view SOUND_ANIMAL_CAT_M_0 = "SOUND_ANIMAL_CAT_M_0";
// The same text that soundName(0) builds for the family "DOG_M", so the tutorial and playAnimal()
// share one cached sound. The cat above matches "CAT_M" in the same way.
inline constexpr std::string_view SOUND_ANIMAL_DOG_M_0 = "SOUND_ANIMAL_DOG_M_0";

// SoundMgr::init() loads these, so their first use does not wait for loading. An effect left out
// still plays, because playSound() loads what it does not find; the cost only moves to that first
// call.
inline constexpr std::array kPreloadedEffects = {
    SOUND_HEAL,        SOUND_TOY,        SOUND_TOY_ACT,   SOUND_OPTION,     SOUND_GET,       SOUND_BUY,
    SOUND_I_START,     SOUND_I_MID,      SOUND_I_LEVELUP, SOUND_PHOTO,      SOUND_MAKE_FEED, SOUND_EAT_END0,
    SOUND_EAT_END1,    SOUND_EAT1,       SOUND_EAT0,      SOUND_ITEM_DRAW2, SOUND_DRAW1,     SOUND_A_SELL_1,
    SOUND_A_SELL_2,    SOUND_WEAK_CLICK, SOUND_CLICK,     SOUND_POO,        SOUND_COIN_GET,  SOUND_COIN_MAKE,
    SOUND_EVOL_1,      SOUND_EVOL_2,     SOUND_EVOL_3,    SOUND_EQP,        SOUND_UNEQP,     SOUND_A_LEVELUP,
    SOUND_BUBBLE,      SOUND_LEFT,       SOUND_RIGHT,     SOUND_SLAM_HIT0,  SOUND_SLAM_HIT1, SOUND_SLAM_HIT2,
    SOUND_SLAM_HIT3,   SOUND_SLAM_HIT4,  SOUND_SLAM_ACT,  SOUND_SLAM_I_GET, SOUND_SLAM_DROP, SOUND_POWEREFF,
    SOUND_CONTEST_END, SOUND_READY,      SOUND_GO,        SOUND_POP_OPEN,   SOUND_ARROW,
};

// SoundMgr::init() does not go through this list. Each of these is loaded by the first playSound()
// that names it, even if effects are switched off at that moment.
inline constexpr std::array kEffectsLoadedOnUse = {
    SOUND_FEVER,    SOUND_FEVER_ANGEL, SOUND_LOADING, SOUND_RUN_BURF, SOUND_RUN_CHANGE,
    SOUND_RUN_COIN, SOUND_RUN_DEBURF,  SOUND_RUN_ICE, SOUND_RUN_JUMP,
};

// A run of numbered recordings of one family, from which playAnimal() picks one at random. The
// same first and last number, as in {"LION_M", 0, 0}, means a single recording.
struct Voice {
    // The middle part of the sound's name. It may contain an underscore itself, as "DOG_A" does.
    std::string_view family;
    // Need not be 0: the slime's recordings begin at 2.
    int firstVariant;
    // Must not be less than firstVariant, since playAnimal() takes the difference plus one as the
    // number of choices.
    int lastVariant; // included

    // Variant 3 of {"SLIME", 2, 3} becomes "SOUND_ANIMAL_SLIME_3". The variant is not checked
    // against the range, so the caller has to stay within it.
    std::string soundName(int variant) const
    {
        // The family is turned into a std::string first because a literal and a string_view cannot
        // be joined with +.
        return "SOUND_ANIMAL_" + std::string(family) + "_" + std::to_string(variant);
    }
};

// One row of the voice table: a group of kinds that sound alike, with one voice for the grown
// animal and one for the small one.
struct AnimalVoices {
    // The hamster row already fills all five places, so a sixth kind in a row needs a larger array
    // here.
    std::array<std::string_view, 5> kinds; // kind codes; the places left over are empty
    Voice adult;
    // Always filled in, since playAnimal() has no fallback to the adult voice. A row without
    // recordings of its own for small animals repeats the adult voice, like the fox, or borrows
    // another family's, like the seal with "HAMSTER_M".
    Voice small;
};

// The search takes the first row that holds a kind, so a code entered twice would never reach its
// second row. For example, "AAS01" gives SOUND_ANIMAL_SEAL_0 or _1 for an adult, and
// SOUND_ANIMAL_HAMSTER_M_0 or _1 for a small one.
inline constexpr auto kAnimalVoices = std::to_array<AnimalVoices>({
    {{"ASH01", "ABH03", "ACH01", "ACL01"}, {"CAT", 0, 2}, {"CAT_M", 0, 1}},
    {{"ASW01"}, {"UNICON", 0, 1}, {"UNICON_M", 0, 0}},
    {{"ASL01", "ABS01", "AAL03"}, {"FOX", 0, 2}, {"FOX", 0, 2}},
    {{"ASS01"}, {"SLIME", 2, 3}, {"SLIME", 2, 3}},
    {{"AAH01", "ACW02", "ABH01", "ABW03", "ASL02"}, {"HAMSTER", 0, 2}, {"HAMSTER_M", 0, 1}},
    {{"AAL01"}, {"LION", 0, 1}, {"LION_M", 0, 0}},
    {{"AAL02", "ACL03"}, {"DRAGON", 0, 3}, {"DRAGON", 0, 3}},
    {{"AAW01"}, {"DEER", 0, 1}, {"DEER", 0, 1}},
    {{"AAS01"}, {"SEAL", 0, 1}, {"HAMSTER_M", 0, 1}},
    {{"ABH02", "ACH02", "ACH04", "ASW02"}, {"DOG_A", 0, 1}, {"DOG_M", 0, 1}},
    {{"ABL01", "AAH02"}, {"DOG_B", 0, 1}, {"DOG_M", 0, 1}},
    {{"ABW01", "ACS01", "ACW03", "ASH02"}, {"MON", 0, 1}, {"MON_M", 0, 1}},
    {{"ABW02", "ACW01", "ABL02"}, {"BEAR", 0, 1}, {"BEAR_M", 0, 1}},
    {{"ACH03"}, {"CHICK", 0, 1}, {"CHICK", 0, 1}},
    {{"ACL02"}, {"ALPHAKA", 0, 1}, {"CAT_M", 0, 1}},
    {{"AAW02"}, {"OWL", 0, 1}, {"OWL_M", 0, 0}},
    {{"ASS02"}, {"SPILIT", 0, 1}, {"SPILIT", 0, 1}},
    {{"AAW03"}, {"SHEEP", 0, 1}, {"SHEEP_M", 0, 0}},
    {{"AAW04"}, {"ELE", 0, 1}, {"ELE", 0, 1}},
    {{"ABL03"}, {"PIG", 0, 1}, {"PIG", 0, 1}},
    {{"ABW04"}, {"MONKEY", 0, 1}, {"HAMSTER_M", 0, 1}},
});

// Null for a kind that has no voice.
constexpr const AnimalVoices* voicesOf(std::string_view kind)
{
    // An empty kind has to be refused, because it would equal the unused places of a row: the
    // first row has four codes for five places, so it would answer with the cat's voices. The
    // pointer returned leads into the constant table and stays valid for the whole run.
    for (const AnimalVoices& row : kAnimalVoices)
        if (!kind.empty() && std::ranges::find(row.kinds, kind) != row.kinds.end())
            return &row;
    // playAnimal() takes this as a reason to stay silent, not as an error.
    return nullptr;
}

} // namespace mirrowen::Sounds
