#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

// What a resource look-up throws when a resource cannot be produced (a text file that cannot be read).
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text the build provides: given whole, or read from a file at each look-up of its text, so an edit
// of the file is seen by the next reload.
class TextAsset {
public:
    static std::shared_ptr<TextAsset> FromText(std::string origin, std::string text);
    static std::shared_ptr<TextAsset> FromFile(std::string path);

    // Where the text comes from (a file path, or a description), for messages.
    const std::string& origin() const { return source; }
    // Throws ResourceError naming the file when a file-backed text cannot be read.
    std::string text() const;

private:
    TextAsset(std::string origin, std::string text, bool fromFile)
        : source(std::move(origin)), content(std::move(text)), readFile(fromFile) {}

    std::string source;
    std::string content;
    bool readFile = false;
};

// Named build resources looked up by type and name, as a phone engine's resource folders are: content
// adds what the build provides, SDK code finds it by name. One table per Engine, so a new Engine starts
// empty; without an Engine nothing is found. Main thread only.
class Resources {
public:
    Resources() = delete;

    // Added assets are found in the order they were added.
    template <class T>
    static void Add(std::string name, std::shared_ptr<T> asset) {
        AddEntry(std::type_index(typeid(T)), std::move(name), std::move(asset));
    }

    // Every asset of type T under name, first added first; empty when there is none.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& name) {
        std::vector<std::shared_ptr<T>> found;
        for (const std::shared_ptr<void>& entry : FindEntries(std::type_index(typeid(T)), name))
            found.push_back(std::static_pointer_cast<T>(entry));
        return found;
    }

private:
    static void AddEntry(std::type_index type, std::string name, std::shared_ptr<void> asset);
    static std::vector<std::shared_ptr<void>> FindEntries(std::type_index type, const std::string& name);
};
