/*
 * Turns an animation target into an object that reads and writes the property behind it. Opening a
 * channel finds the child by path, then the component, and picks the channel kind for the
 * property; a missing piece gives null, for which a message can be built. Each channel keeps a
 * plain reference to its owner and hands the owner's life to the base class, so callers must ask
 * isAlive() before they read or write. Several kinds skip writes that would change nothing.
 */
#include "engine/animation/Channel.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/scenefile/FieldValue.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Reaches its property through two plain function pointers, so one class serves both whole numbers
// and single axes of a vector.
template <class Owner>
class NumberChannel final : public Channel {
public:
    using Getter = float (*)(const Owner&);
    using Setter = void (*)(Owner&, float);

    NumberChannel(Owner& owner, Getter get, Setter set) : Channel(owner.life()), owner(owner), get(get), set(set) {}

    TrackValue read() const override { return TrackValue::of(get(owner)); }
    void write(const TrackValue& value) override {
        // Compares with what the owner holds now, not with the last write, so a value changed by
        // other code is written again.
        if (value.numbers[0] != get(owner)) set(owner, value.numbers[0]);
    }

private:
    Owner& owner;
    Getter get;
    Setter set;
};

template <class Owner, auto get, auto set>
class FlagChannel final : public Channel {
public:
    explicit FlagChannel(Owner& owner) : Channel(owner.life()), owner(owner) {}

    TrackValue read() const override { return TrackValue::ofFlag((owner.*get)()); }
    void write(const TrackValue& value) override {
        // The comparison covers text and the step mark too. It matches because flag keys and
        // read() both build their values with ofFlag.
        if (value != read()) (owner.*set)(value.numbers[0] != 0);
    }

private:
    Owner& owner;
};

using ActiveChannel = FlagChannel<Object, &Object::isActiveSelf, &Object::setActive>;
using EnabledChannel = FlagChannel<Component, &Component::isEnabled, &Component::setEnabled>;

/// Red, green and blue; alpha is a channel of its own.
class TintChannel final : public Channel {
public:
    explicit TintChannel(Graphic& graphic) : Channel(graphic.life()), graphic(graphic) {}

    TrackValue read() const override { return {{graphic.color().r, graphic.color().g, graphic.color().b}}; }
    void write(const TrackValue& value) override {
        // The current alpha is read back and passed on, so a tint track does not undo what an
        // alpha track wrote.
        graphic.setColor({value.numbers[0], value.numbers[1], value.numbers[2], graphic.alpha()});
    }

private:
    Graphic& graphic;
};

/// A value with no text stands for the rest sprite.
class SpriteChannel final : public Channel {
public:
    explicit SpriteChannel(Image& image) : Channel(image.life()), image(image) {}

    // Reports an address only while the image still shows what this channel put there. Once other
    // code has set another sprite, the text is null.
    TrackValue read() const override { return TrackValue::ofText(image.sprite() == shown ? shownAddress : nullptr); }

    void write(const TrackValue& value) override {
        // Compares pointers, not letters: two keys with the same address text are different values
        // and set the sprite again. A null text is never skipped, so the rest sprite is always put
        // back.
        if (value.text && value.text == read().text) return;
        shownAddress = value.text;
        shown = value.text ? Sprite(*value.text) : rest;
        image.setSprite(shown);
    }

    TrackValue takeAsRest() override {
        // Takes a new rest sprite only if the image shows something this channel did not write.
        // Otherwise a sprite from a clip would become the rest sprite; its address is returned
        // instead, which brings it back when written.
        if (!read().text) rest = image.sprite();
        return TrackValue::ofText(read().text);
    }

private:
    Image& image;
    Sprite rest;
    Sprite shown;
    // Points to a text owned by a clip, not to a copy.
    const std::string* shownAddress = nullptr;
};

/// A bound field cannot be read, so it has no rest value: it stays as it was last written.
class FieldChannel final : public Channel {
public:
    FieldChannel(Component& component, const Member& field)
        : Channel(component.life()), component(component), field(field) {}

    TrackValue read() const override { return written; }
    TrackValue takeAsRest() override { return TrackValue::ofText(nullptr); }

    void write(const TrackValue& value) override {
        if (value == written) return;
        // Remembered before the field is set, so a value that the field rejects is reported once
        // and not on every frame.
        written = value;
        // The null text comes from takeAsRest. There is nothing to restore, so the field keeps its
        // value.
        if (!value.text) return;

        guarded(component, [&] {
            // Numbers are tried first unless the value steps. Between the keys "0" and "10" at
            // share 0.3, a mixed value holds the number 3 and still the text "0": a number field
            // gets 3, while a field that refuses numbers gets "0".
            if (value.steps || !field.setNumbers(&component, value.numbers)) {
                field.set(&component, FieldValue{*value.text, component});
            }
        });
    }

private:
    Component& component;
    const Member& field;
    TrackValue written = TrackValue::ofText(nullptr);
};

