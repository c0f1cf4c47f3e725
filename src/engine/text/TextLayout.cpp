/*
 * Breaks a text into lines, shrinks it if allowed, places its letters in a box and later makes the
 * quads to draw. A Paragraph measures the text once in ems, so each font size tried only needs new
 * line breaks. The constructor needs only advances; Quads fetches the pictures, which is when new
 * glyphs enter the atlas.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/text/FontSet.h"
#include "engine/text/RichText.h"

namespace engine {

namespace {

// In ems
constexpr float kBaseline = 0.96f;  // From the top of a line; centres capitals, digits and Chinese.
constexpr float kSoftEdge = 0.07f;  // Room around a glyph for its smoothing.
// Stays short of the reach, where the field has sunk to 0 and no longer marks an edge: 0.22 ems
// still gives 15.
constexpr float kWidestOutline = GlyphAtlas::kReach - 0.03f;

constexpr float kSlack = 0.001f;  // Of the box, so that a box of just the preferred size is enough.
constexpr float kShrinkStep = 0.96f;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< In ems, without blanks at its end.
};

// `splitsWord` tells that some line had to end where no break is allowed, which counts as not
// fitting.
struct Lines {
    std::vector<Line> lines;
    float widest = 0;
    bool splitsWord = false;
};

/// A text's glyphs on one endless line, measured in ems.
struct Paragraph {
    Paragraph(std::string_view text, const TextStyle& style, FontSet& fonts)
        : characters(style.richText ? ReadRichText(text) : ReadPlainText(text)) {
        std::vector<utf32_t> codes;
        for (const StyledCharacter& character : characters) {
            glyphs.push_back(&fonts.Find(character.code, style.bold || character.bold));
            // `pens` starts with one 0 and so has one entry more than `glyphs`, which makes
            // `pens[i + 1]` valid for each glyph.
            pens.push_back(pens.back() + glyphs.back()->advance);
            codes.push_back(character.code);
        }
        // The line-break tables are set up once, before their first use.
        [[maybe_unused]] static const bool kTablesReady = (init_linebreak(), true);
        breaks.resize(codes.size());
        if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    }

    // Asks the glyph, not the character, so tabs and newlines are blank too.
    bool IsBlank(std::size_t i) const { return glyphs[i]->code == U' '; }

    // Goes through the glyphs once, with `begin` at the current line's start and `lastChance`
    // behind the latest allowed break. There is always at least one line, even for an empty text.
    Lines Break(float limit) const {
        Lines result;
        std::size_t begin = 0;
        std::size_t lastChance = 0;
        const auto endLine = [&](std::size_t end) {
            std::size_t inked = end;
            while (inked > begin && IsBlank(inked - 1)) --inked;
            result.lines.push_back({begin, end, pens[inked] - pens[begin]});
            result.widest = std::max(result.widest, result.lines.back().width);
            begin = end;
        };
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            // Blanks may hang over the limit. The first glyph of a line is accepted however wide,
            // or the loop would not end. It repeats because what moves to the new line may still
            // be too wide with glyph `i`.
            while (i > begin && !IsBlank(i) && pens[i + 1] - pens[begin] > limit) {
                // Must come before endLine, which moves `begin`.
                result.splitsWord |= lastChance <= begin;
                endLine(lastChance > begin ? lastChance : i);
            }
            // The newline belongs to the line it ends; one at the very end of the text leaves an
            // empty last line.
            if (characters[i].code == U'\n') endLine(i + 1);
            if (breaks[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
        }
        endLine(glyphs.size());
        return result;
    }

    std::vector<StyledCharacter> characters;
    std::vector<const Glyph*> glyphs;
    std::vector<float> pens{0};  ///< Before each glyph, and behind the last.
    std::vector<char> breaks;    ///< Behind each glyph.
};

/// The glyph as far out as `reach` ems beyond its edge. The rest of its picture would only cost fill.
GlyphQuad MakeQuad(const GlyphPicture& picture, Vec2 pen, float fontSize, float reach, Color color) {
    // A plain letter needs 0.07 of the 0.25 ems around it, so 0.18 are cut from each side. For
    // wide outlines this stops at 0, as there is no picture further out.
    const float unused = std::max(GlyphAtlas::kReach - reach - kSoftEdge, 0.0f);
    // The same cut in texture coordinates, so that the glyph keeps its scale.
    const Vec2 uvInset = picture.uv.Size() / picture.bounds.Size() * unused;
    return {{pen + (picture.bounds.min + unused) * fontSize, pen + (picture.bounds.max - unused) * fontSize},
            {picture.uv.min + uvInset, picture.uv.max - uvInset},
            picture.page,
            color,
            GlyphAtlas::EdgeAt(reach)};
}

}  // namespace

Vec2 AlignmentShares(TextAlign alignment) {
    // Relies on the enum's order, three to a row: MiddleRight is 5, which gives 1 across and 0.5
    // down.
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : fontSize(style.fontSize) {
    FontSet* fonts = FontSet::Current();
    // Leaves an empty layout that counts as fitting. A size of 0 would also be divided by below.
    if (fonts == nullptr || fontSize <= 0) return;

    const Paragraph paragraph(text, style, *fonts);
    const float pitch = kLineHeight * style.lineSpacing;
    Lines broken;
    float rise = 0;  // From the last baseline to the first, in ems.
    // Tries 28, 26.88, 25.8 and so on; the last try is at the minimum itself.
    for (;; fontSize = std::max(fontSize * kShrinkStep, style.minFontSize)) {
        // The room in ems: a box 280 wide holds 10.01 at size 28.
        const Vec2 room = box * (1 + kSlack) / fontSize;
        broken = paragraph.Break(style.wrap && box.x > 0 ? room.x : INFINITY);
        rise = static_cast<float>(broken.lines.size() - 1) * pitch;
        // The letters themselves need one em of a line's height.
        fits = broken.widest == 0 || (!broken.splitsWord && broken.widest <= room.x && rise + 1 <= room.y);
        if (fits || style.minFontSize <= 0 || fontSize <= style.minFontSize) break;
    }
    lineCount = static_cast<int>(broken.lines.size());
    size = Vec2(broken.widest, rise + kLineHeight) * fontSize;

    const Vec2 shares = AlignmentShares(style.alignment);
    // Lines run down from here while y points up: 40 units of text centred in a box of 100 start
    // at 70. Text taller than the box spills over by the same shares.
    float top = box.y - (box.y - size.y) * shares.y;
    for (const Line& line : broken.lines) {
        const float left = (box.x - line.width * fontSize) * shares.x;
        const auto penAt = [&](std::size_t i) {
            return left + (paragraph.pens[i] - paragraph.pens[line.begin]) * fontSize;
        };
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Blanks get no letter, but their advance is already in `pens`.
            if (paragraph.IsBlank(i)) continue;
            letters.push_back(
                {paragraph.glyphs[i], {penAt(i), top - kBaseline * fontSize}, paragraph.characters[i].color});
        }
        // Set for each line, so the last one's stays. Blanks at the end count here, unlike in
        // `width`, so a caret moves on with typed spaces.
        end = {penAt(line.end), top - kLineHeight / 2 * fontSize};
        top -= pitch * fontSize;
    }
}

std::vector<GlyphQuad> TextLayout::Quads(Color color, float outline, Color outlineColor) const {
    std::vector<GlyphQuad> quads;
    quads.reserve(letters.size() * (outline > 0 ? 2 : 1));
    const auto add = [&](const Letter& letter, float spread, Color ink) {
        // Letters exist only if there were fonts when the text was laid out, hence no check for
        // null.
        const GlyphPicture& picture = FontSet::Current()->Picture(*letter.glyph);
        // Thickening widens the outline as well, so it shows as far beyond a thickened letter as
        // beyond a plain one, up to the limit.
        const float reach = std::min(letter.glyph->thickening + spread, kWidestOutline);
        if (picture.page) quads.push_back(MakeQuad(picture, letter.pen, fontSize, reach, ink));
    };
    const Color fade = Color{}.WithAlpha(color.a);
    if (outline > 0) {
        // All outlines go first, so that none covers a neighbouring letter.
        for (const Letter& letter : letters) add(letter, outline / fontSize, outlineColor * fade);
    }
    // `color` already carries its alpha; only a tag's colour needs the fade.
    for (const Letter& letter : letters) add(letter, 0, letter.color ? *letter.color * fade : color);
    return quads;
}

}  // namespace engine
