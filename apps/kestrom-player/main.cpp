// kestrom-player, a stand-alone player of one mechanics experiment: the lab builds it by appending
// the experiment to a copy of this program (res/builder.dat beside the lab).
#include "common/base/gb18030.h"
#include "common/ui/application.h"
#include "mechanics/editor/export/player_start.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, {.name = QStringLiteral("kestrom-player"), .title = QStringLiteral("Pellinor")});
    base::require_gb18030();
    return mechanics::run_player(app, QCoreApplication::applicationFilePath(), QCoreApplication::arguments());
}
