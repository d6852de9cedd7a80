#pragma once
// What several person pages share: the attribute kinds of the reference database they all write,
// and the time text of an event that has none.

inline constexpr int kAttributeDescription = 18;
inline constexpr int kAttributeNotary = 28;
inline constexpr wchar_t kNoTime[] = L"00:00";
