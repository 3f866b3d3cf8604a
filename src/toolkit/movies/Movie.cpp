/*
 * Plays a captioned slide show on a stage of its own while PlayMovie(), a coroutine, waits for it
 * to end. PlayMovie() puts a player component on a new object; the player builds the camera,
 * picture, band and caption as children, then drives everything from one clock that restarts with
 * each shot. Fade and zoom are worked out anew from that clock every frame. The player ends the
 * movie by destroying its own object, and that is what the waiting coroutine watches for. The
 * application's target frame rate is shared state, borrowed on creation and given back on
 * destruction.
 */
#include "toolkit/movies/Movie.h"

#include "base/Maths.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "toolkit/text/TextMesh.h"
#include "toolkit/text/UIFont.h"

namespace
{
/// Far from the map, the cities and the windows, whose cameras must not see the movie.
constexpr Vec3 kStage{-100'000, -100'000, 0};
constexpr float kCameraDepth = 10'000;
// Both fades lie inside the shot's own seconds: a shot of 4 seconds stands at full strength for
// 3.2 of them.
constexpr float kFadeSeconds = 0.4f;
constexpr int kFrameRate = 60;
constexpr float kCaptionSize = 64;
/// Above and below the caption's lines, in its band.
constexpr float kCaptionMargin = 0.6f * kCaptionSize;
/// The most that the caption's lines may take.
constexpr float kCaptionHeight = 240;
constexpr float kCaptionBandAlpha = 0.55f;
constexpr Color kCaptionColor = Color::FromBytes(251, 243, 223);

/// Plays one movie on its own camera, and destroys its object at the end.
class MoviePlayer final : public Component
{
public:
    MoviePlayer(Ptr<Movie> movie, MovieScaling scaling) : m_Movie(std::move(movie)), m_Scaling(scaling) {}

private:
    void WhenCreated() override
    {
        // The loading screen runs unpaced, which a movie has no use for.
        m_FrameRateBefore = Application::TargetFrameRate();
        Application::SetTargetFrameRate(kFrameRate);
        BuildStage();
        ShowShot();
    }

    void WhenDestroyed() override
    {
        Application::SetTargetFrameRate(m_FrameRateBefore);
        // ShowShot() unloads only the picture before the one it shows, so the last one is left for
        // here.
        Assets::Unload(m_Picture->GetTexture());
    }

    void EachFrame() override
    {
        m_Elapsed += Time::DeltaTime();
        const bool shotIsOver = m_Elapsed >= Shot().seconds;
        // A tap or Escape skips the whole movie, not one shot. Leaving here on the last shot also
        // keeps the index below from running past the list.
        if (Input::PointerWentDown() || Input::KeyWentDown(Key::Escape) ||
            (shotIsOver && m_ShotIndex + 1 == m_Movie->shots.size()))
            return DestroyObject();
        if (shotIsOver)
        {
            // At most one shot is passed in a frame, and the time left over is dropped, since
            // ShowShot() sets the clock back to zero.
            ++m_ShotIndex;
            ShowShot();
        }
        Animate();
    }

    template <class T>
    Ref<T> AddPart(Vec3 place)
    {
        const Ref<SceneObject> part = SceneObject::Create(ClassNameOf<T>(), GetSceneObject());
        part->SetLocalPosition(place);
        return part->AddComponent<T>();
    }

    void BuildStage()
    {
        // The camera stands at -10 and looks at parts at 0, -1 and -2, so the caption is the
        // nearest to it, then the band, then the picture.
        const Ref<Camera> camera = AddPart<Camera>({0, 0, -10});
        camera->SetDepth(kCameraDepth);
        camera->SetClearMode(ClearMode::Color);
        // Measured once; each shot's picture, band and caption are laid out against this size.
        m_ViewSize = camera->ViewBounds().Size();

        m_Picture = AddPart<SpriteRenderer>({0, 0, 0});
        m_Band = AddPart<SpriteRenderer>({0, 0, -1});
        m_Caption = AddPart<TextMesh>({0, 0, -2});
        m_Caption->SetFont(m_Movie->font);
        m_Caption->SetFontSize(kCaptionSize);
        m_Caption->SetLineWidth(m_ViewSize.x * 0.86f);
        m_Caption->SetLineHeight(kCaptionHeight);
        m_Caption->SetShrinkToFit(true);
    }

    /// As in a film: the caption's band is just as high as its lines need, at the foot of the frame, and where the
    /// picture leaves a bar below itself the bar carries the caption.
    void PlaceCaption(float barBelowPicture)
    {
        // With a view 1080 high and 70 of printed text, the band is 70 + 2 * 38.4 = 146.8 high and
        // its middle lies at -466.6, which puts its lower edge at -540, the foot of the view. A
        // bar of 200 would win over the text and move the middle to -440.
        const float height = std::max(m_Caption->PrintedSize().y + 2 * kCaptionMargin, barBelowPicture);
        const float middle = (height - m_ViewSize.y) / 2;
        m_Band->SetSize({m_ViewSize.x, height});
        m_Band->GetSceneObject().SetLocalY(middle);
        m_Caption->GetSceneObject().SetLocalY(middle);
    }

