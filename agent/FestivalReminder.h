#pragma once

#include "agent/AgentOptions.h"
#include "platform/GregorianDate.h"

#include <optional>
#include <string>

class FestivalList;

// The text of the day's festival reminder (GBK): the day it is about ("今天", "明天",
// "后天", by TXTIME), its date and lunar date, and its festivals of TXFLAG's scope, e.g.
// "明天 12月25日 农历十一月初六 圣诞节". nullopt when reminders are off or that day has
// no such festival.
std::optional<std::string> FestivalReminderText(const AgentOptions& options, const GregorianDate& today,
                                                const FestivalList& festivals);
