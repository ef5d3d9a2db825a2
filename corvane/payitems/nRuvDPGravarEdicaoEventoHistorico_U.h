#pragma once
// Recording a version of a pay item's eSocial data (EVENTOHISTORICO, see
// nRuvDMEventoHistorico_U.h) when the pay item's reported data changed:
// the motive of the change and its date decide which version takes the
// item's new values.
//   - "Revisão Incidências" (2) corrects a version: the one starting on the
//     date chosen among the item's versions (DATAHISTORICO; 01/01/1900 while
//     the item has no version after it) when it holds the item's highest
//     sequence, else a new version on that date. The alteration reported is
//     a rectification (TIPOALTERACAOESOCIAL 3).
//   - "Alteração Legal" (3) starts a new version on the first day of the
//     competence given (PDATAINICIALVIGENCIA), an alteration (2).
// A version starting on the item's latest start is stored as a revision of
// the rule (EVENTOMOTIVOALTERACAO 2), whatever the motive.
//
// The pay-item registry writes the version inside its own save, so that
// declining the questions or any failure leaves neither the pay item nor
// its version written: it calls GravarEdicaoEventoHistorico with its
// values. The process is the same step for a person at the command line:
// its hidden parameters are the item's new values, by the aliases below.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "nRuvDMEventoHistorico_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

// Alias -> text, the process's aliases: CODIGOEVENTO, PEVENTOMOTIVOALTERACAO
// (kMotivoRevisaoRegra "2" or kMotivoAlteracaoLegal "3"), DATAHISTORICO,
// PDATAINICIALVIGENCIA (dd/mm/aaaa; a competence mm/aaaa means its first
// day), PDESCREVENTO, PTIPOEVENTO, PCODIGOEVENTOESOCIAL, PINCIDESOCIALCP,
// PINCIDESOCIALIRRF, PINCIDESOCIALFGTS, PINCIDESOCIALCONTRSIND,
// PCODIGOEVENTOESOCIALDOMESTMEI, PDATAHORALCTO, PCODIGOUSUARIO,
// PALTERACAOESOCIAL, PTETOREMUN, CODINCPISPASEP, PTIPOALTERACAOESOCIAL. An
// empty text is no value: a column that takes none gets 0 ("0" for
// PTETOREMUN and PALTERACAOESOCIAL, "00" for CODINCPISPASEP, the current
// time for PDATAHORALCTO).
using TnParamsVersaoEvento = std::map<std::string, std::string>;

// Writes one version through TnRuvDMEventoHistorico (instance
// "EventoHistorico") in transaction 1, joined when one is open. A missing
// motive or date, a motive other than 2 or 3, or a revision date that is no
// version of the item is refused as the panel refuses it (EnParam on the
// alias); the version's own checks fail with the module's error.
void GravarEdicaoEventoHistorico(const TnParamsVersaoEvento& parametros);
// The item's latest DATAINICIAL after 01/01/1900, nullopt when none.
std::optional<fw::TnData> UltimaDataInicialPosterior1900(int codigoEvento);
// The validity starts of the item's versions, newest first (the choice
// offered for motive 2).
std::vector<fw::TnData> DatasHistoricoEvento(int codigoEvento);

// Writes the first version of a new pay item (01/01/1900, sequence 1,
// motive 1, ALTERACAOESOCIAL 0) unless the item already has a version; in
// transaction 1 (joined). `valores`: the saved EVENTO values by column name
// (DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP,
// INCIDESOCIALIRRF, TETOREMUN, INCIDESOCIALFGTS, INCIDESOCIALCONTRSIND,
// TIPOALTERACAOESOCIAL, CODIGOEVENTOESOCIALDOMESTMEI, CODIGOUSUARIO,
// DATAHORALCTO, CODINCPISPASEP); an empty value gives 0.
void GravarPrimeiroHistoricoEvento(int codigoEvento, const std::map<std::string, fw::TnValor>& valores);
// Deletes every version of the item, in transaction 1 (joined).
void ExcluirHistoricoEvento(int codigoEvento);

class TnRuvDPGravarEdicaoEventoHistorico : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void ValidarDado() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;
  void ParamChange(const report::TnpqParamItem& item) override;

 private:
  // Which of the two dates the motive asks for.
  void ArrumarDatasPorMotivo();
  // The item's versions as the choice of DATAHISTORICO.
  void CarregarDatasHistorico();
  int CodigoEvento() const;

  std::optional<fw::TnData> ultimaDataInicial_;
  int motivoAlteracao_ = 0;
  bool existeHistoricoPosterior1900_ = false;
};

}  // namespace corvane

namespace nRuvDPGravarEdicaoEventoHistorico_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPGravarEdicaoEventoHistorico_U
