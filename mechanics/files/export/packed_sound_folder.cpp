#include "mechanics/files/export/packed_sound_folder.h"

#include <QRegularExpression>
#include <QResource>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>

namespace mechanics {

namespace {

// Qt's binary resource data: "qres", version, then the offsets of the node tree, the file contents
// and the names. Numbers are big-endian. A node is 14 bytes: name offset, flags, and either the child
// count and the index of the first child (a folder) or territory, language and contents offset (a
// file). The children of a folder are consecutive nodes sorted by the hash of their names.
constexpr std::uint16_t folder_flag = 0x02;
constexpr std::uint16_t language_c = 1; // matches every locale
constexpr std::uint32_t header_bytes = 20;

void put_u16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value & 0xFF);
}

void put_u32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

/// The hash by which Qt looks names up in a resource folder.
std::uint32_t name_hash(const QString& name) {
    std::uint32_t h = 0;
    for (const QChar c : name) {
        h = (h << 4) + c.unicode();
        h ^= (h & 0xF0000000u) >> 23;
        h &= 0x0FFFFFFFu;
    }
    return h;
}

struct Node {
    QString name;
    const std::string* contents = nullptr; // null for a folder
    std::vector<std::unique_ptr<Node>> children{};

    Node* child(const QString& step, bool folder) {
        for (const auto& c : children)
            if (c->name == step) return (c->contents == nullptr) == folder ? c.get() : nullptr;
        children.push_back(std::make_unique<Node>(Node{step}));
        return children.back().get();
    }
};

/// The steps of a sound name, or nothing when it could leave its folder.
std::optional<QStringList> steps_of(const std::string& name) {
    const QString text = QString::fromStdString(name);
    if (text.startsWith('/') || text.startsWith('\\') || text.contains(':')) return std::nullopt;
    QStringList steps;
    for (const QString& step : text.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("..")) return std::nullopt;
        if (step != QLatin1String(".")) steps << step;
    }
    if (steps.isEmpty()) return std::nullopt;
    return steps;
}

void add_sound(Node& root, const SoundFile& sound) {
    const std::optional<QStringList> steps = steps_of(sound.name);
    if (!steps || sound.bytes.empty()) return;
    Node* folder = &root;
    for (qsizetype i = 0; i + 1 < steps->size() && folder; ++i) folder = folder->child((*steps)[i], true);
    if (!folder) return; // a file already holds a step's name
    Node* file = folder->child(steps->back(), false);
    if (file && !file->contents && file->children.empty()) file->contents = &sound.bytes;
}

} // namespace

std::string resource_tree(const std::vector<SoundFile>& sounds) {
    Node root;
    for (const SoundFile& sound : sounds) add_sound(root, sound);

    // Nodes in level order, so that the children of every folder are consecutive.
    std::vector<const Node*> order{&root};
    std::vector<std::vector<const Node*>> children_of;
    std::vector<std::uint32_t> first_child;
    for (std::size_t k = 0; k < order.size(); ++k) {
        std::vector<const Node*> children;
        for (const auto& c : order[k]->children) children.push_back(c.get());
        std::stable_sort(children.begin(), children.end(),
                         [](const Node* a, const Node* b) { return name_hash(a->name) < name_hash(b->name); });
        first_child.push_back(static_cast<std::uint32_t>(order.size()));
        order.insert(order.end(), children.begin(), children.end());
        children_of.push_back(std::move(children));
    }

    std::string tree, names, contents;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Node& node = *order[k];
        put_u32(tree, static_cast<std::uint32_t>(names.size()));
        put_u16(names, static_cast<std::uint16_t>(node.name.size()));
        put_u32(names, name_hash(node.name));
        for (const QChar c : node.name) put_u16(names, c.unicode());
        if (node.contents) {
            put_u16(tree, 0);
            put_u16(tree, 0);
            put_u16(tree, language_c);
            put_u32(tree, static_cast<std::uint32_t>(contents.size()));
            put_u32(contents, static_cast<std::uint32_t>(node.contents->size()));
            contents += *node.contents;
        } else {
            put_u16(tree, folder_flag);
            put_u32(tree, static_cast<std::uint32_t>(children_of[k].size()));
            put_u32(tree, first_child[k]);
        }
    }
    std::string out = "qres";
    put_u32(out, 1);
    put_u32(out, header_bytes);
    put_u32(out, header_bytes + static_cast<std::uint32_t>(tree.size() + names.size()));
    put_u32(out, header_bytes + static_cast<std::uint32_t>(tree.size()));
    return out + tree + names + contents;
}

PackedSoundFolder::PackedSoundFolder(const std::vector<SoundFile>& sounds, QString root)
    : tree_(resource_tree(sounds)), root_(std::move(root)) {
    registered_ = QResource::registerResource(reinterpret_cast<const uchar*>(tree_.data()), root_);
}

PackedSoundFolder::~PackedSoundFolder() {
    if (registered_) QResource::unregisterResource(reinterpret_cast<const uchar*>(tree_.data()), root_);
}

} // namespace mechanics
