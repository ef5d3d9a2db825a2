#pragma once
// The taxes of a contract's calculation (IMPOSTOCALCULO): per company,
// period and contract, rows numbered per contract and period, each with
// its establishment, organisation unit, cost centre, other company and
// class type, holding the FGTS, PIS, INSS of employee and employer, the
// contributions collected for other entities and the family allowance the
// calculation engine wrote. Only the rows with a process (COMPROCESSO '1')
// are listed or edited here. A new row holds 0 in every amount; a row saved
// here is typed (origin 2), or imported (3) while the module imports.
#include <string>

#include "corvane/frame/nRuvDMCadBase_U.h"

namespace corvane {

inline constexpr const char* kCaptionImpostoCalculo = "Impostos - Cálculo";
// The amounts from this column to the table's last decimal column start at 0.
inline constexpr const char* kPrimeiroValorImpostoCalculo = "BASEFGTSNORM";
// The lookup twin's columns of the establishment's and the organisation
// unit's names.
inline constexpr const char* kLegendaNomeEstabImpostoCalculo = "Estab";
inline constexpr const char* kLegendaDescrOrganImpostoCalculo = "Organograma";
// The alternative order of the lookup twin (company, period, name, row).
inline constexpr const char* kOrdemNomeImpostoCalculo = "Nome";

class TnRuvDMImpostoCalculo : public TnRuvDMCadBase {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  void ZerarValoresPadrao();
};

class TnRuvDCImpostoCalculo : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMImpostoCalculo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpostoCalculo_U
