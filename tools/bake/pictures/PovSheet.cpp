/*
 * Lays out all directions and frames of a model on one sheet, has POV-Ray render it through the
 * cache, and cuts finished frames with their shadows out of it. The constructor settles the
 * layout, the scene text, the include files and the key digested from them; rendering waits until
 * it is asked for. Place is the single account of the layout: the scene writer puts objects by it
 * and the readers crop by it. The decoded sheet is loaded once, under a mutex, and shared by the
 * methods that read pixels.
 */
#include "bake/pictures/PovSheet.h"

#include "bake/package/Cache.h"
#include "bake/package/Files.h"

#include <glib.h>

#include <regex>

namespace
{
// Empty pixels between neighbours on the sheet. IsCutOff looks one pixel past a frame and relies
// on finding no neighbour there.
constexpr int kGutter = 8;
// `+UA` gives the sheet its alpha channel, from which the shadows are made. The options go into
// the key, so changing one renders each sheet anew.
constexpr const char* kOptions[] = {"-D", "-V", "+FN", "+UA", "+A0.12", "+AM2", "+R2", "-J", "-GS", "-GR"};

/// A folder of its own for one run.
struct ScratchFolder
{
    Path path;

    ScratchFolder()
    {
        // `mkdtemp` replaces the X's in place, hence a string of its own that may be written to.
        std::string name = std::filesystem::temp_directory_path() / "tarnwick-bake-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path = name;
    }

    ~ScratchFolder() { remove_all(path); }
};

/// Gives what the program wrote to its standard error.
std::string RunProgram(std::vector<std::string> arguments, const Path& folder)
{
    // GLib wants an array that ends in a null pointer. The pointers lead into `arguments`, which
    // must stay unchanged until the program has ended.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    char* output = nullptr;
    if (!g_spawn_sync(folder.c_str(), pointers.data(), nullptr,
                      GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL), nullptr, nullptr, nullptr, &output,
                      nullptr, nullptr))
        throw std::runtime_error(fmt::format("cannot run {}", arguments[0]));
    // The exit status is not asked for; RunPovRay tells a failure by the missing image. GLib
    // allocated the text, so `g_free` must release it once it is copied.
    return std::unique_ptr<char, void (*)(void*)>(output, g_free).get();
}

/// The lines of POV-Ray's chatter that say what went wrong, and where.
std::string Complaint(const std::string& output)
{
    const size_t error = output.find("Error");
    // Starts at the last line beginning with "File" before the first "Error". Where either is
    // missing, the last 600 characters must do.
    const size_t start = error == std::string::npos ? error : output.rfind("\nFile", error);
    const std::string tail =
        output.substr(start == std::string::npos ? output.size() - std::min<size_t>(output.size(), 600) : start);
    return std::regex_replace(tail.substr(0, tail.find("Fatal error")), std::regex("\n "), " ");
}

std::vector<std::string> IncludedNames(const std::string& text)
{
    constexpr std::string_view kDirective = "#include";
    std::vector<std::string> names;
    // A plain search of the text, so a directive inside a comment counts too. Only a quoted name
    // is taken.
    for (size_t at = 0; (at = text.find(kDirective, at)) != std::string::npos;)
    {
        at += kDirective.size();
        if (const size_t open = text.find_first_not_of(' ', at); open != std::string::npos && text[open] == '"')
            names.push_back(text.substr(open + 1, text.find('"', open + 1) - open - 1));
    }
    return names;
}
} // namespace

void PovIncludes::Collect(const std::string& name, const Location& namedAt, Files& files)
{
    // RunPovRay writes each file under this name below its scratch folder, so the name must not
    // lead out of there.
    if (name.starts_with('/') || name.find("..") != std::string::npos)
        throw SourceError(namedAt, fmt::format("'{}' must be named from the models' folder", name));
    const Path beside = namedAt.file->parent_path() / name;
    const Path path = exists(beside) ? beside : m_ModelFolder / name;
    if (files.contains(name) || !exists(path)) // POV-Ray finds its own files itself.
        return;

    // Kept by path, not by name, because the same name may mean different files for records in
    // different folders.
    std::shared_ptr<const File>& file = m_ByPath[path];
    if (!file)
    {
        const std::string text = ReadFile(path);
        file = std::make_shared<File>(File{text, Digest(text), IncludedNames(text)});
    }
    // Entered before the recursion, so that files which include each other end at the check above.
    files[name] = file;
    // Nested names are looked up from the folder of the record too, not from that of the including
    // file.
    for (const std::string& included : file->includes)
        Collect(included, namedAt, files);
}

