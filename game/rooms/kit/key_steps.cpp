#include "key_steps.h"

#include "platform/virtual_keys.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace game::kit {

std::optional<KeyStep> keyStepOf(int virtualKey) {
    namespace vk = platform::vk;
    switch (virtualKey) {
    case vk::Left:
        return KeyStep::Left;
    case vk::Right:
        return KeyStep::Right;
    case vk::Up:
        return KeyStep::Up;
    case vk::Down:
        return KeyStep::Down;
    default:
        return std::nullopt;
    }
}

bool keyPicks(int virtualKey) {
    return virtualKey == platform::vk::Return || virtualKey == platform::vk::Space;
}

namespace {

// Where a target lies from `from` for a step: how far ahead, and how far to the side.
struct Offset {
    int along = 0;
    int across = 0;
};

Offset offsetOf(const QPoint& d, KeyStep step) {
    switch (step) {
    case KeyStep::Left:
        return {-d.x(), d.y()};
    case KeyStep::Right:
        return {d.x(), d.y()};
    case KeyStep::Up:
        return {-d.y(), d.x()};
    case KeyStep::Down:
        return {d.y(), d.x()};
    }
    return {};
}

} // namespace

int keyStepTarget(const std::vector<QRect>& targets, const QRect& from, KeyStep step) {
    const QPoint origin = from.center();
    const bool sideways = step == KeyStep::Left || step == KeyStep::Right;
    // Half the frame's own height (or width): targets this close count as one row (column).
    const int rowSlack = (sideways ? from.height() : from.width()) / 2;
    std::vector<std::pair<int, Offset>> ahead;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].isEmpty()) {
            continue;
        }
        const Offset o = offsetOf(targets[i].center() - origin, step);
        // A target must lie ahead, not merely beside.
        if (o.along > 0) {
            ahead.emplace_back(int(i), o);
        }
    }
    if (ahead.empty()) {
        return -1;
    }
    int best = -1;
    long bestCost = std::numeric_limits<long>::max();
    if (sideways) {
        // Along the row when the row goes on that way, past the cards gone from it.
        for (const auto& [i, o] : ahead) {
            if (std::abs(o.across) <= rowSlack && o.along < bestCost) {
                bestCost = o.along;
                best = i;
            }
        }
        if (best >= 0) {
            return best;
        }
    } else {
        // Up and down go to the next row, to its target nearest across, so a column with
        // cards gone is never jumped along.
        int nearestRow = std::numeric_limits<int>::max();
        for (const auto& [i, o] : ahead) {
            nearestRow = std::min(nearestRow, o.along);
        }
        for (const auto& [i, o] : ahead) {
            if (o.along <= nearestRow + rowSlack && std::abs(o.across) < bestCost) {
                bestCost = std::abs(o.across);
                best = i;
            }
        }
        return best;
    }
    // Off the row: the nearest ahead, a target off the line costing twice its distance aside.
    for (const auto& [i, o] : ahead) {
        const long cost = long(o.along) + 2L * std::abs(o.across);
        if (cost < bestCost) {
            bestCost = cost;
            best = i;
        }
    }
    return best;
}

int nearestTarget(const std::vector<QRect>& targets, const QRect& from) {
    const QPoint origin = from.center();
    int best = -1;
    long bestCost = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].isEmpty()) {
            continue;
        }
        const QPoint d = targets[i].center() - origin;
        const long cost = long(d.x()) * d.x() + long(d.y()) * d.y();
        if (cost < bestCost) {
            bestCost = cost;
            best = int(i);
        }
    }
    return best;
}

} // namespace game::kit
