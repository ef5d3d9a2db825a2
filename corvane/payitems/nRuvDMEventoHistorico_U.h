#pragma once
// The dated versions of a pay item's eSocial data (EVENTOHISTORICO): its
// rubric nature and its incidences for social security, IRRF, FGTS,
// PIS/PASEP and the union contribution, as the rubric table (S-1010) reports
// them from each validity start. One row per pay item, start and sequence;
// SEQUENCIA counts the item's versions across all dates.
//
// A person adds versions here, on the web client and the command line, and
// corrects the latest one; a version is never deleted on its own (it goes
// with its pay item, ExcluirHistoricoEvento). Every row a person saves is
// copied onto the pay item in the same transaction when it is the item's
// latest version, so that the item always carries what it reports.
//
// The pay-item registry writes versions through this module as well
// (nRuvDPGravarEdicaoEventoHistorico_U.h), with the instance driven by that
// routine (DirigidoPorProcesso): the pay item is being saved with those very
// values and the routine chooses the date, so neither the copy nor the rule
// on a new row's date applies to them.
//
// Value lists, labels and field expressions are the EVENTOHISTORICO entries
// of schema/catalog.tbl; the expressions call the functions below.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace corvane {

inline constexpr const char* kClasseEventoHistorico = "TnRuvDMEventoHistorico";
inline constexpr const char* kClasseConsultaEventoHistorico = "TnRuvDCEventoHistorico";

inline constexpr const char* kMsgCodigoEventoVazio = "Código do evento não pode estar vazio.";
inline constexpr const char* kMsgDataInicialNaoPosterior =
    "Data Inicial Vigência do novo registro deve ser maior que a data cadastrada anteriormente.";

// EVENTOMOTIVOALTERACAO.
inline constexpr const char* kMotivoInclusao = "1";
inline constexpr const char* kMotivoRevisaoRegra = "2";
inline constexpr const char* kMotivoAlteracaoLegal = "3";
// ALTERACAOESOCIAL of the rows a person saves: the eSocial operation.
inline constexpr const char* kAlteracaoESocialInclusao = "1";
inline constexpr const char* kAlteracaoESocialRetificacao = "4";

// The validity start of a pay item's first version.
inline fw::TnData DataPrimeiraVersaoEvento() { return fw::TnData::DeAnoMesDia(1900, 1, 1); }

// Whether the active company reports the PIS/PASEP incidence of a rubric
// (codIncPisPasep, from eSocial layout S-1.3 on).
bool LeiauteComIncidenciaPisPasep();

// The field-expression functions of the history's entries:
//   BUSCASEQUENCIAHISTORICOEVENTO(item)   the item's next free SEQUENCIA (null without an item)
//   PEGARDESCREVENTO(item), PEGARTIPOEVENTO(item)   its DESCREVENTO and TIPOEVENTO
//   VALIDAULTIMOEVENTO(item, start, state)   true while the row is being inserted
//     (state "dsInsert") or when no version of the item starts after `start`
//   RETORNADATAHORALCTO()                 the current date and time
//   RETORNACODIGOUSUARIO()                the signed-in user's code (0 without one)
void RegistrarFuncoesEventoHistorico();
void DesregistrarFuncoesEventoHistorico();

class TnRuvDMEventoHistorico : public fw::TnDMClientDataSet {
 public:
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetBeforePost() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  // A row a person adds, not one of the registry's routine.
  bool InsercaoDaPessoa() const;
  void ChecarNovaVigencia();
  void ChecarIncidenciaCP15e16();
  void CopiarParaEvento(const fw::TnDelta& delta);
};

// The read-only list of the versions, oldest first.
class TnRuvDCEventoHistorico : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMEventoHistorico_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoHistorico_U
