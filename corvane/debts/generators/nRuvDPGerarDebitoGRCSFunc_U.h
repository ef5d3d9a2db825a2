#pragma once
// The union contributions withheld from the workers of an establishment and
// union in the competence's calculation periods (GRCS), one debt per
// contribution kind, with the union's workers counted from the calculation;
// small debts carried forward until they reach 10,00.
#include <memory>
#include <string>

#include "nRuvDPGerarDebitoSind_U.h"

namespace corvane {

inline constexpr const char* kChaveOrigemGRCSFunc = "RUV-GRCS(FUNC)";

class TnRuvDPGerarDebitoGRCSFunc : public TnRuvDPGerarDebitoSind {
 public:
  TnRuvDPGerarDebitoGRCSFunc();
  ~TnRuvDPGerarDebitoGRCSFunc() override;

  void CriarParametros() override;
  void Executar() override;
  void AntesGeracao() override;
  void CarregarDados() override;
  void GerarDebito() override;
  std::string GetChaveOrigemCtr() const override { return kChaveOrigemGRCSFunc; }
  int GetTipoDebito() const override { return 2; }

  // Per company, establishment and kind: CodigoSind, FuncContrib, TotalRem,
  // TotalFunc, FuncNaoContrib, ValorContrib, FormaDebito.
  fw::TnClientDataSet& cdsTotal() { return *cdsTotal_; }

 private:
  std::unique_ptr<fw::TnClientDataSet> cdsTotal_;
  // The condition on the kinds chosen (" and (E.TIPOGRCS ...)"), "" for all.
  std::string incTipoGRCS_;
};

}  // namespace corvane

namespace nRuvDPGerarDebitoGRCSFunc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPGerarDebitoGRCSFunc_U
