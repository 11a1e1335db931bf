#include "engine/scene/SceneFile.hpp"

#include <map>
#include <set>

#include "engine/log/Log.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

namespace {
using nlohmann::json;

SceneFile::LayerResolver& LayerNames() {
    static SceneFile::LayerResolver resolver;
    return resolver;
}

const std::set<std::string> OBJECT_KEYS = {"id", "name", "tag", "layer", "active", "transform",
                                           "components", "children", "instance", "overrides", "comment"};

struct Builder {
    const ComponentRegistry& registry;
    const std::string& file;
    std::vector<std::string>& errors;
    std::map<int64_t, Object*> byId;
    std::vector<std::function<void()>> fixups;

    void Fail(const std::string& where, const std::string& why) { errors.push_back(file + ": " + where + ": " + why); }

    void ReadTransform(const json& t, Object& o, const std::string& where) {
        if (!t.is_object()) return Fail(where, "transform must be an object");
        FieldReadContext ctx{&errors, file + ": " + where + ": transform", nullptr, nullptr};
        Vector3 p = o.GetTransform().GetLocalPosition(), s = o.GetTransform().GetLocalScale();
        float r = 0;
        if (t.contains("position")) { ctx.where = file + ": " + where + ": transform.position"; FieldCodec<Vector3>::Read(t["position"], p, ctx); }
        if (t.contains("rotation")) { ctx.where = file + ": " + where + ": transform.rotation"; FieldCodec<float>::Read(t["rotation"], r, ctx); }
        if (t.contains("scale")) {
            ctx.where = file + ": " + where + ": transform.scale";
            FieldCodec<Vector3>::Read(t["scale"], s, ctx);
            if (t["scale"].is_array() && t["scale"].size() == 2) s.z = 1;
        }
        o.GetTransform().SetLocalPosition(p);
        o.GetTransform().SetLocalRotation(r);
        o.GetTransform().SetLocalScale(s);
    }

    std::unique_ptr<Object> Build(const json& j, const std::string& parentPath) {
        std::string name = j.value("name", std::string("Object"));
        if (j.contains("name") && !j["name"].is_string()) Fail(parentPath, "object name must be a string");
        std::string where = parentPath.empty() ? name : parentPath + "/" + name;
        auto o = std::make_unique<Object>(name);
        if (!j.is_object()) { Fail(where, "an object must be a JSON object"); return o; }
        if (j.contains("instance")) Fail(where, "instance of \"" + j["instance"].dump() + "\" was not resolved");
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!OBJECT_KEYS.count(it.key())) Fail(where, "unknown key " + it.key());
        if (j.contains("id")) {
            if (!j["id"].is_number_integer()) Fail(where, "id must be an integer");
            else if (!byId.emplace(j["id"].get<int64_t>(), o.get()).second) Fail(where, "id " + j["id"].dump() + " used twice");
        }
        if (j.contains("tag")) {
            if (j["tag"].is_string()) o->SetTag(j["tag"].get<std::string>());
            else Fail(where, "tag must be a string");
        }
        if (j.contains("layer")) {
            const json& l = j["layer"];
            if (l.is_number_integer()) o->SetLayer(l.get<int>());
            else if (l.is_string() && LayerNames()) {
                if (auto n = LayerNames()(l.get<std::string>())) o->SetLayer(*n);
                else Fail(where, "unknown layer " + l.dump());
            } else Fail(where, "layer must be a number or a layer name");
        }
        if (j.contains("active")) {
            if (j["active"].is_boolean()) o->SetActive(j["active"].get<bool>());
            else Fail(where, "active must be true or false");
        }
        if (j.contains("transform")) ReadTransform(j["transform"], *o, where);
        if (j.contains("components")) {
            const json& comps = j["components"];
            if (!comps.is_array()) Fail(where, "components must be a list");
            else
                for (const json& c : comps) BuildComponent(c, *o, where);
        }
        if (j.contains("children")) {
            const json& ch = j["children"];
            if (!ch.is_array()) Fail(where, "children must be a list");
            else
                for (const json& c : ch) o->AddDetachedChild(Build(c, where));
        }
        return o;
    }

    void BuildComponent(const json& c, Object& o, const std::string& where) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return Fail(where, "a component needs a \"type\" name");
        std::string type = c["type"].get<std::string>();
        const ComponentRegistry::Entry* entry = registry.Find(type);
        if (!entry) return Fail(where, "unknown component type " + type);
        auto comp = registry.Create(type);
        if (c.contains("enabled")) {
            if (c["enabled"].is_boolean()) comp->SetEnabled(c["enabled"].get<bool>());
            else Fail(where + ": " + type, "enabled must be true or false");
        }
        if (c.contains("fields")) {
            if (!c["fields"].is_object()) Fail(where + ": " + type, "fields must be an object");
            else {
                FieldReadContext ctx;
                ctx.errors = &errors;
                ctx.where = file + ": " + where + ": " + type;
                ctx.resolveObject = [this](int64_t id) -> Object* {
                    auto it = byId.find(id);
                    return it == byId.end() ? nullptr : it->second;
                };
                ctx.fixups = &fixups;
                entry->read(*comp, c["fields"], ctx);
            }
        }
        o.AddComponent(std::move(comp));
    }
};

