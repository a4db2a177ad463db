/*
 * Measures a junk model by its shared mesh, giving a zero size when the filter or the mesh is
 * absent.
 */
#include "game/gameplay/collectables/JunkModel.h"

#include "platform/mesh/MeshFilter.h"

Vector3 JunkModel::GetModelBoundsSize() const {
    if (!meshFilter || !meshFilter->sharedMesh()) return Vector3(0.0f);
    return meshFilter->sharedMesh()->bounds().size();
}
