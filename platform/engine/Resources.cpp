/*
 * Keeps named assets in a table that belongs to the current Engine, and reads text assets from
 * memory or from disk. Assets are stored with their type erased, beside the type_index they were
 * added under. A look-up has to match both type and name before the header's templates cast the
 * pointer back.
 */
#include "platform/engine/Resources.h"

#include <fstream>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace {

struct ResourceTable {
    struct Entry {
        std::type_index type;
        std::string name;
        std::shared_ptr<void> asset;
    };
    std::vector<Entry> entries;
};

}  // namespace

std::shared_ptr<TextAsset> TextAsset::FromText(std::string origin, std::string text) {
    return std::shared_ptr<TextAsset>(new TextAsset(std::move(origin), std::move(text), false));
}

std::shared_ptr<TextAsset> TextAsset::FromFile(std::string path) {
    return std::shared_ptr<TextAsset>(new TextAsset(std::move(path), {}, true));
}

// A file-backed text is reopened on each call and nothing is cached; binary mode keeps the line
// endings as they are on disk.
std::string TextAsset::text() const {
    if (!readFile) return content;
    std::ifstream file(source, std::ios::binary);
    if (!file) throw ResourceError("the file " + source + " cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    if (file.bad()) throw ResourceError("the file " + source + " cannot be read");
    return text.str();
}

void Resources::AddEntry(std::type_index type, std::string name, std::shared_ptr<void> asset) {
    if (!Engine::Exists()) {
        Log::Error("Resources::Add of '" + name + "' without an Engine; the resource is dropped");
        return;
    }
    Engine::Current().Service<ResourceTable>().entries.push_back({type, std::move(name), std::move(asset)});
}

std::vector<std::shared_ptr<void>> Resources::FindEntries(std::type_index type, const std::string& name) {
    std::vector<std::shared_ptr<void>> found;
    if (!Engine::Exists()) return found;
    const ResourceTable* table = Engine::Current().FindService<ResourceTable>();
    if (!table) return found;
    for (const auto& entry : table->entries) {
        // The type test is what makes the static cast in LoadAll valid: a void pointer may go back
        // only to the type it came from.
        if (entry.type == type && entry.name == name) found.push_back(entry.asset);
    }
    return found;
}
