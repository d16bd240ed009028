/*
 * Lets scene files set fields and call methods of C++ objects by name. Registration hands
 * ComponentType a factory, a type test and describeInto, which lets the class's describe fill a
 * Members table through a Binding. The Binding wraps each pointer in a DataMember or
 * FunctionMember, which casts an untyped target back to its class and then assigns or calls with a
 * value made from text or numbers. Records inside components are described the same way and read
 * from XML elements.
 */
#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/Event.h"
#include "engine/scenefile/FieldValue.h"

/// Makes a component class known to scene files under its name. It stands in the class's source file, inside its
/// namespace. If the class has fields or methods for scene files, its `describe` lists them:
///
///     ENGINE_COMPONENT(TillController);
///
///     void TillController::describe(engine::Binding<TillController>& bind) {
///         bind.inherit<PanelControllerBase>();
///         ENGINE_BIND(amountText, countSeconds, onTillClicked);
///     }
#define ENGINE_COMPONENT(Class)                                                                                        \
    [[maybe_unused]] static const bool isRegistered##Class = ::engine::detail::registerComponent<Class>(#Class)

/// Binds up to 64 members under their own names: data members as fields, functions as methods.
#define ENGINE_BIND(...) ENGINE_RESCAN(ENGINE_BIND_EACH(__VA_ARGS__)) static_cast<void>(0)

