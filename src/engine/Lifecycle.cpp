/*
 * Carries the host's pause, resume and end to the clocks, sound, scenes and preferences.
 */
#include "engine/Lifecycle.h"

#include "base/Statics.h"
#include "engine/Frame.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"

void Lifecycle::Pause()
{
    Platform::Current().Audio().SetPaused(true);
    Scenes::NotifyPaused(true);
    Preferences::Save();
}

void Lifecycle::Resume(double secondsAway)
{
    // Before the scenes are told, so that they already see the time away as passed.
    Time::SkipRealTime(secondsAway);
    Platform::Current().Audio().SetPaused(false);
    Scenes::NotifyPaused(false);
}

void Lifecycle::Quit()
{
    Scenes::NotifyQuitting();
    Scenes::UnloadAll();
    // Saved last, to include what scenes store while quitting.
    Preferences::Save();
    Abandon();
}

void Lifecycle::Abandon()
{
    Scenes::UnloadAll();
    ResetStatics();
}