// A `shadow` of "only" leaves out the model and `false` leaves out the shadow; other values keep
// both. The anchor defaults to the middle of the frame.
PovSheet::PovSheet(const Record& record, PovIncludes& includes)
    : m_Where(record.Where()), m_Size(record.Get<glm::ivec2>("size")),
      m_Anchor(record.Get("anchor", glm::vec2(m_Size) / 2.0f)), m_Frames(record.Get("frames", 1)),
      m_HasModel(record.Value("shadow") != "only"), m_HasShadow(record.Value("shadow") != false),
      m_Blur(record.Get("blur", 1.0f))
{
    // A single 8 means all eight directions of a turn; the pair 16 and 5 means the first five
    // steps of a sixteenth each.
    if (record.Has("directions"))
        m_Directions = record.Value("directions").is_array() ? record.Get<glm::ivec2>("directions")
                                                             : glm::ivec2(record.Get<int>("directions"));
    if (std::min({m_Size.x, m_Size.y, m_Directions.x, m_Directions.y, m_Frames}) < 1)
        record.Fail("size, directions and frames must be at least 1");
    // Frames run fastest, and WriteScene counts its index the same way: with 3 frames, direction 2
    // and frame 1 are index 7 and end in "_02_01".
    for (int direction = 0; direction < m_Directions.y; ++direction)
        for (int frame = 0; frame < m_Frames; ++frame)
            m_Suffixes.push_back((record.Has("directions") ? fmt::format("_{:02}", direction) : "") +
                                 (record.Has("frames") ? fmt::format("_{:02}", frame) : ""));

    // Needs the suffixes, since their number decides the size of the sheet.
    m_Scene = WriteScene(record);
    std::string inputs = fmt::format("{} {}", fmt::join(kOptions, " "), m_Scene);
    for (const std::string& name : IncludedNames(m_Scene))
        includes.Collect(name, m_Where, m_Includes);
    // The map is sorted by name, so the digests join in the same order each time and the key is
    // stable.
    for (const auto& [name, file] : m_Includes)
        inputs += file->digest;
    m_Key = Digest(inputs);
}

glm::ivec2 PovSheet::CellSize() const
{
    // Halves round up, so that an outline covers an odd size too. A size of 101 by 60 has halves
    // of 51 by 30, and with a shadow its cell is 102 + 51 + 16 = 169 wide and 60 + 16 = 76 high.
    const glm::ivec2 half = (m_Size + 1) / 2;
    return half * 2 + glm::ivec2(m_HasShadow ? half.x + 2 * kGutter : kGutter, 2 * kGutter);
}

int PovSheet::Columns() const
{
    // Keeps the grid nearly square: 24 pictures take 5 columns, and SheetSize rounds up to 5 rows.
    return static_cast<int>(std::ceil(std::sqrt(m_Suffixes.size())));
}

glm::ivec2 PovSheet::SheetSize() const
{
    return CellSize() * glm::ivec2(Columns(), (m_Suffixes.size() + Columns() - 1) / Columns());
}

PixelRect PovSheet::Place(size_t index, int part) const
{
    // Half a gutter lies on each side of a cell's content. With 5 columns and cells of 169 by 76,
    // index 7 is in column 2 of row 1, at (342, 80).
    const glm::ivec2 corner = CellSize() * glm::ivec2(index % Columns(), index / Columns()) + kGutter / 2;
    const glm::ivec2 half = (m_Size + 1) / 2;
    if (part == 0)
        return {corner, m_Size};
    // The outlines stand right of the frame, one above the other. In the same cell they are at
    // (452, 80) and (452, 118).
    return {corner + glm::ivec2(2 * half.x + kGutter, (part - 1) * (half.y + kGutter)), half};
}

std::string PovSheet::WriteScene(const Record& record) const
{
    std::string scene = "#version 3.7;\n#include \"stage.inc\"\n";
    const auto line = [&]<typename... T>(fmt::format_string<T...> format, T&&... arguments) {
        scene += fmt::format(format, std::forward<T>(arguments)...) + '\n';
    };
    // Declared before the includes, so that these can already use the names.
    line("#declare Frames = {}; #declare Frame = 0; #declare Phase = 0;", m_Frames);
    for (const std::string& name : record.Texts("include"))
        line("#include \"{}\"", name);
    line("StageCamera({}, {}, {})", SheetSize().x, SheetSize().y, record.Get("elevation", 30.0f));

    const float zoom = record.Get("zoom", 1.0f);
    for (int frame = 0; frame < m_Frames; ++frame)
    {
        // Phase runs from 0 up to but not including 1: four frames get 0, 0.25, 0.5 and 0.75. The
        // model is declared again after it, so that its text is evaluated with the values of this
        // frame.
        line("#declare Frame = {}; #declare Phase = Frame / Frames;", frame);
        line("#declare StageModel = object {{ {} }}", record.Text("model"));
        if (record.Has("caster"))
            line("#declare StageCaster = object {{ {} }}", record.Text("caster"));
        for (int direction = 0; direction < m_Directions.y; ++direction)
        {
            // Direction 0 of 8 heads at -90 degrees and direction 2 at 0.
            const float heading = record.Has("directions") ? direction * 360.0f / m_Directions.x - 90 : 0;
            for (int part = m_HasModel ? 0 : 1; part <= (m_HasShadow ? 2 : 0); ++part)
            {
                constexpr const char* kShears[] = {"", "StageShadow(StageSun)", "StageShadow(y)"};
                const float scale = part == 0 ? 1 : 0.5f;
                // The anchor shrinks with the outline, so that object, shadow and frame share the
                // same ground point.
                const glm::vec2 origin = glm::vec2(Place(direction * m_Frames + frame, part).corner) + m_Anchor * scale;
                // POV-Ray applies these in the written order. The shear comes after the turn, so
                // the shadow falls the same way for each heading.
                line("object {{ {} rotate y * {} scale {} {} StagePlace({}, {}) }}",
                     part > 0 && record.Has("caster") ? "StageCaster" : "StageModel",
                     heading + record.Get("turn", 0.0f), zoom * scale, kShears[part], origin.x, origin.y);
            }
        }
    }
    return scene;
}

