/*
 * Turns an XML property list into a tree of `PropertyList` values and answers lookups in it.
 * `load` reads the file whole, has pugixml parse it and hands the first node under `plist` to a
 * `Parser`, which descends by recursion. Null stands for failure on the way back up: one bad value
 * makes the whole list null, and the fault noted where it arose becomes `whyNot`. The accessors
 * never fail, but fall back on shared empty values.
 */
#include "engine/storage/PropertyList.h"

#include <charconv>
#include <pugixml.hpp>
#include <string>

#include "engine/storage/ReadFile.h"

namespace engine {
namespace {

// Bounds the recursion in `Parser`, so that a deeply nested file is refused before it can exhaust
// the stack.
constexpr int kMaxDepth = 64;

/// Reads the values of one file, and remembers the first fault that it meets.
class Parser {
 public:
  PropertyList parse(pugi::xml_node element, int depth) {
    if (depth > kMaxDepth) return fail("nested more than " + std::to_string(kMaxDepth) + " deep");
    const std::string kind = element.name();
    if (kind == "dict") return parseDictionary(element, depth + 1);
    if (kind == "array") return parseArray(element, depth + 1);
    if (kind == "true" || kind == "false") return PropertyList(kind);
    // An empty element gives empty text, which is not null and so is no failure.
    if (kind == "string" || kind == "integer" || kind == "real") return PropertyList(element.child_value());
    return fail(kind.empty() ? "a value is missing" : "<" + kind + "> is no value");
  }

  const std::string& fault() const { return fault_; }

 private:
  PropertyList parseArray(pugi::xml_node array, int depth) {
    PropertyList::Array items;
    for (const pugi::xml_node element : array) {
      if (element.type() != pugi::node_element) continue;
      // Null can only come from `fail`, so the fault is already noted.
      if (items.emplace_back(parse(element, depth)).isNull()) return {};
    }
    return PropertyList(std::move(items));
  }

  PropertyList parseDictionary(pugi::xml_node dictionary, int depth) {
    PropertyList::Dictionary entries;
    // Steps over a key and its value together. This counts on the parse flags in `load`, which
    // drop the blanks between elements. After a last key without a value, `parse` gets an empty
    // node and fails.
    for (pugi::xml_node key = dictionary.first_child(); key; key = key.next_sibling().next_sibling()) {
      if (key.type() != pugi::node_element) continue;
      if (std::string_view(key.name()) != "key")
        return fail("<" + std::string(key.name()) + "> stands where a key should");
      PropertyList value = parse(key.next_sibling(), depth);
      if (value.isNull()) return {};
      // Of two equal keys, the later one wins.
      entries.insert_or_assign(key.child_value(), std::move(value));
    }
    return PropertyList(std::move(entries));
  }

  PropertyList fail(std::string why) {
    if (fault_.empty()) fault_ = std::move(why);
    return {};
  }

  std::string fault_;
};

template <class T, class Variant>
const T& valueOrEmpty(const Variant& variant) {
  // Static, so that the reference returned stays valid.
  static const T kEmpty;
  const T* value = std::get_if<T>(&variant);
  return value ? *value : kEmpty;
}

template <class Number>
Number toNumber(const std::string& text) {
  // `from_chars` leaves the number alone when it fails, so "true" stays 1 and other unreadable or
  // overflowing text gives 0. It stops at the first character that does not fit: as an int, "3.7"
  // gives 3.
  Number number = text == "true" ? 1 : 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

PropertyList PropertyList::load(const std::filesystem::path& file, std::string* whyNot) {
  const auto fail = [whyNot](std::string why) {
    if (whyNot) *whyNot = std::move(why);
    return PropertyList();
  };
  std::string whyUnread;
  const std::optional<std::string> text = readFile(file, &whyUnread);
  if (!text) return fail(std::move(whyUnread));
  pugi::xml_document document;
  // A string may be nothing but blanks.
  const auto parsed =
      document.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) {
    return fail(std::string("not XML: ") + parsed.description() + " at byte " +
                std::to_string(parsed.offset));
  }
  const pugi::xml_node root = document.child("plist");
  if (!root) return fail("no property list in it");
  Parser parser;
  PropertyList list = parser.parse(root.first_child(), 0);
  return list.isNull() ? fail(parser.fault()) : list;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
  static const PropertyList kNull;
  const auto found = entries().find(key);
  // For a value that is no dictionary, both calls of `entries` return the same empty map, so the
  // iterators may be compared.
  return found == entries().end() ? kNull : found->second;
}

const PropertyList::Dictionary& PropertyList::entries() const {
  return valueOrEmpty<Dictionary>(value_);
}

const PropertyList::Array& PropertyList::items() const {
  return valueOrEmpty<Array>(value_);
}

const std::string& PropertyList::text() const {
  return valueOrEmpty<std::string>(value_);
}

int PropertyList::toInt() const {
  return toNumber<int>(text());
}

float PropertyList::toFloat() const {
  return toNumber<float>(text());
}

}  // namespace engine
