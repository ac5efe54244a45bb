// The template reader: any text reads into a template or gives one error line naming the file;
// a template that reads builds its tree. Templates it names are read from the content folder.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "game/core/GameComponents.h"

using namespace paw;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEcho(false);  // a refused text logs its line; thousands a second would only slow the run
    game::RegisterGameComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    TemplateLoadResult loaded = Templates::FromJson(text, "Prefabs/Fuzzed.json");
    if (!loaded) {
        if (loaded.error.rfind("Prefabs/Fuzzed.json: ", 0) != 0) std::abort();  // the line names the file
        return 0;
    }
    std::unique_ptr<SceneObject> tree = loaded->Build();
    if (!tree) std::abort();
    return 0;
}