int64_t MaxId(const json& j) {
    int64_t m = 0;
    if (j.is_object()) {
        if (j.contains("id") && j["id"].is_number_integer()) m = std::max(m, j["id"].get<int64_t>());
        for (auto& [k, v] : j.items()) m = std::max(m, MaxId(v));
    } else if (j.is_array()) {
        for (auto& v : j) m = std::max(m, MaxId(v));
    }
    return m;
}

// Shifts every id and {"ref": id} in a template copy by offset.
void ShiftIds(json& j, int64_t offset) {
    if (j.is_object()) {
        if (j.contains("id") && j["id"].is_number_integer()) j["id"] = j["id"].get<int64_t>() + offset;
        if (j.size() == 1 && j.contains("ref") && j["ref"].is_number_integer()) {
            j["ref"] = j["ref"].get<int64_t>() + offset;
            return;
        }
        for (auto& [k, v] : j.items()) ShiftIds(v, offset);
    } else if (j.is_array()) {
        for (auto& v : j) ShiftIds(v, offset);
    }
}

// Points every {"ref": from} in a template copy at to instead.
void RenameRefs(json& j, int64_t from, int64_t to) {
    if (j.is_object()) {
        if (j.size() == 1 && j.contains("ref") && j["ref"].is_number_integer()) {
            if (j["ref"].get<int64_t>() == from) j["ref"] = to;
            return;
        }
        for (auto& [k, v] : j.items()) RenameRefs(v, from, to);
    } else if (j.is_array()) {
        for (auto& v : j) RenameRefs(v, from, to);
    }
}

struct Expander {
    const SceneFile::TemplateResolver& resolve;
    std::vector<std::string>& errors;
    const std::string& file;
    int64_t nextId;
    std::vector<std::string> stack;

    bool Expand(json& obj) {
        bool ok = true;
        if (obj.is_object() && obj.contains("instance")) ok = ExpandOne(obj) && ok;
        if (obj.is_object() && obj.contains("children") && obj["children"].is_array())
            for (auto& c : obj["children"]) ok = Expand(c) && ok;
        return ok;
    }

    bool ExpandOne(json& obj) {
        if (!obj["instance"].is_string()) {
            errors.push_back(file + ": instance must name a template");
            return false;
        }
        std::string name = obj["instance"].get<std::string>();
        if (std::find(stack.begin(), stack.end(), name) != stack.end()) {
            errors.push_back(file + ": template \"" + name + "\" places itself");
            return false;
        }
        const json* tmpl = resolve ? resolve(name) : nullptr;
        if (!tmpl || !tmpl->contains("objects") || !(*tmpl)["objects"].is_array() || (*tmpl)["objects"].size() != 1) {
            errors.push_back(file + ": no template \"" + name + "\" with exactly one top object");
            return false;
        }
        json copy = (*tmpl)["objects"][0];
        int64_t offset = nextId;
        nextId += MaxId(copy) + 1;
        ShiftIds(copy, offset);
        stack.push_back(name);
        bool ok = Expand(copy);
        stack.pop_back();
        // The placement's own settings win over the template's.
        for (const char* key : {"name", "tag", "layer", "active"})
            if (obj.contains(key)) copy[key] = obj[key];
        // The copy's root keeps an id either way, so the template's references to its own root
        // (a component naming a collider on the same object) still resolve.
        if (obj.contains("id") && obj["id"].is_number_integer()) {
            if (copy.contains("id") && copy["id"].is_number_integer())
                RenameRefs(copy, copy["id"].get<int64_t>(), obj["id"].get<int64_t>());
            copy["id"] = obj["id"];
        }
        if (obj.contains("transform") && obj["transform"].is_object())
            for (auto& [k, v] : obj["transform"].items()) copy["transform"][k] = v;
        if (obj.contains("overrides")) {
            if (!obj["overrides"].is_object()) {
                errors.push_back(file + ": overrides must map component types to fields");
                ok = false;
            } else {
                for (auto& [type, fields] : obj["overrides"].items()) {
                    bool found = false;
                    if (copy.contains("components"))
                        for (auto& c : copy["components"])
                            if (c.value("type", "") == type) {
                                for (auto& [k, v] : fields.items()) c["fields"][k] = v;
                                found = true;
                                break;
                            }
                    if (!found) {
                        errors.push_back(file + ": template \"" + name + "\" has no component " + type + " to override");
                        ok = false;
                    }
                }
            }
        }
        if (obj.contains("children") && obj["children"].is_array())
            for (auto& c : obj["children"]) copy["children"].push_back(c);
        obj = std::move(copy);
        return ok;
    }
};
}  // namespace

