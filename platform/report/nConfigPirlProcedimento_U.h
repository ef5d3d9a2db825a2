#pragma once
// A process the suite's automation product may set up as one of its
// procedures: when it does, it calls ConfigurarPirlProcedimento on the
// process, which adapts its panel to the product's procedure configuration
// (the parameters the product supplies itself hidden and optional).
//
//   if (auto* p = dynamic_cast<report::IConfigPirlProcedimento*>(&dm)) p->ConfigurarPirlProcedimento();
namespace report {

class IConfigPirlProcedimento {
 public:
  virtual ~IConfigPirlProcedimento() = default;
  virtual void ConfigurarPirlProcedimento() = 0;
};

}  // namespace report
