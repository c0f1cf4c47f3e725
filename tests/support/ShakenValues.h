#pragma once

#include <bit>
#include <limits>
#include <random>

#include "engine/json/JsonFields.h"

namespace engine {

/// Changes a value at random in the ways in which a saved value changes during play: a number or a
/// text replaced (by one of the awkward ones too), an optional or a pointer emptied or filled, an item
/// added, removed or changed, an entry added, removed or changed. A record has one of its fields
/// changed, and now and then a few more. Specialise it beside `JsonCodec` for a type of its own.
template <class T>
struct Shaker;

template <class T>
void Shake(T& value, std::mt19937_64& chance) {
    Shaker<T>::Shake(value, chance);
}

/// From 0 to `count` less one.
inline std::size_t Pick(std::mt19937_64& chance, std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(chance);
}

template <>
struct Shaker<bool> {
    static void Shake(bool& value, std::mt19937_64& chance) { value = Pick(chance, 2) == 0; }
};

template <std::integral T>
struct Shaker<T> {
    static void Shake(T& value, std::mt19937_64& chance) {
        using Limits = std::numeric_limits<T>;
        // One more wraps round, as an unsigned sum does.
        const auto next = static_cast<T>(static_cast<std::make_unsigned_t<T>>(value) + 1u);
        const T choices[] = {0, 1, 7, static_cast<T>(-1), Limits::max(), Limits::min(), next};
        value = choices[Pick(chance, std::size(choices))];
    }
};

template <std::floating_point T>
struct Shaker<T> {
    static void Shake(T& value, std::mt19937_64& chance) {
        using Limits = std::numeric_limits<T>;
        using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
        const T choices[] = {0,
                             -T(0),
                             T(0.1),
                             T(1) / 3,
                             T(1e30),
                             Limits::denorm_min(),
                             Limits::quiet_NaN(),
                             Limits::infinity(),
                             -Limits::infinity(),
                             value + 1,
                             std::bit_cast<T>(static_cast<Bits>(chance()))};
        value = choices[Pick(chance, std::size(choices))];
    }
};

template <class E>
requires std::is_enum_v<E>
struct Shaker<E> {
    /// One of its choices when it names them; else 0 or 1, which every enum can hold.
    static void Shake(E& value, std::mt19937_64& chance) {
        if constexpr (boost::describe::has_describe_enumerators<E>::value) {
            using Choices = boost::describe::describe_enumerators<E>;
            const std::size_t chosen = Pick(chance, boost::mp11::mp_size<Choices>::value);
            std::size_t at = 0;
            boost::mp11::mp_for_each<Choices>([&](auto choice) {
                if (at++ == chosen) value = choice.value;
            });
        } else {
            value = static_cast<E>(Pick(chance, 2));
        }
    }
};

template <>
struct Shaker<std::string> {
    static void Shake(std::string& value, std::mt19937_64& chance) {
        // Escapes, control bytes, Chinese, and bytes that are no UTF-8.
        static const char* const choices[] = {"",           "a",         "ab", "a\"b", "\\",
                                              "line\nnext", "\x01",      "车", "é",    "\xff",
                                              "\xe8\xbd",   "{\"a\":1}", ",",  "a b"};
        value = choices[Pick(chance, std::size(choices))];
        if (Pick(chance, 3) == 0) value += std::to_string(chance() % 100);
    }
};

template <>
struct Shaker<DateTime> {
    static void Shake(DateTime& value, std::mt19937_64& chance) {
        value = Pick(chance, 4) == 0 ? DateTime()
                                     : DateTime(2026, 5, 1).AddSeconds(Pick(chance, 1'000'000) * 0.001);
    }
};

template <class T>
struct Shaker<std::optional<T>> {
    static void Shake(std::optional<T>& value, std::mt19937_64& chance) {
        if (Pick(chance, 3) == 0) return value.reset();
        engine::Shake(value ? *value : value.emplace(), chance);
    }
};

template <class T>
struct Shaker<std::shared_ptr<T>> {
    static void Shake(std::shared_ptr<T>& value, std::mt19937_64& chance) {
        if (Pick(chance, 4) == 0) return value.reset();
        if (!value) value = std::make_shared<T>();
        engine::Shake(*value, chance);
    }
};

template <class T>
struct Shaker<std::vector<T>> {
    static void Shake(std::vector<T>& items, std::mt19937_64& chance) {
        const std::size_t choice = Pick(chance, 4);
        if (choice == 0 && items.size() < 6) {
            T item{};
            engine::Shake(item, chance);
            items.insert(items.begin() + static_cast<std::ptrdiff_t>(Pick(chance, items.size() + 1)), item);
        } else if (choice == 1 && !items.empty()) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(Pick(chance, items.size())));
        } else if (!items.empty()) {
            // Through a copy, for the items of a list of flags.
            const std::size_t at = Pick(chance, items.size());
            T item = items[at];
            engine::Shake(item, chance);
            items[at] = item;
        }
    }
};

template <class T, std::size_t N>
struct Shaker<std::array<T, N>> {
    static void Shake(std::array<T, N>& items, std::mt19937_64& chance) {
        if constexpr (N > 0) engine::Shake(items[Pick(chance, N)], chance);
    }
};

template <detail::JsonMap Map>
struct Shaker<Map> {
    static void Shake(Map& map, std::mt19937_64& chance) {
        const std::size_t choice = Pick(chance, 3);
        if (choice == 0 && map.size() < 6) {
            typename Map::key_type key{};
            engine::Shake(key, chance);
            engine::Shake(map[key], chance);
        } else if (choice == 1 && !map.empty()) {
            const auto key =
                std::next(map.begin(), static_cast<std::ptrdiff_t>(Pick(chance, map.size())))->first;
            map.erase(key);
        } else if (!map.empty()) {
            engine::Shake(
                std::next(map.begin(), static_cast<std::ptrdiff_t>(Pick(chance, map.size())))->second,
                chance);
        }
    }
};

template <detail::JsonRecord T>
struct Shaker<T> {
    static void Shake(T& record, std::mt19937_64& chance) {
        // Mostly one field, so that the others stay as they were.
        using Fields = typename JsonCodec<T>::Fields;
        constexpr std::size_t kFields = boost::mp11::mp_size<Fields>::value;
        if constexpr (kFields > 0) {
            const std::size_t chosen = Pick(chance, kFields);
            std::size_t at = 0;
            boost::mp11::mp_for_each<Fields>([&](auto field) {
                if (at++ == chosen || Pick(chance, 8) == 0) engine::Shake(record.*field.pointer, chance);
            });
        }
    }
};

}  // namespace engine
