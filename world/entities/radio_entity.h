// Objects that must act together (docking, boarding, landing, building) come to terms by radio: a
// message is answered at once, and each object holds at most one contact.
#pragma once

#include "world/entities/mission_object.h"

class RadioEntity : public MissionObject {
public:
    // With no receiver the message goes to the contact.
    virtual Radio SendRadio(Radio message, TargetRef& parameter, CombatObject* receiver = nullptr);
    virtual Radio SendRadioTo(Radio message, CombatObject* receiver = nullptr);

    Radio ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) override;
    bool LiftFromMap() override;

    void Fields(SavedRecord& record) override;

    Radio LastMessage = Radio::Static;
    CombatObject* Contact = nullptr;
};

// The parameter of messages that are sent without one.
extern TargetRef RadioScratch;