// Wraps a getter and a setter known at compile time in lambdas without captures, which convert to
// the function pointers that NumberChannel stores.
template <auto get, auto set, class Owner>
std::unique_ptr<Channel> numberChannel(Ref<Owner> owner) {
    if (!owner) return nullptr;
    return std::make_unique<NumberChannel<Owner>>(
        *owner, [](const Owner& target) { return (target.*get)(); },
        [](Owner& target, float number) { (target.*set)(number); });
}

template <auto get, auto set, int axis>
std::unique_ptr<Channel> axisChannel(Object& object) {
    const auto setAxis = [](Object& target, float number) {
        // Reads both axes, replaces one and writes both back. Separate tracks can therefore drive
        // x and y of the same property without disturbing each other.
        Vec2 both = (target.*get)();
        both[axis] = number;
        (target.*set)(both);
    };
    const auto getAxis = [](const Object& target) { return (target.*get)()[axis]; };
    return std::make_unique<NumberChannel<Object>>(object, getAxis, setAxis);
}

template <class Kind, class Owner>
std::unique_ptr<Channel> channelOn(Ref<Owner> owner) {
    return owner ? std::make_unique<Kind>(*owner) : nullptr;
}

std::unique_ptr<Channel> tintAlphaChannel(Object& object) {
    return numberChannel<&Graphic::alpha, &Graphic::setAlpha>(object.find<Graphic>());
}

std::unique_ptr<Channel> alphaChannel(Object& object) {
    // A graphic with no children and no CanvasGroup fades through its own alpha. In any other case
    // the group is used, and opening the channel adds one if the object has none.
    const bool isLoneGraphic = object.childCount() == 0 && object.find<Graphic>() && !object.find<CanvasGroup>();
    if (isLoneGraphic) return tintAlphaChannel(object);
    return numberChannel<&CanvasGroup::alpha, &CanvasGroup::setAlpha>(Ref(object.getOrAdd<CanvasGroup>()));
}

std::unique_ptr<Channel> fieldChannel(Object& object, const Target& target) {
    // Dereferenced unchecked, as is the field below: the clip reader refuses tracks that name an
    // unknown component type or field.
    const ComponentType& type = *ComponentType::find(target.componentType);
    for (const auto& component : object.components()) {
        // The first matching component is taken; further ones of that type on the object are not
        // animated.
        if (!type.isTypeOf(*component)) continue;
        if (target.property == Property::Enabled) return std::make_unique<EnabledChannel>(*component);
        return std::make_unique<FieldChannel>(*component, *type.findField(target.field));
    }
    return nullptr;
}

} // namespace

std::unique_ptr<Channel> openChannel(Object& root, const Target& target) {
    const Ref<Object> object = target.path.empty() ? Ref(root) : root.find(target.path);
    if (!object) return nullptr;

    // setScale is overloaded, and the cast selects the version that takes both axes.
    constexpr auto setScale = static_cast<void (Object::*)(Vec2)>(&Object::setScale);
    switch (target.property) {
    case Property::X: return axisChannel<&Object::position, &Object::setPosition, 0>(*object);
    case Property::Y: return axisChannel<&Object::position, &Object::setPosition, 1>(*object);
    case Property::ScaleX: return axisChannel<&Object::scale, setScale, 0>(*object);
    case Property::ScaleY: return axisChannel<&Object::scale, setScale, 1>(*object);
    case Property::Width: return axisChannel<&Object::size, &Object::setSize, 0>(*object);
    case Property::Height: return axisChannel<&Object::size, &Object::setSize, 1>(*object);
    case Property::Rotation: return numberChannel<&Object::rotation, &Object::setRotation>(object);
    case Property::Active: return channelOn<ActiveChannel>(object);
    case Property::Alpha: return alphaChannel(*object);
    case Property::Tint: return channelOn<TintChannel>(object->find<Graphic>());
    case Property::TintAlpha: return tintAlphaChannel(*object);
    case Property::Sprite: return channelOn<SpriteChannel>(object->find<Image>());
    case Property::Fill: return numberChannel<&Image::fillAmount, &Image::setFillAmount>(object->find<Image>());
    case Property::Saturation: return numberChannel<&Image::saturation, &Image::setSaturation>(object->find<Image>());
    case Property::Enabled:
    case Property::Field: return fieldChannel(*object, target);
    }
    return nullptr;
}

std::string describeMissing(const Object& root, const Target& target) {
    const Ref<Object> object = root.find(target.path);
    // An empty path means the root itself, so only a named child can be reported as missing.
    if (!object && !target.path.empty()) return fmt::format("{} has no child \"{}\"", root.path(), target.path);

    // Targets without a component type that fail on an existing object are those that need a
    // Graphic or an Image, hence the fixed word.
    const std::string wanted = target.componentType.empty() ? "Image" : target.componentType;
    return fmt::format("{} has no {} to animate", object ? object->path() : root.path(), wanted);
}

} // namespace engine
