/*
 * Turns a bundle entry into an asset by the ending of its path. `DecodeAsset` hands the entry to
 * the first decoder in a table whose ending matches, and keeps it as text when none does. Sprites
 * and atlases get their texture through `findPart`, so decoding one asset may load another. A font
 * or sound that has a slice of its file keeps that slice instead of its bytes.
 */
#include "engine/assets/AssetDecoders.h"

#include "engine/assets/BundleManifest.h"
#include "engine/assets/SpritePage.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// A missing attribute makes `at` throw, so a record must carry each field that is read this way.
template <class T>
T Field(const Element& element, const std::string& name) {
    T value{};
    ParseField(element.attributes.at(name), value);
    return value;
}

AssetPtr<Sprite> ReadSprite(const Element& record, const PackedAsset& packed) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = record.attributes.at("name");
    sprite->texture = std::dynamic_pointer_cast<const Texture>(packed.findPart(record.attributes.at("page")));
    // The cast gives null both for a page that was not found and for an asset that is no texture.
    if (!sprite->texture) throw std::runtime_error("a sprite's page is missing");
    const Vec2 pageSize(sprite->texture->width, sprite->texture->height);
    // Scales pixels to fractions of the page: on a page of 256 by 128, a `from` of (64, 32)
    // becomes (0.25, 0.25).
    sprite->uv = {Field<Vec2>(record, "from") / pageSize, Field<Vec2>(record, "to") / pageSize};
    sprite->size = Field<Vec2>(record, "size");
    sprite->border = Field<Vec4>(record, "border");
    // Optional, so it is tested before `Field` would throw. The conversion to bytes drops
    // fractions: 127.9 becomes 127.
    if (record.attributes.contains("centre")) sprite->centre = glm::u8vec4(Field<Vec4>(record, "centre"));
    return sprite;
}

AssetPtr<Asset> DecodeSprite(PackedAsset& packed) {
    return ReadSprite(Element::Parse(packed.bytes), packed);
}

AssetPtr<Asset> DecodeAtlas(PackedAsset& packed) {
    auto atlas = std::make_shared<SpriteAtlas>();
    // One bad record throws out of the loop, and the whole atlas is lost with it.
    for (const Element& record : Element::Parse(packed.bytes).children) {
        atlas->sprites.emplace(record.attributes.at("name"), ReadSprite(record, packed));
    }
    return atlas;
}

template <class T>
AssetPtr<Asset> DecodeAs(PackedAsset& packed) {
    return T::Decode(packed.bytes);
}

/// A mesh stored as it is stays in its file until it is first drawn.
AssetPtr<Asset> DecodeMesh(PackedAsset& packed) {
    return Mesh::Decode(packed.bytes, packed.file);
}

AssetPtr<Asset> DecodePage(PackedAsset& packed) {
    return SpritePage::Decode(packed.bytes, packed.file);
}

/// A font stored as it is stays in its file.
AssetPtr<Asset> DecodeFont(PackedAsset& packed) {
    auto font = std::make_shared<TextAsset>();
    if (packed.file) {
        font->packed = packed.file;
    } else {
        font->text = std::move(packed.bytes);
    }
    return font;
}

/// A template stored as it is leaves its text in its file.
AssetPtr<Asset> DecodeTemplate(PackedAsset& packed) {
    return std::make_shared<Template>(std::move(packed.bytes), packed.file);
}

/// A line with the length in seconds stands before the sound file.
AssetPtr<Asset> DecodeSound(PackedAsset& packed) {
    const std::size_t lineEnd = packed.bytes.find('\n');
    auto clip = std::make_shared<AudioClip>();
    ParseField(std::string_view(packed.bytes).substr(0, lineEnd), clip->length);
    clip->path = packed.path;
    if (packed.file && lineEnd != std::string::npos) {
        clip->packed = packed.file.Part(lineEnd + 1, packed.file.size);
    } else {
        // For "1.5\n" and then the sound, `lineEnd` is 3 and the sound starts at 4. With no line
        // end, `npos + 1` wraps to 0 and all the bytes are kept.
        clip->bytes = packed.bytes.substr(lineEnd + 1);
    }
    return clip;
}

AssetPtr<Asset> DecodeManifest(PackedAsset& packed) {
    return std::make_shared<BundleManifest>(packed.bytes);
}

struct Decoder {
    std::string_view ending;
    AssetPtr<Asset> (*decode)(PackedAsset&);
};

constexpr Decoder kDecoders[] = {
    {".prefab", DecodeTemplate},
    {".png", DecodeSprite},
    {".spriteatlas", DecodeAtlas},
    {SpritePage::kEnding, DecodePage},
    {".ttf", DecodeFont},
    {".mesh", DecodeMesh},
    {".mat", DecodeAs<Material>},
    {".wav", DecodeSound},
    {".ogg", DecodeSound},
    {".mp3", DecodeSound},
    {BundleManifest::kAssetName, DecodeManifest},
};

}  // namespace

AssetPtr<Asset> DecodeAsset(PackedAsset packed) {
    for (const Decoder& decoder : kDecoders) {
        // The match is case-sensitive: "a.PNG" becomes text. `packed` is this call's own copy, so
        // a decoder may move its bytes out.
        if (packed.path.ends_with(decoder.ending)) return decoder.decode(packed);
    }
    auto text = std::make_shared<TextAsset>();
    text->text = std::move(packed.bytes);
    return text;
}

}  // namespace engine
