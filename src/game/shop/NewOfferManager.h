#pragma once

#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class NewOffer;

/// Keeps the time-limited offers. TODO(offers)
class NewOfferManager final : public Manager<NewOfferManager>, public ITickable
{
public:
    void OpenOfferWindow(Ref<NewOffer> offer, bool enqueue) {}
    void Tick(float deltaTime) override {}
};
