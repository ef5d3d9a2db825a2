#pragma once
// The staged leaves of a worker of a previous-period header
// (LANCPERANTAFAST), the worker's detail by CODIGOEMPRESA;CODIGOFUNCCONTR
// (page "Afastamentos"). Each row keeps its STATUS (nStatusLancPerAnt_U.h)
// so that "Gravar" knows what to post; nothing here reaches AFASTAMENTO.
//
// Saving checks, in this order:
//   1. a stored leave keeps its sequence and 2. its start date;
//   3. the leave touches the header's range;
//   4. it does not end before it starts;
//   5. no vacation (2) nor termination (7) situation;
//   6. a situation of kind 99 only for a company that controls absences by
//      days (CFGEMPRESARUV.CALCULOFALTAS 1).
#include <string>

#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgLancPerAntAlterarSeq = "Não é permitido alterar a Sequência.";
inline constexpr const char* kMsgLancPerAntAlterarDataAfast = "Não é possível alterar a Data de Afastamento.";
inline constexpr const char* kMsgLancPerAntAfastForaCompet = "Período do afastamento fora da competência selecionada.";
inline constexpr const char* kMsgLancPerAntTerminoAntesInicio =
    "Data de Término anterior a Data de Início do Afastamento.";
inline constexpr const char* kMsgLancPerAntFeriasRescisao =
    "Afastamento de férias e Rescisão não devem ser inseridos nesta rotina.";
inline constexpr const char* kMsgLancPerAntFaltasHoras =
    "Lançamento não permitido por esta rotina.\r\nA empresa está configurada para controle de faltas por horas!";

class TnRuvDMLancPerAntAfast : public fw::TnDMClientDataSet, public fw::ITnCoresGrade {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  std::string CorDaLinha(int linha) const override;
  void ValidarDado() override;
  void Gravar() override;
  void nClientDataSetBeforePost() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  void ChecarChaveGuardada();
  void ChecarPeriodo();
  void ChecarSituacao();

  bool FReinseriu = false;
};

class TnRuvDCLancPerAntAfast : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

}  // namespace corvane

namespace nRuvDMLancPerAntAfast_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLancPerAntAfast_U
