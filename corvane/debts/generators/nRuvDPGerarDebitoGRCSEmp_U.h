#pragma once
// The employer's own union contribution of an establishment and union: the
// capital the establishment registered for the union (ESTABSIND) in the band
// of the union's table (FAIXAPATRONAL) that holds it, at the band's rate plus
// its fixed amount; small debts carried forward until they reach 10,00. The
// debts go to the accounting process when the run names an accounting table.
#include <memory>
#include <string>

#include "nRuvDPGerarDebitoSind_U.h"

namespace corvane {

inline constexpr const char* kChaveOrigemGRCSEmp = "RUV-GRCS(EMP)";

class TnRuvDPGerarDebitoGRCSEmp : public TnRuvDPGerarDebitoSind {
 public:
  TnRuvDPGerarDebitoGRCSEmp();
  ~TnRuvDPGerarDebitoGRCSEmp() override;

  void CriarParametros() override;
  void Executar() override;
  void AntesGeracao() override;
  void CarregarDados() override;
  void GerarDebito() override;
  void Contabilizar() override;
  std::string GetChaveOrigemCtr() const override { return kChaveOrigemGRCSEmp; }
  int GetTipoDebito() const override { return 1; }

  // Per company, establishment and union: CapitalEmpresa, ResultEmpresa,
  // CapitalEstab, ResultEstab, BaseContrib, ValorContrib, FormaDebito.
  fw::TnClientDataSet& cdsTotal() { return *cdsTotal_; }

 private:
  std::unique_ptr<fw::TnClientDataSet> cdsTotal_;
};

}  // namespace corvane

namespace nRuvDPGerarDebitoGRCSEmp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPGerarDebitoGRCSEmp_U
