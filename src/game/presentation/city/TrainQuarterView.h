#pragma once

#include "game/presentation/city/QuarterView.h"

class CityTrain;

/// The station. A train rolls in between its two pictures soon after its city has come into view, and stays.
class TrainQuarterView final : public QuarterView
{
public:
    static void Describe(Fields<TrainQuarterView>& fields);

    [[nodiscard]] Ref<CityTrain> Train() const { return m_cityTrain; }

    void Setup(BaseQuarterLogic& quarter, CityScreen& screen) override;
    void Disable() override;

private:
    void EachFrame() override;
    void ChangeSprite() override;

    void ShelduleCityTrainCreation();
    void CreateCityTrain();
    void RemoveCityTrain();
    /// The new level may have another template.
    void RecreateView();

    Ref<UITexturePlus> m_frontTexture;
    /// The train stops where the track comes closest to it.
    Ref<SceneObject> m_cityTrainAnchor;
    // The start of the track and a second point on it, on the city's picture.
    Vec3 m_cityTrainStartPos{2048, 1273, 0};
    Vec3 m_cityTrainStopPos{653, 981, 0};

    float m_trainCreateDelay = 0;
    Ref<CityTrain> m_cityTrain;
};
