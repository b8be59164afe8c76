/*
 * Frees a cell object but keeps its template name and scene object.
 */
#include "frame/pools/PoolObject.h"

void PoolObject::recycleObject() {
    index = -1;
    isAvailable = true;
    if (gameObj) gameObj->SetActive(false);
}
