/*
 * Keeps a skin's attachments in a vector searched linearly by slot, so slots stay unique and
 * replacing a name keeps its place; merging goes through the same setter.
 */
#include "engine/skeleton/Skin.hpp"

namespace engine {

void Skin::SetAttachment(std::string_view slot, std::string_view name) {
    for (SkinAttachment& a : m_attachments) {
        if (a.slot == slot) {
            a.name = name;
            return;
        }
    }
    m_attachments.push_back({std::string(slot), std::string(name)});
}

// The pointer refers into the vector, so a later SetAttachment that adds a slot may invalidate it.
const std::string* Skin::GetAttachment(std::string_view slot) const {
    for (const SkinAttachment& a : m_attachments)
        if (a.slot == slot) return &a.name;
    return nullptr;
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this) return;
    for (const SkinAttachment& a : other.m_attachments) SetAttachment(a.slot, a.name);
}

Skin Skin::Combine(std::string name, std::span<const Skin* const> skins) {
    Skin combined(std::move(name));
    for (const Skin* s : skins)
        if (s) combined.AddSkin(*s);
    return combined;
}

}  // namespace engine
