/*
 * Answers the current-file questions from the graph folders and the graph window's caption; the
 * caption is left unchanged without a graph window.
 */
#include "ui/ProgramCurrentFileHost.h"

#include "ui/Tgraph.h"

std::filesystem::path ProgramCurrentFileHost::DemoFolder() { return GraphFolders.Demo; }

void ProgramCurrentFileHost::SetCaptionFileName(const std::filesystem::path& fileName) {
  if (graph) graph->SetCaptionFileName(fileName);
}
