/*
 * Drives the loading screen from the first movie to the running level. One routine plays the
 * movies, shows the panel, tries to start the content provider until it succeeds and then loads
 * the level additively. Meanwhile the provider calls back with progress and errors, which become
 * label text, bar width and colour. HidePreloader ends the screen and reports the loading time if
 * it was measured. The label animates its dots in a routine of its own, and the timer lives on a
 * separate object.
 */
#include "game/core/loading/Preloader.h"

#include "base/Maths.h"
#include "base/Statics.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/content/AndroidBridges.h"
#include "game/content/LocMan.h"
#include "game/content/bundles/AssetBundlesContentProvider.h"
#include "game/core/GameManager.h"
#include "game/services/statistics/AppsFlyerStatisticsService.h"
#include "game/services/statistics/StatisticsManager.h"
#include "toolkit/movies/Movie.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/text/TextMesh.h"

REGISTER_CLASS(Preloader);
REGISTER_CLASS(PreloaderLoadingLabel);

namespace
{
constexpr const char* kIntroSeenKey = "FirstTimeSeeIntro";
/// Loading does one step a frame, so it runs unpaced; the pace is for the waits around it.
constexpr int kFramesPerSecond = 30;

/// What happens once in the life of the process.
struct FirstTimes
{
    bool m_FirstTimeStartApp = true;
    bool s_FirstGameLoadingMeasured = false;
};

bool IsRussian()
{
    return Application::Device().language == SystemLanguage::Russian;
}

// Part 1 of 4 gives 0.25. Reports that count from 1 therefore end on a full bar, while those that
// count from 0 end one step short, at 3 of 4 or 0.75.
float Share(int part, int whole)
{
    return InverseLerp(0, static_cast<float>(whole), static_cast<float>(part));
}

void DebugLog(const std::string& message)
{
    if (Application::Device().debugBuild)
        Log::Info(message);
}
} // namespace

void Preloader::Describe(Fields<Preloader>& fields)
{
    fields.Optional("m_LevelName", &Preloader::m_LevelName);
    fields.Required("m_Indicator", &Preloader::m_Indicator);
    fields.Required("m_Background", &Preloader::m_Background);
    fields.Required("m_LoadingLabel", &Preloader::m_LoadingLabel);
    fields.Required("m_DebugErrorLabel", &Preloader::m_DebugErrorLabel);
    fields.Required("m_Panel", &Preloader::m_Panel);
    fields.Optional("m_NormalColor", &Preloader::m_NormalColor);
    fields.Optional("m_ErrorColor", &Preloader::m_ErrorColor);
    fields.Optional("bundles_version", &Preloader::bundles_version);
}

std::string Preloader::BundlesVersion() const
{
    return bundles_version ? bundles_version->Text() : "";
}

void Preloader::WhenCreated()
{
    m_Panel->SetActive(false);
    // Until its picture comes it would fill the first frames with white, before the logo's film.
    m_Background->SetEnabled(false);
}

void Preloader::WhenFirstRun()
{
    StartRoutine(Run());
}

Routine Preloader::Run()
{
    Application::SetTargetFrameRate(kFramesPerSecond);
    co_await PlayMovies();
    co_await Seconds(0.1f);
    Application::SetTargetFrameRate(0);
    ShowPanel();

    // A provider left from an earlier pass through this screen is reused. The loop below then runs
    // only if it no longer counts as initialized.
    if (DynamicContentProvider::Initialized())
        DynamicContentProvider::Instance()->Reinitialize();
    // Each turn is one complete attempt. After a failure StartContent returns once the player has
    // pressed, so the number of attempts has no limit.
    while (!DynamicContentProvider::Initialized())
        co_await StartContent();
    UpdateProgress(0);
    if (!m_LevelName.empty())
        co_await LoadLevel();
}

// The logo plays on each pass through this screen, the intro at most once per process. Players who
// have seen the intro get it again only if they stayed with the logo long enough.
Routine Preloader::PlayMovies()
{
    const float logoStart = Time::RealTime();
    co_await PlayMovie("QF_Logo HD.mp4", MovieScaling::Fill);
    // The exchange clears the flag even if the intro is then passed over, so a later pass in the
    // same process stops here.
    if (!std::exchange(Static<FirstTimes>().m_FirstTimeStartApp, false))
        co_return;

    co_await Seconds(0.5f);
    const int timesSeen = Preferences::GetInt(kIntroSeenKey);
    // The time includes the half second above. Leaving the logo after 2 seconds gives 2.5, which
    // is within 6, so the intro is left out; after 7 seconds it is 7.5 and the intro plays.
    if (timesSeen >= 1 && Time::RealTime() - logoStart <= FirstMovieTime)
        co_return;
    co_await PlayMovie(IsRussian() ? "TARNWICKRU.mp4" : "TARNWICKEN.mp4", MovieScaling::Fit);
    // This too is measured from the start of the logo: 80 seconds counts as finished, 40 as
    // skipped.
    StatisticsManager::Instance()->ReportGameIntro(Time::RealTime() - logoStart > IntroLength_s
                                                       ? AppsFlyerStatisticsService::IntroType_Finished
                                                       : AppsFlyerStatisticsService::IntroType_Skipped);
    // The mark is written after the movie, so a player who quits during the first intro gets it
    // again on the next start. It goes from 0 to 1 and no further.
    if (timesSeen < 1)
    {
        Preferences::SetInt(kIntroSeenKey, timesSeen + 1);
        Preferences::Save();
    }
}

