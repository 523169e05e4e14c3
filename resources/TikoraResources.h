#pragma once

// Loads the dialog templates compiled into the program; once, after the XRC handlers are
// installed (wxXmlResource::InitAllHandlers) and before the first dialog is made.
void InitXmlResource();
