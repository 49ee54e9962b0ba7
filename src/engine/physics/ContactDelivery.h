#pragma once

namespace vorthane {

class Collider;
struct Contact;

enum class ContactPhase { Begin, Stay, End };

/// A collider answers rays and hears touches until it, or its object, is destroyed; it stays readable a while longer.
bool answersQueries(const Collider& collider);

/// Tells every live, enabled component of the collider's object of a touch with a solid collider.
void deliverContact(Collider& collider, const Contact& contact, ContactPhase phase);
/// The same for a touch in which either side is a trigger.
void deliverTrigger(Collider& collider, Collider& other, ContactPhase phase);

} // namespace vorthane
