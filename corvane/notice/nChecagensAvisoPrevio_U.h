#pragma once
// The notice's checks before a save (TnRuvDMFUNCAVISOPREVIO::ValidarDado
// calls them in their order), the two questions that also run as their
// fields are left, and the refusal of the notice of a collective batch's
// member.
//
// Reads the notice module's row (kind, days, dates, cause, contract), the
// worker and the cause the termination base loads, the union's days of a
// partly worked notice, CFGEMPRESARUV.SEPARARHORASAPT, the eSocial
// periods, RESCISAO (a termination of the contract) and the type-1
// calculations of the termination month (CALCULOEVENTO, PERIODOCALCULO).
// Answers by refusing (the field's message), by asking ("Sim" goes on,
// "Não" gives the save up) or, when nobody can be asked, by leaving the
// question among the module's warnings; writes only DATAAVPREVIO (dropped
// when the kind does not take it).
#include <string>

#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDMFUNCAVISOPREVIO;

class TnChecagensAvisoPrevio {
 public:
  explicit TnChecagensAvisoPrevio(TnRuvDMFUNCAVISOPREVIO& modulo) : modulo_(modulo) {}

  // Whoever drives the save can be asked: the web build, the form, or an
  // interlocutor (the command line's --answer, the web client's dialogs).
  bool PodeQuestionar() const;
  // "Sim" goes on; "Não" gives the save up with the text, on the field.
  void Questionar(const std::string& texto, const char* campo);

  // ---- The checks, in ValidarDado's order.
  void ValidarTipoAviso();
  void ValidarDiasAvisoSindicato();
  void ValidarPeriodosApuracao();
  // A notice date the kind does not take is not kept.
  void DescartarDataAvisoSemUso();
  void ValidarAdmissao();
  void QuestionarEstabilidade();
  void QuestionarDataBase();
  // The eSocial period of the notice date, when the company separates the hours.
  void ValidarPeriodoDoAviso();

  // Only where the form tells the batch: the notice of a batch's member is
  // the batch's to change.
  void RecusarSeNoLote();
  // The contract of the row has a termination of any sequence.
  bool PossuiRescisaoCadastrada();
  // A type-1 calculation of the termination month holds items of the contract.
  bool ExisteCalculoMesRescisao();
  // The company separates the hours of the eSocial periods.
  bool SepararHorasApt() const;

 private:
  bool Individual() const;
  fw::TnData DataReferenciaPeriodo() const;
  bool CausaDaEstabilidade();

  TnRuvDMFUNCAVISOPREVIO& modulo_;
};

}  // namespace corvane
