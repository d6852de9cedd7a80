#pragma once
// A person picker for tests: lent while it lives, it answers every pick with the result it was
// given and keeps the requests it was asked.

#include "session/family/IPersonPicker.h"
#include "platform/core/Registry.h"

#include <vector>

class CScriptedPersonPicker : public IPersonPicker {
public:
    CScriptedPersonPicker() : m_registration(this) {}

    void AnswerPerson(CPerson* person) {
        m_answer = PersonPickResult();
        m_answer.outcome = PersonPickResult::EOutcome::Person;
        m_answer.person = person;
    }
    void AnswerWitness(CWitness* witness) {
        m_answer = PersonPickResult();
        m_answer.outcome = PersonPickResult::EOutcome::Witness;
        m_answer.witness = witness;
    }
    void AnswerCancel() { m_answer = PersonPickResult(); }
    void Answer(const PersonPickResult& answer) { m_answer = answer; }

    PersonPickResult PickPerson(const PersonPickRequest& request) override {
        m_requests.push_back(request);
        return m_answer;
    }
    const std::vector<PersonPickRequest>& Requests() const { return m_requests; }

private:
    PersonPickResult m_answer;
    std::vector<PersonPickRequest> m_requests;
    TScopedRegistration<IPersonPicker> m_registration;
};
