/*
 * Draws one chart through the outside charting server: it opens the server, asks whether it is
 * ready, opens a chart, sends colours, titles and arrays, sets the graph style and runs the
 * finishing calls, which yield an image. The image goes to the printer page when a print job is
 * active and the device is the printer, else to the current console. Painting comes before kEnd
 * because the pixels are reached through a pointer that the server returned.
 */
#include "statements/chart_server_call.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/chart_server.h"
#include "statements/print_job_channel.h"
#include "statements/statement_context.h"
#include "ui/chart_painting.h"
#include "ui/console_colors.h"
#include "ui/console_state.h"
#include "ui/message_boxes.h"

namespace quorix {
namespace {

// The numbered calls of the server's table that the runtime makes.
enum Call : int {
  kReady = 1,
  kEnd = 2,
  kOpenChart = 4,
  kFinishLast = 5,
  kColour = 6,
  kFinishThird = 7,
  kBackground = 15,
  kValueBefore = 19,
  kValueAfter = 20,
  kFinishFirst = 101,
  kTextColour = 124,
  kFinishSecond = 125,
  kNumbers = 127,
  kTexts = 128,
  kXValues = 130,
  kTitle = 135,
  kSubtitle = 136,
  kGraphStyle = 138,
};

// Only this value from kOpenChart means failure; a result of 0 still counts as an open chart.
constexpr intptr_t kNoChart = -1;
// Graph types whose last array holds the x values.
bool takesXValues(int type) { return (type >= 5 && type <= 7) || (type >= 9 && type <= 11); }

// The result points into the string's own buffer, so the string must outlive the call. A temporary
// made from a literal lasts to the end of the full expression, which covers it.
intptr_t textArg(const std::string& text) { return reinterpret_cast<intptr_t>(text.c_str()); }

void noServerBox() { errorBox("Can't Access Graphic Server\nMust Be in a Path."); }

// The two 8-byte values the server keeps for the chart, copied out.
void copyValues(platform::ChartServer& server, int call) {
  for (intptr_t which : {0, 1}) {
    if (const auto* p = reinterpret_cast<const uint8_t*>(server.call(call, {0, which, 0}))) {
      uint8_t value[8];
      std::memcpy(value, p, sizeof value);
    }
  }
}

}  // namespace

void runGraphic(StatementContext& sc, const GraphicRequest& request) {
  std::string why;
  std::unique_ptr<platform::ChartServer> server = platform::ChartServer::open(why);
  if (!server) return noServerBox();
  // A server that is not ready yet gets one more chance.
  if (server->call(kReady, {textArg("C"), textArg("rt")}) != 0 &&
      server->call(kReady, {textArg("C"), textArg("rt")}) != 0)
    return noServerBox();
  const std::string draw = "Draw";
  if (server->call(kOpenChart, {textArg(draw), 4, 0x80}) == kNoChart) {
    server->call(kEnd);
    return noServerBox();
  }
  copyValues(*server, kValueBefore);
  copyValues(*server, kValueAfter);
  server->call(kColour, {1});
  // The standard colour is an attribute byte with the background in the high four bits: 0x1F sends
  // background 1 and text colour 15.
  server->call(kBackground, {(colorSlots().colorStandard >> 4) & 0x0F});
  server->call(kTextColour, {colorSlots().colorStandard & 0x0F});
  if (!request.title.empty()) server->call(kTitle, {textArg(request.title)});
  if (!request.subtitle.empty()) server->call(kSubtitle, {textArg(request.subtitle)});
  const size_t arrays = request.numbers.size();
  // With three arrays and type 5, dataArrays is 2 and the array at index 2 goes out as x values. A
  // lone array stays data whatever the type.
  const size_t dataArrays = takesXValues(request.type) && arrays > 1 ? arrays - 1 : arrays;
  for (size_t i = 0; i < arrays; ++i) {
    const auto count = static_cast<intptr_t>(request.numbers[i].size());
    if (i >= dataArrays) {
      server->call(kXValues, {reinterpret_cast<intptr_t>(request.numbers[i].data()), count});
    } else if (request.numeric[i]) {
      server->call(kNumbers, {reinterpret_cast<intptr_t>(request.numbers[i].data()), count,
                              static_cast<intptr_t>(i)});
    } else {
      // The pointer table must live until the call returns. Its count comes from the numbers list,
      // so texts[i] needs as many entries as numbers[i].
      std::vector<const char*> texts;
      for (const std::string& t : request.texts[i]) texts.push_back(t.c_str());
      server->call(kTexts,
                   {reinterpret_cast<intptr_t>(texts.data()), count, static_cast<intptr_t>(i)});
    }
  }
  server->call(kGraphStyle, {request.type, request.style, 0});
  copyValues(*server, kValueBefore);
  copyValues(*server, kValueAfter);
  intptr_t result = 0;
  // All four calls run whatever they return, and the last nonzero answer wins: 0, p, 0, q leaves
  // q.
  for (int call : {kFinishFirst, kFinishSecond, kFinishThird, kFinishLast})
    if (const intptr_t r = server->call(call)) result = r;
  if (const auto* image = reinterpret_cast<const platform::ChartServerImage*>(result);
      image && image->pixels && image->width > 0 && image->height > 0) {
    if (printJobActive(sc) && sc.printer.deviceIsPrinter) {
      platform::PrintJob& job = *sc.printer.job;
      printServerChart(job, image->pixels, image->width, image->height,
                       PlotRect{0, 0, job.pageWidth(), job.pageHeight()});
    } else {
      ConsoleRecord& record = currentConsole();
      drawServerChart(record, image->pixels, image->width, image->height,
                      windowChartArea(record, PlotRect{}));
    }
  }
  server->call(kEnd);
}

}  // namespace quorix
