#pragma once
// For the client dataset's tests: an open dataset with the pay items of a
// small receipt (code, description, value, date), three rows, the second
// with nulls.
#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace fw::teste {

class TnTesteDataSetRecibo : public ::testing::Test {
 protected:
  void SetUp() override;
  // The codes of the rows shown, in order: "1;2;3;".
  std::string Codigos();

  TnClientDataSet ds;
};

}  // namespace fw::teste
