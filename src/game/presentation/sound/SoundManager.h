#pragma once

#include "game/common/IStorable.h"
#include "game/core/ComponentSingleton.h"

/// Plays effects, music and ambience. TODO(sound)
class SoundManager final : public ComponentSingleton<SoundManager>, public KeptSection
{
public:
    void PlaySound(std::string_view name) {}
};
