/*
 * Shows a state as a shield over an anchor, and finds room for an arrow that points at it.
 * SetState and ForceHide lead to UpdateState, which switches the shield on or off and picks its
 * background, icon and extra parts from the state. Its size is a product of zoom, device and
 * pop-up factors, worked out again after each late frame. The static queries give the HUD, the
 * view's edges, clouds, signs and names as rectangles of the world, and FreeSideForArrow tests
 * arrow outlines against these and the other shields.
 */
#include "game/presentation/map/objects/MapShield.h"
#include "game/gui/GUIManager.h"

#include "base/Format.h"
#include "base/Random.h"
#include "engine/effects/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/content/device/RunOptions.h"
#include "game/content/device/UIScaler.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/ArrowBesideControl.h"
#include "game/hud/FreeSpot.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityBorder.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/pictures/ImageManager.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/tweens/Tween.h"
#include "toolkit/widgets/CameraViews.h"

#include <algorithm>
#include <iterator>

REGISTER_CLASS(MapShield);

namespace
{
constexpr std::string_view ANIMATION_NAME = "ShieldRays";
constexpr float POPUP_ANIIMATION_DURATION = 0.5f;
// Below zero, so that ShowIcon hides the sprite without asking for a picture.
constexpr int kNoIcon = -1;

// States that fall to the default show a part of their own instead, as the cogwheel for Building,
// or the glow icon for NeedClick.
int IconOf(ShieldState state, int resourceTextureId)
{
    using enum ShieldState;
    switch (state)
    {
    case BuildingZone:
    case UnbuildedMine: return ImageManager::CONSTRUCT;
    case NeedRoad: return ImageManager::ROAD;
    case Destroy: return ImageManager::DESTROY;
    case Idle:
    case Full:
    case Blocked:
    case UnbuildedMapObject: return resourceTextureId;
    default: return kNoIcon;
    }
}

MapShield::ShieldType BackgroundOf(ShieldState state)
{
    using enum MapShield::ShieldType;
    return state == ShieldState::NeedClick ? None : state == ShieldState::Full ? Red : White;
}

// The id is padded to six digits and followed by the size: 42 at 64 pixels asks for "000042_64".
// The sprite is also hidden when SetSprite returns false.
void ShowIcon(Ref<Sprite> icon, int textureId, int pixels)
{
    if (icon)
        icon->SetActive(textureId >= 0 && icon->SetSprite(Format("{0:D6}_{1}", textureId, pixels)));
}

bool IsAdministrator(const BaseItem* item)
{
    return item && (item->Type() == BaseItem::ItemType::Administrator ||
                    item->m_InventoryCategory == ItemInventoryCategory::Administrator);
}
} // namespace

void MapShield::Describe(Fields<MapShield>& fields)
{
    fields.Optional("m_BackgroundNormal", &MapShield::m_BackgroundNormal);
    fields.Optional("m_Icon", &MapShield::m_Icon);
    fields.Optional("m_CogWheel", &MapShield::m_CogWheel);
    fields.Optional("m_IdleIcon", &MapShield::m_IdleIcon);
    fields.Optional("m_AdminIcon", &MapShield::m_AdminIcon);
    fields.Optional("m_CrossLine", &MapShield::m_CrossLine);
    fields.Optional("m_GlowIconContainer", &MapShield::m_GlowIconContainer);
    fields.Optional("m_GlowIcon", &MapShield::m_GlowIcon);
    fields.Message("OnClick", &MapShield::OnClick);
}

Ref<MapShield> MapShield::Create(SceneObject& anchor)
{
    // Not under the anchor at first: that may be switched off, and the shield has to register.
    const auto shield = MapLook::Create<MapShield>("Prefabs/MapShield", nullptr);
    if (shield)
    {
        // The state starts as Hiden, so UpdateState switches the new shield off until its owner
        // sets another.
        shield->MoveTo(anchor);
        shield->UpdateState();
    }
    return shield;
}

