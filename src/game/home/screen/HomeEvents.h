#pragma once

// The payloads with which other features keep the home screen up to date: `OperationBuffInfo` and
// `VisitorIconInfo`, which their features declare beside their records.
#include "game/business/operations/OperationCenterData.h"
#include "game/business/visitors/VisitorInfoData.h"
