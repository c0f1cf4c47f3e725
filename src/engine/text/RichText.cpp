/*
 * Decodes UTF-8 into characters and, for rich text, takes out the tags while tracking the bold
 * depth and a stack of colours. At each offset a tag is tried first; what is not a known tag is
 * read as ordinary text. Both tag readers share OpenTags, so they agree on what counts as a tag.
 */
#include "engine/text/RichText.h"

#include <bit>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xfffd;

/// Reads the character at `at` and steps over it.
char32_t Decode(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading ones give the length: none for ASCII, one for a stray continuation byte, two to
    // four for a longer sequence.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // Keeps the lead's payload: 0xC3 0xA9 starts as 3, then 3 << 6 | 0x29 gives 0xE9.
    char32_t code = lead & (0xff >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call starts on it and no
        // valid character is lost.
        if (at == text.size() || (text[at] & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (text[at++] & 0x3f);
    }
    return code <= 0x10ffff ? code : kReplacement;
}

std::string_view Unquoted(std::string_view value) {
    // The size check keeps a lone quote from counting as both ends.
    const bool quoted =
        value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class OpenTags {
public:
    /// Takes the tag that `text` starts with and returns its length, or 0 when there is none.
    std::size_t Take(std::string_view text) {
        if (!text.starts_with('<')) return 0;
        const std::size_t close = text.find('>');
        // In `<2<b>` the first try sees `2<b` and refuses it, so only the `<` is shown and `<b>`
        // gets its own turn.
        return close != std::string_view::npos && Apply(text.substr(1, close - 1)) ? close + 1 : 0;
    }

    bool IsBold() const { return boldDepth > 0; }
    std::optional<Color> CurrentColor() const { return colors.empty() ? std::nullopt : colors.back(); }

private:
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b") {
            // A stray closing tag must not go below zero, or it would cancel the next `<b>`.
            boldDepth = std::max(boldDepth - 1, 0);
        } else if (tag.starts_with(kColor)) {
            // Pushed whatever Parse returns, so that `</color>` removes its own opening tag's
            // entry and brings back the colour around it.
            colors.push_back(Color::Parse(Unquoted(tag.substr(kColor.size()))));
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else {
            return false;
        }
        return true;
    }

    int boldDepth = 0;
    std::vector<std::optional<Color>> colors;
};

}  // namespace

std::vector<StyledCharacter> ReadPlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t code = Decode(text, at);
        characters.push_back({.code = code, .end = at});
    }
    return characters;
}

std::vector<StyledCharacter> ReadRichText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    // Enough for any text, as each character takes at least one byte.
    characters.reserve(text.size());
    OpenTags tags;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = tags.Take(text.substr(at))) {
            at += length;
        } else {
            const char32_t code = Decode(text, at);
            characters.push_back({code, tags.IsBold(), tags.CurrentColor(), at});
        }
    }
    return characters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    OpenTags tags;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = tags.Take(text.substr(at));
        // Bytes are copied without decoding, so broken sequences survive. No byte inside a longer
        // UTF-8 character can be mistaken for `<`.
        if (length == 0) plain += text[at++];
        at += length;
    }
    return plain;
}

}  // namespace engine
