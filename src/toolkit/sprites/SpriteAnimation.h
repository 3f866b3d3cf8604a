#pragma once

#include "engine/assets/Asset.h"
#include "engine/effects/WrapMode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SpriteCollection;
template <class T>
class Fields;

/// Pictures of one collection, shown in turn.
struct SpriteClip
{
    /// A number that the animator announces when it reaches a frame.
    struct FrameEvent
    {
        static void Describe(Fields<FrameEvent>& fields);

        int frame = 0;
        int value = 0;
    };

    static void Describe(Fields<SpriteClip>& fields);

    [[nodiscard]] int FrameCount() const { return static_cast<int>(spriteIds.size()); }
    [[nodiscard]] std::optional<int> EventAt(int frame) const;

    std::string name;
    Ptr<SpriteCollection> collection;
    float fps = 12;
    WrapMode wrap = WrapMode::Loop;
    /// The sprites' names, and the ids that they have in the collection.
    std::vector<std::string> frames;
    std::vector<int> spriteIds;
    std::vector<FrameEvent> events;
};

/// A library of sprite clips.
class SpriteAnimation final : public Asset
{
public:
    static void Describe(Fields<SpriteAnimation>& fields);

    /// Null when there is no such clip.
    [[nodiscard]] const SpriteClip* Clip(int index) const;
    /// -1 when there is no such clip.
    [[nodiscard]] int ClipIndex(std::string_view name) const;

    void WhenLoaded() override;

private:
    std::vector<SpriteClip> m_Clips;
};
