/*
 * Turns a heading into a numbered sprite frame and puts off drawing it. The setters only store a
 * value and mark it due; Apply, run late in the frame or on entering the view, writes what is due
 * to the sprite, passes it to the controllers below and then announces the new frame. Out of view
 * the marks remain, so the last values appear on return.
 */
#include "game/presentation/map/FrameController.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteCollection.h"

REGISTER_CLASS(FrameController);

namespace
{
constexpr int kHighestFrame = 36;
/// The digits that end a sprite's name.
constexpr std::size_t SPRITE_NAME_NUM = 2;
} // namespace

void FrameInfo::Describe(Fields<FrameInfo>& fields)
{
    fields.Required("spriteId", &FrameInfo::spriteId);
    fields.Optional("flip", &FrameInfo::flip);
    fields.Optional("steamPosition", &FrameInfo::steamPosition);
}

void FrameController::Describe(Fields<FrameController>& fields)
{
    fields.Optional("m_FrameCollection", &FrameController::m_FrameCollection);
    fields.Optional("m_Mode", &FrameController::m_Mode);
}

void FrameController::WhenCreated()
{
    m_Sprite = GetComponent<Sprite>();
    m_slaveControllerz = GetComponentsInChildren<FrameController>();
    // Takes this controller out of its own list, so that it never passes a frame to itself.
    std::erase(m_slaveControllerz, this);
}

int FrameController::GetFramesCount()
{
    if (m_FrameCollection.empty())
        CollectFramesByName();
    return CountOf(m_FrameCollection);
}

void FrameController::CollectFramesByName()
{
    const auto sprite = GetComponent<Sprite>();
    if (!sprite || sprite->SpriteName().size() < SPRITE_NAME_NUM)
        return;
    std::string_view stem = sprite->SpriteName();
    stem.remove_suffix(SPRITE_NAME_NUM);
    // The list's size is the next number to look up, so the first gap ends the search: with 00, 01
    // and 03 present, two frames are kept.
    for (int id;
         (id = sprite->Collection()->SpriteIdByName(fmt::format("{}{:02}", stem, m_FrameCollection.size()))) >= 0;)
        m_FrameCollection.push_back({.spriteId = id});
}

void FrameController::SetFrame(int value)
{
    if (value < 0 || value > kHighestFrame || value >= GetFramesCount())
        Log::Error("Trying to set frame off list limits");
    else
        m_IsFrameDue |= std::exchange(m_Frame, value) != value;
}

void FrameController::SetHeading(float degrees)
{
    // Adding 0.5 before flooring picks the nearest frame. With 36 frames, heading 0 gives 9.5, so
    // frame 9; heading -91 gives 36.4, so 36, which the remainder wraps to 0.
    if (const int count = GetFramesCount(); count > 0)
        SetFrame(FloorToInt(Repeat(degrees + 90, 360) / 360 * static_cast<float>(count) + 0.5f) % count);
}

void FrameController::SetColorAlpha(float alpha)
{
    m_IsColorDue |= std::exchange(m_ColorAlpha, alpha) != alpha;
}

void FrameController::WhenEnteredView()
{
    SetEnabled(true);
    Apply();
}

void FrameController::Apply()
{
    if (m_Sprite && std::exchange(m_IsColorDue, false))
    {
        m_Sprite->SetAlpha(m_ColorAlpha);
        for (const auto& slave : m_slaveControllerz)
            if (slave && slave->m_Sprite)
                slave->m_Sprite->SetAlpha(m_ColorAlpha);
    }
    if (m_Sprite && std::exchange(m_IsFrameDue, false))
    {
        const FrameInfo& frame = m_FrameCollection[m_Frame];
        m_Sprite->SetSprite(frame.spriteId);
        m_Sprite->SetScale({frame.flip ? -1 : 1, 1});
        // The slaves only mark the frame as due and draw it in their own Apply. One with too few
        // frames logs an error and keeps its old picture.
        for (const auto& slave : m_slaveControllerz)
            if (slave)
                slave->SetFrame(m_Frame);
        OnFrameChanged(m_Frame);
    }
}
