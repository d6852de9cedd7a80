#include "model/checks/CDateCheck.h"
#include "model/checks/CDateCheckMemo.h"
#include "platform/core/UserInterface.h"
#include "tests/model/checks/CheckFamily.h"

#include <gtest/gtest.h>

#include <cwctype>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// A generated family of a few thousand persons over several generations, with every kind of
// conflict the check reports: parents too young or too old, children born before a parent or
// after its death, partners far apart, marriages too young, events before the birth or after
// the death, lifespans too long, invalid dates, placeholders and persons without dates; names
// in plain ASCII, Latin-1, other scripts and beyond the basic plane. The whole report is
// compared with the one the check gave when it was made (its length and a hash of its
// characters), so that any change to the text of any line shows.
class DateCheckGeneratedFamilyTest : public CheckFamilyTest {
protected:
    int Next(int bound) {
        m_seed ^= m_seed << 13;
        m_seed ^= m_seed >> 7;
        m_seed ^= m_seed << 17;
        return static_cast<int>(m_seed % static_cast<std::uint64_t>(bound));
    }
    std::wstring Phrase(int year) {
        switch (Next(12)) {
        case 0:
            return std::to_wstring(year);
        case 1:
            return (Next(2) ? L"0" : L"1") + std::to_wstring(1 + Next(9)) + L"." + std::to_wstring(year);
        case 2:
            if (Next(8) == 0)
                return L"31.02." + std::to_wstring(year); // not a date
            [[fallthrough]];
        default: {
            const int day = 1 + Next(28), month = 1 + Next(12);
            return (day < 10 ? L"0" : L"") + std::to_wstring(day) + (month < 10 ? L".0" : L".") +
                   std::to_wstring(month) + L"." + std::to_wstring(year);
        }
        }
    }
    CPerson* NewPerson() {
        static const wchar_t* const given[] = {L"Adam", L"Eva", L"José", L"Zoë", L"Łukasz", L"Ωmega",
                                               L"王芳", L"\U0001D504nna", L"Kim", L"Ölaf"};
        static const wchar_t* const surnames[] = {L"Berg", L"Tal", L"Müller", L"Đorđević", L"山田", L"Ost"};
        return Person(1 + Next(3), given[Next(10)], surnames[Next(6)]);
    }
    void Build(int count) {
        struct Couple {
            CRelationship* partnership;
            CPerson* from;
            CPerson* to;
            int year;
        };
        std::vector<Couple> couples;
        std::vector<CPerson*> persons;
        std::vector<int> born;
        const auto live = [&](CPerson* person, int year) {
            persons.push_back(person);
            born.push_back(year);
            if (Next(20) != 0)
                Born(person, Next(40) == 0 ? L"" : Phrase(year));
            if (year < 1950 && Next(10) < 7)
                Died(person, Phrase(Next(40) == 0 ? year - 1 - Next(20) : year + 20 + Next(Next(15) == 0 ? 130 : 70)));
            if (Next(6) == 0)
                Event(OBJECT_PERSON, person->m_nID, Next(2) ? 40 : 7, Phrase(year + Next(90) - 5));
        };
        while (static_cast<int>(persons.size()) < count) {
            // A couple: new, or a known person with a new partner.
            CPerson* from = nullptr;
            int year = 0;
            if (!persons.empty() && Next(3) == 0) {
                const auto at = static_cast<std::size_t>(Next(static_cast<int>(persons.size())));
                from = persons[at];
                year = born[at];
            } else {
                year = 1600 + Next(300);
                from = NewPerson();
                live(from, year);
            }
            CPerson* to = NewPerson();
            if (Next(25) == 0)
                to->m_bUnknownPerson = 1;
            live(to, year - 8 + Next(Next(20) == 0 ? 140 : 16));
            CRelationship* partnership = Marry(from, to);
            if (Next(4) != 0)
                Married(partnership, Phrase(year + 12 + Next(20)));
            if (Next(10) == 0)
                Event(OBJECT_RELATIONSHIP, partnership->m_nID, 55, Phrase(year + Next(60) - 10));
            couples.push_back({partnership, from, to, year});
            // Children of one of the couples so far.
            const Couple& parents = couples[static_cast<std::size_t>(Next(static_cast<int>(couples.size())))];
            for (int n = Next(4); n > 0; --n) {
                CPerson* child = NewPerson();
                Child(parents.partnership, child);
                live(child, parents.year + 10 + Next(Next(10) == 0 ? 90 : 35));
            }
        }
    }
    static std::uint64_t Hash(const std::wstring& text) {
        std::uint64_t hash = 14695981039346656037ULL;
        for (wchar_t c : text) {
            hash ^= static_cast<std::uint32_t>(c);
            hash *= 1099511628211ULL;
        }
        return hash;
    }

