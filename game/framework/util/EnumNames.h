#pragma once
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Member names of the enums that are stored by name (the save, analytics keys, log lines).
// Specialize EnumNames<E> beside the enum:
//   template <> struct EnumNames<BuildingID> {
//       static constexpr std::string_view typeName = "BuildingID";
//       static constexpr EnumName<BuildingID> members[] = {{BuildingID::Sale, "Sale"}, ...};
//   };
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::typeName } -> std::convertible_to<std::string_view>;
    std::span<const EnumName<E>>(EnumNames<E>::members);
};

namespace EnumNamesDetail {

template <class E>
constexpr std::span<const EnumName<E>> Members() {
    return std::span<const EnumName<E>>(EnumNames<E>::members);
}

}  // namespace EnumNamesDetail

// The member name, or none for a value that is not a member (a cast number).
template <NamedEnum E>
constexpr std::optional<std::string_view> NameOf(E value) {
    for (const auto& member : EnumNamesDetail::Members<E>())
        if (member.value == value) return member.name;
    return std::nullopt;
}

// The member with exactly that name (case-sensitive), or none.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& member : EnumNamesDetail::Members<E>())
        if (member.name == name) return member.value;
    return std::nullopt;
}

// For log lines: the member name, or the number for a value that is not a member.
template <NamedEnum E>
std::string ToString(E value) {
    if (auto name = NameOf(value)) return std::string(*name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumNames<E>::typeName;
}
