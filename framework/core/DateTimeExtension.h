// The same day at another time: a date-time keeps its year, month, day and kind (local, universal
// or unspecified) and takes the given time of day.
#pragma once

#include "engine/base/DateTime.h"

namespace Marrowkit::DateTimeExtension
{
// Values outside a time of day throw std::out_of_range, as the date-time itself does.
Engine::DateTime ChangeTime(const Engine::DateTime& dateTime, int hours, int minutes, int seconds = 0,
                            int milliseconds = 0);
}
