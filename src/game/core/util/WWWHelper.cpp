/*
 * Each download gets a scene object of its own, whose routine polls the request once per frame
 * until it is done.
 */
#include "game/core/util/WWWHelper.h"

#include "engine/platform/WebRequest.h"

Ref<WWWHelper> WWWHelper::DownloadURL(std::string url, OnComplete onComplete)
{
    const Ref<WWWHelper> helper = SceneObject::Create("WWWHelper")->AddComponent<WWWHelper>();
    helper->Init(std::move(url), std::move(onComplete));
    return helper;
}

void WWWHelper::Init(std::string url, OnComplete onComplete)
{
    StartRoutine(Download(std::move(url), std::move(onComplete)));
}

Routine WWWHelper::Download(std::string url, OnComplete onComplete)
{
    const WebRequest request = WebRequest::Get(std::move(url));
    while (!request.IsDone())
        co_await NextFrame();
    DestroyObject();
    // The request is a local of this routine, so the callback must copy what it wants to keep.
    Invoke(onComplete, request);
}