void MapShield::WhenCreated()
{
    m_baseScaleFactor = RunOptions::Container().ShieldScale.GetValue();
    m_HoverSprites = {m_BackgroundNormal, m_Icon, m_IdleIcon, m_AdminIcon, m_CrossLine, m_GlowIcon};
    // So that neighbouring shields do not turn in step.
    const auto animation = GetComponent<Animation>();
    if (AnimationState* rays = animation ? animation->State(ANIMATION_NAME) : nullptr)
    {
        // The rays start somewhere in the first 80 percent of their turn and run at 90 to 110
        // percent of their speed.
        rays->normalizedTime = Random::Range(0.0f, 0.8f);
        rays->speed = Random::Range(0.9f, 1.1f);
    }
    if (m_GlowIconContainer)
        m_GlowIconContainer->OnButtonClick.Add(this, &MapShield::OnClick);
    GUIManager::Instance()->RegisterMapShield(this);
}

void MapShield::MoveTo(SceneObject& anchor)
{
    // A shield already under this anchor keeps its place. Otherwise it takes the anchor's origin
    // and its layer, by which cameras and the searches below tell shields apart.
    if (GetSceneObject().Parent() == &anchor)
        return;
    GetSceneObject().SetParentKeepingLocal(anchor);
    GetSceneObject().SetLocalPosition(Vec3(0));
    GetSceneObject().SetLayerRecursively(anchor.Layer());
}

void MapShield::SetState(ShieldState state)
{
    // The shield pops up when it leaves Hiden or Destroy, or enters Destroy: Hiden to Idle does,
    // Idle to NeedClick does not, and setting the same state again does not restart it. PopUp
    // comes before UpdateState, so that the first size drawn is already zero and not the full one.
    const ShieldState before = std::exchange(m_state, state);
    if (state != before &&
        (before == ShieldState::Hiden || before == ShieldState::Destroy || state == ShieldState::Destroy))
        PopUp();
    UpdateState();
}

void MapShield::SetResourceTextureId(int textureId)
{
    // An id that belongs to a crate is replaced by a picture for its contents: administrators if
    // all items are such, else a chest. Nothing is redrawn until the next UpdateState.
    const auto* crate = FindItem<CrateItem>(textureId);
    if (crate)
        m_ResourceTextureId = crate->AllItemsMatchPredicate(IsAdministrator) ? ImageManager::ADMINISTRATORS_IMAGE
                                                                             : ImageManager::CHEST_IMAGE;
    else
        m_ResourceTextureId = textureId;
}

void MapShield::ForceHide(bool hide)
{
    // The state is kept, so lifting the force brings back what the state asks for by then.
    m_ForceHide = hide;
    UpdateState();
}

void MapShield::UpdateState()
{
    using enum ShieldState;
    const bool isShown = !m_ForceHide && StateShows();
    SetActive(isShown);
    // The parts may grow stale while hidden; each way back to being shown through SetState or
    // ForceHide passes here again and sets them all.
    if (!isShown)
        return;

    const ShieldType background = BackgroundOf(m_state);
    ShowPart(m_BackgroundNormal, background != ShieldType::None);
    // Full on a gold shield gives "shield_red_gold". A change of IsGold shows at the next redraw.
    if (m_BackgroundNormal && background != ShieldType::None)
        m_BackgroundNormal->SetSprite(std::string(background == ShieldType::Red ? "shield_red" : "shield_white") +
                                      (IsGold ? "_gold" : ""));
    ShowIcon(m_Icon, IconOf(m_state, m_ResourceTextureId), 64);
    ShowPart(m_CogWheel, m_state == Building);
    ShowPart(m_IdleIcon, m_state == Idle);
    ShowPart(m_AdminIcon, m_state == Administrator);
    ShowPart(m_CrossLine, m_state == Blocked);
    ShowGlow(m_state == NeedClick);
    UpdateScale();
}

void MapShield::ShowGlow(bool show)
{
    ShowPart(m_GlowIconContainer, show);
    // The glow has its own, larger icon of 128 pixels, since IconOf gives the plain one nothing in
    // NeedClick.
    ShowIcon(m_GlowIcon, show ? m_ResourceTextureId : kNoIcon, 128);
    const auto animation = GetComponent<Animation>();
    if (animation && show)
        animation->Play(ANIMATION_NAME);
    else if (animation)
        animation->Stop();
}

