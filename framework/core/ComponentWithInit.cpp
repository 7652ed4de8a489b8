/*
 * Runs Init() until it has returned once; one that throws leaves the flag unset and is tried
 * again.
 */
#include "framework/core/ComponentWithInit.h"

void ComponentWithInit::InitIfNeeded()
{
    if (_isInitialized)
        return;
    Init();
    _isInitialized = true;
}
