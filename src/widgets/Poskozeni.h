#pragma once

class Dataset;

// A damaged table opens read-only; the user is told once per table and run,
// naming the file and the fault, when a page or the home page opens it.
void ohlasPoskozeni(const Dataset& dataset);
