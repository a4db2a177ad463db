#pragma once
#include <stdexcept>
#include <string>

// A tuning file that cannot be used: missing, not JSON, or a field that is missing, unknown or of the
// wrong kind. what() reads "<file>: field '<field>': <problem>" (no field part for the whole file).
class TuningDataError : public std::runtime_error {
public:
    TuningDataError(std::string file, std::string field, const std::string& problem)
        : std::runtime_error(file + ": " + (field.empty() ? "" : "field '" + field + "': ") + problem),
          fileName(std::move(file)),
          fieldPath(std::move(field)) {}

    const std::string& file() const { return fileName; }
    const std::string& field() const { return fieldPath; }  // "playerData.maxDigPower", "allUpgrades[2]"

private:
    std::string fileName;
    std::string fieldPath;
};
