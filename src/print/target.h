#pragma once
// Where the printer reports go, chosen once at the start: a value that the
// print layer takes, so that every mode that prints is served alike.

#include <string>

#include "pdf/sheets.h"

namespace ffl {

// With neither a command nor a PDF folder: PRINTER.TXT in the data folder.
struct PrintTarget {
  std::string command{};     // each report one job for this command, run by /bin/sh -c
  bool pdf_jobs = false;     // the command's jobs are PDFs, not text
  std::string pdf_folder{};  // each report a PDF file in this folder (then no command)
  SheetSize sheet = SheetSize::kLetter;  // the sheets of every PDF
};

}  // namespace ffl
