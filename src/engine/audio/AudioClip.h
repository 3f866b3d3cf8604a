#pragma once

#include "engine/assets/Asset.h"

#include <memory>

/// A sound as its Ogg Vorbis or WAV file. Its length is known without a sound device.
class AudioClip final : public Asset
{
public:
    /// Throws when the bytes are neither.
    explicit AudioClip(std::string file);

    [[nodiscard]] const std::string& File() const { return m_File; }
    /// Seconds.
    [[nodiscard]] float Length() const { return m_Length; }

    /// The device's decoded samples, kept here so that they go when the clip does.
    std::shared_ptr<void> decoded;

private:
    std::string m_File;
    float m_Length;
};
