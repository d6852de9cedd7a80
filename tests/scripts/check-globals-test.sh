#!/usr/bin/env bash
# Runs scripts/check-globals.sh on small trees of its own, each one source compiled into a
# library: constants, registry slots and listed state pass; a mutable variable at namespace
# scope, a new static inside a function, a pointer to constant data, a const handle to writable
# data, a const object with a mutable member and a list line that names nothing any more fail;
# also for an object compiled in a batch of a unity build.
set -euo pipefail
SCRIPTS="$(cd "$(dirname "$0")/../.." && pwd)/scripts"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
trees=0
failures=0

# check <expected: pass|fail> <what> <source> [list line]
check() {
    trees=$((trees + 1))
    local tree="$WORK/tree$trees" expected=$1 what=$2
    mkdir -p "$tree/scripts" "$tree/model" "$tree/build/model"
    cp "$SCRIPTS/check-globals.sh" "$SCRIPTS/check_globals.py" "$tree/scripts/"
    printf '%s\n' "${4:-}" >"$tree/scripts/mutable-globals.txt"
    printf '%s\n' "$3" >"$tree/model/Part.cpp"
    if [ -n "${UNITY:-}" ]; then
        # As a unity build compiles it: a batch beside the target's objects includes the source.
        local batch="$tree/build/model/CMakeFiles/model.dir/Unity"
        mkdir -p "$batch"
        printf '/* generated */\n#include "%s"\n' "$tree/model/Part.cpp" >"$batch/unity_0_cxx.cxx"
        (cd "$tree/build/model" && c++ -std=c++20 -c "$batch/unity_0_cxx.cxx" -o unity_0_cxx.cxx.o &&
            ar rcs libmodel.a unity_0_cxx.cxx.o)
    else
        (cd "$tree/build/model" && c++ -std=c++20 -c "$tree/model/Part.cpp" -o Part.cpp.o && ar rcs libmodel.a Part.cpp.o)
    fi
    local result=pass
    bash "$tree/scripts/check-globals.sh" "$tree/build" >"$tree/out" 2>&1 || result=fail
    if [ "$result" != "$expected" ]; then
        echo "FAILED: $what: expected $expected, got $result"
        cat "$tree/out"
        failures=$((failures + 1))
    fi
}

REGISTRY='template <class T> struct TRegistry { static inline T* s_pCurrent = nullptr; };
struct IService {};
IService* Current() { return TRegistry<IService>::s_pCurrent; }'

check pass "constants" '#include <string>
#include <vector>
namespace {
const std::wstring kName = L"x";
constexpr int kSizes[] = {1, 2};
}
const wchar_t* Name() {
    static const std::wstring none;
    static const std::vector<const wchar_t*> kNoTexts;
    return kSizes[0] && kNoTexts.empty() ? kName.c_str() : none.c_str();
}'
check pass "a registry slot" "$REGISTRY"
check pass "listed state" 'namespace { int g_count = 0; }
int Count() { return ++g_count; }' '^\(anonymous namespace\)::g_count$  # why it stays'
check fail "a mutable variable at namespace scope" 'namespace { int g_count = 0; }
int Count() { return ++g_count; }'
check fail "a mutable variable with external linkage" 'int g_count = 0;'
check fail "a pointer to constant data" 'namespace { const char* g_text = nullptr; }
const char* Text(const char* text) { return g_text = text; }'
check fail "a new static inside a function" '#include <string>
std::string& Cache() { static std::string cache; return cache; }'
check fail "a thread-local variable" 'int& Scratch() { thread_local int scratch = 0; return scratch; }'
check pass "const objects that reach nothing writable" '#include <memory>
#include <string>
#include <vector>
template <class T> struct THolder { T* pItem = nullptr; };
struct CNames { std::vector<std::wstring> names; const wchar_t* pTitle = nullptr; };
namespace {
const std::unique_ptr<const std::vector<int>> g_sizes = std::make_unique<const std::vector<int>>(3, 1);
const CNames g_names{{L"a"}, L"t"};
const THolder<const int> g_holder{};
}
std::size_t Count() { return g_sizes->size() + g_names.names.size() + (g_holder.pItem ? 1 : 0); }'
check fail "a const handle to writable data" '#include <memory>
#include <vector>
namespace {
const std::unique_ptr<std::vector<int>> g_sizes = std::make_unique<std::vector<int>>();
}
void Add(int size) { g_sizes->push_back(size); }'
check fail "a const list of pointers to writable data" '#include <vector>
extern int g_one;
namespace {
const std::vector<int*> g_items{&g_one, new int(2)};
}
void Raise() { ++*g_items[0]; }'
check fail "a const object with a mutable member" '#include <map>
class CCache {
public:
    int Get(int key) const { return m_values[key]++; }
private:
    mutable std::map<int, int> m_values;
};
namespace {
const CCache g_cache{};
}
int Get(int key) { return g_cache.Get(key); }'
check fail "a const object of a template that holds a pointer to writable data" 'template <class T> struct THolder { T* pItem = nullptr; };
namespace {
const THolder<int> g_holder{new int(0)};
}
int Raise() { return ++*g_holder.pItem; }'
check fail "a const object whose base holds a pointer to writable data" 'struct CBase { int* pCount = nullptr; };
struct CDerived : public CBase { int n = 0; };
const CDerived& Derived() {
    static const CDerived derived{{new int(0)}, 1};
    return derived;
}'
check fail "a list line that names nothing" 'int Nothing() { return 0; }' '^\(anonymous namespace\)::g_gone$  # gone'

# The same rules for an object compiled in a batch of a unity build.
UNITY=1 check pass "a constant in a unity batch" '#include <string>
namespace {
const std::wstring kName = L"x";
}
const std::wstring& Name() { return kName; }'
UNITY=1 check fail "a mutable variable in a unity batch" 'namespace {
int g_count = 0;
}
int Next() { return ++g_count; }'

echo "$trees trees, $failures unexpected results"
[ "$failures" -eq 0 ]
