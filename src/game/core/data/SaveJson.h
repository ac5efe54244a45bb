// SaveJson: the save tree as the text of data.json and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/data/GameData.h"

namespace paw::game {

/// The whole tree as one JSON object without indentation: keys in declaration order, enumerations
/// as integers, booleans as true/false, whole doubles with ".0" ("Gold":2.0), floats in their
/// shortest form ("ProductTime":1.2). Never throws: a text that is not valid UTF-8 has the bad
/// bytes replaced, and a non-finite number (which JSON cannot hold) is written as the nearest
/// finite value (NaN as 0) so that the file stays readable.
std::string ToJson(const GameData& data);

/// What FromJson gives: the tree, or where and why the text could not be read.
struct SaveReadResult {
    std::optional<GameData> data;
    /// JSON pointer of the value at fault ("/CurrentStage/Gold", "/Merchandises/0/Level");
    /// empty when the text as a whole is at fault (not JSON, or not an object).
    std::string errorPointer;
    /// One line naming the value at fault, e.g. `/CurrentStage/Gold: expected a number, found a string`.
    std::string error;
    /// Values out of their range that were brought into it, one line each (SaveRanges).
    std::vector<std::string> clamped;

    bool ok() const { return data.has_value(); }
    explicit operator bool() const { return ok(); }
};

/// Reads a save text into a new tree. Keys that are absent take the fresh values (a file of an
/// older version); unknown keys are ignored (a file of a newer version); a value of the wrong
/// type, an integer out of its range, a stage that does not exist or a text that is not JSON is an
/// error, never a silent default; any other value out of the range a game writes is brought into
/// it and listed in `clamped`. Never throws.
SaveReadResult FromJson(std::string_view text);

/// The double whose shortest decimal form is the float's shortest decimal form (1.2f → 1.2),
/// so a float is written as the table gave it rather than as 1.2000000476837158.
double FloatToJsonDouble(float value);

}  // namespace paw::game
