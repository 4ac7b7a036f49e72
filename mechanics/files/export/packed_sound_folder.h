#pragma once
// The sounds packed into a player, laid out as a folder of files that lives in memory: a resource
// tree registered with Qt under ":/" + a root of its own. The player gives this folder to its
// programs as the experiment's folder, so the interpreter finds a packed sound by the name the
// program writes, as the lab finds it beside the experiment, and the sound device plays it from there.
// No file is written.

#include "mechanics/files/export/sound_files.h"

#include <QString>
#include <string>
#include <vector>

namespace mechanics {

class PackedSoundFolder {
public:
    /// The sounds with contents under the resource folder ":" + `root`; names that could leave a
    /// folder (a ".." step, a drive) and sounds packed empty are left out, as the lab would not play
    /// them either. Folder steps of a name ("sounds\bang.wav") become folders.
    explicit PackedSoundFolder(const std::vector<SoundFile>& sounds, QString root = QStringLiteral("/packed-sounds"));
    ~PackedSoundFolder();
    PackedSoundFolder(const PackedSoundFolder&) = delete;
    PackedSoundFolder& operator=(const PackedSoundFolder&) = delete;

    /// The folder, ":/packed-sounds"; it exists even when no sound was packed.
    std::string folder() const { return (QStringLiteral(":") + root_).toStdString(); }
    bool registered() const { return registered_; }

private:
    std::string tree_; // the resource data; Qt reads it in place while it is registered
    QString root_;
    bool registered_ = false;
};

/// The resource data of a folder of `sounds`, in Qt's binary resource format (version 1).
std::string resource_tree(const std::vector<SoundFile>& sounds);

} // namespace mechanics
