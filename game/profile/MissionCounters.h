// The counters that the daily missions read: each an integer preference under its key, bumped
// where the counted action happens. Bumping stores, flushes, and tells the missions which key grew.
#pragma once

#include <array>
#include <string_view>

namespace Korvane::MissionCounters
{
// One counted action can raise several counters, so a name may hold a list of keys. The strings
// are the preference names themselves: change one, and the count stored under the old text is no
// longer found.
inline constexpr std::array<std::string_view, 3> MinutePlayed{"db19621f-537c-482b-bed6-188edcda6152",
                                                              "b84755a3-bc15-4f73-b851-1424d471ddf8",
                                                              "50c815e8-ac5f-4cec-af51-dd84bcf08c7a"};
// The number in the array type must match the strings listed. A surplus string does not compile,
// but a missing one leaves an empty key at the end, which Bump would then count under as well.
inline constexpr std::array<std::string_view, 3> CoinEarned{"2bdf1779-7e0f-4395-a066-64f68a79df7f",
                                                            "4cd8ba59-aefc-4fe7-8954-846e5a68f0c0",
                                                            "fd6d7714-ab2a-4e62-87ec-296a04301213"};
// A single key is a plain string_view and takes the first Bump; a list takes the template. Callers
// write Bump(name) either way.
inline constexpr std::string_view VideoClosed = "5648e8d8-12bc-45a2-adb5-fe5243162b86";
inline constexpr std::array<std::string_view, 7> StageWon{
    "603579ed-645d-4fad-8bee-c7d27575385b", "387008a5-4067-49ef-a654-22ae8c0bbb44",
    "71189bdf-7894-470d-a9dd-20022c375174", "4361720d-0c7a-43d3-95c6-30c7e7a35c42",
    "c0286b13-d5d1-49ef-9789-5fb909a7e324", "41c8834f-31d4-4d61-a498-beda43d68d14",
    "41dd5ca9-01ba-4b63-a61c-bd593e8e336d"};
// The views point at string literals, which live for the whole run, so they can be copied and kept
// freely.
inline constexpr std::string_view AmmoUpgraded = "9e0d78a3-1cbd-450f-b59a-b52d112e126c";
inline constexpr std::array<std::string_view, 3> NormalUpgraded{"01618791-78d4-4819-a834-1d534d67c918",
                                                                "f147c2e4-68db-4a17-a9c0-f4907e0039c4",
                                                                "ce726467-f7aa-434f-8a6a-c6ea8e9c0539"};
inline constexpr std::array<std::string_view, 3> TripleUpgraded{"87eb9d52-a310-49d7-9c7b-02a2f10985b4",
                                                                "be8cfe99-2154-44e2-bb0f-5f3e16807a46",
                                                                "ae2ff9b5-adc8-45d9-ba3b-b020bc36443b"};
inline constexpr std::array<std::string_view, 3> HomingUpgraded{"e4cb9e76-26d9-4bb5-840d-075b59f675c7",
                                                                "5481f76c-4568-4468-bad4-94ed489899da",
                                                                "9dbcc166-85bf-46a1-bb08-3243403c585a"};
inline constexpr std::array<std::string_view, 3> GuidedUpgraded{"38c4c6c0-0799-4719-a576-6d92487bd694",
                                                                "e171ba14-bafc-4162-94f6-b30002bc491a",
                                                                "510cb4ad-09b7-42ef-a7dc-a0b3f22ef222"};
inline constexpr std::string_view LoginBonusClaimed = "d3079cb9-4b5f-4913-acfe-5e4f02ea4c3a";
inline constexpr std::string_view RouletteSpun = "7cd364cc-3f7a-431e-a7bc-ebc11aed0534";
inline constexpr std::string_view DamageDealt = "a8f11ee5-1b83-4cf7-862b-217b37364d3c";
inline constexpr std::string_view ShipSunk = "a55403ab-c7e0-4acd-b930-38f63e12c2cf";
inline constexpr std::string_view TorpedoFired = "191b58eb-3f63-4a94-b1db-356ded26510b";

// Stored value (0 when absent) + amount, flushed, then UserData::OnMissionDataChange(key).
void Bump(std::string_view key, int amount = 1);
// Adds the full amount to each key and does not split it: an amount of 5 on three keys adds 5
// three times, with three flushes and three notifications.
template <std::size_t N>
void Bump(const std::array<std::string_view, N>& keys, int amount = 1)
{
    // Each element is a string_view, so this call picks the overload above and does not recurse.
    for (auto key : keys)
        Bump(key, amount);
}
}
