/*
 * Builds a lattice of clouds beneath the grid's object and takes them away, or half fades them,
 * over a given area. The grid is filled on creation and shaken a little on its first run, and area
 * tests use the shaken local positions. A cleared cloud leaves the list at once and plays out its
 * own flight and fade, while a transparent one stays listed and can still be cleared later.
 */
#include "game/presentation/scenery/CloudGrid.h"

#include "base/Maths.h"
#include "base/Random.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/device/RunOptions.h"
#include "game/core/TweenerExtentions.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteCollection.h"

REGISTER_CLASS(CloudView);
REGISTER_CLASS(CloudGrid);

namespace
{
constexpr const char* CLOUD_PREFAB = "Prefabs/Cloud";
constexpr const char* CLOUD_NO_SHADOW_PREFAB = "Prefabs/CloudNoShadow";
constexpr float kFlightDistance = 1048;

Vec3 RandomOffset(float reach)
{
    return {Random::Range(-reach, reach), Random::Range(-reach, reach), 0};
}
} // namespace

void CloudView::Describe(Fields<CloudView>& fields)
{
    fields.Required("m_sprite", &CloudView::m_sprite);
    fields.Optional("m_shadowSprite", &CloudView::m_shadowSprite);
}

void CloudView::WhenCreated()
{
    // The shadow copies the id just drawn, since a draw of its own could give it another cloud's
    // shape.
    m_sprite->SetSprite(Random::Range(0, m_sprite->Collection()->Count()));
    if (m_shadowSprite)
        m_shadowSprite->SetSprite(m_sprite->SpriteId());
}

void CloudView::SetSprite(std::string_view name)
{
    m_sprite->SetSprite(name);
    if (m_shadowSprite)
        m_shadowSprite->SetSprite(name);
}

float CloudView::CloudAlpha() const
{
    return m_sprite->Alpha();
}

// The cloud takes the value itself, but the shadow multiplies what it has left. From full alpha,
// steps of 0.9 and 0.8 leave the cloud at 0.8 and the shadow at 0.72.
void CloudView::SetCloudAlpha(float alpha)
{
    m_sprite->SetAlpha(alpha);
    if (m_shadowSprite)
        m_shadowSprite->SetAlpha(m_shadowSprite->Alpha() * alpha);
}

void CloudView::Clear(bool forced)
{
    if (forced)
    {
        DestroyObject();
        return;
    }
    // The offset has no depth, so the cloud leaves in a random direction within its plane.
    const Vec3 away = GetSceneObject().Position() + Normalized(RandomOffset(1)) * kFlightDistance;
    // The move and the fade both last 1, so the object is destroyed as it reaches zero alpha.
    TweenerExtentions::SavedDOMove(this, away, 1).SetEase(Ease::InSine).OnComplete(this, &CloudView::DestroyObject);
    Tweens::Property(this, &CloudView::CloudAlpha, &CloudView::SetCloudAlpha, 0, 1).SetEase(Ease::InSine);
}

void CloudView::SetTransparent()
{
    TweenerExtentions::SavedDOScale(this, Vec3(Random::Range(0.5f, 1.0f)), 1).SetEase(Ease::InSine);
    // The last argument is the duration: an opaque cloud takes 1 to reach half alpha, one already
    // at 0.5 takes 0.5.
    Tweens::Property(this, &CloudView::CloudAlpha, &CloudView::SetCloudAlpha, 0.5f, CloudAlpha()).SetEase(Ease::InSine);
}

void CloudGrid::Describe(Fields<CloudGrid>& fields)
{
    fields.Optional("m_amountx", &CloudGrid::m_amountx);
    fields.Optional("m_amounty", &CloudGrid::m_amounty);
    fields.Optional("m_zonesAmountx", &CloudGrid::m_zonesAmountx);
    fields.Optional("m_zonesAmounty", &CloudGrid::m_zonesAmounty);
    fields.Optional("m_step", &CloudGrid::m_step);
    fields.Optional("m_randomShift", &CloudGrid::m_randomShift);
    fields.Optional("m_spriteNames", &CloudGrid::m_spriteNames);
}

void CloudGrid::CreateCloudGrid()
{
    const bool shadows = RunOptions::Container().ShowCloudShadows.GetValue();
    const auto original = DynamicContentProvider::Load<CloudView>(shadows ? CLOUD_PREFAB : CLOUD_NO_SHADOW_PREFAB);
    // Neighbouring zones share their edge clouds, hence the minus one. The defaults give columns 0
    // to 4 * (5 - 1) = 16 and rows 0 to 4 * (4 - 1) = 12, so 17 by 13 clouds. Without a prefab the
    // loop ends before its first pass and the list stays empty.
    for (int column = 0; original && column <= m_zonesAmountx * (m_amountx - 1); ++column)
        for (int row = 0; row <= m_zonesAmounty * (m_amounty - 1); ++row)
        {
            const auto cloud = Instantiate(original, GetSceneObject());
            cloud->GetSceneObject().SetLayerRecursively(GetSceneObject().Layer());
            // Rows grow downwards: column 2, row 3 at a step of 256 lies at (512, -768).
            cloud->GetSceneObject().SetLocalPosition({Vec2(column, -row) * m_step, 0});
            if (!m_spriteNames.empty())
                cloud->SetSprite(Random::Pick(m_spriteNames));
            m_cloudsList.push_back(cloud);
        }
}

void CloudGrid::Randomize()
{
    for (const auto& cloud : m_cloudsList)
        cloud->GetSceneObject().SetLocalPosition(cloud->GetSceneObject().LocalPosition() +
                                                 RandomOffset(m_randomShift / 2));
}

// Treats the cloud as a square one step wide and tests whether it touches the area, edges
// included. For a 512 by 512 area at (0, 0) the centre is (256, -256) and the reach 384, so x may
// run from -128 to 640.
bool CloudGrid::LiesOver(const CloudView& cloud, const Rect& rect) const
{
    const Vec2 centre(rect.x + rect.width / 2, rect.y - rect.height / 2);
    const Vec2 distance = glm::abs(Vec2(cloud.GetSceneObject().LocalPosition()) - centre);
    return glm::all(glm::lessThanEqual(distance, (rect.Size() + m_step) / 2.0f));
}

void CloudGrid::ClearClouds(const Rect& rect, bool forced)
{
    std::erase_if(m_cloudsList, [&](const Ref<CloudView>& cloud) {
        const bool goes = LiesOver(*cloud, rect);
        if (goes)
            cloud->Clear(forced);
        return goes;
    });
}

void CloudGrid::SetTransparentClouds(const Rect& rect)
{
    for (const auto& cloud : m_cloudsList)
        if (LiesOver(*cloud, rect))
            cloud->SetTransparent();
}

void CloudGrid::SetSortingOrderName(SortingLayer layer)
{
    // Goes through the child sprites and not m_cloudsList, so inactive ones and shadows among them
    // change too.
    for (const auto& sprite : GetComponentsInChildren<Sprite>(Inactive::Include))
        sprite->SetSortingLayer(layer);
}
