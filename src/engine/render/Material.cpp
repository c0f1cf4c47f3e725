/*
 * Reads a material from one XML element, strictly: another element name, an unknown attribute or a
 * standard exception on the way gives null.
 */
#include "engine/render/Material.h"

#include "engine/scene/Element.h"
#include "engine/scene/FieldText.h"

namespace engine {

std::shared_ptr<Material> Material::Decode(std::string_view xml) {
    try {
        const Element element = Element::Parse(xml);
        if (element.name != "material") return nullptr;
        // Starts from the defaults, which stay for an attribute that the text leaves out.
        auto material = std::make_shared<Material>();
        for (const auto& [name, text] : element.attributes) {
            if (name == "color") {
                ParseField(text, material->color);
            } else if (name == "plain") {
                ParseField(text, material->plain);
            } else {
                return nullptr;
            }
        }
        return material;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace engine
