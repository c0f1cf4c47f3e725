#pragma once

#include <algorithm>
#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/json/Json.h"

namespace engine {

/// How a type is written as JSON and read back. Records described with `BOOST_DESCRIBE_STRUCT`,
/// numbers, enums (as numbers), texts, date-times, lists, maps, optionals and shared pointers are
/// covered; specialise it for anything else. `Read` throws `JsonError` on a value that does not fit.
///
/// `Image` adds the value's image to a `JsonImage`.
template <class T>
struct JsonCodec;

/// A value's image: raw bytes that hold everything its text is made of, with each text, list and map
/// led by its size and each optional value by whether it is there, so that two values of a type have
/// the same image only if they have the same text (the same text may still come from two images). It
/// costs a fraction of the text, and tells a saver whether a record has changed without writing it.
/// The bytes are kept from one image to the next, so that taking one allocates nothing.
class JsonImage {
public:
    /// Replaces the image with that of `value`.
    template <class T>
    std::string_view Take(const T& value) {
        used = 0;
        JsonCodec<T>::Image(*this, value);
        return Bytes();
    }
    std::string_view Bytes() const { return {bytes.data(), used}; }
    std::size_t Size() const { return used; }
    void Clear() { used = 0; }

    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) {
        Reserve(sizeof value);
        std::memcpy(bytes.data() + used, &value, sizeof value);
        used += sizeof value;
    }
    void Add(const void* data, std::size_t size) {
        if (size == 0) return;
        Reserve(size);
        std::memcpy(bytes.data() + used, data, size);
        used += size;
    }
    void AddSize(std::size_t size) { Add(static_cast<std::uint64_t>(size)); }

private:
    void Reserve(std::size_t size) {
        if (bytes.size() - used < size) [[unlikely]]
            Grow(size);
    }
    [[gnu::noinline]] void Grow(std::size_t size) { bytes.resize(std::max(2 * bytes.size(), used + size)); }

    std::string bytes;
    std::size_t used = 0;
};

/// Writes straight into the text, without building a `Json` first.
template <class T>
std::string ToJsonText(const T& value) {
    std::string text;
    JsonCodec<T>::Write(text, value);
    return text;
}

/// A field that `json` lacks keeps the value it has, and a member that names no field is ignored.
template <class T>
void ReadJson(const Json& json, T& value) {
    JsonCodec<T>::Read(json, value);
}

namespace detail {

template <class List>
void ImageList(JsonImage& out, const List& items) {
    using Item = typename List::value_type;
    out.AddSize(items.size());
    if constexpr (std::is_arithmetic_v<Item> && !std::same_as<Item, bool>) {
        out.Add(items.data(), items.size() * sizeof(Item));
    } else {
        for (const auto& item : items) JsonCodec<Item>::Image(out, item);
    }
}

template <class T>
concept JsonMap = requires {
    typename T::mapped_type;
};

template <class T>
concept JsonRecord = boost::describe::has_describe_members<T>::value;

/// Reads one member or item; an error gains its name, so that it ends up with the whole path.
template <class T>
void ReadJsonAt(std::string_view name, const Json& json, T& value) {
    try {
        ReadJson(json, value);
    } catch (const JsonError& error) {
        throw JsonError(std::string(name) + ": " + error.what());
    }
}

template <class List>
void WriteJsonList(std::string& out, const List& items) {
    char opening = '[';
    for (const auto& item : items) {
        out += opening;
        opening = ',';
        JsonCodec<typename List::value_type>::Write(out, item);
    }
    out += items.empty() ? "[]" : "]";
}

}  // namespace detail

template <>
struct JsonCodec<bool> {
    static void Write(std::string& out, bool value) { out += value ? "true" : "false"; }
    static void Image(JsonImage& out, bool value) { out.Add(value); }
    static void Read(const Json& json, bool& value) { value = json.AsBool(); }
};

template <std::integral T>
struct JsonCodec<T> {
    static void Write(std::string& out, T value) {
        char digits[24];
        out.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
    }
    static void Image(JsonImage& out, T value) { out.Add(value); }
    static void Read(const Json& json, T& value) {
        const auto narrow = [&](auto whole) {
            if (!std::in_range<T>(whole)) throw JsonError("the number is out of range");
            value = static_cast<T>(whole);
        };
        std::is_signed_v<T> ? narrow(json.AsInteger()) : narrow(json.AsUnsigned());
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static void Write(std::string& out, T value) { AppendJsonNumber(out, value); }
    static void Image(JsonImage& out, T value) { out.Add(value); }
    static void Read(const Json& json, T& value) { value = static_cast<T>(json.AsNumber()); }
};

template <class E>
requires std::is_enum_v<E>
struct JsonCodec<E> {
    using Number = std::underlying_type_t<E>;

