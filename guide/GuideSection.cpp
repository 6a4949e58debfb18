/*
 * Runs a tutorial script as a sequence that can be resumed. The JSON is parsed on first need and
 * kept, and the id, the pointed items and the commands are all read from it. Init has to come
 * before Run, which fails while there is no current command; Run is then meant to be called again
 * for as long as it returns Running.
 */
#include "guide/GuideSection.h"

#include "database/DB.h"
#include "database/guide/GuideDbo.h"
#include "guide/GuideJson.h"
#include "guide/GuideUtils.h"

namespace Game::Logics::Guide {

GuideSection::GuideSection(std::string name, std::string text, std::string file)
    : _name(std::move(name)), _text(std::move(text)), _file(std::move(file)) {}

bool GuideSection::CanActivation() {
    return !Database::DB::guideDbo().IsCompleted(GetId());
}

void GuideSection::ParseJson() {
    if (_rootJd) return;
    engine::Json root = engine::ParseJson(_text, _file);
    if (!root.is_object()) engine::JsonIn(root, _file).Fail("a section object");
    _rootJd = std::move(root);
}

// -1 stands for "not read yet"; after that the id comes from the cached field without touching the
// JSON.
int GuideSection::GetId() {
    if (_id != -1) return _id;
    ParseJson();
    engine::JsonIn root(*_rootJd, _file);
    _id = GuideJson::Int(root["Id"]);
    return _id;
}

namespace {

void CollectPointedItems(const engine::JsonIn& jd, std::vector<GuidePointedItem>& items) {
    auto commands = jd.Optional("Commands");
    if (!commands) return;
    for (std::size_t i = 0; i < commands->Size(); ++i) {
        engine::JsonIn c = commands->At(i);
        int type = GuideUtils::ParseType(GuideJson::String(c["Type"]));
        if (type == static_cast<int>(GuideCommandType::ItemFinger))
            items.push_back(
                {GuideJson::String(c, "ItemId", ""), GuideJson::Int(c, "ItemLevel", 1)});
        // Goes into nested commands depth first, so items come out in script order; a command
        // without "Commands" ends the descent.
        CollectPointedItems(c, items);
    }
}

}  // namespace

const std::vector<GuidePointedItem>& GuideSection::PointedItems() {
    if (!_pointedItems) {
        ParseJson();
        // Collected in a local first, so a throw halfway leaves the cache empty and the next call
        // reads the script again.
        std::vector<GuidePointedItem> items;
        CollectPointedItems(engine::JsonIn(*_rootJd, _file), items);
        _pointedItems = std::move(items);
    }
    return *_pointedItems;
}

void GuideSection::Init() {
    // Called for its side effect too: it makes sure _rootJd is filled before the next line
    // dereferences it.
    GetId();
    engine::JsonIn root(*_rootJd, _file);
    // Trigger conditions are not interpreted; the array only has to be one.
    if (auto conditions = root.Optional("TriggerConditions")) conditions->Size();
    _commanders = GuideUtils::ParseCommands(_id, root, -1);
    // Steps are the commands' positions in the script (a command left out keeps its place).
    _idx = 0;
    // With steps 0 and 1 recorded, _idx becomes 2. If every step is recorded nothing matches and
    // _idx stays 0.
    for (std::size_t i = 0; i < _commanders.size(); ++i)
        if (!Database::DB::guideDbo().IsCompletedStep(_id, _commanders[i]->Idx)) {
            _idx = i;
            break;
        }
    // Points into _commanders, so it has to be set again after each rebuild of that list.
    _curCommander = _commanders.empty() ? nullptr : _commanders[_idx].get();
}

GuideCommandStatus GuideSection::Run() {
    if (!_curCommander) return GuideCommandStatus::Failed;
    Status = _curCommander->Exec();
    if (Status == GuideCommandStatus::Running) return Status;
    _curCommander->TryRecord();
    for (;;) {
        ++_idx;
        if (_idx >= _commanders.size()) return Status;
        // Recorded steps need not be contiguous: with only step 2 recorded, the script goes from
        // step 1 straight to step 3.
        if (Database::DB::guideDbo().IsCompletedStep(_id, _commanders[_idx]->Idx)) continue;
        _curCommander = _commanders[_idx].get();
        Status = _curCommander->Exec();
        if (Status == GuideCommandStatus::Running) return Status;
        _curCommander->TryRecord();
    }
}

}  // namespace Game::Logics::Guide