Path PovSheet::Render(int threads) const
{
    // The thread count is no part of the key, so a sheet rendered with one count is found again
    // with another.
    return Cache::Get(m_Key, [&] { return RunPovRay(threads); });
}

std::string PovSheet::RunPovRay(int threads) const
{
    const ScratchFolder folder;
    WriteFile(folder.path / "sheet.pov", m_Scene);
    std::vector<std::string> arguments = {"povray",
                                          "+Isheet.pov",
                                          "+Osheet.png",
                                          fmt::format("+W{}", SheetSize().x),
                                          fmt::format("+H{}", SheetSize().y),
                                          fmt::format("+WT{}", threads)};
    arguments.insert(arguments.end(), std::begin(kOptions), std::end(kOptions));
    // POV-Ray may read only a few folders. Copies also keep an edit during the run from spoiling the cache.
    for (const auto& [name, file] : m_Includes)
    {
        create_directories((folder.path / name).parent_path());
        WriteFile(folder.path / name, file->text);
    }
    // On a busy machine POV-Ray sometimes gives up waiting for its own threads.
    constexpr int kAttempts = 5;
    std::string output;
    // A further run follows only a time-out; other failures go straight to the check below.
    for (int attempt = 0; attempt < kAttempts && (attempt == 0 || output.find("Timed out") != std::string::npos);
         ++attempt)
        output = RunProgram(arguments, folder.path);
    if (!exists(folder.path / "sheet.png"))
        throw SourceError(m_Where, "POV-Ray cannot render this model:" + Complaint(output));
    std::string bytes = ReadFile(folder.path / "sheet.png");
    Image::Decode(bytes); // A run that was cut short must not reach the cache.
    return bytes;
}

const Image& PovSheet::Sheet() const
{
    // Held while rendering too, so threads that ask together wait for one result. A width of 0
    // marks a sheet not yet loaded; once loaded it is not changed, so the returned reference can
    // be read without the lock.
    const std::scoped_lock lock(m_SheetMutex);
    if (m_Sheet.Size().x == 0)
        m_Sheet = Image::Decode(ReadFile(Render(1)));
    return m_Sheet;
}

Image PovSheet::Shadow(size_t index) const
{
    constexpr float kSunDarkness = 0.40f, kContactDarkness = 0.26f;
    constexpr Pixel kShade{14, 24, 40, 0};

    const auto outline = [&](int part, float blur) {
        const PixelRect place = Place(index, part);
        // Doubling can overshoot by a pixel, hence the second crop: a width of 101 has an outline
        // of 51, which grows to 102.
        Image image = Sheet().Cropped(place).Resized(place.size * 2).Cropped({{}, m_Size});
        std::vector<float> cover;
        for (const Pixel& pixel : image.Pixels())
            cover.push_back(pixel.a / 255.0f);
        Blur(cover, m_Size, blur);
        return cover;
    };
    const std::vector<float> sun = outline(1, m_Blur), contact = outline(2, m_Blur * 2.5f);
    Image shadow(m_Size, kShade);
    for (size_t i = 0; i < sun.size(); ++i)
    {
        // Each shadow takes its share of the light that the other leaves. Where both cover fully,
        // 0.6 * 0.74 = 0.444 remains, which gives an alpha of 142.
        const float light = (1 - sun[i] * kSunDarkness) * (1 - (m_HasModel ? contact[i] * kContactDarkness : 0));
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the shade is never negative
        shadow.Pixels()[i].a = static_cast<uint8_t>((1 - light) * 255 + 0.5f);
    }
    return shadow;
}

Image PovSheet::Frame(size_t index) const
{
    Image frame = m_HasShadow ? Shadow(index) : Image(m_Size);
    // With a shadow of "only" this part of the sheet is empty, and the shadow stays as it is.
    frame.Draw(Sheet().Cropped(Place(index, 0)), {});
    return frame;
}

bool PovSheet::IsCutOff(size_t index) const
{
    for (int part = 0; part <= (m_HasShadow ? 1 : 0); ++part)
    {
        const PixelRect place = Place(index, part);
        // The crop is one pixel wider on each side, so a frame 60 wide fills columns 1 to 60.
        // Something visible in column 0 or 61 reaches beyond it.
        const PixelRect visible = Sheet().Cropped({place.corner - 1, place.size + 2}).VisibleRect(64);
        const glm::ivec2 end = visible.corner + visible.size;
        if (visible.size.x > 0 &&
            (visible.corner.x == 0 || visible.corner.y == 0 || end.x > place.size.x + 1 || end.y > place.size.y + 1))
            return true;
    }
    return false;
}
