// The daily missions' catalogue: each row a goal shown by name, counted under one of the mission
// counter keys and reached at its target. Row 0 is among the five missions of every day. The rows
// are a table under assets/, read by the content.
#pragma once

#include <string>
#include <vector>

namespace Korvane
{
struct MissionData
{
    // The text shown for the mission, already in the device's language.
    std::string Name;
    // The counter key, a GUID in lowercase: the row makes progress only under a key some counter
    // bumps.
    std::string Key;
    int Target = 1;
};

struct MissionScriptableObject
{
    // At least five rows.
    std::vector<MissionData> MissionList;
};
}