std::vector<Rect> MapShield::HiddenAround(const SceneObject& object, const SceneObject* drawn)
{
    const Ref<Camera> camera = CameraViews().NearestTo(object);
    if (!camera)
        return {};
    // The HUD and the view's edges stay on the screen while the view glides: what they will hide is what lies there
    // once it has come to rest.
    const Ref<MapCameraController> map = MapCameraController::Current();
    const bool isMap = map && map->CameraComponent() == camera;
    const auto inWorld = [&](Vec2 point) {
        const Vec2 there(camera->ScreenToWorld(point));
        return isMap ? map->WhereAtRest(there) : there;
    };
    std::vector<Rect> hidden = FreeSpot::HudPiecesIn(inWorld);
    // Beyond each edge of the view, as far again as the view is wide and high.
    const Vec2 a = inWorld(camera->PixelRect().Min()), b = inWorld(camera->PixelRect().Max());
    // The corners are sorted first, so the rectangle holds whichever way the axes of screen and
    // world run.
    const Rect view = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    const float far = std::max(view.width, view.height);
    // For a view from 0 to 200 across and 0 to 100 in height, far is 200. The strip on the left
    // then spans x from -200 to 0 and y from -200 to 300, so the side strips cover the corners and
    // the other two need only the view's width.
    hidden.push_back({view.x - far, view.y - far, far, view.height + 2 * far});
    hidden.push_back({view.XMax(), view.y - far, far, view.height + 2 * far});
    hidden.push_back({view.x, view.y - far, view.width, far});
    hidden.push_back({view.x, view.YMax(), view.width, far});
    if (drawn)
        std::ranges::copy(CityBorder::CloudsOver(*drawn), std::back_inserter(hidden));
    return hidden;
}

std::vector<Rect> MapShield::SignsAndNamesAround(const SceneObject& object, const SceneObject* except)
{
    const Ref<Camera> camera = CameraViews().NearestTo(object);
    if (!camera)
        return {};
    std::vector<Rect> found;
    for (const Rect& area : SignsAndNamesOnScreen(except))
    {
        // No correction for a gliding view as in HiddenAround: signs stand in the world, so they
        // are where the view shows them now.
        const Vec2 a(camera->ScreenToWorld(area.Min())), b(camera->ScreenToWorld(area.Max()));
        found.push_back(Rect::FromCorners(glm::min(a, b), glm::max(a, b)));
    }
    return found;
}

Ref<MapShield> MapShield::ShownAt(const SceneObject& object)
{
    for (const Ref<MapShield>& pin : object.GetComponentsInChildren<MapShield>())
        if (pin->GetSceneObject().IsActiveInHierarchy())
            return pin;
    const Vec2 place = object.Position();
    // The distance is measured between origins and must be under half the width of the face at its
    // scale: 56 at a scale of 0.5 gives 28 units. The layer keeps out shields that belong to
    // another view.
    for (const Ref<MapShield>& pin : Scenes::FindAll<MapShield>())
        if (const SceneObject& shown = pin->GetSceneObject();
            shown.IsActiveInHierarchy() && shown.Layer() == object.Layer() &&
            glm::distance(Vec2(shown.Position()), place) < FACE_HALF_WIDTH * shown.LocalScale().x)
            return pin;
    return nullptr;
}

