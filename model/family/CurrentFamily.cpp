#include "model/family/CurrentFamily.h"

#include <utility>

namespace {
std::function<CFamily*()> g_provider;
}

CFamily* GetCurrentFamily() {
    return g_provider ? g_provider() : nullptr;
}

std::function<CFamily*()> SetCurrentFamilyProvider(std::function<CFamily*()> provider) {
    std::swap(g_provider, provider);
    return provider;
}
