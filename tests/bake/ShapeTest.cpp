/*
 * Builds solids from boxes, extruded outlines and turned profiles, and checks their geometry by
 * measurement rather than against stored meshes. Small helpers fill in a Shape, buildSolid turns
 * it into points and faces, and the tests walk those faces to check winding, closure, bounds,
 * volume and colour. One table of shapes with their expected bounds feeds both the closure test
 * and the bounds test, so a row added there is checked by both. The flat triangulation of an
 * outline is also tested by itself.
 */
#include "bake/model/Solid.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace vorthane::bake {
namespace {

// The expected bounds show that size is the full extent, centred on the origin: a size of 1, 2, 3
// spans 0.5, 1 and 1.5 to each side.
Shape box(glm::vec3 size, float bevel, glm::vec2 taper = glm::vec2(1), glm::vec2 shift = glm::vec2(0)) {
    Shape shape;
    shape.kind = ShapeKind::Box;
    shape.size = size;
    shape.bevel = bevel;
    shape.taper = taper;
    shape.shift = shift;
    return shape;
}

// The axis is the direction of the depth, which is centred on zero. Along z the outline keeps its
// x and y; along x the outline's own x runs along z instead, which is why the two gun cases swap
// those bounds.
Shape extrude(std::vector<glm::vec2> outline, float depth, float bevel, int axis, float round = 0) {
    Shape shape;
    shape.round = round;
    shape.kind = ShapeKind::Extrude;
    shape.outline = std::move(outline);
    shape.depth = depth;
    shape.bevel = bevel;
    shape.axis = axis;
    return shape;
}

// Each profile point is a radius and a height, turned about the y axis. A profile that ends at a
// radius above zero needs a flat cap there, while a radius of zero closes to a point; the table
// holds both kinds.
Shape lathe(std::vector<glm::vec2> profile, int segments) {
    Shape shape;
    shape.kind = ShapeKind::Lathe;
    shape.profile = std::move(profile);
    shape.segments = segments;
    return shape;
}

/// A gun's side view: not convex, with a notch for the grip and one for the magazine.
const std::vector<glm::vec2> GUN = {{0, 0},     {0.3f, 0},     {0.3f, -0.4f}, {0.45f, -0.4f}, {0.5f, 0}, {1, 0},
                                    {1, 0.15f}, {1.6f, 0.15f}, {1.6f, 0.25f}, {0.1f, 0.3f},   {0, 0.2f}};

// A shape with the bounds it has to fill. The bounds are read by FillsItsBounds alone.
struct Case {
    const char* name;
    Shape shape;
    glm::vec3 low, high;
};

std::vector<Case> cases() {
    // With eight points the nearest lies 22.5 degrees off the axis, so the widest radius of 0.6
    // reaches only 0.6 * 0.924 = 0.554 along x and z.
    const float wide8 = 0.6f * std::cos(std::numbers::pi_v<float> / 8);
    // Six points lie 60 degrees apart, with one pair on the x axis. They reach the full 0.3 there,
    // but along z only 0.3 * 0.866 = 0.26.
    const float deep6 = 0.3f * std::cos(std::numbers::pi_v<float> / 6);
    return {
        {"plain box", box({1, 2, 3}, 0), {-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}},
        {"bevelled box", box({1, 2, 3}, 0.1f), {-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}},
        {"tapered box", box({1, 1, 1}, 0, {0.5f, 0.25f}, {0.2f, 0}), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"gun along z", extrude(GUN, 0.2f, 0.03f, 2), {0, -0.4f, -0.1f}, {1.6f, 0.3f, 0.1f}},
        {"gun along x", extrude(GUN, 0.2f, 0.03f, 0), {-0.1f, -0.4f, 0}, {0.1f, 0.3f, 1.6f}},
        {"rounded plate",
         extrude({{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}, 0.2f, 0.03f, 2, 0.1f),
         {0, 0, -0.1f},
         {1, 0.5f, 0.1f}},
        {"clockwise outline along y",
         extrude({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0.5f, 0, 1),
         {0, -0.25f, 0},
         {1, 0.25f, 1}},
        // Eight steps start half a step round, so the widest points lie 22.5 degrees off each axis.
        {"lathe with caps", lathe({{0.5f, 0}, {0.6f, 0.5f}, {0.4f, 1}}, 8), {-wide8, 0, -wide8}, {wide8, 1, wide8}},
        {"lathe to points",
         lathe({{0, 1}, {0.3f, 0.8f}, {0.3f, 0.2f}, {0, 0}}, 6),
         {-0.3f, 0, -deep6},
         {0.3f, 1, deep6}},
    };
}

// Every edge of a closed solid wound outwards is crossed once each way, and each triangle faces as its face does.
TEST(Shape, IsClosedAndWoundOutwards) {
    std::vector<Case> all = cases();
    // A lopsided grin with a sharp spike, rounded and bevelled: too fine for the full bevel.
    Shape spiky = extrude({{-0.2f, 0.02f},
                           {-0.1f, -0.03f},
                           {0, -0.02f},
                           {0.12f, -0.05f},
                           {0.21f, 0.03f},
                           {0.16f, -0.1f},
                           {0.03f, -0.13f},
                           {-0.12f, -0.11f}},
                          0.03f, 0.008f, 2, 0.015f);
    // The bounds stay empty because this test does not read them. The shape is added to a local
    // copy, so FillsItsBounds does not see it.
    all.push_back({"spiky outline", spiky, {}, {}});
    for (const Case& item : all) {
        SCOPED_TRACE(item.name);
        const Solid solid = buildSolid(item.shape);
        for (const SolidFace& face : solid.faces)
            for (const auto& triangle : face.triangles) {
                // Two lookups: a triangle holds positions in the face's corner list, and that list
                // holds indices into the solid's points.
                const glm::vec3 a = solid.points[static_cast<size_t>(face.corners[static_cast<size_t>(triangle[0])])];
                const glm::vec3 b = solid.points[static_cast<size_t>(face.corners[static_cast<size_t>(triangle[1])])];
                const glm::vec3 c = solid.points[static_cast<size_t>(face.corners[static_cast<size_t>(triangle[2])])];
                // The cross product points to the side from which a, b, c run anticlockwise.
                // Asking for more than zero also fails a triangle with no area.
                EXPECT_GT(glm::dot(glm::cross(b - a, c - a), solid.normal(face)), 0);
            }
        // Corners are told apart by where they are: a box without a bevel has three points at each corner.
        std::map<std::array<long, 3>, int> welded;
        // Rounds a position to a grid of 1e-5 and gives each new grid cell the next number. A cell
        // already in the map keeps its first number, so points in the same place share one.
        const auto weld = [&](int point) {
            const glm::vec3 p = solid.points[static_cast<size_t>(point)] * 1e5f;
            return welded.emplace(std::array{std::lround(p.x), std::lround(p.y), std::lround(p.z)}, welded.size())
                .first->second;
        };
        // Counts directed edges, so 3 to 7 and 7 to 3 are separate entries.
        std::map<std::pair<int, int>, int> edges;
        for (const SolidFace& face : solid.faces)
            for (const auto& triangle : face.triangles)
                for (int corner = 0; corner < 3; ++corner)
                    ++edges[{weld(face.corners[static_cast<size_t>(triangle[static_cast<size_t>(corner)])]),
                             weld(face.corners[static_cast<size_t>(triangle[static_cast<size_t>((corner + 1) % 3)])])}];
        // A hole leaves an edge without its reverse, and a flipped triangle runs the same way as
        // its neighbour and raises a count to 2. Diagonals inside a face pass too, since the two
        // triangles beside one cross it in opposite directions.
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
            EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
        }
        // Turning every triangle round would leave the edge counts as they are, so the volume has
        // to be above zero as well.
        EXPECT_GT(solid.volume(), 0);
    }
}

TEST(Shape, FillsItsBounds) {
    for (const Case& item : cases()) {
        SCOPED_TRACE(item.name);
        const Solid solid = buildSolid(item.shape);
        // Starts inside out, so the first point sets both ends.
        glm::vec3 low(1e9f), high(-1e9f);
        for (const glm::vec3& p : solid.points) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(low[axis], item.low[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(high[axis], item.high[axis], 1e-4f) << "axis " << axis;
        }
    }
}

// The faces of a convex shape each face away from every point of it.
TEST(Shape, ConvexFacesPointOutwards) {
    for (const Shape& shape : {box({1, 2, 3}, 0.2f), box({1, 1, 1}, 0.1f, {0.5f, 0.5f}, {0.2f, 0.1f}),
                               lathe({{0, 0}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 1}}, 7)}) {
        const Solid solid = buildSolid(shape);
        for (const SolidFace& face : solid.faces) {
            const glm::vec3 normal = solid.normal(face);
            // One corner is enough to fix the face's plane. The face's own points then measure
            // about zero against the normal, and the small tolerance takes up their rounding.
            const glm::vec3 on = solid.points[static_cast<size_t>(face.corners[0])];
            for (const glm::vec3& p : solid.points)
                EXPECT_LE(glm::dot(p - on, normal), 1e-4f);
        }
    }
}

TEST(Shape, VolumeMatchesTheSolid) {
    EXPECT_NEAR(buildSolid(box({1, 2, 3}, 0)).volume(), 6, 1e-4f);
    // A bevel of b cuts a prism of b^2/2 along each of the twelve edges, less the corners counted twice.
    const float b = 0.1f;
    // Each edge is shortened by b at both ends, to leave the corners to the next line: 4 * 0.005 *
    // (0.8 + 1.8 + 2.8) = 0.108.
    const float edges = 4 * (b * b / 2) * ((1 - 2 * b) + (2 - 2 * b) + (3 - 2 * b));
    // Of the little cube of side b at each corner, only a tetrahedron of b^3/6 remains, so the
    // eight corners lose about 0.0067 and the volume comes to about 5.885.
    const float corners = 8 * (b * b * b - b * b * b / 6);
    EXPECT_NEAR(buildSolid(box({1, 2, 3}, b)).volume(), 6 - edges - corners, 1e-4f);
    // Six triangles with two sides of length 1 and 60 degrees between them, about 2.598 together;
    // the height of 2 makes it about 5.196.
    const float hexagon = 6 * 0.5f * std::sin(std::numbers::pi_v<float> / 3);
    EXPECT_NEAR(buildSolid(lathe({{1, 0}, {1, 2}}, 6)).volume(), hexagon * 2, 1e-4f);
}

TEST(Shape, FaceGroupsTakeTheirColours) {
    Shape shape = box({1, 1, 1}, 0.1f);
    shape.color = {1, 0, 0};
    shape.groupColors["front"] = {0, 0, 1};
    const Solid solid = buildSolid(shape);
    int front = 0;
    for (const SolidFace& face : solid.faces) {
        // The bevels around the front lean 45 degrees, with a normal z near 0.707, so they count
        // as not front and must keep the base colour.
        const bool facesFront = solid.normal(face).z > 0.999f;
        EXPECT_EQ(face.color, facesFront ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0));
        front += facesFront;
    }
    // Without this count the loop would also pass on a solid that has no front face.
    EXPECT_EQ(front, 1);
}

TEST(Shape, TriangulationCoversAConcaveOutline) {
    for (bool clockwise : {false, true}) {
        std::vector<glm::vec2> outline = GUN;
        if (clockwise)
            std::reverse(outline.begin(), outline.end());
        float area = 0, covered = 0;
        for (size_t index = 0; index < outline.size(); ++index) {
            const glm::vec2 a = outline[index], b = outline[(index + 1) % outline.size()];
            // The shoelace sum is signed: the gun gives 0.4175 as written and -0.4175 once
            // reversed.
            area += (a.x * b.y - b.x * a.y) / 2;
        }
        for (const auto& triangle : triangulate(outline)) {
            const glm::vec2 a = outline[static_cast<size_t>(triangle[0])];
            const glm::vec2 b = outline[static_cast<size_t>(triangle[1])];
            const glm::vec2 c = outline[static_cast<size_t>(triangle[2])];
            const float part = ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            // The product is above zero only where the triangle turns the same way as the outline,
            // whichever way that is.
            EXPECT_GT(part * area, 0) << "a triangle wound against its outline: " << triangle[0] << " " << triangle[1]
                                      << " " << triangle[2] << " area " << area;
            covered += part;
        }
        // As the parts share one sign, none can cancel another: a gap makes the sum too small and
        // an overlap makes it too large.
        EXPECT_NEAR(covered, area, 1e-5f);
    }
}

} // namespace
} // namespace vorthane::bake
