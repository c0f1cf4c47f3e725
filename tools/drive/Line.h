#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace drive {

/// One line of a script, split into words. Whatever cannot be read throws `std::invalid_argument`.
class Line {
public:
    /// Quotes hold a word with blanks together, and `\n` within them is a line break. A word that starts
    /// with `#` begins a comment.
    explicit Line(std::string_view text);

    std::size_t WordCount() const { return words.size(); }
    const std::string& Word(std::size_t index) const { return words.at(index).text; }
    double Number(std::size_t index) const;
    /// A number that is not negative.
    double Duration(std::size_t index) const;
    /// The rest of the line from that word on, as it was written or within quotes.
    engine::Json JsonFrom(std::size_t index) const;

    void DropFirstWord() { words.erase(words.begin()); }

private:
    struct Token {
        std::string text;
        std::size_t start = 0;
    };

    std::string source;  ///< Without its comment.
    std::vector<Token> words;
};

}  // namespace drive
