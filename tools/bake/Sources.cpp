/*
 * Finds clips and drawings by name and loads the files that hold them on first use, keeping each
 * for later lookups. A drawing file is checked as it is loaded, which loads the files it borrows
 * from in turn, and their art is then copied into it so that it stands alone. The files that were
 * actually read are noted in `filesRead_`.
 */
#include "bake/Sources.h"

#include "engine/Files.h"

namespace bake {
namespace {

/// The sets to look in, each with the name to look for.
std::vector<std::pair<std::string, std::string>> candidates(const Value& name) {
  const std::string& text = name.text();
  // A dotted name looks in one set: "truck.wheel" means `wheel` in `truck`. A plain one tries the
  // set it is written in and then `cast`.
  if (const size_t dot = text.find('.'); dot != text.npos) return {{text.substr(0, dot), text.substr(dot + 1)}};
  return {{name.set(), text}, {"cast", text}};
}

/// Calls `visit` with each text between `open` and `close`, and its line.
void forEachBetween(const std::string& svg, std::string_view open, char close,
                    const std::function<void(const std::string&, int)>& visit) {
  int line = 1;
  for (size_t from = 0, at = 0; (at = svg.find(open, from)) != svg.npos; from = at + open.size()) {
    // Adds the line breaks since the last match, so the text is not counted from the top each
    // time.
    line += int(std::count(&svg[from], &svg[at], '\n'));
    const size_t start = at + open.size();
    visit(svg.substr(start, svg.find(close, start) - start), line);
  }
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // Steps over what was put in: `to` may contain `from`, as it does when a prefix is added, and
  // would otherwise be found again for ever.
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
}

/// What stands inside the `<svg>` element, with `prefix` before every id and every reference to one.
std::string prefixedBody(const std::string& svg, const std::string& prefix) {
  const size_t start = svg.find('>', svg.find("<svg")) + 1;
  std::string body = svg.substr(start, svg.rfind("</svg>") - start);
  for (const std::string lead : {" id=\"", "href=\"#", "url(#"}) replaceAll(body, lead, lead + prefix);
  return body;
}

[[noreturn]] void fail(const ArtFile& file, int line, const std::string& message) {
  throw std::runtime_error(file.path.string() + ":" + std::to_string(line) + ": " + message);
}

} // namespace

std::string Sources::readIfPresent(const std::filesystem::path& file) {
  // A missing file reads as empty, so a set may have clips without art or the reverse, and a
  // lookup can go on to the next candidate.
  if (!std::filesystem::exists(file)) return {};
  filesRead_.insert(file);
  return engine::readFile(file);
}

Value Sources::clipFile(const std::string& set) {
  if (!clipFiles_.contains(set)) {
    const auto file = assets_ / "clips" / (set + ".yaml");
    clipFiles_[set] = Value(Node::parse(readIfPresent(file), set, file.string()), nullptr);
  }
  return clipFiles_[set];
}

Value Sources::symbol(const Value& name) {
  for (const auto& [set, plainName] : candidates(name))
    if (const Value definition = clipFile(set)[plainName]) return definition;
  name.fail("no clip '" + name.text() + "'");
}

std::optional<std::pair<const ArtFile*, std::string>> Sources::findDrawing(const Value& name) {
  for (const auto& [set, id] : candidates(name))
    if (const ArtFile& file = artFile(set); file.lineOfId.contains(id)) return std::pair(&file, id);
  return std::nullopt;
}

const ArtFile& Sources::artFile(const std::string& set) {
  // The entry exists before the file is read, so sets that refer to each other do not load one
  // another without end. Loading may add entries while `file` is in use, so the container must not
  // move its elements.
  const auto [entry, isNew] = artFiles_.try_emplace(set);
  ArtFile& file = entry->second;
  if (!isNew) return file;

  file.path = assets_ / "art" / (set + ".svg");
  file.svg = readIfPresent(file.path);
  forEachBetween(file.svg, " id=\"", '"', [&](const std::string& id, int line) {
    if (!file.lineOfId.emplace(id, line).second) fail(file, line, "the id '" + id + "' is given twice");
  });
  // The ids have to be recorded by now, and the references must still name their files, which
  // embedding rewrites.
  checkReferences(file);
  embedBorrowedArt(file);
  return file;
}

// The SVG renderer passes over a broken reference in silence.
void Sources::checkReferences(const ArtFile& file) {
  const auto check = [&](const std::string& reference, int line) {
    const size_t hash = reference.find('#');
    // "#wheel" is looked up in this file, "truck.svg#wheel" in the set `truck`.
    const ArtFile& target = hash == 0 ? file : artFile(std::filesystem::path(reference.substr(0, hash)).stem());
    if (!target.lineOfId.contains(reference.substr(hash + 1))) fail(file, line, "no drawing '" + reference + "'");
  };
  forEachBetween(file.svg, "href=\"", '"', check);
  forEachBetween(file.svg, "url(", ')', check);
}

// The SVG renderer would look for the parts of a borrowed drawing in the file that borrows it, and leave them out.
void Sources::embedBorrowedArt(ArtFile& file) {
  // A set, so that a lender is embedded once however often it is used. References within the file
  // give an empty name and are passed over.
  std::set<std::string> lenders;
  forEachBetween(file.svg, "href=\"", '#', [&](const std::string& lender, int) {
    if (!lender.empty()) lenders.insert(lender);
  });
  for (const std::string& lender : lenders) {
    const std::string set = std::filesystem::path(lender).stem(), prefix = set + "--";
    // With the lender truck.svg, "truck.svg#wheel" becomes "#truck--wheel", the id that
    // `prefixedBody` gives the copy. The prefix keeps equal ids of two files apart.
    replaceAll(file.svg, "href=\"" + lender + "#", "href=\"#" + prefix);
    if (const size_t end = file.svg.rfind("</svg>"); end != file.svg.npos)
      file.svg.insert(end, prefixedBody(artFile(set).svg, prefix));
  }
}

} // namespace bake
