/*
 * Builds clips from XML elements. Each property attribute of a Track element becomes one or more
 * tracks, with a list of timed keys, for every path it names; a pair of numbers is split into one
 * track per axis. The clip's length is worked out only after all tracks are read, and events come
 * last because they may refer to that length. Texts in keys are owned by the clip, and the keys
 * merely point to them. The helpers at the end check attributes and children and fail with the
 * line at fault.
 */
#include "engine/animation/ClipReader.h"

#include "engine/animation/Keys.h"
#include "engine/base/Strings.h"
#include "engine/core/ComponentType.h"
#include "engine/scenefile/FieldValue.h"

#include <fmt/format.h>

namespace engine {
namespace {

using Relation = Track::Relation;

constexpr float usualFramesPerSecond = 12;
// Attributes that tune a Track element rather than name a property. A new setting must be added
// here, or read() will take it for a property and refuse it.
constexpr std::string_view trackSettings = "path stagger optional ease fps";

/// An attribute whose values are one number, or one for each axis.
struct NumberAttribute {
    std::string_view name;
    Property first;
    // When set, each value is a pair such as "3 4", and the attribute yields two tracks.
    std::optional<Property> second = std::nullopt;
    Relation relation = Relation::Replaces;
};

constexpr auto numberAttributes = std::to_array<NumberAttribute>({
    {"position", Property::X, Property::Y},
    {"x", Property::X},
    {"y", Property::Y},
    {"offset", Property::X, Property::Y, Relation::Adds},
    {"offsetX", Property::X, {}, Relation::Adds},
    {"offsetY", Property::Y, {}, Relation::Adds},
    {"scale", Property::ScaleX, Property::ScaleY},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"grow", Property::ScaleX, Property::ScaleY, Relation::Multiplies},
    {"growX", Property::ScaleX, {}, Relation::Multiplies},
    {"growY", Property::ScaleY, {}, Relation::Multiplies},
    {"rotation", Property::Rotation},
    {"turn", Property::Rotation, {}, Relation::Adds},
    {"size", Property::Width, Property::Height},
    {"width", Property::Width},
    {"height", Property::Height},
    {"alpha", Property::Alpha},
    {"fill", Property::Fill},
    {"saturation", Property::Saturation},
});

bool isAmong(std::string_view word, std::string_view words) {
    // Matches whole words only, so "off" is not found in "offset".
    return std::ranges::count(splitWords(words), word) > 0;
}

bool readFlag(std::string_view text) {
    const std::optional<bool> flag = parseBool(text);
    if (!flag) throw std::invalid_argument(fmt::format("\"{}\" is neither true nor false", text));
    return *flag;
}

/// The numbers of a value that a field could glide through; none for any other text.
std::optional<std::array<float, 4>> channelsOf(std::string_view text) {
    const std::vector<std::string_view> words = splitWords(text);
    // Flags are ruled out first, since there is nothing between true and false to glide through.
    if (words.empty() || words.size() > 2 || parseBool(text)) return std::nullopt;

    const std::optional<float> x = parseFloat(words.front());
    // For a single word, front and back are the same, so "5" gives 5 and 5 while "3 4" gives 3 and
    // 4. A field that wants one number can take the first.
    const std::optional<float> y = parseFloat(words.back());
    if (x && y) return {{*x, *y}};
    try {
        // What is not a number may still be a color. If that fails too, the text has no numbers
        // and the value will step.
        const Color color = Color::parse(text);
        return {{color.r, color.g, color.b, color.a}};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Turns each property of one `Track` element into tracks, one for each path and axis.
class TrackReader {
public:
    TrackReader(const XmlElement& element, Clip& clip) : element(element), clip(clip) {}

    void read() {
        allowChildren(element, "");
        for (const XmlAttribute& attribute : element.attributes) {
            if (isAmong(attribute.name, trackSettings)) continue;
            // One attribute is one property, so an element with both "x" and "alpha" gives tracks
            // for each, with the same paths, ease and stagger.
            readAt(attribute.line, [&] { readProperty(attribute.name, attribute.value); });
        }
    }

private:
    using Keys = std::vector<Track::Key>;

    void readProperty(std::string_view name, std::string_view text) {
        // The table is searched first; names with a dot come last and are taken as a component and
        // its field.
        const auto* number = std::ranges::find(numberAttributes, name, &NumberAttribute::name);
        if (number != numberAttributes.end())
            readNumbers(*number, text);
        else if (name == "active")
            add(Property::Active, flagKeys(text));
        else if (name == "color")
            readColors(text);
        else if (name == "sprite")
            add(Property::Sprite, keysOf(text, [this](auto value) { return textValue(value); }));
        else if (name == "frames")
            readFrames(text);
        else if (contains(name, "."))
            readBoundField(name, text);
        else
            throw std::invalid_argument(fmt::format("a track has no property \"{}\"", name));
    }

    void readNumbers(const NumberAttribute& attribute, std::string_view text) {
        if (!attribute.second) {
            add(attribute.first, keysOf(text, [](auto value) { return TrackValue::of(readNumber(value)); }),
                attribute.relation);
            return;
        }
        for (const int axis : {0, 1}) {
            // The text is parsed once for each axis, and each pass keeps its own component.
            // "offset" thus becomes an X track and a Y track, both adding to the pose.
            const Keys keys = keysOf(text, [axis](auto value) { return TrackValue::of(parseVec2(value)[axis]); });
            add(axis == 0 ? attribute.first : *attribute.second, keys, attribute.relation);
        }
    }

    void readColors(std::string_view text) {
        add(Property::Tint, keysOf(text, [](auto value) {
                const Color color = Color::parse(value);
                return TrackValue{{color.r, color.g, color.b}};
            }));

        const Keys alphas = keysOf(text, [](auto value) { return TrackValue::of(Color::parse(value).a); });
        const auto isTranslucent = [](const Track::Key& key) { return key.value.numbers[0] < 1; };
        // The alpha track is made only if some key is translucent. Fully opaque colors leave the
        // graphic's alpha to other tracks.
        if (std::ranges::any_of(alphas, isTranslucent)) add(Property::TintAlpha, alphas);
    }

    void readFrames(std::string_view text) {
        const float framesPerSecond = numberAttribute(element, "fps", usualFramesPerSecond);
        // The list is expanded before the check, so a text that expands to nothing is refused;
        // keys.back() below needs at least one frame.
        const std::vector<std::string> frames = expandFrames(text);
        if (frames.empty() || framesPerSecond <= 0) throw std::invalid_argument("there are no frames to show");

        Keys keys;
        const auto append = [&](TrackValue value) {
            // The time follows from the number of keys so far. Four frames at 12 per second start
            // at 0, 1/12, 2/12 and 3/12 s, and the repeated last one lands at 4/12, so the clip
            // lasts a third of a second by default.
            keys.push_back({static_cast<float>(keys.size()) / framesPerSecond, Ease::Step, value});
        };
        for (const std::string& frame : frames)
            append(textValue(frame));
        // The last frame gets as much time as the others.
        append(keys.back().value);
        add(Property::Sprite, keys);
    }

    void readBoundField(std::string_view name, std::string_view text) {
        const std::string typeName(name.substr(0, name.find('.')));
        // Everything after the first dot is the field's name, further dots included.
        const std::string field(name.substr(typeName.size() + 1));
        const ComponentType* type = ComponentType::find(typeName);
        if (!type) throw std::invalid_argument(fmt::format("there is no component {}", typeName));

        if (field == "enabled") {
            // Comes before the field lookup because every component can be enabled, whether or not
            // its type binds a field of that name.
            add({{}, Property::Enabled, typeName, field}, flagKeys(text));
        } else if (name == "Image.fill" || name == "Image.fillAmount") {
            // Sent to the built-in property, whose channel can read the current value and so has a
            // rest value, which a bound field lacks.
            readProperty("fill", text);
        } else if (type->findField(field)) {
            add({{}, Property::Field, typeName, field}, keysOf(text, [this](auto value) { return fieldValue(value); }));
        } else {
            throw std::invalid_argument(fmt::format("{} has no field \"{}\"", typeName, field));
        }
    }

    template <class ReadValue>
    Keys keysOf(std::string_view text, ReadValue readValue) const {
        Keys keys;
        // The element's "ease" is passed along as the default for its keys, and linear is used
        // when there is none.
        for (const WrittenKey& key : splitKeys(text, parseEase(element.find("ease").value_or("linear")))) {
            keys.push_back({key.time, key.ease, readValue(key.value)});
        }
        return keys;
    }

    Keys flagKeys(std::string_view text) const {
        return keysOf(text, [](auto value) { return TrackValue::ofFlag(readFlag(value)); });
    }

    TrackValue textValue(std::string_view text) {
        // Each text is allocated on its own, so the pointer stays valid when the list grows. The
        // clip must outlive every value that carries the pointer.
        return TrackValue::ofText(clip.texts.emplace_back(std::make_shared<std::string>(text)).get());
    }

    /// Only the field knows whether it wants numbers or a text, so the value carries both.
    TrackValue fieldValue(std::string_view text) {
        const TrackValue value = textValue(text);
        const auto channels = channelsOf(text);
        // With numbers the value is not marked as stepping, so it can be mixed; without them it
        // stays a plain text that steps.
        return channels ? TrackValue{*channels, value.text} : value;
    }

    void add(Property property, const Keys& keys, Relation relation = Relation::Replaces) {
        add({{}, property, {}, {}}, keys, relation);
    }

    void add(Target target, Keys keys, Relation relation = Relation::Replaces) {
        const float stagger = numberAttribute(element, "stagger", 0);
        for (const std::string_view path : split(element.find("path").value_or(""), ',')) {
            // A dot stands for the animator's own object, which a target expresses as an empty
            // path.
            target.path = trim(path) == "." ? "" : trim(path);
            clip.tracks.push_back({target, relation, keys, element.line.text(), flagAttribute(element, "optional")});
            // Shifts the keys after the track is stored, so the delay adds up from path to path.
            // With "a,b,c" and a stagger of 0.1, a key at 0.5 falls at 0.5, 0.6 and 0.7.
            for (Track::Key& key : keys)
                key.time += stagger;
        }
    }

    const XmlElement& element;
    Clip& clip;
};

bool isAtEnd(const XmlElement& event) {
    return event.require("at") == "end";
}

ClipEvent readEvent(const XmlElement& element, float clipLength) {
    allowAttributes(element, "at call with optional sound volume");
    // "end" is turned into the clip's length here, so readClip must have settled the length first.
    const ClipEvent event{.time = isAtEnd(element) ? clipLength : numberAttribute(element, "at", 0),
                          .method = std::string(element.find("call").value_or("")),
                          .argument = std::string(element.find("with").value_or("")),
                          .sound = std::string(element.find("sound").value_or("")),
                          .volume = numberAttribute(element, "volume", 1),
                          .origin = element.line.text(),
                          .optional = flagAttribute(element, "optional")};

    if (event.method.empty() && event.sound.empty()) element.line.fail("an event needs a \"call\" or a \"sound\"");
    // Both bounds are allowed. An event beyond the end can only occur if "length" is written out,
    // since the default length covers all events.
    if (event.time < 0 || event.time > clipLength) element.line.fail("the event lies outside the clip's length");
    return event;
}

// The default length of a clip: the latest last key or event. Staggered keys count with their
// shifted times.
float lastMoment(const XmlElement& element, const Clip& clip) {
    float last = 0;
    for (const Track& track : clip.tracks)
        last = std::max(last, track.keys.back().time);
    for (const XmlElement& child : element.children) {
        // An event at "end" is left out because its time is the very length being worked out here.
        if (child.tag == "Event" && !isAtEnd(child)) last = std::max(last, numberAttribute(child, "at", 0));
    }
    return last;
}

} // namespace

bool holdsClip(const XmlElement& element) {
    const auto isPart = [](const XmlElement& child) { return child.tag == "Track" || child.tag == "Event"; };
    // A length alone is enough, so an element without tracks or events can serve as a clip that
    // only lets time pass.
    return element.find("length") || std::ranges::any_of(element.children, isPart);
}

std::shared_ptr<const Clip> readClip(const XmlElement& element) {
    auto clip = std::make_shared<Clip>();
    for (const XmlElement& child : element.children) {
        if (child.tag == "Track") TrackReader(child, *clip).read();
    }

    clip->loops = flagAttribute(element, "loop");
    // A written length wins even if it is shorter than the last key.
    clip->length = numberAttribute(element, "length", lastMoment(element, *clip));
    if (clip->length < 0) element.line.fail("a clip's length cannot be negative");

    for (const XmlElement& child : element.children) {
        if (child.tag == "Event") clip->events.push_back(readEvent(child, clip->length));
    }
    // The sort is stable, so events at the same time keep the order in which the file lists them.
    std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
    return clip;
}

void allowAttributes(const XmlElement& element, std::string_view allowed) {
    for (const XmlAttribute& attribute : element.attributes) {
        if (isAmong(attribute.name, allowed)) continue;
        attribute.line.fail(fmt::format("<{}> takes no \"{}\" here", element.tag, attribute.name));
    }
}

void allowChildren(const XmlElement& element, std::string_view allowed) {
    for (const XmlElement& child : element.children) {
        if (!isAmong(child.tag, allowed)) child.line.fail(fmt::format("<{}> takes no <{}>", element.tag, child.tag));
    }
}

float numberAttribute(const XmlElement& element, std::string_view name, float otherwise) {
    const std::optional<std::string_view> text = element.find(name);
    // The fallback applies only when the attribute is absent. One that is present but unreadable
    // is an error at the element's line.
    return text ? readAt(element.line, [&] { return readNumber(*text); }) : otherwise;
}

bool flagAttribute(const XmlElement& element, std::string_view name) {
    // An absent flag is false, but any text that is neither true nor false is refused.
    return readAt(element.line, [&] { return readFlag(element.find(name).value_or("false")); });
}

} // namespace engine
