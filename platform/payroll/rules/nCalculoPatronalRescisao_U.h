#pragma once
// What a termination asks of the employer-contribution eSocial calculation
// (the process "TnRuvDPCalculoPatronaleSocial", opened by class name): its
// parameters are set by alias as on any process, then the termination runs
// it as its own, the messages collected in the termination's list instead
// of the process's message tree.
#include <string>
#include <vector>

namespace payroll {

inline constexpr const char* kClasseCalculoPatronaleSocial = "TnRuvDPCalculoPatronaleSocial";

class ITnCalculoPatronalRescisao {
 public:
  virtual ~ITnCalculoPatronalRescisao() = default;
  // Driven by a termination: its message tree stays hidden.
  virtual void DefinirOrigemRescisao() = 0;
  // Calculates with the parameters set; the messages go to `avisos`.
  virtual void ExecutarCalculo(std::vector<std::string>& avisos) = 0;
};

}  // namespace payroll
