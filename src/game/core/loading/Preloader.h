#pragma once

#include "engine/scene/Component.h"
#include "game/core/loading/ContentReports.h"

#include <optional>

class PreloaderLoadingLabel;
class SpriteRenderer;
class TextAsset;
class TextMesh;
class TiledSprite;
class Timer;

/// The loading screen, through which every start of the level goes. It plays the movies, starts the content provider
/// and loads the level beside itself; the scene root then moves its bar and finally hides it.
class Preloader final : public Component
{
public:
    static void Describe(Fields<Preloader>& fields);

    void UpdateProgress(float progress);
    void HidePreloader();
    /// The code under which the content server keeps this build's bundles.
    [[nodiscard]] std::string BundlesVersion() const;

private:
    /// Whoever watches the logo for longer sees the intro again.
    static constexpr float FirstMovieTime = 6;
    /// An intro that ends sooner after the logo began counts as skipped.
    static constexpr float IntroLength_s = 78;

    void WhenCreated() override;
    void WhenFirstRun() override;
    void WhenDestroyed() override;

    Routine Run();
    Routine PlayMovies();
    void ShowPanel();
    Routine StartContent();
    Routine LoadLevel();
    void ShowProgress(const IProgressReport& report);
    void ShowError(const IErrorReport& error);
    void SetColor(const Color& color);

    std::string m_LevelName;
    Ref<TiledSprite> m_Indicator;
    Ref<SpriteRenderer> m_Background;
    Ref<PreloaderLoadingLabel> m_LoadingLabel;
    /// Tells a developer what went wrong.
    Ref<TextMesh> m_DebugErrorLabel;
    Ref<SceneObject> m_Panel;
    Color m_NormalColor;
    Color m_ErrorColor = Color::FromBytes(208, 81, 81);
    Ptr<TextAsset> bundles_version;

    float m_tileSpriteMaxSize = 0;
    Ref<Timer> m_GameLoadingTimer;
};

/// The loading screen's text, kept centred, with dots that run while something takes its time.
class PreloaderLoadingLabel final : public Component
{
public:
    /// Counts none, one, two and three dots, and round again.
    class DotsRunner
    {
    public:
        static constexpr std::string_view NoDots, OneDot = ".", TwoDots = "..", ThreeDots = "...";
        static constexpr float TimeBetweenDots = 0.3f;

        [[nodiscard]] const std::string& CurrentString() const { return m_CurrentString; }
        /// Steps on once more than the time between dots has passed.
        void Advance(float deltaTime);

    private:
        std::string m_CurrentString{NoDots};
        float m_Timer = 0;
    };

    /// The same text again keeps its dots running.
    void SetText(const std::string& text, bool runDots);
    void SetColor(const Color& color);

private:
    Routine RunDots();

    Ref<TextMesh> m_TextMesh;
    std::string m_LastTextMeshTextWithoutDots;
};

/// A stopwatch in real seconds that leaves out pauses and outlives scene loads.
class Timer final : public Component
{
public:
    [[nodiscard]] static Ref<Timer> Start();
    float StopAndDestroy();

private:
    void WhenPaused(bool paused) override;

    float m_StartTime = 0;
    float m_PauseTimeAccumulator = 0;
    std::optional<float> m_LastPauseStartTime;
};
