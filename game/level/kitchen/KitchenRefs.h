#pragma once
// How kitchen templates name the objects a station, slot or clock field refers to: a path below
// the behaviour's object, "." for the object itself, and leading "../" steps to climb to its
// parents (so a tray can name the machine beside it). Also the small value readers the kitchen
// behaviours share when they configure from a template.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

struct KitchenRefs {
    // The named object, or null (with one log line naming the template) when it is not there.
    static engine::GameObject* Find(engine::Behaviour* from, std::string_view path);
    template <class T>
    static engine::Handle<T> Get(engine::Behaviour* from, std::string_view path) {
        if (path.empty()) return {};
        engine::GameObject* go = Find(from, path);
        if (!go) return {};
        T* c = go->GetComponent<T>();
        if (!c) from->ReportBindingFailure("Template '" + from->TemplateOrigin() + "': object '" + std::string(path) +
                                           "' has no component of the type that '" + from->typeName() + "' needs");
        return engine::Handle<T>(c);
    }
    template <class T>
    static std::vector<engine::Handle<T>> GetAll(engine::Behaviour* from, const std::vector<std::string>& paths) {
        std::vector<engine::Handle<T>> out;
        out.reserve(paths.size());
        for (const std::string& p : paths) out.push_back(Get<T>(from, p));
        return out;
    }

    // Every key of `props` must be "type" or one of `known`.
    static bool CheckKeys(const engine::Json& props, const std::vector<std::string_view>& known, std::string& error);
    // Readers: absent keys leave `out` alone; a value of the wrong kind fails with a reason.
    static bool ReadPath(const engine::Json& props, const char* key, std::string& out, std::string& error);
    static bool ReadPaths(const engine::Json& props, const char* key, std::vector<std::string>& out, std::string& error);
    static bool ReadInt(const engine::Json& props, const char* key, int& out, std::string& error);
    static bool ReadInts(const engine::Json& props, const char* key, std::vector<int>& out, std::string& error);
    static bool ReadFloat(const engine::Json& props, const char* key, float& out, std::string& error);
    static bool ReadBool(const engine::Json& props, const char* key, bool& out, std::string& error);
    static bool ReadText(const engine::Json& props, const char* key, std::string& out, std::string& error);
};