MapShield::ArrowSide MapShield::FreeSideForArrow(float length, float halfWidth, std::optional<float> keep,
                                                 const SceneObject* arrow) const
{
    const SceneObject& own = GetSceneObject();
    const Affine& placement = own.WorldTransform();
    constexpr float kOnTheEdge = 2, half = FACE_HALF_WIDTH, middle = FACE_MIDDLE, top = FACE_TOP - kOnTheEdge;
    // From below it points up at the face's foot, where the names of quarters stand: only where it covers none.
    constexpr float kFromBelow = 180;
    // In order of preference: right, left, top, below. Each tip lies in the shield's units, the
    // top one at 132 - 2 = 130 and the lower one at 2, just inside the face.
    std::array<ArrowSide, 4> sides{
        {{{half, middle, 0}, -90}, {{-half, middle, 0}, 90}, {{0, top, 0}, 0}, {{0, kOnTheEdge, 0}, kFromBelow}}};
    // Moves the kept side to the front and leaves the others in order, so an arrow does not jump
    // while its side stays free: keeping 90 gives left, right, top, below. The turn must match
    // exactly.
    if (keep)
        std::ranges::stable_partition(sides, [&](const ArrowSide& side) { return side.rotation == *keep; });
    // The faces of the other shown shields on this layer, from foot to top, as upright rectangles
    // of the world.
    std::vector<Rect> pins;
    for (const Ref<MapShield>& pin : Scenes::FindAll<MapShield>())
        if (const SceneObject& other = pin->GetSceneObject();
            pin != this && other.IsActiveInHierarchy() && other.Layer() == own.Layer())
        {
            const Vec2 a = other.WorldTransform().Point({-half, 0, 0}),
                       b = other.WorldTransform().Point({half, FACE_TOP, 0});
            pins.push_back(Rect::FromCorners(glm::min(a, b), glm::max(a, b)));
        }
    // What the HUD or the clouds draw over the view, or the view's edge, would hide the arrow altogether.
    const std::vector<Rect> hud = HiddenAround(own, arrow), signs = SignsAndNamesAround(own, &own);
    const auto freeOf = [&](const std::array<Vec2, 4>& taken, const std::vector<Rect>& areas) {
        return std::ranges::none_of(areas, [&](const Rect& area) { return CoverOf(taken, area) > 0; });
    };
    // Clear of everything if it can be, whole or shorter, else at least of the HUD and the other pins, of the HUD,
    // of the other pins.
    for (const auto& [ofHud, ofPins, ofAll] : {std::tuple(true, true, true),
                                               {true, true, false},
                                               {true, false, false},
                                               {false, true, true},
                                               {false, true, false}})
        for (const float scale : kArrowScales)
            if (const std::optional<ArrowSide> side = FreeSpot::FirstFree(sides, [&](const ArrowSide& each) {
                    // Pointing from below is allowed only in the rows that also keep clear of
                    // signs and names.
                    if (each.rotation == kFromBelow && !ofAll)
                        return false;
                    // The outline is made in the shield's units and then moved into the world,
                    // where the areas to avoid are given.
                    std::array<Vec2, 4> taken = ArrowOutline(each.tip, each.rotation, Vec2(length, halfWidth) * scale);
                    for (Vec2& corner : taken)
                        corner = Vec2(placement.Point({corner, 0}));
                    return (!ofHud || freeOf(taken, hud)) && (!ofPins || freeOf(taken, pins)) &&
                           (!ofAll || freeOf(taken, signs));
                }))
                return {side->tip, side->rotation, scale};
    // Nothing was free, so the first side other than below is taken at full scale. There is always
    // one, even when below was the side to keep and stands in front.
    return *std::ranges::find_if(sides, [&](const ArrowSide& side) { return side.rotation != kFromBelow; });
}

void MapShield::PopUp()
{
    // Ends a pop-up still under way, or two tweens would write the same factor.
    Tweens::Kill(this);
    m_ScaleFactor = 0;
    // The tween changes only the factor; UpdateScale carries it to the object after each late
    // frame.
    Tweens::Field(this, m_ScaleFactor, 1, POPUP_ANIIMATION_DURATION).SetEase(Ease::OutBounce);
}

void MapShield::UpdateScale()
{
    SceneObject& object = GetSceneObject();
    // The zoom factor makes up for the camera, so the shield keeps its size on the screen. With a
    // zoom of 2, a device factor of 1.5, a pop-up halfway at 0.5 and a UI factor of 1 the scale is
    // 1.5.
    const float scale = MapLook::WorldZoom() * m_baseScaleFactor * m_ScaleFactor * UIScaler::ScaleUpFactor();
    // An unchanged scale also skips the placing, so whoever moves the anchor has to call
    // SitOnAnchor.
    if (scale == object.LocalScale().x)
        return;
    object.SetLocalScaleXY(Vec2(scale));
    SitOnAnchor();
}

void MapShield::SitOnAnchor()
{
    // It sits on its anchor, give or take what puts it on whole pixels.
    SceneObject& object = GetSceneObject();
    if (const auto anchor = object.Parent())
    {
        // Starts from the anchor and not from the shield's own place, so corrections do not add up
        // over many calls. An anchor at 10.3 that snaps to 10 gives -0.3. Only x and y are set;
        // the depth stays.
        const Vec3 unsnapped = anchor->Position();
        m_pixelPerfectCorrection = MapLook::SnapToPixel(unsnapped) - unsnapped;
        object.SetXY(unsnapped + m_pixelPerfectCorrection);
    }
}

void MapShield::OnHover(bool hover)
{
    MapLook::Tint(m_HoverSprites, hover);
}
