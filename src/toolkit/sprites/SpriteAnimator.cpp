/*
 * Steps through a clip's frames over time, shows each on the object's Sprite and raises an event
 * for frames that carry one. All the ways to play lead to Start(), which seeks and then announces
 * the frame; SetFrame() only seeks. The position is a step within one cycle plus a share of a
 * frame, and CurrentFrame() alone turns the step into a frame number.
 */
#include "toolkit/sprites/SpriteAnimator.h"

#include "engine/scene/Fields.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteAnimation.h"

namespace
{
int StepsPerCycle(const SpriteClip& clip)
{
    // Running back repeats neither end: 4 frames make 6 steps, shown as 0 1 2 3 2 1. A single
    // frame would make 0, which is raised to 1 because the step is taken modulo this.
    return std::max(1, clip.wrap == WrapMode::PingPong ? 2 * clip.FrameCount() - 2 : clip.FrameCount());
}
} // namespace

REGISTER_CLASS(SpriteAnimator);

void SpriteAnimator::Describe(Fields<SpriteAnimator>& fields)
{
    fields.Required("library", &SpriteAnimator::m_Library);
    fields.Optional("clip", &SpriteAnimator::m_DefaultClip);
    fields.Optional("playAutomatically", &SpriteAnimator::m_PlayAutomatically);
}

void SpriteAnimator::WhenFirstRun()
{
    if (m_PlayAutomatically && !m_Clip)
        Play();
}

const SpriteClip* SpriteAnimator::FindClip(std::string_view name) const
{
    // An unknown name gives -1, for which Clip() returns null. Clips without frames are refused as
    // well, since Seek() divides by the frame count.
    const SpriteClip* clip = m_Library ? m_Library->Clip(name.empty() ? 0 : m_Library->ClipIndex(name)) : nullptr;
    if (clip && clip->FrameCount() > 0)
        return clip;
    Log::Error("{} has no clip \"{}\"", GetSceneObject().Path(), name);
    return nullptr;
}

const SpriteClip* SpriteAnimator::CurrentOrDefaultClip() const
{
    return m_Clip ? m_Clip : FindClip(m_DefaultClip);
}

bool SpriteAnimator::IsPlaying(std::string_view clipName) const
{
    // Only Start() sets the flag, and it sets the clip first, so a playing animator has a clip.
    return m_Playing && m_Clip->name == clipName;
}

void SpriteAnimator::Play()
{
    // After Stop() this starts again from frame 0 and does not resume.
    if (!m_Playing)
        PlayFromFrame(0);
}

void SpriteAnimator::Play(std::string_view clipName)
{
    if (!IsPlaying(clipName))
        Start(FindClip(clipName), 0);
}

void SpriteAnimator::PlayFromFrame(int frame)
{
    Start(CurrentOrDefaultClip(), frame);
}

void SpriteAnimator::Start(const SpriteClip* clip, int frame)
{
    if (!clip)
        return;
    m_Clip = clip;
    m_Playing = true;
    Seek(frame);
    // Announced last, because a handler may itself start or stop a clip.
    AnnounceFrame();
}

void SpriteAnimator::SetFrame(int frame)
{
    m_Clip = CurrentOrDefaultClip();
    if (m_Clip)
        Seek(frame);
}

void SpriteAnimator::Seek(int frame)
{
    // Frame 7 of a 5-frame clip becomes 2, and a negative number becomes 0.
    m_Step = std::max(frame, 0) % m_Clip->FrameCount();
    m_Phase = 0;
    ShowFrame();
}

int SpriteAnimator::CurrentFrame() const
{
    // Steps beyond the last frame are on the way back: with 4 frames and 6 steps, step 4 shows
    // frame 2 and step 5 frame 1.
    return !m_Clip || m_Step < m_Clip->FrameCount() ? m_Step : StepsPerCycle(*m_Clip) - m_Step;
}

void SpriteAnimator::EachFrame()
{
    if (!m_Playing)
        return;
    // Frame by frame, so that a slow frame skips no event. A handler may stop or change the clip.
    for (m_Phase += Time::DeltaTime() * m_Clip->fps; m_Playing && m_Phase >= 1;)
    {
        // At 12 frames a second, a delay of 0.25 seconds takes three steps here. A handler that
        // starts another clip sets the phase to zero through Seek(), which ends the loop.
        m_Phase -= 1;
        // Checked when the last frame's time is up, so that frame gets its full share and stays on
        // show.
        if (m_Clip->wrap == WrapMode::Once && m_Step + 1 == m_Clip->FrameCount())
            return Stop();
        m_Step = (m_Step + 1) % StepsPerCycle(*m_Clip);
        ShowFrame();
        AnnounceFrame();
    }
}

void SpriteAnimator::ShowFrame()
{
    if (!m_Sprite)
        m_Sprite = GetComponent<Sprite>();
    if (m_Sprite)
        m_Sprite->SetSprite(m_Clip->collection, m_Clip->spriteIds[CurrentFrame()]);
}

void SpriteAnimator::AnnounceFrame()
{
    if (const int frame = CurrentFrame(); m_Clip->EventAt(frame))
        AnimationEventTriggered(this, *m_Clip, frame);
}
