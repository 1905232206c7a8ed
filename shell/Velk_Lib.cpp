#include "shell/Velk_Lib.h"

#include <filesystem>

#include "board/HelpJson.h"
#include "board/LevelList.h"

Velk_Lib* Velk_Lib::velk_Lib = nullptr;

Velk_Lib::Velk_Lib() { SetName("Velk_Lib"); }

Velk_Lib::~Velk_Lib() {
    if (velk_Lib == this) velk_Lib = nullptr;
}

void Velk_Lib::Awake() {
    velk_Lib = this;
    KeepAcrossScenes();
}

void Velk_Lib::OnDestroy() {
    if (velk_Lib == this) velk_Lib = nullptr;
}

Status Velk_Lib::LoadData(const std::string& resourcesDir) {
    std::string errors;
    auto levels = LevelList::Load(resourcesDir);
    if (levels) {
        dataLevel = std::move(levels.Value().table);
    } else {
        errors = levels.Error();
    }
    const std::string helpPath = (std::filesystem::path(resourcesDir) / HelpJson::kPath).string();
    if (std::filesystem::exists(helpPath)) {
        auto help = HelpJson::ReadFile(helpPath);
        if (help) {
            SetHelp(help.Value());
        } else {
            errors += (errors.empty() ? "" : "; ") + help.Error();
        }
    }
    if (!errors.empty()) return Status::Fail(errors);
    return Success();
}

void Velk_Lib::SetHelp(const DataHelpGame& help) {
    dataHelp.clear();
    for (const InfoHelp& info : help.levelHelp) dataHelp[info.level] = info.textHelp;
}

void Velk_Lib::SetLevel(int numberLevel, Level record) {
    if (numberLevel < 0) return;
    if (static_cast<int>(dataLevel.levels.size()) <= numberLevel) dataLevel.levels.resize(numberLevel + 1);
    dataLevel.levels[numberLevel] = std::move(record);
}

const std::string* Velk_Lib::FindHelp(int numberLevel) const {
    auto it = dataHelp.find(numberLevel);
    return it == dataHelp.end() ? nullptr : &it->second;
}