    static void Write(std::string& out, E value) {
        JsonCodec<Number>::Write(out, static_cast<Number>(value));
    }
    static void Image(JsonImage& out, E value) { out.Add(value); }
    /// An enum described with `BOOST_DESCRIBE_ENUM` takes only the values that it names.
    static void Read(const Json& json, E& value) {
        Number number{};
        ReadJson(json, number);
        value = static_cast<E>(number);
        if constexpr (boost::describe::has_describe_enumerators<E>::value) {
            if (!boost::describe::enum_to_string(value, nullptr)) throw JsonError("not one of the choices");
        }
    }
};

template <>
struct JsonCodec<std::string> {
    static void Write(std::string& out, const std::string& value) { AppendJsonText(out, value); }
    static void Image(JsonImage& out, const std::string& value) {
        out.AddSize(value.size());
        out.Add(value.data(), value.size());
    }
    static void Read(const Json& json, std::string& value) { value = json.AsText(); }
};

template <>
struct JsonCodec<DateTime> {
    static void Write(std::string& out, DateTime value) { AppendJsonText(out, value.ToString()); }
    static void Image(JsonImage& out, DateTime value) { out.Add(value); }
    static void Read(const Json& json, DateTime& value) {
        const std::optional<DateTime> parsed = DateTime::Parse(json.AsText());
        if (!parsed) throw JsonError("expected a date and time");
        value = *parsed;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Write(std::string& out, const std::optional<T>& value) {
        if (value) return JsonCodec<T>::Write(out, *value);
        out += "null";
    }
    static void Image(JsonImage& out, const std::optional<T>& value) {
        out.Add(value.has_value());
        if (value) JsonCodec<T>::Image(out, *value);
    }
    static void Read(const Json& json, std::optional<T>& value) {
        if (json.IsNull()) return value.reset();
        ReadJson(json, value.emplace());
    }
};

/// The pointee is written in place, so sharing is not kept. Null is read back only into a field
/// whose default is null: a list item or a field that always has a value refuses it.
template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Write(std::string& out, const std::shared_ptr<T>& value) {
        if (value) return JsonCodec<T>::Write(out, *value);
        out += "null";
    }
    static void Image(JsonImage& out, const std::shared_ptr<T>& value) {
        out.Add(value != nullptr);
        if (value) JsonCodec<T>::Image(out, *value);
    }
    static void Read(const Json& json, std::shared_ptr<T>& value) {
        if (!value && json.IsNull()) return;
        if (!value) value = std::make_shared<T>();
        ReadJson(json, *value);
    }
};

namespace detail {

template <class T>
struct FreshItem {
    static T Make() { return T(); }
};

template <class T>
struct FreshItem<std::shared_ptr<T>> {
    static std::shared_ptr<T> Make() { return std::make_shared<T>(); }
};

}  // namespace detail

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Write(std::string& out, const std::vector<T>& items) { detail::WriteJsonList(out, items); }
    static void Image(JsonImage& out, const std::vector<T>& items) { detail::ImageList(out, items); }
    /// Null stands for an absent list, which only a list that starts empty may be.
    static void Read(const Json& json, std::vector<T>& items) {
        if (json.IsNull() && items.empty()) return;
        items.clear();
        for (const Json& stored : json.AsArray()) {
            T item = detail::FreshItem<T>::Make();
            detail::ReadJsonAt(std::to_string(items.size()), stored, item);
            items.push_back(std::move(item));
        }
    }
};

template <class T, std::size_t N>
struct JsonCodec<std::array<T, N>> {
    static void Write(std::string& out, const std::array<T, N>& items) { detail::WriteJsonList(out, items); }
    static void Image(JsonImage& out, const std::array<T, N>& items) { detail::ImageList(out, items); }
    static void Read(const Json& json, std::array<T, N>& items) {
        const Json::Array& stored = json.AsArray();
        if (stored.size() != N) throw JsonError("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) detail::ReadJsonAt(std::to_string(i), stored[i], items[i]);
    }
};

/// An object; keys that are numbers or enums are written as their number's text.
template <detail::JsonMap Map>
struct JsonCodec<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static void Write(std::string& out, const Map& map) {
        char opening = '{';
        for (const auto& [key, value] : map) {
            out += opening;
            opening = ',';
            WriteEntry(out, key, value);
        }
        out += map.empty() ? "{}" : "}";
    }
    static void WriteEntry(std::string& out, const Key& key, const Value& value) {
        if constexpr (std::same_as<Key, std::string>) {
            AppendJsonText(out, key);
        } else {
            AppendJsonText(out, ToJsonText(key));
        }
        JsonCodec<Value>::Write(out += ':', value);
    }

