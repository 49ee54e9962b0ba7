/*
 * Keeps the lists of enabled cameras, renderers, lights and settings, and gathers from them the
 * lighting at a point. Components add and remove themselves, and the lists own nothing. Scene
 * lighting takes the last settings added and the scene's lights; canvas lighting starts from that
 * result and swaps in the canvas lights if one is active.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/render/FrameUniforms.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"

namespace vorthane {

namespace {
struct Lists {
    std::vector<Camera*> cameras;
    std::vector<RenderComponent*> renderers;
    std::vector<Light*> lights;
    std::vector<RenderSettings*> settings;
};

Lists& lists() {
    // Built on first use, so it is ready even if a static object elsewhere registers something
    // early.
    static Lists instance;
    return instance;
}

template <class T>
void insert(std::vector<T*>& list, T& item) {
    // Adding twice leaves one entry, so a renderer is not drawn twice and one remove is enough.
    if (std::find(list.begin(), list.end(), &item) == list.end())
        list.push_back(&item);
}

template <class T>
void erase(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

// The brightest directional light as the key and the point lights nearest to `position`, of the scene's lights or of
// the canvases', placed through `carry` (identity for the scene). A canvas light's range is in canvas units.
void addLights(Lighting& result, glm::vec3 position, bool onCanvas, const glm::mat4& carry) {
    // The 3x3 part leaves out translation, which must not affect a direction.
    const glm::mat3 turn(carry);
    // Starting below zero lets even a black light, with strength 0, become the key. On a tie the
    // first one listed stays.
    float brightest = -1;
    std::vector<std::pair<float, PointLightData>> points;
    for (Light* light : lists().lights) {
        if (!light->isActiveAndEnabled() || light->onCanvas() != onCanvas)
            continue;
        const glm::vec3 colour = glm::vec3(light->color) * light->intensity;
        if (light->kind == Light::Kind::Directional) {
            const float strength = colour.r + colour.g + colour.b;
            if (strength > brightest) {
                brightest = strength;
                result.hasKeyLight = true;
                result.keyDirection = glm::normalize(turn * light->transform().forward());
                result.keyColour = colour;
            }
        } else {
            const glm::vec3 at(carry * glm::vec4(light->transform().position(), 1));
            // Sorted by distance to the edge of the light's reach, not to its centre. A light 10
            // away with range 8 scores 2 and comes before one 5 away with range 1, which scores 4.
            // Inside the range the score is negative.
            points.push_back({glm::distance(at, position) - light->range, {at, light->range, colour}});
        }
    }
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The shaders take a fixed number of point lights, so the farthest ones beyond it are left
    // out.
    for (size_t i = 0; i < points.size() && i < FrameUniforms::MaxPointLights; ++i)
        result.points.push_back(points[i].second);
}
} // namespace

void RenderWorld::add(Camera& camera) {
    insert(lists().cameras, camera);
}
void RenderWorld::remove(Camera& camera) {
    erase(lists().cameras, camera);
}
void RenderWorld::add(RenderComponent& renderer) {
    insert(lists().renderers, renderer);
}
void RenderWorld::remove(RenderComponent& renderer) {
    erase(lists().renderers, renderer);
}
void RenderWorld::add(Light& light) {
    insert(lists().lights, light);
}
void RenderWorld::remove(Light& light) {
    erase(lists().lights, light);
}
void RenderWorld::add(RenderSettings& settings) {
    // Erased first so that settings added again move to the end, where lighting looks; insert
    // would leave them in their old place.
    erase(lists().settings, settings);
    lists().settings.push_back(&settings);
}
void RenderWorld::remove(RenderSettings& settings) {
    erase(lists().settings, settings);
}

// This is the live list, not a copy: enabling or disabling a camera while looping over it can
// invalidate the iterators. The same holds for renderers below.
const std::vector<Camera*>& RenderWorld::cameras() {
    return lists().cameras;
}
const std::vector<RenderComponent*>& RenderWorld::renderers() {
    return lists().renderers;
}

Lighting RenderWorld::lighting(glm::vec3 position) {
    Lighting result;
    // Without settings the defaults of Lighting stand, with fog off.
    if (!lists().settings.empty()) {
        const RenderSettings& s = *lists().settings.back();
        result.ambientSky = glm::vec3(s.ambientSky);
        result.ambientGround = glm::vec3(s.ambientGround);
        result.skyTop = glm::vec3(s.skyTop);
        result.skyHorizon = glm::vec3(s.skyHorizon);
        result.skyBottom = glm::vec3(s.skyBottom);
        result.fog = s.fog;
        result.fogStart = s.fogStart;
        result.fogEnd = s.fogEnd;
        result.fogStrength = s.fogStrength;
    }
    addLights(result, position, false, glm::mat4(1));
    return result;
}

Lighting RenderWorld::canvasLighting(glm::vec3 position, const glm::mat4& toCanvas) {
    Lighting result = lighting(position);
    const bool lit = std::any_of(lists().lights.begin(), lists().lights.end(),
                                 [](const Light* light) { return light->isActiveAndEnabled() && light->onCanvas(); });
    if (!lit)
        return result;
    // The scene's lights are cleared first; otherwise its key light would remain when the canvas
    // has only point lights. Fill and sky colours stay from the scene.
    result.hasKeyLight = false;
    result.points.clear();
    // Light ranges are in canvas units, so the point is carried there too before distances are
    // measured.
    addLights(result, glm::vec3(toCanvas * glm::vec4(position, 1)), true, toCanvas);
    // Fog is measured in world units; on a canvas it would only grey the model out.
    result.fog = false;
    return result;
}

} // namespace vorthane
