/*
 * Builds and fills a strip of level segments for one location. Init destroys the old segments,
 * makes one per level plus a closing one, and ends with Refresh, which works out each fill from
 * the location's current level index and victory count. The strip stores no progress of its own,
 * so Refresh can run again whenever the location has moved on. A segment's type decides which bar
 * parts, label and stars it may show, so the type is set before the message and the progress.
 */
#include "game/windows/locations/UILocationProgress.h"

#include "base/Format.h"
#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/locations/Location.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"

void UILocationProgressItem::Describe(Fields<UILocationProgressItem>&) {}
REGISTER_CLASS(UILocationProgressItem);

void UILocationProgressItem::WhenCreated()
{
    const auto find = [this](std::string_view name) -> Ref<UISprite> {
        const Ref<SceneObject> child = GetSceneObject().FindChild(name);
        return child ? child->GetComponent<UISprite>() : nullptr;
    };
    if (const Ref<SceneObject> label = GetSceneObject().FindChild(NAME_LABEL))
        m_MessageLabel = label->GetComponent<UILabel>();
    m_BackLeftSprite = find(BACK_LEFT);
    m_BackMiddleSprite = find(BACK_MIDDLE);
    m_BackRightSprite = find(BACK_RIGHT);
    m_FrontLeftSprite = find(FRONT_LEFT);
    m_FrontMiddleSprite = find(FRONT_MIDDLE);
    m_FrontRightSprite = find(FRONT_RIGHT);
    m_StarEnabledSprite = find(STAR_ENABLED);
    m_StarDisabledSprite = find(STAR_DISABLED);
}

// Call it before SetMessage and SetProgress: both read the stored type, and a later change of type
// alone does not update the label or the stars.
void UILocationProgressItem::SetSegmentType(SegmentType type)
{
    m_SegmentType = type;
    ShowPart(m_BackLeftSprite, type == SegmentType::Left);
    ShowPart(m_FrontLeftSprite, type == SegmentType::Left);
    ShowPart(m_BackMiddleSprite, type == SegmentType::Middle);
    ShowPart(m_FrontMiddleSprite, type == SegmentType::Middle);
    ShowPart(m_BackRightSprite, type == SegmentType::Right);
    ShowPart(m_FrontRightSprite, type == SegmentType::Right);
}

void UILocationProgressItem::SetMessage(std::string_view text)
{
    if (!m_MessageLabel)
        return;
    m_MessageLabel->SetText(text);
    ShowPart(m_MessageLabel, m_SegmentType != SegmentType::Right);
}

void UILocationProgressItem::SetProgress(float progress)
{
    // All three fronts take the fill, though only the one that matches the type is shown.
    for (const Ref<UISprite>& front : {m_FrontLeftSprite, m_FrontMiddleSprite, m_FrontRightSprite})
        if (front)
            front->SetFillAmount(progress);
    const bool starred = m_SegmentType != SegmentType::Right;
    ShowPart(m_StarEnabledSprite, starred && progress >= 1);
    ShowPart(m_StarDisabledSprite, starred && progress < 1);
}

void UILocationProgress::Describe(Fields<UILocationProgress>& fields)
{
    fields.Required("m_SegmentTemplate", &UILocationProgress::m_SegmentTemplate);
}
REGISTER_CLASS(UILocationProgress);

void UILocationProgress::Init(Ref<Location> location)
{
    m_Location = location;
    // The list holds the segments made by the last Init, so they are destroyed before it is
    // cleared. A null location then leaves the strip empty.
    for (const Ref<UILocationProgressItem>& segment : m_Segments)
        if (segment)
            segment->GetSceneObject().Destroy();
    m_Segments.clear();
    if (!location)
        return;
    const std::vector<LocationLevelParameters>& levels = location->LevelParameters();
    const int count = static_cast<int>(levels.size());
    int total = 0;
    // Runs once more than there are levels: three levels give a Left, two Middles and a Right.
    // With no levels the single segment is Left, because index 0 is tested first.
    for (int index = 0; index <= count; ++index)
    {
        const Ref<UILocationProgressItem> segment = Instantiate(m_SegmentTemplate, GetSceneObject());
        segment->GetSceneObject().SetActive(true);
        segment->GetSceneObject().SetLocalPosition({static_cast<float>(index) * SEGMENT_WIDTH, 0, 0});
        using enum UILocationProgressItem::SegmentType;
        segment->SetSegmentType(index == 0 ? Left : index == count ? Right : Middle);
        // The labels show running totals: levels that take 5, 10 and 15 victories read 5, 15 and
        // 30. The closing segment adds nothing.
        if (index < count)
            total += levels[index].m_TransitionVictoryCount;
        segment->SetMessage(ToText(total));
        // Refresh returns early while the level index is negative, so an empty bar is set here
        // first.
        segment->SetProgress(0);
        m_Segments.push_back(segment);
    }
    Refresh();
}

void UILocationProgress::Refresh()
{
    if (!m_Location)
        return;
    const std::vector<LocationLevelParameters>& levels = m_Location->LevelParameters();
    const int current = m_Location->CurrentLevelParametersIndex();
    if (current < 0)
        return;
    // With three levels and current 1, segment 0 is full, segment 1 shows its share, and 2 and 3
    // are empty. At current 3 all four are full. The size test comes first, so levels[current] is
    // read only with a valid index.
    for (int index = 0; index < static_cast<int>(m_Segments.size()); ++index)
        m_Segments[index]->SetProgress(current >= static_cast<int>(levels.size()) || index < current ? 1.f
                                       : index == current ? LevelShare(levels[current].m_TransitionVictoryCount)
                                                          : 0.f);
}

// Four victories of ten give 0.4. The casts avoid integer division, and the clamp holds a surplus
// at 1.
float UILocationProgress::LevelShare(int needed) const
{
    // A level that takes no victories counts as done.
    return needed > 0 ? Clamp01(static_cast<float>(m_Location->CurrentLevelVictoryCount()) / static_cast<float>(needed))
                      : 1.f;
}
