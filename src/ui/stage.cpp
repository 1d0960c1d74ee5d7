/*
 * Copies the tree of the built-in "Stage" template and launches the children of the copy.
 */
#include "ui/stage.h"

#include "engine/scene/tree_builder.h"
#include "ui/built_in_template.h"

using engine::TreeBuilder;

void CreateStage() { TreeBuilder::LaunchChildren(TreeBuilder::Copy(BuiltInTemplate("Stage").root())); }
