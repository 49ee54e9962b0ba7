#include "bake/model/MeshBuilder.h"

#include "bake/model/Solid.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace vorthane::bake {
namespace {

/// The triangles of one shape in model space, with their bounds, so that a ray can skip the shape at once.
struct Occluder {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};
    std::vector<glm::vec3> corners;
};

/// Where a vertex's occlusion is measured from: a point just off its face, nudged towards the face's middle so
/// that rays from a corner do not slip through the seam to the next face.
struct Probe {
    MeshData* mesh;
    size_t vertex;
    size_t shape;
    glm::vec3 origin;
    glm::vec3 normal;
};

constexpr int RAYS = 48;

bool hitsBox(glm::vec3 origin, glm::vec3 inverse, const Occluder& box, float reach) {
    float near = 0, far = reach;
    for (int axis = 0; axis < 3; ++axis) {
        float t1 = (box.low[axis] - origin[axis]) * inverse[axis];
        float t2 = (box.high[axis] - origin[axis]) * inverse[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
    }
    return near <= far;
}

/// The distance along the ray to the triangle, or a value past `reach`.
float hitTriangle(glm::vec3 origin, glm::vec3 direction, const glm::vec3* triangle, float reach) {
    const glm::vec3 edge1 = triangle[1] - triangle[0], edge2 = triangle[2] - triangle[0];
    const glm::vec3 p = glm::cross(direction, edge2);
    const float det = glm::dot(edge1, p);
    if (std::abs(det) < 1e-12f)
        return reach + 1;
    const glm::vec3 s = origin - triangle[0];
    const float u = glm::dot(s, p) / det;
    if (u < 0 || u > 1)
        return reach + 1;
    const glm::vec3 q = glm::cross(s, edge1);
    const float v = glm::dot(direction, q) / det;
    if (v < 0 || u + v > 1)
        return reach + 1;
    const float t = glm::dot(edge2, q) / det;
    return t > 1e-5f ? t : reach + 1;
}

/// Directions over the hemisphere about +z, denser towards the pole as light from a cloudy sky falls.
std::vector<glm::vec3> hemisphere() {
    std::vector<glm::vec3> directions;
    const float golden = std::numbers::pi_v<float> * (3 - std::sqrt(5.0f));
    for (int index = 0; index < RAYS; ++index) {
        const float radius = std::sqrt((static_cast<float>(index) + 0.5f) / RAYS);
        const float angle = golden * static_cast<float>(index);
        directions.emplace_back(radius * std::cos(angle), radius * std::sin(angle),
                                std::sqrt(std::max(0.0f, 1 - radius * radius)));
    }
    return directions;
}

float occlusion(const Probe& probe, const std::vector<const Occluder*>& occluders, const std::vector<glm::vec3>& rays,
                float reach) {
    const glm::vec3 n = probe.normal;
    const glm::vec3 helper = std::abs(n.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 tangent = glm::normalize(glm::cross(helper, n));
    const glm::vec3 bitangent = glm::cross(n, tangent);
    float blocked = 0;
    for (const glm::vec3& ray : rays) {
        const glm::vec3 direction = tangent * ray.x + bitangent * ray.y + n * ray.z;
        const glm::vec3 inverse = 1.0f / direction;
        float nearest = reach;
        for (const Occluder* occluder : occluders) {
            if (!hitsBox(probe.origin, inverse, *occluder, nearest))
                continue;
            for (size_t corner = 0; corner < occluder->corners.size(); corner += 3)
                nearest = std::min(nearest, hitTriangle(probe.origin, direction, &occluder->corners[corner], nearest));
        }
        // Near things shade more than far ones, so that a crease is darker than an open hollow.
        if (nearest < reach)
            blocked += 1 - nearest / reach;
    }
    return blocked / RAYS;
}

/// A face of a shape placed in the model's space.
struct PlacedFace {
    std::vector<glm::vec3> corners;
    std::vector<std::array<int, 3>> triangles;
    glm::vec3 normal{0};
    glm::vec3 color{1};
};

/// Whether a point lies inside a closed solid: a ray from it crosses the solid's surface an odd number of times.
bool inside(glm::vec3 point, const Occluder& solid) {
    if (glm::any(glm::lessThan(point, solid.low)) || glm::any(glm::greaterThan(point, solid.high)))
        return false;
    // A direction off every axis, so that the ray does not run along the edges of boxes.
    const glm::vec3 direction = glm::normalize(glm::vec3(0.5773f, 0.5812f, 0.5734f));
    const float far = glm::length(solid.high - solid.low) * 2 + 1;
    int crossings = 0;
    for (size_t corner = 0; corner < solid.corners.size(); corner += 3)
        crossings += hitTriangle(point, direction, &solid.corners[corner], far) <= far;
    return crossings % 2 == 1;
}

/// A face is left out when another shape that moves with it, in the same mesh, closes round it: a neck sunk into
/// the head, the back of a button in the coat. Even its points moved a little out of it must lie inside.
bool hidden(const PlacedFace& face, size_t shape, const std::vector<Shape>& shapes,
            const std::vector<Occluder>& solids) {
    for (size_t other = 0; other < shapes.size(); ++other) {
        if (other == shape || shapes[other].bone != shapes[shape].bone || shapes[other].glow)
            continue;
        const auto within = [&](glm::vec3 p) { return inside(p + face.normal * 2e-3f, solids[other]); };
        glm::vec3 center(0);
        bool all = true;
        for (const glm::vec3& p : face.corners) {
            center += p / static_cast<float>(face.corners.size());
            all = all && within(p);
        }
        if (all && within(center))
            return true;
    }
    return false;
}

} // namespace

ModelMeshes buildMeshes(const Model& model) {
    ModelMeshes meshes;
    const std::vector<glm::mat4> world = model.restWorld();
    std::vector<Occluder> occluders;
    std::vector<std::vector<PlacedFace>> placed;

    for (const Shape& shape : model.shapes) {
        const Solid solid = buildSolid(shape);
        const glm::mat4 transform =
            (shape.bone < 0 ? glm::mat4(1) : world[static_cast<size_t>(shape.bone)]) * shape.transform;
        const bool flip = glm::determinant(transform) < 0;
        Occluder& occluder = occluders.emplace_back();
        std::vector<PlacedFace>& faces = placed.emplace_back();
        for (const SolidFace& face : solid.faces) {
            PlacedFace& out = faces.emplace_back();
            out.color = face.color;
            out.triangles = face.triangles;
            for (int corner : face.corners)
                out.corners.push_back(glm::vec3(transform * glm::vec4(solid.points[static_cast<size_t>(corner)], 1)));
            glm::vec3 sum(0);
            for (auto& triangle : out.triangles) {
                if (flip)
                    std::swap(triangle[1], triangle[2]);
                const glm::vec3 a = out.corners[static_cast<size_t>(triangle[0])];
                const glm::vec3 b = out.corners[static_cast<size_t>(triangle[1])];
                const glm::vec3 c = out.corners[static_cast<size_t>(triangle[2])];
                sum += glm::cross(b - a, c - a);
                for (const glm::vec3& p : {a, b, c})
                    occluder.corners.push_back(p);
            }
            // A face with no area draws nothing and has no direction.
            if (glm::length(sum) < 1e-10f)
                faces.pop_back();
            else
                out.normal = glm::normalize(sum);
        }
        for (const glm::vec3& p : occluder.corners) {
            occluder.low = glm::min(occluder.low, p);
            occluder.high = glm::max(occluder.high, p);
        }
    }

    std::vector<Probe> probes;
    float top = 0;
    for (size_t index = 0; index < model.shapes.size(); ++index) {
        const Shape& shape = model.shapes[index];
        const bool separate = shape.bone >= 0 && model.bones[static_cast<size_t>(shape.bone)].separate;
        MeshData& mesh = separate ? meshes.separate[shape.bone] : meshes.main;
        for (const PlacedFace& face : placed[index]) {
            if (hidden(face, index, model.shapes, occluders))
                continue;
            glm::vec3 center(0);
            for (const glm::vec3& p : face.corners)
                center += p / static_cast<float>(face.corners.size());
            const auto first = static_cast<uint32_t>(mesh.positions.size());
            for (const glm::vec3& p : face.corners) {
                if (!shape.glow)
                    probes.push_back({&mesh, mesh.positions.size(), index,
                                      p + (center - p) * 0.02f + face.normal * 1e-3f, face.normal});
                mesh.positions.push_back(p);
                mesh.normals.push_back(face.normal);
                mesh.colors.push_back(face.color);
                mesh.joints.push_back(std::max(shape.bone, 0));
                top = std::max(top, p.y);
            }
            std::vector<uint32_t>& indices = shape.glow ? mesh.glowIndices : mesh.indices;
            for (const auto& triangle : face.triangles)
                for (int corner : triangle)
                    indices.push_back(first + static_cast<uint32_t>(corner));
        }
    }

    const Shading& shading = model.shading;
    const std::vector<glm::vec3> rays = hemisphere();
    const float gradientTop = shading.gradientTop.value_or(top);
    // Rays reach only so far, so each shape's probes look only at the shapes within that reach of it.
    std::vector<std::vector<const Occluder*>> nearby(occluders.size());
    const float reach = shading.occlusionDistance;
    for (size_t shape = 0; shape < occluders.size(); ++shape)
        for (const Occluder& other : occluders)
            if (glm::all(glm::lessThanEqual(other.low, occluders[shape].high + reach)) &&
                glm::all(glm::greaterThanEqual(other.high, occluders[shape].low - reach)))
                nearby[shape].push_back(&other);
    for (const Probe& probe : probes) {
        float shade = 1 - shading.occlusion * occlusion(probe, nearby[probe.shape], rays, reach);
        if (shading.gradient && gradientTop > 0) {
            const float height = std::clamp(probe.origin.y / gradientTop, 0.0f, 1.0f);
            shade *= glm::mix(shading.gradientBottom, 1.0f, height * (2 - height));
        }
        probe.mesh->colors[probe.vertex] *= shade;
    }

    // A separate bone's mesh moves with that bone, so its vertices are put in the bone's own space.
    for (auto& [bone, mesh] : meshes.separate) {
        const glm::mat4 toBone = glm::inverse(world[static_cast<size_t>(bone)]);
        const glm::mat3 normals = glm::transpose(glm::mat3(world[static_cast<size_t>(bone)]));
        for (glm::vec3& p : mesh.positions)
            p = glm::vec3(toBone * glm::vec4(p, 1));
        for (glm::vec3& n : mesh.normals)
            n = glm::normalize(normals * n);
    }
    return meshes;
}

} // namespace vorthane::bake
