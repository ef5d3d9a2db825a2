#pragma once
// The bases and withholdings of a worker's other employment contract
// (BASEOUTROCONTR), per contract of the company and range of competences:
// INSS, IRRF and profit-sharing bases and what the other contract withheld.
// The rows of a contract are consecutive ranges: a new range ends the one
// before it at its own month before, and no range is saved before or under
// a later one. The IRRF bases of the pay items already calculated for the
// contract (CALCULOEVENTO of structures 98.03.01, 98.03.02, 98.03.03) hold
// the bases of the ranges that cover their competence: the module adjusts
// them, after the person's confirmation, while the row is applied.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/values/nValor_U.h"
#include "platform/payroll/rules/nRegrasEventoEmpresa_U.h"

namespace corvane {

inline constexpr const char* kCaptionBaseOutroContr = "Base Outro Contrato";
inline constexpr const char* kCaptionConsultaBaseOutroContr = "Base de Cálculo de Outro Contrato de Trabalho";
inline constexpr const char* kOrdemNomeBaseOutroContr = "Nome";

inline constexpr const char* kMsgCompetenciaMenorUltima = "Competência menor que a última informada.";
inline constexpr const char* kMsgAjustarBasesIRRF =
    "Identificamos eventos já calculados em competências que compreendem o período informado. Deseja que as "
    "bases dos eventos de IRRF sejam ajustadas?";
inline constexpr const char* kMsgCanceladoBaseOutroContr = "Cancelado pelo Usuário";

// Named statements. BaseOutroContr02 (company, contract, initial
// competence): the contract's rows that start after it. BaseOutroContrUpd
// (the month before the initial competence, company, contract, final
// competence, initial competence): ends the contract's last range starting
// before the initial competence at that month.
inline constexpr const char* kSQLBaseOutroContr02 = "BaseOutroContr02";
inline constexpr const char* kSQLBaseOutroContrUpd = "BaseOutroContrUpd";
// The statements on the calculated IRRF-base items of a contract in a range
// of competences of one structure (named :CodigoEmpresa, :CodigoFuncContr,
// :Compet, :CompetFinal, :CodigoEstrut): their count, and the adjustment of
// their base by :pBaseOutro times :Operador (+1 or -1).
extern const char* const kTextoContarEventosIRRFBaseOutroContr;
extern const char* const kTextoAjustarBaseEventosIRRFBaseOutroContr;

// An IRRF base column and the structure code of its calculated pay items.
struct TnBaseIRRFOutroContr {
  const char* campo;
  const char* codigoEstrut;
};
inline constexpr TnBaseIRRFOutroContr kBasesIRRFOutroContr[] = {
    {"IRRFBASEMENSAL", "98.03.01"}, {"IRRFBASEFERIAS", "98.03.02"}, {"IRRFBASE13", "98.03.03"}};

// The calculated IRRF-base items of the contract whose period's competence
// lies within [de, ate], of the three structures.
std::int64_t ContarEventosIRRFBaseOutroContr(const fw::TnValor& empresa, const fw::TnValor& contrato, const fw::TnValor& de,
                                            const fw::TnValor& ate);
// Adds base times operador (+1, -1) to the base of the calculated items of
// one structure of the contract in [de, ate]; a null or zero base, or an
// empty range, changes nothing.
void AjustarBaseEventosIRRFBaseOutroContr(const fw::TnValor& empresa, const fw::TnValor& contrato, const fw::TnValor& de,
                                          const fw::TnValor& ate, const char* codigoEstrut, const fw::TnValor& base,
                                          int operador);

class TnRuvDMBaseOutroContr : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override;
  void DepoisConfigurar() override;
  void DataModuleDestroy() override;
  void nClientDataSetAfterInsert() override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterApplyUpdates() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  void CopiarINSSFerias();
  void ChecarRangePosterior();
  void ChecarCompetencias();
  void ConfirmarAjusteBases();
  void EncerrarRangeAnterior(const fw::TnDelta& delta);
  void AjustarBasesDaLinha(const fw::TnDelta& delta, bool antigos, int operador);
  void RelerLinhaAnterior();

  std::unique_ptr<fw::TnClientDataSet> cBaseOutroContr;
  bool relerAnterior_ = false;
};

class TnRuvDCBaseOutroContr : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMBaseOutroContr_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMBaseOutroContr_U
