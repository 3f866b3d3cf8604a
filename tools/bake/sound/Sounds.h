#pragma once

class Package;
class Sources;

/// Adds a product for each `sound` document.
void AddSounds(const Sources& sources, Package& package);