    void ShowShot()
    {
        m_Elapsed = 0;
        // The text must be set before PlaceCaption() runs, which measures it as printed.
        m_Caption->SetText(Shot().caption);
        m_Band->SetEnabled(!Shot().caption.empty());

        // This has to come before SetTexture(), while the renderer still holds the outgoing
        // picture.
        Assets::Unload(m_Picture->GetTexture());
        // A shot without a path is no error. One whose picture fails to load is logged, yet still
        // runs its full time with its caption.
        const Ptr<Texture> texture = Shot().picture.empty() ? nullptr : Assets::Load<Texture>(Shot().picture);
        m_Picture->SetTexture(texture);
        m_Picture->SetEnabled(texture != nullptr);
        float barBelowPicture = 0;
        if (texture)
        {
            // A view of 1920 x 1080 and a picture of 1024 x 1024 give 1.875 and about 1.055: Fit
            // takes the smaller and shows 1080 x 1080, Fill the larger and shows 1920 x 1920, cut
            // off above and below.
            const Vec2 room = m_ViewSize / texture->Size();
            const float scale = m_Scaling == MovieScaling::Fit ? std::min(room.x, room.y) : std::max(room.x, room.y);
            m_Picture->SetSize(texture->Size() * scale);
            // The picture grows a little during its shot, into the bar too.
            barBelowPicture = std::max(0.0f, (m_ViewSize.y - texture->Size().y * scale * Shot().zoom) / 2);
        }
        else if (!Shot().picture.empty())
            Log::Error("The movie's picture \"{}\" is missing", Shot().picture);
        PlaceCaption(barBelowPicture);
        Animate();
    }

    void Animate()
    {
        // The nearer end of the shot decides, so one formula fades both in and out: in a shot of 4
        // seconds, 0.2 and 3.8 both give half strength. A shot shorter than 0.8 seconds never
        // reaches full strength.
        const float fade = SmoothStep(0, 1, std::min(m_Elapsed, Shot().seconds - m_Elapsed) / kFadeSeconds);
        m_Picture->SetColor(Colors::kWhite.WithAlpha(fade));
        // The zoom goes on the object's scale and leaves the fitted size alone. With a zoom of
        // 1.1, a shot that is half over shows its picture at 1.05.
        m_Picture->GetSceneObject().SetLocalScaleXY(
            Vec2(Lerp(1, Shot().zoom, InverseLerp(0, Shot().seconds, m_Elapsed))));
        m_Band->SetColor(Colors::kBlack.WithAlpha(fade * kCaptionBandAlpha));
        m_Caption->SetColor(kCaptionColor.WithAlpha(fade));
    }

    // The index must name a shot. PlayMovie() refuses an empty movie, and EachFrame() ends the
    // last shot without counting on.
    [[nodiscard]] const Movie::Shot& Shot() const { return m_Movie->shots[m_ShotIndex]; }

    Ptr<Movie> m_Movie;
    MovieScaling m_Scaling;
    Ref<SpriteRenderer> m_Picture;
    Ref<SpriteRenderer> m_Band;
    Ref<TextMesh> m_Caption;
    Vec2 m_ViewSize{};
    std::size_t m_ShotIndex = 0;
    float m_Elapsed = 0;
    int m_FrameRateBefore = 0;
};
} // namespace

REGISTER_CLASS(Movie);

void Movie::Shot::Describe(Fields<Shot>& fields)
{
    fields.Optional("picture", &Shot::picture);
    fields.Optional("caption", &Shot::caption);
    fields.Optional("seconds", &Shot::seconds);
    fields.Optional("zoom", &Shot::zoom);
}

void Movie::Describe(Fields<Movie>& fields)
{
    fields.Optional("font", &Movie::font);
    fields.Required("shots", &Movie::shots);
}

Routine PlayMovie(std::string name, MovieScaling scaling)
{
    // "Intro.mp4" becomes "Movies/Intro". Without a dot rfind() gives npos, and substr() then
    // keeps the whole name.
    const Ptr<Movie> movie = Assets::Load<Movie>("Movies/" + name.substr(0, name.rfind('.')));
    if (!movie || movie->shots.empty())
    {
        Log::Warning("There is no movie \"{}\"", name);
        co_return;
    }
    const Ref<SceneObject> stage = SceneObject::Create("Movie");
    stage->SetPosition(kStage);
    stage->AddComponent<MoviePlayer>(movie, scaling);
    // The reference turns false once the player has destroyed the object, which ends the wait.
    while (stage)
        co_await NextFrame();
}
