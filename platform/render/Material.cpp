/*
 * Fetches the material library from the running Engine's services.
 */
#include "platform/render/Material.h"

#include "platform/engine/Engine.h"

MaterialLibrary& MaterialLibrary::Current() {
    return Engine::Current().Service<MaterialLibrary>();
}
