#pragma once

#include "engine/assets/Asset.h"

#include <memory>

/// A sound as its Ogg Vorbis or WAV file. Its length is known without a sound device.
class AudioClip final : public Asset
{
public:
    /// Throws when the bytes are neither.
    explicit AudioClip(std::string file);

    /// Its bytes: a clip that can read them again from its package holds none of them, as most clips are not
    /// playing at any moment, and those played have their samples decoded.
    [[nodiscard]] std::string File() const;
    void SetRereader(Rereader read) override;
    /// Seconds.
    [[nodiscard]] float Length() const { return m_Length; }

    /// The device's decoded samples, kept here so that they go when the clip does.
    std::shared_ptr<void> decoded;

private:
    std::string m_File;
    Rereader m_Reread;
    float m_Length;
};
