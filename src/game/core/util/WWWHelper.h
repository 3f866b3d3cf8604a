#pragma once

#include "engine/scene/Component.h"

class WebRequest;

/// Downloads one address, reports the request whatever became of it, and removes its own object.
class WWWHelper final : public Component
{
public:
    using OnComplete = std::function<void(const WebRequest& request)>;

    static Ref<WWWHelper> DownloadURL(std::string url, OnComplete onComplete);
    void Init(std::string url, OnComplete onComplete);

private:
    Routine Download(std::string url, OnComplete onComplete);
};
