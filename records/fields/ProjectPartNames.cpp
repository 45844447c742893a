/*
 * Gives the program-part names by ordinal, built once on first call and then shared.
 */
#include "records/fields/ProjectPartNames.h"

const std::vector<String>& ProjectPartNames()
{
    static const std::vector<String> names { u"pp_Unknown", u"pp_Plan", u"pp_BC", u"pp_Zone", u"pp_RLT", u"pp_KV",
        u"pp_DR", u"pp_WQ7", u"pp_WQ7SEW", u"pp_All", u"pp_FP", u"pp_nil" };
    return names;
}
