#pragma once
// The effectuation of a raise for one worker, as the termination screen
// asks it: the effectuation process (opened by class name, so that the
// payroll needs nothing of the raise's modules) runs for the raise, the
// company and the contract, paid on the date given, its lines in the
// caller's message tree. False when the installation has no such process
// or the run did not end (a refusal is in the tree).
#include <string>

namespace fw {
class TnControleMensagem;
}  // namespace fw

namespace payroll {

inline constexpr const char* kClasseEfetivacaoDissidio = "TnRuvDPCalcDissidioEfetivacao";

class TnRuvDissidioUtil {
 public:
  static bool actCalcularDissidioEfetivacao(const std::string& dissidio, const std::string& empresa,
                                            const std::string& contrato, const std::string& dataPgto,
                                            const void* sender, fw::TnControleMensagem* arvore);
};

}  // namespace payroll
