#pragma once

#include "engine/scene/Component.h"

class Sprite;
enum class SortingLayer;

/// One cloud, with a random picture of its collection and perhaps a shadow.
class CloudView final : public Component
{
public:
    static void Describe(Fields<CloudView>& fields);

    [[nodiscard]] float CloudAlpha() const;
    /// Each change dims the shadow further, so that it goes sooner than the cloud.
    void SetCloudAlpha(float alpha);
    void SetSprite(std::string_view name);
    /// Flies off and fades, or with `forced` just goes.
    void Clear(bool forced);
    void SetTransparent();

private:
    void WhenCreated() override;

    Ref<Sprite> m_sprite;
    Ref<Sprite> m_shadowSprite;
};

/// The clouds over the closed zones, or round a city: a lattice that runs right and down from its object.
/// An area hangs right and down from its (x, y) too, in the grid's own space.
class CloudGrid final : public Component
{
public:
    static void Describe(Fields<CloudGrid>& fields);

    void ClearClouds(const Rect& rect, bool forced);
    void SetTransparentClouds(const Rect& rect);
    void SetSortingOrderName(SortingLayer layer);

private:
    void WhenCreated() override { CreateCloudGrid(); }
    void WhenFirstRun() override { Randomize(); }
    void CreateCloudGrid();
    void Randomize();
    [[nodiscard]] bool LiesOver(const CloudView& cloud, const Rect& rect) const;

    /// Clouds per zone, counting those on both edges.
    int m_amountx = 5;
    int m_amounty = 4;
    int m_zonesAmountx = 4;
    int m_zonesAmounty = 4;
    float m_step = 256;
    float m_randomShift = 32;
    std::vector<std::string> m_spriteNames;
    std::vector<Ref<CloudView>> m_cloudsList;
};
