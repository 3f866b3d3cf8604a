#pragma once

#include "base/Event.h"

#include <string>
#include <vector>

/// Shows rewarded videos. TODO(rewarded-video)
class RIDuzVideoAdsManager
{
public:
    [[nodiscard]] static RIDuzVideoAdsManager* GetInstance()
    {
        static RIDuzVideoAdsManager instance;
        return &instance;
    }

    [[nodiscard]] bool canShowVideo(std::string_view slotId) { return false; }
    void VideoAdSlotShown(std::string_view slotId) {}
    void ShowVideoAd(std::string_view slotName, const std::vector<std::string>& customParams, Action onVideoStarted,
                     Action onVideoFinished, std::function<void(std::string)> onVideoFailed, Action onVideoCancelled)
    {}
};
