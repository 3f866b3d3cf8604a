/*
 * Works out which cutout the display has and moves or scales interface objects to suit it.
 * NotchHandler detects the cutout when it is created and publishes itself through a static
 * reference, from which ActiveNotch serves the other code. Each NotchFixer applies the active
 * configuration on its first run and again whenever the display reports a change of orientation.
 * On the folding model a change of resolution swaps the configuration first and then raises that
 * same orientation event, so the fixers follow.
 */
#include "game/content/device/NotchHandler.h"

#include "base/Maths.h"
#include "base/Statics.h"
#include "base/Text.h"
#include "engine/platform/Application.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/services/AndroidNativeNotch.h"

REGISTER_CLASS(NotchHandler);
REGISTER_CLASS(NotchFixer);
REGISTER_CLASS(Notch_Simulator);

const NotchConfiguration NotchConfiguration::none{};
// The values follow the order of the members: this cutout takes 509 pixels along the edge and
// reaches 94 into the screen, isn't in a corner and is on iOS.
const NotchConfiguration NotchConfiguration::IphoneX{true, {2436, 1125}, 509, 94, false, true};
const NotchConfiguration NotchConfiguration::IphoneXR{true, {1792, 828}, 380, 65, false, true};
// A copy, so it has to stand below IphoneX, which is initialized first within this file.
const NotchConfiguration NotchConfiguration::IphoneXS = IphoneX;
const NotchConfiguration NotchConfiguration::IphoneXS_max{true, {2688, 1242}, 524, 87, false, true};
const NotchConfiguration NotchConfiguration::WaterDrop_2436x1125{true, {2436, 1125}, 151, 87};
const NotchConfiguration NotchConfiguration::Notch_2576x1440_tall{true, {2576, 1440}, 384, 192};
const NotchConfiguration NotchConfiguration::Notch_tall_narrow{true, {2960, 1440}, 200, 150};
const NotchConfiguration NotchConfiguration::Notch_corner{true, {2960, 1440}, 150, 180, true};
const NotchConfiguration NotchConfiguration::Notch_S10{true, {3040, 1440}, 250, 150, true};
const NotchConfiguration NotchConfiguration::Notch_S10plus{true, {3040, 1440}, 261, 145, true};
const NotchConfiguration NotchConfiguration::Notch_GalaxyFold_unfolded{true, {2152, 1536}, 522, 109, true};

namespace
{
constexpr float kInterfaceHeight = 1536;
constexpr float kLargestPanelShift = 150;
constexpr const char* kFoldingModel = "SM-F900";
constexpr int kFoldedWidth = 1680;

bool IsModel(std::string_view model)
{
    return Text::Contains(Application::Device().deviceModel, model);
}

// Goes from the most specific source to the least: known models by name, then the native query,
// and last the difference between screen and safe area.
NotchConfiguration Detect()
{
    using namespace AndroidNativeNotch;
    if (IsModel("SM-G975"))
    {
        Log::Info("[NOTCH HANDLER]: notch is present. Galaxy s10plus detected");
        return NotchConfiguration::Notch_S10plus;
    }
    if (IsModel(kFoldingModel))
    {
        Log::Info("[NOTCH HANDLER]: notch is present. Galaxy Fold detected");
        return NotchConfiguration::Notch_GalaxyFold_unfolded;
    }
    if (HasNotch())
    {
        Log::Info("[NOTCH HANDLER]: notch is present");
        const int height = GetNotchHeight(), width = GetNotchWidth();
        return {true, {GetPixelWidth(), GetPixelHeight()}, height, width, IsNotchCorner()};
    }

    const glm::ivec2 screen = Screen::Size();
    const glm::ivec2 covered = screen - glm::ivec2(Display::Current().SafeArea().Size());
    // Where the native query is supported, its answer that there is no notch is final and the safe
    // area isn't consulted.
    if (IsNativeSolutionSupported() || covered == glm::ivec2(0))
    {
        Log::Info("[NOTCH HANDLER]: notch is not present");
        return NotchConfiguration::none;
    }
    Log::Info("[NOTCH HANDLER]: notch is present, but native solution is not supported");
    // The horizontal loss is halved because SafeArea takes the width off both sides: 160 covered
    // pixels give a width of 80.
    return {true, screen, covered.y, covered.x / 2};
}

/// The derived values are worked out when they are read; this tells a developer what they come to.
void LogConfiguration(const NotchConfiguration& notch)
{
    if (notch.hasNotch)
    {
        const Vec2 coords = notch.GetRegularQuestCoords();
        Log::Info("[NOTCH HANDLER]: regCoords:({0}, {1}); regClipHeight:{2}", coords.x, coords.y, notch.notchHeight);
    }
    const Rect safeArea = notch.SafeArea();
    Log::Info("[NOTCH HANDLER]: notch height:{0}", notch.notchHeight);
    Log::Info("[NOTCH HANDLER]: notch width:{0}", notch.notchWidth);
    Log::Info("[NOTCH HANDLER]: resolution:{0}x{1}", notch.resolution.x, notch.resolution.y);
    Log::Info("[NOTCH HANDLER]: safe area:({0}, {1}, {2}, {3})", safeArea.x, safeArea.y, safeArea.width,
              safeArea.height);
    Log::Info("[NOTCH HANDLER]: corner scale:{0}", notch.GetBottomCornerScale());
}
} // namespace

