/*
 * Flattens the object trees of all scenes into one back-to-front list of graphics, and works out
 * what the canvases, groups and masks above each graphic add up to. The tree walk and its sorting
 * run when the world's tree version differs from the one last built for. Each refresh then folds
 * clip, alpha and the like from outer scopes into inner ones. Entries name their scope by index,
 * so the two lists are filled together, and both point at components that they do not own.
 */
#include "engine/graphics/render/DrawOrder.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Mask.h"

namespace engine {

void DrawOrder::refresh(const View& view) {
    // The version is empty before the first build and after `invalidate`, and an empty optional
    // equals no number, so both cases rebuild. This has to come first: it also makes the outermost
    // scope that the next step writes to.
    if (builtForTree != world().treeVersion()) rebuild();

    scopes.front().surroundings = {.toOutput = view.fromWorld, .clip = view.output};
    // One forward pass is enough, because `enter` appends a scope after the one around it: each
    // finds its outer scope already resolved for this view.
    for (Scope& scope : std::span(scopes).subspan(1))
        resolve(scope, view);
}

void DrawOrder::rebuild() {
    sorted.clear();
    scopes.assign(1, {});
    for (const Scene* scene : scenes().allWithKept())
        collect(scene->holder(), {});
    sortFrom(0);
    builtForTree = world().treeVersion();
}

DrawOrder::Role DrawOrder::roleOf(const Component& component) {
    const ComponentType* type = component.componentType();
    // A component without a registered type has no key to be remembered by, so it goes through the
    // casts each time.
    if (type) {
        if (const auto known = roles.find(type); known != roles.end()) return known->second;
    }

    Role role = Role::None;
    if (dynamic_cast<const Graphic*>(&component)) {
        role = Role::Graphic;
    } else if (dynamic_cast<const Canvas*>(&component)) {
        role = Role::Canvas;
    } else if (dynamic_cast<const SortingGroup*>(&component)) {
        role = Role::SortingGroup;
    } else if (dynamic_cast<const CanvasGroup*>(&component)) {
        role = Role::CanvasGroup;
    } else if (dynamic_cast<const Mask*>(&component)) {
        role = Role::Mask;
    } else if (dynamic_cast<const WindowLayer*>(&component)) {
        role = Role::Window;
    }
    if (type) roles.emplace(type, role);
    return role;
}

bool DrawOrder::isLeftOut(const Object& object) {
    if (reach == Reach::Everything) return false;
    return std::ranges::any_of(object.components(), [this](const auto& owned) {
        return roleOf(*owned) == Role::Canvas && static_cast<const Canvas&>(*owned).space() == Space::Screen;
    });
}

bool DrawOrder::isRaised(const Object& object) {
    return std::ranges::any_of(object.components(), [this](const auto& owned) {
        return roleOf(*owned) == Role::Window && !static_cast<const WindowLayer&>(*owned).keepsItsPlace();
    });
}

// The context comes by value: what this object's components change in it reaches its children but
// not its siblings.
void DrawOrder::collect(const Object& object, Context context) {
    if (isLeftOut(object)) return;

    const std::size_t first = sorted.size();
    bool isGroup = false;
    std::vector<Raised> raisedWithin;
    for (const auto& owned : object.components()) {
        Component& component = *owned;
        switch (roleOf(component)) {
        case Role::Graphic: sorted.push_back({&static_cast<Graphic&>(component)}); break;
        case Role::Canvas: {
            const auto& canvas = static_cast<const Canvas&>(component);
            enter({.canvas = &canvas}, context);
            // A screen canvas inside another keeps the rank it inherits; the outermost one starts
            // afresh in the Gui layer. Its own sorting is applied afterwards and can still
            // override that.
            if (!context.rank.onScreen && canvas.space() == Space::Screen) context.rank = {SortingLayer::Gui, true};
            applySorting(canvas, context.rank);
            break;
        }
        case Role::SortingGroup:
            isGroup = true;
            applySorting(static_cast<const SortingGroup&>(component), context.rank);
            break;
        case Role::CanvasGroup: enter({.group = &static_cast<const CanvasGroup&>(component)}, context); break;
        case Role::Mask: enter({.mask = &static_cast<const Mask&>(component)}, context); break;
        // From here down, inner windows gather in this object's list. Each switches to a list of
        // its own when it is collected, so the loop over `raisedWithin` does not grow what it
        // walks.
        case Role::Window: context.raised = &raisedWithin; break;
        case Role::None: break;
        }
    }

    const Rank groupRank = context.rank;
    if (isGroup) context.rank.order = 0;
    // No child has been collected yet, so these are the object's own graphics. They take the
    // context as all components left it: a mask listed after a graphic still clips it.
    for (Entry& own : std::span(sorted).subspan(first)) {
        applySorting(*own.graphic, context.rank);
        own.scope = context.scope;
        own.rank = context.rank;
    }
    for (int index = 0; index < object.childCount(); ++index) {
        const Object& child = object.child(index);
        if (!child.isActiveSelf()) continue;
        if (context.raised && isRaised(child))
            context.raised->push_back({&child, context});
        else
            collect(child, context);
    }
    // A window's inner windows were left for now, so that they come after everything else of it.
    for (const Raised& inner : raisedWithin)
        collect(*inner.window, inner.context);

    if (!isGroup) return;
    // Neighbours of one rank stay together through every later sort.
    sortFrom(first);
    // In a group of order 5, members of orders 2 and -1 are first sorted to -1, 2; then both take
    // rank order 5, so outside graphics compare with the group as a whole.
    for (Entry& member : std::span(sorted).subspan(first))
        member.rank = groupRank;
}

void DrawOrder::enter(Scope scope, Context& context) {
    scope.outer = std::exchange(context.scope, scopes.size());
    scope.surroundings.space = scope.canvas ? scope.canvas->space() : scopes[scope.outer].surroundings.space;
    scopes.push_back(scope);
}

void DrawOrder::applySorting(const Sorted& sorting, Rank& rank) {
    rank.layer = sorting.layer.value_or(rank.layer);
    rank.order = sorting.order.value_or(rank.order);
}

void DrawOrder::sortFrom(std::size_t first) {
    const auto part = std::span(sorted).subspan(first);
    // Stability keeps graphics of equal rank in tree order, later siblings over earlier ones.
    if (!std::ranges::is_sorted(part, {}, &Entry::rank)) std::ranges::stable_sort(part, {}, &Entry::rank);
}

void DrawOrder::resolve(Scope& scope, const View& view) const {
    Surroundings& result = scope.surroundings;
    // The space was settled in `enter` and has to outlast the copy of the outer surroundings.
    // Starting from that copy keeps alpha from piling up over frames: a group of 0.5 within one of
    // 0.5 gives 0.25 on every refresh.
    const Space space = result.space;
    result = scopes[scope.outer].surroundings;
    result.space = space;

    if (scope.canvas) {
        result.shown &= scope.canvas->isLive() && (space == Space::World || view.fromScreen);
        if (space == Space::Screen) result.toOutput = view.fromScreen.value_or(Affine{});
    }
    if (scope.group && scope.group->isLive()) {
        result.alpha *= scope.group->alpha();
        result.saturation *= scope.group->saturation();
        result.blocksTaps &= scope.group->blocksTaps();
    }
    if (scope.mask && scope.mask->isLive()) {
        // The clip is in the picture's units, so the mask's world rectangle is mapped there before
        // the two are intersected.
        result.clip = result.clip.intersection(result.toOutput.bounds(scope.mask->object().worldRect()));
        result.masked = true;
    }
}

} // namespace engine
