#pragma once
// A registry screen that asks before it is closed (a distribution that does
// not add up): the faces call FormCloseQuery before they close its form,
// and keep it open on false. A screen without it closes at once.
namespace fw {

class ITnPerguntaFechar {
 public:
  virtual ~ITnPerguntaFechar() = default;
  virtual bool FormCloseQuery() = 0;
};

}  // namespace fw
