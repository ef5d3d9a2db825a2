#pragma once
// What the GPS calculation's tests put in place of the company GPS
// generator: the parameters the screen fills and a message item; each test
// says what its runs and validations write down.
#include <string>

#include "platform/payroll/debts/nIGerarDebitoGPSEmpresa_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane::teste {

class TnGeradorGPSEmpresaTeste : public report::TnDMPowerParam, public payroll::IGerarDebitoGPSEmpresa {
 public:
  void CriarParametros() override {
    for (const char* a : {"pGPSRecebIndiv", "pTipoGPS1", "pCodigoImpostoCompl", "pVariacaoImpostoCompl", "pImpostoVenc",
                          "pCodigoPerCalculo", "pCompProdRural", "pPodeArredondarValores", "pCodigoEmpresa",
                          "pCodigoEstab", "pCompensacaoGPS", "pTipoInscr", "pDataInicial", "pDataFinal"})
      Params().AddItem(a, a, {fw::TnTipoCampo::String, 250});
  }
  void IniciarRecalculoCompensacao() override {}
  void RecalcularCompensacaoDetalhe(int, int, int, int, int, const std::string&, fw::TnData, fw::TnClientDataSet&, int,
                                    int, fw::TnDecimal) override {}
  void ConcluirRecalculoCompensacao() override {}
  fw::TnNoMensagem* GetMsgItem() const override { return item_; }
  void SetMsgItem(fw::TnNoMensagem* no) override { item_ = no; }

 private:
  fw::TnNoMensagem* item_ = nullptr;
};

}  // namespace corvane::teste
