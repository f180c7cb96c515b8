/*
 * Keeps the two ends of a radio contact in step. Sending ComeIn ends the old contact, asks the new
 * partner and records it only on Roger, while the partner records the sender as it answers. Other
 * messages go straight to the receiver's ReceiveRadio, and what is not settled there passes on to
 * MissionObject.
 */
#include "world/entities/radio_entity.h"

#include "world/entities/combat_object.h"
#include "world/saved_record.h"

TargetRef RadioScratch = TargetRef::None;

Radio RadioEntity::SendRadio(Radio message, TargetRef& parameter, CombatObject* receiver) {
    if (!receiver) receiver = Contact;
    if (!receiver) return Radio::Static;

    // CombatObject is the only class that derives from this one.
    auto& sender = static_cast<CombatObject&>(*this);

    // The contact is dropped first, since the other side may talk back before it answers.
    if (message == Radio::OverAndOut && receiver == Contact) Contact = nullptr;
    if (message != Radio::ComeIn) return receiver->ReceiveRadio(sender, message, parameter);

    // The old contact is gone even if the new partner then refuses.
    SendRadio(Radio::OverAndOut, RadioScratch);
    if (receiver->ReceiveRadio(sender, message, parameter) != Radio::Roger) return Radio::Unable;
    Contact = receiver;
    return Radio::Roger;
}

Radio RadioEntity::SendRadioTo(Radio message, CombatObject* receiver) {
    return SendRadio(message, RadioScratch, receiver);
}

Radio RadioEntity::ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) {
    LastMessage = message;

    if (message == Radio::OverAndOut && &from == Contact) {
        // MissionObject hears the message while Contact is still set, and the answer is Roger
        // whatever it returns.
        MissionObject::ReceiveRadio(from, message, parameter);
        Contact = nullptr;
        return Radio::Roger;
    }
    if (message == Radio::ComeIn && Strength != 0) {
        // A repeated ComeIn from the present contact is accepted again.
        if (Contact && Contact != &from) return Radio::Unable;
        Contact = &from;
        return Radio::Roger;
    }
    return MissionObject::ReceiveRadio(from, message, parameter);
}

bool RadioEntity::LiftFromMap() {
    if (!OffMap) SendRadio(Radio::OverAndOut, RadioScratch);
    return MissionObject::LiftFromMap();
}

void RadioEntity::Fields(SavedRecord& record) {
    MissionObject::Fields(record);
    record.Enum8(LastMessage);
    record.Ref32(Contact);
}
