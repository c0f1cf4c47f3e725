#pragma once

#include <filesystem>
#include <map>

#include "engine/text/FontSet.h"
#include "pack/core/SourceError.h"
#include "pack/tables/Csv.h"

namespace pack {

/// The English rows of all features, and the check that a text can be shown in both languages.
class Translations {
public:
    /// Reads every CSV file in `folder`. This and the checks report to `problems`.
    Translations(const std::filesystem::path& folder, const engine::FontSet& fonts, Problems& problems);

    /// The merged table.
    std::string ToCsv() const;

    /// Reports Chinese without an English row, and characters without a glyph.
    void CheckShown(std::string_view text, const std::string& origin) const;
    /// Checks the literals that the sources below `folder` hand to the translation.
    void CheckCode(const std::filesystem::path& folder) const;

private:
    /// `columns` of its file: the English, and for a text in English maybe its Chinese.
    void Add(const CsvRow& row, std::size_t columns);
    void CheckGlyphs(std::string_view text, const std::string& origin) const;

    const engine::FontSet& fonts;
    Problems& problems;
    std::map<std::string, CsvRow, std::less<>> rows;
};

}  // namespace pack
