#pragma once
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace game {

/// Where a volume's voxels were imported from; nothing reads it.
class ModelImport : public engine::Component {
    VANTREL_TYPE(ModelImport, engine::Component)

    std::string ImportedFile;
    float ImportedVoxelSize = 0.1f;

    static void Describe(engine::TypeBuilder<ModelImport>& t) {
        t.Field("ImportedFile", &ModelImport::ImportedFile).Field("ImportedVoxelSize", &ModelImport::ImportedVoxelSize);
    }
};

}  // namespace game
