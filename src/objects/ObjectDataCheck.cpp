/*
 * Walks a level's JSON tree and gathers every problem it finds as a line of text, rather than
 * stopping at the first. CheckObjectData hands each root to Checker::Object, which recurses
 * through the children and passes their components to Component, where the type name selects the
 * rules. Nodes of an unexpected shape are passed over without a message, so the walk judges field
 * values and not the structure of the file.
 */
#include "objects/ObjectDataCheck.hpp"

#include "objects/ObjectIngameChest.hpp"

namespace velspan {
namespace {

using nlohmann::json;

// Holds references to the caller's file name and error list, so it must not outlive the
// CheckObjectData call that creates it.
struct Checker {
    const std::string& file;
    std::vector<std::string>& errors;

    // A message reads, for example, "a.json: Room/Gate: ObjectDoor.m_key: empty trigger key".
    void Fail(const std::string& where, const std::string& component, const std::string& field, const std::string& why) {
        errors.push_back(file + ": " + where + ": " + component + "." + field + ": " + why);
    }

    // Returns a pointer into the document itself, or null when the field is absent, which lets
    // callers tell unset from wrong.
    static const json* Field(const json& fields, const char* name) {
        auto it = fields.find(name);
        return it == fields.end() ? nullptr : &*it;
    }
    static bool IsRef(const json* value) { return value && value->is_object() && value->contains("ref"); }

    void Key(const json& fields, const std::string& where, const std::string& type, const char* name = "m_key") {
        const json* key = Field(fields, name);
        // An absent key is an error here, while Positive lets an absent value pass. A key that is
        // present but not a string gets no message.
        if (!key) return Fail(where, type, name, "unset: the trigger key must name its link");
        if (key->is_string() && key->get<std::string>().empty()) Fail(where, type, name, "empty trigger key");
    }
    void Positive(const json& fields, const std::string& where, const std::string& type, const char* name) {
        const json* value = Field(fields, name);
        // The test is strict: 0 and -1 are reported, 0.01 passes.
        if (value && value->is_number() && !(value->get<double>() > 0))
            Fail(where, type, name, "must be more than 0 (is " + value->dump() + ")");
    }
    void Required(const json& fields, const std::string& where, const std::string& type, const char* name,
                  const char* what) {
        // Null, a string or an object without "ref" counts as missing too; what the reference
        // points at is not looked up.
        if (!IsRef(Field(fields, name))) Fail(where, type, name, std::string("missing: ") + what);
    }

    void Component(const json& c, const std::string& where) {
        // The order matters: operator[] on a const json must not be given a key that is absent, so
        // contains is asked first.
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return;
        const std::string type = c["type"].get<std::string>();
        // A component without a "fields" object is checked against this empty one, so its unset
        // keys and references are still reported.
        static const json none = json::object();
        const json& fields = c.contains("fields") && c["fields"].is_object() ? c["fields"] : none;
        if (type == "ObjectSwitch") {
            const json* keys = Field(fields, "m_keys");
            if (!keys || !keys->is_array() || keys->empty()) Fail(where, type, "m_keys", "no trigger key: the lever sends nothing");
            else
                for (const json& k : *keys)
                    if (k.is_string() && k.get<std::string>().empty()) Fail(where, type, "m_keys", "empty trigger key");
            Required(fields, where, type, "m_switchJoin", "the lever's arm");
            Required(fields, where, type, "m_switchIcon", "the lever's icon");
        } else if (type == "ObjectSwitchPress" || type == "ObjectElevatorPath" || type == "ObjectDoorRotate" ||
                   type == "ObjectDoor" || type == "ObjectElevator") {
            Key(fields, where, type);
        }
        if (type == "ObjectDoor") Required(fields, where, type, "m_collider", "the door's blocking collider");
        if (type == "ObjectDoorRotate") Positive(fields, where, type, "m_speed");
        if (type == "ObjectElevatorPath") Positive(fields, where, type, "m_moveTime");
        if (type == "ObjectElevator") {
            Positive(fields, where, type, "m_time");
            const json* height = Field(fields, "m_height");
            // A height of exactly 1.1 is reported and 1.2 passes; an absent height is left alone.
            if (height && height->is_number() && !(height->get<double>() > 1.1))
                Fail(where, type, "m_height", "must be more than 1.1, the floor's own room (is " + height->dump() + ")");
            Required(fields, where, type, "m_floor", "the moving floor");
        }
        if (type == "ObjectIngameChest") {
            // The integer test below runs before get<int>, which would throw on a string. It also
            // means that 2.0, stored as a floating-point number, is reported although 2 is
            // accepted.
            const json* chest = Field(fields, "m_chestType");
            if (!chest) Fail(where, type, "m_chestType", "unset: 2 bronzen, 3 sliver, 5 gold or -1 special");
            else if (!chest->is_number_integer() || !ObjectIngameChest::IsKnownType(chest->get<int>()))
                Fail(where, type, "m_chestType", "is " + chest->dump() + ", none of 2, 3, 5, -1");
        }
    }

    void Object(const json& o, const std::string& parent) {
        if (!o.is_object()) return;
        const std::string name = o.value("name", std::string("Object"));
        // A child "Floor" under a root "Lift" becomes "Lift/Floor". Siblings with the same name
        // share a path, so a message may fit more than one object.
        const std::string where = parent.empty() ? name : parent + "/" + name;
        if (o.contains("components") && o["components"].is_array())
            for (const json& c : o["components"]) Component(c, where);
        if (o.contains("children") && o["children"].is_array())
            for (const json& child : o["children"]) Object(child, where);
    }
};

}  // namespace

// A document without an "objects" array yields an empty list, the same result as a level with no
// problems.
std::vector<std::string> CheckObjectData(const json& document, const std::string& file) {
    std::vector<std::string> errors;
    Checker checker{file, errors};
    if (document.is_object() && document.contains("objects") && document["objects"].is_array())
        for (const json& o : document["objects"]) checker.Object(o, "");
    return errors;
}

}  // namespace velspan
