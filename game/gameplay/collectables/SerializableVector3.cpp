/*
 * Writes the components with the stream's default float format, so 1.5, 0 and -2 give "[1.5, 0,
 * -2]".
 */
#include "game/gameplay/collectables/SerializableVector3.h"

#include <sstream>

std::string SerializableVector3::ToString() const {
    std::ostringstream text;
    text << '[' << x << ", " << y << ", " << z << ']';
    return text.str();
}
