#pragma once
// The other information of a complementary period that pays what a labour
// claim, a prior conciliation or a collective agreement decided
// (PERIODOCALCULOOUTINF, "Outras Informações"): the lawsuit number and year,
// the court, the period the payment refers to (by default the period's
// payroll dates), the homologation date and a note. At most one row per
// period.
//
// It is a detail page of the period screen, which shows it for periods of
// discount type 3 belonging to no grouping period; the page's checks read
// the period: the note is required for discount type 3, the homologation
// date may not be before 01/01/1890 on a screen, and for a grouping period
// (type 9) integrated monthly (4, 5) it must fall in the period's
// competence. An empty lawsuit number, year or court is saved as "0", 0 and
// "0". The multi-competence calculation writes its grouping period's row
// through this module without a master: then only the framework's checks run.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClassePeriodoCalculoOutInf = "TnRuvDMPeriodoCalculoOutInf";
inline constexpr const char* kCaptionPeriodoCalculoOutInf = "Outras Informações";
// The instance the multi-competence calculation writes through.
inline constexpr const char* kInstanciaOutInfMultiCompet = "PeriodoCalculoOutInfMultiCompet";

inline constexpr const char* kMsgHomologacaoAntesDe1890 = "A data de Homologação não pode ser inferior a 01/01/1890.";
inline constexpr const char* kMsgHomologacaoForaDaCompetencia =
    "Data de homologação deve estar na mesma competência do Período de Cálculo.";

class TnRuvDMPeriodoCalculoOutInf : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetBeforePost() override;

  // An empty PROCESSO, PROCESSOANO, VARAJCJ becomes "0", 0, "0".
  void PreencherProcessoPadrao();
  // With the period as master: OBSERVACAO is required exactly when the
  // period's TIPODCTOCOMPL is "3". Without a master nothing changes.
  void ConfigurarObservacaoObrigatoria();

 private:
  void ChecarDataHomologacao();
};

}  // namespace corvane

namespace nRuvDMPeriodoCalculoOutInf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPeriodoCalculoOutInf_U
