#pragma once
#include "common/ui/form_frame/form_description.h"

#include <string>
#include <vector>

/// A worked example of the property-dialog frame: the point-charge dialog over a scene of its own,
/// described the way the labs' dialogs are.
namespace example {

struct DisplayEntry {
    std::string name;
    bool enabled = true;
    bool visible = true;
    base::Colour edge{0xA00000};
    base::Colour fill{0xEFEDD8};
    base::Colour mark{0xA00000};
    int border_style = 1;
    int fill_style = 1;
    int size = 10;
};

struct PointCharge {
    std::string name;
    double x = 0;
    double y = 0;
    double q = 0;
};

struct Scene {
    std::vector<PointCharge> charges;
    std::vector<DisplayEntry> entries; // every object of every kind, by name
    int loads = 0;                     // how often a dialog read the scene
    int stores = 0;
};

/// The dialog of charge `slot`. While creating, its display entry is the last one.
ui::FormDescription describe_point_charge(Scene& scene, int slot, ui::FormMode mode);

} // namespace example
