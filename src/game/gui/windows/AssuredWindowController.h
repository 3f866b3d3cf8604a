#pragma once

#include "base/Value.h"

#include <string>
#include <vector>

/// A window that the player must see, even if the game ends first.
struct AssuredWindowRequest
{
    int m_Id = 0;
    std::string m_WindowName;
    std::string m_ContextString;
};

/// The assured windows that the player has not dealt with yet, oldest first. WindowsManager owns and saves it.
class AssuredWindowController
{
public:
    const AssuredWindowRequest& CreateAssuredWindowRequest(std::string name, std::string contextString);
    void DestroyAssuredWindowRequest(int requestId);
    /// The next to be shown; null when there is none.
    [[nodiscard]] const AssuredWindowRequest* GetAssuredWindowsRequests() const;

    [[nodiscard]] Dictionary Store() const;
    /// Keeps what it has read before a damaged request.
    void Restore(const Dictionary& data);

private:
    [[nodiscard]] int GetUniqueAssuredWindowRequestId() const;

    std::vector<AssuredWindowRequest> m_AssuredWindowRequests;
};
