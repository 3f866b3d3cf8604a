/*
 * Holds the clips of a library and finds them by place or by name. Once the fields are read,
 * WhenLoaded() turns the frames' sprite names into ids, and a clip's frame count is the number of
 * those ids, so until then each clip counts as empty.
 */
#include "toolkit/sprites/SpriteAnimation.h"

#include "engine/scene/Fields.h"
#include "toolkit/sprites/SpriteCollection.h"

#include <algorithm>

void SpriteClip::FrameEvent::Describe(Fields<FrameEvent>& fields)
{
    fields.Required("frame", &FrameEvent::frame);
    fields.Optional("value", &FrameEvent::value);
}

void SpriteClip::Describe(Fields<SpriteClip>& fields)
{
    fields.Required("name", &SpriteClip::name);
    fields.Required("collection", &SpriteClip::collection);
    fields.Optional("fps", &SpriteClip::fps);
    fields.Optional("wrap", &SpriteClip::wrap);
    fields.Required("frames", &SpriteClip::frames);
    fields.Optional("events", &SpriteClip::events);
}

std::optional<int> SpriteClip::EventAt(int frame) const
{
    // When a frame is listed twice, the first entry wins. An empty result means no event, which
    // differs from an event whose value is 0.
    const auto found = std::ranges::find(events, frame, &FrameEvent::frame);
    return found == events.end() ? std::nullopt : std::optional(found->value);
}

REGISTER_CLASS(SpriteAnimation);

void SpriteAnimation::Describe(Fields<SpriteAnimation>& fields)
{
    fields.Required("clips", &SpriteAnimation::m_Clips);
}

void SpriteAnimation::WhenLoaded()
{
    for (SpriteClip& clip : m_Clips)
        for (const std::string& frame : clip.frames)
        {
            // A missing sprite still takes its place in the list, so that later frames keep the
            // numbers that the events refer to. The lookup needs the collection's own WhenLoaded()
            // to have run, which fills its names.
            clip.spriteIds.push_back(clip.collection->SpriteIdByName(frame));
            if (clip.spriteIds.back() == SpriteCollection::kNoSprite)
                Log::Error("The clip \"{}\" shows \"{}\", which its collection lacks", clip.name, frame);
        }
}

const SpriteClip* SpriteAnimation::Clip(int index) const
{
    // The pointer leads into the vector, so it holds only while this asset lives and its clips
    // stay put.
    return index >= 0 && index < std::ssize(m_Clips) ? &m_Clips[index] : nullptr;
}

int SpriteAnimation::ClipIndex(std::string_view name) const
{
    const auto found = std::ranges::find(m_Clips, name, &SpriteClip::name);
    return found == m_Clips.end() ? -1 : static_cast<int>(found - m_Clips.begin());
}
