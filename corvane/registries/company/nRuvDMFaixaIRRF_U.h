#pragma once
// IRRF brackets of one IRRF table date, monthly table (TIPOALIQUOTA 1); the
// profit-sharing table (2) derives from it and is checked the same way. The
// kind is part of the table's key: without it a write would reach the other
// kind's bracket of the same date and lower limit.
#include <cstdint>
#include <string>
#include <vector>

#include "nRuvDMFaixaBase_U.h"

namespace corvane {

// The kinds as each class's statement selects them.
inline constexpr std::int16_t kTipoAliquotaIRRF = 1;
inline constexpr std::int16_t kTipoAliquotaPLR = 2;

class TnRuvDMFaixaIRRF : public TnRuvDMFaixaBase {
 public:
  void DepoisConfigurar() override;
  void nClientDataSetNewRecord() override;

  virtual std::int16_t TipoAliquota() const { return kTipoAliquotaIRRF; }

 protected:
  std::vector<std::string> CamposGrupo() const override { return {"DATAINICIAL", "TIPOALIQUOTA"}; }
  bool SobreposicaoPrimeiro() const override { return true; }
};

// The lookup twin, with an index by upper limit.
class TnRuvDCFaixaIRRF : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMFaixaIRRF_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFaixaIRRF_U
