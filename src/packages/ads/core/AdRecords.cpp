/*
 * Formats a callback's record for the log, leaving out the parts that are missing.
 */
#include "packages/ads/core/AdRecords.h"

namespace Fennrook
{
std::string AdCallbackInfo::Display() const
{
    std::string text = "\t\n" + type;
    // An id of nothing but white space counts as missing too.
    if (adUnitId.find_first_not_of(" \t\n\v\f\r") != std::string::npos)
        text += "\t\nAd Unit ID: " + adUnitId;
    if (!error.empty())
        text += "\t\nError: " + error;
    return text;
}
} // namespace Fennrook