void SceneFile::SetLayerResolver(LayerResolver resolver) { LayerNames() = std::move(resolver); }

std::optional<SceneFile> SceneFile::Parse(std::string_view text, std::string fileName, std::vector<std::string>& errors) {
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        errors.push_back(fileName + ": not valid JSON");
        return std::nullopt;
    }
    return FromJson(std::move(doc), std::move(fileName), errors);
}

std::optional<SceneFile> SceneFile::FromJson(json document, std::string fileName, std::vector<std::string>& errors) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        errors.push_back(fileName + ": needs an \"objects\" list");
        return std::nullopt;
    }
    SceneFile f;
    f.m_fileName = std::move(fileName);
    f.m_document = std::move(document);
    return f;
}

bool SceneFile::ExpandInstances(const TemplateResolver& resolve, std::vector<std::string>& errors) {
    Expander ex{resolve, errors, m_fileName, MaxId(m_document) + 1, {}};
    bool ok = true;
    for (auto& o : m_document["objects"]) ok = ex.Expand(o) && ok;
    return ok;
}

std::vector<std::unique_ptr<Object>> SceneFile::BuildDetached(const ComponentRegistry& registry,
                                                              std::vector<std::string>& errors) const {
    size_t before = errors.size();
    Builder b{registry, m_fileName, errors, {}, {}};
    std::vector<std::unique_ptr<Object>> roots;
    for (const json& o : m_document["objects"]) roots.push_back(b.Build(o, ""));
    for (auto& fix : b.fixups) fix();
    if (errors.size() != before) roots.clear();
    return roots;
}

bool SceneFile::BuildInto(Scene& scene, Object* parent, const ComponentRegistry& registry,
                          std::vector<Object*>* built) const {
    std::vector<std::string> errors;
    auto roots = BuildDetached(registry, errors);
    if (!errors.empty()) {
        for (auto& e : errors) Log::Error("%s", e.c_str());
        return false;
    }
    for (auto& r : roots) {
        Object* o = scene.Adopt(std::move(r), parent);
        if (built) built->push_back(o);
    }
    return true;
}

namespace {
std::unique_ptr<Object> CopyNode(const Object& src, const ComponentRegistry& registry,
                                 std::map<const Object*, Object*>& objects,
                                 std::map<const Component*, Component*>& comps,
                                 std::vector<std::pair<const ComponentRegistry::Entry*, Component*>>& toRemap,
                                 std::vector<std::string>* errors) {
    auto o = std::make_unique<Object>(src.GetName());
    objects[&src] = o.get();
    o->SetTag(src.GetTag());
    o->SetLayer(src.GetLayer());
    o->SetActive(src.IsActiveSelf());
    o->GetTransform().SetLocalPosition(src.GetTransform().GetLocalPosition());
    o->GetTransform().SetLocalRotation(src.GetTransform().GetLocalRotation());
    o->GetTransform().SetLocalScale(src.GetTransform().GetLocalScale());
    for (auto& c : src.Components()) {
        if (c->IsPendingDestroy()) continue;
        const ComponentRegistry::Entry* entry = registry.FindFor(*c);
        if (!entry) {
            std::string msg = "cannot copy a component of object " + src.GetName() + ": its type is not registered";
            if (errors) errors->push_back(msg);
            Log::Error("%s", msg.c_str());
            continue;
        }
        auto copy = registry.Create(entry->name);
        entry->copy(*c, *copy);
        copy->SetEnabled(c->IsEnabled());
        comps[c.get()] = copy.get();
        toRemap.emplace_back(entry, copy.get());
        o->AddComponent(std::move(copy));
    }
    for (auto& ch : src.Children())
        if (!ch->IsPendingDestroy()) o->AddDetachedChild(CopyNode(*ch, registry, objects, comps, toRemap, errors));
    return o;
}
}  // namespace

std::unique_ptr<Object> CloneTree(const Object& source, const ComponentRegistry& registry,
                                  std::vector<std::string>* errors) {
    std::map<const Object*, Object*> objects;
    std::map<const Component*, Component*> comps;
    std::vector<std::pair<const ComponentRegistry::Entry*, Component*>> toRemap;
    auto root = CopyNode(source, registry, objects, comps, toRemap, errors);
    FieldRemapContext ctx;
    ctx.mapObject = [&](const Object* o) -> Object* {
        auto it = objects.find(o);
        return it == objects.end() ? nullptr : it->second;
    };
    ctx.mapComponent = [&](const Component* c) -> Component* {
        auto it = comps.find(c);
        return it == comps.end() ? nullptr : it->second;
    };
    for (auto& [entry, comp] : toRemap) entry->remap(*comp, ctx);
    return root;
}

}  // namespace engine