    std::uint64_t m_seed = 0x9E3779B97F4A7C15ULL;
    DateCheckOptions options;
};

TEST_F(DateCheckGeneratedFamilyTest, WholeReportKeepsEveryCharacter) {
    Build(3000);
    const std::wstring whole = CDateCheck(records).VerifyDates(options, 0, nullptr);
    // Every kind of line is there.
    for (const wchar_t* kind :
         {L"Birth date is not correct", L"Death date is not correct", L"is more then death date", L"was alive",
          L"was born early parent", L"was born after parent", L"has gave birth to child", L"when one has",
          L"was marriaged with partner", L"was born after partner", L"was died before partner",
          L"Event Burial", L"Event Occupation", L"Event Marriage", L"Event Contact", L"years before parent"})
        EXPECT_NE(whole.find(kind), std::wstring::npos) << kind;
    // An age below zero is told in words, never as a negative number.
    for (std::size_t at = whole.find(L" -"); at != std::wstring::npos; at = whole.find(L" -", at + 1))
        EXPECT_FALSE(at + 2 < whole.size() && std::iswdigit(whole[at + 2])) << whole.substr(at - 60, 120);
    EXPECT_EQ(whole.size(), 145852u);
    EXPECT_EQ(Hash(whole), 16834019275273460216ULL);

    // The check that keeps its lines gives the same text, and so does a check that indexes the
    // events of each person only when asked.
    CDateCheckMemo memo;
    EXPECT_EQ(memo.VerifyDates(records, options, 0, nullptr), whole);
    EXPECT_EQ(CDateCheck(records, false).VerifyDates(options, 0, nullptr), whole);
}

// A wait window that notes every call not made on the thread that made it.
class ThreadNotingWaitWindow : public IWaitWindow {
public:
    void CreateAndShow() override { Note(); }
    void SetRange(int, int) override { Note(); }
    int SetPos(int) override { return Note(); }
    int SetPosToMax() override { return Note(); }
    void StepIt() override { Note(); }
    int GetPos() const override { return 0; }
    void SetMessage(const std::wstring&) override { Note(); }
    void SetDetailText(const std::wstring&) override { Note(); }
    void HideDetailText() override { Note(); }

    int calls = 0;
    int otherThreads = 0;

private:
    int Note() {
        ++calls;
        otherThreads += std::this_thread::get_id() != m_owner ? 1 : 0;
        return 0;
    }
    std::thread::id m_owner = std::this_thread::get_id();
};

