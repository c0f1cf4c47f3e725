/*
 * Copies a parsed XML document into a tree of plain elements that own their strings, so the
 * document can go when the call ends.
 */
#include "engine/scene/Element.h"

#include <pugixml.hpp>

namespace engine {
namespace {

Element Convert(const pugi::xml_node& source) {
    Element element;
    element.name = source.name();
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        // An attribute named `origin` goes to the field of that name and stays out of
        // `attributes`.
        const std::string name = attribute.name();
        (name == "origin" ? element.origin : element.attributes[name]) = attribute.value();
    }
    for (const pugi::xml_node& child : source.children()) {
        // Text between the tags is dropped; only child elements are kept, in document order.
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    return element;
}

void Load(pugi::xml_document& document, std::string_view xml) {
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    // Text without a root element fails here too.
    if (!result) throw std::invalid_argument(result.description());
}

}  // namespace

Element Element::Parse(std::string_view xml) {
    pugi::xml_document document;
    Load(document, xml);
    return Convert(document.document_element());
}

void Element::Check(std::string_view xml) {
    pugi::xml_document document;
    Load(document, xml);
}

}  // namespace engine
