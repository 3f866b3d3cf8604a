/*
 * Expands templates and scenes, written with reusable pieces, into trees of JSON objects. An
 * ObjectBuilder serves one object: Build stacks its keys and overrides as layers, ResolvePieces
 * slides the used pieces underneath, and Finish reads the result from the stack and builds the
 * children with further builders. Sizes go down the tree, and the parent settles positions once
 * its children are built. Overrides travel down until a name matches, and a shared flag tells the
 * level that wrote them whether one did.
 */
#include "bake/objects/Layout.h"

#include "bake/source/Record.h"

#include <glm/vec3.hpp>

namespace
{
using Pieces = std::map<std::string, Fragment>;
using glm::dvec2;
using glm::dvec3;

// Bounds both the nesting of objects and the number of layers in one object, so a piece that
// contains or uses itself ends in an error.
constexpr size_t kMaxDepth = 64;

/// What one source says about an object. An object is a stack of these: its pieces at the bottom, then its own keys,
/// then the overrides of the objects around it. Higher ones win.
using Layer = std::vector<std::pair<std::string, Fragment>>;

/// An entry of `inner` on its way down to the object that it names.
struct Override
{
    std::string path;
    Fragment keys;
    // Copies made on the way down share this flag, so the level that wrote the entry can tell
    // whether one of them met its object.
    std::shared_ptr<bool> found = std::make_shared<bool>(false);

