/*
 * Generates the table and both text conversions for EventName from EVENT_NAME_LIST.
 */
#include "core/events/EventName.h"

GRILLMOOR_ENUM_TEXT_DEF(EventName, EVENT_NAME_LIST)