// Binds one name and leaves the rest to a later scan. ENGINE_BIND(amountText, countSeconds) first
// yields the call for amountText and a pending ENGINE_BIND_NEXT () (countSeconds), which the next
// scan turns into the second call. __VA_OPT__ drops the tail after the last name, and that ends
// the chain.
#define ENGINE_BIND_EACH(name, ...)                                                                                    \
    bind.member(#name, &std::remove_reference_t<decltype(bind)>::Class::name);                                         \
    __VA_OPT__(ENGINE_BIND_NEXT ENGINE_PARENTHESES(__VA_ARGS__))
// The preprocessor does not expand a macro inside its own expansion, so this detour holds the name
// back until the next scan.
#define ENGINE_BIND_NEXT() ENGINE_BIND_EACH
#define ENGINE_PARENTHESES ()
// The nesting multiplies the scans, and each scan unfolds one more name.
#define ENGINE_RESCAN(...) ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(__VA_ARGS__))))
#define ENGINE_RESCAN16(...) ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(__VA_ARGS__))))
#define ENGINE_RESCAN4(...) ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(__VA_ARGS__)))
#define ENGINE_RESCAN1(...) __VA_ARGS__

namespace engine {

namespace detail {

template <class T>
concept Described = requires { &T::describe; };

template <class T>
T& targetAs(void* target) {
    // A component's pointer must have been a Component* before it became void*, because only that
    // type can be cast back from it. The second cast then finds T, even if Component does not lie
    // at its start.
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T&>(*static_cast<Component*>(target));
    else
        return *static_cast<T*>(target);
}

/// `describe` may be a base class's, which serves a derived class that adds nothing.
template <class T>
void describeWith(void (*describe)(Binding<T>&), Members& members) {
    Binding<T> bind(members);
    describe(bind);
}

template <class T>
void describeInto(Members& members) {
    // The address of an inherited describe carries the base's Binding in its type, so describeWith
    // deduces the base class and binds its members. A type without describe adds nothing.
    if constexpr (Described<T>) describeWith(&T::describe, members);
}

template <class Record>
void readRecord(Record& record, const XmlElement& element, Component& owner) {
    // The table is built once for each record type, when its first element is read.
    static const Members members = [] {
        Members described;
        describeInto<Record>(described);
        return described;
    }();
    members.read(&record, element, owner);
}

// The caller must pass at least one number, and four for a Color. False means that this type
// cannot be made from numbers, and the value is then untouched.
template <class Value>
bool fromNumbers(std::span<const float> numbers, Value& value) {
    // Bool has to be tested before the arithmetic types, as it is one of them and a plain cast
    // would turn 0.2 into true. Other whole-number types drop the fraction, so 2.9 becomes 2 for
    // an int.
    if constexpr (std::is_same_v<Value, bool>)
        value = numbers.front() >= 0.5f;
    else if constexpr (std::is_arithmetic_v<Value>)
        value = static_cast<Value>(numbers.front());
    else if constexpr (std::is_same_v<Value, Vec2>)
        value = {numbers.front(), numbers[numbers.size() > 1 ? 1 : 0]};
    else if constexpr (std::is_same_v<Value, Color>)
        value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    else
        return false;
    return true;
}

template <class Class, class Value>
class DataMember final : public Member {
public:
    explicit DataMember(Value Class::* member) : member(member) {}

    void set(void* target, const FieldValue& value) const override {
        if constexpr (Described<Value> || isRecordList)
            value.failAs("a record, which is written as an element");
        else
            readField(value, targetAs<Class>(target).*member);
    }

    bool setNumbers(void* target, std::span<const float> numbers) const override {
        return fromNumbers(numbers, targetAs<Class>(target).*member);
    }

    // Each element appends an entry to a record list, while a single record is filled in place, so
    // a second element goes into the same record. False tells the caller that the field holds no
    // records.
    bool readRecord(void* target, const XmlElement& element, Component& owner) const override {
        [[maybe_unused]] Value& field = targetAs<Class>(target).*member;
        if constexpr (isRecordList)
            detail::readRecord(field.emplace_back(), element, owner);
        else if constexpr (Described<Value>)
            detail::readRecord(field, element, owner);
        return isRecordList || Described<Value>;
    }

private:
    static constexpr bool isRecordList = requires { requires Described<typename Value::value_type>; };

    Value Class::* member;
};

/// A function with one parameter or none. A routine is started on the component.
template <class Class, class Function, class Result, class... Parameter>
class FunctionMember final : public Member {
public:
    static_assert(sizeof...(Parameter) <= 1, "a bound method takes one argument at most");

    explicit FunctionMember(Function function) : function(function) {}

    void set(void* target, const FieldValue& value) const override { call(target, read<Parameter>(value)...); }

    bool setNumbers(void* target, std::span<const float> numbers) const override {
        // Without a parameter the fold is empty and gives false, so numbers never call such a
        // function.
        return (callWithNumbers<Parameter>(target, numbers) || ...);
    }

private:
    template <class Value>
    static Value read(const FieldValue& value) {
        Value argument{};
        readField(value, argument);
        return argument;
    }

    template <class Value>
    bool callWithNumbers(void* target, std::span<const float> numbers) const {
        Value argument{};
        if (!fromNumbers(numbers, argument)) return false;
        call(target, std::move(argument));
        return true;
    }

    void call(void* target, Parameter... argument) const {
        [[maybe_unused]] Class& self = targetAs<Class>(target);
        const auto invoke = [&] {
            if constexpr (std::is_member_pointer_v<Function>)
                return (self.*function)(std::move(argument)...);
            else
                return function(std::move(argument)...);
        };
        if constexpr (std::is_same_v<Result, Routine>)
            self.run(invoke());
        else
            static_cast<void>(invoke());
    }

    Function function;
};

template <class T>
bool registerComponent(std::string_view name) noexcept {
    // Stays null for a type that cannot be default-constructed, such as an abstract class.
    Component* (*create)() = nullptr;
    if constexpr (std::is_default_constructible_v<T>) create = []() -> Component* { return new T; };
    const auto isTypeOf = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    return ComponentType::add({name, typeid(T), create, isTypeOf, &describeInto<T>});
}

} // namespace detail

/// Collects what scene files and clips may name of a component, or of a record that a component holds.
template <class T>
class Binding {
public:
    using Class = T;

    explicit Binding(Members& members) : members(members) {}

    /// Takes over the fields and methods of a base class.
    template <class Base>
    void inherit() {
        detail::describeInto<Base>(members);
    }

    /// A data member, or a setter.
    template <class Pointer>
    void field(std::string_view name, Pointer pointer) {
        members.addField(name, wrap(pointer));
    }
    /// A function that buttons and key frames can call.
    template <class Pointer>
    void method(std::string_view name, Pointer pointer) {
        members.addMethod(name, wrap(pointer));
    }

    // Functions become methods here. A setter that scene files should write like a field has to be
    // bound with field instead.
    template <class Pointer>
    void member(std::string_view name, Pointer pointer) {
        if constexpr (std::is_member_object_pointer_v<Pointer>)
            field(name, pointer);
        else
            method(name, pointer);
    }

private:
    // Stripping const and references gives the argument its own storage: for a const std::string&
    // parameter, a std::string is read and lives until the call returns.
    template <class Function, class Result, class... Parameter>
    using FunctionMember = detail::FunctionMember<T, Function, Result, std::remove_cvref_t<Parameter>...>;

    template <class Owner, class Value>
        requires(!std::is_function_v<Value>)
    static const Member* wrap(Value Owner::* member) {
        return new detail::DataMember<T, Value>(member);
    }
    template <class Owner, class Result, class... Parameter>
    static const Member* wrap(Result (Owner::*function)(Parameter...)) {
        return new FunctionMember<decltype(function), Result, Parameter...>(function);
    }
    template <class Owner, class Result, class... Parameter>
    static const Member* wrap(Result (Owner::*function)(Parameter...) const) {
        return new FunctionMember<decltype(function), Result, Parameter...>(function);
    }
    template <class Result, class... Parameter>
    static const Member* wrap(Result (*function)(Parameter...)) {
        return new FunctionMember<decltype(function), Result, Parameter...>(function);
    }

    Members& members;
};

} // namespace engine
