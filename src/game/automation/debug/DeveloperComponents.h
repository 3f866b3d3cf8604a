#pragma once

#include "engine/scene/Component.h"

class FrameController;
class Sprite;

/// For developers: sets a zeppelin's height by hand, to try its look. Lowered, it shrinks and its shadow sharpens and
/// comes under it; its blades turn with the frames of its picture. No template of the game holds it.
class ZeppelinTest final : public Component
{
public:
    static void Describe(Fields<ZeppelinTest>& fields);

    /// Takes effect in the next frame, up to the highest.
    void SetHeight(float height) { m_height = height; }

private:
    void WhenCreated() override;
    void EachFrame() override;
    void OnFrameChanged(int frame);

    std::vector<Ref<Sprite>> m_bladesSprites;
    Ref<Sprite> m_shadow, m_shadowBlured;
    Ref<FrameController> m_frameController;
    float m_height = 0;
    float m_maxHeight = 400;
    Vec2 m_shadowDir{0, 0};
    float m_detailedShadowHeight = 100;
    float m_scaleFactor = 0.3f;
    float m_prevHeight = 0;
};

/// For developers, on a camera: photographs the whole map, frame by frame of 1024 x 768 at one pixel a unit, into
/// GlobalMap.png beside the data folder, and then removes itself. No template of the game holds it.
class CreateGlobalMap final : public Component
{
public:
    static void Describe(Fields<CreateGlobalMap>& fields) {}

    static constexpr int kFrameWidth = 1024;
    static constexpr int kFrameHeight = 768;

    /// As many frames as cover the map's grid, from the one centred on its origin.
    [[nodiscard]] static int Columns();
    [[nodiscard]] static int Rows();

private:
    void WhenCreated() override;
    Routine Photograph();
};

/// Marks a node of the research tree's layout with the researches that lead to it. An authoring view would draw a ray
/// to each parent; the game has none, so the fields only stand ready for one.
class ResearchEditorHelper final : public Component
{
public:
    static void Describe(Fields<ResearchEditorHelper>& fields);

    int m_ResearchItemId = 0;
    std::vector<int> m_ParentResearchItemIds;
    std::vector<Ref<SceneObject>> m_ParentTransforms;
};
