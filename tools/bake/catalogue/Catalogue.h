#pragma once

class Data;
class Sources;

/// Turns the `items` documents into the item database and the table of shared pictures. See docs/catalogue.md.
void AddCatalogue(const Sources& sources, Data& data);
