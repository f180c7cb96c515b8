/*
 * Loads the three model sources onto one shelf and passes it to the steps that make shapes and
 * icons. The sources come first, because those steps look their models up by name.
 */
#include "tools/datagen/objects/modelled.h"

#include "tools/datagen/steps.h"

namespace datagen {

Model Assembled(const ModelShelf& models, std::string_view name, int degrees, Vector topPlace) {
    // A copy, so that adding a top leaves the shelf's model as it was for the next caller.
    Model whole = models[name];
    const std::string topName = std::string(name) + ".top";
    if (models.Has(topName)) {
        ModelPart& top = whole.Parts.emplace_back();
        top.Used = std::make_shared<Model>(models[topName]);
        top.Turn = degrees;
        top.Place = topPlace;
    }
    return whole;
}

void AddVehiclesAndStructures(Build& build) {
    ModelShelf models(build);
    for (const char* source : {"models/vehicles.txt", "models/base.txt", "models/village.txt"}) {
        models.Read(source);
    }
    AddVehicleShapes(build, models);
    AddAircraftShapes(build, models);
    AddStructureShapes(build, models);
    AddModelIcons(build, models);
}

}  // namespace datagen
