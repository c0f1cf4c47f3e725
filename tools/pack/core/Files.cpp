/*
 * Reads and writes whole files, lists the files below a folder, and turns XML text into `Element`
 * trees and back. `ReadXml` loads the text with `ReadFile`, indexes its line breaks, lets pugixml
 * parse it and has `ToElement` copy the nodes with their origins. `WriteXml` goes the other way
 * through `AppendXml`. Mistakes in the XML leave as a `SourceError` with file and line.
 */
#include "pack/core/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "pack/core/SourceError.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::Element;

/// Turns offsets into a file's text into "file:line".
class LineIndex {
public:
    LineIndex(const fs::path& file, std::string_view text) : file(file) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') breaks.push_back(static_cast<std::ptrdiff_t>(i));
        }
    }

    std::string Origin(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", file, std::ranges::lower_bound(breaks, offset) - breaks.begin() + 1);
    }

private:
    std::string file;
    std::vector<std::ptrdiff_t> breaks;
};

Element ToElement(pugi::xml_node node, const LineIndex& lines) {
    Element element{.name = node.name(), .origin = lines.Origin(node.offset_debug())};
    if (node.type() != pugi::node_element) throw SourceError(element.origin, "text outside an attribute");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // pugixml accepts a repeated attribute, and the assignment below would keep just the last
        // value.
        if (element.attributes.contains(attribute.name())) {
            throw SourceError(element.origin, fmt::format("{} is set twice", attribute.name()));
        }
        element.attributes[attribute.name()] = attribute.value();
    }
    for (const pugi::xml_node child : node.children()) element.children.push_back(ToElement(child, lines));
    return element;
}

void AppendXml(const Element& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    for (const Element& child : element.children) AppendXml(child, node);
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    // A file that shrank after its size was taken gives a short read, which fails the stream and
    // throws.
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (fs::exists(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;

    fs::create_directories(file.parent_path());
    // The thread id keeps two threads that write the same file from sharing a draft. The draft
    // lies in the target's folder, so the rename stays within one file system and a reader sees
    // the old file or the whole new one.
    const fs::path draft = fmt::format("{}.{}", file.string(), gettid());
    // `flush` brings out a failed write here, before the rename could put a cut-off draft in
    // place.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(ending)) files.push_back(entry);
    }
    // Directory iteration has no set order, so without this the list could differ between runs.
    std::ranges::sort(files);
    return files;
}

// With folder "src", file "src/gui/Home.xml" and ending ".bin" this gives "gui/Home.bin".
std::string PathBelow(const fs::path& folder, const fs::path& file, std::string_view ending) {
    return file.lexically_relative(folder).replace_extension(ending);
}

Element ReadXml(const fs::path& file) {
    const std::string text = ReadFile(file);
    const LineIndex lines(file, text);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw SourceError(lines.Origin(result.offset), result.description());
    return ToElement(document.document_element(), lines);
}

std::string WriteXml(const Element& root) {
    pugi::xml_document document;
    AppendXml(root, document);
    std::ostringstream text;
    document.save(text, "", pugi::format_indent | pugi::format_no_declaration);
    return std::move(text).str();
}

}  // namespace pack
