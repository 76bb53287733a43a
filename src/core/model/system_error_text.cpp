/*
 * Picks a short Dutch reason for an errno value with a plain switch; a value without its own case
 * gets a copy of the text the caller passed.
 */
#include "model/system_error_text.h"

#include <cerrno>

namespace zyp::model {

std::string systemErrorText(int errorNumber, std::string_view systemText) {
    switch (errorNumber) {
    case ENOENT:
        return "bestand of map niet gevonden";
    case EACCES:
    case EPERM:
        return "geen toestemming";
    case ENOSPC:
    case EDQUOT:
        return "de schijf is vol";
    case EROFS:
        return "alleen-lezen bestandssysteem";
    case ENAMETOOLONG:
        return "de naam is te lang";
    default:
        return std::string(systemText);
    }
}

} // namespace zyp::model
