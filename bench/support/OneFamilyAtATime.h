#pragma once
// One generated family of a benchmark at a time (the process holds one family): the object made
// for the size asked, kept while the benchmarks of that size run and made again for another.

#include <memory>

template <typename TFamily> class TOneFamilyAtATime {
public:
    static TFamily& Get(int persons) {
        if (!Current() || Persons() != persons) {
            Current().reset();
            Current() = std::make_unique<TFamily>(persons);
            Persons() = persons;
        }
        return *Current();
    }
    static void Release() { Current().reset(); }

private:
    static std::unique_ptr<TFamily>& Current() {
        static std::unique_ptr<TFamily> current;
        return current;
    }
    static int& Persons() {
        static int persons = 0;
        return persons;
    }
};
