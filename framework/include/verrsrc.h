// The version-resource definitions (VS_VERSION_INFO, VS_FF_..., VOS_...,
// VFT_...) under the name an application's resource script includes.
#pragma once
#include <winver.h>