    static void Image(JsonImage& out, const Map& map) {
        out.AddSize(map.size());
        for (const auto& [key, value] : map) {
            JsonCodec<Key>::Image(out, key);
            JsonCodec<Value>::Image(out, value);
        }
    }

    static void Read(const Json& json, Map& map) {
        map.clear();
        for (const auto& [name, stored] : json.AsObject()) {
            Key key{};
            detail::ReadJsonAt(name, std::same_as<Key, std::string> ? Json(name) : Json::Parse(name), key);
            detail::ReadJsonAt(name, stored, map[key] = detail::FreshItem<Value>::Make());
        }
    }
};

template <detail::JsonRecord T>
struct JsonCodec<T> {
    using Fields =
        boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

    static void Write(std::string& out, const T& record) {
        out += '{';
        std::string_view opening = "\"";
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            constexpr std::string_view name = decltype(field)::name;
            out.append(opening).append(name).append("\":");
            opening = ",\"";
            JsonCodec<std::remove_cvref_t<decltype(record.*field.pointer)>>::Write(out,
                                                                                   record.*field.pointer);
        });
        out += '}';
    }

    static void Image(JsonImage& out, const T& record) {
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            JsonCodec<std::remove_cvref_t<decltype(record.*field.pointer)>>::Image(out,
                                                                                   record.*field.pointer);
        });
    }

    static void Read(const Json& json, T& record) {
        if (!json.IsObject()) throw JsonError("expected an object");
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            if (const Json* stored = json.Find(field.name)) {
                detail::ReadJsonAt(field.name, *stored, record.*field.pointer);
            }
        });
    }
};

/// A record's image and text, each cut at its fields and at the items of its fields that are lists or
/// maps: what `JsonRewriter` writes a record again over.
struct JsonWritten {
    /// Where a field or an item begins and ends in the image and in the text.
    struct Cut {
        std::size_t imageStart = 0;
        std::size_t imageEnd = 0;
        std::size_t textStart = 0;
        std::size_t textEnd = 0;
    };
    /// A field's, with its items in `items`.
    struct FieldCut : Cut {
        std::size_t firstItem = 0;
        std::size_t items = 0;
    };
    struct Cuts {
        std::vector<FieldCut> fields;
        std::vector<Cut> items;  ///< Of the fields that are lists or maps, in order.
    };

    std::string image;
    std::string text;
    Cuts cuts;
    /// The type of the record written, which the names in `text` are those of.
    const void* record = nullptr;
};

namespace detail {

/// Stands for a record type by its address.
template <class T>
inline constexpr char kRecordType = 0;

/// A list or map field whose items `JsonRewriter` cuts apart. Lists of numbers are imaged whole.
template <class T>
constexpr bool kCutItems = false;
template <class T>
requires(!std::is_arithmetic_v<T>) constexpr bool kCutItems<std::vector<T>> = true;
template <JsonMap T>
constexpr bool kCutItems<T> = true;

}  // namespace detail

/// Writes a record again over its last writing: the text is that of `ToJsonText`, but each field, and
/// each item of a list or map field, whose image is the one that it had then is copied from that text
/// rather than written anew. `Take` the record's image first, then `Write` it if the image differs.
class JsonRewriter {
public:
    /// The record's image, which is the one `JsonImage::Take` gives, cut at its fields.
    template <detail::JsonRecord T>
    std::string_view Take(const T& record) {
        image.Clear();
        cuts.fields.clear();
        boost::mp11::mp_for_each<typename JsonCodec<T>::Fields>([&](auto described) {
            const std::size_t start = image.Size();
            JsonCodec<std::remove_cvref_t<decltype(record.*described.pointer)>>::Image(
                image, record.*described.pointer);
            JsonWritten::FieldCut& cut = cuts.fields.emplace_back();
            cut.imageStart = start;
            cut.imageEnd = image.Size();
        });
        return image.Bytes();
    }

