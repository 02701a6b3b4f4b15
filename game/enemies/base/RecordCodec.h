#pragma once
// The record codec moved to the core module, where the weapons' records reach it too.
#include "game/core/RecordCodec.h"
