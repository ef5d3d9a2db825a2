#pragma once
// The offsets of the cross-compensation credits, the detail of their
// monthly balances.
#include "corvane/debts/taxregistries/nRuvDMINSSComp_U.h"

namespace corvane {

class TnRuvDMINSSCompCruzDet : public TnRuvDMINSSCompDet {
 protected:
  // A cloud session leaves the actions as the framework set them.
  bool SegueProtecaoDoCredito() const override;
};

}  // namespace corvane