// Persons split among threads give the text of one thread, character for character: at the
// first run, after a change, and with a child whose parents are both gone (its parents are then
// found through the family's index of relationships, which is built on first use).
TEST_F(DateCheckGeneratedFamilyTest, ThreadsGiveTheTextOfOneThread) {
    records.events = &family->m_Events;
    // Children whose parents are both gone, first and last in the list.
    std::vector<CPerson*> gone;
    const auto orphan = [&] {
        gone = {NewPerson(), NewPerson()};
        CPerson* child = NewPerson();
        Born(child, L"1700");
        Child(Marry(gone[0], gone[1]), child);
        for (CPerson* parent : gone)
            parent->SetState(STATE_DELETED);
    };
    orphan();
    Build(3000);
    orphan();
    // A relationship taken out of the family leaves the index to be built anew.
    family->m_Relationships.Remove(Marry(gone[0], gone[1]));
    // The first run on threads comes before anything else looked at the family.
    CDateCheckMemo first;
    first.SetThreads(1, 4);
    const std::wstring threaded = first.VerifyDates(records, options, 0, nullptr);
    const std::wstring whole = CDateCheck(records).VerifyDates(options, 0, nullptr);
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(threaded, whole);

    for (unsigned threads : {2U, 3U, 8U}) {
        SCOPED_TRACE(threads);
        CDateCheckMemo memo;
        memo.SetThreads(1, threads);
        ThreadNotingWaitWindow wait;
        EXPECT_EQ(memo.VerifyDates(records, options, 1, &wait), whole);
        EXPECT_GT(wait.calls, 3000);
        EXPECT_EQ(wait.otherThreads, 0);
        const int everyone = memo.LastChecked();
        EXPECT_GT(everyone, 2900);

        // A birth moved: the person and its relatives are checked again, on threads as well.
        auto* event = static_cast<CEventF*>(family->m_Events.GetArray()->at(100));
        const std::wstring before = event->m_pszDateText ? event->m_pszDateText : L"";
        SetStringField(L"1500", &event->m_pszDateText);
        event->SetState(STATE_CHANGED);
        const std::wstring changed = CDateCheck(records).VerifyDates(options, 0, nullptr);
        EXPECT_NE(changed, whole);
        EXPECT_EQ(memo.VerifyDates(records, options, 0, nullptr), changed);
        EXPECT_GT(memo.LastChecked(), 0);
        EXPECT_LT(memo.LastChecked(), everyone);
        SetStringField(before, &event->m_pszDateText);
        event->SetState(STATE_CHANGED);
        EXPECT_EQ(memo.VerifyDates(records, options, 0, nullptr), whole);
    }
}

// A wait window that fails at its given step, as a run that runs out of memory would.
class FailingWaitWindow : public ThreadNotingWaitWindow {
public:
    explicit FailingWaitWindow(int failAt) : m_failAt(failAt) {}
    void StepIt() override {
        if (++m_steps == m_failAt)
            throw std::runtime_error("step failed");
    }

private:
    int m_failAt;
    int m_steps = 0;
};

// A run that fails part way, on one thread or on several, leaves nothing half known: what it
// had taken of the family's changes is not lost, as the next run checks everyone.
TEST_F(DateCheckGeneratedFamilyTest, FailedRunMakesTheNextCheckEveryone) {
    records.events = &family->m_Events;
    Build(3000);
    for (unsigned threads : {1U, 4U}) {
        SCOPED_TRACE(threads);
        CDateCheckMemo memo;
        memo.SetThreads(threads > 1 ? 1 : 1000000, threads);
        const std::wstring whole = memo.VerifyDates(records, options, 0, nullptr);
        const int everyone = memo.LastChecked();
        auto* event = static_cast<CEventF*>(family->m_Events.GetArray()->at(100));
        const std::wstring before = event->m_pszDateText ? event->m_pszDateText : L"";
        SetStringField(L"1500", &event->m_pszDateText);
        event->SetState(STATE_CHANGED);
        FailingWaitWindow failing(1500);
        EXPECT_THROW(memo.VerifyDates(records, options, 1, &failing), std::runtime_error);
        const std::wstring changed = CDateCheck(records).VerifyDates(options, 0, nullptr);
        EXPECT_EQ(memo.VerifyDates(records, options, 0, nullptr), changed);
        EXPECT_EQ(memo.LastChecked(), everyone);
        SetStringField(before, &event->m_pszDateText);
        event->SetState(STATE_CHANGED);
        EXPECT_EQ(memo.VerifyDates(records, options, 0, nullptr), whole);
    }
}

} // namespace