Rect NotchConfiguration::SafeArea() const
{
    // Both sides are inset, whichever one has the cutout. IphoneX gives x from 94 to 2342 at full
    // height.
    return Rect::FromCorners({notchWidth, 0}, {resolution.x - notchWidth, resolution.y});
}

float NotchConfiguration::GetBottomCornerScale() const
{
    // Half of the height the cutout leaves free, measured against 340 and kept within 0.85 and 1.
    // IphoneX gives 308 / 340, about 0.91; IphoneXR gives 224 / 340 and is raised to 0.85.
    return hasNotch ? Clamp(static_cast<float>(resolution.y - notchHeight) * 0.5f / 340, 0.85f, 1) : 1;
}

Vec2 NotchConfiguration::GetRegularQuestCoords() const
{
    // The y value is the far end of a cutout centred on the edge, in whole pixels: (1125 + 509) /
    // 2 = 817 for IphoneX.
    return {notchWidth, (resolution.y + notchHeight) / 2};
}

bool NotchConfiguration::SplitRegularQuests() const
{
    // True below a tenth of the screen's height. The unfolded Galaxy Fold passes with 1090 < 1536,
    // IphoneX doesn't with 5090 against 1125.
    return hasNotch && notchHeight * 10 < resolution.y;
}

float NotchConfiguration::GetRegularQuestClippingHeight() const
{
    // Takes 80% of the cutout and converts pixels to an interface 1536 units high, about 556 for
    // IphoneX. The check avoids a division by zero for the configuration without a cutout, whose
    // resolution is 0.
    return resolution.y > 0
               ? static_cast<float>(notchHeight) * 0.8f * kInterfaceHeight / static_cast<float>(resolution.y)
               : 0;
}

float NotchConfiguration::GetHomeBarOffsetForIOS()
{
    return Display::Current().SafeArea().y;
}

const NotchConfiguration& NotchHandler::ActiveNotch()
{
    const auto handler = Static<Ref<NotchHandler>>();
    // The reference may point into the handler and its value changes when the device is folded, so
    // read it anew instead of keeping it.
    return handler ? handler->activeNotch : NotchConfiguration::none;
}

bool NotchHandler::IsNotchOnLeftSide()
{
    return Display::Current().IsLandscapeLeft();
}

void NotchHandler::WhenCreated()
{
    Static<Ref<NotchHandler>>() = this;
    Log::Info("[NOTCH HANDLER]: android");
    activeNotch = Detect();
    LogConfiguration(activeNotch);
    if (IsModel(kFoldingModel))
        Display::Current().ResolutionChanged.Add(this, &NotchHandler::OnResolutionChanged);
}

