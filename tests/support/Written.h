#pragma once

#include <QString>
#include <optional>

#include "WriteFailure.h"

// What a write said, as a user reads it: empty when it wrote everything.
inline QString said(const std::optional<WriteFailure>& failure) {
  return failure ? failure->message() : QString();
}
