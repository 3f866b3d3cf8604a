#pragma once

#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class NewOffer;

/// Keeps the time-limited offers. TODO(offers)
class NewOfferManager final : public Manager<NewOfferManager>, public ITickable
{
public:
    void OpenOfferWindow(Ref<NewOffer> offer, bool enqueue) {}
    /// Set while a tutorial runs: the first list of offers from the server then opens no windows.
    /// TODO(offers): read by the processing of that first list.
    [[nodiscard]] bool LockOfferWindow() const { return m_LockOfferWindow; }
    void SetLockOfferWindow(bool locked) { m_LockOfferWindow = locked; }
    void Tick(float deltaTime) override {}

private:
    bool m_LockOfferWindow = false;
};
