#pragma once

#include "game/core/BaseManager.h"

#include <memory>

/// What the game asks of the support and promotion platform's side.
class IPlimsyProxy
{
public:
    virtual ~IPlimsyProxy() = default;

    /// The platform's window is over the game.
    [[nodiscard]] virtual bool Visible() const = 0;
    virtual void Show() = 0;
    virtual void ShowSupport() = 0;
    virtual void Hide() = 0;
};

/// The bridge that the manager installs: it only says what it was asked, and its window never shows.
class PlimsyProxyStub final : public IPlimsyProxy
{
public:
    [[nodiscard]] bool Visible() const override { return false; }
    void Show() override;
    void ShowSupport() override;
    void Hide() override;
};

/// The way to the support and promotion platform. TODO(support-platform): its start, messages and rewards.
class PlimsyManager final : public Manager<PlimsyManager>
{
public:
    void Init() override { m_Proxy = std::make_unique<PlimsyProxyStub>(); }

    /// Whether the platform's window is shown; the back key closes it first.
    [[nodiscard]] bool WindowVisible() const { return m_Proxy && m_Proxy->Visible(); }
    void ShowWindow();
    void ShowSupportWindow();
    void HideWindow();

private:
    std::unique_ptr<IPlimsyProxy> m_Proxy;
};