void Preloader::ShowPanel()
{
    m_Panel->SetActive(true);
    // The width laid out in the scene is the full length of the bar. It has to be read before the
    // first UpdateProgress, which overwrites it; read later, a shrunken bar would pass for a full
    // one.
    m_tileSpriteMaxSize = m_Indicator->Dimensions().x;
    m_Background->SetTexture(
        Assets::LoadBuiltIn(std::string("Textures/Preloader/") + (IsRussian() ? "load-window_ru" : "load-window_en"))
            .As<Texture>());
    m_Background->SetEnabled(true);
    UpdateProgress(0);
}

// Makes one attempt with a provider of its own. Success is read from
// DynamicContentProvider::Initialized, not from a result. On failure the message from ShowError
// stays up until the player presses, and the caller then tries again.
Routine Preloader::StartContent()
{
    m_DebugErrorLabel->SetText("");
    SetColor(m_NormalColor);
    UpdateProgress(0);
    const auto provider = SceneObject::Create("DynamicContentProvider")->AddComponent<AssetBundlesContentProvider>();
    // The reporters are set before Initialize so that its earliest reports reach the screen.
    provider->IntitializationProgressReporter = Bind(this, &Preloader::ShowProgress);
    provider->InitializationErrorReporter = Bind(this, &Preloader::ShowError);
    co_await provider->Initialize();
    if (DynamicContentProvider::Initialized())
        co_return;

    // A full bar lets the error colour show along its whole length.
    UpdateProgress(1);
    // The failed provider goes before the wait, as the next attempt creates a new one.
    provider->DestroyObject();
    Application::SetTargetFrameRate(kFramesPerSecond);
    // Without this frame, a mouse press made in the very frame of the failure could already count
    // as the wish to try again.
    co_await NextFrame();
    co_await WaitUntil([] { return Input::MouseWentDown() || !Input::Touches().empty(); });
    Application::SetTargetFrameRate(0);
}

Routine Preloader::LoadLevel()
{
    m_LoadingLabel->SetText(LocMan::GetConstantStr("LOADING"), false);
    const int location = GameManager::LoadingLocationItemId();
    // Only a start into the main map or with location 0 is timed, and only until one such time has
    // been reported. The timer is stopped in HidePreloader, not here, so it covers whatever
    // happens between the end of the scene load and that call.
    if (!Static<FirstTimes>().s_FirstGameLoadingMeasured && (location == 0 || location == LocationIds::kMainMap))
        m_GameLoadingTimer = Timer::Start();

    // The level loads beside this scene, so the screen stays visible. The bar is not moved here;
    // progress only goes to the log.
    for (const auto load = Scenes::LoadAdditive(m_LevelName); !load->IsDone(); co_await NextFrame())
        Log::Info("Level loading progress: {0}", load->Progress());
}

void Preloader::HidePreloader()
{
    if (m_GameLoadingTimer)
    {
        // The flag is set when the time is reported, not when the timer starts, so a load that
        // never got this far does not use up the one measurement.
        Static<FirstTimes>().s_FirstGameLoadingMeasured = true;
        StatisticsManager::Instance()->ReportGameLoadingTime(m_GameLoadingTimer->StopAndDestroy());
    }
    // The texture is fetched through m_Background, so this comes before the object is destroyed.
    Assets::Unload(m_Background->GetTexture());
    DestroyObject();
}

void Preloader::WhenDestroyed()
{
    // The optional bundles load on after this screen has gone; their errors are only logged.
    if (const auto provider = DynamicContentProvider::Instance().As<AssetBundlesContentProvider>())
    {
        // Both handlers are bound to this object and must not be called once it is gone.
        provider->IntitializationProgressReporter = nullptr;
        provider->InitializationErrorReporter = nullptr;
    }
}

// Sets the width as a share of the full one: 0.25 of 400 gives 100. Values outside 0 to 1 are
// clamped. Call it only after ShowPanel: before that the full width is still 0, and the bar would
// lose the width that ShowPanel has to read.
void Preloader::UpdateProgress(float progress)
{
    m_Indicator->SetDimensions({Clamp01(progress) * m_tileSpriteMaxSize, m_Indicator->Dimensions().y});
}

