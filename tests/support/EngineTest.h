#pragma once

#include "base/Event.h"
#include "base/Log.h"
#include "engine/scene/Component.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A fresh engine whose frames the test steps. Any logged error or exception that the test has not claimed fails it.
class EngineTest : public testing::Test
{
protected:
    static constexpr float kFrameTime = 1.0f / 30;

    EngineTest();
    ~EngineTest() override;

    static void Frames(int count = 1);
    static void RunFor(float seconds);

    /// Claims the errors logged so far that contain the text, and fails when there is none.
    void ExpectError(std::string_view text);
    /// Whether any line so far contains the text.
    [[nodiscard]] bool Logged(std::string_view text) const;

    /// Adds a built-in resource, as in `AddAsset("Prefabs/Lamp.template", R"({...})")`.
    static void AddAsset(std::string fileName, std::string content);
    /// A copy in the scene of a template given as JSON.
    static Ref<SceneObject> Place(std::string_view json);

    TestPlatform m_Platform;

private:
    class Listener;

    Ptr<Object> m_Listener;
    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Errors;
};
