#pragma once
// Job titles (CARGO): the titles workers' job-title histories point at,
// with their occupation codes (CBO 2002 and 1994), the selection they belong
// to and, for public positions, accumulation, special time counting and
// exclusive dedication. Changing a title's 1994 CBO records a SEFIP
// alteration (427) for every contract whose job-title entry in force holds it.
#include <memory>
#include <optional>
#include <string>

#include "nRuvAcoesCadastro_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// Only selections of this kind (or 0) group job titles.
inline constexpr int kTipoSelecaoCargo = 4;
inline constexpr const char* kSQLFuncCargo04 = "FuncCargo04";
inline constexpr const char* kSQLFuncCargo05 = "FuncCargo05";

// Its value lists, lookups, automatic code and the public-position rules
// of its fields are the CARGO entries of schema/cargos.tbl.
class TnRuvDMCargo : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarTabela() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  // The details shown under the form: the laws only for a public position,
  // the work activities only when the active company uses the PPP.
  bool LeiVisivel() const { return leiVisivel_; }
  bool AtividadesVisivel() const { return atividadesVisivel_; }
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;

 private:
  void ConfigurarCargoPublico();
  void ChecarTipoSelecao();
  void RegistrarAlteracoesCBO94(const fw::TnValor& codigoCargo);

  std::unique_ptr<fw::TnClientDataSet> funcCargo04_, funcCargo05_;
  bool leiVisivel_ = false;
  bool atividadesVisivel_ = false;
};

// The lookup twin: the same rows in a lookup grid, no change log.
class TnRuvDCCargo : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCargo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCargo_U
