#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Graphic.h"

#include <unordered_map>

namespace engine {

class CanvasGroup;
class ComponentType;
class Mask;

/// The graphics of all active objects as one flat list from back to front. It is put together again only when the
/// tree has changed; what may change on any frame, such as a group's alpha, is read by `refresh`.
class DrawOrder {
public:
    /// A camera's picture never shows the screen's canvases, so its order need not hold them: where the tree changes
    /// every frame, such as under a fight that a picture films, that keeps the order's rebuilding small.
    enum class Reach { Everything, WorldOnly };

    explicit DrawOrder(Reach reach = Reach::Everything) : reach(reach) {}

    /// What the canvases, groups and masks above a graphic add up to.
    struct Surroundings {
        Space space = Space::World;
        /// From world units to those of the picture.
        Affine toOutput;
        Rect clip;
        float alpha = 1;
        float saturation = 1;
        bool masked = false;
        bool shown = true;
        bool blocksTaps = true;
    };

    struct Rank {
        SortingLayer layer = SortingLayer::Default;
        bool onScreen = false;
        int order = 0;

        auto operator<=>(const Rank&) const = default;
    };

    struct Entry {
        Graphic* graphic;
        std::size_t scope;
        Rank rank;
    };

    /// How the two spaces are mapped into a picture.
    struct View {
        Rect output;
        Affine fromWorld;
        /// None to leave out the screen's canvases.
        std::optional<Affine> fromScreen;
    };

    void invalidate() { builtForTree.reset(); }
    void refresh(const View& view);

    std::span<const Entry> entries() const { return sorted; }
    const Surroundings& surroundingsOf(const Entry& entry) const { return scopes[entry.scope].surroundings; }

private:
    /// The reach of one canvas, group or mask. It comes after the scope around it.
    struct Scope {
        std::size_t outer = 0;
        const Canvas* canvas = nullptr;
        const CanvasGroup* group = nullptr;
        const Mask* mask = nullptr;
        Surroundings surroundings;
    };

    struct Raised;

    struct Context {
        std::size_t scope = 0;
        Rank rank;
        /// The windows met so far inside the nearest window around, to be collected after all of it.
        std::vector<Raised>* raised = nullptr;
    };

    struct Raised {
        const Object* window;
        Context context;
    };

    /// What a component is to the order.
    enum class Role { None, Graphic, Canvas, SortingGroup, CanvasGroup, Mask, Window };

    void rebuild();
    /// Learnt once for each registered class: a chain of casts on every component of the tree would be most of a
    /// rebuild's time.
    Role roleOf(const Component& component);
    bool isLeftOut(const Object& object);
    /// A window that lies over all of the window around it.
    bool isRaised(const Object& object);
    void collect(const Object& object, Context context);
    void enter(Scope scope, Context& context);
    static void applySorting(const Sorted& sorting, Rank& rank);
    void sortFrom(std::size_t first);
    void resolve(Scope& scope, const View& view) const;

    Reach reach;
    std::unordered_map<const ComponentType*, Role> roles;
    std::vector<Entry> sorted;
    std::vector<Scope> scopes;
    std::optional<std::uint64_t> builtForTree;
};

} // namespace engine