    /// The text of the record last taken, written over `written`, which then holds this writing. A
    /// `written` that holds nothing, or a record of another type, has every field written anew.
    template <detail::JsonRecord T>
    const std::string& Write(JsonWritten& written, const T& record) {
        const JsonWritten::Cuts& before = written.cuts;
        // The field names are copied with the texts: another type's, even of as many fields, are not these.
        const void* const type = &detail::kRecordType<T>;
        const bool comparable = written.record == type && before.fields.size() == cuts.fields.size();
        const std::string_view beforeImage = written.image;
        const std::string_view beforeText = written.text;
        const auto same = [&](const JsonWritten::Cut& now, const JsonWritten::Cut& then) {
            return image.Bytes().substr(now.imageStart, now.imageEnd - now.imageStart) ==
                   beforeImage.substr(then.imageStart, then.imageEnd - then.imageStart);
        };
        const auto copy = [&](JsonWritten::Cut& now, const JsonWritten::Cut& then) {
            now.textStart = text.size();
            text.append(beforeText, then.textStart, then.textEnd - then.textStart);
            now.textEnd = text.size();
        };
        cuts.items.clear();
        text.clear();
        text += '{';
        std::size_t field = 0;
        boost::mp11::mp_for_each<typename JsonCodec<T>::Fields>([&](auto described) {
            const auto& value = record.*described.pointer;
            using Value = std::remove_cvref_t<decltype(value)>;
            JsonWritten::FieldCut& now = cuts.fields[field];
            now.firstItem = cuts.items.size();
            if (comparable && same(now, before.fields[field])) {
                // Its items move with it.
                const JsonWritten::FieldCut& then = before.fields[field];
                copy(now, then);
                now.items = then.items;
                for (std::size_t i = then.firstItem; i < then.firstItem + then.items; ++i) {
                    const JsonWritten::Cut& item = before.items[i];
                    cuts.items.push_back({item.imageStart - then.imageStart + now.imageStart,
                                          item.imageEnd - then.imageStart + now.imageStart,
                                          item.textStart - then.textStart + now.textStart,
                                          item.textEnd - then.textStart + now.textStart});
                }
                ++field;
                return;
            }
            now.textStart = text.size();
            constexpr std::string_view name = decltype(described)::name;
            text.append(field == 0 ? "\"" : ",\"").append(name).append("\":");
            if constexpr (detail::kCutItems<Value>) {
                const std::size_t beforeFirst = comparable ? before.fields[field].firstItem : 0;
                const std::size_t beforeCount = comparable ? before.fields[field].items : 0;
                now.items = value.size();
                // The items' images follow the list's size in the field's.
                std::size_t at = now.imageStart + sizeof(std::uint64_t);
                std::size_t i = 0;
                for (const auto& item : value) {
                    text += i == 0 ? (detail::JsonMap<Value> ? '{' : '[') : ',';
                    itemImage.Clear();
                    ImageItem<Value>(item);
                    JsonWritten::Cut& cut = cuts.items.emplace_back();
                    cut.imageStart = at;
                    cut.imageEnd = at += itemImage.Size();
                    const JsonWritten::Cut* then = i < beforeCount ? &before.items[beforeFirst + i] : nullptr;
                    if (then != nullptr &&
                        itemImage.Bytes() ==
                            beforeImage.substr(then->imageStart, then->imageEnd - then->imageStart)) {
                        copy(cut, *then);
                    } else {
                        cut.textStart = text.size();
                        WriteItem<Value>(item);
                        cut.textEnd = text.size();
                    }
                    ++i;
                }
                if (at != now.imageEnd) {
                    // A codec of its own images it otherwise: it keeps no items to compare with.
                    cuts.items.resize(now.firstItem);
                    now.items = 0;
                }
                if constexpr (detail::JsonMap<Value>) {
                    text += value.empty() ? "{}" : "}";
                } else {
                    text += value.empty() ? "[]" : "]";
                }
            } else {
                now.items = 0;
                JsonCodec<Value>::Write(text, value);
            }
            now.textEnd = text.size();
            ++field;
        });
        text += '}';
        written.image.assign(image.Bytes());
        std::swap(written.text, text);
        std::swap(written.cuts, cuts);
        written.record = type;
        return written.text;
    }

private:
    template <class List, class Item>
    void ImageItem(const Item& item) {
        if constexpr (detail::JsonMap<List>) {
            JsonCodec<typename List::key_type>::Image(itemImage, item.first);
            JsonCodec<typename List::mapped_type>::Image(itemImage, item.second);
        } else {
            JsonCodec<typename List::value_type>::Image(itemImage, item);
        }
    }
    template <class List, class Item>
    void WriteItem(const Item& item) {
        if constexpr (detail::JsonMap<List>) {
            JsonCodec<List>::WriteEntry(text, item.first, item.second);
        } else {
            JsonCodec<typename List::value_type>::Write(text, item);
        }
    }

    JsonImage image;
    JsonImage itemImage;     ///< Of one item of a list or map field that has changed.
    JsonWritten::Cuts cuts;  ///< Of the last image; then an earlier writing's, kept for their room.
    std::string text;        ///< The same.
};

}  // namespace engine
