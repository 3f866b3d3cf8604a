#include "game/services/PlimsyManager.h"

#include "base/Log.h"

void PlimsyProxyStub::Show()
{
    Log::Info("PlimsyProxyStub::Show");
}

void PlimsyProxyStub::ShowSupport()
{
    Log::Info("PlimsyProxyStub::ShowSupport");
}

void PlimsyProxyStub::Hide()
{
    Log::Info("PlimsyProxyStub::Hide");
}

void PlimsyManager::ShowWindow()
{
    if (m_Proxy)
        m_Proxy->Show();
}

void PlimsyManager::ShowSupportWindow()
{
    if (m_Proxy)
        m_Proxy->ShowSupport();
}

void PlimsyManager::HideWindow()
{
    if (m_Proxy)
        m_Proxy->Hide();
}
