/*
 * Places children one after another along the line axis and aligns each by itself across it. Along
 * the line, contentSize adds up lengths and gaps; across it, the largest child counts. In
 * arrangeAlong every length is settled by lengthsOf before anything is placed, because the first
 * offset depends on the room that then remains.
 */
#include "engine/widgets/LineLayout.h"

#include "engine/scenefile/Binding.h"
#include "engine/widgets/LayoutItem.h"
#include "engine/widgets/TextFit.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

float sumOf(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

} // namespace

ENGINE_COMPONENT(Row);
ENGINE_COMPONENT(Column);

void LineLayout::describe(Binding<LineLayout>& bind) {
    bind.inherit<Layout>();
    bind.field("gap", &LineLayout::setGap);
    bind.field("justify", &LineLayout::setJustify);
    bind.field("align", &LineLayout::setAlign);
    ENGINE_BIND(reversed);
}

// Stretch yields 0 like Start. Spare room may be negative: centred content that is 20 too long
// starts at -10 and sticks out equally on both sides.
float offsetFor(Placement placement, float spare) {
    if (placement == Placement::Center) return spare / 2;
    return placement == Placement::End ? spare : 0;
}

void LineLayout::setGap(float gap) {
    change(spacing, gap);
}

void LineLayout::setJustify(Placement placement) {
    change(justify, placement);
}

void LineLayout::setAlign(Placement placement) {
    change(align, placement);
}

float LineLayout::flexOf(const Object& member) const {
    const LayoutItem* item = LayoutItem::of(member);
    if (item && item->flex() > 0) return item->flex();
    // Without a positive flex of its own, a child still takes one share if the line stretches or
    // the child spans its parent along it.
    return justify == Placement::Stretch || spansParent(member, lineAxis) ? 1 : 0;
}

float LineLayout::leastLength(const Object& member) const {
    // The present size of a flexible child is what it was last given, and says nothing about what it needs.
    if (flexOf(member) > 0) return LayoutItem::preferredSizeOf(member, lineAxis).value_or(0);
    return wantedSize(member, lineAxis);
}

float LineLayout::gapsIn(const std::vector<Object*>& line) const {
    // The empty line needs its own case: the size is unsigned, and 0 - 1 would wrap to a huge
    // number of gaps.
    return line.empty() ? 0 : spacing * static_cast<float>(line.size() - 1);
}

float LineLayout::contentSize(int axis) const {
    const std::vector<Object*> line = members();
    float size = axis == lineAxis ? gapsIn(line) : 0;
    for (const Object* member : line) {
        if (axis != lineAxis)
            size = std::max(size, wantedSize(*member, axis));
        else
            size += followsContent(*member, axis) ? wantedSize(*member, axis) : leastLength(*member);
    }
    return size;
}

void LineLayout::arrange(int axis) {
    axis == lineAxis ? arrangeAlong() : arrangeAcross(axis);
}

std::vector<float> LineLayout::lengthsOf(const std::vector<Object*>& line) const {
    std::vector<float> lengths;
    for (const Object* member : line)
        lengths.push_back(leastLength(*member));
    const float spare = room(lineAxis) - gapsIn(line) - sumOf(lengths);

    // Flexible children share what is left over; when room is short, fitted texts give way.
    std::vector<float> shares;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const Object& member = *line[index];
        if (spare >= 0)
            shares.push_back(flexOf(member));
        else
            shares.push_back(followsContent(member, lineAxis) && member.find<TextFit>() ? lengths[index] : 0);
    }

    const float allShares = sumOf(shares);
    // When nobody takes a share the lengths stay as they are, which also avoids dividing by zero.
    for (std::size_t index = 0; allShares > 0 && index < line.size(); ++index) {
        // With 150 to spare, lengths 50 and 100 and flex 1 and 2 become 100 and 200. With 30 too
        // little, fitted texts of 100 and 50 shrink in proportion to 80 and 40.
        lengths[index] = std::max(0.0f, lengths[index] + spare * shares[index] / allShares);
    }
    return lengths;
}

void LineLayout::arrangeAlong() {
    std::vector<Object*> line = members();
    // Reversed before the lengths are worked out, so that both lists share one index.
    if (reversed) std::ranges::reverse(line);
    const std::vector<float> lengths = lengthsOf(line);

    // Measured again after sharing: if flexible children took all the room, nothing is left to
    // offset.
    float offset = offsetFor(justify, room(lineAxis) - gapsIn(line) - sumOf(lengths));
    for (std::size_t index = 0; index < line.size(); ++index) {
        place(*line[index], lineAxis, offset, lengths[index]);
        offset += lengths[index] + spacing;
    }
}

void LineLayout::arrangeAcross(int axis) {
    const float available = room(axis);
    for (Object* member : members()) {
        const bool stretched = align == Placement::Stretch || spansParent(*member, axis);
        float size = stretched ? available : wantedSize(*member, axis);
        // A child that follows its content is cut to the room: wanting 120 where there is 100, it
        // gets 100.
        if (followsContent(*member, axis)) size = std::min(size, available);
        place(*member, axis, offsetFor(align, available - size), size);
    }
}

} // namespace engine
