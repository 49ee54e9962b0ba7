/*
 * Passes one touch to the components of a collider's object, choosing the handler by phase. Both
 * kinds of touch go through `tellObject`, which walks the component list by index and checks
 * before each call that the component and the collider are still alive. One call tells one side,
 * so the caller makes a second for the other collider.
 */
#include "engine/physics/ContactDelivery.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Object.h"

namespace vorthane {
namespace {

// Every live, enabled component of the collider's object hears it, in the order they were added. The list is read
// afresh each time, since a handler may add components.
template <class Call>
void tellObject(Collider& collider, Call&& call) {
    Object& object = collider.object();
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        // Asked again for each component: a handler may destroy the collider or its object, and
        // the components after it are then not told.
        if (component.enabled() && !component.destroyed() && answersQueries(collider))
            call(component);
    }
}

} // namespace

bool answersQueries(const Collider& collider) {
    return !collider.destroyed() && !collider.object().destroyed();
}

void deliverContact(Collider& collider, const Contact& contact, ContactPhase phase) {
    tellObject(collider, [&](Component& component) {
        switch (phase) {
        case ContactPhase::Begin:
            component.onContactBegin(contact);
            break;
        case ContactPhase::Stay:
            component.onContactStay(contact);
            break;
        case ContactPhase::End:
            component.onContactEnd(contact);
            break;
        }
    });
}

void deliverTrigger(Collider& collider, Collider& other, ContactPhase phase) {
    tellObject(collider, [&](Component& component) {
        // An earlier handler may have destroyed the other collider, in which case the remaining
        // components hear nothing of it.
        if (!answersQueries(other))
            return;
        switch (phase) {
        case ContactPhase::Begin:
            component.onTriggerBegin(other);
            break;
        case ContactPhase::Stay:
            component.onTriggerStay(other);
            break;
        case ContactPhase::End:
            component.onTriggerEnd(other);
            break;
        }
    });
}

} // namespace vorthane
