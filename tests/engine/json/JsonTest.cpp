/*
 * Checks that described records survive the way to JSON text and back, that text which does not
 * fit is refused, and that merging patches a value. The larger part is about writing a record
 * again over its last text. There `Take` first gives an image of the record, a form in which equal
 * values are equal, and `Write` then brings the kept `JsonWritten` up to date for that same
 * record. The results are compared with `ToJsonText` and with an image made from scratch.
 */
#include <gmock/gmock.h>
#include <boost/describe.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/json/JsonFields.h"
#include "support/ShakenValues.h"

namespace engine {
namespace {

struct Sample {
    std::int64_t whole = 0;
    std::uint64_t large = 0;
    float real = 0;
    // Not zero, so that a field left at its default can be told from one that was cleared.
    int small = 7;
    std::string text;
    std::optional<DateTime> when;
    std::map<int, std::vector<bool>> flags;
    std::vector<std::string> names;

    bool operator==(const Sample&) const = default;
};
// Boost.Describe knows only the members listed here, so a new field has to be added to this list
// as well.
BOOST_DESCRIBE_STRUCT(Sample, (), (whole, large, real, small, text, when, flags, names))

struct Other {
    int small = 7;
};
BOOST_DESCRIBE_STRUCT(Other, (), (small))

/// As many fields as each other, of other names.
struct Span {
    int from = 1;
    int to = 2;
};
BOOST_DESCRIBE_STRUCT(Span, (), (from, to))
struct Reach {
    int low = 1;
    int high = 2;
};
BOOST_DESCRIBE_STRUCT(Reach, (), (low, high))

Sample Read(std::string_view text) {
    // Reading starts from a default record, which is what leaves missing fields at their defaults.
    Sample sample;
    ReadJson(Json::Parse(text), sample);
    return sample;
}

TEST(Json, RecordsReadBackExactly) {
    // `UINT64_MAX` has no exact double, so it comes back only if whole numbers do not pass through
    // one. The text mixes characters that need escaping with one of several bytes.
    const Sample sample{INT64_MIN,           UINT64_MAX, 0.1f, -3, "a\"\\\n车", DateTime(2026, 5, 1, 10),
                        {{4, {true, false}}}};
    EXPECT_EQ(Read(ToJsonText(sample)), sample);
}

TEST(Json, WhatJsonCannotHoldIsStillWrittenReadably) {
    // Infinity becomes the largest float. The byte FF is never valid in UTF-8, and E8 BD begin a
    // character of three bytes that is cut short; each of the three bytes becomes a replacement
    // character of its own.
    const Sample sample = Read(ToJsonText(Sample{.real = INFINITY, .text = "a\xFF\xE8\xBD"}));
    EXPECT_EQ(sample.real, std::numeric_limits<float>::max());
    EXPECT_EQ(sample.text, "a\uFFFD\uFFFD\uFFFD");
}

TEST(Json, MissingFieldsKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    EXPECT_EQ(Read(R"({"whole": 2, "other": [1]})"), Sample{.whole = 2});
}

TEST(Json, RefusesWhatDoesNotFitAndSaysWhere) {
    // Besides broken syntax and a list in place of the record, these are a second value after the
    // first, a number beyond a 32-bit int, a fraction, a negative for an unsigned field, a number
    // for text, a text that is no date, and a key that is no number.
    for (const char* text :
         {"", "{", "[]", "{} 1", R"({"small": 3000000000})", R"({"small": 1.5})", R"({"large": -1})",
          R"({"text": 1})", R"({"when": "soon"})", R"({"flags": {"x": []}})"}) {
        EXPECT_THROW(Read(text), JsonError) << text;
    }
    // The message leads to the value from the outside in: field `flags`, key 4, index 1, where a
    // number stands instead of a boolean.
    EXPECT_THAT([] { Read(R"({"flags": {"4": [true, 0]}})"); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("flags: 4: 1: ")));
    // The brackets balance, so it is the depth alone that is refused.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

template <class T>
std::string ImageOf(const T& value) {
    return std::string(JsonImage().Take(value));
}

TEST(Json, ValuesWithDifferentTextsHaveDifferentImages) {
    const std::vector<Sample> samples{
        {},
        {.whole = -1},
        {.large = 1},
        {.real = 0.5f},
        {.small = 8},
        {.text = "a"},
        {.text = "b"},
        {.when = DateTime()},
        {.when = DateTime(2026, 5, 1)},
        {.flags = {{1, {}}}},
        {.flags = {{1, {false}}}},
        {.flags = {{1, {}}, {2, {}}}},
        {.flags = {{2, {}}}},
    };
    for (const Sample& sample : samples) {
        // The image depends on the values alone: a record read back from text, with storage of its
        // own, has the same one.
        EXPECT_EQ(ImageOf(sample), ImageOf(Read(ToJsonText(sample)))) << ToJsonText(sample);
        for (const Sample& other : samples) {
            if (&other == &sample) continue;
            EXPECT_NE(ImageOf(sample), ImageOf(other)) << ToJsonText(sample);
        }
    }
    // Each text, list and optional value is marked, so neighbours cannot run into each other.
    using Texts = std::vector<std::string>;
    // Both lists hold two texts that join to "ab", so without marks their images would be the
    // same.
    EXPECT_NE(ImageOf(Texts{"ab", ""}), ImageOf(Texts{"a", "b"}));
    using Shared = std::vector<std::shared_ptr<int>>;
    EXPECT_NE(ImageOf(Shared{nullptr}), ImageOf(Shared{std::make_shared<int>(0)}));
}

TEST(Json, ARecordWrittenAgainOverItsLastTextIsWrittenAsAnew) {
    const std::vector<Sample> samples{
        {},
        {.whole = -1, .text = "a\"b"},
        {.whole = -1, .text = "ab", .names = {"a"}},
        {.real = 0.5f, .when = DateTime(2026, 5, 1), .names = {"a", "b"}},
        {.small = 8, .flags = {{1, {false}}}, .names = {"b", "b"}},
        {.small = 8, .flags = {{1, {}}, {2, {true}}}, .names = {"a", "b", "c"}},
        {.small = 8, .flags = {{1, {}}, {2, {false}}}, .names = {"", "b", "c"}},
        {.large = UINT64_MAX, .small = 8, .text = "车", .when = DateTime(), .flags = {{2, {false}}}},
    };
    // Every sample follows every other one, and itself.
    JsonRewriter rewriter;
    JsonWritten written;
    for (const Sample& before : samples) {
        for (const Sample& sample : samples) {
            // Writing `before` first puts its text underneath, so `sample` is then written over
            // it. With 8 samples that makes 64 pairs, including those where nothing changes.
            for (const Sample* next : {&before, &sample}) {
                EXPECT_EQ(rewriter.Take(*next), ImageOf(*next));
                EXPECT_EQ(rewriter.Write(written, *next), ToJsonText(*next));
            }
        }
    }
    // Over the text of a record of other fields, every field is written anew.
    rewriter.Take(Other());
    rewriter.Write(written, Other());
    rewriter.Take(samples[5]);
    EXPECT_EQ(rewriter.Write(written, samples[5]), ToJsonText(samples[5]));
    // So it is over one of as many fields with the same images, whose names are not these.
    rewriter.Take(Span());
    rewriter.Write(written, Span());
    rewriter.Take(Reach());
    // Both records hold 1 and 2, so a comparison of the images finds no change. The text must
    // still have the names `low` and `high`, not those of the record before.
    EXPECT_EQ(rewriter.Write(written, Reach()), ToJsonText(Reach()));
}

BOOST_DEFINE_ENUM_CLASS(Shade, Red, Green, Blue)

struct Part {
    std::string name;
    float wear = 0;
    std::optional<int> count;
};
BOOST_DESCRIBE_STRUCT(Part, (), (name, wear, count))

/// A field of each kind that a save holds, and lists and maps of them.
struct Garage {
    bool open = false;
    std::int8_t tiny = 0;
    std::uint64_t large = 0;
    double exact = 0;
    float rough = 0;
    Shade shade = Shade::Red;
    std::string sign;
    DateTime since;
    std::optional<std::string> note;
    std::shared_ptr<Part> spare;
    Part kept;
    std::vector<int> counts;
    std::vector<bool> flags;
    std::vector<float> readings;
    std::vector<std::string> names;
    std::vector<Part> parts;
    std::vector<std::shared_ptr<Part>> shared;
    std::vector<std::vector<int>> rows;
    std::vector<std::optional<DateTime>> visits;
    std::array<Part, 2> pair;
    std::map<std::string, int> byName;
    std::map<int, Part> byNumber;
    OrderedMap<Shade, std::vector<std::string>> byShade;
    OrderedMap<std::string, std::shared_ptr<Part>> sharedByName;
    std::map<std::string, std::map<std::string, double>> nested;
};
BOOST_DESCRIBE_STRUCT(Garage, (),
                      (open, tiny, large, exact, rough, shade, sign, since, note, spare, kept, counts, flags,
                       readings, names, parts, shared, rows, visits, pair, byName, byNumber, byShade,
                       sharedByName, nested))

TEST(Json, RecordsChangedAtRandomAreWrittenAgainAsTheyWouldBeWrittenAnew) {
    // Two records share the rewriter, as the sections of a save do, and now and then one's last
    // writing is forgotten.
    std::mt19937_64 chance(20261230);
    JsonRewriter rewriter;
    std::array<Garage, 2> garages;
    std::array<JsonWritten, 2> written;
    int rewritten = 0;
    // The engine starts from a constant seed, so each run draws the same numbers.
    for (int step = 0; step < 20'000; ++step) {
        const std::size_t which = Pick(chance, 2);
        Garage& garage = garages[which];
        for (std::size_t shakes = Pick(chance, 3); shakes > 0; --shakes) Shake(garage, chance);
        if (Pick(chance, 200) == 0) written[which] = {};
        // Kept as a string of its own, since it is compared again after `Write` has run.
        const std::string image(rewriter.Take(garage));
        ASSERT_EQ(image, ImageOf(garage)) << "step " << step;
        // A record may be left unshaken, or shaken back to what it was. Its image then equals that
        // of the last writing, and there is nothing to write.
        if (image == written[which].image) continue;
        ASSERT_EQ(rewriter.Write(written[which], garage), ToJsonText(garage)) << "step " << step;
        ASSERT_EQ(written[which].image, image);
        ++rewritten;
    }
    // More than half of the 20,000 steps must have reached `Write`; otherwise the test could pass
    // with hardly a rewrite compared.
    EXPECT_GT(rewritten, 10'000);
}

TEST(Json, MergePatchesObjectsAndReplacesLists) {
    Json value = Json::Parse(R"({"a": {"b": 1, "c": 2}, "list": [1, 2]})");
    // A null removes its key, so `b` goes; `c` is not mentioned and stays, and `d` is added. The
    // list becomes [3] and not [1,2,3].
    value.Merge(Json::Parse(R"({"a": {"b": null, "d": 3}, "list": [3]})"));
    EXPECT_EQ(value.ToString(), R"({"a":{"c":2,"d":3},"list":[3]})");
}

}  // namespace
}  // namespace engine