// A report holds exactly one of the kinds. A kind added to the variant without a branch here would
// compile and leave the screen unchanged. For downloads the text tells of the current bundle,
// while the bar follows the share of all of them.
void Preloader::ShowProgress(const IProgressReport& report)
{
    const auto show = [&](const std::string& text, float progress, bool runDots = false) {
        m_LoadingLabel->SetText(text, runDots);
        UpdateProgress(progress);
    };
    if (const auto* list = std::get_if<ContentListAndMetaLoadingProgress>(&report))
        show(LocMan::GetConstantStr("LOADING_LIST"), list->Progress, true);
    else if (const auto* local = std::get_if<LocalAssetBundleLoadingProgress>(&report))
        show(LocMan::GetConstantStrFormat("LOADING_FROM_CACHE", local->BundleIndex, local->TotalBundlesNumber),
             Share(local->BundleIndex, local->TotalBundlesNumber));
    else if (const auto* remote = std::get_if<RemoteAssetBundleLoadingProgress>(&report))
        show(LocMan::GetConstantStrFormat("DOWNLOADING", remote->BundleIndex, remote->TotalBundlesNumber,
                                          remote->CurrentProgressInMbs, remote->TotalMbsToDownload),
             remote->OverallRemoteBundlesProgress);
    else if (const auto* caching = std::get_if<CachingDynamicAssetsProgress>(&report))
        show(LocMan::GetConstantStrFormat("CACHING", caching->CurrentBundleIndex, caching->TotalBundlesAmount),
             Share(caching->CurrentBundleIndex, caching->TotalBundlesAmount));
}

void Preloader::ShowError(const IErrorReport& error)
{
    const std::string message = Format("Error during initializing AssetBundlesContentProvider: {0}", error.what());
    NativeLogger::Log(message);
    Log::Warning(message); // A desktop has no system log in which the player could find it.
    // The error comes by reference, so its real type survives and can be asked for. Every type but
    // this one is shown to the player as a download error.
    const bool lacksSpace = dynamic_cast<const NotEnoughSpaceError*>(&error) != nullptr;
    m_LoadingLabel->SetText(LocMan::GetConstantStr(lacksSpace ? "NO_ENOUGH_SPACE_ERROR" : "DOWNLOAD_ERROR"), false);
    SetColor(m_ErrorColor);
    if (Application::Device().debugBuild)
        m_DebugErrorLabel->SetText(error.what());
}

void Preloader::SetColor(const Color& color)
{
    m_LoadingLabel->SetColor(color);
    m_Indicator->SetColor(color);
}

void PreloaderLoadingLabel::DotsRunner::Advance(float deltaTime)
{
    m_Timer += deltaTime;
    if (m_Timer <= TimeBetweenDots)
        return;
    m_Timer = 0;
    m_CurrentString = m_CurrentString == NoDots    ? OneDot
                      : m_CurrentString == OneDot  ? TwoDots
                      : m_CurrentString == TwoDots ? ThreeDots
                                                   : NoDots;
}

void PreloaderLoadingLabel::SetText(const std::string& text, bool runDots)
{
    // For a repeated text runDots is ignored too: the dots neither start nor stop.
    if (std::exchange(m_LastTextMeshTextWithoutDots, text) == text)
        return;
    // The old routine would go on adding dots to the new text, even when it is meant to stand
    // still.
    StopAllRoutines();
    if (!m_TextMesh)
        m_TextMesh = GetComponent<TextMesh>();
    m_TextMesh->SetText(text);
    // The text hangs from its left end, so that the dots do not shake it.
    constexpr float kMargin = 25;
    // Measured after the bare text is set. A width of 200 puts the left end at -125 without dots
    // and at -150 with them, which leaves them room.
    GetSceneObject().SetLocalX(-m_TextMesh->LocalBounds().width / 2 - (runDots ? 2 * kMargin : kMargin));
    if (runDots)
        StartRoutine(RunDots());
}

// Looks the mesh up itself because StartContent sets the colour before the first SetText has
// filled m_TextMesh.
void PreloaderLoadingLabel::SetColor(const Color& color)
{
    GetComponent<TextMesh>()->SetColor(color);
}

// Never ends by itself; SetText stops it when the text changes. The first pass draws the text
// without dots.
Routine PreloaderLoadingLabel::RunDots()
{
    for (DotsRunner dots;; co_await NextFrame())
    {
        m_TextMesh->SetText(m_LastTextMeshTextWithoutDots + dots.CurrentString());
        dots.Advance(Time::DeltaTime());
    }
}

Ref<Timer> Timer::Start()
{
    const auto timer = SceneObject::Create("Timer")->AddComponent<Timer>();
    timer->GetSceneObject().KeepAcrossScenes();
    timer->m_StartTime = Time::RealTime();
    DebugLog("Timer, start time: " + ToText(timer->m_StartTime));
    return timer;
}

// Started at 10, paused for 5 seconds and stopped at 40, it returns 25. The reference that Start
// gave must not be used afterwards.
float Timer::StopAndDestroy()
{
    const float seconds = Time::RealTime() - m_StartTime - m_PauseTimeAccumulator;
    DebugLog("Timer, reporting seconds passed: " + ToText(seconds));
    DestroyObject();
    return seconds;
}

void Timer::WhenPaused(bool paused)
{
    if (paused)
        m_LastPauseStartTime = Time::RealTime();
    else if (const auto since = std::exchange(m_LastPauseStartTime, std::nullopt))
    {
        m_PauseTimeAccumulator += Time::RealTime() - *since;
        DebugLog(Format("Timer, skipping pause interval [{0} - {1}] (total sec. skipped: {2})", *since,
                        Time::RealTime(), m_PauseTimeAccumulator));
    }
}
