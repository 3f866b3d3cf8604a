/*
 * Scales the interface in two steps. A ScaleObject first takes the scale that the run options hold
 * for its type, and may then be enlarged once more by a factor that the level's UIScaler derives
 * from the screen's diagonal. ApplyScaling() hands that factor to the objects that exist at the
 * time, while the listed windows fetch it themselves when they start. Two flags in each object
 * keep either step from happening twice.
 */
#include "game/content/device/UIScaler.h"

#include "base/Maths.h"
#include "base/Statics.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/content/device/RunOptions.h"

#include <algorithm>

namespace
{
constexpr float kTargetDiagonalInches = 4.9f;
// The cap is reached at 4.9 * 1.075, about 5.27 inches; larger screens enlarge no further.
constexpr float kLargestScaleUp = 1.075f;

// Compared with the whole name of the scene object, so a renamed window drops out of the list
// unnoticed.
constexpr std::string_view kWindowsToScaleUp[] = {"UIActionWindow",
                                                  "UIContractsWindow",
                                                  "UICrateOpenWindow",
                                                  "UIItemActionWindow",
                                                  "UIRapidCollectionTransportWindow",
                                                  "UIRapidContractWindow",
                                                  "UIRapidMultiContractWindow",
                                                  "UIRapidWindow",
                                                  "UIRepairWindow",
                                                  "UIRepairWindowEX",
                                                  "UISettingsWindow",
                                                  "UIShopWindow",
                                                  "UISpeedUpBuilding",
                                                  "UITransportWindow",
                                                  "UIUpgradeRouteWindow"};
} // namespace

void ScaleObject::Describe(Fields<ScaleObject>& fields)
{
    fields.Optional("m_ScaleType", &ScaleObject::m_ScaleType);
    fields.Optional("m_CustomScale", &ScaleObject::m_CustomScale);
}
REGISTER_CLASS(ScaleObject);

float ScaleObject::GetScaleFactor() const
{
    using enum ScaleFactor::ScaleType;
    const RunOptionsContainer& options = RunOptions::Container();
    switch (m_ScaleType)
    {
    case ShieldFactor: return options.ShieldScale.GetValue();
    case WindowFactor: return options.WindowScale.GetValue();
    case HUDFactor: return options.HUDScale.GetValue();
    case HUDBottomCenterFactor: return options.HUDBottomCenterScale.GetValue();
    // The object's own scale counts only where the run options turn custom window scales on;
    // elsewhere it is 1, unlike Custom, which applies everywhere.
    case CustomDeviceFactor: return options.UseCustomWindowScale.GetValue() ? m_CustomScale : 1;
    case Custom: return m_CustomScale;
    case None: break;
    }
    return ScaleFactor::DEFAULT_SCALE_FACTOR;
}

void ScaleObject::SetScale(float scale)
{
    // Replaces the whole local scale and keeps depth at 1.
    GetSceneObject().SetLocalScale({scale, scale, 1});
}

void ScaleObject::ScaleUp(float factor)
{
    // The exchange sets the flag and returns its old value, so only the first call multiplies. A
    // second one would compound: 1.2 * 1.075 is 1.29, and once more would be about 1.39.
    if (!std::exchange(m_IsScaledUp, true))
        GetSceneObject().SetLocalScale(GetSceneObject().LocalScale() * factor);
}

void ScaleObject::ApplyStartScale()
{
    if (std::exchange(m_HasStartScale, true))
        return;
    // Has to come before ScaleUp(), which multiplies the scale it finds, whereas SetScale() would
    // wipe out an enlargement made earlier.
    SetScale(GetScaleFactor());
    if (std::ranges::count(kWindowsToScaleUp, GetSceneObject().Name()) > 0)
        ScaleUp(UIScaler::ScaleUpFactor());
}

REGISTER_CLASS(UIScaler);

Ref<UIScaler> UIScaler::Instance()
{
    return Static<Ref<UIScaler>>();
}

float UIScaler::ScaleUpFactor()
{
    return Instance() ? Instance()->m_ScaleUpFactor : 1;
}

void UIScaler::WhenCreated()
{
    // The newest scaler to be created takes the place of the one before.
    Static<Ref<UIScaler>>() = this;
}

void UIScaler::ApplyScaling()
{
    const float inches = glm::length(Screen::Size()) / Application::Device().dotsPerInch;
    // A 5 inch diagonal gives 5 / 4.9, about 1.02; 6 inches would give 1.22 and is cut to 1.075.
    m_ScaleUpFactor = Clamp(inches / kTargetDiagonalInches, 0, kLargestScaleUp);
    Log::Info("[UIScaler] scaling up ui. Current Screen height: {0}; Target Screen height: {1}; ScaleUpfactor: {2}",
              inches, kTargetDiagonalInches, m_ScaleUpFactor);
    // A factor of 1 or less leaves the existing objects as they are.
    if (m_ScaleUpFactor > 1)
        for (const Ref<ScaleObject>& object : Scenes::FindAll<ScaleObject>())
            object->ScaleUp(m_ScaleUpFactor);
}
