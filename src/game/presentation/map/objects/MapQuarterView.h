#pragma once

#include "game/common/ids/TextureIds.h"
#include "game/presentation/map/objects/MapSiteView.h"
#include "game/presentation/map/objects/ShieldState.h"

class Contract;
class MapObjectSpriteStoragePanel;
class MapQuarterLogic;

/// Shows the map quarter on whose object it sits, and turns a tap into its window or its reward.
class MapQuarterView : public MapSiteView
{
public:
    static void Describe(Fields<MapQuarterView>& fields);

    virtual void BindLogic(MapQuarterLogic& logic);
    void Refresh();

    void OnClick() override;

protected:
    [[nodiscard]] virtual ShieldState NeededShield() const;
    [[nodiscard]] virtual int ShieldIcon() const;

    Ref<MapQuarterLogic> m_Logic;

private:
    void OnContractRegister(Ref<Contract> contract);
    [[nodiscard]] float SecondsLeft() const;
    void HandleTapWithContract(Contract& contract);
    void HandleTapWhileIdle();

    Ref<MapObjectSpriteStoragePanel> m_StoragePanel;
};

/// A festive town that is a map quarter. It is drawn in two layers like a city, and never stops inviting a tap.
class MapQuarterNewYearCityView final : public MapQuarterView
{
public:
    static void Describe(Fields<MapQuarterNewYearCityView>& fields);

    void BindLogic(MapQuarterLogic& logic) override;

private:
    ShieldState NeededShield() const override;
    int ShieldIcon() const override;

    Ref<SceneObject> m_TopSprite, m_BottomSprite;
    /// The icon while it is idle.
    int m_ResourceTextureId = TextureIds::kFestiveCity;
};
