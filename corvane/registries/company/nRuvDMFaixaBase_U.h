#pragma once
// The bracket registries' common ground (INSS, family-allowance and IRRF
// brackets): a bracket belongs to a group of rows sharing its limits (same
// INSS table and start date, or same IRRF start date and kind). A new row
// starts 0.01 above the group's last upper limit; saving checks the limits
// against the group; rows delivered by the suite's table updates
// (ORIGEMDADO 1) cannot be deleted outside import mode, and any row saved
// here becomes a typed one (2).
#include <string>
#include <string_view>
#include <vector>

#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nOrigemDado_U.h"

namespace fw {
class TnContextoHost;
}  // namespace fw

namespace corvane {

inline constexpr const char* kMsgLimiteInvertido = "Limite Inferior não pode ser maior que Limite Superior!";
inline constexpr const char* kMsgExcluirLancadoSistema =
    "Não é possível excluir este registro pois o mesmo foi lançado automaticamente pelo sistema!";

// The host setting that says whether the INSS legal tables may be edited
// here (off: the suite's table updates alone maintain them). Per user
// context; on unless the installation turns it off with
// TAVIREL_MANUTENCAO_TABELAS_INSS "0", "N", "nao" or "false" (any case).
bool ManutencaoTabelasINSSDoAmbiente();
struct TnConfigTabelasLegais {
  bool manutencaoTabelasINSS = ManutencaoTabelasINSSDoAmbiente();
};
bool ManutencaoTabelasINSS();
void SetManutencaoTabelasINSS(fw::TnContextoHost& contexto, bool habilitada);

// One bracket's limits.
struct TnLimitesFaixa {
  fw::TnDecimal de;
  fw::TnDecimal ate;
};
// Whether a bracket conflicts with the others of its group: a bracket
// starting exactly where another ends conflicts (limits are inclusive); the
// row with the same lower limit is the bracket itself.
bool LimitesConflitam(const TnLimitesFaixa& nova, const std::vector<TnLimitesFaixa>& grupo);

// The limits (columns de and ate) of the rows of ds that share the current
// row's values of grupo (every row when grupo is empty), searched on a clone
// of its cursor so that the row being edited and the form's position stay as
// they are. A row equal to the current one on every column of propria (its
// own key) is the row itself and is left out; rows with a limit empty too.
std::vector<TnLimitesFaixa> LimitesDoGrupo(fw::TnClientDataSet& ds, const std::vector<std::string>& grupo,
                                           std::string_view de, std::string_view ate,
                                           const std::vector<std::string>& propria = {});
// Where a new range starts: a cent above the highest upper limit of the
// group, or a cent for an empty group.
fw::TnDecimal InicioProximaFaixa(const std::vector<TnLimitesFaixa>& grupo);

// The four dataset actions, in the order the registries switch them.
inline const std::vector<fw::TnDataSetAction> kAcoesDataSet = {fw::TnDataSetAction::Insert, fw::TnDataSetAction::Edit,
                                                           fw::TnDataSetAction::Post, fw::TnDataSetAction::Delete};

// A bracket's period is a lookup of its key column (the FAIXA..._ entries of
// schema/inss.tbl), so that a bracket typed outside its period's page names
// an existing period.
class TnRuvDMFaixaBase : public fw::TnDMClientDataSet {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  // The group's brackets as loaded in the module (the current row's group).
  std::vector<TnLimitesFaixa> FaixasDoGrupo();

 protected:
  // The columns that make a bracket's group.
  virtual std::vector<std::string> CamposGrupo() const = 0;
  // Overlap checked before inversion (IRRF) or after it (INSS side).
  virtual bool SobreposicaoPrimeiro() const { return false; }
  // The cloud's automatic origin only while a row is being inserted.
  virtual bool OrigemAutomaticaSoNaInsercao() const { return false; }
  void ChecarLimites();

 private:
  bool EhCampoDoGrupo(const fw::TnField& campo) const;
  void ProporLimiteInferior();
  void RecusarExclusaoLancadaPeloSistema(fw::TnDelta& delta, fw::TnUpdateKind kind) const;
};

// Marks the row typed (ORIGEMDADO 2), as every save from these registries does.
void MarcarOrigemDigitada(fw::TnClientDataSet& ds);

// Disables the fields in the form (the enabled expression "false").
void DesabilitarCampos(fw::TnDMClientDataSet& dm, const std::vector<std::string>& campos);
// The INSS side's editing by the table-maintenance setting: off (or inside
// an HTTP request) disables the value fields; the dataset actions follow the
// setting.
void AplicarManutencaoTabelasINSS(fw::TnDMClientDataSet& dm, const std::vector<std::string>& camposValor);

}  // namespace corvane
