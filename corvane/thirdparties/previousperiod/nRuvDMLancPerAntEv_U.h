#pragma once
// The staged items of a worker of a previous-period header (LANCPERANTEV),
// the worker's detail by CODIGOEMPRESA;CODIGOFUNCCONTR (page "Eventos"). Each
// row keeps its STATUS (nStatusLancPerAnt_U.h) so that "Gravar" knows what to
// post; nothing here reaches the calculation tables.
//
// Saving checks, in this order:
//   1. the competence lies within the header's range;
//   2. no related item while the header's "Usar Relacionamento Evento" is "1";
//   3. a class type only for a teacher (FORMACALCULO 2 or 3);
//   4. under a monthly header, no competence after the worker's termination;
//   5. no competence before the admission month.
// In the web client the pay item decides which of reference and value it
// takes, both staying editable (TnRuvOEventosFixoVariavel, EhLancPerAnt).
#include <memory>
#include <string>

#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class IEventosFixoVariavel;

inline constexpr const char* kMsgLancPerAntCompetForaPeriodo = "Competência está fora do período selecionado.";
inline constexpr const char* kMsgLancPerAntEventoRelac =
    "Evento Relacionado não pode ser informado.\r\nRevise a opção \"Usar Relacionamento Evento\" na tela acima.";
inline constexpr const char* kMsgLancPerAntNaoProfessor =
    "Tipo de Aula informado, porém o funcionário não é um professor.";
inline constexpr const char* kMsgLancPerAntPosRescisao =
    "Competência informada posterior a data de Rescisão. Revise!";
inline constexpr const char* kMsgLancPerAntAntesAdmissao =
    "Competência informada anterior a Data de Admissão. Revise!";

class TnRuvDMLancPerAntEv : public fw::TnDMClientDataSet, public fw::ITnCoresGrade {
 public:
  TnRuvDMLancPerAntEv();
  ~TnRuvDMLancPerAntEv() override;
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  std::string CorDaLinha(int linha) const override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void Gravar() override;
  void nClientDataSetBeforePost() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  void ChecarCompetenciaNoPeriodo();
  void ChecarEventoRelacionado();
  void ChecarTipoAula();
  void ChecarRescisao();
  void ChecarAdmissao();

  std::shared_ptr<IEventosFixoVariavel> FEventosFixoVariavel;
  bool FReinseriu = false;
};

// Its related-item column shows only for a header that uses relationships.
class TnRuvDCLancPerAntEv : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMLancPerAntEv_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLancPerAntEv_U
