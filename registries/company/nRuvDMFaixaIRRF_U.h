#pragma once
// IRRF brackets of one IRRF table date, monthly table (TIPOALIQUOTA 1); the
// profit-sharing table (2) derives from it and is checked the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "nRuvDMFaixaBase_U.h"

namespace fw {

inline constexpr std::int16_t kTipoAliquotaIRRF = 1;
inline constexpr std::int16_t kTipoAliquotaPLR = 2;

// The bracket statement of a kind.
std::string SQLFaixasIRRF(const char* colunas, std::int16_t tipo, const char* ordem);

class TnRuvDMFaixaIRRF : public TnRuvDMFaixaBase {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "FAIXAIRRF"; }
  // The kind is part of the table's key: without it a write would reach the
  // other kind's bracket of the same date and lower limit.
  std::string ChavePrimaria() const override { return "TIPOALIQUOTA;DATAINICIAL;LIMITEDE"; }
  std::string TextoSQL() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar() override;

  virtual std::int16_t TipoAliquota() const { return kTipoAliquotaIRRF; }

 protected:
  std::vector<std::string> CamposGrupo() const override { return {"DATAINICIAL", "TIPOALIQUOTA"}; }
  std::string ClassePeriodo() const override { return "TnRuvDCTabelaIRRF"; }
  std::string ChavePeriodo() const override { return "DATAINICIAL"; }
  bool SobreposicaoPrimeiro() const override { return true; }
};

// The lookup twin.
class TnRuvDCFaixaIRRF : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "FAIXAIRRF"; }
  std::string TextoSQL() const override;
  int PegarTipoObjeto() const override { return 2; }
  void DataModuleCreate() override;

 protected:
  virtual std::int16_t TipoAliquota() const { return kTipoAliquotaIRRF; }
  virtual const char* Ordem() const { return "T.DATAINICIAL, T.LIMITEATE"; }
};

}  // namespace fw

namespace nRuvDMFaixaIRRF_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFaixaIRRF_U
