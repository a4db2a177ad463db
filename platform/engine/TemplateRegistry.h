#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Template.h"

// Templates by name for the running Engine; content registers them at start-up.
class TemplateRegistry {
public:
    TemplateRegistry() = delete;

    // Replaces an earlier template of the same name.
    static void Register(Template entry);
    // The template, or nullptr (logged) when no template has that name. Valid while the Engine lives.
    static const Template* Find(std::string_view name);
    static bool Contains(std::string_view name);
};
