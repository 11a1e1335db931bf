#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One attachment of a skin: what a slot of the skeleton shows ("body" shows "red-frog").
struct SkinAttachment {
    std::string slot;
    std::string name;
    bool operator==(const SkinAttachment&) const = default;
};

// A named set of attachments, at most one per slot, in the order they were first set.
class Skin {
public:
    Skin() = default;
    explicit Skin(std::string name) : m_name(std::move(name)) {}

    const std::string& GetName() const { return m_name; }
    // Sets what slot shows; a slot already set is replaced in place.
    void SetAttachment(std::string_view slot, std::string_view name);
    // The attachment name of slot, or nullptr when the skin leaves the slot empty.
    const std::string* GetAttachment(std::string_view slot) const;
    const std::vector<SkinAttachment>& GetAttachments() const { return m_attachments; }
    // Copies every attachment of other into this skin; other's win where both set a slot.
    void AddSkin(const Skin& other);
    // A new skin named name holding the attachments of skins, later ones winning per slot.
    static Skin Combine(std::string name, std::span<const Skin* const> skins);

    bool operator==(const Skin&) const = default;

private:
    std::string m_name;
    std::vector<SkinAttachment> m_attachments;
};

}  // namespace engine
