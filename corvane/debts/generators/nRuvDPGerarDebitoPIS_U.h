#pragma once
// The PIS on payroll of a company and competence as a federal debt (DARF
// 8301/2 unless the front end chooses another): 1% of the summed bases of
// the competence's calculated taxes, below the minimum waiting to be
// absorbed, and after writing the rounding difference spread over the
// workers' calculated PIS one cent at a time (IMPOSTOCALCULO, pay item 930 in
// CALCULOEVENTO and its first CALCULORATEIO row), so that the workers' values
// add up to the debt. Its debts carry the origin key "RUV-PIS".
#include <memory>
#include <string>

#include "platform/payroll/debts/nRuvDPGerarDebito_U.h"

namespace corvane {

inline constexpr const char* kChaveOrigemPIS = "RUV-PIS";
inline constexpr int kEventoPIS = 930;

class TnRuvDPGerarDebitoPIS : public payroll::TnRuvDPGerarDebitoFed {
 public:
  TnRuvDPGerarDebitoPIS();
  ~TnRuvDPGerarDebitoPIS() override;

  void CriarParametros() override;
  void Executar() override;
  void AntesGeracao() override;
  void CarregarDados() override;
  void GerarDebito() override;
  void GravarOutros() override;
  std::string GetChaveOrigemCtr() const override { return kChaveOrigemPIS; }
  void ValidarPerido(int codigoEmpresa, int codigoEstab, int tipo, fw::TnData dataInicial, fw::TnData dataFinal) override;

  // The company's totals of the run (one row once a worker has PIS):
  // CodigoEmpresa, CodigoEstab, Compet, ValorPISNorm, ValorPIS13,
  // BasePisNorm13, ValorPisNorm13.
  fw::TnClientDataSet& cdsDadosPIS() { return *cdsDadosPIS_; }
  // The debts to stage: CodigoEmpresa, DataInicial, DataFinal, Base, Valor,
  // CodigoImposto, VariacaoImposto, ChaveDebitoFed, FormaDebito.
  fw::TnClientDataSet& cdsTotal() { return *cdsTotal_; }

 private:
  void EspalharCentavos();

  std::unique_ptr<fw::TnClientDataSet> cdsDadosPIS_;
  std::unique_ptr<fw::TnClientDataSet> cdsTotal_;
  // The competence's calculated-tax rows: company, period, contract, seq,
  // the two bases and the two values, in the statement's order.
  std::unique_ptr<fw::TnClientDataSet> curPisDebito_;
};

}  // namespace corvane
