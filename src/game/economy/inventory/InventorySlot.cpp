/*
 * Holds the amount of one item, applies its limit and opens crates. AddItems and RemoveItems
 * change the amount and then raise events. The limit is computed on first use and cached; a change
 * in the bonus providers clears the cache before listeners hear of it. Use opens crates one at a
 * time through OpenOne, whose m_Opening flag turns away a nested call.
 */
#include "game/economy/inventory/InventorySlot.h"

#include "base/Log.h"
#include "base/Maths.h"
#include "game/core/GameManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/IBonusItemAmountLimitProvider.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/shop/CrateOpenWindowData.h"

#include <algorithm>

int InventorySlot::AmountLimit() const
{
    // The result depends on the current map as well as on the providers, so the cache must be
    // cleared with InvalidateAmountLimit after either changes.
    if (!m_AmountLimit)
        m_AmountLimit = EvaluateAmountLimit();
    return *m_AmountLimit;
}

bool InventorySlot::AmountLimitEnabled() const
{
    return m_Item->m_InventoryAmountLimit > 0 && (Shared() || GameManager::IsOnMainMap());
}

int InventorySlot::EvaluateAmountLimit() const
{
    if (!AmountLimitEnabled())
        return kMaxInt;
    int limit = m_Item->m_InventoryAmountLimit;
    for (const auto& provider : m_BonusAmountLimitProviders)
        if (provider && !Shared())
            limit += provider->GetBonusAmount(ItemId());
    return limit;
}

int InventorySlot::GetFreeSpace() const
{
    // The amount can exceed the limit after an unlimited add or a lost bonus; the free space is
    // then 0, not negative.
    return std::max(0, AmountLimit() - m_Amount);
}

bool InventorySlot::RegisterBonusAmountLimitProvider(Ref<IBonusItemAmountLimitProvider> provider)
{
    // A duplicate is refused because it would count its bonus twice.
    if (!provider || std::ranges::count(m_BonusAmountLimitProviders, provider) > 0)
        return false;
    m_BonusAmountLimitProviders.push_back(provider);
    provider->OnBonusUpdate.Add(this, &InventorySlot::AnnounceBonusChange);
    AnnounceBonusChange();
    return true;
}

bool InventorySlot::UnregisterBonusAmountLimitProvider(Ref<IBonusItemAmountLimitProvider> provider)
{
    if (!provider || std::erase(m_BonusAmountLimitProviders, provider) == 0)
        return false;
    provider->OnBonusUpdate.RemoveAll(this);
    AnnounceBonusChange();
    return true;
}

void InventorySlot::AnnounceBonusChange()
{
    InvalidateAmountLimit();
    OnBonusChange(this, 0);
}

int InventorySlot::AddItems(int amount, bool limit)
{
    // With a limit of 50 and 45 held, asking for 10 adds 5. A negative request becomes 0 and
    // raises no event.
    const int added = Clamp(amount, 0, limit ? GetFreeSpace() : kMaxInt);
    if (added == 0)
        return 0;
    // Comparing with the room left, rather than adding first, avoids overflow when the clamp is
    // the largest integer.
    m_Amount += std::min(added, m_Item->InventoryAmountClamp() - m_Amount);
    OnItemAdd(this, added);
    OnAmountChange(this);
    return added;
}

void InventorySlot::RemoveItems(int amount)
{
    const int removed = Clamp(amount, 0, m_Amount);
    m_Amount -= removed;
    OnItemRemove(this, removed);
    OnAmountChange(this);
}

void InventorySlot::RestoreAmount(int amount)
{
    if (amount > 0)
        m_Amount = std::min(amount, m_Item->InventoryAmountClamp());
}

std::optional<ItemPrice> InventorySlot::Use()
{
    const auto* crate = dynamic_cast<const CrateItem*>(Item());
    // A crate that yields itself leaves the new one closed; otherwise the opening would never end.
    if (!crate || m_Amount == 0 || m_Opening)
        return std::nullopt;

    CrateOpenWindowData opened{.crate = crate};
    // The count is fixed before the loop, so crates of this kind won along the way stay closed.
    for (int left = m_Amount; left > 0; --left)
    {
        std::vector<ItemPrice> rewards = OpenOne(*crate);
        // Equal sizes mean that the random draw added nothing; one such crate sets the mode for
        // the whole batch.
        opened.isInstantMode |= rewards.size() == crate->m_rewardItems.size();
        // Leaving out empty lists keeps the double front() in the return below valid.
        if (!rewards.empty())
            opened.allRewards.push_back(std::move(rewards));
    }
    if (crate->m_ShowCollectWindow)
    {
        Log::Info("Show Window Open Crate");
        WindowsManager::Instance()->OpenWindow("UICrateOpenWindow", opened, true, true);
    }
    return opened.allRewards.empty() ? std::nullopt : std::optional(opened.allRewards.front().front());
}

std::vector<ItemPrice> InventorySlot::OpenOne(const CrateItem& crate)
{
    std::vector<ItemPrice> rewards = crate.m_rewardItems;
    std::ranges::copy(crate.m_completeRewards.CreateRandomReward(1, false), std::back_inserter(rewards));

    m_Opening = true;
    Guarded(*this, [&] { Tools::Deposit({.m_Items = rewards}, GameTransactionContextType::Chest, ItemId(), true); });
    m_Opening = false;
    Tools::Withdraw({.m_Items = {{ItemId(), 1}}}, GameTransactionContextType::Chest, ItemId());
    return rewards;
}
