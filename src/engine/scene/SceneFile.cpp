/*
 * Turns JSON scene documents into object trees and copies existing trees. Parse and FromJson check
 * the outer shape and the nesting, ExpandInstances replaces template placements by copies with
 * fresh ids, and BuildDetached then creates objects outside any scene. It must run in that order,
 * since the build reports an unexpanded instance as an error. Problems are gathered as messages
 * with a path, so one run shows several, and a build with errors yields no objects. CloneTree
 * works on live objects instead: it copies first and redirects references afterwards.
 */
#include "engine/scene/SceneFile.hpp"

#include <map>
#include <set>

#include "engine/log/Log.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

namespace {
using nlohmann::json;

// Deeper trees are refused rather than followed: building and expanding recurse per level.
constexpr int MAX_DEPTH = 200;
// Layer numbers index 32-bit masks.
constexpr int64_t MAX_LAYERS = 32;

// Whether a value nests no deeper than limit; looks no deeper than that itself.
bool NestsWithin(const json& j, int limit) {
    // Plain values cost no level, but an empty list or object does. With limit 1, [1] passes and
    // [[1]] fails, because the inner list arrives here with limit 0.
    if (!j.is_structured()) return true;
    if (limit == 0) return false;
    for (const json& v : j)
        if (!NestsWithin(v, limit - 1)) return false;
    return true;
}

// A value as a message shows it: short, whatever its type.
std::string Shown(const json& j) {
    std::string text = j.dump();
    // A longer text is cut to 37 characters plus three dots, 40 in total.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// Keys outside this set are reported, which catches misspellings. "comment" is accepted and not
// read.
const std::set<std::string> OBJECT_KEYS = {"id", "name", "tag", "layer", "active", "transform",
                                           "components", "children", "instance", "overrides", "comment"};

// State of one build. Objects enter byId as they are created, while component fields may name an
// id that comes later in the document, so such work can be put into fixups and run once the trees
// stand. The references must outlive the builder.
struct Builder {
    const SceneLoadContext& context;
    const std::string& file;
    std::vector<std::string>& errors;
    std::map<int64_t, Object*> byId;
    std::vector<std::function<void()>> fixups;

    void Fail(const std::string& where, const std::string& why) { errors.push_back(file + ": " + where + ": " + why); }

    void ReadTransform(const json& t, Object& o, const std::string& where) {
        if (!t.is_object()) return Fail(where, "transform must be an object");
        FieldReadContext ctx{&errors, file + ": " + where + ": transform", nullptr, nullptr};
        // Starts from the current local values, so a key left out keeps its default.
        Vector3 p = o.GetTransform().GetLocalPosition(), s = o.GetTransform().GetLocalScale();
        float r = 0;
        if (t.contains("position")) { ctx.where = file + ": " + where + ": transform.position"; FieldCodec<Vector3>::Read(t["position"], p, ctx); }
        if (t.contains("rotation")) { ctx.where = file + ": " + where + ": transform.rotation"; FieldCodec<float>::Read(t["rotation"], r, ctx); }
        if (t.contains("scale")) {
            ctx.where = file + ": " + where + ": transform.scale";
            FieldCodec<Vector3>::Read(t["scale"], s, ctx);
            // A scale of two numbers is flat: [2, 3] becomes (2, 3, 1), whatever the read left in
            // z.
            if (t["scale"].is_array() && t["scale"].size() == 2) s.z = 1;
        }
        o.GetTransform().SetLocalPosition(p);
        o.GetTransform().SetLocalRotation(r);
        o.GetTransform().SetLocalScale(s);
    }

    // An object's place for messages: its name under its parent's path, or, for an entry whose
    // name cannot be read, its position in the list ("objects[2]", "Door/children[0]").
    static std::string PathOf(const json& j, const std::string& parentPath, const std::string& slot) {
        if (j.is_object()) {
            auto it = j.find("name");
            // Uses the same default name that Build gives an object without one, so the message
            // matches the object.
            if (it == j.end()) return parentPath.empty() ? std::string("Object") : parentPath + "/Object";
            if (it->is_string()) return parentPath.empty() ? it->get<std::string>() : parentPath + "/" + it->get<std::string>();
        }
        return parentPath.empty() ? slot : parentPath + "/" + slot;
    }

    // Builds one object and its subtree. A bad setting is recorded and the work goes on, to find
    // further errors; null comes back only for a value that is no object or lies too deep. The
    // caller throws the result away if errors were added.
    std::unique_ptr<Object> Build(const json& j, const std::string& parentPath, const std::string& slot, int depth) {
        const std::string where = PathOf(j, parentPath, slot);
        if (!j.is_object()) {
            Fail(where, "an object must be a JSON object, not " + Shown(j));
            return nullptr;
        }
        // Roots have depth 0, so depth 200 is still built and 201 is refused.
        if (depth > MAX_DEPTH) {
            Fail(where, "objects nest deeper than " + std::to_string(MAX_DEPTH) + " levels");
            return nullptr;
        }
        std::string name = "Object";
        if (auto it = j.find("name"); it != j.end()) {
            if (it->is_string()) name = it->get<std::string>();
            else Fail(where, "\"name\" must be a string, not " + Shown(*it));
        }
        auto o = std::make_unique<Object>(name);
        // Reached when ExpandInstances has not run or could not replace this placement.
        if (j.contains("instance")) Fail(where, "instance of " + Shown(j["instance"]) + " was not resolved");
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!OBJECT_KEYS.count(it.key())) Fail(where, "unknown key " + it.key());
        if (j.contains("id")) {
            // emplace does not overwrite, so the first object keeps the id and the second is
            // reported.
            if (!j["id"].is_number_integer()) Fail(where, "id must be an integer");
            else if (!byId.emplace(j["id"].get<int64_t>(), o.get()).second) Fail(where, "id " + j["id"].dump() + " used twice");
        }
        if (j.contains("tag")) {
            if (j["tag"].is_string()) o->SetTag(j["tag"].get<std::string>());
            else Fail(where, "tag must be a string");
        }
        if (j.contains("layer")) {
            const json& l = j["layer"];
            if (l.is_number_integer()) {
                // The range is tested on the 64-bit value before it is narrowed to int: 31 passes,
                // 32 and -1 are reported.
                if (l.get<int64_t>() >= 0 && l.get<int64_t>() < MAX_LAYERS) o->SetLayer(l.get<int>());
                else Fail(where, "layer " + l.dump() + " is not one of 0 to " + std::to_string(MAX_LAYERS - 1));
            } else if (l.is_string()) {
                // A name is looked up in the context; the message lists the known layers if there
                // are any.
                if (auto n = context.Layer(l.get<std::string>())) o->SetLayer(*n);
                else if (context.KnownLayers().empty()) Fail(where, "unknown layer " + l.dump());
                else Fail(where, "unknown layer " + l.dump() + " (the layers: " + context.KnownLayers() + ")");
            } else Fail(where, "layer must be a whole number or a layer name");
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
                for (std::size_t i = 0; i < ch.size(); ++i)
                    if (auto child = Build(ch[i], where, "children[" + std::to_string(i) + "]", depth + 1))
                        o->AddDetachedChild(std::move(child));
        }
        return o;
    }

    // Creates a component from its registered type, sets its enabled flag and fields, and only
    // then attaches it, so the object receives it fully configured. An entry without a known type
    // adds an error and no component.
    void BuildComponent(const json& c, Object& o, const std::string& where) {
        if (!c.is_object()) return Fail(where, "a component must be a JSON object, not " + Shown(c));
        if (!c.contains("type") || !c["type"].is_string())
            return Fail(where, "a component needs a \"type\" name");
        std::string type = c["type"].get<std::string>();
        const ComponentRegistry::Entry* entry = context.Registry().Find(type);
        if (!entry) return Fail(where, "unknown component type " + type);
        auto comp = context.Registry().Create(type);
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
                // Finds objects created so far and gives null for others. It captures the builder,
                // which therefore has to stay in place until the fixups have run.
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

// Looks through the whole value, including component fields that happen to have an "id" key.
// Starting at 0 means that a document with no ids, or only negative ones, gives 0.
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

// Shifts every id and {"ref": id} in a template copy by offset; false when one would overflow.
bool ShiftIds(json& j, int64_t offset) {
    auto shift = [offset](json& v) {
        int64_t shifted = 0;
        // On overflow the value is left as it was and the caller learns of it through false.
        if (__builtin_add_overflow(v.get<int64_t>(), offset, &shifted)) return false;
        v = shifted;
        return true;
    };
    bool ok = true;
    if (j.is_object()) {
        // The shift stands left of && so that it runs even after an earlier failure.
        if (j.contains("id") && j["id"].is_number_integer()) ok = shift(j["id"]) && ok;
        // Only an object whose sole key is "ref" counts as a reference; with offset 8, {"ref": 3}
        // becomes {"ref": 11}. There is nothing below it to visit.
        if (j.size() == 1 && j.contains("ref") && j["ref"].is_number_integer()) return shift(j["ref"]) && ok;
        for (auto& [k, v] : j.items()) ok = ShiftIds(v, offset) && ok;
    } else if (j.is_array()) {
        for (auto& v : j) ok = ShiftIds(v, offset) && ok;
    }
    return ok;
}

// Points every {"ref": from} in a template copy at to instead.
void RenameRefs(json& j, int64_t from, int64_t to) {
    if (j.is_object()) {
        // Uses the same test for a reference as ShiftIds; the two must agree, or a shifted
        // reference would miss its renaming.
        if (j.size() == 1 && j.contains("ref") && j["ref"].is_number_integer()) {
            if (j["ref"].get<int64_t>() == from) j["ref"] = to;
            return;
        }
        for (auto& [k, v] : j.items()) RenameRefs(v, from, to);
    } else if (j.is_array()) {
        for (auto& v : j) RenameRefs(v, from, to);
    }
}

// Replaces placements in the JSON itself, before any object exists. nextId is the lowest id not
// yet given out and grows with each copy, so two copies of one template do not share ids. stack
// holds the names of the templates being expanded at the moment.
struct Expander {
    const TemplateLibrary& templates;
    std::vector<std::string>& errors;
    const std::string& file;
    int64_t nextId;
    std::vector<std::string> stack;
    std::size_t expandedChildren = 0;  // of the copy ExpandOne made last

    void Fail(const std::string& where, const std::string& why) { errors.push_back(file + ": " + where + ": " + why); }

    // Expands obj and every instance below it; where names obj for messages.
    bool Expand(json& obj, const std::string& where) {
        if (!obj.is_object()) return true;  // the build reports it, naming its place
        bool ok = true;
        std::size_t first = 0;
        if (obj.contains("instance")) {
            ok = ExpandOne(obj, where) && ok;
            // Must be read before the loop below, because nested expansions overwrite it.
            first = expandedChildren;
        }
        if (obj.contains("children") && obj["children"].is_array()) {
            json& children = obj["children"];
            // The template's children were expanded inside ExpandOne. With 2 from the template and
            // 1 from the placement, first is 2 and only children[2] is visited.
            for (std::size_t i = first; i < children.size(); ++i)
                ok = Expand(children[i], Builder::PathOf(children[i], where, "children[" + std::to_string(i) + "]")) && ok;
        }
        return ok;
    }

    // Puts a template copy in the place of obj: shift its ids, expand its own placements, then lay
    // the settings of this placement over it. The early returns leave obj as it was. Later errors
    // are recorded but the copy still goes in, so that the rest can be checked.
    bool ExpandOne(json& obj, const std::string& where) {
        expandedChildren = 0;
        if (!obj["instance"].is_string()) {
            Fail(where, "instance must name a template, not " + Shown(obj["instance"]));
            return false;
        }
        std::string name = obj["instance"].get<std::string>();
        // If A places B and B places A, the stack is A, B when A turns up again. The name is
        // popped after its expansion, so using one template twice side by side is fine.
        if (std::find(stack.begin(), stack.end(), name) != stack.end()) {
            Fail(where, "template \"" + name + "\" places itself");
            return false;
        }
        const json* tmpl = templates.Find(name);
        // The tests run from left to right; reading a key that a const JSON object does not have
        // is undefined, so contains must come first.
        if (!tmpl || !tmpl->contains("objects") || !(*tmpl)["objects"].is_array() || (*tmpl)["objects"].size() != 1) {
            Fail(where, "no template \"" + name + "\" with exactly one top object");
            return false;
        }
        if (!(*tmpl)["objects"][0].is_object()) {
            Fail(where, "template \"" + name + "\": its top object must be a JSON object");
            return false;
        }
        // A full copy, so the library's template stays unchanged for the next placement.
        json copy = (*tmpl)["objects"][0];
        const int64_t offset = nextId;
        // With nextId 8 and template ids 1 to 3, the copy gets 9 to 11 and nextId becomes 8 + 3 +
        // 1 = 12. An id of 0 would become 8, still unused.
        if (__builtin_add_overflow(nextId, MaxId(copy), &nextId) || __builtin_add_overflow(nextId, 1, &nextId) ||
            !ShiftIds(copy, offset)) {
            Fail(where, "the ids of template \"" + name + "\" run past the largest id");
            return false;
        }
        stack.push_back(name);
        // Runs after nextId has moved on, so nested copies take ids above this one's.
        bool ok = Expand(copy, where);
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
        if (obj.contains("transform")) {
            if (!obj["transform"].is_object()) {
                Fail(where, "transform must be an object");
                ok = false;
            } else if (copy.contains("transform") && !copy["transform"].is_object()) {
                Fail(where, "template \"" + name + "\": transform must be an object");
                ok = false;
            } else {
                // Merged key by key: a placement that gives only a position keeps the template's
                // rotation and scale.
                for (auto& [k, v] : obj["transform"].items()) copy["transform"][k] = v;
            }
        }
        if (obj.contains("overrides")) ok = Override(obj["overrides"], copy, name, where) && ok;
        // The template's children are expanded already; the caller goes on with the placement's own.
        expandedChildren = copy.contains("children") && copy["children"].is_array() ? copy["children"].size() : 0;
        if (obj.contains("children")) {
            if (!obj["children"].is_array()) {
                Fail(where, "children must be a list");
                ok = false;
            } else if (copy.contains("children") && !copy["children"].is_array()) {
                Fail(where, "template \"" + name + "\": children must be a list");
                ok = false;
            } else {
                for (auto& c : obj["children"]) copy["children"].push_back(c);
            }
        }
        // Replaces the whole placement, which also removes its "instance" key.
        obj = std::move(copy);
        return ok;
    }

    // Sets the placement's fields on the template copy's components, by component type.
    bool Override(const json& overrides, json& copy, const std::string& name, const std::string& where) {
        if (!overrides.is_object()) {
            Fail(where, "overrides must map component types to fields");
            return false;
        }
        json* components = copy.contains("components") && copy["components"].is_array() ? &copy["components"] : nullptr;
        bool ok = true;
        for (auto& [type, fields] : overrides.items()) {
            if (!fields.is_object()) {
                Fail(where, "overrides." + type + " must be an object of fields");
                ok = false;
                continue;
            }
            json* target = nullptr;
            if (components)
                for (json& c : *components)
                    if (c.is_object() && c.contains("type") && c["type"].is_string() && c["type"] == type) {
                        target = &c;
                        break;
                    }
            if (!target) {
                Fail(where, "template \"" + name + "\" has no component " + type + " to override");
                ok = false;
                continue;
            }
            if (target->contains("fields") && !(*target)["fields"].is_object()) {
                Fail(where, "template \"" + name + "\": " + type + " fields must be an object");
                ok = false;
                continue;
            }
            // Fields that are not named keep the template's values.
            for (auto& [k, v] : fields.items()) (*target)["fields"][k] = v;
        }
        return ok;
    }
};
}  // namespace

std::optional<SceneFile> SceneFile::Parse(std::string_view text, std::string fileName, std::vector<std::string>& errors) {
    // The last argument turns exceptions off, so bad text gives a discarded value to test.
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
    // Every later walk over the document recurses; a tree this deep is no scene anyway.
    if (!NestsWithin(document, 2 * MAX_DEPTH + 16)) {
        errors.push_back(fileName + ": nests deeper than a scene file can");
        return std::nullopt;
    }
    SceneFile f;
    f.m_fileName = std::move(fileName);
    f.m_document = std::move(document);
    return f;
}

// Changes the stored document, so it is called before building. New ids start above the largest
// one in use: with a highest id of 7, firstFree is 8.
bool SceneFile::ExpandInstances(const SceneLoadContext& context, std::vector<std::string>& errors) {
    int64_t firstFree = 0;
    if (__builtin_add_overflow(MaxId(m_document), 1, &firstFree)) {
        errors.push_back(m_fileName + ": ids must leave room below the largest id for template copies");
        return false;
    }
    Expander ex{context.Templates(), errors, m_fileName, firstFree, {}};
    bool ok = true;
    json& objects = m_document["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i)
        ok = ex.Expand(objects[i], Builder::PathOf(objects[i], "", "objects[" + std::to_string(i) + "]")) && ok;
    return ok;
}

std::vector<std::unique_ptr<Object>> SceneFile::BuildDetached(const SceneLoadContext& context,
                                                              std::vector<std::string>& errors) const {
    // The caller's list may already hold messages; only those added here count against this build.
    size_t before = errors.size();
    Builder b{context, m_fileName, errors, {}, {}};
    std::vector<std::unique_ptr<Object>> roots;
    const json& objects = m_document["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (auto root = b.Build(objects[i], "", "objects[" + std::to_string(i) + "]", 0)) roots.push_back(std::move(root));
    // Waits until the last root is built, so references can cross between roots in both
    // directions. It must also come before the clear, as fixups may write into the objects.
    for (auto& fix : b.fixups) fix();
    // All or nothing: one error drops all the roots.
    if (errors.size() != before) roots.clear();
    return roots;
}

// Builds outside the scene first, so a document with errors leaves the scene untouched. The roots
// are then adopted in document order, and under a live scene or an active parent an active one
// wakes before the next is adopted. built, if given, receives the new roots.
bool SceneFile::BuildInto(Scene& scene, Object* parent, const SceneLoadContext& context,
                          std::vector<Object*>* built) const {
    std::vector<std::string> errors;
    auto roots = BuildDetached(context, errors);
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
// Copies one object and its subtree, noting which copy stands for which original in the two maps.
// toRemap collects the copied components, whose references can only be settled once the whole tree
// exists.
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
        // What is about to be destroyed is left out of the copy, here and for children below.
        if (c->IsPendingDestroy()) continue;
        const ComponentRegistry::Entry* entry = registry.FindFor(*c);
        // The component is skipped with a message and the rest of the tree is still copied, unlike
        // the file build, which drops everything on an error.
        if (!entry) {
            std::string msg = "cannot copy a component of object " + src.GetName() + ": its type is not registered";
            if (errors) errors->push_back(msg);
            Log::Error("%s", msg.c_str());
            continue;
        }
        auto copy = registry.Create(entry->name);
        entry->copy(*c, *copy);
        copy->SetEnabled(c->IsEnabled());
        // Both notes need the raw pointer, so they come before the move into AddComponent.
        comps[c.get()] = copy.get();
        toRemap.emplace_back(entry, copy.get());
        o->AddComponent(std::move(copy));
    }
    for (auto& ch : src.Children())
        if (!ch->IsPendingDestroy()) o->AddDetachedChild(CopyNode(*ch, registry, objects, comps, toRemap, errors));
    return o;
}
}  // namespace

// The result belongs to no scene and stays asleep until it is adopted, as Runtime::Instantiate
// does.
std::unique_ptr<Object> CloneTree(const Object& source, const ComponentRegistry& registry,
                                  std::vector<std::string>* errors) {
    std::map<const Object*, Object*> objects;
    std::map<const Component*, Component*> comps;
    std::vector<std::pair<const ComponentRegistry::Entry*, Component*>> toRemap;
    auto root = CopyNode(source, registry, objects, comps, toRemap, errors);
    FieldRemapContext ctx;
    ctx.mapObject = [&](const Object* o) -> Object* {
        auto it = objects.find(o);
        // Null tells the remap that the target lies outside the copied tree.
        return it == objects.end() ? nullptr : it->second;
    };
    ctx.mapComponent = [&](const Component* c) -> Component* {
        auto it = comps.find(c);
        return it == comps.end() ? nullptr : it->second;
    };
    // Runs after the full copy, because a component may refer to an object or component that is
    // copied later than itself.
    for (auto& [entry, comp] : toRemap) entry->remap(*comp, ctx);
    return root;
}

}  // namespace engine
