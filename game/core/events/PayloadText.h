#pragma once
// The text of an event payload as a label shows it: texts as they are, numbers in their shortest
// form, booleans as "True"/"False", nothing as the empty text.
#include <any>
#include <string>

std::string PayloadText(const std::any& payload);
