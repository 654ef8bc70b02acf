/*
 * Loads reference entries from the data files into the window. findStartupEntry scans the files in
 * order for the start-up entry. loadStartupTuning falls back to the registry defaults when no file
 * has a valid entry. loadTuningEntry looks up a selection again by file name and entry number.
 */
#include "app/reference_data/reference_loader.h"

#include "app/reference_data/data_entries.h"
#include "app/reference_data/read_data_entry.h"
#include "app/reference_data/reference_texts.h"
#include "app/reference_data/registry_defaults.h"

namespace {

struct FoundEntry {
    recTuningDate data;
    recTuning selection;
};

std::optional<FoundEntry> findStartupEntry(const DataFolder& folder) {
    std::optional<FoundEntry> first;
    for (const DataFile& file : folder.files()) {
        const std::optional<XmlDocument> document = folder.read(file);
        if (!document) continue;
        for (const DataEntry& entry : validEntries(document->root())) {
            // After the first valid entry, only DEFAULT entries are read. If a file has entry 1
            // without DEFAULT and entry 2 with it, entry 1 is kept until entry 2 returns.
            if (!entry.isDefault && first) continue;
            FoundEntry found{readDataEntry(entry.code, entry.element), {file.name, entry.number}};
            if (entry.isDefault) return found;
            first = std::move(found);
        }
    }
    return first;
}

} // namespace

TuningLoader::TuningLoader(DataFolder folder, const DefaultsStore& defaults, MessageBoxes& boxes,
                           TuningWindow& window)
    : folder(std::move(folder)), defaults(defaults), boxes(boxes), window(window) {}

bool TuningLoader::loadStartupTuning(recTuning& selection) {
    const std::optional<FoundEntry> found = findStartupEntry(folder);
    // The selection stays untouched on this path.
    if (!found) return loadRegistryDefaults(defaults, boxes, window);
    selection = found->selection;
    window.applyTuningData(found->data);
    window.setCaption(tuningCaption(selection));
    return true;
}

bool TuningLoader::loadTuningEntry(const recTuning& selection) {
    const std::optional<DataFile> file = folder.find(selection.fileTuning);
    if (!file) return false;
    const std::optional<XmlDocument> document = folder.read(*file);
    if (!document) return false;
    // Numbers count only valid entries, matching how fillList and findStartupEntry number them.
    for (const DataEntry& entry : validEntries(document->root())) {
        if (entry.number != selection.iterator) continue;
        window.applyTuningData(readDataEntry(entry.code, entry.element));
        // Called after applying the entry, so the statement is cleared only when an entry was
        // found.
        window.clearStatement();
        return true;
    }
    return false;
}
