#pragma once
// A file system in memory for the store's disk seam. It keeps two states: what the running program
// sees, and what would survive a power loss (contents made durable by Sync, names by SyncFolder).
// Faults fail chosen calls of one kind of operation, once or from then on; a cut after N mutating
// calls freezes the disk at that moment, as a power loss would.
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "engine/FileStoreDisk.h"

class MemoryDisk : public engine::FileStoreDisk {
public:
    enum class Op { Create, Read, Write, Sync, Rename };
    struct Fault {
        Op op;
        int nth = 1;          // the first failing call of `op` after Arm, counted from 1
        bool always = false;  // and every later call of `op`
        int error = EIO;
    };

    void Arm(Fault fault) {
        armed = true;
        plan = fault;
        seen = 0;
    }
    void Disarm() { armed = false; }
    // Mutating calls (create, write, sync, close, rename, remove) from now on that still take effect.
    void CutAfter(int calls) { budget = calls; }
    int Mutations() const { return mutations; }
    // The power goes: what was not durable is lost, and nothing more reaches the disk until Reboot.
    void PowerLoss() {
        liveNames = durableNames;
        liveData = durableData;
        handles.clear();
        budget = 0;
    }
    void Reboot() { budget = -1; }
    std::string Content(const std::filesystem::path& path) const {
        auto name = liveNames.find(path.string());
        return name == liveNames.end() ? std::string() : liveData.at(name->second);
    }
    void Put(const std::filesystem::path& path, const std::string& text) {
        const int node = ++lastNode;
        liveNames[path.string()] = durableNames[path.string()] = node;
        liveData[node] = durableData[node] = text;
    }

    bool Exists(const std::filesystem::path& path) override { return liveNames.count(path.string()) > 0; }

    std::string Read(const std::filesystem::path& path, std::string& text) override {
        auto name = liveNames.find(path.string());
        if (name == liveNames.end()) return "not a regular file";
        if (int error = Fails(Op::Read)) return std::string("cannot be opened: ") + std::strerror(error);
        text = liveData[name->second];
        return {};
    }

    int Create(const std::filesystem::path& path, Handle& handle) override {
        if (int error = Mutate(Op::Create)) return error;
        auto name = liveNames.find(path.string());
        int node = name != liveNames.end() ? name->second : ++lastNode;
        liveNames[path.string()] = node;
        liveData[node].clear();
        handle = ++lastHandle;
        handles[handle] = node;
        return 0;
    }

    int Write(Handle handle, const char* data, std::size_t size, std::size_t& written) override {
        written = 0;
        if (int error = Mutate(Op::Write)) return error;
        // Short writes, as a real disk may make them: the caller must loop.
        written = size > 7 ? size / 2 : size;
        liveData[handles.at(handle)].append(data, written);
        return 0;
    }

    int Sync(Handle handle) override {
        if (int error = Mutate(Op::Sync)) return error;
        const int node = handles.at(handle);
        durableData[node] = liveData[node];
        return 0;
    }

    int Close(Handle handle) override {
        if (int error = Mutate(std::nullopt)) return error;
        handles.erase(handle);
        return 0;
    }

    int SyncFolder(const std::filesystem::path&) override {
        if (int error = Mutate(Op::Sync)) return error;
        durableNames = liveNames;
        for (const auto& [name, node] : durableNames)
            if (!durableData.count(node)) durableData[node];
        return 0;
    }

    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (int error = Mutate(Op::Rename)) return error;
        auto name = liveNames.find(from.string());
        if (name == liveNames.end()) return ENOENT;
        const int node = name->second;
        liveNames.erase(name);
        liveNames[to.string()] = node;
        return 0;
    }

    void Remove(const std::filesystem::path& path) override {
        if (Mutate(std::nullopt)) return;
        liveNames.erase(path.string());
    }

private:
    int Fails(Op op) {
        if (!armed || op != plan.op) return 0;
        ++seen;
        return seen == plan.nth || (plan.always && seen > plan.nth) ? plan.error : 0;
    }
    int Mutate(std::optional<Op> op) {
        if (budget == 0) return EIO;
        if (int error = op ? Fails(*op) : 0) return error;
        if (budget > 0) --budget;
        ++mutations;
        return 0;
    }

    std::map<std::string, int> liveNames, durableNames;
    std::map<int, std::string> liveData, durableData;
    std::map<Handle, int> handles;
    int lastNode = 0, lastHandle = 0;
    bool armed = false;
    Fault plan{Op::Create};
    int seen = 0;
    int budget = -1;
    int mutations = 0;
};