void NotchHandler::OnResolutionChanged()
{
    // Only the folded width means no cutout; every other width counts as unfolded.
    activeNotch =
        Screen::Width() == kFoldedWidth ? NotchConfiguration::none : NotchConfiguration::Notch_GalaxyFold_unfolded;
    LogConfiguration(activeNotch);
    // Raised after activeNotch is set, because NotchFixer::Apply reads it in response.
    Display::Current().OrientationChanged();
}

void NotchFixer::Describe(Fields<NotchFixer>& fields)
{
    fields.Optional("fixType", &NotchFixer::fixType);
}

void NotchFixer::WhenFirstRun()
{
    Display::Current().OrientationChanged.Add(this, &NotchFixer::Apply);
    // The event reports only later changes, so the present state is applied by hand.
    Apply();
}

void NotchFixer::Apply()
{
    // By differences, so that what an anchor or a slide has done to the object meanwhile stays done.
    const NotchConfiguration& notch = NotchHandler::ActiveNotch();
    const float shift = Shift(notch);
    const float scale = fixType == FixType::changeScale_corner ? notch.GetBottomCornerScale() : 1;
    SceneObject& object = GetSceneObject();
    // With 94 applied and 0 wanted, the object moves by -94. The exchange yields the old shift and
    // stores the new one.
    if (shift != m_AppliedShift)
        object.SetXY(Vec2(object.Position()) + Vec2(shift - std::exchange(m_AppliedShift, shift), 0));
    // Multiplies by the ratio of new to old scale. The divisor can't be 0, since a scale is 1 or
    // at least 0.85.
    object.SetLocalScale(object.LocalScale() * (scale / std::exchange(m_AppliedScale, scale)));
    if (fixType != FixType::OffsetUpForEnginesPanel)
        return;
    // The engines' panel beside it takes its lift by message, and also while it is hidden.
    const Vec3 lift{0, notch.isOnIOS ? std::max(notch.GetHomeBarOffsetForIOS(), 75.0f) : 0, 0};
    // Unlike the shift, the lift is sent as a full value each time, 0 when not on iOS.
    for (const auto& component : object.GetComponents<Component>())
        DeliverMessage(*component, "UpdateShowPos", lift);
}

float NotchFixer::Shift(const NotchConfiguration& notch) const
{
    const bool isLeft = NotchHandler::IsNotchOnLeftSide();
    // Without a cutout this is 0, so the shift is 0 too and Apply takes back whatever was applied
    // before.
    const float width = notch.GetRegularQuestCoords().x;
    float shift = 0;
    if (isLeft &&
        (fixType == FixType::OffsetToRight || (fixType == FixType::OffsetToRightIfCornerNotch && notch.isNotchCorner)))
        shift = width;
    else if ((fixType == FixType::OffsetToLeft && (!isLeft || notch.isOnIOS)) ||
             (fixType == FixType::OffsetToLeftIfCornerNotch && !isLeft && (notch.isNotchCorner || notch.isOnIOS)))
        shift = -width;

    // The side panel next to the cutout is known by its object's name and moves further inwards,
    // on top of its type's shift, by the cutout's width but at most 150.
    if (GetSceneObject().Name() == (isLeft ? "LeftPanel" : "RightPanel"))
        shift += std::min(width, kLargestPanelShift) * (isLeft ? 1.0f : -1.0f);
    return shift;
}

void Notch_Simulator::Describe(Fields<Notch_Simulator>& fields)
{
    fields.Optional("simulate", &Notch_Simulator::simulate);
    fields.Optional("is_notch_left", &Notch_Simulator::is_notch_left);
    fields.Optional("notchType", &Notch_Simulator::notchType);
    fields.Optional("overlays", &Notch_Simulator::overlays);
}

void Notch_Simulator::ShowNotchSimulation()
{
    // The cast to an unsigned type makes a negative type a huge index, so the one size check
    // covers both ends.
    if (const auto index = static_cast<std::size_t>(notchType); simulate && is_notch_left && index < overlays.size())
        Instantiate(overlays[index], GetSceneObject());
}
