#pragma once
// The legal-entity beneficiaries' statement: reads, in the read-only
// session, the master list of beneficiaries, the IRRF headers and values
// and the PIS/COFINS/CSLL headers and values of the base year, and copies
// them into the five targets of the run's parameters.
#include <memory>

#include "nRuvInformeRendimentosBase_U.h"

namespace ostrel {

class TnRuvInformeRendimentosPessoaJuridica : public TnRuvInformeRendimentosBase {
 protected:
  void CarregarDados() override;
  void LiberarDados() override;
  void ProcessarDados() override;

 private:
  std::unique_ptr<fw::TnClientDataSet> FCdsCabecalhoMestre;
  std::unique_ptr<fw::TnClientDataSet> FCdsCabecalhoIRRF;
  std::unique_ptr<fw::TnClientDataSet> FCdsValoresIRRF;
  std::unique_ptr<fw::TnClientDataSet> FCdsCabecalhoPISCOFINSCSLL;
  std::unique_ptr<fw::TnClientDataSet> FCdsValoresPISCOFINSCSLL;
};

}  // namespace ostrel
