/*
 * Builds a new date-time and leaves the given one unchanged; nothing finer than a millisecond is
 * carried over.
 */
#include "framework/core/DateTimeExtension.h"

namespace Marrowkit::DateTimeExtension
{
Engine::DateTime ChangeTime(const Engine::DateTime& dateTime, int hours, int minutes, int seconds, int milliseconds)
{
    return Engine::DateTime(dateTime.Year(), dateTime.Month(), dateTime.Day(), hours, minutes, seconds, milliseconds,
                            dateTime.Kind());
}
}