    std::string_view FirstName() const { return std::string_view(path).substr(0, path.find('/')); }
};

/// A finished object, except for its position, which its parent may still change.
struct Box
{
    Json object;
    dvec2 size{};
    dvec3 position{};
};

bool IsComponent(const std::string& key)
{
    // The cast matters: isupper is undefined for a negative char.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

bool IsParameter(const std::string& key)
{
    // Any other key that is not a component counts as a parameter and must be claimed by a piece.
    // A new object key has to be listed here, or ResolvePieces rejects it as unknown.
    static const std::set<std::string> kObjectKeys = {"name",  "active", "layer", "rotation", "scale",
                                                      "at",    "size",   "dock",  "row",      "column",
                                                      "align", "use",    "inner", "slot",     "children"};
    return !IsComponent(key) && !kObjectKeys.contains(key);
}

const Fragment* Find(const Layer& layer, std::string_view key)
{
    const auto found =
        std::find_if(layer.rbegin(), layer.rend(), [&](const auto& entry) { return entry.first == key; });
    return found == layer.rend() ? nullptr : &found->second;
}

Fragment Sized(const Fragment& fragment, dvec2 size)
{
    return {fragment.node, With(fragment.scope, {{"w", ToNumber(size.x)}, {"h", ToNumber(size.y)}})};
}

dvec3 ToVector(const Json& value, dvec3 vector, const Location& where)
{
    if (!value.is_array() || value.size() < 2 || value.size() > 3 ||
        !std::all_of(value.begin(), value.end(), [](const Json& part) { return part.is_number(); }))
        throw SourceError(where, fmt::format("{} is not a list of two or three numbers", value.dump()));
    // A missing third number keeps its default: a scale of [2, 3] becomes (2, 3, 1).
    for (size_t i = 0; i < value.size(); ++i)
        vector[i] = value[i].get<double>();
    return vector;
}

/// Builds one object and, through more of its kind, all below it.
class ObjectBuilder
{
public:
    ObjectBuilder(const Pieces& pieces, dvec2 parentSize, Json parentLayer, size_t depth)
        : m_Pieces(pieces), m_ParentSize(parentSize), m_Size(parentSize), m_Layer(std::move(parentLayer)),
          m_Depth(depth)
    {}

    /// `sources` are the object's own keys and then its overrides; `passing` are overrides for objects further down.
    Box Build(const std::vector<Fragment>& sources, const std::string& defaultName,
              const std::vector<Override>& passing)
    {
        const Location& where = sources[0].Where();
        if (m_Depth > kMaxDepth)
            throw SourceError(where, "a piece contains itself");
        // PushBottom puts a layer under the others, so the highest override goes first and the
        // object's own keys end up lowest.
        for (const Fragment& source : sources | std::views::reverse)
            PushBottom(Entries(Sized(source, m_ParentSize)));
        const bool usesPiece = Find(m_Layers.front(), "use") != nullptr;
        try
        {
            ResolvePieces();
            return Finish(defaultName, passing);
        }
        catch (const SourceError& error)
        {
            if (!usesPiece || std::string_view(error.what()).find(where.file->string()) != std::string::npos)
                throw;
            throw SourceError(error, "in the piece used", where);
        }
    }

private:
    void PushBottom(Layer layer)
    {
        // Layers arrive from the top down, so an argument already present wins unless it is null.
        // Going backwards lets the last of two equal keys win, as in Find.
        for (const auto& [key, value] : layer | std::views::reverse)
            if (IsParameter(key) && (!m_Arguments.contains(key) || Evaluate(m_Arguments.at(key)).is_null()))
                m_Arguments.insert_or_assign(key, value);
        m_Layers.push_front(std::move(layer));
    }

    void ResolvePieces()
    {
        // A pushed piece's body becomes the front layer, so the loop goes on with the `use` of
        // that piece. A null name ends the chain.
        while (const Fragment* use = Find(m_Layers.front(), "use"))
        {
            const Json name = Evaluate(*use);
            if (name.is_null())
                break;
            const auto piece = m_Pieces.find(ToText(name));
            if (piece == m_Pieces.end())
                throw SourceError(use->Where(), fmt::format("unknown piece '{}'", ToText(name)));
            if (m_Layers.size() > kMaxDepth)
                throw SourceError(use->Where(), "a piece uses itself");
            PushPiece(Sized(piece->second, m_ParentSize));
        }
        // Pieces have taken out the arguments they declare; what is left and not null belongs to
        // none of them.
        for (const auto& [key, value] : m_Arguments)
            if (!Evaluate(value).is_null())
                throw SourceError(value.Where(), key == "style"
                                                     ? fmt::format("unknown style {}", Evaluate(value).dump())
                                                     : fmt::format("unknown key or parameter '{}'", key));
    }

    void PushPiece(const Fragment& piece)
    {
        auto scope = std::make_shared<Scope>(piece.scope);
        std::vector<Fragment> styles = TakeStyles({piece.node, scope});
        if (const NodePtr parameters = piece.node->Find("params"))
            for (const auto& [name, fallback] : parameters->entries)
            {
                // The caller's argument wins, then the last chosen style, then the fallback: with
                // a fallback of 1, styles that give 2 and 3, and no argument, the value is 3.
                Json value = TakeArgument(name);
                for (Fragment& style : styles | std::views::reverse)
                {
                    if (const auto styled = style.Find(name); styled && value.is_null())
                        value = Evaluate(*styled);
                    // Left in, the name would become an argument again when the style is pushed.
                    style = Without(style, {name});
                }
                // Parameters are set in the order of their declaration, so a fallback can build on
                // those before it.
                scope->Set(name, value.is_null() ? Evaluate({fallback, scope}) : value);
            }
        const ScopePtr full = ApplyLet({piece.node, scope});
        // Styles go in before the piece's body and so lie above it, yet below the caller's keys.
        // They get the full scope, with parameters and `let`.
        for (const Fragment& style : styles | std::views::reverse)
            PushBottom(Entries({style.node, full}));
        // Parameters that remain in the body become arguments for the piece that this one uses in
        // turn.
        PushBottom(Entries(Without({piece.node, full}, {"piece", "params", "styles", "let"})));
    }

    Json TakeArgument(const std::string& name)
    {
        const auto argument = m_Arguments.extract(name);
        return argument ? Evaluate(argument.mapped()) : Json();
    }

    /// The chosen styles that this piece has. The others are left for the piece that it uses.
    std::vector<Fragment> TakeStyles(const Fragment& piece)
    {
        const auto known = piece.Find("styles");
        if (!known || !m_Arguments.contains("style"))
            return {};
        // Copied first, since TakeArgument removes the entry.
        const Location where = m_Arguments.at("style").Where();
        std::vector<Fragment> styles;
        Json others;
        // A single value is walked as a list of one, so `style: a` and `style: [a, b]` both work,
        // and null gives no rounds.
        for (const Json& name : TakeArgument("style"))
        {
            if (const auto style = known->Find(ToText(name)))
                styles.push_back(*style);
            else if (!name.is_null())
                others.push_back(name);
        }
        if (!others.is_null())
            m_Arguments.emplace("style", Fragment{ToNode(others, where), piece.scope});
        return styles;
    }

    /// The value of the highest layer that gives one, and its place.
    std::pair<Json, Location> Top(std::string_view key, dvec2 size, Json (*evaluate)(const Fragment&) = Evaluate) const
    {
        // A null does not count as a value, so an override that yields null lets the layer below
        // show through.
        for (const Layer& layer : m_Layers | std::views::reverse)
            if (const Fragment* source = Find(layer, key))
                if (Json value = evaluate(Sized(*source, size)); !value.is_null())
                    return {std::move(value), source->Where()};
        return {};
    }

    Box Finish(const std::string& defaultName, const std::vector<Override>& passing)
    {
        // The size comes first because the name, scale, components and children are evaluated with
        // it as `w` and `h`.
        const auto [size, sizeAt] = Top("size", m_ParentSize, EvaluateBare);
        if (!size.is_null())
            m_Size = ToVector(size, {}, sizeAt);
        if (Json layer = Top("layer", m_Size).first; !layer.is_null())
            m_Layer = std::move(layer);
        // LineUp needs the children's sizes, so they are built before it. In a row without a size
        // they therefore see the inherited size, not the measured one.
        std::vector<Box> children = BuildChildren(passing);
        for (const int axis : {0, 1})
            LineUp(children, axis, size.is_null());

        const Json name = Top("name", m_Size).first;
        // Position must follow LineUp, since docking depends on the final m_Size.
        Box box{{{"name", name.is_null() ? defaultName : ToText(name)}}, m_Size, Position()};
        for (const char* key : {"active", "rotation"})
            if (Json value = Top(key, m_Size).first; !value.is_null())
                box.object[key] = key == std::string_view("active") ? Json(IsTrue(value)) : value;
        if (!m_Layer.is_null())
            box.object["layer"] = m_Layer;
        if (const auto [scale, at] = Top("scale", m_Size, EvaluateBare); !scale.is_null())
            box.object["scale"] = ToVector(scale.is_number() ? Json{scale, scale} : scale, dvec3(1), at);
        box.object["components"] = Components();
        for (Box& child : children)
        {
            if (child.position != dvec3(0))
                child.object["position"] = child.position;
            // This object's own components stay a map; its parent converts them in turn, or
            // Data::Files does for a root.
            Layout::ListComponents(child.object);
            box.object["children"].push_back(std::move(child.object));
        }
        return box;
    }

    dvec3 Position() const
    {
        static const std::map<std::string, dvec2> kDocks = {
            {"left", {-1, 0}},     {"right", {1, 0}},         {"top", {0, 1}},
            {"bottom", {0, -1}},   {"centre", {0, 0}},        {"top-left", {-1, 1}},
            {"top-right", {1, 1}}, {"bottom-left", {-1, -1}}, {"bottom-right", {1, -1}}};

        dvec3 position{};
        if (const auto [at, where] = Top("at", m_ParentSize, EvaluateBare); !at.is_null())
            position = ToVector(at, {}, where);
        if (const auto [dock, where] = Top("dock", m_ParentSize); !dock.is_null())
        {
            if (!kDocks.contains(ToText(dock)))
                throw SourceError(where, fmt::format("there is no edge {} to dock at", dock.dump()));
            // Positions are measured between centres, with y upwards: an object of 200 by 100
            // docked top-right in 2048 by 1536 goes to (924, 718). An `at` is added to that as an
            // offset.
            position += dvec3(kDocks.at(ToText(dock)) * (m_ParentSize - m_Size) / 2.0, 0);
        }
        return position;
    }

    Json Components() const
    {
        Json components = Json::object();
        for (const Layer& layer : m_Layers)
            for (const auto& [key, source] : layer)
            {
                if (!IsComponent(key))
                    continue;
                const Json fields = Evaluate(Sized(source, m_Size));
                // False drops what lower layers gave, though a higher layer can add the component
                // anew; null or true adds it without fields. Higher layers change single fields,
                // and merge_patch removes a field that is set to null.
                if (fields == false)
                    components.erase(key);
                else if (fields.is_object() || fields.is_null() || fields == true)
                    components[key].merge_patch(fields.is_object() ? fields : Json::object());
                else
                    throw SourceError(source.Where(), fmt::format("the fields of {} must be a map", key));
            }
        return components;
    }

    /// Axis 0 is a row, from the left; axis 1 a column, from the top.
    void LineUp(std::vector<Box>& children, int axis, bool takeSize)
    {
        const auto [gapValue, where] = Top(axis == 0 ? "row" : "column", m_Size);
        if (gapValue.is_null())
            return;
        if (!gapValue.is_number())
            throw SourceError(where, "a row or column takes its gap, a number");
        const double gap = gapValue.get<double>();
        dvec2 line{};
        for (const Box& child : children)
        {
            // Children of 100 and 50 with a gap of 10 give 160, as the first has no gap before it.
            // When centred, they end up at -30 and 55.
            line[axis] += child.size[axis] + (&child == &children.front() ? 0 : gap);
            line[1 - axis] = std::max(line[1 - axis], child.size[1 - axis]);
        }
        if (takeSize)
            m_Size = line;

        const Json align = Top("align", m_Size).first;
        const double slack = (m_Size[axis] - line[axis]) / 2;
        // The slack moves the line from the centre to one end: 160 in a width of 200 starts at -80
        // when centred and at -100 for `start`.
        double edge = -line[axis] / 2 + (align == "start" ? -slack : align == "end" ? slack : 0);
        for (Box& child : children)
        {
            // Added to what the child has, so its own `at` or dock remains as an offset.
            child.position[axis] += (edge + child.size[axis] / 2) * (axis == 0 ? 1 : -1);
            edge += child.size[axis] + gap;
        }
    }

    /// A child, with the overrides that the layers above its own have for it and its descendants.
    struct Child
    {
        Fragment source;
        std::string name;
        std::vector<Override> overrides;
    };

    static std::string NameOf(const Fragment& child)
    {
        if (const auto name = child.Find("name"))
            return ToText(Evaluate(*name));
        const auto use = child.Find("use");
        return use ? Path(ToText(Evaluate(*use))).filename().string() : "Object";
    }

    /// A direct child of the name keeps the override from reaching namesakes further down.
    static void HandDown(const Override& entry, std::vector<Child>& children)
    {
        const bool isDirect = std::ranges::count(children, entry.FirstName(), &Child::name) > 0;
        for (Child& child : children)
            if (!isDirect || child.name == entry.FirstName())
                child.overrides.push_back(entry);
    }

    static Override IntoSlot(const std::string& slot, const Fragment& children)
    {
        auto keys = std::make_shared<Node>(Node{Node::Kind::Map, children.Where()});
        keys->entries.push_back({"children", children.node});
        return {slot, {keys, children.scope}};
    }

    std::vector<Box> BuildChildren(const std::vector<Override>& passing) const
    {
        std::vector<Child> children;
        std::vector<Override> own;
        std::string slot;
        for (const Layer& layer : m_Layers)
        {
            // Read before the layer's own children are added, so `inner` reaches the children of
            // lower layers alone.
            if (const Fragment* inner = Find(layer, "inner"))
                for (const auto& [path, keys] : Entries(*inner))
                    HandDown(own.emplace_back(Override{path, keys}), children);
            if (const Fragment* list = Find(layer, "children"); list && !slot.empty())
                HandDown(own.emplace_back(IntoSlot(slot, *list)), children);
            else if (list)
                for (const Fragment& child : Items(Sized(*list, m_Size)))
                    children.push_back({child, NameOf(child)});
            // Set after the list was read: the children beside `slot` stay where they are, and
            // those of higher layers go into it.
            if (const Fragment* name = Find(layer, "slot"))
                slot = ToText(Evaluate(*name));
        }
        // Overrides from outside are handed down last, which puts them on top.
        for (const Override& entry : passing)
            HandDown(entry, children);

        std::vector<Box> boxes;
        for (const Child& child : children)
            if (auto box = BuildChild(child))
                boxes.push_back(std::move(*box));
        // Flags are set while the children are built, so this check must wait. Entries in
        // `passing` are checked by the level that wrote them.
        for (const Override& entry : own)
            if (!*entry.found)
                throw SourceError(entry.keys.Where(), fmt::format("the piece has no object '{}'", entry.path));
        return boxes;
    }

    std::optional<Box> BuildChild(const Child& child) const
    {
        std::vector<Fragment> sources = {child.source};
        std::vector<Override> passing;
        bool removed = false;
        for (const Override& entry : child.overrides)
        {
            // "door/handle" reaches the child "door" as "handle"; an entry that starts with
            // another name passes unchanged.
            if (entry.path == child.name)
            {
                *entry.found = true;
                removed |= entry.keys.node->kind != Node::Kind::Map && Evaluate(entry.keys) == false;
                sources.push_back(entry.keys);
            }
            else if (entry.FirstName() == child.name)
                passing.push_back({entry.path.substr(child.name.size() + 1), entry.keys, entry.found});
            else
                passing.push_back(entry);
        }
        // Waits for the end of the loop, so that every entry that names this child is marked as
        // found.
        if (removed)
            return std::nullopt;
        return ObjectBuilder(m_Pieces, m_Size, m_Layer, m_Depth + 1).Build(sources, child.name, passing);
    }

    const Pieces& m_Pieces;
    dvec2 m_ParentSize;
    dvec2 m_Size;
    Json m_Layer;
    size_t m_Depth;
    std::deque<Layer> m_Layers;
    std::map<std::string, Fragment> m_Arguments;
};
} // namespace

Layout::Layout(const Sources& sources)
{
    for (const Fragment& piece : sources.OfKind("piece"))
        if (const auto [known, added] = m_Pieces.emplace(ToText(Evaluate(*piece.Find("piece"))), piece); !added)
            throw SourceError(piece.Where(), fmt::format("the piece '{}' is already defined at {}", known->first,
                                                         known->second.Where().Text()));
}

Json Layout::Build(const Fragment& root, const std::string& name) const
{
    // Serves as the parent's size for a root, which gives `w`, `h` and docking something to refer
    // to.
    constexpr dvec2 kReferenceScreen{2048, 1536};
    Box box = ObjectBuilder(m_Pieces, kReferenceScreen, {}, 0).Build({root}, name, {});
    if (box.position != dvec3(0))
        box.object["position"] = box.position;
    return box.object;
}

void Layout::ListComponents(Json& object)
{
    Json list = Json::array();
    for (const auto& entry : object["components"].items())
    {
        // What follows a # is cut off, so one object can hold a class twice: Sound#1 and Sound#2
        // both give the class Sound.
        list.push_back({{"class", entry.key().substr(0, entry.key().find('#'))}});
        list.back().update(entry.value());
    }
    if (list.empty())
        object.erase("components");
    else
        object["components"] = std::move(list);
}
