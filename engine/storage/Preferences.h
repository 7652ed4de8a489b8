// The key-value preferences store: integers, floats and strings by key, kept in
// `preferences.json` in the data folder as one flat object. Saving asks for a write; all the
// saves of one frame become one write at its end, and changes are written after a pause and at
// the end of a quit whether saved or not. A file that does not parse is set aside, never
// overwritten, and the defaults apply.
#pragma once

#include <string>

namespace Engine::Preferences
{
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Asks for a write at the end of the frame.
void Save();
// The whole store as JSON text, for the test driver.
std::string Dump();
}
