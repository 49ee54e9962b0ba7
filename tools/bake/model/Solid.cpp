/*
 * Turns one shape description into points and flat coloured faces that share those points by
 * index. buildSolid picks the box, extrude or lathe builder, then uses the sign of the volume to
 * decide whether the whole result must be turned over. The builders describe faces as rings of
 * point indices. Convex faces are split by a simple fan, while the caps of an extrusion go through
 * triangulate because an outline may be concave. Winding carries the meaning throughout: normals,
 * volume and the check on bevels are all computed from the order of the corners.
 */
#include "bake/model/Solid.h"

#include <algorithm>
#include <numbers>

namespace vorthane::bake {
namespace {

// The shoelace sum: positive for a polygon that runs counter-clockwise with y up, negative for
// clockwise. The square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1. An empty polygon gives
// 0.
float signedArea(const std::vector<glm::vec2>& polygon) {
    float area = 0;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const glm::vec2 a = polygon[index];
        const glm::vec2 b = polygon[(index + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Positive when b points to the left of a. For two edges from one corner, its size is twice the
// area of their triangle.
float cross2(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A polygon face whose corners are given in order; the fan suits the convex faces of boxes and lathes.
SolidFace fanFace(std::vector<int> corners, glm::vec3 color) {
    // Five corners give the triangles {0,1,2}, {0,2,3} and {0,3,4}; fewer than three give none.
    SolidFace face{std::move(corners), {}, color};
    for (int index = 1; index + 1 < static_cast<int>(face.corners.size()); ++index)
        face.triangles.push_back({0, index, index + 1});
    return face;
}

// Turns a face over without changing which points its triangles cover. Triangles index into the
// corner list, so reversing that list means remapping them too. With four corners, {0,1,2} first
// becomes {3,2,1}, the same points as before, and the swap to {3,1,2} then flips the winding.
void reverse(SolidFace& face) {
    std::reverse(face.corners.begin(), face.corners.end());
    const int last = static_cast<int>(face.corners.size()) - 1;
    for (auto& triangle : face.triangles) {
        for (int& corner : triangle)
            corner = last - corner;
        std::swap(triangle[1], triangle[2]);
    }
}

// A group without a colour of its own falls back to the shape's colour.
glm::vec3 groupColor(const Shape& shape, const char* group) {
    const auto found = shape.groupColors.find(group);
    return found == shape.groupColors.end() ? shape.color : found->second;
}

Solid buildBox(const Shape& shape) {
    const glm::vec3 half = shape.size / 2.0f;
    // Staying below the smallest half extent keeps some of each main face, so opposite bevels
    // never meet.
    const float bevel = std::clamp(shape.bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.95f);
    Solid solid;
    // Three points at each corner, one on the main face of each axis; they coincide without a bevel.
    const auto point = [](int corner, int axis) { return corner * 3 + axis; };
    // A corner's number holds one bit per axis, set on the positive side: corner 5 (binary 101) is
    // at +x, -y, +z.
    const auto sign = [](int corner, int axis) { return (corner >> axis) & 1 ? 1.0f : -1.0f; };
    for (int corner = 0; corner < 8; ++corner)
        for (int axis = 0; axis < 3; ++axis) {
            // Each point keeps the full extent on its own axis and is pulled in by the bevel on
            // the other two. With half extents of 1 and a bevel of 0.2, the points of corner 7 are
            // (1, 0.8, 0.8), (0.8, 1, 0.8) and (0.8, 0.8, 1).
            glm::vec3 p;
            for (int other = 0; other < 3; ++other)
                p[other] = sign(corner, other) * (half[other] - (other == axis ? 0 : bevel));
            // The taper scales and moves the top against the bottom, linearly in height.
            const float up = half.y > 0 ? (p.y + half.y) / (2 * half.y) : 0;
            // Scaling comes before the shift, so the shift is not tapered. The second components
            // of taper and shift act on z. At the very top, a half width of 1 with a taper of 0.5
            // and a shift of 0.2 spans -0.3 to 0.7.
            p.x = p.x * glm::mix(1.0f, shape.taper.x, up) + shape.shift.x * up;
            p.z = p.z * glm::mix(1.0f, shape.taper.y, up) + shape.shift.y * up;
            solid.points.push_back(p);
        }
    static constexpr const char* MAIN_FACES[3][2] = {{"left", "right"}, {"bottom", "top"}, {"back", "front"}};
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            const int fixed = side << axis;
            // Changes one bit at a time to walk round the face instead of crossing it: the right
            // face visits corners 1, 3, 7, 5. Both sides of an axis use the same order, so their
            // winding is only settled by the pass at the end.
            const std::array<int, 4> corners = {fixed, fixed | 1 << u, fixed | 1 << u | 1 << v, fixed | 1 << v};
            std::vector<int> ring;
            for (int corner : corners)
                ring.push_back(point(corner, axis));
            solid.faces.push_back(fanFace(ring, groupColor(shape, MAIN_FACES[axis][side])));
        }
    }
    // A bevel adds 12 edge strips and 8 corner triangles to the 6 main faces. Without one their
    // points coincide and they would have no area.
    if (bevel > 0) {
        for (int edge = 0; edge < 3; ++edge) {
            const int u = (edge + 1) % 3, v = (edge + 2) % 3;
            for (int quarter = 0; quarter < 4; ++quarter) {
                // The quarter picks one of the four edges parallel to this axis, and low and high
                // are its two ends. For edge 0 and quarter 3 they are corners 6 and 7.
                const int low = (quarter & 1) << u | (quarter >> 1) << v;
                const int high = low | 1 << edge;
                solid.faces.push_back(
                    fanFace({point(low, u), point(low, v), point(high, v), point(high, u)}, shape.color));
            }
        }
        for (int corner = 0; corner < 8; ++corner)
            solid.faces.push_back(fanFace({point(corner, 0), point(corner, 1), point(corner, 2)}, shape.color));
    }
    // Every face of a box is convex, so each is turned to face away from the middle.
    glm::vec3 middle(0);
    for (const glm::vec3& p : solid.points)
        middle += p / static_cast<float>(solid.points.size());
    for (SolidFace& face : solid.faces) {
        glm::vec3 center(0);
        for (int corner : face.corners)
            center += solid.points[static_cast<size_t>(corner)] / static_cast<float>(face.corners.size());
        if (glm::dot(solid.normal(face), center - middle) < 0)
            reverse(face);
    }
    return solid;
}

/// The outline moved inwards by `distance` along its edges' normals, with mitred corners kept short.
std::vector<glm::vec2> inset(const std::vector<glm::vec2>& outline, float distance) {
    std::vector<glm::vec2> result;
    const size_t count = outline.size();
    for (size_t index = 0; index < count; ++index) {
        // The left-hand normals point inwards only if the outline runs counter-clockwise, which
        // the caller arranges. Neighbouring points must differ, since an edge of no length has no
        // direction.
        const glm::vec2 previous = glm::normalize(outline[index] - outline[(index + count - 1) % count]);
        const glm::vec2 next = glm::normalize(outline[(index + 1) % count] - outline[index]);
        const glm::vec2 left1(-previous.y, previous.x), left2(-next.y, next.x);
        // This vector reaches one unit along both normals, so both edges move by the full
        // distance. At a square corner with normals (0,1) and (-1,0) it is (-1,1). Where the
        // outline doubles back the normals cancel, and the floor on the divisor prevents a
        // division by zero.
        glm::vec2 miter = (left1 + left2) / std::max(1.0f + glm::dot(left1, left2), 0.05f);
        if (glm::length(miter) > 3.0f)
            miter = glm::normalize(miter) * 3.0f;
        result.push_back(outline[index] + miter * distance);
    }
    return result;
}

/// The outline with each corner cut back by up to `distance` along both its edges and bridged by a curve.
std::vector<glm::vec2> rounded(const std::vector<glm::vec2>& outline, float distance, int steps) {
    if (distance <= 0)
        return outline;
    std::vector<glm::vec2> result;
    const size_t count = outline.size();
    for (size_t index = 0; index < count; ++index) {
        const glm::vec2 corner = outline[index];
        const glm::vec2 previous = outline[(index + count - 1) % count], next = outline[(index + 1) % count];
        // Less than half of each edge, so that neighbouring corners never overlap.
        const float back =
            std::min({distance, 0.45f * glm::distance(corner, previous), 0.45f * glm::distance(corner, next)});
        const glm::vec2 from = corner + glm::normalize(previous - corner) * back;
        const glm::vec2 to = corner + glm::normalize(next - corner) * back;
        // A quadratic curve with the old corner as its control point. Each corner yields steps + 1
        // points, so a square with 4 steps becomes 20 points; steps must be at least 1 for t to be
        // defined.
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            result.push_back((1 - t) * (1 - t) * from + 2 * (1 - t) * t * corner + t * t * to);
        }
    }
    return result;
}

// Expects a counter-clockwise outline and a bevel below half the depth, so that the rings stay in
// order from back to front.
Solid buildExtrude(const Shape& shape, const std::vector<glm::vec2>& outline, float bevel) {
    const float half = shape.depth / 2;
    // Rings of the outline from back to front; a bevel adds an inset ring at each cap.
    std::vector<std::pair<std::vector<glm::vec2>, float>> rings;
    if (bevel > 0) {
        const std::vector<glm::vec2> inner = inset(outline, bevel);
        // A depth of 2 with a bevel of 0.25 puts the rings at -1, -0.75, 0.75 and 1. The inset
        // keeps one point for each outline point, which lets a ring number times the count address
        // any point below.
        rings = {{inner, -half}, {outline, -half + bevel}, {outline, half - bevel}, {inner, half}};
    } else {
        rings = {{outline, -half}, {outline, half}};
    }
    Solid solid;
    const int count = static_cast<int>(outline.size());
    for (const auto& [ring, w] : rings)
        for (const glm::vec2& p : ring) {
            const glm::vec3 uvw(p.x, p.y, w);
            // The x and y cases each swap two coordinates, which mirrors the solid and turns its
            // faces inwards. The volume test in buildSolid puts that right.
            solid.points.push_back(shape.axis == 2   ? uvw
                                   : shape.axis == 0 ? glm::vec3(uvw.z, uvw.y, uvw.x)
                                                     : glm::vec3(uvw.x, uvw.z, uvw.y));
        }
    const glm::vec3 sides = groupColor(shape, "sides");
    for (int ring = 0; ring + 1 < static_cast<int>(rings.size()); ++ring) {
        // With two rings the single strip is the wall; with four it is the middle one, and the
        // strips on either side are bevels in the shape's own colour.
        const bool wall = rings.size() == 2 || ring == 1;
        for (int index = 0; index < count; ++index) {
            const int next = (index + 1) % count;
            solid.faces.push_back(fanFace(
                {ring * count + index, ring * count + next, (ring + 1) * count + next, (ring + 1) * count + index},
                wall ? sides : shape.color));
        }
    }
    const glm::vec3 caps = groupColor(shape, "caps");
    // The first and last rings have the same outline, so one triangulation serves both caps.
    const std::vector<std::array<int, 3>> triangles = triangulate(rings.back().first);
    const int front = (static_cast<int>(rings.size()) - 1) * count;
    SolidFace frontFace{{}, triangles, caps};
    for (int index = 0; index < count; ++index)
        frontFace.corners.push_back(front + index);
    SolidFace backFace{{}, triangles, caps};
    for (int index = 0; index < count; ++index)
        backFace.corners.push_back(index);
    // Both caps were listed in the same direction, so the back one has to be turned to face the
    // other way.
    reverse(backFace);
    solid.faces.push_back(std::move(frontFace));
    solid.faces.push_back(std::move(backFace));
    return solid;
}

/// Whether every triangle of each face agrees with the face's direction: an inset ring that crossed itself breaks it.
bool wellFormed(const Solid& solid) {
    // Each triangle is compared only with its own face's summed normal, so the result is the same
    // for a mirrored solid that has not been turned yet. A triangle without area fails as well.
    for (const SolidFace& face : solid.faces) {
        const glm::vec3 normal = solid.normal(face);
        for (const auto& triangle : face.triangles) {
            const glm::vec3 a = solid.points[static_cast<size_t>(face.corners[static_cast<size_t>(triangle[0])])];
            const glm::vec3 b = solid.points[static_cast<size_t>(face.corners[static_cast<size_t>(triangle[1])])];
            const glm::vec3 c = solid.points[static_cast<size_t>(face.corners[static_cast<size_t>(triangle[2])])];
            if (glm::dot(glm::cross(b - a, c - a), normal) <= 0)
                return false;
        }
    }
    return true;
}

/// An outline too fine for its bevel (a sharp spike, a small step) gets a narrower bevel, down to none.
Solid buildExtrude(const Shape& shape) {
    std::vector<glm::vec2> outline = rounded(shape.outline, shape.round, shape.roundSteps);
    // Must come before any inset, which would otherwise grow the outline instead of shrinking it.
    if (signedArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());
    float bevel = std::clamp(shape.bevel, 0.0f, shape.depth / 2 * 0.95f);
    // A bevel of 0.4 is tried as 0.4, 0.2, 0.1 and 0.05 before the plain extrusion is used.
    for (int attempt = 0; attempt < 4 && bevel > 0; ++attempt, bevel /= 2) {
        Solid solid = buildExtrude(shape, outline, bevel);
        if (wellFormed(solid))
            return solid;
    }
    return buildExtrude(shape, outline, 0);
}

// Revolves the profile about the y axis, with x as the radius. Faces come out pointing outwards
// when the profile runs upwards; buildSolid turns the others.
Solid buildLathe(const Shape& shape) {
    Solid solid;
    const int segments = shape.segments;
    // Bands beyond the end of the list repeat its last colour.
    const auto bandColor = [&](size_t band) {
        return shape.bands.empty() ? shape.color : shape.bands[std::min(band, shape.bands.size() - 1)];
    };
    std::vector<std::vector<int>> rings;
    for (const glm::vec2& p : shape.profile) {
        std::vector<int> ring;
        // A point on the axis is stored once but its index fills a whole ring, so every ring has
        // the same length and the strips need no special case for a tip.
        if (p.x <= 1e-6f) {
            ring.assign(static_cast<size_t>(segments), static_cast<int>(solid.points.size()));
            solid.points.emplace_back(0, p.y, 0);
        } else {
            // Half a step round, so that a flat face looks down +z.
            for (int step = 0; step < segments; ++step) {
                // With 4 segments the points are at 45, 135, 225 and 315 degrees, and the face
                // between the last and the first looks along +z.
                const float angle =
                    2 * std::numbers::pi_v<float> * (static_cast<float>(step) + 0.5f) / static_cast<float>(segments);
                ring.push_back(static_cast<int>(solid.points.size()));
                solid.points.emplace_back(p.x * std::sin(angle), p.y, p.x * std::cos(angle));
            }
        }
        rings.push_back(std::move(ring));
    }
    for (size_t band = 0; band + 1 < rings.size(); ++band) {
        const std::vector<int>& low = rings[band];
        const std::vector<int>& high = rings[band + 1];
        for (int step = 0; step < segments; ++step) {
            const size_t a = static_cast<size_t>(step), b = static_cast<size_t>((step + 1) % segments);
            std::vector<int> corners = {low[a], low[b], high[b], high[a]};
            // Beside a tip the quad repeats an index and shrinks to a triangle: {5,5,7,8} becomes
            // {5,7,8}. Between two points on the axis only two corners remain, and no face is
            // added.
            corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
            if (corners.size() > 1 && corners.front() == corners.back())
                corners.pop_back();
            if (corners.size() >= 3)
                solid.faces.push_back(fanFace(std::move(corners), bandColor(band)));
        }
    }
    // An end that stops short of the axis needs a disc to close the solid. The bottom ring is
    // reversed so that it faces down, while the top ring already faces up.
    if (shape.profile.front().x > 1e-6f) {
        std::vector<int> bottom(rings.front().rbegin(), rings.front().rend());
        solid.faces.push_back(fanFace(std::move(bottom), bandColor(0)));
    }
    if (shape.profile.back().x > 1e-6f)
        solid.faces.push_back(fanFace(rings.back(), bandColor(rings.size() - 2)));
    return solid;
}

} // namespace

// Each cross product is as long as twice its triangle's area, so larger triangles weigh more and
// slivers hardly disturb the direction. A face without area gets straight up instead of a division
// by zero.
glm::vec3 Solid::normal(const SolidFace& face) const {
    glm::vec3 sum(0);
    for (const auto& triangle : face.triangles) {
        const glm::vec3 a = points[static_cast<size_t>(face.corners[static_cast<size_t>(triangle[0])])];
        const glm::vec3 b = points[static_cast<size_t>(face.corners[static_cast<size_t>(triangle[1])])];
        const glm::vec3 c = points[static_cast<size_t>(face.corners[static_cast<size_t>(triangle[2])])];
        sum += glm::cross(b - a, c - a);
    }
    const float length = glm::length(sum);
    return length > 0 ? sum / length : glm::vec3(0, 1, 0);
}

// Adds the signed volumes of the tetrahedra between the origin and each triangle; the parts
// outside the solid cancel out. This needs a closed surface with consistent winding, but the
// origin may lie anywhere.
float Solid::volume() const {
    float total = 0;
    for (const SolidFace& face : faces)
        for (const auto& triangle : face.triangles) {
            const glm::vec3 a = points[static_cast<size_t>(face.corners[static_cast<size_t>(triangle[0])])];
            const glm::vec3 b = points[static_cast<size_t>(face.corners[static_cast<size_t>(triangle[1])])];
            const glm::vec3 c = points[static_cast<size_t>(face.corners[static_cast<size_t>(triangle[2])])];
            total += glm::dot(a, glm::cross(b, c)) / 6;
        }
    return total;
}

Solid buildSolid(const Shape& shape) {
    Solid solid = shape.kind == ShapeKind::Box       ? buildBox(shape)
                  : shape.kind == ShapeKind::Extrude ? buildExtrude(shape)
                                                     : buildLathe(shape);
    // Extrusions along x and profiles run downwards come out inside out; one turn puts every face right.
    if (solid.volume() < 0)
        for (SolidFace& face : solid.faces)
            reverse(face);
    return solid;
}

// Needs at least three points. Each triangle takes its corners in polygon order and so keeps the
// polygon's winding. The square 0, 1, 2, 3 gives {3,0,1} and then {1,2,3}.
std::vector<std::array<int, 3>> triangulate(const std::vector<glm::vec2>& polygon) {
    std::vector<std::array<int, 3>> triangles;
    // Multiplying each cross product by this sign lets the same tests serve both windings.
    const float orientation = signedArea(polygon) < 0 ? -1.0f : 1.0f;
    std::vector<int> open(polygon.size());
    for (size_t index = 0; index < open.size(); ++index)
        open[index] = static_cast<int>(index);
    const auto at = [&](int index) { return polygon[static_cast<size_t>(index)]; };
    // A point on the edge of an ear counts as inside, or the cut would leave it on a long edge with no corner there.
    const auto inside = [&](glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return orientation * cross2(b - a, p - a) >= -1e-9f && orientation * cross2(c - b, p - b) >= -1e-9f &&
               orientation * cross2(a - c, p - c) >= -1e-9f;
    };
    // Ear clipping: cut off a convex corner that holds no other point, until a triangle is left.
    while (open.size() > 3) {
        bool cut = false;
        for (size_t index = 0; index < open.size() && !cut; ++index) {
            const size_t n = open.size();
            const int a = open[(index + n - 1) % n], b = open[index], c = open[(index + 1) % n];
            // Skips corners that bend inwards or lie on a straight line, as neither can be an ear.
            if (orientation * cross2(at(b) - at(a), at(c) - at(a)) <= 1e-9f)
                continue;
            bool empty = true;
            for (int other : open)
                if (other != a && other != b && other != c && inside(at(other), at(a), at(b), at(c)))
                    empty = false;
            if (!empty)
                continue;
            triangles.push_back({a, b, c});
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(index));
            // Ends the scan, because the erase has changed the list; the next round starts again
            // from its beginning.
            cut = true;
        }
        // A polygon that crosses itself has no ear left: a fan covers what remains.
        if (!cut) {
            for (size_t index = 1; index + 1 < open.size(); ++index)
                if (std::abs(cross2(at(open[index]) - at(open[0]), at(open[index + 1]) - at(open[0]))) > 1e-9f)
                    triangles.push_back({open[0], open[index], open[index + 1]});
            return triangles;
        }
    }
    // The last three points may lie on one line, and a flat triangle is left out.
    if (std::abs(cross2(at(open[1]) - at(open[0]), at(open[2]) - at(open[0]))) > 1e-9f)
        triangles.push_back({open[0], open[1], open[2]});
    return triangles;
}

} // namespace vorthane::bake
