#include "screens/error_handlers.h"

#include <string>
#include <string_view>
#include <vector>

#include "errors/errors.h"
#include "screens/notices.h"
#include "numbers/number.h"

namespace ffl {
namespace {

using Lines = std::vector<std::string_view>;

constexpr std::string_view kPrinterCheck = "CHECK TO SEE IF THE ";
constexpr std::string_view kPrinterOff = "PRINTER IS OFF OR OUT OF PAPER";
constexpr std::string_view kErrorOccured = "AN ERROR HAS OCCURED";
constexpr std::string_view kCheckWhatYouDid = "PLEASE CHECK WHAT YOU DID AND TRY NOT TO REPEAT IT";

// The explanation of every code the handlers know; empty for any other code.
Lines known_lines(int code) {
  switch (code) {
    case kFileNotFound:
      return {"THERE ARE NO FILES", "PLEASE USE OPTION 1 IN MAIN MENU"};
    case kPrinterTimeout:
    case kOutOfPaper:
      return {kPrinterCheck, kPrinterOff};
    case kPrinterFault:
      return {kPrinterCheck, kPrinterOff, "OR CHECK TO SEE IF THE PRINTERCABLE IS OK"};
    case kDiskFull:
      return {"DISK IS FULL, YOU ", "NEED TO COPY THE FILES TO ", "ANOTHER FREE DISK,USE ONE THAT HAS",
              "NO OTHER FILES ON IT TO PREVENT THIS PROBLEM"};
    case kNoPrinter:
      return {"THERE IS NO PRINTER ", "YOU EITHER NEED TO HOOK ", "ONE UP OR FORGET ABOUT PRINTING "};
    case kWriteProtected:
      return {"THE DISK IS WRITE PROTECTED", "YOU NEED TO EITHER REMOVE ", "THE WRITE PROTECT STICKER OR USE A ",
              "DIFFERENT DISK TO PREVENT THIS PROBLEM ", "AND TO BE ABLE TO USE THIS PROGRAM "};
    case kDiskNotReady:
      return {"THE DISK DOOR IS OPEN ", "YOU NEED TO EITHER CLOSE", "THE DOOR OR NOT TRY TO WRITE TO ",
              "THE DISK TO PREVENT THIS PROBLEM "};
    default:
      return {};
  }
}

// First line at row 10, column 10, the second at row 11, column 10, the rest
// at column 1 of the rows that follow.
void write_message(Screen& s, const Lines& lines) {
  std::vector<TextAt> placed;
  int row = 10;
  for (std::string_view line : lines) {
    placed.push_back({row, row <= 11 ? 10 : 1, line});
    ++row;
  }
  write_lines(s, placed);
}

// The generic message where the code number is not shown.
void write_error_occured(Screen& s) {
  constexpr TextAt kLines[] = {{10, 10, kErrorOccured}, {11, 1, kCheckWhatYouDid}};
  write_lines(s, kLines);
}

// The known explanation of `code`, or the generic message: with the code
// number under the main handler, without it under the print menu's.
void explain(Console& con, int code, bool show_code) {
  Screen& s = con.screen;
  clear_screen(s);
  const Lines lines = known_lines(code);
  if (!lines.empty()) {
    write_message(s, lines);
  } else if (show_code) {
    const std::string first = "THIS IS THE ERROR CODE NUMBER " + standard_number(static_cast<float>(code));
    write_message(s, {first, kErrorOccured, kCheckWhatYouDid});
  } else {
    write_error_occured(s);
  }
  press_any_key(con);
}

}  // namespace

void main_error_handler(Console& con, int code) { explain(con, code, true); }

void print_menu_error_handler(Console& con, int code) { explain(con, code, false); }

void telephone_list_error_handler(Console& con, int code) {
  Screen& s = con.screen;
  clear_screen(s);
  if (code == kFileNotFound) {
    constexpr TextAt kLines[] = {
        {10, 10, "THERE ARE NO FILES"},
        {11, 10, "PLEASE USE OPTION 1 IN MAIN MENU"},
        {12, 10, "PRESS ANY KEY TO CONTINUE"},
    };
    write_lines(s, kLines);
    key_wait(con);
    return;
  }
  write_error_occured(s);
  // A key wait here too, or the menu's clearing would wipe the message unread.
  press_any_key(con);
}

}  // namespace ffl
