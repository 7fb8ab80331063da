/*
 * Turns down every PNG request with a warning, since no pixels exist.
 */
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace engine {

bool NullRenderer::SavePng(const std::string& file) {
    Log::Warning("no frame to save to " + file + ": nothing is drawn without a renderer");
    return false;
}

}  // namespace engine
