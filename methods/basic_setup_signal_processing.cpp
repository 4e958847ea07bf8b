// Basic setup: the signal processing from the fixed process density, the
// values of the run saved, and the closing.
#include <cstdint>

#include "methods/basic_setup.h"
#include "methods/density_steps.h"

namespace ddk {

namespace {

// The error codes of command 147; 14 is a warning.
constexpr std::uint8_t FilterControlCodeErrors[] = {2, 5, 6, 7, 16, 32};

// Replies after which the user may pick another step; 9 is no code of the
// command's table and is taken as 14.
bool MayPickAgain(std::uint8_t code) { return code == 9 || code == FilterIndexAtLimit; }

}  // namespace

bool SignalProcessingAndClosing(BasicSetup& s) {
    MethodRun& m = s.m;
    std::uint8_t code = 0;
    do {
        if (PickDensityStep(m, s.varid, s.scratch, ControlCodeReads::OncePerBound)) return true;
        if (m.Send(147, s.status)) return true;
        code = s.status.ResponseCode();
        if (code != 0) {
            if (m.DisplayResponseCode(147, code)) return true;
            if (MayPickAgain(code))
                if (m.SelectFromList(u"|en|Do you want to select another value to automatically configure the "
                                     u"signal processing.?",
                                     u"Yes;No", s.inputdensityagain))
                    return true;
        }
    } while (MayPickAgain(code) && s.inputdensityagain == 0);
    // The device did not take the last step: saving would keep a code it
    // never received.
    if (!Among(code, FilterControlCodeErrors)) m.SaveValues();
    return m.Acknowledge(ReturnLoopText);
}

}  // namespace ddk
